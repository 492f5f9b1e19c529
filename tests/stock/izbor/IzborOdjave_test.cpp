// The choosers of work orders, consignment sign-off and the bookshop over their position lists.
#include "core/Modalno.h"
#include "data/Sesija.h"
#include "stock/izbor/DokumentiIzbora.h"
#include "stock/izbor/F_Knjige_Izbor.h"
#include "stock/izbor/F_Slg_Izbor_Za_Knjizaru.h"
#include "stock/izbor/F_Slg_Izbor_Za_Odjavu.h"
#include "stock/izbor/F_Slg_Izbor_Za_Porudzbu.h"
#include "stock/izbor/F_Slg_Izbor_Za_RN.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/pozicije/OdjavaKomisiona.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/ZameniKuku.h"
#include "ui/dijalozi/Izbori.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <map>
#include <set>

using namespace zorel;

namespace {

// Literals here are UTF-8, and every text reaching Qt or SQL goes through this conversion.
QString t(const char* s) { return QString::fromUtf8(s); }
// Midnight of a day in 2026. The tests pass such a value as the closing day, and the choosers are
// expected to count that whole day, including documents stamped in the afternoon.
QDateTime danIzborOdjave(int m, int d) { return QDateTime(QDate(2026, m, d), QTime(0, 0)); }
using VrstaOdjavaKomisiona = OdjavaKomisiona::Vrsta;

// The lines the choosers add, kept in a table so that a rolled-back run leaves none.
class Dokumenti : public DokumentiIzbora::Odjava,
                  public DokumentiIzbora::Porudzbenica,
                  public DokumentiIzbora::UlaznaFaktura {
  public:
    // A copied QSqlDatabase still refers to the same connection, so the inserts below join
    // whatever transaction the chooser has open on it.
    explicit Dokumenti(QSqlDatabase db) : db_(std::move(db)) {}
    // Compared with the counter after it is raised, so the count starts at 1 and the default 0
    // refuses nothing.
    int odbijNa = 0;  // the n-th add is refused
    // Stands in for adding a sign-off line. Returns the new row's Id, or 0 for a refusal, which
    // writes nothing but still counts as an attempt.
    int Dodaj(const DokumentiIzbora::StavkaOdjave& s) override {
        if (++dodato == odbijNa) return 0;
        return Sql::skalar(db_,
                           t("INSERT INTO Test_Stavke (Dok, Rob_Id, Red_Br, Kolicina, Cena, "
                             "Pros_Cen, Rabat) VALUES (:d, :r, 0, :k, :c, :p, :rb) RETURNING Id"),
                           {{t("d"), s.lngZuoId},
                            {t("r"), s.lngRobId},
                            {t("k"), s.dblKolicina},
                            {t("c"), s.dblProdCen},
                            {t("p"), s.dblProsCen},
                            {t("rb"), s.dblRabat}})
            .toInt();
    }
    // Only remembers which line was changed. The set drops repeats, so its size tells how many
    // different lines the chooser came back to.
    bool Izmeni(int id, const DokumentiIzbora::StavkaOdjave&) override {
        izmenjeno.insert(id);
        return true;
    }
    // Shares the attempt counter with the sign-off Dodaj above. Red_Br is stored as the chooser
    // sends it, because the numbering itself is under test.
    int DodajStavku(const DokumentiIzbora::StavkaPorudzbenice& s) override {
        if (++dodato == odbijNa) return 0;
        return Sql::skalar(db_,
                           t("INSERT INTO Test_Stavke (Dok, Rob_Id, Red_Br, Kolicina, Cena, "
                             "Pros_Cen, Rabat) VALUES (:d, :r, :b, :k, :c, 0, 0) RETURNING Id"),
                           {{t("d"), s.lngZuporId},
                            {t("r"), s.lngRobId},
                            {t("b"), s.lngRedBr},
                            {t("k"), s.dblKolicina},
                            {t("c"), s.dblCena}})
            .toInt();
    }
    // MIN over no rows is NULL, which toInt turns into 0, the answer for "not on the invoice yet".
    // With several lines for one article the oldest Id wins.
    int RobaVecPostojiNaRacunu(int zurId, int robId) override {
        return Sql::skalar(db_, t("SELECT MIN(Id) FROM Test_Stavke WHERE Dok = :d AND Rob_Id = :r"),
                           {{t("d"), zurId}, {t("r"), robId}})
            .toInt();
    }
    // Adds to the stored quantity inside the statement instead of overwriting it; a second scan of
    // one book thus turns 1 into 2 on the same line.
    bool PovecajKolicinu(int id, double za) override {
        Sql::izvrsi(db_, t("UPDATE Test_Stavke SET Kolicina = Kolicina + :k WHERE Id = :i"),
                    {{t("k"), za}, {t("i"), id}});
        return true;
    }
    // A fixed supplier price that the scanning test expects to find again in Pros_Cen.
    double DajPoslednjuCenuDobavljaca(int, int, int) override { return 55; }
    // The invoice line's dblNabCen goes into the Pros_Cen column. This add neither raises dodato
    // nor looks at odbijNa, so refusals cannot be staged for invoices.
    int Dodaj(const DokumentiIzbora::StavkaUlazneFakture& s) override {
        return Sql::skalar(db_,
                           t("INSERT INTO Test_Stavke (Dok, Rob_Id, Red_Br, Kolicina, Cena, "
                             "Pros_Cen, Rabat) VALUES (:d, :r, 0, :k, :c, :p, :rb) RETURNING Id"),
                           {{t("d"), s.lngZurId},
                            {t("r"), s.lngRobId},
                            {t("k"), s.dblKolicina},
                            {t("c"), s.dblProdCen},
                            {t("p"), s.dblNabCen},
                            {t("rb"), s.dblRabat}})
            .toInt();
    }
    // Attempts so far, refused ones included. Nothing resets it, so a test that sets odbijNa again
    // must put this back to 0 as well.
    int dodato = 0;
    std::set<int> izmenjeno;

  private:
    QSqlDatabase db_;
};

// Replaces the outside sources of the choosers with three plain tables: card issues, sign-off
// reductions and added document lines. Tests fill the first two through izdato and umanji, run a
// chooser, then read Test_Stavke. All registrations are process-wide, so SetUp and TearDown must
// stay mirror images.
class IzborOdjaveDb : public test::LagerDb {
  protected:
    // The key for registering and unregistering the card source; the source query returns the same
    // text as Dnev_Dok.
    static inline const QString kKod = t("TODJ");

    void SetUp() override {
        LagerDb::SetUp();
        // The whole session is copied before any field is touched, so TearDown can undo whatever a
        // test sets later.
        staro_ = sesija();
        sesija().lngKomId = 1;
        sesija().strPretragaRobe.clear();
        sesija().strVrstaDelatnosti.clear();
        sesija().strTipIR.clear();
        // The tables must exist before the sources that query them are registered and refreshed
        // further down.
        Shema::izvrsiDdl(
            db(), t("CREATE TABLE Test_Kartica (Id INTEGER, Zlg_Id INTEGER, Rob_Id INTEGER, Datum "
                    "DATETIME, Kol_Izl DOUBLE PRECISION);\n"
                    "CREATE TABLE Test_Umanjenja (Vrsta INTEGER, Zlg_Id INTEGER, Rob_Id INTEGER, "
                    "Kolicina DOUBLE PRECISION, Rate INTEGER);\n"
                    "CREATE TABLE Test_Stavke (Id @ID@, Dok INTEGER, Rob_Id INTEGER, Red_Br "
                    "INTEGER, Kolicina DOUBLE PRECISION, Cena DOUBLE PRECISION, Pros_Cen DOUBLE "
                    "PRECISION, Rabat DOUBLE PRECISION);\n"));
        // Follows the schema change here, and again in TearDown once the tables are dropped.
        Sql::zaboraviKatalog();
        // A card source made of issues alone: Kol_Izl comes from the table, while receipts, prices
        // and values are constant zeros. The quantities in the tests therefore depend on nothing
        // but izdato.
        IzvoriKartice::registruj(
            kKod, {.upit = t("SELECT Zlg_Id, NULL AS Mag_Id, Rob_Id, Id AS ID, 'TODJ' AS "
                             "Dnev_Dok, Id AS Dnev_Red_Br, 'Proba' AS Dnev_Opis, NULL AS Dok_Id, "
                             "NULL AS Pl_Id, Datum, '1' AS Br_Dok, 0 AS Kol_Ul, Kol_Izl, 0 AS "
                             "Pros_cen, 0 AS Nab_Vred_Ul, 0 AS Nab_Vred_Izl, 0 AS Prod_Cen, 0 AS "
                             "Prod_Vred_Ul, 0 AS Prod_Vred_Izl FROM Test_Kartica"),
                   .vrsta = IzvoriKartice::Vrsta::Izdavanje});
        // Has to come after the registration, just as TearDown refreshes again after
        // unregistering.
        IzvoriKartice::obnovi(db());
        // Each kind reads its own rows of one table, picked by the number of the enum value, the
        // same number umanji writes. Datum is NULL, so a reduction belongs to no day and applies
        // whatever closing day is asked for.
        for (VrstaOdjavaKomisiona v : kVrste)
            OdjavaKomisiona::registruj(
                {v, t("test"),
                 t("SELECT Zlg_Id, Rob_Id, Kolicina, Rate, CAST(NULL AS TIMESTAMP) AS Datum FROM "
                   "Test_Umanjenja WHERE Vrsta = ") +
                     QString::number(int(v))});
        // One object plays all three document roles, so a test steers and inspects every chooser
        // through this single pointer.
        dokumenti = std::make_shared<Dokumenti>(db());
        DokumentiIzbora::registrujOdjavu(dokumenti);
        DokumentiIzbora::registrujPorudzbenicu(dokumenti);
        DokumentiIzbora::registrujUlaznuFakturu(dokumenti);
        // The handler looks at modalno on each call, which lets a test assign it after SetUp.
        // While it is empty every modal form is answered with 0, so no test waits for a user.
        Modalno::postaviRukovaoca([this](QObject* f) { return modalno ? modalno(f) : 0; });
        // Flags are stored as -1 for true. This location is the default for izdato and umanji,
        // while the base fixture's lager serves as the other one.
        komision =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Komision, "
               "Zlg_Aktivan) VALUES (1, 2, 'Komision', -1, -1) RETURNING Zlg_Id");
        dobavljac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('D1', 'Dobavljac') "
               "RETURNING Pl_Id");
    }
    // Undoes SetUp. The modal handler goes first because it captures this fixture, the sources go
    // before the tables their queries name, and the base goes last because db() is needed until
    // then.
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        for (VrstaOdjavaKomisiona v : kVrste) OdjavaKomisiona::odjavi(v, t("test"));
        IzvoriKartice::odjavi(kKod);
        IzvoriKartice::obnovi(db());
        for (const char* tabela : {"Test_Kartica", "Test_Umanjenja", "Test_Stavke"})
            Sql::izvrsi(db(), t("DROP TABLE ") + QLatin1String(tabela));
        Sql::zaboraviKatalog();
        // Brings back every session field at once, including those a test changed and did not
        // reset.
        sesija() = staro_;
        LagerDb::TearDown();
    }

    // Books one issue on the card. A zlg of 0 means the consignment location. The counter gives
    // every row its own Id, which the source query also uses as the journal number.
    void izdato(int rob, const QDateTime& d, double kol, int zlg = 0) {
        Sql::izvrsi(db(), t("INSERT INTO Test_Kartica VALUES (:i, :z, :r, :d, :k)"),
                    {{t("i"), ++brojac_},
                     {t("z"), zlg > 0 ? zlg : komision},
                     {t("r"), rob},
                     {t("d"), d},
                     {t("k"), kol}});
    }
    // Books one reduction of the given kind. A rate of 1 marks an instalment sale and 0 an
    // ordinary one; a zlg of 0 again means the consignment location.
    void umanji(VrstaOdjavaKomisiona v, int rob, double kol, int rate = 0, int zlg = 0) {
        Sql::izvrsi(db(), t("INSERT INTO Test_Umanjenja VALUES (:v, :z, :r, :k, :rt)"),
                    {{t("v"), int(v)},
                     {t("z"), zlg > 0 ? zlg : komision},
                     {t("r"), rob},
                     {t("k"), kol},
                     {t("rt"), rate}});
    }
    // Makes an existing article a book by adding a Knjige row under the article's own id. It
    // returns that id, so the call can wrap roba(...).
    int knjiga(int rob, double rabat, double popust = 0, const char* autor = "") {
        Sql::izvrsi(db(),
                    t("INSERT INTO Knjige (Knj_Id, Knj_Rabat, Knj_Popust, Knj_Autor) VALUES (:i, "
                      ":r, :p, :a)"),
                    {{t("i"), rob}, {t("r"), rabat}, {t("p"), popust}, {t("a"), t(autor)}});
        return rob;
    }
    // Maps each article to its balance. The cursor moves on a copy because the list is const.
    // Comparing whole maps also proves that no other article is in the list; two rows of one
    // article would collapse into the last.
    std::map<int, double> stanja(const RecordSet& l) {
        std::map<int, double> r;
        RecordSet c = l;
        for (c.MoveFirst(); !c.Eof(); c.MoveNext())
            r[c.value(t("Rob_Id")).toInt()] = c.value(t("Stanje")).toDouble();
        return r;
    }
    template <class F>
    static std::set<int> prikazane(const F& f) {
        // A set ignores row order and repeats, so tests that care about the number of rows check
        // brojRedova as well.
        std::set<int> r;
        for (int i = 0; i < f.brojRedova(); ++i) r.insert(f.vrednost(i, t("Rob_Id")).toInt());
        return r;
    }
    // Counts the lines of all documents together, so it shows leftovers under any document number.
    int brojStavki() { return id("SELECT COUNT(*) FROM Test_Stavke"); }

    // SetUp and TearDown both walk this array, so a kind added here is registered and unregistered
    // alike.
    static inline const VrstaOdjavaKomisiona kVrste[] = {
        VrstaOdjavaKomisiona::InterneOtpremnice, VrstaOdjavaKomisiona::Pozajmice,
        VrstaOdjavaKomisiona::Odjave, VrstaOdjavaKomisiona::Maloprodaja};
    // The program's sides are back after the fixture's documents.
    test::ZameniKuku<std::shared_ptr<DokumentiIzbora::Odjava>> odjava_{
        &DokumentiIzbora::registrujOdjavu};
    // As members these are built before SetUp registers the test documents and destroyed after
    // TearDown has finished.
    test::ZameniKuku<std::shared_ptr<DokumentiIzbora::Porudzbenica>> porudzbenica_{
        &DokumentiIzbora::registrujPorudzbenicu};
    test::ZameniKuku<std::shared_ptr<DokumentiIzbora::UlaznaFaktura>> faktura_{
        &DokumentiIzbora::registrujUlaznuFakturu};
    std::shared_ptr<Dokumenti> dokumenti;
    // What a modal form does in the current test; empty means it is answered with 0.
    std::function<int(QObject*)> modalno;
    Sesija staro_;
    int komision = 0, dobavljac = 0, brojac_ = 0;
};

// The quantity to sign off: the card's issues up to the day less each registered kind; the
// instalment split counts the sign-offs of its kind and subtracts the retail sales of the other.
TEST_F(IzborOdjaveDb, KolicinaZaOdjavu) {
    const int a = roba(t("A"), 4, 100, dobavljac);
    const int tudja = roba(t("B"), 4, 100);  // another producer's
    pozicija(a, 0, 10, 12, komision);
    pozicija(tudja, 0, 10, 12, komision);
    // These two issues make up the 30 that every case below starts from.
    izdato(a, danIzborOdjave(3, 1), 20);
    // The closing day is passed as midnight of March 31, so this row counts only if the bound
    // covers the day to its end.
    izdato(a, QDateTime(QDate(2026, 3, 31), QTime(17, 0)), 10);  // on the day, late
    izdato(a, danIzborOdjave(4, 1), 500);                        // after it
    izdato(a, danIzborOdjave(3, 5), 300, lager);                 // another location
    izdato(tudja, danIzborOdjave(3, 1), 7);
    // From here on the article has one reduction for every kind and instalment mark that the three
    // modes treat differently. Internal deliveries and loans (1 and 2) come off in each mode.
    umanji(VrstaOdjavaKomisiona::InterneOtpremnice, a, 1);
    umanji(VrstaOdjavaKomisiona::Pozajmice, a, 2);
    umanji(VrstaOdjavaKomisiona::Odjave, a, 3, 0);
    umanji(VrstaOdjavaKomisiona::Odjave, a, 4, 1);
    umanji(VrstaOdjavaKomisiona::Maloprodaja, a, 5, 0);
    umanji(VrstaOdjavaKomisiona::Maloprodaja, a, 6, 1);
    umanji(VrstaOdjavaKomisiona::Pozajmice, a, 100, 0, lager);  // another location
    struct Slucaj {
        const char* sta;
        double stanje;
    };
    // "SVE" takes off both sign-offs and no retail: 30-1-2-3-4 = 20. "RATE" takes off the
    // instalment sign-off 4 and the ordinary retail 5, and "BEZ RATA" the ordinary sign-off 3 and
    // the instalment retail 6.
    for (const Slucaj& s : {Slucaj{"SVE", 30 - 1 - 2 - 3 - 4}, Slucaj{"RATE", 30 - 1 - 2 - 4 - 5},
                            Slucaj{"BEZ RATA", 30 - 1 - 2 - 3 - 6}}) {
        clsSLG slg;
        slg.NapuniListuZaOdjavu(komision, dobavljac, 0, danIzborOdjave(3, 31), {}, t(s.sta));
        // The expected map holds one article, so the other producer's must be absent and not
        // merely zero.
        EXPECT_EQ(stanja(slg.rsLista), (std::map<int, double>{{a, s.stanje}})) << s.sta;
    }
    // One statement again with other days: the kept plan reads each call's own bounds.
    for (const auto& [d, stanje] :
         {std::pair{danIzborOdjave(3, 30), 20.0 - 10}, std::pair{danIzborOdjave(4, 1), 530.0 - 10},
          std::pair{danIzborOdjave(3, 31), 30.0 - 10}}) {
        clsSLG slg;
        // March 30 leaves out the 10 issued on the 31st, April 1 brings in the 500, and the last
        // round returns to an earlier day. The undated reductions take off the same 10 each time:
        // 10, 520, 20.
        slg.NapuniListuZaOdjavu(komision, dobavljac, 0, d, {}, t("SVE"));
        EXPECT_EQ(stanja(slg.rsLista), (std::map<int, double>{{a, stanje}}))
            << qPrintable(d.toString());
    }
    // A natural producer replaces the legal one; none: every article of the location.
    const int fl =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('P', 'I') RETURNING "
           "Fl_Id");
    Sql::izvrsi(db(), t("UPDATE Roba SET Fl_Id_Proizvodjac = :f WHERE Rob_Id = :r"),
                {{t("f"), fl}, {t("r"), tudja}});
    clsSLG slg;
    // Both producers are passed, and the natural one decides: the article still tied to dobavljac
    // drops out and only the 7 of the other remains.
    slg.NapuniListuZaOdjavu(komision, dobavljac, fl, danIzborOdjave(3, 31), {}, t("SVE"));
    EXPECT_EQ(stanja(slg.rsLista), (std::map<int, double>{{tudja, 7}}));
    // With both producers 0 the same object is filled again, and the new list takes the place of
    // the old one.
    slg.NapuniListuZaOdjavu(komision, 0, 0, danIzborOdjave(3, 31), {}, t("SVE"));
    EXPECT_EQ(stanja(slg.rsLista).size(), 2u);
}

// Rows with nothing left to report never show, whatever is typed; a box replaces the location
// filter; "Odaberi" takes the row's price, "Odaberi sve" the selling price less VAT, and a
// bookshop the price less the book's rebate.
TEST_F(IzborOdjaveDb, OdjavaCeneIFilter) {
    // The price given here is the row's own price; the position below carries a separate purchase
    // and selling price. Keeping 90, 40 and 120 apart shows which one each button picks.
    const int a = roba(t("A1"), 4, 90, dobavljac);
    const int nula = roba(t("A2"), 4, 50, dobavljac);
    const int b = knjiga(roba(t("K1"), 4, 1000, dobavljac), 25);
    pozicija(a, 0, 40, 120, komision);
    pozicija(nula, 0, 40, 120, komision);
    pozicija(b, 0, 600, 1200, komision);
    izdato(a, danIzborOdjave(3, 1), 2);
    izdato(b, danIzborOdjave(3, 1), 1);
    izdato(nula, danIzborOdjave(3, 1), 1);
    // One issued and one signed off leave exactly 0, the balance that must stay hidden.
    umanji(VrstaOdjavaKomisiona::Odjave, nula, 1);

    // Lines added by "Odaberi sve" are expected under this lngZuoID, which the test documents
    // store as Dok.
    F_Slg_Izbor_Za_Odjavu::Ulaz u{
        .lngZlgId = komision, .lngPlId = dobavljac, .dtDo = danIzborOdjave(3, 31), .lngZuoID = 77};
    {
        F_Slg_Izbor_Za_Odjavu f(u);
        f.Ucitaj();
        EXPECT_EQ(prikazane(f), (std::set<int>{a, b}));
        // Each box is tried with the hidden article's own code, then emptied, then given a text
        // its code starts with, since each change builds the filter anew and could lose the
        // balance condition.
        for (const char* kutija : {"txtSifra", "txtStaraSifra", "txtNaziv", "txtDobavljac"})
            for (const char* tekst : {"A2", "", "A"}) {
                f.polje(kutija)->setText(t(tekst));
                EXPECT_FALSE(prikazane(f).count(nula)) << kutija << " " << tekst;
            }
    }
    struct Slucaj {
        const char* delatnost;
        int rob;
        double odaberi, odaberiSve, nabavna;
    };
    // An ordinary shop gives 90 from the row, 120 / 1.2 = 100 for "Odaberi sve" and the purchase
    // price 40. In the bookshop 1200 / 1.2 is 1000, equal to the row's price, and the cost is 1000
    // less 25 % = 750, not the position's 600.
    for (const Slucaj& s : {Slucaj{"", a, 90, 100, 40}, Slucaj{"KNJIZARA", b, 1000, 1000, 750}}) {
        sesija().strVrstaDelatnosti = t(s.delatnost);
        F_Slg_Izbor_Za_Odjavu f(u);
        f.Ucitaj();
        // Narrowing the list to one row makes it certain which article "Odaberi" takes.
        f.polje("txtSifra")->setText(s.rob == a ? t("A1") : t("K1"));
        ASSERT_EQ(f.brojRedova(), 1);
        f.cmdOdaberi_Click();
        EXPECT_EQ(f.rez.Rob_Id, s.rob);
        EXPECT_DOUBLE_EQ(f.rez.Rob_Cena, s.odaberi) << s.delatnost;
        EXPECT_DOUBLE_EQ(f.rez.Neto_cen, s.nabavna) << s.delatnost;
        EXPECT_DOUBLE_EQ(f.rez.Nab_Cen, s.nabavna) << s.delatnost;
        EXPECT_DOUBLE_EQ(f.rez.Rabat, s.rob == b ? 25 : 0);

        // Test_Stavke outlives a round of the loop, so without this the second case would find the
        // first one's line too.
        Sql::izvrsi(db(), t("DELETE FROM Test_Stavke"));
        F_Slg_Izbor_Za_Odjavu g(u);
        g.Ucitaj();
        g.polje("txtSifra")->setText(s.rob == a ? t("A1") : t("K1"));
        g.cmdOdaberiSve_Click();
        // "Odaberi sve" writes to the document and returns no single article, hence the empty
        // result.
        EXPECT_EQ(g.rez.Rob_Id, 0);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Test_Stavke WHERE Dok = 77"), 1);
        EXPECT_DOUBLE_EQ(broj(t("SELECT Cena FROM Test_Stavke")), s.odaberiSve) << s.delatnost;
        EXPECT_DOUBLE_EQ(broj(t("SELECT Pros_Cen FROM Test_Stavke")), s.nabavna);
    }
}

// The grid shows the last posted goods receipt of the article into the location up to the
// day: its number, price and rebate; none without one.
TEST_F(IzborOdjaveDb, PoslednjaPrijemnica) {
    const int a = roba(t("A1"), 4, 90, dobavljac);
    const int bez = roba(t("A2"), 4, 90, dobavljac);
    pozicija(a, 0, 40, 120, komision);
    pozicija(bez, 0, 40, 120, komision);
    izdato(a, danIzborOdjave(3, 1), 2);
    izdato(bez, danIzborOdjave(3, 1), 2);
    // Writes one receipt for the first article, a header and a single line. The second article
    // never gets any, which covers the empty case.
    const auto prijem = [&](int zlg, const char* broj, const QDateTime& d, bool proknjizena,
                            double cena, double rabat) {
        const int zup =
            id(t("INSERT INTO Zu_Pri (Kom_Id, Zlg_Id, Zup_Br_Dok, Zup_Datum, "
                 "Zup_Proknjizeno) VALUES (1, :z, :b, :d, :k) RETURNING Zup_Id"),
               {{t("z"), zlg}, {t("b"), t(broj)}, {t("d"), d}, {t("k"), proknjizena ? -1 : 0}});
        Sql::izvrsi(db(),
                    t("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Sup_Kolicina, Sup_Nab_Cen, Sup_Rabat) "
                      "VALUES (:z, :r, 5, :c, :rb)"),
                    {{t("z"), zup}, {t("r"), a}, {t("c"), cena}, {t("rb"), rabat}});
    };
    // Receipt 5 is valid but older, and 6 falls on the closing day at 18:00, so 6 must win. The
    // other three each break one condition and have prices of their own, so a wrong pick shows in
    // the number, the price and the rebate.
    prijem(komision, "5", danIzborOdjave(1, 10), true, 80, 10);
    prijem(komision, "6", QDateTime(QDate(2026, 3, 31), QTime(18, 0)), true, 85, 12);
    prijem(komision, "7", danIzborOdjave(3, 20), false, 1, 1);  // not posted
    prijem(komision, "8", danIzborOdjave(4, 1), true, 2, 2);    // after the day
    prijem(lager, "9", danIzborOdjave(3, 25), true, 3, 3);      // another location

    F_Slg_Izbor_Za_Odjavu f(
        {.lngZlgId = komision, .lngPlId = dobavljac, .dtDo = danIzborOdjave(3, 31)});
    f.Ucitaj();
    ASSERT_EQ(f.brojRedova(), 2);
    for (int i = 0; i < 2; ++i) {
        // The order of the rows is not assumed; each row is judged by its article.
        const bool ima = f.vrednost(i, t("Rob_Id")).toInt() == a;
        // For the article without a receipt the number reads as an empty text and both amounts as
        // 0.
        EXPECT_EQ(f.vrednost(i, t("Prijemnica")).toString(), ima ? t("6") : QString());
        EXPECT_EQ(f.vrednost(i, t("Sup_Nab_Cen")).toDouble(), ima ? 85 : 0);
        EXPECT_EQ(f.vrednost(i, t("Sup_Rabat")).toDouble(), ima ? 12 : 0);
    }
    auto* grid = f.findChild<QTableView*>(t("Z_Grid"));
    // Only the titles of visible columns are collected, so a column that exists but is hidden
    // fails the check below.
    QStringList naslovi;
    for (int i = 0; i < grid->model()->columnCount(); ++i)
        if (!grid->isColumnHidden(i))
            naslovi << grid->model()->headerData(i, Qt::Horizontal).toString();
    for (const char* n : {"Prijemnica", "Prod. cena", "Rabat"})
        EXPECT_TRUE(naslovi.contains(t(n))) << n;
}

// "Odaberi sve" adds every row and changes each added line; a refused line undoes the run.
TEST_F(IzborOdjaveDb, OdaberiSveCeloIliNista) {
    // Balances of 1, 2 and 3, which the final sum of 6 relies on.
    for (int i = 0; i < 3; ++i) {
        const int r = roba(t("S") + QString::number(i), 4, 10, dobavljac);
        pozicija(r, 0, 1, 12, komision);
        izdato(r, danIzborOdjave(2, 1), i + 1);
    }
    const F_Slg_Izbor_Za_Odjavu::Ulaz u{
        .lngZlgId = komision, .lngPlId = dobavljac, .dtDo = danIzborOdjave(3, 31), .lngZuoID = 5};
    // Refusing the first line tests a run that wrote nothing; refusing the third tests one with
    // two lines already inserted, which must vanish again.
    for (int odbij : {1, 3}) {
        dokumenti->odbijNa = odbij;
        // The counter runs on between choosers, so it restarts here for the refusal to hit the
        // intended line.
        dokumenti->dodato = 0;
        F_Slg_Izbor_Za_Odjavu f(u);
        f.Ucitaj();
        f.cmdOdaberiSve_Click();
        EXPECT_EQ(brojStavki(), 0) << odbij;
    }
    dokumenti->odbijNa = 0;
    // Forgets any ids recorded during the refused runs, so that the size below speaks for the full
    // run alone.
    dokumenti->izmenjeno.clear();
    F_Slg_Izbor_Za_Odjavu f(u);
    f.Ucitaj();
    f.cmdOdaberiSve_Click();
    EXPECT_EQ(brojStavki(), 3);
    // Three different ids: each added line was changed, not one of them three times.
    EXPECT_EQ(dokumenti->izmenjeno.size(), 3u);
    EXPECT_DOUBLE_EQ(broj(t("SELECT SUM(Kolicina) FROM Test_Stavke")), 6);
}

// "HOLMI" shows the options and starts on the report's kind; each option asks for its list;
// the date chosen in the dialog replaces the preset one, a cancel keeps it.
TEST_F(IzborOdjaveDb, HolmiOpcije) {
    const int a = roba(t("A"), 4, 10, dobavljac);
    pozicija(a, 0, 1, 12, komision);
    izdato(a, danIzborOdjave(3, 1), 10);
    izdato(a, danIzborOdjave(3, 20), 5);
    umanji(VrstaOdjavaKomisiona::Odjave, a, 1, 1);
    umanji(VrstaOdjavaKomisiona::Odjave, a, 3, 0);
    umanji(VrstaOdjavaKomisiona::Maloprodaja, a, 2, 1);
    QDateTime izabran;
    // Plays the user in the date dialog. The choice travels through izbori::dana(), not the return
    // value, which is 0 either way; an invalid izabran leaves the shared data alone, as a cancel
    // does. The capture is by reference, so setting izabran before a form is built steers that
    // form.
    modalno = [&](QObject*) {
        if (izabran.isValid()) {
            izbori::dana().dtDo = izabran;
            izbori::dana().blnIzbor = true;
        }
        return 0;
    };
    struct Slucaj {
        const char* tip;
        bool rate;
        int opcija;  // -1: none clicked
        QDateTime dan;
        double stanje;
    };
    // Without "HOLMI" blnRate has no effect and everything signed off is taken: 15-1-3 = 11. With
    // it, instalments give 14 and the rest 15-3-2 = 10. Options 2 and 1 then switch to 11 and 14.
    // March 10 sees only the first issue: 10-1-3 = 6.
    for (const Slucaj& s :
         {Slucaj{"", true, -1, {}, 15 - 1 - 3}, Slucaj{"HOLMI", true, -1, {}, 15 - 1},
          Slucaj{"HOLMI", false, -1, {}, 15 - 3 - 2}, Slucaj{"HOLMI", false, 2, {}, 15 - 1 - 3},
          Slucaj{"HOLMI", false, 1, {}, 15 - 1},
          Slucaj{"", false, -1, danIzborOdjave(3, 10), 10 - 1 - 3}}) {
        sesija().strTipIR = t(s.tip);
        izabran = s.dan;
        F_Slg_Izbor_Za_Odjavu f({.lngZlgId = komision,
                                 .lngPlId = dobavljac,
                                 .dtDo = danIzborOdjave(3, 31),
                                 .blnRate = s.rate});
        f.Ucitaj();
        // The form is never shown, so isVisible would be false in any case; isVisibleTo tells
        // whether the frame would appear together with its form.
        EXPECT_EQ(f.findChild<QWidget*>(t("Frame"))->isVisibleTo(&f), *s.tip != 0);
        // With -1 nothing is clicked, which tests the option the form starts on by itself.
        if (s.opcija >= 0) f.IzaberiOpciju(s.opcija);
        ASSERT_EQ(f.brojRedova(), 1) << s.tip;
        EXPECT_DOUBLE_EQ(f.vrednost(0, t("Stanje")).toDouble(), s.stanje) << s.tip << s.opcija;
        // The result carries the day actually used, so the caller can see a date changed in the
        // dialog.
        EXPECT_EQ(f.rez.dtDo, s.dan.isValid() ? s.dan : danIzborOdjave(3, 31));
    }
}

// The work-order chooser: the location filter holds until a box is typed; the non-retail or
// every location; an empty list gives no tax rate (-1), a cancel 0.
TEST_F(IzborOdjaveDb, IzborZaRN) {
    const int vp =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES "
           "(1, 3, 'Veleprodaja', -1) RETURNING Zlg_Id");
    const int a = roba(t("A"), 4, 10);
    const int b = roba(t("B"), 4, 10);
    // The second article lies in a non-retail and in a retail location, which separates the two
    // kinds of list below.
    pozicija(a, 5, 3, 4, vp);
    pozicija(b, 5, 3, 4, komision);
    pozicija(b, 5, 3, 4, lager);  // retail
    {
        F_Slg_Izbor_Za_RN f({.lngZlgIdFilter = vp});
        f.Ucitaj();
        EXPECT_EQ(prikazane(f), (std::set<int>{a}));
        // Typing drops the location filter, so an article outside vp turns up. Its single row
        // shows that the retail position stays out.
        f.polje("txtNaziv")->setText(t("B"));
        EXPECT_EQ(prikazane(f), (std::set<int>{b}));
        EXPECT_EQ(f.brojRedova(), 1);
        // Emptying the box does not bring the location filter back: both articles remain.
        f.polje("txtNaziv")->clear();
        EXPECT_EQ(prikazane(f), (std::set<int>{a, b}));
        f.polje("txtLager")->setText(t("Komis"));
        f.cmdOdaberi_Click();
        EXPECT_EQ(f.rez.Rob_Id, b);
        EXPECT_EQ(f.rez.lngZlgId, komision);
        EXPECT_EQ(f.rez.Por_Id, 4);
        EXPECT_DOUBLE_EQ(f.rez.Pros_cen, 3);
        EXPECT_DOUBLE_EQ(f.rez.Prod_Cen, 4);
    }
    // With blnPorudzba the retail position is listed too, making three rows.
    F_Slg_Izbor_Za_RN sve({.blnPorudzba = true});
    sve.Ucitaj();
    EXPECT_EQ(sve.brojRedova(), 3);
    // Nothing matches, yet "Odaberi" still closes the form as accepted. The caller has to
    // recognise the empty choice by Rob_Id 0 and Por_Id -1.
    sve.polje("txtSifra")->setText(t("nema"));
    sve.cmdOdaberi_Click();
    EXPECT_EQ(sve.result(), int(QDialog::Accepted));
    EXPECT_EQ(sve.rez.Rob_Id, 0);
    EXPECT_EQ(sve.rez.Por_Id, -1);
    // A cancel overwrites the -1 left by the previous click, so the two outcomes stay
    // distinguishable.
    sve.reject();
    EXPECT_EQ(sve.rez.Por_Id, 0);
}

// The bookshop chooser: an option sets the whole filter; the boxes search together over every
// level, the name split on "*".
TEST_F(IzborOdjaveDb, IzborZaKnjizaru) {
    const int ab = knjiga(roba(t("1"), 4, 10, dobavljac), 0, 10, "Autor Jedan");
    const int abcd = knjiga(roba(t("2"), 4, 10), 0, 0, "Drugi");
    // An article without a Knjige row, which the list must show all the same.
    const int cd = roba(t("3"), 4, 10);
    // The second name holds both fragments in reverse order, for the search split on "*".
    Sql::izvrsi(db(), t("UPDATE Roba SET Rob_NAZIV = CASE Rob_Sifra WHEN '1' THEN 'xab' WHEN '2' "
                        "THEN 'cd i ab' ELSE 'cd' END"));
    pozicija(ab, 2, 3, 4);
    pozicija(abcd, 0, 3, 4);
    pozicija(cd, 1, 3, 4);
    F_Slg_Izbor_Za_Knjizaru f;
    f.Ucitaj();
    // The form starts on the articles in stock, so the one with balance 0 is missing.
    EXPECT_EQ(prikazane(f), (std::set<int>{ab, cd}));
    struct Slucaj {
        int opcija;
        const char* naziv;
        const char* autor;
        std::set<int> ocekivano;
    };
    // Option 1 shows balance 0 and option 2 everything. "ab*cd" finds "cd i ab", so the parts may
    // stand in any order, and the empty parts of "*ab*" are ignored. Under option 1 that search
    // still returns an article in stock. "jed" finds "Autor Jedan" regardless of case, and both
    // boxes must match.
    for (const Slucaj& s :
         {Slucaj{1, nullptr, nullptr, {abcd}}, Slucaj{2, nullptr, nullptr, {ab, abcd, cd}},
          Slucaj{1, "ab*cd", "", {abcd}}, Slucaj{1, "*ab*", "", {ab, abcd}},
          Slucaj{0, "ab", "jed", {ab}}, Slucaj{0, nullptr, nullptr, {ab, cd}}}) {
        f.IzaberiOpciju(s.opcija);
        // A null name leaves the boxes alone, so those cases test the option by itself.
        if (s.naziv) {
            f.polje("txtNaziv")->setText(t(s.naziv));
            f.polje("txtAutor")->setText(t(s.autor));
        }
        EXPECT_EQ(prikazane(f), s.ocekivano) << s.opcija << (s.naziv ? s.naziv : "");
        f.polje("txtNaziv")->clear();
        f.polje("txtAutor")->clear();
    }
    f.IzaberiOpciju(0);
    f.polje("txtSifra")->setText(t("1"));
    f.cmdOdaberi_Click();
    EXPECT_EQ(f.rez.Rob_Id, ab);
    EXPECT_DOUBLE_EQ(f.rez.Stanje, 2);
    EXPECT_DOUBLE_EQ(f.rez.Popust, 10);
    EXPECT_TRUE(f.rez.Zlg_Maloprodaja);
    EXPECT_TRUE(f.rez.Zlg_Prod_Cen);
    // The cash register's barcode filter: the article's barcode or one of its extra ones.
    Sql::izvrsi(db(), t("UPDATE Roba SET Rob_Bar_Kod = '86' WHERE Rob_Id = :r"), {{t("r"), ab}});
    // The second article has the code only as an extra one, so it appears only if Bar_Kodovi is
    // searched as well.
    Sql::izvrsi(db(), t("INSERT INTO Bar_Kodovi (Rob_Id, Bk_Kod) VALUES (:r, '86')"),
                {{t("r"), cd}});
    F_Slg_Izbor_Za_Knjizaru kasa;
    // setProperty returns true only for a property the class declares; a mistyped name would
    // create a dynamic one and return false. It is set before Ucitaj, which reads the list.
    ASSERT_TRUE(kasa.setProperty("strBarKod", t("86")));
    kasa.Ucitaj();
    EXPECT_EQ(prikazane(kasa), (std::set<int>{ab, cd}));
    F_Slg_Izbor_Za_Knjizaru prazan;
    prazan.Ucitaj();
    prazan.polje("txtSifra")->setText(t("nema"));
    prazan.cmdOdaberi_Click();
    EXPECT_EQ(prazan.rez.Rob_Id, 0);
    // As in the work-order chooser, -1 marks an accepted but empty choice.
    EXPECT_EQ(prazan.rez.Por_Id, -1);
}

// The order chooser: one line per book with a quantity, numbered from 1, also for rows the
// search hides; a refused line leaves the order as it was and the chooser open.
TEST_F(IzborOdjaveDb, IzborZaPorudzbu) {
    std::vector<int> knjige;
    for (const char* sifra : {"1", "2", "3"}) {
        knjige.push_back(knjiga(roba(t(sifra), 4, 10, dobavljac), 0));
        pozicija(knjige.back(), 1, 3, 4);
    }
    pozicija(knjiga(roba(t("9"), 4, 10), 0), 1, 3, 4);  // another supplier's
    // The middle book is not ordered. It must give no line and leave no gap in the numbering.
    const double kolicine[] = {5, 0, 2};
    // The refused run goes first: if its first line survived, the count of 2 in the second run
    // would fail as well.
    for (int odbij : {2, 0}) {
        dokumenti->odbijNa = odbij;
        dokumenti->dodato = 0;
        F_Slg_Izbor_Za_Porudzbu f({.lngPlId = dobavljac, .lngZuporId = 9});
        f.Ucitaj();
        ASSERT_EQ(f.brojRedova(), 3);
        for (int i = 0; i < 3; ++i) {
            // Finds the book's row by id, since the order of the list is not assumed; a missing
            // book gives -1.
            const int red = [&] {
                for (int r = 0; r < 3; ++r)
                    if (f.vrednost(r, t("Rob_ID")).toInt() == knjige[size_t(i)]) return r;
                return -1;
            }();
            ASSERT_TRUE(f.postaviPorudzbu(red, kolicine[i]));
        }
        // The search now leaves only the book with quantity 0 in view, so both expected lines must
        // come from hidden rows.
        f.polje("txtSifra")->setText(t("2"));
        f.cmdOdaberi_Click();
        // Rejected is also the starting result of a QDialog, so here it means that the form was
        // not accepted.
        EXPECT_EQ(f.result(), odbij ? int(QDialog::Rejected) : int(QDialog::Accepted));
        EXPECT_EQ(brojStavki(), odbij ? 0 : 2);
    }
    RecordSet l = Sql::upit(db(), t("SELECT Rob_Id, Red_Br, Kolicina FROM Test_Stavke WHERE Dok = "
                                    "9 ORDER BY Red_Br"));
    std::vector<std::tuple<int, int, double>> redovi;
    for (l.MoveFirst(); !l.Eof(); l.MoveNext())
        redovi.emplace_back(l.value(0).toInt(), l.value(1).toInt(), l.value(2).toDouble());
    // The first and third books are numbered 1 and 2, each with the quantity typed for it.
    EXPECT_EQ(redovi,
              (std::vector<std::tuple<int, int, double>>{{knjige[0], 1, 5}, {knjige[2], 2, 2}}));
}

// The scanned book's selling price: the discount with VAT outside wholesale to the nearest
// half, the position's own price winning; wholesale without selling prices the article's.
TEST_F(IzborOdjaveDb, CenaSkeniraneKnjige) {
    // A pozicija of -1 stands for a book without a price of its own in the location.
    struct Slucaj {
        bool prodCen, veleprodaja;
        double robCena, popust, stopa, pozicija, cena;
    };
    // Outside wholesale 1000 less 10 % is 900, plus 20 % is 1080. Wholesale adds no VAT, and the
    // next three cases show rounding up to a half, up to a whole and down. A position price of 777
    // is taken as it is. Without selling prices, wholesale gives the undiscounted 1000 and the
    // rest 0.
    for (const Slucaj& c :
         {Slucaj{true, false, 1000, 10, 20, -1, 1080},
          Slucaj{true, true, 1080.30, 0, 20, -1, 1080.5},
          Slucaj{true, true, 1080.80, 0, 20, -1, 1081},
          Slucaj{true, true, 1080.20, 0, 20, -1, 1080}, Slucaj{true, false, 1000, 10, 20, 777, 777},
          Slucaj{false, true, 1000, 10, 20, 777, 1000}, Slucaj{false, false, 1000, 10, 20, -1, 0}})
        EXPECT_DOUBLE_EQ(F_Knjige_Izbor::CenaSkeniraneKnjige(c.prodCen, c.veleprodaja, c.robCena,
                                                             c.popust, c.stopa, c.pozicija),
                         c.cena)
            << c.robCena << " " << c.pozicija;
}

// Scanning into an invoice: Enter in the barcode box adds the book (one more on a repeat) and
// chooses nothing; without an invoice Enter chooses; one filter box at a time.
TEST_F(IzborOdjaveDb, IzborKnjigeSkeniranje) {
    const int a = knjiga(roba(t("1"), 4, 1000, dobavljac), 7, 10);
    const int b = roba(t("2"), 4, 50, dobavljac);
    // One barcode begins with the other, so a scan of "860" must add that article alone. The id is
    // bound under two names because it occurs twice in the statement.
    Sql::izvrsi(db(),
                t("UPDATE Roba SET Rob_Bar_Kod = CASE WHEN Rob_Id = :a THEN '860' ELSE "
                  "'8601' END, Rob_NAZIV = CASE WHEN Rob_Id = :a2 THEN 'ab knjiga' ELSE "
                  "'druga' END"),
                {{t("a"), a}, {t("a2"), a}});
    // Zur_Id names the invoice and switches the form to adding by scan. Neither article gets a
    // position in this test, so the price has to come from the article itself.
    F_Knjige_Izbor f({.Zlg_Id = lager, .Zur_Id = 3});
    f.Ucitaj();
    EXPECT_EQ(prikazane(f), (std::set<int>{a, b}));
    QLineEdit* bar = f.polje("txtBarkod");
    // The first Enter adds the line; the second finds the article on the invoice and raises its
    // quantity by one.
    for (int i = 0; i < 2; ++i) {
        bar->setText(t("860"));
        QTest::keyClick(bar, Qt::Key_Return);
    }
    // With an invoice given, Enter in another box must not close the form either.
    QTest::keyClick(f.polje("txtNaziv"), Qt::Key_Return);
    EXPECT_NE(f.result(), int(QDialog::Accepted));
    RecordSet l = Sql::upit(db(), t("SELECT Rob_Id, Kolicina, Cena, Pros_Cen, Rabat FROM "
                                    "Test_Stavke WHERE Dok = 3"));
    ASSERT_EQ(l.RecordCount(), 1);
    l.MoveFirst();
    EXPECT_EQ(l.value(0).toInt(), a);
    EXPECT_DOUBLE_EQ(l.value(1).toDouble(), 2);
    // 1000 less the book's 10 % discount, plus 20 % VAT.
    EXPECT_DOUBLE_EQ(l.value(2).toDouble(), 1080);  // retail at selling prices, 20 %
    EXPECT_DOUBLE_EQ(l.value(3).toDouble(), 55);
    EXPECT_DOUBLE_EQ(l.value(4).toDouble(), 7);

    // The name box, then the supplier box alone.
    f.polje("txtNaziv")->setText(t("ab"));
    EXPECT_EQ(prikazane(f), (std::set<int>{a}));
    // The name box was not emptied by the test, yet both articles return, so the last box typed in
    // replaces the earlier filter.
    f.polje("txtDobavljac")->setText(t("Dob"));
    EXPECT_EQ(prikazane(f), (std::set<int>{a, b}));

    // "Unos nove robe" and "Izmena robe" only under "HOLMI".
    EXPECT_TRUE(f.findChild<QPushButton*>(t("cmdNovaRoba"))->isHidden());
    EXPECT_TRUE(f.findChild<QPushButton*>(t("cmdIzmenaRobe"))->isHidden());
    sesija().strTipIR = t("HOLMI");
    // A new form is needed because the earlier one was loaded before the session changed.
    F_Knjige_Izbor h;
    h.Ucitaj();
    EXPECT_FALSE(h.findChild<QPushButton*>(t("cmdNovaRoba"))->isHidden());
    EXPECT_FALSE(h.findChild<QPushButton*>(t("cmdIzmenaRobe"))->isHidden());
    sesija().strTipIR.clear();

    // No invoice is passed, so Enter in the code box now chooses the row and closes the form.
    F_Knjige_Izbor g;
    g.Ucitaj();
    g.polje("txtSifra")->setText(t("1"));
    QTest::keyClick(g.polje("txtSifra"), Qt::Key_Return);
    EXPECT_EQ(g.result(), int(QDialog::Accepted));
    EXPECT_EQ(g.rez.Rob_Id, a);
    EXPECT_TRUE(g.rez.blnKnjiga);
    EXPECT_DOUBLE_EQ(g.rez.Knj_Rabat, 7);
    EXPECT_DOUBLE_EQ(g.rez.Knj_Popust, 10);
}

// The look-up by code: the retail positions with stock, most first; without any, the article's
// positions in the firm's other locations whatever their balance. The price list maps the
// group and the unit onto this system's tables.
TEST_F(IzborOdjaveDb, OstaleListe) {
    const int vp =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES "
           "(1, 3, 'Veleprodaja', -1) RETURNING Zlg_Id");
    const int mlp2 =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Maloprodaja, "
           "Zlg_Aktivan) VALUES (1, 4, 'Druga', -1, -1) RETURNING Zlg_Id");
    const int a = roba(t("A"), 4, 10);
    const int b = roba(t("B"), 4, 10);
    // The largest balance, 9, lies outside retail, so ordering by stock alone would put the wrong
    // location first.
    pozicija(a, 2, 1, 1);
    pozicija(a, 5, 1, 1, mlp2);
    pozicija(a, 9, 1, 1, vp);
    pozicija(b, 0, 1, 1);  // retail, nothing in stock
    pozicija(b, 0, 1, 1, vp);
    // Returns a vector, because here the order of the rows is part of what is tested.
    const auto lageri = [](RecordSet rs) {
        std::vector<int> r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) r.push_back(rs.value(t("Zlg_Id")).toInt());
        return r;
    };
    clsSLG slg;
    slg.NadjiPoSifri(t("A"));
    EXPECT_EQ(lageri(slg.rsIzbor), (std::vector<int>{mlp2, lager}));
    slg.NadjiPoSifri(t("B"));
    // The only retail position is empty, so the search falls back to the other locations and
    // returns vp even at balance 0, while the empty retail position stays out.
    EXPECT_EQ(lageri(slg.rsIzbor), (std::vector<int>{vp}));
    slg.NadjiPoSifri(t("nema"));
    EXPECT_EQ(slg.rsIzbor.RecordCount(), 0);

    const int g =
        id("INSERT INTO Grupe_Roba (Kom_Id, Grp_Tip, Tr_Id, Grp_Red_Br, Grp_Naziv) "
           "VALUES (1, 0, 13, 7, 'Pice') RETURNING Grp_Id");
    Sql::izvrsi(db(), t("UPDATE Roba SET Grp_Id = :g, Jm_Id = 750 WHERE Rob_Id = :a"),
                {{t("g"), g}, {t("a"), a}});
    slg.NapuniListuZaCenovnik(vp);
    ASSERT_EQ(slg.rsLista.RecordCount(), 2);
    slg.rsLista.MoveFirst();
    EXPECT_EQ(slg.rsLista.value(t("Grup_Naziv")).toString(), t("Pice"));
    EXPECT_EQ(slg.rsLista.value(t("Grup_Rbr")).toInt(), 7);
    EXPECT_EQ(slg.rsLista.value(t("Rob_Jm")).toString(), t("kom"));
    slg.NapuniListuZaSveju(lager, vp);
    ASSERT_EQ(slg.rsLista.RecordCount(), 2);
    slg.rsLista.MoveFirst();
    // The balance is the 2 of the first location passed, not the 9 held in the second.
    EXPECT_DOUBLE_EQ(slg.rsLista.value(t("Stanje_Kol")).toDouble(), 2);

    // The others run on both engines: a cafe article, a book in "Komision".
    Sql::izvrsi(db(),
                t("UPDATE Roba SET Rob_Prikaz_Na_Kasi = -1, Rob_Bar_Kod = '77', "
                  "Pl_Id_Proizvodjac = :d WHERE Rob_Id = :a"),
                {{t("d"), dobavljac}, {t("a"), a}});
    knjiga(a, 0);
    pozicija(a, 4, 1, 6, komision);
    Sql::izvrsi(db(), t("UPDATE Zag_Lag SET Zlg_Diskont = -1 WHERE Zlg_Id = :z"), {{t("z"), mlp2}});
    // Messages from the calls above are dropped, so the last check speaks only for the calls that
    // follow.
    poruke.poruke.clear();
    slg.NadjiPoBarKodu(t("77"));
    EXPECT_EQ(lageri(slg.rsIzbor), (std::vector<int>{mlp2, lager}));
    slg.NapuniListuZaKafic();
    // The first article has four positions by now: retail, second retail, wholesale and
    // consignment. The other one was not marked for the cash register.
    EXPECT_EQ(slg.rsLista.RecordCount(), 4);
    slg.NapuniListuZaIzborRobeNaKasiKafica();
    // Of those four, only the location just given Zlg_Diskont is offered.
    EXPECT_EQ(lageri(slg.rsLista), (std::vector<int>{mlp2}));
    slg.NapuniListuZaPrenosZaTambera();
    ASSERT_EQ(slg.rsLista.RecordCount(), 1);
    slg.rsLista.MoveFirst();
    // The one row is the consignment position added above with a balance of 4, and its subgroup is
    // the name of the article's group.
    EXPECT_DOUBLE_EQ(slg.rsLista.value(t("Kolicina")).toDouble(), 4);
    EXPECT_EQ(slg.rsLista.value(t("Podgrupa")).toString(), t("Pice"));
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
