/*
 * Keeps one map from menu entry to window factory, created on first use so that registrations run
 * during static initialisation find it ready.
 */
#include "shell/Catalogo.h"

#include <map>

namespace catalogo {
namespace {

std::map<QString, Fabrica>& tabla() {
    static std::map<QString, Fabrica> t;
    return t;
}

} // namespace

bool registrar(const QString& entrada, Fabrica fabrica) {
    tabla()[entrada] = std::move(fabrica);
    return true;
}

Fabrica buscar(const QString& entrada) {
    auto it = tabla().find(entrada);
    return it == tabla().end() ? Fabrica{} : it->second;
}

} // namespace catalogo
