// Receiving stock documents at the agency: each of the nine codes taken in as an unposted local
// document of its area with its locations, numbers and lines; the refusals with their messages
// and nothing written; over a local database and a transfer database (a file of the test's
// folder; on PostgreSQL the main database serves as both).
#include "core/Sat.h"
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/TestKuka.h"
#include "exchange/prenos/clsPrenos.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SvakaTacka.h"
#include "tests/support/TestRukovalac.h"

#include <map>

using namespace zorel;

namespace {

using prenos::RobaPrenosa;
using prenos::ZaglavljePrenosa;

// The fixture keeps two sets of ids: kupac, artikal, lager4 and lager9 belong to the local
// database, kupacPrenos, agencija and lagerPrenos to the transfer one. On SQLite the sets may
// differ, on PostgreSQL they name rows of the same database, so a test must use each id on its own
// side. A test sends a record with zapis, receives it through p and follows agnIdent to the local
// document.
class PrijemRobnihDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The session is copied before this method changes it, because TearDown writes the copy
        // back; saved later, it would carry the test's transfer connection into the next test.
        staro_ = sesija();
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 30)); });
        sesija().lngKomId = 1;
        // On PostgreSQL the transfer connection gets the main database's own string, on SQLite a
        // file p.db in the test's folder. That is why the partner and the location below are
        // inserted a second time only on SQLite.
        const QString kon =
            jePostgres() ? konString() : s("Provider=SQLite;Data Source=") + folder() + s("/p.db");
        sesija().strKonekcijaZaPrenos = kon;
        modBaza::otvori(QLatin1String(modBaza::kCnPrenos), kon, true);
        test::dodajFirmu(t(), 7);
        // This partner and the local one share name and tax number, while on SQLite their ids come
        // from separate inserts. A sent record carries the transfer id; the headers expected in
        // PoVrstama carry the local one.
        kupacPrenos =
            naPrenosu(s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES ('Dobavljac', "
                        "'303') RETURNING Pl_Id"));
        kupac = jePostgres() ? kupacPrenos
                             : lokalno(s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES "
                                         "('Dobavljac', '303') RETURNING Pl_Id"));
        agencija = naPrenosu(s("INSERT INTO Agencije (Pl_Id, Agn_Naziv) VALUES (:p, 'A') "
                               "RETURNING Agn_Id"),
                             {{s("p"), kupacPrenos}});
        // The article's Por_Id 3 is what the expected lines of PRI and PREN show, although the
        // goods sent below set no rate.
        artikal =
            lokalno(s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
                      "(1, 3, 13, 'ART-1', 'Artikal') RETURNING Rob_Id"));
        // The additional data of a record name a location by its ordinal, "4" or "9", not by its
        // id; 77 is not given to a location here and serves as the unknown one.
        lager4 =
            lokalno(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
                      "Zlg_Aktivan) VALUES (1, 4, 'Radnja', 0, -1) RETURNING Zlg_Id"));
        lager9 =
            lokalno(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
                      "Zlg_Aktivan) VALUES (1, 9, 'Magacin', 0, -1) RETURNING Zlg_Id"));
        // The sender's location of ordinal 4 on the transfer database (the same row on one
        // database).
        lagerPrenos = jePostgres()
                          ? lager4
                          : naPrenosu(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                        "Zlg_Prod_Cen, Zlg_Aktivan) VALUES (1, 4, 'Radnja', 0, "
                                        "-1) RETURNING Zlg_Id"));
    }
    // The transfer connection is closed and the clock and session are put back before the base
    // class tears down its own part. The empty function takes the fixed clock away.
    void TearDown() override {
        TestKuka::resetuj();
        modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
        Sat::postavi({});
        sesija() = staro_;
        BazaTest::TearDown();
    }
    QSqlDatabase t() const { return modBaza::cnPrenos(); }
    // The scalar is read as a number, so an INSERT with RETURNING gives the new id and a NULL
    // gives 0.
    int naPrenosu(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(t(), sql, v).toInt();
    }
    int lokalno(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    // The aggregate returns one row in every case: the lowest id when several documents share the
    // code, and NULL, read as 0, when none has it.
    int dokument(const char* oznaka) {
        return Sql::skalar(t(), s("SELECT min(Dok_Id) FROM Dokument WHERE Dok_Oznaka = :o"),
                           {{s("o"), s(oznaka)}})
            .toInt();
    }
    // The tests fill this by position, as in {"OTP", -1, {}, {kRazlomak}, true, tamo}, so the
    // order of the fields must stay and a new one belongs at the end.
    struct Zapis {
        const char* kod;
        int plId = -1;  // -1: the client's partner
        std::map<QString, QString> dodatni;
        std::vector<RobaPrenosa> roba;
        bool saLagerom = true;  // a booking value naming the sender's location
        int lager = 0;          // that location on the transfer database; 0: lagerPrenos
    };
    // A sent record: ordinal 12, number "D-12", dated 10 June, its note with blanks.
    int zapis(const Zapis& z) {
        // Only a negative plId is replaced by the client's partner; 0 and 99999 go into the record
        // as they are, which is how Odbijanja sends a missing and a nonexistent partner. The
        // expected headers hold the note without its blanks.
        ZaglavljePrenosa h{.agnId = agencija,
                           .dokId = dokument(z.kod),
                           .plId = z.plId < 0 ? kupacPrenos : z.plId,
                           .dokRedBr = 12,
                           .dokBrDok = s("D-12"),
                           .dokDatum = QDateTime(QDate(2026, 6, 10), QTime(0, 0)),
                           .dokDatumKnjizenja = QDateTime(QDate(2026, 6, 10), QTime(0, 0)),
                           .napomena = s("  napomena  ")};
        const int id = p.Dodaj(h);
        // The checks here are EXPECT and not ASSERT because the function returns an int, and a
        // fatal check needs a void function.
        EXPECT_GT(id, 0);
        // The first value names no location and is added to each record; the second one carries
        // the location. With saLagerom false only the zero remains, the state in which INTR and
        // OTP are refused with "nema lagera".
        EXPECT_GT(p.DodajStavku({.zprnId = id, .zlgId = 0, .vrednost = 1}), 0);
        if (z.saLagerom)
            EXPECT_GT(p.DodajStavku(
                          {.zprnId = id, .zlgId = z.lager ? z.lager : lagerPrenos, .vrednost = 2}),
                      0);
        for (const auto& [k, v] : z.dodatni)
            EXPECT_GT(p.DodajDodatniPodatak({.zprnId = id, .polje = k, .vrednost = v}), 0);
        // The line is taken by copy, because the record's id is written into it while the case
        // itself stays unchanged.
        for (RobaPrenosa r : z.roba) {
            r.zprnId = id;
            EXPECT_GT(p.DodajRobu(r), 0);
        }
        return id;
    }
    // The local rows of a query, each as its columns joined by "|".
    std::vector<QString> redovi(const QString& sql, int id) {
        // The query has to use the parameter :id, bound here. A NULL column becomes "-", so a
        // location left unset is visible in the expected text; an empty result gives an empty
        // vector.
        RecordSet rs = Sql::upit(db(), sql, {{s("id"), id}});
        std::vector<QString> v;
        for (rs.MoveFirst(); rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext()) {
            QStringList l;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const QVariant x = rs.value(i);
                l << (x.isNull() ? s("-") : x.toString());
            }
            v.push_back(l.join(u'|'));
        }
        return v;
    }
    // 0 means that the record is not marked; after a reception the number is the id of the local
    // document, in whichever table its kind is kept.
    int agnIdent(int zprn) {
        return naPrenosu(s("SELECT Zprn_Agn_Ident FROM Zag_Prenos WHERE Zprn_Id = :z"),
                         {{s("z"), zprn}});
    }
    // Reading empties the handler's list, so a call returns what was reported since the one
    // before, and a case in a loop does not see its predecessor's messages.
    std::vector<QString> poruke() {
        std::vector<QString> v;
        for (const auto& m : rukovalac.poruke) v.push_back(m.naslov + u'|' + m.tekst);
        rukovalac.poruke.clear();
        return v;
    }

    // These members are built with the fixture, before SetUp opens the transfer connection. The
    // same p serves every reception of a test, so what it remembers carries over from one to the
    // next, which LagerVrednostiUJedinici puts to use.
    test::TestRukovalac rukovalac;
    clsPrenos p;
    int kupac = 0, kupacPrenos = 0, agencija = 0, artikal = 0, lager4 = 0, lager9 = 0,
        lagerPrenos = 0;

  private:
    Sesija staro_;
};

// Quantity in and out are equal, so the expected 4 does not tell which of them a document takes;
// the prices differ, so 12.5 and 20 do tell which price went into which column.
const RobaPrenosa kCetiri{
    .sifra = QStringLiteral("ART-1"), .kolUl = 4, .kolIzl = 4, .prosCena = 12.5, .prodCena = 20};
// This line needs rounding: 3.333 times 99.99 is 333.26667, and the receipt's line is expected to
// hold 333.27.
const RobaPrenosa kRazlomak{.sifra = QStringLiteral("ART-1"),
                            .kolUl = 3.333,
                            .kolIzl = 3.333,
                            .prosCena = 99.99,
                            .prodCena = 120};

// Each code over a small record: the header's locations, partner, numbers and note, and its
// lines (ordinal, quantity, prices), the record marked with the new id.
TEST_F(PrijemRobnihDb, PoVrstama) {
    const QString l4 = QString::number(lager4), l9 = QString::number(lager9),
                  pl = QString::number(kupac);
    struct Slucaj {
        Zapis zapis;
        const char *zaglavlje, *stavke;  // SQL by :id
        std::vector<QString> ocekivanoZaglavlje, ocekivaneStavke;
    };
    const std::vector<Slucaj> slucajevi = {
        {{"PRI", -1, {{s("Lager"), s("4")}}, {kCetiri, kRazlomak}},
         "SELECT Zlg_Id, Pl_Id, Zup_Red_Br, Zup_Br_Dok, Zup_Napomena, Zup_Proknjizeno FROM Zu_Pri "
         "WHERE Zup_Id = :id",
         "SELECT Sup_Red_Br, Rob_Id, Por_Id, Sup_Kolicina, Sup_Nab_Cen, Sup_Neto_Cen, "
         "Sup_Vrednost FROM Su_Pri WHERE Zup_Id = :id ORDER BY Sup_Red_Br",
         {l4 + s("|") + pl + s("|12|D-12|napomena|0")},
         {s("1|%1|3|4|12.5|12.5|50").arg(artikal),
          s("2|%1|3|3.333|99.99|99.99|333.27").arg(artikal)}},
        {{"PREN",
          -1,
          {{s("LagerIzvor"), s(" 9")}, {s("LagerPonor"), s("4")}},
          {kCetiri, kRazlomak, kCetiri}},
         "SELECT Zlg_Id_Izvor, Zlg_Id_Ponor, Zpren_Red_Br, Zpren_Br_Dok, Zpren_Napomena FROM "
         "Zag_Pren WHERE Zpren_Id = :id",
         "SELECT Spren_Red_Br, Por_Id, Spren_Kolicina, Spren_Pros_Cena, Spren_Prod_Cena FROM "
         "Stv_Pren WHERE Zpren_Id = :id ORDER BY Spren_Id",
         {l9 + s("|") + l4 + s("|12|D-12|napomena")},
         {s("1|3|4|12.5|20"), s("1|3|3.333|99.99|120"), s("1|3|4|12.5|20")}},
        {{"INTR", -1, {{s("OJ"), s("")}}, {kRazlomak}},
         "SELECT Zlg_Id, Oj_Id, Zit_Red_Br, Zit_Br_Dok, Zit_Napomena FROM Zint_Treb WHERE Zit_Id "
         "= :id",
         "SELECT Sit_Red_Br, Sit_Kolicina, Sit_Cena FROM Sint_Treb WHERE Zit_Id = :id",
         {l4 + s("|-|12|D-12|napomena")},
         {s("1|3.333|99.99")}},
        {{"OTP",
          -1,
          {{s("Zo_Robu_Primio"), s("Pera")}, {s("Zo_Mesto_Isporuke"), s("Novi Sad")}},
          {kCetiri, kRazlomak}},
         "SELECT Zlg_Id, Mag_Id, Pl_Id, Zo_Red_Br, Zo_Br_Dok, Zo_Robu_Primio, Zo_Mesto_Isporuke, "
         "Zo_Proknjizeno_Rob FROM Zi_Otp WHERE Zo_Id = :id",
         "SELECT So_Red_Br, So_Kolicina, So_Pros_Cena, So_Prod_Cena FROM Si_Otp WHERE Zo_Id = :id "
         "ORDER BY So_Id",
         {l4 + s("|-|") + pl + s("|12|D-12|Pera|Novi Sad|0")},
         {s("1|4|0|20"), s("1|3.333|0|120")}},
        {{"TREB", -1, {{s("Lager"), s("4")}}, {kRazlomak}},
         "SELECT Zlg_Id, Ztr_Red_Br, Ztr_Br_Dok, Ztr_Napomena FROM Zag_Treb WHERE Ztr_Id = :id",
         "SELECT Str_Red_Br, Str_Kolicina, Str_Cena FROM Stv_Treb WHERE Ztr_Id = :id",
         {l4 + s("|12|D-12|napomena")},
         {s("1|3.333|99.99")}},
        {{"PRED", -1, {{s("Lager"), s("4")}}, {kCetiri}},
         "SELECT Zlg_Id, Zpr_Red_Br, Zpr_Br_Dok FROM Zag_Pred WHERE Zpr_Id = :id",
         "SELECT Spr_Red_Br, Spr_Kolicina, Spr_Cena FROM Stv_Pred WHERE Zpr_Id = :id",
         {l4 + s("|12|D-12")},
         {s("1|4|12.5")}},
        {{"INOTP", -1, {{s("Lager"), s("4")}, {s("Ulazni lager"), s("9")}}, {kCetiri}},
         "SELECT Zlg_Id, Zlg_Id_Ulaz, Zio_Red_Br, Zio_Br_Dok FROM Zint_Otp WHERE Zio_Id = :id",
         "SELECT Sio_Red_Br, Sio_Kolicina, Sio_Cena, Sio_Prod_Cena FROM Sint_Otp WHERE Zio_Id = "
         ":id",
         {l4 + s("|") + l9 + s("|12|D-12")},
         {s("1|4|12.5|20")}},
        {{"INPRI", -1, {{s("Lager"), s("4")}, {s("Izlazni lager"), s("77")}}, {kRazlomak}},
         "SELECT Zlg_Id, Zlg_Id_Izlaz, Zip_Red_Br, Zip_Br_Dok FROM Zint_Pri WHERE Zip_Id = :id",
         "SELECT Sip_Red_Br, Sip_Kolicina, Sip_Cena, Sip_Prod_Cena FROM Sint_Pri WHERE Zip_Id = "
         ":id",
         {l4 + s("|-|12|D-12")},
         {s("1|3.333|99.99|120")}},
        {{"PS", -1, {{s("Lager"), s("4")}}, {kCetiri, kRazlomak}},
         "SELECT Zlg_Id, Mag_Id, Zps_Red_Br FROM Zag_Ps WHERE Zps_Id = :id",
         "SELECT Sps_Kolicina, Sps_Pros_Cen, Sps_Prod_Cen FROM Stv_Ps WHERE Zps_Id = :id ORDER BY "
         "Sps_Id",
         {l4 + s("|-|12")},
         {s("4|12.5|20"), s("3.333|99.99|120")}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.zapis.kod);
        const int z = zapis(c.zapis);
        EXPECT_TRUE(p.PrenosDokumentaUAgenciju(z));
        EXPECT_EQ(poruke(), std::vector<QString>{});
        const int id = agnIdent(z);
        // Fatal, because both queries below select by this id and would compare nothing useful for
        // an unmarked record.
        ASSERT_GT(id, 0);
        EXPECT_EQ(redovi(s(c.zaglavlje), id), c.ocekivanoZaglavlje);
        EXPECT_EQ(redovi(s(c.stavke), id), c.ocekivaneStavke);
    }
}

// The refusals: their messages, then "Greska prilikom prenosa!!!"; nothing stored, the record
// unmarked.
TEST_F(PrijemRobnihDb, Odbijanja) {
    struct Slucaj {
        const char* opis;
        Zapis zapis;
        const char* tabela;
        std::vector<QString> poruke;
    };
    const QString greska = s("Prenos|Greska prilikom prenosa!!!");
    // In the expected texts the first bar divides title from message; the one in "prona|eno"
    // belongs to the message. The last case has a good line ahead of the unknown article NEMA, so
    // neither a header nor that first line may remain after the refusal.
    const std::vector<Slucaj> slucajevi = {
        {"PRI bez partnera",
         {"PRI", 0, {{s("Lager"), s("4")}}, {kCetiri}},
         "Zu_Pri",
         {s("Prijemnica|Pravno lice nije prona|eno!"), greska}},
        {"PRI partner ne postoji",
         {"PRI", 99999, {}, {kCetiri}},
         "Zu_Pri",
         {s("Prijemnica|Pravno lice nije prona|eno!"), greska}},
        {"INTR bez lagera",
         {"INTR", -1, {}, {kCetiri}, false},
         "Zint_Treb",
         {s("Prenos Intrremnice|Neispravno trebovanje, nema lagera!"), greska}},
        {"OTP bez lagera",
         {"OTP", -1, {}, {kCetiri}, false},
         "Zi_Otp",
         {s("Prenos otpremnice|Neispravna otpremnica, nema lagera!"), greska}},
        {"PS sa nepoznatom robom",
         {"PS", -1, {{s("Lager"), s("4")}}, {kCetiri, {.sifra = s("NEMA"), .kolUl = 1}}},
         "Zag_Ps",
         {s("Prenos|Roba sa {ifrom NEMA ne postoji!"), greska}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int z = zapis(c.zapis);
        // Counted just before the reception, so the comparison holds whatever was in the table
        // already.
        const int pre = lokalno(s("SELECT count(*) FROM ") + s(c.tabela));
        EXPECT_FALSE(p.PrenosDokumentaUAgenciju(z));
        EXPECT_EQ(poruke(), c.poruke);
        EXPECT_EQ(lokalno(s("SELECT count(*) FROM ") + s(c.tabela)), pre);
        EXPECT_EQ(agnIdent(z), 0);
    }
    // A delivery note whose partner is none.
    const int z = zapis({"OTP", -1, {}, {kCetiri}});
    // The partner is taken away in the stored record after sending. The refusal then has a title
    // and text of its own, different from those PRI gives for the same lack.
    Sql::izvrsi(t(), s("UPDATE Zag_Prenos SET Pl_Id = 0 WHERE Zprn_Id = :z"), {{s("z"), z}});
    const int pre = lokalno(s("SELECT count(*) FROM Zi_Otp"));
    EXPECT_FALSE(p.PrenosDokumentaUAgenciju(z));
    EXPECT_EQ(poruke(),
              (std::vector<QString>{s("Prenos otpremnice|Pravno lice ne postoji!!!"), greska}));
    EXPECT_EQ(lokalno(s("SELECT count(*) FROM Zi_Otp")), pre);
}

// The values' location found once in a run is used again, but not one made by a unit that was
// rolled back: a refused note made the missing location (ordinal 7, SQLite's own transfer
// database) and undid it, the next two notes make it once and both stand on it.
TEST_F(PrijemRobnihDb, LagerVrednostiUJedinici) {
    // With one database the sender's location is also the local one and cannot be missing, so
    // ordinal 4 is used and the count starts at 1. On SQLite ordinal 7 exists only on the transfer
    // side and the local count starts at 0.
    const int rbr = jePostgres() ? 4 : 7;
    const int tamo = jePostgres() ? lagerPrenos
                                  : naPrenosu(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, "
                                                "Zlg_Naziv, Zlg_Prod_Cen, Zlg_Aktivan) VALUES "
                                                "(1, 7, 'Novi', 0, -1) RETURNING Zlg_Id"));
    const auto lageri = [&] {
        return lokalno(s("SELECT count(*) FROM Zag_Lag WHERE Zlg_Red_Br = :r"), {{s("r"), rbr}});
    };
    const int pre = jePostgres() ? 1 : 0;
    // The unknown article NEMA brings about the refusal, while tamo is a valid location of the
    // transfer database.
    const int odbijen = zapis({"OTP", -1, {}, {{.sifra = s("NEMA"), .kolIzl = 1}}, true, tamo});
    EXPECT_FALSE(p.PrenosDokumentaUAgenciju(odbijen));
    poruke();
    EXPECT_EQ(lageri(), pre);
    std::vector<int> zlg;
    for (int i = 0; i < 2; ++i) {
        const int z = zapis({"OTP", -1, {}, {kRazlomak}, true, tamo});
        ASSERT_TRUE(p.PrenosDokumentaUAgenciju(z));
        zlg.push_back(
            lokalno(s("SELECT Zlg_Id FROM Zi_Otp WHERE Zo_Id = :z"), {{s("z"), agnIdent(z)}}));
    }
    // One row either way: on SQLite 0 before and one made for the two notes, on PostgreSQL the row
    // that was there. If p still used an id from the undone unit, no row would be made and SQLite
    // would count 0.
    EXPECT_EQ(lageri(), 1);
    const int lokalni =
        lokalno(s("SELECT min(Zlg_Id) FROM Zag_Lag WHERE Zlg_Red_Br = :r"), {{s("r"), rbr}});
    EXPECT_EQ(zlg, (std::vector<int>{lokalni, lokalni}));
}

// Whole or nothing over a received delivery note: after each failing call neither the local note
// nor its lines nor the record's mark are there; then it goes whole.
TEST_F(PrijemRobnihDb, CeoIliNista) {
    const int z = zapis({"OTP", -1, {}, {kCetiri, kRazlomak}});
    // The fingerprint joins the counts of notes and lines with the record's mark. A whole
    // reception adds one note and two lines and sets the mark, so a partial write changes at least
    // one of the three parts.
    const auto otisak = [&]() -> QString {
        return QString::number(lokalno(s("SELECT count(*) FROM Zi_Otp"))) + u'/' +
               QString::number(lokalno(s("SELECT count(*) FROM Si_Otp"))) + u'/' +
               QString::number(agnIdent(z));
    };
    EXPECT_GT(test::uSvakojTacki(otisak,
                                 [&] {
                                     // A failed attempt leaves messages in the handler; they are
                                     // dropped each time, since this test judges by the stored
                                     // data.
                                     const bool uspelo = p.PrenosDokumentaUAgenciju(z);
                                     rukovalac.poruke.clear();
                                     return uspelo;
                                 }),
              3);
    EXPECT_GT(agnIdent(z), 0);
}

}  // namespace
