/*
 * Loads, saves and deletes the goods lines of an advance while keeping the header's totals equal
 * to the sums of the lines. Dodaj and Izmeni both go through sacuvaj, which stores the entered
 * fields, computes tax and value from them, rebuilds the revenue and then saves the header. Brisi
 * removes the line and saves the header in the same way. The header's own check can refuse the new
 * totals, and leaving before Potvrdi then keeps the line change from being saved. The public
 * fields are the working copy of one line, so they must be filled before a save.
 */
#include "sales/avansi/clsSirAvansni.h"

#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/IznosiStavke.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "sales/avansi/Zajednicko.h"
#include "sales/avansi/clsZirAvansi.h"
#include "sales/avansi/clsZirAvansniRob.h"

#include <exception>

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;

QSqlDatabase bazaSirAvansni() { return modBaza::cnBaza(); }

// The column name is joined into the statement because a name cannot be bound as a value, so pass
// only a fixed name from the code. An advance without lines gives 0 instead of null.
double sumaLinija(int ziaId, const char* kolona) {
    return DajBrojPolja(Sql::skalar(bazaSirAvansni(),
                                    s("SELECT COALESCE(SUM(") + QLatin1String(kolona) +
                                        s("), 0) FROM Sia_Rac WHERE Zia_Id = :Id"),
                                    {{s("Id"), ziaId}}));
}

// The whole-number rate of a tax rate (halves to even); 0 for none.
int celaStopa(int porId) {
    // No rate, an unknown rate and a rate without a percentage all end as 0. Halves go to the even
    // number, so 7.5 becomes 8 while 6.5 becomes 6.
    if (porId <= 0) return 0;
    const QVariant v = Sql::skalar(
        bazaSirAvansni(), s("SELECT Por_Stopa FROM Porezi WHERE Por_Id = :Id"), {{s("Id"), porId}});
    return v.isNull() ? 0 : int(ZaokruziNaParno(v.toDouble(), 0));
}

// A line's tax at the whole-number rate and its value, each to the cent.
IznosiStavke iznosiLinije(double kolicina, double cena, double rabat, int porId, bool imaPorez) {
    // The discount is a percentage of the price: 3 pieces at 200 with a discount of 10 give 90 *
    // 200 / 100 * 3 = 540. Without tax the rate passed is 0, whatever rate the line carries.
    return IznosiStavkeNaCent((100 - rabat) * cena / 100 * kolicina,
                              imaPorez ? celaStopa(porId) : 0);
}

// Goods and their type are inner joins, so a line without goods is not listed; the unit and the
// tax rate are left joins, and a line lacking them still appears.
const char* const kLinije =
    "SELECT s.*, r.Rob_Naziv, r.Rob_Sifra_Dob, j.Jm_Oznaka, p.Por_Stopa, r.Rob_Ima_Porez, "
    "t.Tr_Oznaka FROM Sia_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
    "JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id "
    "LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id ";

}  // namespace

clsSirAvansni::~clsSirAvansni() { modStandardneFunkcije::ZatvoriRs(rsLista); }

bool clsSirAvansni::PostaviInicijalneVrednosti(int ziaId) {
    try {
        lngRedBr = Sql::skalar(bazaSirAvansni(),
                               s("SELECT COALESCE(MAX(Sia_Red_Br), 0) + 1 FROM Sia_Rac "
                                 "WHERE Zia_Id = :Id"),
                               {{s("Id"), ziaId}})
                       .toInt();
        lngRobId = lngPorId = -1;
        dblKolicina = dblRabat = dblPorez = dblProsCen = dblCena = dblVrednost = 0;
        strOpis = s("");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsSirAvansni::PostaviSvojstva(int siaId) {
    try {
        // Every join is a left join here, so a line can be opened even when its goods or type is
        // missing. The fields are assigned only after a row is found, and an unknown id leaves the
        // object as it was.
        RecordSet rs = Sql::upit(
            bazaSirAvansni(),
            s("SELECT s.*, r.Rob_Naziv, r.Rob_Sifra_Dob, j.Jm_Oznaka, p.Por_Stopa, "
              "r.Rob_Ima_Porez, t.Tr_Oznaka FROM Sia_Rac s LEFT JOIN Roba r ON r.Rob_Id = s.Rob_Id "
              "LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id "
              "LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id "
              "LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id WHERE s.Sia_Id = :Id"),
            {{s("Id"), siaId}});
        if (rs.Eof()) return false;
        // Goods and rate fall back to -1, the same mark for nothing chosen that a new line starts
        // with, while the row's own ids and ordinal fall back to 0.
        const auto id = [&](const char* k, int zaNull) {
            const QVariant v = rs.value(QLatin1String(k));
            return v.isNull() ? zaNull : v.toInt();
        };
        lngSiaId = id("Sia_Id", 0);
        lngZiaId = id("Zia_Id", 0);
        lngRobId = id("Rob_Id", -1);
        lngPorId = id("Por_Id", -1);
        lngRedBr = id("Sia_Red_Br", 0);
        strOpis = DajTekstPolja(rs.value(s("Sia_Opis")));
        dblKolicina = DajBrojPolja(rs.value(s("Sia_Kolicina")));
        dblProsCen = DajBrojPolja(rs.value(s("Sia_Pros_Cen")));
        dblCena = DajBrojPolja(rs.value(s("Sia_Cena")));
        dblRabat = DajBrojPolja(rs.value(s("Sia_Rabat")));
        dblPorez = DajBrojPolja(rs.value(s("Sia_Porez")));
        dblVrednost = DajBrojPolja(rs.value(s("Sia_Vrednost")));
        strRoba = DajTekstPolja(rs.value(s("Rob_Naziv")));
        strSifraDob = DajTekstPolja(rs.value(s("Rob_Sifra_Dob")));
        strJm = DajTekstPolja(rs.value(s("Jm_Oznaka")));
        strTr = DajTekstPolja(rs.value(s("Tr_Oznaka")));
        dblStopa = DajBrojPolja(rs.value(s("Por_Stopa")));
        blnImaPorez = DajLogickoPolja(rs.value(s("Rob_Ima_Porez")));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void clsSirAvansni::NapuniListu(int ziaId, const QString& /*strUslov*/) {
    rsLista =
        Sql::upit(bazaSirAvansni(), s(kLinije) + s("WHERE s.Zia_Id = :Id ORDER BY s.Sia_Red_Br"),
                  {{s("Id"), ziaId}});
}

// The line, its tax and value, the revenue lines and the header's totals; the caller holds
// the transaction. 0 when the header's check refused, -1 when the line is missing.
int clsSirAvansni::sacuvaj(int siaId) {
    using avansi::idIliNull;
    // Every entered column is written from the object, including the advance the line belongs to,
    // so a field left unset overwrites the stored one. Anything but one updated row means that the
    // line does not exist.
    if (Sql::izvrsi(bazaSirAvansni(),
                    s("UPDATE Sia_Rac SET Zia_Id = :Zia, Rob_Id = :Rob, Por_Id = :Por, "
                      "Sia_Red_Br = :RedBr, Sia_Opis = :Opis, Sia_Kolicina = :Kol, "
                      "Sia_Pros_Cen = :ProsCen, Sia_Cena = :Cena, Sia_Rabat = :Rabat "
                      "WHERE Sia_Id = :Id"),
                    {{s("Zia"), lngZiaId},
                     {s("Rob"), idIliNull(lngRobId)},
                     {s("Por"), idIliNull(lngPorId)},
                     {s("RedBr"), lngRedBr},
                     {s("Opis"), strOpis.isNull() ? s("") : strOpis},
                     {s("Kol"), dblKolicina},
                     {s("ProsCen"), dblProsCen},
                     {s("Cena"), dblCena},
                     {s("Rabat"), dblRabat},
                     {s("Id"), siaId}}) != 1)
        return -1;
    // Tax and value are always computed from quantity, price, discount and rate, so amounts set in
    // the object beforehand do not survive a save. Whether tax applies is decided by the advance,
    // not by the goods' own flag.
    const IznosiStavke i = iznosiLinije(dblKolicina, dblCena, dblRabat, lngPorId,
                                        clsZirAvansniRob::ImaPorez(lngZiaId));
    dblPorez = i.porez;
    dblVrednost = i.vrednost;
    // The amounts must be in the table before the next steps, because both header totals are
    // summed from the stored lines and would otherwise miss this change.
    Sql::izvrsi(bazaSirAvansni(),
                s("UPDATE Sia_Rac SET Sia_Porez = :Porez, Sia_Vrednost = :V WHERE Sia_Id = :Id"),
                {{s("Porez"), dblPorez}, {s("V"), dblVrednost}, {s("Id"), siaId}});
    clsZirAvansniRob zaglavlje;
    zaglavlje.IzracunajPrihode(lngZiaId);
    zaglavlje.dblVrednost = SumirajVrednosti(lngZiaId);
    zaglavlje.dblPorez = sumaLinija(lngZiaId, "Sia_Porez");
    // The header can refuse totals that no longer cover what is closed: if a smaller quantity
    // takes the advance from 1000 to 700 while 800 is closed, the 0 from here passes through to
    // the caller.
    const int r = zaglavlje.Izmeni(lngZiaId);
    return r > 0 ? siaId : r;
}

// Load the line with PostaviSvojstva before changing fields and calling this, since sacuvaj takes
// the advance from lngZiaId and not from a parameter. Each early return happens before Potvrdi, so
// neither the line nor the totals are kept.
int clsSirAvansni::Izmeni(int siaId) {
    try {
        int r = 0;
        {
            Transakcija t;
            r = sacuvaj(siaId);
            if (r <= 0) return r;
            t.Potvrdi();
        }
        // The activity is recorded only after the transaction is confirmed, so a refused save does
        // not get this entry.
        avansi::Aktivnost("Sia_Rac", 2, siaId);
        return r;
    } catch (const std::exception&) {
        return -1;
    }
}

int clsSirAvansni::Dodaj(int ziaId) {
    try {
        int id = 0;
        {
            Transakcija t;
            // The tax and value inserted here are provisional; sacuvaj replaces them in the same
            // transaction. The row is needed first because sacuvaj updates an existing line by its
            // id.
            id = Sql::skalar(bazaSirAvansni(),
                             s("INSERT INTO Sia_Rac (Zia_Id, Rob_Id, Por_Id, Sia_Red_Br, Sia_Opis, "
                               "Sia_Kolicina, Sia_Rabat, Sia_Porez, Sia_Cena, Sia_Vrednost) VALUES "
                               "(:Zia, :Rob, :Por, :RedBr, :Opis, :Kol, :Rabat, :Porez, :Cena, :V) "
                               "RETURNING Sia_Id"),
                             {{s("Zia"), ziaId},
                              {s("Rob"), avansi::idIliNull(lngRobId)},
                              {s("Por"), avansi::idIliNull(lngPorId)},
                              {s("RedBr"), lngRedBr},
                              {s("Opis"), strOpis.isNull() ? s("") : strOpis},
                              {s("Kol"), dblKolicina},
                              {s("Rabat"), dblRabat},
                              {s("Porez"), dblPorez},
                              {s("Cena"), dblCena},
                              {s("V"), dblVrednost}})
                     .toInt();
            // Reading the row back sets lngZiaId and lngSiaId, which the insert took from its
            // parameter and from the database. Without it sacuvaj would attach the line to
            // whichever advance the object held before.
            if (!PostaviSvojstva(id)) return -1;
            const int r = sacuvaj(id);
            if (r <= 0) return r;
            t.Potvrdi();
        }
        avansi::Aktivnost("Sia_Rac", 1, id);
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsSirAvansni::Brisi(int siaId) {
    try {
        {
            Transakcija t;
            // The advance must be read before the delete, since afterwards nothing links the
            // line's id to it. An unknown line gives 0, and loading the header then fails.
            const int ziaId = DajZiaID(siaId);
            Sql::izvrsi(bazaSirAvansni(), s("DELETE FROM Sia_Rac WHERE Sia_Id = :Id"),
                        {{s("Id"), siaId}});
            clsZirAvansi zaglavlje;
            // The header is loaded whole because its Izmeni writes all its editable columns;
            // setting the two totals on an empty object would wipe the partner, date and number.
            if (!zaglavlje.PostaviSvojstva(ziaId)) return false;
            zaglavlje.dblVrednost = SumirajVrednosti(ziaId);
            zaglavlje.dblPorez = sumaLinija(ziaId, "Sia_Porez");
            // Deleting a line lowers the advance's value, so the header may refuse it when
            // closings already use that amount. The line then stays, because the transaction is
            // not confirmed.
            if (zaglavlje.Izmeni(ziaId) <= 0) return false;
            t.Potvrdi();
        }
        avansi::Aktivnost("Sia_Rac", 3, siaId);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

double clsSirAvansni::SumirajVrednosti(int ziaId) { return sumaLinija(ziaId, "Sia_Vrednost"); }

double clsSirAvansni::SumirajPorez(int ziaId) { return sumaLinija(ziaId, "Sia_Porez"); }

void clsSirAvansni::PreracunajPorez(int ziaId, bool imaPorez) {
    RecordSet rs = Sql::upit(bazaSirAvansni(),
                             s("SELECT Sia_Id, Por_Id, Sia_Kolicina, Sia_Cena, Sia_Rabat FROM "
                               "Sia_Rac WHERE Zia_Id = :Id ORDER BY Sia_Id"),
                             {{s("Id"), ziaId}});
    // Each line is computed on its own from its stored quantity, price and discount, so repeated
    // calls give the same amounts. The header's totals are not touched here. Errors are not
    // caught, so they reach the caller that holds the transaction.
    for (; !rs.Eof(); rs.MoveNext()) {
        // A line without a rate is passed on as 0, for which the tax is computed at rate 0 without
        // a lookup.
        const int porId = rs.value(s("Por_Id")).isNull() ? 0 : rs.value(s("Por_Id")).toInt();
        const IznosiStavke i = iznosiLinije(
            DajBrojPolja(rs.value(s("Sia_Kolicina"))), DajBrojPolja(rs.value(s("Sia_Cena"))),
            DajBrojPolja(rs.value(s("Sia_Rabat"))), porId, imaPorez);
        Sql::izvrsi(
            bazaSirAvansni(),
            s("UPDATE Sia_Rac SET Sia_Porez = :Porez, Sia_Vrednost = :V WHERE Sia_Id = :Id"),
            {{s("Porez"), i.porez}, {s("V"), i.vrednost}, {s("Id"), rs.value(s("Sia_Id"))}});
    }
}

int clsSirAvansni::DajZiaID(int siaId) {
    // A missing line yields an empty value, which turns into 0, so 0 means that no advance was
    // found.
    return Sql::skalar(bazaSirAvansni(), s("SELECT Zia_Id FROM Sia_Rac WHERE Sia_Id = :Id"),
                       {{s("Id"), siaId}})
        .toInt();
}

}  // namespace zorel
