// The credit-limit check and the transfer of a contract to a business unit's database.
#include "core/Modalno.h"
#include "core/Parametri.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "core/racunari/clsRacunari.h"
#include "data/Formatiranje.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/ugovori/RobaUJedinici.h"
#include "sales/ugovori/StanjePartnera.h"
#include "sales/ugovori/clsUgovori.h"

#include <memory>
#include "data/Tekst.h"

namespace zorel {

using namespace parametri;
namespace sf = modStandardneFunkcije;

namespace {

using klasifikacija::brojPolja;
using klasifikacija::ceoPolja;

// An absent or null column is left to DajTekstPolja to turn into text, so callers here compare and
// test plain strings.
QString tekstPolja(const RecordSet& rs, const char* polje) {
    return sf::DajTekstPolja(rs.value(s(polje)));
}
// A null column gives an invalid QDateTime, which redniBrojUJedinici and the header copy in
// prenesi take as "no date". Without the test, null would go through DajDatumPolja like a real
// value.
QDateTime datumPolja(const RecordSet& rs, const char* polje) {
    const QVariant v = rs.value(s(polje));
    return v.isNull() ? QDateTime() : sf::DajDatumPolja(v);
}

// The computer and unit the transfer goes to: the chosen computer (racId) of its unit, else the
// first computer registered for the unit. Both 0 when there is none.
struct Odrediste {
    int racId = 0;
    int pjId = 0;
};

// A given racId is returned without a lookup; prenesi finds out whether the computer exists when
// it reads its row. With no racId the list order decides: if the unit's computers come as 12 and
// 15, 12 is taken.
Odrediste odrediste(int pjId, int racId) {
    if (pjId <= 0) return {};
    if (racId > 0) return {racId, pjId};
    clsRacunari r;
    r.Izlistaj();
    for (RecordSet& rs = r.rsLista; rs.IsOpen() && !rs.Eof(); rs.MoveNext())
        if (ceoPolja(rs, "Pj_Id") == pjId) return {ceoPolja(rs, "Rac_Id"), pjId};
    return {};
}

// The contract's ordinal in the unit: as it is, or the unit's next one among its contracts of
// the firm outside every procurement dated in the year when one of them has it already (the
// unit's index takes an ordinal once; its number was looked up there before).
int redniBrojUJedinici(const PodaciUgovora& p) {
    // With no positive ordinal or no valid date there is no year to search in, so the number
    // passes through unchanged.
    if (p.lngRedBr <= 0 || !p.datDatum.isValid()) return p.lngRedBr;
    const int godina = p.datDatum.date().year();
    // The year is a half-open range, so a time of day on the last day still counts: for 2024 it
    // runs from 1 January 2024 00:00 up to, but not including, 1 January 2025 00:00.
    const Sql::Vezivanja v{{s("Kom"), sesija().lngKomId},
                           {s("Od"), QDateTime(QDate(godina, 1, 1), QTime(0, 0))},
                           {s("Do"), QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0))}};
    const QString opseg =
        s(" FROM Ugovori WHERE Kom_Id = :Kom AND COALESCE(Jn_Id, 0) = 0 AND Ugo_Datum >= :Od AND "
          "Ugo_Datum < :Do");
    // This is the transfer connection, so the method may be called only while prenesi holds its
    // VezaPrenosa.
    const QSqlDatabase db = modBaza::cnPrenos();
    if (Sql::skalar(db, s("SELECT COUNT(*)") + opseg + s(" AND Ugo_Red_Br = :Rb"),
                    Sql::Vezivanja(v) << Sql::Vez{s("Rb"), p.lngRedBr})
            .toInt() == 0)
        return p.lngRedBr;
    // Reached only when the ordinal is taken, so at least one row matches and MAX has a value.
    // With 7 taken and 12 the highest of the year, the contract gets 13.
    return Sql::skalar(db, s("SELECT MAX(Ugo_Red_Br)") + opseg, v).toInt() + 1;
}

}  // namespace

bool clsUgovori::ProveriKreditniLimit(int lngPlId) {
    try {
        // The procedure gives -1 when the partner has no active contract with a limit, so the test
        // for zero or less covers both "none" and "zero".
        const double limit = dba_.RunSPReturnDouble(s("s_Ugovori_Daj_Kreditni_Limit"),
                                                    {parametri::firma(), ceo("@PlId", lngPlId)});
        if (limit <= 0) return false;
        const auto stanje = sales::ugovori::StanjePartnera::PostaviSvojstva(lngPlId);
        if (!stanje) return false;
        // Debit less credit is what the partner still owes. With 1,500.00 debit, 300.00 credit and
        // a limit of 1,000.00 the balance is 1,200.00, and the message names the excess of 200.00.
        const double saldo = stanje->dblDuguje - stanje->dblPotrazuje;
        // Amounts of two decimals: equal within half a unit of the last one.
        if (saldo - limit > 0.005) {
            // This is the one refusal that shows a message. A missing limit, a missing balance and
            // a failed read return false silently, so a caller can't take false to mean "limit
            // exceeded".
            modOpsti::PrikaziPoruku(2, 2, s("IR"),
                                    s("Kreditni limit je probijen za ") +
                                        formatiranje::Formatiraj(saldo - limit, s("##,##0.00")) +
                                        s(" dinara."));
            return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void clsUgovori::PrenosUgovoraNaPoslovnuJedinicu(int lngUgoId, int lngPjId, int lngRacId) {
    // Starts as true because prenesi only ever clears it, on a line that could not be added.
    bool sveStavke = true;
    bool uspeh = false;
    try {
        uspeh = prenesi(lngUgoId, lngPjId, lngRacId, sveStavke);
    } catch (const std::exception& e) {
        // The error is reported here and uspeh stays false, so the user then also gets the message
        // that the transfer was not done.
        modOpsti::PrijaviGresku(e, s("BUS.Ugovori"), s("PrenosUgovoraNaPoslovnuJedinicu"));
    }
    if (uspeh && sveStavke)
        modOpsti::PrikaziPoruku(1, 1, s("Ugovori "), s("Ugovor je prene{en!"));
    else
        modOpsti::PrikaziPoruku(4, 4, s("Ugovor"), s("Prenos nije izvr{en!!!"));
}

bool clsUgovori::prenesi(int lngUgoId, int lngPjId, int lngRacId, bool& blnSveStavke) {
    const Odrediste cilj = odrediste(lngPjId, lngRacId);
    if (cilj.racId <= 0 || cilj.pjId <= 0) return false;
    clsRacunari racunari;
    racunari.Vidi(cilj.racId);
    if (!sf::ImaTekuciSlog(racunari.rsJedno)) return false;
    // Read before the transfer connection is opened, because the computers are registered in this
    // database and not in the unit's.
    const QString konString = tekstPolja(racunari.rsJedno, "Rac_ConnectionString");
    if (konString.isEmpty()) return false;

    // Every ...ZaPrenos call below goes to the unit; the string is restored on every path.
    modBaza::VezaPrenosa veza(konString);

    Vidi(lngUgoId);
    if (!sf::ImaTekuciSlog(rsJedno)) return false;
    const RecordSet u = rsJedno;
    // The contract is recognised in the unit by its document number, since the two databases have
    // different keys. When it is found, the header is left as it is and the work goes straight to
    // the lines, so a repeated transfer doesn't add the contract twice.
    int ugoIdJedinice = NadjiUgovorPoBroju(tekstPolja(u, "Ugo_Br_Dok"), true);
    if (ugoIdJedinice < 1) {
        // A legal person is mapped by its tax number; a natural person alone is not carried.
        const int plId = clsPravnaLica_BUS().NadjiPlIdNaServeruZaPrenos(ceoPolja(u, "Pl_Id"));
        if (plId <= 0) return false;

        // Zero stays for a contract that has no type; that is allowed and doesn't stop the
        // transfer.
        int tugoId = 0;
        if (ceoPolja(u, "Tugo_Id") > 0) {
            const QString sifra = tekstPolja(u, "Tugo_Sifra");
            // A separate object holds the unit's types, so this object's own record sets are not
            // replaced during the search.
            clsUgovori tipovi;
            tipovi.IzlistajTipoveUgovora(true);
            for (RecordSet& t = tipovi.rsLista; t.IsOpen() && !t.Eof(); t.MoveNext())
                if (tekstPolja(t, "Tugo_Sifra") == sifra) {
                    tugoId = ceoPolja(t, "Tugo_Id");
                    break;
                }
            // The unit doesn't know this type code, so the type is added there first. This has to
            // precede the header, which stores the unit's key of the type and not the local one.
            if (tugoId <= 0)
                tugoId = DodajTipUgovora(sifra, tekstPolja(u, "Tugo_NAZIV"),
                                         tekstPolja(u, "Tugo_Oznaka"), true);
            if (tugoId <= 0) return false;
        }

        PodaciUgovora p;
        p.lngTugoId = tugoId;
        p.lngPlId = plId;
        p.lngOjId = ceoPolja(u, "Oj_Id");
        p.lngRedBr = ceoPolja(u, "Ugo_Red_Br");
        p.strBrDok = tekstPolja(u, "Ugo_Br_Dok");
        p.datDatum = datumPolja(u, "Ugo_Datum");
        p.strNaziv = tekstPolja(u, "Ugo_Naziv");
        p.strOpis = tekstPolja(u, "Ugo_Opis");
        p.datVaziDo = datumPolja(u, "Ugo_Vazi_Do");
        p.lngRokPlacanja = ceoPolja(u, "Ugo_Rok_Placanja");
        p.strNacinIsporuke = tekstPolja(u, "Ugo_Nacin_Isporuke");
        p.strRokIsporukeOpis = tekstPolja(u, "Ugo_Rok_Isporuke_Opis");
        p.lngRokIsporuke = ceoPolja(u, "Ugo_Rok_Isporuke");
        p.strMestoIsporuke = tekstPolja(u, "Ugo_Mesto_Isporuke");
        p.lngGarantniRok = ceoPolja(u, "Ugo_Garantni_Rok");
        p.datDatumRaskida = datumPolja(u, "Ugo_Datum_Raskida");
        p.lngOtkazniRok = ceoPolja(u, "Ugo_Otkazni_Rok");
        p.dblCena = brojPolja(u, "Ugo_Cena");
        p.blnAktivan = sf::DajLogickoPolja(u.value(s("Ugo_Aktivan")));
        p.dblKreditniLimit = brojPolja(u, "Ugo_Kreditni_Limit");
        p.bytFakturisanje = ceoPolja(u, "Ugo_Fakturisanje");
        // Must follow the assignments of lngRedBr and datDatum, which it reads. The procurement is
        // not copied into p, which is why the ordinal is sought among contracts outside
        // procurements.
        p.lngRedBr = redniBrojUJedinici(p);
        ugoIdJedinice = Dodaj(p, true);
    }
    if (ugoIdJedinice <= 0) return false;

    // The 0 selects the lines of the contract itself, without those of its annexes. lngUgoId is
    // the local key; ugoIdJedinice is the unit's and must not be mixed with it.
    IzlistajStavkeUgovora(lngUgoId, 0);
    for (RecordSet st = rsStavke; st.IsOpen() && !st.Eof(); st.MoveNext()) {
        const QString sifra = tekstPolja(st, "Rob_Sifra");
        // Lines are matched by article code, because article keys differ between the databases. A
        // line whose code is already on the unit's contract is passed over, which lets an
        // interrupted transfer be run again.
        if (NadjiStavkuUPoslovnojJedinici(ugoIdJedinice, sifra) >= 1) continue;
        const int robId = sales::ugovori::RobaUJedinici::NadjiRobIdUPoslovnojJedinici(
            ceoPolja(st, "Rob_Id"), sifra);
        if (robId <= 0) {
            modOpsti::PrikaziGresku(s("Prenos plana troskova"), s("Roba nije prona|ena!"));
            continue;
        }
        // A failed line doesn't stop the loop. The method still returns true, and the cleared flag
        // makes PrenosUgovoraNaPoslovnuJedinicu report failure.
        if (DodajStavkuUgovora(ugoIdJedinice, 0, robId, 0, tekstPolja(st, "Sugo_Naziv"),
                               brojPolja(st, "Sugo_Kolicina"), brojPolja(st, "Sugo_Cena"),
                               brojPolja(st, "Sugo_Cena_EUR"), true) <= 0)
            blnSveStavke = false;
    }
    return true;
}

}  // namespace zorel
