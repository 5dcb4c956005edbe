// SPDX-License-Identifier: GPL-3.0-or-later
// "Ver dibujo": the picture a record offers opens beside the window, follows
// its stepping and its computations, and is saved and printed only to the
// file or printer the student chooses.
#include "AbrirVentana.h"
#include "MessageCatcher.h"
#include "VentanaTrazada.h"
#include "ensenanza/PanelPasos.h"
#include "ensenanza/VistaDibujos.h"
#include "salida/Guardado.h"
#include "salida/Impresion.h"
#include "widgets/PanelDibujo.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The trace's x column as a row of boxes, the step's box marked.
class Valores : public dibujo::Dibujo {
public:
    // Shares ownership of the trace, so the picture can still be painted after the window has
    // moved on to a newer one.
    explicit Valores(std::shared_ptr<const traza::Traza> t) : t_(std::move(t)) {}
    QString titulo() const override { return QStringLiteral("Valores"); }
    QSize tamanoPara(int ancho, const QFont& fuente) const override {
        const QFontMetrics fm(fuente);
        // At least 60 pixels per row: five rows need 300, so a pane 200 wide gets 300 and one 400
        // wide gets 400.
        return {std::max(ancho, 60 * static_cast<int>(t_->filas())), 2 * fm.height()};
    }
    void pintar(dibujo::Lienzo& l, const QSize& sitio) const override {
        // Row 2 is drawn from x = 120 to 180. A step of -1 matches no row, so no box is marked.
        for (std::size_t f = 0; f < t_->filas(); ++f)
            l.caja(QRectF(60.0 * static_cast<double>(f), 0, 60, sitio.height()), QString::number(t_->celda(f, 1).entero),
                   static_cast<int>(f) == paso);
    }
    // Only records the step, which is how the tests see what the window asked the picture to show.
    void irAPaso(int p) override { paso = p; }
    std::size_t filas() const { return t_->filas(); }
    // Starts at a value other than the -1 used for the whole computation, so a test can tell that
    // irAPaso was really called.
    int paso = -2;

private:
    std::shared_ptr<const traza::Traza> t_;
};

class VentanaDibujada : public prueba_trazada::Ventana {
public:
    explicit VentanaDibujada(QWidget* padre = nullptr) : prueba_trazada::Ventana(padre) { setObjectName("PruebaDibujada"); }
};

// Initialised before main for its side effect: the record is in the registry by the time a test
// opens the window.
const bool registrada = registro::registrar({
    .entrada = "PruebaDibujada",
    .ventana = "PruebaDibujada",
    .crear = registro::fabrica<VentanaDibujada>(),
    .principal = "calcular",
    .primero = "a",
    .campos = {{"a", "A", "Base."}, {"m", "M", "Módulo."}, {"n", "N", "Filas."}},
    .resultados = {{"resultado", ""}},
    .rejilla = "rejilla",
    .pasosTraza = registro::PasosPorFilas{prueba_trazada::explicar},
    .dibujos = [](std::shared_ptr<const traza::Traza> t) {
        // The factory keeps the trace by shared pointer, and each call makes a new picture over
        // that same trace.
        return std::vector<dibujo::DibujoOfrecido>{{QStringLiteral("Valores"), [t] { return std::make_unique<Valores>(t); }}};
    },
});

// Null if the pane holds no picture or one of another class. The picture can be replaced by a new
// computation, so it is fetched again at each use and not kept.
Valores* dibujoDe(VentanaDibujo* v) { return dynamic_cast<Valores*>(v->panel()->dibujo()); }

} // namespace

// Each test gets a new window, already computed. The buttons are pressed as a student would, and
// the file and printer choices are replaced by functions so that no dialog waits for an answer.
class TestVistaDibujos : public QObject {
    Q_OBJECT

    std::unique_ptr<VentanaDibujada> w;
    // Shared by all the tests, which run in the order declared. The image test expects it empty at
    // first, so an earlier test must not leave files here.
    QTemporaryDir dir;

    QPushButton* boton(const char* nombre) { return w->findChild<QPushButton*>(nombre); }

private slots:
    void init() {
        w = abrirVentana<VentanaDibujada>("PruebaDibujada");
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->calcular->click();
    }
    void cleanup() {
        w.reset();
        // The replacements capture the test object or local variables of a test, so they must not
        // stay installed after it ends.
        guardado::setElegirArchivo({});
        impresion::setPrepararImpresora({});
    }

    void verDibujoVaTrasLosPasosYNoEsElBotonPorDefecto() {
        QPushButton* ver = boton("VerDibujo");
        QVERIFY(ver);
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then
        // press this one when focused instead of computing.
        QVERIFY(!ver->autoDefault() && !ver->isDefault());
        QVERIFY(w->calcular->isDefault());
        // Tab reaches it right after the step panel's buttons.
        QWidget* todo = boton("Todo");
        // The focus chain also holds labels and containers, so widgets that do not accept Tab are
        // passed over.
        QWidget* siguiente = todo->nextInFocusChain();
        while (siguiente && !(siguiente->focusPolicy() & Qt::TabFocus)) siguiente = siguiente->nextInFocusChain();
        QCOMPARE(siguiente, ver);
    }

    void elDibujoSigueLosPasosYLosCalculos() {
        boton("VerDibujo")->click();
        VentanaDibujo* v = vista_dibujos::abierta(w.get(), QStringLiteral("Valores"));
        QVERIFY(v && v->isVisible());
        QVERIFY(dibujoDe(v));
        QCOMPARE(dibujoDe(v)->paso, -1);  // not stepping: the whole computation

        // By rows, the picture takes the table row (the grid row under the
        // header).
        boton("PasoAPaso")->click();
        // Steps count from 0 here: starting gives row 0, two advances give 2, one back gives 1,
        // and leaving the stepping returns to -1.
        QCOMPARE(dibujoDe(v)->paso, 0);
        boton("Siguiente")->click();
        boton("Siguiente")->click();
        QCOMPARE(dibujoDe(v)->paso, 2);
        boton("Anterior")->click();
        QCOMPARE(dibujoDe(v)->paso, 1);
        boton("Todo")->click();
        QCOMPARE(dibujoDe(v)->paso, -1);

        // A second click raises the same window; a new computation rebuilds
        // its picture from the new trace.
        boton("VerDibujo")->click();
        QCOMPARE(w->findChildren<VentanaDibujo*>().size(), 1);
        w->n->setText("5");
        w->calcular->click();
        // Read through the same window pointer as before, which shows that the open window was
        // kept and its picture now has the five rows of the new trace.
        QCOMPARE(dibujoDe(v)->filas(), std::size_t(5));
    }

    void guardarImagenEscribeSoloElArchivoElegido() {
        boton("VerDibujo")->click();
        VentanaDibujo* v = vista_dibujos::abierta(w.get(), QStringLiteral("Valores"));
        QVERIFY(v);
        // An empty path stands for a cancelled choice; no file may appear in the folder.
        guardado::setElegirArchivo([](QWidget*) { return QString(); });
        v->panel()->botonGuardar()->click();
        QVERIFY(QDir(dir.path()).isEmpty());

        const QString ruta = dir.filePath("dibujo.png");
        guardado::setElegirArchivo([ruta](QWidget*) { return ruta; });
        v->panel()->botonGuardar()->click();
        // Loading the file back proves that a readable image was written, not merely that a file
        // exists.
        QImage leida(ruta);
        QVERIFY(!leida.isNull());
        // At twice the pane's resolution.
        QCOMPARE(leida.width(), 2 * v->panel()->tamanoDibujo().width());

        // A file that cannot be written says so.
        MessageCatcher mensajes;
        // The folders in this path do not exist, so the write fails. Exactly one message is
        // expected, and it must start with ERROR.
        guardado::setElegirArchivo([this](QWidget*) { return dir.filePath("no/existe/dibujo.png"); });
        v->panel()->botonGuardar()->click();
        QCOMPARE(mensajes.texts.size(), 1);
        QVERIFY(mensajes.texts.first().startsWith("ERROR"));
    }

    void imprimirConMargenesDe15mm() {
        boton("VerDibujo")->click();
        VentanaDibujo* v = vista_dibujos::abierta(w.get(), QStringLiteral("Valores"));
        QVERIFY(v);
        const QString ruta = dir.filePath("dibujo.pdf");
        QMarginsF margenes;
        QString documento;
        // Runs during the click, so capturing the locals by reference is valid. Margins and
        // document name are read here, which requires them to be set on the printer before this
        // function is called. Returning true lets printing go ahead.
        impresion::setPrepararImpresora([&](QPrinter& p, QWidget*) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(ruta);
            margenes = p.pageLayout().margins(QPageLayout::Millimeter);
            documento = p.docName();
            return true;
        });
        v->panel()->botonImprimir()->click();
        QCOMPARE(margenes, QMarginsF(15, 15, 15, 15));
        QVERIFY(documento.endsWith(QStringLiteral(" - Valores")));
        // Checked straight after the click, so the document must be completely written by the time
        // it returns.
        QVERIFY(QFileInfo(ruta).size() > 0);

        // Cancelled: nothing printed.
        QFile::remove(ruta);
        // The earlier PDF was removed first, so if the file exists after this click, a cancelled
        // print has written it.
        impresion::setPrepararImpresora([](QPrinter&, QWidget*) { return false; });
        v->panel()->botonImprimir()->click();
        QVERIFY(!QFile::exists(ruta));
    }
};

QTEST_MAIN(TestVistaDibujos)
#include "tst_VistaDibujos.moc"
