// The header dialog of the five kinds: the proposed numbers, the checks in their order per kind,
// what a loan and a discharge may leave out, a posted document's locked lager, and the fields
// an opener fills in before showing.
#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "stock/trebovanja/F_Revers_Izbor.h"
#include "stock/trebovanja/F_Trebovanje_Det.h"
#include "stock/trebovanja/F_Trebovanje_Sel.h"
#include "tests/stock/nivelacije/Lager.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "data/Tekst.h"

using namespace zorel;

namespace {

using KT = KodTrebovanja;

// The tests drive the dialog through its child widgets, found by object name. A chosen record is
// carried as its id in a label's "Tag" property, so tagging a label stands for picking a record in
// a chooser.
class TrebovanjaDijalogDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
        oj =
            id("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Naziv) VALUES (1, 'Servis') "
               "RETURNING Oj_Id");
    }
    // The handler goes first: the one Selekcija installs captures a local of the test body by
    // reference, and that local is gone by now. The firm id is reset because the session outlives
    // the test.
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().lngKomId = 0;
        LagerDb::TearDown();
    }
    // The id is stored as text, the form in which the tests read a tag back. The label must exist,
    // since the lookup is used unchecked; for one that a kind may lack, see the lblRN step in
    // RedProvera.
    static void tag(DetaljTrebovanja& f, const char* ime, int id) {
        f.findChild<QLabel*>(QLatin1String(ime))->setProperty("Tag", QString::number(id));
    }
    static QLineEdit* tekst(DetaljTrebovanja& f, const char* ime) {
        return f.findChild<QLineEdit*>(QLatin1String(ime));
    }
    static QPushButton* dugme(DetaljTrebovanja& f, const char* ime) {
        return f.findChild<QPushButton*>(QLatin1String(ime));
    }
    int oj = 0;
};

TEST_F(TrebovanjaDijalogDb, PredlogBroja) {
    // Taken from the same function rather than written out, so the expected numbers don't depend
    // on the year in which the test runs.
    const QString god = modStandardneFunkcije::SufiksGodine();
    for (KT k : kodoviTrebovanja()) {
        DetaljTrebovanja f(k);
        SCOPED_TRACE(f.dijalog().ime);
        // The mode has to be set before Ucitaj. The tests use 2 for a new document, which gets
        // proposed values, and 1 together with an id for an existing one.
        f.EditMod = 2;
        f.Ucitaj();
        EXPECT_EQ(tekst(f, "txtRbr")->text(), s("1"));
        const bool siri = k == KT::TREB || k == KT::PRED;
        // The ordinal is padded to four digits in requisitions and handovers and to three in the
        // other kinds, so a first document gets "0001" or "001" followed by the year suffix.
        EXPECT_EQ(tekst(f, "txtBrDok")->text(), (siri ? s("0001") : s("001")) + god);
        EXPECT_EQ(f.windowTitle(), QLatin1String(f.dijalog().natpis));
    }
}

// Each step mends one check; the message is the first check after it that the kind makes.
TEST_F(TrebovanjaDijalogDb, RedProvera) {
    const char* const rbrPrazan = "Redni broj je obavezan za unos!";
    const char* const rbrLos = "Redni broj je neispravno une{en!";
    const char* const broj = "Broj dokumenta je obavezan za unos!";
    const char* const lagerP = "Lager je obavezan za unos !";
    const char* const ojFl = "Obavezno je uneti ili Org.jed. ili radnika!";
    const char* const nalog = "Radni nalog je obavezan za unos !";
    const char* const mag = "Obavezno je uneti magacin!";
    // Entry i of `poruke` is the answer after koraci[0] to koraci[i] have run. A message that
    // repeats means the step filled something that was not holding the kind up: a loan says ojFl
    // after its number is set and again after the lager is, because it does not ask for a lager.
    // Only TREB stops at the work order, so in the others the warehouse message already comes
    // after step 5 and stays through step 6.
    struct Slucaj {
        KT kod;
        std::vector<const char*> poruke;  // after each step, "" when it may be saved
    } const slucajevi[] = {
        {KT::TREB, {rbrPrazan, rbrLos, broj, lagerP, ojFl, nalog, mag, ""}},
        {KT::PRED, {rbrPrazan, rbrLos, broj, lagerP, ojFl, mag, mag, ""}},
        {KT::INTR, {rbrPrazan, rbrLos, broj, lagerP, ojFl, mag, mag, ""}},
        {KT::REV, {rbrPrazan, rbrLos, broj, ojFl, ojFl, mag, mag, ""}},
        {KT::RAZD, {rbrPrazan, rbrLos, ojFl, ojFl, ojFl, mag, mag, ""}},
    };
    for (const Slucaj& c : slucajevi) {
        DetaljTrebovanja f(c.kod);
        SCOPED_TRACE(f.dijalog().ime);
        f.EditMod = 2;
        f.Ucitaj();
        // One lager in the firm: TREB and PRED preset it.
        const bool unapred = c.kod == KT::TREB || c.kod == KT::PRED;
        auto* lbl = f.findChild<QLabel*>(s("lblLag"));
        EXPECT_EQ(lbl->property("Tag").toString(), unapred ? QString::number(lager) : QString());
        // Without this the preset lager would satisfy the check in TREB and PRED, and the lager
        // message expected after step 3 would not come.
        lbl->setProperty("Tag", QString());
        // The warehouse message is expected with this button shown; PopunjavanjePrePrikaza saves
        // with an empty warehouse while the button is hidden.
        dugme(f, "cmdMagacin")->setVisible(true);
        // Loading proposed both numbers. They are emptied so that step 0, which mends nothing,
        // meets the missing ordinal first.
        tekst(f, "txtRbr")->clear();
        tekst(f, "txtBrDok")->clear();
        // The steps are cumulative and their order is tied to the columns of `slucajevi`: a step
        // added or moved here shifts the expected message in every row.
        const std::function<void()> koraci[] = {
            [&] {},
            [&] { tekst(f, "txtRbr")->setText(s("1a")); },
            [&] { tekst(f, "txtRbr")->setText(s("7")); },
            [&] { tekst(f, "txtBrDok")->setText(s("7/26")); },
            [&] { tag(f, "lblLag", lager); },
            [&] { tag(f, "lblOJ", oj); },
            [&] {
                // Not every kind need have a work order label, so this one is looked up and tested
                // instead of going through tag().
                if (auto* rn = f.findChild<QLabel*>(s("lblRN"))) rn->setProperty("Tag", s("3"));
            },
            [&] { tag(f, "lblMagacin", 4); },
        };
        for (size_t i = 0; i < c.poruke.size(); ++i) {
            koraci[i]();
            // ProveriUnos hands its message back as text, and an empty text means that the
            // document may be saved.
            EXPECT_EQ(f.ProveriUnos(), QLatin1String(c.poruke[i])) << "step " << i;
        }
    }
}

// A loan without a lager and with a unit is saved; with a lager it needs the warehouse. A
// discharge needs neither number nor lager. A refused check writes nothing.
TEST_F(TrebovanjaDijalogDb, ReversIRazduzenjeBezLagera) {
    {
        DetaljTrebovanja f(KT::REV);
        f.EditMod = 2;
        f.Ucitaj();
        tag(f, "lblOJ", oj);
        dugme(f, "cmdSnimi")->click();
        EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
        // The dialog must hand back the id of the row it has just inserted; the next check demands
        // that it is a real, positive id.
        EXPECT_EQ(f.property("Zrv_Id").toInt(), id("SELECT MAX(Zrv_Id) FROM Zag_Rev"));
        EXPECT_GT(f.property("Zrv_Id").toInt(), 0);
    }
    {
        DetaljTrebovanja f(KT::REV);
        f.EditMod = 2;
        f.Ucitaj();
        tag(f, "lblOJ", oj);
        tag(f, "lblLag", lager);
        dugme(f, "cmdSnimi")->click();
        EXPECT_EQ(poslednja(), s("Obavezno je uneti magacin!"));
        EXPECT_EQ(poruke.poruke.back().naslov, s("Revers"));
        EXPECT_EQ(f.property("Zrv_Id").toInt(), 0);
        // The one row is the loan saved in the block above, so the refused save added none.
        EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Rev"), 1);
    }
    // The refused loan left its message in the list, and the discharge below is judged by that
    // list being empty.
    poruke.poruke.clear();
    DetaljTrebovanja f(KT::RAZD);
    f.EditMod = 2;
    f.Ucitaj();
    // Only the document number is emptied. The proposed ordinal stays, because a discharge without
    // one is refused, as RedProvera shows.
    tekst(f, "txtBrDok")->clear();
    tag(f, "lblOJ", oj);
    dugme(f, "cmdSnimi")->click();
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
    EXPECT_GT(f.property("Zrz_Id").toInt(), 0);
}

// A posted requisition opened for change keeps lager and warehouse, its other fields are saved.
TEST_F(TrebovanjaDijalogDb, ProknjizenoZakljucavaLager) {
    // Work order 3 is filled in because a requisition is not saved without one. No warehouse is
    // given, yet the save below passes, since the warehouse button is hidden.
    const int ztr =
        id("INSERT INTO Zag_Treb (Kom_Id, Zlg_Id, Oj_Id, Znl_Id, Ztr_Red_Br, Ztr_Br_Dok, "
           "Ztr_Datum, Ztr_Proknjizeno_Rob) VALUES (1, :l, :o, 3, 4, '0004/26', "
           "'2026-06-02 00:00:00', -1) RETURNING Ztr_Id",
           {{s("l"), lager}, {s("o"), oj}});
    DetaljTrebovanja f(KT::TREB);
    f.EditMod = 1;
    f.setProperty("Ztr_Id", ztr);
    f.Ucitaj();
    // The dialog is never shown, so isVisible() would be false for every child. isHidden() is true
    // only for a widget that was itself hidden, which is what has to be told apart here.
    EXPECT_TRUE(dugme(f, "cmdZlg")->isHidden());
    EXPECT_TRUE(dugme(f, "cmdMagacin")->isHidden());
    EXPECT_EQ(tekst(f, "txtBrDok")->text(), s("0004/26"));
    tekst(f, "txtNapomena")->setText(s("izmena"));
    dugme(f, "cmdSnimi")->click();
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
    EXPECT_EQ(f.property("Ztr_Id").toInt(), ztr);
    // Counting on the note and the lager together proves in one query that the change was written
    // and the lager kept.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Treb WHERE Ztr_Napomena = 'izmena' AND Zlg_Id = :l",
                 {{s("l"), lager}}),
              1);
}

// The fields an invoice's handover fills in survive the load's defaults.
TEST_F(TrebovanjaDijalogDb, PopunjavanjePrePrikaza) {
    DetaljTrebovanja f(KT::PRED);
    f.setProperty("EditMod", 2);
    // The dotted names address a child widget's property through the dialog. The checks after
    // Ucitaj read the labels themselves, so a value merely stored on the dialog would not pass.
    f.setProperty("lblLag.Tag", lager);
    f.setProperty("lblLag.Caption", s("Prodavnica"));
    f.setProperty("lblRN.Tag", 9);
    f.setProperty("lblRN.Caption", s("000009/26"));
    f.setProperty("dtpDatum", QDateTime(QDate(2026, 6, 10), QTime(0, 0)));
    f.setProperty("lblOJ.Tag", oj);
    f.setProperty("lblOJ.Caption", s("Proizvodnja"));
    // An empty warehouse with its button hidden is a valid pair: the save further down must go
    // through without the warehouse message.
    f.setProperty("lblMagacin.Tag", QString());
    f.setProperty("cmdMagacin.Visible", false);
    f.Ucitaj();
    EXPECT_EQ(f.findChild<QLabel*>(s("lblLag"))->text(), s("Prodavnica"));
    EXPECT_EQ(f.findChild<QLabel*>(s("lblRN"))->property("Tag").toString(), s("9"));
    EXPECT_EQ(f.findChild<QLabel*>(s("lblOJ"))->text(), s("Proizvodnja"));
    EXPECT_EQ(f.findChild<QDateEdit*>(s("dtpDatum"))->date(), QDate(2026, 6, 10));
    EXPECT_TRUE(dugme(f, "cmdMagacin")->isHidden());
    dugme(f, "cmdSnimi")->click();
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
    const int zpr = f.property("Zpr_Id").toInt();
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Pred WHERE Zpr_Id = :z AND Znl_Id = 9 AND Oj_Id = :o",
                 {{s("z"), zpr}, {s("o"), oj}}),
              1);
}

// Zeros hand back zeros and no dates; "Izlaz" hands nothing back; a chosen work order shows its
// title, reopened its number; the article type of the shared dialog comes back as handed in.
TEST_F(TrebovanjaDijalogDb, Selekcija) {
    {
        SelekcijaTrebovanja f("F_Trebovanje_Sel");
        f.Ucitaj();
        f.cmdSelektuj_Click();
        EXPECT_TRUE(f.blnSelektovati);
        EXPECT_EQ(f.lngZlgId + f.lngMagId + f.lngOjId + f.lngFlId + f.lngZnlId, 0);
        EXPECT_FALSE(f.dtOd.isValid());
        EXPECT_FALSE(f.dtDo.isValid());
    }
    const int znl =
        id("INSERT INTO Zag_Nal (Kom_Id, Znl_Red_Br, Znl_Br_Dok, Znl_Naslov, Znl_Datum) "
           "VALUES (1, 1, '000001/26', 'Stolice', '2026-06-01 00:00:00') "
           "RETURNING Znl_Id");
    // Stands in for the choosers that would open modally: it receives the dialog object, fills in
    // what the user would have picked and returns the result, 1 for a choice and 0 for any other
    // dialog.
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (o->objectName() != QLatin1String("F_Radni_Nalog_Izbor")) return 0;
        o->setProperty("Znl_Id", znl);
        o->setProperty("Znl_Naslov", s("Stolice"));
        return 1;
    });
    {
        SelekcijaTrebovanja f("F_Predajnica_Sel");
        f.lngOjId = oj;
        f.Ucitaj();
        EXPECT_EQ(f.findChild<QLabel*>(s("lblOJ"))->text(), s("Servis"));
        f.dugme("lblRN")->click();
        EXPECT_EQ(f.findChild<QLabel*>(s("lblRN"))->text(), s("Stolice"));
        // Leaving drops the work order just picked, so lngZnlId is still 0, while the unit handed
        // in before loading keeps its value.
        f.cmdIzlaz_Click();
        EXPECT_FALSE(f.blnSelektovati);
        EXPECT_EQ(f.lngZnlId, 0);
        EXPECT_EQ(f.lngOjId, oj);
    }
    SelekcijaTrebovanja f("F_Trebovanje_Sel");
    f.lngZnlId = znl;
    f.dtOd = QDateTime(QDate(2026, 6, 1), QTime(0, 0));
    f.Ucitaj();
    EXPECT_EQ(f.findChild<QLabel*>(s("lblRN"))->text(), s("000001/26"));
    f.dugme("lblRN")->click();  // a set field is cleared
    f.cmdSelektuj_Click();
    EXPECT_EQ(f.lngZnlId, 0);
    EXPECT_EQ(f.dtOd.date(), QDate(2026, 6, 1));

    SelekcijaTrebovanja i("F_Interno_Trebovanje_Sel");
    EXPECT_EQ(i.findChild<QPushButton*>(s("cmdIzlaz"))->text(), s("Iza|i"));
    i.lngTrId = 4;
    i.strTr = s("Alat");
    i.Ucitaj();
    i.cmdSelektuj_Click();
    EXPECT_EQ(i.lngTrId, 4);
    EXPECT_EQ(i.strTr, s("Alat"));
}

// The debtor's lines still on loan; a code with an apostrophe is found as typed, another text
// finds nothing and "Odaberi" then gives nothing; a pick gives the line, Esc Rob_Id 0.
TEST_F(TrebovanjaDijalogDb, IzborRobeNaReversu) {
    const int a = roba(s("O'B")), b = roba(s("X1"));
    const int zrv =
        id("INSERT INTO Zag_Rev (Kom_Id, Zlg_Id, Oj_Id, Zrv_Red_Br, Zrv_Br_Dok, "
           "Zrv_Datum, Zrv_Proknjizeno_Rob) VALUES (1, :l, :o, 5, '005/26', "
           "'2026-06-02 00:00:00', -1) RETURNING Zrv_Id",
           {{s("l"), lager}, {s("o"), oj}});
    // Both lines get ordinal 1 and the sale price 120.5; only article, quantity and price differ.
    const auto linija = [&](int rob, double kol, double cena) {
        return id(
            "INSERT INTO Stv_Rev (Zrv_Id, Rob_Id, Srv_Red_Br, Srv_Kolicina, Srv_Cena, "
            "Srv_Prod_Cena) VALUES (:z, :r, 1, :k, :c, 120.5) RETURNING Srv_Id",
            {{s("z"), zrv}, {s("r"), rob}, {s("k"), kol}, {s("c"), cena}});
    };
    const int srv = linija(a, 3.333, 99.99);
    linija(b, 7.5, 12.4);
    IzborOkvir f(F_Revers_Izbor());
    EXPECT_EQ(f.windowTitle(), s(" Izbor robe na reversu"));
    f.setProperty("lngZlgId", lager);
    f.setProperty("lngOjId", oj);
    f.Ucitaj();
    auto* sifra = f.findChild<QLineEdit*>(s("txtSifra"));
    // A fragment is enough: "'B" occurs in "O'B" and not in "X1", so one line is left for the
    // pick.
    sifra->setText(s("'B"));
    f.cmdOdaberi_Click();
    EXPECT_EQ(f.property("Rob_Id").toInt(), a);
    EXPECT_EQ(f.property("Srv_Id").toInt(), srv);
    EXPECT_DOUBLE_EQ(f.property("Kolicina").toDouble(), 3.333);
    EXPECT_DOUBLE_EQ(f.property("Cena").toDouble(), 99.99);
    EXPECT_DOUBLE_EQ(f.property("Prod_Cena").toDouble(), 120.5);

    IzborOkvir g(F_Revers_Izbor());
    g.setProperty("lngZlgId", lager);
    g.setProperty("lngOjId", oj);
    g.Ucitaj();
    g.findChild<QLineEdit*>(s("txtNaziv"))->setText(s("nema"));
    g.cmdOdaberi_Click();
    EXPECT_EQ(g.property("Rob_Id").toInt(), 0);
    // With the filter emptied there are lines to pick again, so the 0 after cancelling comes from
    // the cancel and not from an empty list.
    g.findChild<QLineEdit*>(s("txtNaziv"))->clear();
    g.cmdOdustani_Click();
    EXPECT_EQ(g.property("Rob_Id").toInt(), 0);
}

// Enter saves in TREB and INTR (its checks speak), not in the note, not in PRED.
TEST_F(TrebovanjaDijalogDb, EnterSnima) {
    struct Slucaj {
        KT kod;
        bool uNapomeni;
        bool snima;
    } const slucajevi[] = {{KT::TREB, false, true},
                           {KT::INTR, false, true},
                           {KT::TREB, true, false},
                           {KT::PRED, false, false},
                           {KT::REV, false, false}};
    for (const Slucaj& c : slucajevi) {
        DetaljTrebovanja f(c.kod);
        SCOPED_TRACE(f.dijalog().ime);
        f.EditMod = 2;
        f.Ucitaj();
        // The empty ordinal makes a save attempt visible: if Enter saves, the first check speaks,
        // otherwise the message list stays empty.
        tekst(f, "txtRbr")->clear();
        QWidget* fokus = c.uNapomeni ? static_cast<QWidget*>(tekst(f, "txtNapomena"))
                                     : static_cast<QWidget*>(tekst(f, "txtRbr"));
        fokus->setFocus();
        poruke.poruke.clear();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(fokus, &enter);
        EXPECT_EQ(poslednja(), c.snima ? s("Redni broj je obavezan za unos!") : QString());
    }
}

// A change the class refuses shows "Greska pri unosu" after the class's error; the dialog keeps
// the id and stays open.
TEST_F(TrebovanjaDijalogDb, NeuspelaIzmena) {
    const int zrv =
        id("INSERT INTO Zag_Rev (Kom_Id, Oj_Id, Zrv_Red_Br, Zrv_Br_Dok, Zrv_Datum) "
           "VALUES (1, :o, 5, '005/26', '2026-06-02 00:00:00') RETURNING Zrv_Id",
           {{s("o"), oj}});
    DetaljTrebovanja f(KT::REV);
    f.EditMod = 1;
    f.setProperty("Zrv_Id", zrv);
    f.Ucitaj();
    tag(f, "lblLag", 987654);  // no such lager
    // A loan with a lager needs a warehouse while this button is shown. Hiding it lets the save
    // get past the dialog's own checks and reach the class, whose refusal is under test.
    dugme(f, "cmdMagacin")->hide();
    dugme(f, "cmdSnimi")->click();
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poslednja(), s("Greska pri unosu"));
    EXPECT_EQ(f.result(), 0);
    // The loan was inserted without a lager, so finding it still NULL shows that the failed change
    // wrote nothing to it.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Rev WHERE Zlg_Id IS NULL"), 1);
}

}  // namespace
