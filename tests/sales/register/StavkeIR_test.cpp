// The invoice register's line handling on the database: the cell change by column position
// with its price, stock and minimum-price rules, the price and discount of a new line, the
// delete with its questions and renumbering, copy and storno (whole or nothing), the discount
// tools and the alphabetical order; and the grid driven offscreen.
#include "sales/register/StavkeIR.h"
#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "data/Zaokruzi.h"
#include "sales/izlazne/PaketStavki.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/register/F_Ir_Lista.h"
#include "sales/register/ListaRacuna.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/pozicije/Rezervacije.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/NaredbeSqlite.h"
#include "tests/support/SrpskiLokal.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class StavkeIRDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB, Pl_Rabat) VALUES ('K1', "
               "'Kupac', '101', 7) RETURNING Pl_Id");
        magacin =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
               "VALUES (1, 2, 'Magacin', -1) RETURNING Zlg_Id");
        IzvoriKartice::obnovi(db());
        Modalno::postaviRukovaoca([this](QObject* o) { return ostalo ? ostalo(o) : 0; });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        IrLista::zapamcena() = SelekcijaRacuna();
        sesija().strVrstaDelatnosti.clear();
        sesija().blnPredracunskeKolicine = false;
        LagerDb::TearDown();
    }

    int racun(int zlgId, int godina = 2026, double kurs = 0) {
        clsZir z;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti(kurs != 0));
        z.lngZlgId = zlgId;
        z.lngPlId = kupac;
        z.datDatum = QDateTime(QDate(godina, 6, 10), QTime(0, 0));
        z.dblKurs = kurs;
        return z.Dodaj();
    }
    int stavka(int zirId, int robId, double kolicina, double cena, double rabat = 0) {
        clsSir st;
        EXPECT_TRUE(st.PostaviInicijalneVrednosti(zirId));
        st.lngZirId = zirId;
        st.lngRobId = robId;
        st.lngPorId = 4;
        st.dblKolicina = kolicina;
        st.dblCena = cena;
        st.dblRabat = rabat;
        return st.Dodaj(zirId);
    }
    int artikal(const char* naziv, int trId = 13, double minimalna = 0, double rabat = 0) {
        return id(s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Jm_Id, Rob_Sifra, Rob_NAZIV, "
                    "Rob_Minimalna_Cena, Rob_Rabat) VALUES (1, 4, :t, 750, :n, :n, :m, :r) "
                    "RETURNING Rob_Id"),
                  {{s("t"), trId}, {s("n"), s(naziv)}, {s("m"), minimalna}, {s("r"), rabat}});
    }
    // The invoice's lines as the grid holds them, standing on the line `sirId`.
    RecordSet stavke(int zirId, int sirId, double kurs = 1) {
        clsSir l;
        l.NapuniListu(zirId);
        RecordSet rs = IrLista::NapuniStavke(l.rsLista, kurs);
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            if (rs.value(s("Sir_ID")).toInt() == sirId) break;
        return rs;
    }
    // Types `v` into the column at `kolona` of the line and runs the cell change.
    RecordSet unesi(const IrStavke::Racun& r, int sirId, int kolona, double v) {
        RecordSet rs = stavke(r.zirId, sirId, r.kurs);
        rs.setValue(IrStavke::Kolone()[kolona].polje, v);
        rs.Update();
        clsSir sir;
        IrStavke::IzmenaCelije(kolona, rs, r, sir, {});
        return rs;
    }
    IrStavke::Racun zaglavlje(int zirId, int zlgId, double kurs = 1) {
        IrStavke::Racun r;
        r.zirId = zirId;
        r.zlgId = zlgId;
        r.plId = kupac;
        r.kurs = kurs;
        return r;
    }
    double kolona(int sirId, const char* k) {
        return broj(s("SELECT ") + QLatin1String(k) + s(" FROM Si_Rac WHERE Sir_Id = :i"),
                    {{s("i"), sirId}});
    }
    std::vector<QString> tekstovi() const {
        std::vector<QString> v;
        for (const auto& p : poruke.poruke) v.push_back(p.tekst);
        return v;
    }

    // The register on one invoice; the forms it shows are noted, the stock chooser gives
    // `rob` at the price `cena` for its first `izbora` openings.
    std::unique_ptr<F_Ir_Lista> otvori(int zirId, int rob, double cena = 0, int izbora = 1000) {
        ostalo = [this, rob, cena, izbora](QObject* o) {
            prikazane << o->objectName();
            if (auto* izbor = qobject_cast<F_Slg_Izbor*>(o); izbor && otvaranja++ < izbora) {
                izbor->rez.Rob_Id = rob;
                izbor->rez.Rob_Cena = cena;
                izbor->rez.Por_Id = 4;
            }
            return 1;
        };
        auto f = std::make_unique<F_Ir_Lista>();
        f->lngZirId = zirId;
        f->Show();
        return f;
    }

    int kupac = 0, magacin = 0;
    std::function<int(QObject*)> ostalo;
    QStringList prikazane;
    int otvaranja = 0;  // of the stock chooser
};

// "Cena sa PDV" gives the price that shows the typed amount again; under a rate the price is
// stored in the home currency; a discount of 100 % keeps the price.
TEST_F(StavkeIRDb, CenaSaPDV) {
    const int rob = artikal("Vijak");
    struct Slucaj {
        double rabat, kurs, uneto, cena;
        bool poruka;
    } slucajevi[] = {{0, 1, 120, 100, false},
                     {10, 1, 120, 111.111111111, false},
                     {0, 117.5, 1.2, 117.5, false},
                     {100, 1, 120, 55, true}};
    for (const Slucaj& c : slucajevi) {
        const int z = racun(magacin, 2026, c.kurs == 1 ? 0 : c.kurs);
        const int st = stavka(z, rob, 1, 55, c.rabat);
        poruke.poruke.clear();
        RecordSet rs = unesi(zaglavlje(z, magacin, c.kurs), st, 10, c.uneto);
        EXPECT_NEAR(kolona(st, "Sir_Cena"), c.cena, 1e-6) << c.rabat << " " << c.kurs;
        EXPECT_EQ(!poruke.poruke.empty(), c.poruka);
        if (!c.poruka) {
            EXPECT_NEAR(rs.value(s("Sir_Cena_PDV")).toDouble(), c.uneto, 1e-6);
        }
    }
}

// "Cena" under a rate is stored × the rate; the minimum price compares in the home currency.
TEST_F(StavkeIRDb, CenaUDevizamaIMinimalnaCena) {
    const int rob = artikal("Vijak", 13, 1000);
    struct Slucaj {
        double kurs, uneto, cena;
        bool upozorenje;
    } slucajevi[] = {{117.5, 10, 1175, false},
                     {117.5, 8, 940, true},
                     {1, 999, 999, true},
                     {1, 1000, 1000, false}};
    for (const Slucaj& c : slucajevi) {
        const int z = racun(magacin, 2026, c.kurs == 1 ? 0 : c.kurs);
        const int st = stavka(z, rob, 1, 5);
        poruke.poruke.clear();
        unesi(zaglavlje(z, magacin, c.kurs), st, IrStavke::kCena, c.uneto);
        EXPECT_NEAR(kolona(st, "Sir_Cena"), c.cena, 1e-9);
        EXPECT_EQ(tekstovi() == std::vector<QString>{s("Cena je ni`a od minimalne!!!")},
                  c.upozorenje)
            << c.uneto;
    }
}

// The stock check: what passes, what warns, what is refused and left as stored.
TEST_F(StavkeIRDb, ProveraLagera) {
    const int roba = artikal("Ekser"), usluga = artikal("Servis", 1);
    pozicija(roba, 3, 10, 0, magacin);
    const int finansijski =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, Zlg_Finansijski) "
           "VALUES (1, 3, 'Fin', -1, -1) RETURNING Zlg_Id");
    struct Slucaj {
        const char* ime;
        int zlgId, robId;
        double otp;
        bool fin;
        double kolicina, sacuvano;
        std::vector<QString> poruke;
    } slucajevi[] = {
        {"finansijski", finansijski, roba, 0, true, 5, 5, {}},
        {"usluga", magacin, usluga, 0, false, 50, 50, {}},
        {"otpremnica", magacin, roba, 1, false, 5, 5, {}},
        {"manjak", magacin, roba, 0, false, 5, 1, {s("Na lageru imate 3 kom")}},
        {"dovoljno", magacin, roba, 0, false, 3, 3, {}},
    };
    for (const Slucaj& c : slucajevi) {
        const int z = racun(c.zlgId);
        const int st = stavka(z, c.robId, 1, 5);
        IrStavke::Racun r = zaglavlje(z, c.zlgId);
        r.otp = c.otp;
        r.finansijski = c.fin;
        poruke.poruke.clear();
        RecordSet rs = unesi(r, st, IrStavke::kKolicina, c.kolicina);
        EXPECT_DOUBLE_EQ(kolona(st, "Sir_Kolicina"), c.sacuvano) << c.ime;
        EXPECT_DOUBLE_EQ(rs.value(s("Sir_Kolicina")).toDouble(), c.sacuvano) << c.ime;
        EXPECT_EQ(tekstovi(), c.poruke) << c.ime;
    }
}

// Reserved on pre-invoices: two warnings with the reserved and the free quantity, then saved.
TEST_F(StavkeIRDb, RezervisanaKolicina) {
    const int roba = artikal("Ekser");
    pozicija(roba, 10, 10, 0, magacin);
    sesija().blnPredracunskeKolicine = true;
    Shema::izvrsiDdl(db(), s("CREATE TABLE T_Predracun (Zlg_Id INTEGER, Rob_Id INTEGER, Datum "
                             "DATETIME, Vazi_Do DATETIME, Kolicina DOUBLE PRECISION);"));
    Sql::izvrsi(db(), s("INSERT INTO T_Predracun (Zlg_Id, Rob_Id, Kolicina) VALUES (:z, :r, 8)"),
                {{s("z"), magacin}, {s("r"), roba}});
    {
        Zamene zamene;
        Rezervacije::registruj(
            {Rezervacije::Vrsta::Predracuni, s("test"),
             s("SELECT Zlg_Id, Rob_Id, Datum, Vazi_Do, Kolicina FROM T_Predracun")});
    }
    struct Odjava {
        ~Odjava() { Rezervacije::odjavi(Rezervacije::Vrsta::Predracuni, s("test")); }
    } odjava;
    // The quantities are written as the program writes them, under its Serbian locale.
    const test::SrpskiLokalUTestu lokal;
    const int z = racun(magacin);
    const int st = stavka(z, roba, 1, 5);
    unesi(zaglavlje(z, magacin), st, IrStavke::kKolicina, 4);
    EXPECT_EQ(tekstovi(), (std::vector<QString>{s("Robe ima, ali je rezervisana(8,00)"),
                                                s("Raspolo`iva koli~ina: 2,00")}));
    EXPECT_DOUBLE_EQ(kolona(st, "Sir_Kolicina"), 4);
}

// Price and discount of a new line by precedence; the question on an article already there.
TEST_F(StavkeIRDb, NovaStavka) {
    const int rob = artikal("Vijak");
    Sql::izvrsi(db(),
                s("UPDATE Zag_Lag SET Zlg_Prod_Cen = -1, Zlg_Veleprodaja = -1 WHERE "
                  "Zlg_Id = :z"),
                {{s("z"), magacin}});
    RezultatIzboraSaLagera izbor;
    izbor.Rob_Id = rob;
    izbor.Rob_Cena = 90;
    izbor.Prod_Cen = 120;
    izbor.Por_Id = 4;
    struct Slucaj {
        const char* ime;
        int zlgId;
        bool cenovnik;
        double rabatIzbora, cena, rabat;
    } slucajevi[] = {{"cenovnik", magacin, true, 3, 250, 5},
                     {"veleprodaja", magacin, false, 3, 120, 3},
                     {"cena robe", lager, false, 0, 90, 0}};
    for (const Slucaj& c : slucajevi) {
        Sql::izvrsi(db(), s("DELETE FROM Zag_Cenovnik"));
        if (c.cenovnik) {
            Sql::izvrsi(db(),
                        s("INSERT INTO Zag_Cenovnik (Kom_Id, Zlg_Id, Pl_Id, Zc_Aktivan) "
                          "VALUES (1, :z, :p, -1)"),
                        {{s("z"), c.zlgId}, {s("p"), kupac}});
            Sql::izvrsi(db(),
                        s("INSERT INTO Stv_Cenovnik (Zc_Id, Rob_Id, Sc_Cena, Sc_Rabat) "
                          "SELECT MAX(Zc_Id), :r, 250, 5 FROM Zag_Cenovnik"),
                        {{s("r"), rob}});
        }
        izbor.dblRabat = c.rabatIzbora;
        const IrStavke::CenaIRabat cr = IrStavke::CenaNoveStavke(c.zlgId, kupac, izbor);
        EXPECT_DOUBLE_EQ(cr.cena, c.cena) << c.ime;
        EXPECT_DOUBLE_EQ(cr.rabat, c.rabat) << c.ime;
    }

    const int z = racun(magacin);
    const IrStavke::Racun r = zaglavlje(z, magacin);
    const int prva = IrStavke::DodajStavku(r, izbor, false);
    ASSERT_GT(prva, 0);
    EXPECT_DOUBLE_EQ(kolona(prva, "Sir_Kolicina"), 0);
    EXPECT_TRUE(poruke.poruke.empty());
    // Closing the question adds nothing; "Da" adds a second line.
    EXPECT_EQ(IrStavke::DodajStavku(r, izbor, false), 0);
    poruke.odgovori = {modOpsti::IzlazDa};
    EXPECT_GT(IrStavke::DodajStavku(r, izbor, false), prva);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = :z", {{s("z"), z}}), 2);
    // A posted invoice refuses the insert.
    Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zir_Proknjizeno = -1 WHERE Zir_Id = :z"), {{s("z"), z}});
    EXPECT_LT(IrStavke::DodajStavku(r, izbor, true), 0);
}

// The delete asks, asks again for serial numbers (closing is "Ne"), and renumbers 1..n.
TEST_F(StavkeIRDb, BrisanjeStavke) {
    const int rob = artikal("Vijak");
    const int z = racun(magacin);
    const int a = stavka(z, rob, 1, 1), b = stavka(z, rob, 1, 1), c = stavka(z, rob, 1, 1);
    const IrStavke::Racun r = zaglavlje(z, magacin);
    EXPECT_FALSE(IrStavke::BrisiStavku(r, b));  // the question closed
    Sql::izvrsi(db(), s("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, 'S1')"),
                {{s("r"), rob}});
    Sql::izvrsi(db(),
                s("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, "
                  "Sbp_Izlaz) SELECT MAX(Sb_Id), (SELECT Dok_Id FROM Dokument WHERE "
                  "Dok_Oznaka = 'IR'), :i, 1 FROM Serijski_Brojevi"),
                {{s("i"), b}});
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa};
    EXPECT_FALSE(IrStavke::BrisiStavku(r, b));
    EXPECT_EQ(poruke.poruke.size(), 2u);
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa};
    EXPECT_TRUE(IrStavke::BrisiStavku(r, b));
    EXPECT_EQ(kolona(a, "Sir_Red_Br"), 1);
    EXPECT_EQ(kolona(c, "Sir_Red_Br"), 2);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = :z", {{s("z"), z}}), 2);
}

// Copy and storno: this year's ordinal, both posted flags cleared, the storno's quantities
// negated with tax and value recomputed, its flag copied; a copy takes the next free number, a
// storno keeps its invoice's; whole or nothing.
TEST_F(StavkeIRDb, KopijaIStorno) {
    const int rob = artikal("Vijak");
    const int z = racun(magacin, 2019);
    stavka(z, rob, 5, 100);
    stavka(z, rob, 2, 50);
    Sql::izvrsi(db(),
                s("UPDATE Zi_Rac SET Zir_Proknjizeno = -1, Zir_Proknjizeno_Fin = -1, "
                  "Zir_Red_Br = 40 WHERE Zir_Id = :z"),
                {{s("z"), z}});
    const int kopija = IrStavke::Kopiraj(z, false);
    ASSERT_GT(kopija, 0);
    const auto zaglavljeKopije = [&](int id, const char* k) {
        return broj(s("SELECT ") + QLatin1String(k) + s(" FROM Zi_Rac WHERE Zir_Id = :z"),
                    {{s("z"), id}});
    };
    EXPECT_EQ(zaglavljeKopije(kopija, "Zir_Red_Br"), 1);
    const auto brojRacuna = [&](int id) {
        return Sql::skalar(db(), s("SELECT Zir_Br_Dok FROM Zi_Rac WHERE Zir_Id = :z"),
                           {{s("z"), id}})
            .toString();
    };
    const QString sufiks = modStandardneFunkcije::SufiksGodine();
    EXPECT_EQ(brojRacuna(z), s("00001") + sufiks);
    EXPECT_EQ(brojRacuna(kopija), s("00002") + sufiks);
    EXPECT_EQ(zaglavljeKopije(kopija, "Zir_Proknjizeno"), 0);
    EXPECT_EQ(zaglavljeKopije(kopija, "Zir_Proknjizeno_Fin"), 0);
    // Either copy carries its lines' totals and revenue lines, so that it posts to the ledger.
    const auto zbirovi = [&](int id, double vrednost, double porez) {
        EXPECT_NEAR(broj(s("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z"), {{s("z"), id}}),
                    vrednost, 0.005);
        EXPECT_NEAR(broj(s("SELECT Zir_Porez FROM Zi_Rac WHERE Zir_Id = :z"), {{s("z"), id}}),
                    porez, 0.005);
        EXPECT_NEAR(
            broj(s("SELECT SUM(Ip_Iznos) FROM Ir_Prihodi WHERE Zir_Id = :z"), {{s("z"), id}}),
            vrednost, 0.005);
    };
    zbirovi(kopija, 720, 120);

    const int storno = IrStavke::Kopiraj(z, true);
    ASSERT_GT(storno, 0);
    EXPECT_NE(zaglavljeKopije(storno, "Zir_Storno"), 0);
    EXPECT_EQ(brojRacuna(storno), s("00001") + sufiks);
    zbirovi(storno, -720, -120);
    clsSir l;
    l.NapuniListu(storno);
    std::vector<std::tuple<int, double, double, double>> linije;
    for (RecordSet& rs = l.rsLista; !rs.Eof(); rs.MoveNext())
        linije.emplace_back(
            rs.value(s("Sir_Red_Br")).toInt(), rs.value(s("Sir_Kolicina")).toDouble(),
            rs.value(s("Sir_Vrednost")).toDouble(), rs.value(s("Sir_Porez")).toDouble());
    ASSERT_EQ(linije.size(), 2u);
    EXPECT_EQ(std::get<0>(linije[0]), 1);
    EXPECT_EQ(std::get<1>(linije[0]), -5);
    EXPECT_NEAR(std::get<2>(linije[0]), -600, 1e-6);
    EXPECT_NEAR(std::get<3>(linije[0]), -100, 1e-6);
    EXPECT_EQ(std::get<0>(linije[1]), 2);
    EXPECT_EQ(std::get<1>(linije[1]), -2);
    EXPECT_NEAR(std::get<2>(linije[1]), -120, 1e-6);
    // A copy of a storno is a storno again.
    const int opet = IrStavke::Kopiraj(storno, false);
    EXPECT_NE(zaglavljeKopije(opet, "Zir_Storno"), 0);

    uSvakojTacki([&] { return IrStavke::Kopiraj(z, true) > 0; }, {s("Zi_Rac"), s("Si_Rac")});
}

// The storno, the discount tool and a batch of changes (one moving its line to another rate)
// leave the revenue rows, amounts and order, as saving their lines one by one does.
TEST_F(StavkeIRDb, PrihodiKaoPoJednuStavku) {
    const int vijak = artikal("Vijak"), usluga = artikal("Usluga", 2);
    const int z = racun(magacin);
    const int a = stavka(z, vijak, 3, 10, 5);
    stavka(z, usluga, 1, 40);
    stavka(z, vijak, 2, 7.5);
    clsSir treca;
    ASSERT_TRUE(treca.PostaviInicijalneVrednosti(z));
    treca.lngRobId = usluga;
    treca.lngPorId = 3;
    treca.dblKolicina = 1;
    treca.dblCena = 12.3;
    ASSERT_GT(treca.Dodaj(z), 0);
    using Red = std::tuple<int, int, double, double, double>;
    const auto prihodi = [&](int zirId) {
        std::vector<Red> v;
        for (RecordSet rs = Sql::upit(db(),
                                      s("SELECT Tr_Id, Por_Id, Ip_Iznos, Ip_Porez, "
                                        "Ip_Nabavna_Vrednost FROM Ir_Prihodi WHERE Zir_Id = :z "
                                        "ORDER BY Ip_Id"),
                                      {{s("z"), zirId}});
             !rs.Eof(); rs.MoveNext())
            v.emplace_back(rs.value(0).toInt(), rs.value(1).toInt(), rs.value(2).toDouble(),
                           rs.value(3).toDouble(), rs.value(4).toDouble());
        return v;
    };
    // Each line of the invoice in the grid's order, changed by `izmena` and saved on its own.
    const auto poJednu = [&](int zirId, const std::function<void(clsSir&)>& izmena) {
        clsSir l;
        l.NapuniListu(zirId);
        std::vector<int> ids;
        for (RecordSet& rs = l.rsLista; !rs.Eof(); rs.MoveNext())
            ids.push_back(rs.value(s("Sir_Id")).toInt());
        for (int id : ids) {
            clsSir st;
            ASSERT_TRUE(st.PostaviSvojstva(id));
            izmena(st);
            ASSERT_EQ(st.Izmeni(id), id);
        }
    };
    const auto prvuNaStopu3 = [](clsSir& st) {
        if (st.lngRedBr == 1) st.lngPorId = 3;
        st.dblRabat += 1;
    };
    // A copy of the invoice with its lines changed one by one outside a batch.
    const auto kopijaPoJednu = [&](const std::function<void(clsSir&)>& izmena) {
        const int k = IrStavke::Kopiraj(z, false);
        poJednu(k, izmena);
        return k;
    };
    struct Slucaj {
        const char* ime;
        std::function<int()> alat;  // the invoice the tool left
        // The reference of the tool's invoice `k`, saved line by line.
        std::function<int(int k)> referenca;
    } slucajevi[] = {
        {"storno",
         [&] {
             const int st = IrStavke::Kopiraj(z, true);
             RecordSet rs = stavke(st, 0);
             clsSir sir;
             IrStavke::ProdjiStorno(rs, zaglavlje(st, magacin), sir, {});
             return st;
         },
         [&](int k) {
             poJednu(k, [](clsSir&) {});
             return k;
         }},
        {"rabat",
         [&] {
             const int k = IrStavke::Kopiraj(z, false);
             RecordSet rs = stavke(k, 0);
             clsSir sir;
             IrStavke::PromeniRabate(rs, zaglavlje(k, magacin), sir, {}, [](const RecordSet& r) {
                 return r.value(s("Sir_Rabat")).toDouble() + 2;
             });
             return k;
         },
         [&](int) { return kopijaPoJednu([](clsSir& st) { st.dblRabat += 2; }); }},
        {"druga stopa",
         [&] {
             const int k = IrStavke::Kopiraj(z, false);
             PaketStavki paket;
             poJednu(k, prvuNaStopu3);
             paket.Zavrsi();
             return k;
         },
         [&](int) { return kopijaPoJednu(prvuNaStopu3); }},
    };
    for (const Slucaj& x : slucajevi) {
        SCOPED_TRACE(x.ime);
        const int k = x.alat();
        ASSERT_GT(k, 0);
        const std::vector<Red> alatom = prihodi(k);
        EXPECT_GE(alatom.size(), 2u);
        EXPECT_EQ(alatom, prihodi(x.referenca(k)));
    }
    EXPECT_DOUBLE_EQ(kolona(a, "Sir_Rabat"), 5);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The storno's walk checks each line's stock as the cell change alone does, from one read of
// the invoice's articles: an article's first position (a second one not added in), -1 for an
// article without one, a service passing; its statements do not grow with its lines.
TEST_F(StavkeIRDb, StornoProveravaLagerJednimCitanjem) {
    const int prva = artikal("Prva"), bez = artikal("Bez"), dosta = artikal("Dosta"),
              usluga = artikal("Servis", 1);
    const int slg = pozicija(prva, 1, 10, 0, magacin);
    Sql::izvrsi(db(), s("UPDATE Stv_Lag SET Slg_Kol_Izl = 4.5 WHERE Slg_Id = :i"), {{s("i"), slg}});
    pozicija(prva, 100, 10, 0, magacin);
    pozicija(dosta, 3.333, 10, 0, magacin);
    struct Linija {
        int rob;
        double kolicina, cena;
    };
    const std::vector<Linija> linije = {{prva, 3.333, 99.99},
                                        {bez, 0.5, 10},
                                        {dosta, 3.333, 99.99},
                                        {bez, 2, 5.01},
                                        {usluga, 0.125, 99.99}};
    // The storno of an invoice of the lines `puta` times over.
    const auto storno = [&](int puta) {
        const int z = racun(magacin);
        for (int k = 0; k < puta; ++k)
            for (const Linija& l : linije) stavka(z, l.rob, l.kolicina, l.cena);
        return IrStavke::Kopiraj(z, true);
    };
    // The lines' value, and the invoice's total of it to the cent.
    const auto vrednost = [&](int zirId) {
        const double v =
            broj(s("SELECT SUM(Sir_Vrednost) FROM Si_Rac WHERE Zir_Id = :z"), {{s("z"), zirId}});
        EXPECT_NEAR(broj(s("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z"), {{s("z"), zirId}}),
                    v, 0.005);
        return v;
    };
    // The reference: each line of a storno through the cell change on its own.
    const int ref = storno(1);
    ASSERT_GT(ref, 0);
    poruke.poruke.clear();
    {
        std::vector<int> ids;
        RecordSet rs = stavke(ref, 0);
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) ids.push_back(rs.value(s("Sir_ID")).toInt());
        for (int id : ids) {
            RecordSet rs = stavke(ref, id);
            clsSir sir;
            IrStavke::IzmenaCelije(IrStavke::kKolicina, rs, zaglavlje(ref, magacin), sir, {});
        }
    }
    const std::vector<QString> poLiniji = tekstovi();
    EXPECT_EQ(poLiniji,
              (std::vector<QString>{s("Na lageru imate -3.5 kom"), s("Na lageru imate -1 kom")}));
    // Each line's base and tax to the cent: 666.53 + 133.31, 5 + 1, 10.02 + 2.00, 12.50 + 2.50.
    EXPECT_NEAR(vrednost(ref), -832.86, 1e-9);
    int naredbi[2] = {};
    for (int puta : {1, 2}) {
        SCOPED_TRACE(puta);
        const int st = storno(puta);
        ASSERT_GT(st, 0);
        RecordSet rs = stavke(st, 0);
        clsSir sir;
        poruke.poruke.clear();
        test::NaredbeSqlite n(db());
        IrStavke::ProdjiStorno(rs, zaglavlje(st, magacin), sir, {});
        naredbi[puta - 1] = n.zavrsi();
        std::vector<QString> ocekivano;
        for (int k = 0; k < puta; ++k)
            ocekivano.insert(ocekivano.end(), poLiniji.begin(), poLiniji.end());
        EXPECT_EQ(tekstovi(), ocekivano);
        EXPECT_NEAR(vrednost(st), puta * vrednost(ref), 1e-9);
    }
    if (!jePostgres()) EXPECT_EQ(naredbi[0], naredbi[1]);
}

class StavkeIRFajlDb : public StavkeIRDb {
  protected:
    bool uFajlu() const override { return true; }
};

// A storno walked by the line object that loaded the grid takes that read for its own on SQLite
// (one statement fewer) while nothing was written since; a line changed in between, by another
// connection or by this one, is walked as stored, and a change of the grid's list in memory is
// not taken for the stored line.
TEST_F(StavkeIRFajlDb, StornoSaCitanjemGrida) {
    const int rob = artikal("Vijak");
    pozicija(rob, 100, 10, 0, magacin);
    const int z = racun(magacin);
    stavka(z, rob, 3.333, 99.99);
    stavka(z, rob, 2, 50.01);
    const QString kDruga = s("StavkeIR druga");
    {
        QSqlDatabase druga = QSqlDatabase::cloneDatabase(db(), kDruga);
        ASSERT_TRUE(druga.open());
        // The storno's first line at the price 12.34, written on `d`.
        const auto cena = [&](const QSqlDatabase& d, int st) {
            Sql::izvrsi(
                d, s("UPDATE Si_Rac SET Sir_Cena = 12.34 WHERE Zir_Id = :z AND Sir_Red_Br = 1"),
                {{s("z"), st}});
        };
        struct Slucaj {
            const char* ime;
            std::function<void(clsSir&, int)> izmeni;
            double cena;  // of the first line as stored
            int naredbi;  // statements over a walk that reads its lines itself
        } slucajevi[] = {
            {"bez izmene", [](clsSir&, int) {}, 99.99, -1},
            {"druga veza", [&](clsSir&, int st) { cena(druga, st); }, 12.34, 1},
            {"ista veza", [&](clsSir&, int st) { cena(db(), st); }, 12.34, 1},
            {"lista u memoriji",
             [](clsSir& sir, int) {
                 sir.rsLista.MoveFirst();
                 sir.rsLista.setValue(s("Sir_Cena"), 12.34);
                 sir.rsLista.Update();
             },
             99.99, -1},
        };
        int citanjem = 0;  // a walk with a line object of its own
        {
            const int st = IrStavke::Kopiraj(z, true);
            RecordSet rs = stavke(st, 0);
            clsSir sir;
            test::NaredbeSqlite n(db());
            IrStavke::ProdjiStorno(rs, zaglavlje(st, magacin), sir, {});
            citanjem = n.zavrsi();
        }
        for (const Slucaj& c : slucajevi) {
            SCOPED_TRACE(c.ime);
            const int st = IrStavke::Kopiraj(z, true);
            ASSERT_GT(st, 0);
            clsSir sir;
            ASSERT_TRUE(sir.NapuniListu(st));
            RecordSet rs = IrLista::NapuniStavke(sir.rsLista, 1);
            c.izmeni(sir, st);
            test::NaredbeSqlite n(db());
            IrStavke::ProdjiStorno(rs, zaglavlje(st, magacin), sir, {});
            const int naredbi = n.zavrsi();
            if (!jePostgres()) EXPECT_EQ(naredbi, citanjem + c.naredbi);
            const int prva = id(s("SELECT Sir_Id FROM Si_Rac WHERE Zir_Id = :z AND Sir_Red_Br = 1"),
                                {{s("z"), st}});
            // The base and tax each to the cent.
            const double osnovica = ZaokruziNaParno(3.333 * c.cena, 2),
                         porez = ZaokruziNaParno(3.333 * c.cena * 0.2, 2);
            EXPECT_NEAR(kolona(prva, "Sir_Vrednost"), -(osnovica + porez), 1e-9);
            EXPECT_NEAR(kolona(prva, "Sir_Porez"), -porez, 1e-9);
            EXPECT_NEAR(
                broj(s("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z"), {{s("z"), st}}),
                -(3.333 * c.cena + 2 * 50.01) * 1.2, 0.005);
            EXPECT_NEAR(
                broj(s("SELECT SUM(Ip_Iznos) FROM Ir_Prihodi WHERE Zir_Id = :z"), {{s("z"), st}}),
                -(3.333 * c.cena + 2 * 50.01) * 1.2, 0.005);
        }
    }
    QSqlDatabase::removeDatabase(kDruga);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The tools: a difference on every discount (unbounded; cancelled adds 0), refusals of posted
// invoices and of a buyer who is no legal person, and the alphabetical order.
TEST_F(StavkeIRDb, Alati) {
    const int vijak = artikal("Vijak", 13, 0, 4), ekser = artikal("Ekser"),
              matica = artikal("Matica");
    const int z = racun(magacin);
    const int a = stavka(z, vijak, 1, 10, 5), b = stavka(z, ekser, 1, 10, 0),
              c = stavka(z, matica, 1, 10, 0);
    IrStavke::Racun r = zaglavlje(z, magacin);
    const auto walk = [&](double razlika) {
        RecordSet rs = stavke(z, a);
        clsSir sir;
        IrStavke::PromeniRabate(rs, r, sir, {}, [razlika](const RecordSet& red) {
            return red.value(s("Sir_Rabat")).toDouble() + razlika;
        });
        EXPECT_EQ(rs.AbsolutePosition(), 1);
    };
    walk(-2);
    EXPECT_DOUBLE_EQ(kolona(a, "Sir_Rabat"), 3);
    EXPECT_DOUBLE_EQ(kolona(b, "Sir_Rabat"), -2);
    EXPECT_NEAR(kolona(b, "Sir_Vrednost"), 12.24, 1e-9);
    walk(0);
    EXPECT_DOUBLE_EQ(kolona(a, "Sir_Rabat"), 3);

    struct Slucaj {
        const char* ime;
        bool knj, fin, kupac;
        int plId;
        std::vector<int> odgovori;
        bool dalje;
        QString poruka;
    } slucajevi[] = {
        {"proknjizen", true, false, false, kupac, {}, false, s("Ra~un je proknji`en!")},
        {"nalog", false, true, false, kupac, {}, false, s("Ra~un je proknji`en!")},
        {"fizicko lice", false, false, true, 0, {}, false, s("Kupac nije pravno lice!")},
        {"zatvoreno", false, false, false, kupac, {}, false, s("Jeste li sigurni?")},
        {"da", false, false, true, kupac, {modOpsti::IzlazDa}, true, s("Jeste li sigurni?")},
    };
    for (const Slucaj& x : slucajevi) {
        r.proknjizeno = x.knj;
        r.proknjizenoFin = x.fin;
        r.plId = x.plId;
        poruke.poruke.clear();
        poruke.odgovori.assign(x.odgovori.begin(), x.odgovori.end());
        EXPECT_EQ(IrStavke::PocetakAlata(r, x.kupac), x.dalje) << x.ime;
        ASSERT_EQ(poruke.poruke.size(), 1u) << x.ime;
        EXPECT_EQ(poruke.poruke[0].tekst, x.poruka) << x.ime;
    }

    IrStavke::SloziPoAbecedi(z);
    EXPECT_EQ(kolona(b, "Sir_Red_Br"), 1);
    EXPECT_EQ(kolona(c, "Sir_Red_Br"), 2);
    EXPECT_EQ(kolona(a, "Sir_Red_Br"), 3);
}

// The register offscreen: a typed quantity in the grid saved through the line, the gift
// button at the rounded average price, storno and a discount tool from the menus.
TEST_F(StavkeIRDb, GridRegistra) {
    const int rob = artikal("Vijak");
    pozicija(rob, 100, 12.345, 0, magacin);
    const int z = racun(magacin);
    const int st = stavka(z, rob, 1, 20);
    ostalo = [](QObject* o) {
        if (o->objectName() == QLatin1String("F_IR_Sel")) o->setProperty("blnSelektovati", true);
        return 1;
    };
    auto f = std::make_unique<F_Ir_Lista>();
    f->lngZirId = z;
    f->Show();
    QTableView* g = f->gridStavki();
    ASSERT_EQ(g->model()->rowCount(), 1);
    const int k = modRs::ModelGrida(g)->recordSet().indeksPolja(s("Sir_Kolicina"));
    g->setCurrentIndex(g->model()->index(0, k));
    ASSERT_TRUE(g->model()->setData(g->model()->index(0, k), s("7"), Qt::EditRole));
    EXPECT_DOUBLE_EQ(kolona(st, "Sir_Kolicina"), 7);
    EXPECT_NEAR(f->vrednost(s("Zir_Vrednost")).toDouble(), 7 * 20 * 1.2, 1e-9);

    poruke.odgovori = {modOpsti::IzlazDa};
    f->DugmeCelije(IrStavke::Pozicija(s("Sir_Poklon")));
    EXPECT_DOUBLE_EQ(kolona(st, "Sir_Cena"), 12.34);
    EXPECT_NE(kolona(st, "Sir_Poklon"), 0);

    // The storno's lines are negated; the change dialog closes without saving.
    poruke.poruke.clear();
    f->Storniranje();
    const int storno = id("SELECT MAX(Zir_Id) FROM Zi_Rac");
    ASSERT_NE(storno, z);
    EXPECT_NEAR(broj(s("SELECT Sir_Kolicina FROM Si_Rac WHERE Zir_Id = :z"), {{s("z"), storno}}),
                -7, 1e-9);
}

}  // namespace

namespace {

// A cell editor of the grid is open.
bool urednikOtvoren(QTableView* g) {
    for (QWidget* w : g->viewport()->findChildren<QWidget*>())
        if (w->isVisibleTo(g)) return true;
    return false;
}

// "Dodaj" through the chooser: the new line current with its quantity cell open; a refused
// insert opens no cell. "Ser." opens its chooser also on a posted invoice.
TEST_F(StavkeIRDb, DodavanjeUGridu) {
    const int rob = artikal("Vijak");
    pozicija(rob, 100, 10, 0, magacin);
    const int z = racun(magacin);
    stavka(z, artikal("Ekser"), 1, 20);
    auto f = otvori(z, rob, 33);
    QTableView* g = f->gridStavki();
    f->DodajNovuStavku();
    ASSERT_EQ(g->model()->rowCount(), 2);
    const RecordSet& rs = modRs::ModelGrida(g)->recordSet();
    EXPECT_EQ(g->currentIndex().column(), rs.indeksPolja(s("Sir_Kolicina")));
    EXPECT_TRUE(urednikOtvoren(g));
    EXPECT_DOUBLE_EQ(broj(s("SELECT Sir_Cena FROM Si_Rac WHERE Zir_Id = :z AND Rob_Id = :r"),
                          {{s("z"), z}, {s("r"), rob}}),
                     33);

    // Posted meanwhile: the insert is refused and no cell opens on the current line.
    poruke.odgovori = {modOpsti::IzlazDa};
    auto f2 = otvori(z, rob, 33);
    Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zir_Proknjizeno = -1 WHERE Zir_Id = :z"), {{s("z"), z}});
    QTableView* g2 = f2->gridStavki();
    g2->setCurrentIndex(g2->model()->index(0, 0));
    f2->DodajNovuStavku();
    EXPECT_EQ(id("SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = :z", {{s("z"), z}}), 2);
    EXPECT_FALSE(urednikOtvoren(g2));
    EXPECT_EQ(g2->currentIndex().column(), 0);

    prikazane.clear();
    auto f3 = otvori(z, rob);
    f3->gridStavki()->setCurrentIndex(f3->gridStavki()->model()->index(0, 0));
    f3->DugmeCelije(IrStavke::Pozicija(s("Sb_Broj")));
    EXPECT_TRUE(prikazane.contains(s("F_Serijski_Brojevi_Izbor")));
    poruke.poruke.clear();
    f3->DugmeCelije(IrStavke::Pozicija(s("Sir_Poklon")));
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("Dokument je proknji`en")});
}

}  // namespace

namespace {

// Under "FARM": a new line of an article with serial numbers shows their chooser, a typed
// quantity starts the next add (closed here without a choice); an entry the grid cannot take
// is reported as "Greska".
TEST_F(StavkeIRDb, FarmIGreskaUnosa) {
    sesija().strVrstaDelatnosti = s("FARM");
    const int rob = artikal("Vijak");
    pozicija(rob, 100, 10, 0, magacin);
    Sql::izvrsi(db(), s("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, 'S1')"),
                {{s("r"), rob}});
    const int z = racun(magacin);
    stavka(z, artikal("Ekser"), 1, 20);
    auto f = otvori(z, rob, 0, 1);
    QTableView* g = f->gridStavki();
    f->DodajNovuStavku();
    ASSERT_EQ(g->model()->rowCount(), 2);
    EXPECT_TRUE(prikazane.contains(s("F_Serijski_Brojevi_Izbor")));
    const QModelIndex i = g->currentIndex();
    ASSERT_TRUE(g->model()->setData(i, s("3"), Qt::EditRole));
    EXPECT_EQ(otvaranja, 2);  // the next add followed the quantity
    EXPECT_EQ(id("SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = :z", {{s("z"), z}}), 2);
    EXPECT_DOUBLE_EQ(broj(s("SELECT Sir_Kolicina FROM Si_Rac WHERE Zir_Id = :z AND Rob_Id = :r"),
                          {{s("z"), z}, {s("r"), rob}}),
                     3);

    poruke.poruke.clear();
    QAbstractItemDelegate* d = g->itemDelegate();
    QWidget* e = d->createEditor(g->viewport(), QStyleOptionViewItem(), i);
    ASSERT_NE(qobject_cast<QLineEdit*>(e), nullptr);
    qobject_cast<QLineEdit*>(e)->setText(s("x"));
    d->setModelData(e, g->model(), i);
    delete e;
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Stavka izlaznog ra~una"));
    EXPECT_EQ(poruke.poruke[0].tekst, s("Greska"));
}

}  // namespace
