// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving or printing a big table: the question asked before a job that would
// take too many pages or megabytes, and the progress dialog with "Cancelar"
// shown while it runs.
//
// The progress dialog is application-modal: while a table is being written
// nothing else of the program (a button, a field, a window's close box) can
// run, as with any other action. Closing the window meanwhile cancels it
// (see BuclesAnidados); destroying it stops the job at its next step.
#include "widgets/BuclesAnidados.h"

#include <QPointer>
#include <QString>

#include <algorithm>
#include <functional>
#include <optional>

class QProgressDialog;
class QWidget;

namespace trabajoGrande {

// Above these a job asks first. Tests lower them, so that no test has to
// write a hundred megabytes.
struct Umbrales {
    int paginas = 50;
    qint64 bytes = 100'000'000;
};
Umbrales& umbrales();

enum class Eleccion { primeras, todas, cancelar };

struct Pregunta {
    QString tamano;     // "unas 1.200 páginas", "unos 350 MB"
    QString accion;     // "imprimir", "guardar"
    int primeras = 0;   // the rows that fit within the threshold
    int filas = 0;      // the rows of the whole table
};

// Asks whether to do the first rows, the whole table, or nothing.
Eleccion preguntar(QWidget* padre, const Pregunta& pregunta);

// Replaceable for tests: the question (the real one is a message box).
using Preguntar = std::function<Eleccion(QWidget* padre, const Pregunta& pregunta)>;
void setPreguntar(Preguntar f);

// For a job of `filas` rows measuring `medida` (pages, bytes): when that
// passes `umbral`, asks; the rows to do (-1: all of them), or nothing when the
// student cancels. `tamano` says the measure ("unas 120 páginas").
// `primeras`, when given (> 0), is the rows offered as fitting within the
// threshold; otherwise they are taken as all of one size (filasQueCaben).
std::optional<int> filasATratar(QWidget* padre, int filas, double medida, double umbral, const QString& tamano,
                                const QString& accion, int primeras = 0);

// The rows of `filas` that fit within `umbral` when the whole table measures
// `total` (at least 1).
int filasQueCaben(int filas, double total, double umbral);

// Replaceable for tests: what runs with the progress dialog at every step of
// a job, before the job asks whether to go on (nothing, by default). A test
// cancels the dialog here, or reads it, without waiting for it to show.
using AlAvanzar = std::function<void(QProgressDialog& dialogo, qint64 hecho)>;
void setAlAvanzar(AlAvanzar f);

// The progress dialog of a job of `total` steps. It shows once the job has
// run for a moment, and from then on "Cancelar" can stop it.
class Progreso {
public:
    Progreso(QWidget* padre, const QString& texto, qint64 total);
    ~Progreso();
    // Moves the bar (it also lets the dialog's "Cancelar" be pressed); false
    // once the student has cancelled or the window has gone.
    bool avanzar(qint64 hecho);
    bool cancelado() const;
    void fijarTotal(qint64 total) { total_ = std::max<qint64>(1, total); }

private:
    bucles_anidados::Vigilado<QProgressDialog> dialogo_;
    qint64 total_;
    QPointer<QWidget> padre_;
    int ultimo_ = -1;
};

} // namespace trabajoGrande
