// SPDX-License-Identifier: GPL-3.0-or-later
// Every window laid out: under a large application font and at the smallest
// size a window allows, every text fits the room its control gives it and no
// two controls overlap; enlarging a window gives the extra room to its grid or
// memo. With PRACTICAS_CAPTURAS=<folder> each window is also saved as a PNG.
// Every window also opens with its first field focused, and Tab leaves its grid.
#include "MessageCatcher.h"
#include "ayudas/Ayudas.h"
#include "shell/Registro.h"
#include "widgets/CampoLargo.h"
#include "shell/P00_MenuPrincipal.h"
#include "widgets/StringGrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QtTest>

#include <map>
#include <memory>
#include <optional>

namespace {

// The controls whose text a window shows cut on purpose: one-line sequences
// and bit lines that are as wide as the window and no wider.
const QStringList kCortadosAProposito = {"SecGenerada", "SecCD", "Label3@Form09_DES"};

bool cortadoAProposito(const QWidget* w) {
    return kCortadosAProposito.contains(w->objectName()) ||
           kCortadosAProposito.contains(w->objectName() + "@" + w->window()->objectName());
}

// A formula heading drawn with several labels is one unit: the container
// whose name starts with "formula" (or the picture box of the main menu).
const QWidget* unidad(const QWidget* w) {
    const QWidget* u = w;
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (p->objectName().startsWith("formula") || p->objectName() == "imagenes") u = p;
    return u;
}

bool esControl(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const StringGrid*>(w) || w->inherits("EtiquetaSecuencia");
}

QRect enVentana(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

QString sinAcelerador(QString t) { return t.replace(QRegularExpression("&(.)"), "\\1"); }

// What does not fit: texts cut by their control, headers cut by their column,
// controls that overlap.
QStringList faltas(QWidget* ventana) {
    QStringList f;
    QList<QWidget*> controles;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        if (!esControl(w) || !w->isVisibleTo(ventana)) continue;
        // Parts of a composite control (a grid's scroll bars, a menu bar's buttons) are not controls of their own.
        bool interior = false;
        for (QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget())
            if (esControl(p) || qobject_cast<QMenuBar*>(p)) interior = true;
        if (interior) continue;
        controles << w;
        const QString nombre = w->objectName();
        if (cortadoAProposito(w)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty() || !l->pixmap().isNull()) continue;
            const QRect caja = l->contentsRect();
            const int forma = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect texto = l->fontMetrics().boundingRect(caja, forma, sinAcelerador(l->text()));
            if (texto.width() > caja.width() || (l->wordWrap() && texto.height() > caja.height() + 1) ||
                (!l->wordWrap() && l->fontMetrics().height() > caja.height() + 1))
                f << QString("%1: texto %2x%3 en %4x%5").arg(nombre).arg(texto.width()).arg(texto.height())
                         .arg(caja.width()).arg(caja.height());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const QSize s = b->sizeHint();
            if (b->width() < s.width() || b->height() < s.height())
                f << QString("%1: botón %2x%3 para %4x%5").arg(nombre).arg(b->width()).arg(b->height())
                         .arg(s.width()).arg(s.height());
        } else if (auto* g = qobject_cast<StringGrid*>(w)) {
            if (!g->hasFixedHeaderRow()) continue;
            const QFontMetrics fm(g->horizontalHeader()->font());
            for (int c = 0; c < g->columnCount(); ++c) {
                if (g->hasGivenColumnWidth(c)) continue;
                const int texto = fm.horizontalAdvance(g->cell(c, 0));
                if (g->horizontalHeader()->sectionSize(c) < texto)
                    f << QString("%1: cabecera %2 (%3) en %4").arg(nombre, g->cell(c, 0)).arg(texto)
                             .arg(g->horizontalHeader()->sectionSize(c));
            }
        }
        if (!ventana->rect().contains(enVentana(w))) f << nombre + ": fuera de la ventana";
    }
    for (int i = 0; i < controles.size(); ++i)
        for (int j = i + 1; j < controles.size(); ++j) {
            const QWidget* a = unidad(controles[i]);
            const QWidget* b = unidad(controles[j]);
            if (a == b) continue;
            if (enVentana(a).intersects(enVentana(b)))
                f << QString("%1 tapa a %2").arg(controles[i]->objectName(), controles[j]->objectName());
        }
    f.removeDuplicates();
    return f;
}

// The grid or memo that takes the extra room, if the window has one.
QWidget* areaPrincipal(QWidget* ventana) {
    QWidget* mayor = nullptr;
    for (QWidget* w : ventana->findChildren<QWidget*>())
        if ((qobject_cast<StringGrid*>(w) || qobject_cast<QPlainTextEdit*>(w)) && w->isVisibleTo(ventana) &&
            (!mayor || w->width() * w->height() > mayor->width() * mayor->height()))
            mayor = w;
    return mayor;
}

void capturar(QWidget* ventana, const QString& nombre) {
    const QString carpeta = qEnvironmentVariable("PRACTICAS_CAPTURAS");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    ventana->grab().save(carpeta + "/" + nombre + ".png");
}

struct Fuente {
    QFont anterior = QApplication::font();
    explicit Fuente(qreal puntos) {
        QFont f = anterior;
        f.setPointSizeF(puntos);
        QApplication::setFont(f);
    }
    ~Fuente() { QApplication::setFont(anterior); }
};

} // namespace

#define VERIFICAR_SIN_FALTAS(ventana)                                 \
    do {                                                              \
        const QStringList f = faltas(ventana);                        \
        QVERIFY2(f.isEmpty(), qPrintable(f.join(QStringLiteral("; ")))); \
    } while (false)

class TestDisposicion : public QObject {
    Q_OBJECT

    // Clicks the default button (with whatever message it brings up dismissed),
    // so the result controls are on screen with real texts.
    static void mostrarResultados(QDialog* d) {
        MessageCatcher catcher;
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->isDefault()) {
                b->click();
                break;
            }
        QTest::qWait(20);
    }

private slots:
    void ventanas_data() {
        QTest::addColumn<QString>("entrada");
        for (const registro::Practica* p : registro::todas()) QTest::newRow(qPrintable(p->entrada)) << p->entrada;
    }

    void ventanas() {
        QFETCH(QString, entrada);
        const registro::Practica* practica = registro::porEntrada(entrada);
        QVERIFY(practica);
        Fuente grande(14);
        std::unique_ptr<QDialog> d(ayudas::abrir(*practica));
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        mostrarResultados(d.get());
        QTest::qWait(20);
        capturar(d.get(), entrada + "-14pt");
        VERIFICAR_SIN_FALTAS(d.get());

        // Enlarged by half: the grid or memo takes the room.
        const QSize natural = d->size();
        QWidget* area = areaPrincipal(d.get());
        const QSize antes = area ? area->size() : QSize();
        d->resize(natural * 3 / 2);
        QTest::qWait(20);
        capturar(d.get(), entrada + "-ampliada");
        VERIFICAR_SIN_FALTAS(d.get());
        if (area) {
            QVERIFY2(area->width() > antes.width(), qPrintable(area->objectName()));
            QVERIFY2(area->height() > antes.height(), qPrintable(area->objectName()));
        }

        // The smallest size the window allows.
        d->resize(1, 1);
        QTest::qWait(20);
        capturar(d.get(), entrada + "-minima");
        VERIFICAR_SIN_FALTAS(d.get());
    }

    // Every grid shows its content: at the window's natural size, under the
    // default font and a large one, no header and no short text (a number, a
    // bit, a bit string with its "(32)"-style note) is wider than its column,
    // and the window is wide enough for the whole grid where the screen
    // allows; enlarging the window widens the long-text columns.
    void rejillasMuestranSuContenido_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<qreal>("puntos");
        for (const registro::Practica* p : registro::todas()) {
            const QString& e = p->entrada;
            QTest::newRow(qPrintable(e + "-defecto")) << e << 0.0;
            QTest::newRow(qPrintable(e + "-14pt")) << e << 14.0;
        }
    }
    void rejillasMuestranSuContenido() {
        QFETCH(QString, entrada);
        QFETCH(qreal, puntos);
        std::optional<Fuente> fuente;
        if (puntos > 0) fuente.emplace(puntos);
        std::unique_ptr<QDialog> d(ayudas::abrir(*registro::porEntrada(entrada)));
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        mostrarResultados(d.get());
        QTest::qWait(20);
        if (puntos == 0) capturar(d.get(), entrada + "-natural");
        const QRect pantalla = d->screen()->availableGeometry();
        QStringList f;
        std::map<StringGrid*, std::vector<int>> largas;  // long-text columns and their widths
        for (StringGrid* g : d->findChildren<StringGrid*>()) {
            if (!g->isVisible()) continue;
            const QString nombre = g->objectName();
            const int margen = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
            const QFontMetrics fmCabecera(g->horizontalHeader()->font());
            const int filas = std::min(g->rowCount(), 400);
            int total = 0;
            for (int c = 0; c < g->columnCount(); ++c) {
                const int ancho = g->columnWidth(c);
                total += ancho;
                if (g->isLongTextColumn(c)) largas[g].push_back(ancho);
                for (int r = 0; r < filas; ++r) {
                    const QString t = g->cell(c, r);
                    const bool cabecera = r == 0 && g->hasFixedHeaderRow();
                    if (t.isEmpty() || (!cabecera && t.size() > 64)) continue;
                    const int texto = (cabecera ? fmCabecera : g->fontMetrics()).horizontalAdvance(t) + margen;
                    if (texto > ancho) f << QString("%1: \"%2\" (%3,%4) %5 en %6").arg(nombre, t).arg(c).arg(r).arg(texto).arg(ancho);
                }
            }
            if (total > g->viewport()->width() && d->frameGeometry().width() < pantalla.width())
                f << QString("%1: columnas %2 en %3").arg(nombre).arg(total).arg(g->viewport()->width());
        }
        QVERIFY2(f.isEmpty(), qPrintable(f.join("; ")));

        d->resize(d->size() + QSize(300, 0));
        QTest::qWait(20);
        if (puntos == 0) capturar(d.get(), entrada + "-ancha");
        for (const auto& [g, antes] : largas) {
            int i = 0;
            for (int c = 0; c < g->columnCount(); ++c)
                if (g->isLongTextColumn(c)) {
                    QVERIFY2(g->columnWidth(c) > antes[static_cast<std::size_t>(i)], qPrintable(g->objectName()));
                    ++i;
                }
        }
    }

    // A window opens at the size its results need: computing (the default
    // button, after the row's box is ticked and its field changed, as a key
    // that brings up a note) never makes it grow or shrink.
    void nadaSaltaAlCalcular_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<qreal>("puntos");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("casilla");
        for (const qreal puntos : {0.0, 14.0}) {
            const QByteArray p = puntos > 0 ? "-14pt" : "-defecto";
            for (const registro::Practica* r : registro::todas())
                QTest::newRow(qPrintable(r->entrada + p)) << r->entrada << puntos << QString() << QString() << QString();
            // P not prime: the key's note appears under the results.
            QTest::newRow("RSA-nota" + p) << "RSA" << puntos << "P" << "15" << QString();
            QTest::newRow("DES-hexadecimal" + p) << "DES" << puntos << "Txt_cifr_descifr" << "0123456789ABCDEF"
                                                 << "EntradaHexadecimal";
        }
    }
    void nadaSaltaAlCalcular() {
        QFETCH(QString, entrada);
        QFETCH(qreal, puntos);
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, casilla);
        std::optional<Fuente> fuente;
        if (puntos > 0) fuente.emplace(puntos);
        std::unique_ptr<QDialog> d(ayudas::abrir(*registro::porEntrada(entrada)));
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        QTest::qWait(20);
        const QSize natural = d->size();
        if (!casilla.isEmpty()) d->findChild<QCheckBox*>(casilla)->setChecked(true);
        if (!campo.isEmpty()) {
            auto* l = d->findChild<QLineEdit*>(campo);
            auto* c = d->findChild<CampoLargo*>(campo);
            QVERIFY(l || c);
            if (l) l->setText(valor);
            else c->setText(valor);
        }
        mostrarResultados(d.get());
        QTest::qWait(20);
        QCOMPARE(d->size(), natural);
    }

    // On opening, the first field of the tab order has the focus with its
    // sample text selected; Tab and Shift+Tab leave the step grid.
    void focoInicialYTabulador_data() {
        QTest::addColumn<QString>("entrada");
        for (const registro::Practica* p : registro::todas()) QTest::newRow(qPrintable(p->entrada)) << p->entrada;
    }
    void focoInicialYTabulador() {
        QFETCH(QString, entrada);
        const registro::Practica& p = *registro::porEntrada(entrada);
        QVERIFY2(!p.primero.isEmpty(), "the record names the window's first field");
        std::unique_ptr<QDialog> d(ayudas::abrir(p));
        d->show();
        QApplication::setActiveWindow(d.get());
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        QWidget* foco = QApplication::focusWidget();
        QVERIFY(foco);
        QCOMPARE(foco->objectName(), p.primero);
        QString texto, seleccion;
        if (auto* l = qobject_cast<QLineEdit*>(foco)) texto = l->text(), seleccion = l->selectedText();
        else if (auto* c = qobject_cast<CampoLargo*>(foco)) texto = c->text(), seleccion = c->selectedText();
        QCOMPARE(seleccion, texto);

        auto* g = d->findChild<StringGrid*>();
        if (!g || !g->isVisible()) return;
        MessageCatcher catcher;
        auto vecino = [g](bool adelante) {
            QWidget* w = g;
            do w = adelante ? w->nextInFocusChain() : w->previousInFocusChain();
            while (w != g && !((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()));
            return w;
        };
        for (const bool adelante : {true, false}) {
            g->setFocus(Qt::OtherFocusReason);
            QCOMPARE(QApplication::focusWidget(), g);
            QWidget* esperado = vecino(adelante);
            QTest::keyClick(g, adelante ? Qt::Key_Tab : Qt::Key_Backtab, adelante ? Qt::NoModifier : Qt::ShiftModifier);
            QVERIFY(QApplication::focusWidget() != g);
            QCOMPARE(QApplication::focusWidget(), esperado);
        }
    }

    void menuPrincipal() {
        Fuente grande(14);
        TMenuPrincipal menu(ayudas::abrir);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        capturar(&menu, "MenuPrincipal-14pt");
        VERIFICAR_SIN_FALTAS(&menu);
        // Every menu of the bar is shown on the bar itself, none behind the overflow button.
        auto* barra = menu.findChild<QMenuBar*>("MainMenu1");
        for (QAction* a : barra->actions())
            QVERIFY2(barra->rect().contains(barra->actionGeometry(a)), qPrintable(a->text()));
        menu.resize(1, 1);
        QTest::qWait(20);
        VERIFICAR_SIN_FALTAS(&menu);
        for (QAction* a : barra->actions())
            QVERIFY2(barra->rect().contains(barra->actionGeometry(a)), qPrintable(a->text()));
    }
};

// The windows are tried on a desktop-sized screen (the offscreen platform's
// own is 800 x 600), so that a window enlarged by half still fits on it.
// The file's path follows a ':' in the platform's name, so it must hold
// none (a Windows path starts with its drive): it is given relative to the
// current folder.
int main(int argc, char** argv) {
    QTemporaryDir carpeta(QDir::current().filePath(QStringLiteral("pantalla-XXXXXX")));
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen") && carpeta.isValid()) {
        QFile config(carpeta.filePath("pantalla.json"));
        if (config.open(QIODevice::WriteOnly)) {
            config.write(R"({"screens": [{"name": "Escritorio", "x": 0, "y": 0, "width": 1920, "height": 1080,
                           "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            config.close();
            qputenv("QT_QPA_PLATFORM",
                    "offscreen:configfile=" + QDir::current().relativeFilePath(config.fileName()).toLocal8Bit());
        }
    }
    QApplication app(argc, argv);
    TestDisposicion t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_Disposicion.moc"
