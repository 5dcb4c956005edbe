// SPDX-License-Identifier: GPL-3.0-or-later
// The exam sheet: the windows it offers, the dialog a teacher fills in, and
// the printout read back (the name and date line, the statements in the
// order asked, the solutions from a page of their own).
#include "MessageCatcher.h"
#include "ensenanza/HojaExamen.h"
#include "salida/Impresion.h"
#include "shell/Registro.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestHojaExamen : public QObject {
    Q_OBJECT

private slots:
    // Every window with numbered exercises is offered, in the menu's order,
    // and none without (random RSA draws its primes, with no numbers).
    void ofreceLasVentanasConEjerciciosNumerados() {
        const auto ofrecidas = hoja_examen::ofrecidas();
        QStringList nombres;
        for (const registro::Practica* p : ofrecidas) nombres << p->ventana;
        for (const registro::Practica* p : registro::todas())
            QCOMPARE(nombres.contains(p->ventana), p->practica && p->practica->ejercicio != nullptr);
        QVERIFY(!nombres.contains("Form11b_RSA_Aleat"));
        QVERIFY(nombres.indexOf("Form01_Exp") < nombres.indexOf("Form11_RSA"));
    }

    // The teacher ticks two windows, sets their counts and first numbers and
    // prints: one sheet, the parts in the menu's order, each exercise once
    // in the statements and once in the solutions, which start a page.
    void laHojaDeExamenSeImprimeComoSePidio() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not available to this build: the sheet is not read back");
        MessageCatcher mensajes;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("examen.pdf"));
        impresion::setPrepararImpresora([pdf](QPrinter& p, QWidget*) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
        bool visto = false;
        QTimer::singleShot(0, this, [&visto] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(d && d->objectName() == QLatin1String("DialogoHojaExamen"));
            QVERIFY(!d->findChild<QCheckBox*>("Examen_Form11b_RSA_Aleat"));
            auto* imprimir = d->findChild<QPushButton*>("ImprimirExamen");
            QVERIFY(!imprimir->isEnabled());
            const struct {
                const char* ventana;
                int cuantos, primero;
            } pedidos[] = {{"Form11_RSA", 2, 30}, {"Form01_Exp", 3, 12}};
            for (const auto& p : pedidos) {
                d->findChild<QCheckBox*>(QStringLiteral("Examen_%1").arg(p.ventana))->setChecked(true);
                d->findChild<QSpinBox*>(QStringLiteral("Cuantos_%1").arg(p.ventana))->setValue(p.cuantos);
                d->findChild<QSpinBox*>(QStringLiteral("Primero_%1").arg(p.ventana))->setValue(p.primero);
            }
            QVERIFY(imprimir->isEnabled());
            visto = true;
            imprimir->click();
        });
        QWidget padre;
        hoja_examen::pedir(&padre);
        impresion::setPrepararImpresora([](QPrinter&, QWidget*) { return false; });
        QVERIFY(visto);
        QCOMPARE(mensajes.texts, QStringList{});

        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        const QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
        const QString texto = paginas.join(QLatin1Char('\n'));
        QVERIFY2(paginas.front().contains(QStringLiteral("Nombre:")) && paginas.front().contains(QStringLiteral("Fecha:")), qPrintable(texto));
        int soluciones = -1;
        for (int i = 0; i < paginas.size() && soluciones < 0; ++i)
            if (paginas[i].contains(QStringLiteral("Soluciones"))) soluciones = i;
        QVERIFY(soluciones > 0);
        QVERIFY(paginas[soluciones].trimmed().startsWith(QStringLiteral("Soluciones")));
        const QString enunciados = paginas.mid(0, soluciones).join('\n'), resueltos = paginas.mid(soluciones).join('\n');
        // The menu's order (exponentiation before RSA), whatever the ticking order.
        for (const QString& parte : {enunciados, resueltos}) {
            const qsizetype exp = parte.indexOf(QStringLiteral("EXPONENCIACIÓN RÁPIDA")), rsa = parte.indexOf(QStringLiteral("RSA"));
            QVERIFY2(exp >= 0 && rsa > exp, qPrintable(parte));
            const QStringList numeros = {QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("30"), QStringLiteral("31")};
            for (const QString& n : numeros)
                QCOMPARE(parte.count(QRegularExpression(QStringLiteral("Ejercicio nº %1(?!\\d)").arg(n))), 1);
            QVERIFY(!parte.contains(QRegularExpression(QStringLiteral("Ejercicio nº (15|32)(?!\\d)"))));
        }
    }
};

QTEST_MAIN(TestHojaExamen)
#include "tst_HojaExamen.moc"
