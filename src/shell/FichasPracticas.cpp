/*
 * Holds a constant table with one card per exercise window, tying the object names of its controls
 * to the Spanish texts shown or printed for them. The table is filled during static
 * initialisation, partly by two helpers that build the lists shared by the RSA windows, so it
 * should be consulted only once the program is running. After that nothing changes it: fichaDe
 * returns a pointer to one card and todas a reference to the whole table, both valid until the
 * program ends and neither to be freed. The names are plain strings that the compiler cannot check
 * against the forms, so renaming a control means changing its card as well.
 */
#include "shell/FichasPracticas.h"

namespace fichas {

namespace {

// Shared wording of the number fields: every one goes through the same
// integer conversion.
#define ENTERO "Número entero de 32 bits con signo (−2147483648 … 2147483647), en decimal o en hexadecimal precedido de $ o 0x. Sin blancos detrás."

// The two RSA windows share their fields; only the key's tooltips differ.
std::vector<Campo> camposRSA(const char* P, const char* Q, const char* E) {
    // The three tooltips are kept as bare pointers, so callers must pass string literals or other
    // text that lives as long as the table. SalidaASCII and SalidaDecimal are listed here for
    // their tooltips and again in resultadosRSA for the printout. The tooltip of JMenos1 can be
    // followed with P = 11 and Q = 13: N = 143 and J = 3, so blocks of J - 1 = 2 digits reach 99
    // at most and stay below N, while blocks of 3 digits could reach 999.
    return {{"Txt_cifr_descifr", "Texto",
             "Para cifrar: un texto (se pasa a mayúsculas; letras A-Z y espacio, lo demás cuenta como código 28). "
             "Para descifrar: las cifras decimales de la salida, con o sin espacios."},
            {"P", "P", P},
            {"Q", "Q", Q},
            {"E", "E", E},
            {"JMenos1", "J - 1",
             "Marcada: bloques de J − 1 cifras (siempre menores que N). Sin marcar: bloques de J cifras, J = cifras de N."},
            {"SalidaASCII", "Salida en ASCII", "La salida como caracteres."},
            {"SalidaDecimal", "Salida decimal", "La salida en grupos de J cifras y, entre paréntesis, el número de grupos."}};
}

std::vector<Resultado> resultadosRSA() {
    // The order is that of the printout. An empty prefix leaves the control's text to stand by
    // itself; the others carry their own colon and trailing blank, so a SalidaDecimal reading 012
    // comes out as "Salida decimal: 012".
    return {{"Label3", ""}, {"Label4", ""}, {"SalidaASCII", "Salida en ASCII: "}, {"SalidaDecimal", "Salida decimal: "},
            {"NotaClave", "Nota: "}};
}

// Each card gives the window, its help page, its fields and its results. ENTERO has to be a macro
// holding a literal: the compiler joins adjacent literals, so "Base A. " and the shared sentence
// become a single tooltip, which a constant could not do; hence also the blank that ends the first
// part. Playfair and Vigenere have no results because each operation writes its output into one of
// the two text fields already listed. A control may stand in both lists, as Vect_Ai does, when it
// needs a tooltip and is also printed.
const std::vector<Ficha> kFichas = {
    {"Form01_Exp", ":/ayuda/Form01_Exp.html",
     {{"a", "A", "Base A. " ENTERO},
      {"m", "M", "Exponente M: 0 o positivo. " ENTERO},
      {"n", "N", "Módulo N (distinto de 0 si M > 0). " ENTERO}},
     {{"Label3", ""}}},
    {"Form02_MCD", ":/ayuda/Form02_MCD.html",
     {{"a", "A", "Primer número A. " ENTERO}, {"b", "B", "Segundo número B. " ENTERO}},
     {{"Label3", ""}}},
    {"Form02b_ExpInverso", ":/ayuda/Form02b_ExpInverso.html",
     {{"a", "A", "Módulo A: primo con B. " ENTERO}, {"b", "B", "Número B que se invierte módulo A. " ENTERO}},
     {{"Label14", ""}}},
    {"Form03_TestPimalidad", ":/ayuda/Form03_TestPimalidad.html",
     {{"n", "N", "Número N que se somete al test. " ENTERO},
      {"fracc", "Porcentaje", "Porcentaje de las bases 2 … N − 1 que se prueban (como mucho 1000 bases). " ENTERO}},
     {{"f", ""}, {"repet", ""}, {"Label3", ""}}},
    {"Form04_Playfair", ":/ayuda/Form04_Playfair.html",
     {{"clave", "Clave", "Palabra clave de la matriz 5 × 5: letras, sin «.» ni «;». La J cuenta como I y la Ñ como N."},
      {"text_ini", "Texto inicial", "Texto en claro. «Cifrar» lo cifra por parejas de letras en «Texto cifrado»."},
      {"text_cifrad", "Texto cifrado", "Criptograma. «Descifrar» lo descifra en «Texto inicial»."}},
     {}},
    {"Form05_Vigenere", ":/ayuda/Form05_Vigenere.html",
     {{"clave", "Clave", "Clave: letras del alfabeto de 27 letras (con Ñ); no puede estar vacía."},
      {"text_ini", "Texto inicial", "Texto en claro. «Cifrar» lo cifra en «Texto cifrado»."},
      {"text_cifrad", "Texto cifrado", "Criptograma. «Descifrar» lo descifra en «Texto inicial»."}},
     {}},
    {"Form06_Golom", ":/ayuda/Form06_Golom.html",
     {{"Sec", "Secuencia", "Un periodo de la secuencia: caracteres 0 y 1."},
      {"Rango_racha", "Rango racha", "Tolerancia de G2: número real con coma o punto decimal (por ejemplo 1,0)."}},
     {{"G1", ""}, {"Label_G1", ""}, {"G2", ""}, {"G3", ""}, {"Label_G3", ""}}},
    {"Form07_Massey", ":/ayuda/Form07_Massey.html",
     {{"Sec", "Secuencia", "Secuencia binaria: caracteres 0 y 1, el bit s0 primero."},
      {"Num", "Bits de la continuación",
       "Cuántos bits genera el registro encontrado. Vacío: la longitud de la secuencia. Número entero en decimal."}},
     {{"Val_N", ""}, {"LFSR", ""}, {"SecCD", "Continuación: "}}},
    {"Form08_Geffe", ":/ayuda/Form08_Geffe.html",
     {{"Pol1", "Polinomio 1", "Polinomio de conexión del registro 1 (el selector), en la forma 1+D1+D3+D6 (exponentes hasta 99)."},
      {"semilla1", "Semilla 1", "Semilla del registro 1: bits 0 y 1; se usan los últimos L1 (L1 = grado del polinomio 1)."},
      {"Pol2", "Polinomio 2", "Polinomio de conexión del registro 2, en la forma 1+D1+D5."},
      {"semilla2", "Semilla 2", "Semilla del registro 2: bits 0 y 1; se usan los últimos L2."},
      {"Pol3", "Polinomio 3", "Polinomio de conexión del registro 3, en la forma 1+D1+D3+D6+D9+D10."},
      {"semilla3", "Semilla 3", "Semilla del registro 3: bits 0 y 1; se usan los últimos L3."},
      {"NumBits", "Nº bits", "Número de bits que se generan; 0 genera un periodo completo. Número entero."}},
     {{"SecGenerada", "Secuencia generada: "}}},
    {"Form09_DES", ":/ayuda/Form09_DES.html",
     {{"Txt_cifr_descifr", "Texto", "Bloque de 8 caracteres que se cifra o descifra (se usan los 8 primeros; en mayúsculas o minúsculas, tal cual)."},
      {"Clave", "Clave", "Clave de 8 caracteres (se usan los 8 primeros; el bit más bajo de cada carácter no interviene)."},
      {"SalidaASCII", "Salida en ASCII", "Los 8 caracteres de salida; se pueden copiar al texto para la operación contraria."}},
     {{"Label3", ""}, {"Label4", ""}, {"TextoHexadecimal", ""}, {"ClaveHexadecimal", ""}, {"SalidaBinario", ""},
      {"SalidaDecimal", ""}, {"SalidaHexadecimal", ""}, {"SalidaASCII", "Salida en ASCII: "}}},
    {"Form10_Diffie", ":/ayuda/Form10_Diffie.html",
     {{"A", "A", "Base pública A. " ENTERO},
      {"P", "P", "Módulo público P: un número primo. " ENTERO},
      {"Xi", "Xi", "Exponente secreto del usuario i: 0 o positivo. " ENTERO},
      {"Xj", "Xj", "Exponente secreto del usuario j: 0 o positivo. " ENTERO}},
     {{"AtoB", ""}, {"BtoA", ""}, {"NotaClave", "Nota: "}}},
    {"Form10b_Elgamal", ":/ayuda/Form10b_Elgamal.html",
     {{"A", "A", "Base pública A. " ENTERO},
      {"P", "P", "Módulo público P: un número primo. " ENTERO},
      {"ka", "ka", "Exponente secreto del emisor a: 0 o positivo. " ENTERO},
      {"kb", "kb", "Exponente secreto del receptor b: 0 o positivo. " ENTERO},
      {"M_o_C", "M o C", "Mensaje M (menor que P) para «Cifrar», o criptograma C para «Descifrar». " ENTERO}},
     {{"K_txt", ""}, {"Q_txt", ""}, {"CM_txt", ""}, {"NotaClave", "Nota: "}}},
    {"Form11_RSA", ":/ayuda/Form11_RSA.html",
     camposRSA("Primer factor de N: un número primo. " ENTERO, "Segundo factor de N: un número primo distinto de P. " ENTERO,
               "Exponente público: primo con Ø(N) = (P − 1)(Q − 1), 0 o positivo. " ENTERO),
     resultadosRSA()},
    {"Form11b_RSA_Aleat", ":/ayuda/Form11b_RSA_Aleat.html",
     camposRSA("Primer factor de N. «Cifrar» escribe aquí un primo probable al azar entre 3 y 300. " ENTERO,
               "Segundo factor de N. «Cifrar» escribe aquí un primo probable al azar entre 3 y 300, distinto de P. " ENTERO,
               "Exponente público. «Cifrar» escribe aquí uno al azar, primo con Ø(N). " ENTERO),
     resultadosRSA()},
    {"Form12_Mochila", ":/ayuda/Form12_Mochila.html",
     {{"Txt_cifr_descifr", "Texto",
       "Para cifrar: un texto (cada carácter son 8 bits de su código). Para descifrar: números de d cifras, d = cifras de N, con o sin espacios entre ellos."},
      {"Mochila", "Mochila Ei", "Secuencia privada supercreciente: enteros separados por un solo espacio, cada uno mayor que la suma de los anteriores."},
      {"N", "N", "Módulo: mayor que la suma de la mochila. " ENTERO},
      {"W", "W", "Multiplicador: primo con N. " ENTERO},
      {"Vect_Ai", "Vector Ai", "Vector público Ai = W·Ei mod N (lo escribe el programa)."},
      {"SalidaASCII", "Salida en ASCII", "La salida como caracteres."},
      {"SalidaDecimal", "Salida decimal", "La salida en grupos de d cifras."}},
     {{"Vect_Ai", "Vector Ai: "}, {"Label8", ""}, {"SalidaASCII", "Salida en ASCII: "}, {"SalidaDecimal", "Salida decimal: "},
      {"NotaClave", "Nota: "}}},
};

#undef ENTERO

} // namespace

// Compares whole names, with case, from the first card on: "Form02_MCD" fails against the first
// and returns the address of the second. A window without a card gives null, so callers must test
// the result.
const Ficha* fichaDe(const QString& ventana) {
    // The loop variable has to be a reference: the address returned must be that of the card in
    // the table, not of a copy that ends with the loop.
    for (const Ficha& f : kFichas)
        if (ventana == QLatin1String(f.ventana)) return &f;
    return nullptr;
}

// Returned by reference, so pointers from fichaDe point into this same vector.
const std::vector<Ficha>& todas() { return kFichas; }

} // namespace fichas
