// Returns to suppliers: the tables, the procedures, the header dialog, the register and the
// return's entries in the stock folder's registries (code "ULPOV"): its posting, its stock-card
// movements and opening, its lines and rows by tax rate for the stock lists, what its items take
// from goods-receipt lines, its trade-book row.
#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "ledger/knjige/IzvoriTK.h"
#include "purchasing/povratnice/F_Povratnica_Dobavljacu_Det.h"
#include "purchasing/povratnice/F_Povratnica_Dobavljacu_Lista.h"
#include "purchasing/povratnice/PovratnicaDobavljacu.h"
#include "purchasing/povratnice/PovratnicaInterno.h"
#include "purchasing/povratnice/clsPovratnicaDobavljacu.h"
#include "sales/komision/PovratniceKomisiona.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/pozicije/OdjavaKomisiona.h"
#include "stock/pozicije/UmanjenjaStavki.h"
#include "ui/forma/DokumentKolone.h"

namespace zorel::purchasing::povratnice {

// Connects returns to suppliers with the rest of the program by handing SQL texts, callbacks and
// form factories to shared registries, mostly under the code "ULPOV". Registruj is the entry
// point; the helpers before it each build one piece, and the registries run those pieces later,
// when a document is posted, listed, opened or printed. The sources differ in sign and in filter:
// the stock card and the trade book take posted returns as negative amounts, while the list by tax
// rate takes positive amounts whether posted or not. A change to an item column or to the posting
// flag therefore has to be followed through each query here.
void registrujProcedure();
void registrujPrometPovratnica();

namespace {

// Each callback works on a fresh temporary class object, so nothing carries over from a posting to
// a later unposting. The header description names the table, key, posting flag and ordinal as
// text, so a renamed column must be changed here too.
Knjizenje::Klasa knjizenjePovratnice() {
    return {.Proknjizi = [](int& id) { return clsPovratnicaDobavljacu().Proknjizi(id); },
            .Rasknjizi = [](int& id) { return clsPovratnicaDobavljacu().Rasknjizi(id); },
            .zaglavlje = {.tabela = s("Zu_Pov"),
                          .kljuc = s("Zup_Id"),
                          .proknjizenoRob = s("Zup_Proknjizeno_Rob"),
                          .oznakaOpisa = s("Povratnica br. "),
                          .redBr = s("Zup_Red_Br")}};
}

// The posted items as negative receipts at the price their goods left at.
IzvoriKartice::Izvor izvorKarticePov() {
    // Three pieces bought at 40 and sold at 55 give a received quantity of -3, a purchase value of
    // -120 and a selling value of -165; the last is 0 where the location's Zlg_Prod_Cen is 0. The
    // journal is inner joined on firm, code and return, so a posted return without its journal row
    // does not appear on the card. The item's Sup_Id goes out as ID, which the opening entry in
    // Registruj turns back into the return.
    return {.upit = s("SELECT z.Zlg_Id, z.Mag_Id, s.Rob_Id, s.Sup_Id AS ID, d.Dnev_Dok, "
                      "d.Dnev_Red_Br, d.Dnev_Opis, d.Dok_Id, z.Pl_Id, z.Zup_Datum AS Datum, "
                      "z.Zup_Br_Dok AS Br_Dok, -s.Sup_Kolicina AS Kol_Ul, 0 AS Kol_Izl, "
                      "s.Sup_Cena AS Pros_cen, -s.Sup_Kolicina * s.Sup_Cena AS Nab_Vred_Ul, 0 AS "
                      "Nab_Vred_Izl, s.Sup_Prod_Cena AS Prod_Cen, CASE WHEN l.Zlg_Prod_Cen <> 0 "
                      "THEN -s.Sup_Kolicina * s.Sup_Prod_Cena ELSE 0 END AS Prod_Vred_Ul, 0 AS "
                      "Prod_Vred_Izl FROM Su_Pov s JOIN Zu_Pov z ON z.Zup_Id = s.Zup_Id JOIN "
                      "Zag_Lag l ON l.Zlg_Id = z.Zlg_Id JOIN Dnevnik d ON d.Kom_Id = z.Kom_Id AND "
                      "d.Dnev_Dok = 'ULPOV' AND d.Dnev_Ident = z.Zup_Id WHERE "
                      "z.Zup_Proknjizeno_Rob <> 0"),
            .vrsta = IzvoriKartice::Vrsta::Prijem,
            .rekonstrukcija = {
                .tabela = s("Su_Pov"), .kljuc = s("Sup_Id"), .cenaUlaza = s("Sup_Cena")}};
}

// The quantity is negated to match the stock card, but posting is not tested, so a return not yet
// posted is listed as well. A firm of 0 or less lifts the firm test; the value is bound under two
// names because the condition uses it twice.
RecordSet stavkeZaListePov(const QSqlDatabase& db, int komId, int zupId) {
    return Sql::upit(db,
                     s("SELECT r.Rob_Sifra AS Sifra, -s.Sup_Kolicina AS Kol_Ul, 0.0 AS Kol_Izl, "
                       "s.Sup_Cena AS Pros_Cena, s.Sup_Prod_Cena AS Prod_Cena FROM Su_Pov s JOIN "
                       "Zu_Pov z ON z.Zup_Id = s.Zup_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE "
                       "z.Zup_Id = :ZupId AND (:KomId1 <= 0 OR z.Kom_Id = :KomId2) ORDER BY "
                       "s.Sup_Red_Br, s.Sup_Id"),
                     {{s("ZupId"), zupId}, {s("KomId1"), komId}, {s("KomId2"), komId}});
}

// One row per return of the location (0: every location) in the period and tax rate of its
// items, with the register's filter columns: the selling value with its tax, the purchase
// value and the margin.
RecordSet poStopamaPov(const QSqlDatabase& db, int komId, int zlgId, const QDateTime& od,
                       const QDateTime& doDatuma) {
    // The selling price includes the tax, so the tax is taken out of it with rate / (100 + rate):
    // a selling value of 120 at a rate of 20 holds 120 * 20 / 120 = 20. A missing rate counts as 0
    // and yields no tax.
    const QString prodajna = s("SUM(COALESCE(s.Sup_Kolicina, 0) * COALESCE(s.Sup_Prod_Cena, 0))");
    const QString porez =
        s("SUM(COALESCE(s.Sup_Kolicina, 0) * COALESCE(s.Sup_Prod_Cena, 0) * "
          "COALESCE(p.Por_Stopa, 0) / (100 + COALESCE(p.Por_Stopa, 0)))");
    // With a purchase value of 80 in the same example, the margin is 120 - 20 - 80 = 20 and the
    // value without tax is 100.
    const QString nabavna = s("SUM(COALESCE(s.Sup_Kolicina, 0) * COALESCE(s.Sup_Cena, 0))");
    // The three sums are spliced into the text so that the margin, the net value and the tax
    // columns share the same expressions. The upper bound is the start of the day after the last
    // one, so a return entered at six in the evening of the last day is still included. Unlike the
    // item list above, the firm is required here: 0 does not mean all firms.
    return Sql::upit(
        db,
        s("SELECT z.Zup_Datum AS Datum, 'Povratnica br. ' || COALESCE(z.Zup_Br_Dok, '') AS "
          "Osnov, ") +
            nabavna + s(" AS Nabavna_Vrednost, ") + prodajna + s(" - ") + porez + s(" - ") +
            nabavna + s(" AS RuC, ") + prodajna + s(" - ") + porez +
            s(" AS Prodajna_Vrednost_Bez_PDV, COALESCE(p.Por_Stopa, 0) AS Por_Stopa, "
              "COALESCE(p.Por_Stopa, 0) AS Poreska_Stopa, ") +
            porez + s(" AS Porez, ") + porez + s(" AS Iznos_Poreza, ") + prodajna +
            s(" AS Prodajna_Vrednost, z.Zup_Br_Dok, CASE WHEN COALESCE(fl.Fl_Prezime, '') || "
              "COALESCE(fl.Fl_Ime, '') <> '' THEN 'FL:' || COALESCE(fl.Fl_Prezime, '') || ' ' || "
              "COALESCE(fl.Fl_Ime, '') ELSE 'PL:' || COALESCE(pl.Pl_Naziv, '') END AS Dobavljac, "
              "zl.Zlg_Naziv FROM Zu_Pov z JOIN Su_Pov s ON s.Zup_Id = z.Zup_Id JOIN Roba r ON "
              "r.Rob_Id = s.Rob_Id LEFT JOIN Porezi p ON p.Por_Id = r.Por_Id LEFT JOIN "
              "Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = "
              "z.Fl_Id LEFT JOIN Zag_Lag zl ON zl.Zlg_Id = z.Zlg_Id WHERE z.Kom_Id = :KomId AND "
              "(:ZlgId1 <= 0 OR z.Zlg_Id = :ZlgId2) AND z.Zup_Datum >= :Od AND z.Zup_Datum < "
              ":Posle GROUP BY z.Zup_Id, z.Zup_Datum, z.Zup_Red_Br, z.Zup_Br_Dok, fl.Fl_Prezime, "
              "fl.Fl_Ime, pl.Pl_Naziv, zl.Zlg_Naziv, p.Por_Stopa ORDER BY z.Zup_Datum, "
              "z.Zup_Red_Br, z.Zup_Id, COALESCE(p.Por_Stopa, 0)"),
        {{s("KomId"), komId},
         {s("ZlgId1"), zlgId},
         {s("ZlgId2"), zlgId},
         {s("Od"), od.date().startOfDay()},
         {s("Posle"), doDatuma.date().addDays(1).startOfDay()}});
}

// The declaration with the register's columns as its captions.
dokument::Opis deklaracijaPov() {
    // Copies the register's field, caption, width and format into the form layer's column type,
    // which keeps the register as the one place where captions are edited.
    const auto kolone = [](const modRs::KoloneGrida& k) {
        std::vector<forma::KolonaRegistra> v;
        for (const modRs::KolonaGrida& c : k) v.push_back({c.polje, c.naslov, c.sirina, c.format});
        return v;
    };
    // Works on a local copy of the declaration; each field list is moved out, matched with its
    // columns and assigned back.
    dokument::Opis o = opisPovratniceDobavljacu();
    o.polja = forma::saKolonama(std::move(o.polja),
                                kolone(F_Povratnica_Dobavljacu_Lista::KoloneZaglavlja()));
    o.poljaStavki = forma::saKolonama(std::move(o.poljaStavki),
                                      kolone(F_Povratnica_Dobavljacu_Lista::KoloneStavki()));
    return o;
}

// The trade book's row of a posted return of the store, on its date, charged with minus its
// items' selling value.
void registrujIzvorTKPov() {
    // Items of 2 at 150 and 1 at 100 make one row charged with -400. The items are inner joined,
    // so a return without items gives no row, and the period's end :GodDo is itself excluded.
    IzvoriTK::registruj(15, [](const IzvoriTK::Opcije&) -> QString {
        return s("SELECT 0 AS Tk_Id, z.Zup_Id AS Id, z.Zup_Datum AS Datum, 'Povratnica br. ' || ") +
               IzvoriTK::tekst(s("z.Zup_Br_Dok")) +
               s(" AS Opis, -SUM(COALESCE(st.Sup_Kolicina, 0) * COALESCE(st.Sup_Prod_Cena, 0)) AS "
                 "Zaduzenje, 0 AS Razduzenje, NULL AS Datum_Uplate, NULL AS Iznos_Uplate, "
                 "z.Zup_Datum AS Datum_Sort FROM Zu_Pov z JOIN Su_Pov st ON st.Zup_Id = z.Zup_Id "
                 "WHERE z.Zlg_Id = :ZlgId AND z.Zup_Proknjizeno_Rob <> 0 AND z.Zup_Datum >= "
                 ":GodOd AND z.Zup_Datum < :GodDo GROUP BY z.Zup_Id, z.Zup_Datum, z.Zup_Br_Dok");
    });
}

}  // namespace

// Only registers: no document is read or written here, as the queries and callbacks run when their
// registry is asked.
void Registruj() {
    Shema::registruj({s("purchasing.povratnice"), 68, s(":/purchasing/povratnice/schema.sql"), {}});
    // Ties the document number column to the column Zup_Br_Dok_Ponovljen for the shared handling
    // of repeated numbers.
    PonovljeniBrojevi::registruj(zorel::povratnice::kKod, s("Zu_Pov"), s("Zup_Br_Dok"),
                                 s("Zup_Br_Dok_Ponovljen"));
    // The consignment source registered next has no posting test, so items of unposted returns are
    // part of it, unlike the receipt-line source further down.
    registrujProcedure();
    // The consignment book's returns and its year-end closing.
    OdjavaKomisiona::registruj(
        {.vrsta = OdjavaKomisiona::Vrsta::PovratiDobavljacu,
         .naziv = zorel::povratnice::kKod,
         .upit = s("SELECT z.Zlg_Id, s.Rob_Id, s.Sup_Kolicina AS Kolicina, 0 AS Rate, z.Zup_Datum "
                   "AS Datum FROM Su_Pov s JOIN Zu_Pov z ON z.Zup_Id = s.Zup_Id")});
    // The sales folder reaches returns through these two callbacks and so needs no include of the
    // purchasing class.
    PovratniceKomisiona::postavi(
        {.napravi =
             [](int zlgId, int godina) {
                 // The object has to outlive the call, because the created returns are read from
                 // its napravljene member afterwards.
                 clsPovratnicaDobavljacu p;
                 p.PravljenjePovratnicaZaSveKomisionare(zlgId, godina);
                 return p.napravljene;
             },
         .uPrijemnicu =
             [](int zupId) {
                 return clsPovratnicaDobavljacu().IskopirajPovratnicuUPrijemnicu(zupId);
             }});
    // The factories create a new form without a parent at each call.
    modMetod::registruj(s("F_Povratnica_Dobavljacu_Det"),
                        {[] { return new F_Povratnica_Dobavljacu_Det; }, {s("Show")}});
    modMetod::registruj(s("F_Povratnica_Dobavljacu_Lista"),
                        {[] { return new F_Povratnica_Dobavljacu_Lista; }, {s("Show")}});
    registrujIzvorTKPov();
    registrujPrometPovratnica();
    // Reduces receipt lines by what was returned from them: a line of 10 with a posted return of 3
    // is reported with 3. Items without a receipt line are left out, and unposting drops the
    // quantity again because the flag is tested at each read.
    UmanjenjaStavki::izvori().registruj(
        {.vrsta = UmanjenjaStavki::Vrsta::PovratiPrijemnice,
         .naziv = zorel::povratnice::kKod,
         .upit = s("SELECT s.Sup_Id_Pri AS Stavka_Id, s.Sup_Kolicina AS Kolicina FROM Su_Pov s "
                   "JOIN Zu_Pov z ON z.Zup_Id = s.Zup_Id WHERE z.Zup_Proknjizeno_Rob <> 0 AND "
                   "s.Sup_Id_Pri IS NOT NULL")});
    // Opening starts from an item id, as the stock card supplies it: the query finds that item's
    // return, and its id is set on the register through the property lngZupId, which must keep
    // that name. The register then lists that single return.
    dokumenti::registruj(
        {.kod = zorel::povratnice::kKod,
         .knjizenje = knjizenjePovratnice(),
         .kartica = izvorKarticePov(),
         .stavke = StavkeDokumenta::Izvor{.stavke = stavkeZaListePov, .poStopama = poStopamaPov},
         .otvaranje =
             OtvaranjeDokumenta::Otvarac{
                 .forma = s("F_Povratnica_Dobavljacu_Lista"),
                 .svojstvo = s("lngZupId"),
                 .zaglavlje = s("SELECT Zup_Id FROM Su_Pov WHERE Sup_Id = :Id"),
                 .modalno = false},
         .deklaracija = deklaracijaPov()});
}

}  // namespace zorel::purchasing::povratnice
