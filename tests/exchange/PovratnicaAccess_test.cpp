// Returns to suppliers through exchange files: a return written and read back as a new unposted
// one (supplier found by its tax number, article by its code, quantities and prices of cents);
// a file without the return's tables, or with a negative quantity, writes nothing.
#include "data/Greska.h"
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
#include <QFile>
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
    EXPECT_EQ(z.strNapomena, QString());  // the sender's note stays there
    EXPECT_FALSE(z.blnPotvrdjeno);
    EXPECT_FALSE(z.blnProknjizeno);
    EXPECT_NEAR(z.dblNabavnaVrednost, 3.333 * 99.99 + 2.5 * 12.34, 1e-9);
    EXPECT_NEAR(z.dblProdajnaVrednost, 3.333 * 120.5 + 2.5 * 15, 1e-9);
}

// Only a path ending in "mdb" in any case is read: "x.MdB" is, "x.txt" is ignored silently.
TEST_F(PovratnicaAccessDb, SamoMdb) {
    const QString fajl = clsIzvoz().Access_IzveziPovratnicuDobavljacu(zup);
    const QString mdb = folder() + s("/x.MdB"), txt = folder() + s("/x.txt");
    ASSERT_TRUE(QFile::copy(fajl, mdb));
    ASSERT_TRUE(QFile::copy(fajl, txt));
    const QString pre = stanje();
    EXPECT_EQ(clsUvoz().Access_UveziPovratnicuDobavljacu(txt), 0);
    EXPECT_EQ(clsUvoz().Access_UveziPovratnicuDobavljacu(QString()), 0);
    EXPECT_EQ(stanje(), pre);
    EXPECT_GT(clsUvoz().Access_UveziPovratnicuDobavljacu(mdb), zup);
}

// The file's groups and articles here: a group of the same ordinal is one group whatever its
// name; an article by code keeps its data when its group matches and takes the file's group,
// barcode and name when it differs; a new group is made once for two new articles; a new
// supplier with its place and country by name.
TEST_F(PovratnicaAccessDb, GrupeIArtikli) {
    const int g5 =
        id(s("INSERT INTO Grupe_Roba (Kom_Id, Grp_Red_Br, Grp_Naziv, Tr_Id) VALUES (1, "
             "5, 'Pet', 13) RETURNING Grp_Id"));
    const int g6 =
        id(s("INSERT INTO Grupe_Roba (Kom_Id, Grp_Red_Br, Grp_Naziv, Tr_Id) VALUES (1, "
             "6, 'Sest', 13) RETURNING Grp_Id"));
    const int b = roba(s("B"), 3, 1), c = roba(s("C"), 3, 1);
    Sql::izvrsi(db(), s("UPDATE Roba SET Grp_Id = :g WHERE Rob_Id IN (:a, :b)"),
                {{s("g"), g5}, {s("a"), artikal}, {s("b"), b}});
    Sql::izvrsi(db(), s("UPDATE Roba SET Grp_Id = :g WHERE Rob_Id = :c"),
                {{s("g"), g6}, {s("c"), c}});
    EXPECT_GT(cls.DodajStavku(zup, b, 0, 3, 1, 1, 1), 0);
    EXPECT_GT(cls.DodajStavku(zup, c, 0, 4, 1, 1, 1), 0);
    const QString fajl = clsIzvoz().Access_IzveziPovratnicuDobavljacu(zup);
    {
        access::Veza veza;
        veza.Otvori(fajl);
        const auto u = [&](const char* sql) { Sql::izvrsi(veza.db(), s(sql)); };
        // Group 5 under another name there; A1 (group 5 both) renamed there; B moved to the
        // file's group 6 (named "Sest" here too); C in a new group 8 of the file, and D too.
        u("UPDATE Grupe_Roba SET Grp_NAZIV = 'Drugo ime' WHERE Grp_Red_Br = 5");
        u("UPDATE Roba SET Rob_NAZIV = 'Tamo' WHERE Rob_Sifra = 'A1'");
        u("UPDATE Roba SET Grp_Id = (SELECT Grp_Id FROM Grupe_Roba WHERE Grp_Red_Br = 6), "
          "Rob_NAZIV = 'B novo', Rob_Bar_Kod = '123' WHERE Rob_Sifra = 'B'");
        u("INSERT INTO Grupe_Roba (Grp_Id, Grp_Red_Br, Grp_NAZIV, Tr_Id) VALUES (900, 8, 'Osam', "
          "13)");
        u("UPDATE Roba SET Grp_Id = 900, Rob_Sifra = 'D', Rob_NAZIV = 'D' WHERE Rob_Sifra = 'C'");
        u("INSERT INTO Roba (Rob_Id, Rob_Sifra, Rob_NAZIV, Grp_Id, Por_Id, Tr_Id) VALUES (901, "
          "'E', 'E', 900, 3, 13)");
        u("INSERT INTO Su_Pov (Sup_Id, Zup_Id, Rob_Id, Sup_Red_Br, Sup_Kolicina, Sup_Cena, "
          "Sup_Prod_Cena) SELECT 999, Zup_Id, 901, 9, 1, 1, 1 FROM Zu_Pov");
        // A supplier unknown here, its place and country by name.
        u("UPDATE Pravna_Lica SET Pl_PIB = '777', Pl_Naziv = 'Novi', Mes_Id = 50");
        u("INSERT INTO Mesta (Mes_Id, MES_NAZIV, Mes_Postanski_Broj, Drz_Id) VALUES (50, "
          "'Bar', '85000', 60)");
        u("INSERT INTO Drzave (Drz_Id, Drz_NAZIV, Drz_Oznaka) VALUES (60, 'Crna Gora', 'MNE')");
    }
    const int grupa = broj("SELECT COUNT(*) FROM Grupe_Roba");
    const int novi = clsUvoz().Access_UveziPovratnicuDobavljacu(fajl);
    ASSERT_GT(novi, 0);
    const auto roba = [&](const char* sifra) {
        return Sql::skalar(db(),
                           s("SELECT r.Rob_NAZIV || '/' || COALESCE(r.Rob_Bar_Kod, '') || '/' || "
                             "g.Grp_Naziv FROM Roba r JOIN Grupe_Roba g ON g.Grp_Id = r.Grp_Id "
                             "WHERE r.Rob_Sifra = :s"),
                           {{s("s"), s(sifra)}})
            .toString();
    };
    EXPECT_EQ(roba("A1"), s("A1//Pet"));
    EXPECT_EQ(roba("B"), s("B novo/123/Sest"));
    EXPECT_EQ(roba("D"), s("D//Osam"));
    EXPECT_EQ(roba("E"), s("E//Osam"));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Grupe_Roba"), grupa + 1);
    EXPECT_EQ(Sql::skalar(db(),
                          s("SELECT p.Pl_Naziv || '/' || m.MES_NAZIV || '/' || d.Drz_NAZIV "
                            "FROM Zu_Pov z JOIN Pravna_Lica p ON p.Pl_Id = z.Pl_Id JOIN Mesta "
                            "m ON m.Mes_Id = p.Mes_Id JOIN Drzave d ON d.Drz_Id = m.Drz_Id "
                            "WHERE z.Zup_Id = :z"),
                          {{s("z"), novi}})
                  .toString(),
              s("Novi/Bar/Crna Gora"));
    // The items numbered in the file's order.
    QStringList redovi;
    for (RecordSet st = Sql::upit(db(),
                                  s("SELECT Sup_Red_Br FROM Su_Pov WHERE Zup_Id = :z ORDER BY "
                                    "Sup_Red_Br"),
                                  {{s("z"), novi}});
         !st.Eof(); st.MoveNext())
        redovi << st.value(0).toString();
    EXPECT_EQ(redovi.join(u','), s("1,2,3,4,5"));
}

// A third item whose article the file lacks leaves nothing.
TEST_F(PovratnicaAccessDb, TrecaStavkaNistaNeOstavlja) {
    EXPECT_GT(cls.DodajStavku(zup, roba(s("N")), 0, 3, 1, 1, 1), 0);
    const QString fajl = clsIzvoz().Access_IzveziPovratnicuDobavljacu(zup);
    {
        access::Veza veza;
        veza.Otvori(fajl);
        Sql::izvrsi(veza.db(), s("UPDATE Pravna_Lica SET Pl_PIB = '777'"));
        Sql::izvrsi(veza.db(), s("UPDATE Roba SET Rob_Sifra = 'NOVA' WHERE Rob_Sifra = 'A1'"));
        Sql::izvrsi(veza.db(), s("UPDATE Su_Pov SET Rob_Id = 9999 WHERE Sup_Red_Br = 3"));
    }
    const QString pre = stanje();
    try {
        clsUvoz().Access_UveziPovratnicuDobavljacu(fajl);
        ADD_FAILURE() << "primljen";
    } catch (const Greska& e) {
        EXPECT_EQ(e.opis(), s("Artikal stavke 3 nije u fajlu."));
    }
    EXPECT_EQ(stanje(), pre);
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
