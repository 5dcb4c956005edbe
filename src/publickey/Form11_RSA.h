// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 11: RSA over text, with the key typed by the student. The random-key
// window (Pract 11b) is this window with another source of keys.
#include "publickey/P11_RSA.h"
#include "shell/Registro.h"
#include "shell/VentanaPractica.h"

#include <memory>

namespace Ui {
class TForm11_RSA;
}
class NotaClave;

class TForm11_RSA : public VentanaPractica {
    Q_OBJECT
public:
    explicit TForm11_RSA(QWidget* parent = nullptr);
    ~TForm11_RSA() override;
    colocacion::Lugar lugar() override;

    // The fields and results of the two RSA windows' records, which share
    // them; only the key's tooltips differ.
    static std::vector<registro::Campo> camposDelRegistro(const QString& P, const QString& Q, const QString& E);
    static std::vector<registro::Resultado> resultadosDelRegistro();

protected:
    void activar() override;  // ActualizarRejilla

    // The key "&Cifrar" uses: here derived from the fields E, P and Q.
    virtual P11_RSA::Clave claveParaCifrar();
    // The key derived from the fields, read in the order E, P, Q.
    P11_RSA::Clave claveDeLosCampos();

    P11_RSA::Inverso inverso_ = P11_RSA::inverso_modular;
    std::unique_ptr<Ui::TForm11_RSA> ui;
    // The values "&Cifrar" drew itself for the trace it is computing (the
    // random key's P, Q and E).
    std::vector<traza::Valor> sorteados_;

private:
    void iniciar_rejilla();
    void ActualizarRejilla();
    void CifrarClick();
    void DescifrarClick();

    // Upper-cases the text field and returns its new text.
    std::string textoEnMayusculas();
    QWidgetList controlesDeSalida() const;  // Tit, Label6, SalidaASCII, SalidaDecimal, SalidaDecimalText
    // Enciphers or deciphers T with the key, shows the trace and publishes it;
    // a failing block leaves its earlier rows on screen.
    void ejecutar(const std::string& T, const P11_RSA::Clave& clave, bool cifrando);
    // Shows what the trace holds: the key and decimal lines, the rows (and
    // the growing grid's empty row while the trace is unfinished), and for a
    // finished one the outputs, the marked rows and the key note.
    void mostrar(const traza::Traza& t, bool terminada);

    // The key note and the round-trip button, below the form's controls.
    void anadirAyudas();
    void UsarSalidaClick();

    NotaClave* nota_ = nullptr;
    bool ultimaFueCifrar_ = true;
};
