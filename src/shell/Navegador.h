// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The web build's ways of doing what the desktop does with loops of its own.
// In the browser a program may block in one loop at a time (Asyncify), and
// the exercise window's messages and dialogs need that one, so the window
// runs without a loop; and the program cannot end its process, so ending it
// hands the page back to its notice. Built into the web build only.
#include <QtGlobal>

#ifdef Q_OS_WASM
#include <functional>

class QDialog;

namespace navegador {

// Shows `ventana` application-modal and returns at once; when it is hidden
// (closed, accepted or rejected) it is deleted and `alCerrar` runs, as the
// code after the desktop's exec() does.
void mostrarModal(QDialog* ventana, std::function<void()> alCerrar);

// Ends the program: every window goes, and the page says that the program
// has ended and offers to start it again.
void terminar();

} // namespace navegador
#endif
