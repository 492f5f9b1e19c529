// Book letters entered at once on several workstations: each takes the entry dialog's steps
// (the ordinal proposed when it opens, the number of the firm's letters typed, the add), and no
// ordinal or number is stored twice; the save's rules for a proposal, a number made of the
// ordinal, a typed number and a change; the dialog's words; an upgrade of a database that holds
// repeats.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "sales/pisma/F_Pisma_Det.h"
#include "sales/pisma/Pismo.h"
#include "sales/pisma/clsPismo.h"
#include "tests/sales/pisma/PismaEkranDb.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

#include <QLineEdit>
#include <QPushButton>

using namespace zorel;

namespace {

QString tPis(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakPisama = "ZOREL_RADNE_STANICE_PIS";
constexpr int kPisama = 200;  // per round, shared by its workstations

int jedanPis(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

QDateTime danPis(int godina, int mesec = 3) {
    return QDateTime(QDate(godina, mesec, 1), QTime(0, 0));
}

// The ordinal the dialog proposes when it opens.
int predlogPisma() {
    return modStandardneFunkcije::DajSledeciBroj(tPis("Pisma"), tPis("Pis_Red_Br"),
                                                 {{.kolona = tPis("Kom_Id"), .vrednost = 1}});
}

Pismo pismoZa(int pl, int redBr, const QString& brDok, const QDateTime& datum) {
    Pismo p;
    p.komId = 1;
    p.plId = pl;
    p.redBr = redBr;
    p.brDok = brDok;
    p.datum = p.datumKnjizenja = p.valuta = datum;
    p.duguje = 100;
    return p;
}

// A workstation: its share of a round, each letter as the dialog makes it with the number the
// firm's letters carry (the ordinal and the year); nothing said.
TEST(RadneStanicePisama, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakPisama);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviPisamaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    const int pl = jedanPis(tPis("SELECT MIN(Pl_Id) FROM Pravna_Lica"));
    for (int i = 0; i < broj; ++i) {
        const QDate danas = Sat::danas();
        const int redBr = predlogPisma();
        ASSERT_GT(clsPismo().Dodaj(pismoZa(pl, redBr, clsPismo::BrojPoRednom(redBr, danas.year()),
                                           danas.startOfDay())),
                  0)
            << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviPisamaDb : public test::PismaEkranDb {
  protected:
    bool uFajlu() const override { return true; }
    int pisama() const { return jedanPis(tPis("SELECT COUNT(*) FROM Pisma")); }
    QString broj(int pis) const {
        return Sql::skalar(db(), tPis("SELECT Pis_Br_Dok FROM Pisma WHERE Pis_Id = :p"),
                           {{tPis("p"), pis}})
            .toString();
    }
    int redBr(int pis) const {
        return jedanPis(tPis("SELECT Pis_Red_Br FROM Pisma WHERE Pis_Id = :p"), {{tPis("p"), pis}});
    }
};

TEST_F(BrojeviPisamaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStanicePisama.Dete", kZadatakPisama, konString(), kPisama,
        tPis("SELECT COUNT(*), COUNT(DISTINCT Pis_Red_Br), MIN(Pis_Red_Br), MAX(Pis_Red_Br), "
             "COUNT(DISTINCT Pis_Br_Dok), MIN(CAST(SUBSTR(Pis_Br_Dok, 1, LENGTH(Pis_Br_Dok) - 5) "
             "AS INTEGER)), MAX(CAST(SUBSTR(Pis_Br_Dok, 1, LENGTH(Pis_Br_Dok) - 5) AS INTEGER)) "
             "FROM Pisma WHERE Kom_Id = 1"));
}

// The add, in order: an ordinal free in the firm and the year of the letter's date is kept,
// a taken one becomes the next free one and a number made of it follows it (past a number
// another letter typed); a typed number another letter of the scope has is refused, nothing
// written; then changes and the plain writes.
TEST_F(BrojeviPisamaDb, PravilaSnimanja) {
    test::TestRukovalac poruke;
    struct Slucaj {
        const char* opis;
        int redBr;         // 0: the proposal
        const char* broj;  // nullptr: made of the ordinal
        int godina;
        int sacuvanRedBr;     // 0: refused
        const char* sacuvan;  // refused: nullptr
    };
    const Slucaj slucajevi[] = {
        {"predlog, broj po rednom", 0, nullptr, 2026, 1, "1/2026"},
        {"otkucan slobodan", 7, "A-7", 2026, 7, "A-7"},
        {"predlog posle otkucanog", 0, nullptr, 2026, 8, "8/2026"},
        {"otkucan zauzet broj", 20, "A-7", 2026, 0, nullptr},
        {"zauzet redni broj", 1, "B-1", 2026, 9, "B-1"},
        {"zauzet redni broj, broj po rednom", 1, nullptr, 2026, 10, "10/2026"},
        {"otkucan broj po tudjem rednom", 30, "11/2026", 2026, 30, "11/2026"},
        {"broj po rednom zauzet", 11, nullptr, 2026, 31, "31/2026"},
        {"druga godina", 1, "A-7", 2025, 1, "A-7"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const int pre = pisama();
        const int rb = c.redBr ? c.redBr : predlogPisma();
        clsPismo p;
        const int id =
            p.Dodaj(pismoZa(kupac, rb, c.broj ? tPis(c.broj) : clsPismo::BrojPoRednom(rb, c.godina),
                            danPis(c.godina)));
        if (!c.sacuvanRedBr) {
            EXPECT_EQ(id, 0);
            EXPECT_TRUE(p.blnOdbijenBroj);
            EXPECT_EQ(pisama(), pre);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikataBroja());
            EXPECT_EQ(poruke.poruke[0].naslov, tPis("Pisma"));
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(p.lngRedBr, c.sacuvanRedBr);
        EXPECT_EQ(p.strBrDok, tPis(c.sacuvan));
        EXPECT_EQ(redBr(id), c.sacuvanRedBr);
        EXPECT_EQ(broj(id), tPis(c.sacuvan));
    }

    // A change to a taken number or ordinal is refused, the row as it was; one kept as it stands
    // is not asked; a free one is taken; one moved into a year that has it is refused.
    const int menjano =
        jedanPis(tPis("SELECT Pis_Id FROM Pisma WHERE Pis_Br_Dok = 'A-7' AND Pis_Datum > :d"),
                 {{tPis("d"), danPis(2026, 1)}});
    const struct {
        const char* opis;
        int redBr;
        const char* broj;
        int godina;
        const char* poruka;  // nullptr: changed
    } izmene[] = {
        {"zauzet broj", 7, "B-1", 2026, "Broj dokumenta ve} postoji !"},
        {"zauzet redni broj", 8, "A-7", 2026, "Redni broj ve} postoji !"},
        {"isti", 7, "A-7", 2026, nullptr},
        {"slobodan", 70, "A-70", 2026, nullptr},
        {"u godinu u kojoj je zauzet", 70, "A-7", 2025, "Broj dokumenta ve} postoji !"},
    };
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const QString bio = broj(menjano);
        Pismo p = pismoZa(kupac, c.redBr, tPis(c.broj), danPis(c.godina));
        p.id = menjano;
        clsPismo k;
        const bool izmenjeno = k.Izmeni(p);
        EXPECT_EQ(izmenjeno, !c.poruka);
        EXPECT_EQ(k.blnOdbijenBroj, c.poruka != nullptr);
        if (c.poruka) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tPis(c.poruka));
            EXPECT_EQ(broj(menjano), bio);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(broj(menjano), tPis(c.broj));
            EXPECT_EQ(redBr(menjano), c.redBr);
        }
    }

    // A repeat that comes another way is refused by the indexes.
    for (const char* sql : {"INSERT INTO Pisma (Kom_Id, Pis_Red_Br, Pis_Br_Dok, Pis_Datum) VALUES "
                            "(1, 99, 'B-1', :d)",
                            "INSERT INTO Pisma (Kom_Id, Pis_Red_Br, Pis_Br_Dok, Pis_Datum) VALUES "
                            "(1, 1, 'X-1', :d)"}) {
        SCOPED_TRACE(sql);
        try {
            Sql::izvrsi(db(), tPis(sql), {{tPis("d"), danPis(2026, 5)}});
            ADD_FAILURE() << "ponovljen broj sacuvan";
        } catch (const std::exception& e) {
            EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
        }
    }
}

// The dialog: a typed number another letter has is said once ("Broj dokumenta ve} postoji !",
// no "Greska pri unosu") and the dialog stays in add mode; a proposed ordinal another
// workstation took meanwhile is said once with the stored one.
TEST_F(BrojeviPisamaDb, DijalogKazeBroj) {
    ASSERT_GT(clsPismo().Dodaj(pismoZa(kupac, 5, tPis("KP-1"), danPis(2026, 6))), 0);
    test::OdgovoriIzbora odgovori;
    const auto partner = [&] {
        odgovori.izbori[tPis("F_PLFL_Izbor")].push_back([this](QObject* f) {
            auto* i = qobject_cast<F_PLFL_Izbor*>(f);
            ASSERT_TRUE(i);
            i->rez.Pl_Id = kupac;
            i->rez.Naziv = tPis("Kupac");
        });
    };
    test::TestRukovalac poruke;
    F_Pisma_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    EXPECT_EQ(d.txtRbr->text(), tPis("6"));
    partner();
    d.findChild<QPushButton*>(tPis("cmdPL"))->click();
    d.txtBrDok->setText(tPis("KP-1"));
    d.txtDuguje->setText(tPis("100"));
    d.findChild<QPushButton*>(tPis("cmdSnimi"))->click();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikataBroja());
    EXPECT_EQ(d.EditMod, 2);
    EXPECT_EQ(d.Pis_Id, 0);

    poruke.poruke.clear();
    d.txtBrDok->setText(tPis("KP-2"));
    ASSERT_GT(clsPismo().Dodaj(pismoZa(kupac, 6, tPis("KP-6"), danPis(2026, 6))), 0);
    d.findChild<QPushButton*>(tPis("cmdSnimi"))->click();
    ASSERT_GT(d.Pis_Id, 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaZamenjenogBroja(tPis("6"), tPis("7")));
    EXPECT_EQ(d.txtRbr->text(), tPis("7"));
    EXPECT_EQ(redBr(d.Pis_Id), 7);
    EXPECT_EQ(broj(d.Pis_Id), tPis("KP-2"));
}

// A database of the version before the indexes, with repeated ordinals and numbers: the upgrade
// keeps every letter with its ordinal and number, marks the repeats apart, and then the indexes
// refuse a new repeat; a user with the service right is told of the repeated numbers once.
TEST_F(BrojeviPisamaDb, NadogradnjaSaPonovljenim) {
    for (const char* sql :
         {"DROP INDEX UX_Pisma_Br_Dok", "DROP INDEX UX_Pisma_Red_Br",
          "ALTER TABLE Pisma DROP COLUMN Pis_Br_Dok_Ponovljen",
          "ALTER TABLE Pisma DROP COLUMN Pis_Red_Br_Ponovljen",
          "UPDATE Sema_Verzija SET Sv_Verzija = 1 WHERE Sv_Modul = 'sales.pisma'"})
        Sql::izvrsi(db(), tPis(sql));
    Sql::zaboraviKatalog();
    const auto unesi = [&](int rb, int godina, const char* brDok) {
        return jedanPis(tPis("INSERT INTO Pisma (Kom_Id, Pis_Red_Br, Pis_Br_Dok, Pis_Datum) VALUES "
                             "(1, :r, :b, :d) RETURNING Pis_Id"),
                        {{tPis("r"), rb},
                         {tPis("b"), brDok ? QVariant(tPis(brDok)) : QVariant()},
                         {tPis("d"), danPis(godina, 5)}});
    };
    const struct {
        int redBr, godina;
        const char* broj;
        bool ponovljen, ponovljenBroj;
    } redovi[] = {
        {4, 2026, "B", false, false},     {4, 2026, "B", true, true},
        {4, 2026, "B", true, true},       {4, 2025, "B", false, false},
        {0, 2026, nullptr, false, false}, {0, 2026, nullptr, false, false},
        {6, 2026, "C", false, false},
    };
    std::vector<int> idovi;
    for (const auto& r : redovi) idovi.push_back(unesi(r.redBr, r.godina, r.broj));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordSet rs = Sql::upit(
            db(),
            tPis("SELECT Pis_Red_Br, Pis_Red_Br_Ponovljen, Pis_Br_Dok, Pis_Br_Dok_Ponovljen FROM "
                 "Pisma WHERE Pis_Id = :p"),
            {{tPis("p"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
        EXPECT_EQ(rs.value(2).toString(), redovi[i].broj ? tPis(redovi[i].broj) : QString());
        EXPECT_EQ(rs.value(3).toInt(), redovi[i].ponovljenBroj ? idovi[i] : 0);
    }
    EXPECT_THROW(unesi(4, 2026, "D"), std::exception);  // the ordinal
    EXPECT_THROW(unesi(8, 2026, "C"), std::exception);  // the number
    EXPECT_GT(unesi(0, 2026, nullptr), 0);              // no ordinal, no number

    // A user without the service right is not told; one who holds it is told once.
    test::TestRukovalac poruke;
    const int bezPrava = jedanPis(
        tPis("INSERT INTO Korisnici (Kor_Korisnicko_Ime) VALUES ('knjigovodja') RETURNING Kor_Id"));
    const int admin = sesija().lngKorId;
    sesija().lngKorId = bezPrava;
    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    EXPECT_TRUE(poruke.poruke.empty());
    sesija().lngKorId = admin;
    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tPis("Dokumenti sa istim brojem: PIS B"));
    poruke.poruke.clear();
    PonovljeniBrojevi::ObavestiJednom();
    EXPECT_TRUE(poruke.poruke.empty());
    PravaSesije::Ponisti();
}

}  // namespace
