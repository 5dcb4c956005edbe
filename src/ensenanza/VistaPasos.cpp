// SPDX-License-Identifier: GPL-3.0-or-later
#include "ensenanza/VistaPasos.h"

#include "shell/Colocacion.h"
#include "ensenanza/EstadoVentana.h"
#include "ensenanza/PanelPasos.h"
#include "ensenanza/VentanaCalculo.h"
#include "shell/VentanaPractica.h"
#include "widgets/BuclesAnidados.h"
#include "widgets/StringGrid.h"
#include "widgets/TablaPractica.h"
#include "widgets/Texto.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QItemSelectionModel>
#include <QDialog>
#include <QMenu>
#include <QPushButton>

#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <variant>

namespace vista_pasos {

namespace {

// The caption of the window's button `nombre`, without its accelerator mark.
QString rotuloDe(const QWidget* ventana, const QString& nombre) {
    const auto* boton = nombre.isEmpty() ? nullptr : ventana->findChild<const QAbstractButton*>(nombre);
    QString texto = boton ? boton->text() : QString();
    texto.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return texto;
}

// Practice is on: its table stands in the grid's place.
bool practicando(const QWidget* ventana) {
    const auto* tabla = ventana->findChild<const TablaPractica*>();
    return tabla && tabla->isVisibleTo(ventana);
}

// The trace the window shows now, or null (a window that publishes none).
std::shared_ptr<const traza::Traza> trazaDe(const QWidget* ventana) {
    const auto* v = qobject_cast<const VentanaPractica*>(ventana);
    return v ? v->traza() : nullptr;
}

bool porMarcas(const Contenido& c) { return std::holds_alternative<registro::PasosPorMarcas>(c.pasosTraza); }

int primeraDe(const StringGrid* rejilla) { return rejilla && rejilla->hasFixedHeaderRow() ? 1 : 0; }

// The rows to step through: those of the trace (-1 without one: the grid's
// own rows then).
int filasDe(const traza::Traza* t) { return t ? filasConTexto(*t) : -1; }

// The table row (by rows) or the step (by marks) of grid row or step `fila`.
int pasoDe(const Contenido& c, int fila) { return c.rejilla && !porMarcas(c) ? fila - primeraDe(c.rejilla) : fila; }

// The sub-computation's window, with the picture the record gives it beside
// its steps, if any, beside the exercise's explanation line.
void abrir(QDialog* ventana, const QWidget* explicacion, const Contenido& c, int fila, const pasos::CalculoOfrecido& ofrecido) {
    std::unique_ptr<dibujo::Dibujo> dibujo;
    if (c.dibujoCalculo)
        if (const auto t = trazaDe(ventana)) dibujo = c.dibujoCalculo(*t, fila >= 0 ? pasoDe(c, fila) : -1, ofrecido);
    auto* calculo = new VentanaCalculo(ofrecido.construir(), ventana, std::move(dibujo));
    calculo->colocarJunto(explicacion);
    calculo->show();
    calculo->raise();
}

// One entry per sub-computation; a menu without any says so.
void llenarMenu(QMenu* menu, QDialog* ventana, const QWidget* explicacion, const std::shared_ptr<const Contenido>& c, int fila,
                const std::vector<pasos::CalculoOfrecido>& lista) {
    if (lista.empty()) {
        menu->addAction(QStringLiteral("No hay cálculos que ver en este paso"))->setEnabled(false);
        return;
    }
    for (const pasos::CalculoOfrecido& o : lista) {
        QAction* a = menu->addAction(texto::aQt(o.nombre));
        QObject::connect(a, &QAction::triggered, ventana, [ventana, explicacion, c, fila, o] { abrir(ventana, explicacion, *c, fila, o); });
    }
}

} // namespace

int filasConTexto(const traza::Traza& t) {
    return static_cast<int>(std::min<std::size_t>(t.filasConTexto(), static_cast<std::size_t>(std::numeric_limits<int>::max())));
}

namespace {

// The step the sub-computations and the examples refer to: the current step,
// or, while not stepping, the grid row the student selected (-1: none).
int filaElegida(const PanelPasos* panel, const StringGrid* rejilla, bool porFilas) {
    if (panel->activo()) return panel->paso();
    if (!porFilas || !rejilla) return -1;
    const QModelIndex i = rejilla->currentIndex();
    return i.isValid() ? i.row() + (rejilla->hasFixedHeaderRow() ? 1 : 0) : -1;
}

} // namespace

// The last control the Tab key reaches in the window.
QWidget* ultimoEnTabulacion(QWidget* ventana) {
    QWidget* ultimo = nullptr;
    int vueltas = 0;
    for (QWidget* w = ventana->nextInFocusChain(); w && w != ventana && vueltas < 100000; w = w->nextInFocusChain(), ++vueltas)
        if ((w->focusPolicy() & Qt::TabFocus) && w->window() == ventana) ultimo = w;
    return ultimo;
}

std::vector<pasos::CalculoOfrecido> calculosEn(const QWidget* ventana, const Contenido& contenido, int fila) {
    std::vector<pasos::CalculoOfrecido> lista;
    const auto t = contenido.calculosTraza ? trazaDe(ventana) : nullptr;
    if (!t) return lista;
    // By rows the sub-computations take the table row; by marks the step.
    const int paso = pasoDe(contenido, fila);
    if (fila >= 0 && paso >= 0) lista = contenido.calculosTraza(*t, paso);
    for (auto& c : contenido.calculosTraza(*t, -1)) lista.push_back(std::move(c));
    // A computation the row and the window both offer is listed once.
    std::set<std::string> vistos;
    std::erase_if(lista, [&vistos](const pasos::CalculoOfrecido& c) { return !vistos.insert(c.nombre).second; });
    return lista;
}

PanelPasos* instalar(QDialog* ventana, Contenido contenido) {
    QWidget* ultimo = ultimoEnTabulacion(ventana);

    auto c = std::make_shared<const Contenido>(std::move(contenido));
    StringGrid* rejilla = c->rejilla;
    const bool porFilas = rejilla && !porMarcas(*c);

    PanelPasos::Fuente fuente;
    fuente.rejilla = rejilla;
    // Stepping by marks takes the trace once, when it starts: the steps
    // replay what is on screen then.
    auto trazaGuardada = std::make_shared<std::shared_ptr<const traza::Traza>>();
    auto trazaPaso = [ventana, trazaGuardada]() {
        if (!*trazaGuardada) *trazaGuardada = trazaDe(ventana);
        return *trazaGuardada;
    };
    if (const auto* filas = std::get_if<registro::PasosPorFilas>(&c->pasosTraza); filas && porFilas) {
        fuente.filas = [ventana] { return filasDe(trazaDe(ventana).get()); };
        if (filas->explicar)
            fuente.explicar = [ventana, rejilla, explicar = filas->explicar](int fila) {
                const auto t = trazaDe(ventana);
                const int enTabla = fila - primeraDe(rejilla);
                return t && enTabla >= 0 ? texto::aQt(explicar(*t, static_cast<std::size_t>(enTabla))) : QString();
            };
    } else if (filas) {
        // No grid: the results the trace lists, one step each.
        fuente.marcas = [trazaPaso](int paso) {
            pasos::Marcas m;
            const auto t = trazaPaso();
            if (t && paso >= 0 && static_cast<std::size_t>(paso) < t->resultados.size())
                m.push_back(pasos::Marca{t->resultados[static_cast<std::size_t>(paso)].nombre});
            return m;
        };
        if (filas->explicar)
            fuente.explicar = [trazaPaso, explicar = filas->explicar](int paso) {
                const auto t = trazaPaso();
                return t && paso >= 0 ? texto::aQt(explicar(*t, static_cast<std::size_t>(paso))) : QString();
            };
    } else if (const auto* marcas = std::get_if<registro::PasosPorMarcas>(&c->pasosTraza)) {
        fuente.marcas = [trazaPaso, m = marcas->marcas](int paso) {
            const auto t = trazaPaso();
            return t && m ? m(*t, paso) : pasos::Marcas{};
        };
        if (marcas->explicar)
            fuente.explicar = [trazaPaso, explicar = marcas->explicar](int paso) {
                const auto t = trazaPaso();
                return t ? texto::aQt(explicar(*t, paso)) : QString();
            };
    } else if (!porFilas) {
        // Nothing to step through without a grid or a trace's steps.
        fuente.marcas = [](int) { return pasos::Marcas{}; };
    }

    // Stepping needs a computation of the inputs shown, and waits while
    // practice is on (practice has hints of its own).
    // The table is of earlier inputs when the student has edited one since
    // it was shown and the inputs it was computed from are not all there
    // now (what the window writes into its fields as it computes comes
    // before it shows the table).
    auto editada = std::make_shared<bool>(false);
    const QString boton = rotuloDe(ventana, c->principal);
    fuente.sinPasos = QStringLiteral("Todavía no hay ningún cálculo que recorrer: pulse «%1» para hacerlo.").arg(boton);
    if (qobject_cast<VentanaPractica*>(ventana))
        fuente.impedimento = [ventana, editada, boton, sinPasos = fuente.sinPasos]() -> std::optional<QString> {
            if (practicando(ventana)) return QString();
            const auto t = trazaDe(ventana);
            if (!t) return sinPasos;
            if (*editada && !estado_ventana::deLosDatosActuales(ventana, *t))
                return QStringLiteral("Esta tabla es de los datos anteriores, no de los que hay ahora en los campos: "
                                      "pulse «%1» para calcularla con ellos.")
                    .arg(boton);
            return std::nullopt;
        };

    auto* panel = new PanelPasos(ventana, std::move(fuente), ventana);
    QObject::connect(panel, &PanelPasos::empezando, panel, [trazaGuardada] { trazaGuardada->reset(); });
    QObject::connect(panel, &PanelPasos::pasoCambiado, panel, [trazaGuardada](int paso) {
        if (paso < 0) trazaGuardada->reset();
    });
    // Another computation shown ends the stepping, as a rewritten grid does.
    if (auto* v = qobject_cast<VentanaPractica*>(ventana)) {
        QObject::connect(v, &VentanaPractica::trazaCambiada, panel, &PanelPasos::salir);
        QObject::connect(v, &VentanaPractica::trazaCambiada, panel, [editada] { *editada = false; });
    }
    QObject::connect(panel, &PanelPasos::entradaEditada, panel, [editada] { *editada = true; });

    if (c->calculosTraza) {
        const QWidget* explicacion = panel->explicacion();
        QPushButton* ver = panel->nuevoBoton(QStringLiteral("Ver cálculo"), QStringLiteral("VerCalculo"));
        ver->setToolTip(QStringLiteral("Abre en una ventana aparte, paso a paso, el cálculo del que sale un valor de este paso."));
        QObject::connect(ver, &QPushButton::clicked, ventana, [ventana, c, panel, rejilla, porFilas, ver, explicacion] {
            const int fila = filaElegida(panel, rejilla, porFilas);
            const auto lista = calculosEn(ventana, *c, fila);
            if (lista.size() == 1) {
                abrir(ventana, explicacion, *c, fila, lista.front());
                return;
            }
            bucles_anidados::Vigilado<QMenu> menu(ver);
            llenarMenu(menu.get(), ventana, explicacion, c, fila, lista);
            bucles_anidados::abrirMenu(menu, ver->mapToGlobal(QPoint(0, ver->height())));
        });
        // Enabled where the step (or the row chosen) offers something.
        // Enabled where the step (or the row chosen) offers something, the
        // window's own computations asked for once per trace (listing them
        // may copy a long input).
        struct Estado {
            std::shared_ptr<const traza::Traza> traza;
            bool propios = false;  // the window as a whole offers some
        };
        auto estado = std::make_shared<Estado>();
        auto habilitar = [ventana, c, panel, rejilla, porFilas, ver, estado] {
            const auto t = trazaDe(ventana);
            if (!t) {
                estado->traza.reset();  // an old trace is not kept alive here
                ver->setEnabled(false);
                return;
            }
            if (t != estado->traza) {
                estado->traza = t;
                estado->propios = !c->calculosTraza(*t, -1).empty();
            }
            const int paso = pasoDe(*c, filaElegida(panel, rejilla, porFilas));
            ver->setEnabled(estado->propios || (paso >= 0 && !c->calculosTraza(*t, paso).empty()));
        };
        habilitar();
        QObject::connect(panel, &PanelPasos::pasoCambiado, ver, habilitar);
        if (auto* v = qobject_cast<VentanaPractica*>(ventana)) QObject::connect(v, &VentanaPractica::trazaCambiada, ver, habilitar);
        if (porFilas) {
            QObject::connect(rejilla->selectionModel(), &QItemSelectionModel::currentRowChanged, ver, habilitar);
            // The right click offers the computations of the row under the
            // mouse.
            QObject::connect(rejilla, &StringGrid::contextMenuAboutToShow, panel, [ventana, c, rejilla, explicacion](QMenu* menu) {
                menu->addSeparator();
                QMenu* sub = menu->addMenu(QStringLiteral("Ver cálculo"));
                sub->setObjectName(QStringLiteral("MenuVerCalculo"));
                const int enMenu = rejilla->contextMenuRow();
                const int fila = enMenu < 0 ? -1 : enMenu + primeraDe(rejilla);
                const auto lista = calculosEn(ventana, *c, fila);
                llenarMenu(sub, ventana, explicacion, c, fila, lista);
                sub->setEnabled(!lista.empty());
            });
        }
        // A sub-computation belongs to the inputs it was made from.
        QObject::connect(panel, &PanelPasos::entradaEditada, ventana, [ventana] {
            for (VentanaCalculo* v : ventana->findChildren<VentanaCalculo*>(Qt::FindDirectChildrenOnly)) v->close();
        });
    }

    if (c->ejemplos) {
        QPushButton* boton = panel->nuevoBoton(QStringLiteral("Ejemplos"), QStringLiteral("Ejemplos"));
        boton->setToolTip(QStringLiteral("Escribe en los campos uno de los ejemplos resueltos, como si se tecleara."));
        QObject::connect(boton, &QPushButton::clicked, ventana, [ventana, c, boton] {
            bucles_anidados::Vigilado<QMenu> menu(boton);
            const auto ejemplos = c->ejemplos();
            if (ejemplos.empty()) menu->addAction(QStringLiteral("No hay ejemplos"))->setEnabled(false);
            for (const pasos::Ejemplo& e : ejemplos) {
                QAction* a = menu->addAction(texto::aQt(e.nombre));
                QObject::connect(a, &QAction::triggered, ventana, [ventana, e] { estado_ventana::cargarEjemplo(ventana, e); });
            }
            bucles_anidados::abrirMenu(menu, boton->mapToGlobal(QPoint(0, boton->height())));
        });
    }

    colocacion::colocar(ventana, c->lugar, panel);
    // Added while the window is being shown: a layout would only show it from
    // the event loop, after the window's first state had been seen.
    panel->show();
    panel->vigilar(ventana);
    // Shown now, not when the layout gets round to it: the window is being
    // shown and takes the panel into the size it opens at.
    panel->show();

    // After the window's own controls in the tab order.
    QWidget* anterior = ultimo;
    for (QPushButton* b : panel->findChildren<QPushButton*>()) {
        if (anterior) QWidget::setTabOrder(anterior, b);
        anterior = b;
    }
    return panel;
}

} // namespace vista_pasos
