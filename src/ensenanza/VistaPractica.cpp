// SPDX-License-Identifier: GPL-3.0-or-later
#include "ensenanza/VistaPractica.h"

#include "ensenanza/HojaEjercicios.h"
#include "ensenanza/SolucionPractica.h"

#include "platform/Sorteo.h"
#include "shell/Colocacion.h"
#include "ensenanza/EstadoVentana.h"
#include "ensenanza/PanelPasos.h"
#include "ensenanza/VentanaCalculo.h"
#include "shell/Registro.h"
#include "shell/VentanaPractica.h"
#include "ensenanza/VistaPasos.h"
#include "widgets/Accesible.h"
#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"
#include "widgets/TablaPractica.h"
#include "widgets/Texto.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace vista_practica {

using solucion_practica::cabeceraDe;
using solucion_practica::entradas;
using solucion_practica::resolver;
using solucion_practica::Solucion;

namespace {

// The numbered exercises the record gives (empty: none).
const std::function<pasos::Campos(std::uint64_t)>& ejercicioDe(const registro::Practica& r) { return r.practica->ejercicio; }

QPushButton* nuevoBoton(QWidget* ventana, QWidget* fila, QBoxLayout* caja, const QString& texto, const QString& nombre,
                        const QString& ayuda) {
    QPushButton* b = botonDeAyuda(ventana, fila, texto, nombre);
    b->setToolTip(ayuda);
    caja->addWidget(b);
    return b;
}

// Puts the practice table where the grid is, in the layout the form names as
// the grid's, so that it takes the grid's room while the grid is hidden.
void colocarJunto(QLayout* l, StringGrid* rejilla, TablaPractica* tabla) {
    if (!rejilla) return;  // a table of the practice's own goes in the practice row
    const int i = l ? l->indexOf(rejilla) : -1;
    if (auto* caja = qobject_cast<QBoxLayout*>(l); caja && i >= 0) {
        caja->insertWidget(i + 1, tabla, caja->stretch(i));
    } else if (auto* rejillaLayout = qobject_cast<QGridLayout*>(l); rejillaLayout && i >= 0) {
        int fila = 0, columna = 0, filas = 1, columnas = 1;
        rejillaLayout->getItemPosition(i, &fila, &columna, &filas, &columnas);
        rejillaLayout->addWidget(tabla, fila, columna, filas, columnas);
    } else if (auto* padre = rejilla->parentWidget(); padre && padre->layout()) {
        padre->layout()->addWidget(tabla);  // a window that names no place
    }
}

class Practica : public QObject {
public:
    Practica(QDialog* ventana, const registro::Practica& registro, StringGrid* rejilla, const colocacion::Lugar& lugar)
        : QObject(ventana), ventana_(ventana), registro_(registro), rejilla_(rejilla), lugar_(lugar) {}

    void montar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == numero_ && evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            // Enter loads the number typed, and goes no further: the
            // window's default button is not pressed.
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                cargarTecleado();
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    void practicar();
    void empezarSinRejilla(const QStringList& cabecera, const Solucion& s);
    void empezado(const Solucion& s);
    void terminar();
    void corregir();
    void pista();
    void verSolucion();
    void misRespuestas();
    std::string explicacionDe(int fila) const;
    correccion::Pista pistaDe(int fila, int columna) const;
    void abrirCalculo(const pasos::Calculo& calculo);
    void nuevoEjercicio();
    void cargarTecleado();
    void cargar(std::uint64_t numero);
    void imprimir();
    void actualizarBotones();
    void senalarAnteriores();
    int primeraFila() const { return rejilla_ && rejilla_->hasFixedHeaderRow() ? 1 : 0; }

    QDialog* ventana_;
    const registro::Practica& registro_;
    StringGrid* rejilla_;  // null: the window has no step grid, the practice a table of its own
    colocacion::Lugar lugar_;
    TablaPractica* tabla_ = nullptr;
    QLabel* nota_ = nullptr;
    QLabel* notaAnterior_ = nullptr;  // beside a result kept from the data before a numbered exercise was loaded
    QVBoxLayout* columnaPractica_ = nullptr;  // the practice row's column
    std::shared_ptr<const traza::Traza> ultimaTraza_;  // the last computation the window showed
    QPushButton* corregir_ = nullptr;
    QPushButton* pista_ = nullptr;
    QPushButton* solucion_ = nullptr;
    QPushButton* respuestas_ = nullptr;
    std::optional<std::pair<int, int>> pistaDada_;  // the cell whose rule the last hint gave
    QPointer<VentanaCalculo> calculo_;              // the sub-computation the last hint opened
    QLineEdit* numero_ = nullptr;
    bool practicando_ = false;
    bool rejillaVisible_ = true;  // the grid was shown when practice started (some windows show it with the first result)
    std::shared_ptr<const traza::Traza> trazaSolucion_;  // the solution's trace, for the hints' explanations
    std::optional<std::uint64_t> cargado_;
};

void Practica::montar() {
    QWidget* anterior = vista_pasos::ultimoEnTabulacion(ventana_);

    tabla_ = new TablaPractica(ventana_);
    tabla_->setAccessibleName(QStringLiteral("Tabla de práctica"));
    tabla_->hide();
    colocarJunto(lugar_.rejilla, rejilla_, tabla_);

    auto* fila = new QWidget(ventana_);
    fila->setObjectName(QStringLiteral("FilaPractica"));
    auto* columna = new QVBoxLayout(fila);
    columna->setContentsMargins(0, 0, 0, 0);
    columnaPractica_ = columna;
    // A window without a step grid has the table above the practice buttons.
    if (!rejilla_) columna->addWidget(tabla_);
    auto* botones = new QHBoxLayout;
    columna->addLayout(botones);
    QPushButton* empezar = nuevoBoton(ventana_, fila, botones, QStringLiteral("Practicar"), QStringLiteral("Practicar"),
                                        QStringLiteral("Muestra la tabla vacía para rellenarla a mano."));
    corregir_ = nuevoBoton(ventana_, fila, botones, QStringLiteral("Corregir"), QStringLiteral("Corregir"),
                           QStringLiteral("Marca cada casilla rellenada como correcta o incorrecta."));
    pista_ = nuevoBoton(ventana_, fila, botones, QStringLiteral("Pista"), QStringLiteral("Pista"),
                        QStringLiteral("Explica la regla de la primera casilla vacía o incorrecta; otra vez, la rellena."));
    solucion_ = nuevoBoton(ventana_, fila, botones, QStringLiteral("Ver solución"), QStringLiteral("VerSolucion"),
                           QStringLiteral("Muestra los valores del algoritmo; en color, las casillas que faltaban o estaban mal."));
    respuestas_ = nuevoBoton(ventana_, fila, botones, QStringLiteral("Mis respuestas"), QStringLiteral("MisRespuestas"),
                             QStringLiteral("Vuelve a mostrar lo que usted escribió."));
    botones->addStretch();
    connect(empezar, &QPushButton::clicked, this, [this] { practicar(); });
    connect(corregir_, &QPushButton::clicked, this, [this] { corregir(); });
    connect(pista_, &QPushButton::clicked, this, [this] { pista(); });
    connect(solucion_, &QPushButton::clicked, this, [this] { verSolucion(); });
    connect(respuestas_, &QPushButton::clicked, this, [this] { misRespuestas(); });

    if (ejercicioDe(registro_)) {
        auto* numerados = new QHBoxLayout;
        columna->addLayout(numerados);
        QPushButton* nuevo = nuevoBoton(ventana_, fila, numerados, QStringLiteral("Nuevo ejercicio"), QStringLiteral("NuevoEjercicio"),
                                        QStringLiteral("Escribe en los campos un ejercicio al azar, con su número."));
        auto* etiqueta = new QLabel(QStringLiteral("Ejercicio nº"), fila);
        numerados->addWidget(etiqueta);
        numero_ = new QLineEdit(fila);
        numero_->setObjectName(QStringLiteral("NumeroEjercicio"));
        numero_->setToolTip(QStringLiteral("El número del ejercicio: escriba uno y pulse Intro para cargarlo."));
        numero_->setMaximumWidth(numero_->fontMetrics().horizontalAdvance(QStringLiteral("9999999999")) + 16);
        numero_->installEventFilter(this);
        etiqueta->setBuddy(numero_);
        numerados->addWidget(numero_);
        QPushButton* hoja = nuevoBoton(ventana_, fila, numerados, QStringLiteral("Imprimir hoja de ejercicios…"),
                                       QStringLiteral("ImprimirHoja"),
                                       QStringLiteral("Imprime ejercicios numerados seguidos y, en hojas aparte, sus soluciones."));
        numerados->addStretch();
        connect(nuevo, &QPushButton::clicked, this, [this] { nuevoEjercicio(); });
        connect(hoja, &QPushButton::clicked, this, [this] { imprimir(); });
    }

    nota_ = new LineaExplicacion(fila);
    nota_->setObjectName(QStringLiteral("NotaPractica"));
    accesible::regionViva(nota_, QStringLiteral("Nota de la práctica"));
    columna->addWidget(nota_);

    // Right after the step panel, where the form puts it.
    colocacion::Lugar debajo = lugar_;
    if (auto* panel = ventana_->findChild<PanelPasos*>(); panel && lugar_.columna && lugar_.columna->indexOf(panel) >= 0)
        debajo.indice = lugar_.columna->indexOf(panel) + 1;
    colocacion::colocar(ventana_, debajo, fila);
    fila->show();

    // After the window's own controls in the tab order: the practice table
    // first, so that Tab from its last empty cell goes on to the buttons.
    if (anterior) QWidget::setTabOrder(anterior, tabla_);
    anterior = tabla_;
    for (QWidget* w : fila->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || w == tabla_ || tabla_->isAncestorOf(w)) continue;
        if (anterior) QWidget::setTabOrder(anterior, w);
        anterior = w;
    }

    // Whatever rewrites the grid (a new computation, a reset) ends practice,
    // and so does editing an input; without a grid, a new computation does.
    auto cambio = [this] { terminar(); };
    QAbstractItemModel* modelo = rejilla_ ? rejilla_->model() : nullptr;
    if (modelo) {
        connect(modelo, &QAbstractItemModel::dataChanged, this, cambio);
        connect(modelo, &QAbstractItemModel::modelReset, this, cambio);
        connect(modelo, &QAbstractItemModel::rowsInserted, this, cambio);
        connect(modelo, &QAbstractItemModel::rowsRemoved, this, cambio);
    } else if (auto* v = qobject_cast<VentanaPractica*>(ventana_)) {
        connect(v, &VentanaPractica::trazaCambiada, this, cambio);
    }
    alEditarEntradas(ventana_, fila, this, cambio);
    // The next computation renews the results: the note on earlier ones goes.
    auto renovado = [this] {
        if (notaAnterior_) notaAnterior_->hide();
    };
    if (auto* v = qobject_cast<VentanaPractica*>(ventana_))
        connect(v, &VentanaPractica::trazaCambiada, this, [this, v, renovado] {
            if (!v->traza()) return;
            ultimaTraza_ = v->traza();
            renovado();
        });
    if (modelo) {
        connect(modelo, &QAbstractItemModel::dataChanged, this, renovado);
        connect(modelo, &QAbstractItemModel::modelReset, this, renovado);
    }
    actualizarBotones();
}

void Practica::actualizarBotones() {
    corregir_->setEnabled(practicando_);
    pista_->setEnabled(practicando_);
    solucion_->setEnabled(practicando_);
    respuestas_->setEnabled(practicando_ && tabla_->mostrandoSolucion());
}

void Practica::practicar() {
    if (auto* panel = ventana_->findChild<PanelPasos*>()) panel->salir();
    const pasos::Campos campos = estado_ventana::camposDe(ventana_, entradas(registro_));
    QString mensaje;
    const auto s = resolver(registro_, campos, cargado_, &mensaje);
    if (!s) {
        // The window's own message for inputs it refuses.
        if (!mensaje.isEmpty()) mensajes::mostrar(mensaje, ventana_);
        return;
    }
    const registro::Ejercitar& e = *registro_.practica;
    // The window's own button brings the grid beside the table up to these
    // inputs, as the student would press it; what it rewrites ends nothing.
    if (auto* boton = e.preparar.isEmpty() || !rejilla_ ? nullptr : ventana_->findChild<QPushButton*>(e.preparar)) {
        boton->click();
        QCoreApplication::sendPostedEvents(rejilla_, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(rejilla_->model(), QEvent::MetaCall);
    }
    const QStringList cabecera = cabeceraDe(rejilla_, *s);
    if (!rejilla_) {
        empezarSinRejilla(cabecera, *s);
        return;
    }
    // A table of its own keeps the window's font beside a grid of another kind.
    tabla_->setFont(e.junto ? ventana_->font() : rejilla_->font());
    tabla_->preparar(cabecera, s->celdas, s->plantilla, primeraFila());
    trazaSolucion_ = s->traza;
    if (!e.junto) {
        // The grid's font, rows as high as the grid's and columns at least
        // as wide, so the table reads like it and lines up with the captions
        // beside it.
        for (int f = 0; f < tabla_->rowCount() && f + primeraFila() < rejilla_->rowCount(); ++f)
            tabla_->setRowHeight(f, rejilla_->rowHeight(f + primeraFila()));
        for (int c = 0; c < tabla_->columnCount() && c < rejilla_->columnCount(); ++c)
            tabla_->setColumnWidth(c, std::max(tabla_->columnWidth(c), rejilla_->columnWidth(c)));
        tabla_->setVerticalScrollBarPolicy(rejilla_->verticalScrollBarPolicy());
        tabla_->setHorizontalScrollBarPolicy(rejilla_->horizontalScrollBarPolicy());
        tabla_->setFrameShape(rejilla_->frameShape());
        tabla_->setSizePolicy(rejilla_->sizePolicy());
    }
    // Practice started again over a running one keeps what the window showed
    // before the first: the grid is hidden by practice itself now.
    if (!practicando_) {
        if (!e.junto) tabla_->setTamanoSugerido(rejilla_->isVisible() ? rejilla_->size() : rejilla_->sizeHint());
        rejillaVisible_ = rejilla_->isVisibleTo(ventana_);
    }
    // A table of its own stands beside the grid, which stays.
    if (!e.junto) rejilla_->hide();
    tabla_->show();
    // The focus leaves the field it was in before practice starts: the
    // field's leave handler may rewrite the grid, which must not end it.
    tabla_->setFocus(Qt::OtherFocusReason);
    // The grid tells its views of a change from the event loop: what it was
    // told before practice started is told now, and ends nothing.
    QCoreApplication::sendPostedEvents(rejilla_, QEvent::MetaCall);
    empezado(*s);
}

// A table of the practice's own, in the practice row: as large as its cells
// (up to a screenful of rows, which scroll), shown until practice ends.
void Practica::empezarSinRejilla(const QStringList& cabecera, const Solucion& s) {
    tabla_->preparar(cabecera, s.celdas, s.plantilla, 0);
    trazaSolucion_ = s.traza;
    constexpr int kFilasVistas = 16;
    const QHeaderView* arriba = tabla_->horizontalHeader();
    const QHeaderView* lado = tabla_->verticalHeader();
    int alto = 2 * tabla_->frameWidth() + (arriba->isHidden() ? 0 : arriba->sizeHint().height());
    for (int f = 0; f < std::min(tabla_->rowCount(), kFilasVistas); ++f) alto += tabla_->rowHeight(f);
    int ancho = 2 * tabla_->frameWidth() + (lado->isHidden() ? 0 : lado->sizeHint().width()) + arriba->length();
    if (tabla_->rowCount() > kFilasVistas) ancho += tabla_->verticalScrollBar()->sizeHint().width();
    tabla_->setTamanoSugerido(QSize(ancho, alto));
    tabla_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    tabla_->setMinimumSize(QSize(ancho, alto));
    tabla_->show();
    tabla_->setFocus(Qt::OtherFocusReason);
    empezado(s);
}

void Practica::empezado(const Solucion& s) {
    practicando_ = true;
    pistaDada_.reset();
    nota_->setText(s.datos.isEmpty() ? QString() : QStringLiteral("Datos: ") + s.datos.join(QStringLiteral(", ")));
    actualizarBotones();
}

void Practica::terminar() {
    if (!practicando_) return;
    practicando_ = false;
    const bool foco = tabla_->hasFocus();
    tabla_->hide();
    // A computation that showed its grid meanwhile keeps it shown.
    if (rejilla_ && rejillaVisible_) rejilla_->show();
    if (foco && rejilla_) rejilla_->setFocus(Qt::OtherFocusReason);
    if (calculo_) calculo_->close();
    nota_->clear();
    actualizarBotones();
}

void Practica::corregir() {
    if (!practicando_) return;
    pistaDada_.reset();
    nota_->setText(tabla_->resumen(tabla_->corregir()));
}

// The sentence of the solution's table row `fila`, "" when the record has
// none (a window stepped through marks explains steps, not rows).
std::string Practica::explicacionDe(int fila) const {
    if (const auto* filas = std::get_if<registro::PasosPorFilas>(&registro_.pasosTraza)) {
        if (trazaSolucion_ && filas->explicar) return filas->explicar(*trazaSolucion_, static_cast<std::size_t>(fila));
    }
    return {};
}

// The first hint on a cell gives the rule of its step, the values still to
// find left out; a second one on the same cell fills it in.
void Practica::pista() {
    if (!practicando_) return;
    tabla_->misRespuestas();
    const auto casilla = tabla_->casillaDePista();
    if (!casilla) {
        pistaDada_.reset();
        nota_->setText(tabla_->resumen(tabla_->corregir()));
        actualizarBotones();
        return;
    }
    const auto [fila, columna] = *casilla;
    const correccion::Pista p = pistaDe(fila, columna);
    if (pistaDada_ != casilla) {
        pistaDada_ = casilla;
        tabla_->setCurrentCell(fila, columna);
        // The cell by its column's header, or by its row's caption in a
        // transposed table (Vigenère's "Clave").
        const QTableWidgetItem* cabecera = tabla_->horizontalHeaderItem(columna);
        QString nombre = cabecera ? cabecera->text() : QString();
        if (nombre.isEmpty() && fila < registro_.filasTraspuestas.size()) nombre = registro_.filasTraspuestas[fila];
        const QString que = nombre.isEmpty() ? QStringLiteral("esta casilla") : QStringLiteral("«%1»").arg(nombre);
        nota_->setText((p.regla.empty() ? QStringLiteral("Fila %1: falta %2.").arg(fila + 1).arg(que) : texto::aQt(p.regla)) +
                       QStringLiteral(" (Otra «Pista» rellena %1.)").arg(que));
        if (p.calculo) abrirCalculo(*p.calculo);
    } else {
        pistaDada_.reset();
        tabla_->rellenar(fila, columna);
        nota_->setText(p.explicacion.empty() ? QStringLiteral("Fila %1: casilla rellenada.").arg(fila + 1) : texto::aQt(p.explicacion));
    }
    actualizarBotones();
}

// The hint the record gives for the cell, or the stepping's sentence for its
// row. A sentence names its own step ("Paso 3", "Ronda 2", "Bloque 1"), or
// the cell selected shows which it is: the note adds no row number of its
// own beside it.
correccion::Pista Practica::pistaDe(int fila, int columna) const {
    const registro::Ejercitar& e = *registro_.practica;
    if (e.pista && trazaSolucion_) return e.pista(*trazaSolucion_, fila, columna, texto::aAnsi(tabla_->respuesta(fila, columna)));
    const std::string explicacion = explicacionDe(fila);
    if (explicacion.empty()) return {};
    return {correccion::sin_valores(explicacion, tabla_->pendientes(fila)), explicacion};
}

// One sub-computation beside the table at a time: the last hint's.
void Practica::abrirCalculo(const pasos::Calculo& calculo) {
    if (calculo_) calculo_->close();
    calculo_ = new VentanaCalculo(calculo, ventana_);
    calculo_->show();
    calculo_->raise();
}

// The solution beside the attempt: the table shows the algorithm's values,
// the cells the student missed in colour, and the note the student's count;
// "Mis respuestas" brings the answers back.
void Practica::verSolucion() {
    if (!practicando_) return;
    pistaDada_.reset();
    const TablaPractica::Recuento r = tabla_->verSolucion();
    nota_->setText(QStringLiteral("La tabla muestra la solución; en color, las casillas que faltaban o estaban mal. Sus respuestas: %1 de %2 casillas correctas.")
                       .arg(r.correctas)
                       .arg(r.total));
    actualizarBotones();
}

void Practica::misRespuestas() {
    if (!practicando_) return;
    tabla_->misRespuestas();
    nota_->setText(tabla_->resumen(tabla_->corregir()));
    actualizarBotones();
}

void Practica::nuevoEjercicio() {
    const auto n = static_cast<std::uint64_t>(QRandomGenerator::global()->bounded(1u, static_cast<quint32>(sorteo::kMaxNuevo) + 1u));
    numero_->setText(QString::number(n));
    cargar(n);
}

void Practica::cargarTecleado() {
    bool ok = false;
    const qulonglong n = numero_->text().trimmed().toULongLong(&ok);
    if (!ok || n < 1 || n > sorteo::kMaxNumero) {
        nota_->setText(QStringLiteral("El número de ejercicio va de 1 a %1.").arg(sorteo::kMaxNumero));
        return;
    }
    numero_->setText(QString::number(n));
    cargar(n);
}

void Practica::cargar(std::uint64_t numero) {
    // Typed as the student would: the exercise's fields, and every memo it
    // does not give (an output, such as a ciphertext) emptied, so the
    // window's own change handlers clear what they clear.
    pasos::Campos campos = ejercicioDe(registro_)(numero);
    for (const registro::Campo& c : registro_.campos) {
        const std::string nombre = c.nombre.toStdString();
        const bool dado = std::any_of(campos.begin(), campos.end(), [&](const auto& e) { return e.first == nombre; });
        if (!dado && ventana_->findChild<QPlainTextEdit*>(c.nombre)) campos.emplace_back(nombre, std::string());
    }
    if (auto* panel = ventana_->findChild<PanelPasos*>()) {
        panel->salir();
        panel->explicacion()->clear();
    }
    estado_ventana::cargarEjemplo(ventana_, pasos::Ejemplo{{}, campos});
    // The grid's news of what the loading changed arrive now, before the
    // results still shown are looked at.
    if (rejilla_) {
        QCoreApplication::sendPostedEvents(rejilla_, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(rejilla_->model(), QEvent::MetaCall);
    }
    if (auto* panel = ventana_->findChild<PanelPasos*>()) panel->explicacion()->clear();
    cargado_ = numero;
    nota_->setText(QStringLiteral("Ejercicio nº %1").arg(numero));
    senalarAnteriores();
}

// A result the window keeps on screen when its inputs change (a result label
// stays until the next computation) belongs to the data before: a note
// beside the first one says so until the next computation.
void Practica::senalarAnteriores() {
    // Results computed from exactly these inputs are not earlier ones.
    if (auto* v = qobject_cast<VentanaPractica*>(ventana_);
        v && v->traza() && !v->traza()->entradas.empty() && estado_ventana::deLosDatosActuales(ventana_, *v->traza())) {
        if (notaAnterior_) notaAnterior_->hide();
        return;
    }
    // The results still on screen: those of the last computation the window
    // showed whose labels it still shows.
    int cuantos = 0;
    if (ultimaTraza_)
        for (const registro::Resultado& res : registro_.resultados) {
            const traza::Celda* c = ultimaTraza_->resultado(res.nombre.toStdString());
            auto* l = ventana_->findChild<QLabel*>(res.nombre);
            if (c && !c->texto.empty() && l && l->isVisibleTo(ventana_)) ++cuantos;
        }
    if (cuantos == 0) {
        if (notaAnterior_) notaAnterior_->hide();
        return;
    }
    if (!notaAnterior_) {
        // At the top of the practice row, where the form puts the panels.
        notaAnterior_ = new QLabel(ventana_);
        notaAnterior_->setObjectName(QStringLiteral("NotaDatosAnteriores"));
        notaAnterior_->setWordWrap(true);
        columnaPractica_->insertWidget(0, notaAnterior_);
    }
    notaAnterior_->setText(cuantos == 1 ? QStringLiteral("Este resultado es de los datos anteriores, hasta el próximo cálculo.")
                                        : QStringLiteral("Estos resultados son de los datos anteriores, hasta el próximo cálculo."));
    notaAnterior_->show();
}

void Practica::imprimir() { hoja_ejercicios::imprimirConDialogo(ventana_, numero_); }

} // namespace

void instalar(QDialog* ventana, const registro::Practica& registro, const colocacion::Lugar& lugar) {
    const registro::Practica* r = &registro;
    if (!r->practica) return;
    // Without a step grid the practice has a table of its own.
    auto* rejilla = r->rejilla.isEmpty() ? nullptr : ventana->findChild<StringGrid*>(r->rejilla);
    if (!r->rejilla.isEmpty() && !rejilla) return;
    (new Practica(ventana, *r, rejilla, lugar))->montar();
}

} // namespace vista_practica
