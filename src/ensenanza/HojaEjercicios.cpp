// SPDX-License-Identifier: GPL-3.0-or-later
#include "ensenanza/HojaEjercicios.h"

#include "ensenanza/SolucionPractica.h"
#include "platform/Sorteo.h"
#include "salida/Impresion.h"
#include "salida/Pagina.h"
#include "salida/TablaImpresion.h"
#include "shell/Registro.h"
#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace hoja_ejercicios {

namespace {

// The sentence of a record that gives none.
const char* const kEnunciadoGeneral = "Rellena la tabla con los pasos del algoritmo.";

QString imprimibleDe(const std::string& bytes) { return imprimible(texto::aQt(bytes)); }

// The value a field had for the computation: what the trace says it used
// (a field left empty may be filled in by the window), else what was typed.
std::optional<std::string> valorDe(const std::string& nombre, const pasos::Campos& campos, const traza::Traza* t) {
    // The trace is searched first, so its value wins over a typed one of the same name; with no
    // trace, or a name it does not list, the typed fields decide.
    if (t)
        for (const auto& [n, v] : t->entradas)
            if (n == nombre) return v;
    for (const auto& [n, v] : campos)
        if (n == nombre) return v;
    return std::nullopt;
}

// The inputs as the window labels them, "J - 1: no" for a check box.
QStringList datosDe(const registro::Practica& r, const QDialog* ventana, const pasos::Campos& campos, const traza::Traza* t) {
    QStringList datos;
    for (const QString& nombre : solucion_practica::entradas(r)) {
        const auto valor = valorDe(nombre.toStdString(), campos, t);
        // A field with no value, or still empty after the computation, gets no line on the sheet.
        if (!valor || valor->empty()) continue;
        QString texto;
        if (const auto* b = ventana->findChild<const QAbstractButton*>(nombre); b && b->isCheckable())
            texto = *valor == "1" ? QStringLiteral("sí") : QStringLiteral("no");
        else
            texto = imprimibleDe(*valor);
        datos << solucion_practica::etiquetaDe(r, nombre.toStdString()) + QStringLiteral(": ") + texto;
    }
    return datos;
}

// The inputs with the values the computation used in place of the typed ones.
pasos::Campos usados(const pasos::Campos& campos, const traza::Traza* t) {
    pasos::Campos u = campos;
    // The empty field list makes valorDe look in the trace alone, so a field the trace does not
    // list keeps its typed value, and without a trace the copy equals the input.
    for (auto& [nombre, valor] : u)
        if (const auto v = valorDe(nombre, {}, t)) valor = *v;
    return u;
}

Tabla tablaDe(const registro::Practica& r, const StringGrid* rejilla, const solucion_practica::Solucion& s) {
    Tabla t;
    t.cabecera = solucion_practica::cabeceraDe(rejilla, s);
    // Without a header from the grid or the solution, the record's own column names head the
    // table.
    if (t.cabecera.isEmpty()) t.cabecera = r.columnasArchivo;
    const correccion::Plantilla& plantilla = s.plantilla;
    // The template counts rows as the grid does: under a fixed header row, solution row 0 is grid
    // row 1.
    const int primeraFila = rejilla && rejilla->hasFixedHeaderRow() ? 1 : 0;
    const int columnas = solucion_practica::columnasDe(rejilla, t.cabecera, s);
    if (!r.filasTraspuestas.isEmpty()) t.rotulos = r.filasTraspuestas.mid(0, static_cast<qsizetype>(s.filas.size()));
    for (std::size_t f = 0; f < s.filas.size(); ++f) {
        QStringList dadas, todas;
        // Both versions of a row get exactly `columnas` cells, with empty ones where the solution
        // row is shorter, so the statement and the solution keep the same shape.
        for (int c = 0; c < columnas; ++c) {
            const auto& fila = s.filas[f];
            const QString celda = static_cast<std::size_t>(c) < fila.size() ? imprimibleDe(fila[static_cast<std::size_t>(c)]) : QString();
            todas << celda;
            // An empty cell in the statement is one the student fills in. Its value stays in
            // `todas`, from which the layout works out the room to leave for it.
            dadas << (plantilla.dada(c, static_cast<int>(f) + primeraFila) ? celda : QString());
        }
        t.enunciado.push_back(dadas);
        t.solucion.push_back(todas);
    }
    return t;
}

QStringList resultadosDe(const registro::Practica& r, const solucion_practica::Solucion& s) {
    QStringList lineas;
    for (const auto& [nombre, valor] : s.salidas) {
        if (valor.empty()) continue;
        QString prefijo;
        for (const registro::Resultado& res : r.resultados)
            if (res.nombre.toStdString() == nombre) prefijo = res.prefijo;
        const QStringList partes = texto::aQt(valor).split(QLatin1Char('\n'));
        // Only the first line of a result carries the prefix: with prefix "C = ", a value of two
        // lines prints as "C = first" and then "second". The split comes first, so each line is
        // made printable by itself.
        for (qsizetype i = 0; i < partes.size(); ++i) lineas << (i == 0 ? prefijo : QString()) + imprimible(partes[i]);
    }
    return lineas;
}

// --- Laying out and painting ---

constexpr double kPuntosTexto = 10, kPuntosTitulo = 13, kPuntosCeldas = 9, kPuntosMinimos = 7;
// Room to write by hand: a written value takes more than its printed width.
constexpr double kHolgura = 1.5;
// Added after the factor: a value of 8 characters to be written by hand gets 8 * 1.5 + 2 = 14
// characters of column width.
constexpr int kHolguraLetras = 2;
// A header up to this long is not wrapped.
constexpr int kCabeceraEntera = 12;

QFont fuente(double puntos, bool negrita = false, bool fija = false) {
    // Cells use the fixed-width font, which lets the layout count widths in characters; paragraphs
    // use the general one.
    QFont f = QFontDatabase::systemFont(fija ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

// The longest run of a text that a cell does not break (tabla::lineasDeCelda
// breaks after blanks, "+" and commas).
int palabraMasLarga(const QString& s) {
    // A blank ends a run without counting, while "+" and "," count in the run they end: "L0+f(R0,
    // K1)" has runs of 3, 5 and 3 characters and gives 5.
    int mayor = 0, actual = 0;
    for (QChar c : s) {
        if (c == QLatin1Char('\n') || c == QLatin1Char(' ')) {
            actual = 0;
            continue;
        }
        mayor = std::max(mayor, ++actual);
        if (c == QLatin1Char('+') || c == QLatin1Char(',')) actual = 0;
    }
    return mayor;
}

// Measures each line between line breaks as it stands, without wrapping at blanks, so a column
// sized by it holds the value on its own lines.
int lineasMasLargas(const QString& s) {
    int mayor = 0;
    for (const QString& l : s.split(QLatin1Char('\n'))) mayor = std::max<int>(mayor, static_cast<int>(l.size()));
    return mayor;
}

// A table's geometry on the page, in device pixels.
struct Geometria {
    // Worked out from the solution for both versions of a table, so the blank table and the solved
    // one have the same columns and row heights. `letras`, `anchos` and `cabecera` share one
    // column index, which counts the captions' column.
    QFont normal, negrita;
    double letra = 1, linea = 1, relleno = 1;
    std::vector<int> letras;       // characters per column (the captions' column first, when there is one)
    std::vector<double> anchos;    // the columns' widths
    std::vector<double> altos;     // the rows' heights
    double altoCabecera = 0;       // 0: no header row
    std::vector<QStringList> cabecera;  // the header's lines per column
};

// Lays the sheet out from top to bottom, moving y_ down the page and pagina_ on to the next. It
// runs twice, once without a painter to count the pages and once to paint them, so no position or
// page change may depend on p_: otherwise the total in the foot would not match the pages.
class Maquetador {
public:
    Maquetador(QPrinter& impresora, QPainter* pintor, int paginasTotales, std::vector<TablaColocada>* colocadas)
        : impresora_(impresora), hoja_(pagina::hoja(impresora)), p_(pintor), total_(paginasTotales), colocadas_(colocadas) {
        ancho_ = hoja_.ancho;
        alto_ = hoja_.cuerpo();
        // The resolution is in dots per inch, so the basic gap is an eighth of an inch on whatever
        // printer is used.
        separacion_ = impresora.resolution() / 8.0;
    }

    int paginas() const { return pagina_ + 1; }

    // The statements of all sections come first and the solutions start on a page of their own, so
    // the two can be handed out apart. The closing terminarPagina is needed because nuevaPagina
    // only paints the foot of the page it leaves.
    bool hoja(const Hoja& h) {
        if (h.nombreYFecha)
            parrafo(QStringLiteral("Nombre: ______________________________________    Fecha: ____________________"), fuente(kPuntosTexto), true);
        for (std::size_t s = 0; s < h.secciones.size(); ++s) seccion(h.secciones[s], static_cast<int>(s), false);
        nuevaPagina();
        parrafo(QStringLiteral("Soluciones"), fuente(kPuntosTitulo, true), true);
        for (std::size_t s = 0; s < h.secciones.size(); ++s) seccion(h.secciones[s], static_cast<int>(s), true);
        terminarPagina();
        return true;
    }

private:
    using Pieza = std::function<void(double y)>;  // paints at height y

    // A paragraph's lines, wrapped at blanks (a word longer than a line,
    // such as a bit sequence, wherever it must), painted at y when `pintar`.
    double lineas(const QString& texto, const QFont& f, double y, bool pintar) const {
        QString t = texto;
        // QTextLayout does not break a line at '\n'; the Unicode line separator is what it takes
        // as a forced break.
        t.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout maqueta(t, f, &impresora_);
        QTextOption opcion;
        opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        maqueta.setTextOption(opcion);
        maqueta.beginLayout();
        double alto = 0;
        for (QTextLine l = maqueta.createLine(); l.isValid(); l = maqueta.createLine()) {
            // The width has to be set before the height is read and the next line is created,
            // because it decides how much text this line takes.
            l.setLineWidth(ancho_);
            l.setPosition(QPointF(0, alto));
            alto += l.height();
        }
        maqueta.endLayout();
        // Measuring and painting share this one layout, so a paragraph takes up just the height
        // that was reserved for it.
        if (pintar && p_) {
            p_->setPen(Qt::black);
            maqueta.draw(p_, QPointF(0, y));
        }
        return alto;
    }

    double altoParrafo(const QString& texto, const QFont& f) const { return lineas(texto, f, 0, false); }

    // A paragraph; `separado` adds a gap under it.
    void parrafo(const QString& texto, const QFont& f, bool separado = false) {
        const double alto = altoParrafo(texto, f);
        // A paragraph is not split: if it does not fit on the rest of the page, it moves whole to
        // the next one.
        if (!cabe(alto)) nuevaPagina();
        lineas(texto, f, y_, true);
        y_ += alto + (separado ? separacion_ / 2 : 0);
    }

    // The half pixel absorbs the rounding in sums of heights, so content that exactly fills the
    // body is not sent to a new page.
    bool cabe(double alto) const { return y_ + alto <= alto_ + 0.5; }

    void terminarPagina() {
        // pagina_ counts from 0, the foot from 1.
        if (p_) pagina::pintarPie(*p_, impresora_, hoja_, pagina_ + 1, total_);
    }

    void nuevaPagina() {
        // The foot has to be painted before newPage, after which the painter draws on the next
        // sheet. The counting pass skips both and only advances the counters.
        terminarPagina();
        if (p_) impresora_.newPage();
        ++pagina_;
        y_ = 0;
    }

    Geometria geometria(const Tabla& t) const {
        const bool rotulada = !t.rotulos.isEmpty();
        int columnas = static_cast<int>(t.cabecera.size());
        // Rows may be wider than the header, so the widest of them all sets the number of columns.
        for (const QStringList& f : t.solucion) columnas = std::max<int>(columnas, static_cast<int>(f.size()));
        const int desplazamiento = rotulada ? 1 : 0;
        // Characters each column needs: its header's longest word, and its
        // widest value, with room to write it where the student writes.
        std::vector<int> letras(static_cast<std::size_t>(columnas + desplazamiento), 1);
        if (rotulada)
            for (const QString& r : t.rotulos) letras[0] = std::max<int>(letras[0], static_cast<int>(r.size()));
        for (int c = 0; c < columnas; ++c) {
            int valor = 0;
            bool escrita = false;
            for (std::size_t f = 0; f < t.solucion.size(); ++f) {
                const QString celda = c < t.solucion[f].size() ? t.solucion[f][c] : QString();
                valor = std::max(valor, lineasMasLargas(celda));
                // A column counts as written by hand when at least one row leaves blank a cell
                // that has a value; cells whose solution is empty as well need no room.
                escrita = escrita || ((c >= t.enunciado[f].size() || t.enunciado[f][c].isEmpty()) && !celda.isEmpty());
            }
            // A short header is read whole; a long one may wrap at its blanks.
            const QString cabecera = c < t.cabecera.size() ? t.cabecera[c] : QString();
            // "Ronda de la clave" has 17 characters, more than 12, so only its longest word counts
            // and the column needs 5 for it; an 8-character header needs all 8.
            const int rotulo = cabecera.size() <= kCabeceraEntera ? static_cast<int>(cabecera.size()) : palabraMasLarga(cabecera);
            const auto i = static_cast<std::size_t>(c + desplazamiento);
            // A printed value of 32 characters needs 32, but one to be written needs 32 * 1.5 + 2
            // = 50. The minimum of 1 keeps an empty column from vanishing.
            letras[i] = std::max({1, rotulo, escrita ? static_cast<int>(std::ceil(valor * kHolgura)) + kHolguraLetras : valor});
        }
        Geometria g;
        double puntos = kPuntosCeldas;
        // Sets the fonts and measures of `g` for this size and returns the table's full width; the
        // last call therefore decides the size the table is printed in.
        const auto medir = [&](double p) {
            g.normal = fuente(p, false, true);
            g.negrita = fuente(p, true, true);
            // Measured on the printer and in bold, the face of headers and captions; in a
            // fixed-width font one letter stands for them all.
            const QFontMetricsF m(g.negrita, &impresora_);
            g.letra = m.horizontalAdvance(QLatin1Char('M'));
            g.linea = m.lineSpacing();
            g.relleno = std::max(1.0, impresora_.resolution() / 30.0);
            double total = 0;
            for (int n : letras) total += n * g.letra + 2 * g.relleno;
            return total;
        };
        // A table too wide takes a smaller type; at the smallest only its
        // widest columns are narrowed (their cells wrap), to the same width.
        double total = medir(puntos);
        if (total > ancho_) {
            // The type shrinks in proportion: a table of 900 on a width of 750 goes from 9 points
            // to 7.5, but never below 7. The padding does not shrink with it, so the table can
            // still come out slightly too wide, which the next step deals with.
            puntos = std::max(kPuntosMinimos, puntos * ancho_ / total);
            total = medir(puntos);
        }
        if (total > ancho_) {
            // The number of characters that fit across the page once every column has its padding
            // on both sides.
            const double libres = (ancho_ - static_cast<double>(letras.size()) * 2 * g.relleno) / g.letra;
            // The cap is lowered until the columns fit. With columns of 2, 50, 50 and 20
            // characters and room for 90, it stops at 34, as 2 + 34 + 34 + 20 = 90; the columns of
            // 2 and 20 are left alone. It does not go below 1.
            int tope = *std::max_element(letras.begin(), letras.end());
            const auto suma = [&](int t) {
                double n = 0;
                for (int l : letras) n += std::min(l, t);
                return n;
            };
            while (tope > 1 && suma(tope) > libres) --tope;
            for (int& n : letras) n = std::min(n, tope);
        }
        g.letras = letras;
        for (int n : letras) g.anchos.push_back(n * g.letra + 2 * g.relleno);
        if (!t.cabecera.isEmpty()) {
            int lineas = 1;
            for (int c = 0; c < static_cast<int>(letras.size()); ++c) {
                // The captions' column gives -1 here and gets an empty header cell, which keeps
                // g.cabecera in step with g.anchos.
                const int col = c - desplazamiento;
                const QString texto = col >= 0 && col < t.cabecera.size() ? t.cabecera[col] : QString();
                g.cabecera.push_back(tabla::lineasDeCelda(texto, letras[static_cast<std::size_t>(c)]));
                lineas = std::max<int>(lineas, static_cast<int>(g.cabecera.back().size()));
            }
            g.altoCabecera = lineas * g.linea + 2 * g.relleno;
        }
        for (std::size_t f = 0; f < t.solucion.size(); ++f) {
            int lineas = 1;
            bool escrita = false;
            for (int c = 0; c < columnas; ++c) {
                const int n = g.letras[static_cast<std::size_t>(c + desplazamiento)];
                const QString celda = c < t.solucion[f].size() ? t.solucion[f][c] : QString();
                const bool dada = c < t.enunciado[f].size() && !t.enunciado[f][c].isEmpty();
                // Undoes the allowance for handwriting: a column of 50 characters takes (50 - 2) /
                // 1.5 = 32 written ones per line. In one narrowed to 34 only 21 fit, so a value of
                // 32 needs further lines and the row grows.
                const int escribir = dada ? n : std::max(1, static_cast<int>((n - kHolguraLetras) / kHolgura));
                lineas = std::max<int>(lineas, static_cast<int>(tabla::lineasDeCelda(celda, escribir).size()));
                escrita = escrita || !dada;
            }
            // A row written by hand is taller than a printed line.
            g.altos.push_back(lineas * g.linea * (escrita ? 1.6 : 1.0) + 2 * g.relleno);
        }
        return g;
    }

    double altoTabla(const Geometria& g) const {
        // The header counts once, as for a table on one page; the headers repeated on later pages
        // are not included.
        double a = g.altoCabecera;
        for (double h : g.altos) a += h;
        return a;
    }

    void celda(double x, double y, double ancho, double alto, const QStringList& lineas, const QFont& f, bool gris, const Geometria& g) {
        // The counting pass stops here. Cells do not move y_, their callers do, so the positions
        // come out the same in both passes.
        if (!p_) return;
        const QRectF caja(x, y, ancho, alto);
        // The fill goes first, because it would cover the border and the text.
        if (gris) p_->fillRect(caja, QColor(230, 230, 230));
        p_->setPen(QPen(Qt::black, std::max(1.0, impresora_.resolution() / 150.0)));
        p_->drawRect(caja);
        p_->setFont(f);
        for (qsizetype i = 0; i < lineas.size(); ++i)
            p_->drawText(QRectF(x + g.relleno, y + g.relleno + static_cast<double>(i) * g.linea, ancho - 2 * g.relleno, g.linea),
                         Qt::AlignLeft | Qt::AlignVCenter, lineas[i]);
    }

    void cabeceraDeTabla(const Geometria& g) {
        // A height of 0 means the table has no header, and g.cabecera is then empty, so it must
        // not be indexed.
        if (g.altoCabecera <= 0) return;
        double x = 0;
        for (std::size_t c = 0; c < g.anchos.size(); ++c) {
            celda(x, y_, g.anchos[c], g.altoCabecera, g.cabecera[c], g.negrita, true, g);
            x += g.anchos[c];
        }
        y_ += g.altoCabecera;
    }

    // The table's rows; a table taller than a page goes on over the next
    // ones, its header row heading each piece.
    void tabla(const Tabla& t, const Geometria& g, bool solucion, TablaColocada& donde) {
        const bool rotulada = !t.rotulos.isEmpty();
        const std::vector<QStringList>& filas = solucion ? t.solucion : t.enunciado;
        donde.primeraPagina = pagina_;
        cabeceraDeTabla(g);
        for (std::size_t f = 0; f < filas.size(); ++f) {
            // A row is never split between pages. The check comes before the first cell is
            // painted, and after the change the header moves y_ down before the row is placed.
            if (!cabe(g.altos[f])) {
                nuevaPagina();
                cabeceraDeTabla(g);
            }
            double x = 0;
            for (std::size_t c = 0; c < g.anchos.size(); ++c) {
                // Index into the row's own cells: with captions, page column 0 gives -1, the
                // caption, and page column 1 gives cell 0.
                const int col = static_cast<int>(c) - (rotulada ? 1 : 0);
                if (col < 0) {
                    const QString r = f < static_cast<std::size_t>(t.rotulos.size()) ? t.rotulos[static_cast<qsizetype>(f)] : QString();
                    celda(x, y_, g.anchos[c], g.altos[f], {r}, g.negrita, true, g);
                } else {
                    const QString texto = col < filas[f].size() ? filas[f][col] : QString();
                    celda(x, y_, g.anchos[c], g.altos[f], tabla::lineasDeCelda(texto, g.letras[c]), g.normal, false, g);
                }
                x += g.anchos[c];
            }
            y_ += g.altos[f];
        }
        // Taken after the last row, so it differs from primeraPagina when the table went on over
        // several pages; both count from 0.
        donde.ultimaPagina = pagina_;
        y_ += separacion_ / 2;
    }

    // The heading, sentence and inputs of an exercise, and their height.
    std::vector<std::pair<QString, QFont>> textos(const Ejercicio& e) const {
        // Both the measuring in altoTextos and the painting in `ejercicio` take their lines from
        // here, so a line added to the heading is counted and printed alike.
        std::vector<std::pair<QString, QFont>> t;
        t.emplace_back(QStringLiteral("Ejercicio nº %1").arg(e.numero), fuente(kPuntosTexto + 1, true));
        if (!e.enunciado.isEmpty()) t.emplace_back(e.enunciado, fuente(kPuntosTexto));
        for (const QString& d : e.datos) t.emplace_back(d, fuente(kPuntosTexto));
        return t;
    }

    double altoTextos(const std::vector<std::pair<QString, QFont>>& t) const {
        double a = 0;
        for (const auto& [texto, f] : t) a += altoParrafo(texto, f);
        return a;
    }

    // The height of an exercise, all of it.
    double altoDe(const Ejercicio& e, bool solucion) const {
        double a = altoTextos(textos(e));
        // These are the gaps that `ejercicio` and `tabla` put around a table; a change there has
        // to be made here too, or the page breaks are decided on a wrong height. The gap after the
        // exercise is left out, since it may run off the page.
        if (e.tabla) a += separacion_ / 4 + altoTabla(geometria(*e.tabla)) + separacion_ / 2;
        if (solucion)
            for (const QString& r : e.resultados) a += altoParrafo(r, fuente(kPuntosTexto, true));
        return a;
    }

    // An exercise starts a new page when it does not fit on what is left of
    // this one, and so does one taller than a page (which then goes on over
    // the next ones), unless it follows its window's heading.
    void ejercicio(const Ejercicio& e, int s, int i, bool solucion, bool trasCabeza) {
        // With y_ at 0 the page is already empty, and a new one would leave a blank sheet. After a
        // heading, `seccion` has already made room for both.
        if (!trasCabeza && y_ > 0 && !cabe(altoDe(e, solucion))) nuevaPagina();
        for (const auto& [texto, f] : textos(e)) parrafo(texto, f);
        if (e.tabla) {
            y_ += separacion_ / 4;
            TablaColocada donde{s, i, solucion, pagina_, pagina_};
            tabla(*e.tabla, geometria(*e.tabla), solucion, donde);
            // Positions are recorded only while painting, so the counting pass does not list each
            // table twice.
            if (p_ && colocadas_) colocadas_->push_back(donde);
        } else if (solucion) {
            parrafo(QStringLiteral("Los datos no dan tabla."), fuente(kPuntosTexto));
        }
        if (solucion)
            for (const QString& r : e.resultados) parrafo(r, fuente(kPuntosTexto, true));
        // This gap is added without a check; if it passes the end of the body, the next text
        // simply starts a new page.
        y_ += separacion_;
    }

    void seccion(const Seccion& s, int indice, bool solucion) {
        // In the solutions the range joins the title on one line; in the statements it is a
        // paragraph of its own below it.
        const QString titulo = s.titulo + (solucion ? QStringLiteral(" · ") + s.rango : QString());
        const QFont ft = fuente(kPuntosTitulo, true), fr = fuente(kPuntosTexto);
        // The window's heading stays with its first exercise.
        double cabeza = altoParrafo(titulo, ft) + separacion_ / 2 + (solucion ? 0 : altoParrafo(s.rango, fr) + separacion_ / 2);
        // A heading whose first exercise is taller than a page also moves to a fresh page, and the
        // exercise then runs on from there. On an empty page nothing moves.
        if (!s.ejercicios.empty() && !cabe(cabeza + altoDe(s.ejercicios.front(), solucion)) && y_ > 0) nuevaPagina();
        parrafo(titulo, ft, true);
        if (!solucion) parrafo(s.rango, fr, true);
        for (std::size_t i = 0; i < s.ejercicios.size(); ++i) ejercicio(s.ejercicios[i], indice, static_cast<int>(i), solucion, i == 0);
    }

    QPrinter& impresora_;
    const pagina::Hoja hoja_;  // the page every printout shares: margins, body, foot
    // Null in the counting pass. Neither the painter nor the list of placed tables belongs to this
    // object, and the list may be null as well.
    QPainter* p_;
    int total_;
    std::vector<TablaColocada>* colocadas_;
    double ancho_ = 0, alto_ = 0, separacion_ = 0;
    // Height already used, measured from the top of the page's body; whatever prints something
    // moves it on by the height it took.
    double y_ = 0;
    int pagina_ = 0;
};

} // namespace

QString imprimible(const QString& texto) {
    QString t;
    t.reserve(texto.size());
    for (const QChar c : texto) {
        // Line breaks stay, because cells and results are split at them later. Other unprintable
        // characters become their decimal code: a tab prints as "<9>".
        if (c == QLatin1Char('\n') || c.isPrint())
            t += c;
        else
            t += QStringLiteral("<%1>").arg(c.unicode());
    }
    return t;
}

std::optional<Seccion> seccion(QDialog* ventana, std::uint64_t primero, int cuantos) {
    const registro::Practica* r = registro::porVentana(ventana->objectName());
    // Nothing is returned for a window without a record or an exercise generator, or for a run
    // that is empty or starts outside 1 to kMaxNumero.
    if (!r || !r->practica || !r->practica->ejercicio || cuantos < 1 || primero < 1 || primero > sorteo::kMaxNumero)
        return std::nullopt;
    // Without a step grid the practice has a table of its own.
    const auto* rejilla = r->rejilla.isEmpty() ? nullptr : ventana->findChild<StringGrid*>(r->rejilla);
    if (!r->rejilla.isEmpty() && !rejilla) return std::nullopt;
    // A run that would pass the highest number is cut there: 10 exercises starting 2 below
    // kMaxNumero give only 3.
    const std::uint64_t ultimo = std::min<std::uint64_t>(primero + static_cast<std::uint64_t>(cuantos) - 1, sorteo::kMaxNumero);
    Seccion s;
    s.titulo = ventana->windowTitle();
    s.rango = primero == ultimo ? QStringLiteral("Ejercicio nº %1").arg(primero)
                                : QStringLiteral("Ejercicios nº %1 a %2").arg(primero).arg(ultimo);
    for (std::uint64_t n = primero; n <= ultimo; ++n) {
        Ejercicio e;
        e.numero = n;
        const pasos::Campos campos = r->practica->ejercicio(n);
        const auto sol = solucion_practica::resolver(*r, campos, n);
        // Points into `sol`, so it is valid only within this turn of the loop; null when there is
        // no solution.
        const traza::Traza* t = sol ? sol->traza.get() : nullptr;
        // The sentence is built from the values the computation used, so it agrees with the inputs
        // listed below it even where the window filled in an empty field.
        const std::string enunciado = r->practica->enunciado ? r->practica->enunciado(usados(campos, t)) : std::string();
        // The sentence is UTF-8, unlike the field values, which go through texto::aQt.
        e.enunciado = imprimible(QString::fromUtf8(enunciado.empty() ? kEnunciadoGeneral : enunciado.c_str()));
        e.datos = datosDe(*r, ventana, campos, t);
        if (sol) {
            // The values the computation draws itself (Lehman-Peralta's
            // bases) belong to the statement: the student works with them.
            if (!sol->datos.isEmpty()) e.datos << QStringLiteral("Datos: ") + imprimible(sol->datos.join(QStringLiteral(", ")));
            e.tabla = tablaDe(*r, rejilla, *sol);
            // Without a solution the exercise keeps its sentence and inputs but has no table or
            // results.
            e.resultados = resultadosDe(*r, *sol);
        }
        s.ejercicios.push_back(std::move(e));
    }
    return s;
}

bool imprimir(const Hoja& hoja, QPrinter& impresora, std::vector<TablaColocada>* colocadas) {
    // The pages are counted first, for "Página N de M".
    Maquetador cuenta(impresora, nullptr, 0, nullptr);
    // This pass measures with the same printer, so its paper and resolution must already be set
    // and must not change before the painting.
    cuenta.hoja(hoja);
    QPainter pintor;
    // Starting the painter opens the first page, which is why newPage is called only between
    // pages. On failure nothing has been painted or recorded.
    if (!pintor.begin(&impresora)) return false;
    Maquetador m(impresora, &pintor, cuenta.paginas(), colocadas);
    m.hoja(hoja);
    pintor.end();
    return true;
}

bool imprimir(QDialog* ventana, std::uint64_t primero, int cuantos, QPrinter& impresora) {
    auto s = seccion(ventana, primero, cuantos);
    // False covers both a window or range that gives no exercises and a printer that cannot be
    // started.
    if (!s) return false;
    Hoja h;
    h.secciones.push_back(std::move(*s));
    return imprimir(h, impresora);
}

void imprimirConDialogo(QDialog* ventana, QLineEdit* numero) {
    bool ok = false;
    const int cuantos = QInputDialog::getInt(ventana, QStringLiteral("Imprimir hoja de ejercicios"),
                                             QStringLiteral("¿Cuántos ejercicios seguidos?"), 10, 1, 100, 1, &ok);
    if (!ok) return;
    bool leido = false;
    // Empty, negative or non-numeric text fails to convert and, like a number out of range, is
    // replaced below by a random one.
    std::uint64_t primero = numero->text().trimmed().toULongLong(&leido);
    if (!leido || primero < 1 || primero > sorteo::kMaxNumero) {
        // The upper limit of `bounded` is excluded, so the 1 added lets kMaxNuevo itself be drawn.
        primero = QRandomGenerator::global()->bounded(1u, static_cast<quint32>(sorteo::kMaxNuevo) + 1u);
        // The drawn number goes back into the window's field, so the same exercises can be called
        // up again.
        numero->setText(QString::number(primero));
    }
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(ventana->windowTitle());
    // No printer chosen ends the operation without a message; the error below is for a sheet that
    // could not be printed.
    if (!impresion::elegirImpresora(impresora, ventana, QStringLiteral("Imprimir hoja de ejercicios"))) return;
    if (!imprimir(ventana, primero, cuantos, impresora))
        mensajes::mostrar(mensajes::error(QStringLiteral("No se ha podido imprimir la hoja de ejercicios.")), ventana);
}

} // namespace hoja_ejercicios
