// SPDX-License-Identifier: GPL-3.0-or-later
// Practising on the real exercise windows: the practice table in the grid's
// place, checking, hints and the solution; numbered exercises typed in; the
// exercise sheet printed to a PDF file. With PRACTICAS_CAPTURAS=<folder> each
// window is also saved as a PNG while practising.
#include "MessageCatcher.h"
#include "Teclado.h"
#include "ensenanza/EstadoVentana.h"
#include "salida/Impresion.h"
#include "ayudas/Ayudas.h"
#include "ensenanza/PanelPasos.h"
#include "ensenanza/VentanaCalculo.h"
#include "shell/Registro.h"
#include "ensenanza/VistaPasos.h"
#include "ensenanza/HojaEjercicios.h"
#include "ensenanza/VistaPractica.h"
#include "widgets/StringGrid.h"
#include "widgets/TablaPractica.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<QDialog> abrir(const QString& ventana) {
    const registro::Practica* p = registro::porVentana(ventana);
    if (!p) return nullptr;
    std::unique_ptr<QDialog> w(ayudas::abrir(*p));
    w->show();
    QApplication::setActiveWindow(w.get());
    (void)QTest::qWaitForWindowActive(w.get());
    return w;
}

void pulsar(QWidget* w, const char* boton) {
    auto* b = w->findChild<QPushButton*>(QString::fromLatin1(boton));
    QVERIFY2(b, boton);
    QVERIFY2(b->isEnabled(), boton);
    b->click();
    QApplication::processEvents();
}

// Types the fields in, and lets the fields' change news through, as the
// student's next click would.
void teclear(QWidget* w, const pasos::Campos& campos) {
    estado_ventana::cargarEjemplo(w, pasos::Ejemplo{{}, campos});
    QApplication::processEvents();
}

// Loads numbered exercise `numero` as the student does: typed in
// "Ejercicio nº", then Enter.
void cargarNumero(QWidget* w, const char* numero) {
    auto* campo = w->findChild<QLineEdit*>("NumeroEjercicio");
    QVERIFY(campo);
    campo->setText(QString::fromLatin1(numero));
    QTest::keyClick(campo, Qt::Key_Return);
}

QString nota(const QWidget* w) { return w->findChild<QLabel*>("NotaPractica")->text(); }

TablaPractica* tablaDe(const QWidget* w) { return w->findChild<TablaPractica*>(); }

void escribir(TablaPractica* t, int fila, int columna, const QString& texto) {
    QTableWidgetItem* i = t->item(fila, columna);
    QVERIFY(i);
    i->setText(texto);
}

// Everything the window shows of its own: every cell and every label but the
// practice note, with whether it is shown.
QStringList loQueMuestra(const QWidget* w) {
    QStringList t;
    for (const StringGrid* g : w->findChildren<StringGrid*>()) {
        t << g->objectName() + (g->isVisible() ? "+" : "-");
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c) t << g->cell(c, r);
    }
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->objectName() != QLatin1String("NotaPractica"))
            t << l->objectName() + "=" + l->text() + (l->isVisible() ? "+" : "-");
    for (const QLineEdit* l : w->findChildren<QLineEdit*>())
        if (!qobject_cast<TablaPractica*>(l->parentWidget() ? l->parentWidget()->parentWidget() : nullptr))
            t << l->objectName() + "=" + l->text();
    return t;
}

// The sheet is read back with poppler's pdftotext, a program of the host: a
// build for another system (Windows, under Wine) cannot start it.
#define siNoHayPdftotextSeSalta()                                                       \
    do {                                                                                \
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())      \
            QSKIP("pdftotext is not available to this build: the sheet is not read back"); \
    } while (false)

QString pdfATexto(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The numbered exercises a record gives (empty: none).
std::function<pasos::Campos(std::uint64_t)> ejercicioDe(const registro::Practica& r) {
    return r.practica ? r.practica->ejercicio : nullptr;
}

} // namespace

class TestPractica : public QObject {
    Q_OBJECT
private slots:
    // Every window with a step table: a numbered exercise (the random-key RSA
    // takes RSA's) practised, solved and checked right; the practice table
    // holds the grid's rows under its header, the given columns filled and the
    // others empty.
    void cadaVentana_data() {
        QTest::addColumn<QString>("ventana");
        for (const registro::Practica* r : registro::todas())
            if (r->practica && !r->rejilla.isEmpty()) QTest::newRow(qPrintable(r->ventana)) << r->ventana;
    }
    void cadaVentana() {
        QFETCH(QString, ventana);
        MessageCatcher mensajes;
        auto w = abrir(ventana);
        QVERIFY(w);
        const registro::Practica& r = *registro::porVentana(ventana);
        QVERIFY(r.practica);
        QCOMPARE(bool(ejercicioDe(r)), ventana != QLatin1String("Form11b_RSA_Aleat"));
        teclear(w.get(), (ejercicioDe(r) ? ejercicioDe(r) : ejercicioDe(*registro::porVentana("Form11_RSA")))(4711));
        QApplication::processEvents();
        auto* g = w->findChild<StringGrid*>(r.rejilla);
        const bool rejillaVisible = g->isVisible();
        const QSize tamano = w->size();
        pulsar(w.get(), "Practicar");
        QVERIFY2(mensajes.texts.isEmpty(), qPrintable(mensajes.texts.join('\n')));
        // The practice table takes the grid's room: the window keeps its size
        // (one whose grid shows only with a result grows as that would).
        QApplication::processEvents();
        if (rejillaVisible) QCOMPARE(w->size(), tamano);
        TablaPractica* t = tablaDe(w.get());
        QVERIFY(t && t->isVisible());
        // A table of its own stands beside the grid, which stays as it was.
        QCOMPARE(g->isVisible(), r.practica->junto);
        QVERIFY(t->rowCount() > 0 && t->rowCount() <= 64);
        int aRellenar = 0;
        for (int f = 0; f < t->rowCount(); ++f)
            for (int c = 0; c < t->columnCount(); ++c)
                if (t->aRellenar(f, c)) {
                    ++aRellenar;
                    QVERIFY(t->respuesta(f, c).isEmpty());
                }
        QVERIFY(aRellenar > 0);
        if (const QString carpeta = qEnvironmentVariable("PRACTICAS_CAPTURAS"); !carpeta.isEmpty()) {
            pulsar(w.get(), "Pista");
            w->grab().save(carpeta + "/" + ventana + "-practica.png");
        }
        pulsar(w.get(), "VerSolucion");
        pulsar(w.get(), "Corregir");
        QVERIFY2(nota(w.get()).startsWith(QStringLiteral("¡Enhorabuena!")), qPrintable(nota(w.get())));
        // Editing an input puts the window's grid back as it was.
        QWidget* campo = w->findChild<QWidget*>(r.campos.front().nombre);
        const std::string antes = estado_ventana::textoDe(campo);
        estado_ventana::cargarEjemplo(w.get(), pasos::Ejemplo{{}, {{r.campos.front().nombre.toStdString(), antes + "1"}}});
        QApplication::processEvents();
        QVERIFY(!t->isVisible());
        QCOMPARE(g->isVisible(), rejillaVisible);
    }

    // Practice started again and again, then the window's main action: the
    // window's own grid is back, as after any computation.
    void empezarDeNuevoDevuelveLaRejilla_data() { cadaVentana_data(); }
    void empezarDeNuevoDevuelveLaRejilla() {
        QFETCH(QString, ventana);
        MessageCatcher mensajes;
        auto w = abrir(ventana);
        const registro::Practica& r = *registro::porVentana(ventana);
        teclear(w.get(), (ejercicioDe(r) ? ejercicioDe(r) : ejercicioDe(*registro::porVentana("Form11_RSA")))(4711));
        auto* g = w->findChild<StringGrid*>(r.rejilla);
        for (int vez = 0; vez < 3; ++vez) pulsar(w.get(), "Practicar");
        QVERIFY(tablaDe(w.get())->isVisible());
        pulsar(w.get(), qPrintable(r.principal));
        QApplication::processEvents();
        QVERIFY2(mensajes.texts.isEmpty(), qPrintable(mensajes.texts.join('\n')));
        QVERIFY(!tablaDe(w.get())->isVisible());
        QVERIFY(g->isVisible());
        QVERIFY(g->lastRowWithText() >= (g->hasFixedHeaderRow() ? 1 : 0));
    }

    // Loading a numbered exercise over a computation: the fields are typed as
    // the student would (a memo the exercise does not give emptied), the
    // explanation line is emptied, and a result the window keeps on screen
    // gets the note that it is of the earlier data, until the next computation.
    void cargarEmpiezaDeCero_data() {
        QTest::addColumn<QString>("ventana");
        for (const registro::Practica* r : registro::todas())
            if (r->practica && !r->rejilla.isEmpty() && ejercicioDe(*r)) QTest::newRow(qPrintable(r->ventana)) << r->ventana;
    }
    void cargarEmpiezaDeCero() {
        QFETCH(QString, ventana);
        MessageCatcher mensajes;
        auto w = abrir(ventana);
        const registro::Practica& r = *registro::porVentana(ventana);
        auto* numero = w->findChild<QLineEdit*>("NumeroEjercicio");
        numero->setText("4711");
        QTest::keyClick(numero, Qt::Key_Return);
        pulsar(w.get(), qPrintable(r.principal));
        auto* panel = w->findChild<PanelPasos*>();
        QVERIFY(panel);
        panel->siguiente();
        QVERIFY(!panel->explicacion()->text().isEmpty());
        numero->setText("12");
        QTest::keyClick(numero, Qt::Key_Return);
        QApplication::processEvents();
        QVERIFY2(mensajes.texts.isEmpty(), qPrintable(mensajes.texts.join('\n')));
        const pasos::Campos campos = ejercicioDe(r)(12);
        for (const auto& [nombre, texto] : campos)
            QCOMPARE(estado_ventana::textoDe(w->findChild<QWidget*>(QString::fromStdString(nombre))), texto);
        for (const registro::Campo& c : r.campos)
            if (auto* memo = w->findChild<QPlainTextEdit*>(c.nombre); memo && pasos::campo(campos, c.nombre.toStdString()).empty())
                QVERIFY2(memo->toPlainText().isEmpty(), qPrintable(c.nombre));
        QCOMPARE(panel->explicacion()->text(), QString());
        QCOMPARE(nota(w.get()), QStringLiteral("Ejercicio nº 12"));
        bool guardados = false;
        for (const registro::Resultado& res : r.resultados)
            if (auto* l = w->findChild<QLabel*>(res.nombre); l && l->isVisible() && !l->text().trimmed().isEmpty()) guardados = true;
        auto* anterior = w->findChild<QLabel*>("NotaDatosAnteriores");
        QCOMPARE(anterior && anterior->isVisible(), guardados);
        // The number-theory result label stays until the next computation.
        if (ventana == QLatin1String("Form01_Exp")) QVERIFY(guardados);
        pulsar(w.get(), qPrintable(r.principal));
        QApplication::processEvents();
        QVERIFY(!anterior || !anterior->isVisible());
        // The same exercise loaded again over its own results: nothing is of
        // earlier data.
        QTest::keyClick(numero, Qt::Key_Return);
        QApplication::processEvents();
        if (ventana == QLatin1String("Form01_Exp")) QVERIFY(!anterior->isVisible());
    }

    // Two-step hints and the solution beside the attempt, on windows of
    // different kinds (integers, a sentence, polynomials, bit strings): a
    // wrong answer typed in the first cell to fill stays through the first
    // hint, which leaves its value out of the note; the second fills it in.
    // "Ver solución" shows the values, the student's count in the note, and
    // "Mis respuestas" brings back what was typed.
    void pistaEnDosPasosYSolucionJuntoAlIntento_data() {
        QTest::addColumn<QString>("ventana");
        for (const char* v : {"Form01_Exp", "Form03_TestPimalidad", "Form07_Massey", "Form09_DES"}) QTest::newRow(v) << QString(v);
    }
    void pistaEnDosPasosYSolucionJuntoAlIntento() {
        QFETCH(QString, ventana);
        MessageCatcher mensajes;
        auto w = abrir(ventana);
        cargarNumero(w.get(), "4711");
        pulsar(w.get(), "Practicar");
        TablaPractica* t = tablaDe(w.get());
        QVERIFY(t->isVisible());
        pulsar(w.get(), "VerSolucion");
        const auto casilla = [t] {
            for (int f = 0; f < t->rowCount(); ++f)
                for (int c = 0; c < t->columnCount(); ++c)
                    if (t->aRellenar(f, c) && !t->respuesta(f, c).isEmpty()) return std::pair{f, c};
            return std::pair{-1, -1};
        }();
        QVERIFY(casilla.first >= 0);
        const auto [f, c] = casilla;
        const QString valor = t->respuesta(f, c);
        pulsar(w.get(), "MisRespuestas");
        QVERIFY(t->respuesta(f, c).isEmpty());
        escribir(t, f, c, "9");
        pulsar(w.get(), "Pista");
        QCOMPARE(t->respuesta(f, c), QString("9"));
        const QString regla = nota(w.get());
        // One numbering: the step's sentence names its step (Massey's "Paso
        // 3", DES's "Ronda 2") and the note puts no row number before it.
        QVERIFY2(!regla.startsWith(QStringLiteral("Fila ")) && regla.endsWith(QStringLiteral(".)")), qPrintable(regla));
        if (ventana == QLatin1String("Form07_Massey")) QCOMPARE(regla.count(QStringLiteral("Paso ")), 1);
        if (ventana == QLatin1String("Form09_DES")) QCOMPARE(regla.count(QStringLiteral("Ronda ")), 1);
        // The value is not in the rule as a number or word of its own.
        const QRegularExpression suelto("(^|[^\\w])" + QRegularExpression::escape(valor) + "($|[^\\w])");
        QVERIFY2(!suelto.match(regla).hasMatch(), qPrintable(regla));
        pulsar(w.get(), "Pista");
        QCOMPARE(t->respuesta(f, c), valor);
        QVERIFY(!nota(w.get()).contains(QStringLiteral("Otra «Pista»")));
        escribir(t, f, c, "9");
        pulsar(w.get(), "VerSolucion");
        QCOMPARE(t->respuesta(f, c), valor);
        QVERIFY(t->item(f, c)->background().style() != Qt::NoBrush);
        QVERIFY2(nota(w.get()).endsWith(QStringLiteral("Sus respuestas: 0 de %1 casillas correctas.").arg([t] {
                     int n = 0;
                     for (int i = 0; i < t->rowCount(); ++i)
                         for (int j = 0; j < t->columnCount(); ++j) n += t->aRellenar(i, j) && !t->respuesta(i, j).isEmpty();
                     return n;
                 }())),
                 qPrintable(nota(w.get())));
        pulsar(w.get(), "MisRespuestas");
        QCOMPARE(t->respuesta(f, c), QString("9"));
        QVERIFY(t->item(f, c)->text().endsWith(QStringLiteral("✗")));
        QVERIFY(!w->findChild<QPushButton*>("MisRespuestas")->isEnabled());
        QVERIFY(mensajes.texts.isEmpty());
    }

    // The practice table stands where the grid stood: Vigenère's three rows
    // at the heights and places of the grid's, beside the same captions; a
    // wrong cell keeps its mark in view when selected, as a red frame.
    void tablaAlineadaConLaRejilla() {
        MessageCatcher mensajes;
        auto w = abrir("Form05_Vigenere");
        teclear(w.get(), ejercicioDe(*registro::porVentana("Form05_Vigenere"))(12));
        auto* g = w->findChild<StringGrid*>("rejilla");
        const QPoint donde = g->mapTo(w.get(), QPoint(0, 0));
        QList<int> filas;
        for (int f = 0; f < g->rowCount(); ++f) filas << g->rowViewportPosition(f) << g->rowHeight(f);
        pulsar(w.get(), "Practicar");
        TablaPractica* t = tablaDe(w.get());
        QApplication::processEvents();
        QCOMPARE(t->rowCount(), g->rowCount());
        QCOMPARE(t->mapTo(w.get(), QPoint(0, 0)), donde);
        QList<int> practica;
        for (int f = 0; f < t->rowCount(); ++f) practica << t->rowViewportPosition(f) << t->rowHeight(f);
        QCOMPARE(practica, filas);
        escribir(t, 1, 0, "ZZZ");
        pulsar(w.get(), "Corregir");
        t->setCurrentCell(1, 0);
        t->selectRow(1);
        QVERIFY(t->item(1, 0)->isSelected());
        const QImage imagen = t->viewport()->grab().toImage();
        const QColor marco = imagen.pixelColor(t->visualItemRect(t->item(1, 0)).topLeft() + QPoint(2, 2));
        QVERIFY2(marco.red() > 150 && marco.green() < 100, qPrintable(marco.name()));
        // A hint names the row by its caption and teaches its first wrong
        // letter: how the key repeats, then the letter; on the output row,
        // the two letters' numbers and their sum, then the letter.
        pulsar(w.get(), "Pista");
        QCOMPARE(nota(w.get()), QStringLiteral("Columna 3: la clave ZZR (3 letras) se repite bajo las letras del texto sin contar los "
                                               "espacios; Q, la letra 3 del texto, lleva la letra 3 de la clave. (Otra «Pista» rellena «Clave».)"));
        QCOMPARE(t->respuesta(1, 0), QStringLiteral("ZZZ"));
        pulsar(w.get(), "Pista");
        QVERIFY2(nota(w.get()).endsWith(QStringLiteral("lleva la letra 3 de la clave, R.")), qPrintable(nota(w.get())));
        QVERIFY(t->respuesta(1, 0).startsWith(QStringLiteral("ZZR")));
        pulsar(w.get(), "Pista");
        QVERIFY2(nota(w.get()).startsWith(QStringLiteral("Columna 1: ")) && nota(w.get()).contains(QStringLiteral(": se suman, ")) &&
                     nota(w.get()).endsWith(QStringLiteral("(Otra «Pista» rellena «Resultado».)")),
                 qPrintable(nota(w.get())));
        QVERIFY(mensajes.texts.isEmpty());
    }

    // Numbers: fast exponentiation, wrong and right values, a hint with its
    // step's explanation, the solution; a field edited ends practice.
    void exponenciacion() {
        MessageCatcher mensajes;
        auto w = abrir("Form01_Exp");
        teclear(w.get(), {{"a", "2"}, {"m", "10"}, {"n", "1000"}});
        // The window as it would be without practice, with an earlier result.
        pulsar(w.get(), "Calc_expresion");
        const QStringList antes = loQueMuestra(w.get());
        pulsar(w.get(), "Practicar");
        TablaPractica* t = tablaDe(w.get());
        QVERIFY(t->isVisible());
        // The result shown from before stays, the grid is kept as it was.
        QCOMPARE(loQueMuestra(w.get()).mid(1), antes.mid(1));
        // The first row restates the inputs: given. The second is the first
        // squaring: X left blank, Atemp and Mtemp to fill.
        auto* g = w->findChild<StringGrid*>("rejilla");
        for (int c = 0; c < 3; ++c) {
            QVERIFY(!t->aRellenar(0, c));
            QCOMPARE(t->respuesta(0, c), g->cell(c, 1));
            QVERIFY(t->aRellenar(1, c));
        }
        escribir(t, 1, 2, " +" + g->cell(2, 2));
        escribir(t, 1, 1, "999999");
        pulsar(w.get(), "Corregir");
        QVERIFY2(nota(w.get()).startsWith(QStringLiteral("1 de ")), qPrintable(nota(w.get())));
        QVERIFY(t->item(1, 2)->text().endsWith(QStringLiteral("✓")));
        QVERIFY(t->item(1, 1)->text().endsWith(QStringLiteral("✗")));
        // The first hint on the wrong cell gives its row's rule, the value
        // left out; the second fills it in and explains its row whole.
        pulsar(w.get(), "Pista");
        QCOMPARE(t->respuesta(1, 1), QString("999999"));
        QCOMPARE(nota(w.get()), QStringLiteral("Mtemp = 10 es par: se eleva Atemp al cuadrado, Atemp = Atemp·Atemp mod N = 2·2 mod 1000 = …, y Mtemp pasa a 10/2 = 5. (Otra «Pista» rellena «Atemp».)"));
        pulsar(w.get(), "Pista");
        QCOMPARE(t->respuesta(1, 1), g->cell(1, 2));
        QCOMPARE(nota(w.get()), QStringLiteral("Mtemp = 10 es par: se eleva Atemp al cuadrado, Atemp = Atemp·Atemp mod N = 2·2 mod 1000 = 4, y Mtemp pasa a 10/2 = 5."));
        pulsar(w.get(), "VerSolucion");
        pulsar(w.get(), "Corregir");
        QVERIFY(nota(w.get()).startsWith(QStringLiteral("¡Enhorabuena!")));
        QVERIFY(mensajes.texts.isEmpty());
        // Editing an input ends practice: the window is as it was.
        auto* a = w->findChild<QLineEdit*>("a");
        a->setText("3");
        a->setText("2");
        QVERIFY(!t->isVisible());
        QCOMPARE(loQueMuestra(w.get()), antes);
        QVERIFY(!w->findChild<QPushButton*>("Corregir")->isEnabled());
    }

    // The window's checks and messages come first, exactly: an empty field
    // gives the window's own message and no practice.
    void datosRechazados() {
        MessageCatcher mensajes;
        auto w = abrir("Form01_Exp");
        teclear(w.get(), {{"a", "2"}, {"m", ""}, {"n", "1000"}});
        const QStringList antes = loQueMuestra(w.get());
        pulsar(w.get(), "Practicar");
        QTRY_COMPARE(mensajes.texts.size(), 1);
        QCOMPARE(mensajes.last(), QStringLiteral("ERROR : Alguno de los campos requeridos está vacío."));
        QVERIFY(!tablaDe(w.get())->isVisible());
        QCOMPARE(loQueMuestra(w.get()), antes);
    }

    // Polynomials: Massey's given columns (n, Sn) are filled, polynomials are
    // right whatever their order; clicking into the sequence resets the grid
    // and ends practice.
    void massey() {
        MessageCatcher mensajes;
        auto w = abrir("Form07_Massey");
        teclear(w.get(), {{"Sec", "1011001"}, {"Num", ""}});
        pulsar(w.get(), "Practicar");
        TablaPractica* t = tablaDe(w.get());
        auto* g = w->findChild<StringGrid*>("Rejilla");
        QVERIFY(t->isVisible());
        QVERIFY(!t->aRellenar(0, 0) && !t->aRellenar(0, 1));
        QVERIFY(!t->respuesta(0, 0).isEmpty());
        // Find a row whose polynomial column (3) has several terms.
        pulsar(w.get(), "VerSolucion");
        int fila = -1;
        for (int f = 0; f < t->rowCount() && fila < 0; ++f)
            if (t->respuesta(f, 3).count('+') >= 1) fila = f;
        QVERIFY(fila >= 0);
        QStringList terminos = t->respuesta(fila, 3).split('+');
        std::reverse(terminos.begin(), terminos.end());
        escribir(t, fila, 3, terminos.join(" + "));
        pulsar(w.get(), "Corregir");
        QVERIFY2(nota(w.get()).startsWith(QStringLiteral("¡Enhorabuena!")), qPrintable(nota(w.get())));
        escribir(t, fila, 3, terminos.join(" + ") + "+D9");
        pulsar(w.get(), "Corregir");
        QVERIFY(t->item(fila, 3)->text().endsWith(QStringLiteral("✗")));
        QVERIFY(!nota(w.get()).startsWith(QStringLiteral("¡")));
        QVERIFY(!g->isVisible());
        Q_UNUSED(mensajes);
    }

    // Bits: DES's round numbers are given, the bit strings compare whatever
    // their blanks.
    void des() {
        MessageCatcher mensajes;
        auto w = abrir("Form09_DES");
        teclear(w.get(), ejercicioDe(*registro::porVentana("Form09_DES"))(12));
        pulsar(w.get(), "Practicar");
        TablaPractica* t = tablaDe(w.get());
        QVERIFY(t->isVisible());
        QVERIFY(!t->aRellenar(0, 0));
        pulsar(w.get(), "Pista");
        pulsar(w.get(), "Pista");
        int f = -1, c = -1;
        for (int i = 0; i < t->rowCount() && f < 0; ++i)
            for (int j = 0; j < t->columnCount(); ++j)
                if (t->aRellenar(i, j) && !t->respuesta(i, j).isEmpty()) {
                    f = i;
                    c = j;
                    break;
                }
        QVERIFY(f >= 0);
        const QString bits = t->respuesta(f, c);
        QString espaciado;
        for (QChar b : bits)
            if (b == '0' || b == '1') espaciado += QString(b) + ' ';
        escribir(t, f, c, espaciado);
        pulsar(w.get(), "Corregir");
        QVERIFY2(t->item(f, c)->text().endsWith(QStringLiteral("✓")), qPrintable(t->item(f, c)->text()));
        QString mal = espaciado;
        mal[0] = mal[0] == '0' ? '1' : '0';
        escribir(t, f, c, mal);
        pulsar(w.get(), "Corregir");
        QVERIFY(t->item(f, c)->text().endsWith(QStringLiteral("✗")));
        QVERIFY(nota(w.get()).startsWith(QStringLiteral("0 de ")));
        QVERIFY(mensajes.texts.isEmpty());
    }

    // Playfair: practice first presses "&Actualizar matriz", as the student
    // would, so the matrix beside the table is the key's, and leaves it
    // shown as it is; the student writes each pair's result (in any case);
    // right and wrong pairs are marked; the hint gives the pair's rule, then
    // fills it in; the solution shows beside the attempt.
    void playfair() {
        MessageCatcher mensajes;
        auto w = abrir("Form04_Playfair");
        auto* g = w->findChild<StringGrid*>("rejilla");
        QCOMPARE(g->cell(0, 0), QStringLiteral("C"));  // the sample key's matrix
        cargarNumero(w.get(), "4711");               // the key DFQD, the text NJCZHU BUZIDX
        pulsar(w.get(), "Practicar");
        QVERIFY(g->isVisible());
        const auto matriz = [g] {
            QStringList m;
            for (int f = 0; f < 5; ++f)
                for (int c = 0; c < 5; ++c) m << g->cell(c, f);
            return m.join(QString());
        };
        QCOMPARE(matriz(), QStringLiteral("DFQABCEGHIKLMNOPRSTUVWXYZ"));
        const registro::Practica& r = *registro::porVentana("Form04_Playfair");
        const traza::Traza solucion = r.practica->resolver(ejercicioDe(r)(4711), 4711);
        const auto cifrada = [&](int f) { return QString::fromStdString(solucion.celda(static_cast<std::size_t>(f), 2).texto); };
        TablaPractica* t = tablaDe(w.get());
        QVERIFY(t->isVisible());
        QCOMPARE(t->rowCount(), 6);
        QCOMPARE(t->horizontalHeaderItem(2)->text(), QStringLiteral("Cifrada"));
        QCOMPARE(t->respuesta(0, 1), QStringLiteral("NJ"));
        QCOMPARE(t->respuesta(5, 1), QStringLiteral("DX"));
        QVERIFY(!t->aRellenar(0, 0) && !t->aRellenar(0, 1) && t->aRellenar(0, 2));
        escribir(t, 0, 2, cifrada(0).toLower());
        escribir(t, 1, 2, cifrada(0) == "AA" ? "BB" : "AA");
        pulsar(w.get(), "Corregir");
        QVERIFY(t->item(0, 2)->text().endsWith(QStringLiteral("✓")));
        QVERIFY(t->item(1, 2)->text().endsWith(QStringLiteral("✗")));
        QVERIFY2(nota(w.get()).startsWith(QStringLiteral("1 de 6 ")), qPrintable(nota(w.get())));

        const QString mal = t->respuesta(1, 2);
        pulsar(w.get(), "Pista");
        QVERIFY2(nota(w.get()).startsWith(QStringLiteral("Pareja 2, CZ: ")) && !nota(w.get()).contains(": " + cifrada(1)),
                 qPrintable(nota(w.get())));
        QCOMPARE(t->respuesta(1, 2), mal);
        pulsar(w.get(), "Pista");
        QCOMPARE(t->respuesta(1, 2), cifrada(1));
        QVERIFY2(nota(w.get()).endsWith(": " + cifrada(1) + "."), qPrintable(nota(w.get())));

        escribir(t, 2, 2, "ZZ");
        pulsar(w.get(), "VerSolucion");
        QCOMPARE(t->respuesta(2, 2), cifrada(2));
        QCOMPARE(t->respuesta(5, 2), cifrada(5));
        pulsar(w.get(), "MisRespuestas");
        QCOMPARE(t->respuesta(2, 2), QStringLiteral("ZZ"));
        QVERIFY(t->respuesta(5, 2).isEmpty());
        QCOMPARE(matriz(), QStringLiteral("DFQABCEGHIKLMNOPRSTUVWXYZ"));
        // "Cifrar" writes the same pairs the table asked for, and ends practice.
        pulsar(w.get(), "Cifrar");
        QApplication::processEvents();
        QVERIFY(!t->isVisible());
        QCOMPARE(w->findChild<QPlainTextEdit*>("text_cifrad")->toPlainText(),
                 QString::fromStdString(solucion.resultado("text_cifrad")->texto));
        QVERIFY(mensajes.texts.isEmpty());
    }

    // A numbered DES exercise practises its one or two rounds: the rows
    // before them given as the solution has them, the subkeys given, the
    // practised halves to fill and nothing after them. A right Li and a wrong
    // Ri are marked so; the first hint on Ri gives its rule and opens the
    // round's computation of f, which stops short of Ri; the second fills
    // it in; the solution shows beside the attempt.
    void desRondasPracticadas() {
        MessageCatcher mensajes;
        auto w = abrir("Form09_DES");
        cargarNumero(w.get(), "4711");
        pulsar(w.get(), "Practicar");
        const registro::Practica& r = *registro::porVentana("Form09_DES");
        const traza::Traza solucion = r.practica->resolver(ejercicioDe(r)(4711), 4711);
        const traza::Celda* rondas = solucion.sorteado("Rondas a calcular");
        QVERIFY(rondas);
        QVERIFY2(nota(w.get()).contains(QStringLiteral("Rondas a calcular = ") + QString::fromStdString(rondas->texto)),
                 qPrintable(nota(w.get())));
        const int primera = static_cast<int>(rondas->partes.front().valor);
        const int ultima = static_cast<int>(rondas->partes.back().valor);
        TablaPractica* t = tablaDe(w.get());
        QCOMPARE(t->rowCount(), ultima + 1);
        for (int f = 0; f <= ultima; ++f) {
            QVERIFY(!t->aRellenar(f, 0) && !t->aRellenar(f, 3));
            QCOMPARE(t->aRellenar(f, 1), f >= primera);
            QCOMPARE(t->aRellenar(f, 2), f >= primera);
            if (f < primera) QCOMPARE(t->respuesta(f, 2), QString::fromStdString(solucion.celda(static_cast<std::size_t>(f), 2).texto));
        }
        const auto bits = [&](int f, int c) { return QString::fromStdString(traza::bits_de(solucion.celda(static_cast<std::size_t>(f), c))); };
        QCOMPARE(t->respuesta(primera, 3).remove(' ').left(48), bits(primera, 3));
        escribir(t, primera, 1, bits(primera, 1));
        QString mal = bits(primera, 2);
        mal[5] = mal[5] == '0' ? '1' : '0';
        escribir(t, primera, 2, mal);
        pulsar(w.get(), "Corregir");
        QVERIFY(t->item(primera, 1)->text().endsWith(QStringLiteral("✓")));
        QVERIFY(t->item(primera, 2)->text().endsWith(QStringLiteral("✗")));
        QVERIFY2(nota(w.get()).startsWith(QStringLiteral("1 de %1 ").arg(2 * (ultima - primera + 1))), qPrintable(nota(w.get())));

        pulsar(w.get(), "Pista");
        QVERIFY2(nota(w.get()).contains(QStringLiteral(" XOR f(R%1, K%2)").arg(primera - 1).arg(primera)), qPrintable(nota(w.get())));
        QCOMPARE(t->respuesta(primera, 2), mal);
        const auto calculos = w->findChildren<VentanaCalculo*>();
        QCOMPARE(calculos.size(), 1);
        QVERIFY(calculos.front()->isVisible());
        const StringGrid* g = calculos.front()->rejilla();
        for (int f = 0; f < g->rowCount(); ++f)
            for (int c = 0; c < g->columnCount(); ++c) QVERIFY(!g->cell(c, f).remove(' ').contains(bits(primera, 2)));
        pulsar(w.get(), "Pista");
        QCOMPARE(t->respuesta(primera, 2), QString::fromStdString(solucion.celda(static_cast<std::size_t>(primera), 2).texto));

        escribir(t, primera, 2, mal);
        pulsar(w.get(), "VerSolucion");
        QCOMPARE(t->respuesta(primera, 2), QString::fromStdString(solucion.celda(static_cast<std::size_t>(primera), 2).texto));
        pulsar(w.get(), "MisRespuestas");
        QCOMPARE(t->respuesta(primera, 2), mal);
        // The next computation ends practice, and the hint's window with it.
        pulsar(w.get(), "Cifrar");
        QApplication::processEvents();
        QVERIFY(w->findChildren<VentanaCalculo*>().isEmpty() || !w->findChildren<VentanaCalculo*>().front()->isVisible());
        QVERIFY(mensajes.texts.isEmpty());
    }

    // A value the action draws itself (the random-key RSA's P, Q and E) is
    // told in the note, since the student needs it.
    void datosDelAzar() {
        MessageCatcher mensajes;
        auto w = abrir("Form11b_RSA_Aleat");
        pasos::Campos campos = ejercicioDe(*registro::porVentana("Form11_RSA"))(3);
        for (auto& [nombre, texto] : campos)
            if (nombre == "P" || nombre == "Q" || nombre == "E") texto.clear();
        teclear(w.get(), campos);
        pulsar(w.get(), "Practicar");
        QVERIFY2(mensajes.texts.isEmpty(), qPrintable(mensajes.texts.join('\n')));
        QVERIFY2(QRegularExpression("^Datos: P = \\d+, Q = \\d+, E = \\d+$").match(nota(w.get())).hasMatch(), qPrintable(nota(w.get())));
    }

    // Numbered exercises: "Nuevo ejercicio" types one in and shows its number;
    // a number typed in the field and Enter loads that one, without pressing
    // the window's default button.
    void numerados() {
        MessageCatcher mensajes;
        auto w = abrir("Form02_MCD");
        const registro::Practica& r = *registro::porVentana("Form02_MCD");
        pulsar(w.get(), "NuevoEjercicio");
        auto* numero = w->findChild<QLineEdit*>("NumeroEjercicio");
        bool ok = false;
        const auto n = numero->text().toULongLong(&ok);
        QVERIFY(ok && n >= 1 && n <= 9999);
        auto campos = [&] { return estado_ventana::camposDe(w.get(), {"a", "b"}); };
        QCOMPARE(campos(), ejercicioDe(r)(n));
        numero->setText("4711");
        QCOMPARE(loQuePulsaEnter(numero), QString());
        QCOMPARE(campos(), ejercicioDe(r)(4711));
        QVERIFY(mensajes.texts.isEmpty());
        // After the window's own controls in the tab order, none of them the
        // default button.
        const QStringList nuevos{"TablaPractica", "Practicar", "Corregir", "Pista", "VerSolucion", "MisRespuestas", "NuevoEjercicio", "NumeroEjercicio",
                                 "ImprimirHoja"};
        const QStringList orden = ordenDeTabulacion(w->nextInFocusChain());
        QCOMPARE(orden.mid(orden.size() - nuevos.size()), nuevos);
        QCOMPARE(botonPorDefecto(w.get()), QStringLiteral("Calc_expresion"));
        for (const QString& n : nuevos)
            if (auto* b = w->findChild<QPushButton*>(n)) QVERIFY(!b->autoDefault());
    }

    // Lehman-Peralta on a numbered exercise practises the bases drawn from the
    // number, the same for the whole class.
    void lehmanNumerado() {
        MessageCatcher mensajes;
        auto w = abrir("Form03_TestPimalidad");
        cargarNumero(w.get(), "77");
        pulsar(w.get(), "Practicar");
        pulsar(w.get(), "VerSolucion");
        TablaPractica* t = tablaDe(w.get());
        const registro::Practica& r = *registro::porVentana("Form03_TestPimalidad");
        QVERIFY(r.practica);
        const traza::Traza s = r.practica->resolver(ejercicioDe(r)(77), 77);
        pasos::Celdas propias;
        for (std::size_t f = 0; f < static_cast<std::size_t>(vista_pasos::filasConTexto(s)); ++f) propias.push_back({s.celda(f, 0).texto});
        QVERIFY(!propias.empty());
        QCOMPARE(t->rowCount(), static_cast<int>(propias.size()));
        for (int f = 0; f < t->rowCount(); ++f) QCOMPARE(t->respuesta(f, 0).toStdString(), propias[static_cast<std::size_t>(f)][0]);
    }

    // The sheet: the caption and the numbers, every exercise's inputs with
    // an empty table, and from a later page the solutions.
    void hoja() {
        siNoHayPdftotextSeSalta();
        QTemporaryDir dir;
        MessageCatcher mensajes;
        auto w = abrir("Form01_Exp");
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = dir.filePath("hoja.pdf");
        impresora.setOutputFileName(pdf);
        QVERIFY(hoja_ejercicios::imprimir(w.get(), 100, 3, impresora));
        const QString texto = pdfATexto(pdf);
        QVERIFY2(!texto.isEmpty(), "pdftotext reads the sheet");
        const QStringList paginas = texto.split('\f');
        const qsizetype soluciones = texto.indexOf("Soluciones");
        QVERIFY(soluciones > 0);
        QVERIFY(texto.contains("Ejercicios nº 100 a 102"));
        QVERIFY(texto.contains(w->windowTitle()));
        // The solutions start on a page of their own.
        int paginaSoluciones = -1;
        for (int i = 0; i < paginas.size(); ++i)
            if (paginas[i].contains("Soluciones")) paginaSoluciones = i;
        QVERIFY(paginaSoluciones > 0);
        QVERIFY(!paginas[paginaSoluciones - 1].contains("Soluciones"));
        const QString enunciados = texto.left(soluciones), resueltas = texto.mid(soluciones);
        const registro::Practica& r = *registro::porVentana("Form01_Exp");
        for (std::uint64_t n = 100; n <= 102; ++n) {
            const QString titulo = QStringLiteral("Ejercicio nº %1").arg(n);
            QVERIFY(enunciados.contains(titulo));
            QVERIFY(resueltas.contains(titulo));
            const auto campos = ejercicioDe(r)(n);
            // The inputs, and in the solutions the window's result line.
            QVERIFY(enunciados.contains("N: " + QString::fromStdString(pasos::campo(campos, "n"))));
            auto v = abrir("Form01_Exp");
            teclear(v.get(), campos);
            pulsar(v.get(), "Calc_expresion");
            const QString resultado = v->findChild<QLabel*>("Label3")->text().simplified();
            QVERIFY2(resueltas.simplified().contains(resultado), qPrintable(resultado));
            QVERIFY(!enunciados.simplified().contains(resultado));
        }
        QVERIFY(mensajes.texts.isEmpty());
    }

    // The print button goes through the print dialog (replaced here).
    void hojaDesdeElBoton() {
        siNoHayPdftotextSeSalta();
        QTemporaryDir dir;
        MessageCatcher mensajes;
        auto w = abrir("Form07_Massey");
        w->findChild<QLineEdit*>("NumeroEjercicio")->setText("5");
        const QString pdf = dir.filePath("massey.pdf");
        impresion::setPrepararImpresora([&](QPrinter& p, QWidget*) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
        whenModalDialog([](QDialog* d) {
            auto* campo = d->findChild<QLineEdit*>();
            if (campo) campo->setText("2");
            d->accept();
        });
        pulsar(w.get(), "ImprimirHoja");
        QTRY_VERIFY(QFile::exists(pdf));
        const QString texto = pdfATexto(pdf);
        QVERIFY2(texto.contains("Ejercicios nº 5 a 6"), qPrintable(texto.left(400)));
        QVERIFY(mensajes.texts.isEmpty());
    }
};

QTEST_MAIN(TestPractica)
#include "tst_Practica.moc"
