// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sub-computation in a window of its own, beside the exercise: its step
// table, stepped through and explained row by row like the exercise's own.
// It is not modal, belongs to the exercise window (and closes with it) and
// deletes itself when closed. A sub-computation may come with a picture
// (registro::DibujoCalculo), shown beside its grid and moved to its current
// step; its pane saves it as PNG and prints it. It opens at its first
// step, explained.
#include "platform/Pasos.h"
#include "widgets/Dibujo.h"

#include <QDialog>

#include <memory>

class PanelDibujo;
class PanelPasos;
class StringGrid;

class VentanaCalculo : public QDialog {
    Q_OBJECT
public:
    VentanaCalculo(const pasos::Calculo& calculo, QWidget* ejercicio, std::unique_ptr<dibujo::Dibujo> dibujo = nullptr);

    // Places it beside the exercise window, never over `explicacion` (the
    // exercise's explanation line; may be null), wide enough for its whole
    // title, on the exercise's screen.
    void colocarJunto(const QWidget* explicacion);

    StringGrid* rejilla() const { return rejilla_; }
    PanelPasos* pasos() const { return pasos_; }
    PanelDibujo* dibujo() const { return dibujo_; }  // null without a picture

private:
    int anchoDelTitulo() const;
    void ponerDibujo(std::unique_ptr<dibujo::Dibujo> dibujo);

    StringGrid* rejilla_;
    PanelPasos* pasos_;
    PanelDibujo* dibujo_ = nullptr;
};
