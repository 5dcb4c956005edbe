// SPDX-License-Identifier: GPL-3.0-or-later
#include "salida/Encabezado.h"

#include "shell/NotaClave.h"
#include "shell/P00_MenuPrincipal.h"
#include "shell/Registro.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QWidget>

namespace encabezado {

namespace {

// Tries each control type in turn and falls back on the "text" property, which gives an empty
// string for a widget without one. `w` must not be null: the fallback dereferences it.
QString textoDeControl(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->toPlainText();
    if (auto* c = qobject_cast<const QCheckBox*>(w)) return c->isChecked() ? QStringLiteral("sí") : QStringLiteral("no");
    if (auto* n = qobject_cast<const NotaClave*>(w)) return n->texto();
    return w->property("text").toString();
}

} // namespace

QString nombrePropuesto(const QWidget* ventana, const registro::Practica* p) {
    QString texto = p ? TMenuPrincipal::textoDeEntrada(p->entrada) : QString();
    if (texto.isEmpty()) return ventana->windowTitle();
    // Anchored at the end, so only a closing "(Pract …)" goes, with the spaces around it; the same
    // words earlier in the entry stay.
    static const QRegularExpression practica(QStringLiteral("\\s*\\(Pract[^)]*\\)\\s*$"));
    texto.remove(practica);
    // "&&" stands for a "&" the text shows; a lone "&" marks the accelerator.
    texto.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    // Real ampersands are parked as \x01 by now, so this drops accelerators alone: "&A && B"
    // becomes "A && B" with its pair parked, then "A & B".
    texto.remove(QLatin1Char('&'));
    texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return texto.trimmed();
}

tabla::Encabezado de(const QWidget* ventana, const registro::Practica* f) {
    tabla::Encabezado e;
    e.titulo = ventana->windowTitle();
    if (!f) return e;
    e.columnas = f->columnasArchivo;
    e.filas = f->filasTraspuestas;
    for (const registro::Campo& c : f->campos) {
        const QWidget* w = ventana->findChild<QWidget*>(c.nombre);
        // Visibility is asked relative to the window, so a control counts as shown even while the
        // window itself is hidden; one hidden within it is left out.
        if (!w || !w->isVisibleTo(ventana)) continue;
        // Output fields are listed with the results.
        bool esSalida = false;
        for (const registro::Resultado& r : f->resultados) esSalida |= r.nombre == w->objectName();
        if (esSalida) continue;
        // An empty input still gets its line, label and all, unlike the results below.
        e.datos << c.etiqueta + QStringLiteral(": ") + tabla::recortar(textoDeControl(w), 2000);
    }
    for (const registro::Resultado& r : f->resultados) {
        const QWidget* w = ventana->findChild<QWidget*>(r.nombre);
        if (!w || !w->isVisibleTo(ventana)) continue;
        const QString t = textoDeControl(w);
        // A result that is blank or only spaces adds no line, so its prefix never stands alone.
        if (!t.trimmed().isEmpty()) e.resultado << r.prefijo + tabla::recortar(t, 2000);
    }
    return e;
}

} // namespace encabezado
