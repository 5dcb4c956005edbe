// SPDX-License-Identifier: GPL-3.0-or-later
// What the public-key windows show after each button, against a record kept
// in Dorados.h: every grid cell's text, the row count and the marked rows,
// every output control's text and whether it shows, and the messages. Long
// grids and long texts are recorded by their length and a hash.
//
// With PRACTICAS_DORADOS=<file> set, the test writes what the windows show now
// to that file instead of comparing (to record the expected texts again after
// a change the student is meant to see).
#include "Dorados.h"
#include "MessageCatcher.h"
#include "shell/NotaClave.h"
#include "shell/Registro.h"
#include "widgets/StringGrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// One click to record: the window's registered name, the object name of the button, and the fields
// to fill. The fields are written in the order given here, and the same order appears in the
// case's header line.
struct Caso {
    const char* ventana;
    const char* boton;
    std::vector<std::pair<const char*, QString>> campos;
};

// Texts past this length, and grids past this many rows, are recorded by
// length and hash.
constexpr int kLargo = 300;
constexpr int kFilas = 40;

// Works on the UTF-8 bytes, and the 64-bit product wraps around, which is well defined for
// unsigned values. Recorded hashes depend on the start value, the multiplier and the unpadded
// hexadecimal form, so changing one of them means recording again.
QString hash(const QString& t) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (const char c : t.toUtf8()) {
        // Without the cast, a byte of 0x80 or more would be sign-extended where char is signed,
        // and the hash would differ between platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return QString::number(h, 16);
}

// Control characters (a line break, the codes an output can hold) written as
// \u{..}, so that the record stays plain text.
QString resumen(const QString& t) {
    // A text of exactly 300 characters is still written out. The recorded length counts UTF-16
    // units, whereas the hash runs over UTF-8.
    if (t.size() > kLargo) return QStringLiteral("<%1 caracteres, %2>").arg(t.size()).arg(hash(t));
    QString r;
    for (const QChar c : t)
        r += c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0) ? QStringLiteral("\\u{%1}").arg(c.unicode(), 0, 16)
                                                                                   : QString(c);
    return r;
}

// Steps through the 27 symbols by paso, wrapping around: with 5 the text starts with a space, then
// E, J, O, T, Y, C. The steps used below share no factor with 27, so every symbol turns up before
// the text repeats.
QString letras(int n, int paso) {
    QString t;
    const QString alfabeto = QStringLiteral(" ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int i = 0; i < n; ++i) t += alfabeto[(i * paso) % alfabeto.size()];
    return t;
}

// Digits without separators, the same on every run: 0, 7, 4, 2, 9, 6 and so on. The i / 3 term
// stretches the cycle from 10 digits to 15.
QString cifras(int n) {
    QString t;
    for (int i = 0; i < n; ++i) t += QChar('0' + (i * 7 + i / 3) % 10);
    return t;
}

// Built once, on the first call. The record is compared line by line in this order, so adding,
// removing or moving a case calls for recording again.
const std::vector<Caso>& casos() {
    static const std::vector<Caso> c = [] {
        const QString clave = QStringLiteral("2 3 7 14 30 57 120 251");
        std::vector<Caso> v;
        const auto rsa = [&v](const char* ventana, const char* boton, const QString& t, const char* P, const char* Q,
                              const char* E, bool j1) {
            // JMenos1 is a check box; its state travels as "1" or "0", which mostrar turns back
            // into checked or not.
            v.push_back({ventana, boton, {{"Txt_cifr_descifr", t}, {"P", P}, {"Q", Q}, {"E", E}, {"JMenos1", j1 ? "1" : "0"}}});
        };
        // Both RSA windows are recorded for deciphering, but only Form11_RSA for enciphering: the
        // other one draws its own P and Q on that button, so its output would change from run to
        // run.
        for (const char* ventana : {"Form11_RSA", "Form11b_RSA_Aleat"}) {
            rsa(ventana, "Descifrar", "151 569 415 001", "17", "43", "23", false);
            rsa(ventana, "Descifrar", "708 091 199 305 001 029 424 415 436 198 577 131", "17", "43", "23", true);
            rsa(ventana, "Descifrar", "12A45", "17", "43", "23", false);            // a block with a letter
            // N = 2000000000 still fits in 32 signed bits, so the block alone is out of range.
            rsa(ventana, "Descifrar", "9999999999", "50000", "40000", "7", false);   // a block past 32 bits
            // Ø(N) = 16·42 = 672 is even, as is E = 22.
            rsa(ventana, "Descifrar", "12", "17", "43", "22", false);              // E without inverse
            rsa(ventana, "Descifrar", "12 34", "0", "43", "23", false);            // N = 0
            rsa(ventana, "Descifrar", cifras(5000), "47", "71", "79", true);
        }
        rsa("Form11_RSA", "Cifrar", "HOLA", "17", "43", "23", true);
        rsa("Form11_RSA", "Cifrar", "seguro que llueve", "17", "43", "23", false);
        rsa("Form11_RSA", "Cifrar", "SEGURO QUE LLUEVE", "47", "71", "79", true);
        rsa("Form11_RSA", "Cifrar", "", "17", "43", "23", false);
        rsa("Form11_RSA", "Cifrar", "ÑAÇ, zü", "17", "43", "23", false);
        rsa("Form11_RSA", "Cifrar", "HOLA", "x", "43", "23", false);          // conversion
        rsa("Form11_RSA", "Cifrar", "HOLA", "17", "43", "-3", false);         // negative E
        // With Q = 1 the factor Q - 1 is 0, and so is the whole product.
        rsa("Form11_RSA", "Cifrar", "HOLA", "17", "1", "23", false);          // Ø(N) = 0
        rsa("Form11_RSA", "Cifrar", "HOLA", "0", "43", "23", false);          // N = 0
        rsa("Form11_RSA", "Cifrar", "HOLA", "100000", "100000", "3", false);  // N past 32 bits
        rsa("Form11_RSA", "Cifrar", letras(20000, 7), "47", "71", "79", false);
        rsa("Form11_RSA", "Cifrar", letras(3000, 5), "2", "3", "1", true);  // N = 6: every digit a block

        const auto mochila = [&v](const char* boton, const QString& t, const QString& E, const char* N, const char* W) {
            v.push_back({"Form12_Mochila", boton, {{"Txt_cifr_descifr", t}, {"Mochila", E}, {"N", N}, {"W", W}}});
        };
        // Both buttons get the same inputs, so enciphering also meets digits and deciphering also
        // meets letters.
        for (const char* boton : {"Cifrar", "Descifrar"}) {
            mochila(boton, "LUNA", clave, "491", "123");
            // These are the blocks that LUNA gives with this key; the next case has them without
            // spaces, to be cut by length.
            mochila(boton, "268 204 298 309", clave, "491", "123");
            mochila(boton, "268204298309", clave, "491", "123");
            mochila(boton, "LUNA", "1 2 4 9 20 38 75 150 300 601", "1201", "500");
            // Twelve elements do not divide the 48 bits of six characters into whole characters
            // per block: each block holds a character and a half.
            mochila(boton, "luna ñ", "1 2 4 9 20 38 75 150 300 601 1202 2405", "4900", "77");
            mochila(boton, "", clave, "491", "123");
            mochila(boton, "LUNA", "", "491", "123");
            // The leading space here and the double space in the next case put an empty piece
            // between separators.
            mochila(boton, "LUNA", " 2 3", "491", "123");
            mochila(boton, "LUNA", "2  3", "491", "123");
            mochila(boton, "LUNA", clave, "0", "123");
            mochila(boton, "LUNA", clave, "491", "0");
            mochila(boton, "LUNA", clave, "491", "x");
            mochila(boton, "LUNA", clave, "490", "122");  // W not prime to N
            mochila(boton, "268 2A4 298", clave, "491", "123");
            // The middle block has two digits where N = 491 calls for three.
            mochila(boton, "268 20 298", clave, "491", "123");
            mochila(boton, "999 000 001", "5 3 1", "491", "123");  // not super-increasing
            mochila(boton, letras(20000, 11), clave, "491", "123");
            mochila(boton, cifras(9000), clave, "491", "123");
        }

        const auto diffie = [&v](const char* A, const char* P, const char* Xi, const char* Xj) {
            v.push_back({"Form10_Diffie", "Calcular", {{"A", A}, {"P", P}, {"Xi", Xi}, {"Xj", Xj}}});
        };
        diffie("4", "13", "3", "5");
        diffie("5", "23", "6", "15");
        diffie("2", "2147483647", "1234567", "7654321");
        diffie("4", "13", "0", "0");
        // A zero exponent takes no remainder, so P = 0 still yields 1. In the next case Xi = 1
        // does need a remainder, and the division by zero appears.
        diffie("4", "0", "0", "0");
        diffie("4", "0", "1", "0");
        diffie(" +4", "$D", "3", "5");
        diffie("-2", "7", "3", "1");
        diffie("4", "15", "3", "5");
        diffie("4", "13", "-1", "5");
        diffie("4", "13", "x", "5");
        // The product of the exponents is 2^32, past 32 bits; the key's exponent has to be formed
        // in 64 bits.
        diffie("4", "13", "65536", "65536");

        const auto elgamal = [&v](const char* boton, const char* M, const char* A, const char* P, const char* ka, const char* kb) {
            v.push_back({"Form10b_Elgamal", boton, {{"M_o_C", M}, {"A", A}, {"P", P}, {"ka", ka}, {"kb", kb}}});
        };
        for (const char* boton : {"Cifrar", "Descifrar"}) {
            elgamal(boton, "30", "7", "71", "3", "5");
            // M = 100 is not below P = 71, so it can come back only as 100 mod 71 = 29.
            elgamal(boton, "100", "7", "71", "3", "5");
            elgamal(boton, "30", "7", "71", "0", "5");
            // A equal to P is 0 modulo P, and so are its positive powers.
            elgamal(boton, "30", "71", "71", "3", "5");
            elgamal(boton, "30", "7", "0", "3", "5");
            elgamal(boton, "30", "7", "72", "3", "5");
            elgamal(boton, "x", "7", "71", "3", "5");
            elgamal(boton, "30", "7", "71", "-3", "5");
            // All three large values lie just under or near 2^31, so their products need 64 bits.
            elgamal(boton, "2000000000", "1999999999", "2147483647", "123456", "654321");
        }
        return v;
    }();
    return c;
}

// The output controls each window writes, in the order recorded.
QStringList salidas(const QString& ventana) {
    // A window not named here falls through to the last list, which serves both RSA windows. P and
    // Q count as outputs there because the random one writes them.
    if (ventana == QLatin1String("Form10_Diffie")) return {"AtoB", "BtoA", "NotaClave"};
    if (ventana == QLatin1String("Form10b_Elgamal")) return {"K_txt", "Q_txt", "CM_txt", "NotaClave"};
    if (ventana == QLatin1String("Form12_Mochila"))
        return {"Txt_cifr_descifr", "Label3", "Vect_Ai", "Label8", "Tit", "Label6", "SalidaASCII", "SalidaDecimalText",
                "SalidaDecimal", "NotaClave"};
    return {"Txt_cifr_descifr", "P", "Q", "E", "Label3", "Label4", "Tit", "Label6", "SalidaASCII", "SalidaDecimalText",
            "SalidaDecimal", "NotaClave"};
}

// Reading the "text" property serves labels, line edits and long-text fields alike. A widget
// without that property gives an empty text rather than an error.
QString textoDe(const QWidget* w) {
    if (const auto* nota = qobject_cast<const NotaClave*>(w)) return nota->texto();
    return w->property("text").toString();
}

// Up to 40 rows are listed in full. A longer grid shows its first four rows, and then all rows
// joined go through resumen, so a change further down still alters the hash. Marked rows are
// listed by number, and that line is left out when there are none.
QString rejilla(const StringGrid* g) {
    QString r = QStringLiteral("rejilla %1x%2\n").arg(g->columnCount()).arg(g->rowCount());
    QString todo, marcas;
    for (int f = 0; f < g->rowCount(); ++f) {
        QStringList fila;
        for (int c = 0; c < g->columnCount(); ++c) fila << g->cell(c, f);
        const QString linea = fila.join(QLatin1Char('|'));
        if (g->rowCount() <= kFilas || f < 4) r += QStringLiteral("  %1: %2\n").arg(f).arg(resumen(linea));
        todo += linea + QLatin1Char('\n');
        if (g->isRowMarked(f)) marcas += QString::number(f) + QLatin1Char(' ');
    }
    if (g->rowCount() > kFilas) r += QStringLiteral("  todas: %1\n").arg(resumen(todo));
    if (!marcas.isEmpty()) r += QStringLiteral("  marcadas: %1\n").arg(resumen(marcas.trimmed()));
    return r;
}

QString mostrar(const Caso& caso) {
    const registro::Practica* r = registro::porVentana(QString::fromLatin1(caso.ventana));
    // An unknown window name becomes a line of the record, so it shows up as a difference instead
    // of a null access.
    if (!r) return QStringLiteral("sin registro\n");
    // Each case gets a new dialog without a parent, owned by the pointer, so no result or field
    // carries over from the case before.
    std::unique_ptr<QDialog> w(r->crear(nullptr));
    w->show();
    QString cabeza = QStringLiteral("== %1 %2").arg(caso.ventana, caso.boton);
    for (const auto& [nombre, valor] : caso.campos) {
        QWidget* campo = w->findChild<QWidget*>(nombre);
        // The check box must be told apart first, since its "text" property is its caption and
        // writing to it would leave the state unchanged.
        if (auto* caja = qobject_cast<QCheckBox*>(campo)) caja->setChecked(valor == QLatin1String("1"));
        else campo->setProperty("text", valor);
        cabeza += QStringLiteral(" %1=%2").arg(nombre, resumen(valor));
    }
    // Has to exist before the click, because the messages to collect arrive while the button's
    // handler runs.
    MessageCatcher mensajes;
    w->findChild<QAbstractButton*>(caso.boton)->click();
    QString s = cabeza + QLatin1Char('\n');
    for (const QString& m : mensajes.texts) s += QStringLiteral("mensaje: %1\n").arg(m);
    // A window registered with no grid name gets no grid section, whatever findChild returns for
    // the empty name.
    if (const auto* g = w->findChild<StringGrid*>(r->rejilla); g && !r->rejilla.isEmpty()) s += rejilla(g);
    for (const QString& n : salidas(QString::fromLatin1(caso.ventana))) {
        const QWidget* c = w->findChild<QWidget*>(n);
        // isVisibleTo asks whether the control is hidden within the dialog, regardless of the
        // dialog being on screen. A hidden control's text is recorded too, so text left behind in
        // it counts as a difference.
        s += QStringLiteral("%1%2: %3\n").arg(n, c->isVisibleTo(w.get()) ? QString() : QStringLiteral(" (oculto)"), resumen(textoDe(c)));
    }
    return s;
}

} // namespace

class TestDorados : public QObject {
    Q_OBJECT
private slots:
    void loQueMuestranLasVentanas() {
        QString todo;
        for (const Caso& c : casos()) todo += mostrar(c);
        const QString destino = qEnvironmentVariable("PRACTICAS_DORADOS");
        // In recording mode nothing is compared. The skip ends the test and reports it as skipped,
        // so a recording run cannot be mistaken for a pass; the file is closed when f goes out of
        // scope.
        if (!destino.isEmpty()) {
            QFile f(destino);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(todo.toUtf8());
            QSKIP("recorded");
        }
        const QStringList hay = todo.split(QLatin1Char('\n'));
        const QStringList esperado = QString::fromUtf8(kDorados).split(QLatin1Char('\n'));
        // The first case that differs, whole, to show what changed.
        QString caso;
        // Runs to the longer of the two lists, so lines missing from either side are noticed. A
        // missing line counts as empty, and surplus empty lines at the end are therefore no
        // difference.
        for (qsizetype i = 0; i < std::max(hay.size(), esperado.size()); ++i) {
            const QString h = i < hay.size() ? hay[i] : QString(), e = i < esperado.size() ? esperado[i] : QString();
            // Remembers the latest header line, so that the failure message can name the window,
            // button and fields the differing line belongs to.
            if (h.startsWith(QLatin1String("== "))) caso = h;
            if (h != e) QFAIL(qPrintable(QStringLiteral("%1\n  hay:      %2\n  esperado: %3").arg(caso, h, e)));
        }
    }
};

// Supplies main with an application object, which widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestDorados)
#include "tst_Dorados.moc"
