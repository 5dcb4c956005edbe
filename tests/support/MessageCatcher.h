// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Catches the modal message boxes a test provokes: while armed it records the
// text of every QMessageBox that comes up and presses its OK button, so the
// code under test carries on as if a student had dismissed it.
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class MessageCatcher : public QObject {
    Q_OBJECT
public:
    MessageCatcher();
    ~MessageCatcher() override;

    QStringList texts;  // in the order the boxes came up

    QString last() const { return texts.isEmpty() ? QString() : texts.last(); }

private:
    void poll();
    QTimer timer_;
};

// Runs `action` with a catcher armed for a modal dialog that is not a message
// box (an exercise window opened by the menu): `onDialog` is called once with
// the dialog while it runs; it should close it.
class QDialog;
void whenModalDialog(const std::function<void(QDialog*)>& onDialog);
