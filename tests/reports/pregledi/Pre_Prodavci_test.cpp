// Sales by salesperson: the procedures over two firms and three salespersons (turnover,
// returns, margin, payments, counts, days to payment), the screen's selection, status panel,
// filter, items, prints and totals, and the group report's pages.
#include "reports/pregledi/Pre_Prodavci.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "reports/pregledi/rptProdavciPoKupcima.h"
#include "sales/knjiga/clsPrihodi.h"
#include "tests/reports/pregledi/NistaOdseceno.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TekstoviStrana.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/TihiIzbori.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace zorel;

namespace {

// The period confirmed (or not) and the domestic/foreign option as told.
class IzboriProdavaca : public test::TihiIzbori {
  public:
    // Only the confirmation is answered; the dates stay as the screen proposed them, so the
    // expected period is the screen's own default.
    bool potvrdi = true;
    // 0 leaves the screen on domestic invoices, 2 turns it to foreign ones.
    int opcija = 0;
    int opcija_prikaza = 0;
    void prikazi(izbori::Dana& d) override { d.blnIzbor = potvrdi; }
    void prikazi(izbori::Opcije& o) override {
        ++opcija_prikaza;
        naslovi = {o.strNaziv1, o.strNaziv2};
        o.lngOpcija = opcija;
    }
    QStringList naslovi;
};

// Enters six invoices that the tests read through clsPrihodi or the screen. For firm 1 in 2026
// three are domestic, one of Ana and two of Bora, and one is foreign, of Cana; the other two, from
// firm 2 and from 2025, must not show up in the results. racun writes an invoice with its amounts
// and uplata a payment linked to it, in that order, because the payment needs the invoice's key.
class ProdavciDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2026, 12, 30), QTime(12, 0)); });
        test::dodajFirmu(db(), 2);
        sesija().lngKomId = 1;
        const int ana = osoba("Antic", "Ana"), bora = osoba("Babic", "Bora"),
                  cana = osoba("Cvetic", "Cana");
        const int k1 = partner("Kupac Jedan"), k2 = partner("Kupac Dva");
        // 3.333 @ 99.99 = 333.27 with 66.65 VAT; 200.00 of 399.92 paid ten days later.
        const int r1 = racun(1, ana, k1, QDate(2026, 3, 1), false, 399.92, 66.65, 250);
        // 3.333 x 99.99 = 333.26667, rounded to 333.27, which is also 399.92 - 66.65. Only this
        // invoice gets an item row; racun itself writes none.
        Sql::izvrsi(db(),
                    s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Sir_Kolicina, Sir_Cena) VALUES "
                      "(:z, :r, 3.333, 99.99)"),
                    {{s("z"), r1}, {s("r"), roba()}});
        // The payment is partial, so the invoice stays unpaid and gives no days to payment.
        uplata(r1, QDate(2026, 3, 11), 200);
        const int r2 = racun(1, bora, k2, QDate(2026, 4, 1), false, 120, 20, 50);
        // Paid in full ten days after its date, this invoice gives Bora's 10 days.
        uplata(r2, QDate(2026, 4, 11), 120);
        // Without tax the return is -24 + 4 = -20. It lowers Bora's turnover to 100 - 20 = 80 and
        // the cost to 50 - 10 = 40.
        racun(1, bora, k1, QDate(2026, 4, 5), false, -24, -4, -10);  // a return
        racun(1, cana, k2, QDate(2026, 5, 1), true, 100, 0, 60);
        racun(2, ana, k1, QDate(2026, 5, 1), false, 1000, 0, 0);   // another firm
        racun(1, ana, k1, QDate(2025, 12, 31), false, 500, 0, 0);  // the year before
    }
    void TearDown() override {
        Sat::postavi({});
        Modalno::postaviRukovaoca({});
        BazaTest::TearDown();
    }
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int osoba(const char* prezime, const char* ime) {
        return id(s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES (:p, :i) RETURNING "
                    "Fl_Id"),
                  {{s("p"), QLatin1String(prezime)}, {s("i"), QLatin1String(ime)}});
    }
    int partner(const char* naziv) {
        return id(s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_Poslovni_Partner, Pl_PIB) VALUES (:n, "
                    "-1, '101') RETURNING Pl_Id"),
                  {{s("n"), QLatin1String(naziv)}});
    }
    int roba() {
        return id(
            s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV, "
              "Rob_Pozitivna_Lista) VALUES (1, 4, 1, 'R1', 'Roba', 0) RETURNING Rob_Id"));
    }
    // iznos includes the tax, porez is the part of it that is tax, and nabavna is the cost; the
    // return in SetUp has all three negative. The amounts go to Ir_Prihodi, and the insert into
    // Zi_Rac names no amount, so an invoice needs both rows.
    int racun(int kom, int prodavac, int pl, QDate d, bool ino, double iznos, double porez,
              double nabavna) {
        const int z =
            id(s("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Fl_Id_Akviziter, Zir_Red_Br, Zir_Br_Dok, "
                 "Zir_Datum, Zir_Valuta, Zir_Ino, Zir_Br_Dok_Ponovljen) VALUES (:k, :p, :f, "
                 "(SELECT COUNT(*) + 1 FROM Zi_Rac), :b, :d, :d, :i, (SELECT COUNT(*) + 1 FROM "
                 "Zi_Rac)) RETURNING Zir_Id"),
               {{s("k"), kom},
                {s("p"), pl},
                {s("f"), prodavac},
                {s("b"), s("R-%1").arg(++brojRacuna_)},
                {s("d"), d.startOfDay()},
                {s("i"), ino ? -1 : 0}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez, "
                      "Ip_Nabavna_Vrednost) VALUES (:z, 1, 4, :i, :p, :n)"),
                    {{s("z"), z}, {s("i"), iznos}, {s("p"), porez}, {s("n"), nabavna}});
        return z;
    }
    // A payment takes three rows: the statement with the date, its line with the amount, and the
    // link between that line and the invoice. Each of the first two gives the key that the next
    // one needs, so the order is fixed. The statement is always firm 1's.
    void uplata(int zir, QDate d, double iznos) {
        const int ziz = id(s("INSERT INTO Zag_Izv (Kom_Id, Ziz_Br_Dok, Ziz_Datum, Ziz_Kurs) VALUES "
                             "(1, 'I', :d, 0) RETURNING Ziz_Id"),
                           {{s("d"), d.startOfDay()}});
        const int siz = id(s("INSERT INTO Stv_Izv (Ziz_Id, Siz_Potrazuje) VALUES (:z, :i) "
                             "RETURNING Siz_Id"),
                           {{s("z"), ziz}, {s("i"), iznos}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Uplate (Siz_Id, Zir_Id, Upl_Potrazuje) VALUES (:s, :z, :i)"),
                    {{s("s"), siz}, {s("z"), zir}, {s("i"), iznos}});
    }
    static QDateTime dan(int g, int m, int d) { return QDate(g, m, d).startOfDay(); }
    int brojRacuna_ = 0;
};

// The thirteen columns per salesperson of the active firm and the series: returns are the
// negative invoices' value without tax, paid on invoices up to each invoice's total, the
// unpaid count, the buyers, the days to a payment in full.
// The salespersons by surname in the collation SRPSKI ("lj" after every other "l"), whatever
// the order they were entered in.
TEST_F(ProdavciDb, RedosledProdavaca) {
    const int kupac = partner("Kupac Tri");
    // The surnames are entered out of order. Compared letter by letter, Ljubic would come before
    // Lopez, as j precedes o, but "lj" is a single Serbian letter that follows l, so Lopez must
    // come first.
    for (const char* prezime : {"Zoric", "Ljubic", "Lopez"})
        racun(1, osoba(prezime, "Ema"), kupac, QDate(2026, 6, 1), false, 120, 20, 50);
    clsPrihodi p;
    // The last argument asks for domestic invoices, so Cvetic, who has only a foreign one, is
    // missing from the expected names.
    p.IzlistajStanjeProdavaca(dan(2026, 1, 1), dan(2026, 12, 31), false);
    QStringList redosled;
    for (p.rsLista.MoveFirst(); !p.rsLista.Eof(); p.rsLista.MoveNext())
        redosled << p.rsLista.value(s("Prodavac")).toString();
    EXPECT_EQ(redosled, QStringList({s("Antic Ana"), s("Babic Bora"), s("Lopez Ema"),
                                     s("Ljubic Ema"), s("Zoric Ema")}));
}

// One clsPrihodi object serves the calls in turn. The list of salespersons and the group list both
// go to rsLista, and the invoices of one person to rsRacuni, so the rows must be checked before
// the next call replaces them.
TEST_F(ProdavciDb, StanjeProdavaca) {
    clsPrihodi p;
    p.IzlistajStanjeProdavaca(dan(2026, 1, 1), dan(2026, 12, 31), false);
    struct Red {
        QString prodavac;
        double nabavna, promet, povrat, zarada, poRacunima, ukupno;
        int racuna, neplacenih, kupaca, dana;
    };
    // Ana: 399.92 - 66.65 = 333.27 turnover, less 250 cost gives 83.27; 200 of 399.92 is paid, so
    // one invoice is unpaid and the days are 0. Bora: 100 - 20 = 80 turnover, with the 20 shown
    // again as returns, less 40 cost gives 40. The return counts among the two invoices but not
    // among the unpaid ones, though nothing was paid on it.
    const std::vector<Red> ocekivano = {
        {s("Antic Ana"), 250, 333.27, 0, 83.27, 200, 200, 1, 1, 1, 0},
        {s("Babic Bora"), 40, 80, 20, 40, 120, 120, 2, 0, 2, 10},
    };
    ASSERT_EQ(p.rsLista.RecordCount(), int(ocekivano.size()));
    RecordSet& rs = p.rsLista;
    rs.MoveFirst();
    for (const Red& o : ocekivano) {
        SCOPED_TRACE(o.prodavac.toStdString());
        EXPECT_EQ(rs.value(s("Prodavac")).toString(), o.prodavac);
        EXPECT_NEAR(rs.value(s("Nabavna_Vrednost")).toDouble(), o.nabavna, 1e-9);
        EXPECT_NEAR(rs.value(s("Promet")).toDouble(), o.promet, 1e-9);
        EXPECT_NEAR(rs.value(s("Povrat")).toDouble(), o.povrat, 1e-9);
        EXPECT_NEAR(rs.value(s("Zarada")).toDouble(), o.zarada, 1e-9);
        EXPECT_NEAR(rs.value(s("Placeno_Po_Racunima")).toDouble(), o.poRacunima, 1e-9);
        EXPECT_NEAR(rs.value(s("Ukupno_Placeno")).toDouble(), o.ukupno, 1e-9);
        EXPECT_EQ(rs.value(s("Broj_Racuna")).toInt(), o.racuna);
        EXPECT_EQ(rs.value(s("Broj_Neplacenih_Racuna")).toInt(), o.neplacenih);
        EXPECT_EQ(rs.value(s("Broj_Kupaca")).toInt(), o.kupaca);
        EXPECT_EQ(rs.value(s("Prosecna_Brzina_Naplate")).toInt(), o.dana);
        EXPECT_NEAR(rs.value(s("Rabat")).toDouble(), 0, 1e-9);
        rs.MoveNext();
    }
    p.IzlistajStanjeProdavaca(dan(2026, 1, 1), dan(2026, 12, 31), true);
    ASSERT_EQ(p.rsLista.RecordCount(), 1);
    EXPECT_EQ(p.rsLista.value(s("Prodavac")).toString(), s("Cvetic Cana"));

    // One salesperson's invoices; id 0 has none.
    const int ana = p.rsLista.RecordCount() ? id(s("SELECT Fl_Id FROM Fizicka_Lica WHERE "
                                                   "FL_IME = 'Ana'"))
                                            : 0;
    p.IzlistajRacunePoProdavacu(ana, dan(2026, 1, 1), dan(2026, 12, 31), false);
    ASSERT_EQ(p.rsRacuni.RecordCount(), 1);
    EXPECT_EQ(p.rsRacuni.value(s("Kupac")).toString(), s("Kupac Jedan"));
    EXPECT_NEAR(p.rsRacuni.value(s("Zir_Vrednost")).toDouble(), 333.27, 1e-9);
    EXPECT_NEAR(p.rsRacuni.value(s("Nabavna_Vrednost")).toDouble(), 250, 1e-9);
    EXPECT_NEAR(p.rsRacuni.value(s("RuC")).toDouble(), 83.27, 1e-9);
    p.IzlistajRacunePoProdavacu(0, dan(2026, 1, 1), dan(2026, 12, 31), false);
    EXPECT_EQ(p.rsRacuni.RecordCount(), 0);

    // Here a row is an invoice, not a person: one of Ana's and two of Bora's. DUGUJE includes the
    // tax, 399.92 where Promet above has 333.27.
    p.IzlistajProdavaceZaGrupniIzvestaj(dan(2026, 1, 1), dan(2026, 12, 31), false);
    ASSERT_EQ(p.rsLista.RecordCount(), 3);
    EXPECT_EQ(p.rsLista.value(s("Prodavac")).toString(), s("Antic Ana"));
    EXPECT_NEAR(p.rsLista.value(s("DUGUJE")).toDouble(), 399.92, 1e-9);
}

// The group report: a group per salesperson with its total, the grand total, with cents; the
// firm and the period in the header, nothing cut.
TEST_F(ProdavciDb, GrupniIzvestaj) {
    clsPrihodi p;
    p.IzlistajProdavaceZaGrupniIzvestaj(dan(2026, 1, 1), dan(2026, 12, 31), false);
    const auto m =
        rptProdavciPoKupcima::Slozi(modRs::KopirajRsUYu(p.rsLista), s("01.01.2026 - 31.12.2026"));
    const QStringList t = test::tekstoviStrana(m);
    // Bora's total is 120.00 - 24.00 = 96.00, and the grand total 399.92 + 96.00 = 495.92. The
    // list must contain each text as a whole item, so a number in another format fails.
    for (const char* x : {"Prodavci po kupcima", "Za period:", "01.01.2026 - 31.12.2026",
                          "Prodavac:", "Antic Ana", "Babic Bora", "Ukupno po prodavcu:", "399,92",
                          "120,00", "-24,00", "96,00", "Sve ukupno:", "495,92", "Str. 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(x))) << x;
    // The group totals come in order, each after its rows, the grand total last.
    const int ukupnoAne = int(t.indexOf(s("399,92"), t.indexOf(s("Ukupno po prodavcu:")) - 1));
    EXPECT_GT(t.indexOf(s("Babic Bora")), t.indexOf(s("Ukupno po prodavcu:")));
    EXPECT_GE(ukupnoAne, 0);
    // lastIndexOf takes the final occurrence, so the grand total must stand after Bora's group
    // total.
    EXPECT_GT(t.lastIndexOf(s("495,92")), t.lastIndexOf(s("96,00")));
    test::nistaOdseceno(*m);
}

// The screen: the opening cancel closes it; the period and "closed" option give the domestic
// list with the period in the status panel until the list moves; the items follow; a later
// cancel keeps the list, the foreign option reloads; the filter; no heading sort; the prints
// and the totals with the four fields.
TEST_F(ProdavciDb, Ekran) {
    IzboriProdavaca izb;
    test::TestRukovalac poruke;
    {
        // Cancelling the period keeps the screen closed, and the count shows that the domestic or
        // foreign question was not reached.
        izb.potvrdi = false;
        Pre_Prodavci e;
        e.Show();
        EXPECT_FALSE(e.isVisible());
        EXPECT_EQ(izb.opcija_prikaza, 0);
    }
    izb.potvrdi = true;
    std::vector<Registar::IzlazListe> liste, sume;
    std::vector<Registar::IzlazJednog> jedni;
    // Each of these calls puts in a receiver and gives back a value that is handed in again at the
    // end of the test. That must happen before the test returns, because the lambdas hold
    // references to its local lists.
    const auto st =
        Registar::postaviStampu([&](const Registar::IzlazListe& l) { liste.push_back(l); });
    const auto su =
        Registar::postaviSume([&](const Registar::IzlazListe& l) { sume.push_back(l); });
    const auto sj =
        Registar::postaviStampuJednog([&](const Registar::IzlazJednog& j) { jedni.push_back(j); });
    Pre_Prodavci e;
    e.Show();
    ASSERT_TRUE(e.isVisible());
    EXPECT_EQ(e.windowTitle(), s("Prodavci"));
    EXPECT_EQ(izb.naslovi, (QStringList{s("Doma}i ra~uni"), s("Inostrani ra~uni")}));
    EXPECT_FALSE(e.blnIno);
    ASSERT_EQ(e.brojRedova(), 2);
    EXPECT_EQ(e.tekstStatusa(), s("Od: 01.01.2026, do: 31.12.2026"));
    EXPECT_EQ(e.grid()->model()->columnCount() > 12, true);
    EXPECT_EQ(e.gridStavki()->model()->rowCount(), 1);
    // Moving to Bora replaces the period in the panel with the row's position, and the lower grid
    // goes from Ana's one invoice to Bora's two.
    e.Sledeci();
    EXPECT_EQ(e.tekstStatusa(), s("2-i od 2"));
    EXPECT_EQ(e.gridStavki()->model()->rowCount(), 2);
    // A heading click sorts nothing.
    e.grid()->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(e.vrednost(s("Prodavac")).toString(), s("Babic Bora"));

    e.Prvi();
    e.findChild<QAction*>(s("tlbLista"))->trigger();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].naslov, s("Prodavci"));
    EXPECT_EQ(liste[0].sume, s("Promet,Placeno_Po_Racunima,Ukupno_Placeno,Broj_Racuna"));
    RecordSet l = liste[0].labele;
    ASSERT_EQ(l.RecordCount(), 1);
    l.MoveFirst();
    EXPECT_EQ(l.value(1).toString(), s("Za razdoblje:"));
    EXPECT_EQ(l.value(2).toString(), s("Od: 01.01.2026  Do: 31.12.2026"));
    // The totals printed are the rows' sums, in the Serbian number form.
    QStringList zbirovi;
    // The sums are 333.27 + 80 = 413.27, 200 + 120 = 320 for both payment columns, and 1 + 2 = 3
    // invoices. The test formats them all with two decimals, so the count reads 3,00.
    for (RecordSet z = modRs::NapraviSume(liste[0].redovi, liste[0].kolone, liste[0].sume);
         !z.Eof(); z.MoveNext())
        zbirovi << z.value(s("Naziv")).toString() + u'|' +
                       modRs::FormatirajBroj(z.value(s("Vrednost")).toDouble(), 2, true);
    EXPECT_EQ(zbirovi, (QStringList{s("Promet|413,27"), s("Placeno_Po_Racunima|320,00"),
                                    s("Ukupno_Placeno|320,00"), s("Broj_Racuna|3,00")}));

    // Starting from the last row shows that the totals bring the list back to the first one. The
    // single print below depends on this, as it is made for the current row, Ana.
    e.Zadnji();
    e.findChild<QAction*>(s("Sum"))->trigger();
    ASSERT_EQ(sume.size(), 1u);
    EXPECT_EQ(sume[0].sume, liste[0].sume);
    EXPECT_EQ(sume[0].labele.RecordCount(), 0);
    EXPECT_EQ(e.tekuciRed(), 0);

    e.findChild<QAction*>(s("tlbPojedinacno"))->trigger();
    ASSERT_EQ(jedni.size(), 1u);
    EXPECT_EQ(jedni[0].naslov, s("Ra~uni po prodavcu Antic Ana"));
    EXPECT_EQ(jedni[0].stavke.RecordCount(), 1);

    // The group report: "Da" the viewer, else the printer.
    int prikaza = 0, stampanja = 0;
    // The comma operator counts the call and then returns 0 as the answer of the modal window.
    Modalno::postaviRukovaoca([&](QObject*) { return ++prikaza, 0; });
    modStampa::postaviStampanje(
        [&](report::StranicaModel&, const QString&) { return ++stampanja, true; });
    // The answers are used in order: the first trigger opens the viewer and the second goes to the
    // printer, so each counter ends at 1.
    poruke.odgovori = {Poruke::IzlazDa, Poruke::IzlazNe};
    for (int i = 0; i < 2; ++i) e.findChild<QAction*>(s("tlbGrupno"))->trigger();
    modStampa::postaviStampanje({});
    EXPECT_EQ(prikaza, 1);
    EXPECT_EQ(stampanja, 1);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Prodavci"));
    EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li da vidite izgled pre {tampe"));
    EXPECT_TRUE(test::tekstoviStrana(Izv_Opsti::instanca().rptIzvor).contains(s("Sve ukupno:")));

    e.PrikaziFilter(true);
    // The list follows the text as it is set, without a refresh, and lower case "bab" finds
    // "Babic".
    e.txtFilter(0)->setText(s("bab"));
    EXPECT_EQ(e.brojRedova(), 1);
    e.txtFilter(0)->clear();
    EXPECT_EQ(e.brojRedova(), 2);

    izb.potvrdi = false;  // a later cancel keeps the list
    // F10 asks for the period again. A cancel at opening closed the screen, but here the loaded
    // list stays.
    QTest::keyClick(&e, Qt::Key_F10);
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.brojRedova(), 2);
    izb.potvrdi = true;
    // Option 2 makes the next F10 load the foreign invoices, where only Cana has one.
    izb.opcija = 2;
    QTest::keyClick(&e, Qt::Key_F10);
    EXPECT_TRUE(e.blnIno);
    ASSERT_EQ(e.brojRedova(), 1);
    EXPECT_EQ(e.vrednost(s("Prodavac")).toString(), s("Cvetic Cana"));
    Registar::postaviStampu(st);
    Registar::postaviSume(su);
    Registar::postaviStampuJednog(sj);
}

}  // namespace
