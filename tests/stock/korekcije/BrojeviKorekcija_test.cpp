// Shortages, surpluses and write-offs take their ordinal and number at save under the numbering
// lock: none is stored twice when several workstations add at once. A typed number another
// document of the kind and year holds is refused, a proposal gives way to the next free one, a
// storno keeps its document's number, and a repeat that comes another way is refused by the
// unique index; an upgrade keeps and marks old repeats.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/korekcije/DokumentKorekcije.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

QString tBrKor(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakBrKor = "ZOREL_RADNE_STANICE_KOR";

int jedanBrKor(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

QDateTime danBrKor(int godina) { return QDateTime(QDate(godina, 6, 2), QTime(0, 0)); }

// The number n of 2026 ("007/26").
QString brojBrKor(int n) {
    return QString::number(n).rightJustified(3, QLatin1Char('0')) + tBrKor("/26");
}

// A shortage as the header dialog makes it: the firm's proposals of this year, then the add.
int manjakBrKaoDijalog(int zlg) {
    using modStandardneFunkcije::Uslov;
    DokumentKorekcije d(KodKorekcije::MANJ);
    const std::vector<Uslov> firma{Uslov{tBrKor("Kom_Id"), sesija().lngKomId}};
    const int rb =
        modStandardneFunkcije::DajSledeciBroj(tBrKor("Zag_Manjak"), tBrKor("Zma_Red_Br"), firma);
    const QString br = modStandardneFunkcije::DajSledecuSifru(
        tBrKor("Zag_Manjak"), tBrKor("Zma_Br_Dok"), firma, 6, QString(),
        modStandardneFunkcije::SufiksGodine(), tBrKor("0"));
    d.strPredlozeniBrdok = br;
    return d.Dodaj(Korekcija{
        .zlgId = zlg, .redBr = rb, .brDok = br, .datum = QDateTime(Sat::danas(), QTime(0, 0))});
}

TEST(RadneStaniceKorekcija, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakBrKor);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviKorekcijaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    const int zlg = jedanBrKor(tBrKor("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1"));
    for (int i = 0; i < broj; ++i) ASSERT_GT(manjakBrKaoDijalog(zlg), 0) << i;
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviKorekcijaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
        lager = jedanBrKor(
            tBrKor("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES (1, 1, "
                   "'Prodavnica', -1) RETURNING Zlg_Id"));
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // A header of the kind through plain SQL.
    int upisi(const VrstaKorekcije& v, int redBr, const QString& broj, int godina,
              bool storno = false) {
        const auto z = [&](const char* o) { return kolonaKorekcije(v, o); };
        return jedanBrKor(tBrKor("INSERT INTO ") + QLatin1String(v.zaglavlje) +
                              tBrKor(" (Kom_Id, Zlg_Id, ") + z("_Red_Br, ") + z("_Br_Dok, ") +
                              z("_Datum, ") + z("_Storno") +
                              tBrKor(") VALUES (1, :l, :r, :b, :d, :s) RETURNING ") + z("_Id"),
                          {{tBrKor("l"), lager},
                           {tBrKor("r"), redBr},
                           {tBrKor("b"), broj},
                           {tBrKor("d"), danBrKor(godina)},
                           {tBrKor("s"), storno ? -1 : 0}});
    }
    int lager = 0;
};

TEST_F(BrojeviKorekcijaDb, RadneStaniceIstovremeno) {
    Sat::postavi({});
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceKorekcija.Dete", kZadatakBrKor, konString(), 200,
        tBrKor("SELECT COUNT(*), COUNT(DISTINCT Zma_Red_Br), MIN(Zma_Red_Br), MAX(Zma_Red_Br), "
               "COUNT(DISTINCT Zma_Br_Dok), MIN(CAST(SUBSTR(Zma_Br_Dok, 1, 3) AS INTEGER)), "
               "MAX(CAST(SUBSTR(Zma_Br_Dok, 1, 3) AS INTEGER)) FROM Zag_Manjak WHERE Kom_Id = 1"));
}

// The add and the change of every kind, in order: a free proposal kept; a taken proposal and
// its taken ordinal replaced by the next free ones; a typed taken number refused with nothing
// written; the same number in another year kept; a document without a dialog (a shortage a
// stocktaking makes) gives way like a proposal; a change to a taken number or ordinal refused.
TEST_F(BrojeviKorekcijaDb, PravilaSnimanja) {
    test::TestRukovalac poruke;
    for (const KodKorekcije k : kodoviKorekcija()) {
        const VrstaKorekcije& v = vrstaKorekcije(k);
        SCOPED_TRACE(v.kod);
        struct Slucaj {
            const char* opis;
            int predlog;  // 0: no dialog
            int uneto, redBr, godina;
            int zauzmi;  // stored by "another workstation" first with ordinal redBr; 0: none
            int broj, sacuvanRedBr;  // 0: refused
        };
        const Slucaj slucajevi[] = {
            {"slobodan predlog", 1, 1, 1, 2026, 0, 1, 1},
            {"zauzet predlog", 2, 2, 2, 2026, 2, 3, 3},
            {"otkucan zauzet", 4, 1, 4, 2026, 0, 0, 0},
            {"otkucan, druga godina", 4, 1, 1, 2025, 0, 1, 1},
            {"bez dijaloga, zauzet", 0, 3, 3, 2026, 0, 4, 4},
        };
        for (const Slucaj& c : slucajevi) {
            SCOPED_TRACE(c.opis);
            poruke.poruke.clear();
            if (c.zauzmi) upisi(v, c.redBr, brojBrKor(c.zauzmi), c.godina);
            const QString brojeva = tBrKor("SELECT COUNT(*) FROM ") + QLatin1String(v.zaglavlje);
            const int pre = jedanBrKor(brojeva);
            DokumentKorekcije d(k);
            if (c.predlog) d.strPredlozeniBrdok = brojBrKor(c.predlog);
            const int id = d.Dodaj(Korekcija{.zlgId = lager,
                                             .redBr = c.redBr,
                                             .brDok = brojBrKor(c.uneto),
                                             .datum = danBrKor(c.godina)});
            if (c.broj == 0) {
                EXPECT_EQ(id, 0);
                EXPECT_TRUE(d.blnOdbijenBroj);
                ASSERT_EQ(poruke.poruke.size(), 1u);
                EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikataBroja());
                EXPECT_EQ(jedanBrKor(brojeva), pre);
                continue;
            }
            ASSERT_GT(id, 0);
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(d.strBrdok, brojBrKor(c.broj));
            EXPECT_EQ(d.lngRedBr, c.sacuvanRedBr);
        }
        // The change of the first document: kept as it stands, to a taken number, to a taken
        // ordinal.
        DokumentKorekcije d(k);
        const int prvi = jedanBrKor(tBrKor("SELECT MIN(") + kolonaKorekcije(v, "_Id") +
                                    tBrKor(") FROM ") + QLatin1String(v.zaglavlje));
        const struct {
            int redBr, broj;
            bool dozvoljeno;
            QString poruka;
        } izmene[] = {{1, 1, true, QString()},
                      {1, 3, false, RedniBroj::PorukaDuplikataBroja()},
                      {3, 1, false, RedniBroj::PorukaDuplikata()}};
        for (const auto& c : izmene) {
            poruke.poruke.clear();
            EXPECT_EQ(d.Izmeni(Korekcija{.id = prvi,
                                         .zlgId = lager,
                                         .redBr = c.redBr,
                                         .brDok = brojBrKor(c.broj),
                                         .datum = danBrKor(2026)}),
                      c.dozvoljeno);
            if (!c.dozvoljeno) {
                ASSERT_EQ(poruke.poruke.size(), 1u);
                EXPECT_EQ(poruke.poruke[0].tekst, c.poruka);
            }
        }
    }
}

// A copy takes the next ordinal and number of its year; a storno the next ordinal and its
// document's number, which the index allows beside it; a repeat through plain SQL is refused.
TEST_F(BrojeviKorekcijaDb, KopijaIStorno) {
    const VrstaKorekcije& v = vrstaKorekcije(KodKorekcije::RASH);
    const int prvi = upisi(v, 1, brojBrKor(1), 2026);
    DokumentKorekcije d(KodKorekcije::RASH);
    for (const bool storno : {false, true}) {
        SCOPED_TRACE(storno);
        Transakcija t;
        int redBr = 0;
        QString broj;
        ASSERT_TRUE(d.BrojeviKopije(prvi, storno, redBr, broj));
        EXPECT_EQ(redBr, 2);
        EXPECT_EQ(broj, storno ? brojBrKor(1) : brojBrKor(2));
        t.Potvrdi();
    }
    EXPECT_GT(upisi(v, 2, brojBrKor(1), 2026, true), 0);  // the storno
    try {
        upisi(v, 3, brojBrKor(1), 2026);
        ADD_FAILURE() << "ponovljen broj sacuvan";
    } catch (const std::exception& e) {
        EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
    }
    EXPECT_THROW(upisi(v, 2, tBrKor("X"), 2026), std::exception);  // the ordinal
}

TEST_F(BrojeviKorekcijaDb, NadogradnjaSaPonovljenim) {
    for (const KodKorekcije k : kodoviKorekcija()) {
        const VrstaKorekcije& v = vrstaKorekcije(k);
        const QString t = QLatin1String(v.zaglavlje);
        Sql::izvrsi(db(), tBrKor("DROP INDEX UX_") + t + tBrKor("_Br_Dok"));
        Sql::izvrsi(db(), tBrKor("DROP INDEX UX_") + t + tBrKor("_Red_Br"));
        for (const char* o : {"_Br_Dok_Ponovljen", "_Red_Br_Ponovljen"})
            Sql::izvrsi(
                db(), tBrKor("ALTER TABLE ") + t + tBrKor(" DROP COLUMN ") + kolonaKorekcije(v, o));
    }
    Sql::izvrsi(db(), tBrKor("UPDATE Sema_Verzija SET Sv_Verzija = 1 WHERE Sv_Modul = "
                             "'stock.korekcije'"));
    Sql::zaboraviKatalog();
    const struct {
        int redBr;
        const char* broj;
        int godina;
        bool storno, ponovljen, ponovljenBroj;
    } redovi[] = {
        {4, "B", 2026, false, false, false}, {4, "B", 2026, false, true, true},
        {4, "B", 2025, false, false, false}, {5, "B", 2026, true, false, false},  // a storno
        {0, "", 2026, false, false, false},  {0, "", 2026, false, false, false},
    };
    std::vector<std::vector<int>> idovi;
    for (const KodKorekcije k : kodoviKorekcija()) {
        idovi.emplace_back();
        for (const auto& r : redovi)
            idovi.back().push_back(
                upisi(vrstaKorekcije(k), r.redBr, tBrKor(r.broj), r.godina, r.storno));
    }
    Shema::primeni(db());
    size_t j = 0;
    for (const KodKorekcije k : kodoviKorekcija()) {
        const VrstaKorekcije& v = vrstaKorekcije(k);
        SCOPED_TRACE(v.kod);
        const std::vector<int>& id = idovi[j++];
        for (size_t i = 0; i < id.size(); ++i) {
            SCOPED_TRACE(i);
            const RecordSet rs =
                Sql::upit(db(),
                          tBrKor("SELECT ") + kolonaKorekcije(v, "_Red_Br_Ponovljen") +
                              tBrKor(", ") + kolonaKorekcije(v, "_Br_Dok_Ponovljen") +
                              tBrKor(" FROM ") + QLatin1String(v.zaglavlje) + tBrKor(" WHERE ") +
                              kolonaKorekcije(v, "_Id") + tBrKor(" = :z"),
                          {{tBrKor("z"), id[i]}});
            EXPECT_EQ(rs.value(0).toInt(), redovi[i].ponovljen ? id[i] : 0);
            EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljenBroj ? id[i] : 0);
        }
        EXPECT_THROW(upisi(v, 4, tBrKor("D"), 2026), std::exception);  // the ordinal
        EXPECT_THROW(upisi(v, 7, tBrKor("B"), 2026), std::exception);  // the number
        EXPECT_GT(upisi(v, 8, tBrKor("B"), 2026, true), 0);            // a storno
    }
    test::TestRukovalac poruke;
    PonovljeniBrojevi::ObavestiJednom();
    bool recen = false;
    for (const auto& p : poruke.poruke) recen = recen || p.tekst.contains(tBrKor("MANJ B"));
    EXPECT_TRUE(recen);
}

}  // namespace
