// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CamposLimitados.h"

#include "platform/Limites.h"
#include "widgets/CampoLargo.h"
#include "widgets/MemoLargo.h"
#include "widgets/Mensajes.h"
#include "widgets/Texto.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QValidator>

#include <stdexcept>
#include <string_view>

namespace campos_limitados {

namespace {

// Longest limit of a line field whose text is shaped as it is typed.
constexpr qint64 kLineaLarga = 10'000;

std::string_view nombreDe(const QObject* o, QByteArray& almacen) {
    almacen = o->objectName().toLatin1();
    return std::string_view(almacen.constData(), static_cast<std::size_t>(almacen.size()));
}

qint64 medir(const limites::Limite& l, const QString& texto) {
    return limites::longitud(l.unidad, std::u16string_view(reinterpret_cast<const char16_t*>(texto.utf16()),
                                                            static_cast<std::size_t>(texto.size())));
}

QString textoActual(const QWidget* campo) {
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(campo)) return memo->toPlainText();
    return campo->property("text").toString();
}

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString textoAviso(const limites::Limite& l, qint64 n) { return QString::fromStdString(limites::mensaje(l, n)); }

// The refusal of an edit, shown once the event that tried it is over (the
// field's own handling of the event must finish first).
void avisar(QWidget* campo, const limites::Limite& l, qint64 n) {
    QPointer<QWidget> ventana = campo->window();
    const QString texto = textoAviso(l, n);
    QMetaObject::invokeMethod(
        campo, [ventana, texto] { mensajes::mostrar(texto, ventana); }, Qt::QueuedConnection);
}

// A line edit refuses an edit its validator calls invalid and keeps its text;
// a text the program set stays even when it is invalid. The validator only
// learns that the edit was refused when the field still holds a text within
// the limit afterwards, and only then tells.
class Validador : public QValidator {
public:
    Validador(QLineEdit* campo, const limites::Limite& l) : QValidator(campo), campo_(campo), l_(l) {}

    State validate(QString& texto, int&) const override {
        const qint64 n = medir(l_, texto);
        if (n <= l_.maximo) return Acceptable;
        if (!pendiente_) {
            pendiente_ = true;
            QMetaObject::invokeMethod(
                const_cast<Validador*>(this),
                [this, n] {
                    pendiente_ = false;
                    if (medir(l_, campo_->text()) <= l_.maximo) mensajes::mostrar(textoAviso(l_, n), campo_->window());
                },
                Qt::QueuedConnection);
        }
        return Invalid;
    }

private:
    QLineEdit* campo_;
    const limites::Limite& l_;
    mutable bool pendiente_ = false;
};

// The hook of the long fields and memos: refuses a text past the limit that
// is longer than the one the field holds.
template <class Campo>
void vigilar(Campo* campo, const limites::Limite& l) {
    campo->setAdmite([campo, &l](const QString& nuevo) {
        const qint64 n = medir(l, nuevo);
        if (n <= l.maximo) return true;
        avisar(campo, l, n);
        return false;
    });
}

} // namespace

const limites::Limite* limiteDe(const QWidget* campo) {
    QByteArray v, c;
    return limites::de(nombreDe(campo->window(), v), nombreDe(campo, c));
}

qint64 longitud(const QWidget* campo, const QString& texto) {
    const limites::Limite* l = limiteDe(campo);
    return l ? medir(*l, texto) : texto.size();
}

void instalar(QWidget* ventana) {
    for (QWidget* campo : ventana->findChildren<QWidget*>()) {
        const limites::Limite* l = limiteDe(campo);
        if (!l) continue;
        if (auto* linea = qobject_cast<QLineEdit*>(campo)) {
            linea->setValidator(new Validador(linea, *l));
            // A long key (100,000 letters) is laid out again on every keystroke.
            if (l->maximo > kLineaLarga) texto::sinModelado(linea);
        }
        if (auto* largo = qobject_cast<CampoLargo*>(campo)) vigilar(largo, *l);
        if (auto* memo = qobject_cast<MemoLargo*>(campo)) vigilar(memo, *l);
    }
}

void comprobar(const QWidget* ventana) {
    QByteArray v;
    const std::string_view nombre = nombreDe(ventana, v);
    for (const limites::Limite& l : limites::tabla()) {
        if (l.ventana != nombre) continue;
        const auto* campo = ventana->findChild<const QWidget*>(QLatin1String(l.campo.data(), static_cast<qsizetype>(l.campo.size())));
        if (!campo) continue;
        if (const qint64 n = medir(l, textoActual(campo)); n > l.maximo) throw std::length_error(limites::mensaje(l, n));
    }
}

void comprobarCabe(const QWidget* campo, const QString& texto) {
    const limites::Limite* l = limiteDe(campo);
    if (!l) return;
    if (const qint64 n = medir(*l, texto); n > l->maximo) throw std::length_error(limites::mensaje(*l, n));
}

QString conLimite(const QWidget* campo, const QString& ayuda) {
    const limites::Limite* l = limiteDe(campo);
    if (!l) return ayuda;
    const QString frase = QString::fromStdString(limites::frase(*l));
    return ayuda.isEmpty() ? frase : ayuda + QLatin1Char(' ') + frase;
}

QString seccionAyuda(const QString& ventana) {
    const QByteArray nombre = ventana.toLatin1();
    QString lista;
    for (const limites::Limite& l : limites::tabla()) {
        if (l.ventana != std::string_view(nombre.constData(), static_cast<std::size_t>(nombre.size()))) continue;
        lista += QStringLiteral("<li><b>%1</b>: %2</li>\n")
                     .arg(qs(l.etiqueta).toHtmlEscaped(), QString::fromStdString(limites::frase(l)).toHtmlEscaped());
    }
    if (lista.isEmpty()) return {};
    return QStringLiteral("<h3>Longitud de los campos</h3>\n<p>Un campo no admite más de lo que dice su límite: lo que "
                          "se escriba o se pegue de más se rechaza con un mensaje y el campo queda como estaba, y "
                          "un botón no calcula con un campo que lo supere.</p>\n<ul>\n") +
           lista + QStringLiteral("</ul>\n");
}

} // namespace campos_limitados
