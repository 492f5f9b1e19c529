// The five kinds of requisition documents take their ordinal and number at save under the
// numbering lock: none is stored twice when several workstations add at once. A typed number
// another document of the kind and year holds is refused, a proposal gives way to the next free
// one, a storno keeps its document's number, and a repeat that comes another way is refused by
// the unique index; an upgrade keeps and marks old repeats.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/PoglediVeze.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/trebovanja/DokumentTrebovanja.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

QString tTreb(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakTreb = "ZOREL_RADNE_STANICE_TREB";

int jedanTreb(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

QDateTime danTrebBroja(int godina) { return QDateTime(QDate(godina, 6, 2), QTime(0, 0)); }

// The kind's number n of 2026 in its width ("0007/26", "007/26").
QString brojTreb(const VrstaTrebovanja& v, int n) {
    return QString::number(n).rightJustified(v.sirinaBroja - 3, QLatin1Char('0')) + tTreb("/26");
}

// A requisition as the header dialog makes it: the firm's proposals of this year, then the add.
int trebovanjeKaoDijalog(int zlg) {
    using modStandardneFunkcije::Uslov;
    DokumentTrebovanja d(KodTrebovanja::TREB);
    const std::vector<Uslov> firma{Uslov{tTreb("Kom_Id"), sesija().lngKomId}};
    const int rb =
        modStandardneFunkcije::DajSledeciBroj(tTreb("Zag_Treb"), tTreb("Ztr_Red_Br"), firma);
    const QString br = modStandardneFunkcije::DajSledecuSifru(
        tTreb("Zag_Treb"), tTreb("Ztr_Br_Dok"), firma, 7, QString(),
        modStandardneFunkcije::SufiksGodine(), tTreb("0"));
    d.strPredlozeniBrdok = br;
    return d.Dodaj(Trebovanje{
        .zlgId = zlg, .redBr = rb, .brDok = br, .datum = QDateTime(Sat::danas(), QTime(0, 0))});
}

TEST(RadneStaniceTrebovanja, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakTreb);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviTrebovanjaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    const int zlg = jedanTreb(tTreb("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1"));
    for (int i = 0; i < broj; ++i) ASSERT_GT(trebovanjeKaoDijalog(zlg), 0) << i;
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviTrebovanjaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
        lager = jedanTreb(
            tTreb("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES (1, 1, "
                  "'Magacin', -1) RETURNING Zlg_Id"));
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // A header of the kind through plain SQL.
    int upisi(const VrstaTrebovanja& v, int redBr, const QString& broj, int godina,
              bool storno = false) {
        const auto z = [&](const char* o) { return kolonaZaglavlja(v, o); };
        return jedanTreb(tTreb("INSERT INTO ") + QLatin1String(v.zaglavlje) +
                             tTreb(" (Kom_Id, Zlg_Id, ") + z("_Red_Br, ") + z("_Br_Dok, ") +
                             z("_Datum, ") + z("_Storno") +
                             tTreb(") VALUES (1, :l, :r, :b, :d, :s) RETURNING ") + z("_Id"),
                         {{tTreb("l"), lager},
                          {tTreb("r"), redBr},
                          {tTreb("b"), broj},
                          {tTreb("d"), danTrebBroja(godina)},
                          {tTreb("s"), storno ? -1 : 0}});
    }
    int lager = 0;
};

TEST_F(BrojeviTrebovanjaDb, RadneStaniceIstovremeno) {
    Sat::postavi({});
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceTrebovanja.Dete", kZadatakTreb, konString(), 200,
        tTreb("SELECT COUNT(*), COUNT(DISTINCT Ztr_Red_Br), MIN(Ztr_Red_Br), MAX(Ztr_Red_Br), "
              "COUNT(DISTINCT Ztr_Br_Dok), MIN(CAST(SUBSTR(Ztr_Br_Dok, 1, 4) AS INTEGER)), "
              "MAX(CAST(SUBSTR(Ztr_Br_Dok, 1, 4) AS INTEGER)) FROM Zag_Treb WHERE Kom_Id = 1"));
}

// The add and the change of every kind, in order: a free proposal kept; a taken proposal and
// its taken ordinal replaced by the next free ones; a typed taken number refused with nothing
// written; the same number in another year kept; a document without a dialog (a requisition a
// handover makes) gives way like a proposal; a change to a taken number or ordinal refused.
TEST_F(BrojeviTrebovanjaDb, PravilaSnimanja) {
    test::TestRukovalac poruke;
    for (const KodTrebovanja k : kodoviTrebovanja()) {
        const VrstaTrebovanja& v = vrstaTrebovanja(k);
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
            if (c.zauzmi) upisi(v, c.redBr, brojTreb(v, c.zauzmi), c.godina);
            const QString brojeva = tTreb("SELECT COUNT(*) FROM ") + QLatin1String(v.zaglavlje);
            const int pre = jedanTreb(brojeva);
            DokumentTrebovanja d(k);
            if (c.predlog) d.strPredlozeniBrdok = brojTreb(v, c.predlog);
            const int id = d.Dodaj(Trebovanje{.zlgId = lager,
                                              .redBr = c.redBr,
                                              .brDok = brojTreb(v, c.uneto),
                                              .datum = danTrebBroja(c.godina)});
            if (c.broj == 0) {
                EXPECT_EQ(id, 0);
                EXPECT_TRUE(d.blnOdbijenBroj);
                ASSERT_EQ(poruke.poruke.size(), 1u);
                EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikataBroja());
                EXPECT_EQ(jedanTreb(brojeva), pre);
                continue;
            }
            ASSERT_GT(id, 0);
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(d.strBrdok, brojTreb(v, c.broj));
            EXPECT_EQ(d.lngRedBr, c.sacuvanRedBr);
        }
        // The change of the first document: kept as it stands, to a taken number, to a taken
        // ordinal.
        DokumentTrebovanja d(k);
        const int prvi = jedanTreb(tTreb("SELECT MIN(") + kolonaZaglavlja(v, "_Id") +
                                   tTreb(") FROM ") + QLatin1String(v.zaglavlje));
        const struct {
            int redBr, broj;
            bool dozvoljeno;
            QString poruka;
        } izmene[] = {{1, 1, true, QString()},
                      {1, 3, false, RedniBroj::PorukaDuplikataBroja()},
                      {3, 1, false, RedniBroj::PorukaDuplikata()}};
        for (const auto& c : izmene) {
            poruke.poruke.clear();
            EXPECT_EQ(d.Izmeni(Trebovanje{.id = prvi,
                                          .zlgId = lager,
                                          .redBr = c.redBr,
                                          .brDok = brojTreb(v, c.broj),
                                          .datum = danTrebBroja(2026)}),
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
TEST_F(BrojeviTrebovanjaDb, KopijaIStorno) {
    const VrstaTrebovanja& v = vrstaTrebovanja(KodTrebovanja::PRED);
    const int prvi = upisi(v, 1, tTreb("0001/26"), 2026);
    DokumentTrebovanja d(KodTrebovanja::PRED);
    for (const bool storno : {false, true}) {
        SCOPED_TRACE(storno);
        Transakcija t;
        int redBr = 0;
        QString broj;
        ASSERT_TRUE(d.BrojeviKopije(prvi, storno, redBr, broj));
        EXPECT_EQ(redBr, 2);
        EXPECT_EQ(broj, storno ? tTreb("0001/26") : tTreb("0002/26"));
        t.Potvrdi();
    }
    EXPECT_GT(upisi(v, 2, tTreb("0001/26"), 2026, true), 0);  // the storno
    try {
        upisi(v, 3, tTreb("0001/26"), 2026);
        ADD_FAILURE() << "ponovljen broj sacuvan";
    } catch (const std::exception& e) {
        EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
    }
    EXPECT_THROW(upisi(v, 2, tTreb("X"), 2026), std::exception);  // the ordinal
}

TEST_F(BrojeviTrebovanjaDb, NadogradnjaSaPonovljenim) {
    for (const KodTrebovanja k : kodoviTrebovanja()) {
        const VrstaTrebovanja& v = vrstaTrebovanja(k);
        const QString t = QLatin1String(v.zaglavlje);
        Sql::izvrsi(db(), tTreb("DROP INDEX UX_") + t + tTreb("_Br_Dok"));
        Sql::izvrsi(db(), tTreb("DROP INDEX UX_") + t + tTreb("_Red_Br"));
        for (const char* o : {"_Br_Dok_Ponovljen", "_Red_Br_Ponovljen"})
            Sql::izvrsi(db(),
                        tTreb("ALTER TABLE ") + t + tTreb(" DROP COLUMN ") + kolonaZaglavlja(v, o));
    }
    // The issues' selling price came later still: dropped with the card's views that read it,
    // as an upgrade drops them.
    PoglediVeze::ukloni(db());
    for (const KodTrebovanja k : kodoviTrebovanja())
        if (const VrstaTrebovanja& v = vrstaTrebovanja(k); v.kretanje == KretanjeTrebovanja::Izlaz)
            Sql::izvrsi(db(), tTreb("ALTER TABLE ") + QLatin1String(v.stavke) +
                                  tTreb(" DROP COLUMN ") + kolonaStavke(v, "_Prod_Cena"));
    Sql::izvrsi(db(), tTreb("UPDATE Sema_Verzija SET Sv_Verzija = 1 WHERE Sv_Modul = "
                            "'stock.trebovanja'"));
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
    for (const KodTrebovanja k : kodoviTrebovanja()) {
        idovi.emplace_back();
        for (const auto& r : redovi)
            idovi.back().push_back(
                upisi(vrstaTrebovanja(k), r.redBr, tTreb(r.broj), r.godina, r.storno));
    }
    Shema::primeni(db());
    size_t j = 0;
    for (const KodTrebovanja k : kodoviTrebovanja()) {
        const VrstaTrebovanja& v = vrstaTrebovanja(k);
        SCOPED_TRACE(v.kod);
        const std::vector<int>& id = idovi[j++];
        for (size_t i = 0; i < id.size(); ++i) {
            SCOPED_TRACE(i);
            const RecordSet rs =
                Sql::upit(db(),
                          tTreb("SELECT ") + kolonaZaglavlja(v, "_Red_Br_Ponovljen") + tTreb(", ") +
                              kolonaZaglavlja(v, "_Br_Dok_Ponovljen") + tTreb(" FROM ") +
                              QLatin1String(v.zaglavlje) + tTreb(" WHERE ") +
                              kolonaZaglavlja(v, "_Id") + tTreb(" = :z"),
                          {{tTreb("z"), id[i]}});
            EXPECT_EQ(rs.value(0).toInt(), redovi[i].ponovljen ? id[i] : 0);
            EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljenBroj ? id[i] : 0);
        }
        EXPECT_THROW(upisi(v, 4, tTreb("D"), 2026), std::exception);  // the ordinal
        EXPECT_THROW(upisi(v, 7, tTreb("B"), 2026), std::exception);  // the number
        EXPECT_GT(upisi(v, 8, tTreb("B"), 2026, true), 0);            // a storno
    }
    test::TestRukovalac poruke;
    PonovljeniBrojevi::ObavestiJednom();
    bool recen = false;
    for (const auto& p : poruke.poruke) recen = recen || p.tekst.contains(tTreb("TREB B"));
    EXPECT_TRUE(recen);
}

}  // namespace
