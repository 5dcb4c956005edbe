// SPDX-License-Identifier: GPL-3.0-or-later
// The step view, the explanation line, the sub-computation windows and the
// worked examples, on real exercise windows and on small windows made here
// with content of their own.
#include "MessageCatcher.h"
#include "classical/FormTraza.h"
#include "Teclado.h"
#include "VentanaTrazada.h"
#include "ensenanza/EstadoVentana.h"
#include "ensenanza/PanelPasos.h"
#include "ensenanza/VentanaCalculo.h"
#include "shell/VentanaPractica.h"
#include "ayudas/Ayudas.h"
#include "shell/Registro.h"
#include "ensenanza/VistaPasos.h"
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <variant>

namespace {

QDialog* abrir(const char* entrada) {
    const registro::Practica* p = registro::porEntrada(QString::fromLatin1(entrada));
    if (!p) return nullptr;
    QDialog* w = ayudas::abrir(*p);
    w->show();
    QApplication::setActiveWindow(w);
    if (!QTest::qWaitForWindowActive(w)) return w;
    return w;
}

void pulsar(QWidget* w, const char* boton) {
    auto* b = w->findChild<QPushButton*>(QString::fromLatin1(boton));
    QVERIFY2(b, boton);
    b->click();
    QApplication::processEvents();
}

// The grid rows the view shows (not hidden), by grid row.
QList<int> filasVisibles(const StringGrid* g) {
    QList<int> filas;
    const int cuerpo = g->hasFixedHeaderRow() ? 1 : 0;
    for (int r = cuerpo; r < g->rowCount(); ++r)
        if (r - cuerpo < g->model()->rowCount() && !g->isRowHidden(r - cuerpo)) filas << r;
    return filas;
}

// The record's step grid in the window, or null.
StringGrid* g(QWidget* w, const registro::Practica& p) { return ayudas::rejillaDe(w, p); }

int filaActual(const StringGrid* g) { return g->currentIndex().row() + (g->hasFixedHeaderRow() ? 1 : 0); }

// Everything the student could read off the window apart from the view:
// every cell (those kept past the last row included) and every label.
QStringList loQueMuestra(const QWidget* w, const StringGrid* g) {
    QStringList t;
    for (int r = 0; r < g->rowCount() + 40; ++r)
        for (int c = 0; c < g->columnCount(); ++c) t << g->cell(c, r);
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->objectName() != QLatin1String("Explicacion")) t << l->objectName() + "=" + l->text() + (l->isVisible() ? "+" : "-");
    return t;
}

// The entries of the "Ver cálculo" submenu of the grid's context menu, opened
// with the mouse over model row `fila`.
QStringList verCalculoConElDerecho(StringGrid* g, int fila) {
    QStringList ofrecidos;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        if (auto* sub = menu->findChild<QMenu*>("MenuVerCalculo"))
            for (QAction* a : sub->actions()) ofrecidos << a->text();
        menu->close();
    });
    const QPoint punto = g->visualRect(g->model()->index(fila, 0)).center();
    QContextMenuEvent clic(QContextMenuEvent::Mouse, punto, g->viewport()->mapToGlobal(punto));
    QApplication::sendEvent(g->viewport(), &clic);
    return ofrecidos;
}

// Chooses the menu entry `texto` of the popup menu that comes up next.
void elegirEnMenu(const QString& texto) {
    QTimer::singleShot(0, [texto] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* a : menu->actions())
            if (a->text() == texto) {
                menu->close();
                a->trigger();
                return;
            }
        menu->close();
        QFAIL(qPrintable("sin la entrada " + texto));
    });
}

// A small window of our own: two fields, a check box, a grid of three step
// rows under a header, an output label and one that is hidden; it publishes
// the trace of its table (i, x: 1 7, 2 16, 3 25).
struct Ventana {
    struct Dialogo : VentanaPractica {
        using VentanaPractica::publicar;
    };
    std::unique_ptr<Dialogo> w = std::make_unique<Dialogo>();
    QLineEdit* a = new QLineEdit("7", w.get());
    QLineEdit* b = new QLineEdit("9", w.get());
    QCheckBox* c = new QCheckBox("&Marca", w.get());
    StringGrid* g = new StringGrid(w.get());
    QLabel* resultado = new QLabel("R = 16", w.get());
    QLabel* oculto = new QLabel("oculto", w.get());
    QPushButton* calcular = new QPushButton("&Calcular", w.get());

    Ventana() {
        w->setObjectName("Prueba");
        a->setObjectName("a");
        b->setObjectName("b");
        c->setObjectName("c");
        g->setObjectName("rejilla");
        resultado->setObjectName("resultado");
        oculto->setObjectName("oculto");
        calcular->setObjectName("calcular");
        oculto->hide();
        g->setFixedHeaderRow(true);
        g->setColumnCount(2);
        g->setRowCount(4);
        const QStringList celdas{"i", "x", "1", "7", "2", "16", "3", "25"};
        for (int k = 0; k < celdas.size(); ++k) g->setCell(k % 2, k / 2, celdas[k]);
        capa = new QVBoxLayout(w.get());
        for (QWidget* x : QWidgetList{a, b, c, g, resultado, oculto, calcular}) capa->addWidget(x);
        calcular->setDefault(true);
        auto t = std::make_shared<traza::Traza>();
        t->cabecera = {"i", "x"};
        auto tabla = std::make_shared<traza::TablaCeldas>(2);
        for (const auto& [i, x] : {std::pair{1, 7}, {2, 16}, {3, 25}}) tabla->anadir({traza::Celda::de_entero(i), traza::Celda::de_entero(x)});
        t->tabla = tabla;
        w->publicar(t);
    }
    QVBoxLayout* capa = nullptr;

    vista_pasos::Contenido contenido() const {
        vista_pasos::Contenido k;
        k.rejilla = g;
        k.lugar = colocacion::despuesDe(capa, g, capa);
        k.pasosTraza = registro::PasosPorFilas{[](const traza::Traza& t, std::size_t fila) {
            if (fila >= t.filas()) return std::string();
            return "Paso " + t.celda(fila, 0).texto + ": x = " + t.celda(fila, 1).texto;
        }};
        return k;
    }

    void mostrar(vista_pasos::Contenido k) {
        vista_pasos::instalar(w.get(), std::move(k));
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QApplication::processEvents();
    }
    QString explicacion() const { return w->findChild<QLabel*>("Explicacion")->text(); }
};

} // namespace

class TestVistaPasos : public QObject {
    Q_OBJECT

private slots:
    // Stepping is a view: the cells (those past the last row too), the
    // labels and the copied table stay exactly as the computation left them;
    // rows not reached are hidden and the current one is selected.
    void pasoAPasoEnseniaLasFilasUnaAUnaSinCambiarNada() {
        std::unique_ptr<QDialog> w(abrir("Exp"));
        QVERIFY(w);
        w->findChild<QLineEdit*>("a")->setText("2");
        w->findChild<QLineEdit*>("m")->setText("2147483647");  // more steps than the grid's 29 rows
        w->findChild<QLineEdit*>("n")->setText("1000");
        pulsar(w.get(), "Calc_expresion");
        auto* g = w->findChild<StringGrid*>("rejilla");
        const QStringList antes = loQueMuestra(w.get(), g);
        const QString tabla = g->tableText();

        pulsar(w.get(), "PasoAPaso");
        QCOMPARE(filasVisibles(g), QList<int>{1});
        QCOMPARE(filaActual(g), 1);
        pulsar(w.get(), "Siguiente");
        pulsar(w.get(), "Siguiente");
        QCOMPARE(filasVisibles(g), (QList<int>{1, 2, 3}));
        QCOMPARE(filaActual(g), 3);
        pulsar(w.get(), "Anterior");
        QCOMPARE(filasVisibles(g), (QList<int>{1, 2}));
        QCOMPARE(loQueMuestra(w.get(), g), antes);
        QCOMPARE(g->tableText(), tabla);

        // A fixed grid steps through the rows it holds, and no further.
        for (int i = 0; i < 40; ++i) pulsar(w.get(), "Siguiente");
        QCOMPARE(filaActual(g), 29);
        QVERIFY(!w->findChild<QPushButton*>("Siguiente")->isEnabled());

        pulsar(w.get(), "PasoAPaso");
        pulsar(w.get(), "Todo");
        QCOMPARE(filasVisibles(g).size(), 29);
        QVERIFY(!w->findChild<PanelPasos*>()->activo());
        QCOMPARE(loQueMuestra(w.get(), g), antes);
    }

    // A growing grid steps through the rows it was given.
    void unaRejillaQueCreceSeRecorreHastaSuUltimaFila() {
        std::unique_ptr<QDialog> w(abrir("RSA"));
        QVERIFY(w);
        pulsar(w.get(), "Cifrar");
        auto* g = w->findChild<StringGrid*>("Rejilla");
        const int filas = g->rowCount();
        QVERIFY(filas > 3);
        pulsar(w.get(), "PasoAPaso");
        for (int i = 0; i < filas + 5; ++i) pulsar(w.get(), "Siguiente");
        QCOMPARE(filaActual(g), filas - 1);
        QCOMPARE(filasVisibles(g).size(), filas - 1);
    }

    // F8 and Shift+F8 step from wherever the focus is; the arrows still
    // move inside the grid.
    void soloConElTeclado() {
        std::unique_ptr<QDialog> w(abrir("MCD"));
        QVERIFY(w);
        auto* a = w->findChild<QLineEdit*>("a");
        a->setText("1071");
        w->findChild<QLineEdit*>("b")->setText("462");
        QTest::keyClick(a, Qt::Key_Return);
        QApplication::processEvents();
        auto* g = w->findChild<StringGrid*>("rejilla");
        QTest::keyClick(a, Qt::Key_F8);
        QCOMPARE(filasVisibles(g), QList<int>{1});
        QTest::keyClick(a, Qt::Key_F8);
        QTest::keyClick(a, Qt::Key_F8);
        QCOMPARE(filaActual(g), 3);
        QTest::keyClick(a, Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(filaActual(g), 2);
        QCOMPARE(filasVisibles(g), (QList<int>{1, 2}));
        QVERIFY(a->hasFocus());
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(filaActual(g), 1);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(filaActual(g), 2);
    }

    // A new computation, an edit of an input or a reset of the grid by the
    // window's own handler ends the stepping: the whole new table shows.
    void calcularOEditarTerminaElPasoAPaso_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("rejilla");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("calcular de nuevo") << "Exp" << "rejilla" << "Calc_expresion" << "" << "";
        QTest::newRow("editar un campo") << "Exp" << "rejilla" << "Calc_expresion" << "n" << "100";
        QTest::newRow("el campo vacía la rejilla") << "DES" << "Rejilla" << "Cifrar" << "Clave" << "ABCDEFGH";
        QTest::newRow("cifrar con otro texto") << "RSA" << "Rejilla" << "Cifrar" << "Txt_cifr_descifr" << "OTRO TEXTO MAS LARGO";
    }
    void calcularOEditarTerminaElPasoAPaso() {
        QFETCH(QString, entrada);
        QFETCH(QString, rejilla);
        QFETCH(QString, boton);
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        std::unique_ptr<QDialog> w(abrir(entrada.toLatin1().constData()));
        QVERIFY(w);
        if (entrada == "Exp") {
            w->findChild<QLineEdit*>("a")->setText("3");
            w->findChild<QLineEdit*>("m")->setText("45");
            w->findChild<QLineEdit*>("n")->setText("1000");
        }
        pulsar(w.get(), boton.toLatin1().constData());
        auto* g = w->findChild<StringGrid*>(rejilla);
        pulsar(w.get(), "PasoAPaso");
        pulsar(w.get(), "Siguiente");
        auto* panel = w->findChild<PanelPasos*>();
        QVERIFY(panel->activo());
        if (!campo.isEmpty()) w->findChild<QWidget*>(campo)->setProperty("text", texto);
        else pulsar(w.get(), boton.toLatin1().constData());
        if (!campo.isEmpty() && entrada == "RSA") pulsar(w.get(), boton.toLatin1().constData());
        QApplication::processEvents();
        QVERIFY(!panel->activo());
        const int cuerpo = g->hasFixedHeaderRow() ? 1 : 0;
        QCOMPARE(filasVisibles(g).size(), g->rowCount() - cuerpo);
        QVERIFY(!w->findChild<QPushButton*>("Todo")->isEnabled());
        // And stepping the new table starts again from its first row; a
        // table left from the inputs before the edit is not stepped, the
        // line says why.
        pulsar(w.get(), "PasoAPaso");
        const bool recalculada = campo.isEmpty() || entrada == "RSA";
        if (!recalculada) {
            QVERIFY(!panel->activo());
            QVERIFY(panel->explicacion()->text().contains(QStringLiteral("pulse «")));
        } else if (g->lastRowWithText() >= cuerpo) {
            QCOMPARE(filaActual(g), cuerpo);
        }
    }

    // In every window: it opens at its final size, the view's controls come
    // after the window's own in the tab order, none is or becomes the default
    // button, their accelerators clash with no other, and the window's
    // default button is the one it always had.
    void ordenDeTabulacionYBotonPorDefecto_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("porDefecto");
        // Every record, the test's own window aside.
        for (const registro::Practica* r : registro::todas())
            if (r->ventana != QLatin1String("PruebaTrazada")) QTest::newRow(qPrintable(r->ventana)) << r->entrada << r->principal;
    }
    void ordenDeTabulacionYBotonPorDefecto() {
        QFETCH(QString, entrada);
        QFETCH(QString, porDefecto);
        MessageCatcher mensajes;
        std::unique_ptr<QDialog> w(abrir(entrada.toLatin1().constData()));
        QVERIFY(w);
        auto* panel = w->findChild<PanelPasos*>();
        QVERIFY(panel);
        // The window opens at the size that holds the view, and keeps it.
        QVERIFY(panel->isVisible());
        const QSize abierta = w->size();
        QApplication::processEvents();
        QApplication::processEvents();
        QCOMPARE(w->size(), abierta);
        QStringList propios;
        for (const QPushButton* b : panel->findChildren<QPushButton*>()) {
            propios << b->objectName();
            QVERIFY(!b->autoDefault());
        }
        QStringList orden = ordenDeTabulacion(w->nextInFocusChain());
        // Only the practice controls, where the window has them, follow the panel.
        QStringList practica{"TablaPractica"};
        if (const auto* fila = w->findChild<QWidget*>("FilaPractica"))
            for (const QWidget* c : fila->findChildren<QWidget*>())
                if (c->focusPolicy() & Qt::TabFocus) practica << c->objectName();
        while (!orden.isEmpty() && practica.contains(orden.last())) orden.removeLast();
        QVERIFY(orden.size() > propios.size());
        QCOMPARE(orden.mid(orden.size() - propios.size()), propios);
        QCOMPARE(botonPorDefecto(w.get()), porDefecto);
        pulsar(w.get(), porDefecto.toLatin1().constData());
        pulsar(w.get(), "PasoAPaso");
        pulsar(w.get(), "Siguiente");
        QCOMPARE(botonPorDefecto(w.get()), porDefecto);
        QStringList letras;
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            const qsizetype i = b->text().indexOf('&');
            if (i >= 0 && i + 1 < b->text().size()) letras << b->text().mid(i + 1, 1).toLower();
        }
        QCOMPARE(QSet<QString>(letras.begin(), letras.end()).size(), letras.size());
    }

    void letraLibreParaElAcelerador_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("usadas");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("la inicial") << "Todo" << "cm" << "&Todo";
        QTest::newRow("la inicial de otra palabra") << "Paso a paso" << "p" << "Paso &a paso";
        QTest::newRow("otra letra") << "Todo" << "t" << "T&odo";
        QTest::newRow("tras un símbolo") << "◀ Anterior" << "" << "◀ &Anterior";
        QTest::newRow("ni letras acentuadas") << "Ver cálculo" << "vercal" << "Ver cálc&ulo";
        QTest::newRow("ninguna libre") << "Todo" << "tod" << "Todo";
    }
    void letraLibreParaElAcelerador() {
        QFETCH(QString, texto);
        QFETCH(QString, usadas);
        QFETCH(QString, esperado);
        QString u = usadas;
        QCOMPARE(aceleradores::conLetraLibre(texto, u), esperado);
        if (esperado != texto) QCOMPARE(u.size(), usadas.size() + 1);
    }

    // The explanation line: the current step's, and, while not stepping,
    // the row the student clicks; it can be selected.
    void laExplicacionSigueElPasoYLaFilaElegida() {
        Ventana v;
        v.mostrar(v.contenido());
        pulsar(v.w.get(), "PasoAPaso");
        QCOMPARE(v.explicacion(), QString("Paso 1: x = 7"));
        QTest::keyClick(v.a, Qt::Key_F8);
        QCOMPARE(v.explicacion(), QString("Paso 2: x = 16"));
        pulsar(v.w.get(), "Todo");
        const QRect celda = v.g->visualRect(v.g->model()->index(2, 1));
        QTest::mouseClick(v.g->viewport(), Qt::LeftButton, {}, celda.center());
        QCOMPARE(v.explicacion(), QString("Paso 3: x = 25"));
        QVERIFY(v.w->findChild<QLabel*>("Explicacion")->textInteractionFlags() & Qt::TextSelectableByMouse);
    }

    // The window's inputs read as plain values: fields in tab order, check
    // boxes as 1/0.
    void lasEntradasDeLaVentana() {
        Ventana v;
        v.mostrar(v.contenido());
        v.c->setChecked(true);
        QCOMPARE(estado_ventana::camposDe(v.w.get(), {"c", "b", "a"}), (pasos::Campos{{"a", "7"}, {"b", "9"}, {"c", "1"}}));
    }

    // An example is typed in as the student would: every field entered,
    // changed and left, in tab order; a check box clicked when it must change.
    void unEjemploSeTecleaCampoACampo() {
        struct Prueba : VentanaPractica {
            QStringList registro;
            QLineEdit* a = new QLineEdit("1", this);
            QLineEdit* b = new QLineEdit("2", this);
            QCheckBox* c = new QCheckBox("Caja", this);
            QPushButton* fin = new QPushButton("Fin", this);
            Prueba() {
                a->setObjectName("a");
                b->setObjectName("b");
                c->setObjectName("c");
                auto* capa = new QVBoxLayout(this);
                for (QWidget* x : QWidgetList{a, b, c, fin}) capa->addWidget(x);
                for (QLineEdit* e : {a, b}) {
                    const QString n = e->objectName();
                    alEntrar(e, [this, n] { registro << "entra " + n; });
                    alCambiar(e, [this, n, e] { registro << "cambia " + n + " " + e->text(); });
                    alSalir(e, [this, n] { registro << "sale " + n; });
                }
                connect(c, &QCheckBox::clicked, this, [this] { registro << QString("pulsa c ") + (c->isChecked() ? "1" : "0"); });
            }
        } w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.fin->setFocus();
        w.registro.clear();
        estado_ventana::cargarEjemplo(&w, {"ejemplo", {{"c", "1"}, {"b", "20"}, {"a", "10"}}});
        QCOMPARE(w.registro, (QStringList{"entra a", "cambia a 10", "sale a", "entra b", "cambia b 20", "sale b", "pulsa c 1"}));
        QVERIFY(w.fin->hasFocus());
        w.registro.clear();
        estado_ventana::cargarEjemplo(&w, {"otra vez", {{"c", "1"}}});
        QVERIFY(w.registro.isEmpty());  // already checked: left as it is
    }

    // On real windows: the handlers that run while typing leave the window
    // as typing would (DES empties its table when a field changes; RSA hides
    // its results when a field is entered, even one that keeps its text).
    void unEjemploDejaLaVentanaComoLaDejariaElTeclado() {
        {
            std::unique_ptr<QDialog> w(abrir("DES"));
            pulsar(w.get(), "Cifrar");
            QVERIFY(w->findChild<StringGrid*>("Rejilla")->rowCount() > 2);
            estado_ventana::cargarEjemplo(w.get(), {"", {{"Txt_cifr_descifr", "ABCDEFGH"}, {"Clave", "12345678"}}});
            QCOMPARE(w->findChild<QWidget*>("Txt_cifr_descifr")->property("text").toString(), QString("ABCDEFGH"));
            QCOMPARE(w->findChild<StringGrid*>("Rejilla")->rowCount(), 2);
        }
        {
            std::unique_ptr<QDialog> w(abrir("RSA"));
            pulsar(w.get(), "Cifrar");
            auto* clave = w->findChild<QLabel*>("Label3");
            QVERIFY(clave->isVisible());
            estado_ventana::cargarEjemplo(w.get(), {"", {{"P", w->findChild<QLineEdit*>("P")->text().toStdString()}}});
            QVERIFY(!clave->isVisible());
        }
    }

    // Every window with stepping, through the gaps a student finds: before
    // any computation the keys say what to press; a table of the inputs shown
    // steps and explains; stepping ended ("Todo", an edit, "Practicar")
    // leaves the line empty; a table of inputs edited since is not stepped
    // (the line says why); during practice the keys do nothing.
    void elPasoAPasoDiceQueHacerYNuncaExplicaDatosViejos_data() {
        QTest::addColumn<QString>("ventana");
        for (const registro::Practica* p : registro::todas())
            if (!std::holds_alternative<std::monostate>(p->pasosTraza) && p->ejemplos && !p->ejemplos().empty())
                QTest::newRow(qPrintable(p->ventana)) << p->ventana;
    }
    void elPasoAPasoDiceQueHacerYNuncaExplicaDatosViejos() {
        QFETCH(QString, ventana);
        const registro::Practica& p = *registro::porVentana(ventana);
        MessageCatcher mensajes;
        std::unique_ptr<QDialog> w(abrir(qPrintable(p.entrada)));
        auto* v = qobject_cast<VentanaPractica*>(w.get());
        auto* panel = w->findChild<PanelPasos*>();
        QVERIFY(v && panel);
        QLabel* linea = panel->explicacion();
        QString boton = w->findChild<QPushButton*>(p.principal)->text();
        boton.remove(QLatin1Char('&'));
        const QString pulse = QStringLiteral("pulse «%1»").arg(boton);

        QTest::keyClick(w.get(), Qt::Key_F8);
        QVERIFY(!panel->activo());
        QVERIFY2(linea->text().contains(pulse), qPrintable(linea->text()));

        const pasos::Ejemplo ejemplo = p.ejemplos().front();
        const auto calcular = [&] {
            estado_ventana::cargarEjemplo(w.get(), ejemplo);
            pulsar(w.get(), ejemplo.boton.empty() ? qPrintable(p.principal) : ejemplo.boton.c_str());
        };
        calcular();
        QVERIFY(v->traza());
        pulsar(w.get(), "PasoAPaso");
        QVERIFY(panel->activo());
        QVERIFY2(!linea->text().contains(pulse), qPrintable(linea->text()));
        pulsar(w.get(), "Todo");
        QCOMPARE(linea->text(), QString());

        pulsar(w.get(), "PasoAPaso");
        QWidget* campo = w->findChild<QWidget*>(p.primero);
        if (auto* memo = qobject_cast<QPlainTextEdit*>(campo)) memo->setPlainText(memo->toPlainText() + "A");
        else campo->setProperty("text", campo->property("text").toString() + "1");
        QApplication::processEvents();
        QVERIFY(!panel->activo());
        QCOMPARE(linea->text(), QString());
        QTest::keyClick(w.get(), Qt::Key_F8);
        if (panel->activo())  // the window computed the new inputs itself
            QVERIFY(v->traza() && estado_ventana::deLosDatosActuales(w.get(), *v->traza()));
        else
            QVERIFY2(linea->text().contains(pulse), qPrintable(linea->text()));

        if (!p.practica) return;
        calcular();
        pulsar(w.get(), "PasoAPaso");
        pulsar(w.get(), "Practicar");
        auto* tabla = w->findChild<QWidget*>("NotaPractica");
        QVERIFY(tabla);
        QVERIFY(!panel->activo());
        QCOMPARE(linea->text(), QString());
        const QList<int> antes = g(w.get(), p) ? filasVisibles(g(w.get(), p)) : QList<int>{};
        QTest::keyClick(w.get(), Qt::Key_F8);
        QTest::keyClick(w.get(), Qt::Key_F8, Qt::ShiftModifier);
        QVERIFY(!panel->activo());
        QCOMPARE(linea->text(), QString());
        if (g(w.get(), p)) QCOMPARE(filasVisibles(g(w.get(), p)), antes);
    }

    // "Ver cálculo" is enabled exactly where the step offers a
    // sub-computation, and the list names each once; a right click offers
    // those of the row under the mouse, whichever row is selected.
    void verCalculoDondeElPasoOfreceAlgo_data() {
        QTest::addColumn<QString>("ventana");
        for (const registro::Practica* p : registro::todas())
            if (p->calculosTraza && p->ejemplos && !p->ejemplos().empty()) QTest::newRow(qPrintable(p->ventana)) << p->ventana;
    }
    void verCalculoDondeElPasoOfreceAlgo() {
        QFETCH(QString, ventana);
        const registro::Practica& p = *registro::porVentana(ventana);
        MessageCatcher mensajes;
        std::unique_ptr<QDialog> w(abrir(qPrintable(p.entrada)));
        const pasos::Ejemplo ejemplo = p.ejemplos().front();
        estado_ventana::cargarEjemplo(w.get(), ejemplo);
        pulsar(w.get(), ejemplo.boton.empty() ? qPrintable(p.principal) : ejemplo.boton.c_str());
        vista_pasos::Contenido k{g(w.get(), p), {}, p.pasosTraza, p.calculosTraza};
        auto* panel = w->findChild<PanelPasos*>();
        auto* ver = w->findChild<QPushButton*>("VerCalculo");
        auto* siguiente = w->findChild<QPushButton*>("Siguiente");
        pulsar(w.get(), "PasoAPaso");
        for (int i = 0; i < 60 && panel->activo(); ++i) {
            const auto lista = vista_pasos::calculosEn(w.get(), k, panel->paso());
            QCOMPARE(ver->isEnabled(), !lista.empty());
            QSet<QString> nombres;
            for (const auto& c : lista) {
                QVERIFY2(!nombres.contains(texto::aQt(c.nombre)), c.nombre.c_str());
                nombres << texto::aQt(c.nombre);
            }
            if (!siguiente->isEnabled()) break;
            pulsar(w.get(), "Siguiente");
        }

        StringGrid* rejilla = g(w.get(), p);
        if (!rejilla || std::holds_alternative<registro::PasosPorMarcas>(p.pasosTraza)) return;
        pulsar(w.get(), "Todo");
        rejilla->setCurrentIndex(rejilla->model()->index(0, 0));
        const int cuerpo = rejilla->hasFixedHeaderRow() ? 1 : 0;
        const int ultima = std::min(rejilla->model()->rowCount(), 12) - 1;
        const QStringList ofrecidos = verCalculoConElDerecho(rejilla, ultima);
        QStringList esperados;
        for (const auto& c : vista_pasos::calculosEn(w.get(), k, ultima + cuerpo)) esperados << texto::aQt(c.nombre);
        if (esperados.isEmpty()) esperados << QStringLiteral("No hay cálculos que ver en este paso");
        QCOMPARE(ofrecidos, esperados);
    }

    // "Ejemplos" lists the exercise's examples; choosing one types it in.
    void elBotonDeEjemplos() {
        Ventana v;
        auto k = v.contenido();
        k.ejemplos = [] { return std::vector<pasos::Ejemplo>{{"Uno", {{"a", "1"}}}, {"Dos", {{"a", "2"}, {"b", "22"}}}}; };
        v.mostrar(k);
        elegirEnMenu("Dos");
        pulsar(v.w.get(), "Ejemplos");
        QCOMPARE(v.a->text(), QString("2"));
        QCOMPARE(v.b->text(), QString("22"));
    }

    // "Ver cálculo" opens the row's sub-computation in a window of its own,
    // with its own stepping and explanations; editing an input closes it.
    void verCalculoAbreLaSubtablaYSeCierraAlEditar() {
        Ventana v;
        auto k = v.contenido();
        k.calculosTraza = [](const traza::Traza& t, int fila) {
            std::vector<pasos::CalculoOfrecido> lista;
            if (fila < 0) return lista;
            const std::string x = t.celda(static_cast<std::size_t>(fila), 1).texto;
            lista.push_back({"x de la fila " + std::to_string(fila + 1), [x] {
                                 return pasos::Calculo{"Cálculo de x", {"paso", "valor"}, {{"a", "3"}, {"b", x}}, {"empieza", "acaba en " + x}};
                             }});
            return lista;
        };
        v.mostrar(k);
        v.g->setCurrentIndex(v.g->model()->index(1, 0));
        pulsar(v.w.get(), "VerCalculo");
        auto* calculo = v.w->findChild<VentanaCalculo*>();
        QVERIFY(calculo);
        QVERIFY(calculo->isVisible() && !calculo->isModal());
        QCOMPARE(calculo->rejilla()->cell(1, 2), QString("16"));
        QCOMPARE(calculo->rejilla()->cell(0, 0), QString("paso"));
        calculo->pasos()->empezar();
        calculo->pasos()->siguiente();
        QCOMPARE(calculo->pasos()->explicacion()->text(), QString("acaba en 16"));
        // The grid's context menu offers the same for the row under the mouse.
        QTest::mouseClick(v.g->viewport(), Qt::RightButton, {}, v.g->visualRect(v.g->model()->index(2, 0)).center());
        const QStringList ofrecidos = verCalculoConElDerecho(v.g, 2);
        QCOMPARE(ofrecidos, QStringList{"x de la fila 3"});
        QPointer<VentanaCalculo> vigilada = calculo;
        v.a->setText("8");
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!vigilada);
    }

    // Steps given by marks highlight cells, text ranges and labels, and
    // taking them away leaves the controls as they were.
    void pasosPorMarcas() {
        Ventana v;
        auto* memo = new QPlainTextEdit("HOLA MUNDO", v.w.get());
        memo->setObjectName("memo");
        auto k = v.contenido();
        auto marcas = [](const traza::Traza&, int paso) {
            pasos::Marcas m;
            if (paso == 0) m = {{"rejilla", 1, 2, 0, 1}, {"memo", -1, -1, 5, 10}, {"resultado", -1, -1, 4, std::string::npos}};
            if (paso == 1) m = {{"rejilla", 0, 3}};
            return m;
        };
        k.pasosTraza = registro::PasosPorMarcas{marcas, [](const traza::Traza&, int paso) { return "paso " + std::to_string(paso); }};
        v.mostrar(k);
        const QStringList antes = loQueMuestra(v.w.get(), v.g);
        pulsar(v.w.get(), "PasoAPaso");
        QCOMPARE(v.explicacion(), QString("paso 0"));
        QCOMPARE(v.g->textMarks().size(), std::size_t(1));
        QCOMPARE(v.g->marksAt(v.g->model()->index(1, 1)), (std::vector<std::pair<qsizetype, qsizetype>>{{0, 1}}));
        QCOMPARE(v.resultado->selectedText(), QString("16"));
        QCOMPARE(memo->extraSelections().size(), 1);
        QCOMPARE(memo->extraSelections().first().cursor.selectedText(), QString("MUNDO"));
        QCOMPARE(filasVisibles(v.g).size(), 3);  // nothing hidden
        pulsar(v.w.get(), "Siguiente");
        QCOMPARE(v.resultado->selectedText(), QString());
        QVERIFY(memo->extraSelections().isEmpty());
        QCOMPARE(v.g->marksAt(v.g->model()->index(2, 0)).size(), std::size_t(1));
        QVERIFY(!v.w->findChild<QPushButton*>("Siguiente")->isEnabled());
        v.g->viewport()->repaint();  // drawing the marks is sound
        pulsar(v.w.get(), "Todo");
        QVERIFY(v.g->textMarks().empty());
        QCOMPARE(loQueMuestra(v.w.get(), v.g), antes);
        QCOMPARE(memo->toPlainText(), QString("HOLA MUNDO"));
    }

    // Playfair steps pair by pair: the pair's letters and substitutes marked
    // in the matrix, the pair in both memos; Vigenere column by column.
    void parejasDePlayfairYColumnasDeVigenere() {
        MessageCatcher mensajes;
        {
            std::unique_ptr<QDialog> w(abrir("Playfair"));
            QVERIFY(w);
            pulsar(w.get(), "Cifrar");
            auto* g = w->findChild<StringGrid*>("rejilla");
            auto* cifrado = w->findChild<QPlainTextEdit*>("text_cifrad");
            const QString salida = cifrado->toPlainText();
            pulsar(w.get(), "PasoAPaso");
            pulsar(w.get(), "Siguiente");
            QCOMPARE(g->textMarks().size(), std::size_t(4));
            QCOMPARE(filasVisibles(g).size(), 5);
            QCOMPARE(cifrado->extraSelections().size(), 1);
            QCOMPARE(cifrado->extraSelections().first().cursor.selectedText(), salida.mid(3, 2));
            QVERIFY(!w->findChild<QLabel*>("Explicacion")->text().isEmpty());
            pulsar(w.get(), "Todo");
            QVERIFY(g->textMarks().empty());
            QCOMPARE(cifrado->toPlainText(), salida);
        }
        {
            std::unique_ptr<QDialog> w(abrir("Vigenere"));
            QVERIFY(w);
            pulsar(w.get(), "Cifrar");
            auto* g = w->findChild<StringGrid*>("rejilla");
            pulsar(w.get(), "PasoAPaso");
            for (int i = 0; i < 3; ++i) pulsar(w.get(), "Siguiente");
            for (int fila = 0; fila < 3; ++fila)
                QCOMPARE(g->marksAt(g->model()->index(fila, 0)), (std::vector<std::pair<qsizetype, qsizetype>>{{3, 4}}));
            g->viewport()->repaint();
        }
        {
            // A trace wider than any column: the current letter is scrolled into view.
            std::unique_ptr<QDialog> w(abrir("Vigenere"));
            QVERIFY(w);
            w->findChild<QPlainTextEdit*>("text_ini")->setPlainText(QString("ABCDEFGHI ").repeated(10'000));
            pulsar(w.get(), "Cifrar");
            auto* g = w->findChild<StringGrid*>("rejilla");
            pulsar(w.get(), "PasoAPaso");
            QCOMPARE(g->horizontalScrollBar()->value(), 0);
            for (int letra : {1'000, 75'000, 99'999}) {
                g->setTextMarks({{0, 0, letra, letra + 1}});  // as the step view puts them
                const int vista = g->viewport()->width(), columna = g->columnWidth(0);
                const int texto = DelegadoTraza::ancho_celda(g->font(), 100'000);
                const double x = DelegadoTraza::inicio_texto(g->columnViewportPosition(0), columna, vista, texto) +
                                 double(texto - 8) * letra / 100'000;
                QVERIFY2(x >= 0 && x < vista, qPrintable(QString::number(x)));
            }
        }
        QCOMPARE(mensajes.texts, QStringList{});
    }

    // A record with the typed groups is explained from the trace its window
    // publishes: the steps are the rows of the trace's table, each read by
    // value (the grid shows x as "0010", the explanation says 10); "Ver
    // cálculo" is built from the trace's row; another trace ends the stepping.
    void losPasosLeenLaTrazaDeLaVentana() {
        MessageCatcher mensajes;
        std::unique_ptr<QDialog> w(abrir("PruebaTrazada"));
        auto* v = dynamic_cast<prueba_trazada::Ventana*>(w.get());
        QVERIFY(v);
        pulsar(v, "calcular");
        QCOMPARE(v->g->cell(1, 1), QString("0010"));
        auto* panel = v->findChild<PanelPasos*>();
        pulsar(v, "PasoAPaso");
        QCOMPARE(panel->explicacion()->text(), QString("Paso 1: x = 10"));
        pulsar(v, "Siguiente");
        pulsar(v, "Siguiente");
        QCOMPARE(panel->explicacion()->text(), QString("Paso 3: x = 55"));
        QCOMPARE(filaActual(v->g), 3);
        QVERIFY(!v->findChild<QPushButton*>("Siguiente")->isEnabled());
        pulsar(v, "Anterior");
        pulsar(v, "VerCalculo");
        auto* calculo = v->findChild<VentanaCalculo*>();
        QVERIFY(calculo);
        QCOMPARE(calculo->windowTitle(), QString("Potencia"));
        QCOMPARE(calculo->rejilla()->cell(1, 2), QString("49"));
        calculo->close();
        // Another trace: the stepping ends; without one there is nothing to explain.
        v->publicar(std::make_shared<const traza::Traza>(prueba_trazada::resolver({{"a", "2"}, {"m", "97"}, {"n", "2"}}, 1)));
        QVERIFY(!panel->activo());
        v->publicar(nullptr);
        v->g->setCurrentIndex(v->g->model()->index(0, 0));
        QCOMPARE(panel->explicacion()->text(), QString());
        QCOMPARE(mensajes.texts, QStringList{});
    }

    // Typed steps by marks replay the trace published when stepping started;
    // a window without a grid steps through the results its trace lists.
    void porMarcasYSinRejillaDesdeLaTraza() {
        {
            prueba_trazada::Ventana v;
            vista_pasos::Contenido k;
            k.rejilla = v.g;
            k.pasosTraza = registro::PasosPorMarcas{
                [](const traza::Traza& t, int paso) {
                    return paso < static_cast<int>(t.filas()) ? pasos::Marcas{{"rejilla", 2, paso + 1, 0, 2}} : pasos::Marcas{};
                },
                [](const traza::Traza& t, int paso) { return "base " + std::to_string(t.celda(static_cast<std::size_t>(paso), 2).partes[0].valor); }};
            vista_pasos::instalar(&v, std::move(k));
            v.show();
            QVERIFY(QTest::qWaitForWindowExposed(&v));
            pulsar(&v, "calcular");
            pulsar(&v, "PasoAPaso");
            const QString explicacion = v.findChild<LineaExplicacion*>()->text();
            QCOMPARE(explicacion, QString("base 7"));
            QCOMPARE(v.g->marksAt(v.g->model()->index(0, 2)), (std::vector<std::pair<qsizetype, qsizetype>>{{0, 2}}));
            pulsar(&v, "Siguiente");
            pulsar(&v, "Siguiente");
            QVERIFY(!v.findChild<QPushButton*>("Siguiente")->isEnabled());
            pulsar(&v, "calcular");
            QVERIFY(!v.findChild<PanelPasos*>()->activo());
            QVERIFY(v.g->textMarks().empty());
        }
        {
            prueba_trazada::Ventana v;
            vista_pasos::Contenido k;
            k.pasosTraza = registro::PasosPorFilas{[](const traza::Traza& t, std::size_t paso) {
                return paso < t.resultados.size() ? t.resultados[paso].nombre + " = " + t.resultados[paso].celda.texto : std::string();
            }};
            vista_pasos::instalar(&v, std::move(k));
            v.show();
            QVERIFY(QTest::qWaitForWindowExposed(&v));
            pulsar(&v, "calcular");
            pulsar(&v, "PasoAPaso");
            QCOMPARE(v.resultado->selectedText(), QString("R = 55"));
            QCOMPARE(v.findChild<LineaExplicacion*>()->text(), QString("resultado = 55"));
            QVERIFY(!v.findChild<QPushButton*>("Siguiente")->isEnabled());
        }
    }

    // A window without a grid steps through the output lines it shows.
    void sinRejillaSeRecorrenLasLineasDeResultado() {
        std::unique_ptr<QDialog> w(abrir("DistribucionClavesDiffieHellman"));
        QVERIFY(w);
        pulsar(w.get(), "Calcular");
        auto* AtoB = w->findChild<QLabel*>("AtoB");
        auto* BtoA = w->findChild<QLabel*>("BtoA");
        const QString a = AtoB->text(), b = BtoA->text();
        pulsar(w.get(), "PasoAPaso");
        QCOMPARE(AtoB->selectedText(), a);
        pulsar(w.get(), "Siguiente");
        QCOMPARE(AtoB->selectedText(), QString());
        QCOMPARE(BtoA->selectedText(), b);
        pulsar(w.get(), "Todo");
        QCOMPARE(BtoA->selectedText(), QString());
        QCOMPARE(AtoB->text(), a);
        QVERIFY(AtoB->isVisible() && BtoA->isVisible());
    }
};

QTEST_MAIN(TestVistaPasos)
#include "tst_VistaPasos.moc"
