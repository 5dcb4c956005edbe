// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loops a window runs inside itself: a message box, a pop-up menu or a
// dialog shown with exec(), the progress dialog of a long job. Each runs an
// event loop of its own, nested in the window's handler, so the window can be
// closed, or destroyed, while it runs.
//
// - terminarDentroDe(): a window that closes ends the loops running in it
//   first, so that closing it returns at once to whoever opened it and the
//   handler that opened the loop carries on as if the student had cancelled.
// - Vigilado: a dialog or menu that runs such a loop, owned by its parent
//   widget. A window that is destroyed takes its dialogs with it (and their
//   loops end); Vigilado then does not delete them again, and tells the code
//   after the loop that they are gone.
#include <QPointer>

#include <utility>

class QMenu;
class QPoint;
class QWidget;

namespace bucles_anidados {

// Closes the pop-up menus and the modal dialogs that belong to `ventana` (its
// children, at any depth, child windows included), the innermost first: a
// menu closes without a choice, a dialog as by its cancel button (a message
// box as if dismissed, a progress dialog cancelled).
void terminarDentroDe(QWidget* ventana);

template <class T>
class Vigilado {
public:
    template <class... Argumentos>
    explicit Vigilado(Argumentos&&... argumentos) : objeto_(new T(std::forward<Argumentos>(argumentos)...)) {}
    ~Vigilado() { borrar(); }
    Vigilado(const Vigilado&) = delete;
    Vigilado& operator=(const Vigilado&) = delete;

    T* get() const { return objeto_.data(); }
    T* operator->() const { return objeto_.data(); }
    // False once its parent has destroyed it.
    explicit operator bool() const { return !objeto_.isNull(); }
    void borrar() { delete objeto_.data(); }
    // Hands the object over: Vigilado no longer deletes it.
    T* soltar() {
        T* objeto = objeto_.data();
        objeto_.clear();
        return objeto;
    }

private:
    QPointer<T> objeto_;
};

// Runs a pop-up menu at `donde` (global coordinates). On the desktop it runs
// its own loop (exec) and returns once it is closed. The browser gives one
// blocking level, which a chosen entry's message or dialog needs: there the
// menu is shown and this returns at once, and the menu goes once it closes.
void abrirMenu(Vigilado<QMenu>& menu, const QPoint& donde);

} // namespace bucles_anidados
