// SPDX-License-Identifier: GPL-3.0-or-later
#include "classical/FormDibujo05_Vigenere.h"

#include "widgets/Texto.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace FormDibujo05_Vigenere {
namespace {

using Dibujo05_Vigenere::kLetras;

// Draws the Vigenère table and marks on it the cell of one trace step. irAPaso() chooses the step,
// and leyenda(), pintar() and zonaResaltada() work from what it stored. disponer() derives the
// geometry from the font and the current caption; sizing, painting and the highlighted zone each
// compute it afresh, so they agree only while they use the same formulas.
QString letra(char c) { return texto::aQt(std::string(1, c)); }

// A space is named in words, because between quotes it would be hard to see.
QString caracter(char c) { return c == ' ' ? QStringLiteral("el espacio") : "'" + letra(c) + "'"; }

QFont negrita(QFont f) {
    f.setBold(true);
    return f;
}

const QString kFilas = QStringLiteral("Filas: letra de la clave. Columnas: letra del texto.");

// The cells: the header row and column, then 27 by 27; the lines above.
struct Disposicion {
    qreal h = 0, margen = 0, celda = 0;
    qreal ancho = 0, alto = 0;
    qreal yTabla = 0;
    int lineas = 2;  // of text above the table
};

// The width is the largest of the table, the fixed line and the bold caption, plus both margins,
// so it can change from step to step.
Disposicion disponer(const QFont& fuente, const QPaintDevice* dispositivo, const QString& leyenda) {
    const QFontMetricsF p(fuente, dispositivo), b(negrita(fuente), dispositivo);
    Disposicion d;
    d.h = b.height();
    d.margen = std::ceil(p.averageCharWidth());
    qreal letraMasAncha = 0;
    for (int i = 0; i < kLetras; ++i) letraMasAncha = std::max(letraMasAncha, b.horizontalAdvance(letra(Dibujo05_Vigenere::letra(0, i))));
    // Cells are square, with room for the widest letter in bold, the font of the headers and of
    // the letter found.
    d.celda = std::ceil(std::max(letraMasAncha + d.margen, d.h + 2));
    // One extra cell each way for the header: 27 letters give 28 cells a side.
    const qreal tabla = (kLetras + 1) * d.celda;
    d.ancho = std::max({tabla, p.horizontalAdvance(kFilas), b.horizontalAdvance(leyenda)}) + 2 * d.margen;
    // With h = 16 and margen = 7 the table starts at 7 + 2 * 16 + 7 = 46.
    d.yTabla = d.margen + d.lineas * d.h + d.margen;
    d.alto = d.yTabla + tabla + d.margen;
    return d;
}

} // namespace

Tabla::Tabla(std::shared_ptr<const traza::Traza> traza) : traza_(std::move(traza)) {}

QString Tabla::titulo() const { return QStringLiteral("Tabla de Vigenère"); }

void Tabla::irAPaso(int paso) {
    numero_ = paso;
    // Without a trace, or for a negative step, paso_ stays empty and nothing is marked.
    paso_ = traza_ && paso >= 0 ? Dibujo05_Vigenere::paso(*traza_, paso) : std::nullopt;
}

QString Tabla::leyenda() const {
    if (!paso_) return QStringLiteral("Paso a paso, la tabla marca la fila, la columna y la letra de cada paso.");
    const Dibujo05_Vigenere::Paso& p = *paso_;
    QString s = QStringLiteral("Columna %1: ").arg(numero_ + 1);
    // Returns before the row and column are looked up, since a blank step marks no cell.
    if (p.blanco) return s + QStringLiteral("un espacio del texto se copia sin pasar por la tabla.");
    const QString fila = letra(Dibujo05_Vigenere::letra(p.fila, 0)), columna = letra(Dibujo05_Vigenere::letra(0, p.columna));
    if (p.clave_fuera) s += QStringLiteral("%1 de la clave cuenta como A; ").arg(caracter(p.clave));
    if (p.entrada_fuera) s += QStringLiteral("%1 cuenta como A; ").arg(caracter(p.entrada));
    const QString encontrada = letra(p.encontrada());
    // Deciphering searches the key's row for the cipher letter, and the column where it lies is
    // itself the answer, hence %3 twice.
    if (p.descifrar)
        return s + QStringLiteral("en la fila %1, la %2 está en la columna %3: %3.").arg(fila, encontrada, columna);
    return s + QStringLiteral("la fila %1 y la columna %2 se cruzan en la %3.").arg(fila, columna, encontrada);
}

QSize Tabla::tamanoPara(int ancho, const QFont& fuente) const {
    const Disposicion d = disponer(fuente, nullptr, leyenda());
    // The content does not wrap: a narrow `ancho` is widened to fit it, and the height does not
    // depend on `ancho`.
    return {std::max(ancho, static_cast<int>(std::ceil(d.ancho))), static_cast<int>(std::ceil(d.alto))};
}

void Tabla::pintar(dibujo::Lienzo& lienzo, const QSize& sitio) const {
    QPainter& pintor = lienzo.pintor();
    const QFont propia = pintor.font();
    const Disposicion d = disponer(propia, pintor.device(), leyenda());
    const dibujo::Colores& c = lienzo.colores();
    // Centres the content; when the place is too narrow the offset stops at 0, so the left side
    // stays visible. A width of 1000 with d.ancho = 800 and margen = 7 gives x0 = 107.
    const qreal x0 = std::max<qreal>(0, (sitio.width() - d.ancho) / 2) + d.margen;

    lienzo.texto(QRectF(x0, d.margen, d.ancho - 2 * d.margen, d.h), kFilas, Qt::AlignLeft | Qt::AlignVCenter);
    pintor.setFont(negrita(propia));
    lienzo.texto(QRectF(x0, d.margen + d.h, d.ancho - 2 * d.margen, d.h), leyenda(), Qt::AlignLeft | Qt::AlignVCenter);

    const bool marca = paso_ && !paso_->blanco;
    // -1 equals no index of the loops below, so without a mark every comparison fails.
    const int filaMarcada = marca ? paso_->fila : -1, columnaMarcada = marca ? paso_->columna : -1;
    auto celda = [&](int fila, int columna) {  // -1: the header
        return QRectF(x0 + (columna + 1) * d.celda, d.yTabla + (fila + 1) * d.celda, d.celda, d.celda);
    };
    // The headers: the key letters down the left, the text letters across the top.
    for (int i = 0; i < kLetras; ++i) {
        const QString l = letra(Dibujo05_Vigenere::letra(0, i));
        lienzo.caja(celda(-1, i), l, i == columnaMarcada, i == columnaMarcada);
        lienzo.caja(celda(i, -1), l, i == filaMarcada, i == filaMarcada);
    }
    // The headers used the bold font set for the caption; the body returns to the painter's own.
    pintor.setFont(propia);
    for (int f = 0; f < kLetras; ++f)
        for (int col = 0; col < kLetras; ++col) {
            const QString l = letra(Dibujo05_Vigenere::letra(f, col));
            if (f == filaMarcada && col == columnaMarcada) {
                // The letter found: the strongest mark, its text in the background's colour.
                pintor.save();
                pintor.setPen(QPen(c.texto, 3));
                pintor.setBrush(c.serie);
                pintor.drawRect(celda(f, col));
                pintor.restore();
                // Set after restore(), which would undo it, and put back by hand for the following
                // cells.
                pintor.setFont(negrita(propia));
                lienzo.texto(celda(f, col), l, Qt::AlignCenter, c.fondo);
                pintor.setFont(propia);
            } else {
                lienzo.caja(celda(f, col), l, f == filaMarcada || col == columnaMarcada);
            }
        }
}

std::optional<QRectF> Tabla::zonaResaltada(const QSize& sitio, const QFont& fuente) const {
    if (!paso_ || paso_->blanco) return std::nullopt;
    // The letter found, where pintar() draws it.
    const Disposicion d = disponer(fuente, nullptr, leyenda());
    const qreal x0 = std::max<qreal>(0, (sitio.width() - d.ancho) / 2) + d.margen;
    // The same formula as celda() in pintar(), with + 1 to step over the header; the two must
    // change together.
    return QRectF(x0 + (paso_->columna + 1) * d.celda, d.yTabla + (paso_->fila + 1) * d.celda, d.celda, d.celda);
}

std::vector<dibujo::DibujoOfrecido> ofrecidos(std::shared_ptr<const traza::Traza> traza) {
    // The lambda holds its own shared_ptr, so the trace lives as long as the offer does, and the
    // picture is built only when the lambda is called.
    return {{QStringLiteral("Tabla de Vigenère"), [traza] { return std::make_unique<Tabla>(traza); }}};
}

} // namespace FormDibujo05_Vigenere
