// SPDX-License-Identifier: GPL-3.0-or-later
#include "ayudas/Ayudas.h"

#include "ensenanza/VistaDibujos.h"
#include "ensenanza/PanelPasos.h"
#include "ensenanza/VistaPasos.h"
#include "ensenanza/VistaPractica.h"
#include "salida/Guardado.h"
#include "salida/Impresion.h"
#include "shell/CamposLimitados.h"
#include "shell/Registro.h"
#include "shell/VentanaAyuda.h"
#include "shell/VentanaPractica.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QTextDocument>

#include <algorithm>

namespace ayudas {

namespace {

// Adds the two table actions to the grid's context menu, after the grid's
// own copy entries.
class MenuRejilla : public QObject {
public:
    // The grid owns this object and both actions, so nothing here is deleted by hand. The lambdas
    // keep a reference to the record, which must therefore outlive the grid.
    MenuRejilla(StringGrid* rejilla, const registro::Practica& f) : QObject(rejilla) {
        guardar_ = new QAction(QStringLiteral("&Guardar tabla…"), rejilla);
        guardar_->setObjectName(QStringLiteral("GuardarTabla"));
        guardar_->setShortcut(QKeySequence::Save);
        guardar_->setShortcutContext(Qt::WidgetShortcut);  // the window's Ctrl+S is the one that acts
        connect(guardar_, &QAction::triggered, rejilla, [rejilla, &f] { guardado::guardarTabla(rejilla, &f); });
        imprimir_ = new QAction(QStringLiteral("&Imprimir tabla…"), rejilla);
        imprimir_->setObjectName(QStringLiteral("ImprimirTabla"));
        imprimir_->setShortcut(QKeySequence::Print);
        imprimir_->setShortcutContext(Qt::WidgetShortcut);
        connect(imprimir_, &QAction::triggered, rejilla, [rejilla, &f] { impresion::imprimirTabla(rejilla, &f); });
        // The same two actions are added to whichever menu the grid is about to show. They belong
        // to the grid, so they outlast a menu that is destroyed after use.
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

} // namespace

// A record without a step grid has an empty name. It is tested first because findChild given a
// null name matches any child of the type.
StringGrid* rejillaDe(QWidget* ventana, const registro::Practica& practica) {
    return practica.rejilla.isEmpty() ? nullptr : ventana->findChild<StringGrid*>(practica.rejilla);
}

// Fills each line word by word. With 10 columns, "uno dos tres" gives "uno dos" (3 + 1 + 3 = 7),
// then "tres" starts a new line since 7 + 1 + 4 = 12. Runs of blanks shrink to one, and a line
// break already in the text counts as part of a word.
QString enLineas(const QString& texto, int columnas) {
    QStringList lineas;
    QString linea;
    for (const QString& palabra : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The test for an empty line keeps an overlong first word from pushing a blank line ahead
        // of itself.
        if (!linea.isEmpty() && linea.size() + 1 + palabra.size() > columnas) {
            lineas << linea;
            linea.clear();
        }
        linea += (linea.isEmpty() ? QString() : QStringLiteral(" ")) + palabra;
    }
    if (!linea.isEmpty()) lineas << linea;
    return lineas.join(QLatin1Char('\n'));
}

namespace {

// The lambdas connected here hold the record by reference, so it must live as long as the window.
// The grid may be null: the shortcuts and menu are then left out, and the step panel receives the
// null.
void equipar(QDialog* ventana, const registro::Practica& f) {
    campos_limitados::instalar(ventana, f.campos);


    StringGrid* rejilla = rejillaDe(ventana, f);
    if (rejilla) {
        new MenuRejilla(rejilla, f);
        auto* s = new QShortcut(QKeySequence::Save, ventana);
        // The grid is the context object, so the connection ends if the grid is destroyed before
        // the window.
        QObject::connect(s, &QShortcut::activated, rejilla, [rejilla, &f] { guardado::guardarTabla(rejilla, &f); });
        auto* p = new QShortcut(QKeySequence::Print, ventana);
        QObject::connect(p, &QShortcut::activated, rejilla, [rejilla, &f] { impresion::imprimirTabla(rejilla, &f); });
    }

    for (const registro::Campo& c : f.campos)
        if (QWidget* w = ventana->findChild<QWidget*>(c.nombre)) w->setToolTip(enLineas(campos_limitados::conLimite(c)));
    // The place the form names for the panels, once: naming it may add the
    // window's panel.
    auto* ventanaPractica = qobject_cast<VentanaPractica*>(ventana);
    // A dialog that is not a VentanaPractica names no place, and a default one is passed on.
    const colocacion::Lugar lugar = ventanaPractica ? ventanaPractica->lugar() : colocacion::Lugar{};
    PanelPasos* panel = vista_pasos::instalar(ventana, {rejilla, f.ejemplos, f.pasosTraza, f.calculosTraza, lugar, f.principal, f.dibujoCalculo});
    // The help opens leaving the explanation line in view.
    auto* f1 = new QShortcut(QKeySequence::HelpContents, ventana);
    // The QPointer turns null if the explanation line is destroyed before F1 is pressed, so no
    // dangling pointer reaches the help window.
    QObject::connect(f1, &QShortcut::activated, ventana, [ventana, &f, linea = QPointer<QWidget>(panel ? panel->explicacion() : nullptr)] {
        VentanaAyuda::mostrar(ventana, f, linea);
    });
    vista_dibujos::instalar(ventana, f);
    vista_practica::instalar(ventana, f, lugar);

    // Every tooltip of the window in lines of about 60 characters, those the
    // aids just added included (a rich-text one lays itself out).
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        const QString t = w->toolTip();
        if (t.isEmpty() || Qt::mightBeRichText(t)) continue;
        const QStringList lineas = t.split(QLatin1Char('\n'));
        // A text whose lines all fit in 60 characters keeps its own line breaks. One longer line
        // is enough to have the whole text broken again.
        if (std::any_of(lineas.begin(), lineas.end(), [](const QString& l) { return l.size() > 60; }))
            w->setToolTip(enLineas(t));
    }
}

} // namespace

// The window has to be built first, because the aids look up its grid and its fields by object
// name among its children.
QDialog* abrir(const registro::Practica& practica, QWidget* padre) {
    QDialog* ventana = practica.crear(padre);
    equipar(ventana, practica);
    return ventana;
}

} // namespace ayudas
