/*
 * Checks the article list form against a test database, and the label builder against record sets
 * made in memory. The fixture writes articles with plain SQL, opens F_Rob_List, drives it through
 * commands, filter boxes or edits in the grid's model, and compares the grid with the expected
 * codes or with the stored row. Dialogs go to a modal handler that forwards them to odgovor, which
 * a test assigns before the command that opens one. Session rights and the session's process
 * number outlive a form, so they are reset around their use.
 */
#include "core/Modalno.h"
#include "core/prava/PrimeniPravaPristupa.h"
#include "core/prava/clsPravaPristupa.h"
#include "core/procesi/clsProcesi.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/artikli/Etikete.h"
#include "masterdata/artikli/F_Rob_List.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/RecordSetModel.h"
#include "ui/report/StranicaModel.h"

#include <QHeaderView>
#include <QTableView>

using namespace zorel;

namespace {

QString tRobList(const char* s) { return QString::fromUtf8(s); }

class RobListDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        PravaSesije::Ponisti();
        // The handler reads odgovor at each call, so a test may assign it after SetUp; while it is
        // empty the answer is 0. It captures this, which is why TearDown replaces it before the
        // fixture is destroyed.
        Modalno::postaviRukovaoca([this](QObject* f) { return odgovor ? odgovor(f) : 0; });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        PravaSesije::Ponisti();
        BazaTest::TearDown();
    }
    // Returns the new Rob_Id. Rate 4, unit 750 and the default type 13 refer to rows the test
    // database already holds; QVariant() as trId stores Null. The name is "Artikal " plus the
    // code, which the filter test relies on.
    int artikal(const char* sifra, const QVariant& trId = 13) {
        return Sql::skalar(
                   db(),
                   tRobList("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_NAZIV, "
                            "Rob_Cena) VALUES (1, :tr, 4, 750, :s, :n, 10) RETURNING Rob_Id"),
                   {{tRobList("tr"), trId},
                    {tRobList("s"), tRobList(sifra)},
                    {tRobList("n"), QString(tRobList("Artikal ") + tRobList(sifra))}})
            .toInt();
    }
    // The shown column of a field.
    static int kolona(const F_Rob_List& f, const char* polje) {
        // The match is on the field name in the header's UlogaPolja role, so the result is a model
        // column index and stays right when columns are moved on screen. -1 means the grid has no
        // such field.
        const QAbstractItemModel* m = f.grid()->model();
        for (int k = 0; k < m->columnCount(); ++k)
            if (m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString() ==
                tRobList(polje))
                return k;
        return -1;
    }
    // Keeps the grid's row order, so comparing with this list checks the sorting as well as the
    // content.
    QStringList sifre(const F_Rob_List& f) {
        QStringList l;
        const int k = kolona(f, "Rob_Sifra");
        for (int r = 0; r < f.brojRedova(); ++r)
            l << f.grid()->model()->index(r, k).data(Qt::EditRole).toString();
        return l;
    }
    std::function<int(QObject*)> odgovor;
    test::TestRukovalac poruke;
};

TEST_F(RobListDb, CenaZakljucanaBezPravaIzmene) {
    artikal("00001");
    PodaciProcesa proces;
    proces.naziv = proces.sistemskoIme = tRobList("Roba");
    proces.metod = tRobList("Show");
    proces.rbrMeni = 1;
    const int procId = clsProcesi().Dodaj(proces);
    clsPravaPristupa prava;
    const int ppId = prava.Dodaj(procId, 1, 0);
    // The stored right belongs to this process, so the session must name it before the form is
    // made.
    sesija().lngProcId = procId;
    for (bool izmena : {true, false}) {
        SCOPED_TRACE(izmena);
        PravaProcesa p;
        p.lista = p.vidi = p.dodaj = true;
        p.izmeni = izmena;
        ASSERT_TRUE(prava.Izmeni(ppId, p));
        // The right has just been changed in the database. Without this reset the second pass
        // could be judged by the rights read in the first.
        PravaSesije::Ponisti();
        F_Rob_List f;
        f.Show();
        const int cena = kolona(f, "Rob_Cena");
        // An index of -1 would make the checks below meaningless, so the test stops here when the
        // column is missing.
        ASSERT_GE(cena, 0);
        // The sixth column shown is the price.
        EXPECT_EQ(f.grid()->horizontalHeader()->visualIndex(cena), 5);
        // Only the price follows the edit right: it is locked exactly when izmena is false, while
        // the code column stays unlocked in both passes.
        EXPECT_EQ(modOpsti::KolonaZakljucana(f.grid(), cena), !izmena);
        EXPECT_FALSE(modOpsti::KolonaZakljucana(f.grid(), kolona(f, "Rob_Sifra")));
        f.close();
    }
    sesija().lngProcId = 0;
}

// An article added here is changed in place and priced before any reload (its id in Temp_Id);
// the price write keeps the other values as stored.
TEST_F(RobListDb, NoviRedIzmenaICena) {
    artikal("00001");
    artikal("00009", QVariant());  // without a type: never listed
    F_Rob_List f;
    f.Show();
    ASSERT_EQ(sifre(f), QStringList{tRobList("00001")});
    int novi = 0;
    // Stands in for the detail dialog. With EditMod 2 it inserts the article itself; in both uses
    // it hands the id back through Rob_Id, as the list expects. Later calls reuse novi, so the
    // change command gets the same article.
    odgovor = [&](QObject* o) {
        if (o->objectName() == tRobList("F_Rob_Det")) {
            if (o->property("EditMod").toInt() == 2) novi = artikal("00002");
            o->setProperty("Rob_Id", novi);
        }
        return 1;
    };
    f.Komanda(tRobList("Dodaj"));
    ASSERT_GT(novi, 0);
    ASSERT_EQ(f.brojRedova(), 2);
    // The row was added without a reload: Rob_Id is still 0 and the real id is in Temp_Id.
    // tekuciRobId has to bridge the two, or the commands below would work on article 0.
    EXPECT_EQ(f.vrednost(tRobList("Temp_Id")).toInt(), novi);
    EXPECT_EQ(f.vrednost(tRobList("Rob_Id")).toInt(), 0);
    EXPECT_EQ(f.tekuciRobId(), novi);

    // Changed elsewhere; the change dialog (cancelled) brings the stored row.
    Sql::izvrsi(db(), tRobList("UPDATE Roba SET Rob_NAZIV = 'Novo ime' WHERE Rob_Id = :i"),
                {{tRobList("i"), novi}});
    f.Komanda(tRobList("Izmeni"));
    EXPECT_EQ(f.vrednost(tRobList("Rob_NAZIV")).toString(), tRobList("Novo ime"));

    // The barcode is written behind the form's back, so the grid row is now out of date. If the
    // price edit wrote the whole row, '123' would be lost.
    Sql::izvrsi(db(), tRobList("UPDATE Roba SET Rob_Bar_Kod = '123' WHERE Rob_Id = :i"),
                {{tRobList("i"), novi}});
    const QModelIndex i = f.grid()->model()->index(f.tekuciRed(), kolona(f, "Rob_Cena"));
    ASSERT_TRUE(f.grid()->model()->setData(i, 33.5, Qt::EditRole));
    RecordSet r = Sql::upit(db(),
                            tRobList("SELECT Rob_Cena, Rob_Bar_Kod, Rob_NAZIV FROM Roba WHERE "
                                     "Rob_Id = :i"),
                            {{tRobList("i"), novi}});
    EXPECT_DOUBLE_EQ(r.value(0).toDouble(), 33.5);
    EXPECT_EQ(r.value(1).toString(), tRobList("123"));
    EXPECT_EQ(r.value(2).toString(), tRobList("Novo ime"));

    // The answer has to be queued before the command, because the message is answered while
    // Komanda runs.
    poruke.odgovori = {6};
    f.Komanda(tRobList("Brisi"));
    // Both sides are checked: the grid drops from two rows to one, and the stored article is gone,
    // so the deletion used the new article's id.
    EXPECT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(Sql::skalar(db(), tRobList("SELECT COUNT(*) FROM Roba WHERE Rob_Id = :i"),
                          {{tRobList("i"), novi}})
                  .toInt(),
              0);
}

// With the filter frame shown and every box empty, an article without a code is hidden; a typed
// box or a hidden frame lists it.
TEST_F(RobListDb, BezSifreSkrivenPraznimFilterom) {
    artikal("00001");
    artikal("");
    F_Rob_List f;
    f.Show();
    f.PrikaziFilter(true);
    EXPECT_EQ(sifre(f), QStringList{tRobList("00001")});
    // The text occurs in both names and in neither code, so box 3 filters by name, and the article
    // without a code appears again.
    f.txtFilter(3)->setText(tRobList("Artikal"));
    EXPECT_EQ(f.brojRedova(), 2);
    f.txtFilter(3)->clear();
    EXPECT_EQ(sifre(f), QStringList{tRobList("00001")});
    f.PrikaziFilter(false);
    EXPECT_EQ(f.brojRedova(), 2);
}

// One article is in the cost plan and the other is not, so each value of bytUgovori gives a
// different list: 0 the planned one, 1 the unplanned one, 2 both.
TEST_F(RobListDb, SelekcijaPoPlanuTroskova) {
    const int a = artikal("00001");
    artikal("00002");
    const int zpt = Sql::skalar(db(), tRobList("INSERT INTO Zag_Plan_Troskova (Kom_Id, Zpt_Godina) "
                                               "VALUES (1, 2026) RETURNING Zpt_Id"))
                        .toInt();
    Sql::izvrsi(db(), tRobList("INSERT INTO Stv_Plan_Troskova (Zpt_Id, Rob_Id) VALUES (:z, :r)"),
                {{tRobList("z"), zpt}, {tRobList("r"), a}});
    struct Slucaj {
        int ugovori;
        QStringList sifre;
    };
    for (const Slucaj& s : {Slucaj{0, {tRobList("00001")}}, Slucaj{1, {tRobList("00002")}},
                            Slucaj{2, {tRobList("00001"), tRobList("00002")}}}) {
        F_Rob_List f;
        // Set before Show, since the list is compared right after it with no further refresh.
        f.bytUgovori = s.ugovori;
        f.Show();
        EXPECT_EQ(sifre(f), s.sifre) << s.ugovori;
        f.close();
    }
}

// Needs no database. Labels are laid three to a record, with the place number as a suffix of the
// field name: Rob_Sifra_1 to Rob_Sifra_3.
TEST(EtiketeList, TriURedu) {
    RecordSet izvor = RecordSet::napravi({{tRobList("Rob_Sifra"), AdoTip::adVarWChar, 20},
                                          {tRobList("Rob_Sifra_Dob"), AdoTip::adVarWChar, 30},
                                          {tRobList("Rob_NAZIV"), AdoTip::adVarWChar, 150},
                                          {tRobList("Rob_Bar_Kod"), AdoTip::adVarWChar, 20},
                                          {tRobList("Cena"), AdoTip::adDouble, 8},
                                          {tRobList("Kolicina"), AdoTip::adDouble, 8}});
    auto dodaj = [&](int i, double kolicina) {
        izvor.AddNew();
        izvor.setValue(tRobList("Rob_Sifra"), QString::number(i));
        izvor.setValue(tRobList("Rob_NAZIV"), QString(tRobList(" Artikal ") + QString::number(i)));
        izvor.setValue(tRobList("Cena"), 10.0 * i);
        izvor.setValue(tRobList("Kolicina"), kolicina);
        izvor.Update();
    };
    for (int i = 1; i <= 7; ++i) dodaj(i, 1);
    // With false the quantity is not used to repeat labels. Seven articles fill records 1-2-3,
    // 4-5-6 and 7, so the last record has one used place and two that are Null.
    RecordSet list = Etikete::ListEtiketa(izvor, false);
    ASSERT_EQ(list.RecordCount(), 3);
    list.MoveLast();
    EXPECT_EQ(list.value(tRobList("Rob_Sifra_1")).toString(), tRobList("7"));
    // The source name starts with a space, so this also checks that names are trimmed.
    EXPECT_EQ(list.value(tRobList("Rob_Naziv_1")).toString(), tRobList("Artikal 7"));
    EXPECT_TRUE(list.value(tRobList("Rob_Naziv_2")).isNull());
    // The captions of the empty places are hidden.
    auto model = Etikete::Slozi(list, tRobList("MPC:"));
    auto strana = model->stranica(0);
    ASSERT_TRUE(strana);
    // Place 1 is used in all three records, places 2 and 3 in only two: 3 + 2 + 2 = 7 captions for
    // 7 labels.
    EXPECT_EQ(strana->objekta(tRobList("lblVPC1")).size(), 3u);
    EXPECT_EQ(strana->objekta(tRobList("lblVPC2")).size(), 2u);
    EXPECT_EQ(strana->objekta(tRobList("lblVPC3")).size(), 2u);
    EXPECT_EQ(model->tekst(*strana->prva(tRobList("lblVPC1"))), tRobList("MPC:"));

    // Per piece: a quantity of 4 gives four labels, one that rounds below one none.
    RecordSet komadi = RecordSet::napravi({{tRobList("Rob_Sifra"), AdoTip::adVarWChar, 20},
                                           {tRobList("Rob_NAZIV"), AdoTip::adVarWChar, 150},
                                           {tRobList("Cena"), AdoTip::adDouble, 8},
                                           {tRobList("Kolicina"), AdoTip::adDouble, 8}});
    // Cena is left unset here, and the record set has no barcode field; the labels must be built
    // without them.
    for (auto [sifra, kolicina] : {std::pair{"A", 4.0}, std::pair{"B", 0.4}, std::pair{"C", 1.0}}) {
        komadi.AddNew();
        komadi.setValue(tRobList("Rob_Sifra"), tRobList(sifra));
        komadi.setValue(tRobList("Rob_NAZIV"), tRobList("Naziv"));
        komadi.setValue(tRobList("Kolicina"), kolicina);
        komadi.Update();
    }
    RecordSet k = Etikete::ListEtiketa(komadi, true);
    // The labels are A, A, A, A, C, because 0.4 gives none for B. The first record is full of A;
    // the second holds the fourth A and then C, so an article may continue across records.
    ASSERT_EQ(k.RecordCount(), 2);
    k.MoveFirst();
    EXPECT_EQ(k.value(tRobList("Rob_Sifra_3")).toString(), tRobList("A"));
    k.MoveNext();
    EXPECT_EQ(k.value(tRobList("Rob_Sifra_1")).toString(), tRobList("A"));
    EXPECT_EQ(k.value(tRobList("Rob_Sifra_2")).toString(), tRobList("C"));
}

}  // namespace
