// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a window shows after its main action, written down as text so that a
// test can hold it fixed: the window is opened from its record, its fields are
// typed, its buttons pressed, and every message, grid cell, row count and
// named control's text is listed, one line each. A long text is listed as its
// length and a digest of it.
#include "MessageCatcher.h"
#include "ayudas/Ayudas.h"
#include "shell/NotaClave.h"
#include "shell/Registro.h"
#include "widgets/CampoLargo.h"
#include "widgets/EtiquetaSecuencia.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <QFile>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace salidas_ventana {

struct Caso {
    QString nombre;
    // Field texts (a check box: "1" or "0"), typed in this order.
    std::vector<std::pair<QString, QString>> campos;
    QStringList botones;  // pressed in this order
    // Controls left unread in this case: a memo's line count, say, when its
    // lines wrap by the font's widths.
    QStringList sinLeer = {};
};

// A value on one line: line breaks and control characters escaped, or its length and digest when long.
inline QString valor(const QString& texto) {
    if (texto.size() > 160)
        return QStringLiteral("#%1 %2").arg(texto.size()).arg(QString::fromLatin1(
            QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Sha1).toHex().left(20)));
    QString t;
    for (const QChar c : texto) {
        if (c == QLatin1Char('\\')) t += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n')) t += QStringLiteral("\\n");
        else if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            t += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else t += c;
    }
    return t;
}

inline void escribir(QWidget* control, const QString& texto) {
    if (auto* c = qobject_cast<QCheckBox*>(control)) c->setChecked(texto == QLatin1String("1"));
    else if (auto* l = qobject_cast<QLineEdit*>(control)) l->setText(texto);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(control)) m->setPlainText(texto);
    else if (auto* g = qobject_cast<CampoLargo*>(control)) g->setText(texto);
}

inline QString leer(QWidget* control) {
    if (auto* c = qobject_cast<QCheckBox*>(control)) return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* l = qobject_cast<QLineEdit*>(control)) return l->text();
    if (auto* l = qobject_cast<QLabel*>(control)) return l->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(control)) return m->toPlainText();
    if (auto* g = qobject_cast<CampoLargo*>(control)) return g->text();
    if (auto* e = qobject_cast<EtiquetaSecuencia*>(control)) return e->text();
    if (auto* n = qobject_cast<NotaClave*>(control)) return n->texto();
    return {};
}

// What window `ventana` shows after case `caso`: its messages, the controls
// named in `controles` (text, and whether hidden) and every grid's cells.
inline QString salidas(const QString& ventana, const Caso& caso, const QStringList& controles) {
    const registro::Practica* practica = registro::porVentana(ventana);
    if (!practica) return QStringLiteral("sin registro ") + ventana;
    std::unique_ptr<QDialog> w(ayudas::abrir(*practica));
    w->show();
    QApplication::processEvents();
    QStringList lineas{QStringLiteral("[%1]").arg(caso.nombre)};
    MessageCatcher mensajes;
    for (const auto& [nombre, texto] : caso.campos) {
        auto* control = w->findChild<QWidget*>(nombre);
        if (!control) lineas << QStringLiteral("falta el campo ") + nombre;
        else escribir(control, texto);
    }
    for (const QString& boton : caso.botones) {
        auto* b = w->findChild<QPushButton*>(boton);
        if (!b) lineas << QStringLiteral("falta el botón ") + boton;
        else b->click();
        QApplication::processEvents();
    }
    for (const QString& m : mensajes.texts) lineas << QStringLiteral("mensaje: ") + valor(m);
    for (const QString& nombre : controles) {
        if (caso.sinLeer.contains(nombre)) continue;
        auto* control = w->findChild<QWidget*>(nombre);
        if (!control) {
            lineas << nombre + QStringLiteral(" no está");
            continue;
        }
        if (auto* rejilla = qobject_cast<StringGrid*>(control)) {
            lineas << QStringLiteral("%1: %2 filas, %3 columnas").arg(nombre).arg(rejilla->rowCount()).arg(rejilla->columnCount());
            for (int fila = 0; fila < rejilla->rowCount(); ++fila)
                for (int col = 0; col < rejilla->columnCount(); ++col)
                    if (const QString celda = rejilla->cell(col, fila); !celda.isEmpty())
                        lineas << QStringLiteral("%1[%2,%3]: %4").arg(nombre).arg(col).arg(fila).arg(valor(celda));
            continue;
        }
        lineas << nombre + (control->isVisible() ? QStringLiteral(": ") : QStringLiteral(" (oculto): ")) + valor(leer(control));
    }
    return lineas.join(QLatin1Char('\n'));
}

// Compares every case with the text held for it, line by line; with the
// environment variable SALIDAS_VENTANA set, writes what the window shows
// into that file instead (to fix the text on a version known to be right).
inline void comparar(const QString& ventana, const std::vector<Caso>& casos, const QStringList& controles,
                     const QString& fijadas) {
    QStringList todas;
    for (const Caso& caso : casos) todas << salidas(ventana, caso, controles);
    if (const QString destino = qEnvironmentVariable("SALIDAS_VENTANA"); !destino.isEmpty()) {
        QFile f(destino);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Text));
        f.write((todas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    const QStringList esperadas = fijadas.trimmed().split(QLatin1Char('\n'));
    const QStringList vistas = todas.join(QLatin1Char('\n')).split(QLatin1Char('\n'));
    QString caso;
    for (qsizetype i = 0; i < std::min(esperadas.size(), vistas.size()); ++i) {
        if (esperadas[i].startsWith(QLatin1Char('['))) caso = esperadas[i];
        QVERIFY2(vistas[i] == esperadas[i],
                 qPrintable(caso + QStringLiteral("\n  se ve:    ") + vistas[i] + QStringLiteral("\n  se fijó:  ") + esperadas[i]));
    }
    QCOMPARE(vistas.size(), esperadas.size());
}

} // namespace salidas_ventana
