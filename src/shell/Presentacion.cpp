// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Presentacion.h"

#include "widgets/StringGrid.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace presentacion {

namespace {

// Divisor of the scale. A 12-point application font gives 12 / 9 = 1.33, which turns a 15-point
// heading into 20 points.
constexpr double kPuntosPorDefecto = 9.0;

// The walk starts at the widget itself, so the grid counts as well as its viewport and headers.
bool dentroDeRejilla(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<const StringGrid*>(p)) return true;
    return false;
}

} // namespace

void escalarFuentes(QWidget* ventana) {
    // A font sized in pixels reports -1 points; the lower bound of 1.0 turns that, and fonts below
    // 9 points, into no scaling.
    const double escala = std::max(1.0, QApplication::font().pointSizeF() / kPuntosPorDefecto);
    if (escala <= 1.0) return;
    // Only the sizes the form gave to the widgets themselves (inherited sizes
    // follow their parent); all read before any is changed.
    QList<QPair<QWidget*, QFont>> cambios;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        // WA_SetFont alone could mean only a bold or a family was set; the mask shows that the
        // size itself was.
        if (!w->testAttribute(Qt::WA_SetFont) || !(w->font().resolveMask() & QFont::SizeResolved) || dentroDeRejilla(w))
            continue;
        QFont f = w->font();
        if (f.pointSizeF() <= 0) continue;
        f.setPointSizeF(f.pointSizeF() * escala);
        cambios.append({w, f});
    }
    // The scaled size is again an explicit one, so a second call on the same window would enlarge
    // it once more.
    for (const auto& [w, f] : cambios) w->setFont(f);
}

void sugerirEstilos(QWidget* ventana) {
    static const struct {
        const char* familia;
        QFont::StyleHint estilo;
    } familias[] = {{"DejaVu Sans Mono", QFont::Monospace}, {"DejaVu Serif", QFont::Serif}};
    QList<QWidget*> widgets = ventana->findChildren<QWidget*>();
    // findChildren() leaves out the window itself.
    widgets.prepend(ventana);
    for (QWidget* w : widgets) {
        if (!w->testAttribute(Qt::WA_SetFont)) continue;
        for (const auto& [familia, estilo] : familias)
            if (w->font().family() == QLatin1String(familia) && w->font().styleHint() != estilo) {
                QFont f = w->font();
                f.setStyleHint(estilo);
                w->setFont(f);
            }
    }
}

void conservarSitio(QWidget* control) {
    QSizePolicy politica = control->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    control->setSizePolicy(politica);
}

void prepararSalidas(QWidget* ventana) {
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        // isHidden() is false for a control merely waiting for its window to be shown, so this
        // must run while the outputs are still hidden themselves.
        if (!w->isHidden() || w->isWindow()) continue;
        conservarSitio(w);
        if (auto* etiqueta = qobject_cast<QLabel*>(w)) {
            etiqueta->setTextInteractionFlags(Qt::TextSelectableByMouse);
            // Must follow the interaction flags: making a label selectable gives it a click focus
            // policy.
            etiqueta->setFocusPolicy(Qt::NoFocus);
        }
    }
}

} // namespace presentacion
