// SPDX-License-Identifier: GPL-3.0-or-later
#include "classical/Pasos04_Playfair.h"

#include "platform/CodePage1252.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string_view>

namespace Pasos04_Playfair {
namespace {

using P04_Playfair::Matriz;
using P04_Playfair::Par;
using pasos::Calculo;

// The sentences are written here in UTF-8 and handed out in Windows-1252.
std::string t(std::string_view utf8) { return cp1252::desde_utf8(utf8); }

std::string n(int v) { return std::to_string(v); }

// Yields a string, not a char, so that pieces can be joined with +: adding two chars would give an
// int, while letra('N') + letra('F') gives "NF".
std::string letra(char c) { return std::string(1, c); }

// A memo's text as the cipher reads it: its lines joined.
std::string unidas(std::string texto) {
    // Breaks are erased, not turned into spaces, so a pair may take its first symbol from the end
    // of one line and its second from the start of the next.
    std::erase(texto, '\n');
    std::erase(texto, '\r');
    return texto;
}

// Runs one operation pair by pair; nothing when it refuses the text. `hecha`
// gets the output it writes.
std::optional<Pares> recorrer(const Matriz& m, const std::string& entrada, bool descifrar, std::string& hecha) {
    // The cipher itself does the walking and calls `anotar` for each pair; this function only
    // turns what it reports into steps. It leaves `q_quitada` false, because the text may have
    // been cut short and only `pares` knows whether the last step is really the last pair.
    Pares r;
    r.descifrar = descifrar;
    std::string simbolos = entrada;  // the symbols pair i took are 2i and 2i + 1
    // Spaces go so that an index into `simbolos` counts symbols alone; the cipher still receives
    // `entrada` with its spaces.
    std::erase(simbolos, ' ');
    auto anotar = [&](const Par& leido, const Par& transformado, bool completada) {
        PasoPar p;
        // The steps recorded so far give this pair's index, so the third pair reads symbols 4 and
        // 5. This must be taken before the push_back below.
        const std::size_t i = 2 * r.pasos.size();
        p.escrita1 = simbolos[i];
        // A completed pair has no symbol at 2i + 1. The zero also makes `plegada` add nothing for
        // the Q.
        p.escrita2 = completada ? '\0' : simbolos[i + 1];
        p.antes = leido;
        p.despues = transformado;
        p.completada = completada;
        // The order of the tests matters: a repeated letter shares both row and column with
        // itself, so testing rows first would report it as a same-row pair.
        if (leido.letra1 == leido.letra2)
            p.regla = Regla::misma_letra;
        else if (leido.fila1 == leido.fila2)
            p.regla = Regla::misma_fila;
        else if (leido.col1 == leido.col2)
            p.regla = Regla::misma_columna;
        else
            p.regla = Regla::rectangulo;
        r.pasos.push_back(p);
    };
    try {
        hecha = descifrar ? P04_Playfair::descifrar_observado(m, entrada, anotar)
                          : P04_Playfair::cifrar_observado(m, entrada, anotar);
    } catch (const std::exception&) {
        // The steps noted before the exception are dropped too, so a refused text never yields a
        // partial list.
        return std::nullopt;
    }
    return r;
}

// "C y A", but "C e I": the conjunction takes the sound of the letter after it.
std::string y(char primera, char segunda) { return letra(primera) + (segunda == 'I' ? " e " : " y ") + letra(segunda); }

// Places are counted from 0 in the matrix and from 1 in the sentences.
std::string posicion(std::uint16_t fila, std::uint16_t col) {
    return "fila " + n(fila + 1) + ", columna " + n(col + 1);
}

// "(la J se lee como I)" when the text's symbol is folded into another letter.
std::string plegada(char escrita, char leida) {
    // A zero `escrita` stands for the added Q, which has no symbol in the text to compare with.
    if (escrita == 0 || escrita == leida) return {};
    return " (la " + letra(escrita) + " se lee como " + letra(leida) + ")";
}

// One letter when the final Q was dropped, otherwise two. `marcas_de` also uses its length as the
// width of the output mark.
std::string resultado(const PasoPar& p) {
    return p.q_quitada ? letra(p.despues.letra1) : letra(p.despues.letra1) + letra(p.despues.letra2);
}

// Gives the rule as a clause without a final stop, so that `explicar_de` can go on with the
// substitutes and `calculo_par` can close it as a sentence. Enciphering moves right or down,
// deciphering left or up; the rectangle is the same in both directions.
std::string regla(const PasoPar& p, bool descifrar) {
    const Par& a = p.antes;
    const char* lado = descifrar ? "izquierda" : "derecha";
    const int ultima_col = P04_Playfair::kColumnas - 1, ultima_fila = P04_Playfair::kFilas - 1;
    // A step off the edge comes back in at the other side.
    const bool vuelta_col = descifrar ? (a.col1 == 0 || a.col2 == 0) : (a.col1 == ultima_col || a.col2 == ultima_col);
    // Used by the same-column case alone; the repeated letter and the same row move along columns
    // and look at `vuelta_col`. One letter on the edge is enough to add the note.
    const bool vuelta_fila =
        descifrar ? (a.fila1 == 0 || a.fila2 == 0) : (a.fila1 == ultima_fila || a.fila2 == ultima_fila);
    const std::string vuelta_columnas = descifrar ? t(" (antes de la primera columna se vuelve a la última)")
                                                  : t(" (tras la última columna se vuelve a la primera)");
    const std::string vuelta_filas = descifrar ? t(" (antes de la primera fila se vuelve a la última)")
                                               : t(" (tras la última fila se vuelve a la primera)");
    switch (p.regla) {
    case Regla::misma_letra:
        // Both letters sit in one cell, so the first one's row serves for the two.
        return t("la misma letra dos veces no se separa: las dos pasan a la letra de su ") + lado +
               " en su fila, la " + n(a.fila1 + 1) + (vuelta_col ? vuelta_columnas : "");
    case Regla::misma_fila:
        return y(a.letra1, a.letra2) + t(" están en la misma fila, la ") + n(a.fila1 + 1) +
               ": cada una pasa a la letra de su " + lado + (vuelta_col ? vuelta_columnas : "");
    case Regla::misma_columna:
        return y(a.letra1, a.letra2) + t(" están en la misma columna, la ") + n(a.col1 + 1) +
               ": cada una pasa a la letra de " + (descifrar ? "encima" : "debajo") +
               (vuelta_fila ? vuelta_filas : "");
    case Regla::rectangulo:
        // The rectangle's sentence stands after the switch, so that every path through the
        // function ends in a return.
        break;
    }
    // With the key CIFRAS, L is in row 3, column 3 and A in row 1, column 5. L takes column 5 of
    // its own row, N, and A takes column 3 of its own row, F: LA becomes NF.
    return letra(a.letra1) + " (" + posicion(a.fila1, a.col1) + (a.letra2 == 'I' ? ") e " : ") y ") + letra(a.letra2) + " (" +
           posicion(a.fila2, a.col2) +
           ") no comparten fila ni columna: cada una se cambia por la letra de su fila en la columna de la otra, " +
           t("las otras dos esquinas del rectángulo");
}

// Builds the table for one pair from the recorded step alone, without running the cipher again.
// `indice` counts from 0 and is shown from 1.
Calculo calculo_par(const PasoPar& p, int indice, bool descifrar) {
    Calculo c;
    c.titulo = "Pareja " + n(indice + 1) + ": " + letra(p.antes.letra1) + letra(p.antes.letra2);
    c.cabecera = {"Paso", "Fila", "Columna", "Letra"};
    // Each table row and its explanation are pushed together, which keeps the two lists the same
    // length and in the same order.
    auto fila = [&](std::string paso, std::string f, std::string col, std::string l, std::string explicacion) {
        c.filas.push_back({std::move(paso), std::move(f), std::move(col), std::move(l)});
        c.explicaciones.push_back(std::move(explicacion));
    };
    const Par& a = p.antes;
    const Par& d = p.despues;
    fila("Primera letra", n(a.fila1 + 1), n(a.col1 + 1), letra(a.letra1),
         letra(a.letra1) + t(" está en la ") + posicion(a.fila1, a.col1) + " de la matriz" +
             plegada(p.escrita1, a.letra1) + ".");
    fila("Segunda letra", n(a.fila2 + 1), n(a.col2 + 1), letra(a.letra2),
         p.completada ? t("La última letra queda sola: la completa una Q, que está en la ") +
                            posicion(a.fila2, a.col2) + "."
                      : letra(a.letra2) + t(" está en la ") + posicion(a.fila2, a.col2) + " de la matriz" +
                            plegada(p.escrita2, a.letra2) + ".");
    std::string nombre_regla;
    switch (p.regla) {
    case Regla::misma_letra: nombre_regla = "Letra repetida"; break;
    case Regla::misma_fila: nombre_regla = "Misma fila"; break;
    case Regla::misma_columna: nombre_regla = "Misma columna"; break;
    case Regla::rectangulo: nombre_regla = t("Rectángulo"); break;
    }
    // The rule as a sentence of its own, capitalised.
    std::string sentido = regla(p, descifrar);
    // Only a to z are raised: "la misma letra" becomes "La misma letra", while a clause that opens
    // with a matrix letter stays as it is. Reading the first character is sound because each case
    // of `regla` returns some text.
    if (sentido[0] >= 'a' && sentido[0] <= 'z') sentido[0] = static_cast<char>(sentido[0] - 'a' + 'A');
    fila("Regla", "", "", nombre_regla, sentido + ".");
    fila("Sustituta de " + letra(a.letra1), n(d.fila1 + 1), n(d.col1 + 1), letra(d.letra1),
         letra(d.letra1) + t(" está en la ") + posicion(d.fila1, d.col1) + ".");
    fila("Sustituta de " + letra(a.letra2), n(d.fila2 + 1), n(d.col2 + 1), letra(d.letra2),
         letra(d.letra2) + t(" está en la ") + posicion(d.fila2, d.col2) + ".");
    // When the Q is dropped, the substitute rows above still show both letters; only this row
    // shows the single one that is written.
    fila(descifrar ? "Pareja descifrada" : "Pareja cifrada", "", "", resultado(p),
         p.q_quitada ? t("Es la última pareja y su segunda letra es Q: la Q se quita.")
                     : "La pareja que se escribe, seguida de un espacio.");
    return c;
}

// Where each cell of the matrix comes from: the key (its symbols once each,
// spaces skipped, J read as I and the enye as N) or the rest of the alphabet.
Calculo calculo_matriz(const Matriz& m, const std::string& clave) {
    // Rebuilds the origin of each cell by looking its letter up in the key, since the matrix holds
    // letters only. Cells are numbered from 1, row by row.
    Calculo c;
    c.titulo = "Matriz de la clave";
    c.cabecera = {"Celda", "Fila", "Columna", "Letra"};
    int celda = 0;
    for (std::size_t f = 0; f < m.size(); ++f) {
        for (std::size_t col = 0; col < m[f].size(); ++col) {
            const char x = m[f][col];
            ++celda;
            c.filas.push_back({n(celda), n(static_cast<int>(f) + 1), n(static_cast<int>(col) + 1), letra(x)});
            std::size_t en_clave = std::string::npos;
            char escrita = x;
            // The loop stops at the first match, which is the occurrence that placed the letter;
            // later repeats in the key add no cell. The position counts the key's characters as
            // written, spaces included: in CIFRAS, S is found at index 5 and shown as symbol 6.
            for (std::size_t i = 0; i < clave.size() && en_clave == std::string::npos; ++i) {
                if (P04_Playfair::plegar(clave[i]) == x) {
                    en_clave = i;
                    // Keeps the key's own symbol, so that `plegada` can say when it was read as
                    // another letter.
                    escrita = clave[i];
                }
            }
            if (en_clave == std::string::npos)
                c.explicaciones.push_back(letra(x) + t(": la siguiente letra del alfabeto (sin J) que aún no está."));
            else
                c.explicaciones.push_back(letra(x) + t(": el símbolo ") + n(static_cast<int>(en_clave) + 1) +
                                          " de la clave" + plegada(escrita, x) + t(", la primera vez que sale."));
        }
    }
    return c;
}

} // namespace

namespace {

// What pair `paso` of `p` marks; `texto` is the input memo's text.
pasos::Marcas marcas_de(const Pares& p, int paso, const std::string& texto) {
    // The steps may stop at the requested pair or be empty, so the index is checked before use.
    if (paso < 0 || static_cast<std::size_t>(paso) >= p.pasos.size()) return {};
    const auto i = static_cast<std::size_t>(paso);
    const PasoPar& par = p.pasos[i];
    pasos::Marcas m;
    // Column goes before row in a grid mark. A cell can be marked twice: with the key CIFRAS, DE
    // becomes EG, and E is both a letter read and a substitute.
    for (const Par* x : {&par.antes, &par.despues}) {
        m.push_back({"rejilla", x->col1, x->fila1});
        m.push_back({"rejilla", x->col2, x->fila2});
    }
    // The pair's symbols in the input memo: the 2i-th and the next of those
    // that are neither spaces nor line breaks (a lone last one has no partner).
    const char* entrada = p.descifrar ? "text_cifrad" : "text_ini";
    std::size_t simbolo = 0;
    // Walks the memo's text with its line breaks still in it, because the marks are offsets into
    // that text. Breaks and spaces are skipped without counting, which matches the symbols
    // `recorrer` counted.
    for (std::size_t c = 0; c < texto.size(); ++c) {
        if (texto[c] == ' ' || texto[c] == '\n' || texto[c] == '\r') continue;
        if (simbolo == 2 * i || simbolo == 2 * i + 1) m.push_back({entrada, -1, -1, c, c + 1});
        // Stops once the second symbol has been passed: pair 2 needs symbols 4 and 5 and nothing
        // after them.
        if (++simbolo > 2 * i + 1) break;
    }
    // The output: pairs of three characters, the letters and a space.
    m.push_back({p.descifrar ? "text_ini" : "text_cifrad", -1, -1, 3 * i, 3 * i + resultado(par).size()});
    return m;
}

std::string explicar_de(const Pares& p, int fila) {
    if (fila < 0 || static_cast<std::size_t>(fila) >= p.pasos.size()) return {};
    const PasoPar& paso = p.pasos[static_cast<std::size_t>(fila)];
    // Both written symbols may carry a folding note; for a completed pair the second one is zero
    // and adds none.
    std::string s = "Pareja " + n(fila + 1) + ", " + letra(paso.antes.letra1) + letra(paso.antes.letra2) +
                    plegada(paso.escrita1, paso.antes.letra1) + plegada(paso.escrita2, paso.antes.letra2) + ": ";
    if (paso.completada)
        s += t("la última letra, ") + letra(paso.antes.letra1) + t(", queda sola y se completa con Q; ");
    s += regla(paso, p.descifrar) + ": " + letra(paso.despues.letra1) + letra(paso.despues.letra2) + ".";
    if (paso.q_quitada) s += t(" Es la última pareja y acaba en Q: la Q se quita y queda ") + resultado(paso) + ".";
    return s;
}

std::vector<pasos::CalculoOfrecido> calculos_de(const Pares& p, int fila) {
    if (fila < 0 || static_cast<std::size_t>(fila) >= p.pasos.size()) return {};
    // A copy, because the lambda runs later, when the `Pares` that `calculos` passed in as a
    // temporary is gone.
    const PasoPar paso = p.pasos[static_cast<std::size_t>(fila)];
    return {{"Pareja " + n(fila + 1) + ": " + letra(paso.antes.letra1) + letra(paso.antes.letra2),
             [paso, fila, d = p.descifrar] { return calculo_par(paso, fila, d); }}};
}

std::vector<pasos::CalculoOfrecido> calculo_de_matriz(const Matriz& m, const std::string& clave) {
    // The matrix and the key are captured by value for the same reason: the table is built only
    // when the caller asks for it.
    return {{"Matriz de la clave", [m, clave] { return calculo_matriz(m, clave); }}};
}

} // namespace

Pares pares(const traza::Traza& tr, std::size_t hasta) {
    const auto m = P04_Playfair::matriz_de(tr);
    // A trace may hold a matrix without an operation; there are no pairs to show then, though
    // `calculos` can still explain the matrix.
    if (!m || !P04_Playfair::operada(tr)) return {};
    const bool descifrar = P04_Playfair::descifrada(tr);
    const std::string entrada = unidas(tr.entrada(P04_Playfair::memo_leido(tr)));
    // Pair `hasta` needs the text up to its second symbol only; whether a
    // symbol follows it tells whether it is the last pair.
    std::size_t fin = entrada.size();
    // npos asks for the whole text, and 2 * hasta + 1 would overflow with it.
    if (hasta != std::string::npos) {
        std::size_t simbolos = 0;
        // Symbols are counted from 0, so for pair 1 the cut falls just after symbol 3. The cut
        // leaves an even number of symbols; an odd one would make the cipher complete the pair
        // with a Q that the text does not have. If the text ends sooner, `fin` stays at its end.
        for (std::size_t c = 0; c < entrada.size(); ++c)
            if (entrada[c] != ' ' && simbolos++ == 2 * hasta + 1) {
                fin = c + 1;
                break;
            }
    }
    // Only spaces after the cut still count as the end of the text.
    const bool ultimo = entrada.find_first_not_of(' ', fin) == std::string::npos;
    std::string hecha;
    auto r = recorrer(*m, entrada.substr(0, fin), descifrar, hecha);
    if (!r) return {};
    // `ultimo` is needed because the cut makes any requested pair the last one run; without it a
    // middle pair ending in Q would be shown as losing it.
    if (descifrar && ultimo && !r->pasos.empty() && r->pasos.back().despues.letra2 == 'Q') r->pasos.back().q_quitada = true;
    return *r;
}

pasos::Marcas marcas(const traza::Traza& t, int paso) {
    // Must come before the cast: -1 as size_t equals npos, which `pares` takes as the whole text.
    // In this function `t` is the trace and hides the conversion function of that name.
    if (paso < 0) return {};
    return marcas_de(pares(t, static_cast<std::size_t>(paso)), paso, t.entrada(P04_Playfair::memo_leido(t)));
}

std::string explicar(const traza::Traza& t, int fila) {
    if (fila < 0) return {};
    return explicar_de(pares(t, static_cast<std::size_t>(fila)), fila);
}

std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& t, int fila) {
    // The matrix needs no operation, so this case does not go through `pares`.
    if (fila == -1) {
        const auto m = P04_Playfair::matriz_de(t);
        if (!m) return {};
        return calculo_de_matriz(*m, t.entrada(P04_Playfair::kClave));
    }
    if (fila < 0) return {};
    return calculos_de(pares(t, static_cast<std::size_t>(fila)), fila);
}

std::vector<pasos::Ejemplo> ejemplos() {
    // The third example undoes the first: LA FU EN TE DE LT EX TO gives NF AQ GM YM EG MQ DY UP.
    // The second has 13 letters, taken as LL UE VE EN JU LI and a lone O, so the first pair shows
    // the repeated letter and the fifth the J.
    return {
        {t("Clave CIFRAS, «LA FUENTE DEL TEXTO» (el ejemplo de la ayuda)"),
         {{"clave", "CIFRAS"}, {"text_ini", "LA FUENTE DEL TEXTO"}, {"text_cifrad", ""}}},
        {t("Clave PLAYFAIR, «LLUEVE EN JULIO»: una letra doble, una J y una última letra sola"),
         {{"clave", "PLAYFAIR"}, {"text_ini", "LLUEVE EN JULIO"}, {"text_cifrad", ""}}},
        {t("Para descifrar: «NF AQ GM YM EG MQ DY UP» con la clave CIFRAS"),
         {{"clave", "CIFRAS"}, {"text_ini", ""}, {"text_cifrad", "NF AQ GM YM EG MQ DY UP"}}, "Descifrar"},
    };
}

} // namespace Pasos04_Playfair
