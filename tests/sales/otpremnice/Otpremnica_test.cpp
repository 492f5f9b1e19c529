// The delivery note's record: the header with its time of day, the lines with their article's
// rate and value and the note's value kept with them, the refusals on a posted note, a change
// of what does not exist reported as a failure, and the delete of the whole note.
#include "core/Zaokruzi.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "stock/dokumenti/StavkeDokumenta.h"
#include "tests/sales/prijemnice/Prijemnica.h"
#include "tests/support/SvakaTacka.h"

#include "data/Sql.h"
#include "data/Tekst.h"

using namespace zorel;

namespace {

class OtpremnicaDb : public test::PrijemnicaDb {
  protected:
    int otpremnica(const QDateTime& vreme) {
        Otpremnica z;
        z.zlgId = lager;
        z.redBr = 1;
        z.brDok = s("0001/26");
        z.datum = dan(3, 31);
        z.napomena = s("Napomena");
        z.vreme = vreme;
        return clsOtpremnica().Dodaj(z);
    }
    double zaglavljeOtp(int zo, const char* kolona) {
        return broj(s("SELECT ") + QLatin1String(kolona) + s(" FROM Zi_Otp WHERE Zo_Id = :i"),
                    {{s("i"), zo}});
    }
};

TEST_F(OtpremnicaDb, ZaglavljeIVreme) {
    struct Slucaj {
        QDateTime dato;
        QTime ocekivano;
    } const slucajevi[] = {
        {QDateTime(QDate(2011, 5, 2), QTime(14, 30, 15)), QTime(14, 30, 15)},
        {QDateTime(QDate(1999, 1, 1), QTime(14, 30, 15, 500)), QTime(14, 30, 15)},
        {QDateTime(), QTime(9, 0)},  // the clock's time now
    };
    for (const Slucaj& c : slucajevi) {
        const int zo = otpremnica(c.dato);
        ASSERT_GT(zo, 0);
        clsOtpremnica o;
        o.Vidi(zo);
        ASSERT_FALSE(o.rsZJedno.Eof());
        EXPECT_EQ(o.rsZJedno.value(s("Zo_Vreme")).toDateTime().time(), c.ocekivano);
        EXPECT_EQ(o.rsZJedno.value(s("Zo_Napomena")).toString(), s("Napomena"));
        EXPECT_EQ(o.rsZJedno.value(s("Zlg_Naziv")).toString(), s("Prodavnica"));
        for (const char* k : {"Mag_NAZIV", "Mag_Red_Br", "Tekuci_Racun", "Pj_Naziv", "Pj_Adresa",
                              "Pj_Mes_Naziv", "Pj_Red_Br", "Fl_Naziv", "Zipor_Br_Dok",
                              "Zipor_Red_Br", "Tot_Naziv", "Nabavna_Vrednost", "Zo_Storno"})
            EXPECT_GE(o.rsZJedno.indeksPolja(QLatin1String(k)), 0) << k;
    }
    clsOtpremnica lista;
    lista.Izlistaj();
    for (const char* k : {"Mag_NAZIV", "Pj_Naziv", "Pj_Red_Br", "Fl_Naziv", "Zipor_Red_Br",
                          "Zir_Red_Br", "Vrednost", "Nabavna_Vrednost"})
        EXPECT_GE(lista.rsZlista.indeksPolja(QLatin1String(k)), 0) << k;
    Otpremnica z;
    z.zlgId = lager;
    z.brDok = s("X");
    EXPECT_FALSE(clsOtpremnica().Izmeni(999999, z));
    EXPECT_FALSE(poruke.poruke.empty());
}

// The list of a period holds the notes of its whole days; without one, every note.
TEST_F(OtpremnicaDb, ListaPerioda) {
    for (const QDateTime& d : {dan(2, 28), dan(3, 1), dan(3, 31), dan(4, 1)}) {
        Otpremnica z;
        z.zlgId = veleprodaja;
        z.datum = d;
        ASSERT_GT(clsOtpremnica().Dodaj(z), 0);
    }
    struct Slucaj {
        QDate od, doDana;
        int nota;
    } const slucajevi[] = {{QDate(2026, 3, 1), QDate(2026, 3, 31), 2},
                           {QDate(2026, 3, 1), QDate(), 3},
                           {QDate(), QDate(2026, 2, 28), 1},
                           {QDate(), QDate(), 4}};
    for (const Slucaj& c : slucajevi) {
        clsOtpremnica o;
        o.Izlistaj(c.od, c.doDana);
        EXPECT_EQ(o.rsZlista.RecordCount(), c.nota)
            << c.od.toString().toStdString() << c.doDana.toString().toStdString();
    }
}

// Lines: the article's rate, the value (3.333 @ 99.99 less 10 %) and the note's value after every
// write; a posted note refuses new and deleted lines; a missing line's change fails.
TEST_F(OtpremnicaDb, StavkeIVrednost) {
    const int rob = roba(s("A"), 3);
    pozicija(rob, 10, 50, 0, veleprodaja);
    Otpremnica z;
    z.zlgId = veleprodaja;
    z.datum = dan(6, 15);
    const int zo = clsOtpremnica().Dodaj(z);
    clsOtpremnica o;
    const int s1 = o.DodajStavku(zo, rob, 1, s("opis"), 3.333, 0, 99.99, 10, 0);
    const int s2 = o.DodajStavku(zo, rob, 2, QString(), 1, 0, 0.01, 0, 0);
    ASSERT_GT(s1, 0);
    ASSERT_GT(s2, 0);
    EXPECT_EQ(id(s("SELECT Por_Id FROM Si_Otp WHERE So_Id = %1").arg(s1)), 3);
    EXPECT_DOUBLE_EQ(zaglavljeOtp(zo, "Zo_Vrednost"),
                     ZaokruziNaParno(3.333 * 99.99 * 90 / 100 + 0.01, 2));
    ASSERT_TRUE(o.IzmeniStavku(s2, rob, 2, QString(), 2, 0, 0.01, 0, 0, 0.5));
    EXPECT_DOUBLE_EQ(zaglavljeOtp(zo, "Zo_Vrednost"),
                     ZaokruziNaParno(3.333 * 99.99 * 90 / 100 + 0.02, 2));
    o.VidiStavku(s1);
    EXPECT_DOUBLE_EQ(o.rsSJedno.value(s("So_Vrednost")).toDouble(), 3.333 * 99.99 * 90 / 100);
    // The list gives the line's tax at the article's rate (18 %) and its article's names.
    ASSERT_TRUE(o.IzlistajStavke(zo));
    EXPECT_NEAR(o.rsSlista.value(s("Porez")).toDouble(), 3.333 * 99.99 * 90 / 100 * 0.18, 1e-9);
    EXPECT_EQ(o.rsSlista.value(s("Rob_Sifra")).toString(), s("A"));
    for (const char* k : {"Rob_Sifra_Dob", "Rob_Bar_Kod", "Knj_ISBN", "Sb_Broj", "Rob_Naziv"})
        EXPECT_GE(o.rsSlista.indeksPolja(QLatin1String(k)), 0) << k;
    EXPECT_FALSE(o.IzmeniStavku(999999, rob, 1, QString(), 1, 0, 1, 0, 0, 0));
    ASSERT_TRUE(o.BrisiStavku(s2));
    EXPECT_DOUBLE_EQ(zaglavljeOtp(zo, "Zo_Vrednost"), ZaokruziNaParno(3.333 * 99.99 * 90 / 100, 2));

    int i = zo;
    ASSERT_TRUE(o.Proknjizi(i));
    // The stock lists read the posted line: an issue at the average it left at, net of the
    // discount.
    const StavkeDokumenta::Izvor* izvor = StavkeDokumenta::nadji(s("OTP"));
    ASSERT_NE(izvor, nullptr);
    RecordSet st = izvor->stavke(db(), 1, zo);
    ASSERT_EQ(st.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(st.value(s("Kol_Izl")).toDouble(), 3.333);
    EXPECT_DOUBLE_EQ(st.value(s("Pros_Cena")).toDouble(), 50);
    EXPECT_DOUBLE_EQ(st.value(s("Prod_Cena")).toDouble(), 99.99 * 90 / 100);
    poruke.poruke.clear();
    const QString pre = otisak({s("Zi_Otp"), s("Si_Otp")});
    EXPECT_EQ(o.DodajStavku(zo, rob, 3, QString(), 1, 0, 1, 0, 0), 0);
    EXPECT_FALSE(poruke.poruke.empty());
    poruke.poruke.clear();
    EXPECT_FALSE(o.BrisiStavku(s1));
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(otisak({s("Zi_Otp"), s("Si_Otp")}), pre);
}

// Lines added together store what the same lines added one by one store (each article's own
// rate, none for an article without one) and the same note value; on a posted note none is
// added, and a failure at any data call leaves nothing of them.
TEST_F(OtpremnicaDb, StavkeOdjednom) {
    const int a = roba(s("A"), 3), b = roba(s("B"), 1), c = roba(s("C"));
    Sql::izvrsi(db(), s("UPDATE Roba SET Por_Id = NULL WHERE Rob_Id = :r"), {{s("r"), c}});
    struct Linija {
        int rob, redBr;
        const char* opis;
        double kolicina, prosCena, cena, rabat;
    };
    const Linija linije[] = {{a, 1, "opis", 3.333, 50.01, 99.99, 10},
                             {b, 1, "", 4, 0, 12.5, 0},
                             {a, 2, "", 1, 0, 0.01, 0},
                             {c, 3, "", -2.5, 1.5, 7.77, 2.5}};
    int broj = 0;
    const auto nota = [&] {
        Otpremnica z;
        z.zlgId = veleprodaja;
        z.redBr = ++broj;
        z.brDok = s("N-%1").arg(broj);
        z.datum = dan(6, 15);
        return clsOtpremnica().Dodaj(z);
    };
    const int jedna = nota(), sve = nota(), knjizena = nota(), uTacki = nota();
    clsOtpremnica o;
    std::vector<StavkaOtpremnice> st;
    for (const Linija& l : linije) {
        ASSERT_GT(o.DodajStavku(jedna, l.rob, l.redBr, s(l.opis), l.kolicina, l.prosCena, l.cena,
                                l.rabat, 0),
                  0);
        st.push_back({.redBr = l.redBr,
                      .robId = l.rob,
                      .opis = s(l.opis),
                      .kolicina = l.kolicina,
                      .prosCena = l.prosCena,
                      .prodCena = l.cena,
                      .rabat = l.rabat});
    }
    const QList<int> ids = o.DodajStavke(sve, st);
    // The note's lines in their order, each as its columns joined by "|" (So_Id first with saId).
    const auto redovi = [&](int zo, bool saId) {
        const QString kolone =
            s("So_Red_Br, Rob_Id, Por_Id, So_Opis, So_Kolicina, So_Pros_Cena, "
              "So_Prod_Cena, So_Rabat, Znl_Id");
        QStringList l;
        RecordSet r = Sql::upit(
            db(), s("SELECT So_Id, ") + kolone + s(" FROM Si_Otp WHERE Zo_Id = :z ORDER BY So_Id"),
            {{s("z"), zo}});
        for (; r.RecordCount() > 0 && !r.Eof(); r.MoveNext()) {
            QStringList red;
            for (int i = saId ? 0 : 1; i < r.FieldCount(); ++i)
                red << (r.value(i).isNull() ? s("-") : r.value(i).toString());
            l << red.join(u'|');
        }
        return l;
    };
    ASSERT_EQ(ids.size(), 4);
    EXPECT_EQ(redovi(sve, false), redovi(jedna, false));
    // Por_Id: the article's rate, none for the article without one.
    EXPECT_EQ(redovi(sve, false).value(0).split(u'|').value(2), s("3"));
    EXPECT_EQ(redovi(sve, false).value(1).split(u'|').value(2), s("1"));
    EXPECT_EQ(redovi(sve, false).value(3).split(u'|').value(2), s("-"));
    for (qsizetype i = 0; i < ids.size(); ++i)
        EXPECT_TRUE(redovi(sve, true).value(i).startsWith(QString::number(ids[i]) + u'|'));
    EXPECT_DOUBLE_EQ(zaglavljeOtp(sve, "Zo_Vrednost"), zaglavljeOtp(jedna, "Zo_Vrednost"));
    EXPECT_DOUBLE_EQ(
        zaglavljeOtp(sve, "Zo_Vrednost"),
        ZaokruziNaParno(3.333 * 99.99 * 90 / 100 + 4 * 12.5 + 0.01 - 2.5 * 7.77 * 97.5 / 100, 2));

    Sql::izvrsi(db(), s("UPDATE Zi_Otp SET Zo_Proknjizeno_Rob = -1 WHERE Zo_Id = :z"),
                {{s("z"), knjizena}});
    poruke.poruke.clear();
    const auto stanje = [&] { return otisak({s("Zi_Otp"), s("Si_Otp")}); };
    const QString pre = stanje();
    EXPECT_TRUE(o.DodajStavke(knjizena, st).isEmpty());
    EXPECT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(stanje(), pre);

    EXPECT_GT(test::uSvakojTacki(stanje, [&] { return o.DodajStavke(uTacki, st).size() == 4; }), 0);
    EXPECT_EQ(redovi(uTacki, false), redovi(jedna, false));
}

// The delete takes the note, its lines and its journal rows together; a failure at any data
// call removes nothing.
TEST_F(OtpremnicaDb, BrisiCelu) {
    const int rob = roba(s("A"));
    pozicija(rob, 10, 50, 0, veleprodaja);
    Otpremnica z;
    z.zlgId = veleprodaja;
    z.datum = dan(6, 15);
    const int zo = clsOtpremnica().Dodaj(z);
    clsOtpremnica().DodajStavku(zo, rob, 1, QString(), 1.5, 0, 10, 0, 0);
    int i = zo;
    ASSERT_TRUE(clsOtpremnica().Proknjizi(i));
    ASSERT_TRUE(clsOtpremnica().Rasknjizi(i));
    uSvakojTacki([&] { return clsOtpremnica().Brisi(zo); }, {s("Zi_Otp"), s("Si_Otp")});
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Otp"), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Si_Otp"), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'OTP'"), 0);
}

}  // namespace

namespace {

// The storno copy: today, the next ordinal, the source's number, negated quantities, unposted;
// a missing note gives 0 and leaves nothing.
TEST_F(OtpremnicaDb, StornoKopija) {
    const int rob = roba(s("A"));
    const int zo = otpremnica(QDateTime());
    ASSERT_GT(clsOtpremnica().DodajStavku(zo, rob, 1, s("o"), 3.333, 0, 99.99, 10, 0), 0);
    const int st = clsOtpremnica().Storniraj(zo);
    ASSERT_GT(st, 0);
    clsOtpremnica o;
    o.Vidi(st);
    EXPECT_EQ(o.rsZJedno.value(s("Zo_Datum")).toDateTime().date(), QDate(2026, 6, 20));
    EXPECT_EQ(o.rsZJedno.value(s("Zo_Red_Br")).toInt(), 2);
    EXPECT_EQ(o.rsZJedno.value(s("Zo_Br_Dok")).toString(), s("0001/26"));
    EXPECT_EQ(o.rsZJedno.value(s("Zo_Proknjizeno_Rob")).toInt(), 0);
    EXPECT_DOUBLE_EQ(o.rsZJedno.value(s("Vrednost")).toDouble(), -3.333 * 99.99 * 90 / 100);
    EXPECT_DOUBLE_EQ(zaglavljeOtp(st, "Zo_Vrednost"),
                     ZaokruziNaParno(-3.333 * 99.99 * 90 / 100, 2));
    ASSERT_TRUE(o.IzlistajStavke(st));
    EXPECT_DOUBLE_EQ(o.rsSlista.value(s("So_Kolicina")).toDouble(), -3.333);
    const QString pre = otisak({s("Zi_Otp"), s("Si_Otp")});
    EXPECT_EQ(clsOtpremnica().Storniraj(999999), 0);
    EXPECT_EQ(otisak({s("Zi_Otp"), s("Si_Otp")}), pre);
}

}  // namespace

namespace {

// The invoicing list takes the whole last day (a note at 23:59 on 31 March), not 1 April; the
// period list of an article the notes with its line in the location.
TEST_F(OtpremnicaDb, ListePerioda) {
    const int rob = roba(s("A"));
    const int drugi = roba(s("B"));
    struct Nota {
        QDateTime datum;
        int rob;
    } const note[] = {{QDateTime(QDate(2026, 3, 1), QTime(0, 0)), rob},
                      {QDateTime(QDate(2026, 3, 31), QTime(23, 59)), rob},
                      {QDateTime(QDate(2026, 4, 1), QTime(0, 0)), rob},
                      {QDateTime(QDate(2026, 3, 15), QTime(0, 0)), drugi}};
    for (const Nota& n : note) {
        Otpremnica z;
        z.zlgId = lager;
        z.datum = n.datum;
        const int zo = clsOtpremnica().Dodaj(z);
        ASSERT_GT(clsOtpremnica().DodajStavku(zo, n.rob, 1, QString(), 1.5, 0, 2.25, 0, 0), 0);
    }
    clsOtpremnica o;
    // One row per article of the buyer and unit: the 1st and the 31st at 23:59 together, the
    // 1st of April left out.
    ASSERT_TRUE(o.IzlistajZaFakturisanje(QDate(2026, 3, 1), QDate(2026, 3, 31)));
    ASSERT_EQ(o.rsZlista.RecordCount(), 2);
    EXPECT_EQ(o.rsZlista.value(s("Rob_Id")).toInt(), rob);
    EXPECT_DOUBLE_EQ(o.rsZlista.value(s("Kolicina")).toDouble(), 3);
    o.rsZlista.MoveNext();
    EXPECT_EQ(o.rsZlista.value(s("Rob_Id")).toInt(), drugi);
    EXPECT_DOUBLE_EQ(o.rsZlista.value(s("Kolicina")).toDouble(), 1.5);
    o.Morik_Izlistaj_Otpreme(QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
                             QDateTime(QDate(2026, 4, 1), QTime(0, 0)), lager, rob);
    EXPECT_EQ(o.rsZlista.RecordCount(), 3);
    o.Morik_Izlistaj_Otpreme(QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
                             QDateTime(QDate(2026, 4, 1), QTime(0, 0)), veleprodaja, rob);
    EXPECT_EQ(o.rsZlista.RecordCount(), 0);
}

}  // namespace
