#include "shell/VentanaPractica.h"

#include "platform/Conversion.h"
#include "shell/AyudasPractica.h"
#include "shell/Mensajes.h"
#include "shell/Texto.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>

#include <limits>

VentanaPractica::VentanaPractica(QWidget* parent) : QDialog(parent) {}

VentanaPractica::CursorOcupado::CursorOcupado() { QApplication::setOverrideCursor(Qt::WaitCursor); }

VentanaPractica::CursorOcupado::~CursorOcupado() { QApplication::restoreOverrideCursor(); }

void VentanaPractica::ajustarControles() {
    // QLineEdit keeps 32767 characters by default; students paste long sequences.
    for (QLineEdit* campo : findChildren<QLineEdit*>()) campo->setMaxLength(std::numeric_limits<int>::max());
}

void VentanaPractica::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (activada_) return;
    activada_ = true;
    if (QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect marco = frameGeometry();
        marco.moveCenter(pantalla->availableGeometry().center());
        move(marco.topLeft());
    }
    ayudas::instalar(this);
    proteger([this] { activar(); });
}

void VentanaPractica::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void VentanaPractica::alEntrar(QWidget* control, std::function<void()> f) {
    alEntrar_[control] = std::move(f);
    control->installEventFilter(this);
}

void VentanaPractica::alSalir(QWidget* control, std::function<void()> f) {
    alSalir_[control] = std::move(f);
    control->installEventFilter(this);
}

bool VentanaPractica::eventFilter(QObject* objeto, QEvent* evento) {
    // A field loses the focus for a moment while a message box, a context menu
    // or another application is in front, and gets it back afterwards: that is
    // not the student entering or leaving the field, so no handler runs.
    if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason)
            return QDialog::eventFilter(objeto, evento);
    }
    if (evento->type() == QEvent::FocusIn) {
        if (auto it = alEntrar_.find(objeto); it != alEntrar_.end()) {
            auto f = it->second;
            proteger(f);
        }
    } else if (evento->type() == QEvent::FocusOut) {
        if (auto it = alSalir_.find(objeto); it != alSalir_.end()) {
            auto f = it->second;
            proteger(f);
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

bool VentanaPractica::hayCampoVacio(std::initializer_list<const QWidget*> campos) {
    for (const QWidget* campo : campos) {
        if (campo->property("text").toString().isEmpty()) {
            mensajes::mostrar(QString::fromUtf8(mensajes::kCampoVacio), this);
            return true;
        }
    }
    return false;
}

std::string VentanaPractica::textoDe(const QLineEdit* campo) { return texto::aAnsi(campo->text()); }

std::string VentanaPractica::textoDe(const CampoLargo* campo) { return texto::aAnsi(campo->text()); }

std::string VentanaPractica::textoDe(const QPlainTextEdit* memo) { return texto::aAnsi(memo); }

std::int32_t VentanaPractica::enteroDe(const QLineEdit* campo) { return conversion::texto_a_entero(textoDe(campo)); }

void VentanaPractica::informarError(const std::exception& error) { mensajes::informarError(error); }

void VentanaPractica::mostrarCampoNoNumerico() { mensajes::mostrar(QString::fromUtf8(mensajes::kNoNumero), this); }
