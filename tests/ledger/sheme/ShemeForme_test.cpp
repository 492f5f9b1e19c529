// The posting-scheme screens: the line dialog's fields by document code, its toggling buttons
// and checks; the header dialog refusing a second scheme; the register's import of one scheme
// from another firm.
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "ledger/sheme/F_Zh_Det.h"
#include "ledger/sheme/F_Zh_Lista.h"
#include "ledger/sheme/F_Zh_Stavka_Det.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace zorel;
using test::klikni;
using P = F_Zh_Stavka_Det::Polje;

namespace {

class ShemeFormeDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        sesija().blnPrisutan = false;
    }
    void TearDown() override {
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    QVariant skalar(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v);
    }
    // The firm is added first on every call, including when an earlier call has added it already,
    // as puna does with two accounts of firm 1. The number doubles as the account's name.
    int konto(int firma, const char* broj) {
        test::dodajFirmu(db(), firma);
        return skalar(QStringLiteral("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) VALUES (:k, "
                                     ":b, :b) RETURNING Kon_Id"),
                      {{QStringLiteral("k"), firma}, {QStringLiteral("b"), QLatin1String(broj)}})
            .toInt();
    }
    int dok(const char* oznaka) {
        return skalar(QStringLiteral("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = :o"),
                      {{QStringLiteral("o"), QLatin1String(oznaka)}})
            .toInt();
    }
    // Inserts an element and returns its id, so a test needs no element already present for the
    // document type.
    int element(int dokId, const char* ime) {
        return skalar(QStringLiteral("INSERT INTO Knjizni_Elementi (Dok_Id, Ke_Naziv, Ke_Opis) "
                                     "VALUES (:d, :n, :n) "
                                     "RETURNING Ke_Id"),
                      {{QStringLiteral("d"), dokId}, {QStringLiteral("n"), QLatin1String(ime)}})
            .toInt();
    }
    // A line that names something in every filter.
    clsShemeKnjizenja::Stavka puna(int ke) {
        // Tur_Id, Tr_Id and Por_Id are fixed ids, while the store, bank account, item and cash
        // change are inserted here and their new ids used. With all of them set, a filter lost on
        // the way through the dialog cannot go unnoticed.
        clsShemeKnjizenja::Stavka s;
        s.Kon_Id = konto(1, "2020");
        s.Kon_Id_Povez = konto(1, "2021");
        s.Ke_Id = ke;
        s.Tur_Id = 7;
        s.Tr_Id = 1;
        s.Zlg_Id =
            skalar(QStringLiteral(
                       "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES "
                       "(1, 1, 'Magacin', -1) RETURNING Zlg_Id"))
                .toInt();
        s.Por_Id = 3;
        s.Trac_Id =
            skalar(QStringLiteral(
                       "INSERT INTO Tekuci_Racuni (Tr_Broj) VALUES ('160-1') RETURNING Tr_Id"))
                .toInt();
        s.Rob_Id =
            skalar(
                QStringLiteral(
                    "INSERT INTO Roba (Kom_Id, Rob_NAZIV) VALUES (1, 'Usluga') RETURNING Rob_Id"))
                .toInt();
        s.Vbp_Id =
            skalar(
                QStringLiteral(
                    "INSERT INTO Vrste_Blagajnickih_Promena (Kom_Id, Vbp_NAZIV, Vbp_Oznaka) VALUES "
                    "(1, 'Uplata', 'UP') RETURNING Vbp_Id"))
                .toInt();
        s.Sh_Pl = s.Sh_Povezano_PL = s.Sh_Potrazna = true;
        s.Sh_Predznak = QStringLiteral("-");
        return s;
    }
    // Joins the fields into one string, so a single comparison covers the line and a failure shows
    // which place differs. Each arg call fills the lowest placeholder left, and two-digit ones
    // such as %10 are read whole, so the calls must stay in numeric order.
    static QString ids(const clsShemeKnjizenja::Stavka& s) {
        return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11%12%13%14 %15")
            .arg(s.Kon_Id)
            .arg(s.Kon_Id_Povez)
            .arg(s.Ke_Id)
            .arg(s.Tur_Id)
            .arg(s.Tr_Id)
            .arg(s.Zlg_Id)
            .arg(s.Por_Id)
            .arg(s.Trac_Id)
            .arg(s.Rob_Id)
            .arg(s.Vbp_Id)
            .arg(int(s.Sh_Dugovna))
            .arg(int(s.Sh_Potrazna))
            .arg(int(s.Sh_Pl))
            .arg(int(s.Sh_Povezano_PL))
            .arg(s.Sh_Predznak);
    }
    // The stored line as the dialog would save it again.
    QString sacuvana(int shId) {
        // A fresh dialog reads the line from the database, so the result cannot come from fields
        // still held by the dialog under test. These tests use EditMod 0 just to read, 1 with
        // lngSshId to change a line and 2 with lngZshId to add one.
        F_Zh_Stavka_Det f;
        f.EditMod = 0;
        f.lngSshId = shId;
        f.Ucitaj();
        return ids(f.Vrednosti());
    }

    test::TestRukovalac poruke;
};

// Per document code: which filters are shown (the value and its button, or the check box), and
// a change saved through the dialog keeps every hidden value.
TEST_F(ShemeFormeDb, PoljaPoOznaciIcuvanjeSkrivenih) {
    const int pri = dok("PRI");
    clsShemeKnjizenja shema;
    const int zh = shema.Dodaj(pri);
    const clsShemeKnjizenja::Stavka s = puna(element(pri, "NABAVNA VREDNOST"));
    const int sh = shema.DodajStavku(zh, s);
    ASSERT_GT(sh, 0);
    const QString pre = sacuvana(sh);
    // The loop below compares with this reading, so it is first checked against the values that
    // were put in. Otherwise a field lost in loading would be missing on both sides.
    EXPECT_EQ(pre, ids(s));

    // Tip troška, Lager, Tip robe, Stopa poreza, Tekući račun, Blagajnička promena,
    // Proizvod/usluga, Pl (FL) analitika, Povezano PL.
    const std::pair<const char*, const char*> tabela[] = {
        {"UR", "111100111"},  {"IR", "011100111"},  {"PRI", "011100100"}, {"IPOV", "011100100"},
        {"RN", "011000100"},  {"NIV", "011100000"}, {"PAZ", "011100000"}, {"I", "000010010"},
        {"B", "000001010"},   {"PIS", "101100011"}, {"AUR", "100100011"}, {"AIR", "000100011"},
        {"PDV", "000100011"}, {"OP", "000000000"},  {"ZP", "111111111"},
    };
    // The order must follow the first seven digits of the table. For "PRI", 011100100 means store,
    // goods type, tax rate and item are shown, while the last two digits keep both check boxes
    // hidden.
    const P filteri[] = {P::TipTroska,   P::Lager,    P::TipRobe, P::Porez,
                         P::TekuciRacun, P::Blagajna, P::Roba};
    for (const auto& [kod, polja] : tabela) {
        SCOPED_TRACE(kod);
        F_Zh_Stavka_Det f;
        // The same stored line is opened under each code, though its scheme is of type PRI. The
        // code given here decides which fields appear, so one full line serves for the whole
        // table.
        f.lngDokId = dok(kod);
        ASSERT_GT(f.lngDokId, 0);
        f.EditMod = 1;
        f.lngSshId = sh;
        f.Ucitaj();
        QString prikazano;
        for (P p : filteri) {
            // isHidden is used because the dialog is never shown: isVisible would be false for
            // every child of an unshown window, hidden or not.
            EXPECT_EQ(f.vrednost(p)->isHidden(), f.dugme(p)->isHidden());
            prikazano += f.vrednost(p)->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
        }
        for (const char* c : {"chkPLFL", "chkPovezanoPL"})
            prikazano += f.findChild<QCheckBox*>(QLatin1String(c))->isHidden() ? QLatin1Char('0')
                                                                               : QLatin1Char('1');
        EXPECT_EQ(prikazano, QLatin1String(polja));
        for (P p : {P::Konto, P::KontoPovez, P::Element}) EXPECT_FALSE(f.vrednost(p)->isHidden());
        // Saved without touching a field. Under "OP" all nine are hidden, and the line must still
        // keep its store, tax rate and the rest, for instance when a later code shows them again.
        klikni(f, "cmdSnimi");
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(sacuvana(sh), pre);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// "..." beside a filled filter empties it without a chooser, a second click opens the chooser
// and takes its choice; the account always opens its chooser and keeps its value when nothing
// is chosen. The bank-account chooser gets the firm's own accounts.
TEST_F(ShemeFormeDb, DugmadPrebacuju) {
    const int pri = dok("PRI");
    clsShemeKnjizenja shema;
    const int sh = shema.DodajStavku(shema.Dodaj(pri), puna(element(pri, "NABAVNA VREDNOST")));
    const int drugi =
        skalar(QStringLiteral(
                   "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES "
                   "(1, 2, 'Drugi', -1) RETURNING Zlg_Id"))
            .toInt();
    // The answers are used in the order the choosers open: the first picks another store, the
    // second is empty and chooses nothing.
    test::ModalniOdgovori modalni({[&](QWidget& w) {
                                       w.setProperty("Zlg_Id", drugi);
                                       w.setProperty("Zlg_Naziv", QStringLiteral("Drugi"));
                                       w.setProperty("blnIzbor", true);
                                       w.hide();  // chosen: not closed, which would cancel
                                   },
                                   {}});
    F_Zh_Stavka_Det f;
    f.lngDokId = pri;
    f.EditMod = 1;
    f.lngSshId = sh;
    f.Ucitaj();
    const int konto = f.id(P::Konto);
    EXPECT_EQ(f.tekst(P::Lager), "Magacin");

    // The store is filled, so this click clears both the id and the text and uses up no answer.
    // The next click finds it empty and gets the first answer.
    klikni(f, "cmdLager");
    EXPECT_EQ(f.id(P::Lager), 0);
    EXPECT_TRUE(f.tekst(P::Lager).isEmpty());
    EXPECT_TRUE(modalni.prikazane.empty());
    klikni(f, "cmdLager");
    EXPECT_EQ(f.id(P::Lager), drugi);
    EXPECT_EQ(f.tekst(P::Lager), "Drugi");
    // The account is filled too, yet its chooser opens at once. The empty answer must leave the id
    // as it was.
    klikni(f, "cmdKonto");
    EXPECT_EQ(f.id(P::Konto), konto);
    // Three clicks, two choosers: the click that cleared the store opened none.
    EXPECT_EQ(modalni.prikazane, (std::vector<QString>{"F_Zlg_Izbor", "F_Konta_Izbor"}));
}

// Saving: the account before the element, each once; with both a new line is added by Enter
// and its id handed back; a failed add keeps the dialog open.
TEST_F(ShemeFormeDb, SnimanjeProvereIEnter) {
    const int pri = dok("PRI");
    const int ke = element(pri, "NABAVNA VREDNOST");
    const int kon = konto(1, "1320");
    clsShemeKnjizenja shema;
    const int zh = shema.Dodaj(pri);
    test::ModalniOdgovori modalni({[&](QWidget& w) {
                                       w.setProperty("Kon_Id", kon);
                                       w.hide();
                                   },
                                   [&](QWidget& w) {
                                       w.setProperty("Ke_Id", ke);
                                       w.hide();
                                   }});
    F_Zh_Stavka_Det f;
    f.lngDokId = pri;
    f.EditMod = 2;
    f.lngZshId = zh;
    f.Ucitaj();
    // The key goes straight to the dialog, so the test does not depend on which field has the
    // focus. sendEvent returns only after the event is handled, which lets the event live on the
    // stack.
    const auto enter = [&] {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&f, &e);
    };
    // With both fields empty only the account is reported. After an account is chosen, the second
    // Enter reports the element, so two messages in all show that each check stops the saving at
    // once.
    enter();
    klikni(f, "cmdKonto");
    enter();
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, "Konto niste uneli !");
    EXPECT_EQ(poruke.poruke[1].tekst, "Element niste uneli !");
    EXPECT_EQ(poruke.poruke[1].naslov, "Stavka sheme knji`enja");
    EXPECT_EQ(poruke.poruke[1].tip, 4);
    // Still 0, so neither refused attempt has stored a line.
    EXPECT_EQ(f.lngSshId, 0);

    klikni(f, "cmdElement");
    enter();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_GT(f.lngSshId, 0);
    // The count has not moved since the two refusals, so the successful save says nothing.
    EXPECT_EQ(poruke.poruke.size(), 2u);
    // Read back through the class, so the check rests on the stored line and not on what the
    // dialog reports.
    ASSERT_TRUE(shema.IzlistajStavke(zh));
    EXPECT_EQ(shema.rsSlista.RecordCount(), 1);
    EXPECT_EQ(shema.rsSlista.value(QStringLiteral("Kon_Konto")).toString(), "1320");
}

// The header dialog: a second scheme for a type the firm has is refused (the class reports it)
// and the dialog stays open; the first one is saved.
TEST_F(ShemeFormeDb, DrugaShemaZaTipOdbijena) {
    const int pri = dok("PRI");
    // Both passes do the same steps with the same document type. Only the scheme stored by the
    // first makes the second fail, and the messages are empty until then.
    for (int i = 0; i < 2; ++i) {
        test::ModalniOdgovori modalni({[&](QWidget& w) {
            w.setProperty("Dok_Id", pri);
            w.setProperty("Dok_Naziv", QStringLiteral("Prijemnica"));
            w.hide();
        }});
        F_Zh_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        klikni(f, "cmdDok");
        klikni(f, "cmdSnimi");
        if (i == 0) {
            EXPECT_EQ(f.result(), QDialog::Accepted);
            EXPECT_GT(f.Zh_Id, 0);
            EXPECT_TRUE(poruke.poruke.empty());
        } else {
            EXPECT_NE(f.result(), QDialog::Accepted);
            // A refused save must not hand back an id, or the caller would take the scheme for
            // saved.
            EXPECT_EQ(f.Zh_Id, 0);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_TRUE(poruke.poruke[0].tekst.contains(QLatin1String("ve} postoji")));
        }
    }
    EXPECT_EQ(skalar(QStringLiteral("SELECT COUNT(*) FROM Zag_Sh")).toInt(), 1);
}

// Import of one scheme from another firm: copied when the source has it; nothing shown and
// nothing added when it has none; an error half-way gives the active firm back.
TEST_F(ShemeFormeDb, UvozJedneSeme) {
    const int ur = dok("UR"), ir = dok("IR");
    // One element of type UR serves both firms, while each firm gets its own account 4350 under
    // its own id. The imported line is therefore checked by account number at the end.
    const int ke = element(ur, "UKUPNO");
    konto(1, "4350");
    {
        // Firm 2 is active just inside this block, so the source scheme is filed under it. When
        // the block ends firm 1 is active again, and the list below opens empty although firm 2
        // has a scheme.
        ZadrziVrednost<int> firma(sesija().lngKomId, 2);
        clsShemeKnjizenja izvor;
        clsShemeKnjizenja::Stavka s;
        s.Kon_Id = konto(2, "4350");
        s.Ke_Id = ke;
        s.Sh_Potrazna = true;
        ASSERT_GT(izvor.DodajStavku(izvor.Dodaj(ur), s), 0);
    }
    F_Zh_Lista lista;
    lista.Show();
    ASSERT_EQ(lista.brojRedova(), 0);
    // Gives the two answers an import asks for, first the firm and then the document type. They
    // are held by value because they run long after this function has returned.
    const auto firmaPaTip = [](int firma, int tip, bool greska = false) {
        return std::deque<test::ModalniOdgovori::Korak>{
            [=](QWidget& w) {
                w.setProperty("Kom_Id", firma);
                w.setProperty("blnIzbor", true);
                w.hide();
            },
            [=](QWidget& w) {
                // When the type chooser opens, the chosen firm must already be the active one. The
                // checks after each import then see that firm 1 has been put back.
                EXPECT_EQ(sesija().lngKomId, firma);
                if (greska) throw Greska(QStringLiteral("Test"), QStringLiteral("prekid"));
                w.setProperty("Dok_Id", tip);
                w.hide();
            }};
    };
    {
        // Firm 2 has a scheme for UR but none for IR, so the import finds nothing to copy and ends
        // without a message.
        test::ModalniOdgovori modalni(firmaPaTip(2, ir));
        lista.UvozJedneSeme();
        EXPECT_EQ(sesija().lngKomId, 1);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(lista.brojRedova(), 0);
    }
    {
        // The type is UR, which could be imported, so the empty list is due to the error alone. It
        // is thrown while firm 2 is active, the moment when the switch back could be missed.
        test::ModalniOdgovori modalni(firmaPaTip(2, ur, true));
        lista.UvozJedneSeme();
        EXPECT_EQ(sesija().lngKomId, 1);
        EXPECT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(lista.brojRedova(), 0);
    }
    // Drops the message of the failed import, so the next check for no messages covers the
    // successful one alone.
    poruke.poruke.clear();
    {
        test::ModalniOdgovori modalni(firmaPaTip(2, ur));
        lista.UvozJedneSeme();
        EXPECT_EQ(sesija().lngKomId, 1);
        EXPECT_TRUE(poruke.poruke.empty());
    }
    ASSERT_EQ(lista.brojRedova(), 1);
    EXPECT_EQ(lista.vrednost(QStringLiteral("Dok_Id")).toInt(), ur);
    ASSERT_EQ(lista.rsStavke().RecordCount(), 1);
    EXPECT_EQ(lista.rsStavke().value(QStringLiteral("Kon_Konto")).toString(), "4350");
    // Counted for firm 1 only, since the scheme of firm 2 stays in the same table. One row also
    // shows that the two earlier attempts left nothing behind.
    EXPECT_EQ(skalar(QStringLiteral("SELECT COUNT(*) FROM Zag_Sh WHERE Kom_Id = 1")).toInt(), 1);
}

}  // namespace
