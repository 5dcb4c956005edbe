// SPDX-License-Identifier: GPL-3.0-or-later
// The faces shipped beside the program are loaded as application fonts, and
// the family the grids name then resolves to a monospaced face.
#include "shell/FuentesIncluidas.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A folder like the one beside the Windows program: the regular and bold
// monospaced faces, the serif face, a file that only looks like a font and a
// text file.
void llenarCarpeta(const QString& carpeta) {
    const QString origen = QStringLiteral(PRACTICAS_DEJAVU);
    for (const char* cara : {"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf", "DejaVuSerif.ttf"}) {
        const QString nombre = QString::fromLatin1(cara);
        QVERIFY2(QFile::copy(origen + '/' + nombre, carpeta + '/' + nombre), qPrintable(origen + '/' + nombre));
    }
    for (const char* otro : {"roto.ttf", "LEEME.txt"}) {
        QFile f(carpeta + '/' + QString::fromLatin1(otro));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("no es una fuente\n");
    }
}

} // namespace

class TestFuentesIncluidas : public QObject {
    Q_OBJECT
private slots:
    // Each case loads from a folder of its own, deleted when it ends.
    void cleanup() { QFontDatabase::removeAllApplicationFonts(); }

    void cargaCadaFamiliaUnaVezEIgnoraLoQueNoEsFuente() {
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        llenarCarpeta(carpeta.path());
        if (QTest::currentTestFailed()) return;
        QCOMPARE(cargarFuentesIncluidas(carpeta.path()),
                 QStringList({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("DejaVu Serif")}));
    }

    void unaCarpetaQueNoExisteNoCargaNada() {
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        QVERIFY(cargarFuentesIncluidas(carpeta.path()).isEmpty());
        QVERIFY(cargarFuentesIncluidas(carpeta.filePath(QStringLiteral("fuentes"))).isEmpty());
    }

    void laFamiliaDeLasRejillasEsMonoespaciada() {
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        llenarCarpeta(carpeta.path());
        if (QTest::currentTestFailed()) return;
        cargarFuentesIncluidas(carpeta.path());
        QFont fuente(QStringLiteral("DejaVu Sans Mono"), 10);
        fuente.setStyleHint(QFont::Monospace);
        const QFontInfo info(fuente);
        QCOMPARE(info.family(), QStringLiteral("DejaVu Sans Mono"));
        QVERIFY(info.fixedPitch());
    }
};

QTEST_MAIN(TestFuentesIncluidas)
#include "tst_FuentesIncluidas.moc"
