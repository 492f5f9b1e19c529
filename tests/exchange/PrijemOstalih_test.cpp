// Receiving book letters, daily takings, bank statements and retail invoices as local documents,
// from records written here and from documents sent by the writers (sent, taken in, compared),
// over a local database and a transfer database (a file of the test's folder; on PostgreSQL the
// main database serves as both).
#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/TestKuka.h"
#include "exchange/prenos/clsPrenos.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SvakaTacka.h"
#include "tests/support/TestRukovalac.h"

#include <array>
#include <cmath>

using namespace zorel;

namespace {

using prenos::PrihodRashodPrenosa;
using prenos::ZaglavljePrenosa;

// The using declarations give the four senders public access here, so that the tests can call them
// directly.
class PrijemOstalih : public clsPrenos {
  public:
    using clsPrenos::PosaljiIzvod;
    using clsPrenos::PosaljiMaloprodajniRacun;
    using clsPrenos::PosaljiPazar;
    using clsPrenos::PosaljiPismo;
};

// Holds a local database and a transfer database side by side, with the same partner and cost type
// in both under separate ids. Tests write a transfer record with zapis(), add to it with linije(),
// podaci() or goods rows, hand it to PrenosDokumentaUAgenciju and then look up the local document
// through prenet(). Ids given to a record must be the transfer ones (partnerPrenos,
// materijalPrenos), while results are compared with the local ones (partner, materijal).
class PrijemOstalihDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The session is shared by the whole process, so all of it is copied before the first
        // change and put back in TearDown.
        staro_ = sesija();
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 30)); });
        sesija().lngKomId = 1;
        sesija().strPrenos = s("KOMITENT");
        // On PostgreSQL the transfer string is the main connection string, so both sides see the
        // same tables; otherwise a separate SQLite file in the test's folder is used.
        sesija().strServerZaPrenos =
            jePostgres() ? konString() : s("Provider=SQLite;Data Source=") + folder() + s("/p.db");
        // The lambda reads agencija when it is called, so it may be set here although the agency
        // is inserted further down. The conversation it replaces is kept for TearDown.
        staroRazgovor_ = clsPrenos::postaviRazgovor({.izborAgencije = [this] { return agencija; }});
        mesto_ =
            id("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES ('Beograd', "
               "'11000') RETURNING Mes_Id");
        // Legal person 1 is the firm itself; the bank account below belongs to it as well.
        Sql::izvrsi(db(),
                    s("UPDATE Pravna_Lica SET Pl_Naziv = 'Klijent', Pl_PIB = '101', Mes_Id = :m "
                      "WHERE Pl_Id = 1"),
                    {{s("m"), mesto_}});
        // Loads the shared client record after the update above, so that it carries the new name
        // and PIB.
        clsKomitent::deljeni().Vidi(1);
        agencija = pravnoLice("Agencija", "202");
        partner = pravnoLice("Partner", "303");
        // Goods rows name a location by its ordinal, not by its id: .lager = 4 in the tests means
        // this one, and 8 means none.
        lager =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Aktivan) "
               "VALUES (1, 4, 'Radnja', 0, -1) RETURNING Zlg_Id");
        artikal =
            id("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Jm_Id, Rob_Sifra, Rob_NAZIV) "
               "VALUES (1, 3, 13, (SELECT min(Jm_Id) FROM Jedinice_Mere), 'ART-1', "
               "'Artikal') RETURNING Rob_Id");
        materijal =
            id("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka) VALUES "
               "('Materijal', 'MAT') RETURNING Tur_Id");
        racun =
            id("INSERT INTO Tekuci_Racuni (Bank_Id, Pl_Id, Tr_Broj) VALUES (1, 1, "
               "'160-123-45') RETURNING Tr_Id");
        // Everything after this depends on it: zapis() copies the srv_ ids from p, and the inserts
        // below go through the transfer connection.
        ASSERT_TRUE(p.PostavljanjeIDova());
        // Drops whatever messages the setup caused, so that each test starts from an empty list.
        poruke();
        // Inserts the row into the transfer database and gives its id there. On PostgreSQL the
        // local row already serves both sides, so nothing is inserted and the local id is
        // returned; a second insert would duplicate the partner or cost type.
        const auto obe = [&](const char* sql, int lokalni) {
            return jePostgres() ? lokalni : Sql::skalar(t(), s(sql)).toInt();
        };
        // Name and PIB are those of the local partner, while the id may differ.
        partnerPrenos = obe(
            "INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES ('Partner', '303') RETURNING Pl_Id",
            partner);
        materijalPrenos =
            obe("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka) VALUES ('Materijal', "
                "'MAT') RETURNING Tur_Id",
                materijal);
    }
    void TearDown() override {
        TestKuka::resetuj();
        // The transfer connection is closed before the base class tears down the test's database
        // and folder.
        modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
        // The conversation set in SetUp captures this fixture and must not outlive it.
        clsPrenos::postaviRazgovor(staroRazgovor_);
        // The shared client record would otherwise carry 'Klijent' into other tests.
        clsKomitent::deljeni().rsJedno = RecordSet();
        Sat::postavi({});
        // Restores every session field at once, including the transfer settings.
        sesija() = staro_;
        BazaTest::TearDown();
    }
    QSqlDatabase t() const { return modBaza::cnPrenos(); }
    // A result of null reads as 0, so 0 stands for no value as well as for zero.
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int id(const char* sql, const Sql::Vezivanja& v = {}) { return id(s(sql), v); }
    double broj(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toDouble();
    }
    // Inserts into the local database only; a legal person needed in the transfer database too has
    // to be written there separately, as SetUp does for the partner.
    int pravnoLice(const char* naziv, const char* pib) {
        return id(s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB, Pl_PDV, Pl_Povezano_PL, Mes_Id) "
                    "VALUES (:n, :p, -1, 0, :m) RETURNING Pl_Id"),
                  {{s("n"), s(naziv)}, {s("p"), s(pib)}, {s("m"), mesto_}});
    }
    static QDateTime dan(int d) { return QDateTime(QDate(2026, 6, d), QTime(0, 0)); }
    // A record of the code: ordinal 12, number "D-12", dated 10 June, posted 12, due 25.
    int zapis(const char* kod, ZaglavljePrenosa z = {}) {
        // Agency, client, document kind, dates and the tax mark are set here whatever the caller
        // passed; the other defaults fill only fields left empty or zero.
        z.agnId = p.srv_lngAgnId;
        z.plIdKomitenta = p.srv_lngPlIdKomitenta;
        z.dokId = p.DajDokIdNaServeru(s(kod));
        // Only 0 is replaced, so a caller that wants no partner in the header passes -1, as the
        // statements do.
        if (z.plId == 0) z.plId = partnerPrenos;
        if (z.dokRedBr == 0) z.dokRedBr = 12;
        if (z.dokBrDok.isEmpty()) z.dokBrDok = s("D-12");
        z.dokDatum = dan(10);
        z.dokDatumKnjizenja = dan(12);
        z.dokDatumValute = dan(25);
        // The spaces are deliberate: receivers are expected to store 'napomena' trimmed.
        if (z.napomena.isEmpty()) z.napomena = s("  napomena  ");
        z.imaPorez = true;
        const int zprn = p.Dodaj(z);
        EXPECT_GT(zprn, 0);
        return zprn;
    }
    // Taken by value because each line gets its record's id here. Lines are written in the order
    // given, which the statement test relies on for the ordinals 1, 2, 3.
    void linije(int zprn, std::vector<PrihodRashodPrenosa> l) {
        for (PrihodRashodPrenosa& x : l) {
            x.zprnId = zprn;
            EXPECT_GT(p.DodajPrihodRashod(x), 0);
        }
    }
    // Extra fields travel as name and value texts, amounts included, for example {"2", "150.5"}.
    void podaci(int zprn, const std::vector<std::pair<const char*, const char*>>& d) {
        for (const auto& [polje, vrednost] : d)
            EXPECT_GT(
                p.DodajDodatniPodatak({.zprnId = zprn, .polje = s(polje), .vrednost = s(vrednost)}),
                0);
    }
    // The local id the record was taken in as (0: not marked).
    int prenet(int zprn) {
        // The mark and the local id sit on the transfer record itself, so they are read through
        // t() and not db().
        const RecordSet rs = Sql::upit(
            t(), s("SELECT Zprn_Preneto, Zprn_Agn_Ident FROM Zag_Prenos WHERE Zprn_Id = :z"),
            {{s("z"), zprn}});
        return rs.value(0).toInt() != 0 ? rs.value(1).toInt() : 0;
    }
    // The text is appended as it is, so a condition may follow the table name, as in "Pazar WHERE
    // Paz_Za_Uplatu = 0".
    int ukupno(const char* tabela) { return id(s("SELECT count(*) FROM ") + s(tabela)); }
    // Binds the key as :k, so each query passed in must use that name. An empty result is returned
    // as it is; check RecordCount() before reading values.
    RecordSet red(const char* sql, int kljuc) {
        RecordSet rs = Sql::upit(db(), s(sql), {{s("k"), kljuc}});
        if (rs.RecordCount() > 0) rs.MoveFirst();
        return rs;
    }
    // Gives the messages as "title|text" and clears them, so each call covers only what was said
    // since the previous one.
    std::vector<QString> poruke() {
        std::vector<QString> v;
        for (const auto& m : rukovalac.poruke) v.push_back(m.naslov + u'|' + m.tekst);
        rukovalac.poruke.clear();
        return v;
    }
    // The local tables these receivers write and the transfer records' marks.
    QString otisak() {
        // A text of row counts, one per table, followed by the number of marked transfer records.
        // Equal texts before and after a refused document mean that no row was added and no record
        // marked; changed values in existing rows are not seen.
        QString o;
        for (const char* tabela : {"Pisma", "Pisma_Ir", "Pisma_Ur", "Pazar", "Zag_Izv", "Stv_Izv",
                                   "Zim_Rac", "Sim_Rac", "Zim_Rac_Placanja"})
            o += QString::number(ukupno(tabela)) + u' ';
        return o + Sql::skalar(t(), s("SELECT count(*) FROM Zag_Prenos WHERE Zprn_Preneto <> 0"))
                       .toString();
    }

    // Collects the messages that poruke() reads.
    test::TestRukovalac rukovalac;
    PrijemOstalih p;
    // Names ending in Prenos are ids in the transfer database, the others are local. On PostgreSQL
    // each such pair is equal.
    int agencija = 0, partner = 0, partnerPrenos = 0, lager = 0, artikal = 0, materijal = 0,
        materijalPrenos = 0, racun = 0;

  private:
    int mesto_ = 0;
    Sesija staro_;
    clsPrenos::Razgovor staroRazgovor_;
};

// ---- Book letters

TEST_F(PrijemOstalihDb, Pismo) {
    // The ordinal 15 is what a letter's line refers to; the id returned here is what the link must
    // end up holding.
    const int ir15 =
        id("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, Zir_Vrednost, "
           "Zir_Porez) VALUES (1, :p, 15, '0015', :d, 100, 20) RETURNING Zir_Id",
           {{s("p"), partner}, {s("d"), dan(3)}});
    const int ur7 =
        id("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum) "
           "VALUES (1, :p, 7, 'U-7', :d) RETURNING Zur_Id",
           {{s("p"), partner}, {s("d"), dan(4)}});
    // In a letter's line nabavnaVrednost carries the ordinal of the linked invoice: 15 finds ir15
    // and 7 finds ur7. The first line ends as an outgoing link with the debit amounts, the second,
    // with a cost type, as an incoming link with the credit amounts.
    const std::vector<PrihodRashodPrenosa> dveVeze = {{.trId = 13,
                                                       .porId = 3,
                                                       .nabavnaVrednost = 15,
                                                       .dugujeIznos = 333.27,
                                                       .dugujePorez = 59.99},
                                                      {.turId = materijalPrenos,
                                                       .trId = 13,
                                                       .porId = 3,
                                                       .nabavnaVrednost = 7,
                                                       .potrazujeIznos = 100.10,
                                                       .potrazujePorez = 20.02}};
    struct Slucaj {
        const char* opis;
        std::vector<PrihodRashodPrenosa> linije;
        // Takes ordinal 15 away before the case runs, so that the linked invoice cannot be found.
        bool bezIr15;
        std::vector<QString> poruke;
        // Expected numbers of links to outgoing and incoming invoices; 0 and 0 means that the
        // letter itself carries the amounts.
        int irVeza, urVeza;  // -1: no letter
    };
    const std::vector<Slucaj> slucajevi = {
        {"izlazni 15 i ulazni 7: dve veze", dveVeze, false, {}, 1, 1},
        {"bez izlaznog 15: nista",
         dveVeze,
         true,
         {s("Pisma|Izlazni ra~un br.  15 nije prenet."), s("Prenos|Greska prilikom prenosa!!!")},
         -1,
         -1},
        {"jedna linija tipa 0 nosi iznose",
         {{.turId = -1,
           .porId = 3,
           .dugujeIznos = 333.27,
           .dugujePorez = 59.99,
           .potrazujeIznos = -12.25,
           .potrazujePorez = -0.5}},
         false,
         {},
         0,
         0},
    };
    int rb = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // The change is not undone, so a case that needs invoice 15 has to stand before this one.
        // The last case has no links and is not affected.
        if (c.bezIr15)
            Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zir_Red_Br = 16 WHERE Zir_Id = :z"),
                        {{s("z"), ir15}});
        ++rb;
        // Number and ordinal both follow rb. The last letter is sent as 3 and must be stored as 3
        // although letter 2 was refused.
        const int zprn = zapis("PIS", {.dokRedBr = rb, .dokBrDok = s("P-%1").arg(rb)});
        linije(zprn, c.linije);
        const QString pre = otisak();
        EXPECT_EQ(p.PrenosDokumentaUAgenciju(zprn), c.irVeza >= 0);
        EXPECT_EQ(poruke(), c.poruke);
        if (c.irVeza < 0) {
            // The incoming invoice 7 does exist in this case, yet neither the letter nor that link
            // may remain.
            EXPECT_EQ(otisak(), pre);
            continue;
        }
        const int pis = prenet(zprn);
        const RecordSet z = red("SELECT * FROM Pisma WHERE Pis_Id = :k", pis);
        ASSERT_EQ(z.RecordCount(), 1);
        // The record named partnerPrenos; the local letter must point to the local partner.
        EXPECT_EQ(z.value(s("Pl_Id")).toInt(), partner);
        EXPECT_EQ(z.value(s("Pis_Br_Dok")).toString(), s("P-%1").arg(rb));
        EXPECT_EQ(z.value(s("Pis_Red_Br")).toInt(), rb);
        EXPECT_EQ(z.value(s("Pis_Napomena")).toString(), s("napomena"));
        EXPECT_EQ(z.value(s("Pis_Datum_Knjizenja")).toDateTime().date(), QDate(2026, 6, 12));
        EXPECT_EQ(z.value(s("Pis_Valuta")).toDateTime().date(), QDate(2026, 6, 25));
        // Comes from imaPorez, which zapis() sets. True is stored as -1 in places, so the check is
        // for anything but 0.
        EXPECT_NE(z.value(s("Pis_Potvrdjen_PDV")).toInt(), 0);
        EXPECT_EQ(id("SELECT count(*) FROM Pisma_Ir WHERE Pis_Id = :k", {{s("k"), pis}}), c.irVeza);
        EXPECT_EQ(id("SELECT count(*) FROM Pisma_Ur WHERE Pis_Id = :k", {{s("k"), pis}}), c.urVeza);
        // Without links the amounts stand on the letter itself and keep their signs, as -12.25 and
        // -0.5 show.
        if (c.irVeza == 0) {
            EXPECT_DOUBLE_EQ(z.value(s("Pis_Duguje")).toDouble(), 333.27);
            EXPECT_DOUBLE_EQ(z.value(s("Pis_Potrazuje")).toDouble(), -12.25);
            EXPECT_DOUBLE_EQ(z.value(s("Pis_Duguje_Porez")).toDouble(), 59.99);
            EXPECT_DOUBLE_EQ(z.value(s("Pis_Potrazuje_Porez")).toDouble(), -0.5);
            EXPECT_EQ(z.value(s("Por_Id")).toInt(), 3);
            // The line's turId of -1 means no cost type and must become null, not a stored -1.
            EXPECT_TRUE(z.value(s("Tur_Id")).isNull());
            continue;
        }
        const RecordSet ir = red("SELECT * FROM Pisma_Ir WHERE Pis_Id = :k", pis);
        EXPECT_EQ(ir.value(s("Zir_Id")).toInt(), ir15);
        EXPECT_DOUBLE_EQ(ir.value(s("Pir_Iznos")).toDouble(), 333.27);
        EXPECT_DOUBLE_EQ(ir.value(s("Pir_Porez")).toDouble(), 59.99);
        const RecordSet ur = red("SELECT * FROM Pisma_Ur WHERE Pis_Id = :k", pis);
        // Found by ordinal 7 from the line, not by an id sent along.
        EXPECT_EQ(ur.value(s("Zur_Id")).toInt(), ur7);
        EXPECT_EQ(ur.value(s("Tur_Id")).toInt(), materijal);  // the local cost type
        EXPECT_DOUBLE_EQ(ur.value(s("Pur_Iznos")).toDouble(), 100.10);
        EXPECT_DOUBLE_EQ(ur.value(s("Pur_Porez")).toDouble(), 20.02);
    }
    // Without lines: its number, nothing, unmarked.
    const int prazan = zapis("PIS", {.dokRedBr = 9, .dokBrDok = s("P-9")});
    EXPECT_FALSE(p.PrenosDokumentaUAgenciju(prazan));
    // A record without lines is reported by its document code and number.
    EXPECT_EQ(poruke(), std::vector<QString>{s("Prenos|PIS - P-9")});
    EXPECT_EQ(prenet(prazan), 0);
}

// ---- Daily takings and bank statements

TEST_F(PrijemOstalihDb, PazarIIzvod) {
    // For takings the note travels as the control number, and the spaces around it must be gone on
    // arrival.
    const int paz = zapis("PAZ", {.nplId = 4, .dokBrDok = s(" 12"), .napomena = s(" KB-77 ")});
    // Two lines with different kinds of goods, rates and amounts, so that the checks below can
    // tell which one was used.
    linije(paz, {{.trId = 13, .porId = 3, .iznos = 333.27}, {.trId = 14, .porId = 1, .iznos = 50}});
    ASSERT_TRUE(p.PrenosDokumentaUAgenciju(paz));
    EXPECT_EQ(poruke(), std::vector<QString>{});
    RecordSet r = red("SELECT * FROM Pazar WHERE Paz_Id = :k", prenet(paz));
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.value(s("Paz_Red_Br")).toInt(), 12);
    EXPECT_EQ(r.value(s("Paz_Datum")).toDateTime().date(), QDate(2026, 6, 10));
    EXPECT_EQ(r.value(s("Paz_Kontrolni_Broj")).toString(), s("KB-77"));
    EXPECT_DOUBLE_EQ(r.value(s("Paz_Vrednost")).toDouble(), 333.27);
    EXPECT_EQ(r.value(s("Por_Id")).toInt(), 3);
    EXPECT_EQ(r.value(s("Tr_Id")).toInt(), 13);
    EXPECT_EQ(r.value(s("Npl_Id")).toInt(), 4);
    EXPECT_EQ(ukupno("Pazar WHERE Paz_Za_Uplatu = 0"), 1);  // the first line only

    // A statement whose account is not the firm's: nothing, unmarked, silent.
    const int tudji = zapis("I", {.plId = -1});
    // The line itself is valid; only the account in the next statement makes this record
    // unacceptable.
    linije(tudji, {{.plId = partnerPrenos, .potrazujeIznos = 10}});
    // TR names the bank account by its number, and no account of the firm has this one.
    podaci(tudji, {{"TR", "999-1"}});
    const QString pre = otisak();
    EXPECT_FALSE(p.PrenosDokumentaUAgenciju(tudji));
    EXPECT_EQ(poruke(), std::vector<QString>{});
    EXPECT_EQ(otisak(), pre);
    EXPECT_EQ(prenet(tudji), 0);
    // Three lines: numbered 1, 2, 3, the partner mapped, a line without one, amounts as sent.
    const int izv = zapis("I", {.plId = -1, .dokRedBr = 3, .dokBrDok = s("I-3")});
    // The third line names no partner and is expected with Pl_Id reading as 0; the other two give
    // the transfer id and must come back with the local one.
    linije(izv, {{.plId = partnerPrenos, .potrazujeIznos = 333.27},
                 {.plId = partnerPrenos, .dugujeIznos = 0.07},
                 {.dugujeIznos = 1.25}});
    // The same text as Tr_Broj of the account made in SetUp, so the header is expected to point to
    // racun.
    podaci(izv, {{"TR", "160-123-45"}});
    ASSERT_TRUE(p.PrenosDokumentaUAgenciju(izv));
    EXPECT_EQ(poruke(), std::vector<QString>{});
    const int ziz = prenet(izv);
    r = red("SELECT * FROM Zag_Izv WHERE Ziz_Id = :k", ziz);
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.value(s("Tr_Id")).toInt(), racun);
    EXPECT_EQ(r.value(s("Ziz_Red_Br")).toInt(), 3);
    EXPECT_EQ(r.value(s("Ziz_Br_Dok")).toString(), s("I-3"));
    EXPECT_EQ(r.value(s("Ziz_Napomena")).toString(), s("napomena"));
    // Nothing about currency was sent: the rate is then 1 and the foreign and construction marks
    // are 0.
    EXPECT_DOUBLE_EQ(r.value(s("Ziz_Kurs")).toDouble(), 1);
    EXPECT_EQ(r.value(s("Ziz_Devizni")).toInt(), 0);
    EXPECT_EQ(r.value(s("Ziz_Gradjevinski")).toInt(), 0);
    RecordSet st = red("SELECT * FROM Stv_Izv WHERE Ziz_Id = :k ORDER BY Siz_Red_Br", ziz);
    ASSERT_EQ(st.RecordCount(), 3);
    using L = std::tuple<int, int, double, double>;
    // Each entry is ordinal, local partner, debit, credit, so L{2, partner, 0.07, 0} is the second
    // line with 0.07 on the debit side.
    for (const L& l : {L{1, partner, 0, 333.27}, L{2, partner, 0.07, 0}, L{3, 0, 1.25, 0}}) {
        EXPECT_EQ(st.value(s("Siz_Red_Br")).toInt(), std::get<0>(l));
        EXPECT_EQ(st.value(s("Pl_Id")).toInt(), std::get<1>(l));
        EXPECT_DOUBLE_EQ(st.value(s("Siz_Duguje")).toDouble(), std::get<2>(l));
        EXPECT_DOUBLE_EQ(st.value(s("Siz_Potrazuje")).toDouble(), std::get<3>(l));
        st.MoveNext();
    }
    // Without lines: the kinds' own words.
    for (const char* kod : {"PAZ", "I"}) {
        const int prazan = zapis(kod, {.dokBrDok = s("X-1")});
        EXPECT_FALSE(p.PrenosDokumentaUAgenciju(prazan));
        EXPECT_EQ(poruke(), std::vector<QString>{s("Prenos|") + s(kod) + s(" - X-1")});
    }
}

// ---- Retail invoices

TEST_F(PrijemOstalihDb, MaloprodajniRacun) {
    // The rate is read from the table, so the tax expected below follows whatever the database
    // holds for tax 3.
    const double stopa = broj(s("SELECT Por_Stopa FROM Porezi WHERE Por_Id = 3"));
    struct Slucaj {
        const char* opis;
        // The names "1" to "4" are payment kinds, matching Npl_Id, with the amount as text;
        // "Status" becomes the invoice's Smr_Id.
        std::vector<std::pair<const char*, const char*>> podaci;
        // Code of the second goods row only; the first is ART-1 in each case.
        const char* sifra;
        // Expected amount by kind, index 0 for kind 1. For example {"3", "-12.25"} lands at index
        // 2, and a kind that was not sent is 0.
        std::array<double, 4> placeno;
        // Also the expected Smr_Id: an empty status and "0" both become 1, while "2" stays 2.
        int status;  // 0: nothing taken in
    };
    // The text "x.y" is not a number and is expected as 0 without the invoice being refused. The
    // unknown article stands last, so the refused invoice does not disturb the ordinals expected
    // of the others.
    const std::vector<Slucaj> slucajevi = {
        {"cekovi i gotovina, status prazan",
         {{"2", "150.5"}, {"4", "20.75"}, {"Status", ""}},
         "ART-1",
         {0, 150.50, 0, 20.75},
         1},
        {"povracaj, kartica, status 0",
         {{"3", "-12.25"}, {"VPK", "2"}, {"1", "40"}, {"Status", "0"}},
         "ART-1",
         {40, 0, -12.25, 0},
         1},
        {"status 2, iznos koji nije broj", {{"4", "x.y"}, {"Status", "2"}}, "ART-1", {}, 2},
        {"nepoznata roba", {{"4", "10.5"}}, "NEMA", {}, 0},
    };
    int rb = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // Sent with ordinals from 51 on, while the local ones are expected from 1, so an ordinal
        // copied from the record would show.
        const int zprn = zapis("MPR", {.dokRedBr = 50 + ++rb, .dokBrDok = s("M-%1").arg(rb)});
        EXPECT_GT(p.DodajRobu({.zprnId = zprn,
                               .sifra = s("ART-1"),
                               .kolIzl = 3.333,
                               .prosCena = 60,
                               .prodCena = 99.99,
                               .lager = 4}),
                  0);
        // Location ordinal 8 does not exist here; the row must still be taken in, with an empty
        // location.
        EXPECT_GT(
            p.DodajRobu(
                {.zprnId = zprn, .sifra = s(c.sifra), .kolIzl = 2, .prodCena = 10, .lager = 8}),
            0);
        podaci(zprn, c.podaci);
        const QString pre = otisak();
        EXPECT_EQ(p.PrenosDokumentaUAgenciju(zprn), c.status > 0);
        if (c.status == 0) {
            // The first row's article is known, so by the time NEMA is met there may already be
            // rows to undo; the fingerprint below must be as before.
            EXPECT_EQ(poruke(), (std::vector<QString>{s("Prenos|Roba sa {ifrom NEMA ne postoji!"),
                                                      s("Prenos|Greska prilikom prenosa!!!")}));
            EXPECT_EQ(otisak(), pre);
            continue;
        }
        EXPECT_EQ(poruke(), std::vector<QString>{});
        const int zim = prenet(zprn);
        const RecordSet z = red("SELECT * FROM Zim_Rac WHERE Zim_Id = :k", zim);
        ASSERT_EQ(z.RecordCount(), 1);
        EXPECT_EQ(z.value(s("Zim_Red_Br")).toInt(), rb);  // the local ordinal
        EXPECT_EQ(z.value(s("Zim_Br_Dok")).toString(), s("M-%1").arg(rb));
        EXPECT_EQ(z.value(s("Zim_Datum")).toDateTime().date(), QDate(2026, 6, 10));
        EXPECT_EQ(z.value(s("Zim_Napomena")).toString(), s("napomena"));
        EXPECT_EQ(z.value(s("Pl_Id")).toInt(), partner);
        EXPECT_EQ(z.value(s("Smr_Id")).toInt(), c.status);
        // The record has a due date of 25 June, which must not be taken over: the field is either
        // empty or holds the zero date, 30 December 1899.
        const QDateTime valuta = z.value(s("Zim_Valuta")).toDateTime();
        EXPECT_TRUE(!valuta.isValid() || valuta.date() <= QDate(1899, 12, 30));
        // 3.333 x 99.99 = 333.27 and 2 x 10, the tax by the invoice's routine, the total theirs.
        EXPECT_DOUBLE_EQ(z.value(s("Zim_Vrednost")).toDouble(), 353.27);
        RecordSet st = red("SELECT * FROM Sim_Rac WHERE Zim_Id = :k ORDER BY Sim_Red_Br", zim);
        ASSERT_EQ(st.RecordCount(), 2);
        EXPECT_EQ(st.value(s("Sim_Red_Br")).toInt(), 1);
        EXPECT_EQ(st.value(s("Rob_Id")).toInt(), artikal);
        EXPECT_EQ(st.value(s("Zlg_Id")).toInt(), lager);
        EXPECT_EQ(st.value(s("Por_Id")).toInt(), 3);
        EXPECT_DOUBLE_EQ(st.value(s("Sim_Kolicina")).toDouble(), 3.333);
        EXPECT_DOUBLE_EQ(st.value(s("Sim_Vrednost")).toDouble(), 333.27);
        // The tax is taken from the unrounded product 333.26667 and not from the stored value
        // 333.27: at a rate of 20, for example, 66.653334 and not 66.654.
        EXPECT_NEAR(st.value(s("Sim_Porez")).toDouble(), stopa * 3.333 * 99.99 / 100, 1e-9);
        st.MoveNext();
        EXPECT_EQ(st.value(s("Sim_Red_Br")).toInt(), 2);
        EXPECT_TRUE(st.value(s("Zlg_Id")).isNull());  // no location of ordinal 8
        RecordSet pl = red("SELECT * FROM Zim_Rac_Placanja WHERE Zim_Id = :k ORDER BY Npl_Id", zim);
        // There are rows for kinds that were not paid as well, so the first four by Npl_Id are 1
        // to 4 with zeros among them.
        ASSERT_GE(pl.RecordCount(), 4);
        for (int npl = 1; npl <= 4; ++npl) {
            EXPECT_EQ(pl.value(s("Npl_Id")).toInt(), npl);
            EXPECT_DOUBLE_EQ(pl.value(s("Zrp_Iznos")).toDouble(), c.placeno[npl - 1]) << npl;
            pl.MoveNext();
        }
    }
}

// ---- Sent by the writers, taken in, compared

TEST_F(PrijemOstalihDb, PoslatoIPrimljeno) {
    // A retail invoice of a 3.333 x 99.99 line, paid by cheques with cents and a refund with a
    // fraction in cash.
    const int zim0 =
        id("INSERT INTO Zim_Rac (Kom_Id, Pl_Id, Vpk_Id, Smr_Id, Zim_Red_Br, Zim_Br_Dok, "
           "Zim_Datum, Zim_Napomena, Zim_Proknjizeno) VALUES (1, :p, 2, 2, 77, 'M-77', :d, 'mp', "
           "-1) RETURNING Zim_Id",
           {{s("p"), partner}, {s("d"), dan(20)}});
    // The ordinals are not compared later: the received copy is a second invoice beside this one
    // in the same database.
    Sql::izvrsi(db(),
                s("INSERT INTO Sim_Rac (Zim_Id, Zlg_Id, Rob_Id, Por_Id, Sim_Red_Br, Sim_Kolicina, "
                  "Sim_Pros_Cen, Sim_Prod_Cen, Sim_Vrednost) VALUES (:z, :l, :r, 3, 1, 3.333, "
                  "50.01, 99.99, 333.27)"),
                {{s("z"), zim0}, {s("l"), lager}, {s("r"), artikal}});
    // Kind 2 is paid with 345.52 and kind 4 has a refund of 12.25, which together give the line's
    // value of 333.27.
    for (const auto& [npl, iznos] : {std::pair{2, 345.52}, std::pair{4, -12.25}})
        Sql::izvrsi(db(),
                    s("INSERT INTO Zim_Rac_Placanja (Zim_Id, Npl_Id, Zrp_Iznos) VALUES (:z, :n, "
                      ":i)"),
                    {{s("z"), zim0}, {s("n"), npl}, {s("i"), iznos}});
    int zprn = p.PosaljiMaloprodajniRacun(zim0, true);
    ASSERT_GT(zprn, 0);
    // The document returns to the database that it was sent from, so the original and the received
    // one can be compared with the same queries.
    ASSERT_TRUE(p.PrenosDokumentaUAgenciju(zprn));
    const int zim = prenet(zprn);
    // Describes an invoice by what must survive the journey: number, partner, status, note, lines
    // and payments. Its own id and ordinal are left out because the two invoices differ in them.
    const auto opisRacuna = [&](int k) {
        QString o;
        RecordSet z = red("SELECT * FROM Zim_Rac WHERE Zim_Id = :k", k);
        o += z.value(s("Zim_Br_Dok")).toString() + u'/' + z.value(s("Pl_Id")).toString() + u'/' +
             z.value(s("Smr_Id")).toString() + u'/' + z.value(s("Zim_Napomena")).toString();
        for (RecordSet st = red("SELECT * FROM Sim_Rac WHERE Zim_Id = :k", k); !st.Eof();
             st.MoveNext())
            o += u' ' + st.value(s("Rob_Id")).toString() + u'@' + st.value(s("Zlg_Id")).toString() +
                 u':' + QString::number(st.value(s("Sim_Kolicina")).toDouble()) + u'x' +
                 QString::number(st.value(s("Sim_Prod_Cen")).toDouble()) + u'=' +
                 QString::number(st.value(s("Sim_Vrednost")).toDouble());
        // Zero payments are skipped, since the received invoice has rows for unpaid kinds too and
        // the original was written without them.
        for (RecordSet pl = red("SELECT * FROM Zim_Rac_Placanja WHERE Zim_Id = :k AND Zrp_Iznos "
                                "<> 0 ORDER BY Npl_Id",
                                k);
             !pl.Eof(); pl.MoveNext())
            o += u' ' + pl.value(s("Npl_Id")).toString() + u'=' +
                 QString::number(pl.value(s("Zrp_Iznos")).toDouble());
        return o;
    };
    EXPECT_EQ(opisRacuna(zim), opisRacuna(zim0));
    // Two equally empty descriptions would pass the comparison above, so the text is also checked
    // against the known values.
    EXPECT_EQ(opisRacuna(zim).toStdString(),
              "M-77/" + std::to_string(partner) + "/2/mp " + std::to_string(artikal) + "@" +
                  std::to_string(lager) + ":3.333x99.99=333.27 2=345.52 4=-12.25");

    // A letter linked to an incoming invoice of a cost type and an outgoing one; its number
    // changed locally after sending, so that the received one may take it.
    const int ir15 =
        id("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum) "
           "VALUES (1, :p, 15, '0015', :d) RETURNING Zir_Id",
           {{s("p"), partner}, {s("d"), dan(3)}});
    const int ur7 =
        id("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum) "
           "VALUES (1, :p, 7, 'U-7', :d) RETURNING Zur_Id",
           {{s("p"), partner}, {s("d"), dan(4)}});
    const int pis0 =
        id("INSERT INTO Pisma (Kom_Id, Pl_Id, Pis_Red_Br, Pis_Br_Dok, Pis_Datum, "
           "Pis_Datum_Knjizenja, Pis_Valuta, Pis_Napomena, Pis_Potvrdjen_PDV) VALUES (1, :p, 5, "
           "'P-5', :d, :d, :v, 'pismo', -1) RETURNING Pis_Id",
           {{s("p"), partner}, {s("d"), dan(18)}, {s("v"), dan(28)}});
    // The cost type and the invoice are local ids here; on the way out and back they must end as
    // the same two.
    Sql::izvrsi(db(),
                s("INSERT INTO Pisma_Ur (Pis_Id, Zur_Id, Tur_Id, Tr_Id, Por_Id, Pur_Iznos, "
                  "Pur_Porez) VALUES (:p, :z, :t, 13, 3, 100.10, 20.02)"),
                {{s("p"), pis0}, {s("z"), ur7}, {s("t"), materijal}});
    Sql::izvrsi(db(),
                s("INSERT INTO Pisma_Ir (Pis_Id, Zir_Id, Tr_Id, Por_Id, Pir_Iznos, Pir_Porez) "
                  "VALUES (:p, :z, 13, 3, 333.27, 59.99)"),
                {{s("p"), pis0}, {s("z"), ir15}});
    zprn = p.PosaljiPismo(pis0, false);
    ASSERT_GT(zprn, 0);
    // Done after sending, so the record still carries 'P-5', which the last check on this letter
    // expects.
    Sql::izvrsi(db(),
                s("UPDATE Pisma SET Pis_Br_Dok = 'P-5 staro', Pis_Red_Br = 50 WHERE "
                  "Pis_Id = :p"),
                {{s("p"), pis0}});
    ASSERT_TRUE(p.PrenosDokumentaUAgenciju(zprn));
    // Leaves out number and ordinal, because those of the original were changed after sending.
    const auto pismo = [&](int k) {
        RecordSet z = red("SELECT * FROM Pisma WHERE Pis_Id = :k", k);
        QString o = z.value(s("Pl_Id")).toString() + u'/' + z.value(s("Pis_Napomena")).toString() +
                    u'/' + z.value(s("Pis_Valuta")).toDateTime().date().toString();
        for (RecordSet u = red("SELECT * FROM Pisma_Ur WHERE Pis_Id = :k", k); !u.Eof();
             u.MoveNext())
            o += s(" UR ") + u.value(s("Zur_Id")).toString() + u'/' +
                 u.value(s("Tur_Id")).toString() + u'/' +
                 QString::number(u.value(s("Pur_Iznos")).toDouble()) + u'/' +
                 QString::number(u.value(s("Pur_Porez")).toDouble());
        for (RecordSet i = red("SELECT * FROM Pisma_Ir WHERE Pis_Id = :k", k); !i.Eof();
             i.MoveNext())
            o += s(" IR ") + i.value(s("Zir_Id")).toString() + u'/' +
                 QString::number(i.value(s("Pir_Iznos")).toDouble()) + u'/' +
                 QString::number(i.value(s("Pir_Porez")).toDouble());
        return o;
    };
    const int pis = prenet(zprn);
    // Links are compared by the local invoice ids, so the received letter must have found the very
    // same two invoices.
    EXPECT_EQ(pismo(pis), pismo(pis0));
    EXPECT_EQ(red("SELECT Pis_Br_Dok FROM Pisma WHERE Pis_Id = :k", pis).value(0).toString(),
              s("P-5"));

    // A statement and a takings row: the received ones carry what was sent.
    const int ziz0 =
        id("INSERT INTO Zag_Izv (Kom_Id, Tr_Id, Ziz_Red_Br, Ziz_Br_Dok, Ziz_Datum, Ziz_Napomena) "
           "VALUES (1, :t, 30, 'I-30', :d, 'izvod') RETURNING Ziz_Id",
           {{s("t"), racun}, {s("d"), dan(16)}});
    // One line has both a debit and a credit amount, so a receiver that kept only one of them
    // would be noticed.
    Sql::izvrsi(db(),
                s("INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Siz_Red_Br, Siz_Duguje, Siz_Potrazuje) "
                  "VALUES (:z, :p, 1, 0.07, 333.27)"),
                {{s("z"), ziz0}, {s("p"), partner}});
    zprn = p.PosaljiIzvod(ziz0, false);
    ASSERT_GT(zprn, 0);
    ASSERT_TRUE(p.PrenosDokumentaUAgenciju(zprn));
    // The statement has a single line, so the join gives one record; a lost line would give none
    // and a doubled one two.
    const RecordSet izv =
        red("SELECT z.Tr_Id, z.Ziz_Br_Dok, z.Ziz_Napomena, s.Pl_Id, "
            "s.Siz_Duguje, s.Siz_Potrazuje FROM Zag_Izv z JOIN Stv_Izv s ON "
            "s.Ziz_Id = z.Ziz_Id WHERE z.Ziz_Id = :k",
            prenet(zprn));
    ASSERT_EQ(izv.RecordCount(), 1);
    EXPECT_EQ(izv.value(0).toInt(), racun);
    EXPECT_EQ(izv.value(1).toString(), s("I-30"));
    EXPECT_EQ(izv.value(2).toString(), s("izvod"));
    EXPECT_EQ(izv.value(3).toInt(), partner);
    EXPECT_DOUBLE_EQ(izv.value(4).toDouble(), 0.07);
    EXPECT_DOUBLE_EQ(izv.value(5).toDouble(), 333.27);

    const int paz0 = id(
        "INSERT INTO Pazar (Kom_Id, Zlg_Id, Npl_Id, Tr_Id, Por_Id, Smr_Id, Paz_Red_Br, Paz_Datum, "
        "Paz_Vrednost, Paz_Kontrolni_Broj) VALUES (1, :l, 4, 13, 3, 1, 40, :d, 333.27, 'KB-77') "
        "RETURNING Paz_Id",
        {{s("l"), lager}, {s("d"), dan(15)}});
    zprn = p.PosaljiPazar(paz0, false);
    ASSERT_GT(zprn, 0);
    ASSERT_TRUE(p.PrenosDokumentaUAgenciju(zprn));
    // The seven columns that must arrive unchanged. Paz_Id and Paz_Red_Br are not among them, as
    // the received row needs its own.
    const QString kolone =
        s("SELECT Zlg_Id, Npl_Id, Tr_Id, Por_Id, Paz_Vrednost, Paz_Kontrolni_Broj, Paz_Datum FROM "
          "Pazar WHERE Paz_Id = :k");
    const RecordSet a = red(kolone.toLatin1().constData(), paz0),
                    b = red(kolone.toLatin1().constData(), prenet(zprn));
    // The values are compared as read, without conversion, so a null on one side and a zero on the
    // other count as different.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(b.value(i), a.value(i)) << i;
    // The sender's ordinal was taken by the original: the next free one.
    EXPECT_EQ(red("SELECT Paz_Red_Br FROM Pazar WHERE Paz_Id = :k", prenet(zprn)).value(0).toInt(),
              41);
    // Covers the whole test: none of the four documents may have caused a message.
    EXPECT_EQ(poruke(), std::vector<QString>{});
}

// Whole or nothing over one retail invoice and one letter: after each failing call the local
// tables and the marks are as before; then the document goes whole.
TEST_F(PrijemOstalihDb, CeoIliNista) {
    // Only the insert is wanted and the returned id is ignored: the letter's lines refer to both
    // invoices by the ordinals 15 and 7.
    id("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum) VALUES (1, :p, 15, "
       "'0015', :d) RETURNING Zir_Id",
       {{s("p"), partner}, {s("d"), dan(3)}});
    id("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum) VALUES (1, :p, 7, "
       "'U-7', :d) RETURNING Zur_Id",
       {{s("p"), partner}, {s("d"), dan(4)}});
    const int mpr = zapis("MPR", {.dokBrDok = s("M-1")});
    // Two goods rows let a failure also fall between them, when part of the invoice is already
    // written.
    for (int i = 0; i < 2; ++i)
        EXPECT_GT(p.DodajRobu({.zprnId = mpr,
                               .sifra = s("ART-1"),
                               .kolIzl = 3.333,
                               .prodCena = 99.99,
                               .lager = 4}),
                  0);
    podaci(mpr, {{"2", "150.5"}, {"4", "-12.25"}, {"Status", "1"}});
    const int pis = zapis("PIS", {.dokBrDok = s("P-1")});
    // One link of each kind, so both link tables take part in the letter's rollback.
    linije(pis, {{.trId = 13, .porId = 3, .nabavnaVrednost = 15, .dugujeIznos = 333.27},
                 {.turId = materijalPrenos,
                  .trId = 13,
                  .porId = 3,
                  .nabavnaVrednost = 7,
                  .potrazujeIznos = 100.10}});
    for (const int zprn : {mpr, pis}) {
        SCOPED_TRACE(zprn);
        // The first function gives the state to compare, the second makes one attempt and tells
        // whether it succeeded. The number returned must exceed 3, so that the test does not pass
        // with hardly a point tried.
        EXPECT_GT(test::uSvakojTacki([&] { return otisak(); },
                                     [&] {
                                         const bool uspelo = p.PrenosDokumentaUAgenciju(zprn);
                                         // Failed attempts leave messages behind; they are dropped
                                         // so that they do not pile up over the attempts.
                                         rukovalac.poruke.clear();
                                         return uspelo;
                                     }),
                  3);
        // After the last, successful attempt the record must be marked with the id of its local
        // document.
        EXPECT_GT(prenet(zprn), 0);
    }
}

}  // namespace
