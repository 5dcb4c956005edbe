// SPDX-License-Identifier: GPL-3.0-or-later
#include "salida/TablaArchivo.h"

#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"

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

int filasConDatos(const StringGrid& rejilla) {
    const int columnas = rejilla.columnCount();
    for (int fila = rejilla.rowCount() - 1; fila >= 0; --fila)
        for (int col = 0; col < columnas; ++col)
            if (!rejilla.cell(col, fila).isEmpty()) return fila + 1;
    return 0;
}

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

// The header the file gets for a grid without a header row, if the window
// names its columns.
QStringList cabeceraDeArchivo(const StringGrid& g, const Encabezado& enc) {
    return g.hasFixedHeaderRow() ? QStringList{} : enc.columnas;
}

QString lineaCsv(const StringGrid& g, int fila) {
    QString linea;
    for (int col = 0; col < g.columnCount(); ++col) {
        if (col > 0) linea += QLatin1Char(',');
        linea += campoCsv(g.cell(col, fila));
    }
    return linea + QLatin1String("\r\n");
}

QString lineaHtml(const StringGrid& g, int fila) {
    const bool th = g.hasFixedHeaderRow() && fila == 0;
    QString linea = QLatin1String(th ? "<thead><tr>" : "<tr>");
    for (int col = 0; col < g.columnCount(); ++col)
        linea += QLatin1String(th ? "<th>" : "<td>") + celdaHtml(g.cell(col, fila)) + QLatin1String(th ? "</th>" : "</td>");
    return linea + QLatin1String(th ? "</tr></thead>\n" : "</tr>\n");
}

bool sigue(const Alcance& a, int hechas) { return !a.avance || a.avance(hechas); }

void escribirCsv(Escritor& e, const StringGrid& g, const Encabezado& enc, int filas, const Alcance& a) {
    e.escribir(QString(QChar(0xFEFF)));  // byte order mark: spreadsheets then read the file as UTF-8
    if (const QStringList cabecera = cabeceraDeArchivo(g, enc); !cabecera.isEmpty()) {
        QStringList campos;
        for (const QString& c : cabecera) campos << campoCsv(c);
        e.escribir(campos.join(QLatin1Char(',')) + QLatin1String("\r\n"));
    }
    for (int fila = 0; fila < filas && e.ok; ++fila) {
        e.escribir(lineaCsv(g, fila));
        if (!sigue(a, fila + 1)) e.ok = false;
    }
}

void escribirHtml(Escritor& e, const StringGrid& g, const Encabezado& enc, int filas, const Alcance& a) {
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
    if (const QStringList cabecera = cabeceraDeArchivo(g, enc); !cabecera.isEmpty()) {
        QString linea = QStringLiteral("<thead><tr>");
        for (const QString& c : cabecera) linea += QLatin1String("<th>") + celdaHtml(c) + QLatin1String("</th>");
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

int filasDe(const StringGrid& g, const Alcance& a) {
    const int conDatos = filasConDatos(g);
    return a.filas < 0 ? conDatos : std::min(a.filas, conDatos);
}

} // namespace

bool escribir(QIODevice& destino, const StringGrid& rejilla, const Encabezado& encabezado, Formato formato,
              const Alcance& alcance) {
    Escritor e(destino);
    const int filas = filasDe(rejilla, alcance);
    if (formato == Formato::html)
        escribirHtml(e, rejilla, encabezado, filas, alcance);
    else
        escribirCsv(e, rejilla, encabezado, filas, alcance);
    return e.ok;
}

double bytesEstimados(const StringGrid& rejilla, const Encabezado&, Formato formato, int filas) {
    // Up to 2,000 rows spread over the table stand for all of them.
    constexpr int kMuestra = 2000;
    if (filas <= 0) return 0;
    const int paso = std::max(1, filas / kMuestra);
    double bytes = 0;
    int vistas = 0;
    for (int fila = 0; fila < filas; fila += paso, ++vistas)
        bytes += static_cast<double>((formato == Formato::html ? lineaHtml(rejilla, fila) : lineaCsv(rejilla, fila)).toUtf8().size());
    return bytes * filas / vistas;
}

QString guardar(const StringGrid& rejilla, const Encabezado& encabezado, const QString& ruta, const Alcance& alcance) {
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly))
        return mensajeNoSeGuarda(ruta, QStringLiteral("la carpeta no existe o no permite escribir en ella"));
    bool parado = false;
    Alcance vigilado = alcance;
    if (alcance.avance)
        vigilado.avance = [&](int hechas) { return !(parado = !alcance.avance(hechas)); };
    if (!escribir(archivo, rejilla, encabezado, formatoPara(ruta), vigilado)) {
        archivo.cancelWriting();  // the temporary file goes; an older file of that name stays as it was
        if (parado) return {};
        return mensajeNoSeGuarda(ruta, QStringLiteral("no se ha podido escribir todo (¿disco lleno?)"));
    }
    if (!archivo.commit())
        return mensajeNoSeGuarda(ruta, QStringLiteral("no se ha podido dar al archivo su nombre"));
    return {};
}

} // namespace tabla
