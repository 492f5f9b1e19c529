// The goods-on-loan overview: the current year's loans and discharges per article, per debtor
// and per document in both views, the lists below asked for none (-1) without a current row,
// the goods filters and heading sort, and the three prints with their titles, lines and guards.
#include "core/Modalno.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "stock/trebovanja/F_Revers_Pregled.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class ReversPregledDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
        servis =
            id("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Naziv) VALUES (1, 'Servis') "
               "RETURNING Oj_Id");
        radnik =
            id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Petrovic', 'Ana') RETURNING "
               "Fl_Id");
        a = roba(s("A1"));
        b = roba(s("B1"));
        // Servis: 3.333 A at 99.99; Ana: 1 A and 7.5 B at 12.40, then 0.5 A back; last year's
        // loan stays out of the period.
        const int r1 = zaduzenje(servis, 0, "2026-02-01", 1);
        stavka(r1, a, 3.333, 99.99);
        const int r2 = zaduzenje(0, radnik, "2026-03-01", 2);
        const int s2 = stavka(r2, a, 1, 99.99);
        stavka(r2, b, 7.5, 12.40);
        stavka(zaduzenje(servis, 0, "2025-12-31", 3), b, 100, 1);
        const int z =
            id("INSERT INTO Zag_Razduzenje (Kom_Id, Zlg_Id, Fl_Id, Zrz_Red_Br, Zrz_Br_Dok, "
               "Zrz_Datum, Zrz_Proknjizeno_Rob) VALUES (1, :l, :f, 1, 'RZ-1', '2026-04-01', 1) "
               "RETURNING Zrz_Id",
               {{s("l"), lager}, {s("f"), radnik}});
        id("INSERT INTO Stv_Razduzenje (Zrz_Id, Rob_Id, Srv_Id, Srz_Kolicina) VALUES (:z, :r, "
           ":s, 0.5) RETURNING Srz_Id",
           {{s("z"), z}, {s("r"), a}, {s("s"), s2}});
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().lngKomId = 0;
        LagerDb::TearDown();
    }
    int zaduzenje(int oj, int fl, const char* datum, int rbr) {
        return id(s("INSERT INTO Zag_Rev (Kom_Id, Zlg_Id, Oj_Id, Fl_Id, Zrv_Red_Br, Zrv_Br_Dok, "
                    "Zrv_Datum, Zrv_Proknjizeno_Rob) VALUES (1, :l, :o, :f, :r, :b, :d, 1) "
                    "RETURNING Zrv_Id"),
                  {{s("l"), lager},
                   {s("o"), oj > 0 ? QVariant(oj) : QVariant()},
                   {s("f"), fl > 0 ? QVariant(fl) : QVariant()},
                   {s("r"), rbr},
                   {s("b"), s("RV-") + QString::number(rbr)},
                   {s("d"), QLatin1String(datum)}});
    }
    int stavka(int zrv, int rob, double kolicina, double cena) {
        return id(s("INSERT INTO Stv_Rev (Zrv_Id, Rob_Id, Srv_Kolicina, Srv_Cena) VALUES (:z, :r, "
                    ":k, :c) RETURNING Srv_Id"),
                  {{s("z"), zrv}, {s("r"), rob}, {s("k"), kolicina}, {s("c"), cena}});
    }
    // A grid's column of its shown rows, as texts.
    static QStringList kolona(const QTableView* g, const char* polje) {
        QStringList l;
        RecordSet rs = modRs::PrikazaniRedovi(g);
        for (; rs.IsOpen() && !rs.Eof(); rs.MoveNext())
            l << rs.value(QLatin1String(polje)).toString();
        return l;
    }
    static double vrednost(const QTableView* g, const char* polje) {
        const QModelIndex i = g->currentIndex();
        const RecordSetModel* m = modRs::ModelGrida(g);
        return lista::Vrednost(g, i.row(), m->recordSet().indeksPolja(QLatin1String(polje)))
            .toDouble();
    }
    static QStringList tekstovi() {
        QStringList l;
        const auto m = Izv_Opsti::instanca().rptIzvor;
        if (m)
            for (int i = 0; auto p = m->stranica(i); ++i)
                for (const report::Stavka& x : p->stavke)
                    if (x.vrsta == report::Stavka::Tekst && !m->tekst(x).trimmed().isEmpty())
                        l << m->tekst(x).trimmed();
        return l;
    }

    int servis = 0, radnik = 0, a = 0, b = 0;
};

// By goods: the articles of the year with their totals, the debtors of the current article, the
// documents of both, the position in the status bar; moving to the next article follows it. By
// debtors: the debtors, the goods of the current one, and their documents.
TEST_F(ReversPregledDb, PogledPoRobiIPoDuznicima) {
    F_Revers_Pregled f;
    f.Show();
    EXPECT_EQ(f.windowTitle(), s("Roba na reversu"));
    EXPECT_EQ(f.datOd, QDate(2026, 1, 1));
    EXPECT_EQ(f.datDo, QDate(2026, 12, 31));
    ASSERT_TRUE(f.poRobi());
    EXPECT_EQ(kolona(f.grdRoba(), "Rob_Naziv"), (QStringList{s("A1"), s("B1")}));
    EXPECT_NEAR(vrednost(f.grdRoba(), "Izdato"), 4.333, 1e-9);
    EXPECT_NEAR(vrednost(f.grdRoba(), "Vraceno"), 0.5, 1e-9);
    EXPECT_NEAR(vrednost(f.grdRoba(), "Vrednost"), 3.833 * 99.99, 1e-9);
    EXPECT_EQ(kolona(f.grdDuznici(), "Duznik"), (QStringList{s("Petrovic Ana"), s("Servis")}));
    // Ana's A: issued 1, returned 0.5.
    EXPECT_EQ(kolona(f.grdDokumenti(), "BR_DOK"), (QStringList{s("RV-2"), s("RZ-1")}));
    EXPECT_EQ(f.tekstStatusa(), s("1-i od 2"));
    lista::PostaviRed(f.grdRoba(), 1);
    EXPECT_EQ(kolona(f.grdDuznici(), "Duznik"), QStringList{s("Petrovic Ana")});
    EXPECT_EQ(kolona(f.grdDokumenti(), "Kolicina"), QStringList{s("7.5")});
    EXPECT_EQ(f.tekstStatusa(), s("2-i od 2"));

    f.postaviPoRobi(false);
    EXPECT_FALSE(f.poRobi());
    EXPECT_EQ(kolona(f.grdDuznici(), "Duznik"), (QStringList{s("Petrovic Ana"), s("Servis")}));
    EXPECT_EQ(kolona(f.grdRoba(), "Rob_Naziv"), (QStringList{s("A1"), s("B1")}));
    EXPECT_NEAR(vrednost(f.grdDuznici(), "Vrednost"), 0.5 * 99.99 + 7.5 * 12.40, 1e-9);
    EXPECT_EQ(kolona(f.grdDokumenti(), "BR_DOK"), (QStringList{s("RV-2"), s("RZ-1")}));
    lista::PostaviRed(f.grdDuznici(), 1);
    EXPECT_EQ(kolona(f.grdRoba(), "Rob_Naziv"), QStringList{s("A1")});
    EXPECT_EQ(kolona(f.grdDokumenti(), "BR_DOK"), QStringList{s("RV-1")});
}

// The ids of the document list: -1 for a list without a current row, an empty unit or worker
// as 0; a period without loans leaves every grid empty.
TEST_F(ReversPregledDb, PrazneListe) {
    using Ids = F_Revers_Pregled::Ids;
    const QVariant nula;
    struct Slucaj {
        bool roba, duznik;
        Ids ids;
    } const slucajevi[] = {
        {false, false, {-1, -1, -1}},
        {false, true, {-1, 0, 7}},
        {true, false, {5, -1, -1}},
        {true, true, {5, 0, 7}},
    };
    for (const Slucaj& c : slucajevi) {
        const Ids i = F_Revers_Pregled::IdsDokumenata(5, c.roba, nula, 7, c.duznik);
        EXPECT_EQ(i.robId, c.ids.robId);
        EXPECT_EQ(i.ojId, c.ids.ojId);
        EXPECT_EQ(i.flId, c.ids.flId);
    }

    F_Revers_Pregled f;
    f.Show();
    f.datOd = QDate(2020, 1, 1);
    f.datDo = QDate(2020, 12, 31);
    f.Osvezi();
    for (const QTableView* g : {f.grdRoba(), f.grdDuznici(), f.grdDokumenti()})
        EXPECT_EQ(g->model()->rowCount(), 0) << g->objectName().toStdString();
    EXPECT_EQ(f.tekstStatusa(), QString());
    f.postaviPoRobi(false);
    for (const QTableView* g : {f.grdRoba(), f.grdDuznici(), f.grdDokumenti()})
        EXPECT_EQ(g->model()->rowCount(), 0) << g->objectName().toStdString();
    // Nothing to print.
    test::ModalniOdgovori m;
    f.StampajRobu();
    f.StampajDuznike();
    f.StampajDokumente();
    EXPECT_TRUE(m.prikazane.empty());
}

// Typing a name or a code filters the goods and empties the other box; an empty name shows every
// named article again. A heading click sorts descending, the next ascending.
TEST_F(ReversPregledDb, FilterISort) {
    F_Revers_Pregled f;
    f.Show();
    QTest::keyClicks(f.txtSifra(), s("a"));
    QTest::keyClicks(f.txtNaziv(), s("b"));
    EXPECT_TRUE(f.txtSifra()->text().isEmpty());
    EXPECT_EQ(kolona(f.grdRoba(), "Rob_Naziv"), QStringList{s("B1")});
    EXPECT_EQ(kolona(f.grdDuznici(), "Duznik"), QStringList{s("Petrovic Ana")});
    QTest::keyClick(f.txtNaziv(), Qt::Key_Backspace);
    EXPECT_EQ(kolona(f.grdRoba(), "Rob_Naziv"), (QStringList{s("A1"), s("B1")}));
    QTest::keyClicks(f.txtSifra(), s("'a"));  // an apostrophe is looked for as it stands
    EXPECT_TRUE(kolona(f.grdRoba(), "Rob_Naziv").isEmpty());
    QTest::keyClick(f.txtSifra(), Qt::Key_Backspace);
    QTest::keyClick(f.txtSifra(), Qt::Key_Backspace);

    const int k = modRs::DajIndeksKolone(f.grdRoba(), s("Rob_Naziv"));
    Q_EMIT f.grdRoba()->horizontalHeader()->sectionClicked(k);
    EXPECT_EQ(kolona(f.grdRoba(), "Rob_Naziv"), (QStringList{s("B1"), s("A1")}));
    Q_EMIT f.grdRoba()->horizontalHeader()->sectionClicked(k);
    EXPECT_EQ(kolona(f.grdRoba(), "Rob_Naziv"), (QStringList{s("A1"), s("B1")}));
    const int d = modRs::DajIndeksKolone(f.grdDuznici(), s("Duznik"));
    Q_EMIT f.grdDuznici()->horizontalHeader()->sectionClicked(d);
    EXPECT_EQ(kolona(f.grdDuznici(), "Duznik"), (QStringList{s("Servis"), s("Petrovic Ana")}));
}

// The three prints: titles, label lines and sums by view; "Duznici" prints nothing by debtors but
// moves the debtor list to its first row.
TEST_F(ReversPregledDb, Stampe) {
    test::SrpskiLokalUTestu lokal;
    F_Revers_Pregled f;
    f.Show();
    const auto stampaj = [&](void (F_Revers_Pregled::*komanda)()) {
        Izv_Opsti::instanca().rptIzvor.reset();
        test::ModalniOdgovori m;
        (f.*komanda)();
        return m.prikazane.size() == 1 ? tekstovi() : QStringList{};
    };
    const auto ima = [](const QStringList& t, const char* tekst) {
        return t.contains(modFont::ZaPrikaz(QLatin1String(tekst)));
    };

    QStringList t = stampaj(&F_Revers_Pregled::StampajRobu);
    EXPECT_TRUE(ima(t, "Ukupne koli~ine robe izdate na revers")) << t.join(u'|').toStdString();
    EXPECT_TRUE(ima(t, "476,26")) << t.join(u'|').toStdString();  // 383,26 + 93,00
    // The quantities as typed: 3.333 + 1 of A out, 0.5 back, 3.833 on loan; the total the sum
    // of the printed values; nothing cut.
    for (const char* kolicina : {"4,333", "0,50", "3,833", "7,50"})
        EXPECT_TRUE(ima(t, kolicina)) << kolicina << " " << t.join(u'|').toStdString();
    {
        const test::StraneIzgleda strane(*Izv_Opsti::instanca().rptIzvor);
        EXPECT_EQ(strane.ZbiroviKolona(), std::vector<double>{476.26});
        strane.SamoSrpskiBrojevi();
        strane.BezOdsecanja();
    }
    lista::PostaviRed(f.grdDuznici(), 1);
    t = stampaj(&F_Revers_Pregled::StampajDuznike);
    EXPECT_TRUE(ima(t, "Lista radnika koji du`e robu")) << t.join(u'|').toStdString();
    EXPECT_TRUE(ima(t, "A1 ()")) << t.join(u'|').toStdString();
    EXPECT_TRUE(ima(t, "3,333")) << t.join(u'|').toStdString();  // the service's loan of A
    EXPECT_EQ(f.grdDuznici()->currentIndex().row(), 0);
    t = stampaj(&F_Revers_Pregled::StampajDokumente);
    EXPECT_TRUE(ima(t, "Izdato(vra}eno) robe")) << t.join(u'|').toStdString();
    for (const char* linija :
         {"Du`nik:", "Petrovic Ana", "Roba:", "Ukupno izdato:", "1,00", "Ukupno vra}eno:", "0,50"})
        EXPECT_TRUE(ima(t, linija)) << linija << " " << t.join(u'|').toStdString();

    f.postaviPoRobi(false);
    lista::PostaviRed(f.grdDuznici(), 1);
    EXPECT_TRUE(stampaj(&F_Revers_Pregled::StampajDuznike).isEmpty());
    EXPECT_EQ(f.grdDuznici()->currentIndex().row(), 0);
    t = stampaj(&F_Revers_Pregled::StampajRobu);
    EXPECT_TRUE(ima(t, "Roba izdata na revers")) << t.join(u'|').toStdString();
    EXPECT_TRUE(ima(t, "Du`nik:")) << t.join(u'|').toStdString();
    // Ana's goods: 0,5 A and 7,5 B; by debtors the totals come from the goods row.
    t = stampaj(&F_Revers_Pregled::StampajDokumente);
    EXPECT_TRUE(ima(t, "Ukupno izdato:")) << t.join(u'|').toStdString();
    EXPECT_TRUE(ima(t, "1,00")) << t.join(u'|').toStdString();
}

}  // namespace
