// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>

// The application object: the program's name, version, desktop entry and the
// icon every window shows. The program ends when its main window closes, not
// when the last window does. Its notify() is the general error handler of last
// resort: an exception that escapes an event is shown in the message box and
// the event is abandoned. (Exercise windows catch their handlers' exceptions
// themselves, before they cross Qt's own frames; see VentanaPractica.)
class Aplicacion : public QApplication {
    Q_OBJECT
public:
    Aplicacion(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;
};

// Loads Qt's own Spanish texts (the message box's "Aceptar", the fields'
// context menus) whatever the system locale. Returns whether they were found.
bool cargarTraduccionesQt();
