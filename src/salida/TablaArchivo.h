// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving a step table to a file the student chose: CSV (UTF-8, fields quoted
// where they need it) or an HTML page, picked by the file name's extension.
//
// Rows are written one at a time, so a table of hundreds of thousands of rows
// never exists as one text in memory. The file is first written under a
// temporary name in the same folder and renamed only when everything has been
// written, so a failure leaves no file behind (and an older file of that name
// untouched).
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;
class StringGrid;

namespace tabla {

// What is printed or saved above the table: the window's caption, the inputs
// ("Clave: LUNA") and the result lines shown.
struct Encabezado {
    QString titulo;
    QStringList datos;
    QStringList resultado;
    QStringList columnas{};  // names of the columns, written in the file for a grid without a header row
    QStringList filas{};     // captions of the rows of a transposed table (one long text per row)
};

enum class Formato { csv, html };

// The first `maximo` characters of a text followed by "…", or the whole text
// when it is not longer: a sequence of a million bits is printed by its start.
QString recortar(QString texto, qsizetype maximo);

// HTML for names ending in .html or .htm (any case), CSV otherwise.
Formato formatoPara(const QString& ruta);

// What a saved file holds, row by row as the grid shows it: row 0 is the
// grid's header row where it has one; a grid without one may have its
// columns named by a line before the rows.
struct Contenido {
    QStringList nombres;       // that line (the record's names for the columns); empty: none
    bool cabecera = false;     // row 0 is the grid's header row
    int columnas = 0;
    int filas = 0;             // rows, from row 0
    std::function<QString(int fila, int col)> celda;
};

// The table of an exercise window's grid, from the trace the window publishes
// (VentanaPractica::traza()): the grid's captions, then the trace's rows down
// to the last one holding text (within the grid's rows), their texts as the
// grid shows them; the captions alone when nothing is computed. A grid no
// computation stands behind (one a test or a sub-computation fills) gives
// its cells down to the last row with text. `encabezado.columnas` names the
// columns of a grid without a header row.
Contenido contenidoDe(const StringGrid& rejilla, const Encabezado& encabezado = {});

// The rows of the grid that hold something, from row 0: contenidoDe's rows.
int filasConDatos(const StringGrid& rejilla);

// One CSV field: quoted (with its quotes doubled) when it holds a comma, a
// quote, a line break or a leading or trailing blank; a text a spreadsheet
// would take for a formula ("=...", "+...", "@...", "-" and anything but a
// plain number: "-A1", "-1+2") starts with an apostrophe.
QString campoCsv(const QString& celda);

// How much of the table a save writes, and what it tells on the way.
struct Alcance {
    int filas = -1;  // rows written, from row 0; -1: every row with data
    // Called after each row with the rows written so far; returning false
    // stops the save.
    std::function<bool(int hechas)> avance{};
};

// Writes the table to an open device, one row per write. False when a write
// failed or the save was stopped (what was written so far stays on the device).
bool escribir(QIODevice& destino, const Contenido& contenido, const Encabezado& encabezado, Formato formato,
              const Alcance& alcance = {});
bool escribir(QIODevice& destino, const StringGrid& rejilla, const Encabezado& encabezado, Formato formato,
              const Alcance& alcance = {});

// The bytes a save of the first `filas` rows would write, estimated from a
// sample of the rows (exact for a small table).
double bytesEstimados(const Contenido& contenido, Formato formato, int filas);

// Writes the grid (row 0, the header where the grid has one, first) to `ruta`.
// Returns an empty text on success or when stopped by `alcance.avance`,
// otherwise the message for the student. Unless it succeeded, no file has been
// created or changed: a file of that name is replaced only once the whole
// table has been written.
QString guardar(const Contenido& contenido, const Encabezado& encabezado, const QString& ruta, const Alcance& alcance = {});
QString guardar(const StringGrid& rejilla, const Encabezado& encabezado, const QString& ruta, const Alcance& alcance = {});

} // namespace tabla
