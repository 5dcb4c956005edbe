// SPDX-License-Identifier: GPL-3.0-or-later
#include "salida/TrabajoGrande.h"

#include "widgets/BuclesAnidados.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace trabajoGrande {

namespace {

// Returned by reference so that setPreguntar can overwrite the one stored function; until then it
// is this message box.
Preguntar& preguntarActual() {
    static Preguntar f = [](QWidget* padre, const Pregunta& p) {
        bucles_anidados::Vigilado<QMessageBox> caja(padre);
        caja->setObjectName(QStringLiteral("TrabajoGrande"));
        caja->setIcon(QMessageBox::Question);
        caja->setWindowTitle(QStringLiteral("Tabla grande"));
        caja->setText(QStringLiteral("La tabla entera (%1 filas) ocupa %2. ¿Qué quiere %3?")
                          .arg(QLocale(QLocale::Spanish).toString(p.filas), p.tamano, p.accion));
        QPushButton* primeras =
            caja->addButton(QStringLiteral("Las &primeras %1 filas").arg(QLocale(QLocale::Spanish).toString(p.primeras)),
                            QMessageBox::AcceptRole);
        primeras->setObjectName(QStringLiteral("Primeras"));
        QPushButton* todas = caja->addButton(QStringLiteral("&Toda la tabla"), QMessageBox::AcceptRole);
        todas->setObjectName(QStringLiteral("Todas"));
        QPushButton* cancelar = caja->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
        cancelar->setObjectName(QStringLiteral("Cancelar"));
        // Enter takes the first rows, never the whole table by accident; Escape counts as
        // "Cancelar".
        caja->setDefaultButton(primeras);
        caja->setEscapeButton(cancelar);
        caja->exec();
        // Gone with its window: nothing is done.
        if (!caja) return Eleccion::cancelar;
        if (caja->clickedButton() == primeras) return Eleccion::primeras;
        if (caja->clickedButton() == todas) return Eleccion::todas;
        return Eleccion::cancelar;
    };
    return f;
}

} // namespace

// One shared, writable instance; filasATratar does not read it, its caller passes the threshold
// in.
Umbrales& umbrales() {
    static Umbrales u;
    return u;
}

Eleccion preguntar(QWidget* padre, const Pregunta& pregunta) { return preguntarActual()(padre, pregunta); }

// Reaches filasATratar too, which asks through preguntar. An empty `f` would make the next
// question throw std::bad_function_call.
void setPreguntar(Preguntar f) { preguntarActual() = std::move(f); }

// Takes the rows as equal in size: 1000 rows measuring 120 against a threshold of 50 give
// floor(1000 * 50 / 120) = 416.
int filasQueCaben(int filas, double total, double umbral) {
    if (filas <= 0) return 0;
    if (!(total > umbral)) return filas;
    const double caben = std::floor(static_cast<double>(filas) * umbral / total);
    // Capped while still a double, so the cast to int cannot overflow. The lower bound keeps one
    // row when not even one fits: 3 rows measuring 200 against 50 give floor(0.75) = 0, raised to
    // 1.
    return std::clamp(static_cast<int>(std::min(caben, static_cast<double>(filas))), 1, filas);
}

std::optional<int> filasATratar(QWidget* padre, int filas, double medida, double umbral, const QString& tamano,
                                const QString& accion, int primeras) {
    if (!(medida > umbral)) return -1;
    Pregunta p;
    p.tamano = tamano;
    p.accion = accion;
    p.filas = filas;
    // A count given by the caller may exceed the table, so it is cut to `filas`.
    p.primeras = primeras > 0 ? std::min(primeras, filas) : filasQueCaben(filas, medida, umbral);
    switch (preguntar(padre, p)) {
    case Eleccion::primeras: return p.primeras;
    case Eleccion::todas: return -1;
    case Eleccion::cancelar: break;
    }
    // Only a cancelled question gets here; it must stay distinct from -1, which means every row.
    return std::nullopt;
}

namespace {

// Empty until a test sets it, so avanzar checks it before calling.
AlAvanzar& alAvanzar() {
    static AlAvanzar f;
    return f;
}

} // namespace

void setAlAvanzar(AlAvanzar f) { alAvanzar() = std::move(f); }

// The bar runs from 0 to 1000 whatever the total, so a qint64 count never has to fit the dialog's
// int range. A total of at least 1 keeps avanzar's division valid.
Progreso::Progreso(QWidget* padre, const QString& texto, qint64 total)
    : dialogo_(texto, QStringLiteral("Cancelar"), 0, 1000, padre), total_(std::max<qint64>(1, total)), padre_(padre) {
    dialogo_->setObjectName(QStringLiteral("Progreso"));
    dialogo_->setWindowTitle(texto);
    dialogo_->setWindowModality(Qt::ApplicationModal);
    // Otherwise reaching 1000 would reset and hide the dialog while steps may still follow.
    dialogo_->setAutoReset(false);
    dialogo_->setAutoClose(false);
    // A job that ends at once shows nothing; until the dialog shows, no event
    // is handled (the job runs inside the action that started it).
    dialogo_->setMinimumDuration(400);
    dialogo_->setValue(0);
}

Progreso::~Progreso() {
    // Read before the dialog is deleted; the parent is activated only if the dialog had been
    // showing and the window still exists.
    const bool visto = dialogo_ && dialogo_->isVisible();
    dialogo_.borrar();
    if (visto && padre_) padre_->activateWindow();
}

bool Progreso::avanzar(qint64 hecho) {
    // The window went while the job ran (and its dialog with it): the job stops.
    if (!dialogo_) return false;
    // Step 250 of 2000 gives 125; a count past the total stays at 1000.
    const int v = static_cast<int>(std::clamp<qint64>(hecho * 1000 / total_, 0, 1000));
    // setValue lets the modal dialog handle its events (the "Cancelar" click).
    if (v != ultimo_) {
        ultimo_ = v;
        dialogo_->setValue(v);
    } else if ((hecho & 63) == 0 && dialogo_->isVisible()) {
        // In a job of a million steps the bar moves once every 1000, so events are also handled at
        // multiples of 64 to keep "Cancelar" responsive.
        QCoreApplication::processEvents();
    }
    // Checked again because the events just handled may have destroyed the dialog.
    if (dialogo_ && alAvanzar()) alAvanzar()(*dialogo_.get(), hecho);
    // The events handled meanwhile may have taken the window away.
    return dialogo_ && !dialogo_->wasCanceled();
}

// A destroyed dialog counts as cancelled; no events are handled here.
bool Progreso::cancelado() const { return !dialogo_ || dialogo_->wasCanceled(); }

} // namespace trabajoGrande
