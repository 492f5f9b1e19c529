// Transfers into exchange files: the header, its items each with its article, a
// book's rows for the bookshop kind, the overwrite question, and the register marking the
// transfer posted to the ledger only once a file was written.
#include "core/Modalno.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "exchange/AccessFajl.h"
#include "exchange/IzvozSaPitanjem.h"
#include "exchange/clsIzvoz.h"
#include "stock/prenosnice/F_Prenosnica_Lista.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "tests/stock/nivelacije/Lager.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class PrenosnicaAccessDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        staroAccess = sesija().strAccessPath;
        sesija().strAccessPath = folder() + s("/");
        const int ponor =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
               "VALUES (1, 2, 'Ponor', -1) RETURNING Zlg_Id");
        artikal = roba(s("A1"), 3, 100);
        zpren = clsPrenosnica().Dodaj(lager, 0, ponor, 0, 4, s("0004/26"),
                                      QDate(2026, 6, 1).startOfDay(), QString(), 0);
        for (double kol : {2.5, 1.0})
            clsPrenosnica().DodajStavku(zpren, artikal, 3, 1, kol, 99.99, 120, 0);
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().strAccessPath = staroAccess;
        sesija().strVrstaDelatnosti.clear();
        LagerDb::TearDown();
    }
    static int uFajlu(const QString& fajl, const char* sql) {
        access::Veza veza;
        veza.Otvori(fajl);
        return Sql::skalar(veza.db(), QLatin1String(sql)).toInt();
    }
    QString staroAccess;
    int artikal = 0, zpren = 0;
};

TEST_F(PrenosnicaAccessDb, IzvozIZastavica) {
    const QString fajl = clsIzvoz().Access_IzveziPrenosnicu(zpren);
    EXPECT_EQ(QFileInfo(fajl).fileName(), s("Prenosnica_4.mdb"));
    EXPECT_EQ(uFajlu(fajl, "SELECT COUNT(*) FROM Zag_Pren"), 1);
    EXPECT_EQ(uFajlu(fajl, "SELECT COUNT(*) FROM Stv_Pren"), 2);
    // The article with each of its lines.
    EXPECT_EQ(uFajlu(fajl, "SELECT COUNT(*) FROM Roba"), 2);
    // Kept at the overwrite question: nothing written, "" back.
    poruke.odgovori = {modOpsti::IzlazNe};
    EXPECT_EQ(izveziSaPitanjem([&](clsIzvoz& c) { return c.Access_IzveziPrenosnicu(zpren); }),
              QString());
    EXPECT_EQ(poslednja(),
              s("Fajl za ovu prenosnicu ve} postoji. Ho}ete li da obri{ete postoje}i fajl?"));

    // The register with the exports the exchange folder installs at start-up.
    F_Prenosnica_Lista f;
    f.Show();
    poruke.odgovori = {modOpsti::IzlazNe};
    f.UAccess();
    EXPECT_EQ(id(s("SELECT Zpren_Proknjizeno_Fin FROM Zag_Pren")), 0);
    poruke.odgovori = {modOpsti::IzlazDa};
    f.UAccess();
    EXPECT_NE(id(s("SELECT Zpren_Proknjizeno_Fin FROM Zag_Pren")), 0);
    EXPECT_EQ(poslednja(), s("Gotovo."));
    // The bookshop's export carries the book and leaves the flag as it is.
    Sql::izvrsi(db(), s("UPDATE Zag_Pren SET Zpren_Proknjizeno_Fin = 0"));
    Sql::izvrsi(db(), s("INSERT INTO Knjige (Knj_Id) VALUES (:r)"), {{s("r"), artikal}});
    sesija().strVrstaDelatnosti = s("KNJIZARA");
    poruke.odgovori = {modOpsti::IzlazDa};
    f.UAccess();
    EXPECT_EQ(id(s("SELECT Zpren_Proknjizeno_Fin FROM Zag_Pren")), 0);
    EXPECT_EQ(uFajlu(fajl, "SELECT COUNT(*) FROM Knjige"), 1);
}

}  // namespace
