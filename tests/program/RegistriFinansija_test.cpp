// The registries through which earlier folders reach documents of later ones, as the program
// fills them at start-up (the test program runs the same start-up, no fixture stands in): each
// holds the entries of every owner that exists, the kinds whose owner is still to come are named
// with the table that would bring them, and the entries work end to end on a fresh database.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "sales/ugovori/clsUgovori.h"
#include "stock/izbor/VisestrukiIzbor.h"
#include "stock/pozicije/Rezervacije.h"
#include "stock/pozicije/clsSLG.h"
#include "tests/program/Dokumenti.h"
#include "tests/support/SrpskiLokal.h"

#include <QAbstractButton>
#include <QSet>
#include <map>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// A kind whose owner is still to come: the table (and the column, when the table is there
// already but not yet the part the kind reads) that brings it.
struct Ceka {
    const char* vrsta;
    const char* tabela;
    const char* kolona = "";
};

class ProgramRegistriDb : public test::ProgramDokumentiDb {
  protected:
    bool postoji(const Ceka& c) {
        const QStringList kolone = Sql::kolone(db(), s(c.tabela));
        if (kolone.isEmpty()) return false;
        if (!*c.kolona) return true;
        for (const QString& k : kolone)
            if (k.compare(s(c.kolona), Qt::CaseInsensitive) == 0) return true;
        return false;
    }
    // A cash-desk receipt from the partner.
    void uplata(double iznos) {
        const int z =
            id("INSERT INTO Zag_Blag (Kom_Id, Zblg_Red_Br, Zblg_Red_Br_Ponovljen, Zblg_Br_Dok, "
               "Zblg_Datum) VALUES (1, 1, (SELECT COALESCE(MAX(Zblg_Id), 0) + 1 FROM Zag_Blag), "
               "'1', '2026-03-05 00:00:00') RETURNING Zblg_Id");
        Sql::izvrsi(db(),
                    s("INSERT INTO Stv_Blag (Zblg_Id, Pl_Id, Sblg_Red_Br, Sblg_Uplata) VALUES "
                      "(:z, :p, 1, :i)"),
                    {{s("z"), z}, {s("p"), kupac}, {s("i"), iznos}});
    }
};

// The partner card: a line of every kind whose owner exists, on its side, to the cent.
TEST_F(ProgramRegistriDb, KarticaPartneraImaSveVrste) {
    struct Vrsta {
        const char* opis;
        double duguje, potrazuje;
        std::vector<const char*> upis;  // binds :p (the partner) and :l (the location)
    };
    const Vrsta vrste[] = {
        {"IR",
         1234.56,
         0,
         {"INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Red_Br, Zir_Datum, "
          "Zir_Vrednost) VALUES (1, :l, :p, 1, '2026-03-02 00:00:00', 1234.56)"}},
        {"UR",
         0,
         2000.1,
         {"INSERT INTO Zu_Rac (Kom_Id, Zlg_Id, Pl_Id, Zur_Red_Br, Zur_Datum, "
          "Zur_Vrednost) VALUES (1, :l, :p, 1, '2026-03-03 00:00:00', 2000.1)"}},
        {"UP",
         0,
         333.27,
         {"INSERT INTO Zu_Pred (Kom_Id, Pl_Id, Zupr_Red_Br, Zupr_Br_Dok, Zupr_Datum, "
          "Zupr_Vrednost) VALUES (1, :p, 1, 'P-1', '2026-03-03 00:00:00', 333.27)"}},
        {"AUR",
         0,
         99.99,
         {"INSERT INTO Zua_Rac (Kom_Id, Pl_Id, Zua_Red_Br, Zua_Br_Dok, Zua_Datum, "
          "Zua_Vrednost) VALUES (1, :p, 1, 'A-1', '2026-03-04 00:00:00', 99.99)"}},
        {"AIR",
         300.25,
         0,
         {"INSERT INTO Zia_Rac (Kom_Id, Pl_Id, Zia_Red_Br, Zia_Datum, "
          "Zia_Vrednost) VALUES (1, :p, 1, '2026-03-04 00:00:00', 300.25)"}},
        // A retail receipt's transfer payment rows, not its cash.
        {"MLP",
         333.27,
         0,
         {"INSERT INTO Zim_Rac (Kom_Id, Pl_Id, Zim_Red_Br, Zim_Br_Dok, Zim_Datum, Zim_Vrednost) "
          "VALUES (1, :p, 1, '1-M/26', '2026-03-04 00:00:00', 666.54)",
          "INSERT INTO Zim_Rac_Placanja (Zim_Id, Npl_Id, Zrp_Iznos) SELECT MAX(Zim_Id), 1, "
          "333.27 FROM Zim_Rac",
          "INSERT INTO Zim_Rac_Placanja (Zim_Id, Npl_Id, Zrp_Iznos) SELECT MAX(Zim_Id), 2, "
          "333.27 FROM Zim_Rac"}},
        {"Izvod",
         0,
         150.75,
         {"INSERT INTO Zag_Izv (Kom_Id, Ziz_Red_Br, Ziz_Datum) VALUES "
          "(1, 1, '2026-03-05 00:00:00')",
          "INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Siz_Red_Br, Siz_Potrazuje) "
          "SELECT MAX(Ziz_Id), :p, 1, 150.75 FROM Zag_Izv"}},
        {"BLG",
         0,
         99.99,
         {"INSERT INTO Zag_Blag (Kom_Id, Zblg_Red_Br, Zblg_Datum) VALUES "
          "(1, 1, '2026-03-06 00:00:00')",
          "INSERT INTO Stv_Blag (Zblg_Id, Pl_Id, Sblg_Red_Br, Sblg_Uplata) "
          "SELECT MAX(Zblg_Id), :p, 1, 99.99 FROM Zag_Blag"}},
        {"PIS",
         -55.55,
         0,
         {"INSERT INTO Pisma (Kom_Id, Pl_Id, Pis_Red_Br, Pis_Datum, Pis_Duguje) VALUES (1, :p, "
          "1, '2026-03-08 00:00:00', -55.55)"}},
        {"KAM",
         12.34,
         0,
         {"INSERT INTO Zaglavlja_Obracuna_Kamata (Kom_Id, Pl_Id, Zok_Red_Br, "
          "Zok_Datum, Zok_Interni) VALUES (1, :p, 1, '2026-03-07 00:00:00', -1)",
          "INSERT INTO Stavke_Obracuna_Kamata (Zok_Id, Sok_Red_Br, Sok_Kamata) "
          "SELECT MAX(Zok_Id), 1, 12.34 FROM Zaglavlja_Obracuna_Kamata"}},
        // A euro loan from the partner, used by the partner: its value a credit, its
        // instalment (10.52 at 117.5) a debit.
        {"KRE",
         0,
         1234.56,
         {"INSERT INTO Krediti (Kom_Id, Pl_Id_Kreditor, Pl_Id_Korisnik, Kre_Red_Br, Kre_Datum, "
          "Kre_Vrednost, Kre_Kurs, Kre_Vrednost_U_Devizi) VALUES (1, :p, :p, 1, '2026-03-09 "
          "00:00:00', 1234.56, 117.5, 10.51)"}},
        {"RATA",
         1236.10,
         0,
         {"INSERT INTO Rate (Kre_Id, Rata_Red_Br, Rata_Datum, Rata_Iznos_U_Devizi) SELECT "
          "MAX(Kre_Id), 1, '2026-04-09 00:00:00', 10.52 FROM Krediti"}},
    };
    for (const Vrsta& v : vrste)
        for (const char* u : v.upis) Sql::izvrsi(db(), s(u), {{s("p"), kupac}, {s("l"), lager}});
    RecordSet rs = Sql::upit(db(),
                             s("SELECT Opis, SUM(Duguje) AS D, SUM(Potrazuje) AS P FROM "
                               "Q_Kartica_Partnera_Stavke WHERE Pl_Id = :p GROUP BY Opis"),
                             {{s("p"), kupac}});
    std::map<QString, std::pair<double, double>> nadjene;
    for (; !rs.Eof(); rs.MoveNext())
        nadjene[rs.value(s("Opis")).toString()] = {rs.value(s("D")).toDouble(),
                                                   rs.value(s("P")).toDouble()};
    EXPECT_EQ(nadjene.size(), std::size(vrste));
    for (const Vrsta& v : vrste) {
        SCOPED_TRACE(v.opis);
        const auto n = nadjene.find(s(v.opis));
        ASSERT_NE(n, nadjene.end()) << "no card lines";
        EXPECT_NEAR(n->second.first, v.duguje, 0.005);
        EXPECT_NEAR(n->second.second, v.potrazuje, 0.005);
    }
}

// The documents a payment link closes: every owner that exists, each on its own table and key;
// the link columns without one name tables still to come.
TEST_F(ProgramRegistriDb, CiljeviUplataSvihVlasnika) {
    const QSet<QString> ocekivani{s("Zir"),  s("Zipr"), s("Zipor"), s("Zia"),  s("Zok"),
                                  s("Zatv"), s("Zur"),  s("Pis"),   s("Zupr"), s("Zua"),
                                  s("Paz"),  s("Rata"), s("Zim"),   s("Kre")};
    const QStringList registrovani = CiljeviUplata::registrovani();
    EXPECT_EQ(QSet<QString>(registrovani.begin(), registrovani.end()), ocekivani);
    QSet<QString> kljucevi;
    for (const QString& o : registrovani) {
        const CiljeviUplata::Cilj* c = CiljeviUplata::cilj(o);
        ASSERT_NE(c, nullptr) << o.toStdString();
        EXPECT_TRUE(
            postoji({"", c->tabela.toLatin1().constData(), c->kljuc.toLatin1().constData()}))
            << o.toStdString();
        kljucevi << c->kljuc.toLower();
    }
    const std::map<QString, Ceka> cekaju;
    // The money lines and the link's own key are no targets.
    const QSet<QString> novac{s("upl_id"), s("siz_id"), s("sblg_id")};
    for (const QString& k : Sql::kolone(db(), s("Uplate"))) {
        const QString kolona = k.toLower();
        if (!kolona.endsWith(QLatin1String("_id")) || novac.contains(kolona) ||
            kljucevi.contains(kolona))
            continue;
        const auto c = cekaju.find(kolona);
        ASSERT_NE(c, cekaju.end()) << "a link column without a target: " << k.toStdString();
        EXPECT_FALSE(postoji(c->second)) << c->second.vrsta << ": register its link target";
    }
}

// Reserved stock: the sources of every owner that exists; an unposted delivery note holds its
// fractional quantity back, a posted one nothing.
TEST_F(ProgramRegistriDb, RezervacijeSvihVlasnika) {
    using V = Rezervacije::Vrsta;
    const std::pair<V, QStringList> ocekivane[] = {
        {V::NeproknjizeniRacuni, {s("Izlazni racuni")}},
        {V::RacuniBezOtpremnice, {s("Izlazni racuni")}},
        {V::NeproknjizeneOtpremnice, {s("Otpremnice")}},
        {V::Predracuni, {s("Predracuni")}},
        {V::Porudzbine, {s("Porudzbe")}},
    };
    for (const auto& [v, nazivi] : ocekivane) {
        QStringList imaju;
        for (const Rezervacije::Izvor& i : Rezervacije::izvori(v)) imaju << i.naziv;
        EXPECT_EQ(imaju, nazivi) << int(v);
    }

    const int a = roba("A");
    for (const auto& [kolicina, proknjizeno] : {std::pair{2.5, 0}, std::pair{4.0, -1}}) {
        const int zo =
            id("INSERT INTO Zi_Otp (Kom_Id, Zlg_Id, Pl_Id, Zo_Red_Br, Zo_Datum, "
               "Zo_Proknjizeno_Rob) VALUES (1, :l, :p, :r, '2026-03-02 00:00:00', :k) "
               "RETURNING Zo_Id",
               {{s("l"), lager},
                {s("p"), kupac},
                {s("r"), proknjizeno == 0 ? 1 : 2},
                {s("k"), proknjizeno}});
        Sql::izvrsi(db(), s("INSERT INTO Si_Otp (Zo_Id, Rob_Id, So_Kolicina) VALUES (:z, :r, :k)"),
                    {{s("z"), zo}, {s("r"), a}, {s("k"), kolicina}});
    }
    RecordSet r = Sql::upit(db(),
                            s("SELECT Zlg_Id, SUM(Kolicina) AS K FROM (") +
                                Rezervacije::upit(V::NeproknjizeneOtpremnice) +
                                s(") r WHERE r.Rob_Id = :r GROUP BY Zlg_Id"),
                            {{s("RezDanas"), Rezervacije::danas()}, {s("r"), a}});
    ASSERT_FALSE(r.Eof());
    EXPECT_EQ(r.value(s("Zlg_Id")).toInt(), lager);
    EXPECT_NEAR(r.value(s("K")).toDouble(), 2.5, 1e-9);
    r.MoveNext();
    EXPECT_TRUE(r.Eof());
}

// Multiple choice: the outgoing invoice's, the transfer's and the retail invoice's sides. On a real
// transfer the chosen article becomes the next line at the receiving location's selling price, and
// a second choice of it is refused.
TEST_F(ProgramRegistriDb, VisestrukiIzborPrenosnice) {
    EXPECT_NE(VisestrukiIzbor::izlazniRacun(), nullptr);
    EXPECT_NE(VisestrukiIzbor::maloprodajniRacun(), nullptr);
    const auto p = VisestrukiIzbor::prenosnica();
    ASSERT_NE(p, nullptr);

    const int ponor =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
           "Zlg_Prod_Cen) VALUES (1, 2, 'Prodavnica', -1, -1) RETURNING Zlg_Id");
    const int zpren =
        id("INSERT INTO Zag_Pren (Kom_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, Zpren_Red_Br, "
           "Zpren_Datum) VALUES (1, :i, :p, 1, '2026-03-02 00:00:00') "
           "RETURNING Zpren_Id",
           {{s("i"), lager}, {s("p"), ponor}});
    VisestrukiIzbor::ZaglavljePrenosnice z;
    ASSERT_TRUE(p->Vidi(zpren, z));
    EXPECT_EQ(z.lngZlgIdPonor, ponor);
    EXPECT_TRUE(z.blnProdCen);

    const int a = roba("A"), b = roba("B");
    const auto red = [](int robId) {
        VisestrukiIzbor::Red r;
        r.lngRobId = robId;
        r.lngPorId = 4;
        r.dblSlgProsCen = 10.55;
        r.dblRobCena = 99.99;
        r.dblPorStopa = 20;
        return r;
    };
    EXPECT_GT(VisestrukiIzbor::DodajNaPrenosnicu(zpren, z, red(a), 1.5), 0);
    EXPECT_GT(VisestrukiIzbor::DodajNaPrenosnicu(zpren, z, red(b), 0.25), 0);
    poruke.poruke.clear();
    EXPECT_EQ(VisestrukiIzbor::DodajNaPrenosnicu(zpren, z, red(a), 3), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Roba ve} postoji na prenosnici!"));

    RecordSet l = Sql::upit(db(),
                            s("SELECT Rob_Id, Spren_Red_Br, Spren_Kolicina, Spren_Pros_Cena, "
                              "Spren_Prod_Cena FROM Stv_Pren WHERE Zpren_Id = :z ORDER BY "
                              "Spren_Red_Br"),
                            {{s("z"), zpren}});
    ASSERT_EQ(l.RecordCount(), 2);
    for (const auto& [robId, kolicina] : {std::pair{a, 1.5}, std::pair{b, 0.25}}) {
        EXPECT_EQ(l.value(s("Rob_Id")).toInt(), robId);
        EXPECT_NEAR(l.value(s("Spren_Kolicina")).toDouble(), kolicina, 1e-9);
        EXPECT_NEAR(l.value(s("Spren_Pros_Cena")).toDouble(), 10.55, 1e-9);
        // 99.99 with 20 % tax, to a whole number.
        EXPECT_NEAR(l.value(s("Spren_Prod_Cena")).toDouble(), 120, 1e-9);
        l.MoveNext();
    }
    EXPECT_EQ(id("SELECT MAX(Spren_Red_Br) FROM Stv_Pren WHERE Zpren_Id = :z", {{s("z"), zpren}}),
              2);
}

// The returns chooser's list: an outgoing invoice's lines (their price less the discount) or
// an incoming invoice's, by article code, with the line's quantity as the balance.
TEST_F(ProgramRegistriDb, ListaZaPovratnice) {
    ASSERT_TRUE(KatalogProcedura::postoji(s("s_Stv_Lag_Lista_Za_Povratnice")));
    const int b = roba("B"), a = roba("A");
    const int zir = izlazni(0);
    Sql::izvrsi(db(),
                s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Sir_Red_Br, Sir_Kolicina, Sir_Pros_Cen, "
                  "Sir_Cena, Sir_Rabat) VALUES (:z, :b, 1, 2.5, 40.1, 100, 12.5), "
                  "(:z, :a, 2, 1, 7.25, 10.01, 0)"),
                {{s("z"), zir}, {s("a"), a}, {s("b"), b}});
    const int zur =
        id("INSERT INTO Zu_Rac (Kom_Id, Zlg_Id, Pl_Id, Zur_Red_Br, Zur_Datum) VALUES "
           "(1, :l, :p, 1, '2026-03-02 00:00:00') RETURNING Zur_Id",
           {{s("l"), lager}, {s("p"), kupac}});
    Sql::izvrsi(db(),
                s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Sur_Red_Br, Sur_Kolicina, Sur_Neto_Cen, "
                  "Sur_Prod_Cen) VALUES (:z, :a, 1, 3.25, 10.4, 15.6)"),
                {{s("z"), zur}, {s("a"), a}});
    struct Red {
        int robId;
        double stanje, nabVred, prodVred, prosCen, prodCen;
    };
    struct Slucaj {
        const char* opis;
        int zurId, zirId;
        std::vector<Red> redovi;
    };
    const Slucaj slucajevi[] = {
        {"customer return",
         0,
         zir,
         {{a, 1, 7.25, 10.01, 7.25, 10.01}, {b, 2.5, 100.25, 250, 40.1, 87.5}}},
        {"supplier return", zur, 0, {{a, 3.25, 33.8, 50.7, 10.4, 15.6}}},
        {"no invoice", 0, 0, {}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        clsSLG slg;
        slg.NapuniListuZaPovratnice(lager, c.zurId, c.zirId);
        EXPECT_TRUE(poruke.poruke.empty());
        RecordSet rs = slg.rsLista;
        ASSERT_EQ(rs.RecordCount(), int(c.redovi.size()));
        for (const Red& r : c.redovi) {
            EXPECT_EQ(rs.value(s("Rob_Id")).toInt(), r.robId);
            EXPECT_NEAR(rs.value(s("Stanje")).toDouble(), r.stanje, 1e-9);
            EXPECT_NEAR(rs.value(s("NabVred")).toDouble(), r.nabVred, 1e-9);
            EXPECT_NEAR(rs.value(s("ProdVred")).toDouble(), r.prodVred, 1e-9);
            EXPECT_NEAR(rs.value(s("Pros_Cen")).toDouble(), r.prosCen, 1e-9);
            EXPECT_NEAR(rs.value(s("Prod_Cen")).toDouble(), r.prodCen, 1e-9);
            EXPECT_EQ(rs.value(s("Jm_Oznaka")).toString(), s("kom"));
            EXPECT_NEAR(rs.value(s("Por_Stopa")).toDouble(), 20, 1e-9);
            EXPECT_EQ(rs.value(s("Tr_Oznaka")).toString(), s("ROB"));
            rs.MoveNext();
        }
    }
}

// A buyer chosen on a new invoice, as the register's "Dodaj" does it, is warned when its card
// balance is above its contract's credit limit, and only then.
TEST_F(ProgramRegistriDb, KreditniLimitNaNovomRacunu) {
    const test::SrpskiLokalUTestu lokal;
    PodaciUgovora u;
    u.lngPlId = kupac;
    u.lngRedBr = 1;
    u.strBrDok = s("1/26");
    u.blnAktivan = true;
    u.dblKreditniLimit = 1000;
    ASSERT_GT(clsUgovori().Dodaj(u), 0);
    izlazni(7500.5);
    izlazni(4499.5);  // 12,000.00 owed

    struct Slucaj {
        const char* opis;
        double uplaceno;  // paid in cash before the invoice, added to what was paid before
        const char* upozorenje;
    };
    const Slucaj slucajevi[] = {
        {"owes 12,000.00", 0, "Kreditni limit je probijen za 11.000,00 dinara."},
        {"a cent above", 10999.99, "Kreditni limit je probijen za 0,01 dinara."},
        {"at the limit", 0.01, nullptr},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        if (c.uplaceno > 0) uplata(c.uplaceno);
        int racuna = 0;
        Modalno::postaviRukovaoca([&](QObject* o) {
            if (o->objectName() == QLatin1String("F_IR_Sel")) {
                o->setProperty("blnSelektovati", true);
                return 1;
            }
            if (auto* izbor = qobject_cast<F_PL_Izbor*>(o)) {
                izbor->rez.Pl_Id = kupac;
                izbor->rez.Pl_Naziv = s("Kupac");
                return 1;
            }
            if (o->objectName() == QLatin1String("F_Ir_Det")) {
                ++racuna;
                QMetaObject::invokeMethod(o, "Ucitaj");
                if (auto* b = o->findChild<QAbstractButton*>(s("cmdPL"))) b->click();
            }
            return 0;
        });
        std::unique_ptr<QObject> lista(modMetod::NapraviFormu(s("F_Ir_Lista")));
        ASSERT_NE(lista, nullptr);
        QMetaObject::invokeMethod(lista.get(), "Show");
        poruke.poruke.clear();
        QMetaObject::invokeMethod(lista.get(), "NoviRacun");
        EXPECT_EQ(racuna, 1);
        std::vector<QString> upozorenja;
        for (const auto& p : poruke.poruke)
            if (p.naslov == QLatin1String("IR")) upozorenja.push_back(p.tekst);
        if (c.upozorenje)
            EXPECT_EQ(upozorenja, std::vector<QString>{s(c.upozorenje)});
        else
            EXPECT_TRUE(upozorenja.empty());
    }
}

}  // namespace
