// Sending the other kinds to the agency: incoming invoices with their cost types, advance
// invoices, daily takings, bank statements, book letters and retail invoices, each over a
// client's database and a transfer database (a file of the test's folder; on PostgreSQL the
// main database serves as both), and each whole or not at all.
#include "core/Sat.h"
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/TestKuka.h"
#include "exchange/prenos/TekstoviSlanja.h"
#include "exchange/prenos/VrsteZaPrenos.h"
#include "exchange/prenos/clsPrenos.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SvakaTacka.h"
#include "tests/support/TestRukovalac.h"

#include <optional>

using namespace zorel;

namespace {

// Makes the inherited writers public, so that a test can send one document through one writer
// without the driver that chooses documents.
class PisacOstalih : public clsPrenos {
  public:
    using clsPrenos::PosaljiAvansniIzlazniRacun;
    using clsPrenos::PosaljiAvansniUlazniRacun;
    using clsPrenos::PosaljiIzvod;
    using clsPrenos::PosaljiMaloprodajniRacun;
    using clsPrenos::PosaljiPazar;
    using clsPrenos::PosaljiPismo;
    using clsPrenos::PosaljiPrenosnicu;
    using clsPrenos::PosaljiUlazniRacun;
};

// One cost line of an incoming or advance invoice, in the form the helpers insert it.
struct Trosak {
    int turId;  // 0: none
    double iznos, porez;
};

// Sets up a client, an agency, a partner, a location, an article and three cost types in the
// client's database. The helpers come in two groups: id(), oznaka() and the makers of rows work on
// the client's side, while naPrenosu(), redovi() and zaglavlje() read what arrived on the transfer
// side.
class SlanjeOstalihDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The session is global, so the whole of it is copied before the first change and put back
        // in TearDown.
        staro_ = sesija();
        // The clock stands still at 20 June 2026, 9:30, so nothing taken from it depends on the
        // day the test runs.
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 30)); });
        sesija().lngKomId = 1;
        sesija().strPrenos = s("KOMITENT");
        // On PostgreSQL both sides are the same database, so a key there may equal the local one.
        // The checks therefore look for partners, types and locations by PIB, mark and ordinal.
        sesija().strServerZaPrenos =
            jePostgres() ? konString() : s("Provider=SQLite;Data Source=") + folder() + s("/p.db");
        // The callback reads the field when it is called, not now, so the agency can be made
        // further down.
        staroRazgovor_ = clsPrenos::postaviRazgovor({.izborAgencije = [this] { return agencija; }});
        const int m =
            id("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES ('Beograd', "
               "'11000') RETURNING Mes_Id");
        mesto_ = m;
        // Row 1 is the client itself. It gets a PIB of its own, different from those of the agency
        // and the partner.
        Sql::izvrsi(db(),
                    s("UPDATE Pravna_Lica SET Pl_Naziv = 'Klijent', Pl_PIB = '101', Mes_Id = :m "
                      "WHERE Pl_Id = 1"),
                    {{s("m"), m}});
        agencija = pravnoLice("Agencija", "202");
        partner = pravnoLice("Partner", "303");
        // Ordinal 4 is how the tests recognise this location on the transfer side, where its key
        // may differ.
        lager =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Aktivan) "
               "VALUES (1, 4, 'Radnja', 0, -1) RETURNING Zlg_Id");
        artikal =
            id("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
               "(1, 3, 13, 'ART-1', 'Artikal') RETURNING Rob_Id");
        materijal = tip("Materijal", "MAT");
        usluga = tip("Usluga", "USL");
        // A type without a mark cannot be found on the other side; the tests expect -1 for it.
        bezOznake = tip("Bez oznake", "");
    }
    // The hooks are reset first, so that nothing a test left set acts during the cleanup. The
    // transfer connection is closed before the base TearDown because on SQLite its file lies in
    // the test's folder.
    void TearDown() override {
        TestKuka::resetuj();
        modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
        clsPrenos::postaviRazgovor(staroRazgovor_);
        Sat::postavi({});
        sesija() = staro_;
        BazaTest::TearDown();
    }
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int id(const char* sql, const Sql::Vezivanja& v = {}) { return id(s(sql), v); }
    int pravnoLice(const char* naziv, const char* pib) {
        return id(s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB, Pl_PDV, Pl_Povezano_PL, Mes_Id) "
                    "VALUES (:n, :p, -1, 0, :m) RETURNING Pl_Id"),
                  {{s("n"), s(naziv)}, {s("p"), s(pib)}, {s("m"), mesto_}});
    }
    // An empty mark is stored as NULL and not as an empty text.
    int tip(const char* naziv, const char* oznaka) {
        return id(s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka) VALUES (:n, :o) "
                    "RETURNING Tur_Id"),
                  {{s("n"), s(naziv)}, {s("o"), *oznaka ? QVariant(s(oznaka)) : QVariant()}});
    }
    // Turns the tests' 0 for "none" into the NULL that an optional key column needs.
    static QVariant ili(int id) { return id > 0 ? QVariant(id) : QVariant(); }
    static QDateTime dan(int d) { return QDateTime(QDate(2026, 6, d), QTime(0, 0)); }
    // Makes an incoming invoice with its cost lines and returns its key. The header gets their
    // sums: 333.27 + 100 + 50.05 gives 483.32, with tax 33.33 + 20 + 10.01 = 63.34. With no lines
    // both are 0, which is why such cases expect a row of 0. A plId of 0 means the usual partner.
    int ulazni(int redBr, int turId, bool saLagerom, const std::vector<Trosak>& troskovi,
               int plId = 0) {
        // the cost lines add up to the invoice (the split must cover its value)
        double vrednost = 0, porez = 0;
        for (const Trosak& t : troskovi) {
            vrednost += t.iznos;
            porez += t.porez;
        }
        // The three dates differ (10, 12 and 25 June), so a mix-up in the sent header would be
        // seen. The invoice is posted, but its Zur_Proknjizeno_Fin is not set yet.
        const int zur =
            id(s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zlg_Id, Tur_Id, Por_Id, Zur_Red_Br, "
                 "Zur_Br_Dok, Zur_Datum, Zur_Datum_Knjizenja, Zur_Valuta, Zur_Vrednost, Zur_Porez, "
                 "Zur_PDV, Zur_Napomena, Zur_Proknjizeno) VALUES (1, :p, :l, :t, 3, :r, :b, :d, "
                 ":k, :v, :vr, :po, -1, 'napomena', -1) RETURNING Zur_Id"),
               {{s("p"), plId > 0 ? plId : partner},
                {s("l"), saLagerom ? QVariant(lager) : QVariant()},
                {s("t"), ili(turId)},
                {s("r"), redBr},
                {s("b"), s("U-%1").arg(redBr)},
                {s("d"), dan(10)},
                {s("k"), dan(12)},
                {s("v"), dan(25)},
                {s("vr"), vrednost},
                {s("po"), porez}});
        for (const Trosak& t : troskovi)
            Sql::izvrsi(
                db(),
                s("INSERT INTO UR_Troskovi (Zur_Id, Tur_Id, Tr_Id, Por_Id, Ut_Iznos, "
                  "Ut_Porez) VALUES (:z, :t, 13, 3, :i, :p)"),
                {{s("z"), zur}, {s("t"), ili(t.turId)}, {s("i"), t.iznos}, {s("p"), t.porez}});
        return zur;
    }
    // Asks for the transfer connection on each use instead of keeping a handle, which would get in
    // the way when TearDown closes it. The tests use it after povezi().
    QSqlDatabase t() const { return modBaza::cnPrenos(); }
    QVariant naPrenosu(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(t(), sql, v);
    }
    // Shortcut for counts belonging to one sent document; the statement has to name its key :z.
    int naPrenosu(const char* sql, int zprn) { return naPrenosu(s(sql), {{s("z"), zprn}}).toInt(); }
    // The key of a cost type on the transfer side, found by its mark, as the local key says
    // nothing there.
    int tipNaPrenosu(const char* oznaka) {
        return naPrenosu(s("SELECT Tur_Id FROM Tipovi_Ulaznih_Racuna WHERE Tur_Oznaka = :o"),
                         {{s("o"), s(oznaka)}})
            .toInt();
    }
    int partnerNaPrenosu() {
        return naPrenosu(s("SELECT Pl_Id FROM Pravna_Lica WHERE Pl_PIB = '303'")).toInt();
    }
    // The rows of one sent document, in the order of the given column and set on the first. An
    // empty set is left where it is, so callers check the count before they read. Ordered by the
    // row's own key, the rows come in the order they were written.
    RecordSet redovi(const char* tabela, int zprn, const char* red) {
        RecordSet rs = Sql::upit(
            t(), s("SELECT * FROM ") + s(tabela) + s(" WHERE Zprn_Id = :z ORDER BY ") + s(red),
            {{s("z"), zprn}});
        if (rs.RecordCount() > 0) rs.MoveFirst();
        return rs;
    }
    RecordSet zaglavlje(int zprn) { return redovi("Zag_Prenos", zprn, "Zprn_Id"); }
    // Reads one column of a local document, mostly the mark that it was sent. Table and column
    // names are joined in as text because names cannot be bound.
    int oznaka(const char* tabela, const char* kljuc, const char* kolona, int idDok) {
        return id(s("SELECT ") + s(kolona) + s(" FROM ") + s(tabela) + s(" WHERE ") + s(kljuc) +
                      s(" = :z"),
                  {{s("z"), idDok}});
    }
    // Hands over the messages and empties the handler, so each check sees only what came since the
    // last one. Some tests call it just to throw the messages away.
    std::vector<QString> poruke() {
        std::vector<QString> v;
        for (const auto& p : rukovalac.poruke) v.push_back(p.naslov + u'|' + p.tekst);
        rukovalac.poruke.clear();
        return v;
    }
    // The messages as one text for the output of a failed check. It empties the handler too.
    std::string sve() {
        QStringList l;
        for (const QString& x : poruke()) l << x;
        return l.join(u'\n').toStdString();
    }
    // Connects and resolves the keys that the writers need, which has to be done before sending. A
    // failed ASSERT leaves only this helper; the test itself goes on.
    void povezi(clsPrenos& p) {
        ASSERT_TRUE(p.PostavljanjeIDova());
        ASSERT_TRUE(poruke().empty());
    }
    // The transfer records and the local marks, for whole or nothing.
    QString otisak(const char* oznake) {
        // A line of six counts separated by blanks: the local marks first, then the five transfer
        // tables with the headers leading. Two equal lines mean that a refused document left
        // neither rows nor a mark. CeoIliNista splits the line and relies on the order of the
        // first two.
        QString o = QString::number(id(s(oznake)));
        for (const char* tabela :
             {"Zag_Prenos", "Stv_Prenos", "Stv_Roba", "Prihodi_Rashodi", "Dodatni_Podaci"})
            o += u' ' + naPrenosu(s("SELECT count(*) FROM ") + s(tabela)).toString();
        return o;
    }

    test::TestRukovalac rukovalac;
    int agencija = 0, partner = 0, lager = 0, artikal = 0;
    int materijal = 0, usluga = 0, bezOznake = 0;

  private:
    int mesto_ = 0;
    Sesija staro_;
    clsPrenos::Razgovor staroRazgovor_;
};

// ---- Incoming invoices

TEST_F(SlanjeOstalihDb, UlazniRacun) {
    PisacOstalih p;
    // One instance sends all the cases, so whatever it keeps from one document is also in play for
    // the next.
    povezi(p);
    struct Slucaj {
        const char* opis;
        int turId;  // the header's
        bool saLagerom;
        std::vector<Trosak> troskovi;
        // the rows sent: cost type mark ("" none, "-1" the missing type), amount, tax
        std::vector<std::tuple<const char*, double, double>> redovi;
    };
    // Two kinds of "no type" are kept apart. A cost line without a type is sent with 0, while a
    // row made from the header for want of cost lines gets -1 if the header has no type or its
    // type has no mark.
    const std::vector<Slucaj> slucajevi = {
        {"tri troska: 3,333 x 99,99 = 333,27 i PDV 10 % 33,33",
         materijal,
         true,
         {{materijal, 333.27, 33.33}, {0, 100, 20}, {usluga, 50.05, 10.01}},
         {{"MAT", 333.27, 33.33}, {"", 100, 20}, {"USL", 50.05, 10.01}}},
        {"bez troskova: jedan red iz zaglavlja", usluga, true, {}, {{"USL", 0, 0}}},
        {"bez troskova i bez tipa: -1", 0, true, {}, {{"-1", 0, 0}}},
        {"tip bez oznake: -1", bezOznake, false, {}, {{"-1", 0, 0}}},
        {"bez lagera", materijal, false, {{materijal, 10.5, 2.1}}, {{"MAT", 10.5, 2.1}}},
    };
    int redBr = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int zur = ulazni(++redBr, c.turId, c.saLagerom, c.troskovi);
        // goods rows asked for: none sent
        const int zprn = p.PosaljiUlazniRacun(zur, true);
        EXPECT_EQ(poruke(), std::vector<QString>{});
        ASSERT_GT(zprn, 0);
        // Any value but 0 counts as marked.
        EXPECT_NE(oznaka("Zu_Rac", "Zur_Id", "Zur_Proknjizeno_Fin", zur), 0);
        const RecordSet z = zaglavlje(zprn);
        ASSERT_EQ(z.RecordCount(), 1);
        // The partner's key on the transfer side, found by its PIB.
        EXPECT_EQ(z.value(s("Pl_Id")).toInt(), partnerNaPrenosu());
        EXPECT_EQ(z.value(s("Npl_Id")).toInt(), 0);
        EXPECT_EQ(z.value(s("Dok_Id")).toInt(),
                  naPrenosu(s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'UR'")).toInt());
        EXPECT_EQ(z.value(s("Zprn_Dok_Br_Dok")).toString(), s("U-%1").arg(redBr));
        EXPECT_EQ(z.value(s("Zprn_Dok_Datum")).toDateTime().date(), QDate(2026, 6, 10));
        EXPECT_EQ(z.value(s("Zprn_Dok_Datum_Knjizenja")).toDateTime().date(), QDate(2026, 6, 12));
        EXPECT_EQ(z.value(s("Zprn_Dok_Datum_Valute")).toDateTime().date(), QDate(2026, 6, 25));
        EXPECT_NE(z.value(s("Zprn_Ima_Porez")).toInt(), 0);
        EXPECT_EQ(naPrenosu("SELECT count(*) FROM Stv_Roba WHERE Zprn_Id = :z", zprn), 0);
        EXPECT_EQ(naPrenosu("SELECT count(*) FROM Dodatni_Podaci WHERE Zprn_Id = :z", zprn), 0);
        // Compared in the order written, which has to be that of the cost lines.
        RecordSet pr = redovi("Prihodi_Rashodi", zprn, "Pr_Id");
        ASSERT_EQ(pr.RecordCount(), int(c.redovi.size()));
        for (const auto& [oznakaTipa, iznos, porez] : c.redovi) {
            const QString o = s(oznakaTipa);
            // Translates the case's mark into the expected key: "" to 0, "-1" to -1, and a real
            // mark to the key of that type on the transfer side.
            const int ocekivan = o.isEmpty() ? 0 : o == s("-1") ? -1 : tipNaPrenosu(oznakaTipa);
            EXPECT_EQ(pr.value(s("Tur_Id")).toInt(), ocekivan) << oznakaTipa;
            EXPECT_EQ(pr.value(s("Pr_Iznos")).toDouble(), iznos);
            EXPECT_EQ(pr.value(s("Pr_Porez")).toDouble(), porez);
            // The goods type comes from the cost line (13); a row made from the header has none.
            // The tax rate 3 is the same in both, so it is there either way.
            EXPECT_EQ(pr.value(s("Tr_Id")).toInt(), c.troskovi.empty() ? 0 : 13);
            EXPECT_EQ(pr.value(s("Por_Id")).toInt(), 3);
            // The partner stands in the header only; the cost rows do not repeat it.
            EXPECT_EQ(pr.value(s("Pl_Id")).toInt(), 0);
            pr.MoveNext();
        }
        // The values as the descriptor gives them; a location only where the invoice has one,
        // a cost type mapped where the value has one.
        const auto lokalne = dokumenti::citajKnjizneVrednosti(s("UR"), zur);
        ASSERT_TRUE(lokalne.has_value());
        RecordSet sv = redovi("Stv_Prenos", zprn, "Sprn_Id");
        ASSERT_EQ(sv.RecordCount(), int(lokalne->size()));
        for (const dokumenti::KnjiznaVrednost& lv : *lokalne) {
            EXPECT_EQ(sv.value(s("Zlg_Id")).toInt() > 0, lv.zlgId > 0 && c.saLagerom);
            EXPECT_EQ(sv.value(s("Tur_Id")).toInt() != 0, lv.turId > 0);
            EXPECT_EQ(sv.value(s("Pl_Id")).toInt() > 0, lv.plId > 0);
            sv.MoveNext();
        }
    }
    // A supplier that cannot be mapped: its messages, nothing written, not marked.
    const QString pre = otisak("SELECT count(*) FROM Zu_Rac WHERE Zur_Proknjizeno_Fin <> 0");
    const int bezPib = pravnoLice("Bez PIB-a", "");
    // -1 is the refusal that comes with messages, unlike the silent 0 for a missing document type
    // in PazarIzvod.
    EXPECT_EQ(p.PosaljiUlazniRacun(ulazni(++redBr, materijal, true, {}, bezPib), false), -1);
    std::vector<QString> v = poruke();
    ASSERT_GE(v.size(), 2u);
    // The cause comes first and the invoice it stopped comes last.
    EXPECT_EQ(v[v.size() - 2], s("Prenos|Pravno lice Bez PIB-a nije uspe{no preneto!"));
    EXPECT_EQ(v.back(), s("Prenos|Ra~un br. U-%1 nije uspe{no prenet!").arg(redBr));
    // A value that its cost split does not cover has no booking values: refused the same way.
    const int nepokriven = ulazni(++redBr, materijal, true, {});
    Sql::izvrsi(db(), s("UPDATE Zu_Rac SET Zur_Vrednost = 1200 WHERE Zur_Id = :z"),
                {{s("z"), nepokriven}});
    EXPECT_EQ(p.PosaljiUlazniRacun(nepokriven, false), -1);
    v = poruke();
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v.back(), s("Prenos|Ra~un br. U-%1 nije uspe{no prenet!").arg(redBr));
    EXPECT_EQ(otisak("SELECT count(*) FROM Zu_Rac WHERE Zur_Proknjizeno_Fin <> 0"), pre);
}

// ---- Advance invoices, takings, statements, letters

TEST_F(SlanjeOstalihDb, AvansniRacuni) {
    PisacOstalih p;
    povezi(p);
    // The header stays at 333.27 with tax 33.33 whatever the split. The split used below adds up
    // to it: 300 + 33.27 and 30 + 3.33.
    const auto avans = [&](int redBr, int turId, std::vector<Trosak> podela) {
        const int zua =
            id(s("INSERT INTO Zua_Rac (Kom_Id, Pl_Id, Tur_Id, Por_Id, Zua_Red_Br, Zua_Br_Dok, "
                 "Zua_Datum, Zua_Vrednost, Zua_PDV, Zua_Porez, Zua_Napomena) VALUES (1, :p, :t, 3, "
                 ":r, :b, :d, 333.27, -1, 33.33, 'avans') RETURNING Zua_Id"),
               {{s("p"), partner},
                {s("t"), ili(turId)},
                {s("r"), redBr},
                {s("b"), s("AU-%1").arg(redBr)},
                {s("d"), dan(5)}});
        for (const Trosak& t : podela)
            Sql::izvrsi(
                db(),
                s("INSERT INTO UR_Avansni_Troskovi (Zua_Id, Tur_Id, Tr_Id, Por_Id, "
                  "Uat_Iznos, Uat_Porez) VALUES (:z, :t, 13, 3, :i, :p)"),
                {{s("z"), zua}, {s("t"), ili(t.turId)}, {s("i"), t.iznos}, {s("p"), t.porez}});
        return zua;
    };
    // Split rows: one line each, none from the header.
    int zprn = p.PosaljiAvansniUlazniRacun(
        avans(1, usluga, {{materijal, 300, 30}, {0, 33.27, 3.33}}), false);
    ASSERT_GT(zprn, 0);
    RecordSet pr = redovi("Prihodi_Rashodi", zprn, "Pr_Id");
    ASSERT_EQ(pr.RecordCount(), 2);
    EXPECT_EQ(pr.value(s("Tur_Id")).toInt(), tipNaPrenosu("MAT"));
    EXPECT_EQ(pr.value(s("Pr_Iznos")).toDouble(), 300);
    pr.MoveNext();
    // The second split row has no type and is sent with 0; it does not fall back on the header's
    // type, which is USL.
    EXPECT_EQ(pr.value(s("Tur_Id")).toInt(), 0);
    EXPECT_EQ(pr.value(s("Pr_Porez")).toDouble(), 3.33);
    // Without: one line from the header, its cost type, no goods type.
    const int bez = avans(2, usluga, {});
    zprn = p.PosaljiAvansniUlazniRacun(bez, false);
    ASSERT_GT(zprn, 0);
    pr = redovi("Prihodi_Rashodi", zprn, "Pr_Id");
    ASSERT_EQ(pr.RecordCount(), 1);
    EXPECT_EQ(pr.value(s("Tur_Id")).toInt(), tipNaPrenosu("USL"));
    EXPECT_EQ(pr.value(s("Tr_Id")).toInt(), 0);
    EXPECT_EQ(pr.value(s("Pr_Iznos")).toDouble(), 333.27);
    EXPECT_EQ(pr.value(s("Pr_Porez")).toDouble(), 33.33);
    EXPECT_NE(oznaka("Zua_Rac", "Zua_Id", "Zua_Proknjizeno_Fin", bez), 0);
    const RecordSet z = zaglavlje(zprn);
    EXPECT_EQ(z.value(s("Zprn_Dok_Br_Dok")).toString(), s("AU-2"));
    EXPECT_EQ(z.value(s("Pl_Id")).toInt(), partnerNaPrenosu());
    EXPECT_EQ(z.value(s("Zprn_Napomena")).toString(), s("avans"));

    // An outgoing advance: its revenue lines.
    const int zia =
        id(s("INSERT INTO Zia_Rac (Kom_Id, Pl_Id, Por_Id, Zia_Red_Br, Zia_Br_Dok, Zia_Datum, "
             "Zia_Vrednost, Zia_Porez, Zia_Ima_Porez) VALUES (1, :p, 3, 4, 'AI-4', :d, 366.60, "
             "33.33, -1) RETURNING Zia_Id"),
           {{s("p"), partner}, {s("d"), dan(6)}});
    Sql::izvrsi(db(),
                s("INSERT INTO Ir_Avansni_Prihodi (Zia_Id, Tr_Id, Por_Id, Iap_Iznos, Iap_Porez) "
                  "VALUES (:z, 13, 3, 333.27, 33.33)"),
                {{s("z"), zia}});
    zprn = p.PosaljiAvansniIzlazniRacun(zia, true);
    ASSERT_GT(zprn, 0);
    pr = redovi("Prihodi_Rashodi", zprn, "Pr_Id");
    ASSERT_EQ(pr.RecordCount(), 1);
    EXPECT_EQ(pr.value(s("Pr_Iznos")).toDouble(), 333.27);
    EXPECT_EQ(pr.value(s("Pr_Porez")).toDouble(), 33.33);
    EXPECT_EQ(pr.value(s("Tr_Id")).toInt(), 13);
    EXPECT_NE(oznaka("Zia_Rac", "Zia_Id", "Zia_Proknjizeno_Fin", zia), 0);

    // The partner that cannot be mapped: the advance's own wording.
    const int bezPib = pravnoLice("Bez PIB-a", "");
    const int odbijen = avans(3, 0, {});
    Sql::izvrsi(db(), s("UPDATE Zua_Rac SET Pl_Id = :p WHERE Zua_Id = :z"),
                {{s("p"), bezPib}, {s("z"), odbijen}});
    // Drops the messages of the earlier sendings, so the last one below belongs to the refused
    // advance.
    poruke();
    EXPECT_EQ(p.PosaljiAvansniUlazniRacun(odbijen, false), -1);
    const std::vector<QString> v = poruke();
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v.back(), s("Prenos|Avansni ra~un br. AU-3 nije uspe{no prenet!"));
    // A refused advance stays unmarked and can be sent again.
    EXPECT_EQ(oznaka("Zua_Rac", "Zua_Id", "Zua_Proknjizeno_Fin", odbijen), 0);
}

TEST_F(SlanjeOstalihDb, PazarIzvod) {
    PisacOstalih p;
    povezi(p);
    // The control number and the note are different texts, because the sent header takes the
    // control number as its note.
    const int paz = id(
        "INSERT INTO Pazar (Kom_Id, Zlg_Id, Npl_Id, Tr_Id, Por_Id, Smr_Id, Paz_Red_Br, Paz_Datum, "
        "Paz_Vrednost, Paz_Kontrolni_Broj, Paz_Napomena) VALUES (1, :l, 4, 13, 3, 1, 12, :d, "
        "333.27, 'KB-77', 'beleska') RETURNING Paz_Id",
        {{s("l"), lager}, {s("d"), dan(15)}});
    // No type "PAZ" on the transfer database: 0, nothing written, no message.
    {
        // A separate instance, because look-ups are kept within one: had p met the missing type
        // here, it could remember that for the sending below. The resolved keys are copied over
        // instead of being looked up again.
        PisacOstalih bez;
        bez.srv_lngAgnId = p.srv_lngAgnId;
        bez.srv_lngPlIdKomitenta = p.srv_lngPlIdKomitenta;
        bez.srv_lngKomId = p.srv_lngKomId;
        // The type is hidden by renaming its mark and restored right after, before p sends the
        // same takings.
        Sql::izvrsi(t(), s("UPDATE Dokument SET Dok_Oznaka = 'XPAZ' WHERE Dok_Oznaka = 'PAZ'"));
        // 0 means that nothing was done and nothing needs reporting; the takings stay unmarked and
        // go later.
        EXPECT_EQ(bez.PosaljiPazar(paz, false), 0);
        Sql::izvrsi(t(), s("UPDATE Dokument SET Dok_Oznaka = 'PAZ' WHERE Dok_Oznaka = 'XPAZ'"));
        EXPECT_EQ(poruke(), std::vector<QString>{});
        EXPECT_EQ(naPrenosu(s("SELECT count(*) FROM Zag_Prenos")).toInt(), 0);
        EXPECT_EQ(oznaka("Pazar", "Paz_Id", "Paz_Proknjizeno_Fin", paz), 0);
    }
    int zprn = p.PosaljiPazar(paz, true);
    EXPECT_EQ(poruke(), std::vector<QString>{});
    ASSERT_GT(zprn, 0);
    RecordSet z = zaglavlje(zprn);
    // The document number is made from the ordinal with a leading blank, as prenos::brojSaRazmakom
    // gives it: 12 becomes " 12".
    EXPECT_EQ(z.value(s("Zprn_Dok_Br_Dok")).toString(), s(" 12"));
    EXPECT_EQ(z.value(s("Zprn_Dok_Red_Br")).toInt(), 12);
    EXPECT_EQ(z.value(s("Zprn_Napomena")).toString(), s("KB-77"));
    // The means of payment goes into the header here, while invoices leave it 0. Takings have no
    // partner, so that key is 0.
    EXPECT_EQ(z.value(s("Npl_Id")).toInt(), 4);
    EXPECT_EQ(z.value(s("Pl_Id")).toInt(), 0);
    EXPECT_NE(z.value(s("Zprn_Ima_Porez")).toInt(), 0);
    RecordSet pr = redovi("Prihodi_Rashodi", zprn, "Pr_Id");
    ASSERT_EQ(pr.RecordCount(), 1);
    EXPECT_EQ(pr.value(s("Pr_Iznos")).toDouble(), 333.27);
    EXPECT_EQ(pr.value(s("Tr_Id")).toInt(), 13);
    // every value with a location carries the takings' own, mapped
    const int lagerNaPrenosu =
        naPrenosu(s("SELECT Zlg_Id FROM Zag_Lag WHERE Zlg_Red_Br = 4 AND Kom_Id = :k"),
                  {{s("k"), p.srv_lngKomId}})
            .toInt();
    RecordSet sv = redovi("Stv_Prenos", zprn, "Sprn_Id");
    // redovi() has already set the first row, so the loop starts without moving to it.
    for (; !sv.Eof(); sv.MoveNext()) {
        const int zlg = sv.value(s("Zlg_Id")).toInt();
        EXPECT_TRUE(zlg == 0 || zlg == lagerNaPrenosu) << zlg;
        EXPECT_EQ(sv.value(s("Pl_Id")).toInt(), 0);
    }
    EXPECT_NE(oznaka("Pazar", "Paz_Id", "Paz_Proknjizeno_Fin", paz), 0);

    // A statement of three lines: a legal person, a natural person, a bank fee. One row, the
    // warning and the error, silent about the fee; marked. Always without the unit.
    p.srv_lngPjIdKomitenta = 7;
    const int racun =
        id("INSERT INTO Tekuci_Racuni (Bank_Id, Pl_Id, Tr_Broj) VALUES (1, 1, '160-123-45') "
           "RETURNING Tr_Id");
    const int ziz =
        id("INSERT INTO Zag_Izv (Kom_Id, Tr_Id, Ziz_Red_Br, Ziz_Br_Dok, Ziz_Datum, Ziz_Napomena) "
           "VALUES (1, :t, 3, 'I-3', :d, 'izvod') RETURNING Ziz_Id",
           {{s("t"), racun}, {s("d"), dan(16)}});
    const int fl =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Peric', 'Pera') "
           "RETURNING Fl_Id");
    int rb = 0;
    // A key of 0 becomes NULL, so the third line has neither person and is the bank fee. The three
    // amounts differ, so the one row sent can be traced to its line.
    for (const auto& [pl, f, duguje, potrazuje] : std::vector<std::tuple<int, int, double, double>>{
             {partner, 0, 0, 333.27}, {0, fl, 50, 0}, {0, 0, 1.25, 0}})
        Sql::izvrsi(db(),
                    s("INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Fl_Id, Siz_Red_Br, Siz_Duguje, "
                      "Siz_Potrazuje) VALUES (:z, :p, :f, :r, :d, :po)"),
                    {{s("z"), ziz},
                     {s("p"), ili(pl)},
                     {s("f"), ili(f)},
                     {s("r"), ++rb},
                     {s("d"), duguje},
                     {s("po"), potrazuje}});
    // A line that cannot be sent does not stop the statement: the result is positive and the rest
    // goes.
    zprn = p.PosaljiIzvod(ziz, true);
    ASSERT_GT(zprn, 0);
    EXPECT_EQ(poruke(), (std::vector<QString>{
                            s("Prenos|Prenos za sada radi samo za pravna lica. Prenos fizi~kih "
                              "lica u narednoj verziji ZOREL-a."),
                            s("Prenos|Fizi~ko lice Peric Pera nije uspe{no preneto!")}));
    z = zaglavlje(zprn);
    EXPECT_EQ(z.value(s("Pj_Id_Komitenta")).toInt(), 0);
    EXPECT_EQ(z.value(s("Zprn_Ima_Porez")).toInt(), 0);
    EXPECT_EQ(z.value(s("Zprn_Dok_Br_Dok")).toString(), s("I-3"));
    pr = redovi("Prihodi_Rashodi", zprn, "Pr_Id");
    // Only the partner's line was sent. Its 333.27 is a credit, and the debit stays 0.
    ASSERT_EQ(pr.RecordCount(), 1);
    EXPECT_EQ(pr.value(s("Pl_Id")).toInt(), partnerNaPrenosu());
    EXPECT_EQ(pr.value(s("Pr_Potrazuje_Iznos")).toDouble(), 333.27);
    EXPECT_EQ(pr.value(s("Pr_Duguje_Iznos")).toDouble(), 0);
    // A statement has no booking values; its lines go into Prihodi_Rashodi.
    EXPECT_EQ(naPrenosu("SELECT count(*) FROM Stv_Prenos WHERE Zprn_Id = :z", zprn), 0);
    RecordSet dp = redovi("Dodatni_Podaci", zprn, "Dp_Id");
    ASSERT_EQ(dp.RecordCount(), 1);
    // The account number travels as an extra datum under the name TR, since the header has no
    // column for it among those read here.
    EXPECT_EQ(dp.value(s("Dp_Polje")).toString(), s("TR"));
    EXPECT_EQ(dp.value(s("Dp_Vrednost")).toString(), s("160-123-45"));
    EXPECT_NE(oznaka("Zag_Izv", "Ziz_Id", "Ziz_Proknjizeno", ziz), 0);
    // Sent again after its flag was cleared: a second header, the next ordinal.
    Sql::izvrsi(db(), s("UPDATE Zag_Izv SET Ziz_Proknjizeno = 0 WHERE Ziz_Id = :z"),
                {{s("z"), ziz}});
    const int drugi = p.PosaljiIzvod(ziz, false);
    // The second sending meets the same natural person and repeats the messages; they are not
    // under test here.
    poruke();
    ASSERT_GT(drugi, zprn);
    EXPECT_EQ(zaglavlje(drugi).value(s("Zprn_Red_Br")).toInt(),
              z.value(s("Zprn_Red_Br")).toInt() + 1);
}

TEST_F(SlanjeOstalihDb, Pismo) {
    PisacOstalih p;
    povezi(p);
    // Ordinals 7, 8 and 9 are picked to be recognisable, because each sent row has to carry the
    // ordinal of its invoice.
    const int ur7 = ulazni(7, 0, false, {});
    const int ur8 = ulazni(8, 0, false, {});
    const int ir9 =
        id("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, Zir_Vrednost, "
           "Zir_Porez) VALUES (1, :p, 9, '0009', :d, 100, 20) RETURNING Zir_Id",
           {{s("p"), partner}, {s("d"), dan(3)}});
    // Makes a letter with four different amounts and three different dates, so that swapped
    // columns show up in the checks. Invoices are linked to it afterwards by the test.
    const auto pismo = [&](int redBr, int turId) {
        return id(s("INSERT INTO Pisma (Kom_Id, Pl_Id, Tur_Id, Tr_Id, Por_Id, Pis_Red_Br, "
                    "Pis_Br_Dok, Pis_Datum, Pis_Datum_Knjizenja, Pis_Valuta, Pis_Duguje, "
                    "Pis_Potrazuje, Pis_Napomena, Pis_Potvrdjen_PDV, Pis_Duguje_Porez, "
                    "Pis_Potrazuje_Porez) VALUES (1, :p, :t, 13, 3, :r, :b, :d, :k, :v, 333.27, "
                    "12.5, 'pismo', -1, 33.33, 1.25) RETURNING Pis_Id"),
                  {{s("p"), partner},
                   {s("t"), ili(turId)},
                   {s("r"), redBr},
                   {s("b"), s("P-%1").arg(redBr)},
                   {s("d"), dan(18)},
                   {s("k"), dan(19)},
                   {s("v"), dan(28)}});
    };
    // Linked to two incoming and one outgoing invoice: three rows, the incoming first, each
    // with its invoice's ordinal.
    const int vezano = pismo(1, materijal);
    // The two incoming invoices take 100 and 233.27, together the letter's debit of 333.27.
    for (const auto& [zur, iznos] : {std::pair{ur7, 100.0}, std::pair{ur8, 233.27}})
        Sql::izvrsi(db(),
                    s("INSERT INTO Pisma_Ur (Pis_Id, Zur_Id, Tur_Id, Tr_Id, Por_Id, Pur_Iznos, "
                      "Pur_Porez) VALUES (:p, :z, :t, 13, 3, :i, 2.5)"),
                    {{s("p"), vezano}, {s("z"), zur}, {s("t"), materijal}, {s("i"), iznos}});
    Sql::izvrsi(db(),
                s("INSERT INTO Pisma_Ir (Pis_Id, Zir_Id, Tr_Id, Por_Id, Pir_Iznos, Pir_Porez) "
                  "VALUES (:p, :z, 13, 3, 50.5, 10.1)"),
                {{s("p"), vezano}, {s("z"), ir9}});
    int zprn = p.PosaljiPismo(vezano, false);
    EXPECT_EQ(poruke(), std::vector<QString>{});
    ASSERT_GT(zprn, 0);
    RecordSet pr = redovi("Prihodi_Rashodi", zprn, "Pr_Id");
    ASSERT_EQ(pr.RecordCount(), 3);
    struct Red {
        double nabavna, potrazuje, duguje, dugujePorez;
        bool tip;
    };
    // Pr_Nabavna_Vrednost carries the ordinal of the linked invoice and not a value. Incoming
    // invoices put their amount on the credit side with the cost type; the outgoing one goes to
    // the debit side with its tax and without a type. So invoice 9 gives 50.5 and 10.1.
    for (const Red& r :
         {Red{7, 100, 0, 0, true}, Red{8, 233.27, 0, 0, true}, Red{9, 0, 50.5, 10.1, false}}) {
        EXPECT_EQ(pr.value(s("Pr_Nabavna_Vrednost")).toDouble(), r.nabavna);
        EXPECT_EQ(pr.value(s("Pr_Potrazuje_Iznos")).toDouble(), r.potrazuje);
        EXPECT_EQ(pr.value(s("Pr_Duguje_Iznos")).toDouble(), r.duguje);
        EXPECT_EQ(pr.value(s("Pr_Duguje_Porez")).toDouble(), r.dugujePorez);
        EXPECT_EQ(pr.value(s("Tur_Id")).toInt(), r.tip ? tipNaPrenosu("MAT") : 0);
        pr.MoveNext();
    }
    RecordSet z = zaglavlje(zprn);
    EXPECT_EQ(z.value(s("Zprn_Dok_Br_Dok")).toString(), s("P-1"));
    // The booking date sent is the letter's own date, the 18th, although the letter also holds the
    // 19th.
    EXPECT_EQ(z.value(s("Zprn_Dok_Datum_Knjizenja")).toDateTime().date(), QDate(2026, 6, 18));
    EXPECT_EQ(z.value(s("Zprn_Dok_Datum_Valute")).toDateTime().date(), QDate(2026, 6, 28));
    EXPECT_NE(z.value(s("Zprn_Ima_Porez")).toInt(), 0);
    EXPECT_NE(oznaka("Pisma", "Pis_Id", "Pis_Proknjizeno_Fin", vezano), 0);
    // Without linked invoices: one row of the letter's four amounts, its cost type or -1.
    for (const auto& [turId, ocekivan] :
         {std::pair{materijal, tipNaPrenosu("MAT")}, std::pair{0, -1}}) {
        // The ordinal also makes the document number, so the two letters get 2 and 3, after the
        // linked letter's 1.
        zprn = p.PosaljiPismo(pismo(turId > 0 ? 2 : 3, turId), false);
        ASSERT_GT(zprn, 0);
        pr = redovi("Prihodi_Rashodi", zprn, "Pr_Id");
        ASSERT_EQ(pr.RecordCount(), 1);
        EXPECT_EQ(pr.value(s("Tur_Id")).toInt(), ocekivan);
        EXPECT_EQ(pr.value(s("Pr_Duguje_Iznos")).toDouble(), 333.27);
        EXPECT_EQ(pr.value(s("Pr_Potrazuje_Iznos")).toDouble(), 12.5);
        EXPECT_EQ(pr.value(s("Pr_Duguje_Porez")).toDouble(), 33.33);
        EXPECT_EQ(pr.value(s("Pr_Potrazuje_Porez")).toDouble(), 1.25);
        EXPECT_EQ(pr.value(s("Tr_Id")).toInt(), 13);
    }
    EXPECT_EQ(poruke(), std::vector<QString>{});
}

// A transfer, which the driver does not send this way: the header and its values only, each
// value with its own location mapped, no due date, no VAT.
TEST_F(SlanjeOstalihDb, Prenosnica) {
    PisacOstalih p;
    povezi(p);
    // A second location with ordinal 9, so that source and destination can be told apart after the
    // mapping.
    const int izvor =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Aktivan) "
           "VALUES (1, 9, 'Magacin', 0, -1) RETURNING Zlg_Id");
    const int zpren =
        id("INSERT INTO Zag_Pren (Kom_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, Zpren_Red_Br, Zpren_Br_Dok, "
           "Zpren_Datum, Zpren_Napomena) VALUES (1, :i, :p, 5, 'PR-5', :d, 'pren') RETURNING "
           "Zpren_Id",
           {{s("i"), izvor}, {s("p"), lager}, {s("d"), dan(8)}});
    Sql::izvrsi(db(),
                s("INSERT INTO Stv_Pren (Zpren_Id, Rob_Id, Por_Id, Spren_Red_Br, Spren_Kolicina, "
                  "Spren_Pros_Cena, Spren_Prod_Cena) VALUES (:z, :r, 3, 1, 3.333, 50.01, 99.99)"),
                {{s("z"), zpren}, {s("r"), artikal}});
    // Goods rows are asked for, and yet none may appear, as the loop over the tables below checks.
    const int zprn = p.PosaljiPrenosnicu(zpren, true);
    EXPECT_EQ(poruke(), std::vector<QString>{});
    ASSERT_GT(zprn, 0);
    const RecordSet z = zaglavlje(zprn);
    EXPECT_EQ(z.value(s("Zprn_Dok_Br_Dok")).toString(), s("PR-5"));
    EXPECT_EQ(z.value(s("Zprn_Dok_Red_Br")).toInt(), 5);
    EXPECT_EQ(z.value(s("Zprn_Napomena")).toString(), s("pren"));
    EXPECT_EQ(z.value(s("Pl_Id")).toInt(), 0);
    EXPECT_EQ(z.value(s("Zprn_Ima_Porez")).toInt(), 0);
    // An empty date may come back as no date at all or as day 0 of the date type, 30 December
    // 1899; both count as "no due date".
    const QDateTime valuta = z.value(s("Zprn_Dok_Datum_Valute")).toDateTime();
    EXPECT_TRUE(!valuta.isValid() || valuta.date() <= QDate(1899, 12, 30));
    for (const char* tabela : {"Stv_Roba", "Prihodi_Rashodi", "Dodatni_Podaci"})
        EXPECT_EQ(naPrenosu(s("SELECT count(*) FROM ") + s(tabela) + s(" WHERE Zprn_Id = :z"),
                            {{s("z"), zprn}})
                      .toInt(),
                  0)
            << tabela;
    const auto lokalne = dokumenti::citajKnjizneVrednosti(s("PREN"), zpren);
    ASSERT_TRUE(lokalne.has_value());
    // Without any local value the loop below would check nothing and still pass.
    EXPECT_FALSE(lokalne->empty());
    RecordSet sv = redovi("Stv_Prenos", zprn, "Sprn_Id");
    ASSERT_EQ(sv.RecordCount(), int(lokalne->size()));
    for (const dokumenti::KnjiznaVrednost& lv : *lokalne) {
        const int zlg = sv.value(s("Zlg_Id")).toInt();
        EXPECT_EQ(zlg > 0, lv.zlgId > 0);
        // The sent key is turned back into an ordinal on the transfer side: the destination must
        // give 4 and the source 9. Comparing the keys themselves would prove nothing, as they may
        // differ.
        if (lv.zlgId > 0)
            EXPECT_EQ(
                naPrenosu(s("SELECT Zlg_Red_Br FROM Zag_Lag WHERE Zlg_Id = :z"), {{s("z"), zlg}})
                    .toInt(),
                lv.zlgId == lager ? 4 : 9);
        sv.MoveNext();
    }
    EXPECT_NE(oznaka("Zag_Pren", "Zpren_Id", "Zpren_Proknjizeno_Fin", zpren), 0);
}

// ---- Retail invoices

TEST_F(SlanjeOstalihDb, TekstIznosa) {
    // The text has a point and at most two decimals. Whole amounts keep both (1250 gives
    // "1250.00"), otherwise a closing zero is dropped (300.50 gives "300.5"), and longer fractions
    // are rounded (333.26667 gives "333.27").
    const std::vector<std::pair<double, const char*>> slucajevi = {
        {1250, "1250.00"},  {300.50, "300.5"},  {1234.05, "1234.05"},
        {0.07, "0.07"},     {1234.5, "1234.5"}, {333.26667, "333.27"},
        {-12.25, "-12.25"}, {-0.5, "-0.5"},     {0, "0.00"}};
    for (const auto& [iznos, tekst] : slucajevi) {
        EXPECT_EQ(prenos::tekstIznosa(iznos), s(tekst)) << iznos;
        // Reading the text back gives the amount rounded to two decimals: 333.26667 x 100 rounds
        // to 33327, which is 333.27.
        EXPECT_DOUBLE_EQ(prenos::iznosIzTeksta(s(tekst)), std::round(iznos * 100) / 100) << tekst;
    }
    // A positive number gets a blank where a negative one has its minus.
    EXPECT_EQ(prenos::brojSaRazmakom(12), s(" 12"));
    EXPECT_EQ(prenos::brojSaRazmakom(-3), s("-3"));
}

TEST_F(SlanjeOstalihDb, MaloprodajniRacun) {
    PisacOstalih p;
    povezi(p);
    const int drugiLager =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Aktivan) "
           "VALUES (1, 9, 'Magacin', 0, -1) RETURNING Zlg_Id");
    // Makes a retail invoice with its payments and, if asked, two goods lines from two locations.
    // A plId of 0 would store no buyer. The payments are kept in the order given, since the order
    // of the data sent is compared as well.
    const auto racun = [&](int redBr, int plId, std::vector<std::pair<int, double>> placanja,
                           bool saStavkama) {
        const int zim = id(
            s("INSERT INTO Zim_Rac (Kom_Id, Pl_Id, Vpk_Id, Smr_Id, Zim_Red_Br, Zim_Br_Dok, "
              "Zim_Datum, Zim_Valuta, Zim_Napomena, Zim_Proknjizeno) VALUES (1, :p, 2, 1, :r, :b, "
              ":d, :v, 'mp', -1) RETURNING Zim_Id"),
            {{s("p"), ili(plId)},
             {s("r"), redBr},
             {s("b"), s("M-%1").arg(redBr)},
             {s("d"), dan(20)},
             {s("v"), dan(21)}});
        if (saStavkama)
            for (const auto& [l, kol] : {std::pair{lager, 3.333}, std::pair{drugiLager, 2.0}})
                Sql::izvrsi(db(),
                            s("INSERT INTO Sim_Rac (Zim_Id, Zlg_Id, Rob_Id, Por_Id, Sim_Red_Br, "
                              "Sim_Kolicina, Sim_Pros_Cen, Sim_Prod_Cen) VALUES (:z, :l, :r, 3, "
                              ":b, :k, 50.01, 99.99)"),
                            {{s("z"), zim},
                             {s("l"), l},
                             {s("r"), artikal},
                             {s("b"), l == lager ? 1 : 2},
                             {s("k"), kol}});
        for (const auto& [npl, iznos] : placanja)
            Sql::izvrsi(db(),
                        s("INSERT INTO Zim_Rac_Placanja (Zim_Id, Npl_Id, Zrp_Iznos) VALUES (:z, "
                          ":n, :i)"),
                        {{s("z"), zim}, {s("n"), npl}, {s("i"), iznos}});
        return zim;
    };
    // The payment data of one document as name and value pairs, in the order they were written.
    const auto podaci = [&](int zprn) {
        std::vector<std::pair<QString, QString>> v;
        for (RecordSet dp = redovi("Dodatni_Podaci", zprn, "Dp_Id"); !dp.Eof(); dp.MoveNext())
            v.emplace_back(dp.value(s("Dp_Polje")).toString(),
                           dp.value(s("Dp_Vrednost")).toString());
        return v;
    };
    using Podaci = std::vector<std::pair<QString, QString>>;
    struct Slucaj {
        const char* opis;
        std::vector<std::pair<int, double>> placanja;
        Podaci podaci;
    };
    // Each payment other than 0 is sent under the key of its means of payment, with the amount as
    // tekstIznosa writes it. Means 3 is followed by the invoice's card type (VPK 2), and Status
    // closes the list. A refund keeps its minus, as "-12.25".
    const std::vector<Slucaj> slucajevi = {
        {"samo gotovina; redovi od 0 ne idu",
         {{1, 0}, {2, 0}, {3, 0}, {4, 1250}},
         {{s("4"), s("1250.00")}, {s("Status"), s("1")}}},
        {"kartica i gotovina",
         {{3, 300.50}, {4, 33.27}},
         {{s("3"), s("300.5")}, {s("VPK"), s("2")}, {s("4"), s("33.27")}, {s("Status"), s("1")}}},
        {"povracaj: minus pa apsolutni iznos",
         {{4, -12.25}},
         {{s("4"), s("-12.25")}, {s("Status"), s("1")}}},
    };
    int redBr = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int zim = racun(++redBr, partner, c.placanja, true);
        const int zprn = p.PosaljiMaloprodajniRacun(zim, false);
        EXPECT_EQ(poruke(), std::vector<QString>{});
        ASSERT_GT(zprn, 0);
        EXPECT_EQ(podaci(zprn), c.podaci);
        EXPECT_NE(oznaka("Zim_Rac", "Zim_Id", "Zim_Preneto", zim), 0);
        const RecordSet z = zaglavlje(zprn);
        EXPECT_EQ(z.value(s("Pl_Id")).toInt(), partnerNaPrenosu());
        // An invoice can be paid in several ways, so the header names none; the means are in the
        // payment data.
        EXPECT_EQ(z.value(s("Npl_Id")).toInt(), 0);
        EXPECT_NE(z.value(s("Zprn_Ima_Porez")).toInt(), 0);
        EXPECT_EQ(z.value(s("Zprn_Dok_Datum_Valute")).toDateTime().date(), QDate(2026, 6, 21));
        RecordSet r = redovi("Stv_Roba", zprn, "Stvr_Id");
        ASSERT_EQ(r.RecordCount(), 2);
        // A sale goes into the quantity out, and the quantity in stays 0. The location is given by
        // its ordinal, 4 or 9, not by a key, so it needs no mapping on the other side.
        for (const auto& [kol, lagerRb] : {std::pair{3.333, 4}, std::pair{2.0, 9}}) {
            EXPECT_EQ(r.value(s("Stvr_Sifra")).toString(), s("ART-1"));
            EXPECT_EQ(r.value(s("Stvr_Kol_Izl")).toDouble(), kol);
            EXPECT_EQ(r.value(s("Stvr_Kol_Ul")).toDouble(), 0);
            EXPECT_EQ(r.value(s("Stvr_Prod_Cena")).toDouble(), 99.99);
            EXPECT_EQ(r.value(s("Stvr_Pros_Cena")).toDouble(), 50.01);
            EXPECT_EQ(r.value(s("Stvr_Lager")).toInt(), lagerRb);
            r.MoveNext();
        }
        // Retail invoices go as goods and payment data; neither booking values nor revenue rows
        // are written for them.
        EXPECT_EQ(naPrenosu("SELECT count(*) FROM Stv_Prenos WHERE Zprn_Id = :z", zprn), 0);
        EXPECT_EQ(naPrenosu("SELECT count(*) FROM Prihodi_Rashodi WHERE Zprn_Id = :z", zprn), 0);
    }
    // A buyer without PIB: its message, sent without a partner.
    const int bezPib = pravnoLice("Bez PIB-a", "");
    // An incoming invoice is refused when its supplier cannot be mapped, but a retail one still
    // goes, with 0 for the buyer.
    int zprn = p.PosaljiMaloprodajniRacun(racun(++redBr, bezPib, {{4, 10}}, true), true);
    ASSERT_GT(zprn, 0);
    EXPECT_FALSE(poruke().empty());
    EXPECT_EQ(zaglavlje(zprn).value(s("Pl_Id")).toInt(), 0);
    // Without lines: the ordinal with its blank, 0, nothing written, not marked.
    const int prazan = racun(12, partner, {{4, 10}}, false);
    const QString pre = otisak("SELECT count(*) FROM Zim_Rac WHERE Zim_Preneto <> 0");
    // 0 and not -1: there was nothing to send, which is reported but is not a failed sending.
    EXPECT_EQ(p.PosaljiMaloprodajniRacun(prazan, true), 0);
    EXPECT_EQ(poruke(),
              std::vector<QString>{s("Prenos MLP|Ra~un br.  12 nema stavke i ne}e biti prenet.")});
    EXPECT_EQ(otisak("SELECT count(*) FROM Zim_Rac WHERE Zim_Preneto <> 0"), pre);
}

// ---- Whole or nothing: after each failing call the transfer records and the document's mark
// are as before; then the document goes whole. One writer of each family: cost lines with
// mapped types, statement lines with the account datum, goods lines with payment data. The
// instance has sent one of each first, so that its look-ups are kept (a failed partner look-up
// leaves a statement line out by design).
TEST_F(SlanjeOstalihDb, CeoIliNista) {
    PisacOstalih p;
    povezi(p);
    // Shared by the three makers below, so that no two documents of the test have the same
    // ordinal.
    int n = 0;  // each document its own ordinal
    // Each call makes a new invoice with two typed cost lines, so that a failure can also fall
    // between the two rows.
    const auto ur = [&] {
        return ulazni(++n, materijal, true, {{materijal, 333.27, 33.33}, {usluga, 10, 2}});
    };
    const int racun =
        id("INSERT INTO Tekuci_Racuni (Bank_Id, Pl_Id, Tr_Broj) VALUES (1, 1, '160-1') "
           "RETURNING Tr_Id");
    // Both lines name a partner that can be mapped, so a line missing from the result would come
    // from the failure and not from the look-up.
    const auto izvod = [&] {
        const int ziz =
            id("INSERT INTO Zag_Izv (Kom_Id, Tr_Id, Ziz_Red_Br, Ziz_Br_Dok, Ziz_Datum) VALUES (1, "
               ":t, :r, 'I-1', :d) RETURNING Ziz_Id",
               {{s("t"), racun}, {s("r"), ++n}, {s("d"), dan(16)}});
        for (int rb = 1; rb <= 2; ++rb)
            Sql::izvrsi(db(),
                        s("INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Siz_Red_Br, Siz_Duguje, "
                          "Siz_Potrazuje) VALUES (:z, :p, :r, 0, 333.27)"),
                        {{s("z"), ziz}, {s("p"), partner}, {s("r"), rb}});
        return ziz;
    };
    // Payment by means 3 adds the card type to the data, which gives more writes for a failure to
    // fall on.
    const auto mp = [&] {
        const int zim =
            id("INSERT INTO Zim_Rac (Kom_Id, Vpk_Id, Smr_Id, Zim_Red_Br, Zim_Br_Dok, Zim_Datum) "
               "VALUES (1, 2, 1, :r, 'M-1', :d) RETURNING Zim_Id",
               {{s("r"), ++n}, {s("d"), dan(20)}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Sim_Rac (Zim_Id, Zlg_Id, Rob_Id, Por_Id, Sim_Red_Br, "
                      "Sim_Kolicina, Sim_Pros_Cen, Sim_Prod_Cen) VALUES (:z, :l, :r, 3, 1, 3.333, "
                      "50, 99.99)"),
                    {{s("z"), zim}, {s("l"), lager}, {s("r"), artikal}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Zim_Rac_Placanja (Zim_Id, Npl_Id, Zrp_Iznos) VALUES (:z, 3, "
                      "333.27)"),
                    {{s("z"), zim}});
        return zim;
    };
    // oznake counts the marked documents of the kind, dokument makes a fresh one, and posalji
    // sends it and returns the writer's result.
    struct Slucaj {
        const char* opis;
        const char* oznake;
        std::function<int()> dokument;
        std::function<int(int)> posalji;
    };
    const std::vector<Slucaj> slucajevi = {
        {"UR", "SELECT count(*) FROM Zu_Rac WHERE Zur_Proknjizeno_Fin <> 0", ur,
         [&](int d) { return p.PosaljiUlazniRacun(d, true); }},
        {"I", "SELECT count(*) FROM Zag_Izv WHERE Ziz_Proknjizeno <> 0", izvod,
         [&](int d) { return p.PosaljiIzvod(d, false); }},
        {"MPR", "SELECT count(*) FROM Zim_Rac WHERE Zim_Preneto <> 0", mp,
         [&](int d) { return p.PosaljiMaloprodajniRacun(d, true); }},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // The sending that fills the look-ups. The text from sve() is built only if the check
        // fails, so the messages are otherwise left in the handler.
        ASSERT_GT(c.posalji(c.dokument()), 0) << sve();
        const int d = c.dokument();
        // Taken after the first sending and after the new document was made, so that only the
        // sending of d can change it.
        const QString pre = otisak(c.oznake);
        // Gets a function that reads the state and one that tries the sending and says whether it
        // succeeded. The number it returns is compared below.
        const int tacaka = test::uSvakojTacki([&] { return otisak(c.oznake); },
                                              [&] {
                                                  const bool uspelo = c.posalji(d) > 0;
                                                  // Every failed attempt leaves its messages; they are
                                                  // dropped so that they do not pile up over the
                                                  // attempts.
                                                  rukovalac.poruke.clear();
                                                  return uspelo;
                                              });
        // With hardly any failing point the test would pass without having tried much, so a least
        // number is required.
        EXPECT_GT(tacaka, 3);
        // The first two numbers are the marks and the headers. For UR the line starts "1 1" after
        // the first sending and must start "2 2" now; a larger step would mean that a failed
        // attempt had left something behind.
        const QStringList a = pre.split(u' '), b = otisak(c.oznake).split(u' ');
        EXPECT_EQ(b.value(0).toInt(), a.value(0).toInt() + 1);  // marked once
        EXPECT_EQ(b.value(1).toInt(), a.value(1).toInt() + 1);  // one header
    }
}

}  // namespace
