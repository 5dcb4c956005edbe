// SPDX-License-Identifier: GPL-3.0-or-later
#include "ensenanza/HojaExamen.h"

#include "platform/Sorteo.h"
#include "salida/Impresion.h"
#include "shell/P00_MenuPrincipal.h"
#include "shell/Registro.h"
#include "widgets/Mensajes.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <memory>

namespace hoja_examen {

namespace {

// An exam part's controls in the dialog.
struct Fila {
    // Borrowed, not owned: the pointer found by ofrecidas goes on unchanged into the Pedido.
    const registro::Practica* practica;
    // The three controls are children of the dialog, so a Fila is of use only while pedir's dialog
    // lives.
    QCheckBox* elegida;
    QSpinBox* cuantos;
    QSpinBox* primero;
};

// Only the dialog's spin box keeps to this limit; hoja takes whatever count a Pedido brings.
constexpr int kMaxPorPractica = 20;

} // namespace

std::vector<const registro::Practica*> ofrecidas() {
    std::vector<const registro::Practica*> r;
    // Each test guards the next: an entry may have no record, a record no practice, and a practice
    // no exercise.
    for (const QString& entrada : TMenuPrincipal::entradasDePractica())
        if (const registro::Practica* p = registro::porEntrada(entrada); p && p->practica && p->practica->ejercicio) r.push_back(p);
    return r;
}

hoja_ejercicios::Hoja hoja(const std::vector<Pedido>& pedidos) {
    hoja_ejercicios::Hoja h;
    h.nombreYFecha = true;
    for (const Pedido& p : pedidos) {
        // A part without a record, or whose record cannot create its window, is passed over and
        // the others still print.
        if (!p.practica || !p.practica->crear) continue;
        // The window is only read: its caption, its grid, its fields' kinds.
        const std::unique_ptr<QDialog> ventana(p.practica->crear(nullptr));
        // The section owns its strings and tables, so it can outlive the window, which is
        // destroyed at the end of each turn of the loop.
        if (auto s = hoja_ejercicios::seccion(ventana.get(), p.primero, p.cuantos)) h.secciones.push_back(std::move(*s));
    }
    return h;
}

// Runs modally from start to end. The dialog is local and owns its controls, and their values are
// read after it closes but before this function returns.
void pedir(QWidget* padre) {
    QDialog dialogo(padre);
    dialogo.setObjectName(QStringLiteral("DialogoHojaExamen"));
    dialogo.setWindowTitle(QStringLiteral("Hoja de examen"));
    auto* caja = new QVBoxLayout(&dialogo);
    auto* explicacion = new QLabel(QStringLiteral("Marque las prácticas del examen, cuántos ejercicios numerados de cada una y "
                                                  "el número del primero. Las soluciones se imprimen en hojas aparte."),
                                   &dialogo);
    explicacion->setWordWrap(true);
    caja->addWidget(explicacion);
    auto* rejilla = new QGridLayout;
    caja->addLayout(rejilla);
    rejilla->addWidget(new QLabel(QStringLiteral("Práctica"), &dialogo), 0, 0);
    rejilla->addWidget(new QLabel(QStringLiteral("Ejercicios"), &dialogo), 0, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Desde el nº"), &dialogo), 0, 2);
    std::vector<Fila> filas;
    for (const registro::Practica* p : ofrecidas()) {
        // Grid row 0 holds the column captions, so the first practice (filas still empty) goes to
        // row 1.
        const int f = static_cast<int>(filas.size()) + 1;
        // The menu's text may mark a shortcut letter with '&'; without it, the check box claims no
        // shortcut of its own.
        auto* elegida = new QCheckBox(TMenuPrincipal::textoDeEntrada(p->entrada).remove(QLatin1Char('&')), &dialogo);
        elegida->setObjectName(QStringLiteral("Examen_") + p->ventana);
        auto* cuantos = new QSpinBox(&dialogo);
        cuantos->setObjectName(QStringLiteral("Cuantos_") + p->ventana);
        cuantos->setRange(1, kMaxPorPractica);
        cuantos->setValue(2);
        auto* primero = new QSpinBox(&dialogo);
        primero->setObjectName(QStringLiteral("Primero_") + p->ventana);
        // The highest exercise number is compared as 64 bits and capped at the largest int, the
        // most a QSpinBox can hold.
        primero->setRange(1, static_cast<int>(std::min<std::uint64_t>(sorteo::kMaxNumero, std::numeric_limits<int>::max())));
        primero->setValue(1);
        // The two numbers follow their check box: they can be edited only while the practice is
        // ticked, and keep their values when it is unticked.
        for (QSpinBox* s : {cuantos, primero}) {
            s->setEnabled(false);
            QObject::connect(elegida, &QCheckBox::toggled, s, &QWidget::setEnabled);
        }
        rejilla->addWidget(elegida, f, 0);
        rejilla->addWidget(cuantos, f, 1);
        rejilla->addWidget(primero, f, 2);
        filas.push_back({p, elegida, cuantos, primero});
    }
    auto* botones = new QDialogButtonBox(&dialogo);
    QPushButton* imprimir = botones->addButton(QStringLiteral("Imprimir…"), QDialogButtonBox::AcceptRole);
    imprimir->setObjectName(QStringLiteral("ImprimirExamen"));
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    caja->addWidget(botones);
    // Printing needs a window picked.
    const auto algunaElegida = [&filas] {
        return std::any_of(filas.begin(), filas.end(), [](const Fila& f) { return f.elegida->isChecked(); });
    };
    imprimir->setEnabled(false);
    // Each toggle asks every row again: with two ticked, unticking one leaves the button enabled
    // and unticking the other disables it.
    for (const Fila& f : filas)
        QObject::connect(f.elegida, &QCheckBox::toggled, imprimir, [imprimir, algunaElegida] { imprimir->setEnabled(algunaElegida()); });
    QObject::connect(botones, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(botones, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    if (dialogo.exec() != QDialog::Accepted) return;

    std::vector<Pedido> pedidos;
    // Parts follow the rows, not the order of ticking: ticking the third and then the first still
    // prints the first one first.
    for (const Fila& f : filas)
        if (f.elegida->isChecked())
            pedidos.push_back({f.practica, static_cast<std::uint64_t>(f.primero->value()), f.cuantos->value()});
    const hoja_ejercicios::Hoja h = hoja(pedidos);
    // Every picked part may have been left out by hoja; then there is nothing to choose a printer
    // for.
    if (h.secciones.empty()) return;
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(QStringLiteral("Hoja de examen"));
    if (!impresion::elegirImpresora(impresora, padre, QStringLiteral("Imprimir hoja de examen"))) return;
    if (!hoja_ejercicios::imprimir(h, impresora))
        mensajes::mostrar(mensajes::error(QStringLiteral("No se ha podido imprimir la hoja de examen.")), padre);
}

} // namespace hoja_examen
