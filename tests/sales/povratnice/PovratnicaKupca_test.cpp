// The customer return's records: the lists with their names and values, the posted return's
// refusals, the serial-number movement of a line, deleting, and the book letter.
#include "sales/povratnice/clsPovratnicaKupca.h"
#include "tests/sales/povratnice/PovratnicaKupcaTest.h"

#include "core/Zaokruzi.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"

using namespace zorel;

namespace {

class PovratnicaKupcaZapisDb : public test::PovratnicaKupcaDb {};

// The list: the buyer's names, the warehouse and invoice, the values of the lines with cents.
TEST_F(PovratnicaKupcaZapisDb, ListaIVrednosti) {
    const int a = roba(s("A")), b = roba(s("B"));
    const int zip = povratnica(lager, racun);
    stavka(zip, a, 3.333, 99.99, 120.5);
    stavka(zip, b, 2, 10.01, 12.34);
    clsPovratnicaKupca p;
    p.Izlistaj();
    ASSERT_TRUE(p.rsZlista.IsOpen());
    ASSERT_EQ(p.rsZlista.RecordCount(), 1);
    const RecordSet& z = p.rsZlista;
    EXPECT_EQ(z.value(s("Pl_Naziv")).toString(), s("Kupac"));
    EXPECT_EQ(z.value(s("Pl_Stara_Sifra")).toString(), s("S-7"));
    EXPECT_EQ(z.value(s("Zir_Br_Dok")).toString(), s("IR-5"));
    EXPECT_EQ(z.value(s("Zlg_Naziv")).toString(), s("Prodavnica"));
    EXPECT_NEAR(z.value(s("Nabavna_Vrednost")).toDouble(), 3.333 * 99.99 + 2 * 10.01, 1e-9);
    EXPECT_NEAR(z.value(s("Prodajna_Vrednost")).toDouble(), 3.333 * 120.5 + 2 * 12.34, 1e-9);
    p.IzlistajStavke(zip);
    ASSERT_EQ(p.rsSlista.RecordCount(), 2);
    EXPECT_NEAR(p.rsSlista.value(s("Sip_Nabavna_Vrednost")).toDouble(), 3.333 * 99.99, 1e-9);
    EXPECT_EQ(p.rsSlista.value(s("Rob_Sifra")).toString(), s("A"));
}

// A posted return takes no line added, changed or deleted and is not deleted; its header may
// still change. A failed list leaves the last one.
TEST_F(PovratnicaKupcaZapisDb, ProknjizenaOdbija) {
    const int rob = roba(s("P"));
    const int zip = povratnica(veleprodaja);
    const int sip = stavka(zip, rob, 1, 10, 12);
    Sql::izvrsi(db(), s("UPDATE Zi_Pov SET Zip_Proknjizeno_Rob = -1"));
    clsPovratnicaKupca p;
    poruke.poruke.clear();
    EXPECT_EQ(p.DodajStavku(zip, rob, 2, 1, 1, 1), 0);
    EXPECT_EQ(p.IzmeniStavku(sip, rob, 1, 5, 1, 1), 0);
    EXPECT_EQ(poruke.poruke.size(), 2u);
    poruke.poruke.clear();
    EXPECT_EQ(p.BrisiStavku(sip), 0);
    EXPECT_EQ(p.Brisi(zip), 0);
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_DOUBLE_EQ(pov(sip, "Sip_Kolicina"), 1);
    PovratnicaKupca z{.plId = kupac,
                      .zlgId = veleprodaja,
                      .redBr = 9,
                      .brDok = s("X/26"),
                      .datum = dan(6, 1),
                      .napomena = s("n")};
    EXPECT_EQ(p.Izmeni(zip, z), -1);
    EXPECT_EQ(id(s("SELECT Zip_Red_Br FROM Zi_Pov WHERE Zip_Id = :i"), {{s("i"), zip}}), 9);
    // Unposted again: the return goes with its lines.
    Sql::izvrsi(db(), s("UPDATE Zi_Pov SET Zip_Proknjizeno_Rob = 0"));
    EXPECT_EQ(p.Brisi(zip), -1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Si_Pov"), 0);
}

// A line's serial-number movement follows its quantity as an issue of minus it.
TEST_F(PovratnicaKupcaZapisDb, SerijskiBrojPratiKolicinu) {
    sesija().blnSerijskiBrojevi = true;
    const int rob = roba(s("SB"));
    const int zip = povratnica(veleprodaja);
    const int sip = stavka(zip, rob, 1, 10, 12);
    const int sb = id(s("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, 'SN-1') "
                        "RETURNING Sb_Id"),
                      {{s("r"), rob}});
    Sql::izvrsi(db(),
                s("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, "
                  "Sbp_Ulaz, Sbp_Izlaz) SELECT :b, Dok_Id, :i, 0, -1 FROM Dokument WHERE "
                  "Dok_Oznaka = 'IPOV'"),
                {{s("b"), sb}, {s("i"), sip}});
    EXPECT_EQ(clsPovratnicaKupca().IzmeniStavku(sip, rob, 1, 2.5, 10, 12), -1);
    EXPECT_DOUBLE_EQ(broj(s("SELECT Sbp_Izlaz FROM Serijski_Brojevi_Promene WHERE Sbp_Ident = "
                            ":i"),
                          {{s("i"), sip}}),
                     -2.5);
    clsPovratnicaKupca p;
    p.VidiStavku(sip);
    EXPECT_EQ(p.rsSJedno.value(s("Sb_Broj")).toString(), s("SN-1"));
    EXPECT_EQ(p.BrisiStavku(sip), -1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Serijski_Brojevi_Promene"), 0);
    sesija().blnSerijskiBrojevi = false;
}

// The book letter: "Povrat robe" of kind "POV", numbered "n/2026", the buyer (legal or natural)
// as the partner, one negative link per article type and rate, each in cents; then the question.
TEST_F(PovratnicaKupcaZapisDb, KnjiznoOdobrenje) {
    const int fl =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Peric', 'Pera') "
           "RETURNING Fl_Id");
    const int a = roba(s("A"), 3), b = roba(s("B"), 2);
    struct Slucaj {
        const char* naziv;
        int zlg, zir, pl, fl;
    } const slucajevi[] = {
        {"pravno lice, veleprodaja, racun", veleprodaja, racun, kupac, 0},
        {"fizicko lice, prodavnica", lager, 0, 0, fl},
    };
    int rbr = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        const int zip = povratnica(c.zlg, c.zir, c.pl, c.fl);
        stavka(zip, a, 3.333, 80, 99.99);
        stavka(zip, b, 1, 5, 10.01);
        poruke.poruke.clear();
        const int pis = clsPovratnicaKupca().NapraviKnjiznoOdobrenje(zip);
        ASSERT_GT(pis, 0);
        // The register asks whether to open the letter; the class asks nothing.
        EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
        RecordSet p = Sql::upit(
            db(),
            s("SELECT p.Pl_Id, p.Fl_Id, p.Pis_Opis, p.Pis_Red_Br, p.Pis_Br_Dok, "
              "v.Vkp_Oznaka, p.Pis_Potvrdjen_PDV FROM Pisma p JOIN Vrste_Knjiznih_Pisama v "
              "ON v.Vkp_Id = p.Vkp_Id WHERE p.Pis_Id = :i"),
            {{s("i"), pis}});
        ASSERT_FALSE(p.Eof());
        EXPECT_EQ(p.value(0).toInt(), c.pl);
        EXPECT_EQ(p.value(1).toInt(), c.fl);
        EXPECT_EQ(p.value(2).toString(), s("Povrat robe"));
        EXPECT_EQ(p.value(3).toInt(), ++rbr);
        EXPECT_EQ(p.value(4).toString(), QString::number(rbr) + s("/2026"));
        EXPECT_EQ(p.value(5).toString(), s("POV"));
        EXPECT_NE(p.value(6).toInt(), 0);
        RecordSet l = Sql::upit(db(),
                                s("SELECT Zir_Id, Por_Id, Pir_Iznos, Pir_Porez FROM "
                                  "Pisma_Ir WHERE Pis_Id = :i ORDER BY Por_Id"),
                                {{s("i"), pis}});
        ASSERT_EQ(l.RecordCount(), 2);
        // Rate 8% (article B) and 18% (article A); a selling-price location holds tax.
        const bool saPorezom = c.zlg == lager;
        const double osnB = saPorezom ? 10.01 * 100 / 108 : 10.01;
        const double osnA = saPorezom ? 3.333 * 99.99 * 100 / 118 : 3.333 * 99.99;
        const struct {
            int por;
            double osnovica, stopa;
        } ocekivano[] = {{2, osnB, 8}, {3, osnA, 18}};
        for (const auto& o : ocekivano) {
            EXPECT_EQ(l.value(0).toInt(), c.zir);
            EXPECT_EQ(l.value(1).toInt(), o.por);
            const double porez = ZaokruziNaParno(o.osnovica * o.stopa / 100, 2);
            EXPECT_NEAR(l.value(3).toDouble(), -porez, 1e-9);
            EXPECT_NEAR(l.value(2).toDouble(), -(ZaokruziNaParno(o.osnovica, 2) + porez), 1e-9);
            l.MoveNext();
        }
    }
}

// The letter and its links stand together: a failure anywhere leaves no letter.
TEST_F(PovratnicaKupcaZapisDb, KnjiznoOdobrenjeUSvakojTacki) {
    const int a = roba(s("A"), 3), b = roba(s("B"), 2);
    const int zip = povratnica(veleprodaja, racun);
    stavka(zip, a, 3.333, 80, 99.99);
    stavka(zip, b, 1, 5, 10.01);
    uSvakojTacki([&] { return clsPovratnicaKupca().NapraviKnjiznoOdobrenje(zip) > 0; },
                 {s("Pisma"), s("Pisma_Ir")});
}

}  // namespace
