// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/VentanaAyuda.h"

#include "shell/CamposLimitados.h"
#include "shell/Colocacion.h"
#include "shell/Registro.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

VentanaAyuda::VentanaAyuda(QWidget* ventana, const registro::Practica& practica) : QDialog(ventana) {
    setObjectName(QStringLiteral("Ayuda"));
    setWindowTitle(QStringLiteral("Ayuda: ") + ventana->windowTitle());
    setAttribute(Qt::WA_DeleteOnClose);
    auto* texto = new QTextBrowser(this);
    texto->setObjectName(QStringLiteral("TextoAyuda"));
    texto->setOpenLinks(false);  // the pages link nowhere; nothing outside is opened
    QFile archivo(practica.ayuda);
    if (!practica.ayuda.isEmpty() && archivo.open(QIODevice::ReadOnly))
        texto->setHtml(conLimites(QString::fromUtf8(archivo.readAll()), practica));
    else
        texto->setPlainText(QStringLiteral("No hay ayuda para esta práctica."));
    auto* botones = new QDialogButtonBox(this);
    QPushButton* cerrar = botones->addButton(QStringLiteral("&Cerrar"), QDialogButtonBox::RejectRole);
    cerrar->setObjectName(QStringLiteral("Cerrar"));
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(texto);
    capa->addWidget(botones);
    // As tall as its page needs, within the screen (mostrar fits it there).
    texto->document()->setTextWidth(560);
    const int alto = static_cast<int>(texto->document()->size().height()) + botones->sizeHint().height() + 60;
    resize(620, std::clamp(alto, 300, 900));
}

QString VentanaAyuda::conLimites(QString html, const registro::Practica& practica) {
    // The limits go before the keys, which close every page, or at the end.
    const QString seccion = campos_limitados::seccionAyuda(practica.campos);
    if (seccion.isEmpty()) return html;
    qsizetype donde = html.indexOf(QLatin1String("<h3>Teclas</h3>"));
    if (donde < 0) donde = html.indexOf(QLatin1String("</body>"));
    if (donde < 0) donde = html.size();
    return html.insert(donde, seccion);
}

VentanaAyuda::Sitio VentanaAyuda::sitioJunto(const QRect& ejercicio, const QRect& explicacion, const QRect& pantalla,
                                             const QSize& deseado, const QSize& minimo) {
    const int derecha = pantalla.right() - ejercicio.right();
    const int izquierda = ejercicio.left() - pantalla.left();
    QRect donde = ejercicio;
    // Both fit side by side, but neither side is wide enough: the exercise
    // moves away from the side with more room, just enough for the least
    // help, and stays on the screen.
    if (std::max(derecha, izquierda) < minimo.width() && ejercicio.width() + minimo.width() <= pantalla.width()) {
        const int falta = minimo.width() - std::max(derecha, izquierda);
        donde.translate(derecha >= izquierda ? -falta : falta, 0);
        donde.moveLeft(std::clamp(donde.left(), pantalla.left(), pantalla.right() + 1 - donde.width()));
    }
    const QRect linea = explicacion.isEmpty() ? QRect() : explicacion.translated(donde.topLeft() - ejercicio.topLeft());
    return {colocacion::sitioSinTapar(pantalla, donde, linea, deseado, minimo), donde.topLeft()};
}

void VentanaAyuda::mostrar(QWidget* ventana, const registro::Practica& practica, const QWidget* explicacion) {
    if (auto* abierta = ventana->findChild<VentanaAyuda*>(QStringLiteral("Ayuda"), Qt::FindDirectChildrenOnly)) {
        abierta->raise();
        abierta->activateWindow();
        return;
    }
    auto* ayuda = new VentanaAyuda(ventana, practica);
    // The frame the window manager adds, taken to be the exercise's own.
    const QRect marco = ventana->frameGeometry();
    const QSize bordes = marco.size() - ventana->geometry().size();
    const QRect pantalla = ventana->screen()->availableGeometry();
    const QRect linea = explicacion && explicacion->isVisible() ? QRect(explicacion->mapToGlobal(QPoint(0, 0)), explicacion->size())
                                                                : QRect();
    const Sitio sitio = sitioJunto(marco, linea, pantalla, ayuda->size() + bordes, QSize(420, 300) + bordes);
    if (sitio.ejercicio != marco.topLeft()) ventana->move(sitio.ejercicio);
    ayuda->resize(sitio.ayuda.size() - bordes);
    ayuda->move(sitio.ayuda.topLeft());
    ayuda->show();
}
