// The asset stocktaking: the shortage and surplus of a line and its counted value, the header's
// checks, proposal, writers and delete with its lines, the transfer of the book state (its
// filters, a second transfer, a failure leaving the old lines), the register's rows and its
// opening of the lines, a typed count, and the two printed lists.
#include "assets/os/clsOS_BUS.h"
#include "assets/popis/F_SPopis_OS.h"
#include "assets/popis/F_ZPopis_OS_Det.h"
#include "assets/popis/F_ZPopis_OS_List.h"
#include "assets/popis/clsSPopisOS.h"
#include "assets/popis/clsZPopisOS.h"
#include "assets/popis/rptOSPopis.h"
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TekstoviStrana.h"
#include "tests/support/TestRukovalac.h"
#include "ui/RecordSetModel.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

using namespace zorel;

namespace {

#define S QStringLiteral

// Shortage and surplus by the archive's formulas, and the counted value, the book quantity 0
// counted as 1.
TEST(PopisOSRazlika, ManjakVisakIVrednostPopisa) {
    struct Slucaj {
        const char* opis;
        double k, p, v;
        double kolManjka, vrManjka, kolViska, vrViska, vrPopisa;
    } const slucajevi[] = {
        {"visak", 2, 3, 100.5, 0, 0, 1, 50.25, 150.75},
        {"manjak sa centima", 3, 1, 1234.56, 2, 823.04, 0, 0, 411.52},
        {"jednako", 4, 4, 99.99, 0, 0, 0, 0, 99.99},
        {"rucno dodata", 0, 1, 0, 0, 0, 1, 0, 0},
        {"knjigovodstveno nula sa vrednoscu", 0, 2, 10.01, 0, 0, 2, 20.02, 20.02},
        {"razlomljena kolicina", 3.333, 1, 99.99, 2.333, 69.99, 0, 0, 30.0},
        {"popisano nula", 2, 0, 50, 2, 50, 0, 0, 0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const rptOSPopis::Razlika r = rptOSPopis::Izracunaj(c.k, c.p, c.v);
        EXPECT_NEAR(r.kolicinaManjka, c.kolManjka, 1e-9);
        EXPECT_NEAR(r.vrednostManjka, c.vrManjka, 0.005);
        EXPECT_NEAR(r.kolicinaViska, c.kolViska, 1e-9);
        EXPECT_NEAR(r.vrednostViska, c.vrViska, 0.005);
        EXPECT_NEAR(rptOSPopis::VrednostPopisa(c.k, c.p, c.v), c.vrPopisa, 0.005);
    }
}

TEST(PopisOSZaglavlje, ProvereDijalogaIMesto) {
    using D = F_ZPopis_OS_Det;
    EXPECT_EQ(D::ProveriUnos({.datum = false, .redBr = S("")}), S("Obavezan unos datuma"));
    EXPECT_EQ(D::ProveriUnos({.datum = true, .redBr = S("  ")}), S("Obavezan redni broj"));
    EXPECT_EQ(D::ProveriUnos({.datum = true, .redBr = S("2a")}), S("Neispravan redni broj"));
    EXPECT_EQ(D::ProveriUnos({.datum = true, .redBr = S(" 12 ")}), QString());
    // The location replaces the unit as the place of the count.
    EXPECT_EQ(rptOSPopis::MestoPopisa(S("01"), S("Uprava"), S("")), S("01:Uprava"));
    EXPECT_EQ(rptOSPopis::MestoPopisa(S("01"), S("Uprava"), S("Hala 2")), S("Hala 2"));
    EXPECT_EQ(rptOSPopis::MestoPopisa(S(""), S(""), S("")), QString());
    EXPECT_EQ(rptOSPopis::TekstDatuma(QDate(2026, 6, 15)),
              S("sa stanjem na dan 15.06.2026 godine"));
    EXPECT_EQ(F_ZPopis_OS_List::OpisPopisa(3, QDateTime(QDate(2026, 6, 5), QTime())),
              S("Popis br.  3, datum:05.06.2026"));
}

class PopisOSDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 15), QTime(10, 0)); });
        ojA =
            id(S("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
                 "VALUES (1, '01', 'Uprava') RETURNING Oj_Id"));
        ojB =
            id(S("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
                 "VALUES (1, '02', 'Magacin') RETURNING Oj_Id"));
        losA =
            id(S("INSERT INTO Lokacije_OS (Kom_Id, Los_Red_Br, Los_NAZIV) "
                 "VALUES (1, 1, 'Hala 1') RETURNING Los_Id"));
        losB =
            id(S("INSERT INTO Lokacije_OS (Kom_Id, Los_Red_Br, Los_NAZIV) "
                 "VALUES (1, 2, 'Hala 2') RETURNING Los_Id"));
        grupa =
            id(S("INSERT INTO Amortizacione_Grupe (Va_Id, Amgr_Sifra, Amgr_Naziv, "
                 "Amgr_Stopa_Amortizacije) VALUES (1, 'G1', 'Racunari', 12.5) "
                 "RETURNING Amgr_Id"));
        konto =
            id(S("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) "
                 "VALUES (1, '0230', 'Oprema') RETURNING Kon_Id"));
        kategorija =
            id(S("INSERT INTO Kategorije_OS (Kaos_Sifra, Kaos_Naziv) "
                 "VALUES ('01', 'Oprema') RETURNING Kaos_Id"));
        status2 =
            id(S("INSERT INTO Status_OS (Stos_Sifra, Stos_Naziv, Stos_Amortizacija, "
                 "Stos_Aktivno) VALUES ('2', 'Van funkcije', 0, 0) RETURNING Stos_Id"));
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        TestKuka::postavi(0);
        Sat::postavi({});
        sesija().strVrstaDelatnosti.clear();
        sesija().blnKorisnickeAktivnosti = false;
        BazaTest::TearDown();
    }
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    struct Sredstvo {
        const char* broj;
        int oj, los, kolicina = 2, status = 1;
        bool do5god = false;
        double nabavna = 1234.56, otpisana = 333.33;
    };
    int sredstvo(const Sredstvo& s) {
        OsnovnoSredstvo z;
        z.lngAmgrId = grupa;
        z.lngVaId = 1;
        z.lngStosId = s.status == 1 ? 1 : status2;
        z.lngKaosId = kategorija;
        z.lngOjId = s.oj;
        z.lngLosId = s.los;
        z.lngKonId = konto;
        z.lngJmId = 750;
        z.lngRedBr = id(S("SELECT COALESCE(MAX(Os_Red_Br), 0) + 1 FROM Osnovna_Sredstva"));
        z.strInventarniBroj = QLatin1String(s.broj);
        z.strNaziv = S("Sto ") + QLatin1String(s.broj);
        z.dblStopaAmortizacije = 12.5;
        z.lngKolicina = s.kolicina;
        z.dtDatumNabavke = QDateTime(QDate(2026, 1, 15), QTime());
        z.dblFakturnaVrednost = z.dblNabavnaVrednost = s.nabavna;
        z.dblOtpisanaVrednost = s.otpisana;
        z.dblTrenutnaVrednost = s.nabavna - s.otpisana;
        return clsOS_BUS().Dodaj(z, s.do5god, false);
    }
    int popis(int redBr, const QDate& d, int oj = 0, int los = 0) {
        clsZPopisOS z;
        z.lngRbr = redBr;
        z.datDatum = QDateTime(d, QTime());
        z.lngOjId = oj;
        z.lngLosId = los;
        return z.Dodaj();
    }
    int stavka(int zpos, int os, double k, double p, double v) {
        clsSPopisOS st;
        st.PostaviInicijalneVrednosti(zpos);
        st.lngOsId = os;
        st.dblStanjeKnj = k;
        st.dblStanjePopis = p;
        st.dblVrednost = v;
        return st.Dodaj(zpos);
    }
    // Inventory number, both quantities and the value of each line, by inventory number.
    QStringList stavke(int zpos) {
        QStringList l;
        RecordSet q = Sql::upit(db(),
                                S("SELECT o.Os_Inventarni_Broj, s.Spos_Stanje_Knj, "
                                  "s.Spos_Stanje_Popis, s.Spos_Vrednost FROM Stv_Popis_OS s "
                                  "JOIN Osnovna_Sredstva o ON o.Os_Id = s.Os_Id "
                                  "WHERE s.Zpos_Id = :z ORDER BY o.Os_Inventarni_Broj, s.Spos_Id"),
                                {{S("z"), zpos}});
        for (q.MoveFirst(); !q.Eof(); q.MoveNext())
            l << q.value(0).toString() + S(" ") + QString::number(q.value(1).toDouble()) + S("/") +
                     QString::number(q.value(2).toDouble()) + S(" ") +
                     QString::number(q.value(3).toDouble(), 'f', 2);
        return l;
    }
    // The texts of the print shown, and whether it lies in landscape.
    QStringList stampa(const std::function<void()>& f, bool* polozeno = nullptr) {
        std::shared_ptr<report::StranicaModel> m;
        Modalno::postaviRukovaoca([&](QObject* o) {
            if (auto* v = qobject_cast<Izv_Opsti*>(o)) m = v->rptIzvor;
            return 0;
        });
        f();
        Modalno::postaviRukovaoca({});
        if (m && polozeno) *polozeno = m->sirinaPapira() > m->visinaPapira();
        return test::tekstoviStrana(m);
    }

    int ojA = 0, ojB = 0, losA = 0, losB = 0, grupa = 0, konto = 0, kategorija = 0, status2 = 0;
    test::SrpskiLokalUTestu lokal_;
    test::TestRukovalac poruke;
    test::OdgovoriIzbora izbori;
};

class StavkePopisaOS : public F_SPopis_OS {
  public:
    using F_SPopis_OS::Dodaj;
    using F_SPopis_OS::RedIzmenjen;
};

class ListaPopisaOS : public F_ZPopis_OS_List {
  public:
    using F_ZPopis_OS_List::Brisi;
    using F_ZPopis_OS_List::Izmeni;
};

// The first stocktaking of a year is proposed 1 whatever earlier years hold; a zero date is
// refused with the class's message; the header reads back with its names; deleting it deletes
// its lines.
TEST_F(PopisOSDb, ZaglavljeBrojDatumIBrisanje) {
    ASSERT_GT(popis(7, QDate(2025, 12, 31)), 0);
    clsZPopisOS z;
    ASSERT_TRUE(z.PostaviInicSvojstva());
    EXPECT_EQ(z.lngRbr, 1);
    EXPECT_EQ(z.datDatum.date(), QDate(2026, 6, 15));
    EXPECT_EQ(z.lngOjId, 0);

    z.datDatum = QDateTime();
    EXPECT_EQ(z.Dodaj(), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, S("Popis"));
    EXPECT_EQ(poruke.poruke[0].tekst, S("Datum je obavezan za unos!"));
    EXPECT_EQ(z.Izmeni(1), 0);
    poruke.poruke.clear();

    const int p = popis(1, QDate(2026, 3, 1), ojA, losB);
    ASSERT_GT(p, 0);
    ASSERT_TRUE(z.PostaviInicSvojstva());
    EXPECT_EQ(z.lngRbr, 2);
    clsZPopisOS r;
    ASSERT_TRUE(r.PostaviSvojstva(p));
    EXPECT_EQ(r.lngRbr, 1);
    EXPECT_EQ(r.strOjSifra + S("/") + r.strOjNaziv + S("/") + QString::number(r.lngLosRbr) +
                  S("/") + r.strLosNaziv,
              S("01/Uprava/2/Hala 2"));
    r.lngOjId = 0;
    r.lngRbr = 5;
    EXPECT_EQ(r.Izmeni(p), p);
    ASSERT_TRUE(r.PostaviSvojstva(p));
    EXPECT_EQ(r.lngOjId, 0);
    EXPECT_EQ(r.strOjNaziv, QString());
    EXPECT_EQ(r.lngRbr, 5);
    EXPECT_TRUE(
        Sql::skalar(db(), S("SELECT Oj_Id FROM Zag_Popis_OS WHERE Zpos_Id = :p"), {{S("p"), p}})
            .isNull());

    const int os = sredstvo({"100", ojA, losA});
    ASSERT_GT(stavka(p, os, 2, 1, 99.99), 0);
    ASSERT_GT(stavka(p, os, 3.333, 3.333, 99.99), 0);  // an asset may stand twice
    EXPECT_EQ(stavke(p).size(), 2);
    EXPECT_TRUE(clsZPopisOS().Brisi(p));
    EXPECT_EQ(stavke(p), QStringList());
    EXPECT_FALSE(clsZPopisOS().Brisi(p));
    EXPECT_TRUE(poruke.poruke.empty());
}

// One line per asset of status 1 with a quantity today, of the stocktaking's unit and location
// (0: all), ordinary or small inventory; both quantities the book quantity, the present value.
TEST_F(PopisOSDb, PrebacivanjeKnjigovodstvenogStanja) {
    sredstvo({"101", ojA, losA, 3});
    sredstvo({"102", ojA, losB, 2, 1, false, 99.99, 0});
    sredstvo({"103", ojB, losA});
    sredstvo({"104", ojA, losA, 2, 2});        // another status
    sredstvo({"105", ojA, losA, 0});           // nothing in the books
    sredstvo({"106", ojA, losA, 1, 1, true});  // small inventory
    struct Slucaj {
        const char* opis;
        int oj, los;
        bool do5god;
        QStringList linije;
    } const slucajevi[] = {
        {"sve",
         0,
         0,
         false,
         {S("101 3/3 901.23"), S("102 2/2 99.99"), S("103 2/2 901.23"), S("107 2/2 901.23")}},
        {"jedinica", ojA, 0, false, {S("101 3/3 901.23"), S("102 2/2 99.99")}},
        {"lokacija", 0, losA, false, {S("101 3/3 901.23"), S("103 2/2 901.23")}},
        {"jedinica i lokacija", ojA, losB, false, {S("102 2/2 99.99")}},
        {"sitan inventar", 0, 0, true, {S("106 1/1 901.23")}},
    };
    const int p = popis(1, QDate(2026, 6, 15));
    const int os = sredstvo({"107", ojB, losB});
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // Lines there before are replaced, typed counts too.
        ASSERT_GT(stavka(p, os, 5, 4, 1), 0);
        EXPECT_EQ(clsSPopisOS().PrebaciKnjigovodstvenoStanje(p, c.oj, c.los, c.do5god),
                  c.linije.size());
        EXPECT_EQ(stavke(p), c.linije);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// A transfer that fails at any step leaves the lines as they were; then it runs whole.
TEST_F(PopisOSDb, PrebacivanjeKojePadneOstavljaStareStavke) {
    for (const char* b : {"201", "202", "203"}) sredstvo({b, ojA, losA, 2});
    const int p = popis(1, QDate(2026, 6, 15));
    const int os = sredstvo({"299", ojB, losB, 1});
    ASSERT_GT(stavka(p, os, 1, 0, 12.34), 0);
    const QStringList pre = stavke(p);
    bool pao = true;
    int padova = 0;
    for (int n = 1; pao && n < 60; ++n) {
        SCOPED_TRACE(n);
        TestKuka::postavi(n);
        const int r = clsSPopisOS().PrebaciKnjigovodstvenoStanje(p, 0, 0, false);
        TestKuka::postavi(0);
        pao = r < 0;
        padova += int(pao);
        if (pao) {
            EXPECT_EQ(stavke(p), pre);
        } else {
            EXPECT_EQ(r, 4);
        }
    }
    EXPECT_FALSE(pao);
    EXPECT_GE(padova, 3);  // the read, the transaction's start and its commit
    EXPECT_EQ(stavke(p).size(), 4);
}

// Adding, changing and deleting a header or one line each log their row; a transfer logs each
// new line as added; deleting every line logs nothing.
TEST_F(PopisOSDb, AktivnostiKorisnika) {
    sesija().blnKorisnickeAktivnosti = true;
    ASSERT_EQ(Sql::izvrsi(db(), S("UPDATE Tabele SET Tab_Dodaj = -1, Tab_Izmeni = -1, "
                                  "Tab_Brisi = -1 WHERE Tab_Naziv IN ('Zag_Popis_OS', "
                                  "'Stv_Popis_OS')")),
              2);
    const auto broj = [&](const char* tabela, int vrsta) {
        return id(S("SELECT COUNT(*) FROM Korisnicke_Aktivnosti WHERE Ka_Tabela = :t "
                    "AND Tka_Id = :v"),
                  {{S("t"), QLatin1String(tabela)}, {S("v"), vrsta}});
    };
    sredstvo({"601", ojA, losA});
    sredstvo({"602", ojA, losA});
    const int p = popis(1, QDate(2026, 6, 15));
    clsZPopisOS z;
    ASSERT_TRUE(z.PostaviSvojstva(p));
    EXPECT_EQ(z.Izmeni(p), p);
    EXPECT_EQ(clsSPopisOS().PrebaciKnjigovodstvenoStanje(p, 0, 0, false), 2);
    const int l = id(S("SELECT MIN(Spos_Id) FROM Stv_Popis_OS WHERE Zpos_Id = :p"), {{S("p"), p}});
    clsSPopisOS st;
    ASSERT_TRUE(st.PostaviSvojstva(l));
    EXPECT_EQ(st.Izmeni(l), l);
    EXPECT_TRUE(st.Brisi(l));
    EXPECT_TRUE(st.BrisiSveStavke(p));
    EXPECT_TRUE(z.Brisi(p));
    sesija().blnKorisnickeAktivnosti = false;
    EXPECT_EQ(broj("Zag_Popis_OS", 1), 1);
    EXPECT_EQ(broj("Zag_Popis_OS", 2), 1);
    EXPECT_EQ(broj("Zag_Popis_OS", 3), 1);
    EXPECT_EQ(broj("Stv_Popis_OS", 1), 2);
    EXPECT_EQ(broj("Stv_Popis_OS", 2), 1);
    EXPECT_EQ(broj("Stv_Popis_OS", 3), 1);
}

// The transfer from the lines screen: in "BREM" the choice of small inventory; the grid then
// shows the new lines. A typed count is stored at once and the counted value follows it; the
// book value column takes nothing from the grid.
TEST_F(PopisOSDb, EkranStavkiPrebacivanjeIKucanje) {
    sredstvo({"301", ojA, losA, 3});
    sredstvo({"302", ojA, losA, 1, 1, true});
    const int p = popis(1, QDate(2026, 6, 15), ojA, losA);
    sesija().strVrstaDelatnosti = S("BREM");
    izbori.izbori[S("Izb_Opcije")].push_back([](QObject*) { izbori::opcije().lngOpcija = 2; });
    StavkePopisaOS f;
    f.lngZposId = p;
    f.lngOjId = ojA;
    f.lngLosId = losA;
    f.strZps = F_ZPopis_OS_List::OpisPopisa(1, QDateTime(QDate(2026, 6, 15), QTime()));
    f.Show();
    const QLabel* panel = f.findChild<QLabel*>(S("Panel2"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->text(), S("Popis br.  1, datum:15.06.2026"));
    f.PrebaciKnjigovodstvenoStanje();
    EXPECT_EQ(std::count(izbori.prikazane.begin(), izbori.prikazane.end(), S("Izb_Opcije")), 1);
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.vrednost(S("Os_Inventarni_Broj")).toString(), S("302"));

    sesija().strVrstaDelatnosti.clear();
    f.PrebaciKnjigovodstvenoStanje();
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.vrednost(S("Os_Inventarni_Broj")).toString(), S("301"));
    EXPECT_EQ(f.vrednost(S("Kon_Konto")).toString(), S("0230"));
    EXPECT_NEAR(f.vrednost(S("Vrednost_Popis")).toDouble(), 901.23, 0.005);

    RecordSetModel* m = f.model();
    const auto kucaj = [&](const char* polje, double v) {
        for (int i = 0; i < m->columnCount(); ++i)
            if (m->imePolja(i).compare(QLatin1String(polje), Qt::CaseInsensitive) == 0)
                return m->setData(m->index(0, i), v, Qt::EditRole);
        return false;
    };
    ASSERT_TRUE(kucaj("Spos_Stanje_Popis", 1));
    EXPECT_NEAR(f.vrednost(S("Vrednost_Popis")).toDouble(), 300.41, 0.005);
    EXPECT_EQ(stavke(p), QStringList{S("301 3/1 901.23")});
    kucaj("Vrednost_Knj", 5);  // not a typed cell: nothing stored
    EXPECT_EQ(stavke(p), QStringList{S("301 3/1 901.23")});
    EXPECT_TRUE(poruke.poruke.empty());
}

// A line added by hand has both quantities and the value 0; its counted value stays 0.
TEST_F(PopisOSDb, StavkaPoSredstvu) {
    const int os = sredstvo({"401", ojA, losA});
    const int p = popis(1, QDate(2026, 6, 15));
    StavkePopisaOS f;
    f.lngZposId = p;
    f.Show();
    izbori.izbori[S("F_OS_Izbor")].push_back([&](QObject* o) { o->setProperty("Os_Id", os); });
    f.Dodaj();
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(stavke(p), QStringList{S("401 0/0 0.00")});
    clsSPopisOS st;
    ASSERT_TRUE(st.PostaviSvojstva(f.vrednost(S("Spos_ID")).toInt()));
    st.dblStanjePopis = 2;
    EXPECT_GT(st.Izmeni(st.lngSposId), 0);
    ASSERT_TRUE(st.PostaviSvojstva(st.lngSposId));
    EXPECT_DOUBLE_EQ(st.dblVrednostPopis, 0);
    EXPECT_EQ(st.strInvBroj, S("401"));
}

// The register: a changed header read again even when the dialog is cancelled; "Stavke" opens
// the lines of the current stocktaking with its unit, location and description; a deleted one
// leaves the grid.
TEST_F(PopisOSDb, RegistarIzmenaStavkeIBrisanje) {
    const int p = popis(4, QDate(2026, 6, 5), ojA, losB);
    ListaPopisaOS l;
    l.Show();
    ASSERT_EQ(l.brojRedova(), 1);
    EXPECT_EQ(l.vrednost(S("Los_Naziv")).toString(), S("Hala 2"));
    Sql::izvrsi(db(), S("UPDATE Zag_Popis_OS SET Zpos_Red_Br = 9 WHERE Zpos_Id = :p"),
                {{S("p"), p}});
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    l.Izmeni();
    EXPECT_EQ(l.vrednost(S("Zpos_Red_Br")).toInt(), 9);

    QVariantMap otvoreno;
    Modalno::postaviRukovaoca([&](QObject* o) {
        for (const char* k : {"lngZposId", "lngOjId", "lngLosId", "strZps"})
            otvoreno.insert(QLatin1String(k), o->property(k));
        return 0;
    });
    l.OtvoriStavke();
    EXPECT_EQ(otvoreno.value(S("lngZposId")).toInt(), p);
    EXPECT_EQ(otvoreno.value(S("lngOjId")).toInt(), ojA);
    EXPECT_EQ(otvoreno.value(S("lngLosId")).toInt(), losB);
    EXPECT_EQ(otvoreno.value(S("strZps")).toString(), S("Popis br.  9, datum:05.06.2026"));
    Modalno::postaviRukovaoca({});

    poruke.odgovori = {modOpsti::IzlazDa};
    l.Brisi();
    EXPECT_EQ(l.brojRedova(), 0);
    EXPECT_EQ(Sql::skalar(db(), S("SELECT COUNT(*) FROM Zag_Popis_OS")).toInt(), 0);
}

// The field list shows the grid's lines in its order, the book quantity only on "Da"; the
// archive list the lines the filtered grid shows, with the place of the count, the date, the
// shortages and surpluses and their values.
TEST_F(PopisOSDb, TerenskaIArhivskaLista) {
    const int a = sredstvo({"501", ojA, losA, 3});
    const int b = sredstvo({"502", ojA, losA, 2});
    const int p = popis(1, QDate(2026, 6, 15), ojA, losB);
    stavka(p, a, 3, 1, 1234.56);
    stavka(p, b, 2, 3, 100.5);
    StavkePopisaOS f;
    f.lngZposId = p;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);

    bool polozeno = true;
    poruke.odgovori = {modOpsti::IzlazNe};
    QStringList t = stampa([&] { f.StampajTerenskuListu(); }, &polozeno);
    EXPECT_FALSE(polozeno);
    EXPECT_TRUE(t.contains(S("POPISNA LISTA")));
    EXPECT_TRUE(t.contains(S("Hala 2")));
    EXPECT_TRUE(t.contains(S("sa stanjem na dan 15.06.2026 godine")));
    EXPECT_TRUE(t.contains(S("Sto 501")));
    EXPECT_TRUE(t.contains(S("Oprema")));
    EXPECT_FALSE(t.contains(S("3"))) << t.join(S("|")).toStdString();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, S("Popis"));
    poruke.odgovori = {modOpsti::IzlazDa};
    t = stampa([&] { f.StampajTerenskuListu(); });
    EXPECT_TRUE(t.contains(S("3"))) << t.join(S("|")).toStdString();

    t = stampa([&] { f.StampajZaArhivu(); }, &polozeno);
    EXPECT_TRUE(polozeno);
    for (const char* x : {"Sto 501", "Sto 502", "1.234,56", "823,04", "50,25", "100,50"})
        EXPECT_TRUE(t.contains(QLatin1String(x))) << x << " " << t.join(S("|")).toStdString();

    f.PrikaziFilter(true);
    f.txtFilter(1)->setText(S("502"));
    f.Filtriraj();
    ASSERT_EQ(f.brojRedova(), 1);
    t = stampa([&] { f.StampajZaArhivu(); });
    EXPECT_TRUE(t.contains(S("Sto 502")));
    EXPECT_FALSE(t.contains(S("Sto 501")));
    EXPECT_FALSE(t.contains(S("823,04")));
}

#undef S

}  // namespace
