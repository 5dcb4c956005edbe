// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exam sheet of several windows (the main menu's "Hoja de examen…"):
// the teacher picks windows with numbered exercises, how many of each and
// from which number, and gets one printout (HojaEjercicios) with a line for
// the name and the date, the statements in the menu's order and, from a new
// page, the solutions.
#include "ensenanza/HojaEjercicios.h"

#include <cstdint>
#include <vector>

class QWidget;

namespace registro {
struct Practica;
}

namespace hoja_examen {

// The records the exam offers: those with numbered exercises, in the main
// menu's order.
std::vector<const registro::Practica*> ofrecidas();

// One window's part of the exam.
struct Pedido {
    const registro::Practica* practica = nullptr;
    std::uint64_t primero = 1;
    int cuantos = 1;
};

// The sheet of these parts, in this order; a part whose record gives no
// numbered exercises is left out.
hoja_ejercicios::Hoja hoja(const std::vector<Pedido>& pedidos);

// "Hoja de examen…": the dialog, then the print dialog, then the printout.
void pedir(QWidget* padre);

} // namespace hoja_examen
