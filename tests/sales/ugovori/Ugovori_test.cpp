// Contracts: saving and reading a header, the real result of a refused change or delete, the
// number lookup per firm, base and annex lines, the allocation rule, the list's amounts, the
// credit-limit check, the transfer to a business unit's database and the two choosers.
#include "core/Modalno.h"
#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "masterdata/artikli/clsRoba.h"
#include "sales/ugovori/F_Tipovi_Ugovora_Izbor.h"
#include "sales/ugovori/F_Ugovori_Izbor.h"
#include "sales/ugovori/IznosiUgovora.h"
#include "sales/ugovori/RobaUJedinici.h"
#include "sales/ugovori/StanjePartnera.h"
#include "sales/ugovori/clsUgovori.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"

#include <QLineEdit>
#include <QTest>

namespace zorel::sales::ugovori {
// Declared by hand because PrenosUgovoraDb::TearDown calls it. One of the transfer tests replaces
// a procedure in the catalogue, and registering the module's procedures again keeps that
// replacement from reaching the tests that run later.
void registrujProcedure();
}

using namespace zorel;
namespace su = zorel::sales::ugovori;

namespace {

// Reads the literal as UTF-8 and changes nothing else, so signs such as "{" and "|" in the
// expected messages are compared exactly as they stand.
QString tUgovori(const char* s) { return QString::fromUtf8(s); }
QDateTime danUgovori(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

// The statement has to end in RETURNING with the new id, since the id is read as the scalar
// result. A NULL or missing result turns into 0 through toInt, never into an id.
int umetni(const QSqlDatabase& db, const char* sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(db, tUgovori(sql), v).toInt();
}
int broj(const QSqlDatabase& db, const char* sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(db, tUgovori(sql), v).toInt();
}
// Inserts by plain SQL on the connection it is given, so the same helper fills the main database
// and the unit's. The tax number is what the transfer matches partners by; the name may differ
// between the two.
int partner(const QSqlDatabase& db, const char* naziv, const char* pib) {
    return umetni(db, "INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES (:n, :p) RETURNING Pl_Id",
                  {{tUgovori("n"), tUgovori(naziv)}, {tUgovori("p"), tUgovori(pib)}});
}
// The code is bound once and used for both the code and the name. As with partner, the connection
// decides which database gets the article, which is how a test makes the unit lack one.
int artikal(const QSqlDatabase& db, const char* sifra) {
    return umetni(db,
                  "INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) "
                  "VALUES (1, 4, 1, :s, :s) RETURNING Rob_Id",
                  {{tUgovori("s"), tUgovori(sifra)}});
}

// Common ground for the contract tests: every test starts with one partner, a recorder for the
// messages shown and no balance source, so that what a test expects depends only on the rows it
// adds itself.
class UgovoriDb : public test::BazaTest {
  protected:
    // The partner is inserted after the base set-up because the insert already needs the database
    // behind db().
    void SetUp() override {
        BazaTest::SetUp();
        kupac = partner(db(), "Kupac", "555");
    }
    // Clears the window handler, since a test may have installed a lambda that refers to its own
    // local variables, and these are gone once the test body has returned.
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        BazaTest::TearDown();
    }
    // The smallest header the tests save: type, procurement, natural person and unit are left
    // unset. The ordinal is 1 for every contract, so contracts within one test are told apart by
    // number or id, not by ordinal. A plId of 0 means a contract without a legal person.
    PodaciUgovora podaci(const char* brDok, int plId) const {
        PodaciUgovora p;
        p.lngPlId = plId;
        p.lngRedBr = 1;
        p.strBrDok = tUgovori(brDok);
        p.datDatum = danUgovori(2026, 3, 1);
        p.strNaziv = tUgovori("Ugovor ") + tUgovori(brDok);
        return p;
    }
    // Only a negative plId stands for the default partner; 0 is passed on as it is, because it has
    // its own meaning as "no legal person".
    int ugovor(const char* brDok, int plId = -1) {
        return clsUgovori().Dodaj(podaci(brDok, plId < 0 ? kupac : plId));
    }

    int kupac = 0;
    // Collects the messages in the order they are shown, with text, title, type and icon. Tests
    // that go through several cases clear the list before each one, so a count covers that case
    // alone.
    test::TestRukovalac poruke;
    // No balance source unless a test sets one; the program's comes back after the test.
    test::ZameniKuku<su::StanjePartnera::Izvor> stanje_{&su::StanjePartnera::postavi, {}};
};

// A header comes back as saved; ids of 0 stay NULL, an empty termination date too.
TEST_F(UgovoriDb, ZaglavljeSeCitaKakoJeSnimljeno) {
    clsUgovori u;
    const int tip = u.DodajTipUgovora(tUgovori("T1"), tUgovori("Servis"), tUgovori("S"));
    PodaciUgovora p = podaci("001/26", kupac);
    p.lngTugoId = tip;
    p.datVaziDo = danUgovori(2027, 2, 28);
    p.lngRokPlacanja = 15;
    p.dblCena = 1234.5;
    p.blnAktivan = false;
    p.dblKreditniLimit = 5000;
    p.bytFakturisanje = 3;
    const int id = u.Dodaj(p);
    ASSERT_GT(id, 0);
    ASSERT_TRUE(u.Vidi(id));
    // A reference to the class's own record set, not a copy: another call to Vidi on the same
    // object would change what the lines below read.
    const RecordSet& r = u.rsJedno;
    EXPECT_EQ(r.value(tUgovori("Ugo_Br_Dok")).toString(), tUgovori("001/26"));
    EXPECT_EQ(r.value(tUgovori("Tugo_Sifra")).toString(), tUgovori("T1"));
    EXPECT_EQ(r.value(tUgovori("Tugo_NAZIV")).toString(), tUgovori("Servis"));
    EXPECT_EQ(r.value(tUgovori("Pl_Naziv")).toString(), tUgovori("Kupac"));
    EXPECT_EQ(r.value(tUgovori("Ugo_Rok_Placanja")).toInt(), 15);
    EXPECT_DOUBLE_EQ(r.value(tUgovori("Ugo_Cena")).toDouble(), 1234.5);
    EXPECT_EQ(r.value(tUgovori("Ugo_Aktivan")).toInt(), 0);
    EXPECT_EQ(r.value(tUgovori("Ugo_Fakturisanje")).toInt(), 3);
    // None of these was set in podaci or above. An id of 0 has to be stored as NULL, because a
    // stored 0 would refer to a row that does not exist.
    for (const char* prazno : {"Jn_Id", "Fl_Id", "Pl_Id_Proizvodjac", "Pl_Id_Podizvodjac", "Oj_Id",
                               "Tir_Id", "Ugo_Datum_Raskida"})
        EXPECT_TRUE(r.value(tUgovori(prazno)).isNull()) << prazno;
    EXPECT_TRUE(poruke.poruke.empty());
}

// A change or delete the database refuses gives false (and is reported); an allowed one true.
TEST_F(UgovoriDb, OdbijenaIzmenaIBrisanjeDajuNetacno) {
    const int id = ugovor("001/26");
    // The invoice row is what makes the delete below fail; without it the contract could be
    // deleted.
    Sql::izvrsi(db(), tUgovori("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Ugo_Id) VALUES (1, :p, :u)"),
                {{tUgovori("p"), kupac}, {tUgovori("u"), id}});
    clsUgovori u;
    PodaciUgovora p = podaci("001/26", kupac);
    p.lngTugoId = 999999;  // no such type
    EXPECT_FALSE(u.Izmeni(id, p));
    EXPECT_FALSE(u.Brisi(id));  // an invoice points to it
    // One message for each refusal, two in all. The count is taken before the allowed change, so
    // it covers the refused calls only.
    EXPECT_EQ(poruke.poruke.size(), 2u);
    // Back to 0, which is saved as NULL, so the same header that was refused a moment ago now
    // passes.
    p.lngTugoId = 0;
    p.strNaziv = tUgovori("Novi naziv");
    EXPECT_TRUE(u.Izmeni(id, p));
    u.Vidi(id);
    EXPECT_EQ(u.rsJedno.value(tUgovori("Ugo_Naziv")).toString(), tUgovori("Novi naziv"));

    const int drugi = ugovor("002/26");
    const int tip = u.DodajTipUgovora(tUgovori("T"), tUgovori("Tip"), {});
    EXPECT_TRUE(u.Brisi(drugi));
    EXPECT_EQ(
        broj(db(), "SELECT COUNT(*) FROM Ugovori WHERE Ugo_Id = :u", {{tUgovori("u"), drugi}}), 0);
    // The type can be refused only while a contract carries it, so it is first put on the contract
    // that is still there; the second contract has been deleted above.
    p.lngTugoId = tip;
    u.Izmeni(id, p);
    EXPECT_FALSE(u.BrisiTipUgovora(tip));  // a contract has it
}

// The number is looked up in the active firm only; the types are one list for every firm.
TEST_F(UgovoriDb, BrojPoFirmiTipoviZaSve) {
    test::dodajFirmu(db(), 2);
    clsUgovori u;
    u.DodajTipUgovora(tUgovori("T1"), tUgovori("Prvi"), {});
    const int id = ugovor("001/26");
    EXPECT_EQ(u.NadjiUgovorPoBroju(tUgovori("001/26"), false), id);
    EXPECT_EQ(u.NadjiUgovorPoBroju(tUgovori("009/26"), false), -1);
    // From here on the active firm is 2. The contract belongs to firm 1, so the same number that
    // gave its id now gives -1, while the type added under firm 1 is still listed.
    ZadrziVrednost<int> firma(sesija().lngKomId, 2);
    EXPECT_EQ(u.NadjiUgovorPoBroju(tUgovori("001/26"), false), -1);
    u.IzlistajTipoveUgovora(false);
    EXPECT_EQ(u.rsLista.RecordCount(), 1);
}

// Annex 0 lists the base lines, an annex only its own; the allocation rule adds, changes and
// deletes a unit's quantity, and the line list shows the allocated total.
TEST_F(UgovoriDb, StavkeAneksiIRaspored) {
    clsUgovori u;
    const int id = ugovor("001/26");
    const int rob = artikal(db(), "A1");
    const int aneks =
        u.DodajAneksUgovora(id, 1, tUgovori("0001/26"), danUgovori(2026, 4, 1), tUgovori("Prvi"));
    ASSERT_GT(aneks, 0);
    // Annex 0 makes this a base line and the next one belongs to the annex. Both use the same
    // article, so the lists below can differ only by the annex.
    const int osnovna = u.DodajStavkuUgovora(id, 0, rob, 0, {}, 10, 100, 0);
    const int uAneksu = u.DodajStavkuUgovora(id, aneks, rob, 0, tUgovori("Dodatak"), 2, 50, 0);
    u.IzlistajStavkeUgovora(id, 0);
    ASSERT_EQ(u.rsStavke.RecordCount(), 1);
    EXPECT_EQ(u.rsStavke.value(tUgovori("Sugo_Id")).toInt(), osnovna);
    EXPECT_EQ(u.rsStavke.value(tUgovori("Rob_Sifra")).toString(), tUgovori("A1"));
    u.IzlistajStavkeUgovora(id, aneks);
    ASSERT_EQ(u.rsStavke.RecordCount(), 1);
    EXPECT_EQ(u.rsStavke.value(tUgovori("Sugo_Id")).toInt(), uAneksu);

    const int oj1 = umetni(db(),
                           "INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Naziv) "
                           "VALUES (1, 'Prvi') RETURNING Oj_Id");
    const int oj2 = umetni(db(),
                           "INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Naziv) "
                           "VALUES (1, 'Drugi') RETURNING Oj_Id");
    // One step of the allocation: the unit, the quantity to set, and then the number of unit rows
    // and the total expected for the line. The steps build on each other, so their order matters.
    struct Korak {
        int oj;
        double kolicina;
        int redova;
        double ukupno;
    };
    // The quantity replaces the unit's earlier one and is not added to it: 4 for the first unit
    // and 3 for the second give 7, then 6 for the first gives 6 + 3 = 9, not 13. Setting the
    // second to 0 removes its row and leaves 6.
    const Korak koraci[] = {
        {oj1, 0, 0, 0},  // nothing to delete, nothing added
        {oj1, 4, 1, 4},  // added
        {oj2, 3, 2, 7},  // another unit added
        {oj1, 6, 2, 9},  // changed
        {oj2, 0, 1, 6},  // deleted
    };
    for (const Korak& k : koraci) {
        // Returns true also for the first step, where a quantity of 0 meets no row: having nothing
        // to delete counts as success.
        EXPECT_TRUE(u.RasporediNaObjekat(osnovna, k.oj, k.kolicina));
        u.IzlistajStavkeUgovoraPoObjektima(osnovna);
        EXPECT_EQ(u.rsStavkePoObjektima.RecordCount(), k.redova);
        // The total is read from the line itself and the row count from the list by units, so the
        // two readings are checked against each other after every step.
        u.VidiStavkuUgovora(osnovna);
        EXPECT_DOUBLE_EQ(u.rsStavka.value(tUgovori("Rasporedjena_Kolicina")).toDouble(), k.ukupno);
    }
    EXPECT_TRUE(u.BrisiAneksUgovora(aneks));  // its lines go with it
    u.IzlistajStavkeUgovora(id, aneks);
    EXPECT_EQ(u.rsStavke.RecordCount(), 0);
}

// The contracted value from the lines, the outgoing-invoiced one from the invoices, a
// registered source for another column; unregistered columns 0.
TEST_F(UgovoriDb, IznosiListe) {
    const int id = ugovor("001/26");
    const int prazan = ugovor("002/26");
    const int rob = artikal(db(), "A1");
    clsUgovori u;
    // The contracted value is quantity times price summed over the lines: 10 x 100 + 2 x 25 =
    // 1050.
    u.DodajStavkuUgovora(id, 0, rob, 0, {}, 10, 100, 0);
    u.DodajStavkuUgovora(id, 0, rob, 0, {}, 2, 25, 0);
    // Two invoices, so the invoiced column has to be a sum: 300 + 200.5 = 500.5.
    for (double v : {300.0, 200.5})
        Sql::izvrsi(db(),
                    tUgovori("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Ugo_Id, Zir_Vrednost) "
                             "VALUES (1, :p, :u, :v)"),
                    {{tUgovori("p"), kupac}, {tUgovori("u"), id}, {tUgovori("v"), v}});
    // A source is a query that gives one Iznos per Ugo_Id and takes the firm as :KomId. Halving
    // the sum gives 250.25, which cannot be mistaken for the 500.5 of the invoiced column.
    su::IznosiUgovora::registruj(
        tUgovori("Placeno_IR"),
        tUgovori("SELECT Ugo_Id, SUM(Zir_Vrednost) / 2 AS Iznos FROM Zi_Rac "
                 "WHERE Kom_Id = :KomId AND Ugo_Id IS NOT NULL GROUP BY Ugo_Id"));
    ASSERT_TRUE(u.Izlistaj());
    // The registration is not tied to the object u, so it is taken back at once, before the checks
    // that may leave the test early. The list already holds its amounts.
    su::IznosiUgovora::odjavi(tUgovori("Placeno_IR"));
    ASSERT_EQ(u.rsLista.RecordCount(), 2);
    struct Ocekivano {
        int id;
        double iznos, iznosIR, placenoIR;
    };
    // The second contract has neither lines nor invoices; it must still be in the list, with 0 in
    // every amount column.
    for (const Ocekivano& o : {Ocekivano{id, 1050, 500.5, 250.25}, Ocekivano{prazan, 0, 0, 0}}) {
        // Find makes the contract's row current, so the checks do not depend on the order of the
        // list.
        ASSERT_TRUE(u.rsLista.Find(tUgovori("Ugo_Id = %1").arg(o.id)));
        EXPECT_DOUBLE_EQ(u.rsLista.value(tUgovori("Iznos")).toDouble(), o.iznos);
        EXPECT_DOUBLE_EQ(u.rsLista.value(tUgovori("Iznos_IR")).toDouble(), o.iznosIR);
        EXPECT_DOUBLE_EQ(u.rsLista.value(tUgovori("Placeno_IR")).toDouble(), o.placenoIR);
        EXPECT_DOUBLE_EQ(u.rsLista.value(tUgovori("Iznos_UR")).toDouble(), 0);
        EXPECT_DOUBLE_EQ(u.rsLista.value(tUgovori("Placeno_UR")).toDouble(), 0);
    }
}

// No limit passes nothing and says nothing; an equal balance passes; above the limit warns.
// Without a balance source the check gives false silently.
TEST_F(UgovoriDb, KreditniLimit) {
    // The amount is written as the program writes it, under its Serbian locale.
    const test::SrpskiLokalUTestu lokal;
    // A case gives the limit, the two sides of the balance, whether a balance source is set, and
    // the expected result and message; a null message means that nothing may be shown.
    struct Slucaj {
        const char* opis;
        double limit;
        double duguje, potrazuje;
        bool izvor;
        bool rezultat;
        const char* poruka;
    };
    // What counts is duguje less potrazuje. 1500 - 500 = 1000 equals the limit and passes; 2500.5
    // - 500 = 2000.5 is 1000.5 over it, and the warning names that excess, not the balance. A
    // false result alone does not tell "over the limit" from "no limit" or "no source"; only the
    // message does.
    const Slucaj slucajevi[] = {
        {"no limit", 0, 1e6, 0, true, false, nullptr},
        {"equal", 1000, 1500, 500, true, true, nullptr},
        {"within", 1000, 400, 0, true, true, nullptr},
        {"above", 1000, 2500.5, 500, true, false, "Kreditni limit je probijen za 1.000,50 dinara."},
        {"no balance", 1000, 0, 0, false, false, nullptr},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // The partner must have just this case's contract, otherwise the limit of an earlier case
        // could still count.
        Sql::izvrsi(db(), tUgovori("DELETE FROM Ugovori"));
        PodaciUgovora p = podaci("001/26", kupac);
        p.dblKreditniLimit = s.limit;
        clsUgovori u;
        ASSERT_GT(u.Dodaj(p), 0);
        // Counts how often the source is asked: without a limit the check has to end before it
        // looks up the balance.
        int pitan = 0;
        // Both branches are turned into Izvor explicitly because the conditional operator needs
        // one common type, which a lambda and an empty source do not give by themselves.
        su::StanjePartnera::postavi(s.izvor ? su::StanjePartnera::Izvor([&](int plId) {
            ++pitan;
            EXPECT_EQ(plId, kupac);
            return std::optional(su::StanjePartnera::Stanje{s.duguje, s.potrazuje});
        })
                                            : su::StanjePartnera::Izvor());
        poruke.poruke.clear();
        EXPECT_EQ(u.ProveriKreditniLimit(kupac), s.rezultat);
        if (s.limit <= 0) {
            EXPECT_EQ(pitan, 0);
        }
        if (s.poruka) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tUgovori(s.poruka));
            EXPECT_EQ(poruke.poruke[0].naslov, tUgovori("IR"));
            EXPECT_EQ(poruke.poruke[0].tip, 2);
            EXPECT_EQ(poruke.poruke[0].ikona, 2);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
        }
    }
}

// ---- The transfer to a business unit's database (a second SQLite file).

class PrenosUgovoraDb : public UgovoriDb {
  protected:
    // Builds two databases that agree in part. The unit has article A1 but not A2, the partner
    // with the same tax number under another name, and type T1 under another name. The tests can
    // thus tell matching by key from copying ids or names.
    void SetUp() override {
        UgovoriDb::SetUp();
        konString = tUgovori("Provider=SQLite;Data Source=") + folder() + tUgovori("/jedinica.db");
        jedinica = modBaza::otvori(tUgovori("jedinica"), konString, true);
        pj = umetni(db(),
                    "INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) "
                    "VALUES (1, 1, 'Radnja') RETURNING Pj_Id");
        // This unit gets no computer, so there is no connection string to be found for it; the
        // failure test uses it.
        pjBezRacunara = umetni(db(),
                               "INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) "
                               "VALUES (1, 2, 'Kiosk') RETURNING Pj_Id");
        // The computer's row carries the same string the test opened the unit's database with, so
        // the transfer writes into the file that jedinica reads.
        racunar = umetni(db(),
                         "INSERT INTO Racunari (Rac_NAZIV, Pl_Id, Pj_Id, Rac_ConnectionString) "
                         "VALUES ('Radnja', 1, :pj, :k) RETURNING Rac_Id",
                         {{tUgovori("pj"), pj}, {tUgovori("k"), konString}});
        // A recognisable earlier value: the transfer uses this session field for its own
        // connection, and proveriVracenuVezu checks that exactly this text is back afterwards.
        sesija().strKonekcijaZaPrenos = tUgovori("Provider=SQLite;Data Source=prethodna.db");
        clsUgovori u;
        const int tip = u.DodajTipUgovora(tUgovori("T1"), tUgovori("Servis"), tUgovori("S"));
        PodaciUgovora p = podaci("001/26", kupac);
        p.lngTugoId = tip;
        p.strOpis = tUgovori("Opis");
        p.dblKreditniLimit = 700;
        ugo = u.Dodaj(p);
        a1 = artikal(db(), "A1");
        a2 = artikal(db(), "A2");
        u.DodajStavkuUgovora(ugo, 0, a1, 0, tUgovori("Prva"), 3, 10, 0);
        u.DodajStavkuUgovora(ugo, 0, a2, 0, tUgovori("Druga"), 4, 20, 1.5);
        artikal(jedinica, "A1");
        kupacJedinice = partner(jedinica, "Kupac d.o.o.", "555");
        umetni(jedinica,
               "INSERT INTO Tipovi_Ugovora (Tugo_Sifra, Tugo_NAZIV) "
               "VALUES ('T0', 'Drugi'), ('T1', 'Odrzavanje') RETURNING Tugo_Id");
        // Looked up by code because the insert above adds two types and returns an id for each.
        // With T0 put in first, T1 does not have the id it has in the main database.
        tipJedinice = broj(jedinica, "SELECT Tugo_Id FROM Tipovi_Ugovora WHERE Tugo_Sifra = 'T1'");
    }
    void TearDown() override {
        {
            // The block ends the life of zamene as soon as the procedures are registered again,
            // before the connections are closed.
            Zamene zamene;
            su::registrujProcedure();
        }
        sesija().strKonekcijaZaPrenos.clear();
        // Qt wants no copy of a connection left in use when that connection is removed, so the
        // fixture lets go of its handle before closing it by name.
        jedinica = QSqlDatabase();
        modBaza::zatvori(tUgovori("jedinica"));
        UgovoriDb::TearDown();
    }
    // Comparing the whole list at once checks the texts, their number and their order.
    std::vector<QString> tekstovi() const {
        std::vector<QString> v;
        for (const auto& p : poruke.poruke) v.push_back(p.tekst);
        return v;
    }
    // Called after successful and failed transfers alike: the session has its earlier string back
    // and the transfer connection is closed.
    void proveriVracenuVezu() {
        EXPECT_EQ(sesija().strKonekcijaZaPrenos,
                  tUgovori("Provider=SQLite;Data Source=prethodna.db"));
        EXPECT_FALSE(modBaza::cnPrenos().isOpen());
    }

    QString konString;
    // The test's own handle on the unit's database, separate from the connection the transfer
    // opens and closes, so it can still read the result afterwards.
    QSqlDatabase jedinica;
    int kupacJedinice = 0, pj = 0, pjBezRacunara = 0, racunar = 0, ugo = 0, a1 = 0, a2 = 0,
        tipJedinice = 0;
};

// The first run (computer chosen, articles only looked up by code) maps the partner by tax
// number and the type by code under another name, skips the article the unit lacks; the second
// (by unit, the articles register's mapping) creates that article in the unit and adds only its
// line.
TEST_F(PrenosUgovoraDb, DvaPutaSamoNoveStavke) {
    int prozora = 0;
    // Counts the windows and answers 0 for each, through the comma operator. With the computer
    // passed in, no window may open, so the count has to stay 0.
    Modalno::postaviRukovaoca([&](QObject*) { return ++prozora, 0; });
    // This mapping only looks the article up. Any id that is not positive becomes 0, which tells
    // the transfer that the unit has no such article.
    su::RobaUJedinici::postavi([](int, const QString& sifra) {
        const int id = clsRoba().DajRobIdPoSifri(sifra, true, 0);
        return id > 0 ? id : 0;
    });
    clsUgovori().PrenosUgovoraNaPoslovnuJedinicu(ugo, pj, racunar);
    EXPECT_EQ(prozora, 0);
    // An empty mapping puts the default one back; this is why the second run creates A2 instead of
    // skipping it.
    su::RobaUJedinici::postavi({});
    // The missing A2 is reported, yet the transfer goes on and still ends in success, so a skipped
    // line does not count as a failure.
    EXPECT_EQ(tekstovi(), (std::vector<QString>{tUgovori("Roba nije prona|ena!"),
                                                tUgovori("Ugovor je prene{en!")}));
    EXPECT_EQ(poruke.poruke.back().naslov, tUgovori("Ugovori "));
    EXPECT_EQ(poruke.poruke.front().naslov, tUgovori("Prenos plana troskova"));
    proveriVracenuVezu();

    RecordSet u = Sql::upit(jedinica, tUgovori("SELECT * FROM Ugovori"));
    ASSERT_EQ(u.RecordCount(), 1);
    // Compared with the ids in the unit's database; the main database's ids would mean nothing
    // there.
    EXPECT_EQ(u.value(tUgovori("Pl_Id")).toInt(), kupacJedinice);
    EXPECT_EQ(u.value(tUgovori("Tugo_Id")).toInt(), tipJedinice);
    EXPECT_EQ(u.value(tUgovori("Ugo_Br_Dok")).toString(), tUgovori("001/26"));
    EXPECT_EQ(u.value(tUgovori("Ugo_Opis")).toString(), tUgovori("Opis"));
    EXPECT_DOUBLE_EQ(u.value(tUgovori("Ugo_Kreditni_Limit")).toDouble(), 700);
    // Still the two types from the set-up: T1 was matched by its code, so no third one was added.
    EXPECT_EQ(broj(jedinica, "SELECT COUNT(*) FROM Tipovi_Ugovora"), 2);
    EXPECT_EQ(broj(jedinica, "SELECT COUNT(*) FROM Stavke_Ugovora"), 1);

    // The value 99 marks the line already transferred. If the second run wrote it again, it would
    // return to the 3 of the main database.
    Sql::izvrsi(jedinica, tUgovori("UPDATE Stavke_Ugovora SET Sugo_Kolicina = 99"));
    poruke.poruke.clear();
    clsUgovori().PrenosUgovoraNaPoslovnuJedinicu(ugo, pj);
    EXPECT_EQ(tekstovi(), std::vector<QString>{tUgovori("Ugovor je prene{en!")});
    EXPECT_EQ(broj(jedinica, "SELECT COUNT(*) FROM Ugovori"), 1);
    // Ordered by article code, so the first row is the old A1 line and the second the newly added
    // A2 line.
    RecordSet s =
        Sql::upit(jedinica, tUgovori("SELECT s.*, r.Rob_Sifra FROM Stavke_Ugovora s JOIN Roba "
                                     "r ON r.Rob_Id = s.Rob_Id ORDER BY r.Rob_Sifra"));
    ASSERT_EQ(s.RecordCount(), 2);
    EXPECT_EQ(broj(jedinica, "SELECT COUNT(*) FROM Roba WHERE Rob_Sifra = 'A2'"), 1);
    EXPECT_DOUBLE_EQ(s.value(tUgovori("Sugo_Kolicina")).toDouble(), 99);  // left as it was
    s.MoveNext();
    EXPECT_EQ(s.value(tUgovori("Sugo_Naziv")).toString(), tUgovori("Druga"));
    EXPECT_DOUBLE_EQ(s.value(tUgovori("Sugo_Kolicina")).toDouble(), 4);
    EXPECT_DOUBLE_EQ(s.value(tUgovori("Sugo_Cena_EUR")).toDouble(), 1.5);
    proveriVracenuVezu();
}

// Every failure ends in "Prenos nije izvr{en!!!" with the transfer string restored: no unit
// chosen, a unit without a computer, a contract of a natural person only, a line the unit
// refuses to add.
TEST_F(PrenosUgovoraDb, NeuspesiVracajuVezu) {
    const int fl = umetni(db(),
                          "INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) "
                          "VALUES ('Peric', 'Pera') RETURNING Fl_Id");
    PodaciUgovora p = podaci("002/26", 0);
    p.lngFlId = fl;
    const int ugoFl = clsUgovori().Dodaj(p);
    // With A2 added the unit has both articles, so no line is skipped, and the last case fails
    // only because of the replaced procedure.
    artikal(jedinica, "A2");
    struct Slucaj {
        const char* opis;
        int ugoId;
        int pjId;
        bool pokvariStavke;
        // The header is written before the lines and stays when a line is refused, hence 1 in the
        // last case. That case has to come last: the others expect an empty register, and the
        // replaced procedure stays in force until TearDown.
        int ugovoraPosle;
    };
    const Slucaj slucajevi[] = {
        {"no unit chosen", ugo, 0, false, 0},
        {"unit without computer", ugo, pjBezRacunara, false, 0},
        {"natural person", ugoFl, pj, false, 0},
        {"line refused", ugo, pj, true, 1},
    };
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        if (s.pokvariStavke)
            KatalogProcedura::zameni(tUgovori("s_Stavke_Ugovora_Dodaj"), [](PozivProcedure&) {
                throw Greska(tUgovori("Baza"), tUgovori("veza prekinuta"));
            });
        poruke.poruke.clear();
        clsUgovori().PrenosUgovoraNaPoslovnuJedinicu(s.ugoId, s.pjId);
        ASSERT_FALSE(poruke.poruke.empty());
        // Only the last message is compared, because a failure may first report its own cause and
        // then this closing one.
        EXPECT_EQ(poruke.poruke.back().tekst, tUgovori("Prenos nije izvr{en!!!"));
        EXPECT_EQ(poruke.poruke.back().naslov, tUgovori("Ugovor"));
        EXPECT_EQ(poruke.poruke.back().tip, 4);
        EXPECT_EQ(broj(jedinica, "SELECT COUNT(*) FROM Ugovori"), s.ugovoraPosle);
        EXPECT_EQ(broj(jedinica, "SELECT COUNT(*) FROM Stavke_Ugovora"), 0);
        proveriVracenuVezu();
    }
}

// ---- Choosers

template <class T>
T* deo(QObject* f, const char* ime) {
    // Looks the box up by type and object name; if there is none, the check fails and prints the
    // name that was sought.
    T* w = f->findChild<T*>(QLatin1String(ime));
    EXPECT_NE(w, nullptr) << ime;
    return w;
}

// The boxes do not combine: the one typed in last searches alone. Cancelling clears the result
// whatever row is current; choosing hands back the row.
TEST_F(UgovoriDb, IzborUgovora) {
    const int jn =
        clsUgovori().DodajJavnuNabavku(0, 0, 1, tUgovori("JN-7"), danUgovori(2026, 1, 1), {}, {});
    PodaciUgovora p = podaci("001/26", kupac);
    p.strNaziv = tUgovori("Odrzavanje");
    p.lngJnId = jn;
    const int prvi = clsUgovori().Dodaj(p);
    // Starting again from podaci also drops the procurement, so only the first contract has one
    // and "JN" can find no other.
    p = podaci("002/26", kupac);
    p.strNaziv = tUgovori("Isporuka");
    clsUgovori().Dodaj(p);

    IzborOkvir f(F_Ugovori_Izbor());
    f.Ucitaj();
    EXPECT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.tekst(0, 1), tUgovori("Isporuka"));  // by name
    EXPECT_EQ(f.tekst(0, 3), tUgovori("Kupac"));
    // Lower case on purpose of the check: "isp" has to find "Isporuka", so the search ignores
    // case.
    deo<QLineEdit>(&f, "txtNaziv")->setText(tUgovori("isp"));
    EXPECT_EQ(f.brojRedova(), 1);
    // The name box was last given "isp", which the contract 001/26 does not match. If both boxes
    // counted, no row would be left; the one row found shows that the number searched alone.
    deo<QLineEdit>(&f, "txtBroj")->setText(tUgovori("001"));
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.tekst(0, 1), tUgovori("Odrzavanje"));
    deo<QLineEdit>(&f, "txtBrDokJN")->setText(tUgovori("JN"));
    ASSERT_EQ(f.brojRedova(), 1);
    f.reject();
    EXPECT_EQ(f.property("Ugo_Id").toInt(), 0);
    EXPECT_EQ(f.property("Ugo_Br_Dok").toString(), QString());
    EXPECT_EQ(f.property("Ugo_Naziv").toString(), QString());
    // Cancelling cleared only the result; the row is still current, so choosing afterwards hands
    // it back.
    f.cmdOdaberi_Click();
    EXPECT_EQ(f.property("Ugo_Id").toInt(), prvi);
    EXPECT_EQ(f.property("Ugo_Br_Dok").toString(), tUgovori("001/26"));
    EXPECT_EQ(f.property("Ugo_Naziv").toString(), tUgovori("Odrzavanje"));
}

// The reverse order of the contract chooser's test: the row is chosen first and cancelling comes
// after, so the cancel has to wipe a result that was already filled in.
TEST_F(UgovoriDb, IzborTipaUgovora) {
    clsUgovori u;
    u.DodajTipUgovora(tUgovori("T1"), tUgovori("Servis"), tUgovori("S"));
    const int drugi = u.DodajTipUgovora(tUgovori("T2"), tUgovori("Zakup"), tUgovori("Z"));
    IzborOkvir f(F_Tipovi_Ugovora_Izbor());
    f.Ucitaj();
    EXPECT_EQ(f.brojRedova(), 2);
    deo<QLineEdit>(&f, "txtNaziv")->setText(tUgovori("zak"));
    ASSERT_EQ(f.brojRedova(), 1);
    f.cmdOdaberi_Click();
    EXPECT_EQ(f.property("Tugo_Id").toInt(), drugi);
    EXPECT_EQ(f.property("Tugo_NAZIV").toString(), tUgovori("Zakup"));
    EXPECT_EQ(f.property("Tugo_Oznaka").toString(), tUgovori("Z"));
    f.reject();
    EXPECT_EQ(f.property("Tugo_Id").toInt(), 0);
    EXPECT_EQ(f.property("Tugo_NAZIV").toString(), QString());
    EXPECT_EQ(f.property("Tugo_Oznaka").toString(), QString());
}

}  // namespace
