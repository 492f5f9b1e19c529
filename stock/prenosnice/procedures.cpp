// The procedures of the transfer notes (Zag_Pren, Stv_Pren) and the summary transfers.
#include "core/Dokument.h"
#include "core/Zaokruzi.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "stock/dokumenti/PeriodListe.h"
#include "stock/modLager.h"
#include "stock/prenosnice/Prenosnica.h"

#include <QDate>

namespace zorel::stock::prenosnice {
namespace {
using namespace ParametriProcedure;

void regPrenosniceProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// The sums of a transfer's lines.
const char* const kVrednostiPrenosnice =
    "COALESCE((SELECT SUM(sp.Spren_Kolicina * sp.Spren_Pros_Cena) FROM Stv_Pren sp "
    "WHERE sp.Zpren_Id = z.Zpren_Id), 0) AS Vrednost, "
    "COALESCE((SELECT SUM(sp.Spren_Kolicina * sp.Spren_Prod_Cena) FROM Stv_Pren sp "
    "WHERE sp.Zpren_Id = z.Zpren_Id), 0) AS Prodajna_Vrednost ";

// The header with its locations' and warehouses' names and the summary's ordinal.
const char* const kZaglavljePrenosnice =
    "SELECT z.*, li.Zlg_Naziv AS LagerIzvor, lp.Zlg_Naziv AS LagerPonor, "
    "mi.Mag_Naziv AS MagacinIzvor, mp.Mag_Naziv AS MagacinPonor, "
    "li.Zlg_Red_Br AS LagerIzvor_Rbr, lp.Zlg_Red_Br AS LagerPonor_Rbr, "
    "li.Zlg_Veleprodaja AS Izvor_Veleprodaja, lp.Zlg_Veleprodaja AS Ponor_Veleprodaja, "
    "li.Zlg_Prod_Cen AS Izvor_Prod_Cen, lp.Zlg_Prod_Cen, zp.Zp_Red_Br, ";

// The outer joins keep a transfer in the result when a location, a warehouse or the summary is not
// set. The three fragments fit together in one order: kZaglavljePrenosnice ends in a comma,
// kVrednostiPrenosnice closes the column list and this one begins with FROM.
const char* const kSpojeviPrenosnice =
    "FROM Zag_Pren z LEFT JOIN Zag_Lag li ON li.Zlg_Id = z.Zlg_Id_Izvor "
    "LEFT JOIN Zag_Lag lp ON lp.Zlg_Id = z.Zlg_Id_Ponor "
    "LEFT JOIN Magacini mi ON mi.Mag_Id = z.Mag_Id_Izvor "
    "LEFT JOIN Magacini mp ON mp.Mag_Id = z.Mag_Id_Ponor "
    "LEFT JOIN Zbirna_Prenosnica zp ON zp.Zp_Id = z.Zp_Id ";

// The lines with their article, unit, rate and derived values.
const char* const kStavkePrenosnice =
    "SELECT s.*, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_NAZIV, jm.Jm_Oznaka, p.Por_Stopa, "
    "s.Spren_Kolicina * s.Spren_Pros_Cena AS Nabavna_Vrednost, "
    "s.Spren_Kolicina * s.Spren_Prod_Cena * COALESCE(p.Por_Stopa, 0) / "
    "(COALESCE(p.Por_Stopa, 0) + 100) AS Porez, "
    "s.Spren_Kolicina * s.Spren_Prod_Cena - s.Spren_Kolicina * s.Spren_Prod_Cena * "
    "COALESCE(p.Por_Stopa, 0) / (COALESCE(p.Por_Stopa, 0) + 100) - s.Spren_Kolicina * "
    "s.Spren_Pros_Cena AS RuC, s.Spren_Kolicina * s.Spren_Prod_Cena AS Prodajna_Vrednost "
    "FROM Stv_Pren s LEFT JOIN Roba r ON r.Rob_Id = s.Rob_Id "
    "LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = r.Jm_Id LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id ";

// Describes an integer parameter by hand, for a value passed in addition to the record's own
// fields, such as KomId on insertion.
dokument::OpisPolja parametarPrenosnice(const char* ime) {
    dokument::OpisPolja f;
    f.parametar = QLatin1String(ime);
    f.vrsta = zapis::Vrsta::Broj;
    f.ceo = true;
    return f;
}

}  // namespace

// Binds each procedure to the name under which callers ask the catalogue for it, so it has to run
// before the first such call, and a name changed here must change at the callers too. The lambdas
// capture nothing; all input comes through PozivProcedure.
void registrujProcedure() {
    const std::vector<dokument::OpisPolja> zaglavlje = dokument::opisi(kPrenosnica);
    // The insert gets the firm as an extra column bound to :KomId. The change below is registered
    // with the field list alone and has no such extra.
    dokument::registrujDodaj(s("s_Zag_Pren_Dodaj"), kTabelaPrenosnice, zaglavlje,
                             {{s("Kom_Id"), s(":KomId"), {parametarPrenosnice("KomId")}}});
    dokument::registrujIzmeni(s("s_Zag_Pren_Izmeni"), kTabelaPrenosnice, zaglavlje);
    // The header with its lines and its journal rows (a row left behind by an earlier posting
    // would stand in the journal without a document).
    regPrenosniceProcedures("s_Zag_Pren_Brisi", [](PozivProcedure& p) {
        // The journal goes first because the subquery reads the firm from the header: once the
        // header is gone it would yield NULL and match no journal row. The same id is bound under
        // two names, one for each placeholder.
        p.izvrsi(s("DELETE FROM Dnevnik WHERE Dnev_Dok = 'PREN' AND Dnev_Ident = :ZprenId AND "
                   "Kom_Id = (SELECT Kom_Id FROM Zag_Pren WHERE Zpren_Id = :Zaglavlje)"),
                 {ceo(p, "ZprenId"), {s("Zaglavlje"), p.pInt(s("ZprenId"))}});
        // The lines go before the header, so that no line is left pointing to a transfer that no
        // longer exists.
        p.izvrsi(s("DELETE FROM Stv_Pren WHERE Zpren_Id = :ZprenId"), {ceo(p, "ZprenId")});
        // The output is the result of the last DELETE, so it speaks of the header and not of the
        // lines or journal rows removed before it.
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Zag_Pren WHERE Zpren_Id = :ZprenId"), {ceo(p, "ZprenId")}));
    });
    regPrenosniceProcedures("s_Zag_Pren_Vidi", [](PozivProcedure& p) {
        // Columns, sums and joins are concatenated in the order their commas and the FROM require;
        // the same three fragments serve the list, so both return the same fields.
        p.vratiSkup(p.upit(QLatin1String(kZaglavljePrenosnice) +
                               QLatin1String(kVrednostiPrenosnice) +
                               QLatin1String(kSpojeviPrenosnice) + s("WHERE z.Zpren_Id = :ZprenId"),
                           {ceo(p, "ZprenId")}));
    });
    // Returns the bare header row, without the joined names and the sums of the lines.
    regPrenosniceProcedures("s_Zag_Pren_Vidi_Elementarno", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(s("SELECT * FROM Zag_Pren WHERE Zpren_Id = :ZprenId"), {ceo(p, "ZprenId")}));
    });
    // The firm's transfers of a period; with an article type, those carrying such an article.
    regPrenosniceProcedures("s_Zag_Pren_Lista", [](PozivProcedure& p) {
        // The bindings for :Od and :Posle come from here. They form a half-open period, so a
        // transfer dated exactly :Posle is left out.
        Sql::Vezivanja v = zorel::dokumenti::periodListe(p);
        v.push_back(ceo(p, "KomId"));
        // The article type is bound twice: ImaTip switches the filter and TrId is compared. With 0
        // the test 0 <= 0 holds and transfers pass whatever their articles; with 3 a line with an
        // article of type 3 is required. EXISTS keeps a transfer with two such lines from
        // appearing twice.
        v.push_back({s("ImaTip"), p.pInt(s("TrId"))});
        v.push_back(ceo(p, "TrId"));
        p.vratiSkup(p.upit(
            QLatin1String(kZaglavljePrenosnice) + QLatin1String(kVrednostiPrenosnice) +
                QLatin1String(kSpojeviPrenosnice) +
                s("WHERE z.Kom_Id = :KomId AND z.Zpren_Datum >= :Od AND z.Zpren_Datum < :Posle "
                  "AND (:ImaTip <= 0 OR EXISTS (SELECT 1 FROM Stv_Pren st JOIN Roba r ON r.Rob_Id "
                  "= st.Rob_Id WHERE st.Zpren_Id = z.Zpren_Id AND r.Tr_Id = :TrId)) "
                  "ORDER BY z.Zpren_Datum, z.Zpren_Red_Br, z.Zpren_Id"),
            v));
    });
    // Selects by Zim_Id alone: neither the firm nor a period narrows the result, so the caller
    // needs no other parameter.
    regPrenosniceProcedures("s_Zag_Pren_MLP_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT z.Zpren_Id, z.Zpren_Red_Br, z.Zpren_Br_Dok, z.Zpren_Datum, "
                             "z.Zlg_Id_Izvor, z.Mag_Id_Izvor, z.Zlg_Id_Ponor, z.Mag_Id_Ponor, "
                             "z.Zp_Id, z.Zpren_Proknjizeno_Rob FROM Zag_Pren z WHERE z.Zim_Id = "
                             ":ZimId ORDER BY z.Zpren_Id"),
                           {ceo(p, "ZimId")}));
    });
    // A short form of the period list: it reads Zag_Pren without joins or sums and has no article
    // type condition, but takes its bounds from the same periodListe.
    regPrenosniceProcedures("s_Zag_Pren_Lista_Za_Prenos", [](PozivProcedure& p) {
        Sql::Vezivanja v = zorel::dokumenti::periodListe(p);
        v.push_back(ceo(p, "KomId"));
        p.vratiSkup(p.upit(s("SELECT Zpren_Id, Zpren_Red_Br, Zpren_Br_Dok, Zpren_Datum FROM "
                             "Zag_Pren WHERE Kom_Id = :KomId AND Zpren_Datum >= :Od AND "
                             "Zpren_Datum < :Posle ORDER BY Zpren_Datum, Zpren_Id"),
                           v));
    });

    // @Output: how many lines of the transfer carry the article.
    regPrenosniceProcedures("s_Stv_Pren_Roba_Vec_Postoji_Na_Prenosnici", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            s("SELECT COUNT(*) FROM Stv_Pren WHERE Zpren_Id = :ZprenId AND Rob_Id = :RobId"),
            {ceo(p, "ZprenId"), ceo(p, "RobId")}));
    });
    // One field list serves both the insert and the change of a line, so a field added to
    // kStavkaPrenosnice reaches both. No firm is added here as it is for the header.
    const std::vector<dokument::OpisPolja> stavke = dokument::opisi(kStavkaPrenosnice);
    dokument::registrujDodaj(s("s_Stv_Pren_Dodaj"), kTabelaStavkiPrenosnice, stavke);
    dokument::registrujIzmeni(s("s_Stv_Pren_Izmeni"), kTabelaStavkiPrenosnice, stavke);
    regPrenosniceProcedures("s_Stv_Pren_Brisi", [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Stv_Pren WHERE Spren_Id = :SprenId"), {ceo(p, "SprenId")}));
    });
    // Tax is taken out of the selling value, not added to it. For quantity 2, purchase price 40,
    // selling price 60 and rate 20 the value is 120, the tax 120 x 20 / 120 = 20 and RuC 120 - 20
    // - 80 = 20. Spren_Id settles the order of lines with equal ordinals.
    regPrenosniceProcedures("s_Stv_Pren_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kStavkePrenosnice) +
                               s("WHERE s.Zpren_Id = :ZprenId ORDER BY s.Spren_Red_Br, s.Spren_Id"),
                           {ceo(p, "ZprenId")}));
    });
    // Uses the same SELECT as the list, so a single line carries the same derived values as it
    // does there.
    regPrenosniceProcedures("s_Stv_Pren_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kStavkePrenosnice) + s("WHERE s.Spren_Id = :SprenId"),
                           {ceo(p, "SprenId")}));
    });
    // Retail price = wholesale price x (100 + rate) / 100, to the nearest half unit.
    regPrenosniceProcedures("s_Stv_Pren_Postavljanje_Novih_MLP_Cena", [](PozivProcedure& p) {
        // The columns are read by index below: 0 is the line, 1 the wholesale price, 2 the rate.
        // The rate is NULL for a line without a matching tax row.
        const RecordSet rs = p.upit(
            s("SELECT s.Spren_Id, s.Spren_Prod_Cena_VP, p.Por_Stopa FROM Stv_Pren s LEFT JOIN "
              "Porezi p ON p.Por_Id = s.Por_Id WHERE s.Zpren_Id = :ZprenId"),
            {ceo(p, "ZprenId")});
        // The loop moves through a copy, since MoveNext changes the record set and rs is const.
        for (RecordSet r = rs; !r.Eof(); r.MoveNext()) {
            const double vp = modStandardneFunkcije::DajBrojPolja(r.value(1));
            const double stopa = modStandardneFunkcije::DajBrojPolja(r.value(2));
            // Rounding is done here and not in SQL, hence one UPDATE per line. A wholesale price
            // of 101.30 at rate 20 gives 121.56, which is stored as 121.50. The previous retail
            // price of the line is overwritten.
            p.izvrsi(s("UPDATE Stv_Pren SET Spren_Prod_Cena = :C WHERE Spren_Id = :Id"),
                     {{s("C"), modLager::ZaokruziNaPola(vp * (100 + stopa) / 100)},
                      {s("Id"), r.value(0)}});
        }
    });
}

}  // namespace zorel::stock::prenosnice
