// SPDX-License-Identifier: GPL-3.0-or-later
#include "salida/TablaArchivo.h"

#include "shell/VentanaPractica.h"
#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace tabla {

QString recortar(QString texto, qsizetype maximo) {
    if (texto.size() > maximo) {
        texto.truncate(maximo);
        texto += QStringLiteral("…");
    }
    return texto;
}

Formato formatoPara(const QString& ruta) {
    const QString ext = QFileInfo(ruta).suffix().toLower();
    return ext == QLatin1String("html") || ext == QLatin1String("htm") ? Formato::html : Formato::csv;
}

Contenido contenidoDe(const StringGrid& rejilla, const Encabezado& encabezado) {
    Contenido c;
    c.cabecera = rejilla.hasFixedHeaderRow();
    c.nombres = c.cabecera ? QStringList{} : encabezado.columnas;
    c.columnas = rejilla.columnCount();
    const auto* ventana = qobject_cast<const VentanaPractica*>(rejilla.window());
    if (!ventana) {
        // No computation behind the grid: its cells are the table.
        const StringGrid* g = &rejilla;
        c.filas = std::min(g->lastRowWithText(), g->rowCount() - 1) + 1;
        c.celda = [g](int fila, int col) { return g->cell(col, fila); };
        return c;
    }
    const std::shared_ptr<const traza::Traza> t = ventana->traza();
    const int primera = c.cabecera ? 1 : 0;
    const std::size_t conTexto = t ? t->filasConTexto() : 0;
    c.filas = static_cast<int>(std::min<std::size_t>(primera + conTexto, static_cast<std::size_t>(std::max(rejilla.rowCount(), 0))));
    // The titulos are the trace's where it gives them, the grid's own (set
    // when the window opened, if it sets them then) before anything is
    // computed.
    QStringList titulos;
    if (c.cabecera) {
        if (t && !t->cabecera.empty())
            for (const std::string& titulo : t->cabecera) titulos << texto::aQt(titulo);
        else
            for (int col = 0; col < c.columnas; ++col) titulos << rejilla.cell(col, 0);
        if (!t && std::all_of(titulos.begin(), titulos.end(), [](const QString& x) { return x.isEmpty(); })) c.filas = 0;
    }
    c.celda = [t, primera, titulos](int fila, int col) -> QString {
        if (fila < primera) return col < titulos.size() ? titulos[col] : QString();
        return t && t->tabla ? texto::aQt(t->tabla->texto(static_cast<std::size_t>(fila - primera), col)) : QString();
    };
    return c;
}

int filasConDatos(const StringGrid& rejilla) { return contenidoDe(rejilla).filas; }

namespace {

// A spreadsheet reads a field that starts with "=", "+", "@", a tab or a
// carriage return, or with "-" when it is not a plain number ("-1+2"), as a
// formula (a rule of dashes is text); a cell holding text the student typed
// (a trace of a typed text) must not run one when the file is opened. Such a field is written with a leading
// apostrophe, which the spreadsheet shows as text. Plain numbers, negative
// ones included ("-0.250", "-1,5"), rules of dashes and the program's own
// texts ("1+D1+D3") are written as they are.
bool numeroNegativo(const QString& celda) {
    static const QRegularExpression numero(QStringLiteral("^-[0-9]+([.,][0-9]+)?$"));
    return numero.match(celda).hasMatch();
}

bool pareceFormula(const QString& celda) {
    if (celda.isEmpty()) return false;
    const QChar c = celda.front();
    if (c == QLatin1Char('-'))
        return !numeroNegativo(celda) && std::any_of(celda.begin(), celda.end(), [](QChar x) { return x != QLatin1Char('-'); });
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('@') || c == QLatin1Char('\t') ||
           c == QLatin1Char('\r');
}

} // namespace

QString campoCsv(const QString& texto) {
    const QString celda = pareceFormula(texto) ? QLatin1Char('\'') + texto : texto;
    const bool comillas = celda.contains(QLatin1Char(',')) || celda.contains(QLatin1Char('"')) ||
                          celda.contains(QLatin1Char('\n')) || celda.contains(QLatin1Char('\r')) ||
                          (!celda.isEmpty() && (celda.front().isSpace() || celda.back().isSpace()));
    if (!comillas) return celda;
    QString s = celda;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

namespace {

// Escaped for HTML; control characters (a DES output holds any byte) as
// character references, so the page stays well formed.
QString html(const QString& s) {
    QString e = s.toHtmlEscaped();
    if (std::none_of(e.begin(), e.end(), [](QChar c) { return c.category() == QChar::Other_Control; })) return e;
    QString r;
    for (QChar c : e)
        if (c.category() == QChar::Other_Control)
            r += QStringLiteral("&#x") + QString::number(c.unicode(), 16).toUpper() + QLatin1Char(';');
        else
            r += c;
    return r;
}

// A cell's text in the table: escaped, with a place to break a line after
// every "+" and "," (a polynomial has no blank to break at).
QString celdaHtml(const QString& s) {
    QString e = html(s);
    e.replace(QLatin1Char('+'), QLatin1String("+<wbr>"));
    e.replace(QLatin1Char(','), QLatin1String(",<wbr>"));
    return e;
}

// Writes everything but the table's rows before and after them, and one row.
class Escritor {
public:
    explicit Escritor(QIODevice& archivo) : archivo_(archivo) {}
    bool ok = true;
    void escribir(const QString& texto) {
        if (!ok) return;
        const QByteArray bytes = texto.toUtf8();
        ok = archivo_.write(bytes) == bytes.size();
    }

private:
    QIODevice& archivo_;
};

QString lineaCsv(const Contenido& c, int fila) {
    QString linea;
    for (int col = 0; col < c.columnas; ++col) {
        if (col > 0) linea += QLatin1Char(',');
        linea += campoCsv(c.celda(fila, col));
    }
    return linea + QLatin1String("\r\n");
}

QString lineaHtml(const Contenido& c, int fila) {
    const bool th = c.cabecera && fila == 0;
    QString linea = QLatin1String(th ? "<thead><tr>" : "<tr>");
    for (int col = 0; col < c.columnas; ++col)
        linea += QLatin1String(th ? "<th>" : "<td>") + celdaHtml(c.celda(fila, col)) + QLatin1String(th ? "</th>" : "</td>");
    return linea + QLatin1String(th ? "</tr></thead>\n" : "</tr>\n");
}

bool sigue(const Alcance& a, int hechas) { return !a.avance || a.avance(hechas); }

void escribirCsv(Escritor& e, const Contenido& g, int filas, const Alcance& a) {
    e.escribir(QString(QChar(0xFEFF)));  // byte order mark: spreadsheets then read the file as UTF-8
    if (!g.nombres.isEmpty()) {
        QStringList campos;
        for (const QString& c : g.nombres) campos << campoCsv(c);
        e.escribir(campos.join(QLatin1Char(',')) + QLatin1String("\r\n"));
    }
    for (int fila = 0; fila < filas && e.ok; ++fila) {
        e.escribir(lineaCsv(g, fila));
        if (!sigue(a, fila + 1)) e.ok = false;
    }
}

void escribirHtml(Escritor& e, const Contenido& g, const Encabezado& enc, int filas, const Alcance& a) {
    e.escribir(QStringLiteral("<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n<title>") +
               html(enc.titulo) +
               QStringLiteral("</title>\n<style>\n"
                              "table { border-collapse: collapse; }\n"
                              "th, td { border: 1px solid #888; padding: 2px 6px; white-space: pre-wrap; "
                              "overflow-wrap: anywhere; max-width: 60ch; font-family: monospace; "
                              "text-align: left; vertical-align: top; }\n"
                              "</style>\n</head>\n<body>\n<h1>") +
               html(enc.titulo) + QStringLiteral("</h1>\n"));
    for (const QString& d : enc.datos) e.escribir(QStringLiteral("<p>") + html(d) + QStringLiteral("</p>\n"));
    for (const QString& r : enc.resultado) e.escribir(QStringLiteral("<p><b>") + html(r) + QStringLiteral("</b></p>\n"));
    e.escribir(QStringLiteral("<table>\n"));
    if (!g.nombres.isEmpty()) {
        QString linea = QStringLiteral("<thead><tr>");
        for (const QString& c : g.nombres) linea += QLatin1String("<th>") + celdaHtml(c) + QLatin1String("</th>");
        e.escribir(linea + QStringLiteral("</tr></thead>\n"));
    }
    for (int fila = 0; fila < filas && e.ok; ++fila) {
        e.escribir(lineaHtml(g, fila));
        if (!sigue(a, fila + 1)) e.ok = false;
    }
    e.escribir(QStringLiteral("</table>\n</body>\n</html>\n"));
}

QString mensajeNoSeGuarda(const QString& ruta, const QString& motivo) {
    return mensajes::error(QStringLiteral("No se ha podido guardar la tabla en «%1»: %2. No se ha escrito ningún archivo."))
        .arg(QDir::toNativeSeparators(ruta), motivo);
}

} // namespace

bool escribir(QIODevice& destino, const Contenido& contenido, const Encabezado& encabezado, Formato formato,
              const Alcance& alcance) {
    Escritor e(destino);
    const int filas = alcance.filas < 0 ? contenido.filas : std::min(alcance.filas, contenido.filas);
    if (formato == Formato::html)
        escribirHtml(e, contenido, encabezado, filas, alcance);
    else
        escribirCsv(e, contenido, filas, alcance);
    return e.ok;
}

bool escribir(QIODevice& destino, const StringGrid& rejilla, const Encabezado& encabezado, Formato formato,
              const Alcance& alcance) {
    return escribir(destino, contenidoDe(rejilla, encabezado), encabezado, formato, alcance);
}

double bytesEstimados(const Contenido& contenido, Formato formato, int filas) {
    // Up to 2,000 rows spread over the table stand for all of them.
    constexpr int kMuestra = 2000;
    if (filas <= 0) return 0;
    const int paso = std::max(1, filas / kMuestra);
    double bytes = 0;
    int vistas = 0;
    for (int fila = 0; fila < filas; fila += paso, ++vistas)
        bytes += static_cast<double>((formato == Formato::html ? lineaHtml(contenido, fila) : lineaCsv(contenido, fila)).toUtf8().size());
    return bytes * filas / vistas;
}

QString guardar(const StringGrid& rejilla, const Encabezado& encabezado, const QString& ruta, const Alcance& alcance) {
    return guardar(contenidoDe(rejilla, encabezado), encabezado, ruta, alcance);
}

QString guardar(const Contenido& contenido, const Encabezado& encabezado, const QString& ruta, const Alcance& alcance) {
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly))
        return mensajeNoSeGuarda(ruta, QStringLiteral("la carpeta no existe o no permite escribir en ella"));
    bool parado = false;
    Alcance vigilado = alcance;
    if (alcance.avance)
        vigilado.avance = [&](int hechas) { return !(parado = !alcance.avance(hechas)); };
    if (!escribir(archivo, contenido, encabezado, formatoPara(ruta), vigilado)) {
        archivo.cancelWriting();  // the temporary file goes; an older file of that name stays as it was
        if (parado) return {};
        return mensajeNoSeGuarda(ruta, QStringLiteral("no se ha podido escribir todo (¿disco lleno?)"));
    }
    if (!archivo.commit())
        return mensajeNoSeGuarda(ruta, QStringLiteral("no se ha podido dar al archivo su nombre"));
    return {};
}

} // namespace tabla
