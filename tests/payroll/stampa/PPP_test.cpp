// The yearly PPP return: the files of parts II and III byte for byte (order, rounding, the
// recipients left out, the header, names converted or as stored, values refused), the phone
// rule, the rows and boxes of the four paper parts, and on the database the procedures, the
// header's owner and the commands with their cancelled choices; the recipients' certificates
// (who gets one, the groups, the bases and totals, order, script) and their command.
#include "payroll/stampa/PPP.h"
#include "core/Cp1250.h"
#include "core/Izbori.h"
#include "core/Sat.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "payroll/clsStampa.h"
#include "payroll/isplate/clsIsplateFizickimLicima.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/obracuni/clsObracunPlata_DAL.h"
#include "payroll/stampa/PotvrdaPPP.h"
#include "payroll/stampa/rptPPP.h"
#include "tests/payroll/isplate/MUNK.h"
#include "tests/support/TihiIzbori.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/StranicaModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

using namespace zorel;

namespace {

// A set of these fields and rows.
RecordSet skupPPP(const QVector<PoljeDefinicija>& polja,
                  std::initializer_list<QVector<QVariant>> redovi) {
    // dodajRed takes bare values without field names, so each row must list its values in the
    // order of polja.
    RecordSet rs = RecordSet::napravi(polja);
    for (const auto& r : redovi) rs.dodajRed(r);
    rs.zavrsiUcitavanje();
    return rs;
}

// The amounts of the recipients' rows.
const QVector<PoljeDefinicija> kIznosiPPP{{s("Oporezivi_Prihod"), AdoTip::adDouble, 8},
                                          {s("Porez"), AdoTip::adDouble, 8},
                                          {s("Doprinos_PIO"), AdoTip::adDouble, 8},
                                          {s("Doprinos_Zdravstvo"), AdoTip::adDouble, 8},
                                          {s("Doprinos_Nezaposleni"), AdoTip::adDouble, 8}};

// Builds the source rows of parts II and III: five texts, then the five amounts of kIznosiPPP. A
// row therefore has ten values, first name before surname, and the amounts run taxable income,
// tax, pension, health, unemployment.
RecordSet izvorPPP(std::initializer_list<QVector<QVariant>> redovi) {
    return skupPPP(QVector<PoljeDefinicija>{{s("FL_IME"), AdoTip::adVarWChar, 100},
                                            {s("FL_PREZIME"), AdoTip::adVarWChar, 100},
                                            {s("Fl_JMBG"), AdoTip::adVarWChar, 100},
                                            {s("Fl_Adresa"), AdoTip::adVarWChar, 100},
                                            {s("MES_NAZIV"), AdoTip::adVarWChar, 100}} +
                       kIznosiPPP,
                   redovi);
}

QString u8(const char* t) { return QString::fromUtf8(t); }

// Zec with 1234.5, Čolić with 1235.5 (a leading "Č" sorts after "C", before "Z"), Cvijić without
// JMBG, and Bubalo with tax but no taxable income.
RecordSet triPrimaoca() {
    // The amounts are picked for their halves: 1234.5 must round to 1234 and 1235.5 to 1236, and
    // likewise 0.5 to 0, 1.5 and 2.5 to 2. The surname "Čolić " carries a trailing space that the
    // outputs must drop. Cvijić has a null tax and a pension amount of -0.5, both expected as a
    // plain 0 without a minus sign. Tests below count on three rows coming out, since Bubalo's tax
    // of 500 does not make up for his taxable income of 0.
    return izvorPPP({{s("Ana"), s("Zec"), s("0101990710011"), s("Glavna 1"), s("Zemun"), 1234.5,
                      246.9, 172.83, 75.93, 9.26},
                     {u8("Đorđe"), u8("Čolić "), s("0202990710022"), s("Prva 2"), s("Beograd"),
                      1235.5, 247.5, 0.5, 1.5, 2.5},
                     {s("Ivo"), u8("Cvijić"), QVariant(), s("Druga 3"), u8("Niš"), 3.333 * 99.99,
                      QVariant(), -0.5, 0, 0},
                     {s("Bob"), s("Bubalo"), s("0303990710033"), s("Treca 4"), s("Zemun"), 0.0, 500,
                      100, 50, 5}});
}

// Part II is written by surname in Serbian order with the names in the seven-bit letters, where Đ
// is \, đ is |, Č is ^ and ć is }. The sorting cannot go by those converted bytes: ^ stands after
// Z in ASCII, yet ^oli} must come before Zec. The header passed in ends with a semicolon because
// the count and the total are appended straight to it.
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
    // The header and three rows make four line ends, so the last row is closed by one too.
    EXPECT_EQ(b.count("\r\n"), 4);
}

// Part III keeps the letters of the names, though the trailing space of "Čolić " still goes. Its
// rows are expected in the order in which triPrimaoca gives them, Zec first, while part II puts
// Cvijić first.
TEST(PPPFajl, DeoIIIImenaKakoSuUpisana) {
    QByteArray b;
    QString g;
    ASSERT_TRUE(ppp::SadrzajFajla(triPrimaoca(), ppp::Deo::III, s("1;2;3;2026;"), b, g));
    EXPECT_EQ(Cp1250::dekodiraj(b), u8("1;2;3;2026;3;2803\r\n"
                                       "0101990710011;Ana;Zec;1234;247;173;76;9\r\n"
                                       "0202990710022;Đorđe;Čolić;1236;248;0;2;2\r\n"
                                       ";Ivo;Cvijić;333;0;0;0;0\r\n"));
    // The comparison above decodes the bytes first, so this one pins the raw bytes. The literal is
    // split after \xF0 because a hex escape takes in every hex digit that follows, and the "e" of
    // Đorđe would otherwise become part of the number.
    EXPECT_TRUE(
        b.contains("\xD0or\xF0"
                   "e;\xC8oli\xE6"));  // code page 1250
}

// A taxable income of -10 leaves a recipient out just as 0 does, whatever the other amounts are.
// An empty list is still a success here and gives a header with count 0 and total 0; it is the
// command that writes no file when the year has no rows.
TEST(PPPFajl, BezPrimalacaSamoZaglavlje) {
    QByteArray b;
    QString g;
    ASSERT_TRUE(ppp::SadrzajFajla(
        izvorPPP({{s("Bob"), s("Bubalo"), s("1"), QVariant(), QVariant(), -10.0, 500, 1, 1, 1}}),
        ppp::Deo::II, s("1;;3;2026;"), b, g));
    EXPECT_EQ(b, QByteArray("1;;3;2026;0;0\r\n"));
}

// A JMBG of 14 digits is refused in both parts. The Cyrillic letter is tried in part III, where
// names are written as stored and have to fit code page 1250.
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
        // Starts with old content so that the check below shows a refusal clearing the output, not
        // merely leaving it untouched.
        QByteArray b = "staro";
        QString g;
        EXPECT_FALSE(ppp::SadrzajFajla(izvorPPP({{u8(c.ime), s("Zec"), s(c.jmbg), QVariant(),
                                                  QVariant(), 12345.67, 1, 1, 1, 1}}),
                                       c.deo, s("1;;3;2026;"), b, g));
        EXPECT_TRUE(b.isEmpty());
        // The message has to name both the recipient and the field, or the user could not find the
        // record to correct.
        EXPECT_TRUE(g.contains(s("Zec"))) << g.toStdString();
        EXPECT_TRUE(g.contains(s("polje ") + QLatin1String(c.polje))) << g.toStdString();
    }
    // 101 letters, one more than the width of 100 given to the surname column in izvorPPP.
    QString dugo(101, u'x');
    QByteArray b;
    QString g;
    EXPECT_FALSE(ppp::SadrzajFajla(
        izvorPPP({{s("Ana"), dugo, s("1"), QVariant(), QVariant(), 5.0, 1, 1, 1, 1}}), ppp::Deo::II,
        s(""), b, g));
    EXPECT_TRUE(g.contains(s("polje prezime")));
}

// The country code is passed as "381 " with its trailing space and must still match. For "38111
// 1234567" the 381 is taken off, the remaining area code 11 gets its leading zero back as 011, and
// 1234567 is the number. A short number such as "12 345" is accepted without an area code. Ten
// digits that begin with neither 0 nor 381 are refused, as is an empty text, and both outputs are
// then empty.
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

// A null field reads as an empty string here, so a test that has to tell null from empty must ask
// value() directly.
QString polje(const RecordSet& rs, const char* ime) { return rs.value(s(ime)).toString(); }

// The paper rows go by the same rules as the files: part II sorted and in seven-bit letters, part
// III in source order, amounts rounded half to even. The name is joined surname first. The address
// differs by part: part II breaks the line before the place, part III keeps both on one line.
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

    // With no recipients the result is the blank form, 14 rows, not an empty set. Their amounts
    // must be null and not 0, because a 0 would fill the boxes with zeros.
    ASSERT_TRUE(ppp::RedoviPapira(izvorPPP({}), ppp::Deo::II, r, g));
    EXPECT_EQ(r.RecordCount(), 14);
    r.MoveFirst();
    EXPECT_TRUE(r.value(s("Oporezivi_Prihod")).isNull());
    EXPECT_EQ(ppp::PrazniRedovi().RecordCount(), 14);

    // An over-long JMBG is refused here as well, so the paper form cannot carry a recipient that
    // the file would reject.
    EXPECT_FALSE(ppp::RedoviPapira(izvorPPP({{s("Ana"), s("Zec"), s("01019907100112"), QVariant(),
                                              QVariant(), 5.0, 1, 1, 1, 1}}),
                                   ppp::Deo::III, r, g));
    EXPECT_TRUE(g.contains(s("polje JMBG")));
}

// Reads page 0 only and gives one text for each detail row, in page order. An empty list means
// that the page has no object of that name, which differs from an object with an empty text.
QStringList tekstovi(report::StranicaModel& m, const QString& ime) {
    QStringList l;
    for (const report::Stavka* st : m.stranica(0)->objekta(ime)) l << m.tekst(*st);
    return l;
}
// Boxes prefix<od> down to prefix1 of detail row `red`, "_" for a blank.
QString kutije(report::StranicaModel& m, const char* prefiks, int od, int red = 0, int do_ = 1) {
    // The boxes are numbered from the right, so the count goes down to read them from left to
    // right: "_10020030" means that box 9 is empty and box 1 holds the last 0. A box that does not
    // exist in the wanted row shows as "?", so a gap in the layout fails the comparison instead of
    // passing for a blank.
    QString t;
    for (int n = od; n >= do_; --n) {
        const QStringList l = tekstovi(m, s(prefiks) + QString::number(n));
        t += l.size() > red ? (l[red].isEmpty() ? s("_") : l[red]) : s("?");
    }
    return t;
}

// Numbers are set against the right edge, and the fill on the left depends on the field. An
// eight-digit PIB leaves box 9 blank, a seven-digit registration number is filled up with a zero
// to 01234567, but an empty one leaves its eight boxes blank and must not become zeros. The phone
// boxes take the area code and the number run together.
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
        // The boxes are expected to hold the texts set above, so this call comes after the last
        // Postavi and before slozi lays out the page.
        rptPPP::Section1_Format(r);
        auto m = r.slozi(RecordSet());
        EXPECT_EQ(kutije(*m, "txtPIB", 9), s(c.pibKutije));
        EXPECT_EQ(kutije(*m, "txtMaticniBroj", 8), s(c.mbKutije));
        EXPECT_EQ(kutije(*m, "txtJMBG", 13), s(c.jmbgKutije));
        EXPECT_EQ(kutije(*m, "txtTelefon", 10), s("0111234567"));
        EXPECT_EQ(kutije(*m, "txtBrojPrimalaca", 6), s("____42"));
        // The undivided texts must not reach the page, where they would appear in addition to the
        // boxes.
        for (const char* izvor : {"txtPIB", "txtJMBG", "txtTelefon", "txtBrojPrimalaca"})
            EXPECT_TRUE(tekstovi(*m, s(izvor)).isEmpty()) << izvor;
        // Guards the check above: the fields are missing because they were suppressed, not because
        // the whole section was lost.
        EXPECT_FALSE(tekstovi(*m, s("lblNaslov1")).isEmpty());
    }
}

// One set of rows feeds the layouts of both parts. Unlike the recipient count of part I, amounts
// are filled with zeros to nine boxes: 12345 gives 000012345, and 1234.5 is first rounded to 1234.
// The null health contribution comes out as nine zeros, because RedoviPapira turns a recipient's
// null into 0.
TEST(RptPPP, KutijeRedovaDelovaIIiIII) {
    RecordSet r;
    QString g;
    ASSERT_TRUE(ppp::RedoviPapira(izvorPPP({{s("Ana"), s("Zec"), s("0101990710011"), s("Glavna 1"),
                                             s("Zemun"), 12345.0, 1234.5, 0.0, QVariant(), 9.0}}),
                                  ppp::Deo::III, r, g));
    // The report is a temporary that is gone once slozi returns, so the model has to hold whatever
    // the checks below read from it.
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
    // Row 13 counted from 0 is the fourteenth and last. Null amounts leave the nine boxes blank,
    // where a 0 would have printed nine zeros.
    EXPECT_EQ(kutije(*m, "txtOporeziviPrihod", 9, 13), s("_________"));
    auto iv = rptPPP::rptPPP_4().slozi(ppp::PrazniRedovi());
    EXPECT_EQ(tekstovi(*iv, s("fldRedBr")).size(), 14);
    EXPECT_EQ(tekstovi(*iv, s("lblNaslov")),
              QStringList{s("IV. PODACI O PRIMAOCIMA PRIHODA - PRAVNIM LICIMA")});
}

// The recipients of the certificates: Fl_Id, Fl_JMBG, FL_PREZIME, FL_IME, Fl_Adresa, MES_NAZIV,
// Osnovica.
RecordSet primaociPotvrda(std::initializer_list<QVector<QVariant>> redovi) {
    // The surname comes before the first name here, the reverse of izvorPPP. Both are strings, so
    // a swap would go unnoticed until the names were compared.
    return skupPPP({{s("Fl_Id"), AdoTip::adInteger, 4},
                    {s("Fl_JMBG"), AdoTip::adVarWChar, 13},
                    {s("FL_PREZIME"), AdoTip::adVarWChar, 100},
                    {s("FL_IME"), AdoTip::adVarWChar, 100},
                    {s("Fl_Adresa"), AdoTip::adVarWChar, 100},
                    {s("MES_NAZIV"), AdoTip::adVarWChar, 100},
                    {s("Osnovica"), AdoTip::adDouble, 8}},
                   redovi);
}

// One part III group of every person: Fl_Id and the five amounts.
RecordSet grupaPotvrde(std::initializer_list<QVector<QVariant>> redovi) {
    // Fl_Id ties a group's row to its recipient, which lets one read serve everyone. The part II
    // and III rows built by izvorPPP have no Fl_Id, only the names and the JMBG.
    return skupPPP(QVector<PoljeDefinicija>{{s("Fl_Id"), AdoTip::adInteger, 4}} + kIznosiPPP,
                   redovi);
}

// Who gets a certificate and with what: Ana only employment income, Bubalo part II at 0 and no
// part III (none), Čolić a part III row at 0 with positive part II (six groups loaded, zeros),
// Cvijić part III only with a negative base in group 2 and other income; the order Serbian
// (Cvijić before Čolić), each group read once for everyone.
TEST(PotvrdaPPP, RedoviGrupeIZbirovi) {
    // The null base of Cvijić and the 0 of Bubalo differ in effect from their income: it is the
    // rows of parts II and III below that decide who gets a certificate, not this last column.
    RecordSet primaoci = primaociPotvrda(
        {{1, s("0101990710011"), s("Zec"), s("Ana"), s("Glavna 1"), s("Zemun"), 95000.52},
         {2, s("0303990710033"), s("Bubalo"), s("Bob"), s("Treca 4"), s("Zemun"), 0.0},
         {3, s("0202990710022"), u8("Čolić"), u8("Đorđe"), s("Prva 2"), s("Beograd"), 1000.0},
         {4, s("0404990710044"), u8("Cvijić"), s("Ivo"), s("Druga 3"), u8("Niš"), QVariant()}});
    RecordSet deo2 = izvorPPP(
        {{s("Ana"), s("Zec"), s("0101990710011"), s(""), s(""), 100000.55, 10000.06, 14000.08,
          5150.03, 750.0},
         {s("Bob"), s("Bubalo"), s("0303990710033"), s(""), s(""), 0.0, 0.0, 0.0, 0.0, 0.0},
         {u8("Đorđe"), u8("Čolić"), s("0202990710022"), s(""), s(""), 3.333 * 99.99, 33.33,
          QVariant(), 0.0, 0.0}});
    RecordSet deo3 = izvorPPP(
        {{u8("Đorđe"), u8("Čolić"), s("0202990710022"), s(""), s(""), 0.0, 0.0, 0.0, 0.0, 0.0},
         {s("Ivo"), u8("Cvijić"), s("0404990710044"), s(""), s(""), 12346.0, 2469.2, 1234.6, 617.3,
          0.0}});
    // Records each read as a pair of form and group, so that both the order of the reads and their
    // number can be checked.
    std::vector<std::pair<int, int>> citano;
    RecordSet rs = ppp::NapraviPotvrde(
        {s("100200300"), s("Alfa d.o.o."), s("11080 Zemun")}, primaoci, deo2, deo3, false,
        [&](int opj, int grupa) {
            citano.emplace_back(opj, grupa);
            // Contributions are the sum 10,000 + 617.30 + 0 = 10,617.30, more than is left after
            // tax, so the base is 12,000 - 2,400 - 10,617.30 = -1,017.30. No group returns a row
            // for Fl_Id 3, who must nevertheless get zeros.
            if (opj == 2) return grupaPotvrde({{4, 12000.0, 2400.0, 10000.0, 617.3, 0.0}});
            if (opj == 0) return grupaPotvrde({{4, 346.0, 69.2, 0.0, 0.0, 0.0}});
            return grupaPotvrde({});
        });
    // Six reads although two recipients have a part III row: the reads do not multiply with the
    // people. Form 5 is read in two groups, and form 0, the remaining income, comes last.
    EXPECT_EQ(citano,
              (std::vector<std::pair<int, int>>{{2, 0}, {3, 0}, {4, 0}, {5, 1}, {5, 2}, {0, 0}}));
    ASSERT_EQ(rs.RecordCount(), 3);
    rs.MoveFirst();
    EXPECT_EQ(polje(rs, "Fl_Naziv"), s("Cviji} Ivo"));
    EXPECT_EQ(polje(rs, "Fl_Adresa"), s("Druga 3, Ni{"));
    EXPECT_EQ(polje(rs, "PIB"), s("100200300"));
    EXPECT_EQ(polje(rs, "Sediste"), s("11080 Zemun"));
    // Without a part II row the employment amounts stay null, which is different from the zeros of
    // a group that was loaded and had nothing.
    EXPECT_TRUE(rs.value(s("Oporezivi_Prihod_Radi")).isNull());
    EXPECT_DOUBLE_EQ(rs.value(s("Doprinos_Neradi_2")).toDouble(), 10617.3);
    EXPECT_NEAR(rs.value(s("Osnovica_Neradi_2")).toDouble(), 12000 - 2400 - 10617.3, 1e-9);
    EXPECT_LT(rs.value(s("Osnovica_Neradi_2")).toDouble(), 0);                 // negative base kept
    EXPECT_DOUBLE_EQ(rs.value(s("Oporezivi_Prihod_Neradi_3")).toDouble(), 0);  // loaded, zero
    EXPECT_DOUBLE_EQ(rs.value(s("Oporezivi_Prihod_Neradi_Ostalo")).toDouble(), 346);
    // The totals are built from the groups, 12,000 + 346 here and 2,400 + 69.20 for the tax. The
    // contributions show it best: the part III row has 1,234.60 + 617.30 = 1,851.90, but the total
    // base takes off the group's 10,617.30 and comes to -740.50.
    EXPECT_DOUBLE_EQ(rs.value(s("Oporezivi_Prihod_Ukupno")).toDouble(), 12346);
    EXPECT_NEAR(rs.value(s("Porez_Ukupno")).toDouble(), 2469.2, 1e-9);
    EXPECT_NEAR(rs.value(s("Osnovica_Ukupno")).toDouble(), 12346 - 2469.2 - 10617.3, 1e-9);
    EXPECT_DOUBLE_EQ(rs.value(s("Osnovica")).toDouble(), 0);

    rs.MoveNext();  // Čolić: part II with a cent-fraction amount, six groups of zeros
    EXPECT_EQ(polje(rs, "Fl_Naziv"), s("^oli} \\or|e"));
    // Certificate amounts keep their fractions in the set; rounding to whole dinars shows up only
    // on the printed page. The null pension contribution counts as 0, so the base is the income
    // less the tax alone, 299.93667.
    EXPECT_NEAR(rs.value(s("Oporezivi_Prihod_Radi")).toDouble(), 333.26667, 1e-9);
    EXPECT_NEAR(rs.value(s("Osnovica_Radi")).toDouble(), 333.26667 - 33.33, 1e-9);
    for (const char* g :
         {"_Neradi_2", "_Neradi_3", "_Neradi_4", "_Neradi_5_1", "_Neradi_5_2", "_Neradi_Ostalo"}) {
        EXPECT_FALSE(rs.value(s("Oporezivi_Prihod") + s(g)).isNull()) << g;
        EXPECT_DOUBLE_EQ(rs.value(s("Osnovica") + s(g)).toDouble(), 0) << g;
    }
    EXPECT_NEAR(rs.value(s("Oporezivi_Prihod_Ukupno")).toDouble(), 333.26667, 1e-9);
    EXPECT_DOUBLE_EQ(rs.value(s("Osnovica")).toDouble(), 1000);

    rs.MoveNext();  // Ana: employment income only
    EXPECT_EQ(polje(rs, "JMBG"), s("0101990710011"));
    // The three contributions are merged into one figure, 19,900.11.
    EXPECT_DOUBLE_EQ(rs.value(s("Doprinos_Radi")).toDouble(), 14000.08 + 5150.03 + 750.0);
    for (const char* g : {"_Neradi_2", "_Neradi_5_2", "_Neradi_Ostalo"})
        EXPECT_TRUE(rs.value(s("Porez") + s(g)).isNull()) << g;
    // With nothing from part III the totals must equal the employment column; the null groups may
    // not turn the sums into nulls.
    for (const char* k : {"Oporezivi_Prihod", "Porez", "Doprinos", "Osnovica"})
        EXPECT_DOUBLE_EQ(rs.value(s(k) + s("_Ukupno")).toDouble(),
                         rs.value(s(k) + s("_Radi")).toDouble())
            << k;
    // This base is passed through from the recipients' set and has nothing to do with the computed
    // Osnovica_Radi, which for Ana is 100,000.55 - 10,000.06 - 19,900.11 = 70,100.38.
    EXPECT_DOUBLE_EQ(rs.value(s("Osnovica")).toDouble(), 95000.52);
}

// No part III row for anyone reads no group; Cyrillic names and places with Lj, Nj and Dž.
TEST(PotvrdaPPP, BezDelaIIIICirilica) {
    // Lj, Nj and Dž each have to become a single Cyrillic letter, not two. The flag true passed to
    // NapraviPotvrde selects the script; digits, and with them the PIB and the JMBG, stay
    // unchanged.
    RecordSet primaoci = primaociPotvrda(
        {{1, s("0101990710011"), u8("Ljubić"), u8("Njegoš"), u8("Džordža 1"), s("Zemun"), 1.0}});
    RecordSet deo2 = izvorPPP({{u8("Njegoš"), u8("Ljubić"), s("0101990710011"), s(""), s(""),
                                1234.56, 123.46, 0.0, 0.0, 0.0}});
    RecordSet deo3 = izvorPPP({});
    int citanja = 0;
    RecordSet rs = ppp::NapraviPotvrde({s("100200300"), s("Alfa d.o.o."), s("11080 Zemun")},
                                       primaoci, deo2, deo3, true, [&](int, int) {
                                           ++citanja;
                                           return grupaPotvrde({});
                                       });
    // The groups only break down part III income, so without a part III row the reader must not be
    // called at all.
    EXPECT_EQ(citanja, 0);
    ASSERT_EQ(rs.RecordCount(), 1);
    rs.MoveFirst();
    EXPECT_EQ(polje(rs, "Fl_Naziv"), u8("Љубић Његош"));
    EXPECT_EQ(polje(rs, "Fl_Adresa"), u8("Џорџа 1, Земун"));
    EXPECT_EQ(polje(rs, "Firma"), u8("Алфа д.о.о."));
    EXPECT_EQ(polje(rs, "Sediste"), u8("11080 Земун"));
    EXPECT_EQ(polje(rs, "PIB"), s("100200300"));
    EXPECT_EQ(polje(rs, "JMBG"), s("0101990710011"));
}

// Runs the commands without a screen or a printer. A test sets godina, fajl, opcija and datum as
// the user's answers, calls clsStampa, and then looks at predato for the printed pages, at dir for
// the files and at the recorded messages. The overrides of prikazi also note what the command
// offered, so the offered texts can be checked.
class PPPDb : public test::MUNKDb, public test::TihiIzbori {
  protected:
    void SetUp() override {
        MUNKDb::SetUp();
        // The handler is kept outside the fixture and holds its this pointer, so TearDown has to
        // replace it before the object goes, or a later print would call into a destroyed fixture.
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
    // The year is filled in even when the choice is cancelled, so a command passes the test only
    // if it looks at Izbor. The using-declaration above is needed because overloads declared here
    // would otherwise hide the other ones of TihiIzbori.
    void prikazi(izbori::Godine& g) override {
        g.lngGodina = 2026;
        g.Izbor = godina;
    }
    // Cancelling is an empty path. An accepted name is placed in the temporary directory, which is
    // deleted with the fixture.
    void prikazi(izbori::FajlaNovog& f) override {
        predlozeno = f.strIniIme;
        f.Path = fajl ? dir.filePath(f.strIniIme) : QString();
    }
    void prikazi(izbori::Opcije& o) override {
        pismo = o.strNaziv1 + u'/' + o.strNaziv2;
        o.lngOpcija = opcija;
    }
    void prikazi(izbori::Dana& d) override {
        naslovDatuma = d.strTip + u' ' + d.strNaslov;
        d.dtDo = datum;
    }

    // An employee's salary of the month with its gross, tax and employee contributions.
    void plata(int fl, const QDate& mesec, double bruto, bool proknjizena) {
        // Each call adds a new employment, a new run and one salary in it, so two months of one
        // person are two employments. Results by person therefore have to be summed across them.
        const int rad =
            broj("INSERT INTO Radi (Kom_Id, Fl_Id, Rad_Od) VALUES (1, :f, :d) RETURNING Rad_Id",
                 {{s("f"), fl}, {s("d"), QDate(2020, 1, 1).startOfDay()}});
        const int op = broj(
            "INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Mesec, Op_Datum) VALUES (1, 1, :m, "
            ":m) RETURNING Op_Id",
            {{s("m"), mesec.startOfDay()}});
        // A posted salary is stored as -1, not 1.
        const int plt = broj(
            "INSERT INTO Plate (Op_Id, Rad_Id, Plt_Proknjizeno) VALUES (:o, :r, :k) RETURNING "
            "Plt_Id",
            {{s("o"), op}, {s("r"), rad}, {s("k"), proknjizena ? -1 : 0}});
        // Every item is a fixed share of the gross: for 100,000.55 the pension contribution is
        // 14,000.077 and the contribution base 95,000.5225. The insert selects the item's Sop_Id
        // by name, so an element missing from the scheme adds no row and raises no error here.
        for (auto [e, udeo] :
             {std::pair{"UKUPNA_BRUTO_ZARADA", 1.0}, std::pair{"RADNIK_POREZ", 0.1},
              std::pair{"RADNIK_PIO", 0.14}, std::pair{"RADNIK_ZDRAVSTVO", 0.0515},
              std::pair{"RADNIK_NEZAPOSLENI", 0.0075}, std::pair{"OSNOVICA_DOPRINOSI", 0.95}})
            Sql::izvrsi(db(),
                        s("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Dinara) SELECT :p, "
                          "Sop_Id, :d FROM Shema_Obracuna_Plata WHERE Sop_Element = :e"),
                        {{s("p"), plt}, {s("d"), bruto * udeo}, {s("e"), QLatin1String(e)}});
    }
    // A file that cannot be opened gives "<nema>", which keeps a file never written apart from one
    // written empty.
    QByteArray procitaj(const char* ime) {
        QFile f(dir.filePath(s(ime)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nema>");
    }

    bool godina = true, fajl = true;
    int opcija = 1;
    // Null unless a test sets it, which stands for no print date chosen.
    QDateTime datum;
    QString predlozeno, pismo, naslovDatuma;
    QTemporaryDir dir;
    std::vector<std::shared_ptr<report::StranicaModel>> predato;
};

// Ana has salaries and a payment, Ivo a payment of 0 and a salary of another year, which between
// them cover each reason for being left out of part II.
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
    // A tenth of 100,333.81667, the sum of the two posted months; the unposted 50,000 would add
    // another 5,000.
    EXPECT_NEAR(o.rsLista.value(s("Porez")).toDouble(), 10033.38, 1e-2);
    EXPECT_EQ(o.rsLista.value(s("MES_NAZIV")).toString(), s("Zemun"));

    // The result lands in the same rsLista and replaces the rows of part II, so those had to be
    // checked first.
    o.IzlistajPPP3(2026);
    // The procedure keeps Ivo with an income of 0; it is the building of the file or the paper
    // rows that leaves such recipients out.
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

// Part III rounds each item: three equal items and one of 3.333 × 99.99 in two batches give
// 3 × 12,346 + 334 = 37,372 (their sum rounded once would be 37,370); an item of another year is
// left out.
TEST_F(PPPDb, DeoIIIPoStavkama) {
    const int ana = osoba("Zec", "Ana", bg, "0101990710011");
    const int tip = vrsta(1.25, 20, 10, 5, 20);
    // Two batches of one year, so the single row expected below also shows that items are summed
    // by person and not by batch.
    const int z1 = obracun(tip, test::danIsplate(2026, 2, 1));
    const int z2 = obracun(tip, test::danIsplate(2026, 6, 1));
    isplata(z1, tip, ana, 12345.67);
    isplata(z1, tip, ana, 12345.67);
    isplata(z2, tip, ana, 12345.67);
    isplata(z2, tip, ana, 3.333 * 99.99);  // R0(416.58...) = 417, R0(333.6) = 334
    isplata(obracun(tip, test::danIsplate(2025, 12, 1)), tip, ana, 1000);
    clsObracunPlata_BUS o;
    o.IzlistajPPP3(2026);
    ASSERT_EQ(o.rsLista.RecordCount(), 1);
    o.rsLista.MoveFirst();
    EXPECT_EQ(o.rsLista.value(s("Oporezivi_Prihod")).toDouble(), 37372);
    EXPECT_NEAR(o.rsLista.value(s("Porez")).toDouble(), 7474.4, 1e-9);
    EXPECT_NEAR(o.rsLista.value(s("Doprinos_PIO")).toDouble(), 3737.2, 1e-9);
    EXPECT_NEAR(o.rsLista.value(s("Doprinos_Zdravstvo")).toDouble(), 1868.6, 1e-9);
}

// Part III's taxable amount of each item is the rule of OporeziviIznos: halves to the even
// whole number before and after the normed costs (2.5 -> 2, 1.5 -> 2, -12.5 -> -12), cents,
// 3.333 x 99.99, a fractional norm; tax and contributions at fractional rates on it.
TEST_F(PPPDb, DeoIIIPoPraviluStavke) {
    // The columns are the payment, the gross-up factor, the normed costs in percent and the
    // expected taxable amount. There are two roundings: 333.27 x 1.25 = 416.5875 becomes 417, and
    // 417 x 0.667 = 278.139 becomes 278. For 15 at 90 percent the second one decides, 1.5 to 2,
    // and 25 gives 2.5, also 2. For 2469 at factor 0.5 the first one decides, 1234.5 to 1234.
    const struct {
        double iznos, koef, norm, oporezivo;
    } stavke[] = {{1234.5, 1, 0, 1234},    {1235.5, 1, 0, 1236},
                  {2469, 0.5, 0, 1234},    {15, 1, 90, 2},
                  {25, 1, 90, 2},          {12345.67, 1.25, 20, 12346},
                  {1000.4, 1.25, 0, 1250}, {333.27, 1.25, 33.3, 278},
                  {-12.5, 1, 0, -12},      {-37.5, 1, 0, -38},
                  {0.5, 1, 0, 0},          {99.99, 3.333, 0, 333},
                  {0.01, 1.5, 0, 0},       {16.5, 1, 0, 16}};
    std::map<int, double> oporezivo;
    int n = 0;
    for (const auto& x : stavke) {
        // A different JMBG and a person of their own for each case, so that every case has its own
        // row in the result.
        const QByteArray jmbg = QByteArray::number(101199071000LL + ++n);
        const int fl = osoba("Zec", "Ana", bg, jmbg.constData());
        const int tip = vrsta(x.koef, x.norm, 10.5, 6.15, 20);
        isplata(obracun(tip, test::danIsplate(2026, 3, 1)), tip, fl, x.iznos);
        // The C++ rule and the database procedure are held to the same expected number, so a
        // change to one of them alone fails here.
        EXPECT_EQ(clsIsplateFizickimLicima::OporeziviIznos(x.iznos, x.norm, x.koef), x.oporezivo)
            << x.iznos;
        oporezivo[fl] = x.oporezivo;
    }
    clsObracunPlata_BUS o;
    o.IzlistajPPP3(2026);
    // The count includes the cases whose taxable amount is 0 or negative; the procedure does not
    // drop them.
    ASSERT_EQ(o.rsLista.RecordCount(), n);
    for (o.rsLista.MoveFirst(); !o.rsLista.Eof(); o.rsLista.MoveNext()) {
        // All these people share one name, so the order of the rows says nothing about the case.
        // The Fl_Id finds it, and at() throws if a row belongs to nobody entered here.
        const double t = oporezivo.at(o.rsLista.value(s("Fl_Id")).toInt());
        SCOPED_TRACE(t);
        EXPECT_EQ(o.rsLista.value(s("Oporezivi_Prihod")).toDouble(), t);
        // The tax is taken from the rounded amount and not rounded itself, also below zero: -12
        // gives -2.4.
        EXPECT_NEAR(o.rsLista.value(s("Porez")).toDouble(), t * 0.2, 1e-9);
        EXPECT_NEAR(o.rsLista.value(s("Doprinos_PIO")).toDouble(), t * 0.105, 1e-9);
        EXPECT_NEAR(o.rsLista.value(s("Doprinos_Zdravstvo")).toDouble(), t * 0.0615, 1e-9);
    }
}

// The second field of the header holds the owner's JMBG, and it takes two things to fill it: the
// firm's subtype must be SZR and an owner must be entered. The three checks take away first the
// owner, then neither, then the subtype.
TEST_F(PPPDb, ZaglavljeVlasnik) {
    Sql::izvrsi(db(), s("INSERT INTO Podvrste_Pravnih_Lica (Vpr_Id, Vpr_NAZIV) VALUES (7, 'SZR')"));
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Vpr_Id = 7 WHERE Pl_Id = (SELECT Pl_Id FROM "
                        "Komitenti WHERE Kom_Id = 1)"));
    clsStampa st;
    EXPECT_EQ(st.DajZaglavljeZaPPPElektornski(2026), s("100200300;;07654321;2026;"));
    // The JMBG is stored with a trailing space, which must not get into the header.
    const int fl = osoba("Vlasnik", "Vid", bg, "050599071005 ");
    Sql::izvrsi(db(),
                s("INSERT INTO Vlasnici (Pl_Id, Fl_Id, Vl_Red_Br) SELECT Pl_Id, :f, 1 FROM "
                  "Komitenti WHERE Kom_Id = 1"),
                {{s("f"), fl}});
    EXPECT_EQ(st.DajZaglavljeZaPPPElektornski(2026), s("100200300;050599071005;07654321;2026;"));
    // The owner's row is still there; the subtype alone empties the field again.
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
    // Here the year is accepted and the file choice is cancelled. The suggested name checked below
    // proves that the command got as far as asking for the file.
    st.Odstampaj_PPP_3_Elektonski();
    EXPECT_EQ(procitaj("Deo3.Txt"), QByteArray("<nema>"));
    EXPECT_EQ(predlozeno, s("Deo3.Txt"));
    // Cancelling is not an error, so neither attempt may leave a message.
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
    // Unlike SadrzajFajla, which returns a bare header for an empty list, the command writes no
    // file and does not report that it is done.
    EXPECT_EQ(procitaj("Deo2.Txt"), QByteArray("<nema>"));
    EXPECT_EQ(poruke.poruke.size(), 1u);
    // A name with a letter code page 1250 lacks is reported; the earlier file stays as it was.
    Sql::izvrsi(db(), s("UPDATE Fizicka_Lica SET FL_IME = :i"), {{s("i"), u8("Аna")}});
    st.Odstampaj_PPP_3_Elektronski();
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_TRUE(poruke.poruke[1].tekst.contains(s("polje ime")));
    // The refusal must come before the target file is opened for writing, or the earlier return
    // would be lost.
    EXPECT_TRUE(procitaj("Deo3.Txt").startsWith("100200300;;07654321;2026;1;12346\r\n"));
}

TEST_F(PPPDb, PapirniDelovi) {
    Sql::izvrsi(db(), s("INSERT INTO Telefoni (Pl_Id, Tel_Broj, Tel_Za_Stampu) SELECT Pl_Id, "
                        "'011/123-4567', 1 FROM Komitenti WHERE Kom_Id = 1"));
    const int tip = vrsta(1.25, 20, 10, 5, 20);
    const int z = obracun(tip, test::danIsplate(2026, 6, 1));
    isplata(z, tip, osoba("Zec", "Ana", bg, "0101990710011"), 12345.67);
    clsStampa st;
    // The calls run in the order 1, 3, 2, 4, and the indexes into predato below follow it:
    // predato[1] is part III and predato[2] is part II.
    st.Odstampaj_PPP_1();
    st.Odstampaj_PPP_3();
    st.Odstampaj_PPP_2();
    st.Odstampaj_PPP_4();
    // With the year cancelled neither call may hand over a page, so the count below stays at four.
    godina = false;
    st.Odstampaj_PPP_1();
    st.Odstampaj_PPP_2();
    ASSERT_EQ(predato.size(), 4u);
    EXPECT_EQ(kutije(*predato[0], "txtPIB", 9), s("100200300"));
    EXPECT_EQ(kutije(*predato[0], "txtTelefon", 10), s("0111234567"));
    // Ana counts once, for part III, as the year has no salaries.
    EXPECT_EQ(kutije(*predato[0], "txtBrojPrimalaca", 6), s("_____1"));
    EXPECT_EQ(tekstovi(*predato[0], s("txtFirma")), QStringList{s("Alfa d.o.o.")});
    EXPECT_EQ(kutije(*predato[1], "txtOporeziviPrihod", 9), s("000012346"));
    EXPECT_EQ(tekstovi(*predato[1], s("fldNaziv")), QStringList{s("Zec Ana")});
    EXPECT_EQ(tekstovi(*predato[2], s("fldRedBr")).size(), 14);  // no salaries: blank form
    EXPECT_EQ(tekstovi(*predato[3], s("fldRedBr")).size(), 14);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The recipients of the year (a posted salary or a payment) with their contribution base, and
// one person's part III income of a form and group (form 0 the types of no form 2 to 5).
TEST_F(PPPDb, ProcedurePotvrda) {
    const int ana = osoba("Zec", "Ana", bg, "0101990710011");
    const int ivo = osoba("Babi\u0107", "Ivo", bg, "0202990710022");
    const int zora = osoba("Antic", "Zora", bg, "0303990710033");
    const int mile = osoba("Mili\u0107", "Mile", bg, "0404990710044");
    plata(ana, QDate(2026, 3, 1), 100000.55, true);
    plata(ana, QDate(2026, 4, 1), 3.333 * 99.99, true);
    plata(zora, QDate(2026, 4, 1), 50000, false);  // not posted
    plata(mile, QDate(2025, 12, 1), 70000, true);  // another year
    // The last argument of vrsta is the form number. Form 2 has no groups, form 5 is given group 2
    // by the update below, and form 1 is outside 2 to 5, so its payments must turn up under form
    // 0.
    const int autorski = vrsta(1.25, 20, 10, 5, 20, 2);
    const int igre = vrsta(1, 0, 0, 0, 20, 5);
    Sql::izvrsi(db(),
                s("UPDATE Vrste_Isplata_Fizickim_Licima SET Vifl_OPJ_Grupa = 2 WHERE "
                  "Vifl_Id = :v"),
                {{s("v"), igre}});
    const int ostalo = vrsta(1, 0, 0, 0, 10, 1);
    const int z = obracun(autorski, test::danIsplate(2026, 6, 1));
    isplata(z, autorski, ana, 12345.67);
    isplata(obracun(igre, test::danIsplate(2026, 7, 1), {}, 2), igre, ivo, 1000.01);
    isplata(obracun(ostalo, test::danIsplate(2026, 8, 1), {}, 3), ostalo, ivo, 99.99);

    clsObracunPlata_BUS o;
    ASSERT_TRUE(o.IzlistajPPPPrimaoce(2026));
    QStringList imena;
    for (o.rsFL.MoveFirst(); !o.rsFL.Eof(); o.rsFL.MoveNext())
        imena << o.rsFL.value(s("FL_PREZIME")).toString();
    // Ivo has no salary and gets in through his payments, while Zora's unposted salary and Mile's
    // salary of 2025 are not enough.
    EXPECT_EQ(imena, (QStringList{s("Babi\u0107"), s("Zec")}));
    o.rsFL.MoveLast();
    // The base is added up over the posted months, 100,333.81667 x 0.95 = 95,317.13.
    EXPECT_NEAR(o.rsFL.value(s("Osnovica")).toDouble(), (100000.55 + 333.26667) * 0.95, 1e-3);
    EXPECT_EQ(o.rsFL.value(s("MES_NAZIV")).toString(), s("Zemun"));
    EXPECT_EQ(o.rsFL.value(s("Fl_JMBG")).toString(), s("0101990710011"));
    o.rsFL.MoveFirst();
    // A recipient without a salary has no contribution base, which reads as 0.
    EXPECT_DOUBLE_EQ(o.rsFL.value(s("Osnovica")).toDouble(), 0);

    // The taxable amount is whole dinars (1,000.01 gives 1,000; 99.99 gives 100).
    struct Slucaj {
        int fl, opj, grupa, redova;
        double prihod, porez;
    };
    // Asking for one person gives one row even when there is nothing to report, with zeros, as for
    // Ana on form 3. A person of 0 asks for everybody and gives rows only for those with income:
    // one for form 5 group 2, none for form 4.
    for (const Slucaj& c :
         {Slucaj{ana, 2, 0, 1, 12346, 2469.2}, Slucaj{ana, 3, 0, 1, 0, 0},
          Slucaj{ivo, 5, 2, 1, 1000, 200}, Slucaj{ivo, 5, 1, 1, 0, 0},
          Slucaj{ivo, 0, 0, 1, 100, 10}, Slucaj{0, 5, 2, 1, 1000, 200}, Slucaj{0, 4, 0, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.fl << " " << c.opj << " " << c.grupa);
        o.IzlistajPPP3_Za_Pojedinacni(2026, c.fl, c.opj, c.grupa);
        ASSERT_EQ(o.rsPotvrda.RecordCount(), c.redova);
        if (c.redova == 0) continue;
        o.rsPotvrda.MoveFirst();
        EXPECT_NEAR(o.rsPotvrda.value(s("Oporezivi_Prihod")).toDouble(), c.prihod, 1e-6);
        EXPECT_NEAR(o.rsPotvrda.value(s("Porez")).toDouble(), c.porez, 1e-6);
        EXPECT_DOUBLE_EQ(o.rsPotvrda.value(s("Doprinos_Nezaposleni")).toDouble(), 0);
    }
}

// The command: the script and year asked, the print date (none: today), a certificate a page
// numbered from 1; a cancelled year prints nothing; in Cyrillic the layout's texts too.
TEST_F(PPPDb, PotvrdeKomanda) {
    const int ana = osoba("Zec", "Ana", bg, "0101990710011");
    const int ivo = osoba("Babi\u0107", "Ivo", bg, "0202990710022");
    plata(ana, QDate(2026, 3, 1), 100000.55, true);
    plata(ivo, QDate(2026, 3, 1), 3.333 * 99.99, true);
    clsStampa st;
    godina = false;
    st.Odstampaj_PPP_Pojedinacni();
    EXPECT_TRUE(predato.empty());
    // The script is asked for before the year, so its choices are on record although the year was
    // cancelled. The ] is the seven-bit form of the letter Ć.
    EXPECT_EQ(pismo, s("Latinica/]irilica"));

    godina = true;
    datum = QDate(2012, 3, 5).startOfDay();
    st.Odstampaj_PPP_Pojedinacni();
    EXPECT_EQ(naslovDatuma, s("01 Datum stampe."));
    // No date and the second script for the next call, so predato[0] is the Latin copy with a
    // fixed date and predato[1] the Cyrillic one with today's.
    datum = QDateTime();
    opcija = 2;
    st.Odstampaj_PPP_Pojedinacni();
    ASSERT_EQ(predato.size(), 2u);
    report::StranicaModel& m = *predato[0];
    ASSERT_EQ(m.brojStrana(), 2);
    // Reads one object on a given page, since tekstovi looks at page 0 only. "<nema>" marks an
    // object that is not there, as opposed to one with an empty text.
    const auto naStrani = [](report::StranicaModel& mm, int i, const char* ime) {
        const report::Stavka* st = mm.stranica(i)->prva(s(ime));
        return st ? mm.tekst(*st) : s("<nema>");
    };
    // NapraviPotvrde delivers ć as }, but the page's text is expected with the letter itself. The
    // pages go by surname, so Ivo has number 1 although Ana was entered first.
    EXPECT_EQ(naStrani(m, 0, "fldFl_Naziv"), s("Babi\u0107 Ivo"));
    EXPECT_EQ(naStrani(m, 1, "fldFl_Naziv"), s("Zec Ana"));
    EXPECT_EQ(naStrani(m, 0, "fldBroj"), s("1"));
    EXPECT_EQ(naStrani(m, 1, "fldBroj"), s("2"));
    EXPECT_EQ(naStrani(m, 0, "txtPoreskaGodina"), s("za poslovnu 2026 godinu"));
    EXPECT_EQ(naStrani(m, 0, "txtDan"), s("5.3."));
    EXPECT_EQ(naStrani(m, 0, "txtGodina"), s("2012. godine"));
    // Rounding to whole dinars happens on the page, with a dot for the thousands: 100,000.55
    // prints as 100.001, the tax of 10,000.055 as 10.000 and the base of 95,000.5225 as 95.001.
    EXPECT_EQ(naStrani(m, 1, "fldOporezivi_Prihod_Radi"), s("100.001"));
    EXPECT_EQ(naStrani(m, 1, "fldOporezivi_Prihod_Ukupno"), s("100.001"));
    EXPECT_EQ(naStrani(m, 1, "fldPorez_Radi"), s("10.000"));
    EXPECT_EQ(naStrani(m, 1, "fldOsnovica"), s("95.001"));
    EXPECT_EQ(naStrani(m, 0, "fldOporezivi_Prihod_Radi"), s("333"));
    EXPECT_EQ(naStrani(m, 0, "fldPIB"), s("100200300"));
    EXPECT_EQ(naStrani(m, 0, "fldFirma"), s("Alfa d.o.o."));
    // The field must exist on the page, so that the empty text checked next means a null amount
    // and not a missing object.
    EXPECT_EQ(m.stranica(0)->objekta(s("fldPorez_Neradi_2")).size(), 1u);
    EXPECT_EQ(naStrani(m, 0, "fldPorez_Neradi_2"), QString());  // no part III: empty
    EXPECT_EQ(naStrani(m, 0, "lblVrsta3"), s("Ugovorena naknada za privremene poslove"));

    report::StranicaModel& c = *predato[1];
    // Today's date is taken from Sat, the program's own clock, and is put together without leading
    // zeros, like the 5.3. above.
    const QDate danas = Sat::danas();
    EXPECT_EQ(naStrani(c, 0, "txtDan"),
              QString::number(danas.day()) + u'.' + QString::number(danas.month()) + u'.');
    EXPECT_EQ(naStrani(c, 0, "fldFl_Naziv"),
              s("\u0411\u0430\u0431\u0438\u045b \u0418\u0432\u043e"));
    EXPECT_EQ(naStrani(c, 0, "lblNaslov").left(7), s("\u041f\u043e\u0442\u0432\u0440\u0434\u0430"));
    // The tax number is digits only and has to survive the change of script unaltered.
    EXPECT_EQ(naStrani(c, 0, "fldPIB"), s("100200300"));
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
