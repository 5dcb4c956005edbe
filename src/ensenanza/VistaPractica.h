// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practising an exercise window's step table, and numbered exercises.
//
// "Practicar" makes the window's main action's checks on the inputs the
// student sees (a refusal shows the window's own message) and takes as the
// solution the first rows of the trace the record's computation gives for
// them; values the computation draws itself are told in the note. Then the
// practice table (TablaPractica) takes the grid's place with only what the
// student is given (a window without a step grid has it above the practice
// buttons, with the solution trace's own table and header, and its hints
// from the record's `pista`). "Corregir", "Pista" and "Ver solución" mark, help and
// fill it; the note under the buttons says the count, the first difference,
// the hint's explanation or the congratulation. Practice ends when the
// window rewrites its grid or an input is edited.
//
// Where the record gives numbered exercises: "Nuevo ejercicio", the field
// "Ejercicio nº" (Enter there loads the number typed) and "Imprimir hoja de
// ejercicios…" (HojaEjercicios).
//
// The controls come after the window's own in the tab order and are never
// the default button.
#include "shell/Colocacion.h"

#include <cstdint>

class QDialog;

namespace registro {
struct Practica;
}

namespace vista_practica {

// Puts the practice controls into the window when its record offers
// practice (ayudas::abrir does, once), at the place `lugar` its form names.
void instalar(QDialog* ventana, const registro::Practica& registro, const colocacion::Lugar& lugar);

} // namespace vista_practica
