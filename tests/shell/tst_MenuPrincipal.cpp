// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: its entries, opening and closing exercises, the pictures.
#include "MessageCatcher.h"
#include "ayudas/Ayudas.h"
#include "shell/Registro.h"
#include "shell/P00_MenuPrincipal.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

// Drives the main menu window as a user would and compares what it shows with fixed expectations.
// Qt Test runs each private slot as a separate case, with a menu built and shown before it and
// destroyed after it, so no case depends on what another left behind. The cases find widgets and
// actions by object name, so renaming one in the menu breaks them even if the screen looks the
// same. Cases that open a window or a message set up their catcher first, then trigger the action
// and check what was gathered.
class TestMenuPrincipal : public QObject {
    Q_OBJECT

    std::unique_ptr<TMenuPrincipal> menu;

    // Gives null for an unknown name, and the callers use the result unchecked, so a misspelt name
    // crashes the run instead of failing one check.
    QAction* accion(const char* nombre) const { return menu->findChild<QAction*>(nombre); }
    void clickImagen(const char* nombre) {
        QTest::mouseClick(menu->findChild<QLabel*>(nombre), Qt::LeftButton);
    }

private slots:
    // Qt Test calls this before every case, so the swapped pictures or a closed window of one case
    // never reach the next.
    void init() {
        menu = std::make_unique<TMenuPrincipal>(ayudas::abrir);
        menu->show();
    }
    // Runs even after a failed check, which leaves its case early.
    void cleanup() { menu.reset(); }

    void ventanaYTitulos() {
        QCOMPARE(menu->objectName(), QString("MenuPrincipal"));
        QCOMPARE(menu->windowTitle(), QString("MENÚ PRINCIPAL"));
        QCOMPARE(menu->findChild<QLabel*>("Label3")->text(), QString("Menú principal"));
        QCOMPARE(menu->findChild<QLabel*>("Label1")->text(), QString("Prácticas de Criptografía"));
        QCOMPARE(menu->findChild<QLabel*>("Label2")->text(), QString("Curso 1999-2000"));
        QCOMPARE(menu->findChild<QPushButton*>("ButtonSalir")->text(), QString("&Salir"));
        QVERIFY(menu->findChild<QMenuBar*>("MainMenu1"));
    }

    void menusEnSuOrden() {
        // Each entry is written "object name|text", with the & of its mnemonic, and a separator
        // has "-" for its text.
        const QList<QPair<QString, QStringList>> esperado = {
            {"Archivo|&Archivo", {"Salir|&Salir"}},
            {"Funciones|&Funciones útiles",
             {"Exp|&Algoritmo de exponenciación rápida (Pract 01)", "ExpInversa|Cálculo de &inversos (Pract 02b)",
              "MCD|Algoritmo de &Euclides para calcular el Maximo Comun Divisor (Pract 02a)", "N3|-",
              "TestPrimalidad|Test de &primalidad de Lehman-Peralta (Pract 03)",
              "PostuladosGolom|Postulados de pseudo-aleatoriedad de &Golom (Pract 06)", "N4|-",
              "RegistrosRealimentacindeMasseyBerlekamp|Calculo de registros de realimentación de &Massey-Berlekamp (Pract 07)",
              "GeneradorGeffe|Generador de Ge&ffe (Pract 08)", "N5|-",
              "DistribucionClavesDiffieHellman|Distribución de claves de &Diffie-Hellman (Pract 10)"}},
            {"AlgoritCifrado|Algoritmos de &cifrado",
             {"Playfair|Cifrado de &Playfair (Pract 04)", "Vigenere|Cifrado de &Vigenere (Pract 05)", "N2|-",
              "DES|Cifrado &DES (Pract 09)", "CifradodeElgamalPract10b1|Cifrado de &Elgamal (Pract10b)",
              "RSA|Cifrado &RSA (Pract11)", "CifradoRSAaleatorioPract11b1|Cifrado RSA &aleatorio (Pract11b)",
              "MochilaMerkleHellman|Cifrado de la &mochila de Merkle-Hellman (Pract12)"}},
            {"Opciones|&Opciones", {"Autor|A&utor", "N1|-", "Ayuda|&Ayuda"}},
        };
        const QList<QAction*> barra = menu->findChild<QMenuBar*>("MainMenu1")->actions();
        // Must come before the loop, which indexes both lists with the same i.
        QCOMPARE(barra.size(), esperado.size());
        for (int i = 0; i < barra.size(); ++i) {
            QMenu* m = barra[i]->menu();
            QCOMPARE(m->objectName() + "|" + m->title(), esperado[i].first);
            QStringList entradas;
            for (QAction* a : m->actions()) entradas << a->objectName() + "|" + (a->isSeparator() ? "-" : a->text());
            QCOMPARE(entradas, esperado[i].second);
        }
    }

    // The program's menu also offers the exam sheet, after "&Salir"; its
    // own entries stay as they are, and the entry runs what it was handed.
    void laHojaDeExamenVaTrasSalir() {
        // Flattens all the menus into one list, so an entry added or moved in any of them shows up
        // in the comparison.
        const auto entradas = [](const TMenuPrincipal& m) {
            QStringList t;
            for (const QAction* barra : m.findChild<QMenuBar*>("MainMenu1")->actions())
                for (const QAction* a : barra->menu()->actions()) t << barra->menu()->objectName() + "/" + a->objectName() + "|" + a->text();
            return t;
        };
        // Stays null unless the callback runs, so the last check proves both that it ran and which
        // window it was given.
        QWidget* padre = nullptr;
        TMenuPrincipal conHoja(ayudas::abrir);
        conHoja.ofrecerHojaExamen([&padre](QWidget* p) { padre = p; });
        // The expected list comes from the plain menu: "&Salir" is at index 0, so the new entry
        // goes in at 1 and the others keep their order.
        QStringList esperadas = entradas(*menu);
        esperadas.insert(esperadas.indexOf("Archivo/Salir|&Salir") + 1, QString::fromUtf8("Archivo/HojaExamen|&Hoja de examen…"));
        QCOMPARE(entradas(conHoja), esperadas);
        conHoja.findChild<QAction*>("HojaExamen")->trigger();
        QCOMPARE(padre, &conHoja);
    }

    void soloSeHabilitanLasEntradasConVentana() {
        // Checked apart from the loop, which would also pass if no exercise were registered and
        // every entry disabled.
        QVERIFY(accion("Exp")->isEnabled());
        for (const QString& e : TMenuPrincipal::entradasDePractica())
            QCOMPARE(menu->findChild<QAction*>(e)->isEnabled(), registro::porEntrada(e) != nullptr);
    }

    void abrirYCerrarUnaPractica() {
        // The second pass matters most: the first left 3, 5 and 7 in the fields, and the window
        // must open without them.
        for (const bool porBoton : {true, false}) {
            bool menuOculto = false, camposIniciales = false;
            QString nombre;
            // Registered before the trigger, since the dialog is handled while it is open. The
            // lambda only records values: a failed QVERIFY inside it would return before the
            // dialog is closed.
            whenModalDialog([&](QDialog* d) {
                menuOculto = menu->isHidden();
                nombre = d->objectName();
                auto* a = d->findChild<QLineEdit*>("a");
                camposIniciales = a->text().isEmpty() && d->findChild<QLabel*>("Label3")->isHidden();
                a->setText("3");
                d->findChild<QLineEdit*>("m")->setText("5");
                d->findChild<QLineEdit*>("n")->setText("7");
                d->findChild<QPushButton*>("Calc_expresion")->click();
                if (porBoton)
                    d->findChild<QPushButton*>("Menu_principal")->click();
                else
                    d->close();  // the title bar's close box
            });
            accion("Exp")->trigger();
            QVERIFY(menuOculto);
            QCOMPARE(nombre, QString("Form01_Exp"));
            QVERIFY2(camposIniciales, "every opening starts from the design-time texts");
            QVERIFY(menu->isVisible());
            QVERIFY(!menu->findChild<QDialog*>());  // the window was destroyed
        }
    }

    void imagenesTruquillo() {
        auto oculta = [&](const char* n) { return menu->findChild<QLabel*>(n)->isHidden(); };
        // Two states alternate: Image1 alone, or Image2 and Image3 together. Clicking Image1 leads
        // to the second, and clicking Image2 leads back.
        QVERIFY(!oculta("Image1") && oculta("Image2") && oculta("Image3"));
        clickImagen("Image1");
        QVERIFY(oculta("Image1") && !oculta("Image2") && !oculta("Image3"));
        clickImagen("Image3");  // no click action
        QVERIFY(oculta("Image1") && !oculta("Image2") && !oculta("Image3"));
        clickImagen("Image2");
        QVERIFY(!oculta("Image1") && oculta("Image2") && oculta("Image3"));
    }

    void ayudaYAutor() {
        MessageCatcher m;
        accion("Ayuda")->trigger();
        accion("Autor")->trigger();
        accion("Autor")->trigger();
        accion("Ayuda")->trigger();
        // Makes the indices below valid; they follow the order of the triggers, so 0 and 3 are the
        // help and 1 and 2 the author.
        QCOMPARE(m.texts.size(), 4);
        QCOMPARE(m.texts[0], QString("No disponible."));
        QCOMPARE(m.texts[3], QString("No disponible."));
        // The author's text is not fixed here: it must be a single non-empty line, and the same
        // both times.
        QVERIFY(!m.texts[1].isEmpty() && !m.texts[1].contains('\n'));
        QCOMPARE(m.texts[2], m.texts[1]);
        QVERIFY(menu->isVisible());
    }

    // Tries the button, the menu entry and Ctrl+Q in turn. Closing only hides this window, so it
    // is shown again before the next way is tried.
    void salirCierraLaVentanaPrincipal() {
        menu->findChild<QPushButton*>("ButtonSalir")->click();
        QVERIFY(!menu->isVisible());
        menu->show();
        accion("Salir")->trigger();
        QVERIFY(!menu->isVisible());
        menu->show();
        // Qt matches a shortcut only in the active window, so the key must wait for the
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(menu.get()));
        QTest::keyClick(menu.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!menu->isVisible());
    }
};

QTEST_MAIN(TestMenuPrincipal)
#include "tst_MenuPrincipal.moc"
