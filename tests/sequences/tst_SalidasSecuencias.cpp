// SPDX-License-Identifier: GPL-3.0-or-later
// What the three sequence windows show after their main action, compared with
// the outputs recorded in salidas_secuencias.txt: every grid cell (a sample of
// rows, and a digest, for the tables of the longest sequences), the row and
// column counts, the marked rows, each output control's text and whether it
// shows, and the messages, for the worked examples, inputs at the fields'
// limits and the inputs that fail part way.
//
// PRACTICAS_GRABAR_SALIDAS=<file> writes the outputs there instead of
// comparing them (run it on a build whose windows are known to be right).
#include "MessageCatcher.h"
#include "sequences/Pasos06_Golom.h"
#include "sequences/Pasos07_Massey.h"
#include "sequences/Pasos08_Geffe.h"
#include "shell/Registro.h"
#include "widgets/CampoLargo.h"
#include "widgets/EtiquetaSecuencia.h"
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"

#include <QCryptographicHash>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <random>

namespace {

struct Caso {
    QString nombre;
    QString ventana;
    pasos::Campos campos;  // in tab order, as the student types them
};

// Controls whose text and visibility each window's outputs are made of.
QStringList salidasDe(const QString& ventana) {
    if (ventana == "Form06_Golom") return {"G1", "Label_G1", "G2", "G3", "Label_G3", "Rango_racha"};
    if (ventana == "Form07_Massey") return {"Num", "Val_N", "LFSR", "SecCD"};
    return {"Pol1", "Pol2", "Pol3", "NumBits", "Tit", "SecGenerada"};
}

QString bitsAlAzar(std::size_t n, unsigned semilla) {
    std::minstd_rand g(semilla);
    QString s(static_cast<qsizetype>(n), QLatin1Char('0'));
    for (QChar& c : s)
        if ((g() >> 16) & 1) c = QLatin1Char('1');
    return s;
}

const std::vector<Caso>& casos() {
    static std::vector<Caso> v;
    if (!v.empty()) return v;
    auto ejemplos = [](const QString& ventana, const std::vector<pasos::Ejemplo>& lista) {
        for (const pasos::Ejemplo& e : lista) v.push_back({texto::aQt(e.nombre), ventana, e.campos});
    };
    ejemplos("Form06_Golom", Pasos06_Golom::ejemplos());
    ejemplos("Form07_Massey", Pasos07_Massey::ejemplos());
    ejemplos("Form08_Geffe", Pasos08_Geffe::ejemplos());
    const std::string golomb = bitsAlAzar(std::size_t{1} << 24, 7).toStdString();
    const std::string massey = bitsAlAzar(100'000, 11).toStdString();
    const pasos::Campos geffe{{"Pol1", "1+D1+D3+D6"}, {"semilla1", "101100"}, {"Pol2", "1+D1+D5"}, {"semilla2", "11010"},
                              {"Pol3", "1+D1+D3+D6+D9+D10"}, {"semilla3", "1001101011"}};
    auto conBits = [&geffe](const std::string& n) {
        pasos::Campos c = geffe;
        c.push_back({"NumBits", n});
        return c;
    };
    auto geffeCon = [&geffe](const std::string& campo, const std::string& texto) {
        pasos::Campos c = geffe;
        for (auto& [n, t] : c)
            if (n == campo) t = texto;
        c.push_back({"NumBits", "20"});
        return c;
    };
    const std::vector<Caso> propios = {
        {"Golomb: 2^24 bits al azar", "Form06_Golom", {{"Sec", golomb}, {"Rango_racha", "1,0"}}},
        {"Golomb: secuencia vacía", "Form06_Golom", {{"Sec", ""}, {"Rango_racha", "1,0"}}},
        {"Golomb: un carácter que no es bit", "Form06_Golom", {{"Sec", "0120"}, {"Rango_racha", "1,0"}}},
        {"Golomb: tolerancia que no es número", "Form06_Golom", {{"Sec", "1011001010000111"}, {"Rango_racha", "uno"}}},
        {"Golomb: tolerancia vacía", "Form06_Golom", {{"Sec", "0011"}, {"Rango_racha", ""}}},
        {"Golomb: un bit", "Form06_Golom", {{"Sec", "1"}, {"Rango_racha", "1,0"}}},
        {"Golomb: dos bits iguales", "Form06_Golom", {{"Sec", "00"}, {"Rango_racha", "0.5"}}},
        {"Golomb: tolerancia negativa", "Form06_Golom", {{"Sec", "111100010011010"}, {"Rango_racha", "-1"}}},
        {"Massey: 100000 bits al azar", "Form07_Massey", {{"Sec", massey}, {"Num", ""}}},
        {"Massey: 4096 bits al azar", "Form07_Massey", {{"Sec", massey.substr(0, 4096)}, {"Num", "50"}}},
        {"Massey: secuencia vacía", "Form07_Massey", {{"Sec", ""}, {"Num", ""}}},
        {"Massey: un carácter que no es bit", "Form07_Massey", {{"Sec", "10a1"}, {"Num", ""}}},
        {"Massey: continuación que no es número", "Form07_Massey", {{"Sec", "1101001"}, {"Num", "x"}}},
        {"Massey: continuación negativa", "Form07_Massey", {{"Sec", "1101001"}, {"Num", "-5"}}},
        {"Massey: continuación cero", "Form07_Massey", {{"Sec", "1101001"}, {"Num", "0"}}},
        {"Massey: un bit", "Form07_Massey", {{"Sec", "1"}, {"Num", ""}}},
        {"Massey: ceros", "Form07_Massey", {{"Sec", "0000"}, {"Num", "3"}}},
        {"Geffe: periodo con NumBits 0", "Form08_Geffe", conBits("0")},
        {"Geffe: NumBits no numérico", "Form08_Geffe", conBits("muchos")},
        {"Geffe: NumBits negativo", "Form08_Geffe", conBits("-3")},
        {"Geffe: polinomio en minúsculas", "Form08_Geffe", geffeCon("Pol2", "1+d1+d5")},
        {"Geffe: polinomio mal escrito", "Form08_Geffe", geffeCon("Pol3", "1+Dx")},
        {"Geffe: polinomio de grado 0", "Form08_Geffe", geffeCon("Pol1", "1")},
        {"Geffe: semilla corta", "Form08_Geffe", geffeCon("semilla2", "11")},
        {"Geffe: semilla con otro carácter", "Form08_Geffe", geffeCon("semilla3", "10011a1011")},
        {"Geffe: polinomio vacío", "Form08_Geffe", geffeCon("Pol2", "")},
    };
    v.insert(v.end(), propios.begin(), propios.end());
    return v;
}

// A text as one line of the file: tabs, line breaks and backslashes escaped;
// a long one by its length and digest.
QString linea(const QString& t) {
    if (t.size() > 300)
        return QStringLiteral("<%1 caracteres, sha1 %2>")
            .arg(t.size())
            .arg(QString::fromLatin1(QCryptographicHash::hash(t.toUtf8(), QCryptographicHash::Sha1).toHex()));
    QString r = t;
    r.replace('\\', "\\\\").replace('\t', "\\t").replace('\n', "\\n");
    return r;
}

QString textoDe(QWidget* w) {
    if (auto* e = qobject_cast<EtiquetaSecuencia*>(w)) return texto::aQt(e->texto());
    return w->property("text").toString();
}

// The grid: counts, marked rows and cells. A long table gives its first and
// last rows and a few between, and a digest of those.
QStringList rejilla(const StringGrid* g) {
    QStringList r{QStringLiteral("rejilla %1 x %2").arg(g->rowCount()).arg(g->columnCount())};
    QStringList marcadas;
    for (int f = 0; f < g->rowCount(); ++f)
        if (g->isRowMarked(f)) marcadas << QString::number(f);
    if (!marcadas.isEmpty()) r << "marcadas " + marcadas.join(' ');
    std::vector<int> filas;
    if (g->rowCount() <= 300) {
        for (int f = 0; f < g->rowCount(); ++f) filas.push_back(f);
    } else {
        for (int f = 0; f < 20; ++f) filas.push_back(f);
        for (int f = 1; f < 10; ++f) filas.push_back(g->rowCount() / 10 * f);
        for (int f = g->rowCount() - 20; f < g->rowCount(); ++f) filas.push_back(f);
    }
    for (int f : filas) {
        QStringList celdas;
        for (int c = 0; c < g->columnCount(); ++c) celdas << linea(g->cell(c, f));
        r << QStringLiteral("fila %1: ").arg(f) + celdas.join('\t');
    }
    return r;
}

// What the window shows after typing the case's fields and clicking its main button.
QStringList salidas(const Caso& caso) {
    const registro::Practica* p = registro::porVentana(caso.ventana);
    std::unique_ptr<QDialog> w(p->crear(nullptr));
    w->show();
    for (const auto& [nombre, texto] : caso.campos) w->findChild<QWidget*>(texto::aQt(nombre))->setProperty("text", texto::aQt(texto));
    MessageCatcher mensajes;
    w->findChild<QPushButton*>("Calcular") ? w->findChild<QPushButton*>("Calcular")->click()
                                           : w->findChild<QPushButton*>("Comprobar")->click();
    QApplication::processEvents();
    QStringList r{"= " + caso.nombre};
    for (const QString& m : mensajes.texts) r << "mensaje " + linea(m);
    if (auto* g = w->findChild<StringGrid*>("Rejilla")) r << rejilla(g);
    for (const QString& nombre : salidasDe(caso.ventana)) {
        QWidget* c = w->findChild<QWidget*>(nombre);
        r << nombre + (c->isHidden() ? " (oculto): " : ": ") + linea(textoDe(c));
    }
    return r;
}

} // namespace

class TestSalidasSecuencias : public QObject {
    Q_OBJECT

private slots:
    void ventanas_data() {
        QTest::addColumn<int>("caso");
        const auto& lista = casos();
        for (std::size_t i = 0; i < lista.size(); ++i) QTest::newRow(lista[i].nombre.toUtf8().constData()) << static_cast<int>(i);
    }
    // Each case against its recorded outputs.
    void ventanas() {
        QFETCH(int, caso);
        static const QMap<QString, QStringList> grabadas = [] {
            QMap<QString, QStringList> m;
            QFile f(QFINDTESTDATA("salidas_secuencias.txt"));
            if (!f.open(QIODevice::ReadOnly)) return m;
            QString actual;
            for (const QString& l : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
                if (l.startsWith("= ")) actual = l.mid(2);
                m[actual] << l;
            }
            return m;
        }();
        const Caso& c = casos()[static_cast<std::size_t>(caso)];
        const QStringList obtenidas = salidas(c);
        if (const QByteArray destino = qgetenv("PRACTICAS_GRABAR_SALIDAS"); !destino.isEmpty()) {
            QFile f(QString::fromLocal8Bit(destino));
            QVERIFY(f.open(QIODevice::Append));
            f.write((obtenidas.join('\n') + '\n').toUtf8());
            return;
        }
        QVERIFY2(grabadas.contains(c.nombre), "caso sin salidas grabadas");
        const QStringList esperadas = grabadas[c.nombre];
        for (qsizetype i = 0; i < std::max(esperadas.size(), obtenidas.size()); ++i)
            QCOMPARE(obtenidas.value(i), esperadas.value(i));
    }
};

QTEST_MAIN(TestSalidasSecuencias)
#include "tst_SalidasSecuencias.moc"
