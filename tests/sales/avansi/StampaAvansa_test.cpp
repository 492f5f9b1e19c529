// The advance layouts as page models (the advance's own VAT slots, the price after discount,
// Kolmar's moving VAT line and page number, the PDV layout's account line) and the print of
// the register's current advance by the layout value.
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "sales/avansi/F_Ir_Avansi_Lista.h"
#include "sales/avansi/IzgledAvansa.h"
#include "sales/avansi/RobniAvansi.h"
#include "sales/avansi/clsSirAvansni.h"
#include "sales/avansi/clsZirAvansniRob.h"
#include "sales/stampa/StampaRacuna.h"
#include "sales/stampa/TabelaStampe.h"
#include "tests/sales/avansi/KnjigaAvansa.h"
#include "tests/sales/stampa/StraneIzgleda.h"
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
        report::Izvestaj r = izgledAvansa::dorazo::napravi(report::StopeIzTabele(c.l));
        Strane s{izgledAvansa::dorazo::Slozi(r, c.l, o)};
        EXPECT_EQ(s.tekst("lblPorez18"), tStampaAvansa(c.porez18));
        EXPECT_EQ(s.tekst("lblPorez8") != tStampaAvansa("-"), c.drugiSlot);
        EXPECT_EQ(s.tekst("txtCenaSaRabatom"), tStampaAvansa("45,00"));
        // The line's amount after its discount; the total before it, less the discount.
        EXPECT_EQ(s.tekst("Field11"), tStampaAvansa("90,00"));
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
        report::Izvestaj r = izgledAvansa::kolmar::napravi(report::StopeIzTabele(c.l));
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
        okvirStampe::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool) {
            strane.push_back({std::move(m)});
        });
        rob_ =
            id("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
               "(1, 2, 'V', 'Vijak') RETURNING Rob_Id");
    }
    void TearDown() override {
        okvirStampe::postaviPredaju({});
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

// Every layout value of the advance print's dispatch on an advance of two lines with cents at
// 20 % and 10 % (one with a discount), with and without VAT, to a buyer with a phone, from a firm
// with one business unit: the page shows the stored total and tax, the total in words, numbers
// only in the Serbian form and no text over another.
class SviIzgledAvansaDb : public StampaAvansaDb,
                          public ::testing::WithParamInterface<std::tuple<QString, bool>> {
  protected:
    // Where the variant prints the total and its VAT slots.
    struct Polja {
        const char* ukupno;
        std::vector<const char*> porez;
    };
    static Polja polja(robniAvansi::Varijanta v) {
        using robniAvansi::Varijanta;
        switch (v) {
            case Varijanta::Tip3:
                return {"Field8", {"Field18"}};
            case Varijanta::Tip4:
                return {"fldUkupno", {"Field14", "Field15"}};
            case Varijanta::Kolmar:
            case Varijanta::KolmarBezJedinica:
                return {"fldUkupno", {"fldPorez18", "fldPorez8"}};
            case Varijanta::DomaciPDV:
                return {"fldUkupno", {"Field14", "Field11"}};
            default:
                return {"fldZaUplatu", {"fldPorez18", "fldPorez8"}};
        }
    }
    // An advance's line: quantity, price and discount, at 20 % or (deset) 10 %.
    struct Linija {
        double kolicina, cena, rabat;
        bool deset;
    };
    // The register's one advance printed on the layout value, the questions answered yes.
    void stampajJedini(const QString& tip) {
        sesija().strTipIR = tip;
        robniAvansi::Zapamcena() = {};  // whatever an earlier register kept
        F_Ir_Avansi_Lista l;
        l.Show();
        l.Ucitaj();
        strane.clear();
        ASSERT_EQ(l.brojRedova(), 1);
        l.PrikaziStavke();
        poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa};
        l.StampajAvansniRacun();
    }
    int avansSaCentima(bool saPorezom) {
        return avans(saPorezom, {{3, 1002.55, 0, false}, {1.5, 804.35, 5, true}});
    }
    int avans(bool saPorezom, std::initializer_list<Linija> linije) {
        const int rob2 =
            id("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
               "(1, 2, 'M', 'Matica') RETURNING Rob_Id");
        const int por10 = stopa(10);
        Sql::izvrsi(db(),
                    tStampaAvansa("UPDATE Pravna_Lica SET Pl_PIB = '101', Pl_Adresa = 'Glavna 1' "
                                  "WHERE Pl_Id = :p"),
                    {{tStampaAvansa("p"), kupac}});
        Sql::izvrsi(db(),
                    tStampaAvansa("INSERT INTO Telefoni (Tt_Id, Pl_Id, Tel_Broj, Tel_Za_Stampu) "
                                  "VALUES (1, :p, '011 123', -1)"),
                    {{tStampaAvansa("p"), kupac}});
        // The firm's identification, its e-mail and web site, and its one business unit.
        Sql::izvrsi(db(), tStampaAvansa("UPDATE Pravna_Lica SET Pl_Adresa = 'Trg 2', Pl_PIB = "
                                        "'100200300', Pl_Maticni_Broj = '08012345', "
                                        "Pl_Registarski_Broj = '123', Pl_Sifra_Delatnosti = "
                                        "'4690', Pl_PDV_Broj = '135', Pl_EMail = 'ured@firma.rs', "
                                        "Pl_Web = 'www.firma.rs' WHERE Pl_Id = 1"));
        Sql::izvrsi(db(), tStampaAvansa("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Naziv, "
                                        "Pj_Adresa) VALUES (1, 'Radnja', 'Glavna 1')"));
        clsZirAvansniRob r;
        r.PostaviInicijalneVrednosti(false);
        r.lngPlId = kupac;
        r.blnImaPorez = saPorezom;
        const int z = r.Dodaj();
        for (const Linija& l : linije) {
            clsSirAvansni s;
            s.PostaviInicijalneVrednosti(z);
            s.lngRobId = l.deset ? rob2 : rob_;
            s.lngPorId = l.deset ? por10 : test::kPor20;
            s.dblKolicina = l.kolicina;
            s.dblCena = l.cena;
            s.dblRabat = l.rabat;
            s.Dodaj(z);
        }
        return z;
    }
};

std::vector<QString> vrednostiAvansa() {
    const QStringList l = robniAvansi::VrednostiStampe();
    return {l.begin(), l.end()};
}

TEST_P(SviIzgledAvansaDb, StranaPokazujeIznoseAvansa) {
    const auto& [tip, saPorezom] = GetParam();
    const int z = avansSaCentima(saPorezom);
    RecordSet rs = Sql::upit(
        db(), tStampaAvansa("SELECT Zia_Vrednost, Zia_Porez FROM Zia_Rac WHERE Zia_Id = :z"),
        {{tStampaAvansa("z"), z}});
    rs.MoveFirst();
    const double vrednost = modStandardneFunkcije::DajBrojPolja(rs.value(0));
    const double porez = modStandardneFunkcije::DajBrojPolja(rs.value(1));
    const double osnovica = 3 * 1002.55 + 1.5 * 804.35 * 0.95;
    const double pdv = saPorezom ? 3 * 1002.55 * 0.2 + 1.5 * 804.35 * 0.95 * 0.1 : 0;
    // Stored to the cent: 4153.84875 without VAT, 4869.998625 with 716.149875 of it.
    EXPECT_NEAR(vrednost, saPorezom ? 4870.00 : 4153.85, 1e-9);
    EXPECT_NEAR(vrednost, osnovica + pdv, 0.005);
    EXPECT_NEAR(porez, saPorezom ? 716.15 : 0, 1e-9);

    stampajJedini(tip);
    ASSERT_EQ(strane.size(), 1u);
    const auto v = robniAvansi::VarijantaStampe(tip);
    ASSERT_TRUE(v.has_value());
    const Polja p = polja(*v);
    test::StraneIzgleda s(*strane[0].m);
    s.SamoSrpskiBrojevi();
    const double ukupno = s.Broj(p.ukupno);
    EXPECT_NEAR(ukupno, vrednost, 0.005);
    if (saPorezom) {
        EXPECT_NEAR(s.Zbir(p.porez), porez, 0.005);
    } else {
        for (const char* ime : p.porez)
            if (strane[0].tekst(ime) != tStampaAvansa("-")) {
                EXPECT_NEAR(s.Broj(ime), 0, 0.005) << ime;
            }
    }
    EXPECT_EQ(strane[0].tekst("txtSlovima"),
              modFont::ZaPrikaz(modStandardneFunkcije::IznosSlovima(ukupno, tStampaAvansa("dinara"),
                                                                    tStampaAvansa("para"))));
    // KOLMAR names the firm's one business unit, SEVRA leaves it out.
    if (*v == robniAvansi::Varijanta::Kolmar) {
        EXPECT_EQ(strane[0].tekst("txtPjNaziv"), tStampaAvansa("Radnja"));
    } else if (*v == robniAvansi::Varijanta::KolmarBezJedinica) {
        EXPECT_NE(strane[0].tekst("txtPjNaziv"), tStampaAvansa("Radnja"));
    }
    s.BezPreklapanja();
}

// 3.333 @ 99.99 less 7.5 % at 20 % and 2.5 @ 40.01 at 10 %: each quantity as typed, a line
// amount a reader recomputes, base + VAT = total where a line prints them, nothing cut.
TEST_P(SviIzgledAvansaDb, LinijeSeRacunaju) {
    const auto& [tip, saPorezom] = GetParam();
    avans(saPorezom, {{3.333, 99.99, 7.5, false}, {2.5, 40.01, 0, true}});
    stampajJedini(tip);
    ASSERT_EQ(strane.size(), 1u);
    const test::StraneIzgleda s(*strane[0].m);
    s.LinijeKaoOtkucane({{3.333, 7.5, saPorezom ? 20.0 : 0.0}, {2.5, 0, saPorezom ? 10.0 : 0.0}});
    s.BezOdsecanja();
}

INSTANTIATE_TEST_SUITE_P(Izgledi, SviIzgledAvansaDb,
                         ::testing::Combine(::testing::ValuesIn(vrednostiAvansa()),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<QString, bool>>& i) {
                             QString ime = std::get<0>(i.param);
                             return ime.replace(u' ', u'_').toStdString() +
                                    (std::get<1>(i.param) ? "_SaPDV" : "_BezPDV");
                         });

}  // namespace
