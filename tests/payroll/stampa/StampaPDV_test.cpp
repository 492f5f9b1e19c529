// The statutory helpers of clsStampa: the statement positions (corrections by key, whole
// thousands, amounts by code), the VAT return's page model, the sales export files byte for
// byte, and the screens opened in a mode.
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "payroll/clsStampa.h"
#include "payroll/stampa/EkranURezimu.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/TestRukovalac.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/StranicaModel.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

namespace zorel {

// The private helpers of the statement prints.
class clsStampaProba {
  public:
    // Builds a temporary clsStampa for the call, as the other forwarders do, so nothing kept in
    // one object reaches the next call; the corrections show up in the rs passed by reference.
    static void ispravke(RecordSet& rs, int godina, bool puni) {
        clsStampa().PrimeniIspravkePozicija(rs, godina, puni);
    }
    static void ispravka(RecordSet& rs, const QString& aop, int godina) {
        // Works on the row rs stands on, so the caller moves there first and passes that row's own
        // AOP.
        clsStampa().PrimeniIspravkuPozicije(rs, aop, godina);
    }
    static void hiljade(RecordSet& rs) { clsStampa().PretvoriUHiljade(rs); }
    static double tg(const RecordSet& rs, const QString& aop) {
        return clsStampa().DajIznosTGPoAOP(rs, aop);
    }
    static double pg(const RecordSet& rs, const QString& aop) {
        return clsStampa().DajIznosPGPoAOP(rs, aop);
    }
};

}  // namespace zorel

using namespace zorel;

namespace {

// The fixture is itself the presenter of the choice dialogs: prints that ask for a period or a
// file are answered from its fields, without a window, and what they proposed or handed over is
// kept here for the checks.
class StampaPDVDb : public test::BazaTest, public izbori::Prikaz {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The handler captures this, so it has to be taken out again in TearDown, before the
        // fixture is destroyed. It holds the page models back from a real viewer or printer.
        okvirStampe::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool p) {
            predato.push_back({m, p});
        });
        // The former presenter is kept so that TearDown can put it back; otherwise later tests
        // would call a destroyed fixture.
        pre_ = izbori::postaviPrikaz(this);
    }
    void TearDown() override {
        izbori::postaviPrikaz(pre_);
        okvirStampe::postaviPredaju({});
        for (auto& [ime, p] : zamenjene) KatalogProcedura::zameni(ime, p);
        BazaTest::TearDown();
    }
    void prikazi(izbori::Dana& d) override {
        // Counted before the refusal below, so a cancelled question counts as asked too.
        ++periodaPitano;
        // A return without setting blnIzbor is how the period dialog is cancelled.
        if (!period) return;
        // This fixed March 2011 is what puts 31032011 and 1_3_2011_31_3_2011 into the file names
        // expected below.
        d.dtOd = QDate(2011, 3, 1).startOfDay();
        d.dtDo = QDate(2011, 3, 31).startOfDay();
        d.blnIzbor = true;
    }
    void prikazi(izbori::Godine&) override {}
    void prikazi(izbori::Broj&) override {}
    void prikazi(izbori::Opcije&) override {}
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    // The proposals are recorded before the answer is given, so a test can check them apart from
    // the path used. An empty putanja stands for a cancelled file dialog.
    void prikazi(izbori::FajlaNovog& f) override {
        predlozeno = f.strIniIme;
        folderPredlog = f.strIniPath;
        nastavak = f.strNastavak;
        f.Path = putanja;
    }
    // The procedure stands in with rows of these columns.
    void podaci(const char* procedura, const QVector<PoljeDefinicija>& kolone,
                const QList<QVector<QVariant>>& redovi) {
        zamenjene.emplace_back(s(procedura),
                               KatalogProcedura::zameni(s(procedura), [=](PozivProcedure& p) {
                                   // The set is built anew on each call, so a print that moves
                                   // through it or changes it does not affect the next one.
                                   // Columns and rows are captured by value, since the caller's
                                   // temporaries are gone by the time the print runs.
                                   RecordSet rs = RecordSet::napravi(kolone);
                                   for (const auto& r : redovi) rs.dodajRed(r);
                                   rs.zavrsiUcitavanje();
                                   p.vratiSkup(rs);
                               }));
    }
    QByteArray sadrzaj() const {
        QFile f(putanja);
        // A file that cannot be opened gives a marker and not empty bytes, so that a missing file
        // cannot pass for the empty file an export without rows writes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nema>");
    }
    struct Predato {
        // Shared ownership keeps the model alive after the print that built it has returned.
        std::shared_ptr<report::StranicaModel> model;
        // True when the page was handed over for preview, false when for printing.
        bool pregled;
    };
    std::vector<Predato> predato;
    std::vector<std::pair<QString, Procedura>> zamenjene;
    izbori::Prikaz* pre_ = nullptr;
    // Set to false to have the period question cancelled.
    bool period = true;
    int periodaPitano = 0;
    QString putanja, predlozeno, folderPredlog, nastavak;
    // Collects the messages the prints report, so that tests can count them and read their title
    // and text.
    test::TestRukovalac poruke;
};

// ---- Statement positions

RecordSet pozicije() {
    // A new set for each use, because the helpers under test write into the rows. The amounts sit
    // on and beside halves of a thousand: 500, 1499, 2500 and 3500 tell the rounding rules apart.
    RecordSet rs = RecordSet::napravi({{s("AOP"), AdoTip::adVarChar, 3},
                                       {s("Iznos_TG"), AdoTip::adDouble, 8},
                                       {s("Iznos_PG"), AdoTip::adDouble, 8}});
    rs.dodajRed({s("001"), 1000.0, 500.0});
    rs.dodajRed({s("002"), 2000.0, 3000.0});
    rs.dodajRed({s("003"), 1499.0, 2500.0});
    rs.dodajRed({s("004"), 3500.0, 0.0});
    rs.zavrsiUcitavanje();
    return rs;
}

// Adds one correction for firm 1. Two calls with the same year and aop leave two rows, which the
// first test uses to see which of them counts.
void ispravka(const QSqlDatabase& db, int godina, const char* aop, double iznos) {
    Sql::izvrsi(db,
                s("INSERT INTO Ispravke_Pozicija (Kom_Id, Ip_Godina, Ip_AOP, Ip_Ispravka, "
                  "Ip_Tekuca_Godina) VALUES (1, :g, :a, :i, -1)"),
                {{s("g"), godina}, {s("a"), s(aop)}, {s("i"), iznos}});
}

std::vector<std::pair<double, double>> iznosi(RecordSet rs) {
    std::vector<std::pair<double, double>> v;
    // Starts from the first row wherever the caller left the set, so the pairs come out in row
    // order: Iznos_TG first, Iznos_PG second.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        v.emplace_back(rs.value(s("Iznos_TG")).toDouble(), rs.value(s("Iznos_PG")).toDouble());
    return v;
}

// With 2011 asked, corrections of 2011 go to Iznos_TG and those of 2010 to Iznos_PG. Row 001
// becomes 1000 + 250.5 = 1250.5, row 002 gets 3000 + 333.26 = 3333.26 for the year before, and
// 2500 - 2600 on row 003 is held at 0.
TEST_F(StampaPDVDb, IspravkePozicija) {
    // Two on 001 of 2011 (the first counts), one on 002 of the year before, one turning 003's
    // previous year negative, a correction with cents on 004.
    ispravka(db(), 2011, "001", 250.5);
    ispravka(db(), 2011, "001", 9000);
    ispravka(db(), 2010, "002", 333.26);
    ispravka(db(), 2010, "003", -2600);
    ispravka(db(), 2011, "004", 0.01);
    ispravka(db(), 2009, "001", 77);  // another year: not applied
    using V = std::vector<std::pair<double, double>>;
    // With puni true the corrected amounts keep their decimals; with false they are also rounded
    // to whole thousands but stay in units. uHiljade then applies the conversion that expresses
    // them in thousands, so 4000 becomes 4.
    struct Slucaj {
        bool puni;
        bool uHiljade;
        V ocekivano;
    } const slucajevi[] = {
        {true, false, {{1250.5, 500}, {2000, 3333.26}, {1499, 0}, {3500.01, 0}}},
        // 1 250.5 → 1 000, 3 333.26 → 3 000, 1 499 → 1 000, 2 500 → 2 000 (there -100 → 0),
        // 3 500.01 → 4 000, 500 → 0 (a half to the even 0).
        {false, false, {{1000, 0}, {2000, 3000}, {1000, 0}, {4000, 0}}},
        {false, true, {{1, 0}, {2, 3}, {1, 0}, {4, 0}}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.puni);
        // Fresh rows for each case: corrections are added to what the row holds, so reusing the
        // set would add 250.5 to row 001 a second time.
        RecordSet rs = pozicije();
        clsStampaProba::ispravke(rs, 2011, c.puni);
        if (c.uHiljade) clsStampaProba::hiljade(rs);
        EXPECT_EQ(iznosi(rs), c.ocekivano);
    }
    // The roundings alone: 1 499 → 1, 2 500 → 2, 3 500 → 4 thousands.
    RecordSet r = pozicije();
    // Halves go to the even thousand: 500 gives 0 and 2500 gives 2, where rounding halves up would
    // give 1 and 3. The cent added to 3500 in the cases above does not show, as both 3500 and
    // 3500.01 round to 4.
    clsStampaProba::hiljade(r);
    EXPECT_EQ(iznosi(r), (V{{1, 0}, {2, 3}, {1, 2}, {4, 0}}));
}

TEST_F(StampaPDVDb, IspravkaTekucegRedaIIznosPoAOP) {
    ispravka(db(), 2011, "003", -2600);
    ispravka(db(), 2011, "002", 600.4);
    RecordSet rs = pozicije();
    rs.MoveFirst();
    rs.MoveNext();  // 002: the correction, rounded, the previous year rounded too
    // 2000 + 600.4 = 2600.4, which rounds to 3000. The previous year has no correction and is a
    // whole 3000 already.
    clsStampaProba::ispravka(rs, s("002"), 2011);
    EXPECT_DOUBLE_EQ(rs.value(s("Iznos_TG")).toDouble(), 3000);
    EXPECT_DOUBLE_EQ(rs.value(s("Iznos_PG")).toDouble(), 3000);
    rs.MoveNext();  // 003 turned negative: 0
    clsStampaProba::ispravka(rs, s("003"), 2011);
    // 1499 - 2600 = -1101, and a negative position is written as 0.
    EXPECT_DOUBLE_EQ(rs.value(s("Iznos_TG")).toDouble(), 0);
    // A lookup leaves the caller on its row.
    EXPECT_DOUBLE_EQ(clsStampaProba::tg(rs, s("004")), 3500);
    // This lookup goes back from row 003 to row 001, the one before it went forward to 004, and
    // the next check still finds the set on 003. The 500 also shows that correcting single rows
    // did not round this one.
    EXPECT_DOUBLE_EQ(clsStampaProba::pg(rs, s("001")), 500);
    EXPECT_EQ(rs.value(s("AOP")).toString(), s("003"));
    // 1000 unchanged, as the two calls touched their own rows and not the first.
    EXPECT_DOUBLE_EQ(iznosi(rs)[0].first, 1000);  // other rows untouched
}

// ---- VAT return

int obracunPDV(const QSqlDatabase& db, QDate od, QDate doDana) {
    // Inserts the header of one VAT calculation and returns its generated key. The end of the
    // period is bound once as :do and serves as the calculation date too.
    return Sql::skalar(db,
                       s("INSERT INTO Zag_Obr_PDV (Kom_Id, Zop_Red_Br, Zop_Br_Dok, Zop_Datum_Od, "
                         "Zop_Datum_Do, Zop_Datum_Obracuna) VALUES (1, 1, '0001/11', :od, :do, "
                         ":do) RETURNING Zop_Id"),
                       {{s("od"), od.startOfDay()}, {s("do"), doDana.startOfDay()}})
        .toInt();
}

const char* const kPolja[] = {"T001", "T002",    "T003", "T003PDV", "T004", "T004PDV",
                              "T006", "T006PDV", "T007", "T007PDV", "T008", "T008PDV"};

QString naStrani(report::StranicaModel& m, const char* ime) {
    const report::Stavka* st = m.stranica(0)->prva(s(ime));
    // The first object of that name on the first page. A name not on the page gives a marker, so a
    // missing field cannot be taken for one with empty text.
    return st ? m.tekst(*st) : s("<nema>");
}

TEST_F(StampaPDVDb, PrijavaPDV) {
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_PIB = '100200300', Pl_Naziv = 'Šumadija', "
                        "Pl_Adresa = 'Kneza Miloša 5' WHERE Pl_Id = 1"));
    // January to March, unlike the March the period dialog would answer, so the dates expected on
    // the page can come from this row alone.
    const int zop = obracunPDV(db(), QDate(2011, 1, 1), QDate(2011, 3, 31));
    QVector<PoljeDefinicija> kolone;
    for (const char* p : kPolja) kolone.push_back({s(p), AdoTip::adDouble, 8});
    // Totals are sums of the rounded rows. Row 005 is 1234 + 0 + 333 + 2 = 1569, while the
    // unrounded figures would give 1571. The tax is 67 + 0 = 67 against 200 + 2 + 20 = 222, which
    // leaves -155. Twelve null figures print as 0.
    struct Slucaj {
        const char* naziv;
        QVector<QVariant> figure;
        std::map<std::string, const char*> ocekivano;
    } const slucajevi[] = {
        {"Null",
         QVector<QVariant>(12),
         {{"txt001", "0"}, {"txt005", "0"}, {"txt009PDV", "0"}, {"txtPDV", "0"}}},
        // Input above output: row 10 negative; 1 234.5 → 1 234, 0.5 → 0, 2.5 → 2, 333.27 → 333.
        {"Ulaz",
         {1234.5, 0.5, 3.333 * 99.99, 66.65, 2.5, 0.2, 1000.0, 200.0, 10.0, 1.5, 100.0, 20.4},
         {{"txt001", "1234"},
          {"txt002", "0"},
          {"txt003", "333"},
          {"txt003PDV", "67"},
          {"txt004", "2"},
          {"txt005", "1569"},
          {"txt005PDV", "67"},
          {"txt007PDV", "2"},
          {"txt009", "1110"},
          {"txt009PDV", "222"},
          {"txtPDV", "-155"}}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        // Emptied so that the count below covers this case alone.
        predato.clear();
        podaci("s_Zag_Obr_PDV_Napuni_Prijavu", kolone, {c.figure});
        clsStampa().Odstampaj_PDV(zop);
        // An assertion that ends the test, since the lines after it index the first element.
        ASSERT_EQ(predato.size(), 1u);
        EXPECT_TRUE(predato[0].pregled);
        report::StranicaModel& m = *predato[0].model;
        EXPECT_EQ(naStrani(m, "txtOd"), s("01.01.2011"));
        EXPECT_EQ(naStrani(m, "txtDo"), s("31.03.2011"));
        EXPECT_EQ(naStrani(m, "txtGodina"), s("2011"));
        EXPECT_EQ(naStrani(m, "txtPIB"), s("100200300"));
        EXPECT_EQ(naStrani(m, "txtNaziv"), s("Šumadija"));
        EXPECT_TRUE(naStrani(m, "txtAdresa").startsWith(s("Kneza Miloša 5")));
        // Keys are object names on the page; those a case does not list are not checked.
        for (const auto& [ime, tekst] : c.ocekivano)
            EXPECT_EQ(naStrani(m, ime.c_str()), s(tekst)) << ime;
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(StampaPDVDb, PrijavaBezObracunaJednaPoruka) {
    // No header has this key, so the print stops with one message before any page is handed over.
    clsStampa().Odstampaj_PDV(987654);
    EXPECT_TRUE(predato.empty());
    EXPECT_EQ(poruke.poruke.size(), 1u);
    clsStampa().Odstampaj_PDV_Stari();
    // The messages were not cleared in between, so a count still at 1 means the second call
    // reported nothing.
    EXPECT_EQ(poruke.poruke.size(), 1u);
}

// ---- Sales exports

const QVector<PoljeDefinicija> kKupci{{s("Pl_Sifra"), AdoTip::adVarChar, 20},
                                      {s("Pl_Naziv"), AdoTip::adVarChar, 100},
                                      {s("Pl_PIB"), AdoTip::adVarChar, 20},
                                      {s("Pl_Adresa"), AdoTip::adVarChar, 100},
                                      {s("Mes_Postanski_Broj"), AdoTip::adVarChar, 10},
                                      {s("MES_NAZIV"), AdoTip::adVarChar, 50},
                                      {s("Drz_NAZIV"), AdoTip::adVarChar, 50}};

TEST_F(StampaPDVDb, IzvozIMS) {
    putanja = folder() + s("/ims.txt");
    QFile stari(putanja);  // an existing file: replaced without a question
    ASSERT_TRUE(stari.open(QIODevice::WriteOnly));
    stari.write("stari sadrzaj koji je duzi od novog\r\n");
    // Closed so that the old text is on disk and the handle released before the export replaces
    // the file.
    stari.close();
    podaci("s_Izvestaji_IMS_Kupci", kKupci,
           {{s(" K1 "), s("Đak d.o.o."), QVariant(), s("Ulica 1"), s("11000"), s("Beograd"),
             s("Srbija")}});
    clsStampa().NapraviIzvestajZaIMS_Kupci();
    // The name ends in the last day of the chosen period, 31 March 2011, as ddMMyyyy.
    EXPECT_EQ(predlozeno, s("CSRBKVR31032011"));
    EXPECT_EQ(nastavak, s("txt"));
    EXPECT_TRUE(folderPredlog.endsWith(QDir::toNativeSeparators(s("/txt/"))));
    // The code loses its surrounding spaces and the null PIB leaves an empty field before KDK; PAK
    // and KDK are fixed texts, not data. Letters are written in a one-byte code page, Đ as D0. The
    // literal is split because the a that follows would be read as another hex digit of the
    // escape.
    EXPECT_EQ(sadrzaj(), QByteArray("K1|\xD0"
                                    "ak d.o.o.|Srbija|Beograd|Ulica 1|PAK|11000||KDK|\r\n"));

    podaci("s_Izvestaji_IMS_Roba",
           {{s("Rob_Sifra"), AdoTip::adVarChar, 20},
            {s("Rob_NAZIV"), AdoTip::adVarChar, 100},
            {s("Pl_Naziv"), AdoTip::adVarChar, 100},
            {s("Rob_JKL_Oznaka"), AdoTip::adVarChar, 20},
            {s("Rob_Broj_Kesa_U_Setu"), AdoTip::adDouble, 8},
            {s("Por_Stopa"), AdoTip::adDouble, 8},
            {s("Prod_Cen"), AdoTip::adDouble, 8},
            {s("Pros_cen"), AdoTip::adDouble, 8}},
           {{s("A1"), s("Čaj"), s("Proizvođač"), s("J1"), 2.5, 20.0, 1234.567, 99.995}});
    // The path is the same for the three exports, so comparing the whole file also shows that each
    // one replaces the former and does not append.
    clsStampa().NapraviIzvestajZaIMS_Roba();
    EXPECT_EQ(predlozeno, s("PSRBKVR31032011"));
    // Prices have two decimals and a thousands point, 1234.567 as 1.234,57 and 99.995 as 100,00.
    // The pieces per set and the tax rate print without padding, 2,5 and 20. The selling price
    // fills two fields in a row.
    EXPECT_EQ(sadrzaj(), QByteArray("A1|EAN|J1|REGBR|\xC8"
                                    "aj|2,5|Proizvo\xF0"
                                    "a\xE8|ATC|100,00|"
                                    "1.234,57|1.234,57|DIN|20|\r\n"));

    podaci("s_Izvestaji_IMS_Promet",
           {{s("Zir_Datum"), AdoTip::adDate, 8},
            {s("Pl_Sifra"), AdoTip::adVarChar, 20},
            {s("Mes_Postanski_Broj"), AdoTip::adVarChar, 10},
            {s("Rob_Sifra"), AdoTip::adVarChar, 20},
            {s("Sir_Kolicina"), AdoTip::adDouble, 8},
            {s("Vrednost"), AdoTip::adDouble, 8}},
           {{QDate(2011, 3, 5).startOfDay(), s("K1"), s("11000"), s("A1"), 3.333,
             3.333 * 99.99 + 0.0000067},
            {QDate(2011, 3, 6).startOfDay(), s("K2"), QVariant(), s("A1"), 1200.0, 1234567.891}});
    clsStampa().NapraviIzvestajZaIMS_Promet();
    EXPECT_EQ(predlozeno, s("TSRBKVR31032011"));
    // The fields do not follow the column order of the source, and the 1 after the customer is
    // fixed. The null postal code leaves its field empty, so the later fields keep their places.
    // The amount 333.2666767 prints as 333,27.
    EXPECT_EQ(sadrzaj(), QByteArray("A1|11000|K1|1|05.03.2011|3,33|333,27|\r\n"
                                    "A1||K2|1|06.03.2011|1.200,00|1.234.567,89|\r\n"));
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(StampaPDVDb, IzvozPrazanIOtkazan) {
    putanja = folder() + s("/prazan.txt");
    podaci("s_Izvestaji_IMS_Kupci", kKupci, {});
    clsStampa().NapraviIzvestajZaIMS_Kupci();
    EXPECT_EQ(sadrzaj(), QByteArray());  // an empty period: an empty file
    // A cancelled period or file: no file.
    putanja = folder() + s("/otkazan.txt");
    // First the period is refused, then, with the period given, the file.
    period = false;
    clsStampa().NapraviIzvestajZaIMS_Kupci();
    period = true;
    // The path is kept aside because clearing putanja is what cancels the file dialog, and the
    // check below still needs the name.
    const QString izabrana = putanja;
    putanja.clear();
    clsStampa().NapraviIzvestajZaIMS_Kupci();
    EXPECT_FALSE(QFile::exists(izabrana));
    // One question for each of the three exports, the one with the refused period included.
    EXPECT_EQ(periodaPitano, 3);
}

const QVector<PoljeDefinicija> kDadezari{{s("Rob_Sifra"), AdoTip::adVarChar, 30},
                                         {s("Rob_NAZIV"), AdoTip::adVarChar, 100},
                                         {s("Mes_Postanski_Broj"), AdoTip::adVarChar, 10},
                                         {s("MES_NAZIV"), AdoTip::adVarChar, 50},
                                         {s("Sir_Kolicina"), AdoTip::adDouble, 8},
                                         {s("Godina"), AdoTip::adInteger, 4},
                                         {s("Mesec"), AdoTip::adInteger, 4},
                                         {s("Pl_Sifra"), AdoTip::adVarChar, 20},
                                         {s("Pl_Naziv"), AdoTip::adVarChar, 100}};

TEST_F(StampaPDVDb, IzvozDadezari) {
    putanja = folder() + s("/dadezari.txt");
    // The parameter empty, then naming no legal person: a message, no file.
    for (const char* pib : {"", "999999999"}) {
        Sql::izvrsi(db(),
                    s("UPDATE Parametri SET Par_Vrednost = :v WHERE Par_Naziv = "
                      "'DADEZARI PIB'"),
                    {{s("v"), s(pib)}});
        // The loop expects one message for each value, so the message of the former round has to
        // go first.
        poruke.poruke.clear();
        clsStampa().PrikaziIzvestajZaDadezari();
        ASSERT_EQ(poruke.poruke.size(), 1u) << pib;
        EXPECT_EQ(poruke.poruke[0].naslov, s("Dadezari"));
        EXPECT_FALSE(QFile::exists(putanja));
    }
    // The parameter is checked before the period is asked for, so neither bad value brings up the
    // dialog.
    EXPECT_EQ(periodaPitano, 0);
    // The parameter is accepted once it equals the Pl_PIB of a row in Pravna_Lica.
    Sql::izvrsi(db(), s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES ('Dadezari', "
                        "'101010101')"));
    Sql::izvrsi(db(), s("UPDATE Parametri SET Par_Vrednost = '101010101' WHERE Par_Naziv = "
                        "'DADEZARI PIB'"));
    const QString naziv45 = s("Apoteka Zdravlje i lepota Novi Sad centar 123");
    // Guards the test data: the name has to be longer than the 40 characters of its field, or the
    // cut would not be tested.
    ASSERT_EQ(naziv45.size(), 45);
    podaci("s_Izvestaji_Dadezari", kDadezari,
           {{s("ART-1"), s("Sirup"), s("21000"), s("Novi Sad"), 12.5, 2011, 3, s("K7"), naziv45}});
    poruke.poruke.clear();
    clsStampa().PrikaziIzvestajZaDadezari();
    EXPECT_EQ(predlozeno, s("Dadezari_1_3_2011_31_3_2011"));
    // A fixed-width line with no separators. Texts are padded with spaces on the right: code 20,
    // name 40, town 30, customer code 20, customer name 40. Numbers are filled with zeros on the
    // left: 12.5 becomes 18 characters with a decimal comma and month 3 becomes 03.
    const QByteArray red = QByteArray("ART-1") + QByteArray(15, ' ') + "Sirup" +
                           QByteArray(35, ' ') + "0000000000000" + QByteArray(47, ' ') + "21000" +
                           "Novi Sad" + QByteArray(22, ' ') + "0000000000000012,5" + "2011" + "03" +
                           "K7" + QByteArray(18, ' ') + naziv45.left(40).toLatin1();
    EXPECT_EQ(sadrzaj(), red + "\r\n");
    // 20 + 40 + 13 + 47 + 5 + 30 + 18 + 4 + 2 + 20 + 40 = 239.
    EXPECT_EQ(red.size(), 239);
    EXPECT_TRUE(poruke.poruke.empty());

    // An article code of 21 characters: refused with a message, the file left as it was.
    podaci("s_Izvestaji_Dadezari", kDadezari,
           {{s("ART-1"), s("Sirup"), s("21000"), s("NS"), 1.0, 2011, 3, s("K7"), s("Kupac")},
            {s("123456789012345678901"), s("Sirup"), s("21000"), s("NS"), 1.0, 2011, 3, s("K8"),
             s("Drugi kupac")}});
    clsStampa().PrikaziIzvestajZaDadezari();
    // A customer name that is too long is cut, but an article code over 20 characters is refused,
    // and the message names both the code and the customer so the user can find the row.
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(poruke.poruke[0].tekst.contains(s("123456789012345678901")));
    EXPECT_TRUE(poruke.poruke[0].tekst.contains(s("Drugi kupac")));
    // The first row was valid, yet the former content is still there: one bad row keeps the whole
    // export from being written.
    EXPECT_EQ(sadrzaj(), red + "\r\n");
}

// ---- Screens in a mode

TEST_F(StampaPDVDb, EkraniURezimu) {
    test::OdgovoriIzbora odgovori;
    bool magacioner = false;
    // The answer runs while the screen is up, the moment when the property can be read.
    odgovori.izbori[s("F_SLG")] = {
        [&](QObject* f) { magacioner = f->property("blnZaMagacionera").toBool(); }};
    clsStampa().PrikaziMagacionerskiLager();
    EXPECT_TRUE(magacioner);
    EXPECT_EQ(odgovori.prikazane, std::vector<QString>{s("F_SLG")});
    // The screen is not left among the open ones after the call returns, unlike those in the table
    // below.
    EXPECT_EQ(modMetod::OtvorenaForma(s("F_SLG")), nullptr);

    // Each case pairs a member of clsStampa with the screen it opens and the property that puts
    // that screen into its mode.
    struct Slucaj {
        const char* ime;
        void (clsStampa::*clan)();
        const char* svojstvo;
        QVariant vrednost;
    } const slucajevi[] = {
        {"F_Grp_List", &clsStampa::PrikaziKategorijeRoba, "lngTip", 1},
        {"Pre_KEPO", &clsStampa::PrikaziKEPUZaUslugeUMaloprodaji, "blnUslugeUMaloprodaji", true},
        {"F_Prenosnica_Lista", &clsStampa::PrikaziPrenosnicuZaMagacionera, "blnSakritiCene", true},
        {"F_Interno_Trebovanje_Lista", &clsStampa::PrikaziInternoTrebovanjeZaMagacionera,
         "blnSakritiCene", true},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        clsStampa st;
        (st.*c.clan)();
        QWidget* w = modMetod::OtvorenaForma(s(c.ime));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->property(c.svojstvo), c.vrednost);
        w->close();
        // Lets the events queued by the close run before the next screen is opened.
        QApplication::processEvents();
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(StampaPDVDb, EkranBezSvojstvaIliImena) {
    // A screen that can be created but has no blnSakritiCene property; the second name in the loop
    // is not registered at all. Both must end in the same message.
    modMetod::registruj(s("ProbaEkranBezSvojstva"),
                        {[] {
                             auto* w = new QWidget;
                             w->setObjectName(s("ProbaEkranBezSvojstva"));
                             return w;
                         },
                         {}});
    for (const char* ime : {"ProbaEkranBezSvojstva", "ProbaEkranKogaNema"}) {
        poruke.poruke.clear();
        stampaPlata::OtvoriURezimu(s(ime), "blnSakritiCene", true, false);
        ASSERT_EQ(poruke.poruke.size(), 1u) << ime;
        EXPECT_TRUE(poruke.poruke[0].tekst.contains(s("Meni nije definisan"))) << ime;
        // The widget made for the first name must not stay open after its mode could not be set.
        EXPECT_EQ(modMetod::OtvorenaForma(s(ime)), nullptr);
    }
    // Taken out again so that the name does not stay registered for later tests.
    modMetod::odjavi(s("ProbaEkranBezSvojstva"));
    // The construction statement: no class supplied.
    poruke.poruke.clear();
    clsStampa().Odstampaj_Situaciju(5);
    EXPECT_EQ(poruke.poruke.size(), 1u);
    clsStampa().PrikaziGradjevinskiIzvod();
    clsStampa().PrikaziPoslatuPostu();
    // Still the one message of the construction statement, so the last two calls report nothing.
    EXPECT_EQ(poruke.poruke.size(), 1u);
}

TEST_F(StampaPDVDb, PrometKarticaOtkazan) {
    test::OdgovoriIzbora odgovori;
    period = false;
    clsStampa().PrikaziPrometPoPlatnimKarticama();
    // With the period refused the screen is not shown at all, rather than shown without dates.
    EXPECT_TRUE(odgovori.prikazane.empty());
    period = true;
    clsStampa().PrikaziPrometPoPlatnimKarticama();
    EXPECT_EQ(odgovori.prikazane, std::vector<QString>{s("Pre_Sume")});
    EXPECT_EQ(periodaPitano, 2);
}

// The test enters no sales, so the result is 0 and that is not reported as an error.
TEST_F(StampaPDVDb, ProdajaAkvizitera) {
    clsStampa st;
    EXPECT_EQ(
        st.ProdajaAkvizitera(1, QDate(2011, 1, 1).startOfDay(), QDate(2011, 12, 31).startOfDay(),
                             QDate(2011, 1, 1).startOfDay(), QDate(2011, 12, 31).startOfDay(), 1),
        0);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
