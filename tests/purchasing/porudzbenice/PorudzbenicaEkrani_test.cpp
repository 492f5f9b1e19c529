// The purchase order screens: the header and item dialogs' checks in their order, the supplier
// toggle, the selection dialog's empty pickers, and the register: this year's orders, items
// from the chooser (one article at its selling price, or the bookshop's own lines), typed
// quantities, the chain under "FARM", the copy and the confirmations by the process rights.
#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/clsPravaPristupa.h"
#include "core/procesi/clsProcesi.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "purchasing/porudzbenice/F_Porudzbenica_Det.h"
#include "purchasing/porudzbenice/F_Porudzbenica_Lista.h"
#include "purchasing/porudzbenice/F_Porudzbenica_Sel.h"
#include "purchasing/porudzbenice/F_Porudzbenica_Stavka_Det.h"
#include "purchasing/porudzbenice/Porudzbenica.h"
#include "stock/izbor/F_Slg_Izbor_Za_Porudzbu.h"
#include "stock/izbor/F_Slg_Izbor_Za_RN.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/KucanjeUCeliju.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimeEdit>

using namespace zorel;

namespace {

QDateTime danEkrana(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

class PorudzbenicaEkraniDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
        dobavljac = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Dobavlja~') RETURNING Pl_Id");
        a = roba(s("A1"), 3, 0, dobavljac);
        pozicija(a, 5, 80, 99.99);
    }
    void TearDown() override {
        sesija().strVrstaDelatnosti.clear();
        sesija().lngKorId = 0;
        PravaSesije::Ponisti();
        LagerDb::TearDown();
    }
    int porudzbenica(const QDateTime& datum = danEkrana(2026, 6, 1)) {
        ++redBr;
        return cls.Dodaj(lager, dobavljac, redBr,
                         QStringLiteral("%1/26").arg(redBr, 3, 10, QChar('0')), datum, QString(),
                         false);
    }
    template <class W>
    static W* dete(QWidget& f, const char* ime) {
        return f.findChild<W*>(QLatin1String(ime));
    }
    static RecordSetModel* stavke(F_Porudzbenica_Lista& f) {
        return modRs::ModelGrida(f.gridStavki());
    }
    // The chooser's choice of one article, as the user takes a row.
    static test::ModalniOdgovori::Korak izaberi(int robId, double prodCen) {
        return [=](QWidget& w) {
            auto& f = dynamic_cast<F_Slg_Izbor_Za_Porudzbu&>(w);
            f.rez.Rob_Id = robId;
            f.rez.Prod_Cen = prodCen;
            f.accept();
        };
    }

    test::SrpskiLokalUTestu lokal;
    clsPorudzbenica cls;
    int dobavljac = 0, a = 0, redBr = 0;
};

// The proposal and the checks of the header in their order; the supplier is required except
// under "BREM"; the supplier's button clears a chosen one without opening the chooser.
TEST_F(PorudzbenicaEkraniDb, ZaglavljeProvere) {
    porudzbenica();
    {
        F_Porudzbenica_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        EXPECT_EQ(dete<QLineEdit>(f, "txtRbr")->text(), s("2"));
        EXPECT_EQ(dete<QLineEdit>(f, "txtBrDok")->text(), s("002/26"));
        EXPECT_EQ(dete<QDateEdit>(f, "dtpDatum")->date(), QDate(2026, 6, 20));
    }
    struct Slucaj {
        const char* vrsta;
        const char* rbr;
        const char* brDok;
        bool dobavljac;
        const char* poruka;  // nullptr: saved
    } const slucajevi[] = {
        {"", "", "", false, "Redni broj je obavezan za unos!"},
        {"", "12a", "", false, "Redni broj je neispravno une{en!"},
        {"", "12", " ", false, "Broj dokumenta je obavezan za unos!"},
        {"", "12", "012/26", false, "Obavezno je uneti pravno lice!"},
        {"BREM", "12", "012/26", false, nullptr},
        {"", "13", "013/26", true, nullptr},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(std::string(c.rbr) + " " + c.vrsta);
        sesija().strVrstaDelatnosti = QLatin1String(c.vrsta);
        test::ModalniOdgovori modalni({[&](QWidget& w) {
            w.setProperty("Pl_Id", dobavljac);
            w.setProperty("Pl_Naziv", s("Dobavlja~"));
            if (auto* d = qobject_cast<QDialog*>(&w)) d->accept();
        }});
        F_Porudzbenica_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        dete<QLineEdit>(f, "txtRbr")->setText(QLatin1String(c.rbr));
        dete<QLineEdit>(f, "txtBrDok")->setText(QLatin1String(c.brDok));
        if (c.dobavljac) dete<QPushButton>(f, "cmdPL")->click();
        poruke.poruke.clear();
        dete<QPushButton>(f, "cmdSnimi")->click();
        if (c.poruka) {
            EXPECT_EQ(poslednja(), QLatin1String(c.poruka));
            EXPECT_EQ(f.Zupor_Id, 0);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            ASSERT_GT(f.Zupor_Id, 0);
            cls.Vidi(f.Zupor_Id);
            EXPECT_EQ(cls.Zaglavlje().plId, c.dobavljac ? dobavljac : 0);
        }
    }
    // Chosen, then cleared by the next click, which opens nothing.
    test::ModalniOdgovori modalni;
    F_Porudzbenica_Det f;
    f.EditMod = 1;
    f.Zupor_Id = 1;
    f.Ucitaj();
    auto* pl = dete<QLabel>(f, "lblPL");
    EXPECT_EQ(pl->property("Tag").toString(), QString::number(dobavljac));
    dete<QPushButton>(f, "cmdPL")->click();
    EXPECT_TRUE(pl->property("Tag").toString().isEmpty());
    EXPECT_TRUE(modalni.prikazane.empty());
}

// The item dialog's six checks in their order (empty numbers are 0), the article from the
// positions of every location, the value not saved but computed.
TEST_F(PorudzbenicaEkraniDb, StavkaProvere) {
    const int z = porudzbenica();
    struct Slucaj {
        const char* rbr;
        bool roba;
        const char* kolicina;
        const char* cena;
        const char* vrednost;
        const char* poruka;
    } const slucajevi[] = {
        {"", false, "", "", "", "Redni broj niste uneli !"},
        {"1x", false, "", "", "", "Redni broj niste dobro uneli !"},
        {"1", false, "", "", "", "Robu niste uneli !"},
        {"1", true, "a", "", "", "Koli~inu niste dobro uneli !"},
        {"1", true, "2,5", "b", "", "Cenu niste dobro uneli !"},
        {"1", true, "2,5", "99,99", "c", "Vrednost niste dobro uneli !"},
        {"1", true, "", "", "", nullptr},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.poruka ? c.poruka : "saved");
        test::ModalniOdgovori modalni({[&](QWidget& w) {
            auto& f = dynamic_cast<F_Slg_Izbor_Za_RN&>(w);
            EXPECT_TRUE(f.property("blnPorudzba").toBool());
            f.rez.Rob_Id = a;
            f.rez.Rob_NAZIV = s("Artikal A1");
            f.rez.Rob_Cena = 99.99;
            f.rez.Jm_Oznaka = s("kom");
            f.accept();
        }});
        F_Porudzbenica_Stavka_Det f;
        f.EditMod = 2;
        f.Zupor_Id = z;
        f.Ucitaj();
        EXPECT_EQ(dete<QLineEdit>(f, "txtRedBr")->text(), s("1"));
        dete<QLineEdit>(f, "txtRedBr")->setText(QLatin1String(c.rbr));
        if (c.roba) {
            dete<QPushButton>(f, "cmdRoba")->click();
            EXPECT_EQ(dete<QPlainTextEdit>(f, "txtOpis")->toPlainText(), s("Artikal A1"));
            EXPECT_EQ(dete<QLabel>(f, "lblJM")->text(), s("kom"));
        }
        dete<QLineEdit>(f, "txtKolicina")->setText(QLatin1String(c.kolicina));
        dete<QLineEdit>(f, "txtCena")->setText(QLatin1String(c.cena));
        dete<QLineEdit>(f, "txtVrednost")->setText(QLatin1String(c.vrednost));
        poruke.poruke.clear();
        dete<QPushButton>(f, "cmdSnimi")->click();
        if (c.poruka) {
            ASSERT_FALSE(poruke.poruke.empty());
            EXPECT_EQ(poruke.poruke.back().tekst, QLatin1String(c.poruka));
            EXPECT_EQ(poruke.poruke.back().naslov, s("Stavka porudzbenice"));
            EXPECT_EQ(f.Supor_Id, 0);
        } else {
            ASSERT_GT(f.Supor_Id, 0);
            cls.VidiStavku(f.Supor_Id);
            EXPECT_DOUBLE_EQ(cls.Stavka().kolicina, 0);
            EXPECT_DOUBLE_EQ(cls.Stavka().cena, 0);
        }
    }
    // A change: the value typed is checked, the stored one is quantity x price.
    F_Porudzbenica_Stavka_Det f;
    f.EditMod = 1;
    f.Supor_Id = id("SELECT Supor_Id FROM Su_Por");
    f.Ucitaj();
    dete<QLineEdit>(f, "txtKolicina")->setText(s("2,5"));
    dete<QLineEdit>(f, "txtCena")->setText(s("99,99"));
    dete<QLineEdit>(f, "txtVrednost")->setText(s("1"));
    dete<QPushButton>(f, "cmdSnimi")->click();
    EXPECT_DOUBLE_EQ(broj(s("SELECT Supor_Vrednost FROM Su_Por")), 249.98);
}

// Presets shown, empty pickers read as no bound, "Izađi" selects nothing.
TEST_F(PorudzbenicaEkraniDb, Selekcija) {
    F_Porudzbenica_Sel f;
    f.dtOd = danEkrana(2026, 1, 1);
    f.dtDo = danEkrana(2026, 12, 31);
    f.lngPlId = dobavljac;
    f.strPL = s("Dobavlja~");
    f.Ucitaj();
    EXPECT_EQ(f.lblDet(1)->text(), s("Kupac:"));
    EXPECT_EQ(f.lblDet(0)->text(), s("Roba:"));
    EXPECT_EQ(f.veza("lblPL")->id(), dobavljac);
    f.postaviDatume("dtpOd", QDateTime(), danEkrana(2026, 12, 31));
    f.findChild<QTimeEdit*>(s("dtpVremeOd"))->setTime(QTime(8, 30));
    f.cmdSelektuj_Click();
    EXPECT_TRUE(f.blnSelektovati);
    EXPECT_FALSE(f.dtOd.isValid());
    EXPECT_EQ(f.dtDo, danEkrana(2026, 12, 31));
    EXPECT_EQ(f.dtVremeOd, QTime(8, 30));
    EXPECT_FALSE(f.dtVremeDo.isValid());
    EXPECT_EQ(f.lngPlId, dobavljac);
    EXPECT_EQ(f.lngRobId, 0);

    F_Porudzbenica_Sel g;
    g.Ucitaj();
    g.cmdIzlaz_Click();
    EXPECT_FALSE(g.blnSelektovati);
}

// This year's orders at opening; one article from the chooser with quantity 1 at its selling
// price, then its quantity typed: the item's and the order's value follow; the supplier's code
// typed is put back. Under "FARM" every saved change opens the chooser for the next item.
TEST_F(PorudzbenicaEkraniDb, RegistarIStavke) {
    porudzbenica(danEkrana(2025, 12, 31));
    const int z = porudzbenica();
    F_Porudzbenica_Lista f;
    f.Ucitaj();
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.tekuciId(), z);
    EXPECT_EQ(f.tekstStatusa(), s("1-i od 1"));
    {
        test::ModalniOdgovori modalni({izaberi(a, 99.99)});
        f.DodajStavku();
        EXPECT_EQ(modalni.prikazane, (std::vector<QString>{s("F_Slg_Izbor_Za_Porudzbu")}));
    }
    RecordSetModel* m = stavke(f);
    ASSERT_EQ(m->rowCount(), 1);
    RecordSet& l = f.rsStavke();
    EXPECT_DOUBLE_EQ(m->index(0, l.indeksPolja(s("Supor_Kolicina"))).data(Qt::EditRole).toDouble(),
                     1);
    EXPECT_DOUBLE_EQ(m->index(0, l.indeksPolja(s("Supor_Cena"))).data(Qt::EditRole).toDouble(),
                     99.99);
    EXPECT_EQ(f.gridStavki()->currentIndex().column(), l.indeksPolja(s("Supor_Kolicina")));
    EXPECT_NE(f.gridStavki()->editTriggers(), QAbstractItemView::NoEditTriggers);
    // A value the cell refuses: the register's "Greska" alone, nothing saved.
    poruke.poruke.clear();
    auto* urednik = qobject_cast<UrednikCelija*>(f.gridStavki()->itemDelegate());
    ASSERT_NE(urednik, nullptr);
    Q_EMIT urednik->odbijeno(m->index(0, l.indeksPolja(s("Supor_Kolicina"))));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Greska"));
    EXPECT_EQ(poruke.poruke[0].naslov, s("Stavka porudzbenice"));
    EXPECT_DOUBLE_EQ(broj(s("SELECT Supor_Kolicina FROM Su_Por")), 1);

    ASSERT_TRUE(m->setData(m->index(0, l.indeksPolja(s("Supor_Kolicina"))), 2.5, Qt::EditRole));
    EXPECT_DOUBLE_EQ(broj(s("SELECT Supor_Vrednost FROM Su_Por")), 249.98);
    EXPECT_DOUBLE_EQ(f.vrednost(s("Zupor_Vrednost")).toDouble(), 249.98);
    RecordSet& l2 = f.rsStavke();
    EXPECT_DOUBLE_EQ(
        stavke(f)->index(0, l2.indeksPolja(s("Vrednost"))).data(Qt::EditRole).toDouble(), 249.975);
    ASSERT_TRUE(stavke(f)->setData(stavke(f)->index(0, l2.indeksPolja(s("Rob_Sifra_Dob"))),
                                   s("X-9"), Qt::EditRole));
    EXPECT_TRUE(f.rsStavke().value(s("Rob_Sifra_Dob")).toString().isEmpty());
    EXPECT_EQ(f.gridStavki()->currentIndex().column(), f.rsStavke().indeksPolja(s("Proizvodjac")));

    sesija().strVrstaDelatnosti = s("FARM");
    test::ModalniOdgovori modalni({izaberi(0, 0)});
    m = stavke(f);
    ASSERT_TRUE(
        m->setData(m->index(0, f.rsStavke().indeksPolja(s("Supor_Cena"))), 10.0, Qt::EditRole));
    EXPECT_EQ(modalni.prikazane, (std::vector<QString>{s("F_Slg_Izbor_Za_Porudzbu")}));
    EXPECT_DOUBLE_EQ(broj(s("SELECT Supor_Vrednost FROM Su_Por")), 25);
    EXPECT_EQ(stavke(f)->rowCount(), 1);
}

// A quantity typed into the item grid's cell saves the line and reloads the items once the
// view has closed its editor: Qt warns of no editor that is not the view's.
TEST_F(PorudzbenicaEkraniDb, KucanjeUStavkuBezUpozorenja) {
    porudzbenica();
    F_Porudzbenica_Lista f;
    f.Ucitaj();
    {
        test::ModalniOdgovori modalni({izaberi(a, 99.99)});
        f.DodajStavku();
    }
    f.show();
    static QStringList upozorenja;
    upozorenja.clear();
    const QtMessageHandler pre =
        qInstallMessageHandler([](QtMsgType t, const QMessageLogContext&, const QString& p) {
            if (t != QtDebugMsg) upozorenja << p;
        });
    QTableView* g = f.gridStavki();
    const bool otvoren = test::KucajUCeliju(
        g, g->model()->index(0, f.rsStavke().indeksPolja(s("Supor_Kolicina"))), s("3,333"));
    qInstallMessageHandler(pre);
    ASSERT_TRUE(otvoren);
    for (const QString& u : upozorenja)
        EXPECT_FALSE(u.contains(s("does not belong to this view"))) << u.toStdString();
    EXPECT_DOUBLE_EQ(broj(s("SELECT Supor_Kolicina FROM Su_Por")), 3.333);
    EXPECT_DOUBLE_EQ(broj(s("SELECT Supor_Vrednost FROM Su_Por")), 333.27);
    EXPECT_DOUBLE_EQ(f.vrednost(s("Zupor_Vrednost")).toDouble(), 333.27);
}

// Under "KNJIZARA" the chooser lists the supplier's books and adds the ordered ones itself.
TEST_F(PorudzbenicaEkraniDb, KnjizaraDodajeSama) {
    sesija().strVrstaDelatnosti = s("KNJIZARA");
    Sql::izvrsi(db(), s("INSERT INTO Knjige (Knj_Id) VALUES (:r)"), {{s("r"), a}});
    const int z = porudzbenica();
    F_Porudzbenica_Lista f;
    f.Ucitaj();
    test::ModalniOdgovori modalni({[&](QWidget& w) {
        auto& c = dynamic_cast<F_Slg_Izbor_Za_Porudzbu&>(w);
        ASSERT_EQ(c.brojRedova(), 1);
        c.postaviPorudzbu(0, 3);
        c.cmdOdaberi_Click();
    }});
    f.DodajStavku();
    EXPECT_EQ(stavke(f)->rowCount(), 1);
    cls.Vidi(z);
    EXPECT_DOUBLE_EQ(broj(s("SELECT Supor_Kolicina FROM Su_Por")), 3);
}

// Without an order the chooser takes one row and gives its article and selling price.
TEST_F(PorudzbenicaEkraniDb, IzborJedneRobe) {
    test::ModalniOdgovori modalni({[&](QWidget& w) {
        auto& c = dynamic_cast<F_Slg_Izbor_Za_Porudzbu&>(w);
        ASSERT_EQ(c.brojRedova(), 1);
        c.cmdOdaberi_Click();
    }});
    F_Slg_Izbor_Za_Porudzbu c;
    Modalno::PrikaziModalno(&c);
    EXPECT_EQ(c.rez.Rob_Id, a);
    EXPECT_DOUBLE_EQ(c.rez.Prod_Cen, 99.99);
    EXPECT_EQ(c.property("Rob_Id").toInt(), a);
}

// A copy of a confirmed order of last year opens in the change dialog, as the current row,
// with its date, the next ordinal of that year (it holds 2), the next free number, and no
// confirmation.
TEST_F(PorudzbenicaEkraniDb, KopijaOtvaraIzmenu) {
    porudzbenica();
    const int z = porudzbenica(danEkrana(2025, 5, 5));
    cls.DodajStavku(z, a, 1, s("prvi\r\ndrugi\ntreci"), 2, 3);
    cls.Potvrdi_Porudzbu_1(z);
    F_Porudzbenica_Lista f;
    f.datOd = QDate();
    f.Ucitaj();
    f.PostaviRed(1);
    ASSERT_EQ(f.tekuciId(), z);
    test::ModalniOdgovori modalni({[](QWidget& w) {
        EXPECT_EQ(w.property("EditMod").toInt(), 1);
        EXPECT_EQ(w.findChild<QLineEdit*>(s("txtRbr"))->text(), s("3"));
        EXPECT_EQ(w.findChild<QLineEdit*>(s("txtBrDok"))->text(), s("003/26"));
    }});
    f.Kopiraj();
    EXPECT_EQ(modalni.prikazane, (std::vector<QString>{s("F_Porudzbenica_Det")}));
    const int k = f.tekuciId();
    ASSERT_GT(k, z);
    EXPECT_EQ(f.brojRedova(), 3);
    EXPECT_FALSE(f.vrednost(s("Zupor_Potvrdjeno_1")).toBool());
    EXPECT_EQ(modStandardneFunkcije::DajDatumPolja(f.vrednost(s("Zupor_Datum"))).date(),
              QDate(2025, 5, 5));
    EXPECT_EQ(stavke(f)->rowCount(), 1);
    // Three lines of description: rows three lines high.
    EXPECT_EQ(f.gridStavki()->verticalHeader()->defaultSectionSize(), 3 * 17);
}

// The confirmations by the signed-in user's process rights: granted, each sets its flag, in
// either order; denied, nothing changes and nothing is said.
TEST_F(PorudzbenicaEkraniDb, PotvrdePoPravu) {
    clsProcesi procesi;
    const auto proces = [&](const char* metod) {
        PodaciProcesa p;
        p.sistemskoIme = QLatin1String(metod);
        p.naziv = QLatin1String(metod);
        p.metod = QLatin1String(metod);
        return procesi.Dodaj(p);
    };
    const int p1 = proces("Potvrda_Porudzbe_1");
    const int p2 = proces("Potvrda_Porudzbe_2");
    const int korisnik =
        id("INSERT INTO Korisnici (Kor_Sifra, Kor_Korisnicko_Ime, Kor_Aktivan) "
           "VALUES ('07', 'mika', -1) RETURNING Kor_Id");
    const int uloga =
        id("INSERT INTO Uloge (Ulo_Sifra, Ulo_Naziv) VALUES ('77', 'Nabavka') "
           "RETURNING Ulo_Id");
    Sql::izvrsi(db(), s("INSERT INTO Korisnici_Uloge (Kor_Id, Ulo_Id) VALUES (:k, :u)"),
                {{s("k"), korisnik}, {s("u"), uloga}});
    const auto odobri = [&](int proc) {
        Sql::izvrsi(db(),
                    s("INSERT INTO Prava_Pristupa (Proc_Id, Ulo_Id, Oj_Id, Pp_Lista) VALUES (:p, "
                      ":u, 0, -1)"),
                    {{s("p"), proc}, {s("u"), uloga}});
        PravaSesije::Ponisti();  // as at the next sign-in
    };
    sesija().lngKorId = korisnik;
    const int z = porudzbenica();
    F_Porudzbenica_Lista f;
    f.Ucitaj();
    const auto potvrde = [&] {
        cls.Vidi(z);
        return std::pair{cls.Zaglavlje().potvrdjeno1, cls.Zaglavlje().potvrdjeno2};
    };
    f.Potvrda1();
    f.Potvrda2();
    EXPECT_EQ(potvrde(), std::pair(false, false));
    odobri(p2);
    f.Potvrda1();
    EXPECT_EQ(potvrde(), std::pair(false, false));
    f.Potvrda2();
    EXPECT_EQ(potvrde(), std::pair(false, true));
    EXPECT_TRUE(f.vrednost(s("Zupor_Potvrdjeno_2")).toBool());
    odobri(p1);
    f.Potvrda1();
    f.Potvrda1();
    EXPECT_EQ(potvrde(), std::pair(true, true));
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
