#include "core/KonekcioniString.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace zorel {
namespace {
QString vrednostKljuca(const QString& deo, QString* kljuc) {
    const int jednako = deo.indexOf(QLatin1Char('='));
    if (jednako < 0) {
        *kljuc = deo.trimmed().toLower();
        return QString();
    }
    *kljuc = deo.left(jednako).trimmed().toLower();
    return deo.mid(jednako + 1).trimmed();
}
}  // namespace

KonekcioniString KonekcioniString::parsiraj(const QString& tekst) {
    KonekcioniString k;
    QString provajder;
    QString izvor;
    for (const QString& deo : tekst.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString kljuc;
        const QString v = vrednostKljuca(deo, &kljuc);
        if (kljuc == QLatin1String("provider")) provajder = v.toLower();
        else if (kljuc == QLatin1String("data source")) izvor = v;
        else if (kljuc == QLatin1String("server") || kljuc == QLatin1String("host")) k.server = v;
        else if (kljuc == QLatin1String("port")) k.port = v.toInt();
        else if (kljuc == QLatin1String("database") || kljuc == QLatin1String("initial catalog")) k.baza = v;
        else if (kljuc == QLatin1String("user id") || kljuc == QLatin1String("uid") || kljuc == QLatin1String("user")) k.korisnik = v;
        else if (kljuc == QLatin1String("password") || kljuc == QLatin1String("pwd")) k.lozinka = v;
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
    if (vrsta == Vrsta::SQLite) return QStringLiteral("Provider=SQLite;Data Source=") + fajl;
    QString s = QStringLiteral("Provider=PostgreSQL;Server=") + server;
    if (port > 0) s += QStringLiteral(";Port=") + QString::number(port);
    s += QStringLiteral(";Database=") + baza + QStringLiteral(";User ID=") + korisnik;
    if (!lozinka.isEmpty()) s += QStringLiteral(";Password=") + lozinka;
    return s;
}

QString KonekcioniString::putanjaFajla() const {
    if (fajl == QLatin1String(":memory:") || fajl.startsWith(QLatin1String("file:"))) return fajl;
    if (QFileInfo(fajl).isAbsolute()) return fajl;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(fajl);
}

QString KonekcioniString::bezLozinke(const QString& tekst) {
    QStringList delovi;
    for (const QString& deo : tekst.split(QLatin1Char(';'))) {
        QString kljuc;
        vrednostKljuca(deo, &kljuc);
        if (kljuc == QLatin1String("password") || kljuc == QLatin1String("pwd")) continue;
        delovi << deo;
    }
    return delovi.join(QLatin1Char(';'));
}

}  // namespace zorel
