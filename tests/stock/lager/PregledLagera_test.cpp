// The stock positions screen and the financial stock view: the column rules, which list a
// selection loads, the selection dialog's rules and read-back, the value-correction makers, the
// financial rows and the average refresh, the deletion without turnover and the stock lists'
// page models.
#include "stock/lager/PregledLagera.h"
#include "core/Modalno.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "stock/ispravke/clsIspravka.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/lager/F_SLG.h"
#include "stock/lager/F_SLG_FIN.h"
#include "stock/lager/F_Slg_Sel.h"
#include "stock/lager/FinansijskoLagera.h"
#include "stock/lager/rptLager.h"
#include "stock/pozicije/clsSLG.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/DatumPolje.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/modRs.h"
#include "ui/report/StranicaModel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include "data/Tekst.h"

using namespace zorel;

namespace {

QDateTime danPregledLagera(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }
// A fixed "today" passed into the rules, so the cases that depend on the start of the year or on
// the current day give the same result whenever the tests run.
const QDate kDanas(2026, 6, 20);

// ---- Column rules: view x location x flags x storekeeper

TEST(PregledLageraKolone, Pravila) {
    using P = PregledLagera::Prikaz;
    struct Slucaj {
        const char* opis;
        P p;
        const char* vidljive;  // columns 0..21, '1' shown
    };
    // Read against the plain single-location row, each option switches its own columns: selling
    // prices or wholesale add 16 to 19, orders add 20 and 21, carry-over adds 7 and 12. Column 5
    // shows only over all locations when they are not summed up. The storekeeper's view overrides
    // the rest: carry-over still adds 7, but 12, 20 and 21 stay hidden although both flags are
    // set.
    const Slucaj slucajevi[] = {
        {"svi lageri", {.lngZlgId = 0}, "1111111011110111111100"},
        {"zbirno", {.lngZlgId = 0, .blnZbirno = true}, "1111101011110111111100"},
        {"jedan lager, nabavne", {.lngZlgId = 3}, "1111101011110111000000"},
        {"jedan lager, veleprodaja",
         {.lngZlgId = 3, .blnVeleprodaja = true},
         "1111101011110111111100"},
        {"jedan lager, prodajne", {.lngZlgId = 3, .blnProdCena = true}, "1111101011110111111100"},
        {"skraceni, nabavne", {.lngZlgId = 3, .bytPrikaz = 2}, "1111101000110011000000"},
        {"skraceni, prodajne",
         {.lngZlgId = 3, .blnProdCena = true, .bytPrikaz = 2},
         "1111101000100010100100"},
        {"porudzbe", {.lngZlgId = 3, .blnPorudzbe = true}, "1111101011110111000011"},
        {"donos", {.lngZlgId = 3, .donos = true}, "1111101111111111000000"},
        {"skraceni sa donosom",
         {.lngZlgId = 3, .donos = true, .bytPrikaz = 2},
         "1111101100111011000000"},
        {"magacioner",
         {.blnZaMagacionera = true, .lngZlgId = 3, .blnPorudzbe = true, .donos = true},
         "1111101111100000000000"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const auto v = PregledLagera::VidljiveKolone(c.p);
        // The flags are joined into one string, so a wrong number of columns fails as well, and a
        // mismatch prints two masks that can be compared by position.
        QString r;
        for (bool b : v) r += b ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_EQ(r, s(c.vidljive));
    }
}

// ---- Which list loads

TEST(PregledLageraUpit, KojaLista) {
    using L = PregledLagera::Lista;
    struct Slucaj {
        const char* opis;
        QDateTime od, do_;
        bool servisni, magacioner;
        int dokId;
        L lista;
        bool donos;
        bool naPoziciji;  // the balance on the stored position, no group condition
    };
    // A period counts as current when it starts on 1 January or has no start, and ends today or
    // has no end. Only then does service mode use the stored balance. A document type still forces
    // the list from the card, but leaves the balance condition on the position. A later start adds
    // the carry-over; an earlier end does not. The storekeeper gets his own list in both of his
    // cases.
    const Slucaj slucajevi[] = {
        {"tekuce", danPregledLagera(2026, 1, 1), danPregledLagera(2026, 6, 20), false, false, 0,
         L::NaDan, false, false},
        {"tekuce bez datuma", {}, {}, false, false, 0, L::NaDan, false, false},
        {"tekuce, servisni", danPregledLagera(2026, 1, 1), danPregledLagera(2026, 6, 20), true,
         false, 0, L::Pozicije, false, true},
        {"tekuce, servisni, dokument",
         danPregledLagera(2026, 1, 1),
         {},
         true,
         false,
         4,
         L::NaDan,
         false,
         true},
        {"od februara", danPregledLagera(2026, 2, 1), danPregledLagera(2026, 6, 20), true, false, 0,
         L::NaDan, true, false},
        {"do maja", danPregledLagera(2026, 1, 1), danPregledLagera(2026, 5, 31), true, false, 0,
         L::NaDan, false, false},
        {"magacioner", danPregledLagera(2026, 1, 1), danPregledLagera(2026, 6, 20), false, true, 0,
         L::ZaMagacin, false, false},
        {"magacioner od marta",
         danPregledLagera(2026, 3, 1),
         {},
         false,
         true,
         4,
         L::ZaMagacin,
         true,
         false},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // Starts from the defaults and overwrites only what the case varies, so the remaining
        // options add no surprises to the conditions examined below.
        PregledLagera::Selekcija sel = PregledLagera::Podrazumevana(kDanas);
        sel.dtOd = c.od;
        sel.dtDo = c.do_;
        sel.lngDokId = c.dokId;
        // With 0 a balance condition has to appear somewhere, which lets the checks below tell
        // where it was put.
        sel.bytStanje = 0;
        const PregledLagera::Upit u =
            PregledLagera::NapraviUpit(sel, c.magacioner, c.servisni, kDanas);
        EXPECT_EQ(u.lista, c.lista);
        EXPECT_EQ(u.donos, c.donos);
        // The balance is limited in exactly one place: among the row conditions when it is read
        // from the stored position, otherwise as a group condition on the summed card. Both or
        // neither would fail one of the two checks on naPoziciji.
        EXPECT_EQ(u.having.prazan(), c.naPoziciji);
        bool stanje = false;
        for (const auto& d : u.uslov.delovi) stanje |= d.kolona == s("Stanje");
        EXPECT_EQ(stanje, c.naPoziciji);
        // The storekeeper's card knows no document type.
        bool dokument = false;
        for (const auto& d : u.uslov.delovi) dokument |= d.kolona == s("Kartica.Dok_Id");
        // A chosen document type reaches the card query only for the ordinary user. In the last
        // storekeeper case dokId is 4 and still no Kartica.Dok_Id condition may appear.
        EXPECT_EQ(dokument, c.dokId > 0 && !c.magacioner);
    }
}

TEST(PregledLageraUpit, UsloviOpcija) {
    PregledLagera::Selekcija sel = PregledLagera::Podrazumevana(kDanas);
    sel.lngRobId = 5;
    sel.lngFlId = 7;
    sel.bytNasaRoba = 1;
    sel.bytVlasnik = 0;
    sel.bytLek = 0;
    sel.bytStanje = 1;
    const auto u = PregledLagera::NapraviUpit(sel, false, false, kDanas);
    QStringList delovi;
    // Each condition becomes "column:operator number:value", so the comparison covers the order of
    // the conditions as well. Renumbering the operator enum would change these strings.
    for (const auto& d : u.uslov.delovi)
        delovi << d.kolona + QLatin1Char(':') + QString::number(int(d.op)) + QLatin1Char(':') +
                      d.vrednost.toString();
    // Note the reversal: bytNasaRoba 1 becomes Zlg_Tudja_Roba 0. The balance option is absent here
    // because it goes into the group condition.
    EXPECT_EQ(delovi, (QStringList{s("Roba.Rob_Id:0:5"), s("Roba.Fl_Id_Proizvodjac:0:7"),
                                   s("Zag_Lag.Zlg_Tudja_Roba:0:0"), s("Zag_Lag.Pl_Id:2:0"),
                                   s("Roba.Rob_Lek:0:0")}));
    // A zero balance at three decimals: two bounds on the list's Stanje.
    ASSERT_EQ(u.having.delovi.size(), 2);
    EXPECT_EQ(u.having.delovi[0].kolona, s("Stanje"));
}

// ---- The financial rows

RecordSet ulazFin(std::initializer_list<std::array<double, 6>> redovi) {
    RecordSet rs = RecordSet::napravi({{s("Rob_Id"), AdoTip::adInteger, 4},
                                       {s("Rob_Sifra"), AdoTip::adVarWChar, 20},
                                       {s("Rob_Naziv"), AdoTip::adVarWChar, 50},
                                       {s("Jm_Oznaka"), AdoTip::adVarWChar, 10},
                                       {s("PS_Duguje"), AdoTip::adDouble, 8},
                                       {s("UP_Duguje"), AdoTip::adDouble, 8},
                                       {s("UP_Potrazuje"), AdoTip::adDouble, 8},
                                       {s("PS_Duguje_Kol"), AdoTip::adDouble, 8},
                                       {s("UP_Duguje_Kol"), AdoTip::adDouble, 8},
                                       {s("UP_Potrazuje_Kol"), AdoTip::adDouble, 8}});
    // Articles are numbered from 1 in the order given, and the code is the same number as text.
    // Rob_Naziv is left empty.
    int id = 0;
    for (const auto& r : redovi) {
        rs.AddNew();
        rs.setValue(s("Rob_Id"), ++id);
        rs.setValue(s("Rob_Sifra"), QString::number(id));
        rs.setValue(s("Jm_Oznaka"), s("kom"));
        // These names must stay in the order of the six figures in each row: first the three
        // values, then the three quantities. Swapping two of them would feed the wrong column
        // without any error.
        const char* const p[] = {"PS_Duguje",     "UP_Duguje",     "UP_Potrazuje",
                                 "PS_Duguje_Kol", "UP_Duguje_Kol", "UP_Potrazuje_Kol"};
        for (int i = 0; i < 6; ++i) rs.setValue(QLatin1String(p[i]), r[size_t(i)]);
        rs.Update();
    }
    return rs;
}

TEST(FinansijskoRedovi, StraneISaldo) {
    RecordSet r = FinansijskoLagera::Redovi(ulazFin(
        {{1000, 3000, 2400, 10.5, 11.5, 0}, {0, 100, 250, 2.5, 3.5, 6.5}, {0, 50, 50, 1, 1, 1}}));
    ASSERT_EQ(r.RecordCount(), 3);
    // Reads from whichever row is current at the time of the call, so the same lambda serves all
    // three rows as MoveNext advances.
    const auto v = [&](const char* p) { return r.value(QLatin1String(p)).toDouble(); };
    r.MoveFirst();
    EXPECT_EQ(r.value(s("Jm_Naziv")).toString(), s("kom"));
    EXPECT_DOUBLE_EQ(v("PS_Duguje"), 1000);
    EXPECT_DOUBLE_EQ(v("PS_Potrazuje"), 0);
    // The period's debit is the total less the opening amount, 3000 - 1000 = 2000, and the balance
    // is total debit less total credit, 3000 - 2400 = 600.
    EXPECT_DOUBLE_EQ(v("PR_Duguje"), 2000);
    EXPECT_DOUBLE_EQ(v("PR_Potrazuje"), 2400);
    EXPECT_DOUBLE_EQ(v("SLD_Duguje"), 600);
    EXPECT_DOUBLE_EQ(v("SLD_Potrazuje"), 0);
    // Whole units, a half to the even unit.
    EXPECT_DOUBLE_EQ(v("PS_Duguje_Kol"), 10);
    EXPECT_DOUBLE_EQ(v("UP_Duguje_Kol"), 12);
    // The period's quantity is subtracted first and rounded afterwards: 11.5 - 10.5 = 1.
    // Subtracting the rounded figures, 12 - 10, would give 2.
    EXPECT_DOUBLE_EQ(v("PR_Duguje_Kol"), 1);
    EXPECT_DOUBLE_EQ(v("SLD_Duguje_Kol"), 12);
    r.MoveNext();
    // More issued than received: the credit side.
    EXPECT_DOUBLE_EQ(v("SLD_Duguje"), 0);
    // 100 - 250 = -150 is shown as a positive 150 on the credit side while the debit side stays 0;
    // a balance never fills both sides.
    EXPECT_DOUBLE_EQ(v("SLD_Potrazuje"), 150);
    EXPECT_DOUBLE_EQ(v("UP_Duguje_Kol"), 4);
    EXPECT_DOUBLE_EQ(v("UP_Potrazuje_Kol"), 6);
    // Unlike the period's quantity, the balance is taken from the rounded sides: 3.5 becomes 4,
    // 6.5 becomes 6, and the difference is 2. The unrounded figures would give 3.
    EXPECT_DOUBLE_EQ(v("SLD_Potrazuje_Kol"), 2);
    r.MoveNext();
    EXPECT_DOUBLE_EQ(v("SLD_Duguje"), 0);
    EXPECT_DOUBLE_EQ(v("SLD_Potrazuje"), 0);
}

TEST(FinansijskoRedovi, Uslov) {
    // The third argument selects the balance condition: 0 puts one on NabVred as a group
    // condition, while 2, used further down, adds none.
    const auto u = FinansijskoLagera::NapraviUslov(2, 0, 0, danPregledLagera(2026, 6, 20), kDanas);
    ASSERT_EQ(u.uslov.delovi.size(), 1);  // today adds no day limit
    EXPECT_EQ(u.having.delovi.at(0).kolona, s("NabVred"));
    const auto d = FinansijskoLagera::NapraviUslov(0, 0, 2, danPregledLagera(2026, 3, 31), kDanas);
    ASSERT_EQ(d.uslov.delovi.size(), 1);
    EXPECT_EQ(d.uslov.delovi[0].kolona, s("Kartica.Datum"));
    // The limit is held as the start of the following day, 1 April for 31 March, so that movements
    // with a time of day on the 31st are not cut off.
    EXPECT_EQ(d.uslov.delovi[0].vrednost.toDateTime(), danPregledLagera(2026, 4, 1));
    EXPECT_TRUE(d.having.prazan());
}

// ---- On the database

class PregledLageraDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        // A second active location beside the base's own. With two of them the selection dialog
        // has no single one to propose, and the tests of the average price can work apart from the
        // base location.
        obican =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES (1, 2, "
               "'Magacin', -1) RETURNING Zlg_Id");
        a1 = roba(s("A1"));
        a2 = roba(s("A2"));
        a3 = roba(s("A3"));
    }
    void TearDown() override {
        // These session values outlive the test. If they were left set, the next test would start
        // in service mode or be asked for a register's location.
        sesija().lngZlgRedBr = 0;
        sesija().blnServisniRezim = false;
        LagerDb::TearDown();
    }
    // Rows as the control list gives them.
    RecordSet redovi(std::initializer_list<std::array<double, 5>> r) {
        // The five figures are the article, the received quantity, a price, the received purchase
        // value and the received selling value. The price goes into both the average and the
        // selling column, and everything issued is 0, so the balance equals the received side.
        RecordSet rs = RecordSet::napravi({{s("Rob_Id"), AdoTip::adInteger, 4},
                                           {s("Slg_Kol_Ul"), AdoTip::adDouble, 8},
                                           {s("Slg_Kol_Izl"), AdoTip::adDouble, 8},
                                           {s("Slg_Pros_Cen"), AdoTip::adDouble, 8},
                                           {s("Slg_Nab_Vred_Ul"), AdoTip::adDouble, 8},
                                           {s("Slg_Nab_Vred_Izl"), AdoTip::adDouble, 8},
                                           {s("Slg_Prod_Cen"), AdoTip::adDouble, 8},
                                           {s("Slg_Prod_Vred_Ul"), AdoTip::adDouble, 8},
                                           {s("Slg_Prod_Vred_Izl"), AdoTip::adDouble, 8}});
        for (const auto& x : r) {
            rs.AddNew();
            rs.setValue(s("Rob_Id"), int(x[0]));
            rs.setValue(s("Slg_Kol_Ul"), x[1]);
            rs.setValue(s("Slg_Kol_Izl"), 0.0);
            rs.setValue(s("Slg_Pros_Cen"), x[2]);
            rs.setValue(s("Slg_Nab_Vred_Ul"), x[3]);
            rs.setValue(s("Slg_Nab_Vred_Izl"), 0.0);
            rs.setValue(s("Slg_Prod_Cen"), x[2]);
            rs.setValue(s("Slg_Prod_Vred_Ul"), x[4]);
            rs.setValue(s("Slg_Prod_Vred_Izl"), 0.0);
            rs.Update();
        }
        return rs;
    }
    // This name hides the base class's broj, which takes parameters; a derived class that needs
    // that one must call it as test::LagerDb::broj.
    int broj(const char* sql) { return id(sql); }

    int obican = 0, a1 = 0, a2 = 0, a3 = 0;
};

// 125.004 against 10 x 12.5 needs no line; 125.02 a line of 0.02, numbered by the row counter.
TEST_F(PregledLageraDb, IspravkaProsecnihCena) {
    Sql::izvrsi(db(), s("INSERT INTO Komitenti (Pl_Id, Kom_Sifra, Kom_NAZIV, Kom_Aktivan) "
                        "VALUES (1, '00002', 'Druga', -1)"));
    // The firm inserted just above has the highest id. It gets a location of its own, so its
    // corrections can be told apart from those of the first firm.
    const int druga = id("SELECT MAX(Kom_Id) FROM Komitenti");
    const int tudji = id(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                           "VALUES (:k, 1, 'Tudji', -1) RETURNING Zlg_Id"),
                         {{s("k"), druga}});
    // Another firm's corrections of the year count; the year before does not.
    Sql::izvrsi(db(),
                s("INSERT INTO Zag_Ispravka (Kom_Id, Zlg_Id, Zispr_Red_Br, Zispr_Datum) "
                  "VALUES (:k, :z, 7, :d1), (:k2, :z2, 30, :d2)"),
                {{s("k"), druga},
                 {s("z"), tudji},
                 {s("d1"), danPregledLagera(2026, 3, 1)},
                 {s("k2"), druga},
                 {s("z2"), tudji},
                 {s("d2"), danPregledLagera(2025, 3, 1)}});
    const auto r =
        PregledLagera::NapraviIspravku(PregledLagera::VrstaIspravke::ProsecneCene, obican,
                                       redovi({{double(a1), 10, 12.5, 125.004, 0},
                                               {double(a2), 10, 12.5, 125, 0},
                                               {double(a3), 10, 12.5, 125.02, 0}}),
                                       danPregledLagera(2026, 12, 31));
    // Stops here when nothing was made, since the reads below all depend on a valid header id.
    ASSERT_GT(r.zisprId, 0) << r.greska.toStdString();
    EXPECT_EQ(r.stavki, 1);
    clsIspravka isp;
    isp.Vidi(r.zisprId);
    // The highest number of 2026 is 7, so this one becomes 8. The 30 belongs to 2025; had it
    // counted, the result would be 31.
    EXPECT_EQ(isp.rsZJedno.value(s("Zispr_Red_Br")).toInt(), 8);  // another firm's counts
    EXPECT_EQ(isp.rsZJedno.value(s("Zispr_Datum")).toDateTime().date(), QDate(2026, 12, 31));
    EXPECT_EQ(isp.rsZJedno.value(s("Zispr_Br_Dok")).toString(), s("ispravka"));
    isp.IzlistajStavke(r.zisprId);
    ASSERT_EQ(isp.rsSlista.RecordCount(), 1);
    isp.rsSlista.MoveFirst();
    EXPECT_EQ(isp.rsSlista.value(s("Rob_Id")).toInt(), a3);
    // The third input row keeps the number 3 although the first two produced no line, so line
    // numbers may have gaps.
    EXPECT_EQ(isp.rsSlista.value(s("Sispr_Red_Br")).toInt(), 3);
    // The stored value is higher than quantity times price, 125.02 against 125, so the excess is
    // taken out on the issue side and the receipt side stays 0.
    EXPECT_NEAR(isp.rsSlista.value(s("Sispr_Vred_Izl")).toDouble(), 0.02, 1e-9);
    EXPECT_NEAR(isp.rsSlista.value(s("Sispr_Vred_Ul")).toDouble(), 0, 1e-12);
}

TEST_F(PregledLageraDb, IspravkaProdajnihCena) {
    const auto r = PregledLagera::NapraviIspravku(
        PregledLagera::VrstaIspravke::ProdajneCene, lager,
        redovi({{double(a1), 4, 10, 0, 39.5}, {double(a2), 4, 10, 0, 40}}),
        danPregledLagera(2026, 7, 15));
    ASSERT_GT(r.zisprId, 0);
    clsIspravka isp;
    isp.IzlistajStavke(r.zisprId);
    ASSERT_EQ(isp.rsSlista.RecordCount(), 1);
    isp.rsSlista.MoveFirst();
    EXPECT_EQ(isp.rsSlista.value(s("Sispr_Red_Br")).toInt(), 1);
    // The opposite direction: 4 x 10 = 40 against a stored 39.5 lacks 0.5, which is added on the
    // receipt side. The second article is exact and gets no line.
    EXPECT_NEAR(isp.rsSlista.value(s("Sispr_Prod_Vred_Ul")).toDouble(), 0.5, 1e-9);
    isp.Vidi(r.zisprId);
    EXPECT_EQ(isp.rsZJedno.value(s("Zispr_Red_Br")).toInt(), 1);
    EXPECT_EQ(isp.rsZJedno.value(s("Zispr_Napomena")).toString(), s("Ispravka"));
}

// Any write that fails leaves neither the header nor a line; nothing to correct, nothing made.
TEST_F(PregledLageraDb, IspravkaCelaIliNista) {
    // Both rows differ from 125, by 5 and by 25, so a complete run writes the header and two lines
    // and gives the failure several places to strike.
    const RecordSet rs = redovi({{double(a1), 10, 12.5, 120, 0}, {double(a2), 10, 12.5, 100, 0}});
    // Lets the first write point fail, then the second, and so on, until a run has fewer points
    // than n and goes through. This covers every step without the test knowing how many there are.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        TestKuka::resetuj();
        TestKuka::postavi(n);
        const auto r = PregledLagera::NapraviIspravku(PregledLagera::VrstaIspravke::ProsecneCene,
                                                      obican, rs, danPregledLagera(2026, 12, 31));
        // True when the run got as far as the point that was set to fail. It is worked out before
        // the hook is reset for the checks.
        const bool palo = TestKuka::brojTacaka() >= n;
        TestKuka::resetuj();
        if (!palo) {
            EXPECT_EQ(r.stavki, 2);
            break;
        }
        EXPECT_EQ(r.zisprId, 0);
        EXPECT_FALSE(r.greska.isEmpty());
        // Checked after every failed run, so each new run starts from empty tables and the
        // successful one cannot be helped by leftovers.
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Ispravka"), 0);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Stv_Ispravka"), 0);
        // Bounds the loop: if no run ever got through, the test would otherwise go on for ever.
        ASSERT_LT(n, 50);
    }
    const auto nista = PregledLagera::NapraviIspravku(
        PregledLagera::VrstaIspravke::ProsecneCene, obican,
        redovi({{double(a3), 10, 12.5, 125, 0}}), danPregledLagera(2026, 12, 31));
    // An id of 0 alone does not mean failure. With nothing to correct the error text is empty,
    // while after a failed write it is filled, so a caller has to look at both.
    EXPECT_EQ(nista.zisprId, 0);
    EXPECT_TRUE(nista.greska.isEmpty());
}

// Only positions without received and issued quantity go; the others stay.
TEST_F(PregledLageraDb, BrisanjeBezPrometa) {
    const int prazna = pozicija(a1, 0, 0, 0, obican);
    const int puna = pozicija(a2, 3, 1, 0, obican);
    clsSLG slg;
    // The deletion works through a loaded list and not through a location id, so only the
    // positions in that list can be removed.
    slg.NapuniListu(obican);
    const auto b = PregledLagera::BrisiBezPrometa(slg.rsLista);
    EXPECT_EQ(b.obrisano, 1);
    EXPECT_EQ(b.neuspelo, 0);
    // DajSlgID gives 0 for a position that no longer exists, while the position with a quantity of
    // 3 keeps its id.
    EXPECT_EQ(slg.DajSlgID(obican, a1), 0);
    EXPECT_EQ(slg.DajSlgID(obican, a2), puna);
    (void)prazna;
}

// The screen with a preset article skips the selection and lists that article's positions
// from the stored positions in service mode; the "Lager" column shows over every location.
TEST_F(PregledLageraDb, EkranSaRobom) {
    sesija().blnServisniRezim = true;
    pozicija(a1, 2, 1, 0, obican);
    pozicija(a2, 5, 1, 0, obican);
    test::ModalniOdgovori modalni;
    F_SLG f;
    // Has to be set before Show, which otherwise opens the selection dialog. The empty list of
    // shown dialogs further down proves that none appeared.
    f.setRobId(a2);
    f.resize(1200, 600);
    f.Show();
    ASSERT_TRUE(f.isVisible());
    EXPECT_TRUE(modalni.prikazane.empty());
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.vrednost(s("Rob_Id")).toInt(), a2);
    EXPECT_FALSE(f.donos());
    // The grid has to follow the column rules tested above: 5 is shown because no location is
    // chosen, 7 is hidden because there is no carry-over.
    const modRs::KoloneGrida k = f.kolone();
    EXPECT_TRUE(k[5].vidljiva);
    EXPECT_FALSE(k[7].vidljiva);
    EXPECT_EQ(k[2].polje, s("Rob_Bar_Kod"));  // no supplier codes in the firm
    f.close();
}

// Rebuilding every listed card or selling price ends with one message: how many articles were
// rebuilt, how many failed and the first failure, whose article was left as it was; the others
// are rebuilt (without movements: zeros) and the list returns to its first row.
TEST_F(PregledLageraDb, RekonstrukcijaSvihJednaPoruka) {
    sesija().blnServisniRezim = true;
    // All three positions are in the base location, which the first dialog step selects. Their
    // figures differ here, but each case below overwrites the ones it checks.
    const int pozicije[] = {pozicija(a1, 3.333, 49.75, 99.99), pozicija(a2, 7.5, 12.40, 105.555),
                            pozicija(a3, 1.25, 8.8, 10.01)};
    test::ModalniOdgovori modalni({[&](QWidget& w) {
        PoljaSelekcije::postavi(w.findChild<QLabel*>(s("lblLag")), lager, s("Prodavnica"));
        test::klikni(w, "cmdSelektuj");
    }});
    F_SLG f;
    f.resize(1200, 600);
    f.Show();
    ASSERT_TRUE(f.isVisible());
    ASSERT_EQ(f.brojRedova(), 3);
    struct Slucaj {
        bool prodajne;
        std::vector<int> padaju;  // articles whose run fails
        int uspelo;
        int prva;  // the article of the first failure; 0: none
    };
    // The first failure follows the order of the rows: with A1 and A3 failing the message must
    // name A1, with one article rebuilt and two failed. The last case has no failure and takes the
    // plain message.
    const Slucaj slucajevi[] = {
        {false, {a2}, 2, a2},
        {false, {a1, a3}, 1, a1},
        {true, {a3}, 2, a3},
        {true, {}, 3, 0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(testing::Message()
                     << (c.prodajne ? "prodajne cene, " : "kartice, ") << c.padaju.size());
        // Puts the same known figures back into every position, because the previous case may have
        // set some of them to zero.
        Sql::izvrsi(db(), s("UPDATE Stv_Lag SET Slg_Kol_Ul = 2.5, Slg_Nab_Vred_Ul = 31.01, "
                            "Slg_Prod_Cen = 12.34"));
        // The failing articles' runs fail when their transaction opens.
        std::function<void()> kuka = [&] {
            // Sets itself up again before anything else, so that it also runs when the next
            // article's transaction opens. It holds itself and the case by reference, so it must
            // not be called after this pass of the loop; the reset after the run comes before
            // that.
            TestKuka::postaviRadnju("pocetak transakcije", kuka);
            // Relies on the form standing on the article whose transaction is opening. If the run
            // did not move the current row along, the wrong article would fail.
            const int rob = f.vrednost(s("Rob_Id")).toInt();
            if (std::find(c.padaju.begin(), c.padaju.end(), rob) != c.padaju.end())
                TestKuka::postavi(1);
        };
        TestKuka::postaviRadnju("pocetak transakcije", kuka);
        // Answers the year dialog, which opens only when the rebuild starts. The record of the
        // opening selection is cleared next, so that only this dialog is compared.
        modalni.koraci.push_back([](QWidget& w) { test::klikni(w, "cmdOdaberi"); });
        modalni.prikazane.clear();
        poruke.poruke.clear();
        // The answer 6 accepts the "are you sure" question; without it the run would not be
        // confirmed.
        poruke.odgovori = {6};
        f.Rekonstrukcija(c.prodajne, true);
        TestKuka::resetuj();
        EXPECT_EQ(modalni.prikazane, std::vector<QString>{s("Izb_Godine")});
        // The question and one summary, however many articles failed: with two failures there are
        // still two messages and not three.
        ASSERT_EQ(poruke.poruke.size(), 2u);
        EXPECT_EQ(poruke.poruke[0].tekst, s("Jeste li sigurni?"));
        const test::ZabelezenaPoruka& p = poruke.poruke[1];
        EXPECT_EQ(p.naslov, s("Lager"));
        const int palo = int(c.padaju.size());
        if (palo == 0) {
            EXPECT_EQ(p.tekst, s("Rekonstruisano artikala: 3."));
            EXPECT_EQ(p.tip, 1);
        } else {
            const QString sta =
                c.prodajne ? s("Rekonstrukcija prodajnih cena") : s("Rekonstrukcija kartice");
            // Only the start is compared, because the reason for the failure follows the colon and
            // is not fixed here.
            EXPECT_TRUE(p.tekst.startsWith(
                s("Rekonstruisano artikala: %1. Nije uspelo: %2. Prva gre{ka: %3 nije uspela "
                  "(lager %4, roba %5, godina 2026): ")
                    .arg(c.uspelo)
                    .arg(palo)
                    .arg(sta)
                    .arg(lager)
                    .arg(c.prva)))
                << p.tekst.toStdString();
            // The phrase occurs once even when two articles failed, so the second failure is
            // counted but its text is left out.
            EXPECT_EQ(p.tekst.count(s("nije uspela")), 1);
            EXPECT_EQ(p.tip, 2);
        }
        EXPECT_EQ(f.tekuciRed(), 0);
        // A failed article is left as it was; the others are rebuilt from their empty cards.
        const int robe[] = {a1, a2, a3};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const bool pao = std::find(c.padaju.begin(), c.padaju.end(), robe[i]) != c.padaju.end();
            const int slg = pozicije[i];
            // A rebuild of selling prices must not touch quantity or purchase value, and a rebuild
            // of cards must not touch the selling price. When only A2 fails on cards, A1 and A3
            // end with quantity 0 and price 12.34, and A2 keeps 2.5, 31.01 and 12.34.
            EXPECT_NEAR(polje(slg, "Slg_Kol_Ul"), pao || c.prodajne ? 2.5 : 0, 1e-9);
            EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Ul"), pao || c.prodajne ? 31.01 : 0, 1e-9);
            EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), pao || !c.prodajne ? 12.34 : 0, 1e-9);
        }
    }
    f.close();
}

// Cancelling the opening selection closes the screen.
TEST_F(PregledLageraDb, OdustanakZatvara) {
    // The step presses the dialog's exit button; the form then has no selection to load and must
    // not stay open.
    test::ModalniOdgovori modalni({[](QWidget& w) { test::klikni(w, "cmdIzlaz"); }});
    F_SLG f;
    f.Show();
    EXPECT_EQ(modalni.prikazane, std::vector<QString>{s("F_Slg_Sel")});
    EXPECT_FALSE(f.isVisible());
}

// The selection dialog: the default location, the enable rules, the read-back.
TEST_F(PregledLageraDb, Selekcija) {
    // Hides the fixture's member of the same name, so every answer and message in this test goes
    // through this local handler.
    test::TestRukovalac poruke;
    {
        F_Slg_Sel d;
        // The selection is filled in before Ucitaj, which carries it into the controls; values set
        // afterwards would not appear in them.
        d.sel = PregledLagera::Podrazumevana(kDanas);
        d.sel.lngFlId = 7;
        d.sel.strDob = s("Petar");
        d.Ucitaj();
        // Two active locations: none proposed; Zbirno allowed.
        EXPECT_TRUE(d.findChild<QLabel*>(s("lblLag"))->text().isEmpty());
        EXPECT_TRUE(d.findChild<QCheckBox*>(s("chkZbirno"))->isEnabled());
        d.findChild<QCheckBox*>(s("chkPlanskaCena"))->setChecked(true);
        EXPECT_FALSE(d.findChild<QCheckBox*>(s("chkRacuni"))->isEnabled());
        d.findChild<QRadioButton*>(s("optVlasnikFL"))->setChecked(true);
        d.findChild<QRadioButton*>(s("optNasaRobaDa"))->setChecked(true);
        d.cmdSelektuj_Click();
        ASSERT_TRUE(d.blnSelektovati);
        // The producer set before loading comes back unchanged, with lngPlId still 0, although no
        // control for it was touched.
        EXPECT_EQ(d.sel.lngFlId, 7);
        EXPECT_EQ(d.sel.lngPlId, 0);
        EXPECT_EQ(d.sel.bytVlasnik, 1);
        EXPECT_EQ(d.sel.bytNasaRoba, 1);
        EXPECT_TRUE(d.sel.blnPlanskaCena);
        EXPECT_FALSE(d.sel.blnRacuni);
    }
    {
        // A preset location: Zbirno forbidden; clearing it allows it and forbids Porudzbe.
        F_Slg_Sel d;
        // A new dialog, so nothing chosen in the first block carries over. Here the preset is
        // lngPlId, and the later checks expect it to be 0 once it has been cleared.
        d.sel = PregledLagera::Podrazumevana(kDanas);
        d.sel.lngZlgId = lager;
        d.sel.strZlg = s("Prodavnica");
        d.sel.lngPlId = 4;
        d.Ucitaj();
        EXPECT_FALSE(d.findChild<QCheckBox*>(s("chkZbirno"))->isEnabled());
        d.cmdDob_Click();  // clears the producer
        d.cmdZlg_Click();  // clears the location
        EXPECT_TRUE(d.findChild<QCheckBox*>(s("chkZbirno"))->isEnabled());
        EXPECT_FALSE(d.findChild<QCheckBox*>(s("chkPorudzbe"))->isEnabled());
        // A period across years asked "Ne" keeps the dialog; an end before its start passes.
        d.findChild<DatumPolje*>(s("dtpOd"))->postavi(danPregledLagera(2025, 12, 15));
        d.findChild<DatumPolje*>(s("dtpDo"))->postavi(danPregledLagera(2026, 1, 15));
        // The answer 7 declines. The dialog must then leave blnSelektovati false, which tells its
        // caller that there is no selection to load.
        poruke.odgovori = {7};
        d.cmdSelektuj_Click();
        EXPECT_FALSE(d.blnSelektovati);
        ASSERT_FALSE(poruke.poruke.empty());
        EXPECT_EQ(poruke.poruke.back().tekst,
                  s("Period bi trebao biti u istoj godini! @elite li ipak izvr{iti selekciju?"));
        // Carry-over without a location, "Da" to choosing one: the dialog stays, values read.
        d.findChild<DatumPolje*>(s("dtpOd"))->postavi(danPregledLagera(2026, 3, 1));
        d.findChild<DatumPolje*>(s("dtpDo"))->postavi(danPregledLagera(2026, 2, 1));
        poruke.poruke.clear();
        // One answer for each message: the first closes the warning about time, the second agrees
        // to choose a location. The start of 1 March is what brings in the carry-over and with it
        // these messages.
        poruke.odgovori = {5, 6};
        d.cmdSelektuj_Click();
        EXPECT_FALSE(d.blnSelektovati);
        ASSERT_EQ(poruke.poruke.size(), 2u);
        EXPECT_EQ(poruke.poruke[0].tekst,
                  s("Opcija sa donosom je vremenski zahtevna. Bilo bi dobro da odaberete lager!"));
        // The selection is already filled from the controls although the dialog was not accepted,
        // so a caller must go by blnSelektovati and not by the contents of sel.
        EXPECT_EQ(d.sel.dtOd, danPregledLagera(2026, 3, 1));
        EXPECT_EQ(d.sel.lngPlId, 0);
        EXPECT_EQ(d.sel.lngFlId, 0);
        // The same warning again, but the offer to choose a location is declined. The selection is
        // then accepted with the end date still before the start date.
        poruke.odgovori = {5, 7};
        d.cmdSelektuj_Click();
        EXPECT_TRUE(d.blnSelektovati);
        EXPECT_EQ(d.sel.dtDo, danPregledLagera(2026, 2, 1));
        // "Poništi uslov": the year to date and every balance.
        d.cmdSve_Click();
        EXPECT_TRUE(d.findChild<QRadioButton*>(s("optSva"))->isChecked());
    }
    {
        // A register's location number without a location: the warning and the chooser.
        sesija().lngZlgRedBr = 1;
        test::ModalniOdgovori modalni;
        poruke.poruke.clear();
        F_Slg_Sel d;
        d.Ucitaj();
        d.cmdSelektuj_Click();
        EXPECT_FALSE(d.blnSelektovati);
        ASSERT_FALSE(poruke.poruke.empty());
        EXPECT_EQ(poruke.poruke[0].tekst, s("Morate odabrati lager!"));
        EXPECT_EQ(modalni.prikazane, std::vector<QString>{s("F_Zlg_Izbor")});
    }
}

// The lists' page models: titles, period and type lines, totals by name, four decimals.
TEST_F(PregledLageraDb, Izvestaji) {
    pozicija(a1, 2, 1.23456, 3, obican);
    pozicija(a2, 3, 2, 4, obican);
    clsSLG slg;
    slg.NapuniListu(obican);
    // Collects the texts of all pages into one flat list. The checks therefore depend on what is
    // printed and not on its place or page.
    const auto tekstovi = [](const std::shared_ptr<report::StranicaModel>& m) {
        QStringList t;
        for (int i = 0; i < m->brojStrana(); ++i)
            for (const report::Stavka& o : m->stranica(i)->stavke) t << m->tekst(o);
        return t;
    };
    const auto pros = tekstovi(rptLager::Slozi(
        {.vrsta = rptLager::Vrsta::PROS, .naslov = s("Svi lageri"), .brem = true}, slg.rsLista));
    EXPECT_TRUE(pros.contains(s("Svi lageri")));
    // The total of both balances, 2 + 3, printed with a decimal comma and four decimals.
    EXPECT_TRUE(pros.contains(s("5,0000")));
    EXPECT_TRUE(pros.contains(s("1,2346")));  // the average, four decimals
    const auto prod =
        tekstovi(rptLager::Slozi({.vrsta = rptLager::Vrsta::PROD,
                                  .naslov = s("Magacin"),
                                  .period = s("Za period od: 01.01.2026, do: 20.06.2026")},
                                 slg.rsLista));
    EXPECT_TRUE(prod.contains(s("Za period od: 01.01.2026, do: 20.06.2026")));
    // The search matches whole texts, so this rules out only a text that is exactly "5,000", the
    // balance total as this list would print it.
    EXPECT_FALSE(prod.contains(s("5,000")));  // no total of the balance
    EXPECT_TRUE(prod.contains(s("18,00")));   // the selling value's total: 2 x 3 + 3 x 4
}

// The average refresh from the card: the running average after each receipt of value, the
// delivery note's issue line at the average then in force, a sale's line untouched, and the
// position rewritten from the running figures.
class FinansijskoDb : public PregledLageraDb {
  protected:
    static inline const char* const kKodovi[] = {"UR", "OTP", "IR"};
    void SetUp() override {
        PregledLageraDb::SetUp();
        // One table plays the card for all three document codes; a movement belongs to a source by
        // its Kf_Dok value.
        Shema::izvrsiDdl(
            db(), s("CREATE TABLE Kartica_Fin (Kf_Id INTEGER, Zlg_Id INTEGER, Rob_Id INTEGER, "
                    "Kf_Dok VARCHAR(10), Kf_Opis VARCHAR(40), Kf_Red_Br INTEGER, Kf_Datum "
                    "DATETIME, Kol_Ul DOUBLE PRECISION, Kol_Izl DOUBLE PRECISION, Kf_Cena DOUBLE "
                    "PRECISION, Nab_Vred_Ul DOUBLE PRECISION, Nab_Vred_Izl DOUBLE PRECISION);\n"));
        // Called each time the tables change, here after the new one is created and in TearDown
        // after it is dropped.
        Sql::zaboraviKatalog();
        Zamene zamene;
        for (const char* k : kKodovi) {
            const QString kod = QLatin1String(k);
            // Keeps a copy of the registration that is about to be replaced. A code without one is
            // left out of the map, and TearDown takes that as the sign to remove the test source
            // altogether.
            if (const IzvoriKartice::Izvor* i = IzvoriKartice::nadji(kod)) ranije_[kod] = *i;
            // The three queries differ only in the Kf_Dok filter, so no movement is read twice.
            // The rekonstrukcija part names the table, the key and the price column through which
            // a refresh can write the average back.
            IzvoriKartice::registruj(
                kod,
                {.upit = s("SELECT Zlg_Id, NULL AS Mag_Id, Rob_Id, Kf_Id AS ID, Kf_Dok AS "
                           "Dnev_Dok, Kf_Red_Br AS Dnev_Red_Br, Kf_Opis AS Dnev_Opis, NULL AS "
                           "Dok_Id, NULL AS Pl_Id, Kf_Datum AS Datum, '1' AS Br_Dok, Kol_Ul, "
                           "Kol_Izl, Kf_Cena AS Pros_cen, Nab_Vred_Ul, Nab_Vred_Izl, 0 AS "
                           "Prod_Cen, 0 AS Prod_Vred_Ul, 0 AS Prod_Vred_Izl FROM Kartica_Fin "
                           "WHERE Kf_Dok = '") +
                         kod + s("'"),
                 .rekonstrukcija = {
                     .tabela = s("Kartica_Fin"), .kljuc = s("Kf_Id"), .cenaIzlaza = s("Kf_Cena")}});
        }
        IzvoriKartice::obnovi(db());
    }
    void TearDown() override {
        {
            Zamene zamene;
            for (const char* k : kKodovi) {
                const QString kod = QLatin1String(k);
                const auto it = ranije_.find(kod);
                if (it != ranije_.end())
                    IzvoriKartice::registruj(kod, it->second);
                else
                    IzvoriKartice::odjavi(kod);
            }
        }
        // The earlier sources are put back and the card is renewed before the table is dropped, so
        // nothing still refers to Kartica_Fin when it goes.
        IzvoriKartice::obnovi(db());
        Sql::izvrsi(db(), s("DROP TABLE Kartica_Fin"));
        Sql::zaboraviKatalog();
        PregledLageraDb::TearDown();
    }
    void pokret(int id, const char* kod, const char* opis, int redBr, double ku, double ki,
                double nu, double ni) {
        // Every movement belongs to the first article in the second location and starts with a
        // price of 0. The row number is also the day in February 2026, so it must lie between 1
        // and 28 and the order of dates follows it.
        Sql::izvrsi(db(),
                    s("INSERT INTO Kartica_Fin VALUES (:id, :z, :r, :k, :o, :rb, :d, :ku, :ki, 0, "
                      ":nu, :ni)"),
                    {{s("id"), id},
                     {s("z"), obican},
                     {s("r"), a1},
                     {s("k"), s(kod)},
                     {s("o"), s(opis)},
                     {s("rb"), redBr},
                     {s("d"), danPregledLagera(2026, 2, redBr)},
                     {s("ku"), ku},
                     {s("ki"), ki},
                     {s("nu"), nu},
                     {s("ni"), ni}});
    }
    std::map<QString, IzvoriKartice::Izvor> ranije_;
};

TEST_F(FinansijskoDb, OsvezavanjeKartice) {
    const int slg = pozicija(a1, 0, 0, 0, obican);
    // Selling figures that the card says nothing about; they are here to show that the refresh
    // leaves them alone.
    Sql::izvrsi(db(),
                s("UPDATE Stv_Lag SET Slg_Prod_Cen = 9, Slg_Prod_Vred_Ul = 90 WHERE "
                  "Slg_Id = :i"),
                {{s("i"), slg}});
    // The average changes only on receipts. After the first it is 100 / 10 = 10. The note takes
    // out 5 for 50, the second receipt brings 15 pieces worth 350, so 23.33. The sale leaves 10
    // pieces for 250, which would be 25 each, yet the average stays 350 / 15 for the last note.
    pokret(1, "UR", "Ulazni racun 1", 1, 10, 0, 100, 0);
    pokret(2, "OTP", "Otpremnica 1", 2, 0, 5, 0, 50);
    pokret(3, "UR", "Ulazni racun 2", 3, 10, 0, 300, 0);
    pokret(4, "IR", "Racun 1", 4, 0, 5, 0, 100);
    pokret(5, "OTP", "Otpremnica 2", 5, 0, 1, 0, 20);
    QString greska;
    ASSERT_TRUE(FinansijskoLagera::OsveziKarticu(obican, a1, 2026, &greska))
        << greska.toStdString();
    const auto cena = [&](int id) {
        return test::LagerDb::broj(s("SELECT Kf_Cena FROM Kartica_Fin WHERE Kf_Id = :i"),
                                   {{s("i"), id}});
    };
    EXPECT_DOUBLE_EQ(cena(2), 10);
    EXPECT_DOUBLE_EQ(cena(4), 0);  // the sale keeps its price
    EXPECT_NEAR(cena(5), 350.0 / 15, 1e-9);
    // The position gets the plain sums of the card: 10 + 10 in and 5 + 5 + 1 out, with values 100
    // + 300 and 50 + 100 + 20.
    EXPECT_DOUBLE_EQ(polje(slg, "Slg_Kol_Ul"), 20);
    EXPECT_DOUBLE_EQ(polje(slg, "Slg_Kol_Izl"), 11);
    EXPECT_DOUBLE_EQ(polje(slg, "Slg_Nab_Vred_Ul"), 400);
    EXPECT_DOUBLE_EQ(polje(slg, "Slg_Nab_Vred_Izl"), 170);
    EXPECT_NEAR(polje(slg, "Slg_Pros_Cen"), 350.0 / 15, 1e-9);
    EXPECT_DOUBLE_EQ(polje(slg, "Slg_Prod_Vred_Ul"), 90);  // selling values stay
    // A failure midway leaves the position and the lines as they were.
    Sql::izvrsi(db(), s("UPDATE Kartica_Fin SET Kf_Cena = 0"));
    TestKuka::postavi(3);
    EXPECT_FALSE(FinansijskoLagera::OsveziKarticu(obican, a1, 2026, &greska));
    TestKuka::resetuj();
    EXPECT_FALSE(greska.isEmpty());
    EXPECT_DOUBLE_EQ(cena(2), 0);
}

// The view from its selection: quantities in columns 3 to 10, "> 0" still on values, and a day
// limit that leaves out the later movements.
TEST_F(FinansijskoDb, Pregled) {
    // The stored position is empty, so every figure in the view has to come from the card's
    // movements.
    pozicija(a1, 0, 0, 0, obican);
    pokret(1, "UR", "Ulazni racun 1", 1, 10.5, 0, 100, 0);
    pokret(2, "IR", "Racun 1", 20, 0, 2, 0, 30);
    const auto izaberi = [&](bool kolicine, const QDateTime& naDan) {
        // The step runs later, when the dialog opens, so the choice and the date are captured by
        // value; references to the parameters would no longer be valid by then. The click comes
        // last because it closes the dialog with whatever is set.
        return [this, kolicine, naDan](QWidget& w) {
            PoljaSelekcije::postavi(w.findChild<QLabel*>(s("lblLag")), obican, s("Magacin"));
            w.findChild<DatumPolje*>(s("dtpDo"))->postavi(naDan);
            w.findChild<QRadioButton*>(s("optVece"))->setChecked(true);
            w.findChild<QRadioButton*>(kolicine ? s("optKolicina") : s("optVrednost"))
                ->setChecked(true);
            test::klikni(w, "cmdSelektuj");
        };
    };
    test::ModalniOdgovori modalni({izaberi(true, danPregledLagera(2026, 6, 20))});
    {
        // Checks the list and its rows without the form first, so a failure there can be told
        // apart from one in the screen.
        clsSLG slg;
        const auto u =
            FinansijskoLagera::NapraviUslov(0, 0, 0, danPregledLagera(2026, 6, 20), kDanas);
        slg.NapuniListuZaFinansijsko(obican, u.uslov, u.having);
        EXPECT_EQ(slg.rsLista.RecordCount(), 1);
        EXPECT_EQ(FinansijskoLagera::Redovi(slg.rsLista).RecordCount(), 1);
    }
    F_SLG_FIN f;
    f.resize(1000, 500);
    f.Show();
    EXPECT_EQ(modalni.prikazane, std::vector<QString>{s("F_Slg_Sel_FIN")});
    EXPECT_EQ(f.lngZlgId, obican);
    EXPECT_EQ(f.bytStanje, 0);
    ASSERT_EQ(f.brojRedova(), 1);
    // The same grid column is bound to a quantity field here and to the value field after the
    // second selection, so the choice changes the fields and not only the captions.
    EXPECT_EQ(modRs::Kolone(f.grid()).value(3).polje, s("PS_Duguje_Kol"));
    EXPECT_DOUBLE_EQ(f.vrednost(s("UP_Duguje_Kol")).toDouble(), 10);  // 10.5 to the even unit
    // 100 - 30 = 70 is still in the row although quantities are shown. This value, being above
    // zero, is what keeps the article in the list.
    EXPECT_DOUBLE_EQ(f.vrednost(s("SLD_Duguje")).toDouble(), 70);
    EXPECT_EQ(f.findChild<QLabel*>(s("Panel2"))->text(), s("LAGER: Magacin"));
    // Queued before Selekcija reopens the dialog. 10 February lies between the receipt on the 1st
    // and the sale on the 20th, so only the receipt is left.
    modalni.koraci.push_back(izaberi(false, danPregledLagera(2026, 2, 10)));
    f.Selekcija();
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(modRs::Kolone(f.grid()).value(3).polje, s("PS_Duguje"));
    EXPECT_DOUBLE_EQ(f.vrednost(s("UP_Potrazuje")).toDouble(), 0);  // the sale comes later
    f.close();
}

// The list from the card: the balance as a group condition, and the carry-over of a period
// that starts later than 1 January.
TEST_F(FinansijskoDb, ListaSaKartice) {
    pozicija(a1, 0, 0, 0, obican);
    pokret(1, "UR", "Ulazni racun 1", 1, 10, 0, 100, 0);
    pokret(2, "IR", "Racun 1", 20, 0, 4, 0, 40);
    PregledLagera::Selekcija sel = PregledLagera::Podrazumevana(kDanas);
    sel.lngZlgId = obican;
    // Changes the shared selection on each call, so every call has to give both the balance option
    // and the start date. The record set is returned by value and stays usable after the local
    // clsSLG is gone.
    const auto broj = [&](int stanje, const QDateTime& od) {
        sel.bytStanje = stanje;
        sel.dtOd = od;
        clsSLG slg;
        PregledLagera::Ucitaj(slg, PregledLagera::NapraviUpit(sel, false, false, kDanas), sel);
        return slg.rsLista;
    };
    // The card gives 10 - 4 = 6, so the article passes the "above zero" option 0 and is dropped by
    // the "zero" option 1.
    EXPECT_EQ(broj(0, danPregledLagera(2026, 1, 1)).RecordCount(), 1);
    EXPECT_EQ(broj(1, danPregledLagera(2026, 1, 1)).RecordCount(), 0);
    RecordSet d = broj(2, danPregledLagera(2026, 2, 10));
    ASSERT_EQ(d.RecordCount(), 1);
    d.MoveFirst();
    // The receipt of 1 February falls before the start and becomes the carry-over. The balance
    // includes it: 10 carried over less the 4 sold on the 20th leaves 6, where the period alone
    // would give -4.
    EXPECT_DOUBLE_EQ(d.value(s("Donos")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(d.value(s("Stanje")).toDouble(), 6);
}

}  // namespace
