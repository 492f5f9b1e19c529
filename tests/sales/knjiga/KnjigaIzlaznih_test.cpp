// The book view of outgoing invoices without a window: the selection test condition by
// condition, the one-pass build (revenue lines merged, a filtered rate's lines only, balances
// from the whole value, advance shares, no division by 0, currency fields with a rate only) and
// the statutory book's columns P7 to P17 case by case.
#include "sales/knjiga/KnjigaIzlaznih.h"
#include "core/modStandardneFunkcije.h"
#include "sales/knjiga/StampaKnjigeIR.h"
#include "tests/support/SrpskiLokal.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

using namespace zorel;

namespace {

// Expands only around a string literal, so names and texts held in const char* variables go
// through QLatin1String or QString::fromUtf8 instead.
#define S QStringLiteral

// One row of the book list (one revenue line of an invoice, or the invoice without lines).
struct RedListeKIR {
    // The defaults make an ordinary domestic invoice with VAT and a legal person as buyer, which
    // an empty selection accepts. A case therefore sets only the fields it is about.
    int zirId = 1, redBr = 1;
    const char* brDok = "1/26";
    QDateTime datum = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    double vrednost = 0, porez = 0, kurs = 0;
    // An id of 0 means no link: listaKIR writes NULL for it. The rate depends on porId as well, so
    // a stopa set without a porId never reaches the list.
    int plId = 1, flId = 0, srId = 0, pj = 0, porId = 0;
    double stopa = 0;
    const char* pozicija = "";
    bool ino = false, imaPorez = true;
    // These are variants so that a case can put NULL in the column. The consignment mark is NULL
    // by default, the other two are 0.
    QVariant poklon = 0, komision = QVariant(), reeksport = 0;
    const char* deponent = "";
    double placeno = 0, placenoDev = 0, zatvoreno = 0, odobreno = 0;
    // Must be above 0 for the irp and ip fields below to be written at all; it also has to agree
    // with the number of rows a test passes for the same invoice.
    int brojPrihoda = 0;
    int irpPorId = 0;
    double irpStopa = 0, ipIznos = 0, ipPorez = 0;
    const char* irpPozicija = "";
    const char* naziv = "Kupac";
};

// Builds in memory the set that ProveriSelekciju and NapuniKnjigu read, one record per element and
// in the given order, so a test can also pass invoices out of ordinal order. The cursor is left on
// the first record.
RecordSet listaKIR(const std::vector<RedListeKIR>& redovi) {
    const int c = AdoTip::adInteger, d = AdoTip::adDouble, t = AdoTip::adVarWChar,
              dt = AdoTip::adDate;
    RecordSet rs = RecordSet::napravi({{S("Zir_Id"), c, 4},
                                       {S("Ip_Id"), c, 4},
                                       {S("Zir_Red_Br"), c, 4},
                                       {S("Zir_Br_Dok"), t, 15},
                                       {S("Zir_Datum"), dt, 8},
                                       {S("Zir_Valuta"), dt, 8},
                                       {S("Zir_Vrednost"), d, 8},
                                       {S("Zir_Porez"), d, 8},
                                       {S("Zir_Kurs"), d, 8},
                                       {S("Zir_Poklon"), c, 4},
                                       {S("Zir_Reeksport"), c, 4},
                                       {S("Zir_Ima_Porez"), c, 4},
                                       {S("Pl_Id"), c, 4},
                                       {S("Fl_Id"), c, 4},
                                       {S("Sr_Id"), c, 4},
                                       {S("Pj_Id_Komitenta"), c, 4},
                                       {S("Por_Id"), c, 4},
                                       {S("Naziv"), t, 50},
                                       {S("PIB"), t, 13},
                                       {S("Val_Oznaka"), t, 5},
                                       {S("Pj_Red_Br"), c, 4},
                                       {S("Por_Stopa"), d, 8},
                                       {S("Por_Pozicija"), t, 3},
                                       {S("INOSTRANI"), c, 4},
                                       {S("Broj_Prihoda"), c, 4},
                                       {S("Zir_Placeno"), d, 8},
                                       {S("Zir_Placeno_Dev"), d, 8},
                                       {S("Zatvoreno"), d, 8},
                                       {S("Odobreno"), d, 8},
                                       {S("Deponent"), t, 50},
                                       {S("Komision"), c, 4},
                                       {S("irp_Por_Id"), c, 4},
                                       {S("Irp_Por_Stopa"), d, 8},
                                       {S("irp_Por_Pozicija"), t, 3},
                                       {S("Ip_Iznos"), d, 8},
                                       {S("Ip_Porez"), d, 8}});
    // Numbers the records 1, 2, 3 across the whole list, so lines of the same invoice still have
    // different Ip_Id values.
    int ip = 0;
    for (const RedListeKIR& r : redovi) {
        rs.AddNew();
        rs.setValue(S("Zir_Id"), r.zirId);
        rs.setValue(S("Ip_Id"), ++ip);
        rs.setValue(S("Zir_Red_Br"), r.redBr);
        rs.setValue(S("Zir_Br_Dok"), QString::fromUtf8(r.brDok));
        rs.setValue(S("Zir_Datum"), r.datum);
        rs.setValue(S("Zir_Vrednost"), r.vrednost);
        rs.setValue(S("Zir_Porez"), r.porez);
        rs.setValue(S("Zir_Kurs"), r.kurs);
        rs.setValue(S("Zir_Poklon"), r.poklon);
        rs.setValue(S("Zir_Reeksport"), r.reeksport);
        // True is stored as -1 here and in INOSTRANI, so code reading these columns has to test
        // for non-zero and not for 1.
        rs.setValue(S("Zir_Ima_Porez"), r.imaPorez ? -1 : 0);
        // NULL rather than 0 for a missing link: the case "pj -1 bez jedinice" depends on it for
        // the buyer's unit, and the natural person in GradnjaBezPrihoda for the legal person's id.
        rs.setValue(S("Pl_Id"), r.plId > 0 ? QVariant(r.plId) : QVariant());
        rs.setValue(S("Fl_Id"), r.flId > 0 ? QVariant(r.flId) : QVariant());
        rs.setValue(S("Sr_Id"), r.srId > 0 ? QVariant(r.srId) : QVariant());
        rs.setValue(S("Pj_Id_Komitenta"), r.pj > 0 ? QVariant(r.pj) : QVariant());
        rs.setValue(S("Por_Id"), r.porId > 0 ? QVariant(r.porId) : QVariant());
        rs.setValue(S("Naziv"), QString::fromUtf8(r.naziv));
        rs.setValue(S("PIB"), S("100200300"));
        rs.setValue(S("Val_Oznaka"), S("EUR"));
        // The unit's ordinal is kept apart from its id (unit 5 gets ordinal 15), so that taking
        // one for the other can't go unnoticed.
        rs.setValue(S("Pj_Red_Br"), r.pj > 0 ? QVariant(r.pj + 10) : QVariant());
        rs.setValue(S("Por_Stopa"), r.porId > 0 ? QVariant(r.stopa) : QVariant());
        rs.setValue(S("Por_Pozicija"), QString::fromUtf8(r.pozicija));
        rs.setValue(S("INOSTRANI"), r.ino ? -1 : 0);
        rs.setValue(S("Broj_Prihoda"), r.brojPrihoda);
        rs.setValue(S("Zir_Placeno"), r.placeno);
        rs.setValue(S("Zir_Placeno_Dev"), r.placenoDev);
        rs.setValue(S("Zatvoreno"), r.zatvoreno);
        rs.setValue(S("Odobreno"), r.odobreno);
        rs.setValue(S("Deponent"), QString::fromUtf8(r.deponent));
        rs.setValue(S("Komision"), r.komision);
        // For an invoice without revenue lines the five line columns are left unset, the way an
        // outer join leaves them, instead of being filled with zeros that would look like a real
        // line.
        if (r.brojPrihoda > 0) {
            rs.setValue(S("irp_Por_Id"), r.irpPorId);
            rs.setValue(S("Irp_Por_Stopa"), r.irpStopa);
            rs.setValue(S("irp_Por_Pozicija"), QString::fromUtf8(r.irpPozicija));
            rs.setValue(S("Ip_Iznos"), r.ipIznos);
            rs.setValue(S("Ip_Porez"), r.ipPorez);
        }
        rs.Update();
    }
    // The guard lets an empty vector give an empty set without moving a cursor that has no record
    // to stand on.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// Returns a plain double, so a blank field can't be told from a number here. Tests that care about
// blanks call isNull on the field itself.
double brojKIR(const RecordSet& rs, const char* polje) {
    return modStandardneFunkcije::DajBrojPolja(rs.value(QLatin1String(polje)));
}

// Every condition in both senses; the row and the selection differ from the defaults by what
// the case sets.
TEST(KnjigaIzlaznih, ProveraSelekcije) {
    struct Slucaj {
        const char* opis;
        RedListeKIR red;
        SelekcijaKnjigeIR sel;
        bool prolazi;
    };
    // Applies the change to a default selection and returns the copy, which keeps each case to the
    // one condition it sets. The parameter is auto because every lambda passed in has its own
    // type.
    const auto sa = [](auto f) {
        SelekcijaKnjigeIR s;
        f(s);
        return s;
    };
    const auto red = [](auto f) {
        RedListeKIR r;
        f(r);
        return r;
    };
    // Some conditions are not plain equality. A unit of -1 asks for invoices without a unit, so
    // NULL passes and unit 5 fails. The consignment mark runs the other way round:
    // bytKomisionaRoba 1 accepts a Komision of 0 and refuses 1. A NULL mark passes with
    // bytKomisionaRoba 0, and a NULL gift mark passes with bytPokloni 1. The default selection is
    // domestic, so a foreign invoice fails without any filter set.
    const std::vector<Slucaj> slucajevi = {
        {"bez uslova", {}, {}, true},
        {"kupac drugi", {}, sa([](auto& s) { s.lngPlId = 2; }), false},
        {"pj -1 bez jedinice", {}, sa([](auto& s) { s.lngPjKomitentaId = -1; }), true},
        {"pj -1 sa jedinicom", red([](auto& r) { r.pj = 5; }),
         sa([](auto& s) { s.lngPjKomitentaId = -1; }), false},
        {"pj ista", red([](auto& r) { r.pj = 5; }), sa([](auto& s) { s.lngPjKomitentaId = 5; }),
         true},
        {"status d isti", red([](auto& r) { r.srId = 3; }), sa([](auto& s) { s.lngSrId = 3; }),
         true},
        {"status d drugi", red([](auto& r) { r.srId = 4; }), sa([](auto& s) { s.lngSrId = 3; }),
         false},
        {"status n isti", red([](auto& r) { r.srId = 3; }), sa([](auto& s) {
             s.lngSrId = 3;
             // Turns the status condition into its opposite: with status 3 chosen, an invoice of
             // status 3 is now refused and one of status 4 passes.
             s.blnStatus = false;
         }),
         false},
        {"status n drugi", red([](auto& r) { r.srId = 4; }), sa([](auto& s) {
             s.lngSrId = 3;
             s.blnStatus = false;
         }),
         true},
        {"pre perioda",
         {},
         sa([](auto& s) { s.dtOd = QDateTime(QDate(2026, 3, 2), QTime()); }),
         false},
        {"posle perioda",
         {},
         sa([](auto& s) { s.dtDo = QDateTime(QDate(2026, 2, 28), QTime()); }),
         false},
        {"sa PDV bez poreza", red([](auto& r) { r.imaPorez = false; }),
         sa([](auto& s) { s.strPDV = S("sa"); }), false},
        {"bez PDV bez poreza", red([](auto& r) { r.imaPorez = false; }),
         sa([](auto& s) { s.strPDV = S("bez"); }), true},
        {"inostrani u domacoj", red([](auto& r) { r.ino = true; }), {}, false},
        {"inostrani u inostranoj", red([](auto& r) { r.ino = true; }),
         sa([](auto& s) { s.blnInostrani = true; }), true},
        {"stopa racuna ista", red([](auto& r) { r.porId = 4; }),
         sa([](auto& s) { s.lngPorId = 4; }), true},
        {"stopa racuna druga", red([](auto& r) { r.porId = 2; }),
         sa([](auto& s) { s.lngPorId = 4; }), false},
        {"komision da 0", red([](auto& r) { r.komision = 0; }),
         sa([](auto& s) { s.bytKomisionaRoba = 1; }), true},
        {"komision da 1", red([](auto& r) { r.komision = 1; }),
         sa([](auto& s) { s.bytKomisionaRoba = 1; }), false},
        {"komision ne 0", red([](auto& r) { r.komision = 0; }),
         sa([](auto& s) { s.bytKomisionaRoba = 0; }), false},
        {"komision prazan", {}, sa([](auto& s) { s.bytKomisionaRoba = 0; }), true},
        {"poklon ne", red([](auto& r) { r.poklon = -1; }), sa([](auto& s) { s.bytPokloni = 0; }),
         false},
        {"poklon da", red([](auto& r) { r.poklon = -1; }), sa([](auto& s) { s.bytPokloni = 1; }),
         true},
        {"poklon prazan", red([](auto& r) { r.poklon = QVariant(); }),
         sa([](auto& s) { s.bytPokloni = 1; }), true},
        {"zalog da bez", {}, sa([](auto& s) { s.bytZalog = 1; }), false},
        {"zalog ne sa", red([](auto& r) { r.deponent = "Banka"; }),
         sa([](auto& s) { s.bytZalog = 0; }), false},
        {"zalog da sa", red([](auto& r) { r.deponent = "Banka"; }),
         sa([](auto& s) { s.bytZalog = 1; }), true},
        {"placeno 100.004 sa 100.00", red([](auto& r) {
             // The 0.004 still open is below a cent, so the invoice counts as paid. Comparing the
             // raw doubles would leave it unpaid for good.
             r.vrednost = 100.004;
             r.placeno = 100.00;
         }),
         sa([](auto& s) { s.bytPlaceno = 1; }), true},
        {"neplaceno 100.004 sa 100.00", red([](auto& r) {
             // The same amounts under the opposite choice: an invoice must fall on exactly one
             // side, or it would show in both lists or in neither.
             r.vrednost = 100.004;
             r.placeno = 100.00;
         }),
         sa([](auto& s) { s.bytPlaceno = 0; }), false},
        {"placeno uz odobrenje", red([](auto& r) {
             // The approved amount counts towards payment: 100.25 + 20.25 = 120.50 closes the
             // invoice, while the payment alone would leave 20.25 open.
             r.vrednost = 120.50;
             r.placeno = 100.25;
             r.odobreno = 20.25;
         }),
         sa([](auto& s) { s.bytPlaceno = 1; }), true},
        {"placeno 100.01 sa 100", red([](auto& r) {
             // One whole cent is open here, which is enough to make the invoice unpaid; together
             // with the 100.004 case this fixes where the tolerance ends.
             r.vrednost = 100.01;
             r.placeno = 100;
         }),
         sa([](auto& s) { s.bytPlaceno = 1; }), false},
        {"reeksport da", red([](auto& r) { r.reeksport = -1; }),
         sa([](auto& s) { s.bytReeksport = 1; }), true},
        {"reeksport ne", red([](auto& r) { r.reeksport = -1; }),
         sa([](auto& s) { s.bytReeksport = 0; }), false},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // A new one-record list for each case. ProveriSelekciju gets no row number, so it relies
        // on the cursor that listaKIR leaves on this record.
        const RecordSet l = listaKIR({c.red});
        EXPECT_EQ(knjigaIzlaznih::ProveriSelekciju(l, c.sel, {}), c.prolazi);
    }
}

// An invoice of 20, 8 and 20 lines: one row with the rates and sums; filtered on 8 that line
// alone, the balance from the whole value; a first line off the filter leaves no leading comma
// and no position; the advance share by line.
TEST(KnjigaIzlaznih, GradnjaPoPrihodima) {
    // The invoice's own columns are the same in all three records, as in the joined list, and only
    // the line's columns differ. The invoice's porId stays 0, so a rate filter can find a match
    // only in the line's rate.
    const auto linija = [](int porId, double stopa, double iznos, double porez) {
        RedListeKIR r;
        r.zirId = 7;
        // The sum of the three lines, 399.92 + 108 + 240; the VAT below is likewise 66.65 + 8 + 40
        // = 114.65. The unfiltered case needs both to agree with the lines.
        r.vrednost = 747.92;
        r.porez = 66.65 + 8 + 40;
        r.placeno = 100.10;
        r.odobreno = 7.82;
        r.zatvoreno = 74.792;  // a tenth of the value
        r.brojPrihoda = 3;
        r.irpPorId = porId;
        r.irpStopa = stopa;
        r.ipIznos = iznos;
        r.ipPorez = porez;
        // Each rate has its own position, so the result shows which line the position was taken
        // from.
        r.irpPozicija = porId == 2 ? "010" : "020";
        return r;
    };
    // The 20 % line from 3.333 at 99.99 (333.27 and 66.65 of VAT).
    const RecordSet lista =
        listaKIR({linija(4, 20, 399.92, 66.65), linija(2, 8, 108, 8), linija(4, 20, 240, 40)});
    // The filter for 20 leaves 399.92 + 240 = 639.92 with 66.65 + 40 = 106.65 of VAT, and the
    // position of the first line. The filter for 8 leaves 108 and 8, but an empty position,
    // although that line carries "010": only the first line of the invoice supplies it.
    const struct {
        const char* opis;
        int porId;
        const char* stope;
        const char* pozicija;
        double vrednost, porez;
    } slucajevi[] = {{"bez filtera", 0, "20,8,20", "020", 747.92, 114.65},
                     {"filter 8", 2, "8", "", 108, 8},
                     {"filter 20", 4, "20,20", "020", 639.92, 106.65}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        SelekcijaKnjigeIR sel;
        // 0 is no filter; any other value is compared with the rate id, not with the percentage.
        sel.lngPorId = c.porId;
        RecordSet v = knjigaIzlaznih::NapuniKnjigu(lista, sel);
        ASSERT_EQ(v.RecordCount(), 1);
        // Needed because NapuniKnjigu leaves the last row current; GradnjaBezPrihoda checks that.
        v.MoveFirst();
        EXPECT_EQ(v.value(S("Por_Stopa")).toString(), QLatin1String(c.stope));
        EXPECT_EQ(v.value(S("Por_Pozicija")).toString(), QLatin1String(c.pozicija));
        EXPECT_NEAR(brojKIR(v, "Zir_Vrednost"), c.vrednost, 1e-9);
        EXPECT_NEAR(brojKIR(v, "Zir_Porez"), c.porez, 1e-9);
        EXPECT_NEAR(brojKIR(v, "Vrednost_Bez_Poreza"), c.vrednost - c.porez, 1e-9);
        // The closed advance is spread in proportion to what is shown: 74.792 of 747.92 is a
        // tenth, so the filter for 8 shows 10.80 of advance with 0.80 of VAT.
        EXPECT_NEAR(brojKIR(v, "Iznos_Avansa"), c.vrednost / 10, 1e-9);
        EXPECT_NEAR(brojKIR(v, "Iznos_Avansnog_Poreza"), c.porez / 10, 1e-9);
        // What remains after the advance share: for the filter for 8 it is 97.20 with 7.20 of VAT.
        EXPECT_NEAR(brojKIR(v, "Obracunska_Vrednost"), c.vrednost * 0.9, 1e-9);
        EXPECT_NEAR(brojKIR(v, "Obracunska_Vrednost_Poreza"), c.porez * 0.9, 1e-9);
        // Balances from the whole invoice.
        EXPECT_NEAR(brojKIR(v, "Zir_Razlika"), 747.92 - 100.10, 1e-9);
        // 747.92 - 100.10 - 7.82 = 640 in all three cases. Payments and approvals belong to the
        // whole invoice, so setting them against a filtered 108 would give a false negative
        // balance.
        EXPECT_NEAR(brojKIR(v, "Razlika"), 747.92 - 100.10 - 7.82, 1e-9);
        // The list record says EUR, yet this domestic invoice without an exchange rate has to show
        // the home currency.
        EXPECT_EQ(v.value(S("Val_Oznaka")).toString(), S("rsd"));
    }
    // Filtered on a rate no line has: the invoice is not shown.
    SelekcijaKnjigeIR sel;
    sel.lngPorId = 9;
    EXPECT_EQ(knjigaIzlaznih::NapuniKnjigu(lista, sel).RecordCount(), 0);
}

// Value 0, no rate, a rate, a natural person, rows by ordinal with the last current.
TEST(KnjigaIzlaznih, GradnjaBezPrihoda) {
    RedListeKIR nula;
    nula.zirId = 1;
    nula.redBr = 3;
    // An advance of 10 closed against a value of 0: the share would be 10 / 0, which is what this
    // invoice is here to provoke.
    nula.zatvoreno = 10;
    RedListeKIR devizni;
    devizni.zirId = 2;
    devizni.redBr = 1;
    devizni.ino = true;
    devizni.vrednost = 1234.56;
    devizni.porez = 205.76;
    // The amounts are picked to come out round at the rate 117.25: the payment gives 1 and the
    // approval of 11.725 gives 0.1.
    devizni.placeno = 117.25;
    devizni.placenoDev = 1;
    devizni.odobreno = 11.725;
    devizni.kurs = 117.25;
    devizni.porId = 4;
    devizni.stopa = 7.5;
    // The copy keeps the amounts and even placenoDev of 1; besides the buyer, only the exchange
    // rate of 0 matters to its figures. A blank Zir_Placeno_Dev later shows that the list's own
    // currency amount is dropped as well.
    RedListeKIR osoba = devizni;
    osoba.zirId = 3;
    osoba.redBr = 2;
    osoba.plId = 0;
    osoba.flId = 9;
    osoba.kurs = 0;
    osoba.naziv = "Petrovic Ana";
    // With blnInostrani set the selection refuses domestic invoices, so the zero-value one has to
    // be foreign too or only two rows would come back.
    for (RedListeKIR* r : {&nula, &devizni, &osoba}) r->ino = true;
    SelekcijaKnjigeIR sel;
    sel.blnInostrani = true;
    // The records go in with ordinals 3, 1, 2, so the order checked below can come only from
    // sorting in the build.
    RecordSet v = knjigaIzlaznih::NapuniKnjigu(listaKIR({nula, devizni, osoba}), sel);
    ASSERT_EQ(v.RecordCount(), 3);
    EXPECT_EQ(v.value(S("Zir_Red_Br")).toInt(), 3);  // the last by ordinal is current
    v.MoveFirst();
    // By ordinal: the foreign one with a rate.
    EXPECT_EQ(v.value(S("Zir_ID")).toInt(), 2);
    EXPECT_EQ(v.value(S("Pl_Naziv")).toString(), S("Kupac,PIB:100200300"));
    // The decimal sign must be a point: the comma separates rates in this field, as in "20,8,20",
    // and "7,5" would read as two of them.
    EXPECT_EQ(v.value(S("Por_Stopa")).toString(), S("7.5"));
    EXPECT_EQ(v.value(S("Val_Oznaka")).toString(), S("EUR"));
    EXPECT_NEAR(brojKIR(v, "Zir_Vrednost_Dev"), 1234.56 / 117.25, 1e-9);
    EXPECT_NEAR(brojKIR(v, "Zir_Placeno_Dev"), 1, 1e-9);
    EXPECT_NEAR(brojKIR(v, "Odobreno_Dev"), 0.1, 1e-9);
    // The value in currency is about 10.5293; less 1 paid and 0.1 approved it leaves about 9.4293.
    EXPECT_NEAR(brojKIR(v, "Razlika_Dev"), 1234.56 / 117.25 - 1.1, 1e-9);
    EXPECT_NEAR(brojKIR(v, "Vrednost_Bez_Poreza"), 1028.80, 1e-9);
    v.MoveNext();
    // A natural person without a rate of exchange: no currency fields.
    EXPECT_EQ(v.value(S("Pl_Naziv")).toString(), S("Petrovic Ana,JMBG:100200300"));
    for (const char* polje : {"Zir_Vrednost_Dev", "Zir_Placeno_Dev", "Odobreno_Dev", "Razlika_Dev"})
        EXPECT_TRUE(v.value(QLatin1String(polje)).isNull()) << polje;
    v.MoveNext();
    // Value 0 with an advance closed: nothing divided, the advance whole.
    EXPECT_NEAR(brojKIR(v, "Iznos_Avansa"), 10, 1e-9);
    EXPECT_NEAR(brojKIR(v, "Iznos_Avansnog_Poreza"), 0, 1e-9);
    EXPECT_NEAR(brojKIR(v, "Vrednost_Bez_Poreza"), 0, 1e-9);
    // Neither a rate on the invoice nor a revenue line, so the text is empty and not "0", which
    // would claim a zero rate.
    EXPECT_EQ(v.value(S("Por_Stopa")).toString(), QString());
}

// ---- The statutory book

using PoljaKIR = std::map<int, std::optional<double>>;  // P7 ... P17; nullopt: blank

// One row of the finished book, given directly so that the statutory columns are tested apart from
// NapuniKnjigu. Cases name the members in designated initialisers, which C++ accepts only in the
// order of declaration, so moving a member here breaks them.
struct RacunKIRTest {
    int id = 1;
    double vrednost = 0, porez = 0, avans = 0;
    const char* stopa = "";
    const char* pozicija = "";
    bool inostrani = false, poklon = false;
    // When filled, the rate and position come from these lines and the two texts above stay empty;
    // when empty, the texts are what the columns are worked out from.
    QVector<knjigaAvansa::Prihod> prihodi;  // none: value-only
};

// Fills two things that belong together: the returned book rows and, in prihodi, the revenue lines
// under the same invoice id. The map is added to and not cleared, and at least one invoice is
// expected because the cursor is moved to the first row unconditionally.
RecordSet knjigaKIR(const std::vector<RacunKIRTest>& racuni, knjigaAvansa::Prihodi& prihodi) {
    RecordSet v = knjigaIzlaznih::NoviSkup();
    for (const RacunKIRTest& r : racuni) {
        v.AddNew();
        v.setValue(S("Zir_ID"), r.id);
        v.setValue(S("Zir_Red_Br"), r.id);
        v.setValue(S("Zir_Br_Dok"), QString::number(r.id));
        v.setValue(S("Zir_Datum"), QDateTime(QDate(2026, 3, 1), QTime()));
        v.setValue(S("Pl_Naziv"), S("Kupac,PIB:1"));
        v.setValue(S("Zir_Vrednost"), r.vrednost);
        v.setValue(S("Zir_Porez"), r.porez);
        v.setValue(S("Iznos_Avansa"), r.avans);
        v.setValue(S("Por_Stopa"), QLatin1String(r.stopa));
        v.setValue(S("Por_Pozicija"), QLatin1String(r.pozicija));
        // Taken from the vector itself so that the count in the row can't disagree with the lines
        // in the map.
        v.setValue(S("Broj_Prihoda"), int(r.prihodi.size()));
        v.setValue(S("Inostrani"), r.inostrani);
        v.setValue(S("Poklon"), r.poklon);
        v.Update();
        if (!r.prihodi.isEmpty()) prihodi[r.id] = r.prihodi;
    }
    v.MoveFirst();
    return v;
}

// Reads the current row and fills every index from 7 to 17, which lets uporediKIR use at() without
// checking.
PoljaKIR poljaKIR(const RecordSet& rs) {
    PoljaKIR m;
    for (int i = 7; i <= 17; ++i) {
        const QVariant v = rs.value(S("P") + QString::number(i));
        // Keeps a blank apart from 0, since the book uses both: a gift has P12 blank but P17 equal
        // to 0.
        m[i] = v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
    }
    return m;
}

// Compares all eleven columns, so an amount that lands in an extra column fails too and not only a
// wrong amount in an expected one.
void uporediKIR(const PoljaKIR& dobijeno, const PoljaKIR& ocekivano) {
    for (int i = 7; i <= 17; ++i) {
        SCOPED_TRACE("P" + std::to_string(i));
        // A column the case doesn't list must be blank; for "118 po 18" these are P8 to P11, P14
        // and P15.
        const auto o = ocekivano.count(i) ? ocekivano.at(i) : std::nullopt;
        const auto d = dobijeno.at(i);
        // Has to stop before the values are dereferenced below. It leaves only this helper, so the
        // remaining columns are skipped while the calling test goes on.
        ASSERT_EQ(d.has_value(), o.has_value());
        if (o) EXPECT_NEAR(*d, *o, 1e-9);
    }
}

TEST(KnjigaIzlaznih, KIRPoKolonama) {
    using knjigaAvansa::Prihod;
    struct Slucaj {
        const char* opis;
        // The others only occupy rate slots. In "treca stopa" the rates 20 and 10 take both, so
        // the invoice at 8 has nowhere to put its base and VAT: P7 and P16 are filled, P17 is 0.
        std::vector<RacunKIRTest> racuni;  // the first is checked
        bool inostrani;
        // The rates of the two slots, the higher first whatever the order of invoices, and 0 for
        // an unused one. The first slot fills P12 and P13, the second P14 and P15: with 20 and 10
        // present, 110 at 10 gives P14 of 100 and P15 of 10.
        double prva, druga;
        // Exempt amounts go by position and book: "001" to P8 at home and P10 in the foreign book,
        // "002" to P9 and P11. Both count in P16 but only "001" in P17, hence 300 and 200 in the
        // foreign case.
        PoljaKIR ocekivano;
    };
    // A closed advance reduces everything in proportion: 59 of 118 leaves half, so P7 is 59, the
    // base 50 and the VAT 9. With value 0 and VAT 5 the base is 0 - 5 = -5, P7 shows the 5 and P16
    // stays 0. In the goods case the exempt 100 joins the taxed base: 333.27 + 100 = 433.27 in P16
    // and P17.
    const std::vector<Slucaj> slucajevi = {
        {"118 po 18",
         {{.vrednost = 118, .porez = 18, .stopa = "18"}},
         false,
         18,
         0,
         {{7, 118}, {12, 100}, {13, 18}, {16, 100}, {17, 100}}},
        {"zatvoreno 59",
         {{.vrednost = 118, .porez = 18, .avans = 59, .stopa = "18"}},
         false,
         18,
         0,
         {{7, 59}, {12, 50}, {13, 9}, {16, 50}, {17, 50}}},
        {"poklon",
         {{.vrednost = 118, .porez = 18, .stopa = "18", .poklon = true}},
         false,
         18,
         0,
         {{7, 118}, {13, 18}, {16, 100}, {17, 0}}},
        {"samo porez",
         {{.vrednost = 0, .porez = 5, .stopa = "20"}},
         false,
         20,
         0,
         {{7, 5}, {12, -5}, {13, 5}, {16, 0}, {17, -5}}},
        {"treca stopa",
         {{.id = 1, .vrednost = 108, .porez = 8, .stopa = "8"},
          {.id = 2, .vrednost = 120, .porez = 20, .stopa = "20"},
          {.id = 3, .vrednost = 110, .porez = 10, .stopa = "10"}},
         false,
         20,
         10,
         {{7, 108}, {16, 100}, {17, 0}}},
        {"20 i 10 po slotovima",
         {{.id = 1, .vrednost = 110, .porez = 10, .stopa = "10"},
          {.id = 2, .vrednost = 1234.56, .porez = 205.76, .stopa = "20"}},
         false,
         20,
         10,
         {{7, 110}, {14, 100}, {15, 10}, {16, 100}, {17, 100}}},
        {"1.234,56 sa PDV 205,76",
         {{.vrednost = 1234.56, .porez = 205.76, .stopa = "20"}},
         false,
         20,
         0,
         {{7, 1234.56}, {12, 1028.80}, {13, 205.76}, {16, 1028.80}, {17, 1028.80}}},
        {"dve linije jedna 0",
         {{.vrednost = 118, .porez = 18, .prihodi = {{3, 18, 0, 0, ""}, {3, 18, 118, 18, ""}}}},
         false,
         18,
         0,
         {{7, 118}, {12, 100}, {13, 18}, {16, 100}, {17, 100}}},
        {"robna linija 3.333 x 99.99",
         {{.vrednost = 399.92 + 100,
           .porez = 66.65,
           .prihodi = {{4, 20, 399.92, 66.65, ""}, {1, 0, 100, 0, "001"}}}},
         false,
         20,
         0,
         {{7, 499.92}, {8, 100}, {12, 333.27}, {13, 66.65}, {16, 433.27}, {17, 433.27}}},
        {"inostrana knjiga",
         {{.vrednost = 300,
           .porez = 0,
           .inostrani = true,
           .prihodi = {{1, 0, 200, 0, "001"}, {5, 0, 100, 0, "002"}}}},
         true,
         0,
         0,
         {{7, 300}, {10, 200}, {11, 100}, {16, 300}, {17, 200}}},
        {"domaca oslobodjena 002",
         {{.vrednost = 50.05, .porez = 0, .pozicija = "002"}},
         false,
         0,
         0,
         {{7, 50.05}, {9, 50.05}, {16, 50.05}, {17, 0}}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // New for every case, because the invoice ids start from 1 again and lines left from an
        // earlier case would be taken for this one's.
        knjigaAvansa::Prihodi prihodi;
        const RecordSet v = knjigaKIR(c.racuni, prihodi);
        const knjigaIzlaznih::KIR k =
            knjigaIzlaznih::ZaKIR(v, c.inostrani, false, prihodi, [](int) {
                // Records the failure without stopping, and the empty set returned after it lets
                // the call finish.
                ADD_FAILURE() << "advances read with the parameter off";
                return RecordSet();
            });
        EXPECT_DOUBLE_EQ(k.stope.prva, c.prva);
        EXPECT_DOUBLE_EQ(k.stope.druga, c.druga);
        // Every invoice gives exactly one row while advances are not printed separately.
        ASSERT_EQ(k.redovi.RecordCount(), int(c.racuni.size()));
        // The result is const, so the cursor is moved on a clone.
        RecordSet r = k.redovi.Clone();
        r.MoveFirst();
        uporediKIR(poljaKIR(r), c.ocekivano);
        EXPECT_TRUE(r.value(S("P6")).isNull());
    }
}

// With the parameter on, the invoice prints whole and each advance it closes follows as a
// negative row "Av.r.:" with the invoice's buyer.
TEST(KnjigaIzlaznih, KIRSaPovezanimAvansima) {
    knjigaAvansa::Prihodi prihodi;
    // Same figures as "zatvoreno 59" above, where the advance is deducted inside the row. Here it
    // becomes a second row, and the two add up to the same: 118 - 59 = 59, base 100 - 50 and VAT
    // 18 - 9.
    const RecordSet v =
        knjigaKIR({{.vrednost = 118, .porez = 18, .avans = 59, .stopa = "18"}}, prihodi);
    // Counts the calls: one invoice must cause one read, as a second could print its advances
    // twice.
    int citanja = 0;
    const auto avansi = [&](int zirId) {
        ++citanja;
        EXPECT_EQ(zirId, 1);
        RecordSet a = RecordSet::napravi({{S("Zia_Red_Br"), AdoTip::adInteger, 4},
                                          {S("Zia_Datum"), AdoTip::adDate, 8},
                                          {S("Zira_Iznos"), AdoTip::adDouble, 8},
                                          {S("Zia_Porez"), AdoTip::adDouble, 8},
                                          {S("Por_Stopa"), AdoTip::adDouble, 8},
                                          {S("Por_Pozicija"), AdoTip::adVarWChar, 3}});
        a.AddNew();
        a.setValue(S("Zia_Red_Br"), 12);
        a.setValue(S("Zia_Datum"), QDateTime(QDate(2026, 2, 10), QTime()));
        // The amount closed includes its VAT: at 18, 59 holds 9 of VAT and a base of 50. The
        // values are positive here, and ZaKIR turns the sign.
        a.setValue(S("Zira_Iznos"), 59);
        a.setValue(S("Zia_Porez"), 9);
        a.setValue(S("Por_Stopa"), 18);
        a.setValue(S("Por_Pozicija"), S(""));
        a.Update();
        // Hands the set over at its first record, since AddNew and Update have left the cursor on
        // the new one.
        a.MoveFirst();
        return a;
    };
    const knjigaIzlaznih::KIR k = knjigaIzlaznih::ZaKIR(v, false, true, prihodi, avansi);
    EXPECT_EQ(citanja, 1);
    ASSERT_EQ(k.redovi.RecordCount(), 2);
    RecordSet r = k.redovi.Clone();
    r.MoveFirst();
    uporediKIR(poljaKIR(r), {{7, 118}, {12, 100}, {13, 18}, {16, 100}, {17, 100}});
    r.MoveNext();
    // The advance row takes no ordinal of its own, so the numbering in P1 counts invoices only.
    EXPECT_TRUE(r.value(S("P1")).isNull());
    EXPECT_EQ(r.value(S("P3")).toString(), S("Av.r.:12"));
    // The date of the advance itself, not the invoice's 1 March.
    EXPECT_EQ(r.value(S("P2")).toDate(), QDate(2026, 2, 10));
    // The advance set has no name column, so the buyer can come only from the invoice row above.
    EXPECT_EQ(r.value(S("P5")).toString(), S("Kupac,PIB:1"));
    uporediKIR(poljaKIR(r), {{7, -59}, {12, -50}, {13, -9}, {16, -50}, {17, -50}});
}

// Gifts come before the division into domestic and foreign: 1 gives the gift series even with the
// foreign flag set, while for 2 and 0 the flag decides.
TEST(KnjigaIzlaznih, SerijaKIR) {
    EXPECT_EQ(knjigaIzlaznih::SerijaKIR(1, true), S("POKLONI"));
    EXPECT_EQ(knjigaIzlaznih::SerijaKIR(2, true), S("INOSTRANI RA^UNI"));
    EXPECT_EQ(knjigaIzlaznih::SerijaKIR(0, false), S("DOMA]I RA^UNI"));
}

}  // namespace

#undef S
