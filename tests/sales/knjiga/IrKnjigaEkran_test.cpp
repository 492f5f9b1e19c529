// The book screen of outgoing invoices over a seeded book: the first selection with its
// defaults and a caller's contract (cancelled: the screen closes unseen), the series panel, the
// four views' columns, the filter boxes (box 0 the exact ordinal), totals back on the same
// invoice and none for the currency view, the service-mode entry, a refreshed row, and the two
// prints drawn from the view.
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "sales/knjiga/F_IR_Knjiga_Sel.h"
#include "sales/knjiga/F_Ir_Knjiga.h"
#include "tests/sales/knjiga/KnjigaIR.h"
#include "tests/ui/forma/KukeRegistra.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <memory>

using namespace zorel;

namespace {

class IrKnjigaEkranDb : public test::KnjigaIRDb {
  protected:
    void SetUp() override {
        KnjigaIRDb::SetUp();
        sesija().lngKomId = 1;
        // 12 at 20 % with cents, 112 with two revenue lines (one from 3.333 at 99.99), a
        // foreign one and one of another year.
        r12 = racun({.redBr = 12,
                     .brDok = "0012/26",
                     .pl = kupac,
                     .porId = test::kPor20,
                     .vrednost = 120.50,
                     .porez = 20.08});
        r112 = racun({.redBr = 112,
                      .brDok = "0112/26",
                      .datum = dan(2026, 4, 2),
                      .pl = drugi,
                      .vrednost = 507.92,
                      .porez = 74.65,
                      .prihodi = {{test::kPor20, 399.92, 66.65, 3.333 * 99.99},
                                  {test::kPor8, 108.00, 8.00, 0}}});
        racun({.redBr = 5, .brDok = "0005/26", .pl = stranac, .vrednost = 90, .ino = -1});
        racun({.redBr = 1,
               .brDok = "0001/25",
               .datum = dan(2025, 5, 5),
               .pl = kupac,
               .vrednost = 10});
    }
    void TearDown() override {
        sesija().blnServisniRezim = false;
        sesija().lngKomId = 0;
        KnjigaIRDb::TearDown();
    }
    // The selection answered: `izmena` edits the dialog's values first; nullptr cancels.
    void selekcija(std::function<void(F_IR_Knjiga_Sel&)> izmena) {
        izbori[t("F_IR_Knjiga_Sel")].push_back([this, izmena](QObject* o) {
            auto* d = qobject_cast<F_IR_Knjiga_Sel*>(o);
            ASSERT_TRUE(d);
            predlog = {d->dtOd,      d->dtDo,     d->bytPlaceno, d->bytZalog,
                       d->blnStatus, d->lngUgoId, d->strUgo};
            if (!izmena) return;
            izmena(*d);
            d->blnSelektovati = true;
        });
    }
    static QStringList naslovi(const F_Ir_Knjiga& k) {
        QStringList l;
        const auto* m = k.grid()->model();
        const QHeaderView* h = k.grid()->horizontalHeader();
        for (int v = 0; v < m->columnCount(); ++v)
            if (const int i = h->logicalIndex(v); !k.grid()->isColumnHidden(i))
                l << m->headerData(i, Qt::Horizontal).toString();
        return l;
    }
    struct Predlog {
        QDateTime od, do_;
        int placeno = -1, zalog = -1;
        bool status = false;
        int ugo = 0;
        QString strUgo;
    } predlog;
    int r12 = 0, r112 = 0;
};

TEST_F(IrKnjigaEkranDb, OtvaranjePogledi) {
    test::KukeRegistra kuke;
    sesija().blnServisniRezim = true;
    selekcija([](F_IR_Knjiga_Sel&) {});
    F_Ir_Knjiga k;
    k.Show();
    ASSERT_TRUE(k.isVisible());
    EXPECT_EQ(predlog.od, dan(2026, 1, 1));
    EXPECT_EQ(predlog.do_, dan(2026, 12, 31));
    EXPECT_EQ(predlog.placeno, 2);
    EXPECT_EQ(predlog.zalog, 2);
    EXPECT_TRUE(predlog.status);
    EXPECT_EQ(k.windowTitle(), t("Knjiga izlaznih racuna"));
    EXPECT_EQ(k.findChild<QLabel*>(t("Panel2"))->text(), t("DOMAĆI RAČUNI"));
    EXPECT_TRUE(k.findChild<QAction*>(t("mnuRenumeracija"))->isVisible());
    // This year's domestic invoices, the last by ordinal current.
    ASSERT_EQ(k.brojRedova(), 2);
    EXPECT_EQ(k.vrednost(t("Zir_ID")).toInt(), r112);
    EXPECT_EQ(k.vrednost(t("Por_Stopa")).toString(), t("20,8"));
    EXPECT_EQ(k.vrednost(t("Pl_Naziv")).toString().left(10), t("Drugi,PIB:"));
    EXPECT_EQ(naslovi(k),
              (QStringList{"Rbr", "Broj - oznaka", "Datum", "Kupac", "Vrednost bez poreza",
                           "PDV stopa", "PDV", "Vrednost sa porezom", "Uplaćeno po računu", "Saldo",
                           "OJ", "PJ", "Sts", "Knj. fin", "Tip", "Zalog"}));

    // Box 0 is the exact ordinal: 12 is not 112; the others contain the text.
    k.PrikaziFilter(true);
    k.txtFilter(0)->setText(t("12"));
    ASSERT_EQ(k.brojRedova(), 1);
    EXPECT_EQ(k.vrednost(t("Zir_ID")).toInt(), r12);
    k.txtFilter(0)->clear();
    k.txtFilter(2)->setText(t("rug"));
    ASSERT_EQ(k.brojRedova(), 1);
    EXPECT_EQ(k.vrednost(t("Zir_ID")).toInt(), r112);
    k.txtFilter(2)->clear();
    EXPECT_EQ(k.brojRedova(), 2);

    // Totals over the shown rows, back on the invoice after; none for the currency view.
    k.PostaviRed(0);
    int sume = 0;
    QString polja;
    Registar::postaviSume([&](const Registar::IzlazListe& l) {
        ++sume;
        polja = l.sume;
        EXPECT_EQ(l.redovi.RecordCount(), 2);
    });
    k.Komanda(t("Sum"));
    EXPECT_EQ(sume, 1);
    EXPECT_TRUE(polja.contains(t("Zir_Vrednost")));
    EXPECT_EQ(k.vrednost(t("Zir_ID")).toInt(), r12);

    k.PrikaziTip(F_Ir_Knjiga::Prikaz::Likvidatura);
    EXPECT_EQ(naslovi(k), (QStringList{"Rbr", "Broj - oznaka", "Datum", "Valuta", "Kupac", "Val",
                                       "Vrednost bez poreza", "Vrednost sa porezom",
                                       "Uplaćeno po računu", "Iznos knjižnih odobrenja",
                                       "Preostalo za uplatu", "OJ", "Status", "Knj. fin"}));
    EXPECT_EQ(k.vrednost(t("Zir_ID")).toInt(), r12);
    k.Komanda(t("Sum"));
    EXPECT_EQ(sume, 2);
    k.PrikaziTip(F_Ir_Knjiga::Prikaz::Poreski);
    EXPECT_EQ(naslovi(k).at(8), t("Iznos  poreza po avansima"));
    EXPECT_EQ(naslovi(k).size(), 12);
    Registar::postaviSume({});
    k.close();
}

// The tooltips name F1 to F4 while F5 to F8 act; the commands still to come answer
// "Meni nije definisan", "Vidi" opens the entry for viewing.
TEST_F(IrKnjigaEkranDb, KomandeIMeniji) {
    selekcija([](F_IR_Knjiga_Sel&) {});
    F_Ir_Knjiga k;
    k.Show();
    const auto akcija = [&](const char* ime) { return k.findChild<QAction*>(QLatin1String(ime)); };
    EXPECT_EQ(akcija("Dodaj")->toolTip(), t("Dodaj (F1)"));
    EXPECT_EQ(akcija("Trazi")->toolTip(), t("Trazi (F8)"));
    EXPECT_EQ(akcija("tlbProsireni")->text(),
              t("3. KIR - za poreski obracun - po Privrednom savetniku"));
    EXPECT_EQ(akcija("tlbPoreskiPrikaz")->text(), t("3. Prikaz za obracun poreza"));
    // The correspondence entry has no form to open: nothing happens, nothing is said.
    poruke.poruke.clear();
    akcija("mnuPoslovnaKorespodencija")->trigger();
    EXPECT_TRUE(poruke.poruke.empty());
    prikazane.clear();
    QTest::keyClick(k.grid(), Qt::Key_F5);
    ASSERT_FALSE(prikazane.empty());
    EXPECT_EQ(prikazane.back(), t("F_Ir_Knjiga_Det"));
    QTest::keyClick(k.grid(), Qt::Key_F8);
    ASSERT_FALSE(prikazane.empty());
    EXPECT_EQ(prikazane.back(), t("F_Ir_Knjiga_Det"));
    k.close();
}

// The foreign book's settlement view is in the currency and has no totals.
TEST_F(IrKnjigaEkranDb, InostranaKnjiga) {
    test::KukeRegistra kuke;
    selekcija([](F_IR_Knjiga_Sel& d) { d.blnInostrani = true; });
    F_Ir_Knjiga k;
    k.Show();
    ASSERT_EQ(k.brojRedova(), 1);
    EXPECT_EQ(k.findChild<QLabel*>(t("Panel2"))->text(), t("INOSTRANI RAČUNI"));
    EXPECT_FALSE(k.findChild<QAction*>(t("mnuRenumeracija"))->isVisible());
    k.PrikaziTip(F_Ir_Knjiga::Prikaz::Likvidatura);
    QStringList polja;
    for (const modRs::KolonaGrida& kol : modRs::Kolone(k.grid()))
        if (kol.vidljiva) polja << kol.polje;
    EXPECT_TRUE(polja.contains(t("Razlika_Dev")));
    EXPECT_FALSE(polja.contains(t("Razlika")));
    int sume = 0;
    Registar::postaviSume([&](const Registar::IzlazListe&) { ++sume; });
    k.Komanda(t("Sum"));
    EXPECT_EQ(sume, 0);
    Registar::postaviSume({});
    k.close();
}

// From a contract: the dialog shows it; cancelled, the screen closes unseen and forgets it.
TEST_F(IrKnjigaEkranDb, UgovorIOtkazivanje) {
    selekcija(nullptr);
    F_Ir_Knjiga k;
    k.setProperty("lngUgoId", 7);
    k.setProperty("strUgo", t("Ugovor 7"));
    k.Show();
    EXPECT_EQ(predlog.ugo, 7);
    EXPECT_EQ(predlog.strUgo, t("Ugovor 7"));
    EXPECT_FALSE(k.isVisible());
    EXPECT_TRUE(k.blnOtkazano);
    EXPECT_EQ(k.sel.lngUgoId, 0);
}

// A row refreshed from the stored invoice after a payment-like change keeps its type code; the
// totals from the revenue lines rewrite the invoice and its row.
TEST_F(IrKnjigaEkranDb, OsvezavanjeReda) {
    selekcija([](F_IR_Knjiga_Sel&) {});
    F_Ir_Knjiga k;
    k.Show();
    ASSERT_EQ(k.vrednost(t("Zir_ID")).toInt(), r112);
    Sql::izvrsi(db(), t("UPDATE Zi_Rac SET Zir_Vrednost = 1, Zir_Porez = 0 WHERE Zir_Id = :z"),
                {{t("z"), r112}});
    k.SabiranjePrihoda();
    EXPECT_NEAR(broj("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :x", r112), 507.92, 1e-9);
    EXPECT_NEAR(k.vrednost(t("Zir_Vrednost")).toDouble(), 507.92, 1e-9);
    EXPECT_NEAR(k.vrednost(t("Vrednost_Bez_Poreza")).toDouble(), 433.27, 1e-9);
    EXPECT_NEAR(k.vrednost(t("Razlika")).toDouble(), 507.92, 1e-9);
    EXPECT_EQ(k.vrednost(t("Por_Stopa")).toString(), t("20,8"));
    EXPECT_EQ(k.vrednost(t("Val_Oznaka")).toString(), t("rsd"));
    EXPECT_EQ(k.brojRedova(), 2);

    // A new invoice is appended and made current; an id below 1 does nothing.
    k.DodajRed(0);
    EXPECT_EQ(k.brojRedova(), 2);
    const int novi = racun({.redBr = 40,
                            .brDok = "0040/26",
                            .pl = kupac,
                            .porId = test::kPor20,
                            .vrednost = 399.92,
                            .porez = 66.65});
    k.DodajRed(novi);
    ASSERT_EQ(k.brojRedova(), 3);
    EXPECT_EQ(k.vrednost(t("Zir_ID")).toInt(), novi);
    EXPECT_EQ(k.vrednost(t("Por_Stopa")).toString(), t("20"));
    EXPECT_NEAR(k.vrednost(t("Vrednost_Bez_Poreza")).toDouble(), 333.27, 1e-9);
    EXPECT_TRUE(k.vrednost(t("Tir_Oznaka")).toString().isEmpty());
    k.close();
}

// "2. KIR za poreski obracun" prints the view as shown; "3. ..." reloads the book, prints every
// invoice with the real rates' headings, and both come back on the first row.
TEST_F(IrKnjigaEkranDb, Stampe) {
    selekcija([](F_IR_Knjiga_Sel&) {});
    F_Ir_Knjiga k;
    k.Show();
    k.PrikaziFilter(true);
    k.txtFilter(0)->setText(t("112"));
    ASSERT_EQ(k.brojRedova(), 1);
    std::shared_ptr<report::StranicaModel> model;
    izbori[t("Izv_Opsti")].push_back(
        [&](QObject* f) { model = qobject_cast<Izv_Opsti*>(f)->rptIzvor; });
    k.StampajKIRPoreski();
    ASSERT_TRUE(model);
    auto strana = model->stranica(0);
    EXPECT_EQ(strana->objekta(t("fldKupac")).size(), 1u);
    EXPECT_EQ(strana->objekta(t("txtInostrani"))[0]->tekst, t("Domaći računi"));
    EXPECT_EQ(strana->objekta(t("fldStopa"))[0]->tekst, t("20,8"));
    EXPECT_EQ(strana->objekta(t("Field16"))[0]->tekst, t("507,92"));
    EXPECT_EQ(strana->objekta(t("Field10"))[0]->tekst, t("433,27"));
    EXPECT_EQ(k.brojRedova(), 1);

    model.reset();
    izbori[t("Izv_Opsti")].push_back(
        [&](QObject* f) { model = qobject_cast<Izv_Opsti*>(f)->rptIzvor; });
    k.StampajKIRProsirenu();
    ASSERT_TRUE(model);
    strana = model->stranica(0);
    EXPECT_EQ(strana->objekta(t("fldP3")).size(), 2u);
    EXPECT_EQ(strana->objekta(t("txtStopa1"))[0]->tekst, t("Po stopi od 20%"));
    EXPECT_EQ(strana->objekta(t("txtStopa2"))[0]->tekst, t("Po stopi od 8%"));
    EXPECT_EQ(strana->objekta(t("txtInostrani"))[0]->tekst, t("DOMAĆI RAČUNI"));
    EXPECT_EQ(strana->objekta(t("txtRazdoblje"))[0]->tekst, t("Od: 01.01.2026, do: 31.12.2026"));
    EXPECT_EQ(k.brojRedova(), 2);  // reloaded without the filter
    EXPECT_EQ(k.tekuciRed(), 0);
    EXPECT_EQ(k.prikaz(), F_Ir_Knjiga::Prikaz::Standardni);
    k.close();
}

}  // namespace
