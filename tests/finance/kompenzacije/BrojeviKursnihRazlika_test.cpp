// Exchange-difference calculations entered at once on several workstations: each takes the
// dialog's steps (the proposals when it opens, then the add), and no ordinal or number is
// stored twice; the save's rules for a proposal, a typed number and a change, and what the
// dialog says; an upgrade of a database that holds repeats.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "finance/kompenzacije/F_Obracun_Kursnih_Razlika_Det.h"
#include "finance/kompenzacije/clsObracunKursnihRazlika.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"
#include "ui/forma/VezaPolje.h"

#include <QLabel>
#include <QLineEdit>

using namespace zorel;

namespace {

QString tBrojeviOkr(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakOkr = "ZOREL_RADNE_STANICE_OKR";
constexpr int kObracunaOkr = 200;  // per round, shared by its workstations

QDateTime danBrojeviOkr(int godina, int mesec = 3, int dan = 31) {
    return QDateTime(QDate(godina, mesec, dan), QTime(0, 0));
}

int evroOkr() {
    return Sql::skalar(modBaza::cnBaza(),
                       tBrojeviOkr("SELECT Val_Id FROM Valute WHERE Val_Oznaka = 'EUR'"))
        .toInt();
}

// The dialog's add at the rate 117.
int obracunOkr(clsObracunKursnihRazlika& k, int redBr, const QString& broj,
               const QDateTime& datum) {
    return k.Dodaj(evroOkr(), redBr, broj, datum, 117, QString());
}

// The dialog's proposals, kept in the class as the dialog keeps them.
int predlogOkr(clsObracunKursnihRazlika& k) {
    const int rb = clsObracunKursnihRazlika::PredlogRednogBroja();
    k.strPredlozeniBrDok = clsObracunKursnihRazlika::BrojOd(rb);
    return rb;
}

// A workstation: its share of a round; nothing said.
TEST(RadneStaniceKursnihRazlika, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakOkr);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviKursnihRazlikaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    for (int i = 0; i < broj; ++i) {
        clsObracunKursnihRazlika k;
        const int redBr = predlogOkr(k);
        ASSERT_GT(obracunOkr(k, redBr, k.strPredlozeniBrDok, QDateTime(Sat::danas(), QTime(0, 0))),
                  0)
            << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviKursnihRazlikaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int jedan(const char* sql, int id = 0) const {
        return Sql::skalar(db(), tBrojeviOkr(sql), {{tBrojeviOkr("z"), id}}).toInt();
    }
    int dokumenata() const { return jedan("SELECT COUNT(*) FROM Zag_Obracuni_Kursnih_Razlika"); }
    int redBr(int id) const {
        return jedan("SELECT Zokr_Red_Br FROM Zag_Obracuni_Kursnih_Razlika WHERE Zokr_Id = :z", id);
    }
    QString broj(int id) const {
        return Sql::skalar(
                   db(),
                   tBrojeviOkr(
                       "SELECT Zokr_Br_Dok FROM Zag_Obracuni_Kursnih_Razlika WHERE Zokr_Id = :z"),
                   {{tBrojeviOkr("z"), id}})
            .toString();
    }
};

TEST_F(BrojeviKursnihRazlikaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceKursnihRazlika.Dete", kZadatakOkr, konString(), kObracunaOkr,
        tBrojeviOkr("SELECT COUNT(*), COUNT(DISTINCT Zokr_Red_Br), MIN(Zokr_Red_Br), "
                    "MAX(Zokr_Red_Br), COUNT(DISTINCT Zokr_Br_Dok), "
                    "MIN(CAST(SUBSTR(Zokr_Br_Dok, 1, LENGTH(Zokr_Br_Dok) - 3) AS INTEGER)), "
                    "MAX(CAST(SUBSTR(Zokr_Br_Dok, 1, LENGTH(Zokr_Br_Dok) - 3) AS INTEGER)) FROM "
                    "Zag_Obracuni_Kursnih_Razlika WHERE Kom_Id = 1"));
}

// The add, in order: a proposal is kept while free; a typed ordinal or number is kept while no
// other calculation of the firm dated in its year has it; a taken ordinal becomes the next free
// one, a taken typed number is refused (nothing written), a taken proposed number becomes that
// of the first free ordinal with a free number. Then a proposal taken meanwhile, changes and a
// repeat that comes another way.
TEST_F(BrojeviKursnihRazlikaDb, PravilaSnimanja) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    test::dodajFirmu(db(), 2);
    test::TestRukovalac poruke;
    struct Slucaj {
        const char* opis;
        int firma;
        int redBr;         // 0: the proposal's
        const char* broj;  // nullptr: the proposal's
        int godina;
        int sacuvanRedBr;     // 0: refused
        const char* sacuvan;  // refused: the reason
    };
    const Slucaj slucajevi[] = {
        {"predlog", 1, 0, nullptr, 2026, 1, "1/26"},
        {"otkucan slobodan", 1, 7, "10/26", 2026, 7, "10/26"},
        {"predlog posle otkucanih", 1, 0, nullptr, 2026, 8, "8/26"},
        {"otkucan zauzet broj", 1, 20, "1/26", 2026, 0, "Broj dokumenta ve} postoji !"},
        {"otkucan zauzet redni broj", 1, 1, "50/26", 2026, 9, "50/26"},
        {"predlog na otkucan broj", 1, 0, nullptr, 2026, 11, "11/26"},
        {"zauzeti u drugoj godini", 1, 1, "1/26", 2025, 1, "1/26"},
        {"druga firma", 2, 1, "1/26", 2026, 1, "1/26"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        sesija().lngKomId = c.firma;
        const int pre = dokumenata();
        clsObracunKursnihRazlika k;
        const int predlozen = predlogOkr(k);
        const int id = obracunOkr(k, c.redBr ? c.redBr : predlozen,
                                  c.broj ? tBrojeviOkr(c.broj) : k.strPredlozeniBrDok,
                                  danBrojeviOkr(c.godina));
        if (!c.sacuvanRedBr) {
            EXPECT_EQ(id, 0);
            EXPECT_EQ(dokumenata(), pre);
            EXPECT_EQ(k.strOdbijeno, tBrojeviOkr(c.sacuvan));
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(k.strOdbijeno.isEmpty());
        EXPECT_EQ(k.lngRedBr, c.sacuvanRedBr);
        EXPECT_EQ(k.strBrDok, tBrojeviOkr(c.sacuvan));
        EXPECT_EQ(redBr(id), c.sacuvanRedBr);
        EXPECT_EQ(broj(id), tBrojeviOkr(c.sacuvan));
    }
    sesija().lngKomId = 1;

    // A proposal another workstation stored meanwhile gives way to the next free ordinal and the
    // number made of it, which the class reports for the dialog to tell.
    clsObracunKursnihRazlika prvi, drugi;
    const int rbPrvog = predlogOkr(prvi), rbDrugog = predlogOkr(drugi);
    EXPECT_EQ(prvi.strPredlozeniBrDok, tBrojeviOkr("12/26"));
    const int idDrugog = obracunOkr(drugi, rbDrugog, drugi.strPredlozeniBrDok, danBrojeviOkr(2026));
    ASSERT_GT(idDrugog, 0);
    const int id = obracunOkr(prvi, rbPrvog, prvi.strPredlozeniBrDok, danBrojeviOkr(2026));
    ASSERT_GT(id, 0);
    EXPECT_EQ(broj(idDrugog), tBrojeviOkr("12/26"));
    EXPECT_EQ(prvi.lngRedBr, 13);
    EXPECT_EQ(prvi.strBrDok, tBrojeviOkr("13/26"));
    EXPECT_EQ(redBr(id), 13);
    EXPECT_EQ(broj(id), tBrojeviOkr("13/26"));

    // A change to a taken number or ordinal (also one moved into the year where it is taken) is
    // refused, the row as it was; values kept as they stand are not asked; free ones are taken.
    const int menjan = jedan(
        "SELECT Zokr_Id FROM Zag_Obracuni_Kursnih_Razlika WHERE Kom_Id = 1 AND Zokr_Br_Dok = "
        "'10/26'");
    const struct {
        const char* opis;
        int redBr;
        const char* broj;
        int godina;
        const char* odbijeno;  // nullptr: changed
    } izmene[] = {
        {"zauzet broj", 7, "11/26", 2026, "Broj dokumenta ve} postoji !"},
        {"zauzet redni broj", 8, "10/26", 2026, "Redni broj ve} postoji !"},
        {"isti", 7, "10/26", 2026, nullptr},
        {"u godinu gde je redni broj zauzet", 1, "10/26", 2025, "Redni broj ve} postoji !"},
        {"u godinu gde je broj zauzet", 7, "1/26", 2025, "Broj dokumenta ve} postoji !"},
        {"u drugu godinu", 7, "10/26", 2025, nullptr},
        {"nazad", 7, "10/26", 2026, nullptr},
        {"slobodan", 70, "70/26", 2026, nullptr},
    };
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.opis);
        const QString bio = broj(menjan);
        const int bioRedBr = redBr(menjan);
        clsObracunKursnihRazlika k;
        const bool izmenjen = k.Izmeni(menjan, evroOkr(), c.redBr, tBrojeviOkr(c.broj),
                                       danBrojeviOkr(c.godina), 117, QString());
        EXPECT_EQ(izmenjen, c.odbijeno == nullptr);
        if (c.odbijeno) {
            EXPECT_EQ(k.strOdbijeno, tBrojeviOkr(c.odbijeno));
            EXPECT_EQ(broj(menjan), bio);
            EXPECT_EQ(redBr(menjan), bioRedBr);
        } else {
            EXPECT_TRUE(k.strOdbijeno.isEmpty());
            EXPECT_EQ(broj(menjan), tBrojeviOkr(c.broj));
            EXPECT_EQ(redBr(menjan), c.redBr);
        }
    }
    EXPECT_TRUE(poruke.poruke.empty());

    // A repeat that comes another way is refused by the indexes.
    for (const char* sql : {"INSERT INTO Zag_Obracuni_Kursnih_Razlika (Kom_Id, Zokr_Red_Br, "
                            "Zokr_Br_Dok, Zokr_Datum) VALUES (1, 99, '1/26', :d)",
                            "INSERT INTO Zag_Obracuni_Kursnih_Razlika (Kom_Id, Zokr_Red_Br, "
                            "Zokr_Br_Dok, Zokr_Datum) VALUES (1, 1, '99/26', :d)"}) {
        SCOPED_TRACE(sql);
        try {
            Sql::izvrsi(db(), tBrojeviOkr(sql), {{tBrojeviOkr("d"), danBrojeviOkr(2026, 5, 5)}});
            ADD_FAILURE() << "ponovljen broj sacuvan";
        } catch (const std::exception& e) {
            EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
        }
    }
}

// The dialog's save: numbers another workstation stored while the dialog was open give way to
// the next free ones, said once and shown; a typed taken number is refused once, the dialog
// open and nothing written.
TEST_F(BrojeviKursnihRazlikaDb, DijalogPriSnimanju) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    test::TestRukovalac poruke;
    const auto otvori = [&](F_Obracun_Kursnih_Razlika_Det& f) {
        f.EditMod = 2;
        f.Ucitaj();
        auto* valuta = qobject_cast<VezaPolje*>(
            f.findChild<QLabel*>(tBrojeviOkr("lblValuta"))->parentWidget());
        valuta->postavi(evroOkr(), tBrojeviOkr("Evro"));
    };
    F_Obracun_Kursnih_Razlika_Det f;
    otvori(f);
    auto* rbr = f.findChild<QLineEdit*>(tBrojeviOkr("txtRbr"));
    auto* brDok = f.findChild<QLineEdit*>(tBrojeviOkr("txtBrDok"));
    ASSERT_EQ(rbr->text(), tBrojeviOkr("1"));
    ASSERT_EQ(brDok->text(), tBrojeviOkr("1/26"));
    clsObracunKursnihRazlika drugi;
    ASSERT_GT(obracunOkr(drugi, 1, tBrojeviOkr("1/26"), danBrojeviOkr(2026)), 0);
    f.cmdSnimi_Click();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst,
              tBrojeviOkr("Broj 1/26 je zauzet; dokument je sa~uvan pod brojem 2/26."));
    EXPECT_EQ(poruke.poruke[0].naslov, tBrojeviOkr("Obracun"));
    EXPECT_EQ(rbr->text(), tBrojeviOkr("2"));
    EXPECT_EQ(brDok->text(), tBrojeviOkr("2/26"));
    ASSERT_GT(f.Zokr_Id, 0);
    EXPECT_EQ(redBr(f.Zokr_Id), 2);
    EXPECT_EQ(broj(f.Zokr_Id), tBrojeviOkr("2/26"));

    poruke.poruke.clear();
    F_Obracun_Kursnih_Razlika_Det g;
    otvori(g);
    g.findChild<QLineEdit*>(tBrojeviOkr("txtBrDok"))->setText(tBrojeviOkr("1/26"));
    const int pre = dokumenata();
    g.cmdSnimi_Click();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviOkr("Broj dokumenta ve} postoji !"));
    EXPECT_NE(g.result(), QDialog::Accepted);
    EXPECT_EQ(g.Zokr_Id, 0);
    EXPECT_EQ(dokumenata(), pre);
}

// A database of the version before the indexes, with repeated ordinals and numbers: the upgrade
// keeps every calculation with its ordinal and number, marks the repeats apart, and then the
// indexes refuse a new repeat; a repeat changed to free values is guarded again; a user with the
// service right is told of the repeated numbers.
TEST_F(BrojeviKursnihRazlikaDb, NadogradnjaSaPonovljenim) {
    for (const char* sql :
         {"DROP INDEX UX_Zag_Obracuni_Kursnih_Razlika_Br_Dok",
          "DROP INDEX UX_Zag_Obracuni_Kursnih_Razlika_Red_Br",
          "ALTER TABLE Zag_Obracuni_Kursnih_Razlika DROP COLUMN Zokr_Br_Dok_Ponovljen",
          "ALTER TABLE Zag_Obracuni_Kursnih_Razlika DROP COLUMN Zokr_Red_Br_Ponovljen",
          "UPDATE Sema_Verzija SET Sv_Verzija = 3 WHERE Sv_Modul = 'finance.kompenzacije'"})
        Sql::izvrsi(db(), tBrojeviOkr(sql));
    Sql::zaboraviKatalog();
    const auto unesi = [&](int rb, int godina, const char* brDok) {
        return Sql::skalar(
                   db(),
                   tBrojeviOkr("INSERT INTO Zag_Obracuni_Kursnih_Razlika (Kom_Id, Zokr_Red_Br, "
                               "Zokr_Br_Dok, Zokr_Datum) VALUES (1, :r, :b, :d) RETURNING "
                               "Zokr_Id"),
                   {{tBrojeviOkr("r"), rb},
                    {tBrojeviOkr("b"), tBrojeviOkr(brDok)},
                    {tBrojeviOkr("d"), danBrojeviOkr(godina, 5, 5)}})
            .toInt();
    };
    const struct {
        int redBr, godina;
        const char* broj;
        bool ponovljen, ponovljenBroj;
    } redovi[] = {
        {4, 2026, "B", false, false}, {4, 2026, "B", true, true},   {4, 2026, "B", true, true},
        {4, 2025, "B", false, false}, {8, 2026, "C", false, false},
    };
    std::vector<int> idovi;
    for (const auto& r : redovi) idovi.push_back(unesi(r.redBr, r.godina, r.broj));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordSet rs = Sql::upit(
            db(),
            tBrojeviOkr("SELECT Zokr_Red_Br, Zokr_Red_Br_Ponovljen, Zokr_Br_Dok, "
                        "Zokr_Br_Dok_Ponovljen FROM Zag_Obracuni_Kursnih_Razlika WHERE Zokr_Id = "
                        ":z"),
            {{tBrojeviOkr("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
        EXPECT_EQ(rs.value(2).toString(), tBrojeviOkr(redovi[i].broj));
        EXPECT_EQ(rs.value(3).toInt(), redovi[i].ponovljenBroj ? idovi[i] : 0);
    }
    EXPECT_THROW(unesi(4, 2026, "D"), std::exception);  // the ordinal
    EXPECT_THROW(unesi(9, 2026, "C"), std::exception);  // the number

    test::TestRukovalac poruke;
    const auto izmeniUpisan = [&](int rb, const char* br) {
        return clsObracunKursnihRazlika().Izmeni(idovi[1], evroOkr(), rb, tBrojeviOkr(br),
                                                 danBrojeviOkr(2026, 5, 5), 117, QString());
    };
    EXPECT_TRUE(izmeniUpisan(4, "B"));  // kept as it stands
    EXPECT_TRUE(izmeniUpisan(40, "E"));
    EXPECT_THROW(unesi(40, 2026, "F"), std::exception);
    EXPECT_THROW(unesi(41, 2026, "E"), std::exception);

    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    PravaSesije::Ponisti();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviOkr("Dokumenti sa istim brojem: OKR B"));
}

}  // namespace
