// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page every printout shares (a step table, a sheet of exercises):
// margins of 15 mm at least, which lab printers print whole; the body; and
// below it the foot with "Página N de M", which nothing else is printed over.
//
// And where the pages break in a run of pieces (the lines above a table, its
// header row, its rows): a piece taller than the room left continues on the
// next page, after what it repeats there (its table's header row); a piece
// that goes with the next one (a heading, a header row) is never left last
// on a page.
#include <cstddef>
#include <vector>

class QPainter;
class QPrinter;

namespace pagina {

inline constexpr double kMargenMm = 15;

// Raises each of the printer's margins to kMargenMm at least. Call it after
// the print dialog, which may set margins of its own.
void fijarMargenes(QPrinter& impresora);

// The page inside the margins, in device pixels.
struct Hoja {
    double ancho = 0, alto = 0;
    double pie = 0;  // the foot's height, at the bottom of `alto`
    double cuerpo() const { return alto - pie; }
};
// Sets the margins (fijarMargenes) and measures the page in its present
// orientation.
Hoja hoja(QPrinter& impresora);

// "Página N de M" at the foot of the page being painted.
void pintarPie(QPainter& p, QPrinter& impresora, const Hoja& hoja, int n, int total);

// A piece of a printout, made of lines of one height.
struct Pieza {
    int lineas = 1;
    double linea = 0;             // a line's height
    double relleno = 0;           // added to each part of the piece printed (a cell's margins)
    double repetida = 0;          // what a page this piece starts or continues on prints first (its table's header row); 0: nothing
    bool conLaSiguiente = false;  // rather on the next page than last on this one
    bool partible = true;         // may continue on the next page
    double alto(int n) const { return n * linea + relleno; }
};

// Lines [desde, hasta) of piece `pieza`, printed `y` below the body's top.
struct Tramo {
    std::size_t pieza = 0;
    int desde = 0, hasta = 0;
    double y = 0;
};
struct Pagina {
    double repetida = 0;  // the height at the top given to the repeated header row (0: none)
    std::size_t repite = 0;  // the piece whose `repetida` it is
    std::vector<Tramo> tramos;
};

// Fewest lines a piece is cut into: a shorter piece moves whole to the next
// page, and neither part of a cut piece is shorter.
inline constexpr int kLineasMinimas = 2;

// The pages `piezas` take, laid one after another on bodies `alto` high.
std::vector<Pagina> paginar(const std::vector<Pieza>& piezas, double alto);

} // namespace pagina
