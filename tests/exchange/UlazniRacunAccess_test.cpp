// Incoming invoices through exchange files: an invoice written and read back as a new one
// (supplier and article found, not made twice), a supplier's outgoing invoice read as an
// incoming one, and the register ignoring a chosen file whose name does not end in mdb.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "exchange/clsIzvoz.h"
#include "exchange/clsUvoz.h"
#include "purchasing/RazmenaUR.h"
#include "purchasing/ulazne/F_Ur_Lista.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "tests/stock/nivelacije/Lager.h"
#include "ui/dijalozi/Izbori.h"

#include <gtest/gtest.h>
#include <QFileInfo>

using namespace zorel;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

class UlazniRacunAccessDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        staroAccess = sesija().strAccessPath;
        sesija().strAccessPath = folder() + s("/");
        dobavljac =
            id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('D1', "
                 "'Dobavljac', '202') RETURNING Pl_Id"));
        artikal = roba(s("A1"), 3, 100);
        zur = id(s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zlg_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
                   "Zur_Datum_Knjizenja, Zur_Proknjizeno, Zur_Vrednost) VALUES (1, :p, :z, 5, "
                   "'F-9', :d, :d, -1, 360) RETURNING Zur_Id"),
                 {{s("p"), dobavljac}, {s("z"), lager}, {s("d"), QDate(2026, 6, 1).startOfDay()}});
        for (double kol : {1.0, 2.0})
            Sql::izvrsi(db(),
                        s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Por_Id, Sur_Red_Br, Sur_Kolicina, "
                          "Sur_Nab_Cen, Sur_Neto_Cen, Sur_Prod_Cen) VALUES (:z, :r, 3, :k, :k, "
                          "100, 100, 150)"),
                        {{s("z"), zur}, {s("r"), artikal}, {s("k"), kol}});
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().strAccessPath = staroAccess;
        LagerDb::TearDown();
    }
    int broj(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    QString staroAccess;
    int dobavljac = 0, artikal = 0, zur = 0;
};

TEST_F(UlazniRacunAccessDb, IzvozIUvoz) {
    const QString fajl = clsIzvoz().Access_IzveziUlazniRacun(zur);
    EXPECT_EQ(QFileInfo(fajl).fileName(), s("Ulazni_Racun_5.mdb"));
    const int robe = broj(s("SELECT COUNT(*) FROM Roba"));
    const int partneri = broj(s("SELECT COUNT(*) FROM Pravna_Lica"));
    const int novi = clsUvoz().Access_UveziUlazniRacun(fajl, 1);
    ASSERT_GT(novi, zur);
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Roba")), robe);
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Pravna_Lica")), partneri);
    RecordSet z = Sql::upit(db(),
                            s("SELECT Pl_Id, Zlg_Id, Zur_Br_Dok, Zur_Proknjizeno, Zur_Red_Br "
                              "FROM Zu_Rac WHERE Zur_Id = :z"),
                            {{s("z"), novi}});
    EXPECT_EQ(z.value(0).toInt(), dobavljac);
    EXPECT_EQ(z.value(1).toInt(), lager);
    EXPECT_EQ(z.value(2).toString(), s("F-9"));
    EXPECT_EQ(z.value(3).toInt(), 0);  // unposted
    EXPECT_NE(z.value(4).toInt(), 5);  // this database's next ordinal
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Su_Rac WHERE Zur_Id = :z AND Rob_Id = :r"),
                   {{s("z"), novi}, {s("r"), artikal}}),
              2);
    // A location ordinal without a location: nothing written.
    const int racuna = broj(s("SELECT COUNT(*) FROM Zu_Rac"));
    EXPECT_THROW(clsUvoz().Access_UveziUlazniRacun(fajl, 77), std::exception);
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Zu_Rac")), racuna);
}

TEST_F(UlazniRacunAccessDb, IzlazniRacunDobavljaca) {
    clsZir z;
    z.PostaviInicijalneVrednosti(false);
    z.lngZlgId = lager;
    z.lngPlId = dobavljac;
    z.lngRedBr = 8;
    z.strBrdok = s("IR-8");
    z.datDatum = QDateTime(QDate(2026, 6, 10), QTime(0, 0));
    const int zir = z.Dodaj();
    clsSir st;
    st.PostaviInicijalneVrednosti(zir);
    st.lngRobId = artikal;
    st.lngPorId = 3;
    st.dblKolicina = 4;
    st.dblCena = 50;
    st.dblRabat = 10;
    ASSERT_GT(st.Dodaj(zir), 0);
    const QString fajl = clsIzvoz().Access_IzveziIzlazniRacun(zir);
    const int novi = clsUvoz().Access_UveziIzlazniRacun(fajl, 0);
    ASSERT_GT(novi, 0);
    RecordSet r = Sql::upit(db(),
                            s("SELECT z.Pl_Id, z.Zur_Br_Dok, s.Sur_Kolicina, s.Sur_Nab_Cen, "
                              "s.Sur_Neto_Cen FROM Zu_Rac z JOIN Su_Rac s ON s.Zur_Id = "
                              "z.Zur_Id WHERE z.Zur_Id = :z"),
                            {{s("z"), novi}});
    ASSERT_FALSE(r.Eof());
    // The issuing firm's legal person is the supplier.
    EXPECT_EQ(r.value(0).toInt(), broj(s("SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1")));
    EXPECT_EQ(r.value(1).toString(), s("IR-8"));
    EXPECT_DOUBLE_EQ(r.value(2).toDouble(), 4);
    EXPECT_DOUBLE_EQ(r.value(3).toDouble(), 50);
    EXPECT_DOUBLE_EQ(r.value(4).toDouble(), 45);
}

TEST_F(UlazniRacunAccessDb, SamoMdbFajl) {
    int uvoza = 0;
    const RazmenaUR::Usluge stare = RazmenaUR::usluge();
    RazmenaUR::postavi({.uveziUlazniRacun = [&](const QString&, int) { return ++uvoza; },
                        .uveziIzlazniRacun = [&](const QString&, int) { return ++uvoza; }});
    QString izabran;
    int sur = broj(s("SELECT MIN(Sur_Id) FROM Su_Rac"));
    Modalno::postaviRukovaoca([&](QObject* f) {
        if (f->objectName() == s("Izb_Fajla")) izbori::fajla().Path = izabran;
        return 0;
    });
    ASSERT_TRUE(OtvaranjeDokumenta::Otvori(s("UR"), sur));
    auto* f = qobject_cast<F_Ur_Lista*>(modMetod::OtvorenaForma(s("F_Ur_Lista")));
    ASSERT_NE(f, nullptr);
    for (const char* ime : {"racun.txt", "", "racun.mdbx"}) {
        izabran = s(ime);
        f->UvozIzAccessa(false);
    }
    EXPECT_EQ(uvoza, 0);
    izabran = s("racun.MDB");
    f->UvozIzAccessa(true);
    izabran = s("racun.mdb");
    f->UvozIzAccessa(false);
    EXPECT_EQ(uvoza, 2);
    f->close();
    RazmenaUR::postavi(stare);
}

}  // namespace
