#pragma once
// What the aids know about each exercise window, by its objectName: the input
// fields (with the name printed before their text and their tooltip) and the
// controls whose texts are the results, in the order they are printed.
#include <QString>

#include <vector>

namespace fichas {

struct Campo {
    const char* nombre;    // objectName of the field
    const char* etiqueta;  // how the printout names it (UTF-8)
    const char* ayuda;     // its tooltip (UTF-8)
};

struct Resultado {
    const char* nombre;   // objectName of the label or field
    const char* prefijo;  // printed before its text (UTF-8), may be empty
};

struct Ficha {
    const char* ventana;  // objectName of the window
    const char* pagina;   // help page in the resources
    std::vector<Campo> campos;
    std::vector<Resultado> resultados;
};

// The card of a window, or null.
const Ficha* fichaDe(const QString& ventana);

// Every card, for tests that go through all the windows.
const std::vector<Ficha>& todas();

} // namespace fichas
