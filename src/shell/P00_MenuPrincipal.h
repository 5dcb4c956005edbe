// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu: the course title, the pictures and the menu bar from which
// every exercise window is opened.
//
// It opens a window through the opener it is given: the aids that equip a
// window from its record (ayudas::abrir) sit above the shell, so the program
// hands them in.
#include <QMainWindow>

#include <functional>
#include <memory>

class QDialog;

namespace Ui {
class TMenuPrincipal;
}

namespace registro {
struct Practica;
}

class TMenuPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // Opens the record's window, not shown yet; the menu owns it and runs it.
    using Abridor = std::function<QDialog*(const registro::Practica& practica, QWidget* padre)>;

    explicit TMenuPrincipal(Abridor abrir, QWidget* parent = nullptr);
    ~TMenuPrincipal() override;

    // Adds "&Hoja de examen…" (HojaExamen) after "&Salir" in "&Archivo",
    // which runs `hoja` over the menu: the exam sheet's dialog sits above the
    // shell, so the program hands it in too.
    using HojaExamen = std::function<void(QWidget* padre)>;
    void ofrecerHojaExamen(HojaExamen hoja);

    // The menu entries that open an exercise window, in the menus' order.
    static const QStringList& entradasDePractica();
    // The text of an exercise entry ("&Algoritmo de exponenciación rápida
    // (Pract 01)"), empty for a name that is not one.
    static QString textoDeEntrada(const QString& entrada);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void abrirPractica(const QString& entrada);
    void SalirClick();
    void AyudaClick();
    void AutorClick();
    void Truquillo();

    std::unique_ptr<Ui::TMenuPrincipal> ui;
    Abridor abrir_;
};
