// SPDX-License-Identifier: GPL-3.0-or-later
// Every window on a small screen: 1366 x 768, at 100 % and at 150 % scaling
// (the program runs itself again under QT_SCALE_FACTOR=1.5). Every window
// opens wholly on the screen, an exercise window centred on it; every control
// is within the window or brought into view by its scroll area, and no
// control is squeezed below the least size it asks for. At 100 % every
// window fits, and none scrolls. With PRACTICAS_CAPTURAS=<folder> each window
// is also saved as a PNG.
#include "MessageCatcher.h"
#include "PantallaOffscreen.h"
#include "ayudas/Ayudas.h"
#include "shell/P00_MenuPrincipal.h"
#include "shell/Registro.h"
#include "widgets/CampoLargo.h"
#include "widgets/StringGrid.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QSize kPantalla(1366, 768);

bool esControl(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const StringGrid*>(w) || qobject_cast<const CampoLargo*>(w);
}

// The visible controls of a window, not the parts of a composite one.
QList<QWidget*> controles(QWidget* ventana) {
    QList<QWidget*> lista;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        if (!esControl(w) || !w->isVisibleTo(ventana) || w->isWindow()) continue;
        bool interior = false;
        for (QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget())
            if (esControl(p)) interior = true;
        if (!interior) lista << w;
    }
    return lista;
}

// Controls out of reach: outside the window and not brought into view by
// its scroll area, or squeezed below their least size.
QStringList fueraDeAlcance(QWidget* ventana) {
    QStringList f;
    auto* area = ventana->findChild<QScrollArea*>(QStringLiteral("desplazamiento"));
    for (QWidget* w : controles(ventana)) {
        const QString nombre = w->objectName();
        const QSize minimo = w->minimumSizeHint().expandedTo(w->minimumSize());
        if (w->width() < minimo.width() || w->height() < minimo.height())
            f << QString("%1: %2x%3 bajo su mínimo %4x%5").arg(nombre).arg(w->width()).arg(w->height())
                     .arg(minimo.width()).arg(minimo.height());
        // Every part of the scrolled content can be scrolled into view.
        if (area && area->widget()->isAncestorOf(w)) {
            if (!area->widget()->rect().contains(QRect(w->mapTo(area->widget(), QPoint(0, 0)), w->size())))
                f << nombre + ": fuera de lo que se desplaza";
        } else if (!ventana->rect().contains(QRect(w->mapTo(ventana, QPoint(0, 0)), w->size()))) {
            f << nombre + ": fuera de la ventana";
        }
    }
    return f;
}

void capturar(QWidget* ventana, const QString& nombre) {
    const QString carpeta = qEnvironmentVariable("PRACTICAS_CAPTURAS");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    ventana->grab().save(carpeta + "/" + nombre + ".png");
}

double escala() { return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0; }

} // namespace

class TestPantallas : public QObject {
    Q_OBJECT

    static void mostrarResultados(QDialog* d) {
        MessageCatcher catcher;
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->isDefault()) {
                b->click();
                break;
            }
        QTest::qWait(20);
    }

    static QRect pantalla() { return QGuiApplication::primaryScreen()->availableGeometry(); }

private slots:
    void initTestCase() {
#ifdef Q_OS_WIN
        // The Windows build runs its suite under Wine, where the offscreen
        // platform is not given the laptop's screen by its configuration
        // file; the windows' fit is checked by the native run.
        QSKIP("La pantalla de 1366x768 no se puede fijar en la plataforma offscreen de esta compilación.");
#endif
        // The screen really is 1366 x 768 device pixels at the scale asked for.
        const QScreen* s = QGuiApplication::primaryScreen();
        QCOMPARE(s->devicePixelRatio(), escala());
        QVERIFY(qAbs(s->geometry().width() * escala() - kPantalla.width()) <= escala());
        QVERIFY(qAbs(s->geometry().height() * escala() - kPantalla.height()) <= escala());
    }

    void ventanas_data() {
        QTest::addColumn<QString>("entrada");
        for (const registro::Practica* p : registro::todas()) QTest::newRow(qPrintable(p->entrada)) << p->entrada;
    }

    void ventanas() {
        QFETCH(QString, entrada);
        const registro::Practica* practica = registro::porEntrada(entrada);
        QVERIFY(practica);
        std::unique_ptr<QDialog> d(ayudas::abrir(*practica));
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        QTest::qWait(20);
        const QRect marco = d->frameGeometry();
        QVERIFY2(pantalla().contains(marco), qPrintable(QString("%1,%2 %3x%4").arg(marco.x()).arg(marco.y())
                                                             .arg(marco.width()).arg(marco.height())));
        QVERIFY(qAbs(marco.center().x() - pantalla().center().x()) <= 1);
        QVERIFY(qAbs(marco.center().y() - pantalla().center().y()) <= 1);
        if (escala() == 1.0) QVERIFY(!d->findChild<QScrollArea*>(QStringLiteral("desplazamiento")));

        mostrarResultados(d.get());
        QTest::qWait(20);
        capturar(d.get(), QString("%1-%2").arg(entrada).arg(qRound(escala() * 100)));
        QVERIFY(pantalla().contains(d->frameGeometry()));
        const QStringList f = fueraDeAlcance(d.get());
        QVERIFY2(f.isEmpty(), qPrintable(f.join(QStringLiteral("; "))));
    }

    // The main menu opens where it was laid out, wholly on the screen.
    void menuPrincipal() {
        TMenuPrincipal menu(ayudas::abrir);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QVERIFY(pantalla().contains(menu.frameGeometry()));
        const QStringList f = fueraDeAlcance(&menu);
        QVERIFY2(f.isEmpty(), qPrintable(f.join(QStringLiteral("; "))));
    }
};

// The screen is given to the offscreen platform in a file, by a path
// relative to the current folder (a ':' in it would end the platform's
// options). The run at 100 % then runs the program again at 150 %.
int main(int argc, char** argv) {
    QTemporaryDir carpeta(QDir::current().filePath(QStringLiteral("pantalla-XXXXXX")));
    fijarPantallaOffscreen(carpeta, kPantalla, QStringLiteral("Portatil"));
    int resultado = 0;
    {
        QApplication app(argc, argv);
        TestPantallas t;
        resultado = QTest::qExec(&t, argc, argv);
    }
#ifdef Q_OS_WIN
    const bool otraEscala = false;  // the run at 100 % has skipped already
#else
    const bool otraEscala = !qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
#endif
    if (otraEscala) {
        qputenv("QT_SCALE_FACTOR", "1.5");
        QStringList argumentos;
        for (int i = 1; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
        const int escalado = QProcess::execute(QString::fromLocal8Bit(argv[0]), argumentos);
        if (escalado != 0) resultado = resultado ? resultado : (escalado < 0 ? 1 : escalado);
    }
    return resultado;
}
#include "tst_Pantallas.moc"
