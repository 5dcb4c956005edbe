// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain-text memo of the classical-cipher windows, fit for a long
// paragraph without blanks (a cipher text of 100,000 letters).
//
// The toolkit wraps at word boundaries and breaks a word longer than a line
// anywhere; finding that a word does not fit costs it the rest of the word on
// every line, so a paragraph that is one long word takes a time that grows
// with the square of its length, on every keystroke. Where no paragraph has a
// place to break at a word boundary, breaking anywhere gives exactly the same
// lines: the memo then lays its text out that way, at a cost that grows with
// the length only. It switches back as soon as a blank (or any other break
// opportunity) appears, before the text that holds it is laid out wherever it
// arrives through this class (set, pasted, typed), right after the change
// otherwise. What the student sees, and every count of lines, stays the same.
//
// Every edit lays the whole paragraph out again: the memo's font, whatever
// font it is given, skips OpenType shaping where the script does without it
// (texto::sinModelado), which halves a keystroke at 100,000 letters.
#include <QPlainTextEdit>

#include <functional>

class MemoLargo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoLargo(QWidget* parent = nullptr);

    // Replaces the text, the way of wrapping chosen for the new text first.
    void setPlainText(const QString& texto);

    // Whether some paragraph of `texto` has a line-break opportunity inside
    // it (a blank, a hyphen...): only then do the two ways of wrapping differ.
    static bool tieneCortes(const QString& texto);

    // Decides whether an edit that lengthens the text (typing, pasting,
    // dropping) is made: it gets the text the memo would hold, and false
    // leaves the memo as it was. setPlainText() is never refused.
    using Admite = std::function<bool(const QString& nuevo)>;
    void setAdmite(Admite admite) { admite_ = std::move(admite); }

protected:
    void insertFromMimeData(const QMimeData* origen) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    // The text the memo will hold once the selection is replaced by `nuevo`.
    QString conSeleccionCambiada(const QString& nuevo) const;
    void elegirAjuste(bool hayCortes);
    void revisar(int posicion, int quitados, int anadidos);
    // Whether replacing the selection by `nuevo` is allowed (see setAdmite).
    bool admite(const QString& nuevo) const;

    Admite admite_;

    bool cualquierParte_ = false;  // breaking anywhere in use
};
