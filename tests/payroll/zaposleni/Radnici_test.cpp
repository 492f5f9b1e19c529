// The employee register, its selection and the employee chooser: the selection as a table (place,
// workplace, degree and the payment modes), the seniority of every row as the procedure gives it,
// the print's description lines, the delete and its refusal; the chooser's history flag for one
// showing, its rounded results and "Odustani" after a highlighted row.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "payroll/zaposleni/F_Radnici_Izbor.h"
#include "payroll/zaposleni/F_Radnici_List.h"
#include "payroll/zaposleni/clsRadi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"

#include <QDateTime>

using namespace zorel;

namespace {

QDateTime danRadnici(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

class RadniciDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // Fixes today for the whole test: the register and the chooser list the employments
        // current on this day, and the seniority is counted up to it.
        Sat::postavi([] { return danRadnici(2027, 1, 15); });
        mesto = id(s("INSERT INTO Mesta (MES_NAZIV) VALUES ('Čačak') RETURNING Mes_Id"));
        drugoMesto = id(s("INSERT INTO Mesta (MES_NAZIV) VALUES ('Niš') RETURNING Mes_Id"));
        vozac =
            id(s("INSERT INTO Radna_Mesta (Kom_Id, Rm_Sifra, Rm_Naziv) VALUES (1, '001', "
                 "'Vozač') RETURNING Rm_Id"));
        sss = id(s("SELECT MIN(Sss_Id) FROM Stepen_Skolske_Spreme"));
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    // An employment of a new person with the place, the workplace, the degree and the account.
    enum class Isplata { Blagajna, Racun, Knjizica };
    // Makes a person and one employment, and returns the employment's id, not the person's. The
    // class does the insert, so the row belongs to the active firm; the seniority figures are the
    // same for everyone, leaving the dates to make the difference. A workplace or degree of 0
    // means none.
    int radnik(const char* prezime, int mesId, int rmId, int sssId, Isplata isplata,
               const QDateTime& od = danRadnici(2020, 3, 10), const QDateTime& do_ = {}) {
        const int fl = id(s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Mes_Id) VALUES (:p, "
                            "'Ana', :m) RETURNING Fl_Id"),
                          {{s("p"), s(prezime)}, {s("m"), mesId}});
        Radi z;
        z.lngFlId = fl;
        z.lngRmId = rmId;
        z.lngSssId = sssId;
        z.dtOd = od;
        z.dtDo = do_;
        z.lngRadniStaz = 14;
        z.lngRadniStazDani = 45;
        z.dblProcenatStaza = 62.5;
        // These three fractions serve the chooser test, which expects them as whole numbers: 12.6
        // gives 13, 1200.5 gives 1200 and 300.25 gives 300.
        z.dblStartniOsnov = 12.6;
        z.dblDodatakNaZvanje = 1200.5;
        z.dblDodatakZaUslove = 300.25;
        const int rad = clsRadi().Dodaj(z);
        // Payment at the cash desk is the lack of an account, so no row is written for it. The
        // other two differ only in Tr_Knjizica.
        if (isplata != Isplata::Blagajna)
            Sql::izvrsi(
                db(),
                s("INSERT INTO Tekuci_Racuni (Fl_Id, Rad_Id, Tr_Broj, Tr_Za_Platu, "
                  "Tr_Knjizica) VALUES (:f, :r, '160-1', -1, :k)"),
                {{s("f"), fl}, {s("r"), rad}, {s("k"), isplata == Isplata::Knjizica ? -1 : 0}});
        return rad;
    }
    // Reads the names in the order shown, so a comparison checks the order too. It moves the
    // current row and leaves it on the last one; a caller that reads a value afterwards has to
    // place the row first.
    static QStringList prezimena(F_Radnici_List& f) {
        QStringList l;
        for (int i = 0; i < f.brojRedova(); ++i) {
            f.PostaviRed(i);
            l << f.vrednost(s("Fl_Prezime")).toString();
        }
        return l;
    }
    int mesto = 0, drugoMesto = 0, vozac = 0, sss = 0;
    test::TestRukovalac poruke;
};

TEST_F(RadniciDb, SelekcijaIStaz) {
    // The three current employees differ so that the place, workplace, degree and single payment
    // filters each leave somebody out: Babić has another place and no degree, Cvetić no workplace
    // and no account.
    const int a = radnik("Antić", mesto, vozac, sss, Isplata::Racun);
    radnik("Babić", drugoMesto, vozac, 0, Isplata::Knjizica);
    radnik("Cvetić", mesto, 0, sss, Isplata::Blagajna);
    radnik("Dorić", mesto, vozac, sss, Isplata::Racun, danRadnici(2019, 1, 1),
           danRadnici(2026, 12, 31));  // ended: not listed

    struct Slucaj {
        const char* opis;
        SelekcijaRadnika selekcija;
        QStringList ocekivano;
    };
    // Starts from an empty selection and lets f set only the fields a case is about.
    const auto sa = [](auto f) {
        SelekcijaRadnika z;
        f(z);
        return z;
    };
    const Slucaj slucajevi[] = {
        {"sve", {}, {s("Antić"), s("Babić"), s("Cvetić")}},
        {"mesto", sa([&](SelekcijaRadnika& z) { z.lngMesId = mesto; }), {s("Antić"), s("Cvetić")}},
        {"radno mesto",
         sa([&](SelekcijaRadnika& z) { z.lngRmId = vozac; }),
         {s("Antić"), s("Babić")}},
        {"stepen", sa([&](SelekcijaRadnika& z) { z.lngSssId = sss; }), {s("Antić"), s("Cvetić")}},
        {"TR", sa([](SelekcijaRadnika& z) { z.strIsplata = s("TR"); }), {s("Antić")}},
        {"KNJIZICA", sa([](SelekcijaRadnika& z) { z.strIsplata = s("KNJIZICA"); }), {s("Babić")}},
        {"BLAGAJNA", sa([](SelekcijaRadnika& z) { z.strIsplata = s("BLAGAJNA"); }), {s("Cvetić")}},
        {"SVI",
         sa([](SelekcijaRadnika& z) { z.strIsplata = s("SVI"); }),
         {s("Antić"), s("Babić"), s("Cvetić")}},
    };
    // One register serves all the cases, so each load must go by the present selection alone, with
    // nothing left from the one before.
    F_Radnici_List f;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        f.selekcija = c.selekcija;
        f.Ucitaj();
        EXPECT_EQ(prezimena(f), c.ocekivano);
    }
    // The seniority of each row is the procedure's, without a call per row.
    f.selekcija = {};
    f.Ucitaj();
    clsRadi r;
    for (int i = 0; i < f.brojRedova(); ++i) {
        f.PostaviRed(i);
        const int rad = f.vrednost(s("Rad_ID")).toInt();
        // The date asked for must be the clock's day from SetUp, or the two counts would not be
        // for the same day.
        EXPECT_EQ(f.vrednost(s("Staz")).toInt(), r.DajStaz(rad, danRadnici(2027, 1, 15))) << i;
    }
    // The loop above ended on the last row.
    f.PostaviRed(0);
    ASSERT_EQ(f.vrednost(s("Rad_ID")).toInt(), a);
    // 10.03.2020 to 15.01.2027: 82 months; 14 months and 45 days at 62.5 %: 15 x 0.625 = 9.
    EXPECT_EQ(f.vrednost(s("Staz")).toInt(), 91);

    // The print's lines, in their order, for the chosen values only.
    f.selekcija = sa([&](SelekcijaRadnika& z) {
        // The filter goes by the ids and the print by the texts, so both are filled. The place is
        // set after the workplace yet must be printed before it; the payment mode narrows the list
        // but adds no line.
        z.lngRmId = vozac;
        z.strRadnoMesto = s("Vozač");
        z.lngMesId = mesto;
        z.strMesto = s("Čačak");
        z.lngSssId = sss;
        z.strSSS = s("Nekvalifikovani radnik");
        z.strIsplata = s("TR");
    });
    f.Ucitaj();
    Registar::IzlazListe izlaz;
    // Catches the print's content in izlaz instead of sending it on.
    test::ZameniKuku<Registar::Kuka> stampa{&Registar::postaviStampu,
                                            [&](const Registar::IzlazListe& i) { izlaz = i; }};
    f.Komanda(s("Stampa"));
    EXPECT_EQ(izlaz.naslov, s("Lista radnika"));
    QStringList linije;
    // Columns are taken by position: number, label, text. A set that was never opened gives an
    // empty list, which the comparison below then reports.
    for (RecordSet l = izlaz.labele; l.IsOpen() && !l.Eof(); l.MoveNext())
        linije << l.value(0).toString() + u'|' + l.value(1).toString() + u'|' +
                      l.value(2).toString();
    EXPECT_EQ(linije, (QStringList{s("1|Mesto:|Čačak"), s("2|Radno mesto:|Vozač"),
                                   s("3|Stepen stručne spreme:|Nekvalifikovani radnik")}));
}

// A changed employment's row is read again with its seniority kept.
TEST_F(RadniciDb, IzmenaZadrzavaStaz) {
    const int rad = radnik("Antić", mesto, vozac, sss, Isplata::Blagajna);
    F_Radnici_List f;
    f.Ucitaj();
    ASSERT_EQ(f.brojRedova(), 1);
    ASSERT_EQ(f.vrednost(s("Staz")).toInt(), 91);
    // The surname is changed past the register, so seeing the new one afterwards proves that the
    // row was read again from the database.
    Sql::izvrsi(db(),
                s("UPDATE Fizicka_Lica SET FL_PREZIME = 'Antić-Ilić' WHERE Fl_Id = (SELECT Fl_Id "
                  "FROM Radi WHERE Rad_Id = :r)"),
                {{s("r"), rad}});
    Modalno::postaviRukovaoca([](QObject*) { return 1; });  // the card closes as it was
    f.Komanda(s("Izmeni"));
    // The handler is not tied to this test's objects, so it is taken off once the card has been
    // answered.
    Modalno::postaviRukovaoca({});
    EXPECT_EQ(f.vrednost(s("Fl_Prezime")).toString(), s("Antić-Ilić"));
    EXPECT_EQ(f.vrednost(s("Staz")).toInt(), 91);
}

TEST_F(RadniciDb, Brisanje) {
    radnik("Antić", mesto, vozac, sss, Isplata::Blagajna);
    F_Radnici_List f;
    f.Ucitaj();
    ASSERT_EQ(f.brojRedova(), 1);
    // The delete procedure is replaced by one that throws, so the refusal needs no salaries in the
    // database.
    test::ZameniKuku<Procedura> odbij{
        &KatalogProcedura::zameni, s("s_Radi_Brisi"),
        [](PozivProcedure&) { throw std::runtime_error("odbijeno"); }};
    // Without a yes to the question the delete would not be tried at all.
    poruke.odgovori = {modOpsti::IzlazDa};
    f.Komanda(s("Brisi"));
    EXPECT_EQ(f.brojRedova(), 1);
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.front().tekst, s("Jeste li sigurni?"));
    // Only the first and last messages are fixed; the refusal's own text may stand between them.
    EXPECT_EQ(poruke.poruke.back().tekst, s("Neuspe{no brisanje"));
    EXPECT_EQ(poruke.poruke.back().naslov, s("Radnik"));
}

TEST_F(RadniciDb, IzborRadnika) {
    const int a = radnik("Antić", mesto, vozac, sss, Isplata::Blagajna);
    const int d = radnik("Dorić", mesto, vozac, sss, Isplata::Blagajna, danRadnici(2019, 1, 1),
                         danRadnici(2026, 12, 31));
    IzborOkvir f(F_Radnici_Izbor::opis());
    EXPECT_EQ(f.windowTitle(), s(" Izbor radnika"));
    // Must be set before the load, which decides by it whether the ended employment is listed.
    f.setProperty("blnIstorija", true);
    f.Ucitaj();
    EXPECT_EQ(f.brojRedova(), 2);
    f.cmdOdustani_Click();
    EXPECT_EQ(f.property("Rad_Id").toInt(), 0);            // a highlighted row, then "Odustani"
    EXPECT_EQ(f.property("blnIstorija").toBool(), false);  // for one showing
    IzborOkvir g(F_Radnici_Izbor::opis());
    g.Ucitaj();
    EXPECT_EQ(g.brojRedova(), 1);
    // No row is picked by hand: the load leaves the first one highlighted, and that is the one
    // returned.
    g.cmdOdaberi_Click();
    EXPECT_EQ(g.property("Rad_Id").toInt(), a);
    EXPECT_NE(g.property("Rad_Id").toInt(), d);
    EXPECT_EQ(g.property("FL_PREZIME").toString(), s("Antić"));
    EXPECT_EQ(g.property("Start").toInt(), 13);
    EXPECT_EQ(g.property("Zvanje").toInt(), 1200);  // half to even
    EXPECT_EQ(g.property("Uslovi").toInt(), 300);
    EXPECT_GT(g.property("Fl_Id").toInt(), 0);
}

}  // namespace
