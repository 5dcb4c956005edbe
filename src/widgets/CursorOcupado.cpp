// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/CursorOcupado.h"

#include <QApplication>

// Each object pushes one wait cursor on Qt's override stack and pops one when destroyed.
CursorOcupado::CursorOcupado() { QApplication::setOverrideCursor(Qt::WaitCursor); }

CursorOcupado::~CursorOcupado() { QApplication::restoreOverrideCursor(); }
