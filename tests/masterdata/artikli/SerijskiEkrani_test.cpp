// The serial-number screens: the movements screen's direction by document code, delete and its
// enabling, the literal filter, editing in both grids and the print filter; the chooser's
// assignment up to the line's quantity, taking off, and the plain-choice mode.
#include "data/Sql.h"
#include "masterdata/artikli/F_Serijski_Brojevi.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace zorel;

namespace {

QString tSerijskiEkrani(const char* s) { return QString::fromUtf8(s); }

// Rows are prepared through sb and the screens then read and write the same tables, so an effect
// can be checked both on the form and in the database. The screens take a document by code in
// strDok, while DodajStavku needs the id, which is why dokUR and dokIR are resolved here.
class SerijskiEkraniDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        rob = Sql::skalar(
                  db(),
                  tSerijskiEkrani("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, Rob_NAZIV) "
                                  "VALUES (1, 13, 4, '1', 'Bušilica') RETURNING Rob_Id"))
                  .toInt();
        dokUR = SerijskiBrojevi::DokId(tSerijskiEkrani("UR"));
        dokIR = SerijskiBrojevi::DokId(tSerijskiEkrani("IR"));
    }
    // The column name is joined into the SQL because a placeholder can stand only for a value;
    // callers pass fixed names. COALESCE gives 0 for a serial number without movements.
    double zbir(const char* kolona, int sbId) {
        return Sql::skalar(
                   db(),
                   tSerijskiEkrani("SELECT COALESCE(SUM(") + QLatin1String(kolona) +
                       tSerijskiEkrani("), 0) FROM Serijski_Brojevi_Promene WHERE Sb_Id = :i"),
                   {{tSerijskiEkrani("i"), sbId}})
            .toDouble();
    }
    int broj(const QString& sql) { return Sql::skalar(db(), sql).toInt(); }
    test::TestRukovalac poruke;
    clsSerijskiBrojevi sb;
    int rob = 0, dokUR = 0, dokIR = 0;
};

// The direction of a new movement by the document code.
TEST_F(SerijskiEkraniDb, SmerPoDokumentu) {
    ASSERT_GT(dokUR, 0);
    struct Slucaj {
        const char* dok;
        double ulaz, izlaz;
    };
    int ident = 500;
    // Each round opens a new form on the same article with its own line number (501, 502, 503),
    // while the numbers added earlier stay in the database. That is why the row count is taken
    // before each add rather than assumed.
    for (const Slucaj& c : {Slucaj{"UR", 1, 0}, Slucaj{"IR", 0, 1}, Slucaj{"PS", 1, 0}}) {
        F_Serijski_Brojevi f;
        f.strDok = QLatin1String(c.dok);
        f.lngIdent = ++ident;
        f.lngRobId = rob;
        f.strRoba = tSerijskiEkrani("Bušilica");
        f.Ucitaj();
        const int pre = f.brojRedova();
        // With rows the option dialog asks; "Nova katalo{ka oznaka" adds a serial number.
        test::ModalniOdgovori modalni({[](QWidget& w) { test::klikni(w, "cmdOdaberi"); }});
        f.cmdDodaj_Click();
        ASSERT_EQ(f.brojRedova(), pre + 1) << c.dok;
        // A new number is stored as 'zzz', so from the second round on several rows share that
        // text; the highest id is the one just added.
        const int sbId =
            broj(tSerijskiEkrani("SELECT MAX(Sb_Id) FROM Serijski_Brojevi WHERE Sb_Broj = 'zzz'"));
        EXPECT_DOUBLE_EQ(zbir("Sbp_Ulaz", sbId), c.ulaz) << c.dok;
        EXPECT_DOUBLE_EQ(zbir("Sbp_Izlaz", sbId), c.izlaz) << c.dok;
        EXPECT_EQ(
            broj(tSerijskiEkrani("SELECT Sbp_Ident FROM Serijski_Brojevi_Promene WHERE Sb_Id = ") +
                 QString::number(sbId)),
            ident);
        // isHidden() reports the button's own state; isVisible() would also be false while the
        // form is not on screen.
        EXPECT_FALSE(f.findChild<QPushButton*>(tSerijskiEkrani("cmdDodaj"))->isHidden());
        EXPECT_TRUE(f.findChild<QPushButton*>(tSerijskiEkrani("cmdRoba"))->isHidden());
        f.close();
    }
}

TEST_F(SerijskiEkraniDb, Ekran) {
    // SN-1 has one movement and a balance of 1; O'Neil 2 has two, 1 in and 1 out, and a balance of
    // 0. The delete and print checks below rest on this difference.
    const int jedan = sb.Dodaj(rob, tSerijskiEkrani("SN-1"), 0, {}, {}, {});
    const int dva = sb.Dodaj(rob, tSerijskiEkrani("O'Neil 2"), 0, {}, {}, {});
    ASSERT_GT(sb.DodajStavku(jedan, dokUR, 1, 1, 0), 0);
    ASSERT_GT(sb.DodajStavku(dva, dokUR, 2, 1, 0), 0);
    ASSERT_GT(sb.DodajStavku(dva, dokIR, 3, 0, 1), 0);

    F_Serijski_Brojevi f;
    f.lngRobId = rob;
    f.strRoba = tSerijskiEkrani("Bušilica");
    f.Ucitaj();
    EXPECT_TRUE(f.findChild<QPushButton*>(tSerijskiEkrani("cmdDodaj"))->isHidden());
    ASSERT_EQ(f.brojRedova(), 2);
    auto* brisi = f.findChild<QPushButton*>(tSerijskiEkrani("cmdBrisi"));
    // Rows are found by their text since the filter and the edits change the list. A match stays
    // the current row, which later steps use through vrednost(), tekuciRed() and the lower grid;
    // without a match the last row is left current and false comes back.
    const auto naBroj = [&](const QString& broj) {
        for (int r = 0; r < f.brojRedova(); ++r) {
            f.PostaviRed(r);
            if (f.vrednost(tSerijskiEkrani("Sb_Broj")).toString() == broj) return true;
        }
        return false;
    };
    // Two movements: no delete.
    ASSERT_TRUE(naBroj(tSerijskiEkrani("O'Neil 2")));
    EXPECT_EQ(f.sGrid()->model()->rowCount(), 2);
    EXPECT_FALSE(brisi->isEnabled());
    ASSERT_TRUE(naBroj(tSerijskiEkrani("SN-1")));
    EXPECT_TRUE(brisi->isEnabled());

    // The filter takes the apostrophe as it stands; an empty box shows every row.
    auto* txtBroj = f.findChild<QLineEdit*>(tSerijskiEkrani("txtBroj"));
    txtBroj->setText(tSerijskiEkrani("o'n"));
    // setText() and clear() do not emit textEdited, which Qt keeps for editing by the user, so the
    // signal is sent by hand. Finding "O'Neil 2" by "o'n" also shows that the filter ignores case.
    Q_EMIT txtBroj->textEdited(txtBroj->text());
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.vrednost(tSerijskiEkrani("Sb_Broj")).toString(), tSerijskiEkrani("O'Neil 2"));
    txtBroj->clear();
    Q_EMIT txtBroj->textEdited(QString());
    EXPECT_EQ(f.brojRedova(), 2);

    // The number edited in place is saved trimmed.
    ASSERT_TRUE(naBroj(tSerijskiEkrani("SN-1")));
    const int k = f.zGrid()->model()->columnCount();
    // The column is looked up by the field name kept under Qt::UserRole + 1, so the test does not
    // depend on the column order; -1 means it is absent.
    int kolBroj = -1;
    for (int i = 0; i < k; ++i)
        if (f.zGrid()->model()->headerData(i, Qt::Horizontal, Qt::UserRole + 1).toString() ==
            tSerijskiEkrani("Sb_Broj"))
            kolBroj = i;
    ASSERT_GE(kolBroj, 0);
    // The edit goes through the model as a cell editor would send it, into the row naBroj() made
    // current.
    ASSERT_TRUE(f.zGrid()->model()->setData(f.zGrid()->model()->index(f.tekuciRed(), kolBroj),
                                            tSerijskiEkrani(" SN-1A "), Qt::EditRole));
    EXPECT_EQ(
        Sql::skalar(db(), tSerijskiEkrani("SELECT Sb_Broj FROM Serijski_Brojevi WHERE Sb_Id = :i"),
                    {{tSerijskiEkrani("i"), jedan}})
            .toString(),
        tSerijskiEkrani("SN-1A"));

    // A movement edited in the lower grid: the upper row's totals follow.
    ASSERT_TRUE(naBroj(tSerijskiEkrani("SN-1A")));
    QAbstractItemModel* sm = f.sGrid()->model();
    int kolUlaz = -1;
    for (int i = 0; i < sm->columnCount(); ++i)
        if (sm->headerData(i, Qt::Horizontal, Qt::UserRole + 1).toString() ==
            tSerijskiEkrani("Sbp_Ulaz"))
            kolUlaz = i;
    ASSERT_GE(kolUlaz, 0);
    // The single movement goes from 1 to 4, so Stanje becomes 4 - 0 = 4 in the upper row with no
    // reload by the test.
    ASSERT_TRUE(sm->setData(sm->index(0, kolUlaz), 4.0, Qt::EditRole));
    EXPECT_DOUBLE_EQ(f.vrednost(tSerijskiEkrani("Stanje")).toDouble(), 4);
    EXPECT_DOUBLE_EQ(zbir("Sbp_Ulaz", jedan), 4);

    // Printing without zero quantities hides the balance of 0; afterwards the list shows every
    // row with a balance of 0 or more.
    poruke.odgovori = {7};
    test::ModalniOdgovori modalni;
    f.Command1_Click();
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, tSerijskiEkrani("@elite li {tampati nula koli~ine?"));
    EXPECT_EQ(f.brojRedova(), 2);

    // Delete through the class: the serial number goes with its movement.
    ASSERT_TRUE(naBroj(tSerijskiEkrani("SN-1A")));
    f.cmdBrisi_Click();
    EXPECT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(broj(tSerijskiEkrani("SELECT COUNT(*) FROM Serijski_Brojevi_Promene WHERE Sb_Id = ") +
                   QString::number(jedan)),
              0);
    f.close();
}

TEST_F(SerijskiEkraniDb, Izbor) {
    // The balances prepared here are 3 for A, 5 for B and 1 - 1 = 0 for C.
    const int tri = sb.Dodaj(rob, tSerijskiEkrani("A"), 0, {}, {}, {});
    const int pet = sb.Dodaj(rob, tSerijskiEkrani("B"), 0, {}, {}, {});
    const int nula = sb.Dodaj(rob, tSerijskiEkrani("C"), 0, {}, {}, {});
    sb.DodajStavku(tri, dokUR, 1, 3, 0);
    sb.DodajStavku(pet, dokUR, 1, 5, 0);
    sb.DodajStavku(nula, dokUR, 1, 1, 0);
    sb.DodajStavku(nula, dokIR, 99, 0, 1);
    constexpr int kLinija = 40;
    const auto red = [](F_Serijski_Brojevi_Izbor& f, const char* broj) {
        for (int r = 0; r < f.brojRedova(); ++r)
            if (f.vrednost(r, tSerijskiEkrani("Sb_Broj")).toString() == QLatin1String(broj))
                return r;
        return -1;
    };

    F_Serijski_Brojevi_Izbor f;
    f.strDok = tSerijskiEkrani("IR");
    f.lngIdent = kLinija;
    f.lngRobId = rob;
    f.dblKolicina = 5;
    f.Ucitaj();
    EXPECT_FALSE(f.samoCitanje());
    ASSERT_EQ(f.brojRedova(), 2);  // the zero balance only with blnVidiNule
    // A holds 3 of the 5 wanted and gives them all, leaving 5 - 3 = 2. B holds 5 but gives only
    // those 2, which brings the remainder to 0.
    f.Izaberi(red(f, "A"));
    EXPECT_DOUBLE_EQ(f.ostatak(), 2);
    EXPECT_DOUBLE_EQ(zbir("Sbp_Izlaz", tri), 3);
    f.Izaberi(red(f, "B"));
    EXPECT_DOUBLE_EQ(f.ostatak(), 0);
    EXPECT_DOUBLE_EQ(zbir("Sbp_Izlaz", pet), 2);  // at most what remained
    EXPECT_GT(f.vrednost(red(f, "B"), tSerijskiEkrani("Pripada")).toDouble(), 0);
    // Taking one off resets the quantity to cover to the whole line.
    f.Izaberi(red(f, "A"));
    // The second choice of A cancels its outgoing quantity. The remainder is 5, not the 3 that A
    // returned, since it is counted from the whole line again.
    EXPECT_DOUBLE_EQ(f.ostatak(), 5);
    EXPECT_DOUBLE_EQ(zbir("Sbp_Izlaz", tri), 0);
    EXPECT_DOUBLE_EQ(f.vrednost(red(f, "A"), tSerijskiEkrani("Pripada")).toDouble(), 0);
    f.cmdOdustani_Click();
    EXPECT_DOUBLE_EQ(f.dblKolicina, 0);

    // An incoming line: read-only.
    {
        F_Serijski_Brojevi_Izbor u;
        u.strDok = tSerijskiEkrani("UR");
        u.lngIdent = 1;
        u.lngRobId = rob;
        u.dblKolicina = 1;
        u.blnVidiNule = true;
        u.Ucitaj();
        EXPECT_TRUE(u.samoCitanje());
        EXPECT_EQ(u.brojRedova(), 3);
        u.Izaberi(0);
        // Four movements come from the preparation and one is left from the choices above, so
        // Izaberi() on the read-only list added none.
        EXPECT_EQ(broj(tSerijskiEkrani("SELECT COUNT(*) FROM Serijski_Brojevi_Promene")), 5);
    }
    // Plain choice: the id back, no movement written.
    {
        F_Serijski_Brojevi_Izbor c;
        c.strDok = tSerijskiEkrani("IR");
        c.lngIdent = 77;
        c.lngRobId = rob;
        c.blnCistIzbor = true;
        // C has a balance of 0 and would be left out without this flag, and red() would then
        // return -1.
        c.blnVidiNule = true;
        c.Ucitaj();
        const int pre = broj(tSerijskiEkrani("SELECT COUNT(*) FROM Serijski_Brojevi_Promene"));
        c.Izaberi(red(c, "C"));
        EXPECT_EQ(c.lngSbId, nula);
        EXPECT_EQ(c.result(), int(QDialog::Accepted));
        EXPECT_EQ(broj(tSerijskiEkrani("SELECT COUNT(*) FROM Serijski_Brojevi_Promene")), pre);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
