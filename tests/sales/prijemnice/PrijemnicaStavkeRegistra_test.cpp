// The goods receipt register's lines: a typed cell saved by its field (a table of cases with
// cents and a fractional quantity), the general entry's prices from the supplier's last
// receipt, the bookshop's rounding and its price question, the refusals on a posted receipt,
// deleting a line and the rebate shift.
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "sales/prijemnice/F_Zak_Lista.h"
#include "sales/prijemnice/F_Zak_Sel.h"
#include "stock/izbor/F_Knjige_Izbor.h"
#include "tests/sales/prijemnice/Prijemnica.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <QTableView>
#include <cmath>
#include <functional>

using namespace zorel;

namespace {

class PrijemnicaStavkeDb : public test::PrijemnicaDb {
  protected:
    void SetUp() override {
        PrijemnicaDb::SetUp();
        dobavljac = dodajDobavljaca();
        Modalno::postaviRukovaoca([this](QObject* o) {
            dijalozi << o->objectName();
            if (auto* sel = qobject_cast<F_Zak_Sel*>(o)) {
                sel->blnSelektovati = true;
                return 1;
            }
            if (auto* r = qobject_cast<F_Roba_Izbor*>(o)) {
                r->rez.Rob_Id = izabrana;
                r->rez.Por_Id = 4;
                r->rez.Rob_Cena = 55.5;
            }
            if (auto* k = qobject_cast<F_Knjige_Izbor*>(o)) {
                dobavljacKnjige = k->ulaz.Pl_Id_Dobavljac;
                k->rez.Rob_Id = izabrana;
                k->rez.Por_Id = 4;
                k->rez.Por_Stopa = 20;
                k->rez.Rob_Cena = 10;
                k->rez.Knj_Popust = 0;
                k->rez.Knj_Rabat = 12.5;
            }
            if (o->objectName() == QLatin1String("Izb_Broj")) izbori::broj().dblBroj = razlika;
            return 0;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().strVrstaDelatnosti.clear();
        sesija().strTipIR.clear();
        PrijemnicaDb::TearDown();
    }
    void postaviPl(int zup) { postaviDobavljaca(zup, dobavljac); }
    static int kolona(F_Zak_Lista& f, const char* polje) {
        const auto k = modRs::Kolone(f.gridStavki());
        for (int i = 0; i < int(k.size()); ++i)
            if (k[i].polje.compare(QLatin1String(polje), Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
    // The value typed into the current line's cell and committed.
    static void upisi(F_Zak_Lista& f, const char* polje, QVariant v) {
        RecordSet& l = f.rsStavke();
        l.setValue(QLatin1String(polje), v);
        l.Update();
        pozoviStavku(f, kolona(f, polje));
    }
    static void pozoviStavku(F_Zak_Lista& f, int k);

    int dobavljac = 0, izabrana = 0, dobavljacKnjige = -1;
    double razlika = 0;
    QStringList dijalozi;
};

// The frame's event, as the grid raises it.
struct PristupZak : F_Zak_Lista {
    using F_Zak_Lista::DugmeStavke;
    using F_Zak_Lista::StavkaIzmenjena;
};
void PrijemnicaStavkeDb::pozoviStavku(F_Zak_Lista& f, int k) {
    (f.*(&PristupZak::StavkaIzmenjena))(k);
}

// Each typed field saves its property; value ÷ quantity, the price with VAT back to the price
// without it at 5 decimals, the net price and value after the rebate.
TEST_F(PrijemnicaStavkeDb, CelijaPoPolju) {
    const int rob = roba(s("A1"), 4);
    struct Slucaj {
        const char* opis;
        double kolicina, nabCen, rabat;
        const char* polje;
        double vrednost;
        double nabCenPosle, netoPosle, vrednostPosle;
    };
    const Slucaj slucajevi[] = {
        {"vrednost / kolicina", 4, 0, 0, "Sup_Vrednost", 100, 25, 25, 100},
        {"rabat posle vrednosti", 4, 25, 0, "Sup_Rabat", 10, 25, 22.5, 90},
        {"vrednost bez kolicine", 0, 7, 0, "Sup_Vrednost", 100, 0, 0, 0},
        // The value to the cent: 224.9775 and 333.26667.
        {"kolicina u centima", 2.5, 99.99, 10, "Sup_Kolicina", 2.5, 99.99, 89.991, 224.98},
        {"razlomljena kolicina", 0, 99.99, 0, "Sup_Kolicina", 3.333, 99.99, 99.99, 333.27},
        {"cena sa pdv", 1, 0, 0, "Nab_Cena_Sa_PDV", 120, 100, 100, 100},
        {"nabavna cena", 3, 0, 0, "Sup_Nab_Cen", 12.34, 12.34, 12.34, 37.02},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        Sql::izvrsi(db(), s("DELETE FROM Su_Pri"));
        Sql::izvrsi(db(), s("DELETE FROM Zu_Pri"));
        const int zup = prijemnica(veleprodaja);
        const int sup = stavka(zup, rob, c.kolicina, c.nabCen, c.rabat, 0, 4);
        F_Zak_Lista f;
        f.Show();
        ASSERT_EQ(f.rsStavke().RecordCount(), 1);
        upisi(f, c.polje, c.vrednost);
        EXPECT_NEAR(linija(sup, "Sup_Nab_Cen"), c.nabCenPosle, 1e-9);
        EXPECT_NEAR(linija(sup, "Sup_Neto_Cen"), c.netoPosle, 1e-9);
        EXPECT_NEAR(linija(sup, "Sup_Vrednost"), c.vrednostPosle, 1e-9);
        // The header's stored value follows the line, and so does its row.
        EXPECT_NEAR(zaglavlje(zup, "Zup_Vrednost"), ZaokruziNaParno(c.vrednostPosle, 2), 1e-9);
        EXPECT_NEAR(f.vrednost(s("Zup_Vrednost")).toDouble(), c.vrednostPosle, 1e-9);
    }
}

// The general entry: the newest other receipt of the supplier gives price and rebate, an
// article never bought from it 0 and 0; the selling price is the list price at a wholesale
// location.
TEST_F(PrijemnicaStavkeDb, OpstiUnosIPoslednjaCena) {
    const int a = roba(s("A1"), 4), b = roba(s("B1"), 4);
    Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Veleprodaja = -1 WHERE Zlg_Id = :z"),
                {{s("z"), veleprodaja}});
    const int stara = prijemnica(veleprodaja, false, false, dan(3, 1));
    postaviPl(stara);
    stavka(stara, a, 1, 99.99, 7.5);
    const int zup = prijemnica(veleprodaja);
    postaviPl(zup);
    F_Zak_Lista f;
    f.postaviZupId(zup);
    f.Show();
    izabrana = a;
    const int s1 = f.DodajStavku();
    ASSERT_GT(s1, 0);
    EXPECT_NEAR(linija(s1, "Sup_Nab_Cen"), 99.99, 1e-9);
    EXPECT_NEAR(linija(s1, "Sup_Rabat"), 7.5, 1e-9);
    EXPECT_NEAR(linija(s1, "Sup_Prod_Cen"), 55.5, 1e-9);
    EXPECT_NEAR(linija(s1, "Sup_Kolicina"), 0, 1e-9);
    EXPECT_EQ(id(s("SELECT Por_Id FROM Su_Pri WHERE Sup_Id = :i"), {{s("i"), s1}}), 4);
    izabrana = b;
    const int s2 = f.DodajStavku();
    ASSERT_GT(s2, 0);
    EXPECT_NEAR(linija(s2, "Sup_Nab_Cen"), 0, 1e-9);
    EXPECT_NEAR(linija(s2, "Sup_Rabat"), 0, 1e-9);
    EXPECT_EQ(f.rsStavke().RecordCount(), 2);
    // Nothing chosen: no line.
    izabrana = 0;
    EXPECT_EQ(f.DodajStavku(), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Su_Pri WHERE Zup_Id = " + QString::number(zup)), 2);
}

// The bookshop's half-unit rounding of the selling price, with VAT outside wholesale.
TEST(PrijemnicaKnjige, ZaokruzivanjeNaPola) {
    const std::pair<double, double> slucajevi[] = {
        {12.20, 12}, {12.25, 12.5}, {12.74, 12.5}, {12.75, 13}, {13.0, 13}};
    for (const auto& [cena, ocekivano] : slucajevi) {
        SCOPED_TRACE(cena);
        EXPECT_DOUBLE_EQ(F_Zak_Lista::CenaKnjige(true, true, cena, 0, 20), ocekivano);
    }
    // 10 less 10 % with 20 % VAT: 10.80, then to the half.
    EXPECT_DOUBLE_EQ(F_Zak_Lista::CenaKnjige(true, false, 10, 10, 20), 11);
    EXPECT_DOUBLE_EQ(F_Zak_Lista::CenaKnjige(false, true, 10.37, 10, 20), 10.37);
    EXPECT_DOUBLE_EQ(F_Zak_Lista::CenaKnjige(false, false, 10.37, 10, 20), 0);
}

// The bookshop entry: the book's price and publisher's rebate, the question when the stock
// position holds another selling price ("Ne" keeps the position's), all suppliers under
// "BRENVIK".
TEST_F(PrijemnicaStavkeDb, UnosKnjige) {
    sesija().strVrstaDelatnosti = s("KNJIZARA");
    const int a = roba(s("K1"), 4);
    pozicija(a, 1, 5, 11.5);
    const int zup = prijemnica(lager);
    postaviPl(zup);
    F_Zak_Lista f;
    f.postaviZupId(zup);
    f.Show();
    izabrana = a;
    poruke.odgovori = {modOpsti::IzlazNe};
    f.DodajStavkuKomanda();
    EXPECT_EQ(dobavljacKnjige, dobavljac);
    EXPECT_EQ(poslednja(), s("@elite li promeniti i maloprodajnu cenu?"));
    const int sup = id("SELECT MAX(Sup_Id) FROM Su_Pri");
    EXPECT_NEAR(linija(sup, "Sup_Nab_Cen"), 10, 1e-9);
    EXPECT_NEAR(linija(sup, "Sup_Rabat"), 12.5, 1e-9);
    EXPECT_NEAR(linija(sup, "Sup_Neto_Cen"), 8.75, 1e-9);
    EXPECT_NEAR(linija(sup, "Sup_Prod_Cen"), 11.5, 1e-9);
    // "Da": the price from the discount with VAT, to the half (12 from 10 at 20 %).
    sesija().strTipIR = s("BRENVIK");
    poruke.odgovori = {modOpsti::IzlazDa};
    f.DodajStavkuKomanda();
    EXPECT_EQ(dobavljacKnjige, 0);
    EXPECT_NEAR(linija(id("SELECT MAX(Sup_Id) FROM Su_Pri"), "Sup_Prod_Cen"), 12, 1e-9);
}

// A posted receipt takes no line, no button but "Ser.", no delete and no rebate shift.
TEST_F(PrijemnicaStavkeDb, ProknjizenaOdbija) {
    const int rob = roba(s("A1"), 4);
    const int zup = prijemnica(veleprodaja);
    const int sup = stavka(zup, rob, 2, 10);
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Zup_Proknjizeno = -1"));
    F_Zak_Lista f;
    f.Show();
    izabrana = rob;
    const QString pre = sve();
    struct Slucaj {
        const char* opis;
        std::function<void()> radnja;
        const char* poruka;
    };
    const Slucaj slucajevi[] = {
        {"dodaj", [&] { f.DodajStavkuKomanda(); }, "Dokument je proknji`en"},
        {"knjiga",
         [&] {
             sesija().strVrstaDelatnosti = s("KNJIZARA");
             f.DodajStavkuKomanda();
             sesija().strVrstaDelatnosti.clear();
         },
         "Prijemnica je proknji`ena"},
        {"roba", [&] { (f.*(&PristupZak::DugmeStavke))(kolona(f, "Rob_Naziv")); },
         "Dokument je proknji`en"},
        {"pdv", [&] { (f.*(&PristupZak::DugmeStavke))(kolona(f, "Por_Stopa")); },
         "Dokument je proknji`en"},
        {"odbija", [&] { (f.*(&PristupZak::DugmeStavke))(kolona(f, "Sup_Odbija_PDV")); },
         "Dokument je proknji`en"},
        {"brisi", [&] { f.BrisiStavku(); }, "Prijemnica je proknji`ena"},
        {"rabat", [&] { f.PromenaRabata(); }, "Prijemnica je proknji`ena"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        c.radnja();
        EXPECT_EQ(poslednja(), s(c.poruka));
        EXPECT_EQ(sve(), pre);
    }
    // "Ser." opens whatever the state.
    dijalozi.clear();
    (f.*(&PristupZak::DugmeStavke))(kolona(f, "Sb_Broj"));
    EXPECT_EQ(dijalozi, QStringList{s("F_Serijski_Brojevi_Izbor")});
    EXPECT_GT(sup, 0);
}

// The rebate shift over every line, and the line's deletion after the question; the
// "odb pdv" button flips the flag.
TEST_F(PrijemnicaStavkeDb, RabatIBrisanje) {
    const int rob = roba(s("A1"), 4);
    const int zup = prijemnica(veleprodaja);
    const int s1 = stavka(zup, rob, 3.333, 99.99, 10, 0, 4);
    const int s2 = stavka(zup, rob, 1, 50, 0, 0, 4);
    F_Zak_Lista f;
    f.Show();
    razlika = -2.5;
    poruke.odgovori = {modOpsti::IzlazDa};
    f.PromenaRabata();
    EXPECT_NEAR(linija(s1, "Sup_Rabat"), 7.5, 1e-9);
    EXPECT_NEAR(linija(s2, "Sup_Rabat"), -2.5, 1e-9);
    EXPECT_NEAR(linija(s1, "Sup_Vrednost"), 308.27, 1e-9);  // 3.333 x 92.49075 to the cent
    EXPECT_NEAR(zaglavlje(zup, "Zup_Vrednost"), 308.27 + 51.25, 1e-9);

    (f.*(&PristupZak::DugmeStavke))(kolona(f, "Sup_Odbija_PDV"));
    EXPECT_EQ(linija(s1, "Sup_Odbija_PDV"), 0);

    poruke.odgovori = {modOpsti::IzlazNe};
    f.BrisiStavku();
    EXPECT_EQ(id("SELECT COUNT(*) FROM Su_Pri"), 2);
    poruke.odgovori = {modOpsti::IzlazDa};
    f.BrisiStavku();
    EXPECT_EQ(id("SELECT COUNT(*) FROM Su_Pri"), 1);
    EXPECT_NEAR(zaglavlje(zup, "Zup_Vrednost"), 51.25, 1e-9);
}

}  // namespace
