// The person card: checks, the proposed code, the tabs of a saved person, what a change keeps,
// and the accounts and phones written from the grids.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Sql.h"
#include "masterdata/osobe/F_FL_Det.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/RecordSetModel.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace zorel;

namespace {

// For text with letters outside ASCII, such as š and ć; plain names in this test go through
// QLatin1String.
QString tOsobeKartica(const char* s) { return QString::fromUtf8(s); }

class KarticaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The place and municipality choosers belong to their lists; a bare object answers for
        // them where those are not there.
        for (const char* ime : {"F_Mesta_Izbor", "F_Opstine_Izbor"}) {
            if (sifarnici::napraviIzbor(QLatin1String(ime))) continue;
            // A bare QObject is enough: the handler knows a dialog by its objectName, and
            // setProperty stores an undeclared name such as Mes_Id as a dynamic property that can
            // be read back.
            modMetod::zameni(QLatin1String(ime), {[ime] {
                                                      auto* o = new QObject;
                                                      o->setObjectName(QLatin1String(ime));
                                                      return o;
                                                  },
                                                  {}});
            // Remembered so that TearDown removes these registrations and no others.
            zamene_.push_back(QLatin1String(ime));
        }
        mesto_ = Sql::skalar(
                     db(),
                     tOsobeKartica("INSERT INTO Mesta (MES_NAZIV) VALUES ('Niš') RETURNING Mes_Id"))
                     .toInt();
        const int ops =
            Sql::skalar(
                db(),
                tOsobeKartica("INSERT INTO Opstine (Ops_NAZIV) VALUES ('Niš') RETURNING Ops_Id"))
                .toInt();
        // A person's local community needs a municipality as its parent, hence the insert above
        // it. The id is kept because the change test checks that it survives.
        mz_ =
            Sql::skalar(db(),
                        tOsobeKartica(
                            "INSERT INTO Mesne_Zajednice (Ops_Id, Mz_Sifra, Mz_Naziv) VALUES (:o, "
                            "'0001', 'MZ') "
                            "RETURNING Mz_Id"),
                        {{tOsobeKartica("o"), ops}})
                .toInt();
        banka_ =
            Sql::skalar(db(),
                        tOsobeKartica(
                            "INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka') RETURNING Pl_Id"))
                .toInt();
        // The choosers answer by name: the place, the bank, the phone type; others cancel.
        Modalno::postaviRukovaoca([this](QObject* f) {
            // Every dialog is noted, in order, including those that get no values below, so tests
            // can also prove that none was opened.
            prikazani.push_back(f->objectName());
            const QString ime = f->objectName();
            if (ime == QLatin1String("F_Mesta_Izbor")) {
                f->setProperty("Mes_Id", mesto_);
                f->setProperty("MES_NAZIV", tOsobeKartica("Niš"));
            } else if (ime == QLatin1String("F_PL_Izbor")) {
                f->setProperty("Pl_Id", banka_);
            } else if (ime == QLatin1String("F_Telefoni_Izbor_Tipa")) {
                f->setProperty("Tt_Id", 2);
            }
            // Each dialog is answered with 1, the value of QDialog::Accepted. One not named above,
            // such as F_Opstine_Izbor, comes back without an id set.
            return 1;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        for (const QString& ime : zamene_) modMetod::odjavi(ime);
        BazaTest::TearDown();
    }

    QVariant skalar(const QString& sql) { return Sql::skalar(db(), sql); }
    // Fills Fl_LBO and Mz_Id, which the card does not show, so that a save which lost them would
    // be noticed.
    int osoba(const char* sifra) {
        return skalar(tOsobeKartica(
                          "INSERT INTO Fizicka_Lica (FL_Sifra, FL_PREZIME, FL_IME, Mes_Id, Mz_Id, "
                          "Fl_LBO) "
                          "VALUES ('%1', 'Perić', 'Pera', %2, %3, '12345678901') RETURNING Fl_Id")
                          .arg(QLatin1String(sifra))
                          .arg(mesto_)
                          .arg(mz_))
            .toInt();
    }

    // EditMod and Fl_Id must be set before Ucitaj, which loads the card by them. Modes used here
    // are 0 for view, 1 for change and 2 for a new person, the last with id 0. The card is never
    // shown on screen, and the caller owns it.
    static std::unique_ptr<F_FL_Det> otvori(int editMod, int flId) {
        auto f = std::make_unique<F_FL_Det>();
        f->EditMod = editMod;
        f->Fl_Id = flId;
        f->Ucitaj();
        return f;
    }
    // Finds a child by type and object name; findChild gives null when either does not fit, so the
    // name must match the form.
    template <class T>
    static T* u(const F_FL_Det& f, const char* ime) {
        return f.findChild<T*>(QLatin1String(ime));
    }
    static void klik(const F_FL_Det& f, const char* ime) { u<QPushButton>(f, ime)->click(); }
    // Types into a cell of a grid, as the user does; the field by name.
    static bool upisi(const F_FL_Det& f, const char* grid, int red, const char* polje,
                      const QString& v) {
        // Writing through the model's setData sets off the same saving as typing does. The column
        // is found by the field name kept in its header, ignoring case, so moving columns does not
        // matter; a field the grid lacks gives false.
        QAbstractItemModel* m = u<QTableView>(f, grid)->model();
        for (int k = 0; k < m->columnCount(); ++k)
            if (m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja)
                    .toString()
                    .compare(QLatin1String(polje), Qt::CaseInsensitive) == 0)
                return m->setData(m->index(red, k), v);
        return false;
    }

    test::TestRukovalac poruke;
    // Object names of the dialogs opened so far in the test, over all its cards.
    std::vector<QString> prikazani;
    int mesto_ = 0;
    int mz_ = 0;
    int banka_ = 0;

  private:
    std::vector<QString> zamene_;
};

// The checks of "Snimi" run in their order; the first that fails is the only message.
TEST_F(KarticaDb, ProvereRedom) {
    struct Slucaj {
        const char* sifra;
        bool mesto;
        const char* prezime;
        const char* ime;
        const char* naslov;  // nullptr: saved
        const char* tekst;
    };
    // Each row mends the fault of the one before, which proves the order: the first lacks
    // everything, yet expects the message on the code alone. A name of one space counts as empty.
    // Characters such as ~ and [ are part of the messages and are compared as they stand.
    const Slucaj slucajevi[] = {
        {"", false, "", "", "Fizi~ko lice", "[ifru niste uneli !"},
        {"00001", false, "", "", "Fizi~ko", "Mesto niste uneli !"},
        {"00001", true, "", "Pera", "Fizi~ko lice", "Prezime niste uneli !"},
        {"00001", true, "Perić", " ", "Fizi~ko lice", "Ime niste uneli !"},
        {"00001", true, "Perić", "Pera", nullptr, nullptr},
    };
    for (const Slucaj& s : slucajevi) {
        // Messages pile up over the cases, so the list is emptied for the count of one to hold.
        poruke.poruke.clear();
        auto f = otvori(2, 0);
        // A new card already proposes a code; the empty text of the first case has to overwrite it
        // for the check to fail.
        u<QLineEdit>(*f, "txtSifra")->setText(QLatin1String(s.sifra));
        if (s.mesto) klik(*f, "cmdMesto");
        u<QLineEdit>(*f, "txtPrezime")->setText(tOsobeKartica(s.prezime));
        u<QLineEdit>(*f, "txtIme")->setText(tOsobeKartica(s.ime));
        klik(*f, "cmdSnimi");
        if (s.naslov) {
            // ASSERT, not EXPECT: with no message the next lines would index an empty list.
            ASSERT_EQ(poruke.poruke.size(), 1u) << s.tekst;
            EXPECT_EQ(poruke.poruke[0].naslov, QLatin1String(s.naslov));
            EXPECT_EQ(poruke.poruke[0].tekst, QLatin1String(s.tekst));
            EXPECT_EQ(poruke.poruke[0].tip, 4);
            // Rejected is also the result of a dialog that was never closed, so this shows that
            // the failed check did not accept the card; the id of 0 shows that no person was
            // reported as saved.
            EXPECT_EQ(f->result(), QDialog::Rejected);
            EXPECT_EQ(f->Fl_Id, 0);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(f->result(), QDialog::Accepted);
            // Saving writes the new person's id back to the card, which is how the caller learns
            // it.
            ASSERT_GT(f->Fl_Id, 0);
            EXPECT_EQ(skalar(tOsobeKartica("SELECT FL_PREZIME FROM Fizicka_Lica WHERE Fl_Id = %1")
                                 .arg(f->Fl_Id))
                          .toString(),
                      tOsobeKartica("Perić"));
            EXPECT_EQ(
                skalar(
                    tOsobeKartica("SELECT Mes_Id FROM Fizicka_Lica WHERE Fl_Id = %1").arg(f->Fl_Id))
                    .toInt(),
                mesto_);
        }
    }
}

// A new card proposes the next five-digit code.
TEST_F(KarticaDb, PredlozenaSifra) {
    // With no persons stored the numbering starts at 1, padded to five digits.
    EXPECT_EQ(otvori(2, 0)->findChild<QLineEdit*>(tOsobeKartica("txtSifra"))->text(),
              tOsobeKartica("00001"));
    // The next code follows the highest, not the first gap: after 00009 and 00041 comes 00042,
    // though 00010 is free.
    osoba("00009");
    osoba("00041");
    EXPECT_EQ(otvori(2, 0)->findChild<QLineEdit*>(tOsobeKartica("txtSifra"))->text(),
              tOsobeKartica("00042"));
}

// Accounts and phones are offered once the person is saved: hidden while adding, then written
// row by row from the grids of the card opened for the saved person.
TEST_F(KarticaDb, PrviSnimakOtvaraKartice) {
    auto nova = otvori(2, 0);
    QTabWidget* tabovi = u<QTabWidget>(*nova, "SSTab1");
    EXPECT_FALSE(tabovi->isTabVisible(1));
    EXPECT_FALSE(tabovi->isTabVisible(2));
    klik(*nova, "cmdMesto");
    // The code is not typed here, so saving also proves that the proposed one is accepted.
    u<QLineEdit>(*nova, "txtPrezime")->setText(tOsobeKartica("Perić"));
    u<QLineEdit>(*nova, "txtIme")->setText(tOsobeKartica("Pera"));
    klik(*nova, "cmdSnimi");
    const int flId = nova->Fl_Id;
    ASSERT_GT(flId, 0);

    // The first card stays as it was; a second one, opened in change mode for the saved id, offers
    // the tabs.
    auto f = otvori(1, flId);
    tabovi = u<QTabWidget>(*f, "SSTab1");
    EXPECT_TRUE(tabovi->isTabVisible(1));
    EXPECT_TRUE(tabovi->isTabVisible(2));
    QTableView* racuni = u<QTableView>(*f, "grdRacuni");
    QTableView* telefoni = u<QTableView>(*f, "grdTelefoni");
    EXPECT_EQ(racuni->model()->rowCount(), 0);

    klik(*f, "cmdDodaj");
    klik(*f, "cmdDodajTelefon");
    // The list spans both cards: the place was chosen on the first, the bank and the phone type on
    // the second.
    EXPECT_EQ(prikazani,
              (std::vector<QString>{tOsobeKartica("F_Mesta_Izbor"), tOsobeKartica("F_PL_Izbor"),
                                    tOsobeKartica("F_Telefoni_Izbor_Tipa")}));
    ASSERT_EQ(racuni->model()->rowCount(), 1);
    ASSERT_EQ(telefoni->model()->rowCount(), 1);
    // The added row becomes the current one, which the delete button further down relies on.
    EXPECT_EQ(racuni->currentIndex().row(), 0);
    EXPECT_EQ(telefoni->currentIndex().row(), 0);

    // Each cell is written to the database as it changes, without "Snimi". The spaces around the
    // number are cut: " 160-123-45 " is stored as "160-123-45".
    EXPECT_TRUE(upisi(*f, "grdRacuni", 0, "Tr_Broj", tOsobeKartica(" 160-123-45 ")));
    EXPECT_TRUE(upisi(*f, "grdTelefoni", 0, "Tel_Broj", tOsobeKartica("064 111")));
    EXPECT_TRUE(upisi(*f, "grdTelefoni", 0, "Tel_Napomena", tOsobeKartica("posao")));
    const QString racun =
        tOsobeKartica("SELECT Tr_Broj FROM Tekuci_Racuni WHERE Fl_Id = %1 AND Bank_Id = %2")
            .arg(flId)
            .arg(banka_);
    EXPECT_EQ(skalar(racun).toString(), tOsobeKartica("160-123-45"));
    // In SQL, || with a null gives null, so this single comparison also proves that number, note
    // and type are all filled.
    EXPECT_EQ(
        skalar(tOsobeKartica(
                   "SELECT Tel_Broj || '/' || Tel_Napomena || '/' || Tt_Id FROM Telefoni WHERE "
                   "Fl_Id = %1")
                   .arg(flId))
            .toString(),
        tOsobeKartica("064 111/posao/2"));

    klik(*f, "cmdBrisiTelefon");
    EXPECT_EQ(telefoni->model()->rowCount(), 0);
    EXPECT_EQ(
        skalar(tOsobeKartica("SELECT count(*) FROM Telefoni WHERE Fl_Id = %1").arg(flId)).toInt(),
        0);
}

// A change from the card writes back what the card does not show: the health insurance number
// and the local community. A zero birth date opens as an empty picker; view mode edits nothing.
TEST_F(KarticaDb, IzmenaCuvaLBO) {
    const int flId = osoba("00003");
    // 30 December 1899 is day zero of OLE Automation dates, the value that stands for no date.
    Sql::izvrsi(db(),
                tOsobeKartica("UPDATE Fizicka_Lica SET FL_Datum_Rodjenja = :d WHERE Fl_Id = :id"),
                {{tOsobeKartica("d"), QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
                 {tOsobeKartica("id"), flId}});
    auto f = otvori(1, flId);
    EXPECT_EQ(u<QDateEdit>(*f, "dtpDatRodj")->date(), QDate(1899, 12, 30));
    // The label shows the place's name, while its Tag property carries the id that is saved.
    EXPECT_EQ(u<QLabel>(*f, "lblMesto")->property("Tag").toString(), QString::number(mesto_));
    u<QLineEdit>(*f, "txtPrezime")->setText(tOsobeKartica("Jović"));
    u<QDateEdit>(*f, "dtpDatRodj")->setDate(QDate(1980, 2, 3));
    klik(*f, "cmdSnimi");
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // The surname must be the new one while the insurance number and community stay as osoba
    // stored them; were either overwritten with null, the whole text would be null.
    EXPECT_EQ(
        skalar(tOsobeKartica(
                   "SELECT FL_PREZIME || '/' || Fl_LBO || '/' || Mz_Id FROM Fizicka_Lica WHERE "
                   "Fl_Id = %1")
                   .arg(flId))
            .toString(),
        tOsobeKartica("Jović/12345678901/%1").arg(mz_));
    EXPECT_EQ(
        skalar(
            tOsobeKartica("SELECT FL_Datum_Rodjenja FROM Fizicka_Lica WHERE Fl_Id = %1").arg(flId))
            .toDateTime()
            .date(),
        QDate(1980, 2, 3));

    auto pregled = otvori(0, flId);
    EXPECT_FALSE(u<QGroupBox>(*pregled, "frmOsn")->isEnabled());
    // isHidden is asked because the card itself is never shown: isVisible would be false for every
    // child, while isHidden tells whether the button was hidden on its own.
    EXPECT_TRUE(u<QPushButton>(*pregled, "cmdSnimi")->isHidden());
    EXPECT_FALSE(u<QPushButton>(*pregled, "cmdIzlaz")->isHidden());
    EXPECT_EQ(u<QLineEdit>(*pregled, "txtPrezime")->text(), tOsobeKartica("Jović"));
}

// "..." beside a filled municipality clears it; on an empty one it opens the chooser.
TEST_F(KarticaDb, DugmeOpstineBriseIliBira) {
    const int opstina =
        skalar(tOsobeKartica("INSERT INTO Opstine (Ops_NAZIV) VALUES ('Centar') RETURNING Ops_Id"))
            .toInt();
    const int flId = osoba("00001");
    Sql::izvrsi(db(), tOsobeKartica("UPDATE Fizicka_Lica SET Ops_Id = :o WHERE Fl_Id = :id"),
                {{tOsobeKartica("o"), opstina}, {tOsobeKartica("id"), flId}});
    auto f = otvori(1, flId);
    QLabel* l = u<QLabel>(*f, "lblOpstina");
    EXPECT_EQ(l->text(), tOsobeKartica("Centar"));
    klik(*f, "cmdOpstina");
    // Both the id in Tag and the text must go; a leftover id would still be a municipality to
    // save. No dialog opens on this first click.
    EXPECT_TRUE(l->property("Tag").toString().isEmpty());
    EXPECT_TRUE(l->text().isEmpty());
    EXPECT_TRUE(prikazani.empty());
    // The same button now finds the field empty and so opens the chooser.
    klik(*f, "cmdOpstina");
    EXPECT_EQ(prikazani, std::vector<QString>{tOsobeKartica("F_Opstine_Izbor")});
}

// A change of one column of an account writes all its values, so what the card does not show
// stays as stored; a flag's cell button flips only that flag.
TEST_F(KarticaDb, RacunCuvaSveVrednosti) {
    const int flId = osoba("00001");
    Sql::izvrsi(
        db(),
        tOsobeKartica("INSERT INTO Tekuci_Racuni (Bank_Id, Fl_Id, Rad_Id, Tr_Broj, Tr_Knjizica, "
                      "Tr_Za_Platu, Tr_PodRacun, "
                      "Tr_Posebna_Isplata, Tr_Red_Br, Tr_Iban, Tr_Swift, Tr_Za_Stampu) "
                      "VALUES (:b, :f, 5, '111', 0, -1, 0, -1, 3, 'RS35', 'SWX', -1)"),
        {{tOsobeKartica("b"), banka_}, {tOsobeKartica("f"), flId}});
    // Joins all the checked columns into one text. There is no WHERE, so the test relies on a
    // single account in the table.
    const QString stanje = tOsobeKartica(
        "SELECT Bank_Id || '/' || Rad_Id || '/' || Tr_Broj || '/' || Tr_Knjizica || '/' || "
        "Tr_Za_Platu || '/' || Tr_PodRacun || '/' || Tr_Posebna_Isplata || '/' || Tr_Red_Br || "
        "'/' || Tr_Iban || '/' || Tr_Swift || '/' || Tr_Za_Stampu FROM Tekuci_Racuni");
    auto f = otvori(1, flId);
    EXPECT_TRUE(upisi(*f, "grdRacuni", 0, "Tr_Broj", tOsobeKartica("222")));
    // 111 became 222 and the other ten values are as inserted, including Rad_Id 5 and the order
    // number 3.
    EXPECT_EQ(skalar(stanje).toString(),
              tOsobeKartica("%1/5/222/0/-1/0/-1/3/RS35/SWX/-1").arg(banka_));
    // The field is given as Tr_Podracun while the column is written Tr_PodRacun, so it has to be
    // matched without regard to case. The flag goes from 0 to -1 and its neighbours keep their
    // values.
    f->grdRacuni_ButtonClick(0, tOsobeKartica("Tr_Podracun"));
    EXPECT_EQ(skalar(stanje).toString(),
              tOsobeKartica("%1/5/222/0/-1/-1/-1/3/RS35/SWX/-1").arg(banka_));
    // Still one row: both changes updated the account and added none.
    EXPECT_EQ(u<QTableView>(*f, "grdRacuni")->model()->rowCount(), 1);
}

// Savings books and salary accounts belong to the employee records: the card refuses to delete
// them; any other account goes at once, without a question.
TEST_F(KarticaDb, BrisanjeRacuna) {
    struct Slucaj {
        int knjizica;
        int zaPlatu;
        bool odbijeno;
    };
    const int flId = osoba("00001");
    // -1 marks a flag as set. Either flag alone is enough to refuse; with both at 0 the account is
    // deleted.
    for (const Slucaj& s : {Slucaj{-1, 0, true}, Slucaj{0, -1, true}, Slucaj{0, 0, false}}) {
        poruke.poruke.clear();
        // A refused account stays in the table, so it is removed before the next case or the count
        // below would include it.
        Sql::izvrsi(db(), tOsobeKartica("DELETE FROM Tekuci_Racuni"));
        Sql::izvrsi(
            db(),
            tOsobeKartica("INSERT INTO Tekuci_Racuni (Bank_Id, Fl_Id, Tr_Broj, Tr_Knjizica, "
                          "Tr_Za_Platu, Tr_PodRacun) "
                          "VALUES (:b, :f, '111', :k, :p, 0)"),
            {{tOsobeKartica("b"), banka_},
             {tOsobeKartica("f"), flId},
             {tOsobeKartica("k"), s.knjizica},
             {tOsobeKartica("p"), s.zaPlatu}});
        // Opened after the insert so that the grid loads the account; nothing is selected by hand,
        // so the button works on the row that is current after loading.
        auto f = otvori(1, flId);
        klik(*f, "cmdBrisi");
        const int ostalo = skalar(tOsobeKartica("SELECT count(*) FROM Tekuci_Racuni")).toInt();
        if (s.odbijeno) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].naslov, tOsobeKartica("Teku}i ra~un"));
            // The refusal's text is compared character for character, with ~ and ` as they stand
            // in it.
            EXPECT_EQ(poruke.poruke[0].tekst,
                      tOsobeKartica("Ovaj ra~un se mo`e obrisati iz evidencije zaposlenih!"));
            EXPECT_EQ(ostalo, 1);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(ostalo, 0);
            // The row must leave the grid as well as the table, without the card being opened
            // again.
            EXPECT_EQ(u<QTableView>(*f, "grdRacuni")->model()->rowCount(), 0);
        }
    }
}

}  // namespace
