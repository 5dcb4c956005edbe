// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every window reads against what it stands on, in the light
// palette and in a dark one: at least 4.5:1 (3:1 for large text), the grids'
// cells and marked rows included. The colours the forms name stay exactly
// as named in the light palette and become lighter tints of the same hue in
// the dark one; the step marks keep the text under them readable in both.
#include "AbrirVentana.h"
#include "MessageCatcher.h"
#include "shell/P00_MenuPrincipal.h"
#include "shell/Registro.h"
#include "widgets/ColorMarca.h"
#include "widgets/Colores.h"
#include "widgets/StringGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

namespace {

QPalette paletaClara() {
    static const QPalette clara = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        return fusion->standardPalette();
    }();
    return clara;
}

// The dark palette commonly given to the Fusion style.
QPalette paletaOscura() {
    QPalette p;
    const QColor ventana(53, 53, 53), base(42, 42, 42), resalte(42, 130, 218);
    p.setColor(QPalette::Window, ventana);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, ventana);
    p.setColor(QPalette::ToolTipBase, ventana);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, ventana);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, resalte);
    p.setColor(QPalette::Highlight, resalte);
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return p;
}

QPalette paleta(bool oscura) { return oscura ? paletaOscura() : paletaClara(); }

// `arriba` laid over `abajo` with its own opacity.
QColor sobre(const QColor& arriba, const QColor& abajo) {
    const double a = arriba.alphaF();
    const auto canal = [a](double x, double y) { return static_cast<int>(std::lround(255 * (x * a + y * (1 - a)))); };
    return QColor(canal(arriba.redF(), abajo.redF()), canal(arriba.greenF(), abajo.greenF()), canal(arriba.blueF(), abajo.blueF()));
}

QString texto(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    return w->property("text").toString();
}

QString describir(const QColor& c) { return c.name(); }

// Every shown text of `w`'s controls and every cell of its grids' first rows
// against its background; the faults, one line each.
QStringList faltas(QWidget* ventana, bool oscura) {
    QStringList f;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(ventana)) continue;
        if (auto* g = qobject_cast<StringGrid*>(w)) {
            const QPalette& p = g->palette();
            for (int fila = 0; fila < std::min(g->model()->rowCount(), 100); ++fila)
                for (int col = 0; col < g->model()->columnCount(); ++col) {
                    const QModelIndex i = g->model()->index(fila, col);
                    if (g->model()->data(i).toString().isEmpty()) continue;
                    const QVariant fondo = g->model()->data(i, Qt::BackgroundRole);
                    const QColor bg = fondo.isValid() ? fondo.value<QBrush>().color() : p.color(QPalette::Base);
                    const double r = colores::contraste(p.color(QPalette::Text), bg);
                    if (r < 4.5)
                        f << QStringLiteral("%1 fila %2: %3 sobre %4 (%5)").arg(g->objectName()).arg(fila).arg(describir(p.color(QPalette::Text)), describir(bg)).arg(r, 0, 'f', 2);
                }
            continue;
        }
        // Disabled controls are greyed on purpose, as every desktop greys them.
        if (texto(w).trimmed().isEmpty() || !w->isEnabled()) continue;
        const QColor fg = w->palette().color(w->foregroundRole());
        const QColor bg = w->palette().color(w->backgroundRole());
        const QColor nombrado = w->property("colorNombrado").value<QColor>();
        const QString quien = w->objectName() + QStringLiteral(" «") + texto(w).left(30) + QStringLiteral("»");
        if (nombrado.isValid() && !oscura) {
            if (fg != nombrado) f << quien + QStringLiteral(": ") + describir(fg) + QStringLiteral(" en vez de ") + describir(nombrado);
            continue;
        }
        if (nombrado.isValid() && (std::abs(fg.hsvHue() - nombrado.hsvHue()) > 2 || colores::luminancia(fg) < colores::luminancia(nombrado)))
            f << quien + QStringLiteral(": ") + describir(fg) + QStringLiteral(" no es un tono más claro de ") + describir(nombrado);
        const double r = colores::contraste(fg, bg);
        if (r < colores::contrasteMinimo(w->font()))
            f << quien + QStringLiteral(": %1 sobre %2 (%3)").arg(describir(fg), describir(bg)).arg(r, 0, 'f', 2);
    }
    return f;
}

void porPaletas() {
    QTest::addColumn<bool>("oscura");
    QTest::newRow("clara") << false;
    QTest::newRow("oscura") << true;
}

} // namespace

class TestContraste : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void cleanup() { QApplication::setPalette(paletaClara()); }

    void cadaVentana_data() {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<bool>("oscura");
        for (const registro::Practica* p : registro::todas())
            for (const bool oscura : {false, true})
                QTest::newRow(qPrintable(p->ventana + (oscura ? QStringLiteral(" oscura") : QStringLiteral(" clara")))) << p->ventana << oscura;
    }
    void cadaVentana() {
        QFETCH(QString, ventana);
        QFETCH(bool, oscura);
        QApplication::setPalette(paleta(oscura));
        const registro::Practica& p = *registro::porVentana(ventana);
        std::unique_ptr<QDialog> w = abrirConDatos(p, p.principal);
        QStringList f = faltas(w.get(), oscura);
        // After its action, with its results, notes and marks shown.
        MessageCatcher mensajes;
        if (auto* b = w->findChild<QAbstractButton*>(p.principal)) b->click();
        QCoreApplication::processEvents();
        f << faltas(w.get(), oscura);
        f.removeDuplicates();
        QVERIFY2(f.isEmpty(), qPrintable(f.join(QStringLiteral("; "))));
    }

    // The main menu's titles, as in the exercise windows.
    void menuPrincipal_data() { porPaletas(); }
    void menuPrincipal() {
        QFETCH(bool, oscura);
        QApplication::setPalette(paleta(oscura));
        TMenuPrincipal menu(ayudas::abrir);
        menu.show();
        const QStringList f = faltas(&menu, oscura);
        QVERIFY2(f.isEmpty(), qPrintable(f.join(QStringLiteral("; "))));
    }

    // The palette changed while the window is open: the named colours follow.
    void cambioDePaleta() {
        const registro::Practica& p = *registro::porVentana(QStringLiteral("Form07_Massey"));
        std::unique_ptr<QDialog> w = abrirConDatos(p, p.principal);
        QApplication::setPalette(paletaOscura());
        QCoreApplication::processEvents();
        QStringList f = faltas(w.get(), true);
        QVERIFY2(f.isEmpty(), qPrintable(f.join(QStringLiteral("; "))));
        QApplication::setPalette(paletaClara());
        QCoreApplication::processEvents();
        f = faltas(w.get(), false);
        QVERIFY2(f.isEmpty(), qPrintable(f.join(QStringLiteral("; "))));
    }

    // RSA's rows whose block is not below N are marked, and stay readable.
    void filasMarcadas_data() { porPaletas(); }
    void filasMarcadas() {
        QFETCH(bool, oscura);
        QApplication::setPalette(paleta(oscura));
        const registro::Practica& p = *registro::porVentana(QStringLiteral("Form11_RSA"));
        std::unique_ptr<QDialog> w = abrirConDatos(p, p.principal);
        w->findChild<QWidget*>(QStringLiteral("Txt_cifr_descifr"))->setProperty("text", QStringLiteral("999 100 999"));
        MessageCatcher mensajes;
        w->findChild<QAbstractButton*>(QStringLiteral("Descifrar"))->click();
        QCoreApplication::processEvents();
        auto* g = w->findChild<StringGrid*>(QStringLiteral("Rejilla"));
        int marcadas = 0;
        for (int fila = 0; fila < g->rowCount(); ++fila) marcadas += g->isRowMarked(fila);
        QVERIFY(marcadas >= 2);
        const QStringList f = faltas(w.get(), oscura);
        QVERIFY2(f.isEmpty(), qPrintable(f.join(QStringLiteral("; "))));
    }

    // A step mark over a grid's cells, a memo's text or a long line: the text
    // under it keeps 4.5:1.
    void marcasDePaso_data() { porPaletas(); }
    void marcasDePaso() {
        QFETCH(bool, oscura);
        const QPalette p = paleta(oscura);
        QVERIFY(colores::contraste(p.color(QPalette::Text), sobre(colorMarca(p), p.color(QPalette::Base))) >= 4.5);
        QVERIFY(colores::contraste(p.color(QPalette::WindowText), sobre(colorMarca(p), p.color(QPalette::Window))) >= 4.5);
    }

    // The rule itself on the named colours of the forms: exact on the light
    // window colour, lighter tints of the same hue reaching the ratio on the
    // dark one, for normal and for large text.
    void coloresNombrados_data() {
        QTest::addColumn<QString>("nombre");
        for (const char* n : {"blue", "navy", "maroon", "red", "green", "teal"}) QTest::newRow(n) << QString::fromLatin1(n);
    }
    void coloresNombrados() {
        QFETCH(QString, nombre);
        const QColor c = QColor::fromString(nombre);
        const QColor claro = paletaClara().color(QPalette::Window), oscuro = paletaOscura().color(QPalette::Window);
        QCOMPARE(colores::textoSobre(c, claro, 4.5), c);
        for (const double minimo : {4.5, 3.0}) {
            const QColor t = colores::textoSobre(c, oscuro, minimo);
            QVERIFY(colores::contraste(t, oscuro) >= minimo);
            QVERIFY(colores::contraste(t, oscuro) < minimo + 0.2);  // no lighter than it needs
            QVERIFY(std::abs(t.hsvHue() - c.hsvHue()) <= 2);
        }
    }
};

QTEST_MAIN(TestContraste)
#include "tst_Contraste.moc"
