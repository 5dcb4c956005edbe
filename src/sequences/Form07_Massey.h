// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 07: the Berlekamp-Massey algorithm and the continuation of the sequence.
#include "shell/VentanaPractica.h"

#include <memory>

namespace Ui {
class TForm07_Massey;
}
namespace TablaMassey {
class Tabla;
}

class TForm07_Massey : public VentanaPractica {
    Q_OBJECT
public:
    explicit TForm07_Massey(QWidget* parent = nullptr);
    ~TForm07_Massey() override;

protected:
    void activar() override;  // RellenarRejillaClick
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void RellenarRejillaClick();
    void CalcularClick();
    void iniciar_rejilla();
    // Lets the grid produce the cells of rows 2 on from the table.
    void mostrar_tabla(bool final);

    std::unique_ptr<Ui::TForm07_Massey> ui;
    std::shared_ptr<const TablaMassey::Tabla> tabla_;
};
