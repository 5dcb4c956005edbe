// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing a step table (to a printer or to a PDF file): the window's caption,
// the inputs and the result lines at the top of the first page, then the
// table with its header row repeated at the top of every page.
#include "shell/TablaArchivo.h"

class QPrinter;
class StringGrid;

namespace tabla {

// Paints the pages on `impresora` (already set up: printer or PDF file).
// Columns share the page width in proportion to their widths in the grid;
// a cell too long for its column wraps. Returns false when the printer could
// not be started.
bool imprimir(const StringGrid& rejilla, const Encabezado& encabezado, QPrinter& impresora);

} // namespace tabla
