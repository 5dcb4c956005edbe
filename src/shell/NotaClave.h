// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A note on a key that cannot work: a warning icon and the lines in the
// normal text colour; hidden while it has no lines.
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;

class NotaClave : public QWidget {
    Q_OBJECT
public:
    explicit NotaClave(QWidget* padre = nullptr);
    // Shows the lines, or hides the note when there are none.
    void mostrar(const QStringList& lineas);
    QString texto() const;

private:
    QLabel* texto_;
};
