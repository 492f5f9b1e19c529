// Outgoing invoices: the tables, the procedures, and the invoice's descriptor (code "IR").
#include "core/PonovljeniBrojevi.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "ledger/knjige/IzvoriTK.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "masterdata/partneri/UslugeKasse.h"
#include "sales/izlazne/IzlazniRacun.h"
#include "sales/izlazne/PrikazManjka.h"
#include "sales/izlazne/RegistracijaUplata.h"
#include "sales/izlazne/clsZir.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/pozicije/Rezervacije.h"

#include <algorithm>
#include <vector>
#include "data/Tekst.h"

namespace zorel::sales {
namespace registar {
OtvaranjeDokumenta::Otvarac otvaranjeRacuna();
}

namespace izlazne {

void registrujProcedure();
void registrujStavke();
void registrujDijaloge();
void registrujPrometIzlaznih();
PopravkeNivelacija::Popravka popravkaRacuna();
StavkeDokumenta::Izvor stavkeRacuna();

namespace {

const QString& kKodIR() {
    static const QString k = QStringLiteral("IR");
    return k;
}

// The goods lines of an invoice: services have no stock position.
const char* kRobneStavke =
    "FROM Si_Rac s JOIN Zi_Rac z ON z.Zir_Id = s.Zir_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id "
    "JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id ";
QString nijeUsluga() {
    return QStringLiteral("NOT ") + clsTipRobe::UslovUsluge(QStringLiteral("t"));
}

Knjizenje::Klasa knjizenjeRacuna() {
    return {.Proknjizi =
                [](int& id) {
                    clsZir z;
                    return ProknjiziUzPrikazManjka(z, id);
                },
            .Rasknjizi = [](int& id) { return clsZir().Rasknjizi(id); },
            .zaglavlje = {.tabela = s("Zi_Rac"),
                          .kljuc = s("Zir_Id"),
                          .proknjizenoRob = s("Zir_Proknjizeno"),
                          .oznakaOpisa = s("IR br. "),
                          .redBr = s("Zir_Red_Br")}};
}

// A goods line issues its quantity at the average it left at; at a selling-price location also
// its selling value at the net price.
IzvoriKartice::Izvor izvorKarticeRacuna() {
    return {.upit = s("SELECT z.Zlg_Id, z.Mag_Id, s.Rob_Id, s.Sir_Id AS ID, d.Dnev_Dok, "
                      "d.Dnev_Red_Br, d.Dnev_Opis, d.Dok_Id, z.Pl_Id, z.Zir_Datum AS Datum, "
                      "z.Zir_Br_Dok AS Br_Dok, 0 AS Kol_Ul, s.Sir_Kolicina AS Kol_Izl, "
                      "s.Sir_Pros_Cen AS Pros_cen, 0 AS Nab_Vred_Ul, "
                      "s.Sir_Kolicina * s.Sir_Pros_Cen AS Nab_Vred_Izl, "
                      "s.Sir_Cena * (100 - s.Sir_Rabat) / 100 AS Prod_Cen, 0 AS Prod_Vred_Ul, "
                      "CASE WHEN l.Zlg_Prod_Cen <> 0 THEN s.Sir_Kolicina * s.Sir_Cena * "
                      "(100 - s.Sir_Rabat) / 100 ELSE 0 END AS Prod_Vred_Izl ") +
                    QLatin1String(kRobneStavke) +
                    s("JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id "
                      "JOIN Dnevnik d ON d.Kom_Id = z.Kom_Id AND d.Dnev_Dok = 'IR' "
                      "AND d.Dnev_Ident = z.Zir_Id WHERE z.Zir_Proknjizeno <> 0 AND ") +
                    nijeUsluga(),
            .vrsta = IzvoriKartice::Vrsta::Izdavanje,
            .rekonstrukcija = {
                .tabela = s("Si_Rac"), .kljuc = s("Sir_Id"), .cenaIzlaza = s("Sir_Pros_Cen")}};
}

void registrujRezervacije() {
    const QString linije = s("SELECT z.Zlg_Id, s.Rob_Id, z.Zir_Datum AS Datum, NULL AS Vazi_Do, "
                             "s.Sir_Kolicina AS Kolicina ") +
                           QLatin1String(kRobneStavke) + s("WHERE z.Zir_Proknjizeno = 0 AND ") +
                           nijeUsluga();
    Rezervacije::registruj({Rezervacije::Vrsta::NeproknjizeniRacuni, s("Izlazni racuni"), linije});
    Rezervacije::registruj(
        {Rezervacije::Vrsta::RacuniBezOtpremnice, s("Izlazni racuni"),
         linije + s(" AND NOT EXISTS (SELECT 1 FROM Zi_Otp o WHERE o.Zir_Id = z.Zir_Id)")});
}

// The amounts an invoice books per goods type and rate, unrounded.
struct GrupaKnjizenjaIzlazneRegistracija {
    int trId = 0, porId = 0;
    double osnovica = 0, porez = 0, nabavna = 0;
};

std::vector<GrupaKnjizenjaIzlazneRegistracija> grupeKnjizenjaIzlazneRegistracija(RecordSet rs) {
    std::vector<GrupaKnjizenjaIzlazneRegistracija> g;
    using modStandardneFunkcije::DajBrojPolja;
    for (; !rs.Eof(); rs.MoveNext())
        g.push_back({.trId = rs.value(s("Tr_Id")).toInt(),
                     .porId = rs.value(s("Por_Id")).toInt(),
                     .osnovica = DajBrojPolja(rs.value(s("Osnovica"))),
                     .porez = DajBrojPolja(rs.value(s("Porez"))),
                     .nabavna = DajBrojPolja(rs.value(s("Nabavna")))});
    return g;
}

// Booking values of an invoice, each row in cents: per goods type and rate the value without
// tax (goods type, rate, location; of a goods invoice its lines' stored values less their tax,
// as its revenue lines add them) and the purchase value (goods type, location); per rate the
// tax; the buyer the invoice's stored total. A goods invoice books its goods lines; an entry of
// value only its revenue lines, or without them its header's rate, value and tax.
// The rounding difference between the buyer and the other sides goes to the largest value
// without tax, so that the sides balance; that between the cost rounded once and the purchase
// value rows to the largest of them. An invoice with nothing to book gives none.
KnjizneVrednosti::Vrednosti knjizneVrednostiIzlazneRegistracija(const QSqlDatabase& db, int zirId) {
    KnjizneVrednosti::Vrednosti v;
    // The reads do not wait on each other's rows, so that announced ahead (Sql::unapred) they
    // all go in one exchange: the revenue lines are read whenever the goods lines are none.
    RecordSet z = Sql::upit(db,
                            s("SELECT Pl_Id, Fl_Id, Oj_Id, Zlg_Id, Por_Id, Zir_Vrednost, "
                              "Zir_Porez FROM Zi_Rac WHERE Zir_Id = :Id"),
                            {{s("Id"), zirId}});
    std::vector<GrupaKnjizenjaIzlazneRegistracija> grupe = grupeKnjizenjaIzlazneRegistracija(
        Sql::upit(db,
                  s("SELECT r.Tr_Id, s.Por_Id, SUM(s.Sir_Vrednost - s.Sir_Porez) AS Osnovica, "
                    "SUM(s.Sir_Porez) AS Porez, "
                    "SUM(s.Sir_Kolicina * s.Sir_Pros_Cen) AS Nabavna FROM Si_Rac s "
                    "JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE s.Zir_Id = :Id "
                    "GROUP BY s.Por_Id, r.Tr_Id ORDER BY s.Por_Id, r.Tr_Id"),
                  {{s("Id"), zirId}}));
    const bool robni = !grupe.empty();
    if (!robni)
        grupe = grupeKnjizenjaIzlazneRegistracija(Sql::upit(
            db,
            s("SELECT Tr_Id, Por_Id, SUM(Ip_Iznos - Ip_Porez) AS Osnovica, SUM(Ip_Porez) AS "
              "Porez, SUM(Ip_Nabavna_Vrednost) AS Nabavna FROM Ir_Prihodi WHERE Zir_Id = :Id "
              "GROUP BY Por_Id, Tr_Id ORDER BY Por_Id, Tr_Id"),
            {{s("Id"), zirId}}));
    if (z.Eof()) return v;
    using modStandardneFunkcije::DajBrojPolja;
    const int plId = z.value(s("Pl_Id")).toInt(), flId = z.value(s("Fl_Id")).toInt(),
              ojId = z.value(s("Oj_Id")).toInt(), zlgId = z.value(s("Zlg_Id")).toInt();
    const double vrednost = DajBrojPolja(z.value(s("Zir_Vrednost")));
    if (!robni) {
        if (grupe.empty()) {
            const double porez = DajBrojPolja(z.value(s("Zir_Porez")));
            grupe.push_back({.porId = z.value(s("Por_Id")).toInt(),
                             .osnovica = vrednost - porez,
                             .porez = porez});
        }
        const bool bezIznosa = std::all_of(grupe.begin(), grupe.end(), [](const auto& g) {
            return ZaokruziNaParno(g.osnovica, 2) == 0 && ZaokruziNaParno(g.porez, 2) == 0 &&
                   ZaokruziNaParno(g.nabavna, 2) == 0;
        });
        if (bezIznosa && ZaokruziNaParno(vrednost, 2) == 0) return v;
    }
    using KnjizneVrednosti::Vrednost;
    std::vector<Vrednost> prodajne, nabavne;
    std::vector<std::pair<int, double>> porezi;  // per rate, in their order
    for (const GrupaKnjizenjaIzlazneRegistracija& g : grupe) {
        prodajne.push_back({.element = s("ROBA - PRODAJNA VREDNOST"),
                            .vrednost = ZaokruziNaParno(g.osnovica, 2),
                            .ojId = ojId,
                            .trId = g.trId,
                            .porId = g.porId,
                            .zlgId = zlgId});
        nabavne.push_back({.element = s("ROBA - NABAVNA VREDNOST"),
                           .vrednost = ZaokruziNaParno(g.nabavna, 2),
                           .ojId = ojId,
                           .trId = g.trId,
                           .zlgId = zlgId});
        if (porezi.empty() || porezi.back().first != g.porId) porezi.emplace_back(g.porId, 0);
        porezi.back().second += g.porez;
    }
    const double kupac = ZaokruziNaParno(vrednost, 2);
    // A line without a rate books no tax row: its tax stays with the value without tax.
    double strane = 0;
    for (auto& [porId, porez] : porezi)
        if (porId > 0) strane += porez = ZaokruziNaParno(porez, 2);
    for (const Vrednost& p : prodajne) strane += p.vrednost;
    std::vector<Vrednost*> redovi;
    for (Vrednost& p : prodajne) redovi.push_back(&p);
    KnjizneVrednosti::dodajRazlikuNajvecem(redovi, ZaokruziNaParno(kupac - strane, 2));
    // The cost rows sum to the goods' cost rounded once, as the stock issued it.
    double nabavna = 0, nabavnaRedova = 0;
    for (const GrupaKnjizenjaIzlazneRegistracija& g : grupe) nabavna += g.nabavna;
    std::vector<Vrednost*> troskovi;
    for (Vrednost& n : nabavne) {
        nabavnaRedova += n.vrednost;
        troskovi.push_back(&n);
    }
    KnjizneVrednosti::dodajRazlikuNajvecem(
        troskovi, ZaokruziNaParno(ZaokruziNaParno(nabavna, 2) - nabavnaRedova, 2));
    for (size_t i = 0; i < prodajne.size(); ++i) {
        KnjizneVrednosti::dodaj(v, prodajne[i]);
        KnjizneVrednosti::dodaj(v, nabavne[i]);
    }
    for (const auto& [porId, porez] : porezi)
        if (porId > 0)
            KnjizneVrednosti::dodaj(
                v, {.element = s("PDV"), .vrednost = porez, .ojId = ojId, .porId = porId});
    KnjizneVrednosti::dodaj(
        v, {.element = s("KUPAC"), .vrednost = kupac, .plId = plId, .flId = flId, .ojId = ojId});
    return v;
}

// The tax summary per rate: the lines' bases and their tax as saved.
RecordSet specifikacija(const QSqlDatabase& db, int zirId) {
    return Sql::upit(
        db,
        s("SELECT p.Por_Id, p.Por_Opis, p.Por_Stopa, "
          "SUM(s.Sir_Kolicina * s.Sir_Cena * (100 - s.Sir_Rabat) / 100) AS Osnovica, "
          "SUM(s.Sir_Porez) AS Iznos FROM Si_Rac s JOIN Porezi p ON p.Por_Id = s.Por_Id "
          "WHERE s.Zir_Id = :Id GROUP BY p.Por_Id, p.Por_Opis, p.Por_Stopa ORDER BY p.Por_Stopa"),
        {{s("Id"), zirId}});
}

// The output tax of the firm's invoices dated in the period: each revenue line as the invoice
// books it (its tax, and its amount less the tax as the base, per rate).
const QString kPdvPoPerioduIzlazneRegistracija = QStringLiteral(
    "SELECT p.Por_Id, p.Ip_Iznos AS Iznos, p.Ip_Porez AS Porez FROM Ir_Prihodi p "
    "JOIN Zi_Rac z ON z.Zir_Id = p.Zir_Id WHERE z.Kom_Id = :KomId AND z.Zir_Datum >= :Od "
    "AND z.Zir_Datum < :Do");

// The flat-rate turnover book: one row per invoice of the firm, its revenue lines (amounts
// with tax) of the services type apart from the products and goods.
QString izvorKPOIzlazneRegistracija(const IzvoriTK::Opcije&) {
    const QString usluga = clsTipRobe::UslovUsluge(s("t"));
    return s("SELECT z.Zir_Datum AS Datum, 'IR br. ' || ") + IzvoriTK::tekst(s("z.Zir_Br_Dok")) +
           s(" AS Opis, SUM(CASE WHEN ") + usluga +
           s(" THEN 0 ELSE COALESCE(i.Ip_Iznos, 0) END) AS Prihod_Proizvodi, SUM(CASE WHEN ") +
           usluga +
           s(" THEN COALESCE(i.Ip_Iznos, 0) ELSE 0 END) AS Prihod_Usluge FROM Zi_Rac z JOIN "
             "Ir_Prihodi i ON i.Zir_Id = z.Zir_Id LEFT JOIN Tipovi_Roba t ON t.Tr_Id = i.Tr_Id "
             "WHERE z.Kom_Id = :KomId AND z.Zir_Datum >= :Od AND z.Zir_Datum < :Do GROUP BY "
             "z.Zir_Id, z.Zir_Datum, z.Zir_Br_Dok");
}

}  // namespace

void Registruj() {
    Shema::registruj(
        {QStringLiteral("sales.izlazne"), 60, QStringLiteral(":/sales/izlazne/schema.sql"), {}});
    PonovljeniBrojevi::registruj(kKodIR(), QStringLiteral("Zi_Rac"), QStringLiteral("Zir_Br_Dok"),
                                 QStringLiteral("Zir_Br_Dok_Ponovljen"));
    registrujProcedure();
    registrujStavke();
    registrujDijaloge();
    registrujRezervacije();
    registrujPrometIzlaznih();
    dokumenti::registruj({.kod = kKodIR(),
                          .knjizenje = knjizenjeRacuna(),
                          .knjizneVrednosti = knjizneVrednostiIzlazneRegistracija,
                          .kartica = izvorKarticeRacuna(),
                          .popravka = popravkaRacuna(),
                          .stavke = stavkeRacuna(),
                          .specifikacijaPDV = specifikacija,
                          .pdv = clsPorez::IzvorPDVIzUpita(clsPorez::VrstaPDV::Izlazni,
                                                           kPdvPoPerioduIzlazneRegistracija),
                          .ciljUplate = ciljRacuna(),
                          .otvaranje = registar::otvaranjeRacuna(),
                          .deklaracija = opisIzlaznogRacuna()});

    IzvoriTK::registrujKPO(12, izvorKPOIzlazneRegistracija);

    // The partner card keeps a buyer's rules through these members.
    UslugeKasse::Usluge u;
    u.izlistajKasse = [](int komId, int plId, int zirId) {
        clsZir z;
        z.IzlistajKasse(komId, plId, zirId);
        return z.rsKasse;
    };
    u.dodajKassu = [](int plId, int zirId, int grpId, int robId, bool zaValutu, int rokOd,
                      int rokDo, double procenat) {
        return clsZir().DodajKassu(plId, zirId, grpId, robId, zaValutu, rokOd, rokDo, procenat);
    };
    u.izmeniKassu = [](int kskId, bool zaValutu, int rokOd, int rokDo, double procenat) {
        return clsZir().IzmeniKassu(kskId, zaValutu, rokOd, rokDo, procenat);
    };
    u.brisiKassu = [](int kskId) { return clsZir().BrisiKassu(kskId); };
    UslugeKasse::postavi(u);
}

}  // namespace izlazne
}  // namespace zorel::sales
