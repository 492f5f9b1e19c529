// Retail invoice lines: the price after discount, the tax on the whole-number rate and the
// value of a change, the invoice's total always equal to its lines, a posted invoice refusing
// every change silently, the serial-number movement of a line, whole or nothing of a save and
// a delete, the lists and the look-ups.
#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "data/DBAccess.h"
#include "data/Transakcija.h"
#include "retail/pazari/clsPazar.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/izbor/VisestrukiIzbor.h"
#include "tests/retail/racuni/Racun.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace zorel;
using test::tMlp;

namespace {

class StavkeMLPDb : public test::MaloprodajaDb {
  protected:
    QVariant kolona(int simId, const char* k) {
        return Sql::skalar(db(),
                           tMlp("SELECT ") + tMlp(k) + tMlp(" FROM Sim_Rac WHERE Sim_Id = :s"),
                           {{tMlp("s"), simId}});
    }
    // A serial number of the article on the line (document "MPR").
    int serijskiBroj(int robId, int simId, const char* broj) {
        const int sbId =
            id("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, :b) "
               "RETURNING Sb_Id",
               {{tMlp("r"), robId}, {tMlp("b"), tMlp(broj)}});
        return id(
            "INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, Sbp_Ulaz, "
            "Sbp_Izlaz) VALUES (:s, (SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'MPR'), "
            ":i, 0, 1) RETURNING Sbp_Id",
            {{tMlp("s"), sbId}, {tMlp("i"), simId}});
    }
};

// A change as the Part's vectors give it: the two ways of the price, the tax over the price
// after rebate on the whole rate, not rounded; the value rounded to the cent; the total after
// each change.
TEST_F(StavkeMLPDb, IzmenaCeneIPoreza) {
    const int a = roba("A"), b = roba("B");
    const int por85 = stopa(8.5);
    struct Slucaj {
        const char* opis;
        int porId;  // 0: none
        double cenaDodaj;
        bool drugaRoba;
        double kolicina, prodCen, bezPopusta, popust, rabat;
        double cena, cenaBezPopusta, porez, vrednost;
    };
    const Slucaj slucajevi[] = {
        {"popust promenjen, cena nije", 4, 100, false, 1, 100, 100, 10, 0, 90, 100, 18, 90},
        {"i cena promenjena: ostaje", 4, 100, false, 1, 95, 100, 10, 0, 95, 100, 19, 95},
        {"druga roba", 4, 100, true, 1, 200, 0, 5, 0, 190, 200, 38, 190},
        {"0.86625 u 0.87", 4, 0.99, false, 1, 0.99, 0.99, 12.5, 0, 0.87, 0.99, 0.174, 0.87},
        {"stopa 18", 3, 100, false, 2, 100, 100, 0, 0, 100, 100, 36, 200},
        {"rabat 10", 3, 100, false, 2, 100, 100, 0, 10, 100, 100, 32.4, 200},
        {"stopa 8.5 kao 8", por85, 100, false, 1, 100, 100, 0, 0, 100, 100, 8, 100},
        {"bez stope", 0, 100, false, 1, 100, 100, 0, 0, 100, 100, 0, 100},
        // 3.333 x 99.99 = 333.26667 stored as 333.27
        {"3.333 po 99.99 uz 20 %", 4, 99.99, false, 3.333, 99.99, 99.99, 0, 0, 99.99, 99.99,
         66.653334, 333.27},
        // 99.99 less 10 % = 89.99; 3.333 x 89.99 = 299.93667 stored as 299.94
        {"3.333 po 99.99 uz popust 10 %", 4, 99.99, false, 3.333, 99.99, 99.99, 10, 0, 89.99, 99.99,
         59.987334, 299.94},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int zimId = racun();
        stavka(zimId, a, 4, 1, 7.77);  // another line the total holds too
        const int simId = stavka(zimId, a, c.porId, 1, c.cenaDodaj, false);
        clsStavkeMLPracuna s;
        ASSERT_TRUE(s.PostaviElementarnaSvojstva(simId));
        if (c.drugaRoba) s.lngRobId = b;
        s.lngPorId = c.porId;
        s.dblKolicina = c.kolicina;
        s.dblProdCen = c.prodCen;
        s.dblProdCenBezPopusta = c.bezPopusta;
        s.dblPopust = c.popust;
        s.dblRabat = c.rabat;
        ASSERT_EQ(s.Izmeni(simId), simId);
        EXPECT_NEAR(kolona(simId, "Sim_Prod_Cen").toDouble(), c.cena, 1e-9);
        EXPECT_NEAR(kolona(simId, "Sim_Prod_Cen_Bez_Popusta").toDouble(), c.cenaBezPopusta, 1e-9);
        EXPECT_NEAR(kolona(simId, "Sim_Popust").toDouble(), c.popust, 1e-12);
        EXPECT_NEAR(kolona(simId, "Sim_Porez").toDouble(), c.porez, 1e-9);
        EXPECT_NEAR(kolona(simId, "Sim_Vrednost").toDouble(), c.vrednost, 1e-9);
        EXPECT_EQ(kolona(simId, "Rob_Id").toInt(), c.drugaRoba ? b : a);
        EXPECT_NEAR(ukupno(zimId), ZaokruziNaParno(zbirStavki(zimId), 2), 1e-9);
        EXPECT_NEAR(ukupno(zimId), ZaokruziNaParno(7.77 + c.vrednost, 2), 1e-9);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// The stored line values are whole cents, so the receipt's total, the day's takings at each
// rate and the ledger's VAT come from the same figures: 3.333 x 99.99 less 10 % = 299.94 at
// 20 % (VAT 49.99) and 2.5 x 12.40 = 31.00 at 10 % (VAT 2.82), 330.94 paid half cash, half card.
TEST_F(StavkeMLPDb, VrednostUCentimaDoPazaraIKnjizenja) {
    constexpr int por20 = 4, por10 = 5, kartica = 3, gotovina = 4;
    const int zimId = racun();
    const int prva = stavka(zimId, roba("A"), por20, 3.333, 99.99);
    clsStavkeMLPracuna s;
    ASSERT_TRUE(s.PostaviElementarnaSvojstva(prva));
    s.dblPopust = 10;
    ASSERT_EQ(s.Izmeni(prva), prva);
    const int druga = stavka(zimId, roba("B", 13, por10), por10, 2.5, 12.40);
    EXPECT_DOUBLE_EQ(kolona(prva, "Sim_Vrednost").toDouble(), 299.94);  // 299.93667
    EXPECT_DOUBLE_EQ(kolona(druga, "Sim_Vrednost").toDouble(), 31.00);
    EXPECT_DOUBLE_EQ(ukupno(zimId), 330.94);
    EXPECT_DOUBLE_EQ(zbirStavki(zimId), ukupno(zimId));

    for (const auto& [npl, iznos] : {std::pair{gotovina, 165.47}, std::pair{kartica, 165.47}})
        Sql::izvrsi(db(),
                    tMlp("INSERT INTO Zim_Rac_Placanja (Zim_Id, Npl_Id, Zrp_Iznos) VALUES (:z, "
                         ":n, :i)"),
                    {{tMlp("z"), zimId}, {tMlp("n"), npl}, {tMlp("i"), iznos}});
    proknjizi(zimId);
    ASSERT_FALSE(clsPazar().NapraviPazar(sada().date()));
    std::map<int, double> poStopi, porezPoStopi;
    const dokumenti::OpisDokumenta* opis = dokumenti::nadji(tMlp("PAZ"));
    ASSERT_NE(opis, nullptr);
    for (RecordSet rs = Sql::upit(
             db(), tMlp("SELECT Paz_Id, Por_Id, Paz_Vrednost FROM Pazar WHERE Paz_Za_Uplatu = 0"));
         !rs.Eof(); rs.MoveNext()) {
        poStopi[rs.value(1).toInt()] += rs.value(2).toDouble();
        for (const dokumenti::KnjiznaVrednost& v :
             opis->knjizneVrednosti(db(), rs.value(0).toInt()))
            if (v.element == tMlp("PDV")) porezPoStopi[v.porId] += v.vrednost;
    }
    EXPECT_NEAR(poStopi[por20], 299.94, 1e-9);
    EXPECT_NEAR(poStopi[por10], 31.00, 1e-9);
    EXPECT_NEAR(porezPoStopi[por20], 49.99, 1e-9);  // 299.94 x 20 / 120 = 49.99
    EXPECT_NEAR(porezPoStopi[por10], 2.82, 1e-9);   // 31.00 x 10 / 110 = 2.8182
    EXPECT_TRUE(poruke.poruke.empty());
}

// Adding leaves the total until the line's first change; deleting brings it in step, to 0
// when no line is left; a new line's number is the highest plus one, after gaps too.
TEST_F(StavkeMLPDb, DodajIBrisiIUkupno) {
    const int a = roba("A");
    const int zimId = racun();
    clsStavkeMLPracuna s;
    ASSERT_TRUE(s.PostaviInicijalneVrednosti(zimId));
    EXPECT_EQ(s.lngRedBr, 1);
    const int prva = stavka(zimId, a, 4, 3.333, 99.99, false);
    EXPECT_EQ(ukupno(zimId), 0);
    EXPECT_NEAR(kolona(prva, "Sim_Vrednost").toDouble(), 333.27, 1e-9);  // 333.26667
    EXPECT_EQ(kolona(prva, "Sim_Porez").toDouble(), 0);
    EXPECT_NEAR(kolona(prva, "Sim_Prod_Cen_Bez_Popusta").toDouble(), 99.99, 1e-12);
    const int druga = stavka(zimId, a, 4, 2, 10.01);
    EXPECT_NEAR(ukupno(zimId), ZaokruziNaParno(zbirStavki(zimId), 2), 1e-9);
    Sql::izvrsi(db(), tMlp("UPDATE Sim_Rac SET Sim_Red_Br = 7 WHERE Sim_Id = :s"),
                {{tMlp("s"), druga}});
    ASSERT_TRUE(s.PostaviInicijalneVrednosti(zimId));
    EXPECT_EQ(s.lngRedBr, 8);

    ASSERT_TRUE(s.Brisi(prva));
    EXPECT_NEAR(ukupno(zimId), 20.02, 1e-9);
    ASSERT_TRUE(s.Brisi(druga));
    EXPECT_FALSE(
        vrednost("SELECT Zim_Vrednost FROM Zim_Rac WHERE Zim_Id = :z", {{tMlp("z"), zimId}})
            .isNull());
    EXPECT_EQ(ukupno(zimId), 0);
    EXPECT_EQ(vrednost("SELECT COUNT(*) FROM Korisnicke_Aktivnosti WHERE Ka_Tabela = 'Sim_Rac' "
                       "AND Tka_Id = 3")
                  .toInt(),
              2);
    // A missing line: refused.
    EXPECT_FALSE(s.Brisi(druga));
    EXPECT_EQ(s.Izmeni(druga), -1);
    EXPECT_TRUE(poruke.poruke.empty());
}

// A posted invoice refuses an add, a change and a delete without a word; the posting's own
// write of the issue price goes through.
TEST_F(StavkeMLPDb, ProknjizenRacunOdbija) {
    const int a = roba("A");
    const int zimId = racun();
    const int simId = stavka(zimId, a, 4, 3.333, 99.99);
    proknjizi(zimId);
    const QString pre = otisak();
    clsStavkeMLPracuna s;
    ASSERT_TRUE(s.PostaviElementarnaSvojstva(simId));
    s.dblKolicina = 5;
    EXPECT_EQ(s.Dodaj(zimId), -1);
    EXPECT_EQ(s.Izmeni(simId), -1);
    EXPECT_FALSE(s.Brisi(simId));
    EXPECT_EQ(otisak(), pre);
    EXPECT_TRUE(poruke.poruke.empty());
    const int sup = 0;
    EXPECT_EQ(s.IzmeniProsecnuCenu(simId, 61.234567, sup), simId);
    EXPECT_NEAR(kolona(simId, "Sim_Pros_Cen").toDouble(), 61.234567, 1e-12);
    EXPECT_EQ(s.IzmeniProsecnuCenu(simId + 50, 1, 0), -1);
}

// A whole invoice's lines written at once are stored as each added and then changed: every
// column, the total over a line there before, the activity rows; alone or in the caller's
// transaction, with and without activity rows (then the lines go unwaited). A posted or missing
// invoice takes none.
TEST_F(StavkeMLPDb, DodajStavkeKaoDodajIIzmeni) {
    const int a = roba("A"), b = roba("B");
    const int por85 = stopa(8.5);
    struct Red {
        int robId, porId;
        double kolicina, prodCen, popust, rabat, prosCen;
    };
    const std::vector<Red> redovi = {
        {a, 4, 3.333, 99.99, 0, 0, 0},      // 333.26667: 333.27
        {b, 3, 2.5, 12.40, 10, 0, 7.5},     // less 10 %: 11.16 x 2.5 = 27.90
        {a, por85, -1.5, 0.99, 0, 10, 0},   // a return with a rebate at 8.5 as 8
        {b, 0, 1.001, 100, 12.5, 0, 0.01},  // no rate: 87.50 x 1.001 = 87.59
    };
    const auto postavi = [&](clsStavkeMLPracuna& st, const Red& r, int redBr) {
        st.lngRobId = r.robId;
        st.lngPorId = r.porId;
        st.lngZlgId = lager;
        st.lngRedBr = redBr;
        st.dblKolicina = r.kolicina;
        st.dblProdCen = r.prodCen;
        st.dblProdCenBezPopusta = r.prodCen;
        st.dblPopust = r.popust;
        st.dblRabat = r.rabat;
        st.dblProsCen = r.prosCen;
    };
    // The invoice's lines, every column but the keys, and the lines' activity rows by kind.
    const auto otisakRacuna = [&](int zimId) {
        QStringList o;
        for (RecordSet rs = Sql::upit(db(),
                                      tMlp("SELECT * FROM Sim_Rac WHERE Zim_Id = :z ORDER BY "
                                           "Sim_Red_Br"),
                                      {{tMlp("z"), zimId}});
             !rs.Eof(); rs.MoveNext())
            for (int k = 0; k < rs.FieldCount(); ++k)
                if (const QString ime = rs.Fields(k).Name();
                    ime.compare(tMlp("Sim_Id"), Qt::CaseInsensitive) != 0 &&
                    ime.compare(tMlp("Zim_Id"), Qt::CaseInsensitive) != 0)
                    o << ime + QLatin1Char('=') + QString::number(rs.value(k).toDouble(), 'g', 17);
        for (RecordSet rs = Sql::upit(
                 db(),
                 tMlp("SELECT Tka_Id, COUNT(*) FROM Korisnicke_Aktivnosti WHERE Ka_Tabela = "
                      "'Sim_Rac' AND Ka_Ident IN (SELECT Sim_Id FROM Sim_Rac WHERE Zim_Id = :z) "
                      "GROUP BY Tka_Id ORDER BY Tka_Id"),
                 {{tMlp("z"), zimId}});
             !rs.Eof(); rs.MoveNext())
            o << QStringLiteral("aktivnost %1: %2")
                     .arg(rs.value(0).toInt())
                     .arg(rs.value(1).toInt());
        return o;
    };
    for (const bool aktivnosti : {true, false})
        for (const bool uTransakciji : {false, true}) {
            SCOPED_TRACE(std::to_string(aktivnosti) + " " + std::to_string(uTransakciji));
            sesija().blnKorisnickeAktivnosti = aktivnosti;
            const int staro = racun(), novo = racun();
            for (const int z : {staro, novo}) stavka(z, a, 4, 1, 7.77);
            for (size_t i = 0; i < redovi.size(); ++i) {
                clsStavkeMLPracuna st;
                postavi(st, redovi[i], int(i) + 2);
                const int simId = st.Dodaj(staro);
                ASSERT_GT(simId, 0);
                ASSERT_EQ(st.Izmeni(simId), simId);
            }
            std::vector<clsStavkeMLPracuna> nove(redovi.size());
            for (size_t i = 0; i < redovi.size(); ++i) postavi(nove[i], redovi[i], int(i) + 2);
            if (uTransakciji) {
                Transakcija t;
                ASSERT_TRUE(clsStavkeMLPracuna::DodajStavke(novo, nove));
                t.Potvrdi();
            } else {
                ASSERT_TRUE(clsStavkeMLPracuna::DodajStavke(novo, nove));
            }
            EXPECT_EQ(otisakRacuna(novo), otisakRacuna(staro));
            EXPECT_EQ(otisakRacuna(novo).contains(tMlp("aktivnost 2: 5")), aktivnosti);
            EXPECT_DOUBLE_EQ(ukupno(novo), ukupno(staro));
            EXPECT_DOUBLE_EQ(nove[0].dblVrednost, 333.27);
            EXPECT_DOUBLE_EQ(nove[1].dblProdCen, 11.16);
            EXPECT_DOUBLE_EQ(nove[1].dblVrednost, 27.90);
            EXPECT_DOUBLE_EQ(nove[3].dblVrednost, 87.59);
            EXPECT_DOUBLE_EQ(nove[3].dblPorez, 0);
            EXPECT_DOUBLE_EQ(
                ukupno(novo),
                ZaokruziNaParno(7.77 + 333.27 + 27.90 + nove[2].dblVrednost + 87.59, 2));
            EXPECT_EQ(nove[0].lngSimId > 0, aktivnosti);
        }
    const int proknjizen = racun();
    proknjizi(proknjizen);
    const QString pre = otisak();
    std::vector<clsStavkeMLPracuna> nove(1);
    postavi(nove[0], redovi[0], 1);
    EXPECT_FALSE(clsStavkeMLPracuna::DodajStavke(proknjizen, nove));
    EXPECT_FALSE(clsStavkeMLPracuna::DodajStavke(proknjizen + 50, nove));
    EXPECT_EQ(otisak(), pre);
    EXPECT_TRUE(poruke.poruke.empty());
}

// In a transaction a line that is not there fails the whole of it, on PostgreSQL with its commit
// at the latest: the average written before it is not kept.
TEST_F(StavkeMLPDb, ProsecnaCenaUTransakcijiCelaIliNista) {
    const int a = roba("A");
    const int zimId = racun();
    const int simId = stavka(zimId, a, 4, 3.333, 99.99);
    const double pre = kolona(simId, "Sim_Pros_Cen").toDouble();
    bool potvrdjeno = false;
    try {
        Transakcija t;
        clsStavkeMLPracuna s;
        EXPECT_EQ(s.IzmeniProsecnuCenu(simId, 61.234567, 0), simId);
        if (s.IzmeniProsecnuCenu(simId + 50, 1, 0) > 0) {
            t.Potvrdi();
            potvrdjeno = true;
        }
    } catch (const std::exception&) {
    }
    EXPECT_FALSE(potvrdjeno);
    EXPECT_NEAR(kolona(simId, "Sim_Pros_Cen").toDouble(), pre, 1e-12);
}

// The serial-number movement follows the quantity under serial numbers or "FARM"; a delete
// removes the line's movements whatever the setting. The list gives a line per serial number.
TEST_F(StavkeMLPDb, SerijskiBrojevi) {
    const int a = roba("A");
    const int zimId = racun();
    const int simId = stavka(zimId, a, 4, 1, 99.99);
    const int sbp = serijskiBroj(a, simId, "SB-1");
    serijskiBroj(a, simId, "SB-2");
    const auto izlaz = [&] {
        return vrednost("SELECT Sbp_Izlaz FROM Serijski_Brojevi_Promene WHERE Sbp_Id = :s",
                        {{tMlp("s"), sbp}})
            .toDouble();
    };
    clsStavkeMLPracuna s;
    ASSERT_TRUE(s.PostaviElementarnaSvojstva(simId));
    s.dblKolicina = 2;
    ASSERT_EQ(s.Izmeni(simId), simId);
    EXPECT_EQ(izlaz(), 1);  // no serial numbers kept: untouched
    sesija().strVrstaDelatnosti = tMlp("FARM");
    s.dblKolicina = 3.333;
    ASSERT_EQ(s.Izmeni(simId), simId);
    EXPECT_NEAR(izlaz(), 3.333, 1e-12);

    s.NapuniListu(zimId);
    EXPECT_EQ(s.rsLista.RecordCount(), 2);
    EXPECT_EQ(s.rsLista.value(tMlp("Sb_Broj")).toString().left(3), tMlp("SB-"));
    EXPECT_EQ(s.rsLista.value(tMlp("Rob_Jm")).toString(), tMlp("kom"));
    ASSERT_TRUE(s.PostaviSvojstva(simId));
    EXPECT_EQ(s.strRoba, tMlp("A"));
    EXPECT_EQ(s.strLager, tMlp("Prodavnica"));
    EXPECT_DOUBLE_EQ(s.dblStopa, 20);

    sesija().strVrstaDelatnosti.clear();
    ASSERT_TRUE(s.Brisi(simId));
    EXPECT_EQ(vrednost("SELECT COUNT(*) FROM Serijski_Brojevi_Promene").toInt(), 0);
}

// A save and a delete stand or fall with the total, the movement and the activity row.
TEST_F(StavkeMLPDb, CeloIliNista) {
    sesija().blnSerijskiBrojevi = true;
    const int a = roba("A");
    const int zimId = racun();
    const int simId = stavka(zimId, a, 4, 1, 99.99);
    serijskiBroj(a, simId, "SB-1");
    EXPECT_GE(uSvakojTacki([&] {
                  clsStavkeMLPracuna s;
                  if (!s.PostaviElementarnaSvojstva(simId)) return false;
                  s.dblKolicina = 3.333;
                  s.dblPopust = 10;
                  return s.Izmeni(simId) == simId;
              }),
              2);
    EXPECT_NEAR(ukupno(zimId), ZaokruziNaParno(3.333 * 89.99, 2), 1e-9);
    EXPECT_GE(uSvakojTacki([&] { return clsStavkeMLPracuna().Brisi(simId); }), 2);
    EXPECT_EQ(ukupno(zimId), 0);
    EXPECT_GE(uSvakojTacki([&] {
                  clsStavkeMLPracuna s;
                  s.PostaviInicijalneVrednosti(zimId);
                  s.lngRobId = a;
                  s.dblKolicina = 1;
                  return s.Dodaj(zimId) > 0;
              }),
              1);
}

// The look-ups: the article earlier in the day counts the firm's invoices only; the line of an
// article is the lowest; the line of an article on the invoice at all.
TEST_F(StavkeMLPDb, Pretrage) {
    const int a = roba("A"), b = roba("B");
    const QDateTime dan(QDate(2026, 6, 20), QTime(0, 0));
    const int prvi = racun(dan);
    stavka(prvi, a, 4, 1, 1);
    const int drugi = racun(dan);
    // Another firm's invoice of the day with a lower ordinal and article b.
    test::dodajFirmu(db(), 2);
    const int tudji =
        id("INSERT INTO Zim_Rac (Kom_Id, Zim_Red_Br, Zim_Br_Dok, Zim_Datum) VALUES "
           "(2, 1, 'T', :d) RETURNING Zim_Id",
           {{tMlp("d"), dan}});
    Sql::izvrsi(db(), tMlp("INSERT INTO Sim_Rac (Zim_Id, Rob_Id, Sim_Red_Br) VALUES (:z, :r, 1)"),
                {{tMlp("z"), tudji}, {tMlp("r"), b}});
    clsStavkeMLPracuna s;
    EXPECT_FALSE(s.RobaJeVecPrebacena(prvi, 1, dan, a));
    EXPECT_TRUE(s.RobaJeVecPrebacena(drugi, 2, dan.addSecs(3600), a));
    EXPECT_FALSE(s.RobaJeVecPrebacena(drugi, 2, dan.addDays(1), a));
    EXPECT_FALSE(s.RobaJeVecPrebacena(drugi, 2, dan, b));

    const int x = stavka(drugi, b, 4, 1, 1);
    stavka(drugi, b, 4, 2, 1);
    EXPECT_EQ(s.DajIdPrebaceneRobe(drugi, b), x);
    EXPECT_EQ(s.DajIdPrebaceneRobe(drugi, a), 0);
    EXPECT_TRUE(s.RobaVecPostojiNaRacunu(drugi, b));
    EXPECT_FALSE(s.RobaVecPostojiNaRacunu(drugi, a));
    EXPECT_EQ(s.DajZimID(x), drugi);
    EXPECT_THROW(s.DajZimID(x + 100), std::exception);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The price-change check: 1 for an article the register has no price of, or one that differs
// by half a cent or more; the device hand-off records the prices it sends.
TEST_F(StavkeMLPDb, PromenaCene) {
    const int a = roba("A");
    clsStavkeMLPracuna s;
    EXPECT_TRUE(s.DaLiJeBiloPromeneCene(a, 99.99));
    DBAccess().RunSP(tMlp("s_Kase_Poslate_Cene_Upisi"),
                     {parametri::ceo("@KasId", kasa), parametri::ceo("@RobId", a),
                      parametri::broj("@Cena", 99.99), parametri::datum("@Datum", sada())});
    const std::pair<double, bool> slucajevi[] = {
        {99.99, false}, {99.994, false}, {99.985, true}, {100.0, true}};
    for (const auto& [cena, promena] : slucajevi)
        EXPECT_EQ(s.DaLiJeBiloPromeneCene(a, cena), promena) << cena;
    DBAccess().RunSP(tMlp("s_Kase_Poslate_Cene_Upisi"),
                     {parametri::ceo("@KasId", kasa), parametri::ceo("@RobId", a),
                      parametri::broj("@Cena", 100.0), parametri::datum("@Datum", sada())});
    EXPECT_FALSE(s.DaLiJeBiloPromeneCene(a, 100));
    EXPECT_EQ(vrednost("SELECT COUNT(*) FROM Kase_Poslate_Cene").toInt(), 1);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The lines with a changed price: those whose price differs from their position's, services
// left out.
TEST_F(StavkeMLPDb, PromenjeneCene) {
    const int a = roba("A"), b = roba("B"), u = roba("U", 1);
    for (const auto& [robId, cena] : {std::pair{a, 99.99}, std::pair{b, 10.0}, std::pair{u, 5.0}})
        Sql::izvrsi(db(),
                    tMlp("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Prod_Cen) VALUES (:l, :r, :c)"),
                    {{tMlp("l"), lager}, {tMlp("r"), robId}, {tMlp("c"), cena}});
    const int zimId = racun();
    stavka(zimId, a, 4, 1, 99.99);
    const int promenjena = stavka(zimId, b, 4, 1, 11);
    stavka(zimId, u, 4, 1, 6);
    clsStavkeMLPracuna s;
    s.NapuniListuPromenjenihCena(zimId);
    ASSERT_EQ(s.rsPromenjeneCene.RecordCount(), 1);
    EXPECT_EQ(s.rsPromenjeneCene.value(tMlp("Sim_Id")).toInt(), promenjena);
    EXPECT_DOUBLE_EQ(s.rsPromenjeneCene.value(tMlp("Slg_Prod_Cen")).toDouble(), 10);
    s.NapuniListuZaKnjizenje(zimId);
    EXPECT_EQ(s.rsLista.RecordCount(), 3);
    s.NapuniListuZaPrenos(zimId);
    EXPECT_EQ(s.rsLista.RecordCount(), 3);
}

// The posted lines behind a takings row (its table a fixture here): the row's firm and day, the
// lines with a tax rate, narrowed by the flags; a failing list keeps its rows and says so.
TEST_F(StavkeMLPDb, ListaZaPazar) {
    const int a = roba("A"), u = roba("U", 1);
    const QDateTime dan(QDate(2026, 6, 20), QTime(0, 0));
    const int r1 = racun(dan), r2 = racun(dan), sutra = racun(dan.addDays(1)),
              neproknjizen = racun(dan);
    stavka(r1, a, 4, 3.333, 99.99);
    stavka(r1, u, 3, 1, 5);
    stavka(r1, a, 0, 1, 1);  // no rate: left out
    stavka(r2, a, 4, 1, 2);
    stavka(sutra, a, 4, 1, 3);
    stavka(neproknjizen, a, 4, 1, 4);
    for (int z : {r1, r2, sutra}) proknjizi(z);
    Sql::izvrsi(db(), tMlp("UPDATE Zim_Rac SET Smr_Id = 2 WHERE Zim_Id = :z"), {{tMlp("z"), r2}});

    clsStavkeMLPracuna s;
    s.NapuniListuZaPazar(1, false, false, false, false);
    ASSERT_EQ(poruke.poruke.size(), 1u);  // no takings row yet
    EXPECT_EQ(poruke.poruke[0].tekst, tMlp("Gre{ka pri osve`avanju."));
    EXPECT_EQ(poruke.poruke[0].naslov, tMlp("Stavke maloprodajnog ra~una"));
    EXPECT_EQ(s.rsLista.RecordCount(), 0);

    const char* kPazar =
        "INSERT INTO Pazar (Paz_Id, Kom_Id, Paz_Datum, Zlg_Id, Smr_Id, Tr_Id, Por_Id) VALUES (:i, "
        ":k, :d, :l, 1, 13, 4)";
    Sql::izvrsi(db(), tMlp(kPazar),
                {{tMlp("i"), 1}, {tMlp("k"), 1}, {tMlp("d"), dan}, {tMlp("l"), lager}});
    struct Slucaj {
        bool lager, tip, stopa, status;
        int redova;
    };
    for (const Slucaj& c :
         {Slucaj{false, false, false, false, 3}, Slucaj{true, false, false, false, 3},
          Slucaj{false, false, false, true, 2}, Slucaj{false, true, false, false, 2},
          Slucaj{false, false, true, false, 2}, Slucaj{false, true, true, true, 1}}) {
        s.NapuniListuZaPazar(1, c.lager, c.tip, c.stopa, c.status);
        EXPECT_EQ(s.rsLista.RecordCount(), c.redova) << c.lager << c.tip << c.stopa << c.status;
    }
    // Another firm's takings row (of its location) lists none of firm 1's lines.
    test::dodajFirmu(db(), 2);
    const int tudjiLager =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv) VALUES (2, 1, "
           "'Tudja') RETURNING Zlg_Id");
    Sql::izvrsi(db(), tMlp(kPazar),
                {{tMlp("i"), 2}, {tMlp("k"), 2}, {tMlp("d"), dan}, {tMlp("l"), tudjiLager}});
    s.NapuniListuZaPazar(2, false, false, false, false);
    EXPECT_EQ(s.rsLista.RecordCount(), 0);
    EXPECT_EQ(poruke.poruke.size(), 1u);
}

// The stock choosers' side: a new line saved with its price worked out.
TEST_F(StavkeMLPDb, StranaVisestrukogIzbora) {
    const auto m = VisestrukiIzbor::maloprodajniRacun();
    ASSERT_NE(m, nullptr);
    const int a = roba("A");
    const int zimId = racun();
    VisestrukiIzbor::StavkaMLP st;
    st.lngZimId = zimId;
    st.lngRobId = a;
    st.lngPorId = 4;
    st.lngZlgId = lager;
    st.dblKolicina = 3.333;
    st.dblProdCen = 99.99;
    const int simId = m->Dodaj(st);
    ASSERT_GT(simId, 0);
    EXPECT_TRUE(m->Izmeni(simId, st));
    EXPECT_TRUE(m->RobaVecPostojiNaRacunu(zimId, a));
    EXPECT_NEAR(ukupno(zimId), ZaokruziNaParno(3.333 * 99.99, 2), 1e-9);
    EXPECT_NEAR(kolona(simId, "Sim_Porez").toDouble(), 3.333 * 99.99 * 20 / 100, 1e-9);
}

}  // namespace
