// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The practice table: the step table with only what the student is given
// (the header, the columns that restate inputs), every computed cell empty
// and editable, marked cell by cell against the algorithm's own values.
//
// It stands beside the exercise's grid while the student practises, so the
// grid the exercise writes is never touched by practice.
//
// Inside the table Tab and Enter move to the next empty cell in reading
// order; Tab from the last one leaves the table for the next control.
#include "platform/Correccion.h"
#include "platform/Pasos.h"

#include <QTableWidget>

#include <optional>
#include <vector>
#include <utility>

class TablaPractica : public QTableWidget {
    Q_OBJECT
public:
    explicit TablaPractica(QWidget* padre = nullptr);

    // Sets the table up: the header texts, the solution (one entry a row, the
    // trace's typed cells, each marked by what it holds: correccion::corregir)
    // and which cells are given. Row r of the solution is grid row
    // r + primeraFila (the grid's header row counts), which is what the
    // layout's given rows refer to.
    void preparar(const QStringList& cabecera, const std::vector<std::vector<traza::Celda>>& solucion,
                  const correccion::Plantilla& plantilla, int primeraFila);

    struct Recuento {
        int correctas = 0;
        int total = 0;  // cells to fill: not given, not left blank by the algorithm
    };
    // Marks every filled cell right or wrong (background and sign), leaves
    // empty cells unmarked, and counts.
    Recuento corregir();
    // "7 de 12 casillas correctas", with the note of the first sentence that
    // differs, or the congratulation when every cell is right.
    QString resumen(const Recuento& r) const;

    // The first cell to fill that is empty or wrong (row, column), or nothing
    // when every cell is right.
    std::optional<std::pair<int, int>> casillaDePista() const;
    // Fills that cell with its value and makes it the current one.
    void rellenar(int fila, int columna);
    // Fills the first empty or wrong cell with its value; its row, or nothing
    // when every cell is right.
    std::optional<int> pista();
    // The expected cells of row `fila` the student has still to find (to
    // fill, not right yet), as typed cells.
    std::vector<traza::Celda> pendientes(int fila) const;

    // Shows the algorithm's values in every cell to fill; the student's
    // answers are kept aside, and the cells they had wrong or empty carry the
    // wrong mark's colour. Returns the count of the answers as they were.
    Recuento verSolucion();
    // Back to the student's answers, as they were before verSolucion.
    void misRespuestas();
    bool mostrandoSolucion() const { return !guardadas_.empty(); }

    // The size the table asks of the layout: that of the grid it stands in
    // for, so the window keeps its size while practising (invalid: the
    // table's own).
    void setTamanoSugerido(const QSize& tamano);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The text the student typed in a cell (without the mark's sign).
    QString respuesta(int fila, int columna) const;
    // True when the cell is one the student fills in.
    bool aRellenar(int fila, int columna) const;

    // Scrolls to a cell keeping the given columns at the left in view as
    // long as the cell fits beside them.
    void scrollTo(const QModelIndex& indice, ScrollHint pista = EnsureVisible) override;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint pista) override;
    QModelIndex moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores) override;

private:
    QTableWidgetItem* celda(int fila, int columna) const;
    void marcar(int fila, int columna, std::optional<bool> correcta);
    std::optional<std::pair<int, int>> siguienteVacia(int fila, int columna) const;
    bool correcta(int fila, int columna) const;
    bool enBlanco(int fila, int columna) const;    // the algorithm leaves the cell blank
    QString esperado(int fila, int columna) const;  // the algorithm's text for the cell
    // The note on a wrong cell's answer ("" when it has none).
    std::string notaDe(int fila, int columna) const;

    pasos::Celdas solucion_;                          // the solution's texts, as the grid shows them
    std::vector<std::vector<traza::Celda>> tipadas_;  // the same cells typed, what marking reads
    correccion::Plantilla plantilla_;
    int primeraFila_ = 0;
    bool marcando_ = false;
    QString notaDiferencia_;
    std::vector<std::vector<QString>> guardadas_;  // the student's answers while the solution is shown
    QSize sugerido_;
};
