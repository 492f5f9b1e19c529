/*
 * Makes the levelling known to the rest of the program under the code "NIV": how it is posted and
 * unposted, which rows it gives to the stock card, the stock lists and the shelf labels, and how
 * it is opened and declared. Registruj does it all in one call; the functions before it build the
 * parts. The queries and the posting are only stored at that point and run later, when another
 * area asks for them. The code and the class and property names are plain strings, so a renamed
 * form or property must be changed here by hand.
 */
#include "stock/nivelacije/Registracija.h"

#include "core/PonovljeniBrojevi.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "masterdata/artikli/Etikete.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/nivelacije/F_Nivelacije_Det.h"
#include "stock/nivelacije/F_Nivelacije_List.h"
#include "stock/nivelacije/KoloneNivelacija.h"
#include "stock/nivelacije/Nivelacija.h"
#include "stock/nivelacije/VrednostiNivelacije.h"
#include "stock/nivelacije/clsNivelacija.h"
#include "ui/forma/DokumentKolone.h"

namespace zorel::stock::nivelacije {

// Declared ahead of the unnamed namespace on purpose: inside it the name would mean another
// function, local to this source.
void registrujProcedure();

namespace {

// Posted again from the journal as the register posts: new selling prices, the row's own number.
// A levelling made for a document is left out of the journal screen and passed over by the
// unposting check.
Knjizenje::Klasa knjizenjeNivelacije() {
    // Zniv_Ident tells the two kinds apart: it stays 0 for a levelling made by hand and holds the
    // document's id for one made by PromeneZaDokument.
    return {.Proknjizi = [](int& id) { return clsNivelacija().Proknjizi(id, true, 0); },
            .Rasknjizi = [](int& id) { return clsNivelacija().Rasknjizi(id); },
            .zaglavlje = {.tabela = QStringLiteral("Zag_Niv"),
                          .kljuc = QStringLiteral("Zniv_Id"),
                          .proknjizenoRob = QStringLiteral("Zniv_Proknjizeno_Rob"),
                          .oznakaOpisa = QStringLiteral("Nivelacija br. "),
                          .redBr = QStringLiteral("Zniv_Red_Br"),
                          .izvor = QStringLiteral("Zniv_Ident"),
                          .preskocitiURasknjizavanju = true}};
}

// A posted levelling moves the selling value only; the reconstruction repairs its lines itself.
IzvoriKartice::Izvor izvorKarticeNivelacije() {
    // Five pieces raised from 100 to 120 give a selling value in of 100, and lowered from 100 to
    // 90 give -50; quantities and purchase values stay 0. The inner join to Dnevnik means that a
    // levelling without its 'NIV' journal row gives nothing, even when its header is marked as
    // posted.
    return {.upit = QStringLiteral(
                "SELECT z.Zlg_Id, NULL AS Mag_Id, s.Rob_Id, s.Sniv_Id AS ID, d.Dnev_Dok, "
                "d.Dnev_Red_Br, d.Dnev_Opis, d.Dok_Id, NULL AS Pl_Id, z.Zniv_Datum AS Datum, "
                "z.Zniv_Br_Dok AS Br_Dok, 0 AS Kol_Ul, 0 AS Kol_Izl, s.Sniv_Nab_Cena AS Pros_cen, "
                "0 AS Nab_Vred_Ul, 0 AS Nab_Vred_Izl, s.Sniv_Nova_Cena AS Prod_Cen, "
                "(s.Sniv_Nova_Cena - s.Sniv_Stara_Cena) * s.Sniv_Kolicina AS Prod_Vred_Ul, "
                "0 AS Prod_Vred_Izl FROM Stv_Niv s JOIN Zag_Niv z ON z.Zniv_Id = s.Zniv_Id "
                "JOIN Dnevnik d ON d.Kom_Id = z.Kom_Id AND d.Dnev_Dok = 'NIV' "
                "AND d.Dnev_Ident = z.Zniv_Id WHERE z.Zniv_Proknjizeno_Rob <> 0"),
            .vrsta = IzvoriKartice::Vrsta::Popis};
}

// The lines for the stock lists: the quantity levelled as coming in, at the purchase price and
// the new selling price.
RecordSet linijeNivelacijeZaListe(const QSqlDatabase& db, int komId, int znivId) {
    // The KomId value is bound only when the condition that uses it is added to the text, so both
    // tests of komId must stay the same. With 0 the levelling is found by its id alone.
    Sql::Vezivanja v{{QStringLiteral("ZnivId"), znivId}};
    if (komId > 0) v.push_back({QStringLiteral("KomId"), komId});
    return Sql::upit(
        db,
        QStringLiteral("SELECT r.Rob_Sifra AS Sifra, s.Sniv_Kolicina AS Kol_Ul, 0 AS Kol_Izl, "
                       "s.Sniv_Nab_Cena AS Pros_Cena, s.Sniv_Nova_Cena AS Prod_Cena FROM Stv_Niv "
                       "s JOIN Zag_Niv z ON z.Zniv_Id = s.Zniv_Id JOIN Roba r ON r.Rob_Id = "
                       "s.Rob_Id WHERE z.Zniv_Id = :ZnivId") +
            (komId > 0 ? QStringLiteral(" AND z.Kom_Id = :KomId") : QString()) +
            QStringLiteral(" ORDER BY s.Sniv_Red_Br, s.Sniv_Id"),
        v);
}

}  // namespace

// Registers the posting by itself. Registruj does not go through this function or the next one: it
// passes the same two descriptions along with the rest of the document.
void registrujKnjizenje() { Knjizenje::registruj(QStringLiteral("NIV"), knjizenjeNivelacije()); }
void registrujIzvorKartice() {
    IzvoriKartice::registruj(QStringLiteral("NIV"), izvorKarticeNivelacije());
}

void registrujEtikete() {
    // A levelling's lines at their new prices.
    Etikete::registruj(Etikete::Dokument::Nivelacija, [](int znivId, bool& poKomadu) {
        // Set on every call, as the variable belongs to the caller and may hold anything.
        poKomadu = false;
        // The text of KoloneIzvora is joined directly to the price column, so it has to end where
        // another column can follow. The connection is asked for when labels are wanted, not at
        // registration.
        return Sql::upit(modBaza::cnBaza(),
                         Etikete::KoloneIzvora() +
                             QStringLiteral("s.Sniv_Nova_Cena AS Cena FROM Stv_Niv s INNER JOIN "
                                            "Roba r ON r.Rob_Id = s.Rob_Id WHERE s.Zniv_Id = "
                                            ":ZnivId ORDER BY s.Sniv_Red_Br, s.Sniv_Id"),
                         {{QStringLiteral("ZnivId"), znivId}});
    });
}

// The levelling's fields with its register's columns first.
dokument::Opis deklaracijaNivelacije() {
    // The dialog and register names must match those given to modMetod in Registruj.
    return {.kod = QStringLiteral("NIV"),
            .dijalog = QStringLiteral("F_Nivelacije_Det"),
            .registar = QStringLiteral("F_Nivelacije_List"),
            .zaglavlje = kTabelaNivelacije,
            .polja = forma::saKolonama(dokument::opisi(kNivelacija), KoloneNivelacija::Zaglavlje()),
            .stavke = kTabelaStavkiNivelacije,
            .poljaStavki =
                forma::saKolonama(dokument::opisi(kStavkaNivelacije), KoloneNivelacija::Stavke())};
}

void Registruj() {
    Shema::registruj({QStringLiteral("stock.nivelacije"),
                      46,
                      QStringLiteral(":/stock/nivelacije/schema.sql"),
                      {}});
    registrujProcedure();
    // The numbers an upgrade found repeated and kept.
    PonovljeniBrojevi::registruj(QStringLiteral("NIV"), QStringLiteral("Zag_Niv"),
                                 QStringLiteral("Zniv_Br_Dok"),
                                 QStringLiteral("Zniv_Br_Dok_Ponovljen"));
    // Each entry pairs a function that makes a new form with the method names it offers, so a form
    // is created only when it is called for.
    modMetod::registruj(QStringLiteral("F_Nivelacije_List"),
                        {[] { return new F_Nivelacije_List; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Nivelacije_Det"),
                        {[] { return new F_Nivelacije_Det; }, {QStringLiteral("Show")}});
    // An item is opened through its header: the query turns the item's id into Zniv_Id, which goes
    // to the register's lngZnivId property before it shows. That property then limits the register
    // to the one levelling.
    zorel::dokumenti::registruj(
        {.kod = QStringLiteral("NIV"),
         .knjizenje = knjizenjeNivelacije(),
         .knjizneVrednosti = vrednostiNivelacije,
         .kartica = izvorKarticeNivelacije(),
         .stavke = StavkeDokumenta::Izvor{.stavke = linijeNivelacijeZaListe},
         .otvaranje =
             OtvaranjeDokumenta::Otvarac{
                 .forma = QStringLiteral("F_Nivelacije_List"),
                 .svojstvo = QStringLiteral("lngZnivId"),
                 .zaglavlje = QStringLiteral("SELECT Zniv_Id FROM Stv_Niv WHERE Sniv_Id = :Id")},
         .deklaracija = deklaracijaNivelacije()});
    registrujEtikete();
}

}  // namespace zorel::stock::nivelacije
