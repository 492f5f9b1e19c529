// The internal receipt register in the assembled program: opened by name on one receipt of
// another year, it lists that receipt; the ledger takes it only once it is posted to stock, and
// a receipt in the ledger is not unposted from stock; a deleted line renumbers the rest; the
// receipt travels through an exchange file and back, a bookshop's transfer file makes one; the
// calculations are not defined yet.
#include "core/Izbori.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "exchange/AccessFajl.h"
#include "tests/program/Dokumenti.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QTableView>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class ProgramInterneDb : public test::ProgramDokumentiDb {
  protected:
    void SetUp() override {
        ProgramDokumentiDb::SetUp();
        // A register of the name left behind, closed, by an earlier test of the whole menu.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == s("F_Interna_Prijemnica_Lista")) delete w;
    }
    int prijemnica() {
        return id(s("INSERT INTO Zint_Pri (Kom_Id, Zlg_Id, Zip_Red_Br, Zip_Br_Dok, Zip_Datum) "
                    "VALUES (1, :l, 1, '0001/19', '2019-03-02 00:00:00') RETURNING Zip_Id"),
                  {{s("l"), lager}});
    }
    int stavka(int z, int rob, int redBr) {
        return id(s("INSERT INTO Sint_Pri (Zip_Id, Rob_Id, Por_Id, Sip_Red_Br, Sip_Kolicina, "
                    "Sip_Cena, Sip_Prod_Cena) VALUES (:z, :r, 4, :b, 3.333, 99.99, 0) "
                    "RETURNING Sip_Id"),
                  {{s("z"), z}, {s("r"), rob}, {s("b"), redBr}});
    }
    std::unique_ptr<QObject> registar(int z) {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Interna_Prijemnica_Lista")));
        if (!f) return f;
        f->setProperty("lngZipId", z);
        QMetaObject::invokeMethod(f.get(), "Show");
        return f;
    }
    static void pokreni(QObject& f, const char* akcija) {
        auto* a = f.findChild<QAction*>(s(akcija));
        ASSERT_NE(a, nullptr) << akcija;
        a->trigger();
    }
    int zastavica(const char* kolona, int z) {
        return id(s("SELECT ") + QLatin1String(kolona) + s(" FROM Zint_Pri WHERE Zip_Id = :z"),
                  {{s("z"), z}});
    }
};

// Deleting the second of three lines leaves lines numbered 1 and 2, in their order.
TEST_F(ProgramInterneDb, BrisanjeStavkePrenumerise) {
    const int z = prijemnica();
    const int rob = roba("A");
    const int prva = stavka(z, rob, 1);
    const int druga = stavka(z, rob, 2);
    const int treca = stavka(z, rob, 3);
    auto f = registar(z);
    ASSERT_NE(f, nullptr);
    auto* s_grid = f->findChild<QTableView*>(s("S_Grid"));
    ASSERT_NE(s_grid, nullptr);
    ASSERT_EQ(s_grid->model()->rowCount(), 3);
    s_grid->setCurrentIndex(s_grid->model()->index(1, 0));
    poruke.odgovori = {modOpsti::IzlazDa};
    QMetaObject::invokeMethod(f.get(), "BrisiStavku");
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Sint_Pri WHERE Sip_Id = :s"), {{s("s"), druga}}), 0);
    EXPECT_EQ(id(s("SELECT Sip_Red_Br FROM Sint_Pri WHERE Sip_Id = :s"), {{s("s"), prva}}), 1);
    EXPECT_EQ(id(s("SELECT Sip_Red_Br FROM Sint_Pri WHERE Sip_Id = :s"), {{s("s"), treca}}), 2);
}

TEST_F(ProgramInterneDb, KnjizenjaRedomIzRegistra) {
    const int z = prijemnica();
    stavka(z, roba("A"), 1);
    auto f = registar(z);
    ASSERT_NE(f, nullptr);
    auto* grid = f->findChild<QTableView*>(s("S_Grid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 1);

    poruke.poruke.clear();
    pokreni(*f, "mnuKnjizenjeFin");
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, s("Prijemnica nije proknji`ena u robno"));
    EXPECT_EQ(zastavica("Zip_Proknjizeno_Fin", z), 0);

    pokreni(*f, "mnuKnjizenje");
    EXPECT_NE(zastavica("Zip_Proknjizeno_Rob", z), 0);
    EXPECT_EQ(zastavica("Zip_Rbr_Kalk", z), 1);
    pokreni(*f, "mnuKnjizenje");
    EXPECT_EQ(poruke.poruke.back().tekst, s("Prijemnica je ve} proknji`ena"));

    Sql::izvrsi(db(), s("UPDATE Zint_Pri SET Zip_Proknjizeno_Fin = -1 WHERE Zip_Id = :z"),
                {{s("z"), z}});
    pokreni(*f, "mnuRasknjizi");
    EXPECT_EQ(poruke.poruke.back().tekst, s("Prijemnica je proknji`ena u finansijsko"));
    EXPECT_NE(zastavica("Zip_Proknjizeno_Rob", z), 0);
}

// The exchange that the program installs: the receipt written to its file ("Gotovo."), that file
// chosen in the import makes a new receipt of its lines in the firm's only location.
TEST_F(ProgramInterneDb, Access) {
    const QString staro = sesija().strAccessPath;
    sesija().strAccessPath = folder() + s("/");
    const int z = prijemnica();
    stavka(z, roba("A"), 1);
    auto f = registar(z);
    ASSERT_NE(f, nullptr);
    poruke.poruke.clear();
    pokreni(*f, "mnuIzvozAccess");
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Gotovo."));
    EXPECT_EQ(poruke.poruke[0].naslov, s("Interna_Prijemnica"));
    const QString fajl = folder() + s("/Interna_Prijemnica_1.mdb");
    ASSERT_TRUE(QFileInfo::exists(fajl));
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (o->objectName() == s("Izb_Fajla")) izbori::fajla().Path = fajl;
        return 0;
    });
    pokreni(*f, "mnuUvozAccess");
    const int novi = id(s("SELECT MAX(Zip_Id) FROM Zint_Pri"));
    ASSERT_GT(novi, z);
    EXPECT_EQ(id(s("SELECT Zlg_Id FROM Zint_Pri WHERE Zip_Id = :z"), {{s("z"), novi}}), lager);
    EXPECT_NEAR(
        Sql::skalar(db(), s("SELECT SUM(Sip_Kolicina * Sip_Cena) FROM Sint_Pri WHERE Zip_Id = :z"),
                    {{s("z"), novi}})
            .toDouble(),
        3.333 * 99.99, 1e-9);
    sesija().strAccessPath = staro;
}

// A file of no known kind: "Fajl nije prepoznat." and nothing imported.
TEST_F(ProgramInterneDb, NepoznatFajl) {
    const QString fajl = folder() + s("/Nesto.mdb");
    {
        access::Veza v;
        v.Otvori(fajl);
        Sql::izvrsi(v.db(), s("CREATE TABLE Zag_Pren (Zpren_Id INTEGER)"));
    }
    const int z = prijemnica();
    auto f = registar(z);
    ASSERT_NE(f, nullptr);
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (o->objectName() == s("Izb_Fajla")) izbori::fajla().Path = fajl;
        return 0;
    });
    poruke.poruke.clear();
    pokreni(*f, "mnuUvozAccess");
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Fajl nije prepoznat."));
    EXPECT_EQ(id(s("SELECT MAX(Zip_Id) FROM Zint_Pri")), z);
}

}  // namespace

// In the bookshop kind a transfer file chosen in the import makes a receipt of its lines, a new
// article with its book row.
TEST_F(ProgramInterneDb, UvozKnjizarskePrenosnice) {
    const QString fajl = folder() + s("/Prenosnica_3.mdb");
    {
        access::Veza v;
        v.Otvori(fajl);
        for (const char* sql :
             {"CREATE TABLE Zag_Pren (Zpren_Id INTEGER, Zpren_Br_Dok TEXT, Zpren_Datum DATETIME)",
              "INSERT INTO Zag_Pren VALUES (8, '0003/26', '2026-09-01 00:00:00')",
              "CREATE TABLE Stv_Pren (Spren_Id INTEGER, Zpren_Id INTEGER, Rob_Id INTEGER, "
              "Spren_Red_Br INTEGER, Spren_Kolicina DOUBLE PRECISION, Spren_Pros_Cena DOUBLE "
              "PRECISION, Spren_Prod_Cena DOUBLE PRECISION)",
              "INSERT INTO Stv_Pren VALUES (1, 8, 70, 1, 3.333, 99.99, 120.55)",
              "CREATE TABLE Roba (Rob_Id INTEGER, Tr_Id INTEGER, Por_Id INTEGER, Grp_Id INTEGER, "
              "Jm_Id INTEGER, Rob_Sifra TEXT, Rob_NAZIV TEXT, Rob_Cena DOUBLE PRECISION)",
              "INSERT INTO Roba VALUES (70, 13, 4, NULL, NULL, 'KNJ70', 'Roman', 150.25)",
              "CREATE TABLE Knjige (Knj_Id INTEGER, Kpis_Id INTEGER, Jz_Id INTEGER, Opr_Id "
              "INTEGER, Pl_Id_Izdavac INTEGER, Knj_Naziv TEXT)",
              "INSERT INTO Knjige VALUES (70, NULL, NULL, NULL, NULL, 'Na Drini cuprija')"})
            Sql::izvrsi(v.db(), s(sql));
    }
    const int z = prijemnica();
    auto f = registar(z);
    ASSERT_NE(f, nullptr);
    sesija().strVrstaDelatnosti = s("KNJIZARA");
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (o->objectName() == s("Izb_Fajla")) izbori::fajla().Path = fajl;
        return 0;
    });
    poruke.poruke.clear();
    pokreni(*f, "mnuUvozAccess");
    sesija().strVrstaDelatnosti.clear();
    for (const auto& p : poruke.poruke) EXPECT_NE(p.tekst, s("Meni nije definisan"));
    const int novi = id(s("SELECT MAX(Zip_Id) FROM Zint_Pri"));
    ASSERT_GT(novi, z);
    EXPECT_EQ(Sql::skalar(db(),
                          s("SELECT k.Knj_Naziv FROM Sint_Pri s JOIN Roba r ON r.Rob_Id = "
                            "s.Rob_Id JOIN Knjige k ON k.Knj_Id = r.Rob_Id WHERE s.Zip_Id "
                            "= :z AND r.Rob_Sifra = 'KNJ70'"),
                          {{s("z"), novi}})
                  .toString(),
              s("Na Drini cuprija"));
    EXPECT_NEAR(
        Sql::skalar(db(), s("SELECT SUM(Sip_Kolicina * Sip_Cena) FROM Sint_Pri WHERE Zip_Id = :z"),
                    {{s("z"), novi}})
            .toDouble(),
        3.333 * 99.99, 1e-9);
}
