// SPDX-License-Identifier: GPL-3.0-or-later
#include "ensenanza/VistaPractica.h"

#include "platform/Sorteo.h"
#include "shell/Colocacion.h"
#include "ensenanza/EstadoVentana.h"
#include "salida/Impresion.h"
#include "ensenanza/PanelPasos.h"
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
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace vista_practica {

namespace {

// A growing table is practised on its first rows only: enough for the
// method, not a morning's work.
constexpr int kMaxFilas = 64;

// What the window's main action gives for some inputs.
struct Solucion {
    pasos::Celdas filas;    // the grid's rows under its header, as the window writes them
    std::vector<std::vector<traza::Celda>> celdas;  // the same rows typed, from the trace
    std::shared_ptr<const traza::Traza> traza;      // the trace they come from
    pasos::Campos salidas;  // the outputs shown after the action
    QStringList datos;      // the inputs the action rewrote or the values it drew, "P = 7"
};

bool esSalida(const registro::Practica& r, const QString& nombre) {
    return std::any_of(r.resultados.begin(), r.resultados.end(), [&](const registro::Resultado& s) { return s.nombre == nombre; });
}

// The record's input fields (not its output fields).
QStringList entradas(const registro::Practica& r) {
    QStringList nombres;
    for (const registro::Campo& c : r.campos)
        if (!esSalida(r, c.nombre)) nombres << c.nombre;
    return nombres;
}

QString etiquetaDe(const registro::Practica& r, const std::string& nombre) {
    for (const registro::Campo& c : r.campos)
        if (c.nombre.toStdString() == nombre) return c.etiqueta;
    return QString::fromStdString(nombre);
}

// The solution from the record's own computation: its checks first (what()
// of what they throw is the window's message, left in `mensaje`), then the
// trace for these inputs, its first rows. Nothing when the checks refuse the
// inputs or the table is empty.
std::optional<Solucion> resolver(const registro::Practica& r, const pasos::Campos& campos, std::optional<std::uint64_t> numero,
                                 QString* mensaje = nullptr) {
    const registro::Ejercitar& e = *r.practica;
    traza::Traza t;
    try {
        if (e.comprobar) e.comprobar(campos);
        t = e.resolver(campos, numero);
    } catch (const std::exception& error) {
        if (mensaje) *mensaje = QString::fromUtf8(error.what());
        return std::nullopt;
    }
    const int filas = std::min(vista_pasos::filasConTexto(t), kMaxFilas);
    if (filas <= 0) return std::nullopt;
    Solucion s;
    for (std::size_t f = 0; f < static_cast<std::size_t>(filas); ++f) {
        std::vector<traza::Celda> celdas;
        std::vector<std::string> textos;
        for (int c = 0; c < t.tabla->columnas(); ++c) {
            celdas.push_back(t.tabla->celda(f, c));
            textos.push_back(celdas.back().texto);
        }
        s.celdas.push_back(std::move(celdas));
        s.filas.push_back(std::move(textos));
    }
    for (const traza::Valor& v : t.resultados) s.salidas.emplace_back(v.nombre, v.celda.texto);
    for (const traza::Valor& v : t.sorteados) s.datos << etiquetaDe(r, v.nombre) + QStringLiteral(" = ") + texto::aQt(v.celda.texto);
    s.traza = std::make_shared<const traza::Traza>(std::move(t));
    return s;
}


correccion::Plantilla plantillaDe(const registro::Practica& r) { return r.practica->plantilla(); }

// The numbered exercises the record gives (empty: none).
const std::function<pasos::Campos(std::uint64_t)>& ejercicioDe(const registro::Practica& r) { return r.practica->ejercicio; }

// The practice table's headers: the trace's, or the grid's own. A table of
// the practice's own (no grid) has the trace's.
QStringList cabeceraDe(const StringGrid* rejilla, const Solucion& s) {
    QStringList cabecera;
    if (s.traza && !s.traza->cabecera.empty() && (!rejilla || rejilla->hasFixedHeaderRow())) {
        for (const std::string& t : s.traza->cabecera) cabecera << texto::aQt(t);
        return cabecera;
    }
    if (rejilla && rejilla->hasFixedHeaderRow())
        for (int c = 0; c < rejilla->columnCount(); ++c) cabecera << rejilla->cell(c, 0);
    return cabecera;
}

// The columns a sheet's table has: the header's, the grid's or the trace's.
int columnasDe(const StringGrid* rejilla, const QStringList& cabecera, const Solucion& s) {
    const int deTabla = rejilla ? rejilla->columnCount() : (s.traza && s.traza->tabla ? s.traza->tabla->columnas() : 0);
    return std::max<int>(static_cast<int>(cabecera.size()), deTabla);
}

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
    void nuevoEjercicio();
    void cargarTecleado();
    void cargar(std::uint64_t numero);
    void imprimir();
    void actualizarBotones();
    void senalarAnteriores();
    int primeraFila() const { return rejilla_ && rejilla_->hasFixedHeaderRow() ? 1 : 0; }

    QDialog* ventana_;
    const registro::Practica& registro_;
    StringGrid* rejilla_;  // null: the practice has a table of its own
    colocacion::Lugar lugar_;
    TablaPractica* tabla_ = nullptr;
    QLabel* nota_ = nullptr;
    QLabel* notaAnterior_ = nullptr;  // beside a result kept from the data before a numbered exercise was loaded
    QPushButton* corregir_ = nullptr;
    QPushButton* pista_ = nullptr;
    QPushButton* solucion_ = nullptr;
    QPushButton* respuestas_ = nullptr;
    std::optional<std::pair<int, int>> pistaDada_;  // the cell whose rule the last hint gave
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
        connect(v, &VentanaPractica::trazaCambiada, this, [v, renovado] {
            if (v->traza()) renovado();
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
    const QStringList cabecera = cabeceraDe(rejilla_, *s);
    if (!rejilla_) {
        empezarSinRejilla(cabecera, *s);
        return;
    }
    tabla_->setFont(rejilla_->font());
    tabla_->preparar(cabecera, s->celdas, plantillaDe(registro_), primeraFila());
    trazaSolucion_ = s->traza;
    // The grid's font, rows as high as the grid's and columns at least as
    // wide, so the table reads like it and lines up with the captions beside
    // it.
    for (int f = 0; f < tabla_->rowCount() && f + primeraFila() < rejilla_->rowCount(); ++f)
        tabla_->setRowHeight(f, rejilla_->rowHeight(f + primeraFila()));
    for (int c = 0; c < tabla_->columnCount() && c < rejilla_->columnCount(); ++c)
        tabla_->setColumnWidth(c, std::max(tabla_->columnWidth(c), rejilla_->columnWidth(c)));
    tabla_->setVerticalScrollBarPolicy(rejilla_->verticalScrollBarPolicy());
    tabla_->setHorizontalScrollBarPolicy(rejilla_->horizontalScrollBarPolicy());
    tabla_->setFrameShape(rejilla_->frameShape());
    tabla_->setSizePolicy(rejilla_->sizePolicy());
    // Practice started again over a running one keeps what the window showed
    // before the first: the grid is hidden by practice itself now.
    if (!practicando_) {
        tabla_->setTamanoSugerido(rejilla_->isVisible() ? rejilla_->size() : rejilla_->sizeHint());
        rejillaVisible_ = rejilla_->isVisibleTo(ventana_);
    }
    rejilla_->hide();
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
    tabla_->preparar(cabecera, s.celdas, plantillaDe(registro_), 0);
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
    const QString donde = QStringLiteral("Fila %1: ").arg(fila + 1);
    if (const auto& deCasilla = registro_.practica->pista; deCasilla && trazaSolucion_) {
        const pasos::Pista p = deCasilla(*trazaSolucion_, fila, columna);
        if (pistaDada_ != casilla) {
            pistaDada_ = casilla;
            tabla_->setCurrentCell(fila, columna);
            nota_->setText(donde + texto::aQt(p.regla) + QStringLiteral(" (Otra «Pista» rellena la casilla.)"));
        } else {
            pistaDada_.reset();
            tabla_->rellenar(fila, columna);
            nota_->setText(donde + texto::aQt(p.paso));
        }
        actualizarBotones();
        return;
    }
    const std::string explicacion = explicacionDe(fila);
    if (pistaDada_ != casilla) {
        pistaDada_ = casilla;
        tabla_->setCurrentCell(fila, columna);
        // The cell by its column's header, or by its row's caption in a
        // transposed table (Vigenère's "Clave").
        const QTableWidgetItem* cabecera = tabla_->horizontalHeaderItem(columna);
        QString nombre = cabecera ? cabecera->text() : QString();
        if (nombre.isEmpty() && fila < registro_.filasTraspuestas.size()) nombre = registro_.filasTraspuestas[fila];
        const QString que = nombre.isEmpty() ? QStringLiteral("esta casilla") : QStringLiteral("«%1»").arg(nombre);
        const QString regla = explicacion.empty() ? QStringLiteral("falta %1.").arg(que)
                                                  : texto::aQt(correccion::sin_valores(explicacion, tabla_->pendientes(fila)));
        nota_->setText(donde + regla + QStringLiteral(" (Otra «Pista» rellena %1.)").arg(que));
    } else {
        pistaDada_.reset();
        tabla_->rellenar(fila, columna);
        nota_->setText(donde + (explicacion.empty() ? QStringLiteral("casilla rellenada.") : texto::aQt(explicacion)));
    }
    actualizarBotones();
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
    if (auto* v = qobject_cast<VentanaPractica*>(ventana_); v && v->traza() && !v->traza()->entradas.empty()) {
        bool iguales = true;
        for (const auto& [nombre, texto] : v->traza()->entradas)
            if (auto* w = ventana_->findChild<QWidget*>(QString::fromStdString(nombre)))
                iguales = iguales && estado_ventana::textoDe(w) == texto;
        if (iguales) {
            if (notaAnterior_) notaAnterior_->hide();
            return;
        }
    }
    QLabel* primero = nullptr;
    int cuantos = 0;
    for (const registro::Resultado& res : registro_.resultados) {
        auto* l = ventana_->findChild<QLabel*>(res.nombre);
        if (!l || !l->isVisibleTo(ventana_) || l->text().trimmed().isEmpty()) continue;
        if (!primero) primero = l;
        ++cuantos;
    }
    if (!primero) {
        if (notaAnterior_) notaAnterior_->hide();
        return;
    }
    if (!notaAnterior_) {
        notaAnterior_ = new QLabel(ventana_);
        notaAnterior_->setObjectName(QStringLiteral("NotaDatosAnteriores"));
        notaAnterior_->setWordWrap(true);
        colocacion::colocarDespues(ventana_, primero, notaAnterior_);
    }
    notaAnterior_->setText(cuantos == 1 ? QStringLiteral("Este resultado es de los datos anteriores, hasta el próximo cálculo.")
                                        : QStringLiteral("Estos resultados son de los datos anteriores, hasta el próximo cálculo."));
    notaAnterior_->show();
}

void Practica::imprimir() {
    bool ok = false;
    const int cuantos = QInputDialog::getInt(ventana_, QStringLiteral("Imprimir hoja de ejercicios"),
                                             QStringLiteral("¿Cuántos ejercicios seguidos?"), 10, 1, 100, 1, &ok);
    if (!ok) return;
    bool leido = false;
    std::uint64_t primero = numero_->text().trimmed().toULongLong(&leido);
    if (!leido || primero < 1 || primero > sorteo::kMaxNumero) {
        primero = QRandomGenerator::global()->bounded(1u, static_cast<quint32>(sorteo::kMaxNuevo) + 1u);
        numero_->setText(QString::number(primero));
    }
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(ventana_->windowTitle());
    if (!impresion::elegirImpresora(impresora, ventana_)) return;
    if (!imprimirHoja(ventana_, primero, cuantos, impresora))
        mensajes::mostrar(mensajes::error(QStringLiteral("No se ha podido imprimir la hoja de ejercicios.")), ventana_);
}

// --- The sheet ---

QString html(const QString& t) { return t.toHtmlEscaped(); }

QString htmlDatos(const registro::Practica& r, const pasos::Campos& campos) {
    QString h = QStringLiteral("<p>");
    bool primero = true;
    for (const auto& [nombre, valor] : campos) {
        if (!primero) h += QStringLiteral("<br>");
        primero = false;
        h += html(etiquetaDe(r, nombre)) + QStringLiteral(": <b>") + html(texto::aQt(valor)) + QStringLiteral("</b>");
    }
    return h + QStringLiteral("</p>");
}

QString htmlTabla(const QStringList& cabecera, const pasos::Celdas& filas, const correccion::Plantilla* dadas, int primeraFila,
                  int columnas) {
    QString h = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    if (!cabecera.isEmpty()) {
        h += QStringLiteral("<tr>");
        for (const QString& c : cabecera) h += QStringLiteral("<th>") + html(c) + QStringLiteral("</th>");
        h += QStringLiteral("</tr>");
    }
    for (std::size_t f = 0; f < filas.size(); ++f) {
        h += QStringLiteral("<tr>");
        for (int c = 0; c < columnas; ++c) {
            const auto& fila = filas[f];
            QString t = static_cast<std::size_t>(c) < fila.size() ? texto::aQt(fila[static_cast<std::size_t>(c)]) : QString();
            if (dadas && !dadas->dada(c, static_cast<int>(f) + primeraFila)) t.clear();
            h += QStringLiteral("<td>") + (t.isEmpty() ? QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;") : html(t)) +
                 QStringLiteral("</td>");
        }
        h += QStringLiteral("</tr>");
    }
    return h + QStringLiteral("</table>");
}

} // namespace

void instalar(QDialog* ventana, const registro::Practica& registro, const colocacion::Lugar& lugar) {
    const registro::Practica* r = &registro;
    if (!r->practica) return;
    // Without a step grid the practice has a table of its own.
    auto* rejilla = r->rejilla.isEmpty() ? nullptr : ventana->findChild<StringGrid*>(r->rejilla);
    if (!r->rejilla.isEmpty() && !rejilla) return;
    (new Practica(ventana, *r, rejilla, lugar))->montar();
}

bool imprimirHoja(QDialog* ventana, std::uint64_t primero, int cuantos, QPrinter& impresora) {
    const registro::Practica* r = registro::porVentana(ventana->objectName());
    if (!r || !r->practica || !ejercicioDe(*r) || cuantos < 1 || primero < 1 || primero > sorteo::kMaxNumero)
        return false;
    auto* rejilla = r->rejilla.isEmpty() ? nullptr : ventana->findChild<StringGrid*>(r->rejilla);
    if (!r->rejilla.isEmpty() && !rejilla) return false;
    const std::uint64_t ultimo = std::min<std::uint64_t>(primero + static_cast<std::uint64_t>(cuantos) - 1, sorteo::kMaxNumero);
    const int primeraFila = rejilla && rejilla->hasFixedHeaderRow() ? 1 : 0;
    const correccion::Plantilla plantilla = plantillaDe(*r);

    QString enunciados, soluciones;
    for (std::uint64_t n = primero; n <= ultimo; ++n) {
        const pasos::Campos campos = ejercicioDe(*r)(n);
        const auto s = resolver(*r, campos, n);
        const QString titulo = QStringLiteral("<h3>Ejercicio nº %1</h3>").arg(n);
        enunciados += titulo + htmlDatos(*r, campos);
        soluciones += titulo + htmlDatos(*r, campos);
        if (!s) {
            soluciones += QStringLiteral("<p>Los datos no dan tabla.</p>");
            continue;
        }
        const QStringList cabecera = cabeceraDe(rejilla, *s);
        const int columnas = columnasDe(rejilla, cabecera, *s);
        // The values the computation draws itself (Lehman-Peralta's bases)
        // belong to the statement: the student works with them.
        if (!s->datos.isEmpty()) enunciados += QStringLiteral("<p>Datos: ") + html(s->datos.join(QStringLiteral(", "))) + QStringLiteral("</p>");
        enunciados += htmlTabla(cabecera, s->filas, &plantilla, primeraFila, columnas);
        if (!s->datos.isEmpty()) soluciones += QStringLiteral("<p>Datos: ") + html(s->datos.join(QStringLiteral(", "))) + QStringLiteral("</p>");
        soluciones += htmlTabla(cabecera, s->filas, nullptr, primeraFila, columnas);
        QString resultados;
        for (const auto& [nombre, valor] : s->salidas) {
            QString prefijo;
            for (const registro::Resultado& res : r->resultados)
                if (res.nombre.toStdString() == nombre) prefijo = res.prefijo;
            if (!valor.empty()) resultados += html(prefijo + texto::aQt(valor)).replace(QLatin1Char('\n'), QStringLiteral("<br>")) + QStringLiteral("<br>");
        }
        if (!resultados.isEmpty()) soluciones += QStringLiteral("<p>") + resultados + QStringLiteral("</p>");
    }
    const QString rango = primero == ultimo ? QStringLiteral("Ejercicio nº %1").arg(primero)
                                            : QStringLiteral("Ejercicios nº %1 a %2").arg(primero).arg(ultimo);
    const QString cabeza = QStringLiteral("<h2>") + html(ventana->windowTitle()) + QStringLiteral("</h2><p>") + rango + QStringLiteral("</p>");
    const QString documento = QStringLiteral("<html><body>") + cabeza + enunciados +
                              QStringLiteral("<h2 style=\"page-break-before: always\">Soluciones</h2><p>") + html(ventana->windowTitle()) +
                              QStringLiteral(" · ") + rango + QStringLiteral("</p>") + soluciones + QStringLiteral("</body></html>");
    QTextDocument doc;
    doc.setHtml(documento);
    doc.print(&impresora);
    return true;
}

} // namespace vista_practica
