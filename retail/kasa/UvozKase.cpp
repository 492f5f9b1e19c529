#include "retail/kasa/UvozKase.h"

#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/Tekst.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <functional>

namespace zorel::kasa {
namespace {

using modStandardneFunkcije::DajBrojPolja;

const QString kIzvorUvozaKase = QStringLiteral("F_Kasa_Bar_Kod.UvozIzAccessa");

// The file on a connection of its own for the call, closed on every path.
void saUvozomKase(const QString& putanja, const std::function<void(const QSqlDatabase&)>& radnja) {
    // A missing file would be made empty by the engine: it is no exchange file.
    if (!QFileInfo(putanja).isFile())
        throw Greska(kIzvorUvozaKase, s("Fajl ne postoji: ") + putanja);
    static QAtomicInt broj;
    const QString ime = s("conUvozKase_") + QString::number(++broj);
    struct Zatvori {
        QString ime;
        ~Zatvori() {
            if (QSqlDatabase::contains(ime)) modBaza::zatvori(ime);
        }
    } zatvori{ime};
    radnja(modBaza::otvori(ime, s("Provider=SQLite;Data Source=") + putanja, false));
}

}  // namespace

UvozKase ProcitajUvozKase(const QString& putanja) {
    UvozKase u;
    saUvozomKase(putanja, [&u](const QSqlDatabase& db) {
        RecordSet racun = Sql::upit(db, s("Select * From Racun "));
        RecordSet firma = Sql::upit(db, s("Select * From Firma "));
        if (firma.IsOpen() && !firma.Eof()) {
            u.imaFirmu = true;
            u.pib = firma.value(s("PIB")).toString().trimmed();
        }
        for (; racun.IsOpen() && !racun.Eof(); racun.MoveNext())
            u.redovi.push_back({racun.value(s("Barkod")).toString().trimmed(),
                                DajBrojPolja(racun.value(s("Cena"))),
                                DajBrojPolja(racun.value(s("kol"))),
                                DajBrojPolja(racun.value(s("Pop")))});
    });
    return u;
}

void IsprazniUvozKase(const QString& putanja) {
    saUvozomKase(putanja, [](const QSqlDatabase& db) { Sql::izvrsi(db, s("Delete From Racun")); });
}

}  // namespace zorel::kasa
