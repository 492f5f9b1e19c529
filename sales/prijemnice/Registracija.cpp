// Goods receipts: the tables, the procurement kinds and the receipt's entries in the stock
// folder's registries (code "PRI").
#include "core/PonovljeniBrojevi.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "ledger/knjige/IzvoriTK.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "sales/prijemnice/F_Zak_Det.h"
#include "sales/prijemnice/F_Zak_Izbor.h"
#include "sales/prijemnice/F_Zak_Lista.h"
#include "sales/prijemnice/F_Zak_Sel.h"
#include "sales/prijemnice/clsZak.h"
#include "sales/prijemnice/rptEviList.h"
#include "sales/prijemnice/rptOtkupniList.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "stock/nivelacije/PromeneZaDokument.h"
#include "ui/forma/DokumentKolone.h"

#include <map>
#include "data/Tekst.h"

namespace zorel::sales::prijemnice {

void registrujKopijuPrenosnice();
void registrujKopijuInterneOtpremnice();
void registrujVrsteNabavki();
void registrujStornoPrijemnice();
void registrujListeOtpada();

namespace {

// The price a posted line entered stock at, as SQL over s (line), z (header), p (rate).
const char* const kCenaUlaza =
    "CASE WHEN s.Sup_Odbija_PDV = 0 AND z.Zup_PDV <> 0 THEN (100 + COALESCE(p.Por_Stopa, 0)) * "
    "s.Sup_Neto_Cen / 100 ELSE s.Sup_Neto_Cen END";

// The value a posted line entered stock at: at the net price the line's stored value.
const char* const kVrednostUlaza =
    "CASE WHEN s.Sup_Odbija_PDV = 0 AND z.Zup_PDV <> 0 THEN s.Sup_Kolicina * (100 + "
    "COALESCE(p.Por_Stopa, 0)) * s.Sup_Neto_Cen / 100 ELSE s.Sup_Vrednost END";

// The trade book's row of a goods receipt of the store, on its date, charged with its lines'
// selling value.
void registrujIzvorTK() {
    IzvoriTK::registruj(10, [](const IzvoriTK::Opcije&) -> QString {
        using IzvoriTK::tekst;
        return s("SELECT 0 AS Tk_Id, z.Zup_Id AS Id, z.Zup_Datum AS Datum, 'PRI br. ' || ") +
               tekst(s("z.Zup_Red_Br")) + s(" || ', Br.dok. ' || ") + tekst(s("z.Zup_Br_Dok")) +
               s(" || ', ' || ") + tekst(s("pl.Pl_Naziv")) + s(" || ', ' || ") +
               tekst(s("m.MES_NAZIV")) +
               s(" AS Opis, SUM(COALESCE(st.Sup_Kolicina, 0) * COALESCE(st.Sup_Prod_Cen, 0)) AS "
                 "Zaduzenje, 0 AS Razduzenje, NULL AS Datum_Uplate, NULL AS Iznos_Uplate, "
                 "z.Zup_Datum AS Datum_Sort FROM Zu_Pri z JOIN Su_Pri st ON st.Zup_Id = z.Zup_Id "
                 "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Mesta m ON m.Mes_Id = "
                 "pl.Mes_Id WHERE z.Zlg_Id = :ZlgId AND z.Zup_Datum >= :GodOd AND z.Zup_Datum < "
                 ":GodDo GROUP BY z.Zup_Id, z.Zup_Datum, z.Zup_Red_Br, z.Zup_Br_Dok, pl.Pl_Naziv, "
                 "m.MES_NAZIV");
    });
}

Knjizenje::Klasa knjizenjePrijemnice() {
    return {.Proknjizi = [](int& id) { return clsZak().Proknjizi(id); },
            .PitanjaPreKnjizenja = [](int id) { return clsZak().PitanjaPreKnjizenja(id); },
            .Rasknjizi = [](int& id) { return clsZak().Rasknjizi(id); },
            .zaglavlje = {.tabela = s("Zu_Pri"),
                          .kljuc = s("Zup_Id"),
                          .proknjizenoRob = s("Zup_Proknjizeno"),
                          .oznakaOpisa = s("PRI br. "),
                          .redBr = s("Zup_Red_Br")}};
}

// The booking values: the goods at the price they entered stock and, at a selling-price location,
// at their selling value with the margin between the two; the deductible VAT per rate; the
// supplier the sum of the rounded purchase value and VAT rows, so the voucher balances; the
// value correction made for it with its goods row and counter side.
dokumenti::VrednostiDokumenta knjizneVrednostiPri(const QSqlDatabase& db, int zupId) {
    dokumenti::VrednostiDokumenta v;
    RecordSet rs = Sql::upit(
        db,
        s("SELECT z.Zlg_Id, z.Pl_Id, z.Fl_Id, l.Zlg_Prod_Cen, s.Por_Id, SUM(") +
            QLatin1String(kVrednostUlaza) +
            s(") AS Nabavna, SUM(s.Sup_Kolicina * s.Sup_Prod_Cen) AS Prodajna, SUM(CASE WHEN "
              "s.Sup_Odbija_PDV <> 0 AND z.Zup_PDV <> 0 THEN s.Sup_Kolicina * s.Sup_Neto_Cen * "
              "COALESCE(p.Por_Stopa, 0) / 100 ELSE 0 END) AS Porez FROM Zu_Pri z JOIN Zag_Lag l "
              "ON l.Zlg_Id = z.Zlg_Id LEFT JOIN Su_Pri s ON s.Zup_Id = z.Zup_Id LEFT JOIN Porezi "
              "p ON p.Por_Id = s.Por_Id WHERE z.Zup_Id = :Id GROUP BY z.Zlg_Id, z.Pl_Id, "
              "z.Fl_Id, l.Zlg_Prod_Cen, s.Por_Id ORDER BY s.Por_Id"),
        {{s("Id"), zupId}});
    if (rs.Eof()) return v;
    const int zlgId = rs.value(s("Zlg_Id")).toInt(), plId = rs.value(s("Pl_Id")).toInt(),
              flId = rs.value(s("Fl_Id")).toInt();
    const bool prodCen = rs.value(s("Zlg_Prod_Cen")).toInt() != 0;
    double nabavna = 0, prodajna = 0;
    std::map<int, double> porezi;
    for (; !rs.Eof(); rs.MoveNext()) {
        nabavna += rs.value(s("Nabavna")).toDouble();
        prodajna += rs.value(s("Prodajna")).toDouble();
        const double porez = ZaokruziNaParno(rs.value(s("Porez")).toDouble(), 2);
        if (porez != 0) porezi[rs.value(s("Por_Id")).toInt()] += porez;
    }
    nabavna = ZaokruziNaParno(nabavna, 2);
    v.push_back({.element = s("ROBA - NABAVNA VREDNOST"), .vrednost = nabavna, .zlgId = zlgId});
    if (prodCen) {
        prodajna = ZaokruziNaParno(prodajna, 2);
        v.push_back(
            {.element = s("ROBA - PRODAJNA VREDNOST"), .vrednost = prodajna, .zlgId = zlgId});
        v.push_back({.element = s("RAZLIKA U CENI"),
                     .vrednost = ZaokruziNaParno(prodajna - nabavna, 2),
                     .zlgId = zlgId});
    }
    double dobavljac = nabavna;
    for (const auto& [porId, porez] : porezi) {
        v.push_back({.element = s("PDV"), .vrednost = porez, .porId = porId, .zlgId = zlgId});
        dobavljac += porez;
    }
    v.push_back({.element = s("DOBAVLJAC"),
                 .vrednost = ZaokruziNaParno(dobavljac, 2),
                 .plId = plId,
                 .flId = flId,
                 .zlgId = zlgId});
    // The correction a line going back at its own price made for the receipt moves the goods.
    PromeneZaDokument::dodajIspravke(v, db, s("PRI"), zupId);
    return v;
}

// The posted lines as receipts at the price they entered stock, dated as the receipt's posting.
IzvoriKartice::Izvor izvorKarticePri() {
    return {.upit = s("SELECT z.Zlg_Id, z.Mag_Id, s.Rob_Id, s.Sup_Id AS ID, d.Dnev_Dok, "
                      "d.Dnev_Red_Br, d.Dnev_Opis, d.Dok_Id, z.Pl_Id, z.Zup_Datum_Prijema AS "
                      "Datum, z.Zup_Br_Dok AS Br_Dok, s.Sup_Kolicina AS Kol_Ul, 0 AS Kol_Izl, ") +
                    QLatin1String(kCenaUlaza) + s(" AS Pros_cen, ") +
                    QLatin1String(kVrednostUlaza) +
                    s(" AS Nab_Vred_Ul, 0 AS Nab_Vred_Izl, s.Sup_Prod_Cen AS Prod_Cen, CASE WHEN "
                      "l.Zlg_Prod_Cen <> 0 THEN s.Sup_Kolicina * s.Sup_Prod_Cen ELSE 0 END AS "
                      "Prod_Vred_Ul, 0 AS Prod_Vred_Izl FROM Su_Pri s JOIN Zu_Pri z ON z.Zup_Id = "
                      "s.Zup_Id JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id LEFT JOIN Porezi p ON "
                      "p.Por_Id = s.Por_Id JOIN Dnevnik d ON d.Kom_Id = z.Kom_Id AND d.Dnev_Dok = "
                      "'PRI' AND d.Dnev_Ident = z.Zup_Id WHERE z.Zup_Proknjizeno <> 0"),
            .vrsta = IzvoriKartice::Vrsta::Prijem,
            .rekonstrukcija = {
                .tabela = s("Su_Pri"), .kljuc = s("Sup_Id"), .cenaBezKolicine = s("Sup_Neto_Cen")}};
}

// On a location kept at selling prices the reconstruction repairs the receipt's levellings and
// gives its lines of an article their highest selling price.
PopravkeNivelacija::Popravka popravkaPri() {
    return {.varijanta = PopravkeNivelacija::Varijanta::UlaznaFaktura,
            .dokument = s("SELECT Zup_Id FROM Su_Pri WHERE Sup_Id = :Id"),
            .izjednaciCene = s("UPDATE Su_Pri SET Sup_Prod_Cen = (SELECT MAX(x.Sup_Prod_Cen) FROM "
                               "Su_Pri x WHERE x.Zup_Id = Su_Pri.Zup_Id AND x.Rob_Id = "
                               "Su_Pri.Rob_Id) WHERE Zup_Id = :Dok AND Rob_Id = :Rob")};
}

RecordSet stavkePri(const QSqlDatabase& db, int komId, int zupId) {
    return Sql::upit(db,
                     s("SELECT r.Rob_Sifra AS Sifra, s.Sup_Kolicina AS Kol_Ul, 0.0 AS Kol_Izl, "
                       "s.Sup_Neto_Cen AS Pros_Cena, s.Sup_Prod_Cen AS Prod_Cena FROM Su_Pri s "
                       "JOIN Zu_Pri z ON z.Zup_Id = s.Zup_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                       "WHERE z.Zup_Id = :ZupId AND (:KomId1 <= 0 OR z.Kom_Id = :KomId2) ORDER "
                       "BY s.Sup_Red_Br, s.Sup_Id"),
                     {{s("ZupId"), zupId}, {s("KomId1"), komId}, {s("KomId2"), komId}});
}

// One row per posted receipt of the location and tax rate of its lines, by the receipt date.
RecordSet poStopamaPri(const QSqlDatabase& db, int komId, int zlgId, const QDateTime& od,
                       const QDateTime& doDatuma) {
    return Sql::upit(
        db,
        s("SELECT z.Zup_Datum_Prijema AS Datum, z.Zup_Br_Dok AS Osnov, "
          "SUM(s.Sup_Vrednost) AS Nabavna_Vrednost, "
          "SUM(s.Sup_Kolicina * s.Sup_Prod_Cen * 100 / (100 + COALESCE(p.Por_Stopa, 0))) - "
          "SUM(s.Sup_Vrednost) AS RuC, "
          "SUM(s.Sup_Kolicina * s.Sup_Prod_Cen * 100 / (100 + COALESCE(p.Por_Stopa, 0))) AS "
          "Prodajna_Vrednost_Bez_PDV, COALESCE(p.Por_Stopa, 0) AS Poreska_Stopa, "
          "SUM(s.Sup_Kolicina * s.Sup_Prod_Cen * COALESCE(p.Por_Stopa, 0) / (100 + "
          "COALESCE(p.Por_Stopa, 0))) AS Iznos_Poreza, SUM(s.Sup_Kolicina * s.Sup_Prod_Cen) AS "
          "Prodajna_Vrednost FROM Zu_Pri z JOIN Su_Pri s ON s.Zup_Id = z.Zup_Id "
          "LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id "
          "WHERE z.Kom_Id = :KomId AND z.Zlg_Id = :ZlgId AND z.Zup_Proknjizeno <> 0 AND "
          "z.Zup_Datum_Prijema >= :Od AND z.Zup_Datum_Prijema < :Posle "
          "GROUP BY z.Zup_Id, z.Zup_Datum_Prijema, z.Zup_Br_Dok, s.Por_Id, p.Por_Stopa "
          "ORDER BY z.Zup_Datum_Prijema, z.Zup_Id, COALESCE(p.Por_Stopa, 0)"),
        {{s("KomId"), komId},
         {s("ZlgId"), zlgId},
         {s("Od"), od.date().startOfDay()},
         {s("Posle"), doDatuma.date().addDays(1).startOfDay()}});
}

// The VAT per rate of a receipt's lines (their net value as the base), when it carries VAT.
RecordSet specifikacijaPri(const QSqlDatabase& db, int zupId) {
    return Sql::upit(
        db,
        s("SELECT p.Por_Id, p.Por_Opis, p.Por_Stopa, SUM(s.Sup_Kolicina * s.Sup_Neto_Cen) AS "
          "Osnovica, SUM(CASE WHEN z.Zup_PDV <> 0 THEN s.Sup_Kolicina * s.Sup_Neto_Cen * "
          "COALESCE(p.Por_Stopa, 0) / 100 ELSE 0 END) AS Iznos FROM Su_Pri s JOIN Zu_Pri z ON "
          "z.Zup_Id = s.Zup_Id JOIN Porezi p ON p.Por_Id = s.Por_Id WHERE s.Zup_Id = :Id "
          "GROUP BY p.Por_Id, p.Por_Opis, p.Por_Stopa ORDER BY p.Por_Stopa"),
        {{s("Id"), zupId}});
}

// The declared receipt's view: the class's load of one receipt.
void registrujVidiPrijemnice() {
    KatalogProcedura::registruj(s("s_Zu_Pri_Vidi"), [](PozivProcedure& p) {
        const QVariant id = p.pInt("ZupId");
        p.vratiSkup(p.upit(clsZak::UpitJedne(), {{s("Id"), id}, {s("Id2"), id}}));
    });
}

// The receipt's header fields with its register's columns first (its class writes its tables
// itself).
dokument::Opis deklaracijaPrijemnice() {
    return {.kod = s("PRI"),
            .dijalog = s("F_Zak_Det"),
            .registar = s("F_Zak_Lista"),
            .zaglavlje = {s("Zu_Pri"), s("Zup_Id"), s("ZupId"), false},
            .polja = forma::saKolonama(dokument::opisi(kPrijemnica),
                                       F_Zak_Lista::koloneZaglavljaRegistra())};
}

}  // namespace

void Registruj() {
    registrujKopijuPrenosnice();
    registrujKopijuInterneOtpremnice();
    Shema::registruj({QStringLiteral("sales.prijemnice"),
                      65,
                      QStringLiteral(":/sales/prijemnice/schema.sql"),
                      {}});
    PonovljeniBrojevi::registruj(s("PRI"), s("Zu_Pri"), s("Zup_Red_Br"), s("Zup_Red_Br_Ponovljen"));
    registrujIzvorTK();
    registrujVrsteNabavki();
    registrujStornoPrijemnice();
    registrujListeOtpada();
    rptEviList::registruj();
    rptOtkupniList::registruj();
    modMetod::registruj(s("F_Zak_Det"), {[] { return new F_Zak_Det; }, {s("Show")}});
    modMetod::registruj(s("F_Zak_Izbor"), {[] { return new F_Zak_Izbor; }, {s("Show")}});
    modMetod::registruj(s("F_Zak_Sel"), {[] { return new F_Zak_Sel; }, {s("Show")}});
    modMetod::registruj(s("F_Zak_Lista"), {[] { return new F_Zak_Lista; }, {s("Show")}});
    registrujVidiPrijemnice();
    dokumenti::registruj(
        {.kod = s("PRI"),
         .knjizenje = knjizenjePrijemnice(),
         .knjizneVrednosti = knjizneVrednostiPri,
         .kartica = izvorKarticePri(),
         .popravka = popravkaPri(),
         .stavke = StavkeDokumenta::Izvor{.stavke = stavkePri, .poStopama = poStopamaPri},
         .specifikacijaPDV = specifikacijaPri,
         // The stock card opens the register on the receipt, in its series.
         .otvaranje =
             OtvaranjeDokumenta::Otvarac{
                 .forma = s("F_Zak_Lista"),
                 .svojstvo = s("lngZupId"),
                 .zaglavlje = s("SELECT Zup_Id FROM Su_Pri WHERE Sup_Id = :Id"),
                 .pripremi =
                     [](QObject* forma, int zupId) {
                         clsZak z;
                         if (z.PostaviSvojstva(zupId))
                             forma->setProperty("blnInostrana", z.blnInostrana);
                     }},
         .deklaracija = deklaracijaPrijemnice()});
}

}  // namespace zorel::sales::prijemnice
