// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Aplicacion.h"
#include "shell/P00_MenuPrincipal.h"

// Creates the application object first, then shows the main menu and runs the event loop.
int main(int argc, char** argv) {
    Aplicacion aplicacion(argc, argv);
    TMenuPrincipal menu;
    menu.show();
    aplicacion.exec();
    return 0;
}
