// SPDX-License-Identifier: GPL-3.0-or-later
#include "salida/Imagen.h"

#include "salida/Guardado.h"
#include "salida/Impresion.h"
#include "widgets/Dibujo.h"
#include "widgets/Mensajes.h"

#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace imagen {

namespace {

// How many device pixels a saved or printed picture has per logical pixel.
constexpr qreal kEscalaArchivo = 2;
// The logical width a printed picture is laid out for: about a screen
// window's, so that it looks as it does on screen, scaled to the page.
constexpr int kAnchoImpreso = 900;

} // namespace

QPalette paletaDePapel() {
    QPalette p;
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Highlight, QColor(48, 140, 198));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

void guardar(const dibujo::Dibujo& dibujo, QWidget* ventana, const QString& propuesto, int ancho, const QFont& fuente,
             const QPalette& paleta) {
    const QPointer<QWidget> vigilada(ventana);
    const QString ruta = guardado::elegirRuta(ventana, QStringLiteral("Guardar imagen"), QStringLiteral("Imagen PNG (*.png)"),
                                              QStringLiteral("png"), propuesto);
    if (ruta.isEmpty() || !vigilada) return;
    const QImage img = dibujo::imagen(dibujo, ancho, fuente, paleta, kEscalaArchivo);
    QImageWriter escritor(ruta, "png");
    if (!escritor.write(img))
        mensajes::mostrar(mensajes::error(QStringLiteral("No se ha podido guardar la imagen en %1.").arg(ruta)), ventana);
}

void imprimir(const dibujo::Dibujo& dibujo, QWidget* ventana, const QString& documento, const QFont& fuente) {
    const QPointer<QWidget> vigilada(ventana);
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(documento);
    impresora.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    if (!impresion::elegirImpresora(impresora, ventana, QStringLiteral("Imprimir imagen")) || !vigilada) return;
    // The dialog may have changed the page; the margins stay 15 mm.
    impresora.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);

    const QImage img = dibujo::imagen(dibujo, kAnchoImpreso, fuente, paletaDePapel(), kEscalaArchivo);
    QPainter p;
    bool hecho = p.begin(&impresora);
    if (hecho) {
        // Scaled to the page's width; a taller picture goes on in slices, a
        // page each.
        const QRect pagina = impresora.pageLayout().paintRectPixels(impresora.resolution());
        const QRect util(0, 0, pagina.width(), pagina.height());
        const double escala = static_cast<double>(util.width()) / img.width();
        const int altoSlice = std::max(1, static_cast<int>(std::floor(util.height() / escala)));
        for (int y = 0; y < img.height(); y += altoSlice) {
            if (y > 0 && !impresora.newPage()) {
                hecho = false;
                break;
            }
            const int alto = std::min(altoSlice, img.height() - y);
            const QRect fuenteRect(0, y, img.width(), alto);
            p.drawImage(QRectF(0, 0, util.width(), alto * escala), img, fuenteRect);
        }
        hecho = p.end() && hecho;
    }
    if (!hecho && vigilada) mensajes::mostrar(mensajes::error(QStringLiteral("No se ha podido imprimir el dibujo.")), ventana);
}

} // namespace imagen
