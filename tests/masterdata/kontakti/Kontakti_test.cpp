/*
 * Exercises bank accounts, phones, e-mail addresses and the dialogs that choose among them, all
 * against a test database. Owners are inserted with plain SQL, and the contact classes then add,
 * change, list and delete the rows that hang on them. Those classes answer through record sets
 * they hold, so a listing or a single-row load has to run before its values are read. The chooser
 * tests drive the dialogs directly, through a handler installed in Modalno, or by creating one
 * from its name; a choice comes back as properties of the form or as a result struct. That handler
 * is shared state, so the fixture for choosers removes it after each test.
 */
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Sql.h"
#include "masterdata/kontakti/ElementiSeme.h"
#include "masterdata/kontakti/F_Tekuci_Racun_Izbor.h"
#include "masterdata/kontakti/F_Telefoni_Izbor_Tipa.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/kontakti/clsTelefoni.h"
#include "masterdata/sifarnici/F_Sifarnik_Izbor.h"
#include "masterdata/sifarnici/Sifarnici.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace zorel;

namespace {

class KontaktiTest : public test::BazaTest {
  protected:
    int pravnoLice(const QString& naziv) {
        return Sql::skalar(
                   db(),
                   QStringLiteral("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES (:n) RETURNING Pl_Id"),
                   {{QStringLiteral("n"), naziv}})
            .toInt();
    }
    int fizickoLice(const QString& prezime, const QString& ime) {
        return Sql::skalar(db(),
                           QStringLiteral("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES "
                                          "(:p, :i) RETURNING Fl_Id"),
                           {{QStringLiteral("p"), prezime}, {QStringLiteral("i"), ime}})
            .toInt();
    }
    // Reads from the row the record set currently stands on, so the set must be filled and
    // positioned first.
    static QVariant polje(RecordSet& rs, const char* ime) { return rs.value(QLatin1String(ime)); }
    // Collects the messages shown. Several tests end by checking that it is empty, which catches a
    // call that reports an error and still returns success.
    test::TestRukovalac poruke;
};

// The empty subclasses only give the tests separate suite names over the same helpers.
class TekuciRacunDb : public KontaktiTest {};
class TelefoniDb : public KontaktiTest {};

// A change writes all twelve values; a caller that changes one column sends the row's others
// (Racun::izReda), so IBAN, SWIFT, ordinal and the print flag stay.
TEST_F(TekuciRacunDb, IzmeniPiseSveVrednosti) {
    const int banka = pravnoLice(QStringLiteral("Banka Intesa"));
    const int pl = pravnoLice(QStringLiteral("Kupac"));
    clsTekuciRacun tr;
    const int id = tr.Dodaj(banka, pl, 0, QString(35, QLatin1Char('1')), 0);
    ASSERT_GT(id, 0);
    tr.Vidi(id);
    // Of the 35 digits passed in, 30 are kept.
    EXPECT_EQ(polje(tr.rsJedan, "Tr_Broj").toString(), QString(30, QLatin1Char('1')));

    // Every flag is switched on and the numbers and texts are filled, so a value lost in the later
    // write would show up as false, 0 or empty.
    ASSERT_TRUE(tr.Izmeni(id, banka, QStringLiteral("160-1-11"), true, 9, true, true, true, 2,
                          QStringLiteral("RS35160"), QStringLiteral("DBDBRSBG"), true));
    tr.Vidi(id);
    // izReda copies the row just loaded by Vidi. Only the number is changed before the whole
    // struct is written back, which is how the other columns keep their values.
    clsTekuciRacun::Racun r = clsTekuciRacun::Racun::izReda(tr.rsJedan);
    r.Tr_Broj = QStringLiteral("160-1-12");
    ASSERT_TRUE(tr.Izmeni(r));

    tr.Izlistaj(pl, 0);
    ASSERT_EQ(tr.rsLista.RecordCount(), 1);
    // The same conversion is used on a list row, so the list has to carry the same columns as the
    // single row.
    const clsTekuciRacun::Racun s = clsTekuciRacun::Racun::izReda(tr.rsLista);
    EXPECT_EQ(s.Tr_Id, id);
    EXPECT_EQ(s.Bank_Id, banka);
    EXPECT_EQ(s.Tr_Broj, QStringLiteral("160-1-12"));
    EXPECT_TRUE(s.Tr_Knjizica && s.Tr_Za_Platu && s.Tr_PodRacun && s.Tr_Posebna_Isplata &&
                s.Tr_Za_Stampu);
    EXPECT_EQ(s.Rad_Id, 9);
    EXPECT_EQ(s.Tr_Red_Br, 2);
    EXPECT_EQ(s.Tr_Iban, QStringLiteral("RS35160"));
    EXPECT_EQ(s.Tr_Swift, QStringLiteral("DBDBRSBG"));
    EXPECT_EQ(polje(tr.rsLista, "Banka").toString(), QStringLiteral("Banka Intesa"));
    // The readers' filters, under both names of the salary flag.
    for (const char* f :
         {"Tr_Za_Platu = 1", "Za_Platu = 1", "Tr_Za_Stampu = 1 And Tr_Red_Br > 0"}) {
        // Each filter takes the place of the one before, and RecordCount then counts the rows that
        // pass. The account is for salary, for printing and has ordinal 2, so it meets all three.
        tr.rsLista.setFilter(QLatin1String(f));
        EXPECT_EQ(tr.rsLista.RecordCount(), 1) << f;
    }

    // This search goes by number alone; the owner is read from the row that is found.
    tr.IzlistajPoBroju(QStringLiteral("160-1-12"));
    ASSERT_EQ(tr.rsLista.RecordCount(), 1);
    EXPECT_EQ(polje(tr.rsLista, "Pl_Id").toInt(), pl);

    // Empty values are stored as Null.
    ASSERT_TRUE(tr.Izmeni(id, 0, QStringLiteral("160-1-12"), false, 0, false, false, false, 0, {},
                          {}, false));
    // The column is read with SQL because toString() on a record set value would give an empty
    // string for Null and for empty text alike.
    EXPECT_TRUE(Sql::skalar(db(),
                            QStringLiteral("SELECT Tr_Iban FROM Tekuci_Racuni WHERE Tr_Id = :i"),
                            {{QStringLiteral("i"), id}})
                    .isNull());
    EXPECT_TRUE(tr.Brisi(id));
    tr.Izlistaj(pl, 0);
    EXPECT_EQ(tr.rsLista.RecordCount(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The payee account of an element: found only for its subkind and flags, -1 otherwise and
// while no scheme line carries the element.
TEST_F(TekuciRacunDb, DajId) {
    clsTekuciRacun tr;
    const int racun =
        tr.Dodaj(0, pravnoLice(QStringLiteral("Fond PIO")), 0, QStringLiteral("840-1"), 0);
    // No scheme line carries the element yet, so the answer is -1 although the account exists.
    EXPECT_EQ(tr.DajId(QStringLiteral("RADNIK_PIO"), 3, false, true, false, false), -1);

    test::ZameniKuku<ElementiSeme::Stavke> elementi{
        &ElementiSeme::postavi, [](const QSqlDatabase&, const QString& element) {
            return element == QLatin1String("RADNIK_PIO") ? QList<int>{7} : QList<int>{};
        }};
    const int utr = tr.DodajUplatniRacun(7, 3, racun);
    ASSERT_GT(utr, 0);
    // The flags are set by this second call, since adding the payee account takes none. Only the
    // second one, radnik, is on.
    ASSERT_TRUE(tr.IzmeniUplatniRacun(utr, 7, 3, racun, false, true, false, false));
    struct Slucaj {
        const char* element;
        int vprId;
        bool osnivac, radnik, trudnica, bolovanje;
        int ocekivano;  // 0: the payee account
    };
    // The first row is the match. The others depart from it by another flag, by an extra flag, by
    // subkind 4 and by an element without a line. The third row shows that the flags must agree
    // exactly: radnik together with bolovanje is not found.
    const Slucaj slucajevi[] = {
        {"RADNIK_PIO", 3, false, true, false, false, 0},
        {"RADNIK_PIO", 3, true, false, false, false, -1},
        {"RADNIK_PIO", 3, false, true, false, true, -1},
        {"RADNIK_PIO", 4, false, true, false, false, -1},
        {"POSLODAVAC_PIO", 3, false, true, false, false, -1},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(tr.DajId(QLatin1String(s.element), s.vprId, s.osnivac, s.radnik, s.trudnica,
                           s.bolovanje),
                  s.ocekivano ? s.ocekivano : utr)
            << s.element << ' ' << s.vprId << s.osnivac << s.bolovanje;

    // The listing goes by scheme line, not by element name.
    tr.IzlistajUplatneRacune(7);
    ASSERT_EQ(tr.rsLista.RecordCount(), 1);
    EXPECT_EQ(polje(tr.rsLista, "Tr_Broj").toString(), QStringLiteral("840-1"));
    tr.VidiUplatniRacun(utr);
    EXPECT_EQ(polje(tr.rsJedan, "Tr_Broj").toString(), QStringLiteral("840-1"));
    EXPECT_TRUE(tr.BrisiUplatniRacun(utr));
    tr.IzlistajUplatneRacune(7);
    EXPECT_EQ(tr.rsLista.RecordCount(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The phone types are seeded with the ids that printouts rely on.
TEST_F(TelefoniDb, TipoviSeme) {
    clsTelefoni t;
    t.IzlistajTipove();
    std::vector<std::pair<int, QString>> tipovi;
    for (t.rsTipovi.MoveFirst(); !t.rsTipovi.Eof(); t.rsTipovi.MoveNext())
        tipovi.emplace_back(polje(t.rsTipovi, "Tt_Id").toInt(),
                            polje(t.rsTipovi, "Tt_NAZIV").toString());
    // The vectors are compared in order and in length, so an extra type or a different sequence
    // fails as well as a wrong id.
    const std::vector<std::pair<int, QString>> ocekivano = {{1, QStringLiteral("Telefon")},
                                                            {2, QStringLiteral("Fax")},
                                                            {3, QStringLiteral("Telefon/Fax")}};
    EXPECT_EQ(tipovi, ocekivano);
}

// A partner's phones carry their type and contact person; a person's phones are their own.
TEST_F(TelefoniDb, TelefoniIEPosta) {
    const int pl = pravnoLice(QStringLiteral("Kupac"));
    const int kontakt = fizickoLice(QStringLiteral("Petrović"), QStringLiteral("Ana"));
    clsTelefoni t;
    // A fax, type 2, owned by the partner, with kontakt only as the contact person. All 50 digits
    // of the number must be kept.
    const int tel =
        t.Dodaj(2, pl, 0, QString(50, QLatin1Char('9')), QStringLiteral("centrala"), kontakt);
    ASSERT_GT(tel, 0);
    // Here kontakt is the owner and not the contact person, so this phone must stay out of the
    // partner's list; the count of one below proves it.
    ASSERT_GT(t.Dodaj(1, 0, kontakt, QStringLiteral("064"), {}, 0), 0);
    t.Izlistaj(pl, 0);
    ASSERT_EQ(t.rsLista.RecordCount(), 1);
    EXPECT_EQ(polje(t.rsLista, "Tel_Broj").toString(), QString(50, QLatin1Char('9')));
    EXPECT_EQ(polje(t.rsLista, "Tt_NAZIV").toString(), QStringLiteral("Fax"));
    // The contact's name is made up with the surname first.
    EXPECT_EQ(polje(t.rsLista, "Fl_Naziv").toString(), QStringLiteral("Petrović Ana"));
    EXPECT_EQ(polje(t.rsLista, "Fl_Id_Kontakt_Osoba").toInt(), kontakt);

    ASSERT_TRUE(t.Izmeni(tel, 1, QStringLiteral("011"), {}, false, 0));
    t.Vidi(tel);
    EXPECT_EQ(polje(t.rsJedan, "Tt_NAZIV").toString(), QStringLiteral("Telefon"));
    EXPECT_FALSE(polje(t.rsJedan, "Tel_Za_Stampu").toBool());
    // A contact id of 0 in the change is stored as Null, which removes the person from the phone.
    EXPECT_TRUE(polje(t.rsJedan, "Fl_Id_Kontakt_Osoba").isNull());
    t.Izlistaj(0, kontakt);
    ASSERT_EQ(t.rsLista.RecordCount(), 1);
    EXPECT_EQ(polje(t.rsLista, "Tel_Broj").toString(), QStringLiteral("064"));
    EXPECT_TRUE(t.Brisi(tel));
    t.Izlistaj(pl, 0);
    EXPECT_EQ(t.rsLista.RecordCount(), 0);

    // The address below refers to this unit, so the unit has to exist first.
    const int oj =
        Sql::skalar(db(), QStringLiteral("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Naziv) "
                                         "VALUES (1, 'Prodaja') RETURNING Oj_Id"))
            .toInt();
    const int ep = t.DodajEPostu(pl, oj, QStringLiteral("a@b.rs"), {}, true);
    ASSERT_GT(ep, 0);
    // The change takes no partner, and the address stays with its owner: the listing for pl still
    // finds it.
    ASSERT_TRUE(t.IzmeniEPostu(ep, oj, QStringLiteral("c@b.rs"), QStringLiteral("prodaja"), false));
    t.IzlistajEPoste(pl);
    ASSERT_EQ(t.rsEPoste.RecordCount(), 1);
    EXPECT_EQ(polje(t.rsEPoste, "Ep_Adresa").toString(), QStringLiteral("c@b.rs"));
    EXPECT_EQ(polje(t.rsEPoste, "Oj_Naziv").toString(), QStringLiteral("Prodaja"));
    EXPECT_TRUE(t.BrisiEPostu(ep));
    // A single address goes to rsEPosta, while the list above was read from rsEPoste.
    t.VidiEPostu(ep);
    EXPECT_EQ(t.rsEPosta.RecordCount(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

class KontaktiIzborDb : public KontaktiTest {
  protected:
    void TearDown() override {
        // Without this a handler from one test would answer the forms opened by the next.
        Modalno::postaviRukovaoca({});
        KontaktiTest::TearDown();
    }
    // Reads a column through the grid's model, so it returns the rows as shown, after filtering
    // and in display order. Columns count from 0.
    static QStringList kolona(QObject* f, int k) {
        auto* g = f->findChild<QTableView*>(QStringLiteral("Z_Grid"));
        QStringList l;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            l << g->model()->index(r, k).data().toString();
        return l;
    }
    // Setting the text emits textChanged just as typing does, which lets the filter react. Setting
    // the text that is already there emits nothing, so an empty search on a fresh form leaves the
    // rows as loaded.
    static void kucaj(QObject* f, const QString& t) {
        f->findChild<QLineEdit*>(QStringLiteral("txtNaziv"))->setText(t);
    }
    // click() does nothing on a disabled button, so this behaves as a user's click would.
    static void klikni(QObject* f, const char* ime) {
        f->findChild<QPushButton*>(QLatin1String(ime))->click();
    }
};

// Only the owner's accounts are offered: the search box narrows them and never reaches another
// owner's account; nothing is carried from the previous opening.
TEST_F(KontaktiIzborDb, TekuciRacun) {
    const int banka = pravnoLice(QStringLiteral("Banka"));
    const int a = pravnoLice(QStringLiteral("A"));
    const int b = pravnoLice(QStringLiteral("B"));
    const int fl = fizickoLice(QStringLiteral("Jović"), QStringLiteral("Ivan"));
    clsTekuciRacun tr;
    // Two accounts for A, one for B and one for a person; a1 is the first of A's and so the one
    // taken when nothing else is selected.
    const int a1 = tr.Dodaj(banka, a, 0, QStringLiteral("111-1"), 0);
    tr.Dodaj(banka, a, 0, QStringLiteral("111-2"), 0);
    tr.Dodaj(banka, b, 0, QStringLiteral("222-1"), 0);
    tr.Dodaj(banka, 0, fl, QStringLiteral("333-1"), 0);

    struct Slucaj {
        F_Tekuci_Racun_Izbor::Ulaz ulaz;
        QString pretraga;
        QStringList brojevi;
    };
    // An input holds the legal entity, the person and the caption. The search for "222" runs under
    // owner A and finds nothing, though B has 222-1. The last owner has no accounts at all.
    const Slucaj slucajevi[] = {
        {{a, 0, {}}, {}, {QStringLiteral("111-1"), QStringLiteral("111-2")}},
        {{a, 0, {}}, QStringLiteral("-2"), {QStringLiteral("111-2")}},
        {{a, 0, {}}, QStringLiteral("222"), {}},
        {{0, fl, {}}, {}, {QStringLiteral("333-1")}},
        {{pravnoLice(QStringLiteral("Bez racuna")), 0, {}}, {}, {}},
    };
    for (const Slucaj& s : slucajevi) {
        // A new chooser for each case keeps one case's search text out of the next.
        IzborOkvir f(F_Tekuci_Racun_Izbor::opis(s.ulaz));
        f.show();
        kucaj(&f, s.pretraga);
        // Column 1 holds the account number.
        EXPECT_EQ(kolona(&f, 1), s.brojevi) << s.ulaz.Pl_Id << ' ' << s.pretraga.toStdString();
        // The input's caption is empty in these cases, so the chooser shows its default one.
        EXPECT_EQ(f.windowTitle(), QStringLiteral(" Izbor tekuceg racuna"));  // its own
        klikni(&f, "cmdOdaberi");
        EXPECT_EQ(f.isVisible(), s.brojevi.isEmpty());  // with no rows the chooser stays open
        if (f.isVisible()) klikni(&f, "cmdOdustani");
        // Tr_Id is set only when a row was taken; after a cancel it stays at 0.
        EXPECT_EQ(f.property("Tr_Id").toInt() > 0, !s.brojevi.isEmpty());
    }

    // Through the modal helper: the caption as given, the chosen row, then a cancel.
    Modalno::postaviRukovaoca([](QObject* f) {
        EXPECT_EQ(static_cast<QWidget*>(f)->windowTitle(), QStringLiteral("Racun kupca"));
        // Takes the current row, which is the first one as nobody has moved the selection, so the
        // result is a1.
        static_cast<IzborOkvir*>(f)->cmdOdaberi_Click();
        return 1;
    });
    const F_Tekuci_Racun_Izbor::Rezultat r =
        F_Tekuci_Racun_Izbor::Izaberi({a, 0, QStringLiteral("Racun kupca")});
    EXPECT_EQ(r.Tr_Id, a1);
    EXPECT_EQ(r.Tr_Broj, QStringLiteral("111-1"));
    EXPECT_EQ(r.Banka, QStringLiteral("Banka"));
    Modalno::postaviRukovaoca([](QObject* f) {
        static_cast<QDialog*>(f)->reject();
        return 0;
    });
    const F_Tekuci_Racun_Izbor::Rezultat o =
        F_Tekuci_Racun_Izbor::Izaberi({a, 0, QStringLiteral("x")});
    // After a cancel the caller gets an empty result, with nothing left over from the choice made
    // just before.
    EXPECT_EQ(o.Tr_Id, 0);
    EXPECT_TRUE(o.Tr_Broj.isEmpty() && o.Banka.isEmpty());

    // By name, as the fields bound to a chooser open it: the owner set as a property first.
    Modalno::postaviRukovaoca({});
    // The test owns the form it receives, and unique_ptr deletes it at the end.
    std::unique_ptr<QObject> poImenu(
        modMetod::NapraviFormu(QStringLiteral("F_Tekuci_Racun_Izbor")));
    ASSERT_NE(poImenu, nullptr);
    // qobject_cast gives null if the name produced another kind of form, which the next check
    // catches.
    auto* okvir = qobject_cast<IzborOkvir*>(poImenu.get());
    ASSERT_NE(okvir, nullptr);
    okvir->setProperty("Pl_Id", a);
    okvir->show();
    EXPECT_EQ(kolona(okvir, 1), (QStringList{QStringLiteral("111-1"), QStringLiteral("111-2")}));
    klikni(okvir, "cmdOdaberi");
    // The choice is read from a property here too, so a form opened by name needs no knowledge of
    // the result struct.
    EXPECT_EQ(okvir->property("Tr_Id").toInt(), a1);
}

// The type filter: the text anywhere in the name, an apostrophe as it stands; an empty box
// shows every named type again.
TEST_F(KontaktiIzborDb, TipTelefona) {
    // A type without a name. It must not appear in any of the lists below, including those with an
    // empty search.
    Sql::izvrsi(db(), QStringLiteral("INSERT INTO Tipovi_Telefona (Tt_NAZIV) VALUES (NULL)"));
    F_Sifarnik_Izbor f(sifarnici::kTipoviTelefona);
    f.Ucitaj();
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Izbor tipa telefona"));
    struct Slucaj {
        const char* tekst;
        QStringList nazivi;
    };
    // One form serves all cases, so their order matters. "fax" shows that letter case is ignored
    // and that the text may stand anywhere, as in "Telefon/Fax". The empty search after "o'" shows
    // that the list recovers, and the last case leaves a single row for the choice after the loop.
    const Slucaj slucajevi[] = {
        {"", {QStringLiteral("Telefon"), QStringLiteral("Fax"), QStringLiteral("Telefon/Fax")}},
        {"fax", {QStringLiteral("Fax"), QStringLiteral("Telefon/Fax")}},
        {"o'", {}},
        {"", {QStringLiteral("Telefon"), QStringLiteral("Fax"), QStringLiteral("Telefon/Fax")}},
        {"/", {QStringLiteral("Telefon/Fax")}},
    };
    for (const Slucaj& s : slucajevi) {
        kucaj(&f, QLatin1String(s.tekst));
        EXPECT_EQ(kolona(&f, 0), s.nazivi) << s.tekst;
    }
    klikni(&f, "cmdOdaberi");
    // The one row left by "/" is "Telefon/Fax", seeded with id 3.
    EXPECT_EQ(f.property("Tt_Id").toInt(), 3);
    EXPECT_EQ(f.property("Tt_NAZIV").toString(), QStringLiteral("Telefon/Fax"));

    // The search "nema" matches no type, so pressing the choose button takes nothing, and the
    // cancel then yields a result with id 0.
    Modalno::postaviRukovaoca([](QObject* d) {
        kucaj(d, QStringLiteral("nema"));
        static_cast<IzborOkvir*>(d)->cmdOdaberi_Click();  // nothing to take
        static_cast<QDialog*>(d)->reject();
        return 0;
    });
    EXPECT_EQ(F_Telefoni_Izbor_Tipa::Izaberi().Tt_Id, 0);
}

}  // namespace
