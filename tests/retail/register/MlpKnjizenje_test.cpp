// The register's posting and checks: the payment question against the value at 2 decimals,
// posting every receipt from the current row, the reversal, the forced flag that moves no
// stock, the payment check of a period with and without its end, the print for the books.
#include "core/modOpsti.h"
#include "retail/racuni/F_MLP_Sel.h"
#include "retail/register/F_MLP_Ir_Lista.h"
#include "retail/register/KomandeMLP.h"
#include "retail/stampa/StampaMLP.h"
#include "tests/retail/racuni/Racun.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/TekstoviStrana.h"
#include "ui/izvoz/Pre_Sume.h"
#include "ui/report/Izv_Opsti.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QTableView>
#include <memory>

using namespace zorel;
using test::tMlp;

namespace {

class MlpKnjizenjeDb : public test::MaloprodajaDb {
  protected:
    void SetUp() override {
        MaloprodajaDb::SetUp();
        porez = stopa(20);
        artikal = roba("A", 13, porez);
        // Enough stock at the receipts' selling price: no levelling.
        Sql::izvrsi(db(),
                    tMlp("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                         "Slg_Pros_Cen, Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, "
                         "Slg_Prod_Vred_Ul, Slg_Prod_Vred_Izl) VALUES (:z, :r, 1000, 0, 50, "
                         "99.99, 50000, 0, 99990, 0)"),
                    {{tMlp("z"), lager}, {tMlp("r"), artikal}});
        nplDrugi = id("SELECT MIN(Npl_Id) FROM Nacin_Placanja WHERE Npl_Id > 1");
    }
    void TearDown() override {
        sesija().blnServisniRezim = false;
        sesija().blnJednosmernoKnjizenje = false;
        sesija().strVrstaDelatnosti.clear();
        MaloprodajaDb::TearDown();
    }
    int racunOd(double kolicina, double cena, const QDateTime& datum = {}) {
        const int z = racun(datum);
        stavka(z, artikal, porez, kolicina, cena);
        return z;
    }
    void plati(int z, int npl, double iznos) {
        Sql::izvrsi(db(),
                    tMlp("UPDATE Zim_Rac_Placanja SET Zrp_Iznos = :i WHERE Zim_Id = :z AND "
                         "Npl_Id = :n"),
                    {{tMlp("i"), iznos}, {tMlp("z"), z}, {tMlp("n"), npl}});
    }
    bool knjizen(int z) {
        return vrednost("SELECT Zim_Proknjizeno FROM Zim_Rac WHERE Zim_Id = :z", {{tMlp("z"), z}})
                   .toInt() != 0;
    }
    double izdato() {
        return vrednost("SELECT Slg_Kol_Izl FROM Stv_Lag WHERE Rob_Id = :r", {{tMlp("r"), artikal}})
            .toDouble();
    }
    // The register on one receipt, or over today's receipts.
    std::unique_ptr<F_MLP_Ir_Lista> otvori(int zimId) {
        auto f = std::make_unique<F_MLP_Ir_Lista>();
        f->lngZimId = zimId;
        if (zimId == 0)
            izbori.izbori[tMlp("F_MLP_Sel")].push_back([](QObject* o) {
                auto* d = static_cast<F_MLP_Sel*>(o);
                d->uslov = {};
                d->blnSelektovati = true;
            });
        f->Show();
        return f;
    }
    // The texts of the print for the books of the register's current receipt (none: no print).
    QStringList zaKnjigovodstvo(F_MLP_Ir_Lista& f) {
        std::shared_ptr<report::StranicaModel> model;
        izbori.izbori[tMlp("Izv_Opsti")].push_back(
            [&](QObject* o) { model = qobject_cast<Izv_Opsti*>(o)->rptIzvor; });
        f.StampajZaKnjigovodstvo();
        EXPECT_TRUE(model);
        return model ? test::tekstoviStrana(model) : QStringList();
    }
    QStringList tekstovi() {
        QStringList t;
        for (const auto& p : poruke.poruke) t << p.tekst;
        return t;
    }

    int porez = 0, artikal = 0, nplDrugi = 0;
    test::OdgovoriIzbora izbori;
};

const QString kPitanjeMlp = QStringLiteral(
    "Na~in pla}anja niste uneli dobro ili ga uop{te niste uneli. @elite li ipak proknji`iti "
    "ra~un?");

// The payments against the value at 2 decimals: the question only when they differ, "Ne"
// leaves the receipt unposted; a posted receipt is refused.
TEST_F(MlpKnjizenjeDb, KnjizenjeSaProveromPlacanja) {
    const struct {
        const char* opis;
        double kolicina, cena;
        double prvi, drugi;  // method 1 and another method
        std::deque<int> odgovori;
        bool pitanje, proknjizen;
    } slucajevi[] = {
        {"60 + 40 of 100", 1, 100, 60, 40, {}, false, true},
        {"60 alone, \"Ne\"", 1, 100, 60, 0, {modOpsti::IzlazNe}, true, false},
        {"60 alone, \"Da\"", 1, 100, 60, 0, {modOpsti::IzlazDa}, true, true},
        {"none, \"Da\"", 1, 100, 0, 0, {modOpsti::IzlazDa}, true, true},
        {"3.333 x 99.99 paid 333.27", 3.333, 99.99, 0, 333.27, {}, false, true},
        {"3.333 x 99.99 paid 333.26", 3.333, 99.99, 333.26, 0, {modOpsti::IzlazNe}, true, false},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int z = racunOd(c.kolicina, c.cena);
        plati(z, 1, c.prvi);
        plati(z, nplDrugi, c.drugi);
        auto f = otvori(z);
        poruke.poruke.clear();
        poruke.odgovori = c.odgovori;
        f->ProknjiziRacun();
        ASSERT_EQ(tekstovi(), c.pitanje ? QStringList{kPitanjeMlp} : QStringList{});
        if (c.pitanje) {
            EXPECT_EQ(poruke.poruke[0].naslov, tMlp("MLP"));
        }
        EXPECT_EQ(knjizen(z), c.proknjizen);
        EXPECT_EQ(f->proknjizen(), c.proknjizen);
        if (!c.proknjizen) continue;
        poruke.poruke.clear();
        f->ProknjiziRacun();
        EXPECT_EQ(tekstovi(), QStringList{tMlp("Maloprodajni ra~un je ve} proknji`en")});
    }
}

// From the middle of the list: the earlier receipt untouched, one warning for the posted one
// after it, a declined question does not stop the run; the list ends on its last row.
TEST_F(MlpKnjizenjeDb, KnjizenjeSvihOdTekuceg) {
    const int prvi = racunOd(3.333, 99.99);
    const int drugi = racunOd(3.333, 99.99);
    const int posle = racunOd(3.333, 99.99);
    const int odbijen = racunOd(1, 100);
    const int poslednji = racunOd(1, 100);
    for (int z : {prvi, drugi, posle}) plati(z, 1, 333.27);
    plati(poslednji, 1, 100);
    clsZaglavljeMLPracuna zag;
    bool t = true, d = false;
    int p = posle;
    ASSERT_TRUE(zag.Proknjizi(p, t, d));
    auto f = otvori(0);
    ASSERT_EQ(f->brojRedova(), 5);
    int od = -1;
    for (int r = 0; r < f->brojRedova(); ++r) {
        f->PostaviRed(r);
        if (f->tekuciId() == drugi) od = r;
    }
    ASSERT_GE(od, 0);
    f->PostaviRed(od);
    poruke.poruke.clear();
    // The warning takes an answer too.
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazNe};
    // The items area is not filled again at each row the run walks: only as the list is read
    // again at its end (three fills)...
    int punjenja = 0;
    QObject::connect(f->gridStavki()->model(), &QAbstractItemModel::modelReset,
                     [&] { ++punjenja; });
    f->ProknjiziSve();
    EXPECT_LE(punjenja, 3);
    // ... and shows the last receipt's line once the run ends.
    ASSERT_TRUE(f->rsStavke().IsOpen());
    ASSERT_EQ(f->rsStavke().RecordCount(), 1);
    f->rsStavke().MoveFirst();
    EXPECT_EQ(
        f->rsStavke().value(tMlp("Sim_Id")).toInt(),
        vrednost("SELECT Sim_Id FROM Sim_Rac WHERE Zim_Id = :z", {{tMlp("z"), poslednji}}).toInt());
    EXPECT_EQ(tekstovi(), (QStringList{tMlp("Maloprodajni ra~un je ve} proknji`en"), kPitanjeMlp}));
    EXPECT_FALSE(knjizen(prvi));
    EXPECT_TRUE(knjizen(drugi));
    EXPECT_TRUE(knjizen(posle));
    EXPECT_FALSE(knjizen(odbijen));
    EXPECT_TRUE(knjizen(poslednji));
    EXPECT_EQ(f->tekuciRed(), f->brojRedova() - 1);
    EXPECT_TRUE(f->blnDetalji);
    // Every row shows its receipt as it now stands: posted, its purchase value at the average.
    ASSERT_EQ(f->brojRedova(), 5);
    for (int r = 0; r < f->brojRedova(); ++r) {
        f->PostaviRed(r);
        const int z = f->tekuciId();
        SCOPED_TRACE(z);
        EXPECT_EQ(f->proknjizen(), knjizen(z));
        const double nabavna = knjizen(z) ? (z == poslednji ? 50 : 3.333 * 50) : 0;
        EXPECT_NEAR(f->vrednost(tMlp("Nabavna_Vrednost")).toDouble(), nabavna, 1e-9);
    }
}

// The reversal and its refusals; the forced flags only in service mode, moving no stock.
TEST_F(MlpKnjizenjeDb, RasknjizavanjeINasilno) {
    const int z = racunOd(3.333, 99.99);
    plati(z, 1, 333.27);
    auto f = otvori(z);
    poruke.poruke.clear();
    f->RasknjiziRacun();
    EXPECT_EQ(tekstovi(), QStringList{tMlp("Ra~un nije proknji`en")});
    EXPECT_EQ(poruke.poruke[0].naslov, tMlp("Maloprodajni"));

    f->ProknjiziRacun();
    ASSERT_TRUE(knjizen(z));
    EXPECT_NEAR(izdato(), 3.333, 1e-9);
    sesija().blnJednosmernoKnjizenje = true;
    f->RasknjiziRacun();
    EXPECT_TRUE(knjizen(z));
    sesija().blnJednosmernoKnjizenje = false;
    f->RasknjiziRacun();
    EXPECT_FALSE(knjizen(z));
    EXPECT_FALSE(f->proknjizen());
    EXPECT_NEAR(izdato(), 0, 1e-9);

    // Outside service mode the forced entries are hidden and do nothing.
    EXPECT_FALSE(f->findChild<QAction*>(tMlp("mnuNasilnoKnjizenje"))->isVisible());
    f->NasilnoKnjizenje();
    EXPECT_FALSE(knjizen(z));
    sesija().blnServisniRezim = true;
    f->NasilnoKnjizenje();
    EXPECT_TRUE(knjizen(z));
    EXPECT_TRUE(f->proknjizen());
    EXPECT_NEAR(izdato(), 0, 1e-9);
    f->NasilnoRasknjizavanje();
    EXPECT_FALSE(knjizen(z));
    EXPECT_NEAR(izdato(), 0, 1e-9);
}

// The payment check: receipts whose payment rows differ from the value at 2 decimals; an open
// end of the period sets no limit.
TEST_F(MlpKnjizenjeDb, KontrolaPlacanja) {
    const QDateTime jun1(QDate(2026, 6, 1), QTime(0, 0));
    const QDateTime jun10(QDate(2026, 6, 10), QTime(0, 0));
    const int slaze = racunOd(3.333, 99.99, jun1);
    const int manje = racunOd(3.333, 99.99, jun1);
    const int kasnije = racunOd(1, 100, jun10);
    plati(slaze, 1, 333.27);
    plati(manje, 1, 300);
    plati(manje, nplDrugi, 0.26);
    const auto broj = [this](int z) {
        return vrednost("SELECT Zim_Br_Dok FROM Zim_Rac WHERE Zim_Id = :z", {{tMlp("z"), z}})
            .toString();
    };
    const struct {
        const char* opis;
        QDateTime od, do_;
        QStringList nazivi;
        std::vector<double> razlike;
    } slucajevi[] = {
        {"1 to 5 June", jun1, jun1.addDays(4), {broj(manje) + tMlp(" 01.06.2026")}, {33.01}},
        {"no end",
         jun1,
         {},
         {broj(manje) + tMlp(" 01.06.2026"), broj(kasnije) + tMlp(" 10.06.2026")},
         {33.01, 100}},
        {"no start", {}, jun1, {broj(manje) + tMlp(" 01.06.2026")}, {33.01}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        RecordSet rs = MlpKomande::KontrolaPlacanja(c.od, c.do_);
        QStringList nazivi;
        std::vector<double> razlike;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            nazivi << rs.value(tMlp("Naziv")).toString();
            razlike.push_back(rs.value(tMlp("Razlika")).toDouble());
        }
        EXPECT_EQ(nazivi, c.nazivi);
        ASSERT_EQ(razlike.size(), c.razlike.size());
        for (size_t i = 0; i < razlike.size(); ++i) EXPECT_NEAR(razlike[i], c.razlike[i], 1e-9);
    }

    // From the register: the totals window with the period's rows.
    auto f = otvori(manje);
    f->dtOd = jun1;
    f->dtDo = {};
    RecordSet prikazano;
    izbori.izbori[tMlp("Pre_Sume")].push_back(
        [&](QObject* o) { prikazano = static_cast<Pre_Sume*>(o)->rsZbir; });
    f->KontrolaPlacanja();
    EXPECT_EQ(prikazano.RecordCount(), 2);
}

// The print for the books: the title carries the receipt's ordinal, the header lines leave it
// out, the note loses its line feeds; "BREM" signs with three texts.
TEST_F(MlpKnjizenjeDb, StampaZaKnjigovodstvo) {
    const int z = racunOd(3.333, 99.99);
    Sql::izvrsi(db(), tMlp("UPDATE Zim_Rac SET Zim_Napomena = :n WHERE Zim_Id = :z"),
                {{tMlp("n"), tMlp("Prvi red\ndrugi red")}, {tMlp("z"), z}});
    const QString rbr =
        vrednost("SELECT Zim_Red_Br FROM Zim_Rac WHERE Zim_Id = :z", {{tMlp("z"), z}}).toString();
    for (const char* delatnost : {"", "BREM"}) {
        SCOPED_TRACE(delatnost);
        sesija().strVrstaDelatnosti = tMlp(delatnost);
        auto f = otvori(z);
        const QString sve = zaKnjigovodstvo(*f).join(QLatin1Char('|'));
        EXPECT_TRUE(sve.contains(tMlp("Maloprodajni račun br. ") + rbr)) << sve.toStdString();
        EXPECT_TRUE(sve.contains(tMlp("Prvi reddrugi red"))) << sve.toStdString();
        EXPECT_TRUE(sve.contains(tMlp("333,27"))) << sve.toStdString();
        EXPECT_EQ(sve.contains(tMlp("Odobrio")), std::string(delatnost) == "BREM");
        // The row's ordinal is back.
        EXPECT_EQ(f->vrednost(tMlp("Zim_Red_Br")).toString(), rbr);
    }
}

// The print for the books lists each line's tax contained in its value and sums those cents:
// 60,00 + 24,00 + 55,54 + 55,54 = 195,08 (not 195,09 of the unrounded taxes, nor the stored
// rate times value).
TEST_F(MlpKnjizenjeDb, StampaZaKnjigovodstvoPorezUVrednosti) {
    const int z = racunOd(2, 180);
    const int porez10 = stopa(10);
    stavka(z, roba("B", 13, porez10), porez10, 3, 88);
    stavka(z, artikal, porez, 3.333, 99.99);
    stavka(z, artikal, porez, 3.333, 99.99);
    auto f = otvori(z);
    const QStringList tekstovi = zaKnjigovodstvo(*f);
    const QString sve = tekstovi.join(QLatin1Char('|'));
    for (const char* iznos : {"60,00", "24,00", "55,54", "195,08", "1.290,54"})
        EXPECT_TRUE(tekstovi.contains(tMlp(iznos))) << iznos << " " << sve.toStdString();
    for (const char* iznos : {"72,00", "26,40", "55,55", "195,09", "231,71"})
        EXPECT_FALSE(tekstovi.contains(tMlp(iznos))) << iznos << " " << sve.toStdString();
}

// The printout of a receipt with a line from a consignment location: the consignment invoice,
// but in a bookshop the layout value's, and MARVOK before either.
TEST_F(MlpKnjizenjeDb, IzborStampeZaKupca) {
    const int komision =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, Zlg_Komision) VALUES "
           "(1, 5, 'Komision', -1, -1) RETURNING Zlg_Id");
    const int z = racunOd(3.333, 99.99);
    auto f = otvori(z);
    EXPECT_FALSE(MlpKomande::ImaKomisionuStavku(f->rsStavke()));
    Sql::izvrsi(db(), tMlp("UPDATE Sim_Rac SET Zlg_Id = :l WHERE Zim_Id = :z"),
                {{tMlp("l"), komision}, {tMlp("z"), z}});
    f->OsveziTekuciRed();
    f->JavniPozic();
    const bool ima = MlpKomande::ImaKomisionuStavku(f->rsStavke());
    EXPECT_TRUE(ima);
    using stampaMLP::Racun;
    const auto izbor = [&](const char* tip, const char* delatnost) {
        return stampaMLP::IzborRacuna(tMlp(tip), ima, tMlp(delatnost), stampaMLP::Ekran::Lista);
    };
    EXPECT_EQ(izbor("tip 2", ""), Racun::Komisioni);
    EXPECT_EQ(izbor("tip 2", "KNJIZARA"), Racun::Abrel);
    EXPECT_EQ(izbor("Abrel", "KNJIZARA"), Racun::Standardni);
    EXPECT_EQ(izbor("TIP 5", ""), Racun::Marvok);
}

}  // namespace
