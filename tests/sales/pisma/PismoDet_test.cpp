// The book letter's dialog: the checks in order with their messages, a new letter turning to
// change mode on its second tab, the tax from the chosen rate, the partner kept while lines
// exist, the side that decides the classification, the outgoing-invoice lines from an
// invoice's revenue lines (and the warning without them), and a header typed but not saved
// kept when a line is added, changed or deleted.
#include "sales/pisma/F_Pisma_Det.h"

#include "core/Sat.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "tests/sales/pisma/PismaEkranDb.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <functional>
#include <map>
#include <vector>

using namespace zorel;

namespace {

class PismoDetDb : public test::PismaEkranDb {
  protected:
    void izaberiPartnera(int pl, int fl = 0) {
        izbori[s("F_PLFL_Izbor")].push_back([=](QObject* f) {
            auto* i = qobject_cast<F_PLFL_Izbor*>(f);
            ASSERT_TRUE(i);
            EXPECT_EQ(f->property("bytIno").toInt(), 2);
            i->rez.Pl_Id = pl;
            i->rez.Fl_Id = fl;
            i->rez.Naziv = s("Kupac");
        });
    }
    void izaberiStopu(int porId, double stopa) {
        izbori[s("F_Porez_Izbor")].push_back([=](QObject* f) {
            f->setProperty("Por_Id", porId);
            f->setProperty("Por_Stopa", stopa);
            f->setProperty("Por_Opis", s("Opsta"));
        });
    }
    void izaberiRacun(int zirId) {
        izbori[s("F_IR_Izbor")].push_back([this, zirId](QObject* f) {
            EXPECT_EQ(f->property("lngPlId").toInt(), kupac);
            f->setProperty("Zir_Id", zirId);
        });
    }
    static void klik(F_Pisma_Det& d, const char* dugme) {
        d.findChild<QPushButton*>(QLatin1String(dugme))->click();
    }
    // A letter of the buyer with its debit amount, opened for a change.
    int pismo(double duguje) {
        return id(
            "INSERT INTO Pisma (Kom_Id, Pl_Id, Pis_Red_Br, Pis_Br_Dok, Pis_Datum, "
            "Pis_Duguje) VALUES (1, :p, 7, 'P7', '2026-06-01 00:00:00', :d) "
            "RETURNING Pis_Id",
            {{s("p"), kupac}, {s("d"), duguje}});
    }
    // An outgoing invoice of the buyer with revenue lines (amount, rate id).
    int racun(const std::vector<std::pair<double, int>>& prihodi) {
        const int zir =
            id("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
               "Zir_Br_Dok_Ponovljen) VALUES (1, :p, :r, 'IR', '2026-06-01 00:00:00', :r) "
               "RETURNING Zir_Id",
               {{s("p"), kupac}, {s("r"), ++racuna}});
        for (const auto& [iznos, por] : prihodi)
            Sql::izvrsi(db(),
                        s("INSERT INTO Ir_Prihodi (Zir_Id, Por_Id, Ip_Iznos) VALUES (:z, :p, :i)"),
                        {{s("z"), zir}, {s("p"), por}, {s("i"), iznos}});
        return zir;
    }
    QVariant polje(const char* kolona, int pisId) {
        return Sql::skalar(db(), s("SELECT %1 FROM Pisma WHERE Pis_Id = :i").arg(s(kolona)),
                           {{s("i"), pisId}});
    }

    int racuna = 0;
    test::OdgovoriIzbora odgovori_;
    std::map<QString, std::vector<std::function<void(QObject*)>>>& izbori = odgovori_.izbori;
    std::vector<QString>& prikazane = odgovori_.prikazane;
};

// Each check alone, in order, titled "Pisma", saves nothing; a new letter with both amounts 0
// is saved without classification, turns to change mode on the second tab with the line tabs,
// and cannot then be saved until it has an amount or a line.
TEST_F(PismoDetDb, ProvereUnosa) {
    F_Pisma_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    EXPECT_EQ(d.windowTitle(), s(" Knjizno pismo"));
    EXPECT_EQ(d.txtRbr->text(), s("1"));
    EXPECT_EQ(d.txtDuguje->text(), s("0"));
    EXPECT_EQ(d.dtpDatum->vrednost(), QDate(2026, 6, 15).startOfDay());
    EXPECT_FALSE(d.SSTab1->isTabVisible(2));
    EXPECT_FALSE(d.SSTab1->isTabVisible(3));

    struct Slucaj {
        std::function<void()> unos;
        const char* poruka;
    };
    const std::vector<Slucaj> slucajevi = {
        {[&] { d.txtRbr->clear(); }, "Redni broj niste uneli !"},
        {[&] { d.txtRbr->setText(s("1a")); }, "Redni broj niste ispravno uneli !"},
        {[&] { d.txtRbr->setText(s("3")); }, "Broj niste uneli !"},
        {[&] { d.txtBrDok->setText(s("KP-3")); }, "Poslovnog partnera niste uneli !"},
        {[&] {
             izaberiPartnera(kupac);
             klik(d, "cmdPL");
             d.txtDuguje->setText(s("12x"));
         },
         "Iznos duguje niste dobro uneli !"},
        {[&] {
             d.txtDuguje->setText(s("100"));
             d.txtPotrazuje->setText(s("--"));
         },
         "Iznos potra`uje niste dobro uneli !"},
        {[&] { d.txtPotrazuje->setText(s("-100")); }, "Ili duguje ili potra`uje !"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.poruka);
        c.unos();
        test::TestRukovalac poruke;
        klik(d, "cmdSnimi");
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].naslov, s("Pisma"));
        EXPECT_EQ(poruke.poruke[0].tip, 4);
        EXPECT_EQ(poruke.poruke[0].tekst, QLatin1String(c.poruka));
        EXPECT_EQ(id("SELECT COUNT(*) FROM Pisma"), 0);
    }

    d.txtDuguje->setText(s("0"));
    d.txtPotrazuje->setText(s(""));
    {
        test::TestRukovalac poruke;
        klik(d, "cmdSnimi");
        EXPECT_TRUE(poruke.poruke.empty());
    }
    ASSERT_GT(d.Pis_Id, 0);
    EXPECT_EQ(d.EditMod, 1);
    EXPECT_EQ(d.SSTab1->currentIndex(), 1);
    EXPECT_TRUE(d.SSTab1->isTabVisible(2));
    EXPECT_TRUE(d.SSTab1->isTabVisible(3));
    EXPECT_EQ(polje("Pis_Red_Br", d.Pis_Id).toInt(), 3);
    EXPECT_EQ(polje("Pl_Id", d.Pis_Id).toInt(), kupac);
    EXPECT_TRUE(polje("Fl_Id", d.Pis_Id).isNull());
    EXPECT_EQ(polje("Pis_Duguje", d.Pis_Id).toDouble(), 0);

    test::TestRukovalac poruke;
    klik(d, "cmdSnimi");
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Duguje ili potra`uje !"));
    EXPECT_EQ(d.result(), 0);
}

// The rate fills an empty tax box with amount x rate / (100 + rate); a typed tax stays; a
// second click clears the rate and its tax.
TEST_F(PismoDetDb, PorezIzStope) {
    F_Pisma_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    d.txtPotrazuje->setText(s("1200"));
    izaberiStopu(4, 20);
    klik(d, "cmdPorez");
    EXPECT_EQ(d.txtPotrazujePorez->text(), s("200.00"));
    EXPECT_EQ(d.porez_->id(), 4);
    EXPECT_EQ(d.porez_->natpis()->text(), s(" 20%:Opsta"));
    klik(d, "cmdPorez");
    EXPECT_EQ(d.porez_->id(), 0);
    EXPECT_TRUE(d.txtPotrazujePorez->text().isEmpty());

    d.txtDuguje->setText(s("333.27"));
    d.txtDugujePorez->setText(s("30"));
    izaberiStopu(4, 20);
    klik(d, "cmdPorezIr");
    EXPECT_EQ(d.txtDugujePorez->text(), s("30"));
    d.txtDugujePorez->clear();
    klik(d, "cmdPorezIr");
    izaberiStopu(5, 10);
    klik(d, "cmdPorezIr");
    EXPECT_EQ(d.txtDugujePorez->text(), s("30.30"));  // 333.27 x 10 / 110 = 30.297...
}

// The side with an amount gives the letter its cost type, article type and rate; the other
// side's choices are not saved.
TEST_F(PismoDetDb, StranaOdlucujeKlasifikaciju) {
    for (const bool dobavljac : {true, false}) {
        SCOPED_TRACE(dobavljac);
        F_Pisma_Det d;
        d.EditMod = 2;
        d.Ucitaj();
        d.txtBrDok->setText(s("KP"));
        izaberiPartnera(kupac);
        klik(d, "cmdPL");
        const int tur =
            id("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV) VALUES ('Trosak') "
               "RETURNING Tur_Id");
        const int roba =
            id("INSERT INTO Tipovi_Roba (Tr_NAZIV, Tr_Oznaka) VALUES ('Roba', 'R') "
               "RETURNING Tr_Id");
        const int usluga =
            id("INSERT INTO Tipovi_Roba (Tr_NAZIV, Tr_Oznaka) VALUES ('Usluga', "
               "'U') RETURNING Tr_Id");
        d.tur_->postavi(tur, s("Trosak"));
        d.tipRobe_->postavi(roba, s("Roba"));
        d.porez_->postavi(4, s(" 20%:"));
        d.tipRobeIr_->postavi(usluga, s("Usluga"));
        d.porezIr_->postavi(5, s(" 10%:"));
        (dobavljac ? d.txtPotrazuje : d.txtDuguje)->setText(s("1234.56"));
        (dobavljac ? d.txtPotrazujePorez : d.txtDugujePorez)->setText(s("205.76"));
        test::TestRukovalac poruke;
        klik(d, "cmdSnimi");
        ASSERT_GT(d.Pis_Id, 0);
        EXPECT_EQ(polje("Tur_Id", d.Pis_Id).toInt(), dobavljac ? tur : 0);
        EXPECT_EQ(polje("Tr_Id", d.Pis_Id).toInt(), dobavljac ? roba : usluga);
        EXPECT_EQ(polje("Por_Id", d.Pis_Id).toInt(), dobavljac ? 4 : 5);
        EXPECT_DOUBLE_EQ(polje(dobavljac ? "Pis_Potrazuje" : "Pis_Duguje", d.Pis_Id).toDouble(),
                         1234.56);
        EXPECT_DOUBLE_EQ(
            polje(dobavljac ? "Pis_Potrazuje_Porez" : "Pis_Duguje_Porez", d.Pis_Id).toDouble(),
            205.76);
        // Reopened, the side is shown.
        F_Pisma_Det v;
        v.EditMod = 0;
        v.Pis_Id = d.Pis_Id;
        v.Ucitaj();
        EXPECT_EQ((dobavljac ? v.txtPotrazuje : v.txtDuguje)->text(), s("1234.56"));
        EXPECT_EQ((dobavljac ? v.txtDuguje : v.txtPotrazuje)->text(), s("0"));
        EXPECT_FALSE(v.findChild<QGroupBox*>(s("frmOsn"))->isEnabled());
        EXPECT_TRUE(poruke.poruke.empty());
        Sql::izvrsi(db(), s("DELETE FROM Pisma"));
    }
}

// The invoice's revenue lines become the letter's lines, largest first; the header typed and
// not saved is saved first and kept; the partner stays while lines exist; a changed cell is
// saved; a deleted line asks first.
TEST_F(PismoDetDb, StavkeIzlaznihRacuna) {
    const int pis = pismo(0);
    const int zir = racun({{100, 5}, {333.27, 4}});
    const int prazan = racun({});
    F_Pisma_Det d;
    d.EditMod = 1;
    d.Pis_Id = pis;
    d.Ucitaj();
    EXPECT_EQ(d.rsIr().RecordCount(), 0);

    {
        test::TestRukovalac poruke;
        izaberiRacun(prazan);
        klik(d, "cmdDodajIr");
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].naslov, s("Pismo"));
        EXPECT_EQ(poruke.poruke[0].tekst,
                  s("Ovaj ra~un ili nije proknji`en ili nije dobro une{en!"));
        EXPECT_EQ(d.rsIr().RecordCount(), 0);
    }

    d.txtOpis->setText(s("Popust za jun"));
    izaberiRacun(zir);
    klik(d, "cmdDodajIr");
    ASSERT_EQ(d.rsIr().RecordCount(), 2);
    EXPECT_EQ(d.txtOpis->text(), s("Popust za jun"));
    EXPECT_EQ(polje("Pis_Opis", pis).toString(), s("Popust za jun"));
    RecordSet r = Sql::upit(db(),
                            s("SELECT Por_Id, Pir_Iznos FROM Pisma_Ir WHERE Pis_Id = :p "
                              "ORDER BY Pir_Id"),
                            {{s("p"), pis}});
    ASSERT_FALSE(r.Eof());
    EXPECT_EQ(r.value(0).toInt(), 4);  // 333.27 before 100
    EXPECT_FALSE(d.frmKupac->isEnabled());
    EXPECT_FALSE(d.frmUR->isEnabled());

    {
        test::TestRukovalac poruke;
        klik(d, "cmdPL");
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, s("Postoje vezani ra~uni!"));
        EXPECT_EQ(d.pl_->id(), kupac);
    }

    // A changed amount (with cents) is saved; the header typed meanwhile is kept.
    d.txtOpis->setText(s("Drugi opis"));
    auto* m = qobject_cast<RecordSetModel*>(d.grdIr->model());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(
        m->setData(m->index(0, m->recordSet().indeksPolja(s("Pir_Iznos"))), -249.98, Qt::EditRole));
    EXPECT_DOUBLE_EQ(Sql::skalar(db(), s("SELECT MIN(Pir_Iznos) FROM Pisma_Ir")).toDouble(),
                     -249.98);
    EXPECT_EQ(d.txtOpis->text(), s("Drugi opis"));

    test::TestRukovalac poruke;
    poruke.odgovori = {modOpsti::IzlazNe, modOpsti::IzlazDa};
    klik(d, "cmdBrisiIr");
    EXPECT_EQ(d.rsIr().RecordCount(), 2);
    klik(d, "cmdBrisiIr");
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Knji`no pismo"));
    EXPECT_EQ(poruke.poruke[0].tekst, s("Jeste li sigurni?"));
    EXPECT_EQ(d.rsIr().RecordCount(), 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Pisma_Ir"), 1);
    EXPECT_EQ(polje("Pis_Opis", pis).toString(), s("Drugi opis"));
}

// An incoming invoice without cost lines gives one line with its own cost type and rate; with
// cost lines (cents in their amounts), one line per cost line in the order they were entered;
// the outgoing-invoice frame is then disabled.
TEST_F(PismoDetDb, StavkeUlaznihRacuna) {
    const int tur =
        id("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Odbija_PDV) VALUES "
           "('Usluge', -1) RETURNING Tur_Id");
    const int drugiTur =
        id("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV) VALUES ('Prevoz') RETURNING Tur_Id");
    const int roba =
        id("INSERT INTO Tipovi_Roba (Tr_NAZIV, Tr_Oznaka) VALUES ('Roba', 'R') RETURNING Tr_Id");
    struct Linija {
        int turId, trId, porId;
    };
    struct Slucaj {
        const char* opis;
        std::vector<Linija> troskovi;  // the invoice's cost lines, in the order entered
        std::vector<Linija> linije;    // the letter's lines
    };
    const std::vector<Slucaj> slucajevi = {
        {"without cost lines", {}, {{tur, 0, 4}}},
        {"with cost lines", {{drugiTur, roba, 5}, {tur, 0, 4}}, {{drugiTur, roba, 5}, {tur, 0, 4}}},
    };
    const test::ZameniKuku<modMetod::Tvorac> izborUR{&modMetod::zameni,
                                                     s("F_UR_Izbor"),
                                                     {[] {
                                                          auto* o = new QObject;
                                                          o->setObjectName(s("F_UR_Izbor"));
                                                          return o;
                                                      },
                                                      {s("Show")}}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int zur =
            id("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Tur_Id, Por_Id, Zur_Red_Br, "
               "Zur_Datum) VALUES (1, :p, :t, 4, :r, '2026-06-01 00:00:00') "
               "RETURNING Zur_Id",
               {{s("p"), kupac}, {s("t"), tur}, {s("r"), ++racuna}});
        for (const Linija& t : c.troskovi)
            Sql::izvrsi(db(),
                        s("INSERT INTO UR_Troskovi (Zur_Id, Tur_Id, Tr_Id, Por_Id, Ut_Iznos, "
                          "Ut_Porez) VALUES (:z, :t, :r, :p, 333.27, 55.55)"),
                        {{s("z"), zur},
                         {s("t"), t.turId},
                         {s("r"), t.trId > 0 ? QVariant(t.trId) : QVariant()},
                         {s("p"), t.porId}});
        izbori[s("F_UR_Izbor")].push_back([&](QObject* f) {
            EXPECT_EQ(f->property("lngPlId").toInt(), kupac);
            f->setProperty("Zur_Id", zur);
        });
        const int pis = pismo(0);
        F_Pisma_Det d;
        d.EditMod = 1;
        d.Pis_Id = pis;
        d.Ucitaj();
        klik(d, "cmdDodajUr");
        ASSERT_EQ(d.rsUr().RecordCount(), int(c.linije.size()));
        RecordSet r = Sql::upit(db(),
                                s("SELECT Zur_Id, Tur_Id, Tr_Id, Por_Id FROM Pisma_Ur WHERE "
                                  "Pis_Id = :p ORDER BY Pur_Id"),
                                {{s("p"), pis}});
        for (const Linija& l : c.linije) {
            ASSERT_FALSE(r.Eof());
            EXPECT_EQ(r.value(0).toInt(), zur);
            EXPECT_EQ(r.value(1).toInt(), l.turId);
            EXPECT_EQ(r.value(2).toInt(), l.trId);
            EXPECT_EQ(r.value(3).toInt(), l.porId);
            r.MoveNext();
        }
        EXPECT_TRUE(r.Eof());
        EXPECT_TRUE(d.rsUr().Fields(s("Tur_Odbija_PDV")).Value().toBool());
        EXPECT_FALSE(d.frmIR->isEnabled());
        EXPECT_FALSE(d.frmDobavljac->isEnabled());
        Sql::izvrsi(db(), s("DELETE FROM Pisma_Ur"));
        Sql::izvrsi(db(), s("DELETE FROM Pisma"));
    }
}

// A natural person as the partner: the outgoing-invoice chooser gets it as such; the incoming
// one and the pharmacy calculation, which know legal persons only, are disabled.
TEST_F(PismoDetDb, FizickoLice) {
    const int pis =
        id("INSERT INTO Pisma (Kom_Id, Fl_Id, Pis_Red_Br, Pis_Br_Dok, Pis_Datum) "
           "VALUES (1, :f, 1, 'P1', '2026-06-01 00:00:00') RETURNING Pis_Id",
           {{s("f"), osoba}});
    F_Pisma_Det d;
    d.EditMod = 1;
    d.Pis_Id = pis;
    d.Ucitaj();
    EXPECT_EQ(d.pl_->id(), osoba);
    EXPECT_FALSE(d.findChild<QPushButton*>(s("cmdDodajUr"))->isEnabled());
    EXPECT_FALSE(d.findChild<QPushButton*>(s("cmdFormirajKassu"))->isEnabled());
    d.txtDuguje->setText(s("10"));
    izbori[s("F_IR_Izbor")].push_back([&](QObject* f) {
        EXPECT_EQ(f->property("lngFlId").toInt(), osoba);
        EXPECT_EQ(f->property("lngPlId").toInt(), 0);
    });
    izbori[s("F_Tip_Robe_Izbor")].push_back({});
    klik(d, "cmdDodajIr");
    EXPECT_EQ(prikazane.front(), s("F_IR_Izbor"));
}

}  // namespace
