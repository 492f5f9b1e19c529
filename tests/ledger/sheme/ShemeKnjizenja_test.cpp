/*
 * Stores accounting schemes in a test database and copies them from one firm into another,
 * checking the headers, lines, questions and messages that result. Modal forms are answered in
 * code: SetUp routes them to odgovori, which takes choices from queues a test has loaded, while
 * poruke records message boxes and supplies their replies. A copy test builds its source with
 * shema, which works under the source firm for a moment, then runs the copy as firm 1 and reads
 * the result with linije. The queues are consumed from the front, so answers must be loaded in the
 * order the copy asks for them. The active firm, the modal handler and the failure hook live
 * outside the fixture object, so TearDown has to reset them.
 */
#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "ledger/konta/F_Konta_Izbor.h"
#include "ledger/sheme/Izb_Mapiranje_Lagera.h"
#include "ledger/sheme/KopijaShemeSaPitanjima.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QTableWidget>
#include <deque>
#include <functional>

using namespace zorel;

namespace {

using StavkaShemeKnjizenja = clsShemeKnjizenja::Stavka;

class ShemeKnjizenjaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // Firm 1 is the target in the copy tests. The class takes the firm from the session, so a
        // test that leaves another value here would write its copy elsewhere.
        sesija().lngKomId = 1;
        sesija().blnPrisutan = false;
        sesija().lngZlgIdNasLager = 0;
        Modalno::postaviRukovaoca([this](QObject* f) { return odgovori(f); });
    }
    void TearDown() override {
        // The handler captured this, so it must be removed before the fixture object is destroyed.
        Modalno::postaviRukovaoca({});
        // Zero disarms the hook, so a failure armed by one test cannot reach the next.
        TestKuka::postavi(0);
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }

    // The modal forms of a copy: the account chooser takes the next of kontaIzbora (0: none),
    // the location chooser the next of lageriIzbora, the mapping dialog runs naMapiranju.
    int odgovori(QObject* f) {
        // The account chooser is matched by object name and answered through its Kon_Id property.
        // The cast to QWidget relies on that name belonging to a widget. The title is recorded
        // because it tells which bank account the question was about.
        if (f->objectName() == QLatin1String("F_Konta_Izbor")) {
            naslovi.push_back(static_cast<QWidget*>(f)->windowTitle());
            f->setProperty("Kon_Id", uzmi(kontaIzbora));
        } else if (auto* z = qobject_cast<F_Zlg_Izbor*>(f)) {
            // An empty queue gives 0, which becomes blnIzbor false and an empty name, the same as
            // leaving the chooser without a choice.
            z->Zlg_Id = uzmi(lageriIzbora);
            z->blnIzbor = z->Zlg_Id > 0;
            z->Zlg_Naziv = z->blnIzbor ? naziv(z->Zlg_Id) : QString();
        } else if (auto* m = qobject_cast<Izb_Mapiranje_Lagera*>(f)) {
            ++mapiranja;
            // The source firm's locations are read under that firm, so by the time the dialog
            // opens the session must already be back at firm 1.
            EXPECT_EQ(sesija().lngKomId, 1);
            auto* grid = m->findChild<QTableWidget*>(QStringLiteral("grdZ"));
            // The list is rebuilt for each dialog and holds the sources of the latest one. It is
            // filled before naMapiranju runs, so the callback can read it.
            izvori.clear();
            for (int r = 0; r < grid->rowCount(); ++r) izvori << grid->item(r, 0)->text();
            if (naMapiranju) naMapiranju(*m);
        }
        // The answers travel in the forms' own members and properties; the result code is 0
        // whatever was chosen.
        return 0;
    }
    // Taking from an empty queue means "nothing chosen", so a test loads answers just for the
    // questions it wants answered.
    static int uzmi(std::deque<int>& q) {
        if (q.empty()) return 0;
        const int v = q.front();
        q.pop_front();
        return v;
    }

    // The firm row is ensured first because the account refers to it. Tests call this several
    // times for one firm, so dodajFirmu has to accept a firm that exists. The number doubles as
    // the name, and the new Kon_Id is returned.
    int konto(int firma, const char* broj) {
        test::dodajFirmu(db(), firma);
        return Sql::skalar(
                   db(),
                   QStringLiteral(
                       "INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) VALUES (:k, :b, :b) "
                       "RETURNING Kon_Id"),
                   {{QStringLiteral("k"), firma}, {QStringLiteral("b"), QLatin1String(broj)}})
            .toInt();
    }
    int lager(int firma, int redBr, const char* ime) {
        test::dodajFirmu(db(), firma);
        return Sql::skalar(db(),
                           QStringLiteral(
                               "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                               "VALUES (:k, :r, :n, -1) RETURNING Zlg_Id"),
                           {{QStringLiteral("k"), firma},
                            {QStringLiteral("r"), redBr},
                            {QStringLiteral("n"), QLatin1String(ime)}})
            .toInt();
    }
    QString naziv(int zlgId) {
        return Sql::skalar(db(), QStringLiteral("SELECT Zlg_Naziv FROM Zag_Lag WHERE Zlg_Id = :i"),
                           {{QStringLiteral("i"), zlgId}})
            .toString();
    }
    int dok(const char* oznaka) {
        return Sql::skalar(db(),
                           QStringLiteral("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = :o"),
                           {{QStringLiteral("o"), QLatin1String(oznaka)}})
            .toInt();
    }
    // The type's element of that name (added when the type has none).
    int element(int dokId, const char* ime) {
        // The same two bindings serve the search and the insert.
        const Sql::Vezivanja v{{QStringLiteral("d"), dokId},
                               {QStringLiteral("n"), QLatin1String(ime)}};
        // MIN yields one row even when nothing matches; its null converts to 0 and leads to the
        // insert. If the name occurs twice for the type, the lowest id is used, so repeated calls
        // agree.
        const QVariant id = Sql::skalar(
            db(),
            QStringLiteral(
                "SELECT MIN(Ke_Id) FROM Knjizni_Elementi WHERE Dok_Id = :d AND Ke_Naziv = :n"),
            v);
        if (id.toInt() > 0) return id.toInt();
        return Sql::skalar(db(),
                           QStringLiteral("INSERT INTO Knjizni_Elementi (Dok_Id, Ke_Naziv) VALUES "
                                          "(:d, :n) RETURNING Ke_Id"),
                           v)
            .toInt();
    }
    // A scheme of another firm, its lines added through the class.
    int shema(int firma, int dokId, const std::vector<StavkaShemeKnjizenja>& stavke) {
        test::dodajFirmu(db(), firma);
        // Dodaj takes no firm, so the session is switched to the scheme's owner while the class
        // writes. The guard puts the previous firm back when the function returns, which lets the
        // copy that follows run as firm 1.
        ZadrziVrednost<int> f(sesija().lngKomId, firma);
        clsShemeKnjizenja s;
        const int zh = s.Dodaj(dokId);
        EXPECT_GT(zh, 0);
        for (const StavkaShemeKnjizenja& st : stavke) EXPECT_GT(s.DodajStavku(zh, st), 0);
        return zh;
    }
    // A debit line with no location filter unless one is given. Sh_Predznak keeps its default,
    // which the copy tests read back as "+".
    StavkaShemeKnjizenja st(int konId, int keId, int zlgId = 0) {
        StavkaShemeKnjizenja s;
        s.Kon_Id = konId;
        s.Ke_Id = keId;
        s.Zlg_Id = zlgId;
        s.Sh_Dugovna = true;
        return s;
    }
    // The active firm's scheme of the type: its lines in order.
    RecordSet linije(int zhId) {
        // The record set is returned by value because s ends with this function. Callers read the
        // first row without moving to it, so the set must arrive positioned there.
        clsShemeKnjizenja s;
        EXPECT_TRUE(s.IzlistajStavke(zhId));
        return s.rsSlista;
    }
    long long broj(const char* sql) { return Sql::skalar(db(), QLatin1String(sql)).toLongLong(); }

    test::TestRukovalac poruke;
    // Load these before the copy, or inside naMapiranju for choices made from the mapping dialog.
    std::deque<int> kontaIzbora, lageriIzbora;
    std::function<void(Izb_Mapiranje_Lagera&)> naMapiranju;
    int mapiranja = 0;
    // izvori is replaced by each mapping dialog, while naslovi grows with each account chooser
    // opened during the test.
    QStringList izvori, naslovi;
};

// Header and line members: the lines come back in the order they were added with the names of
// what they name; a change, a delete and the header delete (with its lines) take effect; a
// second header for a type and a refused delete give the failure value.
TEST_F(ShemeKnjizenjaDb, ZaglavljeIStavke) {
    const int pri = dok("PRI"), otp = dok("OTP");
    const int k1 = konto(1, "1320"), k2 = konto(1, "4350"), k3 = konto(1, "5010");
    const int ke = element(pri, "NABAVNA VREDNOST"), zlg = lager(1, 1, "Magacin");
    clsShemeKnjizenja s;
    const int zh = s.Dodaj(pri);
    ASSERT_GT(zh, 0);
    // The type already has a header for firm 1, so this gives 0 and exactly one message.
    EXPECT_EQ(s.Dodaj(pri), 0);
    EXPECT_EQ(poruke.poruke.size(), 1u);

    std::vector<int> ids;
    // The order 5010, 1320, 4350 follows neither the account numbers nor their ids, so a list
    // sorted by either would fail the comparison below.
    for (int k : {k3, k1, k2}) ids.push_back(s.DodajStavku(zh, st(k, ke)));
    ASSERT_TRUE(s.IzlistajStavke(zh));
    QStringList konta;
    for (s.rsSlista.MoveFirst(); !s.rsSlista.Eof(); s.rsSlista.MoveNext())
        konta << s.rsSlista.value(QStringLiteral("Kon_Konto")).toString();
    EXPECT_EQ(konta, (QStringList{"5010", "1320", "4350"}));

    // The first line, so far a debit on 5010, becomes a credit on 4350 with a linked account, a
    // location and a minus sign. Both side flags are set because st switched the debit on.
    StavkaShemeKnjizenja iz = st(k2, ke, zlg);
    iz.Kon_Id_Povez = k1;
    iz.Sh_Predznak = QStringLiteral("-");
    iz.Sh_Dugovna = false;
    iz.Sh_Potrazna = iz.Sh_Pl = true;
    ASSERT_TRUE(s.IzmeniStavku(ids[0], iz));
    ASSERT_TRUE(s.VidiStavku(ids[0]));
    // A reference into s, so another VidiStavku on the same object would change what j shows.
    const RecordSet& j = s.rsSJedno;
    EXPECT_EQ(j.value(QStringLiteral("Kon_Konto")).toString(), "4350");
    EXPECT_EQ(j.value(QStringLiteral("Povez_Kon_Konto")).toString(), "1320");
    EXPECT_EQ(j.value(QStringLiteral("Zlg_Naziv")).toString(), "Magacin");
    EXPECT_EQ(j.value(QStringLiteral("Ke_Naziv")).toString(), "NABAVNA VREDNOST");
    EXPECT_EQ(j.value(QStringLiteral("Sh_Predznak")).toString(), "-");
    // Flags are compared with zero alone, so the test does not depend on which non-zero number
    // stands for true.
    EXPECT_EQ(j.value(QStringLiteral("Sh_Dugovna")).toInt(), 0);
    EXPECT_NE(j.value(QStringLiteral("Sh_Potrazna")).toInt(), 0);
    // No bank account was given, and the column must hold null, not 0.
    EXPECT_TRUE(j.value(QStringLiteral("Trac_Id")).isNull());

    EXPECT_TRUE(s.BrisiStavku(ids[1]));
    EXPECT_EQ(linije(zh).RecordCount(), 2);

    // The header moves from PRI to OTP under the same id and keeps its two remaining lines.
    ASSERT_TRUE(s.Izmeni(zh, otp));
    ASSERT_TRUE(s.Izlistaj());
    ASSERT_EQ(s.rsZlista.RecordCount(), 1);
    EXPECT_EQ(s.rsZlista.value(QStringLiteral("Dok_Oznaka")).toString(), "OTP");

    // With the hook armed the delete fails partway. Both lines must still be counted afterwards,
    // so a failed delete may not leave a header without its lines.
    TestKuka::postavi(1);
    EXPECT_FALSE(s.Brisi(zh));
    TestKuka::postavi(0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Stv_Sh"), 2);
    EXPECT_TRUE(s.Brisi(zh));
    // The counts are added because the sum is 0 only when both tables are empty.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Stv_Sh") + broj("SELECT COUNT(*) FROM Zag_Sh"), 0);
}

// A firm that already has a scheme for the type gets the warning and nothing else, also when it
// is itself the source.
TEST_F(ShemeKnjizenjaDb, KopijaPostojeceSemeOdbijena) {
    const int pri = dok("PRI"), ke = element(pri, "NABAVNA VREDNOST");
    const int izvor = shema(2, pri, {st(konto(2, "1320"), ke)});
    const int svoja = shema(1, pri, {st(konto(1, "1320"), ke)});
    // The first pair copies from firm 2 into firm 1, which has its own scheme; the second offers
    // firm 1 its own scheme as the source. The messages are cleared in each round so that the
    // count of one belongs to that round.
    for (const auto& [firma, zh] : {std::pair{2, izvor}, std::pair{1, svoja}}) {
        poruke.poruke.clear();
        clsShemeKnjizenja s;
        EXPECT_EQ(kopirajShemuSaPitanjima(s, firma, zh), 0);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tip, 2);
        EXPECT_EQ(poruke.poruke[0].naslov, "[ema knji`enja!");
        EXPECT_EQ(poruke.poruke[0].tekst, "[ema knji`enja ve} postoji!!!");
    }
    // One header and one line per firm, as shema wrote them: neither refusal added or removed a
    // row.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Sh"), 2);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Stv_Sh"), 2);
    EXPECT_EQ(mapiranja, 0);
}

// One copy, line by line: a mapped location takes its target, an unmapped one no filter; an
// account missing in the target answered "Ne" drops only that line, "Da" and a choice takes the
// chosen account; a cash-desk kind is found in the target firm by its mark or created there.
TEST_F(ShemeKnjizenjaDb, KopijaStavkuPoStavku) {
    const int pri = dok("PRI"), ke = element(pri, "NABAVNA VREDNOST");
    const int l1 = lager(2, 1, "Izvor A"), l2 = lager(2, 2, "Izvor B"), cilj = lager(1, 1, "Cilj");
    // Firm 1 has 1320, so lines on that account copy without a question. It lacks 2010 and 2020,
    // which leads to the two questions.
    konto(1, "1320");
    const int izabran = konto(1, "9999");
    // The cash-desk kind exists in firm 2 alone, so the copy has to create its counterpart in firm
    // 1.
    const int vbp =
        Sql::skalar(
            db(),
            QStringLiteral("INSERT INTO Vrste_Blagajnickih_Promena (Kom_Id, Vbp_NAZIV, Vbp_Oznaka) "
                           "VALUES (2, 'Uplata', 'UP') RETURNING Vbp_Id"))
            .toInt();
    const int k1320 = konto(2, "1320");
    // This line carries the fields a copy could easily lose: a minus sign, Sh_Pl, Tr_Id and the
    // cash-desk kind.
    StavkaShemeKnjizenja sVbp = st(k1320, ke);
    sVbp.Vbp_Id = vbp;
    sVbp.Sh_Predznak = QStringLiteral("-");
    sVbp.Sh_Pl = true;
    sVbp.Tr_Id = 1;
    const int zh = shema(2, pri,
                         {st(k1320, ke, l1), st(konto(2, "2010"), ke), st(konto(2, "2020"), ke),
                          st(k1320, ke, l2), sVbp});
    // "Ne" answers for 2010 and "Da" for 2020. Only "Da" opens the account chooser, so one queued
    // account is enough.
    poruke.odgovori = {modOpsti::IzlazNe, modOpsti::IzlazDa};
    kontaIzbora = {izabran};
    // The button on row 0 opens the location chooser, which comes back into odgovori and takes
    // cilj, so the queue is filled just before the click. Row 1 stays unmapped. Leaving through
    // cmdOdustani does not undo row 0: the first copied line is still expected to have cilj.
    naMapiranju = [&](Izb_Mapiranje_Lagera& m) {
        lageriIzbora = {cilj};
        m.grdZ_ButtonClick(0);
        m.cmdOdustani_Click();
    };

    clsShemeKnjizenja s;
    const int novi = kopirajShemuSaPitanjima(s, 2, zh);
    ASSERT_GT(novi, 0);
    EXPECT_EQ(mapiranja, 1);
    EXPECT_EQ(izvori, (QStringList{"Izvor A", "Izvor B"}));
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].naslov, "Konta");
    EXPECT_EQ(poruke.poruke[0].tekst, "Konto 2010 ne postoji! @elite li da odaberete neki drugi?");
    EXPECT_EQ(poruke.poruke[1].tekst, "Konto 2020 ne postoji! @elite li da odaberete neki drugi?");

    RecordSet l = linije(novi);
    struct Ocekivano {
        const char* konto;
        int zlgId;
        const char* predznak;
    };
    // Five source lines give four: 1320 at l1 takes cilj, 2010 is dropped, 2020 becomes 9999, 1320
    // at l2 loses its location, and the cash-desk line keeps its minus sign.
    const Ocekivano ocekivano[] = {
        {"1320", cilj, "+"}, {"9999", 0, "+"}, {"1320", 0, "+"}, {"1320", 0, "-"}};
    ASSERT_EQ(l.RecordCount(), 4);
    for (const Ocekivano& o : ocekivano) {
        EXPECT_EQ(l.value(QStringLiteral("Kon_Konto")).toString(), o.konto);
        // A null location reads as 0 through toInt, which is how the expected rows state "no
        // filter".
        EXPECT_EQ(l.value(QStringLiteral("Zlg_Id")).toInt(), o.zlgId) << o.konto;
        EXPECT_EQ(l.value(QStringLiteral("Sh_Predznak")).toString(), o.predznak);
        l.MoveNext();
    }
    // The loop has moved past the end, so the set is placed on the cash-desk line again.
    l.MoveLast();
    const int noviVbp = l.value(QStringLiteral("Vbp_Id")).toInt();
    // A different id alone would not prove ownership, so the firm of the new row is checked as
    // well.
    EXPECT_NE(noviVbp, vbp);
    EXPECT_EQ(
        Sql::skalar(
            db(), QStringLiteral("SELECT Kom_Id FROM Vrste_Blagajnickih_Promena WHERE Vbp_Id = :i"),
            {{QStringLiteral("i"), noviVbp}})
            .toInt(),
        1);
    EXPECT_EQ(l.value(QStringLiteral("Vbp_Oznaka")).toString(), "UP");
    EXPECT_NE(l.value(QStringLiteral("Sh_Pl")).toInt(), 0);
    EXPECT_EQ(l.value(QStringLiteral("Tr_Id")).toInt(), 1);
    EXPECT_EQ(sesija().lngKomId, 1);
}

// The class itself shows nothing: the preparation lists what the user has to answer (the
// locations to map, the missing accounts in line order, the firm's bank accounts), and the copy
// takes the answers given; an account or a bank account left unanswered has no line.
TEST_F(ShemeKnjizenjaDb, KlasaKopiraSaOdgovorimaBezProzora) {
    const int pri = dok("PRI"), ke = element(pri, "NABAVNA VREDNOST");
    const int izv = dok("I"), keD = element(izv, "TEKUCI RACUN - DUGUJE"),
              keP = element(izv, "TEKUCI RACUN - POTRAZUJE");
    const int l1 = lager(2, 1, "Izvor A"), cilj = lager(1, 1, "Cilj");
    konto(1, "1320");
    const int izabran = konto(1, "9999");
    const int k1320 = konto(2, "1320");
    // The two missing accounts, 2010 and 2020, stand apart with a 1320 line between them, so the
    // preparation must list them in line order and the copy must keep the order of what remains.
    const int zh = shema(
        2, pri,
        {st(k1320, ke, l1), st(konto(2, "2010"), ke), st(k1320, ke), st(konto(2, "2020"), ke)});
    const int zhIzvod = shema(2, izv, {st(k1320, element(izv, "VREDNOST"))});
    const auto racun = [&](const char* b) {
        return Sql::skalar(db(),
                           QStringLiteral("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj) VALUES (1, "
                                          ":b) RETURNING Tr_Id"),
                           {{QStringLiteral("b"), QLatin1String(b)}})
            .toInt();
    };
    const int tr1 = racun("160-1"), tr2 = racun("205-2");

    clsShemeKnjizenja s;
    // The preparation also fills s.rsMapLag, so the copy has to run on this same object to see the
    // mapping.
    const clsShemeKnjizenja::PripremaKopije p = s.PripremiKopiju(2, zh);
    ASSERT_TRUE(p.moze);
    EXPECT_TRUE(p.mapiranje);
    ASSERT_EQ(p.konta.size(), 2u);
    EXPECT_EQ(p.konta[0].Kon_Konto, "2010");
    EXPECT_EQ(p.konta[1].Kon_Konto, "2020");
    // Firm 1 has two bank accounts by now, but they are asked about only for a bank statement, and
    // this scheme is for PRI.
    EXPECT_TRUE(p.racuni.empty());
    // The clone has its own cursor but shares its rows with rsMapLag, so the target written here
    // is what the copy reads. Update must come before the copy.
    RecordSet mapa = s.rsMapLag.Clone();
    ASSERT_EQ(mapa.RecordCount(), 1);
    EXPECT_EQ(mapa.value(QStringLiteral("Zlg_Id_Izvor")).toInt(), l1);
    mapa.setValue(QStringLiteral("Zlg_Id_Ponor"), cilj);
    mapa.Update();

    clsShemeKnjizenja::OdgovoriKopije o;
    // Account answers are keyed by the source line's Sh_Id. Only 2020 is answered, so 2010 gets no
    // line and four source lines become three.
    o.konta.insert(p.konta[1].Sh_Id, izabran);
    const int novi = s.KopiranjeSemeKnjizenja(2, zh, o);
    ASSERT_GT(novi, 0);
    RecordSet l = linije(novi);
    const std::pair<const char*, int> ocekivano[] = {{"1320", cilj}, {"1320", 0}, {"9999", 0}};
    ASSERT_EQ(l.RecordCount(), 3);
    for (const auto& [konto, zlgId] : ocekivano) {
        EXPECT_EQ(l.value(QStringLiteral("Kon_Konto")).toString(), konto);
        EXPECT_EQ(l.value(QStringLiteral("Zlg_Id")).toInt(), zlgId) << konto;
        l.MoveNext();
    }

    // A fresh object, so nothing from the first mapping is carried into the statement's copy.
    clsShemeKnjizenja si;
    const clsShemeKnjizenja::PripremaKopije pi = si.PripremiKopiju(2, zhIzvod);
    ASSERT_TRUE(pi.moze);
    EXPECT_FALSE(pi.mapiranje);
    ASSERT_EQ(pi.racuni.size(), 2u);
    EXPECT_EQ(pi.racuni[0].Tr_Id, tr1);
    EXPECT_EQ(pi.racuni[0].Tr_Broj, "160-1");
    EXPECT_EQ(pi.racuni[1].Tr_Id, tr2);
    clsShemeKnjizenja::OdgovoriKopije oi;
    // Bank answers are keyed by Tr_Id. tr1 stays unanswered, so the result is the one copied line
    // plus a debit and a credit line for tr2: three in all.
    oi.racuni.insert(tr2, izabran);
    const int noviIzvod = si.KopiranjeSemeKnjizenja(2, zhIzvod, oi);
    ASSERT_GT(noviIzvod, 0);
    RecordSet li = linije(noviIzvod);
    ASSERT_EQ(li.RecordCount(), 3);
    // Skips the copied VREDNOST line; the generated lines follow it, debit first.
    li.MoveNext();
    for (int keId : {keD, keP}) {
        EXPECT_EQ(li.value(QStringLiteral("Kon_Konto")).toString(), "9999");
        EXPECT_EQ(li.value(QStringLiteral("Ke_Id")).toInt(), keId);
        EXPECT_EQ(li.value(QStringLiteral("Trac_Id")).toInt(), tr2);
        li.MoveNext();
    }

    // Neither preparation nor copy may have opened a form or shown a message; asking is left to
    // the caller.
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(mapiranja, 0);
    EXPECT_TRUE(naslovi.isEmpty());
}

// A bank statement's scheme: the source's bank-account lines are dropped, and each of the
// target firm's own bank accounts given an account gets one debit and one credit line.
TEST_F(ShemeKnjizenjaDb, KopijaIzvodaPraviLinijeRacuna) {
    const int izv = dok("I");
    const int keD = element(izv, "TEKUCI RACUN - DUGUJE"),
              keP = element(izv, "TEKUCI RACUN - POTRAZUJE");
    const int keO = element(izv, "VREDNOST");
    // The source firm has a location, yet no mapping dialog may open for a statement.
    lager(2, 1, "Izvor");
    konto(1, "2040");
    const int k2410 = konto(1, "2410");
    const auto racun = [&](int plId, const char* b) {
        return Sql::skalar(db(),
                           QStringLiteral("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj) VALUES (:p, "
                                          ":b) RETURNING Tr_Id"),
                           {{QStringLiteral("p"), plId}, {QStringLiteral("b"), QLatin1String(b)}})
            .toInt();
    };
    StavkaShemeKnjizenja banka = st(konto(2, "2410"), keD);
    const int drugoLice =
        Sql::skalar(db(), QStringLiteral("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) "
                                         "VALUES ('P2', 'Drugo lice') RETURNING Pl_Id"))
            .toInt();
    // The source line's bank account belongs to another legal person, so its id would be wrong in
    // firm 1.
    banka.Trac_Id = racun(drugoLice, "111-1");
    const int zh = shema(2, izv, {banka, st(konto(2, "2040"), keO)});
    const int tr1 = racun(1, "160-1");
    racun(1, "205-2");
    // Both bank accounts are asked about, but 0 for the second means no account was chosen, so
    // 205-2 gets no lines.
    kontaIzbora = {k2410, 0};

    clsShemeKnjizenja s;
    const int novi = kopirajShemuSaPitanjima(s, 2, zh);
    ASSERT_GT(novi, 0);
    EXPECT_EQ(mapiranja, 0);
    EXPECT_EQ(naslovi,
              (QStringList{"Odaberite konto za TR: 160-1", "Odaberite konto za TR: 205-2"}));
    RecordSet l = linije(novi);
    struct Ocekivano {
        const char* konto;
        int keId, tracId;
        bool dug, pot;
    };
    // The bank line of the source is gone although firm 1 has a 2410 too. What remains is
    // VREDNOST, then the debit and credit lines of tr1.
    const Ocekivano ocekivano[] = {{"2040", keO, 0, true, false},
                                   {"2410", keD, tr1, true, false},
                                   {"2410", keP, tr1, false, true}};
    ASSERT_EQ(l.RecordCount(), 3);
    for (const Ocekivano& o : ocekivano) {
        EXPECT_EQ(l.value(QStringLiteral("Kon_Konto")).toString(), o.konto);
        EXPECT_EQ(l.value(QStringLiteral("Ke_Id")).toInt(), o.keId);
        EXPECT_EQ(l.value(QStringLiteral("Trac_Id")).toInt(), o.tracId);
        EXPECT_EQ(l.value(QStringLiteral("Sh_Dugovna")).toInt() != 0, o.dug);
        EXPECT_EQ(l.value(QStringLiteral("Sh_Potrazna")).toInt() != 0, o.pot);
        EXPECT_EQ(l.value(QStringLiteral("Sh_Predznak")).toString(), "+");
        l.MoveNext();
    }
}

// The documents that name no stock location copy without the mapping dialog, and their
// location lines without a filter.
TEST_F(ShemeKnjizenjaDb, BezMapiranjaZaDokumenteBezLagera) {
    const int izvor = lager(2, 1, "Izvor");
    konto(1, "2040");
    const int k = konto(2, "2040");
    // A firm can have one scheme per type, so each round uses a different type and is not refused
    // because of an earlier one.
    for (const char* oznaka : {"I", "B", "PIS", "PDV", "OKR"}) {
        const int d = dok(oznaka);
        const int zh = shema(2, d, {st(k, element(d, "VREDNOST"), izvor)});
        clsShemeKnjizenja s;
        const int novi = kopirajShemuSaPitanjima(s, 2, zh);
        ASSERT_GT(novi, 0) << oznaka;
        RecordSet l = linije(novi);
        ASSERT_EQ(l.RecordCount(), 1) << oznaka;
        // Null is required here; toInt would also accept a stored 0.
        EXPECT_TRUE(l.value(QStringLiteral("Zlg_Id")).isNull()) << oznaka;
    }
    EXPECT_EQ(mapiranja, 0);
}

// One object copying from two firms: the mapping is rebuilt for the second firm (its own
// locations, none of the first), and kept for a later copy from the same firm.
TEST_F(ShemeKnjizenjaDb, MapiranjeZaDruguFirmu) {
    const int cilj = lager(1, 1, "Cilj");
    const int a = lager(2, 1, "Firma 2"), b = lager(3, 1, "Firma 3");
    konto(1, "1320");
    // Three types, because firm 1 can take just one scheme for each. The first is copied from firm
    // 2, the other two from firm 3.
    const char* oznake[] = {"PRI", "OTP", "IR"};
    std::vector<int> sheme;
    sheme.push_back(
        shema(2, dok(oznake[0]), {st(konto(2, "1320"), element(dok(oznake[0]), "V"), a)}));
    const int k3 = konto(3, "1320");
    for (int i = 1; i < 3; ++i)
        sheme.push_back(shema(3, dok(oznake[i]), {st(k3, element(dok(oznake[i]), "V"), b)}));

    // The mapping lives in this object, so all three copies must use it.
    clsShemeKnjizenja s;
    std::vector<QStringList> vidjeno;
    naMapiranju = [&](Izb_Mapiranje_Lagera& m) {
        vidjeno.push_back(izvori);
        auto* grid = m.findChild<QTableWidget*>(QStringLiteral("grdZ"));
        // Column 1 shows the target. It is empty for the first two copies, so a location is
        // chosen; for the third it is still set, and pressing the button would clear it.
        if (grid->item(0, 1)->text().isEmpty()) {
            lageriIzbora = {cilj};
            m.grdZ_ButtonClick(0);
        }
        m.cmdOdaberi_Click();
        EXPECT_TRUE(m.blnUredu);
    };
    const int prvi = kopirajShemuSaPitanjima(s, 2, sheme[0]);
    const int drugi = kopirajShemuSaPitanjima(s, 3, sheme[1]);
    // With the queue empty, the third copy can reach cilj only through the mapping kept from the
    // second.
    lageriIzbora = {};
    const int treci = kopirajShemuSaPitanjima(s, 3, sheme[2]);
    ASSERT_EQ(vidjeno.size(), 3u);
    EXPECT_EQ(vidjeno[0], QStringList{"Firma 2"});
    EXPECT_EQ(vidjeno[1], QStringList{"Firma 3"});
    EXPECT_EQ(vidjeno[2], QStringList{"Firma 3"});
    for (int zh : {prvi, drugi, treci}) {
        RecordSet l = linije(zh);
        ASSERT_EQ(l.RecordCount(), 1);
        EXPECT_EQ(l.value(QStringLiteral("Zlg_Id")).toInt(), cilj);
    }
    // The dialog's button clears a target that is set.
    Izb_Mapiranje_Lagera m;
    // The dialog edits the object's own map in place, so the cleared target is visible in
    // s.rsMapLag without confirming.
    m.postaviMapu(s.rsMapLag);
    m.grdZ_ButtonClick(0);
    EXPECT_TRUE(s.rsMapLag.Clone().value(QStringLiteral("Zlg_Id_Ponor")).isNull());
}

// The active firm comes back after the source firm's locations are read, whichever call of a
// copy fails.
TEST_F(ShemeKnjizenjaDb, FirmaVracenaNaSvakomPutu) {
    const int pri = dok("PRI");
    konto(1, "1320");
    const int zh = shema(2, pri, {st(konto(2, "1320"), element(pri, "V"), lager(2, 1, "Izvor"))});
    // Lines go first because they are found through the headers that the second statement removes.
    const auto ocisti = [&] {
        Sql::izvrsi(
            db(),
            QStringLiteral(
                "DELETE FROM Stv_Sh WHERE Zh_Id IN (SELECT Zh_Id FROM Zag_Sh WHERE Kom_Id = 1)"));
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Zag_Sh WHERE Kom_Id = 1"));
    };
    // Restarts the count after the setup, so that n covers the points passed by one successful
    // copy.
    TestKuka::resetuj();
    {
        clsShemeKnjizenja s;
        ASSERT_GT(kopirajShemuSaPitanjima(s, 2, zh), 0);
    }
    const int n = TestKuka::brojTacaka();
    ASSERT_GT(n, 3);
    // Each round makes a different point fail, from the first to the last, so each stage of the
    // copy is interrupted once.
    for (int i = 1; i <= n; ++i) {
        // A scheme left in firm 1 would have the copy refused at once, and the later points would
        // not be reached.
        ocisti();
        // A new object has no mapping from the previous round, so the source locations are read
        // again.
        clsShemeKnjizenja s;
        TestKuka::postavi(i);
        poruke.poruke.clear();
        // The result is ignored, since what matters here is the firm left in the session.
        kopirajShemuSaPitanjima(s, 2, zh);
        TestKuka::postavi(0);
        EXPECT_EQ(sesija().lngKomId, 1) << i;
        // The error's own text follows as a report: its technical part is not converted.
        for (const auto& p : poruke.poruke)
            if (p.obavestenje) {
                EXPECT_FALSE(p.prikaz.isEmpty()) << i;
            }
    }
}

}  // namespace
