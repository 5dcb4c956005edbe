// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheet of numbered exercises a window prints ("Imprimir hoja de
// ejercicios…"): consecutive exercises with empty tables and, from a new
// page on, their solutions.
#include <cstdint>

class QDialog;
class QLineEdit;
class QPrinter;

namespace hoja_ejercicios {

// Prints exercises primero, primero + 1, … (cuantos of them) of the window's
// kind on `impresora`. Returns false when there is nothing to print.
bool imprimir(QDialog* ventana, std::uint64_t primero, int cuantos, QPrinter& impresora);

// "Imprimir hoja de ejercicios…": asks how many exercises, starting at the
// number in `numero` (a new one drawn into it when it holds none), then the
// printer, and prints them.
void imprimirConDialogo(QDialog* ventana, QLineEdit* numero);

} // namespace hoja_ejercicios
