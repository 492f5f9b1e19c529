// The stock posting journal: the posting and unposting checks, writing and clearing a
// document's row, and the journal list.
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "data/Upisnik.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "tests/support/BazaTest.h"
#include "tests/support/NaredbeSqlite.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"

#include <functional>

using namespace zorel;

namespace {

// The defaults put a bare year at midnight on 15 June, so dan(2026) falls in the same year as the
// clock the fixture pins.
QDateTime dan(int godina, int mesec = 6, int d = 15) {
    return QDateTime(QDate(godina, mesec, d), QTime(0, 0));
}

// One journal row as a test lays it down.
struct Red {
    // Must equal a Dok_Oznaka in Dokument: the row is inserted by a select on that code, so an
    // unknown one lays down no row.
    const char* dok;
    int ident;
    // The number within the year, which is given outright, so a test can leave gaps, repeat a
    // number or put rows out of order.
    int redBr;
    // Only the year is chosen; the row is dated 15 June of it.
    int godina;
    bool knj;
};

// Runs each test against a database with a pinned clock and collected messages. Rows are laid down
// by plain SQL, not through clsDnevnik, so a test can build states the class itself refuses to
// write, such as two rows for one document.
class clsDnevnikDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The case with a null date counts it as today, and its rows are of 2026; with a running
        // clock that case would change its result with the year.
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(10, 30)); });
    }
    void TearDown() override {
        // The clock is set through a static call, so it is cleared here to keep the pinned time
        // from reaching later tests.
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // Takes Dok_Id and the stored code from Dokument, so both agree with the type's own record,
    // and returns the new Dnev_Id. A posted row holds -1 in Dnev_Knj and an unposted one 0.
    int dodaj(const Red& r, int komId = 1) {
        return Sql::skalar(
                   db(),
                   QStringLiteral(
                       "INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
                       "Dnev_Ident, Dnev_Opis, Dnev_Knj, Dnev_Knj_Fin, Kor_Id) SELECT :kom, "
                       "Dok_Id, "
                       ":rb, :dat, Dok_Oznaka, :id, 'opis', :knj, 0, 1 FROM Dokument "
                       "WHERE Dok_Oznaka = :dok RETURNING Dnev_Id"),
                   {{QStringLiteral("kom"), komId},
                    {QStringLiteral("rb"), r.redBr},
                    {QStringLiteral("dat"), dan(r.godina)},
                    {QStringLiteral("id"), r.ident},
                    {QStringLiteral("knj"), r.knj ? -1 : 0},
                    {QStringLiteral("dok"), QLatin1String(r.dok)}})
            .toInt();
    }
    // Inserts in list order, which gives later entries the higher Dnev_Id. That matters where two
    // rows share a number and the identity decides which comes after.
    void dodaj(const std::vector<Red>& redovi) {
        for (const Red& r : redovi) dodaj(r);
    }
    // Ordered by identity, that is by insertion, so the record set opens on the first row written
    // and a value read without moving belongs to it.
    RecordSet redovi() {
        return Sql::upit(
            db(),
            QStringLiteral("SELECT Dnev_Id, Kom_Id, Dnev_Dok, Dnev_Ident, Dnev_Red_Br, Dnev_Datum, "
                           "Dnev_Opis, Dnev_Knj, Kor_Id FROM Dnevnik ORDER BY Dnev_Id"));
    }
    // Gives an empty text when nothing was reported, so a case that expects no message compares
    // equal to its empty column.
    QString poslednja() const {
        return poruke.poruke.empty() ? QString() : poruke.poruke.back().tekst;
    }
    // The title of the last message; empty when there is no message, and also when the last one
    // carries no title.
    QString naslov() const {
        return poruke.poruke.empty() ? QString() : poruke.poruke.back().naslov;
    }

    // Gathers the messages of the whole test, so a loop over cases has to clear it before each one
    // or the helpers above would read the message of an earlier case.
    test::TestRukovalac poruke;
    // The program's posting class of levellings is back after a test's stand-in.
    test::ZameniKuku<std::optional<Knjizenje::Klasa>> niv_{test::unosRegistra<Knjizenje::Klasa>(
        QStringLiteral("NIV"), &Knjizenje::nadji, &Knjizenje::registruj, &Knjizenje::odjavi)};
};

// The posting check over journal states, codes and dates.
TEST_F(clsDnevnikDb, ProveraZaKnjizenje) {
    struct Slucaj {
        const char* opis;
        std::vector<Red> dnevnik;
        const char* dok;
        int ident;
        QDateTime datum;
        // Independent of the message: the check can report something and still let the document
        // through, as the duplicate row case expects.
        bool prolazi;
        QString poruka;      // the last message; empty: none
        QString vrsta = {};  // business kind
    };
    const QString nijePoslednji = QStringLiteral("Dokument nije poslednji neproknji`eni!");
    // One unposted row, IR 5 with number 2, between two posted ones. The posted PS keeps the
    // missing opening balance out of these cases. Against this journal IR 5 may be posted, UR 7 is
    // refused as already posted, and a new IR 9 is refused because IR 5 is still waiting.
    const std::vector<Red> jedanNeproknjizen = {
        {"PS", 1, 1, 2026, true}, {"IR", 5, 2, 2026, false}, {"UR", 7, 3, 2026, true}};
    // An unposted row blocks other documents only within its own year, and NIV and ISPR are let
    // past it. Among several unposted rows the lowest number goes first: with IR 5 at 1 and UR 7
    // at 2, IR passes and UR does not. A year without PS is refused when it has an unposted row
    // and an earlier year has rows, unless the document is the PS itself; with everything posted
    // it passes. Rows in a later year refuse the document too, except for the business kind
    // MURALCI.
    const std::vector<Slucaj> slucajevi = {
        {"prazan dnevnik", {}, "IR", 1, dan(2026), true, {}},
        {"sve proknjizeno, godina bez PS",
         {{"IR", 1, 1, 2025, true}, {"IR", 2, 1, 2026, true}},
         "UR",
         3,
         dan(2026),
         true,
         {}},
        {"nov dokument uz neproknjizen", jedanNeproknjizen, "IR", 9, dan(2026), false,
         nijePoslednji},
        {"nivelacija uz neproknjizen", jedanNeproknjizen, "NIV", 9, dan(2026), true, {}},
        {"ispravka uz neproknjizen", jedanNeproknjizen, "ISPR", 9, dan(2026), true, {}},
        {"mala slova nisu nivelacija", jedanNeproknjizen, "niv", 9, dan(2026), false,
         nijePoslednji},
        {"neproknjizen se knjizi ponovo", jedanNeproknjizen, "IR", 5, dan(2026), true, {}},
        {"vec proknjizen", jedanNeproknjizen, "UR", 7, dan(2026), false,
         QStringLiteral("Dokument je ve} proknji`en.")},
        {"datum 0 je danas", jedanNeproknjizen, "IR", 9, QDateTime(), false, nijePoslednji},
        {"neproknjizen u drugoj godini ne smeta", jedanNeproknjizen, "IR", 9, dan(2027), true, {}},
        {"nizi neproknjizen drugog dokumenta",
         {{"IR", 5, 1, 2026, false}, {"UR", 7, 2, 2026, false}},
         "UR",
         7,
         dan(2026),
         false,
         nijePoslednji},
        {"najnizi neproknjizen",
         {{"IR", 5, 1, 2026, false}, {"UR", 7, 2, 2026, false}},
         "IR",
         5,
         dan(2026),
         true,
         {}},
        {"isti id drugog koda je drugi dokument",
         {{"UR", 5, 1, 2026, false}, {"IR", 5, 2, 2026, false}},
         "IR",
         5,
         dan(2026),
         false,
         nijePoslednji},
        {"bez pocetnog stanja",
         {{"IR", 1, 1, 2025, true}, {"IR", 2, 1, 2026, false}},
         "UR",
         3,
         dan(2026),
         false,
         QStringLiteral("Nemate po~etno stanje u teku}oj godini.")},
        {"pocetno stanje sme",
         {{"IR", 1, 1, 2025, true}, {"PS", 2, 1, 2026, false}},
         "PS",
         2,
         dan(2026),
         true,
         {}},
        {"kasnija godina",
         {{"IR", 1, 1, 2026, false}, {"IR", 2, 1, 2027, true}},
         "IR",
         1,
         dan(2026),
         false,
         QStringLiteral("Postoje knji`enja u 2027-oj godini.")},
        {"kasnija godina kod muralaca",
         {{"IR", 1, 1, 2026, false}, {"IR", 2, 1, 2027, true}},
         "IR",
         1,
         dan(2026),
         true,
         {},
         QStringLiteral("MURALCI")},
        {"dupli red",
         {{"IR", 5, 1, 2026, false}, {"IR", 5, 2, 2026, false}},
         "IR",
         5,
         dan(2026),
         true,
         QStringLiteral("Duplo knji`enje; zovite programera.")},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // Each case brings its whole journal, so the rows of the one before must be gone.
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Dnevnik"));
        dodaj(s.dnevnik);
        // Set for every case, also to empty, so that the kind of one case does not carry over into
        // the next.
        sesija().strVrstaDelatnosti = s.vrsta;
        poruke.poruke.clear();
        // A new object for each case keeps anything a former check may have remembered out of this
        // one.
        clsDnevnik d;
        EXPECT_EQ(d.ProveraZaKnjizenje(QLatin1String(s.dok), s.ident, s.datum), s.prolazi);
        EXPECT_EQ(poslednja(), s.poruka);
        if (!s.poruka.isEmpty()) {
            // Whether the message refuses the document or only reports a duplicate, it is expected
            // with the same kind, 4.
            EXPECT_EQ(poruke.poruke.back().tip, 4);
        }
    }
}

// The unposting check: only the last posted row of the year unposts.
TEST_F(clsDnevnikDb, ProveraZaRasknjizavanje) {
    // Unlike the posting cases, these compare the title of the message rather than its text.
    struct Slucaj {
        const char* opis;
        std::vector<Red> dnevnik;
        const char* dok;
        int ident;
        int godina;
        bool prolazi;
        QString naslov;  // of the last message; empty: none
        bool servis = false;
        bool jednosmerno = false;
    };
    // A posted row after the document's blocks it, an unposted one does not. After means a higher
    // number, or the same number with a later identity: UR 3 and then IR 1, both numbered 1,
    // refuses UR. NIV is let past a row of its own number, yet a posted row numbered 2 still stops
    // a NIV numbered 1. Service mode passes even with an empty journal, while one-way posting
    // refuses even the last posted row.
    const std::vector<Slucaj> slucajevi = {
        {"poslednji proknjizen",
         {{"IR", 1, 1, 2026, true}, {"IR", 2, 2, 2026, true}},
         "IR",
         2,
         2026,
         true,
         {}},
        {"posle njega proknjizen",
         {{"IR", 1, 1, 2026, true}, {"IR", 2, 2, 2026, true}},
         "IR",
         1,
         2026,
         false,
         {}},
        {"posle njega neproknjizen",
         {{"IR", 1, 1, 2026, true}, {"IR", 2, 2, 2026, false}},
         "IR",
         1,
         2026,
         true,
         {}},
        {"bez reda", {{"IR", 1, 1, 2026, true}}, "UR", 1, 2026, false, {}},
        {"vec rasknjizen",
         {{"IR", 1, 1, 2026, false}},
         "IR",
         1,
         2026,
         false,
         QStringLiteral("Dokument je rasknji`en")},
        {"red u drugoj godini",
         {{"IR", 1, 1, 2025, true}},
         "IR",
         1,
         2026,
         false,
         QStringLiteral("Dnevnik knji`enja")},
        {"dupli red",
         {{"IR", 1, 1, 2026, true}, {"IR", 1, 2, 2026, true}},
         "IR",
         1,
         2026,
         false,
         QStringLiteral("Duplo knji`enje; zovite programera.")},
        {"servisni rezim", {}, "IR", 1, 2026, true, {}, true},
        {"jednosmerno knjizenje",
         {{"IR", 1, 1, 2026, true}},
         "IR",
         1,
         2026,
         false,
         {},
         false,
         true},
        {"nivelacija preskace red istog broja",
         {{"NIV", 3, 1, 2026, true}, {"IR", 1, 1, 2026, true}},
         "NIV",
         3,
         2026,
         true,
         {}},
        {"nivelacija ne preskace sledeci broj",
         {{"NIV", 3, 1, 2026, true}, {"IR", 1, 2, 2026, true}},
         "NIV",
         3,
         2026,
         false,
         {}},
        {"samo nivelacija preskace",
         {{"UR", 3, 1, 2026, true}, {"IR", 1, 1, 2026, true}},
         "UR",
         3,
         2026,
         false,
         {}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Dnevnik"));
        dodaj(s.dnevnik);
        // Both switches are written for every case, because either one decides the result
        // regardless of the rows and would spoil the cases after it.
        sesija().blnServisniRezim = s.servis;
        sesija().blnJednosmernoKnjizenje = s.jednosmerno;
        poruke.poruke.clear();
        clsDnevnik d;
        EXPECT_EQ(d.ProveraZaRasknjizavanje(QLatin1String(s.dok), s.ident, dan(s.godina)),
                  s.prolazi);
        EXPECT_EQ(naslov(), s.naslov);
    }
}

// A levelling made for another document is passed over by the unposting check and left out
// of the journal list; the list describes a registered document by its header's ordinal.
TEST_F(clsDnevnikDb, DokumentiNapravljeniZaDrugePreskacuSe) {
    // A small header table stands in for the real one, holding just the key, the ordinal and the
    // source document that the registration below names.
    Sql::izvrsi(
        db(),
        QStringLiteral(
            "CREATE TABLE Zag_Niv_Probe (Zn_Id INTEGER, Zn_Red_Br INTEGER, Zn_Ident INTEGER)"));
    // The catalogue is forgotten after the create, and again after the drop, because both change
    // which tables exist.
    Sql::zaboraviKatalog();
    // Levelling 3 has source 0 and so stands on its own; levelling 4 has source 9 and so was made
    // for another document.
    Sql::izvrsi(db(), QStringLiteral("INSERT INTO Zag_Niv_Probe VALUES (3, 41, 0), (4, 42, 9)"));
    {
        Zamene zamene;
        Knjizenje::registruj(QStringLiteral("NIV"),
                             {.zaglavlje = {.tabela = QStringLiteral("Zag_Niv_Probe"),
                                            .kljuc = QStringLiteral("Zn_Id"),
                                            .oznakaOpisa = QStringLiteral("Nivelacija br. "),
                                            .redBr = QStringLiteral("Zn_Red_Br"),
                                            .izvor = QStringLiteral("Zn_Ident"),
                                            .preskocitiURasknjizavanju = true}});
    }
    // The ordinals in the header, 41 and 42, differ from both the idents and the journal numbers,
    // so the list cannot show the right text by taking the wrong column.
    dodaj({{"IR", 1, 1, 2026, true}, {"NIV", 3, 2, 2026, true}, {"NIV", 4, 3, 2026, true}});
    clsDnevnik d;
    // NIV 4 is posted after it with number 3, which would block the unposting if it were not a
    // levelling made for another document.
    EXPECT_TRUE(d.ProveraZaRasknjizavanje(QStringLiteral("NIV"), 3, dan(2026)));
    EXPECT_TRUE(d.ProveraZaRasknjizavanje(QStringLiteral("NIV"), 4, dan(2026)));

    ASSERT_TRUE(d.NapuniListu(2026));
    // Three rows were laid down; NIV 4 is left out because of its source, which leaves IR 1 and
    // NIV 3.
    ASSERT_EQ(d.rsLista.RecordCount(), 2);
    d.rsLista.MoveFirst();
    // IR keeps the description stored in its journal row.
    EXPECT_EQ(d.rsLista.value(QStringLiteral("Opis")).toString(), QStringLiteral("opis"));
    EXPECT_EQ(d.rsLista.value(QStringLiteral("Ulaz")).toInt(), 0);
    d.rsLista.MoveNext();
    // The text is the registered prefix followed by 41 from the header, in place of the stored
    // description.
    EXPECT_EQ(d.rsLista.value(QStringLiteral("Opis")).toString(),
              QStringLiteral("Nivelacija br. 41"));
    EXPECT_EQ(d.rsLista.value(QStringLiteral("Kor_Korisnicko_Ime")).toString().isEmpty(), false);
    Sql::izvrsi(db(), QStringLiteral("DROP TABLE Zag_Niv_Probe"));
    Sql::zaboraviKatalog();
}

// An unposting after its check in the same transaction takes the row the check allowed; for
// another document, or after that transaction, the row is found again.
TEST_F(clsDnevnikDb, RasknjizavanjePosleProvere) {
    // One object serves all the steps on purpose: what it keeps from a check is what this test
    // examines.
    clsDnevnik d;
    // The number 7 goes into the description and is not the journal number; the last argument sets
    // that one, and 0 there asks for the next free number.
    ASSERT_TRUE(d.ProknjiziUDnevnik(QStringLiteral("IR"), 12, 7, dan(2026, 3, 1), 0));
    ASSERT_TRUE(d.ProknjiziUDnevnik(QStringLiteral("UR"), 4, 2, dan(2026, 3, 2), 0));
    // Looks the row up by ident alone, which is enough here because 12 and 4 are each used by a
    // single row.
    const auto knj = [&](int ident) {
        return Sql::skalar(db(),
                           QStringLiteral("SELECT Dnev_Knj FROM Dnevnik WHERE Dnev_Ident = :i"),
                           {{QStringLiteral("i"), ident}})
            .toInt();
    };
    {
        Transakcija t;
        // UR 4 has the later number, so it has to be unposted first; only then does the check
        // allow IR 12.
        ASSERT_TRUE(d.ProveraZaRasknjizavanje(QStringLiteral("UR"), 4, dan(2026)));
        ASSERT_TRUE(d.RasknjiziIzDnevnika(QStringLiteral("UR"), 4));
        t.Potvrdi();
    }
    EXPECT_EQ(knj(4), 0);
    {
        Transakcija t;
        // The check succeeds but its transaction ends without an unposting, so an allowed row is
        // left over for the next steps to ignore.
        ASSERT_TRUE(d.ProveraZaRasknjizavanje(QStringLiteral("IR"), 12, dan(2026)));
        t.Potvrdi();
    }
    // Dropped by another write of the row since: the allowed check belongs to its transaction.
    Sql::izvrsi(db(), QStringLiteral("UPDATE Dnevnik SET Dnev_Opis = 'Promenjen' WHERE "
                                     "Dnev_Ident = 12"));
    {
        Transakcija t;
        ASSERT_TRUE(d.RasknjiziIzDnevnika(QStringLiteral("IR"), 12));
        t.Potvrdi();
    }
    EXPECT_EQ(knj(12), 0);
    // The text written by the other statement must survive: an unposting working from the row as
    // it was read earlier could bring the old description back.
    EXPECT_EQ(
        Sql::skalar(db(), QStringLiteral("SELECT Dnev_Opis FROM Dnevnik WHERE Dnev_Ident = 12"))
            .toString(),
        QStringLiteral("Promenjen"));
    // Posted again so that UR 4 is once more the last posted row and the next check can allow it.
    ASSERT_TRUE(d.ProknjiziUDnevnik(QStringLiteral("UR"), 4, 2, dan(2026, 3, 2), 0));
    {
        Transakcija t;
        ASSERT_TRUE(d.ProveraZaRasknjizavanje(QStringLiteral("UR"), 4, dan(2026)));
        // Another document than the one checked: its own row is written, not the checked one.
        EXPECT_TRUE(d.RasknjiziIzDnevnika(QStringLiteral("IR"), 12));
        t.Potvrdi();
    }
    // UR 4 was checked but never unposted, so it still holds the posted value.
    EXPECT_EQ(knj(4), -1);
}

// Writing a document's row: new, existing, duplicate, another year, an explicit number.
TEST_F(clsDnevnikDb, ProknjiziUDnevnik) {
    clsDnevnik d;
    ASSERT_TRUE(d.ProknjiziUDnevnik(QStringLiteral("IR"), 12, 7, dan(2026, 3, 1), 0));
    ASSERT_TRUE(d.ProknjiziUDnevnik(QStringLiteral("UR"), 4, 2, dan(2026, 3, 2), 0));
    // The first row is IR 12 and the second UR 4, in the order they were posted.
    RecordSet rs = redovi();
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.value(QStringLiteral("Dnev_Red_Br")).toInt(), 1);
    // The document type's name followed by the number passed in, 7, and not the ident 12.
    EXPECT_EQ(rs.value(QStringLiteral("Dnev_Opis")).toString(),
              QStringLiteral("Izlazni racun br. 7"));
    EXPECT_NE(rs.value(QStringLiteral("Dnev_Knj")).toInt(), 0);
    EXPECT_EQ(rs.value(QStringLiteral("Kor_Id")).toInt(), 1);
    rs.MoveNext();
    EXPECT_EQ(rs.value(QStringLiteral("Dnev_Red_Br")).toInt(), 2);

    // Unposted and posted again under other values: one row with its first number, date and text.
    ASSERT_TRUE(d.RasknjiziIzDnevnika(QStringLiteral("IR"), 12));
    // Unposting clears the flag and leaves the row in place, which is why posting again can find
    // its old number.
    EXPECT_EQ(redovi().value(QStringLiteral("Dnev_Knj")).toInt(), 0);
    // The number 99, the date 5 May and the explicit 40 are all expected to be ignored, because
    // the row already exists.
    ASSERT_TRUE(d.ProknjiziUDnevnik(QStringLiteral("IR"), 12, 99, dan(2026, 5, 5), 40));
    rs = redovi();
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.value(QStringLiteral("Dnev_Red_Br")).toInt(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("Dnev_Datum")).toDateTime().date(), QDate(2026, 3, 1));
    EXPECT_EQ(rs.value(QStringLiteral("Dnev_Opis")).toString(),
              QStringLiteral("Izlazni racun br. 7"));
    EXPECT_NE(rs.value(QStringLiteral("Dnev_Knj")).toInt(), 0);

    // A new year starts at 1; an explicit number is taken; the other firm numbers alone.
    ASSERT_TRUE(d.ProknjiziUDnevnik(QStringLiteral("IR"), 13, 1, dan(2027, 1, 2), 0));
    // An explicit number is not checked against others: UR 4 already holds 2 in this year.
    ASSERT_TRUE(d.ProknjiziUDnevnik(QStringLiteral("NIV"), 2, 1, dan(2026, 3, 3), 2));
    test::dodajFirmu(db(), 2);
    // The firm comes from the session, not from an argument, so the test switches it to write and
    // read the other firm's journal.
    sesija().lngKomId = 2;
    ASSERT_TRUE(d.ProknjiziUDnevnik(QStringLiteral("IR"), 14, 1, dan(2026, 3, 3), 0));
    sesija().lngKomId = 1;
    EXPECT_EQ(d.DajRedniBrojKnjizenja(QStringLiteral("IR"), 13), 1);
    EXPECT_EQ(d.DajRedniBrojKnjizenja(QStringLiteral("NIV"), 2), 2);
    // IR 14 belongs to firm 2, so from firm 1 it looks the same as a document without a row, and
    // the answer is 0.
    EXPECT_EQ(d.DajRedniBrojKnjizenja(QStringLiteral("IR"), 14), 0);
    EXPECT_EQ(d.DajRedniBrojKnjizenja(QStringLiteral("IR"), 15), 0);
    sesija().lngKomId = 2;
    EXPECT_EQ(d.DajRedniBrojKnjizenja(QStringLiteral("IR"), 14), 1);
    sesija().lngKomId = 1;
    {
        // Posted without a signed-in user: the row names none.
        ZadrziVrednost<int> bezKorisnika(sesija().lngKorId, 0);
        ASSERT_TRUE(d.ProknjiziUDnevnik(QStringLiteral("IR"), 16, 2, dan(2026, 3, 4), 0));
    }
    // The column is left null; a stored 0 would fail here.
    EXPECT_TRUE(
        Sql::skalar(db(), QStringLiteral("SELECT Kor_Id FROM Dnevnik WHERE Dnev_Ident = 16"))
            .isNull());

    // A duplicate writes nothing and reports; an unknown code writes nothing.
    dodaj({"IR", 12, 9, 2026, false});
    // Counted after the duplicate is in place, so the refused calls below must leave exactly this
    // many rows.
    const int pre = redovi().RecordCount();
    poruke.poruke.clear();
    EXPECT_FALSE(d.ProknjiziUDnevnik(QStringLiteral("IR"), 12, 7, dan(2026), 0));
    EXPECT_EQ(naslov(), QStringLiteral("Duplirano knji`enje"));
    // With two rows it is not clear which one to unpost, so the unposting is refused as well.
    EXPECT_FALSE(d.RasknjiziIzDnevnika(QStringLiteral("IR"), 12));
    EXPECT_FALSE(d.ProknjiziUDnevnik(QStringLiteral("ZKLJ"), 1, 1, dan(2026), 0));
    // A document without a row gives false, unlike one whose row is there but already unposted.
    EXPECT_FALSE(d.RasknjiziIzDnevnika(QStringLiteral("IR"), 777));
    EXPECT_EQ(redovi().RecordCount(), pre);
}

// On SQLite a document's row is written with one read of its type, its rows and the year's last
// number: a new row in two statements, a row posted again in three (its row read and changed).
TEST_F(clsDnevnikDb, RedDokumentaNaredbe) {
    if (jePostgres()) GTEST_SKIP() << "naredbe broji SQLite";
    // The last number of 2026 is 7, so UR 2 gets 8 and IR 12 gets 9. The 2025 row numbered 9 must
    // not count; if it did, UR 2 would start from 10.
    dodaj({"UR", 1, 7, 2026, true});
    dodaj({"IR", 2, 9, 2025, true});
    // Counts the statements of one call and also demands that it succeeded, since a refused call
    // could reach a low count without writing anything.
    const auto naredbi = [&](const std::function<bool()>& f) {
        bool ok = false;
        const int n = test::naredbiSqlite(db(), [&] { ok = f(); });
        EXPECT_TRUE(ok);
        return n;
    };
    clsDnevnik d;
    // Opened before the counted calls and committed after them, so neither step adds to the
    // counts.
    Transakcija t;
    // The first row of a connection also learns what its insert returns.
    ASSERT_TRUE(d.ProknjiziUDnevnik(QStringLiteral("UR"), 2, 1, dan(2026, 2, 1), 0));
    EXPECT_EQ(naredbi([&] {
                  return d.ProknjiziUDnevnik(QStringLiteral("IR"), 12, 3, dan(2026, 3, 1), 0);
              }),
              2);
    EXPECT_EQ(d.DajRedniBrojKnjizenja(QStringLiteral("IR"), 12), 9);
    // Left outside the count; it prepares the row for being posted again.
    ASSERT_TRUE(d.RasknjiziIzDnevnika(QStringLiteral("IR"), 12));
    EXPECT_EQ(naredbi([&] {
                  return d.ProknjiziUDnevnik(QStringLiteral("IR"), 12, 3, dan(2026, 4, 1), 0);
              }),
              3);
    t.Potvrdi();
    RecordSet rs = redovi();
    // IR 12 was inserted last, so it has the highest identity.
    rs.MoveLast();
    EXPECT_EQ(rs.value(QStringLiteral("Dnev_Red_Br")).toInt(), 9);
    EXPECT_NE(rs.value(QStringLiteral("Dnev_Knj")).toInt(), 0);
    // The type's name is read from Dokument rather than written out, so the expected text follows
    // the data of the test base.
    EXPECT_EQ(rs.value(QStringLiteral("Dnev_Opis")).toString(),
              QStringLiteral(" br. 3").prepend(
                  Sql::skalar(db(), QStringLiteral("SELECT Dok_Naziv FROM Dokument WHERE "
                                                   "Dok_Oznaka = 'IR'"))
                      .toString()));
    // Two rows laid down and two posted; posting IR 12 again added none.
    EXPECT_EQ(redovi().RecordCount(), 4);
}

// On PostgreSQL, in one transaction over a journal that grew in it (its statistics from when it
// was empty), the next number and the posting check read the rows they need, not the year.
TEST_F(clsDnevnikDb, UDugojTransakcijiNeCitaCeluGodinu) {
    if (!jePostgres()) GTEST_SKIP() << "samo na PostgreSQL";
    Transakcija t;
    // Numbers 1 to 3000, all posted. The days run from 1 January to 27 October, so all rows stay
    // in 2026 and before the November dates used below.
    Sql::izvrsi(
        db(),
        QStringLiteral("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
                       "Dnev_Ident, Dnev_Opis, Dnev_Knj, Dnev_Knj_Fin, Kor_Id) SELECT 1, Dok_Id, "
                       "g, DATE '2026-01-01' + g % 300, Dok_Oznaka, g, 'opis', -1, 0, 1 FROM "
                       "Dokument, generate_series(1, 3000) g WHERE Dok_Oznaka = 'IR'"));
    // Heap rows the transaction has read from the journal so far.
    const auto procitano = [&] {
        // The view counts only the current transaction's work, so the reads must happen inside it.
        // Rows fetched through an index and rows read by sequential scans are added together, and
        // the name is in lower case because PostgreSQL folds unquoted names.
        return Sql::skalar(db(), QStringLiteral("SELECT COALESCE(idx_tup_fetch, 0) + "
                                                "COALESCE(seq_tup_read, 0) FROM "
                                                "pg_stat_xact_user_tables WHERE relname = "
                                                "'dnevnik'"))
            .toLongLong();
    };
    clsDnevnik d;
    qint64 pre = procitano();
    ASSERT_TRUE(d.ProveraZaKnjizenje(QStringLiteral("IR"), 3001, dan(2026, 11, 1)));
    ASSERT_TRUE(d.ProknjiziUDnevnik(QStringLiteral("IR"), 3001, 3001, dan(2026, 11, 1), 0));
    // The last number is 3000, so the next one is 3001.
    EXPECT_EQ(d.DajRedniBrojKnjizenja(QStringLiteral("IR"), 3001), 3001);
    // A single scan of the year would add at least 3000, so 50 leaves room for index lookups but
    // not for that.
    EXPECT_LT(procitano() - pre, 50);

    // With an unposted row the check reads the year's unposted rows and the document's own.
    dodaj({"IR", 3002, 3002, 2026, false});
    // Taken again after the new row is in, so that only the two checks are measured.
    pre = procitano();
    EXPECT_TRUE(d.ProveraZaKnjizenje(QStringLiteral("IR"), 3002, dan(2026, 11, 2)));
    // 3003 has no row and 3002 is still unposted, so this check takes the refusing path within the
    // same limit.
    EXPECT_FALSE(d.ProveraZaKnjizenje(QStringLiteral("IR"), 3003, dan(2026, 11, 2)));
    EXPECT_EQ(poslednja(), QStringLiteral("Dokument nije poslednji neproknji`eni!"));
    EXPECT_LT(procitano() - pre, 50);
}

// The unposting check's read of the rows after the document's keeps one plan on the server:
// near the end of an analysed year a plan made for the bound values looks cheaper than the kept
// one, and the server would plan the read again on every unposting.
TEST_F(clsDnevnikDb, ProveraRasknjizavanjaBezPlaniranjaSvakogPoziva) {
    if (!jePostgres()) GTEST_SKIP() << "samo na PostgreSQL";
    Sql::izvrsi(
        db(),
        QStringLiteral("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
                       "Dnev_Ident, Dnev_Opis, Dnev_Knj, Dnev_Knj_Fin, Kor_Id) SELECT 1, Dok_Id, "
                       "g, DATE '2026-01-01' + g % 300, Dok_Oznaka, g, 'opis', -1, 0, 1 FROM "
                       "Dokument, generate_series(1, 5000) g WHERE Dok_Oznaka = 'IR'"));
    // The server needs fresh statistics here: they let it see that few rows follow number 5000,
    // which is what makes a plan for the bound values look cheap.
    Sql::izvrsi(db(), QStringLiteral("ANALYZE Dnevnik"));
    clsDnevnik d;
    // PostgreSQL plans a prepared statement for its values on the first five runs and only then
    // weighs a generic plan, so there must be clearly more than five calls.
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(d.ProveraZaRasknjizavanje(QStringLiteral("IR"), 5000, dan(2026, 11, 1)));
    // The view lists the prepared statements of its own session only, so it is read over the same
    // connection as the checks. The two patterns match two forms of the comparison in that read.
    RecordSet p = Sql::upit(db(), QStringLiteral("SELECT generic_plans, custom_plans FROM "
                                                 "pg_prepared_statements WHERE statement LIKE "
                                                 "'%Preskociv%Dnev_Red_Br >=%' OR statement "
                                                 "LIKE '%Preskociv%Dnevnik.Dnev_Id) >=%'"));
    // Without a matching statement there would be no counts to compare, so the test stops here.
    ASSERT_FALSE(p.Eof());
    // Of twelve runs about five are planned for their values and seven use the kept plan; both
    // limits leave one run of slack.
    EXPECT_GE(p.value(0).toInt(), 6);
    EXPECT_LE(p.value(1).toInt(), 6);
}

// The checks of a change, in their order; a refused change writes nothing.
TEST_F(clsDnevnikDb, ProveraSvojstava) {
    const int id = dodaj({"IR", 1, 1, 2026, true});
    struct Slucaj {
        const char* polje;
        QString poruka;
    };
    // Each case empties one field and expects the message for that field.
    const Slucaj slucajevi[] = {{"ident", QStringLiteral("Ident je obavezan za unos!")},
                                {"redBr", QStringLiteral("Redni broj je obavezan za unos!")},
                                {"datum", QStringLiteral("Datum je obavezan za unos!")},
                                {"dok", QStringLiteral("Dok je obavezan za unos!")},
                                {"opis", QStringLiteral("Opis je obavezan za unos!")}};
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.polje);
        clsDnevnik d;
        // Loads a valid row first, so that the emptied field is the only thing the checks can
        // object to.
        ASSERT_TRUE(d.PostaviSvojstva(id));
        const QString p = QLatin1String(s.polje);
        if (p == QLatin1String("ident")) d.lngIdent = 0;
        if (p == QLatin1String("redBr")) d.lngRedBr = 0;
        if (p == QLatin1String("datum")) d.datDatum = QDateTime();
        if (p == QLatin1String("dok")) d.strDok.clear();
        if (p == QLatin1String("opis")) d.strOpis.clear();
        poruke.poruke.clear();
        // Changing and adding go through the same checks: both return 0 when refused, and each
        // leaves one message, hence two below.
        EXPECT_EQ(d.Izmeni(id), 0);
        EXPECT_EQ(d.Dodaj(), 0);
        // Stops the case if the count is wrong, since the lines below index into the list.
        ASSERT_EQ(poruke.poruke.size(), 2u);
        EXPECT_EQ(poruke.poruke[0].tekst, s.poruka);
        EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Dnevnik knji`enja"));
    }
    EXPECT_EQ(redovi().RecordCount(), 1);
    EXPECT_EQ(redovi().value(QStringLiteral("Dnev_Red_Br")).toInt(), 1);
    // A fresh object with all its fields valid, so the checks pass and only the missing row can
    // make the change fail.
    clsDnevnik d;
    ASSERT_TRUE(d.PostaviSvojstva(id));
    EXPECT_EQ(d.Izmeni(id + 1000), -1);  // a missing row is an error, not a success
    EXPECT_FALSE(d.PostaviSvojstva(id + 1000));
}

}  // namespace
