// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TablaImpresion.h"

#include "widgets/StringGrid.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <vector>

namespace tabla {

namespace {

// Measuring and drawing share these flags, so a text wraps the same way in both and its measured
// height is the height it takes; wrapping anywhere also breaks long digit strings that have no
// spaces.
constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;

// A cell is printed by its first characters: more than a page could hold is
// cut anyway, and laying out a polynomial of a million characters would take
// minutes for nothing.
QString celdaImpresa(const StringGrid& g, int col, int fila) { return recortar(g.cell(col, fila), 4000); }

// Keeps a vertical position, y_, on the current page: whatever is printed goes there and moves it
// down, so the order of the calls is the order on paper.
class Paginador {
public:
    Paginador(QPainter& p, QPrinter& impresora, const StringGrid& g) : p_(p), impresora_(impresora), g_(g) {
        pagina_ = impresora.pageLayout().paintRectPixels(impresora.resolution());
        pagina_.moveTo(0, 0);
        const int columnas = std::max(1, g.columnCount());
        int total = 0;
        std::vector<int> px;
        for (int c = 0; c < columnas; ++c) {
            // The minimum of 10 keeps a column of width 0 printable and the total above zero for
            // the division below.
            px.push_back(std::max(10, g.columnWidthPx(c)));
            total += px.back();
        }
        int x = 0;
        for (int c = 0; c < columnas; ++c) {
            // Shares are rounded down and the last column takes what is left, so the table fills
            // the page exactly: three equal columns on 1000 pixels get 333, 333 and 334. The
            // product is formed in 64 bits because it could overflow an int.
            const int ancho = c + 1 == columnas ? pagina_.width() - x
                                                : static_cast<int>(static_cast<long long>(px[c]) * pagina_.width() / total);
            anchos_.push_back(ancho);
            x += ancho;
        }
        margen_ = std::max(1, impresora.resolution() / 30);
    }

    void texto(const QString& s, const QFont& fuente) {
        p_.setFont(fuente);
        const QRect r = p_.boundingRect(QRect(0, 0, pagina_.width(), pagina_.height()), kFlags, s);
        sitio(r.height());
        p_.drawText(QRect(0, y_, pagina_.width(), r.height()), kFlags, s);
        y_ += r.height();
    }

    void espacio(int px) { y_ += px; }

    void tabla(int filas, bool cabecera) {
        QFont normal = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        normal.setPointSizeF(8);
        QFont negrita = normal;
        negrita.setBold(true);
        for (int fila = 0; fila < filas; ++fila) {
            const bool esCabecera = cabecera && fila == 0;
            const int alto = altoFila(fila, esCabecera ? negrita : normal);
            // A row is not split between pages. At the top of a page y_ is 0 and no break is made,
            // as another page would offer no more room.
            if (y_ + alto > pagina_.height() && y_ > 0) {
                nuevaPagina();
                if (cabecera && !esCabecera) fila0(negrita);
            }
            pintarFila(fila, esCabecera ? negrita : normal, alto);
        }
    }

private:
    // Sets the font first, because boundingRect measures with the painter's current one; the
    // tallest cell decides the row's height.
    int altoFila(int fila, const QFont& fuente) {
        p_.setFont(fuente);
        int alto = 0;
        for (int c = 0; c < static_cast<int>(anchos_.size()); ++c) {
            const QString s = celdaImpresa(g_, c, fila);
            const int ancho = std::max(1, anchos_[c] - 2 * margen_);
            // A cell longer than a page is cut at one page's height.
            alto = std::max(alto, p_.boundingRect(QRect(0, 0, ancho, pagina_.height()), kFlags, s).height());
        }
        return std::min(alto + 2 * margen_, pagina_.height());
    }

    // Does not check for room: the caller breaks the page beforehand and passes the height
    // altoFila gave for the same font.
    void pintarFila(int fila, const QFont& fuente, int alto) {
        p_.setFont(fuente);
        int x = 0;
        for (int c = 0; c < static_cast<int>(anchos_.size()); ++c) {
            const QRect celda(x, y_, anchos_[c], alto);
            p_.drawRect(celda);
            p_.drawText(celda.adjusted(margen_, margen_, -margen_, -margen_), kFlags, celdaImpresa(g_, c, fila));
            x += anchos_[c];
        }
        y_ += alto;
    }

    void fila0(const QFont& negrita) { pintarFila(0, negrita, altoFila(0, negrita)); }

    void sitio(int alto) {
        if (y_ + alto > pagina_.height() && y_ > 0) nuevaPagina();
    }

    void nuevaPagina() {
        impresora_.newPage();
        y_ = 0;
    }

    QPainter& p_;
    QPrinter& impresora_;
    const StringGrid& g_;
    QRect pagina_;
    std::vector<int> anchos_;
    int margen_ = 1;
    int y_ = 0;
};

} // namespace

// The painter must have begun before the Paginador uses it to measure, and it is declared first so
// that it outlives the reference held there.
bool imprimir(const StringGrid& rejilla, const Encabezado& encabezado, QPrinter& impresora) {
    QPainter p;
    if (!p.begin(&impresora)) return false;
    Paginador pag(p, impresora, rejilla);
    QFont titulo = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    titulo.setPointSizeF(14);
    titulo.setBold(true);
    QFont normal = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    normal.setPointSizeF(10);
    QFont negrita = normal;
    negrita.setBold(true);
    pag.texto(encabezado.titulo, titulo);
    for (const QString& d : encabezado.datos) pag.texto(d, normal);
    for (const QString& r : encabezado.resultado) pag.texto(r, negrita);
    // A sixth of an inch, 100 pixels at 600 dpi.
    pag.espacio(impresora.resolution() / 6);
    // Empty rows after the last one with text are not printed.
    pag.tabla(filasConDatos(rejilla), rejilla.hasFixedHeaderRow());
    return p.end();
}

} // namespace tabla
