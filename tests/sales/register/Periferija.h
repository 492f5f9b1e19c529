// A small fixture for the register's periphery: a buyer, articles, invoices and lines, and
// delivery notes with their lines.
#pragma once
#include "data/Sesija.h"
#include "data/Sql.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "tests/stock/nivelacije/Lager.h"

namespace zorel::test {

// Each helper writes one row and returns its id, for use as the argument of the next: an invoice
// id for stavka, a note id for stavkaOtp. Invoices go through clsZir and clsSir, notes straight in
// by SQL.
class PeriferijaDb : public LagerDb {
  protected:
    // The base class must run first, since the inserts need its database.
    void SetUp() override {
        LagerDb::SetUp();
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('K1', 'Kupac', "
               "'101') RETURNING Pl_Id");
        drugi =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('K2', 'Drugi', "
               "'102') RETURNING Pl_Id");
    }
    // Session values outlive a test, so those that a test of the periphery may set are cleared
    // here.
    void TearDown() override {
        sesija().lngZlgIdNasLager = 0;
        sesija().strVrstaDelatnosti.clear();
        LagerDb::TearDown();
    }

    // A plId of 0 means kupac, so an invoice without a legal buyer can't be made here. redBr also
    // forms the number: 2 gives "R-2".
    int racun(int plId = 0, int redBr = 1) {
        clsZir z;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti(false));
        z.lngZlgId = lager;
        z.lngPlId = plId > 0 ? plId : kupac;
        z.lngRedBr = redBr;
        z.strBrdok = QStringLiteral("R-") + QString::number(redBr);
        z.datDatum = QDateTime(QDate(2026, 6, 10), QTime(0, 0));
        return z.Dodaj();
    }
    int stavka(int zirId, int robId, double kolicina, double cena) {
        clsSir st;
        EXPECT_TRUE(st.PostaviInicijalneVrednosti(zirId));
        st.lngRobId = robId;
        st.lngPorId = 3;
        st.dblKolicina = kolicina;
        st.dblCena = cena;
        return st.Dodaj(zirId);
    }
    // redBr is also the day in June 2026, so it must lie between 1 and 30. A zirId of 0 stores
    // NULL, an untied note; a zlgId of 0 means lager.
    int otpremnica(int plId, int zirId = 0, int zlgId = 0, int redBr = 1) {
        return id(QStringLiteral("INSERT INTO Zi_Otp (Kom_Id, Zlg_Id, Pl_Id, Zir_Id, Zo_Red_Br, "
                                 "Zo_Br_Dok, Zo_Datum) VALUES (1, :z, :p, :r, :n, :b, :d) "
                                 "RETURNING Zo_Id"),
                  {{QStringLiteral("z"), zlgId > 0 ? zlgId : lager},
                   {QStringLiteral("p"), plId},
                   {QStringLiteral("r"), zirId > 0 ? QVariant(zirId) : QVariant()},
                   {QStringLiteral("n"), redBr},
                   {QStringLiteral("b"), QStringLiteral("O-") + QString::number(redBr)},
                   {QStringLiteral("d"), QDateTime(QDate(2026, 6, redBr), QTime(0, 0))}});
    }
    // Without opis the description is stored as NULL, not as an empty text. Every line gets
    // ordinal 1.
    int stavkaOtp(int zoId, int robId, double kolicina, double cena, const QVariant& opis = {},
                  double rabat = 0) {
        return id(
            QStringLiteral("INSERT INTO Si_Otp (Zo_Id, Rob_Id, So_Red_Br, So_Opis, "
                           "So_Kolicina, So_Prod_Cena, So_Rabat) VALUES (:z, :r, 1, :o, :k, :c, "
                           ":rb) RETURNING So_Id"),
            {{QStringLiteral("z"), zoId},
             {QStringLiteral("r"), robId},
             {QStringLiteral("o"), opis},
             {QStringLiteral("k"), kolicina},
             {QStringLiteral("c"), cena},
             {QStringLiteral("rb"), rabat}});
    }
    int brojStavki(int zirId) {
        return id(QStringLiteral("SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = :z"),
                  {{QStringLiteral("z"), zirId}});
    }

    int kupac = 0, drugi = 0;
};

}  // namespace zorel::test
