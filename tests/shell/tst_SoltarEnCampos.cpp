// SPDX-License-Identifier: GPL-3.0-or-later
// Every limited field of every window, whatever widget it is (line edit, long
// field, memo), takes a dragged text where it is dropped, and refuses a drop
// or a typed character that would take it past its limit with the message,
// the field left as it was. A soft hyphen typed into a field stays there, as
// it stays when it is pasted.
#include "AbrirVentana.h"
#include "MessageCatcher.h"
#include "TextoDeCampo.h"
#include "platform/Limites.h"
#include "shell/Registro.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

using namespace texto_de_campo;

// What the window system delivers for a drag of `texto` let go in the middle
// of the field (a memo gets it in its viewport); true when the field took the
// drag as it entered, as it must for the drop to reach it at all.
bool soltar(QWidget* campo, const QString& texto) {
    auto* area = qobject_cast<QAbstractScrollArea*>(campo);
    QWidget* destino = area ? area->viewport() : campo;
    QMimeData datos;
    datos.setText(texto);
    const QPoint p(destino->width() / 2, destino->height() / 2);
    QDragEnterEvent entra(p, Qt::CopyAction, &datos, Qt::LeftButton, {});
    QApplication::sendEvent(destino, &entra);
    if (!entra.isAccepted() || !destino->acceptDrops()) return false;
    QDragMoveEvent mueve(p, Qt::CopyAction, &datos, Qt::LeftButton, {});
    QApplication::sendEvent(destino, &mueve);
    QDropEvent suelta(p, Qt::CopyAction, &datos, Qt::LeftButton, {});
    QApplication::sendEvent(destino, &suelta);
    return true;
}

void teclear(QWidget* campo, const QString& texto) {
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, texto);
    QApplication::sendEvent(campo, &tecla);
}

const QString kGuionBlando(QChar(0x00AD));

} // namespace

class TestSoltarEnCampos : public QObject {
    Q_OBJECT
private slots:
    void cadaCampo_data() {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("campo");
        for (const registro::Practica* p : registro::todas())
            for (const registro::Campo& c : p->campos)
                if (c.limite > 0) QTest::newRow(qPrintable(p->ventana + QLatin1Char('.') + c.nombre)) << p->ventana << c.nombre;
    }
    void cadaCampo() {
        QFETCH(QString, ventana);
        QFETCH(QString, campo);
        const registro::Practica& p = *registro::porVentana(ventana);
        const registro::Campo& l = *std::find_if(p.campos.begin(), p.campos.end(), [&](const registro::Campo& c) { return c.nombre == campo; });
        std::unique_ptr<QDialog> w(ayudas::abrir(p));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto* c = w->findChild<QWidget*>(campo);
        QVERIFY(c);
        c->setFocus();
        // One character per unit, whatever the unit counts.
        const QString uno = l.unidad == limites::Unidad::letras ? QStringLiteral("A") : QStringLiteral("1");
        const QString lleno(l.limite, uno.at(0));
        const QStringList aviso{qs(limites::mensajeCampo(l.etiqueta.toStdString(), l.limite + 1, l.unidad, l.limite))};

        // Within the limit a drop is taken and a typed soft hyphen kept.
        {
            MessageCatcher mensajes;
            ponerTexto(c, QString());
            QVERIFY2(soltar(c, uno + uno), "el campo no admite que se le suelte un texto");
            QCOMPARE(textoDe(c), uno + uno);
            teclear(c, kGuionBlando);
            QVERIFY2(textoDe(c).contains(kGuionBlando), "guion blando perdido");
            QCoreApplication::processEvents();
            QCOMPARE(mensajes.texts, QStringList());
        }
        // At the limit a drop and a typed soft hyphen are refused with the message.
        for (const bool arrastre : {true, false}) {
            MessageCatcher mensajes;
            ponerTexto(c, lleno);
            if (arrastre) QVERIFY(soltar(c, uno));
            else teclear(c, kGuionBlando);
            QTRY_COMPARE(mensajes.texts, aviso);
            QVERIFY2(textoDe(c) == lleno, "el campo cambió");
        }
    }
};

QTEST_MAIN(TestSoltarEnCampos)
#include "tst_SoltarEnCampos.moc"
