// The start of the salary tests: firm 1 active, runs, persons and employments written as plain
// rows, and a salary's element values by code.
#pragma once
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QDate>
#include <QDateTime>

namespace zorel::test {

class PlateDb : public BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
    }
    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QString::fromUtf8(sql), v).toInt();
    }
    QVariant vrednost(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QString::fromUtf8(sql), v);
    }
    // A run of firm `komId` for the month of `mesec`.
    int obracun(const QDate& mesec, int komId = 1) {
        if (komId != 1) dodajFirmu(db(), komId);
        const QDateTime m = QDate(mesec.year(), mesec.month(), 1).startOfDay();
        return id(
            "INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Red_Br, Op_Mesec, Op_Datum) "
            "VALUES (:k, 1, 1, :m, :m) RETURNING Op_Id",
            {{QStringLiteral("k"), komId}, {QStringLiteral("m"), m}});
    }
    // A person and an employment of firm `komId` from `od` to `doDana` (empty: open).
    int radnik(const char* prezime, const QDate& od, const QDate& doDana = {}, int komId = 1) {
        if (komId != 1) dodajFirmu(db(), komId);
        const int fl =
            id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Fl_JMBG) VALUES (:p, "
               "'Ana', '0101990710011') RETURNING Fl_Id",
               {{QStringLiteral("p"), QString::fromUtf8(prezime)}});
        return id(
            "INSERT INTO Radi (Kom_Id, Fl_Id, Rad_Red_Br, Rad_Od, Rad_Do, "
            "Rad_Startni_Osnov, Rad_Dodatak_Na_Zvanje, Rad_Dodatak_Za_Uslove) VALUES (:k, "
            ":f, :f, :od, :do, 3.333, 1200.5, 300.25) RETURNING Rad_Id",
            {{QStringLiteral("k"), komId},
             {QStringLiteral("f"), fl},
             {QStringLiteral("od"), od.isValid() ? QVariant(od.startOfDay()) : QVariant()},
             {QStringLiteral("do"),
              doDana.isValid() ? QVariant(doDana.startOfDay()) : QVariant()}});
    }
    int plata(int opId, int radId, bool proknjizeno = false) {
        return id(
            "INSERT INTO Plate (Op_Id, Rad_Id, Plt_Proknjizeno) VALUES (:o, :r, :k) "
            "RETURNING Plt_Id",
            {{QStringLiteral("o"), opId},
             {QStringLiteral("r"), radId},
             {QStringLiteral("k"), proknjizeno ? -1 : 0}});
    }
    // The salary's row of the element with that code, its dinars and hours (Null when invalid).
    void element(int pltId, const char* kod, const QVariant& dinara, const QVariant& casova = {}) {
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Dinara, "
                                   "Splt_Casova) SELECT :p, Sop_Id, :d, :c FROM "
                                   "Shema_Obracuna_Plata WHERE Sop_Element = :e"),
                    {{QStringLiteral("p"), pltId},
                     {QStringLiteral("d"), dinara},
                     {QStringLiteral("c"), casova},
                     {QStringLiteral("e"), QString::fromLatin1(kod)}});
    }
    TestRukovalac poruke;
};

}  // namespace zorel::test
