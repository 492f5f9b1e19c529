// The outgoing invoice into its exchange file: the file's name by the ordinal, the header, the
// lines, the articles and code-list rows written once, and the overwrite question declined.
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "exchange/clsIzvoz.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/register/IzvozUAccess.h"
#include "tests/stock/nivelacije/Lager.h"

#include <QFile>
#include <QFileInfo>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// The fixture makes one outgoing invoice for a buyer in Novi Sad and leaves its id in zir, so both
// tests export the same document from a fresh start.
class IzvozIzlaznogRacunaDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        staroAccess = sesija().strAccessPath;
        // The export writes into the session's path, so the path is turned to the test's own
        // folder; the old one is kept for TearDown.
        sesija().strAccessPath = folder() + s("/");
        const int drz = id("SELECT Drz_Id FROM Drzave WHERE Drz_Oznaka = 'SRB'");
        const int mes = id(s("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj, Drz_Id) VALUES "
                             "('Novi Sad', '21000', :d) RETURNING Mes_Id"),
                           {{s("d"), drz}});
        kupac = id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB, Mes_Id) VALUES ('K1', "
                     "'Kupac', '101', :m) RETURNING Pl_Id"),
                   {{s("m"), mes}});
        clsZir z;
        z.PostaviInicijalneVrednosti(false);
        z.lngZlgId = lager;
        z.lngPlId = kupac;
        // The ordinal ends up in the file's name: 7 gives Izlazni_Racun_7.mdb.
        z.lngRedBr = 7;
        z.datDatum = QDateTime(QDate(2026, 6, 10), QTime(0, 0));
        zir = z.Dodaj();
        const int a = roba(s("A1"), 3, 100);
        Sql::izvrsi(db(), s("UPDATE Roba SET Jm_Id = 750 WHERE Rob_Id = :r"), {{s("r"), a}});
        // Both lines name the same article, so rows written per line can be told from rows written
        // once; the quantities add up to 5.
        for (double kol : {2.0, 3.0}) {
            clsSir st;
            st.PostaviInicijalneVrednosti(zir);
            st.lngRobId = a;
            st.lngPorId = 3;
            st.dblKolicina = kol;
            st.dblCena = 100;
            st.Dodaj(zir);
        }
    }
    void TearDown() override {
        // The session is shared with other tests, so its path goes back before the base class
        // clears up.
        sesija().strAccessPath = staroAccess;
        LagerDb::TearDown();
    }
    int brojRedova(const QSqlDatabase& f, const char* tabela) {
        return Sql::skalar(f, s("SELECT COUNT(*) FROM ") + s(tabela)).toInt();
    }

    QString staroAccess;
    int kupac = 0, zir = 0;
};

TEST_F(IzvozIzlaznogRacunaDb, WritesHeaderLinesAndCodeListsOnce) {
    ASSERT_GT(zir, 0);
    // The object stays in scope because the counts below read the file through its conAccess
    // connection.
    clsIzvoz izvoz;
    const QString fajl = izvoz.Access_IzveziIzlazniRacun(zir);
    EXPECT_EQ(QFileInfo(fajl).fileName(), s("Izlazni_Racun_7.mdb"));
    const QSqlDatabase f = izvoz.conAccess.db();
    EXPECT_EQ(brojRedova(f, "Zi_Rac"), 1);
    EXPECT_EQ(brojRedova(f, "Si_Rac"), 2);
    // The article once per line, the firm's and the buyer's legal persons, the buyer's place.
    EXPECT_EQ(brojRedova(f, "Roba"), 2);
    EXPECT_EQ(brojRedova(f, "Komitenti"), 1);
    EXPECT_EQ(brojRedova(f, "Mesta"), 1);
    EXPECT_EQ(brojRedova(f, "Jedinice_Mere"), 1);
    EXPECT_EQ(
        Sql::skalar(f, s("SELECT Pl_Naziv FROM Pravna_Lica WHERE Pl_Id = :p"), {{s("p"), kupac}})
            .toString(),
        s("Kupac"));
    EXPECT_DOUBLE_EQ(Sql::skalar(f, s("SELECT SUM(Sir_Kolicina) FROM Si_Rac")).toDouble(), 5);
}

TEST_F(IzvozIzlaznogRacunaDb, DeclinedOverwriteKeepsTheOldFile) {
    // The folder holds no file of this invoice yet, so this call gives a path without asking.
    const QString fajl = IzvozUAccess::IzveziIzlazniRacun(zir);
    ASSERT_FALSE(fajl.isEmpty());
    const qint64 velicina = QFileInfo(fajl).size();
    // Made only after the first export, so its list of messages holds the overwrite question
    // alone.
    test::TestRukovalac r;
    r.odgovori = {modOpsti::IzlazNe};
    // A declined export reports itself by an empty path.
    EXPECT_TRUE(IzvozUAccess::IzveziIzlazniRacun(zir).isEmpty());
    ASSERT_EQ(r.poruke.size(), 1u);
    EXPECT_EQ(r.poruke[0].naslov, s("Izlazni ra~un"));
    EXPECT_EQ(QFileInfo(fajl).size(), velicina);
    // "Da" replaces it.
    r.odgovori = {modOpsti::IzlazDa};
    EXPECT_EQ(IzvozUAccess::IzveziIzlazniRacun(zir), fajl);
}

}  // namespace
