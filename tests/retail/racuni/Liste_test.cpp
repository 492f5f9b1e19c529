// The retail invoice lists: the register's with its buyer column and typed criteria, the cash
// register's open invoices, the book of bank transfers and its one-invoice load, the statuses,
// the tax breakdown and the day's printed value of the active firm.
#include "core/Zaokruzi.h"
#include "tests/retail/racuni/Kupci.h"

#include <set>

using namespace zorel;

namespace {

QString tLis(const char* t) { return QString::fromUtf8(t); }

class MlpListeDb : public test::MaloprodajaKupciDb {
  protected:
    void SetUp() override {
        MaloprodajaKupciDb::SetUp();
        prodavac =
            id("INSERT INTO Fizicka_Lica (FL_PREZIME, Fl_Ime) VALUES ('Maric', 'Jovan') "
               "RETURNING Fl_Id");
        pj =
            id("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) VALUES (:p, 2, 'Radnja "
               "2') RETURNING Pj_Id",
               {{tLis("p"), pl}});
        a = roba("A");
        b = roba("B");
        const int p10 = stopa(10);

        // Both buyers, a seller and the firm's unit, 3.333 x 99.99 and 2 x 1.25 at 10%; paid half
        // in cash, half by transfer, of which 100 paid through a link.
        rOba = racun();
        stavka(rOba, a, 4, 3.333, 99.99);
        stavka(rOba, b, p10, 2, 1.25);
        postavi(rOba, "Pl_Id = :v1, Fl_Id = :v2, Fl_Id_Prodavac = :v3, Pj_Id_Komitenta = :v4",
                {pl, fl, prodavac, pj});
        placanje(rOba, 1, 167.89);
        placanje(rOba, 4, 167.88);
        Sql::izvrsi(db(), tLis("INSERT INTO Uplate (Zim_Id, Upl_Potrazuje) VALUES (:z, 100.5)"),
                    {{tLis("z"), rOba}});
        Sql::izvrsi(db(), tLis("UPDATE Sim_Rac SET Sim_Pros_Cen = 50.5 WHERE Zim_Id = :z"),
                    {{tLis("z"), rOba}});
        // No buyer, printed; a legal person, posted; only a natural person, value 0.
        rStampan = racun();
        stavka(rStampan, a, 4, 1, 10.1);
        postavi(rStampan, "Zim_Odstampan = -1", {});
        rKnjizen = racun();
        stavka(rKnjizen, b, 4, 1, 20);
        postavi(rKnjizen, "Pl_Id = :v1", {pl});
        proknjizi(rKnjizen);
        rNula = racun();
        postavi(rNula, "Fl_Id = :v1", {fl});
        // Of last year, open and of a value, at the other register.
        const int kasa2 = id("INSERT INTO Kase (Kas_NAZIV) VALUES ('Kasa 2') RETURNING Kas_Id");
        rProsla = racun(QDateTime(QDate(2025, 12, 31), QTime(0, 0)));
        stavka(rProsla, a, 4, 1, 5);
        postavi(rProsla, "Kas_Id = :v1", {kasa2});
        // Another firm's, printed today.
        const int firma2 =
            id("INSERT INTO Komitenti (Pl_Id, Kom_Sifra, Kom_NAZIV) VALUES (:p, "
               "'2', 'Druga') RETURNING Kom_Id",
               {{tLis("p"), pl}});
        rDruga = racun();
        stavka(rDruga, a, 4, 2, 7.77);
        postavi(rDruga, "Kom_Id = :v1, Zim_Odstampan = -1", {firma2});
    }

    void postavi(int zimId, const char* sets, const QVariantList& v) {
        Sql::Vezivanja vez{{tLis("z"), zimId}};
        for (int i = 0; i < v.size(); ++i) vez.push_back({QStringLiteral("v%1").arg(i + 1), v[i]});
        Sql::izvrsi(db(), tLis("UPDATE Zim_Rac SET ") + tLis(sets) + tLis(" WHERE Zim_Id = :z"),
                    vez);
    }
    void placanje(int zimId, int nplId, double iznos) {
        Sql::izvrsi(db(),
                    tLis("UPDATE Zim_Rac_Placanja SET Zrp_Iznos = :i WHERE Zim_Id = :z AND Npl_Id "
                         "= :n"),
                    {{tLis("i"), iznos}, {tLis("z"), zimId}, {tLis("n"), nplId}});
    }
    static std::vector<int> ids(RecordSet rs) {
        std::vector<int> r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            r.push_back(rs.value(tLis("Zim_Id")).toInt());
        return r;
    }
    static RecordSet red(RecordSet rs, int zimId) {
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            if (rs.value(tLis("Zim_Id")).toInt() == zimId) return rs;
        ADD_FAILURE() << "no row " << zimId;
        return rs;
    }

    int prodavac = 0, pj = 0, a = 0, b = 0;
    int rOba = 0, rStampan = 0, rKnjizen = 0, rNula = 0, rProsla = 0, rDruga = 0;
};

// The firm's invoices by year then ordinal, the buyer column in both parts, the names and the
// purchase value; the other firm's invoice is left out.
TEST_F(MlpListeDb, ListaRegistra) {
    clsZaglavljeMLPracuna z;
    z.NapuniListu();
    EXPECT_EQ(ids(z.rsLista), (std::vector<int>{rProsla, rOba, rStampan, rKnjizen, rNula}));
    RecordSet r = red(z.rsLista, rOba);
    EXPECT_EQ(r.value(tLis("Kupac")).toString(), tLis("PL:Kupac doo;FL:Petrovic Ana;"));
    EXPECT_EQ(r.value(tLis("Temp_Id")).toInt(), r.value(tLis("Zim_Red_Br")).toInt());
    EXPECT_EQ(r.value(tLis("Fl_Naziv")).toString(), tLis("Petrovic Ana"));
    EXPECT_EQ(r.value(tLis("Prodavac")).toString(), tLis("Maric Jovan"));
    EXPECT_TRUE(r.value(tLis("Vozac")).isNull());
    EXPECT_EQ(r.value(tLis("Kas_NAZIV")).toString(), tLis("Kasa 1"));
    EXPECT_EQ(r.value(tLis("Pj_Kom_Naziv")).toString(), tLis("Radnja 2"));
    EXPECT_EQ(r.value(tLis("Pj_Kom_Red_Br")).toInt(), 2);
    EXPECT_TRUE(r.value(tLis("Pj_Naziv")).isNull());
    EXPECT_EQ(r.value(tLis("Smr_Oznaka")).toString(), tLis("P"));
    EXPECT_NEAR(r.value(tLis("Nabavna_Vrednost")).toDouble(), 5.333 * 50.5, 1e-9);
    EXPECT_NEAR(r.value(tLis("Zim_Vrednost")).toDouble(), ZaokruziNaParno(3.333 * 99.99 + 2.5, 2),
                1e-9);
    const struct {
        int zimId;
        const char* kupac;
    } kupci[] = {{rStampan, ""}, {rKnjizen, "PL:Kupac doo;"}, {rNula, "FL:Petrovic Ana;"}};
    for (const auto& k : kupci)
        EXPECT_EQ(red(z.rsLista, k.zimId).value(tLis("Kupac")).toString(), tLis(k.kupac));
    EXPECT_TRUE(poruke.poruke.empty());
}

// Each criterion alone and a combination, every value bound.
TEST_F(MlpListeDb, KriterijumiListe) {
    const QDateTime danas(sada().date(), QTime(0, 0));
    const int kasa2 = id("SELECT Kas_Id FROM Zim_Rac WHERE Zim_Id = :z", {{tLis("z"), rProsla}});
    struct Slucaj {
        const char* opis;
        UslovZim u;
        std::set<int> ocekivano;
    };
    const std::set<int> sviOvi{rOba, rStampan, rKnjizen, rNula};
    UslovZim kombinacija;
    kombinacija.plId = pl;
    kombinacija.proknjizeno = false;
    kombinacija.od = danas;
    const Slucaj slucajevi[] = {
        {"none", {}, {rProsla, rOba, rStampan, rKnjizen, rNula}},
        {"from today", {.od = danas}, sviOvi},
        {"up to the last day of 2025",
         {.doDatuma = QDateTime(QDate(2025, 12, 31), QTime(0, 0))},
         {rProsla}},
        {"one invoice", {.zimId = rKnjizen}, {rKnjizen}},
        {"legal person", {.plId = pl}, {rOba, rKnjizen}},
        {"natural person", {.flId = fl}, {rOba, rNula}},
        {"seller", {.flIdProdavac = prodavac}, {rOba}},
        {"register", {.kasId = kasa2}, {rProsla}},
        {"user", {.korId = 1}, {rProsla, rOba, rStampan, rKnjizen, rNula}},
        {"user nobody", {.korId = 99}, {}},
        {"transfer above 0", {.nplId = 1}, {rOba}},
        {"card above 0", {.nplId = 3}, {}},
        {"article B on a line", {.robId = b}, {rOba, rKnjizen}},
        {"issuing unit", {.pjIdKomitenta = pj}, {rOba}},
        {"without a unit", {.pjIdKomitenta = 0}, {rProsla, rStampan, rKnjizen, rNula}},
        {"posted", {.proknjizeno = true}, {rKnjizen}},
        {"not posted", {.proknjizeno = false}, {rProsla, rOba, rStampan, rNula}},
        {"printed", {.odstampan = true}, {rStampan}},
        {"not printed", {.odstampan = false}, {rProsla, rOba, rKnjizen, rNula}},
        {"legal person, not posted, from today", kombinacija, {rOba}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        clsZaglavljeMLPracuna z;
        z.NapuniListu(c.u);
        const std::vector<int> v = ids(z.rsLista);
        EXPECT_EQ(std::set<int>(v.begin(), v.end()), c.ocekivano);
    }
}

// The cash register's chooser leaves out the past year, printed, posted and zero invoices; its
// Kupac is the natural person's name when there is one, else the legal person's.
TEST_F(MlpListeDb, ListaZaIzborNaKasi) {
    clsZaglavljeMLPracuna z;
    z.NapuniListuZaIzborNaKasi();
    ASSERT_EQ(ids(z.rsLista), std::vector<int>{rOba});
    EXPECT_EQ(z.rsLista.value(tLis("Kupac")).toString(), tLis("Petrovic Ana"));
    postavi(rOba, "Fl_Id = NULL", {});
    z.NapuniListuZaIzborNaKasi();
    EXPECT_EQ(z.rsLista.value(tLis("Kupac")).toString(), tLis("Kupac doo"));
    z.NapuniListuZaIzborNaKasi({.plId = pl + 1});
    EXPECT_EQ(z.rsLista.RecordCount(), 0);
}

// The book lists an invoice once per transfer row with that amount as its value; the one-invoice
// load gives the same with the purchase value, the paid amount and the names; an invoice
// without a transfer is not in the book.
TEST_F(MlpListeDb, KnjigaIJedanRacunKnjige) {
    clsZaglavljeMLPracuna z;
    z.NapuniListuZaKnjigu();
    ASSERT_EQ(ids(z.rsLista), std::vector<int>{rOba});
    EXPECT_NEAR(z.rsLista.value(tLis("Zim_Vrednost")).toDouble(), 167.89, 1e-9);
    EXPECT_NEAR(z.rsLista.value(tLis("Placeno")).toDouble(), 100.5, 1e-9);
    EXPECT_EQ(z.rsLista.value(tLis("Pl_Naziv")).toString(), tLis("Kupac doo"));
    EXPECT_EQ(z.rsLista.value(tLis("Fl_Naziv")).toString(), tLis("Petrovic Ana"));
    EXPECT_EQ(z.rsLista.value(tLis("Kor_Korisnicko_Ime")).toString().trimmed(), tLis("Admin"));
    z.NapuniListuZaKnjigu({.proknjizeno = true});
    EXPECT_EQ(z.rsLista.RecordCount(), 0);

    ASSERT_TRUE(z.PostaviSvojstvaZaKnjigu(rOba));
    EXPECT_EQ(z.lngZimId, rOba);
    EXPECT_EQ(z.lngPlId, pl);
    EXPECT_EQ(z.lngFlId, fl);
    EXPECT_EQ(z.lngFlIdProdavac, prodavac);
    EXPECT_EQ(z.lngPjIdKomitenta, pj);
    EXPECT_EQ(z.lngPjIdKupca, -1);
    EXPECT_EQ(z.lngStolId, -1);
    EXPECT_EQ(z.lngZiprId, 0);
    EXPECT_EQ(z.lngKasId, kasa);
    EXPECT_EQ(z.strPL, tLis("Kupac doo"));
    EXPECT_EQ(z.strFl, tLis("Petrovic Ana"));
    EXPECT_EQ(z.strKasa, tLis("Kasa 1"));
    EXPECT_DOUBLE_EQ(z.dblVrednost, 167.89);
    EXPECT_DOUBLE_EQ(z.dblPlaceno, 100.5);
    EXPECT_DOUBLE_EQ(z.dblNabVred, 269.32);  // 5.333 x 50.5 = 269.3165
    EXPECT_FALSE(z.blnProknjizeno);
    EXPECT_FALSE(z.PostaviSvojstvaZaKnjigu(rStampan));
    EXPECT_EQ(z.lngZimId, rOba);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The tax breakdown of two rates and of an invoice without lines; the statuses in id order.
TEST_F(MlpListeDb, PoPorezimaIStatusi) {
    clsZaglavljeMLPracuna z;
    z.NapuniListuGrupnoPoPorezima(rOba);
    ASSERT_EQ(z.rsLista.RecordCount(), 2);
    std::map<double, double> poStopi;
    for (RecordSet& rs = z.rsLista; !rs.Eof(); rs.MoveNext())
        poStopi[rs.value(tLis("Por_Stopa")).toDouble()] = rs.value(tLis("Iznos")).toDouble();
    EXPECT_NEAR(poStopi[20], 333.27, 1e-9);  // 3.333 x 99.99 = 333.26667 stored to the cent
    EXPECT_NEAR(poStopi[10], 2.5, 1e-9);
    z.NapuniListuGrupnoPoPorezima(rNula);
    EXPECT_EQ(z.rsLista.RecordCount(), 0);

    z.NapuniListuStatusa();
    QStringList oznake;
    for (RecordSet& rs = z.rsStatusi; !rs.Eof(); rs.MoveNext())
        oznake << rs.value(tLis("Smr_Oznaka")).toString();
    EXPECT_EQ(oznake,
              (QStringList{tLis("P"), tLis("R"), tLis("V"), tLis("F"), tLis("S"), tLis("A")}));
}

// The value printed on a day counts the active firm's printed invoices of that day only.
TEST_F(MlpListeDb, VrednostDnevnogPrometa) {
    EXPECT_DOUBLE_EQ(clsZaglavljeMLPracuna::DajVrednostDnevnogPrometa(sada()), 10.1);
    EXPECT_DOUBLE_EQ(clsZaglavljeMLPracuna::DajVrednostDnevnogPrometa(sada().addDays(1)), 0);
    sesija().lngKomId = id("SELECT Kom_Id FROM Zim_Rac WHERE Zim_Id = :z", {{tLis("z"), rDruga}});
    EXPECT_DOUBLE_EQ(clsZaglavljeMLPracuna::DajVrednostDnevnogPrometa(sada()), 15.54);
    sesija().lngKomId = 1;
    postavi(rOba, "Zim_Odstampan = -1", {});
    EXPECT_DOUBLE_EQ(clsZaglavljeMLPracuna::DajVrednostDnevnogPrometa(sada()), 345.87);
}

// The day's receipts not fiscalised: the active firm's, of this register, posted and not
// printed, of a status that is fiscalised (none counts as a sale), by ordinal.
TEST_F(MlpListeDb, Nefiskalizovani) {
    const auto redBr = [&](int zimId) {
        return id("SELECT Zim_Red_Br FROM Zim_Rac WHERE Zim_Id = :z", {{tLis("z"), zimId}});
    };
    const QDate dan = sada().date();
    EXPECT_EQ(clsZaglavljeMLPracuna::DajNefiskalizovane(dan), QList<int>{redBr(rKnjizen)});
    for (const int z : {rOba, rStampan, rDruga, rProsla}) proknjizi(z);
    const struct {
        int smrId;
        bool naListi;
    } statusi[] = {{1, true}, {2, true}, {3, false}, {4, false}, {5, false}};
    for (const auto& st : statusi) {
        postavi(rOba, "Smr_Id = :v1", {st.smrId});
        EXPECT_EQ(clsZaglavljeMLPracuna::DajNefiskalizovane(dan).contains(redBr(rOba)), st.naListi)
            << st.smrId;
    }
    postavi(rOba, "Smr_Id = 1", {});
    EXPECT_EQ(clsZaglavljeMLPracuna::DajNefiskalizovane(dan),
              (QList<int>{redBr(rOba), redBr(rKnjizen)}));
    EXPECT_TRUE(clsZaglavljeMLPracuna::DajNefiskalizovane(dan.addDays(1)).isEmpty());
    const int kasa = sesija().lngKasId;
    sesija().lngKasId = id("SELECT Kas_Id FROM Zim_Rac WHERE Zim_Id = :z", {{tLis("z"), rProsla}});
    EXPECT_TRUE(clsZaglavljeMLPracuna::DajNefiskalizovane(dan).isEmpty());
    sesija().lngKasId = kasa;
    EXPECT_TRUE(poruke.poruke.empty());
}

// The lists raise a failing query to the caller; the day's value and the book load answer 0
// and false.
TEST_F(MlpListeDb, GreskeListi) {
    Sql::izvrsi(db(), tLis("ALTER TABLE Kase RENAME TO Kase_Stare"));
    clsZaglavljeMLPracuna z;
    EXPECT_ANY_THROW(z.NapuniListu());
    EXPECT_ANY_THROW(z.NapuniListuZaKnjigu());
    EXPECT_FALSE(z.PostaviSvojstvaZaKnjigu(rOba));
    Sql::izvrsi(db(), tLis("ALTER TABLE Kase_Stare RENAME TO Kase"));
    Sql::izvrsi(db(), tLis("ALTER TABLE Zim_Rac_Placanja RENAME TO Zrp_Stare"));
    EXPECT_ANY_THROW(z.NapuniListu({.nplId = 1}));
    Sql::izvrsi(db(), tLis("ALTER TABLE Zrp_Stare RENAME TO Zim_Rac_Placanja"));
    Sql::izvrsi(db(), tLis("ALTER TABLE Statusi_MLP_Racuna RENAME TO Smr_Stare"));
    EXPECT_ANY_THROW(z.NapuniListuStatusa());
    Sql::izvrsi(db(), tLis("ALTER TABLE Smr_Stare RENAME TO Statusi_MLP_Racuna"));
    Sql::izvrsi(db(), tLis("ALTER TABLE Zim_Rac RENAME TO Zim_Stare"));
    EXPECT_DOUBLE_EQ(clsZaglavljeMLPracuna::DajVrednostDnevnogPrometa(sada()), 0);
    Sql::izvrsi(db(), tLis("ALTER TABLE Zim_Stare RENAME TO Zim_Rac"));
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
