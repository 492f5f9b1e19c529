// The book of issued invoices of book letters: a record per letter with a debit amount, the two
// rated slots from the printed letters' rates (20 % and 10 %, highest first), a slot and a 0 %
// position filled only by a single line, the base without VAT and the taxable total in cents;
// through the register, the period line and the printed bases.
#include "sales/pisma/KnjigaPisama.h"

#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "sales/pisma/F_Pisma_Lista.h"
#include "tests/sales/pisma/PismaEkranDb.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StopePdv.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>

using namespace zorel;
using namespace zorel::modStandardneFunkcije;

namespace {

// Expected amounts by field; an empty one: the cell stays Null.
using RedKnjige = std::map<std::string, std::optional<double>>;

// The records in order, each traced by its field `oznaka`.
void proveriRedove(RecordSet r, const std::vector<RedKnjige>& ocekivano, const char* oznaka) {
    ASSERT_EQ(r.RecordCount(), int(ocekivano.size()));
    r.MoveFirst();
    for (const RedKnjige& o : ocekivano) {
        SCOPED_TRACE(r.value(QLatin1String(oznaka)).toString().toStdString());
        for (const auto& [polje, v] : o) {
            const QVariant x = r.value(QString::fromStdString(polje));
            if (v) {
                EXPECT_NEAR(x.toDouble(), *v, 1e-9) << polje;
            } else {
                EXPECT_TRUE(x.isNull()) << polje;
            }
        }
        r.MoveNext();
    }
}

TEST(KnjigaPisama, KIR) {
    RecordSet lista = RecordSet::napravi({{s("Pis_ID"), AdoTip::adInteger, 4},
                                          {s("Pis_Red_Br"), AdoTip::adInteger, 4},
                                          {s("Pis_Datum"), AdoTip::adDate, 8},
                                          {s("Pis_Br_Dok"), AdoTip::adVarWChar, 15},
                                          {s("Naziv"), AdoTip::adVarWChar, 150},
                                          {s("Pis_Duguje"), AdoTip::adDouble, 8},
                                          {s("Pis_Duguje_Porez"), AdoTip::adDouble, 8}});
    const QDateTime dan(QDate(2026, 6, 1), QTime(0, 0));
    lista.dodajRed({1, 1, dan, s("KP-1"), s("Kupac"), 1234.56, 205.76});
    lista.dodajRed({2, 2, dan, s("KP-2"), s("Kupac"), 333.27, 30.3});  // 3.333 x 99.99 at 10 %
    lista.dodajRed({3, 3, dan, s("KP-3"), s("Kupac"), 200.0, 33.34});  // two lines at 20 %
    lista.dodajRed({4, 4, dan, s("KP-4"), s("Dobavljac"), 0.0, 0.0});  // a credit letter
    lista.dodajRed({5, 5, dan, s("KP-5"), s("Kupac"), 50.0, 0.0});     // 0 %, position 001
    lista.zavrsiUcitavanje();
    RecordSet stope = RecordSet::napravi({{s("Pis_Id"), AdoTip::adInteger, 4},
                                          {s("Por_Stopa"), AdoTip::adDouble, 8},
                                          {s("Por_Pozicija"), AdoTip::adVarWChar, 3},
                                          {s("Duguje"), AdoTip::adDouble, 8},
                                          {s("Porez"), AdoTip::adDouble, 8}});
    stope.dodajRed({1, 20.0, QString(), 1234.56, 205.76});
    stope.dodajRed({2, 10.0, QString(), 333.27, 30.3});
    stope.dodajRed({3, 20.0, QString(), 100.0, 16.67});
    stope.dodajRed({3, 20.0, QString(), 100.0, 16.67});
    stope.dodajRed({4, 8.0, QString(), -99.99, -7.41});  // not printed: no slot of its own
    stope.dodajRed({5, 0.0, s("001"), 50.0, 0.0});
    stope.zavrsiUcitavanje();

    const knjigaPisama::KIR k = knjigaPisama::ZaKIR(lista, stope);
    EXPECT_EQ(k.stope.prva, 20);
    EXPECT_EQ(k.stope.druga, 10);
    const std::vector<RedKnjige> ocekivano = {
        {{"P7", 1234.56},
         {"P8", {}},
         {"P12", 1028.8},
         {"P13", 205.76},
         {"P14", {}},
         {"P16", 1028.8},
         {"P17", 1028.8}},
        {{"P7", 333.27},
         {"P8", {}},
         {"P12", {}},
         {"P13", {}},
         {"P14", 302.97},
         {"P15", 30.3},
         {"P16", 302.97},
         {"P17", 302.97}},
        {{"P7", 200.0}, {"P12", {}}, {"P13", {}}, {"P16", 166.66}, {"P17", 0.0}},
        {{"P7", 50.0}, {"P8", 50.0}, {"P9", {}}, {"P12", {}}, {"P16", 50.0}, {"P17", 50.0}},
    };
    proveriRedove(k.redovi, ocekivano, "P3");
    for (RecordSet r = k.redovi.Clone(); !r.Eof(); r.MoveNext()) {
        EXPECT_TRUE(r.value(s("P6")).toString().isEmpty());
    }
    EXPECT_EQ(knjigaPisama::RazdobljeKIR(dan, QDateTime()),
              s("Datum knji`enja od: 01.06.2026, do: "));
}

// The received invoices' book by the rules of its columns: the single-line base, the 5 % lines
// apart, a partner outside VAT, empty sums; no letter with a credit: "Nema dokumenata".
TEST(KnjigaPisama, KPR) {
    RecordSet lista = RecordSet::napravi({{s("Pis_ID"), AdoTip::adInteger, 4},
                                          {s("Pis_Red_Br"), AdoTip::adInteger, 4},
                                          {s("Pis_Datum"), AdoTip::adDate, 8},
                                          {s("Pis_Datum_Knjizenja"), AdoTip::adDate, 8},
                                          {s("Pis_Br_Dok"), AdoTip::adVarWChar, 15},
                                          {s("Naziv"), AdoTip::adVarWChar, 150},
                                          {s("Pis_Potrazuje"), AdoTip::adDouble, 8}});
    const QDateTime dan(QDate(2026, 6, 1), QTime(0, 0));
    lista.dodajRed({1, 1, dan, dan, s("KP-1"), s("Dobavljac"), 1234.56});
    lista.dodajRed({2, 2, dan, dan, s("KP-2"), s("Dobavljac"), 438.27});
    lista.dodajRed({3, 3, dan, dan, s("KP-3"), s("Seljak"), 99.99});
    lista.dodajRed({4, 4, dan, dan, s("KP-4"), s("Kupac"), 0.0});
    lista.zavrsiUcitavanje();
    RecordSet stope = RecordSet::napravi({{s("Pis_Id"), AdoTip::adInteger, 4},
                                          {s("Por_Stopa"), AdoTip::adDouble, 8},
                                          {s("Potrazuje"), AdoTip::adDouble, 8},
                                          {s("Porez"), AdoTip::adDouble, 8},
                                          {s("Pis_PDV"), AdoTip::adBoolean, 1},
                                          {s("Tur_Odbija_PDV"), AdoTip::adBoolean, 1},
                                          {s("Tr_Id"), AdoTip::adInteger, 4}});
    stope.dodajRed({1, 20.0, 1234.56, 205.76, -1, -1, 0});
    stope.dodajRed({2, 10.0, 333.27, 30.3, -1, 0, 13});  // 3.333 x 99.99 of goods
    stope.dodajRed({2, 5.0, 105.0, 5.0, -1, 0, 0});
    stope.dodajRed({3, 0.0, 99.99, 0.0, 0, 0, 0});
    stope.dodajRed({4, 20.0, -50.0, -8.33, -1, -1, 0});
    stope.zavrsiUcitavanje();
    const std::vector<RedKnjige> ocekivano = {
        {{"P8", 1234.56},
         {"P9", {}},
         {"P10", {}},
         {"P11a", 1028.8},
         {"P12", 205.76},
         {"P13", 205.76},
         {"P14", {}},
         {"P17", {}},
         {"P18", {}}},
        {{"P8", 438.27},
         {"P9", {}},
         {"P10", {}},
         {"P11a", 302.97},
         {"P12", 30.3},
         {"P13", 30.3},
         {"P14", {}},
         {"P17", 100.0},
         {"P18", 5.0}},
        {{"P8", 99.99},
         {"P9", {}},
         {"P10", 99.99},
         {"P11a", 99.99},
         {"P12", {}},
         {"P13", {}},
         {"P14", 0.0},
         {"P17", {}},
         {"P18", {}}},
    };
    proveriRedove(knjigaPisama::ZaKPR(lista, stope), ocekivano, "P4");
    RecordSet prazno = knjigaPisama::ZaKPR(RecordSet(), stope);
    ASSERT_EQ(prazno.RecordCount(), 1);
    EXPECT_EQ(prazno.value(s("P1")).toInt(), 0);
    EXPECT_EQ(prazno.value(s("P6")).toString(), s("Nema dokumenata"));

    EXPECT_EQ(knjigaPisama::RazdobljeKPR(s("Datum dokumenta - "), dan, dan.addDays(29)),
              s("Datum dokumenta -  od: 01.06.2026   do: 30.06.2026"));
    EXPECT_EQ(knjigaPisama::RazdobljeKPR(s("Datum knji`enja - "), QDateTime(), dan),
              s("Datum knji`enja -  do: 01.06.2026"));
    EXPECT_TRUE(knjigaPisama::RazdobljeKPR(s("Datum dokumenta - "), {}, {}).isEmpty());
}

class KnjigaPisamaDb : public test::PismaEkranDb {
  protected:
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        PismaEkranDb::TearDown();
    }
    // A debit letter to the buyer of 1 June 2026 booked on the 2nd, its own ordinal and number.
    int pismo(double duguje, double porez, int porId) {
        ++redBr;
        return id(
            "INSERT INTO Pisma (Kom_Id, Pl_Id, Por_Id, Pis_Red_Br, Pis_Br_Dok, "
            "Pis_Datum, Pis_Datum_Knjizenja, Pis_Duguje, Pis_Duguje_Porez) VALUES "
            "(1, :p, :r, :b, :n, '2026-06-01 00:00:00', '2026-06-02 00:00:00', :d, "
            ":z) RETURNING Pis_Id",
            {{s("p"), kupac},
             {s("r"), porId},
             {s("b"), redBr},
             {s("n"), s("KP-") + QString::number(redBr)},
             {s("d"), duguje},
             {s("z"), porez}});
    }
    // The register's book of issued invoices as the viewer gets it.
    std::shared_ptr<report::StranicaModel> knjigaKIR() {
        Modalno::postaviRukovaoca([](QObject*) { return 0; });
        F_Pisma_Lista f;
        f.Ucitaj();
        f.StampajKIR();
        return Izv_Opsti::instanca().rptIzvor;
    }
    // The amounts each printed row shows, by field, in page order.
    static std::map<int, std::map<QString, double>> iznosiRedova(report::StranicaModel& m) {
        std::map<int, std::map<QString, double>> redovi;
        for (int i = 0; auto st = m.stranica(i); ++i)
            for (const report::Stavka& x : st->stavke) {
                const QString t = m.tekst(x).trimmed();
                if (x.vrsta != report::Stavka::Tekst || t.isEmpty() ||
                    !x.objekat.startsWith(s("fldP")))
                    continue;
                redovi[i * 100000 + x.mesto.top()][x.objekat.mid(3)] =
                    QString(t).remove(u'.').replace(u',', u'.').toDouble();
            }
        return redovi;
    }
    int redBr = 0;
};

// Through the register: the procedure's per-rate lines of the booking period, the period line
// and the printed bases with cents.
TEST_F(KnjigaPisamaDb, KIRIzRegistra) {
    test::SrpskiLokalUTestu lokal;
    test::TestRukovalac poruke;
    pismo(1234.56, 205.76, 4);
    const int ir = pismo(333.27, 30.3, 5);
    Sql::izvrsi(db(),
                s("INSERT INTO Pisma_Ir (Pis_Id, Por_Id, Pir_Iznos, Pir_Porez) VALUES (:p, 5, "
                  "333.27, 30.3)"),
                {{s("p"), ir}});
    const auto model = knjigaKIR();
    ASSERT_NE(model, nullptr);
    QStringList tekstovi;
    for (int i = 0; auto st = model->stranica(i); ++i)
        for (const report::Stavka& x : st->stavke)
            if (x.vrsta == report::Stavka::Tekst) tekstovi << model->tekst(x);
    const QString sve = tekstovi.join(u'|');
    EXPECT_TRUE(sve.contains(QString::fromUtf8("Knjižna pisma"))) << sve.toStdString();
    EXPECT_TRUE(sve.contains(QString::fromUtf8("Datum knjiženja od: 01.01.2026, do: 31.12.2026")))
        << sve.toStdString();
    EXPECT_TRUE(sve.contains(s("1.028,80"))) << sve.toStdString();
    EXPECT_TRUE(sve.contains(s("302,97"))) << sve.toStdString();
    // The slots' headings with the real rates, the higher first.
    const qsizetype prva = sve.indexOf(report::NaslovStope(20)),
                    druga = sve.indexOf(report::NaslovStope(10));
    EXPECT_GE(prva, 0) << sve.toStdString();
    EXPECT_GT(druga, prva);
    EXPECT_TRUE(poruke.poruke.empty());
}

// Two letters of 308.27 at 20 % (3.333 @ 99.99 less 7.5 %) and 100.03 at 10 % (2.5 @ 40.01)
// through the register: each row's bases and taxes add up to its total with VAT, the totals
// line to the letters' sum, numbers in the Serbian form, the dates whole and not cut.
TEST_F(KnjigaPisamaDb, KIRSeRacuna) {
    test::SrpskiLokalUTestu lokal;
    test::TestRukovalac poruke;
    for (const auto& [iznos, porez, porId] :
         {std::tuple{308.27, 51.38, 4}, std::tuple{100.03, 9.09, 5}})
        Sql::izvrsi(db(),
                    s("INSERT INTO Pisma_Ir (Pis_Id, Por_Id, Pir_Iznos, Pir_Porez) VALUES (:p, :r, "
                      ":i, :z)"),
                    {{s("p"), pismo(iznos, porez, porId)},
                     {s("r"), porId},
                     {s("i"), iznos},
                     {s("z"), porez}});
    const auto model = knjigaKIR();
    ASSERT_NE(model, nullptr);
    auto redovi = iznosiRedova(*model);
    std::vector<double> ukupno;
    for (auto& [vrh, r] : redovi) {
        if (!r.contains(s("P7"))) continue;
        EXPECT_NEAR(r[s("P12")] + r[s("P13")] + r[s("P14")] + r[s("P15")], r[s("P7")], 0.0101)
            << vrh;
        ukupno.push_back(r[s("P7")]);
    }
    EXPECT_EQ(ukupno, (std::vector<double>{308.27, 100.03}));
    test::StraneIzgleda strane(*model);
    EXPECT_TRUE(strane.Ima(408.3)) << "the letters' total is not printed";
    strane.SamoSrpskiBrojevi();
    strane.BezOdsecanja();
    // The letter's date whole, whatever the desktop (the book dates each row by it).
    strane.DatumNezavisanOdJezika(QDate(2026, 6, 1), QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(poruke.poruke.empty());
}

// Through the register: a supplier selected prints its line; without a credit letter the book
// says "Nema dokumenata". A letter without a booking date counts by its date.
TEST_F(KnjigaPisamaDb, KPRIzRegistra) {
    test::SrpskiLokalUTestu lokal;
    test::TestRukovalac poruke;
    Sql::izvrsi(db(),
                s("INSERT INTO Pisma (Kom_Id, Pl_Id, Por_Id, Pis_Red_Br, Pis_Br_Dok, Pis_Datum, "
                  "Pis_Duguje) VALUES (1, :p, 4, 1, 'KP', '2026-06-01 00:00:00', 99.99)"),
                {{s("p"), kupac}});
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    const auto odstampano = [] {
        QStringList tekstovi;
        const auto model = Izv_Opsti::instanca().rptIzvor;
        for (int i = 0; model && model->stranica(i); ++i)
            for (const report::Stavka& x : model->stranica(i)->stavke)
                if (x.vrsta == report::Stavka::Tekst) tekstovi << model->tekst(x);
        return tekstovi.join(u'|');
    };
    F_Pisma_Lista f;
    f.lngPlId = kupac;
    f.strPlNaziv = s("Kupac");
    f.Ucitaj();
    ASSERT_EQ(f.brojRedova(), 1);  // without a booking date: listed by its date
    f.StampajKPR();
    ASSERT_NE(Izv_Opsti::instanca().rptIzvor, nullptr);
    const QString sve = odstampano();
    EXPECT_TRUE(sve.contains(s("Nema dokumenata"))) << sve.toStdString();
    EXPECT_TRUE(sve.contains(QString::fromUtf8("Dobavljač: Kupac"))) << sve.toStdString();
    EXPECT_TRUE(sve.contains(QString::fromUtf8("Knjiga primljenih računa - knjižna pisma")))
        << sve.toStdString();
    EXPECT_TRUE(sve.contains(s("Datum dokumenta -  od: 01.01.2026   do: 31.12.2026")))
        << sve.toStdString();
    EXPECT_TRUE(poruke.poruke.empty());
}

// Two credit letters in VAT of 308.27 at 20 % and 100.03 at 10 % through the register: each
// row's base and tax add up to its total with VAT, numbers in the Serbian form, the dates
// whole and not cut.
TEST_F(KnjigaPisamaDb, KPRSeRacuna) {
    test::SrpskiLokalUTestu lokal;
    test::TestRukovalac poruke;
    for (const auto& [iznos, porez, porId] :
         {std::tuple{308.27, 51.38, 4}, std::tuple{100.03, 9.09, 5}}) {
        ++redBr;
        const int p =
            id("INSERT INTO Pisma (Kom_Id, Pl_Id, Por_Id, Pis_Red_Br, Pis_Br_Dok, Pis_Datum, "
               "Pis_Datum_Knjizenja, Pis_Potrazuje, Pis_Potrazuje_Porez, Pis_Potvrdjen_PDV) VALUES "
               "(1, :p, :r, :b, :n, '2026-06-01 00:00:00', '2026-06-02 00:00:00', :d, :z, -1) "
               "RETURNING Pis_Id",
               {{s("p"), kupac},
                {s("r"), porId},
                {s("b"), redBr},
                {s("n"), s("KP-") + QString::number(redBr)},
                {s("d"), iznos},
                {s("z"), porez}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Pisma_Ur (Pis_Id, Por_Id, Pur_Iznos, Pur_Porez) VALUES (:p, :r, "
                      ":i, :z)"),
                    {{s("p"), p}, {s("r"), porId}, {s("i"), iznos}, {s("z"), porez}});
    }
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    F_Pisma_Lista f;
    f.Ucitaj();
    f.StampajKPR();
    const auto model = Izv_Opsti::instanca().rptIzvor;
    ASSERT_NE(model, nullptr);
    std::vector<double> ukupno;
    for (auto& [vrh, r] : iznosiRedova(*model)) {
        if (!r.contains(s("P8"))) continue;
        double delovi = 0;
        for (const char* p : {"P9", "P10", "P11", "P11a", "P12", "P17", "P18"}) delovi += r[s(p)];
        EXPECT_NEAR(delovi, r[s("P8")], 0.0101) << vrh;
        ukupno.push_back(r[s("P8")]);
    }
    EXPECT_EQ(ukupno, (std::vector<double>{308.27, 100.03}));
    test::StraneIzgleda strane(*model);
    EXPECT_TRUE(strane.Ima(408.3)) << "the letters' total is not printed";
    strane.SamoSrpskiBrojevi();
    strane.BezOdsecanja();
    // The booking and the document dates whole, whatever the desktop.
    for (const int dan : {1, 2})
        strane.DatumNezavisanOdJezika(QDate(2026, 6, dan),
                                      QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(poruke.poruke.empty());
}

// A failed read of the per-rate lines (reported by the data layer) prints neither book.
TEST_F(KnjigaPisamaDb, NeuspeloCitanjeStopa) {
    test::TestRukovalac poruke;
    Sql::izvrsi(db(),
                s("INSERT INTO Pisma (Kom_Id, Pl_Id, Por_Id, Pis_Red_Br, Pis_Br_Dok, Pis_Datum, "
                  "Pis_Duguje, Pis_Potrazuje) VALUES (1, :p, 4, 1, 'KP', '2026-06-01 00:00:00', "
                  "99.99, -333.27)"),
                {{s("p"), kupac}});
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    F_Pisma_Lista f;
    f.Ucitaj();
    ASSERT_EQ(f.brojRedova(), 1);
    Sql::izvrsi(db(), s("ALTER TABLE Porezi RENAME TO Porezi_Van"));
    for (const auto stampaj : {&F_Pisma_Lista::StampajKIR, &F_Pisma_Lista::StampajKPR}) {
        poruke.poruke.clear();
        Izv_Opsti::instanca().rptIzvor = nullptr;
        (f.*stampaj)();
        EXPECT_EQ(Izv_Opsti::instanca().rptIzvor, nullptr);
        EXPECT_FALSE(poruke.poruke.empty());
    }
    Sql::izvrsi(db(), s("ALTER TABLE Porezi_Van RENAME TO Porezi"));
}

}  // namespace
