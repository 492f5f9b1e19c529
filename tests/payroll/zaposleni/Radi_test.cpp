// The employments: every column written and read back (ids of 0 and empty dates as Null, the
// texts as typed, the flags as -1 and 0 and never Null), the view of a missing id, the
// seniority in months and its text, the current and the whole list with the payment modes, and
// the delete that unties the accounts and refuses an employment with salaries.
#include "core/Sat.h"
#include "data/Sql.h"
#include "masterdata/osobe/clsFizickaLica_DAL.h"
#include "payroll/zaposleni/clsRadi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QDateTime>

using namespace zorel;

namespace {

#define S QStringLiteral

QDateTime dan(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

class RadiDb : public test::BazaTest {
  protected:
    // The clock a test sets is shared by the whole program, so it is given back here, which
    // happens even when a failed ASSERT has left the test body early.
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // Runs the statement and takes its one value as a number, so it serves INSERT ... RETURNING as
    // well as counts and single columns. A Null also comes back as 0.
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int osoba(const QString& prezime = S("Perić")) {
        return id(S("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES (:p, 'Ana') "
                    "RETURNING Fl_Id"),
                  {{S("p"), prezime}});
    }
    // A radId of 0 makes an account that belongs to the person but to no employment. The flags are
    // written directly as -1 and 0, the values the class itself stores.
    int racun(int flId, int radId, bool zaPlatu, bool knjizica) {
        return id(S("INSERT INTO Tekuci_Racuni (Fl_Id, Rad_Id, Tr_Broj, Tr_Za_Platu, Tr_Knjizica) "
                    "VALUES (:f, :r, '160-1', :p, :k) RETURNING Tr_Id"),
                  {{S("f"), flId},
                   {S("r"), radId},
                   {S("p"), zaPlatu ? -1 : 0},
                   {S("k"), knjizica ? -1 : 0}});
    }
    // A plain employment of the active firm.
    int zaposli(int flId, const QDateTime& od = {}, const QDateTime& do_ = {}) {
        // Only the person and the dates are set. An omitted date is an invalid QDateTime, which is
        // stored as Null: no start or no end.
        Radi z;
        z.lngFlId = flId;
        z.dtOd = od;
        z.dtDo = do_;
        return clsRadi().Dodaj(z);
    }
    test::TestRukovalac poruke;
};

// Every member distinct, with cents and fractions; read back whole through the view.
TEST_F(RadiDb, SvakaKolonaTamoIOpet) {
    const int fl = osoba();
    const int sss = id(S("SELECT MIN(Sss_Id) FROM Stepen_Skolske_Spreme"));
    const int sr = id(S("SELECT MAX(Sr_Id) FROM Status_Radnika"));
    const int ss =
        id(S("INSERT INTO Skolske_Spreme (Ss_Sifra, Ss_Naziv) VALUES ('01', 'Ekonomista') "
             "RETURNING Ss_Id"));
    const int bs =
        id(S("INSERT INTO Beneficirani_Radni_Staz (Bs_Naziv, Bs_Procenat) VALUES ('12/14', "
             "16.67) RETURNING Bs_Id"));
    // The service class is given to the workplace alone, so the Bs_Procenat checked below has to
    // reach the view through the workplace.
    const int rm = id(S("INSERT INTO Radna_Mesta (Kom_Id, Sss_Id, Bs_Id, Rm_Sifra, Rm_Naziv, "
                        "Rm_Koeficijent_Slozenosti) VALUES (1, :s, :b, '001', 'Knjigovođa', 2.125) "
                        "RETURNING Rm_Id"),
                      {{S("s"), sss}, {S("b"), bs}});
    const int oj =
        id(S("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Naziv, Oj_Oznaka) VALUES (1, "
             "'Računovodstvo', 'RAC') RETURNING Oj_Id"));
    const int pl =
        id(S("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('77', 'Stara firma') "
             "RETURNING Pl_Id"));
    const int pj = id(S("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Naziv) VALUES (:p, 'Magacin') "
                        "RETURNING Pj_Id"),
                      {{S("p"), pl}});
    // The account is needed before the employment exists, since z refers to it by id, so it starts
    // tied to none.
    const int tr = racun(fl, 0, false, false);
    Radi z;
    z.lngFlId = fl;
    z.lngRmId = rm;
    z.lngRedBr = 17;
    z.dtOd = dan(2019, 3, 4);
    z.dtDo = dan(2031, 12, 31);
    z.dblStartniOsnov = 250;
    z.lngRadniStaz = 5 * 12 + 11;  // 5 years, 11 months and 3 days
    z.lngRadniStazDani = 3;
    z.dblDodatakNaZvanje = 1200.5;
    z.dblDodatakZaUslove = 300.25;
    z.dblAlimentacijaIznos = 4567.89;
    z.dblAlimentacijaProcenat = 12.5;
    z.blnOpstinskiSamodoprinos = true;
    z.dblSindikalnaClanarina = 1.01;
    z.dblZivotnoOsiguranje = 999.99;
    z.dblProcenatInvalidnosti = 33.33;
    z.dblKUPMesecniUlog = 0.07;
    z.dblKUPStanje = 123456.78;
    z.blnDoprinosi100 = true;
    z.blnMladjiOd30 = true;
    z.blnBezPoreza = true;
    z.lngPrijavljenoSati = 6;
    z.blnLKV = true;
    z.lngSrId = sr;
    z.lngTrId = tr;
    z.lngSsId = ss;
    z.lngSssId = sss;
    z.lngOjId = oj;
    z.lngPjId = pj;
    z.lngPlIdPrethodnaFirma = pl;
    z.lngPredefinisaniBrojSati = 176;
    // The outer spaces here and the doubled space in strOsnovPrestanka would be lost if a text
    // were trimmed or squeezed on its way to the column.
    z.strSifKart = S(" K-0042 ");
    z.blnRadiUViseFirmi = true;
    z.dblProcenatStaza = 62.5;
    z.dblNetoOsnovica = 65432.1;
    z.dblBrutoOsnovica = 91234.56;
    z.dtDatumPrethodnogPrestanka = dan(2019, 3, 1);
    z.blnOdredjenoVreme = true;
    z.strLBR = S("0101990710001 ž");
    z.lngGodisnjiOdmor = 21;
    z.strOsnovPrestanka = S("Sporazumni  raskid");
    z.blnPrivPovPoslovi = true;
    clsRadi c;
    const int rad = c.Dodaj(z);
    ASSERT_GT(rad, 0);
    c.Vidi(rad);
    ASSERT_FALSE(c.rsJedno.Eof());
    const Radi p = Radi::izReda(c.rsJedno);
    // Goes by the class's own column table, so a column added to kRadi is compared without a
    // change here. Its member still needs a distinct value above; otherwise the loop only compares
    // one default with another.
    for (const KolonaRadi& k : kRadi) {
        SCOPED_TRACE(k.kolona);
        const QVariant a = zapis::vrednost(z, k), b = zapis::vrednost(p, k);
        // Texts stored as typed (the record reads them trimmed).
        if (k.vrsta == zapis::Vrsta::Tekst)
            EXPECT_EQ(c.rsJedno.value(QLatin1String(k.kolona)).toString(), a.toString());
        else if (a.metaType().id() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(a.toDouble(), b.toDouble());
        else
            EXPECT_EQ(a, b);
    }
    EXPECT_EQ(p.lngRadniStaz / 12, 5);
    EXPECT_EQ(p.lngRadniStaz % 12, 11);
    // 5 x 12 + 11 = 71: years and months are stored as one count of months, while the 3 days keep
    // a column of their own and are not folded in.
    EXPECT_EQ(id(S("SELECT Rad_Radni_Staz FROM Radi")), 71);
    EXPECT_EQ(id(S("SELECT Rad_Radni_Staz_Dani FROM Radi")), 3);
    // The firm, and the names of what the employment refers to.
    const RecordSet& v = c.rsJedno;
    EXPECT_EQ(v.value(S("Kom_Id")).toInt(), 1);
    EXPECT_EQ(v.value(S("FL_PREZIME")).toString(), S("Perić"));
    EXPECT_EQ(v.value(S("Rm_NAZIV")).toString(), S("Knjigovođa"));
    EXPECT_DOUBLE_EQ(v.value(S("Rm_Koeficijent_Slozenosti")).toDouble(), 2.125);
    EXPECT_DOUBLE_EQ(v.value(S("Bs_Procenat")).toDouble(), 16.67);
    EXPECT_EQ(v.value(S("Ss_NAZIV")).toString(), S("Ekonomista"));
    EXPECT_EQ(v.value(S("Sss_NAZIV")).toString(), S("Nekvalifikovani radnik"));
    EXPECT_FALSE(v.value(S("Sr_NAZIV")).toString().isEmpty());
    EXPECT_EQ(v.value(S("Oj_Oznaka")).toString(), S("RAC"));
    EXPECT_EQ(v.value(S("Pj_Naziv")).toString(), S("Magacin"));
    EXPECT_EQ(v.value(S("PrethodnaFirma")).toString(), S("Stara firma"));
    // True flags -1, false ones 0.
    EXPECT_EQ(id(S("SELECT Rad_Doprinosi_100 FROM Radi")), -1);
    EXPECT_EQ(id(S("SELECT Rad_Doprinosi_80 FROM Radi")), 0);

    // A change writes every column again: the empty ones as Null, the flags as 0.
    Radi prazan;
    prazan.lngFlId = fl;
    // -1 means no reference just as 0 does, so this column too must end up Null.
    prazan.lngTrId = -1;
    prazan.lngPredefinisaniBrojSati = 70000;  // kept as a 16-bit whole number
    EXPECT_TRUE(c.Izmeni(rad, prazan));
    // Read from the table rather than through the record, because an int member could not tell a
    // Null from a 0.
    RecordSet r = Sql::upit(db(), S("SELECT * FROM Radi WHERE Rad_Id = :r"), {{S("r"), rad}});
    for (const KolonaRadi& k : kRadi) {
        SCOPED_TRACE(k.kolona);
        const QVariant x = r.value(QLatin1String(k.kolona));
        if (k.vrsta == zapis::Vrsta::Id && k.kolona != QLatin1String("Fl_Id"))
            EXPECT_TRUE(x.isNull());
        else if (k.vrsta == zapis::Vrsta::Datum || k.vrsta == zapis::Vrsta::Tekst)
            EXPECT_TRUE(x.isNull());
        else
            EXPECT_FALSE(x.isNull());
        // Only the flags are held to 0. The other numbers merely must not be Null, as the hours
        // hold another value here.
        if (k.vrsta == zapis::Vrsta::Logicki) EXPECT_EQ(x.toInt(), 0);
    }
    EXPECT_EQ(r.value(S("Kom_Id")).toInt(), 1);
    // 70000 does not fit 16 bits and wraps to 4464; it is neither refused nor cut to the largest
    // value.
    EXPECT_EQ(r.value(S("Rad_Predefinisani_Broj_Sati")).toInt(), 70000 - 65536);
    EXPECT_TRUE(poruke.poruke.empty());
}

// A row written without the flags (another path than the class) still holds 0 in each.
TEST_F(RadiDb, ZastavicePodrazumevano) {
    // Only the firm is named, so the values checked below come from the table's own defaults.
    const int rad = id(S("INSERT INTO Radi (Kom_Id) VALUES (1) RETURNING Rad_Id"));
    RecordSet r = Sql::upit(db(), S("SELECT * FROM Radi WHERE Rad_Id = :r"), {{S("r"), rad}});
    for (const KolonaRadi& k : kRadi)
        if (k.vrsta == zapis::Vrsta::Logicki) {
            EXPECT_FALSE(r.value(QLatin1String(k.kolona)).isNull()) << k.kolona;
            EXPECT_EQ(r.value(QLatin1String(k.kolona)).toInt(), 0) << k.kolona;
        }
    // The default is the full share: at 100 the initial months count whole, at 0 they would vanish
    // from the seniority.
    EXPECT_DOUBLE_EQ(r.value(S("Rad_Procenat_Staza")).toDouble(), 100);
}

// A missing id is not an error: the record set is open but at its end, and no message appears.
// DajStaz answers -1, because 0 is a real seniority of an employment that has just begun.
TEST_F(RadiDb, VidiNepostojeceg) {
    clsRadi c;
    c.Vidi(4242);
    ASSERT_TRUE(c.rsJedno.IsOpen());
    EXPECT_TRUE(c.rsJedno.Eof());
    EXPECT_EQ(c.DajStaz(4242, dan(2026, 1, 1)), -1);
    EXPECT_TRUE(poruke.poruke.empty());
}

// Whole months from the start to the earlier of the date and the end, a month counting once
// its day is reached, plus the recognised share of the initial months (days as months of 30),
// cut to whole months.
TEST_F(RadiDb, DajStaz) {
    struct Slucaj {
        const char* opis;
        QDateTime od, do_;
        int meseci, dani;
        double procenat;
        QDateTime datum;
        int staz;
    };
    // The first row ends before its date, so 15.01.2020 to 20.03.2022 gives 26. A start after the
    // date adds 0, not a negative number, leaving the 12 initial months. The share touches the
    // initial months only: 6 worked + 24 x 0.5 = 18. Of 43 months at 62.5 %, 26.875 is cut to 26;
    // 10 months and 65 days make 12. From 31 January, the last day of February completes the
    // month. In the last row the date comes before the end, so 2 + 1 = 3.
    const std::vector<Slucaj> slucajevi = {
        {"zavrseno", dan(2020, 1, 15), dan(2022, 3, 20), 0, 0, 100, dan(2025, 1, 1), 26},
        {"pre pocetka", dan(2025, 6, 1), {}, 12, 0, 100, dan(2025, 1, 1), 12},
        {"polovina", dan(2024, 1, 10), {}, 24, 0, 50, dan(2024, 7, 10), 18},
        {"62,5 % od 3 godine i 7 meseci", {}, {}, 43, 0, 62.5, dan(2026, 1, 1), 26},
        {"dani preko meseci", {}, {}, 10, 65, 100, dan(2026, 1, 1), 12},
        {"dan meseca nije dostignut", dan(2024, 1, 20), {}, 0, 0, 100, dan(2024, 3, 19), 1},
        {"dan meseca dostignut", dan(2024, 1, 20), {}, 0, 0, 100, dan(2024, 3, 20), 2},
        {"kraj kraceg meseca", dan(2024, 1, 31), {}, 0, 0, 100, dan(2024, 2, 29), 1},
        {"kraj pre datuma", dan(2024, 1, 1), dan(2024, 5, 31), 1, 0, 100, dan(2024, 3, 1), 3},
    };
    const int fl = osoba();
    clsRadi c;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        Radi z;
        z.lngFlId = fl;
        z.dtOd = s.od;
        z.dtDo = s.do_;
        z.lngRadniStaz = s.meseci;
        z.lngRadniStazDani = s.dani;
        z.dblProcenatStaza = s.procenat;
        const int rad = c.Dodaj(z);
        ASSERT_GT(rad, 0);
        EXPECT_EQ(c.DajStaz(rad, s.datum), s.staz);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST(TekstStaza, GodineIMeseci) {
    // 63 / 12 = 5 with 3 left. A number that is not negative keeps a blank in the place of its
    // sign, hence two spaces before it and one before -1. As the division cuts toward zero, the -1
    // that DajStaz gives for a missing id shows as 0 years and -1 months.
    const std::vector<std::pair<int, QString>> slucajevi = {
        {63, S(" Trenutno:  5 god. i  3 mes.")},
        {71, S(" Trenutno:  5 god. i  11 mes.")},
        {0, S(" Trenutno:  0 god. i  0 mes.")},
        {-1, S(" Trenutno:  0 god. i -1 mes.")},
    };
    for (const auto& [meseci, tekst] : slucajevi) EXPECT_EQ(clsRadi::TekstStaza(meseci), tekst);
}

// Today's employments without the ended ones, or all with the history; one firm's only. The
// salary account is the one marked for the salary, else the first; none is the cash desk.
TEST_F(RadiDb, ListaIPlacanje) {
    // The hour matters: 15 June is already ten hours old, yet the employment whose end is 00:00 of
    // that day must still be listed, while the one ending on the 14th must not.
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 15), QTime(10, 0)); });
    test::dodajFirmu(db(), 2);
    const int a = osoba(S("A")), b = osoba(S("B")), c = osoba(S("C")), d = osoba(S("D"));
    const int radA = zaposli(a);
    const int radB = zaposli(b, dan(2020, 1, 1), dan(2026, 6, 15));
    const int radC = zaposli(c, dan(2020, 1, 1), dan(2026, 6, 14));
    // Written by SQL because the class stores the active firm. This row must not show in either
    // list.
    Sql::izvrsi(db(), S("INSERT INTO Radi (Kom_Id, Fl_Id) VALUES (2, :f)"), {{S("f"), d}});
    // The marked account is added second, so taking simply the first one would give the wrong id.
    racun(a, radA, false, false);
    const int zaPlatu = racun(a, radA, true, true);
    const int prviB = racun(b, radB, false, false);
    racun(b, radB, false, true);
    racun(c, 0, true, false);  // the person's, not the employment's
    struct Red {
        int radId;
        int tekuci;
        int knjizica;
        int blagajna;
    };
    // The ended employment stands last, so the current list is the first two of these rows and the
    // whole list all three.
    const std::vector<Red> svi = {{radA, zaPlatu, -1, 0}, {radB, prviB, 0, 0}, {radC, 0, 0, -1}};
    for (const bool istorija : {false, true}) {
        SCOPED_TRACE(istorija);
        clsRadi k;
        k.Izlistaj(istorija);
        ASSERT_TRUE(k.rsLista.IsOpen());
        const size_t n = istorija ? 3 : 2;
        ASSERT_EQ(k.rsLista.RecordCount(), int(n));
        k.rsLista.MoveFirst();
        for (size_t i = 0; i < n; ++i, k.rsLista.MoveNext()) {
            const RecordSet& r = k.rsLista;
            EXPECT_EQ(r.value(S("Rad_Id")).toInt(), svi[i].radId);
            EXPECT_EQ(r.value(S("Tekuci_Racun")).toInt(), svi[i].tekuci);
            EXPECT_EQ(r.value(S("KNJIZICA")).toInt(), svi[i].knjizica);
            EXPECT_EQ(r.value(S("BLAGAJNA")).toInt(), svi[i].blagajna);
        }
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// The delete unties the employment's accounts, which stay the person's; one with salaries stays.
TEST_F(RadiDb, Brisanje) {
    const int fl = osoba();
    const int rad = zaposli(fl);
    const int tr = racun(fl, rad, true, false);
    Sql::izvrsi(db(),
                S("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Mesec) "
                  "SELECT Kom_Id, 1, :m FROM Radi WHERE Rad_Id = :r"),
                {{S("r"), rad}, {S("m"), QDate(2024, 1, 1)}});
    Sql::izvrsi(db(),
                S("INSERT INTO Plate (Op_Id, Rad_Id) SELECT Max(Op_Id), :r FROM Obracuni_Plata"),
                {{S("r"), rad}});
    clsRadi c;
    // A refused delete must change nothing: the employment is counted again, and its account must
    // still name it, not be untied already.
    EXPECT_FALSE(c.Brisi(rad));
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_TRUE(poruke.poruke[0].tekst.contains(S("Zaposleni ima obra~unate plate")))
        << poruke.poruke[0].tekst.toStdString();
    EXPECT_EQ(id(S("SELECT COUNT(*) FROM Radi WHERE Fl_Id = :f"), {{S("f"), fl}}), 1);
    EXPECT_EQ(id(S("SELECT Rad_Id FROM Tekuci_Racuni WHERE Tr_Id = :t"), {{S("t"), tr}}), rad);

    // The payroll run itself stays, so only the salary row stood in the way.
    Sql::izvrsi(db(), S("DELETE FROM Plate"));
    poruke.poruke.clear();
    // A person with an employment (and nothing else) is not deleted.
    const int drugi = osoba(S("Jovanović"));
    zaposli(drugi);
    EXPECT_FALSE(clsFizickaLica_DAL().Brisi(drugi));
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_TRUE(poruke.poruke[0].tekst.contains(S("(Radi)")))
        << poruke.poruke[0].tekst.toStdString();
    EXPECT_EQ(id(S("SELECT COUNT(*) FROM Fizicka_Lica WHERE Fl_Id = :f"), {{S("f"), drugi}}), 1);
    poruke.poruke.clear();
    EXPECT_TRUE(c.Brisi(rad));
    EXPECT_EQ(id(S("SELECT COUNT(*) FROM Radi WHERE Fl_Id = :f"), {{S("f"), fl}}), 0);
    RecordSet r = Sql::upit(db(), S("SELECT Fl_Id, Rad_Id FROM Tekuci_Racuni WHERE Tr_Id = :t"),
                            {{S("t"), tr}});
    EXPECT_EQ(r.value(0).toInt(), fl);
    // Untied means Null here, not 0, and the person's id is untouched.
    EXPECT_TRUE(r.value(1).isNull());
    EXPECT_TRUE(poruke.poruke.empty());
}

#undef S

}  // namespace
