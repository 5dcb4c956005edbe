// SPDX-License-Identifier: GPL-3.0-or-later
// The browser test's hook, compiled into the web build for the test only
// (PRACTICAS_PRUEBA_WEB, cmake/Web.cmake): functions of the page's module
// that tell the test, as JSON, what the program shows and where a control is
// on the page, so that it clicks and types as a student does. They only read.
#include "shell/Registro.h"
#include "web/Volcado.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <emscripten.h>
#include <emscripten/bind.h>

#include <string>

namespace {

std::string json(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }
std::string json(const QJsonArray& a) { return QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString(); }

QJsonObject rectangulo(const QRect& r) {
    return {{QStringLiteral("x"), r.x()}, {QStringLiteral("y"), r.y()}, {QStringLiteral("w"), r.width()},
            {QStringLiteral("h"), r.height()}};
}

QMainWindow* menuPrincipal() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w)) return m;
    return nullptr;
}

// The exercise window on show, with its record.
QDialog* ventanaAbierta(const registro::Practica** practica) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
            if (const registro::Practica* p = registro::porVentana(d->objectName())) {
                *practica = p;
                return d;
            }
    return nullptr;
}

// Every record, with what the test needs to drive its window.
std::string practicas() {
    QJsonArray lista;
    for (const registro::Practica* p : registro::todas()) {
        QJsonArray campos;
        for (const registro::Campo& c : p->campos) campos.append(c.nombre);
        const auto ejemplos = p->ejemplos ? p->ejemplos() : std::vector<pasos::Ejemplo>{};
        lista.append(QJsonObject{
            {QStringLiteral("entrada"), p->entrada}, {QStringLiteral("ventana"), p->ventana},
            {QStringLiteral("principal"), p->principal}, {QStringLiteral("cerrar"), p->cerrar},
            {QStringLiteral("primero"), p->primero}, {QStringLiteral("rejilla"), p->rejilla},
            {QStringLiteral("campos"), campos}, {QStringLiteral("ejemplos"), static_cast<int>(ejemplos.size())},
            {QStringLiteral("botonEjemplo"), ejemplos.empty() ? QString() : QString::fromStdString(ejemplos.front().boton)}});
    }
    return json(lista);
}

// What is on the page: whether the main menu shows, the exercise window,
// the message box and any other dialog on show, the pop-up menu's entries.
std::string estado() {
    QJsonObject e;
    const QMainWindow* menu = menuPrincipal();
    e[QStringLiteral("menu")] = menu && menu->isVisible();
    const registro::Practica* p = nullptr;
    const QDialog* ventana = ventanaAbierta(&p);
    e[QStringLiteral("ventana")] = ventana ? ventana->objectName() : QString();
    QJsonArray dialogos;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w == ventana || qobject_cast<QMainWindow*>(w)) continue;
        if (auto* caja = qobject_cast<QMessageBox*>(w)) e[QStringLiteral("mensaje")] = caja->text();
        else if (qobject_cast<QDialog*>(w)) dialogos.append(QString::fromLatin1(w->metaObject()->className()));
    }
    e[QStringLiteral("dialogos")] = dialogos;
    QJsonArray entradas;
    if (auto* emergente = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        for (QAction* a : emergente->actions())
            if (!a->isSeparator() && a->isVisible())
                entradas.append(QJsonObject{{QStringLiteral("texto"), a->text()}, {QStringLiteral("activa"), a->isEnabled()},
                                            {QStringLiteral("lugar"), rectangulo(QRect(emergente->mapToGlobal(emergente->actionGeometry(a).topLeft()),
                                                                                      emergente->actionGeometry(a).size()))}});
    e[QStringLiteral("emergente")] = entradas;
    if (QWidget* foco = QApplication::focusWidget()) e[QStringLiteral("foco")] = foco->objectName();
    return json(e);
}

// Where an action is clicked: in its menu when that is open, else where the
// menu that holds it opens (the menu bar's entry, or the entry of the outer menu).
std::optional<QRect> lugarDeAccion(QAction* a) {
    for (QObject* o : a->associatedObjects()) {
        if (auto* m = qobject_cast<QMenu*>(o); m && m->isVisible())
            return QRect(m->mapToGlobal(m->actionGeometry(a).topLeft()), m->actionGeometry(a).size());
        if (auto* barra = qobject_cast<QMenuBar*>(o); barra && barra->isVisible())
            return QRect(barra->mapToGlobal(barra->actionGeometry(a).topLeft()), barra->actionGeometry(a).size());
    }
    for (QObject* o : a->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o))
            if (auto r = lugarDeAccion(m->menuAction())) return r;
    return std::nullopt;
}

// Where the control or menu entry `nombre` is on the page (of the exercise
// window on show, or of the main menu), or null.
std::string lugar(const std::string& nombre) {
    const QString n = QString::fromStdString(nombre);
    const registro::Practica* p = nullptr;
    QWidget* donde = ventanaAbierta(&p);
    if (!donde) donde = menuPrincipal();
    if (!donde) return "null";
    if (auto* w = donde->findChild<QWidget*>(n); w && w->isVisible())
        return json(rectangulo(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())));
    if (auto* a = donde->findChild<QAction*>(n))
        if (auto r = lugarDeAccion(a)) return json(rectangulo(*r));
    return "null";
}

// What the exercise window on show shows (volcado::ventana), or null.
std::string volcar() {
    const registro::Practica* p = nullptr;
    QDialog* ventana = ventanaAbierta(&p);
    return ventana ? json(volcado::ventana(ventana, *p)) : "null";
}

// The answer goes to the module's "pruebaRespuesta": while a dialog's exec()
// has the program suspended, a bound function's return value reaches the
// page only once the dialog is closed, but the call itself runs at once.
template <auto funcion, class... Argumentos>
void responder(Argumentos... argumentos) {
    const std::string respuesta = funcion(argumentos...);
    EM_ASM({ Module.pruebaRespuesta = UTF8ToString($0); }, respuesta.c_str());
}

} // namespace

EMSCRIPTEN_BINDINGS(practicas_prueba) {
    emscripten::function("pruebaPracticas", &responder<practicas>);
    emscripten::function("pruebaEstado", &responder<estado>);
    emscripten::function("pruebaLugar", &responder<lugar, std::string>);
    emscripten::function("pruebaVolcar", &responder<volcar>);
}
