// SPDX-License-Identifier: GPL-3.0-or-later
// The conventions every exercise window shares, run over every registered
// exercise: its one default button, pressed by Enter from each single-line
// field; the button that closes it; and, where the window has them, the
// empty-field and non-numeric-field messages, after which nothing on screen
// has changed.
#include "MessageCatcher.h"
#include "shell/Registro.h"
#include "widgets/CampoLargo.h"
#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

struct Convencion {
    const char* ventana;
    const char* defecto;   // the default button
    const char* cerrar;    // the button that closes the window
    const char* vacio;     // a required field, or null: no required-field check
    const char* noNumero;  // a field under the conversion trap, or null: none
    const char* validos;   // "field=text ..." that give a result, beside the design-time texts
};

const Convencion kConvenciones[] = {
    {"Form01_Exp", "Calc_expresion", "Menu_principal", "n", "m", "a=3 m=5 n=7"},
    {"Form02_MCD", "Calc_expresion", "Menu_principal", "b", "b", "a=12 b=8"},
    {"Form02b_ExpInverso", "Calc_expresion", "Menu_principal", "a", "a", "a=7 b=3"},
    {"Form03_TestPimalidad", "Calc_expresion", "Menu_principal", "fracc", "n", "n=97"},
    {"Form04_Playfair", "Cifrar", "Menu_principal", "clave", nullptr, ""},
    {"Form05_Vigenere", "Cifrar", "Menu_principal", "clave", nullptr, ""},
    {"Form06_Golom", "Comprobar", "Menu_principal", nullptr, nullptr, ""},
    {"Form07_Massey", "Calcular", "Menu_principal", nullptr, nullptr, ""},
    {"Form08_Geffe", "Calcular", "Menu_ant", nullptr, nullptr, ""},
    {"Form09_DES", "Cifrar", "Menu_principal", nullptr, nullptr, ""},
    {"Form10_Diffie", "Calcular", "Menu_principal", nullptr, nullptr, ""},
    {"Form10b_Elgamal", "Descifrar", "Menu_principal", nullptr, nullptr, ""},
    {"Form11_RSA", "Cifrar", "Menu_principal", nullptr, nullptr, ""},
    {"Form11b_RSA_Aleat", "Cifrar", "Menu_principal", nullptr, nullptr, ""},
    {"Form12_Mochila", "Cifrar", "Menu_principal", nullptr, nullptr, ""},
};

const Convencion* convencionDe(const QString& ventana) {
    for (const Convencion& c : kConvenciones)
        if (ventana == QLatin1String(c.ventana)) return &c;
    return nullptr;
}

std::unique_ptr<QDialog> abrir(const registro::Practica& p, const Convencion& c) {
    std::unique_ptr<QDialog> w(p.crear(nullptr));
    w->show();
    for (const QString& par : QString::fromUtf8(c.validos).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList nv = par.split(QLatin1Char('='));
        w->findChild<QWidget*>(nv[0])->setProperty("text", nv[1]);
    }
    return w;
}

// Everything the window shows but the field the test changes: each named
// control's text and whether it is shown, and the step grid's cells unless
// `conRejilla` is false.
QStringList pantalla(const QDialog& w, const QString& salvo, bool conRejilla) {
    QStringList s;
    for (const QWidget* c : w.findChildren<QWidget*>()) {
        const QString nombre = c->objectName();
        if (nombre.isEmpty() || nombre.startsWith(QLatin1String("qt_")) || nombre == salvo) continue;
        if (!conRejilla && qobject_cast<const StringGrid*>(c)) continue;
        QString texto;
        if (auto* m = qobject_cast<const QPlainTextEdit*>(c))
            texto = m->toPlainText();
        else if (qobject_cast<const QLabel*>(c) || qobject_cast<const QLineEdit*>(c) || qobject_cast<const CampoLargo*>(c))
            texto = c->property("text").toString();
        else if (auto* g = qobject_cast<const StringGrid*>(c))
            for (int f = 0; f < g->rowCount(); ++f)
                for (int k = 0; k < g->columnCount(); ++k) texto += g->cell(k, f) + QLatin1Char('\t');
        s << c->objectName() + (c->isVisibleTo(&w) ? QStringLiteral(" visible: ") : QStringLiteral(" oculto: ")) + texto;
    }
    return s;
}

} // namespace

class TestConvenciones : public QObject {
    Q_OBJECT
private slots:
    void cadaVentana_data() {
        QTest::addColumn<QString>("ventana");
        for (const registro::Practica* p : registro::todas()) QTest::newRow(qPrintable(p->ventana)) << p->ventana;
    }

    void cadaVentana() {
        QFETCH(QString, ventana);
        const registro::Practica& p = *registro::porVentana(ventana);
        const Convencion* c = convencionDe(ventana);
        QVERIFY2(c, "every registered exercise states its conventions here");
        // One default button; Enter in any single-line input presses it.
        {
            MessageCatcher mensajes;  // a result Enter brings may come with a message
            auto w = abrir(p, *c);
            QList<QPushButton*> defecto;
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->isDefault()) defecto << b;
            QCOMPARE(defecto.size(), 1);
            QCOMPARE(defecto.front()->objectName(), QString::fromLatin1(c->defecto));
            for (const registro::Campo& campo : p.campos) {
                QWidget* f = w->findChild<QWidget*>(campo.nombre);
                QVERIFY2(f, qPrintable(campo.nombre));
                const auto* linea = qobject_cast<QLineEdit*>(f);
                if ((!linea && !qobject_cast<CampoLargo*>(f)) || (linea && linea->isReadOnly()) || !f->isVisibleTo(w.get()))
                    continue;
                QSignalSpy pulsado(defecto.front(), &QPushButton::clicked);
                f->setFocus();
                QTest::keyClick(f, Qt::Key_Return);
                QVERIFY2(pulsado.count() == 1, qPrintable("Enter in " + campo.nombre));
            }
        }

        // The closing button closes at once.
        {
            auto w = abrir(p, *c);
            auto* cerrar = w->findChild<QPushButton*>(QString::fromLatin1(c->cerrar));
            QVERIFY(cerrar);
            cerrar->click();
            QVERIFY(!w->isVisible());
        }

        // The two fixed messages, after a first result is on screen: the
        // message alone, everything else as it was (but the grid, which a
        // window may have emptied before the conversion that fails).
        const auto malCampo = [&](const char* nombre, const QString& texto, const QString& mensaje, bool conRejilla) {
            auto w = abrir(p, *c);
            auto* accion = w->findChild<QPushButton*>(QString::fromLatin1(c->defecto));
            MessageCatcher m;
            accion->click();
            QCOMPARE(m.texts, QStringList{});
            QWidget* f = w->findChild<QWidget*>(QString::fromLatin1(nombre));
            QVERIFY2(f, nombre);
            f->setProperty("text", texto);
            // What the edit sets off later in the event loop (the step view
            // settling) happens before the screen is taken, not inside the
            // message box's own loop.
            QCoreApplication::processEvents();
            const QStringList antes = pantalla(*w, f->objectName(), conRejilla);
            accion->click();
            QCOMPARE(m.texts, QStringList{mensaje});
            QCOMPARE(pantalla(*w, f->objectName(), conRejilla), antes);
        };
        if (c->vacio) malCampo(c->vacio, QString(), mensajes::kCampoVacio, true);
        if (c->noNumero) malCampo(c->noNumero, QStringLiteral("12a"), mensajes::kNoNumero, false);
    }
};

QTEST_MAIN(TestConvenciones)
#include "tst_Convenciones.moc"
