// The retail turnover by article and by payment method over two registers and two users: the
// period and the time window, the location, user, status and services filters, a return, an
// invoice not fiscalised, and the stock and supplier of each article.
#include "tests/retail/racuni/Racun.h"

#include <map>

using namespace zorel;

namespace {

QString tPr(const char* t) { return QString::fromUtf8(t); }

// The fixture writes six invoices, r1 to r6. The first four are today's and the firm's own, and
// the last two must stay out of every result. The expected figures in the tests are sums over
// these rows, so a changed quantity, price, hour or flag here changes the tables below.
class MlpPrometDb : public test::MaloprodajaDb {
  protected:
    void SetUp() override {
        MaloprodajaDb::SetUp();
        const int dob =
            id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Proizvodjac') RETURNING "
               "Pl_Id");
        a = roba("A");
        // The supplier shown in the turnover comes from this link. Only A gets one.
        Sql::izvrsi(db(), tPr("UPDATE Roba SET Pl_Id_Proizvodjac = :d WHERE Rob_Id = :r"),
                    {{tPr("d"), dob}, {tPr("r"), a}});
        b = roba("B");
        usl = roba("U", 1);
        lager2 =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, Zlg_Maloprodaja) "
               "VALUES (1, 2, 'Magacin', -1, -1) RETURNING Zlg_Id");
        // Stock is the quantity in less the quantity out: 10 - 3 = 7 in the shop and 5 at the
        // second location, 12 together. B gets no position at all, so its turnover row must still
        // appear, with stock 0.
        pozicija(lager, a, 10, 3);
        pozicija(lager2, a, 5, 0);
        kasa2 = id("INSERT INTO Kase (Kas_NAZIV) VALUES ('Kasa 2') RETURNING Kas_Id");
        kor2 =
            id("INSERT INTO Korisnici (Kor_Korisnicko_Ime, Kor_Aktivan) VALUES ('Konobar', -1) "
               "RETURNING Kor_Id");

        // 10:00, user 1: 3.333 x 99.99 in cash, printed.
        const int r1 = racunU(QTime(10, 0), 1, kasa, 1, true);
        stavka(r1, a, 4, 3.333, 99.99);
        placanje(r1, 4, 333.27);
        // 15:00, user 2 at the other register: 2 x 99.99 and a service, by card, printed.
        const int r2 = racunU(QTime(15, 0), kor2, kasa2, 1, true);
        stavka(r2, a, 4, 2, 99.99);
        stavka(r2, usl, 4, 1, 10);
        // The card amount covers both lines: 2 x 99.99 + 10 = 209.98.
        placanje(r2, 3, 209.98);
        // 11:30, a return of one piece, printed.
        const int r3 = racunU(QTime(11, 30), 1, kasa, 3, true);
        // A return is a line with negative quantity on an invoice of status 3, and its payment is
        // negative too.
        stavka(r3, a, 4, -1, 99.99);
        placanje(r3, 4, -99.99);
        // 12:00, not fiscalised: B from the other location.
        const int r4 = racunU(QTime(12, 0), 1, kasa, 1, false);
        const int s4 = stavka(r4, b, 4, 1.5, 3.7);
        // Only the line is moved to the second location. The location filter has to follow the
        // line: B drops out of the shop's turnover, and the payment of 5.55 is found under the
        // second location.
        Sql::izvrsi(db(), tPr("UPDATE Sim_Rac SET Zlg_Id = :l WHERE Sim_Id = :s"),
                    {{tPr("l"), lager2}, {tPr("s"), s4}});
        placanje(r4, 4, 5.55);
        // The day before, and another firm's: never counted.
        const int r5 = racunU(QTime(10, 0), 1, kasa, 1, true, -1);
        // The odd quantities 7 and 9 make a leak easy to recognise: with this invoice counted, A
        // would show 11.333 instead of 4.333.
        stavka(r5, a, 4, 7, 1);
        placanje(r5, 4, 7);
        const int firma2 =
            id("INSERT INTO Komitenti (Pl_Id, Kom_Sifra, Kom_NAZIV) VALUES (:p, "
               "'2', 'Druga') RETURNING Kom_Id",
               {{tPr("p"), dob}});
        const int r6 = racunU(QTime(10, 0), 1, kasa, 1, true);
        stavka(r6, a, 4, 9, 1);
        placanje(r6, 4, 9);
        // Up to here r6 has the same hour, user, register and status as r1, so the firm alone
        // keeps it out.
        Sql::izvrsi(db(), tPr("UPDATE Zim_Rac SET Kom_Id = :k WHERE Zim_Id = :z"),
                    {{tPr("k"), firma2}, {tPr("z"), r6}});
    }

    // Makes an empty invoice dated at midnight of the day, then sets its hour separately in
    // Zim_Vreme, since the period and the time window are passed as separate arguments. dana
    // shifts the day, -1 being yesterday. Flags are stored as -1 for true and 0 for false.
    int racunU(const QTime& vreme, int korId, int kasId, int smrId, bool odstampan, int dana = 0) {
        const QDate dan = sada().date().addDays(dana);
        const int z = racun(QDateTime(dan, QTime(0, 0)));
        Sql::izvrsi(db(),
                    tPr("UPDATE Zim_Rac SET Zim_Vreme = :v, Kor_Id = :k, Kas_Id = :ka, Smr_Id = "
                        ":s, Zim_Odstampan = :o WHERE Zim_Id = :z"),
                    {{tPr("v"), QDateTime(dan, vreme)},
                     {tPr("k"), korId},
                     {tPr("ka"), kasId},
                     {tPr("s"), smrId},
                     {tPr("o"), odstampan ? -1 : 0},
                     {tPr("z"), z}});
        return z;
    }
    // Only updates: the payment row of the method must already exist from racun(). With no such
    // row the amount would be lost silently and show up as a wrong total in the tests.
    void placanje(int zimId, int nplId, double iznos) {
        Sql::izvrsi(db(),
                    tPr("UPDATE Zim_Rac_Placanja SET Zrp_Iznos = :i WHERE Zim_Id = :z AND Npl_Id "
                        "= :n"),
                    {{tPr("i"), iznos}, {tPr("z"), zimId}, {tPr("n"), nplId}});
    }
    void pozicija(int zlg, int rob, double ul, double izl) {
        Sql::izvrsi(db(),
                    tPr("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl) VALUES (:z, "
                        ":r, :u, :i)"),
                    {{tPr("z"), zlg}, {tPr("r"), rob}, {tPr("u"), ul}, {tPr("i"), izl}});
    }

    struct Red {
        double prodato, vrednost, cena, zaliha;
        QString dobavljac;
    };
    // Runs the turnover for today alone and keys the rows by article code. A later row with the
    // same code would replace the earlier one, so the result relies on one row per article. For
    // zlgId, korId and smrId, 0 means no filter.
    std::map<QString, Red> poRobi(int zlgId, QTime od, QTime do_, int korId, int smrId,
                                  bool usluge) {
        clsZaglavljeMLPracuna z;
        const QDateTime dan(sada().date(), QTime(0, 0));
        EXPECT_FALSE(z.NapuniListuZaPromet(zlgId, dan, dan, QDateTime(dan.date(), od),
                                           QDateTime(dan.date(), do_), korId, smrId, usluge));
        std::map<QString, Red> r;
        for (RecordSet& rs = z.rsLista; !rs.Eof(); rs.MoveNext())
            r[rs.value(tPr("ROB_SIFRA")).toString()] = {
                rs.value(tPr("Prodato")).toDouble(), rs.value(tPr("PRODAJNA_VREDNOST")).toDouble(),
                rs.value(tPr("Prod_Cen")).toDouble(), rs.value(tPr("Zaliha")).toDouble(),
                rs.value(tPr("Dobavljac")).toString()};
        return r;
    }
    // Returns the amounts by position, so index i belongs to method i + 1: [2] is the card and [3]
    // is cash. mod 0 takes sales, 1 returns, 2 invoices not fiscalised.
    std::vector<double> poNacinima(int zlgId, int korId, int smrId, int mod, QTime od = QTime(0, 0),
                                   QTime do_ = QTime(23, 59, 59)) {
        clsZaglavljeMLPracuna z;
        const QDateTime dan(sada().date(), QTime(0, 0));
        EXPECT_FALSE(z.NapuniListuZaPrometPoNacinimaPlacanja(
            zlgId, dan.addDays(-0), dan, QDateTime(dan.date(), od), QDateTime(dan.date(), do_),
            korId, smrId, true, mod));
        std::vector<double> r;
        for (RecordSet& rs = z.rsNpl; !rs.Eof(); rs.MoveNext()) {
            // Proves that the methods come as 1, 2, 3 without gaps, which the indexing by position
            // needs. It is EXPECT because ASSERT cannot be used in a function that returns a
            // value.
            EXPECT_EQ(rs.value(tPr("Npl_Id")).toInt(), int(r.size()) + 1);
            r.push_back(rs.value(tPr("Iznos")).toDouble());
        }
        return r;
    }

    // These stay 0 until SetUp fills them. As 0 switches a filter off, a missing lager2 or kor2
    // would turn a filtered case into an unfiltered one.
    int a = 0, b = 0, usl = 0, lager2 = 0, kasa2 = 0, kor2 = 0;
};

TEST_F(MlpPrometDb, PoRobi) {
    const QTime pocetak(0, 0), kraj(23, 59, 59);
    std::map<QString, Red> r = poRobi(0, pocetak, kraj, 0, 0, true);
    // B counts although its invoice was not fiscalised: the turnover by article does not look at
    // that flag.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_NEAR(r[tPr("A")].prodato, 3.333 + 2 - 1, 1e-9);
    // 3.333 x 99.99 = 333.26667 stored as 333.27; the price is the value over the quantity.
    EXPECT_NEAR(r[tPr("A")].vrednost, 333.27 + 199.98 - 99.99, 1e-9);
    EXPECT_NEAR(r[tPr("A")].cena, 433.26 / 4.333, 1e-9);  // 99.9908
    EXPECT_NEAR(r[tPr("A")].zaliha, 12, 1e-9);            // both locations
    EXPECT_EQ(r[tPr("A")].dobavljac, tPr("Proizvodjac"));
    EXPECT_NEAR(r[tPr("B")].vrednost, 1.5 * 3.7, 1e-9);
    EXPECT_NEAR(r[tPr("B")].zaliha, 0, 1e-9);
    EXPECT_NEAR(r[tPr("U")].vrednost, 10, 1e-9);

    struct Slucaj {
        const char* opis;
        int zlg;
        QTime od, do_;
        int kor, smr;
        bool usluge;
        std::map<QString, double> prodato;
    };
    // Both ends of the time window belong to it: 10:00 to 11:30 takes r1 and the return, 3.333 - 1
    // = 2.333, while one second after 15:00 already leaves out r2. An end of 00:00 means the end
    // of the day, so from 10:30 A gives 2 - 1 = 1.
    const Slucaj slucajevi[] = {
        {"no services", 0, pocetak, kraj, 0, 0, false, {{tPr("A"), 4.333}, {tPr("B"), 1.5}}},
        {"the shop", lager, pocetak, kraj, 0, 0, true, {{tPr("A"), 4.333}, {tPr("U"), 1}}},
        {"the second user", 0, pocetak, kraj, kor2, 0, true, {{tPr("A"), 2}, {tPr("U"), 1}}},
        {"returns", 0, pocetak, kraj, 0, 3, true, {{tPr("A"), -1}}},
        {"10:00 to 11:30", 0, QTime(10, 0), QTime(11, 30), 0, 0, true, {{tPr("A"), 2.333}}},
        {"after 15:00", 0, QTime(15, 0, 1), kraj, 0, 0, true, {}},
        {"00:00 to 00:00: the whole day",
         0,
         pocetak,
         pocetak,
         0,
         0,
         true,
         {{tPr("A"), 4.333}, {tPr("B"), 1.5}, {tPr("U"), 1}}},
        {"10:30 to 00:00: to the end of the day",
         0,
         QTime(10, 30),
         pocetak,
         0,
         0,
         true,
         {{tPr("A"), 1}, {tPr("B"), 1.5}, {tPr("U"), 1}}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const std::map<QString, Red> t = poRobi(c.zlg, c.od, c.do_, c.kor, c.smr, c.usluge);
        // The size is compared first, because the loop below goes through the expected codes and
        // would not notice an extra article.
        ASSERT_EQ(t.size(), c.prodato.size());
        for (const auto& [sifra, kol] : c.prodato) {
            ASSERT_TRUE(t.count(sifra)) << sifra.toStdString();
            EXPECT_NEAR(t.at(sifra).prodato, kol, 1e-9);
        }
    }
    // The stock of the shop alone.
    EXPECT_NEAR(poRobi(lager, pocetak, kraj, 0, 0, true)[tPr("A")].zaliha, 7, 1e-9);
    // The load returns false on failure too, and a failure also gives an empty list, as in the
    // case after 15:00. The absence of messages is what shows that the calls succeeded.
    EXPECT_TRUE(poruke.poruke.empty());
}

// Every method in order, 0 where none: the sales printed, the returns, the ones not fiscalised.
TEST_F(MlpPrometDb, PoNacinimaPlacanja) {
    using V = std::vector<double>;
    // The modes do not overlap: cash sales are 333.27, without the return of -99.99 and without
    // the 5.55 not fiscalised. Asking for sales of status 3 therefore gives zeros, and an unknown
    // mode gives the four methods at 0, not an empty list.
    const struct {
        const char* opis;
        int zlg, kor, smr, mod;
        V iznosi;
    } slucajevi[] = {
        {"sales", 0, 0, 0, 0, V{0, 0, 209.98, 333.27}},
        {"returns", 0, 0, 0, 1, V{0, 0, 0, -99.99}},
        {"not fiscalised", 0, 0, 0, 2, V{0, 0, 0, 5.55}},
        {"sales of user 1", 0, 1, 0, 0, V{0, 0, 0, 333.27}},
        {"sales of status 3", 0, 0, 3, 0, V{0, 0, 0, 0}},
        {"not fiscalised at the other location", lager2, 0, 0, 2, V{0, 0, 0, 5.55}},
        {"sales at the other location", lager2, 0, 0, 0, V{0, 0, 0, 0}},
        {"no such mode", 0, 0, 0, 7, V{0, 0, 0, 0}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const V v = poNacinima(c.zlg, c.kor, c.smr, c.mod);
        ASSERT_EQ(v.size(), c.iznosi.size());
        for (size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], c.iznosi[i], 1e-9) << i;
    }
    // The window ending at 10:00 still includes r1, made exactly then, but not the card payment of
    // 15:00.
    EXPECT_NEAR(poNacinima(0, 0, 0, 0, QTime(9, 0), QTime(10, 0))[3], 333.27, 1e-9);
    EXPECT_NEAR(poNacinima(0, 0, 0, 0, QTime(9, 0), QTime(10, 0))[2], 0, 1e-9);
}

// A failing procedure is reported by the data access and leaves an empty list.
TEST_F(MlpPrometDb, GreskaPrometa) {
    // The turnover reads stock from this table, so hiding it makes the procedure fail.
    Sql::izvrsi(db(), tPr("ALTER TABLE Stv_Lag RENAME TO Stv_Lag_Stari"));
    clsZaglavljeMLPracuna z;
    const QDateTime dan(sada().date(), QTime(0, 0));
    EXPECT_FALSE(z.NapuniListuZaPromet(0, dan, dan, dan, dan, 0, 0, true));
    // After the failure the list is open with no rows, so a loop up to Eof simply does not run.
    EXPECT_TRUE(z.rsLista.IsOpen());
    EXPECT_EQ(z.rsLista.RecordCount(), 0);
    EXPECT_FALSE(poruke.poruke.empty());
    // The checks above are EXPECT, so a failed one does not leave the test before the table gets
    // its name back.
    Sql::izvrsi(db(), tPr("ALTER TABLE Stv_Lag_Stari RENAME TO Stv_Lag"));
}

}  // namespace
