// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/BuclesAnidados.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMenu>
#include <QWidget>

namespace bucles_anidados {

namespace {

// Whether `w` belongs to `ventana`: the window itself or one of its
// children, through child windows too.
bool dentroDe(const QWidget* w, const QWidget* ventana) {
    for (; w; w = w->parentWidget())
        if (w == ventana) return true;
    return false;
}

} // namespace

void terminarDentroDe(QWidget* ventana) {
    // A pop-up menu is over any dialog; a submenu over its menu.
    while (QWidget* menu = QApplication::activePopupWidget()) {
        if (!dentroDe(menu, ventana)) break;
        menu->close();
        if (QApplication::activePopupWidget() == menu) break;  // it would not close
    }
    // Every modal dialog: each loop returns as the handlers unwind to it.
    QList<QPointer<QDialog>> dialogos;
    for (QDialog* d : ventana->findChildren<QDialog*>()) dialogos << d;
    for (const QPointer<QDialog>& d : dialogos) {
        if (!d || !d->isVisible() || !d->isModal()) continue;
        d->close();
        // A message box without a cancel button ignores the close.
        if (d && d->isVisible()) d->reject();
    }
}

void abrirMenu(Vigilado<QMenu>& menu, const QPoint& donde) {
#ifdef Q_OS_WASM
    QMenu* suelto = menu.soltar();
    // Deleted from the event loop: a chosen entry's handler runs first.
    QObject::connect(suelto, &QMenu::aboutToHide, suelto, &QObject::deleteLater);
    suelto->popup(donde);
#else
    menu->exec(donde);
#endif
}

} // namespace bucles_anidados
