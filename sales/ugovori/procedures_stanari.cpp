// The procedures of tenants, rent headers and rent items; database-wide, without a firm.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"

namespace zorel::sales::ugovori {
namespace {

using namespace ParametriProcedure;

// Builds the catalogue key from the plain literal with s() and moves the handler in, so p must not
// be used after this call.
void regProceduresStanari(const char* ime, Procedura p) {
    KatalogProcedura::registruj(s(ime), std::move(p));
}

// Makes one binding for a yes/no column. The same name serves twice: with "@" in front it reads
// the call's parameter, and bare it names the SQL placeholder, so "Aktivan" reads @Aktivan and
// fills :Aktivan. Any nonzero number is stored as -1 and zero as 0, so an incoming 1 reaches the
// table as -1.
Sql::Vez istinaProceduresStanari(const PozivProcedure& p, const char* ime) {
    return {s(ime), p.pInt(s("@") + s(ime)) != 0 ? -1 : 0};
}

// The ten column values that adding and changing a tenant share. Each name here must match a
// placeholder in both statements, so a new column means a change in this list, in the INSERT and
// in the UPDATE. The row's own key is left out because the INSERT has none yet; the UPDATE appends
// it.
Sql::Vezivanja stanarProceduresStanari(const PozivProcedure& p) {
    return {id(p, "OjId"),
            id(p, "FlId"),
            ceo(p, "RedBr"),
            broj(p, "Povrsina"),
            ceo(p, "BrojBodova"),
            ceo(p, "ClanovaDomacinstva"),
            broj(p, "IznosStruje"),
            istinaProceduresStanari(p, "Aktivan"),
            istinaProceduresStanari(p, "ImaGrejanje"),
            broj(p, "ProcenatNaplate")};
}

// The common start of the tenant list and the single-tenant view. The LEFT JOINs keep a tenant
// whose unit or person has no matching row; the joined columns are then null. The space at the end
// is needed because callers append ORDER BY or WHERE directly.
const char* kStanari =
    "SELECT s.*, o.Oj_Sifra, o.Oj_Naziv, f.FL_PREZIME, f.FL_IME FROM Stanari s "
    "LEFT JOIN Organizacione_Jedinice o ON o.Oj_Id = s.Oj_Id "
    "LEFT JOIN Fizicka_Lica f ON f.Fl_Id = s.Fl_Id ";

}  // namespace

// Gives each of the three tables a list, view, add, change and delete procedure. No SQL runs
// during registration; a lambda reads its parameters and builds its statement only when the
// procedure is called.
void registrujProcedureStanara() {
    regProceduresStanari("s_Stanari_Lista", [](PozivProcedure& p) {
        // St_Id breaks ties, so tenants with the same St_Red_Br keep a fixed order between calls.
        p.vratiSkup(p.upit(s(kStanari) + s("ORDER BY s.St_Red_Br, s.St_Id"), {}));
    });
    regProceduresStanari("s_Stanari_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s(kStanari) + s("WHERE s.St_Id = :stId"), {ceo(p, "stId")}));
    });
    regProceduresStanari("s_Stanari_Dodaj", [](PozivProcedure& p) {
        // RETURNING makes the INSERT yield the new key itself; skalar picks it up and postaviIzlaz
        // passes it to the caller, so no second query has to look for the row.
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Stanari (Oj_Id, Fl_Id, St_Red_Br, St_Povrsina, St_Broj_Bodova, "
              "St_Clanova_Domacinstva, St_Iznos_Struje, St_Aktivan, St_Ima_Grejanje, "
              "St_Procenat_Naplate) VALUES (:OjId, :FlId, :RedBr, :Povrsina, :BrojBodova, "
              ":ClanovaDomacinstva, :IznosStruje, :Aktivan, :ImaGrejanje, :ProcenatNaplate) "
              "RETURNING St_Id"),
            stanarProceduresStanari(p)));
    });
    regProceduresStanari("s_Stanari_Izmeni", [](PozivProcedure& p) {
        // Writes all ten columns every time, so a caller must send the unchanged values too. The
        // key comes in under the name SstId, while the delete below expects StId.
        p.izvrsi(s("UPDATE Stanari SET Oj_Id = :OjId, Fl_Id = :FlId, St_Red_Br = :RedBr, "
                   "St_Povrsina = :Povrsina, St_Broj_Bodova = :BrojBodova, "
                   "St_Clanova_Domacinstva = :ClanovaDomacinstva, St_Iznos_Struje = :IznosStruje, "
                   "St_Aktivan = :Aktivan, St_Ima_Grejanje = :ImaGrejanje, "
                   "St_Procenat_Naplate = :ProcenatNaplate WHERE St_Id = :SstId"),
                 Sql::Vezivanja(stanarProceduresStanari(p)) << ceo(p, "SstId"));
    });
    regProceduresStanari("s_Stanari_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Stanari WHERE St_Id = :StId"), {ceo(p, "StId")});
    });

    regProceduresStanari("s_Zag_Stanarine_Lista", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(s("SELECT * FROM Zag_Stanarine ORDER BY Zst_Godina, Zst_Mesec, Zst_Id"), {}));
    });
    regProceduresStanari("s_Zag_Stanarine_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(s("SELECT * FROM Zag_Stanarine WHERE Zst_Id = :ZstId"), {ceo(p, "ZstId")}));
    });
    regProceduresStanari("s_Zag_Stanarine_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Zag_Stanarine (Zst_Godina, Zst_Mesec, "
              "Zst_Koeficijent, Zst_Tekst) VALUES (:Godina, :Mesec, "
              ":Koeficijent, :Tekst) RETURNING Zst_Id"),
            {ceo(p, "Godina"), ceo(p, "Mesec"), broj(p, "Koeficijent"), tekst(p, "Tekst", 500)}));
    });
    regProceduresStanari("s_Zag_Stanarine_Izmeni", [](PozivProcedure& p) {
        // The key is first in the bindings but last in the statement; the values are matched
        // through the names they carry, so those names have to stay equal to the placeholders.
        p.izvrsi(s("UPDATE Zag_Stanarine SET Zst_Godina = :Godina, Zst_Mesec = :Mesec, "
                   "Zst_Koeficijent = :Koeficijent, Zst_Tekst = :Tekst WHERE Zst_Id = :ZstId"),
                 {ceo(p, "ZstId"), ceo(p, "Godina"), ceo(p, "Mesec"), broj(p, "Koeficijent"),
                  tekst(p, "Tekst", 500)});
    });
    regProceduresStanari("s_Zag_Stanarine_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Zag_Stanarine WHERE Zst_Id = :ZstId"), {ceo(p, "ZstId")});
    });

    // The plain JOIN drops an item whose Rob_Id has no row in Roba, unlike the tenant query above.
    // This string is local, so the lambdas capture it by value: they stay in the catalogue after
    // this function returns, and a reference would dangle.
    const QString stavke =
        s("SELECT s.*, r.Rob_Sifra, r.Rob_NAZIV FROM Stv_Stanarine s "
          "JOIN Roba r ON r.Rob_Id = s.Rob_Id ");
    regProceduresStanari("s_Stv_Stanarine_Lista", [stavke](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(stavke + s("WHERE s.Zst_Id = :ZstId ORDER BY s.Sst_Id"), {ceo(p, "ZstId")}));
    });
    regProceduresStanari("s_Stv_Stanarine_Vidi", [stavke](PozivProcedure& p) {
        p.vratiSkup(p.upit(stavke + s("WHERE s.Sst_Id = :SstId"), {ceo(p, "SstId")}));
    });
    regProceduresStanari("s_Stv_Stanarine_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Stv_Stanarine (Zst_Id, Rob_Id, "
              "Sst_Sistemski_Naziv, Sst_Cena) VALUES (:ZstId, :RobId, "
              ":SistemskiNaziv, :Cena) RETURNING Sst_Id"),
            {id(p, "ZstId"), id(p, "RobId"), tekst(p, "SistemskiNaziv", 50), broj(p, "Cena")}));
    });
    regProceduresStanari("s_Stv_Stanarine_Izmeni", [](PozivProcedure& p) {
        // Only the price can change here. The header, the article and the system name stay as they
        // were inserted; changing one of those takes a delete and a new insert.
        p.izvrsi(s("UPDATE Stv_Stanarine SET Sst_Cena = :Cena WHERE Sst_Id = :SstId"),
                 {ceo(p, "SstId"), broj(p, "Cena")});
    });
    regProceduresStanari("s_Stv_Stanarine_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Stv_Stanarine WHERE Sst_Id = :SstId"), {ceo(p, "SstId")});
    });
}

}  // namespace zorel::sales::ugovori
