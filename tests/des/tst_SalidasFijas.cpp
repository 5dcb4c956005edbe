// SPDX-License-Identifier: GPL-3.0-or-later
// What the DES window shows after "Cifrar" or "Descifrar", held fixed for a
// table of inputs: the worked examples, both directions, texts longer than a
// block and at the field's limit, bytes past ASCII, the hexadecimal input
// (fields rewritten when it is checked, notes for what is no block), and the
// refusals with their messages and what stays on screen after them.
#include "SalidasVentana.h"

#include <QtTest>

using salidas_ventana::Caso;

namespace {

const char* const kDes =
#include "salidas_des.inc"
    ;

} // namespace

class TestSalidasFijas : public QObject {
    Q_OBJECT

private slots:
    void des() {
        QString largo;
        while (largo.size() < 4000) largo += QStringLiteral("DIABOLOS");
        const auto campos = [](const char* texto, const char* clave, const char* hex) {
            return std::vector<std::pair<QString, QString>>{
                {"Txt_cifr_descifr", QString::fromUtf8(texto)}, {"Clave", QString::fromUtf8(clave)}, {"EntradaHexadecimal", hex}};
        };
        const std::vector<Caso> casos = {
            {"la muestra de la ventana", campos("DIABOLOS", "MARIPOSA", "0"), {"Cifrar"}},
            {"ejemplo de los libros", campos("0123456789ABCDEF", "133457799BBCDFF1", "1"), {"Cifrar"}},
            {"el mismo al revés", campos("85E813540F0AB405", "133457799BBCDFF1", "1"), {"Descifrar"}},
            {"Now is t", campos("4E6F772069732074", "0123456789ABCDEF", "1"), {"Cifrar"}},
            {"descifrar la muestra", campos("DIABOLOS", "MARIPOSA", "0"), {"Descifrar"}},
            {"texto más largo que un bloque", campos("DIABOLOS Y MAS", "MARIPOSAS", "0"), {"Cifrar"}},
            {"texto de 4.000 caracteres", {{"Txt_cifr_descifr", largo}, {"Clave", "MARIPOSA"}}, {"Cifrar"}},
            {"bytes fuera del ASCII", campos("ÑÁÉÍÓÚ€ÿ", "ñáéíóú‰ÿ", "0"), {"Cifrar", "Descifrar"}},
            {"texto corto", campos("ABC", "MARIPOSA", "0"), {"Cifrar"}},
            {"clave corta", campos("DIABOLOS", "MAR", "0"), {"Descifrar"}},
            {"campos vacíos", campos("", "", "0"), {"Cifrar"}},
            {"al marcar la entrada hexadecimal se reescriben", campos("DIABOLOS", "MARIPOSA", "1"), {"Cifrar"}},
            {"hexadecimal que no es bloque", campos("0123", "XYZ3457799BBCDFF", "1"), {"Cifrar"}},
            {"hexadecimal en minúsculas", campos("0123456789abcdef", "133457799bbcdff1", "1"), {"Cifrar"}},
        };
        salidas_ventana::comparar("Form09_DES", casos,
                                  {"Txt_cifr_descifr", "Clave", "EntradaHexadecimal", "Label3", "Label4", "Label6", "Tit",
                                   "SalidaASCII", "SalidaBinario", "SalidaDecimal", "TextoHexadecimal", "ClaveHexadecimal",
                                   "SalidaHexadecimal", "NotaTextoHexadecimal", "NotaClaveHexadecimal", "Rejilla"},
                                  QString::fromUtf8(kDes));
    }
};

QTEST_MAIN(TestSalidasFijas)
#include "tst_SalidasFijas.moc"
