// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TablaArchivo.h"

#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"

#include <QDir>
#include <QFileInfo>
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
// carriage return (or "-" before a cell name or a function) as a formula; a cell holding
// text the student typed (the Vigenere trace) must not run one when the file
// is opened. Such a field is written with a leading apostrophe, which the
// spreadsheet shows as text. Plain numbers, negative ones included, rules of
// dashes and the program's own texts ("1+D1+D3") are written as they are.
bool pareceFormula(const QString& celda) {
    if (celda.isEmpty()) return false;
    const QChar c = celda.front();
    if (c == QLatin1Char('-'))  // a formula names a cell or a function: a letter or "(" follows somewhere
        return std::any_of(celda.begin(), celda.end(), [](QChar x) { return x.isLetter() || x == QLatin1Char('('); });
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

QString html(const QString& s) { return s.toHtmlEscaped(); }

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

void escribirCsv(Escritor& e, const StringGrid& g, int filas) {
    e.escribir(QString(QChar(0xFEFF)));  // byte order mark: spreadsheets then read the file as UTF-8
    const int columnas = g.columnCount();
    for (int fila = 0; fila < filas && e.ok; ++fila) {
        QString linea;
        for (int col = 0; col < columnas; ++col) {
            if (col > 0) linea += QLatin1Char(',');
            linea += campoCsv(g.cell(col, fila));
        }
        linea += QLatin1String("\r\n");
        e.escribir(linea);
    }
}

void escribirHtml(Escritor& e, const StringGrid& g, const Encabezado& enc, int filas) {
    e.escribir(QStringLiteral("<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n<title>") +
               html(enc.titulo) +
               QStringLiteral("</title>\n<style>\n"
                              "table { border-collapse: collapse; }\n"
                              "th, td { border: 1px solid #888; padding: 2px 6px; white-space: pre; "
                              "font-family: monospace; text-align: left; }\n"
                              "</style>\n</head>\n<body>\n<h1>") +
               html(enc.titulo) + QStringLiteral("</h1>\n"));
    for (const QString& d : enc.datos) e.escribir(QStringLiteral("<p>") + html(d) + QStringLiteral("</p>\n"));
    for (const QString& r : enc.resultado) e.escribir(QStringLiteral("<p><b>") + html(r) + QStringLiteral("</b></p>\n"));
    e.escribir(QStringLiteral("<table>\n"));
    const int columnas = g.columnCount();
    const bool cabecera = g.hasFixedHeaderRow();
    for (int fila = 0; fila < filas && e.ok; ++fila) {
        const bool th = cabecera && fila == 0;
        QString linea = QLatin1String(th ? "<thead><tr>" : "<tr>");
        for (int col = 0; col < columnas; ++col)
            linea += QLatin1String(th ? "<th>" : "<td>") + html(g.cell(col, fila)) + QLatin1String(th ? "</th>" : "</td>");
        linea += QLatin1String(th ? "</tr></thead>\n" : "</tr>\n");
        e.escribir(linea);
    }
    e.escribir(QStringLiteral("</table>\n</body>\n</html>\n"));
}

QString mensajeNoSeGuarda(const QString& ruta, const QString& motivo) {
    return mensajes::error(QStringLiteral("No se ha podido guardar la tabla en «%1»: %2. No se ha escrito ningún archivo."))
        .arg(QDir::toNativeSeparators(ruta), motivo);
}

} // namespace

bool escribir(QIODevice& destino, const StringGrid& rejilla, const Encabezado& encabezado, Formato formato) {
    Escritor e(destino);
    const int filas = filasConDatos(rejilla);
    if (formato == Formato::html)
        escribirHtml(e, rejilla, encabezado, filas);
    else
        escribirCsv(e, rejilla, filas);
    return e.ok;
}

QString guardar(const StringGrid& rejilla, const Encabezado& encabezado, const QString& ruta) {
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly))
        return mensajeNoSeGuarda(ruta, QStringLiteral("la carpeta no existe o no permite escribir en ella"));
    if (!escribir(archivo, rejilla, encabezado, formatoPara(ruta))) {
        archivo.cancelWriting();
        return mensajeNoSeGuarda(ruta, QStringLiteral("no se ha podido escribir todo (¿disco lleno?)"));
    }
    if (!archivo.commit())
        return mensajeNoSeGuarda(ruta, QStringLiteral("no se ha podido dar al archivo su nombre"));
    return {};
}

} // namespace tabla
