// Receiving sent documents at the agency: the dispatch and the record's marks, the invoice and
// advance receivers, and posting a record's values straight into a voucher, over a local database
// and a transfer database (a file of the test's folder; on PostgreSQL the main database serves as
// both).
#include "core/Sat.h"
#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/TestKuka.h"
#include "exchange/prenos/VrsteZaPrenos.h"
#include "exchange/prenos/clsPrenos.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "stock/dokumenti/clsDokument.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SvakaTacka.h"
#include "tests/support/TestRukovalac.h"

#include <map>
#include <optional>

using namespace zorel;

namespace {

using prenos::PrihodRashodPrenosa;
using prenos::ZaglavljePrenosa;

// The using-declaration makes the inherited member callable from outside the class and adds no
// behaviour, so everything the tests run through p is clsPrenos itself.
class ProbniPrijem : public clsPrenos {
  public:
    using clsPrenos::PrenesiUlazniRacun;
};

// Fixture with two connections: db() is the receiving side, t() the sending side. Ids of the same
// partner or type can differ between them, so the members come in pairs (kupac and kupacPrenos,
// tur and turPrenos); records sent are built with the Prenos ids and local rows are checked
// against the plain ones.
class PrijemDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The whole session is copied before the lines below change it, so TearDown can put it
        // back in one assignment; moving this further down would save the test's own values.
        staro_ = sesija();
        // A fixed clock keeps results independent of the day of the run. It stands after the
        // document date (10 June) and posting date (12 June) of zapis, and before its value date
        // (25 June).
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 30)); });
        sesija().lngKomId = 1;
        const QString kon =
            jePostgres() ? konString() : s("Provider=SQLite;Data Source=") + folder() + s("/p.db");
        sesija().strKonekcijaZaPrenos = kon;
        modBaza::otvori(QLatin1String(modBaza::kCnPrenos), kon, true);
        // Firm 7 is the sender in the transfer database, while the session receives as firm 1. The
        // same 7 is later passed to the posting calls and owns the sending side's locations.
        test::dodajFirmu(t(), 7);
        // The client's partner on both sides, by tax id.
        kupacPrenos =
            naPrenosu(s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES ('Dobavljac', "
                        "'303') RETURNING Pl_Id"));
        // With one shared database a second insert would leave two partners with tax id 303, so
        // the id already made is reused; the invoice type and the business unit below follow the
        // same pattern.
        kupac = jePostgres() ? kupacPrenos
                             : lokalno(s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES "
                                         "('Dobavljac', '303') RETURNING Pl_Id"));
        agencija = naPrenosu(s("INSERT INTO Agencije (Pl_Id, Agn_Naziv) VALUES (:p, 'A') "
                               "RETURNING Agn_Id"),
                             {{s("p"), kupacPrenos}});
        turPrenos =
            naPrenosu(s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka) VALUES "
                        "('Materijal', 'MAT') RETURNING Tur_Id"));
        tur = jePostgres() ? turPrenos
                           : lokalno(s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka) "
                                       "VALUES ('Materijal', 'MAT') RETURNING Tur_Id"));
        // The article exists on the local side with the code ART-1, which is what the sent item
        // names; its tax rate id 3 and article type 13 recur in the lines of the tests.
        artikal =
            lokalno(s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
                      "(1, 3, 13, 'ART-1', 'Artikal') RETURNING Rob_Id"));
    }
    // Undoes SetUp from the inside out: the transfer connection closes, the clock and session
    // return to their former state, and the base fixture goes last because SetUp started it first.
    void TearDown() override {
        // Reset ahead of the other steps, so that a hook still set by a test that stopped early
        // cannot act on the clean-up or on the next test.
        TestKuka::resetuj();
        modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
        Sat::postavi({});
        sesija() = staro_;
        BazaTest::TearDown();
    }
    // The connection is looked up on each call and not kept in a member, so the fixture holds no
    // handle when TearDown closes it.
    QSqlDatabase t() const { return modBaza::cnPrenos(); }
    // Serves queries and INSERT ... RETURNING alike: the single value is the new id, and NULL
    // reads as 0.
    int naPrenosu(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(t(), sql, v).toInt();
    }
    int lokalno(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    // Finds or creates the document type, so repeated calls with one code give one id. The
    // aggregate min() yields a row even without a match, holding NULL, which is why the test is
    // for null and not for a missing row.
    int dokument(const QSqlDatabase& baza, const char* oznaka) {
        const QVariant id =
            Sql::skalar(baza, s("SELECT min(Dok_Id) FROM Dokument WHERE Dok_Oznaka = :o"),
                        {{s("o"), s(oznaka)}});
        if (!id.isNull()) return id.toInt();
        return Sql::skalar(baza,
                           s("INSERT INTO Dokument (Dok_Oznaka, Dok_Naziv) VALUES (:o, :o) "
                             "RETURNING Dok_Id"),
                           {{s("o"), s(oznaka)}})
            .toInt();
    }
    // A sent record of the code: ordinal 12, number "U-12", dated 10 June, posted 12 June.
    int zapis(const char* oznaka, ZaglavljePrenosa z = {}) {
        // The agency and document type are set here whatever the caller passed, as are the dates,
        // note and tax flag below. Partner, ordinal and number are defaults that yield to a value
        // other than 0 or empty: the advance test passes 40 and "A-40" and keeps them.
        z.agnId = agencija;
        z.dokId = dokument(t(), oznaka);
        if (z.plId == 0) z.plId = kupacPrenos;
        if (z.dokRedBr == 0) z.dokRedBr = 12;
        if (z.dokBrDok.isEmpty()) z.dokBrDok = s("U-12");
        z.dokDatum = QDateTime(QDate(2026, 6, 10), QTime(0, 0));
        z.dokDatumKnjizenja = QDateTime(QDate(2026, 6, 12), QTime(0, 0));
        z.dokDatumValute = QDateTime(QDate(2026, 6, 25), QTime(0, 0));
        // The spaces around the word are deliberate: the incoming invoice test expects the stored
        // note to be "napomena", trimmed.
        z.napomena = s("  napomena  ");
        z.imaPorez = true;
        const int id = p.Dodaj(z);
        // EXPECT and not ASSERT, because the fatal gtest macros return without a value and so
        // compile only in void functions.
        EXPECT_GT(id, 0);
        return id;
    }
    // The line is taken by value and gets its record id here, so callers can leave zprnId out of
    // the initialiser.
    void linija(int zprn, PrihodRashodPrenosa l) {
        l.zprnId = zprn;
        EXPECT_GT(p.DodajPrihodRashod(l), 0);
    }
    // Reads a record's state as a pair: the local id it was received under, and the posted flag.
    // Untouched is (0, 0), received as 57 is (57, 0), posted into a voucher is (0, 1).
    std::pair<int, int> oznake(int zprn) {
        const RecordSet rs = Sql::upit(
            t(),
            s("SELECT Zprn_Preneto, Zprn_Agn_Ident, Zprn_Proknjizeno FROM Zag_Prenos WHERE "
              "Zprn_Id = :z"),
            {{s("z"), zprn}});
        // The local id counts only when Zprn_Preneto is set; an id left without that flag reads as
        // 0.
        return {rs.value(0).toInt() != 0 ? rs.value(1).toInt() : 0, rs.value(2).toInt()};
    }
    // A table name cannot be a bound parameter, so it is joined into the text; the callers pass
    // literals. It counts in the local database.
    int broj(const char* tabela) { return lokalno(s("SELECT count(*) FROM ") + s(tabela)); }
    // Returns the messages as "title|text" and empties the list, so a check covers just what came
    // since the previous call, and an immediate second call gives an empty vector.
    std::vector<QString> poruke() {
        std::vector<QString> v;
        for (const auto& m : rukovalac.poruke) v.push_back(m.naslov + u'|' + m.tekst);
        rukovalac.poruke.clear();
        return v;
    }

    test::TestRukovalac rukovalac;
    ProbniPrijem p;
    int kupac = 0, kupacPrenos = 0, agencija = 0, tur = 0, turPrenos = 0, artikal = 0;

  private:
    Sesija staro_;
};

// The dispatch: a receiver's id marks the record; a marked or posted record, "MENJ", "RN" and a
// code without receiver give 0 without a message; a record marked by another workstation while
// it was being taken in keeps that mark and nothing is written locally.
TEST_F(PrijemDb, OdabirIOznake) {
    int poziva = 0;
    // The receiver calls radnja through a reference, so assigning a new function later in the test
    // changes what the registered receiver does without registering it again.
    std::function<int()> radnja = [] { return 57; };
    // The former receiver is kept because the replacement captures local variables by reference;
    // left registered after the test, it would refer to variables that no longer exist.
    const prenos::Prijemnik stari = prenos::postaviPrijemnika(s("UR"), [&](clsPrenos&) {
        ++poziva;
        return radnja();
    });
    const int z = zapis("UR");
    EXPECT_TRUE(p.PrenosDokumentaUAgenciju(z));
    EXPECT_EQ(oznake(z), std::make_pair(57, 0));
    // The second attempt must stop at the mark before it reaches the receiver, which the counter
    // staying at 1 confirms.
    EXPECT_FALSE(p.PrenosDokumentaUAgenciju(z));
    EXPECT_EQ(poziva, 1);

    for (const char* o : {"MENJ", "RN", "XYZ"}) {
        SCOPED_TRACE(o);
        const int r = zapis(o);
        EXPECT_FALSE(p.PrenosDokumentaUAgenciju(r));
        EXPECT_EQ(oznake(r), std::make_pair(0, 0));
    }
    // The posted flag is set by SQL while the received mark stays 0, so the refusal here rests on
    // the posted flag alone.
    const int posted = zapis("UR");
    Sql::izvrsi(t(), s("UPDATE Zag_Prenos SET Zprn_Proknjizeno = 1 WHERE Zprn_Id = :z"),
                {{s("z"), posted}});
    EXPECT_FALSE(p.PrenosDokumentaUAgenciju(posted));
    EXPECT_EQ(poziva, 1);

    // Another workstation's mark between the read and the write.
    const int drugi = zapis("UR");
    const int mesta = broj("Mesta");
    // Plays both sides of the race: it writes a local row, then marks the record with 99 through
    // the transfer connection, and returns 58 as if all went well. The dispatch must notice the
    // foreign mark, report failure and keep 99.
    radnja = [&] {
        lokalno(
            s("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES ('X', '1') "
              "RETURNING Mes_Id"));
        Sql::izvrsi(t(),
                    s("UPDATE Zag_Prenos SET Zprn_Preneto = 1, Zprn_Agn_Ident = 99 WHERE "
                      "Zprn_Id = :z"),
                    {{s("z"), drugi}});
        return 58;
    };
    EXPECT_FALSE(p.PrenosDokumentaUAgenciju(drugi));
    EXPECT_EQ(oznake(drugi), std::make_pair(99, 0));
    // The count is unchanged although the receiver did insert a row, so the local work was rolled
    // back together with the refused mark.
    EXPECT_EQ(broj("Mesta"), mesta);
    EXPECT_TRUE(poruke().empty());
    // The checks above are EXPECTs, which do not leave the function, so a failed one still lets
    // the former receiver be put back.
    prenos::postaviPrijemnika(s("UR"), stari);
}

// The incoming invoice: one line of article type 0 carried by the entry, else cost lines summed
// into it; the sender's ordinal unless a unit sent it, even when a local entry has it; a record
// without lines is refused with its number.
TEST_F(PrijemDb, UlazniRacun) {
    // An older local entry of the same partner already holds ordinal 12. The cases must still be
    // stored under 12, and the unit's record at the end must get 13 because 12 is the highest in
    // use.
    lokalno(s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, Zur_Ino) "
              "VALUES (1, :p, 12, 'STARI', :d, 0) RETURNING Zur_Id"),
            {{s("p"), kupac}, {s("d"), QDateTime(QDate(2026, 1, 5), QTime(0, 0))}});
    // One case: the lines sent, the header totals expected, the number of cost rows, and whether
    // the invoice type and tax rate are to be found on the header itself.
    struct Slucaj {
        const char* opis;
        std::vector<PrihodRashodPrenosa> linije;
        double vrednost, porez;
        int troskova;
        bool tipNaZaglavlju;
    };
    // A single line of article type 0 gives 1000 and 200 with no cost row. Two lines of type 13
    // give 600 + 400 and 150 + 50 with two cost rows. The third case checks cents: 100.10 + 333.27
    // = 433.37 and 20.02 + 66.65 = 86.67.
    const std::vector<Slucaj> slucajevi = {
        {"jedna linija tipa 0",
         {{.turId = 0, .trId = 0, .porId = 3, .iznos = 1000, .porez = 200}},
         1000,
         200,
         0,
         true},
        {"dve linije",
         {{.trId = 13, .porId = 3, .iznos = 600, .porez = 150},
          {.trId = 13, .porId = 3, .iznos = 400, .porez = 50}},
         1000,
         200,
         2,
         false},
        {"centi",
         {{.trId = 13, .porId = 3, .iznos = 100.10, .porez = 20.02},
          {.trId = 13, .porId = 3, .iznos = 333.27, .porez = 66.65}},
         433.37,
         86.67,
         2,
         false},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int z = zapis("UR");
        for (PrihodRashodPrenosa l : c.linije) {
            // The type's id on the sending side is filled in here; the check below expects the
            // local id in its place.
            if (c.tipNaZaglavlju) l.turId = turPrenos;
            linija(z, l);
        }
        ASSERT_TRUE(p.PrenosDokumentaUAgenciju(z));
        EXPECT_TRUE(poruke().empty());
        // The mark doubles as the link to the new row: its first value is the Zur_Id of the entry
        // just written.
        const int zur = oznake(z).first;
        const RecordSet r =
            Sql::upit(db(), s("SELECT * FROM Zu_Rac WHERE Zur_Id = :z"), {{s("z"), zur}});
        ASSERT_EQ(r.RecordCount(), 1);
        EXPECT_DOUBLE_EQ(r.value(s("Zur_Vrednost")).toDouble(), c.vrednost);
        EXPECT_DOUBLE_EQ(r.value(s("Zur_Porez")).toDouble(), c.porez);
        EXPECT_EQ(r.value(s("Zur_Red_Br")).toInt(), 12);
        EXPECT_EQ(r.value(s("Zur_Br_Dok")).toString(), s("U-12"));
        EXPECT_EQ(r.value(s("Pl_Id")).toInt(), kupac);
        EXPECT_EQ(r.value(s("Zur_Napomena")).toString(), s("napomena"));
        // The sender's posting date of 12 June serves both as local posting date and as VAT date,
        // while the document keeps its own 10 June.
        EXPECT_EQ(r.value(s("Zur_Datum_Knjizenja")).toDateTime().date(), QDate(2026, 6, 12));
        EXPECT_EQ(r.value(s("Zur_Datum_PDV")).toDateTime().date(), QDate(2026, 6, 12));
        EXPECT_EQ(r.value(s("Zur_Datum")).toDateTime().date(), QDate(2026, 6, 10));
        if (c.tipNaZaglavlju) {
            EXPECT_EQ(r.value(s("Tur_Id")).toInt(), tur);
            EXPECT_EQ(r.value(s("Por_Id")).toInt(), 3);
        }
        EXPECT_EQ(lokalno(s("SELECT count(*) FROM UR_Troskovi WHERE Zur_Id = :z"), {{s("z"), zur}}),
                  c.troskova);
    }
    // Sent by a business unit: the local next ordinal, the sender's number, the local unit.
    const int pjPrenos = naPrenosu(s("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) "
                                     "VALUES (:p, 2, 'PJ') RETURNING Pj_Id"),
                                   {{s("p"), kupacPrenos}});
    const int pj = jePostgres() ? pjPrenos
                                : lokalno(s("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, "
                                            "Pj_Naziv) VALUES (:p, 2, 'PJ') RETURNING Pj_Id"),
                                          {{s("p"), kupac}});
    // The unit of the sending side is what sets this record apart from the cases above; the
    // ordinal switches to the local sequence, but the number "U-12" is kept.
    const int odJedinice = zapis("UR", {.pjIdKomitenta = pjPrenos});
    linija(odJedinice, {.trId = 0, .porId = 3, .iznos = 10, .porez = 2});
    ASSERT_TRUE(p.PrenosDokumentaUAgenciju(odJedinice));
    const RecordSet j = Sql::upit(db(), s("SELECT * FROM Zu_Rac WHERE Zur_Id = :z"),
                                  {{s("z"), oznake(odJedinice).first}});
    EXPECT_EQ(j.value(s("Zur_Red_Br")).toInt(), 13);
    EXPECT_EQ(j.value(s("Zur_Br_Dok")).toString(), s("U-12"));
    EXPECT_EQ(j.value(s("Pj_Id_Komitenta")).toInt(), pj);

    const int prazan = zapis("UR");
    const int ulaznih = broj("Zu_Rac");
    EXPECT_FALSE(p.PrenosDokumentaUAgenciju(prazan));
    // The message carries the document code and number, so the user can tell which record was
    // refused. No row is written and the record stays unmarked.
    EXPECT_EQ(poruke(), std::vector<QString>{s("Prenos|UR - U-12")});
    EXPECT_EQ(broj("Zu_Rac"), ulaznih);
    EXPECT_EQ(oznake(prazan), std::make_pair(0, 0));
}

// The outgoing invoice: revenue lines summed into the header, items at the selling price with
// the local article's rate, an unknown code skipped after its message, no agent for an empty
// personal number.
TEST_F(PrijemDb, IzlazniRacun) {
    const int z = zapis("IR");
    linija(z, {.trId = 13, .porId = 3, .nabavnaVrednost = 200, .iznos = 333.27, .porez = 66.65});
    // The item is worth 3.333 x 99.99 = 333.26667, rounded to 333.27. The average price of 60 must
    // not be used for the outgoing item.
    EXPECT_GT(
        p.DodajRobu(
            {.zprnId = z, .sifra = s("ART-1"), .kolIzl = 3.333, .prosCena = 60, .prodCena = 99.99}),
        0);
    EXPECT_GT(p.DodajRobu({.zprnId = z, .sifra = s("NEMA"), .kolIzl = 1, .prodCena = 5}), 0);
    EXPECT_GT(p.DodajDodatniPodatak({.zprnId = z, .polje = s("JMBG"), .vrednost = s("")}), 0);
    // An unknown article does not stop the receipt: the call succeeds and, further down, one item
    // row is expected from the two sent.
    ASSERT_TRUE(p.PrenosDokumentaUAgenciju(z));
    EXPECT_EQ(poruke(), std::vector<QString>{s("Prenos|Roba sa {ifrom NEMA ne postoji!")});
    const int zir = oznake(z).first;
    const RecordSet r =
        Sql::upit(db(), s("SELECT * FROM Zi_Rac WHERE Zir_Id = :z"), {{s("z"), zir}});
    ASSERT_EQ(r.RecordCount(), 1);
    // The saved totals are the invoice's own: its item of 333.27 at 18 % with its tax.
    EXPECT_DOUBLE_EQ(r.value(s("Zir_Vrednost")).toDouble(), 393.26);
    // Tax is 333.27 x 0.18 = 59.9886, so 59.99, and 333.27 + 59.99 = 393.26. The sent tax of 66.65
    // would give 399.92, so these figures show that the totals come from the item and not from the
    // revenue line.
    EXPECT_DOUBLE_EQ(r.value(s("Zir_Porez")).toDouble(), 59.99);
    EXPECT_EQ(r.value(s("Zir_Red_Br")).toInt(), 12);
    EXPECT_EQ(r.value(s("Zir_Br_Dok")).toString(), s("U-12"));
    EXPECT_TRUE(r.value(s("Fl_Id_Akviziter")).isNull());
    const RecordSet st =
        Sql::upit(db(), s("SELECT * FROM Si_Rac WHERE Zir_Id = :z"), {{s("z"), zir}});
    ASSERT_EQ(st.RecordCount(), 1);
    EXPECT_EQ(st.value(s("Rob_Id")).toInt(), artikal);
    EXPECT_DOUBLE_EQ(st.value(s("Sir_Kolicina")).toDouble(), 3.333);
    EXPECT_DOUBLE_EQ(st.value(s("Sir_Cena")).toDouble(), 99.99);
    EXPECT_DOUBLE_EQ(st.value(s("Sir_Vrednost")).toDouble(), 393.26);
    EXPECT_EQ(st.value(s("Por_Id")).toInt(), 3);
    // The revenue line is still stored as its own row, even though the saved header totals come
    // from the item.
    EXPECT_EQ(lokalno(s("SELECT count(*) FROM Ir_Prihodi WHERE Zir_Id = :z"), {{s("z"), zir}}), 1);
}

// The advances: the incoming one keeps the sender's ordinal, the outgoing one takes the next
// local ordinal and number.
TEST_F(PrijemDb, Avansi) {
    const int aur = zapis("AUR");
    // The two lines add up to 300.31 and 60.06 in the header, which is compared to the cent.
    linija(aur, {.turId = turPrenos, .trId = 13, .porId = 3, .iznos = 100.10, .porez = 20.02});
    linija(aur, {.turId = turPrenos, .trId = 13, .porId = 3, .iznos = 200.21, .porez = 40.04});
    ASSERT_TRUE(p.PrenosDokumentaUAgenciju(aur));
    const RecordSet u = Sql::upit(db(), s("SELECT * FROM Zua_Rac WHERE Zua_Id = :z"),
                                  {{s("z"), oznake(aur).first}});
    ASSERT_EQ(u.RecordCount(), 1);
    EXPECT_EQ(u.value(s("Zua_Red_Br")).toInt(), 12);
    EXPECT_DOUBLE_EQ(u.value(s("Zua_Vrednost")).toDouble(), 300.31);
    EXPECT_DOUBLE_EQ(u.value(s("Zua_Porez")).toDouble(), 60.06);

    // Ordinal 40 and "A-40" are chosen to differ from anything the local sequence would give. With
    // no outgoing advance stored yet, the expected ordinal is 1, and the number need only differ
    // from the sender's.
    const int air = zapis("AIR", {.dokRedBr = 40, .dokBrDok = s("A-40")});
    linija(air, {.trId = 13, .porId = 3, .iznos = 333.27, .porez = 66.65});
    ASSERT_TRUE(p.PrenosDokumentaUAgenciju(air));
    const RecordSet i = Sql::upit(db(), s("SELECT * FROM Zia_Rac WHERE Zia_Id = :z"),
                                  {{s("z"), oznake(air).first}});
    ASSERT_EQ(i.RecordCount(), 1);
    EXPECT_EQ(i.value(s("Zia_Red_Br")).toInt(), 1);
    EXPECT_NE(i.value(s("Zia_Br_Dok")).toString(), s("A-40"));
    EXPECT_DOUBLE_EQ(i.value(s("Zia_Vrednost")).toDouble(), 333.27);
    EXPECT_TRUE(poruke().empty());
}

// Whole or nothing: with any data call failing, the local tables and the transfer header stay
// as they were.
TEST_F(PrijemDb, PrijemCeoIliNista) {
    const int z = zapis("UR");
    // Two lines mean a header and two cost rows to write, so a failure can fall between writes
    // that belong together.
    linija(z, {.turId = turPrenos, .trId = 13, .porId = 3, .iznos = 600, .porez = 150});
    linija(z, {.turId = turPrenos, .trId = 13, .porId = 3, .iznos = 400, .porez = 50});
    // The fingerprint joins the counts of both local tables with the two marks of the record, so a
    // leftover row or a mark without its rows changes the text.
    const auto otisak = [&]() -> QString {
        const auto [d, k] = oznake(z);
        return QString::number(broj("Zu_Rac")) + u'/' + QString::number(broj("UR_Troskovi")) +
               u'/' + QString::number(d) + u'/' + QString::number(k);
    };
    EXPECT_GT(test::uSvakojTacki(otisak, [&] { return p.PrenosDokumentaUAgenciju(z); }), 0);
    // The record ends up received, so the failed attempts before left it in a state from which the
    // same call can succeed.
    EXPECT_GT(oznake(z).first, 0);
    rukovalac.poruke.clear();
}

// ---- Posting straight into a voucher

class KnjizenjePrenosaDb : public PrijemDb {
  protected:
    // Adds an empty posting scheme for "RN", a code the dispatch does not receive and whose values
    // go straight into a voucher. The document type is made on both sides; the tests add the
    // scheme lines.
    void SetUp() override {
        PrijemDb::SetUp();
        dokId = dokument(db(), "RN");
        dokPrenos = dokument(t(), "RN");
        clsShemeKnjizenja sh;
        zh = sh.Dodaj(dokId);
        ASSERT_GT(zh, 0);
    }
    int konto(const char* k) {
        return lokalno(s("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) VALUES (1, :k, :k) "
                         "RETURNING Kon_Id"),
                       {{s("k"), s(k)}});
    }
    // Finds or creates a posting element by document type and name. linijaSheme calls it for the
    // local side and vrednost for the transfer side, so using one name in both ties a sent value
    // to a scheme line.
    int element(const QSqlDatabase& baza, int dok, const char* naziv) {
        const QVariant id = Sql::skalar(
            baza, s("SELECT min(Ke_Id) FROM Knjizni_Elementi WHERE Dok_Id = :d AND Ke_Naziv = :n"),
            {{s("d"), dok}, {s("n"), s(naziv)}});
        if (!id.isNull()) return id.toInt();
        return Sql::skalar(baza,
                           s("INSERT INTO Knjizni_Elementi (Dok_Id, Ke_Naziv) VALUES (:d, :n) "
                             "RETURNING Ke_Id"),
                           {{s("d"), dok}, {s("n"), s(naziv)}})
            .toInt();
    }
    // The caller's st carries the filters, such as location, cost type or article type. Account,
    // element and side are set here, and exactly one of debit and credit is true.
    void linijaSheme(const char* el, int kon, bool duguje, clsShemeKnjizenja::Stavka st = {}) {
        st.Kon_Id = kon;
        st.Ke_Id = element(db(), dokId, el);
        st.Sh_Dugovna = duguje;
        st.Sh_Potrazna = !duguje;
        clsShemeKnjizenja sh;
        // A fatal check in a helper leaves the helper, not the test that called it, so the test
        // goes on to its own checks.
        ASSERT_GT(sh.DodajStavku(zh, st), 0);
    }
    void vrednost(int zprn, const char* el, double v, prenos::VrednostPrenosa x = {}) {
        x.zprnId = zprn;
        x.keId = element(t(), dokPrenos, el);
        x.vrednost = v;
        // The record's values keep their cents and fractions: they are written raw.
        const int id = p.DodajStavku(x);
        ASSERT_GT(id, 0);
        // Overwrites the value just stored with the exact one, since the tests depend on fractions
        // such as 0.004 reaching the posting.
        Sql::izvrsi(t(), s("UPDATE Stv_Prenos SET Sprn_Vrednost = :v WHERE Sprn_Id = :i"),
                    {{s("v"), v}, {s("i"), id}});
    }
    // The voucher lines: account code, partner, debit, credit.
    std::vector<std::tuple<QString, int, double, double>> stavke(int zkn) {
        // Ordering by the line id gives the order of writing, so expected lists can be compared
        // whole. A line without a partner reads as partner 0.
        RecordSet rs = Sql::upit(db(),
                                 s("SELECT k.Kon_Konto, s.Pl_Id, s.Skn_Duguje, s.Skn_Potrazuje "
                                   "FROM Stv_Kn s JOIN Konta k ON k.Kon_Id = s.Kon_Id WHERE "
                                   "s.Zkn_Id = :z ORDER BY s.Skn_Id"),
                                 {{s("z"), zkn}});
        std::vector<std::tuple<QString, int, double, double>> v;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            v.emplace_back(rs.value(0).toString(), rs.value(1).toInt(), rs.value(2).toDouble(),
                           rs.value(3).toDouble());
        return v;
    }
    int nalog(int zprn) {
        // A voucher points back to its record through Dok_Ident; the highest id is the latest
        // voucher, and 0 means there is none.
        return lokalno(s("SELECT coalesce(max(Zkn_Id), 0) FROM Zag_Kn WHERE Dok_Ident = :z"),
                       {{s("z"), zprn}});
    }
    int dokId = 0, dokPrenos = 0, zh = 0;
};

// Sums rounded after summing, the record's totals balancing the rounded lines, a sum under half a
// cent adding no line, the partner of the last value.
TEST_F(KnjizenjePrenosaDb, Linije) {
    const int k2020 = konto("2020"), k6040 = konto("6040"), k4700 = konto("4700"),
              k5000 = konto("5000");
    // Sh_Pl makes the line carry a partner; the lines without it are expected with partner 0.
    linijaSheme("KUPAC", k2020, true, {.Sh_Pl = true});
    linijaSheme("ROBA", k6040, false);
    linijaSheme("PDV", k4700, false);
    linijaSheme("MALO", k5000, true);
    const int drugiPrenos = naPrenosu(
        s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES ('B', '404') RETURNING Pl_Id"));
    const int drugi = jePostgres() ? drugiPrenos
                                   : lokalno(s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES "
                                               "('B', '404') RETURNING Pl_Id"));
    const int z = zapis("RN");
    // 100.003 + 20.003 = 120.006 gives a debit of 120.01; rounding each value first would give
    // 120.00. The credits are expected as 100.01 and 20.00, which balance it, and 0.004 is too
    // small to make a line.
    vrednost(z, "KUPAC", 100.003, {.plId = kupacPrenos});
    vrednost(z, "KUPAC", 20.003, {.plId = drugiPrenos});
    vrednost(z, "ROBA", 100.005);
    vrednost(z, "PDV", 20.001);
    vrednost(z, "MALO", 0.004);
    // The offer to open the voucher is left to the caller, nothing asked here.
    ASSERT_TRUE(p.ProknjizavanjeDokumentaUAgenciju(z, 7, true));
    EXPECT_EQ(poruke(), std::vector<QString>{s("Prenos|Proknji`avanje izvr{eno!!!")});
    // Posting sets the posted flag and leaves the received mark at 0.
    EXPECT_EQ(oznake(z), std::make_pair(0, 1));
    const int zkn = nalog(z);
    ASSERT_GT(zkn, 0);
    // The caller learns the new voucher from this member, which it can use for its own offer to
    // open it.
    EXPECT_EQ(p.OdlukaKnjizenja.zknId, zkn);
    using L = std::tuple<QString, int, double, double>;
    // Both KUPAC values fall into one line, which takes the partner of the second value, as its
    // local id.
    const std::vector<L> ocekivano = {L{s("2020"), drugi, 120.01, 0}, L{s("6040"), 0, 0, 100.01},
                                      L{s("4700"), 0, 0, 20.00}};
    EXPECT_EQ(stavke(zkn), ocekivano);
    EXPECT_EQ(lokalno(s("SELECT Zkn_Red_Br FROM Zag_Kn WHERE Zkn_Id = :z"), {{s("z"), zkn}}), 1);
    // A posted record is refused without a message, so a repeated call cannot make a second
    // voucher.
    EXPECT_FALSE(p.ProknjizavanjeDokumentaUAgenciju(z, 7, false));
    EXPECT_TRUE(poruke().empty());
}

// The filters: a scheme line's location by its local ordinal matched to the sending firm's
// location of that ordinal, "VREDNOST - TROSAK" by cost type, an account suffix for a line of an
// article type; values unbalanced beyond rounding post with the voucher's message.
TEST_F(KnjizenjePrenosaDb, Filteri) {
    const int lokalni3 =
        lokalno(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv) VALUES "
                  "(1, 3, 'Treci') RETURNING Zlg_Id"));
    const auto naPrenosuLager = [&](int rb) {
        return naPrenosu(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv) VALUES (7, :r, "
                           "'L') RETURNING Zlg_Id"),
                         {{s("r"), rb}});
    };
    const int prenos3 = naPrenosuLager(3), prenos4 = naPrenosuLager(4);
    // This account is "6040" with a "1" added. The ROBA credit line names no article type, so it
    // must stay on 6040 even though 60401 exists.
    konto("60401");
    linijaSheme("ROBA", konto("1320"), true, {.Zlg_Id = lokalni3});
    linijaSheme("ROBA", konto("6040"), false);
    linijaSheme("VREDNOST - TROSAK", konto("5120"), true, {.Tur_Id = tur});
    linijaSheme("PRODAJA", konto("6050"), false, {.Tr_Id = 13});
    const int z = zapis("RN");
    // The 1320 line takes just the 50 of location 3, while the unfiltered 6040 line takes both: 50
    // + 70.004 = 120.004, so 120.00.
    vrednost(z, "ROBA", 50, {.zlgId = prenos3});
    vrednost(z, "ROBA", 70.004, {.zlgId = prenos4});
    vrednost(z, "VREDNOST - TROSAK", 30, {.turId = tur});
    // This id has only to differ from tur, so the 40 stays out of the 5120 line. Debit is then 50
    // + 30 = 80 against a credit of 120.
    vrednost(z, "VREDNOST - TROSAK", 40, {.turId = tur + 100});
    ASSERT_TRUE(p.ProknjizavanjeDokumentaUAgenciju(z, 7, false));
    // The order matters in the comparison: the imbalance is reported first, then the completed
    // posting, since the imbalance does not stop it.
    EXPECT_EQ(poruke(), (std::vector<QString>{
                            s("Knji`enje|Nalog br. 1 nije u ravnote`i: duguje 80.00, potra`uje "
                              "120.00."),
                            s("Prenos|Proknji`avanje izvr{eno!!!")}));
    using L = std::tuple<QString, int, double, double>;
    EXPECT_EQ(stavke(nalog(z)), (std::vector<L>{L{s("1320"), 0, 50, 0}, L{s("6040"), 0, 0, 120},
                                                L{s("5120"), 0, 30, 0}}));

    // The suffix takes the line to "6050" + "1" only where such an account exists.
    konto("60501");
    const int sa = zapis("RN");
    // The scheme line is for article type 13, so 10.10 is posted and the 5 of type 14 is left out.
    vrednost(sa, "PRODAJA", 10.10, {.trId = 13});
    vrednost(sa, "PRODAJA", 5, {.trId = 14});
    // The posting is called directly here in order to pass the suffix, and the record's values are
    // listed on the same object beforehand. The suffix " 1 " has spaces around it, yet the line
    // must land on 60501.
    p.IzlistajStavke(sa);
    const int zkn = p.Proknjizi_U_Finansijsko(s("RN"), sa, s("S-1"), QDateTime(), 0, false,
                                              s(" 1 "), QDateTime(), true, 7);
    ASSERT_GT(zkn, 0);
    EXPECT_EQ(stavke(zkn), (std::vector<L>{L{s("60501"), 0, 0, 10.10}}));
    EXPECT_EQ(lokalno(s("SELECT Zkn_Red_Br FROM Zag_Kn WHERE Zkn_Id = :z"), {{s("z"), zkn}}), 2);
    // The direct call marks the record as posted too, just as the call through
    // ProknjizavanjeDokumentaUAgenciju does.
    EXPECT_EQ(oznake(sa).second, 1);
    poruke();
}

// No scheme for the code, and values that sum to 0 everywhere: no voucher and no mark.
TEST_F(KnjizenjePrenosaDb, BezNaloga) {
    // SetUp defines a scheme for "RN" alone, so "NIV" has none; the refusal comes with a message
    // and leaves the record unmarked.
    const int bez = zapis("NIV");
    EXPECT_FALSE(p.ProknjizavanjeDokumentaUAgenciju(bez, 7, false));
    EXPECT_EQ(poruke(), std::vector<QString>{s("Knji`enje|[ema knji`enja nije definisana.")});
    EXPECT_EQ(oznake(bez), std::make_pair(0, 0));

    linijaSheme("ROBA", konto("6040"), false);
    const int nula = zapis("RN");
    // 0.001 rounds to 0.00, so no line remains. Unlike the lack of a scheme, this ends without a
    // message.
    vrednost(nula, "ROBA", 0.001);
    const int naloga = broj("Zag_Kn");
    EXPECT_FALSE(p.ProknjizavanjeDokumentaUAgenciju(nula, 7, false));
    EXPECT_TRUE(poruke().empty());
    EXPECT_EQ(broj("Zag_Kn"), naloga);
    EXPECT_EQ(oznake(nula), std::make_pair(0, 0));
}

// Whole or nothing over one posting.
TEST_F(KnjizenjePrenosaDb, KnjizenjeCeoIliNista) {
    linijaSheme("KUPAC", konto("2020"), true, {.Sh_Pl = true});
    linijaSheme("ROBA", konto("6040"), false);
    const int z = zapis("RN");
    vrednost(z, "KUPAC", 333.27, {.plId = kupacPrenos});
    vrednost(z, "ROBA", 333.27);
    // Voucher headers and lines are counted separately, so a header left without its lines shows
    // up, as does a posted mark without a voucher.
    const auto otisak = [&]() -> QString {
        const auto [d, k] = oznake(z);
        return QString::number(broj("Zag_Kn")) + u'/' + QString::number(broj("Stv_Kn")) + u'/' +
               QString::number(d) + u'/' + QString::number(k);
    };
    EXPECT_GT(
        test::uSvakojTacki(otisak, [&] { return p.ProknjizavanjeDokumentaUAgenciju(z, 7, false); }),
        0);
    // After the failed attempts the record is posted, so none of them blocked the one that went
    // through.
    EXPECT_EQ(oznake(z).second, 1);
    rukovalac.poruke.clear();
}

}  // namespace
