// The advance layouts as page models (the advance's own VAT slots, the price after discount,
// Kolmar's moving VAT line and page number, the PDV layout's account line) and the print of
// the register's current advance by the layout value.
#include "data/Sesija.h"
#include "sales/avansi/F_Ir_Avansi_Lista.h"
#include "sales/avansi/IzgledAvansa.h"
#include "sales/avansi/clsSirAvansni.h"
#include "sales/avansi/clsZirAvansniRob.h"
#include "sales/stampa/StampaRacuna.h"
#include "sales/stampa/TabelaStampe.h"
#include "tests/sales/avansi/KnjigaAvansa.h"
#include "ui/report/StranicaModel.h"

using namespace zorel;

namespace {

QString tStampaAvansa(const char* s) { return QString::fromUtf8(s); }

// Lines {quantity, price, discount, rate} as the print builds them (tax at the rate).
RecordSet linije(std::initializer_list<std::array<double, 4>> redovi) {
    stampaIR::TabelaStampe tab;
    int rb = 0;
    for (const auto& [kol, cena, rabat, stopa] : redovi) {
        stampaIR::Red r;
        r.redBr = ++rb;
        r.opis = tStampaAvansa("Roba");
        r.kolicina = kol;
        r.cena = cena;
        r.rabat = rabat;
        r.stopa = stopa;
        r.osnovica = stampaIR::Osnovica(cena, kol, rabat);
        r.porez = r.osnovica * stopa / 100;
        r.vrednost = r.osnovica + r.porez;
        tab.Dodaj(r);
    }
    return tab.skup();
}

struct Strane {
    std::shared_ptr<report::StranicaModel> m;
    std::shared_ptr<const report::Stranica> prva() { return m->stranica(0); }
    // The object's text on the first page; "-" when it is not there.
    QString tekst(const char* ime) {
        const report::Stavka* x = prva()->prva(tStampaAvansa(ime));
        return x ? m->tekst(*x) : tStampaAvansa("-");
    }
    int vrh(const char* ime) {
        const report::Stavka* x = prva()->prva(tStampaAvansa(ime));
        return x ? x->mesto.top() : -1;
    }
};

TEST(IzgledAvansa, Dorazo) {
    izgledAvansa::Okruzenje o;
    struct Slucaj {
        RecordSet l;
        const char* porez18;
        bool drugiSlot;
    } slucajevi[] = {{linije({{2, 50, 10, 20}}), "PDV 20%:", false},
                     {linije({{2, 50, 10, 20}, {1, 100, 0, 10}}), "PDV 20%:", true}};
    for (Slucaj& c : slucajevi) {
        report::Izvestaj r = izgledAvansa::dorazo::napravi(stampaIR::StopeIzTabele(c.l));
        Strane s{izgledAvansa::dorazo::Slozi(r, c.l, o)};
        EXPECT_EQ(s.tekst("lblPorez18"), tStampaAvansa(c.porez18));
        EXPECT_EQ(s.tekst("lblPorez8") != tStampaAvansa("-"), c.drugiSlot);
        EXPECT_EQ(s.tekst("txtCenaSaRabatom"), tStampaAvansa("45,00"));
        EXPECT_EQ(s.tekst("Field11"), tStampaAvansa("100,00"));
        EXPECT_EQ(s.tekst("Field12"),
                  c.drugiSlot ? tStampaAvansa("200,00") : tStampaAvansa("100,00"));
        EXPECT_EQ(s.tekst("Field14"), tStampaAvansa("10,00"));
        EXPECT_EQ(s.tekst("fldZaUplatu"),
                  c.drugiSlot ? tStampaAvansa("218,00") : tStampaAvansa("108,00"));
    }
}

TEST(IzgledAvansa, KolmarIPDV) {
    izgledAvansa::Okruzenje o;
    struct Slucaj {
        RecordSet l;
        int ukupno;
    } slucajevi[] = {{linije({{1, 100, 0, 10}}), 1040},
                     {linije({{1, 100, 0, 20}, {1, 100, 0, 10}}), 1340}};
    for (Slucaj& c : slucajevi) {
        report::Izvestaj r = izgledAvansa::kolmar::napravi(stampaIR::StopeIzTabele(c.l));
        Strane s{izgledAvansa::kolmar::Slozi(r, c.l, o)};
        EXPECT_EQ(s.vrh("fldUkupno") - s.vrh("Field17"), c.ukupno);
        // "Ukupna naknada:" stands below the last VAT line, never over it.
        for (const char* pdv : {"fldPorez18", "fldPorez8"})
            if (s.tekst(pdv) != tStampaAvansa("-")) {
                EXPECT_GE(s.vrh("fldUkupno") - s.vrh(pdv), 250) << pdv;
            }
        EXPECT_EQ(s.tekst("fldStrana"), tStampaAvansa("-"));  // one page: no number
    }
    // Two pages show their numbers.
    {
        report::Izvestaj r = izgledAvansa::kolmar::napravi({20, 0, {}});
        RecordSet puno = linije({{1, 10, 0, 20}});
        for (int i = 0; i < 119; ++i) {
            puno.AddNew();
            puno.setValue(tStampaAvansa("Opis"), tStampaAvansa("Roba"));
            puno.setValue(tStampaAvansa("Kolicina"), 1.0);
            puno.Update();
        }
        Strane s{izgledAvansa::kolmar::Slozi(r, puno, o)};
        ASSERT_GT(s.m->brojStrana(), 1);
        EXPECT_EQ(s.tekst("fldStrana"), tStampaAvansa("1"));
    }
    for (const char* banka : {"Banka Intesa", "Raiffeisen banka a.d. Beograd"}) {
        report::Izvestaj r = izgledAvansa::pdv::napravi({20, 0, {}});
        const int levo = r.objekat(tStampaAvansa("lblTekRac"))->levo;
        r.objekat(tStampaAvansa("txtBanka"))->tekst = tStampaAvansa(banka);
        RecordSet jedna = linije({{1, 100, 0, 20}});
        izgledAvansa::pdv::Slozi(r, jedna, o);
        EXPECT_EQ(levo - r.objekat(tStampaAvansa("lblTekRac"))->levo,
                  QString(tStampaAvansa(banka)).size() > 28 ? 550 : 0);
    }
}

class StampaAvansaDb : public test::KnjigaAvansaDb {
  protected:
    void SetUp() override {
        KnjigaAvansaDb::SetUp();
        stampaIR::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool) {
            strane.push_back({std::move(m)});
        });
        rob_ =
            id("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
               "(1, 2, 'V', 'Vijak') RETURNING Rob_Id");
    }
    void TearDown() override {
        stampaIR::postaviPredaju({});
        sesija().strTipIR.clear();
        KnjigaAvansaDb::TearDown();
    }
    int robni(int pl) {
        clsZirAvansniRob r;
        r.PostaviInicijalneVrednosti(false);
        r.lngPlId = pl;
        const int z = r.Dodaj();
        clsSirAvansni s;
        s.PostaviInicijalneVrednosti(z);
        s.lngRobId = rob_;
        s.lngPorId = test::kPor20;
        s.dblKolicina = 2;
        s.dblCena = 50;
        s.dblRabat = 10;
        s.Dodaj(z);
        return z;
    }
    std::vector<Strane> strane;
    int rob_ = 0;
};

// The register's print by the layout value: the reference variant in lower case with the
// part-paid text, a foreign buyer under "PELIKA" and "TIP 5" print nothing.
TEST_F(StampaAvansaDb, PoVrednostiIzgleda) {
    robni(kupac);
    const int strani = robni(stranac);
    Sql::izvrsi(db(), tStampaAvansa("INSERT INTO Uplate (Zia_Id, Upl_Potrazuje) VALUES (:z, 40)"),
                {{tStampaAvansa("z"), strani}});
    struct Slucaj {
        const char* tip;
        bool strana;
    } slucajevi[] = {{"tip 1", true},  {"KOLMAR", true},  {"TIP 4", true},
                     {"BRAVEN", true}, {"PELIKA", false}, {"TIP 5", false}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.tip);
        sesija().strTipIR = tStampaAvansa(c.tip);
        F_Ir_Avansi_Lista r;
        r.Show();
        r.sel.blnInostrani = true;
        r.Ucitaj();
        ASSERT_EQ(r.brojRedova(), 1);
        r.PrikaziStavke();
        strane.clear();
        poruke.odgovori = {modOpsti::IzlazDa};
        r.StampajAvansniRacun();
        ASSERT_EQ(strane.size(), c.strana ? 1u : 0u);
        if (!c.strana) continue;
        Strane& s = strane[0];
        EXPECT_NE(s.tekst("txtPlNaziv") + s.tekst("txtNaziv"), tStampaAvansa("--"));
        if (QLatin1String(c.tip) == QLatin1String("tip 1")) {
            EXPECT_EQ(s.tekst("lblRacun"), tStampaAvansa("AVANSNI RAČUN br. 0002/26"));
            EXPECT_TRUE(s.tekst("txtDatumiUplata")
                            .startsWith(tStampaAvansa("Deo avansa u iznosu od 40,00")));
            EXPECT_EQ(s.tekst("txtZaUplatu"), tStampaAvansa("Za uplatu: 68,00"));
        }
    }
}

}  // namespace
