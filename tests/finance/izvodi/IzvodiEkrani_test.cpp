// The statement screens offscreen: the header dialogs' checks in order, the amounts the lines
// grid takes, the twins' differences, opening on one statement and the line filter, the
// statement made from an opening balance, the one-statement print and export, the instalment
// payers.
#include "core/Modalno.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "finance/izvodi/F_Izvod_Det.h"
#include "finance/izvodi/F_Izvod_Lista.h"
#include "finance/izvodi/F_Izvod_Sel.h"
#include "finance/izvodi/Izvodi.h"
#include "finance/izvodi/PravilaStavki.h"
#include "ledger/nalozi/F_ZKN_Lista.h"
#include "tests/finance/izvodi/IzvodiTest.h"
#include "tests/support/TekstoviStrana.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "tests/ui/izvoz/RadnaSveska.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/Pre_Sume.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

using namespace zorel;
using test::dan;

namespace {

// The typed amount (already at home currency) against the line's amounts and links.
TEST(IzvodiPravila, PrimiIznos) {
    using izvodi::IznosiStavke;
    // The four numbers of `pre` are the debit, the credit and, as the "povezana" rows use the last
    // two, the linked part of each. `zatvara` is passed through as the last argument of
    // PrimiIznos; `d` and `p` are the debit and credit expected afterwards, which for a refused
    // amount are the ones the line had before.
    const struct {
        const char* opis;
        IznosiStavke pre;
        bool duguje, zatvara;
        double v;
        // Both comparisons leave room for rounding: 100.004 over a debit of 100 counts as the same
        // amount and is refused, while 599.996 against a linked 600 counts as equal to it and is
        // taken. 500 is clearly below 600, so the credit stays 1000.
        bool primljen;
        // The two foreign rows multiply by the rate before the call. 100 at rate 2 arrives as 200,
        // equal to the credit already there, and is refused; 150 arrives as 300 and replaces it.
        double d, p;
    } slucajevi[] = {
        {"nepovezana, dug", {0, 100, 0, 0}, true, false, 150, true, 150, 0},
        {"nepovezana, pot", {100, 0, 0, 0}, false, false, 70, true, 0, 70},
        {"isti iznos", {100, 0, 0, 0}, true, false, 100.004, false, 100, 0},
        {"povezana, iznad povezanog", {0, 1000, 0, 600}, false, true, 800, true, 0, 800},
        {"povezana, jednako povezanom", {0, 1000, 0, 600}, false, true, 599.996, true, 0, 599.996},
        {"povezana, ispod povezanog", {0, 1000, 0, 600}, false, true, 500, false, 0, 1000},
        {"povezana, druga strana", {0, 1000, 0, 600}, true, true, 100, false, 0, 1000},
        {"devize po kursu 2: 100 je 200", {0, 200, 0, 0}, false, false, 100 * 2.0, false, 0, 200},
        {"devize po kursu 2: 150 je 300", {0, 200, 0, 0}, false, false, 150 * 2.0, true, 0, 300},
    };
    for (const auto& c : slucajevi) {
        // PrimiIznos writes into the amounts it is given, so each case works on a copy. The checks
        // below run for refused amounts too: a refusal that had already emptied one side would
        // show here.
        IznosiStavke s = c.pre;
        EXPECT_EQ(izvodi::PrimiIznos(s, c.duguje, c.v, c.zatvara), c.primljen) << c.opis;
        EXPECT_DOUBLE_EQ(s.duguje, c.d) << c.opis;
        EXPECT_DOUBLE_EQ(s.potrazuje, c.p) << c.opis;
    }
}

// The helpers shared by the screen tests: finding a field by its object name, typing into the
// lines grid, reading back a stored amount, and listing the messages raised so far. Tests clear
// `poruke.poruke` before a step whose messages they count.
class IzvodiEkraniDb : public test::IzvodiTest {
  protected:
    // Returns null when the window has no such field, and the callers use the result at once, so
    // renaming a field in a dialog stops these tests at that point.
    static QLineEdit* tekst(QWidget& w, const char* ime) {
        return w.findChild<QLineEdit*>(QLatin1String(ime));
    }
    // A cell of the lines grid typed in, as the grid's editor commits it.
    static void upisi(IzvodLista& f, const char* polje, const QString& tekst) {
        // The row is the grid's current one and the column is the field's position in the lines'
        // record set, so a test must stand on the right line before it types.
        RecordSetModel* m = modRs::ModelGrida(f.gridStavki());
        const QModelIndex i = m->index(f.gridStavki()->currentIndex().row(),
                                       f.rsStavke().indeksPolja(QLatin1String(polje)));
        // True is expected for refused entries as well: a linked or locked line answers with a
        // message and keeps its stored amount, while setData still returns true. A failure here
        // leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(m->setData(i, tekst, Qt::EditRole)) << polje;
    }
    // The column name is put into the SQL text because a bound parameter can stand for a value but
    // not for a column. The byte array behind constData() is a temporary that lives until the
    // whole call has returned.
    double iznos(int siz, const char* kolona) {
        return broj(QStringLiteral("SELECT %1 FROM Stv_Izv WHERE Siz_Id = :s")
                        .arg(QLatin1String(kolona))
                        .toLatin1()
                        .constData(),
                    {{QStringLiteral("s"), siz}});
    }
    // Gives the texts in the order they were raised. Comparing the whole list with a single text
    // therefore also proves that no second message followed.
    QStringList tekstovi() {
        QStringList l;
        for (const auto& p : poruke.poruke) l << p.tekst;
        return l;
    }
};

// The checks of each dialog in their order, each stopping the save; the foreign dialog needs a
// rate that is a number other than 0 and a currency. A domestic statement saves with rate 0.
TEST_F(IzvodiEkraniDb, ProvereZaglavlja) {
    const int val =
        id("INSERT INTO Valute (Val_NAZIV, Val_Oznaka) VALUES ('Evro', 'EUR') "
           "RETURNING Val_Id");
    // One attempt to save: the texts of the three fields, whether an account and a currency are
    // chosen, and the message expected. A null message means that the save goes through.
    struct Korak {
        const char *rbr, *br, *kurs;
        bool racun, valuta;
        const char* poruka;
    };
    // The saving row has to stay last, because the same dialog is used for all rows and each
    // refused one expects Ziz_Id to be still 0.
    const std::vector<Korak> domaci{{"", "1", "", true, false, "Redni broj niste uneli !"},
                                    {"5", "", "", true, false, "Broj niste uneli !"},
                                    {"5", "1", "", false, false, "Ra~un niste uneli !"},
                                    {"5", "1", "", true, false, nullptr}};
    // The first two rows leave the rate empty as well, so they also fix the order: a missing
    // ordinal or number is reported before a missing rate. The three rate rows then separate an
    // empty text, one that is no number, and a zero.
    const std::vector<Korak> devizni{{"", "1", "", true, true, "Redni broj niste uneli !"},
                                     {"5", "", "", true, true, "Broj niste uneli !"},
                                     {"5", "1", "", true, true, "Kurs niste uneli !"},
                                     {"5", "1", "abc", true, true, "Kurs niste dobro uneli !"},
                                     {"5", "1", "0", true, true, "Kurs je 0 !"},
                                     {"5", "1", "117.5", false, true, "Ra~un niste uneli !"},
                                     {"5", "1", "117.5", true, false, "Valutu niste uneli !"},
                                     {"5", "1", "117.5", true, true, nullptr}};
    for (const bool dev : {false, true}) {
        std::unique_ptr<IzvodDetalj> d;
        if (dev)
            d = std::make_unique<F_Izvod_Devizni_Det>();
        else
            d = std::make_unique<F_Izvod_Det>();
        // EditMod 2 is the entry of a new statement: Ziz_Id stays 0 until a save succeeds, and the
        // checks below rely on that.
        d->EditMod = 2;
        d->Ucitaj();
        for (const Korak& k : dev ? devizni : domaci) {
            poruke.poruke.clear();
            // Each field is written again in each step, since the dialog keeps what the step
            // before left in it.
            tekst(*d, "txtRbr")->setText(QLatin1String(k.rbr));
            tekst(*d, "txtBrDok")->setText(QLatin1String(k.br));
            tekst(*d, "txtKurs")->setText(QLatin1String(k.kurs));
            // The dialog keeps the chosen account's id as text in the label's "Tag" property, and
            // an empty text means that none is chosen. Setting it here stands in for the chooser.
            d->findChild<QLabel*>(QStringLiteral("lblRacun"))
                ->setProperty("Tag", k.racun ? QString::number(racun_) : QString());
            // The currency is set for the foreign dialog alone; the domestic rows have no currency
            // check to meet.
            if (dev)
                d->findChild<QLabel*>(QStringLiteral("lblValuta"))
                    ->setProperty("Tag", k.valuta ? QString::number(val) : QString());
            d->cmdSnimi_Click();
            if (k.poruka) {
                // Exactly one message is expected, which shows that the first failed check ends
                // the save instead of letting the later ones speak too.
                EXPECT_EQ(tekstovi(), QStringList{QLatin1String(k.poruka)}) << dev;
                EXPECT_EQ(d->Ziz_Id, 0);
            } else {
                EXPECT_TRUE(tekstovi().isEmpty()) << dev;
                ASSERT_GT(d->Ziz_Id, 0);
                // Flags are stored as -1 for true and 0 for false, so the foreign dialog's
                // statement must read -1.
                EXPECT_EQ(id("SELECT Ziz_Devizni FROM Zag_Izv WHERE Ziz_Id = :z",
                             {{QStringLiteral("z"), d->Ziz_Id}}),
                          dev ? -1 : 0);
                // The domestic row leaves the rate field empty and 0 is stored; the foreign one
                // stores the typed 117.5.
                EXPECT_DOUBLE_EQ(broj("SELECT Ziz_Kurs FROM Zag_Izv WHERE Ziz_Id = :z",
                                      {{QStringLiteral("z"), d->Ziz_Id}}),
                                 dev ? 117.5 : 0);
            }
        }
    }
}

// The posted box changes the flag only in service mode; a posted statement stays posted when
// it is changed otherwise.
TEST_F(IzvodiEkraniDb, ProknjizenoSamoUServisnomRezimu) {
    const int ziz = izvod(dan(2026, 6, 1));
    // The number is filled in together with the flag because the dialog's save refuses a statement
    // whose number is empty.
    Sql::izvrsi(db(), QStringLiteral("UPDATE Zag_Izv SET Ziz_Br_Dok = '1', Ziz_Proknjizeno = -1"));
    // The order of the passes matters. The pass without service mode leaves the statement posted,
    // which the second pass needs for its own isChecked() test; the other way round, the flag
    // would already be 0.
    for (const bool servis : {false, true}) {
        sesija().blnServisniRezim = servis;
        F_Izvod_Det d;
        d.EditMod = 1;
        // The id and the mode are set before Ucitaj, which fills the dialog from the stored
        // statement; the box checked below comes from there.
        d.Ziz_Id = ziz;
        d.Ucitaj();
        auto* chk = d.findChild<QCheckBox*>(QStringLiteral("chkProknjizeno"));
        EXPECT_TRUE(chk->isChecked());
        EXPECT_EQ(chk->isEnabled(), servis);
        // Qt lets code change a disabled box, so the box is cleared in both passes. Outside
        // service mode it is therefore the save, not the disabled box, that has to keep the flag.
        chk->setChecked(false);
        d.cmdSnimi_Click();
        // The save must succeed in both passes; otherwise a flag still at -1 could come from a
        // refused save instead of from the rule.
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(proknjizen(ziz), servis ? 0 : -1) << servis;
    }
}

// Domestic lines: a linked line refuses its amount ("Stavka je povezana.") but takes a note; a
// new debit empties the credit; an account code that is none keeps the old one, an empty code
// clears it; "Zatvoreno" opens the allocation only for an amount that rounds to a unit.
TEST_F(IzvodiEkraniDb, DomaceStavke) {
    const int ziz = izvod(dan(2026, 6, 1));
    const int kup = partner("Kupac");
    const int povezana = stavka(ziz, 0, 1000, kup);
    // Links 600 of the line's 1000 to a document, which makes it a partly closed line.
    veza(povezana, 0, "Zur_Id", dokument("Zur", 15), 0, 600);
    const int slobodna = stavka(ziz, 0, 0.3, kup);
    konto(slobodna, kKupci);
    F_Izvod_Lista f;
    f.Show();
    ASSERT_EQ(f.rsStavke().RecordCount(), 2);
    // Walks the rows as the grid shows them, counting along, and makes the row with the wanted
    // Siz_ID current. It is called again before each step so that no step depends on where the
    // previous entry left the grid.
    const auto naStavku = [&](int siz) {
        RecordSet rs = modRs::PrikazaniRedovi(f.gridStavki());
        int red = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), ++red)
            if (rs.value(QStringLiteral("Siz_ID")).toInt() == siz)
                f.gridStavki()->setCurrentIndex(f.gridStavki()->model()->index(red, 0));
        ASSERT_EQ(f.tekucaStavka(), siz);
    };
    naStavku(povezana);
    poruke.poruke.clear();
    // 900 is above the linked 600, an amount that PrimiIznos accepts when its last argument is
    // true. The grid is stricter: it takes no typed amount at all on this linked line.
    upisi(f, "Siz_Potrazuje", QStringLiteral("900"));
    EXPECT_EQ(tekstovi(), QStringList{QStringLiteral("Stavka je povezana.")});
    EXPECT_DOUBLE_EQ(iznos(povezana, "Siz_Potrazuje"), 1000);
    naStavku(povezana);
    upisi(f, "Siz_Napomena", QStringLiteral("Po racunu"));
    EXPECT_EQ(
        Sql::skalar(db(), QStringLiteral("SELECT Siz_Napomena FROM Stv_Izv WHERE Siz_Id = :s"),
                    {{QStringLiteral("s"), povezana}})
            .toString(),
        QStringLiteral("Po racunu"));

    naStavku(slobodna);
    upisi(f, "Siz_Duguje", QStringLiteral("250"));
    EXPECT_DOUBLE_EQ(iznos(slobodna, "Siz_Duguje"), 250);
    EXPECT_DOUBLE_EQ(iznos(slobodna, "Siz_Potrazuje"), 0);
    // The statement's own row must follow the entry: its debit is the 250 just typed plus the
    // linked line's 0.
    EXPECT_DOUBLE_EQ(f.vrednost(QStringLiteral("Duguje")).toDouble(), 250);  // the statement row

    poruke.poruke.clear();
    naStavku(slobodna);
    upisi(f, "Kon_Konto", QStringLiteral("9999"));
    EXPECT_EQ(tekstovi(),
              QStringList{QStringLiteral("Konto ne postoji ili nije uspe{no odabran!")});
    // The line was given kKupci before the form was opened, so finding it here shows that the
    // unknown code wrote nothing.
    EXPECT_EQ(id("SELECT Kon_Id FROM Stv_Izv WHERE Siz_Id = :s", {{QStringLiteral("s"), slobodna}}),
              kKupci);
    naStavku(slobodna);
    upisi(f, "Kon_Konto", QString());
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Izv WHERE Siz_Id = :s AND Kon_Id IS NULL",
                 {{QStringLiteral("s"), slobodna}}),
              1);
    // The account button: a line without account gets the chosen one.
    Modalno::postaviRukovaoca([&](QObject* o) {
        o->setProperty("Kon_Id", kDobavljaci);
        return 1;
    });
    naStavku(slobodna);
    f.S_Grid_ButtonClick(QStringLiteral("Kon_Konto"));
    // With the handler removed, the next click cannot be given an account by this test, so it can
    // only take the present one away.
    Modalno::postaviRukovaoca({});
    EXPECT_EQ(id("SELECT Kon_Id FROM Stv_Izv WHERE Siz_Id = :s", {{QStringLiteral("s"), slobodna}}),
              kDobavljaci);
    naStavku(slobodna);
    f.S_Grid_ButtonClick(QStringLiteral("Kon_Konto"));  // and loses it again
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Izv WHERE Siz_Id = :s AND Kon_Id IS NULL",
                 {{QStringLiteral("s"), slobodna}}),
              1);

    // The partner button of a linked line.
    poruke.poruke.clear();
    naStavku(povezana);
    f.S_Grid_ButtonClick(QStringLiteral("Naziv"));
    EXPECT_EQ(tekstovi(), QStringList{QStringLiteral("Ova stavka je (delimi~no) zatvorena")});

    // "Zatvoreno": 0.3 received opens nothing, 0.6 would open the allocation.
    Sql::izvrsi(db(),
                QStringLiteral("UPDATE Stv_Izv SET Siz_Duguje = 0, Siz_Potrazuje = 0.3 "
                               "WHERE Siz_Id = :s"),
                {{QStringLiteral("s"), slobodna}});
    f.PrikaziStavke();
    f.PrikaziStavke();
    poruke.poruke.clear();
    naStavku(slobodna);
    f.S_Grid_ButtonClick(QStringLiteral("Zatvoreno"));
    EXPECT_TRUE(poruke.poruke.empty());
    Sql::izvrsi(db(), QStringLiteral("UPDATE Stv_Izv SET Siz_Potrazuje = 0.6 WHERE Siz_Id = :s"),
                {{QStringLiteral("s"), slobodna}});
    f.PrikaziStavke();
    f.PrikaziStavke();
    QString prikazana;
    int linija = 0;
    // Notes which dialog was opened and for which line, then answers 0 as a cancelled dialog
    // would, so the allocation itself is not carried out.
    Modalno::postaviRukovaoca([&](QObject* o) {
        prikazana = o->objectName();
        linija = o->property("lngSizId").toInt();
        return 0;
    });
    naStavku(slobodna);
    f.S_Grid_ButtonClick(QStringLiteral("Zatvoreno"));
    Modalno::postaviRukovaoca({});
    EXPECT_EQ(prikazana, QStringLiteral("F_IOS_Izbor"));
    EXPECT_EQ(linija, slobodna);
}

// Foreign lines at the statement's rate 2: typed 100 is stored as 200 and shown as 100; in
// dinars the stored amount shows. Under full locking a posted foreign statement refuses cells.
TEST_F(IzvodiEkraniDb, DevizneStavkePoKursu) {
    const int ziz = izvod(dan(2026, 6, 1), 2, true);
    const int siz = stavka(ziz, 0, 0, partner());
    // "Kurs.razl.": a receipt of 200 paying an invoice at rate 1.5, valued at the statement's 2.
    // A second receipt pays an invoice whose differences were calculated at 1.8 before the
    // statement (and at 1.9 after it): valued at 1.8.
    const int uplata = stavka(ziz, 0, 200, partner());
    // The receipt of 200 at the statement's rate 2 is 100 in foreign currency. Paying an invoice
    // entered at 1.5, it gives 100 x (2 - 1.5) = 50.
    veza(uplata, 0, "Zir_Id", racunIzlazni(300, 1.5), 0, 200);
    const int druga = stavka(ziz, 0, 200, partner());
    const int zir = racunIzlazni(300, 1.5);
    veza(druga, 0, "Zir_Id", zir, 0, 200);
    // One calculation is dated the day before the statement and one the day after. The earlier
    // must win: 100 x (2 - 1.8) = 20, whereas the later one's 1.9 would give 10 and the invoice's
    // own 1.5 would give 50.
    for (const auto& [datum, kurs] :
         {std::pair{dan(2026, 5, 31), 1.8}, std::pair{dan(2026, 6, 2), 1.9}}) {
        const int zokr =
            id("INSERT INTO Zag_Obracuni_Kursnih_Razlika (Kom_Id, Zokr_Datum, Zokr_Kurs) "
               "VALUES (1, :d, :k) RETURNING Zokr_Id",
               {{QStringLiteral("d"), datum}, {QStringLiteral("k"), kurs}});
        Sql::izvrsi(
            db(),
            QStringLiteral(
                "INSERT INTO Stv_Obracuni_Kursnih_Razlika (Zokr_Id, Zir_Id) VALUES (:z, :r)"),
            {{QStringLiteral("z"), zokr}, {QStringLiteral("r"), zir}});
    }
    F_Izvod_Devizni_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    for (const auto& [linija, razlika] : {std::pair{uplata, 50.0}, std::pair{druga, 20.0}}) {
        // The filter is set on a clone, not on the record set the form itself is working with.
        RecordSet l = f.rsStavke().Clone();
        l.setFilter(QStringLiteral("Siz_ID = ") + QString::number(linija));
        ASSERT_EQ(l.RecordCount(), 1);
        EXPECT_NEAR(l.value(QStringLiteral("Kursna_Razlika")).toDouble(), razlika, 1e-9);
        // The same difference is asked of the class directly, so the grid's column and the class's
        // calculation cannot drift apart unnoticed.
        EXPECT_NEAR(clsStavkeIzvoda().IzracunajKursnuRazlikuZaPrikaz(linija, ziz, 2), razlika,
                    1e-9);
    }
    // The empty line was stored first and is expected in the first row; the check that follows
    // confirms it before anything is typed.
    f.gridStavki()->setCurrentIndex(f.gridStavki()->model()->index(0, 0));
    ASSERT_EQ(f.tekucaStavka(), siz);
    EXPECT_DOUBLE_EQ(f.kursUnosa(), 2);
    upisi(f, "Siz_Duguje", QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(iznos(siz, "Siz_Duguje"), 200);
    EXPECT_DOUBLE_EQ(f.rsStavke().value(QStringLiteral("Siz_Duguje")).toDouble(), 100);
    EXPECT_DOUBLE_EQ(f.vrednost(QStringLiteral("Duguje_Dev")).toDouble(), 100);
    // Switches the grid to home currency. Only the display changes: the 200 stored for the typed
    // 100 now shows as it is.
    f.UnosUDevizama(false);
    EXPECT_DOUBLE_EQ(f.rsStavke().value(QStringLiteral("Siz_Duguje")).toDouble(), 200);

    sesija().blnPotpunoZakljucavanje = true;
    Sql::izvrsi(db(), QStringLiteral("UPDATE Zag_Izv SET Ziz_Proknjizeno = -1"));
    poruke.poruke.clear();
    // If the entry got through, the stored amount would no longer be 200, so the amount is checked
    // along with the message.
    upisi(f, "Siz_Duguje", QStringLiteral("300"));
    EXPECT_EQ(tekstovi(), QStringList{QStringLiteral("Izvod je proknji`en.")});
    EXPECT_DOUBLE_EQ(iznos(siz, "Siz_Duguje"), 200);
}

// The twins' differences as each register shows them.
TEST_F(IzvodiEkraniDb, RazlikeBlizanaca) {
    const int dom = izvod(dan(2026, 6, 1)), dev = izvod(dan(2026, 6, 1), 2, true);
    // Both statements are posted so that each register has to refuse the deletion, each in its own
    // words and with its own message type.
    Sql::izvrsi(db(), QStringLiteral("UPDATE Zag_Izv SET Ziz_Proknjizeno = -1"));
    // What one register is expected to show: its title, whether the import, the reports and the
    // currency option exist, one column it has and one it lacks, and the type and text of its
    // refusal to delete.
    struct Ocekivano {
        bool devizni;
        const char* naslov;
        bool uvoz, izvestaji, opcija;
        const char *imaKolonu, *nemaKolonu;
        int tipBrisanja;
        const char* brisanje;
    };
    for (const Ocekivano& o :
         {Ocekivano{false, " Izvod", true, true, false, "Tup_Oznaka", "Kursna_Razlika", 4,
                    "Dokument je proknji`en."},
          Ocekivano{true, " Devizni izvodi", false, false, true, "Kursna_Razlika", "Tup_Oznaka", 2,
                    "Izvod je proknji`en!"}}) {
        std::unique_ptr<IzvodLista> f;
        if (o.devizni)
            f = std::make_unique<F_Izvod_Devizni_Lista>();
        else
            f = std::make_unique<F_Izvod_Lista>();
        f->Show();
        SCOPED_TRACE(o.naslov);
        EXPECT_EQ(f->windowTitle(), QLatin1String(o.naslov));
        // Two statements are stored but one row is expected, since each register lists its own
        // kind.
        ASSERT_EQ(f->brojRedova(), 1);
        EXPECT_EQ(f->tekuciId(), o.devizni ? dev : dom);
        EXPECT_EQ(f->findChild<QAction*>(QStringLiteral("mnuHalkom")) != nullptr, o.uvoz);
        EXPECT_EQ(f->findChild<QAction*>(QStringLiteral("mnuUplatioRatu")) != nullptr, o.izvestaji);
        EXPECT_EQ(f->findChild<QRadioButton*>(QStringLiteral("optDevize")) != nullptr, o.opcija);
        // A column counts as visible when the record set has the field and the grid does not hide
        // it. The index is tested first, as a missing field has no column to ask about.
        const auto vidljiva = [&](const char* p) {
            const int k = f->rsStavke().indeksPolja(QLatin1String(p));
            return k >= 0 && !f->gridStavki()->isColumnHidden(k);
        };
        EXPECT_TRUE(vidljiva(o.imaKolonu));
        EXPECT_FALSE(vidljiva(o.nemaKolonu));
        poruke.poruke.clear();
        f->Komanda(QStringLiteral("Brisi"));
        // A single message means that the refusal comes before any question whether to delete.
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, QLatin1String(o.brisanje));
        EXPECT_EQ(poruke.poruke[0].tip, o.tipBrisanja);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Izv"), 2);
    }
    poruke.poruke.clear();
    F_Izvod_Lista f;
    f.Show();
    f.Pexim();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("U pripremi..."));
    EXPECT_TRUE(poruke.poruke[0].obavestenje);
}

// Opening on a statement of an earlier year: no lower date bound, standing on it. Under the
// business kind "BREM" only the lines of the user's legal persons show.
TEST_F(IzvodiEkraniDb, OtvaranjeNaIzvoduIFilterBrem) {
    izvod(dan(2026, 2, 1), 0, false, 1, 1);
    // Dated two years before the other statement, so it would be missing from a list that starts
    // with the current year.
    const int stari = izvod(dan(2024, 3, 1), 0, false, 1, 7);
    const int moj = partner("Moj"), tudji = partner("Tudji");
    // Ties one of the two partners to user 1; the other stays without that tie, and its line is
    // the one the filter must drop.
    Sql::izvrsi(db(), QStringLiteral("UPDATE Pravna_Lica SET Kor_Id = 1 WHERE Pl_Id = :p"),
                {{QStringLiteral("p"), moj}});
    stavka(stari, 0, 10, moj);
    stavka(stari, 0, 20, tudji);
    sesija().lngKorId = 1;
    // Written in small letters on purpose of the case: the filter has to work whichever way the
    // business kind is cased.
    sesija().strVrstaDelatnosti = QStringLiteral("brem");
    F_Izvod_Lista f;
    // The id is given before Show, so that the first reading of the list can already drop the
    // lower date bound.
    f.setLngZizId(stari);
    f.Show();
    EXPECT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.tekuciId(), stari);
    EXPECT_EQ(f.rsStavke().RecordCount(), 1);
    sesija().strVrstaDelatnosti.clear();
    f.PrikaziStavke();
    f.PrikaziStavke();
    EXPECT_EQ(f.rsStavke().RecordCount(), 2);
    sesija().lngKorId = 0;

    F_Izvod_Lista g;
    g.Show();
    // Opened without an id, the register keeps its lower bound and the 2024 statement falls out.
    EXPECT_EQ(g.brojRedova(), 1);  // this year's only
}

}  // namespace

namespace {

// The currency button clears a chosen currency and opens the chooser for an empty one; the
// selection dialog's account button likewise, a cancelled chooser leaving it empty; "Izađi"
// keeps the previous selection and blnSelektovati false.
TEST_F(IzvodiEkraniDb, DugmadIzbora) {
    const int val =
        id("INSERT INTO Valute (Val_NAZIV, Val_Oznaka) VALUES ('Evro', 'EUR') "
           "RETURNING Val_Id");
    std::vector<QString> otvoreni;
    // Captured by reference, so the test sets the chooser's next answer by changing this variable
    // between clicks.
    int odgovor = 0;
    Modalno::postaviRukovaoca([&](QObject* o) {
        otvoreni.push_back(o->objectName());
        // Each chooser returns its id under its own property name. The handler answers 1 in each
        // case; a cancelled choice is played by an id of 0.
        o->setProperty(o->objectName() == QLatin1String("F_Valute_Izbor") ? "Val_Id" : "Tr_Id",
                       odgovor);
        o->setProperty("Val_NAZIV", QStringLiteral("Evro"));
        return 1;
    });
    F_Izvod_Devizni_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    auto* valuta = d.findChild<QLabel*>(QStringLiteral("lblValuta"));
    odgovor = val;
    d.cmdValuta_Click();
    EXPECT_EQ(valuta->property("Tag").toString(), QString::number(val));
    EXPECT_EQ(valuta->text(), QStringLiteral("Evro"));
    d.cmdValuta_Click();
    EXPECT_TRUE(valuta->property("Tag").toString().isEmpty());
    // Still one opened dialog after two clicks: the second click cleared the currency without
    // asking.
    EXPECT_EQ(otvoreni.size(), 1u);

    F_Izvod_Sel sel;
    sel.lngTrId = racun_;
    sel.strTrNaziv = QStringLiteral("Banka: 160-1");
    sel.Ucitaj();
    auto* tr = sel.findChild<QLabel*>(QStringLiteral("lblTR"));
    EXPECT_EQ(tr->text(), QStringLiteral("Banka: 160-1"));
    otvoreni.clear();
    odgovor = 0;
    sel.cmdTR_Click();  // clears
    sel.cmdTR_Click();  // opens, cancelled
    // Of the two clicks just made, only the second opened a chooser.
    EXPECT_EQ(otvoreni.size(), 1u);
    EXPECT_TRUE(tr->property("Tag").toString().isEmpty());
    sel.reject();
    EXPECT_FALSE(sel.blnSelektovati);
    // The label was emptied on screen, yet lngTrId keeps the account: the screen's choice reaches
    // the public fields in cmdSelektuj_Click, which is why the same empty label gives 0 further
    // down.
    EXPECT_EQ(sel.lngTrId, racun_);
    sel.cmdSelektuj_Click();
    EXPECT_TRUE(sel.blnSelektovati);
    EXPECT_EQ(sel.lngTrId, 0);
    Modalno::postaviRukovaoca({});
}

}  // namespace

namespace {

// The balances per bank account up to the closing day: received less paid out over the
// statements numbered above 0, of both currencies' kinds.
TEST_F(IzvodiEkraniDb, StanjeNaRacunima) {
    stavka(izvod(dan(2026, 6, 1), 0, false, 1, 1), 100, 1000);
    // Dated on the closing day itself, which still counts, and foreign, so it shows that both
    // kinds go into one balance.
    stavka(izvod(dan(2026, 6, 3), 2, true, 1, 2), 0, 50);
    stavka(izvod(dan(2026, 1, 1), 0, false, 1, 0), 0, 7777);  // ordinal 0: skipped
    stavka(izvod(dan(2026, 6, 4), 0, false, 1, 3), 0, 5);     // after the day
    RecordSet rs = izvodi::stanjaRacuna(dan(2026, 6, 3));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("Naziv")).toString(), QStringLiteral("Banka:160-1"));
    // 1000 - 100 from the first statement and 50 from the second make 950; adding the 7777 or the
    // 5 would show at once.
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("Vrednost")).toDouble(), 950);
}

}  // namespace

namespace {

// A statement from the opening balance of one account: the header dialog proposes ordinal 0,
// "PS" and the last day of the year before; each line of the account that names a legal or a
// natural person becomes a statement line of the chosen side, numbered in order; the register
// opens on the statement. A cancelled header makes nothing and asks nothing more.
TEST_F(IzvodiEkraniDb, IzvodIzPocetnogStanja) {
    const int ps =
        id("INSERT INTO Zag_Kn (Kom_Id, Dok_Id, Zkn_Red_Br, Zkn_Br_Dok, Zkn_Dat_Dok, Zkn_Dat_Knj) "
           "VALUES (1, 1, 1, 'PS', :d, :d) RETURNING Zkn_Id",
           {{QStringLiteral("d"), dan(2026, 1, 1)}});
    const int a = partner("A"), b = partner("B");
    const int fl =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Petrovic', 'Ana') RETURNING "
           "Fl_Id");
    int rb = 0;
    // Each tuple holds the account, the legal person, the natural person, the debit and the
    // credit. With kKupci chosen, three of the five lines qualify: the third names no one and the
    // fourth belongs to another account.
    for (const auto& [kon, pl, f, d, p] :
         {std::tuple{kKupci, a, 0, 100.0, 0.0}, std::tuple{kKupci, b, 0, 0.0, 40.0},
          std::tuple{kKupci, 0, 0, 5.0, 0.0},  // no one: no line
          std::tuple{kDobavljaci, a, 0, 0.0, 70.0}, std::tuple{kKupci, 0, fl, 30.0, 25.0}})
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Stv_Kn (Zkn_Id, Skn_Red_Br, Kon_Id, Pl_Id, Fl_Id, "
                                   "Skn_Duguje, Skn_Potrazuje) VALUES (:z, :r, :k, :p, :f, :d, "
                                   ":c)"),
                    {{QStringLiteral("z"), ps},
                     {QStringLiteral("r"), ++rb},
                     {QStringLiteral("k"), kon},
                     {QStringLiteral("p"), pl > 0 ? QVariant(pl) : QVariant()},
                     {QStringLiteral("f"), f > 0 ? QVariant(f) : QVariant()},
                     {QStringLiteral("d"), d},
                     {QStringLiteral("c"), p}});
    F_ZKN_Lista nalozi;
    nalozi.lngZknId = ps;
    nalozi.Show();
    ASSERT_EQ(nalozi.tekuciId(), ps);

    // The account chooser answers the account; the header dialog, loaded, gets `zaglavlje`.
    std::vector<QString> prikazane;
    // Holds what is to be done in the header dialog. The handler calls it through a reference, so
    // it can be replaced between runs but must be set before each one.
    std::function<void(QWidget&)> zaglavlje;
    Modalno::postaviRukovaoca([&](QObject* o) {
        prikazane.push_back(o->objectName());
        if (o->objectName() == QLatin1String("F_Konta_Izbor")) {
            o->setProperty("Kon_Id", kKupci);
            return 1;
        }
        auto* d = qobject_cast<QDialog*>(o);
        // The dialog is shown first, so that `zaglavlje` finds its fields filled. The buttons it
        // clicks close the dialog, and the result they leave is returned as the outcome of the
        // modal call.
        d->show();
        zaglavlje(*d);
        return d->result();
    });
    const std::vector<QString> oba{QStringLiteral("F_Konta_Izbor"), QStringLiteral("F_Izvod_Det")};
    zaglavlje = [](QWidget& w) { test::klikni(w, "cmdOdustani"); };
    poruke.poruke.clear();
    // A single answer is enough: after the cancelled header neither the question about the side
    // nor the one about opening the statement may come.
    poruke.odgovori = {modOpsti::IzlazDa};
    nalozi.IzvodIzPocetnogStanja();
    EXPECT_EQ(prikazane, oba);
    EXPECT_EQ(tekstovi(), QStringList{QStringLiteral("Jeste li sigurni?")});
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Izv"), 0);

    zaglavlje = [&](QWidget& w) {
        EXPECT_EQ(tekst(w, "txtRbr")->text(), QStringLiteral("0"));
        EXPECT_EQ(tekst(w, "txtBrDok")->text(), QStringLiteral("PS"));
        EXPECT_EQ(w.findChild<DatumPolje*>(QStringLiteral("dtpDatum"))->vrednost().date(),
                  QDate(2025, 12, 31));
        // The opening balance does not supply a bank account, and the header's save refuses to go
        // on without one.
        w.findChild<QLabel*>(QStringLiteral("lblRacun"))
            ->setProperty("Tag", QString::number(racun_));
        test::klikni(w, "cmdSnimi");
    };
    struct Slucaj {
        bool dugovna;
        std::vector<std::tuple<int, int, int, double, double>> stavke;  // rb, Pl, Fl, D, P
    };
    // On the debit side B's line is kept with 0, although B has just a credit of 40; on the credit
    // side the same happens to A. Ana has both amounts, so she gives 30 in one run and 25 in the
    // other.
    for (const Slucaj& c :
         {Slucaj{true, {{1, a, 0, 100, 0}, {2, b, 0, 0, 0}, {3, 0, fl, 30, 0}}},
          Slucaj{false, {{1, a, 0, 0, 0}, {2, b, 0, 0, 40}, {3, 0, fl, 0, 25}}}}) {
        SCOPED_TRACE(c.dugovna);
        prikazane.clear();
        poruke.poruke.clear();
        // The answers are used in the order of the questions. No to the second one does not stop
        // the work but chooses the credit side.
        poruke.odgovori = {modOpsti::IzlazDa, c.dugovna ? modOpsti::IzlazDa : modOpsti::IzlazNe,
                           modOpsti::IzlazDa};
        nalozi.IzvodIzPocetnogStanja();
        EXPECT_EQ(prikazane, oba);
        EXPECT_EQ(tekstovi(), (QStringList{QStringLiteral("Jeste li sigurni?"),
                                           QStringLiteral("@elite li prebaciti dugovnu stranu?"),
                                           QStringLiteral("@elite li otvoriti izvod?")}));
        const int ziz = id("SELECT MAX(Ziz_Id) FROM Zag_Izv");
        const RecordSet z =
            Sql::upit(db(), QStringLiteral("SELECT * FROM Zag_Izv WHERE Ziz_Id = :z"),
                      {{QStringLiteral("z"), ziz}});
        // Both runs store ordinal 0 for the same account and year, so the second also shows that 0
        // may repeat.
        EXPECT_EQ(z.value(QStringLiteral("Ziz_Red_Br")).toInt(), 0);
        EXPECT_EQ(z.value(QStringLiteral("Ziz_Br_Dok")).toString(), QStringLiteral("PS"));
        EXPECT_EQ(z.value(QStringLiteral("Ziz_Datum")).toDateTime().date(), QDate(2025, 12, 31));
        EXPECT_EQ(z.value(QStringLiteral("Tr_Id")).toInt(), racun_);
        std::vector<std::tuple<int, int, int, double, double>> stavke;
        for (RecordSet s = Sql::upit(db(),
                                     QStringLiteral("SELECT * FROM Stv_Izv WHERE Ziz_Id = :z "
                                                    "ORDER BY Siz_Red_Br"),
                                     {{QStringLiteral("z"), ziz}});
             !s.Eof(); s.MoveNext()) {
            EXPECT_EQ(s.value(QStringLiteral("Kon_Id")).toInt(), kKupci);
            stavke.emplace_back(s.value(QStringLiteral("Siz_Red_Br")).toInt(),
                                s.value(QStringLiteral("Pl_Id")).toInt(),
                                s.value(QStringLiteral("Fl_Id")).toInt(),
                                s.value(QStringLiteral("Siz_Duguje")).toDouble(),
                                s.value(QStringLiteral("Siz_Potrazuje")).toDouble());
        }
        EXPECT_EQ(stavke, c.stavke);
        // The register is opened by the code under test, so it has to be looked up by name among
        // the open forms.
        auto* f =
            qobject_cast<F_Izvod_Lista*>(modMetod::OtvorenaForma(QStringLiteral("F_Izvod_Lista")));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->tekuciId(), ziz);  // last year's, with no lower date bound
        EXPECT_EQ(f->rsStavke().RecordCount(), 3);
        // Removed so that the next run finds the register it opens itself and not this one.
        delete f;
    }
    Modalno::postaviRukovaoca({});
}

}  // namespace

namespace {

QStringList tekstoviStampe() { return test::tekstoviStrana(Izv_Opsti::instanca().rptIzvor); }

// One statement printed and exported with its lines, in both registers: the print titled by
// the ordinal with the note (line feeds removed) at home and by the number without a note in
// the foreign register; the workbook titled by the ordinal in both, with the statement's
// visible columns as labels above its lines.
TEST_F(IzvodiEkraniDb, JedanIzvodStampaIIzvoz) {
    QTemporaryDir dir;
    const QString put = dir.filePath(QStringLiteral("izvod.xlsx"));
    // The file chooser in force is kept so that it can be put back at the end of the test.
    const modBaza::IzborFajla prethodni = modBaza::izborFajla();
    modBaza::postaviIzborFajla([&](bool, const QString&, const QString&) { return put; });
    std::vector<QString> otvoreni;
    modExcel::postaviOtvaranje([&](const QString& p) { otvoreni.push_back(p); });
    for (const bool dev : {false, true}) {
        SCOPED_TRACE(dev);
        // Both passes use ordinal 7 and expect a single statement in the register, so the former
        // pass's lines and then its headers are cleared first.
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Stv_Izv"));
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Zag_Izv"));
        const int ziz = izvod(dan(2026, 6, 1), dev ? 2 : 0, dev, 1, 7);
        Sql::izvrsi(db(),
                    QStringLiteral("UPDATE Zag_Izv SET Ziz_Br_Dok = 'B-15', Ziz_Napomena = :n"),
                    {{QStringLiteral("n"), QStringLiteral("Prva\nDruga")}});
        stavka(ziz, 0, 300, partner("Kupac X"));
        std::unique_ptr<IzvodLista> f;
        if (dev)
            f = std::make_unique<F_Izvod_Devizni_Lista>();
        else
            f = std::make_unique<F_Izvod_Lista>();
        f->Show();
        ASSERT_EQ(f->tekuciId(), ziz);

        QStringList t;
        {
            // The texts are collected while the preview is open. The block ends these prepared
            // answers before the export below brings its own.
            test::ModalniOdgovori pregled({[&](QWidget&) { t = tekstoviStampe(); }});
            f->StampajJedan();
            EXPECT_EQ(pregled.prikazane, std::vector<QString>{QStringLiteral("Izv_Opsti")});
        }
        EXPECT_TRUE(
            t.contains(dev ? QStringLiteral("Izvod br. B-15") : QStringLiteral("Izvod br. 7")))
            << t.join(u'|').toStdString();
        // The line feed is removed with nothing put in its place, so "Prva" and "Druga" run
        // together; in the foreign register the note must be absent.
        EXPECT_EQ(t.join(u'|').contains(QStringLiteral("PrvaDruga")), !dev);
        EXPECT_FALSE(t.join(u'|').contains(QStringLiteral("Prva\n"))) << t.join(u'|').toStdString();
        EXPECT_TRUE(t.join(u'|').contains(QStringLiteral("Kupac X")));
        EXPECT_FALSE(t.join(u'|').contains(QStringLiteral("Ziz_ID")));  // hidden columns stay out
        // Printing one statement must leave the form's own lines as they were.
        EXPECT_EQ(f->rsStavke().RecordCount(), 1);

        // Both passes write to the same path; without this the foreign pass could read the
        // domestic pass's workbook and succeed.
        QFile::remove(put);
        test::ModalniOdgovori m({[](QWidget& w) { test::klikni(w, "cmdOdaberi"); }});
        poruke.odgovori = {modOpsti::IzlazNe};
        f->IzveziJedan();
        EXPECT_EQ(m.prikazane, std::vector<QString>{QStringLiteral("Izb_Opcije")});
        QStringList celije;
        // The cells' positions are ignored and their values gathered as texts, so these checks
        // prove what the workbook contains, not where it stands.
        const QJsonObject c = test::procitajRadnuSvesku(put)[QStringLiteral("celije")].toObject();
        for (auto i = c.begin(); i != c.end(); ++i) celije << i.value().toVariant().toString();
        EXPECT_TRUE(celije.contains(QStringLiteral("Izvod br. 7")))
            << celije.join(u'|').toStdString();
        EXPECT_TRUE(celije.contains(QStringLiteral("B-15")));
        EXPECT_TRUE(celije.contains(QStringLiteral("Kupac X")));
        EXPECT_FALSE(celije.join(u'|').contains(QStringLiteral("Ziz_ID")));
    }
    // Both hooks outlive the test and their functions refer to its local variables, so they must
    // be replaced before those variables are gone.
    modExcel::postaviOtvaranje({});
    modBaza::postaviIzborFajla(prethodni);
}

// "Uplatio ratu": the names behind the instalments the current line pays, a legal person's
// name before the ";" and a natural person's after it (when the orders carry one); the line's
// other links and other lines' instalments are not among them.
TEST_F(IzvodiEkraniDb, UplatioRatu) {
    const int ziz = izvod(dan(2026, 6, 1));
    const int kup = partner("Kupac");
    const int fl =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Petrovic', 'Ana') RETURNING "
           "Fl_Id");
    // Makes an order for one person, in the legal or the natural person's column as named, with
    // one instalment on it, and returns the instalment's id for linking.
    const auto rata = [&](const char* kolona, int lice) {
        const int zipor = id(QStringLiteral("INSERT INTO Zi_Por (Kom_Id, %1) VALUES (1, :l) "
                                            "RETURNING Zipor_Id")
                                 .arg(QLatin1String(kolona))
                                 .toLatin1()
                                 .constData(),
                             {{QStringLiteral("l"), lice}});
        return id("INSERT INTO Test_Rata (Rata_Red_Br, Zipor_Id) VALUES (1, :z) RETURNING Rata_Id",
                  {{QStringLiteral("z"), zipor}});
    };
    const int siz = stavka(ziz, 0, 500, kup);
    veza(siz, 0, "Rata_Id", rata("Pl_Id", kup), 0, 200);
    // A link to a document that is no instalment, on the same line: it must add no name.
    veza(siz, 0, "Zur_Id", dokument("Zur", 15), 0, 50);
    const int druga = stavka(ziz, 0, 70, kup);
    veza(druga, 0, "Rata_Id", rata("Pl_Id", partner("Drugi")), 0, 70);

    F_Izvod_Lista f;
    f.Show();
    RecordSet rs = modRs::PrikazaniRedovi(f.gridStavki());
    for (int red = 0; !rs.Eof(); rs.MoveNext(), ++red)
        if (rs.value(QStringLiteral("Siz_ID")).toInt() == siz)
            f.gridStavki()->setCurrentIndex(f.gridStavki()->model()->index(red, 0));
    ASSERT_EQ(f.tekucaStavka(), siz);
    // Opens the list of payers afresh at each call and reads the names while the dialog is up,
    // from a clone so that the dialog's own record set is not moved.
    const auto imena = [&] {
        QStringList l;
        test::ModalniOdgovori m({[&](QWidget& w) {
            auto* p = qobject_cast<Pre_Sume*>(&w);
            ASSERT_NE(p, nullptr);
            for (RecordSet z = p->rsZbir.Clone(); !z.Eof(); z.MoveNext())
                l << z.value(QStringLiteral("Naziv")).toString();
        }});
        f.UplatioRatu();
        EXPECT_EQ(m.prikazane, std::vector<QString>{QStringLiteral("Pre_Sume")});
        return l;
    };
    // Orders without a natural person: the legal persons alone.
    EXPECT_EQ(imena(), QStringList{QStringLiteral("Kupac; ")});
    // The link is added while the register stays open, and the next call must still find it: the
    // names are read at each call, not kept from the first.
    veza(siz, 0, "Rata_Id", rata("Fl_Id", fl), 0, 100);
    EXPECT_EQ(imena(), (QStringList{QStringLiteral("Kupac; "), QStringLiteral(";Petrovic Ana")}));
}

}  // namespace
