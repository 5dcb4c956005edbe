// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help page of an exercise (F1), in a window of its own beside it.
#include <QDialog>
#include <QString>

class VentanaAyuda : public QDialog {
    Q_OBJECT
public:
    VentanaAyuda(QWidget* ventana, const QString& pagina);

    // Opens (or brings to the front) the help page of the window.
    static void mostrar(QWidget* ventana);

    // Resource path of the help page of a window (by objectName), empty if none.
    static QString pagina(const QString& ventana);

    // A help page with the section on the limits of the window's fields.
    static QString conLimites(QString html, const QString& ventana);
};
