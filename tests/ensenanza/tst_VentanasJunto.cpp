// SPDX-License-Identifier: GPL-3.0-or-later
// The windows that open beside an exercise, on the screens students have:
// 1366 x 768 at 100 % and 150 % and 1920 x 1080 at 150 % (the program runs
// itself again for each under QT_SCALE_FACTOR and the screen it is given).
// The help (F1) opens beside the exercise whenever both fit on the screen,
// and otherwise leaves the explanation line uncovered; a sub-computation
// opens at its first step, with its whole title, off the explanation line.
#include "MessageCatcher.h"
#include "PantallaOffscreen.h"
#include "ayudas/Ayudas.h"
#include "ensenanza/EstadoVentana.h"
#include "ensenanza/PanelPasos.h"
#include "ensenanza/VentanaCalculo.h"
#include "ensenanza/VistaPasos.h"
#include "shell/Registro.h"
#include "shell/VentanaAyuda.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The screen of this run, in device pixels: PRACTICAS_PANTALLA ("1920x1080"),
// 1366 x 768 by default.
QSize pantallaPedida() {
    // A value such as "1920x1080" splits into two parts, giving 1920 by 1080. Anything that does
    // not split into exactly two falls back to 1366 by 768, the same as an unset variable.
    const QStringList partes = qEnvironmentVariable("PRACTICAS_PANTALLA", QStringLiteral("1366x768")).split(QLatin1Char('x'));
    return partes.size() == 2 ? QSize(partes[0].toInt(), partes[1].toInt()) : QSize(1366, 768);
}

// In logical pixels, so already divided by the scale factor: 1920 device pixels at 150 % are 1280
// here. Window geometry uses the same units, so the two compare directly.
QRect pantalla() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A child's own geometry is relative to its parent. Mapping its origin to the screen makes it
// comparable with the frame geometry of another window.
QRect global(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

// A missing button is passed over silently, and clicking a disabled one has no effect, so callers
// check the outcome themselves. Events are processed before returning so that what the click
// queued is done by then.
void pulsar(QWidget* w, const QString& boton) {
    if (auto* b = w->findChild<QPushButton*>(boton)) b->click();
    QApplication::processEvents();
}

// The window of the record with its first worked example computed.
std::unique_ptr<QDialog> conSuEjemplo(const registro::Practica& p) {
    // The caller owns the window. The help and calculation windows are looked up as its children,
    // so it must stay alive while they are examined.
    std::unique_ptr<QDialog> w(ayudas::abrir(p));
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) return w;
    if (p.ejemplos && !p.ejemplos().empty()) {
        // Held as a copy, so it does not depend on how long the list returned by ejemplos() lives.
        const pasos::Ejemplo e = p.ejemplos().front();
        estado_ventana::cargarEjemplo(w.get(), e);
        // An example may name the button that computes it; an empty name means the record's main
        // action.
        pulsar(w.get(), e.boton.empty() ? p.principal : QString::fromStdString(e.boton));
    }
    return w;
}

} // namespace

// Each test has one row per record and opens that record's window afresh with its example
// computed, then measures where the second window lands relative to the screen, the exercise and
// the explanation line.
class TestVentanasJunto : public QObject {
    Q_OBJECT

    static void registros(bool (*ofrece)(const registro::Practica&)) {
        // Adds a row for each record the filter accepts. The row carries the window's name, not
        // the record, and the test looks the record up again with porVentana. The filter is a
        // plain function pointer, so the lambdas passed in cannot capture anything.
        QTest::addColumn<QString>("ventana");
        for (const registro::Practica* p : registro::todas())
            if (ofrece(*p)) QTest::newRow(qPrintable(p->ventana)) << p->ventana;
    }

private slots:
    void initTestCase() {
#ifdef Q_OS_WIN
        // Skipping in initTestCase skips the rest of the test class too.
        QSKIP("La pantalla no se puede fijar en la plataforma offscreen de esta compilación (véase tst_Pantallas).");
#endif
        const QScreen* s = QGuiApplication::primaryScreen();
        // Checks that the requested screen really took effect, since the placement tests mean
        // nothing on another one. Logical widths are whole numbers, so one logical pixel of error
        // is allowed: 1366 at 150 % is 910.67, and a width of 911 gives back 1366.5, within the
        // tolerance of 1.5.
        QVERIFY(qAbs(s->geometry().width() * s->devicePixelRatio() - pantallaPedida().width()) <= s->devicePixelRatio());
    }

    void laAyudaSeAbreAlLadoOSinTaparLaExplicacion_data() {
        registros([](const registro::Practica&) { return true; });
    }
    void laAyudaSeAbreAlLadoOSinTaparLaExplicacion() {
        QFETCH(QString, ventana);
        const registro::Practica& p = *registro::porVentana(ventana);
        MessageCatcher mensajes;
        const auto w = conSuEjemplo(p);
        // Taken before F1 because opening the help may move the exercise, and the checks below
        // compare both positions.
        const QRect antes = w->frameGeometry();
        QTest::keyClick(w.get(), Qt::Key_F1);
        // Looked up with no wait, so the help must already be visible when the key click returns.
        auto* ayuda = w->findChild<VentanaAyuda*>();
        QVERIFY(ayuda && ayuda->isVisible());
        const QRect sitio = ayuda->frameGeometry(), ejercicio = w->frameGeometry();
        QVERIFY(pantalla().contains(sitio));
        QVERIFY(pantalla().contains(ejercicio));
        QCOMPARE(ejercicio.size(), antes.size());
        // The help's least width is 420.
        const bool caben = antes.width() + 420 <= pantalla().width();
        // With 1280 available, an exercise 860 wide still counts as fitting and one 861 wide does
        // not. When both fit, the exercise may shift sideways but must keep its top edge; when
        // they do not, it must not move at all.
        if (caben) {
            QVERIFY2(!sitio.intersects(ejercicio), qPrintable(QString("%1 x %2").arg(sitio.x()).arg(ejercicio.right())));
            QCOMPARE(ejercicio.top(), antes.top());
        } else {
            QCOMPARE(ejercicio, antes);
        }
        // A window without a step panel has no explanation line to keep clear, so this check
        // applies only where there is one.
        if (auto* panel = w->findChild<PanelPasos*>()) {
            const QRect l = global(panel->explicacion());
            QVERIFY2(!sitio.intersects(l), qPrintable(QString("ayuda %1,%2 %3x%4; línea %5,%6 %7x%8; ventana %9,%10 %11x%12 en %13x%14")
                                                         .arg(sitio.x()).arg(sitio.y()).arg(sitio.width()).arg(sitio.height())
                                                         .arg(l.x()).arg(l.y()).arg(l.width()).arg(l.height())
                                                         .arg(ejercicio.x()).arg(ejercicio.y()).arg(ejercicio.width()).arg(ejercicio.height())
                                                         .arg(pantalla().width()).arg(pantalla().height())));
        }
    }

    void unCalculoSeAbreEnSuPrimerPasoConSuTituloEntero_data() {
        // Records without calculosTraza get no row.
        registros([](const registro::Practica& p) { return bool(p.calculosTraza); });
    }
    void unCalculoSeAbreEnSuPrimerPasoConSuTituloEntero() {
        QFETCH(QString, ventana);
        const registro::Practica& p = *registro::porVentana(ventana);
        MessageCatcher mensajes;
        const auto w = conSuEjemplo(p);
        auto* panel = w->findChild<PanelPasos*>();
        QVERIFY(panel);
        // The first step that offers a sub-computation, its first one.
        pulsar(w.get(), QStringLiteral("PasoAPaso"));
        auto* ver = w->findChild<QPushButton*>(QStringLiteral("VerCalculo"));
        // Advances until the button becomes enabled, stepping ends or 200 steps have passed; the
        // limit keeps a long example from running on.
        for (int i = 0; i < 200 && panel->activo() && !ver->isEnabled(); ++i) pulsar(w.get(), QStringLiteral("Siguiente"));
        if (!ver->isEnabled()) QSKIP("the first worked example offers no sub-computation");
        // Queued before the click because a popup menu can hold the click until it closes; the
        // timer then fires from the menu's own event loop. If no menu is open, the cast gives null
        // and nothing happens.
        QTimer::singleShot(0, [] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                if (!menu->actions().isEmpty()) menu->actions().front()->trigger();
                // Triggering an action from code does not close its menu, so it is closed
                // explicitly to let the click return.
                menu->close();
            }
        });
        pulsar(w.get(), QStringLiteral("VerCalculo"));
        auto* calculo = w->findChild<VentanaCalculo*>();
        QVERIFY(calculo && calculo->isVisible());
        const QRect sitio = calculo->frameGeometry();
        QVERIFY(pantalla().contains(sitio));
        const QRect l = global(panel->explicacion()), e = w->frameGeometry();
        QVERIFY2(!sitio.intersects(l), qPrintable(QString("%1: %2,%3 %4x%5; línea %6,%7 %8x%9; ventana %10,%11 %12x%13")
                                                      .arg(calculo->windowTitle()).arg(sitio.x()).arg(sitio.y()).arg(sitio.width())
                                                      .arg(sitio.height()).arg(l.x()).arg(l.y()).arg(l.width()).arg(l.height())
                                                      .arg(e.x()).arg(e.y()).arg(e.width()).arg(e.height())));
        // The width must exceed the title's text width by at least 80: a title measuring 300 needs
        // a window of 380 or more.
        QVERIFY2(calculo->width() >= calculo->fontMetrics().horizontalAdvance(calculo->windowTitle()) + 80,
                 qPrintable(calculo->windowTitle()));
        // The calculation window has a step panel of its own, which must already be stepping, at
        // step 1 and with its explanation written, without another click.
        QVERIFY(calculo->pasos()->activo());
        QCOMPARE(calculo->pasos()->paso(), 1);
        QVERIFY(!calculo->pasos()->explicacion()->text().isEmpty());
    }
};

// The screen is given to the offscreen platform in a file (as tst_Pantallas
// does); the run at 1366 x 768 and 100 % then runs the program again at the
// other two screens.
int main(int argc, char** argv) {
    const QSize tamano = pantallaPedida();
    // Declared outside the block below, so the folder outlives the application that uses the
    // screen file in it.
    QTemporaryDir carpeta(QDir::current().filePath(QStringLiteral("pantalla-XXXXXX")));
    // Must come before QApplication is constructed, since the platform plugin is loaded and sets
    // up its screens there.
    fijarPantallaOffscreen(carpeta, tamano, QStringLiteral("Pantalla"));
    int resultado = 0;
    {
        // The inner block destroys the application before the other runs are started.
        QApplication app(argc, argv);
        TestVentanasJunto t;
        resultado = QTest::qExec(&t, argc, argv);
    }
#ifndef Q_OS_WIN
    // The child runs have this variable set, which stops them from starting further runs. Setting
    // it by hand therefore tests that one screen only.
    if (!qEnvironmentVariableIsSet("PRACTICAS_PANTALLA")) {
        QStringList argumentos;
        // Passes on the command line, so a selection of tests also applies to the child runs.
        for (int i = 1; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
        for (const char* otra : {"1366x768", "1920x1080"}) {
            // Child processes inherit this environment. It is changed only after this process has
            // finished its own tests.
            qputenv("QT_SCALE_FACTOR", "1.5");
            qputenv("PRACTICAS_PANTALLA", otra);
            const int r = QProcess::execute(QString::fromLocal8Bit(argv[0]), argumentos);
            // Keeps the first failure: results 0, 3 and 1 give 3. QProcess::execute returns a
            // negative number when the program cannot start or crashes, which becomes 1.
            if (r != 0 && resultado == 0) resultado = r < 0 ? 1 : r;
        }
    }
#endif
    return resultado;
}
#include "tst_VentanasJunto.moc"
