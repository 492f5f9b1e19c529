// The procedures of the payment-order kinds (Vrste_Virmana) and templates (Virmani).
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"

namespace zorel::finance::virmani {
namespace {

using namespace ParametriProcedure;

// The body moves into the catalogue under the name its callers ask for. It runs long after
// registration has ended, so the lambdas passed here capture nothing.
void regVirmaniProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// The group loans and the kinds of payment to natural persons belong to later folders: their
// names are joined while their tables exist.
bool imaVirmaniProcedures(const PozivProcedure& p, const char* tabela) {
    // A table that reports no columns counts as absent. The answer is asked for on each call,
    // through that call's own connection.
    return !Sql::kolone(p.db(), QLatin1String(tabela)).isEmpty();
}

// A name whose table is absent stays in the result as a typed null under the same alias, so
// readers find the same columns either way. For instance (false, "g.Gkr_Naziv", "Gkr_Naziv") gives
// CAST(NULL AS VARCHAR(100)) AS Gkr_Naziv.
QString naziv(bool postoji, const char* izraz, const char* ime) {
    const QString a = postoji ? QString(s(izraz) + s(" AS ")) : s("CAST(NULL AS VARCHAR(100)) AS ");
    return a + QLatin1String(ime);
}

// Left joins keep a template whose references are Null. The flags must be the ones given to
// naziv() in the same query: selecting from g or vi without its join makes the statement fail.
QString spojevi(bool gkr, bool vifl) {
    QString t =
        s(" FROM Virmani v LEFT JOIN Vrste_Virmana vv ON vv.Vv_Id = v.Vv_Id "
          "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = v.Pl_Id "
          "LEFT JOIN Tekuci_Racuni tr ON tr.Tr_Id = v.Tr_Id "
          "LEFT JOIN Opstine o ON o.Ops_Id = v.Ops_Id");
    if (gkr) t += s(" LEFT JOIN Grupni_Krediti g ON g.Gkr_Id = v.Gkr_Id");
    if (vifl) t += s(" LEFT JOIN Vrste_Isplata_Fizickim_Licima vi ON vi.Vifl_Id = v.Vifl_Id");
    return t;
}

// This list has no group loan column, so that join is always left out. The id after the kind's
// name fixes the order of templates of one kind.
QString lista(const PozivProcedure& p) {
    const bool vifl = imaVirmaniProcedures(p, "Vrste_Isplata_Fizickim_Licima");
    return s("SELECT v.V_Id, vv.Vv_NAZIV, pl.Pl_Naziv, tr.Tr_Broj, COALESCE(v.Vifl_Id, 0) AS "
             "Vifl_Id, ") +
           naziv(vifl, "vi.Vifl_NAZIV", "Vifl_NAZIV") +
           s(", v.V_Sifra_Placanja, v.V_Broj_Modela, v.V_Poziv_Na_Broj, v.V_Sistemski") +
           spojevi(false, vifl) + s(" ORDER BY vv.Vv_NAZIV, v.V_Id");
}

// One template: every column (ids of none as 0) and the six names.
QString jedan(const PozivProcedure& p, const char* uslov) {
    // The condition is appended as SQL text after the joins, so it may carry both WHERE and ORDER
    // BY; values belong in bound parameters. Gkr_Id and Vifl_Id are columns of Virmani itself and
    // are read even when the tables they point to are absent.
    const bool gkr = imaVirmaniProcedures(p, "Grupni_Krediti");
    const bool vifl = imaVirmaniProcedures(p, "Vrste_Isplata_Fizickim_Licima");
    return s("SELECT v.V_Id, COALESCE(v.Vv_Id, 0) AS Vv_Id, COALESCE(v.Pl_Id, 0) AS Pl_Id, "
             "COALESCE(v.Tr_Id, 0) AS Tr_Id, COALESCE(v.Ops_Id, 0) AS Ops_Id, "
             "COALESCE(v.Gkr_Id, 0) AS Gkr_Id, COALESCE(v.Vifl_Id, 0) AS Vifl_Id, "
             "v.V_Sifra_Placanja, v.V_Broj_Modela, v.V_Poziv_Na_Broj, v.V_Po_Grupama, "
             "v.V_Sistemski, vv.Vv_NAZIV, pl.Pl_Naziv, tr.Tr_Broj, o.Ops_NAZIV, ") +
           naziv(gkr, "g.Gkr_Naziv", "Gkr_Naziv") + s(", ") +
           naziv(vifl, "vi.Vifl_NAZIV", "Vifl_NAZIV") + spojevi(gkr, vifl) + s(" ") +
           QLatin1String(uslov);
}

// Ids below 1 are stored as Null ("none").
Sql::Vezivanja polja(const PozivProcedure& p) {
    // These names are the placeholders of both the INSERT and the UPDATE below. A new column needs
    // an entry here and a change in each of the two statements.
    return {id(p, "VvId"),
            id(p, "PlId"),
            id(p, "TrId"),
            id(p, "OpsId"),
            id(p, "GkrId"),
            id(p, "ViflId"),
            tekst(p, "SifraPlacanja", 5),
            tekst(p, "BrojModela", 5),
            tekst(p, "PozivNaBroj", 50),
            logicki(p, "PoGrupama")};
}

}  // namespace

// Only fills the catalogue; no query runs here. A body answers with rows through vratiSkup, with a
// single value through postaviIzlaz, or with nothing when it calls izvrsi.
void registrujProcedure() {
    regVirmaniProcedures("s_Vrste_Virmana_Lista", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(s("SELECT Vv_Id, Vv_NAZIV, Vn_Naziv FROM Vrste_Virmana ORDER BY Vv_NAZIV")));
    });
    regVirmaniProcedures("s_Virmani_Lista",
                         [](PozivProcedure& p) { p.vratiSkup(p.upit(lista(p))); });
    regVirmaniProcedures("s_Virmani_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(jedan(p, "WHERE v.V_Id = :VId"), {ceo(p, "VId")}));
    });
    // Several templates may match, and the lowest id comes first. A template stored without a
    // payment kind has Null in Vifl_Id, which an equality never matches, so it is not found here.
    regVirmaniProcedures("s_Virmani_Nadji_Za_VOI_Isplatu", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(jedan(p,
                                 "WHERE vv.Vv_NAZIV = :Naziv AND v.Vifl_Id = :ViflId "
                                 "ORDER BY v.V_Id"),
                           {tekst(p, "Naziv", 100), ceo(p, "ViflId")}));
    });
    // A new template is never a system one.
    regVirmaniProcedures("s_Virmani_Dodaj", [](PozivProcedure& p) {
        // RETURNING makes the insert yield the new row's id, which skalar reads and the caller
        // gets as the output value.
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Virmani (Vv_Id, Pl_Id, Tr_Id, Ops_Id, Gkr_Id, Vifl_Id, "
              "V_Sifra_Placanja, V_Broj_Modela, V_Poziv_Na_Broj, V_Po_Grupama, V_Sistemski) "
              "VALUES (:VvId, :PlId, :TrId, :OpsId, :GkrId, :ViflId, :SifraPlacanja, "
              ":BrojModela, :PozivNaBroj, :PoGrupama, 0) RETURNING V_Id"),
            polja(p)));
    });
    regVirmaniProcedures("s_Virmani_Izmeni", [](PozivProcedure& p) {
        Sql::Vezivanja v = polja(p);
        // The id follows the ten shared values, as :VId is the last placeholder of the statement.
        v.push_back(ceo(p, "VId"));
        // V_Sistemski is not in the SET list, so a change leaves the template's system mark as it
        // was.
        p.izvrsi(s("UPDATE Virmani SET Vv_Id = :VvId, Pl_Id = :PlId, Tr_Id = :TrId, Ops_Id = "
                   ":OpsId, Gkr_Id = :GkrId, Vifl_Id = :ViflId, V_Sifra_Placanja = "
                   ":SifraPlacanja, V_Broj_Modela = :BrojModela, V_Poziv_Na_Broj = :PozivNaBroj, "
                   "V_Po_Grupama = :PoGrupama WHERE V_Id = :VId"),
                 v);
    });
    regVirmaniProcedures("s_Virmani_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Virmani WHERE V_Id = :VId"), {ceo(p, "VId")});
    });
}

}  // namespace zorel::finance::virmani
