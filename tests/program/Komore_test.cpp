// The assembled program and the run's payments: the procedures of the chamber contributions and
// of the payment lists are in the catalogue, the chamber contributions' register is made by
// name and no longer announced, and a public enterprise's contribution line takes the reference
// that the ledger's posting scheme of the run gives.
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/placanja/UslugePozivaNaBroj.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QDate>
#include <memory>

using namespace zorel;

namespace {

// Runs both tests on the base fixture's database, with a message handler in place. One test asks
// the catalogue and the form factory for names. The other writes by SQL the rows that one
// contribution line needs, has clsObracunPlata_BUS work the contributions out, and reads the
// reference from the record set it returns.
class ProgramKomoreDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The rows inserted below carry Kom_Id 1, so the session has to stand on the same number.
        sesija().lngKomId = 1;
    }
    // Gives the one value of a statement as an int. With INSERT ... RETURNING that value is the
    // new key, so a row is made and its key known in one call; a null comes back as 0.
    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), s(sql), v).toInt();
    }
    // Gathers the messages shown while a test runs; the calculation's test ends by demanding that
    // there were none.
    test::TestRukovalac poruke;
};

TEST_F(ProgramKomoreDb, PoImenuIUKatalogu) {
    // EXPECT with the name streamed reports a missing procedure and still tries the rest.
    for (const char* p : {"s_Doprinosi_Lista",
                          "s_Doprinosi_Dodaj",
                          "s_Doprinosi_Izmeni",
                          "s_Doprinosi_Brisi",
                          "s_Uplatni_Doprinosi_Lista",
                          "s_Virmani_Plate_Zbirno_Lista",
                          "s_Virmani_Plate_Lista",
                          "s_Virmani_Rate_Kredita_Lista_Kreditora",
                          "s_Virmani_Rate_Kredita_Lista_Grupnih_Kredita",
                          "s_Virmani_Rate_Kredita_Lista",
                          "s_Virmani_Mesni_Samodoprinosi",
                          "s_Obracuni_Plata_Suma_Stavke",
                          "s_Obracuni_Plata_Za_Isplatu_Radnicima",
                          "s_Obracuni_Plata_Zbirni_Obracun",
                          "s_Obracuni_Plata_OPJ_Spec",
                          "s_Obracuni_Plata_OD_Spec",
                          "s_Obracuni_Plata_Procenat_Elementa",
                          "s_Obracuni_Plata_Postoji_Penzioner",
                          "s_Obracuni_Plata_Procenti_Elemenata",
                          "s_Uplatni_Tekuci_Racuni_Elemenata"})
        EXPECT_TRUE(KatalogProcedura::postoji(s(p))) << p;
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("F_Komore")));
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Komore")));
    // An ASSERT, because the next line reads through the pointer.
    ASSERT_TRUE(f);
    EXPECT_EQ(f->objectName(), s("F_Komore"));
    ASSERT_TRUE(bool(UslugePozivaNaBroj::stavkeSheme()));
}

// The firm's posting scheme of "OP" debits the account of the workers' pension contribution;
// the firm is a public enterprise with an old code.
TEST_F(ProgramKomoreDb, ReferencaJavnogPreduzeca) {
    // This key goes on the firm and on the payment account's row alike; the two must agree for the
    // account to belong to this kind of firm.
    const int vpr =
        id("INSERT INTO Podvrste_Pravnih_Lica (Vpr_NAZIV, Vpr_Oznaka) VALUES "
           "('Javno preduze}e', 'JP') RETURNING Vpr_Id");
    const int ops =
        id("INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV) VALUES ('70106', 'Palilula') RETURNING "
           "Ops_Id");
    Sql::izvrsi(db(),
                s("UPDATE Pravna_Lica SET Vpr_Id = :v, Ops_Id = :o, Pl_PIB = '100200300', "
                  "Pl_Stara_Sifra = '123' WHERE Pl_Id = 1"),
                {{s("v"), vpr}, {s("o"), ops}});
    const int tr = id("INSERT INTO Tekuci_Racuni (Tr_Broj) VALUES ('840-1-1') RETURNING Tr_Id");
    // Takes Sop_Id from the payroll scheme by element name, as the wage line further down does, so
    // both rows meet on the same element.
    Sql::izvrsi(db(),
                s("INSERT INTO Uplatni_Tekuci_Racuni (Sop_Id, Vpr_Id, Tr_Id) SELECT Sop_Id, :v, :t "
                  "FROM Shema_Obracuna_Plata WHERE Sop_Element = 'RADNIK_PIO'"),
                {{s("v"), vpr}, {s("t"), tr}});
    const int dok = id("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'OP'");
    // The posting element bears the same text as Sop_Element, RADNIK_PIO, which is what the two
    // schemes have in common.
    const int ke =
        id("INSERT INTO Knjizni_Elementi (Dok_Id, Ke_Naziv) VALUES (:d, 'RADNIK_PIO') "
           "RETURNING Ke_Id",
           {{s("d"), dok}});
    const int kon =
        id("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) VALUES (1, '23110099', "
           "'PIO') RETURNING Kon_Id");
    const int zh =
        id("INSERT INTO Zag_Sh (Kom_Id, Dok_Id) VALUES (1, :d) RETURNING Zh_Id", {{s("d"), dok}});
    // The scheme's line joins account 23110099 to the element; flags are stored as -1 for set.
    Sql::izvrsi(db(),
                s("INSERT INTO Stv_Sh (Zh_Id, Kon_Id, Ke_Id, Sh_Dugovna) VALUES (:z, :k, :e, -1)"),
                {{s("z"), zh}, {s("k"), kon}, {s("e"), ke}});
    const int op =
        id("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Red_Br, Op_Mesec) VALUES "
           "(1, 1, 1, :m) RETURNING Op_Id",
           {{s("m"), QDate(2026, 3, 1).startOfDay()}});
    const int rad = id("INSERT INTO Radi (Kom_Id, Rad_Red_Br) VALUES (1, 1) RETURNING Rad_Id");
    const int plt = id("INSERT INTO Plate (Op_Id, Rad_Id) VALUES (:o, :r) RETURNING Plt_Id",
                       {{s("o"), op}, {s("r"), rad}});
    // The run's one wage line: 333.27 is the amount expected back in Iznos.
    Sql::izvrsi(db(),
                s("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Dinara) SELECT :p, Sop_Id, "
                  "333.27 FROM Shema_Obracuna_Plata WHERE Sop_Element = 'RADNIK_PIO'"),
                {{s("p"), plt}});

    RecordSet rs = clsObracunPlata_BUS().ObracunajDoprinose(op, false);
    // One wage line must give one row; the values below are read from it, so the test stops here
    // otherwise.
    ASSERT_EQ(rs.RecordCount(), 1);
    const QString poziv = rs.value(s("V_Poziv_Na_Broj")).toString();
    EXPECT_FALSE(poziv.isEmpty());
    // The tail opens with 123, the Pl_Stara_Sifra set above, and goes on with 231100, the leading
    // digits of account 23110099. Just the end is compared, so what stands before it is left open.
    EXPECT_TRUE(poziv.endsWith(s("1232311000004610"))) << poziv.toStdString();
    EXPECT_DOUBLE_EQ(rs.value(s("Iznos")).toDouble(), 333.27);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
