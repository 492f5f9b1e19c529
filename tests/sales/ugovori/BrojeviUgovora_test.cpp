// Contracts and annexes entered at once on several workstations: each takes the dialog's steps
// (the proposal, then the add), and no ordinal or number is stored twice; the save's rules for a
// proposal, a typed number, a change and the procurement's own numbering; the dialog telling a
// replaced proposal; an upgrade of a database that holds repeats.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "sales/ugovori/F_Ugovori_Det.h"
#include "sales/ugovori/clsUgovori.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/VezaPolje.h"

#include <QLineEdit>
#include <QPushButton>

using namespace zorel;

namespace {

QString tBrojeviUgo(const char* s) { return QString::fromUtf8(s); }
QDateTime danBrojeviUgo(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

const char* const kZadatakUgo = "ZOREL_RADNE_STANICE_UGO";
const char* const kZadatakAneksa = "ZOREL_RADNE_STANICE_AUGO";
constexpr int kDokumenataUgo = 200;  // per round, shared by its workstations

int jedanUgo(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

// A new contract as the dialog makes it: the proposals, today's date.
PodaciUgovora predlogUgo(int plId) {
    PodaciUgovora p;
    p.lngPlId = plId;
    p.lngRedBr = clsUgovori::PredlogRednogBroja();
    p.strBrDok = p.strPredlozeniBrDok = clsUgovori::PredlogBroja();
    p.datDatum = QDateTime(Sat::danas(), QTime(0, 0));
    p.strNaziv = tBrojeviUgo("Ugovor");
    return p;
}

// A workstation: its share of a round of contracts; nothing said.
TEST(RadneStaniceUgovora, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakUgo);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviUgovoraDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int kupac = jedanUgo(tBrojeviUgo("SELECT MIN(Pl_Id) FROM Pravna_Lica"));
    for (int i = 0, n = z->dodatak.toInt(); i < n; ++i) {
        PodaciUgovora p = predlogUgo(kupac);
        ASSERT_GT(clsUgovori().Dodaj(p), 0) << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

// A workstation: its share of a round of annexes of the first contract, as "Dodaj aneks" adds.
TEST(RadneStaniceAneksa, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakAneksa);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviUgovoraDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int ugoId = jedanUgo(tBrojeviUgo("SELECT MIN(Ugo_Id) FROM Ugovori"));
    for (int i = 0, n = z->dodatak.toInt(); i < n; ++i) {
        clsUgovori u;
        const int redBr = clsUgovori::PredlogRednogBrojaAneksa(ugoId);
        u.strPredlozeniBrDokAneksa = clsUgovori::PredlogBrojaAneksa(ugoId);
        ASSERT_GT(u.DodajAneksUgovora(ugoId, redBr, u.strPredlozeniBrDokAneksa,
                                      QDateTime(Sat::danas(), QTime(0, 0)), QString()),
                  0)
            << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviUgovoraDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        kupac = jedanUgo(
            tBrojeviUgo("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K1', 'Kupac') "
                        "RETURNING Pl_Id"));
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int ugovora() const { return jedanUgo(tBrojeviUgo("SELECT COUNT(*) FROM Ugovori")); }
    int aneksa() const { return jedanUgo(tBrojeviUgo("SELECT COUNT(*) FROM Aneksi_Ugovora")); }
    QString polje(const char* sql, int id) const {
        return Sql::skalar(db(), tBrojeviUgo(sql), {{tBrojeviUgo("id"), id}}).toString();
    }
    QString broj(int ugoId) const {
        return polje("SELECT Ugo_Br_Dok FROM Ugovori WHERE Ugo_Id = :id", ugoId);
    }
    int redBr(int ugoId) const {
        return polje("SELECT Ugo_Red_Br FROM Ugovori WHERE Ugo_Id = :id", ugoId).toInt();
    }
    // A contract as typed or proposed, dated in that year.
    PodaciUgovora podaci(int rbr, const char* brDok, int godina = 2026, int jnId = 0) const {
        PodaciUgovora p = predlogUgo(kupac);
        if (rbr) p.lngRedBr = rbr;
        if (brDok) p.strBrDok = tBrojeviUgo(brDok);
        p.datDatum = danBrojeviUgo(godina, 3, 1);
        p.lngJnId = jnId;
        return p;
    }
    void ocekujDuplikat(const char* sql, const Sql::Vezivanja& v) {
        SCOPED_TRACE(sql);
        try {
            Sql::izvrsi(db(), tBrojeviUgo(sql), v);
            ADD_FAILURE() << "ponovljen broj sacuvan";
        } catch (const std::exception& e) {
            EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
        }
    }
    int kupac = 0;
};

TEST_F(BrojeviUgovoraDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceUgovora.Dete", kZadatakUgo, konString(), kDokumenataUgo,
        tBrojeviUgo("SELECT COUNT(*), COUNT(DISTINCT Ugo_Red_Br), MIN(Ugo_Red_Br), "
                    "MAX(Ugo_Red_Br), COUNT(DISTINCT Ugo_Br_Dok), MIN(CAST(SUBSTR(Ugo_Br_Dok, 1, "
                    "3) AS INTEGER)), MAX(CAST(SUBSTR(Ugo_Br_Dok, 1, 3) AS INTEGER)) FROM Ugovori "
                    "WHERE Kom_Id = 1"));
}

TEST_F(BrojeviUgovoraDb, RadneStaniceAneksaIstovremeno) {
    ASSERT_GT(clsUgovori().Dodaj(predlogUgo(kupac)), 0);
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceAneksa.Dete", kZadatakAneksa, konString(), kDokumenataUgo,
        tBrojeviUgo("SELECT COUNT(*), COUNT(DISTINCT Augo_Red_Br), MIN(Augo_Red_Br), "
                    "MAX(Augo_Red_Br), COUNT(DISTINCT Augo_Br_Dok), MIN(CAST(SUBSTR(Augo_Br_Dok, "
                    "1, 4) AS INTEGER)), MAX(CAST(SUBSTR(Augo_Br_Dok, 1, 4) AS INTEGER)) FROM "
                    "Aneksi_Ugovora"));
}

// The add, in order: a proposal is kept while free; a typed ordinal or number is kept while no
// other contract of the firm, the procurement (none) and the year of its date has it; a taken
// ordinal becomes the next free one, a taken typed number is refused (nothing written). A
// procurement's contracts are numbered apart. Then a proposal taken meanwhile, changes and a
// repeat that comes another way.
TEST_F(BrojeviUgovoraDb, PravilaSnimanja) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    test::TestRukovalac poruke;
    const int jn = clsUgovori().DodajJavnuNabavku(0, 0, 1, tBrojeviUgo("JN-1"),
                                                  danBrojeviUgo(2026, 1, 1), {}, {});
    ASSERT_GT(jn, 0);
    struct Slucaj {
        const char* opis;
        int redBr;         // 0: the proposal's
        const char* broj;  // nullptr: the proposal's
        int godina;
        bool uNabavci;
        int sacuvanRedBr;     // 0: refused
        const char* sacuvan;  // refused: the message
    };
    const Slucaj slucajevi[] = {
        {"predlog", 0, nullptr, 2026, false, 1, "001/26"},
        {"otkucan slobodan", 7, "010/26", 2026, false, 7, "010/26"},
        {"predlog posle otkucanih", 0, nullptr, 2026, false, 8, "011/26"},
        {"otkucan zauzet broj", 20, "001/26", 2026, false, 0, "Broj dokumenta ve} postoji !"},
        {"otkucan zauzet redni broj", 1, "050/26", 2026, false, 9, "050/26"},
        {"zauzeti u drugoj godini", 1, "001/26", 2025, false, 1, "001/26"},
        {"zauzeti van nabavke", 1, "001/26", 2026, true, 1, "001/26"},
        {"zauzet broj u nabavci", 2, "001/26", 2026, true, 0, "Broj dokumenta ve} postoji !"},
    };
    std::vector<int> idovi;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const int pre = ugovora();
        PodaciUgovora p = podaci(c.redBr, c.broj, c.godina, c.uNabavci ? jn : 0);
        const int id = clsUgovori().Dodaj(p);
        idovi.push_back(id);
        if (!c.sacuvanRedBr) {
            EXPECT_EQ(id, 0);
            EXPECT_EQ(ugovora(), pre);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviUgo(c.sacuvan));
            EXPECT_EQ(poruke.poruke[0].naslov, tBrojeviUgo("Ugovori"));
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(p.lngRedBr, c.sacuvanRedBr);
        EXPECT_EQ(p.strBrDok, tBrojeviUgo(c.sacuvan));
        EXPECT_EQ(redBr(id), c.sacuvanRedBr);
        EXPECT_EQ(broj(id), tBrojeviUgo(c.sacuvan));
    }

    // A proposal another workstation stored meanwhile gives way to the next free ordinal and
    // number, which the dialog then tells.
    poruke.poruke.clear();
    PodaciUgovora z = podaci(0, nullptr);
    EXPECT_EQ(z.strBrDok, tBrojeviUgo("051/26"));
    const int idDrugog = clsUgovori().Dodaj(podaci(0, nullptr));
    const int id = clsUgovori().Dodaj(z);
    ASSERT_GT(id, 0);
    EXPECT_EQ(broj(idDrugog), tBrojeviUgo("051/26"));
    EXPECT_EQ(z.strBrDok, tBrojeviUgo("052/26"));
    EXPECT_EQ(broj(id), tBrojeviUgo("052/26"));
    EXPECT_EQ(z.lngRedBr, redBr(idDrugog) + 1);
    EXPECT_TRUE(poruke.poruke.empty());

    // A change to a taken number or ordinal, or into a scope where its own are taken, is
    // refused, the row as it was; a number kept as it stands is not asked; a free one is taken.
    const int sedmi = idovi[1], prvi = idovi[0];
    const struct {
        const char* opis;
        int ugoId, redBr;
        const char* broj;
        bool uNabavci;
        const char* odbijen;  // nullptr: changed
    } izmene[] = {
        {"zauzet broj", sedmi, 7, "011/26", false, "Broj dokumenta ve} postoji !"},
        {"zauzet redni broj", sedmi, 8, "010/26", false, "Redni broj ve} postoji !"},
        {"premesten u nabavku", prvi, 1, "001/26", true, "Redni broj ve} postoji !"},
        {"isti", sedmi, 7, "010/26", false, nullptr},
        {"slobodan", sedmi, 70, "070/26", false, nullptr},
    };
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const QString bio = broj(c.ugoId);
        clsUgovori u;
        const bool izmenjen = u.Izmeni(c.ugoId, podaci(c.redBr, c.broj, 2026, c.uNabavci ? jn : 0));
        EXPECT_EQ(izmenjen, c.odbijen == nullptr);
        EXPECT_EQ(u.blnOdbijeno, c.odbijen != nullptr);
        if (c.odbijen) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviUgo(c.odbijen));
            EXPECT_EQ(broj(c.ugoId), bio);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(broj(c.ugoId), tBrojeviUgo(c.broj));
            EXPECT_EQ(redBr(c.ugoId), c.redBr);
        }
    }

    // A repeat that comes another way is refused by the indexes; a procurement's is its own.
    const Sql::Vezivanja d{{tBrojeviUgo("d"), danBrojeviUgo(2026, 5, 5)}};
    ocekujDuplikat(
        "INSERT INTO Ugovori (Kom_Id, Ugo_Red_Br, Ugo_Br_Dok, Ugo_Datum) "
        "VALUES (1, 99, '001/26', :d)",
        d);
    ocekujDuplikat(
        "INSERT INTO Ugovori (Kom_Id, Ugo_Red_Br, Ugo_Br_Dok, Ugo_Datum) "
        "VALUES (1, 1, '099/26', :d)",
        d);
    EXPECT_NO_THROW(Sql::izvrsi(db(),
                                tBrojeviUgo("INSERT INTO Ugovori (Kom_Id, Jn_Id, Ugo_Red_Br, "
                                            "Ugo_Br_Dok, Ugo_Datum) VALUES (1, :j, 70, '070/26', "
                                            ":d)"),
                                {{tBrojeviUgo("j"), jn}, d[0]}));
}

// Annexes are numbered per contract and year: the same rules as a contract's, the title "Aneks".
TEST_F(BrojeviUgovoraDb, PravilaSnimanjaAneksa) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    test::TestRukovalac poruke;
    const int prvi = clsUgovori().Dodaj(podaci(0, nullptr));
    const int drugi = clsUgovori().Dodaj(podaci(0, nullptr));
    ASSERT_GT(drugi, prvi);
    const struct {
        const char* opis;
        int ugoId, redBr;     // redBr 0: the proposal's
        const char* broj;     // nullptr: the proposal's
        int sacuvanRedBr;     // 0: refused
        const char* sacuvan;  // refused: the message
    } slucajevi[] = {
        {"predlog", prvi, 0, nullptr, 1, "0001/26"},
        {"otkucan slobodan", prvi, 5, "0005/26", 5, "0005/26"},
        {"otkucan zauzet broj", prvi, 6, "0001/26", 0, "Broj dokumenta ve} postoji !"},
        {"otkucan zauzet redni broj", prvi, 1, "0007/26", 6, "0007/26"},
        {"zauzeti u drugom ugovoru", drugi, 1, "0001/26", 1, "0001/26"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const int pre = aneksa();
        clsUgovori u;
        u.strPredlozeniBrDokAneksa = clsUgovori::PredlogBrojaAneksa(c.ugoId);
        const int id = u.DodajAneksUgovora(
            c.ugoId, c.redBr ? c.redBr : clsUgovori::PredlogRednogBrojaAneksa(c.ugoId),
            c.broj ? tBrojeviUgo(c.broj) : u.strPredlozeniBrDokAneksa, danBrojeviUgo(2026, 4, 1),
            QString());
        if (!c.sacuvanRedBr) {
            EXPECT_EQ(id, 0);
            EXPECT_EQ(aneksa(), pre);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviUgo(c.sacuvan));
            EXPECT_EQ(poruke.poruke[0].naslov, tBrojeviUgo("Aneks"));
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(u.lngRedBrAneksa, c.sacuvanRedBr);
        EXPECT_EQ(u.strBrDokAneksa, tBrojeviUgo(c.sacuvan));
        EXPECT_EQ(polje("SELECT Augo_Br_Dok FROM Aneksi_Ugovora WHERE Augo_Id = :id", id),
                  tBrojeviUgo(c.sacuvan));
    }

    // A proposal taken meanwhile becomes the next free number.
    clsUgovori u;
    u.strPredlozeniBrDokAneksa = clsUgovori::PredlogBrojaAneksa(prvi);
    EXPECT_EQ(u.strPredlozeniBrDokAneksa, tBrojeviUgo("0008/26"));
    ASSERT_GT(clsUgovori().DodajAneksUgovora(prvi, 20, tBrojeviUgo("0008/26"),
                                             danBrojeviUgo(2026, 4, 1), QString()),
              0);
    const int aneks = u.DodajAneksUgovora(prvi, 21, u.strPredlozeniBrDokAneksa,
                                          danBrojeviUgo(2026, 4, 1), QString());
    ASSERT_GT(aneks, 0);
    EXPECT_EQ(u.strBrDokAneksa, tBrojeviUgo("0009/26"));

    // A change to a taken number is refused, to a free one kept; a repeat another way refused.
    poruke.poruke.clear();
    EXPECT_FALSE(
        u.IzmeniAneksUgovora(aneks, 21, tBrojeviUgo("0005/26"), danBrojeviUgo(2026, 4, 1), {}));
    EXPECT_TRUE(u.blnOdbijeno);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviUgo("Broj dokumenta ve} postoji !"));
    EXPECT_TRUE(
        u.IzmeniAneksUgovora(aneks, 21, tBrojeviUgo("0030/26"), danBrojeviUgo(2026, 4, 1), {}));
    EXPECT_EQ(polje("SELECT Augo_Br_Dok FROM Aneksi_Ugovora WHERE Augo_Id = :id", aneks),
              tBrojeviUgo("0030/26"));
    const Sql::Vezivanja v{{tBrojeviUgo("u"), prvi}, {tBrojeviUgo("d"), danBrojeviUgo(2026, 9, 9)}};
    ocekujDuplikat(
        "INSERT INTO Aneksi_Ugovora (Ugo_Id, Augo_Red_Br, Augo_Br_Dok, Augo_Datum) "
        "VALUES (:u, 99, '0001/26', :d)",
        v);
    ocekujDuplikat(
        "INSERT INTO Aneksi_Ugovora (Ugo_Id, Augo_Red_Br, Augo_Br_Dok, Augo_Datum) "
        "VALUES (:u, 1, '0099/26', :d)",
        v);
}

// The dialog's proposal taken by another workstation before "Snimi": saved under the next
// number, said once, and the dialog shows the stored one.
TEST_F(BrojeviUgovoraDb, DijalogKazeZamenjenBroj) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    test::TestRukovalac poruke;
    const int tip = clsUgovori().DodajTipUgovora(tBrojeviUgo("T"), tBrojeviUgo("Tip"), {});
    F_Ugovori_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    ASSERT_EQ(d.txtBrDok->text(), tBrojeviUgo("001/26"));
    d.txtNaziv->setText(tBrojeviUgo("Odrzavanje"));
    d.tugo_->postavi(tip, tBrojeviUgo("Tip"));
    d.pl_->postavi(kupac, tBrojeviUgo("Kupac"));
    ASSERT_GT(clsUgovori().Dodaj(podaci(0, nullptr)), 0);  // another workstation
    d.findChild<QPushButton*>(tBrojeviUgo("cmdSnimi"))->click();
    ASSERT_GT(d.Ugo_Id, 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst,
              RedniBroj::PorukaZamenjenogBroja(tBrojeviUgo("001/26"), tBrojeviUgo("002/26")));
    EXPECT_EQ(d.txtBrDok->text(), tBrojeviUgo("002/26"));
    EXPECT_EQ(d.txtRedBr->text(), tBrojeviUgo("2"));
    EXPECT_EQ(broj(d.Ugo_Id), tBrojeviUgo("002/26"));
}

// An annex's number typed in the grid that another annex of the contract has is refused, said
// once, and the grid shows the stored number again.
TEST_F(BrojeviUgovoraDb, DijalogAneksaOdbijaZauzetBroj) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    const int ugo = clsUgovori().Dodaj(podaci(0, nullptr));
    for (const char* b : {"0001/26", "0002/26"})
        ASSERT_GT(clsUgovori().DodajAneksUgovora(ugo, 0, tBrojeviUgo(b), danBrojeviUgo(2026, 4, 1),
                                                 QString()),
                  0);
    test::TestRukovalac poruke;
    F_Ugovori_Det d;
    d.EditMod = 1;
    d.Ugo_Id = ugo;
    d.Ucitaj();
    auto* model = qobject_cast<RecordSetModel*>(d.grdAneksi->model());
    ASSERT_TRUE(model);
    const int kolona = d.rsAneksi().indeksPolja(tBrojeviUgo("Augo_Br_Dok"));
    ASSERT_EQ(model->data(model->index(1, kolona)).toString(), tBrojeviUgo("0002/26"));
    model->setData(model->index(1, kolona), tBrojeviUgo("0001/26"), Qt::EditRole);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviUgo("Broj dokumenta ve} postoji !"));
    EXPECT_EQ(poruke.poruke[0].naslov, tBrojeviUgo("Aneks"));
    EXPECT_EQ(model->data(model->index(1, kolona)).toString(), tBrojeviUgo("0002/26"));
    EXPECT_EQ(jedanUgo(tBrojeviUgo("SELECT COUNT(*) FROM Aneksi_Ugovora WHERE Augo_Br_Dok = "
                                   "'0002/26'")),
              1);
}

// The transfer to a business unit's database keeps the contract's ordinal unless a contract of
// the unit dated in the same year has it: then the unit's next one, where its index would
// refuse the repeat.
TEST_F(BrojeviUgovoraDb, PrenosUJedinicuBezPonavljanja) {
    const QString konJedinice =
        tBrojeviUgo("Provider=SQLite;Data Source=") + folder() + tBrojeviUgo("/jedinica.db");
    const QSqlDatabase jedinica = modBaza::otvori(tBrojeviUgo("jedinicaUgo"), konJedinice, true);
    const int pj =
        jedanUgo(tBrojeviUgo("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, "
                             "Pj_Naziv) VALUES (1, 1, 'Radnja') RETURNING Pj_Id"));
    Sql::izvrsi(db(),
                tBrojeviUgo("INSERT INTO Racunari (Rac_NAZIV, Pl_Id, Pj_Id, Rac_ConnectionString) "
                            "VALUES ('Radnja', 1, :pj, :k)"),
                {{tBrojeviUgo("pj"), pj}, {tBrojeviUgo("k"), konJedinice}});
    Sql::izvrsi(db(), tBrojeviUgo("UPDATE Pravna_Lica SET Pl_PIB = '777' WHERE Pl_Id = :p"),
                {{tBrojeviUgo("p"), kupac}});
    Sql::izvrsi(jedinica, tBrojeviUgo("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES "
                                      "('Kupac', '777')"));
    const int ugo = clsUgovori().Dodaj(podaci(1, "001/26"));
    ASSERT_GT(ugo, 0);
    test::TestRukovalac poruke;
    const struct {
        const char* opis;
        int redBrJedinice, godinaJedinice;  // a contract the unit holds (0: none)
        int sacuvan;
    } slucajevi[] = {
        {"slobodan", 0, 0, 1},
        {"zauzet u jedinici", 1, 2026, 2},
        {"zauzet u drugoj godini", 1, 2025, 1},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        Sql::izvrsi(jedinica, tBrojeviUgo("DELETE FROM Ugovori"));
        if (c.redBrJedinice)
            Sql::izvrsi(jedinica,
                        tBrojeviUgo("INSERT INTO Ugovori (Kom_Id, Ugo_Red_Br, Ugo_Br_Dok, "
                                    "Ugo_Datum) VALUES (1, :r, '009/26', :d)"),
                        {{tBrojeviUgo("r"), c.redBrJedinice},
                         {tBrojeviUgo("d"), danBrojeviUgo(c.godinaJedinice, 2, 2)}});
        poruke.poruke.clear();
        clsUgovori().PrenosUgovoraNaPoslovnuJedinicu(ugo, pj);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviUgo("Ugovor je prene{en!"));
        EXPECT_EQ(Sql::skalar(jedinica, tBrojeviUgo("SELECT Ugo_Red_Br FROM Ugovori WHERE "
                                                    "Ugo_Br_Dok = '001/26'"))
                      .toInt(),
                  c.sacuvan);
    }
    sesija().strKonekcijaZaPrenos.clear();
    modBaza::zatvori(tBrojeviUgo("jedinicaUgo"));
}

// A database of the version before the indexes, with repeated ordinals and numbers of contracts
// and annexes: the upgrade keeps every one with its ordinal and number, marks the repeats apart,
// and then the indexes refuse a new repeat; a repeat changed to free values is guarded again; a
// user with the service right is told of the repeated numbers.
TEST_F(BrojeviUgovoraDb, NadogradnjaSaPonovljenim) {
    for (const char* sql :
         {"DROP INDEX UX_Ugovori_Br_Dok", "DROP INDEX UX_Ugovori_Red_Br",
          "DROP INDEX UX_Aneksi_Ugovora_Br_Dok", "DROP INDEX UX_Aneksi_Ugovora_Red_Br",
          "ALTER TABLE Ugovori DROP COLUMN Ugo_Br_Dok_Ponovljen",
          "ALTER TABLE Ugovori DROP COLUMN Ugo_Red_Br_Ponovljen",
          "ALTER TABLE Aneksi_Ugovora DROP COLUMN Augo_Br_Dok_Ponovljen",
          "ALTER TABLE Aneksi_Ugovora DROP COLUMN Augo_Red_Br_Ponovljen",
          "UPDATE Sema_Verzija SET Sv_Verzija = 2 WHERE Sv_Modul = 'sales.ugovori'"})
        Sql::izvrsi(db(), tBrojeviUgo(sql));
    Sql::zaboraviKatalog();
    const int jn = clsUgovori().DodajJavnuNabavku(0, 0, 1, tBrojeviUgo("JN-1"),
                                                  danBrojeviUgo(2026, 1, 1), {}, {});
    const auto unesi = [&](int rb, int godina, const char* brDok, int jnId = 0) {
        return Sql::skalar(db(),
                           tBrojeviUgo("INSERT INTO Ugovori (Kom_Id, Jn_Id, Pl_Id, Ugo_Red_Br, "
                                       "Ugo_Br_Dok, Ugo_Datum) VALUES (1, :j, :p, :r, :b, :d) "
                                       "RETURNING Ugo_Id"),
                           {{tBrojeviUgo("j"),
                             jnId > 0 ? QVariant(jnId) : QVariant(QMetaType(QMetaType::Int))},
                            {tBrojeviUgo("p"), kupac},
                            {tBrojeviUgo("r"), rb},
                            {tBrojeviUgo("b"), tBrojeviUgo(brDok)},
                            {tBrojeviUgo("d"), danBrojeviUgo(godina, 5, 5)}})
            .toInt();
    };
    const struct {
        int redBr, godina;
        const char* broj;
        bool uNabavci, ponovljen, ponovljenBroj;
    } redovi[] = {
        {4, 2026, "B", false, false, false}, {4, 2026, "B", false, true, true},
        {4, 2026, "B", false, true, true},   {4, 2025, "B", false, false, false},
        {4, 2026, "B", true, false, false},  {6, 2026, "", false, false, false},
        {7, 2026, "", false, false, false},  {8, 2026, "C", false, false, false},
    };
    std::vector<int> idovi;
    for (const auto& r : redovi)
        idovi.push_back(unesi(r.redBr, r.godina, r.broj, r.uNabavci ? jn : 0));
    const auto aneks = [&](int rb, const char* brDok) {
        return Sql::skalar(db(),
                           tBrojeviUgo("INSERT INTO Aneksi_Ugovora (Ugo_Id, Augo_Red_Br, "
                                       "Augo_Br_Dok, Augo_Datum) VALUES (:u, :r, :b, :d) "
                                       "RETURNING Augo_Id"),
                           {{tBrojeviUgo("u"), idovi[0]},
                            {tBrojeviUgo("r"), rb},
                            {tBrojeviUgo("b"), tBrojeviUgo(brDok)},
                            {tBrojeviUgo("d"), danBrojeviUgo(2026, 5, 5)}})
            .toInt();
    };
    const int aneks1 = aneks(1, "0001/26"), aneks2 = aneks(1, "0001/26");
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordSet rs =
            Sql::upit(db(),
                      tBrojeviUgo("SELECT Ugo_Red_Br, Ugo_Red_Br_Ponovljen, Ugo_Br_Dok, "
                                  "Ugo_Br_Dok_Ponovljen FROM Ugovori WHERE Ugo_Id = :z"),
                      {{tBrojeviUgo("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
        EXPECT_EQ(rs.value(2).toString(), tBrojeviUgo(redovi[i].broj));
        EXPECT_EQ(rs.value(3).toInt(), redovi[i].ponovljenBroj ? idovi[i] : 0);
    }
    // Each annex's two marks: 0 for the first of its scope, its own id for a repeat.
    for (const auto& [aneksId, ponovljen] : {std::pair{aneks1, false}, std::pair{aneks2, true}}) {
        SCOPED_TRACE(aneksId);
        const RecordSet rs = Sql::upit(db(),
                                       tBrojeviUgo("SELECT Augo_Red_Br_Ponovljen, "
                                                   "Augo_Br_Dok_Ponovljen FROM Aneksi_Ugovora "
                                                   "WHERE Augo_Id = :a"),
                                       {{tBrojeviUgo("a"), aneksId}});
        EXPECT_EQ(rs.value(0).toInt(), ponovljen ? aneksId : 0);
        EXPECT_EQ(rs.value(1).toInt(), ponovljen ? aneksId : 0);
    }
    EXPECT_THROW(unesi(4, 2026, "D"), std::exception);  // the ordinal
    EXPECT_THROW(unesi(9, 2026, "C"), std::exception);  // the number
    EXPECT_GT(unesi(10, 2026, ""), 0);                  // no number: not numbered
    EXPECT_THROW(aneks(1, "0002/26"), std::exception);

    test::TestRukovalac poruke;
    PodaciUgovora z = podaci(4, "B", 2026);
    z.datDatum = danBrojeviUgo(2026, 5, 5);
    EXPECT_TRUE(clsUgovori().Izmeni(idovi[1], z));  // kept as it stands
    z.lngRedBr = 40;
    z.strBrDok = tBrojeviUgo("E");
    EXPECT_TRUE(clsUgovori().Izmeni(idovi[1], z));
    EXPECT_THROW(unesi(40, 2026, "F"), std::exception);
    EXPECT_THROW(unesi(41, 2026, "E"), std::exception);

    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    PravaSesije::Ponisti();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst,
              tBrojeviUgo("Dokumenti sa istim brojem: UGO B, AUGO 0001/26"));
}

}  // namespace
