// The invoice register's lists without the window: the row test of the selection, the buyer
// texts and the amounts in the invoice's currency, the lines' descriptions and prices with tax.
#include "sales/register/ListaRacuna.h"
#include "data/Sesija.h"

#include <gtest/gtest.h>
#include <functional>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// One query row of the invoice list with the fields the row test reads.
RecordSet upit(const std::function<void(QVector<QVariant>&)>& izmena = {}) {
    // The columns stand in the order of enum Polje and of the default row below. A column added or
    // moved here must be moved in all three, or a case changes another field than the one it
    // names.
    RecordSet rs = RecordSet::napravi({{s("Zir_Id"), AdoTip::adInteger, 4},
                                       {s("Zipor_Id"), AdoTip::adInteger, 4},
                                       {s("Pl_Id"), AdoTip::adInteger, 4},
                                       {s("Fl_Id_Akviziter"), AdoTip::adInteger, 4},
                                       {s("Zlg_Id"), AdoTip::adInteger, 4},
                                       {s("Npl_Id"), AdoTip::adInteger, 4},
                                       {s("Ugo_Id"), AdoTip::adInteger, 4},
                                       {s("Pj_Id_Komitenta"), AdoTip::adInteger, 4},
                                       {s("Zir_Datum"), AdoTip::adDate, 8},
                                       {s("Zir_Ima_Porez"), AdoTip::adBoolean, 1},
                                       {s("Zir_Proknjizeno"), AdoTip::adBoolean, 1},
                                       {s("Komision"), AdoTip::adInteger, 4},
                                       {s("Zir_Poklon"), AdoTip::adBoolean, 1},
                                       {s("Inostrani"), AdoTip::adBoolean, 1},
                                       {s("Zir_Red_Br"), AdoTip::adInteger, 4}});
    // The row the cases start from: invoice 7 of order 3, buyer 5, no unit (0), 15 March 2026,
    // with tax (-1 is true), not posted, ordinal 12. A case expecting true or false without a row
    // change is judged against these numbers.
    QVector<QVariant> r{7,  3, 5, 6, 8, 9, 10, 0, QDateTime(QDate(2026, 3, 15), QTime(0, 0)),
                        -1, 0, 0, 0, 0, 12};
    // The change must come before dodajRed, so that the set receives the changed values. Calling
    // an empty std::function would throw, hence the test for it.
    if (izmena) izmena(r);
    rs.dodajRed(r);
    rs.zavrsiUcitavanje();
    return rs;
}

// Zero-based positions in the vector that upit passes to a case, so r[PjId] is index 7. The enum
// is unscoped so that its names convert to an index without a cast.
enum Polje {
    ZirId,
    ZiporId,
    PlId,
    AkvId,
    ZlgId,
    NplId,
    UgoId,
    PjId,
    Datum,
    Porez,
    Knj,
    Komision,
    Poklon,
    Ino,
    RedBr
};

// Each rule on its own, the two opening ids deciding alone, and an empty value never firing.
TEST(ListaRacuna, RacunUSelekciji) {
    // One rule per case: sel alters a default selection, red alters the default row, and zirId and
    // ziporId are the opening ids, 0 meaning none. opis is printed when the case fails.
    struct Slucaj {
        const char* opis;
        std::function<void(SelekcijaRacuna&)> sel;
        std::function<void(QVector<QVariant>&)> red;
        int zirId = 0, ziporId = 0;
        bool prolazi;
    };
    // Leaves the default row as it is; the cases need a callable here because c.sel and c.red are
    // handed on without a default.
    const auto prazno = [](QVector<QVariant>&) {};
    const auto bez = [](SelekcijaRacuna&) {};
    // An invalid QVariant plays the database NULL. The lambdas that use it capture by reference,
    // so it must outlive the table.
    const QVariant nista;
    // Most refusals come from a criterion that differs from the default row, such as agent 1
    // against 6. Two codes need care: unit -1 asks for invoices without a unit, so 0 passes and 2
    // fails, and bytKomisionaRoba 1 accepts Komision 0 and refuses 1, while 0 refuses Komision 0.
    // A NULL date, tax flag, Komision or ordinal passes even where the default value would fail.
    const Slucaj slucajevi[] = {
        {"bez kriterijuma", bez, prazno, 0, 0, true},
        {"kupac isti", [](auto& x) { x.lngPlId = 5; }, prazno, 0, 0, true},
        {"kupac drugi", [](auto& x) { x.lngPlId = 4; }, prazno, 0, 0, false},
        {"akviziter", [](auto& x) { x.lngFlIdAkv = 1; }, prazno, 0, 0, false},
        {"lager", [](auto& x) { x.lngZlgId = 1; }, prazno, 0, 0, false},
        {"nacin placanja", [](auto& x) { x.lngNplId = 1; }, prazno, 0, 0, false},
        {"ugovor", [](auto& x) { x.lngUgoId = 1; }, prazno, 0, 0, false},
        {"pj", [](auto& x) { x.lngPjKomitentaId = 2; }, prazno, 0, 0, false},
        {"bez pj, racun bez pj", [](auto& x) { x.lngPjKomitentaId = -1; }, prazno, 0, 0, true},
        {"bez pj, racun sa pj", [](auto& x) { x.lngPjKomitentaId = -1; },
         [](auto& r) { r[PjId] = 2; }, 0, 0, false},
        {"pre perioda", [](auto& x) { x.dtOd = QDateTime(QDate(2026, 3, 16), QTime(0, 0)); },
         prazno, 0, 0, false},
        {"posle perioda", [](auto& x) { x.dtDo = QDateTime(QDate(2026, 3, 14), QTime(0, 0)); },
         prazno, 0, 0, false},
        {"prazan datum", [](auto& x) { x.dtOd = QDateTime(QDate(2026, 3, 16), QTime(0, 0)); },
         [&](auto& r) { r[Datum] = nista; }, 0, 0, true},
        {"samo bez poreza", [](auto& x) { x.bytPorez = 2; }, prazno, 0, 0, false},
        {"samo sa porezom", [](auto& x) { x.bytPorez = 1; }, prazno, 0, 0, true},
        {"porez prazan", [](auto& x) { x.bytPorez = 2; }, [&](auto& r) { r[Porez] = nista; }, 0, 0,
         true},
        {"samo proknjizeni", [](auto& x) { x.bytProknjizeno = 1; }, prazno, 0, 0, false},
        {"samo neproknjizeni", [](auto& x) { x.bytProknjizeno = 2; }, prazno, 0, 0, true},
        {"komision da", [](auto& x) { x.bytKomisionaRoba = 1; }, prazno, 0, 0, true},
        {"komision da, racun komisioni", [](auto& x) { x.bytKomisionaRoba = 1; },
         [](auto& r) { r[Komision] = 1; }, 0, 0, false},
        {"komision ne", [](auto& x) { x.bytKomisionaRoba = 0; }, prazno, 0, 0, false},
        {"komision prazan", [](auto& x) { x.bytKomisionaRoba = 0; },
         [&](auto& r) { r[Komision] = nista; }, 0, 0, true},
        {"samo pokloni", [](auto& x) { x.bytPokloni = 1; }, prazno, 0, 0, false},
        {"bez poklona, poklon", [](auto& x) { x.bytPokloni = 0; }, [](auto& r) { r[Poklon] = -1; },
         0, 0, false},
        {"druga serija", [](auto& x) { x.blnInostrani = true; }, prazno, 0, 0, false},
        {"rbr od", [](auto& x) { x.lngRbrOd = 13; }, prazno, 0, 0, false},
        {"rbr do", [](auto& x) { x.lngRbrDo = 11; }, prazno, 0, 0, false},
        {"rbr prazan", [](auto& x) { x.lngRbrOd = 13; }, [&](auto& r) { r[RedBr] = nista; }, 0, 0,
         true},
        {"jedan racun odlucuje sam",
         [](auto& x) {
             // Series and buyer 4 would each refuse the row by themselves, yet opening id 7
             // matches Zir_Id and the row passes.
             x.blnInostrani = true;
             x.lngPlId = 4;
         },
         prazno, 7, 0, true},
        {"drugi racun", bez, prazno, 8, 0, false},
        {"porudzbina odlucuje sama", [](auto& x) { x.lngZlgId = 1; }, prazno, 0, 3, true},
        {"druga porudzbina", bez, prazno, 0, 4, false},
    };
    for (const Slucaj& c : slucajevi) {
        // A new selection for each case, so that no criterion carries over from the one before.
        SelekcijaRacuna sel;
        c.sel(sel);
        const RecordSet r = upit(c.red);
        EXPECT_EQ(IrLista::RacunUSelekciji(r, sel, c.zirId, c.ziporId), c.prolazi) << c.opis;
    }
}

// Buyer texts with and without addresses; amounts divided by the rate under "Devize", a rate of
// 0 counting as 1 and the margin never divided.
TEST(ListaRacuna, KupacIIznosi) {
    // Pl_ columns describe a legal person as the buyer and Fl_ columns a natural one; each row
    // below fills just one of the two groups.
    RecordSet rs = RecordSet::napravi({{s("Zir_Id"), AdoTip::adInteger, 4},
                                       {s("Pl_Naziv"), AdoTip::adVarWChar, 100},
                                       {s("Pl_PIB"), AdoTip::adVarWChar, 20},
                                       {s("Pl_Adresa"), AdoTip::adVarWChar, 100},
                                       {s("Fl_Naziv"), AdoTip::adVarWChar, 100},
                                       {s("Fl_Adresa"), AdoTip::adVarWChar, 100},
                                       {s("Fl_Telefon"), AdoTip::adVarWChar, 20},
                                       {s("Fl_Mobilni"), AdoTip::adVarWChar, 20},
                                       {s("Zir_Kurs"), AdoTip::adDouble, 8},
                                       {s("Zir_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Zir_Porez"), AdoTip::adDouble, 8},
                                       {s("Nabavna_Vrednost"), AdoTip::adDouble, 8},
                                       {s("RuC"), AdoTip::adDouble, 8},
                                       {s("Inostrani"), AdoTip::adBoolean, 1},
                                       {s("Otp"), AdoTip::adInteger, 4}});
    // Rate 2, value 200 and tax 40: under "Devize" the value shows 100 and the value without tax
    // (200 - 40) / 2 = 80. The name is padded to show that it gets trimmed.
    rs.dodajRed({1, s(" Kupac "), s("101"), s("Ulica 1"), QVariant(), QVariant(), QVariant(),
                 QVariant(), 2.0, 200.0, 40.0, 100.0, 60.0, -1, 0});
    // Rate 0, so 200 stays 200 in both passes. The address holds a CR LF break, which the expected
    // text has as a plain LF, with the two phones on a line of their own.
    rs.dodajRed({2, QVariant(), QVariant(), QVariant(), s("Peric Pera"), s("Put 2\r\nStan 3"),
                 s("011"), s("064"), 0.0, 200.0, 40.0, 100.0, 60.0, -1, 2});
    rs.zavrsiUcitavanje();
    SelekcijaRacuna sel;
    // Both rows carry Inostrani -1. The selection has to ask for the same series, since the row
    // test refuses a row of the other one.
    sel.blnInostrani = true;
    // An empty start date sets no lower limit; the rows here have no Zir_Datum column.
    sel.dtOd = QDateTime();
    // vrednost1 and vrednost2 are the expected Zir_Vrednost of the first and second row. With
    // addresses on, the legal buyer's text carries the address in place of the PIB.
    struct Slucaj {
        bool adrese, devize;
        const char *pl, *fl;
        double vrednost1, vrednost2, bezPoreza1;
    } const slucajevi[] = {
        {false, false, "Kupac,PIB:101", "Peric Pera", 200, 200, 160},
        {true, true, "Kupac\r\nUlica 1", "Peric Pera\nPut 2\nStan 3; \n011 064", 100, 200, 80},
    };
    for (const Slucaj& c : slucajevi) {
        sel.blnPrikazatiAdrese = c.adrese;
        // The same source set serves both passes, so it is rewound before it is read again.
        rs.MoveFirst();
        RecordSet l = IrLista::NapuniListu(rs, sel, 0, 0, c.devize);
        // A fatal check, since the reads below need both rows to be there.
        ASSERT_EQ(l.RecordCount(), 2);
        l.MoveFirst();
        EXPECT_EQ(l.value(s("Kupac")).toString(), s(c.pl));
        EXPECT_DOUBLE_EQ(l.value(s("Zir_Vrednost")).toDouble(), c.vrednost1);
        EXPECT_DOUBLE_EQ(l.value(s("Vrednost_Bez_Poreza")).toDouble(), c.bezPoreza1);
        // The margin is 200 - 40 - 100 = 60 and stays 60 in the "Devize" pass, although the rate
        // is 2.
        EXPECT_DOUBLE_EQ(l.value(s("RuC")).toDouble(), 60);
        // A count of 0 delivery notes comes out as null, while the second row's 2 is kept as a
        // number.
        EXPECT_TRUE(l.value(s("Otp")).isNull());
        l.MoveNext();
        EXPECT_EQ(l.value(s("Kupac")).toString(), s(c.fl));
        EXPECT_DOUBLE_EQ(l.value(s("Zir_Vrednost")).toDouble(), c.vrednost2);
        EXPECT_EQ(l.value(s("Otp")).toInt(), 2);
    }
}

// The description by the two parameters and the layout value; the price with tax in the shown
// currency: 117.5 gives 10.00 and 10.80 where dinars show 1,175.00 and 1,269.00.
TEST(ListaRacuna, StavkeOpisICena) {
    // sifraDob and staraSifra are the two parameters, tip the layout value, dob and stara the
    // codes that may be added. The supplier's code follows a colon; with both parameters on, the
    // old code in brackets takes its place; an empty code adds nothing; "kresin" drops both.
    struct Opis {
        bool sifraDob, staraSifra;
        const char *tip, *dob, *stara, *opis;
    } const opisi[] = {
        {false, false, "", "A-17", "123", "Vijak"}, {true, false, "", "A-17", "123", "Vijak:A-17"},
        {true, false, "", "", "123", "Vijak"},      {true, true, "", "A-17", "123", "Vijak (123)"},
        {false, true, "", "A-17", "", "Vijak"},     {true, true, "kresin", "A-17", "123", "Vijak"},
    };
    for (const Opis& c : opisi) {
        // OpisStavke gets just the name and the two codes as arguments and takes the settings from
        // the session, so they must be set before the call.
        sesija().blnIRSifraDob = c.sifraDob;
        sesija().blnIRStaraSifra = c.staraSifra;
        sesija().strTipIR = s(c.tip);
        EXPECT_EQ(IrLista::OpisStavke(s("Vijak"), s(c.dob), s(c.stara)), s(c.opis)) << c.opis;
    }
    // The session is shared by the whole test program, so the settings are put back for whatever
    // runs next.
    sesija().blnIRSifraDob = sesija().blnIRStaraSifra = false;
    sesija().strTipIR.clear();

    RecordSet linije = RecordSet::napravi({{s("Sir_Id"), AdoTip::adInteger, 4},
                                           {s("Rob_NAZIV"), AdoTip::adVarWChar, 50},
                                           {s("Sir_Cena"), AdoTip::adDouble, 8},
                                           {s("Sir_Rabat"), AdoTip::adDouble, 8},
                                           {s("Por_Stopa"), AdoTip::adInteger, 4},
                                           {s("Sir_Porez"), AdoTip::adDouble, 8},
                                           {s("Sir_Vrednost"), AdoTip::adDouble, 8},
                                           {s("Por_Id"), AdoTip::adInteger, 4}});
    // 1175 less 10% is 1057.50; 20% tax on that is 211.50, which together make 1269.
    linije.dodajRed({1, s("Vijak"), 1175.0, 10.0, 20, 211.5, 1269.0, QVariant()});
    linije.zavrsiUcitavanje();
    // At 117.5, 1175 becomes 10 and 1269 becomes 10.8. The last tuple shows that rate 0 counts as
    // 1 for the lines too, so nothing is divided by zero.
    for (const auto& [kurs, cena, saPdv, vrednost] :
         {std::tuple{117.5, 10.0, 10.8, 10.8}, std::tuple{1.0, 1175.0, 1269.0, 1269.0},
          std::tuple{0.0, 1175.0, 1269.0, 1269.0}}) {
        // Each rate reads the same source lines, so the set goes back to its first row.
        linije.MoveFirst();
        RecordSet st = IrLista::NapuniStavke(linije, kurs);
        ASSERT_EQ(st.RecordCount(), 1);
        // The divided amounts are binary fractions, so they are compared within 1e-9 instead of
        // exactly.
        EXPECT_NEAR(st.value(s("Sir_Cena")).toDouble(), cena, 1e-9) << kurs;
        EXPECT_NEAR(st.value(s("Sir_Cena_PDV")).toDouble(), saPdv, 1e-9) << kurs;
        EXPECT_NEAR(st.value(s("Sir_Vrednost")).toDouble(), vrednost, 1e-9) << kurs;
        // The source line has a null Por_Id, and it must stay null instead of turning into 0.
        EXPECT_TRUE(st.value(s("Por_ID")).isNull());
    }
}

}  // namespace
