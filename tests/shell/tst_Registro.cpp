// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise records through the main menu: the records are exactly the
// menu's exercise entries; every entry opens its record's window, modally and
// with the menu hidden, under its caption, with the record's tooltips on its
// fields, its results and grid there and its help page behind F1; the
// window's return button closes it, destroys it and brings the menu back.
#include "MessageCatcher.h"
#include "ayudas/Ayudas.h"
#include "platform/Limites.h"
#include "shell/P00_MenuPrincipal.h"
#include "shell/Registro.h"
#include "shell/VentanaAyuda.h"
#include "widgets/StringGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include <algorithm>
#include <memory>

class TestRegistro : public QObject {
    Q_OBJECT

private slots:
    // Every exercise entry of the menu has its record, and every record an
    // entry of the menu.
    void losRegistrosSonLasEntradasDelMenu() {
        QStringList registradas;
        for (const registro::Practica* p : registro::todas()) registradas << p->entrada;
        QStringList menu = TMenuPrincipal::entradasDePractica();
        std::sort(registradas.begin(), registradas.end());
        std::sort(menu.begin(), menu.end());
        QCOMPARE(registradas, menu);
    }

    void abreYCierraSuVentana_data() {
        QTest::addColumn<QString>("entrada");
        for (const registro::Practica* p : registro::todas()) QTest::newRow(qPrintable(p->entrada)) << p->entrada;
    }
    void abreYCierraSuVentana() {
        QFETCH(QString, entrada);
        const registro::Practica* p = registro::porEntrada(entrada);
        QVERIFY(p);
        QVERIFY(p->crear);
        const QString titulo = std::unique_ptr<QDialog>(p->crear(nullptr))->windowTitle();
        QVERIFY(!titulo.isEmpty());
        TMenuPrincipal menu(ayudas::abrir);
        menu.show();
        auto* accion = menu.findChild<QAction*>(entrada);
        QVERIFY(accion);
        QVERIFY(accion->isEnabled());

        QVERIFY2(QFile(p->ayuda).size() > 0, qPrintable(p->ayuda));

        QString abierta, caption, ayuda;
        QStringList faltan;  // what the record names and the window lacks
        bool modal = false, menuOculto = false, hayBoton = false;
        QPointer<QDialog> dialogo;
        whenModalDialog([&](QDialog* d) {
            dialogo = d;
            abierta = d->objectName();
            caption = d->windowTitle();
            modal = d->isModal() && QApplication::activeModalWidget() == d;
            menuOculto = menu.isHidden();
            // The record's tooltip, followed by the field's limit where it has one.
            for (const registro::Campo& c : p->campos) {
                const QWidget* w = d->findChild<QWidget*>(c.nombre);
                const QString esperada = c.limite > 0 ? c.ayuda + QLatin1Char(' ') + QString::fromStdString(limites::frase(c.limite, c.unidad)) : c.ayuda;
                if (!w || c.ayuda.isEmpty() || w->toolTip().replace(QLatin1Char('\n'), QLatin1Char(' ')) != esperada) faltan << "tooltip " + c.nombre;
            }
            for (const registro::Resultado& r : p->resultados)
                if (!d->findChild<QWidget*>(r.nombre)) faltan << "result " + r.nombre;
            if (!p->rejilla.isEmpty() && !d->findChild<StringGrid*>(p->rejilla)) faltan << "grid " + p->rejilla;
            if (!QTest::qWaitForWindowActive(d)) faltan << "active window";
            QTest::keyClick(d, Qt::Key_F1);
            if (auto* pagina = d->findChild<QTextBrowser*>(QStringLiteral("TextoAyuda"))) ayuda = pagina->toPlainText();
            auto* boton = d->findChild<QAbstractButton*>(p->cerrar);
            hayBoton = boton != nullptr;
            if (boton)
                boton->click();
            else
                d->close();
        });
        accion->trigger();
        QCOMPARE(abierta, p->ventana);
        QCOMPARE(caption, titulo);
        QCOMPARE(faltan, QStringList{});
        QFile pagina(p->ayuda);
        QVERIFY(pagina.open(QIODevice::ReadOnly));
        // The page shown is the record's, with the limits of the window's fields.
        QTextDocument esperada;
        esperada.setHtml(VentanaAyuda::conLimites(QString::fromUtf8(pagina.readAll()), *p));
        QCOMPARE(ayuda, esperada.toPlainText());
        QVERIFY(modal);
        QVERIFY(menuOculto);
        QVERIFY2(hayBoton, qPrintable(p->cerrar));
        QVERIFY2(dialogo.isNull(), "the window is destroyed on closing");
        QVERIFY(menu.isVisible());
    }
};

QTEST_MAIN(TestRegistro)
#include "tst_Registro.moc"
