// SPDX-License-Identifier: GPL-3.0-or-later
// The sequence windows' pictures as a student opens them with "Ver dibujo":
// painted within their room with every text whole, at the default font and at
// 14 points, in the palette's colours (light and dark), and moved by the
// stepping with the grid.
#include "AbrirVentana.h"
#include "RevisarDibujo.h"
#include "ensenanza/EstadoVentana.h"
#include "ensenanza/PanelPasos.h"
#include "ensenanza/VistaDibujos.h"
#include "sequences/FormDibujoGolomb.h"
#include "sequences/FormDibujoRegistros.h"
#include "shell/VentanaAyuda.h"
#include "widgets/PanelDibujo.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <random>

namespace {

// The window of record `ventana`, computed on `campos` with its button `boton`.
std::unique_ptr<QDialog> calculada(const char* ventana, const pasos::Campos& campos, const char* boton) {
    std::unique_ptr<QDialog> w(ayudas::abrir(*registro::porVentana(QString::fromLatin1(ventana))));
    w->show();
    estado_ventana::cargarEjemplo(w.get(), pasos::Ejemplo{"", campos});
    w->findChild<QPushButton*>(boton)->click();
    return w;
}

VentanaDibujo* abrirDibujo(QDialog* w, const QString& nombre) {
    auto* ver = w->findChild<QPushButton*>(QStringLiteral("VerDibujo"));
    if (!ver) return nullptr;
    ver->click();
    VentanaDibujo* v = vista_dibujos::abierta(w, nombre);
    if (v) {
        v->activateWindow();
        if (!QTest::qWaitForWindowActive(v)) return nullptr;
    }
    return v;
}

// Painted at `ancho` in both fonts and both palettes: nothing RevisarDibujo
// checks broken, the width asked for taken, the text colour and the plain
// fill on it, and the mark when `marcado`.
void comprobarPintura(const dibujo::Dibujo& d, int ancho, bool marcado) {
    for (int puntos : {0, 14})
        for (const QPalette& paleta : {revisar_dibujo::clara(), revisar_dibujo::oscura()}) {
            const revisar_dibujo::Pintado p = revisar_dibujo::pintar(d, ancho, revisar_dibujo::fuente(puntos), paleta);
            QVERIFY2(p.fallos.isEmpty(), qPrintable(p.fallos));
            QCOMPARE(p.tamano.width(), ancho);
            QVERIFY(!p.textos.empty());
            const dibujo::Colores c = dibujo::Colores::de(paleta);
            QVERIFY(revisar_dibujo::pixeles(p.imagen, c.texto) > 0);
            QVERIFY(revisar_dibujo::pixeles(p.imagen, c.relleno) > 0);
            if (marcado) QVERIFY(revisar_dibujo::pixeles(p.imagen, c.marca) > 0);
        }
}

} // namespace

class TestDibujosSecuencias : public QObject {
    Q_OBJECT

private slots:
    void geffe() {
        const auto w = calculada("Form08_Geffe",
                                 {{"Pol1", "1+D1+D3+D6"}, {"semilla1", "101100"}, {"Pol2", "1+D1+D5"}, {"semilla2", "11010"},
                                  {"Pol3", "1+D1+D3+D6+D9+D10"}, {"semilla3", "1001101011"}, {"NumBits", "20"}},
                                 "Calcular");
        VentanaDibujo* v = abrirDibujo(w.get(), QStringLiteral("Registros del generador"));
        QVERIFY(v);
        auto* d = dynamic_cast<FormDibujoRegistros::DibujoGeffe*>(v->panel()->dibujo());
        QVERIFY(d);
        comprobarPintura(*d, 700, true);

        // Stepping: the bit of each step, "Todo" back to the first.
        auto* panel = w->findChild<PanelPasos*>();
        w->findChild<QPushButton*>("PasoAPaso")->click();
        QCOMPARE(d->actual().paso, 0);
        // F8 steps in the picture's window too.
        w->findChild<QPushButton*>("Siguiente")->click();
        QTest::keyClick(v, Qt::Key_F8);
        QCOMPARE(panel->paso(), 2);
        QCOMPARE(d->actual().paso, 2);
        // Register 1 from 101100: 011000, then 110000 (taps 1, 4 and 6 sum 0).
        QCOMPARE(d->actual().registros[0].estado, std::string("110000"));
        QCOMPARE(d->actual().z, '0');
        // The box the pane scrolls to holds the step's marked output bit.
        for (int puntos : {0, 14}) {
            const QFont fuente = revisar_dibujo::fuente(puntos);
            const QSize sitio = d->tamanoPara(300, fuente);
            const std::optional<QRectF> zona = d->zonaResaltada(sitio, fuente);
            QVERIFY(zona && QRectF(QPointF(0, 0), QSizeF(sitio)).contains(*zona));
            QVERIFY(zona->top() > sitio.height() / 2);  // below the registers
            const QImage img = dibujo::imagen(*d, sitio.width(), fuente, revisar_dibujo::clara());
            const QColor marca = dibujo::Colores::de(revisar_dibujo::clara()).marca;
            QVERIFY(revisar_dibujo::pixeles(img.copy(zona->toAlignedRect()), marca) > 0);
        }
        w->findChild<QPushButton*>("Todo")->click();
        QCOMPARE(d->actual().paso, 0);
    }

    void massey() {
        const auto w = calculada("Form07_Massey", {{"Sec", "1101001"}, {"Num", "20"}}, "Calcular");
        VentanaDibujo* v = abrirDibujo(w.get(), QStringLiteral("Registro de C(D)"));
        QVERIFY(v);
        auto* d = dynamic_cast<FormDibujoRegistros::DibujoMassey*>(v->panel()->dibujo());
        QVERIFY(d);
        // Not stepping: the register that generates the sequence.
        QVERIFY(d->actual().final);
        QCOMPARE(d->actual().registro.L, 3);
        QCOMPARE(d->actual().continuacion.substr(0, 20), std::string("11010011101001110100"));
        comprobarPintura(*d, 700, false);

        // Grid row r is the table's row r - 1: step n at row n + 2.
        w->findChild<QPushButton*>("PasoAPaso")->click();
        QVERIFY(!d->actual().final);
        QCOMPARE(d->actual().n, 0);
        for (int i = 0; i < 3; ++i) QTest::keyClick(v, Qt::Key_F8);
        QTest::keyClick(v, Qt::Key_F8, Qt::ShiftModifier);
        QTest::keyClick(v, Qt::Key_F8);
        QCOMPARE(d->actual().n, 2);
        QCOMPARE(d->actual().registro.L, 1);
        QCOMPARE(d->actual().delta, '1');
        comprobarPintura(*d, 700, true);
        w->findChild<QPushButton*>("Todo")->click();
        QVERIFY(d->actual().final);
    }

    // Two plots: "Ver dibujo" lists them; the runs plot marks the length of
    // the current row.
    void golom() {
        const auto w = calculada("Form06_Golom", {{"Sec", "1011001010000111"}, {"Rango_racha", "1,0"}}, "Comprobar");
        QStringList ofrecidos;
        QTimer::singleShot(0, [&ofrecidos] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* a : menu->actions()) ofrecidos << a->text();
            menu->actions().front()->trigger();
            menu->close();
        });
        w->findChild<QPushButton*>(QStringLiteral("VerDibujo"))->click();
        QCOMPARE(ofrecidos, (QStringList{QStringLiteral("Autocorrelación AC(k)"), QStringLiteral("Rachas por longitud")}));
        VentanaDibujo* ac = vista_dibujos::abierta(w.get(), ofrecidos.front());
        QVERIFY(ac);
        auto* dac = dynamic_cast<FormDibujoGolomb::DibujoAutocorrelacion*>(ac->panel()->dibujo());
        QVERIFY(dac);
        QCOMPARE(dac->modelo().primeraDiferencia().value_or(0), 4);
        comprobarPintura(*dac, 700, false);

        VentanaDibujo* rachas = vista_dibujos::abrir(w.get(), *registro::porVentana("Form06_Golom"), QStringLiteral("Rachas por longitud"));
        auto* dr = dynamic_cast<FormDibujoGolomb::DibujoRachas*>(rachas->panel()->dibujo());
        QVERIFY(dr);
        QCOMPARE(dr->marcada(), -1);
        w->findChild<QPushButton*>("PasoAPaso")->click();
        w->findChild<QPushButton*>("Siguiente")->click();
        QCOMPARE(dr->marcada(), 1);
        QCOMPARE(dr->modelo().longitudes[1].k, 2);
        comprobarPintura(*dr, 700, true);
    }

    // Each window that offers pictures shows them in its help page: every
    // image the page names is in the program.
    void laAyudaMuestraLosDibujos() {
        int imagenes = 0;
        for (const registro::Practica* p : registro::todas()) {
            if (!p->dibujos) continue;
            std::unique_ptr<QDialog> w(ayudas::abrir(*p));
            VentanaAyuda ayuda(w.get(), *p);
            auto* texto = ayuda.findChild<QTextBrowser*>(QStringLiteral("TextoAyuda"));
            QVERIFY(texto);
            const QString html = texto->toHtml();
            QVERIFY2(html.contains(QStringLiteral("Ver dibujo")), qPrintable(p->ventana));
            static const QRegularExpression img(QStringLiteral("<img src=\"([^\"]+)\""));
            for (auto m = img.globalMatch(html); m.hasNext();) {
                const QUrl url(m.next().captured(1));
                const QVariant recurso = texto->loadResource(QTextDocument::ImageResource, url);
                QVERIFY2(!QImage::fromData(recurso.toByteArray()).isNull(), qPrintable(url.toString()));
                ++imagenes;
            }
        }
        QVERIFY(imagenes > 0);
    }

    // A register of thousands of bits is drawn around its taps, within the
    // pane, at any width the pane gives it.
    void masseyLargo() {
        std::mt19937 azar(5);
        std::string sec;
        for (int i = 0; i < 3000; ++i) sec += azar() % 2 ? '1' : '0';
        const auto w = calculada("Form07_Massey", {{"Sec", sec}, {"Num", ""}}, "Calcular");
        VentanaDibujo* v = abrirDibujo(w.get(), QStringLiteral("Registro de C(D)"));
        QVERIFY(v);
        auto* d = dynamic_cast<FormDibujoRegistros::DibujoMassey*>(v->panel()->dibujo());
        QVERIFY(d && d->actual().registro.L > 100);
        for (int ancho : {500, 900}) comprobarPintura(*d, ancho, false);
    }
};

QTEST_MAIN(TestDibujosSecuencias)
#include "tst_DibujosSecuencias.moc"
