/*
 * Makes the stock value correction known to the rest of the program under the code ISPR. Registruj
 * hands over the schema, the procedures, the check for repeated numbers, the two forms and the
 * document description; the two smaller functions hand over only the posting or only the article
 * card source. Nothing is posted or opened here: the registries receive functions, queries and
 * names to use later.
 */
#include "stock/nivelacije/Registracija.h"
#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/ispravke/F_Ispravka_Det.h"
#include "stock/ispravke/F_Ispravka_Lista.h"
#include "stock/ispravke/Ispravka.h"
#include "stock/ispravke/clsIspravka.h"

namespace zorel::stock::ispravke {

void registrujProcedure();

namespace {

// Posted again from the journal in a transaction of its own, keeping its row's number. A
// correction made for a document is left out of the journal screen.
Knjizenje::Klasa knjizenjeIspravke() {
    // Each call works on a new clsIspravka, so no loaded header or lines carry over between
    // documents. Proknjizi ignores its second argument, and the id is passed on by value, so the
    // caller's variable stays as it was.
    return {.Proknjizi = [](int& id) { return clsIspravka().Proknjizi(id, true, 0); },
            .Rasknjizi = [](int& id) { return clsIspravka().Rasknjizi(id); },
            .zaglavlje = {.tabela = QStringLiteral("Zag_Ispravka"),
                          .kljuc = QStringLiteral("Zispr_Id"),
                          .proknjizenoRob = QStringLiteral("Zispr_Proknjizeno"),
                          .oznakaOpisa = QStringLiteral("Ispravka br. "),
                          .redBr = QStringLiteral("Zispr_Red_Br"),
                          .izvor = QStringLiteral("Zispr_Ident")}};
}

// Gives one card row for each line of a posted correction, with receipt and issue side by side.
// The inner join to Dnevnik means that a correction without a journal row of its company, code and
// id does not appear, even with its posted flag set.
IzvoriKartice::Izvor izvorKarticeIspravke() {
    // A line has a single price column, so it serves the issue, the receipt and the value-only
    // case alike.
    const QString c = QStringLiteral("Sispr_Pros_Cena");
    return {.upit = QStringLiteral(
                "SELECT z.Zlg_Id, z.Mag_Id, s.Rob_Id, s.Sispr_Id AS ID, d.Dnev_Dok, d.Dnev_Red_Br, "
                "d.Dnev_Opis, d.Dok_Id, NULL AS Pl_Id, z.Zispr_Datum AS Datum, "
                "z.Zispr_Br_Dok AS Br_Dok, s.Sispr_Kol_Ul AS Kol_Ul, s.Sispr_Kol_Izl AS Kol_Izl, "
                "s.Sispr_Pros_Cena AS Pros_cen, s.Sispr_Vred_Ul AS Nab_Vred_Ul, "
                "s.Sispr_Vred_Izl AS Nab_Vred_Izl, 0 AS Prod_Cen, "
                "s.Sispr_Prod_Vred_Ul AS Prod_Vred_Ul, s.Sispr_Prod_Vred_Izl AS Prod_Vred_Izl "
                "FROM Stv_Ispravka s JOIN Zag_Ispravka z ON z.Zispr_Id = s.Zispr_Id "
                "JOIN Dnevnik d ON d.Kom_Id = z.Kom_Id AND d.Dnev_Dok = 'ISPR' "
                "AND d.Dnev_Ident = z.Zispr_Id WHERE z.Zispr_Proknjizeno <> 0"),
            .vrsta = IzvoriKartice::Vrsta::Popis,
            .rekonstrukcija = {.tabela = QStringLiteral("Stv_Ispravka"),
                               .kljuc = QStringLiteral("Sispr_Id"),
                               .cenaIzlaza = c,
                               .cenaUlaza = c,
                               .cenaBezKolicine = c,
                               .vrednostIzlaza = QStringLiteral("Sispr_Vred_Izl"),
                               .kolicinaIzlaza = QStringLiteral("Sispr_Kol_Izl"),
                               .vrednostUlaza = QStringLiteral("Sispr_Vred_Ul"),
                               .kolicinaUlaza = QStringLiteral("Sispr_Kol_Ul")}};
}

}  // namespace

void registrujKnjizenje() { Knjizenje::registruj(QStringLiteral("ISPR"), knjizenjeIspravke()); }
// Registruj calls neither of these two functions; it passes the same posting and card descriptions
// inside the document description.
void registrujIzvorKartice() {
    IzvoriKartice::registruj(QStringLiteral("ISPR"), izvorKarticeIspravke());
}

void Registruj() {
    Shema::registruj(
        {QStringLiteral("stock.ispravke"), 47, QStringLiteral(":/stock/ispravke/schema.sql"), {}});
    registrujProcedure();
    // The numbers an upgrade found repeated and kept.
    PonovljeniBrojevi::registruj(QStringLiteral("ISPR"), QStringLiteral("Zag_Ispravka"),
                                 QStringLiteral("Zispr_Br_Dok"),
                                 QStringLiteral("Zispr_Br_Dok_Ponovljen"));
    // The factory creates the form without a parent, so whoever calls it takes over its lifetime.
    // Show has to stay Q_INVOKABLE, as it is named here by text.
    modMetod::registruj(QStringLiteral("F_Ispravka_Lista"),
                        {[] { return new F_Ispravka_Lista; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Ispravka_Det"),
                        {[] { return new F_Ispravka_Det; }, {QStringLiteral("Show")}});
    zorel::dokumenti::registruj(
        {.kod = QStringLiteral("ISPR"),
         .knjizenje = knjizenjeIspravke(),
         .kartica = izvorKarticeIspravke(),
         .otvaranje =
             OtvaranjeDokumenta::Otvarac{
                 .forma = QStringLiteral("F_Ispravka_Lista"),
                 .svojstvo = QStringLiteral("lngZisprId"),
                 .zaglavlje =
                     QStringLiteral("SELECT Zispr_Id FROM Stv_Ispravka WHERE Sispr_Id = :Id")},
         .deklaracija = opisIspravke()});
}

}  // namespace zorel::stock::ispravke
