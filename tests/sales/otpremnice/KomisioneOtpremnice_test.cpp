// The consignment delivery note register: which notes it lists, its columns and menus, the
// article texts, the item rules on a posted note, the unposted storno copy (whole or nothing,
// once per note), the walk posting from the current note, both discount commands, the
// consignee's invoice and the storno goods receipt opening their registers.
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "sales/izlazne/clsZir.h"
#include "sales/otpremnice/F_Otpremnica_Komision_Lista.h"
#include "sales/otpremnice/SelekcijaOtpremnica.h"
#include "sales/otpremnice/StavkeOtpremnice.h"
#include "sales/otpremnice/StornoKomisione.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "tests/sales/prijemnice/Prijemnica.h"
#include "tests/support/ZameniKuku.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QTableView>
#include <deque>

#include "data/Tekst.h"

using namespace zorel;
namespace otp = sales::otpremnice;

namespace {

// The invoice dialog's stand-in: shown, it saves an invoice preset from the note.
class RacunKomisione : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Zir_Id MEMBER Zir_Id)
  public:
    int Zir_Id = 0;
    // Static, so the dialog handler reads the preset without holding the instance that received
    // it. A new call to PostaviUnapred replaces the whole map, and the map outlives both the
    // dialog and the test.
    static inline QVariantMap unapred;
    Q_INVOKABLE void PostaviUnapred(const QVariantMap& m) { unapred = m; }
};

// A register opened by name: what it was given.
class RegistarKomisione : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int lngZupId MEMBER id)
    Q_PROPERTY(int lngZirId MEMBER id)
  public:
    // Both properties write this one member, so a single class serves the goods receipt register
    // and the invoice register. A test reads it back under the property name that belongs to the
    // register it expects.
    int id = 0;
    // Invokable because the factory registration lists "Show" by name. Making the widget visible
    // is what lets a test tell an opened register from one that is merely loaded.
    Q_INVOKABLE void Show() { show(); }
};

// Fixture with one buyer, one consignment store and two articles kept at the issuing location.
// Dialogs run through a handler that answers from upisano and potvrdi, while message boxes are
// answered from poruke.odgovori, so a test sets both before it starts a command.
class KomisioneOtpremniceDb : public test::PrijemnicaDb {
  protected:
    void SetUp() override {
        PrijemnicaDb::SetUp();
        // The discount of 12.5 differs from the 10 and 0 that nota puts on its lines, so a changed
        // line shows where its discount came from.
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_Rabat) VALUES ('K1', "
               "'Kupac', 12.5) RETURNING Pl_Id");
        komision =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
               "Zlg_Aktivan) VALUES (1, 3, 'Komision K', 0, -1) RETURNING Zlg_Id");
        a = roba(s("A"));
        b = roba(s("B"));
        // Article A alone gets a bar code, which is why the article text tests look at the first
        // item.
        Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Bar_Kod = '860' WHERE Rob_Id = :r"),
                    {{s("r"), a}});
        pozicija(a, 100, 50.5, 0, veleprodaja);
        pozicija(b, 100, 10.25, 0, veleprodaja);
        // The registers and the invoice dialog stand in.
        for (const char* ime : {"F_Zak_Lista", "F_Ir_Lista"})
            forme_.emplace_back(&modMetod::zameni, s(ime),
                                modMetod::Tvorac{[ime] {
                                                     auto* w = new RegistarKomisione;
                                                     w->setObjectName(s(ime));
                                                     return w;
                                                 },
                                                 {s("Show")}});
        // No method name is registered here, unlike for the two registers; the dialog reaches the
        // test through the modal handler below.
        forme_.emplace_back(&modMetod::zameni, s("F_Ir_Det"),
                            modMetod::Tvorac{[] { return new RacunKomisione; }, {}});
        // The handler captures the fixture, so it has to be removed before the fixture goes away;
        // TearDown does that first. It reads upisano and potvrdi when a dialog comes up, not when
        // it is installed, so a test may change them between commands.
        Modalno::postaviRukovaoca([this](QObject* o) {
            if (auto* r = qobject_cast<RacunKomisione*>(o)) {
                const QVariantMap& m = RacunKomisione::unapred;
                clsZir z;
                // The initial values come first, so the preset taken from the note overwrites
                // them; the other way round they could replace what the test is about.
                z.PostaviInicijalneVrednosti(false);
                z.lngZlgId = m.value(s("lngZlgId")).toInt();
                z.lngPlId = m.value(s("lngPlId")).toInt();
                z.datDatum = m.value(s("datDatum")).toDateTime();
                z.datValuta = m.value(s("datValuta")).toDateTime();
                z.datDPO = m.value(s("datDPO")).toDateTime();
                z.strOsnov = m.value(s("strOsnov")).toString();
                // The id goes back on the dialog object, where it is readable as the property
                // Zir_Id; it stays 0 if no invoice was saved.
                r->Zir_Id = z.Dodaj();
            }
            // The number dialog gives its result through the shared izbori::broj() object: the
            // typed number and whether it was confirmed.
            if (o->objectName() == QLatin1String("Izb_Broj")) {
                izbori::broj().dblBroj = upisano;
                izbori::broj().Izbor = potvrdi;
            }
            // The same result is returned for a cancelled number too; cancelling is told by Izbor
            // being false.
            return 1;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        // sesija() hands out a shared object that several tests alter. Without this reset a
        // changed mode would carry over into the menus and deletion rules of the next test.
        Sesija& se = sesija();
        se.blnServisniRezim = false;
        se.blnJednosmernoKnjizenje = false;
        se.strTipIR.clear();
        PrijemnicaDb::TearDown();
    }
    // A consignment note of 3.333 @ 99.99 less 10 % and 7.5 @ 12.40.
    int nota(int redBr, int zlgKomision = -1, int plId = -1, bool datum = true) {
        Otpremnica z;
        z.zlgId = veleprodaja;
        // A negative argument means the fixture's own store or buyer, while 0 is passed on as it
        // is. So nota(3, 0) makes a note with no consignment store, which the register must leave
        // out.
        z.zlgIdKomision = zlgKomision < 0 ? komision : zlgKomision;
        z.plId = plId < 0 ? kupac : plId;
        z.redBr = redBr;
        z.brDok = s("K-%1").arg(redBr);
        if (datum) z.datum = dan(6, 15);
        const int zo = clsOtpremnica().Dodaj(z);
        EXPECT_GT(zo, 0);
        // The first line is worth 3.333 * 99.99 * 0.9 = 299.940003 and the second 7.5 * 12.40 =
        // 93. The uneven quantity is there to make rounding visible in the total.
        EXPECT_GT(clsOtpremnica().DodajStavku(zo, a, 1, QString(), 3.333, 0, 99.99, 10, 0), 0);
        EXPECT_GT(clsOtpremnica().DodajStavku(zo, b, 2, QString(), 7.5, 0, 12.40, 0, 0), 0);
        return zo;
    }
    // A NULL column reads as 0, so an expected 0 means "not set" as much as zero. The column name
    // is joined into the statement because a name cannot be bound as a parameter; pass literals.
    double kolona(int zo, const char* k) {
        return broj(
            s("SELECT COALESCE(") + QLatin1String(k) + s(", 0) FROM Zi_Otp WHERE Zo_Id = :z"),
            {{s("z"), zo}});
    }
    // Runs a menu command through the register's own Pokreni. A missing action fails the test and
    // gives false instead of dereferencing null.
    static bool pokreni(F_Otpremnica_Komision_Lista& f, const char* ime) {
        QAction* a = f.findChild<QAction*>(QLatin1String(ime));
        EXPECT_NE(a, nullptr) << ime;
        return a && f.Pokreni(a);
    }
    // The messages gathered since the list was last cleared, in the order they were shown. Tests
    // compare the whole vector, so an extra message fails as surely as a missing one.
    std::vector<QString> tekstovi() const {
        std::vector<QString> t;
        for (const auto& p : poruke.poruke) t.push_back(p.tekst);
        return t;
    }
    std::vector<double> rabati(int zo) {
        std::vector<double> r;
        RecordSet rs = Sql::upit(db(),
                                 s("SELECT So_Rabat FROM Si_Otp WHERE Zo_Id = :z ORDER BY "
                                   "So_Red_Br"),
                                 {{s("z"), zo}});
        for (; !rs.Eof(); rs.MoveNext()) r.push_back(rs.value(0).toDouble());
        return r;
    }
    // Left unrounded at 392.940003. The register shows this value while the row stores 392.94, and
    // the tolerance of 1e-9 used by the tests is fine enough to tell the two apart.
    static constexpr double kVrednost = 3.333 * 99.99 * 0.9 + 7.5 * 12.40;

    int kupac = 0, komision = 0, a = 0, b = 0;
    double upisano = 0;
    bool potvrdi = true;
    // The program's forms are back afterwards, the last replaced first.
    std::deque<test::ZameniKuku<modMetod::Tvorac>> forme_;
    // The standard does not fix the order in which a container destroys its elements, so the hooks
    // are popped one by one from the back.
    ~KomisioneOtpremniceDb() override {
        while (!forme_.empty()) forme_.pop_back();
    }
};

// The register's row test in its order: location, warehouse, period (a note without a date
// under any period), then the consignment store; the delivery note register's is unchanged.
TEST(KomisioneOtpremnice, ProveriSlog) {
    const QDate jun(2026, 6, 15);
    // Fields left out of a row keep their defaults and do not restrict. The two undated rows under
    // a period form a pair: with komisione set the note passes, without it the same kind of note
    // is refused. A store name of blanks counts as no store.
    struct Slucaj {
        const char* naziv;
        otp::SelekcijaOtpremnica sel;
        otp::RedOtpremnice red;
        bool prolazi;
    } const slucajevi[] = {
        {"komisiona", {.komisione = true}, {.zlgId = 1, .datum = jun, .komision = s("K")}, true},
        {"bez komisiona",
         {.komisione = true},
         {.zlgId = 1, .datum = jun, .komision = s("  ")},
         false},
        {"drugi lager", {.zlgId = 2, .komisione = true}, {.zlgId = 1, .komision = s("K")}, false},
        {"drugi magacin", {.magId = 3, .komisione = true}, {.magId = 4, .komision = s("K")}, false},
        {"pre perioda",
         {.od = QDate(2026, 7, 1), .komisione = true},
         {.datum = jun, .komision = s("K")},
         false},
        {"posle perioda",
         {.doDana = QDate(2026, 6, 1), .komisione = true},
         {.datum = jun, .komision = s("K")},
         false},
        {"bez datuma u periodu",
         {.od = QDate(2026, 1, 1), .doDana = QDate(2026, 12, 31), .komisione = true},
         {.komision = s("K")},
         true},
        {"otpremnica bez datuma", {.od = QDate(2026, 1, 1)}, {.komision = s("K")}, false},
        {"otpremnica bez komisiona", {}, {.datum = jun}, true},
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(otp::ProveriSlog(c.sel, c.red), c.prolazi) << c.naziv;
}

// The two article spellings: after a reload and on a line changed since.
TEST(KomisioneOtpremnice, NazivRobe) {
    // Rows come in pairs that differ in izmena alone, so both spellings are checked on the same
    // article. A bar code of one blank is treated as none, and the ISBN then follows the name
    // directly.
    struct Slucaj {
        const char *bk, *isbn;
        bool izmena;
        const char* naziv;
    } const slucajevi[] = {
        {"", "", false, "Vijak"},
        {"", "", true, "Vijak"},
        {"860", "", false, "Vijak (860)"},
        {"860", "", true, "Vijak (Bar-kod:860)"},
        {"860", "978", false, "Vijak (860), ISBN:978"},
        {"860", "978", true, "Vijak (Bar-kod:860), (ISBN:978)"},
        {" ", "978", false, "Vijak, ISBN:978"},
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(otp::NazivSaBarKodom(s("Vijak"), s(c.bk), s(c.isbn), c.izmena), s(c.naziv))
            << c.bk << c.isbn << c.izmena;
}

// Only consignment notes, a note without a date too; the buyer of the selection narrows
// nothing; the columns, the filter boxes, the frames hidden, the menus by mode and layout.
TEST_F(KomisioneOtpremniceDb, ListaIMeniji) {
    const int k1 = nota(1), bezDatuma = nota(2, -1, -1, false);
    nota(3, 0);  // a plain delivery note
    F_Otpremnica_Komision_Lista f;
    // The period is set on purpose: without it the undated note would be listed anyway and the
    // rule about missing dates would not be exercised.
    f.selekcija.od = QDate(2026, 1, 1);
    f.selekcija.doDana = QDate(2026, 12, 31);
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.tekuciId(), k1);
    EXPECT_EQ(f.vrednost(s("Komision")).toString(), s("Komision K"));
    // The register's value is the unrounded 392.940003, not the stored 392.94.
    EXPECT_NEAR(f.vrednost(s("Zo_Vrednost")).toDouble(), kVrednost, 1e-9);
    f.Zadnji();
    EXPECT_EQ(f.tekuciId(), bezDatuma);
    EXPECT_EQ(f.opis().kolone.size(), 12);
    EXPECT_EQ(f.opis().koloneStavki.size(), 8);
    EXPECT_EQ(f.opis().filteri,
              (QStringList{s("Zo_Br_Dok"), s("Zlg_Naziv"), s("Komision"), s("Pl_Naziv")}));
    EXPECT_FALSE(f.filterPrikazan());
    EXPECT_FALSE(StavkeRegistra::prikazane(&f));
    EXPECT_EQ(f.dokument().sumeListe, s("Zo_Vrednost"));

    // These are the items of the undated note, which became current with Zadnji above. They were
    // read from the database, so the bar code stands in the short form.
    RecordSet& st = f.rsStavke();
    ASSERT_EQ(st.RecordCount(), 2);
    st.MoveFirst();
    EXPECT_EQ(st.value(s("Rob_Naziv")).toString().endsWith(s(" (860)")), true);

    const auto vidljiv = [&](const char* ime) {
        return f.findChild<QAction*>(QLatin1String(ime))->isVisible();
    };
    const auto ukljucen = [&](const char* ime) {
        return f.findChild<QAction*>(QLatin1String(ime))->isEnabled();
    };
    EXPECT_FALSE(vidljiv("mnuSerBr"));
    EXPECT_FALSE(vidljiv("mnuNasilnoKnjizenje"));
    EXPECT_TRUE(ukljucen("mnuRasknjizi"));
    for (const char* ime : {"mnuRabatPoKupcu", "mnuDodeljivanjeRabata",
                            "mnuPravljenjeStornoPrijemnice", "mnuPravljenjeRacuna", "mnuKopiranje"})
        EXPECT_NE(f.findChild<QAction*>(QLatin1String(ime)), nullptr) << ime;
    EXPECT_EQ(f.findChild<QAction*>(s("tlbNalIsp")), nullptr);

    // The modes are set before the second register is created, and the menus are checked on that
    // new one. They are switched on together, so these checks show their joint effect, not which
    // mode governs which command.
    Sesija& se = sesija();
    se.strTipIR = s("NORVO TIM");
    se.blnServisniRezim = true;
    se.blnJednosmernoKnjizenje = true;
    F_Otpremnica_Komision_Lista g;
    g.Show();
    EXPECT_TRUE(g.findChild<QAction*>(s("mnuSerBr"))->isVisible());
    EXPECT_TRUE(g.findChild<QAction*>(s("mnuNasilnoKnjizenje"))->isVisible());
    for (const char* ime : {"mnuRasknjizi", "mnuRasknjizavanjeFin"})
        EXPECT_FALSE(g.findChild<QAction*>(QLatin1String(ime))->isEnabled()) << ime;
}

// Item commands on a posted note give their own messages and change nothing; deleting a note
// with items under "NORVO TIM" does nothing after the question.
TEST_F(KomisioneOtpremniceDb, StavkeProknjizeneINorvoTim) {
    int zo = nota(1);
    ASSERT_TRUE(clsOtpremnica().Proknjizi(zo));
    F_Otpremnica_Komision_Lista f;
    f.Show();
    // Taken after posting, so the posting itself is not counted as a change and each refused
    // command can be compared with the same state.
    const QString pre = otisak({s("Zi_Otp"), s("Si_Otp")});
    RecordSetModel* m = modRs::ModelGrida(f.gridStavki());
    ASSERT_EQ(m->rowCount(), 2);
    struct Slucaj {
        std::function<void()> radnja;
        const char* poruka;
    } const slucajevi[] = {
        {[&] { f.DodajStavku(); }, "Otpremnica je proknji`eno!"},
        {[&] { f.BrisiStavku(); }, "Otpremnica je proknji`ena"},
        {[&] {
             // The cell is made current and the click signal is emitted directly, so the grid's
             // handler runs without a real mouse event or any dependence on the layout on screen.
             const QModelIndex i = m->index(0, m->recordSet().indeksPolja(s("Rob_Naziv")));
             f.gridStavki()->setCurrentIndex(i);
             Q_EMIT f.gridStavki()->clicked(i);
         },
         "Dokument je proknji`en"},
        {[&] { pokreni(f, "mnuBrisi"); }, "Dokument je proknji`en"},
    };
    for (const Slucaj& c : slucajevi) {
        poruke.poruke.clear();
        c.radnja();
        EXPECT_EQ(tekstovi(), std::vector<QString>{s(c.poruka)});
        EXPECT_EQ(otisak({s("Zi_Otp"), s("Si_Otp")}), pre) << c.poruka;
    }

    // This note is left unposted, so deletion gets past the refusal for posted notes and reaches
    // the question.
    const int druga = nota(2);
    sesija().strTipIR = s("NORVO TIM");
    f.Ucitaj();
    f.Zadnji();
    ASSERT_EQ(f.tekuciId(), druga);
    poruke.poruke.clear();
    // The answer is "Da", so the note's survival cannot be put down to the user declining.
    poruke.odgovori = {modOpsti::IzlazDa};
    pokreni(f, "mnuBrisi");
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("Jeste li sigurni?")});
    // Comparing Zo_Id with itself shows that the row is still in the table.
    EXPECT_EQ(kolona(druga, "Zo_Id"), druga);
}

// An item from the issuing location: the article's price there, the stock position's selling
// price at a location keeping them; the quantity typed first, then the discount; the article
// text behind "Bar-kod:" on the changed line until the items are reloaded.
TEST_F(KomisioneOtpremniceDb, DodavanjeStavke) {
    const int zo = nota(1);
    // Leaves the header without items, so the added item becomes the first row of the grid and the
    // sole source of the note's value.
    Sql::izvrsi(db(), s("DELETE FROM Si_Otp"));
    F_Otpremnica_Komision_Lista f;
    f.Show();
    // Replaces the fixture's handler for this test. The chooser's three prices differ (50.5, 120
    // and 99.99), so the price on the new line tells which of them was used.
    Modalno::postaviRukovaoca([&](QObject* x) {
        if (auto* izbor = qobject_cast<F_Slg_Izbor*>(x)) {
            // The chooser must open on the location that issues the goods, not on the consignment
            // store.
            EXPECT_EQ(izbor->ulaz.lngZlgId, veleprodaja);
            izbor->rez.Rob_Id = a;
            izbor->rez.Pros_cen = 50.5;
            izbor->rez.Prod_Cen = 120;
            izbor->rez.Rob_Cena = 99.99;
        }
        return 1;
    });
    f.DodajStavku();
    RecordSetModel* m = modRs::ModelGrida(f.gridStavki());
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(StavkeRegistra::vrednost(f.gridStavki(), "Rob_Naziv").toString(),
              s("A (Bar-kod:860)"));
    const int kol = m->recordSet().indeksPolja(s("So_Kolicina"));
    EXPECT_EQ(f.gridStavki()->currentIndex().column(), kol);
    // Writing the cell saves the line, recomputes the note's value and moves the cursor on to the
    // discount, which the following checks rely on.
    ASSERT_TRUE(m->setData(m->index(0, kol), 3.333));
    EXPECT_EQ(f.gridStavki()->currentIndex().column(), m->recordSet().indeksPolja(s("So_Rabat")));
    // The register holds 333.26667 while the row stores it rounded to two places, 333.27.
    EXPECT_NEAR(f.vrednost(s("Zo_Vrednost")).toDouble(), 3.333 * 99.99, 1e-9);
    EXPECT_NEAR(kolona(zo, "Zo_Vrednost"), ZaokruziNaParno(3.333 * 99.99, 2), 1e-9);
    EXPECT_EQ(rabati(zo), std::vector<double>{0});
    f.PrikaziStavke();
    EXPECT_EQ(StavkeRegistra::vrednost(f.gridStavki(), "Rob_Naziv").toString(), s("A (860)"));

    // Turning on selling prices at the issuing location makes the next item take 120 from the
    // stock position instead of the article's 99.99.
    Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Prod_Cen = -1 WHERE Zlg_Id = :l"),
                {{s("l"), veleprodaja}});
    f.DodajStavku();
    EXPECT_NEAR(broj(s("SELECT So_Prod_Cena FROM Si_Otp WHERE So_Red_Br = 2")), 120, 1e-12);
    Modalno::postaviRukovaoca({});
}

// Storno: the copy current, unposted, marked, of the source's number, at negated quantities and
// its value recomputed; the source stays posted and unmarked; a second storno is refused.
TEST_F(KomisioneOtpremniceDb, Storniranje) {
    int zo = nota(1);
    ASSERT_TRUE(clsOtpremnica().Proknjizi(zo));
    F_Otpremnica_Komision_Lista f;
    f.Show();
    // Declined first: the single row that remains shows that the copy is not made before the
    // question is answered.
    poruke.odgovori = {modOpsti::IzlazNe};
    pokreni(f, "mnuStorniranje");
    EXPECT_EQ(f.brojRedova(), 1);
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa};
    pokreni(f, "mnuStorniranje");
    EXPECT_EQ(tekstovi(),
              std::vector<QString>{s("Jeste li sigurni da `elite stornirati dokument?")});
    ASSERT_EQ(f.brojRedova(), 2);
    // The register moves to the copy after the command, so the current id is the storno note's and
    // no longer the source's.
    const int storno = f.tekuciId();
    EXPECT_NE(storno, zo);
    EXPECT_EQ(kolona(zo, "Zo_Storno"), 0);
    EXPECT_NE(kolona(zo, "Zo_Proknjizeno_Rob"), 0);
    EXPECT_NE(kolona(storno, "Zo_Storno"), 0);
    EXPECT_EQ(kolona(storno, "Zo_Proknjizeno_Rob"), 0);
    // The link between the two notes is kept on the copy; the source carries no mark, which is why
    // Zo_Storno is checked as 0 on it above.
    EXPECT_EQ(kolona(storno, "Zo_Id_Storniran"), zo);
    // The stored value is the negated rounded one, -392.94. The item check below uses the
    // unrounded -299.940003, since price and discount stay and the quantity alone changes sign.
    EXPECT_NEAR(kolona(storno, "Zo_Vrednost"), -ZaokruziNaParno(kVrednost, 2), 1e-9);
    EXPECT_EQ(f.vrednost(s("Zo_Br_Dok")).toString(), s("K-1"));
    RecordSet& st = f.rsStavke();
    ASSERT_EQ(st.RecordCount(), 2);
    st.MoveFirst();
    EXPECT_NEAR(st.value(s("So_Kolicina")).toDouble(), -3.333, 1e-12);
    EXPECT_NEAR(st.value(s("So_Vrednost")).toDouble(), -3.333 * 99.99 * 0.9, 1e-9);

    // Posted, the storno note brings the goods back.
    int sn = storno;
    EXPECT_TRUE(clsOtpremnica().Proknjizi(sn));

    // The note stornoed once, and the storno note itself.
    f.Prvi();
    ASSERT_EQ(f.tekuciId(), zo);
    poruke.poruke.clear();
    pokreni(f, "mnuStorniranje");
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("Otpremnica je ve} stornirana!")});
    f.Zadnji();
    poruke.poruke.clear();
    pokreni(f, "mnuStorniranje");
    // A storno note is passed over without a question or a message, unlike its source, which gets
    // a refusal.
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Otp"), 2);

    // A plain copy of the storno note stays one, reversing nothing.
    poruke.odgovori = {};
    // Copying may bring up a dialog, and with this handler any dialog returns 0; the copy is then
    // found by its id, the highest in the table.
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    pokreni(f, "mnuKopiranje");
    const int kopija = id("SELECT MAX(Zo_Id) FROM Zi_Otp");
    EXPECT_NE(kolona(kopija, "Zo_Storno"), 0);
    EXPECT_EQ(kolona(kopija, "Zo_Id_Storniran"), 0);
}

// Whole or nothing: a failure anywhere between the copy and its negation leaves nothing.
TEST_F(KomisioneOtpremniceDb, StorniranjeCeloIliNista) {
    int zo = nota(1);
    ASSERT_TRUE(clsOtpremnica().Proknjizi(zo));
    // The action counts as done when it returns a positive id. The two tables named are the ones a
    // storno writes, header and items, and must be unchanged after a failed attempt.
    uSvakojTacki([&] { return otp::StornirajKomisionu(zo) > 0; }, {s("Zi_Otp"), s("Si_Otp")});
    const int storno = id("SELECT MAX(Zo_Id) FROM Zi_Otp");
    // The sum over the copy's items is -(3.333 + 7.5) = -10.833. It would be off if a line were
    // missing or had kept its sign.
    EXPECT_NEAR(broj(s("SELECT SUM(So_Kolicina) FROM Si_Otp WHERE Zo_Id = :z"), {{s("z"), storno}}),
                -10.833, 1e-9);
    // A note already stornoed gives -1 rather than an id, with no second copy.
    EXPECT_EQ(otp::StornirajKomisionu(zo), -1);
}

// The walk from the current note: "Da" posts, "Ne" skips, "Odustajem" ends it; the notes
// above are not offered.
TEST_F(KomisioneOtpremniceDb, ProknjiziSveOdTekuce) {
    const int n1 = nota(1), n2 = nota(2), n3 = nota(3), n4 = nota(4);
    F_Otpremnica_Komision_Lista f;
    f.Show();
    f.Sledeci();
    ASSERT_EQ(f.tekuciId(), n2);
    // One answer per question, used in order: note 2 is skipped, note 3 posted, and note 4 ends
    // the walk. Note 1 lies above the current row and has no answer because it is not asked about.
    poruke.odgovori = {modOpsti::IzlazNe, modOpsti::IzlazDa, modOpsti::IzlazOdustajem};
    pokreni(f, "mnuProknjiziSveURobno");
    EXPECT_EQ(tekstovi(), (std::vector<QString>{s("@elite li proknji`iti otpremnicu br. 2"),
                                                s("@elite li proknji`iti otpremnicu br. 3"),
                                                s("@elite li proknji`iti otpremnicu br. 4")}));
    EXPECT_EQ(poruke.poruke[0].naslov, s("Knji`enje otpremnice"));
    EXPECT_EQ(kolona(n1, "Zo_Proknjizeno_Rob"), 0);
    EXPECT_EQ(kolona(n2, "Zo_Proknjizeno_Rob"), 0);
    EXPECT_NE(kolona(n3, "Zo_Proknjizeno_Rob"), 0);
    EXPECT_EQ(kolona(n4, "Zo_Proknjizeno_Rob"), 0);
}

// Both discount commands: only "Da" goes on; the typed number or the buyer's discount on every
// line, the note's value following; a cancelled number, a posted note, a natural-person buyer
// and a discount above 100 % change nothing.
TEST_F(KomisioneOtpremniceDb, Rabati) {
    const int zo = nota(1);
    const int fl =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('P', 'A') RETURNING Fl_Id");
    // The cases share one note and run in this order. The first four must leave the discounts at
    // 10 and 0; "10" then sets both lines to 10, and "kupca" sets both to 12.5, which the checks
    // after the loop start from.
    struct Slucaj {
        const char* naziv;
        const char* meni;
        std::deque<int> odgovori;
        double broj;
        bool potvrdi;
        std::vector<double> rabati;
        const char* poruka;  // the last message
    } const slucajevi[] = {
        {"ne",
         "mnuDodeljivanjeRabata",
         {modOpsti::IzlazNe},
         10,
         true,
         {10, 0},
         "Jeste li sigurni?"},
        {"zatvoren",
         "mnuDodeljivanjeRabata",
         {modOpsti::IzlazOdustajem},
         10,
         true,
         {10, 0},
         "Jeste li sigurni?"},
        {"odustao od broja",
         "mnuDodeljivanjeRabata",
         {modOpsti::IzlazDa},
         10,
         false,
         {10, 0},
         "Jeste li sigurni?"},
        {"101",
         "mnuDodeljivanjeRabata",
         {modOpsti::IzlazDa},
         101,
         true,
         {10, 0},
         "Popust ne mo`e biti ve}i od 100 %!"},
        {"10",
         "mnuDodeljivanjeRabata",
         {modOpsti::IzlazDa},
         10,
         true,
         {10, 10},
         "Jeste li sigurni?"},
        {"kupca",
         "mnuRabatPoKupcu",
         {modOpsti::IzlazDa},
         0,
         true,
         {12.5, 12.5},
         "Jeste li sigurni?"},
    };
    F_Otpremnica_Komision_Lista f;
    f.Show();
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        poruke.poruke.clear();
        poruke.odgovori = c.odgovori;
        // The fixture's handler passes these on when the number dialog comes up, so they have to
        // be set before the command runs.
        upisano = c.broj;
        potvrdi = c.potvrdi;
        pokreni(f, c.meni);
        EXPECT_EQ(rabati(zo), c.rabati);
        ASSERT_FALSE(poruke.poruke.empty());
        // The last message is compared because "101" shows the question first and its refusal
        // after it.
        EXPECT_EQ(poruke.poruke.back().tekst, s(c.poruka));
    }
    // With 12.5 % off both lines the value is 291.60833625 + 81.375 = 372.98333625, shown as such
    // in the register and stored as 372.98.
    const double v = 3.333 * 99.99 * 0.875 + 7.5 * 12.40 * 0.875;
    EXPECT_NEAR(kolona(zo, "Zo_Vrednost"), ZaokruziNaParno(v, 2), 1e-9);
    EXPECT_NEAR(f.vrednost(s("Zo_Vrednost")).toDouble(), v, 1e-9);

    // The buyer's discount above 100 %, a natural person, a posted note.
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_Rabat = 150 WHERE Pl_Id = :k"),
                {{s("k"), kupac}});
    // The preparations build on one another. The buyer's discount stays at 150 to the end, yet the
    // third case expects the message about posting, so for a posted note that refusal is the one
    // the user is left with.
    const struct {
        std::function<void()> priprema;
        const char* poruka;
    } odbijeni[] = {
        {[] {}, "Popust ne mo`e biti ve}i od 100 %!"},
        {[&] {
             Sql::izvrsi(db(), s("UPDATE Zi_Otp SET Pl_Id = NULL, Fl_Id = :f"), {{s("f"), fl}});
         },
         "Kupac nije pravno lice!"},
        {[&] {
             Sql::izvrsi(db(), s("UPDATE Zi_Otp SET Pl_Id = :k, Zo_Proknjizeno_Rob = 1"),
                         {{s("k"), kupac}});
         },
         "Otpremnica je proknji`ena!"},
    };
    for (const auto& c : odbijeni) {
        c.priprema();
        // The rows were changed directly in the database, so the register has to read them again
        // before the command runs.
        f.Ucitaj();
        poruke.poruke.clear();
        poruke.odgovori = {modOpsti::IzlazDa};
        pokreni(f, "mnuRabatPoKupcu");
        ASSERT_FALSE(poruke.poruke.empty());
        EXPECT_EQ(poruke.poruke.back().tekst, s(c.poruka));
        // The lines still hold the buyer's 12.5 from the last case of the loop above; a refused
        // command must not touch them.
        EXPECT_EQ(rabati(zo), (std::vector<double>{12.5, 12.5}));
    }
}

// The consignee's invoice and the storno goods receipt open their registers on what they made;
// "Ne" opens nothing.
TEST_F(KomisioneOtpremniceDb, RacunIStornoPrijemnica) {
    const int zo = nota(1);
    F_Otpremnica_Komision_Lista f;
    f.Show();
    poruke.odgovori = {modOpsti::IzlazDa};
    pokreni(f, "mnuPravljenjeRacuna");
    const int zir = id("SELECT MAX(Zir_Id) FROM Zi_Rac");
    ASSERT_GT(zir, 0);
    EXPECT_EQ(tekstovi().back(), s("@elite li otvoriti novi ra~un?"));
    EXPECT_EQ(poruke.poruke.back().naslov, s("Ra~un"));
    // The register shown on the invoice (one left loaded by an earlier use is reused).
    const auto otvoren = [](const char* ime) {
        QWidget* w = modMetod::OtvorenaForma(s(ime));
        return w && w->isVisible() ? w : nullptr;
    };
    QWidget* ir = otvoren("F_Ir_Lista");
    ASSERT_NE(ir, nullptr);
    EXPECT_EQ(ir->property("lngZirId").toInt(), zir);
    // Making the invoice leaves the note's own Zir_Id unset; the invoice is known through the
    // register that opens on it.
    EXPECT_EQ(kolona(zo, "Zir_Id"), 0);

    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazNe};
    pokreni(f, "mnuPravljenjeStornoPrijemnice");
    EXPECT_EQ(tekstovi(),
              std::vector<QString>{s("Kopiranje je gotovo. @elite li otvoriti novu prijemnicu?")});
    // "Ne" declines opening the register, not the copying, which the message reports as already
    // finished. The goods receipt exists by now, and the count of two below includes it.
    EXPECT_EQ(otvoren("F_Zak_Lista"), nullptr);
    poruke.odgovori = {modOpsti::IzlazDa};
    pokreni(f, "mnuPravljenjeStornoPrijemnice");
    // The command ran twice, so the highest id is the second receipt, the one the register was
    // opened on.
    const int zup = id("SELECT MAX(Zup_Id) FROM Zu_Pri");
    QWidget* zak = otvoren("F_Zak_Lista");
    ASSERT_NE(zak, nullptr);
    EXPECT_EQ(zak->property("lngZupId").toInt(), zup);
    zak->close();
    ir->close();
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Pri"), 2);
    // The receipt takes over the note's quantities with the sign turned: -(3.333 + 7.5) = -10.833.
    EXPECT_NEAR(broj(s("SELECT SUM(Sup_Kolicina) FROM Su_Pri WHERE Zup_Id = :z"), {{s("z"), zup}}),
                -10.833, 1e-9);
}

}  // namespace

#include "KomisioneOtpremnice_test.moc"
