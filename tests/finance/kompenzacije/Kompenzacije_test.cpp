// Set-offs: numbering per firm and year, the offer lists and the line saves of the register,
// the statement's rows and texts, the open-item lists before and after a set-off is posted,
// special closings paid by an allocation, the booking values of "KOMP" and "OKR" and a whole or
// nothing ledger posting.
#include "core/Sat.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "finance/kartice/ListaIOS.h"
#include "finance/kartice/clsPLKartica.h"
#include "finance/kompenzacije/StavkeKompenzacije.h"
#include "finance/kompenzacije/clsKompenzacija.h"
#include "finance/kompenzacije/clsZatvaranje.h"
#include "finance/kompenzacije/rptKompenzacija.h"
#include "finance/uplate/clsUplate.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/forma/modRs.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

using namespace zorel;

namespace {

// Decodes a narrow literal as UTF-8, so the field names, SQL and expected texts below share one
// conversion to QString.
QString tKompenzacije(const char* x) { return QString::fromUtf8(x); }
// Builds a date at midnight, the form in which the documents here are stored and the bounds of the
// lists are given.
QDateTime danKompenzacije(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

class KompenzacijeDb : public test::BazaTest {
  protected:
    // The fixed clock, 10 May 2011, makes the results repeatable: the numbering test depends on it
    // for both the year that is counted and the "/11" ending. The firm is set in the session
    // because calls such as SledeciRedniBroj take no firm argument.
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        Sat::postavi([] { return QDateTime(QDate(2011, 5, 10), QTime(9, 0)); });
        dob = partner("Dobavljac doo");
        kup = partner("Kupac doo");
    }
    // The failure hook, the clock and the session firm are shared by the whole process. They are
    // put back before the base teardown so that a test which stops early at an ASSERT leaves
    // nothing behind for the next one.
    void TearDown() override {
        TestKuka::resetuj();
        Sat::postavi({});
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    // Returns the first value of a statement as an int, be it a RETURNING id, a count or a flag.
    // An empty or NULL result becomes 0, which is why callers that need a row check for a value
    // above 0.
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int partner(const char* naziv) {
        return id(tKompenzacije("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES (:n) RETURNING Pl_Id"),
                  {{tKompenzacije("n"), tKompenzacije(naziv)}});
    }
    // Adds an incoming invoice of firm 1 and returns its id. The number rb also gives the document
    // number and the day in March 2011, so rb = 2 is U-2 of 2 March and lists sorted by date or by
    // number agree. It has to stay within 1 to 31 to give a valid date, and the due date equals
    // the document date.
    int ulazni(int pl, double vrednost, int rb = 1) {
        return id(
            tKompenzacije("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
                          "Zur_Valuta, Zur_Vrednost) VALUES (1, :p, :r, :b, :d, :d, :v) RETURNING "
                          "Zur_Id"),
            {{tKompenzacije("p"), pl},
             {tKompenzacije("r"), rb},
             {tKompenzacije("b"), tKompenzacije("U-%1").arg(rb)},
             {tKompenzacije("d"), danKompenzacije(2011, 3, rb)},
             {tKompenzacije("v"), vrednost}});
    }
    // The outgoing counterpart of ulazni, with the same use of rb for number, document number
    // "I-rb" and day in March. The two kinds are in separate tables, so a test may use the same rb
    // on both sides.
    int izlazni(int pl, double vrednost, int rb = 1) {
        return id(
            tKompenzacije("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
                          "Zir_Valuta, Zir_Vrednost) VALUES (1, :p, :r, :b, :d, :d, :v) RETURNING "
                          "Zir_Id"),
            {{tKompenzacije("p"), pl},
             {tKompenzacije("r"), rb},
             {tKompenzacije("b"), tKompenzacije("I-%1").arg(rb)},
             {tKompenzacije("d"), danKompenzacije(2011, 3, rb)},
             {tKompenzacije("v"), vrednost}});
    }
    // Adds a set-off header without lines and returns its id. The number is padded to four digits,
    // so rb = 2 gives "0002/11"; the ending stays "/11" whatever the date d is. Passing the same
    // partner twice makes a two-party set-off.
    int komp(int dobId, int kupId, int rb = 1, const QDateTime& d = danKompenzacije(2011, 4, 1)) {
        clsKompenzacija k;
        return k.Dodaj(dobId, kupId, rb, tKompenzacije("%1/11").arg(rb, 4, 10, QLatin1Char('0')), d,
                       tKompenzacije("Napomena"));
    }
    // The offer rows as "Br_Dok Duguje/Potrazuje Skp_Iznos".
    static QStringList ponude(RecordSet rs) {
        QStringList r;
        // The amounts go through arg() with its default format, which keeps six significant digits
        // and drops trailing zeros: 1000.0 prints as 1000. Expected texts must be written that
        // way, and test amounts must fit into six digits.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            r << tKompenzacije("%1 %2/%3 %4")
                     .arg(rs.value(tKompenzacije("Br_Dok")).toString())
                     .arg(rs.value(tKompenzacije("Duguje")).toDouble())
                     .arg(rs.value(tKompenzacije("Potrazuje")).toDouble())
                     .arg(rs.value(tKompenzacije("Skp_Iznos")).toDouble());
        return r;
    }
    // The open items of a list as "Dok Br_Dok Duguje/Potrazuje".
    static QStringList stavke(RecordSet rs) {
        QStringList r;
        // The set is tested for being open before its end is asked for, so a list that came back
        // closed gives an empty result rather than a read from it.
        for (rs.MoveFirst(); rs.IsOpen() && !rs.Eof(); rs.MoveNext())
            r << tKompenzacije("%1 %2 %3/%4")
                     .arg(rs.value(tKompenzacije("Dok")).toString(),
                          rs.value(tKompenzacije("Br_Dok")).toString())
                     .arg(rs.value(tKompenzacije("Duguje")).toDouble())
                     .arg(rs.value(tKompenzacije("Potrazuje")).toDouble());
        return r;
    }
    // The booking values of one document as "Element Vrednost Pl_Id".
    static QStringList vrednosti(const char* kod, int dokId) {
        DBAccess d;
        // The procedure's name is worked out from the document code, and the same code is also
        // passed as @DokOznaka. One helper can therefore read the values of both "KOMP" and "OKR"
        // documents.
        RecordSet rs = d.RunSPReturnRS(
            KnjizneVrednosti::imeProcedure(tKompenzacije(kod)),
            {modOpsti::NapraviParametar(tKompenzacije("@DokOznaka"), AdoTip::adVarChar, 10,
                                        tKompenzacije(kod)),
             modOpsti::NapraviParametar(tKompenzacije("@Id"), AdoTip::adInteger, 4, dokId)});
        QStringList r;
        for (rs.MoveFirst(); rs.IsOpen() && !rs.Eof(); rs.MoveNext())
            r << tKompenzacije("%1 %2 %3")
                     .arg(rs.value(tKompenzacije("Element")).toString())
                     .arg(rs.value(tKompenzacije("Vrednost")).toDouble())
                     .arg(rs.value(tKompenzacije("Pl_Id")).toInt());
        return r;
    }
    // The scheme of "KOMP": DUGUJE on the debit of 4350, POTRAZUJE on the credit of 2040, by
    // partner when saPartnerom (lines for partners that are not related).
    void sema(bool saPartnerom = false) {
        // The ASSERT checks below return from this helper alone, not from the test that called it.
        // After a failure here the test is marked as failed but goes on without a complete scheme.
        const int dokId =
            id(tKompenzacije("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'KOMP'"));
        clsShemeKnjizenja shema;
        const int zh = shema.Dodaj(dokId);
        ASSERT_GT(zh, 0);
        // Each tuple makes one scheme line: an account, the booking element that supplies its
        // amount, and the side it is booked on. The two side flags are set as opposites, so a line
        // is booked on debit or on credit, not on both.
        for (auto [broj, element, duguje] :
             {std::tuple{"4350", "DUGUJE", true}, std::tuple{"2040", "POTRAZUJE", false}}) {
            clsShemeKnjizenja::Stavka s;
            // The account is inserted new for firm 1 with its number as its name too, whereas the
            // element is looked up by name under the document type, so it has to exist already.
            s.Kon_Id = id(
                tKompenzacije("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) VALUES (1, :b, :b) "
                              "RETURNING Kon_Id"),
                {{tKompenzacije("b"), tKompenzacije(broj)}});
            s.Ke_Id =
                id(tKompenzacije(
                       "SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND Ke_Naziv = :n"),
                   {{tKompenzacije("d"), dokId}, {tKompenzacije("n"), tKompenzacije(element)}});
            s.Sh_Dugovna = duguje;
            s.Sh_Potrazna = !duguje;
            s.Sh_Pl = saPartnerom;
            s.Sh_Predznak = tKompenzacije("+");
            ASSERT_GT(shema.DodajStavku(zh, s), 0);
        }
    }
    // The voucher lines as "Kon_Konto Pl_Id Duguje Potrazuje".
    QStringList nalog() {
        // There is no filter by voucher: lines of all vouchers come back together, so a test that
        // posts several times has to empty the ledger tables in between. Sorting by account puts
        // the credit on 2040 before the debit on 4350, and a line without a partner shows partner
        // 0.
        RecordSet st = Sql::upit(
            db(),
            tKompenzacije(
                "SELECT k.Kon_Konto, COALESCE(s.Pl_Id, 0), s.Skn_Duguje, s.Skn_Potrazuje FROM "
                "Stv_Kn s JOIN Konta k ON k.Kon_Id = s.Kon_Id ORDER BY k.Kon_Konto, s.Skn_Id"));
        QStringList r;
        for (; !st.Eof(); st.MoveNext())
            r << tKompenzacije("%1 %2 %3 %4")
                     .arg(st.value(0).toString())
                     .arg(st.value(1).toInt())
                     .arg(st.value(2).toDouble())
                     .arg(st.value(3).toDouble());
        return r;
    }
    test::TestRukovalac poruke;
    int dob = 0, kup = 0;
};

TEST_F(KompenzacijeDb, NumeracijaPoFirmiIGodini) {
    // With no set-offs at all the numbering starts from 1. Both calls take no arguments: the firm
    // comes from the session and the year from the clock.
    EXPECT_EQ(clsKompenzacija::SledeciRedniBroj(), 1);
    EXPECT_EQ(clsKompenzacija::SledeciBroj(), tKompenzacije("0001/11"));
    ASSERT_GT(komp(dob, kup, 1), 0);
    // Another year and another firm do not count.
    ASSERT_GT(komp(dob, kup, 7, danKompenzacije(2010, 12, 31)), 0);
    // The foreign row has the higher number 9 and a date in 2011, so it differs from the counted
    // ones by firm alone.
    test::dodajFirmu(db(), 2);
    Sql::izvrsi(db(),
                tKompenzacije("INSERT INTO Zag_Komp (Kom_Id, Zkp_Red_Br, Zkp_Br_Dok, Zkp_Datum) "
                              "VALUES (2, 9, '0009/11', :d)"),
                {{tKompenzacije("d"), danKompenzacije(2011, 2, 1)}});
    // The highest number that counts is 1. The 7 belongs to 2010 and the 9 to firm 2, so the next
    // one is 2, not 8 or 10.
    EXPECT_EQ(clsKompenzacija::SledeciRedniBroj(), 2);
    EXPECT_EQ(clsKompenzacija::SledeciBroj(), tKompenzacije("0002/11"));
    // Moving the clock to 2012 is enough to restart the numbering at 1 and change the ending to
    // "/12", with the rows of 2011 still in the table.
    Sat::postavi([] { return QDateTime(QDate(2012, 1, 2), QTime(9, 0)); });
    EXPECT_EQ(clsKompenzacija::SledeciRedniBroj(), 1);
    EXPECT_EQ(clsKompenzacija::SledeciBroj(), tKompenzacije("0001/12"));
}

TEST_F(KompenzacijeDb, PonudeIZbiroviStrana) {
    // The invoices cover the cases an offer list has to tell apart: partly paid (U-1), untouched
    // (U-2), fully paid (U-3) and belonging to another partner (U-9).
    const int u1 = ulazni(dob, 1000, 1);
    ulazni(dob, 500, 2);
    const int u3 = ulazni(dob, 200, 3);
    const int i1 = izlazni(kup, 800, 1);
    ulazni(kup, 999, 9);  // another partner's
    // A payment of 200 to the first incoming invoice, and the third one fully paid.
    const int zblg =
        id(tKompenzacije("INSERT INTO Zag_Blag (Kom_Id, Zblg_Red_Br, Zblg_Datum) VALUES (1, 1, "
                         ":d) RETURNING Zblg_Id"),
           {{tKompenzacije("d"), danKompenzacije(2011, 3, 20)}});
    // One cash line of 400 is split into two payments of 200. U-1 keeps 800 open out of 1000,
    // while U-3, an invoice of 200, is closed.
    const int sblg =
        id(tKompenzacije("INSERT INTO Stv_Blag (Zblg_Id, Pl_Id, Sblg_Red_Br, Sblg_Isplata) "
                         "VALUES (:z, :p, 1, 400) RETURNING Sblg_Id"),
           {{tKompenzacije("z"), zblg}, {tKompenzacije("p"), dob}});
    for (auto [zur, iznos] : {std::pair{u1, 200.0}, std::pair{u3, 200.0}})
        Sql::izvrsi(
            db(),
            tKompenzacije("INSERT INTO Uplate (Sblg_Id, Zur_Id, Upl_Duguje) VALUES (:s, :z, :i)"),
            {{tKompenzacije("s"), sblg}, {tKompenzacije("z"), zur}, {tKompenzacije("i"), iznos}});
    const int z = komp(dob, kup);
    clsKompenzacija k;
    // Before any line is added U-3 is missing, because its 200 is paid, and U-9 is missing,
    // because it is the buyer's. The last number of each row is 0 since neither document is on the
    // set-off yet.
    k.IzlistajUlazneRacuneZaObracun(dob, z);
    EXPECT_EQ(ponude(k.rsUR),
              (QStringList{tKompenzacije("U-1 200/1000 0"), tKompenzacije("U-2 0/500 0")}));
    ASSERT_GT(k.DodajStavku(z, u1, 0, 0, 800), 0);
    ASSERT_GT(k.DodajStavku(z, 0, i1, 0, 750), 0);
    // A fully paid document stays offered once it is on the set-off.
    ASSERT_GT(k.DodajStavku(z, u3, 0, 0, 5), 0);
    // The middle pair is still 200/1000 with 800 taken: an unposted line shows in the amount
    // column of its own set-off and not as a payment of the invoice.
    k.IzlistajUlazneRacuneZaObracun(dob, z);
    EXPECT_EQ(ponude(k.rsUR),
              (QStringList{tKompenzacije("U-1 200/1000 800"), tKompenzacije("U-2 0/500 0"),
                           tKompenzacije("U-3 200/200 5")}));
    // Header totals are sums over the lines of each side: 800 + 5 = 805 incoming and 750 outgoing.
    k.Vidi(z);
    EXPECT_DOUBLE_EQ(k.rsZJedno.value(tKompenzacije("Vrednost_Ur")).toDouble(), 805);
    EXPECT_DOUBLE_EQ(k.rsZJedno.value(tKompenzacije("Vrednost_Ir")).toDouble(), 750);
    EXPECT_EQ(k.rsZJedno.value(tKompenzacije("Dobavljac")).toString(),
              tKompenzacije("Dobavljac doo"));

    // A posted set-off counts against its documents on another set-off; an unposted one not.
    const int z2 = komp(dob, kup, 2);
    k.IzlistajIzlazneRacuneZaObracun(kup, z2);
    EXPECT_EQ(ponude(k.rsIR), QStringList{tKompenzacije("I-1 800/0 0")});
    // Posting is what makes the 750 count. The list for the second set-off is read again after it,
    // and I-1 goes from 800/0 to 800/750.
    ASSERT_TRUE(k.Proknjizi(z));
    k.IzlistajIzlazneRacuneZaObracun(kup, z2);
    EXPECT_EQ(ponude(k.rsIR), QStringList{tKompenzacije("I-1 800/750 0")});
    // The supplier's side (805) is larger than the buyer's (750): it settles 750 in line order,
    // all of it on the first invoice (50 of it still open), nothing on the third.
    k.IzlistajUlazneRacuneZaObracun(dob, z2);
    // U-1 shows its payment of 200 plus the 750 settled, 950 in all. U-3 is not offered here: it
    // is paid in full and has no line on this second set-off.
    EXPECT_EQ(ponude(k.rsUR),
              (QStringList{tKompenzacije("U-1 950/1000 0"), tKompenzacije("U-2 0/500 0")}));
    ASSERT_TRUE(k.Rasknjizi(z));
    // The header is loaded again because rsZJedno still holds the row read before posting.
    k.Vidi(z);
    EXPECT_EQ(k.rsZJedno.value(tKompenzacije("Zkp_Proknjizeno")).toInt(), 0);
}

// The register's line saves: the button and typed amounts, over new, changed and removed lines.
TEST_F(KompenzacijeDb, CuvanjeStavki) {
    using StavkeKompenzacije::Strana;
    const int u1 = ulazni(dob, 1000);
    const int i1 = izlazni(kup, 300);
    const int z = komp(dob, kup);
    clsKompenzacija k;
    // Both helpers read the table directly rather than the object's record sets, so they show what
    // was stored.
    const auto iznos = [&](int skp) {
        return Sql::skalar(db(), tKompenzacije("SELECT Skp_Iznos FROM Stv_Komp WHERE Skp_Id = :s"),
                           {{tKompenzacije("s"), skp}});
    };
    const auto broj = [&] { return id(tKompenzacije("SELECT COUNT(*) FROM Stv_Komp")); };
    // The button proposes the open amount and clears a taken one.
    EXPECT_DOUBLE_EQ(StavkeKompenzacije::Dugme(Strana::Ulazna, 0, 100, 1000), 900);
    EXPECT_DOUBLE_EQ(StavkeKompenzacije::Dugme(Strana::Izlazna, 0, 300, 50), 250);
    EXPECT_DOUBLE_EQ(StavkeKompenzacije::Dugme(Strana::Izlazna, 250, 300, 50), 0);
    // The cases are steps of one sequence, not independent rows: each one starts from the table
    // the previous one left. Their order matters, and the last number is the count of all lines
    // after the step.
    const struct {
        const char* opis;
        Strana strana;
        bool postoji;
        double iznos;
        bool ostaje;
        int broj;
    } kSlucajevi[] = {
        {"new amount adds", Strana::Ulazna, false, 400, true, 1},
        {"changed amount", Strana::Ulazna, true, -25.5, true, 1},
        {"zero removes", Strana::Ulazna, true, 0, false, 0},
        {"zero on no line writes nothing", Strana::Ulazna, false, 0, false, 0},
        {"outgoing side adds", Strana::Izlazna, false, 1200, true, 1},
    };
    // Carries the line id from one step to the next, because "changed amount" and "zero removes"
    // work on the line that the first step added.
    int skp = 0;
    for (const auto& c : kSlucajevi) {
        const int dok = c.strana == Strana::Ulazna ? u1 : i1;
        const int pre = c.postoji ? skp : 0;
        // Sacuvaj picks the action from the line id and the amount. Id 0 with 400 inserts and
        // returns the new id, an existing id with -25.5 updates and returns the same id, an
        // existing id with 0 deletes and returns 0, and id 0 with 0 does nothing and returns 0.
        // The 1200 on an invoice of 300 is stored too, so saving a line does not limit it to the
        // open amount.
        skp = StavkeKompenzacije::Sacuvaj(k, z, c.strana, pre, dok, 0, c.iznos);
        EXPECT_EQ(skp > 0, c.ostaje) << c.opis;
        EXPECT_EQ(broj(), c.broj) << c.opis;
        if (c.ostaje) {
            EXPECT_DOUBLE_EQ(iznos(skp).toDouble(), c.iznos) << c.opis;
            if (c.postoji) {
                EXPECT_EQ(skp, pre) << c.opis;
            }
            // The document must be in the column of its own side; reading that column back would
            // expose an invoice saved under the wrong one, which the amount alone would not show.
            const char* kolona = c.strana == Strana::Ulazna ? "Zur_Id" : "Zir_Id";
            EXPECT_EQ(id(tKompenzacije("SELECT %1 FROM Stv_Komp WHERE Skp_Id = :s")
                             .arg(tKompenzacije(kolona)),
                         {{tKompenzacije("s"), skp}}),
                      dok)
                << c.opis;
        }
    }
    // A set-off posted to the ledger keeps its lines and header.
    Sql::izvrsi(db(),
                tKompenzacije("UPDATE Zag_Komp SET Zkp_Proknjizeno_Fin = -1 WHERE Zkp_Id = :z"),
                {{tKompenzacije("z"), z}});
    poruke.poruke.clear();
    // The return value tells the caller what is in the table after a refusal: the old id, since
    // the line was not removed despite the 0, and 0 for the new line, since none was added.
    EXPECT_EQ(StavkeKompenzacije::Sacuvaj(k, z, Strana::Izlazna, skp, i1, 0, 0), skp);
    EXPECT_EQ(StavkeKompenzacije::Sacuvaj(k, z, Strana::Ulazna, 0, u1, 0, 10), 0);
    EXPECT_FALSE(
        k.Izmeni(z, dob, kup, 1, tKompenzacije("X"), danKompenzacije(2011, 4, 1), QString()));
    EXPECT_FALSE(k.Brisi(z));
    EXPECT_EQ(broj(), 1);
    // Four refused calls give one message each: two line saves, the header change and the
    // deletion.
    ASSERT_EQ(poruke.poruke.size(), 4u);
    for (const auto& p : poruke.poruke) EXPECT_EQ(p.tekst, tKompenzacije("Dokument je proknji`en"));
    Sql::izvrsi(db(),
                tKompenzacije("UPDATE Zag_Komp SET Zkp_Proknjizeno_Fin = 0 WHERE Zkp_Id = :z"),
                {{tKompenzacije("z"), z}});
    // With the flag back at 0 the same deletion goes through, and the count of 0 shows that the
    // lines go together with their header.
    EXPECT_TRUE(k.Brisi(z));
    EXPECT_EQ(broj(), 0);
    // A set-off that is gone: the real result of the procedure.
    EXPECT_FALSE(
        k.Izmeni(z, dob, kup, 1, tKompenzacije("X"), danKompenzacije(2011, 4, 1), QString()));
}

TEST_F(KompenzacijeDb, RedoviIzjave) {
    // Three incoming invoices of 100, 200 and 300 against one outgoing of 700 make sides of
    // unequal length, the case in which the statement has to leave cells empty.
    for (int i = 1; i <= 3; ++i) ulazni(dob, 100 * i, i);
    ulazni(dob, 50, 4);  // offered, not on the set-off
    const int i1 = izlazni(dob, 700);
    const int z = komp(dob, dob);
    clsKompenzacija k;
    for (int i = 1; i <= 3; ++i)
        k.DodajStavku(z,
                      id(tKompenzacije("SELECT Zur_Id FROM Zu_Rac WHERE Zur_Red_Br = :r"),
                         {{tKompenzacije("r"), i}}),
                      0, 0, 100 * i);
    k.DodajStavku(z, 0, i1, 0, 700);
    k.IzlistajUlazneRacuneZaObracun(dob, z);
    k.IzlistajIzlazneRacuneZaObracun(dob, z);
    // The two sides are paired by position, not by amount or date, and the result is as long as
    // the longer side: 3 against 1 gives three rows. U-4 of 50 is in the offer list but has no
    // line on the set-off, so it takes no row.
    RecordSet r = rptKompenzacija::Redovi(k.rsUR, k.rsIR);
    ASSERT_EQ(r.RecordCount(), 3);
    QStringList redovi;
    // The outgoing amount is read as text on purpose: an empty cell then prints as nothing, where
    // a conversion to double would print 0 and hide the difference between no line and a line of
    // zero.
    for (r.MoveFirst(); !r.Eof(); r.MoveNext())
        redovi << tKompenzacije("%1 %2 | %3 %4")
                      .arg(r.value(tKompenzacije("UR")).toString())
                      .arg(r.value(tKompenzacije("Iznos_UR")).toDouble())
                      .arg(r.value(tKompenzacije("IR")).toString())
                      .arg(r.value(tKompenzacije("Iznos_IR")).toString());
    EXPECT_EQ(redovi, (QStringList{tKompenzacije("UR br. U-1 100 | IR br. I-1 700"),
                                   tKompenzacije("UR br. U-2 200 |  "),
                                   tKompenzacije("UR br. U-3 300 |  ")}));
    r.MoveLast();
    EXPECT_TRUE(r.value(tKompenzacije("IR_Datum")).isNull());

    // The title depends on whether supplier and buyer are the same partner: equal ids give the
    // two-party wording, different ids the multilateral one.
    EXPECT_EQ(rptKompenzacija::Naslov(dob, dob, tKompenzacije("0001/11")),
              tKompenzacije("Izjava o kompenzaciji br. 0001/11"));
    EXPECT_EQ(rptKompenzacija::Naslov(dob, kup, tKompenzacije("0002/11")),
              tKompenzacije("Multilateralna kompenzacija br. 0002/11"));
    // The difference whichever side is larger.
    const QString r1 = rptKompenzacija::Razlika(1250.5, 1000);
    // Swapping the sides gives the same text, so the difference is taken without its sign: 1250.5
    // and 1000 give 250,50 either way, with a decimal comma. The blank at the end belongs to the
    // text.
    EXPECT_EQ(r1, rptKompenzacija::Razlika(1000, 1250.5));
    EXPECT_TRUE(r1.startsWith(tKompenzacije("Razliku (saldo) od 250,50 ("))) << r1.toStdString();
    EXPECT_TRUE(r1.endsWith(tKompenzacije(") dinara "))) << r1.toStdString();
    EXPECT_TRUE(r1.contains(tKompenzacije("dinara"))) << r1.toStdString();

    // A side without lines: the warning, no report.
    const int z2 = komp(dob, dob, 2);
    // This set-off has an outgoing line and no incoming one, so printing has to stop at the
    // warning, which the fixture's message handler collects.
    k.DodajStavku(z2, 0, i1, 0, 10);
    poruke.poruke.clear();
    rptKompenzacija::Stampaj(z2, 0, 10);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tKompenzacije("Nemate definisan ulazni ili izlazni dug"));
}

// The statement's page: heading, both sides' totals, the balance texts and the note rules.
TEST_F(KompenzacijeDb, StranicaIzjave) {
    using namespace AdoTip;
    // The sides are built by hand with the columns of an offer list, so the page can be tested
    // without stored documents and with values chosen for each text on it.
    const auto prazan = [] {
        return RecordSet::napravi({{tKompenzacije("Skp_Id"), adInteger, 4},
                                   {tKompenzacije("Pis_Id"), adInteger, 4},
                                   {tKompenzacije("Br_Dok"), adVarWChar, 50},
                                   {tKompenzacije("Datum"), adDate, 8},
                                   {tKompenzacije("Valuta"), adDate, 8},
                                   {tKompenzacije("Skp_Iznos"), adDouble, 8}});
    };
    RecordSet ur = prazan(), ir = prazan();
    // The kind printed before a document number follows from Pis_Id: the first row has none and
    // prints as "UR br. U-1", the second has 7 and prints as "PIS br. K-2".
    ur.dodajRed({1, QVariant(), tKompenzacije("U-1"), danKompenzacije(2011, 3, 1),
                 danKompenzacije(2011, 3, 31), 300.0});
    ur.dodajRed({2, 7, tKompenzacije("K-2"), danKompenzacije(2011, 3, 2),
                 danKompenzacije(2011, 4, 1), 200.0});
    ur.zavrsiUcitavanje();
    ir.dodajRed({3, QVariant(), tKompenzacije("I-1"), danKompenzacije(2011, 3, 5),
                 danKompenzacije(2011, 4, 5), 450.0});
    ir.zavrsiUcitavanje();
    rptKompenzacija::Podaci p;
    p.naslov = rptKompenzacija::Naslov(1, 1, tKompenzacije("0001/11"));
    p.datum = danKompenzacije(2011, 4, 1);
    p.poverilac.naziv = tKompenzacije("Firma");
    p.duznik.naziv = tKompenzacije("Kupac");
    p.razlika = rptKompenzacija::Razlika(500, 450);
    // Changes the note in the shared data and lays out the whole statement again, so each call
    // gives the texts of a fresh page for that note. Texts come back as "object=text", which lets
    // a check name the field as well as its content.
    const auto tekstovi = [&](const QString& napomena) {
        p.napomena = napomena;
        const auto m = rptKompenzacija::Slozi(rptKompenzacija::Redovi(ur, ir), p);
        QStringList l;
        // Pages are asked for by rising index until none is returned, so texts on later pages are
        // collected too.
        for (int i = 0; auto s = m->stranica(i); ++i)
            for (const report::Stavka& st : s->stavke)
                if (st.vrsta == report::Stavka::Tekst)
                    l << st.objekat + tKompenzacije("=") + m->tekst(st);
        return l;
    };
    // "Kratko" has exactly 6 letters, the shortest note that keeps its label. The totals are 300 +
    // 200 = 500 and 450, which is also where the 50,00 of the balance text comes from.
    const QStringList l = tekstovi(tKompenzacije("Kratko"));
    for (const char* ocekivano :
         {"lblRacun=Izjava o kompenzaciji br. 0001/11", "txtDatum=01.04.2011", "UR=UR br. U-1",
          "UR=PIS br. K-2", "IR=IR br. I-1", "fldSumaIznos_UR=500,00", "fldSumaIznos_IR=450,00",
          "lblSvegaUR=Svega:", "txtNazivDobavljaca=Firma", "txtNazivKupca=Kupac",
          "lblNapomena=Napomena:", "txtNapomena=Kratko", "lblDuznikPotpis=Ogdovorno lice dužnika"})
        EXPECT_TRUE(l.contains(tKompenzacije(ocekivano)))
            << ocekivano << "\n"
            << l.join(tKompenzacije("\n")).toStdString();
    // The text is compared by its beginning because the balance line goes on after the opening
    // bracket.
    EXPECT_TRUE(std::any_of(l.begin(), l.end(), [](const QString& x) {
        return x.startsWith(QStringLiteral("txtRazlika1=Razliku (saldo) od 50,00 ("));
    }));
    // A note under 6 characters loses its label; an empty one the whole section.
    EXPECT_FALSE(tekstovi(tKompenzacije("Kraj")).contains(tKompenzacije("lblNapomena=Napomena:")));
    // "txtNapomena=" is itself 12 characters long, so an entry of that size would be a note field
    // printed without any text.
    EXPECT_FALSE(std::any_of(l.begin(), l.end(), [](const QString& x) {
        return x.startsWith(QStringLiteral("txtNapomena=")) && x.size() == 12;
    }));
    const QStringList bez = tekstovi(QString());
    EXPECT_FALSE(std::any_of(bez.begin(), bez.end(), [](const QString& x) {
        return x.startsWith(QStringLiteral("txtNapomena")) ||
               x.startsWith(QStringLiteral("lblNap"));
    }));
}

// Accounts are added one at a time and the choice is read again after each, so every step shows
// which property of the new account made it win over the earlier ones.
TEST_F(KompenzacijeDb, RacunZaIzjavu) {
    const int banka = partner("Banka");
    const auto racun = [&](const char* broj, int rb, int zaStampu) {
        Sql::izvrsi(db(),
                    tKompenzacije("INSERT INTO Tekuci_Racuni (Bank_Id, Pl_Id, Tr_Broj, Tr_Red_Br, "
                                  "Tr_Za_Stampu) VALUES (:b, :p, :n, :r, :s)"),
                    {{tKompenzacije("b"), banka},
                     {tKompenzacije("p"), kup},
                     {tKompenzacije("n"), tKompenzacije(broj)},
                     {tKompenzacije("r"), rb},
                     {tKompenzacije("s"), zaStampu}});
    };
    // Runs the list procedure anew on each call, since the accounts change between the checks.
    const auto lista = [&] {
        DBAccess d;
        return d.RunSPReturnRS(
            tKompenzacije("s_Tekuci_Racuni_Lista"),
            {modOpsti::NapraviParametar(tKompenzacije("@PlId"), AdoTip::adInteger, 4, kup),
             modOpsti::NapraviParametar(tKompenzacije("@FlId"), AdoTip::adInteger, 4, 0)});
    };
    // A partner with no accounts gives an empty string and not a label without a number.
    EXPECT_EQ(rptKompenzacija::Racun(lista(), true), QString());
    racun("160-3", 0, 0);
    EXPECT_EQ(rptKompenzacija::Racun(lista(), true), tKompenzacije("Tek. ra~. 160-3:Banka"));
    // Listed order does not decide here: 160-2 with number 2 is taken over 160-3 with number 0.
    // After that 160-1, with number 5 and the print mark, takes over from both.
    racun("160-2", 2, 0);
    EXPECT_EQ(rptKompenzacija::Racun(lista(), true), tKompenzacije("Tek. ra~. 160-2:Banka"));
    racun("160-1", 5, 1);
    EXPECT_EQ(rptKompenzacija::Racun(lista(), true), tKompenzacije("Tek. ra~. 160-1:Banka"));
    // The buyer's: the first as listed.
    EXPECT_EQ(rptKompenzacija::Racun(lista(), false), tKompenzacije("Tek. ra~. 160-3:Banka"));
}

// The open items a statement and the allocation read: a set-off counts once it is posted.
TEST_F(KompenzacijeDb, OtvoreneStavkePoKnjizenju) {
    // One partner is on both sides, so the same set-off can be followed in the customer's and in
    // the supplier's lists. Both lines are 600, which means each is settled in full.
    const int i1 = izlazni(kup, 1000);
    const int u1 = ulazni(kup, 600);
    const int z = komp(kup, kup);
    clsKompenzacija k;
    k.DodajStavku(z, 0, i1, 0, 600);
    k.DodajStavku(z, u1, 0, 0, 600);
    clsUplate u;
    // The statement list and the choice list are filled by different calls into different record
    // sets. They are checked side by side because they have to agree on what a set-off closes.
    const auto ios = [&](bool kupac) {
        if (kupac)
            u.IzlistajIosKupca(kup, danKompenzacije(2011, 5, 10));
        else
            u.IzlistajIosDobavljaca(kup, danKompenzacije(2011, 5, 10), false);
        return stavke(u.rsIOS);
    };
    const auto izbor = [&](bool kupac) {
        if (kupac)
            u.IzlistajIosKupcaIzbor(kup, 0, 0, 0);
        else
            u.IzlistajIosDobavljacaIzbor(kup, 0, 0, 0);
        return stavke(u.rsIOSIzbor);
    };
    // Both lines are already stored at this point, yet no document shows them: an unposted set-off
    // leaves the open items unchanged.
    EXPECT_EQ(ios(true), QStringList{tKompenzacije("IR I-1 1000/0")});
    EXPECT_EQ(izbor(true), QStringList{tKompenzacije("IR I-1 1000/0")});
    EXPECT_EQ(ios(false), QStringList{tKompenzacije("UR U-1 0/600")});
    EXPECT_EQ(izbor(false), QStringList{tKompenzacije("UR U-1 0/600")});
    ASSERT_TRUE(k.Proknjizi(z));
    EXPECT_EQ(ios(true), QStringList{tKompenzacije("IR I-1 1000/600")});
    EXPECT_EQ(izbor(true), QStringList{tKompenzacije("IR I-1 1000/600")});
    // U-1 is closed by 600 against 600 and still appears in both supplier lists, with equal sides,
    // rather than dropping out.
    EXPECT_EQ(ios(false), QStringList{tKompenzacije("UR U-1 600/600")});
    EXPECT_EQ(izbor(false), QStringList{tKompenzacije("UR U-1 600/600")});
}

// A posted set-off is on both partners' cards at what it settles (the smaller side, 600.55): a
// credit of the buyer, a debit of the supplier; the statements of open items show it as the
// invoices it settles, their balance the card's. Unposted, it leaves the cards.
TEST_F(KompenzacijeDb, NaKarticamaPartnera) {
    const int i1 = izlazni(kup, 1000.10);
    const int u1 = ulazni(dob, 750.45);
    const int z = komp(dob, kup);
    clsKompenzacija k;
    // The incoming line is 700 and the outgoing 600.55, so the posted effect on both partners is
    // 600.55. Unequal sides make a card that took the raw 700 visible at once.
    ASSERT_GT(k.DodajStavku(z, 0, i1, 0, 600.55), 0);
    ASSERT_GT(k.DodajStavku(z, u1, 0, 0, 700), 0);
    // The end date lies after all the documents, so the period does not cut anything off.
    const QDateTime kraj = danKompenzacije(2011, 12, 31);
    // The card's lines as "Opis Duguje/Potrazuje", and its balance.
    const auto kartica = [&](int pl, bool kupac) {
        // Fills a card for one partner and adds up debit less credit over its rows. The
        // description is trimmed before it is compared, so blanks around it do not matter.
        clsPLKartica c;
        c.NapuniListu(pl, 0, kupac ? tKompenzacije("kupci") : tKompenzacije("dobavljaci"),
                      QDateTime(), kraj, false);
        QStringList r;
        double saldo = 0;
        for (RecordSet& rs = c.rsLista; rs.IsOpen() && !rs.Eof(); rs.MoveNext()) {
            const double d = rs.value(tKompenzacije("Duguje")).toDouble(),
                         p = rs.value(tKompenzacije("Potrazuje")).toDouble();
            r << tKompenzacije("%1 %2/%3")
                     .arg(rs.value(tKompenzacije("Opis")).toString().trimmed())
                     .arg(d)
                     .arg(p);
            saldo += d - p;
        }
        return std::pair{r, saldo};
    };
    const auto ios = [&](int pl, bool kupac) {
        clsUplate u;
        if (kupac)
            u.IzlistajIosKupca(pl, kraj);
        else
            u.IzlistajIosDobavljaca(pl, kraj, false);
        ListaIOS::Zbirovi zb;
        // ListaIOS::Napravi is called for the totals it writes to zb. Their difference is the
        // statement's balance, to be held against the balance added up from the card.
        ListaIOS::Napravi(u.rsIOS, kupac, kraj.date(), kraj.date(), kraj.date(), &zb);
        return std::pair{stavke(u.rsIOS), zb.duguje - zb.potrazuje};
    };
    EXPECT_EQ(kartica(kup, true).first, QStringList{tKompenzacije("IR 1000.1/0")});
    ASSERT_TRUE(k.Proknjizi(z));
    // The balances follow from the rows: 1000.10 - 600.55 = 399.55 for the buyer and 600.55 -
    // 750.45 = -149.90 for the supplier. The card shows the set-off as a row of its own, the open
    // items as part of the invoice, and both must end at the same number.
    const struct {
        int pl;
        bool kupac;
        QStringList kartica, ios;
        double saldo;
    } slucajevi[] = {
        {kup,
         true,
         {tKompenzacije("IR 1000.1/0"), tKompenzacije("KOMP 0/600.55")},
         {tKompenzacije("IR I-1 1000.1/600.55")},
         399.55},
        {dob,
         false,
         {tKompenzacije("UR 0/750.45"), tKompenzacije("KOMP 600.55/0")},
         {tKompenzacije("UR U-1 600.55/750.45")},
         -149.9},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.kupac ? "kupac" : "dobavljac");
        const auto [redovi, saldo] = kartica(c.pl, c.kupac);
        EXPECT_EQ(redovi, c.kartica);
        // Balances are sums of binary doubles and may miss the decimal value by a tiny amount, so
        // they are compared within a tolerance and not for equality.
        EXPECT_NEAR(saldo, c.saldo, 1e-6);
        const auto [otvorene, saldoIos] = ios(c.pl, c.kupac);
        EXPECT_EQ(otvorene, c.ios);
        EXPECT_NEAR(saldoIos, c.saldo, 1e-6);
    }
    // Taking the posting back removes the "KOMP" row, so the supplier's card is down to its
    // invoice again.
    ASSERT_TRUE(k.Rasknjizi(z));
    EXPECT_EQ(kartica(dob, false).first, QStringList{tKompenzacije("UR 0/750.45")});
}

// The payments of one invoice include the lines of posted set-offs with their number and date.
TEST_F(KompenzacijeDb, UplatePoRacunuSaKompenzacijom) {
    const int i1 = izlazni(kup, 1000);
    const int z = komp(kup, kup);
    clsKompenzacija k;
    k.DodajStavku(z, 0, i1, 0, 400);
    // An incoming invoice of 400 brings the other side to the same total, so the 400 on I-1 is
    // settled in full.
    k.DodajStavku(z, ulazni(kup, 400), 0, 0, 400);
    const int ziz =
        id(tKompenzacije("INSERT INTO Zag_Izv (Kom_Id, Ziz_Red_Br, Ziz_Br_Dok, Ziz_Datum) VALUES "
                         "(1, 1, 'IZ-1', :d) RETURNING Ziz_Id"),
           {{tKompenzacije("d"), danKompenzacije(2011, 3, 5)}});
    const int siz =
        id(tKompenzacije("INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Siz_Red_Br, Siz_Potrazuje) VALUES "
                         "(:z, :p, 1, 100) RETURNING Siz_Id"),
           {{tKompenzacije("z"), ziz}, {tKompenzacije("p"), kup}});
    Sql::izvrsi(
        db(),
        tKompenzacije("INSERT INTO Uplate (Siz_Id, Zir_Id, Upl_Potrazuje) VALUES (:s, :z, 100)"),
        {{tKompenzacije("s"), siz}, {tKompenzacije("z"), i1}});
    clsUplate u;
    RacuniUplate r;
    // The invoice to look up is chosen by filling in its id alone; the other fields of
    // RacuniUplate stay as they were constructed.
    r.zirId = i1;
    // A row comes either from a bank statement or from a set-off, and the number and date columns
    // of the other source stay empty. That is why "100 IZ-1  " ends in two blanks and "400
    // 0001/11 01.04.2011" has two in the middle.
    const auto redovi = [&] {
        u.IzlistajPoRacunu(r);
        QStringList l;
        for (u.rsLista.MoveFirst(); !u.rsLista.Eof(); u.rsLista.MoveNext())
            l << tKompenzacije("%1 %2 %3 %4")
                     .arg(u.rsLista.value(tKompenzacije("Upl_Potrazuje")).toDouble())
                     .arg(u.rsLista.value(tKompenzacije("Ziz_Br_Dok")).toString(),
                          u.rsLista.value(tKompenzacije("Zkp_Br_Dok")).toString(),
                          u.rsLista.value(tKompenzacije("Zkp_Datum"))
                              .toDateTime()
                              .toString(tKompenzacije("dd.MM.yyyy")));
        return l;
    };
    EXPECT_EQ(redovi(), QStringList{tKompenzacije("100 IZ-1  ")});
    ASSERT_TRUE(k.Proknjizi(z));
    EXPECT_EQ(redovi(),
              (QStringList{tKompenzacije("100 IZ-1  "), tKompenzacije("400  0001/11 01.04.2011")}));
}

// A partner's exchange differences: its lines of the side, within the bounds that are set.
TEST_F(KompenzacijeDb, KursneRazlikePartnera) {
    // The two invoices get different numbers so that their dates differ: I-1 is of 1 March and U-2
    // of 2 March. The date bounds used further down rely on this.
    const int i1 = izlazni(kup, 1000, 1);
    const int u1 = ulazni(kup, 500, 2);
    const auto obracun = [&](int rb, const QDateTime& d) {
        return id(tKompenzacije(
                      "INSERT INTO Zag_Obracuni_Kursnih_Razlika (Kom_Id, Zokr_Red_Br, Zokr_Br_Dok, "
                      "Zokr_Datum, Zokr_Kurs) VALUES (1, :r, :b, :d, 117) RETURNING Zokr_Id"),
                  {{tKompenzacije("r"), rb},
                   {tKompenzacije("b"), tKompenzacije("%1/11").arg(rb)},
                   {tKompenzacije("d"), d}});
    };
    const int o1 = obracun(1, danKompenzacije(2011, 3, 31)),
              o2 = obracun(2, danKompenzacije(2011, 4, 30));
    // Each line names an invoice on one side and has 0 on the other. The first calculation holds a
    // line of each side, so a list that mixed them up would show both 5 and 3.
    for (auto [zokr, zur, zir, d] :
         {std::tuple{o1, 0, i1, 5.0}, std::tuple{o1, u1, 0, 3.0}, std::tuple{o2, 0, i1, 7.0}})
        Sql::izvrsi(
            db(),
            tKompenzacije("INSERT INTO Stv_Obracuni_Kursnih_Razlika (Zokr_Id, Pl_Id, Zur_Id, "
                          "Zir_Id, Sokr_Duguje, Sokr_Potrazuje) VALUES (:z, :p, :ur, :ir, :d, "
                          "0)"),
            {{tKompenzacije("z"), zokr},
             {tKompenzacije("p"), kup},
             {tKompenzacije("ur"), zur},
             {tKompenzacije("ir"), zir},
             {tKompenzacije("d"), d}});
    clsUplate u;
    // This is the zero date of OLE Automation; passed as a bound it leaves that end open, as the
    // first list shows by returning both calculations.
    const QDateTime nula(QDate(1899, 12, 30), QTime(0, 0));
    u.IzlistajKursneRazlikeKupca(kup, nula, nula, nula, nula);
    EXPECT_EQ(stavke(u.rsIOS),
              (QStringList{tKompenzacije("OKR 1/11 5/0"), tKompenzacije("OKR 2/11 7/0")}));
    // The first bound is the earliest calculation date: 1 April leaves out the one of 31 March and
    // keeps the one of 30 April.
    u.IzlistajKursneRazlikeKupca(kup, danKompenzacije(2011, 4, 1), nula, nula, nula);
    EXPECT_EQ(stavke(u.rsIOS), QStringList{tKompenzacije("OKR 2/11 7/0")});
    // The last two bounds go by the invoice, not by the calculation, whose date is 31 March. Both
    // are 2 March, the day of U-2, and the line still comes back, so a bound equal to the date
    // lets it in.
    u.IzlistajKursneRazlikeDobavljaca(kup, nula, nula, danKompenzacije(2011, 3, 2),
                                      danKompenzacije(2011, 3, 2));
    EXPECT_EQ(stavke(u.rsIOS), QStringList{tKompenzacije("OKR 1/11 3/0")});
    // The partner and the bounds are the same as in the first call. Changing the session firm is
    // enough to empty the list.
    sesija().lngKomId = 2;
    u.IzlistajKursneRazlikeKupca(kup, nula, nula, nula, nula);
    EXPECT_EQ(stavke(u.rsIOS), QStringList());
}

TEST_F(KompenzacijeDb, PosebnoZatvaranjeUplacenoRaspodelom) {
    const int i1 = izlazni(kup, 100);
    clsZatvaranje zt;
    // The closing is a customer's item of 250 tied to the invoice I-1 of 100, so the two amounts
    // can be told apart in the lists that follow.
    const int zatv =
        zt.Dodaj(1, kup, 0, i1, clsZatvaranje::SledeciRedniBroj(), tKompenzacije("PZ-1"),
                 danKompenzacije(2011, 4, 2), danKompenzacije(2011, 4, 30), 250, 0, false, true,
                 tKompenzacije("N"));
    ASSERT_GT(zatv, 0);
    // A supplier-side closing is not the customer's open item.
    ASSERT_GT(zt.Dodaj(1, kup, 0, 0, 2, tKompenzacije("PZ-2"), danKompenzacije(2011, 4, 3),
                       danKompenzacije(2011, 4, 3), 0, 40, true, false, QString()),
              0);
    // Numbers 1 and 2 are taken by the two closings, whichever side they are on, so they share one
    // sequence.
    EXPECT_EQ(clsZatvaranje::SledeciRedniBroj(), 3);
    const int ziz =
        id(tKompenzacije("INSERT INTO Zag_Izv (Kom_Id, Ziz_Red_Br, Ziz_Datum) VALUES (1, 1, :d) "
                         "RETURNING Ziz_Id"),
           {{tKompenzacije("d"), danKompenzacije(2011, 4, 20)}});
    const int siz =
        id(tKompenzacije("INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Siz_Red_Br, Siz_Potrazuje) VALUES "
                         "(:z, :p, 1, 100) RETURNING Siz_Id"),
           {{tKompenzacije("z"), ziz}, {tKompenzacije("p"), kup}});
    clsUplate u;
    // The choice list leaves out the statement line that is being allocated, while the statement
    // of open items shows it as a credit of 100 not yet assigned. Its document number was left
    // empty, hence the two blanks in "Izvod  0/100".
    u.IzlistajIosKupcaIzbor(kup, 0, siz, 0);
    EXPECT_EQ(stavke(u.rsIOSIzbor),
              (QStringList{tKompenzacije("IR I-1 100/0"), tKompenzacije("PZR PZ-1 250/0")}));
    u.IzlistajIosKupca(kup, danKompenzacije(2011, 5, 10));
    EXPECT_EQ(stavke(u.rsIOS),
              (QStringList{tKompenzacije("IR I-1 100/0"), tKompenzacije("PZR PZ-1 250/0"),
                           tKompenzacije("Izvod  0/100")}));
    // The allocation links the statement line to the closing.
    DBAccess d;
    ListaParametara p;
    // The procedure takes one parameter for each kind of document a payment can link. All of them
    // are 0 here except the statement line, and @ZatvId, added after the loop, names the closing.
    // The names are compared as QLatin1String because comparing two char pointers would compare
    // addresses.
    for (const char* k : {"@SizId", "@SblgId", "@ZurId", "@ZirId", "@PisId", "@ZuprId", "@ZiprId",
                          "@PazId", "@ZuaId", "@ZiaId", "@ZimId", "@RataId", "@KreId", "@ZokId"})
        p.push_back(
            modOpsti::NapraviParametar(tKompenzacije(k), AdoTip::adInteger, 4,
                                       QLatin1String(k) == QLatin1String("@SizId") ? siz : 0));
    p.push_back(modOpsti::NapraviParametar(tKompenzacije("@ZatvId"), AdoTip::adInteger, 4, zatv));
    p.push_back(modOpsti::NapraviParametar(tKompenzacije("@Duguje"), AdoTip::adDouble, 8, 0.0));
    p.push_back(
        modOpsti::NapraviParametar(tKompenzacije("@Potrazuje"), AdoTip::adDouble, 8, 100.0));
    ASSERT_GT(d.RunSPReturnInteger(tKompenzacije("s_Uplate_Dodaj"), p), 0);
    // The 100 lands on the closing and not on I-1, although the closing refers to that invoice.
    u.IzlistajIosKupcaIzbor(kup, 0, siz, 0);
    EXPECT_EQ(stavke(u.rsIOSIzbor),
              (QStringList{tKompenzacije("IR I-1 100/0"), tKompenzacije("PZR PZ-1 250/100")}));
    u.IzlistajIosKupca(kup, danKompenzacije(2011, 5, 10));
    // The allocation moves the credit without changing the partner's balance: 100 + 250 - 100 =
    // 250 before it, and 100 + 150 + 0 = 250 after it, with the statement line now even at
    // 100/100.
    EXPECT_EQ(stavke(u.rsIOS),
              (QStringList{tKompenzacije("IR I-1 100/0"), tKompenzacije("PZR PZ-1 250/100"),
                           tKompenzacije("Izvod  100/100")}));
    // With no partner and no invoice given, both closings are listed. The first carries the
    // payment just allocated and the number of its invoice; with i1 as the filter the second one
    // drops out.
    zt.Izlistaj(1, 0, 0);
    ASSERT_EQ(zt.rsLista.RecordCount(), 2);
    zt.rsLista.MoveFirst();
    EXPECT_DOUBLE_EQ(zt.rsLista.value(tKompenzacije("Potrazuje_Uplata")).toDouble(), 100);
    EXPECT_EQ(zt.rsLista.value(tKompenzacije("Zir_Red_Br")).toInt(), 1);
    zt.Izlistaj(1, 0, i1);
    EXPECT_EQ(zt.rsLista.RecordCount(), 1);
    // Deleting it removes the links that closed it.
    EXPECT_TRUE(zt.Brisi(zatv));
    EXPECT_EQ(id(tKompenzacije("SELECT COUNT(*) FROM Uplate")), 0);
}

TEST_F(KompenzacijeDb, KnjizneVrednostiPoSemenu) {
    const int u1 = ulazni(dob, 500);
    const int i1 = izlazni(kup, 300);
    const int z = komp(dob, kup);
    clsKompenzacija k;
    k.DodajStavku(z, u1, 0, 0, 500);
    // The extra 0.004 is below a cent. The expected value is a plain 300, so the amount is rounded
    // to cents before it is booked; without rounding the text would read 300.004.
    k.DodajStavku(z, 0, i1, 0, 300.004);
    // The element names are read from the table in sorted order, so the comparison does not depend
    // on the order in which they were stored.
    const auto elementi = [&](const char* kod) {
        QStringList r;
        RecordSet rs =
            Sql::upit(db(),
                      tKompenzacije("SELECT e.Ke_Naziv FROM Knjizni_Elementi e JOIN Dokument d ON "
                                    "d.Dok_Id = e.Dok_Id WHERE d.Dok_Oznaka = :k ORDER BY 1"),
                      {{tKompenzacije("k"), tKompenzacije(kod)}});
        for (; !rs.Eof(); rs.MoveNext()) r << rs.value(0).toString();
        return r;
    };
    EXPECT_EQ(elementi("KOMP"), (QStringList{tKompenzacije("DUGUJE"), tKompenzacije("POTRAZUJE")}));
    // The sides differ: both are booked at the smaller one, balanced.
    EXPECT_EQ(vrednosti("KOMP", z), (QStringList{tKompenzacije("DUGUJE 300 %1").arg(dob),
                                                 tKompenzacije("POTRAZUJE 300 %1").arg(kup)}));

    const int zokr =
        id(tKompenzacije("INSERT INTO Zag_Obracuni_Kursnih_Razlika (Kom_Id, Zokr_Red_Br, "
                         "Zokr_Datum, Zokr_Kurs) VALUES (1, 1, :d, 117) RETURNING Zokr_Id"),
           {{tKompenzacije("d"), danKompenzacije(2011, 4, 1)}});
    // The lines cover the ways a net amount can fall: a debit alone, a credit alone, nothing at
    // all, and both sides at once.
    for (auto [pl, d, p] : {std::tuple{kup, 12.5, 0.0}, std::tuple{dob, 0.0, 4.0},
                            std::tuple{kup, 0.0, 0.0}, std::tuple{dob, 10.0, 3.0}})
        Sql::izvrsi(db(),
                    tKompenzacije("INSERT INTO Stv_Obracuni_Kursnih_Razlika (Zokr_Id, Pl_Id, "
                                  "Sokr_Duguje, Sokr_Potrazuje) VALUES (:z, :p, :d, :po)"),
                    {{tKompenzacije("z"), zokr},
                     {tKompenzacije("p"), pl},
                     {tKompenzacije("d"), d},
                     {tKompenzacije("po"), p}});
    EXPECT_EQ(elementi("OKR"), (QStringList{tKompenzacije("NEGATIVNE KURSNE RAZLIKE"),
                                            tKompenzacije("POZITIVNE KURSNE RAZLIKE")}));
    EXPECT_EQ(vrednosti("OKR", zokr),
              (QStringList{tKompenzacije("POZITIVNE KURSNE RAZLIKE 12.5 %1").arg(kup),
                           tKompenzacije("NEGATIVNE KURSNE RAZLIKE 4 %1").arg(dob),
                           tKompenzacije("POZITIVNE KURSNE RAZLIKE 7 %1").arg(dob)}));
}

TEST_F(KompenzacijeDb, KnjizenjeCeloIliNista) {
    const int u1 = ulazni(dob, 500);
    const int i1 = izlazni(kup, 300);
    const int z = komp(dob, kup);
    clsKompenzacija k;
    k.DodajStavku(z, u1, 0, 0, 500);
    k.DodajStavku(z, 0, i1, 0, 300);
    sema();
    // These are the tables a ledger posting writes to: the voucher's header and lines and the flag
    // on the set-off. Their combined fingerprint shows a change in any one of them.
    const QStringList tabele{tKompenzacije("Zag_Kn"), tKompenzacije("Stv_Kn"),
                             tKompenzacije("Zag_Komp")};
    const QString pre = test::otisakTabela(db(), tabele);
    const auto proknjizeno = [&] {
        return id(tKompenzacije("SELECT Zkp_Proknjizeno_Fin FROM Zag_Komp WHERE Zkp_Id = :z"),
                  {{tKompenzacije("z"), z}});
    };
    FinansijskoKnjizenje::Odluka odluka;
    // Repeats the posting with a failure set at point 1, then 2, and so on, until a run has fewer
    // points than n and so gets through undisturbed. The limit of 300 just stops an endless loop;
    // if it were reached without success, the flag check after the loop would fail.
    for (int n = 1; n < 300; ++n) {
        TestKuka::resetuj();
        TestKuka::postavi(n);
        odluka = k.ProknjiziFin(z);
        // The count has to be read before the hook is reset. The reset then comes before the
        // fingerprint, so that the check itself runs with no failure set.
        const bool palo = TestKuka::brojTacaka() >= n;
        TestKuka::resetuj();
        if (!palo) break;
        // A posting broken off at any point must leave all three tables as they were; otherwise
        // the next round would also start from a half-written voucher.
        ASSERT_EQ(test::otisakTabela(db(), tabele), pre) << n;
    }
    ASSERT_NE(proknjizeno(), 0);
    // The sides differ: the voucher books the smaller one on both.
    EXPECT_EQ(nalog(), (QStringList{tKompenzacije("2040 0 0 300"), tKompenzacije("4350 0 300 0")}));
    // The new voucher offered to the screen, which asks; then a second posting is refused.
    EXPECT_EQ(odluka.naslov, tKompenzacije("KOMP"));
    // The decision returned by the run that succeeded names the voucher it created, which is the
    // newest header in the table.
    EXPECT_EQ(odluka.zknId, id(tKompenzacije("SELECT MAX(Zkn_Id) FROM Zag_Kn")));
    EXPECT_TRUE(odluka.zatvoriOtvoreni);
    poruke.poruke.clear();
    // A refused posting is recognised by voucher id 0 in the returned decision, together with one
    // message.
    EXPECT_EQ(k.ProknjiziFin(z).zknId, 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tKompenzacije("Dokument je ve} proknji`en"));
    // Taking the posting back clears the flag, so a second attempt finds nothing to undo and
    // reports that instead of changing anything.
    k.RasknjiziFin(z);
    EXPECT_EQ(proknjizeno(), 0);
    poruke.poruke.clear();
    k.RasknjiziFin(z);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tKompenzacije("Dokument nije proknji`en"));
}

// Two set-offs of one invoice from one workstation: the first closes it, the second closes no
// more than is left open, neither by its own flag nor in the ledger; what is open to the cent
// still closes.
TEST_F(KompenzacijeDb, DveKompenzacijeIstogRacuna) {
    sema();
    // The 0.5 on top of 1000 is the remainder the whole test turns on: the first set-off takes
    // 1000 and leaves 0.50 for the second.
    const int i1 = izlazni(kup, 1000.5);
    const int u1 = ulazni(kup, 2000, 1), u2 = ulazni(kup, 2000, 2);
    clsKompenzacija k;
    const int z1 = komp(kup, kup, 1);
    k.DodajStavku(z1, 0, i1, 0, 1000);
    k.DodajStavku(z1, u1, 0, 0, 1000);
    ASSERT_TRUE(k.Proknjizi(z1));
    const int z2 = komp(kup, kup, 2);
    k.DodajStavku(z2, 0, i1, 0, 1000);
    k.DodajStavku(z2, u2, 0, 0, 1000);
    poruke.poruke.clear();
    // The second set-off also wants 1000 of I-1, and its lines could be stored; the limit is
    // applied when it is posted.
    EXPECT_FALSE(k.Proknjizi(z2));
    // Looks for a piece of text in any collected message, since the wording around the amount is
    // not what is being tested.
    const auto prijavljeno = [&](const QByteArray& deo) {
        bool ima = false;
        for (const auto& p : poruke.poruke) ima = ima || p.tekst.contains(QString::fromUtf8(deo));
        return ima;
    };
    // The expected amount is formatted with the program's own function, so the check follows
    // whatever decimal sign that function uses.
    EXPECT_TRUE(prijavljeno(
        ("otvoreno je " + modRs::Formatiraj(0.5, tKompenzacije("##,##0.00"))).toUtf8()));
    // The ledger posting obeys the same limit as the set-off's own flag: no voucher header is
    // written.
    k.ProknjiziFin(z2);
    EXPECT_EQ(id(tKompenzacije("SELECT COUNT(*) FROM Zag_Kn")), 0);
    EXPECT_EQ(id(tKompenzacije(
                     "SELECT Zkp_Proknjizeno - Zkp_Proknjizeno_Fin FROM Zag_Komp WHERE Zkp_Id = "
                     ":z"),
                 {{tKompenzacije("z"), z2}}),
              0);
    clsUplate u;
    u.IzlistajIosKupca(kup, danKompenzacije(2011, 5, 10));
    EXPECT_EQ(stavke(u.rsIOS), QStringList{tKompenzacije("IR I-1 1000.5/1000")});
    // The 0.50 left, posted both ways; then a cent more is refused, the first one's own lines
    // staying out of what it may close.
    for (const auto& [iznos, prolazi] : {std::pair{0.51, false}, std::pair{0.5, true}}) {
        SCOPED_TRACE(iznos);
        // A fresh object loads the second set-off and its offers, from which the id of its line on
        // I-1 is taken. It is the buyer's one outgoing invoice, so the first row is the right one.
        clsKompenzacija x;
        x.Vidi(z2);
        x.IzlistajIzlazneRacuneZaObracun(kup, z2);
        const int skp = x.rsIR.value(tKompenzacije("Skp_Id")).toInt();
        ASSERT_GT(skp, 0);
        // The other side stays at 1000, so the outgoing amount is the smaller one and decides what
        // is settled: 0.51 is a cent above the open 0.50 and is refused, 0.50 passes exactly.
        ASSERT_TRUE(k.IzmeniStavku(skp, 0, i1, 0, iznos));
        EXPECT_EQ(k.Proknjizi(z2), prolazi);
    }
    k.ProknjiziFin(z2);
    EXPECT_EQ(id(tKompenzacije("SELECT Zkp_Proknjizeno_Fin FROM Zag_Komp WHERE Zkp_Id = :z"),
                 {{tKompenzacije("z"), z2}}),
              -1);
    // By now I-1 is closed to the last cent, yet the first set-off can still be posted to the
    // ledger, because its own 1000 is not counted against it. That makes the second voucher.
    k.ProknjiziFin(z1);
    EXPECT_EQ(id(tKompenzacije("SELECT COUNT(*) FROM Zag_Kn")), 2);
    u.IzlistajIosKupca(kup, danKompenzacije(2011, 5, 10));
    EXPECT_EQ(stavke(u.rsIOS), QStringList{tKompenzacije("IR I-1 1000.5/1000.5")});
}

// Sides that differ settle the smaller side's total: the larger side's lines in order up to it.
// The booking values, the voucher (partner lines, also for partners whose related-party flag
// is empty), the open items and the invoice's payments all take those amounts.
TEST_F(KompenzacijeDb, NejednakeStrane) {
    // One case gives the amounts entered on each side and, at the same positions, what each line
    // is expected to settle. The paired vectors must have equal lengths because they are read with
    // one index.
    struct Slucaj {
        const char* opis;
        std::vector<double> ur, ir;  // line amounts of each side, in order
        std::vector<double> urZatvara, irZatvara;
    };
    // In the second case the sides are 550.35 and 350.20, so 350.20 is shared out in line order:
    // 200.25 to the first, the remaining 149.95 to the second, 0 to the third. In the third case
    // 100.10 is shared as 80.05 and 20.05. The last one has equal totals whose parts, 0.3 and 0.7,
    // are not exact in binary.
    const Slucaj slucajevi[] = {
        {"vise ulaznih", {500}, {300}, {300}, {300}},
        {"ulazni preko zbira", {200.25, 300.1, 50}, {350.2}, {200.25, 149.95, 0}, {350.2}},
        {"vise izlaznih", {100.1}, {80.05, 70.05}, {100.1}, {80.05, 20.05}},
        {"jednake sa centima", {0.3, 0.7}, {1}, {0.3, 0.7}, {1}},
    };
    sema(true);
    int rb = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // The voucher helper reads all ledger lines, so those of the previous case are removed
        // first. The set-offs and invoices of earlier cases stay, and each case adds new ones.
        Sql::izvrsi(db(), tKompenzacije("DELETE FROM Stv_Kn"));
        Sql::izvrsi(db(), tKompenzacije("DELETE FROM Zag_Kn"));
        const int z = komp(dob, kup, ++rb);
        clsKompenzacija k;
        std::vector<int> ur, ir;
        QStringList ocekivano, voucher;
        double ukupno = 0;
        for (std::size_t i = 0; i < c.ur.size(); ++i) {
            // The formula leaves room for four invoices per case without a repeated number: the
            // second case uses 5, 6 and 7. The numbers also stay within the days of March that the
            // helper needs. A value of 1000 keeps each invoice open far beyond its line.
            ur.push_back(ulazni(dob, 1000, 4 * (rb - 1) + int(i) + 1));
            k.DodajStavku(z, ur.back(), 0, 0, c.ur[i]);
            // A line that settles nothing still gives a booking value of 0, so it is expected
            // here, but it gets no voucher line, so the list for the voucher skips it.
            ocekivano << tKompenzacije("DUGUJE %1 %2").arg(c.urZatvara[i]).arg(dob);
            if (c.urZatvara[i] != 0)
                voucher << tKompenzacije("4350 %1 %2 0").arg(dob).arg(c.urZatvara[i]);
            ukupno += c.urZatvara[i];
        }
        for (std::size_t i = 0; i < c.ir.size(); ++i) {
            ir.push_back(izlazni(kup, 1000, 4 * (rb - 1) + int(i) + 1));
            k.DodajStavku(z, 0, ir.back(), 0, c.ir[i]);
            ocekivano << tKompenzacije("POTRAZUJE %1 %2").arg(c.irZatvara[i]).arg(kup);
            if (c.irZatvara[i] != 0)
                voucher.prepend(tKompenzacije("2040 %1 0 %2").arg(kup).arg(c.irZatvara[i]));
        }
        // Both lists are sorted as text before they are compared, so the order in which voucher
        // lines were written is not tested, just their accounts, partners and amounts.
        std::sort(voucher.begin(), voucher.end());
        EXPECT_EQ(vrednosti("KOMP", z), ocekivano);
        poruke.poruke.clear();
        k.ProknjiziFin(z);
        QStringList knjizeno = nalog();
        std::sort(knjizeno.begin(), knjizeno.end());
        EXPECT_EQ(knjizeno, voucher);
        // Two separate checks: debit and credit are equal, and the debit is the total that the
        // incoming lines settle. Half a cent is allowed for rounding in the sums.
        EXPECT_NEAR(
            Sql::skalar(db(),
                        tKompenzacije("SELECT SUM(Skn_Duguje) - SUM(Skn_Potrazuje) FROM Stv_Kn"))
                .toDouble(),
            0, 0.005);
        EXPECT_NEAR(
            Sql::skalar(db(), tKompenzacije("SELECT SUM(Skn_Duguje) FROM Stv_Kn")).toDouble(),
            ukupno, 0.005);
        for (const auto& p : poruke.poruke)
            EXPECT_FALSE(p.tekst.contains(tKompenzacije("ravnote")));
        // Posted by its own flag: each document's open item and payments show what it settles.
        ASSERT_TRUE(k.Proknjizi(z));
        clsUplate u;
        // Each incoming invoice is checked alone through its payments. In the second case the
        // third invoice must come out at 0, although 50 was entered for it.
        for (std::size_t i = 0; i < ur.size(); ++i) {
            RacuniUplate r;
            r.zurId = ur[i];
            u.IzlistajPoRacunu(r);
            double d = 0;
            for (u.rsLista.MoveFirst(); !u.rsLista.Eof(); u.rsLista.MoveNext())
                d += u.rsLista.value(tKompenzacije("Upl_Duguje")).toDouble();
            EXPECT_NEAR(d, c.urZatvara[i], 0.005) << i;
        }
        u.IzlistajIosKupca(kup, danKompenzacije(2011, 5, 10));
        double p = 0;
        for (u.rsIOS.MoveFirst(); !u.rsIOS.Eof(); u.rsIOS.MoveNext()) {
            const int zir = u.rsIOS.value(tKompenzacije("Zir_Id")).toInt();
            // The buyer's list also holds invoices from the earlier cases, already partly settled,
            // so credits are added up just for the ids created in this one.
            for (std::size_t i = 0; i < ir.size(); ++i)
                if (zir == ir[i]) p += u.rsIOS.value(tKompenzacije("Potrazuje")).toDouble();
        }
        // For the outgoing side the total is compared, 80.05 + 20.05 = 100.10 in the third case,
        // while the split between its lines is covered by the booking values and the voucher
        // above.
        double irUkupno = 0;
        for (double x : c.irZatvara) irUkupno += x;
        EXPECT_NEAR(p, irUkupno, 0.005);
    }
}

}  // namespace
