// SPDX-License-Identifier: GPL-3.0-or-later
// The wording of the texts we add to every window, read as a student meets
// them: each worked example is typed in, its button pressed, and every step
// of the trace explained through the record's stepping; the window's help
// page and tooltips are read too. The rules: "solo" without the accent, one
// decimal separator within a sentence, and no plural after a bare 1.
#include "MessageCatcher.h"
#include "ayudas/Ayudas.h"
#include "ensenanza/EstadoVentana.h"
#include "shell/Registro.h"
#include "shell/VentanaPractica.h"
#include "widgets/Texto.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>
#include <variant>

namespace {

// Enough steps to meet every kind of sentence of the longest example.
constexpr int kMaxPasos = 400;
constexpr int kMaxCalculos = 40;

// Words ending in "s" that may follow a 1 ("x1 = 1 es …", "1 más 1").
bool noEsPlural(const QString& palabra) {
    static const QStringList invariables = {"es", "más", "menos", "pues", "tras", "después", "antes", "además", "dos", "tres", "seis"};
    return invariables.contains(palabra);
}

// What is wrong with a text we wrote, or "" when nothing is.
QString falta(const QString& texto, bool sentencias) {
    if (texto.contains(QStringLiteral("sólo"), Qt::CaseInsensitive)) return QStringLiteral("«sólo» con tilde");
    // A 1 that counts: not a digit of a longer number, nor the 1 of "J − 1".
    static const QRegularExpression uno(QStringLiteral("(?<![\\w.,·^])(?<![−+=-] )1 (\\w+s)\\b"));
    for (auto m = uno.globalMatch(texto); m.hasNext();) {
        const QString palabra = m.next().captured(1);
        if (!noEsPlural(palabra)) return QStringLiteral("«1 %1»").arg(palabra);
    }
    if (!sentencias) return {};
    static const QRegularExpression fin(QStringLiteral("[.:;](\\s|$)"));
    static const QRegularExpression punto(QStringLiteral("\\d\\.\\d")), coma(QStringLiteral("\\d,\\d"));
    for (const QString& frase : texto.split(fin))
        if (frase.contains(punto) && frase.contains(coma)) return QStringLiteral("«.» y «,» en «%1»").arg(frase);
    return {};
}

// Every sentence the record's stepping and sub-computations give for the
// window's trace.
QStringList explicaciones(const registro::Practica& p, const traza::Traza& t) {
    QStringList frases;
    if (const auto* filas = std::get_if<registro::PasosPorFilas>(&p.pasosTraza)) {
        for (std::size_t f = 0; f < t.filas() && f < kMaxPasos; ++f) frases << texto::aQt(filas->explicar(t, f));
    } else if (const auto* marcas = std::get_if<registro::PasosPorMarcas>(&p.pasosTraza)) {
        for (int paso = 0; paso < kMaxPasos && !marcas->marcas(t, paso).empty(); ++paso)
            frases << texto::aQt(marcas->explicar(t, paso));
    }
    // The sub-computations, of the window and of its first rows.
    if (p.calculosTraza)
        for (int f = -1; f < static_cast<int>(t.filas()) && f < kMaxCalculos; ++f)
            for (const pasos::CalculoOfrecido& c : p.calculosTraza(t, f))
                for (const std::string& e : c.construir().explicaciones) frases << texto::aQt(e);
    return frases;
}

} // namespace

class TestRedaccion : public QObject {
    Q_OBJECT

private slots:
    void cadaVentana_data() {
        QTest::addColumn<QString>("ventana");
        for (const registro::Practica* p : registro::todas()) QTest::newRow(qPrintable(p->ventana)) << p->ventana;
    }

    void cadaVentana() {
        QFETCH(QString, ventana);
        const registro::Practica& p = *registro::porVentana(ventana);

        // The help page and the tooltips.
        if (!p.ayuda.isEmpty()) {
            QFile ayuda(p.ayuda);
            QVERIFY2(ayuda.open(QIODevice::ReadOnly), qPrintable(p.ayuda));
            const QString error = falta(QString::fromUtf8(ayuda.readAll()), false);
            QVERIFY2(error.isEmpty(), qPrintable(p.ayuda + QStringLiteral(": ") + error));
        }
        const std::unique_ptr<QDialog> abierta(ayudas::abrir(p));
        for (const QWidget* w : abierta->findChildren<QWidget*>()) {
            const QString error = falta(w->toolTip(), false);
            QVERIFY2(error.isEmpty(), qPrintable(w->objectName() + QStringLiteral(": ") + error));
        }

        // Every step of every worked example.
        if (!p.ejemplos || std::holds_alternative<std::monostate>(p.pasosTraza)) return;
        int explicadas = 0;
        for (const pasos::Ejemplo& ejemplo : p.ejemplos()) {
            const std::unique_ptr<QDialog> w(ayudas::abrir(p));
            w->show();
            estado_ventana::cargarEjemplo(w.get(), ejemplo);
            const QString boton = ejemplo.boton.empty() ? p.principal : QString::fromStdString(ejemplo.boton);
            MessageCatcher mensajes;
            auto* b = w->findChild<QPushButton*>(boton);
            QVERIFY2(b, qPrintable(boton));
            b->click();
            QApplication::processEvents();
            auto* v = qobject_cast<VentanaPractica*>(w.get());
            QVERIFY(v);
            if (!v->traza()) continue;  // an example of a refused input
            for (const QString& frase : explicaciones(p, *v->traza())) {
                const QString error = falta(frase, true);
                QVERIFY2(error.isEmpty(), qPrintable(QString::fromStdString(ejemplo.nombre) + QStringLiteral(": ") + error));
                explicadas += !frase.isEmpty();
            }
        }
        QVERIFY2(explicadas > 0, "the worked examples give sentences to read");
    }
};

QTEST_MAIN(TestRedaccion)
#include "tst_Redaccion.moc"
