// The pre-invoice book: the view's filter, Razlika the same after a rebuild and after an add or
// a refresh, the description lines of its print; the entry dialog's checks in order and its
// save; the chooser of a supplier without pre-invoices; the register with its series panel and
// lower lists following the row.
#include "purchasing/predracuni/KnjigaPredracuna.h"
#include "purchasing/predracuni/F_UP_Izbor.h"
#include "purchasing/predracuni/F_UP_Knjiga.h"
#include "purchasing/predracuni/F_UP_Knjiga_Det.h"
#include "purchasing/predracuni/F_UP_Sel.h"
#include "tests/purchasing/predracuni/PredracuniDb.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SrpskiLokal.h"
#include "ui/DatumPolje.h"
#include "ui/forma/VezaPolje.h"
#include "ui/report/Izv_Opsti.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

using namespace zorel;

namespace {

using test::danPredracuna;

// The tests here write rows with plain SQL and read them back through the book, the dialogs and
// the register. The base fixture holds the clock at 10 February 2027, so "this year" in them is
// 2027 whenever they run.
class KnjigaPredracunaDb : public test::PredracuniDb {
  protected:
    // The book's rows as Zupr_Br_Dok, in the list's order.
    QStringList brojevi(const SelekcijaPredracuna& sel) {
        // Keeps the order of the record set, and comparing two QStringLists compares order too, so
        // a wrong sort fails a test just as a wrong filter does.
        QStringList r;
        for (RecordSet rs = knjigaPredracuna::Lista(sel); !rs.Eof(); rs.MoveNext())
            r << rs.value(s("Zupr_Br_Dok")).toString();
        return r;
    }
    // Each with an ordinal of its own.
    int predracunBr(int pl, const char* brDok, const QDateTime& datum, double vrednost,
                    bool storno = false) {
        // The ordinal is the highest in the whole table plus one, whatever the series or year, so
        // rows never collide in the unique index: five calls on an empty table give 1 to 5.
        // Zupr_Ino is left out and takes what the schema gives it.
        return id(
            "INSERT INTO Zu_Pred (Kom_Id, Pl_Id, Zupr_Red_Br, Zupr_Br_Dok, Zupr_Datum, "
            "Zupr_Vrednost, Zupr_Storno) VALUES (1, :p, (SELECT COALESCE(MAX(Zupr_Red_Br), 0) + "
            "1 FROM Zu_Pred), :b, :d, :v, :s) RETURNING Zupr_Id",
            {{s("p"), pl},
             {s("b"), QString::fromUtf8(brDok)},
             {s("d"), datum},
             {s("v"), vrednost},
             {s("s"), storno ? -1 : 0}});
    }
    // A member, so it is in place before SetUp and through the test body: amounts are typed as
    // 333,27 and looked up in the print as 433,28, with a decimal comma.
    test::SrpskiLokalUTestu lokal;
};

TEST_F(KnjigaPredracunaDb, PogledPoSerijiDobavljacuPerioduIStornu) {
    // B of 1 March goes in before C of 1 February, yet C is expected first: the list runs by date,
    // not by id or ordinal. E, a day before the year begins, may show only when the period is
    // open.
    predracunBr(domaci, "A", danPredracuna(2027, 1, 5), 10);
    predracunBr(bezMesta, "B", danPredracuna(2027, 3, 1), 10);
    predracunBr(domaci, "C", danPredracuna(2027, 2, 1), 10, true);
    predracunBr(inostrani, "D", danPredracuna(2027, 1, 9), 10);
    predracunBr(domaci, "E", danPredracuna(2026, 12, 31), 10);
    const SelekcijaPredracuna pocetna = SelekcijaPredracuna::Pocetna();
    // Each selection is a copy of the default with one condition changed, so a failing case points
    // at that condition.
    SelekcijaPredracuna ino = pocetna, dobavljac = pocetna, period = pocetna, aktivni = pocetna,
                        stornirani = pocetna, sveGodine = pocetna;
    ino.blnInostrani = true;
    dobavljac.lngPlId = domaci;
    // A of 5 January falls one day before the period and C lies exactly on its last day; B is
    // later and D, though inside, is foreign. That leaves C alone.
    period.dtOd = danPredracuna(2027, 1, 6);
    period.dtDo = danPredracuna(2027, 2, 1);
    // The filter takes 0 for active and 1 for cancelled, while the column stores a cancelled row
    // as -1. The default selection keeps both kinds, which is why C is among its rows.
    aktivni.lngStorno = 0;
    stornirani.lngStorno = 1;
    sveGodine.dtOd = sveGodine.dtDo = {};
    const struct {
        const char* opis;
        SelekcijaPredracuna sel;
        QStringList redovi;
    } slucajevi[] = {
        {"this year's domestic, a supplier without a place among them",
         pocetna,
         {s("A"), s("C"), s("B")}},
        {"foreign", ino, {s("D")}},
        {"one supplier", dobavljac, {s("A"), s("C")}},
        {"period, its last day included", period, {s("C")}},
        {"active only", aktivni, {s("A"), s("B")}},
        {"cancelled only", stornirani, {s("C")}},
        {"both period bounds empty: every year", sveGodine, {s("E"), s("A"), s("C"), s("B")}},
    };
    for (const auto& c : slucajevi) EXPECT_EQ(brojevi(c.sel), c.redovi) << c.opis;
}

TEST_F(KnjigaPredracunaDb, RazlikaIstaPosleObnoveIOsvezavanja) {
    // The figures to expect: 1000.01 less 600.50 invoiced and 333.27 paid leaves 66.24.
    const int p = predracunBr(domaci, "A", danPredracuna(2027, 1, 5), 1000.01);
    racun(600.5, p);
    uplata(p, 3.333 * 99.99);  // 333.27 of the statement line
    // uplata is given the unrounded 333.26667; this puts the link at 333.27. There is no WHERE
    // because the test has a single link.
    Sql::izvrsi(db(), s("UPDATE Uplate SET Upl_Duguje = 333.27"));
    RecordSet lista = knjigaPredracuna::Lista(SelekcijaPredracuna::Pocetna());
    RecordSet red = knjigaPredracuna::Red(p);
    // The whole list and the single refreshed row must give the same amounts. The tolerance
    // absorbs the error of double arithmetic but not a fraction of a cent: 66.2433 would fail.
    for (RecordSet* r : {&lista, &red}) {
        ASSERT_EQ(r->RecordCount(), 1);
        EXPECT_NEAR(r->value(s("Pokriveno")).toDouble(), 600.5, 1e-9);
        EXPECT_NEAR(r->value(s("Zupr_Placeno")).toDouble(), 333.27, 1e-9);
        EXPECT_NEAR(r->value(s("Razlika")).toDouble(), 66.24, 1e-9);
    }
    // An id with no row gives an empty record set, not an error.
    EXPECT_EQ(knjigaPredracuna::Red(p + 100).RecordCount(), 0);
}

TEST_F(KnjigaPredracunaDb, OpisniRedoviStampe) {
    // No pre-invoice is stored in this test, so the lines have to come from the selection alone.
    // The start date printed is the default's 1 January of the clock's year.
    SelekcijaPredracuna sel = SelekcijaPredracuna::Pocetna();
    sel.blnInostrani = true;
    sel.lngPlId = inostrani;
    sel.strPlNaziv = s("Inostrani");
    // With the end cleared and the start kept, the period line must show "Od:" only.
    sel.dtDo = {};
    sel.lngStorno = 1;
    QStringList redovi;
    for (RecordSet l = knjigaPredracuna::Labele(sel); !l.Eof(); l.MoveNext())
        redovi << l.value(0).toString() + u'|' + l.value(1).toString() + u'|' +
                      l.value(2).toString();
    // The first column is the line's number. It is fixed by the kind of line, not counted up, so
    // the cancelled line is 5 although only three come before it.
    EXPECT_EQ(redovi,
              (QStringList{s("1|Inostrani predra~uni|"), s("2|Dobavlja~:|Inostrani"),
                           s("3|Za razdoblje:|Od: 01.01.2027"), s("5|Stornirani predra~uni|")}));
}

TEST_F(KnjigaPredracunaDb, DijalogProvereRedomISnimanje) {
    struct Slucaj {
        bool dobavljac;
        const char* brDok;
        bool datum;
        const char* vrednost;
        const char* poruka;
    };
    // Each case mends one more field and leaves the later ones wrong, so the single message
    // expected also proves the order of the checks. The first case has all four wrong and must
    // speak of the supplier only. A null message marks the case that saves.
    const Slucaj slucajevi[] = {
        {false, "", false, "x", "Kupca niste uneli !"},
        {true, "", false, "x", "Broj dokumenta niste uneli !"},
        {true, "P-1", false, "x", "Datum niste uneli !"},
        {true, "P-1", true, "x", "Neispravna vrednost !"},
        {true, "P-1", true, "333,27", nullptr},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.poruka ? c.poruka : "saved");
        // Messages pile up over the loop; without this the count of one would fail from the second
        // case on.
        poruke.poruke.clear();
        F_UP_Knjiga_Det d;
        d.EditMod = 2;
        d.blnInostrani = true;
        d.Ucitaj();
        // Still 1 in the last case, since the refused attempts before it stored nothing.
        EXPECT_EQ(d.findChild<QLineEdit*>(s("txtRbr"))->text(), s("1"));
        if (c.dobavljac) d.findChild<VezaPolje*>()->postavi(inostrani, s("Inostrani"));
        d.findChild<QLineEdit*>(s("txtBrDok"))->setText(s(c.brDok));
        // The date has to be emptied by hand because the dialog fills it in: the saved case leaves
        // it alone and gets the clock's 10 February.
        if (!c.datum) d.findChild<DatumPolje*>(s("dtpDatum"))->postavi({});
        d.findChild<QLineEdit*>(s("txtVrednost"))->setText(s(c.vrednost));
        d.findChild<QPushButton*>(s("cmdSnimi"))->click();
        if (c.poruka) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, s(c.poruka));
            EXPECT_EQ(poruke.poruke[0].naslov, s("Ulazni predra~un"));
            EXPECT_EQ(d.Zupr_Id, 0);
            continue;
        }
        ASSERT_GT(d.Zupr_Id, 0);
        clsUlazniPredracun p;
        ASSERT_TRUE(p.PostaviSvojstva(d.Zupr_Id));
        EXPECT_DOUBLE_EQ(p.dblVrednost, 333.27);
        EXPECT_EQ(p.datDatum, danPredracuna(2027, 2, 10));
        // The next foreign pre-invoice of the year follows it; a domestic one starts at 1.
        clsUlazniPredracun sledeci;
        sledeci.PostaviInicijalneVrednosti(true);
        EXPECT_EQ(sledeci.lngRedBr, 2);
        // The same object is prepared again, so the 2 of the foreign series must be replaced, not
        // kept.
        sledeci.PostaviInicijalneVrednosti(false);
        EXPECT_EQ(sledeci.lngRedBr, 1);
    }
}

TEST_F(KnjigaPredracunaDb, IzborDobavljacaBezPredracuna) {
    // A cancelled pre-invoice from two years back is still offered, so the chooser is not bound to
    // the current year or to active rows.
    predracunBr(domaci, "A", danPredracuna(2025, 1, 5), 10, true);
    const struct {
        int pl;
        int redova;
    } slucajevi[] = {{domaci, 1}, {inostrani, 0}, {0, 0}};
    for (const auto& c : slucajevi) {
        F_UP_Izbor f;
        // The supplier goes in as a property before Ucitaj and the choice comes back as the
        // property Zupr_Id. Supplier 0 must list nothing, not everything.
        f.setProperty("lngPlId", c.pl);
        f.Ucitaj();
        EXPECT_EQ(f.brojRedova(), c.redova);
        f.findChild<QPushButton*>(s("cmdOdaberi"))->click();
        // Choosing from an empty list must leave no id behind.
        EXPECT_EQ(f.property("Zupr_Id").toInt() > 0, c.redova > 0);
    }
}

TEST_F(KnjigaPredracunaDb, RegistarSerijaDodavanjeIDonjeListe) {
    // Only A gets a payment and an invoice, so the step to B shows whether the lower lists follow
    // the row.
    const int a = predracunBr(domaci, "A", danPredracuna(2027, 1, 5), 100);
    predracunBr(domaci, "B", danPredracuna(2027, 1, 6), 200);
    uplata(a, 40.5);
    racun(99.99, a);
    test::OdgovoriIzbora izbori;
    F_UP_Knjiga k;
    k.Show();
    EXPECT_EQ(k.findChild<QLabel*>(s("Panel2"))->text(), QString::fromUtf8("DOMAĆI PREDRAČUNI"));
    ASSERT_EQ(k.brojRedova(), 2);
    EXPECT_EQ(k.tekuciId(), a);
    EXPECT_EQ(k.rsUplate().RecordCount(), 1);
    EXPECT_EQ(k.rsRacuni().RecordCount(), 1);
    k.Sledeci();
    EXPECT_EQ(k.rsUplate().RecordCount(), 0);
    EXPECT_EQ(k.rsRacuni().RecordCount(), 0);

    // An add through the dialog appends the row, whatever its series.
    izbori.izbori[s("F_UP_Knjiga_Det")] = {[&](QObject* f) {
        // The answer is keyed by the dialog's class name, which is what the static_cast relies on.
        auto* d = static_cast<F_UP_Knjiga_Det*>(f);
        d->findChild<VezaPolje*>()->postavi(inostrani, s("Inostrani"));
        d->findChild<QLineEdit*>(s("txtBrDok"))->setText(s("N"));
        d->findChild<QLineEdit*>(s("txtVrednost"))->setText(s("12,5"));
        d->findChild<QPushButton*>(s("cmdSnimi"))->click();
    }};
    k.Komanda(s("Dodaj"));
    // The new row is foreign and the list is still domestic, yet it is shown and becomes the
    // current row, from which the values below are read.
    ASSERT_EQ(k.brojRedova(), 3);
    EXPECT_EQ(k.vrednost(s("Zupr_Br_Dok")).toString(), s("N"));
    // Nothing is paid or invoiced yet, so Razlika is the full value.
    EXPECT_NEAR(k.vrednost(s("Razlika")).toDouble(), 12.5, 1e-9);

    // The selection of the foreign series rebuilds the list and the panel.
    izbori.izbori[s("F_UP_Sel")] = {[](QObject* f) {
        f->findChild<QRadioButton*>(s("optInostrani"))->setChecked(true);
        f->findChild<QPushButton*>(s("cmdSelektuj"))->click();
    }};
    k.Selekcija();
    // Only the row added above is foreign; A and B drop out.
    EXPECT_EQ(k.brojRedova(), 1);
    EXPECT_EQ(k.findChild<QLabel*>(s("Panel2"))->text(), QString::fromUtf8("INOSTRANI PREDRAČUNI"));
    k.close();
}

// The print: its title, the series line and the four amount columns totalled to the cent.
TEST_F(KnjigaPredracunaDb, StampaSaCetiriZbira) {
    // A's value is 333.27 to the cent; less 200.50 invoiced and 33.33 paid, its Razlika is 99.44.
    // B has neither, so its Razlika is the full 100.01.
    const int a = predracunBr(domaci, "A", danPredracuna(2027, 1, 5), 3.333 * 99.99);
    predracunBr(domaci, "B", danPredracuna(2027, 1, 6), 100.01);
    uplata(a, 33.33);
    racun(200.5, a);
    // Answers every modal window with 0 so that the print does not wait for a user. It is taken
    // down right after the print.
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    F_UP_Knjiga k;
    k.Show();
    for (QAction* a : k.findChildren<QAction*>())
        if (a->objectName() == s("stampa")) a->trigger();
    Modalno::postaviRukovaoca({});
    const auto model = Izv_Opsti::instanca().rptIzvor;
    ASSERT_NE(model, nullptr);
    test::StraneIzgleda strane(*model);
    QStringList tekstovi;
    // The loop ends at the first page number for which the model returns null.
    for (int i = 0; auto st = model->stranica(i); ++i)
        for (const report::Stavka& x : st->stavke)
            if (x.vrsta == report::Stavka::Tekst) tekstovi << model->tekst(x);
    const QString sve = tekstovi.join(u'|');
    EXPECT_TRUE(sve.contains(QString::fromUtf8("Knjiga ulaznih predračuna"))) << sve.toStdString();
    EXPECT_TRUE(sve.contains(QString::fromUtf8("Domaći predračuni")));
    // 333,27 + 100,01; 200,50; 33,33; 99,44 + 100,01.
    for (const char* zbir : {"433,28", "200,50", "33,33", "199,45"})
        EXPECT_TRUE(sve.contains(s(zbir))) << zbir;
    strane.BezPreklapanja();
    k.close();
}

}  // namespace
