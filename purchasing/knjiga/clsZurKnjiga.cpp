// The book's incoming invoice as the partner accounts load, change and delete it and the
// opening balance adds it, and the cost types they look up and add.
#include "purchasing/knjiga/clsZurKnjiga.h"

#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Poruke.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "ledger/nalozi/PrenosPocetnogStanja.h"
#include "purchasing/ulazne/clsZur.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {

RecordSet otvori(int zurId) {
    return Sql::otvoriZaIzmenu(modBaza::cnBaza(), s("SELECT * FROM Zu_Rac WHERE Zur_Id = :Id"),
                               {{s("Id"), zurId}}, s("Zu_Rac"), s("Zur_Id"));
}

QVariant idIliNull(int id) { return id > 0 ? QVariant(id) : QVariant(); }
QVariant datumIliNull(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// The checks every writer of the book makes: their message and false.
bool odbijen(const clsZurKnjiga& z) {
    const char* tekst = nullptr;
    if (z.lngPlId <= 0 && z.lngFlId <= 0)
        tekst = "Dobavlja~ je obavezan za unos!";
    else if (!z.datDatum.isValid())
        tekst = "Datum je obavezan za unos!";
    else if (z.strBrDok.trimmed().isEmpty())
        tekst = "Broj ra~una je obavezan za unos!";
    if (tekst) Poruke::PrikaziPoruku(4, 4, s("Ulazni ra~un"), QLatin1String(tekst));
    return tekst != nullptr;
}

}  // namespace

int clsZurKnjiga::Dodaj() {
    if (odbijen(*this)) return 0;
    try {
        Transakcija t;
        const int id =
            Sql::skalar(modBaza::cnBaza(),
                        s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Fl_Id, Zur_Red_Br, Zur_Br_Dok, "
                          "Zur_Datum, Zur_Datum_Prijema, Zur_Datum_Knjizenja, Zur_Valuta, "
                          "Zur_Datum_PDV, Zur_Vrednost) VALUES (:Kom, :Pl, :Fl, :RedBr, :BrDok, "
                          ":Datum, :Prijem, :Knjizenje, :Valuta, :PDV, :Vrednost) RETURNING "
                          "Zur_Id"),
                        {{s("Kom"), sesija().lngKomId},
                         {s("Pl"), idIliNull(lngPlId)},
                         {s("Fl"), idIliNull(lngFlId)},
                         {s("RedBr"), lngRedBr},
                         {s("BrDok"), strBrDok},
                         {s("Datum"), datumIliNull(datDatum)},
                         {s("Prijem"), datumIliNull(datDatumPrijema)},
                         {s("Knjizenje"), datumIliNull(datDatumKnjizenja)},
                         {s("Valuta"), datumIliNull(datValuta)},
                         {s("PDV"), datumIliNull(datDatumPDV)},
                         {s("Vrednost"), ZaokruziNaParno(dblVrednost, 2)}})
                .toInt();
        clsKorisnik_BUS().DodajKorisnickuAktivnost(s("Zu_Rac"), 1, sesija().lngKorId, id,
                                                   QString());
        t.Potvrdi();
        lngZurId = id;
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsZurKnjiga::PostaviSvojstva(int zurId) {
    try {
        const RecordSet rs = otvori(zurId);
        if (rs.Eof()) return false;
        const auto v = [&](const char* k) { return rs.value(QLatin1String(k)); };
        lngZurId = v("Zur_Id").toInt();
        lngPlId = v("Pl_Id").toInt();
        lngFlId = v("Fl_Id").toInt();
        lngRedBr = v("Zur_Red_Br").toInt();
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
    if (odbijen(*this)) return 0;
    try {
        RecordSet rs = otvori(zurId);
        if (rs.Eof()) return -1;
        const auto datum = datumIliNull;
        rs.setValue(s("Pl_Id"), idIliNull(lngPlId));
        rs.setValue(s("Fl_Id"), idIliNull(lngFlId));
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

namespace purchasing::knjiga {

// An opening-balance line of a supplier as a value-only invoice "PS", ordinal 0, with all its
// dates on the day.
void registrujPocetnoStanje() {
    PrenosPocetnogStanja::knjige().registruj(
        PrenosPocetnogStanja::kUlazne,
        [](const PrenosPocetnogStanja::Stavka& st, const QDate& dan, double vrednost) {
            clsZurKnjiga k;
            k.lngPlId = st.plId;
            k.lngFlId = st.flId;
            k.datDatum = k.datDatumPrijema = k.datDatumKnjizenja = k.datValuta = k.datDatumPDV =
                dan.startOfDay();
            k.lngRedBr = 0;
            k.strBrDok = s("PS");
            k.dblVrednost = vrednost;
            const int id = k.Dodaj();
            if (id < 0) throw Greska(s("clsZurKnjiga"), s("Dodaj"));
            return id;
        });
}

}  // namespace purchasing::knjiga
}  // namespace zorel
