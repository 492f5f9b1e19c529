// The payroll run's prints through clsStampa on a fixture run: the summary calculation list
// (orders carried down, the total of the eight elements), the list of calculated salaries of a
// filtered list (numbers from 1, no chambers), the slips of a run after one question, the slip
// of one salary (employer elements, loans, the account, the HTML file and its refusal), the run
// chooser cancelled, and a failure inside a print reported once.
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"
#include "payroll/clsStampa.h"
#include "payroll/stampa/Listic.h"
#include "payroll/stampa/ObrazacStampe.h"
#include "payroll/zaposleni/clsRadi.h"
#include "tests/payroll/krediti/Krediti.h"
#include "tests/support/OdgovoriIzbora.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/StranicaModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace zorel;

namespace {

// What reached the viewer or the printer.
struct Predato {
    std::shared_ptr<report::StranicaModel> model;
    bool pregled = false;
};

class StampaPlataDb : public test::KreditiDb {
  protected:
    void SetUp() override {
        KreditiDb::SetUp();
        okvirStampe::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool p) {
            predato.push_back({std::move(m), p});
        });
        op = obracun(QDate(2011, 3, 1));
        radA = radnik("Perić", QDate(2010, 1, 1));
        radB = radnik("Babić", QDate(2010, 1, 1));
        Sql::izvrsi(db(), s("UPDATE Fizicka_Lica SET Fl_JMBG = '0202985710022' WHERE Fl_Id = :f"),
                    {{s("f"), flRadnika(radB)}});
        pltA = plata(op, radA);
        pltB = plata(op, radB);
        // Two nets, one contribution with five decimals, hours 3.333 at 99.99, and elements that
        // do not count into the total to be paid.
        element(pltA, "UKUPNA_NETO_ZARADA", 45678.91);
        element(pltB, "UKUPNA_NETO_ZARADA", 32109.87);
        element(pltA, "RADNIK_PIO", 9203.7036);
        element(pltA, "UKUPNA_BRUTO_ZARADA", 60000.01);
        element(pltA, "PO_VREMENU", 333.27, 3.333);
        element(pltA, "POSLODAVAC_PIO", 1234.56);
        element(pltA, "OSTATAK", 41111.11);
        element(pltA, "KREDITI", 1500.5);
    }
    void TearDown() override {
        okvirStampe::postaviPredaju({});
        KreditiDb::TearDown();
    }
    // The texts of an object on the first page, in order.
    static QStringList tekstovi(report::StranicaModel& m, const char* ime) {
        QStringList l;
        for (const report::Stavka* st : m.stranica(0)->objekta(s(ime))) l << m.tekst(*st);
        return l;
    }
    static QString tekst(report::StranicaModel& m, const char* ime) {
        const report::Stavka* st = m.stranica(0)->prva(s(ime));
        return st ? m.tekst(*st) : s("<nema>");
    }
    void procenatPoreza(int plt, double procenat) {
        Sql::izvrsi(db(),
                    s("UPDATE Stavke_Plata SET Splt_Procenat = :x WHERE Plt_Id = :p AND Sop_Id "
                      "IN (SELECT Sop_Id FROM Shema_Obracuna_Plata WHERE Sop_Element = "
                      "'RADNIK_POREZ')"),
                    {{s("x"), procenat}, {s("p"), plt}});
    }
    int brojGresaka() const {
        int n = 0;
        for (const auto& p : poruke.poruke) n += !p.prikaz.isEmpty();
        return n;
    }
    std::vector<Predato> predato;
    int op = 0, radA = 0, radB = 0, pltA = 0, pltB = 0;
};

TEST_F(StampaPlataDb, ZbirniObracun) {
    clsStampa st;
    int id = op;
    st.StampaZbirnogObracunaPlata(id);
    ASSERT_EQ(predato.size(), 1u);
    EXPECT_TRUE(predato[0].pregled);
    report::StranicaModel& m = *predato[0].model;
    EXPECT_EQ(tekst(m, "txtOznaka"), s("Mart, 2011; Ceo mesec"));
    // The count of the last summary row: the employer's elements, on one salary only.
    EXPECT_EQ(tekst(m, "txtUkupnoRadnika"), s("1"));
    // 45,678.91 + 32,109.87 + 9,203.7036: the gross, hours, employer and other elements left out
    // but the employer's PIO (one of the eight).
    EXPECT_EQ(tekst(m, "txtUkupno"), s("88.227,04"));
    EXPECT_EQ(tekst(m, "lblUkupno"), s("Ukupno za uplatu:"));
    // Every element of the scheme once; element lines carry their group's order.
    const QStringList grupe = tekstovi(m, "fldRedBr");
    const QStringList redovi = tekstovi(m, "fldRedBrElementa");
    EXPECT_FALSE(grupe.isEmpty());
    EXPECT_FALSE(redovi.isEmpty());
    EXPECT_EQ(tekstovi(m, "fldElement").size(), grupe.size());  // the bold name: groups only
    EXPECT_EQ(tekstovi(m, "fldPodRedBr").size(), redovi.size());
    EXPECT_FALSE(redovi.contains(s("0")));
    const QStringList casova = tekstovi(m, "fldCasova");
    EXPECT_TRUE(casova.contains(s("3,33"))) << casova.join(u'|').toStdString();
}

TEST_F(StampaPlataDb, ZbirniObracunPraznogObracuna) {
    const int prazan = obracun(QDate(2011, 4, 1));
    clsStampa st;
    int id = prazan;
    st.StampaZbirnogObracunaPlata(id);
    ASSERT_EQ(predato.size(), 1u);
    EXPECT_EQ(tekst(*predato[0].model, "txtUkupnoRadnika"), s("0"));
    EXPECT_EQ(tekst(*predato[0].model, "txtUkupno"), s("0,00"));
    EXPECT_EQ(brojGresaka(), 0);
}

// The slip's lines from the element list: which are printed, the main ordinal carried, the hours
// amount kept, the tax-exempt employee's tax on the tax base.
TEST(StampaPlata, RedoviListica) {
    using stampaPlata::StavkaListica;
    const auto e = [](int rb, QVariant prb, const char* kod, QVariant dinara, QVariant proc = {}) {
        return StavkaListica{rb, prb, s(kod), s(kod), proc, QVariant(), QVariant(), dinara};
    };
    const std::vector<StavkaListica> elementi{
        e(1, 0, "BRUTO", 0.0),               // a main element at 0: printed
        e(0, 1, "PO_VREMENU", 333.27),       // hours amount
        e(0, 2, "PREKOVREMENO", 0.0),        // a sub-element at 0: dropped
        e(3, QVariant(), "NETO", 45678.91),  // main (empty sub-order)
        e(0, 1, "RADNIK_POREZ", 0.0, 10.0),  // tax at 0: printed
        e(0, 2, "POSLODAVAC_PIO", 1234.56),  // only with the employer's
        e(0, 3, "KREDITI", 1500.5),
    };
    struct Slucaj {
        bool poslodavac, bezPoreza;
        std::vector<std::tuple<int, int, const char*>> redovi;
        double porez;
        int citanjaOsnovice;
    };
    for (const Slucaj& c : {Slucaj{false,
                                   false,
                                   {{1, 0, "BRUTO"},
                                    {1, 1, "PO_VREMENU"},
                                    {3, 0, "NETO"},
                                    {3, 1, "RADNIK_POREZ"},
                                    {3, 3, "KREDITI"}},
                                   0.0,
                                   0},
                            Slucaj{true,
                                   true,
                                   {{1, 0, "BRUTO"},
                                    {1, 1, "PO_VREMENU"},
                                    {3, 0, "NETO"},
                                    {3, 1, "RADNIK_POREZ"},
                                    {3, 2, "POSLODAVAC_PIO"},
                                    {3, 3, "KREDITI"}},
                                   4567.89,
                                   1}}) {
        SCOPED_TRACE(c.poslodavac);
        double casovi = -1;
        int citanja = 0;
        const std::vector<StavkaListica> r = stampaPlata::RedoviListica(
            elementi, c.poslodavac, c.bezPoreza,
            [&] {
                ++citanja;
                return 45678.91;  // x 10 % = 4,567.891
            },
            casovi);
        ASSERT_EQ(r.size(), c.redovi.size());
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].redBr, std::get<0>(c.redovi[i])) << i;
            EXPECT_EQ(r[i].podRedBr.toInt(), std::get<1>(c.redovi[i])) << i;
            EXPECT_EQ(r[i].kod, s(std::get<2>(c.redovi[i]))) << i;
        }
        EXPECT_DOUBLE_EQ(r[3].dinara.toDouble(), c.porez);
        EXPECT_EQ(citanja, c.citanjaOsnovice);
        EXPECT_DOUBLE_EQ(casovi, 333.27);
    }
}

// The seniority text and the four branches of the hour value, a fund of 0 counted as 1.
TEST(StampaPlata, StazIVrednostCasa) {
    EXPECT_EQ(stampaPlata::TekstStaza(125), s("10 god. i 5 mes."));
    EXPECT_EQ(stampaPlata::TekstStaza(0), s("0 god. i 0 mes."));
    const struct {
        const char* tip;
        double bod, start, cas, fond, obrok, iznos;
        const char* tekst;
    } slucajevi[] = {
        {"RUDALOV", 52345.67, 1, 99.99, 168, 0, 0, "300,8372"},
        {"", 1000, 200, 333.3333, 176, 4400, 0, "333,3333"},
        {"", 1000, 200, 0, 176, 4400, 0, "1.111,3636"},
        {"", 1000, 200, 0, 0, 4400, 0, "195.600,0000"},
        {"", 0, 3.333, 0, 174, 0, 52345.67, "300,84"},
        {"TORVIS", 0, 0, 0, 0, 0, 333.27, "333,27"},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(
            stampaPlata::VrednostCasa(s(c.tip), c.bod, c.start, c.cas, c.fond, c.obrok, c.iznos),
            s(c.tekst))
            << c.tekst;
}

// The pattern's eight-element total to five decimals: without the employer's PIO the total is
// the nets and the contribution.
TEST_F(StampaPlataDb, UkupnoZaUplatuOsamElemenata) {
    Sql::izvrsi(db(), s("DELETE FROM Stavke_Plata WHERE Sop_Id IN (SELECT Sop_Id FROM "
                        "Shema_Obracuna_Plata WHERE Sop_Element = 'POSLODAVAC_PIO')"));
    clsStampa st;
    int id = op;
    st.StampaZbirnogObracunaPlata(id);
    ASSERT_EQ(predato.size(), 1u);
    EXPECT_EQ(tekst(*predato[0].model, "txtUkupno"), s("86.992,48"));  // 86,992.4836
}

// The register's filtered list in its order: numbers from 1, the amount to pay out its
// remainder, the employer's costs the three contributions without the chambers.
TEST_F(StampaPlataDb, ListaPlataFiltrirana) {
    RecordSet rs = RecordSet::napravi({{s("Plt_Id"), AdoTip::adInteger, 4},
                                       {s("Rad_Red_Br"), AdoTip::adInteger, 4},
                                       {s("FL_PREZIME"), AdoTip::adVarWChar, 50},
                                       {s("FL_IME"), AdoTip::adVarWChar, 30},
                                       {s("Fl_JMBG"), AdoTip::adVarWChar, 13},
                                       {s("Bruto"), AdoTip::adDouble, 8},
                                       {s("Neto"), AdoTip::adDouble, 8},
                                       {s("Ostatak"), AdoTip::adDouble, 8},
                                       {s("Poslodavac_PIO"), AdoTip::adDouble, 8},
                                       {s("Poslodavac_Zdravstvo"), AdoTip::adDouble, 8},
                                       {s("Poslodavac_Nezaposleni"), AdoTip::adDouble, 8},
                                       {s("Komore"), AdoTip::adDouble, 8}});
    rs.dodajRed({1, 7, s("Žikić"), s("Đorđe"), s("0101990710011"), 60000.01, 45678.91, 333.27,
                 1000.5, 500.25, 99.99, 777.77});
    rs.dodajRed({2, 3, s("Izostavljen"), s("X"), s("1"), 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0});
    rs.dodajRed({3, 1, s("Babić"), s("Ana"), s("0202985710022"), 3.333, 99.99, 32109.87, 0.01, 0.0,
                 0.0, 5.0});
    rs.zavrsiUcitavanje();
    rs.setFilter(s("Plt_Id <> 2"));
    poruke.odgovori = {7};  // "Ne": one copy to the printer
    clsStampa st;
    st.OdstampajListuPlata(op, &rs, s("Na~in isplate: gotovina"));
    ASSERT_EQ(predato.size(), 1u);
    EXPECT_FALSE(predato[0].pregled);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Lista zarada"));
    EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li da vidite izgled pre {tampe"));
    report::StranicaModel& m = *predato[0].model;
    EXPECT_EQ(tekstovi(m, "fldRad_Red_Br"), (QStringList{s("1"), s("2")}));
    EXPECT_EQ(tekstovi(m, "fldNaziv"), (QStringList{s("Žikić Đorđe"), s("Babić Ana")}));
    EXPECT_EQ(tekstovi(m, "fldZa_Isplatu"), (QStringList{s("333,27"), s("32.109,87")}));
    EXPECT_EQ(tekstovi(m, "fldIzdaci_Poslodavca"), (QStringList{s("1.600,74"), s("0,01")}));
    EXPECT_EQ(tekst(m, "txtObracun"), s("Obračun (CM) za mesec 01.03.2011 godine"));
    EXPECT_EQ(tekst(m, "txtOpis"), s("Način isplate: gotovina"));
    EXPECT_FALSE(tekst(m, "txtNazivFirme").isEmpty());
}

// Without a list the run's salaries; "Da" shows the viewer.
TEST_F(StampaPlataDb, ListaPlataObracuna) {
    poruke.odgovori = {6};
    clsStampa st;
    st.OdstampajListuPlata(op, nullptr, QString());
    ASSERT_EQ(predato.size(), 1u);
    EXPECT_TRUE(predato[0].pregled);
    EXPECT_EQ(tekstovi(*predato[0].model, "fldNaziv"),
              (QStringList{s("Perić Ana"), s("Babić Ana")}));
    EXPECT_EQ(tekstovi(*predato[0].model, "fldZa_Isplatu"),
              (QStringList{s("41.111,11"), s("0,00")}));
}

// One question for the run, every slip to the printer; a run without salaries asks nothing.
TEST_F(StampaPlataDb, SviListiciJednoPitanje) {
    poruke.odgovori = {6};
    clsStampa st;
    int id = op;
    st.StampaSvihListica(id);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Listi}"));
    ASSERT_EQ(predato.size(), 2u);
    for (const Predato& p : predato) EXPECT_FALSE(p.pregled);
    EXPECT_TRUE(tekstovi(*predato[0].model, "fldElementStavke").contains(s("PIO - poslodavac")));

    predato.clear();
    poruke.poruke.clear();
    int prazan = obracun(QDate(2011, 5, 1));
    st.StampaSvihListica(prazan);
    EXPECT_TRUE(predato.empty());
    EXPECT_TRUE(poruke.poruke.empty());
}

// The slip's elements with and without the employer's, a line per loan with debt or
// instalment under "KREDITI", the salary account.
TEST_F(StampaPlataDb, Listic) {
    const int banka = kreditor("Banka A");
    const int gkr = grupni(banka, 1, QDate(2011, 1, 1), "Kredit za stan");
    const int gkr2 = grupni(banka, 2, QDate(2011, 1, 1), "Otplaćen");
    const int fl = flRadnika(radA);
    const int kr1 = kredit(fl, banka, 10000.0, 8765.43, gkr);
    kredit(fl, banka, 5000.0, 0.0, gkr2);  // no debt, no instalment: no line
    rata(op, kr1, 1500.5);
    Sql::izvrsi(db(),
                s("INSERT INTO Tekuci_Racuni (Bank_Id, Fl_Id, Tr_Broj, Tr_Za_Platu) VALUES (:b, "
                  ":f, '160-0000000123456-78', -1)"),
                {{s("b"), banka}, {s("f"), fl}});
    for (const bool poslodavac : {false, true}) {
        SCOPED_TRACE(poslodavac);
        predato.clear();
        clsStampa st;
        int plt = pltA;
        bool pregled = true, html = false, p = poslodavac;
        st.StampaListica(plt, pregled, p, html);
        ASSERT_EQ(predato.size(), 1u);
        EXPECT_TRUE(predato[0].pregled);
        report::StranicaModel& m = *predato[0].model;
        const QStringList el = tekstovi(m, "fldElementStavke");
        EXPECT_EQ(el.contains(s("PIO - poslodavac")), poslodavac);
        const int k = el.indexOf(s("Krediti"));
        ASSERT_GE(k, 0);
        ASSERT_GT(el.size(), k + 1);
        EXPECT_EQ(el[k + 1], s("   -   Kredit za stan, Saldo: 8765,43"));
        EXPECT_FALSE(el.join(u'|').contains(s("Otplaćen")));
        EXPECT_TRUE(tekstovi(m, "fldDinara").contains(s("1.500,50")));
        EXPECT_EQ(tekst(m, "txtTR"), s("160-0000000123456-78:Banka A"));
        EXPECT_TRUE(tekstovi(m, "txtTR1").isEmpty());          // the payment order is not shown
        EXPECT_TRUE(tekstovi(m, "txtKoeficijent").isEmpty());  // no coefficient
        EXPECT_TRUE(tekstovi(m, "lblKoeficijent").isEmpty());
        EXPECT_EQ(tekst(m, "txtIme"), s("Perić Ana"));
        EXPECT_EQ(tekst(m, "txtMesec"), s("Mart 2011; "));
        EXPECT_EQ(tekst(m, "lblNaslov"), s("Obračunska lista zarade radnika za: Mart 2011; CM"));
        // Element lines: order, dot, sub-order; the loan line neither.
        EXPECT_EQ(tekstovi(m, "txtTacka").size(), tekstovi(m, "fldPodRedBr").size());
        EXPECT_FALSE(tekstovi(m, "fldRedBrElementa").contains(s("0")));
    }
}

// The header of the employee and the run, the tax-exempt employee's tax on the base, and the
// payment order under "TORVIS" with a salary account only.
TEST_F(StampaPlataDb, ListicZaglavljeNalogIPorez) {
    const int rm =
        id("INSERT INTO Radna_Mesta (Kom_Id, Rm_Sifra, Rm_Naziv, Rm_Koeficijent_Slozenosti) "
           "VALUES (1, '1', 'Vozač', 1.5) RETURNING Rm_Id");
    Sql::izvrsi(db(), s("UPDATE Radi SET Rm_Id = :rm, Rad_Bez_Poreza = -1 WHERE Rad_Id = :r"),
                {{s("rm"), rm}, {s("r"), radA}});
    Sql::izvrsi(db(), s("UPDATE Fizicka_Lica SET Fl_Adresa = 'Đure Đakovića 3' WHERE Fl_Id = :f"),
                {{s("f"), flRadnika(radA)}});
    Sql::izvrsi(db(),
                s("UPDATE Obracuni_Plata SET Op_Vrednost_Neto_Boda = 12.34, Op_PFC = 174 "
                  "WHERE Op_Id = :o"),
                {{s("o"), op}});
    element(pltA, "RADNIK_POREZ", 1.0);
    element(pltA, "OSNOVICA_POREZ", 45678.91);
    procenatPoreza(pltA, 10);
    const int banka = kreditor("Banka A");
    for (const char* tip : {"TORVIS", "", "TORVIS+"}) {
        SCOPED_TRACE(tip);
        if (QByteArray(tip) == "TORVIS+")
            Sql::izvrsi(db(),
                        s("INSERT INTO Tekuci_Racuni (Bank_Id, Fl_Id, Tr_Broj, Tr_Za_Platu) VALUES "
                          "(:b, :f, '160-123-45', -1)"),
                        {{s("b"), banka}, {s("f"), flRadnika(radA)}});
        ZadrziVrednost<QString> tipIR(sesija().strTipIR, QString::fromLatin1(tip).remove(u'+'));
        predato.clear();
        clsStampa st;
        int plt = pltA;
        bool pregled = true, poslodavac = false, html = false;
        st.StampaListica(plt, pregled, poslodavac, html);
        ASSERT_EQ(predato.size(), 1u);
        report::StranicaModel& m = *predato[0].model;
        EXPECT_TRUE(tekstovi(m, "fldDinara").contains(s("4.567,89")));  // 45,678.91 x 10 %
        EXPECT_FALSE(tekstovi(m, "fldDinara").contains(s("1,00")));
        EXPECT_EQ(tekst(m, "txtRadnoMesto"), s("Vozač"));
        EXPECT_EQ(tekst(m, "txtAdresa"), s("Đure Đakovića 3"));
        EXPECT_EQ(tekst(m, "txtKoeficijent"), s("1,50"));
        EXPECT_EQ(tekst(m, "txtVrednostBoda"), s("12,34"));
        EXPECT_EQ(tekst(m, "txtPFC"), s("174"));
        EXPECT_EQ(tekst(m, "txtVrednostCasa"), s("1,92"));  // 333.27 / 174
        EXPECT_EQ(tekst(m, "txtRadniStaz"),
                  stampaPlata::TekstStaza(clsRadi().DajStaz(radA, QDate(2011, 3, 1).startOfDay())));
        const bool nalog = QByteArray(tip) == "TORVIS+";
        EXPECT_EQ(tekstovi(m, "lblNalog").size(), nalog ? 1 : 0);
        if (nalog) {
            EXPECT_EQ(tekst(m, "txtIznosZaIsplatu"), s("41.111,11"));
            EXPECT_EQ(tekst(m, "txtTR1"), s("Tekući račun:160-123-45:Banka A"));
            EXPECT_EQ(tekst(m, "txtIme1"), s("Perić Ana"));
        }
        EXPECT_TRUE(tekstovi(m, "linZaglavlje").isEmpty());
    }
}

// The HTML flag writes the slip into the pay-slip folder (created), named by the JMBG; a JMBG
// that is not 13 digits names no file and the employee is told.
TEST_F(StampaPlataDb, ListicUHtml) {
    QTemporaryDir dir;
    ZadrziVrednost<QString> program(sesija().strProgramPath, dir.path() + s("/Aplikacija"));
    ZadrziVrednost<QString> ini(sesija().strIniFile, QString());
    const QString folder = clsStampa::FolderListica();
    EXPECT_EQ(folder, QDir::toNativeSeparators(dir.path() + s("/HTML/Listici")));
    clsStampa st;
    int plt = pltA;
    bool pregled = false, poslodavac = false, html = true;
    st.StampaListica(plt, pregled, poslodavac, html);
    EXPECT_TRUE(predato.empty());
    QFile f(QDir(folder).filePath(s("0101990710011.html")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString sadrzaj = QString::fromUtf8(f.readAll());
    // Plain letters; the two rules of the file besides the preview's lines.
    EXPECT_TRUE(sadrzaj.contains(s("Peric Ana")));
    EXPECT_FALSE(sadrzaj.contains(s("Perić")));
    EXPECT_TRUE(sadrzaj.contains(s("Obracunska lista zarade radnika za")));
    EXPECT_TRUE(sadrzaj.contains(s("Tekuci racun:")));
    {
        int p = pltA;
        bool prikaz = true, bezHtml = false;
        st.StampaListica(p, prikaz, poslodavac, bezHtml);
        ASSERT_EQ(predato.size(), 1u);
        int linija = 0;
        for (int i = 0; i < predato[0].model->brojStrana(); ++i)
            for (const report::Stavka& x : predato[0].model->stranica(i)->stavke) {
                linija += x.vrsta == report::Stavka::Linija;
                EXPECT_NE(x.sekcija.toLower(), s("seclinijazaglavlja"));
            }
        EXPECT_EQ(int(sadrzaj.count(s("<line "))), linija + 2);
        EXPECT_TRUE(tekst(*predato[0].model, "txtIme").contains(s("Perić")));
        predato.clear();
    }

    // The folder of the setting "Listici" of section "Plate".
    {
        QFile ini(dir.filePath(s("klijent.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QByteArray("[Plate]\nListici=") + dir.filePath(s("drugi")).toUtf8() + "\n");
        ini.close();
        ZadrziVrednost<QString> saIni(sesija().strIniFile, ini.fileName());
        EXPECT_EQ(clsStampa::FolderListica(), dir.filePath(s("drugi")));
        int p = pltA;
        st.StampaListica(p, pregled, poslodavac, html);
        EXPECT_TRUE(QFile::exists(dir.filePath(s("drugi/0101990710011.html"))));
    }

    for (const char* jmbg : {"010199071001", "../../0101990", "0101990/10011", "0101990\\1001"}) {
        SCOPED_TRACE(jmbg);
        Sql::izvrsi(db(), s("UPDATE Fizicka_Lica SET Fl_JMBG = :j WHERE Fl_Id = :f"),
                    {{s("j"), QString::fromLatin1(jmbg)}, {s("f"), flRadnika(radA)}});
        poruke.poruke.clear();
        const QStringList pre = QDir(folder).entryList(QDir::Files);
        int p = pltA;
        st.StampaListica(p, pregled, poslodavac, html);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), pre);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].naslov, s("Listi}"));
        EXPECT_TRUE(poruke.poruke[0].tekst.contains(s("Peri} Ana")));
        EXPECT_TRUE(predato.empty());
    }
}

// The slips of a batch (the run's rows read once) are the files the one-slip path writes, byte
// for byte: hours 3.333 at 99.99, a loan line, a tax-exempt employee's tax on the base, the
// employments' workplace and seniority (initial months and days at a percentage, an ended
// employment), with and without the employer's contributions; a batch of another run reads each
// salary alone.
TEST_F(StampaPlataDb, SkupListicaKaoJedanListic) {
    const int rm =
        id("INSERT INTO Radna_Mesta (Kom_Id, Rm_Sifra, Rm_Naziv, Rm_Koeficijent_Slozenosti) "
           "VALUES (1, '1', 'Vozač', 1.5) RETURNING Rm_Id");
    // 14 months worked to March 2011 and (7 + 45 / 30) x 50 % = 4 recognised; 11 months to the
    // end of the other.
    Sql::izvrsi(db(),
                s("UPDATE Radi SET Rm_Id = :rm, Rad_Radni_Staz = 7, Rad_Radni_Staz_Dani = 45, "
                  "Rad_Procenat_Staza = 50 WHERE Rad_Id = :r"),
                {{s("rm"), rm}, {s("r"), radA}});
    Sql::izvrsi(db(), s("UPDATE Radi SET Rad_Do = :d WHERE Rad_Id = :r"),
                {{s("d"), QDate(2010, 12, 15).startOfDay()}, {s("r"), radB}});
    const int banka = kreditor("Banka A");
    const int kr = kredit(flRadnika(radA), banka, 10000.0, 8765.43,
                          grupni(banka, 1, QDate(2011, 1, 1), "Kredit za stan"));
    rata(op, kr, 1500.5);
    kredit(flRadnika(radA), banka, 3000.0, 1234.56, grupni(banka, 2, QDate(2011, 1, 1), "Auto"));
    kredit(flRadnika(radA), banka, 900.0, 900.0, grupni(banka, 3, QDate(2011, 1, 1), "Strani", 2),
           2);  // another firm's loan: no line
    kredit(flRadnika(radB), banka, 800.0, 500.25, grupni(banka, 4, QDate(2011, 1, 1), "Gotovina"));
    element(pltB, "KREDITI", 500.25);
    for (const auto& [broj, zaPlatu] :
         {std::pair{"111-1", 0}, std::pair{"160-123-45", -1}, std::pair{"170-9", -1}})
        Sql::izvrsi(
            db(),
            s("INSERT INTO Tekuci_Racuni (Bank_Id, Fl_Id, Tr_Broj, Tr_Za_Platu) VALUES "
              "(:b, :f, :n, :z)"),
            {{s("b"), banka}, {s("f"), flRadnika(radA)}, {s("n"), s(broj)}, {s("z"), zaPlatu}});
    element(pltB, "PO_VREMENU", 99.99, 3.333);
    element(pltB, "RADNIK_POREZ", 1.0);
    element(pltB, "OSNOVICA_POREZ", 32109.87);
    procenatPoreza(pltB, 10.5);
    Sql::izvrsi(db(), s("UPDATE Radi SET Rad_Bez_Poreza = -1 WHERE Rad_Id = :r"), {{s("r"), radB}});
    QTemporaryDir dir;
    ZadrziVrednost<QString> program(sesija().strProgramPath, dir.path() + s("/Aplikacija"));
    ZadrziVrednost<QString> ini(sesija().strIniFile, QString());
    const QDir folder(clsStampa::FolderListica());
    const auto procitaj = [&](const char* jmbg) {
        QFile f(folder.filePath(s(jmbg) + s(".html")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    for (const bool poslodavac : {false, true}) {
        SCOPED_TRACE(poslodavac);
        std::vector<QByteArray> jedan;
        for (int plt : {pltA, pltB}) {
            clsStampa st;
            bool pregled = false, p = poslodavac, html = true;
            st.StampaListica(plt, pregled, p, html);
        }
        jedan = {procitaj("0101990710011"), procitaj("0202985710022")};
        ASSERT_FALSE(jedan[0].isEmpty());
        ASSERT_FALSE(jedan[1].isEmpty());
        EXPECT_TRUE(jedan[0].contains("   -   Kredit za stan, Saldo: 8765,43"));
        EXPECT_LT(jedan[0].indexOf("Kredit za stan"),
                  jedan[0].indexOf("   -   Auto, Saldo: 1234,56"));
        EXPECT_FALSE(jedan[0].contains("Strani"));
        EXPECT_TRUE(jedan[1].contains("   -   Gotovina, Saldo: 500,25"));
        EXPECT_TRUE(jedan[1].contains("3.371,54"));  // 32,109.87 x 10.5 %
        EXPECT_TRUE(jedan[1].contains("99,99"));
        EXPECT_TRUE(jedan[1].contains("3,33"));
        EXPECT_TRUE(jedan[0].contains("1 god. i 6 mes."));
        EXPECT_TRUE(jedan[0].contains(">Vozac<"));
        EXPECT_TRUE(jedan[0].contains(">1,50<"));
        EXPECT_TRUE(jedan[0].contains(">160-123-45:Banka A<"));  // the first for the salary
        EXPECT_TRUE(jedan[1].contains("0 god. i 11 mes."));
        for (const int opSkupa : {op, op + 1000}) {
            SCOPED_TRACE(opSkupa);
            for (const QString& f : folder.entryList(QDir::Files))
                QFile::remove(folder.filePath(f));
            clsStampa st;
            st.PocniSkupListica(opSkupa);
            for (int plt : {pltB, pltA}) {
                bool pregled = false, p = poslodavac, html = true;
                st.StampaListica(plt, pregled, p, html);
            }
            st.ZavrsiSkupListica();
            EXPECT_EQ(procitaj("0101990710011"), jedan[0]);
            EXPECT_EQ(procitaj("0202985710022"), jedan[1]);
            EXPECT_EQ(folder.entryList(QDir::Files).size(), 2);  // nothing left beside them
        }
    }
    EXPECT_EQ(brojGresaka(), 0);
}

// A salary of 0 asks the run and the employee; an employee without a salary in it is told.
TEST_F(StampaPlataDb, ListicBezPlateRadnika) {
    test::OdgovoriIzbora izbori;
    const int bez = radnik("Novak", QDate(2010, 1, 1));
    izbori.izbori[s("F_Obracun_Plata_Izbor")] = {[&](QObject* f) { f->setProperty("Op_Id", op); }};
    izbori.izbori[s("F_Radnici_Izbor")] = {[&](QObject* f) { f->setProperty("Rad_Id", bez); }};
    clsStampa st;
    int plt = 0;
    bool pregled = true, poslodavac = false, html = false;
    st.StampaListica(plt, pregled, poslodavac, html);
    EXPECT_EQ(izbori.prikazane,
              (std::vector<QString>{s("F_Obracun_Plata_Izbor"), s("F_Radnici_Izbor")}));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Nepostoje}i radnik!"));
    EXPECT_TRUE(predato.empty());
}

TEST(StampaPlata, MesecObracuna) {
    const QDateTime mart(QDate(2011, 3, 15), QTime(0, 0));
    EXPECT_EQ(stampaPlata::MesecObracuna(mart), s("Mart 2011. godine"));
    EXPECT_EQ(stampaPlata::MesecIGodina(QDateTime(QDate(2010, 12, 1), QTime(0, 0))),
              s("Decembar 2010"));
}

// No run chosen: nothing printed, nothing said, by every member that asks for the run.
TEST_F(StampaPlataDb, BezIzboraObracuna) {
    test::OdgovoriIzbora izbori;
    clsStampa st;
    st.StampaZbirnogObracunaPlata();
    st.OdstampajListuPlata();
    st.StampaSvihListica();
    EXPECT_EQ(izbori.prikazane.size(), 3u);
    EXPECT_TRUE(predato.empty());
    EXPECT_TRUE(poruke.poruke.empty());
}

// A read that fails inside a print is reported once and the print ends: the business class's
// report, or the pattern's own when the firm's legal person is missing.
TEST_F(StampaPlataDb, NeuspehSePrijavljujeJednom) {
    {
        const Procedura stara = KatalogProcedura::zameni(
            s("s_Obracuni_Plata_Zbirni_Obracun"),
            [](PozivProcedure&) { throw Greska(s("Test"), s("pokvareno")); });
        clsStampa st;
        int id = op;
        st.StampaZbirnogObracunaPlata(id);
        KatalogProcedura::zameni(s("s_Obracuni_Plata_Zbirni_Obracun"), stara);
        EXPECT_TRUE(predato.empty());
        EXPECT_EQ(brojGresaka(), 1);
    }
    poruke.poruke.clear();
    ZadrziVrednost<int> bezFirme(sesija().lngKomId, 99);
    clsStampa st;
    st.OdstampajListuPlata(op, nullptr, QString());
    EXPECT_TRUE(predato.empty());
    EXPECT_EQ(brojGresaka(), 1);
}

}  // namespace
