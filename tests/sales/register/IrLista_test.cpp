// The outgoing invoice register on the database: opening and its menu states, row writes,
// totals, the refusals of the invoice and posting commands in their order, the post-all walk,
// the lines staying closed under a voucher, the revenue structure and the levelling printout.
#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/modFont.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/register/F_Ir_Lista.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "tests/sales/register/IrListaDb.h"
#include "tests/stock/nivelacije/Lager.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <memory>
#include <tuple>
#include <utility>
#include "data/Tekst.h"

using namespace zorel;

namespace {

using modStandardneFunkcije::DajLogickoPolja;
using test::danIrLista;
using test::IrListaDb;

// A cancelled selection closes the register; the list keeps its series, the menus follow the
// service mode and one-way posting, one invoice opens alone with its lines shown, and the
// criteria live on between openings while the dates start again.
TEST_F(IrListaDb, Otvaranje) {
    const int z1 = racun(veleprodaja), z2 = racun(veleprodaja);
    const int ino = racun(veleprodaja, danIrLista(2026, 6, 11), 0, true, 117.5);
    ASSERT_GT(z1, 0);
    ASSERT_GT(ino, 0);
    odustati = true;
    EXPECT_FALSE(otvori()->isVisible());
    EXPECT_TRUE(sesija().blnOdustao);
    odustati = false;

    for (const bool servis : {false, true}) {
        sesija().blnServisniRezim = servis;
        sesija().blnJednosmernoKnjizenje = servis;
        auto f = otvori();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->brojRedova(), 2);
        EXPECT_EQ(f->tekuciId() == z1 || f->tekuciId() == z2, true);
        EXPECT_EQ(f->findChild<QLabel*>(s("Panel2"))->text(),
                  modFont::ZaPrikaz(s("DOMA]I RA^UNI")));
        EXPECT_EQ(akcija(*f, "mnuNasilnoKnjizenje")->isVisible(), servis);
        EXPECT_EQ(akcija(*f, "mnuNasilnaCrta")->isVisible(), servis);
        EXPECT_EQ(akcija(*f, "mnuRasknjizi")->isEnabled(), !servis);
        EXPECT_EQ(akcija(*f, "mnuRasknjFin")->isEnabled(), !servis);
        EXPECT_FALSE(StavkeRegistra::prikazane(f.get()));
    }

    prikazane.clear();
    auto jedan = otvori(ino);
    EXPECT_FALSE(prikazane.contains(s("F_IR_Sel")));
    EXPECT_EQ(jedan->brojRedova(), 1);
    EXPECT_EQ(jedan->tekuciId(), ino);
    EXPECT_EQ(jedan->tekstStatusa(), s("1-i od 1"));
    EXPECT_TRUE(StavkeRegistra::prikazane(jedan.get()));
    jedan->close();
    EXPECT_EQ(jedan->lngZirId, 0);

    IrLista::zapamcena().lngPlId = kupac;
    IrLista::zapamcena().dtOd = danIrLista(2020, 1, 1);
    otvori();
    EXPECT_EQ(preset, kupac);
    EXPECT_EQ(presetOd.date(), QDate(2026, 1, 1));
}

// The add keeps the ids as loaded and leaves the margin empty; the rewrite empties ids that are
// not above 0 and keeps the margin; a new invoice hidden by the typed filter gives way to it.
TEST_F(IrListaDb, DodajIOsveziRed) {
    const int rob = roba(s("A1"), 4, 100);
    pozicija(rob, 10, 80, 100, veleprodaja);
    const int z1 = racun(veleprodaja);
    ASSERT_GT(stavka(z1, rob, 2, 100), 0);
    postavi(z1, "Zir_Vrednost", 240);
    postavi(z1, "Zir_Porez", 40);
    auto f = otvori();
    ASSERT_EQ(f->tekuciId(), z1);
    ASSERT_FALSE(f->vrednost(s("RuC")).isNull());
    const double ruc = f->vrednost(s("RuC")).toDouble();
    EXPECT_EQ(f->vrednost(s("Kupac")).toString(), s("Kupac,PIB:101"));
    f->OsveziTekuciRed(z1);
    EXPECT_TRUE(f->vrednost(s("Fl_ID")).isNull());
    EXPECT_DOUBLE_EQ(f->vrednost(s("RuC")).toDouble(), ruc);
    EXPECT_NEAR(f->vrednost(s("Zir_Vrednost")).toDouble(), 240, 0.005);
    EXPECT_NEAR(f->vrednost(s("Vrednost_Bez_Poreza")).toDouble(), 200, 0.005);

    const int stari = racun(veleprodaja, danIrLista(2025, 12, 1));
    f->DodajRed(stari);
    EXPECT_EQ(f->brojRedova(), 2);
    EXPECT_EQ(f->tekuciId(), stari);
    EXPECT_FALSE(f->vrednost(s("Fl_ID")).isNull());
    EXPECT_TRUE(f->vrednost(s("RuC")).isNull());
    f->DodajRed(0);
    EXPECT_EQ(f->brojRedova(), 2);

    f->PrikaziFilter(true);
    f->txtFilter(1)->setText(s("nema takvog"));
    ASSERT_EQ(f->brojRedova(), 0);
    const int novi = racun(veleprodaja);
    ostalo = [&](QObject* o) {
        if (o->objectName() == QLatin1String("F_Ir_Det")) o->setProperty("Zir_Id", novi);
        return 1;
    };
    f->NoviRacun();
    EXPECT_FALSE(f->filterPrikazan());
    EXPECT_EQ(f->tekuciId(), novi);
    EXPECT_TRUE(StavkeRegistra::prikazane(f.get()));
}

// The totals sum the shown rows and the invoice that was current stays current.
TEST_F(IrListaDb, ZbiroviCuvajuTekuci) {
    const int rob = roba(s("A1"), 4, 100);
    int ids[3];
    for (int i = 0; i < 3; ++i) {
        ids[i] = racun(veleprodaja);
        ASSERT_GT(stavka(ids[i], rob, i + 1, 100), 0);
        postavi(ids[i], "Zir_Vrednost", 120 * (i + 1));
        postavi(ids[i], "Zir_Porez", 20 * (i + 1));
    }
    RecordSet zbir;
    prikazPre = modRs::postaviPrikazSuma(
        [&](const RecordSet& z, bool, const RecordSet&, const QString&) { zbir = z; });
    auto f = otvori();
    f->PostaviRed(1);
    ASSERT_EQ(f->tekuciId(), ids[1]);
    f->PrikaziZbirove();
    EXPECT_EQ(f->tekuciId(), ids[1]);
    ASSERT_TRUE(zbir.IsOpen());
    ASSERT_TRUE(zbir.Find(s("Naziv = 'Vrednost_Bez_Poreza'")));
    EXPECT_NEAR(zbir.value(s("Vrednost")).toDouble(), 600, 0.005);
}

// Change, view and delete: a posted invoice is refused before the question; the lines block a
// delete only with serial numbers, "NORVO TIM" or "FARM"; a refused delete keeps the row.
TEST_F(IrListaDb, NoviIzmenaBrisanje) {
    const int rob = roba(s("A1"), 4, 100);
    struct Slucaj {
        const char* opis;
        int knj, knjFin;
        bool stavka;
        const char* delatnost;
        std::deque<int> odgovori;
        std::vector<QString> poruke;
        bool obrisan;
    } const slucajevi[] = {
        {"proknjizen u robno", -1, 0, false, "", {}, {s("Dokument je proknji`en")}, false},
        {"proknjizen u finansijsko", 0, -1, false, "", {}, {s("Dokument je proknji`en")}, false},
        {"odgovor ne", 0, 0, false, "", {7}, {s("Jeste li sigurni?")}, false},
        {"stavke kod FARM",
         0,
         0,
         true,
         "FARM",
         {6},
         {s("Jeste li sigurni?"), s("Dokument ima stavke. Obri{ite prvo stavke.")},
         false},
        {"bez stavki", 0, 0, false, "", {6}, {s("Jeste li sigurni?")}, true},
    };
    for (const Slucaj& c : slucajevi) {
        const int z = racun(veleprodaja);
        if (c.stavka) {
            ASSERT_GT(stavka(z, rob, 1, 100), 0);
        }
        postavi(z, "Zir_Proknjizeno", c.knj);
        postavi(z, "Zir_Proknjizeno_Fin", c.knjFin);
        auto f = otvori(z);
        sesija().strVrstaDelatnosti = s(c.delatnost);
        poruke.poruke.clear();
        poruke.odgovori = c.odgovori;
        f->BrisiRacun();
        EXPECT_EQ(tekstovi(), c.poruke) << c.opis;
        EXPECT_EQ(id(s("SELECT COUNT(*) FROM Zi_Rac WHERE Zir_Id = :z"), {{s("z"), z}}),
                  c.obrisan ? 0 : 1)
            << c.opis;
        EXPECT_EQ(f->brojRedova(), c.obrisan ? 0 : 1) << c.opis;
        sesija().strVrstaDelatnosti.clear();
    }

    // A change of an invoice posted to the ledger only: refused under full locking.
    const int z = racun(veleprodaja);
    postavi(z, "Zir_Proknjizeno_Fin", -1);
    auto f = otvori(z);
    for (const bool zakljucano : {true, false}) {
        sesija().blnPotpunoZakljucavanje = zakljucano;
        prikazane.clear();
        poruke.poruke.clear();
        f->IzmeniRacun();
        EXPECT_EQ(prikazane.contains(s("F_Ir_Det")), !zakljucano);
        EXPECT_EQ(poruke.poruke.size(), zakljucano ? 1u : 0u);
    }
    prikazane.clear();
    f->VidiRacun();
    EXPECT_EQ(prikazane, QStringList{s("F_Ir_Det")});
}

// Posting refusals in their order; after a posting the lines close, after unposting they open
// again unless the invoice is still posted to the ledger.
TEST_F(IrListaDb, KnjizenjeURobno) {
    const int rob = roba(s("A1"), 4, 100);
    pozicija(rob, 10, 80, 100, veleprodaja);
    const int saOtp = racun(veleprodaja);
    Sql::izvrsi(db(), s("INSERT INTO Zi_Otp (Kom_Id, Zir_Id) VALUES (1, :z)"), {{s("z"), saOtp}});
    postavi(saOtp, "Zir_Proknjizeno", -1);
    auto f = otvori(saOtp);
    f->ProknjiziRacun();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Otpremnice"));
    EXPECT_EQ(poruke.poruke[0].tekst,
              s("Ra~un je povezan s otpremnicama i ne mo`e se proknji`avati !"));

    // The same invoice twice: the journal takes it again once it is unposted.
    const int z = racun(veleprodaja);
    ASSERT_GT(stavka(z, rob, 1, 100), 0);
    auto g = otvori(z);
    poruke.poruke.clear();
    g->RasknjiziRacun();
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("Izlazni ra~un nije proknji`en!")});
    EXPECT_TRUE(g->stavkeOtvorene());
    for (const bool uFinansijskom : {false, true}) {
        g->ProknjiziRacun();
        EXPECT_NE(zastava(z, "Zir_Proknjizeno"), 0);
        EXPECT_TRUE(DajLogickoPolja(g->vrednost(s("Zir_Proknjizeno"))));
        EXPECT_FALSE(g->stavkeOtvorene());
        poruke.poruke.clear();
        g->ProknjiziRacun();
        EXPECT_EQ(tekstovi(), std::vector<QString>{s("Ra~un je ve} proknji`en")});
        if (uFinansijskom) {
            postavi(z, "Zir_Proknjizeno_Fin", -1);
            g->OsveziTekuciRed(z);
        }
        g->RasknjiziRacun();
        EXPECT_EQ(zastava(z, "Zir_Proknjizeno"), 0);
        EXPECT_EQ(g->stavkeOtvorene(), !uFinansijskom);
        EXPECT_EQ(g->gridStavki()->editTriggers() == QAbstractItemView::NoEditTriggers,
                  uFinansijskom);
    }

    // The forced commands set and clear the flag alone, without a question.
    sesija().blnServisniRezim = true;
    const int n = racun(veleprodaja);
    ASSERT_GT(stavka(n, rob, 1, 100), 0);
    auto h = otvori(n);
    poruke.poruke.clear();
    h->NasilnoKnjizenje();
    EXPECT_NE(zastava(n, "Zir_Proknjizeno"), 0);
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Ir_Prihodi WHERE Zir_Id = :z"), {{s("z"), n}}), 1);
    EXPECT_DOUBLE_EQ(broj(s("SELECT Slg_Kol_Izl FROM Stv_Lag WHERE Rob_Id = :r"), {{s("r"), rob}}),
                     0);
    h->NasilnoRasknjizavanje();
    EXPECT_EQ(zastava(n, "Zir_Proknjizeno"), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The walk from the current row: "Ne" leaves a row, "Odustajem" stops on its row, a failing
// invoice is reported and the walk goes on, rows hidden by the filter are not asked about.
TEST_F(IrListaDb, ProknjiziSve) {
    const int rob = roba(s("A1"), 4, 100);
    pozicija(rob, 10, 80, 100, veleprodaja);
    struct Slucaj {
        const char* opis;
        int pocetak;
        const char* filter;
        std::deque<int> odgovori;
        std::vector<bool> proknjizeni;
        int tekuci;
        int pitanja;
    } const slucajevi[] = {
        {"da ne odustajem", 1, "", {6, 7, 8}, {false, true, false, false}, 3, 3},
        {"sve da, manjak na trecem", 0, "", {6, 6, 6, 6}, {true, true, false, true}, 3, 4},
        {"filter", 0, "Drugi", {6, 6}, {false, true, false, true}, 3, 2},
    };
    for (const Slucaj& c : slucajevi) {
        Sql::izvrsi(db(), s("DELETE FROM Si_Rac"));
        Sql::izvrsi(db(), s("DELETE FROM Ir_Prihodi"));
        Sql::izvrsi(db(), s("DELETE FROM Zi_Rac"));
        Sql::izvrsi(db(), s("DELETE FROM Dnevnik"));
        Sql::izvrsi(db(), s("UPDATE Stv_Lag SET Slg_Kol_Izl = 0"));
        std::vector<int> ids;
        for (int i = 0; i < 4; ++i) {
            ids.push_back(racun(veleprodaja, danIrLista(2026, 6, 10), i % 2 ? drugi : kupac));
            ASSERT_GT(stavka(ids.back(), rob, i == 2 ? 100 : 1, 100), 0);
        }
        auto f = otvori();
        ASSERT_EQ(f->brojRedova(), 4);
        if (*c.filter) {
            f->PrikaziFilter(true);
            f->txtFilter(1)->setText(s(c.filter));
        }
        f->PostaviRed(c.pocetak);
        poruke.poruke.clear();
        poruke.odgovori = c.odgovori;
        f->ProknjiziSve();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(zastava(ids[size_t(i)], "Zir_Proknjizeno") != 0, c.proknjizeni[size_t(i)])
                << c.opis << " " << i;
        int pitanja = 0;
        for (const auto& p : poruke.poruke)
            if (p.tekst.startsWith(s("@elite li proknji`iti ra~un br. "))) ++pitanja;
        EXPECT_EQ(pitanja, c.pitanja) << c.opis;
        EXPECT_EQ(f->tekuciId(), ids[size_t(c.tekuci)]) << c.opis;
        EXPECT_TRUE(f->blnListaSpremna);
    }
}

// Revenue by goods type over the period and the posted option; without dates every invoice.
TEST_F(IrListaDb, StrukturaPrihoda) {
    const int rob = roba(s("A1"), 4, 100);
    const int usl =
        id(s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
             "(1, 4, 1, 'U1', 'Usluga') RETURNING Rob_Id"));
    const int z1 = racun(veleprodaja, danIrLista(2026, 2, 1));
    ASSERT_GT(stavka(z1, rob, 2, 100, 10), 0);
    ASSERT_GT(stavka(z1, usl, 1, 50), 0);
    postavi(z1, "Zir_Proknjizeno", -1);
    const int z2 = racun(veleprodaja, danIrLista(2026, 5, 1));
    ASSERT_GT(stavka(z2, rob, 1, 100), 0);
    struct Slucaj {
        const char* opis;
        QDateTime od;
        int knj;
        double roba, usluge;
    } const slucajevi[] = {
        {"sve", {}, 3, 280, 50},
        {"proknjizeni", {}, 1, 180, 50},
        {"neproknjizeni", {}, 2, 100, 0},
        {"od marta", danIrLista(2026, 3, 1), 3, 100, 0},
    };
    for (const Slucaj& c : slucajevi) {
        RecordSet rs = IrLista::StrukturaPrihoda(c.od, QDateTime(), c.knj);
        double r = 0, u = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            (rs.value(s("Naziv")).toString() == s("ROBA") ? r : u) +=
                rs.value(s("Vrednost")).toDouble();
        EXPECT_NEAR(r, c.roba, 1e-9) << c.opis;
        EXPECT_NEAR(u, c.usluge, 1e-9) << c.opis;
    }
}

// Case B: the count of this year's posted invoices of the location up to this one; each line
// the difference of the invoice price and the article's price times the quantity. Case A: the
// invoice's own levelling.
TEST_F(IrListaDb, Nivelacija) {
    const int rob = roba(s("A1"), 4, 100);
    std::vector<int> ids;
    for (int i = 0; i < 4; ++i) {
        ids.push_back(racun(veleprodaja));
        ASSERT_GT(stavka(ids.back(), rob, 2, 130), 0);
        if (i < 3) postavi(ids.back(), "Zir_Proknjizeno", -1);
    }
    const int stariPosle = racun(veleprodaja, danIrLista(2025, 6, 1));
    postavi(stariPosle, "Zir_Proknjizeno", -1);
    for (const int i : {2, 3}) {
        auto f = otvori(ids[size_t(i)]);
        IrLista::RacunNivelacije r;
        r.zirId = ids[size_t(i)];
        r.zlgId = veleprodaja;
        r.redBr = f->vrednost(s("Zir_Red_Br")).toInt();
        r.datum = f->vrednost(s("Zir_Datum"));
        const IrLista::Nivelacija n = IrLista::NivelacijaRacuna(r);
        ASSERT_TRUE(n.stampati);
        EXPECT_EQ(n.naslov, s("Nivelacija br. 3/26"));
        EXPECT_EQ(n.izostavi, s("srp,Por_Stopa,Porez"));
        RecordSet z = n.zaglavlje, st = n.stavke;
        z.MoveFirst();
        st.MoveFirst();
        EXPECT_TRUE(z.value(s("Zniv_Br_Dok")).isNull());
        EXPECT_EQ(z.value(s("Osnov")).toString(), s("IR rbr. ") + QString::number(r.redBr));
        EXPECT_NEAR(z.value(s("Zniv_Vrednost")).toDouble(), 60, 1e-9);
        EXPECT_NEAR(st.value(s("Vrednost")).toDouble(), 60, 1e-9);
        EXPECT_EQ(st.value(s("Sniv_Red_Br")).toInt(), 1);
    }

    pozicija(rob, 10, 80, 100);
    const int z = racun(lager);
    ASSERT_GT(stavka(z, rob, 2, 130), 0);
    ASSERT_TRUE(clsZir().Proknjizi(z));
    IrLista::RacunNivelacije r;
    r.zirId = z;
    r.zlgId = lager;
    const IrLista::Nivelacija n = IrLista::NivelacijaRacuna(r);
    ASSERT_TRUE(n.stampati);
    const QString broj =
        Sql::skalar(db(), s("SELECT Zniv_Br_Dok FROM Zag_Niv WHERE Zniv_Ident = :z"), {{s("z"), z}})
            .toString();
    EXPECT_EQ(n.naslov, s("Nivelacija br. ") + broj.trimmed());
    EXPECT_EQ(n.izostavi, s("srp"));
    RecordSet zag = n.zaglavlje;
    zag.MoveFirst();
    EXPECT_TRUE(zag.value(s("Osnov")).toString().startsWith(s("IR rbr. ")));
    EXPECT_EQ(n.stavke.RecordCount(), 1);

    // A selling-price location and an invoice without a levelling: nothing to print.
    r.zirId = racun(lager);
    EXPECT_FALSE(IrLista::NivelacijaRacuna(r).stampati);
}

// The foreign series shows the invoice's currency: the header and the lines divided by the
// rate; "Dinari" shows the stored amounts and keeps the same invoice current.
TEST_F(IrListaDb, DevizeIDinari) {
    const int rob = roba(s("A1"), 4, 100);
    racun(veleprodaja, danIrLista(2026, 6, 10), 0, true, 2);
    const int z = racun(veleprodaja, danIrLista(2026, 6, 11), 0, true, 117.5);
    ASSERT_GT(stavka(z, rob, 1, 1175, 10), 0);
    postavi(z, "Zir_Vrednost", 2350);
    IrLista::zapamcena().blnInostrani = true;
    auto f = otvori();
    ASSERT_EQ(f->brojRedova(), 2);
    f->PostaviRed(1);
    ASSERT_EQ(f->tekuciId(), z);
    auto* devize = f->findChild<QRadioButton*>(s("optDevize"));
    auto* dinari = f->findChild<QRadioButton*>(s("optDinari"));
    EXPECT_TRUE(devize->isChecked());
    EXPECT_TRUE(devize->isVisibleTo(f.get()));
    EXPECT_EQ(f->findChild<QLabel*>(s("Panel2"))->text(), modFont::ZaPrikaz(s("INOSTRANI RA^UNI")));
    const auto cenaSaPdv = [&] {
        RecordSet& st = f->rsStavke();
        st.MoveFirst();
        return st.value(s("Sir_Cena_PDV")).toDouble();
    };
    for (const auto& [dugme, vrednost, cena] :
         {std::tuple{devize, 20.0, 10.8}, std::tuple{dinari, 2350.0, 1269.0},
          std::tuple{devize, 20.0, 10.8}}) {
        dugme->click();
        EXPECT_EQ(f->tekuciId(), z);
        EXPECT_NEAR(f->vrednost(s("Zir_Vrednost")).toDouble(), vrednost, 1e-9);
        EXPECT_NEAR(cenaSaPdv(), cena, 1e-9);
    }

    IrLista::zapamcena().blnInostrani = false;
    auto g = otvori();
    EXPECT_EQ(g->brojRedova(), 0);
    EXPECT_FALSE(g->findChild<QRadioButton*>(s("optDevize"))->isVisibleTo(g.get()));
}

// Behind the maintenance code: the revenue lines of every shown invoice are written anew.
TEST_F(IrListaDb, FormiranjePrihoda) {
    const QString ini = folder() + s("/klijent.ini");
    sesija().strIniFile = ini;
    {
        QFile fi(ini);
        ASSERT_TRUE(fi.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fi.write("[Odrzavanje]\nPristupniKod=4321\n");
    }
    const int rob = roba(s("A1"), 4, 100);
    for (int i = 0; i < 2; ++i)
        ASSERT_GT(
            stavka(racun(veleprodaja, danIrLista(2026, 6, 10), i ? drugi : kupac), rob, 1, 100), 0);
    auto f = otvori();
    const auto prihoda = [&] { return id(s("SELECT COUNT(*) FROM Ir_Prihodi")); };
    for (const auto& [kod, filter, ocekivano] :
         {std::tuple{"1234", "", 0}, std::tuple{"4321", "Drugi", 1}, std::tuple{"4321", "", 2}}) {
        Sql::izvrsi(db(), s("DELETE FROM Ir_Prihodi"));
        f->PrikaziFilter(*filter != 0);
        f->txtFilter(1)->setText(s(filter));
        ostalo = [k = kod](QObject* o) {
            o->setProperty("strKod", s(k));
            o->setProperty("blnIzbor", true);
            return 1;
        };
        f->FormiranjePrihoda();
        EXPECT_EQ(prihoda(), ocekivano) << kod << filter;
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// Ledger posting: the refusals by the row's flag; the revenue lines are written again after a
// posting whether or not the engine found a scheme; the row follows the stored flag.
TEST_F(IrListaDb, KnjizenjeUFinansijsko) {
    const int rob = roba(s("A1"), 4, 100);
    const int z = racun(veleprodaja);
    ASSERT_GT(stavka(z, rob, 1, 100), 0);
    auto f = otvori(z);
    f->RasknjizavanjeIzFinansijskog();
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("Dokument nije proknji`en")});
    Sql::izvrsi(db(), s("DELETE FROM Ir_Prihodi"));
    poruke.poruke.clear();
    f->KnjizenjeUFinansijsko();
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Ir_Prihodi WHERE Zir_Id = :z"), {{s("z"), z}}), 1);
    EXPECT_EQ(DajLogickoPolja(f->vrednost(s("Zir_Proknjizeno_Fin"))),
              zastava(z, "Zir_Proknjizeno_Fin") != 0);
    postavi(z, "Zir_Proknjizeno_Fin", -1);
    f->OsveziTekuciRed(z);
    EXPECT_FALSE(f->stavkeOtvorene());
    poruke.poruke.clear();
    f->KnjizenjeUFinansijsko();
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("Dokument je ve} proknji`en")});
    sesija().blnJednosmernoKnjizenje = true;
    auto g = otvori(z);
    poruke.poruke.clear();
    g->RasknjizavanjeIzFinansijskog();
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_NE(zastava(z, "Zir_Proknjizeno_Fin"), 0);
}

// The engine itself refuses an invoice without an amount, whoever calls it: under the "IR"
// scheme an invoice of 3.333 at 99.99 makes a voucher, an empty one none and stays unposted.
TEST_F(IrListaDb, PrazanRacunUMotoru) {
    clsKonta konta;
    const int dokId = id(s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'IR'"));
    clsShemeKnjizenja sh;
    const int zh = sh.Dodaj(dokId);
    ASSERT_GT(zh, 0);
    for (const auto& [element, konto, dug] : {std::tuple{"KUPAC", "2040", true},
                                              {"ROBA - PRODAJNA VREDNOST", "6040", false},
                                              {"PDV", "4700", false}}) {
        clsShemeKnjizenja::Stavka st;
        st.Kon_Id = konta.Dodaj(s(konto), s(element), {}, false, false, false);
        st.Ke_Id = id(s("SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND Ke_Naziv = :n"),
                      {{s("d"), dokId}, {s("n"), s(element)}});
        st.Sh_Dugovna = dug;
        st.Sh_Potrazna = !dug;
        st.Sh_Predznak = s("+");
        ASSERT_GT(sh.DodajStavku(zh, st), 0);
    }
    const auto proknjizi = [](int z) {
        return clsDokument().Proknjizi_U_Finansijsko(s("IR"), z, s("1"), s("Zir_Id"),
                                                     s("Zir_Proknjizeno_Fin"));
    };
    const int pun = racun(veleprodaja);
    ASSERT_GT(stavka(pun, roba(s("A1"), 4, 100), 3.333, 99.99), 0);
    ASSERT_GT(proknjizi(pun), 0);
    EXPECT_NE(zastava(pun, "Zir_Proknjizeno_Fin"), 0);

    const int prazan = racun(veleprodaja);
    const int naloga = id(s("SELECT COUNT(*) FROM Zag_Kn"));
    poruke.poruke.clear();
    EXPECT_EQ(proknjizi(prazan), 0);
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("Dokument nema iznosa za knji`enje.")});
    EXPECT_EQ(zastava(prazan, "Zir_Proknjizeno_Fin"), 0);
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Zag_Kn")), naloga);
}

// The stock card opens the invoice of a movement alone, modally, in the invoice's series.
TEST_F(IrListaDb, OtvaranjeSaKartice) {
    const int rob = roba(s("A1"), 4, 100);
    const int z = racun(veleprodaja, danIrLista(2026, 6, 10), 0, true, 2);
    const int sir = stavka(z, rob, 1, 100);
    ASSERT_GT(sir, 0);
    int zir = 0;
    bool ino = false;
    ostalo = [&](QObject* o) {
        zir = o->property("lngZirId").toInt();
        ino = o->property("blnInostrani").toBool();
        return 0;
    };
    EXPECT_TRUE(OtvaranjeDokumenta::Otvori(s("IR"), sir));
    EXPECT_EQ(prikazane, QStringList{s("F_Ir_Lista")});
    EXPECT_EQ(zir, z);
    EXPECT_TRUE(ino);
}

}  // namespace
