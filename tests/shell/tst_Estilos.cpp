// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the forms name carry their kind as a style hint, so a system
// without those faces picks its own monospaced or serif one; and the
// monospaced grids ask for a monospaced face and get one whose letters all
// take the same width.
#include "shell/Aplicacion.h"
#include "shell/P00_MenuPrincipal.h"
#include "ayudas/Ayudas.h"
#include "shell/Registro.h"
#include "widgets/StringGrid.h"

#include <QDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>

#include <memory>

namespace {

struct Cuenta {
    int monoespaciadas = 0, serif = 0;
};

// Every widget whose own font is a family the forms name has the hint of its
// kind.
void comprobarEstilos(QWidget* ventana, Cuenta& cuenta) {
    QList<QWidget*> widgets = ventana->findChildren<QWidget*>();
    widgets.prepend(ventana);
    for (QWidget* w : widgets) {
        const QFont f = w->font();
        const QString donde = ventana->objectName() + "/" + w->objectName();
        if (f.family() == QLatin1String("DejaVu Sans Mono")) {
            QVERIFY2(f.styleHint() == QFont::Monospace, qPrintable(donde));
            ++cuenta.monoespaciadas;
        } else if (f.family() == QLatin1String("DejaVu Serif")) {
            QVERIFY2(f.styleHint() == QFont::Serif, qPrintable(donde));
            ++cuenta.serif;
        }
        if (auto* rejilla = qobject_cast<StringGrid*>(w); rejilla && rejilla->isMonospaced()) {
            QVERIFY2(rejilla->font().styleHint() == QFont::Monospace, qPrintable(donde));
            // By the widths themselves: fontconfig does not mark every
            // monospaced face (Noto Sans Mono) as fixed pitch.
            const QFontMetrics medidas(rejilla->font());
            QVERIFY2(medidas.horizontalAdvance(QStringLiteral("iiii")) == medidas.horizontalAdvance(QStringLiteral("MMMM")) &&
                         medidas.horizontalAdvance(QStringLiteral("1111")) == medidas.horizontalAdvance(QStringLiteral("MMMM")),
                     qPrintable(donde + " " + QFontInfo(rejilla->font()).family()));
        }
    }
}

} // namespace

class TestEstilos : public QObject {
    Q_OBJECT
private slots:
    void lasFamiliasDeLosFormulariosLlevanSuEstilo() {
        Cuenta cuenta;
        TMenuPrincipal menu(ayudas::abrir);
        menu.show();
        comprobarEstilos(&menu, cuenta);
        if (QTest::currentTestFailed()) return;
        for (const registro::Practica* practica : registro::todas()) {
            std::unique_ptr<QDialog> ventana(ayudas::abrir(*practica));
            ventana->show();
            comprobarEstilos(ventana.get(), cuenta);
            if (QTest::currentTestFailed()) return;
            ventana->close();
        }
        // The menu's title lines are monospaced and the DES heading is serif.
        QVERIFY(cuenta.monoespaciadas >= 3);
        QVERIFY(cuenta.serif >= 1);
    }
};

int main(int argc, char** argv) {
    Aplicacion app(argc, argv);
    TestEstilos t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_Estilos.moc"
