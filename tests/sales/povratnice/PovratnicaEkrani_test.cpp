// The customer return screens: the header dialog (proposals, the checks in order, the buyer
// rules, a posted return's buttons), the selection dialog (toggles, empty dates), and the
// register (the selection at opening, the stock card's one return, Kupac, the selection test,
// delete, storno and copy, a typed line with cents).
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "sales/povratnice/F_Povratnica_Kupcu_Det.h"
#include "sales/povratnice/F_Povratnica_Kupcu_Lista.h"
#include "sales/povratnice/F_Povratnica_Kupcu_Sel.h"
#include "sales/povratnice/clsPovratnicaKupca.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "tests/sales/izlazne/Dijalozi.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/OdgovoriIzbora.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "data/Tekst.h"

using namespace zorel;
using namespace zorel::modStandardneFunkcije;

namespace {

class PovratnicaEkraniDb : public test::DijaloziRacunaDb {
  protected:
    void SetUp() override {
        DijaloziRacunaDb::SetUp();
        fizicko =
            id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Petrovic', 'Ana') "
               "RETURNING Fl_Id");
        drugi =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES (1, 2, "
               "'Drugi', -1) RETURNING Zlg_Id");
        Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_Stara_Sifra = 'S-7' WHERE Pl_Id = :p"),
                    {{s("p"), kupac}});
    }
    void TearDown() override {
        sesija().blnSerijskiBrojevi = false;
        DijaloziRacunaDb::TearDown();
    }
    int roba(const char* sifra) {
        return id(s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 3, "
                    "13, :s, :s) RETURNING Rob_Id"),
                  {{s("s"), QLatin1String(sifra)}});
    }
    int povratnica(const QDate& d, int redBr, int plId, int flId = 0, int zlgId = 0) {
        PovratnicaKupca z{.plId = plId,
                          .flId = flId,
                          .zlgId = zlgId > 0 ? zlgId : lager,
                          .redBr = redBr,
                          .brDok = QStringLiteral("%1/26").arg(redBr, 3, 10, QLatin1Char('0')),
                          .datum = QDateTime(d, QTime(0, 0))};
        const int zip = clsPovratnicaKupca().Dodaj(z);
        EXPECT_GT(zip, 0);
        return zip;
    }
    std::unique_ptr<F_Povratnica_Kupcu_Det> dijalog(int editMod = 2, int zipId = 0) {
        auto f = std::make_unique<F_Povratnica_Kupcu_Det>();
        f->EditMod = editMod;
        f->Zip_Id = zipId;
        f->Ucitaj();
        return f;
    }
    int brojPovratnica() { return id("SELECT COUNT(*) FROM Zi_Pov"); }
    // The register's rows by a field, as shown.
    static QStringList kolona(F_Povratnica_Kupcu_Lista& f, const char* polje) {
        QStringList v;
        RecordSet rs = modRs::PrikazaniRedovi(f.grid());
        for (RecordSet r = rs.Clone(); r.IsOpen() && !r.Eof(); r.MoveNext())
            v << DajTekstPolja(r.value(QLatin1String(polje)));
        return v;
    }

    // The register shown, its selection accepted as it stands.
    struct Registar {
        test::OdgovoriIzbora izbori;
        F_Povratnica_Kupcu_Lista f;
    };
    std::unique_ptr<Registar> registar() {
        auto r = std::make_unique<Registar>();
        r->izbori.izbori[s("F_Povratnica_Kupcu_Sel")] = {
            [](QObject* o) { o->setProperty("blnSelektovati", true); }};
        r->f.Show();
        return r;
    }

    int fizicko = 0, drugi = 0;
};

// A new return: the next ordinal and number of the firm's year ("001/26", after "004/26" the
// fifth), today.
TEST_F(PovratnicaEkraniDb, Predlog) {
    auto f = dijalog();
    EXPECT_EQ(f->windowTitle(), s(" Povratnica kupca"));
    EXPECT_EQ(tekst(*f, "txtRbr"), s("1"));
    EXPECT_EQ(tekst(*f, "txtBrDok"), s("001/26"));
    EXPECT_EQ(datum(*f, "dtpDatum"), QDate(2026, 6, 20));
    povratnica(QDate(2026, 3, 1), 4, kupac);
    auto g = dijalog();
    EXPECT_EQ(tekst(*g, "txtRbr"), s("5"));
    EXPECT_EQ(tekst(*g, "txtBrDok"), s("005/26"));
}

// The checks in their order, each stopping the save with the dialog open; then the save.
TEST_F(PovratnicaEkraniDb, ProvereUReduISnimanje) {
    auto f = dijalog();
    struct Korak {
        std::function<void(F_Povratnica_Kupcu_Det&)> priprema;
        const char* poruka;
    } const koraci[] = {
        {[](F_Povratnica_Kupcu_Det& d) { upisi(d, "txtRbr", QString()); },
         "Redni broj je obavezan za unos!"},
        {[](F_Povratnica_Kupcu_Det& d) {
             upisi(d, "txtRbr", s("1a"));
             upisi(d, "txtBrDok", QString());
         },
         "Redni broj je neispravno une{en!"},
        {[](F_Povratnica_Kupcu_Det& d) { upisi(d, "txtRbr", s("7")); },
         "Broj dokumenta je obavezan za unos!"},
        {[](F_Povratnica_Kupcu_Det& d) { upisi(d, "txtBrDok", s("007/26")); },
         "Kupac je obavezan za unos!"},
        {[this](F_Povratnica_Kupcu_Det& d) { veza(d, "lblFL", fizicko); },
         "Lager je obavezan za unos !"},
        {[this](F_Povratnica_Kupcu_Det& d) {
             veza(d, "lblLag", lager);
             deo<QPushButton>(d, "cmdMagacin")->setVisible(true);
         },
         "Obavezno je uneti magacin!"},
    };
    for (const Korak& k : koraci) {
        SCOPED_TRACE(k.poruka);
        k.priprema(*f);
        poruke.poruke.clear();
        klik(*f, "cmdSnimi");
        EXPECT_EQ(tekstovi(), std::vector<QString>{s(k.poruka)});
        EXPECT_EQ(brojPovratnica(), 0);
    }
    deo<QPushButton>(*f, "cmdMagacin")->setVisible(false);
    poruke.poruke.clear();
    klik(*f, "cmdSnimi");
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_GT(f->Zip_Id, 0);
    clsPovratnicaKupca p;
    p.Vidi(f->Zip_Id);
    EXPECT_EQ(p.rsZJedno.value(s("Zip_Red_Br")).toInt(), 7);
    EXPECT_EQ(p.rsZJedno.value(s("Fl_Id")).toInt(), fizicko);
    EXPECT_TRUE(p.rsZJedno.value(s("Pl_Id")).isNull());
}

// A legal person clears the natural person, the unit and the invoice; a natural person clears
// the legal person with its unit and invoice; the unit waits for a legal person; the invoice
// chooser gets the legal person.
TEST_F(PovratnicaEkraniDb, KupacBriseVezane) {
    const int pj = id(s("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) VALUES (:p, 1, "
                        "'PJ1') RETURNING Pj_Id"),
                      {{s("p"), kupac}});
    test::OdgovoriIzbora izbori;
    const int kup = kupac, fl = fizicko;
    izbori.izbori[s("F_FL_Izbor")] = {[fl](QObject* o) {
        o->setProperty("Fl_Id", fl);
        o->setProperty("Fl_Naziv", s("Petrovic Ana"));
    }};
    izbori.izbori[s("F_PL_Izbor")] = {[kup](QObject* o) {
        auto* p = qobject_cast<F_PL_Izbor*>(o);
        ASSERT_NE(p, nullptr);
        p->rez.Pl_Id = kup;
        p->rez.Pl_Naziv = s("Kupac");
    }};
    int plIzbora = -1;
    izbori.izbori[s("F_IR_Izbor")] = {[&plIzbora](QObject* o) {
        plIzbora = o->property("lngPlId").toInt();
        o->setProperty("Zir_Id", 0);
    }};
    auto f = dijalog();
    klik(*f, "cmdPJKupca");
    EXPECT_TRUE(izbori.prikazane.empty());
    veza(*f, "lblPL", kupac);
    veza(*f, "lblPjKupca", pj);
    veza(*f, "lblIR", 5, s("IR-5"));
    klik(*f, "cmdFL");
    EXPECT_EQ(tag(*f, "lblFL"), QString::number(fizicko));
    EXPECT_EQ(tag(*f, "lblPL"), QString());
    EXPECT_EQ(tag(*f, "lblPjKupca"), QString());
    EXPECT_EQ(tag(*f, "lblIR"), QString());
    veza(*f, "lblIR", 5, s("IR-5"));
    veza(*f, "lblPjKupca", pj);
    klik(*f, "cmdPL");
    EXPECT_EQ(tag(*f, "lblPL"), QString::number(kupac));
    EXPECT_EQ(tag(*f, "lblFL"), QString());
    EXPECT_EQ(tag(*f, "lblPjKupca"), QString());
    EXPECT_EQ(tag(*f, "lblIR"), QString());
    klik(*f, "cmdIR");
    EXPECT_EQ(plIzbora, kupac);
    veza(*f, "lblIR", 5, s("IR-5"));
    klik(*f, "cmdIR");  // a set invoice is cleared
    EXPECT_EQ(tag(*f, "lblIR"), QString());
}

// A posted return keeps its location and warehouse: their buttons are hidden; view mode shows
// only "Izlaz".
TEST_F(PovratnicaEkraniDb, ProknjizenaZakljucavaLager) {
    const int zip = povratnica(QDate(2026, 6, 1), 1, kupac);
    Sql::izvrsi(db(), s("UPDATE Zi_Pov SET Zip_Proknjizeno_Rob = -1"));
    auto f = dijalog(1, zip);
    EXPECT_EQ(tag(*f, "lblPL"), QString::number(kupac));
    EXPECT_TRUE(deo<QPushButton>(*f, "cmdZlg")->isHidden());
    EXPECT_TRUE(deo<QPushButton>(*f, "cmdMagacin")->isHidden());
    EXPECT_FALSE(deo<QPushButton>(*f, "cmdPL")->isHidden());
    auto v = dijalog(0, zip);
    EXPECT_TRUE(deo<QPushButton>(*v, "cmdSnimi")->isHidden());
    EXPECT_FALSE(deo<QPushButton>(*v, "cmdIzlaz")->isHidden());
}

// The selection: presets shown, each "..." clears a set value, empty pickers as no bound, the
// partner row recaptioned for suppliers.
TEST_F(PovratnicaEkraniDb, Selekcija) {
    F_Povratnica_Kupcu_Sel d;
    d.lngPlId = kupac;
    d.lngZlgId = lager;
    d.dtOd = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    d.Ucitaj();
    EXPECT_EQ(deo<QLabel>(d, "lblPL")->text(), s("Kupac"));
    EXPECT_EQ(deo<QLabel>(d, "lblDet_2")->text(), s("Kupac:"));
    d.PostaviNatpisPartnera(s("Dobavljac:"));
    EXPECT_EQ(deo<QLabel>(d, "lblDet_2")->text(), s("Dobavljac:"));
    klik(d, "cmdPL");
    d.postaviDatume("dtpOd", QDateTime(), QDateTime());
    klik(d, "cmdSelektuj");
    EXPECT_TRUE(d.blnSelektovati);
    EXPECT_EQ(d.lngPlId, 0);
    EXPECT_EQ(d.lngZlgId, lager);
    EXPECT_FALSE(d.dtOd.isValid());
    EXPECT_FALSE(d.dtDo.isValid());
}

// From the menu the selection comes first (cancelled: the register closes); the buyer, the
// location and the period select, one return from the stock card whatever its date.
TEST_F(PovratnicaEkraniDb, RegistarSelekcijaIOtvaranje) {
    const int stara = povratnica(QDate(2025, 12, 30), 9, kupac);
    povratnica(QDate(2026, 2, 1), 1, kupac);
    povratnica(QDate(2026, 3, 1), 2, 0, fizicko);
    povratnica(QDate(2026, 4, 1), 3, kupac, 0, drugi);
    {
        test::OdgovoriIzbora izbori;
        izbori.izbori[s("F_Povratnica_Kupcu_Sel")] = {nullptr};
        F_Povratnica_Kupcu_Lista f;
        f.Show();
        EXPECT_FALSE(f.isVisible());
    }
    struct Slucaj {
        const char* naziv;
        int pl, zlg;
        QStringList kupci;
    } const slucajevi[] = {
        {"godina", 0, 0, {s("Kupac (S-7)"), s("FL:Petrovic Ana"), s("Kupac (S-7)")}},
        {"kupac", kupac, 0, {s("Kupac (S-7)"), s("Kupac (S-7)")}},
        {"lager", 0, drugi, {s("Kupac (S-7)")}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        test::OdgovoriIzbora izbori;
        const int pl = c.pl, zlg = c.zlg;
        izbori.izbori[s("F_Povratnica_Kupcu_Sel")] = {[pl, zlg](QObject* o) {
            auto* d = qobject_cast<F_Povratnica_Kupcu_Sel*>(o);
            EXPECT_EQ(d->dtOd.date(), QDate(2026, 1, 1));
            EXPECT_EQ(d->dtDo.date(), QDate(2026, 12, 31));
            d->lngPlId = pl;
            d->lngZlgId = zlg;
            d->blnSelektovati = true;
        }};
        F_Povratnica_Kupcu_Lista f;
        f.Show();
        EXPECT_EQ(kolona(f, "Kupac"), c.kupci);
        f.close();
    }
    // The stock card opens the register on a line of last year's return.
    const int rob = roba("R");
    const int sip = clsPovratnicaKupca().DodajStavku(stara, rob, 1, 3.333, 99.99, 120.5);
    test::OdgovoriIzbora izbori;
    ASSERT_TRUE(OtvaranjeDokumenta::Otvori(s("IPOV"), sip));
    EXPECT_TRUE(izbori.prikazane.empty());
    auto* f = qobject_cast<F_Povratnica_Kupcu_Lista*>(
        modMetod::OtvorenaForma(s("F_Povratnica_Kupcu_Lista")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(kolona(*f, "Zip_Br_Dok"), QStringList{s("009/26")});
    EXPECT_NEAR(f->vrednost(s("Zip_Nabavna_Vrednost")).toDouble(), 3.333 * 99.99, 1e-9);
    f->close();
    delete f;
}

// Delete asks first; a posted return is refused; storno copies a posted return with negated
// quantities (a storno or an unposted return: nothing); a copy keeps the storno mark.
TEST_F(PovratnicaEkraniDb, BrisanjeStornoKopija) {
    const int rob = roba("R");
    const int zip = povratnica(QDate(2026, 6, 1), 1, kupac);
    clsPovratnicaKupca().DodajStavku(zip, rob, 1, 3.333, 99.99, 120.5);
    const auto r = registar();
    F_Povratnica_Kupcu_Lista& f = r->f;
    ASSERT_EQ(f.brojRedova(), 1);
    poruke.odgovori = {7};
    f.Komanda(s("Brisi"));
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("Jeste li sigurni?")});
    EXPECT_EQ(brojPovratnica(), 1);
    // Unposted: storno does nothing and says nothing.
    poruke.poruke.clear();
    f.Storniraj();
    EXPECT_TRUE(poruke.poruke.empty());
    Sql::izvrsi(db(), s("UPDATE Zi_Pov SET Zip_Proknjizeno_Rob = -1"));
    f.Komanda(s("Brisi"));
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("Dokument je proknji`en")});
    poruke.poruke.clear();
    poruke.odgovori = {6};
    f.Storniraj();
    ASSERT_EQ(brojPovratnica(), 2);
    const int kopija = id("SELECT MAX(Zip_Id) FROM Zi_Pov");
    EXPECT_EQ(f.tekuciId(), kopija);
    EXPECT_NE(id(s("SELECT Zip_Storno FROM Zi_Pov WHERE Zip_Id = :i"), {{s("i"), kopija}}), 0);
    EXPECT_EQ(id(s("SELECT Zip_Proknjizeno_Rob FROM Zi_Pov WHERE Zip_Id = :i"), {{s("i"), kopija}}),
              0);
    EXPECT_DOUBLE_EQ(Sql::skalar(db(), s("SELECT Sip_Kolicina FROM Si_Pov WHERE Zip_Id = :i"),
                                 {{s("i"), kopija}})
                         .toDouble(),
                     -3.333);
    // A storno of the storno copy does nothing.
    Sql::izvrsi(db(), s("UPDATE Zi_Pov SET Zip_Proknjizeno_Rob = -1"));
    poruke.poruke.clear();
    f.Storniraj();
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(brojPovratnica(), 2);
    // A copy of the storno copy stays a storno, unposted, and opens the change dialog.
    r->izbori.izbori[s("F_Povratnica_Kupcu_Det")] = {nullptr};
    f.Kopiraj();
    ASSERT_EQ(brojPovratnica(), 3);
    const int treca = id("SELECT MAX(Zip_Id) FROM Zi_Pov");
    EXPECT_NE(id(s("SELECT Zip_Storno FROM Zi_Pov WHERE Zip_Id = :i"), {{s("i"), treca}}), 0);
    EXPECT_EQ(id(s("SELECT Zip_Proknjizeno_Rob FROM Zi_Pov WHERE Zip_Id = :i"), {{s("i"), treca}}),
              0);
    EXPECT_EQ(r->izbori.prikazane.back(), s("F_Povratnica_Kupcu_Det"));
}

// A line picked from the invoice's chooser starts at quantity 0 with the chooser's prices; a
// typed quantity of cents updates the header's values; a posted return takes no line.
TEST_F(PovratnicaEkraniDb, UnosStavke) {
    const int rob = roba("A");
    const int zip = povratnica(QDate(2026, 6, 1), 1, kupac);
    test::OdgovoriIzbora izbori;
    izbori.izbori[s("F_Povratnica_Kupcu_Sel")] = {
        [](QObject* o) { o->setProperty("blnSelektovati", true); }};
    F_Povratnica_Kupcu_Lista f;
    f.Show();
    Modalno::postaviRukovaoca([&](QObject* x) {
        if (auto* izbor = qobject_cast<F_Slg_Izbor*>(x)) {
            izbor->rez.Rob_Id = rob;
            izbor->rez.Pros_cen = 99.99;
            izbor->rez.Prod_Cen = 120.5;
        }
        return 1;
    });
    f.DodajStavku();
    RecordSet nova = Sql::upit(db(), s("SELECT * FROM Si_Pov WHERE Zip_Id = :z"), {{s("z"), zip}});
    ASSERT_FALSE(nova.Eof());
    EXPECT_EQ(nova.value(s("Sip_Red_Br")).toInt(), 1);
    EXPECT_DOUBLE_EQ(nova.value(s("Sip_Kolicina")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(nova.value(s("Sip_Cena")).toDouble(), 99.99);
    EXPECT_DOUBLE_EQ(nova.value(s("Sip_Prod_Cena")).toDouble(), 120.5);
    RecordSetModel* m = modRs::ModelGrida(f.gridStavki());
    ASSERT_EQ(m->rowCount(), 1);
    const int kol = m->recordSet().indeksPolja(s("Sip_Kolicina"));
    EXPECT_EQ(f.gridStavki()->currentIndex().column(), kol);
    ASSERT_TRUE(m->setData(m->index(0, kol), 3.333));
    EXPECT_NEAR(f.vrednost(s("Zip_Nabavna_Vrednost")).toDouble(), 3.333 * 99.99, 1e-9);
    EXPECT_NEAR(f.vrednost(s("Zip_Prodajna_Vrednost")).toDouble(), 3.333 * 120.5, 1e-9);
    // Only the ordinal typed: the header row stays as it was.
    Sql::izvrsi(db(),
                s("INSERT INTO Si_Pov (Zip_Id, Rob_Id, Sip_Red_Br, Sip_Kolicina, Sip_Cena) "
                  "VALUES (:z, :r, 9, 1, 10)"),
                {{s("z"), zip}, {s("r"), rob}});
    ASSERT_TRUE(m->setData(m->index(0, m->recordSet().indeksPolja(s("Sip_Red_Br"))), 4));
    EXPECT_NEAR(f.vrednost(s("Zip_Nabavna_Vrednost")).toDouble(), 3.333 * 99.99, 1e-9);
    Sql::izvrsi(db(), s("UPDATE Zi_Pov SET Zip_Proknjizeno_Rob = -1"));
    poruke.poruke.clear();
    f.DodajStavku();
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("Povratnica je proknji`ena!")});
    Modalno::postaviRukovaoca({});
}

// "Post all" goes on only on "Da" (closing the question posts nothing), then posts every
// unposted return the filter boxes leave visible and goes on after a failed one.
TEST_F(PovratnicaEkraniDb, KnjizenjeSvih) {
    const int rob = roba("R");
    const int bez = roba("B");
    const int a = povratnica(QDate(2026, 6, 1), 1, kupac);
    const int b = povratnica(QDate(2026, 6, 2), 2, kupac);
    const int c = povratnica(QDate(2026, 6, 3), 3, 0, fizicko);
    for (int zip : {a, b, c}) clsPovratnicaKupca().DodajStavku(zip, rob, 1, 3.333, 99.99, 120.5);
    // The first return's second article has no position and a negative quantity: refused.
    clsPovratnicaKupca().DodajStavku(a, bez, 2, -1, 1, 1);
    test::OdgovoriIzbora izbori;
    izbori.izbori[s("F_Povratnica_Kupcu_Sel")] = {
        [](QObject* o) { o->setProperty("blnSelektovati", true); }};
    F_Povratnica_Kupcu_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 3);
    const auto proknjizenih = [this] {
        return id("SELECT COUNT(*) FROM Zi_Pov WHERE Zip_Proknjizeno_Rob <> 0");
    };
    poruke.odgovori = {2};
    f.KnjizenjeSvihURobno();
    EXPECT_EQ(proknjizenih(), 0);
    f.PrikaziFilter(true);
    f.txtFilter(1)->setText(s("Kupac"));
    ASSERT_EQ(f.brojRedova(), 2);
    poruke.poruke.clear();
    poruke.odgovori = {6};
    f.KnjizenjeSvihURobno();
    EXPECT_EQ(poruke.poruke.front().tekst,
              s("ZOREL }e sada proknji`iti SVE povratnice. Jeste li sigurni?"));
    EXPECT_EQ(id(s("SELECT Zip_Proknjizeno_Rob FROM Zi_Pov WHERE Zip_Id = :i"), {{s("i"), a}}), 0);
    EXPECT_NE(id(s("SELECT Zip_Proknjizeno_Rob FROM Zi_Pov WHERE Zip_Id = :i"), {{s("i"), b}}), 0);
    EXPECT_EQ(id(s("SELECT Zip_Proknjizeno_Rob FROM Zi_Pov WHERE Zip_Id = :i"), {{s("i"), c}}), 0);
}

// 3.333 @ 99.99 and 2.5 @ 40.01 (a return has neither discount nor VAT), both single prints:
// each quantity as typed and quantity x price = the line's value, every number inside its
// column (the official one, with columns left out, at a larger scale).
TEST_F(PovratnicaEkraniDb, StampaLinijeSeRacunaju) {
    const int zip = povratnica(QDate(2026, 6, 15), 1, kupac);
    clsPovratnicaKupca().DodajStavku(zip, roba("A1"), 1, 3.333, 99.99, 143.99);
    clsPovratnicaKupca().DodajStavku(zip, roba("B2"), 2, 2.5, 40.01, 59.99);
    const auto r = registar();
    F_Povratnica_Kupcu_Lista& f = r->f;
    ASSERT_EQ(f.brojRedova(), 1);
    for (const bool zvanicno : {false, true}) {
        SCOPED_TRACE(zvanicno);
        Izv_Opsti::instanca().rptIzvor.reset();
        zvanicno ? f.StampajZvanicno() : f.StampajJednu();
        const auto m = Izv_Opsti::instanca().rptIzvor;
        ASSERT_NE(m, nullptr);
        test::StraneIzgleda(*m).KaoOtkucana({{3.333, 0, 0}, {2.5, 0, 0}}, QDate(2026, 6, 15));
    }
}

}  // namespace
