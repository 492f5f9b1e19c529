// The commands of the incoming invoice book on its rows: the gates of the ledger posting, one
// voucher for a goods invoice with its dependent costs (whole or nothing), posting down the
// list from the current row, the delete gates, renumbering in the list's order in one
// transaction, and the check of the entered tax amounts.
#include "core/Modalno.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "purchasing/knjiga/AlatiKnjigeUR.h"
#include "purchasing/knjiga/F_Ur_Knjiga.h"
#include "purchasing/knjiga/F_Ur_Knjiga_Det.h"
#include "purchasing/knjiga/F_Ur_Knjiga_Sel1.h"
#include "purchasing/ulazne/clsSur.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "purchasing/ulazne/clsZur.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/SvakaTacka.h"
#include "tests/support/TestRukovalac.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <cmath>

using namespace zorel;

namespace {

QString tKomandeUR(const char* t) { return QString::fromUtf8(t); }

class UrKnjigaKomandeDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
        dobavljac =
            id(tKomandeUR("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('D1', "
                          "'Dobavljac') RETURNING Pl_Id"));
        artikal = roba(tKomandeUR("A"), 4);
        tipTroska =
            id(tKomandeUR("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka, "
                          "Tur_Odbija_PDV) VALUES ('Prevoz', 'P', -1) RETURNING Tur_Id"));
        // The "UR" scheme: cost and VAT on the debit side, the supplier on the credit side.
        clsKonta konta;
        const int dokId = id("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'UR'");
        Sql::izvrsi(db(), tKomandeUR("DELETE FROM Stv_Sh"));
        Sql::izvrsi(db(), tKomandeUR("DELETE FROM Zag_Sh"));
        clsShemeKnjizenja sh;
        const int zh = sh.Dodaj(dokId);
        ASSERT_GT(zh, 0);
        for (const auto& [el, konto, dug] : {std::tuple{"VREDNOST - TROSAK", "5000", true},
                                             {"PDV", "2700", true},
                                             {"DOBAVLJAC", "4350", false}}) {
            clsShemeKnjizenja::Stavka st;
            st.Kon_Id = konta.Dodaj(tKomandeUR(konto), tKomandeUR(el), {}, false, false, false);
            st.Ke_Id = id(tKomandeUR("SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND "
                                     "Ke_Naziv = :n"),
                          {{tKomandeUR("d"), dokId}, {tKomandeUR("n"), tKomandeUR(el)}});
            st.Sh_Dugovna = dug;
            st.Sh_Potrazna = !dug;
            st.Sh_Predznak = tKomandeUR("+");
            ASSERT_GT(sh.DodajStavku(zh, st), 0);
        }
        Modalno::postaviRukovaoca([](QObject* o) {
            auto* d = qobject_cast<F_Ur_Knjiga_Sel1*>(o);
            if (!d) return 0;
            d->sel.dtOdKnj = d->sel.dtDoKnj = QDateTime();
            d->blnSelektovati = true;
            return 1;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().blnSerijskiBrojevi = false;
        sesija().blnPotpunoZakljucavanje = false;
        sesija().strVrstaDelatnosti.clear();
        sesija().lngKomId = 0;
        LagerDb::TearDown();
    }
    // A goods invoice into the location with one item (3.333 @ 99.99 unless told).
    int robni(double kolicina = 3.333, double cena = 99.99) {
        clsZur z;
        bool ino = false;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti(ino));
        z.lngPlId = dobavljac;
        z.strBrdok = tKomandeUR("R-1");
        z.lngZlgId = lager;
        z.datDatum = z.datDatumKnjizenja = QDateTime(QDate(2026, 6, 10), QTime(0, 0));
        int zur = z.Dodaj();
        clsSur st;
        EXPECT_TRUE(st.PostaviInicijalneVrednosti(zur));
        st.lngZurId = zur;
        st.lngRobId = artikal;
        st.lngPorId = 4;
        st.dblKolicina = kolicina;
        st.dblNabCen = cena;
        EXPECT_GT(st.Dodaj(zur, true), 0);
        EXPECT_TRUE(clsZur().IzracunajTroskove(zur));
        return zur;
    }
    // A cost invoice of the book with one cost row of `iznos`.
    int trosak(double iznos, int redBr) {
        const int tr = id(tKomandeUR("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, "
                                     "Zur_Datum, Zur_Datum_Knjizenja, Zur_Vrednost) VALUES (1, :p, "
                                     ":r, :b, '2026-06-05', '2026-06-05', :v) RETURNING Zur_Id"),
                          {{tKomandeUR("p"), dobavljac},
                           {tKomandeUR("r"), redBr},
                           {tKomandeUR("b"), QStringLiteral("T-%1").arg(redBr)},
                           {tKomandeUR("v"), iznos}});
        EXPECT_GT(clsTroskovi().Dodaj(tr, tipTroska, 0, 0, 1, iznos, 0), 0);
        return tr;
    }
    void zavisan(int zur, int tr, double iznos) {
        clsZavisniTroskovi zt;
        const int ztId = zt.Dodaj(zur, tr, tipTroska);
        ASSERT_GT(ztId, 0);
        ASSERT_TRUE(zt.Izmeni(ztId, iznos));
    }
    void prijemnica(int zur, bool proknjizena) {
        Sql::izvrsi(db(),
                    tKomandeUR("INSERT INTO Zu_Pri (Kom_Id, Zur_Id, Zup_Proknjizeno) VALUES (1, "
                               ":z, :p)"),
                    {{tKomandeUR("z"), zur}, {tKomandeUR("p"), proknjizena ? -1 : 0}});
    }
    int fin(int zur) {
        return Sql::skalar(db(),
                           tKomandeUR("SELECT Zur_Proknjizeno_Fin FROM Zu_Rac WHERE Zur_Id = :i"),
                           {{tKomandeUR("i"), zur}})
            .toInt();
    }
    int naloga() { return id("SELECT COUNT(*) FROM Zag_Kn"); }
    // The register on the invoice's row.
    void naRacun(F_Ur_Knjiga& k, int zur) {
        for (int r = 0; r < k.brojRedova(); ++r) {
            k.PostaviRed(r);
            if (k.vrednost(tKomandeUR("Zur_ID")).toInt() == zur) return;
        }
        ADD_FAILURE() << "no row of " << zur;
    }
    QString poslednja() const {
        return poruke.poruke.empty() ? QString() : poruke.poruke.back().tekst;
    }
    int dobavljac = 0, artikal = 0, tipTroska = 0;
    test::TestRukovalac poruke;
};

TEST_F(UrKnjigaKomandeDb, ProveraPreKnjizenja) {
    enum class Vrsta {
        PrijemnicaJednaOdDve,
        ObePrijemnice,
        NeproknjizenRobni,
        Trosak,
        ZavisanNe,
        ZavisanZatvoreno,
        VecProknjizen
    };
    const struct {
        const char* opis;
        Vrsta vrsta;
        bool proknjizi;
        const char* poruka;  // the refusal, or nullptr
    } slucajevi[] = {
        {"receipts 1 of 2", Vrsta::PrijemnicaJednaOdDve, false,
         "Ovo je robni ra~un, a nije proknji`en u robno"},
        {"receipts 2 of 2", Vrsta::ObePrijemnice, true, nullptr},
        {"items not posted to stock", Vrsta::NeproknjizenRobni, false,
         "Ovo je robni ra~un, a nije proknji`en u robno"},
        {"a cost invoice", Vrsta::Trosak, true, nullptr},
        {"a dependent cost answered Ne", Vrsta::ZavisanNe, false, nullptr},
        {"a dependent cost, the question closed", Vrsta::ZavisanZatvoreno, true, nullptr},
        {"posted already", Vrsta::VecProknjizen, false, "Dokument je ve} proknji`en"},
    };
    int rbr = 10;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        int zur = 0;
        if (c.vrsta == Vrsta::NeproknjizenRobni) {
            zur = robni();
        } else {
            zur = trosak(120.5, ++rbr);
            if (c.vrsta == Vrsta::PrijemnicaJednaOdDve || c.vrsta == Vrsta::ObePrijemnice) {
                prijemnica(zur, true);
                prijemnica(zur, c.vrsta == Vrsta::ObePrijemnice);
            }
            if (c.vrsta == Vrsta::ZavisanNe || c.vrsta == Vrsta::ZavisanZatvoreno)
                zavisan(robni(), zur, 120.5);
            if (c.vrsta == Vrsta::VecProknjizen)
                Sql::izvrsi(db(),
                            tKomandeUR("UPDATE Zu_Rac SET Zur_Proknjizeno_Fin = -1 WHERE "
                                       "Zur_Id = :z"),
                            {{tKomandeUR("z"), zur}});
        }
        F_Ur_Knjiga k;
        k.Show();
        naRacun(k, zur);
        const int pre = naloga();
        poruke.poruke.clear();
        poruke.odgovori = {c.vrsta == Vrsta::ZavisanNe ? modOpsti::IzlazNe : 2};
        k.ProknjiziRacun(false);
        EXPECT_EQ(naloga(), pre + (c.proknjizi ? 1 : 0));
        EXPECT_EQ(fin(zur) != 0, c.proknjizi || c.vrsta == Vrsta::VecProknjizen);
        if (c.poruka) EXPECT_EQ(poslednja(), tKomandeUR(c.poruka));
        // The row shows what is stored.
        EXPECT_EQ(k.vrednost(tKomandeUR("Zur_Proknjizeno_Fin")).toInt() != 0, fin(zur) != 0);
        const bool pitan = !poruke.poruke.empty() && poruke.poruke.front().tekst.startsWith(
                                                         tKomandeUR("Ovaj ra~un je zavisan"));
        EXPECT_EQ(pitan, c.vrsta == Vrsta::ZavisanNe || c.vrsta == Vrsta::ZavisanZatvoreno);
        k.close();
    }
}

// A goods invoice (3.333 @ 99.99, posted to stock) with two dependent costs, one of them
// posted on its own before: one voucher holds the invoice and the other cost, balanced, and a
// failure at any data call leaves nothing posted.
TEST_F(UrKnjigaKomandeDb, JedanNalogSaZavisnimTroskovima) {
    const int zur = robni();
    int zaLager = zur;
    ASSERT_TRUE(clsZur().Proknjizi(zaLager));
    const int t1 = trosak(45.67, 91), t2 = trosak(30.01, 92), t3 = trosak(12.34, 93);
    zavisan(zur, t1, 45.67);
    zavisan(zur, t2, 30.01);
    zavisan(zur, t3, 12.34);
    F_Ur_Knjiga k;
    k.Show();
    naRacun(k, t3);
    poruke.odgovori = {modOpsti::IzlazDa};  // the dependent cost's question
    k.ProknjiziRacun(false);
    ASSERT_NE(fin(t3), 0);
    const int zknT3 = id("SELECT MAX(Zkn_Id) FROM Zag_Kn");

    naRacun(k, zur);
    const QStringList tabele{tKomandeUR("Zu_Rac"), tKomandeUR("Zag_Kn"), tKomandeUR("Stv_Kn")};
    const QString pre = test::otisakTabela(db(), tabele);
    // The n-th data call fails: the four flags and the voucher together, or nothing (a failure
    // after the posting, while the row is read again, leaves the posting whole).
    for (int n = 1; fin(zur) == 0; ++n) {
        ASSERT_LT(n, 400);
        TestKuka::postavi(n);
        poruke.odgovori = {modOpsti::IzlazNe};
        k.ProknjiziRacun(false);
        TestKuka::resetuj();
        if (fin(zur) == 0) EXPECT_EQ(test::otisakTabela(db(), tabele), pre) << n;
    }
    for (int z : {zur, t1, t2, t3}) EXPECT_NE(fin(z), 0) << z;
    EXPECT_EQ(naloga(), 2);
    // Once more without a failure, the voucher offered and refused.
    k.OsveziRacunUListi(zur);
    k.RasknjiziRacun();
    ASSERT_EQ(fin(zur), 0);
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazNe};
    k.ProknjiziRacun(true);
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poslednja(), tKomandeUR("@elite li otvoriti novi knji`ni nalog ?"));
    EXPECT_EQ(poruke.poruke.back().naslov, tKomandeUR("UR"));
    const int zkn = id("SELECT MAX(Zkn_Id) FROM Zag_Kn");
    EXPECT_NE(zkn, zknT3);
    // The voucher: 333.27 of goods (3.333 x 99.99 to the cent) and the two costs, balanced.
    const auto suma = [&](const char* kolona) {
        return Sql::skalar(db(),
                           tKomandeUR("SELECT SUM(") + QLatin1String(kolona) +
                               tKomandeUR(") FROM Stv_Kn WHERE Zkn_Id = :z"),
                           {{tKomandeUR("z"), zkn}})
            .toDouble();
    };
    EXPECT_NEAR(suma("Skn_Duguje"), suma("Skn_Potrazuje"), 0.005);
    const double vrednostRobnog =
        Sql::skalar(db(), tKomandeUR("SELECT Zur_Vrednost FROM Zu_Rac WHERE Zur_Id = :z"),
                    {{tKomandeUR("z"), zur}})
            .toDouble();
    EXPECT_NEAR(suma("Skn_Potrazuje"), std::round(vrednostRobnog * 100) / 100 + 45.67 + 30.01,
                0.005);
    EXPECT_GT(
        id(tKomandeUR("SELECT COUNT(*) FROM Stv_Kn WHERE Zkn_Id = :z"), {{tKomandeUR("z"), zknT3}}),
        0);
    EXPECT_NE(k.vrednost(tKomandeUR("Zur_Proknjizeno_Fin")).toInt(), 0);  // the row refreshed
    // Unposting takes the costs that went with it, without a question.
    poruke.poruke.clear();
    k.RasknjiziRacun();
    for (int z : {zur, t1, t2}) EXPECT_EQ(fin(z), 0) << z;
    EXPECT_NE(fin(t3), 0);
    for (const auto& p : poruke.poruke) EXPECT_NE(p.tip, 3) << p.tekst.toStdString();
    k.RasknjiziRacun();
    EXPECT_EQ(poslednja(), tKomandeUR("Dokument nije proknji`en"));
}

// From row 5 of 10: rows 5 to 10 asked in turn; "Odustajem" on 7 leaves 7 to 10 untouched and
// the list on row 7.
TEST_F(UrKnjigaKomandeDb, KnjizenjeRedomOdTekucegReda) {
    std::vector<int> ids;
    for (int i = 1; i <= 10; ++i) ids.push_back(trosak(10 * i + 0.99, i));
    F_Ur_Knjiga k;
    k.Show();
    ASSERT_EQ(k.brojRedova(), 10);
    k.PostaviRed(4);
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazNe, modOpsti::IzlazOdustajem};
    // The walk keeps the panel still: no move refreshes it until the end.
    bool spremanUHodu = false;
    QObject::connect(k.grid()->selectionModel(), &QItemSelectionModel::currentRowChanged, &k,
                     [&] { spremanUHodu |= k.blnSpreman; });
    k.ProknjiziSve();
    EXPECT_FALSE(spremanUHodu);
    QStringList pitanja;
    for (const auto& p : poruke.poruke)
        if (p.naslov == tKomandeUR("Knji`enje ra~una")) pitanja << p.tekst;
    EXPECT_EQ(pitanja, (QStringList{tKomandeUR("@elite li proknji`iti ra~un br. 5"),
                                    tKomandeUR("@elite li proknji`iti ra~un br. 6"),
                                    tKomandeUR("@elite li proknji`iti ra~un br. 7")}));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(fin(ids[i]) != 0, i == 4) << i + 1;
    EXPECT_EQ(k.tekuciRed(), 6);
    EXPECT_TRUE(k.blnSpreman);
    // Unposting down the list: a row not posted refuses with its message and the loop goes on.
    k.PostaviRed(3);
    poruke.poruke.clear();
    // The refusal's message takes an answer of its own.
    poruke.odgovori = {modOpsti::IzlazDa, 1, modOpsti::IzlazDa, modOpsti::IzlazOdustajem};
    k.RasknjiziSve();
    EXPECT_EQ(fin(ids[4]), 0);
    EXPECT_EQ(poruke.poruke[1].tekst, tKomandeUR("Dokument nije proknji`en"));
}

TEST_F(UrKnjigaKomandeDb, BrisanjeIzmena) {
    const struct {
        const char* opis;
        bool robniRacun, proknjizenFin, serijski;
        const char* delatnost;
        int odgovor;
        bool obrisan;
        const char* poruka;  // the last message, nullptr for none at all
    } slucajevi[] = {
        {"posted: nothing", false, true, false, "", modOpsti::IzlazDa, false, nullptr},
        {"cost invoice with serial numbers", false, false, true, "", modOpsti::IzlazDa, true,
         "Jeste li sigurni?"},
        {"goods invoice with serial numbers", true, false, true, "", modOpsti::IzlazDa, false,
         "Ovo je robni ra~un."},
        {"goods invoice of FARM", true, false, false, "FARM", modOpsti::IzlazDa, false,
         "Ovo je robni ra~un."},
        {"goods invoice answered Ne", true, false, false, "", modOpsti::IzlazNe, false,
         "Jeste li sigurni?"},
        {"goods invoice deleted", true, false, false, "", modOpsti::IzlazDa, true,
         "Jeste li sigurni?"},
    };
    int rbr = 50;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int zur = c.robniRacun ? robni() : trosak(99.99, ++rbr);
        if (c.proknjizenFin)
            Sql::izvrsi(db(),
                        tKomandeUR("UPDATE Zu_Rac SET Zur_Proknjizeno_Fin = -1 WHERE "
                                   "Zur_Id = :z"),
                        {{tKomandeUR("z"), zur}});
        sesija().blnSerijskiBrojevi = c.serijski;
        sesija().strVrstaDelatnosti = tKomandeUR(c.delatnost);
        F_Ur_Knjiga k;
        k.Show();
        naRacun(k, zur);
        const int redova = k.brojRedova();
        poruke.poruke.clear();
        poruke.odgovori = {c.odgovor};
        k.BrisiRacun();
        const bool postoji = id(tKomandeUR("SELECT COUNT(*) FROM Zu_Rac WHERE Zur_Id = :z"),
                                {{tKomandeUR("z"), zur}}) > 0;
        EXPECT_EQ(postoji, !c.obrisan);
        EXPECT_EQ(k.brojRedova(), redova - (c.obrisan ? 1 : 0));
        if (c.poruka)
            EXPECT_EQ(poruke.poruke.front().tekst, tKomandeUR(c.poruka));
        else
            EXPECT_TRUE(poruke.poruke.empty());
        k.close();
    }

    // Change: a posted invoice is refused under full locking, else opens with its flags.
    const int zur = trosak(10.01, 80);
    Sql::izvrsi(db(), tKomandeUR("UPDATE Zu_Rac SET Zur_Proknjizeno_Fin = -1 WHERE Zur_Id = :z"),
                {{tKomandeUR("z"), zur}});
    bool otvoren = false, knjFin = false;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* d = qobject_cast<F_Ur_Knjiga_Sel1*>(o)) {
            d->sel.dtOdKnj = d->sel.dtDoKnj = QDateTime();
            d->blnSelektovati = true;
            return 1;
        }
        if (auto* d = qobject_cast<F_Ur_Knjiga_Det*>(o)) {
            otvoren = true;
            knjFin = d->blnKnjFin;
            EXPECT_EQ(d->EditMod, 1);
            EXPECT_EQ(d->Zur_Id, zur);
        }
        return 0;
    });
    F_Ur_Knjiga k;
    k.Show();
    naRacun(k, zur);
    sesija().blnPotpunoZakljucavanje = true;
    k.IzmeniRacun();
    EXPECT_FALSE(otvoren);
    EXPECT_EQ(poslednja(), tKomandeUR("Ra~un je proknji`en!"));
    sesija().blnPotpunoZakljucavanje = false;
    k.IzmeniRacun();
    EXPECT_TRUE(otvoren);
    EXPECT_TRUE(knjFin);
}

// Renumbering a list filtered to 3 of 10: those 3 get 1, 2, 3 in the list's order in one
// transaction (a failure leaves every ordinal), the other 7 keep theirs.
TEST_F(UrKnjigaKomandeDb, RenumeracijaFiltriraneListe) {
    std::vector<int> ids;
    for (int i = 1; i <= 10; ++i) ids.push_back(trosak(i + 0.5, 10 + i));
    for (int i : {2, 5, 8})
        Sql::izvrsi(db(), tKomandeUR("UPDATE Zu_Rac SET Zur_Br_Dok = :b WHERE Zur_Id = :z"),
                    {{tKomandeUR("b"), QStringLiteral("IZ-%1").arg(i)}, {tKomandeUR("z"), ids[i]}});
    sesija().blnServisniRezim = true;
    F_Ur_Knjiga k;
    k.Show();
    k.PrikaziFilter(true);
    k.txtFilter(1)->setText(tKomandeUR("IZ-"));
    ASSERT_EQ(k.brojRedova(), 3);
    // The list sorted by ordinal descending: 19, 16, 13.
    const auto prvi = [&] {
        k.PostaviRed(0);
        return k.vrednost(tKomandeUR("Zur_ID")).toInt();
    };
    k.Sortiraj(tKomandeUR("Zur_Red_Br"));
    if (prvi() != ids[8]) k.Sortiraj(tKomandeUR("Zur_Red_Br"));
    ASSERT_EQ(prvi(), ids[8]);
    const auto rbr = [&](int i) {
        return id(tKomandeUR("SELECT Zur_Red_Br FROM Zu_Rac WHERE Zur_Id = :z"),
                  {{tKomandeUR("z"), ids[i]}});
    };
    const QStringList tabele{tKomandeUR("Zu_Rac")};
    const QString pre = test::otisakTabela(db(), tabele);
    // The n-th data call fails: every ordinal as it was, until the three are written together.
    for (int n = 1; test::otisakTabela(db(), tabele) == pre; ++n) {
        ASSERT_LT(n, 100);
        poruke.odgovori = {modOpsti::IzlazDa};
        TestKuka::postavi(n);
        k.Renumeracija();
        TestKuka::resetuj();
        // The reload shows the whole list again: the filter and the order set anew.
        k.PrikaziFilter(true);
        k.txtFilter(1)->setText(tKomandeUR("IZ-"));
        k.Sortiraj(tKomandeUR("Zur_Red_Br"));
        if (prvi() != ids[8]) k.Sortiraj(tKomandeUR("Zur_Red_Br"));
    }
    EXPECT_EQ(rbr(8), 1);
    EXPECT_EQ(rbr(5), 2);
    EXPECT_EQ(rbr(2), 3);
    for (int i : {0, 1, 3, 4, 6, 7, 9}) EXPECT_EQ(rbr(i), 11 + i) << i;
    bool pitan = false;
    for (const auto& p : poruke.poruke)
        pitan |= p.naslov == tKomandeUR("Renumeracija UR") &&
                 p.tekst == tKomandeUR(
                                "Program }e sada ra~unima dodeliti nove redne brojeve.  "
                                "Jeste li sigurni ?");
    EXPECT_TRUE(pitan);
    // "Ne" changes nothing.
    poruke.odgovori = {modOpsti::IzlazNe};
    Sql::izvrsi(db(), tKomandeUR("UPDATE Zu_Rac SET Zur_Red_Br = 40 WHERE Zur_Id = :z"),
                {{tKomandeUR("z"), ids[8]}});
    k.Renumeracija();
    EXPECT_EQ(rbr(8), 40);
    sesija().blnServisniRezim = false;
}

// The check of the entered tax: an invoice without cost rows by its rate text, one with cost
// rows by each row that is not import VAT.
TEST_F(UrKnjigaKomandeDb, KontrolaUnosa) {
    RecordSet lista = RecordSet::napravi({{tKomandeUR("Zur_ID"), AdoTip::adInteger, 4},
                                          {tKomandeUR("Zur_Red_Br"), AdoTip::adInteger, 4},
                                          {tKomandeUR("Broj_Troskova"), AdoTip::adInteger, 4},
                                          {tKomandeUR("Por_Stopa"), AdoTip::adVarWChar, 20},
                                          {tKomandeUR("Zur_Vrednost"), AdoTip::adDouble, 8},
                                          {tKomandeUR("Zur_Porez"), AdoTip::adDouble, 8}});
    const auto red = [&](int zur, int rbr, int troskova, const char* stopa, double v, double p) {
        lista.AddNew();
        lista.setValue(tKomandeUR("Zur_ID"), zur);
        lista.setValue(tKomandeUR("Zur_Red_Br"), rbr);
        lista.setValue(tKomandeUR("Broj_Troskova"), troskova);
        lista.setValue(tKomandeUR("Por_Stopa"), tKomandeUR(stopa));
        lista.setValue(tKomandeUR("Zur_Vrednost"), v);
        lista.setValue(tKomandeUR("Zur_Porez"), p);
        lista.Update();
    };
    red(0, 1, 0, "20", 1200, 200);      // passes
    red(0, 2, 0, "20", 1200, 199.99);   // -0.01
    red(0, 3, 0, "", 50, 0);            // no rate, no tax: passes
    red(0, 4, 0, "", 50, 10);           // 10
    red(0, 5, 0, "20", 399.92, 66.65);  // 3.333 x 99.99 with 20 %: passes
    // Cost rows: 120 at 20 % with 20.01 (0.01), import VAT with any tax never reported.
    const int zur = trosak(0, 6);
    Sql::izvrsi(db(), tKomandeUR("DELETE FROM UR_Troskovi WHERE Zur_Id = :z"),
                {{tKomandeUR("z"), zur}});
    for (const auto& [iznos, porez, ino] : {std::tuple{120.0, 20.01, 0}, {500.0, 1.0, -1}})
        Sql::izvrsi(db(),
                    tKomandeUR("INSERT INTO UR_Troskovi (Zur_Id, Por_Id, Ut_Iznos, Ut_Porez, "
                               "Ut_Ino_Porez) VALUES (:z, 4, :i, :p, :n)"),
                    {{tKomandeUR("z"), zur},
                     {tKomandeUR("i"), iznos},
                     {tKomandeUR("p"), porez},
                     {tKomandeUR("n"), ino}});
    red(zur, 6, 2, "20", 620, 21.01);
    RecordSet rez = alatiKnjigeUR::KontrolaUnosa(lista);
    std::vector<std::pair<QString, double>> dobijeno;
    for (rez.MoveFirst(); !rez.Eof(); rez.MoveNext())
        dobijeno.push_back({rez.value(tKomandeUR("Naziv")).toString(),
                            rez.value(tKomandeUR("Vrednost")).toDouble()});
    ASSERT_EQ(dobijeno.size(), 3u);
    EXPECT_EQ(dobijeno[0].first, tKomandeUR("2"));
    EXPECT_NEAR(dobijeno[0].second, -0.01, 1e-9);
    EXPECT_EQ(dobijeno[1].first, tKomandeUR("4"));
    EXPECT_NEAR(dobijeno[1].second, 10, 1e-9);
    EXPECT_EQ(dobijeno[2].first, tKomandeUR("6"));
    EXPECT_NEAR(dobijeno[2].second, 0.01, 1e-9);
}

// The accounts of the firm's scheme lines naming the cost type: by the cost rows, or by the
// invoice's own type (none named: an empty window).
TEST_F(UrKnjigaKomandeDb, KontaPoTipovimaTroskova) {
    Sql::izvrsi(db(),
                tKomandeUR("UPDATE Stv_Sh SET Tur_Id = :t WHERE Sh_Id = (SELECT MIN(Sh_Id) "
                           "FROM Stv_Sh)"),
                {{tKomandeUR("t"), tipTroska}});
    const int saRedovima = trosak(333.27, 1);
    const int sopstveni = trosak(10, 2);
    const int drugiTip =
        id(tKomandeUR("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka) "
                      "VALUES ('Zakup', 'Z') RETURNING Tur_Id"));
    Sql::izvrsi(db(), tKomandeUR("UPDATE Zu_Rac SET Tur_Id = :t WHERE Zur_Id = :z"),
                {{tKomandeUR("t"), drugiTip}, {tKomandeUR("z"), sopstveni}});
    RecordSet r = alatiKnjigeUR::KontaPoTroskovima(saRedovima);
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.value(tKomandeUR("Naziv")).toString(), tKomandeUR("Prevoz (P); 5000"));
    EXPECT_NEAR(r.value(tKomandeUR("Vrednost")).toDouble(), 333.27, 1e-9);
    EXPECT_EQ(alatiKnjigeUR::KontaPoTroskovima(sopstveni).RecordCount(), 0);
    Sql::izvrsi(db(), tKomandeUR("UPDATE Zu_Rac SET Tur_Id = :t WHERE Zur_Id = :z"),
                {{tKomandeUR("t"), tipTroska}, {tKomandeUR("z"), sopstveni}});
    r = alatiKnjigeUR::KontaPoTroskovima(sopstveni);
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_NEAR(r.value(tKomandeUR("Vrednost")).toDouble(), 10, 1e-9);  // the invoice's value
    // Another firm's scheme does not count.
    sesija().lngKomId = 2;
    EXPECT_EQ(alatiKnjigeUR::KontaPoTroskovima(saRedovima).RecordCount(), 0);
    sesija().lngKomId = 1;

    // "Sabiranje troskova" totals the current invoice's cost rows into it and its row.
    Sql::izvrsi(db(),
                tKomandeUR("INSERT INTO UR_Troskovi (Zur_Id, Por_Id, Ut_Iznos, Ut_Porez) "
                           "VALUES (:z, 4, 66.65, 11.11)"),
                {{tKomandeUR("z"), saRedovima}});
    {
        F_Ur_Knjiga s;
        s.Show();
        naRacun(s, saRedovima);
        s.SabiranjeTroskova();
        EXPECT_NEAR(s.vrednost(tKomandeUR("Zur_Vrednost")).toDouble(), 399.92, 1e-9);
        EXPECT_NEAR(s.vrednost(tKomandeUR("Zur_Porez")).toDouble(), 11.11, 1e-9);
        EXPECT_EQ(s.vrednost(tKomandeUR("Broj_Troskova")).toInt(), 2);
    }
    // "Sum" comes back on the same invoice.
    F_Ur_Knjiga k;
    k.Show();
    naRacun(k, sopstveni);
    const int red = k.tekuciRed();
    ASSERT_GT(red, 0);
    k.Komanda(tKomandeUR("Sum"));
    EXPECT_EQ(k.tekuciRed(), red);
    EXPECT_EQ(k.vrednost(tKomandeUR("Zur_ID")).toInt(), sopstveni);
    EXPECT_TRUE(k.blnSpreman);
}

}  // namespace
