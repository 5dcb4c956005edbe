// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The step view: goes through a computation the window has already made, one
// step at a time, and says in words what each step did.
//
// The panel holds the buttons "Paso a paso", "◀ Anterior", "Siguiente ▶" and
// "Todo" (F8 and Shift+F8 in the window step forward and back) and, under
// them, the explanation line. It steps either
// - through the rows of a step grid: the rows not reached yet are left out of
//   the view (StringGrid::setShownRowLimit) and the current row is selected, so cells, copying, saving and
//   printing keep the whole table; or
// - through steps given by their marks (pasos::Marca): the controls, cells or
//   text ranges each step marks are highlighted, and nothing is hidden.
// It never writes a cell or a control's text. Any change of the grid's cells
// (a new computation, a reset) leaves the stepping, as does salir(), which the
// window's watchers call when an input is edited or a button of the window is
// pressed.
//
// The explanation line shows the explanation of the current step, and, while
// not stepping, of the grid row the student selects; it is emptied whenever
// stepping ends. When stepping cannot start (`Fuente::impedimento`: nothing
// computed yet, a table of earlier inputs) it says why instead, and explains
// no row.
#include "platform/Pasos.h"

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;
class StringGrid;

// The explanation line: wraps, can be selected with the mouse and copied with
// Ctrl+C, and keeps the room of three lines so the window does not jump as
// explanations come and go.
class LineaExplicacion : public QLabel {
    Q_OBJECT
public:
    explicit LineaExplicacion(QWidget* padre = nullptr);
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    int heightForWidth(int ancho) const override;
};

class PanelPasos : public QWidget {
    Q_OBJECT
public:
    // What the panel steps through. With `marcas`, steps 0, 1, … while it
    // gives a non-empty list; otherwise the rows of `rejilla`: the first
    // `filas()` rows under its header when `filas` gives a count (the rows of
    // the computation's table), else those down to the last one holding text.
    // `explicar` gets the grid row, or the step number with `marcas`; "" when
    // there is nothing to say.
    struct Fuente {
        StringGrid* rejilla = nullptr;
        std::function<QString(int)> explicar;
        std::function<pasos::Marcas(int paso)> marcas;
        std::function<int()> filas;
        // Why stepping cannot start now: none when it can; otherwise the
        // sentence the explanation line shows instead (empty: nothing to say,
        // the keys and buttons just do nothing).
        std::function<std::optional<QString>()> impedimento;
        // What the line says when there is no step to go through.
        QString sinPasos{};
    };

    // `ventana` is where the marks' controls are looked up by name and where
    // F8 / Shift+F8 act.
    PanelPasos(QWidget* ventana, Fuente fuente, QWidget* padre = nullptr);
    ~PanelPasos() override;

    // The row of buttons, for the buttons others add beside the four.
    QHBoxLayout* botonera() const { return botonera_; }
    LineaExplicacion* explicacion() const { return explicacion_; }
    QPushButton* botonPasoAPaso() const { return empezar_; }
    QPushButton* botonTodo() const { return todo_; }

    bool activo() const { return paso_ >= 0; }
    // The current step: the grid row, or the step number; -1 when not stepping.
    int paso() const { return paso_; }

    // A button of the panel's row (see botonDeAyuda).
    QPushButton* nuevoBoton(const QString& texto, const QString& nombre);

    // Leaves the stepping whenever the student edits one of the window's
    // fields or check boxes, or presses one of its buttons outside the panel.
    void vigilar(QWidget* ventana);

public slots:
    void empezar();    // "Paso a paso": the first step only
    void siguiente();  // the next step (the first one when not stepping)
    void anterior();
    void todo();       // the whole table again; stepping ends
    void salir();      // stepping ends, the view as the window left it

signals:
    // The current step changed (-1: stepping ended).
    void pasoCambiado(int paso);
    // Stepping is about to start from the first step.
    void empezando();
    // The student edited one of the watched window's fields or check boxes.
    void entradaEditada();

private:
    bool porFilas() const { return !fuente_.marcas; }
    int primeraFila() const;
    int ultimaFila() const;
    // Says why stepping cannot start now, if it cannot (Fuente::impedimento).
    bool impedido();
    void irA(int paso);
    void tablaCambiada();
    void mostrarHasta(int fila);  // the view shows the rows down to `fila` (-1: all)
    void mostrarTodas();
    void aplicarMarcas(const pasos::Marcas& marcas);
    void quitarMarcas();
    void explicar(int paso);
    void actualizarBotones();
    void seleccionCambiada();

    QWidget* ventana_;
    Fuente fuente_;
    QHBoxLayout* botonera_;
    LineaExplicacion* explicacion_;
    QPushButton* empezar_;
    QPushButton* anterior_;
    QPushButton* siguiente_;
    QPushButton* todo_;
    int paso_ = -1;
    bool moviendo_ = false;  // irA is moving the grid's current row
    bool aplicando_ = false;  // the panel itself is changing which rows the view shows
    pasos::Marcas marcasPuestas_;
    std::vector<QPointer<QPlainTextEdit>> memosMarcados_;
};

// A button of the teaching aids in `ventana`, child of `padre`: caption with
// an accelerator letter the window does not use yet, never the default
// button, and it takes the focus only by Tab (a click leaves the focus where
// it was, so no field's leave handler runs).
QPushButton* botonDeAyuda(QWidget* ventana, QWidget* padre, const QString& texto, const QString& nombre);

// Calls `editada` (in `contexto`) whenever the student edits one of the
// window's fields, memos or check boxes there now, other than those inside
// `salvo` (may be null).
void alEditarEntradas(QWidget* ventana, const QWidget* salvo, QObject* contexto, std::function<void()> editada);

namespace aceleradores {

// The caption with an accelerator letter ("&Todo", "Paso a pa&so") that none
// of `usadas` (lower case) takes; the letter is added to `usadas`. A caption
// whose letters are all taken is returned without one.
QString conLetraLibre(const QString& texto, QString& usadas);

// The accelerator letters (lower case) the window's buttons, labels and
// check boxes already use.
QString usadasEn(const QWidget* ventana);

} // namespace aceleradores
