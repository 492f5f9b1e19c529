// The receipts of the fiscal devices byte for byte: GALEB, EPSON, HCP and WINGS from retail
// invoices with cents and fractional quantities, the price check the receipts record, a file
// that cannot be written leaving the receipt unprinted, the folders that may not be cleared, the
// HCP re-pricing with a device that takes its files or never does, and the WINGS files. Temp, To
// and From are temporary folders; the clock moves only when a wait steps it.
#include "core/Izbori.h"
#include "core/firme/clsKomitent.h"
#include "retail/kasa/Cekanje.h"
#include "retail/kasa/KasaIzMenija.h"
#include "retail/kasa/clsKasa.h"
#include "sales/stampa/OkvirStampe.h"
#include "tests/retail/racuni/Racun.h"
#include "tests/support/ZameniKuku.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <vector>

using namespace zorel;

namespace {

QString q(const char* t) { return QString::fromUtf8(t); }

// The marker "<nema>" stands for a file that cannot be opened, which keeps it apart from an empty
// file.
QByteArray sadrzajFajla(const QString& putanja) {
    QFile f(putanja);
    if (!f.open(QIODevice::ReadOnly)) return "<nema>";
    return f.readAll();
}

using Fajlovi = std::map<QString, QByteArray>;

// Takes the files directly in the folder, not those in subfolders, as a map from name to content,
// so a comparison does not depend on the order of writing.
Fajlovi fajlovi(const QString& folder) {
    Fajlovi m;
    for (const QString& f : QDir(folder).entryList(QDir::Files, QDir::Name))
        m[f] = sadrzajFajla(QDir(folder).filePath(f));
    return m;
}

// Compares in both directions: an expected file that is absent, one with other bytes and one
// nobody expected each give their own failure. All of these are non-fatal, so one run shows every
// difference of a case, marked with `opis`.
void ocekujFajlove(const Fajlovi& stvarno, const std::vector<std::pair<const char*, QByteArray>>& o,
                   const char* opis) {
    Fajlovi ocekivano;
    for (const auto& [ime, b] : o) ocekivano[q(ime)] = b;
    EXPECT_EQ(stvarno.size(), ocekivano.size()) << opis;
    for (const auto& [ime, b] : ocekivano) {
        const auto i = stvarno.find(ime);
        if (i == stvarno.end()) {
            ADD_FAILURE() << opis << ": missing " << ime.toStdString();
            continue;
        }
        EXPECT_EQ(i->second.toStdString(), b.toStdString()) << opis << ": " << ime.toStdString();
    }
    for (const auto& [ime, b] : stvarno)
        if (!ocekivano.count(ime)) ADD_FAILURE() << opis << ": extra " << ime.toStdString();
}

// The period the reports are given: February 2026, confirmed or cancelled.
kasa::Period februar(bool potvrdjen = true) {
    return {QDate(2026, 2, 1), QDate(2026, 2, 28), potvrdjen};
}

// The period chooser: answers with February, confirmed or cancelled, and counts its showings.
class OdgovorPerioda : public izbori::Prikaz {
  public:
    bool potvrdi = true;
    int prikazano = 0;
    // The dates are filled in even when the answer is a cancel, as only `blnIzbor` tells the two
    // apart. A report that ignores the cancel thus still writes February.
    void prikazi(izbori::Dana& s) override {
        ++prikazano;
        s.dtOd = QDateTime(QDate(2026, 2, 1), QTime());
        s.dtDo = QDateTime(QDate(2026, 2, 28), QTime());
        s.blnIzbor = potvrdi;
    }
    // The other choosers leave their settings as they are.
    void prikazi(izbori::Godine&) override {}
    void prikazi(izbori::Broj&) override {}
    void prikazi(izbori::Opcije&) override {}
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog&) override {}
};

// Adds a device's folders, simulated time and four articles to the retail database fixture. The
// wall clock is the base fixture's time plus `mikro`, which moves one millisecond with each
// waiting step, so file names stay at 93015 until something waits a full second. `uredjaj`, when
// set, is called at each step and plays the device that takes files or leaves an answer.
class KasaRacuniDb : public test::MaloprodajaDb {
  protected:
    void SetUp() override {
        // The base fixture comes first, because the database used for the articles below is its
        // own.
        MaloprodajaDb::SetUp();
        ASSERT_TRUE(koren.isValid());
        for (const char* f : {"temp", "to", "from", "galeb"})
            ASSERT_TRUE(QDir(koren.path()).mkpath(q(f)));
        temp = koren.filePath(q("temp"));
        to = koren.filePath(q("to"));
        from = koren.filePath(q("from"));
        galeb = koren.filePath(q("galeb"));
        sesija().strFiskalTemp = temp;
        sesija().strFiskalTo = to;
        sesija().strFiskalFrom = from;
        sesija().strFiskalGalebFrom = galeb;
        sesija().lngFiskalLoop = 0;
        sesija().lngFiskalSekundi = 0;
        sesija().strKorisnickoIme = q("Admin");
        Sat::postavi([this] { return sada().addMSecs(mikro / 1000); });
        kasa::postaviCekanje({[this] { return mikro; },
                              [this] {
                                  mikro += 1000;
                                  ++koraka;
                                  // Called after the time has moved, so a simulated device already
                                  // sees the new `mikro` and step count.
                                  if (uredjaj) uredjaj();
                              }});
        // The name holds quotes, a comma and both cases of D with stroke, so that each receipt's
        // closing text shows what the conversion does to them. VAT is stored as -1 for a firm
        // inside the system.
        Sql::izvrsi(db(), q("UPDATE Pravna_Lica SET Pl_PDV = -1, Pl_Naziv = :n WHERE Pl_Id = 1"),
                    {{q("n"), q("Prodavnica \"Đurđevac\" d.o.o., Beograd")}});
        // The shared firm record is a copy held in memory, so it is loaded again after the UPDATE.
        clsKomitent::deljeni().Vidi(1);
        // The rates of 0, 8, 18 and 20 per cent carry their fiscal marks (a label the family
        // writes may not be empty).
        for (const auto& [porId, oznaka] :
             {std::pair{1, "1"}, std::pair{2, "4"}, std::pair{3, "3"}, std::pair{4, "2"}})
            Sql::izvrsi(db(), q("UPDATE Porezi SET Por_Fiskalna_Oznaka = :o WHERE Por_Id = :p"),
                        {{q("o"), q(oznaka)}, {q("p"), porId}});
        // The codes are chosen for their numeric value: "0012" becomes 12, while "A7" does not
        // begin with a digit and becomes 0. Only this article has a barcode. Unit 750 appears in
        // the files as kom and 751 as kg.
        mleko = artikal("0012", "Mleko 2.8% Šabac, tetrapak 1l", 750, 3, "8600001");
        sir = artikal("A7", "Sir, tvrdi & zreli", 751, 2);
        kesa = artikal("77", "Kesa", 750, 4);
        hleb = artikal("5", "Hleb", 750, 1);
    }
    void TearDown() override {
        // The firm record is shared as well, so it is emptied to keep this test's firm from
        // reaching the next one.
        clsKomitent::deljeni().rsJedno = RecordSet();
        // The waiting hooks capture the fixture and are taken off while it still exists.
        kasa::postaviCekanje({});
        static_cast<KlijentPodesavanja&>(sesija()) = staro;
        // The receipt width is set back by itself, after the copied settings.
        sesija().lngSirinaFiskalnogIsecka = 0;
        MaloprodajaDb::TearDown();
    }

    int artikal(const char* sifra, const char* naziv, int jm, int porId,
                const char* barKod = nullptr) {
        return id(
            "INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_NAZIV, "
            "Rob_Bar_Kod) VALUES (1, 13, :p, :j, :s, :n, :b) RETURNING Rob_Id",
            {{q("p"), porId},
             {q("j"), jm},
             {q("s"), q(sifra)},
             {q("n"), q(naziv)},
             {q("b"), barKod ? QVariant(q(barKod)) : QVariant()}});
    }
    // Only updates, so it relies on the receipt already having a row for that kind of payment;
    // with no such row nothing changes and no error is raised. The kinds used here are 2 for
    // cheques, 3 for card and 4 for cash.
    void plati(int zimId, int npl, double iznos) {
        Sql::izvrsi(db(),
                    q("UPDATE Zim_Rac_Placanja SET Zrp_Iznos = :i WHERE Zim_Id = :z AND Npl_Id = "
                      ":n"),
                    {{q("i"), iznos}, {q("z"), zimId}, {q("n"), npl}});
    }
    // The rate is read from the article, so that a line never carries another rate than its
    // article.
    int porezRobe(int robId) {
        return id("SELECT Por_Id FROM Roba WHERE Rob_Id = :r", {{q("r"), robId}});
    }
    // The receipt of the fixture: 2.5 at 120, 3.333 at 99.99 (kg), a return of `povracaj` at
    // 50; 83.27 by cheques and 500 in cash.
    int racunSaTriStavke(double povracaj = -1) {
        const int z = racun();
        for (const auto& [r, k, c] : {std::tuple{mleko, 2.5, 120.0}, std::tuple{sir, 3.333, 99.99},
                                      std::tuple{kesa, povracaj, 50.0}})
            stavka(z, r, porezRobe(r), k, c);
        plati(z, 2, 83.27);
        plati(z, 4, 500);
        return z;
    }
    // Any non-zero value counts as printed, so a stored -1 is read as true too.
    bool odstampan(int zimId) {
        return vrednost("SELECT Zim_Odstampan FROM Zim_Rac WHERE Zim_Id = :z", {{q("z"), zimId}})
                   .toInt() != 0;
    }
    void isprazni(const QString& folder) {
        for (const QString& f : QDir(folder).entryList(QDir::Files))
            QFile::remove(QDir(folder).filePath(f));
    }

    KlijentPodesavanja staro = sesija();
    QTemporaryDir koren;
    QString temp, to, from, galeb;
    qint64 mikro = 0;
    int koraka = 0;
    std::function<void()> uredjaj;
    int mleko = 0, sir = 0, kesa = 0, hleb = 0;
    // The dialogs a test answers give way to the program's afterwards.
    test::ZameniKuku<izbori::Prikaz*> prikaz_{&izbori::postaviPrikaz};
};

// The rows show the rules: decimals beyond `cifara` are cut and not rounded, so 99.999 gives
// "99.99" and 0.3333 gives "0.333", with 0 meaning no cut. `mesta` does round: 1.999 at two places
// gives "2.00". With `ceoNa` 0 a whole number still gets decimals, "120.0" at seven places and
// "60.00" at two; otherwise it is written bare, as "100".
TEST(KasaBrojevi, BrojZaKasuIBrojArtikla) {
    const struct {
        double broj;
        int mesta, cifara, ceoNa;
        const char* tekst;
    } slucajevi[] = {
        {120, 7, 0, 0, "120.0"},      {120.5, 7, 0, 0, "120.5"},
        {99.99, 7, 0, 0, "99.99"},    {83.27, 7, 0, 0, "83.27"},
        {120.125, 7, 2, 0, "120.12"}, {2.5, 7, 0, 7, "2.5"},
        {3.333, 7, 0, 7, "3.333"},    {2, 7, 0, 7, "2"},
        {12, 2, 2, 0, "12.00"},       {12.5, 2, 2, 0, "12.5"},
        {12.05, 2, 2, 0, "12.05"},    {1.999, 2, 0, 0, "2.00"},
        {1.5, 3, 0, 3, "1.5"},        {1.25, 7, 3, 3, "1.25"},
        {0.3333, 7, 3, 3, "0.333"},   {2.0004, 7, 3, 3, "2"},
        {99.999, 7, 2, 2, "99.99"},   {12.5, 7, 2, 2, "12.5"},
        {-50, 7, 2, 7, "-50"},        {-0.25, 7, 2, 7, "-0.25"},
        {60, 2, 0, 0, "60.00"},       {40.1, 2, 0, 0, "40.1"},
        {100, 7, 0, 7, "100"},        {433.27, 7, 0, 7, "433.27"},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(clsKasa::BrojZaKasu(c.broj, c.mesta, c.cifara, c.ceoNa), q(c.tekst))
            << c.broj << " " << c.mesta << " " << c.cifara << " " << c.ceoNa;
    // The number is read from the leading digits, with surrounding spaces ignored: "12A" gives 12.
    // A code that is empty or begins with a letter gives 0 and not an error.
    for (const auto& [sifra, broj] :
         {std::pair{"0012", "12"}, std::pair{"A12", "0"}, std::pair{"0", "0"},
          std::pair{" 7 ", "7"}, std::pair{"12A", "12"}, std::pair{"", "0"}})
        EXPECT_EQ(clsKasa::BrojArtikla(q(sifra)), q(broj)) << sifra;
}

// 9:30:15; with nothing taken from To, each file of the same kind waits a second for its name.
TEST_F(KasaRacuniDb, GalebRacun) {
    sesija().strTipKase = q("GALEB");
    sesija().lngFiskalSekundi = 2;
    {
        // An old answer in the device's folder; printing has to remove it, as checked below.
        QFile f(QDir(galeb).filePath(q("odgovor.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const int z = racunSaTriStavke();
    clsKasa k;
    EXPECT_TRUE(k.METALINK_Odstampaj_Racun(z));
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_TRUE(odstampan(z));
    EXPECT_TRUE(QDir(galeb).isEmpty());
    EXPECT_TRUE(QDir(temp).isEmpty());
    // Each article has its own ART file, so the second and third wait for 9:30:16 and 9:30:17. PAY
    // shares the last second, since its prefix makes another name. Two seconds of "Sekundi" bring
    // BON to 9:30:19, and the three texts take :19, :20 and :21. The returned bag has an article
    // file but no line in BON. In the article line D marks goods sold by kg, and the closing P a
    // price not recorded before. PAY holds cheques, card and cash in that order.
    ocekujFajlove(
        fajlovi(to),
        {{"ART_93015.csv", "0012,,1,3,\"Mleko 2.8% Sabac tetrapak 0012\",,120.0,0.00,N,N,N,,P"},
         {"ART_93016.csv", "A7,,1,4,\"Sir tvrdi  zreli A7\",,99.99,0.00,N,D,N,,P"},
         {"ART_93017.csv", "77,,1,3,\"Kesa 77\",,50.0,0.00,N,N,N,,P"},
         {"PAY_93017.csv", "83.27,0.0,500.0\r\n"},
         {"BON_93019.csv", "0012,2.5,120.0,0.00,01\r\nA7,3.333,99.99,0.00,01\r\n"},
         {"CMD_93019.csv", "10,\"Hvala!\"\r\n"},
         {"CMD_93020.csv", "10,\"Prodavnica Durdevac d.o.o. Beograd\"\r\n"},
         {"CMD_93021.csv", "20,\"Dobar dan\"\r\n"}},
        "GALEB");
    // Three seconds of names taken, two of "Sekundi".
    EXPECT_EQ(mikro, 6000000);
    // Eight files went out but the counter moved by seven, so its value is not the number of
    // files.
    EXPECT_EQ(k.lngBrojKomande, 8);

    // The prices were recorded: the same price again is no change. The firm now outside VAT
    // gives group 0; cash 100 alone.
    Sql::izvrsi(db(), q("UPDATE Pravna_Lica SET Pl_PDV = 0 WHERE Pl_Id = 1"));
    clsKomitent::deljeni().Vidi(1);
    // The payment of 100 need not match the lines, which come to 211; it is written as it stands.
    const int z2 = racun();
    stavka(z2, mleko, 3, 1, 120);
    stavka(z2, hleb, 1, 2, 45.5);
    plati(z2, 4, 100);
    mikro = 0;
    sesija().lngFiskalSekundi = 0;
    EXPECT_TRUE(k.METALINK_Odstampaj_Racun(z2));
    // To holds only the second receipt's files, so printing cleared the first one's. Milk at the
    // unchanged 120 is marked N and the bread, new to the device, P. With "Sekundi" at 0 the PAY,
    // BON and first CMD files share the second of the last article.
    ocekujFajlove(
        fajlovi(to),
        {{"ART_93015.csv", "0012,,1,0,\"Mleko 2.8% Sabac tetrapak 0012\",,120.0,0.00,N,N,N,,N"},
         {"ART_93016.csv", "5,,1,0,\"Hleb 5\",,45.5,0.00,N,N,N,,P"},
         {"PAY_93016.csv", "0.0,0.0,100.0\r\n"},
         {"BON_93016.csv", "0012,1,120.0,0.00,01\r\n5,2,45.5,0.00,01\r\n"},
         {"CMD_93016.csv", "10,\"Hvala!\"\r\n"},
         {"CMD_93017.csv", "10,\"Prodavnica Durdevac d.o.o. Beograd\"\r\n"},
         {"CMD_93018.csv", "20,\"Dobar dan\"\r\n"}},
        "GALEB outside VAT");
}

// The EPSON receipt is named by the counter and not by the time, so no name has to be waited for.
// The article goes by its number, and "A7" becomes 0 in both files. The return is left out of the
// receipt file but not out of the article file.
TEST_F(KasaRacuniDb, EpsonRacun) {
    sesija().strTipKase = q("EPSON");
    // The width shapes the texts: the firm's name is cut to 20 characters, giving "Prodavnica
    // Durdevac " with its final space, and the article field of 20 holds both the shortened name
    // and the code.
    sesija().lngSirinaFiskalnogIsecka = 20;
    sesija().lngFiskalLoop = 1000;
    const int z = racunSaTriStavke();
    clsKasa k;
    EXPECT_TRUE(k.EPSON_Odstampaj_Racun(z));
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_TRUE(odstampan(z));
    EXPECT_TRUE(QDir(temp).isEmpty());
    // P1 marks a price that is new to the device. In the receipt file 053C is the cheque payment
    // and 053P the cash, here with two decimals.
    ocekujFajlove(fajlovi(to),
                  {{"DAT_0001.txt",
                    "12    03120.00      Mleko 2.8% Sab 0012 komP1\r\n"
                    "0     0499.99       Sir tvrdi  z A7     kg P1\r\n"
                    "77    0250.00       Kesa 77             komP1\r\n"},
                   {"fi0001.txt",
                    "0481;0000,0\r\n052S+12*2.5#120.00\r\n052S+0*3.333#99.99\r\n053C83.27\r\n"
                    "053P500.00\r\n"},
                   {"fi0001a.txt", "056\r\n"},
                   {"KOM_0003.txt", "002Hvala!\r\n"},
                   {"KOM_0004.txt", "002Prodavnica Durdevac \r\n"},
                   {"KOM_0005.txt", "003Dobar dan\r\n"}},
                  "EPSON");
    EXPECT_EQ(k.lngBrojKomande, 6);
    // The pause after the article and the receipt file only.
    EXPECT_EQ(mikro, 2000);

    // The same prices again: "0"; 60 in cash and 40.10 by card (written 40.1) in the order of the
    // list.
    const int z2 = racun();
    stavka(z2, mleko, 3, 1.5, 120);
    plati(z2, 3, 40.1);
    plati(z2, 4, 60);
    EXPECT_TRUE(k.EPSON_Odstampaj_Racun(z2));
    const Fajlovi drugi = fajlovi(to);
    // `at` throws for an absent name, so the file is required first and the failure stays
    // readable.
    ASSERT_TRUE(drugi.count(q("DAT_0006.txt")));
    // The name ends in 0006 because the same object goes on counting. P0 says the price of 120 was
    // already recorded by the first receipt.
    EXPECT_EQ(drugi.at(q("DAT_0006.txt")).toStdString(),
              "12    03120.00      Mleko 2.8% Sab 0012 komP0\r\n");
    EXPECT_EQ(drugi.at(q("fi0006.txt")).toStdString(),
              "0481;0000,0\r\n052S+12*1.5#120.00\r\n053D40.1\r\n053P60.00\r\n");
}

// HCP puts all articles into one ART file, followed by BON and PAY. The three have different
// prefixes, so they share the second 9:30:15.
TEST_F(KasaRacuniDb, HcpRacun) {
    sesija().strTipKase = q("HCP");
    sesija().lngFiskalLoop = 1000;
    {
        QFile f(QDir(from).filePath(q("odgovor.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Two pieces returned make the total 533.27, paid by 433.27 on the card and 100 in cash, with
    // the cheques of the fixture set to zero.
    const int z = racunSaTriStavke(-2);
    plati(z, 2, 0);
    plati(z, 3, 433.27);
    plati(z, 4, 100);
    clsKasa k;
    EXPECT_TRUE(k.HCP_Odstampaj_Racun(z));
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_TRUE(odstampan(z));
    EXPECT_TRUE(QDir(from).isEmpty());
    EXPECT_TRUE(QDir(temp).isEmpty());
    // Unlike GALEB and EPSON, the return is on this receipt, as quantity 2 at price -50. An
    // article without a barcode is written with "-1". PAY lists cash, card and cheques in that
    // order.
    ocekujFajlove(
        fajlovi(to),
        {{"ART_93015.DAT",
          "\"ID\",\"8600001\",\"0012\",\"3\",\"Mleko 2.8% Sabac tetrapak 0012\",\"1\",\"120.0\",,"
          "\"0\",\"N\",\"N\",\"N\",\"N\"\r\n"
          "\"ID\",\"-1\",\"A7\",\"4\",\"Sir tvrdi  zreli A7\",\"1\",\"99.99\",,\"0\",\"N\",\"N\","
          "\"N\",\"N\"\r\n"
          "\"ID\",\"-1\",\"77\",\"2\",\"Kesa "
          "77\",\"1\",\"50.0\",,\"0\",\"N\",\"N\",\"N\",\"N\"\r\n"},
         {"BON_93015.DAT",
          "\"12\",\"2.5\",\"120\",,\r\n\"0\",\"3.333\",\"99.99\",,\r\n\"77\",\"2\",\"-50\",,\r\n"},
         {"PAY_93015.DAT", "\"100\",\"433.27\",\"0\""}},
        "HCP");
    EXPECT_EQ(k.lngBrojKomande, 4);
    // One pause of 1000 microseconds for the whole receipt, not one for each file.
    EXPECT_EQ(mikro, 1000);
}

// A line with two serial numbers is one line to the device.
TEST_F(KasaRacuniDb, StavkaSaSerijskimBrojevimaIdeJednom) {
    sesija().strTipKase = q("HCP");
    const int z = racun();
    const int s = stavka(z, kesa, 4, 2, 1.05);
    for (const char* broj : {"SN1", "SN2"}) {
        const int sb =
            id("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, :b) "
               "RETURNING Sb_Id",
               {{q("r"), kesa}, {q("b"), q(broj)}});
        Sql::izvrsi(db(),
                    q("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, Sbp_Izlaz) "
                      "VALUES (:sb, 19, :s, 1)"),
                    {{q("sb"), sb}, {q("s"), s}});
    }
    plati(z, 4, 2.1);
    clsKasa k;
    EXPECT_TRUE(k.HCP_Odstampaj_Racun(z));
    const Fajlovi u = fajlovi(to);
    EXPECT_EQ(u.at(q("BON_93015.DAT")).toStdString(), "\"77\",\"2\",\"1.05\",,\r\n");
    EXPECT_EQ(u.at(q("PAY_93015.DAT")).toStdString(), "\"2.1\",\"0\",\"0\"");
}

// A line sold below its stock price is defined again at that price once the device has taken
// the first article file; a device that never takes it delays the re-pricing by 15,000 looks.
TEST_F(KasaRacuniDb, HcpPonovnoDefinisanjeCena) {
    sesija().strTipKase = q("HCP");
    Sql::izvrsi(db(),
                q("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Prod_Cen) VALUES (:l, :r, 129.99)"),
                {{q("l"), lager}, {q("r"), mleko}});
    const int z = racun();
    stavka(z, mleko, 3, 3.333, 99.99);
    plati(z, 4, 333.27);
    const QByteArray cena =
        "\"ID\",\"8600001\",\"0012\",\"3\",\"Mleko 2.8% Sabac tetrapak 0012\",\"1\",\"129.99\","
        "\"0\",\"N\",\"N\",\"N\",\"P\"\r\n";
    for (const bool uzima : {true, false}) {
        isprazni(to);
        mikro = 0;
        koraka = 0;
        Fajlovi uzeto;
        uredjaj = [&] {
            // On the third step the device takes all the files at once; the test keeps a copy of
            // them, because they are gone from To afterwards.
            if (uzima && koraka == 3)
                for (const auto& [ime, b] : fajlovi(to)) {
                    uzeto[ime] = b;
                    QFile::remove(QDir(to).filePath(ime));
                }
        };
        clsKasa k;
        EXPECT_TRUE(k.HCP_Odstampaj_Racun(z)) << uzima;
        const Fajlovi u = fajlovi(to);
        // When the files are taken, the wait ends on that same step, only three milliseconds have
        // passed, and the new price file can use the name ART_93015.DAT again. When they are not,
        // 15,000 steps of one millisecond move the clock to 9:30:30, so the new file is
        // ART_93030.DAT beside the three that still lie there.
        if (uzima) {
            EXPECT_EQ(koraka, 3);
            EXPECT_EQ(uzeto.size(), 3u);
            EXPECT_TRUE(uzeto.count(q("ART_93015.DAT")));
            ASSERT_EQ(u.size(), 1u);
            EXPECT_EQ(u.at(q("ART_93015.DAT")), cena);
        } else {
            EXPECT_EQ(koraka, 15000);
            ASSERT_EQ(u.size(), 4u);
            EXPECT_NE(u.at(q("ART_93015.DAT")), cena);
            EXPECT_EQ(u.at(q("ART_93030.DAT")), cena);
        }
        // Four files were written in either case, the three of the receipt and the new price, so
        // the counter goes from 1 to 5.
        EXPECT_EQ(k.lngBrojKomande, 5) << uzima;
    }
    // The function holds references to variables of the finished loop, so it is removed before
    // anything can wait again.
    uredjaj = {};
}

// A file that cannot be written (a folder of its name lies in Temp) ends the receipt: false,
// the file named once, no closing texts, the receipt not printed.
TEST_F(KasaRacuniDb, NepredatFajlOstavljaRacunNeodstampan) {
    const struct {
        const char* tip;
        const char* zauzeto;
        std::function<bool(clsKasa&, int)> stampaj;
        int fajlovaUTo;
    } slucajevi[] = {
        {"GALEB", "PAY_93015.csv", [](clsKasa& k, int z) { return k.METALINK_Odstampaj_Racun(z); },
         1},
        {"GALEB", "ART_93015.csv", [](clsKasa& k, int z) { return k.METALINK_Odstampaj_Racun(z); },
         0},
        {"EPSON", "fi0001.txt", [](clsKasa& k, int z) { return k.EPSON_Odstampaj_Racun(z); }, 1},
        {"EPSON", "fi0001a.txt", [](clsKasa& k, int z) { return k.EPSON_Odstampaj_Racun(z); }, 2},
        {"HCP", "BON_93015.DAT", [](clsKasa& k, int z) { return k.HCP_Odstampaj_Racun(z); }, 1},
        {"HCP", "PAY_93015.DAT", [](clsKasa& k, int z) { return k.HCP_Odstampaj_Racun(z); }, 2},
        {"WINGS", "Racun_1.wng", [](clsKasa& k, int z) { return k.Wings_Fiskalni_Isecak(z); }, 0},
    };
    sesija().lngSirinaFiskalnogIsecka = 20;
    const int z = racun();
    stavka(z, mleko, 3, 3.333, 99.99);
    plati(z, 4, 333.27);
    for (const auto& c : slucajevi) {
        sesija().strTipKase = q(c.tip);
        isprazni(to);
        // A folder with the file's name makes the opening for writing fail, whatever rights the
        // user running the tests has.
        ASSERT_TRUE(QDir(temp).mkdir(q(c.zauzeto)));
        // The clock goes back to 9:30:15, as the blocked GALEB and HCP names are built from that
        // time.
        mikro = 0;
        poruke.poruke.clear();
        clsKasa k;
        EXPECT_FALSE(c.stampaj(k, z)) << c.zauzeto;
        EXPECT_FALSE(odstampan(z)) << c.zauzeto;
        ASSERT_EQ(poruke.poruke.size(), 1u) << c.zauzeto;
        EXPECT_EQ(poruke.poruke[0].naslov, q("Kasa"));
        EXPECT_EQ(poruke.poruke[0].tekst,
                  QString::fromUtf8("Fajl %1 ne može da se upiše")
                      .arg(QDir::toNativeSeparators(QDir(temp).filePath(q(c.zauzeto)))));
        EXPECT_EQ(int(fajlovi(to).size()), c.fajlovaUTo) << c.zauzeto;
        // The blocking folder is removed after each case, so that it cannot stop a later one.
        ASSERT_TRUE(QDir(temp).rmdir(q(c.zauzeto)));
    }
    // A closing text that fails only says so: a receipt without lines sends just the closing
    // texts and is printed.
    sesija().strTipKase = q("GALEB");
    isprazni(to);
    ASSERT_TRUE(QDir(temp).mkdir(q("CMD_93015.csv")));
    poruke.poruke.clear();
    const int prazan = racun();
    clsKasa k;
    EXPECT_TRUE(k.METALINK_Odstampaj_Racun(prazan));
    EXPECT_TRUE(odstampan(prazan));
    // Three messages, one for each closing text: nothing reaches To and the clock does not move,
    // so all three want the same blocked name CMD_93015.csv. Their failure does not change the
    // receipt's result.
    EXPECT_EQ(poruke.poruke.size(), 3u);
    EXPECT_TRUE(fajlovi(to).empty());
}

// A folder that may not be cleared ("?", empty or relative) stops the receipt before any file,
// and the message names its key in klijent.ini.
TEST_F(KasaRacuniDb, FolderKojiSeNeCistiZaustavljaRacun) {
    const int z = racun();
    stavka(z, mleko, 3, 2.5, 120);
    plati(z, 4, 300);
    const struct {
        const char* tip;
        QString* folder;
        const char* vrednost;
        const char* kljuc;
    } slucajevi[] = {
        {"GALEB", &sesija().strFiskalGalebFrom, "?", "Galeb_From"},
        {"GALEB", &sesija().strFiskalGalebFrom, "C:\\Metaline\\EXCH\\LNK\\FROM_FP\\", "Galeb_From"},
        {"GALEB", &sesija().strFiskalTo, "", "To"},
        {"EPSON", &sesija().strFiskalFrom, "from", "From"},
        {"HCP", &sesija().strFiskalFrom, "?", "From"},
    };
    for (const auto& c : slucajevi) {
        // The case points straight at a session field, so the old value is kept and written back
        // at the end of the turn; otherwise the next case would meet two bad folders.
        const QString staroF = *c.folder;
        *c.folder = q(c.vrednost);
        sesija().strTipKase = q(c.tip);
        sesija().lngSirinaFiskalnogIsecka = 20;
        poruke.poruke.clear();
        clsKasa k;
        const bool ok = c.tip == std::string("GALEB")   ? k.METALINK_Odstampaj_Racun(z)
                        : c.tip == std::string("EPSON") ? k.EPSON_Odstampaj_Racun(z)
                                                        : k.HCP_Odstampaj_Racun(z);
        EXPECT_FALSE(ok) << c.tip << c.vrednost;
        EXPECT_FALSE(odstampan(z));
        ASSERT_EQ(poruke.poruke.size(), 1u) << c.tip << c.vrednost;
        EXPECT_EQ(
            poruke.poruke[0].tekst,
            QString::fromUtf8("Folder '%1' fiskalnog uređaja nije podešen (klijent.ini, [Fiskal])")
                .arg(q(c.kljuc)));
        EXPECT_TRUE(fajlovi(to).empty()) << c.tip << c.vrednost;
        *c.folder = staroF;
    }
    // An EPSON receipt width below 6 leaves no room for the article file's name.
    sesija().strTipKase = q("EPSON");
    // The smallest accepted width is 6, so 5 tests the last value that is refused; the refusal
    // gives one message and no file.
    sesija().lngSirinaFiskalnogIsecka = 5;
    poruke.poruke.clear();
    clsKasa k;
    EXPECT_FALSE(k.EPSON_Odstampaj_Racun(z));
    EXPECT_FALSE(odstampan(z));
    EXPECT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(fajlovi(to).empty());
}

// The receipt stays in Temp and is named by its number, 42, so neither the clock nor the command
// counter has a part in it. The type is accepted in lower case too.
TEST_F(KasaRacuniDb, WingsIsecak) {
    sesija().strTipKase = q("wings");
    sesija().lngSirinaFiskalnogIsecka = 0;
    // The operator's name goes as it is, in code page 1250.
    sesija().strKorisnickoIme = q("Šef");
    const int z = racun();
    Sql::izvrsi(db(), q("UPDATE Zim_Rac SET Zim_Red_Br = 42 WHERE Zim_Id = :z"), {{q("z"), z}});
    stavka(z, mleko, 3, 1.25, 12.5);
    const int s2 = stavka(z, sir, 2, 2, 99.99);
    // The price is written straight into the line to get a third decimal: 99.999 has to come out
    // as 99.99, cut and not rounded up to 100.
    Sql::izvrsi(db(), q("UPDATE Sim_Rac SET Sim_Prod_Cen = 99.999 WHERE Sim_Id = :s"),
                {{q("s"), s2}});
    stavka(z, kesa, 4, 0.3333, 120);
    stavka(z, hleb, 1, 2.0004, 3.333);
    clsKasa k;
    // No payment yet: nothing written.
    EXPECT_FALSE(k.Wings_Fiskalni_Isecak(z));
    EXPECT_TRUE(QDir(temp).isEmpty());
    plati(z, 3, 200);
    plati(z, 4, 50.5);
    EXPECT_TRUE(k.Wings_Fiskalni_Isecak(z));
    EXPECT_TRUE(poruke.poruke.empty());
    // Quantities keep at most three decimals and prices two: 0.3333 becomes 0.333, 2.0004 becomes
    // 2, and 3.333 becomes 3.33. Names are cut before their commas are dropped, so "Sir, tv" ends
    // as "Sir tv". The literal is split after \x8A because the letters e and f that follow are
    // hexadecimal digits and would be read as part of the escape.
    ocekujFajlove(fajlovi(temp),
                  {{"Racun_42.wng",
                    "#OPERATER\r\n0001\t0000\t\x8A"
                    "ef\r\n#FISKALNI_ISECAK\r\n"
                    "0012\tMleko 2 0012\tkom\t1.25\t12.5\t3\r\n"
                    "A7\tSir tv A7\tkg\t2\t99.99\t4\r\n"
                    "77\tKesa 77\tkom\t0.333\t120\t2\r\n"
                    "5\tHleb 5\tkom\t2\t3.33\t1\r\n"
                    "#PLACANJE\r\nKARTICA\t200\t\r\nGOTOVINA\t50.5\t\r\n"}},
                  "WINGS");
    EXPECT_TRUE(fajlovi(to).empty());
    // A successful WINGS receipt does not set the printed mark, unlike GALEB, EPSON and HCP.
    EXPECT_FALSE(odstampan(z));
    // Outside VAT the labels are 0; another device type writes nothing.
    Sql::izvrsi(db(), q("UPDATE Pravna_Lica SET Pl_PDV = 0 WHERE Pl_Id = 1"));
    clsKomitent::deljeni().Vidi(1);
    isprazni(temp);
    // The same receipt can be written again; the name depends on its number alone.
    EXPECT_TRUE(k.Wings_Fiskalni_Isecak(z));
    EXPECT_TRUE(sadrzajFajla(QDir(temp).filePath(q("Racun_42.wng")))
                    .contains("0012\tMleko 2 0012\tkom\t1.25\t12.5\t0\r\n"));
    isprazni(temp);
    sesija().strTipKase = q("GALEB");
    EXPECT_FALSE(k.Wings_Fiskalni_Isecak(z));
    EXPECT_TRUE(QDir(temp).isEmpty());
    // Still 1 after two receipts, because WINGS files do not use the counter.
    EXPECT_EQ(k.lngBrojKomande, 1);
}

// Each WINGS report has a fixed file name and is left in Temp, with To unused. The same calls are
// made first with another device type, which has to refuse each of them.
TEST_F(KasaRacuniDb, WingsIzvestaji) {
    for (const char* tip : {"GALEB", "WINGS"}) {
        sesija().strTipKase = q(tip);
        isprazni(temp);
        clsKasa k;
        k.Wings_PresekStanja();
        k.Wings_ZatvaranjeDana();
        k.Wings_Displej(q("Dobar dan"));
        k.Wings_PeriodicniPregled(februar());
        if (tip == std::string("GALEB")) {
            // Not this device: "Greska!" for each, nothing written.
            EXPECT_TRUE(QDir(temp).isEmpty());
            EXPECT_EQ(poruke.poruke.size(), 4u);
            // The four refusals are removed, so that the WINGS turn can check that it gives no
            // message.
            poruke.poruke.clear();
            continue;
        }
        k.Wings_Depozit(q("150.50"));
        ocekujFajlove(fajlovi(temp),
                      {{"PresekStanja.wng", "#X_IZVESTAJ"},
                       {"ZatvaranjeDana.wng", "#Z_IZVESTAJ"},
                       {"Displej.wng", "#DISPLEJ\r\nDobar dan"},
                       {"Depozit.wng", "#NOVAC\r\n150.50"},
                       {"PeriodicniPregled.wng", "#PERIODICNI_IZVESTAJ\r\n01.02.26\t28.02.26"}},
                      "WINGS");
        // Files of one kind replace one another; a cancelled period writes nothing.
        k.Wings_Depozit(q("0"));
        // A deposit of 0 replaces the earlier file with the heading line alone, not with an amount
        // of zero.
        EXPECT_EQ(sadrzajFajla(QDir(temp).filePath(q("Depozit.wng"))), "#NOVAC\r\n");
        QFile::remove(QDir(temp).filePath(q("PeriodicniPregled.wng")));
        k.Wings_PeriodicniPregled(februar(false));
        EXPECT_FALSE(QFile::exists(QDir(temp).filePath(q("PeriodicniPregled.wng"))));
        EXPECT_TRUE(poruke.poruke.empty());
        // Without a Temp folder: "Greska!".
        sesija().strFiskalTemp = q("?");
        k.Wings_PresekStanja();
        EXPECT_EQ(poruke.poruke.size(), 1u);
    }
    EXPECT_TRUE(fajlovi(to).empty());
}

}  // namespace

namespace {

// The article prices the BMCP32, SC, Kolibri and EURO tests read; registers 3 and 4 beside the
// fixture's, this one register 3.
class KasaUredjajiDb : public KasaRacuniDb {
  protected:
    void SetUp() override {
        KasaRacuniDb::SetUp();
        // Starts after the register the base fixture already has, so its id is not inserted twice.
        for (int k = kasa + 1; k <= 4; ++k)
            Sql::izvrsi(db(), q("INSERT INTO Kase (Kas_Id, Kas_NAZIV) VALUES (:k, 'K')"),
                        {{q("k"), k}});
        sesija().lngKasId = 3;
        for (const auto& [robId, cena] : {std::pair{mleko, 120.0}, std::pair{sir, 99.95},
                                          std::pair{kesa, 12.5}, std::pair{hleb, 7.5}})
            Sql::izvrsi(db(), q("UPDATE Roba SET Rob_Cena = :c WHERE Rob_Id = :r"),
                        {{q("c"), cena}, {q("r"), robId}});
    }
    // EURO's Online folder with a transfer program that only starts; empty when not made.
    QString onlineEuro() {
        const QString online = koren.filePath(q("online"));
        QFile skripta(QDir(online).filePath(q("comm2A.exe")));
        if (!QDir(koren.path()).mkpath(q("online")) || !skripta.open(QIODevice::WriteOnly))
            return {};
        // A shell script that ends at once and leaves no file. The device's answer therefore has
        // to come from `uredjaj`, which lets a test decide when it arrives or that it never does.
        skripta.write("#!/bin/sh\nexit 0\n");
        skripta.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        sesija().strFiskalOnline = online;
        return online;
    }
    // Gives a register's codes as one text ordered by article code, such as "0012=1,A7=2", so a
    // single comparison checks numbers, order and absence of further rows.
    QString sifre(int kasId) {
        QStringList l;
        for (RecordSet rs = Sql::upit(db(),
                                      q("SELECT Rob_Sifra, Snk_Sifra FROM Sifre_Na_Kasi WHERE "
                                        "Kas_Id = :k ORDER BY Rob_Sifra"),
                                      {{q("k"), kasId}});
             !rs.Eof(); rs.MoveNext())
            l << rs.value(0).toString() + u'=' + rs.value(1).toString();
        return l.join(u',');
    }
};

// An amount with at most one decimal stays as it is: 100, 12.5 and 0.5. One with hundredths is
// raised by 0.01, so 12.34 gives 12.35, and 99.99 and 433.99 become the whole numbers 100 and 434.
TEST(KasaBrojevi, Bmcp32UplataPodignutaZaStotinu) {
    for (const auto& [iznos, tekst] :
         {std::pair{100.0, "100"}, std::pair{99.99, "100"}, std::pair{12.5, "12.5"},
          std::pair{12.34, "12.35"}, std::pair{100.25, "100.26"}, std::pair{100.05, "100.06"},
          std::pair{83.27, "83.28"}, std::pair{433.99, "434"}, std::pair{0.5, "0.5"}})
        EXPECT_EQ(clsKasa::BMCP32_Iznos(iznos), q(tekst)) << iznos;
}

// Codes by register: each article once, the next free number at its own register.
TEST_F(KasaUredjajiDb, SifreNaKasiIStanjeKase) {
    clsKasa k;
    EXPECT_EQ(k.NadjiSifruNaKasi(q("0012")), q("1"));
    EXPECT_EQ(k.NadjiSifruNaKasi(q("A7")), q("2"));
    // Asking again for the same article gives the stored number and does not use up a new one.
    EXPECT_EQ(k.NadjiSifruNaKasi(q("0012")), q("1"));
    sesija().lngKasId = 4;
    // Numbers are counted for each register apart, so A7 is 2 at register 3 but 1 at register 4.
    EXPECT_EQ(k.NadjiSifruNaKasi(q("A7")), q("1"));
    EXPECT_EQ(sifre(3), q("0012=1,A7=2"));
    EXPECT_EQ(sifre(4), q("A7=1"));

    // A withdrawal of 500 is a negative amount paid in; the balance is this firm's and this
    // register's up to the end of the day.
    sesija().lngKasId = 3;
    const QDate d(2026, 6, 20);
    // The second argument is the amount paid in and the third the amount paid out; a call returns
    // the id of the new row.
    EXPECT_GT(k.Dodaj(d.addDays(-1), 1000.55, 0), 0);
    const int povlacenje = k.Dodaj(d, -500, 0);
    EXPECT_GT(povlacenje, 0);
    EXPECT_GT(k.Dodaj(d, 0, 0.3), povlacenje);
    EXPECT_GT(k.Dodaj(d.addDays(1), 99.99, 0), 0);
    sesija().lngKasId = 4;
    EXPECT_GT(k.Dodaj(d, 3.33, 0), 0);
    sesija().lngKasId = 3;
    EXPECT_DOUBLE_EQ(
        vrednost("SELECT Ksa_Uplata FROM Kasa WHERE Ksa_Id = :i", {{q("i"), povlacenje}})
            .toDouble(),
        -500);
    // The balance adds up by day: 1000.55 on the 19th; less 500 and 0.30 on the 20th, 500.25; plus
    // 99.99 on the 21st, 600.24. The 3.33 belongs to register 4 and is in none of these sums.
    // Before the first entry the balance is 0.
    EXPECT_NEAR(k.Stanje(d.addDays(-1)), 1000.55, 1e-9);
    EXPECT_NEAR(k.Stanje(d), 500.25, 1e-9);
    EXPECT_NEAR(k.Stanje(d.addDays(5)), 600.24, 1e-9);
    EXPECT_DOUBLE_EQ(k.Stanje(d.addDays(-2)), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// One line per non-zero quantity by its device code, the name without the D with stroke, each
// line's own label, the return's price negative, then the payments raised by a hundredth.
TEST_F(KasaUredjajiDb, Bmcp32Racun) {
    sesija().strTipKase = q("BMCP32");
    const int djak = artikal("9", "Đak Đorđe", 750, 1);
    const int z = racunSaTriStavke();
    stavka(z, hleb, 1, 0, 45.5);
    stavka(z, djak, 1, 1, 0.01);
    clsKasa k;
    EXPECT_TRUE(k.BMCP32_Odstampaj_Racun(z));
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_TRUE(odstampan(z));
    EXPECT_TRUE(QDir(temp).isEmpty());
    // The capital D with stroke disappears, so "Đak Đorđe" is written as "ak orđe", while the
    // small one stays as the byte \xf0. The return is quantity 1 at price -50. The literals are
    // split after a hexadecimal escape wherever the next letter would be read as one of its
    // digits.
    ocekujFajlove(fajlovi(to),
                  {{"Racun93015.txt",
                    "1;Mleko 2.8% \x8a"
                    "abac, tetrapak 1l;3;120;2.5\r\n"
                    "2;Sir, tvrdi & zreli;4;99.99;3.333\r\n"
                    "3;Kesa;2;-50;1\r\n"
                    "4;ak or\xf0"
                    "e;1;0.01;1\r\n"
                    "\r\n"
                    "G;500\r\n"
                    "C;83.28\r\n"}},
                  "BMCP32");
    EXPECT_EQ(k.lngBrojKomande, 3);
    // Bread, with quantity 0, is not on the receipt and gets no code, so the numbers run 1 to 4
    // without a gap.
    EXPECT_EQ(sifre(3), q("0012=1,77=3,9=4,A7=2"));

    // Outside VAT every label is 0; 99.99 in cash and 12.34 by card.
    Sql::izvrsi(db(), q("UPDATE Pravna_Lica SET Pl_PDV = 0 WHERE Pl_Id = 1"));
    clsKomitent::deljeni().Vidi(1);
    const int z2 = racun();
    stavka(z2, kesa, 4, 3.333, 99.99);
    plati(z2, 4, 99.99);
    plati(z2, 3, 12.34);
    EXPECT_TRUE(k.BMCP32_Odstampaj_Racun(z2));
    // The bag keeps code 3 from the first receipt. 99.99 in cash is raised to 100 and 12.34 by
    // card to 12.35.
    ocekujFajlove(fajlovi(to),
                  {{"Racun93015.txt", "3;Kesa;0;99.99;3.333\r\n\r\nG;100\r\nK;12.35\r\n"}},
                  "BMCP32 outside VAT");

    // A receipt file To will not take: false, not printed.
    const int z3 = racun();
    stavka(z3, hleb, 1, 1, 10);
    // The folder does not exist, so the hand-off fails after the receipt has been made, and the
    // printed mark stays unset.
    sesija().strFiskalTo = koren.filePath(q("nema"));
    EXPECT_FALSE(k.BMCP32_Odstampaj_Racun(z3));
    EXPECT_FALSE(odstampan(z3));
}

// Simple commands are the bare number without a line end; those with fields end in CR LF. The
// period report writes the dates it is given even when the period was cancelled.
TEST_F(KasaUredjajiDb, Bmcp32Komande) {
    sesija().strTipKase = q("BMCP32");
    clsKasa k;
    const std::pair<std::function<void()>, QByteArray> slucajevi[] = {
        {[&] { k.BMCP32_Dnevni_Izvestaj(); }, "10"},
        {[&] { k.BMCP32_Presek_Stanja(); }, "20"},
        {[&] { k.BMCP32_Dnevni_Promet(); }, "200"},
        {[&] { k.BMCP32_PeriodicniPregled(februar()); }, "40;01/02/26;28/02/26\r\n"},
        {[&] { k.BMCP32_PeriodicniPregled(februar(false)); }, "40;01/02/26;28/02/26\r\n"},
        {[&] { k.BMCP32_NapraviCmdFajl(q("30"), q("Tekst")); }, "30;Tekst\r\n"},
    };
    for (const auto& [radnja, sadrzaj] : slucajevi) {
        // The clock stands still here and the commands share the name cmd93015.txt, so each one
        // needs To emptied before it.
        isprazni(to);
        radnja();
        ocekujFajlove(fajlovi(to), {{"cmd93015.txt", sadrzaj}}, sadrzaj.constData());
    }
    isprazni(to);
    k.BMCP32_Automatsko_Zatvaranje();
    ocekujFajlove(fajlovi(to), {{"cmdZatvaranje93015.txt", "80\r\n"}}, "closing");

    // Register 3's codes go after the deletion file; register 4 keeps its own.
    isprazni(to);
    k.NadjiSifruNaKasi(q("0012"));
    sesija().lngKasId = 4;
    k.NadjiSifruNaKasi(q("A7"));
    sesija().lngKasId = 3;
    k.BMCP32_BrisiArtikle();
    ocekujFajlove(fajlovi(to), {{"artbrisi93015.txt", "2;1000\r\n"}}, "delete");
    EXPECT_EQ(sifre(3), QString());
    EXPECT_EQ(sifre(4), q("A7=1"));
    // Deleting the articles also deleted this register's codes, so numbering starts again at 1,
    // matching a device whose memory was cleared.
    EXPECT_EQ(k.NadjiSifruNaKasi(q("77")), q("1"));
    EXPECT_TRUE(poruke.poruke.empty());
}

// The menu's period reports, reached by name as the menu calls them: the chooser is asked where
// the device takes a period and its answer is what the command writes; a type the command
// refuses is not asked.
TEST_F(KasaUredjajiDb, PeriodIzMenija) {
    OdgovorPerioda izbor;
    izbori::postaviPrikaz(&izbor);
    const struct {
        const char* tip;
        const char* metod;
        bool potvrdi;
        int pitano;
        std::vector<std::pair<const char*, QByteArray>> to, temp;
        size_t poruka;
    } slucajevi[] = {
        {"BMCP32",
         "BMCP32_PeriodicniPregled",
         true,
         1,
         {{"cmd93015.txt", "40;01/02/26;28/02/26\r\n"}},
         {},
         0},
        {"BMCP32",
         "BMCP32_PeriodicniPregled",
         false,
         1,
         {{"cmd93015.txt", "40;01/02/26;28/02/26\r\n"}},
         {},
         0},
        {"WINGS",
         "Wings_PeriodicniPregled",
         true,
         1,
         {},
         {{"PeriodicniPregled.wng", "#PERIODICNI_IZVESTAJ\r\n01.02.26\t28.02.26"}},
         0},
        {"WINGS", "Wings_PeriodicniPregled", false, 1, {}, {}, 0},
        {"GALEB", "Wings_PeriodicniPregled", true, 0, {}, {}, 1},
        {"wings", "METALINK_PeriodicniPregled", true, 0, {}, {}, 0},
        {"Kolibri", "Kolibri_PeriodicniPregled", true, 1, {}, {}, 1},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(std::string(c.tip) + " " + c.metod);
        sesija().strTipKase = q(c.tip);
        isprazni(to);
        isprazni(temp);
        poruke.poruke.clear();
        izbor.potvrdi = c.potvrdi;
        izbor.prikazano = 0;
        KasaIzMenija k;
        // The method is called by its name as text, so it has to stay known to Qt's meta-object
        // system under exactly this name; a renamed one would make the call return false.
        EXPECT_TRUE(QMetaObject::invokeMethod(&k, c.metod));
        EXPECT_EQ(izbor.prikazano, c.pitano);
        ocekujFajlove(fajlovi(to), c.to, "To");
        ocekujFajlove(fajlovi(temp), c.temp, "Temp");
        EXPECT_EQ(poruke.poruke.size(), c.poruka);
    }
}

// Each command waits for To to be taken, then empties the three folders.
TEST_F(KasaUredjajiDb, ScKomande) {
    sesija().strTipKase = q("SC");
    clsKasa k;
    const QString danas = Sat::danas().toString(q("ddMMyy"));
    const std::pair<std::function<void()>, QString> slucajevi[] = {
        {[&] { k.SC_Presek_Stanja(); }, q("X,93015,______,_,__;")},
        {[&] { k.SC_Zatvaranje_Dana(); }, q("Z,93015,______,_,__;")},
        {[&] { k.SC_BrisiSvuRobu(); }, q("O,93015,______,_,__;ALL")},
        {[&] { k.SC_DnevniPregled(); }, q("V,93015,______,_,__;O;") + danas + u',' + danas},
        {[&] { k.SC_PeriodicniPregled(februar()); }, q("V,93015,______,_,__;O;010226,280226")},
        {[&] { k.SC_Depozit(-50); }, q("I,93015,______,_,__;1;50.0")},
        {[&] { k.SC_Depozit(100.5); }, q("I,93015,______,_,__;0;100.5")},
    };
    for (const auto& [radnja, sadrzaj] : slucajevi) {
        isprazni(to);
        // Old files are put into From and Temp for each command, so that it is seen to clear them
        // each time.
        for (const QString& f : {from, temp}) {
            QFile star(QDir(f).filePath(q("star.txt")));
            ASSERT_TRUE(star.open(QIODevice::WriteOnly));
        }
        radnja();
        ocekujFajlove(fajlovi(to), {{"CMD_93015.inp", sadrzaj.toLatin1()}}, qPrintable(sadrzaj));
        EXPECT_TRUE(QDir(from).isEmpty());
        EXPECT_TRUE(QDir(temp).isEmpty());
    }
    // Seven commands take the counter from 1 to 8.
    EXPECT_EQ(k.lngBrojKomande, 8);

    // A file the register has not taken: the command waits, and when the register takes it in
    // time the command goes.
    int koraci = 0;
    // The device takes the file on the 500th step. The count below equals 500, so the wait ends as
    // soon as To is empty and does not run to its limit.
    uredjaj = [&] {
        if (++koraci == 500) isprazni(to);
    };
    mikro = 0;
    EXPECT_TRUE(k.SC_Presek_Stanja());
    ocekujFajlove(fajlovi(to), {{"CMD_93015.inp", "X,93015,______,_,__;"}}, "taken in time");
    EXPECT_EQ(koraci, 500);
    // Never taken: nothing cleared, nothing sent, the cashier told.
    uredjaj = {};
    mikro = 0;
    {
        QFile star(QDir(from).filePath(q("star.txt")));
        ASSERT_TRUE(star.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(poruke.poruke.empty());
    // The X file of the previous command is still in To, so this one gives up. Nothing is removed
    // in that case, neither the old command nor the file in From, and the counter stays where the
    // last successful command left it.
    k.SC_Zatvaranje_Dana();
    ocekujFajlove(fajlovi(to), {{"CMD_93015.inp", "X,93015,______,_,__;"}}, "never taken");
    EXPECT_FALSE(QDir(from).isEmpty());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, q("Kasa jo{ nije preuzela prethodni fajl."));
    EXPECT_EQ(k.lngBrojKomande, 9);
}

// Article files and receipts share one counter, which gives ART_1, ART_2 and Racun_3.
TEST_F(KasaUredjajiDb, ScArtikliIRacun) {
    sesija().strTipKase = q("SC");
    sesija().lngSirinaFiskalnogIsecka = 10;
    clsKasa k;
    const int z = racunSaTriStavke();
    ASSERT_TRUE(k.SC_NapraviArtFajl(z));
    // The name is cut to the width of 10, then loses its comma, and the code follows without a
    // space: "Sir, tvrdi" becomes "Sir tvrdiA7". The price is the article's own 99.95.
    ocekujFajlove(fajlovi(to),
                  {{"ART_1.inp",
                    "U,1,______,_,__;Mleko 2.8%0012;120;10000;1;1;3;0;0012;\r\n"
                    "U,1,______,_,__;Sir tvrdiA7;99.95;10000;1;1;4;0;A7;\r\n"
                    "U,1,______,_,__;Kesa77;12.5;10000;1;1;2;0;77;\r\n"}},
                  "SC receipt's articles");
    // Every article shown at the register; outside VAT the label is 0.
    Sql::izvrsi(db(), q("UPDATE Roba SET Rob_Prikaz_Na_Kasi = -1 WHERE Rob_Id IN (:a, :b)"),
                {{q("a"), hleb}, {q("b"), mleko}});
    Sql::izvrsi(db(), q("UPDATE Pravna_Lica SET Pl_PDV = 0 WHERE Pl_Id = 1"));
    clsKomitent::deljeni().Vidi(1);
    isprazni(to);
    // With 0 in place of a receipt the file takes the articles marked for the register, here milk
    // and bread, whatever any receipt holds.
    ASSERT_TRUE(k.SC_NapraviArtFajl(0));
    ocekujFajlove(fajlovi(to),
                  {{"ART_2.inp",
                    "U,2,______,_,__;Mleko 2.8%0012;120;10000;1;1;0;0;0012;\r\n"
                    "U,2,______,_,__;Hleb5;7.5;10000;1;1;0;0;5;\r\n"}},
                  "SC articles shown at the register");

    // The receipt: S records, T records with the amount since neither is the whole total.
    isprazni(to);
    EXPECT_TRUE(k.SC_Odstampaj_Racun(z));
    // The receipt uses its own price of 99.99. The return keeps a positive price and has quantity
    // -1, the other way round from HCP and BMCP32. In the T records 2 is cheques and 0 is cash.
    ocekujFajlove(fajlovi(to),
                  {{"Racun_3.inp",
                    "S,3,______,_,__;Mleko 2.8%0012;120;2.5;1;1;3;0;0012;\r\n"
                    "S,3,______,_,__;Sir tvrdiA7;99.99;3.333;1;1;4;0;A7;\r\n"
                    "S,3,______,_,__;Kesa77;50;-1;1;1;2;0;77;\r\n"
                    "T,3,______,_,__;2;83.27;\r\n"
                    "T,3,______,_,__;0;500;\r\n"}},
                  "SC receipt");
    // A receipt that was handed over is not marked as printed for this device.
    EXPECT_FALSE(odstampan(z));

    // The 100th receipt is numbered 1; paid in full in cash, the T record has no amount.
    isprazni(to);
    const int z2 = racun();
    stavka(z2, hleb, 1, 3.333, 99.99);
    // 3.333 at 99.99 is 333.26667, which rounds to 333.27, so this payment equals the whole total.
    plati(z2, 4, 333.27);
    k.lngBrojKomande = 100;
    EXPECT_TRUE(k.SC_Odstampaj_Racun(z2));
    ocekujFajlove(fajlovi(to),
                  {{"Racun_1.inp",
                    "S,1,______,_,__;Hleb5;99.99;3.333;1;1;1;0;5;\r\n"
                    "T,1,______,_,__;0;\r\n"}},
                  "SC 100th receipt");
    EXPECT_EQ(k.lngBrojKomande, 2);
    // Without a non-zero payment, or without lines: false, nothing sent.
    isprazni(to);
    const int z3 = racun();
    stavka(z3, hleb, 1, 1, 10);
    // This receipt has a line but its payments are all zero; the one after it has no lines.
    EXPECT_FALSE(k.SC_Odstampaj_Racun(z3));
    EXPECT_FALSE(k.SC_Odstampaj_Racun(racun()));
    EXPECT_TRUE(QDir(to).isEmpty());
    EXPECT_TRUE(poruke.poruke.empty());
}

// Kolibri works in subfolders of its own path and not in the session's Temp and To. The receipt
// goes to Bon, commands to UKasu, and answers in IzKase are removed.
TEST_F(KasaUredjajiDb, KolibriRacunIKomande) {
    sesija().strTipKase = q("Kolibri");
    sesija().lngSirinaFiskalnogIsecka = 30;
    const QString fiskal = koren.filePath(q("fiskal"));
    for (const char* f : {"Temp", "Bon", "IzKase", "UKasu"}) ASSERT_TRUE(QDir(fiskal).mkpath(q(f)));
    sesija().strFiskalPath = fiskal;
    Sql::izvrsi(db(), q("UPDATE Roba SET Rob_Bar_Kod = '8600001234567' WHERE Rob_Id = :r"),
                {{q("r"), mleko}});
    const int djak = artikal("9", "Đak Đorđe", 750, 1);
    const int z = racun();
    stavka(z, mleko, 3, 1, 120);
    stavka(z, sir, 2, 3.333, 99.99);
    stavka(z, kesa, 4, -1, 50);
    stavka(z, hleb, 1, 0, 12.5);
    stavka(z, djak, 1, 2.5, 12.5);
    plati(z, 3, 50);
    plati(z, 4, 70.5);
    Sql::izvrsi(db(), q("UPDATE Zim_Rac SET Zim_Red_Br = 42 WHERE Zim_Id = :z"), {{q("z"), z}});
    {
        QFile star(QDir(fiskal).filePath(q("IzKase/odgovor.txt")));
        // An old answer that has to be gone once the receipt is out.
        ASSERT_TRUE(star.open(QIODevice::WriteOnly));
    }
    clsKasa k;
    EXPECT_TRUE(k.Kolibri_Odstampaj_Racun(z));
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_TRUE(odstampan(z));
    EXPECT_EQ(k.lngBrojKomande, 3);
    EXPECT_TRUE(QDir(fiskal + q("/Temp")).isEmpty());
    EXPECT_TRUE(QDir(fiskal + q("/IzKase")).isEmpty());
    // Name to 30, price 9, quantity 8, "00", barcode or code 13, label 2.
    const auto red = [](const char* naziv, const char* cena, const char* kol, const char* kod,
                        const char* oznaka) -> QByteArray {
        return QByteArray("200") + QByteArray(naziv).leftJustified(30, ' ') + cena + kol + "00" +
               QByteArray(kod).leftJustified(13, ' ') + oznaka + "\r\n";
    };
    // The file name is the receipt number padded to five digits. The line with quantity 0 is left
    // out and the return has a negative price with a positive quantity. D with stroke is written
    // here as Dj or dj. The cheese has no barcode, so its code stands in that field. Card comes
    // before cash, and the last record has no line end.
    ocekujFajlove(
        fajlovi(fiskal + q("/Bon")),
        {{"00042.bon",
          QByteArray("100"
                     "20062026"
                     "093015"
                     "00042"
                     "01\r\n") +
              red("Mleko 2.8% Sabac, tetrapa0012", "000012000", "00001000", "8600001234567", "03") +
              red("Sir, tvrdi & zreliA7", "000009999", "00003333", "A7", "04") +
              red("Kesa77", "-00005000", "00001000", "77", "02") +
              red("Djak Djordje9", "000001250", "00002500", "9", "01") +
              "300"
              "00005000"
              "02\r\n"
              "300"
              "00007050"
              "00"}},
        "Kolibri");

    // Commands: two double quotes for an empty text, "ik" then "di"; the period not sent.
    EXPECT_TRUE(k.Kolibri_Presek_Stanja());
    EXPECT_TRUE(k.Kolibri_Dnevni_Izvestaj());
    ocekujFajlove(fajlovi(fiskal + q("/UKasu")),
                  {{"ps.sys", "\"\""}, {"ik.sys", "\"\""}, {"di.sys", "\"\""}}, "Kolibri commands");
    EXPECT_TRUE(QDir(temp).isEmpty());
    // The method returns true although nothing is sent; only the message tells the user, and the
    // three earlier command files are still the only ones.
    EXPECT_TRUE(k.Kolibri_PeriodicniPregled(februar()));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, q("Periodi~ni pregled nije podr`an za ovu kasu."));
    EXPECT_EQ(fajlovi(fiskal + q("/UKasu")).size(), 3u);

    // A receipt file not handed over: false, not printed.
    const int z2 = racun();
    stavka(z2, hleb, 1, 1, 10);
    // Without the Bon folder there is nowhere to hand the receipt over.
    QDir(fiskal + q("/Bon")).removeRecursively();
    EXPECT_FALSE(k.Kolibri_Odstampaj_Racun(z2));
    EXPECT_FALSE(odstampan(z2));
}

// The transfer program is a script that only starts; the device's end file is made by the
// simulated device while the receipt waits.
TEST_F(KasaUredjajiDb, EuroPrenos) {
    sesija().strTipKase = q("EURO");
    const QString online = onlineEuro();
    ASSERT_FALSE(online.isEmpty());
    const int z = racun();
    stavka(z, sir, 2, 2.5, 120);
    stavka(z, mleko, 3, 3.333, 99.99);
    stavka(z, kesa, 4, -1, 50);
    stavka(z, hleb, 1, 1, 12.5);
    plati(z, 4, 300);
    plati(z, 3, 12.34);
    const QString items = QDir(online).filePath(q("ITEMS.TXT"));
    const QString kraj = QDir(online).filePath(q("Online.err"));
    QByteArray poslato;
    int koraci = 0;
    uredjaj = [&] {
        // Acts on exactly one step. ITEMS.TXT is copied at that moment because the transfer
        // deletes it afterwards, and the end file is what lets the wait finish.
        if (++koraci != 300) return;
        poslato = sadrzajFajla(items);
        QFile f(kraj);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    sesija().lngFiskalSekundi = 5;
    clsKasa k;
    EXPECT_TRUE(k.Handy_PrebaciUFiskalniStampac(z));
    EXPECT_EQ(poslato.toStdString(),
              "1;Sir, tvrdi & z;1;1;5;12000;2500;0\r\n"
              "1;Mleko 2.8% \x8a"
              "ab;1;1;4;9999;3333;0\r\n"
              "1;Hleb;1;1;7;1250;1000;0\r\n"
              "5;1234;2;0;0;\r\n"
              "5;30000;0;0;0;\r\n");
    // Both exchange files are gone and only the program is left, so the next transfer cannot take
    // an old end file for its own.
    EXPECT_TRUE(QDir(online).entryList(QDir::Files) == QStringList{q("comm2A.exe")});
    EXPECT_FALSE(odstampan(z));
    EXPECT_EQ(clsKasa::ArgumentiPrenosa(q("/x/online/")),
              (QStringList{q("/SR"), q("/t"), q("/com:1"), q("/speed:38400"), q("/ecr:11"),
                           q("/num:1"), q("/o:18"), q("/data_file:/x/online/ITEMS.TXT"),
                           q("/err_file:/x/online/Online.err")}));

    // No end file within "Sekundi": false, both files still deleted.
    uredjaj = {};
    mikro = 0;
    EXPECT_FALSE(k.Handy_PrebaciUFiskalniStampac(z));
    // The wait lasts the whole "Sekundi", 5 seconds or 5,000,000 microseconds, before it gives up.
    EXPECT_EQ(mikro, 5000000);
    EXPECT_TRUE(QDir(online).entryList(QDir::Files) == QStringList{q("comm2A.exe")});
    // "Sekundi" 0: not waited for.
    sesija().lngFiskalSekundi = 0;
    mikro = 0;
    EXPECT_TRUE(k.Handy_PrebaciUFiskalniStampac(z));
    // With nothing waited for, the true result says only that the program was started.
    EXPECT_EQ(mikro, 0);
    // A missing program, an unset Online folder, a receipt without lines: false.
    sesija().strEuroPrenos = q("nema.exe");
    EXPECT_FALSE(k.Handy_PrebaciUFiskalniStampac(z));
    EXPECT_TRUE(QDir(online).entryList(QDir::Files) == QStringList{q("comm2A.exe")});
    EXPECT_FALSE(k.Handy_PrebaciUFiskalniStampac(racun()));
    // A program that cannot be started and a receipt without lines are refused without a message;
    // of the failures here only the unset folder shows one.
    EXPECT_TRUE(poruke.poruke.empty());
    sesija().strFiskalOnline = q("?");
    EXPECT_FALSE(k.Handy_PrebaciUFiskalniStampac(z));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, q("strEuroOnline:?"));
}

// Writes the article table for loading the register, then starts the loading program if the user
// agrees. The type has to be "EURO" in capitals; "euro" gets a message and no table.
TEST_F(KasaUredjajiDb, EuroTabelaArtikala) {
    const QString alfa = koren.filePath(q("alfa"));
    ASSERT_TRUE(QDir(koren.path()).mkpath(q("alfa")));
    sesija().strTxtAlpha = alfa;
    sesija().strEuroPunjenje = koren.filePath(q("nema.bat"));
    const QString tplu = QDir(alfa).filePath(q("TPLU.PRS"));
    clsKasa k;
    // Only for "EURO" exactly.
    sesija().strTipKase = q("euro");
    k.NapuniKasuEuro();
    EXPECT_FALSE(QFileInfo::exists(tplu));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, q("Punjenje kase postoji samo za kasu EURO."));
    poruke.poruke.clear();

    sesija().strTipKase = q("EURO");
    // The answer "no" to the question. The table is written all the same, only the loading program
    // is not started, so there is no second message.
    poruke.odgovori = {7};
    k.NapuniKasuEuro();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, q("Kasa"));
    EXPECT_EQ(poruke.poruke[0].tekst, q("Da li je kasa zatvorena ?"));
    const QByteArray tabela = sadrzajFajla(tplu);
    // Rows are looked for one at a time, so their order and any further rows do not matter. Names
    // are cut to 14 characters before the cleaning, which is why "Sir, tvrdi & z" ends as "Sir
    // tvrdi  z". An article without a barcode leaves that field empty.
    for (const char* red : {"0012;Mleko 2.8% Sab;120.00;11110128400;8600001;0000;0000;0000\r\n",
                            "A7;Sir tvrdi  z;99.95;11110128500;;0000;0000;0000\r\n",
                            "77;Kesa;12.50;11110128400;;0000;0000;0000\r\n",
                            "5;Hleb;7.50;11110128100;;0000;0000;0000\r\n"})
        EXPECT_TRUE(tabela.contains(red)) << red << "\n" << tabela.toStdString();
    // "Da": the loading program that is missing is reported.
    poruke.poruke.clear();
    poruke.odgovori = {6};
    k.NapuniKasuEuro();
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[1].tekst, q("Program za punjenje kase nije pokrenut."));
}

// The receipt of the device families: 3.333 kg of "Šunka; dimljena" at 92.49 (20 %), 2 of a name
// in Cyrillic and Serbian Latin letters at 45.505 (10 %), 1 at 10.01 (0 %); card 100.005, cash
// 309.28. On a new database the rates have no fiscal labels; then they have Latin ones, then the
// 20 % rate a Cyrillic one that code page 1250 cannot hold.
class KasaOznakeDb : public KasaUredjajiDb {
  protected:
    void SetUp() override {
        KasaUredjajiDb::SetUp();
        sesija().lngSirinaFiskalnogIsecka = 20;
        fiskal = koren.filePath(q("fiskal"));
        for (const char* f : {"Temp", "Bon", "IzKase", "UKasu"})
            ASSERT_TRUE(QDir(fiskal).mkpath(q(f)));
        sesija().strFiskalPath = fiskal;
        online = onlineEuro();
        ASSERT_FALSE(online.isEmpty());
        sunka = artikal("0042", "Šunka; dimljena", 751, 4);
        kifla = artikal("0043", "Кифла Čađava", 750, 5);
        voda = artikal("0044", "Voda", 750, 1);
    }
    // The arguments go to rates 4, 5 and 1 in that order; the other rates keep the labels given by
    // the base fixture.
    void oznake(const char* s20, const char* s10, const char* s0) {
        for (const auto& [porId, o] : {std::pair{4, s20}, std::pair{5, s10}, std::pair{1, s0}})
            Sql::izvrsi(db(), q("UPDATE Porezi SET Por_Fiskalna_Oznaka = :o WHERE Por_Id = :p"),
                        {{q("o"), q(o)}, {q("p"), porId}});
    }
    // 45.505 and 100.005 have half a hundredth on purpose, so each format shows whether it keeps,
    // cuts or raises it. The lines come to 308.27, 91.01 and 10.01, together 409.29.
    int racunOznaka() {
        const int z = racun();
        stavka(z, sunka, 4, 3.333, 92.49);
        stavka(z, kifla, 5, 2, 45.505);
        stavka(z, voda, 1, 1, 10.01);
        plati(z, 3, 100.005);
        plati(z, 4, 309.28);
        return z;
    }
    // The files a family left: in To, Temp (WINGS), Kolibri's Bon, or EURO's ITEMS.TXT as the
    // device read it.
    Fajlovi predato() {
        Fajlovi m;
        for (const auto& [folder, ime] :
             {std::pair{to, "to/"}, std::pair{temp, "temp/"}, std::pair{bon(), "bon/"}})
            for (const auto& [f, b] : fajlovi(folder)) m[q(ime) + f] = b;
        if (!euro.isEmpty()) m[q("online/ITEMS.TXT")] = euro;
        return m;
    }
    void isprazniSve() {
        for (const QString& f : {to, temp, from, galeb, bon()}) isprazni(f);
        euro.clear();
        // No price handed over yet: each case sees the prices as new.
        Sql::izvrsi(db(), q("DELETE FROM Kase_Poslate_Cene"));
    }

    QString bon() const { return fiskal + q("/Bon"); }

    QString fiskal, online;
    QByteArray euro;
    int sunka = 0, kifla = 0, voda = 0;
};

// GALEB and EURO write groups by the rate's class, whatever the labels: 20 % in the group of the
// general rate, 10 % in the special rate's, 0 % in the zero rate's. The other families write the
// rate's own label: an empty one, or one code page 1250 cannot hold, refuses the receipt before
// anything is written, naming the rate. Files named by folder.
TEST_F(KasaOznakeDb, OznakePoKlasamaStopa) {
    using Radnja = std::function<bool(clsKasa&, int)>;
    // These are the files expected when all labels can be written. GALEB and EURO use them for
    // every state of the labels. Each of the five Cyrillic letters in "Кифла" becomes a question
    // mark, and the label Đ is the single byte \xD0 of code page 1250. 100.005 is kept by GALEB
    // and HCP, cut to 100 by WINGS and SC, and written as 100.06 by BMCP32.
    const struct Porodica {
        const char* tip;
        std::vector<std::pair<const char*, QByteArray>> fajlovi;
    } porodice[] = {
        {"GALEB",
         {{"to/ART_93015.csv", "0042,,1,3,\"Sunka; dimljena 0042\",,92.49,0.00,N,D,N,,P"},
          {"to/ART_93016.csv", "0043,,1,4,\"????? Cadava 0043\",,45.505,0.00,N,N,N,,P"},
          {"to/ART_93017.csv", "0044,,1,1,\"Voda 0044\",,10.01,0.00,N,N,N,,P"},
          {"to/BON_93017.csv",
           "0042,3.333,92.49,0.00,01\r\n"
           "0043,2,45.50,0.00,01\r\n"
           "0044,1,10.01,0.00,01\r\n"},
          {"to/CMD_93017.csv", "10,\"Hvala!\"\r\n"},
          {"to/CMD_93018.csv", "10,\"Prodavnica Durdevac d.o.o. Beograd\"\r\n"},
          {"to/CMD_93019.csv", "20,\"Dobar dan\"\r\n"},
          {"to/PAY_93017.csv", "0.0,100.005,309.28\r\n"}}},
        {"WINGS",
         {{"temp/Racun_10.wng",
           "#OPERATER\r\n"
           "0001\t0000\tAdmin\r\n"
           "#FISKALNI_ISECAK\r\n"
           "0042\tSunka; dimljena 0042\tkg\t3.333\t92.49\t\xD0"
           "\r\n"
           "0043\t????? Cadava 0043\tkom\t2\t45.50\tE\r\n"
           "0044\tVoda 0044\tkom\t1\t10.01\tG\r\n"
           "#PLACANJE\r\n"
           "KARTICA\t100\t\r\n"
           "GOTOVINA\t309.28\t\r\n"}}},
        {"EPSON",
         {{"to/DAT_0001.txt",
           "42    0\xD0"
           "92.49       Sunka; dimljen 0042 kg P1\r\n"
           "43    0E45.5        ????? Cadava 0043   komP1\r\n"
           "44    0G10.01       Voda 0044           komP1\r\n"},
          {"to/KOM_0003.txt", "002Hvala!\r\n"},
          {"to/KOM_0004.txt", "002Prodavnica Durdevac \r\n"},
          {"to/KOM_0005.txt", "003Dobar dan\r\n"},
          {"to/fi0001.txt",
           "0481;0000,0\r\n"
           "052S+42*3.333#92.49\r\n"
           "052S+43*2#45.5\r\n"
           "052S+44*1#10.01\r\n"
           "053D100.00\r\n"
           "053P309.28\r\n"},
          {"to/fi0001a.txt", "056\r\n"}}},
        {"HCP",
         {{"to/ART_93015.DAT",
           "\"ID\",\"-1\",\"0042\",\"\xD0"
           "\",\"Sunka; dimljena 0042\",\"1\",\"92.49\",,\"0\",\"N\",\"N\",\"N\",\"N\"\r\n"
           "\"ID\",\"-1\",\"0043\",\"E\",\"????? Cadava "
           "0043\",\"1\",\"45.505\",,\"0\",\"N\",\"N\",\"N\",\"N\"\r\n"
           "\"ID\",\"-1\",\"0044\",\"G\",\"Voda "
           "0044\",\"1\",\"10.01\",,\"0\",\"N\",\"N\",\"N\",\"N\"\r\n"},
          {"to/BON_93015.DAT",
           "\"42\",\"3.333\",\"92.49\",,\r\n"
           "\"43\",\"2\",\"45.50\",,\r\n"
           "\"44\",\"1\",\"10.01\",,\r\n"},
          {"to/PAY_93015.DAT", "\"309.28\",\"100.005\",\"0\""}}},
        {"BMCP32",
         {{"to/Racun93015.txt",
           "1;\x8A"
           "unka dimljena;\xD0"
           ";92.49;3.333\r\n"
           "2;????? \xC8"
           "a\xF0"
           "ava;E;45.50;2\r\n"
           "3;Voda;G;10.01;1\r\n"
           "\r\n"
           "G;309.29\r\n"
           "K;100.06\r\n"}}},
        {"SC",
         {{"to/Racun_1.inp",
           "S,1,______,_,__;Sunka dimljena0042;92.49;3.333;1;1;\xD0"
           ";0;0042;\r\n"
           "S,1,______,_,__;????? Cadava0043;45.50;2;1;1;E;0;0043;\r\n"
           "S,1,______,_,__;Voda0044;10.01;1;1;1;G;0;0044;\r\n"
           "T,1,______,_,__;1;100;\r\n"
           "T,1,______,_,__;0;309.28;\r\n"}}},
        {"Kolibri",
         {{"bon/00015.bon",
           "100200620260930150001501\r\n"
           "200Sunka; dimljena0042 00000924900003333000042         0\xD0"
           "\r\n"
           "200????? Cadjava0043   00000455000002000000043         0E\r\n"
           "200Voda0044            00000100100001000000044         0G\r\n"
           "3000001000002\r\n"
           "3000003092800"}}},
        {"EURO",
         {{"online/ITEMS.TXT",
           "1;\x8A"
           "unka dimljen;1;1;4;9249;3333;0\r\n"
           "1;????? \xC8"
           "a\xF0"
           "ava;1;1;5;4550;2000;0\r\n"
           "1;Voda;1;1;7;1001;1000;0\r\n"
           "5;10000;2;0;0;\r\n"
           "5;30928;0;0;0;\r\n"}}},
    };
    // Pointers to member functions fit this type because std::function passes its first argument
    // as the object, so the loop below calls any family in the same way.
    const std::map<QString, Radnja> racuni = {
        {q("GALEB"), &clsKasa::METALINK_Odstampaj_Racun},
        {q("WINGS"), &clsKasa::Wings_Fiskalni_Isecak},
        {q("EPSON"), &clsKasa::EPSON_Odstampaj_Racun},
        {q("HCP"), &clsKasa::HCP_Odstampaj_Racun},
        {q("BMCP32"), &clsKasa::BMCP32_Odstampaj_Racun},
        {q("SC"), &clsKasa::SC_Odstampaj_Racun},
        {q("Kolibri"), &clsKasa::Kolibri_Odstampaj_Racun},
        {q("EURO"), &clsKasa::Handy_PrebaciUFiskalniStampac},
    };
    const struct Baza {
        const char* opis;
        const char *s20, *s10, *s0;
        bool oznake;  // every label can be written
    } baze[] = {
        {"new database", "", "", "", false},
        {"labels set", "Đ", "E", "G", true},
        {"a Cyrillic label", "Ђ", "E", "G", false},
    };
    // EURO's transfer: the device reads ITEMS.TXT and leaves its end file.
    uredjaj = [&] {
        const QString items = QDir(online).filePath(q("ITEMS.TXT"));
        // The copy is made once for each receipt: while `euro` holds something, later steps leave
        // it alone, and isprazniSve empties it for the next case.
        if (euro.isEmpty() && QFile::exists(items)) {
            euro = sadrzajFajla(items);
            QFile kraj(QDir(online).filePath(q("Online.err")));
            ASSERT_TRUE(kraj.open(QIODevice::WriteOnly));
        }
    };
    for (const Baza& b : baze) {
        oznake(b.s20, b.s10, b.s0);
        for (const Porodica& p : porodice) {
            const std::string opis = std::string(p.tip) + ", " + b.opis;
            SCOPED_TRACE(opis);
            const QString tip = q(p.tip);
            sesija().strTipKase = tip;
            // EURO needs a wait of at least a second, because the simulated device acts only on
            // waiting steps and would otherwise never read ITEMS.TXT. The others run without the
            // pause, which would move the GALEB names.
            sesija().lngFiskalSekundi = tip == u"EURO" ? 1 : 0;
            isprazniSve();
            poruke.poruke.clear();
            mikro = 0;
            // A new receipt for each family and state, and its number is part of some names. The
            // eight families run once before the labels are set, so WINGS, second in the list, has
            // receipt 10 and Kolibri, seventh, receipt 15. Adding or moving a family changes
            // Racun_10.wng and 00015.bon.
            const int z = racunOznaka();
            clsKasa k;
            const bool uspeh = racuni.at(tip)(k, z);
            if (b.oznake || tip == u"GALEB" || tip == u"EURO") {
                EXPECT_TRUE(uspeh);
                EXPECT_TRUE(poruke.poruke.empty());
                ocekujFajlove(predato(), p.fajlovi, opis.c_str());
            } else {
                EXPECT_FALSE(uspeh);
                // Nothing at all may be left, not even an article file, so the labels of a receipt
                // are checked before its first file.
                EXPECT_TRUE(predato().empty());
                ASSERT_EQ(poruke.poruke.size(), 1u);
                EXPECT_EQ(poruke.poruke[0].naslov, q("Kasa"));
                // On the new database all three rates lack a label, yet there is one message, for
                // the rate of the first line.
                EXPECT_EQ(poruke.poruke[0].tekst,
                          q("Poreska stopa 20 % nema fiskalnu oznaku za ovaj uređaj"));
                EXPECT_FALSE(odstampan(z));
            }
        }
    }
}

// The firm's record not yet loaded: it is loaded, so a firm outside VAT writes group 0.
TEST_F(KasaOznakeDb, FirmaKojaNijeUcitana) {
    // Both values are needed: a record that failed to load and was simply taken as outside VAT
    // would pass with 0 but not with -1.
    for (const int pdv : {0, -1}) {
        SCOPED_TRACE(pdv);
        Sql::izvrsi(db(), q("UPDATE Pravna_Lica SET Pl_PDV = :p WHERE Pl_Id = 1"), {{q("p"), pdv}});
        // Emptying the shared record brings back the state before any firm was loaded, so the
        // question itself has to read it from the database.
        clsKomitent::deljeni().rsJedno = RecordSet();
        EXPECT_EQ(stampaIR::FirmaUPDV(), pdv != 0);
    }
    Sql::izvrsi(db(), q("UPDATE Pravna_Lica SET Pl_PDV = 0 WHERE Pl_Id = 1"));
    // Emptied again, because the loop left the firm loaded as one inside VAT and the receipt would
    // use that copy.
    clsKomitent::deljeni().rsJedno = RecordSet();
    sesija().strTipKase = q("GALEB");
    const int z = racun();
    stavka(z, sunka, 4, 3.333, 92.49);
    plati(z, 4, 308.27);
    clsKasa k;
    EXPECT_TRUE(k.METALINK_Odstampaj_Racun(z));
    ocekujFajlove(fajlovi(to),
                  {{"ART_93015.csv", "0042,,1,0,\"Sunka; dimljena 0042\",,92.49,0.00,N,D,N,,P"},
                   {"PAY_93015.csv", "0.0,0.0,308.27\r\n"},
                   {"BON_93015.csv", "0042,3.333,92.49,0.00,01\r\n"},
                   {"CMD_93015.csv", "10,\"Hvala!\"\r\n"},
                   {"CMD_93016.csv", "10,\"Prodavnica Durdevac d.o.o. Beograd\"\r\n"},
                   {"CMD_93017.csv", "20,\"Dobar dan\"\r\n"}},
                  "GALEB outside VAT");
}

// A device that does not take its files: the hand-off waits, with its progress message, for the
// family's two seconds and stops with the reason; the receipt stays unprinted and its file is
// not replaced. A missing folder is the plain failure.
TEST_F(KasaOznakeDb, UredjajNePreuzima) {
    oznake("Đ", "E", "G");
    sesija().strTipKase = q("SC");
    QStringList napredak;
    // The third function receives the progress text. An empty text means that the waiting is over
    // and the message may go.
    kasa::postaviCekanje({[this] { return mikro; },
                          [this] {
                              mikro += 1000;
                              if (uredjaj) uredjaj();
                          },
                          [&](const QString& t) { napredak << t; }});
    {
        // SC names a receipt by the counter, so the name stays the same however long it waits and
        // only the device can free it. A name made from the time would change after a second.
        QFile star(QDir(to).filePath(q("Racun_1.inp")));
        ASSERT_TRUE(star.open(QIODevice::WriteOnly));
        star.write("staro");
    }
    const int z = racunOznaka();
    clsKasa k;
    EXPECT_FALSE(k.SC_Odstampaj_Racun(z));
    EXPECT_EQ(napredak, (QStringList{q("Čeka se da fiskalni uređaj preuzme podatke..."), q("")}));
    EXPECT_EQ(mikro, 2000000);
    ocekujFajlove(fajlovi(to), {{"Racun_1.inp", "staro"}}, "not taken");
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, q("Fiskalni uređaj ne preuzima podatke"));
    EXPECT_FALSE(odstampan(z));
    // The number is not used up, so the next attempt asks for the same Racun_1.inp, now that the
    // device has taken the old one.
    EXPECT_EQ(k.lngBrojKomande, 1);

    // Taken while it waits: the receipt goes, the message shown and ended.
    napredak.clear();
    mikro = 0;
    uredjaj = [&] {
        // The steps are 1000 microseconds from 0, so 500,000 is met exactly, well inside the two
        // seconds allowed.
        if (mikro == 500000) isprazni(to);
    };
    poruke.poruke.clear();
    EXPECT_TRUE(k.SC_Odstampaj_Racun(z));
    EXPECT_EQ(napredak.size(), 2);
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_TRUE(QFile::exists(QDir(to).filePath(q("Racun_1.inp"))));

    // The folder missing: named, with its path.
    uredjaj = {};
    sesija().strFiskalTo = koren.filePath(q("nema"));
    // The refusal names the folder instead of saying that the device does not take its files.
    EXPECT_FALSE(k.SC_Odstampaj_Racun(z));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst,
              QString::fromUtf8("Folder 'To' fiskalnog uređaja ne postoji: %1")
                  .arg(QDir::toNativeSeparators(koren.filePath(q("nema")))));
}

// The article files on a new database: EURO's table by the rate's class (1, 4 and 5), the name
// without the field separator; SC's articles need the labels and are refused without them.
TEST_F(KasaOznakeDb, ArtikliPoKlasamaStopa) {
    oznake("", "", "");
    const QString alfa = koren.filePath(q("alfa"));
    ASSERT_TRUE(QDir(koren.path()).mkpath(q("alfa")));
    sesija().strTxtAlpha = alfa;
    sesija().strEuroPunjenje = koren.filePath(q("nema.bat"));
    for (const auto& [robId, cena] :
         {std::pair{sunka, 92.49}, std::pair{kifla, 45.505}, std::pair{voda, 10.01}})
        Sql::izvrsi(db(), q("UPDATE Roba SET Rob_Cena = :c WHERE Rob_Id = :r"),
                    {{q("c"), cena}, {q("r"), robId}});
    sesija().strTipKase = q("EURO");
    poruke.odgovori = {7};
    clsKasa k;
    k.NapuniKasuEuro();
    const QByteArray tabela = sadrzajFajla(QDir(alfa).filePath(q("TPLU.PRS")));
    // The name is cut to 14 characters first and then loses its semicolon, which would otherwise
    // start a new field: "Šunka; dimljen" becomes "Sunka dimljen". The price 45.505 is cut to
    // 45.50.
    for (const char* red : {"0042;Sunka dimljen;92.49;11110128400;;0000;0000;0000\r\n",
                            "0043;????? Cadava;45.50;11110128500;;0000;0000;0000\r\n",
                            "0044;Voda;10.01;11110128100;;0000;0000;0000\r\n"})
        EXPECT_TRUE(tabela.contains(red)) << red << "\n" << tabela.toStdString();

    sesija().strTipKase = q("SC");
    poruke.poruke.clear();
    const int z = racunOznaka();
    // The label is checked for the article file as well as for receipts, so this is refused with
    // nothing written.
    EXPECT_FALSE(k.SC_NapraviArtFajl(z));
    EXPECT_TRUE(predato().empty());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, q("Poreska stopa 20 % nema fiskalnu oznaku za ovaj uređaj"));
}

// A device's text conversion never reaches the shared firm record, which the status bar shows:
// after each device's article file and receipt the firm's name keeps its letters.
TEST_F(KasaUredjajiDb, FirmaZadrzavaSlova) {
    const QString naziv = q("Prodavnica \"Đurđevac\" d.o.o., Beograd");
    const struct {
        const char* tip;
        std::function<bool(clsKasa&, int)> stampaj;
    } slucajevi[] = {
        {"SC", [](clsKasa& k, int z) { return k.SC_NapraviArtFajl(z) && k.SC_Odstampaj_Racun(z); }},
        {"BMCP32", [](clsKasa& k, int z) { return k.BMCP32_Odstampaj_Racun(z); }},
        {"EPSON", [](clsKasa& k, int z) { return k.EPSON_Odstampaj_Racun(z); }},
        {"HCP", [](clsKasa& k, int z) { return k.HCP_Odstampaj_Racun(z); }},
        {"GALEB", [](clsKasa& k, int z) { return k.METALINK_Odstampaj_Racun(z); }},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.tip);
        sesija().strTipKase = q(c.tip);
        const int z = racunSaTriStavke();
        clsKasa k;
        isprazni(to);
        c.stampaj(k, z);  // written or refused, the record stays
        // Read from the shared record and not from the database, because a conversion that changed
        // the copy in memory would leave the stored name intact and go unseen there.
        const RecordSet& firma = clsKomitent::deljeni().rsJedno;
        ASSERT_TRUE(firma.IsOpen());
        EXPECT_EQ(firma.value(q("Pl_Naziv")).toString(), naziv);
    }
}

}  // namespace
