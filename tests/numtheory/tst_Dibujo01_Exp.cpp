// SPDX-License-Identifier: GPL-3.0-or-later
// Fast exponentiation's picture painted: at the default font and at 14
// points, in a light and a dark palette, every text within its box and the
// picture; the row's bit marked under its position, in M and in Mtemp, and
// none for the starting row or without a step. In the window: "Ver dibujo"
// follows the grid's stepping row by row.
#include "PasosEnVentana.h"
#include "RevisarDibujo.h"
#include "ensenanza/PanelPasos.h"
#include "ensenanza/VistaDibujos.h"
#include "numtheory/FormDibujo01_Exp.h"
#include "numtheory/P01_Exp.h"
#include "widgets/PanelDibujo.h"

#include <QtTest>

#include <set>

class TestDibujo01Exp : public QObject {
    Q_OBJECT

private slots:
    void marcaElBitDeLaFila_data() {
        QTest::addColumn<int>("puntos");
        QTest::addColumn<QPalette>("paleta");
        QTest::addColumn<int>("M");
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("posicion");  // -1: none marked
        QTest::addColumn<QString>("bit");
        QTest::newRow("factor, normal, clara") << 0 << revisar_dibujo::clara() << 35 << 3 << 1 << "1";
        QTest::newRow("cuadrado, 14 puntos, oscura") << 14 << revisar_dibujo::oscura() << 35 << 4 << 2 << "0";
        QTest::newRow("el bit 30, 14 puntos, clara") << 14 << revisar_dibujo::clara() << 2147483647 << 60 << 30 << "1";
        QTest::newRow("fila inicial") << 0 << revisar_dibujo::oscura() << 35 << 0 << -1 << "";
        QTest::newRow("sin paso") << 0 << revisar_dibujo::clara() << 35 << -1 << -1 << "";
        QTest::newRow("M = 0") << 14 << revisar_dibujo::clara() << 0 << 0 << -1 << "";
    }
    void marcaElBitDeLaFila() {
        QFETCH(int, puntos);
        QFETCH(QPalette, paleta);
        QFETCH(int, M);
        QFETCH(int, fila);
        QFETCH(int, posicion);
        QFETCH(QString, bit);
        FormDibujo01_Exp::BitsM bits(
            std::make_shared<traza::Traza>(P01_Exp::resolver({{"a", "3"}, {"m", std::to_string(M)}, {"n", "1000003"}})));
        bits.irAPaso(fila);
        QCOMPARE(bits.bits()->marcado, posicion);
        const auto p = revisar_dibujo::pintar(bits, 100, revisar_dibujo::fuente(puntos), paleta);
        QVERIFY2(p.fallos.isEmpty(), qPrintable(p.fallos));
        // Rows of bits: the positions and M, and Mtemp's from the starting row on.
        std::set<qreal> filas;
        for (const auto& t : p.textos)
            if (t.texto == QLatin1String("0") || t.texto == QLatin1String("1")) filas.insert(t.caja.top());
        QCOMPARE(filas.size(), std::size_t(fila < 0 ? 2 : 3));
        // M's bit at the position and Mtemp's lowest bit under it.
        const dibujo::Colores c = dibujo::Colores::de(paleta);
        std::vector<const dibujo::TextoPintado*> marcados;
        for (const auto& t : p.textos)
            if (revisar_dibujo::sobre({p.imagen, p.tamano, {t}, {}}, c.marca).size() == 1) marcados.push_back(&t);
        if (posicion < 0) {
            QVERIFY(marcados.empty());
            return;
        }
        QCOMPARE(marcados.size(), std::size_t(2));
        const dibujo::TextoPintado* enM = marcados[0];
        QCOMPARE(enM->texto, bit);
        QCOMPARE(marcados[1]->caja.left(), enM->caja.left());
        // The position written above the marked bit.
        const auto encima = std::find_if(p.textos.begin(), p.textos.end(), [&](const dibujo::TextoPintado& t) {
            return t.caja.left() == enM->caja.left() && t.caja.bottom() <= enM->caja.top();
        });
        QVERIFY(encima != p.textos.end());
        QCOMPARE(encima->texto, QString::number(posicion));
    }

    // 3^5 (mod 7), M = 101: the starting row marks none, then the rows mark
    // bits 0, 1, 2 and 2 again, as the grid's rows go by.
    void sigueLasFilasDeLaRejilla() {
        auto v = pasos_en_ventana::paso_a_paso("Exp", "Ejemplo de la ayuda", "Calc_expresion");
        QVERIFY(v.listo);
        v.pulsar("VerDibujo");
        VentanaDibujo* ventana = vista_dibujos::abierta(v.ventana.get(), QStringLiteral("M en binario"));
        QVERIFY(ventana);
        auto bits = [&] { return dynamic_cast<FormDibujo01_Exp::BitsM*>(ventana->panel()->dibujo())->bits(); };
        auto* pasos = v.ventana->findChild<PanelPasos*>();
        QCOMPARE(bits()->bits, std::string("101"));
        for (const int marcado : {-1, 0, 1, 2, 2}) {
            QCOMPARE(bits()->marcado, marcado);
            pasos->siguiente();
        }
        // Past the last row it stays there; back, row by row.
        pasos->anterior();
        QCOMPARE(bits()->marcado, 2);
        pasos->anterior();
        QCOMPARE(bits()->marcado, 1);
        pasos->anterior();
        QCOMPARE(bits()->marcado, 0);
        pasos->todo();
        QCOMPARE(bits()->marcado, -1);
    }
};

QTEST_MAIN(TestDibujo01Exp)
#include "tst_Dibujo01_Exp.moc"
