// SPDX-License-Identifier: GPL-3.0-or-later
// The long one-line field keeps what the windows rely on from a line edit:
// every character of its text, the change signals, Enter left to the default
// button, editing and selecting from the keyboard, the mouse and the context
// menu, copying the whole text, and a read-only form that still copies; a
// dragged text is dropped where the mouse leaves it; every character the
// toolkit's own line edit and memo keep when typed, this field and the long
// memo keep too.
#include "platform/CodePage1252.h"
#include "shell/Aplicacion.h"
#include "widgets/CampoLargo.h"
#include "widgets/MemoLargo.h"
#include "widgets/Texto.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A dialog with the field and a default button, as the exercise windows have.
struct Ventana : QDialog {
    CampoLargo* campo = new CampoLargo(this);
    QPushButton* boton = new QPushButton(QStringLiteral("&Cifrar"), this);
    int pulsaciones = 0;
    Ventana() {
        auto* capa = new QVBoxLayout(this);
        capa->addWidget(campo);
        capa->addWidget(boton);
        boton->setDefault(true);
        connect(boton, &QPushButton::clicked, this, [this] { ++pulsaciones; });
        resize(300, 80);
    }
};

// The context menu's entry of that name, from a menu opened on the field.
QAction* entrada(CampoLargo* campo, const char* nombre) {
    QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(5, 5), campo->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(campo, &e);
    auto* menu = campo->findChildren<QMenu*>().last();
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String(nombre)) return a;
    return nullptr;
}

// A drag of `texto` over `destino` let go at `x`, as the window system
// delivers it: whether the drag was taken on entering, and the drop's answer.
std::pair<bool, bool> soltar(QWidget* destino, const QString& texto, int x) {
    QMimeData datos;
    datos.setText(texto);
    const QPoint p(x, destino->height() / 2);
    QDragEnterEvent entra(p, Qt::CopyAction, &datos, Qt::LeftButton, {});
    QApplication::sendEvent(destino, &entra);
    QDragMoveEvent mueve(p, Qt::CopyAction, &datos, Qt::LeftButton, {});
    QApplication::sendEvent(destino, &mueve);
    QDropEvent suelta(p, Qt::CopyAction, &datos, Qt::LeftButton, {});
    suelta.setAccepted(false);
    QApplication::sendEvent(destino, &suelta);
    return {entra.isAccepted() && destino->acceptDrops(), suelta.isAccepted()};
}

void cerrarMenus(CampoLargo* campo) {
    for (QMenu* m : campo->findChildren<QMenu*>()) m->close();
    QApplication::processEvents();
}

} // namespace

class TestCampoLargo : public QObject {
    Q_OBJECT

    std::unique_ptr<Ventana> w;

    bool traducido = false;

private slots:
    void initTestCase() { traducido = cargarTraduccionesQt(); }
    void init() {
        w = std::make_unique<Ventana>();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->campo->setFocus();
    }
    void cleanup() { w.reset(); }

    void guardaCadaCaracterYAvisaDeLosCambios() {
        std::string todos;
        for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
        QSignalSpy cambios(w->campo, &CampoLargo::textChanged);
        QSignalSpy ediciones(w->campo, &CampoLargo::textEdited);
        w->campo->setText(texto::aQt(todos));
        QCOMPARE(texto::aAnsi(w->campo->text()), todos);  // control characters included
        QCOMPARE(w->campo->property("text").toString(), w->campo->text());
        w->campo->setText(w->campo->text());  // the same text: no change
        QCOMPARE(cambios.size(), 1);
        QCOMPARE(ediciones.size(), 0);
        w->grab();
        QTest::keyClicks(w->campo, "ab");
        QCOMPARE(cambios.size(), 3);
        QCOMPARE(ediciones.size(), 2);
        QVERIFY(w->campo->text().endsWith("ab"));
    }

    void enterPulsaElBotonPorDefecto() {
        QSignalSpy intro(w->campo, &CampoLargo::returnPressed);
        w->campo->setText("123");
        QTest::keyClick(w->campo, Qt::Key_Return);
        QTest::keyClick(w->campo, Qt::Key_Enter);
        QCOMPARE(w->pulsaciones, 2);
        QCOMPARE(intro.size(), 2);
        QCOMPARE(w->campo->text(), QString("123"));
    }

    void editarDesdeElTeclado_data() {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("teclas");  // a letter types itself; < Home, > End, ^ Shift+Left, - Backspace, ! Delete
        QTest::addColumn<QString>("final");
        QTest::newRow("escribir al final") << "ABC" << "de" << "ABCde";
        QTest::newRow("borrar atras") << "ABC" << "--" << "A";
        QTest::newRow("inicio y suprimir") << "ABC" << "<!" << "BC";
        QTest::newRow("seleccion reemplazada") << "ABCD" << "^^x" << "ABx";
        QTest::newRow("escribir al inicio") << "ABC" << "<z>y" << "zABCy";
    }
    void editarDesdeElTeclado() {
        QFETCH(QString, inicial);
        QFETCH(QString, teclas);
        QFETCH(QString, final);
        w->campo->setText(inicial);
        for (QChar c : teclas) {
            switch (c.unicode()) {
            case '<': QTest::keyClick(w->campo, Qt::Key_Home); break;
            case '>': QTest::keyClick(w->campo, Qt::Key_End); break;
            case '^': QTest::keyClick(w->campo, Qt::Key_Left, Qt::ShiftModifier); break;
            case '-': QTest::keyClick(w->campo, Qt::Key_Backspace); break;
            case '!': QTest::keyClick(w->campo, Qt::Key_Delete); break;
            default: QTest::keyClicks(w->campo, QString(c));
            }
        }
        QCOMPARE(w->campo->text(), final);
        // Undone step by step back to the text that was set, and no further.
        for (int i = 0; i < 5; ++i) QTest::keyClick(w->campo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->campo->text(), inicial);
        QTest::keyClick(w->campo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(w->campo->text() != inicial);
    }

    // Each undo goes back one edit (characters typed in a row are one), each
    // redo forward again, with the cursor where the edit left it; a refused
    // edit leaves text and history as they were.
    void deshacerYRehacerEdicionPorEdicion() {
        w->campo->setText("ABCDE");
        QStringList textos{"ABCDE"};
        QTest::keyClicks(w->campo, "xy");
        textos << w->campo->text();
        QTest::keyClick(w->campo, Qt::Key_Home);
        QTest::keyClick(w->campo, Qt::Key_Delete);
        textos << w->campo->text();
        QTest::keyClick(w->campo, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClicks(w->campo, "zw");
        textos << w->campo->text();
        QCOMPARE(textos, (QStringList{"ABCDE", "ABCDExy", "BCDExy", "zwCDExy"}));
        w->campo->setAdmite([](const QString& nuevo) { return nuevo.size() <= 7; });
        QTest::keyClicks(w->campo, "q");  // one past the limit
        QCOMPARE(w->campo->text(), textos.last());
        for (qsizetype i = textos.size() - 2; i >= 0; --i) {
            QTest::keyClick(w->campo, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(w->campo->text(), textos[i]);
        }
        QCOMPARE(w->campo->cursorPosition(), 5);  // where the typing of "xy" began
        for (qsizetype i = 1; i < textos.size(); ++i) {
            QTest::keyClick(w->campo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(w->campo->text(), textos[i]);
        }
        QCOMPARE(w->campo->cursorPosition(), 2);
    }

    void copiaCortaYPegaElTextoEntero() {
        const QString millon(1'000'000, QChar('1'));
        w->campo->setText(millon);
        QTest::keyClick(w->campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w->campo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), millon);
        QTest::keyClick(w->campo, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(w->campo->text(), QString());
        QTest::keyClick(w->campo, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(w->campo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->campo->text().size(), 2'000'000);
        w->grab();
    }

    void menuContextualSeleccionaYCopia() {
        w->campo->setText("UNO DOS");
        QAction* todo = entrada(w->campo, "select-all");
        QVERIFY(todo && todo->isEnabled());
        todo->trigger();
        cerrarMenus(w->campo);
        QAction* copiar = entrada(w->campo, "edit-copy");
        QVERIFY(copiar && copiar->isEnabled());
        // The line edit's own entries, in Spanish with the toolkit's translations.
        if (traducido) QVERIFY2(copiar->text().startsWith("&Copiar"), qPrintable(copiar->text()));
        copiar->trigger();
        cerrarMenus(w->campo);
        QCOMPARE(QApplication::clipboard()->text(), QString("UNO DOS"));
        QAction* cortar = entrada(w->campo, "edit-cut");
        QVERIFY(cortar && cortar->isEnabled());
        cortar->trigger();
        cerrarMenus(w->campo);
        QCOMPARE(w->campo->text(), QString());
    }

    void soloLecturaCopiaPeroNoCambia() {
        w->campo->setText("SALIDA");
        w->campo->setReadOnly(true);
        QTest::keyClicks(w->campo, "x");
        QTest::keyClick(w->campo, Qt::Key_Backspace);
        QTest::keyClick(w->campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w->campo, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(w->campo->text(), QString("SALIDA"));
        QTest::keyClick(w->campo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("SALIDA"));
        QVERIFY(!entrada(w->campo, "edit-paste"));
        cerrarMenus(w->campo);
    }

    // The mouse places the cursor and selects; a double click takes a word.
    void ratonColocaYSelecciona() {
        w->campo->setText("ABCDEFGH IJKL");
        w->campo->setCursorPosition(0);
        w->grab();
        QTest::mouseClick(w->campo, Qt::LeftButton, {}, QPoint(1, w->campo->height() / 2));
        QCOMPARE(w->campo->cursorPosition(), 0);
        QTest::mouseClick(w->campo, Qt::LeftButton, Qt::ShiftModifier, QPoint(w->campo->width() - 1, w->campo->height() / 2));
        QCOMPARE(w->campo->selectedText(), QString("ABCDEFGH IJKL"));
        QTest::mouseDClick(w->campo, Qt::LeftButton, {}, QPoint(8, w->campo->height() / 2));
        QCOMPARE(w->campo->selectedText(), QString("ABCDEFGH"));
    }

    // A drop inserts its text where the mouse lets it go, as an edit the
    // field may refuse; a read-only field takes none.
    void soltarInsertaDondeSeSuelta() {
        w->campo->setText("BCD");
        w->grab();
        QSignalSpy ediciones(w->campo, &CampoLargo::textEdited);
        QCOMPARE(soltar(w->campo, "A", 1), std::make_pair(true, true));
        QCOMPARE(w->campo->text(), QString("ABCD"));
        QCOMPARE(soltar(w->campo, "EF", w->campo->width() - 2), std::make_pair(true, true));
        QCOMPARE(w->campo->text(), QString("ABCDEF"));
        QCOMPARE(ediciones.size(), 2);
        QTest::keyClick(w->campo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->campo->text(), QString("ABCD"));

        QString ofrecido;
        w->campo->setAdmite([&](const QString& nuevo) { ofrecido = nuevo; return false; });
        soltar(w->campo, "X", 1);
        QCOMPARE(ofrecido, QString("XABCD"));
        QCOMPARE(w->campo->text(), QString("ABCD"));
        w->campo->setAdmite({});

        w->campo->setReadOnly(true);
        QCOMPARE(soltar(w->campo, "X", 1), std::make_pair(false, false));
        QCOMPARE(w->campo->text(), QString("ABCD"));
    }

    // A key typed into the field and into the toolkit's line edit leaves the
    // same text in both, and so for the long memo and the toolkit's memo.
    void escribeLoQueEscribeElToolkit_data() {
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<int>("modificadores");
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("letra") << QString("a") << 0;
        QTest::newRow("guion blando") << QString(QChar(0x00AD)) << 0;
        QTest::newRow("union de anchura cero") << QString(QChar(0x200D)) << 0;
        QTest::newRow("uso privado") << QString(QChar(0xE000)) << 0;
        QTest::newRow("fuera del plano basico") << QString::fromUcs4(U"\U0001F600") << 0;
        QTest::newRow("AltGr como Ctrl+Alt") << QString("@") << (ctrl | int(Qt::AltModifier));
        QTest::newRow("guion blando con Ctrl") << QString(QChar(0x00AD)) << ctrl;
        QTest::newRow("Ctrl y letra") << QString("j") << ctrl;
        QTest::newRow("Ctrl+Mayus y letra") << QString("J") << (ctrl | int(Qt::ShiftModifier));
        QTest::newRow("caracter de control") << QString(QChar(0x07)) << 0;
        QTest::newRow("tabulador") << QString("\t") << 0;
    }
    void escribeLoQueEscribeElToolkit() {
        QFETCH(QString, escrito);
        QFETCH(int, modificadores);
        auto* linea = new QLineEdit(w.get());
        auto* memoToolkit = new QPlainTextEdit(w.get());
        auto* memo = new MemoLargo(w.get());
        const auto teclear = [&](QWidget* campo) {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::KeyboardModifiers(modificadores), escrito);
            QApplication::sendEvent(campo, &tecla);
        };
        for (QWidget* c : std::initializer_list<QWidget*>{w->campo, linea, memoToolkit, memo}) teclear(c);
        QCOMPARE(w->campo->text(), linea->text());
        QCOMPARE(memo->toPlainText(), memoToolkit->toPlainText());
        if (escrito == QString(QChar(0x00AD)) && modificadores == 0) QCOMPARE(w->campo->text(), escrito);
    }

    // Tab into the field selects its text, as a line edit does.
    void entrarConTabSeleccionaTodo() {
        w->campo->setText("MUESTRA");
        w->boton->setFocus();
        QFocusEvent foco(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w->campo, &foco);
        QCOMPARE(w->campo->selectedText(), QString("MUESTRA"));
    }
};

QTEST_MAIN(TestCampoLargo)
#include "tst_CampoLargo.moc"
