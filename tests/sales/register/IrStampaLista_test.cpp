// The service-billing register on the database: its own selection and declaration, the lines
// through the line dialog, the storno of a posted invoice, the refusals and the description
// lines.
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "sales/register/F_Ir_Stampa_Lista.h"
#include "tests/sales/register/IrListaDb.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/report/modStampa.h"

#include <QLabel>
#include <QRadioButton>
#include "data/Tekst.h"

using namespace zorel;

namespace {

using test::danIrLista;

// Runs the billing register F_Ir_Stampa_Lista against a test database, with scripted answers
// standing in for the user. A test inserts invoices and lines, opens the form through usluge(),
// calls its commands and compares the form's values with those kolona() reads straight from the
// tables. Dialogs reach the test through the ostalo handler, message boxes through poruke, and the
// names of shown windows through prikazane, so those records are cleared before a step whose
// traces are counted. Writes made past the form show in it only after a reload.
class IrStampaListaDb : public test::IrListaDb {
  protected:
    // With 0 the form opens through its selection dialog, otherwise directly on the given invoice.
    // The caller owns the form, so in usluge()->isVisible() it is destroyed at the end of that
    // statement.
    std::unique_ptr<F_Ir_Stampa_Lista> usluge(int zirId = 0) {
        return otvori<F_Ir_Stampa_Lista>(zirId);
    }
    // The query must contain the placeholder :z, which is bound to id, and yield a single value.
    double kolona(const char* upit, int id) {
        return Sql::skalar(db(), s(upit), {{s("z"), id}}).toDouble();
    }
};

// A cancelled selection closes it; the selection is its own and starts again at every opening;
// the forced entries follow the service mode; opened on one invoice it lists that invoice,
// whatever its series and year.
TEST_F(IrStampaListaDb, Otvaranje) {
    const int z = racun(veleprodaja, danIrLista(2026, 6, 10), drugi);
    // Dated before the 2026-01-01 start that the selection presets, so the ordinary opening lists
    // only z and this one appears only when asked for by id.
    const int stari = racun(veleprodaja, danIrLista(2025, 3, 1), 0, true, 117.5);
    ASSERT_GT(stari, 0);
    odustati = true;
    EXPECT_FALSE(usluge()->isVisible());
    odustati = false;

    // The shared remembered selection names kupac while z belongs to drugi. A register that
    // started from it would filter z out, and the one-row check below would fail.
    IrLista::zapamcena().lngPlId = kupac;
    for (const bool servis : {false, true}) {
        sesija().blnServisniRezim = servis;
        auto f = usluge();
        ASSERT_TRUE(f->isVisible());
        EXPECT_EQ(preset, 0);
        EXPECT_EQ(presetOd.date(), QDate(2026, 1, 1));
        EXPECT_EQ(f->brojRedova(), 1);
        EXPECT_EQ(f->tekuciId(), z);
        EXPECT_EQ(f->windowTitle(), s(" Izlazni racun"));
        EXPECT_EQ(akcija(*f, "mnuNasilnoKnjizenje")->isVisible(), servis);
        EXPECT_EQ(akcija(*f, "mnuNasilnoRasknjizavanje")->isVisible(), servis);
        EXPECT_EQ(akcija(*f, "mnuNasilnaCrta")->isVisible(), servis);
        // Changes the form's own selection just before closing, so the next opening shows whether
        // anything was carried over: preset must be 0 again.
        f->selekcija().lngPlId = kupac;
        f->close();
    }
    EXPECT_EQ(IrLista::zapamcena().lngPlId, kupac);
    auto f = usluge();
    EXPECT_EQ(preset, 0);

    // Forgets the selection dialogs of the earlier openings; otherwise the check that F_IR_Sel was
    // not shown would find those.
    prikazane.clear();
    auto jedan = usluge(stari);
    EXPECT_FALSE(prikazane.contains(s("F_IR_Sel")));
    EXPECT_EQ(jedan->brojRedova(), 1);
    EXPECT_EQ(jedan->tekuciId(), stari);

    const Registar::Opis o = F_Ir_Stampa_Lista::OpisRegistra();
    QStringList polja;
    for (const auto& k : o.kolone) polja << k.polje;
    // Joining the fields into one string makes the column order part of the check, not just the
    // set of columns.
    EXPECT_EQ(polja.join(QLatin1Char(',')),
              s("Zir_Red_Br,Zir_Br_Dok,Zlg_Naziv,Zir_Datum,Zir_Valuta,Kupac,Zir_Vrednost,"
                "Zir_Ima_Porez,Zir_Proknjizeno,Zir_Proknjizeno_Fin,Otp,Zipr_Red_Br"));
    EXPECT_EQ(o.filteri, (QStringList{s("Zir_Br_Dok"), s("Zlg_Naziv"), s("Kupac")}));
    // Sums need not be visible columns: Nabavna_Vrednost and Zir_Porez are totalled but are not in
    // the list above.
    EXPECT_EQ(o.sume, s("Nabavna_Vrednost,Zir_Vrednost,Zir_Porez"));
}

// "Devize" divides by the invoice's rate, a rate of 0 counting as 1; "Sum" totals in cents.
TEST_F(IrStampaListaDb, DevizeINulaKurs) {
    const int rob = roba(s("A1"), 4, 100);
    // The two invoices differ in rate and date but get identical lines, so their dinar totals are
    // equal and one figure can serve for both further down. The dates also fix the row order: nula
    // is row 0, kurs row 1.
    const int nula = racun(veleprodaja, danIrLista(2026, 6, 10), 0, true, 0);
    const int kurs = racun(veleprodaja, danIrLista(2026, 6, 11), 0, true, 117.5);
    for (int z : {nula, kurs}) {
        ASSERT_GT(stavka(z, rob, 3.333, 99.99), 0);
        ASSERT_GT(stavka(z, rob, 7.5, 12.40), 0);
    }
    auto f = usluge();
    f->selekcija().blnInostrani = true;
    f->OsveziListu();
    ASSERT_EQ(f->brojRedova(), 2);
    EXPECT_EQ(f->findChild<QLabel*>(s("Panel2"))->text(), modFont::ZaPrikaz(s("INOSTRANI RA^UNI")));
    f->findChild<QRadioButton*>(s("optDevize"))->click();
    ASSERT_TRUE(f->devize());
    for (int z : {nula, kurs}) {
        SCOPED_TRACE(z);
        const double k = z == nula ? 1 : 117.5;
        f->PostaviRed(z == nula ? 0 : 1);
        ASSERT_EQ(f->tekuciId(), z);
        const double stored = kolona("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", z);
        // Guards the division check below, which a stored value of 0 would satisfy at any rate.
        EXPECT_GT(stored, 400);
        // The tolerance of 1e-9 demands the unrounded quotient; a value rounded to cents would
        // normally miss it.
        EXPECT_NEAR(f->vrednost(s("Zir_Vrednost")).toDouble(), stored / k, 1e-9);
    }
    RecordSet zbir;
    // Captures the totals in zbir instead of showing them. The lambda refers to locals of this
    // test, so it must not be called after the test body ends.
    prikazPre = modRs::postaviPrikazSuma(
        [&](const RecordSet& z, bool, const RecordSet&, const QString&) { zbir = z; });
    f->PrikaziZbirove();
    ASSERT_TRUE(zbir.IsOpen());
    ASSERT_TRUE(zbir.Find(s("Naziv = 'Zir_Vrednost'")));
    const double ukupno = kolona("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", nula);
    // Both invoices still fall into one total here, each divided by its own rate. If ukupno were
    // 470.00, the sum would be 470.00 / 1 + 470.00 / 117.5 = 474.00.
    EXPECT_NEAR(zbir.value(s("Vrednost")).toDouble(), ukupno + ukupno / 117.5, 0.005);

    // An invoice in euros: under "Devize" its currency has totals of its own, under "Dinari"
    // one total in dinars.
    Sql::izvrsi(db(),
                s("UPDATE Zi_Rac SET Val_Id = (SELECT Val_Id FROM Valute WHERE Val_Oznaka = 'EUR') "
                  "WHERE Zir_Id = :z"),
                {{s("z"), kurs}});
    // The currency was changed directly in the table, so the list has to be read again before the
    // totals can separate it.
    f->OsveziListu();
    // Emptying zbir first keeps a call that shows nothing from passing on the previous totals. A
    // missing name gives -1.0, which cannot be mistaken for one of the positive totals here.
    // EXPECT is used because ASSERT cannot stand in a lambda that returns a value.
    const auto suma = [&](const char* naziv) {
        zbir = RecordSet();
        f->PrikaziZbirove();
        EXPECT_TRUE(zbir.IsOpen());
        return zbir.Find(s("Naziv = '") + QLatin1String(naziv) + s("'"))
                   ? zbir.value(s("Vrednost")).toDouble()
                   : -1.0;
    };
    EXPECT_NEAR(suma("Zir_Vrednost"), ukupno, 0.005);
    EXPECT_NEAR(suma("Zir_Vrednost EUR"), ukupno / 117.5, 0.005);
    f->findChild<QRadioButton*>(s("optDinari"))->click();
    // With ukupno at 470.00 this is 940.00: both invoices are added undivided, and the separate
    // EUR entry disappears, hence the -1.0 below.
    EXPECT_NEAR(suma("Zir_Vrednost"), 2 * ukupno, 0.005);
    EXPECT_EQ(suma("Zir_Vrednost EUR"), -1.0);
}

// The lines only through the dialog, preset by the invoice (0 for what it lacks); a posted
// invoice refuses add and delete; a change refreshes the header whatever the dialog did; the
// delete asks first.
TEST_F(IrStampaListaDb, StavkeKrozDijalog) {
    const int rob = roba(s("A1"), 4, 100);
    const int z = racun(veleprodaja);
    const int prva = stavka(z, rob, 3.333, 99.99);
    ASSERT_GT(prva, 0);
    auto f = usluge();
    ASSERT_EQ(f->tekuciId(), z);
    // The command is a toggle, so calling it when the lines are already shown would hide them.
    if (!StavkeRegistra::prikazane(f.get())) f->PrikaziSakrijStavke();
    ASSERT_EQ(f->rsStavke().RecordCount(), 1);

    QVariantMap dijalog;
    int novaStavka = 0;
    // Plays the user in the line dialog: it records the properties the form preset and, for an
    // add, does the dialog's work. Other windows get 0 and leave the map alone.
    ostalo = [&](QObject* o) {
        if (o->objectName() != QLatin1String("F_IR_Stavka_Det")) return 0;
        for (const char* p : {"EditMod", "Zir_Id", "Sir_Id", "lngZlgId", "lngMagId", "lngPlId",
                              "dblKurs", "blnUnosUDevizama"})
            dijalog[s(p)] = o->property(p);
        // Mode 2 is an add: the line is inserted here and its id handed back in Sir_Id, which the
        // form needs to make the new line current. In mode 1, a change, nothing is written.
        if (o->property("EditMod").toInt() == 2) {
            novaStavka = stavka(z, rob, 7.5, 12.40);
            o->setProperty("Sir_Id", novaStavka);
        }
        return 1;
    };
    f->DodajNovuStavku();
    EXPECT_EQ(dijalog[s("EditMod")].toInt(), 2);
    EXPECT_EQ(dijalog[s("Zir_Id")].toInt(), z);
    EXPECT_EQ(dijalog[s("Sir_Id")].toInt(), 0);
    EXPECT_EQ(dijalog[s("lngZlgId")].toInt(), veleprodaja);
    EXPECT_EQ(dijalog[s("lngMagId")].toInt(), 0);
    EXPECT_EQ(dijalog[s("lngPlId")].toInt(), kupac);
    EXPECT_EQ(dijalog[s("dblKurs")].toDouble(), 0);
    EXPECT_FALSE(dijalog[s("blnUnosUDevizama")].toBool());
    ASSERT_GT(novaStavka, 0);
    EXPECT_EQ(f->rsStavke().RecordCount(), 2);
    EXPECT_EQ(int(StavkeRegistra::vrednost(f->gridStavki(), "Sir_ID").toInt()), novaStavka);
    const double vrednost = kolona("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", z);
    EXPECT_NEAR(f->vrednost(s("Zir_Vrednost")).toDouble(), vrednost, 0.005);
    // 3.333 @ 99.99 and 7.5 @ 12.40 at 20%.
    EXPECT_NEAR(vrednost, (333.27 + 93.0) * 1.2, 0.02);

    // A change cancelled still shows the header as stored, the same line current.
    postavi(z, "Zir_Vrednost", 12345);
    // The handler writes nothing in this mode, so 12345, put directly into the table, can reach
    // the form only if the header is read again after the dialog.
    f->IzmeniStavku();
    EXPECT_EQ(dijalog[s("EditMod")].toInt(), 1);
    EXPECT_EQ(dijalog[s("Sir_Id")].toInt(), novaStavka);
    EXPECT_NEAR(f->vrednost(s("Zir_Vrednost")).toDouble(), 12345, 0.005);
    EXPECT_EQ(StavkeRegistra::vrednost(f->gridStavki(), "Sir_ID").toInt(), novaStavka);

    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazNe};
    f->BrisiStavku();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Jeste li sigurni?"));
    EXPECT_EQ(poruke.poruke[0].naslov, s("Izlazni ra~un"));
    EXPECT_EQ(f->rsStavke().RecordCount(), 2);
    poruke.odgovori = {modOpsti::IzlazDa};
    // Deletes the current line, the one added above. The header must then match the table again
    // instead of keeping an earlier value.
    f->BrisiStavku();
    EXPECT_EQ(f->rsStavke().RecordCount(), 1);
    EXPECT_NEAR(f->vrednost(s("Zir_Vrednost")).toDouble(),
                kolona("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", z), 0.005);

    // Posted to stock: add and delete refused before anything opens or is asked.
    postavi(z, "Zir_Proknjizeno", -1);
    // The flag was written past the form, so its row must be reloaded before the form can know
    // that the invoice is posted.
    f->OsveziTekuciRed(z);
    EXPECT_FALSE(f->MozeSeMenjati());
    // Both commands must leave exactly one message, the refusal. A confirmation question would add
    // a second, and an opened line dialog would fill the emptied map.
    for (auto komanda : {&F_Ir_Stampa_Lista::DodajNovuStavku, &F_Ir_Stampa_Lista::BrisiStavku}) {
        poruke.poruke.clear();
        dijalog.clear();
        ((*f).*komanda)();
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, s("Dokument je proknji`en"));
        EXPECT_EQ(poruke.poruke[0].naslov, s("Izlazni racun"));
        EXPECT_TRUE(dijalog.isEmpty());
    }
    EXPECT_EQ(f->rsStavke().RecordCount(), 1);
}

// The storno only of a posted invoice that is not a storno, after its question; it negates the
// quantities, tax and value and opens in the change dialog. A ledger-posted invoice is not
// deleted.
TEST_F(IrStampaListaDb, StornoIBrisanje) {
    const int rob = roba(s("A1"), 4, 100);
    const int z = racun(veleprodaja);
    ASSERT_GT(stavka(z, rob, 3.333, 99.99), 0);
    ASSERT_GT(stavka(z, rob, 7.5, 12.40), 0);
    auto f = usluge();
    ASSERT_EQ(f->tekuciId(), z);
    const int pre = id("SELECT COUNT(*) FROM Zi_Rac");

    poruke.poruke.clear();
    // On an unposted invoice the command returns silently, with neither a question nor a refusal.
    f->Storniranje();
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac"), pre);

    postavi(z, "Zir_Proknjizeno", -1);
    f->OsveziTekuciRed(z);
    poruke.odgovori = {modOpsti::IzlazNe};
    f->Storniranje();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Jeste li sigurni da `elite stornirati dokument?"));
    EXPECT_EQ(poruke.poruke[0].naslov, s("Storniranje"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac"), pre);

    prikazane.clear();
    poruke.odgovori = {modOpsti::IzlazDa};
    f->Storniranje();
    const int storno = id("SELECT MAX(Zir_Id) FROM Zi_Rac");
    // Were no storno created, the highest id would still be z and this would stop the test.
    ASSERT_GT(storno, z);
    EXPECT_EQ(f->tekuciId(), storno);
    EXPECT_TRUE(prikazane.contains(s("F_Ir_Det")));
    EXPECT_NE(zastava(storno, "Zir_Storno"), 0);
    // The copy starts unposted although its original is posted.
    EXPECT_EQ(zastava(storno, "Zir_Proknjizeno"), 0);
    const char* kolicine = "SELECT SUM(Sir_Kolicina) FROM Si_Rac WHERE Zir_Id = :z";
    const char* vrednosti = "SELECT SUM(Sir_Vrednost) FROM Si_Rac WHERE Zir_Id = :z";
    const char* porezi = "SELECT SUM(Sir_Porez) FROM Si_Rac WHERE Zir_Id = :z";
    // The negated sum of both quantities: -(3.333 + 7.5) = -10.833.
    EXPECT_NEAR(kolona(kolicine, storno), -10.833, 1e-9);
    EXPECT_NEAR(kolona(vrednosti, storno), -kolona(vrednosti, z), 0.005);
    EXPECT_NEAR(kolona(porezi, storno), -kolona(porezi, z), 0.005);
    EXPECT_NEAR(f->vrednost(s("Zir_Vrednost")).toDouble(),
                -kolona("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", z), 0.005);

    // A storno, even posted, is not stornoed again.
    postavi(storno, "Zir_Proknjizeno", -1);
    // With the posted flag set, only the storno flag is left to stop the command, so this
    // separates the two conditions.
    f->OsveziTekuciRed(storno);
    poruke.poruke.clear();
    f->Storniranje();
    EXPECT_TRUE(poruke.poruke.empty());

    // Posted to the ledger only: the delete is refused before its question.
    postavi(storno, "Zir_Proknjizeno", 0);
    postavi(storno, "Zir_Proknjizeno_Fin", -1);
    f->OsveziTekuciRed(storno);
    // A yes is ready, so if the question were reached the invoice could be deleted. The single
    // message and the remaining row show that it was not.
    poruke.odgovori = {modOpsti::IzlazDa};
    f->BrisiRacun();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Dokument je proknji`en"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac WHERE Zir_Id = :z", {{s("z"), storno}}), 1);
}

// The description lines keep their own numbers: 1, 3 to 8, the series always.
TEST_F(IrStampaListaDb, OpisFiltera) {
    auto f = usluge();
    struct Slucaj {
        const char* opis;
        std::function<void(SelekcijaRacuna&)> postavi;
        QList<int> brojevi;
        QString poslednji;
    };
    // The numbers are not closed up when a line is absent: the full case keeps its gaps at 2 and
    // 4, and with nothing chosen the series still has number 8.
    const Slucaj slucajevi[] = {
        {"nothing chosen",
         [](SelekcijaRacuna& s) { s.dtOd = QDateTime(); },
         {8},
         modFont::WinUUnicode(modFont::YuUWin(s("Doma}i ra~uni")))},
        {"everything",
         [this](SelekcijaRacuna& sel) {
             sel.lngZlgId = veleprodaja;
             sel.lngPlId = kupac;
             sel.bytPorez = 1;
             sel.bytProknjizeno = 1;
             sel.blnInostrani = true;
         },
         {1, 3, 5, 6, 7, 8},
         modFont::WinUUnicode(modFont::YuUWin(s("Inostrani ra~uni")))},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // A reference to the form's own selection, which OpisFiltera describes. It is replaced
        // whole for each case, and the start date is set before the case runs so that the first
        // one can clear it.
        SelekcijaRacuna& sel = f->selekcija();
        sel = SelekcijaRacuna();
        sel.dtOd = danIrLista(2026, 1, 1);
        c.postavi(sel);
        RecordSet labele = modStampa::NoviRsLabele();
        f->OpisFiltera(labele);
        QList<int> brojevi;
        QString poslednji;
        // After the loop poslednji holds the text of the last line, the series, which differs
        // between the two cases.
        for (labele.MoveFirst(); !labele.Eof(); labele.MoveNext()) {
            brojevi << labele.value(s("Rbr")).toInt();
            poslednji = labele.value(s("Tekst")).toString();
        }
        EXPECT_EQ(brojevi, c.brojevi);
        EXPECT_EQ(poslednji, c.poslednji);
    }
}

// Under "Devize" the advances get the invoice's value in dinars; the one-invoice export leaves
// the row as stored, its flags shown again.
TEST_F(IrStampaListaDb, AvansiUDinarimaIJedanRacun) {
    const int rob = roba(s("A1"), 4, 100);
    const int z = racun(veleprodaja, danIrLista(2026, 6, 11), 0, true, 117.5);
    ASSERT_GT(stavka(z, rob, 3.333, 99.99), 0);
    postavi(z, "Zir_Proknjizeno", -1);
    auto f = usluge();
    f->selekcija().blnInostrani = true;
    f->OsveziListu();
    f->findChild<QRadioButton*>(s("optDevize"))->click();
    ASSERT_EQ(f->tekuciId(), z);
    const double dinari = kolona("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", z);
    // Establishes that the form shows the divided value, so the dinar amount checked below cannot
    // simply be the displayed one.
    ASSERT_NEAR(f->vrednost(s("Zir_Vrednost")).toDouble(), dinari / 117.5, 1e-9);
    QVariant vrednost;
    ostalo = [&](QObject* o) {
        if (o->objectName() == QLatin1String("Izb_IR_Avansi"))
            vrednost = o->property("dblZirVrednost");
        return 0;
    };
    f->AvansniRacuni();
    // The variant stays invalid unless the advances window was opened and carried the property, so
    // a missing window is told apart from a value of 0.
    ASSERT_TRUE(vrednost.isValid());
    EXPECT_NEAR(vrednost.toDouble(), dinari, 0.005);

    poruke.odgovori = {0};
    f->ExcelJedan();
    // The export must leave the current row usable: the posted flag set before opening still reads
    // as nonzero and the number agrees with the table.
    EXPECT_NE(f->vrednost(s("Zir_Proknjizeno")).toInt(), 0);
    EXPECT_EQ(f->vrednost(s("Zir_Red_Br")).toInt(),
              id("SELECT Zir_Red_Br FROM Zi_Rac WHERE Zir_Id = :z", {{s("z"), z}}));
}

}  // namespace
