// The eco-tax report over fixture sources of each kind: the article list with its running
// ordinal and the quantity placed on the market in units and kilograms, the days of the current
// article (the day of the month, twice over two months), the list print's period line, the
// single print's title and totals, the filter "a*b", the days kept when the filter leaves no row
// and "Stavke" showing the frame without reading the days again, and a cancelled opening.
#include "reports/pregledi/Pre_Eko.h"

#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/artikli/EkoKolicine.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/TihiIzbori.h"
#include "tests/ui/forma/KukeRegistra.h"
#include "ui/RecordSetModel.h"

#include <QAction>
#include <QLineEdit>
#include <QTableView>

using namespace zorel;

namespace {

QDateTime danEko(int m, int d) { return QDateTime(QDate(2026, m, d), QTime(0, 0)); }

class PeriodEko : public test::TihiIzbori {
  public:
    bool potvrdi = true;
    QDateTime od = danEko(1, 1), do_ = danEko(12, 31);
    void prikazi(izbori::Dana& d) override {
        d.blnIzbor = potvrdi;
        d.dtOd = od;
        d.dtDo = do_;
    }
};

// Reads the days once more for every fill, to see "Stavke" fill nothing.
class BrojaniEko : public Pre_Eko {
  public:
    int citanja = 0;

  protected:
    RecordSet Stavke() override {
        ++citanja;
        return Pre_Eko::Stavke();
    }
};

class EkoDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2026, 12, 30), QTime(12, 0)); });
        sesija().lngKomId = 1;
        Sql::izvrsi(db(), s("CREATE TABLE Eko_Ekran (Rob_Id INTEGER, Datum TIMESTAMP, Vrsta "
                            "INTEGER, Kolicina DOUBLE PRECISION)"));
        for (int v = 0; v < 3; ++v)
            EkoKolicine::registruj({EkoKolicine::Vrsta(v), s("ekran"),
                                    s("SELECT Rob_Id, Datum, Kolicina FROM Eko_Ekran WHERE "
                                      "Vrsta = ") +
                                        QString::number(v)});
    }
    void TearDown() override {
        for (int v = 0; v < 3; ++v) EkoKolicine::odjavi(EkoKolicine::Vrsta(v), s("ekran"));
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int artikal(const char* sifra, const char* naziv, double masa) {
        return Sql::skalar(db(),
                           s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, "
                             "Rob_NAZIV, Rob_Masa, Rob_Eko_Taksa) VALUES (1, 13, 4, 750, :s, :n, "
                             ":m, -1) RETURNING Rob_Id"),
                           {{s("s"), QLatin1String(sifra)},
                            {s("n"), QString::fromUtf8(naziv)},
                            {s("m"), masa}})
            .toInt();
    }
    void promet(int robId, const QDateTime& dan, int vrsta, double kolicina) {
        Sql::izvrsi(db(), s("INSERT INTO Eko_Ekran VALUES (:r, :d, :v, :k)"),
                    {{s("r"), robId}, {s("d"), dan}, {s("v"), vrsta}, {s("k"), kolicina}});
    }
    static std::vector<QVariant> kolona(const QAbstractItemModel* m, const char* polje) {
        std::vector<QVariant> r;
        int k = -1;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == QLatin1String(polje) ||
                m->headerData(c, Qt::Horizontal).toString() == QLatin1String(polje))
                k = c;
        EXPECT_GE(k, 0) << polje;
        for (int i = 0; k >= 0 && i < m->rowCount(); ++i)
            r.push_back(m->data(m->index(i, k), Qt::EditRole));
        return r;
    }
    test::KukeRegistra kuke;
    test::TestRukovalac poruke;
    PeriodEko period;
};

TEST_F(EkoDb, ListaDaniIStampe) {
    const int kesa = artikal("00001", "Kesa bela", 0.5);
    const int sitna = artikal("00002", "Kesica", 0.015);
    promet(kesa, danEko(5, 5), 0, 100);
    promet(kesa, danEko(5, 5), 1, 20);
    promet(kesa, danEko(6, 5), 2, 30);
    promet(sitna, danEko(6, 7), 0, 3.333);
    promet(kesa, danEko(7, 1), 0, 1000);  // after the period
    period.od = danEko(5, 1);
    period.do_ = danEko(6, 30);

    std::vector<Registar::IzlazListe> liste;
    std::vector<Registar::IzlazJednog> jedni;
    Registar::postaviStampu([&](const Registar::IzlazListe& l) { liste.push_back(l); });
    Registar::postaviStampuJednog([&](const Registar::IzlazJednog& j) { jedni.push_back(j); });

    BrojaniEko e;
    e.Show();
    ASSERT_TRUE(e.isVisible());
    EXPECT_EQ(e.windowTitle().trimmed(), s("Eko takse"));
    ASSERT_EQ(e.brojRedova(), 2);
    RecordSet& z = e.rsZ();
    z.MoveFirst();
    EXPECT_EQ(z.value(s("Red_Br")).toInt(), 1);
    EXPECT_DOUBLE_EQ(z.value(s("Kolicina_Jm")).toDouble(), 90);
    EXPECT_DOUBLE_EQ(z.value(s("Kolicina_t")).toDouble(), 45);
    z.MoveNext();
    EXPECT_EQ(z.value(s("Red_Br")).toInt(), 2);
    EXPECT_NEAR(z.value(s("Kolicina_t")).toDouble(), 0.049995, 1e-12);

    // The first article's days: the 5th of May and of June, "Dan" 5 both times.
    const QAbstractItemModel* sm = e.gridStavki()->model();
    ASSERT_EQ(sm->rowCount(), 2);
    EXPECT_EQ(kolona(sm, "Dan"), (std::vector<QVariant>{5, 5}));
    RecordSet dani = e.roba().rsEkoS;
    std::vector<double> ukupno;
    for (dani.MoveFirst(); !dani.Eof(); dani.MoveNext())
        ukupno.push_back(dani.value(s("Ukupno")).toDouble());
    EXPECT_EQ(ukupno, (std::vector<double>{120, -30}));

    // "Stavke" shows and hides the frame without reading the days again.
    const int citanja = e.citanja;
    e.Komanda(s("Stavke"));
    e.Komanda(s("Stavke"));
    EXPECT_EQ(e.citanja, citanja);

    // The list print: the period line numbered 4, the totals, the title.
    e.StampajListu();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].sume, s("Kolicina_JM,Kolicina_t"));
    EXPECT_EQ(liste[0].naslov, s("Podaci o koli~inama plasti~nih kesa koje su stavljene na "
                                 "tr`i{te Republike Srbije"));
    RecordSet l = liste[0].labele;
    ASSERT_EQ(l.RecordCount(), 1);
    l.MoveFirst();
    EXPECT_EQ(l.value(s("Rbr")).toInt(), 4);
    EXPECT_EQ(l.value(s("Labela")).toString(), s("Za razdoblje:"));
    EXPECT_EQ(l.value(s("Tekst")).toString(), s("Od: 01.05.2026  Do: 30.06.2026"));

    // The single print: the current article above its days, totalled.
    e.StampajJedan();
    ASSERT_EQ(jedni.size(), 1u);
    EXPECT_EQ(jedni[0].naslov, s("Dnevna evidencija o proizvodnji, uvozu i izvozu plasti~nih "
                                 "kesa za period od 01.05.2026 do 30.06.2026"));
    EXPECT_EQ(jedni[0].sume, s("Uvezeno,Proizvedeno,Izvezeno"));
    EXPECT_EQ(jedni[0].stavke.RecordCount(), 2);

    // "a*b": names holding an "a" and then a "b"... as two conditions: "Kesa bela" only.
    e.PrikaziFilter(true);
    e.txtFilter(0)->setText(s("a*b"));
    EXPECT_EQ(e.brojRedova(), 1);
    // No row left: the last article's days stay.
    e.txtFilter(0)->setText(s("nema"));
    EXPECT_EQ(e.brojRedova(), 0);
    EXPECT_EQ(sm->rowCount(), 2);
    // Add, change and delete do nothing.
    for (const char* k : {"Dodaj", "Izmeni", "Brisi"}) e.Komanda(QLatin1String(k));
    EXPECT_TRUE(poruke.poruke.empty());
}

// The period line: none without dates; " Do: " and the date alone, trimmed.
TEST_F(EkoDb, LinijaPerioda) {
    struct Slucaj {
        QDateTime od, do_;
        const char* tekst;  // nullptr: no line
    };
    promet(artikal("00001", "Kesa", 0.5), danEko(3, 3), 0, 1);
    for (const Slucaj& c : {Slucaj{QDateTime(), QDateTime(), nullptr},
                            Slucaj{QDateTime(), danEko(12, 31), "Do: 31.12.2026"},
                            Slucaj{danEko(1, 1), QDateTime(), "Od: 01.01.2026"}}) {
        std::vector<Registar::IzlazListe> liste;
        Registar::postaviStampu([&](const Registar::IzlazListe& l) { liste.push_back(l); });
        Pre_Eko e;
        e.Show();
        e.dtOd = c.od;
        e.dtDo = c.do_;
        e.StampajListu();
        ASSERT_EQ(liste.size(), 1u);
        RecordSet l = liste[0].labele;
        if (!c.tekst) {
            EXPECT_EQ(l.RecordCount(), 0);
            continue;
        }
        ASSERT_EQ(l.RecordCount(), 1);
        l.MoveFirst();
        EXPECT_EQ(l.value(s("Tekst")).toString(), QLatin1String(c.tekst));
    }
}

// A cancelled opening selection closes the screen unseen.
TEST_F(EkoDb, OdustajanjeZatvara) {
    period.potvrdi = false;
    Pre_Eko e;
    e.Show();
    EXPECT_FALSE(e.isVisible());
    EXPECT_TRUE(sesija().blnOdustao);
    sesija().blnOdustao = false;
}

}  // namespace
