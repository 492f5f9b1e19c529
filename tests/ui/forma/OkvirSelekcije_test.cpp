// The selection frame: a table of descriptors builds its controls; the defaults, "Osveži sve"
// (what is remembered stays), the refusal of a required field or of the dialog's rule with its
// message, and the typed result.
#include "ui/forma/OkvirSelekcije.h"

#include "data/Greska.h"
#include "tests/support/TestRukovalac.h"
#include "ui/DatumPolje.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zorel {
namespace {

// Most of the tests here share this descriptor. It mixes a required reference, a remembered one, a
// checkbox and a text with defaults of their own, and two option groups of which only the second
// is remembered. The tests rely on these names, defaults and flags, so a change here has to be
// followed through their expected values.
OpisSelekcije opisProbe() {
    OpisSelekcije o{"F_Proba_Sel"};
    o.osveziSve = true;
    o.naslovPoruke = QStringLiteral("Proba");
    PoljeSelekcije lager{VrstaSelekcije::Veza,
                         "lblLager",
                         "cmdLager",
                         QStringLiteral("Lager:"),
                         {},
                         {QStringLiteral("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"}};
    // A non-empty text makes the field required and is itself the message shown when "Selektuj"
    // finds the reference at id 0.
    lager.obavezno = QStringLiteral("Morate odabrati lager!");
    PoljeSelekcije ugovor{VrstaSelekcije::Veza,
                          "lblUgovor",
                          "cmdUgovor",
                          QStringLiteral("Ugovor:"),
                          {},
                          {QStringLiteral("F_Ugovori_Izbor"), "Ugo_Id", "Ugo_Naziv"}};
    // Survives "Osveži sve": the test sets id 7 and still reads 7 afterwards, while the lager
    // beside it drops from 4 to 0.
    ugovor.zapamceno = true;
    PoljeSelekcije knj{VrstaSelekcije::Opcije, "optKnj", nullptr, QStringLiteral("Knjiženje:")};
    // The options carry no names, so all three buttons share the name optKnj and differ only by
    // their "Index" property. Index and value are not the same number: "Da" is value 1 at Index 0,
    // "Sve" is value 3 at Index 2.
    knj.opcije = {{nullptr, QStringLiteral("Da"), 1},
                  {nullptr, QStringLiteral("Ne"), 2},
                  {nullptr, QStringLiteral("Sve"), 3}};
    knj.podrazumevano = 3;
    PoljeSelekcije poklon{VrstaSelekcije::Opcije, "optPoklon"};
    // Here each button has its own name, yet the group is still set and read under optPoklon.
    // Value 0 is a real option, "Ne", so 0 cannot be taken to mean that nothing is selected.
    poklon.opcije = {{"optPoklonDa", QStringLiteral("Da"), 1},
                     {"optPoklonNe", QStringLiteral("Ne"), 0},
                     {"optPoklonNebitno", QStringLiteral("Nebitno"), 2}};
    poklon.podrazumevano = 2;
    // The value selected when the one handed in matches no option: 7 ends as 2, "Nebitno". optKnj
    // sets no such fallback, so there an unknown value leaves every button off.
    poklon.inace = 2;
    poklon.zapamceno = true;
    PoljeSelekcije chk{VrstaSelekcije::Potvrda, "chkAdrese", nullptr, QStringLiteral("Adrese:")};
    chk.podrazumevano = 1;
    PoljeSelekcije opis{VrstaSelekcije::Tekst, "txtOpis", nullptr, QStringLiteral("Opis:")};
    opis.podrazumevaniTekst = QStringLiteral("sve");
    o.polja = {
        {VrstaSelekcije::Datumi, "dtpOd", "dtpDo", QStringLiteral("Od dana:"),
         QStringLiteral("Do:")},
        lager,
        ugovor,
        {VrstaSelekcije::Brojevi, "txtOd", "txtDo", QStringLiteral("Od broja:"),
         QStringLiteral(" do")},
        chk,
        opis,
        knj,
        poklon,
    };
    return o;
}

// Refuses a period that ends before it begins; keeps what the frame hands over.
class ProbnaSelekcija : public OkvirSelekcije {
  public:
    // The default argument is evaluated for each construction, so every dialog gets a fresh
    // descriptor that it may consume by the move.
    explicit ProbnaSelekcija(OpisSelekcije o = opisProbe()) : OkvirSelekcije(std::move(o)) {}
    // Stands in for a dialog's own loading code. It has to be set before Ucitaj, which reaches it
    // through uKontrole.
    std::function<void(ProbnaSelekcija&)> ulaz;
    RezultatSelekcije izlaz;
    // Counts the hand-overs, so that a refusal or an exit can be told from a selection that merely
    // delivered empty values.
    int preuzeto = 0;

  protected:
    void uKontrole() override {
        // A test that sets no input leaves the function empty, and calling an empty std::function
        // throws.
        if (ulaz) ulaz(*this);
    }
    // Reached only once the required fields and pravilo have let the selection through. "Osveži
    // sve" can lead here too, since it normally selects after resetting; the Lista test reads
    // izlaz after it for that reason.
    void izKontrola(const RezultatSelekcije& r) override {
        izlaz = r;
        ++preuzeto;
    }
    // An empty string accepts; any other text refuses and becomes the message. Both dates must be
    // valid before they are compared, so a period open at either end passes, and so does a single
    // day, as the comparison is strict. From 1 February to 1 January is refused.
    QString pravilo(const RezultatSelekcije& r) const override {
        const auto d = r.datumi("dtpOd");
        return d.od.isValid() && d.do_.isValid() && d.od > d.do_
                   ? QStringLiteral("Razdoblje nije dobro odre|eno!!")
                   : QString();
    }
};

// Midnight matters: the results are compared as whole QDateTime values, so another time on the
// same day would not be equal.
QDateTime danSel(int m, int d) { return QDateTime(QDate(2026, m, d), QTime(0, 0)); }

// Searches the whole widget tree by name and type. A miss is recorded with the name but does not
// stop the test, and null is returned, so a test that must not go on without the control asserts
// on the pointer itself.
template <class T>
T* deoSel(QWidget& w, const char* ime) {
    T* t = w.findChild<T*>(QLatin1String(ime));
    EXPECT_NE(t, nullptr) << ime;
    return t;
}

// With no index the first button of that name decides; for a group sharing one name the index
// picks the button by its "Index" property. A missing button is recorded as a failure, because the
// false returned alone would satisfy a caller that expects the option to be off.
bool izabrana(QWidget& w, const char* ime, int indeks = -1) {
    for (QRadioButton* b : w.findChildren<QRadioButton*>(QLatin1String(ime)))
        if (indeks < 0 || b->property("Index").toInt() == indeks) return b->isChecked();
    ADD_FAILURE() << ime << indeks;
    return false;
}

TEST(OkvirSelekcije, KontroleIzOpisa) {
    ProbnaSelekcija f;
    EXPECT_EQ(f.objectName(), QStringLiteral("F_Proba_Sel"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Selekcija"));
    struct Slucaj {
        const char* ime;
        const char* klasa;
    };
    // The class names are compared as exact strings, namespace included. A control replaced by a
    // subclass with its own meta-object would fail here, though a cast to the base type would
    // still succeed.
    const Slucaj slucajevi[] = {
        {"dtpOd", "zorel::DatumPolje"},
        {"dtpDo", "zorel::DatumPolje"},
        {"lblLager", "zorel::NatpisVeze"},
        {"cmdLager", "QPushButton"},
        {"lblUgovor", "zorel::NatpisVeze"},
        {"txtOd", "QLineEdit"},
        {"txtDo", "QLineEdit"},
        {"chkAdrese", "QCheckBox"},
        {"txtOpis", "QLineEdit"},
        {"optPoklonDa", "QRadioButton"},
        {"optPoklonNe", "QRadioButton"},
        {"optPoklonNebitno", "QRadioButton"},
        {"cmdSelektuj", "QPushButton"},
        {"cmdSve", "QPushButton"},
        {"cmdIzlaz", "QPushButton"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        QObject* o = f.findChild<QObject*>(QLatin1String(c.ime));
        // Has to stop the test, as the next line goes through the pointer.
        ASSERT_NE(o, nullptr);
        EXPECT_STREQ(o->metaObject()->className(), c.klasa);
    }
    // One name for the options of a group without names, their place in "Index".
    const QList<QRadioButton*> knj = f.findChildren<QRadioButton*>(QStringLiteral("optKnj"));
    // Also guards the indexing below. The buttons must come back in the descriptor's order for
    // place and "Index" to agree.
    ASSERT_EQ(knj.size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(knj[i]->property("Index").toInt(), i);
    EXPECT_EQ(knj[1]->text(), QStringLiteral("Ne"));
    QStringList natpisi;
    for (QLabel* l : f.findChildren<QLabel*>()) natpisi << l->text();
    // The list is searched for whole entries, so " do" must keep its leading space and is not
    // satisfied by "Do:".
    for (const char* n : {"Od dana:", "Do:", "Lager:", "Ugovor:", "Od broja:", " do", "Adrese:"})
        EXPECT_TRUE(natpisi.contains(QString::fromUtf8(n))) << n;
    QStringList okviri;
    for (QGroupBox* g : f.findChildren<QGroupBox*>()) okviri << g->title();
    // The caption of an option group becomes the title of its box, which is why it is looked for
    // here and not among the labels.
    EXPECT_TRUE(okviri.contains(QStringLiteral("Knjiženje:")));
    EXPECT_EQ(deoSel<QPushButton>(f, "cmdIzlaz")->text(), QStringLiteral("Izlaz"));
    // In a QDialog the default button is the one Enter presses, so Enter confirms the selection.
    EXPECT_TRUE(deoSel<QPushButton>(f, "cmdSelektuj")->isDefault());

    // Without "Osveži sve", with another exit.
    OpisSelekcije o = opisProbe();
    o.osveziSve = false;
    o.imeIzlaza = "cmdIzadji";
    o.natpisIzlaza = QStringLiteral("Izađi");
    ProbnaSelekcija g(std::move(o));
    // Looked up directly, since deoSel would count the expected absence as a failure.
    EXPECT_EQ(g.findChild<QPushButton*>(QStringLiteral("cmdSve")), nullptr);
    EXPECT_EQ(deoSel<QPushButton>(g, "cmdIzadji")->text(), QStringLiteral("Izađi"));

    // The short form: "Izađi", the period on two rows of the form's grid; its lowest date
    // (empty) the one it asks for.
    OpisSelekcije kratka = kratkaSelekcija("F_Kratka_Sel", {periodSelekcije(true)});
    // Makes this one date stand for "no date". Below, 1 January 1900 set on this form shows an
    // empty box and reads back invalid, while the first form, whose descriptor leaves the setting
    // alone, returns the same date as a real one.
    kratka.bezDatuma = QDate(1900, 1, 1);
    OkvirSelekcije k(std::move(kratka));
    EXPECT_EQ(deoSel<QPushButton>(k, "cmdIzlaz")->text(), QStringLiteral("Izađi"));
    k.postaviDatume("dtpOd", QDateTime(QDate(1900, 1, 1), QTime(0, 0)), danSel(1, 2));
    EXPECT_TRUE(deoSel<DatumPolje>(k, "dtpOd")->jePrazan());
    EXPECT_FALSE(k.rezultat().datumi("dtpOd").od.isValid());
    EXPECT_EQ(k.rezultat().datumi("dtpOd").do_, danSel(1, 2));
    EXPECT_TRUE(deoSel<DatumPolje>(f, "dtpOd")->jePrazan());
    f.postaviDatume("dtpOd", QDateTime(QDate(1900, 1, 1), QTime(0, 0)), {});
    EXPECT_EQ(f.rezultat().datumi("dtpOd").od.date(), QDate(1900, 1, 1));
    // Gives the grid row a control stands on, or -1 when its parent has no grid layout. The check
    // for at least 0 comes first so that the comparison of the two rows cannot rest on that -1.
    const auto red = [&k](const char* ime) {
        QWidget* w = deoSel<QWidget>(k, ime);
        auto* grid = qobject_cast<QGridLayout*>(w->parentWidget()->layout());
        int r = -1, c, rs, cs;
        if (grid) grid->getItemPosition(grid->indexOf(w), &r, &c, &rs, &cs);
        return r;
    };
    EXPECT_GE(red("dtpOd"), 0);
    EXPECT_EQ(red("dtpDo"), red("dtpOd") + 1);
}

TEST(OkvirSelekcije, PodrazumevanoIOsveziSve) {
    ProbnaSelekcija f;
    // Checked before Ucitaj, so the defaults must already be in place after construction. Index 2
    // is the option with value 3.
    EXPECT_TRUE(izabrana(f, "optKnj", 2));
    EXPECT_TRUE(izabrana(f, "optPoklonNebitno"));
    EXPECT_TRUE(deoSel<QCheckBox>(f, "chkAdrese")->isChecked());
    EXPECT_EQ(deoSel<QLineEdit>(f, "txtOpis")->text(), QStringLiteral("sve"));
    EXPECT_TRUE(deoSel<DatumPolje>(f, "dtpOd")->jePrazan());
    EXPECT_EQ(deoSel<QLineEdit>(f, "txtOd")->text(), QString());

    // Moves every field away from its default, so that each one shows whether "Osveži sve" reset
    // it or left it.
    f.ulaz = [](ProbnaSelekcija& s) {
        s.postaviDatume("dtpOd", danSel(1, 1), danSel(1, 31));
        s.postaviVezu("lblLager", 4, QStringLiteral("Veleprodaja"));
        s.postaviVezu("lblUgovor", 7, QStringLiteral("Ugovor 7"));
        s.postaviBrojeve("txtOd", 5, 9);
        s.postaviPotvrdu("chkAdrese", false);
        s.postaviTekst("txtOpis", QStringLiteral("x"));
        // Takes the option's value, not its place: 1 selects "Da", which is found at Index 0
        // below.
        s.postaviOpciju("optKnj", 1);
        s.postaviOpciju("optPoklon", 0);
    };
    f.Ucitaj();
    EXPECT_FALSE(f.blnSelektovati);
    EXPECT_TRUE(izabrana(f, "optKnj", 0));
    EXPECT_EQ(deoSel<QLineEdit>(f, "txtDo")->text(), QStringLiteral("9"));
    // The remembered reference and options stay, the rest goes back; the lager, cleared,
    // is then refused as required.
    test::TestRukovalac poruke;
    // One click does two things in order: it resets the fields that are not remembered, then tries
    // to select. The reset has just emptied the required lager, so the second step is refused.
    deoSel<QPushButton>(f, "cmdSve")->click();
    EXPECT_FALSE(f.blnSelektovati);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Morate odabrati lager!"));
    // Read from the controls as they stand, since after a refusal izKontrola has not run and izlaz
    // holds nothing of this state.
    const RezultatSelekcije r = f.rezultat();
    EXPECT_FALSE(r.datumi("dtpOd").od.isValid());
    EXPECT_EQ(r.id("lblLager"), 0);
    EXPECT_EQ(r.id("lblUgovor"), 7);
    EXPECT_EQ(r.naziv("lblUgovor"), QStringLiteral("Ugovor 7"));
    EXPECT_EQ(r.brojevi("txtOd").od, 0);
    EXPECT_TRUE(r.potvrda("chkAdrese"));
    EXPECT_EQ(r.tekst("txtOpis"), QStringLiteral("sve"));
    // Both groups were moved off their defaults. This one returns from 1 to 3, while the
    // remembered optPoklon keeps 0 although its default is 2.
    EXPECT_EQ(r.opcija("optKnj"), 3);
    EXPECT_EQ(r.opcija("optPoklon"), 0);
}

TEST(OkvirSelekcije, OdbijanjeIRezultat) {
    struct Slucaj {
        const char* opis;
        int lager;
        QDateTime od, do_;
        const char* broj;  // typed into txtOd
        int knj, poklon;   // values handed in
        const char* poruka;
        int brojPosle, knjPosle, poklonPosle;
    };
    // A row with a message expects a refusal, and its last three columns are then not checked. The
    // reversed period has a lager of 4, so that the required field passes and the dialog's rule is
    // what refuses.
    const Slucaj slucajevi[] = {
        {"no lager", 0, {}, {}, "3", 1, 1, "Morate odabrati lager!", 3, 1, 1},
        {"period reversed", 4, danSel(2, 1), danSel(1, 1), "3", 1, 1,
         "Razdoblje nije dobro odre|eno!!", 3, 1, 1},
        {"taken", 4, danSel(1, 1), danSel(2, 1), "12", 2, 0, nullptr, 12, 2, 0},
        {"not a number", 4, {}, {}, "12a", 3, 2, nullptr, 0, 3, 2},
        // No option for 0: none selected, the value stays; 7 selects "Nebitno".
        {"values of no option", 4, {}, {}, "", 0, 7, nullptr, 0, 0, 2},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        test::TestRukovalac poruke;
        ProbnaSelekcija f;
        f.ulaz = [&c](ProbnaSelekcija& s) {
            s.postaviVezu("lblLager", c.lager, QStringLiteral("Veleprodaja"));
            s.postaviDatume("dtpOd", c.od, c.do_);
            s.postaviOpciju("optKnj", c.knj);
            s.postaviOpciju("optPoklon", c.poklon);
        };
        // Runs the input set just above; everything set before it would otherwise never reach the
        // controls.
        f.Ucitaj();
        if (c.knj == 0) {
            for (int i = 0; i < 3; ++i) EXPECT_FALSE(izabrana(f, "optKnj", i));
        }
        // Set after loading and by setText, which does not go through the box's validator. Only so
        // can "12a" get into the box at all.
        deoSel<QLineEdit>(f, "txtOd")->setText(QString::fromUtf8(c.broj));
        f.cmdSelektuj_Click();
        if (c.poruka) {
            EXPECT_FALSE(f.blnSelektovati);
            EXPECT_EQ(f.preuzeto, 0);
            // A dialog that was cancelled also has result 0, so this says only that it was not
            // accepted; the two checks above show that nothing was taken.
            EXPECT_EQ(f.result(), 0);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Proba"));
            EXPECT_EQ(poruke.poruke[0].tekst, QString::fromUtf8(c.poruka));
            continue;
        }
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_TRUE(f.blnSelektovati);
        EXPECT_EQ(f.result(), int(QDialog::Accepted));
        ASSERT_EQ(f.preuzeto, 1);
        EXPECT_EQ(f.izlaz.id("lblLager"), 4);
        EXPECT_EQ(f.izlaz.naziv("lblLager"), QStringLiteral("Veleprodaja"));
        // For the rows without dates both sides are invalid values, which compare equal.
        EXPECT_EQ(f.izlaz.datumi("dtpOd").od, c.od);
        EXPECT_EQ(f.izlaz.datumi("dtpOd").do_, c.do_);
        EXPECT_EQ(f.izlaz.brojevi("txtOd").od, c.brojPosle);
        EXPECT_EQ(f.izlaz.opcija("optKnj"), c.knjPosle);
        EXPECT_EQ(f.izlaz.opcija("optPoklon"), c.poklonPosle);
        // A number of 0 is shown as an empty box, whether the text was empty from the start or,
        // like "12a", could not be read.
        if (c.brojPosle == 0) {
            EXPECT_EQ(deoSel<QLineEdit>(f, "txtOd")->text(), QString());
        }
    }
    // The exit takes nothing.
    ProbnaSelekcija f;
    f.Ucitaj();
    deoSel<QPushButton>(f, "cmdIzlaz")->click();
    EXPECT_FALSE(f.blnSelektovati);
    EXPECT_EQ(f.preuzeto, 0);
}

// The number boxes take only a sign and digits as typed; a text set that is no whole number in
// int (a letter, beyond int) reads as 0 and is emptied on "Selektuj".
TEST(OkvirSelekcije, BrojeviSamoCelih) {
    struct Slucaj {
        const char* kuca;  // typed key by key
        const char* ostaje;
    };
    // A refused key is dropped and typing goes on, so the digits around it join: "1,5" leaves 15
    // and "7.5" leaves 75.
    for (const Slucaj& c :
         {Slucaj{"12a", "12"}, Slucaj{"1,5", "15"}, Slucaj{"-3", "-3"}, Slucaj{"7.5", "75"}}) {
        SCOPED_TRACE(c.kuca);
        ProbnaSelekcija f;
        for (const char* ime : {"txtOd", "txtDo"}) {
            QLineEdit* e = deoSel<QLineEdit>(f, ime);
            QTest::keyClicks(e, QString::fromUtf8(c.kuca));
            EXPECT_EQ(e->text(), QString::fromUtf8(c.ostaje));
        }
        // A pair of boxes is read under the name of its first one; the second box, txtDo, comes
        // back as do_.
        EXPECT_EQ(f.rezultat().brojevi("txtOd").do_, QString::fromUtf8(c.ostaje).toInt());
    }
    test::TestRukovalac poruke;
    ProbnaSelekcija f;
    // The lager is required, and without it "Selektuj" would be refused before the numbers could
    // be checked.
    f.ulaz = [](ProbnaSelekcija& s) { s.postaviVezu("lblLager", 4, QStringLiteral("V")); };
    f.Ucitaj();
    // The two texts lie on either side of the limit: 99999999999 does not fit an int and reads as
    // 0, while 2147483647 is the largest int and must come through unchanged.
    deoSel<QLineEdit>(f, "txtOd")->setText(QStringLiteral("99999999999"));
    deoSel<QLineEdit>(f, "txtDo")->setText(QStringLiteral("2147483647"));
    EXPECT_EQ(f.rezultat().brojevi("txtOd").od, 0);
    f.cmdSelektuj_Click();
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_TRUE(f.blnSelektovati);
    EXPECT_EQ(f.izlaz.brojevi("txtOd").od, 0);
    EXPECT_EQ(f.izlaz.brojevi("txtOd").do_, 2147483647);
    EXPECT_EQ(deoSel<QLineEdit>(f, "txtOd")->text(), QString());
}

// A chooser shown in a read-only text box: its id in "Tag", set and cleared as a reference
// label, required when asked, back to empty on "Osveži sve" unless remembered; the dialog
// connects its button.
TEST(OkvirSelekcije, TekstVeza) {
    OpisSelekcije o{"F_Proba_Sel"};
    o.osveziSve = true;
    PoljeSelekcije dok{VrstaSelekcije::TekstVeza, "lblDok", "cmdDok", QStringLiteral("Dokument:")};
    dok.obavezno = QStringLiteral("Dokument niste uneli !");
    PoljeSelekcije tip{VrstaSelekcije::TekstVeza, "lblTkn", "cmdTkn",
                       QStringLiteral("Tip naloga:")};
    tip.zapamceno = true;
    o.polja = {dok, tip};
    ProbnaSelekcija f(std::move(o));
    auto* lblDok = deoSel<QLineEdit>(f, "lblDok");
    ASSERT_NE(lblDok, nullptr);
    EXPECT_TRUE(lblDok->isReadOnly());
    EXPECT_EQ(deoSel<QPushButton>(f, "cmdDok")->text(), QStringLiteral("..."));
    EXPECT_EQ(f.dugme("lblDok"), deoSel<QPushButton>(f, "cmdDok"));
    EXPECT_EQ(f.dugme("lblTkn"), deoSel<QPushButton>(f, "cmdTkn"));
    int klikova = 0;
    QObject::connect(f.dugme("lblDok"), &QPushButton::clicked, &f, [&klikova] { ++klikova; });
    f.dugme("lblDok")->click();
    EXPECT_EQ(klikova, 1);
    EXPECT_EQ(lblDok->text(), QString());  // the frame's button does nothing of its own

    struct Slucaj {
        QVariant id;
        const char* naziv;
        int idPosle;
        const char* prikaz;
    };
    // Only a positive number counts as a reference. Zero, a negative, a null and a text that is no
    // number all clear the field, and the name passed with them is dropped as well.
    for (const Slucaj& c :
         {Slucaj{5, "Račun", 5, "Račun"}, Slucaj{0, "x", 0, ""}, Slucaj{-2, "x", 0, ""},
          Slucaj{QVariant(), "x", 0, ""}, Slucaj{QStringLiteral("a"), "x", 0, ""}}) {
        SCOPED_TRACE(c.id.toString().toStdString());
        // Puts a valid reference in first, so that a call which ignored a bad id would leave 9
        // behind and be noticed.
        f.postaviVezu("lblDok", 9, QStringLiteral("pre"));
        f.postaviVezu("lblDok", c.id, QString::fromUtf8(c.naziv));
        const RezultatSelekcije r = f.rezultat();
        EXPECT_EQ(r.id("lblDok"), c.idPosle);
        EXPECT_EQ(r.naziv("lblDok"), QString::fromUtf8(c.prikaz));
        EXPECT_EQ(r.oznaka("lblDok"), c.idPosle ? QString::number(c.idPosle) : QString());
    }

    test::TestRukovalac poruke;
    // The last case above left the document empty, so the selection must be refused. The other
    // field is empty too but not required, hence the single message.
    f.Ucitaj();
    f.cmdSelektuj_Click();
    EXPECT_FALSE(f.blnSelektovati);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Dokument niste uneli !"));
    f.postaviVezu("lblDok", 3, QStringLiteral("Nalog"));
    f.postaviVezu("lblTkn", 2, QStringLiteral("Tip"));
    f.cmdSelektuj_Click();
    ASSERT_TRUE(f.blnSelektovati);
    EXPECT_EQ(f.izlaz.id("lblDok"), 3);
    EXPECT_EQ(f.izlaz.naziv("lblTkn"), QStringLiteral("Tip"));
    f.cmdSve_Click();
    // Taken from the controls, because with the required document cleared again izlaz still holds
    // the earlier selection.
    const RezultatSelekcije r = f.rezultat();
    EXPECT_EQ(r.id("lblDok"), 0);
    EXPECT_EQ(lblDok->text(), QString());
    EXPECT_EQ(r.id("lblTkn"), 2);
}

// Counts the clicks of its reference's button, which the descriptor sends to its member.
class SelekcijaSaKlikom : public OkvirSelekcije {
  public:
    explicit SelekcijaSaKlikom(OpisSelekcije o) : OkvirSelekcije(std::move(o)) {}
    void cmdLager_Click() { ++klikova; }
    // Throws on purpose, to show what the frame does with an error from a dialog's own click
    // handler.
    void cmdGreska_Click() { throw Greska(QStringLiteral("Proba"), QStringLiteral("Kvar"), 5); }
    int klikova = 0, odustao = 0;

  protected:
    void odustani() override { ++odustao; }
};

// The fields in a named frame, the options' frame named; a reference's button calls the
// dialog's member.
TEST(OkvirSelekcije, OkviriIKlikDijaloga) {
    OpisSelekcije o{"F_Proba_Sel"};
    o.okvir = "Frame1";
    o.okvirDugmadi = "Frame2";
    o.osveziSve = true;
    o.natpisSve = QStringLiteral("Poništi uslov");
    // Separates clearing from selecting. With the usual setting the same button would go on to
    // select and, with nothing required here, would be accepted.
    o.sveSelektuje = false;
    // For an option group the second name is that of its box; for a reference it is the button's
    // and for a period the second date's.
    PoljeSelekcije knj{VrstaSelekcije::Opcije, "optKnj", "Frame4"};
    knj.opcije = {{nullptr, QStringLiteral("Da"), 1}, {nullptr, QStringLiteral("Ne"), 2}};
    o.polja = {vezaSelekcije("lblLager", "cmdLager", QStringLiteral("Lager:"), {},
                             klikDijaloga(&SelekcijaSaKlikom::cmdLager_Click)),
               vezaSelekcije("lblGreska", "cmdGreska", QStringLiteral("Greška:"), {},
                             klikDijaloga(&SelekcijaSaKlikom::cmdGreska_Click, "cmdGreska_Click")),
               knj};
    SelekcijaSaKlikom f(std::move(o));
    auto* okvir = deoSel<QGroupBox>(f, "Frame1");
    auto* opcije = deoSel<QGroupBox>(f, "Frame4");
    ASSERT_TRUE(okvir && opcije);
    // The options' box sits inside the box of the fields, whereas the buttons have a box of their
    // own outside it.
    EXPECT_TRUE(okvir->isAncestorOf(opcije));
    EXPECT_TRUE(okvir->isAncestorOf(deoSel<QLabel>(f, "lblLager")));
    EXPECT_FALSE(okvir->isAncestorOf(deoSel<QPushButton>(f, "cmdSelektuj")));
    for (const char* b : {"cmdSelektuj", "cmdSve", "cmdIzlaz"})
        EXPECT_TRUE(deoSel<QGroupBox>(f, "Frame2")->isAncestorOf(deoSel<QPushButton>(f, b))) << b;
    // The conditions' button only clears: the dialog stays open, nothing taken.
    EXPECT_EQ(deoSel<QPushButton>(f, "cmdSve")->text(), QStringLiteral("Poništi uslov"));
    f.postaviVezu("lblLager", 4, QStringLiteral("V"));
    f.cmdSve_Click();
    EXPECT_EQ(f.veza("lblLager")->id(), 0);
    EXPECT_FALSE(f.blnSelektovati);
    EXPECT_EQ(f.result(), 0);
    f.dugme("lblLager")->click();
    f.dugme("lblLager")->click();
    // Two clicks must give exactly two calls; a handler connected twice would give four.
    EXPECT_EQ(f.klikova, 2);
    EXPECT_EQ(f.veza("lblLager")->id(), 0);  // nothing chosen by the frame itself
    // Named, the member runs as a user's action: its error is reported and the dialog goes on.
    {
        test::TestRukovalac poruke;
        // Qt does not support exceptions leaving a slot, so the error has to be caught before it
        // gets back to the button.
        EXPECT_NO_THROW(f.dugme("lblGreska")->click());
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_TRUE(poruke.poruke[0].tekst.contains(QStringLiteral("Kvar")));
    }
    // The dialog's own work of the exit, before it closes.
    f.cmdIzlaz_Click();
    EXPECT_EQ(f.odustao, 1);
    EXPECT_FALSE(f.blnSelektovati);
    // Nothing is required in this descriptor, so the selection goes through, and it must not run
    // the work meant for the exit.
    f.cmdSelektuj_Click();
    EXPECT_EQ(f.odustao, 1);
}

// A drop-down list: its items from the descriptor or set on load, the one asked for current
// (else the first), its text in the result, back to the first on "Osveži sve".
TEST(OkvirSelekcije, Lista) {
    OpisSelekcije o{"F_Proba_Sel"};
    o.osveziSve = true;
    PoljeSelekcije godina{VrstaSelekcije::Lista, "cmbGodina", nullptr, QStringLiteral("Godina:")};
    godina.stavke = {QStringLiteral("Sve godine"), QStringLiteral("2025")};
    o.polja = {godina};
    ProbnaSelekcija f(std::move(o));
    auto* cmb = deoSel<QComboBox>(f, "cmbGodina");
    ASSERT_NE(cmb, nullptr);
    EXPECT_EQ(cmb->count(), 2);
    EXPECT_EQ(f.rezultat().tekst("cmbGodina"), QStringLiteral("Sve godine"));
    const QStringList godine{QStringLiteral("Sve godine"), QStringLiteral("2025"),
                             QStringLiteral("2026")};
    // A year missing from the list, such as 2019, and an empty text both fall back to the first
    // item.
    for (const auto& [tekuca, posle] : std::vector<std::pair<const char*, const char*>>{
             {"2026", "2026"}, {"2019", "Sve godine"}, {"", "Sve godine"}}) {
        SCOPED_TRACE(tekuca);
        f.postaviListu("cmbGodina", godine, QString::fromUtf8(tekuca));
        // Three and not five: the new items replace those of the descriptor.
        EXPECT_EQ(cmb->count(), 3);
        EXPECT_EQ(f.rezultat().tekst("cmbGodina"), QString::fromUtf8(posle));
    }
    f.Ucitaj();
    cmb->setCurrentIndex(1);
    f.cmdSelektuj_Click();
    ASSERT_TRUE(f.blnSelektovati);
    EXPECT_EQ(f.izlaz.tekst("cmbGodina"), QStringLiteral("2025"));
    // Resets and then selects in one step, so izlaz is overwritten with the first item without
    // another call.
    f.cmdSve_Click();
    EXPECT_EQ(f.izlaz.tekst("cmbGodina"), QStringLiteral("Sve godine"));
}

}  // namespace
}  // namespace zorel
