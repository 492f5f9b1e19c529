// The location changes: the dialog's checks and proposals, the asset chosen into it, posting the
// moved share of the source unit's state (and the state it moves), the register's posting and
// deleting, the range of inventory numbers, the print's lines and columns and the summary by
// source unit.
#include "assets/os/clsOS_BUS.h"
#include "assets/promene/F_Promene_Lokacija_OS_Det.h"
#include "assets/promene/F_Promene_Lokacija_OS_Lista.h"
#include "assets/promene/rptPromeneLokacijaOS.h"
#include "core/Izbori.h"
#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TekstoviStrana.h"
#include "tests/support/TestRukovalac.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>

using namespace zorel;

namespace {

// The macro takes literals alone, so the const char* fields of the case tables go through
// QLatin1String instead. It is undefined at the end so that a one-letter name does not spread.
#define S QStringLiteral

// The empty QTime beside a valid date makes Qt set midnight, so these values compare as whole
// days.
QDateTime danPromene(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime()); }

using DetPromene = F_Promene_Lokacija_OS_Det;

// Each check in the dialog's order; a location of id 0 counts as chosen.
TEST(PromeneLokacijaProvera, RedosledProvera) {
    // The unit flags alone are set at both ends; the location flags keep their defaults. The cases
    // below start from this accepted entry and spoil what they name.
    const DetPromene::Unos ok{.os = true,
                              .redBr = S("3"),
                              .brDok = S("P-1"),
                              .kolicina = S("1"),
                              .ojIzvor = true,
                              .ojPonor = true};
    // An empty poruka together with an empty naslov means the entry is accepted.
    struct Slucaj {
        const char* opis;
        DetPromene::Unos u;
        const char* poruka;
        const char* naslov;
    };
    // Works on a copy of ok, so a change made for one case does not reach the next.
    const auto sa = [&](auto f) {
        DetPromene::Unos u = ok;
        f(u);
        return u;
    };
    // Both ends must be of the same kind: two units or two locations pass, a unit at one end with
    // a location at the other is refused. The last case lacks the asset, the document number and
    // the target unit at once and expects the asset's message, which fixes that check as the
    // first. The mixed case has its own title, "Promene lokacija", while the other refusals use
    // "Promene lokacije".
    const Slucaj slucajevi[] = {
        {"obe jedinice bez lokacija", ok, "", ""},
        {"obe lokacije bez jedinica", sa([](DetPromene::Unos& u) {
             u.ojIzvor = u.ojPonor = false, u.losIzvor = u.losPonor = true;
         }),
         "", ""},
        {"jedna jedinica i jedna lokacija",
         sa([](DetPromene::Unos& u) { u.ojPonor = false, u.losPonor = true; }),
         "Promene lokacije niste uneli !", "Promene lokacija"},
        {"bez sredstva", sa([](DetPromene::Unos& u) { u.os = false; }),
         "Osnovno sredstvo niste uneli !", "Promene lokacije"},
        {"prazan broj dokumenta", sa([](DetPromene::Unos& u) { u.brDok = S(" "); }),
         "Redni broj niste uneli !", "Promene lokacije"},
        {"prazan redni broj", sa([](DetPromene::Unos& u) { u.redBr.clear(); }),
         "Redni broj niste uneli !", "Promene lokacije"},
        {"redni broj nije ceo", sa([](DetPromene::Unos& u) { u.redBr = S("2.5"); }),
         "Redni broj niste dobro uneli !", "Promene lokacije"},
        {"prazna kolicina", sa([](DetPromene::Unos& u) { u.kolicina.clear(); }),
         "Koli~inu niste dobro uneli !", "Promene lokacije"},
        {"sredstvo pre svega",
         sa([](DetPromene::Unos& u) { u.os = false, u.brDok.clear(), u.ojPonor = false; }),
         "Osnovno sredstvo niste uneli !", "Promene lokacije"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // ProveriUnos takes plain flags and texts, so the rules are tested without a dialog or a
        // database.
        const DetPromene::Odbijanje o = DetPromene::ProveriUnos(c.u);
        EXPECT_EQ(o.poruka, QLatin1String(c.poruka));
        EXPECT_EQ(o.naslov, QLatin1String(c.naslov));
    }
}

// Gives the tests two units, a depreciation group and an account, and a fixed day. Assets and
// changes are added by the tests through sredstvo and promena; a change moves from ojA to ojB and
// stays unposted until Proknjizi is called. The results are read back as short texts by stanje,
// sacuvano and promene.
class PromeneLokacijaDb : public test::BazaTest {
  protected:
    // The base SetUp comes first because the inserts below need the database. The session's
    // lngKomId must match the Kom_Id 1 written into the units and the account.
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        // Holding the clock at 15 June 2026 fixes what counts as today and as the current year.
        // The proposed ordinals and the summary's period from 01.01.2026 to 31.12.2026 depend on
        // it.
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 15), QTime(10, 0)); });
        // RETURNING hands back the new id in the same statement, so no test relies on particular
        // id numbers.
        ojA =
            id(S("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
                 "VALUES (1, '1', 'Uprava') RETURNING Oj_Id"));
        ojB =
            id(S("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
                 "VALUES (1, '2', 'Magacin') RETURNING Oj_Id"));
        grupa =
            id(S("INSERT INTO Amortizacione_Grupe (Va_Id, Amgr_Sifra, Amgr_Naziv, "
                 "Amgr_Stopa_Amortizacije) VALUES (1, 'G1', 'Racunari', 12.5) "
                 "RETURNING Amgr_Id"));
        konto =
            id(S("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) "
                 "VALUES (1, '0230', 'Oprema') RETURNING Kon_Id"));
    }
    // The clock and the session outlive the test. Without these resets the "BREM" set by the print
    // test would still hold in the tests that run after it.
    void TearDown() override {
        Sat::postavi({});
        sesija().strVrstaDelatnosti.clear();
        BazaTest::TearDown();
    }
    // A null value converts to 0, so a test that needs a real id has to check for more than 0
    // itself.
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    // Adds the asset through clsOS_BUS, not by a bare insert, so that its state can afterwards be
    // asked for by day and unit. The defaults are 10 pieces in ojA, bought for 1234.56 with 333.33
    // written off, which leaves a present value of 901.23.
    int sredstvo(const QString& broj, int kolicina = 10, double nabavna = 1234.56,
                 double otpisana = 333.33) {
        OsnovnoSredstvo z;
        z.lngAmgrId = grupa;
        z.lngVaId = 1;
        z.lngStosId = 1;
        z.lngOjId = ojA;
        z.lngKonId = konto;
        z.lngJmId = 750;
        // COALESCE turns the null maximum of an empty table into 0, so the first asset gets
        // ordinal 1.
        z.lngRedBr = id(S("SELECT COALESCE(MAX(Os_Red_Br), 0) + 1 FROM Osnovna_Sredstva"));
        z.strInventarniBroj = broj;
        z.strNaziv = S("Racunar ") + broj;
        z.dblStopaAmortizacije = 12.5;
        z.lngKolicina = kolicina;
        // The purchase must lie before 1 March 2026, the day on which stanje reads the state and
        // on which promena dates its changes by default.
        z.dtDatumNabavke = danPromene(2026, 1, 15);
        z.dblFakturnaVrednost = nabavna;
        z.dblNabavnaVrednost = nabavna;
        z.dblOtpisanaVrednost = otpisana;
        z.dblTrenutnaVrednost = nabavna - otpisana;
        return clsOS_BUS().Dodaj(z, false, false);
    }
    // Returns the id of an unposted change. The document number follows the ordinal, so ordinal 4
    // gives "P-4"; a copied change can therefore be told by a document number that does not match
    // its own ordinal.
    int promena(int os, int kolicina, int redBr = 1, const QDateTime& d = danPromene(2026, 3, 1)) {
        PromenaLokacije z;
        z.lngOsId = os;
        z.lngOjIdIzvor = ojA;
        z.lngOjIdPonor = ojB;
        z.lngRedBr = redBr;
        z.strBrDok = S("P-") + QString::number(redBr);
        z.dtDatum = d;
        z.lngKolicina = kolicina;
        z.strNapomena = S("Selidba");
        return clsPromeneLokacijaOS().Dodaj(z);
    }
    // The asset's quantity and two values on 1 March 2026 in a unit (0: all).
    QString stanje(int os, int oj) {
        // Vidi fills rsJedno, which is read here as quantity, purchase value and written-off
        // value, for example "8 987.65 266.66". Two fixed decimals let the tests compare whole
        // texts exactly.
        clsOS_BUS b;
        b.Vidi(os, danPromene(2026, 3, 1), oj);
        RecordSet& r = b.rsJedno;
        return r.value(S("Kolicina")).toString() + S(" ") +
               QString::number(r.value(S("Nabavna_Vrednost")).toDouble(), 'f', 2) + S(" ") +
               QString::number(r.value(S("Otpisana_Vrednost")).toDouble(), 'f', 2);
    }
    QString sacuvano(int plos) {
        RecordSet r = Sql::upit(db(),
                                S("SELECT Plos_Proknjizeno, Plos_Nabavna_Vrednost, "
                                  "Plos_Otpisana_Vrednost FROM Promene_Lokacija_OS "
                                  "WHERE Plos_Id = :p"),
                                {{S("p"), plos}});
        // A nonzero flag is written as 1 and null amounts as 0.00. An unposted change therefore
        // reads "0 0.00 0.00" whether its amounts are null or zero.
        return QString::number(r.value(S("Plos_Proknjizeno")).toInt() != 0) + S(" ") +
               QString::number(r.value(S("Plos_Nabavna_Vrednost")).toDouble(), 'f', 2) + S(" ") +
               QString::number(r.value(S("Plos_Otpisana_Vrednost")).toDouble(), 'f', 2);
    }
    // Ordinal, inventory number and quantity of each change, by id.
    QStringList promene() {
        // The document number comes last, as in "5/5/10/P-9". Sorting by id gives the order of
        // entry, which lets the tests use last() for the newest change and mid(1) to leave out the
        // first.
        QStringList l;
        RecordSet q = Sql::upit(db(), S("SELECT p.Plos_Red_Br AS r, o.Os_Inventarni_Broj AS b, "
                                        "p.Plos_Kolicina AS k, p.Plos_Br_Dok AS d "
                                        "FROM Promene_Lokacija_OS p JOIN Osnovna_Sredstva o "
                                        "ON o.Os_Id = p.Os_Id ORDER BY p.Plos_Id"));
        for (q.MoveFirst(); !q.Eof(); q.MoveNext())
            l << q.value(S("r")).toString() + S("/") + q.value(S("b")).toString() + S("/") +
                     q.value(S("k")).toString() + S("/") + q.value(S("d")).toString();
        return l;
    }

    int ojA = 0, ojB = 0, grupa = 0, konto = 0;
    // Kept as a member so that the locale lasts for the whole test; the prints are expected with a
    // decimal comma, as in 246,91.
    test::SrpskiLokalUTestu lokal_;
    // Collects the messages shown in poruke and answers questions from odgovori, so an answer must
    // be set before the call that asks.
    test::TestRukovalac poruke;
    // Answers are queued under the name of the dialog they belong to and get the dialog object to
    // fill in. The names of the dialogs shown are gathered in prikazane.
    test::OdgovoriIzbora izbori;
};

// Opens the list's delete and print to the tests and changes nothing in how they work.
class ListaPromena : public F_Promene_Lokacija_OS_Lista {
  public:
    using F_Promene_Lokacija_OS_Lista::Brisi;
    using F_Promene_Lokacija_OS_Lista::Stampaj;
};

// A move of part of the quantity carries that share of the source unit's values on its day,
// to the cent; the state moves the stored values, the two units together keep the whole. A
// posted move posted again gives the same; unposting gives the state back.
TEST_F(PromeneLokacijaDb, KnjizenjeNosiUdeoIzvora) {
    struct Slucaj {
        int ima, premesta;
        double nabavna, otpisana;
        // The three texts do not start alike: udeo begins with the posted flag, as sacuvano writes
        // it, while ostaje and ukupno begin with a quantity, as stanje writes it.
        const char *udeo, *ostaje, *ukupno;
    };
    // In the first case 2 of 10 pieces carry 1234.56 * 2 / 10 = 246.912, stored as 246.91, and
    // 66.666, stored as 66.67. What stays is the whole less the rounded amounts, 987.65 and
    // 266.66, so no cent is lost. In the second 3 of 7 carry 42.85 and 14.28 and leave 57.14 and
    // 19.05.
    const Slucaj slucajevi[] = {
        {10, 2, 1234.56, 333.33, "1 246.91 66.67", "8 987.65 266.66", "10 1234.56 333.33"},
        {7, 3, 99.99, 33.33, "1 42.85 14.28", "4 57.14 19.05", "7 99.99 33.33"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ima);
        // The quantity is part of the inventory number, "110" and "17", because both assets stand
        // in the same database.
        const int os = sredstvo(S("1") + QString::number(c.ima), c.ima, c.nabavna, c.otpisana);
        const int p = promena(os, c.premesta);
        ASSERT_GT(p, 0);
        clsPromeneLokacijaOS k;
        ASSERT_TRUE(k.Proknjizi(p));
        EXPECT_EQ(sacuvano(p), QLatin1String(c.udeo));
        EXPECT_EQ(stanje(os, ojA), QLatin1String(c.ostaje));
        EXPECT_EQ(stanje(os, 0), QLatin1String(c.ukupno));
        // Posting again must take the share from the state without this change. Taken from what
        // was left in the second case, the written-off share would be 19.05 * 3 / 4 = 14.2875, or
        // 14.29 in place of 14.28.
        ASSERT_TRUE(k.Proknjizi(p));
        EXPECT_EQ(sacuvano(p), QLatin1String(c.udeo));
        ASSERT_TRUE(k.Rasknjizi(p));
        EXPECT_EQ(sacuvano(p), S("0 0.00 0.00"));
        // With the change unposted the source unit holds the whole again, so the text for both
        // units now fits ojA alone.
        EXPECT_EQ(stanje(os, ojA), QLatin1String(c.ukupno));
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// More than the source unit holds is refused with the report; nothing is written.
TEST_F(PromeneLokacijaDb, KnjizenjeViseOdStanjaOdbijeno) {
    const int os = sredstvo(S("7"));
    // Posting 8 of 10 moves 987.65 and 266.66 and leaves 2 pieces with 246.91 and 66.67. The
    // second change asks for 3, one more than is left.
    const int prva = promena(os, 8);
    ASSERT_TRUE(clsPromeneLokacijaOS().Proknjizi(prva));
    const int druga = promena(os, 3, 2);
    EXPECT_FALSE(clsPromeneLokacijaOS().Proknjizi(druga));
    EXPECT_EQ(sacuvano(druga), S("0 0.00 0.00"));
    EXPECT_EQ(stanje(os, ojA), S("2 246.91 66.67"));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    // The report arrives in the prikaz field of the message, not in tekst, and names the quantity
    // the unit still has.
    EXPECT_TRUE(poruke.poruke[0].prikaz.contains(S("ima 2")))
        << poruke.poruke[0].prikaz.toStdString();
}

// A new change proposes the next ordinal of the current year (1 for the first), today and 1;
// the asset chosen sets the quantity and, from its state today, the source unit; the target
// unit chosen, it is saved and its id given back.
TEST_F(PromeneLokacijaDb, DijalogPredlazeIBiraSredstvo) {
    const int os = sredstvo(S("5"));
    // Ordinal 7 belongs to 2025 and must not affect the proposal for 2026, which starts at 1.
    promena(os, 1, 7, danPromene(2025, 5, 5));
    {
        DetPromene d;
        d.EditMod = 2;
        d.Ucitaj();
        EXPECT_EQ(d.findChild<QLineEdit*>(S("txtRedniBroj"))->text(), S("1"));
        EXPECT_EQ(d.findChild<QLineEdit*>(S("txtKolicina"))->text(), S("1"));
    }
    promena(os, 1, 4);
    DetPromene d;
    // EditMod 2 must be set before Ucitaj, which fills in the proposals of a new change.
    d.EditMod = 2;
    d.Ucitaj();
    EXPECT_EQ(d.findChild<QLineEdit*>(S("txtRedniBroj"))->text(), S("5"));
    // No asset yet: the location buttons do nothing.
    d.findChild<QPushButton*>(S("cmdOdredisnaLokacija"))->click();
    EXPECT_TRUE(izbori.prikazane.empty());
    // The answer must be queued before cmdOS_Click, which opens the chooser. It holds the asset's
    // id, name and quantity but no unit, so the source unit expected below has to come from the
    // asset's state.
    izbori.izbori[S("F_OS_Izbor")].push_back([os](QObject* o) {
        o->setProperty("Os_Id", os);
        o->setProperty("Os_Naziv", S("Racunar 5"));
        o->setProperty("Os_Kolicina", 10);
    });
    d.cmdOS_Click();
    EXPECT_EQ(d.findChild<QLabel*>(S("lblOS"))->text(), S("Racunar 5"));
    EXPECT_EQ(d.findChild<QLineEdit*>(S("txtKolicina"))->text(), S("10"));
    // The label shows the unit's name to the user and keeps its id in the Tag property.
    EXPECT_EQ(d.findChild<QLabel*>(S("lblOjIzvor"))->property("Tag").toString(),
              QString::number(ojA));
    d.findChild<QLineEdit*>(S("txtBrDok"))->setText(S("P-9"));
    // The first save is refused because the target is still missing. The entries stay in the
    // dialog, so choosing the target unit is enough for the second save.
    d.cmdSnimi_Click();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("Promene lokacije niste uneli !"));
    izbori.izbori[S("F_OJ_Izbor")].push_back([this](QObject* o) {
        o->setProperty("Oj_Id", ojB);
        o->setProperty("Oj_Naziv", S("Magacin"));
    });
    d.findChild<QPushButton*>(S("cmdOjPonor"))->click();
    d.cmdSnimi_Click();
    ASSERT_GT(d.Plos_Id, 0);
    EXPECT_EQ(promene().last(), S("5/5/10/P-9"));
    // The count is still the 1 left by the refused save, so the successful save showed no message.
    EXPECT_EQ(poruke.poruke.size(), 1u);
}

// The grid's current value; a posted row is not deleted (silently), an unposted one after the
// question; "Proknjizi SVE" posts the unposted rows and leaves the last current.
TEST_F(PromeneLokacijaDb, RegistarKnjiziIBrise) {
    const int os = sredstvo(S("8"));
    const int p1 = promena(os, 2, 1);
    promena(os, 1, 2);
    promena(os, 1, 3);
    ASSERT_TRUE(clsPromeneLokacijaOS().Proknjizi(p1));
    ListaPromena f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 3);
    // Rows count from 0, so this is p1, the posted change, with a present value of 246.91 - 66.67
    // = 180.24.
    f.PostaviRed(0);
    EXPECT_NEAR(f.vrednost(S("Trenutna_Vrednost")).toDouble(), 246.91 - 66.67, 1e-9);
    f.Brisi();
    EXPECT_EQ(f.brojRedova(), 3);
    EXPECT_TRUE(poruke.poruke.empty());
    f.PostaviRed(2);
    // The posted row needed no answer because it is passed over before the question; the unposted
    // one asks first.
    poruke.odgovori = {Poruke::IzlazDa};
    f.Brisi();
    EXPECT_EQ(f.brojRedova(), 2);
    // Two rows remain, and the second is the one still unposted. The source unit holds 8 pieces
    // worth 987.65 after p1, so one piece carries 987.65 / 8 = 123.456, stored as 123.46.
    f.ProknjiziSve();
    EXPECT_EQ(f.tekuciRed(), 1);
    EXPECT_TRUE(modStandardneFunkcije::DajLogickoPolja(f.vrednost(S("Plos_Proknjizeno"))));
    // 2 of 10, then 1 of the 8 left: an eighth of what stayed.
    EXPECT_NEAR(f.vrednost(S("Plos_Nabavna_Vrednost")).toDouble(), 123.46, 1e-9);
    f.close();
}

// The current change copied onto each following inventory number (leading zeros dropped),
// quantity 1, consecutive ordinals; a missing number is reported and its ordinal left unused.
TEST_F(PromeneLokacijaDb, NizInventarnihBrojeva) {
    struct Slucaj {
        const char* uzor;
        std::vector<const char*> ostala;
        // How many numbers after the current one are to be tried, the missing ones included.
        int koliko;
        QStringList nove;  // ordinal / inventory number / quantity / document
        QStringList greske;
    };
    // In the second case 102 does not exist: ordinal 3 is skipped, 103 still gets 4, and the run
    // goes on after the report. In the third "0045" is followed by "46", not "0046".
    const Slucaj slucajevi[] = {
        {"100",
         {"101", "102", "103"},
         3,
         {S("2/101/1/P-1"), S("3/102/1/P-1"), S("4/103/1/P-1")},
         {}},
        {"100",
         {"101", "103"},
         3,
         {S("2/101/1/P-1"), S("4/103/1/P-1")},
         {S("Inventarni broj: 102 ne postoji!")}},
        {"0045", {"46"}, 1, {S("2/46/1/P-1")}, {}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.uzor);
        // The changes refer to assets by Os_Id, so they are deleted first. Both tables are emptied
        // because the cases reuse inventory number 100 and count ordinals from 1.
        Sql::izvrsi(db(), S("DELETE FROM Promene_Lokacija_OS"));
        Sql::izvrsi(db(), S("DELETE FROM Osnovna_Sredstva"));
        // The change to be copied has quantity 3, so the 1 expected in the copies cannot come from
        // it.
        promena(sredstvo(QLatin1String(c.uzor), 3), 3, 1);
        for (const char* b : c.ostala) sredstvo(QLatin1String(b), 1);
        ListaPromena f;
        f.Show();
        ASSERT_EQ(f.brojRedova(), 1);
        // Messages pile up over the cases, and front() below must be the question of this one.
        poruke.poruke.clear();
        poruke.odgovori = {Poruke::IzlazDa};
        // This dialog's result goes through the shared izbori::broj(), not through properties of
        // the object. Izbor must be true for the number to count as confirmed.
        izbori.izbori[S("Izb_Broj")].push_back([&c](QObject*) {
            izbori::broj().dblBroj = c.koliko;
            izbori::broj().Izbor = true;
        });
        f.UbacivanjeNiza();
        EXPECT_EQ(promene().mid(1), c.nove);
        QStringList greske;
        // Reports of missing numbers are told by their title "Aktivnosti", which keeps the opening
        // question out of the comparison.
        for (const auto& p : poruke.poruke)
            if (p.naslov == S("Aktivnosti")) greske << p.tekst;
        EXPECT_EQ(greske, c.greske);
        EXPECT_EQ(poruke.poruke.front().tekst,
                  S("Jeste li sigurni da `elite dodati niz inventarnih brojeva za Racunar ") +
                      QLatin1String(c.uzor) + S(" ?"));
        EXPECT_EQ(f.brojRedova(), 1 + c.nove.size());
        // The queued answer holds a reference to this case and must not stay for the next.
        izbori.izbori.clear();
        f.close();
    }
}

// The print's lines of the parts of the selection that are set, numbered from 1; the list's
// print with its signatures, the location columns left out under "BREM".
TEST_F(PromeneLokacijaDb, UsloviIKoloneStampe) {
    // Joins number, label and text of each line. Labele works from the list's fields, so the list
    // need not be shown first.
    const auto linije = [](ListaPromena& f) {
        QStringList l;
        RecordSet rs = f.Labele();
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            l << rs.value(S("Rbr")).toString() + S(" ") + rs.value(S("Labela")).toString() +
                     S(" ") + rs.value(S("Tekst")).toString();
        return l;
    };
    ListaPromena f;
    // A new list starts with a period already set, which would give a line of its own; both bounds
    // are cleared to begin with no condition.
    f.dtOd = QDateTime();
    f.dtDo = QDateTime();
    EXPECT_TRUE(linije(f).isEmpty());
    f.lngOjIdPonor = ojB;
    f.strOjPonor = S("Magacin");
    f.dtDo = danPromene(2026, 12, 31);
    f.strInvBrojOd = S("100");
    f.strInvBrojDo = S("200");
    EXPECT_EQ(linije(f),
              (QStringList{S("1 OJ - ponor: Magacin"), S("2 Za razdoblje: Do: 31.12.2026"),
                           S("3 Inventarni broj: 100"), S("4 Inventarni broj do: 200")}));
    // The source unit comes before the target, so the target's line moves from 1 to 2. With both
    // bounds set the period is still one line, holding "Od:" and "Do:" together.
    f.lngOjIdIzvor = ojA;
    f.strOjIzvor = S("Uprava");
    f.dtOd = danPromene(2026, 1, 1);
    EXPECT_EQ(linije(f).mid(0, 3),
              (QStringList{S("1 OJ - izvor: Uprava"), S("2 OJ - ponor: Magacin"),
                           S("3 Za razdoblje: Od: 01.01.2026  Do: 31.12.2026")}));
    f.close();

    promena(sredstvo(S("3")), 1);
    // Builds a new list for each print, so the second one meets "BREM" from its start. The shared
    // pointer keeps the page model alive after the list is closed.
    const auto stampa = [&] {
        ListaPromena l;
        l.Show();
        std::shared_ptr<report::StranicaModel> model;
        izbori.izbori[S("Izv_Opsti")].push_back(
            [&](QObject* o) { model = qobject_cast<Izv_Opsti*>(o)->rptIzvor; });
        l.Stampaj();
        l.close();
        return test::tekstoviStrana(model);
    };
    QStringList t = stampa();
    EXPECT_TRUE(t.contains(S("Promene lokacija OS")));
    EXPECT_TRUE(t.contains(S("Lokacija - izvor")));
    EXPECT_TRUE(t.contains(S("Primio")));
    EXPECT_TRUE(t.contains(S("Odgovorno lice")));
    sesija().strVrstaDelatnosti = S("BREM");
    t = stampa();
    EXPECT_TRUE(t.contains(S("OJ - izvor")));
    EXPECT_FALSE(t.contains(S("Lokacija - izvor")));
    EXPECT_FALSE(t.contains(S("Lokacija - ponor")));
}

// The summary of the register's period: the layout without rows when none moved; else each
// source unit's targets with its total and the grand total of the posted changes.
TEST_F(PromeneLokacijaDb, ZbirnoPoIzvoru) {
    std::shared_ptr<report::StranicaModel> model;
    const auto prikazi = [&](ListaPromena& f) {
        // Clears the model of the previous call, so that a summary that failed to open would not
        // pass with the old pages.
        model.reset();
        izbori.izbori[S("Izv_Opsti")].push_back(
            [&](QObject* o) { model = qobject_cast<Izv_Opsti*>(o)->rptIzvor; });
        f.ZbirnoPoIzvoru();
        return test::tekstoviStrana(model);
    };
    // The list is not shown and no period is set; the dates expected below are its own starting
    // period, the year of the fixed clock.
    ListaPromena f;
    QStringList t = prikazi(f);
    ASSERT_FALSE(t.isEmpty());
    EXPECT_TRUE(t.contains(QString::fromUtf8("Prenos OS između organizacionih jedinica")));
    EXPECT_TRUE(t.contains(S("Od:01.01.2026 do: 31.12.2026")));
    EXPECT_TRUE(t.contains(S("Ukupno:")));
    EXPECT_FALSE(t.contains(S("Magacin")));

    const int os = sredstvo(S("9"));
    ASSERT_TRUE(clsPromeneLokacijaOS().Proknjizi(promena(os, 2)));
    promena(os, 1, 2);  // not posted: not summed
    t = prikazi(f);
    EXPECT_TRUE(t.contains(S("Uprava")));
    EXPECT_TRUE(t.contains(S("Magacin")));
    // With one source unit and one target the same amount stands three times: in the target's
    // line, in the unit's total and in the grand total. The present value 246.91 - 66.67 = 180.24
    // does the same.
    EXPECT_EQ(t.count(S("246,91")), 3) << t.join(S("|")).toStdString();
    EXPECT_EQ(t.count(S("180,24")), 3);
}

// The list by period (the end by day), source and target unit and inventory numbers; a zero
// bound is none.
TEST_F(PromeneLokacijaDb, IzborListe) {
    const int a = sredstvo(S("101")), b = sredstvo(S("105"));
    promena(a, 1, 1, danPromene(2026, 3, 1));
    promena(b, 1, 2, danPromene(2026, 3, 2));
    // Built by hand because promena moves from ojA to ojB, and the filters by unit need a change
    // in the other direction.
    PromenaLokacije nazad;
    nazad.lngOsId = b;
    nazad.lngOjIdIzvor = ojB;
    nazad.lngOjIdPonor = ojA;
    nazad.lngRedBr = 3;
    nazad.strBrDok = S("P-3");
    nazad.dtDatum = danPromene(2026, 4, 1);
    nazad.lngKolicina = 1;
    ASSERT_GT(clsPromeneLokacijaOS().Dodaj(nazad), 0);
    struct Slucaj {
        const char* opis;
        // An empty QDateTime leaves that side of the period open. The underscore is there because
        // do is a keyword.
        QDateTime od, do_;
        bool saIzvorom, saPonorom;
        const char *invOd, *invDo;
        QStringList redovi;
    };
    // Changes 1, 2 and 3 fall on 1 March, 2 March and 1 April, and both bounds take in their own
    // day, so 2 March as either end keeps change 2. Change 1 is for asset 101, the others for 105,
    // so the bound "102", which no asset has, parts them.
    const Slucaj slucajevi[] = {
        {"sve", {}, {}, false, false, "", "", {S("1"), S("2"), S("3")}},
        {"do dana", {}, danPromene(2026, 3, 2), false, false, "", "", {S("1"), S("2")}},
        {"od dana", danPromene(2026, 3, 2), {}, false, false, "", "", {S("2"), S("3")}},
        {"izvor B", {}, {}, true, false, "", "", {S("3")}},
        {"ponor B", {}, {}, false, true, "", "", {S("1"), S("2")}},
        {"inventarni", {}, {}, false, false, "102", "", {S("2"), S("3")}},
        {"inventarni do", {}, {}, false, false, "", "102", {S("1")}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        clsPromeneLokacijaOS k;
        // A unit id of 0 leaves that unit out of the conditions.
        k.Izlistaj(c.od, c.do_, c.saIzvorom ? ojB : 0, c.saPonorom ? ojB : 0,
                   QLatin1String(c.invOd), QLatin1String(c.invDo));
        QStringList redovi;
        // Walking a clone leaves the position of rsLista alone. There is no MoveFirst, so the loop
        // counts on the clone standing on its first row.
        for (RecordSet r = k.rsLista.Clone(); !r.Eof(); r.MoveNext())
            redovi << r.value(S("Plos_Red_Br")).toString();
        EXPECT_EQ(redovi, c.redovi);
    }
}

#undef S

}  // namespace
