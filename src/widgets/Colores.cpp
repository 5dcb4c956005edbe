// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Colores.h"

#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QRegularExpression>
#include <QWidget>

#include <cmath>

namespace colores {

namespace {

// Undoes the sRGB curve of one channel, given from 0 to 1: linear near black, a power above it, so
// 0.5 becomes about 0.214.
double lineal(double canal) {
    return canal <= 0.04045 ? canal / 12.92 : std::pow((canal + 0.055) / 1.055, 2.4);
}

// `c` moved a fraction `t` (0 to 1) of the way to `destino`.
QColor hacia(const QColor& c, const QColor& destino, double t) {
    // Rounding to nearest makes t = 1 land exactly on `destino`. Alpha is not carried over, so the
    // result is opaque.
    const auto mezcla = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return QColor(mezcla(c.red(), destino.red()), mezcla(c.green(), destino.green()), mezcla(c.blue(), destino.blue()));
}

// The least step from `c` towards `destino` that reaches `minimo` against
// `otro` (`destino` itself when none does).
QColor menorPaso(const QColor& c, const QColor& destino, const QColor& otro, double minimo) {
    if (contraste(c, otro) >= minimo) return c;
    double bajo = 0, alto = 1;
    // Bisection. `c` itself has just failed, so on the way to black or white the test turns from
    // false to true at most once; `alto` is the passing end, or still 1 if nothing passed. 24
    // halvings go far below one step of an 8-bit channel.
    for (int i = 0; i < 24; ++i) {
        const double medio = (bajo + alto) / 2;
        (contraste(hacia(c, destino, medio), otro) >= minimo ? alto : bajo) = medio;
    }
    return hacia(c, destino, alto);
}

const char* const kPropiedad = "colorNombrado";

// The named colour of a widget made live: its palette's text colour, chosen
// against its background, again after every change of its palette.
class Adaptador : public QObject {
public:
    using QObject::QObject;
    static void aplicar(QWidget* w) {
        // Starts from the stored name, not from the current text colour, so tints don't pile up
        // over successive palette changes.
        const QColor nombrado = w->property(kPropiedad).value<QColor>();
        const QColor c = textoSobre(nombrado, w->palette().color(QPalette::Window), contrasteMinimo(w->font()));
        QPalette p = w->palette();
        // setPalette() below raises another PaletteChange, which comes back here through the
        // filter; this return ends that loop.
        if (p.isBrushSet(QPalette::Active, QPalette::WindowText) && p.color(QPalette::WindowText) == c) return;
        p.setColor(QPalette::WindowText, c);
        p.setColor(QPalette::Text, c);
        w->setPalette(p);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        // The font counts too, since its size and weight decide the contrast required.
        if (e->type() == QEvent::PaletteChange || e->type() == QEvent::FontChange)
            if (auto* w = qobject_cast<QWidget*>(o)) aplicar(w);
        return false;
    }
};

} // namespace

double luminancia(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * lineal(rgb.redF()) + 0.7152 * lineal(rgb.greenF()) + 0.0722 * lineal(rgb.blueF());
}

double contraste(const QColor& a, const QColor& b) {
    // Ordering the two makes the arguments interchangeable; black and white give 1.05 / 0.05 = 21.
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool textoGrande(const QFont& fuente) {
    // A font sized in pixels reports -1 points; at 96 dpi a pixel is 0.75 points, so 24 pixels
    // count as 18.
    const double puntos = fuente.pointSizeF() > 0 ? fuente.pointSizeF() : fuente.pixelSize() * 0.75;
    return puntos >= 18 || (puntos >= 14 && fuente.bold());
}

double contrasteMinimo(const QFont& fuente) { return textoGrande(fuente) ? 3.0 : 4.5; }

bool esClaro(const QColor& fondo) { return contraste(fondo, Qt::black) >= contraste(fondo, Qt::white); }

QColor textoSobre(const QColor& nombrado, const QColor& fondo, double minimo) {
    if (esClaro(fondo)) return nombrado;
    return menorPaso(nombrado, Qt::white, fondo, minimo);
}

QColor fondoPara(const QColor& tono, const QColor& texto, double minimo) {
    return menorPaso(tono, esClaro(texto) ? QColor(Qt::black) : QColor(Qt::white), texto, minimo);
}

QColor fondoMarcado(const QPalette& paleta) { return fondoPara(QColor(255, 214, 153), paleta.color(QPalette::Text), 4.5); }

void adaptar(QWidget* ventana) {
    // Matches only a sheet that is a single colour declaration, because the whole sheet is cleared
    // below: "color: navy; font-weight: bold" is left alone.
    static const QRegularExpression soloColor(QStringLiteral("^\\s*color\\s*:\\s*([#\\w]+)\\s*;?\\s*$"));
    QList<QWidget*> widgets = ventana->findChildren<QWidget*>();
    widgets.prepend(ventana);
    Adaptador* adaptador = nullptr;
    for (QWidget* w : widgets) {
        const QRegularExpressionMatch m = soloColor.match(w->styleSheet());
        if (!m.hasMatch() || !QColor::isValidColorName(m.captured(1))) continue;
        // One filter serves all the matching widgets, and the window owns it.
        if (!adaptador) adaptador = new Adaptador(ventana);
        w->setProperty(kPropiedad, QColor::fromString(m.captured(1)));
        // A style sheet's colour would override the palette's.
        w->setStyleSheet(QString());
        Adaptador::aplicar(w);
        w->installEventFilter(adaptador);
    }
}

} // namespace colores
