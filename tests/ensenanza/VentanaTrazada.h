// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small exercise of the tests' own whose window publishes the trace of its
// computation, with a record that gives the typed groups (stepping by rows,
// sub-computations, practice), so the teaching views can be tried on the
// trace alone.
//
// Fields a, m and n; "&Calcular" writes n rows i, x = (a^i + s) mod m and the
// sentence "a^i (mod m) = r" (r = a^i mod m), the numbers of the last two
// shown with four digits ("0049"), and the result label "R = <last x>". s is
// a value the computation draws itself: 3 in the window, from the exercise's
// number in practice.
#include "platform/Errores.h"
#include "platform/Traza.h"
#include "shell/Registro.h"
#include "shell/VentanaPractica.h"
#include "widgets/RejillaTraza.h"
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace prueba_trazada {

inline std::atomic<int> ventanasCreadas{0};

// The checks of "&Calcular", as the window makes them.
inline void comprobar(const pasos::Campos& campos) {
    for (const char* nombre : {"a", "m", "n"})
        if (pasos::campo(campos, nombre).empty()) throw std::invalid_argument(errores::kCampoVacio);
    for (const char* nombre : {"a", "m", "n"}) {
        const std::string t = pasos::campo(campos, nombre);
        if (t.find_first_not_of("0123456789") != std::string::npos || t.size() > 4)
            throw std::invalid_argument(errores::kNoNumero);
    }
    if (std::stoll(pasos::campo(campos, "m")) == 0) throw std::invalid_argument(errores::mensaje("m no puede ser 0."));
}

inline std::string cuatroCifras(std::int64_t v) {
    std::string t = std::to_string(v);
    return std::string(t.size() < 4 ? 4 - t.size() : 0, '0') + t;
}

inline traza::Traza resolver(const pasos::Campos& campos, std::optional<std::uint64_t> numero) {
    const std::int64_t a = std::stoll(pasos::campo(campos, "a")), m = std::stoll(pasos::campo(campos, "m")),
                       n = std::stoll(pasos::campo(campos, "n"));
    const std::int64_t s = numero ? static_cast<std::int64_t>(*numero % 7) : 3;
    traza::Traza t;
    t.entradas = campos;
    t.cabecera = {"i", "x", "Potencia"};
    auto tabla = std::make_shared<traza::TablaCeldas>(3);
    std::int64_t r = 1, x = 0;
    using traza::Parte;
    using traza::Rol;
    for (std::int64_t i = 1; i <= n; ++i) {
        r = r * a % m;
        x = (r + s) % m;
        tabla->anadir({traza::Celda::de_entero(i), traza::Celda::de_entero(x, cuatroCifras(x)),
                       traza::Celda::de_frase({Parte::numero(Rol::Base, a), Parte::palabras("^"), Parte::numero(Rol::Exponente, i),
                                               Parte::palabras(" (mod "), Parte::numero(Rol::Modulo, m), Parte::palabras(") = "),
                                               Parte::numero(Rol::Resultado, r, 4)})});
    }
    t.tabla = tabla;
    t.resultados = {{"resultado", traza::Celda::de_entero(x)}};
    t.sorteados = {{"s", traza::Celda::de_entero(s)}};
    return t;
}

// Explains a table row from its typed cells: the value, not the text shown.
inline std::string explicar(const traza::Traza& t, std::size_t fila) {
    if (fila >= t.filas()) return {};
    const traza::Celda x = t.celda(fila, 1);
    return "Paso " + std::to_string(fila + 1) + ": x = " + std::to_string(x.entero);
}

class Ventana : public VentanaPractica {
public:
    QLineEdit* a = new QLineEdit("7", this);
    QLineEdit* m = new QLineEdit("97", this);
    QLineEdit* n = new QLineEdit("3", this);
    StringGrid* g = new StringGrid(this);
    QLabel* resultado = new QLabel(this);
    QPushButton* calcular = new QPushButton("&Calcular", this);

    explicit Ventana(QWidget* padre = nullptr) : VentanaPractica(padre) {
        ++ventanasCreadas;
        setObjectName("PruebaTrazada");
        a->setObjectName("a");
        m->setObjectName("m");
        n->setObjectName("n");
        g->setObjectName("rejilla");
        resultado->setObjectName("resultado");
        calcular->setObjectName("calcular");
        g->setFixedHeaderRow(true);
        g->setColumnCount(3);
        g->setRowCount(1);
        capa_ = new QVBoxLayout(this);
        for (QWidget* x : QWidgetList{a, m, n, g, resultado, calcular}) capa_->addWidget(x);
        calcular->setDefault(true);
        alPulsar(calcular, [this] { calcularYMostrar(); });
    }

    colocacion::Lugar lugar() override { return colocacion::despuesDe(capa_, g, capa_); }

    void calcularYMostrar() {
        const pasos::Campos campos{{"a", texto::aAnsi(a->text())}, {"m", texto::aAnsi(m->text())}, {"n", texto::aAnsi(n->text())}};
        comprobar(campos);
        auto t = std::make_shared<const traza::Traza>(resolver(campos, std::nullopt));
        g->setRowCount(static_cast<int>(t->filas()) + 1);
        for (int c = 0; c < 3; ++c) g->setCell(c, 0, texto::aQt(t->cabecera[static_cast<std::size_t>(c)]));
        rejilla_traza::mostrar(g, t->tabla, 1);
        resultado->setText("R = " + texto::aQt(t->resultado("resultado")->texto));
        publicar(t);
    }
    using VentanaPractica::publicar;

private:
    QVBoxLayout* capa_ = nullptr;
};

// A sub-computation of each row: the powers of a up to its exponent.
inline std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& t, int fila) {
    std::vector<pasos::CalculoOfrecido> lista;
    if (fila < 0 || static_cast<std::size_t>(fila) >= t.filas()) return lista;
    const traza::Celda frase = t.celda(static_cast<std::size_t>(fila), 2);
    const std::int64_t a = frase.partes[0].valor, e = frase.partes[2].valor, m = frase.partes[4].valor;
    lista.push_back({"a^" + std::to_string(e), [a, e, m] {
                         pasos::Calculo c{"Potencia", {"k", "a^k"}, {}, {}};
                         std::int64_t r = 1;
                         for (std::int64_t k = 1; k <= e; ++k) {
                             r = r * a % m;
                             c.filas.push_back({std::to_string(k), std::to_string(r)});
                             c.explicaciones.push_back("a^" + std::to_string(k) + " = " + std::to_string(r));
                         }
                         return c;
                     }});
    return lista;
}

inline const bool registrada = registro::registrar({
    .entrada = "PruebaTrazada",
    .ventana = "PruebaTrazada",
    .crear = registro::fabrica<Ventana>(),
    .principal = "calcular",
    .primero = "a",
    .campos = {{"a", "A", "Base."}, {"m", "M", "Módulo."}, {"n", "N", "Filas."}},
    .resultados = {{"resultado", ""}},
    .rejilla = "rejilla",
    .pasosTraza = registro::PasosPorFilas{explicar},
    .calculosTraza = calculos,
    .practica =
        registro::Ejercitar{
            .plantilla = [](const traza::Traza&) {
                return correccion::Plantilla{{{correccion::Tipo::Entero, true}, {correccion::Tipo::Entero}, {correccion::Tipo::Frase}}, {}, {}};
            },
            .comprobar = comprobar,
            .resolver = resolver,
            .ejercicio = [](std::uint64_t numero) {
                return pasos::Campos{{"a", std::to_string(2 + numero % 5)}, {"m", "97"}, {"n", std::to_string(3 + numero % 3)}};
            },
        },
});

} // namespace prueba_trazada
