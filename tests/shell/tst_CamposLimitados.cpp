// SPDX-License-Identifier: GPL-3.0-or-later
// Every field that takes text or bits has a limit: at the limit the window's
// action runs; one past it the action is refused with the message naming the
// field, its length and the limit, and nothing on screen changes; typing or
// pasting past it leaves the field as it was. The round trip of the public-key
// windows, repeated from a short text, ends at the limit with the message and
// the window still answering.
#include "AbrirVentana.h"
#include "MessageCatcher.h"
#include "TextoDeCampo.h"
#include "platform/Aleatorio.h"
#include "platform/Limites.h"
#include "shell/Registro.h"
#include "shell/VentanaAyuda.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <utility>
#include <vector>
#include <memory>
#include <string>

namespace {

using registro::Campo;

// Every field with a limit, as (record, field).
std::vector<std::pair<const registro::Practica*, const Campo*>> limitados() {
    std::vector<std::pair<const registro::Practica*, const Campo*>> v;
    for (const registro::Practica* p : registro::todas())
        for (const Campo& c : p->campos)
            if (c.limite > 0) v.emplace_back(p, &c);
    return v;
}

const Campo& campoDe(const QString& ventana, const QString& campo) {
    for (const auto& [p, c] : limitados())
        if (p->ventana == ventana && c->nombre == campo) return *c;
    qFatal("sin límite");
}

using namespace texto_de_campo;

QString repetir(const QString& patron, qsizetype n) {
    QString t;
    t.reserve(n);
    while (t.size() < n) t += patron;
    t.truncate(n);
    return t;
}

// A text of `n` units (as the field counts them) the action takes, built from
// what the field holds: long inputs repeat it, short ones put blanks (zeros in
// the knapsack's first element) in front of it, which every conversion and
// parser of those fields skips; a short field that opens empty (a count that
// may be left out) gets a small number.
QString deLongitud(const Campo& l, const QString& abierto, qsizetype n) {
    const QString actual = abierto.isEmpty() && l.limite <= limites::kCorto ? QStringLiteral("5") : abierto;
    if (l.unidad == limites::Unidad::letras) return repetir(QStringLiteral("AB"), n);
    if (l.limite > limites::kCorto) return repetir(actual.isEmpty() ? QStringLiteral("0110") : actual, n);
    if (l.unidad == limites::Unidad::bits) return QString(n - actual.size(), QLatin1Char('0')) + actual;
    if (l.nombre == "Mochila") return QString(n - actual.size(), QLatin1Char('0')) + actual;
    return QString(n - actual.size(), QLatin1Char(' ')) + actual;
}

// Everything the window shows: every text with its visibility, the memos, and
// the grid's size and first rows.
QStringList estado(QWidget* w) {
    QStringList e;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_"))) continue;
        if (auto* g = qobject_cast<StringGrid*>(c)) {
            e << QStringLiteral("%1 %2x%3").arg(c->objectName()).arg(g->columnCount()).arg(g->rowCount());
            for (int f = 0; f < std::min(g->rowCount(), 4); ++f)
                for (int col = 0; col < g->columnCount(); ++col) e << g->cell(col, f);
        } else if (qobject_cast<QPlainTextEdit*>(c) || c->property("text").isValid()) {
            e << c->objectName() + (c->isVisibleTo(w) ? QStringLiteral(" visible: ") : QStringLiteral(" oculto: ")) +
                     textoDe(c);
        }
    }
    return e;
}

struct Abierta {
    std::unique_ptr<QDialog> w;
    QWidget* campo;
    QPushButton* boton;
};

// The record's window, opened from it with inputs that give a result, the
// field and the button that reads it (the main one, or "Descifrar" for a
// cipher text).
Abierta abrir(const QString& ventana, const Campo& l) {
    const registro::Practica& p = *registro::porVentana(ventana);
    const QString boton = l.nombre == "text_cifrad" ? QStringLiteral("Descifrar") : p.principal;
    Abierta a{abrirConDatos(p, boton), nullptr, nullptr};
    a.boton = a.w->findChild<QPushButton*>(boton);
    a.campo = a.w->findChild<QWidget*>(l.nombre);
    return a;
}

} // namespace

class TestCamposLimitados : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { aleatorio::sembrar(25); }

    void cadaCampo_data() {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("campo");
        for (const auto& [p, c] : limitados()) QTest::newRow(qPrintable(p->ventana + QLatin1Char('.') + c->nombre)) << p->ventana << c->nombre;
    }
    void cadaCampo() {
        QFETCH(QString, ventana);
        QFETCH(QString, campo);
        const Campo& l = campoDe(ventana, campo);
        Abierta a = abrir(ventana, l);
        QVERIFY2(a.campo && a.boton, "campo o botón");
        QCOMPARE(a.w->objectName(), ventana);
        QVERIFY2(QString(a.campo->toolTip()).replace(QLatin1Char('\n'), QLatin1Char(' ')).endsWith(QLatin1Char(' ') + qs(limites::frase(l.limite, l.unidad))), qPrintable(a.campo->toolTip()));
        const QString actual = textoDe(a.campo);

        // At the limit the click does its work, with no message.
        {
            MessageCatcher mensajes;
            ponerTexto(a.campo, deLongitud(l, actual, l.limite));
            const QStringList antes = estado(a.w.get());
            a.boton->click();
            QCoreApplication::processEvents();
            QCOMPARE(mensajes.texts, QStringList());
            QVERIFY(estado(a.w.get()) != antes);
        }
        // One past it: the message, and the window as it was.
        {
            MessageCatcher mensajes;
            ponerTexto(a.campo, deLongitud(l, actual, l.limite + 1));
            const QStringList antes = estado(a.w.get());
            a.boton->click();
            QTRY_COMPARE(mensajes.texts, QStringList{qs(limites::mensajeCampo(l.etiqueta.toStdString(), l.limite + 1, l.unidad, l.limite))});
            QCOMPARE(estado(a.w.get()), antes);
        }
    }

    // Typing a character into a full field, or pasting past the limit, leaves
    // the field as it was and says why; a paste that fills it exactly is taken.
    void escribirYPegar_data() { cadaCampo_data(); }
    void escribirYPegar() {
        QFETCH(QString, ventana);
        QFETCH(QString, campo);
        const Campo& l = campoDe(ventana, campo);
        Abierta a = abrir(ventana, l);
        const QString actual = textoDe(a.campo);
        const QString lleno = deLongitud(l, actual, l.limite);
        a.campo->setFocus();
        {
            MessageCatcher mensajes;
            ponerTexto(a.campo, lleno);
            QTest::keyClick(a.campo, Qt::Key_1);
            QTRY_COMPARE(mensajes.texts, QStringList{qs(limites::mensajeCampo(l.etiqueta.toStdString(), l.limite + 1, l.unidad, l.limite))});
            QCOMPARE(textoDe(a.campo), lleno);
        }
        {
            MessageCatcher mensajes;
            ponerTexto(a.campo, QString());
            QGuiApplication::clipboard()->setText(deLongitud(l, actual, l.limite + 1));
            QTest::keyClick(a.campo, Qt::Key_V, Qt::ControlModifier);
            QTRY_COMPARE(mensajes.texts, QStringList{qs(limites::mensajeCampo(l.etiqueta.toStdString(), l.limite + 1, l.unidad, l.limite))});
            QCOMPARE(textoDe(a.campo), QString());

            QGuiApplication::clipboard()->setText(lleno);
            QTest::keyClick(a.campo, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::processEvents();
            QCOMPARE(mensajes.texts.size(), 1);
            QCOMPARE(textoDe(a.campo).size(), lleno.size());
        }
    }

    // Each window's help page lists the limit of every limited field, before
    // its keys.
    void ayudaConLimites() {
        for (const registro::Practica* p : registro::todas()) {
            QFile archivo(p->ayuda);
            QVERIFY2(archivo.open(QIODevice::ReadOnly), qPrintable(p->ayuda));
            const QString pagina = VentanaAyuda::conLimites(QString::fromUtf8(archivo.readAll()), *p);
            const qsizetype teclas = pagina.indexOf(QStringLiteral("<h3>Teclas</h3>"));
            int campos = 0;
            for (const Campo& l : p->campos) {
                if (l.limite <= 0) continue;
                ++campos;
                const QString linea = QStringLiteral("<li><b>%1</b>: %2</li>").arg(l.etiqueta, qs(limites::frase(l.limite, l.unidad)));
                QVERIFY2(pagina.contains(linea), qPrintable(p->ventana + ": " + linea));
                QVERIFY(pagina.indexOf(linea) < teclas);
            }
            QVERIFY2(campos > 0, qPrintable(p->ventana));
        }
    }

    // "&Cifrar" and "Usar la salida como entrada" again and again from "HOLA":
    // the text grows every round until the button refuses to carry it; the
    // text field keeps the last text it took, and the window still enciphers.
    void idaVueltaRepetida_data() {
        QTest::addColumn<QString>("ventana");
        QTest::newRow("RSA") << "Form11_RSA";
        QTest::newRow("RSA aleatorio") << "Form11b_RSA_Aleat";
        QTest::newRow("mochila") << "Form12_Mochila";
    }
    void idaVueltaRepetida() {
        QFETCH(QString, ventana);
        const Campo& l = campoDe(ventana, QStringLiteral("Txt_cifr_descifr"));
        Abierta a = abrir(ventana, l);
        auto* usar = a.w->findChild<QPushButton*>("UsarSalida");
        QVERIFY(usar);
        a.campo->setProperty("text", QStringLiteral("HOLA"));
        MessageCatcher mensajes;
        int rondas = 0;
        for (; rondas < 40 && mensajes.texts.isEmpty(); ++rondas) {
            a.boton->click();
            QCOMPARE(mensajes.texts, QStringList());
            const QString entrada = textoDe(a.campo);
            const QStringList antes = estado(a.w.get());
            usar->click();
            QCoreApplication::processEvents();
            if (!mensajes.texts.isEmpty()) {
                QCOMPARE(estado(a.w.get()), antes);
                QCOMPARE(textoDe(a.campo), entrada);
            } else {
                QVERIFY(textoDe(a.campo).size() > entrada.size());
                QVERIFY(textoDe(a.campo).size() <= l.limite);
            }
        }
        QCOMPARE(mensajes.texts.size(), 1);
        QVERIFY(mensajes.texts[0].startsWith(QStringLiteral("ERROR : El campo «Texto» tiene ")));
        QVERIFY(mensajes.texts[0].endsWith(QStringLiteral(" caracteres; admite como máximo 1000000.")));
        QVERIFY2(rondas > 5, "el texto llega al límite tras varias rondas");
        // Still answering: the last text enciphers again.
        a.boton->click();
        QCOMPARE(mensajes.texts.size(), 1);
        QVERIFY(a.w->findChild<QWidget*>("SalidaDecimal")->isVisibleTo(a.w.get()));
    }
};

QTEST_MAIN(TestCamposLimitados)
#include "tst_CamposLimitados.moc"
