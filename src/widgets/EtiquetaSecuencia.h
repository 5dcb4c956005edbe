// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line label for bit sequences of any length: it lays out only the part
// that fits (the rest is cut at the right edge) and copies the whole text to
// the clipboard from its context menu or with Ctrl+C.
#include <QFrame>
#include <QString>

#include <string>

class QAction;

class EtiquetaSecuencia : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit EtiquetaSecuencia(QWidget* parent = nullptr);

    // The text as Windows-1252 bytes, kept as it is (no copy into a QString).
    void setTexto(std::string texto);
    const std::string& texto() const { return texto_; }

    void setText(const QString& text);
    QString text() const;

    // Marks the characters [desde, hasta) on the highlight colour (the step
    // view's current bit); the line then shows the part of the text that
    // holds them. An empty range takes the mark away.
    void setMarca(std::size_t desde, std::size_t hasta);

    // Puts the whole text on the clipboard.
    void copiar() const;
    QAction* accionCopiar() const { return copiar_; }

    // One line high; as wide as its layout makes it (the text never widens it).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string texto_;
    QAction* copiar_;
    std::size_t marcaDesde_ = 0, marcaHasta_ = 0;
};
