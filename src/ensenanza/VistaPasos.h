// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teaching views of an exercise window, put in place from what its
// exercise offers: the step view with its explanation line ("Paso a paso"),
// the sub-computations ("Ver cálculo") and the worked examples ("Ejemplos").
//
// Every window gets the step view, explained from the trace its window
// publishes (VentanaPractica::traza()): by rows, the rows of the trace's
// table (table row = grid row under the header) or, without a grid, the
// results the trace lists, one step each; by marks, the marks of the trace
// published when stepping starts. "Ver cálculo" and "Ejemplos" appear where
// the exercise offers sub-computations and examples. The new controls come
// after the window's own in the tab order and are never the default button.
#include "platform/Pasos.h"
#include "shell/Colocacion.h"
#include "shell/Registro.h"

#include <functional>
#include <string>
#include <vector>

class PanelPasos;
class QDialog;
class QWidget;
class StringGrid;

namespace vista_pasos {

// What the exercise offers, as its record gives it.
struct Contenido {
    StringGrid* rejilla = nullptr;  // the step grid, if the window has one
    std::function<std::vector<pasos::Ejemplo>()> ejemplos;
    registro::Pasos pasosTraza;
    registro::Calculos calculosTraza;
    colocacion::Lugar lugar;  // where the form takes the step panel
    QString principal{};      // objectName of the main action's button, named when stepping cannot start
    registro::DibujoCalculo dibujoCalculo{};  // the picture beside a sub-computation
};

// Puts the views into the window; returns the step panel.
PanelPasos* instalar(QDialog* ventana, Contenido contenido);

// The sub-computations offered at step or grid row `fila` (those of the row,
// then those of the whole window, each name once), as "Ver cálculo" lists
// them.
std::vector<pasos::CalculoOfrecido> calculosEn(const QWidget* ventana, const Contenido& contenido, int fila);

// The rows of the trace's table down to the last one holding text, as an int.
int filasConTexto(const traza::Traza& t);

// The last control the Tab key reaches in the window.
QWidget* ultimoEnTabulacion(QWidget* ventana);

} // namespace vista_pasos
