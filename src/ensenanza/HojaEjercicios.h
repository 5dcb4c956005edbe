// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheets a teacher hands out: a window's numbered exercises
// ("Imprimir hoja de ejercicios…") and the exam sheet of several windows
// (the main menu's "Hoja de examen…").
//
// Each exercise gets its sentence (what to do, from the record), its inputs
// as the window labels them and the practice table with only the given
// cells; the solutions follow from a new page, every cell filled and the
// window's result lines under the table. The answer columns are as wide as
// the widest value of their solution and room to write it by hand. A table
// is never split across pages unless it is taller than a whole page (then
// its header row heads each piece), and a heading always has what it heads
// after it on its page. The page (margins, foot) is every printout's
// (salida/Pagina); characters that do not print are written as their codes
// ("<13>").
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class QDialog;
class QLineEdit;
class QPrinter;

namespace hoja_ejercicios {

// A practice table as the sheet prints it.
struct Tabla {
    QStringList cabecera;                // the header row; empty: none
    QStringList rotulos;                 // the rows' captions of a transposed table; empty: none
    std::vector<QStringList> enunciado;  // what the student is given, "" where they write
    std::vector<QStringList> solucion;   // every cell
};

struct Ejercicio {
    std::uint64_t numero = 0;
    QString enunciado;         // what to do, one sentence
    QStringList datos;         // the inputs, "A: 69", "J - 1: no", and the values drawn for it
    std::optional<Tabla> tabla;
    QStringList resultados;    // the window's result lines, for the solutions
};

// One window's exercises.
struct Seccion {
    QString titulo;  // the window's caption
    QString rango;   // "Ejercicios nº 12 a 15"
    std::vector<Ejercicio> ejercicios;
};

struct Hoja {
    bool nombreYFecha = false;  // a heading line to write the name and the date on
    std::vector<Seccion> secciones;
};

// Exercises primero, primero + 1, … (cuantos of them, up to the last
// number) of the window's kind; nothing when its record gives no numbered
// exercises. The window is only read (its caption, its grid's header, the
// kind of its fields).
std::optional<Seccion> seccion(QDialog* ventana, std::uint64_t primero, int cuantos);

// A text with every character that does not print written as its code:
// "A<13>B" for "A\rB".
QString imprimible(const QString& texto);

// Where a table went: for the read-back checks.
struct TablaColocada {
    int seccion = 0, ejercicio = 0;
    bool solucion = false;
    int primeraPagina = 0, ultimaPagina = 0;  // from 0
};

// Prints the sheet on `impresora` (already set up; its margins are raised
// to the printouts' own). Returns false when the printer could not be started. With
// `colocadas`, says where each table went.
bool imprimir(const Hoja& hoja, QPrinter& impresora, std::vector<TablaColocada>* colocadas = nullptr);

// Prints exercises primero, primero + 1, … (cuantos of them) of the window's
// kind on `impresora`. Returns false when there is nothing to print.
bool imprimir(QDialog* ventana, std::uint64_t primero, int cuantos, QPrinter& impresora);

// "Imprimir hoja de ejercicios…": asks how many exercises, starting at the
// number in `numero` (a new one drawn into it when it holds none), then the
// printer, and prints them.
void imprimirConDialogo(QDialog* ventana, QLineEdit* numero);

} // namespace hoja_ejercicios
