// VAT calculations entered at once on several workstations: each takes the dialog's steps (the
// proposals when it opens, then the add), and no ordinal or number is stored twice; the save's
// rules for a proposal, a typed number and a change, and what the dialog says; an upgrade of a
// database that holds repeats.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "ledger/pdv/F_Obracun_PDV_Det.h"
#include "ledger/pdv/clsObracunPDV.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

#include <QDateEdit>
#include <QLineEdit>

using namespace zorel;

namespace {

QString tBrojeviPDV(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakPDV = "ZOREL_RADNE_STANICE_PDV";
constexpr int kObracunaPDV = 200;  // per round, shared by its workstations

QDateTime danBrojeviPDV(int godina, int mesec = 3, int dan = 31) {
    return QDateTime(QDate(godina, mesec, dan), QTime(0, 0));
}

// The dialog's add: a calculation of the month ending on `obracun`.
int obracunPDV(clsObracunPDV& k, int redBr, const QString& broj, const QDateTime& obracun) {
    return k.Dodaj(redBr, broj, obracun.addDays(-30), obracun, obracun, QString());
}

// The dialog's proposals, kept in the class as the dialog keeps them.
int predlogPDV(clsObracunPDV& k) {
    k.strPredlozeniBrDok = clsObracunPDV::PredlogBroja();
    return clsObracunPDV::PredlogRednogBroja();
}

// A workstation: its share of a round; nothing said.
TEST(RadneStaniceObracunaPDV, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakPDV);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviObracunaPDVDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    for (int i = 0; i < broj; ++i) {
        clsObracunPDV k;
        const int redBr = predlogPDV(k);
        ASSERT_GT(obracunPDV(k, redBr, k.strPredlozeniBrDok, QDateTime(Sat::danas(), QTime(0, 0))),
                  0)
            << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviObracunaPDVDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int jedan(const char* sql, int id = 0) const {
        return Sql::skalar(db(), tBrojeviPDV(sql), {{tBrojeviPDV("z"), id}}).toInt();
    }
    int dokumenata() const { return jedan("SELECT COUNT(*) FROM Zag_Obr_PDV"); }
    int redBr(int id) const {
        return jedan("SELECT Zop_Red_Br FROM Zag_Obr_PDV WHERE Zop_Id = :z", id);
    }
    QString broj(int id) const {
        return Sql::skalar(db(),
                           tBrojeviPDV("SELECT Zop_Br_Dok FROM Zag_Obr_PDV WHERE Zop_Id = :z"),
                           {{tBrojeviPDV("z"), id}})
            .toString();
    }
};

TEST_F(BrojeviObracunaPDVDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceObracunaPDV.Dete", kZadatakPDV, konString(), kObracunaPDV,
        tBrojeviPDV("SELECT COUNT(*), COUNT(DISTINCT Zop_Red_Br), MIN(Zop_Red_Br), "
                    "MAX(Zop_Red_Br), COUNT(DISTINCT Zop_Br_Dok), MIN(CAST(SUBSTR(Zop_Br_Dok, 1, "
                    "4) AS INTEGER)), MAX(CAST(SUBSTR(Zop_Br_Dok, 1, 4) AS INTEGER)) FROM "
                    "Zag_Obr_PDV WHERE Kom_Id = 1"));
}

// The add, in order: a proposal is kept while free; a typed ordinal is kept while no other
// calculation of the firm dated in its year has it, else it becomes the next free one; a typed
// number is kept while no other calculation of the firm, of any year, has it, else it is
// refused (nothing written). Then a proposal taken meanwhile, changes and a repeat that comes
// another way.
TEST_F(BrojeviObracunaPDVDb, PravilaSnimanja) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    test::dodajFirmu(db(), 2);
    test::TestRukovalac poruke;
    struct Slucaj {
        const char* opis;
        int firma;
        int redBr;            // 0: the proposal's
        const char* broj;     // nullptr: the proposal's
        int godina;           // of the calculation date
        int sacuvanRedBr;     // 0: refused
        const char* sacuvan;  // refused: the reason
    };
    const Slucaj slucajevi[] = {
        {"predlog", 1, 0, nullptr, 2026, 1, "0001/26"},
        {"otkucan slobodan", 1, 7, "0010/26", 2026, 7, "0010/26"},
        {"predlog posle otkucanih", 1, 0, nullptr, 2026, 8, "0011/26"},
        {"otkucan zauzet broj", 1, 20, "0001/26", 2026, 0, "Broj dokumenta ve} postoji !"},
        {"otkucan zauzet redni broj", 1, 1, "0050/26", 2026, 9, "0050/26"},
        {"redni broj druge godine", 1, 1, "0001/25", 2025, 1, "0001/25"},
        {"broj zauzet u drugoj godini", 1, 2, "0001/25", 2024, 0, "Broj dokumenta ve} postoji !"},
        {"druga firma", 2, 1, "0001/26", 2026, 1, "0001/26"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        sesija().lngKomId = c.firma;
        const int pre = dokumenata();
        clsObracunPDV k;
        const int predlozen = predlogPDV(k);
        const int id = obracunPDV(k, c.redBr ? c.redBr : predlozen,
                                  c.broj ? tBrojeviPDV(c.broj) : k.strPredlozeniBrDok,
                                  danBrojeviPDV(c.godina));
        if (!c.sacuvanRedBr) {
            EXPECT_EQ(id, 0);
            EXPECT_EQ(dokumenata(), pre);
            EXPECT_EQ(k.strOdbijeno, tBrojeviPDV(c.sacuvan));
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(k.strOdbijeno.isEmpty());
        EXPECT_EQ(k.lngRedBr, c.sacuvanRedBr);
        EXPECT_EQ(k.strBrDok, tBrojeviPDV(c.sacuvan));
        EXPECT_EQ(redBr(id), c.sacuvanRedBr);
        EXPECT_EQ(broj(id), tBrojeviPDV(c.sacuvan));
    }
    sesija().lngKomId = 1;

    // A proposal another workstation stored meanwhile gives way to the next free ordinal and
    // number, which the class reports for the dialog to tell.
    clsObracunPDV prvi, drugi;
    const int rbPrvog = predlogPDV(prvi), rbDrugog = predlogPDV(drugi);
    EXPECT_EQ(prvi.strPredlozeniBrDok, tBrojeviPDV("0051/26"));
    const int idDrugog = obracunPDV(drugi, rbDrugog, drugi.strPredlozeniBrDok, danBrojeviPDV(2026));
    ASSERT_GT(idDrugog, 0);
    const int id = obracunPDV(prvi, rbPrvog, prvi.strPredlozeniBrDok, danBrojeviPDV(2026));
    ASSERT_GT(id, 0);
    EXPECT_EQ(broj(idDrugog), tBrojeviPDV("0051/26"));
    EXPECT_EQ(prvi.strBrDok, tBrojeviPDV("0052/26"));
    EXPECT_EQ(broj(id), tBrojeviPDV("0052/26"));
    EXPECT_EQ(prvi.lngRedBr, rbPrvog + 1);
    EXPECT_EQ(redBr(id), rbPrvog + 1);

    // A change to a taken number or ordinal (also one moved into the year where it is taken) is
    // refused, the row as it was; a number kept as it stands is not asked; a free one is taken.
    const int menjan =
        jedan("SELECT Zop_Id FROM Zag_Obr_PDV WHERE Kom_Id = 1 AND Zop_Br_Dok = '0010/26'");
    const struct {
        const char* opis;
        int redBr;
        const char* broj;
        int godina;
        const char* odbijeno;  // nullptr: changed
    } izmene[] = {
        {"zauzet broj", 7, "0011/26", 2026, "Broj dokumenta ve} postoji !"},
        {"zauzet broj druge godine", 7, "0001/25", 2026, "Broj dokumenta ve} postoji !"},
        {"zauzet redni broj", 8, "0010/26", 2026, "Redni broj ve} postoji !"},
        {"isti", 7, "0010/26", 2026, nullptr},
        {"u godinu gde je redni broj zauzet", 1, "0010/26", 2025, "Redni broj ve} postoji !"},
        {"u drugu godinu", 7, "0010/26", 2025, nullptr},
        {"nazad, na zauzet redni broj", 1, "0010/26", 2026, "Redni broj ve} postoji !"},
        {"nazad", 7, "0010/26", 2026, nullptr},
        {"slobodan", 70, "0070/26", 2026, nullptr},
    };
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.opis);
        const QString bio = broj(menjan);
        const int bioRedBr = redBr(menjan);
        clsObracunPDV k;
        const QDateTime d = danBrojeviPDV(c.godina);
        const bool izmenjen =
            k.Izmeni(menjan, c.redBr, tBrojeviPDV(c.broj), d.addDays(-30), d, d, QString());
        EXPECT_EQ(izmenjen, c.odbijeno == nullptr);
        if (c.odbijeno) {
            EXPECT_EQ(k.strOdbijeno, tBrojeviPDV(c.odbijeno));
            EXPECT_EQ(broj(menjan), bio);
            EXPECT_EQ(redBr(menjan), bioRedBr);
        } else {
            EXPECT_TRUE(k.strOdbijeno.isEmpty());
            EXPECT_EQ(broj(menjan), tBrojeviPDV(c.broj));
            EXPECT_EQ(redBr(menjan), c.redBr);
        }
    }
    EXPECT_TRUE(poruke.poruke.empty());

    // A repeat that comes another way is refused by the indexes.
    for (const char* sql :
         {"INSERT INTO Zag_Obr_PDV (Kom_Id, Zop_Red_Br, Zop_Br_Dok, Zop_Datum_Obracuna) VALUES "
          "(1, 99, '0001/26', :d)",
          "INSERT INTO Zag_Obr_PDV (Kom_Id, Zop_Red_Br, Zop_Br_Dok, Zop_Datum_Obracuna) VALUES "
          "(1, 1, '0099/26', :d)"}) {
        SCOPED_TRACE(sql);
        try {
            Sql::izvrsi(db(), tBrojeviPDV(sql), {{tBrojeviPDV("d"), danBrojeviPDV(2026, 5, 5)}});
            ADD_FAILURE() << "ponovljen broj sacuvan";
        } catch (const std::exception& e) {
            EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
        }
    }
}

// The dialog's save: numbers another workstation stored while the dialog was open give way to
// the next free ones, said once and shown; a typed taken number is refused once, the dialog
// open and nothing written.
TEST_F(BrojeviObracunaPDVDb, DijalogPriSnimanju) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    test::TestRukovalac poruke;
    F_Obracun_PDV_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    auto* rbr = f.findChild<QLineEdit*>(tBrojeviPDV("txtRbr"));
    auto* brDok = f.findChild<QLineEdit*>(tBrojeviPDV("txtBrDok"));
    ASSERT_EQ(rbr->text(), tBrojeviPDV("1"));
    ASSERT_EQ(brDok->text(), tBrojeviPDV("0001/26"));
    clsObracunPDV drugi;
    ASSERT_GT(obracunPDV(drugi, 1, tBrojeviPDV("0001/26"), danBrojeviPDV(2026)), 0);
    f.cmdSnimi_Click();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst,
              tBrojeviPDV("Broj 0001/26 je zauzet; dokument je sa~uvan pod brojem 0002/26."));
    EXPECT_EQ(poruke.poruke[0].naslov, tBrojeviPDV("Obracun_PDV"));
    EXPECT_EQ(rbr->text(), tBrojeviPDV("2"));
    EXPECT_EQ(brDok->text(), tBrojeviPDV("0002/26"));
    ASSERT_GT(f.Zop_Id, 0);
    EXPECT_EQ(redBr(f.Zop_Id), 2);
    EXPECT_EQ(broj(f.Zop_Id), tBrojeviPDV("0002/26"));

    poruke.poruke.clear();
    F_Obracun_PDV_Det g;
    g.EditMod = 2;
    g.Ucitaj();
    g.findChild<QLineEdit*>(tBrojeviPDV("txtBrDok"))->setText(tBrojeviPDV("0001/26"));
    const int pre = dokumenata();
    g.cmdSnimi_Click();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviPDV("Broj dokumenta ve} postoji !"));
    EXPECT_NE(g.result(), QDialog::Accepted);
    EXPECT_EQ(g.Zop_Id, 0);
    EXPECT_EQ(dokumenata(), pre);
}

// A database of the version before the indexes, with repeated ordinals and numbers: the upgrade
// keeps every calculation with its ordinal and number, marks the repeats apart, and then the
// indexes refuse a new repeat; a repeat changed to free values is guarded again; a user with the
// service right is told of the repeated numbers.
TEST_F(BrojeviObracunaPDVDb, NadogradnjaSaPonovljenim) {
    for (const char* sql : {"DROP INDEX UX_Zag_Obr_PDV_Br_Dok", "DROP INDEX UX_Zag_Obr_PDV_Red_Br",
                            "ALTER TABLE Zag_Obr_PDV DROP COLUMN Zop_Br_Dok_Ponovljen",
                            "ALTER TABLE Zag_Obr_PDV DROP COLUMN Zop_Red_Br_Ponovljen",
                            "UPDATE Sema_Verzija SET Sv_Verzija = 1 WHERE Sv_Modul = 'ledger.pdv'"})
        Sql::izvrsi(db(), tBrojeviPDV(sql));
    Sql::zaboraviKatalog();
    const auto unesi = [&](int rb, int godina, const char* brDok) {
        return Sql::skalar(db(),
                           tBrojeviPDV("INSERT INTO Zag_Obr_PDV (Kom_Id, Zop_Red_Br, Zop_Br_Dok, "
                                       "Zop_Datum_Obracuna) VALUES (1, :r, :b, :d) RETURNING "
                                       "Zop_Id"),
                           {{tBrojeviPDV("r"), rb},
                            {tBrojeviPDV("b"), tBrojeviPDV(brDok)},
                            {tBrojeviPDV("d"), danBrojeviPDV(godina, 5, 5)}})
            .toInt();
    };
    const struct {
        int redBr, godina;
        const char* broj;
        bool ponovljen, ponovljenBroj;
    } redovi[] = {
        {4, 2026, "B", false, false}, {4, 2026, "B", true, true},   {4, 2026, "B", true, true},
        {4, 2025, "B", false, true},  {8, 2026, "C", false, false},
    };
    std::vector<int> idovi;
    for (const auto& r : redovi) idovi.push_back(unesi(r.redBr, r.godina, r.broj));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordSet rs =
            Sql::upit(db(),
                      tBrojeviPDV("SELECT Zop_Red_Br, Zop_Red_Br_Ponovljen, Zop_Br_Dok, "
                                  "Zop_Br_Dok_Ponovljen FROM Zag_Obr_PDV WHERE Zop_Id = :z"),
                      {{tBrojeviPDV("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
        EXPECT_EQ(rs.value(2).toString(), tBrojeviPDV(redovi[i].broj));
        EXPECT_EQ(rs.value(3).toInt(), redovi[i].ponovljenBroj ? idovi[i] : 0);
    }
    EXPECT_THROW(unesi(4, 2026, "D"), std::exception);  // the ordinal
    EXPECT_THROW(unesi(9, 2024, "C"), std::exception);  // the number, of any year

    test::TestRukovalac poruke;
    const auto izmeniUpisan = [&](int rb, const char* br) {
        const QDateTime d = danBrojeviPDV(2026, 5, 5);
        return clsObracunPDV().Izmeni(idovi[1], rb, tBrojeviPDV(br), d, d, d, QString());
    };
    EXPECT_TRUE(izmeniUpisan(4, "B"));  // kept as it stands
    EXPECT_TRUE(izmeniUpisan(40, "E"));
    EXPECT_THROW(unesi(40, 2026, "F"), std::exception);
    EXPECT_THROW(unesi(41, 2026, "E"), std::exception);

    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    PravaSesije::Ponisti();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviPDV("Dokumenti sa istim brojem: PDV B"));
}

}  // namespace
