/*
 * Gives an exercise dialog its shared aids: saving and printing of its step grid, a help page on
 * F1, tooltips, and ready-made pieces for its layout. The wiring is done once per window and
 * relies on object names: the grid is found by its own, and the fields, results and help page
 * through the record kept under the window's. Saving and printing take the same route: ask the
 * user through a replaceable function, build the heading from the controls as they stand, and pass
 * grid and heading to the table code. The layout pieces share one bottom panel, created when first
 * needed.
 */
#include "shell/AyudasPractica.h"

#include "shell/FichasPracticas.h"
#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"
#include "shell/TablaImpresion.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>

namespace ayudas {

namespace {

// Holds the current file chooser in a function static and returns it by reference, so that
// setElegirArchivo can assign over it. The default one proposes the window's object name plus
// ".csv", and needs a non-null `padre` for that.
ElegirArchivo& elegirArchivo() {
    static ElegirArchivo f = [](QWidget* padre) {
        // The file type follows the chosen filter when the name is typed
        // without an extension.
        const QString csv = QStringLiteral("Tabla CSV (*.csv)"), html = QStringLiteral("Página HTML (*.html *.htm)");
        QFileDialog dialogo(padre, QStringLiteral("Guardar tabla"));
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setNameFilters({csv, html});
        dialogo.setDefaultSuffix(QStringLiteral("csv"));
        dialogo.selectFile(padre->objectName() + QStringLiteral(".csv"));
        QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo, html](const QString& filtro) {
            dialogo.setDefaultSuffix(filtro == html ? QStringLiteral("html") : QStringLiteral("csv"));
        });
        return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty() ? dialogo.selectedFiles().first()
                                                                                        : QString();
    };
    return f;
}

// Same scheme for printing: the dialog writes the user's choices into the caller's `impresora`,
// which is then the one printed on.
PrepararImpresora& prepararImpresora() {
    static PrepararImpresora f = [](QPrinter& impresora, QWidget* padre) {
        QPrintDialog dialogo(&impresora, padre);
        dialogo.setWindowTitle(QStringLiteral("Imprimir tabla"));
        return dialogo.exec() == QDialog::Accepted;
    };
    return f;
}

// Reads what the user sees in a control; types not listed go through their `text` property, which
// gives an empty string if absent.
QString textoDeControl(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->toPlainText();
    if (auto* c = qobject_cast<const QCheckBox*>(w)) return c->isChecked() ? QStringLiteral("sí") : QStringLiteral("no");
    if (auto* n = qobject_cast<const NotaClave*>(w)) return n->texto();
    return w->property("text").toString();
}

QWidget* ventanaDe(QWidget* w) { return w ? w->window() : nullptr; }

// Adds the two table actions to the grid's context menu, after the grid's
// own copy entries.
class MenuRejilla : public QObject {
public:
    // The grid is the parent of this object and of both actions, so nobody has to keep a pointer
    // to them or delete them.
    MenuRejilla(StringGrid* rejilla) : QObject(rejilla) {
        guardar_ = new QAction(QStringLiteral("&Guardar tabla…"), rejilla);
        guardar_->setObjectName(QStringLiteral("GuardarTabla"));
        guardar_->setShortcut(QKeySequence::Save);
        guardar_->setShortcutContext(Qt::WidgetShortcut);  // the window's Ctrl+S is the one that acts
        connect(guardar_, &QAction::triggered, rejilla, [rejilla] { guardarTabla(rejilla); });
        imprimir_ = new QAction(QStringLiteral("&Imprimir tabla…"), rejilla);
        imprimir_->setObjectName(QStringLiteral("ImprimirTabla"));
        imprimir_->setShortcut(QKeySequence::Print);
        imprimir_->setShortcutContext(Qt::WidgetShortcut);
        connect(imprimir_, &QAction::triggered, rejilla, [rejilla] { imprimirTabla(rejilla); });
        // The grid hands over its menu just before showing it, so the entries are added afresh
        // each time.
        connect(rejilla, &StringGrid::contextMenuAboutToShow, this, [this](QMenu* menu) {
            menu->addSeparator();
            menu->addAction(guardar_);
            menu->addAction(imprimir_);
        });
    }

private:
    QAction* guardar_;
    QAction* imprimir_;
};

// The help window, a child of the exercise window. It deletes itself on closing, so mostrarAyuda
// finds either an open one or none, and the page is read again at each opening.
class VentanaAyuda : public QDialog {
public:
    VentanaAyuda(QWidget* ventana, const QString& pagina) : QDialog(ventana) {
        setObjectName(QStringLiteral("Ayuda"));
        setWindowTitle(QStringLiteral("Ayuda: ") + ventana->windowTitle());
        setAttribute(Qt::WA_DeleteOnClose);
        auto* texto = new QTextBrowser(this);
        texto->setObjectName(QStringLiteral("TextoAyuda"));
        texto->setOpenLinks(false);  // the pages link nowhere; nothing outside is opened
        // A path that cannot be opened, the empty one of a window without a page included, ends in
        // the plain sentence below.
        QFile archivo(pagina);
        if (archivo.open(QIODevice::ReadOnly))
            texto->setHtml(QString::fromUtf8(archivo.readAll()));
        else
            texto->setPlainText(QStringLiteral("No hay ayuda para esta práctica."));
        auto* botones = new QDialogButtonBox(this);
        QPushButton* cerrar = botones->addButton(QStringLiteral("&Cerrar"), QDialogButtonBox::RejectRole);
        cerrar->setObjectName(QStringLiteral("Cerrar"));
        connect(botones, &QDialogButtonBox::rejected, this, &QDialog::close);
        auto* capa = new QVBoxLayout(this);
        capa->addWidget(texto);
        capa->addWidget(botones);
        resize(620, 560);
    }
};

} // namespace

// Takes effect at the next save, since guardarTabla fetches the function on each call. An empty
// std::function must not be set: calling it throws std::bad_function_call.
void setElegirArchivo(ElegirArchivo f) { elegirArchivo() = std::move(f); }
void setPrepararImpresora(PrepararImpresora f) { prepararImpresora() = std::move(f); }

// Compares names without regard to case and returns the first match among all descendants, however
// deeply nested.
StringGrid* rejillaDe(QWidget* ventana) {
    for (StringGrid* g : ventana->findChildren<StringGrid*>())
        if (g->objectName().compare(QLatin1String("rejilla"), Qt::CaseInsensitive) == 0) return g;
    return nullptr;
}

QString paginaAyuda(const QString& ventana) {
    const fichas::Ficha* f = fichas::fichaDe(ventana);
    return f ? QString::fromUtf8(f->pagina) : QString();
}

tabla::Encabezado encabezadoDe(const QWidget* ventana) {
    tabla::Encabezado e;
    e.titulo = ventana->windowTitle();
    const fichas::Ficha* f = fichas::fichaDe(ventana->objectName());
    if (!f) return e;
    // Inputs come in the order of the record. One that is missing from the window, or hidden in
    // it, is skipped; one left empty is still listed with its label.
    for (const fichas::Campo& c : f->campos) {
        const QWidget* w = ventana->findChild<QWidget*>(QLatin1String(c.nombre));
        if (!w || !w->isVisibleTo(ventana)) continue;
        // Output fields are listed with the results.
        bool esSalida = false;
        for (const fichas::Resultado& r : f->resultados) esSalida |= QLatin1String(r.nombre) == w->objectName();
        if (esSalida) continue;
        e.datos << QString::fromUtf8(c.etiqueta) + QStringLiteral(": ") + tabla::recortar(textoDeControl(w), 2000);
    }
    for (const fichas::Resultado& r : f->resultados) {
        const QWidget* w = ventana->findChild<QWidget*>(QLatin1String(r.nombre));
        if (!w || !w->isVisibleTo(ventana)) continue;
        const QString t = textoDeControl(w);
        if (!t.trimmed().isEmpty()) e.resultado << QString::fromUtf8(r.prefijo) + tabla::recortar(t, 2000);
    }
    return e;
}

// An empty path means the user cancelled, and an empty error means the table was saved. The
// heading is built after the chooser closes, from the values then in the window.
void guardarTabla(StringGrid* rejilla) {
    QWidget* ventana = ventanaDe(rejilla);
    const QString ruta = elegirArchivo()(ventana);
    if (ruta.isEmpty()) return;
    const QString error = tabla::guardar(*rejilla, encabezadoDe(ventana), ruta);
    if (!error.isEmpty()) mensajes::mostrar(error, ventana);
}

// One QPrinter goes through the whole job: named after the window, set up by the dialog, then
// printed on. Cancelling leaves without a message; a failed print shows one.
void imprimirTabla(StringGrid* rejilla) {
    QWidget* ventana = ventanaDe(rejilla);
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(ventana->windowTitle());
    if (!prepararImpresora()(impresora, ventana)) return;
    if (!tabla::imprimir(*rejilla, encabezadoDe(ventana), impresora))
        mensajes::mostrar(mensajes::error(QStringLiteral("No se ha podido imprimir la tabla.")), ventana);
}

void mostrarAyuda(QWidget* ventana) {
    // Looks among direct children only, which works because the help window is created with
    // `ventana` as its parent and names itself "Ayuda".
    if (auto* abierta = ventana->findChild<VentanaAyuda*>(QStringLiteral("Ayuda"), Qt::FindDirectChildrenOnly)) {
        abierta->raise();
        abierta->activateWindow();
        return;
    }
    auto* ayuda = new VentanaAyuda(ventana, paginaAyuda(ventana->objectName()));
    ayuda->show();
}

void instalar(QDialog* ventana) {
    if (ventana->property("ayudasInstaladas").toBool()) return;
    // Set before the work starts, so a later call returns at once and does not add a second set of
    // shortcuts and menu entries.
    ventana->setProperty("ayudasInstaladas", true);

    auto* f1 = new QShortcut(QKeySequence::HelpContents, ventana);
    QObject::connect(f1, &QShortcut::activated, ventana, [ventana] { mostrarAyuda(ventana); });

    if (StringGrid* rejilla = rejillaDe(ventana)) {
        new MenuRejilla(rejilla);
        auto* s = new QShortcut(QKeySequence::Save, ventana);
        QObject::connect(s, &QShortcut::activated, rejilla, [rejilla] { guardarTabla(rejilla); });
        auto* p = new QShortcut(QKeySequence::Print, ventana);
        QObject::connect(p, &QShortcut::activated, rejilla, [rejilla] { imprimirTabla(rejilla); });
    }

    if (const fichas::Ficha* f = fichas::fichaDe(ventana->objectName()))
        for (const fichas::Campo& c : f->campos)
            if (QWidget* w = ventana->findChild<QWidget*>(QLatin1String(c.nombre))) w->setToolTip(QString::fromUtf8(c.ayuda));
}

// Finds the panel by name or builds it, so every caller adds to the same one. The cast relies on
// the panel's layout being the QVBoxLayout made below; a different layout type there would break
// it.
QVBoxLayout* panel(QDialog* ventana) {
    if (auto* existente = ventana->findChild<QWidget*>(QStringLiteral("PanelAyudas")))
        return static_cast<QVBoxLayout*>(existente->layout());
    auto* caja = new QWidget(ventana);
    caja->setObjectName(QStringLiteral("PanelAyudas"));
    auto* capa = new QVBoxLayout(caja);
    capa->setContentsMargins(0, 0, 0, 0);
    QLayout* principal = ventana->layout() ? ventana->layout() : new QVBoxLayout(ventana);
    // Adds a new last row across the full width: with 4 rows and 2 columns the panel goes to row
    // 4, counted from 0, and spans 2 columns.
    if (auto* rejilla = qobject_cast<QGridLayout*>(principal))
        rejilla->addWidget(caja, rejilla->rowCount(), 0, 1, std::max(1, rejilla->columnCount()));
    else
        principal->addWidget(caja);
    return capa;
}

// Searches the nested box layouts too. indexOf gives -1 unless the layout holds `ancla` directly;
// at index 2, `nuevo` goes in at 3.
void colocarDespues(QDialog* ventana, QWidget* ancla, QWidget* nuevo) {
    for (QBoxLayout* caja : ventana->findChildren<QBoxLayout*>()) {
        const int i = caja->indexOf(ancla);
        if (i >= 0) {
            caja->insertWidget(i + 1, nuevo);
            return;
        }
    }
    panel(ventana)->addWidget(nuevo);
}

NotaClave::NotaClave(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("NotaClave"));
    auto* icono = new QLabel(this);
    icono->setObjectName(QStringLiteral("IconoNota"));
    const int lado = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    icono->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(lado, lado));
    icono->setAlignment(Qt::AlignTop);
    texto_ = new QLabel(this);
    texto_->setObjectName(QStringLiteral("TextoNota"));
    texto_->setWordWrap(true);
    auto* capa = new QHBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(icono, 0, Qt::AlignTop);
    capa->addWidget(texto_, 1);
    hide();
}

// An empty list clears the text as well as hiding the note, so texto() does not return an old
// warning.
void NotaClave::mostrar(const QStringList& lineas) {
    texto_->setText(lineas.join(QLatin1Char('\n')));
    setVisible(!lineas.isEmpty());
}

QString NotaClave::texto() const { return texto_->text(); }

// Builds, places and enables the button, but connects nothing to its click; that is left to the
// caller.
QPushButton* botonIdaVuelta(QDialog* ventana, QWidget* anterior, QWidget* salida, QWidget* vecino) {
    auto* boton = new QPushButton(QStringLiteral("Usar la salida como entrada"), ventana);
    boton->setObjectName(QStringLiteral("UsarSalida"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // this one.
    boton->setAutoDefault(false);
    boton->setDefault(false);
    boton->setToolTip(QStringLiteral("Pone la última salida donde la lee la operación contraria."));
    if (vecino)
        colocarDespues(ventana, vecino, boton);
    else
        panel(ventana)->addWidget(boton, 0, Qt::AlignLeft);
    QWidget::setTabOrder(anterior, boton);
    // Enabled while there is an output to carry over.
    class Seguidor : public QObject {
    public:
        // The button owns its follower, and Qt drops an event filter when the filter object is
        // destroyed. The filter reports only later changes, so the starting state is set here.
        Seguidor(QPushButton* b, QWidget* s, QDialog* v) : QObject(b), b_(b), s_(s), v_(v) {
            s->installEventFilter(this);
            b->setEnabled(s->isVisibleTo(v));
        }
        bool eventFilter(QObject*, QEvent* e) override {
            // Asks for the state again instead of trusting the event type. Returning false lets
            // the output widget handle the event as usual.
            if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) b_->setEnabled(s_->isVisibleTo(v_));
            return false;
        }

    private:
        QPushButton* b_;
        QWidget* s_;
        QDialog* v_;
    };
    new Seguidor(boton, salida, ventana);
    return boton;
}

} // namespace ayudas
