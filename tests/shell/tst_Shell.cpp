// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's building blocks: the text pair, the string grid, the exercise
// window base with its error handling, and the application's error handler.
#include "MessageCatcher.h"
#include "platform/CodePage1252.h"
#include "shell/Aplicacion.h"
#include "ayudas/Ayudas.h"
#include "shell/Registro.h"
#include "widgets/Mensajes.h"
#include "shell/P00_MenuPrincipal.h"
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"
#include "shell/VentanaPractica.h"

#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QDialog>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <stdexcept>

namespace {

// A minimal exercise window: one field, one button whose handler is given by the test.
class VentanaDePrueba : public VentanaPractica {
public:
    QLineEdit* campo = new QLineEdit(this);
    QPushButton* boton = new QPushButton(QStringLiteral("&Ir"), this);
    int activaciones = 0;
    std::function<void()> accion;

    VentanaDePrueba() {
        resize(300, 200);
        alPulsar(boton, [this] { accion(); });
    }
    using VentanaPractica::conTrampaConversion;
    using VentanaPractica::enteroDe;
    using VentanaPractica::hayCampoVacio;

protected:
    void activar() override { ++activaciones; }
};

// An exercise window built like the real ones (montar): a field with a sample
// text and enter/exit handlers that count, a second field, and a result label
// hidden until a result.
class VentanaConResultado : public VentanaPractica {
public:
    struct Formulario {
        QLineEdit* campo;
        QLineEdit* otro;
        QLabel* resultado;
        void setupUi(QWidget* w) {
            auto* capa = new QVBoxLayout(w);
            campo = new QLineEdit(QStringLiteral("25"), w);
            otro = new QLineEdit(w);
            resultado = new QLabel(QStringLiteral("resultado"), w);
            resultado->setVisible(false);
            capa->addWidget(campo);
            capa->addWidget(otro);
            capa->addWidget(resultado);
        }
    } ui;
    int entradas = 0, salidas = 0;
    VentanaConResultado() {
        montar(ui);
        alEntrar(ui.campo, [this] { ++entradas; });
        alSalir(ui.campo, [this] { ++salidas; });
    }
};

} // namespace

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void textoTodosLosBytesVanYVuelven() {
        std::string todos;
        for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
        const QString q = texto::aQt(todos);
        QCOMPARE(q.size(), 256);
        QCOMPARE(q.at(0xD1), QChar(0x00D1));  // Ñ
        QCOMPARE(q.at(0x80), QChar(0x20AC));  // €
        QCOMPARE(texto::aAnsi(q), todos);
        QCOMPARE(texto::aAnsi(QString::fromUtf8("Ā😀x")), std::string("??x"));
        // Each byte alone, and within a plain ASCII text (whole texts take a
        // faster path when they hold no byte of 0x80-0x9F).
        for (int b = 0; b < 256; ++b) {
            const std::string uno(1, static_cast<char>(b));
            const std::string rodeado = "ab" + uno + "cd";
            QCOMPARE(texto::aQt(uno), QString(QChar(static_cast<char16_t>(cp1252::a_unicode(static_cast<unsigned char>(b))))));
            QCOMPARE(texto::aAnsi(texto::aQt(rodeado)), rodeado);
        }
        // Every character of the Basic Multilingual Plane maps as the code page
        // says, alone and after an ASCII letter; a lone surrogate is one '?'.
        for (char32_t c = 0; c < 0x10000; ++c) {
            const QString q(QChar(static_cast<char16_t>(c)));
            const char esperado = (c >= 0xD800 && c <= 0xDFFF) ? '?' : cp1252::desde_unicode(c);
            QCOMPARE(texto::aAnsi(q), std::string(1, esperado));
            QCOMPARE(texto::aAnsi(u'x' + q), std::string("x") + esperado);
        }
    }

    void rejillaGuardaCeldasFueraDeLasFilas() {
        StringGrid g;
        g.setColumnCount(3);
        g.setRowCount(30);
        g.setFixedHeaderRow(true);
        g.setCell(2, 62, "0");
        g.setCell(5, 1, "fuera");
        QCOMPARE(g.rowCount(), 30);
        QCOMPARE(g.cell(2, 62), QString("0"));
        QCOMPARE(g.cell(5, 1), QString("fuera"));
        QCOMPARE(g.cell(0, 1000), QString());
        g.clearRows(1, g.rowCount() - 1);  // only rows below the row count are emptied
        QCOMPARE(g.cell(2, 62), QString("0"));
        QCoreApplication::processEvents();
        QCOMPARE(g.model()->rowCount(), 29);  // the header is not a body row
    }

    void rejillaCreciente() {
        StringGrid g;
        g.setColumnCount(2);
        g.setRowCount(2);
        g.setFixedHeaderRow(true);
        g.setCell(0, 0, "i");
        for (int k = 1; k <= 3; ++k) g.writeGrowingRow({QString::number(k), QString::number(k * k)});
        QCOMPARE(g.rowCount(), 5);
        g.finishGrowing();
        QCOMPARE(g.rowCount(), 4);
        QCOMPARE(g.cell(1, 3), QString("9"));
        QCOMPARE(g.cell(0, 0), QString("i"));
        QCoreApplication::processEvents();
        QCOMPARE(g.model()->rowCount(), 3);
        QCOMPARE(g.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString("i"));
        QCOMPARE(g.model()->index(2, 1).data().toString(), QString("9"));
    }

    void rejillaProveedorYCopia() {
        StringGrid g;
        g.setColumnCount(2);
        g.setRowCount(3);
        g.setCellProvider([](int c, int r) { return QString("%1:%2").arg(c).arg(r); });
        g.setCell(1, 1, "escrita");
        QCOMPARE(g.cell(0, 2), QString("0:2"));
        QCOMPARE(g.cell(1, 1), QString("escrita"));
        QCoreApplication::processEvents();
        g.selectAll();
        QCOMPARE(g.selectedText(), QString("0:0\t1:0\n0:1\tescrita\n0:2\t1:2"));
        g.show();
        QTest::keySequence(&g, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), g.selectedText());
    }

    void rejillaConservaAnchosAlCambiarFilas() {
        StringGrid g;
        g.setColumnCount(3);
        g.setColumnWidthPx(1, 210);
        g.setRowCount(10);
        QCoreApplication::processEvents();
        QVERIFY(g.columnWidth(1) >= 210);  // a column that wide shares the view's spare room
        QCOMPARE(g.columnWidthPx(1), 210);
    }

    void ventanaActivaUnaVezYSeCentra() {
        VentanaDePrueba w;
        w.show();
        QCOMPARE(w.activaciones, 1);
        const QPoint centro = w.frameGeometry().center();
        const QPoint pantalla = w.screen()->availableGeometry().center();
        QVERIFY((centro - pantalla).manhattanLength() <= 2);
        w.hide();
        w.show();
        QCOMPARE(w.activaciones, 1);
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        w.accion = [] { throw std::domain_error("ERROR : División por cero."); };
        MessageCatcher m;
        w.boton->click();
        QCOMPARE(m.texts, QStringList{"ERROR : División por cero."});
        QCOMPARE(w.activaciones, 1);  // closing a message box does not activate again
        QVERIFY(w.isVisible());
    }

    // On opening the first field has the focus with its sample text selected,
    // and no enter handler ran for it: the student has not acted yet.
    void primerCampoConFocoYTextoSeleccionado() {
        VentanaConResultado w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), w.ui.campo);
        QCOMPARE(w.ui.campo->selectedText(), QString("25"));
        QCOMPARE(w.entradas, 0);
        QTest::keyClicks(w.ui.campo, "7");  // typing replaces the sample
        QCOMPARE(w.ui.campo->text(), QString("7"));
        QCOMPARE(w.salidas, 0);
    }

    // A result label is selected with the mouse and copied with Ctrl+C while
    // the field keeps the focus (no exit handler runs); it is no tab stop.
    void etiquetaDeResultadoSeCopiaSinQuitarElFoco() {
        VentanaConResultado w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QLabel* r = w.ui.resultado;
        r->setText(QStringLiteral("MCD (12, 18)  =  6"));
        r->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(r->focusPolicy(), Qt::NoFocus);
        const QRect texto = r->fontMetrics().boundingRect(r->text());
        const int y = r->contentsRect().center().y();
        const QPoint desde(r->contentsRect().left() + 1, y), hasta(r->contentsRect().left() + texto.width() + 2, y);
        QTest::mousePress(r, Qt::LeftButton, {}, desde);
        QTest::mouseMove(r, hasta);
        QTest::mouseRelease(r, Qt::LeftButton, {}, hasta);
        QCOMPARE(r->selectedText(), r->text());
        QCOMPARE(QApplication::focusWidget(), w.ui.campo);
        QTest::keySequence(w.ui.campo, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), r->text());
        QCOMPARE(w.salidas, 0);
        // Selecting in the field again makes Ctrl+C copy the field.
        w.ui.campo->selectAll();
        QTest::keySequence(w.ui.campo, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QString("25"));
        QTest::keyClick(w.ui.campo, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.ui.otro);
    }

    // Qt's own texts are Spanish, and the message box shows its whole title.
    void mensajeEnEspanolConSuTituloEntero() {
        QString boton;
        int ancho = 0, titulo = 0;
        QTimer t;
        connect(&t, &QTimer::timeout, [&] {
            for (QWidget* v : QApplication::topLevelWidgets())
                if (auto* caja = qobject_cast<QMessageBox*>(v); caja && caja->isVisible()) {
                    boton = caja->button(QMessageBox::Ok)->text();
                    ancho = caja->width();
                    titulo = caja->fontMetrics().horizontalAdvance(caja->windowTitle());
                    caja->button(QMessageBox::Ok)->click();
                }
        });
        t.start(5);
        mensajes::mostrar(QStringLiteral("No disponible."));
        QCOMPARE(boton.remove('&'), QString("Aceptar"));
        QVERIFY2(ancho > titulo, qPrintable(QString("%1 <= %2").arg(ancho).arg(titulo)));
        QLineEdit campo;
        std::unique_ptr<QMenu> menu(campo.createStandardContextMenu());
        QStringList entradas;
        for (QAction* a : menu->actions()) entradas << a->text().remove('&').section('\t', 0, 0);
        QVERIFY2(entradas.contains("Deshacer") && entradas.contains("Copiar") && entradas.contains("Pegar"),
                 qPrintable(entradas.join(", ")));
    }

    void ventanaCampoVacioYTrampaDeConversion() {
        VentanaDePrueba w;
        w.show();
        QStringList pasos;
        w.accion = [&] {
            if (w.hayCampoVacio({w.campo})) return;
            w.conTrampaConversion([&] {
                pasos << "antes";
                pasos << QString::number(w.enteroDe(w.campo));
            });
        };
        MessageCatcher m;
        w.boton->click();
        w.campo->setText("   ");
        w.boton->click();
        w.campo->setText(" $1F");
        w.boton->click();
        QCOMPARE(m.texts, (QStringList{"ERROR : Alguno de los campos requeridos está vacío.",
                                       "ERROR : Alguno de los campos requeridos no es un número válido."}));
        QCOMPARE(pasos, (QStringList{"antes", "antes", "31"}));
        // Errors other than conversions pass the trap and reach the general handler.
        w.accion = [&] { w.conTrampaConversion([] { throw std::domain_error("otro"); }); };
        w.boton->click();
        QCOMPARE(m.last(), QString("otro"));
    }

    void cursorOcupadoMientrasCorreUnManejador() {
        VentanaDePrueba w;
        w.show();
        const auto forma = [] { return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : -1; };
        QList<int> vistas;
        MessageCatcher m;
        // A handler that shows a message and then throws: busy before and
        // after the message, restored at the end all the same.
        w.accion = [&] {
            vistas << forma();
            w.hayCampoVacio({w.campo});
            vistas << forma();
            throw std::runtime_error("falla");
        };
        w.boton->click();
        QCOMPARE(vistas, (QList<int>{Qt::WaitCursor, Qt::WaitCursor}));
        QCOMPARE(m.texts.size(), 2);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        w.accion = [&] { vistas << forma(); };
        w.boton->click();
        QCOMPARE(vistas.last(), int(Qt::WaitCursor));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void camposAdmitenPegadosLargos() {
        struct ConFormulario : VentanaPractica {
            struct Formulario {
                QLineEdit* campo = nullptr;
                void setupUi(QWidget* w) { campo = new QLineEdit(w); }
            } f;
            ConFormulario() { montar(f); }
        } w;
        const QString millon(1000000, QChar('1'));
        w.f.campo->setText(millon);
        QCOMPARE(w.f.campo->text().size(), 1000000);
    }

    void aplicacionAtrapaLoQueEscapaDeUnEvento() {
        auto* app = qobject_cast<Aplicacion*>(QCoreApplication::instance());
        QVERIFY(app);
        struct Lanza : QObject {
            bool event(QEvent* e) override {
                if (e->type() == QEvent::User) throw std::runtime_error("escapó");
                return QObject::event(e);
            }
        } objeto;
        MessageCatcher m;
        QEvent evento(QEvent::User);
        QCOMPARE(app->notify(&objeto, &evento), false);
        QCOMPARE(m.texts, QStringList{"escapó"});
    }

    // The desktop sees one program: its name, version and desktop entry, and
    // the padlock icon at every size on the menu and on every exercise window.
    void aplicacionSeIdentificaYTodaVentanaLlevaSuIcono() {
        QCOMPARE(QCoreApplication::applicationName(), QString("Prácticas de Criptografía"));
        QVERIFY(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(QCoreApplication::applicationVersion()).hasMatch());
        QVERIFY(QRegularExpression("^[a-z]+(\\.[a-z]+){2}$").match(QGuiApplication::desktopFileName()).hasMatch());
        // No display name of its own: X11 would append it to every caption.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());

        const QIcon icono = QApplication::windowIcon();
        for (const int lado : {16, 32, 48, 64, 128, 256}) {
            QVERIFY2(icono.availableSizes().contains(QSize(lado, lado)), qPrintable(QString::number(lado)));
            const QImage dibujo = icono.pixmap(lado).toImage();
            QCOMPARE(dibujo.size(), QSize(lado, lado));
            // Transparent corners around an opaque padlock body.
            QCOMPARE(qAlpha(dibujo.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(dibujo.pixel(lado / 2, lado * 3 / 4)), 255);
        }

        TMenuPrincipal menu(ayudas::abrir);
        QCOMPARE(menu.windowIcon().cacheKey(), icono.cacheKey());
        // Every record's window, each opened from its menu entry.
        std::size_t ventanas = 0;
        for (const QString& entrada : TMenuPrincipal::entradasDePractica()) {
            const registro::Practica* practica = registro::porEntrada(entrada);
            if (!practica) continue;
            std::unique_ptr<QDialog> ventana(ayudas::abrir(*practica));
            QVERIFY2(ventana->windowIcon().cacheKey() == icono.cacheKey(), qPrintable(ventana->objectName()));
            ++ventanas;
        }
        QCOMPARE(ventanas, registro::todas().size());
    }
};

int main(int argc, char** argv) {
    Aplicacion app(argc, argv);
    TestShell t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_Shell.moc"
