// SPDX-License-Identifier: GPL-3.0-or-later
// The saved CSV and HTML and the printout of every window's table, byte for
// byte as recorded in shell/salidas/<window>.txt: after the record's first
// worked example, and after the same inputs with the first field emptied
// (the message and whatever the failure leaves on screen). What the files
// and the printout read may change; what they hold may not.
//
// A window that draws values of its own (its trace lists them) is skipped.
//
// Run with PRACTICAS_GRABAR_SALIDAS=1 to write the files anew (only when a
// window's table is meant to change).
#include "AbrirVentana.h"
#include "MessageCatcher.h"
#include "ayudas/Ayudas.h"
#include "ensenanza/EstadoVentana.h"
#include "salida/Encabezado.h"
#include "salida/Impresion.h"
#include "shell/Registro.h"
#include "salida/TablaArchivo.h"
#include "shell/VentanaPractica.h"
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QString carpeta() { return QStringLiteral(PRACTICAS_SALIDAS); }

QString escrito(const StringGrid& g, const tabla::Encabezado& e, tabla::Formato formato) {
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    if (!tabla::escribir(b, g, e, formato)) return QStringLiteral("(no se pudo escribir)");
    return QString::fromUtf8(b.data());
}

// The printout as pdftotext reads it.
QString impreso(QWidget* w, const registro::Practica& p, const QString& pdf) {
    impresion::setPrepararImpresora([pdf](QPrinter& impresora, QWidget*) {
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(pdf);
        return true;
    });
    QFile::remove(pdf);
    impresion::imprimirTabla(ayudas::rejillaDe(w, p), &p);
    QProcess proceso;
    proceso.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-layout"), pdf,
                                                QStringLiteral("-")});
    if (!proceso.waitForFinished(120000)) return QStringLiteral("(pdftotext no terminó)");
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// The window's outputs, one section each, after `ejemplo` is typed in and its
// button pressed.
QString salidas(const registro::Practica& p, const pasos::Ejemplo& ejemplo, const QString& titulo, const QString& pdf, bool* sorteo) {
    const std::unique_ptr<QDialog> w(ayudas::abrir(p));
    w->show();
    estado_ventana::cargarEjemplo(w.get(), ejemplo);
    const QString boton = ejemplo.boton.empty() ? p.principal : QString::fromStdString(ejemplo.boton);
    MessageCatcher mensajes;
    if (auto* b = w->findChild<QPushButton*>(boton)) b->click();
    QApplication::processEvents();
    if (auto* v = qobject_cast<VentanaPractica*>(w.get()); v && v->traza() && !v->traza()->sorteados.empty()) *sorteo = true;
    const StringGrid* g = ayudas::rejillaDe(w.get(), p);
    const tabla::Encabezado e = encabezado::de(w.get(), &p);
    QString s = QStringLiteral("== %1 ==\n-- mensajes --\n%2\n").arg(titulo, mensajes.texts.join(QLatin1Char('\n')));
    s += QStringLiteral("-- csv --\n") + escrito(*g, e, tabla::Formato::csv);
    s += QStringLiteral("\n-- html --\n") + escrito(*g, e, tabla::Formato::html);
    s += QStringLiteral("\n-- impresión --\n") + impreso(w.get(), p, pdf);
    return s + QLatin1Char('\n');
}

} // namespace

class TestSalidasFijadas : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed; ./test.sh installs it");
    }

    void cadaVentanaGuardaEImprimeLoDeSiempre_data() {
        QTest::addColumn<QString>("ventana");
        for (const registro::Practica* p : registro::todas())
            if (!p->rejilla.isEmpty()) QTest::newRow(qPrintable(p->ventana)) << p->ventana;
    }
    void cadaVentanaGuardaEImprimeLoDeSiempre() {
        QFETCH(QString, ventana);
        const registro::Practica& p = *registro::porVentana(ventana);
        QVERIFY2(p.ejemplos && !p.ejemplos().empty(), "a window with a grid gives worked examples");
        const pasos::Ejemplo ejemplo = p.ejemplos().front();
        pasos::Ejemplo fallido = ejemplo;
        fallido.campos.clear();
        for (auto [nombre, texto] : ejemplo.campos)
            fallido.campos.emplace_back(nombre, QString::fromStdString(nombre) == p.primero ? std::string() : texto);
        if (std::none_of(fallido.campos.begin(), fallido.campos.end(), [&](const auto& c) { return QString::fromStdString(c.first) == p.primero; }))
            fallido.campos.emplace_back(p.primero.toStdString(), std::string());
        const QString pdf = dir.filePath(ventana + QStringLiteral(".pdf"));
        bool sorteo = false;
        const QString hecho = salidas(p, ejemplo, QStringLiteral("ejemplo «%1»").arg(texto::aQt(ejemplo.nombre)), pdf, &sorteo) +
                              salidas(p, fallido, QStringLiteral("el ejemplo con «%1» vacío").arg(p.primero), pdf, &sorteo);
        // A window that draws values of its own from the clock (bases, primes)
        // writes another table each time: there is nothing to hold it to.
        if (sorteo) QSKIP("the window draws values of its own (its trace lists them): its table differs from one run to the next");

        QFile archivo(QDir(carpeta()).filePath(ventana + QStringLiteral(".txt")));
        if (qEnvironmentVariableIsSet("PRACTICAS_GRABAR_SALIDAS")) {
            QDir().mkpath(carpeta());
            QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
            archivo.write(hecho.toUtf8());
            return;
        }
        QVERIFY2(archivo.open(QIODevice::ReadOnly), qPrintable(archivo.fileName() + " is missing: record it with PRACTICAS_GRABAR_SALIDAS=1"));
        const QString fijado = QString::fromUtf8(archivo.readAll());
        if (fijado != hecho) {
            const QStringList a = fijado.split(QLatin1Char('\n')), b = hecho.split(QLatin1Char('\n'));
            qsizetype i = 0;
            while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
            QFAIL(qPrintable(QStringLiteral("line %1 differs:\nrecorded: %2\nnow:      %3")
                                 .arg(i + 1)
                                 .arg(i < a.size() ? a[i] : QStringLiteral("(end)"), i < b.size() ? b[i] : QStringLiteral("(end)"))));
        }
    }
};

QTEST_MAIN(TestSalidasFijadas)
#include "tst_SalidasFijadas.moc"
