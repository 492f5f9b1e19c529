// The interest calculation run: a table of scenarios (rates, payments and the lines they give),
// the whole-or-nothing run under injected failures, and the members' results.
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "data/Zaokruzi.h"
#include "finance/kamate/clsObracunKamata.h"
#include "tests/finance/PodaciUplata.h"

#include <algorithm>
#include <cmath>
#include "data/Tekst.h"

using namespace zorel;
using test::dan;

namespace {

double f(double stopa, int dana, int mesec) {
    return std::pow(1 + stopa / 100, double(dana) / mesec) - 1;
}

// A line as the run writes it.
struct Linija {
    const char* opis;
    QDate od, doD;
    int dana;
    double staro, uplata, novo, stopa, kamata;
};

enum class Vrsta { Kucana, Banka, Blagajna, BezDatuma };
struct Placanje {
    QDate datum;
    double iznos;
    Vrsta vrsta;
};
struct Stopa {
    QDate od;
    double stopa;
};

struct Scenario {
    const char* ime;
    bool interni;
    int tip;
    double fiksna;
    std::vector<Stopa> stope;  // general rates (kind 0) or the agreed ones (kind 2)
    QDate valuta, doDana;
    double dug, placeno;
    std::vector<Placanje> uplate;
    // Expected stretch lines, in order; each interest from its line (the rate is the factor's).
    std::vector<Linija> linije;
    bool faliStopa = false;
};

QDate d(int m, int dd) { return QDate(2026, m, dd); }
QDateTime dtObracunKamata(const QDate& x) {
    return x.isValid() ? QDateTime(x, QTime(0, 0)) : QDateTime();
}

// Each line's interest from the balance it earns on, the factor from its rate and length, stored
// to the cent; the balances carry it unrounded.
Linija L(const char* opis, QDate od, QDate doD, int dana, double staro, double uplata, double novo,
         double stopa) {
    const double k = novo > 0 ? f(stopa, dana, od.daysInMonth()) * novo : 0;
    return {opis, od, doD, dana, staro, uplata, novo, stopa, ZaokruziNaParno(k, 2)};
}

std::vector<Scenario> scenariji() {
    std::vector<Scenario> v;
    // 1000 at 2 % a month, due 10 March, to 31 March.
    v.push_back({"primer",
                 false,
                 1,
                 2,
                 {},
                 d(3, 10),
                 d(3, 31),
                 1000,
                 0,
                 {},
                 {L("", d(3, 11), d(3, 31), 21, 1000, 0, 1000, 2)}});
    {
        // Several months: each month's interest is added before the next.
        Scenario sc{"vise meseci", false, 0,  0, {{d(1, 1), 1.5}}, d(1, 20), d(3, 15),
                    1000,          0,     {}, {}};
        const double k1 = f(1.5, 11, 31) * 1000, b2 = 1000 + k1;
        const double k2 = f(1.5, 28, 28) * b2, b3 = b2 + k2;
        sc.linije = {L("", d(1, 21), d(1, 31), 11, 1000, 0, 1000, 1.5),
                     L("", d(2, 1), d(2, 28), 28, b2, 0, b2, 1.5),
                     L("", d(3, 1), d(3, 15), 15, b3, 0, b3, 1.5)};
        v.push_back(sc);
    }
    {
        // A payment mid-month closes the stretch before it and is shown on the next.
        Scenario sc{"uplata sredinom meseca",         false, 1, 2, {}, d(3, 10), d(3, 31), 1000, 0,
                    {{d(3, 20), 300, Vrsta::Kucana}}, {}};
        const double k1 = f(2, 9, 31) * 1000, staro = 1000 + k1;
        sc.linije = {L("", d(3, 11), d(3, 19), 9, 1000, 0, 1000, 2),
                     L("Uplata", d(3, 20), d(3, 31), 12, staro, 300, staro - 300, 2)};
        v.push_back(sc);
    }
    {
        // A bank payment on the first day of a stretch: a line of 0 days before it.
        Scenario sc{"banka prvog dana",
                    true,
                    1,
                    2,
                    {},
                    d(2, 20),
                    d(3, 31),
                    1000,
                    0,
                    {{d(3, 1), 200, Vrsta::Banka}},
                    {}};
        const double b = 1000 + f(2, 8, 28) * 1000;
        sc.linije = {L("", d(2, 21), d(2, 28), 8, 1000, 0, 1000, 2),
                     L("", d(3, 1), d(3, 1), 0, b, 0, b, 2),
                     L("Izvod br. 7/26 uplata", d(3, 1), d(3, 31), 31, b, 200, b - 200, 2)};
        v.push_back(sc);
    }
    {
        // A typed payment on the first day: no line before it.
        Scenario sc{"kucana prvog dana",
                    false,
                    1,
                    2,
                    {},
                    d(2, 20),
                    d(3, 31),
                    1000,
                    0,
                    {{d(3, 1), 200, Vrsta::Kucana}},
                    {}};
        const double b = 1000 + f(2, 8, 28) * 1000;
        sc.linije = {L("", d(2, 21), d(2, 28), 8, 1000, 0, 1000, 2),
                     L("Uplata", d(3, 1), d(3, 31), 31, b, 200, b - 200, 2)};
        v.push_back(sc);
    }
    {
        // A new rate on the 15th splits the stretch; the second part earns on the first's.
        Scenario sc{"promena stope",
                    false,
                    0,
                    0,
                    {{d(1, 1), 1}, {d(3, 15), 2}},
                    d(2, 28),
                    d(3, 31),
                    1000,
                    0,
                    {},
                    {}};
        const double b = 1000 + f(1, 14, 31) * 1000;
        sc.linije = {L("", d(3, 1), d(3, 14), 14, 1000, 0, 1000, 1),
                     L("", d(3, 15), d(3, 31), 17, b, 0, b, 2)};
        v.push_back(sc);
        // A second change within the stretch is not split again.
        sc.ime = "dve promene";
        sc.stope.push_back({d(3, 25), 3});
        v.push_back(sc);
        // The agreed rates of the calculation itself.
        sc.ime = "dogovorne";
        sc.tip = 2;
        sc.stope = {{d(1, 1), 1}, {d(3, 15), 2}};
        v.push_back(sc);
    }
    // The last day before the first: the opening line alone.
    v.push_back({"L pre F", false, 1, 2, {}, d(3, 20), d(3, 10), 1000, 100, {}, {}});
    {
        // Payments past the debt: the balance goes below 0 and earns nothing.
        Scenario sc{"ispod nule",
                    false,
                    1,
                    2,
                    {},
                    d(3, 10),
                    d(4, 30),
                    1000,
                    0,
                    {{d(3, 20), 1500, Vrsta::Kucana}},
                    {}};
        const double staro = 1000 + f(2, 9, 31) * 1000, novo = staro - 1500;
        sc.linije = {L("", d(3, 11), d(3, 19), 9, 1000, 0, 1000, 2),
                     L("Uplata", d(3, 20), d(3, 31), 12, staro, 1500, novo, 2),
                     L("", d(4, 1), d(4, 30), 30, novo, 0, novo, 2)};
        v.push_back(sc);
    }
    {
        // A cash payment is dated by its cash document (and is not a bank payment); an
        // undated one and one before the due date are left out.
        Scenario sc{"blagajna i bez datuma",
                    true,
                    1,
                    2,
                    {},
                    d(3, 10),
                    d(3, 31),
                    1000,
                    0,
                    {{d(3, 5), 100, Vrsta::Banka},
                     {d(3, 20), 300, Vrsta::Blagajna},
                     {QDate(), 50, Vrsta::BezDatuma}},
                    {}};
        const double staro = 1000 + f(2, 9, 31) * 1000;
        sc.linije = {L("", d(3, 11), d(3, 19), 9, 1000, 0, 1000, 2),
                     L("Izvod br.  ", d(3, 20), d(3, 31), 12, staro, 300, staro - 300, 2)};
        v.push_back(sc);
    }
    // No rate for January: the run stops.
    v.push_back(
        {"fali stopa", false, 0, 0, {{d(3, 1), 1}}, d(1, 10), d(3, 31), 1000, 0, {}, {}, true});
    v.push_back({"fiksna 0", false, 1, 0, {}, d(3, 10), d(3, 31), 1000, 0, {}, {}, true});
    // A rate that ends within a stretch is missing there as well.
    v.push_back({"stopa 0 u delu",
                 false,
                 0,
                 0,
                 {{d(1, 1), 1}, {d(3, 15), 0}},
                 d(2, 28),
                 d(3, 31),
                 1000,
                 0,
                 {},
                 {},
                 true});
    return v;
}

class ObracunKamataDb : public test::UplateTest {
  protected:
    void SetUp() override {
        UplateTest::SetUp();
        kupac_ = partner("Kupac");
    }

    void stopa(int zokId, const QDate& od, double st) {
        Sql::izvrsi(db(),
                    s("INSERT INTO Kamatne_Stope (Zok_Id, Ks_Red_Br, Ks_Datum, Ks_Stopa) VALUES "
                      "(:z, 0, :d, :s)"),
                    {{s("z"), zokId}, {s("d"), QDateTime(od, QTime(0, 0))}, {s("s"), st}});
    }

    int faktura(const QDate& datum, const QDate& valuta, double vrednost, const char* broj) {
        return id(
            "INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
            "Zir_Valuta, Zir_Vrednost, Zir_Br_Dok_Ponovljen) VALUES (1, :p, "
            "(SELECT COALESCE(MAX(Zir_Red_Br), 0) + 1 FROM Zi_Rac), :b, :d, :v, :x, "
            "(SELECT COUNT(*) + 1 FROM Zi_Rac)) RETURNING Zir_Id",
            {{s("p"), kupac_},
             {s("b"), QLatin1String(broj)},
             {s("d"), QDateTime(datum, QTime(0, 0))},
             {s("v"), QDateTime(valuta, QTime(0, 0))},
             {s("x"), vrednost}});
    }

    // A link paying the invoice from a statement (numbered "7/26", note "uplata"), a cash
    // document or an undated statement.
    void plati(int zirId, int rataId, const Placanje& p) {
        const char* kolona = zirId > 0 ? "Zir_Id" : "Rata_Id";
        const int dok = zirId > 0 ? zirId : rataId;
        if (p.vrsta == Vrsta::Blagajna) {
            const int b = stavkaBlagajne(blagajna(dtObracunKamata(p.datum)), p.iznos, 0, kupac_);
            veza(0, b, kolona, dok, 0, p.iznos);
            return;
        }
        const int z = izvod(p.vrsta == Vrsta::BezDatuma ? QDateTime() : dtObracunKamata(p.datum));
        Sql::izvrsi(db(), s("UPDATE Zag_Izv SET Ziz_Br_Dok = '7/26' WHERE Ziz_Id = :z"),
                    {{s("z"), z}});
        const int st = stavka(z, 0, p.iznos, kupac_);
        Sql::izvrsi(db(), s("UPDATE Stv_Izv SET Siz_Napomena = 'uplata' WHERE Siz_Id = :s"),
                    {{s("s"), st}});
        veza(st, 0, kolona, dok, 0, p.iznos);
    }

    int internih_ = 0, usluznih_ = 0;
    // Each calculation its own ordinal and number in its family, the first 1 and "001/26".
    int napravi(const Scenario& sc) {
        const int zirId = sc.interni ? faktura(d(1, 5), sc.valuta, sc.dug, "15/26") : 0;
        const int rb = ++(sc.interni ? internih_ : usluznih_);
        const int zok =
            k.Dodaj(kupac_, 0, zirId, 0, rb,
                    QStringLiteral("%1/26").arg(rb, 3, 10, QLatin1Char('0')), dan(2026, 6, 15),
                    dan(2026, 1, 5), dtObracunKamata(sc.valuta), dtObracunKamata(sc.doDana), sc.dug,
                    sc.placeno, 0, QString(), sc.interni, sc.tip, sc.fiksna);
        for (const Stopa& st : sc.stope) stopa(sc.tip == 2 ? zok : 0, st.od, st.stopa);
        for (const Placanje& p : sc.uplate) {
            if (sc.interni)
                plati(zirId, 0, p);
            else
                k.DodajUplatu(zok, dtObracunKamata(p.datum), p.iznos);
        }
        return zok;
    }

    std::vector<Linija> linije(int zok, Linija* otvaranje = nullptr) {
        k.IzlistajStavke(zok);
        std::vector<Linija> r;
        for (RecordSet rs = k.rsStavke.Clone(); !rs.Eof(); rs.MoveNext()) {
            const auto v = [&](const char* c) { return rs.value(QLatin1String(c)); };
            Linija l{nullptr,
                     v("Sok_Od").toDateTime().date(),
                     v("Sok_Do").toDateTime().date(),
                     v("Sok_Broj_Dana").toInt(),
                     v("Sok_Stanje_Staro").toDouble(),
                     v("Sok_Uplata").toDouble(),
                     v("Sok_Stanje_Novo").toDouble(),
                     v("Sok_Konformna_Stopa").toDouble(),
                     v("Sok_Kamata").toDouble()};
            opisi_.push_back(v("Sok_Opis").toString());
            if (v("Sok_Red_Br").toInt() == 0) {
                if (otvaranje) *otvaranje = l;
                continue;
            }
            r.push_back(l);
        }
        return r;
    }

    clsObracunKamata k;
    int kupac_ = 0;
    QStringList opisi_;
};

TEST_F(ObracunKamataDb, Scenariji) {
    for (const Scenario& sc : scenariji()) {
        SCOPED_TRACE(sc.ime);
        poruke.poruke.clear();
        opisi_.clear();
        const int zok = napravi(sc);
        ASSERT_GT(zok, 0);
        EXPECT_EQ(k.Obracunaj(zok), !sc.faliStopa);
        if (sc.faliStopa) {
            ASSERT_FALSE(poruke.poruke.empty());
            EXPECT_EQ(poruke.poruke.back().tekst, s("Fali stopa!"));
            EXPECT_EQ(poruke.poruke.back().naslov, s("Kamate"));
            EXPECT_TRUE(linije(zok).empty());
            EXPECT_EQ(broj("SELECT COUNT(*) FROM Stavke_Obracuna_Kamata WHERE Zok_Id = :z",
                           {{s("z"), zok}}),
                      0);
            continue;
        }
        Linija o{};
        const std::vector<Linija> l = linije(zok, &o);
        ASSERT_EQ(l.size(), sc.linije.size());
        for (std::size_t i = 0; i < l.size(); ++i) {
            SCOPED_TRACE(i);
            const Linija& e = sc.linije[i];
            EXPECT_EQ(opisi_[int(i)], QString::fromUtf8(e.opis));
            EXPECT_EQ(l[i].od, e.od);
            EXPECT_EQ(l[i].doD, e.doD);
            EXPECT_EQ(l[i].dana, e.dana);
            EXPECT_NEAR(l[i].staro, e.staro, 1e-9);
            EXPECT_NEAR(l[i].uplata, e.uplata, 1e-9);
            EXPECT_NEAR(l[i].novo, e.novo, 1e-9);
            EXPECT_NEAR(l[i].stopa, f(e.stopa, e.dana, e.od.daysInMonth()), 1e-12);
            EXPECT_NEAR(l[i].kamata, e.kamata, 1e-9);
        }
        // The calculation's interest is the sum of its stored lines.
        double ukupno = 0;
        for (const Linija& e : sc.linije) ukupno += e.kamata;
        k.Vidi(zok);
        EXPECT_NEAR(k.rsJedno.value(s("Kamata")).toDouble(), ukupno, 1e-9);
        // The opening line comes last, and the base is rewritten.
        EXPECT_EQ(opisi_.back(), sc.interni ? s("IR br. 15/26") : s("Dokument"));
        EXPECT_EQ(o.od, d(1, 5));
        EXPECT_EQ(o.doD, sc.valuta);
        EXPECT_EQ(o.dana, d(1, 5).daysTo(sc.valuta.addDays(1)));
        EXPECT_DOUBLE_EQ(o.staro, sc.dug);
        EXPECT_DOUBLE_EQ(o.uplata, sc.placeno);
        EXPECT_DOUBLE_EQ(o.novo, sc.dug - sc.placeno);
        EXPECT_DOUBLE_EQ(broj("SELECT Zok_Osnova FROM Zaglavlja_Obracuna_Kamata WHERE Zok_Id = :z",
                              {{s("z"), zok}}),
                         sc.dug - sc.placeno);
        const bool bezDatuma = std::any_of(sc.uplate.begin(), sc.uplate.end(),
                                           [](auto& p) { return p.vrsta == Vrsta::BezDatuma; });
        EXPECT_EQ(bezDatuma, !poruke.poruke.empty());
        // A rerun gives the same lines.
        opisi_.clear();
        ASSERT_TRUE(k.Obracunaj(zok));
        const std::vector<Linija> ponovo = linije(zok);
        ASSERT_EQ(ponovo.size(), l.size());
        for (std::size_t i = 0; i < l.size(); ++i) EXPECT_DOUBLE_EQ(ponovo[i].kamata, l[i].kamata);
        Sql::izvrsi(db(), s("DELETE FROM Kamatne_Stope"));
    }
}

TEST_F(ObracunKamataDb, PrimerIzKnjige) {
    const Scenario sc = scenariji().front();
    const int zok = napravi(sc);
    ASSERT_TRUE(k.Obracunaj(zok));
    k.Vidi(zok);
    EXPECT_NEAR(k.rsJedno.value(s("Kamata")).toDouble(), 13.51, 1e-9);  // 13.50506 to the cent
    EXPECT_NEAR(clsObracunKamata::KonformniFaktor(2, 21, 31), 0.013505, 5e-7);
}

// A missing rate on a rerun keeps the lines and header of the run before.
TEST_F(ObracunKamataDb, FaliStopaVracaPrethodno) {
    const int zok = napravi(scenariji()[2]);
    ASSERT_TRUE(k.Obracunaj(zok));
    const QStringList tabele{s("Stavke_Obracuna_Kamata"), s("Zaglavlja_Obracuna_Kamata")};
    const QString pre = test::otisakTabela(db(), tabele);
    Sql::izvrsi(db(),
                s("UPDATE Zaglavlja_Obracuna_Kamata SET Zok_Fiksna_Stopa = 0, Zok_Placeno "
                  "= 100 WHERE Zok_Id = :z"),
                {{s("z"), zok}});
    const QString izmenjeno = test::otisakTabela(db(), tabele);
    EXPECT_FALSE(k.Obracunaj(zok));
    EXPECT_EQ(test::otisakTabela(db(), tabele), izmenjeno);
    EXPECT_NE(izmenjeno, pre);
}

// The run is whole or nothing: every failing call leaves the tables as they were.
TEST_F(ObracunKamataDb, KvarUToku) {
    Scenario sc = scenariji()[3];  // internal, a bank payment, several lines
    const int zok = napravi(sc);
    ASSERT_TRUE(k.Obracunaj(zok));
    Sql::izvrsi(db(),
                s("UPDATE Zaglavlja_Obracuna_Kamata SET Zok_Fiksna_Stopa = 3, Zok_Osnova = "
                  "0 WHERE Zok_Id = :z"),
                {{s("z"), zok}});
    const QStringList tabele{s("Stavke_Obracuna_Kamata"), s("Zaglavlja_Obracuna_Kamata")};
    const QString otisak = test::otisakTabela(db(), tabele);
    int n = 1;
    for (;; ++n) {
        TestKuka::resetuj();
        TestKuka::postavi(n);
        const bool ok = k.Obracunaj(zok);
        TestKuka::postavi(0);
        if (ok) break;
        ASSERT_EQ(test::otisakTabela(db(), tabele), otisak) << n;
        ASSERT_LT(n, 100);
    }
    EXPECT_GT(n, 5);
    EXPECT_NE(test::otisakTabela(db(), tabele), otisak);
    EXPECT_DOUBLE_EQ(broj("SELECT Zok_Osnova FROM Zaglavlja_Obracuna_Kamata"), 1000);
}

// An instalment's opening line names the loan and counts from the calculation's invoice date.
TEST_F(ObracunKamataDb, OtvaranjeRate) {
    const int kre =
        id("INSERT INTO Krediti (Kom_Id, Kre_Partija) VALUES (1, 'P-77') RETURNING Kre_Id");
    const int rata = id("INSERT INTO Rate (Kre_Id, Rata_Datum) VALUES (:k, :d) RETURNING Rata_Id",
                        {{s("k"), kre}, {s("d"), dan(2026, 2, 1)}});
    plati(0, rata, {d(3, 20), 300, Vrsta::Banka});
    const int zok =
        k.Dodaj(0, 0, 0, rata, 1, s("001/26"), dan(2026, 6, 15), dan(2026, 2, 1), dan(2026, 3, 10),
                dan(2026, 3, 31), 1000, 0, 1000, QString(), true, 1, 2);
    ASSERT_TRUE(k.Obracunaj(zok));
    Linija o{};
    const std::vector<Linija> l = linije(zok, &o);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_DOUBLE_EQ(l[1].uplata, 300);
    EXPECT_EQ(opisi_.back(), s("Rata P-77"));
    EXPECT_EQ(o.od, d(2, 1));
    EXPECT_EQ(o.doD, d(3, 10));
    EXPECT_EQ(o.dana, d(2, 1).daysTo(d(3, 11)));
    k.Vidi(zok);
    EXPECT_EQ(k.rsJedno.value(s("Kre_Partija")).toString(), s("P-77"));
}

// Changes and deletes give the procedure's real result; a deleted calculation takes its
// lines, typed payments and agreed rates with it.
TEST_F(ObracunKamataDb, ClanoviIBrisanje) {
    Scenario sc = scenariji()[2];
    sc.tip = 2;
    sc.stope = {{d(1, 1), 2}};
    const int zok = napravi(sc);
    ASSERT_TRUE(k.Obracunaj(zok));
    k.IzlistajUplate(zok);
    ASSERT_EQ(k.rsUplate.RecordCount(), 1);
    const int uok = k.rsUplate.value(s("Uok_Id")).toInt();
    EXPECT_TRUE(k.IzmeniUplatu(uok, dan(2026, 3, 21), 250));
    TestKuka::postavi(1);
    EXPECT_FALSE(k.IzmeniUplatu(uok, dan(2026, 3, 22), 1));
    TestKuka::postavi(1);
    EXPECT_FALSE(k.Brisi(zok));
    TestKuka::postavi(0);
    k.Izlistaj(false);
    EXPECT_EQ(k.rsLista.RecordCount(), 1);
    k.Izlistaj(true);
    EXPECT_EQ(k.rsLista.RecordCount(), 0);
    EXPECT_TRUE(k.Brisi(zok));
    for (const char* t : {"Stavke_Obracuna_Kamata", "Uplate_OK", "Zaglavlja_Obracuna_Kamata"})
        EXPECT_EQ(broj((std::string("SELECT COUNT(*) FROM ") + t).c_str()), 0) << t;
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Kamatne_Stope WHERE Zok_Id = :z", {{s("z"), zok}}), 0);
}

}  // namespace

namespace {

// An internal calculation is a debit line "KAM" of the debtor's card (its total interest),
// a service one is not; a calculation is a document that payment links close.
TEST_F(ObracunKamataDb, KarticaIVeza) {
    const int usluzni = napravi(scenariji().front());
    ASSERT_TRUE(k.Obracunaj(usluzni));
    const int zok = napravi(scenariji()[3]);  // internal
    ASSERT_TRUE(k.Obracunaj(zok));
    k.Vidi(zok);
    const double kamata = k.rsJedno.value(s("Kamata")).toDouble();
    ASSERT_GT(kamata, 0);
    const RecordSet kartica =
        Sql::upit(db(),
                  s("SELECT Duguje, Potrazuje, Id, Br_Dok FROM Q_PL_Kartica WHERE Opis = "
                    "'KAM' AND Pl_Id = :p"),
                  {{s("p"), kupac_}});
    ASSERT_EQ(kartica.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(kartica.value(s("Duguje")).toDouble(), kamata);
    EXPECT_DOUBLE_EQ(kartica.value(s("Potrazuje")).toDouble(), 0);
    EXPECT_EQ(kartica.value(s("Id")).toInt(), zok);
    EXPECT_EQ(kartica.value(s("Br_Dok")).toString(), s("001/26"));

    const int siz = stavka(izvod(dan(2026, 4, 1)), 0, 13.5, kupac_);
    veza(siz, 0, "Zok_Id", zok, 0, 13.5);
    clsUplate u;
    u.IzlistajPoIzvodu(siz);
    ASSERT_EQ(u.rsLista.RecordCount(), 1);
    EXPECT_EQ(u.rsLista.value(s("Zok_Red_Br")).toInt(), 1);
    u.IzlistajPoRacunu({.zokId = zok});
    EXPECT_EQ(u.rsLista.RecordCount(), 1);
}

}  // namespace
