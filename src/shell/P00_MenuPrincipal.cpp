// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/P00_MenuPrincipal.h"

#include "shell/Navegador.h"
#include "shell/Presentacion.h"
#include "shell/Registro.h"
#include "widgets/Colores.h"
#include "widgets/Mensajes.h"
#include "ui_P00_MenuPrincipal.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The separator lines of each drop-down menu, in display order.
const std::pair<const char*, QStringList> kSeparadores[] = {
    {"Funciones", {QStringLiteral("N3"), QStringLiteral("N4"), QStringLiteral("N5")}},
    {"AlgoritCifrado", {QStringLiteral("N2")}},
    {"Opciones", {QStringLiteral("N1")}},
};

// The pictures: a closed padlock and an open one (the two interchangeable
// 32x32 pictures) and a small key shown above them.
QPixmap candado(bool abierto) {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(90, 90, 90), 3));
    g.setBrush(Qt::NoBrush);
    QPainterPath arco;
    // Open, the shackle sits 6 pixels higher: its legs end at y = 9, clear of the body's top edge
    // at 15. Closed, they end at 15 and meet it.
    const qreal desplazamiento = abierto ? -6 : 0;
    arco.moveTo(9, 15 + desplazamiento);
    arco.lineTo(9, 10 + desplazamiento);
    // Starting at 180° and sweeping -180° carries the line over the top, from the left leg at x =
    // 9 to the right one at x = 23 (9 + 14).
    arco.arcTo(9, 3 + desplazamiento, 14, 14, 180, -180);
    arco.lineTo(23, abierto ? 9 : 15);
    g.drawPath(arco);
    g.setPen(Qt::NoPen);
    g.setBrush(abierto ? QColor(40, 150, 60) : QColor(200, 150, 30));
    // Painted after the shackle, so that the body covers the ends of its legs when closed.
    g.drawRoundedRect(5, 15, 22, 15, 3, 3);
    g.setBrush(QColor(40, 40, 40));
    g.drawEllipse(QPointF(16, 21), 2.5, 2.5);
    g.drawRect(15, 22, 2, 5);
    return p;
}

// A ring around (6, 6), a diagonal shaft, and two teeth that leave the shaft at (14, 14) and (16,
// 16).
QPixmap llave() {
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(180, 130, 20), 2.5));
    g.drawEllipse(QPointF(6, 6), 4, 4);
    g.drawLine(QPointF(9, 9), QPointF(18, 18));
    g.drawLine(QPointF(14, 14), QPointF(17, 11));
    g.drawLine(QPointF(16, 16), QPointF(19, 13));
    return p;
}

} // namespace

namespace {

// The exercise entries as the form states them: objectName and text, in the
// menus' order.
struct EntradasDelFormulario {
    QStringList nombres;
    QStringList textos;
};

// Builds a temporary main window from the form on the first call and reads the entries off its two
// exercise menus, so the form remains the one place that lists them. Creating widgets needs a
// running QApplication, so this cannot be called from a static initialiser. Later calls return the
// same lists.
const EntradasDelFormulario& entradasDelFormulario() {
    static const EntradasDelFormulario entradas = [] {
        QMainWindow ventana;
        Ui::TMenuPrincipal formulario;
        formulario.setupUi(&ventana);
        EntradasDelFormulario e;
        for (const QMenu* menu : {formulario.Funciones, formulario.AlgoritCifrado})
            for (const QAction* a : menu->actions())
                if (!a->isSeparator()) {
                    // Both lists grow together, so one index gives an entry's name and its text;
                    // textoDeEntrada relies on it.
                    e.nombres << a->objectName();
                    e.textos << a->text();
                }
        return e;
    }();
    return entradas;
}

} // namespace

const QStringList& TMenuPrincipal::entradasDePractica() { return entradasDelFormulario().nombres; }

QString TMenuPrincipal::textoDeEntrada(const QString& entrada) {
    const EntradasDelFormulario& e = entradasDelFormulario();
    const qsizetype i = e.nombres.indexOf(entrada);
    return i < 0 ? QString() : e.textos[i];
}

TMenuPrincipal::TMenuPrincipal(Abridor abrir, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TMenuPrincipal>()), abrir_(std::move(abrir)) {
    ui->setupUi(this);

    for (const auto& [menu, nombres] : kSeparadores) {
        // The names in kSeparadores must be those of menus in the form, since the result is used
        // directly; setupUi has to run first.
        auto* m = findChild<QMenu*>(QString::fromLatin1(menu));
        int k = 0;
        // Separators are matched by position: in "Funciones" the first becomes N3, the second N4
        // and the third N5. `k` moves only on a separator, and one beyond the list keeps the name
        // it has.
        for (QAction* a : m->actions())
            if (a->isSeparator() && k < nombres.size()) a->setObjectName(nombres[k++]);
    }

    ui->Image1->setPixmap(candado(false));
    ui->Image2->setPixmap(candado(true));
    ui->Image3->setPixmap(llave());
    ui->Image3->setScaledContents(true);
    // A QLabel has no clicked signal, so eventFilter catches the clicks on the two padlocks.
    ui->Image1->installEventFilter(this);
    ui->Image2->installEventFilter(this);
    // The pictures share one place: the hidden ones keep their room, so the
    // window does not change as they come and go.
    for (QLabel* imagen : {ui->Image2, ui->Image3}) {
        QSizePolicy politica = imagen->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        imagen->setSizePolicy(politica);
    }
    presentacion::sugerirEstilos(this);
    presentacion::escalarFuentes(this);
    // The colours the form names, readable on a dark palette too.
    colores::adaptar(this);
    // Every menu of the bar stays on the bar (none behind the overflow button).
    centralWidget()->setMinimumWidth(
        std::max(ui->MainMenu1->sizeHint().width(), centralWidget()->layout()->minimumSize().width()));

    connect(ui->ButtonSalir, &QPushButton::clicked, this, &TMenuPrincipal::SalirClick);
    ui->Salir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(ui->Salir, &QAction::triggered, this, &TMenuPrincipal::SalirClick);
    connect(ui->Ayuda, &QAction::triggered, this, &TMenuPrincipal::AyudaClick);
    connect(ui->Autor, &QAction::triggered, this, &TMenuPrincipal::AutorClick);

    // The records are consulted just once, here, so they must be registered before the menu is
    // built; an entry whose record came later would stay disabled.
    for (const QString& entrada : entradasDePractica()) {
        auto* accion = findChild<QAction*>(entrada);
        const bool existe = registro::porEntrada(entrada) != nullptr;
        accion->setEnabled(existe);
        // Captures the entry's name rather than its record, which abrirPractica looks up again on
        // each click.
        if (existe) connect(accion, &QAction::triggered, this, [this, entrada] { abrirPractica(entrada); });
    }
}

TMenuPrincipal::~TMenuPrincipal() = default;

// The action's objectName marks the offer as made: a second call returns at once and the first
// `hoja` stays in use.
void TMenuPrincipal::ofrecerHojaExamen(HojaExamen hoja) {
    if (findChild<QAction*>(QStringLiteral("HojaExamen"))) return;
    auto* accion = new QAction(QStringLiteral("&Hoja de examen…"), this);
    accion->setObjectName(QStringLiteral("HojaExamen"));
    ui->Archivo->addAction(accion);
    connect(accion, &QAction::triggered, this, [this, hoja = std::move(hoja)] { hoja(this); });
}

// `entrada` must have a record; the constructor ensures it by connecting just the entries that do.
void TMenuPrincipal::abrirPractica(const QString& entrada) {
    const registro::Practica* practica = registro::porEntrada(entrada);
    hide();
#ifdef Q_OS_WASM
    // This call returns at once, so the menu cannot reappear on the next line as on the desktop:
    // the callback shows it when the window hides. The window is deleted there too, hence no
    // unique_ptr.
    navegador::mostrarModal(abrir_(*practica, nullptr), [this] { show(); });
#else
    {
        // The window has no parent, so this pointer is its owner. The inner block ends its life
        // before show(), and the exercise is already destroyed when the menu comes back.
        std::unique_ptr<QDialog> ventana(abrir_(*practica, nullptr));
        ventana->exec();
    }
    show();
#endif
}

// Goes through close() rather than quitting directly, so that closeEvent handles every way out.
void TMenuPrincipal::SalirClick() { close(); }

void TMenuPrincipal::closeEvent(QCloseEvent* evento) {
    // The base class answers first; the test below reads whether it accepted the close.
    QMainWindow::closeEvent(evento);
    // Closing the main window ends the program (by "&Salir", its menu entry
    // or the close box); nothing else does (see Aplicacion).
#ifdef Q_OS_WASM
    if (evento->isAccepted()) navegador::terminar();
#else
    if (evento->isAccepted()) QCoreApplication::quit();
#endif
}

void TMenuPrincipal::AyudaClick() { mensajes::mostrar(QStringLiteral("No disponible."), this); }

void TMenuPrincipal::AutorClick() {
    mensajes::mostrar(QStringLiteral("Prácticas de la asignatura de Criptografía, curso 1999-2000."), this);
}

// Flips each picture between hidden and shown, so two calls restore the starting state. isHidden()
// reads the widget's own flag, not whether it is on screen, and so gives the right answer even
// while the menu itself is hidden.
void TMenuPrincipal::Truquillo() {
    ui->Image1->setVisible(ui->Image1->isHidden());
    ui->Image2->setVisible(ui->Image2->isHidden());
    ui->Image3->setVisible(ui->Image3->isHidden());
}

// A left-button release on a padlock swaps the pictures and goes no further; everything else takes
// the base class's path. The event type is tested before the cast, because only then is the event
// known to be a QMouseEvent.
bool TMenuPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
    if ((objeto == ui->Image1 || objeto == ui->Image2) && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        Truquillo();
        return true;
    }
    return QMainWindow::eventFilter(objeto, evento);
}
