// Requisitions, handovers, internal requisitions, loans and discharges: posting and unposting of
// each kind, whole or nothing, the handover's requisition in the KRESIN layout, the lines made
// from a bill of materials, serial numbers, the loan lists and the cascade of a deletion.
#include "data/Sesija.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/trebovanja/SastavniceTrebovanja.h"
#include "stock/trebovanja/clsInternoTrebovanje.h"
#include "stock/trebovanja/clsPredajnica.h"
#include "stock/trebovanja/clsRazduzenje.h"
#include "stock/trebovanja/clsRevers.h"
#include "stock/trebovanja/clsTrebovanje.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/ZameniKuku.h"

#include <map>

using namespace zorel;

namespace {

QString st(const char* t) { return QString::fromLatin1(t); }
QDateTime danTreb(int d) { return QDateTime(QDate(2026, 6, d), QTime(0, 0)); }

class TrebovanjaDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
        veleprodaja =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES "
               "(1, 2, 'Magacin', -1) RETURNING Zlg_Id");
        SastavniceTrebovanja::postavi({.sastavnice =
                                           [this](const QSqlDatabase&, int, int robId) {
                                               std::vector<int> v;
                                               for (const auto& [r, b] : sastavnice)
                                                   if (r == robId) v.push_back(b.zsId);
                                               return v;
                                           },
                                       .prva =
                                           [this](const QSqlDatabase&, int, int robId, bool) {
                                               std::optional<SastavniceTrebovanja::Sastavnica> o;
                                               for (const auto& [r, b] : sastavnice)
                                                   if (r == robId) return std::optional(b);
                                               return o;
                                           }});
    }
    void TearDown() override {
        sesija().strTipIR.clear();
        sesija().lngKomId = 0;
        LagerDb::TearDown();
    }
    QString otisakTreb() {
        return otisak({st("Zag_Treb"), st("Stv_Treb"), st("Zag_Pred"), st("Stv_Pred"),
                       st("Zint_Treb"), st("Sint_Treb"), st("Zag_Rev"), st("Stv_Rev"),
                       st("Zag_Razduzenje"), st("Stv_Razduzenje"), st("Serijski_Brojevi_Promene")});
    }
    double stavka(const char* tabela, const char* kolona, int id) {
        const QString t = QLatin1String(tabela);
        const QString kljuc = t == st("Stv_Treb")    ? st("Str_Id")
                              : t == st("Stv_Pred")  ? st("Spr_Id")
                              : t == st("Sint_Treb") ? st("Sit_Id")
                              : t == st("Stv_Rev")   ? st("Srv_Id")
                                                     : st("Srz_Id");
        return broj(st("SELECT ") + QLatin1String(kolona) + st(" FROM ") + t + st(" WHERE ") +
                        kljuc + st(" = :i"),
                    {{st("i"), id}});
    }
    int slgId(int robId, int zlgId) {
        return id(st("SELECT Slg_Id FROM Stv_Lag WHERE Rob_Id = :r AND Zlg_Id = :z"),
                  {{st("r"), robId}, {st("z"), zlgId}});
    }
    int usluga(const QString& sifra) {
        return id(st("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 3, "
                     "1, :s, :s) RETURNING Rob_Id"),
                  {{st("s"), sifra}});
    }
    // An unposted journal row keeps its number: the next document of the test is numbered
    // after the posted ones.
    void bezNeproknjizenih() { Sql::izvrsi(db(), st("DELETE FROM Dnevnik WHERE Dnev_Knj = 0")); }
    int veleprodaja = 0;
    std::vector<std::pair<int, SastavniceTrebovanja::Sastavnica>> sastavnice;
    // The program's bills of materials are back after the fixture's.
    test::ZameniKuku<SastavniceTrebovanja::Usluge> sastavnice_{&SastavniceTrebovanja::postavi};
};

// Each kind moves its lines as it should, writes the prices of the movement back, and unposting
// brings the positions back exactly; a line of 3.333 @ 99.99 keeps its cents.
TEST_F(TrebovanjaDb, KnjizenjePoVrstama) {
    struct Slucaj {
        const char* opis;
        KodTrebovanja kod;
        double kolicina, cena;            // the line
        bool uMaloprodaji;                // the retail location at selling prices
        double stanjePosle;               // the position's balance after posting (10 before)
        double cenaPosle, prodCenaPosle;  // the line after posting
    };
    const Slucaj slucajevi[] = {
        {"trebovanje", KodTrebovanja::TREB, 3.333, 0, false, 6.667, 99.99, 0},
        {"interno trebovanje", KodTrebovanja::INTR, 3.333, 0, false, 6.667, 99.99, 0},
        {"predajnica 2 po 50", KodTrebovanja::PRED, 2, 50, false, 12, 50, 0},
        {"predajnica -2 dobija prosek", KodTrebovanja::PRED, -2, 50, false, 8, 99.99, 0},
        {"revers", KodTrebovanja::REV, 3.333, 0, true, 6.667, 99.99, 120},
        {"razduzenje vraca 3", KodTrebovanja::RAZD, 3, 0, true, 13, 99.99, 120},
    };
    int k = 0;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        const int zlg = s.uMaloprodaji ? lager : veleprodaja;
        const int r = roba(st("T%1").arg(++k));
        const int slg = pozicija(r, 10, 99.99, 120, zlg);
        const QString pre = test::otisakTabela(db(), {st("Stv_Lag")});
        DokumentTrebovanja d(s.kod);
        const int z =
            d.Dodaj(Trebovanje{.zlgId = zlg, .redBr = k, .brDok = st("1"), .datum = danTreb(5)});
        ASSERT_GT(z, 0);
        const int sid = d.DodajStavku(StavkaTrebovanja{
            .zId = z, .redBr = 1, .robId = r, .kolicina = s.kolicina, .cena = s.cena});
        ASSERT_GT(sid, 0);
        int i = z;
        ASSERT_TRUE(d.Proknjizi(i)) << poslednja().toStdString();
        EXPECT_NEAR(polje(slg, "Slg_Kol_Ul") - polje(slg, "Slg_Kol_Izl"), s.stanjePosle, 1e-9);
        const char* tabela = d.vrsta().stavke;
        EXPECT_NEAR(stavka(tabela, (QLatin1String(d.vrsta().s) + st("_Cena")).toLatin1(), sid),
                    s.cenaPosle, 1e-9);
        if (d.vrsta().prodCena) {
            EXPECT_NEAR(
                stavka(tabela, (QLatin1String(d.vrsta().s) + st("_Prod_Cena")).toLatin1(), sid),
                s.prodCenaPosle, 1e-9);
        }
        EXPECT_TRUE(Knjizenje::Proknjizeno(QLatin1String(d.vrsta().kod), z));
        EXPECT_FALSE(d.Proknjizi(i));  // already posted
        ASSERT_TRUE(d.Rasknjizi(i));
        EXPECT_FALSE(Knjizenje::Proknjizeno(QLatin1String(d.vrsta().kod), z));
        EXPECT_EQ(test::otisakTabela(db(), {st("Stv_Lag")}), pre);
        EXPECT_FALSE(d.Rasknjizi(i));  // not posted
        bezNeproknjizenih();
    }
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
}

// A loan or discharge without a location posts the flag and the journal row only; a document
// without lines posts; a service line of a requisition keeps its own price.
TEST_F(TrebovanjaDb, BezLageraIUsluga) {
    const int r = roba(st("A1"));
    const int slg = pozicija(r, 10, 5, 8, veleprodaja);
    for (KodTrebovanja kod : {KodTrebovanja::REV, KodTrebovanja::RAZD}) {
        DokumentTrebovanja d(kod);
        const int z = d.Dodaj(Trebovanje{.redBr = 1, .datum = danTreb(5)});
        const int sid = d.DodajStavku({.zId = z, .redBr = 1, .robId = r, .kolicina = 4, .cena = 1});
        const QString pre =
            test::otisakTabela(db(), {st("Stv_Lag"), QLatin1String(d.vrsta().stavke)});
        int i = z;
        ASSERT_TRUE(d.Proknjizi(i)) << poslednja().toStdString();
        EXPECT_EQ(test::otisakTabela(db(), {st("Stv_Lag"), QLatin1String(d.vrsta().stavke)}), pre);
        EXPECT_GT(clsDnevnik().DajRedniBrojKnjizenja(QLatin1String(d.vrsta().kod), z), 0);
        ASSERT_TRUE(d.Rasknjizi(i));
        EXPECT_GT(sid, 0);
        bezNeproknjizenih();
    }
    // A document without lines posts all the same.
    clsInternoTrebovanje prazno;
    int bezStavki = prazno.Dodaj(veleprodaja, 0, 0, 0, 1, st("1"), danTreb(5), {}, true);
    ASSERT_TRUE(prazno.Proknjizi(bezStavki));
    EXPECT_TRUE(Knjizenje::Proknjizeno(st("INTR"), bezStavki));
    const int u = usluga(st("U1"));
    clsTrebovanje t;
    const int z = t.Dodaj(veleprodaja, 0, 0, 0, 0, 1, st("1"), danTreb(5), {});
    const int s1 = t.DodajStavku(z, r, 1, 1, 0, 0);
    const int s2 = t.DodajStavku(z, u, 2, 2, 7.5, 0);
    int i = z, rb = 0;
    ASSERT_TRUE(t.Proknjizi(i, rb));
    EXPECT_NEAR(stavka("Stv_Treb", "Str_Cena", s1), 5, 1e-9);
    EXPECT_NEAR(stavka("Stv_Treb", "Str_Cena", s2), 7.5, 1e-9);
    ASSERT_TRUE(t.Rasknjizi(i));
    EXPECT_NEAR(polje(slg, "Slg_Kol_Izl"), 0, 1e-9);
}

// A loan of an article kept in two positions of the location is refused with the article named,
// and leaves nothing.
TEST_F(TrebovanjaDb, ViseStavkiNaLageruImenujeRobu) {
    const int r = roba(st("DVOSTRUKA"));
    pozicija(r, 5, 2, 3, veleprodaja);
    pozicija(r, 5, 2, 3, veleprodaja);
    clsRevers rev;
    const int z = rev.Dodaj(veleprodaja, 0, 0, 0, 1, st("1"), danTreb(5), {});
    rev.DodajStavku(z, r, 1, 1, 0, 0);
    const QString pre = otisakTreb();
    int i = z;
    EXPECT_FALSE(rev.Proknjizi(i));
    EXPECT_EQ(poslednja(), st("Roba: DVOSTRUKA ima vi{e stavki na lageru!"));
    EXPECT_EQ(otisakTreb(), pre);
}

// The requisition's journal ordinal: 5 as given, 0 the next of the year.
TEST_F(TrebovanjaDb, RedniBrojDnevnika) {
    const int r = roba(st("A1"));
    pozicija(r, 10, 5, 8, veleprodaja);
    clsTrebovanje t;
    for (const auto& [dat, ocekivan] : {std::pair{5, 5}, std::pair{0, 6}}) {
        const int z = t.Dodaj(veleprodaja, 0, 0, 0, 0, 1, st("1"), danTreb(5), {});
        t.DodajStavku(z, r, 1, 1, 0, 0);
        int i = z, rb = dat;
        ASSERT_TRUE(t.Proknjizi(i, rb));
        EXPECT_EQ(clsDnevnik().DajRedniBrojKnjizenja(st("TREB"), z), ocekivan);
    }
}

// Whole or nothing: a failure at any data call of a posting or an unposting leaves every touched
// table as it was, the prices written back into earlier lines included.
TEST_F(TrebovanjaDb, CeloIliNista) {
    const int a = roba(st("A1")), b = roba(st("A2"));
    pozicija(a, 10, 5, 8, veleprodaja);
    pozicija(b, 10, 7, 9, veleprodaja);
    clsTrebovanje t;
    const int z = t.Dodaj(veleprodaja, 0, 0, 0, 0, 1, st("1"), danTreb(5), {});
    t.DodajStavku(z, a, 1, 3.333, 0, 0);
    t.DodajStavku(z, b, 2, 1, 0, 0);
    const QStringList tabele{st("Zag_Treb"), st("Stv_Treb")};
    uSvakojTacki(
        [&] {
            int i = z, rb = 0;
            return t.Proknjizi(i, rb);
        },
        tabele);
    uSvakojTacki(
        [&] {
            int i = z;
            return t.Rasknjizi(i);
        },
        tabele);
    bezNeproknjizenih();

    clsPredajnica p;
    const int zp = p.Dodaj(veleprodaja, 0, 0, 0, 0, 1, st("1"), danTreb(5), {});
    p.DodajStavku(zp, 0, a, 1, -2, 1);
    p.DodajStavku(zp, 0, b, 2, 2, 99.99);
    uSvakojTacki(
        [&] {
            int i = zp;
            return p.Proknjizi(i);
        },
        {st("Zag_Pred"), st("Stv_Pred")});
}

// A posted requisition or handover refuses its lines; a posted handover its deletion. A deletion
// takes the lines, their serial-number movements and the journal rows with the header.
TEST_F(TrebovanjaDb, ZakljucavanjeIBrisanje) {
    const int r = roba(st("A1"));
    pozicija(r, 10, 5, 8, veleprodaja);
    clsTrebovanje t;
    const int z = t.Dodaj(veleprodaja, 0, 0, 0, 0, 1, st("1"), danTreb(5), {});
    const int sid = t.DodajStavku(z, r, 1, 2, 0, 0);
    int i = z, rb = 0;
    ASSERT_TRUE(t.Proknjizi(i, rb));
    poruke.poruke.clear();
    EXPECT_EQ(t.DodajStavku(z, r, 2, 1, 0, 0), 0);
    EXPECT_FALSE(poruke.poruke.empty());  // the error report
    EXPECT_FALSE(t.IzmeniStavku(sid, r, 1, 5, 0, 0));
    EXPECT_FALSE(t.BrisiStavku(sid));
    EXPECT_NEAR(stavka("Stv_Treb", "Str_Kolicina", sid), 2, 1e-9);

    clsPredajnica p;
    const int zp = p.Dodaj(veleprodaja, 0, 0, 0, 0, 1, st("1"), danTreb(5), {});
    p.DodajStavku(zp, 0, r, 1, 1, 5);
    i = zp;
    ASSERT_TRUE(p.Proknjizi(i));
    EXPECT_FALSE(p.Brisi(zp));
    EXPECT_EQ(id(st("SELECT COUNT(*) FROM Zag_Pred")), 1);

    // A requisition posted then deleted goes with its journal row and its lines' movements.
    const int sb = id(st("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, 'S1') "
                         "RETURNING Sb_Id"),
                      {{st("r"), r}});
    Sql::izvrsi(db(),
                st("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, Sbp_Ulaz, "
                   "Sbp_Izlaz) VALUES (:sb, (SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = "
                   "'TREB'), :i, 0, 2)"),
                {{st("sb"), sb}, {st("i"), sid}});
    EXPECT_TRUE(t.Brisi(z));
    EXPECT_EQ(id(st("SELECT COUNT(*) FROM Zag_Treb")), 0);
    EXPECT_EQ(id(st("SELECT COUNT(*) FROM Stv_Treb")), 0);
    EXPECT_EQ(id(st("SELECT COUNT(*) FROM Serijski_Brojevi_Promene")), 0);
    EXPECT_EQ(id(st("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'TREB'")), 0);
}

// The lines from a bill: a bill of 2 products asked for 3, with scrap, priced at the location's
// average, numbered after the last line; the result is the material cost per unit asked.
TEST_F(TrebovanjaDb, StavkeIzSastavnice) {
    const int proizvod = roba(st("P")), m1 = roba(st("M1")), m2 = roba(st("M2"));
    pozicija(m1, 100, 99.99, 0, veleprodaja);
    pozicija(m2, 100, 4, 0, veleprodaja);
    sastavnice.push_back(
        {proizvod, {.zsId = 7, .kolicina = 2, .materijali = {{m1, 1.5, 10}, {m2, 0.5, 0}}}});
    clsTrebovanje t;
    const int z = t.Dodaj(veleprodaja, 0, 0, 0, 0, 1, st("1"), danTreb(5), {});
    t.DodajStavku(z, m2, 4, 1, 0, 0);
    // 1.65 x 3 / 2 = 2.475 of m1 at 99.99, 0.75 of m2 at 4: (247.47525 + 3) / 3
    EXPECT_NEAR(t.NapraviStavkeTrebovanja(z, proizvod, 3), (2.475 * 99.99 + 0.75 * 4) / 3, 1e-9);
    t.IzlistajStavke(z);
    const std::vector<StavkaTrebovanja> v = t.Stavke();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[1].redBr, 5);
    EXPECT_NEAR(v[1].kolicina, 2.475, 1e-9);
    EXPECT_NEAR(v[1].skart, 0.225, 1e-9);
    EXPECT_NEAR(v[1].cena, 99.99, 1e-9);
    EXPECT_EQ(v[2].redBr, 6);
    EXPECT_NEAR(v[2].kolicina, 0.75, 1e-9);
    EXPECT_EQ(t.NapraviStavkeTrebovanja(z, m1, 3), 0);  // no bill
}

// The KRESIN handover: a product without a bill or with two stops the posting with one message
// each; without a location nothing is said; posted, its requisition follows at the next journal
// ordinal, and posting again after an unposting reuses it.
TEST_F(TrebovanjaDb, KresinPredajnica) {
    sesija().strTipIR = st("KRESIN");
    const int bez = roba(st("BEZ")), dve = roba(st("DVE")), p1 = roba(st("P1")), m = roba(st("M"));
    pozicija(m, 100, 10, 0, veleprodaja);
    sastavnice.push_back({dve, {.zsId = 1, .kolicina = 1}});
    sastavnice.push_back({dve, {.zsId = 2, .kolicina = 1}});
    sastavnice.push_back({p1, {.zsId = 3, .kolicina = 1, .materijali = {{m, 2, 0}}}});
    clsPredajnica p;
    const int z = p.Dodaj(veleprodaja, 0, 0, 0, 0, 1, st("7"), danTreb(5), {});
    p.DodajStavku(z, 0, bez, 1, 1, 0);
    p.DodajStavku(z, 0, dve, 2, 1, 0);
    const QString pre = otisakTreb();
    int i = z;
    EXPECT_FALSE(p.Proknjizi(i));
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, st("Proizvod: BEZ nema sastavnicu!!!"));
    EXPECT_EQ(poruke.poruke[1].tekst, st("Proizvod: DVE ima vi{e sastavnica!!!"));
    EXPECT_EQ(otisakTreb(), pre);

    poruke.poruke.clear();
    const int bezLagera = p.Dodaj(0, 0, 0, 0, 0, 2, st("8"), danTreb(5), {});
    p.DodajStavku(bezLagera, 0, p1, 1, 1, 0);
    i = bezLagera;
    EXPECT_FALSE(p.Proknjizi(i));
    EXPECT_TRUE(poruke.poruke.empty());

    const int dobra = p.Dodaj(veleprodaja, 0, 0, 0, 0, 3, st("9"), danTreb(5), {});
    const int sp = p.DodajStavku(dobra, 0, p1, 1, 3, 0);
    i = dobra;
    ASSERT_TRUE(p.Proknjizi(i));
    const int ztr = id(st("SELECT Ztr_Id FROM Zag_Treb WHERE Zpr_Id = :z"), {{st("z"), dobra}});
    ASSERT_GT(ztr, 0);
    EXPECT_TRUE(Knjizenje::Proknjizeno(st("TREB"), ztr));
    EXPECT_EQ(clsDnevnik().DajRedniBrojKnjizenja(st("TREB"), ztr),
              clsDnevnik().DajRedniBrojKnjizenja(st("PRED"), dobra) + 1);
    EXPECT_NEAR(stavka("Stv_Pred", "Spr_Cena", sp), 20, 1e-9);  // 2 of m at 10 per product
    const int slgM = slgId(m, veleprodaja);
    EXPECT_NEAR(polje(slgM, "Slg_Kol_Izl"), 6, 1e-9);

    // Unposting leaves the requisition posted; posting again issues no material twice.
    ASSERT_TRUE(p.Rasknjizi(i)) << poslednja().toStdString();
    EXPECT_TRUE(Knjizenje::Proknjizeno(st("TREB"), ztr));
    ASSERT_TRUE(p.Proknjizi(i));
    EXPECT_EQ(id(st("SELECT COUNT(*) FROM Zag_Treb")), 1);
    EXPECT_NEAR(polje(slgM, "Slg_Kol_Izl"), 6, 1e-9);
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();

    // A requisition that does not post is reported with its number; the handover stands.
    const int p2 = roba(st("P2")), bezPozicije = roba(st("M2"));
    sastavnice.push_back({p2, {.zsId = 4, .kolicina = 1, .materijali = {{bezPozicije, 1, 0}}}});
    const int zp2 = p.Dodaj(veleprodaja, 0, 0, 0, 0, 4, st("10"), danTreb(6), {});
    p.DodajStavku(zp2, 0, p2, 1, 1, 0);
    i = zp2;
    ASSERT_TRUE(p.Proknjizi(i));
    EXPECT_EQ(poslednja(), st("Trebovanje br. 4 nije proknji`eno u robno."));
    const int ztr2 = id(st("SELECT Ztr_Id FROM Zag_Treb WHERE Zpr_Id = :z"), {{st("z"), zp2}});
    EXPECT_FALSE(Knjizenje::Proknjizeno(st("TREB"), ztr2));
    EXPECT_TRUE(Knjizenje::Proknjizeno(st("PRED"), zp2));
}

// Serial numbers: a line's quantity over the balances largest first with a warning for a rest;
// posting after a distribution leaves the movements as they are.
TEST_F(TrebovanjaDb, SerijskiBrojevi) {
    sesija().blnSerijskiBrojevi = true;
    struct Slucaj {
        double kolicina;
        std::vector<double> kretanja;
        bool upozorenje;
    };
    const Slucaj slucajevi[] = {{10, {6, 3}, true}, {4, {4}, false}};
    int k = 0;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.kolicina);
        const int r = roba(st("SB%1").arg(++k));
        pozicija(r, 20, 5, 0, veleprodaja);
        for (double stanje : {3.0, 6.0}) {
            const int sb = id(st("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, :b) "
                                 "RETURNING Sb_Id"),
                              {{st("r"), r}, {st("b"), QString::number(stanje)}});
            Sql::izvrsi(db(),
                        st("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, "
                           "Sbp_Ulaz, Sbp_Izlaz) VALUES (:sb, NULL, 0, :u, 0)"),
                        {{st("sb"), sb}, {st("u"), stanje}});
        }
        clsTrebovanje t;
        const int z = t.Dodaj(veleprodaja, 0, 0, 0, 0, k, st("1"), danTreb(5), {});
        const int sid = t.DodajStavku(z, r, 1, s.kolicina, 0, 0);
        poruke.poruke.clear();
        ASSERT_TRUE(t.UpisiPromenePoSerijskimBrojevima(z));
        const auto kretanja = [&] {
            std::vector<double> v;
            RecordSet rs = Sql::upit(db(),
                                     st("SELECT Sbp_Izlaz FROM Serijski_Brojevi_Promene "
                                        "WHERE Sbp_Ident = :i AND Dok_Id IS NOT NULL ORDER "
                                        "BY Sbp_Izlaz DESC"),
                                     {{st("i"), sid}});
            for (; !rs.Eof(); rs.MoveNext()) v.push_back(rs.value(0).toDouble());
            return v;
        };
        EXPECT_EQ(kretanja(), s.kretanja);
        EXPECT_EQ(!poruke.poruke.empty(), s.upozorenje);
        if (s.upozorenje) {
            EXPECT_EQ(poslednja(), st("SB1 : Ostala je neraspore}ena koli~ina!"));
        }
        int i = z, rb = 0;
        ASSERT_TRUE(t.Proknjizi(i, rb));
        EXPECT_EQ(kretanja(), s.kretanja);
        ASSERT_TRUE(t.Rasknjizi(i));
        ASSERT_TRUE(t.ObrisiPromenePoSerijskimBrojevima(z));
        EXPECT_TRUE(kretanja().empty());
        bezNeproknjizenih();
    }
    // One movement follows the line's quantity when the line changes.
    const int r = roba(st("SB3"));
    const int sb = id(st("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, 'X') "
                         "RETURNING Sb_Id"),
                      {{st("r"), r}});
    clsTrebovanje t;
    const int z = t.Dodaj(veleprodaja, 0, 0, 0, 0, 9, st("1"), danTreb(5), {});
    const int sid = t.DodajStavku(z, r, 1, 2, 0, 0);
    Sql::izvrsi(db(),
                st("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, Sbp_Ulaz, "
                   "Sbp_Izlaz) VALUES (:sb, (SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = "
                   "'TREB'), :i, 0, 2)"),
                {{st("sb"), sb}, {st("i"), sid}});
    ASSERT_TRUE(t.IzmeniStavku(sid, r, 1, 3.5, 0, 0));
    EXPECT_NEAR(broj(st("SELECT Sbp_Izlaz FROM Serijski_Brojevi_Promene WHERE Sbp_Ident = :i"),
                     {{st("i"), sid}}),
                3.5, 1e-9);
    sesija().blnSerijskiBrojevi = false;
}

// The loan lists: issued by posted loans, returned by posted discharges; 0 every debtor or
// article, -1 none; the loan picker offers what is still on loan.
TEST_F(TrebovanjaDb, ListePozajmica) {
    const int r = roba(st("A1"));
    pozicija(r, 20, 99.99, 0, veleprodaja);
    const int oj =
        id("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Naziv) VALUES (1, 'Servis') "
           "RETURNING Oj_Id");
    clsRevers rev;
    const int zr = rev.Dodaj(veleprodaja, 0, oj, 0, 1, st("1"), danTreb(5), {});
    const int srv = rev.DodajStavku(zr, r, 1, 5, 0, 0);
    int i = zr;
    ASSERT_TRUE(rev.Proknjizi(i));
    clsRazduzenje raz;
    const int zz = raz.Dodaj(veleprodaja, 0, oj, 0, 1, st("1"), danTreb(6), {});
    raz.DodajStavku(zz, r, srv, 1, 2, 99.99, 0);
    i = zz;
    ASSERT_TRUE(raz.Proknjizi(i));

    RecordSet rs = rev.IzlistajRobuSumarno(0, 0, {}, {});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_NEAR(rs.value(st("Izdato")).toDouble(), 5, 1e-9);
    EXPECT_NEAR(rs.value(st("Vraceno")).toDouble(), 2, 1e-9);
    EXPECT_NEAR(rs.value(st("Stanje")).toDouble(), 3, 1e-9);
    EXPECT_NEAR(rs.value(st("Vrednost")).toDouble(), 299.97, 1e-9);
    EXPECT_EQ(rev.IzlistajRobuSumarno(-1, -1, {}, {}).RecordCount(), 0);
    RecordSet duznici = rev.IzlistajDuznike(0, {}, {});
    ASSERT_EQ(duznici.RecordCount(), 1);
    EXPECT_EQ(duznici.value(st("Duznik")).toString(), st("Servis"));
    EXPECT_EQ(rev.IzlistajDuznike(-1, {}, {}).RecordCount(), 0);
    EXPECT_EQ(rev.IzlistajDokumente(r, oj, 0, {}, {}).RecordCount(), 2);
    RecordSet izbor = rev.IzlistajIzborStavki(veleprodaja, oj, 0);
    ASSERT_EQ(izbor.RecordCount(), 1);
    EXPECT_NEAR(izbor.value(st("Stanje")).toDouble(), 3, 1e-9);
}

// Booking values: each line rounded to the cent, the requisition's by article type, the
// handover's selling value at the location's prices.
TEST_F(TrebovanjaDb, KnjizneVrednosti) {
    const int a = roba(st("A1")), b = roba(st("A2"));
    Sql::izvrsi(db(), st("UPDATE Roba SET Tr_Id = 3 WHERE Rob_Id = :b"), {{st("b"), b}});
    pozicija(a, 20, 99.99, 120, veleprodaja);
    pozicija(b, 20, 1.005, 2, veleprodaja);
    clsTrebovanje t;
    const int z = t.Dodaj(veleprodaja, 0, 0, 0, 0, 1, st("1"), danTreb(5), {});
    t.DodajStavku(z, a, 1, 3.333, 0, 0);
    t.DodajStavku(z, a, 2, 1, 0, 0);
    t.DodajStavku(z, b, 3, 1, 0, 0);
    int i = z, rb = 0;
    ASSERT_TRUE(t.Proknjizi(i, rb));
    std::map<int, double> poTipu;
    const auto treb = dokumenti::citajKnjizneVrednosti(st("TREB"), z);
    ASSERT_TRUE(treb);
    for (const dokumenti::KnjiznaVrednost& v : *treb) {
        EXPECT_EQ(v.element, st("ROBA - NABAVNA VREDNOST"));
        EXPECT_EQ(v.zlgId, veleprodaja);
        poTipu[v.trId] += v.vrednost;
    }
    EXPECT_NEAR(poTipu[13], 333.27 + 99.99, 1e-9);  // 3.333 x 99.99 = 333.26667
    EXPECT_NEAR(poTipu[3], 1.0, 1e-9);              // 1.005 to the even cent

    clsPredajnica p;
    const int zp = p.Dodaj(veleprodaja, 0, 0, 0, 0, 1, st("1"), danTreb(5), {});
    p.DodajStavku(zp, 0, a, 1, 3.333, 99.99);
    std::map<QString, double> v;
    const auto pred = dokumenti::citajKnjizneVrednosti(st("PRED"), zp);
    ASSERT_TRUE(pred);
    for (const dokumenti::KnjiznaVrednost& x : *pred) v[x.element] += x.vrednost;
    EXPECT_NEAR(v[st("ROBA - NABAVNA VREDNOST")], 333.27, 1e-9);
    EXPECT_NEAR(v[st("ROBA - PRODAJNA VREDNOST")], 399.96, 1e-9);
}

// From a location at selling prices an issue, an internal requisition and a loan take the
// goods' selling value out with them (the line keeps the price for the reversal and the card)
// and book what the stock loses: 1.5 from 10 at 99.99 (selling 149.99) move 149.985 and
// 224.985, booked 149.98 and 224.98 with the margin 75.00 between them.
TEST_F(TrebovanjaDb, IzdavanjePoProdajnimCenama) {
    int k = 0;
    for (const KodTrebovanja kod : {KodTrebovanja::TREB, KodTrebovanja::INTR, KodTrebovanja::REV}) {
        DokumentTrebovanja d(kod);
        SCOPED_TRACE(d.vrsta().kod);
        const int r = roba(st("P%1").arg(++k));
        const int slg = pozicija(r, 10, 99.99, 149.99, lager);
        const QString pre = test::otisakTabela(db(), {st("Stv_Lag")});
        const int z = d.Dodaj(
            Trebovanje{.zlgId = lager, .redBr = 10 + k, .brDok = st("1"), .datum = danTreb(5)});
        ASSERT_GT(z, 0);
        const int sid = d.DodajStavku(
            StavkaTrebovanja{.zId = z, .redBr = 1, .robId = r, .kolicina = 1.5, .cena = 0});
        ASSERT_GT(sid, 0);
        int i = z;
        ASSERT_TRUE(d.Proknjizi(i)) << poslednja().toStdString();
        EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Izl"), 224.985, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Izl"), 149.985, 1e-9);
        EXPECT_NEAR(stavka(d.vrsta().stavke,
                           (QLatin1String(d.vrsta().s) + st("_Prod_Cena")).toLatin1(), sid),
                    149.99, 1e-9);
        // The stock card moves the same selling value.
        const IzvoriKartice::Izvor* izvor = IzvoriKartice::nadji(QLatin1String(d.vrsta().kod));
        ASSERT_NE(izvor, nullptr);
        EXPECT_NEAR(
            broj(st("SELECT SUM(k.Prod_Vred_Izl) FROM (") + izvor->upit + st(") k WHERE k.ID = :i"),
                 {{st("i"), sid}}),
            224.985, 1e-9);
        std::map<QString, double> v;
        const auto vrednosti = dokumenti::citajKnjizneVrednosti(QLatin1String(d.vrsta().kod), z);
        ASSERT_TRUE(vrednosti);
        for (const dokumenti::KnjiznaVrednost& x : *vrednosti) v[x.element] += x.vrednost;
        EXPECT_NEAR(v[st("ROBA - NABAVNA VREDNOST")], 149.98, 1e-9);
        EXPECT_NEAR(v[st("ROBA - PRODAJNA VREDNOST")], 224.98, 1e-9);
        EXPECT_NEAR(v[st("RAZLIKA U CENI")], 75.00, 1e-9);
        // The posting schemes offer every element the values name.
        for (const auto& [element, iznos] : v)
            EXPECT_TRUE(imaElement(QLatin1String(d.vrsta().kod), element)) << element.toStdString();
        ASSERT_TRUE(d.Rasknjizi(i));
        EXPECT_EQ(test::otisakTabela(db(), {st("Stv_Lag")}), pre);
        bezNeproknjizenih();
    }
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
}

}  // namespace

// A requisition from a handover: a product without a bill is named and nothing is made; with
// every product covered (several bills will do), the firm's first requisition of the year
// numbered "001/26" on the handover's date in the lager given, the materials of each product,
// the product lines priced at their material cost (3.333 @ 99.99 and 7.5 @ 12.40 per product),
// whole or nothing.
TEST_F(TrebovanjaDb, TrebovanjeIzPredajnice) {
    const int bez = roba(st("BEZ")), p1 = roba(st("P1")), p2 = roba(st("P2"));
    const int m1 = roba(st("M1")), m2 = roba(st("M2"));
    pozicija(m1, 100, 99.99, 0, veleprodaja);
    pozicija(m2, 100, 12.40, 0, veleprodaja);
    sastavnice.push_back(
        {p1, {.zsId = 1, .kolicina = 1, .materijali = {{m1, 3.333, 0}, {m2, 7.5, 0}}}});
    sastavnice.push_back({p2, {.zsId = 2, .kolicina = 1, .materijali = {{m2, 1, 0}}}});
    sastavnice.push_back({p2, {.zsId = 3, .kolicina = 1}});
    clsPredajnica p;
    const int nepokrivena = p.Dodaj(0, 0, 0, 0, 0, 1, st("1"), danTreb(5), {});
    p.DodajStavku(nepokrivena, 0, p1, 1, 1, 0);
    p.DodajStavku(nepokrivena, 0, bez, 2, 1, 0);
    EXPECT_FALSE(p.ProizvodiImajuSastavnice(nepokrivena));
    std::vector<QString> tekstovi;
    for (const auto& m : poruke.poruke) tekstovi.push_back(m.tekst);
    EXPECT_EQ(tekstovi, std::vector<QString>{st("Proizvod: BEZ nema sastavnicu!!!")});

    const int z = p.Dodaj(0, 0, 0, 0, 0, 2, st("2"), danTreb(7), {});
    const int s1 = p.DodajStavku(z, 1, p1, 1, 1, 0);
    const int s2 = p.DodajStavku(z, 2, p2, 2, 2, 0);
    poruke.poruke.clear();
    EXPECT_TRUE(p.ProizvodiImajuSastavnice(z));
    EXPECT_TRUE(poruke.poruke.empty());
    int ztr = 0;
    uSvakojTacki([&] { return (ztr = p.NapraviTrebovanjeULageru(z, veleprodaja)) > 0; },
                 {st("Zag_Treb"), st("Stv_Treb"), st("Stv_Pred")});
    ASSERT_GT(ztr, 0);
    const RecordSet h = Sql::upit(
        db(),
        st("SELECT Zlg_Id, Ztr_Red_Br, Ztr_Br_Dok, Ztr_Datum FROM Zag_Treb WHERE Ztr_Id = :z"),
        {{st("z"), ztr}});
    ASSERT_FALSE(h.Eof());
    EXPECT_EQ(h.value(0).toInt(), veleprodaja);
    EXPECT_EQ(h.value(1).toInt(), 1);
    EXPECT_EQ(h.value(2).toString().trimmed(), st("001/26"));
    EXPECT_EQ(modStandardneFunkcije::DajDatumPolja(h.value(3)), danTreb(7));
    EXPECT_NEAR(broj(st("SELECT SUM(Str_Kolicina) FROM Stv_Treb WHERE Ztr_Id = :z AND Rob_Id = :r"),
                     {{st("z"), ztr}, {st("r"), m1}}),
                3.333, 1e-9);
    EXPECT_NEAR(broj(st("SELECT SUM(Str_Kolicina) FROM Stv_Treb WHERE Ztr_Id = :z AND Rob_Id = :r"),
                     {{st("z"), ztr}, {st("r"), m2}}),
                7.5 + 2, 1e-9);
    EXPECT_NEAR(stavka("Stv_Pred", "Spr_Cena", s1), 3.333 * 99.99 + 7.5 * 12.40, 1e-9);
    EXPECT_NEAR(stavka("Stv_Pred", "Spr_Cena", s2), 12.40, 1e-9);
    EXPECT_EQ(stavka("Stv_Pred", "Zs_Id", s1), 0);
    EXPECT_FALSE(Knjizenje::Proknjizeno(st("PRED"), z));
}
