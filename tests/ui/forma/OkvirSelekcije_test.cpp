// The selection frame: a table of descriptors builds its controls; the defaults, "Osveži sve"
// (what is remembered stays), the refusal of a required field or of the dialog's rule with its
// message, and the typed result.
#include "ui/forma/OkvirSelekcije.h"

#include "tests/support/TestRukovalac.h"
#include "ui/DatumPolje.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zorel {
namespace {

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
    lager.obavezno = QStringLiteral("Morate odabrati lager!");
    PoljeSelekcije ugovor{VrstaSelekcije::Veza,
                          "lblUgovor",
                          "cmdUgovor",
                          QStringLiteral("Ugovor:"),
                          {},
                          {QStringLiteral("F_Ugovori_Izbor"), "Ugo_Id", "Ugo_Naziv"}};
    ugovor.zapamceno = true;
    PoljeSelekcije knj{VrstaSelekcije::Opcije, "optKnj", nullptr, QStringLiteral("Knjiženje:")};
    knj.opcije = {{nullptr, QStringLiteral("Da"), 1},
                  {nullptr, QStringLiteral("Ne"), 2},
                  {nullptr, QStringLiteral("Sve"), 3}};
    knj.podrazumevano = 3;
    PoljeSelekcije poklon{VrstaSelekcije::Opcije, "optPoklon"};
    poklon.opcije = {{"optPoklonDa", QStringLiteral("Da"), 1},
                     {"optPoklonNe", QStringLiteral("Ne"), 0},
                     {"optPoklonNebitno", QStringLiteral("Nebitno"), 2}};
    poklon.podrazumevano = 2;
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
    explicit ProbnaSelekcija(OpisSelekcije o = opisProbe()) : OkvirSelekcije(std::move(o)) {}
    std::function<void(ProbnaSelekcija&)> ulaz;
    RezultatSelekcije izlaz;
    int preuzeto = 0;

  protected:
    void uKontrole() override {
        if (ulaz) ulaz(*this);
    }
    void izKontrola(const RezultatSelekcije& r) override {
        izlaz = r;
        ++preuzeto;
    }
    QString pravilo(const RezultatSelekcije& r) const override {
        const auto d = r.datumi("dtpOd");
        return d.od.isValid() && d.do_.isValid() && d.od > d.do_
                   ? QStringLiteral("Razdoblje nije dobro odre|eno!!")
                   : QString();
    }
};

QDateTime danSel(int m, int d) { return QDateTime(QDate(2026, m, d), QTime(0, 0)); }

template <class T>
T* deoSel(QWidget& w, const char* ime) {
    T* t = w.findChild<T*>(QLatin1String(ime));
    EXPECT_NE(t, nullptr) << ime;
    return t;
}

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
    const Slucaj slucajevi[] = {
        {"dtpOd", "zorel::DatumPolje"},  {"dtpDo", "zorel::DatumPolje"},
        {"lblLager", "QLabel"},          {"cmdLager", "QPushButton"},
        {"lblUgovor", "QLabel"},         {"txtOd", "QLineEdit"},
        {"txtDo", "QLineEdit"},          {"chkAdrese", "QCheckBox"},
        {"txtOpis", "QLineEdit"},        {"optPoklonDa", "QRadioButton"},
        {"optPoklonNe", "QRadioButton"}, {"optPoklonNebitno", "QRadioButton"},
        {"cmdSelektuj", "QPushButton"},  {"cmdSve", "QPushButton"},
        {"cmdIzlaz", "QPushButton"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        QObject* o = f.findChild<QObject*>(QLatin1String(c.ime));
        ASSERT_NE(o, nullptr);
        EXPECT_STREQ(o->metaObject()->className(), c.klasa);
    }
    // One name for the options of a group without names, their place in "Index".
    const QList<QRadioButton*> knj = f.findChildren<QRadioButton*>(QStringLiteral("optKnj"));
    ASSERT_EQ(knj.size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(knj[i]->property("Index").toInt(), i);
    EXPECT_EQ(knj[1]->text(), QStringLiteral("Ne"));
    QStringList natpisi;
    for (QLabel* l : f.findChildren<QLabel*>()) natpisi << l->text();
    for (const char* n : {"Od dana:", "Do:", "Lager:", "Ugovor:", "Od broja:", " do", "Adrese:"})
        EXPECT_TRUE(natpisi.contains(QString::fromUtf8(n))) << n;
    QStringList okviri;
    for (QGroupBox* g : f.findChildren<QGroupBox*>()) okviri << g->title();
    EXPECT_TRUE(okviri.contains(QStringLiteral("Knjiženje:")));
    EXPECT_EQ(deoSel<QPushButton>(f, "cmdIzlaz")->text(), QStringLiteral("Izlaz"));
    EXPECT_TRUE(deoSel<QPushButton>(f, "cmdSelektuj")->isDefault());

    // Without "Osveži sve", with another exit.
    OpisSelekcije o = opisProbe();
    o.osveziSve = false;
    o.imeIzlaza = "cmdIzadji";
    o.natpisIzlaza = QStringLiteral("Izađi");
    ProbnaSelekcija g(std::move(o));
    EXPECT_EQ(g.findChild<QPushButton*>(QStringLiteral("cmdSve")), nullptr);
    EXPECT_EQ(deoSel<QPushButton>(g, "cmdIzadji")->text(), QStringLiteral("Izađi"));

    // The short form: "Izađi", the period on two rows of the form's grid.
    OkvirSelekcije k(kratkaSelekcija("F_Kratka_Sel", {periodSelekcije(true)}));
    EXPECT_EQ(deoSel<QPushButton>(k, "cmdIzlaz")->text(), QStringLiteral("Izađi"));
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
    EXPECT_TRUE(izabrana(f, "optKnj", 2));
    EXPECT_TRUE(izabrana(f, "optPoklonNebitno"));
    EXPECT_TRUE(deoSel<QCheckBox>(f, "chkAdrese")->isChecked());
    EXPECT_EQ(deoSel<QLineEdit>(f, "txtOpis")->text(), QStringLiteral("sve"));
    EXPECT_TRUE(deoSel<DatumPolje>(f, "dtpOd")->jePrazan());
    EXPECT_EQ(deoSel<QLineEdit>(f, "txtOd")->text(), QString());

    f.ulaz = [](ProbnaSelekcija& s) {
        s.postaviDatume("dtpOd", danSel(1, 1), danSel(1, 31));
        s.postaviVezu("lblLager", 4, QStringLiteral("Veleprodaja"));
        s.postaviVezu("lblUgovor", 7, QStringLiteral("Ugovor 7"));
        s.postaviBrojeve("txtOd", 5, 9);
        s.postaviPotvrdu("chkAdrese", false);
        s.postaviTekst("txtOpis", QStringLiteral("x"));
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
    deoSel<QPushButton>(f, "cmdSve")->click();
    EXPECT_FALSE(f.blnSelektovati);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Morate odabrati lager!"));
    const RezultatSelekcije r = f.rezultat();
    EXPECT_FALSE(r.datumi("dtpOd").od.isValid());
    EXPECT_EQ(r.id("lblLager"), 0);
    EXPECT_EQ(r.id("lblUgovor"), 7);
    EXPECT_EQ(r.naziv("lblUgovor"), QStringLiteral("Ugovor 7"));
    EXPECT_EQ(r.brojevi("txtOd").od, 0);
    EXPECT_TRUE(r.potvrda("chkAdrese"));
    EXPECT_EQ(r.tekst("txtOpis"), QStringLiteral("sve"));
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
        f.Ucitaj();
        if (c.knj == 0) {
            for (int i = 0; i < 3; ++i) EXPECT_FALSE(izabrana(f, "optKnj", i));
        }
        deoSel<QLineEdit>(f, "txtOd")->setText(QString::fromUtf8(c.broj));
        f.cmdSelektuj_Click();
        if (c.poruka) {
            EXPECT_FALSE(f.blnSelektovati);
            EXPECT_EQ(f.preuzeto, 0);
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
        EXPECT_EQ(f.izlaz.datumi("dtpOd").od, c.od);
        EXPECT_EQ(f.izlaz.datumi("dtpOd").do_, c.do_);
        EXPECT_EQ(f.izlaz.brojevi("txtOd").od, c.brojPosle);
        EXPECT_EQ(f.izlaz.opcija("optKnj"), c.knjPosle);
        EXPECT_EQ(f.izlaz.opcija("optPoklon"), c.poklonPosle);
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

}  // namespace
}  // namespace zorel
