// SPDX-License-Identifier: GPL-3.0-or-later
// The picture pane and the painting helpers every picture uses: the picture
// laid out for the pane's width and zoomed, its buttons, its texts measured
// and its colours readable in light and dark palettes.
#include "RevisarDibujo.h"
#include "widgets/Colores.h"
#include "widgets/Dibujo.h"
#include "widgets/PanelDibujo.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A row of boxes, one per value, the step's box marked.
class Fila : public dibujo::Dibujo {
public:
    explicit Fila(std::vector<int> valores) : valores_(std::move(valores)) {}
    QString titulo() const override { return QStringLiteral("Fila"); }
    QSize tamanoPara(int ancho, const QFont& fuente) const override {
        const QFontMetrics fm(fuente);
        return {std::max(ancho, lado(fm) * static_cast<int>(valores_.size())), 2 * fm.height()};
    }
    void pintar(dibujo::Lienzo& l, const QSize&) const override {
        const QFontMetrics fm(l.pintor().font());
        for (std::size_t i = 0; i < valores_.size(); ++i)
            l.caja(QRectF(lado(fm) * static_cast<int>(i), 0, lado(fm), 2 * fm.height()), QString::number(valores_[i]),
                   static_cast<int>(i) == paso_);
    }
    void irAPaso(int paso) override { paso_ = paso; }
    int paso_ = -1;

private:
    static int lado(const QFontMetrics& fm) { return fm.horizontalAdvance(QStringLiteral("0000")) + 8; }
    std::vector<int> valores_;
};

} // namespace

class TestPanelDibujo : public QObject {
    Q_OBJECT

private slots:
    void elDibujoOcupaElAnchoYElZoomLoAgranda() {
        PanelDibujo panel;
        panel.resize(500, 300);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QVERIFY(!panel.botonGuardar()->isEnabled());  // nothing to save yet
        auto* fila = new Fila({1, 22, 333});
        panel.setDibujo(std::unique_ptr<dibujo::Dibujo>(fila));
        QVERIFY(panel.botonGuardar()->isEnabled() && panel.botonImprimir()->isEnabled());
        auto* lamina = panel.findChild<QWidget*>(QStringLiteral("LaminaDibujo"));
        QVERIFY(lamina);
        const int ancho = panel.anchoDisponible();
        QVERIFY(ancho > 300 && ancho <= 500);
        QCOMPARE(panel.tamanoDibujo().width(), ancho);
        QCOMPARE(lamina->size(), panel.tamanoDibujo());

        // Zoomed in, the same picture larger (the pane scrolls); back out, and
        // no further than the limits, whose button then greys out.
        panel.findChild<QPushButton*>(QStringLiteral("AcercarDibujo"))->click();
        QCOMPARE(lamina->width(), static_cast<int>(std::ceil(ancho * 1.25)));
        for (int i = 0; i < 20; ++i) panel.acercar();
        QCOMPARE(panel.zoom(), 4.0);
        QVERIFY(!panel.findChild<QPushButton*>(QStringLiteral("AcercarDibujo"))->isEnabled());
        for (int i = 0; i < 20; ++i) panel.alejar();
        QCOMPARE(panel.zoom(), 0.5);
        QVERIFY(!panel.findChild<QPushButton*>(QStringLiteral("AlejarDibujo"))->isEnabled());

        // A wider pane lays the picture out again for its width.
        panel.setZoom(1);
        panel.resize(800, 300);
        QTRY_COMPARE(panel.tamanoDibujo().width(), panel.anchoDisponible());
        QVERIFY(panel.anchoDisponible() > ancho);

        panel.irAPaso(2);
        QCOMPARE(fila->paso_, 2);
    }

    void losBotonesPidenYNuncaSonPorDefecto() {
        PanelDibujo panel;
        panel.setDibujo(std::make_unique<Fila>(std::vector<int>{1}));
        QSignalSpy guardar(&panel, &PanelDibujo::guardarPedido), imprimir(&panel, &PanelDibujo::imprimirPedido);
        panel.botonGuardar()->click();
        panel.botonImprimir()->click();
        QCOMPARE(guardar.count(), 1);
        QCOMPARE(imprimir.count(), 1);
        for (QPushButton* b : panel.findChildren<QPushButton*>()) {
            QVERIFY2(!b->autoDefault() && !b->isDefault(), qPrintable(b->objectName()));
            QCOMPARE(b->focusPolicy(), Qt::TabFocus);
        }
        QCOMPARE(panel.botonGuardar()->text(), QStringLiteral("Guardar imagen…"));
        QCOMPARE(panel.botonImprimir()->text(), QStringLiteral("Imprimir…"));
    }

    // The image of a picture: its size at the scale asked, on the palette's
    // base, with every text within the box it was given, at the default font
    // and at 14 points.
    void laImagenYSusTextos_data() {
        QTest::addColumn<int>("puntos");
        QTest::addColumn<qreal>("escala");
        QTest::newRow("fuente normal") << 0 << qreal(1);
        QTest::newRow("14 puntos, al doble") << 14 << qreal(2);
    }
    void laImagenYSusTextos() {
        QFETCH(int, puntos);
        QFETCH(qreal, escala);
        QFont fuente;
        if (puntos) fuente.setPointSize(puntos);
        const Fila fila({7, 4444, 12});
        std::vector<dibujo::TextoPintado> textos;
        const QPalette paleta = revisar_dibujo::oscura();
        // Narrower than the boxes: they take their width; wider: the pane's.
        QCOMPARE(fila.tamanoPara(10, fuente).width(), fila.tamanoPara(0, fuente).width());
        const QImage img = dibujo::imagen(fila, 1000, fuente, paleta, escala, &textos);
        const QSize tamano = fila.tamanoPara(1000, fuente);
        QCOMPARE(img.size(), tamano * escala);
        QCOMPARE(textos.size(), std::size_t(3));
        for (const auto& t : textos) {
            QVERIFY2(t.caja.contains(t.necesita), qPrintable(t.texto));
            QVERIFY(QRectF(QPointF(0, 0), QSizeF(tamano)).contains(t.caja));
        }
        QCOMPARE(img.pixelColor(img.width() - 1, img.height() - 1), paleta.color(QPalette::Base));
    }

    // Every colour a picture writes or draws with reads against the
    // background, and the text on a marked box against the mark.
    void losColoresSeLeenEnPaletaClaraYOscura_data() {
        QTest::addColumn<QPalette>("paleta");
        QTest::newRow("clara") << revisar_dibujo::clara();
        QTest::newRow("oscura") << revisar_dibujo::oscura();
    }
    void losColoresSeLeenEnPaletaClaraYOscura() {
        QFETCH(QPalette, paleta);
        const dibujo::Colores c = dibujo::Colores::de(paleta);
        QCOMPARE(c.fondo, paleta.color(QPalette::Base));
        for (const QColor& color : {c.texto, c.serie, c.otra, c.aviso})
            QVERIFY2(colores::contraste(color, c.fondo) >= 4.5, qPrintable(color.name()));
        QVERIFY(colores::contraste(c.referencia, c.fondo) >= 3);
        QVERIFY(colores::contraste(c.texto, c.marca) >= 4.5);
        QVERIFY(colores::contraste(c.texto, c.relleno) >= 4.5);
        // The marked box stands apart from a plain one.
        QVERIFY(c.marca != c.relleno);
    }
};

QTEST_MAIN(TestPanelDibujo)
#include "tst_PanelDibujo.moc"
