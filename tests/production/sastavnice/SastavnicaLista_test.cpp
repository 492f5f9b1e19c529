// The bills-of-materials screens: the where-used report per bill quantity and the secret rule,
// the copy renumbering its lines, lines of a material or of an operation, the secret mark kept
// by a sign-in that may not see it, and a refused delete keeping the row.
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "data/Upisnik.h"
#include "production/sastavnice/F_Sastavnica_Det.h"
#include "production/sastavnice/F_Sastavnica_Lista.h"
#include "production/sastavnice/Sastavnice.h"
#include "production/sastavnice/clsSastavnica.h"
#include "production/sifarnici/clsOperacije.h"
#include "stock/kartica/IzvoriKartice.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>

#include <cmath>
#include <map>

using namespace zorel;
using test::deo;
using test::klikni;

namespace {

QString tSastavnicaLista(const char* s) { return QString::fromUtf8(s); }
// The key of the test's stock source: the same one must register and remove it.
const QString kKod = QStringLiteral("SASTPROBA");

// Fixture for the bill screens: adds to the stock database a small receipts table, registered as a
// source of stock movements, and a second location. With these a test can give the where-used
// report exact receipts by article, date and place.
class SastavnicaListaDb : public test::LagerDb {
  protected:
    // The order matters: the base opens the database, the table is made before a source reads it,
    // the catalogue is forgotten so the new table is seen, and the sources are renewed after the
    // registration.
    void SetUp() override {
        LagerDb::SetUp();
        Shema::izvrsiDdl(
            db(),
            tSastavnicaLista("CREATE TABLE Prijem_Probe (Pp_Id INTEGER, Zlg_Id INTEGER, "
                             "Rob_Id INTEGER, Pp_Datum DATETIME, Kol_Ul DOUBLE PRECISION);\n"));
        Sql::zaboraviKatalog();
        {
            Zamene zamene;
            // The query must supply the columns of a movement source. Article, location, date and
            // received quantity come from the table; the rest are constants or nulls the tests do
            // not depend on.
            IzvoriKartice::registruj(
                kKod, {.upit = tSastavnicaLista(
                           "SELECT Zlg_Id, NULL AS Mag_Id, Rob_Id, Pp_Id AS ID, 'PP' AS "
                           "Dnev_Dok, 1 AS Dnev_Red_Br, 'Proba' AS Dnev_Opis, NULL AS "
                           "Dok_Id, NULL AS Pl_Id, Pp_Datum AS Datum, '1' AS Br_Dok, Kol_Ul, "
                           "0 AS Kol_Izl, 0 AS Pros_cen, 0 AS Nab_Vred_Ul, 0 AS "
                           "Nab_Vred_Izl, 0 AS Prod_Cen, 0 AS Prod_Vred_Ul, 0 AS "
                           "Prod_Vred_Izl FROM Prijem_Probe")});
        }
        IzvoriKartice::obnovi(db());
        magacin =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
               "VALUES (1, 2, 'Magacin', -1) RETURNING Zlg_Id");
        sesija().lngZlgRedBr = 1;  // the shop of this workstation (the fixture's location)
    }
    // Undoes SetUp in reverse: the source is removed and the sources renewed before the table is
    // dropped, so none is left reading a table that is gone. The session's values are reset
    // because they outlive the test.
    void TearDown() override {
        sesija().blnVidetiTajnovite = false;
        sesija().lngZlgRedBr = 0;
        {
            Zamene zamene;
            IzvoriKartice::odjavi(kKod);
        }
        IzvoriKartice::obnovi(db());
        Sql::izvrsi(db(), tSastavnicaLista("DROP TABLE Prijem_Probe"));
        Sql::zaboraviKatalog();
        LagerDb::TearDown();
    }
    int n_ = 0;
    // Books one receipt, with a running number as its id. The location decides whether the report
    // counts it: magacin does, lager is the local shop.
    void prijem(int robId, double kolicina, const QDateTime& datum, int zlgId) {
        Sql::izvrsi(db(), tSastavnicaLista("INSERT INTO Prijem_Probe VALUES (:i, :z, :r, :d, :k)"),
                    {{tSastavnicaLista("i"), ++n_},
                     {tSastavnicaLista("z"), zlgId},
                     {tSastavnicaLista("r"), robId},
                     {tSastavnicaLista("d"), datum},
                     {tSastavnicaLista("k"), kolicina}});
    }
    static QDateTime dan(int m, int d, int h = 0) {
        return QDateTime(QDate(2026, m, d), QTime(h, 0));
    }
    // The ordinals of a bill's lines in the order the class lists them. It uses the shared s, so
    // it replaces whatever s.rsSlista held.
    QList<int> redovi(int zsId) {
        QList<int> l;
        s.IzlistajStavke(zsId);
        for (s.rsSlista.MoveFirst(); !s.rsSlista.Eof(); s.rsSlista.MoveNext())
            l << s.rsSlista.value(tSastavnicaLista("Ss_Red_Br")).toInt();
        return l;
    }
    int magacin = 0;
    clsSastavnica s;
    test::TestRukovalac poruke;
};

// Per bill: the product's receipts in the period outside the local shop, times the line's
// gross quantity, per the bill's quantity; a secret bill only for who may see it.
TEST_F(SastavnicaListaDb, GdeUcestvujeMaterijal) {
    const int p = roba(tSastavnicaLista("P")), q = roba(tSastavnicaLista("Q")),
              r = roba(tSastavnicaLista("R")), m = roba(tSastavnicaLista("M")),
              prazan = roba(tSastavnicaLista("X"));
    // The arguments are the product, ordinal, quantity yielded, name, note and secret mark. Bill
    // b2 yields 2, b3 is secret, and the product of b4 never gets a receipt.
    const int b1 = s.Dodaj(p, 1, 1, QString(), QString(), false);
    const int b2 = s.Dodaj(q, 2, 2, QString(), QString(), false);
    const int b3 = s.Dodaj(r, 3, 1, QString(), QString(), true);
    const int b4 = s.Dodaj(prazan, 4, 1, QString(), QString(), false);
    // The arguments are the bill, article, operation, ordinal, quantity and scrap percentage.
    s.DodajStavku(b1, m, 0, 1, 2, 5);
    s.DodajStavku(b2, m, 0, 1, 4, 0);
    s.DodajStavku(b3, m, 0, 1, 1, 0);
    s.DodajStavku(b4, m, 0, 1, 1, 0);
    // A second line on b1: its 9 must not enter the value of m.
    s.DodajStavku(b1, roba(tSastavnicaLista("N")), 0, 2, 9, 0);  // another material
    prijem(p, 10, dan(3, 1), magacin);
    // The period ends on 31 December as a date, so a comparison with that day's midnight would
    // lose this receipt of 15:00.
    prijem(p, 1, dan(12, 31, 15), magacin);  // the last day, with a time of day
    prijem(p, 5, dan(3, 1), lager);          // the local shop
    // Midnight just after the period: the nearest moment that must be left out.
    prijem(p, 7, QDateTime(QDate(2027, 1, 1), QTime(0, 0)), magacin);
    prijem(q, 6, dan(5, 5), magacin);
    prijem(r, 3, dan(5, 5), magacin);

    for (const bool tajne : {false, true}) {
        SCOPED_TRACE(tajne);
        RecordSet rs = production::sastavnice::gdeUcestvuje(db(), 1, m, QDate(2026, 1, 1),
                                                            QDate(2026, 12, 31), 1, tajne);
        std::map<int, QVariant> v;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            v[rs.value(tSastavnicaLista("Zs_Id")).toInt()] = rs.value(tSastavnicaLista("Vrednost"));
        // Checked first because reading a missing key of the map would add an empty value, and b4
        // would then pass as null.
        ASSERT_EQ(v.size(), tajne ? 4u : 3u);
        // Receipts 10 + 1 = 11, without the 5 of the local shop and the 7 of the next year. The
        // line's 2 with 5 % scrap is 2.1, so 11 x 2.1 = 23.1.
        EXPECT_NEAR(v[b1].toDouble(), 11 * 2 * 1.05, 1e-9);
        // 6 received x 4 per bill / 2 yielded = 12.
        EXPECT_NEAR(v[b2].toDouble(), 6 * 4 / 2.0, 1e-9);
        // A bill whose product had no receipts is still listed, with a null value and not 0.
        EXPECT_TRUE(v[b4].isNull());
        if (tajne) {
            EXPECT_NEAR(v[b3].toDouble(), 3, 1e-9);
        }
    }
}

// The copy gets the firm's next ordinal and its lines 1, 2, 3; the change dialog opens on it.
TEST_F(SastavnicaListaDb, KopijaPrenumerise) {
    const int p = roba(tSastavnicaLista("P"));
    const int b = s.Dodaj(p, 4, 1, tSastavnicaLista("Osnovna"), QString(), false);
    // Added out of order and with gaps, so a copy that kept the old ordinals would show.
    for (int rb : {7, 1, 3}) s.DodajStavku(b, roba(QString::number(rb)), 0, rb, rb, 0);
    F_Sastavnica_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    int otvoren = 0;
    {
        // Notes which bill the dialog opened on, then cancels. The copy is already stored by then,
        // so the cancel does not take it back.
        test::ModalniOdgovori m({[&](QWidget& d) {
            otvoren = d.property("Zs_Id").toInt();
            klikni(d, "cmdOdustani");
        }});
        f.Kopiraj();
    }
    ASSERT_EQ(f.brojRedova(), 2);
    // The list has moved to the copy; its ordinal below is 4 + 1 = 5.
    const int kopija = f.vrednost(tSastavnicaLista("Zs_Id")).toInt();
    EXPECT_NE(kopija, b);
    EXPECT_EQ(otvoren, kopija);
    EXPECT_EQ(f.vrednost(tSastavnicaLista("Zs_Red_Br")).toInt(), 5);
    EXPECT_EQ(f.vrednost(tSastavnicaLista("Zs_Naziv")).toString(), tSastavnicaLista("Osnovna"));
    EXPECT_EQ(redovi(kopija), (QList<int>{1, 2, 3}));
    // The original keeps its ordinals and is listed by them, 1, 3, 7.
    EXPECT_EQ(redovi(b), (QList<int>{1, 3, 7}));
    // The grid of lines follows the current row, here the copy with its three lines.
    EXPECT_EQ(f.gridStavki()->model()->rowCount(), 3);
}

// The article chooser first, then the operation chooser; both cancelled add nothing.
TEST_F(SastavnicaListaDb, StavkaMaterijalaIliOperacije) {
    const int p = roba(tSastavnicaLista("P"));
    const int b = s.Dodaj(p, 1, 1, QString(), QString(), false);
    clsOperacije op;
    const int o =
        op.Dodaj(750, tSastavnicaLista("001"), tSastavnicaLista("Sečenje"), 3, QString(), false, 0);
    F_Sastavnica_Lista f;
    f.Show();
    // The handler gets a plain QWidget, so the dialog's slot is called by name.
    const auto odustani = [](QWidget& d) { QMetaObject::invokeMethod(&d, "reject"); };
    {
        // The answers are used in the order the dialogs open; two shown proves that cancelling the
        // article leads on to the operation.
        test::ModalniOdgovori m({odustani, odustani});
        f.DodajStavku();
        EXPECT_EQ(m.prikazane.size(), 2u);
    }
    EXPECT_TRUE(redovi(b).isEmpty());
    {
        test::ModalniOdgovori m(
            {odustani, [](QWidget& d) { QMetaObject::invokeMethod(&d, "cmdOdaberi_Click"); }});
        f.DodajStavku();
    }
    s.IzlistajStavke(b);
    ASSERT_EQ(s.rsSlista.RecordCount(), 1);
    EXPECT_EQ(s.rsSlista.value(tSastavnicaLista("Op_Id")).toInt(), o);
    // A line holds either an article or an operation; the other stays null. The quantity starts at
    // 0 and is typed in afterwards.
    EXPECT_TRUE(s.rsSlista.value(tSastavnicaLista("Rob_Id")).isNull());
    EXPECT_EQ(s.rsSlista.value(tSastavnicaLista("Ss_Red_Br")).toInt(), 1);
    EXPECT_EQ(s.rsSlista.value(tSastavnicaLista("Ss_Kolicina")).toDouble(), 0);
    // Typing the quantity saves it.
    RecordSetModel* m = modRs::ModelGrida(f.gridStavki());
    const int k = m->recordSet().indeksPolja(tSastavnicaLista("Ss_Kolicina"));
    // Setting data in the edit role is what the grid's editor does. The line is listed again below
    // to show the value reached the database, not just the model.
    ASSERT_TRUE(m->setData(m->index(0, k), 2.5, Qt::EditRole));
    s.IzlistajStavke(b);
    EXPECT_DOUBLE_EQ(s.rsSlista.value(tSastavnicaLista("Ss_Kolicina")).toDouble(), 2.5);
}

// Who may not see secrets sees neither the secret bills nor the box, and a change keeps the
// mark; a delete the database refuses keeps the row.
TEST_F(SastavnicaListaDb, TajnaIBrisanje) {
    const int p = roba(tSastavnicaLista("P"));
    const int tajna = s.Dodaj(p, 1, 1, tSastavnicaLista("T"), QString(), true);
    const int javna = s.Dodaj(p, 2, 1, tSastavnicaLista("J"), QString(), false);
    // The right is set before the list and the dialog are made, so both are built under it.
    for (const bool vidi : {false, true}) {
        sesija().blnVidetiTajnovite = vidi;
        F_Sastavnica_Lista f;
        f.Show();
        EXPECT_EQ(f.brojRedova(), vidi ? 2 : 1);
        F_Sastavnica_Det d;
        d.EditMod = 1;
        d.Zs_Id = tajna;
        d.Ucitaj();
        // The dialog is never shown, so isVisible would be false in both cases; isVisibleTo tells
        // whether the box would appear with it.
        EXPECT_EQ(deo<QCheckBox>(d, tSastavnicaLista("chkPoslovnaTajna"))->isVisibleTo(&d), vidi);
        deo<QLineEdit>(d, tSastavnicaLista("txtNaziv"))->setText(tSastavnicaLista("Tajna 2"));
        klikni(d, "cmdSnimi");
        EXPECT_EQ(d.result(), QDialog::Accepted);
        // Reads the bill by its id, which works even in the pass without the right.
        s.Vidi(tajna);
        // Compared with 0 and not 1, because only zero means not secret.
        EXPECT_NE(s.rsZJedno.value(tSastavnicaLista("Zs_Poslovna_Tajna")).toInt(), 0);
        EXPECT_EQ(s.rsZJedno.value(tSastavnicaLista("Zs_Naziv")).toString(),
                  tSastavnicaLista("Tajna 2"));
    }
    // The right is still on from the last pass, so both bills are listed and the public one is in
    // row 1.
    F_Sastavnica_Lista f;
    f.Show();
    f.PostaviRed(1);
    ASSERT_EQ(f.vrednost(tSastavnicaLista("Zs_Id")).toInt(), javna);
    poruke.odgovori = {6};
    // With the hook set to 1 this delete fails and the row stays; it is cleared at once so that
    // the next delete can succeed.
    TestKuka::postavi(1);
    f.Komanda(tSastavnicaLista("Brisi"));
    TestKuka::postavi(0);
    EXPECT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(poruke.poruke.back().tekst, tSastavnicaLista("Neuspe{no brisanje"));
    poruke.odgovori = {6};
    f.Komanda(tSastavnicaLista("Brisi"));
    EXPECT_EQ(f.brojRedova(), 1);
    s.Vidi(javna);
    // The bill is gone from the database too: reading its id gives an empty record set.
    EXPECT_TRUE(s.rsZJedno.Eof());
}

}  // namespace
