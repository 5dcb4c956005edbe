// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The busy cursor while a piece of work that may take a while runs (a window
// handler, a copy of a whole table): set when made, restored when destroyed,
// however the work ends. A message shown meanwhile lifts it (see Mensajes).
class CursorOcupado {
public:
    CursorOcupado();
    ~CursorOcupado();
    CursorOcupado(const CursorOcupado&) = delete;
    CursorOcupado& operator=(const CursorOcupado&) = delete;
};
