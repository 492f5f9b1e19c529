/*
 * Runs the payment lists, their choosers and the payment-type dialog against the test database and
 * reads the outcome back from recordsets, form properties or plain SQL. The data classes take the
 * firm from sesija().lngKomId rather than from an argument, so the firm-bound tests set it before
 * the call. A TestRukovalac gathers the messages shown while it lives, and its count tells refused
 * calls from quiet ones. Modal windows are answered by a ModalniOdgovori, which has to exist
 * before Modalno::PrikaziModalno because the answers run inside that call.
 */
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/placanja/F_Tip_Uplate_Det.h"
#include "masterdata/placanja/clsNacinPlacanja.h"
#include "masterdata/placanja/clsStatusRacuna.h"
#include "masterdata/placanja/clsTipUplate.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

using namespace zorel;
using test::deo;
using test::klikni;

namespace {

// Decodes as UTF-8, so č in a literal reaches the database and the comparisons as one character.
QString tPlacanja(const char* s) { return QString::fromUtf8(s); }

class PlacanjaDb : public test::BazaTest {};

// Gives one string per row with the named fields joined by '|', so a whole list is compared in one
// step, order included: id 1 with the name Virmanski becomes "1|Virmanski". No rows give an empty
// list.
QStringList redovi(RecordSet rs, const QStringList& polja) {
    QStringList r;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QStringList red;
        for (const QString& p : polja) red << rs.value(p).toString();
        r << red.join(QLatin1Char('|'));
    }
    return r;
}

// The fixed rows other areas rely on.
TEST_F(PlacanjaDb, Seme) {
    clsNacinPlacanja n;
    ASSERT_TRUE(n.Izlistaj());
    // Both the ids and the order of the rows are fixed here, since QStringList compares position
    // by position.
    EXPECT_EQ(redovi(n.rsLista, {tPlacanja("Npl_Id"), tPlacanja("Npl_NAZIV")}),
              (QStringList{tPlacanja("1|Virmanski"), tPlacanja("2|Čekovima"),
                           tPlacanja("3|Platnom karticom"), tPlacanja("4|Gotovinski")}));
    ASSERT_TRUE(n.Vidi(3));
    EXPECT_EQ(n.rsJedno.value(tPlacanja("Npl_NAZIV")).toString(), tPlacanja("Platnom karticom"));
    ASSERT_TRUE(n.IzlistajVrstePlatnihKartica());
    // Card kinds and statuses only have to be present; their number is left open, so further seed
    // rows do not break the test.
    EXPECT_GE(n.rsVrstePK.RecordCount(), 1);
    clsStatusRacuna s;
    ASSERT_TRUE(s.Izlistaj());
    EXPECT_GE(s.rsLista.RecordCount(), 1);
}

// A status by its account code; none gives -1; a changed code moves the mark with it.
TEST_F(PlacanjaDb, StatusPoKontu) {
    // Created before the first call, so the count of one at the end also shows that the lookups
    // without a match gave no message.
    test::TestRukovalac poruke;
    clsStatusRacuna s;
    const int id = s.Dodaj(tPlacanja("2040123"), tPlacanja("Utuženo"), tPlacanja("Sudski spor"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(s.DajId(tPlacanja("2040123")), id);
    // Not found is -1 here, while a refused Dodaj gives 0; a caller has to test for the right one.
    EXPECT_EQ(s.DajId(tPlacanja("999")), -1);
    ASSERT_TRUE(s.Izmeni(id, tPlacanja("2041"), tPlacanja("Utuženo"), tPlacanja("")));
    EXPECT_EQ(s.DajId(tPlacanja("2040123")), -1);
    ASSERT_TRUE(s.Vidi(id));
    EXPECT_EQ(s.rsJedno.value(tPlacanja("Sr_Oznaka")).toString(), tPlacanja("2041"));
    EXPECT_EQ(s.rsJedno.value(tPlacanja("Sr_NAZIV")).toString(), tPlacanja("Utuženo"));
    // The account code is unique: a second status with it is refused.
    EXPECT_EQ(s.Dodaj(tPlacanja("2041"), tPlacanja("Drugi"), tPlacanja("")), 0);
    EXPECT_EQ(poruke.poruke.size(), 1u);
}

// Payment types belong to the firm that added them; an empty PK column is 0, č stays č.
TEST_F(PlacanjaDb, TipoviUplataPoFirmi) {
    sesija().lngKomId = 1;
    clsTipUplate tu;
    // The first 0 is stored as a null Vbp_Id and the second as column 0; true is stored as -1 in
    // Tup_Blagajna.
    const int a = tu.Dodaj(0, tPlacanja("Članarina"), tPlacanja("ČL"), 0, true, false);
    ASSERT_GT(a, 0);
    test::dodajFirmu(db(), 2);
    sesija().lngKomId = 2;
    ASSERT_GT(tu.Dodaj(0, tPlacanja("Druga"), tPlacanja("D"), 5, false, true), 0);
    // The table now holds a type of each firm, so the single row expected below depends on the
    // list filtering by the session's firm.
    sesija().lngKomId = 1;
    ASSERT_TRUE(tu.Izlistaj());
    EXPECT_EQ(redovi(tu.rsLista, {tPlacanja("Tup_NAZIV"), tPlacanja("Tup_Oznaka"),
                                  tPlacanja("Tup_Kolona_U_PK")}),
              QStringList{tPlacanja("Članarina|ČL|0")});
    ASSERT_TRUE(tu.Vidi(a));
    EXPECT_EQ(tu.rsJedno.value(tPlacanja("Tup_Blagajna")).toInt(), -1);
    EXPECT_TRUE(tu.rsJedno.value(tPlacanja("Vbp_Id")).isNull());
    // Column 0 becomes 7 and the two flags swap, so the -1 has to turn up in
    // Tup_Iskljuciti_Iz_Kartice this time.
    ASSERT_TRUE(tu.Izmeni(a, 0, tPlacanja("Članarina"), tPlacanja("ČL"), 7, false, true));
    ASSERT_TRUE(tu.Vidi(a));
    EXPECT_EQ(tu.rsJedno.value(tPlacanja("Tup_Kolona_U_PK")).toInt(), 7);
    EXPECT_EQ(tu.rsJedno.value(tPlacanja("Tup_Iskljuciti_Iz_Kartice")).toInt(), -1);
    EXPECT_TRUE(tu.Brisi(a));
    ASSERT_TRUE(tu.Izlistaj());
    // The type of firm 2 is still stored; zero means that firm 1 has none left.
    EXPECT_EQ(tu.rsLista.RecordCount(), 0);
}

// Cards, the turnover per kind (every kind, 0 without takings) and the copy that has nothing to do.
TEST_F(PlacanjaDb, KarticeIPromet) {
    clsNacinPlacanja n;
    const int pl =
        Sql::skalar(
            db(), tPlacanja("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka') RETURNING Pl_Id"))
            .toInt();
    const int k = n.DodajPlatnuKarticu(1, pl, 1.5);
    ASSERT_GT(k, 0);
    // Kind and percentage change together, from 1 and 1.5 to 2 and 2.25, so an update that drops
    // either one shows.
    ASSERT_TRUE(n.IzmeniPlatnuKarticu(k, 2, pl, 2.25));
    ASSERT_TRUE(n.VidiPlatnuKarticu(k));
    EXPECT_EQ(n.rsPlatnaKartica.value(tPlacanja("Vpk_Id")).toInt(), 2);
    EXPECT_DOUBLE_EQ(n.rsPlatnaKartica.value(tPlacanja("Plk_Procenat")).toDouble(), 2.25);
    ASSERT_TRUE(n.IzlistajPlatneKartice());
    EXPECT_EQ(n.rsPlatneKartice.RecordCount(), 1);
    EXPECT_TRUE(n.BrisiPlatnuKarticu(k));

    ASSERT_TRUE(n.IzlistajVrstePlatnihKartica());
    // Taken from the list instead of written as a number: the turnover must have one row per kind,
    // however many are seeded.
    const int vrsta = n.rsVrstePK.RecordCount();
    // Qt turns an invalid QTime into midnight when the date is valid, so both bounds lie at 00:00
    // of their day. The result goes to rsLista, the recordset Izlistaj also fills.
    ASSERT_TRUE(n.PrometPoPlatnimKarticama(QDateTime(QDate(2026, 1, 1), QTime()),
                                           QDateTime(QDate(2026, 1, 31), QTime())));
    EXPECT_EQ(n.rsLista.RecordCount(), vrsta);
    for (n.rsLista.MoveFirst(); !n.rsLista.Eof(); n.rsLista.MoveNext())
        EXPECT_DOUBLE_EQ(n.rsLista.value(tPlacanja("Vrednost")).toDouble(), 0.0);
}

// A firm without payment types gets those of firm 1, once; a firm that does not exist fails.
TEST_F(PlacanjaDb, Kopiranje) {
    for (const char* naziv : {"Uplata", "Isplata"})
        Sql::izvrsi(
            db(),
            tPlacanja(
                "INSERT INTO Tipovi_Uplata (Kom_Id, Tup_Naziv, Tup_Oznaka) VALUES (1, :n, 'X')"),
            {{tPlacanja("n"), tPlacanja(naziv)}});
    const int druga = 2;
    test::dodajFirmu(db(), druga);
    test::TestRukovalac poruke;
    // Counts in the table itself, independent of the session's firm and of the class under test.
    const auto tipova = [&](int kom) {
        return Sql::skalar(db(), tPlacanja("SELECT COUNT(*) FROM Tipovi_Uplata WHERE Kom_Id = :k"),
                           {{tPlacanja("k"), kom}})
            .toInt();
    };
    clsNacinPlacanja n;
    sesija().lngKomId = druga;
    EXPECT_TRUE(n.Kopiranje());
    // The second call also succeeds but adds nothing: the count stays 2, where a repeated copy
    // would make it 4.
    EXPECT_TRUE(n.Kopiranje());
    EXPECT_EQ(tipova(druga), 2);
    EXPECT_EQ(tipova(1), 2);
    EXPECT_TRUE(poruke.poruke.empty());
    sesija().lngKomId = 999;
    EXPECT_FALSE(n.Kopiranje());
    EXPECT_EQ(poruke.poruke.size(), 1u);
    sesija().lngKomId = 1;
}

// The two choosers: the card kind shows its percentage; cancelling after a selection gives 0 and
// "".
TEST_F(PlacanjaDb, Biraci) {
    // Gives the kind Visa a known percentage, which the second chooser must show as 1.5.
    Sql::izvrsi(
        db(),
        tPlacanja("UPDATE Vrste_Platnih_Kartica SET Vpk_Procenat = 1.5 WHERE Vpk_Naziv = 'Visa'"));
    // `vidi` is the text expected in grid column `kolona`, `izabran` the name handed back. They
    // differ for the card kind, where column 1 shows 1.5 but the name is Visa.
    const struct {
        const char* ime;
        const char* id;
        const char* naziv;
        const char* trazi;
        int kolona;
        const char* vidi;
        const char* izabran;
    } kBiraci[] = {
        {"F_Nacin_Placanja_Izbor", "Npl_Id", "Npl_NAZIV", "got", 0, "Gotovinski", "Gotovinski"},
        {"F_Vrste_Platnih_Kartica_Izbor", "Vpk_Id", "Vpk_NAZIV", "visa", 1, "1.5", "Visa"},
    };
    for (const auto& b : kBiraci) {
        SCOPED_TRACE(b.ime);
        for (const bool odustani : {false, true}) {
            // A new chooser for each pass, so the 0 and "" after cancelling cannot be confused
            // with values left by the pass before.
            std::unique_ptr<QObject> o = sifarnici::napraviIzbor(tPlacanja(b.ime));
            ASSERT_TRUE(o);
            test::ModalniOdgovori m({[&](QWidget& w) {
                // Setting the text filters the grid at once and without regard to case: "got" must
                // leave only Gotovinski.
                deo<QLineEdit>(w, tPlacanja("txtNaziv"))->setText(tPlacanja(b.trazi));
                auto* g = deo<QTableView>(w, tPlacanja("Z_Grid"));
                ASSERT_EQ(g->model()->rowCount(), 1);
                // The decimal separator may be a comma or a point depending on the locale, so it
                // is made a point before comparing.
                EXPECT_EQ(g->model()
                              ->index(0, b.kolona)
                              .data()
                              .toString()
                              .replace(QLatin1Char(','), QLatin1Char('.')),
                          tPlacanja(b.vidi));
                // No row is selected by the test; cmdOdaberi has to take the one the filter left.
                klikni(w, odustani ? "cmdOdustani" : "cmdOdaberi");
            }});
            Modalno::PrikaziModalno(o.get());
            if (odustani) {
                EXPECT_EQ(o->property(b.id).toInt(), 0);
                EXPECT_EQ(o->property(b.naziv).toString(), QString());
            } else {
                EXPECT_GT(o->property(b.id).toInt(), 0);
                EXPECT_EQ(o->property(b.naziv).toString(), tPlacanja(b.izabran));
            }
        }
    }
}

// The payment-type dialog: its checks in order, an empty PK column saved as 0, the flags and č
// kept, and the cash-desk kind's chooser.
TEST_F(PlacanjaDb, DijalogTipaUplate) {
    sesija().lngKomId = 1;
    test::TestRukovalac poruke;
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(tPlacanja("F_Tip_Uplate_Det")));
    auto* f = qobject_cast<F_Tip_Uplate_Det*>(o.get());
    ASSERT_TRUE(f);
    // Mode 2 adds a new row, so no Tup_Id is set beforehand; the change further down uses mode 1
    // with the id.
    f->EditMod = 2;
    // Each row passes the check that stopped the one before and fails the next: no name, a mark of
    // one space, a column that is not a whole number. The last has no message and must be saved.
    const struct {
        const char* naziv;
        const char* oznaka;
        const char* kolona;
        const char* poruka;
    } kUnosi[] = {
        {"", "", "", "Naziv niste uneli !"},
        {"Članarina", " ", "", "Oznaku niste uneli !"},
        {"Članarina", "ČL", "1.5", "Kolonu u PK niste dobro uneli !"},
        {"Članarina", "ČL", "", nullptr},
    };
    // The answers are used in the order the windows open: the lambda serves the dialog, and
    // nullptr closes the chooser that cmdBlagajna opens from inside it.
    test::ModalniOdgovori m(
        {[&](QWidget& w) {
             // The cash-desk kind's chooser, closed without a choice.
             klikni(w, "cmdBlagajna");
             EXPECT_TRUE(poruke.poruke.empty());
             // Ticked once, before the loop, so the -1 read from the table also proves that the
             // refused saves left the box alone.
             deo<QCheckBox>(w, tPlacanja("chkBlagajna"))->setChecked(true);
             for (const auto& u : kUnosi) {
                 SCOPED_TRACE(u.poruka ? u.poruka : "saved");
                 poruke.poruke.clear();
                 deo<QLineEdit>(w, tPlacanja("txtNaziv"))->setText(tPlacanja(u.naziv));
                 deo<QLineEdit>(w, tPlacanja("txtOznaka"))->setText(tPlacanja(u.oznaka));
                 deo<QLineEdit>(w, tPlacanja("txtKolonaUPK"))->setText(tPlacanja(u.kolona));
                 klikni(w, "cmdSnimi");
                 if (u.poruka) {
                     ASSERT_EQ(poruke.poruke.size(), 1u);
                     EXPECT_EQ(poruke.poruke[0].naslov, tPlacanja("Tipovi uplata"));
                     EXPECT_EQ(poruke.poruke[0].tekst, tPlacanja(u.poruka));
                     // A refused save keeps the dialog open, which the next round relies on
                     // because it types into the same window.
                     EXPECT_TRUE(w.isVisible());
                 } else {
                     EXPECT_TRUE(poruke.poruke.empty());
                     EXPECT_FALSE(w.isVisible());
                 }
             }
         },
         nullptr});
    Modalno::PrikaziModalno(f);
    EXPECT_EQ(m.prikazane.size(), 2u);
    // After a save the form carries the new row's key in Tup_Id, and the query below finds the row
    // by it.
    const int id = f->property("Tup_Id").toInt();
    ASSERT_GT(id, 0);
    // Destroys the form before the table is read; f points to the same object and must not be used
    // from here on.
    o.reset();
    RecordSet r = Sql::upit(
        db(),
        tPlacanja("SELECT Tup_Naziv, Tup_Oznaka, Tup_Kolona_U_PK, Tup_Blagajna, "
                  "Tup_Iskljuciti_Iz_Kartice, Kom_Id FROM Tipovi_Uplata WHERE Tup_Id = :id"),
        {{tPlacanja("id"), id}});
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.value(0).toString(), tPlacanja("Članarina"));
    EXPECT_EQ(r.value(1).toString(), tPlacanja("ČL"));
    EXPECT_EQ(r.value(2).toInt(), 0);
    EXPECT_EQ(r.value(3).toInt(), -1);
    EXPECT_EQ(r.value(4).toInt(), 0);
    EXPECT_EQ(r.value(5).toInt(), 1);

    // Opened again for a change: the values as saved.
    std::unique_ptr<QObject> o2(modMetod::NapraviFormu(tPlacanja("F_Tip_Uplate_Det")));
    // Mode and key have to be set before the form is shown, as its fields are filled from the row
    // they name.
    o2->setProperty("EditMod", 1);
    o2->setProperty("Tup_Id", id);
    test::ModalniOdgovori m2({[&](QWidget& w) {
        EXPECT_EQ(deo<QLineEdit>(w, tPlacanja("txtKolonaUPK"))->text(), tPlacanja("0"));
        EXPECT_EQ(deo<QLineEdit>(w, tPlacanja("txtOznaka"))->text(), tPlacanja("ČL"));
        EXPECT_TRUE(deo<QCheckBox>(w, tPlacanja("chkBlagajna"))->isChecked());
        EXPECT_FALSE(deo<QCheckBox>(w, tPlacanja("chkIskljucitiIzKartice"))->isChecked());
    }});
    Modalno::PrikaziModalno(o2.get());
}

}  // namespace
