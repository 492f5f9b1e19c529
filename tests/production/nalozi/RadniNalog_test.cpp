// Classic work orders: the proposed ordinal and number (per year, past 999 not cut), a change
// keeping the partner of an order made from an invoice, the chooser's partner preset and its
// two searches, and the register's add, change and delete (posted and refused ones keep the
// row).
#include "data/Sesija.h"
#include "data/Sql.h"
#include "production/nalozi/F_Radni_Nalog_Det.h"
#include "production/nalozi/F_Radni_Nalog_Izbor.h"
#include "production/nalozi/F_Radni_Nalog_List.h"
#include "production/nalozi/clsRadniNalog.h"
#include "sales/register/PredajnicaRacuna.h"
#include "stock/trebovanja/SastavniceTrebovanja.h"
#include "stock/trebovanja/clsPredajnica.h"
#include "stock/trebovanja/clsTrebovanje.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QLineEdit>

using namespace zorel;
using test::deo;
using test::klikni;

namespace {

QString tRadniNalog(const char* s) { return QString::fromUtf8(s); }

// Fixture for the work order tests: the stock database of LagerDb, one clsRadniNalog and a handler
// that collects messages. The dialogs and the register under test write to the same database, so a
// row added through one can be checked through another.
class RadniNalogDb : public test::LagerDb {
  protected:
    // Takes the first five characters of the name as the code, so two partners in one test should
    // differ within those five: "Alfa doo" gives "Alfa " and "Beta ad" gives "Beta ". Returns the
    // new Pl_Id.
    int partner(const char* naziv) {
        return id(
            tRadniNalog("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES (:n, :n2) RETURNING "
                        "Pl_Id"),
            {{tRadniNalog("n"), tRadniNalog(naziv).left(5)},
             {tRadniNalog("n2"), tRadniNalog(naziv)}});
    }
    // The ordinal and the number are stored as given and neither is derived from the other, so the
    // caller keeps them in step, as in 50 with "050/25". A plId of 0 stands for no partner.
    // Returns the new Znl_Id.
    int nalog(int redBr, const char* brDok, const QDate& datum, int plId = 0,
              const char* napomena = "") {
        return rn.Dodaj(redBr, tRadniNalog(brDok), QDateTime(datum, QTime(0, 0)),
                        tRadniNalog(napomena), plId, 0);
    }
    // Reads the stored value directly, past the class and the dialogs, so an expectation does not
    // rest on what a screen still holds. The column name is joined into the SQL because an
    // identifier cannot be bound; pass only literals.
    QVariant polje(int znlId, const char* kolona) {
        return Sql::skalar(db(),
                           tRadniNalog("SELECT ") + QLatin1String(kolona) +
                               tRadniNalog(" FROM Zag_Nal WHERE Znl_Id = :z"),
                           {{tRadniNalog("z"), znlId}});
    }
    clsRadniNalog rn;
    test::TestRukovalac poruke;
};

TEST_F(RadniNalogDb, PredlogBrojaPoGodini) {
    // With no orders the ordinal starts at 1 and is padded to three digits in the number. The
    // literals need the year of the proposal to be 2026.
    EXPECT_EQ(clsRadniNalog::SledeciRedBr(), 1);
    EXPECT_EQ(clsRadniNalog::SledeciBrDok(), tRadniNalog("001/26"));
    // The highest ordinal so far, but of 2025: if the years were mixed, the next proposal would be
    // 51.
    nalog(50, "050/25", QDate(2025, 5, 1));
    // The firm's other work orders count, the previous year's do not.
    Sql::izvrsi(db(),
                tRadniNalog("INSERT INTO Zag_Nal (Kom_Id, Znl_Vrsta, Znl_Red_Br, Znl_Br_Dok, "
                            "Znl_Datum) VALUES (1, 1, 4, '004/26', :d)"),
                {{tRadniNalog("d"), QDateTime(QDate(2026, 2, 1), QTime(0, 0))}});
    // The highest ordinal of 2026 is 4, on a row of Znl_Vrsta 1, so the proposal is 4 + 1 = 5
    // although this class's own orders of the year are none.
    EXPECT_EQ(clsRadniNalog::SledeciRedBr(), 5);
    EXPECT_EQ(clsRadniNalog::SledeciBrDok(), tRadniNalog("005/26"));
    // The edge of the three digits: after 999 the number must widen to "1000/26", neither cut nor
    // started again.
    nalog(999, "999/26", QDate(2026, 3, 1));
    EXPECT_EQ(clsRadniNalog::SledeciRedBr(), 1000);
    EXPECT_EQ(clsRadniNalog::SledeciBrDok(), tRadniNalog("1000/26"));
    // The dialog proposes the same and saves it whole.
    F_Radni_Nalog_Det d;
    // Mode 2 adds: no Znl_Id is given and the dialog fills it on saving. The mode is set before
    // Ucitaj, which fills the boxes with the proposal.
    d.EditMod = 2;
    d.Ucitaj();
    EXPECT_EQ(deo<QLineEdit>(d, tRadniNalog("txtBrDok"))->text(), tRadniNalog("1000/26"));
    EXPECT_EQ(deo<QLineEdit>(d, tRadniNalog("txtRbr"))->text(), tRadniNalog("1000"));
    // An ordinal must be a whole number. The refused save leaves the dialog usable, so the same
    // one is corrected and saved below.
    deo<QLineEdit>(d, tRadniNalog("txtRbr"))->setText(tRadniNalog("1,5"));
    klikni(d, "cmdSnimi");
    EXPECT_EQ(poruke.poruke.back().tekst, tRadniNalog("Redni broj ste neispravno uneli !"));
    deo<QLineEdit>(d, tRadniNalog("txtRbr"))->setText(tRadniNalog("1000"));
    klikni(d, "cmdSnimi");
    ASSERT_GT(d.Znl_Id, 0);
    EXPECT_EQ(polje(d.Znl_Id, "Znl_Br_Dok").toString(), tRadniNalog("1000/26"));
    // The dialog stores its orders as kind 2, unlike the row of kind 1 inserted above, yet both
    // kinds share one run of ordinals.
    EXPECT_EQ(polje(d.Znl_Id, "Znl_Vrsta").toInt(), 2);
    EXPECT_EQ(clsRadniNalog::SledeciBrDok(), tRadniNalog("1001/26"));
}

// The dialog saves partner 0: an order made from an invoice keeps its partner.
TEST_F(RadniNalogDb, IzmenaCuvaPartnera) {
    const int pl = partner("Kupac");
    const int z = nalog(1, "001/26", QDate(2026, 6, 1), pl, "stari");
    F_Radni_Nalog_Det d;
    d.EditMod = 1;
    // A change needs both the mode and the id before Ucitaj, which loads the stored order into the
    // boxes.
    d.Znl_Id = z;
    d.Ucitaj();
    EXPECT_EQ(deo<QLineEdit>(d, tRadniNalog("txtNapomena"))->text(), tRadniNalog("stari"));
    deo<QLineEdit>(d, tRadniNalog("txtNapomena"))->setText(tRadniNalog("novi"));
    klikni(d, "cmdSnimi");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(polje(z, "Znl_Napomena").toString(), tRadniNalog("novi"));
    EXPECT_EQ(polje(z, "Pl_Id").toInt(), pl);
    // Posted to stock: refused, nothing written.
    Sql::izvrsi(db(), tRadniNalog("UPDATE Zag_Nal SET Znl_Proknjizeno_Rob = -1 WHERE Znl_Id = :z"),
                {{tRadniNalog("z"), z}});
    // Calls the class directly, so the refusal of a posted order is shown to hold without the
    // register's own check. The note must stay "novi" from the dialog's save.
    EXPECT_FALSE(rn.Izmeni(z, 1, tRadniNalog("001/26"), QDateTime(QDate(2026, 6, 1), QTime(0, 0)),
                           tRadniNalog("treci"), 0));
    EXPECT_EQ(polje(z, "Znl_Napomena").toString(), tRadniNalog("novi"));
}

TEST_F(RadniNalogDb, IzborPoPartneruOpisuIBroju) {
    const int a = partner("Alfa doo"), b = partner("Beta ad");
    nalog(1, "001/26", QDate(2026, 1, 5), a, "Kalup");
    nalog(2, "002/26", QDate(2026, 1, 6), b, "Ram");
    const int n3 = nalog(3, "013/26", QDate(2026, 1, 7), a, "Ram");
    const QString n1 = tRadniNalog("001/26"), n2 = tRadniNalog("002/26"),
                  n13 = tRadniNalog("013/26");
    // One search: plId is the preset partner (0 for none), kutija the box typed into, tekst the
    // text, and vidi the numbers expected, in the order shown.
    struct Slucaj {
        int plId;
        const char* kutija;
        const char* tekst;
        QStringList vidi;
    };
    // "alfa" finds orders by the partner's name and "ram" by the note, both regardless of case. A
    // preset partner narrows the search further: "ram" alone gives 002 and 013, with partner a
    // only 013. The number box matches inside the number, so "13" finds "013/26".
    const Slucaj slucajevi[] = {
        {0, "txtNaziv", "", {n1, n2, n13}},  {a, "txtNaziv", "", {n1, n13}},
        {0, "txtNaziv", "alfa", {n1, n13}},  {0, "txtNaziv", "ram", {n2, n13}},
        {a, "txtNaziv", "ram", {n13}},       {0, "txtBrDok", "13", {n13}},
        {0, "txtBrDok", "0", {n1, n2, n13}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(std::string(c.kutija) + " " + c.tekst);
        // A new chooser for each case, so no text or partner is carried over from the one before.
        // The preset must be in place before Ucitaj reads the list.
        IzborOkvir izbor(F_Radni_Nalog_Izbor());
        izbor.setProperty("Pl_Id", c.plId);
        izbor.Ucitaj();
        EXPECT_EQ(izbor.tekuciRed(), izbor.brojRedova() - 1);  // opens on the last order
        // Setting the text is enough to filter; no button is pressed. Column 0, read below, holds
        // the order's number.
        deo<QLineEdit>(izbor, QLatin1String(c.kutija))->setText(tRadniNalog(c.tekst));
        QStringList vidi;
        for (int r = 0; r < izbor.brojRedova(); ++r) vidi << izbor.tekst(r, 0);
        EXPECT_EQ(vidi, c.vidi);
    }
    IzborOkvir izbor(F_Radni_Nalog_Izbor());
    izbor.setProperty("Pl_Id", a);
    izbor.Ucitaj();
    // Leaves one row, so the choice below can only be the third order.
    deo<QLineEdit>(izbor, tRadniNalog("txtBrDok"))->setText(tRadniNalog("013"));
    izbor.cmdOdaberi_Click();
    EXPECT_EQ(izbor.property("Znl_Id").toInt(), n3);
    EXPECT_EQ(izbor.property("Znl_Br_Dok").toString(), tRadniNalog("013/26"));
    // The title handed back is the order's note.
    EXPECT_EQ(izbor.property("Znl_Naslov").toString(), tRadniNalog("Ram"));
    // The preset partner does not come back as a result: it was set to a and reads 0 after the
    // choice.
    EXPECT_EQ(izbor.property("Pl_Id").toInt(), 0);
    IzborOkvir odustao(F_Radni_Nalog_Izbor());
    odustao.Ucitaj();
    // After a cancel the id is 0 and the number empty, which is how a caller tells it from a
    // choice.
    odustao.reject();
    EXPECT_EQ(odustao.property("Znl_Id").toInt(), 0);
    EXPECT_EQ(odustao.property("Znl_Br_Dok").toString(), QString());
}

TEST_F(RadniNalogDb, RegistarDodajIzmeniBrisi) {
    const int z = nalog(1, "001/26", QDate(2026, 6, 1), 0, "prvi");
    F_Radni_Nalog_List f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    // An order without requisitions or handovers has a null difference, not 0.
    EXPECT_TRUE(f.vrednost(tRadniNalog("Razlika")).isNull());
    {
        // The answer must be in place before the command, because the modal dialog holds up
        // Komanda until it is closed. The block limits the answer to this one command.
        test::ModalniOdgovori m({[](QWidget& d) {
            deo<QLineEdit>(d, tRadniNalog("txtNapomena"))->setText(tRadniNalog("drugi"));
            klikni(d, "cmdSnimi");
        }});
        f.Komanda(tRadniNalog("Dodaj"));
    }
    ASSERT_EQ(f.brojRedova(), 2);
    // The add leaves the register on the new row, numbered one past "001/26".
    EXPECT_EQ(f.vrednost(tRadniNalog("Znl_Br_Dok")).toString(), tRadniNalog("002/26"));
    EXPECT_EQ(f.vrednost(tRadniNalog("Znl_Napomena")).toString(), tRadniNalog("drugi"));
    // Back to the first order, since the add moved the current row.
    f.PostaviRed(0);
    {
        test::ModalniOdgovori m({[](QWidget& d) {
            deo<QLineEdit>(d, tRadniNalog("txtNapomena"))->setText(tRadniNalog("izmenjen"));
            klikni(d, "cmdSnimi");
        }});
        f.Komanda(tRadniNalog("Izmeni"));
    }
    EXPECT_EQ(f.vrednost(tRadniNalog("Znl_Napomena")).toString(), tRadniNalog("izmenjen"));
    // Posted: the warning, no dialog, no question.
    Sql::izvrsi(db(), tRadniNalog("UPDATE Zag_Nal SET Znl_Proknjizeno_Rob = -1 WHERE Znl_Id = :z"),
                {{tRadniNalog("z"), z}});
    {
        // No answers are queued, and the list of dialogs shown must stay empty for both commands.
        test::ModalniOdgovori m;
        f.Komanda(tRadniNalog("Izmeni"));
        f.Komanda(tRadniNalog("Brisi"));
        EXPECT_TRUE(m.prikazane.empty());
    }
    // One warning for each of the two commands; the add and the change before them raised none.
    EXPECT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke.back().tekst, tRadniNalog("Radni nalog je proknji`en u robno!"));
    // Refused by the database (a line names the order): the row stays; then deleted.
    f.PostaviRed(1);
    const int drugi = f.vrednost(tRadniNalog("Znl_Id")).toInt();
    // A line that points to the order makes the database refuse its delete.
    Sql::izvrsi(db(), tRadniNalog("INSERT INTO Stv_Nal (Znl_Id, Snl_Red_Br) VALUES (:z, 1)"),
                {{tRadniNalog("z"), drugi}});
    // The reply that lets the delete go ahead. It is set again before the second attempt.
    poruke.odgovori = {6};
    f.Komanda(tRadniNalog("Brisi"));
    EXPECT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(poruke.poruke.back().tekst, tRadniNalog("Neuspe{no brisanje"));
    Sql::izvrsi(db(), tRadniNalog("DELETE FROM Stv_Nal WHERE Znl_Id = :z"),
                {{tRadniNalog("z"), drugi}});
    poruke.odgovori = {6};
    f.Komanda(tRadniNalog("Brisi"));
    EXPECT_EQ(f.brojRedova(), 1);
    // The order left is the posted one.
    EXPECT_EQ(f.vrednost(tRadniNalog("Znl_Id")).toInt(), z);
}

}  // namespace

// A classic order's values: its materials from the requisitions that name it, its products from
// the handovers (quantity x price, 3.333 @ 99.99 with its cents).
TEST_F(RadniNalogDb, VrednostiIzTrebovanjaIPredajnica) {
    const int z = nalog(1, "001/26", QDate(2026, 6, 1));
    const int r = roba(tRadniNalog("M1"));
    clsTrebovanje t;
    // The id z passed here, and to the handover below, ties the document to the order; the order's
    // values are summed through that link.
    const int ztr = t.Dodaj(lager, 0, 0, 0, z, 1, tRadniNalog("1"),
                            QDateTime(QDate(2026, 6, 2), QTime(0, 0)), {});
    t.DodajStavku(ztr, r, 1, 3.333, 99.99, 0);
    t.DodajStavku(ztr, r, 2, 1, 0.5, 0);
    clsPredajnica p;
    const int zpr = p.Dodaj(lager, 0, 0, 0, z, 1, tRadniNalog("1"),
                            QDateTime(QDate(2026, 6, 3), QTime(0, 0)), {});
    p.DodajStavku(zpr, 0, r, 1, 2, 250.25);
    // Vidi reads the order into rsZJedno, with its values as columns. Materials: 3.333 x 99.99 + 1
    // x 0.5 = 333.76667, so rounding a line to cents would fail the tolerance. Products: 2 x
    // 250.25 = 500.5.
    rn.Vidi(z);
    ASSERT_FALSE(rn.rsZJedno.Eof());
    EXPECT_NEAR(rn.rsZJedno.value(tRadniNalog("Vrednost_Materijala")).toDouble(),
                3.333 * 99.99 + 0.5, 1e-9);
    EXPECT_NEAR(rn.rsZJedno.value(tRadniNalog("Vrednost_Proizvoda")).toDouble(), 500.5, 1e-9);
}

// The bills as requisitions read them: every bill of a product, the first one's quantity and
// its material lines without the operations; and the invoice register's handover line.
TEST_F(RadniNalogDb, SastavniceZaTrebovanjaIPredajnicaRacuna) {
    // The session is shared beyond this test, so the firm set here is put back to 0 at the end.
    sesija().lngKomId = 1;
    const int proizvod = roba(tRadniNalog("P")), m = roba(tRadniNalog("M"));
    const int zs = id(tRadniNalog("INSERT INTO Zag_Sast (Kom_Id, Rob_Id, Zs_Red_Br, Zs_Kolicina, "
                                  "Zs_Poslovna_Tajna) VALUES (1, :r, 1, 2, 0) RETURNING Zs_Id"),
                      {{tRadniNalog("r"), proizvod}});
    Sql::izvrsi(db(),
                tRadniNalog("INSERT INTO Stv_Sast (Zs_Id, Rob_Id, Ss_Red_Br, Ss_Kolicina, "
                            "Ss_Skart_Procenat) VALUES (:z, :m, 1, 1.5, 10)"),
                {{tRadniNalog("z"), zs}, {tRadniNalog("m"), m}});
    // A line with no article: it must not turn up among the materials below.
    Sql::izvrsi(db(),
                tRadniNalog("INSERT INTO Stv_Sast (Zs_Id, Op_Id, Ss_Red_Br, Ss_Kolicina) VALUES "
                            "(:z, NULL, 2, 3)"),
                {{tRadniNalog("z"), zs}});
    const SastavniceTrebovanja::Usluge& u = SastavniceTrebovanja::usluge();
    // The services are reached through a table of functions, so both are checked to be set before
    // they are called.
    ASSERT_TRUE(u.sastavnice && u.prva);
    EXPECT_EQ(u.sastavnice(db(), 1, proizvod), std::vector<int>{zs});
    // An article used only as a material has no bill of its own.
    EXPECT_TRUE(u.sastavnice(db(), 1, m).empty());
    const auto b = u.prva(db(), 1, proizvod, false);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->zsId, zs);
    EXPECT_NEAR(b->kolicina, 2, 1e-9);
    // Two lines are stored, but only the one with an article is returned.
    ASSERT_EQ(b->materijali.size(), 1u);
    EXPECT_EQ(b->materijali[0].robId, m);
    // The scrap is handed on as a percentage, 10 and not 0.1.
    EXPECT_NEAR(b->materijali[0].skartProcenat, 10, 1e-9);

    clsPredajnica p;
    const int zpr = p.Dodaj(lager, 0, 0, 0, 0, 1, tRadniNalog("1"),
                            QDateTime(QDate(2026, 6, 3), QTime(0, 0)), {});
    ASSERT_TRUE(PredajnicaRacuna::usluge().dodajStavku);
    // Adds the line through the service the invoice register uses; it is read back through
    // clsPredajnica to show that the bill's id and the price were stored.
    EXPECT_TRUE(PredajnicaRacuna::usluge().dodajStavku(zpr, zs, proizvod, 1, 2, 10.5));
    // Stavke returns the lines last listed, so the listing comes first.
    p.IzlistajStavke(zpr);
    const std::vector<StavkaTrebovanja> v = p.Stavke();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].zsId, zs);
    EXPECT_NEAR(v[0].cena, 10.5, 1e-9);
    sesija().lngKomId = 0;
}
