// SPDX-License-Identifier: GPL-3.0-or-later
// The DES round's picture painted: at the default font and at 14 points, in
// a light and a dark palette, every text within its box and the picture, the
// highlighted part in the palette's mark and nothing marked without a step;
// each S-box's step marks a part of its own. In the window: beside the
// round's sub-computation, following its steps, saved as PNG.
#include "PasosEnVentana.h"
#include "RevisarDibujo.h"
#include "Vectores.h"
#include "des/FormDibujo09_DES.h"
#include "des/P09_DES.h"
#include "ensenanza/PanelPasos.h"
#include "ensenanza/VentanaCalculo.h"
#include "salida/Guardado.h"
#include "widgets/PanelDibujo.h"
#include "widgets/Texto.h"

#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace {

std::unique_ptr<dibujo::Dibujo> ronda(int fila, DES_Motor::Sentido sentido = DES_Motor::Sentido::cifrar) {
    const Vector& v = kVectores[0];
    return FormDibujo09_DES::crear(P09_DES::trazar(sentido == DES_Motor::Sentido::cifrar ? v.claro : v.cifrado, v.clave, true, sentido),
                                   fila);
}

// Presses "Ver cálculo" in the window and chooses entry `entrada` (from 0) of
// the menu it shows; the sub-computation's window it opened, or null.
VentanaCalculo* verCalculo(QDialog* ventana, int entrada) {
    QTimer::singleShot(0, [entrada] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            const QList<QAction*> acciones = menu->actions();
            if (entrada < acciones.size()) acciones[entrada]->trigger();
            menu->close();
        }
    });
    ventana->findChild<QPushButton*>(QStringLiteral("VerCalculo"))->click();
    QApplication::processEvents();
    const auto abiertas = ventana->findChildren<VentanaCalculo*>(Qt::FindDirectChildrenOnly);
    return abiertas.isEmpty() ? nullptr : abiertas.back();
}

} // namespace

class TestDibujo09DES : public QObject {
    Q_OBJECT

private slots:
    void seLeeEnCadaFuenteYPaleta_data() {
        QTest::addColumn<int>("puntos");
        QTest::addColumn<QPalette>("paleta");
        QTest::addColumn<bool>("descifrar");
        QTest::newRow("normal, clara") << 0 << revisar_dibujo::clara() << false;
        QTest::newRow("normal, oscura, descifrado") << 0 << revisar_dibujo::oscura() << true;
        QTest::newRow("14 puntos, clara, descifrado") << 14 << revisar_dibujo::clara() << true;
        QTest::newRow("14 puntos, oscura") << 14 << revisar_dibujo::oscura() << false;
    }
    void seLeeEnCadaFuenteYPaleta() {
        QFETCH(int, puntos);
        QFETCH(QPalette, paleta);
        QFETCH(bool, descifrar);
        auto d = ronda(16, descifrar ? DES_Motor::Sentido::descifrar : DES_Motor::Sentido::cifrar);
        QVERIFY(d);
        const QFont fuente = revisar_dibujo::fuente(puntos);
        const QColor marca = dibujo::Colores::de(paleta).marca;
        // Narrower than it can be drawn: it takes the width it needs.
        for (const int ancho : {200, 2000}) {
            d->irAPaso(-1);
            const auto quieto = revisar_dibujo::pintar(*d, ancho, fuente, paleta);
            QVERIFY2(quieto.fallos.isEmpty(), qPrintable(quieto.fallos));
            QCOMPARE(revisar_dibujo::pixeles(quieto.imagen, marca), 0);
            // Every text of the picture is painted: the round's bits among them.
            const auto* r = static_cast<FormDibujo09_DES::Ronda*>(d.get());
            const QString K = texto::aQt(P09_DES::agrupar(r->ronda().K, 6));
            QVERIFY(std::any_of(quieto.textos.begin(), quieto.textos.end(), [&](const auto& t) { return t.texto == K; }));
            // The last round's title says what follows it.
            QVERIFY(std::any_of(quieto.textos.begin(), quieto.textos.end(), [](const auto& t) {
                // Deciphering, round 16 uses K1.
                return t.texto.startsWith(QStringLiteral("Ronda 16")) && (t.texto.endsWith(QStringLiteral("la salida es IP^(-1) de R16 L16")) ||
                                                                         t.texto.endsWith(QStringLiteral("la salida es IP^(-1) de R1 L1")));
            }));

            d->irAPaso(0);  // E
            const auto paso = revisar_dibujo::pintar(*d, ancho, fuente, paleta);
            QVERIFY2(paso.fallos.isEmpty(), qPrintable(paso.fallos));
            QVERIFY(revisar_dibujo::pixeles(paso.imagen, marca) > 0);
        }
    }

    // The S-boxes' steps (each box's own and those of its table) mark the
    // box's column and no other: two boxes, two different pictures, and a
    // box's rows all the same picture.
    void cadaCajaMarcaLaSuya() {
        auto d = ronda(3);
        QVERIFY(d);
        const QFont fuente;
        const QPalette paleta = revisar_dibujo::clara();
        auto en = [&](int paso) {
            d->irAPaso(paso);
            return revisar_dibujo::pintar(*d, 0, fuente, paleta).imagen;
        };
        const QImage s1 = en(2), s1tabla = en(7), s2 = en(8), p = en(50), suma = en(51);
        QCOMPARE(static_cast<FormDibujo09_DES::Ronda*>(d.get())->resalte().parte, Dibujo09_DES::Parte::suma_L);
        // The third box's step marks S3 with its input and output, no other box.
        d->irAPaso(14);
        const QStringList marcadas = revisar_dibujo::sobre(revisar_dibujo::pintar(*d, 0, fuente, paleta), dibujo::Colores::de(paleta).marca);
        QVERIFY2(marcadas.contains(QStringLiteral("S3")) && !marcadas.contains(QStringLiteral("S2")) && !marcadas.contains(QStringLiteral("S4")),
                 qPrintable(marcadas.join(QLatin1Char(' '))));
        QCOMPARE(s1, s1tabla);
        QVERIFY(s1 != s2);
        QVERIFY(s2 != p);
        QVERIFY(p != suma);
    }

    // "Ver cálculo" on a round of the textbook's block: its function f comes
    // with the round's picture, which follows the sub-computation's steps
    // and saves as PNG; the subkey's computation comes without one.
    void laRondaJuntoASuCalculo() {
        auto v = pasos_en_ventana::paso_a_paso("DES", "Ejemplo de los libros", "Cifrar");
        QVERIFY(v.listo);
        auto* panel = v.ventana->findChild<PanelPasos*>();
        panel->siguiente();  // grid row 2: round 1
        VentanaCalculo* calculo = verCalculo(v.ventana.get(), 0);
        QVERIFY(calculo);
        PanelDibujo* pane = calculo->dibujo();
        QVERIFY(pane);
        auto* ronda = dynamic_cast<FormDibujo09_DES::Ronda*>(pane->dibujo());
        QVERIFY(ronda);
        QCOMPARE(ronda->ronda().fila, 1);
        QCOMPARE(ronda->ronda().f, std::string("00100011010010101010100110111011"));
        // It opens at its first step, the expansion.
        QCOMPARE(ronda->resalte().parte, Dibujo09_DES::Parte::expansion);

        // Each step of the sub-computation highlights its part; "Todo" none.
        using Dibujo09_DES::Parte;
        PanelPasos* pasos = calculo->pasos();
        pasos->empezar();
        QCOMPARE(ronda->resalte().parte, Parte::expansion);
        pasos->siguiente();
        QCOMPARE(ronda->resalte().parte, Parte::suma_clave);
        for (int i = 0; i < 7; ++i) pasos->siguiente();  // S1's step and its table, then S2
        QCOMPARE(ronda->resalte(), (Dibujo09_DES::Resalte{Parte::caja, 1}));
        pasos->anterior();
        QCOMPARE(ronda->resalte(), (Dibujo09_DES::Resalte{Parte::caja, 0}));
        pasos->todo();
        QCOMPARE(ronda->resalte().parte, Parte::ninguna);
        // Not stepping, the row the student selects: P's, the grid's row 51.
        calculo->rejilla()->setCurrentIndex(calculo->rejilla()->model()->index(51, 0));
        QCOMPARE(ronda->resalte().parte, Parte::permutacion);

        // Its buttons come after the window's own and are never the default.
        for (QPushButton* b : pane->findChildren<QPushButton*>()) QVERIFY(!b->autoDefault() && !b->isDefault());
        QWidget* cerrar = calculo->findChild<QPushButton*>(QStringLiteral("Cerrar"));
        QWidget* siguiente = cerrar;
        for (int i = 0; i < 20 && siguiente && !pane->isAncestorOf(siguiente); ++i) siguiente = siguiente->nextInFocusChain();
        QVERIFY(siguiente && pane->isAncestorOf(siguiente));

        // "Guardar imagen…" writes the PNG the student chose, the picture's size.
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("ronda.png"));
        guardado::setElegirArchivo([ruta](QWidget*) { return ruta; });
        pane->botonGuardar()->click();
        guardado::setElegirArchivo({});
        const QImage guardada(ruta);
        QVERIFY(!guardada.isNull());
        QVERIFY(guardada.width() >= ronda->tamanoPara(0, pane->font()).width());

        // The subkey of the same row comes without a picture.
        VentanaCalculo* subclave = verCalculo(v.ventana.get(), 1);
        QVERIFY(subclave && subclave != calculo);
        QVERIFY(!subclave->dibujo());
    }
};

QTEST_MAIN(TestDibujo09DES)
#include "tst_Dibujo09_DES.moc"
