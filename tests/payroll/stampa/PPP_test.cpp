// The yearly PPP return: the files of parts II and III byte for byte (order, rounding, the
// recipients left out, the header, names converted or as stored, values refused), the phone
// rule, the rows and boxes of the four paper parts, and on the database the procedures, the
// header's owner and the commands with their cancelled choices.
#include "payroll/stampa/PPP.h"
#include "core/Cp1250.h"
#include "core/Izbori.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "payroll/clsStampa.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/obracuni/clsObracunPlata_DAL.h"
#include "payroll/stampa/rptPPP.h"
#include "tests/payroll/isplate/MUNK.h"
#include "tests/support/TihiIzbori.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/StranicaModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace zorel;

namespace {

RecordSet izvorPPP(std::initializer_list<QVector<QVariant>> redovi) {
    RecordSet rs = RecordSet::napravi({{s("FL_IME"), AdoTip::adVarWChar, 100},
                                       {s("FL_PREZIME"), AdoTip::adVarWChar, 100},
                                       {s("Fl_JMBG"), AdoTip::adVarWChar, 100},
                                       {s("Fl_Adresa"), AdoTip::adVarWChar, 100},
                                       {s("MES_NAZIV"), AdoTip::adVarWChar, 100},
                                       {s("Oporezivi_Prihod"), AdoTip::adDouble, 8},
                                       {s("Porez"), AdoTip::adDouble, 8},
                                       {s("Doprinos_PIO"), AdoTip::adDouble, 8},
                                       {s("Doprinos_Zdravstvo"), AdoTip::adDouble, 8},
                                       {s("Doprinos_Nezaposleni"), AdoTip::adDouble, 8}});
    for (const auto& r : redovi) rs.dodajRed(r);
    rs.zavrsiUcitavanje();
    return rs;
}

QString u8(const char* t) { return QString::fromUtf8(t); }

// Zec with 1234.5, Čolić with 1235.5 (a leading "Č" sorts after "C", before "Z"), Cvijić without
// JMBG, and Bubalo with tax but no taxable income.
RecordSet triPrimaoca() {
    return izvorPPP({{s("Ana"), s("Zec"), s("0101990710011"), s("Glavna 1"), s("Zemun"), 1234.5,
                      246.9, 172.83, 75.93, 9.26},
                     {u8("Đorđe"), u8("Čolić "), s("0202990710022"), s("Prva 2"), s("Beograd"),
                      1235.5, 247.5, 0.5, 1.5, 2.5},
                     {s("Ivo"), u8("Cvijić"), QVariant(), s("Druga 3"), u8("Niš"), 3.333 * 99.99,
                      QVariant(), -0.5, 0, 0},
                     {s("Bob"), s("Bubalo"), s("0303990710033"), s("Treca 4"), s("Zemun"), 0.0, 500,
                      100, 50, 5}});
}

TEST(PPPFajl, DeoIIRedosledZaokruzivanjeIZaglavlje) {
    QByteArray b;
    QString g;
    ASSERT_TRUE(
        ppp::SadrzajFajla(triPrimaoca(), ppp::Deo::II, s("100200300;;07654321;2026;"), b, g));
    // 3.333 x 99.99 = 333.26667 -> 333; the total adds the rounded amounts 333 + 1236 + 1234.
    EXPECT_EQ(b, QByteArray("100200300;;07654321;2026;3;2803\r\n"
                            ";Ivo;Cviji};333;0;0;0;0\r\n"
                            "0202990710022;\\or|e;^oli};1236;248;0;2;2\r\n"
                            "0101990710011;Ana;Zec;1234;247;173;76;9\r\n"));
    EXPECT_EQ(b.count("\r\n"), 4);
}

TEST(PPPFajl, DeoIIIImenaKakoSuUpisana) {
    QByteArray b;
    QString g;
    ASSERT_TRUE(ppp::SadrzajFajla(triPrimaoca(), ppp::Deo::III, s("1;2;3;2026;"), b, g));
    EXPECT_EQ(Cp1250::dekodiraj(b), u8("1;2;3;2026;3;2803\r\n"
                                       "0101990710011;Ana;Zec;1234;247;173;76;9\r\n"
                                       "0202990710022;Đorđe;Čolić;1236;248;0;2;2\r\n"
                                       ";Ivo;Cvijić;333;0;0;0;0\r\n"));
    EXPECT_TRUE(
        b.contains("\xD0or\xF0"
                   "e;\xC8oli\xE6"));  // code page 1250
}

TEST(PPPFajl, BezPrimalacaSamoZaglavlje) {
    QByteArray b;
    QString g;
    ASSERT_TRUE(ppp::SadrzajFajla(
        izvorPPP({{s("Bob"), s("Bubalo"), s("1"), QVariant(), QVariant(), -10.0, 500, 1, 1, 1}}),
        ppp::Deo::II, s("1;;3;2026;"), b, g));
    EXPECT_EQ(b, QByteArray("1;;3;2026;0;0\r\n"));
}

TEST(PPPFajl, VrednostKojaNeStajeNistaNePise) {
    const struct {
        const char* ime;
        const char* jmbg;
        ppp::Deo deo;
        const char* polje;
    } slucajevi[] = {{"Ana", "01019907100112", ppp::Deo::II, "JMBG"},
                     {"Ana", "01019907100112", ppp::Deo::III, "JMBG"},
                     {"Аna", "0101990710011", ppp::Deo::III, "ime"}};  // Cyrillic "А"
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.polje);
        QByteArray b = "staro";
        QString g;
        EXPECT_FALSE(ppp::SadrzajFajla(izvorPPP({{u8(c.ime), s("Zec"), s(c.jmbg), QVariant(),
                                                  QVariant(), 12345.67, 1, 1, 1, 1}}),
                                       c.deo, s("1;;3;2026;"), b, g));
        EXPECT_TRUE(b.isEmpty());
        EXPECT_TRUE(g.contains(s("Zec"))) << g.toStdString();
        EXPECT_TRUE(g.contains(s("polje ") + QLatin1String(c.polje))) << g.toStdString();
    }
    QString dugo(101, u'x');
    QByteArray b;
    QString g;
    EXPECT_FALSE(ppp::SadrzajFajla(
        izvorPPP({{s("Ana"), dugo, s("1"), QVariant(), QVariant(), 5.0, 1, 1, 1, 1}}), ppp::Deo::II,
        s(""), b, g));
    EXPECT_TRUE(g.contains(s("polje prezime")));
}

TEST(PPPTelefon, Pravila) {
    const struct {
        const char* tel;
        bool ok;
        const char* broj;
        const char* pozivni;
    } slucajevi[] = {{"011/123-4567", true, "1234567", "011"},
                     {" +381 11 123-4567", true, "1234567", "011"},
                     {"38111 1234567", true, "1234567", "011"},
                     {"123-4567", true, "1234567", ""},
                     {"12 345", true, "12345", ""},
                     {"4411234567", false, "", ""},
                     {"", false, "", ""}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.tel);
        QString broj, pozivni;
        EXPECT_EQ(ppp::Telefon(s(c.tel), s("381 "), broj, pozivni), c.ok);
        EXPECT_EQ(broj, s(c.broj));
        EXPECT_EQ(pozivni, s(c.pozivni));
    }
}

QString polje(const RecordSet& rs, const char* ime) { return rs.value(s(ime)).toString(); }

TEST(PPPPapir, RedoviDelova) {
    RecordSet r;
    QString g;
    ASSERT_TRUE(ppp::RedoviPapira(triPrimaoca(), ppp::Deo::II, r, g));
    ASSERT_EQ(r.RecordCount(), 3);
    r.MoveFirst();
    EXPECT_EQ(polje(r, "Fl_Naziv"), s("Cviji} Ivo"));
    EXPECT_EQ(polje(r, "Fl_Adresa"), s("Druga 3,\r\nNi{"));
    EXPECT_EQ(r.value(s("Oporezivi_Prihod")).toDouble(), 333);
    r.MoveNext();
    EXPECT_EQ(polje(r, "Fl_Naziv"), s("^oli} \\or|e"));
    r.MoveNext();
    EXPECT_EQ(r.value(s("Oporezivi_Prihod")).toDouble(), 1234);

    ASSERT_TRUE(ppp::RedoviPapira(triPrimaoca(), ppp::Deo::III, r, g));
    r.MoveFirst();
    EXPECT_EQ(polje(r, "Fl_Naziv"), s("Zec Ana"));
    EXPECT_EQ(polje(r, "Fl_Adresa"), s("Glavna 1, Zemun"));

    ASSERT_TRUE(ppp::RedoviPapira(izvorPPP({}), ppp::Deo::II, r, g));
    EXPECT_EQ(r.RecordCount(), 14);
    r.MoveFirst();
    EXPECT_TRUE(r.value(s("Oporezivi_Prihod")).isNull());
    EXPECT_EQ(ppp::PrazniRedovi().RecordCount(), 14);

    EXPECT_FALSE(ppp::RedoviPapira(izvorPPP({{s("Ana"), s("Zec"), s("01019907100112"), QVariant(),
                                              QVariant(), 5.0, 1, 1, 1, 1}}),
                                   ppp::Deo::III, r, g));
    EXPECT_TRUE(g.contains(s("polje JMBG")));
}

QStringList tekstovi(report::StranicaModel& m, const QString& ime) {
    QStringList l;
    for (const report::Stavka* st : m.stranica(0)->objekta(ime)) l << m.tekst(*st);
    return l;
}
// Boxes prefix<od> down to prefix1 of detail row `red`, "_" for a blank.
QString kutije(report::StranicaModel& m, const char* prefiks, int od, int red = 0, int do_ = 1) {
    QString t;
    for (int n = od; n >= do_; --n) {
        const QStringList l = tekstovi(m, s(prefiks) + QString::number(n));
        t += l.size() > red ? (l[red].isEmpty() ? s("_") : l[red]) : s("?");
    }
    return t;
}

TEST(RptPPP, KutijeDelaI) {
    const struct {
        const char* pib;
        const char* mb;
        const char* jmbg;
        const char* pibKutije;
        const char* mbKutije;
        const char* jmbgKutije;
    } slucajevi[] = {{"100200300", "1234567", "", "100200300", "01234567", "_____________"},
                     {"10020030", "", "0101990710011", "_10020030", "________", "0101990710011"}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.pib);
        report::Izvestaj r = rptPPP::rptPPP_1();
        okvirStampe::Postavi(r, "txtPIB", s(c.pib));
        okvirStampe::Postavi(r, "txtMaticniBroj", s(c.mb));
        okvirStampe::Postavi(r, "txtJMBG", s(c.jmbg));
        okvirStampe::Postavi(r, "txtTelefon", s("1234567"));
        okvirStampe::Postavi(r, "txtTelefonPozivni", s("011"));
        okvirStampe::Postavi(r, "txtBrojPrimalaca", s("42"));
        rptPPP::Section1_Format(r);
        auto m = r.slozi(RecordSet());
        EXPECT_EQ(kutije(*m, "txtPIB", 9), s(c.pibKutije));
        EXPECT_EQ(kutije(*m, "txtMaticniBroj", 8), s(c.mbKutije));
        EXPECT_EQ(kutije(*m, "txtJMBG", 13), s(c.jmbgKutije));
        EXPECT_EQ(kutije(*m, "txtTelefon", 10), s("0111234567"));
        EXPECT_EQ(kutije(*m, "txtBrojPrimalaca", 6), s("____42"));
        for (const char* izvor : {"txtPIB", "txtJMBG", "txtTelefon", "txtBrojPrimalaca"})
            EXPECT_TRUE(tekstovi(*m, s(izvor)).isEmpty()) << izvor;
        EXPECT_FALSE(tekstovi(*m, s("lblNaslov1")).isEmpty());
    }
}

TEST(RptPPP, KutijeRedovaDelovaIIiIII) {
    RecordSet r;
    QString g;
    ASSERT_TRUE(ppp::RedoviPapira(izvorPPP({{s("Ana"), s("Zec"), s("0101990710011"), s("Glavna 1"),
                                             s("Zemun"), 12345.0, 1234.5, 0.0, QVariant(), 9.0}}),
                                  ppp::Deo::III, r, g));
    for (auto* izgled : {&rptPPP::rptPPP_2, &rptPPP::rptPPP_3}) {
        auto m = izgled().slozi(r);
        EXPECT_EQ(kutije(*m, "txtOporeziviPrihod", 9), s("000012345"));
        EXPECT_EQ(kutije(*m, "txtPorez", 9), s("000001234"));
        EXPECT_EQ(kutije(*m, "txtDoprinosPIO", 9), s("000000000"));
        EXPECT_EQ(kutije(*m, "txtDoprinosZdravstvo", 9), s("000000000"));
        EXPECT_EQ(kutije(*m, "txtJMBG", 13), s("0101990710011"));
        EXPECT_EQ(tekstovi(*m, s("fldAdresa")), QStringList{s("Glavna 1, Zemun")});
    }
    // The blank form: 14 numbered rows with empty boxes.
    auto m = rptPPP::rptPPP_2().slozi(ppp::PrazniRedovi());
    EXPECT_EQ(tekstovi(*m, s("fldRedBr")).size(), 14);
    EXPECT_EQ(kutije(*m, "txtOporeziviPrihod", 9, 13), s("_________"));
    auto iv = rptPPP::rptPPP_4().slozi(ppp::PrazniRedovi());
    EXPECT_EQ(tekstovi(*iv, s("fldRedBr")).size(), 14);
    EXPECT_EQ(tekstovi(*iv, s("lblNaslov")),
              QStringList{s("IV. PODACI O PRIMAOCIMA PRIHODA - PRAVNIM LICIMA")});
}

class PPPDb : public test::MUNKDb, public test::TihiIzbori {
  protected:
    void SetUp() override {
        MUNKDb::SetUp();
        okvirStampe::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool) {
            predato.push_back(std::move(m));
        });
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override {
        okvirStampe::postaviPredaju({});
        MUNKDb::TearDown();
    }
    using TihiIzbori::prikazi;
    void prikazi(izbori::Godine& g) override {
        g.lngGodina = 2026;
        g.Izbor = godina;
    }
    void prikazi(izbori::FajlaNovog& f) override {
        predlozeno = f.strIniIme;
        f.Path = fajl ? dir.filePath(f.strIniIme) : QString();
    }

    // An employee's salary of the month with its gross, tax and employee contributions.
    void plata(int fl, const QDate& mesec, double bruto, bool proknjizena) {
        const int rad =
            broj("INSERT INTO Radi (Kom_Id, Fl_Id, Rad_Od) VALUES (1, :f, :d) RETURNING Rad_Id",
                 {{s("f"), fl}, {s("d"), QDate(2020, 1, 1).startOfDay()}});
        const int op = broj(
            "INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Mesec, Op_Datum) VALUES (1, 1, :m, "
            ":m) RETURNING Op_Id",
            {{s("m"), mesec.startOfDay()}});
        const int plt = broj(
            "INSERT INTO Plate (Op_Id, Rad_Id, Plt_Proknjizeno) VALUES (:o, :r, :k) RETURNING "
            "Plt_Id",
            {{s("o"), op}, {s("r"), rad}, {s("k"), proknjizena ? -1 : 0}});
        for (auto [e, udeo] :
             {std::pair{"UKUPNA_BRUTO_ZARADA", 1.0}, std::pair{"RADNIK_POREZ", 0.1},
              std::pair{"RADNIK_PIO", 0.14}, std::pair{"RADNIK_ZDRAVSTVO", 0.0515},
              std::pair{"RADNIK_NEZAPOSLENI", 0.0075}})
            Sql::izvrsi(db(),
                        s("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Dinara) SELECT :p, "
                          "Sop_Id, :d FROM Shema_Obracuna_Plata WHERE Sop_Element = :e"),
                        {{s("p"), plt}, {s("d"), bruto * udeo}, {s("e"), QLatin1String(e)}});
    }
    QByteArray procitaj(const char* ime) {
        QFile f(dir.filePath(s(ime)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nema>");
    }

    bool godina = true, fajl = true;
    QString predlozeno;
    QTemporaryDir dir;
    std::vector<std::shared_ptr<report::StranicaModel>> predato;
};

TEST_F(PPPDb, ProcedureIBrojPrimalaca) {
    const int ana = osoba("Zec", "Ana", bg, "0101990710011");
    const int ivo = osoba("Babi\u0107", "Ivo", bg, "0202990710022");
    plata(ana, QDate(2026, 3, 1), 100000.55, true);
    plata(ana, QDate(2026, 4, 1), 3.333 * 99.99, true);
    plata(ana, QDate(2026, 5, 1), 50000, false);  // not posted
    plata(ivo, QDate(2025, 12, 1), 70000, true);  // another year
    const int tip = vrsta(1.25, 20, 10, 5, 20);
    const int z = obracun(tip, test::danIsplate(2026, 6, 1));
    isplata(z, tip, ana, 12345.67);
    isplata(z, tip, ivo, 0);
    clsObracunPlata_BUS o;
    o.IzlistajPPP2(2026);
    ASSERT_EQ(o.rsLista.RecordCount(), 1);
    o.rsLista.MoveFirst();
    EXPECT_NEAR(o.rsLista.value(s("Oporezivi_Prihod")).toDouble(), 100000.55 + 333.26667, 1e-3);
    EXPECT_NEAR(o.rsLista.value(s("Porez")).toDouble(), 10033.38, 1e-2);
    EXPECT_EQ(o.rsLista.value(s("MES_NAZIV")).toString(), s("Zemun"));

    o.IzlistajPPP3(2026);
    ASSERT_EQ(o.rsLista.RecordCount(), 2);
    o.rsLista.MoveFirst();  // by surname: Babić first
    EXPECT_EQ(o.rsLista.value(s("Oporezivi_Prihod")).toDouble(), 0);
    o.rsLista.MoveNext();
    // G = R0(15,432.0875) = 15,432; taxable R0(12,345.6) = 12,346; tax at 20 % 2,469.2.
    EXPECT_EQ(o.rsLista.value(s("Oporezivi_Prihod")).toDouble(), 12346);
    EXPECT_NEAR(o.rsLista.value(s("Porez")).toDouble(), 2469.2, 1e-9);
    EXPECT_NEAR(o.rsLista.value(s("Doprinos_PIO")).toDouble(), 1234.6, 1e-9);
    EXPECT_NEAR(o.rsLista.value(s("Doprinos_Zdravstvo")).toDouble(), 617.3, 1e-9);
    EXPECT_EQ(o.rsLista.value(s("Doprinos_Nezaposleni")).toDouble(), 0);

    // Ana in part II, Ana in part III; Ivo's taxable income is 0.
    EXPECT_EQ(clsObracunPlata_DAL().DajBrojPrimalacaPPP(2026), 2);
    EXPECT_EQ(clsObracunPlata_DAL().DajBrojPrimalacaPPP(2024), 0);
}

TEST_F(PPPDb, ZaglavljeVlasnik) {
    Sql::izvrsi(db(), s("INSERT INTO Podvrste_Pravnih_Lica (Vpr_Id, Vpr_NAZIV) VALUES (7, 'SZR')"));
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Vpr_Id = 7 WHERE Pl_Id = (SELECT Pl_Id FROM "
                        "Komitenti WHERE Kom_Id = 1)"));
    clsStampa st;
    EXPECT_EQ(st.DajZaglavljeZaPPPElektornski(2026), s("100200300;;07654321;2026;"));
    const int fl = osoba("Vlasnik", "Vid", bg, "050599071005 ");
    Sql::izvrsi(db(),
                s("INSERT INTO Vlasnici (Pl_Id, Fl_Id, Vl_Red_Br) SELECT Pl_Id, :f, 1 FROM "
                  "Komitenti WHERE Kom_Id = 1"),
                {{s("f"), fl}});
    EXPECT_EQ(st.DajZaglavljeZaPPPElektornski(2026), s("100200300;050599071005;07654321;2026;"));
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Vpr_Id = NULL"));
    EXPECT_EQ(st.DajZaglavljeZaPPPElektornski(2026), s("100200300;;07654321;2026;"));
}

TEST_F(PPPDb, FajloviIOtkazi) {
    const int tip = vrsta(1.25, 20, 10, 5, 20);
    const int z = obracun(tip, test::danIsplate(2026, 6, 1));
    isplata(z, tip, osoba("\u0110uri\u0107", "Ana", bg, "0101990710011"), 12345.67);
    clsStampa st;
    godina = false;
    st.Odstampaj_PPP_3_Elektronski();
    godina = true;
    fajl = false;
    st.Odstampaj_PPP_3_Elektonski();
    EXPECT_EQ(procitaj("Deo3.Txt"), QByteArray("<nema>"));
    EXPECT_EQ(predlozeno, s("Deo3.Txt"));
    EXPECT_TRUE(poruke.poruke.empty());
    fajl = true;
    st.Odstampaj_PPP_3_Elektronski();
    EXPECT_EQ(procitaj("Deo3.Txt"),
              QByteArray("100200300;;07654321;2026;1;12346\r\n"
                         "0101990710011;Ana;\xD0uri\xE6;12346;2469;1235;617;0\r\n"));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Gotovo."));
    // Part II has no salary of the year: nothing, no message.
    st.Odstampaj_PPP_2_Elekronski();
    EXPECT_EQ(procitaj("Deo2.Txt"), QByteArray("<nema>"));
    EXPECT_EQ(poruke.poruke.size(), 1u);
    // A name with a letter code page 1250 lacks is reported; the earlier file stays as it was.
    Sql::izvrsi(db(), s("UPDATE Fizicka_Lica SET FL_IME = :i"), {{s("i"), u8("Аna")}});
    st.Odstampaj_PPP_3_Elektronski();
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_TRUE(poruke.poruke[1].tekst.contains(s("polje ime")));
    EXPECT_TRUE(procitaj("Deo3.Txt").startsWith("100200300;;07654321;2026;1;12346\r\n"));
}

TEST_F(PPPDb, PapirniDelovi) {
    Sql::izvrsi(db(), s("INSERT INTO Telefoni (Pl_Id, Tel_Broj, Tel_Za_Stampu) SELECT Pl_Id, "
                        "'011/123-4567', 1 FROM Komitenti WHERE Kom_Id = 1"));
    const int tip = vrsta(1.25, 20, 10, 5, 20);
    const int z = obracun(tip, test::danIsplate(2026, 6, 1));
    isplata(z, tip, osoba("Zec", "Ana", bg, "0101990710011"), 12345.67);
    clsStampa st;
    st.Odstampaj_PPP_1();
    st.Odstampaj_PPP_3();
    st.Odstampaj_PPP_2();
    st.Odstampaj_PPP_4();
    godina = false;
    st.Odstampaj_PPP_1();
    st.Odstampaj_PPP_2();
    ASSERT_EQ(predato.size(), 4u);
    EXPECT_EQ(kutije(*predato[0], "txtPIB", 9), s("100200300"));
    EXPECT_EQ(kutije(*predato[0], "txtTelefon", 10), s("0111234567"));
    EXPECT_EQ(kutije(*predato[0], "txtBrojPrimalaca", 6), s("_____1"));
    EXPECT_EQ(tekstovi(*predato[0], s("txtFirma")), QStringList{s("Alfa d.o.o.")});
    EXPECT_EQ(kutije(*predato[1], "txtOporeziviPrihod", 9), s("000012346"));
    EXPECT_EQ(tekstovi(*predato[1], s("fldNaziv")), QStringList{s("Zec Ana")});
    EXPECT_EQ(tekstovi(*predato[2], s("fldRedBr")).size(), 14);  // no salaries: blank form
    EXPECT_EQ(tekstovi(*predato[3], s("fldRedBr")).size(), 14);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
