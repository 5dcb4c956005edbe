// SPDX-License-Identifier: GPL-3.0-or-later
// What the number-theory windows show after "Calcular expresión", compared
// with the screens recorded in pantallas_teoria.txt: every grid cell (the
// cells held past a fixed grid's last row included), the row count, every
// label's visibility and text, and the messages, after each click of a run
// of clicks on one window (a failing input after a good one shows what a
// failure leaves on screen). The primality test runs with the clock fixed.
//
// To record the screens again: PANTALLAS_TEORIA=<file> <this program>.
#include "MessageCatcher.h"
#include "platform/Aleatorio.h"
#include "shell/NotaClave.h"
#include "shell/Registro.h"
#include "shell/VentanaPractica.h"
#include "widgets/Texto.h"
#include "widgets/StringGrid.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The preprocessor pastes the recording in as the initializer, so the text file must itself be a
// C++ string literal, quotes and all, as comoSeGrabaron writes it. A new recording takes effect
// only after this program is compiled again.
const char* const kGrabadas =
#include "pantallas_teoria.txt"
    ;

using Campos = std::vector<std::pair<const char*, const char*>>;

// One window and the clicks made on it, in order. Each entry of clics lists the fields to fill, by
// object name, before one press of the button; the window is kept between clicks, so a later click
// sees what the earlier ones left.
struct Caso {
    const char* ventana;
    std::vector<Campos> clics;
};

// Worked examples, inputs at the ends of the 32-bit range, and the failing
// inputs after a good run.
const std::vector<Caso>& casos() {
    // The order matters, because comoSeGrabaron matches cases and recorded blocks by position.
    // Adding, moving or changing a case calls for a new recording.
    static const std::vector<Caso> c{
        {"Form01_Exp", {{{"a", "3"}, {"m", "5"}, {"n", "7"}}}},
        {"Form01_Exp", {{{"a", "2"}, {"m", "10"}, {"n", "1000"}}}},
        {"Form01_Exp", {{{"a", "103"}, {"m", "35"}, {"n", "561"}}}},
        {"Form01_Exp", {{{"a", "-2"}, {"m", "3"}, {"n", "5"}}}},
        {"Form01_Exp", {{{"a", "2"}, {"m", "2147483647"}, {"n", "1000"}}}},
        {"Form01_Exp", {{{"a", "-2147483648"}, {"m", "2147483646"}, {"n", "2147483647"}}}},
        {"Form01_Exp", {{{"a", "5"}, {"m", "0"}, {"n", "0"}}, {{"a", "9"}, {"m", "1"}, {"n", "1"}}}},
        {"Form01_Exp", {{{"a", " 2"}, {"m", "$A"}, {"n", "1000"}}}},
        {"Form01_Exp", {{{"a", "3"}, {"m", "5"}, {"n", "7"}}, {{"a", "3"}, {"m", ""}, {"n", "7"}}}},
        {"Form01_Exp", {{{"a", "3"}, {"m", "5"}, {"n", "7"}}, {{"a", "3"}, {"m", "5"}, {"n", "7 "}}}},
        {"Form01_Exp", {{{"a", "3"}, {"m", "5"}, {"n", "7"}}, {{"a", "2"}, {"m", "3"}, {"n", "0"}}}},
        {"Form01_Exp", {{{"a", "2"}, {"m", "4"}, {"n", "0"}}}},
        {"Form01_Exp", {{{"a", "2"}, {"m", "-1"}, {"n", "7"}}}},
        {"Form02_MCD", {{{"a", "48"}, {"b", "18"}}}},
        {"Form02_MCD", {{{"a", "8"}, {"b", "12"}}}},
        {"Form02_MCD", {{{"a", "-12"}, {"b", "8"}}}},
        {"Form02_MCD", {{{"a", "17"}, {"b", "5"}}}},
        {"Form02_MCD", {{{"a", "0"}, {"b", "5"}}, {{"a", "5"}, {"b", "0"}}, {{"a", "0"}, {"b", "0"}}}},
        {"Form02_MCD", {{{"a", "1836311903"}, {"b", "1134903170"}}}},
        {"Form02_MCD", {{{"a", "-2147483648"}, {"b", "-1"}}}},
        {"Form02_MCD", {{{"a", " 12"}, {"b", "$8"}}}},
        {"Form02_MCD", {{{"a", "12"}, {"b", "8"}}, {{"a", ""}, {"b", "8"}}}},
        {"Form02_MCD", {{{"a", "12"}, {"b", "8"}}, {{"a", "12"}, {"b", "1.5"}}}},
        {"Form02b_ExpInverso", {{{"a", "7"}, {"b", "3"}}}},
        {"Form02b_ExpInverso", {{{"a", "26"}, {"b", "7"}}}},
        {"Form02b_ExpInverso", {{{"a", "7"}, {"b", "10"}}}},
        {"Form02b_ExpInverso", {{{"a", "7"}, {"b", "-3"}}}},
        {"Form02b_ExpInverso", {{{"a", "9"}, {"b", "1"}}, {{"a", "1"}, {"b", "5"}}}},
        {"Form02b_ExpInverso", {{{"a", "1836311903"}, {"b", "1134903170"}}}},
        {"Form02b_ExpInverso", {{{"a", "2147483647"}, {"b", "-2147483648"}}}},
        {"Form02b_ExpInverso", {{{"a", "26"}, {"b", "7"}}, {{"a", "12"}, {"b", "8"}}}},
        {"Form02b_ExpInverso", {{{"a", "26"}, {"b", "7"}}, {{"a", "-7"}, {"b", "3"}}}},
        {"Form02b_ExpInverso", {{{"a", "26"}, {"b", "7"}}, {{"a", "1"}, {"b", "0"}}}},
        {"Form02b_ExpInverso", {{{"a", "26"}, {"b", "7"}}, {{"a", "x"}, {"b", "3"}}}},
        {"Form02b_ExpInverso", {{{"a", "26"}, {"b", "7"}}, {{"a", "26"}, {"b", ""}}}},
        {"Form03_TestPimalidad", {{{"n", "97"}, {"fracc", "25"}}}},
        {"Form03_TestPimalidad", {{{"n", "15"}, {"fracc", "25"}}}},
        {"Form03_TestPimalidad", {{{"n", "5"}, {"fracc", "100"}}, {{"n", "5"}, {"fracc", "25"}}}},
        {"Form03_TestPimalidad", {{{"n", "561"}, {"fracc", "25"}}}},
        {"Form03_TestPimalidad", {{{"n", "2"}, {"fracc", "25"}}, {{"n", "3"}, {"fracc", "x"}}}},
        {"Form03_TestPimalidad", {{{"n", "1"}, {"fracc", "25"}}, {{"n", "-5"}, {"fracc", "25"}}, {{"n", "0"}, {"fracc", "25"}}}},
        {"Form03_TestPimalidad", {{{"n", "1009"}, {"fracc", "25"}}}},
        {"Form03_TestPimalidad", {{{"n", "100003"}, {"fracc", "100"}}}},
        {"Form03_TestPimalidad", {{{"n", "2147483647"}, {"fracc", "2147483647"}}}},
        {"Form03_TestPimalidad", {{{"n", "97"}, {"fracc", "0"}}, {{"n", "97"}, {"fracc", "-5"}}}},
        {"Form03_TestPimalidad", {{{"n", "8"}, {"fracc", "13"}}, {{"n", "9"}, {"fracc", "15"}}}},
        {"Form03_TestPimalidad", {{{"n", "97"}, {"fracc", "25"}}, {{"n", ""}, {"fracc", "25"}}}},
        {"Form03_TestPimalidad", {{{"n", "97"}, {"fracc", "25"}}, {{"n", "97"}, {"fracc", "1.5"}}}},
    };
    return c;
}

// The name is built from the inputs, so a changed case no longer matches its recorded heading. Two
// clicks give, for example, Form02_MCD a="12" b="8" ; a="" b="8".
QString nombreDe(const Caso& caso) {
    QStringList clics;
    for (const auto& campos : caso.clics) {
        QStringList c;
        // The form of arg with two arguments fills both places in one pass, so a percent sign in a
        // value would not be taken for a place marker.
        for (const auto& [nombre, texto] : campos) c << QStringLiteral("%1=\"%2\"").arg(nombre, texto);
        clics << c.join(' ');
    }
    return QString::fromLatin1(caso.ventana) + ' ' + clics.join(QStringLiteral(" ; "));
}

// The screen as text: messages, grid, the window's own labels (by name; not
// those the teaching aids add when it is shown) and the note.
QString pantalla(QDialog* w, const QList<QLabel*>& etiquetas, const QStringList& mensajes) {
    // Each line starts with a word or number that says what it is, and tabs part the fields, so a
    // difference can be traced to one widget or grid row.
    QString s;
    for (const auto& m : mensajes) s += QStringLiteral("mensaje\t%1\n").arg(m);
    if (auto* grid = w->findChild<StringGrid*>("rejilla")) {
        s += QStringLiteral("rejilla\t%1 filas\t%2 columnas\n").arg(grid->rowCount()).arg(grid->columnCount());
        // A fixed grid keeps the cells written past its last row.
        for (int fila = 0; fila < grid->rowCount() + 64; ++fila) {
            // The 64 extra rows are enough for the longest exponentiation here: 2^2147483647 ends
            // in row 62 of a grid that has 30.
            QStringList celdas;
            bool algo = false;
            for (int col = 0; col < grid->columnCount(); ++col) {
                celdas << grid->cell(col, fila);
                algo |= !celdas.back().isEmpty();
            }
            // Blank rows are left out, but the row number is written, so a row that moves or
            // disappears still changes the text.
            if (algo) s += QString::number(fila) + '\t' + celdas.join('\t') + '\n';
        }
    }
    // isVisibleTo asks whether the label would show when w does, so the answer does not depend on
    // the state of w itself.
    for (QLabel* l : etiquetas)
        s += QStringLiteral("%1\t%2\t%3\n").arg(l->objectName(), l->isVisibleTo(w) ? "visible" : "oculta", l->text());
    if (auto* nota = w->findChild<NotaClave*>())
        s += QStringLiteral("nota\t%1\t%2\n").arg(nota->isVisibleTo(w) ? "visible" : "oculta", nota->texto());
    return s;
}

// The trace the window publishes is what it shows: its table's texts are the
// grid's rows under the header, its results the texts of the labels they name;
// no trace, no rows.
QString trazaDistinta(QDialog* w, const registro::Practica& reg) {
    // The cast and the grid lookup are used directly, so each window in casos() has to be a
    // VentanaPractica with a grid named rejilla. The function returns an empty string when trace
    // and screen agree, otherwise a description of the first difference.
    auto* ventana = qobject_cast<VentanaPractica*>(w);
    auto* grid = w->findChild<StringGrid*>("rejilla");
    const auto t = ventana->traza();
    const int primera = reg.columnasArchivo.isEmpty() ? 1 : 0;  // a grid without a header names its columns for files
    // Without a trace this is 0, so the loop below then expects a blank in every cell under the
    // header.
    const std::size_t filas = t ? t->filas() : 0;
    // The loop runs past the trace's last row and the grid's own, so cells left over from a longer
    // earlier run are caught too.
    for (int fila = primera; fila < grid->rowCount() + 64; ++fila)
        for (int col = 0; col < grid->columnCount(); ++col) {
            // With a header, grid row 1 is row 0 of the trace; without one the two numbers are
            // equal.
            const auto k = static_cast<std::size_t>(fila - primera);
            const QString esperado = k < filas ? texto::aQt(t->celda(k, col).texto) : QString();
            if (grid->cell(col, fila) != esperado)
                return QStringLiteral("celda %1, %2: %3 en la traza").arg(col).arg(fila).arg(esperado);
        }
    // The cells have been compared by now, and without a trace there are no results to look up.
    if (!t) return {};
    for (const auto& r : t->resultados) {
        const QString nombre = QString::fromStdString(r.nombre);
        // This stays empty when neither a label nor a note has the name, so a result with text is
        // then reported as different.
        QString visto;
        if (auto* l = w->findChild<QLabel*>(nombre))
            visto = l->text();
        else if (auto* nota = w->findChild<NotaClave*>(nombre))
            visto = nota->texto();
        if (visto != texto::aQt(r.celda.texto)) return nombre + QStringLiteral(": ") + texto::aQt(r.celda.texto) + " en la traza";
    }
    return {};
}

// Every case as "## <case>" followed by the screen after each click.
std::vector<std::pair<QString, QString>> pantallas() {
    std::vector<std::pair<QString, QString>> r;
    for (const Caso& caso : casos()) {
        // Set before the window is created, so that the whole case runs under the fixed clock and
        // the primality test's screens can be compared with recorded ones.
        aleatorio::fijar_reloj(2024);
        const registro::Practica* reg = registro::porVentana(caso.ventana);
        // An unknown name is a mistake in the table of cases. qFatal ends the program, so no
        // recording is written with a case left out.
        if (!reg) qFatal("No hay ventana %s", caso.ventana);
        // crear hands over a plain pointer and is given no parent, so the unique_ptr destroys the
        // window at the end of its case.
        std::unique_ptr<QDialog> w(reg->crear(nullptr));
        QList<QLabel*> etiquetas;
        // The labels are gathered before show(), which adds others of its own. Labels without an
        // object name are skipped, since nothing could identify them in the text.
        for (QLabel* l : w->findChildren<QLabel*>())
            if (!l->objectName().isEmpty()) etiquetas << l;
        // Sorting by name keeps the lines in place when a window creates its labels in another
        // order.
        std::sort(etiquetas.begin(), etiquetas.end(), [](auto* x, auto* y) { return x->objectName() < y->objectName(); });
        w->show();
        QString texto;
        for (const auto& campos : caso.clics) {
            for (const auto& [nombre, valor] : campos) w->findChild<QLineEdit*>(nombre)->setText(QString::fromUtf8(valor));
            // A new catcher for each click ties every message to the click that caused it, and it
            // has to exist before the button is pressed.
            MessageCatcher mensajes;
            w->findChild<QPushButton*>("Calc_expresion")->click();
            texto += QStringLiteral("-- clic\n") + pantalla(w.get(), etiquetas, mensajes.texts);
            // A mismatch becomes one more line of the screen, so it shows up as a difference from
            // a recording that has no such line.
            if (const QString d = trazaDistinta(w.get(), *reg); !d.isEmpty()) texto += QStringLiteral("traza distinta\t") + d + '\n';
        }
        r.emplace_back(nombreDe(caso), texto);
    }
    // Undoes the fixed clock once the last case has run.
    aleatorio::fijar_reloj(std::nullopt);
    return r;
}

std::vector<std::pair<QString, QString>> grabadas() {
    std::vector<std::pair<QString, QString>> r;
    // The newline put in front lets the first heading match the separator like the others. The
    // empty piece that may come before it is dropped by SkipEmptyParts.
    const QString todo = '\n' + QString::fromUtf8(kGrabadas);
    for (const QString& bloque : todo.split(QStringLiteral("\n## "), Qt::SkipEmptyParts)) {
        // The first line of a block is the case's name and the rest is its screens. Splitting uses
        // up the newline before the next heading, so most blocks end one newline short of the text
        // pantallas() builds.
        const auto salto = bloque.indexOf('\n');
        r.emplace_back(bloque.left(salto), bloque.mid(salto + 1));
    }
    return r;
}

} // namespace

class TestPantallasTeoria : public QObject {
    Q_OBJECT
private slots:
    // One run either records or compares. The screens are produced in the same way for both, and
    // the environment variable decides what is done with them.
    void comoSeGrabaron() {
        const auto actuales = pantallas();
        if (const QByteArray destino = qgetenv("PANTALLAS_TEORIA"); !destino.isEmpty()) {
            QFile f(QString::fromLocal8Bit(destino));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The text is wrapped as a raw string literal, so quotes and backslashes in it need no
            // escaping. The long delimiter keeps a closing bracket and quote inside a screen from
            // ending it early.
            f.write("R\"PANTALLAS(");
            for (const auto& [nombre, texto] : actuales) f.write(("## " + nombre + '\n' + texto).toUtf8());
            f.write(")PANTALLAS\"\n");
            // QSKIP leaves the function here, so a recording run is reported as skipped and not as
            // a comparison that passed.
            QSKIP("Pantallas grabadas");
        }
        const auto esperadas = grabadas();
        // The sizes come first: QCOMPARE returns on failure, so the loop can index both lists with
        // the same k.
        QCOMPARE(actuales.size(), esperadas.size());
        for (std::size_t k = 0; k < actuales.size(); ++k) {
            QCOMPARE(actuales[k].first, esperadas[k].first);
            // Trailing empty lines are dropped from both sides, because grabadas() loses a final
            // newline when it splits the blocks.
            QStringList a = actuales[k].second.split('\n'), e = esperadas[k].second.split('\n');
            while (!a.isEmpty() && a.back().isEmpty()) a.pop_back();
            while (!e.isEmpty() && e.back().isEmpty()) e.pop_back();
            // Comparing line by line up to the shorter text makes the report show the first line
            // that differs, counted from 1. The size check after the loop catches lines missing or
            // added at the end.
            for (qsizetype l = 0; l < std::min(a.size(), e.size()); ++l)
                QVERIFY2(a[l] == e[l], qPrintable(actuales[k].first + QStringLiteral(": línea ") + QString::number(l + 1) +
                                                  QStringLiteral("\n  hoy:      ") + a[l] + QStringLiteral("\n  grabada:  ") + e[l]));
            QCOMPARE(a.size(), e.size());
        }
    }
};

// QTEST_MAIN supplies main with the application object that widgets need. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPantallasTeoria)
#include "tst_PantallasTeoria.moc"
