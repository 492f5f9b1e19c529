/*
 * Runs the register form on a small table of rivers made for each test, pressing its keys,
 * triggering its menu actions and typing in its filter boxes. What the user would see is read back
 * through the grid's model, the status text and the current row, and compared with the table
 * itself where a command writes. Detail windows are answered by prepared steps and message boxes
 * by prepared replies, both of which must be set before the key or command that needs them. Rows
 * are usually inserted before Show, because the register works on what it loaded then.
 */
#include "core/modOpsti.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "masterdata/sifarnici/F_Sifarnik_Det.h"
#include "masterdata/sifarnici/F_Sifarnik_Lista.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>

using namespace zorel;
using namespace zorel::sifarnici;
using test::deo;
using test::klikni;

namespace {

#define S QStringLiteral

// The tests' own list of rivers, with a register.
const Sifarnik kReke{
    .tabela = S("Test_Reke"),
    .kljuc = S("Tr_Id"),
    .parametarKljuca = S("@TrId"),
    .prefiks = S("s_Test_Reke"),
    .izvor = S("BUS.TestReke"),
    .polja = {{.kolona = S("Tr_Naziv"),
               .natpis = S("Naziv:"),
               .kontrola = S("txtNaziv"),
               .parametar = S("@Naziv"),
               .duzina = 70,
               .vrsta = Vrsta::Naziv},
              {.kolona = S("Tr_Oznaka"),
               .natpis = S("Oznaka:"),
               .kontrola = S("txtOznaka"),
               .parametar = S("@Oznaka"),
               .duzina = 10}},
    .provere = {{S("Tr_Naziv"), S("Naziv niste uneli !")}},
    .detalj = {.ime = S("F_TestReke_Det"),
               .naslov = S(" Reka"),
               .naslovProvere = S("Reke"),
               .naslovSnimanja = S("Reka")},
    .registar = {.ime = S("F_TestReke"),
                 .naslov = S("Reke"),
                 .meni = S("mnuReka"),
                 .natpisMenija = S("Reka.."),
                 .kolone = {{S("Tr_Naziv"), S("Naziv"), 3000}, {S("Tr_Oznaka"), S("Oznaka"), 1000}},
                 .filteri = {S("Tr_Naziv"), S("Tr_Oznaka")},
                 .tekstovi = {S("Tr_Oznaka")},
                 .skrivenFilter = S("Tr_Naziv"),
                 .naslovStampe = S("Reke"),
                 .naslovBrisanja = S("Reka")},
};

// Gives each test an empty Test_Reke with its procedures registered, plus helpers to add rows past
// the form and to read what the grid shows.
class SifarnikListaDb : public test::BazaTest {
  protected:
    // The base set-up comes first because everything after it needs db(). Dijalekt::ddl turns the
    // @ID@ mark into the key definition of the engine in use, so the same text serves whichever
    // engine the tests run on.
    void SetUp() override {
        BazaTest::SetUp();
        Sql::izvrsi(db(),
                    Dijalekt::ddl(Dijalekt::motor(db()),
                                  S("CREATE TABLE Test_Reke (Tr_Id @ID@, Tr_Naziv VARCHAR(70), "
                                    "Tr_Oznaka VARCHAR(10))")));
        {
            Zamene zamene;
            registrujProcedure(kReke);
        }
    }
    // Inserts directly, past the form's checks and the save procedure, so a row without a name is
    // possible. An omitted mark is stored as NULL. Returns the new key.
    int reka(const QVariant& naziv, const QVariant& oznaka = QVariant()) {
        return Sql::skalar(
                   db(),
                   S("INSERT INTO Test_Reke (Tr_Naziv, Tr_Oznaka) VALUES (:n, :o) RETURNING Tr_Id"),
                   {{S("n"), naziv}, {S("o"), oznaka}})
            .toInt();
    }
    // Counts rows in the table, whatever the grid is filtered to.
    int broj() { return Sql::skalar(db(), S("SELECT count(*) FROM Test_Reke")).toInt(); }
    // The names the grid shows, in its order.
    static QStringList prikazano(F_Sifarnik_Lista& f, const char* polje = "Tr_Naziv") {
        // The field's index in the record set is used as the model's column, so the two must keep
        // the same order. A NULL comes back as an empty string.
        const int k = f.rsZ().indeksPolja(QLatin1String(polje));
        QStringList r;
        for (int i = 0; i < f.brojRedova(); ++i)
            r << f.grid()->model()->index(i, k).data(Qt::EditRole).toString();
        return r;
    }
    // Always writes both boxes: leaving out the mark empties it and does not keep the loaded one.
    static void unesi(QWidget& f, const QString& naziv, const QString& oznaka = QString()) {
        deo<QLineEdit>(f, S("txtNaziv"))->setText(naziv);
        deo<QLineEdit>(f, S("txtOznaka"))->setText(oznaka);
    }

    test::TestRukovalac poruke;
};

// Filtering as typed, on the rows already loaded.
TEST_F(SifarnikListaDb, FilterKakoSeKuca) {
    reka(S("Dunav"), S("DU"));
    reka(S("Sava"), S("SA"));
    reka(S("Morava"));
    reka(S("Crni Timok"), S("CT"));
    reka(S("Reka O'Nil"), S("ON"));
    reka(QVariant());
    F_Sifarnik_Lista f(kReke);
    f.Show();
    reka(S("Tisa"));  // not seen while the register is open
    // Insertion order, with the nameless river as an empty string at the end.
    const QStringList sve{S("Dunav"),      S("Sava"),       S("Morava"),
                          S("Crni Timok"), S("Reka O'Nil"), QString()};
    EXPECT_EQ(prikazano(f), sve);
    struct Slucaj {
        QString naziv, oznaka;
        QStringList vidi;
    };
    // A box matches anywhere in the text and ignores case, and both boxes must match: "a" alone
    // would keep Dunav, Sava, Morava and Reka O'Nil, and "S" in the mark leaves Sava. "T" finds
    // the mark CT, so the match is not tied to the start. A star stands for any run of characters,
    // and an apostrophe is plain text. "tisa" finds nothing because that row came after loading.
    const std::vector<Slucaj> slucajevi = {
        {S("ava"), {}, {S("Sava"), S("Morava")}},
        {S("AVA"), {}, {S("Sava"), S("Morava")}},
        {S("o'n"), {}, {S("Reka O'Nil")}},
        {S("'"), {}, {S("Reka O'Nil")}},
        {S("a"), S("S"), {S("Sava")}},
        {S("Mo*va"), {}, {S("Morava")}},
        {S("tisa"), {}, {}},
        {{}, S("T"), {S("Crni Timok")}},
        // Boxes emptied after typing: no filter, the row without a name too.
        {{}, {}, sve},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(QString(s.naziv + QLatin1Char('|') + s.oznaka).toStdString());
        // Between these two lines the new name is combined with the mark of the previous case;
        // only the state after both is checked.
        f.txtFilter(0)->setText(s.naziv);
        f.txtFilter(1)->setText(s.oznaka);
        EXPECT_EQ(prikazano(f), s.vidi);
        // The case does not say which row is current, so only the part with the number of rows is
        // compared. With no rows the status is empty.
        if (s.vidi.isEmpty())
            EXPECT_EQ(f.tekstStatusa(), QString());
        else
            EXPECT_TRUE(f.tekstStatusa().endsWith(S("-i od %1").arg(s.vidi.size())))
                << f.tekstStatusa().toStdString();
    }
    // Hiding the frame shows every row; the boxes keep their texts, applied again on showing.
    f.txtFilter(0)->setText(S("ava"));
    QTest::keyClick(&f, Qt::Key_F11);
    EXPECT_FALSE(f.filterPrikazan());
    EXPECT_EQ(prikazano(f), sve);
    EXPECT_EQ(f.txtFilter(0)->text(), S("ava"));
    // The kept text "ava" takes effect again, leaving Sava and Morava.
    QTest::keyClick(&f, Qt::Key_F11);
    EXPECT_TRUE(f.filterPrikazan());
    EXPECT_EQ(prikazano(f).size(), 2);
    // Esc hides the frame, then closes.
    f.show();
    // The frame must be showing at this point, as the second F11 left it, since Esc closes the
    // register once the frame is hidden.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.filterPrikazan());
    EXPECT_TRUE(f.isVisible());
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

// All clicks go to one register, so each expected order depends on the sort left by the click
// before it, and the cases cannot be rearranged freely.
TEST_F(SifarnikListaDb, SortPoZaglavlju) {
    reka(S("Sava"), S("B"));
    reka(S("Dunav"), S("C"));
    reka(S("Tisa"), S("A"));
    F_Sifarnik_Lista f(kReke);
    f.Show();
    QHeaderView* h = f.grid()->horizontalHeader();
    const int naziv = f.rsZ().indeksPolja(S("Tr_Naziv"));
    const int oznaka = f.rsZ().indeksPolja(S("Tr_Oznaka"));
    struct Klik {
        int kolona;
        QStringList nazivi;
    };
    // The marks A, B and C belong to Tisa, Sava and Dunav, so ascending by mark gives Tisa, Sava,
    // Dunav and descending gives the reverse.
    const Klik klikovi[] = {
        {naziv, {S("Tisa"), S("Sava"), S("Dunav")}},  // descending first
        {naziv, {S("Dunav"), S("Sava"), S("Tisa")}},  // then ascending
        {naziv, {S("Tisa"), S("Sava"), S("Dunav")}},
        {oznaka, {S("Tisa"), S("Sava"), S("Dunav")}},  // after a descending sort: ascending
        {oznaka, {S("Dunav"), S("Sava"), S("Tisa")}},
    };
    for (const Klik& k : klikovi) {
        // The header's signal is emitted directly, so the test needs no mouse position or visible
        // section.
        Q_EMIT h->sectionClicked(k.kolona);
        EXPECT_EQ(prikazano(f), k.nazivi);
    }
}

// Moves: one row per key press, never past either end; status "n-i od m".
TEST_F(SifarnikListaDb, KretanjeIStatus) {
    {
        F_Sifarnik_Lista prazan(kReke);
        prazan.Show();
        // No steps are prepared: on an empty register the change, delete and view keys must
        // neither open a window nor ask anything.
        test::ModalniOdgovori m;
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_End, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8})
            QTest::keyClick(&prazan, k);
        EXPECT_EQ(prazan.tekstStatusa(), QString());
        EXPECT_TRUE(m.prikazane.empty());
        EXPECT_TRUE(poruke.poruke.empty());
    }
    // One transaction spares a commit for each of the 120 rows.
    db().transaction();
    for (int i = 1; i <= 120; ++i) reka(S("Reka %1").arg(i));
    db().commit();
    F_Sifarnik_Lista f(kReke);
    f.Show();
    // The key goes to cilj, either the form or a filter box, since moving through the rows must
    // also work while the user is typing a filter.
    struct Korak {
        Qt::Key taster;
        QWidget* cilj;
        QString status;
    };
    // The steps continue from one another, starting at row 1: down to 2 and 3, up to 2 and 1, a
    // further Up stays at 1, End jumps to 120, a further Down stays there, and Home returns to 1.
    const Korak koraci[] = {
        {Qt::Key_Down, &f, S("2-i od 120")},
        {Qt::Key_Down, f.txtFilter(0), S("3-i od 120")},
        {Qt::Key_Up, &f, S("2-i od 120")},
        {Qt::Key_Up, f.txtFilter(1), S("1-i od 120")},
        {Qt::Key_Up, &f, S("1-i od 120")},
        {Qt::Key_End, &f, S("120-i od 120")},
        {Qt::Key_Down, f.txtFilter(0), S("120-i od 120")},
        {Qt::Key_Home, &f, S("1-i od 120")},
    };
    for (const Korak& k : koraci) {
        QTest::keyClick(k.cilj, k.taster);
        EXPECT_EQ(f.tekstStatusa(), k.status);
    }
    // The status starts at 1 again, so filtering leaves the first matching row current.
    f.txtFilter(0)->setText(S("Reka 11"));  // 11, 110..119
    EXPECT_EQ(f.tekstStatusa(), S("1-i od 11"));
}

// An add appends the new row as it is stored and makes it current; a list that finds the new
// row shows every row for it.
TEST_F(SifarnikListaDb, DodavanjeDodajeIBira) {
    reka(S("Sava"));
    reka(S("Dunav"));
    // "Tamiš" contains the filter text "a", so it stays visible with either setting and both
    // passes expect the same result. The setting makes a difference only when the new row fails
    // the filter, as in the last part of this test.
    for (const bool nadji : {false, true}) {
        SCOPED_TRACE(nadji);
        // Changed on a copy, because kReke is shared by the other tests. The copy is declared
        // before the register and therefore outlives it.
        Sifarnik decl = kReke;
        decl.registar.posleDodavanjaNadji = nadji;
        F_Sifarnik_Lista f(decl);
        f.Show();
        f.txtFilter(0)->setText(S("a"));
        test::ModalniOdgovori m({[](QWidget& d) {
            EXPECT_EQ(d.objectName(), S("F_TestReke_Det"));
            unesi(d, S("Tamiš"), S(" TA "));
            klikni(d, "cmdSnimi");
        }});
        QTest::keyClick(&f, Qt::Key_F5);
        ASSERT_EQ(m.prikazane.size(), 1u);
        EXPECT_EQ(f.vrednost(S("Tr_Naziv")).toString(), S("Tamiš"));
        EXPECT_EQ(f.vrednost(S("Tr_Oznaka")).toString(), S("TA"));  // copied trimmed
        EXPECT_GT(f.vrednost(S("Tr_Id")).toInt(), 0);
        // The new row goes to the end, after the rows already loaded.
        EXPECT_EQ(prikazano(f).last(), S("Tamiš"));
        EXPECT_EQ(f.tekstStatusa(), S("3-i od 3"));
        // Cancelling adds nothing.
        test::ModalniOdgovori odustani({[](QWidget& d) { klikni(d, "cmdOdustani"); }});
        f.Komanda(S("Dodaj"));
        EXPECT_EQ(f.brojRedova(), 3);
        // Puts the table back to two rows, so the second pass also ends on "3-i od 3".
        Sql::izvrsi(db(), S("DELETE FROM Test_Reke WHERE Tr_Naziv = 'Tamiš'"));
    }
    // The new row not matching the filter: found and current where the list says so.
    Sifarnik decl = kReke;
    decl.registar.posleDodavanjaNadji = true;
    F_Sifarnik_Lista f(decl);
    f.Show();
    f.txtFilter(0)->setText(S("Sava"));
    test::ModalniOdgovori m({[](QWidget& d) {
        unesi(d, S("Drina"));
        klikni(d, "cmdSnimi");
    }});
    f.Komanda(S("Dodaj"));
    // Drina does not match "Sava", so finding it lifts the filter and all three rows show,
    // although the box still holds its text.
    EXPECT_EQ(prikazano(f), (QStringList{S("Sava"), S("Dunav"), S("Drina")}));
    EXPECT_EQ(f.vrednost(S("Tr_Naziv")).toString(), S("Drina"));
    EXPECT_EQ(f.txtFilter(0)->text(), S("Sava"));
}

// A change re-reads the current row from the database, saved or not.
TEST_F(SifarnikListaDb, IzmenaPonovoCita) {
    reka(S("Sava"));
    const int id = reka(S("Dunav"), S("DU"));
    reka(S("Tisa"));
    F_Sifarnik_Lista f(kReke);
    f.Show();
    // Moves from Sava to Dunav, the row both cases change.
    f.Sledeci();
    // Changed elsewhere meanwhile.
    Sql::izvrsi(db(), S("UPDATE Test_Reke SET Tr_Naziv = 'Donau' WHERE Tr_Id = :id"),
                {{S("id"), id}});
    struct Slucaj {
        const char* opis;
        test::ModalniOdgovori::Korak korak;
        QString naziv;
    };
    // The order matters: the cancelled case must still find "Donau" in the table, and the saved
    // one then replaces it. Cancelling also brings "Donau" into a grid that had loaded "Dunav",
    // which shows that the row is read again without a save.
    const Slucaj slucajevi[] = {
        {"odustani",
         [](QWidget& d) {
             EXPECT_EQ(deo<QLineEdit>(d, S("txtNaziv"))->text(), S("Donau"));
             unesi(d, S("Nista"));
             klikni(d, "cmdOdustani");
         },
         S("Donau")},
        {"snimi",
         [](QWidget& d) {
             unesi(d, S("Dunav"), S("D"));
             klikni(d, "cmdSnimi");
         },
         S("Dunav")},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        test::ModalniOdgovori m({s.korak});
        QTest::keyClick(&f, Qt::Key_F6);
        EXPECT_EQ(m.prikazane, std::vector<QString>{S("F_TestReke_Det")});
        EXPECT_EQ(f.tekstStatusa(), S("2-i od 3"));
        EXPECT_EQ(f.vrednost(S("Tr_Id")).toInt(), id);
        EXPECT_EQ(f.vrednost(S("Tr_Naziv")).toString(), s.naziv);
    }
    // The saved mark "D" has replaced "DU", while the neighbours, stored without a mark, are
    // untouched.
    EXPECT_EQ(prikazano(f, "Tr_Oznaka"), (QStringList{QString(), S("D"), QString()}));
    // The view opens read-only and reads nothing back.
    test::ModalniOdgovori m(
        {[](QWidget& d) { EXPECT_FALSE(deo<QWidget>(d, S("frmOsn"))->isEnabled()); }});
    QTest::keyClick(&f, Qt::Key_F8);
    EXPECT_EQ(m.prikazane.size(), 1u);
}

// Deleting asks first; "Ne" keeps everything, a refused delete keeps the row.
TEST_F(SifarnikListaDb, Brisanje) {
    reka(S("Sava"));
    const int dunav = reka(S("Dunav"));
    reka(S("Tisa"));
    F_Sifarnik_Lista f(kReke);
    f.Show();
    f.Sledeci();
    // odgovor is the reply given to the question, odbijeno makes the delete procedure fail, and
    // redovi and uBazi are what the grid and the table hold afterwards.
    struct Slucaj {
        const char* opis;
        int odgovor;
        bool odbijeno;
        QStringList redovi;
        int uBazi;
    };
    const QStringList sva{S("Sava"), S("Dunav"), S("Tisa")};
    // The deleting case comes last because all three work on the same rows. Dunav must stay
    // current through the first two, or the third would remove another river.
    const Slucaj slucajevi[] = {
        {"ne", modOpsti::IzlazNe, false, sva, 3},
        {"odbijeno", modOpsti::IzlazDa, true, sva, 3},
        {"da", modOpsti::IzlazDa, false, {S("Sava"), S("Tisa")}, 2},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        {
            // Registering again puts the real procedures back, so the failing one installed for
            // "odbijeno" is gone when "da" has to delete.
            Zamene zamene;
            registrujProcedure(kReke);
        }
        if (s.odbijeno)
            KatalogProcedura::zameni(kReke.procedura("Brisi"), [](PozivProcedure&) {
                throw Greska(S("test"), S("odbijeno"));
            });
        poruke.poruke.clear();
        // Set before F7, since the question is asked while the key is being handled.
        poruke.odgovori = {s.odgovor};
        QTest::keyClick(&f, Qt::Key_F7);
        ASSERT_GE(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tip, 3);
        EXPECT_EQ(poruke.poruke[0].ikona, 3);
        EXPECT_EQ(poruke.poruke[0].naslov, S("Reka"));
        EXPECT_EQ(poruke.poruke[0].tekst, S("Jeste li sigurni?"));
        // After the data layer's own report, if any, the register's message closes the refusal.
        if (s.odbijeno) {
            // Only the first and the last message are fixed, as the data layer may add its own
            // between them.
            ASSERT_GE(poruke.poruke.size(), 2u);
            EXPECT_EQ(poruke.poruke.back().naslov, S("Reka"));
            EXPECT_EQ(poruke.poruke.back().tekst, S("Neuspe{no brisanje"));
        } else {
            EXPECT_EQ(poruke.poruke.size(), 1u);
        }
        EXPECT_EQ(prikazano(f), s.redovi);
        EXPECT_EQ(broj(), s.uBazi);
    }
    // Looks for Dunav by key, so that two remaining rows cannot hide the loss of the wrong one.
    EXPECT_EQ(
        Sql::skalar(db(), S("SELECT count(*) FROM Test_Reke WHERE Tr_Id = :id"), {{S("id"), dunav}})
            .toInt(),
        0);
    // After a delete the following row becomes current, here Tisa and not Sava.
    EXPECT_EQ(f.vrednost(S("Tr_Naziv")).toString(), S("Tisa"));
}

// The menu: its commands, the items without one, and the frame's extra buttons doing nothing.
TEST_F(SifarnikListaDb, MeniIDugmad) {
    reka(S("Sava"));
    Sifarnik decl = kReke;
    decl.registar.vidiUMeniju = true;
    decl.registar.stavke = true;
    decl.registar.meniji = {
        {S("mnuIzvestaji"), S("Izvestaji.."), {{S("mnuKartica"), S("Kartica robe")}}}};
    F_Sifarnik_Lista f(decl);
    f.Show();
    // Looks an action up by object name and not by its label, and gives null when there is none,
    // which is what the loop below tests.
    auto akcija = [&](const char* ime) { return f.findChild<QAction*>(QLatin1String(ime)); };
    for (const char* ime : {"mnuReka", "mnuDodaj", "mnuIzmena", "mnuBrisi", "mnuVidi", "mnuExcel",
                            "mnuWord", "mnuStampa", "mnuIzlaz1", "mnuIzlaz", "mnuIzvestaji",
                            "mnuKartica", "Stavke", "Sort", "Selekcija", "Trazi"})
        EXPECT_TRUE(akcija(ime)) << ime;
    EXPECT_EQ(akcija("mnuReka")->text(), S("Reka.."));
    EXPECT_FALSE(akcija("mnuWord")->isEnabled());
    // Buttons and items without a command open nothing and ask nothing.
    test::ModalniOdgovori m(
        {[](QWidget& d) { EXPECT_FALSE(deo<QWidget>(d, S("frmOsn"))->isEnabled()); }});
    for (const char* ime : {"Stavke", "Sort", "Selekcija", "Trazi", "mnuKartica"})
        akcija(ime)->trigger();
    for (Qt::Key k : {Qt::Key_F9, Qt::Key_F10, Qt::Key_F12}) QTest::keyClick(&f, k);
    EXPECT_TRUE(m.prikazane.empty());
    EXPECT_TRUE(poruke.poruke.empty());
    akcija("mnuVidi")->trigger();
    EXPECT_EQ(m.prikazane.size(), 1u);
    akcija("mnuIzlaz")->trigger();
    EXPECT_FALSE(f.isVisible());
}

}  // namespace

#undef S
