// Outgoing advance invoices: the tables, the procedures of their revenue lines, their booking
// values, the payment-link target and card lines, the linking dialogs and the repair of the
// links without a rate.
#include "core/Zaokruzi.h"
#include "core/glavni/UslugeGlavnog.h"
#include "core/modStandardneFunkcije.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "sales/avansi/IzgledAvansa.h"
#include "sales/avansi/SredjivanjeAvansa.h"
#include "sales/avansi/Zajednicko.h"
#include "sales/stampa/TabelaStampe.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::sales::avansi {

void registrujProcedure();
void registrujDijaloge();

namespace {

using modStandardneFunkcije::DajBrojPolja;

// "UKUPNO": the advance's amount, on the buyer; per goods type and rate of its revenue lines
// "OSNOVICA" (the amount less its tax) and "PDV" (the tax), on the rate. An advance without
// revenue lines books its header: its amount and tax at its rate. Each row in cents, the buyer
// their sum.
KnjizneVrednosti::Vrednosti knjizneVrednosti(const QSqlDatabase& db, int ziaId) {
    KnjizneVrednosti::Vrednosti v;
    RecordSet z = Sql::upit(db,
                            s("SELECT Pl_Id, Fl_Id, Por_Id, Zia_Vrednost, Zia_Porez FROM Zia_Rac "
                              "WHERE Zia_Id = :Id"),
                            {{s("Id"), ziaId}});
    if (z.Eof()) return v;
    RecordSet p = Sql::upit(
        db,
        s("SELECT Tr_Id, Por_Id, SUM(Iap_Iznos) AS Iznos, SUM(Iap_Porez) AS Porez FROM "
          "Ir_Avansni_Prihodi WHERE Zia_Id = :Id GROUP BY Tr_Id, Por_Id ORDER BY Por_Id, Tr_Id"),
        {{s("Id"), ziaId}});
    if (p.Eof())
        p = Sql::upit(db,
                      s("SELECT NULL AS Tr_Id, Por_Id, Zia_Vrednost AS Iznos, COALESCE(Zia_Porez, "
                        "0) AS Porez FROM Zia_Rac WHERE Zia_Id = :Id"),
                      {{s("Id"), ziaId}});
    double ukupno = 0;
    for (; !p.Eof(); p.MoveNext()) {
        const double iznos = ZaokruziNaParno(DajBrojPolja(p.value(s("Iznos"))), 2);
        const double porez = ZaokruziNaParno(DajBrojPolja(p.value(s("Porez"))), 2);
        const int trId = p.value(s("Tr_Id")).toInt();
        const int porId = p.value(s("Por_Id")).toInt();
        KnjizneVrednosti::dodaj(v, {.element = s("OSNOVICA"),
                                    .vrednost = ZaokruziNaParno(iznos - porez, 2),
                                    .trId = trId,
                                    .porId = porId});
        KnjizneVrednosti::dodaj(v, {.element = s("PDV"), .vrednost = porez, .porId = porId});
        ukupno += iznos;
    }
    KnjizneVrednosti::dodaj(v, {.element = s("UKUPNO"),
                                .vrednost = ZaokruziNaParno(ukupno, 2),
                                .plId = z.value(s("Pl_Id")).toInt(),
                                .flId = z.value(s("Fl_Id")).toInt()});
    return v;
}

// The output tax of the firm's advances dated in the period, each as it books it (its revenue
// lines, or its header's rate, amount and tax when it has none), and the tax of the advances
// that the firm's invoices of the period close given back at the closing row's rate: the
// final invoice charges only the difference. A closing row without a rate gives nothing back.
const QString kPdvPoPeriodu = QStringLiteral(
    "SELECT i.Por_Id, i.Iap_Iznos AS Iznos, i.Iap_Porez AS Porez FROM Ir_Avansni_Prihodi i "
    "JOIN Zia_Rac z ON z.Zia_Id = i.Zia_Id WHERE z.Kom_Id = :KomId AND z.Zia_Datum >= :Od "
    "AND z.Zia_Datum < :Do "
    "UNION ALL SELECT z.Por_Id, z.Zia_Vrednost, COALESCE(z.Zia_Porez, 0) FROM Zia_Rac z "
    "WHERE z.Kom_Id = :KomId AND z.Zia_Datum >= :Od AND z.Zia_Datum < :Do AND NOT EXISTS "
    "(SELECT 1 FROM Ir_Avansni_Prihodi i WHERE i.Zia_Id = z.Zia_Id) "
    "UNION ALL SELECT a.Por_Id, -a.Zira_Iznos, -a.Zira_Iznos * p.Por_Stopa / (100 + "
    "p.Por_Stopa) FROM Zir_Avansi a JOIN Zi_Rac r ON r.Zir_Id = a.Zir_Id JOIN Porezi p ON "
    "p.Por_Id = a.Por_Id WHERE r.Kom_Id = :KomId AND r.Zir_Datum >= :Od AND r.Zir_Datum < "
    ":Do");

// A goods row of the layouts' sample.
RecordSet primer() {
    stampaIR::TabelaStampe t;
    t.Dodaj(stampaIR::PrimerRobe());
    return t.skup();
}

// The advance layouts by name, with their twins' VAT slots.
void registrujIzglede() {
    using N = report::Izvestaj (*)(const report::Stope&);
    const std::pair<const char*, N> izgledi[] = {
        {"rptIR_Dorazo_Avansni", &izgledAvansa::dorazo::napravi},
        {"rpt_TIP_4_AIR", &izgledAvansa::tip4::napravi},
        {"rpt_IR_Norvo_Avansni", &izgledAvansa::norvo::napravi},
        {"rpt_IR_Avansni_Kolmar", &izgledAvansa::kolmar::napravi},
        {"rptIR_PDV_Avansni", &izgledAvansa::pdv::napravi}};
    for (const auto& [ime, n] : izgledi)
        report::registrujIzvestaj({QLatin1String(ime),
                                   [n = n] {
                                       return n({18, 8, {}});
                                   },
                                   &primer});
}

}  // namespace

void Registruj() {
    Shema::registruj(
        {QStringLiteral("sales.avansi"), 63, QStringLiteral(":/sales/avansi/schema.sql"), {}});
    registrujProcedure();
    registrujDijaloge();
    registrujIzglede();
    dokumenti::registruj(
        {.kod = s("AIR"),
         .knjizneVrednosti = knjizneVrednosti,
         .pdv = clsPorez::IzvorPDVIzUpita(clsPorez::VrstaPDV::Izlazni, kPdvPoPeriodu),
         .ciljUplate = CiljeviUplata::Cilj{
             s("Zia"),
             s("Zia_Rac"),
             s("Zia_Id"),
             s("Zia_Red_Br"),
             s("Zia_Datum"),
             {},
             s("Zia_Br_Dok"),
             {.opis = s("AIR"), .iznos = s("Zia_Vrednost"), .napomena = s("Zia_NAPOMENA")}}});
    // The incoming half joins when incoming advances are kept.
    glavni::postaviSredjivanjeAvansa([] { zorel::avansi::SrediAvanseIzlaznih(); });
}

}  // namespace zorel::sales::avansi
