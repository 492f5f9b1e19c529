/*
 * Checks the stock helpers of modLager: half-step rounding, availability warnings, default
 * locations, forced posting, stock and card comparison, line checks and the access code prompt.
 * Apart from the rounding test, the cases run on a fixture with a database, and they steer the
 * code through session switches, through providers registered under test codes, and through a
 * handler that answers modal dialogs in place of a user. Results are read from return values, from
 * the messages collected in poruke and from the tables. Session, registrations and handler outlive
 * a single test, so the fixture resets them after each one.
 */
#include "stock/modLager.h"
#include "data/Upisnik.h"

#include "core/Modalno.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dokumenti/StavkeDokumenta.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/pozicije/Rezervacije.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QFile>
#include <functional>

using namespace zorel;

namespace {

// The expected values fit doubling, rounding to a whole number and halving: 2.24 gives 4.48, then
// 4, then 2, while 2.25 gives 4.5, then 5, then 2.5. Negative values go to the nearest half too,
// so -0.3 becomes -0.5. Halves are exact in binary, which makes the plain equality check valid.
TEST(modLager, ZaokruziNaPola) {
    const std::pair<double, double> slucajevi[] = {{2.24, 2}, {2.25, 2.5},      {2.74, 2.5},
                                                   {2.75, 3}, {-0.3, -0.5},     {-0.8, -1},
                                                   {3, 3},    {0.1 + 0.15, 0.5}};
    for (const auto& [broj, ocekivano] : slucajevi)
        EXPECT_EQ(modLager::ZaokruziNaPola(broj), ocekivano) << broj;
}

class modLagerDb : public test::BazaTest {
  protected:
    // The handler looks at odgovor when a dialog opens, not when it is installed, so a test may
    // set its answer later. Without an answer a dialog returns 0 and cannot block the run waiting
    // for a user.
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        sesija().blnPrisutan = false;
        sesija().strTipIR.clear();
        Modalno::postaviRukovaoca([this](QObject* f) { return odgovor ? odgovor(f) : 0; });
    }
    // The handler goes first because it captures this fixture and must not outlive it. The codes
    // are deregistered after every test, including those that registered nothing, so a new test
    // that registers under another code has to add its own removal here. The base class is torn
    // down last.
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        Knjizenje::odjavi(QStringLiteral("TST"));
        StavkeDokumenta::odjavi(QStringLiteral("TST"));
        Rezervacije::odjavi(Rezervacije::Vrsta::Predracuni, QStringLiteral("test"));
        Sesija& s = sesija();
        s.lngKomId = 0;
        s.strTipIR.clear();
        s.blnPredracunskeKolicine = false;
        s.blnProveravatiLager = false;
        s.strIniFile.clear();
        BazaTest::TearDown();
    }
    // Returns the first value of the result as a number, which for an INSERT with RETURNING is the
    // new key. A Null or missing value becomes 0.
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    // The name is built from the number, so number 2 becomes "Lager 2"; the name checks depend on
    // this. The default firm 1 is the one SetUp makes active.
    int lager(int redBr, bool maloprodaja = false, int firma = 1) {
        test::dodajFirmu(db(), firma);
        return id(
            QStringLiteral(
                "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Maloprodaja, Zlg_Aktivan) "
                "VALUES (:k, :r, :n, :m, -1) RETURNING Zlg_Id"),
            {{QStringLiteral("k"), firma},
             {QStringLiteral("r"), redBr},
             {QStringLiteral("n"), QStringLiteral("Lager %1").arg(redBr)},
             {QStringLiteral("m"), maloprodaja ? -1 : 0}});
    }
    // Goes through Shema because the test tables use words such as @ID@ and LOGICKI that are not
    // plain SQL.
    void ddl(const char* sql) { Shema::izvrsiDdl(db(), QLatin1String(sql)); }

    // Plays the user for a modal dialog: it may set properties on the form, and its return value
    // becomes the dialog's result.
    std::function<int(QObject*)> odgovor;
    test::TestRukovalac poruke;
};

// An article without a position shows a balance of 0; a service never gets the message nor
// has reservations subtracted; reservations warn only with "PREDRACUNSKE KOLICINE" on.
TEST_F(modLagerDb, ProveriRaspolozivost) {
    const int zlg = lager(1);
    const int rob = id(QStringLiteral(
        "INSERT INTO Roba (Kom_Id, Rob_Sifra, Rob_Naziv) VALUES (1, 'A', 'A') RETURNING Rob_Id"));
    ddl("CREATE TABLE T_Predracun (Zlg_Id INTEGER, Rob_Id INTEGER, Datum DATETIME, Vazi_Do "
        "DATETIME, Kolicina DOUBLE PRECISION);");
    Sql::izvrsi(
        db(),
        QStringLiteral("INSERT INTO T_Predracun (Zlg_Id, Rob_Id, Kolicina) VALUES (:z, :r, 3)"),
        {{QStringLiteral("z"), zlg}, {QStringLiteral("r"), rob}});
    {
        // The braces limit the life of zamene to the registration itself. The registered query
        // supplies the reservations, here 3 pieces with both dates left Null.
        Zamene zamene;
        Rezervacije::registruj(
            {Rezervacije::Vrsta::Predracuni, QStringLiteral("test"),
             QStringLiteral("SELECT Zlg_Id, Rob_Id, Datum, Vazi_Do, Kolicina FROM T_Predracun")});
    }
    RecordSet zaglavlje = RecordSet::napravi({{QStringLiteral("Otp"), AdoTip::adInteger, 4},
                                              {QStringLiteral("Zlg_Id"), AdoTip::adInteger, 4},
                                              {QStringLiteral("Mag_Id"), AdoTip::adInteger, 4}});
    zaglavlje.AddNew();
    zaglavlje.setValue(QStringLiteral("Otp"), 0);
    zaglavlje.setValue(QStringLiteral("Zlg_Id"), zlg);
    zaglavlje.Update();
    // Builds a new one-row article record for each call, with the cursor on its row. Just the type
    // mark varies, so a different outcome for "ROB" and "USL" comes from the type alone.
    const auto roba = [rob](const char* tip) {
        RecordSet r = RecordSet::napravi({{QStringLiteral("Rob_Id"), AdoTip::adInteger, 4},
                                          {QStringLiteral("Tr_Oznaka"), AdoTip::adVarWChar, 5},
                                          {QStringLiteral("Jm_Oznaka"), AdoTip::adVarWChar, 15}});
        r.AddNew();
        r.setValue(QStringLiteral("Rob_Id"), rob);
        r.setValue(QStringLiteral("Tr_Oznaka"), QLatin1String(tip));
        r.setValue(QStringLiteral("Jm_Oznaka"), QStringLiteral("kom"));
        r.Update();
        return r;
    };
    // Empties the collected messages as it reads them, so each check sees just what came since the
    // previous call. Anything else needed from a message, such as its icon, must be read before
    // calling this.
    const auto tekstovi = [&] {
        QStringList t;
        for (const auto& p : poruke.poruke) t << p.naslov + QLatin1Char('|') + p.tekst;
        poruke.poruke.clear();
        return t;
    };
    // The result is true even though a message appears: the shortage warns and does not refuse the
    // line.
    EXPECT_TRUE(modLager::ProveriRaspolozivost(zaglavlje, roba("ROB"), 2));
    EXPECT_EQ(tekstovi(), QStringList{QStringLiteral("Izlazni ra~un|Na lageru imate 0 kom")});
    EXPECT_TRUE(modLager::ProveriRaspolozivost(zaglavlje, roba("USL"), 2));
    EXPECT_TRUE(tekstovi().isEmpty());

    // 10 in and 5 out leave a balance of 5. Asking for 6 warns, and asking for 4 is silent
    // although 3 are reserved, because the reservation switch is still off.
    Sql::izvrsi(
        db(),
        QStringLiteral(
            "INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl) VALUES (:z, :r, 10, 5)"),
        {{QStringLiteral("z"), zlg}, {QStringLiteral("r"), rob}});
    modLager::ProveriRaspolozivost(zaglavlje, roba("ROB"), 6);
    EXPECT_EQ(tekstovi(), QStringList{QStringLiteral("Izlazni ra~un|Na lageru imate 5 kom")});
    modLager::ProveriRaspolozivost(zaglavlje, roba("ROB"), 4);
    EXPECT_TRUE(tekstovi().isEmpty());
    // With the switch on, the 3 reserved pieces come off the balance: 5 - 3 = 2, which no longer
    // covers 4. Two messages follow, the reserved quantity first and the remaining one second.
    sesija().blnPredracunskeKolicine = true;
    modLager::ProveriRaspolozivost(zaglavlje, roba("ROB"), 4);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tip, 2);
    EXPECT_EQ(poruke.poruke[0].ikona, 2);
    EXPECT_EQ(tekstovi(), (QStringList{QStringLiteral("Ra~un|Robe ima, ali je rezervisana(3.00)"),
                                       QStringLiteral("Ra~un|Raspolo`iva koli~ina: 2.00")}));
    modLager::ProveriRaspolozivost(zaglavlje, roba("USL"), 4);
    EXPECT_TRUE(tekstovi().isEmpty());
    // A header with Otp set to 1 skips the check, so even 100 pieces against a balance of 5 give
    // no message.
    zaglavlje.setValue(QStringLiteral("Otp"), 1);
    zaglavlje.Update();
    modLager::ProveriRaspolozivost(zaglavlje, roba("ROB"), 100);
    EXPECT_TRUE(tekstovi().isEmpty());
}

// One matching location gives its id; two give nothing unless the first is asked for or the
// layout is "KOLMAR" or "SEVRA" (the lowest number then); conditions are typed.
TEST_F(modLagerDb, PodrazumevaniLager) {
    EXPECT_EQ(modLager::DajPodrazumevaniZlgId(), QString());
    // The location with number 2 is inserted before the one with number 1, so the lowest number
    // and the lowest id differ. The location of firm 2 must not count, otherwise the single match
    // expected next would become two.
    const int drugi = lager(2, true);
    lager(9, true, 2);
    EXPECT_EQ(modLager::DajPodrazumevaniZlgId(), QString::number(drugi));
    const int prvi = lager(1);
    using K = UslovZLG::Kolona;
    struct Slucaj {
        const char* tip;
        QVector<UslovZLG::Deo> uslov;
        bool prvi;
        QString ocekivano;
        QString naziv;
    };
    // With two locations the choice is ambiguous and the result is empty, unless prvi or the
    // layout settles it. The name lookup takes no such flag, which is why the second case expects
    // an id but no name. The retail condition leaves one match, number 2, so no tie-break is
    // needed.
    const Slucaj slucajevi[] = {
        {"", {}, false, QString(), QString()},
        {"", {}, true, QString::number(prvi), QString()},
        {"KOLMAR", {}, false, QString::number(prvi), QStringLiteral("Lager 1")},
        {"SEVRA", {}, false, QString::number(prvi), QStringLiteral("Lager 1")},
        {"",
         {UslovZLG::jeste(K::Maloprodaja)},
         false,
         QString::number(drugi),
         QStringLiteral("Lager 2")},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.tip);
        sesija().strTipIR = QLatin1String(s.tip);
        EXPECT_EQ(modLager::DajPodrazumevaniZlgId(s.uslov, s.prvi), s.ocekivano);
        EXPECT_EQ(modLager::DajPodrazumevaniNazivLagera(s.uslov), s.naziv);
    }
    EXPECT_EQ(modLager::DajNazivLagera(drugi), QStringLiteral("Lager 2"));
    EXPECT_EQ(modLager::DajNazivLagera(drugi + 100), QString());
    EXPECT_FALSE(modLager::ImaMagacine());
}

// Numbering per location follows the firm's setting of the type; an unknown code is false.
TEST_F(modLagerDb, BrDokPoLageru) {
    clsDokument dok;
    const int ir = dok.NadjiPoOznaci(QStringLiteral("IR"));
    // Stops here if the type is not seeded, since setting up a document type with id 0 would make
    // the later checks meaningless.
    ASSERT_GT(ir, 0);
    EXPECT_FALSE(modLager::BrDokPoLageru(QStringLiteral("IR")));
    dok.PodesiDokumentKomitenta(ir, false, false, true);
    EXPECT_TRUE(modLager::BrDokPoLageru(QStringLiteral("IR")));
    // The setting was stored for firm 1, so switching the active firm is enough to lose it.
    sesija().lngKomId = 2;
    EXPECT_FALSE(modLager::BrDokPoLageru(QStringLiteral("IR")));
    EXPECT_FALSE(modLager::BrDokPoLageru(QStringLiteral("NEMA")));
}

// The forced commands set and clear a registered header's posted flag by its key; a table or
// column that is not a registered header's flag is refused before any SQL runs; a declared stock
// flag of another name counts as one.
TEST_F(modLagerDb, NasilnoKnjizenje) {
    // The table carries two flags: Tz_Proknjizeno_Rob, accepted although the registration does not
    // name it, and Tz_Knj, accepted because the registration declares it.
    ddl("CREATE TABLE T_Zaglavlje (Tz_Id @ID@, Tz_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL, "
        "Tz_Knj LOGICKI DEFAULT 0 NOT NULL, Tz_Opis VARCHAR(20));");
    {
        Zamene zamene;
        // Both callbacks return true without touching the table, so any flag change seen below was
        // written by the forced commands themselves.
        Knjizenje::registruj(QStringLiteral("TST"),
                             {.Proknjizi = [](int&) { return true; },
                              .Rasknjizi = [](int&) { return true; },
                              .zaglavlje = {QStringLiteral("T_Zaglavlje"), QStringLiteral("Tz_Id"),
                                            QStringLiteral("Tz_Knj")}});
    }
    const int a =
        id(QStringLiteral("INSERT INTO T_Zaglavlje (Tz_Opis) VALUES ('a') RETURNING Tz_Id"));
    const int b =
        id(QStringLiteral("INSERT INTO T_Zaglavlje (Tz_Opis) VALUES ('b') RETURNING Tz_Id"));
    const QString t = QStringLiteral("T_Zaglavlje"), k = QStringLiteral("Tz_Proknjizeno_Rob"),
                  kl = QStringLiteral("Tz_Id");
    EXPECT_FALSE(modLager::JeProknjizen({}, t, k, kl, a));
    modLager::NasilnoProknjizi(QStringLiteral("Test"), t, k, kl, a);
    EXPECT_TRUE(modLager::JeProknjizen({}, t, k, kl, a));
    // The second row proves that the update was limited to the given key. A key that no row has
    // reads as not posted and raises no error.
    EXPECT_FALSE(modLager::JeProknjizen({}, t, k, kl, b));
    EXPECT_FALSE(modLager::JeProknjizen({}, t, k, kl, b + 100));
    // Table and key are given in another letter case to show that names are matched to the
    // registration without regard to case.
    modLager::NasilnoRasknjizi({}, QStringLiteral("t_zaglavlje"), k, QStringLiteral("TZ_ID"), a);
    EXPECT_FALSE(modLager::JeProknjizen({}, t, k, kl, a));
    modLager::NasilnoProknjizi({}, t, QStringLiteral("Tz_Knj"), kl, b);
    EXPECT_TRUE(modLager::JeProknjizen({}, t, QStringLiteral("Tz_Knj"), kl, b));
    EXPECT_FALSE(modLager::JeProknjizen({}, t, QStringLiteral("Tz_Knj"), kl, a));
    modLager::NasilnoRasknjizi({}, t, QStringLiteral("Tz_Knj"), kl, b);

    // Table and column names cannot be bound as SQL parameters, so they are accepted by matching
    // them to a registration. The cases break one part each: an unregistered table, a column that
    // is no posting flag, a flag name with extra SQL after it, and a key column other than the
    // registered one.
    const struct {
        const char *tabela, *kolona, *kljuc;
    } odbijeni[] = {
        {"Zag_Lag", "Zlg_Aktivan", "Zlg_Id"},
        {"T_Zaglavlje", "Tz_Opis", "Tz_Id"},
        {"T_Zaglavlje", "Tz_Proknjizeno_Rob = -1 --", "Tz_Id"},
        {"T_Zaglavlje", "Tz_Proknjizeno_Rob", "Tz_Opis"},
    };
    for (const auto& o : odbijeni) {
        EXPECT_THROW(modLager::NasilnoProknjizi({}, QLatin1String(o.tabela),
                                                QLatin1String(o.kolona), QLatin1String(o.kljuc), a),
                     std::exception)
            << o.kolona;
        EXPECT_THROW(modLager::JeProknjizen({}, QLatin1String(o.tabela), QLatin1String(o.kolona),
                                            QLatin1String(o.kljuc), a),
                     std::exception);
    }
    // Row a was already cleared above, so a count of 0 shows that none of the refused calls
    // reached the table.
    EXPECT_EQ(
        Sql::skalar(
            db(), QStringLiteral("SELECT COUNT(*) FROM T_Zaglavlje WHERE Tz_Proknjizeno_Rob <> 0"))
            .toInt(),
        0);
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Zag_Lag")).toInt(), 0);
}

// The stock and card check counts only the active firm's disagreeing positions, and only with
// "PROVERAVATI LAGER" on.
TEST_F(modLagerDb, ProveriLagerIKarticu) {
    const int nas = lager(1);
    const int tudji = lager(1, false, 2);
    const int robId =
        Sql::skalar(db(), QStringLiteral("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, "
                                         "Rob_NAZIV) VALUES (1, 3, 13, 'K1', 'K1') RETURNING "
                                         "Rob_Id"))
            .toInt();
    // A position holding stock that no card movement brought disagrees with its card.
    const auto neslaganje = [&](int zlgId) {
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul) VALUES (:z, "
                                   ":r, 1)"),
                    {{QStringLiteral("z"), zlgId}, {QStringLiteral("r"), robId}});
    };
    // The position of firm 2 disagrees first. The check passes with the switch off because it is
    // not made, and with the switch on because firm 1 has no disagreement yet.
    neslaganje(tudji);
    EXPECT_TRUE(modLager::ProveriLagerIKarticu(QStringLiteral("PRI"), 1));
    sesija().blnProveravatiLager = true;
    EXPECT_TRUE(modLager::ProveriLagerIKarticu(QStringLiteral("PRI"), 1));
    neslaganje(nas);
    EXPECT_FALSE(modLager::ProveriLagerIKarticu(QStringLiteral("PRI"), 1));
    // The disagreement of firm 1 is still stored, so this true comes from the switch alone.
    sesija().blnProveravatiLager = false;
    EXPECT_TRUE(modLager::ProveriLagerIKarticu(QStringLiteral("PRI"), 1));
}

// Zero quantity and zero selling price warn, the purchase price does not; clean lines: true.
TEST_F(modLagerDb, ProveraStavki) {
    {
        Zamene zamene;
        StavkeDokumenta::registruj(
            QStringLiteral("TST"), {.stavke = [](const QSqlDatabase&, int, int id) {
                RecordSet rs =
                    RecordSet::napravi({{QStringLiteral("Sifra"), AdoTip::adVarWChar, 20},
                                        {QStringLiteral("Kol_Ul"), AdoTip::adDouble, 8},
                                        {QStringLiteral("Kol_Izl"), AdoTip::adDouble, 8},
                                        {QStringLiteral("Pros_Cena"), AdoTip::adDouble, 8},
                                        {QStringLiteral("Prod_Cena"), AdoTip::adDouble, 8}});
                const double red[2][4] = {{5, 0, 10, 12}, {0, 0, 10, 0}};
                for (int i = 0; i < (id == 1 ? 1 : 2); ++i) {
                    rs.AddNew();
                    rs.setValue(QStringLiteral("Sifra"), QStringLiteral("A"));
                    rs.setValue(QStringLiteral("Kol_Ul"), red[i][0]);
                    rs.setValue(QStringLiteral("Kol_Izl"), red[i][1]);
                    rs.setValue(QStringLiteral("Pros_Cena"), red[i][2]);
                    rs.setValue(QStringLiteral("Prod_Cena"), red[i][3]);
                    rs.Update();
                }
                return rs;
            }});
    }
    EXPECT_TRUE(modLager::ProveraStavki(QStringLiteral("TST"), 1));
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_FALSE(modLager::ProveraStavki(QStringLiteral("TST"), 2));
    QStringList t;
    for (const auto& p : poruke.poruke) {
        EXPECT_EQ(p.naslov, QStringLiteral("Provera stavki!"));
        EXPECT_EQ(p.tip, 2);
        t << p.tekst;
    }
    // One line breaks both rules and both are reported, so the check does not stop at the first
    // problem. The quantity message comes before the price message.
    EXPECT_EQ(t, (QStringList{QStringLiteral("Imate stavku sa 0 koli~inom!!!"),
                              QStringLiteral("Imate stavku sa 0 prodajnom cenom!!!")}));
}

// The maintenance code from the settings, typed into the prompt: only the same number passes;
// a wrong, cancelled or unset one fails without a message.
TEST_F(modLagerDb, PristupniKod) {
    const QString ini = folder() + QStringLiteral("/klijent.ini");
    sesija().strIniFile = ini;
    // Each call replaces the whole file, and the QFile closes when the lambda returns, so the
    // content is on disk before the code is read. The path stays the same between cases, so a
    // value remembered from an earlier case would make later ones fail.
    const auto podesi = [&](const char* sadrzaj) {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(sadrzaj);
    };
    struct Slucaj {
        const char* ini;
        const char* uneto;
        bool potvrdjeno;
        bool ocekivano;
    };
    // Spaces around the number are ignored, and the right number still fails when the prompt is
    // cancelled. An empty entry does not pass as equal to a missing setting. The default is
    // accepted just while the settings hold no code; once they do, it is refused.
    const Slucaj slucajevi[] = {
        {"[Odrzavanje]\nPristupniKod=4321\n", "4321", true, true},
        {"[Odrzavanje]\nPristupniKod=4321\n", " 4321 ", true, true},
        {"[Odrzavanje]\nPristupniKod=4321\n", "1234", true, false},
        {"[Odrzavanje]\nPristupniKod=4321\n", "4321", false, false},
        {"[Odrzavanje]\n", "", true, false},
        // Without a code of its own the installation takes the default.
        {"[Odrzavanje]\n", "8361", true, true},
        {"[Odrzavanje]\nPristupniKod=4321\n", "8361", true, false},
    };
    for (const Slucaj& s : slucajevi) {
        podesi(s.ini);
        bool upitan = false;
        // Fills in the form as a user would and records whether it was the code form that opened.
        // Without that record, the cases expecting false would also pass if no prompt appeared.
        // The lambda holds references to this pass's locals, so it is assigned anew for each case.
        odgovor = [&](QObject* f) {
            upitan = f->objectName() == QLatin1String(modLager::kFormaKoda);
            f->setProperty("strKod", QLatin1String(s.uneto));
            f->setProperty("blnIzbor", s.potvrdjeno);
            return s.potvrdjeno ? 1 : 0;
        };
        EXPECT_EQ(modLager::ProveriPristupniKod(), s.ocekivano) << s.uneto;
        EXPECT_TRUE(upitan);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
