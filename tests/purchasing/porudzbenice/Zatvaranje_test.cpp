// Closing purchase order items against incoming invoice items: the open and closed rules of
// both sides, the candidates of an invoice item, saving a typed link quantity (a failed delete
// keeping its link), fractional quantities, and the screen's bound mode, row following and
// prints.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/TestKuka.h"
#include "purchasing/porudzbenice/F_Porudzbenica_Zatvaranje.h"
#include "purchasing/porudzbenice/ZatvaranjePorudzbi.h"
#include "purchasing/porudzbenice/clsPorudzbenica.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TekstoviStrana.h"
#include "ui/report/Izv_Opsti.h"

#include <QDateEdit>
#include <QFrame>
#include <QRadioButton>
#include <QTableView>
#include <set>

using namespace zorel;
namespace zp = zorel::zatvaranjePorudzbi;

namespace {

class ZatvaranjeDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
        test::dodajFirmu(db(), 2);
        dobavljac = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Dobavljac') RETURNING Pl_Id");
        drugi = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Drugi') RETURNING Pl_Id");
        a = roba(s("A1"));
        b = roba(s("B2"));
    }
    static QDateTime dan(int m, int d) { return QDateTime(QDate(2026, m, d), QTime(0, 0)); }
    int porudzba(int redBr, bool zatvorena = false, int pl = 0, int kom = 1,
                 const QDateTime& d = dan(3, 1)) {
        return id(s("INSERT INTO Zu_Por (Kom_Id, Pl_Id, Zupor_Red_Br, Zupor_Datum, "
                    "Zupor_Zatvorena) VALUES (:k, :p, :r, :d, :z) RETURNING Zupor_Id"),
                  {{s("k"), kom},
                   {s("p"), pl > 0 ? pl : dobavljac},
                   {s("r"), redBr},
                   {s("d"), d},
                   {s("z"), zatvorena ? -1 : 0}});
    }
    int stavkaPor(int zupor, int rob, double kol) {
        return id(s("INSERT INTO Su_Por (Zupor_Id, Rob_Id, Supor_Kolicina) VALUES (:z, :r, :k) "
                    "RETURNING Supor_Id"),
                  {{s("z"), zupor}, {s("r"), rob}, {s("k"), kol}});
    }
    int racun(int redBr, const QDateTime& d = dan(4, 1)) {
        return id(
            s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum) VALUES "
              "(1, :p, :r, :b, :d) RETURNING Zur_Id"),
            {{s("p"), dobavljac}, {s("r"), redBr}, {s("b"), s("UR-%1").arg(redBr)}, {s("d"), d}});
    }
    int stavkaRac(int zur, int rob, double kol) {
        return id(s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Sur_Kolicina) VALUES (:z, :r, :k) "
                    "RETURNING Sur_Id"),
                  {{s("z"), zur}, {s("r"), rob}, {s("k"), kol}});
    }
    int veza(int supor, int sur, double kol) {
        return id(s("INSERT INTO Poruceno_Primljeno (Supor_Id, Sur_Id, Pp_Kolicina) VALUES (:s, "
                    ":u, :k) RETURNING Pp_Id"),
                  {{s("s"), supor}, {s("u"), sur}, {s("k"), kol}});
    }
    static std::set<int> idovi(RecordSet rs, const char* polje) {
        std::set<int> l;
        for (rs.MoveFirst(); rs.IsOpen() && !rs.Eof(); rs.MoveNext())
            l.insert(rs.value(QLatin1String(polje)).toInt());
        return l;
    }
    QDate od() const { return QDate(2026, 1, 1); }
    QDate doDana() const { return QDate(2026, 12, 31); }

    int dobavljac = 0, drugi = 0, a = 0, b = 0;
};

// Orders: closed by the header flag, exactly filled; open when under- or over-filled. Invoice
// items: closed when exactly linked. Another firm's and another period's items never show.
TEST_F(ZatvaranjeDb, OtvoreneIZatvorene) {
    const int sur = stavkaRac(racun(1), a, 100);
    struct Slucaj {
        const char* ime;
        bool zastavica;
        double kolicina, vezano;  // vezano < 0: no link
        bool zatvorena;
    };
    const Slucaj porudzbe[] = {{"zastavica", true, 5, -1, true},
                               {"tacno", false, 5, 5, true},
                               {"tacno 0.1+0.2", false, 0.3, 0.1, true},
                               {"manje", false, 5, 3, false},
                               {"vise", false, 5, 7, false},
                               {"bez veza", false, 5, -1, false}};
    std::set<int> zatvorene, otvorene;
    int rbr = 0;
    for (const Slucaj& c : porudzbe) {
        const int st = stavkaPor(porudzba(++rbr, c.zastavica), a, c.kolicina);
        if (c.vezano >= 0) veza(st, sur, c.vezano);
        if (std::string(c.ime) == "tacno 0.1+0.2") veza(st, stavkaRac(racun(50), b, 1), 0.2);
        (c.zatvorena ? zatvorene : otvorene).insert(st);
    }
    // Outside: another firm, another year.
    stavkaPor(porudzba(90, false, 0, 2), a, 5);
    stavkaPor(porudzba(91, false, 0, 1, QDateTime(QDate(2025, 6, 1), QTime(0, 0))), a, 5);

    EXPECT_EQ(idovi(zp::StavkePorudzbi(od(), doDana(), zp::Stanje::Zatvoreno), "Supor_Id"),
              zatvorene);
    EXPECT_EQ(idovi(zp::StavkePorudzbi(od(), doDana(), zp::Stanje::Nezatvoreno), "Supor_Id"),
              otvorene);
    EXPECT_EQ(zp::StavkePorudzbi(od(), doDana(), zp::Stanje::Sve).RecordCount(),
              int(zatvorene.size() + otvorene.size()));

    // Invoice items: exact, under, over (the first one is over-linked: 3 + 5 + ... of 100).
    const int tacna = stavkaRac(racun(2), b, 2.5);
    veza(stavkaPor(porudzba(20), b, 10), tacna, 2.5);
    const int manja = stavkaRac(racun(3), b, 2.5);
    veza(stavkaPor(porudzba(21), b, 10), manja, 2.4);
    const int veca = stavkaRac(racun(4), b, 1);
    veza(stavkaPor(porudzba(22), b, 10), veca, 1.5);
    const std::set<int> zatvoreniRacuni =
        idovi(zp::StavkeRacuna(od(), doDana(), zp::Stanje::Zatvoreno, 0), "Sur_Id");
    EXPECT_TRUE(zatvoreniRacuni.count(tacna));
    EXPECT_FALSE(zatvoreniRacuni.count(manja) || zatvoreniRacuni.count(veca));
    const std::set<int> otvoreniRacuni =
        idovi(zp::StavkeRacuna(od(), doDana(), zp::Stanje::Nezatvoreno, 0), "Sur_Id");
    EXPECT_TRUE(otvoreniRacuni.count(manja) && otvoreniRacuni.count(veca) &&
                otvoreniRacuni.count(sur));
    // One invoice: its items whatever their state.
    const int zur =
        Sql::skalar(db(), s("SELECT Zur_Id FROM Su_Rac WHERE Sur_Id = :s"), {{s("s"), tacna}})
            .toInt();
    EXPECT_EQ(idovi(zp::StavkeRacuna(od(), doDana(), zp::Stanje::Nezatvoreno, zur), "Sur_Id"),
              std::set<int>{tacna});
}

// The candidates of an invoice item: the order items of its article from any supplier that it
// fills or that are not yet exactly filled; its own link's quantity beside each.
TEST_F(ZatvaranjeDb, Kandidati) {
    const int sur = stavkaRac(racun(1), a, 10);
    const int drugiSur = stavkaRac(racun(2), a, 10);
    const int punaTudja = stavkaPor(porudzba(1), a, 4);
    veza(punaTudja, drugiSur, 4);
    const int punaOva = stavkaPor(porudzba(2), a, 3);
    const int ppOva = veza(punaOva, sur, 3);
    const int drugogDobavljaca = stavkaPor(porudzba(3, false, drugi), a, 5);
    const int zastavicom = stavkaPor(porudzba(4, true), a, 5);
    stavkaPor(porudzba(5), b, 5);               // another article
    stavkaPor(porudzba(6, false, 0, 2), a, 5);  // another firm
    const RecordSet k = zp::KandidatiStavkeRacuna(sur, a);
    EXPECT_EQ(idovi(k, "Supor_Id"), (std::set<int>{punaOva, drugogDobavljaca, zastavicom}));
    RecordSet r = k;
    ASSERT_TRUE(r.Find(s("Supor_Id = %1").arg(punaOva)));
    EXPECT_EQ(r.value(s("Pp_Id")).toInt(), ppOva);
    EXPECT_DOUBLE_EQ(r.value(s("Pp_Kolicina")).toDouble(), 3);
    ASSERT_TRUE(r.Find(s("Supor_Id = %1").arg(drugogDobavljaca)));
    EXPECT_TRUE(r.value(s("Pp_Id")).isNull());
    // An order item's invoices: its links only.
    EXPECT_EQ(idovi(zp::VezeStavkePorudzbe(punaTudja), "Sur_Id"), std::set<int>{drugiSur});
    EXPECT_EQ(zp::VezeStavkePorudzbe(0).RecordCount(), 0);
}

// Saving a typed quantity in the candidates: a link above 0 changed, 0 deleted, an unlinked
// row linked, an empty cell nothing; a failed delete is reported and keeps its link; 2.5 kg
// linked exactly closes the item.
TEST_F(ZatvaranjeDb, CuvanjeVeze) {
    const int sur = stavkaRac(racun(1), a, 2.5);
    clsPorudzbenica p;
    struct Slucaj {
        const char* ime;
        double pocetna;  // < 0: no link
        QVariant upisano;
        bool ostajeVeza;
        double zatvoreno;
    };
    const Slucaj slucajevi[] = {{"vezan > 0", 1, 2.0, true, 2},
                                {"vezan 0", 1, 0.0, false, 0},
                                {"nevezan s kolicinom", -1, 2.5, true, 2.5},
                                {"nevezan prazan", -1, QVariant(), false, 0}};
    int rbr = 10;  // each order its own ordinal
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        const int supor = stavkaPor(porudzba(++rbr), a, 2.5);
        if (c.pocetna >= 0) veza(supor, sur, c.pocetna);
        RecordSet k = zp::KandidatiStavkeRacuna(sur, a);
        ASSERT_TRUE(k.Find(s("Supor_Id = %1").arg(supor)));
        k.setValue(s("Pp_Kolicina"), c.upisano);
        EXPECT_TRUE(zp::SacuvajKandidata(k, sur, p));
        const int veza =
            id(s("SELECT COUNT(*) FROM Poruceno_Primljeno WHERE Supor_Id = :s"), {{s("s"), supor}});
        EXPECT_EQ(veza, c.ostajeVeza ? 1 : 0);
        EXPECT_EQ(k.value(s("Pp_Id")).isNull(), !c.ostajeVeza);
        EXPECT_DOUBLE_EQ(k.value(s("Zatvoreno")).toDouble(), c.zatvoreno);
        Sql::izvrsi(db(), s("DELETE FROM Poruceno_Primljeno"));
    }
    // 2.5 kg exactly: the order item is closed and no longer a candidate of another item.
    const int supor = stavkaPor(porudzba(2), a, 2.5);
    RecordSet k = zp::KandidatiStavkeRacuna(sur, a);
    ASSERT_TRUE(k.Find(s("Supor_Id = %1").arg(supor)));
    k.setValue(s("Pp_Kolicina"), 2.5);
    ASSERT_TRUE(zp::SacuvajKandidata(k, sur, p));
    EXPECT_TRUE(
        idovi(zp::StavkePorudzbi(od(), doDana(), zp::Stanje::Zatvoreno), "Supor_Id").count(supor));
    EXPECT_FALSE(
        idovi(zp::KandidatiStavkeRacuna(stavkaRac(racun(2), a, 1), a), "Supor_Id").count(supor));

    // A delete that fails: reported, the link and its id kept.
    const int ppId = k.value(s("Pp_Id")).toInt();
    k.setValue(s("Pp_Kolicina"), 0.0);
    poruke.poruke.clear();
    TestKuka::postavi(1);
    EXPECT_FALSE(zp::SacuvajKandidata(k, sur, p));
    TestKuka::postavi(0);
    EXPECT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(k.value(s("Pp_Id")).toInt(), ppId);
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Poruceno_Primljeno WHERE Pp_Id = :p"), {{s("p"), ppId}}),
              1);

    // The by-order side only changes a link: 0 stays a link of 0.
    RecordSet v = zp::VezeStavkePorudzbe(supor);
    ASSERT_EQ(v.RecordCount(), 1);
    v.setValue(s("Pp_Kolicina"), 0.0);
    EXPECT_TRUE(zp::SacuvajVezuRacuna(v, p));
    EXPECT_DOUBLE_EQ(
        broj(s("SELECT Pp_Kolicina FROM Poruceno_Primljeno WHERE Pp_Id = :p"), {{s("p"), ppId}}),
        0);
}

// The screen: bound to an invoice it shows every item of it by invoices with both option
// frames off, "..." releases it; the dependent list follows the master's row; a typed
// quantity is saved; the two prints carry their description lines and the totals of
// fractional quantities.
TEST_F(ZatvaranjeDb, Ekran) {
    test::SrpskiLokalUTestu lokal;
    // The report viewer is not shown.
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    const int zur = racun(7, QDateTime(Sat::danas(), QTime(0, 0)));
    const int sur = stavkaRac(zur, a, 2.625);
    const int prva =
        stavkaPor(porudzba(1, false, 0, 1, QDateTime(Sat::danas(), QTime(0, 0))), a, 2.5);
    const int druga =
        stavkaPor(porudzba(2, false, 0, 1, QDateTime(Sat::danas(), QTime(0, 0))), a, 0.125);
    veza(druga, sur, 0.125);

    F_Porudzbenica_Zatvaranje f;
    f.setProperty("lngZurId", zur);
    f.setProperty("strZur", s("UR-7"));
    f.show();
    EXPECT_FALSE(f.poPorudzbama());
    EXPECT_TRUE(f.findChild<QRadioButton*>(s("optSve"))->isChecked());
    EXPECT_FALSE(f.findChild<QFrame*>(s("frmIzbor"))->isEnabled());
    EXPECT_FALSE(f.findChild<QFrame*>(s("frmZatvoreno"))->isEnabled());
    ASSERT_EQ(f.grdRacuni()->model()->rowCount(), 1);
    // The candidates of the invoice item: both order items.
    ASSERT_EQ(f.grdPorudzbe()->model()->rowCount(), 2);
    // "Zatv UR" typed on the first order item links it.
    int red = -1;
    for (int i = 0; i < 2; ++i)
        if (f.grdPorudzbe()->model()->index(i, 1).data(Qt::EditRole).toInt() == prva) red = i;
    ASSERT_GE(red, 0);
    EXPECT_TRUE(f.Upisi(red, 2.5));
    EXPECT_DOUBLE_EQ(
        broj(s("SELECT Pp_Kolicina FROM Poruceno_Primljeno WHERE Supor_Id = :s"), {{s("s"), prva}}),
        2.5);
    // Bound: the invoice list shows the new total at once.
    f.rsRacuni().MoveFirst();
    EXPECT_DOUBLE_EQ(f.rsRacuni().value(s("Zatvoreno")).toDouble(), 2.625);

    // The order list's print: "Ra~un:" with the invoice's ordinal, the period, the totals.
    f.StampajPorudzbe();
    const QStringList t = test::tekstoviStrana(Izv_Opsti::instanca().rptIzvor);
    const QString sve = t.join(u'|');
    EXPECT_TRUE(sve.contains(s("rbr. 7"))) << sve.toStdString();
    EXPECT_TRUE(sve.contains(s("Razdoblje:")));
    // Fractional quantities and their total in full: 2.5 + 0.125.
    EXPECT_TRUE(sve.contains(s("|0,125|"))) << sve.toStdString();
    EXPECT_TRUE(sve.contains(s("Ukupno:|2,625|2,625"))) << sve.toStdString();
    EXPECT_TRUE(sve.contains(QString::fromUtf8("Porudžbe po računima")));

    // Released: the frames come back, the by-order view lists the open items.
    f.IzaberiRacun();
    EXPECT_TRUE(f.findChild<QFrame*>(s("frmIzbor"))->isEnabled());
    f.findChild<QRadioButton*>(s("optPorudzbe"))->click();
    f.findChild<QRadioButton*>(s("optNezatvoreno"))->click();
    ASSERT_TRUE(f.poPorudzbama());
    // Both order items are exactly filled now: nothing open.
    EXPECT_EQ(f.grdPorudzbe()->model()->rowCount(), 0);
    f.findChild<QRadioButton*>(s("optSve"))->click();
    ASSERT_EQ(f.grdPorudzbe()->model()->rowCount(), 2);
    // The dependent invoice list follows the order row.
    for (int i = 0; i < 2; ++i) {
        f.PostaviRed(f.grdPorudzbe(), i);
        EXPECT_EQ(f.grdRacuni()->model()->rowCount(), 1);
    }
    // The invoice list's print in the by-order view: the current order's supplier.
    f.StampajRacune();
    const QString racuni = test::tekstoviStrana(Izv_Opsti::instanca().rptIzvor).join(u'|');
    EXPECT_TRUE(racuni.contains(s("Poslovni partner:"))) << racuni.toStdString();
    EXPECT_TRUE(racuni.contains(s("Dobavljac")));
    f.close();
    EXPECT_EQ(f.lngZurId, 0);
    Modalno::postaviRukovaoca({});
}

}  // namespace
