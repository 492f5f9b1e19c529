// Payments to natural persons of firm 1 (and of firm 2 beside them): two payment types (one not
// marked for display), two persons (one employed) and the clock on 15 June 2026.
#pragma once
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "payroll/isplate/clsIsplateFizickimLicima.h"
#include "payroll/isplate/clsVrsteIsplataFizickimLicima.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

namespace zorel::test {

// Gives the tests a database in a known state, plus short helpers that write batches and items
// through the shared cls and read results back by plain SQL. SetUp fixes the clock and the
// session's firm first, then adds the payment types and persons whose ids the helpers and tests
// rely on. A batch is written for the firm set in the session at that moment, so a test reaches
// firm 2 by switching lngKomId around the call. TearDown takes back the clock and the firm, which
// would otherwise outlive the test.
inline QDateTime danIsplate(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

class IsplateFLDb : public BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 15), QTime(9, 0)); });
        dodajFirmu(db(), 2);
        VrstaIsplateFL v;
        v.strNaziv = s("Ugovor o delu");
        v.dblPorez = 20;
        v.dblDoprinos = 25.5;
        v.dblDoprinosZdravstvo = 10.3;
        v.dblBrutoKoeficijent = 1.5;
        v.dblProcenatNormiranja = 12.5;
        v.bytOPJ = 1;
        v.bytOPJGrupa = 2;
        v.lngRedBr = 1;
        v.dtVaziOd = danIsplate(2026, 1, 1);
        ugovor = clsVrsteIsplataFizickimLicima().Dodaj(v);
        // The same v is added again, so Zakup keeps the tax, contributions, group and start date
        // of the first type; only the fields assigned here differ.
        v.strNaziv = s("Zakup");
        v.dblBrutoKoeficijent = 1.25;
        v.dblProcenatNormiranja = 20;
        v.bytOPJ = 4;
        v.lngRedBr = 2;
        zakup = clsVrsteIsplataFizickimLicima().Dodaj(v);
        // Zakup stays in the table and batches of it can still be written; only the display mark
        // is taken away.
        Sql::izvrsi(db(),
                    s("UPDATE Vrste_Isplata_Fizickim_Licima SET Vifl_Za_Prikaz = 0 WHERE "
                      "Vifl_Id = :v"),
                    {{s("v"), zakup}});
        virmanski = broj("SELECT Npl_Id FROM Nacin_Placanja WHERE Npl_Oznaka = 'V'");
        cekovi = broj("SELECT Npl_Id FROM Nacin_Placanja WHERE Npl_Oznaka = 'C'");
        ana = broj(
            "INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, FL_Zaposlen) VALUES ('Petrovic', "
            "'Ana', 0) RETURNING Fl_Id");
        marko = broj(
            "INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, FL_Zaposlen) VALUES ('D''Arc', "
            "'Marko', -1) RETURNING Fl_Id");
    }
    void TearDown() override {
        Sat::postavi({});
        sesija().lngKomId = 1;
        BazaTest::TearDown();
    }

    int broj(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QString::fromUtf8(sql), v).toInt();
    }
    double iznos(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QString::fromUtf8(sql), v).toDouble();
    }
    int zaglavlje(const QDateTime& datum, int redBr = 1, int vrsta = 0) {
        return cls.DodajZaglavlje(vrsta ? vrsta : ugovor, virmanski, redBr, datum, QDateTime(),
                                  s("napomena"));
    }
    // The item gets type ugovor whatever the batch's type; a test that needs another type on the
    // item calls cls.Dodaj itself.
    int stavka(int zifl, int fl, double iznosStavke, bool zaposlen = false, int redBr = 1) {
        return cls.Dodaj(zifl, ugovor, virmanski, fl, redBr, danIsplate(2026, 6, 1), 1, iznosStavke,
                         QString(), zaposlen);
    }

    clsIsplateFizickimLicima cls;
    TestRukovalac poruke;
    int ugovor = 0, zakup = 0, virmanski = 0, cekovi = 0, ana = 0, marko = 0;
};

}  // namespace zorel::test
