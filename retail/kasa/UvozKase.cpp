/*
 * Reads the lines of a sale and the firm's PIB from an SQLite exchange file, and empties the
 * file's receipt table on a separate call. Reading deletes nothing, so the caller decides when the
 * lines may go. Both calls reach the file through one helper, which opens it for the length of a
 * callback.
 */
#include "retail/kasa/UvozKase.h"

#include "core/ProveraUvoza.h"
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

using modStandardneFunkcije::DajTekstPolja;

const QString kIzvorUvozaKase = QStringLiteral("F_Kasa_Bar_Kod.UvozIzAccessa");

// The file on a connection of its own for the call, closed on every path.
void saUvozomKase(const QString& putanja, const std::function<void(const QSqlDatabase&)>& radnja) {
    // A missing file would be made empty by the engine: it is no exchange file.
    if (!QFileInfo(putanja).isFile())
        throw Greska(kIzvorUvozaKase, s("Fajl ne postoji: ") + putanja);
    // Qt knows connections by name, so each call takes a new number and cannot replace one still
    // open.
    static QAtomicInt broj;
    const QString ime = s("conUvozKase_") + QString::number(++broj);
    // The destructor closes the connection also when the callback throws. The name is checked
    // first, since opening may fail before it is registered.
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
        using ProveraUvoza::Opseg;
        double ukupno = 0;
        // The row number starts at 1 and goes into each check.
        for (int red = 1; racun.IsOpen() && !racun.Eof(); racun.MoveNext(), ++red) {
            const auto broj = [&](const char* polje, const char* naziv, Opseg opseg) {
                return ProveraUvoza::Broj(red, s(naziv), racun.value(s(polje)), opseg);
            };
            RedUvozaKase r{ProveraUvoza::Tekst(DajTekstPolja(racun.value(s("Barkod")))).trimmed(),
                           broj("Cena", "cena", Opseg::NeNegativan),
                           broj("kol", "koli~ina", Opseg::NeNegativnaKolicina),
                           broj("Pop", "popust", Opseg::Procenat)};
            // The line's value as the invoice computes it, and the sale's total.
            const double vrednost = ProveraUvoza::Iznos(
                red, s("vrednost"), r.cena * (100 - r.popust) / 100 * r.kolicina);
            // Price 200 with a 10 percent discount and quantity 3 adds 540. The total is only
            // checked, not returned; row 0 stands for the whole sale.
            ukupno = ProveraUvoza::Iznos(0, s("ukupno"), ukupno + vrednost);
            u.redovi.push_back(r);
        }
    });
    return u;
}

void IsprazniUvozKase(const QString& putanja) {
    // The Firma table is left as it is.
    saUvozomKase(putanja, [](const QSqlDatabase& db) { Sql::izvrsi(db, s("Delete From Racun")); });
}

}  // namespace zorel::kasa
