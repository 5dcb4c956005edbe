// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the windows' texts, chosen against what they stand on so that
// they read in a light and in a dark palette alike.
//
// The forms name a colour for some texts ("color: navy;" in a label's style
// sheet). On a light background a named colour is used exactly as named; on
// a dark one it becomes the lightest tint of the same hue it needs to stand
// out from the background by the contrast ratio that text needs (WCAG AA:
// 4.5:1, or 3:1 for large text). Backgrounds laid under a text (a marked grid
// row) are chosen the other way round, against the text's colour.
#include <QColor>

class QFont;
class QPalette;
class QWidget;

namespace colores {

// WCAG's relative luminance (0 black, 1 white) and contrast ratio (1 to 21).
double luminancia(const QColor& c);
double contraste(const QColor& a, const QColor& b);

// Whether text in `fuente` is large text by WCAG: at least 18 points, or 14
// points bold.
bool textoGrande(const QFont& fuente);
// The least contrast text in `fuente` needs: 3 for large text, 4.5 otherwise.
double contrasteMinimo(const QFont& fuente);

// Whether `fondo` is a light background (dark text reads better on it).
bool esClaro(const QColor& fondo);

// The colour of a text named `nombrado` on `fondo`: itself on a light
// background; on a dark one, the least lighter tint of the same hue that
// reaches `minimo` against it.
QColor textoSobre(const QColor& nombrado, const QColor& fondo, double minimo);

// A background of hue `tono` for text of colour `texto`: `tono` itself when
// it reaches `minimo` against the text, else the nearest shade (towards black
// under a light text, towards white under a dark one) that does.
QColor fondoPara(const QColor& tono, const QColor& texto, double minimo);

// The background of a marked grid row (a warning on that row) in `paleta`:
// light orange under dark text, a darker orange under light text, its text
// at 4.5:1 either way.
QColor fondoMarcado(const QPalette& paleta);

// Gives every widget of `ventana` whose style sheet names its text colour
// ("color: navy;") that colour through its palette instead, chosen against
// the background it stands on, and again whenever the palette changes.
void adaptar(QWidget* ventana);

} // namespace colores
