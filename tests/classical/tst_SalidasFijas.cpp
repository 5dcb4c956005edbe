// SPDX-License-Identifier: GPL-3.0-or-later
// What the Playfair and Vigenère windows show after "Cifrar", "Descifrar" or
// the matrix button, held fixed for a table of inputs: the worked examples,
// upper-casing and line breaks, every refusal with its message (and what
// stays on screen after it), and memos at their 100,000-letter limit.
#include "SalidasVentana.h"

#include <QtTest>

using salidas_ventana::Caso;

namespace {

// `trozo` repeated up to `largo` characters.
QString repetido(const QString& trozo, qsizetype largo) {
    // Whole copies are added until the length is reached or passed, then the excess is cut.
    // "CLAVEÑZ" has 7 letters, so 100,000 takes 14,286 copies, 100,002 characters, and loses 2.
    // The piece must not be empty, or the loop would never end.
    QString t;
    t.reserve(largo);
    while (t.size() < largo) t += trozo;
    t.truncate(largo);
    return t;
}

// The included file supplies the initializer, so it has to hold string literals only, which the
// compiler joins into one, and no closing semicolon.
const char* const kPlayfair =
#include "salidas_playfair.inc"
    ;
const char* const kVigenere =
#include "salidas_vigenere.inc"
    ;

// A long memo's line count depends on the font's widths.
const QStringList lineas = {"Label6", "Label7"};

} // namespace

// Each test builds a table of cases and hands it to the comparison with the window's name, the
// widgets to read and the expected text. A case gives a name, the field values, the buttons in the
// order pressed and, for long memos, the labels whose counts depend on the font.
class TestSalidasFijas : public QObject {
    Q_OBJECT

private slots:
    void playfair() {
        // The 25 letters leave out J and fit exactly 4,000 times, so the length is even and no two
        // neighbours are equal: 50,000 full pairs.
        const QString letras = repetido(QStringLiteral("ABCDEFGHIKLMNOPQRSTUVWXYZ"), 100000);
        // A blank after each letter doubles the length to 200,000 while the letters stay at
        // 100,000, which tells a limit on letters from one on characters.
        QString conBlancos;
        for (QChar c : letras) conBlancos += QString(c) + QLatin1Char(' ');
        // Some refusals depend on the key and text together. "ABC" has an odd length and needs a Q
        // to fill its last pair, but ten digits in the key leave room for just 15 letters in a
        // 25-cell matrix, A to P without J.
        const std::vector<Caso> casos = {
            {"ejemplo de la ayuda", {{"clave", "CIFRAS"}, {"text_ini", "LA FUENTE DEL TEXTO"}, {"text_cifrad", ""}}, {"Cifrar"}},
            {"letra doble, J y letra sola", {{"clave", "PLAYFAIR"}, {"text_ini", "LLUEVE EN JULIO"}, {"text_cifrad", ""}}, {"Cifrar"}},
            {"para descifrar", {{"clave", "CIFRAS"}, {"text_ini", ""}, {"text_cifrad", "NF AQ GM YM EG MQ DY UP"}}, {"Descifrar"}},
            {"minúsculas y saltos de línea", {{"clave", "cifras"}, {"text_ini", "la fuente\ndel texto"}}, {"Cifrar"}},
            {"ida y vuelta con la Q final", {{"clave", "CIFRAS"}, {"text_ini", "ABC"}}, {"Cifrar", "Descifrar"}},
            {"solo la matriz, con Ñ, J y blancos", {{"clave", QString::fromUtf8("MONARQUÍA ÑJ x")}}, {"Button1"}},
            {"clave vacía", {{"clave", ""}, {"text_ini", "HOLA"}}, {"Cifrar"}},
            {"clave con punto", {{"clave", "A.B"}, {"text_ini", "HOLA"}}, {"Cifrar"}},
            {"clave con punto y coma, solo la matriz", {{"clave", "A;B"}}, {"Button1"}},
            {"símbolo fuera de la matriz", {{"clave", "CIFRAS"}, {"text_ini", "HOLA 1"}, {"text_cifrad", "SIGUE"}}, {"Cifrar"}},
            {"cifrado impar", {{"clave", "CIFRAS"}, {"text_ini", "SIGUE"}, {"text_cifrad", "ABC"}}, {"Descifrar"}},
            {"la Q no está en la matriz", {{"clave", "0123456789"}, {"text_ini", "ABC"}}, {"Cifrar"}},
            {"texto vacío", {{"clave", "CIFRAS"}, {"text_ini", ""}}, {"Cifrar"}},
            {"criptograma vacío", {{"clave", "CIFRAS"}, {"text_cifrad", ""}}, {"Descifrar"}},
            {"100.000 letras, ida y vuelta", {{"clave", "CIFRAS"}, {"text_ini", letras}}, {"Cifrar", "Descifrar"}, lineas},
            {"100.000 letras con blancos", {{"clave", "CIFRAS"}, {"text_ini", conBlancos}}, {"Cifrar"}, lineas},
            {"100.001 letras", {{"clave", "CIFRAS"}, {"text_ini", letras + QLatin1Char('A')}}, {"Cifrar"}},
        };
        // Both memos are read whichever button was pressed, since an operation may also rewrite
        // its input.
        salidas_ventana::comparar("Form04_Playfair", casos,
                                  {"clave", "text_ini", "text_cifrad", "Label5", "Label6", "Label7", "rejilla"},
                                  QString::fromUtf8(kPlayfair));
    }

    void vigenere() {
        // The piece has 26 characters, so the text ends in a cut copy, "EL V". It mixes blanks and
        // Ú, which are outside the alphabet, with Ñ, which is inside.
        const QString texto = repetido(QString::fromUtf8("EL VIEJO ÑANDÚ COME KIWIS "), 100000);
        const QString clave = repetido(QString::fromUtf8("CLAVEÑZ"), 100000);
        // In the Ñ and Z case, B shifts by 1: N (14) becomes 15, Ñ, while Z (27) becomes 28 and
        // wraps to 1, A.
        const std::vector<Caso> casos = {
            {"ejemplo de la ayuda", {{"clave", "CLAVE"}, {"text_ini", "LOS CIELOS"}, {"text_cifrad", ""}}, {"Cifrar"}},
            {"Ñ y vuelta de la Z", {{"clave", "BZ"}, {"text_ini", QString::fromUtf8("NIÑO ZORRO")}, {"text_cifrad", ""}}, {"Cifrar"}},
            {"para descifrar", {{"clave", "CLAVE"}, {"text_ini", ""}, {"text_cifrad", QString::fromUtf8("NZS XMGVOÑ")}}, {"Descifrar"}},
            {"minúsculas y saltos de línea", {{"clave", "clave"}, {"text_ini", "los\ncielos"}, {"text_cifrad", "otro"}}, {"Cifrar"}},
            {"símbolos fuera del alfabeto", {{"clave", "A1 B"}, {"text_ini", "HOLA MUNDO 123 ?"}}, {"Cifrar", "Descifrar"}},
            {"descifrar con acentos", {{"clave", "Z"}, {"text_cifrad", QString::fromUtf8("ÁB?A")}}, {"Descifrar"}},
            {"clave vacía", {{"clave", ""}, {"text_ini", "HOLA"}}, {"Cifrar"}},
            {"texto vacío", {{"clave", "CLAVE"}, {"text_ini", ""}, {"text_cifrad", "QUEDA"}}, {"Cifrar"}},
            {"criptograma vacío", {{"clave", "CLAVE"}, {"text_cifrad", ""}}, {"Descifrar"}},
            {"100.000 caracteres, ida y vuelta", {{"clave", clave}, {"text_ini", texto}}, {"Cifrar", "Descifrar"}, lineas},
        };
        // The expected text is decoded as UTF-8, as it must be for Ñ and accented letters to
        // compare equal.
        salidas_ventana::comparar("Form05_Vigenere", casos, {"clave", "text_ini", "text_cifrad", "Label6", "Label7", "rejilla"},
                                  QString::fromUtf8(kVigenere));
    }
};

QTEST_MAIN(TestSalidasFijas)
#include "tst_SalidasFijas.moc"
