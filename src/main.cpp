// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the main menu, which opens each exercise window equipped with
// its aids, and offers the exam sheet.
#include "ayudas/Ayudas.h"
#include "ensenanza/HojaExamen.h"
#include "shell/Aplicacion.h"
#include "shell/P00_MenuPrincipal.h"

int main(int argc, char** argv) {
    Aplicacion aplicacion(argc, argv);
    TMenuPrincipal menu(ayudas::abrir);
    menu.ofrecerHojaExamen(hoja_examen::pedir);
    menu.show();
    aplicacion.exec();
    return 0;
}
