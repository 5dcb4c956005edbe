// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Registro.h"

#include <algorithm>
#include <map>

namespace registro {

namespace {

// Keyed by menu entry. Filled by static initialisers, hence the function.
std::map<QString, Practica>& tabla() {
    static std::map<QString, Practica> t;
    return t;
}

// Behind a function for the same reason as tabla(): registrar may add to it during static
// initialisation.
QStringList& refusados() {
    static QStringList r;
    return r;
}

} // namespace

// Both names must be free. After {A, V}, a record {B, V} is refused, leaves "B / V" in the refused
// list, and the first one stays untouched.
bool registrar(Practica practica) {
    if (tabla().count(practica.entrada) || porVentana(practica.ventana)) {
        refusados() << practica.entrada + QStringLiteral(" / ") + practica.ventana;
        return false;
    }
    // Copied out before the move, so the key does not depend on a record being emptied in the same
    // call.
    const QString entrada = practica.entrada;
    tabla().emplace(entrada, std::move(practica));
    return true;
}

QStringList rechazados() { return refusados(); }

// The pointer stays valid as more records are added, since std::map does not move its elements.
const Practica* porEntrada(const QString& entrada) {
    auto it = tabla().find(entrada);
    return it == tabla().end() ? nullptr : &it->second;
}

const Practica* porVentana(const QString& ventana) {
    // The map is keyed by entry, so finding a window means walking it.
    for (const auto& [entrada, p] : tabla())
        if (p.ventana == ventana) return &p;
    return nullptr;
}

std::vector<const Practica*> todas() {
    std::vector<const Practica*> v;
    for (const auto& [entrada, p] : tabla()) v.push_back(&p);
    // The map yields entry order, hence the sort; window names are unique, so no ties arise.
    std::sort(v.begin(), v.end(), [](const Practica* a, const Practica* b) { return a->ventana < b->ventana; });
    return v;
}

QString entero(const QString& que) {
    // Nothing is put between the two texts, so `que` must end with its own space.
    return que + QStringLiteral("Número entero de 32 bits con signo (−2147483648 … 2147483647), en decimal o en "
                                "hexadecimal precedido de $ o 0x. Sin blancos detrás.");
}

} // namespace registro
