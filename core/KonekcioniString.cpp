#include "core/KonekcioniString.h"

#include "core/Tajne.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace zorel {
namespace {
struct Par {
    QString kljuc;  // as written
    QString vrednost;
};

// key=value pairs separated by ';'; a value in double or single quotes may hold ';' and its
// own quote doubled.
QList<Par> parovi(const QString& tekst) {
    QList<Par> r;
    qsizetype i = 0;
    const qsizetype n = tekst.size();
    while (i < n) {
        const qsizetype jednako = tekst.indexOf(QLatin1Char('='), i);
        const qsizetype tacka = tekst.indexOf(QLatin1Char(';'), i);
        if (jednako < 0 || (tacka >= 0 && tacka < jednako)) {  // a part without a value
            const qsizetype kraj = tacka < 0 ? n : tacka;
            const QString k = tekst.mid(i, kraj - i).trimmed();
            if (!k.isEmpty()) r.push_back({k, QString()});
            i = kraj + 1;
            continue;
        }
        Par p{tekst.mid(i, jednako - i).trimmed(), QString()};
        i = jednako + 1;
        while (i < n && tekst[i] == QLatin1Char(' ')) ++i;
        if (i < n && (tekst[i] == QLatin1Char('"') || tekst[i] == QLatin1Char('\''))) {
            const QChar navod = tekst[i++];
            while (i < n) {
                if (tekst[i] == navod) {
                    if (i + 1 < n && tekst[i + 1] == navod) {
                        p.vrednost += navod;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                p.vrednost += tekst[i++];
            }
            const qsizetype kraj = tekst.indexOf(QLatin1Char(';'), i);
            i = kraj < 0 ? n : kraj + 1;
        } else {
            const qsizetype kraj = tekst.indexOf(QLatin1Char(';'), i);
            p.vrednost = tekst.mid(i, (kraj < 0 ? n : kraj) - i).trimmed();
            i = kraj < 0 ? n : kraj + 1;
        }
        if (!p.kljuc.isEmpty()) r.push_back(p);
    }
    return r;
}

// A value as it goes back into a string: quoted when it would not read back as it is.
QString napisi(const QString& v) {
    if (!v.contains(QLatin1Char(';')) && !v.startsWith(QLatin1Char('"')) &&
        !v.startsWith(QLatin1Char('\'')) && v.trimmed() == v)
        return v;
    QString q = v;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

bool jeLozinka(const QString& kljuc) {
    return kljuc.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0 ||
           kljuc.compare(QLatin1String("pwd"), Qt::CaseInsensitive) == 0;
}
}  // namespace

KonekcioniString KonekcioniString::parsiraj(const QString& tekst) {
    KonekcioniString k;
    QString provajder;
    QString izvor;
    for (const Par& par : parovi(tekst)) {
        const QString kljuc = par.kljuc.toLower();
        const QString& v = par.vrednost;
        if (kljuc == QLatin1String("provider"))
            provajder = v.toLower();
        else if (kljuc == QLatin1String("data source"))
            izvor = v;
        else if (kljuc == QLatin1String("server") || kljuc == QLatin1String("host"))
            k.server = v;
        else if (kljuc == QLatin1String("port"))
            k.port = v.toInt();
        else if (kljuc == QLatin1String("database") || kljuc == QLatin1String("initial catalog"))
            k.baza = v;
        else if (kljuc == QLatin1String("user id") || kljuc == QLatin1String("uid") ||
                 kljuc == QLatin1String("user"))
            k.korisnik = v;
        else if (jeLozinka(kljuc))
            k.lozinka = Tajne::OtkrijLozinku(v);  // a stored site's password is kept apart
    }
    if (provajder.startsWith(QLatin1String("sqlite"))) {
        k.vrsta = Vrsta::SQLite;
        k.fajl = izvor;
    } else if (!provajder.isEmpty()) {
        // PostgreSQL, and the server strings of older installations.
        k.vrsta = Vrsta::PostgreSQL;
        if (k.server.isEmpty()) k.server = izvor;
    }
    return k;
}

QString KonekcioniString::tekst() const {
    if (vrsta == Vrsta::SQLite)
        return QStringLiteral("Provider=SQLite;Data Source=") + napisi(fajl);
    QString s = QStringLiteral("Provider=PostgreSQL;Server=") + napisi(server);
    if (port > 0) s += QStringLiteral(";Port=") + QString::number(port);
    s += QStringLiteral(";Database=") + napisi(baza) + QStringLiteral(";User ID=") +
         napisi(korisnik);
    if (!lozinka.isEmpty()) s += QStringLiteral(";Password=") + napisi(lozinka);
    return s;
}

QString KonekcioniString::putanjaFajla() const {
    if (fajl == QLatin1String(":memory:") || fajl.startsWith(QLatin1String("file:"))) return fajl;
    if (QFileInfo(fajl).isAbsolute()) return fajl;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(fajl);
}

QString KonekcioniString::saBazom(const QString& tekst, const QString& baza) {
    const KonekcioniString k = parsiraj(tekst);
    if (k.vrsta == Vrsta::SQLite) return tekst;
    if (k.vrsta == Vrsta::Nepoznata) return QString();
    QStringList delovi;
    bool nadjena = false;
    for (const Par& p : parovi(tekst)) {
        const QString kljuc = p.kljuc.toLower();
        const bool jeBaza =
            kljuc == QLatin1String("database") || kljuc == QLatin1String("initial catalog");
        nadjena = nadjena || jeBaza;
        const QString v = jeBaza ? baza : p.vrednost;
        delovi << (v.isEmpty() && !jeBaza ? p.kljuc : p.kljuc + QLatin1Char('=') + napisi(v));
    }
    if (!nadjena) delovi << QStringLiteral("Database=") + napisi(baza);
    return delovi.join(QLatin1Char(';'));
}

QString KonekcioniString::bezLozinke(const QString& tekst) {
    QStringList delovi;
    for (const Par& p : parovi(tekst))
        if (!jeLozinka(p.kljuc))
            delovi << (p.vrednost.isEmpty() ? p.kljuc
                                            : p.kljuc + QLatin1Char('=') + napisi(p.vrednost));
    return delovi.join(QLatin1Char(';'));
}

}  // namespace zorel
