// The start of the letters' screen tests: firm 1 active, today 15 June 2026, a buyer (legal
// person) and a natural person.
#pragma once
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "tests/support/BazaTest.h"

namespace zorel::test {

class PismaEkranDb : public BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 15), QTime(10, 0)); });
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K1', 'Kupac') "
               "RETURNING Pl_Id");
        osoba =
            id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Petrovic', 'Ana') "
               "RETURNING Fl_Id");
    }
    void TearDown() override {
        Sat::postavi({});
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QString::fromUtf8(sql), v).toInt();
    }

    int kupac = 0, osoba = 0;
};

}  // namespace zorel::test
