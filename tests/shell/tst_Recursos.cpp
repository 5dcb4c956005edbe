// SPDX-License-Identifier: GPL-3.0-or-later
// Every file listed in a resource collection (.qrc) under src/ is built into
// the program: it opens by its resource path and holds the file's bytes.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QtTest>

#include <utility>
#include <vector>

namespace {

// The (resource path ":/prefix/alias", file on disk) pairs a .qrc declares.
std::vector<std::pair<QString, QString>> entradasDe(const QString& qrc) {
    std::vector<std::pair<QString, QString>> entradas;
    QFile f(qrc);
    // An unreadable .qrc yields an empty list, which the test then reports as a collection that
    // lists no file.
    if (!f.open(QIODevice::ReadOnly)) return entradas;
    const QDir carpeta = QFileInfo(qrc).absoluteDir();
    QString prefijo;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement()) continue;
        if (xml.name() == u"qresource") {
            // The prefix holds for the file elements that follow, until the next qresource
            // replaces it.
            prefijo = xml.attributes().value(QLatin1String("prefix")).toString();
        } else if (xml.name() == u"file") {
            // The alias must be taken first: readElementText() moves the reader on to the closing
            // tag, which has no attributes.
            const QString alias = xml.attributes().value(QLatin1String("alias")).toString();
            const QString fichero = xml.readElementText();
            // Slashes are added whether or not the prefix brings its own, and cleanPath merges
            // doubled ones: prefix "p/" with file "a.png" gives "/p//a.png", then "/p/a.png".
            const QString ruta = QDir::cleanPath('/' + prefijo + '/' + (alias.isEmpty() ? fichero : alias));
            entradas.emplace_back(':' + ruta, carpeta.filePath(fichero));
        }
    }
    return entradas;
}

QByteArray contenido(const QString& ruta) {
    QFile f(ruta);
    // The marker keeps a file that cannot be opened from comparing equal to an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<cannot open>");
}

} // namespace

class TestRecursos : public QObject {
    Q_OBJECT
private slots:
    void cadaFicheroDeCadaColeccionEstaEnElPrograma() {
        const QStringList colecciones = QStringLiteral(PRACTICAS_QRC).split('|', Qt::SkipEmptyParts);
        if (colecciones.isEmpty()) QSKIP("no .qrc file under src/ yet");
        for (const QString& qrc : colecciones) {
            const auto entradas = entradasDe(qrc);
            QVERIFY2(!entradas.empty(), qPrintable(qrc + " lists no file"));
            for (const auto& [ruta, fichero] : entradas) {
                // Existence goes first, so a missing resource is reported by its path and not as a
                // difference in bytes.
                QVERIFY2(QFile::exists(ruta), qPrintable(ruta + " (" + qrc + ") is not in the program"));
                QCOMPARE(contenido(ruta), contenido(fichero));
            }
        }
    }
};

QTEST_MAIN(TestRecursos)
#include "tst_Recursos.moc"
