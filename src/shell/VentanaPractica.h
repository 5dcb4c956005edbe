// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of every exercise window: the conventions they all share.
//
// - Laid out by its form; centred on the screen when shown, at its natural
//   size; its first field has the focus with its text selected.
// - A window whose least size exceeds the screen scrolls its content, so
//   every control stays reachable and the window stays on the screen.
// - Output labels can be selected with the mouse and copied with Ctrl+C.
// - activar(): the activation hook, run once, at the first showing.
// - Closing it (by its button, its close box or from the program) ends first
//   the loops running inside it: a message box, a pop-up menu or a dialog
//   closes as if cancelled, so the main menu gets the window back at once.
// - Handlers are connected through alPulsar / alCambiar / alEntrar / alSalir,
//   which run them under the general error handler: an exception a handler
//   lets escape is shown in the message box, the handler is abandoned (what it
//   already wrote stays on screen) and the window stays open.
// - hayCampoVacio(): the required-field check with its fixed text.
// - conTrampaConversion(): the conversion trap of the number-theory windows,
//   which reports any failed conversion with its fixed text.
#include "platform/Traza.h"
#include "shell/Colocacion.h"
#include "widgets/CampoLargo.h"
#include "widgets/CursorOcupado.h"

#include <QDialog>
#include <QLineEdit>

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

class QAbstractButton;
class QLabel;
class QPlainTextEdit;
class QScreen;

class VentanaPractica : public QDialog {
    Q_OBJECT
public:
    explicit VentanaPractica(QWidget* parent = nullptr);
    void setVisible(bool visible) override;

    // The trace of the computation the window shows now, or null (none yet,
    // or the inputs it came from were cleared away).
    std::shared_ptr<const traza::Traza> traza() const { return traza_; }

    // Where the form takes the step panel, the practice row and the practice
    // table (every exercise window names it; by default nothing is named).
    virtual colocacion::Lugar lugar() { return {}; }

signals:
    // The window shows another trace (or none).
    void trazaCambiada();

protected:
    // What the window shows now comes from `t` (null: nothing computed).
    void publicar(std::shared_ptr<const traza::Traza> t);

    // Builds the form from its .ui and sets what every window's controls share
    // (fields accept long pastes). Windows call it instead of ui.setupUi(this).
    template <class Formulario>
    void montar(Formulario& formulario) {
        formulario.setupUi(this);
        ajustarControles();
    }

    // The activation hook (OnActivate): runs once, when the window is first shown.
    virtual void activar() {}

    // Runs f under the busy cursor (every handler goes through here, and any
    // may take a while with a long text); an escaping std::exception goes to
    // the general error handler, the cursor restored before its message shows.
    template <class F>
    void proteger(F&& f) {
        try {
            CursorOcupado ocupado;
            f();
        } catch (const std::exception& error) {
            informarError(error);
        }
    }

    // A click first finds every limited field within its limit (the message
    // of the first one past it abandons the click), then runs f.
    template <class F>
    void alPulsar(QAbstractButton* boton, F f);
    // The button that closes the window ("&Menu principal"): closes it whatever
    // the fields hold.
    void alCerrar(QAbstractButton* boton);
    template <class F>
    void alCambiar(QLineEdit* campo, F f) {
        connect(campo, &QLineEdit::textChanged, this, [this, f] { proteger(f); });
    }
    template <class F>
    void alCambiar(CampoLargo* campo, F f) {
        connect(campo, &CampoLargo::textChanged, this, [this, f] { proteger(f); });
    }
    // Focus-enter and focus-leave handlers of any control. They run when the
    // student moves the focus within the window, not when a message box, a
    // popup or another application takes it for a while.
    void alEntrar(QWidget* control, std::function<void()> f);
    void alSalir(QWidget* control, std::function<void()> f);

    // The required-field check: true, after showing the fixed message, when
    // one of the fields (tested in the order given) holds no character at all.
    // A field is any control with a `text` property (a line edit, a long field).
    bool hayCampoVacio(std::initializer_list<const QWidget*> campos);

    // Runs f; a failed conversion (std::invalid_argument) abandons it with the
    // fixed message. Other errors are left to the general error handler.
    template <class F>
    void conTrampaConversion(F&& f) {
        try {
            f();
        } catch (const std::invalid_argument&) {
            mostrarCampoNoNumerico();
        }
    }

    // A field's text as Windows-1252 bytes, and converted to an integer.
    static std::string textoDe(const QLineEdit* campo);
    static std::string textoDe(const CampoLargo* campo);
    static std::string textoDe(const QPlainTextEdit* memo);
    static std::int32_t enteroDe(const QLineEdit* campo);

    void showEvent(QShowEvent* evento) override;
    bool event(QEvent* evento) override;
    // Escape does not close an exercise window: only "&Menu principal" and the
    // close box do, so a stray key press never throws away a student's work.
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ajustarControles();
    QWidget* primerCampo() const;
    // The output label the student last selected text in (with the mouse).
    void olvidarSeleccionDeEtiqueta();
    bool copiarSeleccionDeEtiqueta();
    QLabel* etiquetaSeleccionada_ = nullptr;
    void pedirAltoNecesario();
    bool altoPendiente_ = false;
    void seguirAnchoNatural();
    QSize sitioEn(const QScreen* pantalla) const;  // the room the screen leaves the client area
    void desplazarSiNoCabe(const QSize& sitio);
    QSize tamanoNatural() const;
    QWidget* contenido_ = nullptr;  // the scrolled content, when the window does not fit its screen
    int anchoNatural_ = 0;  // the layout's width hint when the window last followed it
    bool abriendo_ = false;
    void informarError(const std::exception& error);
    void mostrarCampoNoNumerico();
    void comprobarLimites() const;

    bool activada_ = false;
    std::shared_ptr<const traza::Traza> traza_;
    std::unordered_map<QObject*, std::function<void()>> alEntrar_;
    std::unordered_map<QObject*, std::function<void()>> alSalir_;
};

#include <QAbstractButton>

template <class F>
void VentanaPractica::alPulsar(QAbstractButton* boton, F f) {
    connect(boton, &QAbstractButton::clicked, this, [this, f] {
        proteger([this, &f] {
            comprobarLimites();
            f();
        });
    });
}
