// The OD form's lines and helpers, form OD-1 (the base split per salary, the lines and sums),
// the OD health breakdown on the relabelled layout, and form NZ-1 (the wage by its share,
// the contributions capped at the run's rounded totals, ten rows at least, the salary
// account), with the NZ-1 rows of the procedure.
#include "core/Izbori.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "payroll/clsStampa.h"
#include "payroll/obracuni/clsObracunPlata_DAL.h"
#include "payroll/stampa/OsnovicaOD1.h"
#include "tests/payroll/stampa/Obrasci.h"

namespace zorel {

// The private helpers of the OD form.
class clsStampaProbaOD {
  public:
    // The wrapped members are private, so access depends on clsStampa naming this class as a
    // friend: its name and namespace have to stay as they are. It keeps a reference, so the
    // clsStampa must outlive it.
    explicit clsStampaProbaOD(clsStampa& st) : st_(st) {}
    // Returns the form's own set and not a copy. A test holding this reference therefore sees the
    // cursor move when pozicioniraj is called.
    RecordSet& stavke() { return st_.rsStavkeOD; }
    void napravi() { st_.NapraviStavkeOD(); }
    void kopiraj(const char* iz, const char* u) {
        st_.KopirajStavkuOD(QLatin1String(iz), QLatin1String(u));
    }
    void pozicioniraj(const char* rb) { st_.PozicionirajStavkuOD(QLatin1String(rb)); }
    double vrednost(RecordSet& rs, const char* rb, const char* kolona) {
        return st_.DajVrednostPoRedBr(rs, QLatin1String(rb), QLatin1String(kolona));
    }

  private:
    clsStampa& st_;
};

}  // namespace zorel

using namespace zorel;

namespace {

class ObrasciODDb : public test::ObrasciDb {
  protected:
    void TearDown() override {
        // The catalogue outlives a test, so a replaced procedure would leak into the following
        // ones. The loop runs from first to last, so replace a name once per test, or an earlier
        // replacement would be what remains.
        for (auto& [ime, p] : zamenjeneOD) KatalogProcedura::zameni(ime, p);
        ObrasciDb::TearDown();
    }
    // The name of each replaced procedure with the one that stood there before, as zameni returned
    // it.
    std::vector<std::pair<QString, Procedura>> zamenjeneOD;
};

TEST_F(ObrasciODDb, StavkeOD) {
    clsStampa st;
    clsStampaProbaOD p(st);
    p.napravi();
    RecordSet& rs = p.stavke();
    ASSERT_EQ(rs.RecordCount(), 66);
    rs.MoveFirst();
    EXPECT_EQ(rs.value(s("RedBr")).toString(), s("I"));
    EXPECT_TRUE(rs.value(s("AOP")).isNull());
    int kodova = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        for (const char* k : {"Ukupno", "S_01", "S_02", "S_03", "Racun"})
            EXPECT_TRUE(rs.value(s(k)).isNull()) << k;
        kodova += rs.value(s("AOP")).toString().size() == 2;
    }
    EXPECT_EQ(kodova, 61);
    // The loop above ended past the last row, so the cursor has to be set again before reading.
    rs.MoveLast();
    EXPECT_EQ(rs.value(s("RedBr")).toString(), s("14.2.3"));
    EXPECT_EQ(rs.value(s("AOP")).toString(), s("61"));
    // Samples of the stored descriptions, compared character by character. The marks ~, } and `
    // and the bare \r belong to the expected text, so tidying these literals would make the test
    // fail.
    const std::pair<const char*, const char*> tekstovi[] = {
        {"3.", "Osnovica za obra~un doprinosa "},
        {"5.",
         "Broj zaposlenih za koje se pla}a doprinos za sta` osiguranja sa uve}anim "
         "trajanjem -beneficirani sta` (sadr`an u red.br. 2.)"},
        {"11.1.2", "Za zdravstvenoo osiguranje (red.br. 4.1.2 minus red.br.8.1.2)"},
        {"13.1.3", "Za osiguranje za slu~aj nezaposlenosti  (red.br 8.1.3. minus 4.1.3.)"},
        {"14.",
         "Doprinosi za uplatu (red.br. 11. minus 13.\riz PP OD po kona~nom obra~unu za "
         "prethodni mesec) "},
        {"14.2.2",
         "Za zdravstveno osiguranje  (red.br 11.2.2. minus 13.2.2.\riz PP OD po "
         "kona~nom obra~unu za prethodni mesec) "}};
    for (const auto& [rb, opis] : tekstovi) {
        p.pozicioniraj(rb);
        ASSERT_FALSE(rs.Eof()) << rb;
        EXPECT_EQ(rs.value(s("Opis")).toString(), QLatin1String(opis)) << rb;
    }
    p.pozicioniraj("IV");
    // Here the code is empty text, while line "I" has Null. Both give an empty toString, so isNull
    // is what tells them apart.
    EXPECT_TRUE(!rs.value(s("AOP")).isNull() && rs.value(s("AOP")).toString().isEmpty());
    // An unknown number leaves the cursor at the end of the set, which is how a caller can notice
    // it.
    p.pozicioniraj("99.");
    EXPECT_TRUE(rs.Eof());
}

// A copy of Null amounts writes zeros; amounts and the trimmed account come over; a read by
// number keeps the caller's line, for a missing number and on an empty set too.
TEST_F(ObrasciODDb, KopijaIVrednostPoRedBr) {
    clsStampa st;
    clsStampaProbaOD p(st);
    p.napravi();
    RecordSet& rs = p.stavke();
    p.kopiraj("9.", "12.");
    p.pozicioniraj("12.");
    for (const char* k : {"Ukupno", "S_01", "S_02", "S_03"}) {
        EXPECT_FALSE(rs.value(s(k)).isNull()) << k;
        EXPECT_EQ(rs.value(s(k)).toDouble(), 0) << k;
    }
    p.pozicioniraj("11.1");
    rs.setValue(s("S_01"), 3.333);
    rs.setValue(s("Ukupno"), 99.99);
    rs.setValue(s("Racun"), s(" 840-1-11 "));
    // The edits are stored before the copy moves the cursor to other lines.
    rs.Update();
    p.kopiraj("11.1", "14.1");
    // Line "4." serves as a bookmark: the reads below look at other lines, and the cursor must be
    // back here afterwards.
    p.pozicioniraj("4.");
    // The column names are given in another letter case on purpose of the check: the lookup must
    // ignore case.
    EXPECT_DOUBLE_EQ(p.vrednost(rs, "14.1", "s_01"), 3.333);
    EXPECT_DOUBLE_EQ(p.vrednost(rs, "14.1", "UKUPNO"), 99.99);
    EXPECT_EQ(rs.value(s("RedBr")).toString(), s("4."));
    // A number that does not exist yields 0 and must not leave the cursor at the end.
    EXPECT_EQ(p.vrednost(rs, "77.", "S_01"), 0);
    EXPECT_EQ(rs.value(s("RedBr")).toString(), s("4."));
    p.pozicioniraj("14.1");
    EXPECT_EQ(rs.value(s("Racun")).toString(), s("840-1-11"));
    // S_02 was not filled on the source line, so its Null arrives as 0 beside the copied amounts.
    EXPECT_EQ(rs.value(s("S_02")).toDouble(), 0);

    // An empty set with the same columns: there is no line to return to, so the read must give 0
    // and leave the cursor at the end.
    RecordSet prazan = RecordSet::napravi(rs.definicije());
    prazan.zavrsiUcitavanje();
    EXPECT_EQ(p.vrednost(prazan, "1.", "S_01"), 0);
    EXPECT_TRUE(prazan.Eof());
}

class OD1Db : public ObrasciODDb {
  protected:
    // A salary of a new employee with its OD-1 elements (0: none).
    void plataOD1(int op, double b, double por, double bol, double m = 0) {
        // Municipality 0 is stored as Null; the split does not need one.
        const int plt = plata(op, zaposleni("Perić", 0));
        // An amount of 0 adds no element at all, so these cases test a missing row and not a
        // stored zero.
        if (b) element(plt, "OSNOVICA_DOPRINOSI", b);
        if (por) element(plt, "BOLOVANJE_PORODILJSKO", por);
        if (bol) element(plt, "BOLOVANJE_PREKO_30", bol);
        if (m) element(plt, "MINULI_RAD", m);
    }
};

// The split per salary: a base above the leaves split in their ratio (with cents), one below
// them the leaves themselves, seniority pay to sick leave only when there is some, a salary
// without a base after one with it.
TEST_F(OD1Db, RaspodelaOsnovice) {
    struct Plata {
        double b, por, bol, m;
    };
    // The expected amounts are sums over the salaries of one run, not figures per salary.
    struct Slucaj {
        const char* opis;
        std::vector<Plata> plate;
        double porodiljsko, bolovanje;
    };
    // First case: the leaves add up to 35,802.45, less than the base, so maternity gets 50,000 x
    // 23,456.78 / 35,802.45 = 32,758.62 and sick leave the remaining 17,241.38. Last case: 6,000
    // splits 1:2 into 2,000 and 4,000, then the salary without a base adds its own 300, giving
    // 2,300. Had the base of 6,000 carried over, maternity would come to 8,000.
    const Slucaj slucajevi[] = {
        {"sa centima", {{50000.00, 23456.78, 12345.67, 0}}, 32758.62, 17241.38},
        {"osnovica manja", {{1000, 2000, 3000, 0}}, 2000, 3000},
        {"minuli rad uz oba", {{0, 500, 700, 100}}, 500, 800},
        {"minuli rad uz porodiljsko", {{0, 400, 0, 50}}, 450, 0},
        {"bez odsustva", {{5000, 0, 0, 0}}, 0, 0},
        {"bez osnovice posle plate sa njom", {{6000, 1000, 2000, 0}, {0, 300, 0, 0}}, 2300, 4000},
    };
    int mesec = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // Every case gets a month of its own, January 2011 onwards, and so a separate run whose
        // salaries do not mix with another case's.
        const int op = obracun(QDate(2011, 1, 1).addMonths(mesec++));
        for (const Plata& x : c.plate) plataOD1(op, x.b, x.por, x.bol, x.m);
        const stampaPlata::OsnoviceOD1 o = stampaPlata::RaspodeliOsnovicuOD1(op);
        // Checked apart from the amounts, since a case that expects 0 and 0 could otherwise pass
        // without anything having been read.
        EXPECT_TRUE(o.procitano);
        EXPECT_NEAR(o.porodiljsko, c.porodiljsko, 0.005);
        EXPECT_NEAR(o.bolovanje, c.bolovanje, 0.005);
    }
}

// The form's lines from the split, the counts by element, the scheme's rates and the sums;
// without leave every figure is 0.
TEST_F(OD1Db, Obrazac) {
    stopa("RADNIK_PIO", 14.5);
    stopa("POSLODAVAC_PIO", 11);
    const int op = obracun(QDate(2011, 3, 1));
    // The same figures as the first case of the split test, so the bases printed in whole units
    // are 32,759 and 17,241.
    plataOD1(op, 50000.00, 23456.78, 12345.67);
    clsStampa st;
    int id = op;
    st.Odstampaj_OD_1(id);
    ASSERT_EQ(predato.size(), 1u);
    report::StranicaModel& m = *predato[0];
    // The printed page is expected to stop at 3.2.3, twelve lines in all, and the amount lists
    // below follow the same order.
    EXPECT_EQ(tekstovi(m, "fldRedBr"),
              (QStringList{s("I"), s("1."), s("2."), s("3."), s("3.1"), s("3.1.1"), s("3.1.2"),
                           s("3.1.3"), s("3.2"), s("3.2.1"), s("3.2.2"), s("3.2.3")}));
    // 3.1.1 at 14.5 %: 4,750 and 2,500; 3.2.1 at 11 %: 3,603 and 1,897.
    EXPECT_EQ(tekstovi(m, "fldS_01"),
              (QStringList{QString(), s("1"), s("32.759"), s("8.353"), s("4.750"), s("4.750"),
                           s("0"), s("0"), s("3.603"), s("3.603"), s("0"), s("0")}));
    EXPECT_EQ(tekstovi(m, "fldS_02"),
              (QStringList{QString(), s("1"), s("17.241"), s("4.397"), s("2.500"), s("2.500"),
                           s("0"), s("0"), s("1.897"), s("1.897"), s("0"), s("0")}));
    EXPECT_EQ(tekstovi(m, "fldS_03").value(2), s("0"));
    EXPECT_EQ(tekst(m, "txtZaMesec"), s("Za mesec: Mart 2011. godine"));
    EXPECT_EQ(tekst(m, "txtVrstaIsplate"), s("; Ceo mesec"));
    EXPECT_EQ(tekstovi(m, "fldOpis").value(3),
              s("Ukupno obračunati doprinosi za uplatu \r\n(red.br. 3.1 plus red.br. 3.2)  "));

    const int prazan = obracun(QDate(2011, 4, 1));
    // A salary with a base but no leave: none of the 7,000 may reach the form.
    plataOD1(prazan, 7000, 0, 0);
    int id2 = prazan;
    st.Odstampaj_OD_1(id2);
    ASSERT_EQ(predato.size(), 2u);
    const QStringList s01 = tekstovi(*predato[1], "fldS_01");
    // Starts from 1 because entry 0 is the heading "I", whose amount is empty text and not 0.
    for (int i = 1; i < s01.size(); ++i) EXPECT_EQ(s01[i], s("0")) << i;
    EXPECT_EQ(brojGresaka(), 0);
}

// The OD breakdown relabelled: the branch's two columns, the totals grouped by thousands.
TEST_F(ObrasciODDb, SpecifikacijaOD) {
    // This fixture does not answer dialogs itself, so a local handler picks option 1; the other
    // dialogs are left unanswered.
    struct Osobe : izbori::Prikaz {
        void prikazi(izbori::Dana&) override {}
        void prikazi(izbori::Godine&) override {}
        void prikazi(izbori::Broj&) override {}
        void prikazi(izbori::Opcije& o) override { o.lngOpcija = 1; }
        void prikazi(izbori::OpcijeChk&) override {}
        void prikazi(izbori::Fajla&) override {}
        void prikazi(izbori::FajlaNovog&) override {}
    } osobe;
    izbori::Prikaz* pre = izbori::postaviPrikaz(&osobe);
    const int op = obracun(QDate(2011, 7, 1));
    const int plt = plata(op, zaposleni("Perić", opstina("F9", "Šabac")));
    // Amounts with decimals show the rounding to whole units: 12,345.6 prints as 12.346 and 99.99
    // as 100.
    element(plt, "RADNIK_ZDRAVSTVO", 12345.6);
    element(plt, "POSLODAVAC_ZDRAVSTVO", 99.99);
    clsStampa st;
    st.Odstampaj_OD_Specifikaciju(op);
    // Restored before the first ASSERT: a failed ASSERT returns from the test, and the global
    // handler would then point at a local object that no longer exists.
    izbori::postaviPrikaz(pre);
    ASSERT_EQ(predato.size(), 1u);
    report::StranicaModel& m = *predato[0];
    EXPECT_EQ(tekst(m, "Text3"),
              s("Specifikacija doprinosa za zdravstveno osiguranje uz poresku prijavu"));
    EXPECT_EQ(tekst(m, "Text2"), s("PP OD"));
    EXPECT_EQ(tekst(m, "txtSifraOpstine"), s("Šifra filijale"));
    EXPECT_EQ(tekst(m, "txtNazivOpstine"), s("Naziv filijale"));
    EXPECT_EQ(tekst(m, "lblPorez"), s("Na teret zaposlenog"));
    EXPECT_EQ(tekst(m, "lblNaTeretPoslodavca"), s("Na teret poslodavca"));
    EXPECT_EQ(tekst(m, "txtUkupno"), s("12.346"));
    EXPECT_EQ(tekst(m, "txtUkupnoP"), s("100"));
    EXPECT_EQ(tekstovi(m, "fldPorez"), QStringList{s("12.346")});
    EXPECT_EQ(tekstovi(m, "fldDoprinos2"), QStringList{s("100")});
    // The name comes from the employee's municipality although the column is headed "Naziv
    // filijale".
    EXPECT_EQ(tekstovi(m, "fldNaziv"), QStringList{s("Šabac")});
}

// NZ-1 on rows of the procedure replaced: shares 30 and 60 in their columns, a row without a
// wage left out, the contributions' last row taking the difference to W = E + C, ten rows.
TEST_F(ObrasciODDb, NZ1) {
    const int op = obracun(QDate(2011, 3, 1));
    const int plt = plata(op, zaposleni("Perić", 0));
    // These elements give the run's totals, while the rows come from the replaced procedure.
    // Rounded separately they make 5,000 + 4,999 = 9,999, the limit for the contributions column.
    element(plt, "RADNIK_PIO", 4999.50);         // E 5,000
    element(plt, "POSLODAVAC_IZDACI", 4999.40);  // C 4,999
    // zameni installs the new procedure and returns the old one, which is kept for TearDown to
    // restore.
    zamenjeneOD.emplace_back(
        s("s_Obracuni_Plata_NZ1"),
        KatalogProcedura::zameni(s("s_Obracuni_Plata_NZ1"), [](PozivProcedure& p) {
            // The replacement must offer the columns the form reads, under these names.
            RecordSet rs = RecordSet::napravi({{s("FL_PREZIME"), AdoTip::adVarWChar, 50},
                                               {s("FL_IME"), AdoTip::adVarWChar, 30},
                                               {s("Zarada"), AdoTip::adDouble, 8},
                                               {s("Procenat"), AdoTip::adDouble, 8},
                                               {s("Poreska_Osnovica"), AdoTip::adDouble, 8},
                                               {s("Porez"), AdoTip::adDouble, 8},
                                               {s("Radnik_Doprinosi"), AdoTip::adDouble, 8},
                                               {s("Poslodavac_Izdaci"), AdoTip::adDouble, 8}});
            rs.dodajRed({s("Perić"), s("Ana"), 20000.01, 30.0, 15000.0, 1500.5, 2000.0, 1333.33});
            // The zero wage must drop the row before numbering, so the next person gets number 2
            // and not 3.
            rs.dodajRed({s("Bez"), s("Zarade"), 0.0, 100.0, 0.0, 0.0, 0.0, 0.0});
            rs.dodajRed({s("Žikić"), s("Đorđe"), 333.27, 60.0, 233.27, 23.33, 3333.33, 0.0});
            rs.dodajRed({s("Babić"), s("Jovan"), 99.99, 100.0, 80.0, 8.0, 3000.0, 333.34});
            rs.zavrsiUcitavanje();
            p.vratiSkup(rs);
        }));
    clsStampa st;
    int id = op;
    st.Odstampaj_NZ_1(id);
    ASSERT_EQ(predato.size(), 1u);
    // The missing salary account is reported once, yet the form is still printed, as the check
    // above shows.
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("NZ-1"));
    EXPECT_EQ(poruke.poruke[0].tekst, s("Teku}i ra~un za platu nije definisan!"));
    report::StranicaModel& m = *predato[0];
    EXPECT_EQ(m.podesavanje().orijentacija, report::Orijentacija::Polozeno);
    // Three rows carry data; numbers 4 to 10 are filler that brings the form up to ten.
    EXPECT_EQ(tekstovi(m, "fldRedBr"), (QStringList{s("1"), s("2"), s("3"), s("4"), s("5"), s("6"),
                                                    s("7"), s("8"), s("9"), s("10")}));
    EXPECT_EQ(tekstovi(m, "fldNaziv").mid(0, 3),
              (QStringList{s("Perić Ana"), s("Žikić Đorđe"), s("Babić Jovan")}));
    // Share 30 has a column of its own and so has 60; a share of 100 goes to fldZarada. In the
    // columns that do not apply the row shows 0,00 and not a blank.
    EXPECT_EQ(tekstovi(m, "fldZarada30").mid(0, 3),
              (QStringList{s("20.000,01"), s("0,00"), s("0,00")}));
    EXPECT_EQ(tekstovi(m, "fldZarada60").mid(0, 3),
              (QStringList{s("0,00"), s("333,27"), s("0,00")}));
    EXPECT_EQ(tekstovi(m, "fldZarada").mid(0, 3), (QStringList{s("0,00"), s("0,00"), s("99,99")}));
    // The tax is shown in whole units, and the half in 1,500.5 does not go up.
    EXPECT_EQ(tekstovi(m, "fldPorez").mid(0, 3),
              (QStringList{s("1.500,00"), s("23,00"), s("8,00")}));
    // Wage less the employee's contributions less the unrounded tax: 20,000.01 - 2,000 - 1,500.5 =
    // 16,499.51. The result may be negative: 333.27 - 3,333.33 - 23.33 = -3,023.39.
    EXPECT_EQ(tekstovi(m, "fldZa_Isplatu").mid(0, 3),
              (QStringList{s("16.499,51"), s("-3.023,39"), s("-2.908,01")}));
    // 3,333.33 + 3,333.33 + 3,333.34 capped at 9,999: the last shows 3,332.34.
    EXPECT_EQ(tekstovi(m, "fldDoprinosi").mid(0, 3),
              (QStringList{s("3.333,33"), s("3.333,33"), s("3.332,34")}));
    EXPECT_EQ(tekst(m, "fldSuma_Doprinosi"), s("9.999,00"));
    // The wage plus the employer's part, 99.99 + 333.34. The 1.00 taken from this row's
    // contributions does not lower it.
    EXPECT_EQ(tekstovi(m, "fldUkupno").value(2), s("433,33"));  // before the cap
    EXPECT_TRUE(tekst(m, "txtTekuciRacun").isEmpty());
    EXPECT_EQ(tekst(m, "txtVrstaIsplate"), s("Mart 2011. godine"));
    EXPECT_FALSE(tekst(m, "txtFirma2").isEmpty());
}

// The salary account as number and bank; an empty run prints ten numbered rows.
TEST_F(ObrasciODDb, NZ1PrazanSaRacunom) {
    const int banka = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka A') RETURNING Pl_Id");
    // The account must belong to the legal entity behind Komitenti row 1 for the form to find it.
    const int pl = id("SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1");
    // Tr_Za_Platu = -1 marks the account as the one for salaries, and Bank_Id leads to the bank
    // name printed after the colon.
    Sql::izvrsi(db(),
                s("INSERT INTO Tekuci_Racuni (Bank_Id, Pl_Id, Tr_Broj, Tr_Za_Platu) VALUES (:b, "
                  ":p, '160-123-45', -1)"),
                {{s("b"), banka}, {s("p"), pl}});
    // The run has no salaries, so all ten rows are filler.
    const int op = obracun(QDate(2011, 8, 1));
    clsStampa st;
    int id = op;
    st.Odstampaj_NZ_1(id);
    ASSERT_EQ(predato.size(), 1u);
    // With an account in place the message of the previous test must not appear.
    EXPECT_TRUE(poruke.poruke.empty());
    report::StranicaModel& m = *predato[0];
    EXPECT_EQ(tekstovi(m, "fldRedBr").size(), 10);
    // Joining the names checks all the rows at once: a single name anywhere would make the text
    // non-empty.
    EXPECT_TRUE(tekstovi(m, "fldNaziv").join(QString()).isEmpty());
    EXPECT_EQ(tekst(m, "txtTekuciRacun"), s("160-123-45:Banka A"));
}

// The procedure's rows: one per employee with a wage; the share 100 for a whole month, 50 for
// a half, the hours over the month's for a part by hours.
TEST_F(ObrasciODDb, NZ1Procedura) {
    // The month's 176 hours are the divisor for the share by hours.
    mesecni(QDate(2011, 9, 1), 0, 0, 176);
    struct Slucaj {
        int topId;
        double procenat;
    };
    // Pairs of run type and expected share. For type 2 the share comes from the hours: 66 / 176 =
    // 37.5 %.
    for (const Slucaj& c : {Slucaj{1, 100}, Slucaj{4, 50}, Slucaj{5, 50}, Slucaj{2, 37.5}}) {
        SCOPED_TRACE(c.topId);
        // All four runs fall in the same month, so the single row expected below also shows that
        // the procedure selects by run and not by month.
        const int op = obracun(QDate(2011, 9, 1));
        Sql::izvrsi(db(), s("UPDATE Obracuni_Plata SET Top_Id = :t WHERE Op_Id = :o"),
                    {{s("t"), c.topId}, {s("o"), op}});
        const int p1 = plata(op, zaposleni("Perić", 0)), p2 = plata(op, zaposleni("Nula", 0));
        element(p1, "UKUPNA_BRUTO_ZARADA", 333.27);
        // The 3.333 hours here are a decoy: a share taken from them would be about 1.9 and not
        // 37.5.
        element(p1, "PO_VREMENU", 333.27, 3.333);
        // The amount is 0 and the hours are 66, the figure that the share by hours uses.
        element(p1, "UKUPNI_CASOVI", 0.0, 66.0);
        element(p1, "RADNIK_PIO", 10.5);
        element(p1, "RADNIK_ZDRAVSTVO", 0.25);
        element(p1, "POSLODAVAC_IZDACI", 7.77);
        // A second employee whose wage is a stored zero, not a missing element; the row must be
        // left out all the same.
        element(p2, "UKUPNA_BRUTO_ZARADA", 0.0);
        RecordSet rs = clsObracunPlata_DAL().IzlistajNZ1(op);
        ASSERT_EQ(rs.RecordCount(), 1);
        rs.MoveFirst();
        EXPECT_EQ(rs.value(s("FL_PREZIME")).toString(), s("Perić"));
        EXPECT_NEAR(rs.value(s("Zarada")).toDouble(), 333.27, 0.001);
        EXPECT_DOUBLE_EQ(rs.value(s("Procenat")).toDouble(), c.procenat);
        // The employee's pension and health parts together, 10.5 + 0.25; the employer's 7.77 stays
        // in its own column.
        EXPECT_DOUBLE_EQ(rs.value(s("Radnik_Doprinosi")).toDouble(), 10.75);
        EXPECT_DOUBLE_EQ(rs.value(s("Poslodavac_Izdaci")).toDouble(), 7.77);
    }
}

}  // namespace
