// SPDX-License-Identifier: GPL-3.0-or-later
#include "salida/TablaImpresion.h"

#include "salida/Pagina.h"
#include "widgets/StringGrid.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tabla {

namespace {

constexpr int kEncabezado = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr double kPuntos = 8, kPuntosMinimos = 6;
constexpr int kMuestra = 2000;      // rows measured to size the columns and estimate the pages
constexpr int kPalabraMaxima = 40;  // a longer word does not widen its column further

// A cell is printed by its first characters: more than a page could hold is
// cut anyway, and laying out a polynomial of a million characters would take
// minutes for nothing.
QString celdaImpresa(const StringGrid& g, int col, int fila) { return recortar(g.cell(col, fila), 4000); }

bool cortaDespues(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('+') || c == QLatin1Char(','); }

// The longest run that cannot be broken.
int palabraMasLarga(const QString& s) {
    int mayor = 0, actual = 0;
    for (QChar c : s) {
        if (c == QLatin1Char('\n')) {
            actual = 0;
            continue;
        }
        if (c != QLatin1Char(' ')) mayor = std::max(mayor, ++actual);
        if (cortaDespues(c)) actual = 0;
    }
    return mayor;
}

QFont fuenteTabla(double puntos, bool negrita) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

// Rows sampled evenly over the first `filas` (all of them when few).
std::vector<int> muestra(int filas) {
    std::vector<int> m;
    const int paso = std::max(1, filas / kMuestra);
    for (int f = 0; f < filas; f += paso) m.push_back(f);
    return m;
}

// The page's geometry and the table's columns, in device pixels.
class Maqueta {
public:
    Maqueta(const StringGrid& g, const Encabezado& enc, QPrinter& impresora, int filas)
        : g_(g), enc_(enc), impresora_(impresora), filas_(filas) {
        traspuesta_ = !enc.filas.isEmpty() && g.columnCount() == 1;
        elegirPagina();
    }

    bool traspuesta() const { return traspuesta_; }
    double puntos() const { return puntos_; }
    const std::vector<int>& caracteres() const { return caracteres_; }
    double ancho() const { return ancho_; }
    double alto() const { return alto_; }
    double letra() const { return letra_; }
    double linea() const { return linea_; }
    double margen() const { return margen_; }
    double pie() const { return hoja_.pie; }
    const pagina::Hoja& hoja() const { return hoja_; }

    // Lines a row takes (its tallest cell).
    int lineasDeFila(int fila) const {
        int n = 1;
        for (int c = 0; c < static_cast<int>(caracteres_.size()); ++c)
            n = std::max<int>(n, lineasDeCelda(celdaImpresa(g_, c, fila), caracteres_[c]).size());
        return n;
    }
    double altoDeFila(int lineas) const { return std::min(lineas * linea_ + 2 * margen_, alto_ - pie()); }

    // Characters of each trace row per block, and the caption column's width.
    int letrasPorBloque() const { return std::max(1, static_cast<int>((ancho_ - (rotulo_ + 1) * letra_) / letra_)); }
    int rotulo() const { return rotulo_; }

private:
    void medir(double puntos) {
        const QFontMetricsF m(fuenteTabla(puntos, true), &impresora_);
        letra_ = m.horizontalAdvance(QLatin1Char('M'));
        linea_ = m.lineSpacing();
        margen_ = std::max(1.0, impresora_.resolution() / 30.0);
    }

    void elegirPagina() {
        const int columnas = std::max(1, g_.columnCount());
        std::vector<int> minimo(columnas, 1);
        std::vector<double> peso(columnas, 1);
        if (traspuesta_) {
            for (const QString& r : enc_.filas) rotulo_ = std::max<int>(rotulo_, r.size());
        } else {
            for (int fila : muestra(filas_))
                for (int c = 0; c < columnas; ++c)
                    minimo[c] = std::max(minimo[c], std::min(kPalabraMaxima, palabraMasLarga(celdaImpresa(g_, c, fila))));
            for (int c = 0; c < columnas; ++c) peso[c] = std::max(10, g_.columnWidthPx(c));
        }
        // Portrait at the normal size if the columns' words fit, else
        // landscape, else the smallest size they fit at (at least 6 points).
        const auto anchoPagina = [this] {
            hoja_ = pagina::hoja(impresora_);
            return std::pair{hoja_.ancho, hoja_.alto};
        };
        const auto necesario = [&](double puntos) {
            medir(puntos);
            double n = 0;
            for (int c = 0; c < columnas; ++c) n += minimo[c] * letra_ + 2 * margen_ + 1;
            if (traspuesta_) n = (rotulo_ + 1 + 20) * letra_;
            return n;
        };
        puntos_ = kPuntos;
        impresora_.setPageOrientation(QPageLayout::Portrait);
        if (necesario(kPuntos) > anchoPagina().first) {
            impresora_.setPageOrientation(QPageLayout::Landscape);
            const double n = necesario(kPuntos);
            if (n > anchoPagina().first) puntos_ = std::max(kPuntosMinimos, kPuntos * anchoPagina().first / n);
        }
        medir(puntos_);
        std::tie(ancho_, alto_) = anchoPagina();
        // Every column gets its words' width, and the rest of the page in
        // proportion to its width on screen.
        double usado = 0, pesos = 0;
        for (int c = 0; c < columnas; ++c) {
            usado += minimo[c] * letra_ + 2 * margen_;
            pesos += peso[c];
        }
        const double resto = std::max(0.0, ancho_ - usado);
        caracteres_.clear();
        for (int c = 0; c < columnas; ++c) {
            const double px = minimo[c] * letra_ + resto * peso[c] / pesos;
            caracteres_.push_back(std::max(1, static_cast<int>(px / letra_)));
        }
        // Still too wide at the smallest size: the columns shrink in
        // proportion, and only then may a word be cut.
        double total = 0;
        for (int n : caracteres_) total += n * letra_ + 2 * margen_;
        if (total > ancho_)
            for (int& n : caracteres_) n = std::max(1, static_cast<int>(n * (ancho_ / total)));
    }

    const StringGrid& g_;
    const Encabezado& enc_;
    QPrinter& impresora_;
    int filas_;
    bool traspuesta_ = false;
    double puntos_ = kPuntos;
    std::vector<int> caracteres_;
    double ancho_ = 0, alto_ = 0, letra_ = 1, linea_ = 1, margen_ = 1;
    pagina::Hoja hoja_;
    int rotulo_ = 0;
};

// Height of the caption, inputs and results above the table.
double altoEncabezado(QPainter* p, QPrinter& impresora, const Encabezado& enc, double ancho, bool pintar) {
    QFont titulo = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    titulo.setPointSizeF(14);
    titulo.setBold(true);
    QFont normal = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    normal.setPointSizeF(10);
    QFont negrita = normal;
    negrita.setBold(true);
    double y = 0;
    const auto texto = [&](const QString& s, const QFont& f) {
        const QFontMetricsF m(f, &impresora);
        // A long input (a sequence of bits) may have no blank to wrap at.
        const QRectF r = m.boundingRect(QRectF(0, 0, ancho, 1e9), kEncabezado | Qt::TextWrapAnywhere, s);
        if (pintar) {
            p->setFont(f);
            p->drawText(QRectF(0, y, ancho, r.height()), kEncabezado | Qt::TextWrapAnywhere, s);
        }
        y += r.height();
    };
    texto(enc.titulo, titulo);
    for (const QString& d : enc.datos) texto(d, normal);
    for (const QString& r : enc.resultado) texto(r, negrita);
    return y + impresora.resolution() / 6.0;
}

// Where each page starts: the first row (or trace block) on it.
struct Paginas {
    std::vector<int> inicio;
    std::vector<int> lineas;  // lines of each row (not used for a trace)
};

class Trabajo {
public:
    Trabajo(const StringGrid& g, const Encabezado& enc, QPrinter& impresora, int filas, const AlcanceImpresion& a)
        : g_(g), enc_(enc), impresora_(impresora), filas_(filas), a_(a), m_(g, enc, impresora, filas) {
        arriba_ = altoEncabezado(nullptr, impresora, enc, m_.ancho(), false);
    }

    const Maqueta& maqueta() const { return m_; }

    int bloques() const {
        int mas = 0;
        for (int r = 0; r < std::min<int>(g_.rowCount(), enc_.filas.size()); ++r) mas = std::max<int>(mas, g_.cell(0, r).size());
        return std::max(1, (mas + m_.letrasPorBloque() - 1) / m_.letrasPorBloque());
    }
    int filasTraza() const { return std::min<int>(g_.rowCount(), enc_.filas.size()); }
    double altoBloque() const { return (filasTraza() + 1) * m_.linea(); }

    // Lays out every row: false when stopped.
    bool paginar(Paginas& p, qint64 total) {
        const double util = m_.alto() - m_.pie();
        double y = arriba_;
        p.inicio = {0};
        if (m_.traspuesta()) {
            for (int b = 0; b < bloques(); ++b) {
                if (y + altoBloque() > util && y > 0) {
                    p.inicio.push_back(b);
                    y = 0;
                }
                y += altoBloque();
            }
            return true;
        }
        const bool cabecera = g_.hasFixedHeaderRow();
        const double altoCabecera = cabecera ? m_.altoDeFila(m_.lineasDeFila(0)) : 0;
        p.lineas.resize(static_cast<std::size_t>(filas_));
        for (int fila = 0; fila < filas_; ++fila) {
            p.lineas[static_cast<std::size_t>(fila)] = m_.lineasDeFila(fila);
            const double alto = m_.altoDeFila(p.lineas[static_cast<std::size_t>(fila)]);
            if (y + alto > util && y > 0) {
                p.inicio.push_back(fila);
                y = cabecera ? altoCabecera : 0;
            }
            y += alto;
            if (a_.avance && !a_.avance(fila + 1, total)) return false;
        }
        return true;
    }

    double estimarPaginas() const {
        const double util = m_.alto() - m_.pie();
        if (m_.traspuesta()) return std::ceil((arriba_ + bloques() * altoBloque()) / util);
        const std::vector<int> filas = muestra(filas_);
        double alto = 0;
        for (int f : filas) alto += m_.altoDeFila(m_.lineasDeFila(f));
        const double medio = filas.empty() ? 0 : alto / filas.size();
        const double cabecera = g_.hasFixedHeaderRow() ? m_.altoDeFila(m_.lineasDeFila(0)) : 0;
        const double porPagina = std::max(1.0, std::floor((util - cabecera) / std::max(1.0, medio)));
        return std::max(1.0, std::ceil(filas_ / porPagina + arriba_ / util));
    }

    bool pintar(QPainter& p, const Paginas& pag, qint64 hechos, qint64 total) {
        const int paginas = static_cast<int>(pag.inicio.size());
        const QFont normal = fuenteTabla(m_.puntos(), false), negrita = fuenteTabla(m_.puntos(), true);
        for (int n = 0; n < paginas; ++n) {
            if (n > 0) impresora_.newPage();
            double y = 0;
            if (n == 0) {
                altoEncabezado(&p, impresora_, enc_, m_.ancho(), true);
                y = arriba_;
            }
            const int desde = pag.inicio[static_cast<std::size_t>(n)];
            const int hasta = n + 1 < paginas ? pag.inicio[static_cast<std::size_t>(n + 1)]
                                              : (m_.traspuesta() ? bloques() : filas_);
            if (m_.traspuesta()) {
                p.setFont(normal);
                for (int b = desde; b < hasta; ++b) {
                    for (int r = 0; r < filasTraza(); ++r) {
                        const double base = y + (r + 1) * m_.linea();
                        p.setFont(negrita);
                        p.drawText(QPointF(0, base), enc_.filas[r]);
                        p.setFont(normal);
                        p.drawText(QPointF((m_.rotulo() + 1) * m_.letra(), base),
                                   g_.cell(0, r).mid(static_cast<qsizetype>(b) * m_.letrasPorBloque(), m_.letrasPorBloque()));
                    }
                    y += altoBloque();
                    if (a_.avance && !a_.avance(hechos + b + 1, total)) return false;
                }
            } else {
                if (n > 0 && g_.hasFixedHeaderRow() && desde > 0) y += fila(p, 0, m_.lineasDeFila(0), y, negrita);
                for (int f = desde; f < hasta; ++f) {
                    y += fila(p, f, pag.lineas[static_cast<std::size_t>(f)], y,
                              g_.hasFixedHeaderRow() && f == 0 ? negrita : normal);
                    if (a_.avance && !a_.avance(hechos + f + 1, total)) return false;
                }
            }
            pie(p, n + 1, paginas);
        }
        return true;
    }

private:
    double fila(QPainter& p, int f, int lineas, double y, const QFont& fuente) {
        p.setFont(fuente);
        const double alto = m_.altoDeFila(lineas);
        double x = 0;
        const auto& car = m_.caracteres();
        for (int c = 0; c < static_cast<int>(car.size()); ++c) {
            const double ancho = car[c] * m_.letra() + 2 * m_.margen();
            p.drawRect(QRectF(x, y, ancho, alto));
            const QStringList ls = lineasDeCelda(celdaImpresa(g_, c, f), car[c]);
            p.save();
            p.setClipRect(QRectF(x, y, ancho, alto));
            const QFontMetricsF m(fuente, &impresora_);
            for (int i = 0; i < ls.size(); ++i)
                p.drawText(QPointF(x + m_.margen(), y + m_.margen() + i * m_.linea() + m.ascent()), ls[i]);
            p.restore();
            x += ancho;
        }
        return alto;
    }

    void pie(QPainter& p, int n, int total) { pagina::pintarPie(p, impresora_, m_.hoja(), n, total); }

    const StringGrid& g_;
    const Encabezado& enc_;
    QPrinter& impresora_;
    int filas_;
    const AlcanceImpresion& a_;
    Maqueta m_;
    double arriba_ = 0;
};

int filasImpresas(const StringGrid& g, int filas) {
    const int conDatos = filasConDatos(g);
    return filas < 0 ? conDatos : std::min(filas, conDatos);
}

} // namespace

QStringList lineasDeCelda(const QString& texto, int columnas) {
    columnas = std::max(1, columnas);
    QStringList lineas;
    for (const QString& parrafo : texto.split(QLatin1Char('\n'))) {
        QString linea;
        qsizetype i = 0;
        while (i < parrafo.size()) {
            // The next word, with the break character that ends it.
            qsizetype j = i;
            while (j < parrafo.size() && !cortaDespues(parrafo[j])) ++j;
            if (j < parrafo.size()) ++j;
            QString palabra = parrafo.mid(i, j - i);
            i = j;
            const qsizetype visible = palabra.endsWith(QLatin1Char(' ')) ? palabra.size() - 1 : palabra.size();
            if (linea.size() + visible > columnas && !linea.isEmpty()) {
                while (linea.endsWith(QLatin1Char(' '))) linea.chop(1);
                lineas << linea;
                linea.clear();
            }
            // A word wider than the column is cut where it must be.
            while (visible > columnas && palabra.size() > columnas) {
                lineas << palabra.left(columnas);
                palabra.remove(0, columnas);
            }
            linea += palabra;
        }
        while (linea.endsWith(QLatin1Char(' '))) linea.chop(1);
        lineas << linea;
    }
    return lineas;
}

int paginasEstimadas(const StringGrid& rejilla, const Encabezado& encabezado, QPrinter& impresora, int filas) {
    const AlcanceImpresion a;
    Trabajo t(rejilla, encabezado, impresora, filasImpresas(rejilla, filas), a);
    return static_cast<int>(t.estimarPaginas());
}

bool imprimir(const StringGrid& rejilla, const Encabezado& encabezado, QPrinter& impresora, const AlcanceImpresion& alcance) {
    const int filas = filasImpresas(rejilla, alcance.filas);
    Trabajo t(rejilla, encabezado, impresora, filas, alcance);  // sets the orientation before painting starts
    const qint64 pasos = t.maqueta().traspuesta() ? t.bloques() : filas;
    Paginas paginas;
    if (!t.paginar(paginas, 2 * pasos)) return true;
    QPainter p;
    if (!p.begin(&impresora)) return false;
    if (!t.pintar(p, paginas, pasos, 2 * pasos)) {
        impresora.abort();
        return true;
    }
    return p.end();
}

} // namespace tabla
