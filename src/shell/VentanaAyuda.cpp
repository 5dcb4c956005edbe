// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/VentanaAyuda.h"

#include "shell/CamposLimitados.h"
#include "shell/Registro.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

VentanaAyuda::VentanaAyuda(QWidget* ventana, const QString& pagina) : QDialog(ventana) {
    setObjectName(QStringLiteral("Ayuda"));
    setWindowTitle(QStringLiteral("Ayuda: ") + ventana->windowTitle());
    setAttribute(Qt::WA_DeleteOnClose);
    auto* texto = new QTextBrowser(this);
    texto->setObjectName(QStringLiteral("TextoAyuda"));
    texto->setOpenLinks(false);  // the pages link nowhere; nothing outside is opened
    QFile archivo(pagina);
    if (archivo.open(QIODevice::ReadOnly))
        texto->setHtml(conLimites(QString::fromUtf8(archivo.readAll()), ventana->objectName()));
    else
        texto->setPlainText(QStringLiteral("No hay ayuda para esta práctica."));
    auto* botones = new QDialogButtonBox(this);
    QPushButton* cerrar = botones->addButton(QStringLiteral("&Cerrar"), QDialogButtonBox::RejectRole);
    cerrar->setObjectName(QStringLiteral("Cerrar"));
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(texto);
    capa->addWidget(botones);
    resize(620, 560);
}

QString VentanaAyuda::conLimites(QString html, const QString& ventana) {
    // The limits go before the keys, which close every page, or at the end.
    const QString seccion = campos_limitados::seccionAyuda(ventana);
    if (seccion.isEmpty()) return html;
    qsizetype donde = html.indexOf(QLatin1String("<h3>Teclas</h3>"));
    if (donde < 0) donde = html.indexOf(QLatin1String("</body>"));
    if (donde < 0) donde = html.size();
    return html.insert(donde, seccion);
}

QString VentanaAyuda::pagina(const QString& ventana) {
    const registro::Practica* p = registro::porVentana(ventana);
    return p ? p->ayuda : QString();
}

void VentanaAyuda::mostrar(QWidget* ventana) {
    if (auto* abierta = ventana->findChild<VentanaAyuda*>(QStringLiteral("Ayuda"), Qt::FindDirectChildrenOnly)) {
        abierta->raise();
        abierta->activateWindow();
        return;
    }
    auto* ayuda = new VentanaAyuda(ventana, pagina(ventana->objectName()));
    ayuda->show();
}
