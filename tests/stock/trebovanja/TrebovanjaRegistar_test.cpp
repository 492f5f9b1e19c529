// The one register of the five kinds: the selection test, the opening selection of requisitions
// (a cancel closes the window unshown, "TALVE" opens without it), the list sorted by ordinal with
// the work order's number and title, the stock check of a typed quantity per kind, the ordinals
// of added items after a deletion, and the totals keeping the current document.
#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "data/Sesija.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/trebovanja/F_Trebovanje_Sel.h"
#include "stock/trebovanja/RegistarTrebovanja.h"
#include "tests/stock/nivelacije/Lager.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <QTableView>
#include "data/Tekst.h"
#include "tests/ui/forma/KukeRegistra.h"

using namespace zorel;

namespace {

using KT = KodTrebovanja;
using Sel = RegistarTrebovanja::Selekcija;
using RedSel = RegistarTrebovanja::Red;

// Each set value that differs from a row's non-empty one rejects; an empty column is not
// rejected, except a chosen work order; the one document wins over everything.
TEST(RegistarTrebovanja, RedZadovoljavaSelekciju) {
    const QDate d(2026, 6, 10);
    const RedSel pun{.id = 5, .zlgId = 1, .magId = 2, .ojId = 3, .flId = 4, .znlId = 7, .datum = d};
    const RedSel prazan{.id = 6, .datum = d};
    struct Slucaj {
        const char* opis;
        Sel sel;
        int lngId;
        bool saNalogom;
        RedSel red;
        bool prolazi;
    } const slucajevi[] = {
        {"nista izabrano", {}, 0, true, pun, true},
        {"isti lager", {.zlgId = 1}, 0, true, pun, true},
        {"drugi lager", {.zlgId = 9}, 0, true, pun, false},
        {"drugi magacin", {.magId = 9}, 0, true, pun, false},
        {"druga jedinica", {.ojId = 9}, 0, true, pun, false},
        {"drugi radnik", {.flId = 9}, 0, true, pun, false},
        {"bez lagera i magacina",
         {.zlgId = 9, .magId = 9, .ojId = 9, .flId = 9},
         0,
         true,
         prazan,
         true},
        {"isti nalog", {.znlId = 7}, 0, true, pun, true},
        {"drugi nalog", {.znlId = 8}, 0, true, pun, false},
        {"bez naloga", {.znlId = 7}, 0, true, prazan, false},
        {"vrsta bez naloga", {.znlId = 7}, 0, false, prazan, true},
        {"pre perioda", {.od = QDate(2026, 6, 11)}, 0, true, pun, false},
        {"posle perioda", {.doDana = QDate(2026, 6, 9)}, 0, true, pun, false},
        {"u periodu", {.od = d, .doDana = d}, 0, true, pun, true},
        {"jedan dokument van perioda", {.od = QDate(2027, 1, 1), .zlgId = 9}, 5, true, pun, true},
        {"drugi dokument", {}, 6, true, pun, false},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        EXPECT_EQ(RegistarTrebovanja::RedZadovoljavaSelekciju(c.sel, c.lngId, c.saNalogom, c.red),
                  c.prolazi);
    }
}

class TrebovanjaRegistarDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
        sesija().strVrstaDelatnosti.clear();
        oj =
            id("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Naziv) VALUES (1, 'Servis') "
               "RETURNING Oj_Id");
        // The selection is confirmed as proposed; the position chooser gives `izabrana`.
        Modalno::postaviRukovaoca([this](QObject* o) {
            if (auto* sel = qobject_cast<SelekcijaTrebovanja*>(o)) {
                ++selekcija;
                sel->blnSelektovati = potvrditi;
            }
            if (auto* izbor = qobject_cast<F_Slg_Izbor*>(o)) {
                izbor->rez.Rob_Id = izabrana;
                izbor->rez.Pros_cen = 99.99;
            }
            return 1;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().lngKomId = 0;
        sesija().strVrstaDelatnosti.clear();
        LagerDb::TearDown();
    }
    // A header of the kind in the lager, dated in June of the fixture's year.
    int zaglavlje(KT k, int redBr, int zlgId = -1) {
        const VrstaTrebovanja& v = vrstaTrebovanja(k);
        return id(s("INSERT INTO ") + QLatin1String(v.zaglavlje) + s(" (Kom_Id, Zlg_Id, Oj_Id, ") +
                      kolonaZaglavlja(v, "_Red_Br, ") + kolonaZaglavlja(v, "_Br_Dok, ") +
                      kolonaZaglavlja(v, "_Datum) VALUES (1, :l, :o, :r, :b, '2026-06-02') ") +
                      s("RETURNING ") + kolonaZaglavlja(v, "_Id"),
                  {{s("l"), zlgId < 0 ? QVariant(lager) : QVariant()},
                   {s("o"), oj},
                   {s("r"), redBr},
                   {s("b"), QString::number(redBr) + s("/26")}});
    }
    int stavka(KT k, int zId, int robId, int redBr, double kolicina, double cena) {
        const VrstaTrebovanja& v = vrstaTrebovanja(k);
        return id(
            s("INSERT INTO ") + QLatin1String(v.stavke) + s(" (") +
                kolonaZaglavlja(v, "_Id, Rob_Id, ") + kolonaStavke(v, "_Red_Br, ") +
                kolonaStavke(v, "_Kolicina, ") + kolonaStavke(v, "_Cena) ") +
                s("VALUES (:z, :r, :b, :k, :c) RETURNING ") + kolonaStavke(v, "_Id"),
            {{s("z"), zId}, {s("r"), robId}, {s("b"), redBr}, {s("k"), kolicina}, {s("c"), cena}});
    }
    double kolicina(KT k, int sId) {
        const VrstaTrebovanja& v = vrstaTrebovanja(k);
        return broj(s("SELECT ") + kolonaStavke(v, "_Kolicina FROM ") + QLatin1String(v.stavke) +
                        s(" WHERE ") + kolonaStavke(v, "_Id = :i"),
                    {{s("i"), sId}});
    }
    static int kolona(const RegistarTrebovanja& f, const char* polje) {
        return modRs::ModelGrida(f.gridStavki())->recordSet().indeksPolja(QLatin1String(polje));
    }

    int oj = 0;
    int selekcija = 0;
    bool potvrditi = true;
    int izabrana = 0;
};

// Requisitions and handovers ask the selection first: a cancel closes the window unshown and
// lists nothing; "TALVE" and the other kinds open straight on the current year.
TEST_F(TrebovanjaRegistarDb, SelekcijaNaOtvaranju) {
    for (KT k : kodoviTrebovanja()) zaglavlje(k, 1);
    struct Slucaj {
        KT kod;
        const char* delatnost;
        bool potvrdi;
        int selekcija;
        bool prikazan;
    } const slucajevi[] = {
        {KT::TREB, "", false, 1, false}, {KT::PRED, "", false, 1, false},
        {KT::TREB, "", true, 1, true},   {KT::TREB, "TALVE", false, 0, true},
        {KT::INTR, "", false, 0, true},  {KT::REV, "", false, 0, true},
        {KT::RAZD, "", false, 0, true},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(registarVrste(c.kod).ime);
        SCOPED_TRACE(c.delatnost);
        sesija().strVrstaDelatnosti = QLatin1String(c.delatnost);
        potvrditi = c.potvrdi;
        selekcija = 0;
        RegistarTrebovanja f(c.kod);
        f.Show();
        EXPECT_EQ(selekcija, c.selekcija);
        EXPECT_EQ(f.isVisible(), c.prikazan);
        EXPECT_EQ(f.brojRedova(), c.prikazan ? 1 : 0);
        if (c.prikazan) {
            EXPECT_EQ(f.windowTitle(), QLatin1String(registarVrste(c.kod).naslov));
        }
    }
}

// Sorted by ordinal with the last row current; the work order's number and title, a row read
// again its number alone; the totals of the shown rows keep the current requisition.
TEST_F(TrebovanjaRegistarDb, RedosledNalogISume) {
    test::KukeRegistra kuke;
    const int nalog =
        id("INSERT INTO Zag_Nal (Kom_Id, Znl_Br_Dok, Znl_Naslov) VALUES (1, 'RN-7', 'Ograda') "
           "RETURNING Znl_Id");
    const int rob = roba(s("A1"));
    const int treci = zaglavlje(KT::TREB, 3);
    const int prvi = zaglavlje(KT::TREB, 1);
    Sql::izvrsi(db(), s("UPDATE Zag_Treb SET Znl_Id = :n WHERE Ztr_Id = :z"),
                {{s("n"), nalog}, {s("z"), prvi}});
    stavka(KT::TREB, prvi, rob, 1, 3.333, 99.99);
    stavka(KT::TREB, prvi, rob, 2, 7.5, 12.40);
    stavka(KT::TREB, treci, rob, 1, 1, 10);
    std::vector<double> sume;
    Registar::postaviSume([&](const Registar::IzlazListe& l) {
        EXPECT_EQ(l.sume, s("Ztr_Vrednost"));
        double zbir = 0;
        for (RecordSet r = l.redovi.Clone(); !r.Eof(); r.MoveNext())
            zbir += r.value(s("Ztr_Vrednost")).toDouble();
        sume.push_back(zbir);
    });
    RegistarTrebovanja f(KT::TREB);
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.tekuciId(), treci);
    f.Prvi();
    EXPECT_EQ(f.tekuciId(), prvi);
    EXPECT_EQ(f.vrednost(s("Znl_Br_Dok")).toString(), s("RN-7 Ograda"));
    EXPECT_NEAR(f.vrednost(s("Ztr_Vrednost")).toDouble(), 426.26667, 1e-9);
    EXPECT_DOUBLE_EQ(ZaokruziNaParno(f.vrednost(s("Ztr_Vrednost")).toDouble(), 2), 426.27);
    f.Komanda(s("Sum"));
    ASSERT_EQ(sume.size(), 1u);
    EXPECT_NEAR(sume[0], 436.26667, 1e-9);
    EXPECT_EQ(f.tekuciId(), prvi);
    // Only the filtered rows are totalled.
    f.PrikaziFilter(true);
    f.txtFilter(0)->setText(s("1/"));
    f.Komanda(s("Sum"));
    ASSERT_EQ(sume.size(), 2u);
    EXPECT_NEAR(sume[1], 426.26667, 1e-9);
    f.Komanda(s("Izmeni"));  // the dialog answers at once: the row is read again
    EXPECT_EQ(f.vrednost(s("Znl_Br_Dok")).toString(), s("RN-7"));
    Registar::postaviSume({});
}

// The requisition compares the quantity with the balance at 5 decimals, the others with the
// balance as it is.
TEST(RegistarTrebovanja, StanjePokriva) {
    using PS = ProveraStanja;
    struct Slucaj {
        PS provera;
        double stanje, kolicina;
        bool pokriva;
    } const slucajevi[] = {
        {PS::Odbija, 1.234566, 1.23457, true},
        {PS::Odbija, 1.234564, 1.23457, false},
        {PS::Upozorava, 1.234566, 1.23457, false},
        {PS::Upozorava, 1.23457, 1.23457, true},
        {PS::Nema, -1, 5, true},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.stanje);
        EXPECT_EQ(RegistarTrebovanja::StanjePokriva(c.provera, c.stanje, c.kolicina), c.pokriva);
    }
}

// A typed quantity against the lager's balance (read at 3 decimals): the requisition refuses
// (the stored quantity stays), the internal requisition and the loan warn and store, a loan
// without a lager, a handover and a discharge never ask.
TEST_F(TrebovanjaRegistarDb, ProveraStanja) {
    const int rob = roba(s("A1"));
    const int slg = pozicija(rob, 1.234, 10, 12);
    struct Slucaj {
        KT kod;
        double stanje;
        bool bezLagera;
        const char* poruka;  // "" none
        bool upisano;
    } const slucajevi[] = {
        {KT::TREB, 1.235, false, "", true},
        {KT::TREB, 1.234, false, "Na lageru imate 1.234 ", false},
        {KT::INTR, 1.234, false, "Na lageru imate 1.234 ", true},
        {KT::REV, 1.234, false, "Na lageru imate 1.234 ", true},
        {KT::REV, 0, true, "", true},
        {KT::RAZD, 0, false, "", true},
        {KT::PRED, 0, false, "", true},
    };
    int rbr = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(registarVrste(c.kod).ime);
        SCOPED_TRACE(c.stanje);
        Sql::izvrsi(db(), s("UPDATE Stv_Lag SET Slg_Kol_Ul = :k WHERE Slg_Id = :i"),
                    {{s("k"), c.stanje}, {s("i"), slg}});
        const int z = zaglavlje(c.kod, ++rbr, c.bezLagera ? 0 : -1);
        const int st = stavka(c.kod, z, rob, 1, 0, 99.99);
        RegistarTrebovanja f(c.kod);
        f.postaviJedan(z);
        f.Show();
        ASSERT_EQ(f.brojRedova(), 1);
        RecordSetModel* m = modRs::ModelGrida(f.gridStavki());
        ASSERT_EQ(m->rowCount(), 1);
        poruke.poruke.clear();
        const int kol = kolona(
            f, (QLatin1String(vrstaTrebovanja(c.kod).s) + s("_Kolicina")).toLatin1().constData());
        ASSERT_TRUE(m->setData(m->index(0, kol), 1.235));
        EXPECT_EQ(poslednja(), QLatin1String(c.poruka));
        EXPECT_DOUBLE_EQ(kolicina(c.kod, st), c.upisano ? 1.235 : 0);
        EXPECT_DOUBLE_EQ(m->index(0, kol).data(Qt::EditRole).toDouble(), c.upisano ? 1.235 : 0);
        // The header's value follows the stored items.
        EXPECT_NEAR(f.vrednost(kolonaZaglavlja(vrstaTrebovanja(c.kod), "_Vrednost")).toDouble(),
                    (c.upisano ? 1.235 : 0) * 99.99, 1e-9);
    }
}

// The next ordinal follows the document's highest one: after 1-3, deleting 3 gives 3 again,
// deleting 2 gives 4. A posted requisition refuses new items with the kind's text.
TEST_F(TrebovanjaRegistarDb, RedniBrojeviStavki) {
    izabrana = roba(s("A1"));
    struct Slucaj {
        int obrisati;
        int sledeci;
    } const slucajevi[] = {{3, 3}, {2, 4}};
    int rbr = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.obrisati);
        const int z = zaglavlje(KT::INTR, ++rbr);
        RegistarTrebovanja f(KT::INTR);
        f.postaviJedan(z);
        f.Show();
        for (int i = 0; i < 3; ++i) f.DodajStavku();
        RecordSetModel* m = modRs::ModelGrida(f.gridStavki());
        ASSERT_EQ(m->rowCount(), 3);
        EXPECT_DOUBLE_EQ(
            broj(s("SELECT SUM(Sit_Cena) FROM Sint_Treb WHERE Zit_Id = :z"), {{s("z"), z}}),
            3 * 99.99);
        f.gridStavki()->setCurrentIndex(m->index(c.obrisati - 1, 0));
        poruke.odgovori = {modOpsti::IzlazDa};
        f.BrisiStavku();
        ASSERT_EQ(m->rowCount(), 2);
        f.DodajStavku();
        EXPECT_EQ(id(s("SELECT MAX(Sit_Red_Br) FROM Sint_Treb WHERE Zit_Id = :z"), {{s("z"), z}}),
                  c.sledeci);
        // The quantity of the new item is open for input.
        EXPECT_EQ(f.gridStavki()->currentIndex().column(), kolona(f, "Sit_Kolicina"));
    }
    const int z = zaglavlje(KT::TREB, 9);
    Sql::izvrsi(db(), s("UPDATE Zag_Treb SET Ztr_Proknjizeno_Rob = -1 WHERE Ztr_Id = :z"),
                {{s("z"), z}});
    RegistarTrebovanja f(KT::TREB);
    f.postaviJedan(z);
    f.Show();
    f.DodajStavku();
    EXPECT_EQ(poslednja(), s("Trebovanje je proknji`eno!"));
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Stv_Treb WHERE Ztr_Id = :z"), {{s("z"), z}}), 0);
}

// What the item grid shows and takes: a posted document's grid is closed except the loan's;
// the storekeeper's internal requisition hides values and prices; "IR STARA SIFRA" adds the old
// code to the name (none without one); a chosen article type leaves out the internal requisition's
// other items.
TEST_F(TrebovanjaRegistarDb, PrikazStavki) {
    const int rob = roba(s("A1"));
    const int drugi = roba(s("B1"));
    Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Stara_Sifra = 'S-9' WHERE Rob_Id = :r"),
                {{s("r"), rob}});
    const int tip =
        id("INSERT INTO Tipovi_Roba (Tr_NAZIV, Tr_Oznaka) VALUES ('Alat', 'A') "
           "RETURNING Tr_Id");
    Sql::izvrsi(db(), s("UPDATE Roba SET Tr_Id = :t WHERE Rob_Id = :r"),
                {{s("t"), tip}, {s("r"), drugi}});
    struct Slucaj {
        const char* opis;
        KT kod;
        bool proknjizen, sakriti, staraSifra;
        int trId;
        bool otvoren;
        QStringList nazivi;
        bool ceneVidljive;
    } const slucajevi[] = {
        {"trebovanje", KT::TREB, false, false, false, 0, true, {s("A1"), s("B1")}, true},
        {"proknjizeno trebovanje",
         KT::TREB,
         true,
         false,
         false,
         0,
         false,
         {s("A1"), s("B1")},
         true},
        {"proknjizen revers", KT::REV, true, false, false, 0, true, {s("A1"), s("B1")}, true},
        {"magacioner", KT::INTR, false, true, false, 0, true, {s("A1"), s("B1")}, false},
        {"stara sifra", KT::INTR, false, false, true, 0, true, {s("A1 (S-9)"), s("B1")}, true},
        {"tip robe", KT::INTR, false, false, false, -1, true, {s("B1")}, true},
    };
    int rbr = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const VrstaTrebovanja& v = vrstaTrebovanja(c.kod);
        const int z = zaglavlje(c.kod, ++rbr);
        stavka(c.kod, z, rob, 1, 3.333, 99.99);
        stavka(c.kod, z, drugi, 2, 7.5, 12.40);
        if (c.proknjizen)
            Sql::izvrsi(db(),
                        s("UPDATE ") + QLatin1String(v.zaglavlje) + s(" SET ") +
                            kolonaZaglavlja(v, "_Proknjizeno_Rob = -1 WHERE ") +
                            kolonaZaglavlja(v, "_Id = :z"),
                        {{s("z"), z}});
        sesija().blnIRStaraSifra = c.staraSifra;
        RegistarTrebovanja f(c.kod);
        f.blnSakritiCene = c.sakriti;
        f.sel.trId = c.trId < 0 ? tip : 0;
        f.postaviJedan(z);
        f.Show();
        RecordSetModel* m = modRs::ModelGrida(f.gridStavki());
        QStringList nazivi;
        for (int r = 0; r < m->rowCount(); ++r)
            nazivi << m->index(r, kolona(f, "Rob_Naziv")).data(Qt::EditRole).toString();
        EXPECT_EQ(nazivi, c.nazivi);
        EXPECT_EQ(f.gridStavki()->editTriggers() != QAbstractItemView::NoEditTriggers, c.otvoren);
        const QString cena = QLatin1String(v.s) + s("_Cena");
        EXPECT_EQ(f.gridStavki()->isColumnHidden(kolona(f, cena.toLatin1().constData())),
                  !c.ceneVidljive);
        EXPECT_NEAR(f.vrednost(kolonaZaglavlja(v, "_Vrednost")).toDouble(),
                    3.333 * 99.99 + 7.5 * 12.40, 1e-9);
    }
    sesija().blnIRStaraSifra = false;
}

// The cell buttons reached as the grid raises them.
struct RegistarSaDugmadima : RegistarTrebovanja {
    using RegistarTrebovanja::DugmeStavke;
    using RegistarTrebovanja::RegistarTrebovanja;
};

// The article's button changes it through the kind's chooser: a requisition at the chooser's
// average, not on an item with a serial number; a loan without a lager takes the article
// chooser's, the same one too, its prices kept; a posted document refuses. The serial-number
// chooser opens after adding only where the firm keeps serial numbers.
TEST_F(TrebovanjaRegistarDb, DugmadStavki) {
    const int a = roba(s("A1")), b = roba(s("B1"));
    izabrana = b;
    int robaIzbor = 0;
    QStringList serijski;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* izbor = qobject_cast<F_Slg_Izbor*>(o)) {
            izbor->rez.Rob_Id = izabrana;
            izbor->rez.Pros_cen = 55.55;
            izbor->rez.Prod_Cen = 66.66;
        }
        if (auto* izbor = qobject_cast<F_Roba_Izbor*>(o)) {
            ++robaIzbor;
            izbor->rez.Rob_Id = a;
        }
        if (o->objectName() == QLatin1String("F_Serijski_Brojevi_Izbor"))
            serijski << o->property("strDok").toString();
        if (auto* sel = qobject_cast<SelekcijaTrebovanja*>(o)) sel->blnSelektovati = true;
        return 1;
    });
    const auto cena = [this](KT k, int sId) {
        const VrstaTrebovanja& v = vrstaTrebovanja(k);
        return Sql::upit(db(),
                         s("SELECT Rob_Id, ") + kolonaStavke(v, "_Cena FROM ") +
                             QLatin1String(v.stavke) + s(" WHERE ") + kolonaStavke(v, "_Id = :i"),
                         {{s("i"), sId}});
    };
    {
        const int z = zaglavlje(KT::TREB, 1);
        const int st = stavka(KT::TREB, z, a, 1, 3.333, 99.99);
        RegistarSaDugmadima f(KT::TREB);
        f.postaviJedan(z);
        f.Show();
        const int roba = 3;
        ASSERT_EQ(f.opis().koloneStavki[roba].polje.toLower(), s("rob_naziv"));
        f.DugmeStavke(roba);
        RecordSet r = cena(KT::TREB, st);
        EXPECT_EQ(r.value(s("Rob_Id")).toInt(), b);
        EXPECT_DOUBLE_EQ(r.value(s("Str_Cena")).toDouble(), 55.55);
        EXPECT_NEAR(f.vrednost(s("Ztr_Vrednost")).toDouble(), 3.333 * 55.55, 1e-9);
        // Adding: the serial-number chooser only in a firm with serial numbers.
        f.DodajStavku();
        EXPECT_TRUE(serijski.isEmpty());
        sesija().blnSerijskiBrojevi = true;
        f.DodajStavku();
        sesija().blnSerijskiBrojevi = false;
        EXPECT_EQ(serijski, QStringList{s("TREB")});
        Sql::izvrsi(db(), s("UPDATE Zag_Treb SET Ztr_Proknjizeno_Rob = -1 WHERE Ztr_Id = :z"),
                    {{s("z"), z}});
        izabrana = a;
        f.DugmeStavke(roba);
        EXPECT_EQ(poslednja(), s("Dokument je proknji`en"));
        EXPECT_EQ(cena(KT::TREB, st).value(s("Rob_Id")).toInt(), b);
    }
    {
        const int z = zaglavlje(KT::REV, 1, 0);
        const int st = stavka(KT::REV, z, a, 1, 7.5, 12.40);
        RegistarSaDugmadima f(KT::REV);
        f.postaviJedan(z);
        f.Show();
        f.DugmeStavke(2);
        EXPECT_EQ(robaIzbor, 1);
        RecordSet r = cena(KT::REV, st);
        EXPECT_EQ(r.value(s("Rob_Id")).toInt(), a);
        EXPECT_DOUBLE_EQ(r.value(s("Srv_Cena")).toDouble(), 12.40);
    }
}

// Deleting: a posted document is refused; where serial numbers are kept a requisition or
// handover with items waits for them to go, the others go with their items; only "Da"
// deletes. Unposting from stock is refused for a requisition, handover or loan posted to the
// ledger, not for an internal requisition.
TEST_F(TrebovanjaRegistarDb, BrisanjeIRasknjizavanje) {
    const int rob = roba(s("A1"));
    struct Slucaj {
        const char* opis;
        KT kod;
        bool proknjizen, serijski;
        int odgovor;
        const char* poruka;
        bool obrisan;
    } const slucajevi[] = {
        {"proknjizeno", KT::TREB, true, false, modOpsti::IzlazDa, "Dokument je proknji`en", false},
        {"serijski brojevi", KT::TREB, false, true, modOpsti::IzlazDa,
         "Dokument ima stavke. Obri{ite prvo stavke.", false},
        {"predajnica sa stavkama", KT::PRED, false, true, modOpsti::IzlazDa,
         "Dokument ima stavke. Obri{ite prvo stavke.", false},
        {"interno sa stavkama", KT::INTR, false, true, modOpsti::IzlazDa, "Jeste li sigurni?",
         true},
        {"ne", KT::TREB, false, false, modOpsti::IzlazNe, "Jeste li sigurni?", false},
        {"da", KT::TREB, false, false, modOpsti::IzlazDa, "Jeste li sigurni?", true},
    };
    int rbr = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const VrstaTrebovanja& v = vrstaTrebovanja(c.kod);
        const int z = zaglavlje(c.kod, ++rbr);
        stavka(c.kod, z, rob, 1, 3.333, 99.99);
        if (c.proknjizen)
            Sql::izvrsi(db(),
                        s("UPDATE ") + QLatin1String(v.zaglavlje) + s(" SET ") +
                            kolonaZaglavlja(v, "_Proknjizeno_Rob = -1 WHERE ") +
                            kolonaZaglavlja(v, "_Id = :z"),
                        {{s("z"), z}});
        sesija().blnSerijskiBrojevi = c.serijski;
        RegistarTrebovanja f(c.kod);
        f.postaviJedan(z);
        f.Show();
        poruke.poruke.clear();
        poruke.odgovori = {c.odgovor};
        f.Komanda(s("Brisi"));
        sesija().blnSerijskiBrojevi = false;
        EXPECT_EQ(poslednja(), QLatin1String(c.poruka));
        EXPECT_EQ(id(s("SELECT COUNT(*) FROM ") + QLatin1String(v.zaglavlje) + s(" WHERE ") +
                         kolonaZaglavlja(v, "_Id = :z"),
                     {{s("z"), z}}),
                  c.obrisan ? 0 : 1);
        EXPECT_EQ(f.brojRedova(), c.obrisan ? 0 : 1);
    }
    for (KT k : {KT::TREB, KT::PRED, KT::REV, KT::INTR}) {
        const VrstaTrebovanja& v = vrstaTrebovanja(k);
        SCOPED_TRACE(v.kod);
        const int z = zaglavlje(k, ++rbr);
        Sql::izvrsi(db(),
                    s("UPDATE ") + QLatin1String(v.zaglavlje) + s(" SET ") +
                        kolonaZaglavlja(v, "_Proknjizeno_Rob = -1, ") +
                        kolonaZaglavlja(v, "_Proknjizeno_Fin = -1 WHERE ") +
                        kolonaZaglavlja(v, "_Id = :z"),
                    {{s("z"), z}});
        RegistarTrebovanja f(k);
        f.postaviJedan(z);
        f.Show();
        poruke.poruke.clear();
        f.RasknjizavanjeIzRobnog();
        const bool odbijeno = k != KT::INTR;
        const QString finansijsko =
            QLatin1String(registarVrste(k).proknjizenFin ? registarVrste(k).proknjizenFin : "");
        EXPECT_EQ(!poruke.poruke.empty() && poruke.poruke.front().tekst == finansijsko, odbijeno);
    }
}

// "Proknjizi SVE u robno" from the third of five documents: requisitions ask per document
// ("Da" posts, "Ne" skips, "Odustajem" ends), the loan posts the rest without questions and
// goes to the first row, the discharge's "Storniranje" posts the rest; documents above the
// current row are not visited.
TEST_F(TrebovanjaRegistarDb, KnjizenjeSvih) {
    const int rob = roba(s("A1"));
    pozicija(rob, 1000, 99.99, 0);
    struct Slucaj {
        KT kod;
        const char* meni;
        std::deque<int> odgovori;
        std::vector<int> proknjizeni;  // rows, from 1
        int tekuci;                    // the current row after, from 1
    } const slucajevi[] = {
        {KT::TREB,
         "mnuProknjiziSveURobno",
         {modOpsti::IzlazDa, modOpsti::IzlazDa, modOpsti::IzlazDa},
         {3, 4, 5},
         3},
        {KT::TREB,
         "mnuProknjiziSveURobno",
         {modOpsti::IzlazDa, modOpsti::IzlazNe, modOpsti::IzlazOdustajem},
         {3},
         3},
        {KT::PRED, "mnuProknjiziSveURobno", {modOpsti::IzlazNe, modOpsti::IzlazDa}, {4}, 3},
        {KT::REV, "mnuProknjiziSveURobno", {}, {3, 4, 5}, 1},
        {KT::RAZD, "mnuStorniranje", {}, {3, 4, 5}, 3},
    };
    for (const Slucaj& c : slucajevi) {
        const VrstaTrebovanja& v = vrstaTrebovanja(c.kod);
        SCOPED_TRACE(v.kod);
        Sql::izvrsi(db(), s("DELETE FROM ") + QLatin1String(v.stavke));
        Sql::izvrsi(db(), s("DELETE FROM Dnevnik"));
        Sql::izvrsi(db(), s("DELETE FROM ") + QLatin1String(v.zaglavlje));
        std::vector<int> ids;
        for (int i = 1; i <= 5; ++i) {
            ids.push_back(zaglavlje(c.kod, i));
            stavka(c.kod, ids.back(), rob, 1, c.kod == KT::RAZD ? 0 : 1.5, 99.99);
        }
        RegistarTrebovanja f(c.kod);
        f.Show();
        ASSERT_EQ(f.brojRedova(), 5);
        f.PostaviRed(2);
        poruke.poruke.clear();
        poruke.odgovori = c.odgovori;
        f.findChild<QAction*>(QLatin1String(c.meni))->trigger();
        std::vector<int> proknjizeni;
        for (int i = 0; i < 5; ++i)
            if (id(s("SELECT ") + kolonaZaglavlja(v, "_Proknjizeno_Rob FROM ") +
                       QLatin1String(v.zaglavlje) + s(" WHERE ") + kolonaZaglavlja(v, "_Id = :z"),
                   {{s("z"), ids[size_t(i)]}}) != 0)
                proknjizeni.push_back(i + 1);
        EXPECT_EQ(proknjizeni, c.proknjizeni);
        EXPECT_EQ(f.tekuciRed() + 1, c.tekuci);
        if (!c.odgovori.empty()) {
            EXPECT_EQ(poruke.poruke.front().tekst,
                      QLatin1String(registarVrste(c.kod).proknjizitiBr) + s("3"));
            EXPECT_EQ(poruke.poruke.front().tip, 5);
        }
    }
}

// A copy: the requisition's clears its reversal mark, the handover's keeps it; unposted, the
// next ordinal, the source's number; the change dialog opens on it.
TEST_F(TrebovanjaRegistarDb, Kopiranje) {
    const int rob = roba(s("A1"));
    for (KT k : {KT::TREB, KT::PRED}) {
        const VrstaTrebovanja& v = vrstaTrebovanja(k);
        SCOPED_TRACE(v.kod);
        const int z = zaglavlje(k, 1);
        stavka(k, z, rob, 1, 3.333, 99.99);
        Sql::izvrsi(db(),
                    s("UPDATE ") + QLatin1String(v.zaglavlje) + s(" SET ") +
                        kolonaZaglavlja(v, "_Storno = -1, ") +
                        kolonaZaglavlja(v, "_Proknjizeno_Rob = -1 WHERE ") +
                        kolonaZaglavlja(v, "_Id = :z"),
                    {{s("z"), z}});
        RegistarTrebovanja f(k);
        f.postaviJedan(z);
        f.Show();
        EXPECT_EQ(f.findChild<QAction*>(s("mnuKopiranje"))->text(),
                  QLatin1String(registarVrste(k).natpisKopije));
        f.Kopiraj();
        const RecordSet kopija = Sql::upit(db(),
                                           s("SELECT * FROM ") + QLatin1String(v.zaglavlje) +
                                               s(" WHERE ") + kolonaZaglavlja(v, "_Id <> :z"),
                                           {{s("z"), z}});
        ASSERT_FALSE(kopija.Eof());
        EXPECT_EQ(
            modStandardneFunkcije::DajLogickoPolja(kopija.value(kolonaZaglavlja(v, "_Storno"))),
            k != KT::TREB);
        EXPECT_FALSE(modStandardneFunkcije::DajLogickoPolja(
            kopija.value(kolonaZaglavlja(v, "_Proknjizeno_Rob"))));
        EXPECT_EQ(kopija.value(kolonaZaglavlja(v, "_Br_Dok")).toString(), s("1/26"));
        EXPECT_EQ(f.tekuciId(), kopija.value(kolonaZaglavlja(v, "_Id")).toInt());
        EXPECT_DOUBLE_EQ(
            broj(s("SELECT SUM(") + kolonaStavke(v, "_Kolicina) FROM ") + QLatin1String(v.stavke)),
            2 * 3.333);
    }
}

// The account suffix of the ledger posting: the work order's number of a requisition under
// "KAMBOR", else none.
struct RegistarSaSufiksom : RegistarTrebovanja {
    using RegistarTrebovanja::RegistarTrebovanja;
    using RegistarTrebovanja::SufiksKonta;
};

TEST_F(TrebovanjaRegistarDb, SufiksKonta) {
    const int nalog =
        id("INSERT INTO Zag_Nal (Kom_Id, Znl_Br_Dok) VALUES (1, 'RN-5') RETURNING Znl_Id");
    const int sa = zaglavlje(KT::TREB, 1), bez = zaglavlje(KT::TREB, 2);
    Sql::izvrsi(db(), s("UPDATE Zag_Treb SET Znl_Id = :n WHERE Ztr_Id = :z"),
                {{s("n"), nalog}, {s("z"), sa}});
    struct Slucaj {
        const char* tip;
        int id;
        const char* sufiks;
    } const slucajevi[] = {{"KAMBOR", sa, "RN-5"}, {"KAMBOR", bez, ""}, {"", sa, ""}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.tip);
        sesija().strTipIR = QLatin1String(c.tip);
        RegistarSaSufiksom f(KT::TREB);
        EXPECT_EQ(f.SufiksKonta(c.id), QLatin1String(c.sufiks));
    }
    sesija().strTipIR.clear();
    // A handover has none.
    sesija().strTipIR = s("KAMBOR");
    EXPECT_EQ(RegistarSaSufiksom(KT::PRED).SufiksKonta(sa), QString());
    sesija().strTipIR.clear();
}

// A reversal of a posted document: an unposted copy marked as a reversal with its quantities
// negated (a requisition's scrap too, a handover's kept), made current; a document not posted
// or itself a reversal is not reversed, and nothing is asked.
TEST_F(TrebovanjaRegistarDb, Storniranje) {
    const int rob = roba(s("A1"));
    struct Slucaj {
        const char* opis;
        KT kod;
        bool proknjizen, storno;
        double kolicina, skart;  // of the reversal; 0 0: none made
    } const slucajevi[] = {
        {"trebovanje", KT::TREB, true, false, -5, -1},
        {"predajnica", KT::PRED, true, false, -5, 1},
        {"interno", KT::INTR, true, false, -5, 0},
        {"nije proknjizeno", KT::TREB, false, false, 0, 0},
        {"storno", KT::PRED, true, true, 0, 0},
    };
    int rbr = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const VrstaTrebovanja& v = vrstaTrebovanja(c.kod);
        Sql::izvrsi(db(), s("DELETE FROM ") + QLatin1String(v.stavke));
        Sql::izvrsi(db(), s("DELETE FROM ") + QLatin1String(v.zaglavlje));
        const int z = zaglavlje(c.kod, ++rbr);
        const int st = stavka(c.kod, z, rob, 1, 5, 99.99);
        if (v.skart)
            Sql::izvrsi(db(),
                        s("UPDATE ") + QLatin1String(v.stavke) + s(" SET ") +
                            kolonaStavke(v, "_Skart = 1 WHERE ") + kolonaStavke(v, "_Id = :s"),
                        {{s("s"), st}});
        Sql::izvrsi(db(),
                    s("UPDATE ") + QLatin1String(v.zaglavlje) + s(" SET ") +
                        kolonaZaglavlja(v, "_Proknjizeno_Rob = :p, ") +
                        kolonaZaglavlja(v, "_Storno = :s WHERE ") + kolonaZaglavlja(v, "_Id = :z"),
                    {{s("p"), c.proknjizen ? -1 : 0}, {s("s"), c.storno ? -1 : 0}, {s("z"), z}});
        RegistarTrebovanja f(c.kod);
        f.Show();
        poruke.poruke.clear();
        poruke.odgovori = {modOpsti::IzlazDa};
        f.findChild<QAction*>(s("mnuStorniranje"))->trigger();
        const RecordSet n =
            Sql::upit(db(),
                      s("SELECT z.*, s.* FROM ") + QLatin1String(v.zaglavlje) + s(" z JOIN ") +
                          QLatin1String(v.stavke) + s(" s ON s.") + kolonaZaglavlja(v, "_Id = z.") +
                          kolonaZaglavlja(v, "_Id WHERE z.") + kolonaZaglavlja(v, "_Id <> :z"),
                      {{s("z"), z}});
        if (c.kolicina == 0) {
            EXPECT_TRUE(n.Eof());
            EXPECT_TRUE(poruke.poruke.empty());
            continue;
        }
        ASSERT_FALSE(n.Eof());
        EXPECT_EQ(poslednja(), s("Jeste li sigurni da `elite stornirati dokument?"));
        EXPECT_DOUBLE_EQ(n.value(kolonaStavke(v, "_Kolicina")).toDouble(), c.kolicina);
        if (v.skart) {
            EXPECT_DOUBLE_EQ(n.value(kolonaStavke(v, "_Skart")).toDouble(), c.skart);
        }
        EXPECT_TRUE(modStandardneFunkcije::DajLogickoPolja(n.value(kolonaZaglavlja(v, "_Storno"))));
        EXPECT_FALSE(modStandardneFunkcije::DajLogickoPolja(
            n.value(kolonaZaglavlja(v, "_Proknjizeno_Rob"))));
        EXPECT_EQ(f.tekuciId(), n.value(kolonaZaglavlja(v, "_Id")).toInt());
    }
}

// The selection lines of the list print in their order: the work order after the period in
// requisitions, before it in handovers; a period with only its end begins with "Do: "; nothing
// selected, no lines.
TEST_F(TrebovanjaRegistarDb, LinijeSelekcije) {
    const int nalog =
        id("INSERT INTO Zag_Nal (Kom_Id, Znl_Br_Dok) VALUES (1, 'RN-3') RETURNING Znl_Id");
    const auto linije = [](const RecordSet& rs) {
        QStringList l;
        for (RecordSet r = rs.Clone(); !r.Eof(); r.MoveNext())
            l << r.value(s("labela")).toString() + r.value(s("Tekst")).toString();
        return l;
    };
    RegistarTrebovanja t(KT::TREB);
    t.sel = {.doDana = QDate(2026, 6, 30), .zlgId = lager, .ojId = oj, .znlId = nalog};
    EXPECT_EQ(linije(t.LinijeSelekcije()),
              (QStringList{s("Lager:Prodavnica"), s("Ogranizaciona jedinica:Servis"),
                           s("Za razdoblje:Do: 30.06.2026"), s("Radni nalog br: RN-3")}));
    RegistarTrebovanja p(KT::PRED);
    p.sel = {.od = QDate(2026, 1, 1), .doDana = QDate(2026, 6, 30), .znlId = nalog};
    EXPECT_EQ(
        linije(p.LinijeSelekcije()),
        (QStringList{s("Radni nalog br:RN-3"), s("Za razdoblje:Od: 01.01.2026  Do: 30.06.2026")}));
    RegistarTrebovanja r(KT::REV);
    r.sel = {.znlId = nalog};
    EXPECT_TRUE(linije(r.LinijeSelekcije()).isEmpty());
}

// Forced posting sets the flag alone (no journal row), checked when it runs: in service mode,
// and for a loan also while the user is away.
TEST_F(TrebovanjaRegistarDb, NasilnoKnjizenje) {
    struct Slucaj {
        KT kod;
        bool servis, prisutan, proknjizen;
    } const slucajevi[] = {
        {KT::TREB, true, true, true},
        {KT::TREB, false, false, false},
        {KT::REV, false, false, true},
        {KT::REV, false, true, false},
    };
    const bool prisutan = sesija().blnPrisutan;
    int rbr = 0;
    for (const Slucaj& c : slucajevi) {
        const VrstaTrebovanja& v = vrstaTrebovanja(c.kod);
        SCOPED_TRACE(v.kod);
        SCOPED_TRACE(c.servis);
        const int z = zaglavlje(c.kod, ++rbr);
        sesija().blnServisniRezim = c.servis;
        sesija().blnPrisutan = c.prisutan;
        RegistarTrebovanja f(c.kod);
        f.postaviJedan(z);
        f.Show();
        EXPECT_EQ(f.findChild<QAction*>(s("mnuNasilnoKnjizenje"))->isVisible(), c.proknjizen);
        f.NasilnoKnjizenje();
        EXPECT_EQ(id(s("SELECT ") + kolonaZaglavlja(v, "_Proknjizeno_Rob FROM ") +
                         QLatin1String(v.zaglavlje) + s(" WHERE ") + kolonaZaglavlja(v, "_Id = :z"),
                     {{s("z"), z}}) != 0,
                  c.proknjizen);
        EXPECT_EQ(f.vrednost(kolonaZaglavlja(v, "_Proknjizeno_Rob")).toInt() != 0, c.proknjizen);
    }
    sesija().blnServisniRezim = false;
    sesija().blnPrisutan = prisutan;
    EXPECT_EQ(id("SELECT COUNT(*) FROM Dnevnik"), 0);
}

}  // namespace

// A requisition of 3.333 @ 99.99 and 7.5 @ 12.40 goes to the ledger as one voucher balanced to
// the cent (426.27 each side), posted to stock first or not; posted again it warns and writes
// nothing; unposted it leaves no voucher line, and unposted again it warns; posting every listed
// one asks per document and offers no voucher.
TEST_F(TrebovanjaRegistarDb, KnjizenjeUFinansijsko) {
    clsKonta konta;
    const int trosak = konta.Dodaj(s("5110"), s("Materijal"), {}, false, false, false);
    const int zaliha = konta.Dodaj(s("1010"), s("Zalihe"), {}, false, false, false);
    const int dokId = id("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'TREB'");
    clsShemeKnjizenja sh;
    const int zh = sh.Dodaj(dokId);
    ASSERT_GT(zh, 0);
    const int ke = id(s("SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND Ke_Naziv = "
                        "'ROBA - NABAVNA VREDNOST'"),
                      {{s("d"), dokId}});
    for (const auto& [kon, dug] : {std::pair{trosak, true}, std::pair{zaliha, false}}) {
        clsShemeKnjizenja::Stavka st;
        st.Kon_Id = kon;
        st.Ke_Id = ke;
        st.Sh_Dugovna = dug;
        st.Sh_Potrazna = !dug;
        st.Sh_Predznak = s("+");
        ASSERT_GT(sh.DodajStavku(zh, st), 0);
    }
    const int a = roba(s("A1")), b = roba(s("B2"));
    pozicija(a, 100, 99.99, 0);
    pozicija(b, 100, 12.40, 0);
    for (const bool uRobno : {true, false}) {
        SCOPED_TRACE(uRobno ? "proknjizeno u robno" : "samo u finansijsko");
        Sql::izvrsi(db(), s("DELETE FROM Stv_Treb"));
        Sql::izvrsi(db(), s("DELETE FROM Zag_Treb"));
        const int z = zaglavlje(KT::TREB, 1);
        stavka(KT::TREB, z, a, 1, 3.333, 99.99);
        stavka(KT::TREB, z, b, 2, 7.5, 12.40);
        RegistarTrebovanja f(KT::TREB);
        f.Show();
        ASSERT_EQ(f.brojRedova(), 1);
        f.PostaviRed(0);
        if (uRobno) {
            f.KnjizenjeURobno();
            ASSERT_NE(
                id(s("SELECT Ztr_Proknjizeno_Rob FROM Zag_Treb WHERE Ztr_Id = :z"), {{s("z"), z}}),
                0);
        }
        f.ProknjiziUFinansijsko();
        EXPECT_NE(
            id(s("SELECT Ztr_Proknjizeno_Fin FROM Zag_Treb WHERE Ztr_Id = :z"), {{s("z"), z}}), 0);
        const int zkn = id(s("SELECT Zkn_Id FROM Zag_Kn WHERE Dok_Ident = :z"), {{s("z"), z}});
        ASSERT_GT(zkn, 0);
        const auto zbir = [&](const char* sql) {
            return Sql::skalar(db(), s(sql), {{s("z"), zkn}}).toDouble();
        };
        EXPECT_NEAR(zbir("SELECT SUM(Skn_Duguje) FROM Stv_Kn WHERE Zkn_Id = :z"), 426.27, 1e-9);
        EXPECT_NEAR(zbir("SELECT SUM(Skn_Potrazuje) FROM Stv_Kn WHERE Zkn_Id = :z"), 426.27, 1e-9);
        EXPECT_NEAR(zbir("SELECT SUM(s.Skn_Potrazuje) FROM Stv_Kn s JOIN Konta k ON k.Kon_Id = "
                         "s.Kon_Id WHERE s.Zkn_Id = :z AND k.Kon_Konto = '1010'"),
                    426.27, 1e-9);

        poruke.poruke.clear();
        f.ProknjiziUFinansijsko();
        ASSERT_FALSE(poruke.poruke.empty());
        EXPECT_EQ(poruke.poruke.front().tekst, s("Dokument je ve} proknji`en"));
        EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Kn"), 1);

        f.RasknjiziIzFinansijskog();
        EXPECT_EQ(
            id(s("SELECT Ztr_Proknjizeno_Fin FROM Zag_Treb WHERE Ztr_Id = :z"), {{s("z"), z}}), 0);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Kn"), 0);
        poruke.poruke.clear();
        f.RasknjiziIzFinansijskog();
        ASSERT_FALSE(poruke.poruke.empty());
        EXPECT_EQ(poruke.poruke.front().tekst, s("Dokument nije proknji`en"));

        // Posting every listed one asks per document and offers no voucher.
        poruke.poruke.clear();
        poruke.odgovori = {modOpsti::IzlazDa};
        f.ProknjiziSveUFinansijsko();
        EXPECT_NEAR(broj(s("SELECT SUM(Skn_Duguje) FROM Stv_Kn")), 426.27, 1e-9);
        std::vector<QString> pitanja;
        for (const auto& p : poruke.poruke) pitanja.push_back(p.tekst);
        EXPECT_EQ(pitanja, std::vector<QString>{
                               QLatin1String(registarVrste(KT::TREB).proknjizitiBr) + s("1")});
        f.RasknjiziIzFinansijskog();
        Sql::izvrsi(db(), s("DELETE FROM Zag_Kn"));
        if (uRobno) f.RasknjizavanjeIzRobnog();
    }
}

// A reversal is whole or nothing: with each data call in turn failing, either no document is
// added and the tables are as before, or the one reversal is there with every line negated.
TEST_F(TrebovanjaRegistarDb, StorniranjeCeloIliNista) {
    const int a = roba(s("A1")), b = roba(s("B2"));
    const int z = zaglavlje(KT::TREB, 1);
    stavka(KT::TREB, z, a, 1, 3.333, 99.99);
    const int drugi = stavka(KT::TREB, z, b, 2, 7.5, 12.40);
    Sql::izvrsi(db(), s("UPDATE Stv_Treb SET Str_Skart = 1 WHERE Str_Id = :s"), {{s("s"), drugi}});
    Sql::izvrsi(db(), s("UPDATE Zag_Treb SET Ztr_Proknjizeno_Rob = -1 WHERE Ztr_Id = :z"),
                {{s("z"), z}});
    const QStringList tabele{s("Zag_Treb"), s("Stv_Treb")};
    const QString pre = test::otisakTabela(db(), tabele);
    bool prosla = false;
    int pale = 0;  // runs with a failed call
    for (int n = 1; n < 400 && !prosla; ++n) {
        SCOPED_TRACE(n);
        RegistarTrebovanja f(KT::TREB);
        f.Show();
        ASSERT_EQ(f.tekuciId(), z);
        poruke.odgovori = {modOpsti::IzlazDa};
        TestKuka::resetuj();
        TestKuka::postavi(n);
        try {
            f.Storniraj();
        } catch (const std::exception&) {
        }
        prosla = TestKuka::brojTacaka() < n;
        TestKuka::resetuj();
        const int storno = id(s("SELECT COALESCE(MAX(Ztr_Id), 0) FROM Zag_Treb WHERE Ztr_Id <> :z"),
                              {{s("z"), z}});
        if (storno == 0) {
            ++pale;
            EXPECT_FALSE(prosla);
            ASSERT_EQ(test::otisakTabela(db(), tabele), pre);
            continue;
        }
        EXPECT_NE(id(s("SELECT Ztr_Storno FROM Zag_Treb WHERE Ztr_Id = :z"), {{s("z"), storno}}),
                  0);
        std::vector<std::pair<double, double>> linije;
        for (RecordSet r = Sql::upit(db(),
                                     s("SELECT Str_Kolicina, Str_Skart FROM Stv_Treb WHERE Ztr_Id "
                                       "= :z ORDER BY Str_Red_Br"),
                                     {{s("z"), storno}});
             !r.Eof(); r.MoveNext())
            linije.emplace_back(r.value(0).toDouble(), r.value(1).toDouble());
        const std::vector<std::pair<double, double>> negirane{{-3.333, 0}, {-7.5, -1}};
        ASSERT_EQ(linije, negirane);
        if (prosla) break;
        Sql::izvrsi(db(), s("DELETE FROM Stv_Treb WHERE Ztr_Id = :z"), {{s("z"), storno}});
        Sql::izvrsi(db(), s("DELETE FROM Zag_Treb WHERE Ztr_Id = :z"), {{s("z"), storno}});
    }
    EXPECT_TRUE(prosla);
    EXPECT_GT(pale, 3);  // the guard, the header and each line failed in turn
}

// The handover register's requisition from its bills: a product without a bill is named under
// "Predajnica" and nothing is made; a posted handover is left alone; only handovers have it.
TEST_F(TrebovanjaRegistarDb, TrebovanjeIzPredajnice) {
    EXPECT_EQ(RegistarTrebovanja(KT::TREB).findChild<QAction*>(s("mnuPravljenjeTrebovanja")),
              nullptr);
    const int rob = roba(s("A1"));
    const int z = zaglavlje(KT::PRED, 1);
    stavka(KT::PRED, z, rob, 1, 3.333, 99.99);
    for (const bool proknjizena : {false, true}) {
        SCOPED_TRACE(proknjizena);
        Sql::izvrsi(db(), s("UPDATE Zag_Pred SET Zpr_Proknjizeno_Rob = :p WHERE Zpr_Id = :z"),
                    {{s("p"), proknjizena ? -1 : 0}, {s("z"), z}});
        RegistarTrebovanja f(KT::PRED);
        f.Show();
        ASSERT_EQ(f.tekuciId(), z);
        poruke.poruke.clear();
        f.findChild<QAction*>(s("mnuPravljenjeTrebovanja"))->trigger();
        EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Treb"), 0);
        if (proknjizena) {
            EXPECT_TRUE(poruke.poruke.empty());
            continue;
        }
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].naslov, s("Predajnica"));
        EXPECT_EQ(poruke.poruke[0].tekst, s("Proizvod: A1 nema sastavnicu!!!"));
    }
}
