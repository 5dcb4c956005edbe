// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a rendering test of a picture checks, at the default font and at 14
// points, in a light and a dark palette: the image is the size the picture
// asked for and not blank, every text it painted fits the box it was given
// and that box lies within the picture, and the colours it marks with are
// the palette's.
#include "widgets/Dibujo.h"

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>

#include <memory>
#include <vector>

namespace revisar_dibujo {

inline QPalette clara() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

inline QPalette oscura() {
    QPalette p = clara();
    p.setColor(QPalette::Window, QColor(45, 45, 45));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    p.setColor(QPalette::Text, QColor(235, 235, 235));
    p.setColor(QPalette::WindowText, QColor(235, 235, 235));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// The default font, or the same at `puntos` points.
inline QFont fuente(int puntos) {
    QFont f;
    if (puntos > 0) f.setPointSize(puntos);
    return f;
}

// How many pixels of `imagen` are exactly `color`.
inline int pixeles(const QImage& imagen, const QColor& color) {
    const QRgb buscado = color.rgba();
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (imagen.pixel(x, y) == buscado) ++n;
    return n;
}

struct Pintado {
    QImage imagen;
    QSize tamano;
    std::vector<dibujo::TextoPintado> textos;
    QString fallos;  // empty when every check holds
};

// `d` painted `ancho` pixels across in `f` and `paleta`, with what it broke.
inline Pintado pintar(const dibujo::Dibujo& d, int ancho, const QFont& f, const QPalette& paleta) {
    Pintado p;
    p.tamano = d.tamanoPara(ancho, f);
    p.imagen = dibujo::imagen(d, ancho, f, paleta, 1, &p.textos);
    auto falla = [&p](const QString& que) { p.fallos += que + QLatin1Char('\n'); };
    if (p.tamano.width() < ancho) falla(QStringLiteral("más estrecho que su sitio"));
    if (p.imagen.size() != p.tamano) falla(QStringLiteral("la imagen no tiene el tamaño pedido"));
    const QRectF sitio(QPointF(0, 0), QSizeF(p.tamano));
    for (const auto& t : p.textos) {
        // Half a pixel of rounding either way.
        if (!t.caja.adjusted(-0.5, -0.5, 0.5, 0.5).contains(t.necesita)) falla(QStringLiteral("texto cortado: ") + t.texto);
        if (!sitio.contains(t.caja)) falla(QStringLiteral("texto fuera del dibujo: ") + t.texto);
    }
    const int fondo = pixeles(p.imagen, paleta.color(QPalette::Base));
    if (fondo == p.imagen.width() * p.imagen.height()) falla(QStringLiteral("imagen en blanco"));
    return p;
}

// The texts painted on a box filled with `relleno` (read just inside the
// corner of the box each was given, past a thick border).
inline QStringList sobre(const Pintado& p, const QColor& relleno) {
    QStringList r;
    for (const auto& t : p.textos) {
        const QPoint esquina = (t.caja.topLeft() + QPointF(3, 3)).toPoint();
        if (p.imagen.rect().contains(esquina) && p.imagen.pixelColor(esquina) == relleno) r << t.texto;
    }
    return r;
}

} // namespace revisar_dibujo
