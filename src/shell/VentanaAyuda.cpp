// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/VentanaAyuda.h"

#include "shell/CamposLimitados.h"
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

QRect VentanaAyuda::sitioJunto(const QRect& ejercicio, const QRect& pantalla, const QSize& deseado, const QSize& minimo) {
    // The side with the most room; the help takes what it wants of it, and
    // only when that room is too narrow does it cover the exercise, from the
    // screen's edge inwards.
    const int derecha = pantalla.right() - ejercicio.right();
    const int izquierda = ejercicio.left() - pantalla.left();
    const bool aLaDerecha = derecha >= izquierda;
    const int sitio = std::max(derecha, izquierda);
    const int ancho = std::min(pantalla.width(), std::max(minimo.width(), std::min(deseado.width(), sitio)));
    const int alto = std::min(pantalla.height(), std::max(minimo.height(), deseado.height()));
    int x = aLaDerecha ? ejercicio.right() + 1 : ejercicio.left() - ancho;
    x = std::clamp(x, pantalla.left(), pantalla.right() + 1 - ancho);
    const int y = std::clamp(ejercicio.top(), pantalla.top(), pantalla.bottom() + 1 - alto);
    return {x, y, ancho, alto};
}

void VentanaAyuda::mostrar(QWidget* ventana, const registro::Practica& practica) {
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
    const QRect sitio = sitioJunto(marco, pantalla, ayuda->size() + bordes, QSize(420, 300) + bordes);
    ayuda->resize(sitio.size() - bordes);
    ayuda->move(sitio.topLeft());
    ayuda->show();
}
