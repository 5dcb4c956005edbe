// SPDX-License-Identifier: GPL-3.0-or-later
// The picture pane and the painting helpers every picture uses: the picture
// laid out for the pane's width and zoomed, its buttons, its texts measured
// and its colours readable in light and dark palettes.
#include "RevisarDibujo.h"
#include "classical/FormDibujo05_Vigenere.h"
#include "classical/P05_Vigenere.h"
#include "des/Dibujo09_DES.h"
#include "des/FormDibujo09_DES.h"
#include "des/P09_DES.h"
#include "numtheory/FormDibujo01_Exp.h"
#include "numtheory/P01_Exp.h"
#include "sequences/FormDibujoRegistros.h"
#include "sequences/P07_Massey.h"
#include "widgets/Colores.h"
#include "widgets/Dibujo.h"
#include "widgets/PanelDibujo.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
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

// The row of the DES round's sub-computation whose highlight is `parte` (and
// S-box `caja`).
int pasoDES(Dibujo09_DES::Parte parte, int caja = -1) {
    for (int paso = 0; paso < 100; ++paso)
        if (Dibujo09_DES::parte(paso) == Dibujo09_DES::Resalte{parte, caja}) return paso;
    return -1;
}

std::shared_ptr<const traza::Traza> compartida(traza::Traza t) { return std::make_shared<traza::Traza>(std::move(t)); }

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

    // A small pane at 14 points: after a step whose highlight lies far down
    // or right, the view shows it (zoomed too), and the highlight's box is
    // where the picture paints its marks.
    void elPasoLlevaLaVistaAlResalte() {
        using Dibujo09_DES::Parte;
        const auto ronda = [] {
            return FormDibujo09_DES::crear(P09_DES::trazar("0123456789ABCDEF", "133457799BBCDFF1", true, DES_Motor::Sentido::cifrar), 1);
        };
        struct Caso {
            const char* nombre;
            std::function<std::unique_ptr<dibujo::Dibujo>()> crear;
            int paso;
        };
        const Caso casos[] = {
            {"Vigenère: fila Z, columna Z",
             [] { return std::make_unique<FormDibujo05_Vigenere::Tabla>(compartida(P05_Vigenere::trazar("Z", "Z", false))); }, 0},
            {"DES: la suma con L", ronda, pasoDES(Parte::suma_L)},
            {"DES: la caja S8", ronda, pasoDES(Parte::caja, 7)},
            {"exponenciación: el bit 0, a la derecha",
             [] {
                 return std::make_unique<FormDibujo01_Exp::BitsM>(
                     compartida(P01_Exp::resolver({{"a", "3"}, {"m", "1073741823"}, {"n", "1000003"}})));
             },
             1},
            {"Massey: el bit s5",
             [] { return std::make_unique<FormDibujoRegistros::DibujoMassey>(compartida(P07_Massey::resolver({{"Sec", "1101001101"}, {"Num", ""}}))); },
             5},
        };
        for (const Caso& caso : casos) {
            PanelDibujo panel;
            panel.setFont(revisar_dibujo::fuente(14));
            panel.resize(260, 190);
            panel.show();
            QVERIFY(QTest::qWaitForWindowExposed(&panel));
            auto d = caso.crear();
            QVERIFY2(d && caso.paso >= 0, caso.nombre);
            dibujo::Dibujo* dibujo = d.get();
            panel.setDibujo(std::move(d));
            const QFont fuente = panel.findChild<QWidget*>(QStringLiteral("LaminaDibujo"))->font();
            QCOMPARE(fuente.pointSize(), 14);
            QVERIFY2(!dibujo->zonaResaltada(panel.tamanoDibujo(), fuente), caso.nombre);  // not stepping: nothing highlighted
            panel.irAPaso(caso.paso);
            const std::optional<QRectF> zona = dibujo->zonaResaltada(panel.tamanoDibujo(), fuente);
            QVERIFY2(zona, caso.nombre);
            // Far enough that the view had to move to show it.
            QVERIFY2(!QRectF(QPointF(0, 0), QSizeF(panel.zonaVisible().size())).contains(*zona), caso.nombre);
            for (double zoom : {1.0, 2.0}) {
                panel.setZoom(zoom);
                const QRectF escalada(zona->topLeft() * zoom, zona->size() * zoom);
                const QRectF visible = panel.zonaVisible();
                const bool cabe = escalada.width() <= visible.width() && escalada.height() <= visible.height();
                QVERIFY2(cabe ? visible.contains(escalada) : visible.contains(escalada.center()),
                         qPrintable(QStringLiteral("%1, zoom %2").arg(QString::fromUtf8(caso.nombre)).arg(zoom)));
            }
            // The marks are painted inside the box.
            const QImage img = dibujo::imagen(*dibujo, panel.tamanoDibujo().width(), fuente, panel.palette());
            const dibujo::Colores c = dibujo::Colores::de(panel.palette());
            int marcas = 0;
            const QRect caja = zona->toAlignedRect().intersected(img.rect());
            for (int y = caja.top(); y <= caja.bottom(); ++y)
                for (int x = caja.left(); x <= caja.right(); ++x)
                    if (const QColor p = img.pixelColor(x, y); p == c.marca || p == c.serie) ++marcas;
            QVERIFY2(marcas > 0, caso.nombre);
        }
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
