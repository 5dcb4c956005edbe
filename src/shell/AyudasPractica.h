#pragma once
// The aids every exercise window gets at its first showing, next to what the
// window itself does:
// - "&Guardar tabla…" and "&Imprimir tabla…" in the step grid's context menu,
//   and Ctrl+S / Ctrl+P in the window, for the window's step grid;
// - F1: the help page of the exercise, in a window beside it;
// - a tooltip on every input field saying what it takes.
// And the pieces some windows add themselves: the panel at the bottom of the
// window for notes and extra lines, the key note, the round-trip button.
#include "shell/TablaArchivo.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QDialog;
class QLabel;
class QPrinter;
class QPushButton;
class QVBoxLayout;
class StringGrid;

namespace ayudas {

// Installs the grid actions, the shortcuts, F1 and the tooltips. Runs once
// per window (a second call does nothing).
void instalar(QDialog* ventana);

// The window's step grid (`rejilla` or `Rejilla`), or null.
StringGrid* rejillaDe(QWidget* ventana);

// Caption, inputs ("Clave: LUNA") and the result lines now shown.
tabla::Encabezado encabezadoDe(const QWidget* ventana);

// Asks for a file name and saves the grid's table there; a failure is shown in
// the message box. Does nothing when the student cancels.
void guardarTabla(StringGrid* rejilla);
// Opens the print dialog (a printer, or a PDF file) and prints the table.
void imprimirTabla(StringGrid* rejilla);
// Opens (or brings to the front) the help page of the window.
void mostrarAyuda(QWidget* ventana);

// Resource path of the help page of a window ("Form01_Exp"), empty if none.
QString paginaAyuda(const QString& ventana);

// Replaceable for tests: the file chooser (returns the chosen path, empty when
// cancelled) and the print dialog (returns false when cancelled).
using ElegirArchivo = std::function<QString(QWidget* padre)>;
using PrepararImpresora = std::function<bool(QPrinter& impresora, QWidget* padre)>;
void setElegirArchivo(ElegirArchivo f);
void setPrepararImpresora(PrepararImpresora f);

// The panel at the bottom of the window's layout where a window puts the
// extra lines that belong to no particular place.
QVBoxLayout* panel(QDialog* ventana);

// Puts `nuevo` right after `ancla` in the box layout that holds `ancla`, or in
// the panel when no box layout holds it.
void colocarDespues(QDialog* ventana, QWidget* ancla, QWidget* nuevo);

// A note on a key that cannot work: a warning icon and the lines in the
// normal text colour; hidden while it has no lines.
class NotaClave : public QWidget {
    Q_OBJECT
public:
    explicit NotaClave(QWidget* padre = nullptr);
    // Shows the lines, or hides the note when there are none.
    void mostrar(const QStringList& lineas);
    QString texto() const;

private:
    QLabel* texto_;
};

// "Usar la salida como entrada": never the default button, after `anterior`
// in the tab order, and enabled only while `salida` is shown. It goes beside
// `vecino` when given (see colocarDespues), in the panel otherwise.
QPushButton* botonIdaVuelta(QDialog* ventana, QWidget* anterior, QWidget* salida, QWidget* vecino = nullptr);

} // namespace ayudas
