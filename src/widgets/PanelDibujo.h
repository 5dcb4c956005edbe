// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pane that shows a picture (dibujo::Dibujo): laid out for the pane's
// width, scrolled when it needs more room, zoomed with "Acercar" / "Alejar"
// (or Ctrl and the mouse wheel), and with "Guardar imagen…" and "Imprimir…",
// which the pane only asks for (guardarPedido, imprimirPedido): saving and
// printing belong to the output layer, which the window hosting the pane
// wires (ensenanza's VentanaDibujo).
//
// Its buttons come after whatever precedes the pane in the tab order, never
// become the default button and take the focus only by Tab.
#include "widgets/Dibujo.h"

#include <QWidget>

#include <memory>

class QPushButton;
class QScrollArea;

class PanelDibujo : public QWidget {
    Q_OBJECT
public:
    explicit PanelDibujo(QWidget* padre = nullptr);
    ~PanelDibujo() override;

    // Shows `dibujo` (null: none), at the zoom the pane has.
    void setDibujo(std::unique_ptr<dibujo::Dibujo> dibujo);
    dibujo::Dibujo* dibujo() const { return dibujo_.get(); }

    // Moves the picture to the window's step and repaints it.
    void irAPaso(int paso);

    // The zoom, 1 = the picture laid out for the pane's width.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);

    // The width the picture is laid out for now (the visible width at zoom
    // 1, in logical pixels), and the size it takes there.
    int anchoDisponible() const;
    QSize tamanoDibujo() const;
    // The part of the sheet in view, in the sheet's pixels (the picture's
    // coordinates times the zoom). The pane scrolls the picture's highlight
    // into it whenever the step changes or the picture is laid out again.
    QRect zonaVisible() const;

    QPushButton* botonGuardar() const { return guardar_; }
    QPushButton* botonImprimir() const { return imprimir_; }

public slots:
    void acercar();
    void alejar();

signals:
    // "Guardar imagen…" / "Imprimir…" pressed.
    void guardarPedido();
    void imprimirPedido();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    class Lamina;
    void ajustar();  // the sheet's size from the picture, the width and the zoom
    void mostrarResalte();  // scrolls the picture's highlight into view

    std::unique_ptr<dibujo::Dibujo> dibujo_;
    double zoom_ = 1;
    QScrollArea* area_;
    Lamina* lamina_;
    QPushButton* acercar_;
    QPushButton* alejar_;
    QPushButton* guardar_;
    QPushButton* imprimir_;
};
