// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in every window: the accessibility tree of each
// exercise window, as it opens, after its main action, while stepping and
// while practising, has a name for every control the keyboard can reach; each
// input field is its label's buddy and is named by that label's text, which
// keeps no "&" of its own; the explanation line and the practice note
// announce what they come to say.
#include "AbrirVentana.h"
#include "MessageCatcher.h"
#include "shell/Registro.h"
#include "widgets/Accesible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

// "objectName (class)" of the widget behind an interface, for the messages.
QString quien(QAccessibleInterface* i) {
    QObject* o = i->object();
    const QString clase = o ? QString::fromLatin1(o->metaObject()->className()) : QStringLiteral("?");
    return (o && !o->objectName().isEmpty() ? o->objectName() : QStringLiteral("(sin nombre de objeto)")) + " (" + clase + ")";
}

// Every shown control the keyboard can reach that has no accessible name.
void sinNombre(QAccessibleInterface* i, QStringList& faltan) {
    if (!i || i->state().invisible) return;
    if (i->state().focusable && i->text(QAccessible::Name).trimmed().isEmpty()) faltan << quien(i);
    // A table's cells are named by their texts; the table itself is what is reached.
    if (i->role() == QAccessible::Table) return;
    for (int k = 0; k < i->childCount(); ++k) sinNombre(i->child(k), faltan);
}

QStringList sinNombre(QWidget* w) {
    QStringList faltan;
    sinNombre(QAccessible::queryAccessibleInterface(w), faltan);
    return faltan;
}

QAbstractButton* botonDe(QWidget* w, const QString& nombre) {
    auto* b = w->findChild<QAbstractButton*>(nombre);
    return b && b->isVisible() && b->isEnabled() ? b : nullptr;
}

// The fields that stand with no label beside them.
const QStringList kSinEtiqueta = {QStringLiteral("Form07_Massey.Num")};

} // namespace

class TestAccesibilidad : public QObject {
    Q_OBJECT
private slots:
    void cadaVentana_data() {
        QTest::addColumn<QString>("ventana");
        for (const registro::Practica* p : registro::todas()) QTest::newRow(qPrintable(p->ventana)) << p->ventana;
    }
    void cadaVentana() {
        QFETCH(QString, ventana);
        const registro::Practica& p = *registro::porVentana(ventana);
        // Opened as the main menu opens it, with inputs its action computes on.
        std::unique_ptr<QDialog> w = abrirConDatos(p, p.principal);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));

        // Each input field is named by the label whose buddy it is; a field
        // the window shows with no label is named as the printout names it.
        for (const registro::Campo& c : p.campos) {
            auto* campo = w->findChild<QWidget*>(c.nombre);
            QVERIFY2(campo, qPrintable(c.nombre));
            if (qobject_cast<QAbstractButton*>(campo)) continue;  // named by its caption
            QLabel* etiqueta = nullptr;
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->buddy() == campo) etiqueta = l;
            const QString nombre = QAccessible::queryAccessibleInterface(campo)->text(QAccessible::Name);
            if (kSinEtiqueta.contains(ventana + '.' + c.nombre)) {
                QVERIFY2(!etiqueta, qPrintable(c.nombre));
                QCOMPARE(nombre, c.etiqueta);
                continue;
            }
            QVERIFY2(etiqueta, qPrintable(c.nombre + ": sin etiqueta que la tenga por compañera"));
            QVERIFY2(!etiqueta->text().contains(QLatin1Char('&')), qPrintable(etiqueta->text()));
            QCOMPARE(nombre, etiqueta->text());
        }

        // Named controls as the window opens, after its action, while stepping and while practising.
        QStringList faltan = sinNombre(w.get());
        MessageCatcher mensajes;
        for (const QString& boton : {p.principal, QStringLiteral("PasoAPaso"), QStringLiteral("Practicar")}) {
            QAbstractButton* b = botonDe(w.get(), boton);
            if (!b) continue;
            b->click();
            QCoreApplication::processEvents();
            for (const QString& f : sinNombre(w.get()))
                if (!faltan.contains(f)) faltan << f + " tras " + boton;
        }
        QVERIFY2(faltan.isEmpty(), qPrintable(faltan.join(", ")));

        // The lines that explain and mark are live: what they show is what they told.
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (l->objectName() != QLatin1String("Explicacion") && l->objectName() != QLatin1String("NotaPractica")) continue;
            if (!l->isVisible()) continue;
            l->repaint();
            QCOMPARE(QAccessible::queryAccessibleInterface(l)->text(QAccessible::Description), l->text());
        }
    }

    // A live line tells each new text it shows without taking the focus:
    // the text reaches assistive technology as the line's description, under
    // the line's own name, as soon as it is painted.
    void lineaVivaAnuncia() {
        QLabel linea;
        accesible::regionViva(&linea, QStringLiteral("Explicación"));
        linea.show();
        QVERIFY(QTest::qWaitForWindowExposed(&linea));
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&linea);
        QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Explicación"));
        for (const QString& texto : {QStringLiteral("Paso 1: A = 3"), QString(), QStringLiteral("Paso 2")}) {
            linea.setText(texto);
            linea.repaint();
            QCOMPARE(i->text(QAccessible::Description), texto);
            QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Explicación"));
        }
    }
};

QTEST_MAIN(TestAccesibilidad)
#include "tst_Accesibilidad.moc"
