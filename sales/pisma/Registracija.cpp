// Book letters (code "PIS"): the tables, the procedures and the letter's entries in the
// registries of the lower folders (stock posting, stock card, payment links, booking values,
// VAT), the declared letter, the two VAT book layouts, and the letter's dialog and register and
// the dialogs of the cash discount and the letter selection by name.
#include "core/PonovljeniBrojevi.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "sales/pisma/F_Kassas_Konto.h"
#include "sales/pisma/F_Pisma_Det.h"
#include "sales/pisma/F_Pisma_Lista.h"
#include "sales/pisma/F_Pisma_Sel.h"
#include "sales/pisma/Izb_Kasse.h"
#include "sales/pisma/Pismo.h"
#include "sales/pisma/clsPismo.h"
#include "sales/pisma/rptKIR.h"
#include "sales/pisma/rptKPR.h"
#include "sales/pisma/rptPIS_Kassa.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/kartica/IzvoriKartice.h"
#include "ui/report/RegistarIzvestaja.h"

#include <vector>

namespace zorel::sales::pisma {

void registrujProcedure();

namespace {

// Booking values of a letter, of its side: the buyer side (Pis_Duguje, lines against outgoing
// invoices) or, without it, the supplier side (Pis_Potrazuje, lines against incoming
// invoices). OSNOVICA carries per line's rate, article type and cost type the amount less its
// VAT, PDV the VAT; a letter without lines of its side gives one rate from its own amount, tax
// and rate. IZNOS carries the partner's amount, the sum of the rounded rows, so the voucher
// balances by construction. Signs as the letter books them.
KnjizneVrednosti::Vrednosti knjizneVrednostiPisma(const QSqlDatabase& db, int pisId) {
    KnjizneVrednosti::Vrednosti v;
    RecordSet z = Sql::upit(db,
                            s("SELECT Pl_Id, Fl_Id, Tur_Id, Tr_Id, Por_Id, Pis_Duguje, "
                              "Pis_Potrazuje, Pis_Duguje_Porez, Pis_Potrazuje_Porez, (SELECT "
                              "COUNT(*) FROM Pisma_Ir l WHERE l.Pis_Id = p.Pis_Id) AS Ir FROM "
                              "Pisma p WHERE Pis_Id = :Id"),
                            {{s("Id"), pisId}});
    if (z.Eof()) return v;
    const bool kupac = z.value(s("Ir")).toInt() > 0 || z.value(s("Pis_Duguje")).toDouble() != 0;
    RecordSet rs = Sql::upit(
        db,
        kupac ? s("SELECT 0 AS Tur_Id, Tr_Id, Por_Id, SUM(Pir_Iznos) AS Iznos, SUM(Pir_Porez) AS "
                  "Porez FROM Pisma_Ir WHERE Pis_Id = :Id GROUP BY Tr_Id, Por_Id ORDER BY "
                  "Por_Id, Tr_Id")
              : s("SELECT Tur_Id, Tr_Id, Por_Id, SUM(Pur_Iznos) AS Iznos, SUM(Pur_Porez) AS "
                  "Porez FROM Pisma_Ur WHERE Pis_Id = :Id GROUP BY Tur_Id, Tr_Id, Por_Id ORDER BY "
                  "Por_Id, Tr_Id, Tur_Id"),
        {{s("Id"), pisId}});
    struct Red {
        int turId, trId, porId;
        double iznos, porez;
    };
    std::vector<Red> redovi;
    for (; !rs.Eof(); rs.MoveNext())
        redovi.push_back({rs.value(s("Tur_Id")).toInt(), rs.value(s("Tr_Id")).toInt(),
                          rs.value(s("Por_Id")).toInt(), rs.value(s("Iznos")).toDouble(),
                          rs.value(s("Porez")).toDouble()});
    if (redovi.empty())
        redovi.push_back(
            {kupac ? 0 : z.value(s("Tur_Id")).toInt(), z.value(s("Tr_Id")).toInt(),
             z.value(s("Por_Id")).toInt(),
             z.value(kupac ? s("Pis_Duguje") : s("Pis_Potrazuje")).toDouble(),
             z.value(kupac ? s("Pis_Duguje_Porez") : s("Pis_Potrazuje_Porez")).toDouble()});
    double iznos = 0;
    for (const Red& r : redovi) {
        const double porez = ZaokruziNaParno(r.porez, 2);
        const double osnovica = ZaokruziNaParno(ZaokruziNaParno(r.iznos, 2) - porez, 2);
        KnjizneVrednosti::dodaj(v, {.element = s("OSNOVICA"),
                                    .vrednost = osnovica,
                                    .turId = r.turId,
                                    .trId = r.trId,
                                    .porId = r.porId});
        KnjizneVrednosti::dodaj(v, {.element = s("PDV"), .vrednost = porez, .porId = r.porId});
        iznos += osnovica + porez;
    }
    KnjizneVrednosti::dodaj(v, {.element = s("IZNOS"),
                                .vrednost = ZaokruziNaParno(iznos, 2),
                                .plId = z.value(s("Pl_Id")).toInt(),
                                .flId = z.value(s("Fl_Id")).toInt()});
    return v;
}

// The VAT of the letters whose booking date (else their date) lies in the period: the output
// tax of the lines against outgoing invoices, the input tax that may be deducted of the lines
// against incoming invoices, summed by the rows the ledger books (rate and article type, cost
// type too on the supplier side) so that each row rounds as there; a letter without lines of a
// side by its own amount and tax.
const char* const kPdvPisma =
    "SELECT %1.Por_Id, %2 AS Iznos, %3 AS Porez FROM Pisma p %4 WHERE p.Kom_Id = :KomId AND "
    "COALESCE(p.Pis_Datum_Knjizenja, p.Pis_Datum) >= :Od AND COALESCE(p.Pis_Datum_Knjizenja, "
    "p.Pis_Datum) < :Do";

QString pdvPisma(bool izlazni) {
    const QString t = QLatin1String(kPdvPisma);
    if (izlazni)
        return t.arg(s("l"), s("SUM(l.Pir_Iznos)"), s("SUM(l.Pir_Porez)"),
                     s("JOIN Pisma_Ir l ON l.Pis_Id = p.Pis_Id")) +
               s(" AND COALESCE(l.Pir_Porez, 0) <> 0 GROUP BY p.Pis_Id, l.Tr_Id, l.Por_Id UNION "
                 "ALL ") +
               t.arg(s("p"), s("p.Pis_Duguje"), s("p.Pis_Duguje_Porez"), QString()) +
               s(" AND COALESCE(p.Pis_Duguje_Porez, 0) <> 0 AND NOT EXISTS (SELECT 1 FROM "
                 "Pisma_Ir x WHERE x.Pis_Id = p.Pis_Id)");
    return t.arg(s("l"), s("SUM(l.Pur_Iznos)"), s("SUM(l.Pur_Porez)"),
                 s("JOIN Pisma_Ur l ON l.Pis_Id = p.Pis_Id LEFT JOIN Tipovi_Ulaznih_Racuna tu "
                   "ON tu.Tur_Id = l.Tur_Id")) +
           s(" AND COALESCE(l.Pur_Porez, 0) <> 0 AND (COALESCE(l.Tr_Id, 0) > 0 OR "
             "COALESCE(tu.Tur_Odbija_PDV, 0) <> 0) GROUP BY p.Pis_Id, l.Tur_Id, l.Tr_Id, "
             "l.Por_Id UNION ALL ") +
           t.arg(s("p"), s("p.Pis_Potrazuje"), s("p.Pis_Potrazuje_Porez"),
                 s("LEFT JOIN Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = p.Tur_Id")) +
           s(" AND COALESCE(p.Pis_Potrazuje_Porez, 0) <> 0 AND (COALESCE(p.Tr_Id, 0) > 0 OR "
             "COALESCE(tu.Tur_Odbija_PDV, 0) <> 0) AND NOT EXISTS (SELECT 1 FROM Pisma_Ur x "
             "WHERE x.Pis_Id = p.Pis_Id)");
}

Knjizenje::Klasa knjizenjePisma() {
    return {.Proknjizi = [](int& id) { return clsPismo().Proknjizi(id); },
            .Rasknjizi = [](int& id) { return clsPismo().Rasknjizi(id); },
            .zaglavlje = {.tabela = s("Pisma"),
                          .kljuc = s("Pis_Id"),
                          .proknjizenoRob = s("Pis_Proknjizeno_Rob"),
                          .oznakaOpisa = s("Knji`no pismo br. "),
                          .redBr = s("Pis_Red_Br")}};
}

// The value-only receipts of the posted letters' goods lines, at the value each booked, dated
// as the letter.
IzvoriKartice::Izvor karticaPisma() {
    return {.upit = s("SELECT z.Zlg_Id, z.Mag_Id, s.Rob_Id, pr.Pr_Id AS ID, d.Dnev_Dok, "
                      "d.Dnev_Red_Br, d.Dnev_Opis, d.Dok_Id, p.Pl_Id, p.Pis_Datum AS Datum, "
                      "p.Pis_Br_Dok AS Br_Dok, 0 AS Kol_Ul, 0 AS Kol_Izl, 0 AS Pros_cen, "
                      "pr.Pr_Vrednost AS Nab_Vred_Ul, 0 AS Nab_Vred_Izl, 0 AS Prod_Cen, 0 AS "
                      "Prod_Vred_Ul, 0 AS Prod_Vred_Izl FROM Pisma_Roba pr JOIN Pisma p ON "
                      "p.Pis_Id = pr.Pis_Id JOIN Su_Pri s ON s.Sup_Id = pr.Sup_Id JOIN Zu_Pri z ON "
                      "z.Zup_Id = s.Zup_Id JOIN Dnevnik d ON d.Kom_Id = p.Kom_Id AND d.Dnev_Dok = "
                      "'PIS' AND d.Dnev_Ident = p.Pis_Id WHERE p.Pis_Proknjizeno_Rob <> 0 AND "
                      "pr.Pr_Vrednost <> 0"),
            .vrsta = IzvoriKartice::Vrsta::Prijem};
}

// A payment link closes a letter; its partner-card lines come from the card's own sources.
CiljeviUplata::Cilj ciljPisma() {
    return {s("Pis"),       s("Pisma"), s("Pis_Id"),    s("Pis_Red_Br"),
            s("Pis_Datum"), QString(),  s("Pis_Br_Dok")};
}

template <class F>
void formaPisma(const char* ime) {
    modMetod::registruj(QLatin1String(ime), {[] { return new F; }, {s("Show")}});
}

}  // namespace

void Registruj() {
    Shema::registruj({s("sales.pisma"), 66, s(":/sales/pisma/schema.sql"), {}});
    PonovljeniBrojevi::registruj(s("PIS"), s("Pisma"), s("Pis_Br_Dok"), s("Pis_Br_Dok_Ponovljen"));
    registrujProcedure();
    dokumenti::registruj(
        {.kod = s("PIS"),
         .knjizenje = knjizenjePisma(),
         .knjizneVrednosti = knjizneVrednostiPisma,
         .kartica = karticaPisma(),
         .pdv = clsPorez::IzvorPDVIzUpita(clsPorez::VrstaPDV::Izlazni, pdvPisma(true)),
         .ciljUplate = ciljPisma(),
         .deklaracija = opisPisma()});
    // The input tax of the letters: the VAT calculation keeps one source per name.
    dokumenti::registruj(
        {.kod = s("PIS_UR"),
         .pdv = clsPorez::IzvorPDVIzUpita(clsPorez::VrstaPDV::Ulazni, pdvPisma(false))});
    report::registrujIzvestaj({s("rptKIR"), &rptKIR::napravi, &rptKIR::Primer});
    report::registrujIzvestaj({s("rptKPR"), &rptKPR::napravi, &rptKPR::Primer});
    report::registrujIzvestaj({s("rptPIS_Kassa"), &rptPIS_Kassa::napravi, &rptPIS_Kassa::Primer});
    formaPisma<F_Kassas_Konto>("F_Kassas_Konto");
    formaPisma<Izb_Kasse>("Izb_Kasse");
    formaPisma<F_Pisma_Sel>("F_Pisma_Sel");
    formaPisma<F_Pisma_Det>("F_Pisma_Det");
    formaPisma<F_Pisma_Lista>("F_Pisma_Lista");
}

}  // namespace zorel::sales::pisma
