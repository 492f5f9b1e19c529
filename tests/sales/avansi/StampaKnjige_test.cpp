// The advance book's prints: the book by VAT columns case by case (exempt positions, the two
// rated slots from the rates really printed, a third rate, empty cells), the period line, the
// invoice-book rows, and from the window the VAT print that ignores the text filter.
#include "sales/avansi/F_Ir_Avansi.h"
#include "sales/avansi/KnjigaAvansa.h"
#include "sales/avansi/StampaKnjigeAvansa.h"
#include "tests/sales/avansi/KnjigaAvansa.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QLineEdit>
#include <optional>

using namespace zorel;

namespace {

using Polja = std::map<std::string, std::optional<double>>;

// Adds one reader to the advance-book fixture: kir() turns the VAT book into a map by document
// number, so that a case can be checked column by column.
class StampaKnjigeDb : public test::KnjigaAvansaDb {
  protected:
    // The VAT rows of the selection as P3 -> the amount columns (empty: NULL).
    std::map<QString, Polja> kir(bool inostrani, knjigaAvansa::KIR* izlaz = nullptr) {
        SelekcijaAvansa sel = SelekcijaAvansa::Pocetna();
        // The flag goes both into the selection and into ZaKIR and must be the same in the two:
        // the cases below expect a 001 exemption in P8 for domestic advances but not for foreign
        // ones.
        sel.blnInostrani = inostrani;
        knjigaAvansa::KIR k = knjigaAvansa::ZaKIR(knjigaAvansa::Lista(sel), inostrani);
        std::map<QString, Polja> m;
        // The walk runs on a clone, because k.redovi itself is handed on to the caller through
        // izlaz.
        for (RecordSet r = k.redovi.Clone(); !r.Eof(); r.MoveNext())
            for (int i = 7; i <= 17; ++i) {
                // P3 is the key, so two advances with one document number would fall into one
                // entry and the row count checked by the caller would be short. Advances within a
                // case therefore need different numbers.
                const QVariant v = r.value(t("P") + QString::number(i));
                m[r.value(t("P3")).toString()]["P" + std::to_string(i)] =
                    v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
            }
        if (izlaz) *izlaz = k;
        return m;
    }
};

TEST_F(StampaKnjigeDb, KnjigaPoStopama) {
    // Two rates of 0 percent that differ only in their code: 001 is expected in P8 and 002 in P9.
    // The rates are made once, before the loop, which empties only the advances and their
    // positions.
    const int oslobodjen001 = stopa(0, "001"), oslobodjen002 = stopa(0, "002"), por10 = stopa(10);
    const auto bez = std::nullopt;
    // prva and druga are the rates expected in the two slots, 0 for a slot that is not used.
    // ocekivano names only the columns that matter to the case; the others are not checked.
    struct Slucaj {
        const char* ime;
        std::vector<Avans> avansi;
        bool inostrani;
        double prva, druga;
        Polja ocekivano;  // of the advance "A"
    };
    // In the first case the advance is 220 with 20 of tax: P12 is 120 - 20 = 100, P16 is 220 - 20
    // = 200, and P17 is the exempt 100 plus the rated base 100. For the foreign buyer the 001
    // position is left out, so P17 falls to 100. With three rates the slots take the two highest,
    // 20 and 18; the base at 8 percent still counts in P16 (346 - 46 = 300) but not in P17 (100 +
    // 100 = 200). Without positions the advance's own rate decides the slot.
    const std::vector<Slucaj> slucajevi = {
        {"001 domaci",
         {{.brDok = "A",
           .pl = kupac,
           .vrednost = 220,
           .porez = 20,
           .prihodi = {{oslobodjen001, 100, 0}, {test::kPor20, 120, 20}}}},
         false,
         20,
         0,
         {{"P7", 220},
          {"P8", 100},
          {"P9", bez},
          {"P10", bez},
          {"P12", 100},
          {"P13", 20},
          {"P14", bez},
          {"P15", bez},
          {"P16", 200},
          {"P17", 200}}},
        {"001 inostrani ne ulazi u P8",
         {{.brDok = "A",
           .pl = stranac,
           .vrednost = 220,
           .porez = 20,
           .prihodi = {{oslobodjen001, 100, 0}, {test::kPor20, 120, 20}}}},
         true,
         20,
         0,
         {{"P8", bez}, {"P12", 100}, {"P17", 100}}},
        {"002 i u inostranoj",
         {{.brDok = "A", .pl = stranac, .vrednost = 50, .prihodi = {{oslobodjen002, 50, 0}}}},
         true,
         0,
         0,
         {{"P8", bez}, {"P9", 50}, {"P12", bez}, {"P17", 0}}},
        {"20 i 10 bez prihoda",
         {{.brDok = "A", .pl = kupac, .porId = por10, .vrednost = 110, .porez = 10},
          {.brDok = "B", .pl = kupac, .porId = test::kPor20, .vrednost = 120, .porez = 20}},
         false,
         20,
         10,
         {{"P12", bez}, {"P13", bez}, {"P14", 100}, {"P15", 10}, {"P16", 100}, {"P17", 100}}},
        {"18 i 8 po prihodima",
         {{.brDok = "A",
           .pl = kupac,
           .vrednost = 226,
           .porez = 26,
           .prihodi = {{test::kPor18, 118, 18}, {test::kPor8, 108, 8}}}},
         false,
         18,
         8,
         {{"P12", 100}, {"P13", 18}, {"P14", 100}, {"P15", 8}, {"P17", 200}}},
        {"samo jedna stopa",
         {{.brDok = "A", .pl = kupac, .porId = test::kPor20, .vrednost = 120, .porez = 20}},
         false,
         20,
         0,
         {{"P12", 100}, {"P13", 20}, {"P14", bez}, {"P15", bez}, {"P17", 100}}},
        {"treca stopa samo u P7 i P16",
         {{.brDok = "A",
           .pl = kupac,
           .vrednost = 346,
           .porez = 46,
           .prihodi = {{test::kPor20, 120, 20}, {test::kPor18, 118, 18}, {test::kPor8, 108, 8}}}},
         false,
         20,
         18,
         {{"P7", 346},
          {"P12", 100},
          {"P13", 20},
          {"P14", 100},
          {"P15", 18},
          {"P16", 300},
          {"P17", 200}}},
        {"bez stope i pozicije",
         {{.brDok = "A", .pl = kupac, .vrednost = 40}},
         false,
         0,
         0,
         {{"P7", 40},
          {"P8", bez},
          {"P9", bez},
          {"P11", bez},
          {"P12", bez},
          {"P13", bez},
          {"P16", 40},
          {"P17", 0}}},
    };
    for (const Slucaj& c : slucajevi) {
        // Each case starts with no advances, since rows left by the previous one would change both
        // the row count and the rates that take the slots.
        Sql::izvrsi(db(), t("DELETE FROM Ir_Avansni_Prihodi"));
        Sql::izvrsi(db(), t("DELETE FROM Zia_Rac"));
        for (const Avans& a : c.avansi) avans(a);
        knjigaAvansa::KIR k;
        auto redovi = kir(c.inostrani, &k);
        // A fatal check, because the lookup of "A" below would quietly create an empty entry if
        // the row were missing.
        ASSERT_EQ(redovi.size(), c.avansi.size()) << c.ime;
        EXPECT_DOUBLE_EQ(k.stope.prva, c.prva) << c.ime;
        EXPECT_DOUBLE_EQ(k.stope.druga, c.druga) << c.ime;
        for (const auto& [polje, v] : c.ocekivano) {
            // operator[] gives an empty value for a column that kir() did not read, so the names
            // in ocekivano must stay within P7 to P17, or an expected empty cell would prove
            // nothing.
            const auto dobijeno = redovi[t("A")][polje];
            // Emptiness is compared first and the amounts only when both exist, so a NULL in place
            // of an amount fails here and is never dereferenced.
            EXPECT_EQ(dobijeno.has_value(), v.has_value()) << c.ime << " " << polje;
            if (dobijeno && v) {
                EXPECT_NEAR(*dobijeno, *v, 0.001) << c.ime << " " << polje;
            }
        }
    }
}

// The period line of "1. Lista" and the invoice-book rows of the list.
TEST_F(StampaKnjigeDb, RazdobljeIKnjigaIR) {
    // An invalid QDateTime stands for an open end of the period. The four rows cover both ends,
    // either one alone, and none.
    const struct {
        QDateTime od, doDatuma;
        const char* tekst;  // nullptr: no line
    } slucajevi[] = {{dan(2026, 1, 1), dan(2026, 12, 31), "Od: 01.01.2026  Do: 31.12.2026"},
                     {QDateTime(), dan(2026, 12, 31), "Do: 31.12.2026"},
                     {dan(2026, 1, 1), QDateTime(), "Od: 01.01.2026"},
                     {QDateTime(), QDateTime(), nullptr}};
    for (const auto& c : slucajevi) {
        RecordSet l = knjigaAvansa::LabeleRazdoblja(c.od, c.doDatuma);
        // With neither end set the record set has no row at all, rather than a row with a blank
        // text.
        if (!c.tekst) {
            EXPECT_EQ(l.RecordCount(), 0);
            continue;
        }
        ASSERT_EQ(l.RecordCount(), 1);
        EXPECT_EQ(l.value(t("Labela")).toString(), t("Za razdoblje:"));
        EXPECT_EQ(l.value(t("Tekst")).toString(), t(c.tekst));
    }
    // The one-line form of the same period separates the ends with a comma and a lower-case "do",
    // unlike the two spaces of the label above.
    EXPECT_EQ(knjigaAvansa::Razdoblje(dan(2026, 1, 1), dan(2026, 12, 31)),
              t("Od: 01.01.2026, do: 31.12.2026"));

    const int zia =
        avans({.brDok = "A", .pl = kupac, .porId = test::kPor20, .vrednost = 120, .porez = 20});
    const int zir =
        id("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
           "Zir_Vrednost) VALUES (1, :p, 1, '1', :d, 500) RETURNING Zir_Id",
           {{t("p"), kupac}, {t("d"), dan(2026, 6, 1)}});
    // The invoice closes 50 of the advance's 120; its own value of 500 must not show up in the
    // amounts below.
    Sql::izvrsi(db(), t("INSERT INTO Zir_Avansi (Zia_Id, Zir_Id, Zira_Iznos) VALUES (:a, :r, 50)"),
                {{t("a"), zia}, {t("r"), zir}});
    RecordSet ir = knjigaAvansa::ZaKnjiguIR(knjigaAvansa::Lista(SelekcijaAvansa::Pocetna()));
    ASSERT_EQ(ir.RecordCount(), 1);
    // Only the difference is reduced by the closing, 120 - 50 = 70. The value and the tax on the
    // next lines stay those of the whole advance, 120 and 20.
    EXPECT_DOUBLE_EQ(ir.value(t("RAZLIKA")).toDouble(), 70);
    EXPECT_DOUBLE_EQ(ir.value(t("OBRACUNSKA_VREDNOST")).toDouble(), 120);
    EXPECT_DOUBLE_EQ(ir.value(t("OBRACUNSKA_VREDNOST_POREZA")).toDouble(), 20);
    EXPECT_EQ(ir.value(t("POR_STOPA")).toString(), t("20"));
    EXPECT_TRUE(ir.value(t("ZIR_VALUTA")).isNull());
}

// "2. Po privrednom savetniku" from the window: every advance of the selection though the text
// filter shows one, in landscape, the slots' headings with the printed rates.
TEST_F(StampaKnjigeDb, KIRIzKnjige) {
    avans({.redBr = 1,
           .brDok = "A",
           .pl = kupac,
           .porId = test::kPor20,
           .vrednost = 120,
           .porez = 20});
    avans(
        {.redBr = 2, .brDok = "B", .pl = kupac, .porId = stopa(10), .vrednost = 110, .porez = 10});
    F_Ir_Avansi k;
    k.Show();
    k.PrikaziFilter(true);
    k.txtFilter(0)->setText(t("B"));
    // Proves that the filter took hold; otherwise finding both advances in the print below would
    // say nothing about ignoring it.
    ASSERT_EQ(k.brojRedova(), 1);
    std::shared_ptr<report::StranicaModel> model;
    // The handler is queued before the print is started, because the report window opens during
    // that call. The shared pointer keeps the page model alive after the window is gone.
    izbori[t("Izv_Opsti")].push_back(
        [&](QObject* f) { model = qobject_cast<Izv_Opsti*>(f)->rptIzvor; });
    k.StampaKIR();
    ASSERT_TRUE(model);
    const auto strana = model->stranica(0);
    // One fldP3 per printed row: both "A" and "B" are there although the grid shows only "B".
    EXPECT_EQ(strana->objekta(t("fldP3")).size(), 2u);
    ASSERT_EQ(strana->objekta(t("txtStopa1")).size(), 1u);
    EXPECT_EQ(strana->objekta(t("txtStopa1"))[0]->tekst, t("Po stopi od 20%"));
    EXPECT_EQ(strana->objekta(t("txtStopa2"))[0]->tekst, t("Po stopi od 10%"));
    EXPECT_EQ(strana->objekta(t("txtNaslov"))[0]->tekst, t("Knjiga izlaznih avansnih računa"));
    EXPECT_EQ(k.brojRedova(), 1);  // the window keeps its filter

    // The invoice-book print follows the filter.
    model.reset();
    izbori[t("Izv_Opsti")].push_back(
        [&](QObject* f) { model = qobject_cast<Izv_Opsti*>(f)->rptIzvor; });
    k.Komanda(t("Stampa"));
    // The pointer was reset above, so a model here can only come from this second print.
    ASSERT_TRUE(model);
    EXPECT_EQ(model->stranica(0)->objekta(t("fldKupac")).size(), 1u);
    EXPECT_EQ(model->stranica(0)->objekta(t("txtInostrani"))[0]->tekst, t("Doomaći računi"));
}

// "3. Pojedinacno sa zatvaranjima": the header block of the shown columns, the note on one
// line, the closing invoices; "1. Lista" with its period line.
TEST_F(StampaKnjigeDb, PojedinacnoILista) {
    const int zia = avans({.brDok = "A7", .pl = kupac, .vrednost = 120});
    // The note holds a line break on purpose; the print is expected to drop it without putting a
    // space in its place, giving "prvidrugi".
    Sql::izvrsi(db(), t("UPDATE Zia_Rac SET Zia_NAPOMENA = :n WHERE Zia_Id = :z"),
                {{t("n"), t("prvi\ndrugi")}, {t("z"), zia}});
    const int zir =
        id("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
           "Zir_Vrednost) VALUES (1, :p, 1, 'R-9', :d, 500) RETURNING Zir_Id",
           {{t("p"), kupac}, {t("d"), dan(2026, 6, 1)}});
    Sql::izvrsi(db(), t("INSERT INTO Zir_Avansi (Zia_Id, Zir_Id, Zira_Iznos) VALUES (:a, :r, 50)"),
                {{t("a"), zia}, {t("r"), zir}});
    F_Ir_Avansi k;
    k.Show();
    k.PrikaziStavke();
    std::vector<std::shared_ptr<report::StranicaModel>> modeli;
    const auto uhvati = [&](QObject* f) {
        modeli.push_back(qobject_cast<Izv_Opsti*>(f)->rptIzvor);
    };
    // One handler for each of the two prints, used in the order of the calls below: modeli[0] is
    // the individual print and modeli[1] the list.
    izbori[t("Izv_Opsti")] = {uhvati, uhvati};
    k.StampaPojedinacno();
    k.StampaListe();
    ASSERT_EQ(modeli.size(), 2u);
    QStringList tekstovi;
    for (const auto& st : modeli[0]->stranica(0)->stavke) tekstovi << st.tekst;
    // The separator keeps neighbouring texts apart, so finding "prvidrugi" means that a single
    // item holds both parts of the note.
    const QString sve = tekstovi.join(QLatin1Char('|'));
    EXPECT_TRUE(sve.contains(t("Avansni izlazni račun br. A7"))) << sve.toStdString();
    EXPECT_TRUE(sve.contains(t("prvidrugi"))) << sve.toStdString();
    EXPECT_TRUE(sve.contains(t("R-9"))) << sve.toStdString();
    tekstovi.clear();
    for (const auto& st : modeli[1]->stranica(0)->stavke) tekstovi << st.tekst;
    // The test sets no dates, so this is the period the window opens with.
    EXPECT_TRUE(tekstovi.join(QLatin1Char('|')).contains(t("Od: 01.01.2026  Do: 31.12.2026")));
}

}  // namespace
