// The procedures of the classic work orders (Znl_Vrsta 2). The value of an order's materials
// and products comes from the requisitions and handovers that name it.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"
#include "production/nalozi/Nalozi.h"

namespace zorel::production::nalozi {
namespace {

using namespace ParametriProcedure;

void regProceduresKlasicni(const char* ime, Procedura p) {
    KatalogProcedura::registruj(s(ime), std::move(p));
}

// The value of the lines of the documents of one kind that name the order.
QString vrednostProceduresKlasicni(const char* zaglavlje, const char* stavke, const char* kljuc,
                                   const char* prefiks) {
    // The prefix picks the columns, so "Str" gives Str_Kolicina and Str_Cena, and "Spr" gives
    // Spr_Kolicina and Spr_Cena.
    const QString kol = s(prefiks) + s("_Kolicina"), cena = s(prefiks) + s("_Cena");
    return QStringLiteral(
               "(SELECT COALESCE(SUM(st.%1 * st.%2), 0) FROM %3 st JOIN %4 z ON "
               "z.%5 = st.%5 WHERE z.Znl_Id = n.Znl_Id)")
        .arg(kol, cena, s(stavke), s(zaglavlje), s(kljuc));
}

// The text ends in a space after the join so that callers can append their WHERE directly. The
// LEFT JOIN keeps orders without a partner. Each part of Opis has its own COALESCE, since a single
// null would turn the whole concatenation into null.
QString upit() {
    return s("SELECT n.Znl_Id, n.Znl_Red_Br, n.Znl_Br_Dok, n.Znl_Datum, n.Znl_Napomena, "
             "COALESCE(n.Znl_Naslov, n.Znl_Napomena) AS Znl_Naslov, n.Pl_Id, "
             "TRIM(COALESCE(n.Znl_Br_Dok, '') || ' ' || COALESCE(p.Pl_Naziv, '') || ' ' || "
             "COALESCE(n.Znl_Naslov, n.Znl_Napomena, '')) AS Opis, ") +
           vrednostProceduresKlasicni("Zag_Treb", "Stv_Treb", "Ztr_Id", "Str") +
           s(" AS Vrednost_Materijala, ") +
           vrednostProceduresKlasicni("Zag_Pred", "Stv_Pred", "Zpr_Id", "Spr") +
           s(" AS Vrednost_Proizvoda, n.Znl_Proknjizeno_Rob FROM Zag_Nal n "
             "LEFT JOIN Pravna_Lica p ON p.Pl_Id = n.Pl_Id ");
}

}  // namespace

void registrujProcedureKlasicnih() {
    regProceduresKlasicni("s_Zag_Nal_Lista", [](PozivProcedure& p) {
        // Znl_Id comes last in the sort to give orders with the same date and number a fixed
        // sequence.
        p.vratiSkup(p.upit(upit() + s("WHERE n.Kom_Id = :KomId AND n.Znl_Vrsta = 2 "
                                      "ORDER BY n.Znl_Datum, n.Znl_Red_Br, n.Znl_Id"),
                           {ceo(p, "KomId")}));
    });
    regProceduresKlasicni("s_Zag_Nal_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(upit() + s("WHERE n.Znl_Id = :ZnlId"), {ceo(p, "ZnlId")}));
    });
    regProceduresKlasicni("s_Zag_Nal_Dodaj", [](PozivProcedure& p) {
        // The kind is written as the literal 2, which is what makes the new row appear in
        // s_Zag_Nal_Lista and lets s_Zag_Nal_Brisi remove it. The value list follows the
        // placeholders in order and has no entry for the kind.
        const QVariant v =
            p.skalar(s("INSERT INTO Zag_Nal (Kom_Id, Znl_Vrsta, Znl_Red_Br, Znl_Br_Dok, Znl_Datum, "
                       "Znl_Napomena, Pl_Id, Zir_Id) VALUES (:KomId, 2, :RedBr, :BrDok, :Datum, "
                       ":Napomena, :PlId, :ZirId) RETURNING Znl_Id"),
                     {ceo(p, "KomId"), ceo(p, "RedBr"), tekst(p, "BrDok", 20), datum(p, "Datum"),
                      tekst(p, "Napomena", 250), id(p, "PlId"), id(p, "ZirId")});
        // The output is the new id, or -1 when the insert returned none.
        p.postaviIzlaz(v.isNull() ? QVariant(-1) : v);
    });
    // A partner of 0 keeps the stored one: the dialog saves 0 also for an order made from an
    // invoice.
    regProceduresKlasicni("s_Zag_Nal_Izmeni", [](PozivProcedure& p) {
        // COALESCE keeps the stored partner only when :PlId arrives as null.
        p.izvrsi(s("UPDATE Zag_Nal SET Znl_Red_Br = :RedBr, Znl_Br_Dok = :BrDok, Znl_Datum = "
                   ":Datum, Znl_Napomena = :Napomena, Pl_Id = COALESCE(:PlId, Pl_Id) "
                   "WHERE Znl_Id = :ZnlId"),
                 {ceo(p, "RedBr"), tekst(p, "BrDok", 20), datum(p, "Datum"),
                  tekst(p, "Napomena", 250), id(p, "PlId"), ceo(p, "ZnlId")});
    });
    regProceduresKlasicni("s_Zag_Nal_Brisi", [](PozivProcedure& p) {
        // With the test on the kind, the id of an order of another kind deletes nothing.
        p.izvrsi(s("DELETE FROM Zag_Nal WHERE Znl_Id = :ZnlId AND Znl_Vrsta = 2"),
                 {ceo(p, "ZnlId")});
    });
}

}  // namespace zorel::production::nalozi
