// Sending stock documents through the one stock writer: the header by the kind's fixed columns,
// the refusal of a document already sent (unless "SELVAR" or "BREM"), each value's own location,
// the lines and the kind's additional data, the ledger flag as the mark; over a client's database
// and a transfer database (a file of the test's folder; on PostgreSQL the main database serves as
// both).
#include "core/Sat.h"
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/TestKuka.h"
#include "exchange/prenos/clsPrenos.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SvakaTacka.h"
#include "tests/support/TestRukovalac.h"

#include <array>
#include <map>
#include <optional>

using namespace zorel;

namespace {

// The using-declaration in a public section makes PosaljiRobniDokument callable from the tests.
// Nothing is overridden, so each call runs the base class's own code.
class PisacRobnih : public clsPrenos {
  public:
    using clsPrenos::PosaljiRobniDokument;
};

// Each test gets one client firm, an agency, a partner, two locations and one article from SetUp.
// The tests then connect with povezi, insert their documents, send them, and compare rows read
// through t() with rows read through db().
class SlanjeRobnihDb : public test::BazaTest {
  protected:
    // The order matters: the session is copied after the base setup and before any change, so
    // TearDown can put it back whole. The place is inserted before the legal persons, because
    // pravnoLice writes mesto_ into each of them.
    void SetUp() override {
        BazaTest::SetUp();
        staro_ = sesija();
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 30)); });
        sesija().lngKomId = 1;
        sesija().strPrenos = s("KOMITENT");
        // Both settings start empty, so a second sending is refused by default. The test of the
        // exemptions sets them itself.
        sesija().strTipIR.clear();
        sesija().strVrstaDelatnosti.clear();
        sesija().strServerZaPrenos =
            jePostgres() ? konString() : s("Provider=SQLite;Data Source=") + folder() + s("/p.db");
        // The callback captures the fixture and reads agencija when it is called, so it may be
        // installed before agencija gets its value below. The earlier callbacks are kept because
        // this one must not outlive the fixture.
        staroRazgovor_ = clsPrenos::postaviRazgovor({.izborAgencije = [this] { return agencija; }});
        mesto_ =
            id("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES ('Beograd', "
               "'11000') RETURNING Mes_Id");
        // The client firm gets PIB 101, the agency 202 and the partner 303. They differ so that a
        // legal person can be told apart in the transfer database by PIB alone.
        Sql::izvrsi(db(),
                    s("UPDATE Pravna_Lica SET Pl_Naziv = 'Klijent', Pl_PIB = '101', Mes_Id = :m "
                      "WHERE Pl_Id = 1"),
                    {{s("m"), mesto_}});
        agencija = pravnoLice("Agencija", "202");
        partner = pravnoLice("Partner", "303");
        // The ordinals 4 and 9 differ, so a sending that swapped source and destination would be
        // seen in the additional data.
        lager = noviLager(4, "Radnja");
        izvor = noviLager(9, "Magacin");
        artikal =
            id("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
               "(1, 3, 13, 'ART-1', 'Artikal') RETURNING Rob_Id");
    }
    // The transfer connection is closed and the callbacks, clock and session are put back while
    // the fixture still exists. The base teardown runs last, mirroring SetUp, where it runs first.
    void TearDown() override {
        TestKuka::resetuj();
        modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
        clsPrenos::postaviRazgovor(staroRazgovor_);
        Sat::postavi({});
        sesija() = staro_;
        BazaTest::TearDown();
    }
    // Serves both INSERT ... RETURNING and plain SELECT on the client's database, giving the first
    // value as an int. A null value becomes 0, so 0 also stands for "nothing there".
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int id(const char* sql, const Sql::Vezivanja& v = {}) { return id(s(sql), v); }
    int pravnoLice(const char* naziv, const char* pib) {
        return id(s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB, Pl_PDV, Pl_Povezano_PL, Mes_Id) "
                    "VALUES (:n, :p, -1, 0, :m) RETURNING Pl_Id"),
                  {{s("n"), s(naziv)}, {s("p"), s(pib)}, {s("m"), mesto_}});
    }
    // Returns the row's Zlg_Id, while rbr is stored as Zlg_Red_Br. The two must not be mixed up:
    // documents refer to the id, but the additional data sent carry the ordinal.
    int noviLager(int rbr, const char* naziv) {
        return id(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
                    "Zlg_Aktivan) VALUES (1, :r, :n, 0, -1) RETURNING Zlg_Id"),
                  {{s("r"), rbr}, {s("n"), s(naziv)}});
    }
    // Midnight of a day in June 2026. The day must be 1 to 30, since QDate gives an invalid date
    // for anything else.
    static QDateTime dan(int d) { return QDateTime(QDate(2026, 6, d), QTime(0, 0)); }
    QSqlDatabase t() const { return modBaza::cnPrenos(); }
    // The counterpart of id() for the transfer database. On SQLite the two read different files,
    // so picking the wrong helper checks the wrong side.
    QVariant naPrenosu(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(t(), sql, v);
    }
    // Counts every header in the transfer database, not just this test's, so callers compare a
    // count before with a count after.
    int brojZaglavlja() { return naPrenosu(s("SELECT count(*) FROM Zag_Prenos")).toInt(); }
    // Table and column names cannot be bound as SQL parameters, so they are joined into the text
    // and must be literals from the tests; only the id is bound. The cursor is left on the first
    // row, so callers can read values at once.
    RecordSet redovi(const char* tabela, int zprn, const char* red) {
        RecordSet rs = Sql::upit(
            t(), s("SELECT * FROM ") + s(tabela) + s(" WHERE Zprn_Id = :z ORDER BY ") + s(red),
            {{s("z"), zprn}});
        if (rs.RecordCount() > 0) rs.MoveFirst();
        return rs;
    }
    // Keyed by field name, so the comparison does not depend on the order in which the rows were
    // written. If a field came twice, the row with the higher Dp_Id would win.
    std::map<QString, QString> dodatni(int zprn) {
        std::map<QString, QString> m;
        RecordSet rs = redovi("Dodatni_Podaci", zprn, "Dp_Id");
        for (; rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext())
            m[rs.value(s("Dp_Polje")).toString()] = rs.value(s("Dp_Vrednost")).toString();
        return m;
    }
    // Reads one column of a document in the client's database, not the transfer one. Callers test
    // the mark against 0, so any nonzero value counts as set.
    int zastavica(const char* tabela, const char* kljuc, const char* kolona, int idDok) {
        return id(s("SELECT ") + s(kolona) + s(" FROM ") + s(tabela) + s(" WHERE ") + s(kljuc) +
                      s(" = :z"),
                  {{s("z"), idDok}});
    }
    // Gives each message as "title|text" and empties the collector, so a call covers only what
    // came since the previous call. A message left unread would turn up in the next check.
    std::vector<QString> poruke() {
        std::vector<QString> v;
        for (const auto& p : rukovalac.poruke) v.push_back(p.naslov + u'|' + p.tekst);
        rukovalac.poruke.clear();
        return v;
    }
    // Has to run before the first sending. A failed ASSERT leaves only this helper, and the test
    // body goes on after it.
    void povezi(clsPrenos& p) {
        ASSERT_TRUE(p.PostavljanjeIDova());
        ASSERT_TRUE(poruke().empty());
    }
    // Each value as the descriptor gives it against its row sent: a location where the value
    // has one, mapped to the sending firm's location of the same ordinal; 0 where it has none.
    void proveriVrednosti(const char* kod, int idDok, int zprn) {
        const dokumenti::OpisDokumenta* opis = dokumenti::nadji(s(kod));
        // A kind without a descriptor, or whose descriptor has no book values, is given an empty
        // list, so it must have sent no Stv_Prenos rows. An empty optional is kept for a failed
        // reading, which the next ASSERT catches before the list is used.
        const auto lokalne =
            opis && opis->knjizneVrednosti
                ? dokumenti::citajKnjizneVrednosti(s(kod), idDok)
                : std::optional<dokumenti::VrednostiDokumenta>(dokumenti::VrednostiDokumenta{});
        ASSERT_TRUE(lokalne.has_value());
        RecordSet sv = redovi("Stv_Prenos", zprn, "Sprn_Id");
        // The loop below walks both lists side by side, the n-th row by Sprn_Id against the n-th
        // value, so the counts have to agree before it starts.
        ASSERT_EQ(sv.RecordCount(), int(lokalne->size()));
        for (const dokumenti::KnjiznaVrednost& lv : *lokalne) {
            const int zlg = sv.value(s("Zlg_Id")).toInt();
            // Location ids belong to their own database and may differ, so first only the presence
            // of a location is compared, then the ordinal each id leads to on its own side.
            EXPECT_EQ(zlg > 0, lv.zlgId > 0);
            if (lv.zlgId > 0)
                EXPECT_EQ(naPrenosu(s("SELECT Zlg_Red_Br FROM Zag_Lag WHERE Zlg_Id = :z"),
                                    {{s("z"), zlg}})
                              .toInt(),
                          id(s("SELECT Zlg_Red_Br FROM Zag_Lag WHERE Zlg_Id = :z"),
                             {{s("z"), lv.zlgId}}));
            EXPECT_EQ(sv.value(s("Pl_Id")).toInt(), 0);
            EXPECT_EQ(sv.value(s("Tur_Id")).toInt(), 0);
            sv.MoveNext();
        }
    }
    // Inserts a note with one line and returns its Zo_Id. Zo_Proknjizeno_Fin is left out of the
    // INSERT so that a sending can be seen to set it. The blanks around ' otp ' and ' Pera ' are
    // deliberate: the tests expect "otp" and "Pera".
    int otpremnica(const char* broj) {
        // The warehouse is made with the first note and shared by later ones in the same test; 0
        // means it does not exist yet. Its ordinal 7 is what the additional data must show.
        if (mag == 0)
            mag =
                id("INSERT INTO Magacini (Kom_Id, Mag_Red_Br, Mag_Naziv) VALUES (1, 7, 'M7') "
                   "RETURNING Mag_Id");
        const int zo =
            id(s("INSERT INTO Zi_Otp (Kom_Id, Zlg_Id, Mag_Id, Pl_Id, Zo_Red_Br, "
                 "Zo_Br_Dok, Zo_Datum, Zo_Napomena, Zo_Robu_Primio, Zo_Broj_Vozila, "
                 "Zo_Proknjizeno_Rob) VALUES (1, :l, :m, :p, :r, :b, :d, ' otp ', ' Pera ', "
                 "'BG-1', -1) RETURNING Zo_Id"),
               {{s("l"), lager},
                {s("m"), mag},
                {s("p"), partner},
                {s("r"), redBrOtp++},
                {s("b"), s(broj)},
                {s("d"), dan(8)}});
        // Three decimals in the quantity and cents in the price would reveal rounding on the way:
        // 3.333 and 99.99 must arrive unchanged.
        Sql::izvrsi(db(),
                    s("INSERT INTO Si_Otp (Zo_Id, Rob_Id, So_Red_Br, So_Kolicina, So_Pros_Cena, "
                      "So_Prod_Cena) VALUES (:z, :r, 1, 3.333, 50, 99.99)"),
                    {{s("z"), zo}, {s("r"), artikal}});
        return zo;
    }

    test::TestRukovalac rukovalac;
    int agencija = 0, partner = 0, lager = 0, izvor = 0, artikal = 0, mag = 0;
    int redBrOtp = 3;  // each note its own ordinal

  private:
    int mesto_ = 0;
    Sesija staro_;
    clsPrenos::Razgovor staroRazgovor_;
};

// A delivery note sent with its lines, its partner, the warehouse's ordinal and its texts; sent
// again it is refused with both messages and no second header, unless the layout is "SELVAR" or
// the business kind "BREM".
TEST_F(SlanjeRobnihDb, OtpremnicaDvaPuta) {
    PisacRobnih p;
    povezi(p);
    const int zo = otpremnica("O-1");
    const int zprn = p.PosaljiRobniDokument(s("OTP"), zo, true);
    // Checked before the returned id, so that when a sending fails the output also shows the
    // messages it gave.
    EXPECT_EQ(poruke(), std::vector<QString>{});
    ASSERT_GT(zprn, 0);
    const RecordSet z = redovi("Zag_Prenos", zprn, "Zprn_Id");
    // The partner is looked up by PIB in the transfer database, because its Pl_Id there need not
    // be the client's.
    EXPECT_EQ(z.value(s("Pl_Id")).toInt(),
              naPrenosu(s("SELECT Pl_Id FROM Pravna_Lica WHERE Pl_PIB = '303'")).toInt());
    EXPECT_EQ(z.value(s("Npl_Id")).toInt(), 0);
    EXPECT_EQ(z.value(s("Zprn_Dok_Red_Br")).toInt(), 3);
    EXPECT_EQ(z.value(s("Zprn_Dok_Br_Dok")).toString(), s("O-1"));
    EXPECT_EQ(z.value(s("Zprn_Dok_Datum")).toDateTime().date(), QDate(2026, 6, 8));
    EXPECT_EQ(z.value(s("Zprn_Dok_Datum_Knjizenja")).toDateTime().date(), QDate(2026, 6, 8));
    // The note has no value date. That may arrive as null, which reads as an invalid date, or as
    // the zero date of Access, 30 December 1899, so both are accepted.
    const QDateTime valuta = z.value(s("Zprn_Dok_Datum_Valute")).toDateTime();
    EXPECT_TRUE(!valuta.isValid() || valuta.date() <= QDate(1899, 12, 30));
    EXPECT_EQ(z.value(s("Zprn_Napomena")).toString(), s("otp"));
    EXPECT_EQ(z.value(s("Zprn_Ima_Porez")).toInt(), 0);
    const RecordSet r = redovi("Stv_Roba", zprn, "Stvr_Id");
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.value(s("Stvr_Sifra")).toString(), s("ART-1"));
    EXPECT_DOUBLE_EQ(r.value(s("Stvr_Kol_Izl")).toDouble(), 3.333);
    EXPECT_DOUBLE_EQ(r.value(s("Stvr_Prod_Cena")).toDouble(), 99.99);
    EXPECT_EQ(r.value(s("Stvr_Lager")).toInt(), 0);
    EXPECT_EQ(dodatni(zprn), (std::map<QString, QString>{{s("Mag_Red_Br"), s("7")},
                                                         {s("Zo_Robu_Primio"), s("Pera")},
                                                         {s("Zo_Broj_Vozila"), s("BG-1")}}));
    proveriVrednosti("OTP", zo, zprn);
    EXPECT_NE(zastavica("Zi_Otp", "Zo_Id", "Zo_Proknjizeno_Fin", zo), 0);

    const int pre = brojZaglavlja();
    // The refusal returns -1, not 0, and gives exactly two messages in this order; the header
    // count then shows that nothing was added.
    EXPECT_EQ(p.PosaljiRobniDokument(s("OTP"), zo, true), -1);
    EXPECT_EQ(poruke(), (std::vector<QString>{s("Prenos|Dok: OTP br. O-1 je ve} prene{en!"),
                                              s("Prenos|Dok: OTP br. O-1 nije uspe{no prenet!")}));
    EXPECT_EQ(brojZaglavlja(), pre);
    // Each pass sets both settings, so only one exemption is in force at a time. The spellings
    // "selvar" and "Brem" differ in case from the names in the rule, which shows that case is
    // ignored. Two passes add two headers.
    for (const auto& [tip, delatnost] : {std::pair{"selvar", ""}, std::pair{"", "Brem"}}) {
        sesija().strTipIR = s(tip);
        sesija().strVrstaDelatnosti = s(delatnost);
        EXPECT_GT(p.PosaljiRobniDokument(s("OTP"), zo, false), 0) << tip << delatnost;
        EXPECT_EQ(poruke(), std::vector<QString>{});
    }
    EXPECT_EQ(brojZaglavlja(), pre + 2);
}

// A transfer carries both locations' ordinals and each value its own location; a requisition
// (no partner column) sends partner 0; a levelling its basis as the note, with its lines; the
// opening stock its ordinal as its number and no note.
TEST_F(SlanjeRobnihDb, VrsteIPodaci) {
    PisacRobnih p;
    povezi(p);
    // Goods move from izvor, ordinal 9, to lager, ordinal 4.
    const int zpren =
        id("INSERT INTO Zag_Pren (Kom_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, Zpren_Red_Br, Zpren_Br_Dok, "
           "Zpren_Datum, Zpren_Napomena) VALUES (1, :i, :p, 5, 'PR-5', :d, 'pren') RETURNING "
           "Zpren_Id",
           {{s("i"), izvor}, {s("p"), lager}, {s("d"), dan(8)}});
    Sql::izvrsi(db(),
                s("INSERT INTO Stv_Pren (Zpren_Id, Rob_Id, Por_Id, Spren_Red_Br, Spren_Kolicina, "
                  "Spren_Pros_Cena, Spren_Prod_Cena) VALUES (:z, :r, 3, 1, 3.333, 50.01, 99.99)"),
                {{s("z"), zpren}, {s("r"), artikal}});
    const int ztr =
        id("INSERT INTO Zag_Treb (Kom_Id, Zlg_Id, Ztr_Red_Br, Ztr_Br_Dok, Ztr_Datum, "
           "Ztr_Napomena) VALUES (1, :l, 6, 'T-6', :d, 'treb') RETURNING Ztr_Id",
           {{s("l"), lager}, {s("d"), dan(9)}});
    Sql::izvrsi(db(),
                s("INSERT INTO Stv_Treb (Ztr_Id, Str_Red_Br, Rob_Id, Str_Kolicina, Str_Cena) "
                  "VALUES (:z, 1, :r, 4, 12.5)"),
                {{s("z"), ztr}, {s("r"), artikal}});
    const int zniv =
        id("INSERT INTO Zag_Niv (Kom_Id, Zlg_Id, Zniv_Red_Br, Zniv_Br_Dok, Zniv_Datum, "
           "Zniv_Dok_Osnov) VALUES (1, :l, 7, 'N-7', :d, 'PRI 12') RETURNING Zniv_Id",
           {{s("l"), lager}, {s("d"), dan(10)}});
    Sql::izvrsi(db(),
                s("INSERT INTO Stv_Niv (Zniv_Id, Rob_Id, Sniv_Red_Br, Sniv_Kolicina, "
                  "Sniv_Stara_Cena, Sniv_Nova_Cena, Sniv_Nab_Cena) VALUES (:z, :r, 1, 3.333, "
                  "90, 99.99, 50)"),
                {{s("z"), zniv}, {s("r"), artikal}});
    // No document number or note is inserted here, which is why the case below expects "8", the
    // ordinal as text, and an empty note.
    const int zps =
        id("INSERT INTO Zag_Ps (Kom_Id, Zlg_Id, Zps_Red_Br, Zps_Datum) VALUES (1, :l, "
           "8, :d) RETURNING Zps_Id",
           {{s("l"), lager}, {s("d"), dan(1)}});
    Sql::izvrsi(db(),
                s("INSERT INTO Stv_Ps (Zps_Id, Rob_Id, Por_Id, Sps_Kolicina, Sps_Pros_Cen, "
                  "Sps_Prod_Cen) VALUES (:z, :r, 3, 4, 12.5, 20)"),
                {{s("z"), zps}, {s("r"), artikal}});
    // One document with what its sending must produce. The fields tabela, kljuc and oznaka are
    // only names passed to zastavica to read the mark afterwards.
    struct Slucaj {
        const char* kod;
        int id;
        const char *tabela, *kljuc, *oznaka;
        int redBr;
        const char *broj, *napomena;
        std::map<QString, QString> dodatni;
        // the goods row sent: quantity in, out, average and selling price
        std::vector<std::array<double, 4>> roba;
    };
    // The goods rows show how each kind fills the same four columns. PREN puts 3.333 both in and
    // out; TREB puts 4 out at 12.5 with no selling price; NIV puts its quantity in, with
    // Sniv_Nab_Cena 50 as the average and the new price 99.99 as the selling one, while the old
    // price 90 is not sent; PS puts 4 in.
    const std::vector<Slucaj> slucajevi = {
        {"PREN",
         zpren,
         "Zag_Pren",
         "Zpren_Id",
         "Zpren_Proknjizeno_Fin",
         5,
         "PR-5",
         "pren",
         {{s("LagerPonor"), s("4")}, {s("LagerIzvor"), s("9")}},
         {{3.333, 3.333, 50.01, 99.99}}},
        {"TREB",
         ztr,
         "Zag_Treb",
         "Ztr_Id",
         "Ztr_Proknjizeno_Fin",
         6,
         "T-6",
         "treb",
         {{s("Lager"), s("4")}},
         {{0, 4, 12.5, 0}}},
        {"NIV",
         zniv,
         "Zag_Niv",
         "Zniv_Id",
         "Zniv_Proknjizeno_Fin",
         7,
         "N-7",
         "PRI 12",
         {},
         {{3.333, 0, 50, 99.99}}},
        {"PS",
         zps,
         "Zag_Ps",
         "Zps_Id",
         "Zps_Proknjizeno_Fin",
         8,
         "8",
         "",
         {{s("Lager"), s("4")}},
         {{4, 0, 12.5, 20}}},
    };
    for (const Slucaj& c : slucajevi) {
        // Names the kind in every failure of this pass, since the same checks run for all four.
        SCOPED_TRACE(c.kod);
        const int zprn = p.PosaljiRobniDokument(s(c.kod), c.id, true);
        EXPECT_EQ(poruke(), std::vector<QString>{});
        ASSERT_GT(zprn, 0);
        const RecordSet z = redovi("Zag_Prenos", zprn, "Zprn_Id");
        EXPECT_EQ(z.value(s("Zprn_Dok_Red_Br")).toInt(), c.redBr);
        EXPECT_EQ(z.value(s("Zprn_Dok_Br_Dok")).toString(), s(c.broj));
        EXPECT_EQ(z.value(s("Zprn_Napomena")).toString(), s(c.napomena));
        EXPECT_EQ(z.value(s("Pl_Id")).toInt(), 0);
        EXPECT_EQ(dodatni(zprn), c.dodatni);
        RecordSet r = redovi("Stv_Roba", zprn, "Stvr_Id");
        ASSERT_EQ(r.RecordCount(), int(c.roba.size()));
        for (const auto& [ul, izl, pros, prod] : c.roba) {
            EXPECT_DOUBLE_EQ(r.value(s("Stvr_Kol_Ul")).toDouble(), ul);
            EXPECT_DOUBLE_EQ(r.value(s("Stvr_Kol_Izl")).toDouble(), izl);
            EXPECT_DOUBLE_EQ(r.value(s("Stvr_Pros_Cena")).toDouble(), pros);
            EXPECT_DOUBLE_EQ(r.value(s("Stvr_Prod_Cena")).toDouble(), prod);
            r.MoveNext();
        }
        proveriVrednosti(c.kod, c.id, zprn);
        EXPECT_NE(zastavica(c.tabela, c.kljuc, c.oznaka, c.id), 0);
    }
}

// Whole or nothing: after each failing call the transfer records and the note's mark are as
// before; then the note goes whole, once.
TEST_F(SlanjeRobnihDb, CeoIliNista) {
    PisacRobnih p;
    povezi(p);
    // A first note goes through undisturbed, so the counts compared below do not start from zero
    // and a loss of earlier records would also be noticed.
    ASSERT_GT(p.PosaljiRobniDokument(s("OTP"), otpremnica("O-1"), true), 0);
    const int zo = otpremnica("O-2");
    // Joins five numbers with blanks: the marked notes in the client's database, then the row
    // counts of four transfer tables. The order matters, because the end of the test reads
    // position 0 as marks and position 1 as headers.
    const auto otisak = [&] {
        QString o =
            QString::number(id("SELECT count(*) FROM Zi_Otp WHERE Zo_Proknjizeno_Fin <> 0"));
        for (const char* tabela : {"Zag_Prenos", "Stv_Prenos", "Stv_Roba", "Dodatni_Podaci"})
            o += u' ' + naPrenosu(s("SELECT count(*) FROM ") + s(tabela)).toString();
        return o;
    };
    const QString pre = otisak();
    EXPECT_GT(test::uSvakojTacki(otisak,
                                 [&] {
                                     // Only a positive id counts as success, because a refused
                                     // sending returns -1, which would pass a test against 0
                                     // alone.
                                     const bool uspelo =
                                         p.PosaljiRobniDokument(s("OTP"), zo, true) > 0;
                                     // Failed attempts may leave messages; they are dropped after
                                     // each call because this test judges only the records and the
                                     // mark.
                                     rukovalac.poruke.clear();
                                     return uspelo;
                                 }),
              3);
    // Exactly one more mark and one more header than before: a failed attempt that left a header
    // behind, or a note sent twice, would make the difference larger.
    const QStringList a = pre.split(u' '), b = otisak().split(u' ');
    EXPECT_EQ(b.value(0).toInt(), a.value(0).toInt() + 1);
    EXPECT_EQ(b.value(1).toInt(), a.value(1).toInt() + 1);
}

}  // namespace
