#include "exchange/AccessFajl.h"

#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zorel::access {
namespace {

const QString kIzvor = QStringLiteral("Access");

QString tipKolone(int adoTip) {
    switch (adoTip) {
        case AdoTip::adInteger:
        case AdoTip::adSmallInt:
        case AdoTip::adBigInt:
        case AdoTip::adTinyInt:
        case AdoTip::adBoolean:
            return QStringLiteral("INTEGER");
        case AdoTip::adDouble:
        case AdoTip::adCurrency:
            return QStringLiteral("DOUBLE PRECISION");
        case AdoTip::adDate:
        case AdoTip::adDBDate:
        case AdoTip::adDBTimeStamp:
            return QStringLiteral("DATETIME");
        default:
            return QStringLiteral("TEXT");
    }
}

}  // namespace

QString Folder() {
    QString f = QDir::fromNativeSeparators(sesija().strAccessPath);
    if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
    return QDir::toNativeSeparators(f);
}

QString FajlDokumenta(const QString& prefiks, int redBr) {
    return Folder() + prefiks + QString::number(redBr) + QStringLiteral(".mdb");
}

Veza::Veza() {
    static QAtomicInt broj;
    ime_ = QStringLiteral("conAccess_") + QString::number(++broj);
}

Veza::~Veza() { Zatvori(); }

void Veza::Otvori(const QString& putanja) {
    Zatvori();
    modBaza::otvori(ime_, QStringLiteral("Provider=SQLite;Data Source=") + putanja, false);
}

void Veza::NoviIzSablona(const QString& putanja) {
    Zatvori();
    if (QFileInfo::exists(putanja) && !QFile::remove(putanja))
        throw Greska(kIzvor, QStringLiteral("Fajl se ne mo`e obrisati: ") + putanja);
    const QString sablon = Folder() + QStringLiteral("Prenos.mdb");
    if (QFileInfo(sablon).isFile() && !QFile::copy(sablon, putanja))
        throw Greska(kIzvor, QStringLiteral("[ablon se ne mo`e kopirati: ") + putanja);
    Otvori(putanja);
}

void Veza::Zatvori() {
    if (QSqlDatabase::contains(ime_)) modBaza::zatvori(ime_);
}

bool Veza::otvorena() const { return QSqlDatabase::database(ime_, false).isOpen(); }

QSqlDatabase Veza::db() const {
    const QSqlDatabase d = QSqlDatabase::database(ime_, false);
    if (!d.isOpen()) throw Greska(kIzvor, QStringLiteral("Veza sa fajlom nije otvorena."));
    return d;
}

QStringList Veza::kolone(const QString& tabela, const RecordSet& izvor) {
    const QSqlDatabase d = db();
    QStringList imaFajl = Sql::kolone(d, tabela);
    if (imaFajl.isEmpty()) {
        QStringList defs;
        for (int i = 0; i < izvor.FieldCount(); ++i) {
            const PoljeDefinicija& p = izvor.definicija(i);
            defs << Dijalekt::navedi(p.ime) + QLatin1Char(' ') + tipKolone(p.tip);
        }
        Sql::izvrsi(d, QStringLiteral("CREATE TABLE ") + Dijalekt::navedi(tabela) +
                           QStringLiteral(" (") + defs.join(QStringLiteral(", ")) +
                           QLatin1Char(')'));
        Sql::zaboraviKatalog();
        imaFajl = Sql::kolone(d, tabela);
    }
    QStringList obe;
    for (int i = 0; i < izvor.FieldCount(); ++i) {
        const QString& ime = izvor.definicija(i).ime;
        for (const QString& k : imaFajl)
            if (k.compare(ime, Qt::CaseInsensitive) == 0) {
                obe << ime;
                break;
            }
    }
    return obe;
}

void Veza::DodajRed(const RecordSet& izvor, const QString& tabela) {
    const QStringList k = kolone(tabela, izvor);
    if (k.isEmpty()) return;
    QStringList imena, mesta;
    Sql::Vezivanja v;
    for (int i = 0; i < k.size(); ++i) {
        const QString par = QStringLiteral("p") + QString::number(i);
        imena << Dijalekt::navedi(k[i]);
        mesta << QLatin1Char(':') + par;
        v.push_back({par, izvor.value(k[i])});
    }
    Sql::izvrsi(db(),
                QStringLiteral("INSERT INTO ") + Dijalekt::navedi(tabela) + QStringLiteral(" (") +
                    imena.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                    mesta.join(QStringLiteral(", ")) + QLatin1Char(')'),
                v);
}

void Veza::UpisiRedAkoNema(const RecordSet& izvor, const QString& tabela, const QString& kljuc,
                           qint64 vrednost) {
    if (!izvor.IsOpen() || izvor.RecordCount() == 0) return;
    RecordSet prvi = izvor.Clone();
    prvi.MoveFirst();
    if (!kljuc.isEmpty() && vrednost > 0) {
        kolone(tabela, prvi);
        const QVariant ima = Sql::skalar(db(),
                                         QStringLiteral("SELECT COUNT(*) FROM ") +
                                             Dijalekt::navedi(tabela) + QStringLiteral(" WHERE ") +
                                             Dijalekt::navedi(kljuc) + QStringLiteral(" = :V"),
                                         {{QStringLiteral("V"), vrednost}});
        if (ima.toLongLong() > 0) return;
    }
    DodajRed(prvi, tabela);
}

}  // namespace zorel::access
