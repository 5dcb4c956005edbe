// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers are told beyond what the toolkit tells them: a line
// whose text changes as the student works (the explanation of a step, the
// marking of a practice table) is a live region, read out whenever its text
// changes, without the focus moving to it.
#include <QString>

class QLabel;

namespace accesible {

// Makes `linea` a live region named `nombre` (its name whether it is empty
// or not, so that it is found by what it is for) whose text is its
// description: each new text it shows is told to assistive technology as it
// is painted, once, with no call after setText.
void regionViva(QLabel* linea, const QString& nombre);

} // namespace accesible
