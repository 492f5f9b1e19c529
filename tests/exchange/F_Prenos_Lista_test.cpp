// The receiving screen over a local database and a transfer database (a file of the test's folder;
// on PostgreSQL the main database serves as both): the selection and its question, the columns,
// the items, taking in and posting one and from the current row on, delete, and a reselection
// showing the marks the screen has seen.
#include "exchange/prenos/F_Prenos_Lista.h"

#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "exchange/prenos/VrsteZaPrenos.h"
#include "exchange/prenos/clsPrenos.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "stock/dokumenti/clsDokument.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/TihiIzbori.h"
#include "tests/support/ZameniKuku.h"
#include "ui/RecordSetModel.h"

#include <QAction>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <algorithm>

using namespace zorel;

namespace {

using prenos::ZaglavljePrenosa;

// The screen with the id step standing in: the agency's ids as the fixture made them.
class EkranPrenosa : public F_Prenos_Lista {
  public:
    bool idovi = true;
    int agencija = 0;
    std::vector<int> jedinice;

  protected:
    bool PostaviIdove() override {
        jedinice.push_back(lngPjId);
        if (!idovi) return false;
        prenos().srv_lngAgnId = agencija;
        prenos().srv_lngKomId = 1;
        return true;
    }
};

class Period : public test::TihiIzbori {
  public:
    void prikazi(izbori::Dana& d) override { d.blnIzbor = true; }
};

class PrenosListaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        staro_ = sesija();
        Sat::postavi([] { return QDateTime(QDate(2026, 12, 30), QTime(12, 0)); });
        const QString kon =
            jePostgres() ? konString() : s("Provider=SQLite;Data Source=") + folder() + s("/p.db");
        sesija().strKonekcijaZaPrenos = kon;
        modBaza::otvori(QLatin1String(modBaza::kCnPrenos), kon, true);
        const int pl = Sql::skalar(t(), s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES "
                                          "('Klijent', '303') RETURNING Pl_Id"))
                           .toInt();
        agencija = Sql::skalar(t(),
                               s("INSERT INTO Agencije (Pl_Id, Agn_Naziv) VALUES (:p, 'A') "
                                 "RETURNING Agn_Id"),
                               {{s("p"), pl}})
                       .toInt();
        partner = pl;
    }
    void TearDown() override {
        modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
        Sat::postavi({});
        sesija() = staro_;
        BazaTest::TearDown();
    }
    QSqlDatabase t() const { return modBaza::cnPrenos(); }
    // The seed's document type of the code on the transfer database (else the local one).
    static int dokument(const char* oznaka, bool prenos = true) {
        return clsDokument().NadjiPoOznaci(s(oznaka), prenos);
    }
    // A sent record of the code, sent on that day.
    int zapis(const char* oznaka, QDate dan = QDate(2026, 6, 20)) {
        ZaglavljePrenosa z;
        z.agnId = agencija;
        z.dokId = dokument(oznaka);
        z.plId = partner;
        z.datum = QDateTime(dan, QTime(0, 0));
        z.vreme = QDateTime(dan, QTime(9, 15));
        z.dokRedBr = 12;
        z.dokBrDok = s("D-") + QString::number(++brojeva);
        z.dokDatum = QDateTime(QDate(2026, 6, 10), QTime(0, 0));
        z.dokDatumKnjizenja = QDateTime(QDate(2026, 6, 12), QTime(0, 0));
        clsPrenos p;
        const int id = p.Dodaj(z);
        EXPECT_GT(id, 0);
        return id;
    }
    bool preneto(int zprn) { return oznaka(zprn, "Zprn_Preneto"); }
    bool proknjizeno(int zprn) { return oznaka(zprn, "Zprn_Proknjizeno"); }
    bool oznaka(int zprn, const char* kolona) {
        return Sql::skalar(t(), s("SELECT ") + s(kolona) + s(" FROM Zag_Prenos WHERE Zprn_Id = :z"),
                           {{s("z"), zprn}})
                   .toInt() != 0;
    }
    std::unique_ptr<EkranPrenosa> otvori(std::deque<int> odgovori = {modOpsti::IzlazNe}) {
        auto e = std::make_unique<EkranPrenosa>();
        e->agencija = agencija;
        rukovalac.odgovori = std::move(odgovori);
        e->Show();
        return e;
    }
    // The Zprn_Id of the shown rows.
    static std::vector<int> idovi(const Registar& r) {
        std::vector<int> v;
        const QAbstractItemModel* m = r.grid()->model();
        for (int i = 0; i < m->rowCount(); ++i)
            v.push_back(m->index(i, 0).data(Qt::EditRole).toInt());
        return v;
    }
    static QString polje(const Registar& r, int red, const char* ime) {
        const int k = r.model()->recordSet().indeksPolja(s(ime));
        return r.grid()->model()->index(red, k).data(Qt::EditRole).toString();
    }
    static bool oznacen(const Registar& r, int red, const char* ime) {
        const int k = r.model()->recordSet().indeksPolja(s(ime));
        return r.grid()->model()->index(red, k).data(Qt::EditRole).toInt() != 0;
    }
    // Each message so far as its title, "|" and its text; then forgotten.
    std::vector<QString> poruke() {
        std::vector<QString> v(rukovalac.poruke.size());
        std::transform(
            rukovalac.poruke.begin(), rukovalac.poruke.end(), v.begin(),
            [](const test::ZabelezenaPoruka& m) -> QString { return m.naslov + u'|' + m.tekst; });
        rukovalac.poruke.clear();
        return v;
    }

    test::TestRukovalac rukovalac;
    Period period;
    int agencija = 0, partner = 0, brojeva = 0;

  private:
    Sesija staro_;
};

const QString kPitanje = s("Prenos|@elite li da vidite SAMO NEPRENE[ENE ?");

// The opening: the ids once for the agency, the headers of this year (not last 31 December), the
// question answered "Ne" lists all, "Da" those not taken in; the columns in their order; a
// failed id step opens an empty list without a selection; the menu of transfers and postings
// only for a unit or an agency that is one.
TEST_F(PrenosListaDb, OtvaranjeISelekcija) {
    const int stari = zapis("UR", QDate(2025, 12, 31));
    const int a = zapis("UR"), b = zapis("IR", QDate(2026, 1, 1)), c = zapis("RN");
    Sql::izvrsi(t(), s("UPDATE Zag_Prenos SET Zprn_Preneto = 1 WHERE Zprn_Id = :z"), {{s("z"), b}});
    auto e = otvori();
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->windowTitle(), s(" Prenos podataka."));
    EXPECT_EQ(e->jedinice, std::vector<int>{0});
    EXPECT_EQ(idovi(*e), (std::vector<int>{a, b, c}));
    EXPECT_FALSE(e->blnSamoNepreneseni);
    EXPECT_EQ(poruke(), std::vector<QString>{kPitanje});
    QStringList naslovi;
    const QHeaderView* h = e->grid()->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int k = h->logicalIndex(v);
        if (!e->grid()->isColumnHidden(k))
            naslovi << e->grid()->model()->headerData(k, Qt::Horizontal).toString();
    }
    EXPECT_EQ(naslovi,
              (QStringList{s("Red br"), s("Datum prenosa"), s("Vreme prenosa"), s("Dokument"),
                           s("Red br dok."), s("Broj-oznaka dokumenta"), s("Datum dokumenta"),
                           s("Datum knjiženja"), s("Poslovni partner"), s("Pren."), s("Knj. ")}));
    EXPECT_EQ(e->grid()
                  ->model()
                  ->index(0, e->model()->recordSet().indeksPolja(s("Zprn_Vreme_Prenosa")))
                  .data()
                  .toString(),
              s("09:15:00"));
    rukovalac.odgovori = {modOpsti::IzlazDa};
    QTest::keyClick(e.get(), Qt::Key_F10);
    EXPECT_TRUE(e->blnSamoNepreneseni);
    EXPECT_EQ(idovi(*e), (std::vector<int>{a, c}));
    EXPECT_EQ(poruke(), std::vector<QString>{kPitanje});
    EXPECT_FALSE(e->findChild<QAction*>(s("mnuPrenosi"))->isVisible());
    for (const int id : idovi(*e)) EXPECT_NE(id, stari);  // last 31 December

    sesija().strPrenos = s("AGENCIJA");
    auto ag = otvori();
    EXPECT_TRUE(ag->findChild<QAction*>(s("mnuPrenosi"))->isVisible());
    EXPECT_EQ(poruke(), std::vector<QString>{kPitanje});
    sesija().strPrenos.clear();
    auto pj = std::make_unique<EkranPrenosa>();
    pj->lngPjId = 7;
    pj->idovi = false;
    pj->Show();
    EXPECT_TRUE(pj->isVisible());
    EXPECT_EQ(pj->jedinice, std::vector<int>{7});
    EXPECT_EQ(pj->brojRedova(), 0);
    EXPECT_TRUE(pj->findChild<QAction*>(s("mnuPrenosi"))->isVisible());
    EXPECT_TRUE(poruke().empty());  // no selection after a failed id step
    pj->close();
    EXPECT_EQ(pj->lngPjId, 0);
}

// The items of the current row: "Element" and "Vrednost" shown to the cent.
TEST_F(PrenosListaDb, Stavke) {
    test::SrpskiLokalUTestu lokal;
    const int z = zapis("RN");
    clsPrenos p;
    const int ke = Sql::skalar(t(),
                               s("INSERT INTO Knjizni_Elementi (Dok_Id, Ke_Naziv, Ke_Opis) VALUES "
                                 "(:d, 'ROBA', 'Roba') RETURNING Ke_Id"),
                               {{s("d"), dokument("RN")}})
                       .toInt();
    for (const double v : {333.26667, 1234.56}) {
        prenos::VrednostPrenosa x;
        x.zprnId = z;
        x.keId = ke;
        const int id = p.DodajStavku(x);
        ASSERT_GT(id, 0);
        Sql::izvrsi(t(), s("UPDATE Stv_Prenos SET Sprn_Vrednost = :v WHERE Sprn_Id = :i"),
                    {{s("v"), v}, {s("i"), id}});
    }
    auto e = otvori();
    e->findChild<QAction*>(s("Stavke"))->trigger();
    const QAbstractItemModel* m = e->gridStavki()->model();
    ASSERT_EQ(m->rowCount(), 2);
    QStringList prikaz;
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < m->columnCount(); ++k)
            if (!e->gridStavki()->isColumnHidden(k))
                prikaz << m->headerData(k, Qt::Horizontal).toString() + u'=' +
                              m->index(r, k).data().toString();
    EXPECT_EQ(prikaz, (QStringList{s("Element=Roba"), s("Vrednost=333,27"), s("Element=Roba"),
                                   s("Vrednost=1.234,56")}));
}

// "Prenesi sve" from row 3 of 5 takes in rows 3 to 5; a marked row is passed over silently,
// "IR" refused for posting with its warning; a reselection lists the rows taken in with their
// marks, "Da" leaves them out.
TEST_F(PrenosListaDb, PrenesiSveIPonovnaSelekcija) {
    std::vector<int> primljeni;
    int sledeci = 500;
    const prenos::Prijemnik stari = prenos::postaviPrijemnika(s("UR"), [&](clsPrenos&) {
        primljeni.push_back(sledeci);
        return ++sledeci;
    });
    std::vector<int> z;
    for (int i = 0; i < 5; ++i) z.push_back(zapis("UR"));
    auto e = otvori();
    poruke();
    e->PostaviRed(2);
    e->findChild<QAction*>(s("mnuPrenesiSve"))->trigger();
    EXPECT_EQ(primljeni.size(), 3u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(preneto(z[size_t(i)]), i >= 2);
        EXPECT_EQ(oznacen(*e, i, "Zprn_Preneto"), i >= 2);
    }
    // A marked row: nothing happens and nothing is said.
    e->PostaviRed(3);
    e->Prenesi();
    e->Proknjizi();
    EXPECT_EQ(primljeni.size(), 3u);
    EXPECT_TRUE(poruke().empty());
    // A reselection with "Ne" shows the marks the screen has seen.
    rukovalac.odgovori = {modOpsti::IzlazNe};
    e->Selekcija();
    EXPECT_EQ(idovi(*e), z);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(oznacen(*e, i, "Zprn_Preneto"), i >= 2);
    rukovalac.odgovori = {modOpsti::IzlazDa};
    e->Selekcija();
    EXPECT_EQ(idovi(*e), (std::vector<int>{z[0], z[1]}));
    poruke();
    prenos::postaviPrijemnika(s("UR"), stari);

    const int ir = zapis("IR");
    auto f = otvori();
    poruke();
    f->PostaviRed(f->brojRedova() - 1);
    ASSERT_EQ(polje(*f, f->tekuciRed(), "Zprn_ID").toInt(), ir);
    f->Proknjizi();
    ASSERT_EQ(rukovalac.poruke.size(), 1u);
    EXPECT_EQ(rukovalac.poruke[0].tip, 2);
    EXPECT_EQ(poruke(), std::vector<QString>{s("Prenos|IR nije za knji`enje!!!")});
    EXPECT_FALSE(proknjizeno(ir));
}

// "Proknjizi sve" asks for every row from the current one: "Da" posts the first, "Ne" skips the
// second, "Odustajem" stops at the third; the fourth is not asked.
TEST_F(PrenosListaDb, ProknjiziSve) {
    const int dok = dokument("RN", false);
    const int dokPrenos = dokument("RN");
    clsShemeKnjizenja sh;
    const int zh = sh.Dodaj(dok);
    ASSERT_GT(zh, 0);
    // The seed's element of "RN" on either side.
    const auto element = [](const QSqlDatabase& baza, int d) {
        return Sql::skalar(baza,
                           s("SELECT min(Ke_Id) FROM Knjizni_Elementi WHERE Dok_Id = :d AND "
                             "Ke_Naziv = 'MATERIJAL'"),
                           {{s("d"), d}})
            .toInt();
    };
    for (const auto& [konto, duguje] : {std::pair{"2020", true}, std::pair{"6040", false}}) {
        clsShemeKnjizenja::Stavka st;
        st.Kon_Id = Sql::skalar(db(),
                                s("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) VALUES (1, :k, "
                                  ":k) RETURNING Kon_Id"),
                                {{s("k"), s(konto)}})
                        .toInt();
        st.Ke_Id = element(db(), dok);
        st.Sh_Dugovna = duguje;
        st.Sh_Potrazna = !duguje;
        ASSERT_GT(sh.DodajStavku(zh, st), 0);
    }
    std::vector<int> z;
    clsPrenos p;
    for (int i = 0; i < 4; ++i) {
        z.push_back(zapis("RN"));
        prenos::VrednostPrenosa x;
        x.zprnId = z.back();
        x.keId = element(t(), dokPrenos);
        x.vrednost = 333.27;
        ASSERT_GT(p.DodajStavku(x), 0);
    }
    auto e = otvori();
    poruke();
    rukovalac.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazNe, modOpsti::IzlazOdustajem};
    e->ProknjiziSve();
    std::vector<QString> pitanja;
    for (const auto& m : rukovalac.poruke)
        if (m.tip == 5) pitanja.push_back(m.naslov + u'|' + m.tekst);
    const QString q = s("Knji`enje dokumenta|@elite li proknji`iti dokument br. ");
    EXPECT_EQ(pitanja, (std::vector<QString>{q + polje(*e, 0, "Zprn_Red_Br"),
                                             q + polje(*e, 1, "Zprn_Red_Br"),
                                             q + polje(*e, 2, "Zprn_Red_Br")}));
    EXPECT_EQ(std::vector<bool>(
                  {proknjizeno(z[0]), proknjizeno(z[1]), proknjizeno(z[2]), proknjizeno(z[3])}),
              (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(oznacen(*e, 0, "Zprn_Proknjizeno"));
}

// Delete: asked, then the record and its rows gone whatever their marks; "Ne" keeps it; a
// failed delete says so and keeps the row.
TEST_F(PrenosListaDb, Brisanje) {
    const int a = zapis("UR"), b = zapis("UR");
    Sql::izvrsi(t(),
                s("UPDATE Zag_Prenos SET Zprn_Preneto = 1, Zprn_Proknjizeno = 1 WHERE "
                  "Zprn_Id = :z"),
                {{s("z"), a}});
    auto e = otvori();
    poruke();
    rukovalac.odgovori = {modOpsti::IzlazNe};
    QTest::keyClick(e.get(), Qt::Key_F7);
    EXPECT_EQ(poruke(), std::vector<QString>{s("Prenos |Jeste li sigurni?")});
    EXPECT_EQ(idovi(*e), (std::vector<int>{a, b}));
    rukovalac.odgovori = {modOpsti::IzlazDa};
    e->findChild<QAction*>(s("Brisi"))->trigger();
    EXPECT_EQ(poruke(), std::vector<QString>{s("Prenos |Jeste li sigurni?")});
    EXPECT_EQ(idovi(*e), std::vector<int>{b});
    EXPECT_EQ(
        Sql::skalar(t(), s("SELECT count(*) FROM Zag_Prenos WHERE Zprn_Id = :z"), {{s("z"), a}})
            .toInt(),
        0);
    {
        const test::ZameniKuku<Procedura> kvar{
            &KatalogProcedura::zameni, s("s_Zag_Prenos_Brisi"),
            [](PozivProcedure&) { throw Greska(s("x"), s("x")); }};
        rukovalac.odgovori = {modOpsti::IzlazDa};
        QTest::keyClick(e.get(), Qt::Key_F7);
    }
    EXPECT_EQ(poruke(), (std::vector<QString>{s("Prenos |Jeste li sigurni?"),
                                              s("Prenos |Neuspe{no brisanje")}));
    EXPECT_EQ(idovi(*e), std::vector<int>{b});
    // Reselected, the deleted record stays gone.
    rukovalac.odgovori = {modOpsti::IzlazNe};
    e->Selekcija();
    EXPECT_EQ(idovi(*e), std::vector<int>{b});
}

}  // namespace
