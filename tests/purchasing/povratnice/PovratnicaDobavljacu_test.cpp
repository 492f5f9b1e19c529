// Returns to suppliers: the record and its totals, the refusals of a posted return, and the
// tools: the copy into a goods receipt, the whole stock as items, the returns to every
// consignor and the credit note, each whole or nothing.
#include "core/Zaokruzi.h"
#include "tests/purchasing/povratnice/Povratnica.h"

#include "data/Tekst.h"
#include "tests/support/SvakaTacka.h"

using namespace zorel;

namespace {

class PovratnicaDobavljacuDb : public test::PovratnicaDb {};

// The header's totals over the items at their prices with cents, the item's tax at the
// article's rate; a change answers the return's id, a change of a missing return -1.
TEST_F(PovratnicaDobavljacuDb, ZapisIZbirovi) {
    const int a = roba(s("A1")), b = roba(s("B1"), 2);
    const int z = povratnica(veleprodaja);
    EXPECT_EQ(clsPovratnicaDobavljacu::SledeciBrojDokumenta(), s("002/26"));
    const int sa = stavkaPov(z, a, 3.333, 99.99, 150);
    stavkaPov(z, b, 2.5, 12.34, 20.01);
    cls.Vidi(z);
    const PovratnicaDobavljacu h = cls.Zaglavlje();
    EXPECT_EQ(h.strBrdok, s("001/26"));
    EXPECT_EQ(h.strPL, s("Dobavljac"));
    EXPECT_NEAR(h.dblNabavnaVrednost, 3.333 * 99.99 + 2.5 * 12.34, 1e-9);
    EXPECT_NEAR(h.dblPorez, 3.333 * 99.99 * 0.18 + 2.5 * 12.34 * 0.08, 1e-9);
    EXPECT_NEAR(h.dblProdajnaVrednost, 3.333 * 150 + 2.5 * 20.01, 1e-9);
    cls.VidiStavku(sa);
    EXPECT_EQ(cls.Stavka().lngRedBr, 1);
    EXPECT_NEAR(cls.Stavka().dblPorez, 3.333 * 99.99 * 0.18, 1e-9);
    EXPECT_EQ(cls.Izmeni(z, 0, fizicko, veleprodaja, 0, racun, 5, s("005/26"), danPov(2026, 6, 1),
                         QString(), true),
              z);
    cls.Vidi(z);
    EXPECT_EQ(cls.Zaglavlje().lngPlId, 0);
    EXPECT_EQ(cls.Zaglavlje().strFL, s("Petrovic Ana"));
    EXPECT_EQ(cls.Zaglavlje().strUR, s("UR-7"));
    EXPECT_EQ(cls.Izmeni(z + 100, dobavljac, 0, veleprodaja, 0, 0, 5, s("x"), danPov(2026, 6, 1),
                         QString(), false),
              -1);
    // The return goes with its items.
    EXPECT_EQ(cls.Brisi(z), -1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Su_Pov"), 0);
}

// A posted return: items are neither added nor changed (the error box) nor deleted, and the
// return is not deleted (silently); its header still changes.
TEST_F(PovratnicaDobavljacuDb, ProknjizenaSeNeMenja) {
    const int a = roba(s("A1"));
    pozicija(a, 10, 5, 0, veleprodaja);
    int z = povratnica(veleprodaja);
    const int sa = stavkaPov(z, a, 1, 5, 0);
    ASSERT_TRUE(cls.Proknjizi(z));
    const QString pre = svePov();
    size_t poruka = poruke.poruke.size();
    EXPECT_EQ(cls.DodajStavku(z, a, 0, 2, 1, 5, 0), 0);
    EXPECT_EQ(poruke.poruke.size(), poruka + 1);
    EXPECT_EQ(cls.IzmeniStavku(sa, a, 0, 1, 2, 5, 0), 0);
    EXPECT_EQ(poruke.poruke.size(), poruka + 2);
    poruka = poruke.poruke.size();
    EXPECT_EQ(cls.BrisiStavku(sa), 0);
    EXPECT_EQ(cls.Brisi(z), 0);
    EXPECT_EQ(poruke.poruke.size(), poruka);
    EXPECT_EQ(svePov(), pre);
    EXPECT_EQ(cls.Izmeni(z, dobavljac, 0, veleprodaja, 0, 0, 9, s("009/26"), danPov(2026, 6, 2),
                         QString(), false),
              z);
}

// The copy: a receipt on 1 January of the next year with the return's number and the next
// ordinal of this year; each line at the supplier's latest earlier prices rounded to cents,
// else at the item's price.
TEST_F(PovratnicaDobavljacuDb, KopijaUPrijemnicu) {
    const int a = roba(s("A1")), b = roba(s("B1"));
    const int ranija = prijemnica(komision);
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Pl_Id = :p WHERE Zup_Id = :z"),
                {{s("p"), dobavljac}, {s("z"), ranija}});
    const int linija = stavka(ranija, a, 1, 10.555, 10.004);
    Sql::izvrsi(db(), s("UPDATE Su_Pri SET Sup_Neto_Cen = 9.4985 WHERE Sup_Id = :s"),
                {{s("s"), linija}});
    const int z = povratnica(komision, 0, -1, 0, danPov(2026, 12, 31));
    stavkaPov(z, a, 3.333, 99.99, 120);
    stavkaPov(z, b, 2.5, 12.345, 20);
    EXPECT_EQ(cls.IskopirajPovratnicuUPrijemnicu(0), 0);
    const int pri = cls.IskopirajPovratnicuUPrijemnicu(z);
    ASSERT_GT(pri, 0);
    clsZak zak;
    ASSERT_TRUE(zak.PostaviSvojstva(pri));
    EXPECT_EQ(zak.datDatum.date(), QDate(2027, 1, 1));
    EXPECT_EQ(zak.datDatumPrijema.date(), QDate(2027, 1, 1));
    EXPECT_EQ(zak.strBrdok, s("001/26"));
    EXPECT_EQ(zak.lngRedBr, 2);
    EXPECT_TRUE(zak.blnPDV);
    EXPECT_FALSE(zak.blnKnj);
    RecordSet l = Sql::upit(db(), s("SELECT * FROM Su_Pri WHERE Zup_Id = :z ORDER BY Sup_Red_Br"),
                            {{s("z"), pri}});
    ASSERT_EQ(l.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(l.value(s("Sup_Nab_Cen")).toDouble(), 10.56);
    EXPECT_DOUBLE_EQ(l.value(s("Sup_Rabat")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(l.value(s("Sup_Kolicina")).toDouble(), 3.333);
    EXPECT_DOUBLE_EQ(l.value(s("Sup_Prod_Cen")).toDouble(), 120);
    l.MoveNext();
    EXPECT_DOUBLE_EQ(l.value(s("Sup_Nab_Cen")).toDouble(), 12.345);
    EXPECT_DOUBLE_EQ(l.value(s("Sup_Rabat")).toDouble(), 0);
    // The receipt's value follows its lines, to the cent.
    EXPECT_NEAR(
        zaglavlje(pri, "Zup_Vrednost"),
        ZaokruziNaParno(
            broj(s("SELECT SUM(Sup_Vrednost) FROM Su_Pri WHERE Zup_Id = :z"), {{s("z"), pri}}), 2),
        1e-9);
    EXPECT_FALSE(proknjizena(z));
}

// The whole stock: on a consignment location only the supplier's articles, elsewhere every
// position holding stock, at the position's prices; a second run adds them again.
TEST_F(PovratnicaDobavljacuDb, CeoLagerNaStavke) {
    const int drugi = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Drugi') RETURNING Pl_Id");
    const int nas = roba(s("N1"), 3, 0, dobavljac), tudj = roba(s("T1"), 3, 0, drugi),
              prazan = roba(s("P1"), 3, 0, dobavljac);
    for (int zlg : {komision, veleprodaja}) {
        pozicija(nas, 3.333, 99.99, 150, zlg);
        pozicija(tudj, 2, 10, 0, zlg);
        pozicija(prazan, 0, 10, 0, zlg);
    }
    struct Slucaj {
        int zlg;
        int stavki;
    } const slucajevi[] = {{komision, 1}, {veleprodaja, 2}};
    for (const Slucaj& c : slucajevi) {
        const int z = povratnica(c.zlg);
        ASSERT_TRUE(cls.PrebacivanjeCelogLageraNaStavke(z));
        cls.IzlistajStavke(z);
        ASSERT_EQ(cls.rsSlista.RecordCount(), c.stavki);
        EXPECT_EQ(cls.rsSlista.value(s("Rob_Id")).toInt(), nas);
        EXPECT_DOUBLE_EQ(cls.rsSlista.value(s("Sup_Kolicina")).toDouble(), 3.333);
        EXPECT_DOUBLE_EQ(cls.rsSlista.value(s("Sup_Cena")).toDouble(), 99.99);
        ASSERT_TRUE(cls.PrebacivanjeCelogLageraNaStavke(z));
        cls.IzlistajStavke(z);
        EXPECT_EQ(cls.rsSlista.RecordCount(), 2 * c.stavki);
        cls.rsSlista.MoveLast();
        EXPECT_EQ(cls.rsSlista.value(s("Sup_Red_Br")).toInt(), 2 * c.stavki);
    }
}

// Every consignor with stock at the location that delivered to this firm in the year: legal
// persons, then natural persons, numbered in that year's series on 31 December; a receipt of
// another firm or year does not count; nothing made at any failed data call.
TEST_F(PovratnicaDobavljacuDb, PovratniceZaSveKomisionare) {
    const int treci = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Treci') RETURNING Pl_Id");
    const int a = roba(s("A1"), 3, 0, dobavljac), c = roba(s("C1"), 3, 0, treci);
    const int f = id(QStringLiteral("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, "
                                    "Rob_NAZIV, Fl_Id_Proizvodjac) VALUES (1, 3, 13, 'F1', 'F1', "
                                    ":f) RETURNING Rob_Id"),
                     {{s("f"), fizicko}});
    pozicija(a, 3.333, 99.99, 0, komision);
    pozicija(c, 1, 5, 0, komision);
    pozicija(f, 2.5, 12.34, 0, komision);
    Sql::izvrsi(db(), s("INSERT INTO Komitenti (Kom_Id, Pl_Id, Kom_Sifra, Kom_NAZIV) VALUES (2, 1, "
                        "'2', 'Druga')"));
    const auto prijem = [&](int kom, const char* kolona, int lice, const QDateTime& dan) {
        Sql::izvrsi(db(),
                    s("INSERT INTO Zu_Pri (Kom_Id, Zlg_Id, ") + QLatin1String(kolona) +
                        s(", Zup_Datum, Zup_Datum_Prijema) VALUES (:k, :z, :l, :d, :d)"),
                    {{s("k"), kom}, {s("z"), komision}, {s("l"), lice}, {s("d"), dan}});
    };
    prijem(1, "Pl_Id", dobavljac, danPov(2025, 3, 1));
    prijem(2, "Pl_Id", treci, danPov(2025, 3, 1));
    prijem(1, "Pl_Id", treci, danPov(2024, 3, 1));
    prijem(1, "Fl_Id", fizicko, danPov(2025, 12, 31));
    // The previous year's series goes on.
    povratnica(veleprodaja, 0, -1, 0, danPov(2025, 5, 1));
    Sql::izvrsi(db(), s("UPDATE Zu_Pov SET Zup_Red_Br = 4, Zup_Br_Dok = '004/25'"));

    test::uSvakojTacki(
        [&] { return svePov(); },
        [&] { return cls.PravljenjePovratnicaZaSveKomisionare(komision, 2025) > 0; });
    for (int z : cls.napravljene) EXPECT_EQ(cls.Brisi(z), -1);
    poruke.poruke.clear();
    const int prva = cls.PravljenjePovratnicaZaSveKomisionare(komision, 2025);
    ASSERT_GT(prva, 0);
    ASSERT_EQ(cls.napravljene.size(), 2);
    EXPECT_EQ(cls.napravljene.first(), prva);
    ASSERT_GE(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("1 pravnih lica"));
    EXPECT_EQ(poruke.poruke[1].tekst, s("1 fizickih lica"));
    struct Ocekivano {
        int plId, flId, redBr;
        const char* brDok;
        int robId;
        double kolicina;
    } const ocekivano[] = {{dobavljac, 0, 5, "005/25", a, 3.333},
                           {0, fizicko, 6, "006/25", f, 2.5}};
    for (int i = 0; i < 2; ++i) {
        const Ocekivano& o = ocekivano[i];
        cls.Vidi(cls.napravljene[i]);
        const PovratnicaDobavljacu h = cls.Zaglavlje();
        EXPECT_EQ(h.lngPlId, o.plId);
        EXPECT_EQ(h.lngFlId, o.flId);
        EXPECT_EQ(h.lngRedBr, o.redBr);
        EXPECT_EQ(h.strBrdok, s(o.brDok));
        EXPECT_EQ(h.dtDatum.date(), QDate(2025, 12, 31));
        EXPECT_EQ(h.strNapomena, s("Sve vraceno"));
        EXPECT_TRUE(h.blnPotvrdjeno);
        EXPECT_FALSE(h.blnProknjizeno);
        cls.IzlistajStavke(cls.napravljene[i]);
        ASSERT_EQ(cls.rsSlista.RecordCount(), 1);
        EXPECT_EQ(cls.rsSlista.value(s("Rob_Id")).toInt(), o.robId);
        EXPECT_DOUBLE_EQ(cls.rsSlista.value(s("Sup_Kolicina")).toDouble(), o.kolicina);
    }
    // A year without receipts: both counts 0, nothing made.
    poruke.poruke.clear();
    EXPECT_EQ(cls.PravljenjePovratnicaZaSveKomisionare(komision, 2023), 0);
    EXPECT_TRUE(cls.napravljene.isEmpty());
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("0 pravnih lica"));
}

// The credit note: kind "POV", number "<ordinal>/2026", a line per article type and rate at
// minus the value and tax in cents, then the question; a letter that cannot be made asks
// nothing and leaves nothing.
TEST_F(PovratnicaDobavljacuDb, KnjiznoOdobrenje) {
    const int a = roba(s("A1")), b = roba(s("B1"), 2);
    const int z = povratnica(veleprodaja, racun);
    stavkaPov(z, a, 3.333, 99.99, 0);
    stavkaPov(z, b, 2.5, 12.34, 0);
    const size_t poruka0 = poruke.poruke.size();
    const int pis = cls.NapraviKnjiznoOdobrenje(z);
    ASSERT_GT(pis, 0);
    // The register asks whether to open the letter; the class asks nothing.
    EXPECT_EQ(poruke.poruke.size(), poruka0);
    RecordSet p = Sql::upit(db(), s("SELECT p.*, v.Vkp_Oznaka FROM Pisma p JOIN "
                                    "Vrste_Knjiznih_Pisama v ON v.Vkp_Id = p.Vkp_Id"));
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(p.value(s("Vkp_Oznaka")).toString(), s("POV"));
    EXPECT_EQ(p.value(s("Pis_Br_Dok")).toString(), s("1/2026"));
    EXPECT_EQ(p.value(s("Pis_Opis")).toString(), s("Povrat robe"));
    EXPECT_EQ(p.value(s("Pl_Id")).toInt(), dobavljac);
    RecordSet l = Sql::upit(db(), s("SELECT * FROM Pisma_Ur ORDER BY Por_Id"));
    ASSERT_EQ(l.RecordCount(), 2);
    EXPECT_EQ(l.value(s("Zur_Id")).toInt(), racun);
    EXPECT_DOUBLE_EQ(l.value(s("Pur_Iznos")).toDouble(), -(30.85 + 2.47));
    EXPECT_DOUBLE_EQ(l.value(s("Pur_Porez")).toDouble(), -2.47);
    l.MoveNext();
    EXPECT_DOUBLE_EQ(l.value(s("Pur_Iznos")).toDouble(), -(333.27 + 59.99));
    EXPECT_DOUBLE_EQ(l.value(s("Pur_Porez")).toDouble(), -59.99);

    Sql::izvrsi(db(), s("UPDATE Vrste_Knjiznih_Pisama SET Vkp_Oznaka = 'XPOV' WHERE Vkp_Oznaka "
                        "= 'POV'"));
    const QString pre = svePov();
    const size_t poruka = poruke.poruke.size();
    EXPECT_EQ(cls.NapraviKnjiznoOdobrenje(z), 0);
    EXPECT_EQ(svePov(), pre);
    ASSERT_EQ(poruke.poruke.size(), poruka + 1);
    EXPECT_NE(poruke.poruke.back().tekst, s("@elite li otvoriti novo knji`no odobrenje?"));
}

}  // namespace

namespace {

class PovratnicaSerijskiDb : public test::PovratnicaDb {
  protected:
    void TearDown() override {
        sesija().blnSerijskiBrojevi = false;
        PovratnicaDb::TearDown();
    }
};

// With serial numbers kept, a change of the quantity moves the item's serial movement to a
// receipt of minus the quantity; deleting the item removes its movements.
TEST_F(PovratnicaSerijskiDb, SerijskiBrojeviStavke) {
    sesija().blnSerijskiBrojevi = true;
    const int a = roba(s("A1"));
    const int z = povratnica(veleprodaja);
    const int sup = stavkaPov(z, a, 1, 5, 0);
    const int sb = id(QStringLiteral("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, "
                                     "'SB-1') RETURNING Sb_Id"),
                      {{s("r"), a}});
    const int dok = id("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'ULPOV'");
    const int sbp = id(QStringLiteral("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, "
                                      "Sbp_Ident, Sbp_Ulaz, Sbp_Izlaz) VALUES (:b, :d, :s, -1, 0) "
                                      "RETURNING Sbp_Id"),
                       {{s("b"), sb}, {s("d"), dok}, {s("s"), sup}});
    ASSERT_EQ(cls.IzmeniStavku(sup, a, 0, 1, 3.333, 5, 0), -1);
    EXPECT_DOUBLE_EQ(kolonaPov("Serijski_Brojevi_Promene", "Sbp_Ulaz", "Sbp_Id", sbp), -3.333);
    cls.VidiStavku(sup);
    EXPECT_EQ(cls.Stavka().strSbBroj, s("SB-1"));
    ASSERT_EQ(cls.BrisiStavku(sup), -1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Serijski_Brojevi_Promene"), 0);
}

// The copy and the credit note, whole or nothing at every data call.
TEST_F(PovratnicaSerijskiDb, AlatiUSvakojTacki) {
    const int a = roba(s("A1")), b = roba(s("B1"), 2);
    const int z = povratnica(veleprodaja, racun);
    stavkaPov(z, a, 3.333, 99.99, 120);
    stavkaPov(z, b, 2.5, 12.34, 20);
    test::uSvakojTacki([&] { return svePov(); },
                       [&] { return cls.IskopirajPovratnicuUPrijemnicu(z) > 0; });
    EXPECT_EQ(id("SELECT COUNT(*) FROM Su_Pri"), 2);
    poruke.odgovori.assign(400, 7);
    test::uSvakojTacki([&] { return svePov(); },
                       [&] { return cls.NapraviKnjiznoOdobrenje(z) > 0; });
    EXPECT_EQ(id("SELECT COUNT(*) FROM Pisma_Ur"), 2);
    const int prazna = povratnica(veleprodaja);
    pozicija(a, 4, 10, 0, veleprodaja);
    test::uSvakojTacki([&] { return svePov(); },
                       [&] { return cls.PrebacivanjeCelogLageraNaStavke(prazna); });
    EXPECT_EQ(
        id(QStringLiteral("SELECT COUNT(*) FROM Su_Pov WHERE Zup_Id = :z"), {{s("z"), prazna}}), 1);
}

}  // namespace

namespace {

class PovratnicaFizickomLicuDb : public test::PovratnicaDb {};

// A natural-person supplier's credit note names the natural person; a return without an
// invoice gives lines without one.
TEST_F(PovratnicaFizickomLicuDb, OdobrenjeFizickomLicu) {
    const int a = roba(s("A1"));
    const int z = povratnica(veleprodaja, 0, 0, fizicko);
    stavkaPov(z, a, 3.333, 99.99, 0);
    const int pis = cls.NapraviKnjiznoOdobrenje(z);
    ASSERT_GT(pis, 0);
    EXPECT_EQ(kolonaPov("Pisma", "Fl_Id", "Pis_Id", pis), fizicko);
    EXPECT_EQ(kolonaPov("Pisma", "COALESCE(Pl_Id, 0)", "Pis_Id", pis), 0);
    EXPECT_EQ(kolonaPov("Pisma_Ur", "COALESCE(Zur_Id, 0)", "Pis_Id", pis), 0);
    EXPECT_DOUBLE_EQ(kolonaPov("Pisma_Ur", "Pur_Iznos", "Pis_Id", pis), -(333.27 + 59.99));
}

}  // namespace
