// The M-4 statement: the months and days of service over the 2011 cases, the rows kept and
// numbered, the 97-digit record and the refusal of values that would not fit it, the procedure
// on the database (posted salaries only, the hours per month, the working days, founders, the
// beneficial-service workplace, cents), the printed forms' objects and lines, and the register
// as the user works it.
#include "payroll/plate/M4Lista.h"
#include "core/Izbori.h"
#include "core/firme/clsKomitent.h"
#include "data/KatalogProcedura.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/plate/F_M4_List.h"
#include "payroll/stampa/rptM4.h"
#include "tests/payroll/plate/Plate.h"
#include "tests/support/SrpskiLokal.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/StranicaModel.h"

#include <QAction>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>

using namespace zorel;
using payroll::UlazStazaM4;

namespace {

// Takes a string literal only, so text that arrives as a `const char*` goes through
// QString::fromUtf8 or fromLatin1 instead.
#define S QStringLiteral

// Monday-to-Friday days of each month, index 0 being January. It serves both as the days that
// could be worked and, where a person worked full months, as the days that were.
constexpr std::array<double, 12> kRadnih2011{21, 20, 23, 21, 22, 22, 21, 23, 22, 21, 22, 22};

// Builds the input for one person in 2011. The months in `radio` are numbered from 1 and overwrite
// what is there, so with `sviPuni` they carve gaps out of a full year; without it an unlisted
// month has no worked days. The start date stays unset unless the case sets it.
UlazStazaM4 ulaz2011(std::initializer_list<std::pair<int, double>> radio, bool sviPuni = false) {
    UlazStazaM4 u;
    u.godina = 2011;
    u.radnih = kRadnih2011;
    if (sviPuni) u.radio = kRadnih2011;
    for (const auto& [m, r] : radio) u.radio[std::size_t(m - 1)] = r;
    return u;
}

// Each case gives the days worked per month and the months and days of service expected from them.
// A month worked in full counts as a month, a part month as days on a 30-day scale, and the
// percentage of service scales the result.
TEST(StazM4, Slucajevi2011) {
    struct Slucaj {
        const char* opis;
        UlazStazaM4 u;
        int meseci, dani;
    };
    std::vector<Slucaj> slucajevi;
    slucajevi.push_back({"ceo", ulaz2011({}, true), 12, 0});
    // Begun on the 16th: 30 - 16 + 1 = 15 days for November, and December is the one full month.
    UlazStazaM4 nov = ulaz2011({{11, 11}, {12, 22}});
    nov.radOd = QDate(2011, 11, 16);
    slucajevi.push_back({"od 16. novembra", nov, 1, 15});
    // Here the start date and the worked share disagree: 11 of 21 days would give about 15.7,
    // while 30 - 17 + 1 = 14 is expected. The month of the start date therefore counts from the
    // date.
    UlazStazaM4 okt = ulaz2011({{10, 11}, {11, 22}, {12, 22}});
    okt.radOd = QDate(2011, 10, 17);
    slucajevi.push_back({"od 17. oktobra", okt, 2, 14});
    // The vector holds its own copy of the earlier case, so `okt` can be changed and reused. Just
    // the date moves, and the result follows it: 30 - 15 + 1 = 16, although the 15th was a
    // Saturday and the worked days are the same.
    okt.radOd = QDate(2011, 10, 15);
    slucajevi.push_back({"Rad_Od u subotu 15. oktobra", okt, 2, 16});
    // No start date in this case, so the part month comes from the share worked: 12 of 22 days
    // times 30 is 16.36, cut to 16. December is set to 0 over the full year, which leaves ten
    // whole months.
    UlazStazaM4 do16 = ulaz2011({{11, 12}, {12, 0}}, true);
    slucajevi.push_back({"do 16. novembra", do16, 10, 16});
    // Same days with four reported hours in more than one firm: the result must not shrink,
    // because the worked days already come in as days.
    do16.viseFirmi = true;
    do16.prijavljenoSati = 4;
    slucajevi.push_back({"do 16. novembra, 4 sata u vise firmi", do16, 10, 16});
    // Twelve full months at 50 % are 6 months and 0 days.
    UlazStazaM4 pola = ulaz2011({}, true);
    pola.procenatStaza = 50;
    slucajevi.push_back({"50 %", pola, 6, 0});
    // Four half months, 10 of 20 and three times 11 of 22, give 15 days each, 60 together. The
    // expected split is 1 month and 30 days, not 2 months and 0 days.
    UlazStazaM4 sezdeset = ulaz2011({{2, 10}, {5, 11}, {9, 11}, {11, 11}});
    sezdeset.viseFirmi = true;
    sezdeset.prijavljenoSati = 4;
    slucajevi.push_back({"delovi meseci 60 dana", sezdeset, 1, 30});
    for (const Slucaj& c : slucajevi) {
        const payroll::StazM4 st = payroll::IzracunajStazM4(c.u);
        EXPECT_EQ(st.meseci, c.meseci) << c.opis;
        EXPECT_EQ(st.dani, c.dani) << c.opis;
    }
    // The weekday count for a month, checked against the table's value for November and against a
    // 28-day February, which holds exactly four weeks.
    EXPECT_EQ(payroll::RadniDaniMeseca(2011, 11), 22);
    EXPECT_EQ(payroll::RadniDaniMeseca(2026, 2), 20);
}

// The procedure's columns with one row per given person; months full by the 2011 table.
RecordSet ulazListe(
    const std::vector<std::tuple<const char*, const char*, QVariant, QVariant>>& l) {
    // The rows below are filled by position, so the order of these columns must match the order in
    // which the values are pushed: 7 fixed columns, 24 for the days and 10 about the employment,
    // 41 in all.
    QVector<PoljeDefinicija> p{
        {S("Fl_JMBG"), AdoTip::adVarChar, 13},         {S("FL_PREZIME"), AdoTip::adVarChar, 100},
        {S("FL_IME"), AdoTip::adVarChar, 100},         {S("Zarada"), AdoTip::adDouble, 8},
        {S("Doprinos"), AdoTip::adDouble, 8},          {S("Zarada_Bolovanje"), AdoTip::adDouble, 8},
        {S("Doprinos_Bolovanje"), AdoTip::adDouble, 8}};
    // All twelve worked-day columns come first, then all twelve working-day columns; the two are
    // not interleaved by month.
    for (int k = 1; k <= 12; ++k) p.push_back({S("Radio_Dana_%1").arg(k), AdoTip::adDouble, 8});
    for (int k = 1; k <= 12; ++k) p.push_back({S("Radnih_Dana_%1").arg(k), AdoTip::adDouble, 8});
    p += QVector<PoljeDefinicija>{{S("Rad_Od"), AdoTip::adDate, 8},
                                  {S("Rad_Prijavljeno_Sati"), AdoTip::adInteger, 4},
                                  {S("Rad_Radi_U_Vise_Firmi"), AdoTip::adBoolean, 2},
                                  {S("Rad_Procenat_Staza"), AdoTip::adDouble, 8},
                                  {S("BF_Staz_Meseci"), AdoTip::adInteger, 4},
                                  {S("BF_Staz_Dani"), AdoTip::adInteger, 4},
                                  {S("BF_Radno_Mesto"), AdoTip::adVarChar, 100},
                                  {S("BF_Sifra"), AdoTip::adVarChar, 4},
                                  {S("BF_Doprinos"), AdoTip::adDouble, 8},
                                  {S("Rad_Osnivac"), AdoTip::adBoolean, 2}};
    RecordSet rs = RecordSet::napravi(p);
    for (const auto& [jmbg, prezime, zarada, bolovanje] : l) {
        // What varies per person is the JMBG, the surname, the earnings and the sick pay. The
        // first name, the contribution of 105600.25 and an empty sick-pay contribution are the
        // same in each row.
        QVector<QVariant> red{QString::fromUtf8(jmbg),
                              QString::fromUtf8(prezime),
                              S("Ana"),
                              zarada,
                              105600.25,
                              bolovanje,
                              QVariant()};
        // The same table goes in twice, first as days worked and then as working days, so each
        // person has twelve full months and a service of 12 months and 0 days.
        for (int i = 0; i < 2; ++i)
            for (double w : kRadnih2011) red.push_back(w);
        // No start date, 8 reported hours, one firm, 100 % of service, five empty columns for the
        // beneficial service, and not a founder.
        red += QVector<QVariant>{QVariant(), 8,          false,      100.0,      QVariant(),
                                 QVariant(), QVariant(), QVariant(), QVariant(), false};
        rs.dodajRed(red);
    }
    rs.zavrsiUcitavanje();
    return rs;
}

TEST(ListaM4, RedoviBezZaradeIspusteniBezRupe) {
    // The middle person has zero for both earnings and sick pay and must drop out. The third has
    // no earnings at all but 1000.01 of sick pay, which is enough to be kept.
    RecordSet ulaz = ulazListe({{"0101990710011", "Perić", 480000.5, QVariant()},
                                {"0202990710012", "Bez", 0.0, 0.0},
                                {"0303990710013", "Bolovanje", QVariant(), 1000.01}});
    RecordSet rs = payroll::NapraviListuM4(ulaz, 2011);
    ASSERT_EQ(rs.RecordCount(), 2);
    rs.MoveFirst();
    // Red_Br is given after the empty rows are left out: the third person of the input gets 2, not
    // 3.
    EXPECT_EQ(rs.value(S("Red_Br")).toInt(), 1);
    EXPECT_EQ(rs.value(S("Fl_Naziv")).toString(), S("Perić Ana"));
    EXPECT_EQ(rs.value(S("Staz_Meseci")).toInt(), 12);
    EXPECT_EQ(rs.value(S("Staz_Dani")).toInt(), 0);
    rs.MoveNext();
    EXPECT_EQ(rs.value(S("Red_Br")).toInt(), 2);
    EXPECT_EQ(rs.value(S("Fl_Prezime")).toString(), S("Bolovanje"));
}

TEST(ListaM4, ZapisIProvera) {
    // The second person has amounts that test the cents: 100000.01 must become 10000001 and 0.05
    // must become 5, with no cent lost to binary fractions.
    RecordSet ulaz = ulazListe({{"0101990710011", "Perić", 480000.5, QVariant()},
                                {"0202990710012", "Jović", 100000.01, 0.05}});
    RecordSet rs = payroll::NapraviListuM4(ulaz, 2011);
    const QString broj = S("1234567890");
    rs.MoveFirst();
    const QString prvi = payroll::ZapisM4(rs, 2011, broj);
    // Widths in order: year 4, ten zeros, JMBG 13, firm number 10, months and days 2 + 2, earnings
    // 10, contribution 9, sick pay 10, its contribution 9, and eighteen zeros, 97 in all. Amounts
    // are in cents without a separator, so 480000.5 becomes 48000050 and then 0048000050. The
    // empty sick-pay amounts are written as zeros.
    EXPECT_EQ(prvi, S("2011") + S("0000000000") + S("0101990710011") + S("1234567890") + S("1200") +
                        S("0048000050") + S("010560025") + S("0000000000") + S("000000000") +
                        S("000000000000000000"));
    EXPECT_EQ(prvi.size(), 97);
    const QString tekst = payroll::TekstM4(rs, 2011, broj);
    // CRLF stands between the records and not after the last one, so splitting two records gives
    // exactly two parts.
    const QStringList redovi = tekst.split(S("\r\n"));
    ASSERT_EQ(redovi.size(), 2);
    EXPECT_EQ(redovi[0], prvi);
    // Earnings start at offset 41, after 4 + 10 + 13 + 10 + 4 characters; sick pay starts at 60,
    // after another 10 + 9.
    EXPECT_EQ(redovi[1].mid(41, 10), S("0010000001"));
    EXPECT_EQ(redovi[1].mid(60, 10), S("0000000005"));
    EXPECT_FALSE(tekst.endsWith(u'\n'));
    EXPECT_TRUE(payroll::ProveriZapiseM4(rs, broj).isEmpty());

    // One value that does not fit per case, with the word that the message must contain to name
    // it.
    struct Odbijanje {
        const char* opis;
        const char* jmbg;
        const char* firma;
        double zarada;
        const char* polje;
    };
    // 1e8 is the first amount too large for the record: in cents it is 10,000,000,000, eleven
    // digits for ten places. The JMBG and the firm number are one digit short, and a short number
    // is refused here rather than padded.
    for (const Odbijanje& c :
         {Odbijanje{"12 cifara JMBG", "010199071001", "1234567890", 1.0, "JMBG"},
          Odbijanje{"9 cifara firme", "0101990710011", "123456789", 1.0, "registarski broj"},
          Odbijanje{"zarada 100.000.000", "0101990710011", "1234567890", 1e8, "Zarada"}}) {
        RecordSet u = ulazListe({{c.jmbg, "Perić", c.zarada, QVariant()}});
        RecordSet r = payroll::NapraviListuM4(u, 2011);
        const QStringList g = payroll::ProveriZapiseM4(r, QString::fromLatin1(c.firma));
        ASSERT_EQ(g.size(), 1) << c.opis;
        // A message opens with the row's number and the person's name, so the user can find the
        // row in the register.
        EXPECT_TRUE(g[0].startsWith(S("1 Perić Ana:"))) << c.opis;
        EXPECT_TRUE(g[0].contains(QLatin1String(c.polje))) << c.opis;
    }
}

TEST(StampaM4, ObjektiIRedovi) {
    // The expected amounts have a decimal comma, so the Serbian locale is held for the whole test.
    test::SrpskiLokalUTestu lokal;
    // The second argument counts the digits before the comma, not the whole width: 10 gives 13
    // characters. The form's boxes take ten digits including the cents, which is why the value
    // checked further down is shorter.
    EXPECT_EQ(rptM4::IznosM4(480000.5, 10), S("0000480000,50"));
    EXPECT_EQ(rptM4::IznosM4(105600.25, 9), S("000105600,25"));
    RecordSet ulaz = ulazListe({{"0101990710011", "Perić", 480000.5, QVariant()}});
    RecordSet rs = payroll::NapraviListuM4(ulaz, 2011);
    RecordSet pl = RecordSet::napravi({{S("Pl_Naziv"), AdoTip::adVarChar, 100},
                                       {S("Pl_Adresa"), AdoTip::adVarChar, 100},
                                       {S("Mes_Postanski_Broj"), AdoTip::adVarChar, 10},
                                       {S("MES_NAZIV"), AdoTip::adVarChar, 50},
                                       {S("Pl_PIB"), AdoTip::adVarChar, 20},
                                       {S("Pl_Sifra_Delatnosti"), AdoTip::adVarChar, 10}});
    pl.dodajRed({S("Firma"), S("Ulica 1"), S("11000"), S("Beograd"), S("12345678"), S("1234")});
    pl.zavrsiUcitavanje();
    // The founder mark is written into the row and also passed as an argument, so both agree in
    // each pass. The row must be made current before it is changed.
    for (const bool osnivac : {false, true}) {
        rs.MoveFirst();
        rs.setValue(S("Rad_Osnivac"), osnivac);
        rs.Update();
        report::Izvestaj r = rptM4::PripremiM4(rs, 2011, osnivac, S("9876543210"), pl);
        // Reads the text of one object of the prepared form by its name.
        const auto t = [&](const char* ime) { return r.objekat(QLatin1String(ime))->tekst; };
        // The whole values as the boxes take them: separators and blanks out.
        EXPECT_EQ(t("txtZarada"), S("0048000050"));
        EXPECT_EQ(t("txtDoprinos"), S("010560025"));
        EXPECT_EQ(t("txtStaz"), S("1200"));
        EXPECT_EQ(t("txtOznakaObrasca"), osnivac ? S("Obrazac M-4/SP") : S("Obrazac M-4"));
        EXPECT_EQ(t("txtTipZaposlenog"),
                  osnivac ? S("za osiguranike samostalnih delatnosti i poljoprivrednike")
                          : S("za osiguranike zaposlene"));
        // Boxes are numbered from the right: of the PIB 12345678 the last digit is in box 1 and
        // the first in box 8, and box 9 gets the zero that fills the width. The registration
        // number 9876543210 likewise has its 0 in box 1 and its 9 in box 10.
        EXPECT_EQ(t("txtPIB1"), S("8"));
        EXPECT_EQ(t("txtPIB8"), S("1"));
        EXPECT_EQ(t("txtPIB9"), S("0"));
        EXPECT_EQ(t("txtRegistarskiBroj1"), S("0"));
        EXPECT_EQ(t("txtRegistarskiBroj10"), S("9"));
        EXPECT_EQ(t("txtJMBG13"), S("0"));
        report::Izvestaj k = rptM4::PripremiM4K(2011, osnivac, S("9876543210"), pl);
        EXPECT_EQ(k.objekat(S("txtOznakaObrasca"))->tekst,
                  osnivac ? S("Obrazac M-4K/SP") : S("Obrazac M-4K"));
        EXPECT_EQ(k.strana.orijentacija, report::Orijentacija::Polozeno);
    }
    struct Lista {
        int osoba, redova, strana;
    };
    // The M-4K is filled up to the next multiple of 20 beyond the number of persons, so at least
    // one filler row closes it: 25 persons give 40 rows, exactly 20 also give 40, and none gives
    // 20. With 20 rows to a page that is two, two and one page.
    for (const Lista& c : {Lista{25, 40, 2}, Lista{20, 40, 2}, Lista{0, 20, 1}}) {
        // The same person repeated: rows with an equal JMBG are not merged, otherwise 25 of them
        // would yield 20 rows and not 40.
        std::vector<std::tuple<const char*, const char*, QVariant, QVariant>> l(
            std::size_t(c.osoba), {"0101990710011", "Perić", 99.99, QVariant()});
        RecordSet u = ulazListe(l);
        RecordSet redovi = payroll::NapraviListuM4(u, 2011);
        RecordSet m4k = rptM4::RedoviM4K(redovi);
        EXPECT_EQ(m4k.RecordCount(), c.redova) << c.osoba;
        // The last row is a filler. Its number goes on counting, while -1 months and empty
        // earnings mark it as having nothing to print.
        m4k.MoveLast();
        EXPECT_EQ(m4k.value(S("Red_Br")).toInt(), c.redova);
        EXPECT_EQ(m4k.value(S("Staz_Meseci")).toInt(), -1);
        EXPECT_TRUE(m4k.value(S("Zarada")).isNull());
        report::Izvestaj k = rptM4::PripremiM4K(2011, false, S("9876543210"), pl);
        auto model = k.slozi(m4k);
        EXPECT_EQ(model->brojStrana(), c.strana) << c.osoba;
        const auto prva = model->stranica(0);
        ASSERT_TRUE(prva);
        const report::Stavka* zarada1 = prva->prva(S("txtZarada1"));
        ASSERT_TRUE(zarada1);
        // 99.99 is 9999 in cents, so the rightmost earnings box of the first row holds 9. With no
        // persons the first row is itself a filler and its box is empty.
        EXPECT_EQ(model->tekst(*zarada1), c.osoba > 0 ? S("9") : QString());
    }
}

// The boxes of one row of the single form, counted from the right ("_" a blank box).
QString kutijeM4(report::Izvestaj& r, const char* prefiks, int n) {
    // Reads from the highest box down to box 1, which is left to right on paper, so the result can
    // be compared with the printed value.
    QString t;
    for (int k = n; k >= 1; --k) {
        const QString v = r.objekat(QLatin1String(prefiks) + QString::number(k))->tekst;
        t += v.isEmpty() ? S("_") : v;
    }
    return t;
}

// Section1 of the single form as a table of whole values and their boxes: the digit and the
// character rules, a 12-character JMBG, empty values, the separators of an amount, the blanks
// of the service, a value too wide (its boxes empty, named); formatted a second time the
// registration number's boxes stay, its whole value hidden.
TEST(StampaM4, KutijeObrascaM4) {
    // This company record has no address, postcode or town; the section must be filled without
    // those columns.
    RecordSet pl = RecordSet::napravi({{S("Pl_Naziv"), AdoTip::adVarChar, 100},
                                       {S("Pl_PIB"), AdoTip::adVarChar, 20},
                                       {S("Pl_Sifra_Delatnosti"), AdoTip::adVarChar, 10}});
    pl.dodajRed({S("Firma"), S("12345678"), S("1234")});
    pl.zavrsiUcitavanje();
    // `vrednost` names the object with the whole value and is also the prefix of its boxes,
    // `kutija` says how many boxes there are, and `neStaje` says whether the value must be
    // reported as too wide. Numbers are filled with zeros on the left, names with blank boxes: 12
    // digits of JMBG gain a 0, while "Ana" has 12 blanks before it. An empty number stays blank
    // instead of turning into zeros. "123456789,01" is eleven digits for ten boxes and so prints
    // nothing at all rather than a cut amount.
    const struct {
        const char* vrednost;
        const char* tekst;
        int kutija;
        const char* kutije;
        bool neStaje;
    } slucajevi[] = {
        {"txtJMBG", "010199071001", 13, "0010199071001", false},
        {"txtJMBG", "", 13, "_____________", false},
        {"txtJMBG", "01019907100111", 13, "_____________", true},
        {"txtZarada", "1234,56", 10, "0000123456", false},
        {"txtZarada", "1234.56", 10, "0000123456", false},
        {"txtZarada", "", 10, "__________", false},
        {"txtZarada", "123456789,01", 10, "__________", true},
        {"txtDoprinos", "0000012,34", 9, "000001234", false},
        {"txtZaradaBolovanje", "99,99", 10, "0000009999", false},
        {"txtDoprinosBolovanje", "0,01", 9, "000000001", false},
        {"txtStaz", "03  15", 4, "0315", false},
        {"txtPrezime", "Peri}ka", 20, "_____________Peri}ka", false},
        {"txtPrezime", "Abcdefghijklmnopqrstu", 20, "____________________", true},
        {"txtIme", "Ana", 15, "____________Ana", false},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(std::string(c.vrednost) + " " + c.tekst);
        // A new form for each case, so no box can keep a digit from the case before.
        report::Izvestaj r = rptM4::rptM4();
        r.objekat(QLatin1String(c.vrednost))->tekst = QString::fromLatin1(c.tekst);
        const QStringList neStaje = rptM4::Section1_Format(r, pl);
        EXPECT_EQ(kutijeM4(r, c.vrednost, c.kutija), QString::fromLatin1(c.kutije));
        EXPECT_EQ(neStaje.size(), c.neStaje ? 1 : 0) << neStaje.join(u'|').toStdString();
        // The company's boxes must be filled in each case, also when the tested value is too wide.
        // The activity code follows the rule for characters, blanks before 1234, while the PIB
        // gets a leading zero.
        EXPECT_EQ(kutijeM4(r, "txtPIB", 9), S("012345678"));
        EXPECT_EQ(kutijeM4(r, "txtSifraDelatnosti", 6), S("__1234"));
        EXPECT_EQ(r.objekat(S("txtNaziv"))->tekst, S("Firma"));
    }

    report::Izvestaj r = rptM4::rptM4();
    // Seven digits in ten boxes: three zeros go in front, and the whole value is hidden so that it
    // does not print over its boxes.
    r.objekat(S("txtRegistarskiBroj"))->tekst = S("9876543");
    rptM4::Section1_Format(r, pl);
    EXPECT_EQ(kutijeM4(r, "txtRegistarskiBroj", 10), S("0009876543"));
    EXPECT_FALSE(r.objekat(S("txtRegistarskiBroj"))->vidljiv);
    // A different number is set on purpose: if the second formatting read it again, the boxes
    // would show ones.
    r.objekat(S("txtRegistarskiBroj"))->tekst = S("1111111111");
    rptM4::Section1_Format(r, pl);
    EXPECT_EQ(kutijeM4(r, "txtRegistarskiBroj", 10), S("0009876543"));

    // The form of a row whose earnings do not fit: the warning names the person and the field.
    RecordSet red = payroll::NoviRsM4();
    // Filled by position in the column order of NoviRsM4: number, JMBG, full name, months, days,
    // earnings and contribution, seven empty values, then surname, first name and the founder
    // mark. The earnings are 12345678950 in cents, eleven digits.
    red.dodajRed({1, S("0101990710011"), S("Perić Ana"), 5, 0, 123456789.5, 99.99, QVariant(),
                  QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                  S("Perić"), S("Ana"), false});
    red.zavrsiUcitavanje();
    QStringList poruke;
    report::Izvestaj m4 = rptM4::PripremiM4(red, 2011, false, S("123"), pl, &poruke);
    // The messages write "ć" as "}", though the row holds the surname with its proper letter.
    EXPECT_EQ(poruke, QStringList{S("Vrednost ne staje u polja obrasca: Peri} Ana, Zarada")});
    // One value that does not fit empties its own boxes; the contribution and the service of the
    // same row still print.
    EXPECT_EQ(kutijeM4(m4, "txtZarada", 10), S("__________"));
    EXPECT_EQ(kutijeM4(m4, "txtDoprinos", 9), S("000009999"));
    EXPECT_EQ(kutijeM4(m4, "txtStaz", 4), S("0500"));
}

// The M-4K rows as a table of values and their whole values, then drawn: a filler row after a
// data row prints every box empty.
TEST(StampaM4, KutijeListeM4K) {
    test::SrpskiLokalUTestu lokal;
    // The input of one row, the text expected for each of its values, and the names of the fields
    // that do not fit, joined by "|". Empty is not the same as zero: a contribution of 0.0 beside
    // earnings prints nine zeros, an empty one prints nothing. 3.333 * 99.99 is 333.26667 and
    // rounds to 33327 cents. When the earnings or the sick pay are zero or negative, both that
    // amount and its contribution stay blank with no message; a negative contribution beside a
    // positive amount is reported. 100 months need three digits and are reported too.
    const struct {
        QVariant jmbg, meseci, dani, zarada, doprinos, zb, db;
        const char *eJmbg, *eMeseci, *eDani, *eZarada, *eDoprinos, *eZb, *eDb, *neStaje;
    } slucajevi[] = {
        {S("010199071001"), 5, 0, 1234.56, 185.19, QVariant(), QVariant(), "010199071001", "05",
         "00", "0000123456", "000018519", "", "", ""},
        {QVariant(), 0, 0, 3.333 * 99.99, 0.0, 99.99, 0.01, "", "", "", "0000033327", "000000000",
         "0000009999", "000000001", ""},
        {S("0101990710011"), -1, -1, QVariant(), QVariant(), QVariant(), QVariant(),
         "0101990710011", "", "", "", "", "", "", ""},
        {QVariant(), 12, 0, 123456789.5, 10000000.0, -1.0, 5.0, "", "12", "00", "", "", "", "",
         "Zarada|Doprinos"},
        {QVariant(), 100, 3, 0.0, 5.0, 1.0, -0.01, "", "", "03", "", "", "0000000100", "",
         "Staz_Meseci|Doprinos_Bolovanje"},
    };
    for (const auto& c : slucajevi) {
        // The 12-digit JMBG comes back as it was given; its leading zero appears only when the
        // value is spread over the boxes of the drawn page.
        const rptM4::RedM4K r =
            rptM4::VrednostiRedaM4K(c.jmbg, c.meseci, c.dani, c.zarada, c.doprinos, c.zb, c.db);
        SCOPED_TRACE(r.zarada.toStdString());
        EXPECT_EQ(r.jmbg, QString::fromLatin1(c.eJmbg));
        EXPECT_EQ(r.meseci, QString::fromLatin1(c.eMeseci));
        EXPECT_EQ(r.dani, QString::fromLatin1(c.eDani));
        EXPECT_EQ(r.zarada, QString::fromLatin1(c.eZarada));
        EXPECT_EQ(r.doprinos, QString::fromLatin1(c.eDoprinos));
        EXPECT_EQ(r.zaradaBolovanje, QString::fromLatin1(c.eZb));
        EXPECT_EQ(r.doprinosBolovanje, QString::fromLatin1(c.eDb));
        EXPECT_EQ(r.neStaje.join(u'|'), QString::fromLatin1(c.neStaje));
    }

    // Two persons: the first fits everywhere, the second has earnings one digit too wide. The
    // remaining rows of the page are added by RedoviM4K.
    RecordSet ulaz = payroll::NoviRsM4();
    ulaz.dodajRed({1, S("010199071001"), S("Perić Ana"), 5, 0, 1234.56, 185.19, QVariant(),
                   QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                   S("Perić"), S("Ana"), false});
    ulaz.dodajRed({2, S("0202990710022"), S("Babić Ivo"), 12, 0, 123456789.5, 99.99, QVariant(),
                   QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                   S("Babić"), S("Ivo"), false});
    ulaz.zavrsiUcitavanje();
    RecordSet rs = rptM4::RedoviM4K(ulaz);
    // A single message for the whole list: the filler rows, with their -1 and empty values, must
    // not be reported.
    EXPECT_EQ(rptM4::ProveriM4K(rs),
              QStringList{S("Vrednost ne staje u polja obrasca: Babi} Ivo, Zarada")});
    // A record set without columns or rows: the list must be prepared even when there is no
    // company data, and the registration number still prints because it is passed separately.
    RecordSet pl;
    report::Izvestaj r = rptM4::PripremiM4K(2011, false, S("9876543210"), pl);
    auto model = r.slozi(rs);
    const auto strana = model->stranica(0);
    ASSERT_TRUE(strana);
    // Reads the boxes of row `i` as drawn. Each box name occurs once per row on the page, so the
    // i-th occurrence belongs to the i-th row. "?" in the result means that the box was not drawn
    // that many times, "_" that it was drawn empty.
    const auto red = [&](const char* prefiks, int n, int i) {
        QString t;
        for (int k = n; k >= 1; --k) {
            const auto l = strana->objekta(QLatin1String(prefiks) + QString::number(k));
            if (int(l.size()) <= i) return S("?");
            const QString v = model->tekst(*l[size_t(i)]);
            t += v.isEmpty() ? S("_") : v;
        }
        return t;
    };
    EXPECT_EQ(red("txtJMBG", 13, 0), S("0010199071001"));
    // Five months and no days print as 05 and 00: a zero is printed for a person's row, in
    // contrast to the -1 of a filler.
    EXPECT_EQ(red("txtStazMeseci", 2, 0) + red("txtStazDani", 2, 0), S("0500"));
    EXPECT_EQ(red("txtZarada", 10, 0), S("0000123456"));
    EXPECT_EQ(red("txtDoprinos", 9, 0), S("000018519"));
    EXPECT_EQ(red("txtZaradaBolovanje", 10, 0), S("__________"));
    EXPECT_EQ(red("txtZarada", 10, 1), S("__________"));  // too wide
    EXPECT_EQ(red("txtDoprinos", 9, 1), S("000009999"));
    // Row 2 counted from zero is the first filler, directly below a row with data, where a digit
    // carried over from the person above would show.
    for (const char* p : {"txtJMBG", "txtStazMeseci", "txtStazDani", "txtZarada", "txtDoprinos"})
        EXPECT_FALSE(red(p, 2, 2).contains(QRegularExpression(S("[0-9]")))) << p;  // filler
    EXPECT_EQ(red("txtRegistarskiBroj", 10, 0), S("9876543210"));
    // A hidden object leaves no item on the page, so the registration number is present in its
    // boxes alone.
    EXPECT_TRUE(strana->objekta(S("txtRegistarskiBroj")).empty());
}

// Adds to the payroll database a short way to enter a salary and to read the statement of a year
// for employees or founders.
class M4Db : public test::PlateDb {
  protected:
    // A posted (or not) salary in that month with the base, the employer's pension and hours.
    int plataM4(int radId, const QDate& mesec, bool proknjizeno, double osnovica, double pio,
                double casova) {
        // Each call opens a new payroll run for the month, so two persons paid in the same month
        // are in separate runs.
        const int plt = plata(obracun(mesec), radId, proknjizeno);
        element(plt, "OSNOVICA_DOPRINOSI", osnovica);
        element(plt, "POSLODAVAC_PIO", pio);
        // The hours go in as the quantity of the element; its amount is left empty.
        element(plt, "UKUPNI_CASOVI", QVariant(), casova);
        return plt;
    }
    // Runs the procedure through the business object and hands back the list it filled.
    RecordSet m4(int godina, bool osnivaci) {
        clsObracunPlata_BUS op;
        op.IzlistajM4(godina, osnivaci);
        return op.rsLista;
    }
};

TEST_F(M4Db, ProceduraGodine) {
    // March 2026 gets 19 working days, unlike its 22 weekdays, so the test can tell the entered
    // value from the computed one.
    Sql::izvrsi(db(),
                S("INSERT INTO Mesecni_Parametri_Obracuna_Zarada (Mpoz_Mesec, "
                  "Mpoz_Broj_Radnih_Dana) VALUES (:m, 19)"),
                {{S("m"), QDate(2026, 3, 1).startOfDay()}});
    const int ana = radnik("Perić", QDate(2020, 1, 1));
    // The hours are chosen so that days come out as fractions: 3.333 * 8 * 3 = 79.992 hours are
    // 9.999 days of eight hours, and 84 hours in April are 10.5. May is not posted, so neither its
    // money nor its hours may appear.
    plataM4(ana, QDate(2026, 3, 1), true, 45678.91, 5000.5, 3.333 * 8 * 3);
    plataM4(ana, QDate(2026, 4, 1), true, 54321.10, 100.0, 84);
    plataM4(ana, QDate(2026, 5, 1), false, 99.99, 1.0, 8);
    // A person whose only salary is not posted must be missing from the list altogether, not shown
    // with zeros.
    const int nije = radnik("Nepro", QDate(2020, 1, 1));
    plataM4(nije, QDate(2026, 3, 1), false, 1000.0, 10.0, 8);
    const int osn = radnik("Osnivač", QDate(2020, 1, 1));
    // The founder is registered with four hours a day, which becomes the divisor for the hours
    // worked.
    Sql::izvrsi(db(),
                S("UPDATE Radi SET Rad_Osnivac = -1, Rad_Prijavljeno_Sati = 4 WHERE Rad_Id = :r"),
                {{S("r"), osn}});
    // The beneficial service hangs on the workplace, not on the person: the rate is entered first,
    // then a workplace that refers to it, and then the founder is moved to that workplace.
    const int rm =
        id("INSERT INTO Beneficirani_Radni_Staz (Bs_Naziv, Bs_Procenat) VALUES "
           "('12/14', 14) RETURNING Bs_Id");
    const int mesto =
        id("INSERT INTO Radna_Mesta (Kom_Id, Rm_Sifra, Rm_Naziv, Bs_Id) VALUES "
           "(1, '009', 'Rudar', :b) RETURNING Rm_Id",
           {{S("b"), rm}});
    Sql::izvrsi(db(), S("UPDATE Radi SET Rm_Id = :m WHERE Rad_Id = :r"),
                {{S("m"), mesto}, {S("r"), osn}});
    const int p = plataM4(osn, QDate(2026, 6, 1), true, 30000.0, 3000.0, 10);
    element(p, "BENEFICIRAN_RADNI_STAZ", 1234.56);

    RecordSet z = m4(2026, false);
    ASSERT_EQ(z.RecordCount(), 1);
    z.MoveFirst();
    EXPECT_EQ(z.value(S("FL_PREZIME")).toString(), S("Perić"));
    // 45678.91 + 54321.10 = 100000.01, the two posted months together. The unposted 99.99 would
    // show here at once.
    EXPECT_NEAR(z.value(S("Zarada")).toDouble(), 100000.01, 1e-9);
    // The contribution in the list is twice the employer's pension part: 2 * (5000.5 + 100) =
    // 10201.
    EXPECT_NEAR(z.value(S("Doprinos")).toDouble(), 2 * 5100.5, 1e-9);
    EXPECT_NEAR(z.value(S("Radio_Dana_3")).toDouble(), 3.333 * 3, 1e-9);
    EXPECT_NEAR(z.value(S("Radio_Dana_4")).toDouble(), 10.5, 1e-9);
    EXPECT_EQ(z.value(S("Radio_Dana_5")).toDouble(), 0.0);
    EXPECT_EQ(z.value(S("Radnih_Dana_3")).toInt(), 19);
    EXPECT_EQ(z.value(S("Radnih_Dana_2")).toInt(), 20);  // no parameters: Monday to Friday
    // The months without a salary or without parameters must hold a number too, since the
    // calculation of the service reads all twelve pairs.
    for (int k = 1; k <= 12; ++k) {
        EXPECT_FALSE(z.value(S("Radio_Dana_%1").arg(k)).isNull()) << k;
        EXPECT_FALSE(z.value(S("Radnih_Dana_%1").arg(k)).isNull()) << k;
    }
    EXPECT_TRUE(z.value(S("BF_Radno_Mesto")).isNull());
    RecordSet redovi = payroll::NapraviListuM4(z, 2026);
    redovi.MoveFirst();
    // The whole path from the database to the record: the sum must arrive as exactly 10000001
    // cents.
    EXPECT_EQ(payroll::ZapisM4(redovi, 2026, S("1234567890")).mid(41, 10), S("0010000001"));

    RecordSet o = m4(2026, true);
    ASSERT_EQ(o.RecordCount(), 1);
    o.MoveFirst();
    EXPECT_EQ(o.value(S("FL_PREZIME")).toString(), S("Osnivač"));
    EXPECT_TRUE(o.value(S("Rad_Osnivac")).toBool());
    // Ten hours at the four reported hours a day are 2.5 days; at eight they would be 1.25.
    EXPECT_NEAR(o.value(S("Radio_Dana_6")).toDouble(), 2.5, 1e-9);
    EXPECT_EQ(o.value(S("BF_Radno_Mesto")).toString(), S("Rudar"));
    EXPECT_NEAR(o.value(S("BF_Doprinos")).toDouble(), 1234.56, 1e-9);
    // A year without posted salaries gives an empty list, not rows of zeros.
    EXPECT_EQ(m4(2025, false).RecordCount(), 0);
}

// Answers the selection dialogs in place of the user: the year dialog with `godina`, the new-file
// dialog with `put`. The other kinds are left untouched, as if nothing had been chosen.
class GodinaM4 : public izbori::Prikaz {
  public:
    // 0 means that the user gives up the choice of year.
    int godina = 0;
    QString put;
    void prikazi(izbori::Dana&) override {}
    void prikazi(izbori::Godine& g) override {
        // The year is written only together with a confirmed choice, so a cancelled dialog keeps
        // the value it was opened with.
        g.Izbor = godina > 0;
        if (godina > 0) g.lngGodina = godina;
    }
    void prikazi(izbori::Broj&) override {}
    void prikazi(izbori::Opcije&) override {}
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog& f) override {
        // The proposed name is noted before the path is set, so the test can check what the user
        // would have been offered.
        predlog = f.strIniIme + u'.' + f.strNastavak;
        f.Path = put;
    }
    // Name and extension as the form proposed them, for instance "M4.txt".
    QString predlog;
};

TEST_F(M4Db, Registar) {
    GodinaM4 izbor;
    izbori::Prikaz* pre = izbori::postaviPrikaz(&izbor);
    {
        // With `godina` still 0 the year is cancelled: the form must record that the user gave up
        // and not stay open.
        F_M4_List f;
        f.Show();
        EXPECT_TRUE(sesija().blnOdustao);
        EXPECT_FALSE(f.isVisible());
    }
    const int a = radnik("Kovač", QDate(2020, 1, 1));
    plataM4(a, QDate(2026, 3, 1), true, 45678.91, 100, 8);
    const int b = radnik("Petrović", QDate(2020, 1, 1));
    plataM4(b, QDate(2026, 3, 1), true, 99.99, 1, 8);
    // The two persons need different first names, or the filter on the second column could not
    // tell them apart.
    Sql::izvrsi(db(), S("UPDATE Fizicka_Lica SET FL_IME = 'Marko' WHERE FL_PREZIME = 'Kovač'"));
    izbor.godina = 2026;
    // The single answer prepared is for the question about founders; 7 leads to the list of
    // employees, as Panel3 shows.
    poruke.odgovori = {7};
    F_M4_List f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.findChild<QLabel*>(S("Panel2"))->text(), S("Godina:  2026"));
    EXPECT_EQ(f.findChild<QLabel*>(S("Panel3"))->text(), S("Zaposleni"));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("Osniva~i?"));

    // A month of the year with 0 working days stops the selection; the rows and year stay.
    Sql::izvrsi(db(),
                S("INSERT INTO Mesecni_Parametri_Obracuna_Zarada (Mpoz_Mesec, "
                  "Mpoz_Broj_Radnih_Dana) VALUES (:m, 0)"),
                {{S("m"), QDate(2025, 7, 1).startOfDay()}});
    // A month with no parameters falls back to its weekdays, but an entered 0 is refused. Since
    // the rows of 2026 are still shown, the year held by the form must remain 2026 as well.
    izbor.godina = 2025;
    f.PromeniSelekciju();
    EXPECT_EQ(poruke.poruke.back().naslov, S("M4"));
    EXPECT_EQ(poruke.poruke.back().tekst,
              S("Broj radnih dana mora biti popunjen za svaki mesec u mese~nim parametrima!!!"));
    EXPECT_EQ(f.lngGodina, 2026);
    EXPECT_EQ(f.brojRedova(), 2);

    f.PrikaziFilter(true);
    // The filters of the two columns apply together and ignore case: "ko" and "ma" leave Kovač
    // Marko.
    f.txtFilter(0)->setText(S("ko"));
    f.txtFilter(1)->setText(S("ma"));
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.vrednost(S("Fl_Prezime")).toString(), S("Kovač"));
    // "%" is searched for as a plain character. Taken as a wildcard it would leave Kovač in the
    // list.
    f.txtFilter(0)->setText(S("%"));
    EXPECT_EQ(f.brojRedova(), 0);
    f.txtFilter(0)->clear();
    f.txtFilter(1)->clear();
    EXPECT_EQ(f.brojRedova(), 2);

    // A heading clicked twice: descending, then ascending.
    f.Sortiraj(S("Fl_Naziv"));
    // The list is already in ascending order of names, so the first click has to turn it round.
    // The order is checked on the first row, hence the move there after each sort.
    f.Prvi();
    EXPECT_EQ(f.vrednost(S("Fl_Prezime")).toString(), S("Petrović"));
    f.Sortiraj(S("Fl_Naziv"));
    f.Prvi();
    EXPECT_EQ(f.vrednost(S("Fl_Prezime")).toString(), S("Kovač"));

    QTemporaryDir dir;
    izbor.put = dir.filePath(S("M4.txt"));
    // Two different numbers, so that it shows which one a form used: the registration number for
    // employees, the health-insurance number for founders. The blanks around the first must be
    // trimmed, or the record would not have its 97 characters.
    RecordSet firma = RecordSet::napravi({{S("Pl_Registarski_Broj"), AdoTip::adVarChar, 20},
                                          {S("Pl_Reg_Br_Zdr_Os"), AdoTip::adVarChar, 20}});
    firma.dodajRed({S(" 1234567890 "), S("5555555555")});
    firma.zavrsiUcitavanje();
    // The company record is shared by the whole program; the earlier one is kept and restored once
    // the printed forms have been checked.
    RecordSet ranije = clsKomitent::deljeni().rsJedno;
    clsKomitent::deljeni().rsJedno = firma;
    f.mnuTxt_Click();
    EXPECT_EQ(izbor.predlog, S("M4.txt"));
    QFile fajl(izbor.put);
    ASSERT_TRUE(fajl.open(QIODevice::ReadOnly));
    const QByteArray sadrzaj = fajl.readAll();
    // Two records of 97 characters and one CRLF between them, 196 bytes.
    EXPECT_EQ(sadrzaj.size(), 97 * 2 + 2);
    EXPECT_EQ(poruke.poruke.back().tekst, S("Gotovo!"));
    // An empty path means that the file dialog was cancelled: no file is written and not even
    // "Gotovo!" is shown.
    izbor.put.clear();
    const std::size_t n = poruke.poruke.size();
    f.mnuTxt_Click();
    EXPECT_EQ(poruke.poruke.size(), n);

    // "U Excel": the title and the year's line.
    Registar::IzlazListe izvezeno;
    // The export goes to this function instead of a spreadsheet. It refers to a local variable, so
    // the earlier hook is put back right after the click.
    const Registar::Kuka excel =
        Registar::postaviExcel([&](const Registar::IzlazListe& i) { izvezeno = i; });
    EXPECT_TRUE(f.Pokreni(f.findChild<QAction*>(S("mnuExcel"))));
    Registar::postaviExcel(excel);
    EXPECT_EQ(izvezeno.naslov, S("M4"));
    ASSERT_EQ(izvezeno.labele.RecordCount(), 1);
    izvezeno.labele.MoveFirst();
    EXPECT_EQ(izvezeno.labele.value(S("Labela")).toString(), S("Godina:"));
    EXPECT_EQ(izvezeno.labele.value(S("Tekst")).toString(), S("2026"));

    // The M-4K of founders carries the health-insurance number and the "/SP" mark.
    std::vector<std::shared_ptr<report::StranicaModel>> predato;
    // Collects the finished pages instead of printing them. The hook refers to the local vector
    // and is therefore cleared as soon as both forms have been made.
    okvirStampe::postaviPredaju([&](auto m, bool) { predato.push_back(m); });
    // Set directly on the form without a new selection: the rows are still those of the employees,
    // while the number and the mark follow the flag.
    f.blnOsnivaci = true;
    f.StampajM4K();
    f.StampajM4();
    okvirStampe::postaviPredaju({});
    ASSERT_EQ(predato.size(), 2u);
    for (const auto& m : predato) {
        const auto strana = m->stranica(0);
        ASSERT_TRUE(strana);
        // Only the boxes of the registration number print.
        EXPECT_TRUE(strana->objekta(S("txtRegistarskiBroj")).empty());
        const report::Stavka* broj = strana->prva(S("txtRegistarskiBroj10"));
        ASSERT_TRUE(broj);
        // Box 10 is the leftmost: 5 comes from 5555555555, whereas the registration number would
        // put 1 there.
        EXPECT_EQ(m->tekst(*broj), S("5"));
        EXPECT_TRUE(m->tekst(*strana->prva(S("txtOznakaObrasca"))).endsWith(S("/SP")));
    }
    // The M-4K was printed first, so it is at index 0. Its two persons are filled up to 20 rows,
    // which is one page.
    EXPECT_EQ(predato[0]->brojStrana(), 1);

    // Both shared objects go back to their earlier state, so later tests do not see this test's
    // company or its dialog answers.
    clsKomitent::deljeni().rsJedno = ranije;
    izbori::postaviPrikaz(pre);
    f.close();
}

}  // namespace
