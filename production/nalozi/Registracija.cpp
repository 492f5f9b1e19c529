// Work orders: the tables, the procedures, the short order's descriptor (code "RN"), and the
// repeated numbers an upgrade kept.
#include "core/PonovljeniBrojevi.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "masterdata/artikli/EkoKolicine.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "production/nalozi/F_RN_Kratki_Braven_Det.h"
#include "production/nalozi/F_RN_Kratki_Braven_Lista.h"
#include "production/nalozi/F_Radni_Nalog_Det.h"
#include "production/nalozi/F_Radni_Nalog_Izbor.h"
#include "production/nalozi/F_Radni_Nalog_Kratki_Det.h"
#include "production/nalozi/F_Radni_Nalog_Kratki_Lista.h"
#include "production/nalozi/F_Radni_Nalog_List.h"
#include "production/nalozi/Nalozi.h"
#include "production/nalozi/RadniNalog.h"
#include "production/nalozi/clsRadniNalog.h"
#include "production/nalozi/clsRadniNalogKratki.h"
#include "production/nalozi/rptRadniNalog_Braven.h"
#include "production/sastavnice/clsSastavnica.h"
#include "sales/register/PredajnicaRacuna.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/trebovanja/clsPredajnica.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::production::nalozi {
namespace {

template <class F>
void forma(const char* ime) {
    modMetod::registruj(QLatin1String(ime), {[] { return new F; }, {QStringLiteral("Show")}});
}

// An order of a retail invoice is passed over by the journal's order checks, yet listed.
Knjizenje::Klasa knjizenjeNaloga() {
    return {.Proknjizi = [](int& id) { return clsRadniNalogKratki().Proknjizi(id); },
            .Rasknjizi = [](int& id) { return clsRadniNalogKratki().Rasknjizi(id); },
            .zaglavlje = {.tabela = s("Zag_Nal"),
                          .kljuc = s("Znl_Id"),
                          .proknjizenoRob = s("Znl_Proknjizeno_Rob"),
                          .oznakaOpisa = s("RN. br. "),
                          .redBr = s("Znl_Red_Br"),
                          .izvor = s("Zim_Id"),
                          .preskocitiURasknjizavanju = true,
                          .izvorNaListi = true}};
}

// The product received and the materials issued.
RecordSet stavke(const QSqlDatabase& db, int komId, int znlId) {
    const QString firma = komId > 0 ? s(" AND n.Kom_Id = :KomId") : QString();
    Sql::Vezivanja v{{s("ZnlId"), znlId}};
    if (komId > 0) v.push_back({s("KomId"), komId});
    return Sql::upit(
        db,
        s("SELECT r.Rob_Sifra AS Sifra, n.Znl_Kolicina AS Kol_Ul, 0.0 AS Kol_Izl, "
          "n.Znl_Cena AS Pros_Cena, n.Znl_Prod_Cena AS Prod_Cena, 0 AS Red, 0 AS Id "
          "FROM Zag_Nal n JOIN Roba r ON r.Rob_Id = n.Rob_Id WHERE n.Znl_Id = :ZnlId") +
            firma +
            s(" UNION ALL SELECT r.Rob_Sifra, 0.0, s.Snl_Kolicina, s.Snl_Cena, s.Snl_Prod_Cena, "
              "1, s.Snl_Id FROM Stv_Nal s JOIN Zag_Nal n ON n.Znl_Id = s.Znl_Id "
              "JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE s.Znl_Id = :ZnlId") +
            firma + s(" ORDER BY 6, 7"),
        v);
}

// Booking values: "MATERIJAL" per material line at its posted price times its quantity, with
// the line's location, article type and article; "USLUGE" the same for a line of a service.
KnjizneVrednosti::Vrednosti knjizneVrednosti(const QSqlDatabase& db, int znlId) {
    KnjizneVrednosti::Vrednosti v;
    RecordSet rs =
        Sql::upit(db,
                  s("SELECT s.Zlg_Id, s.Rob_Id, r.Tr_Id, t.Tr_Naziv, t.Tr_Oznaka, s.Snl_Kolicina, "
                    "s.Snl_Cena "
                    "FROM Stv_Nal s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                    "LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id WHERE s.Znl_Id = :Id "
                    "ORDER BY s.Snl_Red_Br, s.Snl_Id"),
                  {{s("Id"), znlId}});
    for (; !rs.Eof(); rs.MoveNext()) {
        const bool usluga = clsTipRobe::JeUsluga(rs.value(s("Tr_Naziv")).toString(),
                                                 rs.value(s("Tr_Oznaka")).toString());
        KnjizneVrednosti::dodaj(
            v, {.element = usluga ? s("USLUGE") : s("MATERIJAL"),
                .vrednost = ZaokruziNaParno(
                    rs.value(s("Snl_Kolicina")).toDouble() * rs.value(s("Snl_Cena")).toDouble(), 2),
                .trId = rs.value(s("Tr_Id")).toInt(),
                .zlgId = rs.value(s("Zlg_Id")).toInt(),
                .robId = rs.value(s("Rob_Id")).toInt()});
    }
    return v;
}

// The product received at the order's cost price and the materials issued from their own
// locations at the average each took; a service line moves no stock. The reconstruction
// rewrites the materials' prices.
IzvoriKartice::Izvor izvorKarticeNaloga() {
    const char* dnevnik =
        "JOIN Dnevnik d ON d.Kom_Id = n.Kom_Id AND d.Dnev_Dok = 'RN' AND d.Dnev_Ident = n.Znl_Id ";
    return {.upit = s("SELECT n.Zlg_Id, NULL AS Mag_Id, n.Rob_Id, n.Znl_Id AS ID, d.Dnev_Dok, "
                      "d.Dnev_Red_Br, d.Dnev_Opis, d.Dok_Id, NULL AS Pl_Id, n.Znl_Datum AS Datum, "
                      "n.Znl_Br_Dok AS Br_Dok, n.Znl_Kolicina AS Kol_Ul, 0 AS Kol_Izl, "
                      "n.Znl_Cena AS Pros_cen, n.Znl_Kolicina * n.Znl_Cena AS Nab_Vred_Ul, "
                      "0 AS Nab_Vred_Izl, n.Znl_Prod_Cena AS Prod_Cen, CASE WHEN l.Zlg_Prod_Cen "
                      "<> 0 THEN n.Znl_Kolicina * n.Znl_Prod_Cena ELSE 0 END AS Prod_Vred_Ul, "
                      "0 AS Prod_Vred_Izl FROM Zag_Nal n JOIN Zag_Lag l ON l.Zlg_Id = n.Zlg_Id ") +
                    QLatin1String(dnevnik) +
                    s("WHERE n.Znl_Proknjizeno_Rob <> 0 UNION ALL "
                      "SELECT s.Zlg_Id, NULL, s.Rob_Id, s.Snl_Id, d.Dnev_Dok, d.Dnev_Red_Br, "
                      "d.Dnev_Opis, d.Dok_Id, NULL, n.Znl_Datum, n.Znl_Br_Dok, 0, s.Snl_Kolicina, "
                      "s.Snl_Cena, 0, s.Snl_Kolicina * s.Snl_Cena, s.Snl_Prod_Cena, 0, "
                      "CASE WHEN l.Zlg_Prod_Cen <> 0 THEN s.Snl_Kolicina * s.Snl_Prod_Cena ELSE 0 "
                      "END FROM Stv_Nal s JOIN Zag_Nal n ON n.Znl_Id = s.Znl_Id "
                      "JOIN Zag_Lag l ON l.Zlg_Id = s.Zlg_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                      "LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id ") +
                    QLatin1String(dnevnik) + s("WHERE n.Znl_Proknjizeno_Rob <> 0 AND NOT ") +
                    clsTipRobe::UslovUsluge(s("t")),
            .vrsta = IzvoriKartice::Vrsta::Proizvodnja,
            .rekonstrukcija = {
                .tabela = s("Stv_Nal"), .kljuc = s("Snl_Id"), .cenaIzlaza = s("Snl_Cena")}};
}

// The work order's header fields with its register's columns first; its lines are those of the
// documents that name it.
dokument::Opis deklaracijaNaloga() {
    return {.kod = kKodRN(),
            .dijalog = QStringLiteral("F_Radni_Nalog_Det"),
            .registar = QStringLiteral("F_Radni_Nalog_List"),
            .zaglavlje = kTabelaRadnogNaloga,
            .polja = forma::saKolonama(dokument::opisi(kRadniNalog),
                                       F_Radni_Nalog_List::koloneZaglavljaRegistra())};
}

}  // namespace

void Registruj() {
    report::registrujIzvestaj(
        {QStringLiteral("rptRadniNalog_Braven"), &rptRadniNalog_Braven::napravi, {}});
    Shema::registruj({QStringLiteral("production.nalozi"),
                      59,
                      QStringLiteral(":/production/nalozi/schema.sql"),
                      {}});
    PonovljeniBrojevi::registruj(kKodRN(), QStringLiteral("Zag_Nal"), QStringLiteral("Znl_Br_Dok"),
                                 QStringLiteral("Znl_Br_Dok_Ponovljen"));
    registrujProcedure();
    registrujProcedureKlasicnih();
    registrujProcedureBravena();
    // Produced eco-tax goods (articles marked for the eco tax): the product of every work order
    // posted to stock.
    EkoKolicine::registruj(
        {EkoKolicine::Vrsta::Proizvedeno, QStringLiteral("Radni nalozi"),
         s("SELECT n.Rob_Id, n.Znl_Datum AS Datum, n.Znl_Kolicina AS Kolicina FROM Zag_Nal n "
           "JOIN Roba r ON r.Rob_Id = n.Rob_Id WHERE n.Znl_Proknjizeno_Rob <> 0 AND "
           "r.Rob_Eko_Taksa <> 0")});
    dokumenti::registruj({.kod = kKodRN(),
                          .knjizenje = knjizenjeNaloga(),
                          .knjizneVrednosti = knjizneVrednosti,
                          .kartica = izvorKarticeNaloga(),
                          .stavke = StavkeDokumenta::Izvor{.stavke = stavke},
                          .deklaracija = deklaracijaNaloga()});
    forma<F_Radni_Nalog_List>("F_Radni_Nalog_List");
    forma<F_Radni_Nalog_Det>("F_Radni_Nalog_Det");
    forma<F_Radni_Nalog_Kratki_Lista>("F_Radni_Nalog_Kratki_Lista");
    forma<F_Radni_Nalog_Kratki_Det>("F_Radni_Nalog_Kratki_Det");
    forma<F_RN_Kratki_Braven_Lista>("F_RN_Kratki_Braven_Lista");
    forma<F_RN_Kratki_Braven_Det>("F_RN_Kratki_Braven_Det");
    IzborOkvir::registruj(F_Radni_Nalog_Izbor, {QStringLiteral("Show")});
    // The invoice register's handover: the order, its number, the product's first bill, the
    // handover's lines.
    PredajnicaRacuna::postaviUsluge(
        {.dodajRadniNalog =
             [](int redBr, const QString& brDok, const QDateTime& datum, const QString& napomena,
                int plId, int zirId) {
                 // The register proposes the number as the dialog does: a proposal, which
                 // gives way to the next free number when another order took it.
                 clsRadniNalog n;
                 n.strPredlozeniBrDok = brDok;
                 return n.Dodaj(redBr, brDok, datum, napomena, plId, zirId);
             },
         .brojRadnogNaloga =
             [](int znlId) {
                 clsRadniNalog n;
                 n.Vidi(znlId);
                 return n.rsZJedno.IsOpen() && !n.rsZJedno.Eof()
                            ? n.rsZJedno.value(s("Znl_Br_Dok")).toString()
                            : QString();
             },
         .sastavnica =
             [](int robId) {
                 clsSastavnica z;
                 z.Izlistaj(robId);
                 return z.rsZlista.IsOpen() && !z.rsZlista.Eof()
                            ? z.rsZlista.value(s("Zs_Id")).toInt()
                            : 0;
             },
         .dodajStavku =
             [](int zprId, int zsId, int robId, int redBr, double kolicina, double cena) {
                 return clsPredajnica().DodajStavku(zprId, zsId, robId, redBr, kolicina, cena) > 0;
             }});
}

}  // namespace zorel::production::nalozi
