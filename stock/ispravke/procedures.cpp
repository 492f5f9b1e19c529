// The procedures of the stock value corrections (Zag_Ispravka, Stv_Ispravka).
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "stock/ispravke/Ispravka.h"

namespace zorel::stock::ispravke {
namespace {
using namespace ParametriProcedure;

// The name is read as Latin-1, so procedure names here must stay within that set; the handler is
// moved into the catalogue, not kept here.
void regIspravkeProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// The header with its location, warehouse and the sums of its lines.
const char* const kZaglavlja =
    "SELECT z.Zispr_Id, z.Kom_Id, z.Zlg_Id, zl.Zlg_Naziv, z.Mag_Id, m.Mag_Naziv AS Mag_NAZIV, "
    "z.Zispr_Red_Br, "
    "z.Zispr_Br_Dok, z.Zispr_Datum, z.Zispr_Napomena, z.Dok_Id, z.Zispr_Ident, "
    "z.Zispr_Proknjizeno, "
    "COALESCE((SELECT SUM(si.Sispr_Vred_Ul) FROM Stv_Ispravka si WHERE si.Zispr_Id = z.Zispr_Id), "
    "0) AS Vred_Ul, "
    "COALESCE((SELECT SUM(si.Sispr_Vred_Izl) FROM Stv_Ispravka si WHERE si.Zispr_Id = z.Zispr_Id), "
    "0) AS Vred_Izl, "
    "COALESCE((SELECT SUM(si.Sispr_Prod_Vred_Ul) FROM Stv_Ispravka si WHERE si.Zispr_Id = "
    "z.Zispr_Id), 0) "
    "AS Prod_Vred_Ul, "
    "COALESCE((SELECT SUM(si.Sispr_Prod_Vred_Izl) FROM Stv_Ispravka si WHERE si.Zispr_Id = "
    "z.Zispr_Id), 0) "
    "AS Prod_Vred_Izl "
    "FROM Zag_Ispravka z LEFT JOIN Zag_Lag zl ON zl.Zlg_Id = z.Zlg_Id LEFT JOIN Magacini m ON "
    "m.Mag_Id = z.Mag_Id ";

// Both joins are LEFT, so a line whose article or unit row cannot be found is still listed, with
// those columns null. The text must end in a space because the procedures append their WHERE
// directly to it.
const char* const kStavke =
    "SELECT si.Sispr_Id, si.Zispr_Id, si.Rob_Id, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_NAZIV, "
    "jm.Jm_Oznaka, "
    "si.Sispr_Red_Br, si.Sispr_Kol_Ul, si.Sispr_Kol_Izl, si.Sispr_Pros_Cena, si.Sispr_Vred_Ul, "
    "si.Sispr_Vred_Izl, "
    "si.Sispr_Prod_Vred_Ul, si.Sispr_Prod_Vred_Izl FROM Stv_Ispravka si LEFT JOIN Roba r ON "
    "r.Rob_Id = si.Rob_Id "
    "LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = r.Jm_Id ";

}  // namespace

// Inserts and updates are built from the field descriptions of kIspravka and kStavkaIspravke;
// deletes, lists and look-ups are plain SQL written out below.
void registrujProcedure() {
    // The source document's type from its code (none for a correction made by hand).
    const auto parametar = [](const char* ime, int sirina) {
        // The width alone decides the kind: parametar("DokOznaka", 5) is text of width 5,
        // parametar("KomId", 0) a whole number.
        dokument::OpisPolja f;
        f.parametar = QLatin1String(ime);
        f.vrsta = sirina > 0 ? zapis::Vrsta::Tekst : zapis::Vrsta::Broj;
        f.sirina = sirina;
        f.ceo = sirina == 0;
        return f;
    };
    // One field list feeds both the insert and the update, so a change to the description reaches
    // the two together.
    const std::vector<dokument::OpisPolja> zaglavlje = dokument::opisi(kIspravka);
    // These three columns come on top of the field list and are set at insert. The document type
    // is looked up inside the statement: a code with no row in Dokument makes the subselect NULL,
    // so the correction is stored without a source type.
    dokument::registrujDodaj(s("s_Zag_Ispravka_Dodaj"), kTabelaIspravke, zaglavlje,
                             {{s("Kom_Id"), s(":KomId"), {parametar("KomId", 0)}},
                              {s("Dok_Id"),
                               s("(SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = :DokOznaka)"),
                               {parametar("DokOznaka", 5)}},
                              {s("Zispr_Ident"), s(":Ident"), {parametar("Ident", 0)}}});
    // No extra columns are passed here, which is why a change leaves the firm and the source
    // document as the insert set them.
    dokument::registrujIzmeni(s("s_Zag_Ispravka_Izmeni"), kTabelaIspravke, zaglavlje);
    // The correction goes with its lines and its journal row (an unposted row left behind
    // would stop every later posting of its year).
    regIspravkeProcedures("s_Zag_Ispravka_Brisi", [](PozivProcedure& p) {
        // The journal row has to go first: the subselect takes the firm from the header, and once
        // the header is deleted it yields NULL, matches nothing and leaves the journal row behind.
        // The same id is bound under two names, one for each place it is used.
        p.izvrsi(
            s("DELETE FROM Dnevnik WHERE Dnev_Dok = 'ISPR' AND Dnev_Ident = :ZisprId AND Kom_Id = "
              "(SELECT Kom_Id FROM Zag_Ispravka WHERE Zispr_Id = :Zaglavlje)"),
            {ceo(p, "ZisprId"), {s("Zaglavlje"), p.pInt(s("ZisprId"))}});
        // Lines go before the header they refer to, so at no point does a line point to a deleted
        // header.
        p.izvrsi(s("DELETE FROM Stv_Ispravka WHERE Zispr_Id = :ZisprId"), {ceo(p, "ZisprId")});
        // The output comes from the header's delete alone; what the two deletes above removed does
        // not count in it.
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Zag_Ispravka WHERE Zispr_Id = :ZisprId"), {ceo(p, "ZisprId")}));
    });
    // The firm's corrections; the hidden location (its id above 0) is left out.
    regIspravkeProcedures("s_Zag_Ispravka_Lista", [](PozivProcedure& p) {
        // ZlgId is bound twice, and as Skriven it switches the condition. With 0 the first half is
        // true and every location of the firm is listed; with 7 the corrections of location 7 drop
        // out, and so does a header with no location, because NULL <> 7 is not true in SQL. The id
        // settles the order of equal ordinals.
        p.vratiSkup(
            p.upit(QLatin1String(kZaglavlja) +
                       s("WHERE z.Kom_Id = :KomId AND (:Skriven <= 0 OR z.Zlg_Id <> :ZlgId) "
                         "ORDER BY z.Zispr_Red_Br, z.Zispr_Id"),
                   {ceo(p, "KomId"), {s("Skriven"), p.pInt(s("ZlgId"))}, ceo(p, "ZlgId")}));
    });
    regIspravkeProcedures("s_Zag_Ispravka_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kZaglavlja) + s("WHERE z.Zispr_Id = :ZisprId"),
                           {ceo(p, "ZisprId")}));
    });
    // The corrections made for a document, of any firm, the first first.
    regIspravkeProcedures("s_Zag_Ispravka_Nadji_Po_Osnovu", [](PozivProcedure& p) {
        // DokId is the id of the document's type, not its code. Both conditions are needed, since
        // documents of two types can carry the same id, say 15. Corrections without a source type
        // never match, as NULL equals nothing.
        p.vratiSkup(p.upit(
            s("SELECT Zispr_Id FROM Zag_Ispravka WHERE Dok_Id = :DokId AND Zispr_Ident = :Ident "
              "ORDER BY Zispr_Id"),
            {ceo(p, "DokId"), ceo(p, "Ident")}));
    });

    // With no extra columns given below, the line's link to its header must come from this field
    // list too.
    const std::vector<dokument::OpisPolja> stavke = dokument::opisi(kStavkaIspravke);
    dokument::registrujDodaj(s("s_Stv_Ispravka_Dodaj"), kTabelaStavkiIspravke, stavke);
    dokument::registrujIzmeni(s("s_Stv_Ispravka_Izmeni"), kTabelaStavkiIspravke, stavke);
    regIspravkeProcedures("s_Stv_Ispravka_Brisi", [](PozivProcedure& p) {
        // Only the line is removed. The header stores no sums to correct: kZaglavlja adds up the
        // lines each time it is read.
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Stv_Ispravka WHERE Sispr_Id = :SisprId"), {ceo(p, "SisprId")}));
    });
    regIspravkeProcedures("s_Stv_Ispravka_Lista", [](PozivProcedure& p) {
        // Equal ordinals fall back to the order of the ids, so the list comes out the same on each
        // reading.
        p.vratiSkup(
            p.upit(QLatin1String(kStavke) +
                       s("WHERE si.Zispr_Id = :ZisprId ORDER BY si.Sispr_Red_Br, si.Sispr_Id"),
                   {ceo(p, "ZisprId")}));
    });
    regIspravkeProcedures("s_Stv_Ispravka_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kStavke) + s("WHERE si.Sispr_Id = :SisprId"),
                           {ceo(p, "SisprId")}));
    });
}

}  // namespace zorel::stock::ispravke
