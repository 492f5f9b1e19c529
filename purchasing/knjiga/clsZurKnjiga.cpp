// The book's incoming invoice as the partner accounts load, change and delete it, and the cost
// types they look up and add.
#include "purchasing/knjiga/clsZurKnjiga.h"

#include "core/Parametri.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/KatalogProcedura.h"
#include "data/Poruke.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "purchasing/knjiga/clsTipUlaznogRacuna.h"
#include "purchasing/ulazne/clsZur.h"

#include <exception>

namespace zorel {
namespace {

QString s(const char* t) { return QLatin1String(t); }

RecordSet otvori(int zurId) {
    return Sql::otvoriZaIzmenu(modBaza::cnBaza(), s("SELECT * FROM Zu_Rac WHERE Zur_Id = :Id"),
                               {{s("Id"), zurId}}, s("Zu_Rac"), s("Zur_Id"));
}

}  // namespace

bool clsZurKnjiga::PostaviSvojstva(int zurId) {
    try {
        const RecordSet rs = otvori(zurId);
        if (rs.Eof()) return false;
        const auto v = [&](const char* k) { return rs.value(QLatin1String(k)); };
        lngZurId = v("Zur_Id").toInt();
        lngPlId = v("Pl_Id").toInt();
        strBrDok = modStandardneFunkcije::DajTekstPolja(v("Zur_Br_Dok"));
        datDatum = v("Zur_Datum").toDateTime();
        datValuta = v("Zur_Valuta").toDateTime();
        datDatumKnjizenja = v("Zur_Datum_Knjizenja").toDateTime();
        datDatumPDV = v("Zur_Datum_PDV").toDateTime();
        datDatumPrijema = v("Zur_Datum_Prijema").toDateTime();
        dblVrednost = modStandardneFunkcije::DajBrojPolja(v("Zur_Vrednost"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int clsZurKnjiga::Izmeni(int zurId) {
    const auto odbij = [](const char* tekst) {
        Poruke::PrikaziPoruku(4, 4, s("Ulazni ra~un"), QLatin1String(tekst));
        return 0;
    };
    if (lngPlId <= 0) return odbij("Dobavlja~ je obavezan za unos!");
    if (!datDatum.isValid()) return odbij("Datum je obavezan za unos!");
    if (strBrDok.trimmed().isEmpty()) return odbij("Broj ra~una je obavezan za unos!");
    try {
        RecordSet rs = otvori(zurId);
        if (rs.Eof()) return -1;
        const auto datum = [](const QDateTime& d) {
            return d.isValid() ? QVariant(d) : QVariant();
        };
        rs.setValue(s("Pl_Id"), lngPlId);
        rs.setValue(s("Zur_Br_Dok"), strBrDok);
        rs.setValue(s("Zur_Datum"), datum(datDatum));
        rs.setValue(s("Zur_Valuta"), datum(datValuta));
        rs.setValue(s("Zur_Datum_Knjizenja"), datum(datDatumKnjizenja));
        rs.setValue(s("Zur_Datum_PDV"), datum(datDatumPDV));
        rs.setValue(s("Zur_Datum_Prijema"), datum(datDatumPrijema));
        rs.setValue(s("Zur_Vrednost"), dblVrednost);
        rs.Update();
        clsKorisnik_BUS().DodajKorisnickuAktivnost(s("Zu_Rac"), 2, sesija().lngKorId, zurId,
                                                   QString());
        return zurId;
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsZurKnjiga::Brisi(int zurId) { return clsZur().Brisi(zurId); }

int clsTipUlaznogRacuna::NadjiTurIdPoOznaci(const QString& oznaka, bool zaPrenos) {
    try {
        const QString ime = s("s_Tipovi_Ulaznih_Racuna_Nadji_Po_Oznaci");
        const DBAccess::Lista p{parametri::tekst("@Oznaka", 15, oznaka)};
        return zaPrenos ? dba_.RunSPReturnIntegerZaPrenos(ime, p) : dba_.RunSPReturnInteger(ime, p);
    } catch (const std::exception&) {
        return 0;
    }
}

int clsTipUlaznogRacuna::Dodaj(int konId, const QString& naziv, const QString& oznaka,
                               bool odbijaPDV, int kolona) {
    try {
        return dba_.RunSPReturnInteger(
            s("s_Tipovi_Ulaznih_Racuna_Dodaj"),
            {parametri::ceo("@KonId", konId), parametri::tekst("@Naziv", 100, naziv),
             parametri::tekst("@Oznaka", 20, oznaka), parametri::logicki("@OdbijaPDV", odbijaPDV),
             parametri::ceo("@Kolona", kolona)});
    } catch (const std::exception&) {
        return 0;
    }
}

namespace purchasing::knjiga {

void registrujProcedureTipova() {
    KatalogProcedura::registruj(
        s("s_Tipovi_Ulaznih_Racuna_Nadji_Po_Oznaci"), [](PozivProcedure& p) {
            const QVariant id = p.skalar(s("SELECT MIN(Tur_Id) FROM Tipovi_Ulaznih_Racuna WHERE "
                                           "UPPER(TRIM(Tur_Oznaka)) = UPPER(TRIM(:Oznaka))"),
                                         {{s("Oznaka"), p.pText(s("@Oznaka"))}});
            p.postaviIzlaz(id.isNull() ? QVariant(-1) : id);
        });
    KatalogProcedura::registruj(s("s_Tipovi_Ulaznih_Racuna_Dodaj"), [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka, "
                                  "Tur_Odbija_PDV) VALUES (:Naziv, :Oznaka, :Odbija) RETURNING "
                                  "Tur_Id"),
                                {{s("Naziv"), p.pText(s("@Naziv"))},
                                 {s("Oznaka"), p.pText(s("@Oznaka"))},
                                 {s("Odbija"), p.pInt(s("@OdbijaPDV")) != 0 ? -1 : 0}}));
    });
}

}  // namespace purchasing::knjiga
}  // namespace zorel
