// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line edit field for texts of millions of characters. It behaves as
// the toolkit's line edit does (cursor, selection with keyboard and mouse,
// typing, cut, copy, paste and undo from the keyboard and the context menu,
// a dragged text dropped where the mouse leaves it, Enter left to the
// window's default button, the text scrolled to keep the cursor in view) but
// lays out only the characters it shows, so a long text costs nothing to
// paste, set or paint.
#include <QBasicTimer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QDropEvent;
class QMenu;
class QStyleOptionFrame;
class QTextLayout;

class CampoLargo : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged USER true)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition)
public:
    explicit CampoLargo(QWidget* parent = nullptr);
    ~CampoLargo() override;

    const QString& text() const { return texto_; }
    void setText(const QString& texto);

    bool isReadOnly() const { return soloLectura_; }
    void setReadOnly(bool soloLectura);

    int cursorPosition() const { return static_cast<int>(cursor_); }
    void setCursorPosition(int posicion);

    bool hasSelectedText() const { return cursor_ != ancla_; }
    QString selectedText() const;
    // Selects `longitud` characters from `inicio` (the cursor ends after them).
    void setSelection(int inicio, int longitud);

    // Replaces the selection (or inserts at the cursor) as typing would.
    void insert(const QString& texto);

    // Decides whether an edit that lengthens the text (typing, pasting,
    // dropping, insert()) is made: it gets the text the field would hold, and
    // false leaves the field as it was. setText() is never refused.
    using Admite = std::function<bool(const QString& nuevo)>;
    void setAdmite(Admite admite) { admite_ = std::move(admite); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery consulta) const override;

public slots:
    void clear();
    void selectAll();
    void deselect();
    void copy() const;
    void cut();
    void paste();
    void undo();
    void redo();

signals:
    void textChanged(const QString& texto);
    // Only for a change the student made (typing, cutting, pasting, undoing).
    void textEdited(const QString& texto);
    void returnPressed();
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dragLeaveEvent(QDragLeaveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void timerEvent(QTimerEvent* evento) override;

private:
    // An edit as the undo history keeps it: the characters from `desde` that
    // `quitado` was replaced with `puesto`, and where the cursor stood before
    // it and when it was undone. Only the edited characters are kept, so an
    // edit of a field of millions of characters copies none of the rest.
    struct Estado {
        qsizetype desde;
        QString quitado;
        QString puesto;
        qsizetype cursor;
        qsizetype cursorRehecho = 0;
    };
    enum class Edicion { Otra, Escritura };

    // Takes a drag that can leave its text here, the cursor where the mouse
    // is; false (the drag refused) otherwise.
    bool seguirArrastre(QDropEvent* evento);
    void iniciarOpcion(QStyleOptionFrame* opcion) const;
    QRect areaTexto() const;
    // The characters from primero_ that fit in the text area (one more, cut).
    qsizetype visiblesDesde(qsizetype primero) const;
    void mostrarCursor();
    void prepararCapa(QTextLayout& capa, qsizetype desde, qsizetype cuantos) const;
    qsizetype posicionEn(int x) const;
    void moverCursor(qsizetype posicion, bool seleccionar);
    qsizetype palabraAnterior(qsizetype posicion) const;
    qsizetype palabraSiguiente(qsizetype posicion) const;
    void reemplazarSeleccion(const QString& texto, Edicion edicion);
    void borrar(qsizetype desde, qsizetype hasta);
    void guardarParaDeshacer(Edicion edicion, qsizetype desde, qsizetype hasta, const QString& puesto);
    void cambiado(bool porElUsuario);
    QMenu* menuContextual();
    // Repaints, and tells when the selected range changed.
    void avisarSeleccion();

    QString texto_;
    qsizetype cursor_ = 0;
    qsizetype ancla_ = 0;
    qsizetype primero_ = 0;  // first character shown at the left edge
    bool soloLectura_ = false;
    std::vector<Estado> deshacer_;
    std::vector<Estado> rehacer_;
    Edicion ultima_ = Edicion::Otra;
    qsizetype selDesde_ = 0, selHasta_ = 0;  // the selection last announced
    Admite admite_;
    QBasicTimer parpadeo_;                   // the cursor blinks while the field has the focus
    bool cursorVisible_ = true;
};
