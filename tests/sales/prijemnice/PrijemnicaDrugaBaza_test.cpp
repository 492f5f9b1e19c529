// The copy of a goods receipt into the second database the settings name: partners found there
// by name (places by postal code) or added, articles under "1" + the code from its second
// character with the code kept as the old one and reused on a later copy, the book row with its
// author in Unicode, the lines as they stand; all or nothing there.
#include "core/Modalno.h"
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "sales/prijemnice/F_Zak_Lista.h"
#include "sales/prijemnice/clsZak.h"
#include "tests/sales/prijemnice/Prijemnica.h"

#include <QAction>
#include <QFile>

using namespace zorel;

namespace {

class PrijemnicaDrugaBazaDb : public test::PrijemnicaDb {
  protected:
    void SetUp() override {
        PrijemnicaDb::SetUp();
        cilj_ = s("Provider=SQLite;Data Source=") + folder() + s("/druga_pri.db");
        const QSqlDatabase c = modBaza::otvori(s("pripremaPri"), cilj_, true);
        ciljniLager_ = Sql::skalar(c, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv) "
                                        "VALUES (1, 9, 'Tamo') RETURNING Zlg_Id"))
                           .toInt();
        const int mesto =
            Sql::skalar(c, s("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES ('NS', "
                             "'21000') RETURNING Mes_Id"))
                .toInt();
        ciljniDobavljac_ = Sql::skalar(c,
                                       s("INSERT INTO Pravna_Lica (Mes_Id, Pl_Sifra, Pl_Naziv) "
                                         "VALUES (:m, 'X9', 'Dobavljac') RETURNING Pl_Id"),
                                       {{s("m"), mesto}})
                               .toInt();
        staraIni_ = sesija().strIniFile;
        podesi(cilj_);
    }
    void TearDown() override {
        sesija().strIniFile = staraIni_;
        modBaza::zatvori(s("pripremaPri"));
        PrijemnicaDb::TearDown();
    }
    // The settings file naming the target (none: the section left out).
    void podesi(const QString& konekcija) {
        const QString ini = folder() + s("/klijent_") + QString::number(++brojIni_) + s(".ini");
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (!konekcija.isEmpty())
            f.write((s("[Prijemnica u drugu bazu]\nKonekcija=") + konekcija + s("\nZlg_Id=") +
                     QString::number(ciljniLager_) + s("\n"))
                        .toUtf8());
        f.close();
        sesija().strIniFile = ini;
    }
    QSqlDatabase cilj() const { return QSqlDatabase::database(s("pripremaPri")); }
    int tamo(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(cilj(), sql, v).toInt();
    }
    QString ciljSve() {
        return test::otisakTabela(cilj(), {s("Zu_Pri"), s("Su_Pri"), s("Roba"), s("Knjige"),
                                           s("Pravna_Lica"), s("Mesta")});
    }
    int mesto(const char* naziv, const char* broj) {
        return id(s("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES (:n, :b) RETURNING "
                    "Mes_Id"),
                  {{s("n"), QLatin1String(naziv)}, {s("b"), QLatin1String(broj)}});
    }
    // A receipt of a supplier from "21000": a book "A123" of 3.333 @ 99.99 with rebate 10 and an
    // article "B7" made by a producer from "11000".
    int primer() {
        dobavljac_ = dodajDobavljaca("D1");
        Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Mes_Id = :m, Pl_PIB = '100' WHERE Pl_Id = :p"),
                    {{s("m"), mesto("Novi Sad", "21000")}, {s("p"), dobavljac_}});
        proizvodjac_ = id(s("INSERT INTO Pravna_Lica (Mes_Id, Pl_Sifra, Pl_Naziv) VALUES (:m, "
                            "'P1', 'Proizvodjac') RETURNING Pl_Id"),
                          {{s("m"), mesto("Beograd", "11000")}});
        const int knjiga = roba(s("A123"), 4, 150.5);
        Sql::izvrsi(db(),
                    s("INSERT INTO Knjige (Knj_Id, Knj_Naziv, Knj_Autor, Knj_Rabat) VALUES "
                      "(:r, 'Na Drini', 'Andri} Ivo', 7.5)"),
                    {{s("r"), knjiga}});
        const int artikal = roba(s("B7"), 4, 12.34, proizvodjac_);
        const int z = prijemnica(veleprodaja);
        Sql::izvrsi(db(),
                    s("UPDATE Zu_Pri SET Zup_Red_Br = 4, Zup_Napomena = 'nap' WHERE Zup_Id = :z"),
                    {{s("z"), z}});
        postaviDobavljaca(z, dobavljac_);
        stavka(z, knjiga, 3.333, 99.99, 10, 0, 4);
        stavka(z, artikal, 2.5, 10.01, 0, 0, 4);
        return z;
    }

    QString cilj_, staraIni_;
    int ciljniLager_ = 0, ciljniDobavljac_ = 0, brojIni_ = 0, dobavljac_ = 0, proizvodjac_ = 0;
};

TEST_F(PrijemnicaDrugaBazaDb, KopijaSaPartnerimaIKnjigom) {
    const int z = primer();
    const int novi = clsZak().IskopirajPrijemnicuUDruguBazu(z);
    ASSERT_GT(novi, 0);
    const RecordSet h =
        Sql::upit(cilj(), s("SELECT * FROM Zu_Pri WHERE Zup_Id = :z"), {{s("z"), novi}});
    ASSERT_FALSE(h.Eof());
    EXPECT_EQ(h.value(s("Kom_Id")).toInt(), 1);
    EXPECT_EQ(h.value(s("Zlg_Id")).toInt(), ciljniLager_);
    EXPECT_EQ(h.value(s("Zup_Red_Br")).toInt(), 29);
    EXPECT_EQ(h.value(s("Pl_Id")).toInt(), ciljniDobavljac_);
    EXPECT_EQ(h.value(s("Zup_Napomena")).toString(), s("nap"));
    EXPECT_NEAR(h.value(s("Zup_Vrednost")).toDouble(), zaglavlje(z, "Zup_Vrednost"), 1e-9);

    const RecordSet l = Sql::upit(
        cilj(),
        s("SELECT r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_Cena, r.Pl_Id_Proizvodjac, "
          "st.Sup_Kolicina, "
          "st.Sup_Nab_Cen, st.Sup_Rabat, st.Sup_Vrednost FROM Su_Pri st JOIN Roba r ON r.Rob_Id = "
          "st.Rob_Id WHERE st.Zup_Id = :z ORDER BY st.Sup_Red_Br"),
        {{s("z"), novi}});
    ASSERT_EQ(l.RecordCount(), 2);
    RecordSet r = l;
    EXPECT_EQ(r.value(s("Rob_Sifra")).toString(), s("1123"));
    EXPECT_EQ(r.value(s("Rob_Stara_Sifra")).toString(), s("A123"));
    EXPECT_NEAR(r.value(s("Sup_Kolicina")).toDouble(), 3.333, 1e-9);
    EXPECT_NEAR(r.value(s("Sup_Rabat")).toDouble(), 10, 1e-9);
    // 3.333 x 99.99 less 10 %, as the receipt stored it.
    EXPECT_NEAR(r.value(s("Sup_Vrednost")).toDouble(),
                broj(s("SELECT Sup_Vrednost FROM Su_Pri WHERE Zup_Id = :z AND Sup_Kolicina > 3"),
                     {{s("z"), z}}),
                1e-9);
    EXPECT_NEAR(r.value(s("Sup_Vrednost")).toDouble(), 299.94, 0.005);
    r.MoveNext();
    EXPECT_EQ(r.value(s("Rob_Sifra")).toString(), s("17"));
    EXPECT_NEAR(r.value(s("Rob_Cena")).toDouble(), 12.34, 1e-9);
    // The producer added there on a place added by its postal code.
    const int p = r.value(s("Pl_Id_Proizvodjac")).toInt();
    EXPECT_EQ(tamo(s("SELECT COUNT(*) FROM Pravna_Lica p JOIN Mesta m ON m.Mes_Id = p.Mes_Id "
                     "WHERE p.Pl_Id = :p AND p.Pl_Naziv = 'Proizvodjac' AND m.Mes_Postanski_Broj "
                     "= '11000'"),
                   {{s("p"), p}}),
              1);
    EXPECT_EQ(Sql::skalar(cilj(), s("SELECT k.Knj_Autor FROM Knjige k JOIN Roba r ON r.Rob_Id = "
                                    "k.Knj_Id WHERE r.Rob_Sifra = '1123'"))
                  .toString(),
              s("Andrić Ivo"));
    EXPECT_EQ(tamo(s("SELECT COUNT(*) FROM Knjige")), 1);

    // A second copy takes the articles and partners copied before.
    const int partneri = tamo(s("SELECT COUNT(*) FROM Pravna_Lica"));
    const int drugi = clsZak().IskopirajPrijemnicuUDruguBazu(z);
    ASSERT_GT(drugi, novi);
    // Its shifted ordinal is the first copy's there: the next free one of the year.
    EXPECT_EQ(tamo(s("SELECT Zup_Red_Br FROM Zu_Pri WHERE Zup_Id = :z"), {{s("z"), drugi}}), 30);
    EXPECT_EQ(tamo(s("SELECT COUNT(*) FROM Roba")), 2);
    EXPECT_EQ(tamo(s("SELECT COUNT(*) FROM Pravna_Lica")), partneri);
    EXPECT_EQ(tamo(s("SELECT COUNT(*) FROM Su_Pri WHERE Zup_Id = :z"), {{s("z"), drugi}}), 2);
    // Nothing of the receipt itself changed.
    EXPECT_EQ(zaglavlje(z, "Zup_Red_Br"), 4);
}

TEST_F(PrijemnicaDrugaBazaDb, SveIliNista) {
    const int z = primer();
    EXPECT_EQ(clsZak().IskopirajPrijemnicuUDruguBazu(0), 0);
    const QString pre = ciljSve();
    // A line refused there takes the header, the articles and the partners with it.
    Sql::izvrsi(cilj(), s("CREATE TRIGGER odbijPri BEFORE INSERT ON Su_Pri WHEN NEW.Sup_Kolicina "
                          "< 3 BEGIN SELECT RAISE(ABORT, 'odbijeno'); END"));
    EXPECT_EQ(clsZak().IskopirajPrijemnicuUDruguBazu(z), -1);
    Sql::izvrsi(cilj(), s("DROP TRIGGER odbijPri"));
    EXPECT_EQ(ciljSve(), pre);
    // A supplier whose place has no postal code: "Postanski broj", no copy.
    Sql::izvrsi(db(), s("UPDATE Mesta SET Mes_Postanski_Broj = NULL WHERE Mes_Postanski_Broj = "
                        "'21000'"));
    EXPECT_EQ(clsZak().IskopirajPrijemnicuUDruguBazu(z), -1);
    EXPECT_EQ(poslednja(), s("Postanski broj"));
    EXPECT_EQ(ciljSve(), pre);
    // Without the setting the default names this very database: nothing anywhere.
    Sql::izvrsi(db(),
                s("UPDATE Mesta SET Mes_Postanski_Broj = '21000' WHERE MES_NAZIV = 'Novi Sad'"));
    podesi(QString());
    const QString ovde = sve();
    EXPECT_EQ(clsZak().IskopirajPrijemnicuUDruguBazu(z), -1);
    EXPECT_EQ(sve(), ovde);
    // A target that refuses the connection: the failure alone, its string shown nowhere.
    poruke.poruke.clear();
    podesi(
        s("Provider=PostgreSQL;Server=127.0.0.1;Port=1;Database=nema;User ID=u;Password=tajna9"));
    EXPECT_EQ(clsZak().IskopirajPrijemnicuUDruguBazu(z), -1);
    for (const auto& m : poruke.poruke) EXPECT_FALSE(m.tekst.contains(s("tajna9")));
    EXPECT_EQ(ciljSve(), pre);
}

// The register's "Iskopiraj prijemnicu u drugu bazu" is there only while the setting names
// another database: with the section it runs, without it (the default is this database) it is
// disabled.
TEST_F(PrijemnicaDrugaBazaDb, KomandaSamoSaPodesavanjem) {
    prijemnica(veleprodaja);
    Modalno::postaviRukovaoca([](QObject* o) {
        o->setProperty("blnSelektovati", true);
        return 1;
    });
    for (const bool podeseno : {true, false}) {
        SCOPED_TRACE(podeseno);
        podesi(podeseno ? cilj_ : QString());
        F_Zak_Lista f;
        f.Show();
        QAction* a = f.findChild<QAction*>(s("mnuKopiUDruguBazu"));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->isEnabled(), podeseno);
    }
    Modalno::postaviRukovaoca({});
}

}  // namespace
