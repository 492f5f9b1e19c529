// The address book: each row's commands go to the card of its kind, adds make the new row
// current, the selection by kind keeps only legal persons, and the financial card gets the ids
// of the row's kind.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Sql.h"
#include "masterdata/partneri/Pre_Adresar.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"

#include <QTableView>
#include <functional>
#include <map>

using namespace zorel;

namespace {

// Decodes the literal as UTF-8, so names such as 'Niš' and 'Cvetić' reach the database and the
// comparisons with their letters intact.
QString tAdresar(const char* s) { return QString::fromUtf8(s); }

// One form as the modal handler saw it. The handler gives all three values at once, so the -1
// defaults don't show up in a test; a property the form lacks reads as 0.
struct Otvaranje {
    QString forma;
    int editMod = -1;
    int id = -1;
};

// Prepares two legal persons and one natural person that differ just enough for the selections:
// Alfa has the first kind and the place, Beta the second kind and no place, Ana Cvetić the place
// and no kind.
class AdresarDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        mesto_ = id(tAdresar("INSERT INTO Mesta (MES_NAZIV) VALUES ('Niš') RETURNING Mes_Id"));
        vrsta_ = id(tAdresar(
            "INSERT INTO Vrste_Pravnih_Lica (Vpl_NAZIV) VALUES ('Alfine') RETURNING Vpl_Id"));
        const int druga = id(tAdresar(
            "INSERT INTO Vrste_Pravnih_Lica (Vpl_NAZIV) VALUES ('Betine') RETURNING Vpl_Id"));
        pl_ = id(
            tAdresar("INSERT INTO Pravna_Lica (Pl_Naziv, Vpl_Id, Mes_Id) VALUES ('Alfa', :V, :M) "
                     "RETURNING Pl_Id"),
            {{tAdresar("V"), vrsta_}, {tAdresar("M"), mesto_}});
        drugiPl_ = id(
            tAdresar(
                "INSERT INTO Pravna_Lica (Pl_Naziv, Vpl_Id) VALUES ('Beta', :V) RETURNING Pl_Id"),
            {{tAdresar("V"), druga}});
        fl_ =
            id(tAdresar(
                   "INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Mes_Id) VALUES ('Cvetić', 'Ana', "
                   ":M) RETURNING Fl_Id"),
               {{tAdresar("M"), mesto_}});
        // Takes the place of showing a form: each opening is noted and answered with 1. The id is
        // read before odgovor runs, so it is the id the form was opened with, not one the answer
        // writes later.
        Modalno::postaviRukovaoca([this](QObject* o) {
            // Only F_FL_Det is identified by Fl_Id. Any other form is read through Pl_Id, which
            // gives 0 if it has no such property.
            const char* kljuc = o->objectName() == QLatin1String("F_FL_Det") ? "Fl_Id" : "Pl_Id";
            otvorene.push_back(
                {o->objectName(), o->property("EditMod").toInt(), o->property(kljuc).toInt()});
            // Most tests set no answer, and calling an empty std::function would throw.
            if (odgovor) odgovor(o);
            return 1;
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it must be gone before the fixture is.
        Modalno::postaviRukovaoca({});
        BazaTest::TearDown();
    }
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    std::unique_ptr<Pre_Adresar> otvori() {
        auto f = std::make_unique<Pre_Adresar>();
        f->Ucitaj();
        return f;
    }
    // The Pl_Id / Fl_Id pairs of the rows shown.
    static QStringList redovi(Pre_Adresar& f) {
        // The columns are looked up by name in the record set and then used in the grid's model,
        // so both must number their columns alike. An empty id reads as 0: a legal person gives
        // "5/0", a natural one "0/5".
        QStringList l;
        const int p = f.rsZ().indeksPolja(tAdresar("Pl_Id"));
        const int q = f.rsZ().indeksPolja(tAdresar("Fl_Id"));
        for (int r = 0; r < f.brojRedova(); ++r)
            l << tAdresar("%1/%2")
                     .arg(f.grid()->model()->index(r, p).data(Qt::EditRole).toInt())
                     .arg(f.grid()->model()->index(r, q).data(Qt::EditRole).toInt());
        return l;
    }

    int mesto_ = 0, vrsta_ = 0, pl_ = 0, drugiPl_ = 0, fl_ = 0;
    std::vector<Otvaranje> otvorene;
    std::function<void(QObject*)> odgovor;
};

TEST_F(AdresarDb, RowCommandsOpenTheCardOfTheRowsKind) {
    struct Slucaj {
        bool fizicko;
        const char* komanda;
        const char* forma;
        int editMod;
    };
    const Slucaj slucajevi[] = {
        {false, "Izmeni", "F_PL_Det", 1},
        {false, "Vidi", "F_PL_Det", 0},
        {true, "Izmeni", "F_FL_Det", 1},
        {true, "Vidi", "F_FL_Det", 0},
    };
    // One form serves all four cases, so each command also starts from the row and data the
    // previous command left behind.
    auto f = otvori();
    for (const Slucaj& s : slucajevi) {
        // Without this the count below would include the openings of earlier cases.
        otvorene.clear();
        f->UcitajINadji(tAdresar(s.fizicko ? "Fl_Id" : "Pl_Id"), s.fizicko ? fl_ : pl_);
        f->Komanda(QLatin1String(s.komanda));
        ASSERT_EQ(otvorene.size(), 1u) << s.komanda;
        EXPECT_EQ(otvorene[0].forma, tAdresar(s.forma));
        EXPECT_EQ(otvorene[0].editMod, s.editMod);
        EXPECT_EQ(otvorene[0].id, s.fizicko ? fl_ : pl_);
        // A change reloads and keeps the person's row current.
        EXPECT_EQ(s.fizicko ? f->tekuciFlId() : f->tekuciPlId(), s.fizicko ? fl_ : pl_);
    }
}

TEST_F(AdresarDb, AddsMakeTheNewRowCurrent) {
    auto f = otvori();
    // Acts as a card on which the user saved a new person: the row is inserted and its id is
    // written back to the card, the only way the address book can learn which row to make current.
    odgovor = [this](QObject* o) {
        if (o->objectName() == QLatin1String("F_FL_Det"))
            o->setProperty("Fl_Id",
                           id(tAdresar("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES "
                                       "('Zec', 'Zoran') RETURNING Fl_Id")));
        else
            o->setProperty(
                "Pl_Id",
                id(tAdresar(
                    "INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Omega') RETURNING Pl_Id")));
    };
    f->mnuDodajFL_Click();
    ASSERT_EQ(otvorene.size(), 1u);
    EXPECT_EQ(otvorene[0].forma, tAdresar("F_FL_Det"));
    // The card's modes seen in these tests are 2 for adding, 1 for changing and 0 for viewing.
    EXPECT_EQ(otvorene[0].editMod, 2);
    // A natural person's Naziv is the surname followed by the first name, so 'Zec' and 'Zoran'
    // give "Zec Zoran".
    EXPECT_EQ(f->vrednost(tAdresar("Naziv")).toString(), tAdresar("Zec Zoran"));
    EXPECT_GT(f->tekuciFlId(), 0);
    f->mnuDodajPL_Click();
    EXPECT_EQ(otvorene.back().forma, tAdresar("F_PL_Det"));
    EXPECT_EQ(f->vrednost(tAdresar("Naziv")).toString(), tAdresar("Omega"));
    // The button "Dodaj" itself and F5 add nothing.
    otvorene.clear();
    f->Komanda(tAdresar("Dodaj"));
    EXPECT_TRUE(otvorene.empty());
}

TEST_F(AdresarDb, DeleteGoesToTheClassOfTheRowsKind) {
    test::TestRukovalac poruke;
    auto f = otvori();
    const auto pre = redovi(*f).size();
    f->UcitajINadji(tAdresar("Fl_Id"), fl_);
    // The queued answer confirms the question that Brisi asks; it must be in place before the
    // command runs.
    poruke.odgovori = {modOpsti::IzlazDa};
    f->Komanda(tAdresar("Brisi"));
    // Ana is the only natural person the fixture enters, so 0 means that exactly her row went. The
    // legal persons are checked by id, since the table also holds the firm's own row.
    EXPECT_EQ(Sql::skalar(db(), tAdresar("SELECT COUNT(*) FROM Fizicka_Lica")).toInt(), 0);
    EXPECT_EQ(Sql::skalar(db(), tAdresar("SELECT COUNT(*) FROM Pravna_Lica WHERE Pl_Id IN (%1, %2)")
                                    .arg(pl_)
                                    .arg(drugiPl_))
                  .toInt(),
              2);
    EXPECT_EQ(redovi(*f).size(), pre - 1);
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke[0].naslov, tAdresar("Adresar"));
}

TEST_F(AdresarDb, SelectionByKindKeepsLegalPersonsAndByPlaceBoth) {
    auto f = otvori();
    const auto sve = redovi(*f).size();  // the firm's own legal person is listed too
    f->PostaviSelekciju(vrsta_, 0, 0);
    // Beta is left out for its other kind and Ana because a natural person has none. The selection
    // by place below brings Ana back, since she shares Alfa's place, with the legal person listed
    // first.
    EXPECT_EQ(redovi(*f), QStringList{tAdresar("%1/0").arg(pl_)});
    f->PostaviSelekciju(0, 0, mesto_);
    EXPECT_EQ(redovi(*f), (QStringList{tAdresar("%1/0").arg(pl_), tAdresar("0/%1").arg(fl_)}));
    // Three zeros mean no condition, which restores the full list.
    f->PostaviSelekciju(0, 0, 0);
    EXPECT_EQ(redovi(*f).size(), sve);
}

TEST_F(AdresarDb, FinancialCardOfANaturalPersonGetsNoLegalPerson) {
    test::TestRukovalac poruke;
    auto f = otvori();
    f->UcitajINadji(tAdresar("Fl_Id"), fl_);
    QObject* kartica = nullptr;
    const test::ZameniKuku forma{&modMetod::zameni,
                                 tAdresar("F_PL_Kartica"),
                                 {[&kartica] {
                                      // A bare QObject is enough: setProperty with an undeclared
                                      // name creates a dynamic property, so whatever the address
                                      // book hands over can be read back by name.
                                      kartica = new QObject;
                                      kartica->setObjectName(tAdresar("F_PL_Kartica"));
                                      return kartica;
                                  },
                                  {}}};
    std::map<QString, QVariant> dobijeno;
    // The values are copied while the card is open, so the test has no need to touch the object
    // after the command returns.
    odgovor = [&](QObject* o) {
        for (const char* p :
             {"lngPlId", "lngFlId", "strPlNaziv", "strFlNaziv", "blnPredracuni", "strTip"})
            dobijeno[QLatin1String(p)] = o->property(p);
    };
    f->mnuKartica_Click();
    EXPECT_EQ(dobijeno[tAdresar("lngPlId")].toInt(), 0);
    EXPECT_EQ(dobijeno[tAdresar("lngFlId")].toInt(), fl_);
    // The person's name is expected in both name properties, although the legal person's id is 0;
    // a card that relies on strPlNaziv for its title still gets one.
    EXPECT_EQ(dobijeno[tAdresar("strPlNaziv")].toString(), tAdresar("Cvetić Ana"));
    EXPECT_EQ(dobijeno[tAdresar("strFlNaziv")].toString(), tAdresar("Cvetić Ana"));
    EXPECT_FALSE(dobijeno[tAdresar("blnPredracuni")].toBool());
    EXPECT_EQ(dobijeno[tAdresar("strTip")].toString(), tAdresar("zbirno"));
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
