#pragma once
// The exercise catalogue: which menu entry opens which window.
//
// Each exercise window registers itself, next to its class, with
//     REGISTRAR_PRACTICA("Exp", TForm01_Exp)
// where the first argument is the objectName of its main-menu entry. The main
// menu enables exactly the entries that have a registered window.
#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace catalogo {

using Fabrica = std::function<QDialog*(QWidget* padre)>;

bool registrar(const QString& entrada, Fabrica fabrica);

// The factory registered for a menu entry, or an empty function.
Fabrica buscar(const QString& entrada);

} // namespace catalogo

#define REGISTRAR_PRACTICA(entrada, Clase)                                                          \
    namespace {                                                                                      \
    [[maybe_unused]] const bool registrada_##Clase =                                                 \
        catalogo::registrar(QStringLiteral(entrada), [](QWidget* padre) -> QDialog* { return new Clase(padre); }); \
    }
