// The goods-advance register with its dialogs: the checks of both dialogs, the pair of prices,
// taking the tax out of a service's price, the line cascade through the register, the list and
// its buyer texts, revenue forming from a row on, copying whole or not at all, the selection
// lines, the print dispatch, the payment summary and the print lines.
#include "sales/avansi/RobniAvansi.h"
#include "core/modMetod.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/TestKuka.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "sales/avansi/F_IR_Avans_Stavka_Det.h"
#include "sales/avansi/F_Ir_Avansi_Lista.h"
#include "sales/avansi/F_Ir_Avansi_Rob_Sel.h"
#include "sales/avansi/F_Ir_Avansni_Rob_Det.h"
#include "sales/avansi/clsSirAvansni.h"
#include "sales/avansi/clsZirAvansniRob.h"
#include "tests/sales/avansi/KnjigaAvansa.h"
#include "ui/DatumPolje.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <set>

using namespace zorel;
using robniAvansi::Varijanta;

namespace {

// ---- Without a database

TEST(RobniAvansi, ProvereZaglavlja) {
    // A set of input that passes every check. The value is empty on purpose of the rule being
    // tested: it may be left out, but if something is entered it must be a number.
    const robniAvansi::UnosZaglavlja dobro{.rbr = "3",
                                           .brDok = "0003/26",
                                           .imaDatum = true,
                                           .kupac = "Kupac",
                                           .tekuciTag = "1",
                                           .vrednost = ""};
    // A case spoils the good input and names the message that must follow. An empty message means
    // that the input is accepted, as in the last case, which changes nothing.
    struct Slucaj {
        std::function<void(robniAvansi::UnosZaglavlja&)> izmena;
        const char* poruka;
    } slucajevi[] = {
        {[](auto& u) { u.rbr = ""; }, "Redni broj je obavezan za unos!"},
        {[](auto& u) { u.rbr = "12,5"; }, "Redni broj je neispravno une{en!"},
        {[](auto& u) { u.rbr = "a"; }, "Redni broj je neispravno une{en!"},
        {[](auto& u) { u.brDok = ""; }, "Broj dokumenta niste uneli !"},
        {[](auto& u) { u.imaDatum = false; }, "Datum niste uneli !"},
        {[](auto& u) { u.kupac = ""; }, "Kupac je obavezan za unos!"},
        {[](auto& u) { u.tekuciTag = ""; }, "Teku}i ra~un niste uneli !"},
        {[](auto& u) { u.vrednost = "12x"; }, "Vrednost niste dobro uneli !"},
        {[](auto& u) {
             // Two fields are wrong at once. The ordinal is checked before the buyer, so its
             // message is the one returned.
             u.rbr = "";
             u.kupac = "";
         },
         "Redni broj je obavezan za unos!"},
        {[](auto&) {}, ""},
    };
    for (const Slucaj& c : slucajevi) {
        // Every case works on a fresh copy, so one case's mistake does not carry over into the
        // next.
        robniAvansi::UnosZaglavlja u = dobro;
        c.izmena(u);
        EXPECT_EQ(robniAvansi::ProveriZaglavlje(u), QString::fromLatin1(c.poruka)) << c.poruka;
    }
}

// A line needs an ordinal, an article and a rate. An ordinal of one space counts as missing, while
// "1,5" counts as badly entered, because it has to be a whole number. Quantity, price and discount
// may all be empty, but text that is not a number is refused with the field's own message.
TEST(RobniAvansi, ProvereStavke) {
    const robniAvansi::UnosStavke dobro{.redBr = "1", .robaTag = "5", .stopaTag = "4"};
    struct Slucaj {
        std::function<void(robniAvansi::UnosStavke&)> izmena;
        const char* poruka;
    } slucajevi[] = {
        {[](auto& u) { u.redBr = " "; }, "Redni broj niste uneli !"},
        {[](auto& u) { u.redBr = "1,5"; }, "Redni broj niste dobro uneli !"},
        {[](auto& u) { u.robaTag = ""; }, "Robu niste uneli !"},
        {[](auto& u) { u.stopaTag = ""; }, "Porez niste uneli !"},
        {[](auto& u) { u.kolicina = "dva"; }, "Koli~inu niste dobro uneli !"},
        {[](auto& u) { u.cena = "1o0"; }, "Cenu niste dobro uneli !"},
        {[](auto& u) { u.rabat = "%"; }, "Rabat niste dobro uneli !"},
        {[](auto& u) { u.kolicina = u.cena = u.rabat = ""; }, ""},
    };
    for (const Slucaj& c : slucajevi) {
        robniAvansi::UnosStavke u = dobro;
        c.izmena(u);
        EXPECT_EQ(robniAvansi::ProveriStavku(u), QString::fromLatin1(c.poruka)) << c.poruka;
    }
}

// The printing type decides the variant, and the variant decides the routine. A type without a
// variant gives an empty optional, and so does an empty type; a caller has to be ready for that.
// The spelling of the types, capitals included, is compared as the table gives it.
TEST(RobniAvansi, Varijante) {
    struct Slucaj {
        const char* tip;
        std::optional<Varijanta> v;
        const char* rutina;
    } slucajevi[] = {
        {"tip 1", Varijanta::Tip1, "StampajAvansTip1"},
        {"KLIV", Varijanta::Tip1, "StampajAvansTip1"},
        {"TORNAL", Varijanta::Tip1BezZaglavlja, "StampajAvansTip1BezZaglavlja"},
        {"Tambera", Varijanta::Tip2, "StampajAvansTip2"},
        {"KAMBOR", Varijanta::Dorazo, "StampajAvansDorazo"},
        {"ZEMBA", Varijanta::DorazoProstorZaglavlja, "StampajAvansDorazoProstorZaglavlja"},
        {"DORAZO", Varijanta::DorazoPravnoLice, "StampajAvansDorazoPravnoLice"},
        {"BRAVEN", Varijanta::Tip3, "StampajAvansTip3"},
        {"NORVO TIM", Varijanta::Tip4, "StampajAvansTip4"},
        {"KOLMAR", Varijanta::Kolmar, "StampajAvansKolmar"},
        {"SEVRA", Varijanta::KolmarBezJedinica, "StampajAvansKolmarBezJedinica"},
        {"PELIKA", Varijanta::DomaciPDV, "StampajDomaciAvansPDV"},
        {"TIP 5", std::nullopt, ""},
        {"TIP 6", std::nullopt, ""},
        {"RAMIN", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    std::set<QString> rutine;
    for (const Slucaj& c : slucajevi) {
        const auto v = robniAvansi::VarijantaStampe(QString::fromLatin1(c.tip));
        EXPECT_EQ(v, c.v) << c.tip;
        // The name of a routine is asked for only when there is a variant, because an empty
        // optional must not be dereferenced.
        if (v) {
            EXPECT_EQ(robniAvansi::ImeRutine(*v), QString::fromLatin1(c.rutina));
            rutine.insert(robniAvansi::ImeRutine(*v));
        }
    }
    // Twelve types in the table have a variant, but the first two share one, which leaves eleven.
    // A smaller set would mean that two variants had been given the same routine.
    EXPECT_EQ(rutine.size(), 11u);
    EXPECT_EQ(robniAvansi::ImeIzgleda(Varijanta::Tip4), QStringLiteral("rpt_TIP_4_AIR"));
    // The address is divided at the @ sign. Without one the whole text goes into the first part
    // and the second stays empty.
    EXPECT_EQ(robniAvansi::PodeliEmail(QStringLiteral("info@firma.rs")),
              std::make_pair(QStringLiteral("info"), QStringLiteral("firma.rs")));
    EXPECT_EQ(robniAvansi::PodeliEmail(QStringLiteral("info.firma.rs")),
              std::make_pair(QStringLiteral("info.firma.rs"), QString()));
}

// The advance is worth 1000 in all cases. Without payments there is just a caption, chosen by the
// flag. With payments the caption is "Ukupno:" for either value of the flag, followed by the rest:
// 1000 - 1000.40 = -0.40 counts as paid in full, and 1000 - 400 = 600 as paid in part.
TEST(RobniAvansi, SazetakUplata) {
    const auto iznos = [](double v) { return modRs::Formatiraj(v, QStringLiteral("##,##0.00")); };
    struct Slucaj {
        robniAvansi::Uplate u;
        bool referentna;
        QString ukupno, zaUplatu, datumi;
    } slucajevi[] = {
        {{}, true, "Upla}eno:", "", ""},
        {{}, false, "Za uplatu:", "", ""},
        {{1000.40, "05.03.2011, 10.03.2011"},
         true,
         "Ukupno:",
         "Za uplatu: -0,40",
         "Avans upl}en u celosti: 05.03.2011, 10.03.2011.g."},
        {{400, "05.03.2011"},
         false,
         "Ukupno:",
         "Za uplatu: 600,00",
         "Deo avansa u iznosu od 400,00 upl}en: 05.03.2011.g."},
    };
    for (const Slucaj& c : slucajevi) {
        // The amounts in the summary's texts use a decimal comma, while Formatiraj gives a decimal
        // point, as the last check of this test shows. Sazetak's texts therefore cannot be
        // compared with the plain output of Formatiraj.
        const auto s = robniAvansi::Sazetak(1000, c.u, c.referentna);
        EXPECT_EQ(s.ukupno, c.ukupno);
        EXPECT_EQ(s.zaUplatu, c.zaUplatu);
        EXPECT_EQ(s.datumiUplata, c.datumi);
    }
    EXPECT_EQ(iznos(-0.4), QStringLiteral("-0.40"));
}

// Builds the source lines in memory and runs them through four variants, which differ in where the
// description comes from and in how the base is worked out.
TEST(RobniAvansi, LinijeStampe) {
    RecordSet st = RecordSet::napravi({{"Sia_Red_Br", AdoTip::adInteger, 4},
                                       {"Sia_Opis", AdoTip::adVarWChar, 0},
                                       {"Rob_NAZIV", AdoTip::adVarWChar, 0},
                                       {"Sia_Kolicina", AdoTip::adDouble, 8},
                                       {"Jm_Oznaka", AdoTip::adVarWChar, 0},
                                       {"Sia_Cena", AdoTip::adDouble, 8},
                                       {"Sia_Rabat", AdoTip::adDouble, 8},
                                       {"Por_Stopa", AdoTip::adDouble, 8},
                                       {"Sia_Porez", AdoTip::adDouble, 8},
                                       {"Sia_Vrednost", AdoTip::adDouble, 8}});
    // Appends one source line; the fields are set between AddNew and Update, which completes the
    // row. The amounts are 2 × 50 less 10 % = 90 with tax 18, but the value is 110 and not 108.
    // That keeps the two ways of getting a base apart: 90 from price and discount, 92 from value
    // less tax.
    const auto red = [&](const char* opis) {
        st.AddNew();
        st.setValue("Sia_Red_Br", 1);
        st.setValue("Sia_Opis", QString::fromLatin1(opis));
        st.setValue("Rob_NAZIV", QStringLiteral("Vijak"));
        st.setValue("Sia_Kolicina", 2);
        st.setValue("Sia_Cena", 50);
        st.setValue("Sia_Rabat", 10);
        st.setValue("Por_Stopa", 20);
        st.setValue("Sia_Porez", 18);
        st.setValue("Sia_Vrednost", 110);
        st.Update();
    };
    // A description of spaces counts as blank. The first line thus shows what a variant puts in
    // its place, and the second shows whether a real description is used.
    red("  ");
    red("Opis");
    // Tip1 and Tip4 use the article's name for a blank description and take the base from price
    // and discount, 90. Kolmar prints the name on both lines and takes 110 - 18 = 92. DomaciPDV
    // leaves a blank description empty and shows 2 × 50 = 100 with the discount 0.
    struct Slucaj {
        Varijanta v;
        const char* opis1;
        const char* opis2;
        double osnovica, rabat;
    } slucajevi[] = {{Varijanta::Tip1, "Vijak", "Opis", 90, 10},
                     {Varijanta::Tip4, "Vijak", "Opis", 90, 10},
                     {Varijanta::Kolmar, "Vijak", "Vijak", 92, 10},
                     {Varijanta::DomaciPDV, "", "Opis", 100, 0}};
    for (const Slucaj& c : slucajevi) {
        // All four variants read the same source recordset, so LinijeStampe must return both lines
        // wherever the previous call left its position.
        RecordSet l = robniAvansi::LinijeStampe(st, c.v);
        ASSERT_EQ(l.RecordCount(), 2);
        EXPECT_EQ(l.value("Opis").toString(), QString::fromLatin1(c.opis1));
        EXPECT_DOUBLE_EQ(l.value("Osnovica").toDouble(), c.osnovica);
        EXPECT_DOUBLE_EQ(l.value("Rabat").toDouble(), c.rabat);
        l.MoveNext();
        EXPECT_EQ(l.value("Opis").toString(), QString::fromLatin1(c.opis2));
    }
}

// ---- With a database

class RobniAvansiDb : public test::KnjigaAvansaDb {
  protected:
    // The base fixture comes first, since the inserts below need its database. The session and the
    // kept selection outlive a single test, so they are put back to known values here.
    void SetUp() override {
        KnjigaAvansaDb::SetUp();
        robniAvansi::Zapamcena() = {};  // whatever an earlier register kept
        sesija().strTipIR.clear();
        sesija().blnPotpunoZakljucavanje = false;
        sesija().blnJednosmernoKnjizenje = false;
        // The bank is entered before the account because the account refers to it by id.
        banka =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('B', 'Banka') "
               "RETURNING Pl_Id");
        racun =
            id("INSERT INTO Tekuci_Racuni (Bank_Id, Tr_Broj) VALUES (:b, '160-1') "
               "RETURNING Tr_Id",
               {{t("b"), banka}});
        robaId = roba("Vijak", 2);
    }
    // The kept selection is cleared again, so a later test's register does not open with
    // conditions left by this one.
    void TearDown() override {
        robniAvansi::Zapamcena() = {};
        KnjigaAvansaDb::TearDown();
    }
    // The name is also used as the code, so one test should not enter two articles with the same
    // name. The type id matters to the price question: 2 is used for an ordinary article and 1 for
    // a service.
    int roba(const char* naziv, int trId, double cena = 0) {
        return id(
            "INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV, Por_Id, Rob_Cena) "
            "VALUES (1, :t, :s, :s, 4, :c) RETURNING Rob_Id",
            {{t("t"), trId}, {t("s"), t(naziv)}, {t("c"), cena}});
    }
    // Enters an advance through the class that the program uses and returns the new id. The
    // initial values are set first, since the fields assigned after them would otherwise be lost.
    // For a natural person pl is 0 and fl carries the id.
    int robni(int pl, bool imaPorez = true, QDateTime datum = dan(2026, 3, 1), int fl = 0) {
        clsZirAvansniRob r;
        r.PostaviInicijalneVrednosti(false);
        r.lngPlId = pl;
        r.lngFlId = fl;
        r.lngTrId = racun;
        r.datDatum = datum;
        r.blnImaPorez = imaPorez;
        return r.Dodaj();
    }
    // Adds a line through its class, so the header's totals and the revenue lines are recalculated
    // as they are in the program. The price is without tax: 1 × 100 at 20 % gives the advance a
    // value of 120.
    int linija(int ziaId, double kolicina, double cena, double rabat, int porId = test::kPor20) {
        clsSirAvansni s;
        s.PostaviInicijalneVrednosti(ziaId);
        s.lngRobId = robaId;
        s.lngPorId = porId;
        s.dblKolicina = kolicina;
        s.dblCena = cena;
        s.dblRabat = rabat;
        return s.Dodaj(ziaId);
    }
    // A column name cannot be a bound parameter, so it is joined into the statement; the id is
    // bound.
    double polje(const char* kolona, int ziaId) {
        return Sql::skalar(db(), t("SELECT ") + t(kolona) + t(" FROM Zia_Rac WHERE Zia_Id = :x"),
                           {{t("x"), ziaId}})
            .toDouble();
    }
    int broj(const char* sql, int x) { return Sql::skalar(db(), t(sql), {{t("x"), x}}).toInt(); }
    // The register opened on the list of its first opening.
    std::unique_ptr<F_Ir_Avansi_Lista> registar() {
        // Show fills the list, so advances, flags and session settings must be in place before
        // this call. What is changed in the tables later is not in the rows already read.
        auto r = std::make_unique<F_Ir_Avansi_Lista>();
        r->Show();
        return r;
    }
    // A fingerprint of the three tables that an advance is made of. Equal fingerprints before and
    // after an operation show that it left nothing behind in any of them.
    QString otisak() {
        return test::otisakTabela(db(), {t("Zia_Rac"), t("Sia_Rac"), t("Ir_Avansni_Prihodi")});
    }
    int banka = 0, racun = 0, robaId = 0;
};

// The checks of the header dialog in their order, each titled "Avansni izlazni ra~un"; a new
// advance proposes its number and saves with an account.
TEST_F(RobniAvansiDb, ZaglavljeDijalog) {
    // EditMod 2 opens the dialog for a new advance. In an empty table Ucitaj proposes the ordinal
    // 1 and the number 0001/26.
    F_Ir_Avansni_Rob_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    EXPECT_EQ(d.txtRbr->text(), t("1"));
    EXPECT_EQ(d.txtBrDok->text(), t("0001/26"));
    EXPECT_TRUE(d.chkImaPorez->isChecked());
    EXPECT_EQ(d.txtVrednost->text(), t("0"));
    // Clears the messages before the click, so the checks see the messages of one attempt only.
    const auto snimi = [&] {
        poruke.poruke.clear();
        d.findChild<QPushButton*>(t("cmdSnimi"))->click();
    };
    // The ordinal, number and date are already proposed, so the buyer is the first thing missing.
    // Each later attempt fills one gap and reaches the next check.
    snimi();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, t("Kupac je obavezan za unos!"));
    EXPECT_EQ(poruke.poruke[0].naslov, t("Avansni izlazni ra~un"));
    // The buyer's tag is the id with the prefix PL, while the account's tag below is the bare id.
    // The dialog reads the choice from the tag, so setting the text alone would not select a
    // buyer.
    d.lblPL->setProperty("Tag", t("PL%1").arg(kupac));
    d.lblPL->setText(t("Kupac"));
    snimi();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, t("Teku}i ra~un niste uneli !"));
    d.lblTR->setProperty("Tag", QString::number(racun));
    d.txtVrednost->setText(t("1o"));
    snimi();
    EXPECT_EQ(poruke.poruke.at(0).tekst, t("Vrednost niste dobro uneli !"));
    // An empty value passes the check and is stored as 0. The total of a goods advance comes from
    // its lines, and there are none yet.
    d.txtVrednost->clear();
    snimi();
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_GT(d.Zia_Id, 0);
    EXPECT_EQ(polje("Zia_Vrednost", d.Zia_Id), 0);
    EXPECT_EQ(broj("SELECT Tr_Id FROM Zia_Rac WHERE Zia_Id = :x", d.Zia_Id), racun);
}

// The price pair at 20 %, a rate chosen after the price changing neither; a service with a
// selling-price location asks "Izbiti porez?", an ordinary article is never asked.
TEST_F(RobniAvansiDb, Cene) {
    const int z = robni(kupac);
    F_IR_Avans_Stavka_Det d;
    d.EditMod = 2;
    d.Zia_Id = z;
    d.Ucitaj();
    EXPECT_EQ(d.txtRedBr->text(), t("1"));
    // The rate has to be set before the prices, because the change of one price works out the
    // other at the current rate.
    d.stopa->postavi(test::kPor20, t("20"));
    // 120 / 1.20 = 100, written with eight decimals. The next check fixes the decimal point and
    // the number of places, so the comparison does not rest on Formatiraj alone.
    d.txtCenaSaPDV->setText(t("120"));
    EXPECT_EQ(d.txtCena->text(), modRs::Formatiraj(100.0, t("##,##0.00000000")));
    EXPECT_TRUE(d.txtCena->text().endsWith(t(".00000000")));
    d.txtCena->setText(t("100"));
    EXPECT_EQ(d.txtCenaSaPDV->text(), modRs::Formatiraj(120.0, t("##,##0.00")));
    // At 8 % a price of 100 would become 108 with tax, but neither field moves. The price without
    // tax is still "100" as typed, which also shows that working out the other price did not write
    // back into the field being edited.
    d.stopa->postavi(test::kPor8, t("8"));
    EXPECT_EQ(d.txtCena->text(), t("100"));
    EXPECT_EQ(d.txtCenaSaPDV->text(), modRs::Formatiraj(120.0, t("##,##0.00")));

    // The question about tax depends on a location kept at selling prices, so one is entered
    // before the articles are chosen.
    id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Naziv, Zlg_Prod_Cen) VALUES (1, 'MP', -1) "
       "RETURNING Zlg_Id");
    const int usluga = roba("Servis", 1, 120);
    // The same price of 120 is offered three times. With Yes the tax is taken out, 120 / 1.20 =
    // 100; with No the price stays. For the ordinary article there is no question, so no answer is
    // prepared.
    struct Slucaj {
        int rob;
        const char* oznaka;
        std::deque<int> odgovori;
        std::size_t pitanja;
        double cena;
    } slucajevi[] = {{usluga, "USL", {modOpsti::IzlazDa}, 1, 100},
                     {usluga, "USL", {modOpsti::IzlazNe}, 1, 120},
                     {robaId, "PRO", {}, 0, 120}};
    for (const Slucaj& c : slucajevi) {
        // The handler fills in the chooser's result as if the user had picked the article. The
        // rate comes with it and replaces the 8 left from the checks above, so the tax is taken
        // out at 20 %.
        izbori[t("F_Roba_Izbor")].push_back([&](QObject* f) {
            auto* r = qobject_cast<F_Roba_Izbor*>(f);
            r->rez.Rob_Id = c.rob;
            r->rez.Rob_NAZIV = t("Artikal");
            r->rez.Rob_Cena = 120;
            r->rez.Por_Id = test::kPor20;
            r->rez.Por_Stopa = 20;
            r->rez.strTrOznaka = t(c.oznaka);
        });
        poruke.poruke.clear();
        poruke.odgovori = c.odgovori;
        d.cmdRoba_Click();
        ASSERT_EQ(poruke.poruke.size(), c.pitanja);
        if (c.pitanja) {
            EXPECT_EQ(poruke.poruke[0].tekst, t("Izbiti porez?"));
        }
        EXPECT_DOUBLE_EQ(robniAvansi::Broj(d.txtCena->text()), c.cena);
        EXPECT_EQ(d.txtOpis->toPlainText(), t("Artikal"));
    }
}

// A line added through the register (2 × 100 less 10 % at 20 %) computes its tax and value and
// the header row shows the new total; on an advance without VAT the tax is 0. A posted advance
// refuses line commands; a change that fails stays open with "Greska pri unosu".
TEST_F(RobniAvansiDb, KaskadaKrozRegistar) {
    struct Slucaj {
        bool imaPorez;
        double porez, vrednost;
    } slucajevi[] = {{true, 36, 216}, {false, 0, 180}};
    // The base is 2 × 100 less 10 % = 180. At 20 % the tax is 36 and the value 216. The second
    // advance is without VAT, so the same line at the same rate gives tax 0 and value 180.
    for (const Slucaj& c : slucajevi) {
        const int z = robni(kupac, c.imaPorez);
        auto r = registar();
        // The newest advance is expected in the last row. The assertion on the id guards this,
        // since a line added to another advance would make the amounts below meaningless.
        r->PostaviRed(r->brojRedova() - 1);
        ASSERT_EQ(r->tekuciId(), z);
        // Plays the user in the line dialog. Ucitaj comes before the fields are filled, because it
        // puts the dialog's starting values into them. The id and the buyer must have been passed
        // on by the register before the dialog opened.
        izbori[t("F_IR_Avans_Stavka_Det")].push_back([&](QObject* f) {
            auto* d = qobject_cast<F_IR_Avans_Stavka_Det*>(f);
            d->Ucitaj();
            EXPECT_EQ(d->Zia_Id, z);
            EXPECT_EQ(d->lngPlId, kupac);
            d->roba->postavi(robaId, t("Vijak"));
            d->stopa->postavi(test::kPor20, t("20"));
            d->txtKolicina->setText(t("2"));
            d->txtCena->setText(t("100"));
            d->txtRabat->setText(t("10"));
            d->findChild<QPushButton*>(t("cmdSnimi"))->click();
        });
        r->DodajStavku();
        ASSERT_EQ(r->rsS().RecordCount(), 1);
        EXPECT_NEAR(r->rsS().value(t("Sia_Porez")).toDouble(), c.porez, 1e-9);
        EXPECT_NEAR(r->rsS().value(t("Sia_Vrednost")).toDouble(), c.vrednost, 1e-9);
        // The register has to refresh the header row after the dialog closes, as the total is
        // changed by the line and not in the list itself.
        EXPECT_NEAR(r->vrednost(t("Zia_Vrednost")).toDouble(), c.vrednost, 1e-9);
        EXPECT_EQ(r->vrednost(t("Kupac")).toString(), t("Kupac"));  // the name alone
        EXPECT_NEAR(polje("Zia_Porez", z), c.porez, 1e-9);
    }
    // A change whose header the class refuses: the class's message, then ours; still open.
    const int z = robni(kupac);
    const int s = linija(z, 1, 10, 0);
    // Taking the buyer away directly in the table makes the header invalid, so saving the line
    // fails when the header is recalculated. This failure cannot be foreseen by the dialog's own
    // checks.
    Sql::izvrsi(db(), t("UPDATE Zia_Rac SET Pl_Id = NULL WHERE Zia_Id = :x"), {{t("x"), z}});
    F_IR_Avans_Stavka_Det d;
    d.EditMod = 1;
    d.Sia_Id = s;
    d.Ucitaj();
    poruke.poruke.clear();
    d.findChild<QPushButton*>(t("cmdSnimi"))->click();
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[1].tekst, t("Greska pri unosu"));
    // The result is still 0, so the dialog was not accepted and the user can correct the entry or
    // give up.
    EXPECT_EQ(d.result(), 0);

    // The statement has no condition, so the advances from the loop are posted too. Whichever row
    // the register opens on, its advance is posted.
    Sql::izvrsi(db(), t("UPDATE Zia_Rac SET Pl_Id = :p, Zia_Proknjizeno_Fin = -1"),
                {{t("p"), kupac}});
    auto r = registar();
    poruke.poruke.clear();
    prikazane.clear();
    r->DodajStavku();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, t("Dokument je proknji`en"));
    EXPECT_EQ(poruke.poruke[0].naslov, t("Avansni Izlazni racun"));
    EXPECT_TRUE(prikazane.empty());
}

// Each line's value and tax stored to the cent (100.025 half to even); the header and its
// revenue lines are the sums of the stored lines: tax 71.65 where the rounded sum of the
// unrounded tax is 71.66.
TEST_F(RobniAvansiDb, LinijeNaCent) {
    constexpr int kPor10 = 5;  // seeded
    // The first four fields are what goes into the line; the last two are the tax and value that
    // must be stored for it.
    struct Linija {
        double kolicina, cena, rabat;
        int porId;
        double porez, vrednost;
    };
    // First line: 3.333 × 99.99 less 7.5 % is 308.2717, kept as 308.27, with tax 61.65, together
    // 369.92; rounding the unrounded total would give 369.93. Second line: 100.025 is kept as
    // 100.02, and with tax 10.00 gives 110.02. In the second case 1.675 becomes 1.68, and with tax
    // 0.34 gives 2.02, three times over.
    struct Slucaj {
        const char* opis;
        std::vector<Linija> linije;
        double vrednost, porez;
    } slucajevi[] = {
        {"dve stope",
         {{3.333, 99.99, 7.5, test::kPor20, 61.65, 369.92}, {2.5, 40.01, 0, kPor10, 10.00, 110.02}},
         479.94,
         71.65},
        {"tri puta 1.675",
         {{1, 1.675, 0, test::kPor20, 0.34, 2.02},
          {1, 1.675, 0, test::kPor20, 0.34, 2.02},
          {1, 1.675, 0, test::kPor20, 0.34, 2.02}},
         6.06,
         1.02},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int z = robni(kupac);
        for (const Linija& l : c.linije) {
            const int s = linija(z, l.kolicina, l.cena, l.rabat, l.porId);
            ASSERT_GT(s, 0);
            // Reads one column of the line just added, so a wrong cent is found at the line before
            // the totals are compared.
            const auto stavke = [&](const char* kolona) {
                return Sql::skalar(db(),
                                   t("SELECT ") + t(kolona) + t(" FROM Sia_Rac WHERE Sia_Id = :x"),
                                   {{t("x"), s}})
                    .toDouble();
            };
            EXPECT_NEAR(stavke("Sia_Porez"), l.porez, 1e-9);
            EXPECT_NEAR(stavke("Sia_Vrednost"), l.vrednost, 1e-9);
        }
        // The header must equal the sum of the stored lines: 369.92 + 110.02 = 479.94.
        EXPECT_NEAR(polje("Zia_Vrednost", z), c.vrednost, 1e-9);
        EXPECT_NEAR(polje("Zia_Porez", z), c.porez, 1e-9);
        // The revenue lines are grouped by rate, so the first case has two and the second one.
        // Their sum must match the header to the cent in both.
        const auto prihodi = [&](const char* kolona) {
            return Sql::skalar(db(),
                               t("SELECT SUM(") + t(kolona) +
                                   t(") FROM Ir_Avansni_Prihodi WHERE Zia_Id = :x"),
                               {{t("x"), z}})
                .toDouble();
        };
        EXPECT_NEAR(prihodi("Iap_Porez"), c.porez, 1e-9);
        EXPECT_NEAR(prihodi("Iap_Iznos"), c.vrednost, 1e-9);
    }
}

// The first list: this year's domestic advances, natural persons and an advance without a date
// included; addresses on request; a long buyer text whole; the article condition.
TEST_F(RobniAvansiDb, ListaIKupci) {
    Sql::izvrsi(db(),
                t("UPDATE Pravna_Lica SET Pl_PIB = '101', Pl_Adresa = 'Glavna 1' "
                  "WHERE Pl_Id = :p"),
                {{t("p"), kupac}});
    Sql::izvrsi(db(),
                t("UPDATE Fizicka_Lica SET Fl_Adresa = 'Mala 2', Fl_Telefon = '021', "
                  "Fl_Mobilni = '064' WHERE Fl_Id = :f"),
                {{t("f"), osoba}});
    // A name of 120 characters shows whether the buyer text is cut on its way through the query or
    // the recordset.
    const QString dugo = QString(120, u'D');
    const int dugiKupac =
        id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K9', :n) "
           "RETURNING Pl_Id",
           {{t("n"), dugo}});
    const int a = robni(kupac);
    const int fl = robni(0, true, dan(2026, 4, 1), osoba);
    const int strani = robni(stranac);
    const int lani = robni(kupac, true, dan(2025, 12, 31));
    const int bezDatuma = avans({.datum = QDateTime(), .pl = kupac});
    const int dug = robni(dugiKupac);
    // Only this advance has a line with the article, so the article condition must leave it alone
    // in the list.
    linija(a, 1, 10, 0);

    robniAvansi::Selekcija sel;
    sel.dtOd = dan(2026, 1, 1);
    sel.dtDo = dan(2026, 12, 31);
    // A case sets the three switches and gives the expected buyer text by advance. Missing data
    // leaves its separators behind: a partner without a tax number ends in "PIB:", and one without
    // address and place in "; , ". A natural person shows the name alone, or with addresses the
    // address and both phones on lines of their own.
    struct Slucaj {
        bool adrese, inostrani;
        int robId;
        std::map<int, QString> redovi;
    } slucajevi[] = {
        {false,
         false,
         0,
         {{a, t("Kupac, PIB:101")},
          {fl, t("Petrovic Ana")},
          {bezDatuma, t("Kupac, PIB:101")},
          {dug, dugo + t(", PIB:")}}},
        {true,
         false,
         0,
         {{a, t("Kupac; Glavna 1, Novi Sad")},
          {fl, t("Petrovic Ana\nMala 2; \n021 064")},
          {bezDatuma, t("Kupac; Glavna 1, Novi Sad")},
          {dug, dugo + t("; , ")}}},
        {false, true, 0, {{strani, t("Stranac, PIB:")}}},
        {false, false, robaId, {{a, t("Kupac, PIB:101")}}},
    };
    for (const Slucaj& c : slucajevi) {
        sel.blnPrikazatiAdrese = c.adrese;
        sel.blnInostrani = c.inostrani;
        sel.lngRobId = c.robId;
        // The rows are collected by id, so the test says nothing about the order of the list. Last
        // year's advance is absent in every case.
        std::map<int, QString> redovi;
        for (RecordSet l = robniAvansi::Lista(sel, true); !l.Eof(); l.MoveNext())
            redovi[l.value(t("Zia_Id")).toInt()] = l.value(t("Kupac")).toString();
        EXPECT_EQ(redovi, c.redovi);
        EXPECT_EQ(redovi.count(lani), 0u);
    }
    // The register's first list ignores a kept article.
    robniAvansi::Zapamcena().lngRobId = robaId;
    // With the kept article applied the list would have one row. The four rows are the domestic
    // advances of the first case, the one without a date among them.
    EXPECT_EQ(registar()->brojRedova(), 4);
}

// Revenue forming from the third of ten rows: the goods advances among rows 3..10 get their
// revenue lines and totals from their lines, the value advances and rows 1 and 2 stay as they
// were, and the list stands on its last row.
TEST_F(RobniAvansiDb, FormiranjePrihoda) {
    std::vector<int> ids;
    // Ten advances on ten successive days, so the place in the list matches the index. Indexes 2,
    // 5 and 8 are value advances without lines; the others are goods advances with one line of 100
    // at 20 %.
    for (int i = 0; i < 10; ++i) {
        if (i % 3 == 2) {
            ids.push_back(avans({.redBr = 100 + i,
                                 .datum = dan(2026, 2, 1 + i),
                                 .pl = kupac,
                                 .vrednost = 500,
                                 .porez = 50,
                                 .prihodi = {{test::kPor20, 500, 50}}}));
            continue;
        }
        const int z = robni(kupac, true, dan(2026, 2, 1 + i));
        linija(z, 1, 100, 0);
        // Adding the line has already formed the revenue and the totals 120 and 20. Both are
        // undone here, with 1 as a mark, so a later 120 can come only from FormiranjePrihoda. The
        // line has to be added first, or it would write over the mark.
        Sql::izvrsi(db(), t("DELETE FROM Ir_Avansni_Prihodi WHERE Zia_Id = :x"), {{t("x"), z}});
        Sql::izvrsi(db(), t("UPDATE Zia_Rac SET Zia_Vrednost = 1, Zia_Porez = 1 WHERE Zia_Id = :x"),
                    {{t("x"), z}});
        ids.push_back(z);
    }
    auto r = registar();
    ASSERT_EQ(r->brojRedova(), 10);
    // Rows are counted from 0, so this is the third one. It is itself a value advance, which the
    // run must pass over without stopping.
    r->PostaviRed(2);
    r->FormiranjePrihoda();
    EXPECT_EQ(r->tekuciRed(), 9);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const int z = ids[i];
        const int prihoda = broj("SELECT COUNT(*) FROM Ir_Avansni_Prihodi WHERE Zia_Id = :x", z);
        // Three outcomes: value advances keep 500, 50 and their revenue line; rows 0 and 1 lie
        // before the start and keep the mark; the goods advances from row 3 on get 120, 20 and one
        // revenue line.
        if (i % 3 == 2) {
            EXPECT_EQ(polje("Zia_Vrednost", z), 500);
            EXPECT_EQ(polje("Zia_Porez", z), 50);
            EXPECT_EQ(prihoda, 1);
        } else if (i < 2) {
            EXPECT_EQ(polje("Zia_Vrednost", z), 1);
            EXPECT_EQ(prihoda, 0);
        } else {
            EXPECT_NEAR(polje("Zia_Vrednost", z), 120, 1e-9);
            EXPECT_NEAR(polje("Zia_Porez", z), 20, 1e-9);
            EXPECT_EQ(prihoda, 1);
        }
    }
    // The rows keep what they showed.
    EXPECT_EQ(r->vrednost(t("Zia_Vrednost")).toDouble(), 1);
}

// A copy in this year of last year's advance: the next ordinal of this year, the source's
// number and date, unposted, its lines numbered from 1, revenue lines present; whole or not
// at all. Then the change dialog opens on it.
TEST_F(RobniAvansiDb, Kopiranje) {
    // Two advances of this year take the ordinals 1 and 2, so the copy must get 3 and not 13,
    // which would follow the source's ordinal 12.
    robni(kupac, true, dan(2026, 1, 5));
    robni(kupac, true, dan(2026, 1, 6));
    const int izvor = robni(kupac, true, dan(2025, 11, 3));
    Sql::izvrsi(db(),
                t("UPDATE Zia_Rac SET Zia_Red_Br = 12, Zia_Br_Dok = '0012/25', "
                  "Zia_Proknjizeno_Fin = -1 WHERE Zia_Id = :x"),
                {{t("x"), izvor}});
    linija(izvor, 2, 100, 10);
    linija(izvor, 1, 50, 0, test::kPor8);
    // The source's lines now start at 5, which makes it visible whether the copy numbers its lines
    // anew or takes the numbers over.
    Sql::izvrsi(db(), t("UPDATE Sia_Rac SET Sia_Red_Br = Sia_Red_Br + 4"));
    const QString pre = otisak();
    // Each round makes a different step of the copy fail, the first in round 1, the second in
    // round 2 and so on. After a failure the tables must have the same fingerprint as before. The
    // loop ends with the first round whose n lies beyond the last step; there the copy must
    // succeed.
    for (int n = 1; n < 200; ++n) {
        TestKuka::resetuj();
        TestKuka::postavi(n);
        bool uspelo = false;
        try {
            uspelo = robniAvansi::Kopiraj(izvor) > 0;
        } catch (const Greska&) {
        }
        // Whether step n was reached has to be read before the reset, which clears the count. The
        // reset then keeps the hook from failing the statements that follow.
        const bool palo = TestKuka::brojTacaka() >= n;
        TestKuka::resetuj();
        if (!palo) {
            EXPECT_TRUE(uspelo);
            break;
        }
        EXPECT_FALSE(uspelo) << n;
        ASSERT_EQ(otisak(), pre) << n;
    }
    // Removes the copy made by the successful round. The source was entered last, so a higher id
    // belongs to the copy. Revenue lines and lines go before the header they refer to.
    Sql::izvrsi(db(),
                t("DELETE FROM Ir_Avansni_Prihodi WHERE Zia_Id IN (SELECT Zia_Id FROM "
                  "Zia_Rac WHERE Zia_Id > :x)"),
                {{t("x"), izvor}});
    Sql::izvrsi(db(), t("DELETE FROM Sia_Rac WHERE Zia_Id > :x"), {{t("x"), izvor}});
    Sql::izvrsi(db(), t("DELETE FROM Zia_Rac WHERE Zia_Id > :x"), {{t("x"), izvor}});

    // Copied from a list that shows last year's advance.
    auto r = registar();
    prikazane.clear();
    // The register opens on this year. Without a start date the list also reaches back to the
    // source, but only after Ucitaj has read it again.
    r->sel.dtOd = QDateTime();
    r->Ucitaj();
    for (int i = 0; i < r->brojRedova(); ++i) {
        r->PostaviRed(i);
        if (r->tekuciId() == izvor) break;
    }
    // The search above can also end on the last row without a match, so the right row is confirmed
    // before it is copied.
    ASSERT_EQ(r->tekuciId(), izvor);
    r->Kopiranje();
    const int kopija = r->tekuciId();
    // After copying the current row is the copy. Its id is higher than the source's, and the last
    // form shown is the header dialog.
    ASSERT_GT(kopija, izvor);
    EXPECT_EQ(prikazane.back(), t("F_Ir_Avansni_Rob_Det"));
    EXPECT_EQ(broj("SELECT Zia_Red_Br FROM Zia_Rac WHERE Zia_Id = :x", kopija), 3);
    EXPECT_EQ(
        Sql::skalar(db(), t("SELECT Zia_Br_Dok FROM Zia_Rac WHERE Zia_Id = :x"), {{t("x"), kopija}})
            .toString(),
        t("0012/25"));
    EXPECT_EQ(
        Sql::skalar(db(), t("SELECT Zia_Datum FROM Zia_Rac WHERE Zia_Id = :x"), {{t("x"), kopija}})
            .toDateTime()
            .date(),
        QDate(2025, 11, 3));
    EXPECT_EQ(broj("SELECT Zia_Proknjizeno_Fin FROM Zia_Rac WHERE Zia_Id = :x", kopija), 0);
    // Joins the lowest and highest line number into one figure: 1 × 10 + 2 = 12 means that the two
    // lines are numbered 1 and 2. Numbers taken over from the source would give 56.
    EXPECT_EQ(broj("SELECT MIN(Sia_Red_Br) * 10 + MAX(Sia_Red_Br) FROM Sia_Rac WHERE Zia_Id = :x",
                   kopija),
              12);
    // One revenue line for each of the two rates, 20 and 8. The value is 2 × 100 less 10 % plus 20
    // % = 216, and 50 plus 8 % = 54.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Ir_Avansni_Prihodi WHERE Zia_Id = :x", kopija), 2);
    EXPECT_NEAR(polje("Zia_Vrednost", kopija), 216 + 54, 1e-9);
}

// The selection lines of a January print for one buyer, domestic buyers.
TEST_F(RobniAvansiDb, Labele) {
    // Conditions that are not set produce no line. The remaining lines keep their fixed numbers,
    // here 3, 5 and 8, so the numbers have gaps and cannot be used as a count. The last line has
    // text without a label.
    robniAvansi::Selekcija sel;
    sel.lngPlId = kupac;
    sel.dtOd = dan(2011, 1, 1);
    sel.dtDo = dan(2011, 1, 31);
    std::vector<std::tuple<int, QString, QString>> redovi;
    for (RecordSet l = robniAvansi::Labele(sel); !l.Eof(); l.MoveNext())
        redovi.emplace_back(l.value(t("Rbr")).toInt(), l.value(t("Labela")).toString(),
                            l.value(t("Tekst")).toString());
    EXPECT_EQ(redovi, (std::vector<std::tuple<int, QString, QString>>{
                          {3, t("Pravno lice:"), t("Kupac")},
                          {5, t("Za razdoblje:"), t(" Od: 01.01.2011  Do: 31.01.2011")},
                          {8, QString(), QString::fromUtf8("Domaći računi")}}));
}

// The selection's values come back after either button: "Iza|i" leaves them as the register
// set them, "Selektuj" takes the controls'; the article then narrows the list. The one-advance
// export is titled with the ordinal, which the row shows again afterwards.
TEST_F(RobniAvansiDb, SelekcijaIIzvoz) {
    const int a = robni(kupac);
    robni(kupac);
    linija(a, 1, 10, 0);
    auto r = registar();
    ASSERT_EQ(r->brojRedova(), 2);
    // The order matters: the exit button must leave the selection untouched, so the register is
    // still at its first state when the second round begins. After "Selektuj" the article stays in
    // the register's selection.
    for (const char* dugme : {"cmdIzlaz", "cmdSelektuj"}) {
        izbori[t("F_Ir_Avansi_Rob_Sel")].push_back([&](QObject* f) {
            auto* d = qobject_cast<F_Ir_Avansi_Rob_Sel*>(f);
            d->Ucitaj();
            // Holds in both rounds, so leaving the first dialog did not lose the start of the year
            // that the register had set.
            EXPECT_EQ(d->sel.dtOd, dan(2026, 1, 1));
            PoljaSelekcije::postavi(d->lblRoba, robaId, t("Vijak"));
            d->chkPrikazatiAdrese->setChecked(true);
            d->findChild<QPushButton*>(t(dugme))->click();
        });
        r->Selekcija();
        // The button's name is compared by content, because comparing two char pointers would
        // compare addresses.
        const bool izlaz = QLatin1String(dugme) == QLatin1String("cmdIzlaz");
        EXPECT_EQ(r->sel.lngRobId, izlaz ? 0 : robaId);
        EXPECT_EQ(r->sel.blnPrikazatiAdrese, !izlaz);
        EXPECT_EQ(r->brojRedova(), izlaz ? 2 : 1);
    }
    EXPECT_EQ(r->tekuciId(), a);

    // The ordinal is changed after the list was read, so the 7 in the title and in the row must
    // have been fetched again during the export.
    Sql::izvrsi(db(), t("UPDATE Zia_Rac SET Zia_Red_Br = 7 WHERE Zia_Id = :x"), {{t("x"), a}});
    r->ExcelJedan();
    EXPECT_EQ(r->naslovIzvoza, QString::fromUtf8("Avansni izlazni račun br. 7"));
    EXPECT_EQ(r->vrednost(t("Zia_Red_Br")).toInt(), 7);
}

// The refusals of the header commands by the posted flag, each with its message and title;
// nothing opens and nothing is removed.
TEST_F(RobniAvansiDb, Odbijanja) {
    const int z = robni(kupac);
    // The process form of the menu.
    const std::unique_ptr<QObject> forma(modMetod::NapraviFormu(t("F_Ir_Avansi_Lista")));
    // The form is made from its name, as the menu does it, and the cast confirms that the name
    // leads to the right class.
    EXPECT_TRUE(qobject_cast<F_Ir_Avansi_Lista*>(forma.get()));
    // A case gives the state of the advance, the command as a pointer to a member, and the one
    // message that must follow. Posting is refused when the advance is posted, and undoing the
    // posting when it is not.
    struct Slucaj {
        bool proknjizen, zakljucavanje;
        void (F_Ir_Avansi_Lista::*komanda)();
        const char* poruka;
        const char* naslov;
    } slucajevi[] = {
        {true, false, &F_Ir_Avansi_Lista::ProknjiziFin, "Dokument je ve} proknji`en",
         "Izlazni avansni ra~un"},
        {false, false, &F_Ir_Avansi_Lista::RasknjiziFin, "Dokument nije proknji`en",
         "Izlazni avansni ra~un"},
    };
    for (const Slucaj& c : slucajevi) {
        // The flag is written before the register opens, because the commands judge by the row
        // that the register has read.
        Sql::izvrsi(db(), t("UPDATE Zia_Rac SET Zia_Proknjizeno_Fin = :f"),
                    {{t("f"), c.proknjizen ? -1 : 0}});
        sesija().blnPotpunoZakljucavanje = c.zakljucavanje;
        auto r = registar();
        poruke.poruke.clear();
        prikazane.clear();
        (r.get()->*c.komanda)();
        ASSERT_EQ(poruke.poruke.size(), 1u) << c.poruka;
        EXPECT_EQ(poruke.poruke[0].tekst, t(c.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, t(c.naslov));
        EXPECT_EQ(poruke.poruke[0].tip, 2);
    }
    // A posted advance: delete refused; change refused only while everything is locked.
    Sql::izvrsi(db(), t("UPDATE Zia_Rac SET Zia_Proknjizeno_Fin = -1"));
    // Deletion is refused in both rounds. With full locking the change is refused as well, which
    // makes two messages and no form. Without it there is one message, and the change dialog
    // opens.
    for (const bool zakljucavanje : {true, false}) {
        sesija().blnPotpunoZakljucavanje = zakljucavanje;
        auto r = registar();
        poruke.poruke.clear();
        prikazane.clear();
        r->Komanda(t("Brisi"));
        r->Komanda(t("Izmeni"));
        ASSERT_GE(poruke.poruke.size(), 1u);
        // The first message belongs to the deletion, which runs first, so its text and title can
        // be checked alike in both rounds.
        EXPECT_EQ(poruke.poruke[0].tekst, t("Dokument je proknji`en"));
        EXPECT_EQ(poruke.poruke[0].naslov, t("Avansni Izlazni racun"));
        EXPECT_EQ(poruke.poruke.size(), zakljucavanje ? 2u : 1u);
        EXPECT_EQ(prikazane.size(), zakljucavanje ? 0u : 1u);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Zia_Rac WHERE Zia_Id = :x", z), 1);
    }
}

}  // namespace
