// The customer return fixture: the stock fixture's retail location at selling prices and a
// wholesale one, an invoice to tie returns to, returns and lines made through the class.
#pragma once
#include "sales/povratnice/clsPovratnicaKupca.h"
#include "tests/sales/prijemnice/Prijemnica.h"

#include "data/Sesija.h"
#include "data/Tekst.h"

namespace zorel::test {

// Seeds one buyer and one invoice on top of the stock fixture, then lets tests build returns and
// lines and read back what posting did to them. Returns and lines go in through
// clsPovratnicaKupca, while the checks query the tables directly. The ordinal counters are shared
// by the whole test, so a line's number depends on the calls before it.
class PovratnicaKupcaDb : public PrijemnicaDb {
  protected:
    void SetUp() override {
        PrijemnicaDb::SetUp();
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_Stara_Sifra) VALUES ('K1', "
               "'Kupac', 'S-7') RETURNING Pl_Id");
        // The buyer must exist first, because its id is written into this statement.
        racun = id("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Br_Dok, Zir_Datum) VALUES (1, " +
                   QByteArray::number(kupac) + ", 'IR-5', '2026-06-01') RETURNING Zir_Id");
    }
    void TearDown() override {
        // A test may switch this session flag on; left set, it would carry over into later tests.
        sesija().blnUgostitelj = false;
        PrijemnicaDb::TearDown();
    }
    // Declaring id here hides the base overloads, so the using-declaration below is what keeps the
    // calls with bound parameters compiling.
    int id(const char* sql) { return LagerDb::id(QString::fromLatin1(sql)); }
    int id(const QByteArray& sql) { return LagerDb::id(QString::fromLatin1(sql)); }
    using LagerDb::id;

    int povratnica(int zlgId, int zirId = 0, int plId = 0, int flId = 0,
                   const QDateTime& datum = dan(6, 15)) {
        // An explicit plId wins, a flId alone leaves the legal person 0, and neither means kupac.
        // redBr is raised before brDok reads it, so the first return gets 1 and "001/26".
        PovratnicaKupca z{.plId = plId > 0 ? plId : (flId > 0 ? 0 : kupac),
                          .flId = flId,
                          .zlgId = zlgId,
                          .zirId = zirId,
                          .redBr = ++redBr,
                          .brDok = QStringLiteral("%1/26").arg(redBr, 3, 10, QLatin1Char('0')),
                          .datum = datum};
        const int zip = clsPovratnicaKupca().Dodaj(z);
        EXPECT_GT(zip, 0);
        return zip;
    }
    int stavka(int zip, int rob, double kolicina, double cena, double prodCena) {
        const int sip =
            clsPovratnicaKupca().DodajStavku(zip, rob, ++redBrStavke, kolicina, cena, prodCena);
        EXPECT_GT(sip, 0);
        return sip;
    }
    double pov(int sip, const char* kolona) {
        return broj(s("SELECT ") + QLatin1String(kolona) + s(" FROM Si_Pov WHERE Sip_Id = :i"),
                    {{s("i"), sip}});
    }
    bool proknjizena(int zip) {
        return id(s("SELECT Zip_Proknjizeno_Rob FROM Zi_Pov WHERE Zip_Id = :i"), {{s("i"), zip}}) !=
               0;
    }
    int slgU(int zlg, int rob) {
        return id(s("SELECT Slg_Id FROM Stv_Lag WHERE Rob_Id = :r AND Zlg_Id = :z"),
                  {{s("r"), rob}, {s("z"), zlg}});
    }
    QString svePov() { return otisak({s("Zi_Pov"), s("Si_Pov")}); }

    int kupac = 0, racun = 0, redBr = 0, redBrStavke = 0;
};

}  // namespace zorel::test
