// SPDX-License-Identifier: GPL-3.0-or-later
// The sequence windows' step view as a student meets it: after the window's
// own action, "Paso a paso" and F8 walk the table rows (Golomb, Massey) or
// the output bits (Geffe), and the explanation line says the exercise's
// sentence for each.
#include "ayudas/Ayudas.h"
#include "shell/Registro.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

class TestPasosSecuencias : public QObject {
    Q_OBJECT

    static QString explicacion(QWidget* w) {
        auto* l = w->findChild<QLabel*>(QStringLiteral("Explicacion"));
        return l ? l->text() : QStringLiteral("<sin línea de explicación>");
    }

    // Shows the window, presses its main action, then "Paso a paso" and F8
    // once for each further sentence; each sentence must start as given.
    static void recorrer(QDialog* w, const char* accion, const QStringList& comienzos) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->findChild<QPushButton*>(accion)->click();
        auto* empezar = w->findChild<QPushButton*>(QStringLiteral("PasoAPaso"));
        QVERIFY(empezar);
        empezar->click();
        for (int i = 0; i < comienzos.size(); ++i) {
            if (i > 0) QTest::keyClick(w, Qt::Key_F8);
            QVERIFY2(explicacion(w).startsWith(comienzos[i]), qPrintable(explicacion(w)));
        }
    }

private slots:
    void massey() {
        std::unique_ptr<QDialog> w(ayudas::abrir(*registro::porVentana("Form07_Massey")));
        recorrer(w.get(), "Calcular",
                 {QStringLiteral("Paso 0, estado inicial"), QStringLiteral("Paso 0, estado tras el paso"),
                  QStringLiteral("Paso 1: s1 = 1; la discrepancia es 0"), QStringLiteral("Paso 2: s2 = 0; la discrepancia es 1")});
    }

    void golom() {
        std::unique_ptr<QDialog> w(ayudas::abrir(*registro::porVentana("Form06_Golom")));
        recorrer(w.get(), "Comprobar",
                 {QStringLiteral("Longitud 1: 2 rachas de ceros"), QStringLiteral("Longitud 2: 1 racha de ceros"),
                  QStringLiteral("Longitud 4: 1 racha de ceros")});
    }

    void geffe() {
        std::unique_ptr<QDialog> w(ayudas::abrir(*registro::porVentana("Form08_Geffe")));
        recorrer(w.get(), "Calcular",
                 {QStringLiteral("Paso 0: los registros 101100, 11010 y 1001101011"),
                  QStringLiteral("Paso 1: los registros 011000, 10101 y 0011010111")});
    }
};

QTEST_MAIN(TestPasosSecuencias)
#include "tst_PasosSecuencias.moc"
