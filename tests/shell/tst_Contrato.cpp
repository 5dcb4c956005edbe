// SPDX-License-Identifier: GPL-3.0-or-later
// What every exercise record must give, checked against the window it opens.
// A record must:
//  1. name a menu entry of the main menu, and a window its factory builds
//     under that name; no other record names the same entry or window;
//  2. name the window's main button (its default button), its closing
//     button and its first field, all there;
//  3. list fields, results and step grid the window has, each field once,
//     a field's limit with a label to name it;
//  4. give its help page;
//  5. give worked examples that name only the window's fields and that their
//     button (the main one unless they name another) computes without a
//     message, filling the step grid;
//  6. give numbered exercises (if any) that name only the window's fields;
//  7. give a practice template (if any) with the step grid's columns;
//  8. give each typed group complete;
//  9. open a window that names where the panels the aids add go (its
//     lugar()): the step panel in the column named, the grid in the layout
//     named as the grid's.
// Each missing piece is reported by what the record names and the place it
// should be; a table of faulty records shows each one caught.
#include "MessageCatcher.h"
#include "ayudas/Ayudas.h"
#include "ensenanza/EstadoVentana.h"
#include "numtheory/Form01_Exp.h"
#include "shell/P00_MenuPrincipal.h"
#include "ensenanza/PanelPasos.h"
#include "shell/Registro.h"
#include "shell/VentanaPractica.h"
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <set>
#include <variant>

namespace {

// The numbered exercises tried: the first ones and a large one.
constexpr std::uint64_t kNumerados[] = {1, 2, 3, 4711};

std::function<pasos::Campos(std::uint64_t)> numerados(const registro::Practica& p) {
    return p.practica ? p.practica->ejercicio : nullptr;
}

std::function<correccion::Plantilla(const traza::Traza&)> plantilla(const registro::Practica& p) {
    return p.practica ? p.practica->plantilla : nullptr;
}

// The names in `campos` the window lacks.
QStringList ausentes(const QDialog& w, const pasos::Campos& campos) {
    QStringList faltan;
    for (const auto& [nombre, texto] : campos)
        if (!w.findChild<QWidget*>(QString::fromStdString(nombre))) faltan << QString::fromStdString(nombre);
    return faltan;
}

// What the record `p` lacks, each as "<record>: <what> (<where>)". Nothing
// when it gives everything.
QStringList faltas(const registro::Practica& p) {
    QStringList f;
    const QString quien = p.ventana.isEmpty() ? p.entrada : p.ventana;
    const auto falta = [&](const QString& que) { f << quien + QStringLiteral(": ") + que; };

    // 1. Entry and window.
    if (TMenuPrincipal::textoDeEntrada(p.entrada).isEmpty())
        falta(QStringLiteral("menu entry «%1» is not in the main menu's form (P00_MenuPrincipal.ui)").arg(p.entrada));
    if (!p.crear) {
        falta(QStringLiteral("no window factory (.crear)"));
        return f;
    }
    const std::unique_ptr<QDialog> w(ayudas::abrir(p));
    if (!w) {
        falta(QStringLiteral("the factory builds no window (.crear)"));
        return f;
    }
    if (w->objectName() != p.ventana)
        falta(QStringLiteral("the window is named «%1», the record says «%2» (.ventana)").arg(w->objectName(), p.ventana));
    w->show();

    // 2. Main button, closing button, first field.
    auto* principal = p.principal.isEmpty() ? nullptr : w->findChild<QPushButton*>(p.principal);
    if (!principal)
        falta(QStringLiteral("main button «%1» is not in the window (.principal)").arg(p.principal));
    else if (!principal->isDefault())
        falta(QStringLiteral("main button «%1» is not the window's default button (.principal, the form's «default»)").arg(p.principal));
    if (p.cerrar.isEmpty() || !w->findChild<QPushButton*>(p.cerrar))
        falta(QStringLiteral("closing button «%1» is not in the window (.cerrar)").arg(p.cerrar));
    const bool primeroEsCampo = std::any_of(p.campos.begin(), p.campos.end(), [&](const registro::Campo& c) { return c.nombre == p.primero; });
    if (p.primero.isEmpty() || !w->findChild<QWidget*>(p.primero) || !primeroEsCampo)
        falta(QStringLiteral("first field «%1» is not one of the window's listed fields (.primero, .campos)").arg(p.primero));

    // 3. Fields, results, grid.
    std::set<QString> vistos;
    for (const registro::Campo& c : p.campos) {
        if (!vistos.insert(c.nombre).second) falta(QStringLiteral("field «%1» is listed twice (.campos)").arg(c.nombre));
        if (!w->findChild<QWidget*>(c.nombre)) falta(QStringLiteral("field «%1» is not in the window (.campos)").arg(c.nombre));
        if (c.etiqueta.isEmpty()) falta(QStringLiteral("field «%1» has no label (.campos)").arg(c.nombre));
        if (c.limite < 0) falta(QStringLiteral("field «%1» has a negative limit (.campos, limite)").arg(c.nombre));
    }
    for (const registro::Resultado& r : p.resultados)
        if (!w->findChild<QWidget*>(r.nombre)) falta(QStringLiteral("result «%1» is not in the window (.resultados)").arg(r.nombre));
    StringGrid* rejilla = p.rejilla.isEmpty() ? nullptr : w->findChild<StringGrid*>(p.rejilla);
    if (!p.rejilla.isEmpty() && !rejilla) falta(QStringLiteral("step grid «%1» is not in the window (.rejilla)").arg(p.rejilla));

    // 4. Help page.
    if (p.ayuda.isEmpty() || !QFile::exists(p.ayuda))
        falta(QStringLiteral("help page «%1» is not among the resources (.ayuda, the subsystem's ayuda/*.html and .qrc)").arg(p.ayuda));

    // 5. Worked examples.
    const std::vector<pasos::Ejemplo> ejemplos = p.ejemplos ? p.ejemplos() : std::vector<pasos::Ejemplo>{};
    if (ejemplos.empty()) falta(QStringLiteral("no worked examples (.ejemplos)"));
    for (const pasos::Ejemplo& e : ejemplos) {
        const QString nombre = texto::aQt(e.nombre);
        if (const QStringList no = ausentes(*w, e.campos); !no.isEmpty()) {
            falta(QStringLiteral("example «%1» names fields the window lacks: %2 (.ejemplos)").arg(nombre, no.join(", ")));
            continue;
        }
        const QString boton = e.boton.empty() ? p.principal : QString::fromStdString(e.boton);
        const std::unique_ptr<QDialog> v(ayudas::abrir(p));
        auto* pulsar = boton.isEmpty() ? nullptr : v->findChild<QPushButton*>(boton);
        if (!pulsar) {
            falta(QStringLiteral("example «%1» is computed by «%2», which is not in the window (.ejemplos)").arg(nombre, boton));
            continue;
        }
        v->show();
        estado_ventana::cargarEjemplo(v.get(), e);
        MessageCatcher mensajes;
        pulsar->click();
        QApplication::processEvents();
        if (!mensajes.texts.isEmpty())
            falta(QStringLiteral("example «%1» brings a message: %2 (.ejemplos)").arg(nombre, mensajes.texts.join(" / ")));
        auto* g = p.rejilla.isEmpty() ? nullptr : v->findChild<StringGrid*>(p.rejilla);
        const int cabecera = g && g->hasFixedHeaderRow() ? 1 : 0;
        bool llena = false;
        for (int fila = cabecera; g && !llena && fila < g->rowCount(); ++fila)
            for (int col = 0; !llena && col < g->columnCount(); ++col) llena = !g->cell(col, fila).isEmpty();
        if (g && !llena) falta(QStringLiteral("example «%1» leaves the step grid «%2» empty (.ejemplos)").arg(nombre, p.rejilla));
    }

    // 6. Numbered exercises.
    if (const auto ejercicio = numerados(p))
        for (const std::uint64_t n : kNumerados)
            if (const QStringList no = ausentes(*w, ejercicio(n)); !no.isEmpty())
                falta(QStringLiteral("numbered exercise %1 names fields the window lacks: %2 (.ejercicio)").arg(n).arg(no.join(", ")));

    // 7. Practice template.
    if (const auto hacerPlantilla = plantilla(p)) {
        if (!rejilla) {
            // A table of the practice's own: the solution's trace for the
            // first example has one, with the template's columns.
            traza::Traza solucion;
            if (!ejemplos.empty() && p.practica->resolver) try {
                    if (p.practica->comprobar) p.practica->comprobar(ejemplos.front().campos);
                    solucion = p.practica->resolver(ejemplos.front().campos, std::nullopt);
                } catch (const std::exception&) {
                }
            const std::shared_ptr<const traza::Tabla> tabla = solucion.tabla;
            const auto enPlantilla = static_cast<int>(hacerPlantilla(solucion).columnas.size());
            if (!tabla)
                falta(QStringLiteral("practice without a step grid or a table of its own for the first example (.plantilla, .rejilla, .resolver)"));
            else if (tabla->columnas() != enPlantilla)
                falta(QStringLiteral("practice template has %1 columns for a practice table of %2 (.plantilla)").arg(enPlantilla).arg(tabla->columnas()));
        } else if (principal && !ejemplos.empty() && ausentes(*w, ejemplos.front().campos).isEmpty()) {
            const std::unique_ptr<QDialog> v(ayudas::abrir(p));
            v->show();
            estado_ventana::cargarEjemplo(v.get(), ejemplos.front());
            MessageCatcher mensajes;
            v->findChild<QPushButton*>(p.principal)->click();
            // A table of its own beside the grid has the columns of the trace practice gives.
            const int columnas = p.practica->junto ? p.practica->resolver(ejemplos.front().campos, std::nullopt).tabla->columnas()
                                                   : v->findChild<StringGrid*>(p.rejilla)->columnCount();
            const auto* trazada = qobject_cast<VentanaPractica*>(v.get());
            const auto enPlantilla = static_cast<int>(
                hacerPlantilla(trazada && trazada->traza() ? *trazada->traza() : traza::Traza{}).columnas.size());
            if (enPlantilla != columnas)
                falta(QStringLiteral("practice template has %1 columns for a step grid of %2 (.plantilla)").arg(enPlantilla).arg(columnas));
        }
    }

    // 8. Typed groups, each complete.
    if (const auto* filas = std::get_if<registro::PasosPorFilas>(&p.pasosTraza); filas && !filas->explicar)
        falta(QStringLiteral("stepping by rows without its explainer (.pasosTraza)"));
    if (const auto* marcas = std::get_if<registro::PasosPorMarcas>(&p.pasosTraza); marcas && !(marcas->marcas && marcas->explicar))
        falta(QStringLiteral("stepping by marks without its marks or its explainer (.pasosTraza)"));
    if (p.practica && !(p.practica->plantilla && p.practica->resolver))
        falta(QStringLiteral("practice without its template or its solver (.practica)"));

    // 9. The place of the added panels.
    auto* ventana = qobject_cast<VentanaPractica*>(w.get());
    const colocacion::Lugar lugar = ventana ? ventana->lugar() : colocacion::Lugar{};
    if (!lugar.columna) {
        falta(QStringLiteral("the window names no place for the panels its aids add (the form's lugar())"));
    } else {
        if (auto* panel = w->findChild<PanelPasos*>(); panel && lugar.columna->indexOf(panel) < 0)
            falta(QStringLiteral("the step panel is not in the column the window names (the form's lugar())"));
        if (rejilla && (!lugar.rejilla || lugar.rejilla->indexOf(rejilla) < 0))
            falta(QStringLiteral("step grid «%1» is not in the layout the window names as the grid's (the form's lugar())").arg(p.rejilla));
    }
    return f;
}

// A window of a real exercise that names no place for the panels.
class SinLugar : public TForm01_Exp {
public:
    using TForm01_Exp::TForm01_Exp;
    colocacion::Lugar lugar() override { return {}; }
};

// A faulty copy of a real record, and what the report must name.
struct Defecto {
    const char* nombre;
    const char* ventana;  // the record it starts from
    std::function<void(registro::Practica&)> estropear;
    const char* nombrado;  // part of the report
};

// The record's practice template without its last column.
void sinUltimaColumna(registro::Practica& p) {
    auto menos = [buena = plantilla(p)](const traza::Traza& solucion) {
        correccion::Plantilla t = buena(solucion);
        t.columnas.pop_back();
        return t;
    };
    p.practica->plantilla = menos;
}

const Defecto kDefectos[] = {
    {"an example names a field the window lacks", "Form01_Exp",
     [](registro::Practica& p) {
         p.ejemplos = [] { return std::vector<pasos::Ejemplo>{{"Roto", {{"a", "3"}, {"Inexistente", "5"}, {"n", "7"}}}}; };
     },
     "example «Roto» names fields the window lacks: Inexistente"},
    {"a numbered exercise names a field the window lacks", "Form01_Exp",
     [](registro::Practica& p) {
         const auto bueno = numerados(p);
         auto malo = [bueno](std::uint64_t n) {
             pasos::Campos c = bueno(n);
             c.emplace_back("Inexistente", "1");
             return c;
         };
         p.practica->ejercicio = malo;
     },
     "numbered exercise 1 names fields the window lacks: Inexistente"},
    {"a practice template with a column fewer than the grid", "Form02_MCD", sinUltimaColumna,
     "practice template has 3 columns for a step grid of 4"},
    {"a practice template with a column fewer than the practice's own table", "Form10_Diffie", sinUltimaColumna,
     "practice template has 2 columns for a practice table of 3"},
    {"a main button the window lacks", "Form01_Exp", [](registro::Practica& p) { p.principal = "Calcular"; },
     "main button «Calcular» is not in the window"},
    {"a first field the window lacks", "Form02_MCD", [](registro::Practica& p) { p.primero = "c"; },
     "first field «c» is not one of the window's listed fields"},
    {"a window that names no place for the panels", "Form01_Exp",
     [](registro::Practica& p) { p.crear = [](QWidget* padre) { return new SinLugar(padre); }; },
     "the window names no place for the panels its aids add"},
    {"an entry the menu lacks", "Form02_MCD", [](registro::Practica& p) { p.entrada = "MCD2"; },
     "menu entry «MCD2» is not in the main menu's form"},
};

} // namespace

class TestContrato : public QObject {
    Q_OBJECT

    QStringList rechazadosAlEmpezar_;

private slots:
    void initTestCase() { rechazadosAlEmpezar_ = registro::rechazados(); }

    // No record was refused for naming an entry or a window another one names.
    void ningunRegistroRepetido() {
        QCOMPARE(rechazadosAlEmpezar_, QStringList{});
        std::set<QString> entradas, ventanas;
        for (const registro::Practica* p : registro::todas()) {
            QVERIFY2(entradas.insert(p->entrada).second, qPrintable(p->entrada));
            QVERIFY2(ventanas.insert(p->ventana).second, qPrintable(p->ventana));
        }
    }

    void cadaRegistro_data() {
        QTest::addColumn<QString>("ventana");
        for (const registro::Practica* p : registro::todas()) QTest::newRow(qPrintable(p->ventana)) << p->ventana;
    }
    void cadaRegistro() {
        QFETCH(QString, ventana);
        const QStringList f = faltas(*registro::porVentana(ventana));
        QVERIFY2(f.isEmpty(), qPrintable(f.join("\n")));
    }

    void cadaDefectoSeNombra_data() {
        QTest::addColumn<int>("caso");
        for (int i = 0; i < static_cast<int>(std::size(kDefectos)); ++i) QTest::newRow(kDefectos[i].nombre) << i;
    }
    void cadaDefectoSeNombra() {
        QFETCH(int, caso);
        const Defecto& d = kDefectos[caso];
        registro::Practica p = *registro::porVentana(QString::fromLatin1(d.ventana));
        d.estropear(p);
        const QStringList f = faltas(p);
        QVERIFY2(f.join("\n").contains(QString::fromUtf8(d.nombrado)), qPrintable(f.join("\n")));
    }

    // A second record for an entry or a window already registered is
    // refused, and kept aside for the check above.
    void unRegistroRepetidoSeRechaza_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("ventana");
        QTest::newRow("misma entrada") << "Exp" << "Form01_Otra";
        QTest::newRow("misma ventana") << "OtraEntrada" << "Form01_Exp";
    }
    void unRegistroRepetidoSeRechaza() {
        QFETCH(QString, entrada);
        QFETCH(QString, ventana);
        const std::size_t antes = registro::todas().size();
        registro::Practica copia = *registro::porVentana("Form01_Exp");
        copia.entrada = entrada;
        copia.ventana = ventana;
        QVERIFY(!registro::registrar(copia));
        QCOMPARE(registro::todas().size(), antes);
        QCOMPARE(registro::rechazados().last(), entrada + " / " + ventana);
        QCOMPARE(registro::porEntrada("Exp")->ventana, QStringLiteral("Form01_Exp"));
    }
};

QTEST_MAIN(TestContrato)
#include "tst_Contrato.moc"
