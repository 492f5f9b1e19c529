// Loans of two firms with their instalments, payment links through a statement at 117.5 and
// the euro rate on 15 June 2026 when a test sets one; the clock on 15 June 2026.
#pragma once
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "payroll/clsRata.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

namespace zorel::test {

// Builds the loan data that tests deriving from the fixture start with. Setup fixes the firm and
// the clock, then stores the ids of currencies, persons and one bank statement in fields. The
// loans, instalments and payments inserted next bind those ids, so the parties and the statement
// must come first. Inserts written here return their new id through one scalar reader, and
// teardown resets the clock and the session's firm.
inline QDateTime danKredita(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

class RateKreditaDb : public BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        // A fixed clock keeps due dates on the same side of today: the instalments up to 30 April
        // are past, the one of 31 July is still ahead.
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 15), QTime(9, 0)); });
        dodajFirmu(db(), 2);
        evro = broj("SELECT Val_Id FROM Valute WHERE Val_Oznaka = 'EUR'");
        dinar = broj("SELECT Val_Id FROM Valute WHERE UPPER(Val_Naziv) = 'DINAR'");
        // The doubled quote is SQL escaping, so the stored name is Banka D'Or; the loan number P'1
        // below is bound as a value and needs no doubling.
        banka = broj("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka D''Or') RETURNING Pl_Id");
        druga = broj("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Druga banka') RETURNING Pl_Id");
        firma = broj("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Korisnik doo') RETURNING Pl_Id");
        osoba = broj(
            "INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Petrovic', 'Ana') RETURNING "
            "Fl_Id");
        izvod = broj(
            "INSERT INTO Zag_Izv (Kom_Id, Ziz_Red_Br, Ziz_Red_Br_Ponovljen, Ziz_Datum, Ziz_Kurs) "
            "VALUES (1, 1, 1, :d, 117.5) RETURNING Ziz_Id",
            {{s("d"), danKredita(2026, 3, 1)}});
        // A euro loan of a legal person: paid, half paid, due later.
        const int eur = kredit(1, 1, evro, banka, firma, 0, "P'1");
        placena = rata(eur, 1, danKredita(2026, 1, 31), 0, 100.00);
        // Payments are in dinars: 11,750.00 / 117.5 = 100.00 euros, the whole instalment.
        uplata(placena, 11750.00);
        polovina = rata(eur, 2, danKredita(2026, 2, 28), 0, 100.00);
        // 5,875.00 / 117.5 = 50.00 euros, half of the 100.00 due.
        uplata(polovina, 5875.00);
        rata(eur, 3, danKredita(2026, 7, 31), 0, 100.00);
        // A dinar loan of a natural person, unpaid.
        const int din = kredit(1, 2, dinar, druga, 0, osoba, "D-2");
        dinarska = rata(din, 1, danKredita(2026, 4, 30), 333.33, 0);
        // Another firm's loan.
        rata(kredit(2, 1, evro, banka, firma, 0, "P'9"), 1, danKredita(2026, 3, 31), 0, 50.00);
    }
    void TearDown() override {
        // An empty function replaces the fixed one, so the June date does not outlast the test.
        Sat::postavi({});
        sesija().lngKomId = 1;
        BazaTest::TearDown();
    }

    // A NULL result, such as MAX over an empty table, converts to 0, so callers can test for an id
    // greater than 0.
    int broj(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QString::fromUtf8(sql), v).toInt();
    }
    // A user id of 0 is bound as NULL, so a loan names a legal or a natural person without
    // pointing at a row 0. Every loan gets rate 117.5, a dinar one too, until a test updates it.
    int kredit(int kom, int redBr, int val, int kreditor, int pl, int fl, const char* partija) {
        return broj(
            "INSERT INTO Krediti (Kom_Id, Vkr_Id, Pl_Id_Kreditor, Pl_Id_Korisnik, Fl_Id_Korisnik, "
            "Val_Id, Kre_Red_Br, Kre_Datum, Kre_Partija, Kre_Kurs) VALUES (:k, (SELECT "
            "MIN(Vkr_Id) FROM Vrste_Kredita), :kr, :pl, :fl, :v, :r, :d, :p, 117.5) RETURNING "
            "Kre_Id",
            {{s("k"), kom},
             {s("kr"), kreditor},
             {s("pl"), pl > 0 ? QVariant(pl) : QVariant()},
             {s("fl"), fl > 0 ? QVariant(fl) : QVariant()},
             {s("v"), val},
             {s("r"), redBr},
             {s("d"), danKredita(2025, 12, 31)},
             {s("p"), QString::fromUtf8(partija)}});
    }
    int rata(int kre, int redBr, const QDateTime& d, double iznos, double iznosDev) {
        return clsRata().Dodaj(0, 0, 0, kre, redBr, d, iznos, iznosDev, 0, 0, {});
    }
    // Writes the statement line first, because the payment link stores that line's id with the
    // instalment's.
    void uplata(int rataId, double iznos) {
        const int siz = broj(
            "INSERT INTO Stv_Izv (Ziz_Id, Siz_Red_Br, Siz_Potrazuje) VALUES (:z, 1, :i) "
            "RETURNING Siz_Id",
            {{s("z"), izvod}, {s("i"), iznos}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Uplate (Siz_Id, Rata_Id, Upl_Potrazuje) VALUES (:s, :r, :i)"),
                    {{s("s"), siz}, {s("r"), rataId}, {s("i"), iznos}});
    }
    // Dated on the fixed clock's day; setup does not call it, so a test needing this rate must.
    void kurs(double srednji) {
        Sql::izvrsi(db(),
                    s("INSERT INTO Kursna_Lista (Val_Id, Kurs_Datum, Kurs_Srednji) VALUES (:v, :d, "
                      ":k)"),
                    {{s("v"), evro}, {s("d"), danKredita(2026, 6, 15)}, {s("k"), srednji}});
    }

    int evro = 0, dinar = 0, banka = 0, druga = 0, firma = 0, osoba = 0, izvod = 0;
    int placena = 0, polovina = 0, dinarska = 0;
    TestRukovalac poruke;
};

}  // namespace zorel::test
