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
#include <numeric>
#include <vector>

namespace tabla {

namespace {

constexpr double kPuntos = 8, kPuntosMinimos = 6;
constexpr int kMuestra = 2000;      // rows measured to size the columns and estimate the pages
constexpr int kPalabraMaxima = 40;  // a longer word does not widen its column further
constexpr int kLineaMaxima = 400;   // nor a longer line
// A row of more lines than this at the normal type holds long texts, which
// print at the smallest type condensed to this percentage of its width.
constexpr int kLineasDeTextoLargo = 4;
constexpr int kEstrecha = 80;

bool cortaDespues(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('+') || c == QLatin1Char(','); }

// Breaks paragraph `p` into lines no wider than `limite` after blanks, "+"
// and commas; a word wider than a line is cut where it must be. `x(k)` is
// where character k starts (x(0) = 0). Calls `linea(desde, hasta)` for each
// line, its trailing blanks left out.
template <class X, class Linea>
void partir(QStringView p, double limite, X&& x, Linea&& linea) {
    const qsizetype n = p.size();
    const auto cabe = [&](qsizetype a, qsizetype b) { return x(b) - x(a) <= limite; };
    const auto emitir = [&](qsizetype a, qsizetype b) {
        while (b > a && p[b - 1] == QLatin1Char(' ')) --b;
        linea(a, b);
    };
    qsizetype inicio = 0, i = 0;
    while (i < n) {
        // The next word, with the break character that ends it.
        qsizetype j = i;
        while (j < n && !cortaDespues(p[j])) ++j;
        if (j < n) ++j;
        const qsizetype visible = p[j - 1] == QLatin1Char(' ') ? j - 1 : j;
        if (!cabe(i, visible)) {
            // A word wider than a whole line (a long bit string) fills the
            // lines from where it starts: as much of it as each one holds.
            while (!cabe(inicio, j)) {
                qsizetype k = std::max(inicio + 1, i);
                while (k < j && cabe(inicio, k + 1)) ++k;
                emitir(inicio, k);
                inicio = k;
            }
        } else if (i > inicio && !cabe(inicio, visible)) {
            emitir(inicio, i);
            inicio = i;
        }
        i = j;
    }
    emitir(inicio, n);
}

// The lines of a cell `columnas` characters wide: each paragraph broken
// with partir, a character being one column.
template <class Linea>
void lineasMonoespaciadas(QStringView texto, int columnas, Linea&& linea) {
    const double limite = std::max(1, columnas);
    qsizetype desde = 0;
    for (;;) {
        const qsizetype fin = texto.indexOf(QLatin1Char('\n'), desde);
        const QStringView parrafo = texto.sliced(desde, (fin < 0 ? texto.size() : fin) - desde);
        partir(parrafo, limite, [](qsizetype k) { return static_cast<double>(k); },
               [&](qsizetype a, qsizetype b) { linea(parrafo.sliced(a, b - a)); });
        if (fin < 0) break;
        desde = fin + 1;
    }
}

int contarLineas(const QString& texto, int columnas) {
    int n = 0;
    lineasMonoespaciadas(texto, columnas, [&n](QStringView) { ++n; });
    return std::max(1, n);
}

// The longest run that cannot be broken, and the longest line.
std::pair<int, int> palabraYLinea(const QString& s) {
    int palabra = 0, actual = 0, linea = 0, largo = 0;
    for (QChar c : s) {
        if (c == QLatin1Char('\n')) {
            actual = largo = 0;
            continue;
        }
        linea = std::max(linea, ++largo);
        if (c != QLatin1Char(' ')) palabra = std::max(palabra, ++actual);
        if (cortaDespues(c)) actual = 0;
    }
    return {palabra, linea};
}

// The table's type; `estrecha`, condensed to kEstrecha of its width.
QFont fuenteTabla(double puntos, bool negrita, bool estrecha) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    if (estrecha) f.setStretch(kEstrecha);
    return f;
}

// Rows sampled evenly over [desde, hasta), each with the rows it stands for.
struct Muestra {
    int fila, peso;
};
std::vector<Muestra> muestra(int desde, int hasta) {
    std::vector<Muestra> m;
    const int paso = std::max(1, (hasta - desde) / kMuestra);
    for (int f = desde; f < hasta; f += paso) m.push_back({f, std::min(paso, hasta - f)});
    return m;
}

// The page's geometry, the type and the table's columns, in device pixels.
class Maqueta {
public:
    Maqueta(const StringGrid& g, const Encabezado& enc, QPrinter& impresora, int filas)
        : g_(g), enc_(enc), impresora_(impresora), filas_(filas) {
        traspuesta_ = !enc.filas.isEmpty() && g.columnCount() == 1;
        cabecera_ = !traspuesta_ && g.hasFixedHeaderRow() && filas > 0;
        if (traspuesta_) elegirPaginaDeTraza();
        else elegirPagina();
    }

    bool traspuesta() const { return traspuesta_; }
    bool cabecera() const { return cabecera_; }
    QFont fuente(bool negrita) const { return fuenteTabla(puntos_, negrita, estrecha_); }
    const std::vector<int>& caracteres() const { return caracteres_; }
    const pagina::Hoja& hoja() const { return hoja_; }
    double letra() const { return letra_; }
    double linea() const { return linea_; }
    double margen() const { return margen_; }
    // The sampled rows (under the header row) and the lines each takes.
    const std::vector<Muestra>& filasMuestra() const { return muestra_; }
    const std::vector<int>& lineasMuestra() const { return lineasMuestra_; }

    // Lines a row takes (its tallest cell).
    int lineasDeFila(int fila) const { return lineasDeFila(fila, caracteres_); }
    double margenVertical() const { return margenVertical_; }
    double altoDeFila(int lineas) const { return lineas * linea_ + 2 * margenVertical_; }

    // Characters of each trace row per block, and the caption column's width.
    int letrasPorBloque() const { return std::max(1, static_cast<int>((hoja_.ancho - (rotulo_ + 1) * letra_) / letra_)); }
    int rotulo() const { return rotulo_; }

private:
    int lineasDeFila(int fila, const std::vector<int>& caracteres) const {
        int n = 1;
        for (int c = 0; c < static_cast<int>(caracteres.size()); ++c)
            n = std::max(n, contarLineas(g_.cell(c, fila), caracteres[c]));
        return n;
    }

    void medir(double puntos, bool estrecha = false) {
        const QFontMetricsF m(fuenteTabla(puntos, true, estrecha), &impresora_);
        letra_ = m.horizontalAdvance(QLatin1Char('M'));
        linea_ = m.lineSpacing();
        // A cell's text keeps a little room from its box on every side.
        margen_ = std::max(1.0, 0.4 * letra_);
        margenVertical_ = std::max(1.0, 0.2 * linea_);
        hoja_ = pagina::hoja(impresora_);
    }

    void elegirPaginaDeTraza() {
        for (const QString& r : enc_.filas) rotulo_ = std::max<int>(rotulo_, r.size());
        // Portrait unless the captions and 20 letters do not fit across it.
        const auto necesario = [this](double puntos) {
            medir(puntos);
            return (rotulo_ + 1 + 20) * letra_;
        };
        puntos_ = kPuntos;
        impresora_.setPageOrientation(QPageLayout::Portrait);
        if (necesario(kPuntos) > hoja_.ancho) {
            impresora_.setPageOrientation(QPageLayout::Landscape);
            const double n = necesario(kPuntos);
            if (n > hoja_.ancho) puntos_ = std::max(kPuntosMinimos, kPuntos * hoja_.ancho / n);
        }
        medir(puntos_);
    }

    // The characters each column gets out of `ancho`.
    std::vector<int> repartir(double ancho) const {
        const int columnas = static_cast<int>(palabra_.size());
        double disponible = ancho / letra_;
        for (int c = 0; c < columnas; ++c) disponible -= (2 * margen_ + 1) / letra_;
        std::vector<int> n(static_cast<std::size_t>(columnas), 0);
        const double naturales = std::accumulate(natural_.begin(), natural_.end(), 0.0);
        if (naturales <= disponible) {
            // Everything fits on one line: the room left goes to every column
            // by its width.
            for (int c = 0; c < columnas; ++c)
                n[c] = static_cast<int>(natural_[c] + (disponible - naturales) * natural_[c] / std::max(1.0, naturales));
            return n;
        }
        // Each column takes its share of the width by its text, no less than
        // its longest word and no more than its longest line; the share is
        // found by halving.
        const auto anchos = [&](double porPeso) {
            for (int c = 0; c < columnas; ++c)
                n[c] = std::clamp(static_cast<int>(porPeso * peso_[c]), palabra_[c], std::max(palabra_[c], natural_[c]));
            return std::accumulate(n.begin(), n.end(), 0.0);
        };
        double poco = 0, mucho = disponible / *std::min_element(peso_.begin(), peso_.end());
        for (int i = 0; i < 60; ++i) {
            const double medio = (poco + mucho) / 2;
            (anchos(medio) <= disponible ? poco : mucho) = medio;
        }
        anchos(poco);
        // Still too wide at the smallest type: the columns shrink in
        // proportion, and only then may a word be cut.
        const double total = std::accumulate(n.begin(), n.end(), 0.0);
        if (total > disponible)
            for (int& x : n) x = std::max(1, static_cast<int>(x * (disponible / total)));
        return n;
    }

    // The part of a page's body the sampled rows fill at these widths.
    double paginasDeMuestra(const std::vector<int>& caracteres, std::vector<int>* lineas) const {
        double alto = 0;
        if (lineas) lineas->clear();
        for (const Muestra& m : muestra_) {
            const int n = lineasDeFila(m.fila, caracteres);
            if (lineas) lineas->push_back(n);
            alto += m.peso * altoDeFila(n);
        }
        return alto / hoja_.cuerpo();
    }

    // The columns and the rows' lines at one orientation and type, and the
    // part of a page's body the rows fill.
    struct Prueba {
        bool cabe = false;  // the columns' words fit across the page
        QPageLayout::Orientation orientacion = QPageLayout::Portrait;
        double puntos = kPuntos;
        bool estrecha = false;
        std::vector<int> caracteres, lineas;
        double paginas = 0;
    };
    Prueba probar(QPageLayout::Orientation orientacion, double puntos, bool estrecha = false) {
        Prueba p;
        p.orientacion = orientacion;
        p.puntos = puntos;
        p.estrecha = estrecha;
        impresora_.setPageOrientation(orientacion);
        medir(puntos, estrecha);
        double palabras = 0;
        for (int n : palabra_) palabras += n * letra_ + 2 * margen_ + 1;
        p.cabe = palabras <= hoja_.ancho;
        p.caracteres = repartir(hoja_.ancho);
        p.paginas = paginasDeMuestra(p.caracteres, &p.lineas);
        return p;
    }

    void elegirPagina() {
        const int columnas = std::max(1, g_.columnCount());
        palabra_.assign(static_cast<std::size_t>(columnas), 1);
        natural_.assign(static_cast<std::size_t>(columnas), 1);
        std::vector<double> texto(static_cast<std::size_t>(columnas), 0), llenas(static_cast<std::size_t>(columnas), 0);
        muestra_ = muestra(cabecera_ ? 1 : 0, filas_);
        std::vector<Muestra> medidas = muestra_;
        if (cabecera_) medidas.push_back({0, 1});
        for (const Muestra& m : medidas)
            for (int c = 0; c < columnas; ++c) {
                const QString t = g_.cell(c, m.fila);
                const auto [palabra, linea] = palabraYLinea(t);
                palabra_[c] = std::max(palabra_[c], std::min(kPalabraMaxima, palabra));
                natural_[c] = std::max(natural_[c], std::min(kLineaMaxima, linea));
                if (!t.isEmpty()) {
                    texto[c] += static_cast<double>(t.size()) * m.peso;
                    llenas[c] += m.peso;
                }
            }
        // A column's share of the width follows the length of the cells it
        // fills (a row is as tall as its tallest cell).
        peso_.assign(static_cast<std::size_t>(columnas), 1);
        for (int c = 0; c < columnas; ++c)
            if (llenas[c] > 0) peso_[c] = std::max(1.0, texto[c] / llenas[c]);
        // At the normal type, the way the table fills less of its pages (a
        // table of long texts lies better across the page, a narrow one down
        // it); landscape when the columns' words fit only so, at a smaller
        // type (at least 6 points) when they fit neither way. A table of long
        // texts (rows of many lines) takes the smallest type, condensed,
        // across the page, where its long columns get the most room.
        Prueba elegida = probar(QPageLayout::Portrait, kPuntos);
        Prueba apaisada = probar(QPageLayout::Landscape, kPuntos);
        if (!elegida.cabe || (apaisada.cabe && apaisada.paginas < elegida.paginas)) {
            if (!apaisada.cabe) {
                double necesario = 0;
                for (int n : palabra_) necesario += n * letra_ + 2 * margen_ + 1;
                apaisada = probar(QPageLayout::Landscape, std::max(kPuntosMinimos, kPuntos * hoja_.ancho / necesario));
            }
            elegida = std::move(apaisada);
        }
        if (elegida.puntos > kPuntosMinimos &&
            std::any_of(elegida.lineas.begin(), elegida.lineas.end(), [](int n) { return n > kLineasDeTextoLargo; }))
            elegida = probar(QPageLayout::Landscape, kPuntosMinimos, true);
        impresora_.setPageOrientation(elegida.orientacion);
        medir(elegida.puntos, elegida.estrecha);
        puntos_ = elegida.puntos;
        estrecha_ = elegida.estrecha;
        caracteres_ = std::move(elegida.caracteres);
        lineasMuestra_ = std::move(elegida.lineas);
    }

    const StringGrid& g_;
    const Encabezado& enc_;
    QPrinter& impresora_;
    int filas_;
    bool traspuesta_ = false, cabecera_ = false, estrecha_ = false;
    double puntos_ = kPuntos;
    std::vector<int> palabra_, natural_, caracteres_;
    std::vector<double> peso_;
    std::vector<Muestra> muestra_;
    std::vector<int> lineasMuestra_;
    pagina::Hoja hoja_;
    double letra_ = 1, linea_ = 1, margen_ = 1, margenVertical_ = 1;
    int rotulo_ = 0;
};

// A line above the table: the caption, an input, a result line, in its font.
struct LineaDeEncabezado {
    QString texto;
    QFont fuente;
};

// The caption, inputs and results above the table, broken into the lines
// they print as, between words, groups and terms.
std::vector<std::vector<LineaDeEncabezado>> encabezadoEnLineas(QPrinter& impresora, const Encabezado& enc, double ancho) {
    QFont titulo = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    titulo.setPointSizeF(14);
    titulo.setBold(true);
    QFont normal = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    normal.setPointSizeF(10);
    QFont negrita = normal;
    negrita.setBold(true);
    std::vector<std::vector<LineaDeEncabezado>> partes;
    const auto anadir = [&](const QString& s, const QFont& f) {
        const QFontMetricsF m(f, &impresora);
        std::vector<LineaDeEncabezado> lineas;
        for (const QString& parrafo : s.split(QLatin1Char('\n'))) {
            // Where each character starts, from the characters' widths
            // (kept a little short of the page, as kerning may differ).
            std::vector<double> x(static_cast<std::size_t>(parrafo.size()) + 1, 0);
            for (qsizetype k = 0; k < parrafo.size(); ++k)
                x[static_cast<std::size_t>(k) + 1] = x[static_cast<std::size_t>(k)] + m.horizontalAdvance(parrafo[k]);
            partir(parrafo, 0.98 * ancho, [&x](qsizetype k) { return x[static_cast<std::size_t>(k)]; },
                   [&](qsizetype a, qsizetype b) { lineas.push_back({parrafo.sliced(a, b - a), f}); });
        }
        partes.push_back(std::move(lineas));
    };
    anadir(enc.titulo, titulo);
    for (const QString& d : enc.datos) anadir(d, normal);
    for (const QString& r : enc.resultado) anadir(r, negrita);
    return partes;
}

class Trabajo {
public:
    Trabajo(const StringGrid& g, const Encabezado& enc, QPrinter& impresora, int filas, const AlcanceImpresion& a)
        : g_(g), enc_(enc), impresora_(impresora), filas_(filas), a_(a), m_(g, enc, impresora, filas) {
        encabezado_ = encabezadoEnLineas(impresora, enc, m_.hoja().ancho);
        for (const auto& parte : encabezado_) {
            const QFontMetricsF fm(parte.front().fuente, &impresora);
            pagina::Pieza p{static_cast<int>(parte.size()), fm.lineSpacing()};
            p.conLaSiguiente = true;
            piezasEncabezado_.push_back(p);
        }
        pagina::Pieza separacion{0, 0, impresora.resolution() / 6.0};
        separacion.conLaSiguiente = true;
        piezasEncabezado_.push_back(separacion);
    }

    const Maqueta& maqueta() const { return m_; }
    qint64 pasos() const { return m_.traspuesta() ? bloques() : filas_; }

    int bloques() const {
        int mas = 0;
        for (int r = 0; r < filasTraza(); ++r) mas = std::max<int>(mas, g_.cell(0, r).size());
        return std::max(1, (mas + m_.letrasPorBloque() - 1) / m_.letrasPorBloque());
    }
    int filasTraza() const { return std::min<int>(g_.rowCount(), enc_.filas.size()); }

    // The pieces of the whole printout, every row measured: false when stopped.
    bool piezas(std::vector<pagina::Pieza>& ps, qint64 total) const {
        ps = piezasEncabezado_;
        if (m_.traspuesta()) {
            pagina::Pieza bloque{filasTraza() + 1, m_.linea()};
            bloque.partible = false;
            ps.insert(ps.end(), static_cast<std::size_t>(bloques()), bloque);
            return true;
        }
        ps.reserve(ps.size() + static_cast<std::size_t>(filas_));
        for (int fila = 0; fila < filas_; ++fila) {
            ps.push_back(pieza(m_.lineasDeFila(fila), fila));
            if (a_.avance && !a_.avance(fila + 1, total)) return false;
        }
        return true;
    }

    Estimacion estimar(int umbral) const {
        std::vector<pagina::Pieza> ps = piezasEncabezado_;
        // The rows each piece stands for and how it counts them: by whole
        // rows (short rows move whole), or by lines.
        struct Representa {
            int fila, filas, lineasPorFila;
        };
        std::vector<Representa> rs;
        if (m_.traspuesta()) {
            std::vector<pagina::Pieza> todas;
            piezas(todas, 0);
            const auto paginas = static_cast<int>(pagina::paginar(todas, m_.hoja().cuerpo()).size());
            return {paginas, filas_};
        }
        if (m_.cabecera()) {
            ps.push_back(pieza(m_.lineasDeFila(0), 0));
            rs.push_back({0, 1, 0});
        }
        const auto& muestra = m_.filasMuestra();
        for (std::size_t s = 0; s < muestra.size(); ++s) {
            const int lineas = m_.lineasMuestra()[s];
            pagina::Pieza p = pieza(lineas, muestra[s].fila);
            if (muestra[s].peso > 1) {
                if (lineas < 2 * pagina::kLineasMinimas) {
                    p.lineas = muestra[s].peso;
                    p.linea = m_.altoDeFila(lineas);
                    rs.push_back({muestra[s].fila, muestra[s].peso, 0});
                } else {
                    p.lineas = lineas * muestra[s].peso;
                    p.linea = m_.altoDeFila(lineas) / lineas;
                    rs.push_back({muestra[s].fila, muestra[s].peso, lineas});
                }
                p.relleno = 0;
            } else {
                rs.push_back({muestra[s].fila, 1, 0});
            }
            ps.push_back(p);
        }
        const std::vector<pagina::Pagina> paginas = pagina::paginar(ps, m_.hoja().cuerpo());
        Estimacion e{static_cast<int>(paginas.size()), filas_};
        if (umbral < e.paginas && umbral >= 1) {
            // The rows wholly printed on the first `umbral` pages.
            e.filasEnUmbral = 0;
            for (const pagina::Tramo& t : paginas[static_cast<std::size_t>(umbral) - 1].tramos) {
                if (t.pieza < piezasEncabezado_.size()) continue;
                const Representa& r = rs[t.pieza - piezasEncabezado_.size()];
                const int hechas = r.filas == 1 && r.lineasPorFila == 0
                                       ? (t.hasta == ps[t.pieza].lineas ? 1 : 0)
                                       : (r.lineasPorFila > 0 ? t.hasta / r.lineasPorFila : t.hasta);
                e.filasEnUmbral = std::max(e.filasEnUmbral, r.fila + hechas);
            }
            e.filasEnUmbral = std::clamp(e.filasEnUmbral, 1, filas_);
        }
        return e;
    }

    bool pintar(QPainter& p, const std::vector<pagina::Pieza>& ps, const std::vector<pagina::Pagina>& paginas, qint64 hechos,
                qint64 total) {
        const QFont normal = m_.fuente(false), negrita = m_.fuente(true);
        const std::size_t primera = piezasEncabezado_.size();
        for (std::size_t n = 0; n < paginas.size(); ++n) {
            if (n > 0) impresora_.newPage();
            const pagina::Pagina& pagina = paginas[n];
            if (pagina.repetida > 0) fila(p, 0, 0, ps[primera].lineas, 0, negrita);
            for (const pagina::Tramo& t : pagina.tramos) {
                if (t.pieza + 1 < primera) {
                    encabezado(p, encabezado_[t.pieza], t);
                    continue;
                }
                if (t.pieza < primera) continue;  // the space below the heading
                const int i = static_cast<int>(t.pieza - primera);
                if (m_.traspuesta()) bloque(p, i, t.y, normal, negrita);
                else fila(p, i, t.desde, t.hasta, t.y, m_.cabecera() && i == 0 ? negrita : normal);
                if (a_.avance && !a_.avance(hechos + i + 1, total)) return false;
            }
            pagina::pintarPie(p, impresora_, m_.hoja(), static_cast<int>(n) + 1, static_cast<int>(paginas.size()));
        }
        return true;
    }

private:
    pagina::Pieza pieza(int lineas, int fila) const {
        pagina::Pieza p{lineas, m_.linea(), 2 * m_.margenVertical()};
        if (m_.cabecera() && fila == 0) {
            p.conLaSiguiente = true;
            p.partible = false;
        } else if (m_.cabecera()) {
            p.repetida = m_.altoDeFila(lineasCabecera());
        }
        return p;
    }
    int lineasCabecera() const {
        if (lineasCabecera_ < 0) lineasCabecera_ = m_.lineasDeFila(0);
        return lineasCabecera_;
    }

    void encabezado(QPainter& p, const std::vector<LineaDeEncabezado>& lineas, const pagina::Tramo& t) {
        for (int l = t.desde; l < t.hasta; ++l) {
            const LineaDeEncabezado& linea = lineas[static_cast<std::size_t>(l)];
            const QFontMetricsF m(linea.fuente, &impresora_);
            p.setFont(linea.fuente);
            p.drawText(QPointF(0, t.y + (l - t.desde) * m.lineSpacing() + m.ascent()), linea.texto);
        }
    }

    void bloque(QPainter& p, int b, double y, const QFont& normal, const QFont& negrita) {
        for (int r = 0; r < filasTraza(); ++r) {
            const double base = y + (r + 1) * m_.linea();
            p.setFont(negrita);
            p.drawText(QPointF(0, base), enc_.filas[r]);
            p.setFont(normal);
            p.drawText(QPointF((m_.rotulo() + 1) * m_.letra(), base),
                       g_.cell(0, r).mid(static_cast<qsizetype>(b) * m_.letrasPorBloque(), m_.letrasPorBloque()));
        }
    }

    // Lines [desde, hasta) of row `f`, `y` below the body's top.
    void fila(QPainter& p, int f, int desde, int hasta, double y, const QFont& fuente) {
        p.setFont(fuente);
        const double alto = m_.altoDeFila(hasta - desde);
        const QFontMetricsF m(fuente, &impresora_);
        double x = 0;
        const auto& car = m_.caracteres();
        for (int c = 0; c < static_cast<int>(car.size()); ++c) {
            const double ancho = car[c] * m_.letra() + 2 * m_.margen();
            p.drawRect(QRectF(x, y, ancho, alto));
            p.save();
            p.setClipRect(QRectF(x, y, ancho, alto));
            const QString texto = g_.cell(c, f);
            int l = 0;
            lineasMonoespaciadas(texto, car[c], [&](QStringView linea) {
                if (l >= desde && l < hasta)
                    p.drawText(QPointF(x + m_.margen(), y + m_.margenVertical() + (l - desde) * m_.linea() + m.ascent()),
                               linea.toString());
                ++l;
            });
            p.restore();
            x += ancho;
        }
    }

    const StringGrid& g_;
    const Encabezado& enc_;
    QPrinter& impresora_;
    int filas_;
    const AlcanceImpresion& a_;
    Maqueta m_;
    std::vector<std::vector<LineaDeEncabezado>> encabezado_;
    std::vector<pagina::Pieza> piezasEncabezado_;
    mutable int lineasCabecera_ = -1;
};

int filasImpresas(const StringGrid& g, int filas) {
    const int conDatos = filasConDatos(g);
    return filas < 0 ? conDatos : std::min(filas, conDatos);
}

} // namespace

QStringList lineasDeCelda(const QString& texto, int columnas) {
    QStringList lineas;
    lineasMonoespaciadas(texto, columnas, [&lineas](QStringView l) { lineas << l.toString(); });
    return lineas;
}

Estimacion estimar(const StringGrid& rejilla, const Encabezado& encabezado, QPrinter& impresora, int filas, int umbral) {
    const AlcanceImpresion a;
    const Trabajo t(rejilla, encabezado, impresora, filasImpresas(rejilla, filas), a);
    return t.estimar(umbral);
}

bool imprimir(const StringGrid& rejilla, const Encabezado& encabezado, QPrinter& impresora, const AlcanceImpresion& alcance) {
    const int filas = filasImpresas(rejilla, alcance.filas);
    Trabajo t(rejilla, encabezado, impresora, filas, alcance);  // sets the page up before painting starts
    const qint64 pasos = t.pasos();
    std::vector<pagina::Pieza> piezas;
    if (!t.piezas(piezas, 2 * pasos)) return true;
    const std::vector<pagina::Pagina> paginas = pagina::paginar(piezas, t.maqueta().hoja().cuerpo());
    QPainter p;
    if (!p.begin(&impresora)) return false;
    if (!t.pintar(p, piezas, paginas, pasos, 2 * pasos)) {
        impresora.abort();
        return true;
    }
    return p.end();
}

} // namespace tabla
