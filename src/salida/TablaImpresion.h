// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing a step table (to a printer or to a PDF file) on the pages of
// salida/Pagina.h: the window's caption, the inputs and the result lines at
// the top of the first page, then the table with its header row repeated at
// the top of every page, and "Página N de M" at the foot of each.
//
// The table reads like the screen: cells, and the lines above the table,
// wrap only after a blank, a "+" or a comma, so a number, a byte group or a
// polynomial's term is never split (only a word wider than its whole column
// is). Every cell prints whole: a row taller than the room left on a page
// continues on the next one, below the header row. Columns of short texts
// take the room they need and the long ones (polynomials, bit strings) share
// the rest by how much they hold; a table whose long texts lie better across
// the page prints in landscape, and one too wide for it takes a smaller type
// (never below 6 points). A transposed table (a trace: one long text per row,
// aligned letter by letter) prints in blocks of columns, each with the rows'
// captions, all of its text.
#include "salida/TablaArchivo.h"

#include <functional>

class QPrinter;
class StringGrid;

namespace tabla {

struct AlcanceImpresion {
    int filas = -1;  // rows printed, from row 0; -1: every row with data
    // Called as the job goes (laying out, then painting) with the steps done
    // and their total; returning false stops it and discards what was printed.
    std::function<bool(qint64 hechos, qint64 total)> avance{};
};

// The pages the first `filas` rows take, estimated from a sample of the rows
// (exact for a small table and for a transposed one), and how many first rows
// fill `umbral` pages (all of them when they take no more). Sets up the
// printer's page as printing would.
struct Estimacion {
    int paginas = 1;
    int filasEnUmbral = 0;
};
Estimacion estimar(const StringGrid& rejilla, const Encabezado& encabezado, QPrinter& impresora, int filas, int umbral);

// Paints the pages on `impresora` (already set up: printer or PDF file).
// Returns false when the printer could not be started; a job stopped through
// `alcance.avance` is aborted and returns true.
bool imprimir(const StringGrid& rejilla, const Encabezado& encabezado, QPrinter& impresora,
              const AlcanceImpresion& alcance = {});

// A cell's text cut into lines of at most `columnas` characters, after
// blanks, "+" and commas; a word longer than a line is cut where it must.
QStringList lineasDeCelda(const QString& texto, int columnas);

} // namespace tabla
