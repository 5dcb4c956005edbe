// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests of an exercise's step content share: open the
// exercise from its record, type one of its worked examples, press a button,
// and read the window's trace as the step view reads it.
#include "ayudas/Ayudas.h"
#include "ensenanza/EstadoVentana.h"
#include "shell/Registro.h"
#include "shell/VentanaPractica.h"
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace pasos_en_ventana {

struct Abierta {
    const registro::Practica* practica = nullptr;
    std::unique_ptr<QDialog> ventana;
    bool listo = false;

    StringGrid* rejilla() const {
        return practica->rejilla.isEmpty() ? nullptr : ventana->findChild<StringGrid*>(practica->rejilla);
    }

    // Types the worked example whose name starts with `nombre`.
    bool cargar(const QString& nombre) const {
        for (const pasos::Ejemplo& e : practica->ejemplos())
            if (texto::aQt(e.nombre).startsWith(nombre)) {
                estado_ventana::cargarEjemplo(ventana.get(), e);
                QApplication::processEvents();
                return true;
            }
        return false;
    }

    void pulsar(const char* boton) const {
        if (auto* b = ventana->findChild<QPushButton*>(QString::fromLatin1(boton))) b->click();
        QApplication::processEvents();
    }

    // The trace the window published, or null.
    std::shared_ptr<const traza::Traza> traza() const {
        const auto* v = qobject_cast<const VentanaPractica*>(ventana.get());
        return v ? v->traza() : nullptr;
    }

    // What the record offers for grid row (or step) `fila`, from the trace:
    // by rows the table row, by marks the step.
    std::vector<pasos::CalculoOfrecido> ofrecidos(int fila) const {
        const auto t = practica->calculosTraza ? traza() : nullptr;
        if (!t) return {};
        const bool porFilas = std::holds_alternative<registro::PasosPorFilas>(practica->pasosTraza);
        const StringGrid* g = rejilla();
        const int paso = porFilas && g && g->hasFixedHeaderRow() && fila >= 0 ? fila - 1 : fila;
        return paso < -1 ? std::vector<pasos::CalculoOfrecido>{} : practica->calculosTraza(*t, paso);
    }

    // The sentence for step `paso` (by marks) from the trace.
    std::string explicar(int paso) const {
        const auto* m = std::get_if<registro::PasosPorMarcas>(&practica->pasosTraza);
        const auto t = m ? traza() : nullptr;
        return t ? m->explicar(*t, paso) : std::string();
    }

    // The value each sub-computation offered for `fila` ends in (the last
    // cell of its last row).
    std::vector<std::string> ultimos(int fila) const {
        std::vector<std::string> r;
        for (const pasos::CalculoOfrecido& c : ofrecidos(fila)) {
            const pasos::Calculo t = c.construir();
            r.push_back(t.filas.empty() || t.filas.back().empty() ? std::string() : t.filas.back().back());
        }
        return r;
    }

    QString explicacion() const {
        const auto* l = ventana->findChild<QLabel*>(QStringLiteral("Explicacion"));
        return l ? l->text() : QString();
    }
};

inline Abierta abrir(const char* entrada) {
    Abierta a;
    a.practica = registro::porEntrada(QString::fromLatin1(entrada));
    if (!a.practica) return a;
    a.ventana.reset(ayudas::abrir(*a.practica));
    a.ventana->show();
    QApplication::setActiveWindow(a.ventana.get());
    (void)QTest::qWaitForWindowActive(a.ventana.get());
    QApplication::processEvents();
    return a;
}

// Opens the exercise, types the worked example whose name starts with
// `ejemplo`, presses `boton` and starts stepping ("Paso a paso"). `listo`
// tells whether the record has the three teaching parts and the example.
inline Abierta paso_a_paso(const char* entrada, const char* ejemplo, const char* boton) {
    Abierta a = abrir(entrada);
    a.listo = a.practica &&
              !std::holds_alternative<std::monostate>(a.practica->pasosTraza) && a.practica->calculosTraza && a.practica->ejemplos &&
              a.cargar(QString::fromUtf8(ejemplo));
    if (!a.listo) return a;
    a.pulsar(boton);
    a.pulsar("PasoAPaso");
    return a;
}

} // namespace pasos_en_ventana
