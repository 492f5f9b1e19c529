// Sending a period's documents to the agency: the kinds on offer, the driver's branches over
// stand-in writers, and the outgoing invoice writer over a client's database and a transfer
// database (a file of the test's folder; on PostgreSQL the main database serves as both).
#include "core/Izbori.h"
#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "data/DBAccess.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/TestKuka.h"
#include "exchange/prenos/VrsteZaPrenos.h"
#include "exchange/prenos/clsPrenos.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/dokumenti/clsDokument.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SvakaTacka.h"
#include "tests/support/TestRukovalac.h"

#include <QCoreApplication>
#include <QSet>
#include <cmath>
#include <map>
#include <optional>
#include <set>

using namespace zorel;

namespace {

// Adds no behaviour: the using-declarations in its public part let the tests call the driver, the
// period sender and the single-invoice writer directly, without going through an entry point that
// opens and closes the transfer connection.
class ProbnoSlanje : public clsPrenos {
  public:
    using clsPrenos::PosaljiDokumente;
    using clsPrenos::PosaljiIzlazneRacuneZaPeriod;
    using clsPrenos::PosaljiIzlazniRacun;
};

// The period chooser: confirmed or not, with the dates it opened with recorded.
class PeriodProbe {
  public:
    bool potvrdi = true;
    std::optional<QDateTime> od, doDana;  // what the user sets; unset: as it opened
    // Kept apart from the values handed back, so a test can check what the code proposed even when
    // it overrides the dates.
    QDateTime otvorenOd, otvorenDo;
    int prikaza = 0;
    // The opening dates must be copied before the overrides are applied; the other way round
    // otvorenOd and otvorenDo would show the test's own input. The answer goes back through
    // d.blnIzbor, as the dialog has no return value.
    void prikazi(izbori::Dana& d) {
        ++prikaza;
        otvorenOd = d.dtOd;
        otvorenDo = d.dtDo;
        if (od) d.dtOd = *od;
        if (doDana) d.dtDo = *doDana;
        d.blnIzbor = potvrdi;
    }
};

// One goods row. rabat is a percentage: 200 with rabat 10 is expected on the transfer side as 180.
// pros goes to Sir_Pros_Cen.
struct Stavka {
    double kolicina, cena, rabat, pros;
};
// One income row. iznos includes the tax: of the default 1234.56 with 222.46 tax, 1012.10 is left
// without it.
struct Prihod {
    double iznos, porez, nabavna;
};
// Meant for designated initializers, so a case names just what differs from a posted invoice of 10
// June 2026. vrednost and porez are written as given and not computed from stavke or prihodi; a
// case that changes the rows keeps 1234.56 and 222.46 unless it sets them too.
struct Racun {
    int redBr = 1;
    QDate datum{2026, 6, 10};
    int plId = 0;  // 0: the fixture's buyer
    int akviziter = 0;
    std::vector<Stavka> stavke;
    // One row by default, which is why the checks on Prihodi_Rashodi expect exactly one record. A
    // case without income has to pass an empty list explicitly.
    std::vector<Prihod> prihodi{{1234.56, 222.46, 800}};
    double vrednost = 1234.56, porez = 222.46;
    bool proknjizen = true;
};

class SlanjeDb : public test::BazaTest {
  protected:
    // The session is saved after the base's setup and before the first change to it, so TearDown
    // can put back what the base left. The legal person of the client, the agency and the buyer
    // need a place, which mesto() finds or inserts on first use.
    void SetUp() override {
        BazaTest::SetUp();
        staro_ = sesija();
        // Fixes "now" at 20 June 2026, 9:30. The transfer date of a header and the period offered
        // to a business unit are checked against this day.
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 30)); });
        sesija().lngKomId = 1;
        sesija().strPrenos = s("KOMITENT");
        sesija().strServerZaPrenos =
            jePostgres() ? konString() : s("Provider=SQLite;Data Source=") + folder() + s("/p.db");
        // Replaces the dialogs with lambdas and keeps the previous set for TearDown. The lambdas
        // read the members when called, so agencija may still be 0 here and the answers may change
        // between two calls of a test.
        staroRazgovor_ =
            clsPrenos::postaviRazgovor({.izborAgencije = [this] { return agencija; },
                                        .pitanje =
                                            [this](const QString& naslov, const QString& pitanje) {
                                                // The leading "?" tells a question from the "izbor"
                                                // entry of the kinds chooser. Both go to the same
                                                // list, so one comparison checks which dialogs
                                                // appeared and in what order.
                                                tok << s("?") + naslov + u'|' + pitanje;
                                                return odgovor;
                                            },
                                        .izborDana = [this](izbori::Dana& d) { period.prikazi(d); },
                                        .izborZaPrenos =
                                            [this](RecordSet& rsZ, bool blnStavke) {
                                                tok << s("izbor");
                                                EXPECT_TRUE(blnStavke);
                                                // Runs before the answer is returned, so a test can
                                                // untick kinds or goods rows in the record set as a
                                                // user would before confirming.
                                                if (izbor) izbor(rsZ);
                                                return potvrdiIzbor;
                                            }});
        // The client's legal person keeps its seed code "00001", as the transfer database's own
        // firm does.
        Sql::izvrsi(db(),
                    s("UPDATE Pravna_Lica SET Pl_Naziv = 'Klijent', Pl_PIB = '101', Mes_Id = :m "
                      "WHERE Pl_Id = 1"),
                    {{s("m"), mesto()}});
        agencija = pravnoLice("Agencija", "202");
        kupac = pravnoLice("Kupac", "303");
        lager =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Aktivan) "
               "VALUES (1, 1, 'Magacin', 0, -1) RETURNING Zlg_Id");
        artikal =
            id("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
               "(1, 3, 13, 'ART-1', 'Artikal') RETURNING Rob_Id");
    }
    // Runs even when an ASSERT has left the test body early, so everything global is put back
    // here: the hook, the transfer connection, the dialogs, the clock and the session. The dialog
    // lambdas hold this fixture's address and must be gone before it is destroyed. The transfer
    // file lies in the test's folder, so its connection is closed before the base's teardown.
    void TearDown() override {
        TestKuka::resetuj();
        modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
        clsPrenos::postaviRazgovor(staroRazgovor_);
        Sat::postavi({});
        sesija() = staro_;
        BazaTest::TearDown();
    }
    // Also serves INSERT ... RETURNING, where the scalar is the new key. A NULL converts to 0,
    // which mesto() and oznacen() rely on.
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int id(const char* sql, const Sql::Vezivanja& v = {}) { return id(s(sql), v); }
    // min() over no rows gives NULL, read here as 0, and that leads to the insert. Repeated calls
    // therefore share one place instead of adding another each time.
    int mesto() {
        const int m = id("SELECT min(Mes_Id) FROM Mesta WHERE Mes_Postanski_Broj = '11000'");
        return m > 0 ? m
                     : id("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES ('Beograd', "
                          "'11000') RETURNING Mes_Id");
    }
    int pravnoLice(const char* naziv, const char* pib, bool saMestom = true) {
        return id(s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB, Pl_PDV, Pl_Povezano_PL, Mes_Id) "
                    "VALUES (:n, :p, -1, 0, :m) RETURNING Pl_Id"),
                  {{s("n"), s(naziv)},
                   {s("p"), s(pib)},
                   {s("m"), saMestom ? QVariant(mesto()) : QVariant()}});
    }
    // Writes the header first, because goods and income rows need its Zir_Id. Returns that id,
    // which is what the writer and the recorded calls work with.
    int racun(const Racun& r) {
        // The number is the ordinal padded to four digits, so 3 becomes "0003", the form the
        // failure messages show. The due date is 15 days after the invoice's. The note is 120
        // characters, longer than the 100 expected on the transfer side. Zir_Proknjizeno_Fin, the
        // mark for a sent invoice, is not set here.
        const int zir =
            id(s("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Fl_Id_Akviziter, Zir_Red_Br, "
                 "Zir_Br_Dok, Zir_Datum, Zir_Valuta, Zir_Vrednost, Zir_Porez, Zir_Napomena, "
                 "Zir_Proknjizeno) VALUES (1, :l, :p, :a, :r, :b, :d, :v, :vr, :po, :n, :k) "
                 "RETURNING Zir_Id"),
               {{s("l"), lager},
                {s("p"), r.plId > 0 ? r.plId : kupac},
                {s("a"), r.akviziter > 0 ? QVariant(r.akviziter) : QVariant()},
                {s("r"), r.redBr},
                {s("b"), QString::number(r.redBr).rightJustified(4, u'0')},
                {s("d"), QDateTime(r.datum, QTime(0, 0))},
                {s("v"), QDateTime(r.datum.addDays(15), QTime(0, 0))},
                {s("vr"), r.vrednost},
                {s("po"), r.porez},
                {s("n"), QString(120, u'n')},
                {s("k"), r.proknjizen ? -1 : 0}});
        // Numbers the goods rows from 1 in the order of the vector; the expected goods of a case
        // are listed in that same order.
        int rb = 0;
        for (const Stavka& st : r.stavke)
            Sql::izvrsi(db(),
                        s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Red_Br, Sir_Kolicina, "
                          "Sir_Cena, Sir_Rabat, Sir_Pros_Cen, Sir_Porez) VALUES (:z, :r, 3, :b, "
                          ":k, :c, :ra, :p, 0)"),
                        {{s("z"), zir},
                         {s("r"), artikal},
                         {s("b"), ++rb},
                         {s("k"), st.kolicina},
                         {s("c"), st.cena},
                         {s("ra"), st.rabat},
                         {s("p"), st.pros}});
        for (const Prihod& p : r.prihodi)
            Sql::izvrsi(db(),
                        s("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez, "
                          "Ip_Nabavna_Vrednost) VALUES (:z, 13, 3, :i, :p, :n)"),
                        {{s("z"), zir}, {s("i"), p.iznos}, {s("p"), p.porez}, {s("n"), p.nabavna}});
        return zir;
    }
    QSqlDatabase t() const { return modBaza::cnPrenos(); }
    int naPrenosu(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(t(), sql, v).toInt();
    }
    // Reads the mark that takes an invoice off the listing: 0 while unsent, -1 once sent. A NULL
    // also counts as 0.
    int oznacen(int zirId) {
        return id(s("SELECT Zir_Proknjizeno_Fin FROM Zi_Rac WHERE Zir_Id = :z"), {{s("z"), zirId}});
    }
    // Empties the handler's list as it reads it, so each call returns just the messages since the
    // previous one. A message nobody expected stays and shows up at the next check.
    std::vector<QString> poruke() {
        std::vector<QString> v;
        for (const auto& p : rukovalac.poruke) v.push_back(p.naslov + u'|' + p.tekst);
        rukovalac.poruke.clear();
        return v;
    }
    // The client's ids on the transfer database, as the entry sets them.
    void povezi(clsPrenos& p) {
        // Fills p's srv_ ids, which the writer puts into each header. ASSERT needs a function
        // returning void, and on failure it leaves this helper, not the test that called it.
        ASSERT_TRUE(p.PostavljanjeIDova());
        ASSERT_TRUE(poruke().empty());
    }

    test::TestRukovalac rukovalac;
    PeriodProbe period;
    QStringList tok;
    bool odgovor = true;
    bool potvrdiIzbor = true;
    std::function<void(RecordSet&)> izbor;
    int agencija = 0, kupac = 0, lager = 0, artikal = 0;

  private:
    Sesija staro_;
    clsPrenos::Razgovor staroRazgovor_;
};

// The kinds: 24 in list order, each table the ledger map's where the code has an entry.
TEST_F(SlanjeDb, VrsteZaPrenos) {
    // Compared by index, so both the set of kinds and their order are fixed here. A new kind has
    // to be added at the same position as in the list under test.
    const std::vector<std::pair<const char*, const char*>> ocekivane = {
        {"UR", "Zu_Rac"},     {"IR", "Zi_Rac"},      {"AUR", "Zua_Rac"},     {"AIR", "Zia_Rac"},
        {"PIS", "Pisma"},     {"PAZ", "Pazar"},      {"PS", "Zag_Ps"},       {"PREN", "Zag_Pren"},
        {"OTP", "Zi_Otp"},    {"INOTP", "Zint_Otp"}, {"INPRI", "Zint_Pri"},  {"TREB", "Zag_Treb"},
        {"PRED", "Zag_Pred"}, {"RN", "Zag_Nal"},     {"NIV", "Zag_Niv"},     {"INTR", "Zint_Treb"},
        {"RASH", "Zag_Rash"}, {"VIS", "Zag_Visak"},  {"MANJ", "Zag_Manjak"}, {"ULPOV", "Zu_Pov"},
        {"IPOV", "Zi_Pov"},   {"PRI", "Zu_Pri"},     {"I", "Zag_Izv"},       {"MPR", "Zim_Rac"}};
    const auto vrste = prenos::vrsteZaPrenos();
    // Must stop the test on a mismatch, since the loop indexes ocekivane with positions taken from
    // vrste.
    ASSERT_EQ(vrste.size(), ocekivane.size());
    for (size_t i = 0; i < vrste.size(); ++i) {
        SCOPED_TRACE(vrste[i].oznaka);
        EXPECT_EQ(s(vrste[i].oznaka), s(ocekivane[i].first));
        EXPECT_EQ(prenos::tabela(vrste[i]), s(ocekivane[i].second));
        // every listing runs on this database's tables
        RecordSet rs;
        DBAccess dba;
        // Checks that the listing's SQL runs and gives an open record set for the whole of 2026.
        // No documents exist yet, so the rows themselves are tested further down, for outgoing
        // invoices.
        EXPECT_NO_THROW(rs = dba.RunSPReturnRS(
                            prenos::imeListe(vrste[i]),
                            {parametri::firma(), parametri::datum(s("@Od"), QDate(2026, 1, 1)),
                             parametri::datum(s("@Do"), QDate(2026, 12, 31))}));
        EXPECT_TRUE(rs.IsOpen());
    }
    // An unknown code gives a null pointer, not an error; callers have to test for it before using
    // the result.
    EXPECT_EQ(prenos::vrstaZaPrenos(s("MENJ")), nullptr);
    EXPECT_NE(prenos::pisac(s("IR")), nullptr);
    EXPECT_EQ(prenos::brojDokumenta(*prenos::vrstaZaPrenos(s("PAZ"))), s("Paz_Red_Br"));
    EXPECT_EQ(prenos::oznakaPoslatog(*prenos::vrstaZaPrenos(s("I"))), s("Ziz_Proknjizeno"));
    EXPECT_EQ(prenos::oznakaPoslatog(*prenos::vrstaZaPrenos(s("MPR"))), s("Zim_Preneto"));
    EXPECT_TRUE(poruke().empty());

    // The outgoing invoices' listing: the firm's of the period (both days), posted to stock,
    // not yet marked; sorted by date, with the buyer's name.
    const int prvi = racun({.redBr = 1, .datum = QDate(2026, 6, 1)});
    const int zadnji = racun({.redBr = 2, .datum = QDate(2026, 6, 30)});
    // Each of these three fails one condition alone: no. 3 is a day too early, no. 4 is not posted
    // and no. 5 gets the sent mark from the update below. If the listing dropped one of its
    // filters, it would return three rows.
    racun({.redBr = 3, .datum = QDate(2026, 5, 31)});
    racun({.redBr = 4, .datum = QDate(2026, 6, 5), .proknjizen = false});
    const int poslat = racun({.redBr = 5, .datum = QDate(2026, 6, 6)});
    Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zir_Proknjizeno_Fin = -1 WHERE Zir_Id = :z"),
                {{s("z"), poslat}});
    DBAccess dba;
    RecordSet rs =
        dba.RunSPReturnRS(s("s_Zi_Rac_Lista_Za_Prenos"),
                          {parametri::firma(), parametri::datum(s("@Od"), QDate(2026, 6, 1)),
                           parametri::datum(s("@Do"), QDate(2026, 6, 30))});
    ASSERT_EQ(rs.RecordCount(), 2);
    rs.MoveFirst();
    EXPECT_EQ(rs.value(s("Zir_Id")).toInt(), prvi);
    EXPECT_EQ(rs.value(s("Zir_Br_Dok")).toString(), s("0001"));
    EXPECT_EQ(rs.value(s("Pl_Naziv")).toString(), s("Kupac"));
    rs.MoveNext();
    EXPECT_EQ(rs.value(s("Zir_Id")).toInt(), zadnji);
}

// ---- The driver over stand-in writers

struct Poziv {
    QString oznaka;
    int id;
    bool stavke;
    // Compares member by member, so EXPECT_EQ on two vectors checks kind, id, goods flag and the
    // order of the calls at once.
    bool operator==(const Poziv&) const = default;
};

// Puts recording writers in place of those for IR, UR and MPR. The tests see which documents the
// driver hands over, in what order and with or without goods rows, while nothing is written to the
// transfer database. Documents of other kinds would still reach their real writers.
class SlanjeDriverDb : public SlanjeDb {
  protected:
    void SetUp() override {
        SlanjeDb::SetUp();
        // postaviPisca returns the writer it replaces; it is stored under the kind's code for
        // TearDown.
        for (const char* o : {"IR", "UR", "MPR"})
            stari_[o] = prenos::postaviPisca(
                s(o), [this](clsPrenos&, const prenos::VrstaZaPrenos& v, int id, bool stavke) {
                    pozivi.push_back({s(v.oznaka), id, stavke});
                    // A positive result means sent and 0 means failed. Adding 1000 keeps the
                    // returned number apart from the document's own id.
                    return neuspesan.contains(id) ? 0 : 1000 + id;
                });
    }
    void TearDown() override {
        // The recording lambdas hold this fixture's address, and the writers outlive a single
        // test, so the old ones go back first.
        for (auto& [o, p] : stari_) prenos::postaviPisca(s(o.c_str()), p);
        SlanjeDb::TearDown();
    }
    int ulazni(QDate d) {
        return id(s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
                    "Zur_Proknjizeno) VALUES (1, :p, 1, 'U-1', :d, -1) RETURNING Zur_Id"),
                  {{s("p"), kupac}, {s("d"), QDateTime(d, QTime(0, 0))}});
    }
    // rb is at once the ordinal, the document number and the day of June, so it must lie between 1
    // and 30, and rising numbers mean rising dates.
    int maloprodajni(int rb) {
        return id(s("INSERT INTO Zim_Rac (Kom_Id, Zim_Red_Br, Zim_Br_Dok, Zim_Datum, "
                    "Zim_Proknjizeno) VALUES (1, :r, :r, :d, -1) RETURNING Zim_Id"),
                  {{s("r"), rb}, {s("d"), QDateTime(QDate(2026, 6, rb), QTime(0, 0))}});
    }
    std::vector<Poziv> pozivi;
    QSet<int> neuspesan;

  private:
    // Keyed by std::string, so codes are compared by their text and not by the address of a
    // literal.
    std::map<std::string, prenos::Pisac> stari_;
};

// Each case prepares documents and answers, runs the driver once and compares three traces:
// dialogs, writer calls and messages. povezi() isn't needed, since the recording writers don't use
// the transfer ids.
TEST_F(SlanjeDriverDb, GraneSlanja) {
    const QString izvrsen = s("Prenos|Prenos izvr{en!!!");
    struct Slucaj {
        const char* opis;
        std::function<void()> pripremi;  // documents and answers
        QStringList tok;                 // dialog and questions, in order
        // A function and not a ready list: the ids exist only after pripremi has inserted the
        // documents, while the table is built before that.
        std::function<std::vector<Poziv>()> pozivi;
        std::vector<QString> poruke;
    };
    // Shared by the cases through reference captures. A case that needs them assigns them in
    // pripremi, so ids left by an earlier case do no harm.
    std::vector<int> mp, ir;
    int ur = 0;
    const auto prazno = [] { return std::vector<Poziv>{}; };
    // The kinds that have documents decide the dialogs. Retail invoices alone bring just the
    // question; another single kind brings the chooser and then the question; two kinds bring the
    // chooser without a question. A refusal at any of these steps, the period included, ends the
    // run with no call and no message.
    const std::vector<Slucaj> slucajevi = {
        {"samo maloprodajni: samo pitanje, uvek sa stavkama",
         [&] {
             mp = {maloprodajni(1), maloprodajni(2), maloprodajni(3)};
         },
         {s("?Prenos|Maloprodajni ra~uni - 3 za prenos. Jeste li sigurni?")},
         [&] {
             return std::vector<Poziv>{
                 {s("MPR"), mp[0], true}, {s("MPR"), mp[1], true}, {s("MPR"), mp[2], true}};
         },
         {izvrsen}},
        {"samo izlazni: izbor pa pitanje",
         [&] { ir = {racun({.redBr = 1, .datum = QDate(2026, 6, 3)})}; },
         {s("izbor"), s("?Prenos|Izlazni ra~uni - 1 za prenos. Jeste li sigurni?")},
         [&] {
             return std::vector<Poziv>{{s("IR"), ir[0], true}};
         },
         {izvrsen}},
        {"dve vrste: samo izbor, redom datuma",
         [&] {
             ir = {racun({.redBr = 1, .datum = QDate(2026, 6, 1)}),
                   racun({.redBr = 2, .datum = QDate(2026, 6, 9)})};
             ur = ulazni(QDate(2026, 6, 4));
         },
         {s("izbor")},
         [&] {
             // The order is by date across kinds: outgoing of 1 June, incoming of 4 June, outgoing
             // of 9 June. Sending kind by kind would put both outgoing invoices together.
             return std::vector<Poziv>{
                 {s("IR"), ir[0], true}, {s("UR"), ur, true}, {s("IR"), ir[1], true}};
         },
         {izvrsen}},
        {"vrsta iskljucena u izboru, stavke iskljucene",
         [&] {
             ir = {racun({.redBr = 1, .datum = QDate(2026, 6, 1)})};
             ur = ulazni(QDate(2026, 6, 4));
             // Unticks the incoming kind and switches goods rows off everywhere. One kind then
             // remains, yet no question is expected: the two kinds found before the chooser still
             // count.
             izbor = [](RecordSet& rs) {
                 for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
                     if (rs.value(s("Oznaka")) == s("UR")) rs.setValue(s("Prenos"), false);
                     rs.setValue(s("Stavke"), false);
                 }
             };
         },
         {s("izbor")},
         [&] {
             return std::vector<Poziv>{{s("IR"), ir[0], false}};
         },
         {izvrsen}},
        {"nista", [] {}, {}, prazno, {s("Prenos|Nema ni{ta za prenos!")}},
        {"period otkazan",
         [&] {
             racun({});
             period.potvrdi = false;
         },
         {},
         prazno,
         {}},
        {"izbor otkazan",
         [&] {
             racun({});
             potvrdiIzbor = false;
         },
         {s("izbor")},
         prazno,
         {}},
        {"pitanje: Ne",
         [&] {
             maloprodajni(1);
             odgovor = false;
         },
         {s("?Prenos|Maloprodajni ra~uni - 1 za prenos. Jeste li sigurni?")},
         prazno,
         {}},
        {"tip ne postoji",
         [&] {
             // Renames the type so that its lookup fails. The driver has to report it and carry on
             // with the other kinds, hence the second message that there is nothing to send. The
             // loop puts the code back before the next case.
             Sql::izvrsi(db(), s("UPDATE Dokument SET Dok_Oznaka = 'XAUR' WHERE Dok_Oznaka = "
                                 "'AUR'"));
         },
         {},
         prazno,
         {s("Prenos|Dokument AUR ne postoji!!!"), s("Prenos|Nema ni{ta za prenos!")}},
        {"jedan od cetiri neuspesan",
         [&] {
             ir = {racun({.redBr = 1}), racun({.redBr = 2}), racun({.redBr = 3}),
                   racun({.redBr = 4})};
             // The third of four fails. The fourth must still be tried, and the closing message
             // then gives 3 sent and 1 failed instead of the plain success text.
             neuspesan = {ir[2]};
         },
         {s("izbor"), s("?Prenos|Izlazni ra~uni - 4 za prenos. Jeste li sigurni?")},
         [&] {
             return std::vector<Poziv>{{s("IR"), ir[0], true},
                                       {s("IR"), ir[1], true},
                                       {s("IR"), ir[2], true},
                                       {s("IR"), ir[3], true}};
         },
         {s("Prenos.|Neuspe{an prenos!IR - 0003"), s("Prenos|Preneto: 3, neuspe{no: 1.")}},
    };
    sesija().strVrstaDelatnosti = s("BREM");
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // Rows that refer to Zi_Rac through Zir_Id are deleted before their headers.
        for (const char* tabela : {"Ir_Prihodi", "Si_Rac", "Zi_Rac", "Zu_Rac", "Zim_Rac"})
            Sql::izvrsi(db(), s("DELETE FROM ") + s(tabela));
        Sql::izvrsi(db(), s("UPDATE Dokument SET Dok_Oznaka = 'AUR' WHERE Dok_Oznaka = 'XAUR'"));
        // Everything a case may change is reset before pripremi runs, because pripremi sets the
        // answers for its own case. An izbor left over, for instance, would untick incoming
        // invoices in all later cases.
        tok.clear();
        pozivi.clear();
        neuspesan.clear();
        izbor = {};
        odgovor = potvrdiIzbor = period.potvrdi = true;
        period.od = QDateTime(QDate(2026, 6, 1), QTime(0, 0));
        period.doDana = QDateTime(QDate(2026, 6, 30), QTime(0, 0));
        c.pripremi();
        // A new object for each case, so no list loaded by the previous one can be sent again.
        ProbnoSlanje p;
        p.PosaljiDokumente();
        EXPECT_EQ(tok, c.tok);
        EXPECT_EQ(pozivi, c.pozivi());
        // Reading the messages also clears them, so the next case starts with none.
        EXPECT_EQ(poruke(), c.poruke);
    }
}

// The lists: the period a client and a unit are offered, the kinds' rows, the documents by date.
TEST_F(SlanjeDriverDb, ListeZaPrenos) {
    // Behind the goods flag of the MPR row checked below. It is set in lower case, so the
    // comparison must not depend on case.
    sesija().strTipIR = s("selvar");
    const int ir = racun({.redBr = 1, .datum = QDate(2026, 6, 9)});
    const int ur = ulazni(QDate(2026, 6, 4));
    // Without overrides the period stays as the code opened it, so the lists below are loaded with
    // the chooser's own dates.
    period.od.reset();
    period.doDana.reset();
    ProbnoSlanje p;
    p.NapuniListuZaPrenos();
    // a client: the chooser's own year
    EXPECT_FALSE(period.otvorenOd.isValid());
    // every kind, each with its writer (the stock writer's sixteen included)
    ASSERT_EQ(p.rsIzborZaPrenos.RecordCount(), int(prenos::vrsteZaPrenos().size()));
    p.rsIzborZaPrenos.MoveFirst();
    // Reads from the current row at the time of the call, so the same expression gives another
    // kind's values after MoveLast or a reload.
    const auto red = [&](const char* polje) { return p.rsIzborZaPrenos.value(s(polje)); };
    EXPECT_EQ(red("Dokument").toString(), s("Ulazni ra~uni"));
    EXPECT_EQ(red("Red_Br").toInt(), 1);
    EXPECT_EQ(red("Broj").toInt(), 1);
    EXPECT_TRUE(red("Prenos").toBool());
    EXPECT_TRUE(red("Stavke").toBool());  // the type's Prenos_Stavke
    p.rsIzborZaPrenos.MoveLast();
    EXPECT_EQ(red("Oznaka").toString(), s("MPR"));
    // A kind without documents has NULL as its count, not 0, and is not ticked for sending.
    EXPECT_TRUE(red("Broj").isNull());
    EXPECT_FALSE(red("Prenos").toBool());
    EXPECT_TRUE(red("Stavke").toBool());  // "SELVAR"
    ASSERT_EQ(p.rsPrenos.RecordCount(), 2);
    // Red_Br numbers the documents by date over all kinds: the incoming invoice of 4 June is 1 and
    // the outgoing one of 9 June is 2, although the outgoing one was inserted first.
    p.rsPrenos.setSort(s("Red_Br"));
    p.rsPrenos.MoveFirst();
    EXPECT_EQ(p.rsPrenos.value(s("Ident")).toInt(), ur);
    EXPECT_EQ(p.rsPrenos.value(s("Partner")).toString(), s("Kupac"));
    p.rsPrenos.MoveNext();
    EXPECT_EQ(p.rsPrenos.value(s("Ident")).toInt(), ir);
    EXPECT_EQ(p.rsPrenos.value(s("Br_Dok")).toString(), s("0001"));
    EXPECT_EQ(p.rsPrenos.value(s("Red_Br")).toInt(), 2);

    // Goods rows of the invoice kinds switched off for the firm; not confirmed: lists kept.
    clsDokument d;
    d.PodesiDokumentKomitenta(d.NadjiPoOznaci(s("UR")), false, true, false);
    // With the period refused the earlier two documents must remain. The changed goods setting
    // shows only after the confirmed reload that follows.
    period.potvrdi = false;
    p.NapuniListuZaPrenos();
    EXPECT_EQ(p.rsPrenos.RecordCount(), 2);
    period.potvrdi = true;
    p.NapuniListuZaPrenos();
    p.rsIzborZaPrenos.MoveFirst();
    EXPECT_FALSE(red("Stavke").toBool());

    // A business unit: today to today.
    const int pj =
        id("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv, Pj_Adresa) "
           "VALUES (1, 1, 'Radnja', 'Ulica 1') RETURNING Pj_Id");
    // Linking the firm to a unit is enough to change the offered period. The same object p is used
    // again, so the link has to be read at each load and not remembered from the first.
    Sql::izvrsi(db(), s("UPDATE Komitenti SET Pj_Id = :j WHERE Kom_Id = 1"), {{s("j"), pj}});
    p.NapuniListuZaPrenos();
    // The fixed clock says 9:30, but the period starts at midnight: the time of day must be cut
    // off.
    EXPECT_EQ(period.otvorenOd, QDateTime(QDate(2026, 6, 20), QTime(0, 0)));
    EXPECT_EQ(period.otvorenDo, QDateTime(QDate(2026, 6, 20), QTime(0, 0)));
    EXPECT_TRUE(poruke().empty());
}

// The entries: the client's only with "KOMITENT"; a cancel sends nothing and closes the
// connection all the same.
TEST_F(SlanjeDriverDb, Ulazi) {
    racun({});
    // With this value the client's entry has to return before the period chooser, so the count of
    // shown dialogs stays 0 and no connection is left open.
    sesija().strPrenos = s("AGENCIJA");
    clsPrenos().PrenosOdKomitentaNaServer();
    EXPECT_EQ(period.prikaza, 0);
    EXPECT_FALSE(modBaza::cnPrenos().isOpen());
    clsPrenos().PrenosOdPoslovneJediniceNaServerZaPrenos();  // not a unit
    EXPECT_EQ(period.prikaza, 0);
    sesija().strPrenos = s("KOMITENT");
    // Refuses at the kinds chooser, after the period was confirmed. That is late enough for the
    // documents to be loaded, so the empty list of calls shows that the refusal itself stopped the
    // sending.
    potvrdiIzbor = false;
    clsPrenos().PrenosOdKomitentaNaServer();
    EXPECT_EQ(period.prikaza, 1);
    EXPECT_EQ(tok, QStringList{s("izbor")});
    EXPECT_TRUE(pozivi.empty());
    EXPECT_FALSE(modBaza::cnPrenos().isOpen());
    EXPECT_TRUE(poruke().empty());
}

// ---- The outgoing invoice writer

TEST_F(SlanjeDb, IzlazniRacun) {
    ProbnoSlanje p;
    povezi(p);
    // The client's legal person, code "00001" as the transfer database's own, is there without
    // a code.
    if (!jePostgres()) {
        EXPECT_TRUE(
            Sql::skalar(t(), s("SELECT Pl_Sifra FROM Pravna_Lica WHERE Pl_PIB = '101'")).isNull());
    }
    // Looked up on the transfer database, because ids there may differ from the client's. Headers
    // must carry that side's type id.
    const int dokIR = naPrenosu(s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'IR'"));
    const int agent =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Fl_JMBG) VALUES "
           "('Petrovic', 'Pera', ' 0101990 ') RETURNING Fl_Id");
    const int bezJmbg =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Bez', 'Broja') "
           "RETURNING Fl_Id");
    const int bezPib = pravnoLice("Bez PIB-a", "");
    // Has a PIB but does not exist on the transfer database. Together with the failing search this
    // brings about the case of a buyer who cannot be carried over.
    const int nigde = pravnoLice("Nigde", "909");
    struct Slucaj {
        const char* opis;
        Racun racun;
        bool stavke;
        bool poslat;
        std::vector<QString> poruke;
        std::vector<std::pair<double, double>> roba;  // quantity out, selling price
        // Unset means no row in Dodatni_Podaci. An empty string means a row with an empty value,
        // as for an agent without the number. The agent's stored number has spaces around it and
        // is expected trimmed.
        std::optional<QString> jmbg;
        bool bezMapiranja = false;  // the partner search on the transfer database fails
    };
    const auto odbijen = [](const char* broj) -> QString {
        return s("Prenos|Ra~un br. ") + s(broj) + s(" nije uspe{no prenet!");
    };
    // The selling price is the price less the discount: 200 less 10 % is 180, and 99.99 less 12.5
    // % is 99.99 x 0.875 = 87.49125. The sent cases share the default buyer, and the refused ones
    // check the message for their own reason followed by the general one from odbijen.
    const std::vector<Slucaj> slucajevi = {
        {"200 uz rabat 10",
         {.redBr = 1, .stavke = {{1, 200, 10, 150}}},
         true,
         true,
         {},
         {{1, 180}},
         std::nullopt},
        {"3,333 po 99,99 uz 12,5 %; agent",
         {.redBr = 2, .akviziter = agent, .stavke = {{3.333, 99.99, 12.5, 50.01}, {2, 10, 0, 5}}},
         true,
         true,
         {},
         {{3.333, 87.49125}, {2, 10}},
         s("0101990")},
        {"bez robe: vrednosti bez lagera; agent bez JMBG",
         {.redBr = 3, .akviziter = bezJmbg},
         true,
         true,
         {},
         {},
         s("")},
        {"stavke iskljucene",
         {.redBr = 4, .stavke = {{1, 200, 10, 150}}},
         false,
         true,
         {},
         {},
         std::nullopt},
        {"kupac bez PIB-a",
         {.redBr = 5, .plId = bezPib},
         true,
         false,
         {QCoreApplication::applicationName() + s("|Problem s PIM-om."), odbijen("0005")},
         {},
         std::nullopt},
        {"kupac ne moze na prenos",
         {.redBr = 6, .plId = nigde},
         true,
         false,
         {s("Prenos|Pravno lice Nigde nije uspe{no preneto!"), odbijen("0006")},
         {},
         std::nullopt,
         true},
        {"bez prihoda",
         {.redBr = 7, .prihodi = {}},
         true,
         false,
         {s("Prenos|IR 7 nije uspe{no prenet!"), odbijen("0007")},
         {},
         std::nullopt},
    };
    // Expected ordinal of the next header. It is raised in the checks of a sent invoice, which a
    // refused one skips, so a refusal uses up no number.
    int redBr = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int zir = racun(c.racun);
        // Counted before the call, so that a refused invoice can be shown to have left no header
        // behind.
        const int zaglavlja = naPrenosu(s("SELECT count(*) FROM Zag_Prenos"));
        std::optional<Procedura> staraPretraga;
        // The search is replaced for this one call and put back right after it, before any check,
        // so the following cases and queries use the real procedure.
        if (c.bezMapiranja)
            staraPretraga = KatalogProcedura::zameni(s("s_PL_Daj_ID_Po_PIBu"), [](PozivProcedure&) {
                throw Greska(s("Baza"), s("veza prekinuta"));
            });
        const int zprn = p.PosaljiIzlazniRacun(zir, c.stavke);
        if (staraPretraga) KatalogProcedura::zameni(s("s_PL_Daj_ID_Po_PIBu"), *staraPretraga);
        std::vector<QString> v = poruke();
        // the failed search's own report comes first
        if (c.bezMapiranja && v.size() > c.poruke.size())
            v.erase(v.begin(), v.end() - long(c.poruke.size()));
        EXPECT_EQ(v, c.poruke);
        if (!c.poslat) {
            // Refusal is all or nothing: -1 as the result, no mark, so the listing offers the
            // invoice again, and no new header.
            EXPECT_EQ(zprn, -1);
            EXPECT_EQ(oznacen(zir), 0);
            EXPECT_EQ(naPrenosu(s("SELECT count(*) FROM Zag_Prenos")), zaglavlja);
            continue;
        }
        // The queries below look everything up by this id, so going on without a real one would
        // only produce misleading failures.
        ASSERT_GT(zprn, 0);
        EXPECT_NE(oznacen(zir), 0);
        const RecordSet z =
            Sql::upit(t(), s("SELECT * FROM Zag_Prenos WHERE Zprn_Id = :z"), {{s("z"), zprn}});
        ASSERT_EQ(z.RecordCount(), 1);
        const auto h = [&](const char* k) { return z.value(s(k)); };
        EXPECT_EQ(h("Agn_Id").toInt(), p.srv_lngAgnId);
        EXPECT_EQ(h("Pl_Id_Komitenta").toInt(), p.srv_lngPlIdKomitenta);
        EXPECT_EQ(h("Dok_Id").toInt(), dokIR);
        // The buyer is matched by PIB. Its id on the transfer database, not the local kupac,
        // belongs in the header.
        EXPECT_EQ(h("Pl_Id").toInt(),
                  naPrenosu(s("SELECT Pl_Id FROM Pravna_Lica WHERE Pl_PIB = '303'")));
        EXPECT_EQ(h("Zprn_Red_Br").toInt(), ++redBr);
        EXPECT_EQ(h("Zprn_Dok_Red_Br").toInt(), c.racun.redBr);
        EXPECT_EQ(h("Zprn_Dok_Datum").toDateTime().date(), c.racun.datum);
        EXPECT_EQ(h("Zprn_Dok_Datum_Valute").toDateTime().date(), c.racun.datum.addDays(15));
        EXPECT_EQ(h("Zprn_Datum_Prenosa").toDateTime().date(), QDate(2026, 6, 20));
        // The note of 120 characters has to be cut to its first 100.
        EXPECT_EQ(h("Zprn_Napomena").toString(), QString(100, u'n'));
        // The values as the document's descriptor gives them, in order, to the cent; a value
        // without location carries none.
        const auto lokalne = dokumenti::citajKnjizneVrednosti(s("IR"), zir);
        ASSERT_TRUE(lokalne.has_value());
        RecordSet sv =
            Sql::upit(t(),
                      s("SELECT s.*, k.Ke_Naziv FROM Stv_Prenos s JOIN Knjizni_Elementi k ON "
                        "k.Ke_Id = s.Ke_Id WHERE s.Zprn_Id = :z ORDER BY s.Sprn_Id"),
                      {{s("z"), zprn}});
        // Must hold before the loop, which moves through the local values and the sent rows in
        // step, one MoveNext for each value.
        ASSERT_EQ(sv.RecordCount(), int(lokalne->size()));
        bool bezLagera = false;
        sv.MoveFirst();
        for (const dokumenti::KnjiznaVrednost& lv : *lokalne) {
            EXPECT_EQ(sv.value(s("Ke_Naziv")).toString(), lv.element);
            EXPECT_EQ(sv.value(s("Sprn_Vrednost")).toDouble(), std::round(lv.vrednost * 100) / 100);
            // Compares just whether a location is present, since its id may differ between the two
            // databases. A NULL reads as 0 and so counts as none.
            EXPECT_EQ(sv.value(s("Zlg_Id")).toInt() > 0, lv.zlgId > 0);
            bezLagera |= lv.zlgId <= 0;
            sv.MoveNext();
        }
        if (c.racun.stavke.empty()) {
            // a service invoice: the buyer 1,234.56, without tax 1,012.10 and tax 222.46
            std::multiset<double> iznosi;
            // A multiset keeps repeated amounts, so a count of one also shows that no value was
            // entered twice. 1234.56 less 222.46 gives the 1012.10 looked for.
            for (const auto& lv : *lokalne) iznosi.insert(std::round(lv.vrednost * 100) / 100);
            EXPECT_EQ(iznosi.count(1234.56), 1u);
            EXPECT_EQ(iznosi.count(1012.10), 1u);
            EXPECT_EQ(iznosi.count(222.46), 1u);
            EXPECT_TRUE(bezLagera);
        }
        const RecordSet pr =
            Sql::upit(t(), s("SELECT * FROM Prihodi_Rashodi WHERE Zprn_Id = :z"), {{s("z"), zprn}});
        ASSERT_EQ(pr.RecordCount(), 1);
        EXPECT_EQ(pr.value(s("Pr_Iznos")).toDouble(), 1234.56);
        EXPECT_EQ(pr.value(s("Pr_Porez")).toDouble(), 222.46);
        EXPECT_EQ(pr.value(s("Pr_Nabavna_Vrednost")).toDouble(), 800);
        EXPECT_EQ(pr.value(s("Pr_Duguje_Iznos")).toDouble(), 0);
        RecordSet roba = Sql::upit(t(),
                                   s("SELECT * FROM Stv_Roba WHERE Zprn_Id = :z ORDER BY "
                                     "Stvr_Id"),
                                   {{s("z"), zprn}});
        ASSERT_EQ(roba.RecordCount(), int(c.roba.size()));
        // An invoice sent without goods gives an empty record set, so there is no first row to
        // move to and the loop does not run.
        if (!c.roba.empty()) roba.MoveFirst();
        for (const auto& [kol, cena] : c.roba) {
            EXPECT_EQ(roba.value(s("Stvr_Sifra")).toString(), s("ART-1"));
            EXPECT_EQ(roba.value(s("Stvr_Kol_Izl")).toDouble(), kol);
            EXPECT_EQ(roba.value(s("Stvr_Kol_Ul")).toDouble(), 0);
            // The tolerance absorbs floating-point noise but not rounding: 87.49 in place of
            // 87.49125 would be off by more than a thousandth and fail.
            EXPECT_NEAR(roba.value(s("Stvr_Prod_Cena")).toDouble(), cena, 1e-9);
            roba.MoveNext();
        }
        const RecordSet dp =
            Sql::upit(t(), s("SELECT * FROM Dodatni_Podaci WHERE Zprn_Id = :z"), {{s("z"), zprn}});
        ASSERT_EQ(dp.RecordCount(), c.jmbg ? 1 : 0);
        if (c.jmbg) {
            EXPECT_EQ(dp.value(s("Dp_Polje")).toString(), s("JMBG"));
            EXPECT_EQ(dp.value(s("Dp_Vrednost")).toString(), *c.jmbg);
        }
    }
    // The price unrounded: 3.333 x 99.99 less 12.5 %.
    EXPECT_DOUBLE_EQ(naPrenosu(s("SELECT count(*) FROM Stv_Roba WHERE Stvr_Prod_Cena > 87.4912 "
                                 "AND Stvr_Prod_Cena < 87.4913")),
                     1);
    // An invoice the listing still offers is written again.
    const int zir = racun({.redBr = 9});
    // The writer itself does not look at the mark, so a second call makes a second header with a
    // higher id. Keeping sent invoices out is the listing's job.
    const int prvi = p.PosaljiIzlazniRacun(zir, true);
    const int drugi = p.PosaljiIzlazniRacun(zir, true);
    EXPECT_GT(prvi, 0);
    EXPECT_GT(drugi, prvi);
    // The period's posted and unmarked invoices, without goods rows.
    const int u_periodu =
        racun({.redBr = 10, .datum = QDate(2026, 7, 2), .stavke = {{1, 5, 0, 1}}});
    // July holds just this invoice, as the others are from June. The empty QTime gives midnight on
    // a valid date. The invoice does have a goods row, so the zero count below shows that the
    // period sender leaves goods out.
    p.PosaljiIzlazneRacuneZaPeriod(QDateTime(QDate(2026, 7, 1), QTime()),
                                   QDateTime(QDate(2026, 7, 31), QTime()));
    EXPECT_NE(oznacen(u_periodu), 0);
    EXPECT_EQ(naPrenosu(s("SELECT count(*) FROM Stv_Roba r JOIN Zag_Prenos z ON z.Zprn_Id = "
                          "r.Zprn_Id WHERE z.Zprn_Dok_Red_Br = 10")),
              0);
    EXPECT_TRUE(poruke().empty());
}

// Whole or nothing: after each failing call the transfer records and the invoice's mark are as
// before; then the invoice goes whole.
TEST_F(SlanjeDb, IzlazniRacunCeoIliNista) {
    // Used just to fetch the ids, once and outside the repeated run, so that failures are raised
    // in the writing of the invoice and not in the setup of the connection.
    ProbnoSlanje veza;
    povezi(veza);
    const int agent =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Fl_JMBG) VALUES "
           "('Petrovic', 'Pera', '0101990710001') RETURNING Fl_Id");
    const int zir =
        racun({.akviziter = agent, .stavke = {{3.333, 99.99, 12.5, 50}, {1, 200, 10, 1}}});
    // The state as one text: the invoice's mark, then the record counts of the five transfer
    // tables in this order. Untouched it reads "0 0 0 0 0 0", and anything a failed attempt left
    // behind would change it.
    const auto otisak = [&] {
        QString o = QString::number(oznacen(zir));
        for (const char* tabela :
             {"Zag_Prenos", "Stv_Prenos", "Stv_Roba", "Prihodi_Rashodi", "Dodatni_Podaci"})
            o += u' ' + QString::number(naPrenosu(s("SELECT count(*) FROM ") + s(tabela)));
        return o;
    };
    const int tacaka = test::uSvakojTacki(otisak, [&] {
        // Each attempt gets a new object with just the three ids copied in, so nothing held in
        // memory by a failed attempt can help or disturb the next.
        ProbnoSlanje p;
        p.srv_lngAgnId = veza.srv_lngAgnId;
        p.srv_lngPlIdKomitenta = veza.srv_lngPlIdKomitenta;
        p.srv_lngKomId = veza.srv_lngKomId;
        const bool uspelo = p.PosaljiIzlazniRacun(zir, true) > 0;
        // The failed attempts are expected to report errors. Their texts are not under test here
        // and are dropped.
        rukovalac.poruke.clear();
        return uspelo;
    });
    // Makes sure that failures were really raised along the way: with no points found, the state
    // would be unchanged for a trivial reason.
    EXPECT_GT(tacaka, 5);
    const QStringList o = otisak().split(u' ');
    // In order: marked, one header, the posting values, two goods rows, one income row and the
    // agent's row. The number of values depends on the invoice's descriptor, so that place is
    // compared with itself and then only required to be above zero.
    EXPECT_EQ(o, (QStringList{s("-1"), s("1"), o.value(2), s("2"), s("1"), s("1")}));
    EXPECT_GT(o.value(2).toInt(), 0);
}

}  // namespace
