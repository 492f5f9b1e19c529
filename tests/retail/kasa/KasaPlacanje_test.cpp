// Paying at the cash register: the filling and the kinds of sale a total allows, the cash and
// change arithmetic, the amount check, the discount over the lines and the payment rows, and
// fiscalising as a table of kind of sale, posting result, "PRIKAZATI KOLICINE NA KASI" and the
// device's answer (WINGS writing its receipt into Temp, or failing on a missing folder); the
// device types compared exactly or upper-cased; posting alone; catering whole or nothing at
// every data call; the catering bill's page model and its page read back.
#include "core/Izbori.h"
#include "core/Promasaji.h"
#include "data/modFont.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "production/sastavnice/clsSastavnica.h"
#include "retail/kasa/Cekanje.h"
#include "retail/kasa/F_Kasa_Placanje.h"
#include "sales/stampa/StampaRacuna.h"
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"
#include "tests/retail/racuni/Kupci.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TekstoviStrana.h"
#include "tests/support/ZameniKuku.h"
#include "ui/report/StranicaModel.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace zorel;

namespace {

QString tPlac(const char* t) { return QString::fromUtf8(t); }
QString prikazKp(const char* t) { return modFont::ZaPrikaz(tPlac(t)); }

template <class W>
W* deoKp(QWidget& f, const QString& ime) {
    W* w = f.findChild<W*>(ime);
    if (!w) ADD_FAILURE() << "no " << ime.toStdString();
    return w;
}
QLineEdit* kutijaKp(QWidget& f, const char* ime) { return deoKp<QLineEdit>(f, tPlac(ime)); }
QString natpisKp(QWidget& f, const char* ime) { return deoKp<QLabel>(f, tPlac(ime))->text(); }
QRadioButton* opcijaKp(QWidget& f, int i) {
    return deoKp<QRadioButton>(f, QStringLiteral("optStatus(%1)").arg(i));
}

// The number dialog answers with a number, or cancels.
class OdgovorBrojaKp : public izbori::Prikaz {
  public:
    std::optional<double> broj;
    int prikazan = 0;
    void prikazi(izbori::Broj& b) override {
        ++prikazan;
        b.Izbor = broj.has_value();
        if (broj) b.dblBroj = *broj;
    }
    void prikazi(izbori::Dana&) override {}
    void prikazi(izbori::Godine&) override {}
    void prikazi(izbori::Opcije&) override {}
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog&) override {}
};

class KasaPlacanjeDb : public test::MaloprodajaKupciDb {
  protected:
    void SetUp() override {
        MaloprodajaKupciDb::SetUp();
        ASSERT_TRUE(koren.isValid());
        sesija().strFiskalTemp = koren.path();
        sesija().strFiskalTo = koren.path();
        sesija().lngFiskalLoop = 0;
        sesija().lngFiskalSekundi = 0;
        sesija().strKorisnickoIme = tPlac("Admin");
        sesija().strTipKase = tPlac("WINGS");
        kasa::postaviCekanje({[this] { return mikro; }, [this] { mikro += 1000; }});
        artikal = roba("A");
        Sql::izvrsi(db(),
                    tPlac("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                          "Slg_Pros_Cen, Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, "
                          "Slg_Prod_Vred_Ul, Slg_Prod_Vred_Izl) VALUES (:z, :r, 100, 0, 80, 99.99, "
                          "8000, 0, 9999, 0)"),
                    {{tPlac("z"), lager}, {tPlac("r"), artikal}});
    }
    void TearDown() override {
        kasa::postaviCekanje({});
        okvirStampe::postaviPredaju({});
        static_cast<KlijentPodesavanja&>(sesija()) = staro;
        sesija().blnPrikazatiKolicineNaKasi = false;
        sesija().blnStriktnaFiskalizacija = false;
        sesija().blnProveravatiLager = false;
        MaloprodajaKupciDb::TearDown();
    }
    // An invoice of one line of the article.
    int racunKp(double kolicina, double cena) {
        const int z = racun();
        stavka(z, artikal, 4, kolicina, cena);
        return z;
    }
    void placeno(int zimId, int npl, double iznos) {
        Sql::izvrsi(db(),
                    tPlac("UPDATE Zim_Rac_Placanja SET Zrp_Iznos = :i WHERE Zim_Id = :z AND "
                          "Npl_Id = :n"),
                    {{tPlac("i"), iznos}, {tPlac("z"), zimId}, {tPlac("n"), npl}});
    }
    double placanje(int zimId, int npl) {
        return vrednost("SELECT Zrp_Iznos FROM Zim_Rac_Placanja WHERE Zim_Id = :z AND Npl_Id = :n",
                        {{tPlac("z"), zimId}, {tPlac("n"), npl}})
            .toDouble();
    }
    int polje(int zimId, const char* kolona) {
        return vrednost((std::string("SELECT COALESCE(") + kolona +
                         ", 0) FROM Zim_Rac WHERE Zim_Id = :z")
                            .c_str(),
                        {{tPlac("z"), zimId}})
            .toInt();
    }
    // Catering: an invoice of 3.333 x 99.99 of a product made of half a unit of the article,
    // known at the bar that the shop supplies.
    int ugostiteljskiRacun() {
        sesija().strVrstaDelatnosti = tPlac("UGOSTITELJ");
        const int sklad =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
               "Zlg_Id_Diskont) VALUES (1, 5, 'Sank', -1, :d) RETURNING Zlg_Id",
               {{tPlac("d"), lager}});
        const int proizvod = roba("J", 2);
        Sql::izvrsi(
            db(),
            tPlac("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
                  "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, "
                  "Slg_Prod_Vred_Izl) VALUES (:z, :r, 0, 0, 0, 0, 0, 0, 0, 0)"),
            {{tPlac("z"), sklad}, {tPlac("r"), proizvod}});
        clsSastavnica sast;
        const int zs = sast.Dodaj(proizvod, 1, 1, tPlac("J"), QString(), false);
        EXPECT_GT(zs, 0);
        EXPECT_GT(sast.DodajStavku(zs, artikal, 0, 1, 0.5, 0), 0);
        const int z = racun();
        stavka(z, proizvod, 4, 3.333, 99.99);
        return z;
    }
    static void otvori(F_Kasa_Placanje& d, int zimId) {
        d.lngZimId = zimId;
        d.Ucitaj();
    }
    bool poruka(const char* tekst) const {
        for (const auto& p : poruke.poruke)
            if (p.tekst == tPlac(tekst)) return true;
        return false;
    }
    QStringList fajloviKp() const { return QDir(koren.path()).entryList(QDir::Files); }

    const test::SrpskiLokalUTestu lokal;
    KlijentPodesavanja staro = sesija();
    QTemporaryDir koren;
    qint64 mikro = 0;
    int artikal = 0;
    OdgovorBrojaKp broj;
    test::OdgovoriIzbora izbori;
    // The number dialog and the calculation number of the program are back afterwards.
    test::ZameniKuku<izbori::Prikaz*> prikaz_{&izbori::postaviPrikaz, &broj};
    test::ZameniKuku<BrojKalkulacije::Sledeci> broj_{&BrojKalkulacije::postavi,
                                                     [](int, int godina) { return godina - 2000; }};
};

// A positive total allows regular, representation and fiscal block (regular chosen); a total
// of 0 return and storno (return chosen), F4 then doing nothing. All-zero rows give cash the
// whole total; saved rows show as saved; a posted invoice disables the methods' frame; the
// strict parameter hides posting and printing.
TEST_F(KasaPlacanjeDb, Popunjavanje) {
    const int pun = racunKp(3.333, 99.99);
    const int prazan = racun();
    const int placen = racunKp(10, 100);
    placeno(placen, 3, 400.5);
    placeno(placen, 4, 599.5);
    proknjizi(placen);
    sesija().blnStriktnaFiskalizacija = true;
    const struct {
        int zimId;
        const char* vrednost;
        std::array<bool, 5> omogucena;
        int izabrana;
        std::array<const char*, 4> nacini;
        bool okvir;
    } slucajevi[] = {
        {pun, "333,27", {true, true, false, true, false}, 0, {"", "", "", "333,27"}, true},
        {prazan, "0,00", {false, false, true, false, true}, 2, {"", "", "", "0,00"}, true},
        {placen,
         "1.000,00",
         {true, true, false, true, false},
         0,
         {"", "", "400,50", "599,50"},
         false},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.vrednost);
        F_Kasa_Placanje d;
        otvori(d, c.zimId);
        EXPECT_EQ(d.windowTitle(), tPlac(" Nacin placanja"));
        EXPECT_EQ(natpisKp(d, "lblVrednost"), tPlac(c.vrednost));
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(opcijaKp(d, i)->isEnabled(), c.omogucena[i]) << i;
            EXPECT_EQ(opcijaKp(d, i)->isChecked(), i == c.izabrana) << i;
            EXPECT_EQ(opcijaKp(d, i)->palette().color(QPalette::WindowText),
                      i == c.izabrana ? QColor(Qt::blue) : QColor(Qt::black));
        }
        const char* kutije[] = {"txtVirmanski", "txtCekovi", "txtKarticom", "txtGotovina"};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(kutijaKp(d, kutije[i])->text(), tPlac(c.nacini[i]));
        EXPECT_EQ(deoKp<QGroupBox>(d, tPlac("frmPlacanja"))->isEnabled(), c.okvir);
        EXPECT_TRUE(deoKp<QPushButton>(d, tPlac("cmdProknjizi"))->isHidden());
        EXPECT_TRUE(deoKp<QPushButton>(d, tPlac("cmdOdstampaj"))->isHidden());
        // F4 chooses regular sale only where it is enabled; F6 return only where it is.
        QTest::keyClick(kutijaKp(d, "txtVirmanski"), Qt::Key_F4);
        EXPECT_EQ(opcijaKp(d, 0)->isChecked(), c.omogucena[0]);
        QTest::keyClick(kutijaKp(d, "txtVirmanski"), Qt::Key_F6);
        EXPECT_EQ(opcijaKp(d, 2)->isChecked(), c.omogucena[2] || c.izabrana == 2);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// Transfer, cheques or card set cash to the rest, never below 0; the buttons and Enter give a
// method the whole total; received cash gives the change (empty when negative); the amount
// check refuses a text that is no number and sums that do not add up, titled "Kasa".
TEST_F(KasaPlacanjeDb, IznosiIKusur) {
    F_Kasa_Placanje d;
    otvori(d, racunKp(10, 100));
    QLineEdit* karticom = kutijaKp(d, "txtKarticom");
    QLineEdit* gotovina = kutijaKp(d, "txtGotovina");
    QLineEdit* uplaceno = kutijaKp(d, "txtUplaceno");
    karticom->setText(tPlac("300"));
    EXPECT_EQ(gotovina->text(), tPlac("700,00"));
    uplaceno->setText(tPlac("1000"));
    EXPECT_EQ(natpisKp(d, "lblPovracaj"), tPlac("300,00"));
    uplaceno->setText(tPlac("500"));
    EXPECT_EQ(natpisKp(d, "lblPovracaj"), QString());
    // The change in the amounts' form, thousands grouped.
    karticom->clear();
    uplaceno->setText(tPlac("2500"));
    EXPECT_EQ(natpisKp(d, "lblPovracaj"), tPlac("1.500,00"));
    karticom->setText(tPlac("300"));
    uplaceno->setText(tPlac("500"));
    EXPECT_TRUE(d.ProveriIznose());
    karticom->setText(tPlac("1200"));
    EXPECT_EQ(gotovina->text(), tPlac("0,00"));
    EXPECT_FALSE(d.ProveriIznose());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, tPlac("Kasa"));
    EXPECT_EQ(poruke.poruke[0].tekst, tPlac("Iznosi Vam se ne sla`u!"));
    poruke.poruke.clear();

    // The first box that is no number names itself.
    const struct {
        const char* kutija;
        const char* poruka;
    } losi[] = {{"txtVirmanski", "Iznos virmanske uplate nije dobro unet!"},
                {"txtCekovi", "Iznos uplate ~ekovima nije dobro unet!"},
                {"txtKarticom", "Iznos uplate karticom nije dobro unet!"},
                {"txtGotovina", "Iznos gotovinske uplate nije dobro unet!"}};
    for (const auto& c : losi) {
        SCOPED_TRACE(c.kutija);
        QTest::keyClick(kutijaKp(d, "txtGotovina"), Qt::Key_Return);  // all in cash again
        EXPECT_EQ(gotovina->text(), tPlac("1.000,00"));
        EXPECT_EQ(karticom->text(), QString());
        kutijaKp(d, c.kutija)->setText(tPlac("12a"));
        EXPECT_FALSE(d.ProveriIznose());
        ASSERT_FALSE(poruke.poruke.empty());
        EXPECT_EQ(poruke.poruke.back().tekst, tPlac(c.poruka));
        EXPECT_EQ(poruke.poruke.back().tip, 4);
    }
    deoKp<QPushButton>(d, tPlac("cmdKarticom"))->click();
    EXPECT_EQ(karticom->text(), tPlac("1.000,00"));
    for (const char* k : {"txtVirmanski", "txtCekovi", "txtGotovina"})
        EXPECT_EQ(kutijaKp(d, k)->text(), QString()) << k;
    EXPECT_TRUE(d.ProveriIznose());

    // 3.333 x 99.99 is 333.27: 400 received gives 66.73 back.
    F_Kasa_Placanje c;
    otvori(c, racunKp(3.333, 99.99));
    kutijaKp(c, "txtUplaceno")->setText(tPlac("400"));
    EXPECT_EQ(natpisKp(c, "lblPovracaj"), tPlac("66,73"));
}

// Down runs from transfer through the boxes to "Fiskalizacija", Up back.
TEST_F(KasaPlacanjeDb, StrelicePoKutijama) {
    F_Kasa_Placanje d;
    otvori(d, racunKp(1, 10));
    d.show();
    const char* put[] = {"txtVirmanski", "txtCekovi", "txtKarticom", "txtGotovina", "txtUplaceno"};
    QWidget* snimi = deoKp<QPushButton>(d, tPlac("cmdSnimi"));
    for (int i = 0; i < 5; ++i) {
        QLineEdit* k = kutijaKp(d, put[i]);
        k->setFocus();
        QTest::keyClick(k, Qt::Key_Down);
        EXPECT_EQ(d.focusWidget(), i < 4 ? kutijaKp(d, put[i + 1]) : snimi) << i;
        if (i == 0) continue;
        k->setFocus();
        QTest::keyClick(k, Qt::Key_Up);
        EXPECT_EQ(d.focusWidget(), kutijaKp(d, put[i - 1])) << i;
    }
    d.hide();
}

// 10 % off 1,000 paid 400 by card and 600 in cash: the lines at 900, the rows 360 and 540; a
// cancelled dialog changes nothing, a typed 0 removes the discount.
TEST_F(KasaPlacanjeDb, Popust) {
    const int z = racunKp(10, 100);
    placeno(z, 3, 400);
    placeno(z, 4, 600);
    F_Kasa_Placanje d;
    otvori(d, z);
    broj.broj = 10;
    QTest::keyClick(kutijaKp(d, "txtGotovina"), Qt::Key_F3);
    EXPECT_EQ(broj.prikazan, 1);
    EXPECT_EQ(izbori::broj().Caption, tPlac("Popust"));
    EXPECT_EQ(izbori::broj().strLabela, tPlac("Procenat popusta:"));
    EXPECT_NEAR(ukupno(z), 900, 1e-9);
    EXPECT_NEAR(placanje(z, 3), 360, 1e-9);
    EXPECT_NEAR(placanje(z, 4), 540, 1e-9);
    EXPECT_EQ(natpisKp(d, "lblPopust"), tPlac("10,00"));
    EXPECT_EQ(natpisKp(d, "lblVrednost"), tPlac("900,00"));
    EXPECT_EQ(kutijaKp(d, "txtKarticom")->text(), tPlac("360,00"));

    broj.broj.reset();
    d.Popust();
    EXPECT_NEAR(ukupno(z), 900, 1e-9);
    EXPECT_NEAR(placanje(z, 3), 360, 1e-9);
    EXPECT_EQ(natpisKp(d, "lblPopust"), tPlac("10,00"));

    broj.broj = 0;
    d.Popust();
    EXPECT_NEAR(ukupno(z), 1000, 1e-9);
    EXPECT_NEAR(placanje(z, 3), 400, 1e-9);
    EXPECT_NEAR(placanje(z, 4), 600, 1e-9);
    EXPECT_TRUE(poruke.poruke.empty());
}

// Fiscalising, case by case: the kind of sale, whether the posting goes through (refused for
// want of stock), the parameter, the device's answer and the answers to the questions.
TEST_F(KasaPlacanjeDb, FiskalizacijaTabela) {
    const char* odstampan = "Ra~un je od{tampan.";
    const char* greskaStampe = "Gre{ka prilikom {tampe";
    const char* greskaKnjizenja = "Gre{ka pri knji`enju!";
    // A refused posting first says why, then shows its error: two messages to pass.
    constexpr int p = modOpsti::IzlazKlikni;
    const struct {
        const char* opis;
        double kolicina;
        int opcija;  // the key F4 + opcija
        bool knjizenje, parametar, uredjaj;
        std::vector<int> odgovori;
        bool proknjizen, stampan;
        int smr;
        std::vector<const char*> ima, nema;
    } slucajevi[] = {
        {"redovna", 3.333, 0, true, false, true, {}, true, true, 1, {odstampan}, {greskaKnjizenja}},
        {"redovna, uredjaj odbija",
         3.333,
         0,
         true,
         false,
         false,
         {},
         true,
         false,
         1,
         {greskaStampe},
         {odstampan}},
        {"knjizenje odbijeno, bez parametra",
         3.333,
         0,
         false,
         false,
         true,
         {},
         false,
         true,
         1,
         {greskaKnjizenja, odstampan},
         {}},
        {"knjizenje odbijeno, ne izdati",
         3.333,
         0,
         false,
         true,
         true,
         {p, p, modOpsti::IzlazNe},
         false,
         false,
         1,
         {greskaKnjizenja},
         {odstampan}},
        {"knjizenje odbijeno, ipak izdati",
         3.333,
         0,
         false,
         true,
         true,
         {p, p, modOpsti::IzlazDa, modOpsti::IzlazDa},
         false,
         true,
         1,
         {greskaKnjizenja, "Ho}ete li IPAK da fiskalizujete ra~un ???", odstampan},
         {}},
        {"knjizenje odbijeno, ipak ne",
         3.333,
         0,
         false,
         true,
         true,
         {p, p, modOpsti::IzlazDa, modOpsti::IzlazNe},
         false,
         false,
         1,
         {greskaKnjizenja},
         {odstampan}},
        {"fiskalni blok", 3.333, 3, true, false, true, {}, true, false, 4, {}, {odstampan}},
        {"povrat", -3.333, 2, true, false, true, {}, true, false, 3, {}, {odstampan}},
        {"storno", -3.333, 4, true, false, true, {}, true, false, 5, {}, {odstampan}},
        {"reprezentacija bez lica: redovna",
         3.333,
         1,
         true,
         false,
         true,
         {modOpsti::IzlazNe},
         true,
         true,
         1,
         {"Ra~un }e biti fiskalizovan kao redovna prodaja!", odstampan},
         {}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        poruke.odgovori.assign(c.odgovori.begin(), c.odgovori.end());
        sesija().blnPrikazatiKolicineNaKasi = c.parametar;
        sesija().blnProveravatiLager = !c.knjizenje;
        sesija().strFiskalTemp = c.uredjaj ? koren.path() : koren.filePath(tPlac("nema"));
        for (const QString& f : fajloviKp()) QFile::remove(koren.filePath(f));
        const int z = racunKp(c.kolicina * (c.knjizenje ? 1 : 1000), 99.99);
        F_Kasa_Placanje d;
        otvori(d, z);
        d.show();
        QTest::keyClick(kutijaKp(d, "txtGotovina"), Qt::Key(Qt::Key_F4 + c.opcija));
        QTest::keyClick(kutijaKp(d, "txtGotovina"), Qt::Key_F9);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.lngZimId, 0);
        EXPECT_EQ(polje(z, "Zim_Proknjizeno") != 0, c.proknjizen);
        EXPECT_EQ(polje(z, "Zim_Odstampan") != 0, c.stampan);
        EXPECT_EQ(polje(z, "Smr_Id"), c.smr);
        EXPECT_EQ(!fajloviKp().isEmpty(), c.stampan && c.uredjaj);
        for (const char* t : c.ima) EXPECT_TRUE(poruka(t)) << t;
        for (const char* t : c.nema) EXPECT_FALSE(poruka(t)) << t;
        EXPECT_TRUE(poruke.odgovori.empty());
    }
}

// Representation with a partner chosen keeps status 2 and the buyer; "Ne" to fiscalising it
// closes without a receipt. A posted and printed invoice asks before printing again: "Ne"
// leaves the dialog open.
TEST_F(KasaPlacanjeDb, ReprezentacijaIPonovnaStampa) {
    const int z = racunKp(3.333, 99.99);
    izbori.izbori[tPlac("F_PLFL_Izbor")] = {
        [](QObject* f) { QMetaObject::invokeMethod(f, "Ucitaj"); }};
    {
        F_Kasa_Placanje d;
        otvori(d, z);
        d.show();
        QTest::keyClick(kutijaKp(d, "txtGotovina"), Qt::Key_F5);
        poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazNe};
        // No choice: asked again, still none; then regular sale.
        d.Fiskalizuj();
        EXPECT_FALSE(d.isVisible());
    }
    EXPECT_EQ(polje(z, "Smr_Id"), 1);
    EXPECT_TRUE(poruka("Trebalo bi da odaberete na koga ide reprezentacija?"));
    EXPECT_EQ(polje(z, "Zim_Odstampan"), -1);

    const int r = racunKp(1, 12.5);
    poruke.poruke.clear();
    izbori.izbori[tPlac("F_PLFL_Izbor")] = {
        [this](QObject* f) { static_cast<F_PLFL_Izbor*>(f)->rez.Pl_Id = pl; }};
    F_Kasa_Placanje d;
    otvori(d, r);
    d.show();
    QTest::keyClick(kutijaKp(d, "txtGotovina"), Qt::Key_F5);
    poruke.odgovori = {modOpsti::IzlazNe};
    d.Fiskalizuj();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(polje(r, "Smr_Id"), 2);
    EXPECT_EQ(polje(r, "Zim_Proknjizeno"), -1);
    EXPECT_EQ(polje(r, "Zim_Odstampan"), 0);
    EXPECT_TRUE(poruka("Ovo je ra~un za reprezentaciju. @elite li da ga fiskalizujete?"));

    // Posted and printed: "Ne" to printing again leaves it open, nothing written.
    Sql::izvrsi(db(), tPlac("UPDATE Zim_Rac SET Zim_Odstampan = -1 WHERE Zim_Id = :z"),
                {{tPlac("z"), z}});
    for (const QString& f : fajloviKp()) QFile::remove(koren.filePath(f));
    F_Kasa_Placanje p;
    otvori(p, z);
    p.show();
    poruke.odgovori = {modOpsti::IzlazNe};
    QTest::keyClick(kutijaKp(p, "txtUplaceno"), Qt::Key_PageDown);
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.lngZimId, z);
    EXPECT_TRUE(fajloviKp().isEmpty());
    p.hide();
}

// The device type as stored or upper-cased, by the command: "wings" prints from F9 only, the
// F11 test being exact; "kolibri" and "galeb" match nothing and print nothing, saying nothing.
TEST_F(KasaPlacanjeDb, TipoviUredjaja) {
    const struct {
        const char* tip;
        bool f9;
        bool stampan;
    } slucajevi[] = {{"wings", true, true},    {"wings", false, false}, {"WINGS", false, true},
                     {"kolibri", true, false}, {"galeb", false, false}, {"Wings", true, true}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(std::string(c.tip) + (c.f9 ? " F9" : " F11"));
        poruke.poruke.clear();
        sesija().strTipKase = tPlac(c.tip);
        const int z = racunKp(3.333, 99.99);
        F_Kasa_Placanje d;
        otvori(d, z);
        d.show();
        QTest::keyClick(kutijaKp(d, "txtGotovina"), c.f9 ? Qt::Key_F9 : Qt::Key_F11);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(polje(z, "Zim_Odstampan") != 0, c.stampan);
        EXPECT_EQ(poruka("Ra~un je od{tampan."), c.stampan);
        EXPECT_EQ(polje(z, "Zim_Proknjizeno") != 0, c.f9);
        EXPECT_EQ(polje(z, "Smr_Id"), 1);
        EXPECT_NEAR(placanje(z, 4), 333.27, 1e-9);
    }
}

// F10 posts, says so and stays open; again it says the invoice is posted. The dialog's payments
// are saved first.
TEST_F(KasaPlacanjeDb, KnjizenjeIzNaplate) {
    const int z = racunKp(3.333, 99.99);
    F_Kasa_Placanje d;
    otvori(d, z);
    d.show();
    kutijaKp(d, "txtCekovi")->setText(tPlac("33,27"));
    QTest::keyClick(kutijaKp(d, "txtGotovina"), Qt::Key_F10);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(polje(z, "Zim_Proknjizeno"), -1);
    EXPECT_EQ(polje(z, "Zim_Odstampan"), 0);
    EXPECT_EQ(polje(z, "Smr_Id"), 1);
    EXPECT_NEAR(placanje(z, 2), 33.27, 1e-9);
    EXPECT_NEAR(placanje(z, 4), 300, 1e-9);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tPlac("Ra~un je uspe{no proknji`en."));
    d.ProknjiziIzNaplate();
    EXPECT_EQ(poruke.poruke.back().tekst, tPlac("Ra~un je ve} proknji`en."));
    d.hide();
}

// Catering: the preparation and the posting are one unit whichever data call fails: the
// invoice stays unposted with no work order and the stock untouched, the cashier told.
TEST_F(KasaPlacanjeDb, UgostiteljCeloIliNista) {
    const int z = ugostiteljskiRacun();
    const auto stanje = [&] {
        return test::otisakTabela(db(), {tPlac("Stv_Lag"), tPlac("Zag_Nal"), tPlac("Stv_Nal")});
    };
    const auto nalozi = [&] {
        return id("SELECT COUNT(*) FROM Zag_Nal WHERE Zim_Id = :z", {{tPlac("z"), z}});
    };
    // A failure before the unit leaves it to run whole: then it is undone for the next point.
    bool uspelo = false;
    int neuspeha = 0;
    for (int n = 1; n < 400 && !uspelo; ++n) {
        const QString pre = stanje();
        poruke.poruke.clear();
        F_Kasa_Placanje d;
        otvori(d, z);
        TestKuka::resetuj();
        TestKuka::postavi(n);
        d.ProknjiziIzNaplate();
        const bool palo = TestKuka::brojTacaka() >= n;
        TestKuka::resetuj();
        if (!palo) {
            uspelo = true;
            break;
        }
        if (polje(z, "Zim_Proknjizeno") != 0) {
            EXPECT_EQ(nalozi(), 1) << "tacka " << n;
            int i = z;
            ASSERT_TRUE(clsZaglavljeMLPracuna().Rasknjizi(i)) << "tacka " << n;
            continue;
        }
        ++neuspeha;
        ASSERT_EQ(stanje(), pre) << "tacka " << n;
        EXPECT_FALSE(poruka("Ra~un je uspe{no proknji`en.")) << "tacka " << n;
    }
    EXPECT_GT(neuspeha, 0);
    ASSERT_TRUE(uspelo);
    EXPECT_EQ(polje(z, "Zim_Proknjizeno"), -1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Nal WHERE Zim_Id = :z", {{tPlac("z"), z}}), 1);
    EXPECT_TRUE(poruka("Ra~un je uspe{no proknji`en."));
}

// The catering bill's page: number, date with the time of printing, waiter, table, the guest
// line of both buyers, the lines with cents and a fractional quantity; the discount sections
// only with a discount; a short guest text hides its line; "KNJIZARA" prints whole quantities.
TEST_F(KasaPlacanjeDb, RacunZaMiksa) {
    std::shared_ptr<report::StranicaModel> strana;
    okvirStampe::postaviPredaju([&](std::shared_ptr<report::StranicaModel> m, bool pregled) {
        EXPECT_FALSE(pregled);
        strana = std::move(m);
    });
    const int z = racunKp(3.333, 99.99);
    Sql::izvrsi(db(), tPlac("UPDATE Zim_Rac SET Pl_Id = :p, Fl_Id = :f WHERE Zim_Id = :z"),
                {{tPlac("p"), pl}, {tPlac("f"), fl}, {tPlac("z"), z}});
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 21), QTime(22, 5, 9)); });
    clsZaglavljeMLPracuna r;
    promasaji::ocisti();
    ASSERT_TRUE(r.OdstampajRacunZaMiksa(z));
    QStringList t = test::tekstoviStrana(strana);
    for (const QString& o : {prikazKp("Ra~un br. "), r.strBrdok, tPlac("20.06.2026, 22:05:09"),
                             tPlac("Admin"), tPlac("Gost:"), QString(tPlac("Kupac doo:") + r.strFl),
                             tPlac("3,333"), tPlac("333,27"), tPlac("Ukupno:")})
        EXPECT_TRUE(t.contains(o)) << o.toStdString() << "\n" << t.join(u'|').toStdString();
    EXPECT_FALSE(t.contains(tPlac("Ukupno bez popusta:")));
    EXPECT_FALSE(t.contains(tPlac("Popust (%):")));

    // 10 % off the line, a guest text of 3 characters, whole quantities.
    broj.broj = 10;
    Sql::izvrsi(db(), tPlac("UPDATE Zim_Rac SET Pl_Id = NULL, Fl_Id = NULL WHERE Zim_Id = :z"),
                {{tPlac("z"), z}});
    {
        F_Kasa_Placanje d;
        otvori(d, z);
        d.Popust();
    }
    sesija().strVrstaDelatnosti = tPlac("KNJIZARA");
    ASSERT_TRUE(r.OdstampajRacunZaMiksa(z));
    t = test::tekstoviStrana(strana);
    for (const char* o :
         {"Ukupno bez popusta:", "33,33", "333,27", "299,94", "Popust 10,00 %", "3"})
        EXPECT_TRUE(t.contains(tPlac(o))) << o << "\n" << t.join(u'|').toStdString();
    EXPECT_FALSE(t.contains(tPlac("Gost:")));
    EXPECT_FALSE(t.contains(tPlac("3,33")));
    EXPECT_FALSE(r.OdstampajRacunZaMiksa(0));
    // Every object and section the bill names is in the layout.
    EXPECT_TRUE(promasaji::opis().isEmpty()) << promasaji::opis().toStdString();
}

// The catering bill read back, without and with 10 % off: 3.333 @ 99.99 at 20 % and 2.5 @ 12.40
// at 10 %, each printed quantity as typed and x its price less the discount = the printed
// amount within a cent; "Ukupno:" = the printed rows, the total before the discount less the
// discount = "Ukupno:"; the Serbian number form, the day dd.MM.yyyy, nothing cut.
TEST_F(KasaPlacanjeDb, RacunZaMiksaSeRacuna) {
    std::shared_ptr<report::StranicaModel> strana;
    okvirStampe::postaviPredaju(
        [&](std::shared_ptr<report::StranicaModel> m, bool) { strana = std::move(m); });
    const int z = racun();
    const int opsta = 4, posebna = 5;  // 20 % and 10 %
    stavka(z, roba("V", 13, opsta), opsta, 3.333, 99.99);
    stavka(z, roba("N", 13, posebna), posebna, 2.5, 12.40);
    const std::vector<std::pair<double, double>> linije = {{3.333, 99.99}, {2.5, 12.40}};
    for (const double popust : {0.0, 10.0}) {
        SCOPED_TRACE(popust);
        if (popust > 0) {
            broj.broj = popust;
            F_Kasa_Placanje d;
            otvori(d, z);
            d.Popust();
        }
        clsZaglavljeMLPracuna r;
        ASSERT_TRUE(r.OdstampajRacunZaMiksa(z));
        ASSERT_TRUE(strana);
        const test::StraneIzgleda p(*strana);
        const std::vector<double> k = p.Brojevi("Field3"), v = p.Brojevi("Vrednost");
        ASSERT_EQ(k.size(), linije.size());
        ASSERT_EQ(v.size(), linije.size());
        double bez = 0, redovi = 0;
        for (std::size_t i = 0; i < linije.size(); ++i) {
            EXPECT_EQ(k[i], linije[i].first) << i;
            EXPECT_NEAR(k[i] * linije[i].second * (100 - popust) / 100, v[i], 0.0101) << i;
            bez += k[i] * linije[i].second;
            redovi += v[i];
        }
        EXPECT_NEAR(p.Broj("Field5"), redovi, 0.005);
        if (popust > 0) {
            EXPECT_NEAR(p.Broj("txtUkupnoBezPopusta"), bez, 0.0101);
            EXPECT_NEAR(p.Broj("txtUkupnoBezPopusta") - p.Broj("txtPopust"), p.Broj("Field5"),
                        0.005);
        }
        p.SamoSrpskiBrojevi();
        p.BezOdsecanja();
        p.BezPreklapanja();
        p.DatumNezavisanOdJezika(sada().date(), QLocale(QLocale::German, QLocale::Germany));
    }
}

// "MIKSO": F9 prints the bill and marks the invoice printed; F11 prints it and leaves the flag.
TEST_F(KasaPlacanjeDb, MiksoIzDijaloga) {
    int stampano = 0;
    okvirStampe::postaviPredaju([&](std::shared_ptr<report::StranicaModel>, bool) { ++stampano; });
    sesija().strTipKase = tPlac("MIKSO");
    for (const bool f9 : {true, false}) {
        SCOPED_TRACE(f9);
        poruke.poruke.clear();
        const int z = racunKp(3.333, 99.99);
        F_Kasa_Placanje d;
        otvori(d, z);
        d.show();
        QTest::keyClick(kutijaKp(d, "txtGotovina"), f9 ? Qt::Key_F9 : Qt::Key_F11);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(polje(z, "Zim_Odstampan") != 0, f9);
        EXPECT_EQ(poruka("Ra~un je od{tampan."), f9);
    }
    EXPECT_EQ(stampano, 2);
}

// "Proknji`i": the amount check, then a card amount without a card kind asks for one; no
// choice says it can be chosen later and posts without one, a choice is stored.
TEST_F(KasaPlacanjeDb, KarticaPreKnjizenja) {
    const int visa = id("SELECT MIN(Vpk_Id) FROM Vrste_Platnih_Kartica");
    izbori.izbori[tPlac("F_Vrste_Platnih_Kartica_Izbor")] = {
        nullptr, [visa](QObject* f) { f->setProperty("Vpk_Id", visa); }};
    for (const bool bira : {false, true}) {
        SCOPED_TRACE(bira);
        poruke.poruke.clear();
        const int z = racunKp(3.333, 99.99);
        F_Kasa_Placanje d;
        otvori(d, z);
        d.show();
        kutijaKp(d, "txtKarticom")->setText(tPlac("100,27"));
        deoKp<QPushButton>(d, tPlac("cmdProknjizi"))->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(polje(z, "Vpk_Id"), bira ? visa : 0);
        EXPECT_EQ(poruka("Platnu karticu mo`ete odabrati i kasnije..."), !bira);
        EXPECT_EQ(polje(z, "Zim_Proknjizeno"), -1);
        EXPECT_NEAR(placanje(z, 3), 100.27, 1e-9);
        EXPECT_NEAR(placanje(z, 4), 233, 1e-9);
        d.hide();
    }
}

// Catering fiscalising: the work order and the posting go first, the WINGS receipt is marked
// printed without its message.
TEST_F(KasaPlacanjeDb, UgostiteljFiskalizacija) {
    const int z = ugostiteljskiRacun();
    F_Kasa_Placanje d;
    otvori(d, z);
    d.show();
    QTest::keyClick(kutijaKp(d, "txtGotovina"), Qt::Key_F9);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(polje(z, "Zim_Proknjizeno"), -1);
    EXPECT_EQ(polje(z, "Zim_Odstampan"), -1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Nal WHERE Zim_Id = :z", {{tPlac("z"), z}}), 1);
    EXPECT_EQ(fajloviKp().size(), 1);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
