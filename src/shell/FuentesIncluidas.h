// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

// The faces the forms name (DejaVu Sans Mono, DejaVu Serif) travel with the
// program where the system may lack them — the Windows folder keeps them in
// "fuentes" beside the program — so the step grids are drawn monospaced, and
// the same as on the lab's desktops, on any machine.

// Loads every TrueType file of `carpeta` as an application font and returns
// the families they add, each once. A missing folder or a file that is no
// font adds nothing.
QStringList cargarFuentesIncluidas(const QString& carpeta);

// The folder beside the program that cargarFuentesIncluidas reads at start-up.
QString carpetaFuentesIncluidas();
