// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageCatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>

// Polls on 5 ms timers, since a modal box blocks its caller while its own event loop still
// delivers timeouts; a catcher polls for as long as it lives, whenModalDialog until its first
// match.
MessageCatcher::MessageCatcher() {
    connect(&timer_, &QTimer::timeout, this, &MessageCatcher::poll);
    timer_.start(5);
}

MessageCatcher::~MessageCatcher() = default;

void MessageCatcher::poll() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* caja = qobject_cast<QMessageBox*>(w);
        if (caja && caja->isVisible() && !caja->property("caught").toBool()) {
            // Marked before the click, so a later poll that finds the box still visible does not
            // record it twice.
            caja->setProperty("caught", true);
            texts << caja->text();
            caja->button(QMessageBox::Ok)->click();
        }
    }
}

void whenModalDialog(const std::function<void(QDialog*)>& onDialog) {
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, [t, onDialog] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d && !qobject_cast<QMessageBox*>(d)) {
            // Stopped before the callback, whose own event loops could otherwise fire this timer
            // again.
            t->stop();
            t->deleteLater();
            onDialog(d);
        }
    });
    t->start(5);
}
