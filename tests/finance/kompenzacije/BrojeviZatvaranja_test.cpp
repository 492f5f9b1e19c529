// Special closings entered at once on several workstations: each takes the dialog's steps (the
// proposed ordinal when it opens, then the add), and no ordinal is stored twice in a firm and a
// year; the save's rules for a proposal, a typed ordinal and a change; an upgrade of a database
// that holds repeats.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "finance/kompenzacije/F_Zatvaranja_Det.h"
#include "finance/kompenzacije/clsZatvaranje.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"
#include "ui/forma/VezaPolje.h"

#include <QLabel>
#include <QLineEdit>

using namespace zorel;

namespace {

QString tBrojeviZatv(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakZatv = "ZOREL_RADNE_STANICE_ZATV";
constexpr int kZatvaranja = 200;  // per round, shared by its workstations

int jedanZatv(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

QDateTime danZatv(int godina) { return QDateTime(QDate(godina, 3, 1), QTime(0, 0)); }

// The dialog's add with the ordinal in its box; the id.
int zatvaranjeSaBrojem(clsZatvaranje& z, int redBr, const QDateTime& datum) {
    return z.Dodaj(sesija().lngKomId, 0, 0, 0, redBr, tBrojeviZatv("PZ"), datum, datum, 10, 0,
                   false, true, QString());
}

// A workstation: its share of a round; nothing said.
TEST(RadneStaniceZatvaranja, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakZatv);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviZatvaranjaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    for (int i = 0; i < broj; ++i) {
        clsZatvaranje zt;
        const int redBr = clsZatvaranje::SledeciRedniBroj();  // the dialog opens
        ASSERT_GT(zatvaranjeSaBrojem(zt, redBr, QDateTime(Sat::danas(), QTime(0, 0))), 0) << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviZatvaranjaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int zatvaranja() const { return jedanZatv(tBrojeviZatv("SELECT COUNT(*) FROM Zatvaranja")); }
    int redBr(int id) const {
        return jedanZatv(tBrojeviZatv("SELECT Zatv_Red_Br FROM Zatvaranja WHERE Zatv_Id = :z"),
                         {{tBrojeviZatv("z"), id}});
    }
    bool izmeni(clsZatvaranje& z, int id, int rb, int godina) {
        return z.Izmeni(id, 0, 0, 0, rb, tBrojeviZatv("PZ"), danZatv(godina), danZatv(godina), 10,
                        0, false, true, QString());
    }
};

TEST_F(BrojeviZatvaranjaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceZatvaranja.Dete", kZadatakZatv, konString(), kZatvaranja,
        tBrojeviZatv("SELECT COUNT(*), COUNT(DISTINCT Zatv_Red_Br), MIN(Zatv_Red_Br), "
                     "MAX(Zatv_Red_Br) FROM Zatvaranja WHERE Kom_Id = 1"));
}

// The add, in order: a proposal is kept while free; a typed ordinal is kept while no other
// closing of the firm and the year of its date has it, a taken one becomes the next free one
// (the class keeps what it stored, the dialog tells the change). Then a proposal taken
// meanwhile, changes and a repeat that comes another way.
TEST_F(BrojeviZatvaranjaDb, PravilaSnimanja) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    test::TestRukovalac poruke;
    const struct {
        const char* opis;
        int redBr;  // 0: the proposal's
        int godina;
        int sacuvan;
    } slucajevi[] = {
        {"predlog", 0, 2026, 1},
        {"otkucan slobodan", 7, 2026, 7},
        {"predlog posle otkucanog", 0, 2026, 8},
        {"otkucan zauzet", 1, 2026, 9},
        {"zauzet u drugoj godini", 1, 2025, 1},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        clsZatvaranje z;
        const int predlozen = clsZatvaranje::SledeciRedniBroj();
        const int id = zatvaranjeSaBrojem(z, c.redBr ? c.redBr : predlozen, danZatv(c.godina));
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(z.lngRedBr, c.sacuvan);
        EXPECT_EQ(redBr(id), c.sacuvan);
    }

    // A proposal another workstation stored meanwhile gives way to the next free ordinal.
    clsZatvaranje prvi, drugi;
    const int rbPrvog = clsZatvaranje::SledeciRedniBroj();
    const int rbDrugog = clsZatvaranje::SledeciRedniBroj();
    EXPECT_EQ(rbPrvog, 10);
    const int idDrugog = zatvaranjeSaBrojem(drugi, rbDrugog, danZatv(2026));
    const int idPrvog = zatvaranjeSaBrojem(prvi, rbPrvog, danZatv(2026));
    ASSERT_GT(idDrugog, 0);
    ASSERT_GT(idPrvog, 0);
    EXPECT_EQ(redBr(idDrugog), 10);
    EXPECT_EQ(prvi.lngRedBr, 11);
    EXPECT_EQ(redBr(idPrvog), 11);
    EXPECT_TRUE(poruke.poruke.empty());

    // A change to an ordinal another closing of the year has is refused, the row as it was; an
    // ordinal kept as it stands is not asked; a free one, or a move to a year where it is free,
    // is taken.
    const int menjan = jedanZatv(
        tBrojeviZatv("SELECT Zatv_Id FROM Zatvaranja WHERE Zatv_Red_Br = 7 AND Kom_Id = 1"));
    const struct {
        const char* opis;
        int redBr, godina;
        bool izmenjen;
    } izmene[] = {
        {"zauzet", 8, 2026, false},
        {"u godinu gde je zauzet", 1, 2025, false},
        {"isti", 7, 2026, true},
        {"slobodan", 70, 2026, true},
        {"u godinu gde je slobodan", 70, 2025, true},
    };
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const int bio = redBr(menjan);
        clsZatvaranje z;
        EXPECT_EQ(izmeni(z, menjan, c.redBr, c.godina), c.izmenjen);
        EXPECT_EQ(z.blnOdbijeno, !c.izmenjen);
        if (!c.izmenjen) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviZatv("Redni broj ve} postoji !"));
            EXPECT_EQ(poruke.poruke[0].naslov, tBrojeviZatv("Zatvaranja"));
            EXPECT_EQ(redBr(menjan), bio);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(redBr(menjan), c.redBr);
        }
    }

    // A repeat that comes another way is refused by the index; another firm has its own.
    const auto unesi = [&](int kom, int rb) {
        Sql::izvrsi(db(),
                    tBrojeviZatv("INSERT INTO Zatvaranja (Kom_Id, Zatv_Red_Br, Zatv_Datum) VALUES "
                                 "(:k, :r, :d)"),
                    {{tBrojeviZatv("k"), kom},
                     {tBrojeviZatv("r"), rb},
                     {tBrojeviZatv("d"), QDateTime(QDate(2026, 5, 5), QTime(0, 0))}});
    };
    try {
        unesi(1, 1);
        ADD_FAILURE() << "ponovljen redni broj sacuvan";
    } catch (const std::exception& e) {
        EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
        EXPECT_EQ(RedniBroj::PorukaDuplikata(e), tBrojeviZatv("Redni broj ve} postoji !"));
    }
    EXPECT_NO_THROW(unesi(1, 0));  // no ordinal: outside the numbering
    EXPECT_NO_THROW(unesi(1, 0));
}

// The dialog's save: an ordinal another workstation stored while the dialog was open gives way
// to the next free one, said once and shown; a changed ordinal that is taken is refused once,
// the dialog open.
TEST_F(BrojeviZatvaranjaDb, DijalogPriSnimanju) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    test::TestRukovalac poruke;
    const int pl =
        jedanZatv(tBrojeviZatv("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('A') RETURNING Pl_Id"));
    const auto otvori = [&](F_Zatvaranja_Det& f, int editMod, int id) {
        f.EditMod = editMod;
        f.Zatv_Id = id;
        f.Ucitaj();
        f.findChild<QLineEdit*>(tBrojeviZatv("txtBrDok"))->setText(tBrojeviZatv("PZ"));
        auto* veza =
            qobject_cast<VezaPolje*>(f.findChild<QLabel*>(tBrojeviZatv("lblPL"))->parentWidget());
        veza->postavi(pl, tBrojeviZatv("A"));
    };
    F_Zatvaranja_Det f;
    otvori(f, 2, 0);
    auto* rbr = f.findChild<QLineEdit*>(tBrojeviZatv("txtRbr"));
    ASSERT_EQ(rbr->text(), tBrojeviZatv("1"));
    clsZatvaranje drugi;
    ASSERT_GT(zatvaranjeSaBrojem(drugi, 1, danZatv(2026)), 0);
    f.cmdSnimi_Click();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst,
              tBrojeviZatv("Broj 1 je zauzet; dokument je sa~uvan pod brojem 2."));
    EXPECT_EQ(rbr->text(), tBrojeviZatv("2"));
    ASSERT_GT(f.Zatv_Id, 0);
    EXPECT_EQ(redBr(f.Zatv_Id), 2);

    poruke.poruke.clear();
    F_Zatvaranja_Det g;
    otvori(g, 1, f.Zatv_Id);
    g.findChild<QLineEdit*>(tBrojeviZatv("txtRbr"))->setText(tBrojeviZatv("1"));
    g.cmdSnimi_Click();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviZatv("Redni broj ve} postoji !"));
    EXPECT_NE(g.result(), QDialog::Accepted);
    EXPECT_EQ(redBr(f.Zatv_Id), 2);
}

// A database of the version before the index, with repeated ordinals: the upgrade keeps every
// closing with its ordinal, marks the repeats apart, and then the index refuses a new repeat; a
// repeat changed to a free ordinal is guarded again; a user with the service right is told.
TEST_F(BrojeviZatvaranjaDb, NadogradnjaSaPonovljenim) {
    for (const char* sql : {"DROP INDEX UX_Zatvaranja_Red_Br",
                            "ALTER TABLE Zatvaranja DROP COLUMN Zatv_Red_Br_Ponovljen",
                            "DROP INDEX UX_Zag_Obracuni_Kursnih_Razlika_Br_Dok",
                            "DROP INDEX UX_Zag_Obracuni_Kursnih_Razlika_Red_Br",
                            "ALTER TABLE Zag_Obracuni_Kursnih_Razlika DROP COLUMN "
                            "Zokr_Br_Dok_Ponovljen",
                            "ALTER TABLE Zag_Obracuni_Kursnih_Razlika DROP COLUMN "
                            "Zokr_Red_Br_Ponovljen",
                            "UPDATE Sema_Verzija SET Sv_Verzija = 2 WHERE Sv_Modul = "
                            "'finance.kompenzacije'"})
        Sql::izvrsi(db(), tBrojeviZatv(sql));
    Sql::zaboraviKatalog();
    const auto unesi = [&](int rb, int godina) {
        return Sql::skalar(db(),
                           tBrojeviZatv("INSERT INTO Zatvaranja (Kom_Id, Zatv_Red_Br, Zatv_Datum) "
                                        "VALUES (1, :r, :d) RETURNING Zatv_Id"),
                           {{tBrojeviZatv("r"), rb},
                            {tBrojeviZatv("d"), QDateTime(QDate(godina, 5, 5), QTime(0, 0))}})
            .toInt();
    };
    const struct {
        int redBr, godina;
        bool ponovljen;
    } redovi[] = {
        {4, 2026, false}, {4, 2026, true}, {4, 2026, true}, {4, 2025, false}, {8, 2026, false},
    };
    std::vector<int> idovi;
    for (const auto& r : redovi) idovi.push_back(unesi(r.redBr, r.godina));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordSet rs = Sql::upit(
            db(),
            tBrojeviZatv("SELECT Zatv_Red_Br, Zatv_Red_Br_Ponovljen FROM Zatvaranja WHERE "
                         "Zatv_Id = :z"),
            {{tBrojeviZatv("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
    }
    EXPECT_THROW(unesi(4, 2026), std::exception);
    EXPECT_THROW(unesi(8, 2026), std::exception);

    test::TestRukovalac poruke;
    clsZatvaranje z;
    EXPECT_TRUE(izmeni(z, idovi[1], 4, 2026));  // kept as it stands
    EXPECT_TRUE(izmeni(z, idovi[1], 40, 2026));
    EXPECT_THROW(unesi(40, 2026), std::exception);

    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    PravaSesije::Ponisti();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviZatv("Dokumenti sa istim brojem: PZR 4"));
}

}  // namespace
