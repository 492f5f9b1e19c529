// The one register of shortages, surpluses and write-offs: the book of issued invoices row by
// location kind and rate, the opening period and selection per kind, the stock check of a typed
// quantity, the delete rule, a write-off's lines from loan and from use, storno whole or
// nothing, and the list and one-document prints.
#include "stock/korekcije/RegistarKorekcije.h"
#include "core/Modalno.h"
#include "data/Sesija.h"
#include "data/TestKuka.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/korekcije/KnjigaKorekcija.h"
#include "stock/trebovanja/F_Trebovanje_Sel.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/SrpskiLokal.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QTableView>
#include <optional>
#include "data/Tekst.h"

using namespace zorel;

namespace {

using KK = KodKorekcije;

// Drives RegistarKorekcije for shortages, surpluses and write-offs against a test database, with
// the same checks run over the table layout of each kind. A test inserts headers and lines
// directly, opens the register, calls its commands, and then reads the tables, the recorded
// messages or the captured report models. Dialogs are answered by the handler installed in SetUp,
// which draws on the fixture's fields, so those fields must be set before the command that opens a
// dialog. Session switches are shared state beyond the fixture and are put back in TearDown.
class KorekcijeRegistarDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
        // The two lagers added here differ in Zlg_Prod_Cen: -1 makes the book value a document at
        // sales prices without tax, 0 at purchase prices. Both have Zlg_Maloprodaja 0, so the
        // retail case has to use the lager that the base fixture supplies.
        veleprodaja =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Maloprodaja, "
               "Zlg_Aktivan) VALUES (1, 2, 'Veleprodaja', -1, 0, -1) RETURNING Zlg_Id");
        nabavni =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Maloprodaja, "
               "Zlg_Aktivan) VALUES (1, 3, 'Magacin', 0, 0, -1) RETURNING Zlg_Id");
        // The known dialog types are tried first, and whatever is left falls to the generic
        // branch. A dialog that needs typed results must therefore get its own branch above the
        // last one, or it will only receive properties.
        Modalno::postaviRukovaoca([this](QObject* o) {
            if (auto* sel = qobject_cast<SelekcijaTrebovanja*>(o)) {
                ++selekcija;
                sel->blnSelektovati = potvrditi;
            } else if (auto* izbor = qobject_cast<F_Slg_Izbor*>(o)) {
                // The chooser's answer carries its own prices, 99.99 and 120.5, so a line that
                // stores them shows that the prices came from the choice and not from the goods
                // record.
                izbor->rez.Rob_Id = izabrana;
                izbor->rez.Pros_cen = 99.99;
                izbor->rez.Prod_Cen = 120.5;
            } else if (auto* v = qobject_cast<Izv_Opsti*>(o)) {
                // The shared pointer is kept, so the page model can still be examined after the
                // report window is gone.
                modeli.push_back(v->rptIzvor);
            } else {
                // Records the dialog's name, then hands over every entry of rezultati. A loan
                // chooser and a use chooser thus both receive Srv_Id and Sit_Id, and the register
                // itself has to keep only the one that fits.
                izbori << o->objectName();
                for (const auto& [k, x] : rezultati) o->setProperty(k, x);
            }
            return 1;
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is removed before anything else is torn down; a
        // dialog opened later would otherwise reach a destroyed object.
        Modalno::postaviRukovaoca({});
        sesija().lngKomId = 0;
        // These switches change deleting, posting and locking, so one left on would alter the
        // outcome of the next test in the same process.
        sesija().blnSerijskiBrojevi = false;
        sesija().strTipIR.clear();
        sesija().strVrstaDelatnosti.clear();
        sesija().blnPotpunoZakljucavanje = false;
        sesija().blnJednosmernoKnjizenje = false;
        sesija().blnServisniRezim = false;
        LagerDb::TearDown();
    }
    // A header of the kind (no lager when zlgId is 0).
    int zaglavlje(KK k, int redBr, int zlgId, const char* datum = "2026-06-02") {
        // The statement is written once with placeholders for table and column prefix, and
        // sqlKorekcije fills them for the kind. The note holds a line break on purpose, which the
        // print test relies on. The number is padded to three digits and always ends in /26, so
        // ordinal 1 gives 001/26 even for a document dated 2019.
        const VrstaKorekcije& v = vrstaKorekcije(k);
        return id(sqlKorekcije(v, s("INSERT INTO {H} (Kom_Id, Zlg_Id, {Z}_Red_Br, {Z}_Br_Dok, "
                                    "{Z}_Datum, {Z}_Napomena) VALUES (1, :l, :r, :b, :d, "
                                    "'prva\ndruga') RETURNING {Z}_Id")),
                  {{s("l"), zlgId > 0 ? QVariant(zlgId) : QVariant()},
                   {s("r"), redBr},
                   {s("b"), QString::number(redBr).rightJustified(3, QLatin1Char('0')) + s("/26")},
                   {s("d"), QLatin1String(datum)}});
    }
    int stavka(KK k, int zId, int robId, double kolicina, double cena, double prodCena) {
        // The ordinal is always 1, also for a second line of the same document, so tests must tell
        // lines apart by id or goods. Purchase and sales price are stored as passed in, without
        // looking at the lager.
        const VrstaKorekcije& v = vrstaKorekcije(k);
        return id(sqlKorekcije(v, s("INSERT INTO {S} ({Z}_Id, Rob_Id, {P}_Red_Br, {P}_Kolicina, "
                                    "{P}_Cena, {P}_Prod_Cena) VALUES (:z, :r, 1, :k, :c, :p) "
                                    "RETURNING {P}_Id")),
                  {{s("z"), zId},
                   {s("r"), robId},
                   {s("k"), kolicina},
                   {s("c"), cena},
                   {s("p"), prodCena}});
    }
    void proknjizen(KK k, int zId) {
        // Sets the stock posting flag alone. No quantity moves on the lager, so this suits tests
        // of what a posted document forbids, not tests of balances.
        Sql::izvrsi(db(),
                    sqlKorekcije(vrstaKorekcije(k),
                                 s("UPDATE {H} SET {Z}_Proknjizeno_Rob = -1 WHERE {Z}_Id = :z")),
                    {{s("z"), zId}});
    }
    // Whether a printed page holds a text, in the stored letters or as printed.
    static bool ima(const QString& strana, const char* tekst) {
        // Builds the printed form of the expected text by swapping four stored signs for their
        // letters, so "Lista vi{kova" also matches "Lista viškova". Either form is accepted.
        QString stampano = QLatin1String(tekst);
        for (const auto& [iz, u] : {std::pair{u'{', u'\u0161'}, std::pair{u'~', u'\u010D'},
                                    std::pair{u'`', u'\u017E'}, std::pair{u'}', u'\u0107'}})
            stampano.replace(QChar(iz), QChar(u));
        return strana.contains(QLatin1String(tekst)) || strana.contains(stampano);
    }
    QString tekst(size_t i) const {
        // Joins the items of the first page only. The bar between them keeps an expected text from
        // matching across two neighbouring items. An index beyond the captured prints throws
        // instead of reading out of range.
        QStringList t;
        for (const auto& st : modeli.at(i)->stranica(0)->stavke) t << st.tekst;
        return t.join(QLatin1Char('|'));
    }

    int veleprodaja = 0, nabavni = 0;
    int selekcija = 0;
    bool potvrditi = true;
    int izabrana = 0;
    std::vector<std::pair<const char*, QVariant>> rezultati;
    QStringList izbori;
    std::vector<std::shared_ptr<report::StranicaModel>> modeli;
};

// One book row per document: the value with and without tax by the location's kind (a
// write-off without a lager at its purchase value), the 0 % positions "001" and "002", the two
// highest rates in their slots only when one row has the rate, P17 the sum of the taxable bases.
TEST_F(KorekcijeRegistarDb, KnjigaIzdatihRacuna) {
    // A second zero rate is needed because the book separates zero-rated goods by position: "001"
    // goes to P8 and this "002" to P9.
    const int nula2 = id(
        "INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis, Por_Pozicija) VALUES ('N2', 0, 'N', "
        "'002') RETURNING Por_Id");
    // A different tax record with the same 20 %, used to show what happens when two rows share the
    // rate.
    const int dvadeset2 = id(
        "INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis, Por_Pozicija) VALUES ('D2', 20, 'D', "
        "'X') RETURNING Por_Id");
    using V = std::optional<double>;
    // An empty optional means that the field must be null, which is different from an expected 0.
    // The case with two rows of one rate needs both: P12 to P15 are null while P17 is 0.
    struct Slucaj {
        const char* opis;
        KK kod;
        int zlg;  // -1 the retail fixture lager, 0 none
        int porA, porB;
        V p7, p8, p9, p12, p13, p14, p15, p16, p17;
        double prva, druga;
    };
    const V n;
    // Quantities are 3.333 and 7.5 at sales prices 99.99 and 12.40, so retail P7 is 333.27 + 93.00
    // = 426.27. Wholesale adds tax to that: 426.26667 + 55.54444 + 8.45455 gives 490.27, whereas
    // adding the rounded amounts would give 490.26. At purchase prices 80 and 10 the value is
    // 341.64, and the tax, still taken from the sales prices, brings it to 405.64.
    const Slucaj slucajevi[] = {
        {"maloprodaja", KK::MANJ, -1, 4, 5, 426.27, n, n, 277.72, 55.54, 84.55, 8.45, 362.27,
         362.27, 20, 10},
        {"veleprodaja po prodajnim", KK::MANJ, veleprodaja, 4, 5, 490.27, n, n, 277.72, 55.54,
         84.55, 8.45, 426.27, 362.27, 20, 10},
        {"po nabavnim", KK::MANJ, nabavni, 4, 5, 405.64, n, n, 277.72, 55.54, 84.55, 8.45, 341.64,
         362.27, 20, 10},
        {"stopa nula", KK::MANJ, nabavni, 1, nula2, 341.64, 333.27, 93.0, n, n, n, n, 341.64,
         333.27, 0, 0},
        {"dva reda iste stope", KK::MANJ, nabavni, 4, dvadeset2, 412.68, n, n, n, n, n, n, 341.64,
         0, 20, 0},
        {"rashod bez lagera", KK::RASH, 0, 4, 5, 405.64, n, n, 277.72, 55.54, 84.55, 8.45, 341.64,
         362.27, 20, 10},
        {"rashod u maloprodaji", KK::RASH, -1, 4, 5, 426.27, n, n, 277.72, 55.54, 84.55, 8.45,
         362.27, 362.27, 20, 10},
    };
    int rbr = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // Each case gets its own goods because the tax rate belongs to the goods, and a changed
        // rate on shared goods would also change the earlier cases.
        const int a = roba(s("A") + QString::number(++rbr), c.porA);
        const int b = roba(s("B") + QString::number(rbr), c.porB);
        // Turns the table's markers into a lager: -1 becomes the retail fixture lager, while 0
        // passes through and zaglavlje stores it as null.
        const int z = zaglavlje(c.kod, rbr, c.zlg < 0 ? lager : c.zlg);
        stavka(c.kod, z, a, 3.333, 80, 99.99);
        stavka(c.kod, z, b, 7.5, 10, 12.40);
        DokumentKorekcije d(c.kod);
        d.Vidi(z);
        d.IzlistajZaKIR(QDateTime(), QDateTime());
        const knjigaKorekcija::KIR kir = knjigaKorekcija::ZaKIR(c.kod, d.rsZJedno, d.rsKIR);
        // Documents of earlier cases stay in the tables, so a single row carrying this case's
        // ordinal shows that only the viewed document reached the book.
        ASSERT_EQ(kir.redovi.RecordCount(), 1);
        const RecordSet& r = kir.redovi;
        EXPECT_EQ(r.value(s("P1")).toInt(), rbr);
        EXPECT_EQ(r.value(s("P3")).toString(),
                  QString::number(rbr).rightJustified(3, u'0') + s("/26"));
        // P10 and P11 have no column in the case table because they must be null in every case.
        for (const auto& [polje, ocekivano] :
             {std::pair{"P7", c.p7}, std::pair{"P8", c.p8}, std::pair{"P9", c.p9},
              std::pair{"P10", n}, std::pair{"P11", n}, std::pair{"P12", c.p12},
              std::pair{"P13", c.p13}, std::pair{"P14", c.p14}, std::pair{"P15", c.p15},
              std::pair{"P16", c.p16}, std::pair{"P17", c.p17}}) {
            SCOPED_TRACE(polje);
            const QVariant x = r.value(QLatin1String(polje));
            if (ocekivano) {
                // Expected values are whole cents and the tolerance is far below a cent, so a
                // field left unrounded, such as 426.26667 for 426.27, fails.
                EXPECT_NEAR(x.toDouble(), *ocekivano, 1e-9);
            } else {
                EXPECT_TRUE(x.isNull()) << x.toDouble();
            }
        }
        EXPECT_EQ(kir.stope.prva, c.prva);
        EXPECT_EQ(kir.stope.druga, c.druga);
    }
    // A missing end date is printed as 30.12.1899, the zero day of OLE dates, and not as an empty
    // text.
    EXPECT_EQ(knjigaKorekcija::Razdoblje(QDate(2026, 1, 1), QDate()),
              s("Od: 01.01.2026, do: 30.12.1899"));
}

// Shortages open on every year, surpluses on the current one; the write-off register asks the
// selection first (a cancel closes it unshown) unless it is opened for one document, which it
// shows whatever its year.
TEST_F(KorekcijeRegistarDb, OtvaranjeIPeriod) {
    // Each kind gets one document from 2019 and one with the default date in June 2026. Two rows
    // mean that no year limit applies, one row that only the later document is listed. The surplus
    // count holds as long as 2026 is the current year for the register.
    struct Slucaj {
        KK kod;
        int redova, selekcija;
    } const slucajevi[] = {{KK::MANJ, 2, 0}, {KK::VIS, 1, 0}, {KK::RASH, 1, 1}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(registarVrsteKorekcije(c.kod).ime);
        const int staro = zaglavlje(c.kod, 1, lager, "2019-03-02");
        zaglavlje(c.kod, 2, lager);
        selekcija = 0;
        {
            RegistarKorekcije f(c.kod);
            f.Show();
            EXPECT_EQ(f.brojRedova(), c.redova);
            EXPECT_EQ(selekcija, c.selekcija);
        }
        RegistarKorekcije f(c.kod);
        // The property that names the single document differs by kind and must be set before Show,
        // which decides there whether to ask for a selection and what to load.
        f.setProperty(registarVrsteKorekcije(c.kod).svojstvo, staro);
        f.Show();
        // The counter is not reset after the first register, so an unchanged value shows that
        // opening one document asked nothing.
        EXPECT_EQ(selekcija, c.selekcija);
        ASSERT_EQ(f.brojRedova(), 1);
        EXPECT_EQ(f.tekuciId(), staro);
    }
    potvrditi = false;
    RegistarKorekcije f(KK::RASH);
    f.Show();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.brojRedova(), 0);
}

// A typed quantity above the balance: the shortage and the write-off from the lager refuse it
// with the balance and unit and show the stored value again; the surplus and a write-off without
// a lager save it, and the header's value follows.
TEST_F(KorekcijeRegistarDb, ProveraStanja) {
    const int jm =
        id("INSERT INTO Jedinice_Mere (Jm_Oznaka, Jm_Naziv) VALUES ('kg', 'Kilogram') "
           "RETURNING Jm_Id");
    const int rob = roba(s("A1"));
    Sql::izvrsi(db(), s("UPDATE Roba SET Jm_Id = :j WHERE Rob_Id = :r"),
                {{s("j"), jm}, {s("r"), rob}});
    // The balance is 1.234 and the typed quantity 1.235, so the check must work to the third
    // decimal; comparing values rounded to two decimals would not separate the cases reliably.
    pozicija(rob, 1.234, 99.99, 120);
    struct Slucaj {
        KK kod;
        bool bezLagera;
        const char* poruka;
        const char* naslov;
    } const slucajevi[] = {{KK::MANJ, false, "Na lageru imate 1.234 kg", "Manjak"},
                           {KK::VIS, false, "", ""},
                           {KK::RASH, false, "Na lageru imate 1.234 kg", "Rashod"},
                           {KK::RASH, true, "", ""}};
    int rbr = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(registarVrsteKorekcije(c.kod).ime);
        const VrstaKorekcije& v = vrstaKorekcije(c.kod);
        const int z = zaglavlje(c.kod, ++rbr, c.bezLagera ? 0 : lager);
        // The line starts at 0, which is also the value expected back after a refusal.
        const int st = stavka(c.kod, z, rob, 0, 99.99, 120);
        RegistarKorekcije f(c.kod);
        f.postaviJedan(z);
        f.Show();
        RecordSetModel* m = modRs::ModelGrida(f.gridStavki());
        ASSERT_EQ(m->rowCount(), 1);
        poruke.poruke.clear();
        const int kol = f.rsStavke().indeksPolja(kolonaStavkeKorekcije(v, "_Kolicina"));
        // The edit goes through the grid's model, as typing would. setData is expected to return
        // true even when the quantity is refused, so the refusal has to be read from the message
        // and the stored value.
        ASSERT_TRUE(m->setData(m->index(0, kol), 1.235));
        EXPECT_EQ(poslednja(), QLatin1String(c.poruka));
        // Where no message is expected there may be no last entry to look at, so the title is
        // checked only for the refusing cases.
        if (*c.naslov) {
            EXPECT_EQ(poruke.poruke.back().naslov, QLatin1String(c.naslov));
        }
        const double upisano = *c.poruka ? 0 : 1.235;
        EXPECT_DOUBLE_EQ(broj(sqlKorekcije(v, s("SELECT {P}_Kolicina FROM {S} WHERE {P}_Id = :i")),
                              {{s("i"), st}}),
                         upisano);
        // The model is compared as well as the table, since a refused 1.235 left standing in the
        // cell would look saved to the user.
        EXPECT_DOUBLE_EQ(m->index(0, kol).data(Qt::EditRole).toDouble(), upisano);
        // The write-off keeps its value in a column of another name. After a saved edit the header
        // must show 1.235 x 99.99 = 123.48765, and 0 after a refusal.
        const QString vrednost =
            v.stavkeRashoda ? s("Zrh_Vrednost") : kolonaKorekcije(v, "_Nabavna_Vrednost");
        EXPECT_NEAR(f.vrednost(vrednost).toDouble(), upisano * 99.99, 1e-9);
    }
}

// A posted document is never deleted; one with items waits for them to go where serial numbers
// are kept ("NORVO TIM", "FARM"); otherwise the question, then the header with its items.
TEST_F(KorekcijeRegistarDb, Brisanje) {
    const int rob = roba(s("A1"));
    struct Slucaj {
        const char* opis;
        bool proknjizen, stavke, serijski;
        const char* tip;
        const char* delatnost;
        const char* poruka;
        bool obrisan;
    } const slucajevi[] = {
        {"proknjizen", true, false, false, "", "", "Dokument je proknji`en", false},
        {"serijski brojevi", false, true, true, "", "",
         "Dokument ima stavke. Obri{ite prvo stavke.", false},
        {"NORVO TIM", false, true, false, "NORVO TIM", "",
         "Dokument ima stavke. Obri{ite prvo stavke.", false},
        {"FARM", false, true, false, "", "FARM", "Dokument ima stavke. Obri{ite prvo stavke.",
         false},
        {"sa stavkama", false, true, false, "", "", "Jeste li sigurni?", true},
        {"serijski bez stavki", false, false, true, "", "", "Jeste li sigurni?", true},
    };
    int rbr = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        sesija().blnSerijskiBrojevi = c.serijski;
        sesija().strTipIR = QLatin1String(c.tip);
        sesija().strVrstaDelatnosti = QLatin1String(c.delatnost);
        const int z = zaglavlje(KK::MANJ, ++rbr, lager);
        if (c.stavke) stavka(KK::MANJ, z, rob, 3.333, 99.99, 120);
        if (c.proknjizen) proknjizen(KK::MANJ, z);
        RegistarKorekcije f(KK::MANJ);
        f.postaviJedan(z);
        f.Show();
        poruke.poruke.clear();
        // The answer is yes in every case, so a document that survives was kept by the rule and
        // not by a declined question.
        poruke.odgovori = {modOpsti::IzlazDa};
        f.Komanda(s("Brisi"));
        ASSERT_FALSE(poruke.poruke.empty());
        // The first message is compared because it is the refusal or the question that decides the
        // outcome.
        EXPECT_EQ(poruke.poruke.front().tekst, QLatin1String(c.poruka));
        EXPECT_EQ(id(s("SELECT COUNT(*) FROM Zag_Manjak WHERE Zma_Id = :z"), {{s("z"), z}}),
                  c.obrisan ? 0 : 1);
        // Items are gone after a delete and were never there in the cases without them; only a
        // refused document with a line still has one.
        EXPECT_EQ(id(s("SELECT COUNT(*) FROM Stv_Manjak WHERE Zma_Id = :z"), {{s("z"), z}}),
                  c.obrisan || !c.stavke ? 0 : 1);
        EXPECT_EQ(f.brojRedova(), c.obrisan ? 0 : 1);
    }
}

// Lines come from the position chooser at its prices; a write-off from loan takes the loan line
// at its price and sells nothing back, one from use the line handed into use; a posted document
// takes none.
TEST_F(KorekcijeRegistarDb, DodavanjeStavki) {
    izabrana = roba(s("A1"));
    const int rev = id("INSERT INTO Zag_Rev (Kom_Id, Zrv_Red_Br) VALUES (1, 1) RETURNING Zrv_Id");
    const int srv = id(s("INSERT INTO Stv_Rev (Zrv_Id, Rob_Id, Srv_Kolicina, Srv_Cena) VALUES "
                         "(:z, :r, 2, 12.40) RETURNING Srv_Id"),
                       {{s("z"), rev}, {s("r"), izabrana}});
    const int zit = id("INSERT INTO Zint_Treb (Kom_Id, Zit_Red_Br) VALUES (1, 1) RETURNING Zit_Id");
    const int sit = id(s("INSERT INTO Sint_Treb (Zit_Id, Rob_Id, Sit_Kolicina, Sit_Cena) VALUES "
                         "(:z, :r, 2, 7.5) RETURNING Sit_Id"),
                       {{s("z"), zit}, {s("r"), izabrana}});
    struct Slucaj {
        const char* opis;
        KK kod;
        int zlg;
        const char* oznaka;  // the write-off's origin flag, or none
        const char* izbor;
        int sitId, srvId;
        double cena, prodCena;
    } const slucajevi[] = {
        {"manjak", KK::MANJ, lager, nullptr, "", 0, 0, 99.99, 120.5},
        {"visak", KK::VIS, lager, nullptr, "", 0, 0, 99.99, 120.5},
        {"rashod sa lagera", KK::RASH, lager, nullptr, "", 0, 0, 99.99, 120.5},
        {"rashod sa reversa", KK::RASH, 0, "Zrh_Sa_Reversa", "F_Revers_Izbor", 0, srv, 12.40, 0},
        {"rashod sa upotrebe", KK::RASH, 0, "Zrh_Sa_Upotrebe", "F_Upotreba_Izbor", sit, 0, 7.5, 0},
    };
    // The price must stay the fourth entry, because the loop below overwrites it by index for each
    // case.
    rezultati = {{"Rob_Id", izabrana}, {"Srv_Id", srv}, {"Sit_Id", sit}, {"Cena", 0.0}};
    int rbr = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const VrstaKorekcije& v = vrstaKorekcije(c.kod);
        rezultati[3].second = c.cena;
        izbori.clear();
        const int z = zaglavlje(c.kod, ++rbr, c.zlg);
        // The origin flag is written before the register opens, since it decides which chooser
        // DodajStavku calls for a write-off without a lager.
        if (c.oznaka)
            Sql::izvrsi(
                db(),
                s("UPDATE Zag_Rash SET ") + QLatin1String(c.oznaka) + s(" = -1 WHERE Zrh_Id = :z"),
                {{s("z"), z}});
        RegistarKorekcije f(c.kod);
        f.postaviJedan(z);
        f.Show();
        f.DodajStavku();
        // The chooser of lager positions is answered in its own branch and never recorded in
        // izbori, so only loan and use have a name to compare.
        if (*c.izbor) {
            EXPECT_EQ(izbori, QStringList{QLatin1String(c.izbor)});
        }
        ASSERT_EQ(modRs::ModelGrida(f.gridStavki())->rowCount(), 1);
        RecordSet r = Sql::upit(
            db(),
            sqlKorekcije(v, s("SELECT Rob_Id, {P}_Red_Br, {P}_Kolicina, {P}_Cena, {P}_Prod_Cena") +
                                (v.stavkeRashoda ? s(", Sit_Id, Srv_Id") : QString()) +
                                s(" FROM {S} WHERE {Z}_Id = :z")),
            {{s("z"), z}});
        ASSERT_FALSE(r.Eof());
        EXPECT_EQ(r.value(s("Rob_Id")).toInt(), izabrana);
        EXPECT_EQ(r.value(kolonaStavkeKorekcije(v, "_Red_Br")).toInt(), 1);
        // A new line starts with quantity 0; the 2 on the loan or use line is not carried over.
        EXPECT_DOUBLE_EQ(r.value(kolonaStavkeKorekcije(v, "_Kolicina")).toDouble(), 0);
        EXPECT_DOUBLE_EQ(r.value(kolonaStavkeKorekcije(v, "_Cena")).toDouble(), c.cena);
        EXPECT_DOUBLE_EQ(r.value(kolonaStavkeKorekcije(v, "_Prod_Cena")).toDouble(), c.prodCena);
        if (v.stavkeRashoda) {
            // A null reads as 0 here, so the check accepts either for the origin that does not
            // apply, but fails if both ids from the dialog were stored.
            EXPECT_EQ(r.value(s("Sit_Id")).toInt(), c.sitId);
            EXPECT_EQ(r.value(s("Srv_Id")).toInt(), c.srvId);
        }
        // The flag changes in the table while the register is already open, so the refusal below
        // depends on the present state and not on the row loaded by Show.
        proknjizen(c.kod, z);
        poruke.poruke.clear();
        f.DodajStavku();
        EXPECT_EQ(poslednja(), QLatin1String(registarVrsteKorekcije(c.kod).dodavanjeProknjizenog));
    }
}

// Storno of a posted shortage is whole or nothing with each data call failing in turn: no
// document added, or the one unposted copy marked as storno with its quantities negated.
TEST_F(KorekcijeRegistarDb, StorniranjeCeloIliNista) {
    const int a = roba(s("A1")), b = roba(s("B2"));
    const int z = zaglavlje(KK::MANJ, 1, lager);
    stavka(KK::MANJ, z, a, 3.333, 99.99, 120);
    stavka(KK::MANJ, z, b, 7.5, 12.40, 15);
    proknjizen(KK::MANJ, z);
    const QStringList tabele{s("Zag_Manjak"), s("Stv_Manjak")};
    // A fingerprint of both tables from before the first attempt, against which each failed
    // attempt is compared.
    const QString pre = test::otisakTabela(db(), tabele);
    bool prosla = false;
    int pale = 0;
    // Pass n makes the n-th data call fail, and the loop ends with the first pass that has fewer
    // calls than n. The bound of 400 only stops an endless run; reaching it leaves prosla false
    // and fails the test.
    for (int n = 1; n < 400 && !prosla; ++n) {
        SCOPED_TRACE(n);
        RegistarKorekcije f(KK::MANJ);
        f.Show();
        ASSERT_EQ(f.tekuciId(), z);
        poruke.odgovori = {modOpsti::IzlazDa};
        TestKuka::resetuj();
        // Armed only after the register is open, so the counting starts with the storno itself and
        // not with the calls that load the list.
        TestKuka::postavi(n);
        try {
            // An exception is swallowed because either outcome is allowed here; what counts is the
            // state of the tables afterwards.
            f.Storniraj();
        } catch (const std::exception&) {
        }
        // The count must be read before the hook is reset. Fewer points than n means that the
        // planned failure was never reached.
        prosla = TestKuka::brojTacaka() < n;
        TestKuka::resetuj();
        const int storno = id(
            s("SELECT COALESCE(MAX(Zma_Id), 0) FROM Zag_Manjak WHERE Zma_Id <> :z"), {{s("z"), z}});
        if (storno == 0) {
            ++pale;
            EXPECT_FALSE(prosla);
            ASSERT_EQ(test::otisakTabela(db(), tabele), pre);
            continue;
        }
        // Also reached when a call fails after the copy was already saved, for example while
        // reloading. The copy must then be complete: marked, unposted and with quantities summing
        // to -10.833.
        EXPECT_NE(id(s("SELECT Zma_Storno FROM Zag_Manjak WHERE Zma_Id = :z"), {{s("z"), storno}}),
                  0);
        EXPECT_EQ(id(s("SELECT Zma_Proknjizeno_Rob FROM Zag_Manjak WHERE Zma_Id = :z"),
                     {{s("z"), storno}}),
                  0);
        EXPECT_NEAR(broj(s("SELECT SUM(Sma_Kolicina) FROM Stv_Manjak WHERE Zma_Id = :z"),
                         {{s("z"), storno}}),
                    -(3.333 + 7.5), 1e-9);
        if (prosla) {
            EXPECT_EQ(f.tekuciId(), storno);
            break;
        }
        // Removes the copy, lines before header, so that the next pass starts again from the
        // single posted document.
        Sql::izvrsi(db(), s("DELETE FROM Stv_Manjak WHERE Zma_Id = :z"), {{s("z"), storno}});
        Sql::izvrsi(db(), s("DELETE FROM Zag_Manjak WHERE Zma_Id = :z"), {{s("z"), storno}});
    }
    EXPECT_TRUE(prosla);
    // Guards against a hook that never fires, with which the first pass would succeed and prove
    // nothing about failures.
    EXPECT_GT(pale, 0);
}

// Under full locking a posted header is not changed; one-way posting disables the unposting
// entries; the forced commands show and run only in service mode, setting the flag alone.
TEST_F(KorekcijeRegistarDb, RezimiKnjizenja) {
    const int z = zaglavlje(KK::RASH, 1, lager);
    proknjizen(KK::RASH, z);
    // Both switches are set before the register is created, so the state of its menu entries can
    // follow from them.
    sesija().blnPotpunoZakljucavanje = true;
    sesija().blnJednosmernoKnjizenje = true;
    RegistarKorekcije f(KK::RASH);
    f.postaviJedan(z);
    f.Show();
    ASSERT_EQ(f.tekuciId(), z);
    izbori.clear();
    f.Komanda(s("Izmeni"));
    EXPECT_EQ(poslednja(), s("Dokument je proknji`en"));
    EXPECT_EQ(poruke.poruke.back().naslov, s("Rashod"));
    // No dialog name was recorded, so the change was refused before the editing form opened and
    // not when saving.
    EXPECT_TRUE(izbori.isEmpty());
    for (const char* ime : {"mnuRasknjizi", "mnuRasknjizavanjeFin"})
        EXPECT_FALSE(f.findChild<QAction*>(QLatin1String(ime))->isEnabled()) << ime;
    // Reads the flag from the table at each call, because the same question is asked before and
    // after service mode is turned on.
    const auto knjizen = [&] {
        return id(s("SELECT Zrh_Proknjizeno_Rob FROM Zag_Rash WHERE Zrh_Id = :z"), {{s("z"), z}});
    };
    EXPECT_FALSE(f.findChild<QAction*>(s("mnuNasilnoRasknjizavanje"))->isVisible());
    // Called directly although its menu entry is hidden, which shows that the command itself
    // checks for service mode.
    f.NasilnoRasknjizavanje();
    EXPECT_NE(knjizen(), 0);
    sesija().blnServisniRezim = true;
    f.NasilnoRasknjizavanje();
    EXPECT_EQ(knjizen(), 0);
    // The forced command leaves no entry in the journal for this kind, unlike what a reader might
    // expect of an unposting.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'RASH'"), 0);
}

// A shortage of 3.333 @ 99.99 and 7.5 @ 12.40 goes to the ledger as one voucher balanced at its
// purchase value in cents, posted to stock or not; a second posting is refused.
TEST_F(KorekcijeRegistarDb, KnjizenjeUFinansijsko) {
    clsKonta konta;
    const int manjak = konta.Dodaj(s("5790"), s("Manjkovi"), {}, false, false, false);
    const int zaliha = konta.Dodaj(s("1320"), s("Roba"), {}, false, false, false);
    const int dokId = id("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'MANJ'");
    clsShemeKnjizenja sh;
    const int zh = sh.Dodaj(dokId);
    ASSERT_GT(zh, 0);
    const int ke = id(s("SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND Ke_Naziv = "
                        "'ROBA - NABAVNA VREDNOST'"),
                      {{s("d"), dokId}});
    ASSERT_GT(ke, 0);
    // Both scheme lines use the same posting element, the purchase value, once as debit on the
    // shortage account and once as credit on the stock account. The voucher can balance only
    // because the two take the same amount.
    for (const auto& [kon, dug] : {std::pair{manjak, true}, std::pair{zaliha, false}}) {
        clsShemeKnjizenja::Stavka st;
        st.Kon_Id = kon;
        st.Ke_Id = ke;
        st.Sh_Dugovna = dug;
        st.Sh_Potrazna = !dug;
        st.Sh_Predznak = s("+");
        ASSERT_GT(sh.DodajStavku(zh, st), 0);
    }
    const int a = roba(s("A1")), b = roba(s("B2"));
    pozicija(a, 100, 99.99, 120);
    pozicija(b, 100, 12.40, 15);
    // The second pass skips stock posting, which shows that the ledger does not require it. Each
    // pass starts from empty document tables, so ordinal 1 can be used again.
    for (const bool uRobno : {true, false}) {
        SCOPED_TRACE(uRobno ? "proknjizeno u robno" : "samo u finansijsko");
        Sql::izvrsi(db(), s("DELETE FROM Stv_Manjak"));
        Sql::izvrsi(db(), s("DELETE FROM Zag_Manjak"));
        const int z = zaglavlje(KK::MANJ, 1, nabavni);
        // The positions were created by the fixture helper, so they are moved to the
        // purchase-price lager of this document before anything is posted from it.
        Sql::izvrsi(db(), s("UPDATE Stv_Lag SET Zlg_Id = :l"), {{s("l"), nabavni}});
        stavka(KK::MANJ, z, a, 3.333, 99.99, 120);
        stavka(KK::MANJ, z, b, 7.5, 12.40, 15);
        RegistarKorekcije f(KK::MANJ);
        f.Show();
        ASSERT_EQ(f.brojRedova(), 1);
        if (uRobno) {
            f.KnjizenjeURobno();
            ASSERT_NE(id(s("SELECT Zma_Proknjizeno_Rob FROM Zag_Manjak WHERE Zma_Id = :z"),
                         {{s("z"), z}}),
                      0);
        }
        f.ProknjiziUFinansijsko();
        EXPECT_NE(
            id(s("SELECT Zma_Proknjizeno_Fin FROM Zag_Manjak WHERE Zma_Id = :z"), {{s("z"), z}}),
            0);
        const int zkn = id(s("SELECT Zkn_Id FROM Zag_Kn WHERE Dok_Ident = :z"), {{s("z"), z}});
        ASSERT_GT(zkn, 0);
        const auto zbir = [&](const char* sql) {
            return Sql::skalar(db(), s(sql), {{s("z"), zkn}}).toDouble();
        };
        // The unrounded value is 426.26667, so this tolerance passes only when the amounts were
        // rounded to cents before they reached the voucher.
        EXPECT_NEAR(zbir("SELECT SUM(Skn_Duguje) FROM Stv_Kn WHERE Zkn_Id = :z"), 426.27, 1e-9);
        EXPECT_NEAR(zbir("SELECT SUM(Skn_Potrazuje) FROM Stv_Kn WHERE Zkn_Id = :z"), 426.27, 1e-9);
        poruke.poruke.clear();
        f.ProknjiziUFinansijsko();
        EXPECT_EQ(poslednja(), s("Dokument je ve} proknji`en"));
        // Clears the voucher, lines first, so that the second pass finds only its own.
        Sql::izvrsi(db(), s("DELETE FROM Stv_Kn"));
        Sql::izvrsi(db(), s("DELETE FROM Zag_Kn"));
    }
}

// The list print with its title, the selection lines and totals in cents; one document's print
// under its number without ordinal and flags, the note on one line, the commission's
// signatures on a write-off, no note on a surplus.
TEST_F(KorekcijeRegistarDb, Stampe) {
    // Must live to the end of the test: the expected 426,27 with a decimal comma depends on this
    // locale.
    test::SrpskiLokalUTestu lokal;
    const int rob = roba(s("A1"));
    struct Slucaj {
        KK kod;
        const char* lista;
        const char* zbir;
        const char* jedan;
        bool napomena, komisija;
    } const slucajevi[] = {
        {KK::MANJ, "Lista manjkova", "426,27", "Manjak br. 001/26", true, false},
        {KK::VIS, "Lista vi{kova", "426,27", "Vi{ak br. 001/26", false, false},
        {KK::RASH, "Lista rashoda", "426,27", "Rashod br. 001/26", true, true},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.lista);
        // Emptied for each kind, so that index 0 is the list print and index 1 the print of one
        // document.
        modeli.clear();
        const int z = zaglavlje(c.kod, 1, lager);
        stavka(c.kod, z, rob, 3.333, 99.99, 120);
        stavka(c.kod, z, rob, 7.5, 12.40, 15);
        RegistarKorekcije f(c.kod);
        // Set before Show, so that the list is loaded with this lager and period and the print
        // repeats them in its heading.
        f.selekcija.zlgIdIzvor = lager;
        f.selekcija.od = QDate(2026, 1, 1);
        f.selekcija.doDana = QDate(2026, 12, 31);
        f.Show();
        ASSERT_EQ(f.brojRedova(), 1);
        f.Stampaj();
        ASSERT_EQ(modeli.size(), 1u);
        const QString lista = tekst(0);
        EXPECT_TRUE(ima(lista, c.lista)) << lista.toStdString();
        EXPECT_TRUE(lista.contains(s("Lager:"))) << lista.toStdString();
        EXPECT_TRUE(lista.contains(s("Prodavnica"))) << lista.toStdString();
        EXPECT_TRUE(lista.contains(s("Od: 01.01.2026  Do: 31.12.2026"))) << lista.toStdString();
        EXPECT_TRUE(lista.contains(QLatin1String(c.zbir))) << lista.toStdString();
        {
            const test::StraneIzgleda strane(*modeli[0]);
            EXPECT_FALSE(strane.ZbiroviKolona().empty());
            strane.SamoSrpskiBrojevi();
            strane.BezOdsecanja();
        }
        f.StampajJedan();
        ASSERT_EQ(modeli.size(), 2u);
        // Read back: each quantity as typed, quantity x price = its value, the header's value
        // the sum of the printed lines (333.27 + 93.00), nothing cut.
        {
            const test::StraneIzgleda strane(*modeli[1]);
            strane.KaoOtkucana({{3.333, 0, 0}, {7.5, 0, 0}}, QDate(2026, 6, 2));
            EXPECT_NEAR(strane.Opis("Nabavna vrednost"), 426.27, 0.001);
            // The sales value is 399.96 + 112.50 = 512.46, checked apart from the purchase value
            // so that swapped columns would show.
            EXPECT_NEAR(strane.Opis("Prodajna vrednost"), 3.333 * 120 + 7.5 * 15, 0.005);
        }
        const QString jedan = tekst(1);
        EXPECT_TRUE(ima(jedan, c.jedan)) << jedan.toStdString();
        // The stored note has a line break between the two words; finding them joined shows that
        // the break was taken out before printing.
        EXPECT_EQ(jedan.contains(s("prvadruga")), c.napomena) << jedan.toStdString();
        EXPECT_EQ(ima(jedan, "1. ~lan komisije"), c.komisija) << jedan.toStdString();
        EXPECT_EQ(ima(jedan, "3. ~lan"), c.komisija) << jedan.toStdString();
        // The row shows its ordinal again.
        EXPECT_EQ(f.vrednost(kolonaKorekcije(vrstaKorekcije(c.kod), "_Red_Br")).toInt(), 1);
    }
}

}  // namespace
