// Returns to suppliers through exchange files: a return written and read back as a new unposted
// one (supplier found by its tax number, article by its code, quantities and prices of cents);
// a file without the return's tables, or with a negative quantity, writes nothing.
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "exchange/AccessFajl.h"
#include "exchange/UvozSaIzborom.h"
#include "exchange/clsIzvoz.h"
#include "exchange/clsUvoz.h"
#include "purchasing/povratnice/PovratnicaDobavljacu.h"
#include "purchasing/povratnice/clsPovratnicaDobavljacu.h"
#include "tests/exchange/AccessDb.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class PovratnicaAccessDb : public test::AccessDb {
  protected:
    void SetUp() override {
        AccessDb::SetUp();
        dobavljac =
            id(s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES ('Dobavljac', '202') "
                 "RETURNING Pl_Id"));
        artikal = roba(s("A1"), 3, 100);
        zup = cls.Dodaj(dobavljac, 0, lager, 0, 0, 7, s("007/26"), QDate(2026, 5, 4).startOfDay(),
                        s("vraceno"), false);
        EXPECT_GT(zup, 0);
        EXPECT_GT(cls.DodajStavku(zup, artikal, 0, 1, 3.333, 99.99, 120.5), 0);
        EXPECT_GT(cls.DodajStavku(zup, artikal, 0, 2, 2.5, 12.34, 15), 0);
    }
    int broj(const char* sql) { return Sql::skalar(db(), s(sql)).toInt(); }
    QString stanje() {
        QStringList l;
        for (const char* t : {"Zu_Pov", "Su_Pov", "Pravna_Lica", "Roba"})
            l << QString::number(broj(("SELECT COUNT(*) FROM " + std::string(t)).c_str()));
        return l.join(u'/');
    }
    clsPovratnicaDobavljacu cls;
    int dobavljac = 0, artikal = 0, zup = 0;
};

TEST_F(PovratnicaAccessDb, IzvozIUvoz) {
    const QString fajl = clsIzvoz().Access_IzveziPovratnicuDobavljacu(zup);
    EXPECT_EQ(QFileInfo(fajl).fileName(), s("Povratnica_Dobavljacu_7.mdb"));
    const int partneri = broj("SELECT COUNT(*) FROM Pravna_Lica");
    const int robe = broj("SELECT COUNT(*) FROM Roba");
    const int novi =
        uveziSaIzborom([&](clsUvoz& c) { return c.Access_UveziPovratnicuDobavljacu(fajl); });
    ASSERT_GT(novi, zup);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Pravna_Lica"), partneri);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Roba"), robe);
    cls.Vidi(novi);
    const PovratnicaDobavljacu z = cls.Zaglavlje();
    EXPECT_EQ(z.lngPlId, dobavljac);
    EXPECT_EQ(z.lngZlgId, lager);
    // The sender's number, taken here by the exported return, gives way to the next free one.
    EXPECT_EQ(z.strBrdok, s("008/26"));
    EXPECT_EQ(z.dtDatum.date(), QDate(2026, 5, 4));
    EXPECT_EQ(z.strNapomena, s("vraceno"));
    EXPECT_FALSE(z.blnProknjizeno);
    EXPECT_NEAR(z.dblNabavnaVrednost, 3.333 * 99.99 + 2.5 * 12.34, 1e-9);
    EXPECT_NEAR(z.dblProdajnaVrednost, 3.333 * 120.5 + 2.5 * 15, 1e-9);
}

// Refused files leave the database as it was.
TEST_F(PovratnicaAccessDb, OdbijeniFajl) {
    const QString fajl = clsIzvoz().Access_IzveziPovratnicuDobavljacu(zup);
    const QString pre = stanje();
    struct Slucaj {
        const char* naziv;
        const char* sql;
    } const slucajevi[] = {
        {"negativna kolicina", "UPDATE Su_Pov SET Sup_Kolicina = -1"},
        {"bez kolone cene", "ALTER TABLE Su_Pov DROP COLUMN Sup_Prod_Cena"},
        {"bez stavki", "DROP TABLE Su_Pov"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        {
            access::Veza veza;
            veza.Otvori(fajl);
            Sql::izvrsi(veza.db(), s(c.sql));
        }
        EXPECT_THROW(
            uveziSaIzborom([&](clsUvoz& c) { return c.Access_UveziPovratnicuDobavljacu(fajl); }),
            std::exception);
        EXPECT_EQ(stanje(), pre);
    }
    EXPECT_THROW(clsUvoz().Access_UveziPovratnicuDobavljacu(folder() + s("/nema.mdb")),
                 std::exception);
}

}  // namespace
