// SPDX-License-Identifier: GPL-3.0-or-later
#include "ensenanza/VentanaCalculo.h"

#include "ensenanza/PanelPasos.h"
#include "shell/Colocacion.h"
#include "salida/Encabezado.h"
#include "salida/Imagen.h"
#include "widgets/PanelDibujo.h"
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLayout>
#include <QFontMetrics>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QDialogButtonBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>

#include <algorithm>
#include <memory>

VentanaCalculo::VentanaCalculo(const pasos::Calculo& calculo, QWidget* ejercicio, std::unique_ptr<dibujo::Dibujo> dibujo)
    : QDialog(ejercicio) {
    setObjectName(QStringLiteral("VentanaCalculo"));
    setWindowTitle(texto::aQt(calculo.titulo));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    rejilla_ = new StringGrid(this);
    rejilla_->setObjectName(QStringLiteral("RejillaCalculo"));
    std::size_t columnas = calculo.cabecera.size();
    for (const auto& fila : calculo.filas) columnas = std::max(columnas, fila.size());
    rejilla_->setFixedHeaderRow(true);
    rejilla_->setColumnCount(static_cast<int>(columnas));
    rejilla_->setRowCount(static_cast<int>(calculo.filas.size()) + 1);
    for (std::size_t c = 0; c < calculo.cabecera.size(); ++c) rejilla_->setCell(static_cast<int>(c), 0, texto::aQt(calculo.cabecera[c]));
    for (std::size_t r = 0; r < calculo.filas.size(); ++r)
        for (std::size_t c = 0; c < calculo.filas[r].size(); ++c)
            rejilla_->setCell(static_cast<int>(c), static_cast<int>(r) + 1, texto::aQt(calculo.filas[r][c]));

    // Row r of the grid is row r - 1 of the computation.
    auto explicaciones = std::make_shared<std::vector<std::string>>(calculo.explicaciones);
    PanelPasos::Fuente fuente;
    fuente.rejilla = rejilla_;
    fuente.explicar = [explicaciones](int fila) {
        const auto i = static_cast<std::size_t>(fila - 1);
        return fila >= 1 && i < explicaciones->size() ? texto::aQt((*explicaciones)[i]) : QString();
    };
    pasos_ = new PanelPasos(this, std::move(fuente), this);

    auto* botones = new QDialogButtonBox(this);
    QPushButton* cerrar = botones->addButton(QStringLiteral("&Cerrar"), QDialogButtonBox::RejectRole);
    cerrar->setObjectName(QStringLiteral("Cerrar"));
    cerrar->setAutoDefault(false);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(rejilla_, 1);
    capa->addWidget(pasos_);
    capa->addWidget(botones);

    // Opens wide enough for its columns (once the grid has measured them) and
    // its title, within the screen.
    QCoreApplication::sendPostedEvents(rejilla_, QEvent::MetaCall);
    setMinimumWidth(std::max(minimumSizeHint().width(), anchoDelTitulo()));
    QSize tamano = sizeHint().expandedTo(minimumSize());
    if (const QScreen* pantalla = ejercicio ? ejercicio->screen() : QGuiApplication::primaryScreen())
        tamano = tamano.boundedTo(pantalla->availableGeometry().size() * 9 / 10);
    resize(tamano);
    // Made last, the picture's buttons come after the window's own in the tab order.
    if (dibujo) ponerDibujo(std::move(dibujo));
    // At its first step, as "Paso a paso" leaves it.
    pasos_->empezar();
}

void VentanaCalculo::ponerDibujo(std::unique_ptr<dibujo::Dibujo> dibujo) {
    dibujo_ = new PanelDibujo(this);
    dibujo_->setObjectName(QStringLiteral("DibujoCalculo"));
    // Beside the grid: the picture on the right, the splitter between them
    // for the student to share the room.
    auto* lado = new QSplitter(Qt::Horizontal, this);
    auto* capa = static_cast<QVBoxLayout*>(layout());
    delete capa->replaceWidget(rejilla_, lado);  // the grid's old item
    lado->addWidget(rejilla_);
    lado->addWidget(dibujo_);
    lado->setChildrenCollapsible(false);
    dibujo->irAPaso(-1);
    const QSize natural = dibujo->tamanoPara(0, dibujo_->font());
    dibujo_->setDibujo(std::move(dibujo));
    // The grid's row r is row r - 1 of the computation. While not stepping,
    // the row the student selects, as the explanation line does.
    connect(pasos_, &PanelPasos::pasoCambiado, dibujo_, [this](int paso) { dibujo_->irAPaso(paso >= 1 ? paso - 1 : -1); });
    connect(rejilla_->selectionModel(), &QItemSelectionModel::currentRowChanged, dibujo_, [this](const QModelIndex& actual) {
        if (!pasos_->activo()) dibujo_->irAPaso(actual.isValid() && actual.row() >= 1 ? actual.row() - 1 : -1);
    });
    auto nombre = [this] {
        const QString titulo = dibujo_->dibujo() ? dibujo_->dibujo()->titulo() : windowTitle();
        return parentWidget() ? encabezado::nombrePropuesto(parentWidget(), nullptr) + QStringLiteral(" - ") + titulo : titulo;
    };
    connect(dibujo_, &PanelDibujo::guardarPedido, this, [this, nombre] {
        if (const dibujo::Dibujo* d = dibujo_->dibujo())
            imagen::guardar(*d, this, nombre(), dibujo_->anchoDisponible(), dibujo_->font(), dibujo_->palette());
    });
    connect(dibujo_, &PanelDibujo::imprimirPedido, this, [this, nombre] {
        if (const dibujo::Dibujo* d = dibujo_->dibujo()) imagen::imprimir(*d, this, nombre(), dibujo_->font());
    });
    // Room for the picture at its natural width beside the grid, within the
    // screen; what the screen lacks, the grid gives up first.
    const int anchoDibujo = natural.width() + 2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize tamano = size();
    const int anchoRejilla = tamano.width();
    tamano.rwidth() += anchoDibujo;
    // Its height, and the rows under it: the step panel, the pane's buttons, "Cerrar".
    const int otras = layout()->sizeHint().height() - lado->sizeHint().height() + dibujo_->botonGuardar()->sizeHint().height() +
                      2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    tamano.rheight() = std::max(tamano.height(), natural.height() + otras);
    if (const QScreen* pantalla = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        tamano = tamano.boundedTo(pantalla->availableGeometry().size() * 9 / 10);
    resize(tamano);
    lado->setSizes({std::max(tamano.width() - anchoDibujo, std::min(anchoRejilla, tamano.width() / 3)), anchoDibujo});
}

int VentanaCalculo::anchoDelTitulo() const {
    // The title in the title bar's font, with room for the frame's buttons
    // (about three of its lines' height each) and margins.
    const QFontMetrics letra(QApplication::font("QMdiSubWindowTitleBar"));
    return letra.horizontalAdvance(windowTitle()) + 5 * letra.height() + 24;
}

void VentanaCalculo::colocarJunto(const QWidget* explicacion) {
    const QWidget* ejercicio = parentWidget();
    if (!ejercicio) return;
    const QScreen* pantalla = ejercicio->screen() ? ejercicio->screen() : QGuiApplication::primaryScreen();
    if (!pantalla) return;
    // The exercise laid out as it will show (its line's new text may have
    // changed its height).
    if (ejercicio->layout()) ejercicio->layout()->activate();
    // The frames the window manager adds, taken to be alike.
    const QRect marco = ejercicio->frameGeometry();
    const QSize bordes = marco.size() - ejercicio->geometry().size();
    const QRect linea = explicacion && explicacion->isVisible()
                            ? QRect(explicacion->mapToGlobal(QPoint(0, 0)), explicacion->size())
                            : QRect();
    const QRect zona = pantalla->availableGeometry();
    QSize minimo = minimumSizeHint().expandedTo(minimumSize()) + bordes;
    QRect sitio = colocacion::sitioSinTapar(zona, marco, linea, size() + bordes, minimo);
    // Its wrapped lines may keep it taller than its hint at that width.
    resize(sitio.size() - bordes);
    if (height() + bordes.height() > sitio.height()) {
        minimo.setHeight(height() + bordes.height());
        sitio = colocacion::sitioSinTapar(zona, marco, linea, size() + bordes, minimo);
    }
    // No room beyond the line takes it whole (a small screen): the exercise
    // moves down, or up, as far as the room above, or below, its line needs.
    if (sitio.intersects(linea)) {
        const int bajar = minimo.height() - (linea.top() - zona.top());
        const int subir = minimo.height() - (zona.bottom() - linea.bottom());
        int paso = 0;
        if (bajar > 0 && bajar <= zona.bottom() - marco.bottom()) paso = bajar;
        else if (subir > 0 && subir <= marco.top() - zona.top()) paso = -subir;
        if (paso != 0) {
            parentWidget()->move(marco.topLeft() + QPoint(0, paso));
            sitio = colocacion::sitioSinTapar(zona, marco.translated(0, paso), linea.translated(0, paso), size() + bordes, minimo);
        }
    }
    resize(sitio.size() - bordes);
    move(sitio.topLeft());
}
