// The retail invoice chooser with its line grid, the status chooser and the register's
// selection, driven offscreen through their object names.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "retail/racuni/F_MLP_IR_Izbor.h"
#include "retail/racuni/F_MLP_Sel.h"
#include "retail/racuni/F_Status_MLP_Racuna_Izbor.h"
#include "tests/retail/racuni/Kupci.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SrpskiLokal.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <memory>

using namespace zorel;

namespace {

QString tIz(const char* t) { return QString::fromUtf8(t); }

template <class W>
W* deoIz(QWidget& f, const char* ime) {
    W* w = f.findChild<W*>(QLatin1String(ime));
    if (!w) ADD_FAILURE() << "no " << ime;
    return w;
}

class MlpIzboriDb : public test::MaloprodajaKupciDb {
  protected:
    void SetUp() override {
        MaloprodajaKupciDb::SetUp();
        const int a = roba("A"), b = roba("B");
        r1 = racun();
        stavka(r1, a, 4, 3.333, 99.99);
        stavka(r1, b, 4, 1, 2.5);
        Sql::izvrsi(db(), tIz("UPDATE Zim_Rac SET Fl_Id = :f WHERE Zim_Id = :z"),
                    {{tIz("f"), fl}, {tIz("z"), r1}});
        r2 = racun();
        stavka(r2, b, 4, 2, 1.25);
        Sql::izvrsi(db(),
                    tIz("UPDATE Zim_Rac SET Pl_Id = :p, Zim_Br_Dok = 'X-7   ' WHERE Zim_Id "
                        "= :z"),
                    {{tIz("p"), pl}, {tIz("z"), r2}});
        const int r3 = racun();
        stavka(r3, a, 4, 1, 1);
        Sql::izvrsi(db(), tIz("UPDATE Zim_Rac SET Zim_Odstampan = -1 WHERE Zim_Id = :z"),
                    {{tIz("z"), r3}});
    }
    int r1 = 0, r2 = 0;
};

// The open invoices with the current one's lines below; each search box replaces the other's
// search; a search hiding every row empties the lines and "Odaberi" answers none; a chosen
// invoice gives its trimmed number; Esc answers none.
TEST_F(MlpIzboriDb, IzborRacunaSaStavkama) {
    EXPECT_TRUE(modMetod::jeRegistrovana(tIz("F_MLP_IR_Izbor")));
    test::SrpskiLokalUTestu lokal;
    F_MLP_IR_Izbor f;
    f.Ucitaj();
    EXPECT_EQ(f.windowTitle(), tIz(" Izbor maloprodajnih izlaznih racuna"));
    ASSERT_EQ(f.brojRedova(), 2);
    QTableView* stavke = deoIz<QTableView>(f, "S_Grid");
    ASSERT_TRUE(stavke);
    EXPECT_EQ(stavke->model()->rowCount(), 2);  // the first invoice's lines
    EXPECT_EQ(f.tekst(0, 3), tIz("Petrovic Ana"));
    EXPECT_EQ(f.tekst(0, 4), tIz("335,77"));

    QLineEdit* naziv = f.polje(tIz("txtNaziv"));
    QLineEdit* broj = f.polje(tIz("txtbr_dok"));
    ASSERT_TRUE(naziv && broj);
    naziv->setText(tIz("kupac"));
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(stavke->model()->rowCount(), 1);
    broj->setText(tIz("X-7"));
    EXPECT_EQ(f.brojRedova(), 1);
    broj->setText(tIz("-M/"));
    EXPECT_EQ(f.brojRedova(), 1);  // the buyer's search no longer applies
    broj->clear();
    EXPECT_EQ(f.brojRedova(), 2);
    naziv->setText(tIz("nema"));
    EXPECT_EQ(f.brojRedova(), 0);
    EXPECT_EQ(stavke->model()->rowCount(), 0);
    f.setProperty("Zim_Id", 5);
    f.cmdOdaberi_Click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(f.property("Zim_Id").toInt(), 0);
    EXPECT_TRUE(f.property("Zim_Br_Dok").toString().isEmpty());

    naziv->clear();
    QKeyEvent dole(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(broj, &dole);
    EXPECT_EQ(f.tekuciRed(), 1);
    QCoreApplication::sendEvent(broj, &dole);
    EXPECT_EQ(f.tekuciRed(), 1);
    EXPECT_EQ(stavke->model()->rowCount(), 1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&f, &enter);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.property("Zim_Id").toInt(), r2);
    EXPECT_EQ(f.property("Zim_Br_Dok").toString(), tIz("X-7"));
    f.reject();
    EXPECT_EQ(f.property("Zim_Id").toInt(), 0);
}

// The statuses by id, a search by name; an empty table keeps the chooser open on "Odaberi",
// "Odustani" answers none.
TEST_F(MlpIzboriDb, IzborStatusa) {
    {
        IzborOkvir f(F_Status_MLP_Racuna_Izbor());
        f.Ucitaj();
        ASSERT_EQ(f.brojRedova(), 6);  // the five sale statuses and the advances'
        EXPECT_EQ(f.tekst(0, 1), tIz("P"));
        f.pretraga()->setText(tIz("povra"));
        ASSERT_EQ(f.brojRedova(), 1);
        f.cmdOdaberi_Click();
        EXPECT_EQ(f.property("Smr_Id").toInt(), 3);
        EXPECT_EQ(f.property("Smr_Naziv").toString(), tIz("Povraćaj robe"));
    }
    Sql::izvrsi(db(), tIz("UPDATE Zim_Rac SET Smr_Id = NULL"));
    Sql::izvrsi(db(), tIz("DELETE FROM Statusi_MLP_Racuna"));
    IzborOkvir f(F_Status_MLP_Racuna_Izbor());
    f.show();
    EXPECT_EQ(f.brojRedova(), 0);
    f.cmdOdaberi_Click();
    EXPECT_TRUE(f.isVisible());
    f.cmdOdustani_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.property("Smr_Id").toInt(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

class MlpSelDb : public MlpIzboriDb {
  protected:
    // Answers each chooser the selection opens with one id and name.
    void odgovori(const char* forma, const char* idSvojstvo, int id, const char* nazivSvojstvo,
                  const char* naziv) {
        izbori.izbori[tIz(forma)].push_back([=](QObject* o) {
            o->setProperty(idSvojstvo, id);
            o->setProperty(nazivSvojstvo, tIz(naziv));
        });
    }
    static void klik(QWidget& f, const char* ime) {
        if (auto* b = deoIz<QPushButton>(f, ime)) b->click();
    }
    test::OdgovoriIzbora izbori;
};

// Each choice alone gives its criterion; the options each state; "Selektuj" with the dates
// gives only them and writes the dates and the buyer back.
TEST_F(MlpSelDb, SelekcijaKaoTabela) {
    EXPECT_TRUE(modMetod::jeRegistrovana(tIz("F_MLP_Sel")));
    const QDateTime od(QDate(2026, 6, 1), QTime(0, 0)), do_(QDate(2026, 6, 20), QTime(0, 0));
    struct Slucaj {
        const char* opis;
        const char* dugme;  // nullptr: none pressed
        const char* forma;
        const char* id;
        const char* naziv;
        const char* opcija;  // a radio button checked before "Selektuj"
        std::function<bool(const UslovZim&)> provera;
    };
    const Slucaj slucajevi[] = {
        {"nothing chosen", nullptr, nullptr, nullptr, nullptr, nullptr,
         [](const UslovZim& u) {
             return !u.plId && !u.flId && !u.flIdProdavac && !u.nplId && !u.robId && !u.kasId &&
                    !u.korId && !u.pjIdKomitenta && !u.proknjizeno && !u.odstampan;
         }},
        {"legal person", "cmdcmdPL", "F_PL_Izbor", "Pl_Id", "Pl_Naziv", nullptr,
         [&](const UslovZim& u) { return u.plId == pl; }},
        {"natural person", "cmdFL", "F_FL_Izbor", "Fl_Id", "Fl_Naziv", nullptr,
         [&](const UslovZim& u) { return u.flId == fl && !u.flIdProdavac; }},
        {"seller", "cmdProdavac", "F_FL_Izbor", "Fl_Id", "Fl_Naziv", nullptr,
         [&](const UslovZim& u) { return u.flIdProdavac == fl && !u.flId; }},
        {"payment method", "cmdNacinPlacanja", "F_Nacin_Placanja_Izbor", "Npl_Id", "Npl_NAZIV",
         nullptr, [](const UslovZim& u) { return u.nplId == 33; }},
        {"register", "cmdKasa", "F_Kase_Izbor", "Kas_Id", "Kas_NAZIV", nullptr,
         [](const UslovZim& u) { return u.kasId == 33; }},
        {"user", "cmdKorisnik", "F_Korisnici_Izbor", "Kor_Id", "Kor_Korisnicko_Ime", nullptr,
         [](const UslovZim& u) { return u.korId == 33; }},
        {"posted", nullptr, nullptr, nullptr, nullptr, "optProknjizeno",
         [](const UslovZim& u) { return u.proknjizeno == true && !u.odstampan; }},
        {"not posted", nullptr, nullptr, nullptr, nullptr, "optNeproknjizeno",
         [](const UslovZim& u) { return u.proknjizeno == false; }},
        {"printed", nullptr, nullptr, nullptr, nullptr, "optOdstampano",
         [](const UslovZim& u) { return u.odstampan == true && !u.proknjizeno; }},
        {"not printed", nullptr, nullptr, nullptr, nullptr, "optNeodstampano",
         [](const UslovZim& u) { return u.odstampan == false; }},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        if (c.forma) {
            const int id = QLatin1String(c.id) == QLatin1String("Pl_Id")   ? pl
                           : QLatin1String(c.id) == QLatin1String("Fl_Id") ? fl
                                                                           : 33;
            odgovori(c.forma, c.id, id, c.naziv, "Izabrano");
        }
        F_MLP_Sel f;
        f.lngPlId = 0;
        f.dtOd = od;
        f.dtDo = do_;
        f.Ucitaj();
        EXPECT_TRUE(deoIz<QRadioButton>(f, "optSveKnj")->isChecked());
        EXPECT_TRUE(deoIz<QRadioButton>(f, "optSveStamp")->isChecked());
        if (c.dugme) klik(f, c.dugme);
        if (c.opcija) deoIz<QRadioButton>(f, c.opcija)->setChecked(true);
        klik(f, "cmdSelektuj");
        EXPECT_TRUE(f.blnSelektovati);
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_TRUE(c.provera(f.uslov));
        EXPECT_EQ(f.uslov.od, od);
        EXPECT_EQ(f.uslov.doDatuma, do_);
        EXPECT_EQ(f.dtOd, od);
        EXPECT_EQ(f.dtDo, do_);
    }
    // A set choice is cleared by its button.
    odgovori("F_Kase_Izbor", "Kas_Id", 4, "Kas_NAZIV", "K4");
    F_MLP_Sel f;
    f.Ucitaj();
    klik(f, "cmdKasa");
    EXPECT_EQ(deoIz<QLabel>(f, "lblKasa")->text(), tIz("K4"));
    klik(f, "cmdKasa");
    EXPECT_TRUE(deoIz<QLabel>(f, "lblKasa")->text().isEmpty());
    klik(f, "cmdSelektuj");
    EXPECT_FALSE(f.uslov.kasId);
    EXPECT_FALSE(f.uslov.od);
    EXPECT_FALSE(f.dtOd.isValid());
}

// "PJ izdavanja:" takes what its chooser gives, 0 from a cancel too (the invoices without a
// unit), and the firm's own legal person in the selection mode; pressed again on 0 it opens
// the chooser again.
TEST_F(MlpSelDb, PoslovnaJedinicaIzdavanja) {
    int plFirme = -1;
    bool zaSelekciju = false;
    izbori.izbori[tIz("F_PL_Izbor_PJ")].push_back([&](QObject* o) {
        plFirme = o->property("Pl_Id").toInt();
        zaSelekciju = o->property("blnZaSelekciju").toBool();
    });
    F_MLP_Sel f;
    f.lngPlId = 0;  // whatever an earlier selection kept
    f.Ucitaj();
    klik(f, "cmdPJKomitenta");
    EXPECT_EQ(plFirme,
              Sql::skalar(db(), tIz("SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1")).toInt());
    EXPECT_TRUE(zaSelekciju);
    EXPECT_EQ(deoIz<QLabel>(f, "lblPJKomitenta")->property("Tag").toString(), tIz("0"));
    odgovori("F_PL_Izbor_PJ", "Pj_Id", 12, "Pj_Naziv", "Radnja");
    klik(f, "cmdPJKomitenta");
    EXPECT_EQ(deoIz<QLabel>(f, "lblPJKomitenta")->text(), tIz("Radnja"));
    klik(f, "cmdSelektuj");
    EXPECT_EQ(f.uslov.pjIdKomitenta, 12);

    F_MLP_Sel g;
    g.lngPlId = 0;
    g.Ucitaj();
    izbori.izbori[tIz("F_PL_Izbor_PJ")].push_back({});
    klik(g, "cmdPJKomitenta");
    klik(g, "cmdSelektuj");
    EXPECT_EQ(g.uslov.pjIdKomitenta, 0);
    clsZaglavljeMLPracuna z;
    z.NapuniListu(g.uslov);
    EXPECT_EQ(z.rsLista.RecordCount(), 3);  // none of them has a unit
}

// The legal person of the last "Selektuj" shows in the next dialog; "Osveži sve" gives no
// criteria and keeps the dates and the buyer; "Izlaz" is the cancel.
TEST_F(MlpSelDb, PamcenjeOsveziIIzlaz) {
    odgovori("F_PL_Izbor", "Pl_Id", pl, "Pl_Naziv", "Kupac doo");
    {
        F_MLP_Sel f;
        f.Ucitaj();
        klik(f, "cmdcmdPL");
        klik(f, "cmdSelektuj");
        EXPECT_EQ(f.lngPlId, pl);
    }
    const QDateTime od(QDate(2026, 6, 1), QTime(0, 0));
    F_MLP_Sel f;
    EXPECT_EQ(f.lngPlId, pl);
    EXPECT_EQ(f.strPL, tIz("Kupac doo"));
    f.dtOd = od;
    f.Ucitaj();
    EXPECT_EQ(deoIz<QLabel>(f, "lblPL")->text(), tIz("Kupac doo"));
    deoIz<QRadioButton>(f, "optOdstampano")->setChecked(true);
    klik(f, "cmdSve");
    EXPECT_TRUE(f.blnSelektovati);
    EXPECT_FALSE(f.uslov.plId);
    EXPECT_FALSE(f.uslov.od);
    EXPECT_FALSE(f.uslov.odstampan);
    EXPECT_EQ(f.dtOd, od);
    EXPECT_EQ(f.lngPlId, pl);

    F_MLP_Sel g;
    g.Ucitaj();
    klik(g, "cmdIzlaz");
    EXPECT_FALSE(g.blnSelektovati);
    EXPECT_EQ(g.result(), QDialog::Rejected);
    EXPECT_EQ(g.lngPlId, pl);
}

}  // namespace
