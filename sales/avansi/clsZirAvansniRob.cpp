/*
 * Loads, lists, adds, changes and deletes the Zia_Rac header of an advance with goods lines, and
 * derives its revenue lines from those goods lines. A load fills the object's fields, the caller
 * edits them, and Dodaj or Izmeni writes them back after the same check. For an advance that
 * already has lines, Izmeni takes value and tax from the line sums and overrides what the caller
 * set. When the tax flag changed, it also has IzracunajPrihode rebuild the revenue lines, which
 * reloads the object from the stored row, so the header has to be written first.
 */
#include "sales/avansi/clsZirAvansniRob.h"

#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/IznosiStavke.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "sales/avansi/Zajednicko.h"
#include "sales/avansi/clsAvansniPrihodi.h"
#include "sales/avansi/clsSirAvansni.h"
#include "stock/modLager.h"

#include <exception>

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajDatumPolja;
using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kNaslovZirAvansniRob = QStringLiteral("Izlazni ra~un");

QSqlDatabase bazaZirAvansniRob() { return modBaza::cnBaza(); }

}  // namespace

// The list's record set belongs to the object and is closed with it, so a caller must not go on
// using rsLista after the object is gone.
clsZirAvansniRob::~clsZirAvansniRob() { modStandardneFunkcije::ZatvoriRs(rsLista); }

// Prepares the fields for a new advance and writes nothing to the database. The ordinal and
// document number are only a proposal; Dodaj stores whatever the fields hold by then.
bool clsZirAvansniRob::PostaviInicijalneVrednosti(bool /*blnInostrani*/) {
    try {
        avansi::PredloziBroj(lngRedBr, strBrdok, 7);
        // All three ids start at -1, the same "not chosen" value as the member initialisers in the
        // header.
        lngPlId = lngFlId = lngTrId = -1;
        // Midnight of the current day, so the proposed date carries no time of day.
        datDatum = QDateTime(Sat::danas(), QTime(0, 0));
        dblVrednost = 0;
        blnImaPorez = true;
        blnProknjizenoFin = false;
        strNapomena = s("");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Loads one header with its buyer, bank account and derived totals. A missing row gives false
// before any field is touched, so the object then still holds whatever was loaded earlier.
bool clsZirAvansniRob::PostaviSvojstva(int ziaId) {
    try {
        // Pravna_Lica is joined a second time as ba, because the bank is itself a legal entity
        // reached through the account's Bank_Id. Both joins are LEFT joins, so an advance without
        // an account still loads.
        RecordSet rs = Sql::upit(
            bazaZirAvansniRob(),
            s("SELECT z.*, pl.Pl_Naziv AS PL_NAZIV, pl.Pl_PIB, ") +
                QLatin1String(avansi::kFlNaziv) + s(", tr.Tr_Broj, ba.Pl_Naziv AS Banka, ") +
                QLatin1String(avansi::kIzvedeni) + s(" FROM ") + QLatin1String(avansi::kSaKupcem) +
                s(" LEFT JOIN Tekuci_Racuni tr ON tr.Tr_Id = z.Tr_Id "
                  "LEFT JOIN Pravna_Lica ba ON ba.Pl_Id = tr.Bank_Id WHERE z.Zia_Id = :Id"),
            {{s("Id"), ziaId}});
        if (rs.Eof()) return false;
        // The shared helper fills the fields that a goods advance has in common with a value
        // advance; the lines below it add those only this class has.
        avansi::UcitajZaglavlje(*this, rs, -1);
        // An advance stored without an account loads as 0, while a new one starts at -1, so code
        // testing for "no account" has to accept both.
        lngTrId = rs.value(s("Tr_Id")).isNull() ? 0 : rs.value(s("Tr_Id")).toInt();
        strPiBKupca = DajTekstPolja(rs.value(s("Pl_PIB")));
        strTrBroj = DajTekstPolja(rs.value(s("Tr_Broj")));
        strBanka = DajTekstPolja(rs.value(s("Banka")));
        // Bank name and account number joined by a colon: bank "Banka" with number "123" gives
        // "Banka:123".
        strTekuciRacun = strBanka + s(":") + strTrBroj;
        blnIno = rs.value(s("Inostrani")).toInt() == 1;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Fills rsLista with the advances of the session's firm, narrowed by the criteria that are set.
// Errors are not caught here, unlike in the load and save methods, so they reach the caller.
void clsZirAvansniRob::NapuniListu(const UslovZia& u) {
    QString sql = s("SELECT z.*, pl.Pl_Naziv, pl.Pl_PIB, pl.Pl_Adresa, me.MES_NAZIV AS Mes_Naziv, "
                    "fl.Fl_Adresa, fl.Fl_Telefon, fl.Fl_Mobilni, ") +
                  QLatin1String(avansi::kFlNaziv) + s(", ") + QLatin1String(avansi::kIzvedeni) +
                  s(" FROM ") + QLatin1String(avansi::kSaKupcem) + s(" WHERE z.Kom_Id = :Kom");
    Sql::Vezivanja v{{s("Kom"), sesija().lngKomId}};
    // Extends the SQL text and the bindings together, so it has to run before ORDER BY is
    // appended.
    avansi::DodajUslov(sql, v, u);
    const QString godina = Dijalekt::godina(Dijalekt::motor(bazaZirAvansniRob()), s("z.Zia_Datum"));
    // Sorted by year first, then ordinal, so number 3 of one year does not land next to number 3
    // of another.
    rsLista =
        Sql::upit(bazaZirAvansniRob(), sql + s(" ORDER BY ") + godina + s(", z.Zia_Red_Br"), v);
}

bool clsZirAvansniRob::Proveri() {
    return avansi::ProveriZaglavlje(kNaslovZirAvansniRob, lngPlId, lngFlId, datDatum, strBrdok);
}

// Inserts the header from the fields and returns the id the database assigned. The ordinal is
// stored exactly as lngRedBr holds it. Tax is not among the inserted columns; Izmeni writes it.
// The object's own lngZiaId is not set here, so the caller must take the id from the result.
int clsZirAvansniRob::Dodaj() {
    using namespace avansi;
    if (!Proveri()) return 0;
    try {
        // The default stock location is fixed when the advance is added; Izmeni changes neither
        // Zlg_Id nor Kom_Id.
        const int zlgId = modLager::DajPodrazumevaniZlgId().toInt();
        const int id =
            Sql::skalar(bazaZirAvansniRob(),
                        s("INSERT INTO Zia_Rac (Kom_Id, Pl_Id, Fl_Id, Tr_Id, Zlg_Id, Zia_Red_Br, "
                          "Zia_Br_Dok, Zia_Datum, Zia_Vrednost, Zia_Ima_Porez, "
                          "Zia_Proknjizeno_Fin, Zia_NAPOMENA) VALUES (:Kom, :Pl, :Fl, :Tr, :Zlg, "
                          ":RedBr, :BrDok, :Datum, :Vrednost, :ImaPorez, :Fin, :Napomena) "
                          "RETURNING Zia_Id"),
                        {{s("Kom"), sesija().lngKomId},
                         {s("Pl"), idIliNull(lngPlId)},
                         {s("Fl"), idIliNull(lngFlId)},
                         {s("Tr"), idIliNull(lngTrId)},
                         {s("Zlg"), idIliNull(zlgId)},
                         {s("RedBr"), lngRedBr},
                         {s("BrDok"), strBrdok},
                         {s("Datum"), datumIliNull(datDatum)},
                         {s("Vrednost"), ZaokruziNaParno(dblVrednost, 2)},
                         {s("ImaPorez"), blnImaPorez ? -1 : 0},
                         {s("Fin"), blnProknjizenoFin ? -1 : 0},
                         {s("Napomena"), tekstIliNull(strNapomena)}})
                .toInt();
        Aktivnost("Zia_Rac", 1, id);
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

// Writes the fields to an existing header. Returns before Potvrdi leave the transaction
// unconfirmed, including any line tax already recomputed in it.
int clsZirAvansniRob::Izmeni(int ziaId) {
    using namespace avansi;
    if (!Proveri()) return 0;
    try {
        // The totals of an advance with lines come from its lines; a change of the tax flag
        // recomputes their tax and the revenue lines first.
        Transakcija t;
        // Reads the tax flag as stored, before the UPDATE overwrites it; afterwards there would be
        // nothing to compare with blnImaPorez.
        const RecordSet pre = Sql::upit(
            bazaZirAvansniRob(),
            s("SELECT Zia_Ima_Porez, (SELECT COUNT(*) FROM Sia_Rac l WHERE l.Zia_Id = z.Zia_Id) "
              "AS Broj FROM Zia_Rac z WHERE z.Zia_Id = :Id"),
            {{s("Id"), ziaId}});
        if (pre.Eof()) return -1;
        const bool imaLinije = pre.value(s("Broj")).toInt() > 0;
        const bool drugiPorez = DajLogickoPolja(pre.value(s("Zia_Ima_Porez"))) != blnImaPorez;
        if (imaLinije) {
            // Has to precede the two sums, which would otherwise add up the tax of the old flag.
            if (drugiPorez) clsSirAvansni::PreracunajPorez(ziaId, blnImaPorez);
            // From here on the object's value and tax are those of the lines, even if the check
            // below refuses the change. Without lines the caller's own amounts stand.
            dblVrednost = clsSirAvansni::SumirajVrednosti(ziaId);
            dblPorez = clsSirAvansni::SumirajPorez(ziaId);
        }
        // Checked with the final value, after the line sums replaced the caller's, because that is
        // the value about to be stored.
        if (!ProveriZatvoreno(s("Izlazni avansni ra~un"), ziaId, dblVrednost)) return 0;
        // Anything but exactly one updated row counts as failure. Logical fields are written as -1
        // for true and 0 for false.
        if (Sql::izvrsi(bazaZirAvansniRob(),
                        s("UPDATE Zia_Rac SET Pl_Id = :Pl, Fl_Id = :Fl, Tr_Id = :Tr, "
                          "Zia_Red_Br = :RedBr, Zia_Br_Dok = :BrDok, Zia_Datum = :Datum, "
                          "Zia_Vrednost = :Vrednost, Zia_Porez = :Porez, "
                          "Zia_Ima_Porez = :ImaPorez, Zia_Proknjizeno_Fin = :Fin, "
                          "Zia_NAPOMENA = :Napomena WHERE Zia_Id = :Id"),
                        {{s("Pl"), idIliNull(lngPlId)},
                         {s("Fl"), idIliNull(lngFlId)},
                         {s("Tr"), idIliNull(lngTrId)},
                         {s("RedBr"), lngRedBr},
                         {s("BrDok"), strBrdok},
                         {s("Datum"), datumIliNull(datDatum)},
                         {s("Vrednost"), ZaokruziNaParno(dblVrednost, 2)},
                         {s("Porez"), ZaokruziNaParno(dblPorez, 2)},
                         {s("ImaPorez"), blnImaPorez ? -1 : 0},
                         {s("Fin"), blnProknjizenoFin ? -1 : 0},
                         {s("Napomena"), tekstIliNull(strNapomena)},
                         {s("Id"), ziaId}}) != 1)
            return -1;
        // Runs after the UPDATE because IzracunajPrihode reloads this object from the row and
        // works with the tax flag it finds there. The reload also replaces value and tax, so both
        // are kept aside and put back.
        if (imaLinije && drugiPorez) {
            const double vrednost = dblVrednost, porez = dblPorez;
            IzracunajPrihode(ziaId);
            dblVrednost = vrednost;
            dblPorez = porez;
        }
        t.Potvrdi();
        // Called after Potvrdi, so a change that was not confirmed is never reported.
        Aktivnost("Zia_Rac", 2, ziaId);
        return ziaId;
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsZirAvansniRob::Brisi(int ziaId) { return avansi::BrisiZaglavlje(ziaId); }

// Tells the stored tax flag without loading a whole header. A missing row reads as false, and
// database errors pass to the caller.
bool clsZirAvansniRob::ImaPorez(int ziaId) {
    const RecordSet rs =
        Sql::upit(bazaZirAvansniRob(), s("SELECT Zia_Ima_Porez FROM Zia_Rac WHERE Zia_Id = :Id"),
                  {{s("Id"), ziaId}});
    return !rs.Eof() && DajLogickoPolja(rs.value(s("Zia_Ima_Porez")));
}

// Replaces the revenue lines by one per pair of rate and goods type. The object is reloaded first,
// so unsaved edits in its fields are lost and the stored tax flag decides. Example: lines with
// (rate 1, type 2), (rate 1, type 3) and (rate 1, type 2) give two revenue lines, the first
// holding the sums of two goods lines.
bool clsZirAvansniRob::IzracunajPrihode(int ziaId) {
    if (!PostaviSvojstva(ziaId)) throw Greska(s("Zia_Rac"), s("IzracunajPrihode"));
    if (lngBrojStavki == 0) return true;
    Transakcija t;
    // Per the line's rate and the article's goods type, the sums of the stored lines.
    RecordSet g = Sql::upit(
        bazaZirAvansniRob(),
        s("SELECT s.Por_Id, r.Tr_Id, MAX(p.Por_Stopa) AS Por_Stopa, SUM(s.Sia_Vrednost) AS "
          "Vrednost, SUM(s.Sia_Porez) AS Porez "
          "FROM Sia_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id JOIN Porezi p ON p.Por_Id = s.Por_Id "
          "WHERE s.Zia_Id = :Id GROUP BY s.Por_Id, r.Tr_Id ORDER BY s.Por_Id, r.Tr_Id"),
        {{s("Id"), ziaId}});
    // The old lines go first, so running the rebuild again does not double the revenue.
    Sql::izvrsi(bazaZirAvansniRob(), s("DELETE FROM Ir_Avansni_Prihodi WHERE Zia_Id = :Id"),
                {{s("Id"), ziaId}});
    clsAvansniPrihodi prihodi;
    for (; !g.Eof(); g.MoveNext()) {
        const auto [iznos, porez] =
            IznosPrihoda(DajBrojPolja(g.value(s("Vrednost"))), DajBrojPolja(g.value(s("Porez"))),
                         DajBrojPolja(g.value(s("Por_Stopa"))), blnImaPorez);
        // A result of 0 or less means the line was not added; throwing leaves before Potvrdi, so
        // the deletion above is not confirmed without its replacements.
        if (prihodi.Dodaj(ziaId, g.value(s("Tr_Id")).toInt(), g.value(s("Por_Id")).toInt(), iznos,
                          porez) <= 0)
            throw Greska(s("Ir_Avansni_Prihodi"), s("IzracunajPrihode"));
    }
    t.Potvrdi();
    return true;
}

// Works on the sums of a whole group, not on single goods lines, so a group's amount and tax are
// derived once.
std::pair<double, double> clsZirAvansniRob::IznosPrihoda(double vrednost, double porez,
                                                         double stopa, bool imaPorez) {
    return IznosPrihodaGrupe(vrednost, porez, stopa, imaPorez);
}

}  // namespace zorel
