// Customer returns: the tables and procedures, the dialogs and the register, the formal return
// layout, and the return's entries in the stock folder's registries and the trade book (code
// "IPOV"), and the repeated numbers an upgrade kept.
#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "ledger/knjige/IzvoriTK.h"
#include "sales/povratnice/F_Povratnica_Kupcu_Det.h"
#include "sales/povratnice/F_Povratnica_Kupcu_Lista.h"
#include "sales/povratnice/F_Povratnica_Kupcu_Sel.h"
#include "sales/povratnice/PovratnicaKupca.h"
#include "sales/povratnice/clsPovratnicaKupca.h"
#include "sales/povratnice/rptPovratnica_Dorazo.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::sales::povratnice {

void registrujProcedure();
void registrujPrometPovratnica();

namespace {

// Each posting or reversal runs on a fresh clsPovratnicaKupca, so no record set carries over
// between documents. Both methods answer -1 for success and 0 otherwise, hence the test against 0.
// The table, key and flag named here are also the ones clsPovratnicaKupca::proknjizena passes on,
// so they must change together.
Knjizenje::Klasa knjizenjePovratnice() {
    return {.Proknjizi = [](int& id) { return clsPovratnicaKupca().Proknjizi(id) != 0; },
            .Rasknjizi = [](int& id) { return clsPovratnicaKupca().Rasknjizi(id) != 0; },
            .zaglavlje = {.tabela = s("Zi_Pov"),
                          .kljuc = s("Zip_Id"),
                          .proknjizenoRob = s("Zip_Proknjizeno_Rob"),
                          .oznakaOpisa = s("IPOV br. "),
                          .redBr = s("Zip_Red_Br")}};
}

// The posted lines as issues of minus the returned quantity at the average they came back at
// and the line's selling price.
IzvoriKartice::Izvor izvorKarticePov() {
    // A line of 3 at cost 80 and selling price 120 gives Kol_Izl -3 and Nab_Vred_Izl -240;
    // Prod_Vred_Izl is -360 where the location's Zlg_Prod_Cen is not 0, else 0. The journal is a
    // left join, so a posted line without a journal row still appears and takes its Dok_Id from
    // the 'IPOV' row of Dokument.
    return {.upit = s("SELECT z.Zlg_Id, z.Mag_Id, s.Rob_Id, s.Sip_Id AS ID, 'IPOV' AS Dnev_Dok, "
                      "d.Dnev_Red_Br, d.Dnev_Opis, COALESCE(d.Dok_Id, dk.Dok_Id) AS Dok_Id, "
                      "z.Pl_Id, z.Zip_Datum AS Datum, z.Zip_Br_Dok AS Br_Dok, 0 AS Kol_Ul, "
                      "-s.Sip_Kolicina AS Kol_Izl, s.Sip_Cena AS Pros_cen, 0 AS Nab_Vred_Ul, "
                      "-s.Sip_Kolicina * s.Sip_Cena AS Nab_Vred_Izl, s.Sip_Prod_Cena AS Prod_Cen, "
                      "0 AS Prod_Vred_Ul, CASE WHEN l.Zlg_Prod_Cen <> 0 THEN -s.Sip_Kolicina * "
                      "s.Sip_Prod_Cena ELSE 0 END AS Prod_Vred_Izl FROM Si_Pov s JOIN Zi_Pov z "
                      "ON z.Zip_Id = s.Zip_Id JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id LEFT JOIN "
                      "Dnevnik d ON d.Kom_Id = z.Kom_Id AND d.Dnev_Dok = 'IPOV' AND "
                      "d.Dnev_Ident = z.Zip_Id LEFT JOIN Dokument dk ON dk.Dok_Oznaka = 'IPOV' "
                      "WHERE z.Zip_Proknjizeno_Rob <> 0"),
            .vrsta = IzvoriKartice::Vrsta::Izdavanje,
            .rekonstrukcija = {.tabela = s("Si_Pov"),
                               .kljuc = s("Sip_Id"),
                               .cenaIzlaza = s("Sip_Cena"),
                               .prodCenaIzlaza = s("Sip_Prod_Cena")}};
}

StavkeDokumenta::Izvor linijePovZaListe() {
    // A komId of 0 or less switches the firm filter off; the value is bound under two names, one
    // for each place it stands in. Sip_Id settles the order of lines sharing an ordinal.
    return {.stavke = [](const QSqlDatabase& db, int komId, int id) {
        return Sql::upit(
            db,
            s("SELECT r.Rob_Sifra AS Sifra, 0 AS Kol_Ul, -s.Sip_Kolicina AS Kol_Izl, s.Sip_Cena "
              "AS Pros_Cena, s.Sip_Prod_Cena AS Prod_Cena FROM Si_Pov s JOIN Zi_Pov z ON "
              "z.Zip_Id = s.Zip_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE z.Zip_Id = :Id AND "
              "(:KomId <= 0 OR z.Kom_Id = :KomId2) ORDER BY s.Sip_Red_Br, s.Sip_Id"),
            {{s("Id"), id}, {s("KomId"), komId}, {s("KomId2"), komId}});
    }};
}

// The trade book's row of a return to the store: a negative discharge of its selling value.
void registrujIzvorTKPov() {
    // Lines are summed per return: 2 at 150 and 1 at 100 give one row with Razduzenje -400. A
    // storno holds negated quantities, so the same lines there give +400 and the two cancel. The
    // inner join leaves out a return without lines. GodOd is inclusive and GodDo exclusive, so
    // times within the last day still count.
    IzvoriTK::registruj(16, [](const IzvoriTK::Opcije&) -> QString {
        return s("SELECT 0 AS Tk_Id, z.Zip_Id AS Id, z.Zip_Datum AS Datum, 'Povratnica br. ' || ") +
               IzvoriTK::tekst(s("z.Zip_Br_Dok")) +
               s(" AS Opis, 0 AS Zaduzenje, -SUM(s.Sip_Kolicina * s.Sip_Prod_Cena) AS Razduzenje, "
                 "NULL AS Datum_Uplate, NULL AS Iznos_Uplate, z.Zip_Datum AS Datum_Sort FROM "
                 "Zi_Pov z JOIN Si_Pov s ON s.Zip_Id = z.Zip_Id WHERE z.Zlg_Id = :ZlgId AND "
                 "z.Zip_Datum >= :GodOd AND z.Zip_Datum < :GodDo GROUP BY z.Zip_Id, z.Zip_Datum, "
                 "z.Zip_Br_Dok");
    });
}

// The document's fields with its register's columns first.
dokument::Opis deklaracijaPovratniceKupca() {
    // The two field lists are the same ones clsPovratnicaKupca builds its procedure parameters
    // from and reads the header with, so a change to a field reaches the stored procedures as well
    // as this description.
    return forma::saRegistrom<F_Povratnica_Kupcu_Lista>({.kod = s("IPOV"),
                                                         .dijalog = s("F_Povratnica_Kupcu_Det"),
                                                         .registar = s("F_Povratnica_Kupcu_Lista"),
                                                         .zaglavlje = kTabelaPovratniceKupca,
                                                         .stavke = kTabelaStavkiPovratniceKupca},
                                                        kPovratnicaKupca, kStavkaPovratniceKupca);
}

}  // namespace

// Only descriptions, SQL text and factories are handed over here; a dialog is built when its
// factory is called.
void Registruj() {
    Shema::registruj({QStringLiteral("sales.povratnice"),
                      70,
                      QStringLiteral(":/sales/povratnice/schema.sql"),
                      {}});
    // Names the number column and the flag that marks a kept repeat. Izmeni clears that flag once
    // the number changes, and Kopiraj sets it to 0 on a copy.
    PonovljeniBrojevi::registruj(s("IPOV"), s("Zi_Pov"), s("Zip_Br_Dok"),
                                 s("Zip_Br_Dok_Ponovljen"));
    registrujProcedure();
    modMetod::registruj(s("F_Povratnica_Kupcu_Sel"),
                        {[] { return new F_Povratnica_Kupcu_Sel; }, {s("Show")}});
    modMetod::registruj(s("F_Povratnica_Kupcu_Det"),
                        {[] { return new F_Povratnica_Kupcu_Det; }, {s("Show")}});
    modMetod::registruj(s("F_Povratnica_Kupcu_Lista"),
                        {[] { return new F_Povratnica_Kupcu_Lista; }, {s("Show")}});
    registrujIzvorTKPov();
    registrujPrometPovratnica();
    report::registrujIzvestaj(
        {s("rptPovratnica_Dorazo"), &rptPovratnica_Dorazo::napravi, &rptPovratnica_Dorazo::Primer});
    // Everything is keyed by the code "IPOV", which the posting and the serial-number calls use
    // too. The queries in popravka and otvaranje start from a line's Sip_Id, not from the header:
    // bezRacuna gives 1 when Zir_Id is null or 0 and 0 for a return tied to an invoice, and
    // otvaranje turns the line into the Zip_Id that goes into the register's lngZipId.
    dokumenti::registruj(
        {.kod = s("IPOV"),
         .knjizenje = knjizenjePovratnice(),
         .kartica = izvorKarticePov(),
         .popravka =
             PopravkeNivelacija::Popravka{
                 .varijanta = PopravkeNivelacija::Varijanta::Povratnica,
                 .dokument = s("SELECT Zip_Id FROM Si_Pov WHERE Sip_Id = :Id"),
                 .bezRacuna = s("SELECT CASE WHEN COALESCE(z.Zir_Id, 0) = 0 THEN 1 ELSE 0 END "
                                "FROM Si_Pov s JOIN Zi_Pov z ON z.Zip_Id = s.Zip_Id WHERE "
                                "s.Sip_Id = :Id")},
         .stavke = linijePovZaListe(),
         .otvaranje =
             OtvaranjeDokumenta::Otvarac{
                 .forma = s("F_Povratnica_Kupcu_Lista"),
                 .svojstvo = s("lngZipId"),
                 .zaglavlje = s("SELECT Zip_Id FROM Si_Pov WHERE Sip_Id = :Id"),
                 .modalno = false},
         .deklaracija = deklaracijaPovratniceKupca()});
}

}  // namespace zorel::sales::povratnice
