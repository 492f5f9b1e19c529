// The price-levelling register: the prices of a typed line as one table, the list over one
// levelling of another year, the opening selection, posting to stock and the refusal of a
// levelling made for a document (which posts to the ledger), a levelling of 7.5 @ 80.00 ->
// 92.40 and 3.333 @ 99.99 -> 105.50 posted to stock and to the ledger as a balanced voucher, the
// walk over every levelling answered "Da" and "Ne" first, the tools' questions answered "Ne",
// the dialog's checks in order and the prints' page models.
#include "core/Modalno.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/nivelacije/CeneNivelacije.h"
#include "stock/nivelacije/F_Nivelacije_Det.h"
#include "stock/nivelacije/F_Nivelacije_List.h"
#include "stock/nivelacije/F_Nivelacije_Sel.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/stock/nivelacije/Lager.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <tuple>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// The price with VAT from the price without it (half units only above a 0 rate, the book
// discount taken off first) and back (the discount grossed up; 100 % leaves it as it was).
TEST(CeneNivelacije, Racun) {
    struct Slucaj {
        const char* opis;
        bool izBezPDV;
        double unos, stopa, popust, bezPDV, nova;
    };
    const Slucaj slucajevi[] = {
        {"18 %: 100", true, 100, 18, 0, 100, 118},
        {"18 %: 100.3 -> 118.354", true, 100.3, 18, 0, 100.3, 118.5},
        {"18 %: 99.9 -> 117.882", true, 99.9, 18, 0, 99.9, 118},
        {"18 %: 100.21 -> 118.2478", true, 100.21, 18, 0, 100.21, 118},
        {"veleprodaja", true, 100, 0, 0, 100, 100},
        {"veleprodaja bez zaokruzivanja", true, 99.99, 0, 0, 99.99, 99.99},
        {"knjiga 20 % popusta, 8 %", true, 100, 8, 20, 100, 86.5},
        {"nazad od 118", false, 118, 18, 0, 100, 118},
        {"nazad od 118 sa popustom", false, 118, 18, 20, 125, 118},
        {"nazad sa centima", false, 105.5, 18, 0, 89.41, 105.5},
        {"popust 100 %", false, 118, 18, 100, 7.77, 118},
        {"popust preko 100 %", false, 118, 18, 120, 7.77, 118},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const nivelacije::CeneStavke r =
            c.izBezPDV ? nivelacije::IzBezPDV(c.unos, c.stopa, c.popust)
                       : nivelacije::IzNoveCene(c.unos, 7.77, c.stopa, c.popust);
        EXPECT_NEAR(r.bezPDV, c.bezPDV, 1e-9);
        EXPECT_NEAR(r.nova, c.nova, 1e-9);
    }
}

class NivelacijeRegistarDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
        Modalno::postaviRukovaoca([this](QObject* o) {
            if (auto* sel = qobject_cast<F_Nivelacije_Sel*>(o)) {
                ++selekcija;
                sel->blnSelektovati = potvrditi;
            } else if (auto* izbor = qobject_cast<F_Slg_Izbor*>(o)) {
                izbor->rez.Rob_Id = izabrana;
                izbor->rez.Stanje = 7.5;
                izbor->rez.Pros_cen = 60;
                izbor->rez.Prod_Cen = 80;
            } else if (auto* v = qobject_cast<Izv_Opsti*>(o)) {
                modeli.push_back(v->rptIzvor);
            } else if (o->objectName() == QLatin1String("Izb_Broj")) {
                izbori::broj().dblBroj = procenat;
                izbori::broj().Izbor = potvrdiProcenat;
            } else {
                izbori << o->objectName();
            }
            return 1;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().lngKomId = 0;
        sesija().blnJednosmernoKnjizenje = false;
        LagerDb::TearDown();
    }
    int zaglavlje(int redBr, const char* datum = "2026-06-02", const char* osnov = "",
                  int ident = 0) {
        return id(s("INSERT INTO Zag_Niv (Kom_Id, Zlg_Id, Zniv_Red_Br, Zniv_Br_Dok, Zniv_Datum, "
                    "Zniv_Datum_Knjizenja, Zniv_Dok_Osnov, Zniv_Ident) VALUES (1, :l, :r, :b, "
                    ":d, :d, :o, :i) RETURNING Zniv_Id"),
                  {{s("l"), lager},
                   {s("r"), redBr},
                   {s("b"), QString::number(redBr).rightJustified(4, QLatin1Char('0')) + s("/26")},
                   {s("d"), QLatin1String(datum)},
                   {s("o"), QLatin1String(osnov)},
                   {s("i"), ident}});
    }
    int stavka(int z, int rob, double kolicina, double stara, double nova) {
        return id(
            s("INSERT INTO Stv_Niv (Zniv_Id, Rob_Id, Sniv_Red_Br, Sniv_Kolicina, "
              "Sniv_Stara_Cena, Sniv_Nova_Cena, Sniv_Nova_Cena_Bez_PDV, Sniv_Nab_Cena) "
              "VALUES (:z, :r, 1, :k, :s, :n, :n, 60) RETURNING Sniv_Id"),
            {{s("z"), z}, {s("r"), rob}, {s("k"), kolicina}, {s("s"), stara}, {s("n"), nova}});
    }
    int zastavica(int z, const char* kolona) {
        return id(s("SELECT ") + QLatin1String(kolona) + s(" FROM Zag_Niv WHERE Zniv_Id = :z"),
                  {{s("z"), z}});
    }
    // A scheme of the three elements: the value on the debit side, the difference and the tax
    // on the credit side.
    void sema() {
        clsKonta konta;
        const int zaliha = konta.Dodaj(s("1340"), s("Roba u prometu"), {}, false, false, false);
        const int ruc = konta.Dodaj(s("1349"), s("Razlika u ceni"), {}, false, false, false);
        const int pdv = konta.Dodaj(s("1347"), s("PDV u prometu"), {}, false, false, false);
        const int dokId = id("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'NIV'");
        clsShemeKnjizenja sh;
        const int zh = sh.Dodaj(dokId);
        ASSERT_GT(zh, 0);
        for (const auto& [element, kon, dug] :
             {std::tuple{"VREDNOST NIVELACIJE", zaliha, true},
              std::tuple{"RAZLIKA U CENI", ruc, false}, std::tuple{"PDV", pdv, false}}) {
            const int ke = id(s("SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND "
                                "Ke_Naziv = :n"),
                              {{s("d"), dokId}, {s("n"), QLatin1String(element)}});
            ASSERT_GT(ke, 0) << element;
            clsShemeKnjizenja::Stavka st;
            st.Kon_Id = kon;
            st.Ke_Id = ke;
            st.Sh_Dugovna = dug;
            st.Sh_Potrazna = !dug;
            st.Sh_Predznak = s("+");
            ASSERT_GT(sh.DodajStavku(zh, st), 0);
        }
    }
    double zbirNaloga(int z, const char* strana) {
        return broj(s("SELECT SUM(s.") + QLatin1String(strana) +
                        s(") FROM Stv_Kn s JOIN Zag_Kn k ON k.Zkn_Id = s.Zkn_Id WHERE "
                          "k.Dok_Ident = :z"),
                    {{s("z"), z}});
    }
    static QString tekst(const std::shared_ptr<report::StranicaModel>& m) {
        QStringList t;
        for (const auto& st : m->stranica(0)->stavke) t << st.tekst;
        return t.join(QLatin1Char('|'));
    }

    int selekcija = 0;
    bool potvrditi = true;
    int izabrana = 0;
    double procenat = 0;
    bool potvrdiProcenat = true;
    QStringList izbori;
    std::vector<std::shared_ptr<report::StranicaModel>> modeli;
};

// Opened for one levelling of an earlier year it lists that one, without the selection; opened
// without one it asks the selection first, and a cancel closes it unshown.
TEST_F(NivelacijeRegistarDb, OtvaranjeISelekcija) {
    zaglavlje(1);
    const int stara = zaglavlje(7, "2019-03-02");
    {
        F_Nivelacije_List f;
        f.setProperty("lngZnivId", stara);
        f.Show();
        EXPECT_EQ(selekcija, 0);
        ASSERT_EQ(f.brojRedova(), 1);
        EXPECT_EQ(f.tekuciId(), stara);
        EXPECT_TRUE(f.isVisible());
    }
    {
        F_Nivelacije_List f;
        f.Show();
        EXPECT_EQ(selekcija, 1);
        EXPECT_EQ(f.brojRedova(), 1);  // the current year
        EXPECT_TRUE(f.isVisible());
    }
    potvrditi = false;
    F_Nivelacije_List f;
    f.Show();
    EXPECT_EQ(selekcija, 2);
    EXPECT_FALSE(f.isVisible());
}

// An item from the chooser at the balance, old price and average; typed prices without and
// with VAT give the other and the header's per-rate values follow; posting to stock moves the
// selling price and closes the items; a second posting and the item commands are refused.
TEST_F(NivelacijeRegistarDb, StavkeIKnjizenjeURobno) {
    izabrana = roba(s("A1"));
    const int slg = pozicija(izabrana, 7.5, 60, 80);
    const int z = zaglavlje(1);
    F_Nivelacije_List f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    f.DodajStavku();
    RecordSetModel* m = modRs::ModelGrida(f.gridStavki());
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(f.gridStavki()->currentIndex().column(),
              m->recordSet().indeksPolja(s("Sniv_Nova_Cena")));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Niv WHERE Sniv_Kolicina = 7.5 AND Sniv_Stara_Cena = 80 "
                 "AND Sniv_Nab_Cena = 60"),
              1);
    ASSERT_TRUE(m->setData(m->index(0, m->recordSet().indeksPolja(s("srp"))), 78.3));
    EXPECT_DOUBLE_EQ(broj(s("SELECT Sniv_Nova_Cena FROM Stv_Niv")), 92.5);  // 92.394
    ASSERT_TRUE(m->setData(m->index(0, m->recordSet().indeksPolja(s("Sniv_Nova_Cena"))), 92.40));
    EXPECT_DOUBLE_EQ(broj(s("SELECT Sniv_Nova_Cena FROM Stv_Niv")), 92.40);
    EXPECT_DOUBLE_EQ(broj(s("SELECT Sniv_Nova_Cena_Bez_PDV FROM Stv_Niv")), 78.31);
    EXPECT_NEAR(f.vrednost(s("Zniv_Vrednost_18")).toDouble(), 93.00, 1e-9);
    EXPECT_NEAR(f.vrednost(s("Porez_18")).toDouble(), 14.19, 1e-9);
    // The quantity is not taken outside service mode for a lager that is not financial.
    ASSERT_TRUE(m->setData(m->index(0, m->recordSet().indeksPolja(s("Sniv_Kolicina"))), 3.333));
    EXPECT_DOUBLE_EQ(broj(s("SELECT Sniv_Kolicina FROM Stv_Niv")), 7.5);
    f.KnjizenjeURobno();
    ASSERT_NE(zastavica(z, "Zniv_Proknjizeno_Rob"), 0);
    EXPECT_DOUBLE_EQ(polje(slg, "Slg_Prod_Cen"), 92.40);
    EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul") - polje(slg, "Slg_Prod_Vred_Izl"), 7.5 * 92.40,
                1e-6);
    m = modRs::ModelGrida(f.gridStavki());
    EXPECT_FALSE(m->flags(m->index(0, m->recordSet().indeksPolja(s("Sniv_Nova_Cena")))) &
                 Qt::ItemIsEditable);
    f.KnjizenjeURobno();
    EXPECT_EQ(poslednja(), s("Nivelacija je ve} proknji`ena"));
    f.DodajStavku();
    EXPECT_EQ(poslednja(), s("Nivelacija je proknji`ena!"));
    f.BrisiStavku();
    EXPECT_EQ(poslednja(), s("Nivelacija je proknji`ena"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Niv"), 1);
}

// A changed article cell goes on in the line's old price, open for typing.
TEST_F(NivelacijeRegistarDb, ZamenaRobeNaStaruCenu) {
    struct Registar : F_Nivelacije_List {
        using F_Nivelacije_List::StavkaIzmenjena;
    };
    izabrana = roba(s("A1"));
    pozicija(izabrana, 3.333, 60, 80);
    zaglavlje(1);
    Registar f;
    f.Show();
    f.DodajStavku();
    int kolona = -1;
    for (int i = 0; i < f.opis().koloneStavki.size(); ++i)
        if (f.opis().koloneStavki[i].polje == s("Rob_Naziv")) kolona = i;
    ASSERT_GE(kolona, 0);
    f.StavkaIzmenjena(kolona);
    RecordSetModel* m = modRs::ModelGrida(f.gridStavki());
    EXPECT_EQ(f.gridStavki()->currentIndex().column(),
              m->recordSet().indeksPolja(s("Sniv_Stara_Cena")));
    bool urednik = false;  // the cell's editor is open
    for (const QWidget* w : f.gridStavki()->viewport()->findChildren<QWidget*>())
        urednik = urednik || w->isVisible();
    EXPECT_TRUE(urednik);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Niv"), 1);
}

// 7.5 @ 80.00 -> 92.40 and 3.333 @ 99.99 -> 105.50 at 18 % in a retail lager: posted to stock
// and to the ledger as one voucher balanced at the value 93.00 + 18.36 = 111.36; a levelling
// made for a document is refused for stock posting and unposting but posts to the ledger; under
// one-way posting a levelling not posted to stock is refused for the ledger.
TEST_F(NivelacijeRegistarDb, KnjizenjeUFinansijsko) {
    sema();
    const int a = roba(s("A1")), b = roba(s("B2"));
    pozicija(a, 7.5, 60, 80);
    pozicija(b, 3.333, 70, 99.99);
    const int z = zaglavlje(1);
    stavka(z, a, 7.5, 80, 92.40);
    stavka(z, b, 3.333, 99.99, 105.50);
    const int auto_ = zaglavlje(2, "2026-06-03", "PROB", 5);
    stavka(auto_, a, 1, 80, 81);
    F_Nivelacije_List f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);
    f.PostaviRed(0);
    ASSERT_EQ(f.tekuciId(), z);
    sesija().blnJednosmernoKnjizenje = true;
    f.ProknjiziUFinansijsko();
    EXPECT_EQ(poslednja(), s("Dokument nije proknji`en u robno"));
    EXPECT_EQ(zastavica(z, "Zniv_Proknjizeno_Fin"), 0);
    f.KnjizenjeURobno();
    ASSERT_NE(zastavica(z, "Zniv_Proknjizeno_Rob"), 0);
    f.ProknjiziUFinansijsko();
    ASSERT_NE(zastavica(z, "Zniv_Proknjizeno_Fin"), 0);
    EXPECT_NEAR(zbirNaloga(z, "Skn_Duguje"), 111.36, 1e-9);
    EXPECT_NEAR(zbirNaloga(z, "Skn_Potrazuje"), 111.36, 1e-9);
    sesija().blnJednosmernoKnjizenje = false;

    f.PostaviRed(1);
    ASSERT_EQ(f.tekuciId(), auto_);
    EXPECT_EQ(f.vrednost(s("Osnov")).toString(), s("PROB rbr. "));
    f.KnjizenjeURobno();
    EXPECT_EQ(poslednja(), s("Nivelacija je izvedena iz dokumenta!"));
    EXPECT_EQ(zastavica(auto_, "Zniv_Proknjizeno_Rob"), 0);
    f.ProknjiziUFinansijsko();
    EXPECT_NE(zastavica(auto_, "Zniv_Proknjizeno_Fin"), 0);
    EXPECT_NEAR(zbirNaloga(auto_, "Skn_Duguje"), 1.00, 1e-9);
    Sql::izvrsi(db(), s("UPDATE Zag_Niv SET Zniv_Proknjizeno_Rob = -1 WHERE Zniv_Id = :z"),
                {{s("z"), auto_}});
    f.RasknjizavanjeIzRobnog();
    EXPECT_EQ(poslednja(), s("Nivelacija je izvedena iz dokumenta!"));
    EXPECT_NE(zastavica(auto_, "Zniv_Proknjizeno_Rob"), 0);

    // Every one from the first row out of the ledger, without a question.
    poruke.poruke.clear();
    f.Prvi();
    f.RasknjiziSveIzFinansijskog();
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(zastavica(z, "Zniv_Proknjizeno_Fin"), 0);
    EXPECT_EQ(zastavica(auto_, "Zniv_Proknjizeno_Fin"), 0);
}

// Posting every levelling to the ledger from the current row: "Da" to the first question posts
// them all without another; any other answer asks for each ("Da", "Ne", "Odustajem").
TEST_F(NivelacijeRegistarDb, SveUFinansijsko) {
    sema();
    const int a = roba(s("A1"));
    pozicija(a, 10, 60, 80);
    std::vector<int> z;
    for (int i = 1; i <= 3; ++i) {
        z.push_back(zaglavlje(i));
        stavka(z.back(), a, 3.333, 80, 99.99);
    }
    struct Slucaj {
        const char* opis;
        std::deque<int> odgovori;
        int odReda;
        std::vector<int> proknjizene;
        size_t pitanja;
    };
    const Slucaj slucajevi[] = {
        {"Da", {modOpsti::IzlazDa}, 0, {1, 1, 1}, 1},
        {"od drugog reda", {modOpsti::IzlazDa}, 1, {0, 1, 1}, 1},
        {"Ne, pa Da, Ne",
         {modOpsti::IzlazNe, modOpsti::IzlazDa, modOpsti::IzlazNe},
         0,
         {1, 0, 0},
         4},
        {"Ne, pa Odustajem", {modOpsti::IzlazNe, modOpsti::IzlazOdustajem}, 0, {0, 0, 0}, 2},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        Sql::izvrsi(db(), s("DELETE FROM Stv_Kn"));
        Sql::izvrsi(db(), s("DELETE FROM Zag_Kn"));
        Sql::izvrsi(db(), s("UPDATE Zag_Niv SET Zniv_Proknjizeno_Fin = 0"));
        F_Nivelacije_List f;
        f.Show();
        ASSERT_EQ(f.brojRedova(), 3);
        f.PostaviRed(c.odReda);
        poruke.poruke.clear();
        poruke.odgovori = c.odgovori;
        f.ProknjiziSveUFinansijsko();
        for (size_t i = 0; i < z.size(); ++i)
            EXPECT_EQ(zastavica(z[i], "Zniv_Proknjizeno_Fin") != 0, c.proknjizene[i] != 0) << i;
        EXPECT_EQ(poruke.poruke.size(), c.pitanja);
        ASSERT_FALSE(poruke.poruke.empty());
        EXPECT_EQ(poruke.poruke.front().tekst, s("@elite li proknji`iti SVE bez potvr|ivanja?"));
        if (c.pitanja > 1) {
            EXPECT_EQ(poruke.poruke[1].tekst, s("@elite li proknji`iti nivelaciju br. 1"));
        }
        for (int zn : z) {
            if (zastavica(zn, "Zniv_Proknjizeno_Fin") == 0) continue;
            EXPECT_NEAR(zbirNaloga(zn, "Skn_Duguje"), 66.63, 1e-9);
            EXPECT_NEAR(zbirNaloga(zn, "Skn_Potrazuje"), 66.63, 1e-9);
        }
    }
}

// The tools answered "Ne" change nothing; the consignment tool asks even without a levelling.
TEST_F(NivelacijeRegistarDb, AlatiOdgovorNe) {
    const int a = roba(s("A1"));
    pozicija(a, 10, 60, 80);
    const int z = zaglavlje(1);
    stavka(z, a, 10, 80, 90);
    F_Nivelacije_List f;
    f.Show();
    const QString pre = otisak();
    for (const auto& [alat, pitanje] :
         {std::pair{&F_Nivelacije_List::ProcentualnoCene,
                    "Stare stavke }e biti obrisane. Jeste li sigurni?"},
          std::pair{&F_Nivelacije_List::PromenaCenaNaStavkama,
                    "Nove cene na stavkama }e biti promenjene. Jeste li sigurni?"},
          std::pair{&F_Nivelacije_List::Komisionari,
                    "Program }e napraviti nivelacije za SVE komisione lagere kod kupaca. Jeste li "
                    "sigurni?"}}) {
        SCOPED_TRACE(pitanje);
        for (const int odgovor : {int(modOpsti::IzlazNe), 5}) {
            poruke.poruke.clear();
            poruke.odgovori = {odgovor};
            izbori.clear();
            (f.*alat)();
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke.back().tekst, QLatin1String(pitanje));
            EXPECT_TRUE(izbori.isEmpty());
            EXPECT_EQ(otisak(), pre);
        }
    }
    // A posted levelling: nothing, without a word.
    Sql::izvrsi(db(), s("UPDATE Zag_Niv SET Zniv_Proknjizeno_Rob = -1"));
    poruke.poruke.clear();
    f.ProcentualnoCene();
    f.PromenaCenaNaStavkama();
    EXPECT_TRUE(poruke.poruke.empty());
    f.Gestra();
    Sql::izvrsi(db(), s("UPDATE Zag_Niv SET Zniv_Proknjizeno_Rob = 0"));
    f.Gestra();
    EXPECT_EQ(poslednja(), s("Nivelacija treba da bude proknji`ena!"));
}

// The lines' percentage is asked by the screen: not confirmed, the lines stay; confirmed, each
// takes its position's selling price changed by it.
TEST_F(NivelacijeRegistarDb, ProcenatStavkiPitaEkran) {
    const int a = roba(s("A1"));
    pozicija(a, 3.333, 60, 99.99);
    const int z = zaglavlje(1);
    stavka(z, a, 10, 80, 90);
    F_Nivelacije_List f;
    f.Show();
    const QString pre = otisak();
    procenat = 10;
    for (const bool potvrdi : {false, true}) {
        SCOPED_TRACE(potvrdi);
        potvrdiProcenat = potvrdi;
        poruke.odgovori = {modOpsti::IzlazDa};
        f.PromenaCenaNaStavkama();
        if (!potvrdi) EXPECT_EQ(otisak(), pre);
    }
    EXPECT_NEAR(broj(s("SELECT Sniv_Nova_Cena FROM Stv_Niv")), 109.99, 1e-9);
    EXPECT_NEAR(broj(s("SELECT Sniv_Kolicina FROM Stv_Niv")), 3.333, 1e-9);
}

// The whole-lager tool answered "Da": the items go first, a percentage of 0 leaves none; on a
// levelling without items it asks nothing and adds a line per position at the new price.
TEST_F(NivelacijeRegistarDb, CeoLagerOdgovorDa) {
    const int a = roba(s("A1"));
    pozicija(a, 3.333, 60, 99.99);
    const int z = zaglavlje(1);
    stavka(z, a, 10, 80, 90);
    stavka(z, a, 1, 80, 85);
    F_Nivelacije_List f;
    f.Show();
    poruke.odgovori = {modOpsti::IzlazDa};
    procenat = 0;
    f.ProcentualnoCene();
    EXPECT_EQ(poslednja(), s("Stare stavke }e biti obrisane. Jeste li sigurni?"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Niv"), 0);
    EXPECT_EQ(modRs::ModelGrida(f.gridStavki())->rowCount(), 0);
    poruke.poruke.clear();
    procenat = 10;
    f.ProcentualnoCene();
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_EQ(id("SELECT COUNT(*) FROM Stv_Niv"), 1);
    EXPECT_NEAR(broj(s("SELECT Sniv_Nova_Cena FROM Stv_Niv")), 109.99, 1e-9);
    EXPECT_NEAR(broj(s("SELECT Sniv_Kolicina FROM Stv_Niv")), 3.333, 1e-9);
    EXPECT_NEAR(f.vrednost(s("Zniv_Vrednost_18")).toDouble(), 33.33, 1e-9);  // 3.333 x 10
}

// A new levelling proposes the firm's only location; one opened shows its own; with two none
// is proposed.
TEST_F(NivelacijeRegistarDb, NovaPredlazeJediniLager) {
    const auto proveri = [](int editMod, int zniv, int zlg, const char* naziv) {
        SCOPED_TRACE(editMod);
        F_Nivelacije_Det d;
        d.EditMod = editMod;
        d.Zniv_Id = zniv;
        d.Ucitaj();
        auto* natpis = d.findChild<QLabel*>(s("lblLag"));
        ASSERT_NE(natpis, nullptr);
        auto* lag = qobject_cast<VezaPolje*>(natpis->parentWidget());
        ASSERT_NE(lag, nullptr);
        EXPECT_EQ(lag->id(), zlg);
        EXPECT_EQ(natpis->text(), QLatin1String(naziv));
    };
    proveri(2, 0, lager, "Prodavnica");
    const int drugi =
        id(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
             "Zlg_Aktivan) VALUES (1, 2, 'Stara', -1, -1) RETURNING Zlg_Id"));
    const int z = zaglavlje(1);
    Sql::izvrsi(db(), s("UPDATE Zag_Niv SET Zlg_Id = :d"), {{s("d"), drugi}});
    proveri(1, z, drugi, "Stara");
    proveri(2, 0, 0, "");
}

// The header dialog's checks in order; a copy of a levelling made for a document is one by
// hand with both flags cleared, and the dialog opens on it.
TEST_F(NivelacijeRegistarDb, DijalogIKopija) {
    F_Nivelacije_Det d;
    d.EditMod = 1;
    auto* rbr = d.findChild<QLineEdit*>(s("txtRbr"));
    auto* br = d.findChild<QLineEdit*>(s("txtBrDok"));
    ASSERT_TRUE(rbr && br);
    const struct {
        const char *rbr, *br, *poruka;
    } slucajevi[] = {{"", "", "Redni broj je obavezan za unos!"},
                     {"1a", "", "Redni broj je neispravno une{en!"},
                     {"1", " ", "Broj dokumenta je obavezan za unos!"},
                     {"1", "0001/26", "Lager je obavezan za unos !"}};
    for (const auto& c : slucajevi) {
        rbr->setText(QLatin1String(c.rbr));
        br->setText(QLatin1String(c.br));
        EXPECT_EQ(d.ProveriUnos(), QLatin1String(c.poruka));
    }

    const int a = roba(s("A1"));
    const int z = zaglavlje(1, "2026-06-02", "PROB", 5);
    stavka(z, a, 3.333, 99.99, 105.5);
    Sql::izvrsi(db(), s("UPDATE Zag_Niv SET Zniv_Proknjizeno_Rob = -1, Zniv_Proknjizeno_Fin = -1"));
    F_Nivelacije_List f;
    f.Show();
    izbori.clear();
    f.Kopiraj();
    ASSERT_EQ(f.brojRedova(), 2);
    const int kopija = f.tekuciId();
    EXPECT_NE(kopija, z);
    EXPECT_EQ(izbori, QStringList{s("F_Nivelacije_Det")});
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Zag_Niv WHERE Zniv_Id = :z AND COALESCE(Zniv_Dok_Osnov, "
                   "'') = '' AND "
                   "Zniv_Ident = 0 AND Zniv_Proknjizeno_Rob = 0 AND Zniv_Proknjizeno_Fin = 0 AND "
                   "Zniv_Red_Br = 2"),
                 {{s("z"), kopija}}),
              1);
    // The original's number is taken: the copy has the next one.
    EXPECT_EQ(Sql::skalar(db(), s("SELECT Zniv_Br_Dok FROM Zag_Niv WHERE Zniv_Id = :z"),
                          {{s("z"), kopija}})
                  .toString(),
              s("0002/26"));
    EXPECT_DOUBLE_EQ(
        broj(s("SELECT Sniv_Kolicina FROM Stv_Niv WHERE Zniv_Id = :z"), {{s("z"), kopija}}), 3.333);
    EXPECT_TRUE(f.vrednost(s("Osnov")).toString().isEmpty());
}

// The three prints read back: the list, one levelling and its inventory list, in a retail
// location and in a wholesale one. Lines of 3.333 at 20 % and 10 % whose values carry half cents
// (18.36483, 6.76599 three times) and 7.5 @ 80.00 -> 92.40: each line's quantity as typed x
// (new - old) = its printed value within a cent, its tax the part of it its rate holds in retail,
// on top of it in wholesale; the "Ukupno:" total and the per-rate values and taxes of the header
// (on the list and above the levelling's lines) the sums of the printed rows; the Serbian number
// form, nothing cut, the day dd.MM.yyyy on the levelling's pages.
TEST_F(NivelacijeRegistarDb, Stampe) {
    struct Linija {
        const char* sifra;
        int porId;  // 4: 20 %, 5: 10 %
        double kolicina, stara, nova;
    } const linije[] = {{"A1", 4, 3.333, 99.99, 105.50},
                        {"B2", 5, 3.333, 10.00, 12.03},
                        {"C3", 4, 3.333, 20.00, 22.03},
                        {"D4", 5, 3.333, 30.00, 32.03},
                        {"E5", 5, 7.5, 80, 92.40}};
    const int z = zaglavlje(1);
    for (const Linija& l : linije)
        stavka(z, roba(s(l.sifra), l.porId), l.kolicina, l.stara, l.nova);
    // The numbers of a column named by its heading, in page order: the n-th heading printed
    // heads the data field "Polje<n>" (a hidden column has neither).
    const auto kolona = [](report::StranicaModel& m, const QString& naslov) {
        std::map<int, QString> naslovi;
        for (const report::Stavka& x : m.stranica(0)->stavke)
            if (bool broj = false; x.objekat.startsWith(u"txt")) {
                const int n = x.objekat.mid(3).toInt(&broj);
                if (broj) naslovi[n] = m.tekst(x);
            }
        QString polje;
        int n = 0;
        for (const auto& [_, t] : naslovi)
            if (++n && t == naslov) polje = s("Polje") + QString::number(n);
        EXPECT_FALSE(polje.isEmpty()) << naslov.toStdString();
        return test::StraneIzgleda(m).Brojevi(polje.toLatin1().constData());
    };
    // The number printed after the header's label.
    const auto labela = [](report::StranicaModel& m, const char* natpis) {
        for (const report::Stavka& x : m.stranica(0)->stavke)
            if (x.objekat.startsWith(u"lblLabela") && m.tekst(x).trimmed() == QLatin1String(natpis))
                if (const report::Stavka* b = m.stranica(0)->prva(s("lblBroj") + x.objekat.mid(9)))
                    return m.tekst(*b).remove(u'.').replace(u',', u'.').toDouble();
        ADD_FAILURE() << natpis << " is not printed";
        return 0.0;
    };
    const QString naslovi[] = {s("Vrednost (18%)"), s("Porez (18%)"), s("Vrednost (8%)"),
                               s("Porez (8%)")};
    for (const bool maloprodaja : {true, false}) {
        SCOPED_TRACE(maloprodaja ? "maloprodaja" : "veleprodaja");
        Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Maloprodaja = :m WHERE Zlg_Id = :l"),
                    {{s("m"), maloprodaja ? -1 : 0}, {s("l"), lager}});
        modeli.clear();
        F_Nivelacije_List f;
        f.Show();
        f.Stampaj();
        f.StampajDokument();
        f.StampajPopis();
        ASSERT_EQ(modeli.size(), 3u);
        // The sums of the printed rows, general rate then the rest: value and tax.
        double zbir[4] = {};
        for (const std::size_t i : {std::size_t(1), std::size_t(2)}) {
            SCOPED_TRACE(i == 1 ? "Nivelacija" : "Popis");
            report::StranicaModel& m = *modeli[i];
            const std::vector<double> k = kolona(m, modFont::ZaPrikaz(s("Koli~ina"))),
                                      stara = kolona(m, s("Stara cena")),
                                      nova = kolona(m, s("Nova cena")),
                                      v = kolona(m, s("Vrednost")), stopa = kolona(m, s("Stopa")),
                                      porez = kolona(m, s("Porez"));
            ASSERT_EQ(k.size(), std::size(linije));
            ASSERT_EQ(v.size(), k.size());
            ASSERT_EQ(porez.size(), k.size());
            double z[4] = {};
            for (std::size_t j = 0; j < k.size(); ++j) {
                EXPECT_EQ(k[j], linije[j].kolicina) << j;
                EXPECT_EQ(stopa[j], linije[j].porId == 4 ? 20 : 10) << j;
                EXPECT_NEAR(k[j] * (nova[j] - stara[j]), v[j], 0.0101) << j;
                EXPECT_NEAR(v[j] * stopa[j] / (maloprodaja ? 100 + stopa[j] : 100), porez[j],
                            0.0101)
                    << j;
                const int r = linije[j].porId == 4 ? 0 : 2;
                z[r] += v[j];
                z[r + 1] += porez[j];
            }
            for (int r = 0; r < 4; ++r) {
                zbir[r] = z[r];
                EXPECT_NEAR(labela(m, (naslovi[r] + s(":")).toLatin1().constData()), z[r], 0.005)
                    << naslovi[r].toStdString();
            }
            const test::StraneIzgleda p(m);
            if (i == 1) EXPECT_NEAR(p.Broj("Suma9"), z[0] + z[2], 0.005);
            p.DatumNezavisanOdJezika(QDate(2026, 6, 2), QLocale(QLocale::German, QLocale::Germany));
        }
        report::StranicaModel& lista = *modeli[0];
        for (int r = 0; r < 4; ++r) {
            const std::vector<double> red = kolona(lista, naslovi[r]);
            ASSERT_EQ(red.size(), 1u);
            EXPECT_NEAR(red[0], zbir[r], 0.005) << naslovi[r].toStdString();
        }
        for (const auto& m : modeli) {
            const test::StraneIzgleda p(*m);
            p.SamoSrpskiBrojevi();
            p.BezOdsecanja();
            p.BezPreklapanja();
        }
        const QString lista0 = tekst(modeli[0]);
        EXPECT_TRUE(lista0.contains(s("Lista nivelacija"))) << lista0.toStdString();
        const QString jedna = tekst(modeli[1]);
        EXPECT_TRUE(jedna.contains(s("Nivelacija br. 0001/26"))) << jedna.toStdString();
        EXPECT_TRUE(jedna.contains(s("Sastavio"))) << jedna.toStdString();
        EXPECT_FALSE(jedna.contains(s("Nova cena bez PDV"))) << jedna.toStdString();
        const QString popis = tekst(modeli[2]);
        EXPECT_TRUE(popis.contains(s("Popis robe zbog promene cena 0001/26")))
            << popis.toStdString();
        EXPECT_TRUE(popis.contains(s("Popis izvr")));
        // The row is read again afterwards.
        EXPECT_EQ(f.vrednost(s("Zniv_Br_Dok")).toString(), s("0001/26"));
    }
}

}  // namespace
