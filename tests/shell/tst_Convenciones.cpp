// SPDX-License-Identifier: GPL-3.0-or-later
// The conventions every exercise window shares, run over every record: its
// one default button, the record's main one, pressed by Enter from each
// single-line field; the record's button that closes it; and, wherever a
// field brings them, the empty-field and non-numeric-field messages, after
// which nothing on screen has changed.
#include "AbrirVentana.h"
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

// The record's window, opened from it and shown, with inputs that give a
// result.
std::unique_ptr<QDialog> abrir(const registro::Practica& p) { return abrirConDatos(p, p.principal); }

// The fields the student types into.
bool esEntrada(const QWidget* f, const QWidget* ventana) {
    const auto* linea = qobject_cast<const QLineEdit*>(f);
    const auto* memo = qobject_cast<const QPlainTextEdit*>(f);
    return f->isVisibleTo(ventana) &&
           ((linea && !linea->isReadOnly()) || (memo && !memo->isReadOnly()) || qobject_cast<const CampoLargo*>(f));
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
        QVERIFY2(!p.principal.isEmpty() && !p.cerrar.isEmpty(), "the record names the main and the closing button");
        // One default button, the record's main one; Enter in any single-line
        // input presses it.
        {
            MessageCatcher mensajes;  // a result Enter brings may come with a message
            auto w = abrir(p);
            QList<QPushButton*> defecto;
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->isDefault()) defecto << b;
            QCOMPARE(defecto.size(), 1);
            QCOMPARE(defecto.front()->objectName(), p.principal);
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
            auto w = abrir(p);
            auto* cerrar = w->findChild<QPushButton*>(p.cerrar);
            QVERIFY2(cerrar, qPrintable(p.cerrar));
            cerrar->click();
            QVERIFY(!w->isVisible());
        }

        // The two fixed messages, after a first result is on screen: wherever
        // a field emptied or not a number brings one, the message comes alone,
        // everything else as it was (but the grid, which a window may have
        // emptied before the conversion that fails).
        const auto malCampo = [&](const QString& nombre, const QString& texto, const QString& mensaje, bool conRejilla) {
            auto w = abrir(p);
            auto* accion = w->findChild<QPushButton*>(p.principal);
            MessageCatcher m;
            accion->click();
            QCOMPARE(m.texts, QStringList{});
            QWidget* f = w->findChild<QWidget*>(nombre);
            if (!esEntrada(f, w.get())) return;
            if (auto* memo = qobject_cast<QPlainTextEdit*>(f))
                memo->setPlainText(texto);
            else
                f->setProperty("text", texto);
            // What the edit sets off later in the event loop (the step view
            // settling) happens before the screen is taken, not inside the
            // message box's own loop.
            QCoreApplication::processEvents();
            const QStringList antes = pantalla(*w, f->objectName(), conRejilla);
            accion->click();
            if (m.texts != QStringList{mensaje}) return;  // this field has no such check
            QCOMPARE(pantalla(*w, f->objectName(), conRejilla), antes);
        };
        for (const registro::Campo& campo : p.campos) {
            malCampo(campo.nombre, QString(), mensajes::kCampoVacio, true);
            malCampo(campo.nombre, QStringLiteral("12a"), mensajes::kNoNumero, false);
        }
    }
};

QTEST_MAIN(TestConvenciones)
#include "tst_Convenciones.moc"
