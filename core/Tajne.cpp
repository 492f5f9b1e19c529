#include "core/Tajne.h"

#include "data/Greska.h"
#include "data/TehnickaGreska.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QUuid>

#include <QList>

#include <algorithm>

namespace zorel::Tajne {
namespace {

// Where a password's value stands in the text, quotes included, and the value itself.
struct Raspon {
    qsizetype od = 0;
    qsizetype duzina = 0;
    QString vrednost;
};

bool kljucLozinke(const QString& kljuc) {
    const QString k = kljuc.trimmed().toLower();
    return k == u"pwd" || k.endsWith(u"password");
}

// Whether the quote at `i` is closed later in the text.
bool zatvorenNavod(const QString& s, qsizetype i) { return s.indexOf(s[i], i + 1) > i; }

// A value starting at `i` (after the blanks behind '='): quoted ("..." or '...', a doubled
// quote standing for one) up to its closing quote, else up to `kraj` with trailing blanks cut.
Raspon vrednostAdo(const QString& s, qsizetype i, qsizetype kraj) {
    Raspon rTajne;
    rTajne.od = i;
    if (i < kraj && (s[i] == u'"' || s[i] == u'\'') && zatvorenNavod(s, i)) {
        const QChar q = s[i];
        qsizetype j = i + 1;
        while (j < s.size()) {
            if (s[j] == q) {
                if (j + 1 < s.size() && s[j + 1] == q) {
                    rTajne.vrednost += q;
                    j += 2;
                    continue;
                }
                ++j;
                break;
            }
            rTajne.vrednost += s[j++];
        }
        // Whatever follows the closing quote within the pair is masked with it.
        qsizetype k = qMax(j, kraj);
        while (k > j && s[k - 1].isSpace()) --k;
        rTajne.duzina = k - i;
        return rTajne;
    }
    qsizetype j = kraj;
    while (j > i && s[j - 1].isSpace()) --j;
    rTajne.vrednost = s.mid(i, j - i);
    rTajne.duzina = j - i;
    return rTajne;
}

// The end of an ADO pair, as the connection's own reader takes it: a quote opens only as the
// first character of the value (right after the pair's first '=' and blanks) and runs to its
// closing quote (doubled, it stands for itself); the pair then ends at the next ';'. A quote
// that is never closed is read as a letter, so the pairs after it are still seen.
qsizetype krajParaAdo(const QString& s, qsizetype i) {
    const qsizetype tacka = s.indexOf(u';', i);
    const qsizetype jednako = s.indexOf(u'=', i);
    if (jednako < 0 || (tacka >= 0 && tacka < jednako)) return tacka < 0 ? s.size() : tacka;
    qsizetype v = jednako + 1;
    while (v < s.size() && s[v].isSpace()) ++v;
    if (v < s.size() && (s[v] == u'"' || s[v] == u'\'')) {
        const QChar q = s[v];
        for (qsizetype j = v + 1; j < s.size(); ++j) {
            if (s[j] != q) continue;
            if (j + 1 < s.size() && s[j + 1] == q) {
                ++j;
                continue;
            }
            const qsizetype k = s.indexOf(u';', j + 1);
            return k < 0 ? s.size() : k;
        }
    }
    return tacka < 0 ? s.size() : tacka;
}

QList<Raspon> lozinkeAdo(const QString& s) {
    QList<Raspon> rTajne;
    qsizetype i = 0;
    while (i < s.size()) {
        const qsizetype kraj = krajParaAdo(s, i);
        const qsizetype jednako = s.indexOf(u'=', i);
        if (jednako >= 0 && jednako < kraj && kljucLozinke(s.mid(i, jednako - i))) {
            qsizetype v = jednako + 1;
            while (v < kraj && s[v].isSpace()) ++v;
            rTajne.append(vrednostAdo(s, v, kraj));
        }
        i = kraj + 1;
    }
    return rTajne;
}

// libpq: key = value pairs separated by blanks; a value is bare or in single quotes with
// backslash escapes.
QList<Raspon> lozinkeLibpq(const QString& s) {
    QList<Raspon> rTajne;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        while (i < n && s[i].isSpace()) ++i;
        const qsizetype pocetakKljuca = i;
        while (i < n && !s[i].isSpace() && s[i] != u'=') ++i;
        const QString kljuc = s.mid(pocetakKljuca, i - pocetakKljuca);
        while (i < n && s[i].isSpace()) ++i;
        if (i >= n || s[i] != u'=') {
            ++i;
            continue;
        }
        ++i;
        while (i < n && s[i].isSpace()) ++i;
        Raspon v;
        v.od = i;
        if (i < n && s[i] == u'\'') {
            ++i;
            while (i < n && s[i] != u'\'') {
                if (s[i] == u'\\' && i + 1 < n) ++i;
                v.vrednost += s[i++];
            }
            if (i < n) ++i;
        } else {
            while (i < n && !s[i].isSpace()) v.vrednost += s[i++];
        }
        v.duzina = i - v.od;
        if (kljuc.toLower() == u"password") rTajne.append(v);
    }
    return rTajne;
}

// URI: the password between "user:" and '@' of the authority, and the value of a "password"
// query parameter. A password may hold an unencoded '/', '?', '#' or '@': the authority then
// runs to the last '@' before the query.
QList<Raspon> lozinkeUri(const QString& s, qsizetype pocetak) {
    QList<Raspon> rTajne;
    qsizetype upit = s.indexOf(u'?', pocetak);
    if (upit < 0) upit = s.size();
    qsizetype krajAutoriteta = upit;
    for (const QChar c : {u'/', u'#'}) {
        const qsizetype k = s.indexOf(c, pocetak);
        if (k >= 0 && k < krajAutoriteta) krajAutoriteta = k;
    }
    qsizetype et = krajAutoriteta > pocetak ? s.lastIndexOf(u'@', krajAutoriteta - 1) : -1;
    if (et < pocetak) et = upit > pocetak ? s.lastIndexOf(u'@', upit - 1) : -1;
    const qsizetype dvotacka = s.indexOf(u':', pocetak);
    if (et >= pocetak && dvotacka >= 0 && dvotacka < et)
        rTajne.append({dvotacka + 1, et - dvotacka - 1, s.mid(dvotacka + 1, et - dvotacka - 1)});
    if (upit < s.size()) {
        qsizetype i = upit + 1;
        while (i <= s.size()) {
            qsizetype kraj = s.indexOf(u'&', i);
            if (kraj < 0) kraj = s.size();
            const qsizetype jednako = s.indexOf(u'=', i);
            if (jednako >= 0 && jednako < kraj &&
                QStringView(s)
                        .mid(i, jednako - i)
                        .trimmed()
                        .compare(u"password", Qt::CaseInsensitive) == 0)
                rTajne.append(
                    {jednako + 1, kraj - jednako - 1, s.mid(jednako + 1, kraj - jednako - 1)});
            i = kraj + 1;
        }
    }
    return rTajne;
}

// A ';' outside libpq's single-quoted values.
bool tackaZarezVanNavoda(const QString& s) {
    bool uNavodu = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (uNavodu && s[i] == u'\\')
            ++i;
        else if (s[i] == u'\'')
            uNavodu = !uNavodu;
        else if (!uNavodu && s[i] == u';')
            return true;
    }
    return false;
}

bool jeUri(const QString& s) {
    const qsizetype sema = s.indexOf(u"://");
    if (sema <= 0) return false;
    for (qsizetype i = 0; i < sema; ++i)
        if (!s[i].isLetterOrNumber() && s[i] != u'+' && s[i] != u'.' && s[i] != u'-') return false;
    return true;
}

// libpq when there is no ';' and at least two blank-separated words are pairs (hold a '='
// after their first letter).
bool jeLibpq(const QString& s) {
    if (s.contains(u';')) return false;
    int parova = 0;
    for (const QString& rec : s.split(u' ', Qt::SkipEmptyParts))
        if (rec.indexOf(u'=') > 0) ++parova;
    return parova >= 2;
}

QList<Raspon> lozinke(const QString& s) {
    if (jeUri(s)) return lozinkeUri(s, s.indexOf(u"://") + 3);
    if (jeLibpq(s)) return lozinkeLibpq(s);
    return lozinkeAdo(s);
}

}  // namespace

QString MaskirajLozinku(const QString& konString) {
    // A text may be read as more than one form ("host=h password='a;b'" is also two ADO pairs):
    // what any form takes for a password is masked, overlapping spans as one.
    QList<Raspon> rTajne = lozinkeAdo(konString);
    // libpq where the text has that shape (no ';' outside its quoted values), or where no ADO
    // pair held a password.
    if (rTajne.isEmpty() || !tackaZarezVanNavoda(konString)) rTajne += lozinkeLibpq(konString);
    // A URI also where it stands inside a longer text (a message).
    for (qsizetype i = konString.indexOf(u"://"); i > 0; i = konString.indexOf(u"://", i + 3))
        if (konString[i - 1].isLetterOrNumber()) rTajne += lozinkeUri(konString, i + 3);
    std::sort(rTajne.begin(), rTajne.end(),
              [](const Raspon& a, const Raspon& b) { return a.od < b.od; });
    QString s;
    qsizetype posle = 0;
    for (const Raspon& x : rTajne) {
        const qsizetype kraj = x.od + x.duzina;
        if (kraj <= posle && x.od < posle) continue;  // inside a span already masked
        if (x.od < posle) {
            posle = kraj;  // overlaps the last span: it grows
            continue;
        }
        s += QStringView(konString).mid(posle, x.od - posle);
        s += kMaska;
        posle = kraj;
    }
    s += QStringView(konString).mid(posle);
    return s;
}

QString VratiLozinku(const QString& uneto, const QString& sacuvano) {
    const QList<Raspon> stare = lozinke(sacuvano);
    const QString stara = stare.isEmpty() ? QString() : sacuvano.mid(stare[0].od, stare[0].duzina);
    QString s = uneto;
    const QList<Raspon> rTajne = lozinke(uneto);
    for (qsizetype i = rTajne.size() - 1; i >= 0; --i)
        if (rTajne[i].vrednost == kMaska) s.replace(rTajne[i].od, rTajne[i].duzina, stara);
    return s;
}

bool JeTajnaKolona(const QString& tabela, const QString& kolona) {
    const QString t = tabela.toLower();
    const QString k = kolona.toLower();
    if (t == u"korisnici") return k == u"kor_lozinka" || k == u"kor_bar_kod";
    if (t == u"korisnici_kljuc") return k == u"kk_kljuc";
    return k.contains(u"connectionstring") || k.contains(u"konstring");
}

QVariant Prikaz(const QString& tabela, const QString& kolona, const QVariant& v) {
    if (!JeTajnaKolona(tabela, kolona) || v.isNull()) return v;
    const QString k = kolona.toLower();
    if (k.contains(u"connectionstring") || k.contains(u"konstring"))
        return MaskirajLozinku(v.toString());
    return kMaska;
}

QString UzrokZaPrikaz(const std::exception& e) { return MaskirajLozinku(OpisZaPrikaz(e)); }

namespace {
const QString kPocetakReference = QStringLiteral("{zorel-lozinka:");

// token -> password, as the file holds them (one "token=base64" a line).
QHash<QString, QString> procitajLozinke() {
    QHash<QString, QString> rTajne;
    QFile f(FajlLozinki());
    if (!f.open(QIODevice::ReadOnly)) return rTajne;
    for (const QByteArray& red : f.readAll().split('\n')) {
        const qsizetype j = red.indexOf('=');
        if (j <= 0) continue;
        rTajne.insert(QString::fromLatin1(red.left(j)),
                      QString::fromUtf8(QByteArray::fromBase64(red.mid(j + 1).trimmed())));
    }
    return rTajne;
}

void upisiLozinke(const QHash<QString, QString>& lozinke) {
    const QString ime = FajlLozinki();
    QDir().mkpath(QFileInfo(ime).absolutePath());
    // The file is narrowed to its owner before anything is written into it.
    QFile f(ime);
    if (!f.exists() && f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) f.close();
    if (!f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        !f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Greska(QStringLiteral("Racunari"),
                     QStringLiteral("Lozinka ne moze da se sacuva u ") + ime);
    QByteArray sve;
    for (auto it = lozinke.cbegin(); it != lozinke.cend(); ++it)
        sve += it.key().toLatin1() + '=' + it.value().toUtf8().toBase64() + '\n';
    if (f.write(sve) != sve.size() || !f.flush())
        throw Greska(QStringLiteral("Racunari"),
                     QStringLiteral("Lozinka ne moze da se sacuva u ") + ime);
}
}  // namespace

QString FajlLozinki() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("lozinke.ini"));
}

bool JeReferencaLozinke(const QString& vrednost) {
    return vrednost.startsWith(kPocetakReference) && vrednost.endsWith(u'}');
}

QString OtkrijLozinku(const QString& vrednost) {
    if (!JeReferencaLozinke(vrednost)) return vrednost;
    return procitajLozinke().value(vrednost);
}

QString SkloniLozinku(const QString& konString) {
    const QList<Raspon> rTajne = lozinkeAdo(konString);
    QString s = konString;
    QHash<QString, QString> lozinke;
    bool ucitano = false;
    for (qsizetype i = rTajne.size() - 1; i >= 0; --i) {
        if (rTajne[i].vrednost.isEmpty() || JeReferencaLozinke(rTajne[i].vrednost)) continue;
        if (!ucitano) {
            lozinke = procitajLozinke();
            ucitano = true;
        }
        const QString token =
            kPocetakReference + QUuid::createUuid().toString(QUuid::Id128) + QLatin1Char('}');
        lozinke.insert(token, rTajne[i].vrednost);
        s.replace(rTajne[i].od, rTajne[i].duzina, token);
    }
    if (ucitano) upisiLozinke(lozinke);
    return s;
}

QString SkloniVrednostLozinke(const QString& lozinka) {
    if (lozinka.isEmpty() || JeReferencaLozinke(lozinka)) return lozinka;
    QHash<QString, QString> lozinke = procitajLozinke();
    const QString token =
        kPocetakReference + QUuid::createUuid().toString(QUuid::Id128) + QLatin1Char('}');
    lozinke.insert(token, lozinka);
    upisiLozinke(lozinke);
    return token;
}

}  // namespace zorel::Tajne
