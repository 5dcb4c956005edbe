// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's Spanish texts come from the program itself. This test program carries
// a qt.conf among its resources that points Qt's translations folder at an
// empty one, as on a machine without Qt's translations package; the message
// box and the fields' context menu must still be Spanish.
#include "shell/Aplicacion.h"
#include "widgets/Mensajes.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

class TestTraduccionIncluida : public QObject {
    Q_OBJECT
private slots:
    // Without this the test would prove nothing: Qt finds no Spanish
    // translation where it looks for its own.
    void laCarpetaDeTraduccionesDeQtEstaVacia() {
        const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        QCOMPARE(QDir(carpeta).canonicalPath(), QDir(QStringLiteral(PRACTICAS_TRADUCCIONES_VACIAS)).canonicalPath());
        QTranslator sistema;
        QVERIFY(!sistema.load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"),
                              QStringLiteral("_"), carpeta));
    }

    void elMensajeDiceAceptarYElMenuContextualEsEspanol() {
        QString boton;
        QTimer t;
        connect(&t, &QTimer::timeout, [&] {
            for (QWidget* v : QApplication::topLevelWidgets())
                if (auto* caja = qobject_cast<QMessageBox*>(v); caja && caja->isVisible()) {
                    boton = caja->button(QMessageBox::Ok)->text();
                    caja->button(QMessageBox::Ok)->click();
                }
        });
        t.start(5);
        mensajes::mostrar(QStringLiteral("No disponible."));
        QCOMPARE(boton.remove('&'), QString("Aceptar"));
        QLineEdit campo;
        std::unique_ptr<QMenu> menu(campo.createStandardContextMenu());
        QStringList entradas;
        for (QAction* a : menu->actions()) entradas << a->text().remove('&').section('\t', 0, 0);
        QVERIFY2(entradas.contains("Copiar") && entradas.contains("Pegar"), qPrintable(entradas.join(", ")));
    }
};

int main(int argc, char** argv) {
    // The program's own start-up, which loads the translation.
    Aplicacion app(argc, argv);
    TestTraduccionIncluida t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_TraduccionIncluida.moc"
