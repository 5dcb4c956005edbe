// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The step rows of a growing grid, kept by the window as the computation's
// Windows-1252 texts and shown by the grid on demand: a table of a million
// rows then costs no text conversion (nor a million QStrings) until a row is
// shown, read or copied. Row 0 of the grid is its header, written as usual;
// row r > 0 shows step r - 1.
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <string>
#include <vector>

template <std::size_t Columnas>
class FilasDeRejilla {
public:
    using Fila = std::array<std::string, Columnas>;

    // From now on the grid's rows below the header come from these rows.
    // Cells of those rows must never be written in the grid itself.
    void mostrarEn(StringGrid* rejilla) {
        rejilla_ = rejilla;
        const std::shared_ptr<const std::vector<Fila>> filas = filas_;
        rejilla->setCellProvider([filas](int col, int fila) -> QString {
            const std::string* celda = buscar(*filas, col, fila);
            return celda ? texto::aQt(*celda) : QString();
        });
        rejilla->setCellLengthProvider([filas](int col, int fila) -> qsizetype {
            const std::string* celda = buscar(*filas, col, fila);
            return celda ? static_cast<qsizetype>(celda->size()) : 0;
        });
    }

    void vaciar() { filas_->clear(); }

    // As the growing grid does: the new row, and an empty row below it...
    void anadir(const Fila& fila) {
        filas_->push_back(fila);
        filasDeRejilla(2);
    }
    // ...which goes once the last step is in.
    void terminar() { filasDeRejilla(1); }

    const std::vector<Fila>& filas() const { return *filas_; }

private:
    static const std::string* buscar(const std::vector<Fila>& filas, int col, int fila) {
        if (fila < 1 || col < 0 || static_cast<std::size_t>(col) >= Columnas) return nullptr;
        const auto i = static_cast<std::size_t>(fila - 1);
        return i < filas.size() ? &filas[i][static_cast<std::size_t>(col)] : nullptr;
    }
    void filasDeRejilla(std::size_t extra) {
        rejilla_->setRowCount(static_cast<int>(std::min<std::size_t>(filas_->size() + extra, INT_MAX)));
    }

    std::shared_ptr<std::vector<Fila>> filas_ = std::make_shared<std::vector<Fila>>();
    StringGrid* rejilla_ = nullptr;
};
