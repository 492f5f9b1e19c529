// The sign-off tests' database: a consignment location of firm 1, a legal and a natural person
// as consignors, articles, and sign-offs with items.
#pragma once
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "purchasing/odjave/clsSukOdjava.h"
#include "purchasing/odjave/clsZukOdjava.h"
#include "tests/stock/nivelacije/Lager.h"

namespace zorel::test {

inline QDateTime danOdjave(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

class OdjaveDb : public LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
        pl =
            id("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_Adresa, Pl_PIB) VALUES ('Komitent "
               "d.o.o.', 'Glavna 1', '101202303') RETURNING Pl_Id");
        fl =
            id("INSERT INTO Fizicka_Lica (Fl_Prezime, Fl_Ime, Fl_JMBG) VALUES ('Petrovi}', "
               "'Marko', '0101990710011') RETURNING Fl_Id");
        a = roba(s("A1"));
        b = roba(s("B2"));
    }
    // A sign-off of the location on the date, the consignor a legal person unless `naFl`.
    int odjava(int redBr, const QString& brDok, const QDateTime& datum = danOdjave(2026, 6, 1),
               bool naFl = false, int zlg = 0) {
        clsZukOdjava z;
        z.PostaviInicijalneVrednosti();
        z.lngZlgId = zlg > 0 ? zlg : lager;
        (naFl ? z.lngFlId : z.lngPlId) = naFl ? fl : pl;
        z.lngRedBr = redBr;
        z.strBrdok = brDok;
        z.datDatum = datum;
        const int zuo = z.Dodaj();
        EXPECT_GT(zuo, 0);
        return zuo;
    }
    // Added and saved again in one unit, as the register does.
    int stavka(int zuo, int rob, double kol, double pros, double rabat = 0, double prod = 0) {
        Transakcija t;
        clsSukOdjava st;
        EXPECT_TRUE(st.PostaviInicijalneVrednosti(zuo));
        st.lngRobId = rob;
        st.dblKolicina = kol;
        st.dblProsCen = pros;
        st.dblRabat = rabat;
        st.dblProdCen = prod;
        const int suo = st.Dodaj(zuo);
        if (suo <= 0 || st.Izmeni(suo) != suo) {
            t.Odbaci();
            return -1;
        }
        t.Potvrdi();
        return suo;
    }
    double vrednostZaglavlja(int zuo) {
        return Sql::skalar(db(), s("SELECT Zuo_Vrednost FROM Zuk_Odjava WHERE Zuo_Id = :z"),
                           {{s("z"), zuo}})
            .toDouble();
    }
    QString otisak() { return otisakTabela(db(), {s("Zuk_Odjava"), s("Suk_Odjava")}); }

    int pl = 0, fl = 0, a = 0, b = 0;
};

}  // namespace zorel::test
