// SPDX-License-Identifier: GPL-3.0-or-later
#include "ensenanza/HojaEjercicios.h"

#include "ensenanza/SolucionPractica.h"
#include "platform/Sorteo.h"
#include "salida/Impresion.h"
#include "shell/Registro.h"
#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"

#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTextDocument>

#include <algorithm>

namespace hoja_ejercicios {

using solucion_practica::cabeceraDe;
using solucion_practica::etiquetaDe;
using solucion_practica::resolver;

namespace {

QString html(const QString& t) { return t.toHtmlEscaped(); }

QString htmlDatos(const registro::Practica& r, const pasos::Campos& campos) {
    QString h = QStringLiteral("<p>");
    bool primero = true;
    for (const auto& [nombre, valor] : campos) {
        if (!primero) h += QStringLiteral("<br>");
        primero = false;
        h += html(etiquetaDe(r, nombre)) + QStringLiteral(": <b>") + html(texto::aQt(valor)) + QStringLiteral("</b>");
    }
    return h + QStringLiteral("</p>");
}

QString htmlTabla(const QStringList& cabecera, const pasos::Celdas& filas, const correccion::Plantilla* dadas, int primeraFila,
                  int columnas) {
    QString h = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    if (!cabecera.isEmpty()) {
        h += QStringLiteral("<tr>");
        for (const QString& c : cabecera) h += QStringLiteral("<th>") + html(c) + QStringLiteral("</th>");
        h += QStringLiteral("</tr>");
    }
    for (std::size_t f = 0; f < filas.size(); ++f) {
        h += QStringLiteral("<tr>");
        for (int c = 0; c < columnas; ++c) {
            const auto& fila = filas[f];
            QString t = static_cast<std::size_t>(c) < fila.size() ? texto::aQt(fila[static_cast<std::size_t>(c)]) : QString();
            if (dadas && !dadas->dada(c, static_cast<int>(f) + primeraFila)) t.clear();
            h += QStringLiteral("<td>") + (t.isEmpty() ? QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;") : html(t)) +
                 QStringLiteral("</td>");
        }
        h += QStringLiteral("</tr>");
    }
    return h + QStringLiteral("</table>");
}

} // namespace

bool imprimir(QDialog* ventana, std::uint64_t primero, int cuantos, QPrinter& impresora) {
    const registro::Practica* r = registro::porVentana(ventana->objectName());
    if (!r || !r->practica || !r->practica->ejercicio || cuantos < 1 || primero < 1 || primero > sorteo::kMaxNumero)
        return false;
    auto* rejilla = ventana->findChild<StringGrid*>(r->rejilla);
    if (!rejilla) return false;
    const std::uint64_t ultimo = std::min<std::uint64_t>(primero + static_cast<std::uint64_t>(cuantos) - 1, sorteo::kMaxNumero);
    const int primeraFila = rejilla->hasFixedHeaderRow() ? 1 : 0;

    QString enunciados, soluciones;
    for (std::uint64_t n = primero; n <= ultimo; ++n) {
        const pasos::Campos campos = r->practica->ejercicio(n);
        const auto s = resolver(*r, campos, n);
        const QString titulo = QStringLiteral("<h3>Ejercicio nº %1</h3>").arg(n);
        enunciados += titulo + htmlDatos(*r, campos);
        soluciones += titulo + htmlDatos(*r, campos);
        if (!s) {
            soluciones += QStringLiteral("<p>Los datos no dan tabla.</p>");
            continue;
        }
        const QStringList cabecera = cabeceraDe(rejilla, *s);
        const int columnas = std::max<int>(static_cast<int>(cabecera.size()), rejilla->columnCount());
        // The values the computation draws itself (Lehman-Peralta's bases)
        // belong to the statement: the student works with them.
        if (!s->datos.isEmpty()) enunciados += QStringLiteral("<p>Datos: ") + html(s->datos.join(QStringLiteral(", "))) + QStringLiteral("</p>");
        enunciados += htmlTabla(cabecera, s->filas, &s->plantilla, primeraFila, columnas);
        if (!s->datos.isEmpty()) soluciones += QStringLiteral("<p>Datos: ") + html(s->datos.join(QStringLiteral(", "))) + QStringLiteral("</p>");
        soluciones += htmlTabla(cabecera, s->filas, nullptr, primeraFila, columnas);
        QString resultados;
        for (const auto& [nombre, valor] : s->salidas) {
            QString prefijo;
            for (const registro::Resultado& res : r->resultados)
                if (res.nombre.toStdString() == nombre) prefijo = res.prefijo;
            if (!valor.empty()) resultados += html(prefijo + texto::aQt(valor)).replace(QLatin1Char('\n'), QStringLiteral("<br>")) + QStringLiteral("<br>");
        }
        if (!resultados.isEmpty()) soluciones += QStringLiteral("<p>") + resultados + QStringLiteral("</p>");
    }
    const QString rango = primero == ultimo ? QStringLiteral("Ejercicio nº %1").arg(primero)
                                            : QStringLiteral("Ejercicios nº %1 a %2").arg(primero).arg(ultimo);
    const QString cabeza = QStringLiteral("<h2>") + html(ventana->windowTitle()) + QStringLiteral("</h2><p>") + rango + QStringLiteral("</p>");
    const QString documento = QStringLiteral("<html><body>") + cabeza + enunciados +
                              QStringLiteral("<h2 style=\"page-break-before: always\">Soluciones</h2><p>") + html(ventana->windowTitle()) +
                              QStringLiteral(" · ") + rango + QStringLiteral("</p>") + soluciones + QStringLiteral("</body></html>");
    QTextDocument doc;
    doc.setHtml(documento);
    doc.print(&impresora);
    return true;
}

void imprimirConDialogo(QDialog* ventana_, QLineEdit* numero_) {
    bool ok = false;
    const int cuantos = QInputDialog::getInt(ventana_, QStringLiteral("Imprimir hoja de ejercicios"),
                                             QStringLiteral("¿Cuántos ejercicios seguidos?"), 10, 1, 100, 1, &ok);
    if (!ok) return;
    bool leido = false;
    std::uint64_t primero = numero_->text().trimmed().toULongLong(&leido);
    if (!leido || primero < 1 || primero > sorteo::kMaxNumero) {
        primero = QRandomGenerator::global()->bounded(1u, static_cast<quint32>(sorteo::kMaxNuevo) + 1u);
        numero_->setText(QString::number(primero));
    }
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(ventana_->windowTitle());
    if (!impresion::elegirImpresora(impresora, ventana_)) return;
    if (!imprimir(ventana_, primero, cuantos, impresora))
        mensajes::mostrar(mensajes::error(QStringLiteral("No se ha podido imprimir la hoja de ejercicios.")), ventana_);
}

} // namespace hoja_ejercicios
