// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps of a computation as typed values: what every teaching view reads.
//
// An exercise's computation gives a `Traza`: its step table (rows of typed
// cells), the rows it marks, its results and the values it drew itself. The
// window's grid shows the cells' texts exactly as the computation writes them;
// explanations, sub-computations, practice and its marking, hints, solutions,
// sheets, saved files and printouts read the typed values, never a text back.
//
// A cell knows what it holds (an integer, an exact real, a GF(2) polynomial, a
// bit string, letters, a sentence made of typed parts) and the text the grid
// shows for it. Big tables are not held as cells: a `Tabla` may make each cell
// when it is asked for (as the Berlekamp-Massey table does), and tell a cell's
// text length without writing it.
//
// Texts are Windows-1252 bytes, like every text of the computation.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace traza {

// What a cell holds.
enum class Tipo : std::uint8_t {
    Vacia,      // nothing: the step leaves it unwritten
    Entero,     // an integer (a residue is an integer too): `entero`
    Real,       // an exact rational `numerador / denominador`, shown rounded
    Polinomio,  // over GF(2): `exponentes`, sorted, each once
    Bits,       // a string of 0s and 1s, `texto` without its blanks or notes
    Letras,     // a text of letters (compared in upper case, blanks at the ends aside)
    Frase,      // a sentence made of `partes`
    Texto,      // a fixed text to be copied as it stands (a caption, a note)
};

// What a part of a sentence stands for. A sentence is marked part by part: the
// words (`Texto`) as they stand, blanks folded; each number by its value; the
// summands of a sum (`Sumando`) in any order.
enum class Rol : std::uint8_t {
    Texto,      // fixed words and signs: "^", " (mod ", ") = "
    Base,       // "la base"
    Exponente,  // "el exponente"
    Modulo,     // "el módulo"
    Resultado,  // "el resultado"
    Sumando,    // "un sumando"; consecutive summands form one sum
    Valor,      // any other number: "el valor"
};

struct Parte {
    Rol rol = Rol::Texto;
    std::string texto;       // as shown (a number with its leading zeros, if any)
    std::int64_t valor = 0;  // the number a part other than Texto stands for

    static Parte palabras(std::string texto) { return {Rol::Texto, std::move(texto), 0}; }
    // A number shown in decimal; `ancho` pads it with leading zeros.
    static Parte numero(Rol rol, std::int64_t valor, int ancho = 0);
    // A number shown in a form of its own ("0363", "-1").
    static Parte numero(Rol rol, std::int64_t valor, std::string texto) { return {rol, std::move(texto), valor}; }
};

struct Celda {
    Tipo tipo = Tipo::Vacia;
    std::string texto;  // exactly what the grid shows
    std::int64_t entero = 0;
    std::int64_t numerador = 0, denominador = 1;  // Real
    std::vector<std::int64_t> exponentes;         // Polinomio
    std::vector<Parte> partes;                    // Frase

    bool vacia() const { return tipo == Tipo::Vacia; }

    static Celda nada() { return {}; }
    static Celda de_entero(std::int64_t v);                    // shown in decimal
    static Celda de_entero(std::int64_t v, std::string texto);  // shown in a form of its own
    // The exact value numerador / denominador (denominador > 0), shown as
    // `texto` (the grid's rounding).
    static Celda de_real(std::int64_t numerador, std::int64_t denominador, std::string texto);
    // A polynomial over GF(2) from its exponents (any order, repeats cancel),
    // shown as `texto` (the computation's own text form).
    static Celda de_polinomio(std::vector<std::int64_t> exponentes, std::string texto);
    // A bit string shown as `texto`; its bits are `texto`'s 0s and 1s outside
    // any parenthesised note ("0110 (4)").
    static Celda de_bits(std::string texto);
    static Celda de_letras(std::string texto);
    static Celda de_texto(std::string texto);
    // A sentence: its text is the parts' texts one after another.
    static Celda de_frase(std::vector<Parte> partes);
};

// The bits of a Bits cell (its 0s and 1s outside parenthesised notes).
std::string bits_de(const Celda& celda);

// A step table: `filas()` rows of `columnas()` cells, the rows under the
// grid's header (row i of the table is grid row i + 1 when the grid has a
// header row, grid row i otherwise).
class Tabla {
public:
    virtual ~Tabla() = default;
    virtual int columnas() const = 0;
    virtual std::size_t filas() const = 0;
    // Cell (fila, col); an empty cell outside the table.
    virtual Celda celda(std::size_t fila, int col) const = 0;
    // Its text, and the length of that text: a big table answers these
    // without making the whole cell.
    virtual std::string texto(std::size_t fila, int col) const { return celda(fila, col).texto; }
    virtual std::size_t largo(std::size_t fila, int col) const { return texto(fila, col).size(); }
};

// A table held as its cells, for the tables of a few thousand rows.
class TablaCeldas : public Tabla {
public:
    explicit TablaCeldas(int columnas) : columnas_(columnas) {}
    int columnas() const override { return columnas_; }
    std::size_t filas() const override { return filas_.size(); }
    Celda celda(std::size_t fila, int col) const override;
    std::string texto(std::size_t fila, int col) const override;
    std::size_t largo(std::size_t fila, int col) const override;

    // Adds a row (padded with empty cells, or cut, to the table's columns).
    void anadir(std::vector<Celda> fila);
    const std::vector<Celda>& fila(std::size_t i) const { return filas_[i]; }

private:
    int columnas_;
    std::vector<std::vector<Celda>> filas_;
};

// A value the computation shows outside its table: a result label or output
// field (by control name), or a value it drew itself (Lehman-Peralta's
// bases, the random key's primes), which practice gives the student.
struct Valor {
    std::string nombre;  // control name, or the name the student sees ("a1", "P")
    Celda celda;
};

// The field texts a computation read, by control name.
using Entradas = std::vector<std::pair<std::string, std::string>>;

// A computation as the window shows it after its main action. A computation
// that fails part way keeps what it had produced: the rows before the
// failure, and no results.
struct Traza {
    Entradas entradas;
    std::vector<std::string> cabecera;  // the grid's column headers; empty: no header row
    std::shared_ptr<const Tabla> tabla;  // null: no step table
    std::vector<std::size_t> marcadas;   // table rows shown marked, ascending
    std::vector<Valor> resultados;       // in the order the window lists them
    std::vector<Valor> sorteados;        // values the computation drew itself

    std::size_t filas() const { return tabla ? tabla->filas() : 0; }
    // The table's rows down to the last one holding text (the rows a grid
    // shows something in, a file or a stepping goes through).
    std::size_t filasConTexto() const;
    Celda celda(std::size_t fila, int col) const { return tabla ? tabla->celda(fila, col) : Celda{}; }
    bool marcada(std::size_t fila) const;
    // The text of input `nombre`, "" when the computation did not read it.
    std::string entrada(std::string_view nombre) const;
    // Result or drawn value `nombre`, or null.
    const Celda* resultado(std::string_view nombre) const;
    const Celda* sorteado(std::string_view nombre) const;
};

} // namespace traza
