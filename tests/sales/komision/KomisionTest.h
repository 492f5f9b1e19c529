// The consignment book fixture: a consignment location held by the firm, a consignor, goods
// receipts into it, and the sign-offs and returns to suppliers as fixture sources of the
// consignment registry (one table, the kind in a column).
#pragma once
#include "sales/komision/clsKomision.h"
#include "stock/pozicije/OdjavaKomisiona.h"
#include "tests/sales/prijemnice/Prijemnica.h"

#include "data/Tekst.h"

namespace zorel::test {

class KomisionDb : public PrijemnicaDb {
  protected:
    static constexpr OdjavaKomisiona::Vrsta kVrsteKr1[] = {
        OdjavaKomisiona::Vrsta::Odjave, OdjavaKomisiona::Vrsta::PovratiDobavljacu};

    void SetUp() override {
        PrijemnicaDb::SetUp();
        Shema::izvrsiDdl(db(), s("CREATE TABLE Test_Kr1_Izvor (Vrsta INTEGER, Zlg_Id INTEGER, "
                                 "Rob_Id INTEGER, Kolicina DOUBLE PRECISION, Datum DATETIME);\n"));
        Sql::zaboraviKatalog();
        for (OdjavaKomisiona::Vrsta v : kVrsteKr1)
            OdjavaKomisiona::registruj(
                {v, s("test"),
                 s("SELECT Zlg_Id, Rob_Id, Kolicina, 0 AS Rate, Datum FROM Test_Kr1_Izvor WHERE "
                   "Vrsta = ") +
                     QString::number(int(v))});
        komision =
            id(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Komision, "
                 "Zlg_Nas_Lager, Zlg_Aktivan) VALUES (1, 3, 'Komision', -1, -1, -1) "
                 "RETURNING Zlg_Id"));
        komitent = dodajDobavljaca("KOM");
    }
    void TearDown() override {
        for (OdjavaKomisiona::Vrsta v : kVrsteKr1) OdjavaKomisiona::odjavi(v, s("test"));
        Sql::izvrsi(db(), s("DROP TABLE Test_Kr1_Izvor"));
        Sql::zaboraviKatalog();
        PrijemnicaDb::TearDown();
    }

    static QDateTime dan(int godina, int mesec, int d) {
        return QDateTime(QDate(godina, mesec, d), QTime(0, 0));
    }
    // A receipt of the consignor into the consignment location, received on the day.
    int prijemKomisiona(const QDateTime& prijem, int pl = 0) {
        const int zup = prijemnica(komision, false, false, prijem);
        postaviDobavljaca(zup, pl > 0 ? pl : komitent);
        return zup;
    }
    // A receipt line at these prices, stored as given.
    int linijaKomisiona(int zup, int rob, double nabCen, double prodCen) {
        const int sup = stavka(zup, rob, 10, nabCen, 0, prodCen);
        Sql::izvrsi(db(),
                    s("UPDATE Su_Pri SET Sup_Nab_Cen = :n, Sup_Prod_Cen = :p WHERE Sup_Id = "
                      ":i"),
                    {{s("n"), nabCen}, {s("p"), prodCen}, {s("i"), sup}});
        return sup;
    }
    void izvor(OdjavaKomisiona::Vrsta v, int rob, double kolicina, const QDateTime& datum,
               int zlg = 0) {
        Sql::izvrsi(db(),
                    s("INSERT INTO Test_Kr1_Izvor (Vrsta, Zlg_Id, Rob_Id, Kolicina, Datum) VALUES "
                      "(:v, :z, :r, :k, :d)"),
                    {{s("v"), int(v)},
                     {s("z"), zlg > 0 ? zlg : komision},
                     {s("r"), rob},
                     {s("k"), kolicina},
                     {s("d"), datum}});
    }
    void odjava(int rob, double kolicina, const QDateTime& datum, int zlg = 0) {
        izvor(OdjavaKomisiona::Vrsta::Odjave, rob, kolicina, datum, zlg);
    }
    void povrat(int rob, double kolicina, const QDateTime& datum) {
        izvor(OdjavaKomisiona::Vrsta::PovratiDobavljacu, rob, kolicina, datum);
    }
    // A KR1 document of the location through the class.
    int kr1(const QDateTime& datum, int zupId = 0, int pl = 0) {
        const int zkr = clsKomision().Dodaj(pl > 0 ? pl : komitent, 0, komision, zupId, ++redBr,
                                            QString::number(redBr) + s("/26"), datum, 0, s("n"));
        EXPECT_GT(zkr, 0);
        return zkr;
    }
    QString sveKr1() { return otisakTabela(db(), {s("Zag_Kr1"), s("Stv_Kr1")}); }

    int komision = 0, komitent = 0, redBr = 0;
};

}  // namespace zorel::test
