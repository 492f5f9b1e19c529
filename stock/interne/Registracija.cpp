// Internal receipt notes: the tables, the procedures, the receipt's entries in the stock
// registries (code "INPRI"), its labels and its screens, kept together.
#include "core/PonovljeniBrojevi.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/artikli/Etikete.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/interne/F_Interna_Prijemnica_Det.h"
#include "stock/interne/F_Interna_Prijemnica_Izbor.h"
#include "stock/interne/F_Interna_Prijemnica_Lista.h"
#include "stock/interne/InternaPrijemnica.h"
#include "stock/interne/clsInternaPrijemnica.h"
#include "ui/forma/DokumentKolone.h"

namespace zorel::stock::interne {

// Joins internal receipts to the program's shared registries: Registruj hands over the schema and
// procedures, then the stock-document entry under "INPRI", the label source and the screens. The
// entry is built from small functions and SQL texts over two tables, the header Zint_Pri and its
// lines Sint_Pri, tied by Zip_Id. Booking values, stock card, line list and tax each work out
// amounts from the quantity and prices stored on the line, so a change in what a price column
// holds has to be followed through all of them.
void registrujProcedure();

// The booking values of a receipt: its purchase value (quantity x Sip_Cena) and selling value
// (quantity x Sip_Prod_Cena), each the sum of its lines rounded to the cent once, as the stock
// it moved, booked to the receiving location; a scheme that books the two against each other
// with the margin between them balances by construction.
zorel::dokumenti::VrednostiDokumenta vrednostiInternePrijemnice(const QSqlDatabase& db, int id) {
    zorel::dokumenti::VrednostiDokumenta v;
    RecordSet zag =
        Sql::upit(db, s("SELECT Zlg_Id FROM Zint_Pri WHERE Zip_Id = :Id"), {{s("Id"), id}});
    // A receipt that is not found gives an empty list, while a header without lines still gives
    // both elements with the value 0.
    if (zag.Eof()) return v;
    // The sums stay unrounded until the loop ends: three lines of 1 x 10.004 make 30.012 and book
    // 30.01, where rounding each line first would book 30.00.
    double nabavna = 0, prodajna = 0;
    for (RecordSet rs = Sql::upit(db,
                                  s("SELECT Sip_Kolicina, Sip_Cena, Sip_Prod_Cena FROM Sint_Pri "
                                    "WHERE Zip_Id = :Id ORDER BY Sip_Red_Br, Sip_Id"),
                                  {{s("Id"), id}});
         !rs.Eof(); rs.MoveNext()) {
        // Values are read by position, so the order of the SELECT's columns (quantity, purchase
        // price, selling price) must be kept.
        const double q = rs.value(0).toDouble();
        nabavna += q * rs.value(1).toDouble();
        prodajna += q * rs.value(2).toDouble();
    }
    const int zlgId = zag.value(0).toInt();
    v.push_back({.element = s("ROBA - NABAVNA VREDNOST"),
                 .vrednost = ZaokruziNaParno(nabavna, 2),
                 .zlgId = zlgId});
    v.push_back({.element = s("ROBA - PRODAJNA VREDNOST"),
                 .vrednost = ZaokruziNaParno(prodajna, 2),
                 .zlgId = zlgId});
    return v;
}

namespace {

// Each call works on a fresh class object, so nothing is carried over from one posting to the
// next.
Knjizenje::Klasa knjizenjeInternePrijemnice() {
    return {.Proknjizi = [](int& id) { return clsInternaPrijemnica().Proknjizi(id); },
            .Rasknjizi = [](int& id) { return clsInternaPrijemnica().Rasknjizi(id); },
            .zaglavlje = {.tabela = s("Zint_Pri"),
                          .kljuc = s("Zip_Id"),
                          .proknjizenoRob = s("Zip_Proknjizeno_Rob"),
                          .oznakaOpisa = s("INPRI br. "),
                          .redBr = s("Zip_Red_Br")}};
}

// Each posted line enters the receiving location at Sip_Cena and, with an issuing location,
// leaves that one at the prices the posting kept on the line.
IzvoriKartice::Izvor izvorKarticeInterne() {
    // %1 takes the header column that names the location, so one text serves both halves of the
    // card. The inner join to Zag_Lag drops the issuing half when no such location exists. The
    // journal is joined loosely, so a posted receipt without a journal row still shows and takes
    // Dok_Id from Dokument; that join is by code alone, and a second 'INPRI' row there would
    // double every line.
    const char* spojevi =
        " FROM Sint_Pri s JOIN Zint_Pri z ON z.Zip_Id = s.Zip_Id "
        "JOIN Zag_Lag l ON l.Zlg_Id = z.%1 "
        "LEFT JOIN Dnevnik d ON d.Kom_Id = z.Kom_Id AND d.Dnev_Dok = 'INPRI' AND d.Dnev_Ident = "
        "z.Zip_Id LEFT JOIN Dokument dk ON dk.Dok_Oznaka = 'INPRI' "
        "WHERE z.Zip_Proknjizeno_Rob <> 0";
    // These columns sit in the same place in both halves, because UNION ALL matches columns by
    // position and takes their names from the first SELECT.
    const QString zajednicko =
        s("s.Rob_Id, s.Sip_Id AS ID, 'INPRI' AS Dnev_Dok, d.Dnev_Red_Br, d.Dnev_Opis, "
          "COALESCE(d.Dok_Id, dk.Dok_Id) AS Dok_Id, NULL AS Pl_Id, z.Zip_Datum AS Datum, "
          "z.Zip_Br_Dok AS Br_Dok, ");
    // A line of 5 pieces with Sip_Cena 12 and Sip_Cena_Izlaz 10 gives the receiving location 5 in,
    // worth 60, and the issuing one 5 out, worth 50. The selling value is 0 at a location whose
    // Zlg_Prod_Cen is 0, tested for each half on its own location. The issuing half has no
    // warehouse, hence NULL.
    return {
        .upit = s("SELECT z.Zlg_Id AS Zlg_Id, z.Mag_Id AS Mag_Id, ") + zajednicko +
                s("s.Sip_Kolicina AS Kol_Ul, 0 AS Kol_Izl, s.Sip_Cena AS Pros_cen, s.Sip_Kolicina "
                  "* s.Sip_Cena AS Nab_Vred_Ul, 0 AS Nab_Vred_Izl, s.Sip_Prod_Cena AS Prod_Cen, "
                  "CASE WHEN l.Zlg_Prod_Cen <> 0 THEN s.Sip_Kolicina * s.Sip_Prod_Cena ELSE 0 "
                  "END AS Prod_Vred_Ul, 0 AS Prod_Vred_Izl") +
                QLatin1String(spojevi).arg(s("Zlg_Id")) +
                s(" UNION ALL SELECT z.Zlg_Id_Izlaz, NULL, ") + zajednicko +
                s("0, s.Sip_Kolicina, s.Sip_Cena_Izlaz, 0, s.Sip_Kolicina * s.Sip_Cena_Izlaz, "
                  "s.Sip_Prod_Cena_Izlaz, 0, CASE WHEN l.Zlg_Prod_Cen <> 0 THEN s.Sip_Kolicina * "
                  "s.Sip_Prod_Cena_Izlaz ELSE 0 END") +
                QLatin1String(spojevi).arg(s("Zlg_Id_Izlaz")),
        .vrsta = IzvoriKartice::Vrsta::Prenos,
        .rekonstrukcija = {
            .tabela = s("Sint_Pri"), .kljuc = s("Sip_Id"), .cenaIzlaza = s("Sip_Cena_Izlaz")}};
}

RecordSet stavkeInternePrijemnice(const QSqlDatabase& db, int komId, int zipId) {
    // The Kom_Id condition and its bound value hang on the same test and must change together, or
    // a placeholder and its value would no longer pair up. With komId 0 or less the receipt is
    // found by its id alone.
    return Sql::upit(db,
                     s("SELECT r.Rob_Sifra AS Sifra, s.Sip_Kolicina AS Kol_Ul, 0 AS Kol_Izl, "
                       "s.Sip_Cena AS Pros_Cena, s.Sip_Prod_Cena AS Prod_Cena FROM Sint_Pri s "
                       "JOIN Zint_Pri z ON z.Zip_Id = s.Zip_Id JOIN Roba r ON r.Rob_Id = "
                       "s.Rob_Id WHERE z.Zip_Id = :ZipId") +
                         (komId > 0 ? s(" AND z.Kom_Id = :KomId") : QString()) +
                         s(" ORDER BY s.Sip_Red_Br, s.Sip_Id"),
                     komId > 0 ? Sql::Vezivanja{{s("ZipId"), zipId}, {s("KomId"), komId}}
                               : Sql::Vezivanja{{s("ZipId"), zipId}});
}

void registrujEtiketeInterne() {
    // The text from KoloneIzvora opens the SELECT and must leave room for one more column, the
    // price, which is the line's selling price.
    Etikete::registruj(Etikete::Dokument::InternaPrijemnica, [](int zipId, bool& poKomadu) {
        poKomadu = false;
        return Sql::upit(modBaza::cnBaza(),
                         Etikete::KoloneIzvora() +
                             s("s.Sip_Prod_Cena AS Cena FROM Sint_Pri s INNER JOIN Roba r ON "
                               "r.Rob_Id = s.Rob_Id WHERE s.Zip_Id = :ZipId ORDER BY "
                               "s.Sip_Red_Br, s.Sip_Id"),
                         {{s("ZipId"), zipId}});
    });
}

// The document's fields with its register's columns first.
dokument::Opis deklaracijaInternePrijemnice() {
    // The extern tables must be initialised before this runs, so it belongs in a call such as
    // Registruj's, not in a namespace-scope initialiser.
    return forma::saRegistrom<F_Interna_Prijemnica_Lista>(
        {.kod = s("INPRI"),
         .dijalog = s("F_Interna_Prijemnica_Det"),
         .registar = s("F_Interna_Prijemnica_Lista"),
         .zaglavlje = kTabelaInternePrijemnice,
         .stavke = kTabelaStavkiInternePrijemnice},
        kInternaPrijemnica, kStavkaInternePrijemnice);
}

}  // namespace

void Registruj() {
    Shema::registruj({s("stock.interne"), 49, s(":/stock/interne/schema.sql"), {}});
    registrujProcedure();
    // The numbers an upgrade found repeated and kept.
    PonovljeniBrojevi::registruj(s("INPRI"), s("Zint_Pri"), s("Zip_Br_Dok"),
                                 s("Zip_Br_Dok_Ponovljen"));
    // For the tax, 4 pieces at a selling price of 100 and a rate of 20 give a base of 400 and a
    // tax of 80; where Zlg_Prod_Cen is 0 and the purchase price is 70, they give 280 and 56. A
    // missing rate counts as 0. The opener's query turns a line's Sip_Id into its header's Zip_Id,
    // the key that lngZipId names.
    zorel::dokumenti::registruj(
        {.kod = s("INPRI"),
         .knjizenje = knjizenjeInternePrijemnice(),
         .knjizneVrednosti = vrednostiInternePrijemnice,
         .kartica = izvorKarticeInterne(),
         .stavke = StavkeDokumenta::Izvor{.stavke = stavkeInternePrijemnice},
         // The tax on top of the selling price (the purchase price outside selling prices).
         .specifikacijaPDV = zorel::dokumenti::specifikacijaStavki(
             {"Sint_Pri", "Zip_Id", "Zint_Pri", "Zlg_Id",
              "s.Sip_Kolicina * CASE WHEN l.Zlg_Prod_Cen <> 0 THEN s.Sip_Prod_Cena ELSE "
              "s.Sip_Cena END",
              "s.Sip_Kolicina * CASE WHEN l.Zlg_Prod_Cen <> 0 THEN s.Sip_Prod_Cena ELSE "
              "s.Sip_Cena END * COALESCE(p.Por_Stopa, 0) / 100"}),
         .otvaranje =
             OtvaranjeDokumenta::Otvarac{
                 .forma = s("F_Interna_Prijemnica_Lista"),
                 .svojstvo = s("lngZipId"),
                 .zaglavlje = s("SELECT Zip_Id FROM Sint_Pri WHERE Sip_Id = :Id")},
         .deklaracija = deklaracijaInternePrijemnice()});
    registrujEtiketeInterne();
    // The name must stay the one given as .forma and .registar in the entry above; each call of
    // the factory makes a new screen.
    modMetod::registruj(s("F_Interna_Prijemnica_Lista"),
                        {[] { return new F_Interna_Prijemnica_Lista; }, {s("Show")}});
    modMetod::registruj(s("F_Interna_Prijemnica_Det"),
                        {[] { return new F_Interna_Prijemnica_Det; }, {s("Show")}});
    modMetod::registruj(s("F_Interna_Prijemnica_Izbor"),
                        {[] { return new F_Interna_Prijemnica_Izbor; }, {s("Show")}});
}

}  // namespace zorel::stock::interne
