// The summary transfer screen: its list and the lines of the current summary numbered in order,
// the filters, the warnings of the ledger commands, and an empty list on which the commands do
// nothing; the print read back; the copy of a transfer into a goods receipt.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Sql.h"
#include "stock/prenosnice/F_Prenosnica_Lista.h"
#include "stock/prenosnice/F_ZbirnaPrenosnica.h"
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "stock/prenosnice/clsZbirnaPrenosnica.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/ZameniKuku.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QLineEdit>
#include <QTableView>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// Both builders save through the business classes, so the rows that the tests open carry the
// ordinals and numbers those classes assign; the warehouse and the captured messages come from the
// base fixture.
class ZbirnaEkranDb : public test::LagerDb {
  protected:
    // The source and destination ids must already exist, and the day falls in June 2026. The
    // checks are EXPECT because a fatal assertion cannot be used in a function that returns a
    // value; a failed add is therefore reported but its id is still returned.
    int zbirna(int izvor, int ponor, int dan) {
        clsZbirnaPrenosnica zp;
        EXPECT_TRUE(zp.PostaviInicijalneVrednosti());
        zp.lngZlgIdIzvor = izvor;
        zp.lngZlgIdPonor = ponor;
        zp.datDatum = QDate(2026, 6, dan).startOfDay();
        const int id = zp.Dodaj();
        EXPECT_GT(id, 0);
        return id;
    }
    // Zero for zp makes a transfer that belongs to no summary, as the copy test needs. The
    // returned id is not checked here.
    int prenos(int izvor, int ponor, int zp, int redBr) {
        return clsPrenosnica().Dodaj(izvor, 0, ponor, 0, redBr, s("P"),
                                     QDate(2026, 6, 1).startOfDay(), QString(), zp);
    }
};

TEST_F(ZbirnaEkranDb, ListaStavkeFilteriIKomande) {
    EXPECT_TRUE(modMetod::jeRegistrovana(s("F_ZbirnaPrenosnica")));
    const int veleprodaja =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
           "VALUES (1, 2, 'Veleprodaja', -1) RETURNING Zlg_Id");
    const int a = roba(s("S1")), b = roba(s("S2"));
    const int prva = zbirna(veleprodaja, lager, 3);
    // This summary gets no transfers; it is there to give the list a second row and a second
    // number to filter by.
    zbirna(veleprodaja, lager, 4);
    const int t1 = prenos(veleprodaja, lager, prva, 5), t2 = prenos(veleprodaja, lager, prva, 6);
    clsPrenosnica p;
    // S2 takes ordinal 1 although S1 was created first, so the expected order below can come only
    // from the line ordinals, not from the article ids.
    p.DodajStavku(t1, b, 4, 1, 2.5, 10.01, 12.99, 11);
    p.DodajStavku(t1, a, 4, 2, 1, 3, 4.49, 3.5);
    p.DodajStavku(t2, a, 4, 1, 0.75, 3, 4.49, 3.5);

    F_ZbirnaPrenosnica f;
    f.Show();
    EXPECT_EQ(f.windowTitle().trimmed(), s("Zbirna prenosnica - Kalkulacija"));
    ASSERT_EQ(f.brojRedova(), 2);
    f.Prvi();
    EXPECT_EQ(f.tekstStatusa(), s("1-i od 2"));
    EXPECT_EQ(f.vrednost(s("Zp_Br_Dok")).toString(), s("001/26"));
    // The value sums over both transfers: 2.5 of S2 gives 32.475, and 1 + 0.75 of S1 gives 7.8575,
    // together 40.3325.
    EXPECT_NEAR(f.vrednost(s("Prodajna_Vrednost")).toDouble(), 2.5 * 12.99 + 1.75 * 4.49, 1e-9);
    RecordSetModel* st = modRs::ModelGrida(f.gridStavki());
    ASSERT_TRUE(st);
    RecordSet& l = st->recordSet();
    ASSERT_EQ(l.RecordCount(), 3);
    QStringList redovi;
    for (l.MoveFirst(); !l.Eof(); l.MoveNext())
        redovi << l.value(s("Rbr")).toString() + s(":") + l.value(s("Zpren_Red_Br")).toString() +
                      s(":") + l.value(s("Rob_Sifra")).toString();
    EXPECT_EQ(redovi, (QStringList{s("1:5:S2"), s("2:5:S1"), s("3:6:S1")}));

    // The number box: "002" anywhere in the number.
    f.PrikaziFilter(true);
    f.txtFilter(2)->setText(s("002"));
    EXPECT_EQ(f.brojRedova(), 1);
    f.txtFilter(2)->clear();
    EXPECT_EQ(f.brojRedova(), 2);
    f.PrikaziFilter(false);

    // The filter has changed the rows, so the position is set again: the update below marks only
    // the first summary.
    f.Prvi();
    // The flag changes in the database after the form has loaded its rows, so the warning depends
    // on the stored state at the time of the command.
    Sql::izvrsi(db(), s("UPDATE Zbirna_Prenosnica SET Zp_Proknjizeno_Fin = -1 WHERE Zp_Id = :i"),
                {{s("i"), prva}});
    f.ProknjiziUFinansijsko();
    // The size is asserted first because back() on an empty container is undefined.
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke.back().naslov, s("Prenosnica"));
    EXPECT_EQ(poruke.poruke.back().tekst, s("Dokument je ve} proknji`en"));
    Sql::izvrsi(db(), s("UPDATE Zbirna_Prenosnica SET Zp_Proknjizeno_Fin = 0"));
    f.RasknjiziIzFinansijskog();
    // The messages were not cleared, so the second warning brings the count to two.
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke.back().naslov, s("Zbirna prenosnica"));
    EXPECT_EQ(poruke.poruke.back().tekst, s("Dokument nije proknji`en"));

    // An empty list: printing and the ledger commands do nothing.
    Sql::izvrsi(db(), s("UPDATE Zag_Pren SET Zp_Id = NULL"));
    // The transfers were detached just before, so none is left pointing at a deleted summary.
    Sql::izvrsi(db(), s("DELETE FROM Zbirna_Prenosnica"));
    F_ZbirnaPrenosnica prazna;
    prazna.Show();
    EXPECT_EQ(prazna.brojRedova(), 0);
    // Drops the two earlier warnings; otherwise the final check could not show that these three
    // commands stayed silent.
    poruke.poruke.clear();
    prazna.ProknjiziUFinansijsko();
    prazna.RasknjiziIzFinansijskog();
    prazna.Komanda(s("Stampa"));
    EXPECT_TRUE(poruke.poruke.empty());
}

// The print of a summary of 3.333 @ 99.99 (sold at 143.99) and 7.5 @ 12.40 (17.99), both at 20 %,
// read back from its drawn page: each quantity as typed, quantity x price = its value, the
// Serbian form, the day, nothing cut.
TEST_F(ZbirnaEkranDb, StampaKaoOtkucana) {
    test::SrpskiLokalUTestu lokal;
    const int veleprodaja =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
           "VALUES (1, 2, 'Veleprodaja', -1) RETURNING Zlg_Id");
    const int zp = zbirna(veleprodaja, lager, 3);
    const int t1 = prenos(veleprodaja, lager, zp, 5);
    clsPrenosnica p;
    // 3.333 x 99.99 is 333.26667, which does not end on two decimals, so this line exercises
    // rounding; 7.5 x 12.40 is exactly 93.
    ASSERT_GT(p.DodajStavku(t1, roba(s("S1")), 4, 1, 3.333, 99.99, 143.99, 0), 0);
    ASSERT_GT(p.DodajStavku(t1, roba(s("S2")), 4, 2, 7.5, 12.40, 17.99, 0), 0);
    F_ZbirnaPrenosnica f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    std::shared_ptr<report::StranicaModel> m;
    // Answers the modal print window in place of a user. Sharing ownership of the model keeps the
    // pages readable after the command returns.
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* v = qobject_cast<Izv_Opsti*>(o)) m = v->rptIzvor;
        return 0;
    });
    f.Komanda(s("Stampa"));
    // The handler captures a local by reference, so it must be removed before the test ends.
    Modalno::postaviRukovaoca({});
    ASSERT_NE(m, nullptr);
    // The expected day is the summary's, 3 June, not the transfer's, 1 June.
    test::StraneIzgleda(*m).KaoOtkucana({{3.333, 0, 20}, {7.5, 0, 20}}, QDate(2026, 6, 3));
}

// Copying into a goods receipt: nothing when the receipt dialog is cancelled; otherwise every
// line in order as a receipt line at the transfer's prices, then the offer to open it.
TEST_F(ZbirnaEkranDb, KopijaUPrijemnicu) {
    struct Linija {
        int zupId, robId, redBr;
        double kolicina, nabCena, prodCena;
    };
    std::vector<Linija> linije;
    int nova = 0, otvorena = 0;
    // The hooks capture the locals by reference, so changing nova later changes the next answer.
    // Declared after those locals, this object is destroyed before them.
    const test::ZameniKuku prijemnica{
        &PrijemnicaIzPrenosnice::postavi,
        {.nova = [&] { return nova; },
         .dodajStavku =
             [&](int zupId, const PrijemnicaIzPrenosnice::Stavka& st) {
                 linije.push_back(
                     {zupId, st.robId, st.redBr, st.kolicina, st.nabCena, st.prodCena});
                 return true;
             },
         .otvori = [&](int zupId) { otvorena = zupId; }}};
    const int a = roba(s("K1")), b = roba(s("K2"));
    const int z = prenos(lager, lager, 0, 1);
    clsPrenosnica p;
    // The line with ordinal 2 is added first, so a copy in order of insertion would fail the
    // checks below.
    p.DodajStavku(z, a, 4, 2, 1.5, 10.01, 12.99, 0);
    p.DodajStavku(z, b, 4, 1, 3.333, 99.99, 129.99, 0);
    F_Prenosnica_Lista f;
    f.postaviZprenId(z);
    f.Show();
    // Stops here if the form is on another transfer, since the copy works on the current one.
    ASSERT_EQ(f.tekuciId(), z);
    poruke.poruke.clear();
    // nova is still 0, which stands for a cancelled receipt dialog.
    f.KopirajUPrijemnicu();
    EXPECT_TRUE(linije.empty());
    EXPECT_TRUE(poruke.poruke.empty());

    // "Ne" leaves the new receipt closed.
    nova = 40;
    poruke.odgovori = {7};
    f.KopirajUPrijemnicu();
    // Both lines are copied even though the offer is declined; the answer decides only whether the
    // receipt is opened.
    EXPECT_EQ(linije.size(), 2u);
    EXPECT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(otvorena, 0);

    // Lines gather across runs; without this there would be four, and the first would still belong
    // to receipt 40.
    linije.clear();
    poruke.poruke.clear();
    nova = 41;
    poruke.odgovori = {6};
    f.KopirajUPrijemnicu();
    ASSERT_EQ(linije.size(), 2u);
    // K2 comes first by its ordinal 1, and its line carries the id that the hook returned for this
    // run.
    EXPECT_EQ(linije[0].robId, b);
    EXPECT_EQ(linije[0].zupId, 41);
    EXPECT_NEAR(linije[0].kolicina, 3.333, 1e-9);
    EXPECT_NEAR(linije[0].nabCena, 99.99, 1e-9);
    EXPECT_NEAR(linije[0].prodCena, 129.99, 1e-9);
    EXPECT_EQ(linije[1].redBr, 2);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li otvoriti novu prijemnicu?"));
    EXPECT_EQ(otvorena, 41);
}

}  // namespace
