#include "sales/knjiga/clsZirKnjiga.h"

#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Poruke.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "sales/izlazne/clsZir.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {

RecordSet otvori(int zirId) {
    return Sql::otvoriZaIzmenu(modBaza::cnBaza(), s("SELECT * FROM Zi_Rac WHERE Zir_Id = :Id"),
                               {{s("Id"), zirId}}, s("Zi_Rac"), s("Zir_Id"));
}

QVariant idIliNullZirKnjiga(int id) { return id > 0 ? QVariant(id) : QVariant(); }
QVariant datumIliNullZirKnjiga(const QDateTime& d) {
    return d.isValid() ? QVariant(d) : QVariant();
}

}  // namespace

int clsZirKnjiga::Dodaj() {
    const auto odbij = [](const char* tekst) {
        Poruke::PrikaziPoruku(4, 4, s("Izlazni ra~un"), QLatin1String(tekst));
        return 0;
    };
    if (lngPlId <= 0 && lngFlId <= 0) return odbij("Dobavlja~ je obavezan za unos!");
    if (!datDatum.isValid()) return odbij("Datum je obavezan za unos!");
    if (strBrdok.trimmed().isEmpty()) return odbij("Broj ra~una je obavezan za unos!");
    try {
        Transakcija t;
        const int id =
            Sql::skalar(
                modBaza::cnBaza(),
                s("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Fl_Id, Por_Id, Zir_Red_Br, "
                  "Zir_Br_Dok, Zir_Datum, Zir_Valuta, Zir_Vrednost) VALUES (:Kom, :Pl, "
                  ":Fl, :Por, :RedBr, :BrDok, :Datum, :Valuta, :Vrednost) RETURNING Zir_Id"),
                {{s("Kom"), sesija().lngKomId},
                 {s("Pl"), idIliNullZirKnjiga(lngPlId)},
                 {s("Fl"), idIliNullZirKnjiga(lngFlId)},
                 {s("Por"), idIliNullZirKnjiga(lngPorId)},
                 {s("RedBr"), lngRedBr},
                 {s("BrDok"), strBrdok},
                 {s("Datum"), datumIliNullZirKnjiga(datDatum)},
                 {s("Valuta"), datumIliNullZirKnjiga(datValuta)},
                 {s("Vrednost"), ZaokruziNaParno(dblVrednost, 2)}})
                .toInt();
        clsKorisnik_BUS().DodajKorisnickuAktivnost(s("Zi_Rac"), 1, sesija().lngKorId, id,
                                                   QString());
        t.Potvrdi();
        lngZirId = id;
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsZirKnjiga::PostaviSvojstva(int zirId) {
    try {
        RecordSet rs = Sql::upit(modBaza::cnBaza(),
                                 s("SELECT Zir_Id, Pl_Id, Zir_Datum, Zir_Valuta, Por_Id, "
                                   "Zir_Vrednost, Zir_Porez, Zir_Proknjizeno FROM Zi_Rac WHERE "
                                   "Zir_Id = :Id"),
                                 {{s("Id"), zirId}});
        if (rs.Eof()) return false;
        using namespace modStandardneFunkcije;
        lngZirId = rs.value(s("Zir_Id")).toInt();
        lngPlId = rs.value(s("Pl_Id")).toInt();
        datDatum = rs.value(s("Zir_Datum")).toDateTime();
        datValuta = rs.value(s("Zir_Valuta")).toDateTime();
        const QVariant por = rs.value(s("Por_Id"));
        lngPorId = por.isNull() ? -1 : por.toInt();
        dblVrednost = DajBrojPolja(rs.value(s("Zir_Vrednost")));
        dblPorez = DajBrojPolja(rs.value(s("Zir_Porez")));
        blnProknjizenoRob = DajLogickoPolja(rs.value(s("Zir_Proknjizeno")));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int clsZirKnjiga::Izmeni(int zirId) {
    try {
        RecordSet rs = otvori(zirId);
        if (rs.Eof()) return -1;
        const auto datum = [](const QDateTime& d) {
            return d.isValid() ? QVariant(d) : QVariant();
        };
        rs.setValue(s("Zir_Datum"), datum(datDatum));
        rs.setValue(s("Zir_Valuta"), datum(datValuta));
        rs.setValue(s("Zir_Vrednost"), dblVrednost);
        rs.Update();
        clsKorisnik_BUS().DodajKorisnickuAktivnost(s("Zi_Rac"), 2, sesija().lngKorId, zirId,
                                                   QString());
        return zirId;
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsZirKnjiga::Brisi(int zirId) { return clsZir().Brisi(zirId); }

}  // namespace zorel
