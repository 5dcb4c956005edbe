// SPDX-License-Identifier: GPL-3.0-or-later
// Closing an exercise window while a loop of its own runs inside it (a
// message box, a pop-up menu, a dialog, the progress of a big job) takes the
// student back to the main menu, and the program goes on: it ends when the
// main menu is closed, and only then.
//
// Each case is a program of its own: this test started again with the case's
// name runs the main menu as the program does, opens the exercise from its
// entry, plays the case, closes the main menu once it is back and says what
// happened. A program that ends by itself shows as one that ended before the
// main menu was closed; a window touched after it was destroyed, as a
// sanitizer's report.
#include "AbrirVentana.h"
#include "MessageCatcher.h"
#include "shell/Aplicacion.h"
#include "ayudas/Ayudas.h"
#include "ensenanza/EstadoVentana.h"
#include "salida/Guardado.h"
#include "shell/P00_MenuPrincipal.h"
#include "shell/Registro.h"
#include "salida/TrabajoGrande.h"
#include "shell/VentanaAyuda.h"
#include "ensenanza/VentanaCalculo.h"
#include "widgets/CampoLargo.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// --- Inside the program of one case ---

// The widget of a loop running now, the innermost first: a pop-up menu, or a
// modal dialog other than the exercise window.
QWidget* bucleArriba(const QWidget* ejercicio) {
    if (QWidget* menu = QApplication::activePopupWidget()) return menu;
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != ejercicio ? modal : nullptr;
}

bool dentroDe(const QWidget* w, const char* clase) {
    for (; w; w = w->parentWidget())
        if (w->inherits(clase)) return true;
    return false;
}

// Answers a dialog or menu that comes on the way to the loop a case is
// after, the first time one of class `clase` is up (the watch goes with
// `ventana`, or when the caller deletes it: a watch left waiting would answer
// the loop the case is after).
QPointer<QTimer> responder(QWidget* ventana, const char* clase, std::function<void(QWidget*)> respuesta) {
    auto* t = new QTimer(ventana);
    QObject::connect(t, &QTimer::timeout, [t, clase, respuesta] {
        QWidget* w = bucleArriba(nullptr);
        if (!w || !w->inherits(clase)) return;
        t->stop();
        t->deleteLater();
        respuesta(w);
    });
    t->start(5);
    return t;
}

void menuContextual(QWidget* w) {
    QWidget* sitio = w;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) sitio = area->viewport();
    const QPoint punto(sitio->width() / 3, sitio->height() / 3);
    QContextMenuEvent e(QContextMenuEvent::Mouse, punto, sitio->mapToGlobal(punto));
    QApplication::sendEvent(sitio, &e);
}

void pulsar(QDialog* ventana, const char* boton) { QTest::mouseClick(ventana->findChild<QPushButton*>(boton), Qt::LeftButton); }

QTemporaryDir& carpeta() {
    static QTemporaryDir c;
    return c;
}

// The main action with the inputs empty: Enter in the first of them.
void accionConCamposVacios(QDialog* ventana, const registro::Practica& p) {
    QWidget* primero = nullptr;
    for (const registro::Campo& c : p.campos) {
        QWidget* w = ventana->findChild<QWidget*>(c.nombre);
        if (!w || !w->isVisibleTo(ventana) || !w->isEnabled()) continue;
        if (auto* l = qobject_cast<QLineEdit*>(w); l && !l->isReadOnly()) l->clear();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w); m && !m->isReadOnly()) m->clear();
        else if (auto* k = qobject_cast<CampoLargo*>(w)) k->setText(QString());
        else continue;
        if (!primero && !qobject_cast<QPlainTextEdit*>(w)) primero = w;
    }
    if (!primero) return;
    primero->setFocus();
    QTest::keyClick(primero, Qt::Key_Return);
}

// The window of the first sub-computation "Ver cálculo" offers on the table
// of a worked example, the examples tried in turn and each table row by row.
// An example is computed by its own button or the record's main one, never
// by the default button: the focus the example leaves on a button makes that
// one the default (Enter would press it), and it may be the closing one.
VentanaCalculo* abrirCalculo(QDialog* ventana, const registro::Practica& p) {
    const std::vector<pasos::Ejemplo> ejemplos = p.ejemplos ? p.ejemplos() : std::vector<pasos::Ejemplo>{};
    for (std::size_t e = 0; e == 0 || e < ejemplos.size(); ++e) {
        if (e < ejemplos.size()) {
            estado_ventana::cargarEjemplo(ventana, ejemplos[e]);
            const std::string& boton = ejemplos[e].boton;
            pulsar(ventana, boton.empty() ? qPrintable(p.principal) : boton.c_str());
        }
        QApplication::processEvents();  // the grid tells its view of its new rows
        StringGrid* g = rejillaDe(ventana);
        const int filas = g ? std::min(g->model()->rowCount(), 40) : 1;
        for (int fila = 0; fila < filas; ++fila) {
            if (g) g->setCurrentIndex(g->model()->index(fila, 0));
            // The menu of the computations, where "Ver cálculo" offers more than one.
            const QPointer<QTimer> menu = responder(ventana, "QMenu", [](QWidget* menu) {
                for (QAction* a : menu->actions())
                    if (a->isEnabled() && !a->isSeparator()) {
                        a->trigger();
                        break;
                    }
                menu->close();
            });
            pulsar(ventana, "VerCalculo");
            delete menu.data();
            if (auto* calculo = ventana->findChild<VentanaCalculo*>()) return calculo;
        }
    }
    return nullptr;
}

// A kind of loop: what the window must offer for it, how the student opens it
// (the call returns once the loop has ended), how the loop's widget is known
// while it runs and, when it is not the exercise window, the window that is
// closed from inside it.
struct Bucle {
    const char* nombre;
    std::function<bool(const registro::Practica&)> ofrece;
    std::function<void(QDialog*, const registro::Practica&)> abrir;
    std::function<bool(const QWidget*)> esEl;
    std::function<QWidget*(QDialog* ejercicio)> cerrada = [](QDialog* ejercicio) { return ejercicio; };
    // Played in every window that offers it, not only in the first where it
    // comes up: the sub-computation windows, each exercise's own.
    bool enCadaVentana = false;
};

bool conRejilla(const registro::Practica& p) { return !p.rejilla.isEmpty(); }
bool siempre(const registro::Practica&) { return true; }
template <class T>
std::function<bool(const QWidget*)> deClase() {
    return [](const QWidget* w) { return qobject_cast<const T*>(w) != nullptr; };
}

const std::vector<Bucle>& bucles() {
    static const std::vector<Bucle> lista = {
        {"mensaje", siempre, accionConCamposVacios, deClase<QMessageBox>()},
        {"ejemplos", [](const registro::Practica& p) { return bool(p.ejemplos); },
         [](QDialog* v, const registro::Practica&) { pulsar(v, "Ejemplos"); }, deClase<QMenu>()},
        // A menu of the computations, or the window of the only one.
        {"verCalculo", [](const registro::Practica& p) { return bool(p.calculosTraza); },
         [](QDialog* v, const registro::Practica&) { pulsar(v, "VerCalculo"); },
         [](const QWidget* w) { return qobject_cast<const QMenu*>(w) || qobject_cast<const VentanaCalculo*>(w); },
         [](QDialog* ejercicio) -> QWidget* { return ejercicio; }, true},
        {"menuRejilla", conRejilla,
         [](QDialog* v, const registro::Practica&) { menuContextual(rejillaDe(v)); }, deClase<QMenu>()},
        {"pregunta", conRejilla,
         [](QDialog* v, const registro::Practica&) {
             trabajoGrande::umbrales().bytes = 1;
             guardado::setElegirArchivo([](QWidget*) { return carpeta().filePath(QStringLiteral("pregunta.csv")); });
             QTest::keySequence(v, QKeySequence::Save);
         },
         [](const QWidget* w) { return w->objectName() == QLatin1String("TrabajoGrande"); }},
        {"guardar", conRejilla, [](QDialog* v, const registro::Practica&) { QTest::keySequence(v, QKeySequence::Save); },
         deClase<QFileDialog>()},
        {"imprimir", conRejilla, [](QDialog* v, const registro::Practica&) { QTest::keySequence(v, QKeySequence::Print); },
         deClase<QPrintDialog>()},
        {"progreso", conRejilla,
         [](QDialog* v, const registro::Practica&) {
             // The save holds at its first row with its progress dialog up,
             // as a long one would, until the case has closed the window
             // from inside it (the dialog then is cancelled or gone).
             trabajoGrande::setAlAvanzar([](QProgressDialog& d, qint64) {
                 const QPointer<QProgressDialog> dialogo(&d);
                 dialogo->show();
                 for (int i = 0; i < 3000 && dialogo && !dialogo->wasCanceled(); ++i) QTest::qWait(10);
             });
             guardado::setElegirArchivo([](QWidget*) { return carpeta().filePath(QStringLiteral("progreso.csv")); });
             QTest::keySequence(v, QKeySequence::Save);
         },
         deClase<QProgressDialog>()},
        {"hojaDeEjercicios", [](const registro::Practica& p) { return p.practica && p.practica->ejercicio; },
         [](QDialog* v, const registro::Practica&) { pulsar(v, "ImprimirHoja"); }, deClase<QInputDialog>()},
        {"impresoraDeLaHoja", [](const registro::Practica& p) { return p.practica && p.practica->ejercicio; },
         [](QDialog* v, const registro::Practica&) {
             responder(v, "QInputDialog", [](QWidget* d) { static_cast<QDialog*>(d)->accept(); });
             pulsar(v, "ImprimirHoja");
         },
         deClase<QPrintDialog>()},
        {"menuDelCalculo", [](const registro::Practica& p) { return bool(p.calculosTraza); },
         [](QDialog* v, const registro::Practica& p) {
             if (VentanaCalculo* calculo = abrirCalculo(v, p)) menuContextual(calculo->rejilla());
         },
         [](const QWidget* w) { return qobject_cast<const QMenu*>(w) && dentroDe(w, "VentanaCalculo"); },
         [](QDialog* ejercicio) -> QWidget* { return ejercicio; }, true},
        // The sub-computation window closed from inside its own menu.
        {"menuDelCalculoCerrado", [](const registro::Practica& p) { return bool(p.calculosTraza); },
         [](QDialog* v, const registro::Practica& p) {
             if (VentanaCalculo* calculo = abrirCalculo(v, p)) menuContextual(calculo->rejilla());
         },
         [](const QWidget* w) { return qobject_cast<const QMenu*>(w) && dentroDe(w, "VentanaCalculo"); },
         [](QDialog* v) -> QWidget* { return v->findChild<VentanaCalculo*>(); }, true},
        {"menuDeLaAyuda", siempre,
         [](QDialog* v, const registro::Practica&) {
             QTest::keySequence(v, QKeySequence::HelpContents);
             auto* ayuda = v->findChild<VentanaAyuda*>();
             if (ayuda) menuContextual(ayuda->findChild<QTextBrowser*>());
         },
         [](const QWidget* w) { return qobject_cast<const QMenu*>(w) && dentroDe(w, "VentanaAyuda"); }},
    };
    return lista;
}

const Bucle* bucle(const QString& nombre) {
    for (const Bucle& b : bucles())
        if (nombre == QLatin1String(b.nombre)) return &b;
    return nullptr;
}

// Tells of every window that comes up.
class Testigo : public QObject {
public:
    explicit Testigo(std::function<void(QWidget*)> f) : f_(std::move(f)) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) f_(static_cast<QWidget*>(o));
        return false;
    }

private:
    std::function<void(QWidget*)> f_;
};

// The closing accelerator of the window: that of its "&Menu principal" button.
QKeySequence atajoDeCierre(const QDialog* ventana) {
    for (const QPushButton* b : ventana->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&Menu principal")) return QKeySequence::mnemonic(b->text());
    return {};
}

// One case, as a program: "atajo" presses the window's closing accelerator
// and opens the loop at once (the button closes the window a moment later,
// with the loop running); "dentro" opens the loop and closes the window from
// inside it; "borrar" destroys it from inside the loop instead, the window
// shown beside the main menu (the main menu's own windows are not destroyed
// by anyone else). Prints what happened, one "name: value" a line.
int caso(int argc, char** argv) {
    const QString forma = QString::fromLatin1(argv[2]);
    const Bucle* b = bucle(QString::fromLatin1(argv[3]));
    const QString ventana = QString::fromLatin1(argv[4]);
    Aplicacion aplicacion(argc, argv);
    const registro::Practica* p = registro::porVentana(ventana);
    const bool atajo = forma == QLatin1String("atajo"), borrar = forma == QLatin1String("borrar");
    if (!b || !p || (!atajo && !borrar && forma != QLatin1String("dentro"))) return 2;

    bool visto = false;        // the loop came up
    bool sobrevivio = false;   // it was still up after the window had gone
    bool menuDeNuevo = false;  // the main menu came back, with nothing else on screen
    bool cerrado = false;      // this program closed the main menu
    bool siguio = false;       // ... and the program went on after that
    QStringList quedan;        // what else was on screen with the main menu back
    bool sinAtajo = false;

    TMenuPrincipal menu(ayudas::abrir);
    menu.show();
    QPointer<QDialog> ejercicio;
    bool abierta = false, hecho = false;
    // Closes, or destroys, the window the case is about.
    const auto acabar = [&](QWidget* w) {
        hecho = true;
        if (!w) return;
        if (borrar) delete w;
        else w->close();
    };
    Testigo testigo([&](QWidget* w) { visto |= b->esEl(w); });
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (cerrado) {
            siguio = true;
            QCoreApplication::exit(3);
            return;
        }
        if (!abierta) return;
        QWidget* arriba = bucleArriba(ejercicio);
        if (ejercicio && ejercicio->isVisible()) {
            if (!atajo && !hecho && arriba && b->esEl(arriba)) acabar(b->cerrada(ejercicio));
            return;
        }
        if (arriba && arriba != &menu) {
            sobrevivio = true;
            arriba->close();
            return;
        }
        if (!menu.isVisible()) return;
        menuDeNuevo = true;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &menu && w->isVisible()) quedan << QString::fromLatin1(w->metaObject()->className());
        cerrado = true;
        menu.close();
    });
    vigia.start(5);

    const auto jugarEn = [&](QDialog* d) {
        ejercicio = d;
        abierta = true;
        if (!QTest::qWaitForWindowActive(d)) return;
        if (atajo) {
            const QKeySequence teclas = atajoDeCierre(d);
            sinAtajo = teclas.isEmpty();
            QTest::keySequence(d, teclas);
        }
        b->abrir(d, *p);
        // What the case did not close from inside the loop goes now.
        if (!atajo && ejercicio) {
            hecho = false;
            acabar(ejercicio);
        }
    };
    if (borrar) {
        QTimer::singleShot(0, &menu, [&] {
            QDialog* d = ayudas::abrir(*p);
            d->show();
            jugarEn(d);
        });
    } else {
        whenModalDialog(jugarEn);
        QTimer::singleShot(0, &menu, [&] { menu.findChild<QAction*>(p->entrada)->trigger(); });
    }
    aplicacion.exec();

    QTextStream informe(stdout);
    informe << "visto: " << visto << "\nsobrevivio: " << sobrevivio << "\nmenuDeNuevo: " << menuDeNuevo
            << "\nquedan: " << quedan.join(QLatin1Char(',')) << "\ncerrado: " << cerrado << "\nsiguio: " << siguio
            << "\nsinAtajo: " << sinAtajo << "\n";
    return 0;
}

// --- The test: one program per case ---

QMap<QString, QString> jugar(const QString& forma, const QString& bucle, const QString& ventana, QString& errores) {
    QProcess programa;
    programa.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--caso"), forma, bucle, ventana});
    programa.waitForFinished(-1);
    errores = QString::fromLocal8Bit(programa.readAllStandardError());
    QMap<QString, QString> informe;
    if (programa.exitStatus() != QProcess::NormalExit || programa.exitCode() != 0) return informe;
    // A Windows program's standard output ends its lines with "\r\n".
    const QString salida = QString::fromLocal8Bit(programa.readAllStandardOutput()).remove(QLatin1Char('\r'));
    for (const QString& linea : salida.split(QLatin1Char('\n'))) {
        const qsizetype dos = linea.indexOf(QStringLiteral(": "));
        if (dos > 0) informe[linea.left(dos)] = linea.mid(dos + 2);
    }
    return informe;
}

} // namespace

class TestCierre : public QObject {
    Q_OBJECT
private slots:
    void cerrarConUnBucleDentro_data() {
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("bucle");
        QTest::addColumn<QString>("ventana");
        // Every window, by its closing accelerator with a loop opened at once.
        for (const registro::Practica* p : registro::todas())
            for (const char* nombre : {"mensaje", "ejemplos", "verCalculo"})
                if (bucle(QString::fromLatin1(nombre))->ofrece(*p))
                    QTest::addRow("atajo %s %s", qPrintable(p->ventana), nombre) << "atajo" << nombre << p->ventana;
        // Every kind of loop, its window closed or destroyed from inside, in
        // the first window where it comes up (the sub-computation windows' in
        // every window that has them).
        for (const char* forma : {"dentro", "borrar"})
            for (const Bucle& b : bucles()) QTest::addRow("%s %s", forma, b.nombre) << forma << b.nombre << QString();
    }

    void cerrarConUnBucleDentro() {
        QFETCH(QString, forma);
        QFETCH(QString, bucle);
        QFETCH(QString, ventana);
        QStringList ventanas{ventana};
        if (ventana.isEmpty()) {
            ventanas.clear();
            for (const registro::Practica* p : registro::todas())
                if (::bucle(bucle)->ofrece(*p)) ventanas << p->ventana;
        }
        bool visto = false;
        for (const QString& v : ventanas) {
            QString errores;
            const auto informe = jugar(forma, bucle, v, errores);
            QVERIFY2(!informe.isEmpty(), qPrintable(v + ": " + errores));
            QCOMPARE(informe["sinAtajo"], QString("0"));
            QVERIFY2(informe["cerrado"] == "1", qPrintable(v + ": the program ended before the main menu was closed"));
            QCOMPARE(informe["menuDeNuevo"], QString("1"));
            QCOMPARE(informe["quedan"], QString());
            QVERIFY2(informe["sobrevivio"] == "0", qPrintable(v + ": the loop outlived its window"));
            QVERIFY2(informe["siguio"] == "0", qPrintable(v + ": closing the main menu did not end the program"));
            if (informe["visto"] != "1") continue;
            visto = true;
            if (!ventana.isEmpty() || !::bucle(bucle)->enCadaVentana) return;
        }
        if (visto) return;
#ifdef Q_OS_WIN
        // There the print dialog is Windows' own, no Qt window a case can
        // see, and the optimised build saves the long table before the
        // progress dialog's delay is up.
        if (bucle == "imprimir" || bucle == "impresoraDeLaHoja" || bucle == "progreso")
            QSKIP("on Windows this loop does not come up as a Qt window");
#endif
        if (forma != "atajo") QFAIL("the loop never came up");
        QSKIP("the window opens no such loop");
    }
};

int main(int argc, char** argv) {
    if (argc == 5 && qstrcmp(argv[1], "--caso") == 0) return caso(argc, argv);
    QApplication aplicacion(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestCierre prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_Cierre.moc"
