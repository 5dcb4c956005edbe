#include "widgets/CursorOcupado.h"

#include <QApplication>

CursorOcupado::CursorOcupado() { QApplication::setOverrideCursor(Qt::WaitCursor); }

CursorOcupado::~CursorOcupado() { QApplication::restoreOverrideCursor(); }
