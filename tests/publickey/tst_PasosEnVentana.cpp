// SPDX-License-Identifier: GPL-3.0-or-later
// The public-key windows' step content as the real windows give it: a worked
// example typed in, the main button pressed, the explanation line while
// stepping, and the sub-computations of the trace the window publishes ending
// in the values on screen.
#include "PasosEnVentana.h"
#include "shell/VentanaPractica.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <variant>

namespace {

struct Abierta : pasos_en_ventana::Abierta {
    // The value each sub-computation offered for table row `fila` of the
    // window's trace (-1: for the window as a whole) ends in.
    std::vector<std::string> ultimos(int fila) const {
        const auto* w = qobject_cast<const VentanaPractica*>(ventana.get());
        std::vector<std::string> r;
        if (!w || !w->traza()) return r;
        for (const pasos::CalculoOfrecido& c : practica->calculosTraza(*w->traza(), fila)) {
            const pasos::Calculo t = c.construir();
            r.push_back(t.filas.empty() || t.filas.back().empty() ? std::string() : t.filas.back().back());
        }
        return r;
    }
};

// Opens the exercise, types the worked example whose name starts with
// `ejemplo`, presses `boton` and starts stepping ("Paso a paso"). `listo`
// tells whether the record steps and computes from the trace and has the
// example.
Abierta paso_a_paso(const char* entrada, const char* ejemplo, const char* boton) {
    Abierta a{pasos_en_ventana::abrir(entrada)};
    a.listo = a.practica && !std::holds_alternative<std::monostate>(a.practica->pasosTraza) && a.practica->calculosTraza &&
              a.practica->ejemplos && a.cargar(QString::fromUtf8(ejemplo));
    if (!a.listo) return a;
    a.pulsar(boton);
    a.pulsar("PasoAPaso");
    return a;
}

} // namespace

class TestPasosEnVentana : public QObject {
    Q_OBJECT
private slots:
    void rsaExplicaElBloqueYAbreD() {
        const auto v = paso_a_paso("RSA", "Ejemplo de la ayuda: cifrar HOLA", "Cifrar");
        QVERIFY(v.listo);
        QCOMPARE(v.explicacion(),
                 QString::fromUtf8("Bloque 1: B = 08 (2 cifras del texto en decimal) se cifra con C = B^E mod N = 08^23 "
                                   "mod 731 = 151, escrito con J = 3 cifras. Los bloques se leen de k = J - 1 = 2 "
                                   "cifras, así que todos son menores que N."));
        QCOMPARE(v.ultimos(-1), std::vector<std::string>{"263"});
        QCOMPARE(v.ultimos(2), std::vector<std::string>{"415"});  // the third block
        // Entering a field hides the results: nothing left to open.
        v.ventana->findChild<QLineEdit*>("E")->setFocus();
        QApplication::processEvents();
        QVERIFY(v.ultimos(-1).empty());
    }

    void rsaAleatorioAbreElDDeLaClaveSorteada() {
        const auto v = paso_a_paso("CifradoRSAaleatorioPract11b1", "Ejemplo de la ayuda", "Cifrar");
        QVERIFY(v.listo);
        const QString linea = v.ventana->findChild<QLabel*>("Label3")->text();
        // The key is drawn at random, so the expected D comes from the window itself: the text
        // after "D = " up to the next space.
        const QString D = linea.section(QStringLiteral("D = "), 1).section(QLatin1Char(' '), 0, 0);
        QCOMPARE(v.ultimos(-1), std::vector<std::string>{D.toStdString()});
    }

    void diffieExplicaCadaLineaYAbreLaClave() {
        const auto v = paso_a_paso("DistribucionClavesDiffieHellman", "Ejemplo de la ayuda", "Calcular");
        QVERIFY(v.listo);
        QVERIFY2(v.explicacion().startsWith(QString::fromUtf8("Usuario i: publica yi = A^Xi mod P = 4^3 mod 13 = 12.")),
                 qPrintable(v.explicacion()));
        v.pulsar("Siguiente");
        QVERIFY2(v.explicacion().startsWith(QString::fromUtf8("Usuario j: publica yj = A^Xj mod P = 4^5 mod 13 = 10.")),
                 qPrintable(v.explicacion()));
        // Both users reach the same K: 10^3 mod 13 = 12 and 12^5 mod 13 = 12.
        QCOMPARE(v.ultimos(-1), (std::vector<std::string>{"12", "10", "12"}));  // yi, yj, K
    }

    void elgamalDescifraYAbreElInverso() {
        const auto v = paso_a_paso("CifradodeElgamalPract10b1", "Ejemplo de la ayuda: descifrar", "Descifrar");
        QVERIFY(v.listo);
        v.pulsar("Siguiente");
        v.pulsar("Siguiente");
        QCOMPARE(v.explicacion(), QString::fromUtf8("M = Q^(-1)·C mod P = 57·8 mod 71 = 30: el mensaje."));
        // 57 is the inverse of 5 because 5·57 = 285 = 4·71 + 1.
        QCOMPARE(v.ultimos(-1), (std::vector<std::string>{"58", "5", "57"}));  // Ka, Q, Q^(-1)
    }

    void mochilaDescompondeElBloqueYAbreW() {
        const auto v = paso_a_paso("MochilaMerkleHellman", "Ejemplo de la ayuda: descifrar", "Descifrar");
        QVERIFY(v.listo);
        QCOMPARE(v.explicacion(),
                 QString::fromUtf8("Bloque 1: C' = C·w^(-1) mod N = 268·4 mod 491 = 90. Del último elemento al primero "
                                   "se toma cada Ei que cabe en lo que falta: 57 + 30 + 3 = 90, que da los bits "
                                   "01001100."));
        QCOMPARE(v.ultimos(0), std::vector<std::string>{"01001100"});  // the first block
        QCOMPARE(v.ultimos(-1), std::vector<std::string>{"4"});
        // After enciphering there is nothing to open.
        QVERIFY(v.cargar(QString::fromUtf8("Ejemplo de la ayuda: cifrar")));
        v.pulsar("Cifrar");
        QVERIFY(v.ultimos(-1).empty());
    }
};

QTEST_MAIN(TestPasosEnVentana)
#include "tst_PasosEnVentana.moc"
