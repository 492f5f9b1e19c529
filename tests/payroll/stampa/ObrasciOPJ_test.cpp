// The OPJ return of a run: its 24 lines over fixture runs (two municipalities, the premium at,
// above and below the cap, relieved and temporary workers, a salary not posted), the months
// before and from December 2006, an empty run, the refusals; the printed return and its
// breakdown by municipality.
#include "data/Sql.h"
#include "payroll/clsStampa.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/stampa/rptObrasciPlata.h"
#include "tests/payroll/stampa/Obrasci.h"

#include <climits>

using namespace zorel;

namespace {

constexpr int kNema = INT_MIN;  // Null

struct LinijaOPJ {
    const char* redBr;
    int broj;
    int iznos;
};

class ObrasciOPJDb : public test::ObrasciDb {
  protected:
    // The scenario's run in `mesec`: the tax rate 12, N 12,345.67, P 3,000.
    int scenario(const QDate& mesec) {
        const QString k = QString::number(++scenarija);
        stopa("RADNIK_POREZ", 12);
        mesecni(mesec, 12345.67, 3000);
        const int a = opstina(qPrintable(k + s("1")), "Palilula"),
                  b = opstina(qPrintable(k + s("2")), "Čačak");
        const int op = obracun(mesec);
        const int r1 = zaposleni("Perić", a), r2 = zaposleni("Babić", b);
        const int r3 = zaposleni("Đokić", a, {"Rad_Bez_Poreza", "Rad_Pripravnik_Do_30"});
        const int r4 = zaposleni("Žikić", b, {"Rad_Priv_Pov_Poslovi"});
        const int r5 = zaposleni("Nijeknjižen", a);
        const int p1 = plata(op, r1, true), p2 = plata(op, r2, true), p3 = plata(op, r3, true),
                  p4 = plata(op, r4, true), p5 = plata(op, r5, false);
        for (const auto& [plt, bruto, neop, osn, porez] :
             {std::tuple{p1, 60000.01, 5000.0, 50000.333, 6000.04},
              std::tuple{p2, 333.27, 100.0, 233.27, 27.99},
              std::tuple{p3, 40000.0, 0.0, 30000.0, 3600.5},
              std::tuple{p4, 10000.0, 0.0, 10000.0, 1200.0},
              std::tuple{p5, 99999.0, 999.0, 99999.0, 9999.0}}) {
            element(plt, "UKUPNA_BRUTO_ZARADA", bruto);
            if (neop > 0) element(plt, "NEOPOREZIVI_IZNOS", neop);
            element(plt, "OSNOVICA_POREZ", osn);
            element(plt, "RADNIK_POREZ", porez);
        }
        element(p2, "PO_VREMENU", 333.27, 3.333);
        // At the cap, above it, below it; the salary not posted counts nowhere.
        element(p1, "DOBROVOLJNI_PIO", 3000.0);
        element(p2, "DOBROVOLJNI_PIO", 3500.0);
        element(p3, "DOBROVOLJNI_PIO", 1234.5);
        element(p5, "DOBROVOLJNI_PIO", 100.0);
        return op;
    }
    int scenarija = 0;
    static void proveri(RecordSet& rs, const std::vector<LinijaOPJ>& ocekivano) {
        for (const LinijaOPJ& l : ocekivano) {
            SCOPED_TRACE(l.redBr);
            rs.MoveFirst();
            while (!rs.Eof() && rs.value(0).toString() != QLatin1String(l.redBr)) rs.MoveNext();
            ASSERT_FALSE(rs.Eof());
            const QVariant b = rs.value(2), i = rs.value(3);
            if (l.broj < 0) {
                EXPECT_TRUE(b.isNull()) << b.toInt();
            } else {
                EXPECT_EQ(b.toInt(), l.broj);
            }
            if (l.iznos == kNema) {
                EXPECT_TRUE(i.isNull()) << i.toInt();
            } else {
                EXPECT_EQ(i.toInt(), l.iznos);
            }
        }
    }
};

const char* const kRedovi[] = {"I",   "1.",  "2.",   "3.",   "3.1.", "3.2.", "3.3.", "4.",
                               "5.",  "6.",  "6.1.", "6.2.", "7.",   "8.",   "8.1",  "8.2",
                               "8.3", "8.4", "9.",   "II.",  "10.",  "11.",  "III",  "12."};

// Lines 7 at the scheme's rate, 8.1 to 8.4 at 14 before December 2006, at the rate from it.
TEST_F(ObrasciOPJDb, LinijeScenarija) {
    struct Slucaj {
        QDate mesec;
        int red82;
    };
    for (const Slucaj& c : {Slucaj{QDate(2011, 3, 1), 3600}, Slucaj{QDate(2006, 11, 1), 4200},
                            Slucaj{QDate(2006, 12, 1), 3600}}) {
        SCOPED_TRACE(c.mesec.toString().toStdString());
        const int op = scenario(c.mesec);
        clsObracunPlata_BUS b;
        ASSERT_TRUE(b.IzlistajOPJ_Januar_2005(op));
        RecordSet& rs = b.rsOPJ;
        ASSERT_EQ(rs.RecordCount(), 24);
        rs.MoveFirst();
        for (const char* rb : kRedovi) {
            EXPECT_EQ(rs.value(0).toString(), QLatin1String(rb));
            rs.MoveNext();
        }
        proveri(rs, {{"I", -1, kNema},    {"1.", 3, 100333},  // 100,000.01 + 333.27 by municipality
                     {"2.", -1, 0},       {"3.", 2, 12334},   // 5,100 + 7,234.5: a half to even
                     {"3.1.", 2, 5100},   {"3.2.", 3, 7234},  // 1,234.5 + 2 x 3,000
                     {"3.3.", -1, kNema}, {"4.", 2, 87999},   // 100,333.28 - 12,334.5
                     {"5.", -1, 0},       {"7.", 3, 9628},    // (80,000.33 + 233.27) x 12 %
                     {"8.", 1, 3600},                         // 3,600.5
                     {"8.1", -1, 0},      {"8.2", 1, c.red82}, {"8.3", -1, 0},    {"8.4", -1, 0},
                     {"9.", 2, 6028},     {"II.", -1, 0},      {"10.", 1, 10000}, {"11.", 1, 1200},
                     {"III", -1, 0},      {"12.", 3, 7228}});
        rs.MoveFirst();
        rs.Move(4);
        EXPECT_EQ(rs.value(1).toString(),
                  s("Poresko oslobo|enje od 12.346 dinara (~lan 15a stav 2. Zakona)"));
        EXPECT_EQ(brojGresaka(), 0);
        Sql::izvrsi(db(), s("DELETE FROM Mesecni_Parametri_Obracuna_Zarada"));
    }
}

// A run without posted salaries: counts 0 and amounts 0, lines 8 to 8.4 without a count.
TEST_F(ObrasciOPJDb, BezProknjizenihPlata) {
    mesecni(QDate(2011, 4, 1), 10000, 3000);
    const int op = obracun(QDate(2011, 4, 1));
    element(plata(op, zaposleni("Perić", 0), false), "UKUPNA_BRUTO_ZARADA", 1000.0);
    clsObracunPlata_BUS b;
    ASSERT_TRUE(b.IzlistajOPJ_Januar_2005(op));
    std::vector<LinijaOPJ> l;
    for (const char* rb : {"1.", "3.", "3.1.", "3.2.", "4.", "7.", "9.", "10.", "11.", "12."})
        l.push_back({rb, 0, 0});
    for (const char* rb : {"8.", "8.1", "8.2", "8.3", "8.4"}) l.push_back({rb, -1, 0});
    proveri(b.rsOPJ, l);
}

// Refused: no monthly parameters, no employee tax element in the scheme; the error names the
// member and the lines stay as built.
TEST_F(ObrasciOPJDb, Odbijeno) {
    const int op = obracun(QDate(2011, 5, 1));
    {
        clsObracunPlata_BUS b;
        EXPECT_FALSE(b.IzlistajOPJ_Januar_2005(op));
        EXPECT_EQ(b.rsOPJ.RecordCount(), 0);
    }
    mesecni(QDate(2011, 5, 1), 10000, 3000);
    Sql::izvrsi(db(), s("UPDATE Shema_Obracuna_Plata SET Sop_Element = 'STARI_POREZ' WHERE "
                        "Sop_Element = 'RADNIK_POREZ'"));
    clsObracunPlata_BUS b;
    EXPECT_FALSE(b.IzlistajOPJ_Januar_2005(op));
    EXPECT_EQ(b.rsOPJ.RecordCount(), 0);
    ASSERT_EQ(brojGresaka(), 2);
    EXPECT_TRUE(poruke.poruke[0].prikaz.contains(s("IzlistajOPJ_Januar_2005")));
    EXPECT_TRUE(poruke.poruke[0].prikaz.contains(s("BUS.Obracun plata")));
    EXPECT_TRUE(poruke.poruke[1].prikaz.contains(s("RADNIK_POREZ")));
}

// The printed return: the lines in whole dinars the Serbian way, the heading texts, the payment
// date or its blank; a refused build prints nothing.
TEST_F(ObrasciOPJDb, StampaPrijave) {
    const int op = scenario(QDate(2011, 3, 1));
    clsStampa st;
    st.Odstampaj_OPJ_Jan_2005(op);
    ASSERT_EQ(predato.size(), 1u);
    EXPECT_TRUE(pregledi[0]);
    report::StranicaModel& m = *predato[0];
    EXPECT_EQ(tekst(m, "txtIsplataZaMesec"), s("Obračun (CM) za mesec 01.03.2011 godine"));
    EXPECT_EQ(tekst(m, "txtIsplataIzvrsena"), s("Isplata izvršena: _______________ godine"));
    EXPECT_FALSE(tekst(m, "txtFirma").isEmpty());
    QStringList iznosi;
    for (int i = 0; i < m.brojStrana(); ++i) iznosi += tekstovi(m, "fldIznos", i);
    ASSERT_EQ(iznosi.size(), 24);
    EXPECT_EQ(iznosi[0], QString());  // line I has no amount
    EXPECT_EQ(iznosi[1], s("100.333"));
    EXPECT_EQ(iznosi.last(), s("7.228"));
    EXPECT_EQ(tekst(m, "fldOpis"), s("ZARADA I DRUGA PRIMANJA ZAPOSLENIH"));

    Sql::izvrsi(db(), s("UPDATE Obracuni_Plata SET Op_Datum_Isplate = :d WHERE Op_Id = :o"),
                {{s("d"), QDate(2005, 3, 5).startOfDay()}, {s("o"), op}});
    st.Odstampaj_OPJ_Jan_2005(op);
    ASSERT_EQ(predato.size(), 2u);
    EXPECT_EQ(tekst(*predato[1], "txtIsplataIzvrsena"), s("Isplata izvršena: 05.03.2005. godine"));

    Sql::izvrsi(db(), s("DELETE FROM Mesecni_Parametri_Obracuna_Zarada"));
    st.Odstampaj_OPJ_Jan_2005(op);
    EXPECT_EQ(predato.size(), 2u);
    EXPECT_EQ(brojGresaka(), 1);
}

// The breakdown: three municipalities of 10.40 give 11, 10, 10 and the total 31; the
// tax column and the total moved 2000 twips right, the second column empty.
TEST_F(ObrasciOPJDb, StampaSpecifikacije) {
    const int op = obracun(QDate(2011, 6, 1));
    for (const char* sifra : {"001", "002", "003"})
        element(plata(op, zaposleni("Perić", opstina(sifra, "Šid")), true), "RADNIK_POREZ", 10.40);
    clsStampa st;
    st.Odstampaj_OPJ_Specifikaciju(op);
    ASSERT_EQ(predato.size(), 1u);
    report::StranicaModel& m = *predato[0];
    EXPECT_EQ(tekstovi(m, "fldPorez"), (QStringList{s("11"), s("10"), s("10")}));
    EXPECT_EQ(tekstovi(m, "fldRedBr"), (QStringList{s("1"), s("2"), s("3")}));
    EXPECT_EQ(tekstovi(m, "fldNaziv").value(0), s("Šid"));
    EXPECT_EQ(tekstovi(m, "fldDoprinos2"), (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(tekst(m, "txtUkupno"), s("31"));
    EXPECT_TRUE(tekst(m, "txtPIB").startsWith(s("PIB ISPLATIOCA: ")));
    EXPECT_EQ(tekst(m, "Text3"), s("SPECIFIKACIJA UZ PORESKU PRIJAVU"));
    report::Izvestaj r = rptObrasciPlata::rptOPJ_Spec();
    for (const char* ime : {"lblPorez", "fldPorez", "txtUkupno"}) {
        SCOPED_TRACE(ime);
        const report::Stavka* st = m.stranica(0)->prva(s(ime));
        ASSERT_TRUE(st);
        EXPECT_EQ(st->mesto.left(), r.objekat(s(ime))->levo + 2000 + r.strana.levo);
    }
}

}  // namespace
