// The retail invoice header dialog: the save's checks in order and what it stores, the choice
// labels' rules, the instalment grid's commands and generator, the view-mode right, and the
// repayment plan's print.
#include "core/Izbori.h"
#include "core/firme/clsKomitent.h"
#include "core/prava/clsPravaPristupa.h"
#include "core/procesi/clsProcesi.h"
#include "data/modFont.h"
#include "retail/racuni/F_MLP_Ir_Det.h"
#include "tests/retail/racuni/Kupci.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TekstoviStrana.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/report/Izv_Opsti.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace zorel;

namespace {

QString tDet(const char* t) { return QString::fromUtf8(t); }

template <class W>
W* deoDet(QWidget& f, const char* ime) {
    W* w = f.findChild<W*>(QLatin1String(ime));
    if (!w) ADD_FAILURE() << "no " << ime;
    return w;
}
QString tagDet(QWidget& f, const char* labela) {
    return deoDet<QLabel>(f, labela)->property("Tag").toString();
}

class MlpIrDetDb : public test::MaloprodajaKupciDb {
  protected:
    void TearDown() override {
        sesija().strTipIR.clear();
        sesija().lngProcId = 0;
        PravaSesije::Ponisti();
        MaloprodajaKupciDb::TearDown();
    }
    // The dialog loaded in a mode on an invoice.
    static void otvori(F_MLP_Ir_Det& d, int editMod, int zimId) {
        d.EditMod = editMod;
        d.Zim_Id = zimId;
        d.Ucitaj();
    }
    static void snimi(F_MLP_Ir_Det& d) { deoDet<QPushButton>(d, "cmdSnimi")->click(); }
    void vrednostRacuna(int zimId, double v, const QDateTime& valuta = {}) {
        Sql::izvrsi(db(),
                    tDet("UPDATE Zim_Rac SET Zim_Vrednost = :v, Zim_Valuta = :d WHERE "
                         "Zim_Id = :z"),
                    {{tDet("v"), v}, {tDet("d"), valuta}, {tDet("z"), zimId}});
    }
    // The plan's amounts and due dates in list order.
    std::vector<std::pair<double, QDate>> rate(int zimId) {
        std::vector<std::pair<double, QDate>> r;
        RecordSet rs = Sql::upit(db(),
                                 tDet("SELECT Rata_Iznos, Rata_Datum FROM Rate WHERE Zim_Id = :z "
                                      "ORDER BY Rata_Red_Br, Rata_Id"),
                                 {{tDet("z"), zimId}});
        for (; !rs.Eof(); rs.MoveNext())
            r.emplace_back(rs.value(tDet("Rata_Iznos")).toDouble(),
                           rs.value(tDet("Rata_Datum")).toDateTime().date());
        return r;
    }
    int brojRataDet() { return id("SELECT COUNT(*) FROM Rate"); }
    test::OdgovoriIzbora izbori;
};

// The first failing check is shown titled "Maloprodajni ra~un" and nothing is saved.
TEST_F(MlpIrDetDb, ProvereRedom) {
    struct Slucaj {
        const char* poruka;
        std::function<void(F_MLP_Ir_Det&)> pokvari;
    };
    const Slucaj slucajevi[] = {
        {"Redni broj niste uneli !",
         [](F_MLP_Ir_Det& d) {
             deoDet<QLineEdit>(d, "txtRbr")->setText(tDet("  "));
             deoDet<QLineEdit>(d, "txtBrDok")->clear();
         }},
        {"Broj dokumenta niste uneli !",
         [](F_MLP_Ir_Det& d) {
             deoDet<QLineEdit>(d, "txtBrDok")->clear();
             deoDet<DatumPolje>(d, "dtpDatum")->postavi(QDateTime());
         }},
        {"Datum niste uneli !",
         [](F_MLP_Ir_Det& d) {
             deoDet<DatumPolje>(d, "dtpDatum")->postavi(QDateTime());
             deoDet<QLabel>(d, "lblStatus")->setProperty("Tag", QString());
         }},
        {"Status niste uneli !",
         [](F_MLP_Ir_Det& d) { deoDet<QLabel>(d, "lblStatus")->setProperty("Tag", tDet("0")); }},
        {"Vrednost nije dobro une{ena !",
         [](F_MLP_Ir_Det& d) { deoDet<QLineEdit>(d, "txtVrednost")->setText(tDet("12x")); }},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.poruka);
        F_MLP_Ir_Det d;
        otvori(d, 2, 0);
        c.pokvari(d);
        poruke.poruke.clear();
        snimi(d);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, tDet(c.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, tDet("Maloprodajni ra~un"));
        EXPECT_EQ(d.Zim_Id, 0);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Zim_Rac"), 0);
    }
}

// Adding: the proposals shown, "Rate" unavailable; saved untouched it is status 1, the ordinals
// take their leading numbers, an empty payment date is stored as Null, the typed value with
// cents is the value. A change keeps what the dialog does not show and clears the payment date.
TEST_F(MlpIrDetDb, SnimanjeDodavanjaIIzmene) {
    const test::SrpskiLokalUTestu lokal;
    struct Slucaj {
        const char *rbr, *rbrKif;
        int redBr, redBrKif;
    } const slucajevi[] = {{"12a", "7", 12, 7}, {"abc", "", 0, 0}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.rbr);
        F_MLP_Ir_Det d;
        otvori(d, 2, 0);
        EXPECT_EQ(d.windowTitle(), tDet(" Maloprodajni racun"));
        EXPECT_FALSE(deoDet<QTabWidget>(d, "SSTab1")->isTabEnabled(1));
        EXPECT_EQ(deoDet<QLabel>(d, "lblStatus")->text(), tDet("Redovna prodaja"));
        EXPECT_EQ(tagDet(d, "lblStatus"), tDet("1"));
        EXPECT_TRUE(deoDet<DatumPolje>(d, "dtpValuta")->jePrazan());
        EXPECT_EQ(deoDet<DatumPolje>(d, "dtpDatum")->date(), QDate(2026, 6, 20));
        EXPECT_FALSE(deoDet<QLineEdit>(d, "txtBrDok")->text().isEmpty());
        deoDet<QLineEdit>(d, "txtRbr")->setText(tDet(c.rbr));
        deoDet<QLineEdit>(d, "txtRbrKIF")->setText(tDet(c.rbrKif));
        deoDet<QLineEdit>(d, "txtVrednost")->setText(tDet("1234,56"));
        deoDet<QLabel>(d, "lblFL")->setProperty("Tag", QString::number(fl));
        poruke.poruke.clear();
        snimi(d);
        EXPECT_TRUE(poruke.poruke.empty());
        ASSERT_GT(d.Zim_Id, 0);
        clsZaglavljeMLPracuna z;
        ASSERT_TRUE(z.PostaviElementarnaSvojstva(d.Zim_Id));
        EXPECT_EQ(z.lngSmrId, 1);
        EXPECT_EQ(z.lngRedBrKIF, c.redBrKif);
        EXPECT_EQ(z.lngFlId, fl);
        EXPECT_EQ(z.lngKasId, kasa);
        EXPECT_NEAR(z.dblVrednost, 1234.56, 1e-9);
        EXPECT_TRUE(
            vrednost("SELECT Zim_Valuta FROM Zim_Rac WHERE Zim_Id = :z", {{tDet("z"), d.Zim_Id}})
                .isNull());
        if (c.redBr > 0) EXPECT_EQ(z.lngRedBr, c.redBr);
    }

    // A change: loaded with its names; the payment date cleared is stored as Null again.
    const int zim = racun();
    vrednostRacuna(zim, 100.15, QDateTime(QDate(2026, 7, 5), QTime(0, 0)));
    Sql::izvrsi(db(), tDet("UPDATE Zim_Rac SET Pl_Id = :p, Smr_Id = 3 WHERE Zim_Id = :z"),
                {{tDet("p"), pl}, {tDet("z"), zim}});
    F_MLP_Ir_Det d;
    otvori(d, 1, zim);
    EXPECT_TRUE(deoDet<QTabWidget>(d, "SSTab1")->isTabEnabled(1));
    EXPECT_EQ(deoDet<QLabel>(d, "lblPL")->text(), tDet("Kupac doo"));
    EXPECT_EQ(tagDet(d, "lblStatus"), tDet("3"));
    EXPECT_TRUE(deoDet<QLineEdit>(d, "txtRbrKIF")->text().isEmpty());
    EXPECT_EQ(deoDet<DatumPolje>(d, "dtpValuta")->date(), QDate(2026, 7, 5));
    deoDet<DatumPolje>(d, "dtpValuta")->postavi(QDateTime());
    snimi(d);
    EXPECT_EQ(d.Zim_Id, zim);
    EXPECT_TRUE(
        vrednost("SELECT Zim_Valuta FROM Zim_Rac WHERE Zim_Id = :z", {{tDet("z"), zim}}).isNull());
    EXPECT_EQ(id("SELECT Smr_Id FROM Zim_Rac WHERE Zim_Id = :z", {{tDet("z"), zim}}), 3);
    EXPECT_EQ(id("SELECT Kas_Id FROM Zim_Rac WHERE Zim_Id = :z", {{tDet("z"), zim}}), kasa);
}

// A failed save shows "Greska pri unosu" and keeps the dialog: an add the database refuses (no
// such firm) and a change of an invoice that is not there.
TEST_F(MlpIrDetDb, NeuspeloSnimanje) {
    sesija().lngKomId = 999;
    {
        F_MLP_Ir_Det d;
        otvori(d, 2, 0);
        poruke.poruke.clear();
        snimi(d);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, tDet("Greska pri unosu"));
        EXPECT_EQ(d.Zim_Id, 0);
        EXPECT_EQ(d.result(), 0);
    }
    sesija().lngKomId = 1;
    F_MLP_Ir_Det d;
    otvori(d, 1, 4242);
    poruke.poruke.clear();
    snimi(d);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tDet("Greska pri unosu"));
    EXPECT_EQ(d.Zim_Id, 4242);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zim_Rac"), 0);
}

// The choice labels: a legal person clears the natural-person buyer and the buyer's unit, the
// reverse keeps both; "PJ kupca:" needs a legal person and is listed for it; "PJ izdavanja:"
// lists the firm's own legal person's units; a set choice is cleared by "..." without a
// chooser; the status always chooses and keeps its value when none is chosen.
TEST_F(MlpIrDetDb, PravilaIzbora) {
    const int pj =
        id("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Naziv) VALUES (:p, 'Magacin 2') "
           "RETURNING Pj_Id",
           {{tDet("p"), pl}});
    ASSERT_TRUE(clsKomitent::deljeni().Vidi(1));
    const int plFirme = int(
        modStandardneFunkcije::DajBrojPolja(clsKomitent::deljeni().rsJedno.value(tDet("Pl_Id"))));
    int ulazPj = -1;
    const auto izaberiPl = [this](QObject* f) {
        f->setProperty("Pl_Id", pl);
        f->setProperty("Pl_Naziv", tDet("Kupac doo"));
    };
    const auto izaberiFl = [this](QObject* f) {
        f->setProperty("Fl_Id", fl);
        f->setProperty("Fl_Naziv", tDet("Petrovic Ana"));
    };
    const auto izaberiPj = [&](QObject* f) {
        ulazPj = f->property("Pl_Id").toInt();
        f->setProperty("Pj_Id", pj);
        f->setProperty("Pj_Naziv", tDet("Magacin 2"));
    };
    F_MLP_Ir_Det d;
    otvori(d, 2, 0);
    const auto klik = [&](const char* dugme) { deoDet<QPushButton>(d, dugme)->click(); };

    klik("cmdPJKupca");  // no legal person: nothing
    EXPECT_TRUE(izbori.prikazane.empty());
    izbori.izbori[tDet("F_FL_Izbor")] = {izaberiFl};
    klik("cmdFL");
    EXPECT_EQ(deoDet<QLabel>(d, "lblFL")->text(), tDet("Petrovic Ana"));
    izbori.izbori[tDet("F_PL_Izbor")] = {izaberiPl};
    klik("cmdPL");
    EXPECT_EQ(tagDet(d, "lblPL"), QString::number(pl));
    EXPECT_TRUE(tagDet(d, "lblFL").isEmpty());
    izbori.izbori[tDet("F_PL_Izbor_PJ")] = {izaberiPj, izaberiPj};
    klik("cmdPJKupca");
    EXPECT_EQ(ulazPj, pl);
    EXPECT_EQ(tagDet(d, "lblPjKupca"), QString::number(pj));
    // Natural person after the legal one: both stay.
    izbori.izbori[tDet("F_FL_Izbor")] = {izaberiFl};
    klik("cmdFL");
    EXPECT_EQ(tagDet(d, "lblFL"), QString::number(fl));
    EXPECT_EQ(tagDet(d, "lblPL"), QString::number(pl));
    EXPECT_EQ(tagDet(d, "lblPjKupca"), QString::number(pj));
    // Clearing: no chooser; the legal person takes the buyer's unit with it.
    const size_t prikazano = izbori.prikazane.size();
    klik("cmdPL");
    EXPECT_TRUE(tagDet(d, "lblPL").isEmpty());
    EXPECT_TRUE(tagDet(d, "lblPjKupca").isEmpty());
    EXPECT_EQ(izbori.prikazane.size(), prikazano);
    // The issuing unit of the firm's own legal person.
    klik("cmdPjKom");
    EXPECT_EQ(ulazPj, plFirme);
    EXPECT_EQ(tagDet(d, "lblPjKom"), QString::number(pj));
    // A cancelled chooser takes nothing; the status chooses though set, keeping it on none.
    izbori.izbori[tDet("F_FL_Izbor")] = {{}};
    klik("cmdProdavac");
    EXPECT_TRUE(tagDet(d, "lblProdavac").isEmpty());
    izbori.izbori[tDet("F_Status_MLP_Racuna_Izbor")] = {
        [](QObject* f) { f->setProperty("Smr_Id", 0); },
        [](QObject* f) {
            f->setProperty("Smr_Id", 5);
            f->setProperty("Smr_Naziv", tDet("Storno"));
        }};
    klik("cmdStatus");
    EXPECT_EQ(tagDet(d, "lblStatus"), tDet("1"));
    klik("cmdStatus");
    EXPECT_EQ(tagDet(d, "lblStatus"), tDet("5"));
    EXPECT_EQ(deoDet<QLabel>(d, "lblStatus")->text(), tDet("Storno"));
    EXPECT_EQ(std::count(izbori.prikazane.begin(), izbori.prikazane.end(),
                         tDet("F_Status_MLP_Racuna_Izbor")),
              2);
}

// Generating: the loaded value (not the typed one) in n parts to the cent, the last taking the
// rest; from the payment date, else a month after the invoice date, month by month from the
// previous date; an empty answer or 0 adds nothing; no date at all says so; earlier
// instalments stay.
TEST_F(MlpIrDetDb, GenerisanjeRata) {
    const int a = roba("A");
    struct Slucaj {
        const char* opis;
        QDateTime datum, valuta;
        double vrednost;  // < 0: from a line of 2.5 x 40.06
        double odgovor;
        std::vector<std::pair<double, QDate>> rate;
    };
    const auto dan = [](int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); };
    const Slucaj slucajevi[] = {
        {"3 of 100, no payment date",
         dan(2026, 6, 20),
         {},
         100,
         3,
         {{33.33, {2026, 7, 20}}, {33.33, {2026, 8, 20}}, {33.34, {2026, 9, 20}}}},
        {"3 of 100 from the payment date",
         dan(2026, 6, 20),
         dan(2026, 7, 5),
         100,
         2.6,
         {{33.33, {2026, 7, 5}}, {33.33, {2026, 8, 5}}, {33.34, {2026, 9, 5}}}},
        {"3 of 100.15 with cents",
         dan(2026, 6, 20),
         {},
         -1,
         3,
         {{33.38, {2026, 7, 20}}, {33.38, {2026, 8, 20}}, {33.39, {2026, 9, 20}}}},
        {"31 January",
         dan(2026, 1, 31),
         {},
         90,
         3,
         {{30, {2026, 2, 28}}, {30, {2026, 3, 28}}, {30, {2026, 4, 28}}}},
        {"an empty answer", dan(2026, 6, 20), {}, 100, 0, {}},
        {"a negative answer", dan(2026, 6, 20), {}, 100, -2, {}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int zim = racun(c.datum);
        if (c.vrednost < 0)
            stavka(zim, a, 4, 2.5, 40.06);
        else
            vrednostRacuna(zim, c.vrednost, c.valuta);
        if (c.vrednost < 0) EXPECT_NEAR(ukupno(zim), 100.15, 1e-9);
        F_MLP_Ir_Det d;
        otvori(d, 1, zim);
        deoDet<QLineEdit>(d, "txtVrednost")->setText(tDet("999"));
        const double odgovor = c.odgovor;
        QString labela;
        izbori.izbori[tDet("Izb_Broj")] = {[odgovor, &labela](QObject*) {
            labela = izbori::broj().strLabela;
            izbori::broj().dblBroj = odgovor;
            izbori::broj().Izbor = odgovor != 0;
        }};
        d.cmdAlat_Click();
        const auto r = rate(zim);
        ASSERT_EQ(r.size(), c.rate.size());
        double zbir = 0;
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_NEAR(r[i].first, c.rate[i].first, 1e-9) << i;
            EXPECT_EQ(r[i].second, c.rate[i].second) << i;
            zbir += r[i].first;
        }
        if (!r.empty()) EXPECT_NEAR(zbir, ukupno(zim), 1e-9);
        EXPECT_EQ(d.grid()->model()->rowCount(), int(r.size()));
        EXPECT_EQ(labela, tDet("Broj rata: "));
    }

    // Both dates empty: the message and nothing; then generated again beside one instalment.
    const int zim = racun();
    vrednostRacuna(zim, 10);
    F_MLP_Ir_Det d;
    otvori(d, 1, zim);
    d.cmdDodaj_Click();
    deoDet<DatumPolje>(d, "dtpDatum")->postavi(QDateTime());
    izbori.izbori[tDet("Izb_Broj")] = {[](QObject*) { izbori::broj().dblBroj = 2; },
                                       [](QObject*) { izbori::broj().dblBroj = 2; }};
    poruke.poruke.clear();
    d.cmdAlat_Click();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tDet("Datum niste uneli !"));
    EXPECT_EQ(rate(zim).size(), 1u);
    deoDet<DatumPolje>(d, "dtpDatum")->postavi(dan(2026, 6, 20));
    d.cmdAlat_Click();
    EXPECT_EQ(rate(zim).size(), 3u);
    EXPECT_EQ(d.grid()->model()->rowCount(), 3);
}

// "Dodaj ratu" adds number 0, today, 0; a finished cell edit is written back; "Bri{i ratu"
// deletes the current row; each refills the grid with what is paid and unpaid.
TEST_F(MlpIrDetDb, KomandeRata) {
    const int zim = racun();
    F_MLP_Ir_Det d;
    otvori(d, 1, zim);
    deoDet<QPushButton>(d, "cmdDodaj")->click();
    ASSERT_EQ(d.grid()->model()->rowCount(), 1);
    RecordSet& rs = d.rsRate();
    rs.MoveFirst();
    EXPECT_EQ(rs.value(tDet("Rata_Red_Br")).toInt(), 0);
    EXPECT_EQ(rs.value(tDet("Rata_Datum")).toDateTime().date(), QDate(2026, 6, 20));
    EXPECT_DOUBLE_EQ(rs.value(tDet("Rata_Iznos")).toDouble(), 0);
    auto* model = qobject_cast<RecordSetModel*>(d.grid()->model());
    ASSERT_TRUE(model);
    model->setData(model->index(0, rs.indeksPolja(tDet("Rata_Iznos"))), 333.33, Qt::EditRole);
    const int rata = id("SELECT Rata_Id FROM Rate");
    EXPECT_NEAR(vrednost("SELECT Rata_Iznos FROM Rate").toDouble(), 333.33, 1e-9);
    Sql::izvrsi(db(), tDet("INSERT INTO Uplate (Rata_Id, Upl_Potrazuje) VALUES (:r, 100.11)"),
                {{tDet("r"), rata}});
    model->setData(model->index(0, rs.indeksPolja(tDet("Rata_Red_Br"))), 4, Qt::EditRole);
    EXPECT_EQ(id("SELECT Rata_Red_Br FROM Rate"), 4);
    RecordSet& posle = d.rsRate();
    posle.MoveFirst();
    EXPECT_NEAR(posle.value(tDet("Placeno")).toDouble(), 100.11, 1e-9);
    EXPECT_NEAR(posle.value(tDet("Neplaceno")).toDouble(), 233.22, 1e-9);
    // A second one, by due date and number before the paid one: the first row, deleted.
    deoDet<QPushButton>(d, "cmdDodaj")->click();
    EXPECT_EQ(d.grid()->model()->rowCount(), 2);
    EXPECT_EQ(d.grid()->currentIndex().row(), 0);
    deoDet<QPushButton>(d, "cmdBrisi")->click();
    EXPECT_EQ(brojRataDet(), 1);
    EXPECT_EQ(id("SELECT Rata_Id FROM Rate"), rata);
    // The paid one stays; the grid is refilled all the same.
    poruke.poruke.clear();
    deoDet<QPushButton>(d, "cmdBrisi")->click();
    EXPECT_EQ(brojRataDet(), 1);
    EXPECT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(d.grid()->model()->rowCount(), 1);
}

// Viewing: the header is shut and only "Izlaz" shown; the instalments are written only under
// the change right of the process, else the user is told and nothing is written.
TEST_F(MlpIrDetDb, PregledIPravo) {
    const int zim = racun();
    Sql::izvrsi(db(),
                tDet("INSERT INTO Rate (Zim_Id, Rata_Red_Br, Rata_Iznos) VALUES (:z, 1, "
                     "5.55)"),
                {{tDet("z"), zim}});
    PravaSesije::Ponisti();
    PodaciProcesa proces;
    proces.naziv = proces.sistemskoIme = tDet("Maloprodajni racuni");
    proces.metod = tDet("Show");
    proces.rbrMeni = 1;
    const int procId = clsProcesi().Dodaj(proces);
    clsPravaPristupa prava;
    const int ppId = prava.Dodaj(procId, 1, 0);
    sesija().lngProcId = procId;
    izbori.izbori[tDet("Izb_Broj")] = {[](QObject*) { izbori::broj().dblBroj = 2; },
                                       [](QObject*) { izbori::broj().dblBroj = 2; }};
    for (const bool izmeni : {false, true}) {
        SCOPED_TRACE(izmeni ? "change right" : "view right");
        ASSERT_TRUE(
            prava.Izmeni(ppId, PravaProcesa{.lista = true, .izmeni = izmeni, .vidi = true}));
        PravaSesije::Ponisti();
        F_MLP_Ir_Det d;
        otvori(d, 0, zim);
        EXPECT_FALSE(deoDet<QWidget>(d, "frmOsn")->isEnabled());
        EXPECT_TRUE(deoDet<QPushButton>(d, "cmdSnimi")->isHidden());
        EXPECT_FALSE(deoDet<QPushButton>(d, "cmdIzlaz")->isHidden());
        poruke.poruke.clear();
        d.cmdDodaj_Click();
        d.cmdAlat_Click();
        EXPECT_EQ(brojRataDet(), izmeni ? 4 : 1);
        EXPECT_EQ(poruke.poruke.size(), izmeni ? 0u : 2u);
        for (const auto& p : poruke.poruke) EXPECT_EQ(p.tekst, tDet("Nemate pravo na ovu opciju!"));
        auto* model = d.grid()->model();
        ASSERT_GT(model->rowCount(), 0);
        EXPECT_EQ(bool(model->flags(model->index(0, 1)) & Qt::ItemIsEditable), izmeni);
    }
}

QString tekstoviPlana() { return test::tekstoviStrana(Izv_Opsti::instanca().rptIzvor).join(u'|'); }

// The plan: the borrower, the articles and the number as label lines, the title, the totals of
// the three amounts with cents, "Brenvik" signing; under "BRENVIK" the closing note.
TEST_F(MlpIrDetDb, PlanOtplate) {
    Sql::izvrsi(db(),
                tDet("UPDATE Fizicka_Lica SET Fl_Adresa = 'Glavna 1', Fl_Telefon = "
                     "'011/123' WHERE Fl_Id = :f"),
                {{tDet("f"), fl}});
    const int zim = racun();
    stavka(zim, roba("Frizider"), 4, 2.5, 40.06);
    Sql::izvrsi(db(), tDet("UPDATE Zim_Rac SET Fl_Id = :f WHERE Zim_Id = :z"),
                {{tDet("f"), fl}, {tDet("z"), zim}});
    F_MLP_Ir_Det d;
    otvori(d, 1, zim);
    izbori.izbori[tDet("Izb_Broj")] = {[](QObject*) { izbori::broj().dblBroj = 3; }};
    d.cmdAlat_Click();
    Sql::izvrsi(db(), tDet("INSERT INTO Uplate (Rata_Id, Upl_Potrazuje) SELECT MIN(Rata_Id), "
                           "10.01 FROM Rate"));
    d.cmdDodaj_Click();  // refills the grid with what is paid
    Sql::izvrsi(db(), tDet("DELETE FROM Rate WHERE Rata_Red_Br = 0"));
    otvori(d, 1, zim);
    d.cmdPlanOtplate_Click();
    const QString t = tekstoviPlana();
    const QString brDok =
        vrednost("SELECT Zim_Br_Dok FROM Zim_Rac WHERE Zim_Id = :z", {{tDet("z"), zim}}).toString();
    for (const QString& ocekivano :
         {tDet("Plan otplate kredita"), tDet("Korisnik kredita:"),
          tDet("Ana Petrovic, Glavna 1, , 011/123"), tDet("Predmet kredita:"), tDet("Frizider"),
          tDet("Broj dokumenta:"), brDok, tDet("Brenvik"), tDet("33,39"), tDet("100,15"),
          tDet("10,01"), tDet("90,14")})
        EXPECT_TRUE(t.contains(ocekivano)) << ocekivano.toStdString() << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(tDet("Unapred hvala")));
    sesija().strTipIR = tDet("BRENVIK");
    d.cmdPlanOtplate_Click();
    EXPECT_TRUE(tekstoviPlana().contains(modFont::ZaPrikaz(tDet("Unapred hvala."))))
        << tekstoviPlana().toStdString();
    EXPECT_EQ(d.grid()->currentIndex().row(), 0);
}

}  // namespace
