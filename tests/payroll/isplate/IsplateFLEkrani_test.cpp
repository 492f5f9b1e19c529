// The screens of payments to natural persons: the payment type's dialog (its checks in order,
// blank numbers as 0), the types' register and chooser (the types not marked for display), the
// batch dialog (the ordinal of the year, an empty payout date, its checks), the selection's
// toggling type, the register (opening on the selection, items added, typed and saved, the batch
// total following, a deleted item's neighbours, the employment button, the rights on the item
// commands, a refused delete) and the person's card.
#include "tests/payroll/isplate/IsplateFL.h"

#include "core/prava/clsPravaPristupa.h"
#include "core/procesi/clsProcesi.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "payroll/isplate/F_Isplate_FL_Vrste_Det.h"
#include "payroll/isplate/F_Isplate_FL_Vrste_List.h"
#include "payroll/isplate/F_Isplate_Fizickim_Licima_Det.h"
#include "payroll/isplate/F_Isplate_Fizickim_Licima_Kartica.h"
#include "payroll/isplate/F_Isplate_Fizickim_Licima_List.h"
#include "payroll/isplate/F_Isplate_Fizickim_Licima_Sel.h"
#include "payroll/isplate/F_Vrste_Isplata_Izbor.h"
#include "tests/support/OdgovoriIzbora.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/VezaPolje.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace zorel;

namespace {

using test::danIsplate;

// Drives the screens by typing into named fields, clicking named buttons and running register
// commands, then compares what they show with what the database holds. Forms that a screen opens
// are answered from odgovori: a test queues functions under the form's name before the action that
// opens it, each sets the properties the caller reads, and an empty one stands for cancelling.
// Messages collect in poruke, where poslednja reads and clears them, so one check does not see the
// message of the step before.
class IsplateFLEkraniDb : public test::IsplateFLDb {
  protected:
    // A failed ASSERT returns from this helper only; the test goes on without the click, so the
    // failure named here is the first one to look at.
    static void klik(QWidget& f, const char* dugme) {
        QPushButton* b = f.findChild<QPushButton*>(QLatin1String(dugme));
        ASSERT_NE(b, nullptr) << dugme;
        b->click();
    }
    // setText emits textChanged but not textEdited, so a screen has to react to the former for
    // typing done here to reach it.
    static void upisi(QWidget& f, const char* polje, const QString& tekst) {
        QLineEdit* t = f.findChild<QLineEdit*>(QLatin1String(polje));
        ASSERT_NE(t, nullptr) << polje;
        t->setText(tekst);
    }
    // The last message shown, as title and text; none: empty.
    std::pair<QString, QString> poslednja() {
        if (poruke.poruke.empty()) return {};
        const auto p = poruke.poruke.back();
        // The whole list goes, not just the last message, so a second call gives the empty pair
        // unless something new was shown.
        poruke.poruke.clear();
        return {p.naslov, p.tekst};
    }
    // Plays the type chooser by setting the properties its caller reads. The lambda keeps naziv as
    // a bare pointer, so pass a string literal or text that lives until the chooser is opened.
    static std::function<void(QObject*)> vrsta(int id, const char* naziv) {
        return [id, naziv](QObject* o) {
            o->setProperty("Vifl_Id", id);
            o->setProperty("Vifl_NAZIV", QString::fromUtf8(naziv));
        };
    }
    // Each person gets the same name, so tests tell them apart by Fl_Id.
    static std::function<void(QObject*)> osoba(int id, bool zaposlen) {
        return [id, zaposlen](QObject* o) {
            o->setProperty("Fl_Id", id);
            o->setProperty("Fl_Naziv", s("Osoba"));
            o->setProperty("FL_Zaposlen", zaposlen);
        };
    }
    // Confirms the selection and touches nothing else, so the period is the one the selection
    // holds by itself: 1 January to 31 December 2026 under the fixed clock.
    static std::function<void(QObject*)> selektuj() {
        return [](QObject* o) { o->setProperty("blnSelektovati", true); };
    }
    // Edits a cell as the grid would: the row becomes current first, then the model takes the
    // value in the edit role. The column is looked up by field name, so the order of columns may
    // change.
    static void celija(F_Isplate_Fizickim_Licima_List& f, int red, const char* polje,
                       const QVariant& v) {
        RecordSetModel* m = qobject_cast<RecordSetModel*>(f.gridStavki()->model());
        ASSERT_NE(m, nullptr);
        const int k = f.rsStavke().indeksPolja(QLatin1String(polje));
        f.gridStavki()->setCurrentIndex(m->index(red, k));
        ASSERT_TRUE(m->setData(m->index(red, k), v, Qt::EditRole)) << polje;
    }
    static QList<int> redniBrojevi(F_Isplate_Fizickim_Licima_List& f) {
        QList<int> l;
        // Walks a clone, so the register's own current item does not move.
        for (RecordSet r = f.rsStavke().Clone(); !r.Eof(); r.MoveNext())
            l << r.value(s("Ifl_Red_Br")).toInt();
        return l;
    }

    // Besides giving the answers it notes the name of each form opened in prikazane, which tests
    // use to prove that an action did or did not open one.
    test::OdgovoriIzbora odgovori;
};

// The checks in their order, each with its title; a valid type with blank numbers saves zeros.
TEST_F(IsplateFLEkraniDb, ProvereVrsteIsplate) {
    // Each case spoils fields of an otherwise valid form. Where two are wrong the message shows
    // which check comes first: with ordinal and name both blank, the ordinal is reported. 256 is
    // one more than a byte holds.
    const struct {
        std::vector<std::pair<const char*, const char*>> polja;
        const char *poruka, *naslov;
    } slucajevi[] = {
        {{{"txtRedBr", ""}, {"txtNaziv", ""}}, "Obavezno je uneti redni broj!", "Vrsta isplate"},
        {{{"txtNaziv", " "}}, "Obavezno je uneti naziv!", "Vrsta isplate"},
        {{{"txtPorez", "a"}, {"txtDoprinos", "a"}}, "Porez je neispravno une{en!", "Isplata"},
        {{{"txtDoprinosZdravstvo", "x"}}, "Doprinos je neispravno une{en!", "Isplata"},
        {{{"txtGranica", "x"}}, "Granica je neispravno une{ena!", "Isplata"},
        {{{"txtBrutoKoef", "x"}}, "Bruto koeficijent je neispravno une{en!", "Isplata"},
        {{{"txtProcenatNormiranja", "x"}}, "Procenat normiranja je neispravno une{en!", "Isplata"},
        // The OPJ form before the ordinal.
        {{{"txtRedBr", "7.5"}, {"txtOPJ", "2.5"}}, "OPJ je neispravno une{en!", "Isplata"},
        {{{"txtOPJ", "256"}}, "OPJ je neispravno une{en!", "Isplata"},
        {{{"txtOPJGrupa", "1,5"}}, "Grupa u OPJ je neispravno une{ena!", "Isplata"},
        {{{"txtOPJGrupa", "-1"}}, "Grupa u OPJ je neispravno une{ena!", "Isplata"},
        {{{"txtRedBr", "7.5"}}, "Redni broj je neispravno une{en!", "Isplata"},
    };
    const int pre = broj("SELECT COUNT(*) FROM Vrste_Isplata_Fizickim_Licima");
    for (const auto& k : slucajevi) {
        SCOPED_TRACE(k.poruka);
        F_Isplate_FL_Vrste_Det d;
        // Mode 2 opens the dialog for a new record; mode 1, used further down together with an id,
        // opens an existing one.
        d.EditMod = 2;
        d.Ucitaj();
        upisi(d, "txtRedBr", s("3"));
        upisi(d, "txtNaziv", s("Kamata"));
        // Written over the valid values above, so nothing but the fields of the case can cause the
        // message.
        for (const auto& [polje, tekst] : k.polja) upisi(d, polje, QString::fromUtf8(tekst));
        klik(d, "cmdSnimi");
        EXPECT_EQ(poslednja(), std::pair(QString::fromUtf8(k.naslov), QString::fromUtf8(k.poruka)));
        EXPECT_EQ(d.Id(), 0);
    }
    // The dialog's id staying 0 is not enough; the unchanged count shows that no refused save left
    // a row behind.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Vrste_Isplata_Fizickim_Licima"), pre);

    F_Isplate_FL_Vrste_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    upisi(d, "txtRedBr", s("3"));
    upisi(d, "txtNaziv", s("Kamata"));
    // The largest value of a byte, which has to pass.
    upisi(d, "txtOPJGrupa", s("255"));
    klik(d, "cmdSnimi");
    ASSERT_GT(d.Id(), 0);
    // The empty pair means no message at all: a successful save is silent.
    EXPECT_EQ(poslednja(), std::pair(QString(), QString()));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Vrste_Isplata_Fizickim_Licima WHERE Vifl_Id = :v AND "
                   "Vifl_Porez = 0 AND Vifl_Bruto_Koeficijent = 0 AND Vifl_OPJ = 0 AND "
                   "Vifl_OPJ_Grupa = 255 AND Vifl_Red_Br = 3 AND Vifl_Aktivna <> 0 AND "
                   "Vifl_Za_Prikaz <> 0",
                   {{s("v"), d.Id()}}),
              1);

    // A change shows the stored values.
    F_Isplate_FL_Vrste_Det izmena;
    izmena.EditMod = 1;
    izmena.postaviId(ugovor);
    izmena.Ucitaj();
    EXPECT_EQ(izmena.findChild<QLineEdit*>(s("txtNaziv"))->text(), s("Ugovor o delu"));
    EXPECT_EQ(izmena.findChild<QLineEdit*>(s("txtOPJGrupa"))->text(), s("2"));
    upisi(izmena, "txtPorez", s("10"));
    klik(izmena, "cmdSnimi");
    EXPECT_EQ(izmena.Id(), ugovor);
    EXPECT_NEAR(iznos("SELECT Vifl_Porez FROM Vrste_Isplata_Fizickim_Licima WHERE Vifl_Id = :v",
                      {{s("v"), ugovor}}),
                10, 1e-9);
}

// The register shows the types marked for display; the chooser all of them until the name box
// changes.
TEST_F(IsplateFLEkraniDb, RegistarIIzborVrsta) {
    F_Isplate_FL_Vrste_List f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.vrednost(s("Vifl_Id")).toInt(), ugovor);

    F_Vrste_Isplata_Izbor c;
    c.Ucitaj();
    EXPECT_EQ(c.brojRedova(), 2);
    c.pretraga()->setText(s("u"));
    EXPECT_EQ(c.brojRedova(), 1);
    // With the box empty no text can hide Zakup, so a count still at 1 shows that the list read
    // after a change keeps to the types marked for display, unlike the first load.
    c.pretraga()->clear();
    EXPECT_EQ(c.brojRedova(), 1);
    c.cmdOdaberi_Click();
    // These are the properties that vrsta() sets when it stands in for this chooser.
    EXPECT_EQ(c.property("Vifl_Id").toInt(), ugovor);
    EXPECT_EQ(c.property("Vifl_NAZIV").toString(), s("Ugovor o delu"));
    EXPECT_EQ(c.property("Vifl_OPJ").toInt(), 1);
}

// The proposed ordinal follows the firm's batches of the current year; an empty payout date is
// stored empty and shown empty again; the checks in order; a cancelled chooser keeps the type.
TEST_F(IsplateFLEkraniDb, DijalogZaglavlja) {
    // Ordinal 7 of the year before must not count: the first proposal is 1, not 8.
    zaglavlje(danIsplate(2025, 12, 31), 7);
    // A fresh dialog each time, closed unsaved, so asking for a proposal uses up no ordinal.
    const auto predlog = [&] {
        F_Isplate_Fizickim_Licima_Det d;
        d.EditMod = 2;
        d.Ucitaj();
        return d.findChild<QLineEdit*>(s("txtRbr"))->text();
    };
    EXPECT_EQ(predlog(), s("1"));
    zaglavlje(danIsplate(2026, 3, 1), 3);
    // The batch with ordinal 9 belongs to firm 2. Back in firm 1 the proposal is 3 + 1 = 4;
    // counting across firms would give 10.
    sesija().lngKomId = 2;
    zaglavlje(danIsplate(2026, 3, 1), 9);
    sesija().lngKomId = 1;
    EXPECT_EQ(predlog(), s("4"));

    F_Isplate_Fizickim_Licima_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    const struct {
        const char* rbr;
        const char* poruka;
    } provere[] = {{"", "Redni broj je obavezan za unos!"},
                   {"1.5", "Redni broj je neispravno une{en!"},
                   {"4", "Vrsta isplate je obavezna za unos !"}};
    // One dialog serves all the refusals, since a refused save leaves it open to correction. The 4
    // typed last stays in the box and is the ordinal saved below.
    for (const auto& p : provere) {
        upisi(d, "txtRbr", QString::fromUtf8(p.rbr));
        klik(d, "cmdSnimi");
        EXPECT_EQ(poslednja(), std::pair(s("Isplata"), QString::fromUtf8(p.poruka)));
    }
    // The first opening chooses the type, the second gets an empty answer and so counts as
    // cancelled.
    odgovori.izbori[s("F_Vrste_Isplata_Izbor")] = {vrsta(ugovor, "Ugovor o delu"), {}};
    klik(d, "cmdVrsta");
    klik(d, "cmdVrsta");  // cancelled: the type stays
    EXPECT_EQ(d.findChild<VezaPolje*>()->id(), ugovor);
    klik(d, "cmdSnimi");
    EXPECT_EQ(poslednja(), std::pair(s("Isplata"), s("Obavezno je uneti nacin pla}anja!")));
    odgovori.izbori[s("F_Nacin_Placanja_Izbor")] = {[&](QObject* o) {
        o->setProperty("Npl_Id", virmanski);
        o->setProperty("Npl_NAZIV", s("Virmanski"));
    }};
    klik(d, "cmdNacin");
    // A null date empties the field; it has to reach the table as NULL.
    d.findChild<DatumPolje*>(s("dtpDatumIsplate"))->postavi(QDateTime());
    klik(d, "cmdSnimi");
    ASSERT_GT(d.Zifl_Id, 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Isplate_Fizickim_Licima WHERE Zifl_Id = :z AND "
                   "Zifl_Red_Br = 4 AND Zifl_Datum_Isplate IS NULL AND Vifl_Id = :v AND Npl_Id = "
                   ":n AND Kom_Id = 1",
                   {{s("z"), d.Zifl_Id}, {s("v"), ugovor}, {s("n"), virmanski}}),
              1);

    F_Isplate_Fizickim_Licima_Det izmena;
    izmena.EditMod = 1;
    izmena.Zifl_Id = d.Zifl_Id;
    izmena.Ucitaj();
    EXPECT_TRUE(izmena.findChild<DatumPolje*>(s("dtpDatumIsplate"))->jePrazan());
    // dtpDatum was never touched, so this is the clock's day without its time: 15 June 9:00
    // becomes 15 June 0:00.
    EXPECT_EQ(izmena.findChild<DatumPolje*>(s("dtpDatum"))->vrednost(), danIsplate(2026, 6, 15));
    EXPECT_EQ(izmena.findChild<QLineEdit*>(s("txtRbr"))->text(), s("4"));
}

// "..." removes a set type and chooses one for none.
TEST_F(IsplateFLEkraniDb, SelekcijaVrste) {
    F_Isplate_Fizickim_Licima_Sel sel;
    // Set before Ucitaj to show that a period given by the caller survives: the start comes back
    // unchanged and the missing end stays open.
    sel.dtOd = danIsplate(2026, 1, 1);
    sel.Ucitaj();
    odgovori.izbori[s("F_Vrste_Isplata_Izbor")] = {vrsta(ugovor, "Ugovor o delu")};
    sel.cmdVrsta_Click();
    EXPECT_EQ(odgovori.prikazane.size(), 1u);
    sel.cmdSelektuj_Click();
    EXPECT_TRUE(sel.blnSelektovati);
    EXPECT_EQ(sel.lngViflId, ugovor);
    EXPECT_EQ(sel.strVifl, s("Ugovor o delu"));
    EXPECT_EQ(sel.dtOd, danIsplate(2026, 1, 1));
    EXPECT_FALSE(sel.dtDo.isValid());
    // With a type set, the same button clears it and opens nothing, so the number of forms shown
    // stays at 1.
    sel.cmdVrsta_Click();
    EXPECT_EQ(odgovori.prikazane.size(), 1u);
    sel.cmdSelektuj_Click();
    EXPECT_EQ(sel.lngViflId, 0);
}

// No answer is queued, so the selection ends without blnSelektovati. The register then closes
// itself instead of showing every batch, and it asks only once.
TEST_F(IsplateFLEkraniDb, RegistarBezSelekcijeSeZatvara) {
    F_Isplate_Fizickim_Licima_List f;
    f.Show();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(odgovori.prikazane, std::vector<QString>{s("F_Isplate_Fizickim_Licima_Sel")});
}

// Items added, typed and saved; the batch row follows; a deleted item's neighbours keep their
// shown ordinals until the items are read again.
TEST_F(IsplateFLEkraniDb, StavkeURegistru) {
    const int z = zaglavlje(danIsplate(2026, 6, 1));
    zaglavlje(danIsplate(2025, 6, 1), 2);  // outside the period
    odgovori.izbori[s("F_Isplate_Fizickim_Licima_Sel")] = {selektuj()};
    F_Isplate_Fizickim_Licima_List f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    ASSERT_EQ(f.tekuciId(), z);
    // Ana comes twice, because one person may have several items in a batch.
    odgovori.izbori[s("F_FL_Izbor")] = {osoba(ana, false), osoba(ana, false), osoba(marko, true)};
    for (int i = 0; i < 3; ++i) f.DodajStavku();
    ASSERT_EQ(f.rsStavke().RecordCount(), 3);
    EXPECT_EQ(redniBrojevi(f), (QList<int>{1, 2, 3}));
    // A new item starts with quantity 1 and amount 0, and takes its type and method from the
    // batch.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Isplate_Fizickim_Licima WHERE Zifl_Id = :z AND "
                   "Ifl_Kolicina = 1 AND Ifl_Iznos = 0 AND Vifl_Id = :v AND Npl_Id = :n",
                   {{s("z"), z}, {s("v"), ugovor}, {s("n"), virmanski}}),
              3);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Isplate_Fizickim_Licima WHERE Ifl_Zaposlen <> 0"), 1);
    EXPECT_EQ(f.vrednost(s("Broj_Isplata")).toInt(), 3);

    // 1234.56 + 2345.67 + 0.01 = 3580.24, expected both in the batch row on screen and in the
    // table, so each edit has to be saved and the row refreshed.
    const double iznosi[] = {1234.56, 2345.67, 0.01};
    for (int r = 0; r < 3; ++r) celija(f, r, "Ifl_Iznos", iznosi[r]);
    EXPECT_NEAR(f.vrednost(s("Isplata_Neto")).toDouble(), 3580.24, 1e-9);
    EXPECT_NEAR(iznos("SELECT SUM(Ifl_Iznos) FROM Isplate_Fizickim_Licima"), 3580.24, 1e-9);

    // A quantity of 0 shows 1 after the save; the ordinal typed does not refresh the batch.
    celija(f, 0, "Ifl_Kolicina", 0);
    f.rsStavke().MoveFirst();
    EXPECT_EQ(f.rsStavke().value(s("Ifl_Kolicina")).toInt(), 1);

    // The employment button flips the flag and back.
    RecordSetModel* m = qobject_cast<RecordSetModel*>(f.gridStavki()->model());
    const int kz = f.rsStavke().indeksPolja(s("Ifl_Zaposlen"));
    // Ana has two items and only the one in row 0 is clicked, so the count goes to 1 and back to
    // 0, never to 2.
    for (const int ocekivano : {1, 0}) {
        Q_EMIT f.gridStavki()->clicked(m->index(0, kz));
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Isplate_Fizickim_Licima WHERE Ifl_Zaposlen <> 0 AND "
                       "Fl_Id = :a",
                       {{s("a"), ana}}),
                  ocekivano);
    }

    // The second of three goes; the others keep 1 and 3 until read again, then 1 and 2.
    f.gridStavki()->setCurrentIndex(m->index(1, 0));
    // The delete asks for confirmation, so the yes has to be queued before the call.
    poruke.odgovori = {modOpsti::IzlazDa};
    f.BrisiStavku();
    EXPECT_EQ(poslednja(), std::pair(s("Isplata"), s("Jeste li sigurni?")));
    EXPECT_EQ(redniBrojevi(f), (QList<int>{1, 3}));
    // 3580.24 less the deleted 2345.67 leaves 1234.57.
    EXPECT_NEAR(f.vrednost(s("Isplata_Neto")).toDouble(), 1234.57, 1e-9);
    EXPECT_EQ(f.vrednost(s("Broj_Isplata")).toInt(), 2);
    // The new ordinals are checked after the second read; the test says nothing about what a
    // single read shows.
    f.PrikaziStavke();
    f.PrikaziStavke();
    EXPECT_EQ(redniBrojevi(f), (QList<int>{1, 2}));
    // Saving another field must leave Marko at 2; a row saved with its old ordinal 3 would undo
    // the renumbering.
    celija(f, 1, "Ifl_Iznos", 5.5);
    EXPECT_EQ(
        broj("SELECT Ifl_Red_Br FROM Isplate_Fizickim_Licima WHERE Fl_Id = :m", {{s("m"), marko}}),
        2);
}

// The item commands need the change right on the register; without it no cell is edited.
TEST_F(IsplateFLEkraniDb, PravaNaStavkama) {
    const int z = zaglavlje(danIsplate(2026, 6, 1));
    stavka(z, ana, 10);
    PravaSesije::Ponisti();
    PodaciProcesa proces;
    proces.naziv = proces.sistemskoIme = s("Isplate FL test");
    proces.metod = s("Show");
    proces.rbrMeni = 1;
    const int procId = clsProcesi().Dodaj(proces);
    clsPravaPristupa prava;
    const int ppId = prava.Dodaj(procId, 1, 0);
    // Ties the registers opened below to the process just added, whose rights the loop changes.
    sesija().lngProcId = procId;
    // The pass without the right has to come first: it expects the one item written above, while
    // the second pass adds another and expects 2.
    for (const bool izmeni : {false, true}) {
        SCOPED_TRACE(izmeni ? "change right" : "view right");
        // Listing and viewing stay granted in both passes, so the register opens each time and
        // only the change right can make the difference.
        ASSERT_TRUE(
            prava.Izmeni(ppId, PravaProcesa{.lista = true, .izmeni = izmeni, .vidi = true}));
        // Rights are dropped after the change and before the register is built, so that it works
        // from the new ones.
        PravaSesije::Ponisti();
        odgovori.izbori[s("F_Isplate_Fizickim_Licima_Sel")] = {selektuj()};
        odgovori.izbori[s("F_FL_Izbor")] = {osoba(marko, true)};
        F_Isplate_Fizickim_Licima_List f;
        f.Show();
        ASSERT_EQ(f.brojRedova(), 1);
        poruke.poruke.clear();
        auto* dodaj = f.findChild<QPushButton*>(s("cmdDodajStavku"));
        ASSERT_NE(dodaj, nullptr);
        // Pokreni tells whether the command ran; the count below confirms that a refused one wrote
        // nothing.
        EXPECT_EQ(f.Pokreni(dodaj), izmeni);
        EXPECT_EQ(
            broj("SELECT COUNT(*) FROM Isplate_Fizickim_Licima WHERE Zifl_Id = :z", {{s("z"), z}}),
            izmeni ? 2 : 1);
        RecordSetModel* m = qobject_cast<RecordSetModel*>(f.gridStavki()->model());
        const int k = f.rsStavke().indeksPolja(s("Ifl_Iznos"));
        // The right also governs the cells themselves, so typing in the grid is no way around a
        // refused button.
        EXPECT_EQ(bool(m->flags(m->index(0, k)) & Qt::ItemIsEditable), izmeni);
    }
    // The fixture's TearDown resets the firm but not the process, so this test puts back the
    // process and the rights itself.
    sesija().lngProcId = 0;
    PravaSesije::Ponisti();
}

// A delete the class reports as failed keeps the row and says so.
TEST_F(IsplateFLEkraniDb, NeuspesnoBrisanjeZaglavlja) {
    zaglavlje(danIsplate(2026, 6, 1));
    odgovori.izbori[s("F_Isplate_Fizickim_Licima_Sel")] = {selektuj()};
    F_Isplate_Fizickim_Licima_List f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    const QString ime = s("s_Zag_Isplate_Fizickim_Licima_Brisi");
    // zameni installs the refusing procedure and returns the one it replaces, which has to be kept
    // to be put back.
    const Procedura prava =
        KatalogProcedura::zameni(ime, [](PozivProcedure&) { throw Greska(s("t"), s("odbijeno")); });
    poruke.odgovori = {modOpsti::IzlazDa};
    f.Komanda(s("Brisi"));
    // Put back right after the command, since the second delete below needs the real procedure.
    KatalogProcedura::zameni(ime, prava);
    EXPECT_EQ(poslednja(), std::pair(s("Isplate"), s("Neuspe{no brisanje")));
    EXPECT_EQ(f.brojRedova(), 1);
    // Each delete asks again, so the second one needs its own yes.
    poruke.odgovori = {modOpsti::IzlazDa};
    f.Komanda(s("Brisi"));
    EXPECT_EQ(f.brojRedova(), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Isplate_Fizickim_Licima WHERE Kom_Id = 1"), 0);
}

// The person asked for when none is given; every batch of the person; F5 to F8 change nothing.
TEST_F(IsplateFLEkraniDb, KarticaOsobe) {
    const int z1 = zaglavlje(danIsplate(2026, 6, 1));
    stavka(z1, ana, 100.5);
    stavka(z1, marko, 7);
    const int z2 = zaglavlje(danIsplate(2026, 6, 9), 2, zakup);
    // stavka would store type ugovor on the item; the direct call keeps it at zakup, the type name
    // the card is expected to show.
    cls.Dodaj(z2, zakup, virmanski, ana, 1, danIsplate(2026, 6, 9), 1, 0.25, QString(), false);
    {
        // One empty answer: the chooser is cancelled, and the card stays without a person and
        // without rows.
        odgovori.izbori[s("F_FL_Izbor")] = {{}};
        F_Isplate_Fizickim_Licima_Kartica k;
        k.Show();
        EXPECT_EQ(k.brojRedova(), 0);
        EXPECT_TRUE(k.strFl.isEmpty());
        odgovori.izbori[s("F_FL_Izbor")] = {osoba(ana, false)};
        k.Selekcija();
        ASSERT_EQ(k.brojRedova(), 2);
        // Rows count from 0, so this is Ana's second batch, the one of 9 June.
        k.PostaviRed(1);
        EXPECT_EQ(k.vrednost(s("Zifl_Red_Br")).toInt(), 2);
        EXPECT_EQ(k.vrednost(s("Vifl_NAZIV")).toString(), s("Zakup"));
        EXPECT_NEAR(k.vrednost(s("Ifl_Iznos")).toDouble(), 0.25, 1e-9);
        // Forgets the choosers opened so far, so the check below sees only what the four commands
        // open.
        odgovori.prikazane.clear();
        for (const char* c : {"Dodaj", "Izmeni", "Brisi", "Vidi"}) k.Komanda(QLatin1String(c));
        EXPECT_TRUE(odgovori.prikazane.empty());
        EXPECT_EQ(k.brojRedova(), 2);
    }
    // With the person set before Show the chooser is not opened. The apostrophe in the name also
    // has to come through the reading unharmed.
    F_Isplate_Fizickim_Licima_Kartica k;
    k.lngFlId = marko;
    k.strFl = s("D'Arc Marko");
    odgovori.prikazane.clear();
    k.Show();
    EXPECT_TRUE(odgovori.prikazane.empty());
    ASSERT_EQ(k.brojRedova(), 1);
    EXPECT_EQ(k.vrednost(s("Fl_Naziv")).toString(), s("D'Arc Marko"));
}

// The list print totals the batches' net sums and counts and carries the selection's lines.
TEST_F(IsplateFLEkraniDb, StampaListe) {
    zaglavlje(danIsplate(2026, 6, 1));
    // Sets the type besides confirming, as the printed selection lines need its name; the period
    // is left to the selection.
    odgovori.izbori[s("F_Isplate_Fizickim_Licima_Sel")] = {[&](QObject* o) {
        o->setProperty("blnSelektovati", true);
        o->setProperty("lngViflId", ugovor);
        o->setProperty("strVifl", s("Ugovor o delu"));
    }};
    F_Isplate_Fizickim_Licima_List f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    Registar::IzlazListe izlaz;
    // The hook copies the output into izlaz, so it can be examined after the command ends. The
    // former hook is kept and put back once the print is done.
    const Registar::Kuka bila =
        Registar::postaviStampu([&](const Registar::IzlazListe& i) { izlaz = i; });
    f.Komanda(s("Stampa"));
    Registar::postaviStampu(bila);
    EXPECT_EQ(izlaz.naslov, s("Vanobra~unske isplate fizi~kim licima"));
    EXPECT_EQ(izlaz.sume, s("Isplata_Neto,Broj_Isplata"));
    EXPECT_EQ(izlaz.redovi.RecordCount(), 1);
    QStringList labele;
    // Ordinal, label and text are joined without separators, so row 1 reads "1Vrsta isplate:Ugovor
    // o delu".
    for (RecordSet l = izlaz.labele.Clone(); !l.Eof(); l.MoveNext())
        labele << l.value(s("Rbr")).toString() + l.value(s("Labela")).toString() +
                      l.value(s("Tekst")).toString();
    // Just two lines are expected, with ordinals 1 and 4: the ordinals need not be consecutive.
    // The dates are the selection's own year, taken from the fixed clock.
    EXPECT_EQ(labele, (QStringList{s("1Vrsta isplate:Ugovor o delu"),
                                   s("4Za razdoblje:Od: 01.01.2026  Do: 31.12.2026")}));
}

}  // namespace
