// Incoming goods invoices: the tables, the procedures and the invoice's entries in the stock
// folder's registries (code "UR").
#include "core/Izbori.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "ledger/knjige/IzvoriTK.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "masterdata/artikli/Etikete.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "purchasing/knjiga/F_UR_Izbor.h"
#include "purchasing/knjiga/F_Ur_Knjiga.h"
#include "purchasing/knjiga/F_Ur_Knjiga_Det.h"
#include "purchasing/knjiga/F_Ur_Knjiga_Sel1.h"
#include "purchasing/ulazne/F_UR_Sel.h"
#include "purchasing/ulazne/F_UR_Stavka_Det.h"
#include "purchasing/ulazne/F_Ur_Det.h"
#include "purchasing/ulazne/F_Ur_Lista.h"
#include "purchasing/ulazne/GrupeTroskova.h"
#include "purchasing/ulazne/Izb_UR_Pri.h"
#include "purchasing/ulazne/UlazniRacunIzPrijemnice.h"
#include "purchasing/ulazne/clsZur.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/nivelacije/PromeneZaDokument.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <vector>
#include "data/Tekst.h"

namespace zorel {
namespace purchasing::knjiga {
void registrujProcedure();
void registrujPocetnoStanje();
void registrujStampu();
}  // namespace purchasing::knjiga
namespace purchasing::kalkulacije {
void registrujProcedure();
}

namespace purchasing::ulazne {

void registrujProcedure();
CiljeviUplata::Cilj ciljUlaznog();
void registrujFakturuZaIzbor();
void registrujUlazniZaPismo();
void registrujPrometUlaznih();

namespace {

RecordSet stavkeUlazneRegistracija(const QSqlDatabase& db, int komId, int zurId) {
    return Sql::upit(db,
                     s("SELECT r.Rob_Sifra AS Sifra, s.Sur_Kolicina AS Kol_Ul, 0.0 AS Kol_Izl, "
                       "s.Sur_Neto_Cen AS Pros_Cena, s.Sur_Prod_Cen AS Prod_Cena FROM Su_Rac s "
                       "JOIN Zu_Rac z ON z.Zur_Id = s.Zur_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                       "WHERE z.Zur_Id = :ZurId") +
                         (komId > 0 ? s(" AND z.Kom_Id = :KomId") : QString()) +
                         s(" ORDER BY s.Sur_Red_Br, s.Sur_Id"),
                     komId > 0 ? Sql::Vezivanja{{s("ZurId"), zurId}, {s("KomId"), komId}}
                               : Sql::Vezivanja{{s("ZurId"), zurId}});
}

// One row per posted invoice of the location and tax rate of its items, by posting date.
RecordSet poStopamaUlazneRegistracija(const QSqlDatabase& db, int komId, int zlgId,
                                      const QDateTime& od, const QDateTime& doDatuma) {
    return Sql::upit(
        db,
        s("SELECT z.Zur_Datum_Knjizenja AS Datum, z.Zur_Br_Dok AS Osnov, "
          "SUM(s.Sur_Vrednost) AS Nabavna_Vrednost, "
          "SUM(s.Sur_Kolicina * s.Sur_Prod_Cen * 100 / (100 + COALESCE(p.Por_Stopa, 0))) - "
          "SUM(s.Sur_Vrednost) AS RuC, "
          "SUM(s.Sur_Kolicina * s.Sur_Prod_Cen * 100 / (100 + COALESCE(p.Por_Stopa, 0))) AS "
          "Prodajna_Vrednost_Bez_PDV, COALESCE(p.Por_Stopa, 0) AS Poreska_Stopa, "
          "SUM(s.Sur_Kolicina * s.Sur_Prod_Cen * COALESCE(p.Por_Stopa, 0) / (100 + "
          "COALESCE(p.Por_Stopa, 0))) AS Iznos_Poreza, SUM(s.Sur_Kolicina * s.Sur_Prod_Cen) AS "
          "Prodajna_Vrednost FROM Zu_Rac z JOIN Su_Rac s ON s.Zur_Id = z.Zur_Id "
          "LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id "
          "WHERE z.Kom_Id = :KomId AND z.Zlg_Id = :ZlgId AND z.Zur_Proknjizeno <> 0 AND "
          "z.Zur_Datum_Knjizenja >= :Od AND z.Zur_Datum_Knjizenja < :Posle "
          "GROUP BY z.Zur_Id, z.Zur_Datum_Knjizenja, z.Zur_Br_Dok, s.Por_Id, p.Por_Stopa "
          "ORDER BY z.Zur_Datum_Knjizenja, z.Zur_Id, COALESCE(p.Por_Stopa, 0)"),
        {{s("KomId"), komId},
         {s("ZlgId"), zlgId},
         {s("Od"), od.date().startOfDay()},
         {s("Posle"), doDatuma.date().addDays(1).startOfDay()}});
}

// Booking values from the invoice's cost split: per row its value without the deductible VAT
// (goods rows by goods type, cost rows by cost type), the deductible VAT and its base per
// rate, and the supplier the invoice's value. Goods rows deduct their VAT, cost rows as their
// type says; non-deductible goods that the split lacks (no cost type for their mark) are valued
// whole by their goods type. Every row is rounded to the cent and the voucher balances by
// construction: the difference that rounding leaves between the invoice's value and the rows
// goes to the largest value row (and its rate's base). A split that does not make up the
// invoice's value within rounding is not booked: the supplier is owed the invoice, not the split.
// The value correction made for the invoice stands as a goods row of its location with its
// counter side.
KnjizneVrednosti::Vrednosti knjizneVrednosti(const QSqlDatabase& db, int zurId) {
    KnjizneVrednosti::Vrednosti v;
    RecordSet z = Sql::upit(db,
                            s("SELECT Pl_Id, Fl_Id, Oj_Id, Zlg_Id, Zur_Vrednost, Zur_PDV FROM "
                              "Zu_Rac WHERE Zur_Id = :Id"),
                            {{s("Id"), zurId}});
    // The split's reads before the first decision, so that a caller may announce them together.
    RecordSet rs = Sql::upit(
        db,
        s("SELECT t.Tur_Id, t.Tr_Id, t.Oj_Id, t.Por_Id, t.Ut_Iznos, t.Ut_Porez, "
          "CASE WHEN COALESCE(t.Tr_Id, 0) > 0 THEN -1 ELSE COALESCE(tu.Tur_Odbija_PDV, 0) END AS "
          "Odbija FROM UR_Troskovi t LEFT JOIN Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = t.Tur_Id "
          "WHERE t.Zur_Id = :Id ORDER BY t.Ut_Id"),
        {{s("Id"), zurId}});
    const std::vector<GrupeTroskova::Grupa> nepokrivene = GrupeTroskova::nepokrivene(db, zurId);
    if (z.Eof()) return v;
    const int ojId = z.value(s("Oj_Id")).toInt(), zlgId = z.value(s("Zlg_Id")).toInt();
    struct Red {
        KnjizneVrednosti::Vrednost vrednost;
        double porez = 0;  // the deductible VAT, 0 when none
    };
    std::vector<Red> redovi;
    double duguje = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double iznos = ZaokruziNaParno(rs.value(s("Ut_Iznos")).toDouble(), 2);
        const double porez = ZaokruziNaParno(rs.value(s("Ut_Porez")).toDouble(), 2);
        const bool odbija = rs.value(s("Odbija")).toInt() != 0;
        const int trId = rs.value(s("Tr_Id")).toInt();
        const int oj = rs.value(s("Oj_Id")).toInt() > 0 ? rs.value(s("Oj_Id")).toInt() : ojId;
        redovi.push_back({{.element = s("VREDNOST - TROSAK"),
                           .vrednost = ZaokruziNaParno(iznos - (odbija ? porez : 0), 2),
                           .ojId = oj,
                           .turId = trId > 0 ? 0 : rs.value(s("Tur_Id")).toInt(),
                           .trId = trId,
                           .porId = rs.value(s("Por_Id")).toInt(),
                           .zlgId = zlgId},
                          odbija ? porez : 0});
        duguje += redovi.back().vrednost.vrednost + redovi.back().porez;
    }
    for (const GrupeTroskova::Grupa& g : nepokrivene) {
        const double iznos =
            ZaokruziNaParno(GrupeTroskova::iznos(g, z.value(s("Zur_PDV")).toInt() != 0).iznos, 2);
        redovi.push_back({{.element = s("VREDNOST - TROSAK"),
                           .vrednost = iznos,
                           .ojId = ojId,
                           .trId = g.trId,
                           .porId = g.porId,
                           .zlgId = zlgId},
                          0});
        duguje += iznos;
    }
    duguje = ZaokruziNaParno(duguje, 2);
    const double dobavljac = ZaokruziNaParno(z.value(s("Zur_Vrednost")).toDouble(), 2);
    const double razlika = ZaokruziNaParno(dobavljac - duguje, 2);
    if (std::fabs(razlika) > 0.005 * double(redovi.size() + 1) + 1e-9) {
        const QLocale srpski(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
        const auto kaoIznos = [&](double x) { return srpski.toString(x, 'f', 2); };
        throw KnjizneVrednosti::Odbijanje(s("Raspodela tro{kova ") + kaoIznos(duguje) +
                                          s(" ne odgovara iznosu ra~una ") + kaoIznos(dobavljac));
    }
    std::vector<KnjizneVrednosti::Vrednost*> vrednosti;
    for (Red& r : redovi) vrednosti.push_back(&r.vrednost);
    KnjizneVrednosti::dodajRazlikuNajvecem(vrednosti, razlika);
    struct PoStopi {
        int porId;
        double osnovica = 0, porez = 0;
    };
    std::vector<PoStopi> stope;
    for (const Red& r : redovi) {
        KnjizneVrednosti::dodaj(v, r.vrednost);
        if (r.porez == 0) continue;
        const int porId = r.vrednost.porId;
        auto i = std::find_if(stope.begin(), stope.end(),
                              [&](const PoStopi& p) { return p.porId == porId; });
        if (i == stope.end()) i = stope.insert(stope.end(), PoStopi{porId});
        i->osnovica += r.vrednost.vrednost;
        i->porez += r.porez;
    }
    for (const PoStopi& p : stope) {
        KnjizneVrednosti::dodaj(v, {.element = s("OSNOVICA"),
                                    .vrednost = ZaokruziNaParno(p.osnovica, 2),
                                    .ojId = ojId,
                                    .porId = p.porId});
        KnjizneVrednosti::dodaj(v, {.element = s("PDV"),
                                    .vrednost = ZaokruziNaParno(p.porez, 2),
                                    .ojId = ojId,
                                    .porId = p.porId});
    }
    KnjizneVrednosti::dodaj(v, {.element = s("DOBAVLJAC"),
                                .vrednost = dobavljac,
                                .plId = z.value(s("Pl_Id")).toInt(),
                                .flId = z.value(s("Fl_Id")).toInt(),
                                .ojId = ojId});
    // The correction a return at its own price made for the invoice moves the goods.
    PromeneZaDokument::dodajIspravke(v, db, s("UR"), zurId);
    return v;
}

// The input tax of the firm's invoices whose VAT month (else posting date) lies in the
// period: each row of the cost split whose tax is deducted, as the invoice books it (goods
// rows deduct, cost rows as their type says).
const QString kPdvPoPeriodu = QStringLiteral(
    "SELECT t.Por_Id, t.Ut_Iznos AS Iznos, t.Ut_Porez AS Porez FROM UR_Troskovi t "
    "JOIN Zu_Rac z ON z.Zur_Id = t.Zur_Id LEFT JOIN Tipovi_Ulaznih_Racuna tu ON "
    "tu.Tur_Id = t.Tur_Id WHERE z.Kom_Id = :KomId AND COALESCE(z.Zur_Datum_PDV, "
    "z.Zur_Datum_Knjizenja) >= :Od AND COALESCE(z.Zur_Datum_PDV, z.Zur_Datum_Knjizenja) < "
    ":Do AND COALESCE(t.Ut_Porez, 0) <> 0 AND (COALESCE(t.Tr_Id, 0) > 0 OR "
    "COALESCE(tu.Tur_Odbija_PDV, 0) <> 0)");

}  // namespace

Knjizenje::Klasa knjizenjeUlaznog() {
    return {.Proknjizi = [](int& id) { return clsZur().Proknjizi(id); },
            .PitanjaPreKnjizenja = [](int id) { return clsZur().PitanjaPreKnjizenja(id); },
            .Rasknjizi = [](int& id) { return clsZur().Rasknjizi(id); },
            .zaglavlje = {.tabela = s("Zu_Rac"),
                          .kljuc = s("Zur_Id"),
                          .proknjizenoRob = s("Zur_Proknjizeno"),
                          .oznakaOpisa = s("UR br. "),
                          .redBr = s("Zur_Red_Br")}};
}

// The posted items as receipts at the price they entered stock (outside the VAT system an
// invoice with VAT brings its input VAT into it), dated as the journal row; at the net price
// the value is the item's stored value. The reconstruction writes the average into an item
// without quantity.
IzvoriKartice::Izvor izvorKarticeUlaznog() {
    const char* saPorezom = "z.Zur_PDV <> 0 AND COALESCE(fp.Pl_PDV, 0) = 0";
    return {
        .upit = s("SELECT z.Zlg_Id, z.Mag_Id, s.Rob_Id, s.Sur_Id AS ID, d.Dnev_Dok, "
                  "d.Dnev_Red_Br, d.Dnev_Opis, d.Dok_Id, z.Pl_Id, z.Zur_Datum AS Datum, "
                  "z.Zur_Br_Dok AS Br_Dok, s.Sur_Kolicina AS Kol_Ul, 0 AS Kol_Izl, CASE WHEN ") +
                QLatin1String(saPorezom) +
                s(" THEN s.Sur_Neto_Cen * (100 + COALESCE(p.Por_Stopa, 0)) / 100 ELSE "
                  "s.Sur_Neto_Cen END AS Pros_cen, CASE WHEN s.Sur_Kolicina <> 0 AND ") +
                QLatin1String(saPorezom) +
                s(" THEN s.Sur_Kolicina * s.Sur_Neto_Cen * (100 + COALESCE(p.Por_Stopa, 0)) / "
                  "100 ELSE s.Sur_Vrednost END AS Nab_Vred_Ul, 0 AS Nab_Vred_Izl, s.Sur_Prod_Cen "
                  "AS Prod_Cen, "
                  "CASE WHEN l.Zlg_Prod_Cen <> 0 THEN s.Sur_Kolicina * s.Sur_Prod_Cen ELSE 0 "
                  "END AS Prod_Vred_Ul, 0 AS Prod_Vred_Izl "
                  "FROM Su_Rac s JOIN Zu_Rac z ON z.Zur_Id = s.Zur_Id "
                  "JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id "
                  "JOIN Komitenti k ON k.Kom_Id = z.Kom_Id "
                  "LEFT JOIN Pravna_Lica fp ON fp.Pl_Id = k.Pl_Id "
                  "LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id "
                  "JOIN Dnevnik d ON d.Kom_Id = z.Kom_Id AND d.Dnev_Dok = 'UR' "
                  "AND d.Dnev_Ident = z.Zur_Id WHERE z.Zur_Proknjizeno <> 0"),
        .vrsta = IzvoriKartice::Vrsta::Prijem,
        .rekonstrukcija = {
            .tabela = s("Su_Rac"), .kljuc = s("Sur_Id"), .cenaBezKolicine = s("Sur_Neto_Cen")}};
}

// On a location kept at selling prices the reconstruction repairs the invoice's levellings and
// gives its lines of an article their highest selling price.
PopravkeNivelacija::Popravka popravkaUlaznog() {
    return {.varijanta = PopravkeNivelacija::Varijanta::UlaznaFaktura,
            .dokument = s("SELECT Zur_Id FROM Su_Rac WHERE Sur_Id = :Id"),
            .izjednaciCene = s("UPDATE Su_Rac SET Sur_Prod_Cen = (SELECT MAX(x.Sur_Prod_Cen) FROM "
                               "Su_Rac x WHERE x.Zur_Id = Su_Rac.Zur_Id AND x.Rob_Id = "
                               "Su_Rac.Rob_Id) WHERE Zur_Id = :Dok AND Rob_Id = :Rob")};
}

// The stock card opens the register on the invoice of a movement, in the invoice's series.
OtvaranjeDokumenta::Otvarac otvaranjeUlaznog() {
    return {.forma = s("F_Ur_Lista"),
            .svojstvo = s("lngZurId"),
            .zaglavlje = s("SELECT Zur_Id FROM Su_Rac WHERE Sur_Id = :Id"),
            .pripremi = [](QObject* forma, int zurId) {
                clsZur z;
                if (z.PostaviSvojstva(zurId)) forma->setProperty("blnInostrani", z.blnInostrani);
            }};
}

// The trade book's row of an invoice that no goods receipt names, on its posting date, charged
// with its items' selling value.
void registrujIzvorTK() {
    IzvoriTK::registruj(9, [](const IzvoriTK::Opcije& o) -> QString {
        using IzvoriTK::tekst;
        return s("SELECT 0 AS Tk_Id, z.Zur_Id AS Id, z.Zur_Datum_Knjizenja AS Datum, 'UR br. ' "
                 "|| ") +
               tekst(s("z.Zur_Red_Br")) + s(" || ', Br.dok. ' || ") + tekst(s("z.Zur_Br_Dok")) +
               s(" || ', br.kalk. ' || ") + tekst(s("z.Zur_Rbr_Kalk")) + s(" || ', ' || ") +
               tekst(s("pl.Pl_Naziv")) + s(" || ', ' || ") + tekst(s("m.MES_NAZIV")) +
               s(" || ', Datum ' || ") + IzvoriTK::kratakDatum(o.motor, s("z.Zur_Datum")) +
               s(" AS Opis, COALESCE((SELECT SUM(COALESCE(s.Sur_Kolicina, 0) * "
                 "COALESCE(s.Sur_Prod_Cen, 0)) FROM Su_Rac s WHERE s.Zur_Id = z.Zur_Id), 0) AS "
                 "Zaduzenje, 0 AS Razduzenje, NULL AS Datum_Uplate, NULL AS Iznos_Uplate, "
                 "z.Zur_Datum_Knjizenja AS Datum_Sort FROM Zu_Rac z LEFT JOIN Pravna_Lica pl ON "
                 "pl.Pl_Id = z.Pl_Id LEFT JOIN Mesta m ON m.Mes_Id = pl.Mes_Id WHERE z.Zlg_Id = "
                 ":ZlgId AND z.Zur_Datum_Knjizenja >= :GodOd AND z.Zur_Datum_Knjizenja < :GodDo "
                 "AND NOT EXISTS (SELECT 1 FROM Zu_Pri pr WHERE pr.Zur_Id = z.Zur_Id)");
    });
}

// The tax per rate of an invoice's items (their net value as the base).
RecordSet specifikacija(const QSqlDatabase& db, int zurId) {
    return Sql::upit(
        db,
        s("SELECT p.Por_Id, p.Por_Opis, p.Por_Stopa, SUM(s.Sur_Kolicina * s.Sur_Neto_Cen) AS "
          "Osnovica, SUM(s.Sur_Kolicina * s.Sur_Neto_Cen * COALESCE(p.Por_Stopa, 0) / 100) AS "
          "Iznos FROM Su_Rac s JOIN Porezi p ON p.Por_Id = s.Por_Id WHERE s.Zur_Id = :Id "
          "GROUP BY p.Por_Id, p.Por_Opis, p.Por_Stopa ORDER BY p.Por_Stopa"),
        {{s("Id"), zurId}});
}

// An invoice's shelf labels: the lines of the levellings it made at their new prices, or every
// item at its selling price (also when the choice is cancelled).
void registrujEtikete() {
    Etikete::registruj(Etikete::Dokument::UlazniRacun, [](int zurId, bool& poKomadu) {
        poKomadu = false;
        izbori::Opcije o;
        o.lngBrojOpcija = 2;
        o.strNaziv1 = s("Promenjene cene");
        o.strNaziv2 = s("Sve sa ra~una");
        izbori::Prikazi(o);
        const QString upit =
            o.lngOpcija == 1
                ? s("s.Sniv_Nova_Cena AS Cena FROM Stv_Niv s INNER JOIN Zag_Niv z ON z.Zniv_Id = "
                    "s.Zniv_Id INNER JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE z.Zniv_Ident = :Id "
                    "AND z.Zniv_Dok_Osnov = 'UR' ORDER BY z.Zniv_Id, s.Sniv_Red_Br, s.Sniv_Id")
                : s("s.Sur_Prod_Cen AS Cena FROM Su_Rac s INNER JOIN Zu_Rac z ON z.Zur_Id = "
                    "s.Zur_Id INNER JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE s.Zur_Id = :Id "
                    "ORDER BY s.Sur_Red_Br, s.Sur_Id");
        return Sql::upit(modBaza::cnBaza(), Etikete::KoloneIzvora() + upit, {{s("Id"), zurId}});
    });
}

void Registruj() {
    Shema::registruj({QStringLiteral("purchasing.knjiga"),
                      63,
                      QStringLiteral(":/purchasing/knjiga/schema.sql"),
                      {}});
    Shema::registruj({QStringLiteral("purchasing.ulazne"),
                      64,
                      QStringLiteral(":/purchasing/ulazne/schema.sql"),
                      {}});
    knjiga::registrujProcedure();
    knjiga::registrujPocetnoStanje();
    knjiga::registrujStampu();
    kalkulacije::registrujProcedure();
    registrujProcedure();
    registrujPrometUlaznih();
    dokumenti::registruj(
        {.kod = s("UR"),
         .knjizenje = knjizenjeUlaznog(),
         .knjizneVrednosti = knjizneVrednosti,
         .kartica = izvorKarticeUlaznog(),
         .popravka = popravkaUlaznog(),
         .stavke = StavkeDokumenta::Izvor{.stavke = stavkeUlazneRegistracija,
                                          .poStopama = poStopamaUlazneRegistracija},
         .specifikacijaPDV = specifikacija,
         .pdv = clsPorez::IzvorPDVIzUpita(clsPorez::VrstaPDV::Ulazni, kPdvPoPeriodu),
         .ciljUplate = ciljUlaznog(),
         .otvaranje = otvaranjeUlaznog(),
         .deklaracija = opisUlaznogRacuna()});
    registrujEtikete();
    registrujIzvorTK();
    registrujFakturuZaIzbor();
    registrujUlazniZaPismo();
    ulazniRacunIzPrijemnice::Registruj();
    modMetod::registruj(s("F_Ur_Lista"), {[] { return new F_Ur_Lista; }, {s("Show")}});
    modMetod::registruj(s("F_Ur_Det"), {[] { return new F_Ur_Det; }, {}});
    modMetod::registruj(s("F_UR_Sel"), {[] { return new F_UR_Sel; }, {}});
    modMetod::registruj(s("F_UR_Stavka_Det"), {[] { return new F_UR_Stavka_Det; }, {}});
    modMetod::registruj(s("Izb_UR_Pri"), {[] { return new Izb_UR_Pri; }, {}});
    modMetod::registruj(s("F_Ur_Knjiga_Det"), {[] { return new F_Ur_Knjiga_Det; }, {}});
    modMetod::registruj(s("F_Ur_Knjiga"), {[] { return new F_Ur_Knjiga; }, {s("Show")}});
    modMetod::registruj(s("F_Ur_Knjiga_Sel1"), {[] { return new F_Ur_Knjiga_Sel1; }, {}});
    modMetod::registruj(s("F_UR_Izbor"), {[] { return new F_UR_Izbor; }, {}});
}

}  // namespace purchasing::ulazne
}  // namespace zorel
