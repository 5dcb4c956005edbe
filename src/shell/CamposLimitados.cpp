// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CamposLimitados.h"

#include "platform/Limites.h"
#include "shell/Registro.h"
#include "widgets/CampoLargo.h"
#include "widgets/MemoLargo.h"
#include "widgets/Mensajes.h"
#include "widgets/Texto.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QValidator>

#include <memory>
#include <stdexcept>
#include <utility>

namespace campos_limitados {

namespace {

// Longest limit of a line field whose text is shaped as it is typed.
constexpr qint64 kLineaLarga = 10'000;

QString textoActual(const QWidget* campo) {
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(campo)) return memo->toPlainText();
    return campo->property("text").toString();
}

// The limited fields of a window, in the record's order, each with its limit.
class Limitados : public QObject {
public:
    using QObject::QObject;
    std::vector<std::pair<QPointer<QWidget>, std::unique_ptr<registro::Campo>>> campos;

    // The window's own (a plain QObject: found by its type, not by moc's).
    static const Limitados* de(const QWidget* ventana) {
        if (ventana)
            for (const QObject* o : ventana->children())
                if (auto* l = dynamic_cast<const Limitados*>(o)) return l;
        return nullptr;
    }
};

// The refusal of an edit, shown once the event that tried it is over (the
// field's own handling of the event must finish first).
void avisar(QWidget* campo, const registro::Campo& l, qint64 n) {
    QPointer<QWidget> ventana = campo->window();
    const QString texto = mensaje(l, n);
    QMetaObject::invokeMethod(
        campo, [ventana, texto] { mensajes::mostrar(texto, ventana); }, Qt::QueuedConnection);
}

// A line edit refuses an edit its validator calls invalid and keeps its text;
// a text the program set stays even when it is invalid. The validator only
// learns that the edit was refused when the field still holds a text within
// the limit afterwards, and only then tells.
class Validador : public QValidator {
public:
    Validador(QLineEdit* campo, const registro::Campo& l) : QValidator(campo), campo_(campo), l_(l) {}

    State validate(QString& texto, int&) const override {
        const qint64 n = longitud(l_, texto);
        if (n <= l_.limite) return Acceptable;
        if (!pendiente_) {
            pendiente_ = true;
            QMetaObject::invokeMethod(
                const_cast<Validador*>(this),
                [this, n] {
                    pendiente_ = false;
                    if (longitud(l_, campo_->text()) <= l_.limite) mensajes::mostrar(mensaje(l_, n), campo_->window());
                },
                Qt::QueuedConnection);
        }
        return Invalid;
    }

private:
    QLineEdit* campo_;
    const registro::Campo& l_;
    mutable bool pendiente_ = false;
};

// The hook of the long fields and memos: refuses a text past the limit that
// is longer than the one the field holds.
template <class Campo>
void vigilar(Campo* campo, const registro::Campo& l) {
    campo->setAdmite([campo, &l](const QString& nuevo) {
        const qint64 n = longitud(l, nuevo);
        if (n <= l.limite) return true;
        avisar(campo, l, n);
        return false;
    });
}

} // namespace

qint64 longitud(const registro::Campo& campo, const QString& texto) {
    return limites::longitud(campo.unidad, std::u16string_view(reinterpret_cast<const char16_t*>(texto.utf16()),
                                                                static_cast<std::size_t>(texto.size())));
}

QString mensaje(const registro::Campo& campo, qint64 n) {
    return QString::fromStdString(limites::mensajeCampo(campo.etiqueta.toStdString(), n, campo.unidad, campo.limite));
}

QString frase(const registro::Campo& campo) {
    return campo.limite > 0 ? QString::fromStdString(limites::frase(campo.limite, campo.unidad)) : QString();
}

QString conLimite(const registro::Campo& campo) {
    const QString f = frase(campo);
    if (f.isEmpty()) return campo.ayuda;
    return campo.ayuda.isEmpty() ? f : campo.ayuda + QLatin1Char(' ') + f;
}

void instalar(QWidget* ventana, const std::vector<registro::Campo>& campos) {
    auto* limitados = new Limitados(ventana);
    for (const registro::Campo& c : campos) {
        if (c.limite <= 0) continue;
        QWidget* campo = ventana->findChild<QWidget*>(c.nombre);
        if (!campo) continue;
        limitados->campos.emplace_back(campo, std::make_unique<registro::Campo>(c));
        const registro::Campo& l = *limitados->campos.back().second;
        if (auto* linea = qobject_cast<QLineEdit*>(campo)) {
            linea->setValidator(new Validador(linea, l));
            // A long key (100,000 letters) is laid out again on every keystroke.
            if (l.limite > kLineaLarga) texto::sinModelado(linea);
        }
        if (auto* largo = qobject_cast<CampoLargo*>(campo)) vigilar(largo, l);
        if (auto* memo = qobject_cast<MemoLargo*>(campo)) vigilar(memo, l);
    }
}

const registro::Campo* limiteDe(const QWidget* campo) {
    if (const Limitados* limitados = Limitados::de(campo->window()))
        for (const auto& [w, l] : limitados->campos)
            if (w == campo) return l.get();
    return nullptr;
}

void comprobar(const QWidget* ventana) {
    const Limitados* limitados = Limitados::de(ventana);
    if (!limitados) return;
    for (const auto& [campo, l] : limitados->campos)
        if (campo)
            if (const qint64 n = longitud(*l, textoActual(campo)); n > l->limite) throw std::length_error(mensaje(*l, n).toStdString());
}

void comprobarCabe(const QWidget* campo, const QString& texto) {
    const registro::Campo* l = limiteDe(campo);
    if (!l) return;
    if (const qint64 n = longitud(*l, texto); n > l->limite) throw std::length_error(mensaje(*l, n).toStdString());
}

QString seccionAyuda(const std::vector<registro::Campo>& campos) {
    QString lista;
    for (const registro::Campo& c : campos)
        if (c.limite > 0)
            lista += QStringLiteral("<li><b>%1</b>: %2</li>\n").arg(c.etiqueta.toHtmlEscaped(), frase(c).toHtmlEscaped());
    if (lista.isEmpty()) return {};
    return QStringLiteral("<h3>Longitud de los campos</h3>\n<p>Un campo no admite más de lo que dice su límite: lo que "
                          "se escriba o se pegue de más se rechaza con un mensaje y el campo queda como estaba, y "
                          "un botón no calcula con un campo que lo supere.</p>\n<ul>\n") +
           lista + QStringLiteral("</ul>\n");
}

} // namespace campos_limitados
