// The start of the program tests that work on documents: firm 1 active, a buyer, a stock
// location and articles, written as plain rows (no registry is stood in for).
#pragma once
#include "core/Modalno.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

namespace zorel::test {

class ProgramDokumentiDb : public BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K1', 'Kupac') "
               "RETURNING Pl_Id");
        lager =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
               "VALUES (1, 1, 'Magacin', -1) RETURNING Zlg_Id");
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().lngKomId = 1;
        BazaTest::TearDown();
    }

    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int id(const char* sql, const Sql::Vezivanja& v = {}) { return id(QString::fromUtf8(sql), v); }
    // Goods of firm 1 at 20 % VAT, in pieces.
    int roba(const char* sifra) {
        return id(
            "INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Jm_Id, Rob_Sifra, Rob_NAZIV, Rob_Cena, "
            "Rob_Rabat) VALUES (1, 4, 13, 750, :s, :s, 99.99, 2.5) RETURNING Rob_Id",
            {{QStringLiteral("s"), QString::fromUtf8(sifra)}});
    }
    // An outgoing invoice of the buyer from the location, of the value given.
    int izlazni(double vrednost = 0) {
        return id(
            "INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
            "Zir_Vrednost, Zir_Br_Dok_Ponovljen) VALUES (1, :l, :p, (SELECT "
            "COALESCE(MAX(Zir_Red_Br), 0) + 1 FROM Zi_Rac), '00001/26', '2026-03-02 00:00:00', "
            ":v, (SELECT COUNT(*) + 1 FROM Zi_Rac)) "
            "RETURNING Zir_Id",
            {{QStringLiteral("l"), lager},
             {QStringLiteral("p"), kupac},
             {QStringLiteral("v"), vrednost}});
    }

    // A retail invoice of user 1 with one line of 3.333 x 99.99 of the article, saved as the
    // register saves a line (the total follows); its id, and its number in `brojRacuna`.
    int maloprodajniRacun(int robId, QString* brojRacuna = nullptr) {
        sesija().lngKorId = 1;
        clsZaglavljeMLPracuna z;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti());
        const int zimId = z.Dodaj();
        EXPECT_GT(zimId, 0);
        if (brojRacuna) *brojRacuna = z.strBrdok;
        clsStavkeMLPracuna st;
        EXPECT_TRUE(st.PostaviInicijalneVrednosti(zimId));
        st.lngRobId = robId;
        st.lngPorId = 4;
        st.lngZlgId = lager;
        st.dblKolicina = 3.333;
        st.dblProdCen = 99.99;
        const int simId = st.Dodaj(zimId);
        EXPECT_GT(simId, 0);
        EXPECT_TRUE(st.PostaviElementarnaSvojstva(simId));
        EXPECT_EQ(st.Izmeni(simId), simId);
        return zimId;
    }

    int kupac = 0, lager = 0;
    TestRukovalac poruke;
};

}  // namespace zorel::test
