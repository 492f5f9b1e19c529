// The cash-register screen: entry by code and barcode as a table (padding, the piece and "kg"
// focus, a fractional quantity at 99.99, "MARVOK", not found, a closed receipt, a quantity that
// is no number); the line rules' prices by location kind, duplicates, the reserved-stock
// messages, the scanner reader and the grid's blank row, deleting, F9 with the payment dialog
// left untouched or printing, the opening greeting by device type, the process rights and the
// layout's shares.
#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "core/prava/clsPravaPristupa.h"
#include "core/procesi/clsProcesi.h"
#include "data/modFont.h"
#include "retail/kasa/Cekanje.h"
#include "retail/kasa/CitacBarKoda.h"
#include "retail/kasa/F_Kasa_Bar_Kod.h"
#include "stock/izbor/F_Slg_Izbor_Za_Knjizaru.h"
#include "stock/izbor/F_Slg_Izbor_Za_MLP.h"
#include "stock/pozicije/Rezervacije.h"
#include "tests/retail/kasa/OtvorenaKasa.h"
#include "tests/retail/racuni/Kupci.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SrpskiLokal.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <deque>

using namespace zorel;

namespace {

QString tKbk(const char* t) { return QString::fromUtf8(t); }

// A port that holds one chunk per pass: what is there is read, waiting brings the next one.
class PortKbk : public QIODevice {
  public:
    explicit PortKbk(std::deque<QByteArray> delovi) : delovi_(std::move(delovi)) {
        open(QIODevice::ReadOnly);
        sledeci();
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return tekuci_.size() + QIODevice::bytesAvailable(); }
    bool waitForReadyRead(int) override { return sledeci(); }
    int preostalo() const { return int(delovi_.size()); }

  protected:
    qint64 readData(char* data, qint64 max) override {
        const qint64 n = std::min<qint64>(max, tekuci_.size());
        memcpy(data, tekuci_.constData(), size_t(n));
        tekuci_.remove(0, n);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    bool sledeci() {
        if (delovi_.empty()) return false;
        tekuci_ += delovi_.front();
        delovi_.pop_front();
        return true;
    }
    std::deque<QByteArray> delovi_;
    QByteArray tekuci_;
};

class KasaBarKodDb : public test::MaloprodajaKupciDb {
  protected:
    void SetUp() override {
        MaloprodajaKupciDb::SetUp();
        ASSERT_TRUE(koren.isValid());
        sesija().strTipKase.clear();
        sesija().lngFiskalLoop = 0;
        kasa::postaviCekanje({[this] { return mikro; }, [this] { mikro += 1000; }});
        Sql::izvrsi(db(), tKbk("UPDATE Zag_Lag SET Zlg_Lokalni = -1 WHERE Zlg_Id = :z"),
                    {{tKbk("z"), lager}});
        komad = artikal("00012", 750, 99.99);
        kg = artikal("00013", 751, 99.99);
        pozicija(lager, komad, 100, 99.99);
        pozicija(lager, kg, 100, 99.99);
    }
    void TearDown() override {
        kasa::postaviCekanje({});
        static_cast<KlijentPodesavanja&>(sesija()) = staro;
        static_cast<SistemskiParametri&>(sesija()) = parametri;
        MaloprodajaKupciDb::TearDown();
    }
    int artikal(const char* sifra, int jm, double cena, int trId = 13, const char* barKod = "") {
        return id(
            "INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_NAZIV, Rob_Cena, "
            "Rob_Bar_Kod) VALUES (1, :t, 4, :j, :s, :n, :c, :b) RETURNING Rob_Id",
            {{tKbk("t"), trId},
             {tKbk("j"), jm},
             {tKbk("s"), tKbk(sifra)},
             {tKbk("n"), tKbk("Artikal ") + tKbk(sifra)},
             {tKbk("c"), cena},
             {tKbk("b"), tKbk(barKod)}});
    }
    int pozicija(int zlg, int rob, double kolicina, double prodCen) {
        return id(
            "INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
            "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, "
            "Slg_Prod_Vred_Izl) VALUES (:z, :r, :k, 0, 50, :c, 0, 0, 0, 0) RETURNING Slg_Id",
            {{tKbk("z"), zlg}, {tKbk("r"), rob}, {tKbk("k"), kolicina}, {tKbk("c"), prodCen}});
    }
    // A location of the firm with its flags; the discount store it supplies.
    int lokacija(const char* naziv, bool vele, bool prodCen, bool diskont, int zlgDiskont = 0) {
        return id(
            "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, Zlg_Lokalni, "
            "Zlg_Veleprodaja, Zlg_Prod_Cen, Zlg_Diskont, Zlg_Id_Diskont) VALUES (1, 9, :n, -1, "
            "-1, :v, :p, :d, :zd) RETURNING Zlg_Id",
            {{tKbk("n"), tKbk(naziv)},
             {tKbk("v"), vele ? -1 : 0},
             {tKbk("p"), prodCen ? -1 : 0},
             {tKbk("d"), diskont ? -1 : 0},
             {tKbk("zd"), zlgDiskont > 0 ? QVariant(zlgDiskont) : QVariant()}});
    }
    static std::unique_ptr<F_Kasa_Bar_Kod> otvori() { return test::OtvorenaKasa(); }
    static void unesi(F_Kasa_Bar_Kod& f, int kutija, const char* tekst) {
        QLineEdit* t = f.kutija(kutija);
        t->setFocus();
        t->setText(tKbk(tekst));
        QTest::keyClick(t, Qt::Key_Return);
    }
    static QString ukupnoEkrana(F_Kasa_Bar_Kod& f) {
        return f.findChild<QLabel*>(tKbk("lblVrednost"))->text();
    }
    static QString panel(F_Kasa_Bar_Kod& f, int i) {
        return f.findChild<QLabel*>(QStringLiteral("Panel%1").arg(i))->text();
    }
    int linija(int zimId) {
        return vrednost("SELECT COUNT(*) FROM Sim_Rac WHERE Zim_Id = :z", {{tKbk("z"), zimId}})
            .toInt();
    }
    QVariant kolonaLinije(const char* kolona, int zimId) {
        return vrednost((std::string("SELECT ") + kolona +
                         " FROM Sim_Rac WHERE Zim_Id = :z ORDER BY Sim_Id DESC")
                            .c_str(),
                        {{tKbk("z"), zimId}});
    }
    QStringList tekstovi() {
        QStringList t;
        for (const auto& p : poruke.poruke) t << p.naslov + u'|' + p.tekst;
        poruke.poruke.clear();
        return t;
    }
    QStringList fajlovi(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }

    const test::SrpskiLokalUTestu lokal;
    KlijentPodesavanja staro = sesija();
    SistemskiParametri parametri = sesija();
    QTemporaryDir koren;
    qint64 mikro = 0;
    int komad = 0, kg = 0;
    test::OdgovoriIzbora izbori;
};

// Enter in the code or barcode box: the code padded to five, the first article making the
// receipt, a piece leaving the focus in its box with the text selected, "kg" moving it to the
// quantity box (every article a piece under "MARVOK"); a quantity typed at 99.99 gives the
// total; an unknown code, a closed receipt and a quantity that is no number change nothing.
TEST_F(KasaBarKodDb, Unos) {
    const int zatvoren = racun();
    proknjizi(zatvoren);
    const struct Slucaj {
        const char* ime;
        const char* tipIR;
        int kutija;
        const char* tekst;
        int naRacunu;  // 0: none, 1: a new one, 2: the closed one
        int fokus;     // the box with the focus after the entry
        bool izabran;  // the box's text selected
        const char* kolicina;
        const char* ukupno;
        const char* poruka;
    } slucajevi[] = {
        {"komad", "", 0, "12", 1, 0, true, "3,333", "333,27", nullptr},
        {"kg", "", 0, "13", 1, 2, false, "0.75", "74,99", nullptr},
        {"marvok", "MARVOK", 0, "13", 1, 0, true, "0,75", "74,99", nullptr},
        {"bar-kod", "", 1, "8600001", 1, 1, true, "abc", "99,99", nullptr},
        {"nema", "", 0, "99", 0, 0, true, nullptr, "0,00", "Roba|Roba nije prona|ena"},
        {"zatvoren", "", 0, "12", 2, 0, true, nullptr, "0,00", "Ra~un|Ra~un je proknji`en"},
    };
    Sql::izvrsi(db(), tKbk("UPDATE Roba SET Rob_Bar_Kod = '8600001' WHERE Rob_Id = :r"),
                {{tKbk("r"), komad}});
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        sesija().strTipIR = tKbk(c.tipIR);
        auto f = otvori();
        if (c.naRacunu == 2) f->Zim_Id = zatvoren;
        // The receipt made first: a new one empties the boxes.
        if (c.naRacunu == 1) f->NoviRacun();
        unesi(*f, c.kutija, c.tekst);
        EXPECT_EQ(tekstovi(), c.poruka ? QStringList{tKbk(c.poruka)} : QStringList{});
        if (c.naRacunu == 2) {
            EXPECT_EQ(f->Zim_Id, zatvoren);
            EXPECT_EQ(linija(zatvoren), 0);
        } else {
            EXPECT_EQ(f->Zim_Id > 0, c.naRacunu == 1);
        }
        EXPECT_EQ(QApplication::focusWidget(), f->kutija(c.fokus));
        EXPECT_EQ(f->kutija(c.kutija)->hasSelectedText(), c.izabran);
        if (c.naRacunu == 1) {
            const QString redni = vrednost("SELECT Zim_Red_Br FROM Zim_Rac WHERE Zim_Id = :z",
                                           {{tKbk("z"), f->Zim_Id}})
                                      .toString();
            EXPECT_EQ(panel(*f, 1), tKbk("Redni broj: ") + redni);
            EXPECT_EQ(f->rsStavke.RecordCount(), 1);
            unesi(*f, 2, c.kolicina);
            EXPECT_EQ(tekstovi(), QStringList{});
            EXPECT_NEAR(ukupno(f->Zim_Id), ZaokruziNaParno(zbirStavki(f->Zim_Id), 2), 1e-9);
        }
        EXPECT_EQ(ukupnoEkrana(*f), tKbk(c.ukupno));
        f->close();
    }
    // A quantity on an empty screen does nothing; the first article makes the receipt.
    auto f = otvori();
    unesi(*f, 2, "5");
    EXPECT_EQ(f->Zim_Id, 0);
    EXPECT_EQ(f->kutija(2)->text(), tKbk("5"));
    EXPECT_EQ(panel(*f, 1), QString());
    unesi(*f, 0, "12");
    ASSERT_GT(f->Zim_Id, 0);
    EXPECT_EQ(linija(f->Zim_Id), 1);
    EXPECT_EQ(panel(*f, 1), tKbk("Redni broj: ") + vrednost("SELECT Zim_Red_Br FROM Zim_Rac WHERE "
                                                            "Zim_Id = :z",
                                                            {{tKbk("z"), f->Zim_Id}})
                                                       .toString());
    EXPECT_EQ(ukupnoEkrana(*f), tKbk("99,99"));
}

// The price and discount boxes act on the current row: a typed price clears the discount; a
// discount is taken off the price before discount.
TEST_F(KasaBarKodDb, CenaIPopust) {
    sesija().blnKasaUnosCene = true;
    auto f = otvori();
    EXPECT_TRUE(f->kutija(3)->isVisible());
    unesi(*f, 0, "12");
    unesi(*f, 0, "13");
    EXPECT_EQ(f->tekuciRed(), 1);
    unesi(*f, 2, "3,333");
    EXPECT_EQ(f->tekuciRed(), 1);
    QTest::keyClick(f->kutija(0), Qt::Key_Up);
    EXPECT_EQ(f->tekuciRed(), 0);
    unesi(*f, 4, "10");
    EXPECT_NEAR(kolonaLinije("Sim_Prod_Cen", f->Zim_Id).toDouble(), 99.99, 1e-9);  // kg line
    const QVariant komadCena =
        vrednost("SELECT Sim_Prod_Cen FROM Sim_Rac WHERE Zim_Id = :z AND Rob_Id = :r",
                 {{tKbk("z"), f->Zim_Id}, {tKbk("r"), komad}});
    EXPECT_NEAR(komadCena.toDouble(), 89.99, 1e-9);
    EXPECT_EQ(ukupnoEkrana(*f), tKbk("423,26"));  // 89.99 + 3.333 x 99.99
    unesi(*f, 3, "120,5");
    EXPECT_NEAR(vrednost("SELECT Sim_Popust FROM Sim_Rac WHERE Zim_Id = :z AND Rob_Id = :r",
                         {{tKbk("z"), f->Zim_Id}, {tKbk("r"), komad}})
                    .toDouble(),
                0, 1e-9);
    EXPECT_EQ(ukupnoEkrana(*f), tKbk("453,77"));
    EXPECT_NEAR(ukupno(f->Zim_Id), ZaokruziNaParno(zbirStavki(f->Zim_Id), 2), 1e-9);
    EXPECT_TRUE(tekstovi().isEmpty());
}

// The line's location and price by the location the article is sold from (found by code):
// retail with and without a given price; wholesale through its discount store without and with
// a position there, at selling and at list prices, inside and outside VAT; the bookshop's
// discount; a service at its list price without location; a wholesale location without a
// discount store.
TEST_F(KasaBarKodDb, CeneNadjeneRobe) {
    const int diskont = lokacija("Diskont", false, false, true);
    const int vele = lokacija("Veleprodaja", true, false, false, diskont);
    const int veleProd = lokacija("Veleprodaja MP", true, true, false, diskont);
    const int bezDiskonta = lokacija("Bez diskonta", true, false, false);
    const struct Slucaj {
        const char* ime;
        int zlg;            // the position's location (0: none, a service)
        double prodCen;     // its selling price
        bool uDiskontu;     // a position in the discount store too
        double zadata;      // the price given to the adding
        const char* vrsta;  // business kind
        bool pdv;           // the firm in VAT
        double cena;        // the line's price
        int zlgLinije, zlgVele;
        bool dodata;
        const char* poruka;
    } slucajevi[] = {
        {"maloprodaja", 0, 99.99, false, 0, "", false, 99.99, -1, 0, true, nullptr},
        {"bez cene, zadata", 0, 0, false, 50.5, "", false, 50.5, -1, 0, true, nullptr},
        {"bez cene", 0, 0, false, 0, "", false, 0, -1, 0, true, nullptr},
        {"vele, nema u diskontu", vele, 80, false, 0, "", false, 119.99, diskont, vele, true,
         nullptr},
        {"vele MP, nema u diskontu", veleProd, 100.55, false, 0, "", false, 120.66, diskont,
         veleProd, true, nullptr},
        {"vele, ima u diskontu", vele, 80, true, 0, "", false, 119.99, diskont, vele, true,
         nullptr},
        {"vele MP, ima u diskontu, van PDV", veleProd, 100.55, true, 0, "", false, 100.55, diskont,
         veleProd, true, nullptr},
        {"vele MP, ima u diskontu, PDV", veleProd, 100.55, true, 0, "", true, 120.66, diskont,
         veleProd, true, nullptr},
        {"knjizara", veleProd, 100.55, false, 0, "KNJIZARA", false, 107.99, diskont, veleProd, true,
         nullptr},
        {"usluga", -1, 0, false, 0, "", false, 99.99, 0, 0, true, nullptr},
        {"bez diskonta", bezDiskonta, 80, false, 0, "", false, 0, 0, 0, false,
         "Kasa|Diskontni maloprodajni lager nije definisan!"},
    };
    int n = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        sesija().strVrstaDelatnosti = tKbk(c.vrsta);
        Sql::izvrsi(db(),
                    tKbk("UPDATE Pravna_Lica SET Pl_PDV = :p WHERE Pl_Id = (SELECT Pl_Id FROM "
                         "Komitenti WHERE Kom_Id = 1)"),
                    {{tKbk("p"), c.pdv ? -1 : 0}});
        const QByteArray sifra = QByteArray::number(20000 + ++n);
        const int rob = artikal(sifra.constData(), 751, 99.99, c.zlg < 0 ? 1 : 13);
        if (c.zlg >= 0) pozicija(c.zlg > 0 ? c.zlg : lager, rob, 10, c.prodCen);
        if (c.uDiskontu) pozicija(diskont, rob, 0, 70);
        if (std::string(c.vrsta) == "KNJIZARA")
            Sql::izvrsi(db(), tKbk("INSERT INTO Knjige (Knj_Id, Knj_Popust) VALUES (:r, 10)"),
                        {{tKbk("r"), rob}});
        auto f = otvori();
        f->NoviRacun();
        const int zlgUlaz = c.zlg > 0 ? c.zlg : 0;
        EXPECT_EQ(f->DodajRobuNaRacun(rob, zlgUlaz, c.zadata), c.dodata);
        EXPECT_EQ(tekstovi(), c.poruka ? QStringList{tKbk(c.poruka)} : QStringList{});
        ASSERT_EQ(linija(f->Zim_Id), c.dodata ? 1 : 0);
        if (c.dodata) {
            EXPECT_NEAR(kolonaLinije("Sim_Prod_Cen", f->Zim_Id).toDouble(), c.cena, 1e-9);
            EXPECT_EQ(kolonaLinije("COALESCE(Zlg_Id, 0)", f->Zim_Id).toInt(),
                      c.zlgLinije < 0 ? lager : c.zlgLinije);
            EXPECT_EQ(kolonaLinije("COALESCE(Zlg_Id_Vele, 0)", f->Zim_Id).toInt(), c.zlgVele);
            EXPECT_EQ(f->rsStavke.RecordCount(), 1);
        }
        f->close();
    }
}

// The stock chooser's prices: a retail row at its price, a wholesale one without a discount
// position rounded to the half unit (119.74 to 119.5, 119.80 to 120), with a discount-store
// position at the tax-inclusive price; the bookshop chooser's whole prices, and its refusal of
// an article already on the receipt.
TEST_F(KasaBarKodDb, CeneIzListe) {
    const int diskont = lokacija("Diskont", false, false, true);
    const int vele = lokacija("Veleprodaja", true, false, false, diskont);
    const struct Slucaj {
        const char* ime;
        const char* vrsta;
        int zlg;
        double robCena, prodCen;
        bool uDiskontu;
        double cena;
        double kolicina;
    } slucajevi[] = {
        {"maloprodaja", "", 0, 99.99, 99.99, false, 99.99, 1},
        {"119.74", "", vele, 99.78, 0, false, 119.5, 0},
        {"119.80", "", vele, 99.83, 0, false, 120, 0},
        {"diskont", "", vele, 99.78, 70, true, 119.74, 0},
        {"knjizara 119.74", "KNJIZARA", vele, 99.78, 0, false, 120, 0},
        {"knjizara diskont", "KNJIZARA", vele, 99.78, 70, true, 70, 0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        const bool knjizara = std::string(c.vrsta) == "KNJIZARA";
        sesija().strVrstaDelatnosti = tKbk(c.vrsta);
        const int rob = c.zlg == 0 ? komad : artikal(c.ime, 751, c.robCena);
        if (c.uDiskontu) pozicija(diskont, rob, 0, c.prodCen);
        const auto odgovor = [&, rob](QObject* o) {
            IzabranaRoba* r = nullptr;
            if (auto* m = qobject_cast<F_Slg_Izbor_Za_MLP*>(o)) {
                m->rez.lngZlgId = c.zlg > 0 ? c.zlg : lager;
                r = &m->rez;
            } else if (auto* k = qobject_cast<F_Slg_Izbor_Za_Knjizaru*>(o)) {
                k->rez.lngZlgId = c.zlg > 0 ? c.zlg : lager;
                r = &k->rez;
            }
            ASSERT_TRUE(r);
            r->Rob_Id = rob;
            r->Por_Id = 4;
            r->Por_Stopa = 20;
            r->Rob_Cena = c.robCena;
            r->Prod_Cen = c.zlg == 0 ? 99.99 : c.prodCen;
            r->Jm_Oznaka = c.zlg == 0 ? tKbk("kom") : tKbk("kg");
        };
        const QString forma =
            knjizara ? tKbk("F_Slg_Izbor_Za_Knjizaru") : tKbk("F_Slg_Izbor_Za_MLP");
        izbori.izbori[forma] = {odgovor, odgovor};
        auto f = otvori();
        QTest::keyClick(f->kutija(0), Qt::Key_F7);
        ASSERT_GT(f->Zim_Id, 0);
        ASSERT_EQ(linija(f->Zim_Id), 1);
        EXPECT_NEAR(kolonaLinije("Sim_Prod_Cen", f->Zim_Id).toDouble(), c.cena, 1e-9);
        EXPECT_NEAR(kolonaLinije("Sim_Kolicina", f->Zim_Id).toDouble(), c.kolicina, 1e-9);
        if (c.zlg > 0) {
            EXPECT_EQ(kolonaLinije("Zlg_Id", f->Zim_Id).toInt(), diskont);
            EXPECT_EQ(kolonaLinije("Zlg_Id_Vele", f->Zim_Id).toInt(), vele);
        }
        EXPECT_EQ(QApplication::focusWidget(), f->kutija(c.kolicina == 1 ? 0 : 2));
        EXPECT_TRUE(tekstovi().isEmpty());
        // The same article again: the bookshop refuses it, the stock chooser asks ("Ne").
        QTest::keyClick(f->kutija(0), Qt::Key_F7);
        EXPECT_EQ(linija(f->Zim_Id), 1);
        EXPECT_EQ(tekstovi(),
                  QStringList{knjizara ? tKbk("Ra~un|Roba ve} postoji na ra~unu!!!")
                                       : tKbk("IR|Roba ve} postoji na ra~unu. @elite li ipak da "
                                              "je ubacite jo{ jednom?")});
        f->close();
    }
}

// The same article again: a piece raises its line by one; "kg" asks, "Da" adds a second line
// and "Ne" nothing; "FARM" always makes a new line and shows the serial-number chooser.
TEST_F(KasaBarKodDb, Duplikati) {
    const struct Slucaj {
        const char* ime;
        const char* vrsta;
        const char* sifra;
        int odgovor;
        int linija;
        double kolicina;  // of the first line
        int pitanja;
        int serijskih;
    } slucajevi[] = {
        {"komad", "", "12", 0, 1, 2, 0, 0},
        {"kg, Da", "", "13", modOpsti::IzlazDa, 2, 0, 1, 0},
        {"kg, Ne", "", "13", modOpsti::IzlazNe, 1, 0, 1, 0},
        {"FARM", "FARM", "12", 0, 2, 1, 0, 2},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        sesija().strVrstaDelatnosti = tKbk(c.vrsta);
        izbori.prikazane.clear();
        auto f = otvori();
        unesi(*f, 0, c.sifra);
        if (c.odgovor) poruke.odgovori.push_back(c.odgovor);
        unesi(*f, 0, c.sifra);
        EXPECT_EQ(linija(f->Zim_Id), c.linija);
        EXPECT_EQ(f->rsStavke.RecordCount(), c.linija);
        EXPECT_NEAR(vrednost("SELECT Sim_Kolicina FROM Sim_Rac WHERE Zim_Id = :z ORDER BY Sim_Id",
                             {{tKbk("z"), f->Zim_Id}})
                        .toDouble(),
                    c.kolicina, 1e-9);
        EXPECT_EQ(int(tekstovi().size()), c.pitanja);
        EXPECT_EQ(int(std::count(izbori.prikazane.begin(), izbori.prikazane.end(),
                                 tKbk("F_Serijski_Brojevi_Izbor"))),
                  c.serijskih);
        EXPECT_NEAR(ukupno(f->Zim_Id), ZaokruziNaParno(zbirStavki(f->Zim_Id), 2), 1e-9);
        f->close();
    }
    sesija().strVrstaDelatnosti.clear();
    auto f = otvori();
    unesi(*f, 0, "12");
    unesi(*f, 0, "12");
    EXPECT_EQ(ukupnoEkrana(*f), tKbk("199,98"));
}

// Stock messages: with reserved quantities a quantity of 8 on a stock of 10 with 4 reserved
// shows the reserved 4 and the available 6, and the change is made; above the stock only with
// "PRIKAZATI KOLICINE NA KASI", never refusing.
TEST_F(KasaBarKodDb, PorukeLagera) {
    const int rob = artikal("00030", 751, 10);
    pozicija(lager, rob, 10, 10);
    Rezervacije::registruj(
        {Rezervacije::Vrsta::Predracuni, tKbk("test kase"),
         QStringLiteral("SELECT Zlg_Id, Rob_Id, CAST(NULL AS TIMESTAMP) AS Datum, CAST(NULL AS "
                        "TIMESTAMP) AS Vazi_Do, 4.0 AS Kolicina "
                        "FROM Stv_Lag WHERE Rob_Id = %1")
             .arg(rob)});
    sesija().blnPredracunskeKolicine = true;
    auto f = otvori();
    unesi(*f, 0, "30");
    unesi(*f, 2, "8");
    EXPECT_EQ(tekstovi(), (QStringList{tKbk("Ra~un|Robe ima, ali je rezervisana(4,00)"),
                                       tKbk("Ra~un|Raspolo`iva koli~ina: 6,00")}));
    EXPECT_NEAR(kolonaLinije("Sim_Kolicina", f->Zim_Id).toDouble(), 8, 1e-9);
    unesi(*f, 2, "12,5");
    EXPECT_TRUE(tekstovi().isEmpty());
    sesija().blnPrikazatiKolicineNaKasi = true;
    unesi(*f, 2, "15");
    EXPECT_EQ(tekstovi(), (QStringList{tKbk("Kasa|Na lageru imate 10 kg"),
                                       tKbk("Kasa|Na lageru imate 10,00 kg")}));
    EXPECT_NEAR(kolonaLinije("Sim_Kolicina", f->Zim_Id).toDouble(), 15, 1e-9);
    Rezervacije::odjavi(Rezervacije::Vrsta::Predracuni, tKbk("test kase"));
}

// The reader takes up to the carriage return within 300 passes, chunk by chunk, and keeps the
// digits; the screen opens a blank row and writes the digits into its barcode cell only.
TEST_F(KasaBarKodDb, Skener) {
    std::deque<QByteArray> bezKraja(300, QByteArray("1"));
    bezKraja.push_back("\r");
    const struct {
        const char* ime;
        std::deque<QByteArray> delovi;
        const char* tekst;
        const char* cifre;
    } slucajevi[] = {
        {"u delovima", {"86", "00-0", "1\r77"}, "8600-01", "860001"},
        {"odmah", {"A12 3\r"}, "A12 3", "123"},
        {"bez kraja", bezKraja, "", ""},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        PortKbk p(c.delovi);
        EXPECT_EQ(kasa::ProcitajDoKrajaReda(p), tKbk(c.tekst));
        EXPECT_EQ(kasa::SamoCifre(tKbk(c.tekst)), tKbk(c.cifre));
    }
    sesija().blnBarKodCitac = true;
    auto f = otvori();
    unesi(*f, 0, "12");
    const int zimId = f->Zim_Id;
    PortKbk p({"8600", "001\r"});
    f->OcitajSkener(p);
    ASSERT_EQ(f->rsStavke.RecordCount(), 2);
    EXPECT_EQ(f->tekuciRed(), 1);
    f->rsStavke.MoveLast();
    EXPECT_EQ(f->rsStavke.value(tKbk("Rob_Bar_Kod")).toString(), tKbk("8600001"));
    EXPECT_TRUE(f->rsStavke.value(tKbk("Sim_ID")).isNull());
    EXPECT_EQ(f->rsStavke.value(tKbk("Sim_Red_Br")).toInt(), 2);
    // The blank row is reused; nothing is stored, and no line is made.
    PortKbk q({"55\r"});
    f->OcitajSkener(q);
    EXPECT_EQ(f->rsStavke.RecordCount(), 2);
    EXPECT_EQ(linija(zimId), 1);
    EXPECT_TRUE(tekstovi().isEmpty());
}

// F8 and the invoice's deletion: refused on a printed receipt, asked on an open one; the
// invoice deleted without a question unless posted or printed.
TEST_F(KasaBarKodDb, Brisanje) {
    auto f = otvori();
    unesi(*f, 0, "12");
    unesi(*f, 0, "13");
    unesi(*f, 2, "3,333");
    const int zimId = f->Zim_Id;
    Sql::izvrsi(db(), tKbk("UPDATE Zim_Rac SET Zim_Odstampan = -1 WHERE Zim_Id = :z"),
                {{tKbk("z"), zimId}});
    QTest::keyClick(f->kutija(0), Qt::Key_F8);
    EXPECT_EQ(tekstovi(), QStringList{tKbk("Ra~un|Brisanje nije dozvoljeno")});
    f->BrisiRacun();
    EXPECT_EQ(f->Zim_Id, zimId);
    EXPECT_EQ(linija(zimId), 2);
    Sql::izvrsi(db(), tKbk("UPDATE Zim_Rac SET Zim_Odstampan = 0 WHERE Zim_Id = :z"),
                {{tKbk("z"), zimId}});
    f->postaviTekuciRed(1);
    QTest::keyClick(f->kutija(0), Qt::Key_F8);  // answered "Ne"
    EXPECT_EQ(linija(zimId), 2);
    poruke.odgovori.push_back(modOpsti::IzlazDa);
    QTest::keyClick(f->kutija(0), Qt::Key_F8);
    EXPECT_EQ(tekstovi(), (QStringList{tKbk("Maloprodajni ra~un|Jeste li sigurni?"),
                                       tKbk("Maloprodajni ra~un|Jeste li sigurni?")}));
    EXPECT_EQ(linija(zimId), 1);
    EXPECT_EQ(f->rsStavke.RecordCount(), 1);
    EXPECT_EQ(ukupnoEkrana(*f), tKbk("99,99"));
    f->BrisiRacun();
    EXPECT_EQ(f->Zim_Id, 0);
    EXPECT_EQ(
        vrednost("SELECT COUNT(*) FROM Zim_Rac WHERE Zim_Id = :z", {{tKbk("z"), zimId}}).toInt(),
        0);
    EXPECT_EQ(f->rsStavke.RecordCount(), 0);
}

// F9: the payment dialog left untouched keeps the receipt; one that printed it empties the
// screen; a receipt posted and printed asks first, and "Ne" shows no dialog.
TEST_F(KasaBarKodDb, Naplata) {
    auto f = otvori();
    unesi(*f, 0, "12");
    unesi(*f, 2, "3,333");
    const int zimId = f->Zim_Id;
    int prikazano = 0;
    const auto netaknut = [&](QObject* d) {
        ++prikazano;
        EXPECT_EQ(d->property("lngZimId").toInt(), zimId);
    };
    const auto stampa = [&](QObject*) {
        ++prikazano;
        Sql::izvrsi(db(), tKbk("UPDATE Zim_Rac SET Zim_Odstampan = -1 WHERE Zim_Id = :z"),
                    {{tKbk("z"), zimId}});
    };
    izbori.izbori[tKbk("F_Kasa_Placanje")] = {netaknut, stampa};
    QTest::keyClick(f->grid(), Qt::Key_PageDown);
    EXPECT_EQ(prikazano, 1);
    EXPECT_EQ(f->Zim_Id, zimId);
    EXPECT_EQ(f->rsStavke.RecordCount(), 1);
    EXPECT_EQ(ukupnoEkrana(*f), tKbk("333,27"));
    QTest::keyClick(f->kutija(0), Qt::Key_F9);
    EXPECT_EQ(prikazano, 2);
    EXPECT_EQ(f->Zim_Id, 0);
    EXPECT_EQ(f->rsStavke.RecordCount(), 0);
    EXPECT_EQ(ukupnoEkrana(*f), tKbk("0,00"));
    EXPECT_TRUE(tekstovi().isEmpty());

    proknjizi(zimId);
    f->Zim_Id = zimId;
    f->NapuniStavke();
    f->Naplati();
    EXPECT_EQ(prikazano, 2);
    EXPECT_EQ(tekstovi(),
              (QStringList{tKbk("Ra~un|Ra~un je ve} proknji`en i od{tampan!"),
                           tKbk("Kasa|Jeste li sigurni da `elite ponovo da od{tampate ra~un?")}));
    EXPECT_EQ(f->Zim_Id, zimId);
}

// The greeting by device type when the screen opens, through the class's files or the screen's
// own numbered command files; nothing for "EURO".
TEST_F(KasaBarKodDb, Pozdrav) {
    Sql::izvrsi(db(), tKbk("UPDATE Pravna_Lica SET Pl_Naziv = 'Moja firma' WHERE Pl_Id = "
                           "(SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1)"));
    const struct {
        const char* tip;
        const char* folder;  // under the root: where the files are handed
        QStringList fajlovi;
        const char* prvi;  // the first file's text
        int brojac;
    } slucajevi[] = {
        {"WINGS", "temp", {tKbk("Displej.wng")}, "#DISPLEJ\r\nMoja firma\r\nDobar dan!", 1},
        {"Galeb", "to", {tKbk("CMD_0001.csv"), tKbk("CMD_0002.csv")}, "10,\"Moja firma\"\r\n", 3},
        {"kolibri", "fiskal/UKasu", {tKbk("pdl.sys")}, "Dobar dan", 1},
        {"EPSON", "to", {tKbk("KOM_0001.txt"), tKbk("KOM_0002.txt")}, "002Moja firma\r\n", 1},
        {"EURO", "to", {}, nullptr, 1},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.tip);
        QTemporaryDir k;
        for (const char* d : {"temp", "to", "fiskal/UKasu"}) QDir(k.path()).mkpath(tKbk(d));
        sesija().strTipKase = tKbk(c.tip);
        sesija().strFiskalTemp = k.filePath(tKbk("temp"));
        sesija().strFiskalTo = k.filePath(tKbk("to"));
        sesija().strFiskalPath = k.filePath(tKbk("fiskal"));
        auto f = otvori();
        EXPECT_TRUE(tekstovi().isEmpty());
        EXPECT_EQ(f->intBrojacKomandi, c.brojac);
        const QString folder = k.filePath(tKbk(c.folder));
        EXPECT_EQ(fajlovi(folder), c.fajlovi);
        if (c.prvi) {
            QFile fajl(QDir(folder).filePath(c.fajlovi.front()));
            ASSERT_TRUE(fajl.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromLatin1(fajl.readAll()), tKbk(c.prvi));
        }
        f->close();
    }
    // The counter starts again at 1 after 998.
    sesija().strTipKase = tKbk("GALEB");
    QTemporaryDir k;
    for (const char* d : {"temp", "to"}) QDir(k.path()).mkpath(tKbk(d));
    sesija().strFiskalTemp = k.filePath(tKbk("temp"));
    sesija().strFiskalTo = k.filePath(tKbk("to"));
    auto f = otvori();
    for (const QString& ime : fajlovi(sesija().strFiskalTo))
        QFile::remove(QDir(sesija().strFiskalTo).filePath(ime));
    f->intBrojacKomandi = 998;
    f->NapraviCmdFajl(tKbk("80"), QString());
    EXPECT_EQ(f->intBrojacKomandi, 1);
    EXPECT_EQ(fajlovi(sesija().strFiskalTo), QStringList{tKbk("CMD_0998.csv")});
    EXPECT_TRUE(tekstovi().isEmpty());
}

// A new installation (the device folders "?"): the greeting that the device did not get is
// reported once, not once per line.
TEST_F(KasaBarKodDb, PozdravBezFolderaJednom) {
    for (const char* tip : {"GALEB", "EPSON"}) {
        SCOPED_TRACE(tip);
        sesija().strTipKase = tKbk(tip);
        sesija().strFiskalTemp = sesija().strFiskalTo = tKbk("?");
        poruke.poruke.clear();
        auto f = otvori();
        EXPECT_EQ(tekstovi(),
                  QStringList{QString::fromUtf8("Kasa|Folder 'Temp' fiskalnog uređaja "
                                                "nije podešen (klijent.ini, [Fiskal])")});
        f->close();
    }
}

// A failing opening step (a scanner port that does not open) is reported once and the steps
// after it still run; the screen opens.
TEST_F(KasaBarKodDb, GreskaPriOtvaranju) {
    sesija().strSkenerPort = tKbk("/nema/porta/kbk");
    sesija().blnKasaUnosCene = true;
    auto f = otvori();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(poruke.poruke[0].obavestenje);
    EXPECT_TRUE(poruke.poruke[0].tekst.contains(tKbk("/nema/porta/kbk")));
    EXPECT_TRUE(f->kutija(3)->isVisible());
    EXPECT_TRUE(f->isVisible());
}

// The status bar names the buyer: the legal person, the natural person in its place.
TEST_F(KasaBarKodDb, Kupac) {
    auto f = otvori();
    unesi(*f, 0, "12");
    EXPECT_EQ(panel(*f, 2), QString());
    const char* izmene[] = {"UPDATE Zim_Rac SET Pl_Id = :pl WHERE Zim_Id = :z",
                            "UPDATE Zim_Rac SET Fl_Id = :fl WHERE Zim_Id = :z"};
    const char* ocekivano[] = {"PL: Kupac doo", "FL: Petrovic Ana"};
    for (int i = 0; i < 2; ++i) {
        Sql::izvrsi(db(), tKbk(izmene[i]),
                    {{tKbk("pl"), pl}, {tKbk("fl"), fl}, {tKbk("z"), f->Zim_Id}});
        f->PrikaziZaglavlje();
        EXPECT_EQ(panel(*f, 2), tKbk(ocekivano[i]));
    }
}

// The opening by the parameters: the tab order, the price box, the accounting reports' menu,
// the minimum size and the columns' and boxes' shares at two sizes.
TEST_F(KasaBarKodDb, IzgledIRaspored) {
    for (const bool da : {false, true}) {
        SCOPED_TRACE(da);
        sesija().strPretragaRobe = da ? tKbk("BAR KOD") : QString();
        sesija().blnKasaUnosCene = da;
        sesija().blnPrikazatiKolicineNaKasi = da;
        auto f = otvori();
        EXPECT_EQ(f->windowTitle(), tKbk(" Kasa"));
        f->PostaviFokus();
        EXPECT_EQ(QApplication::focusWidget(), f->kutija(da ? 1 : 0));
        EXPECT_EQ(f->kutija(da ? 1 : 0)->nextInFocusChain(), f->kutija(da ? 0 : 1));
        EXPECT_EQ(f->kutija(3)->isVisible(), da);
        EXPECT_EQ(
            f->findChild<QMenu*>(tKbk("mnuKnjigovodstveniIzvestaji"))->menuAction()->isVisible(),
            da);
        // The price box out of reach of the arrows while hidden.
        f->kutija(4)->setFocus();
        QTest::keyClick(f->kutija(4), Qt::Key_Left);
        EXPECT_EQ(QApplication::focusWidget(), f->kutija(da ? 3 : 2));
        f->close();
    }
    auto f = otvori();
    EXPECT_EQ(f->minimumSize(), QSize(930, 641));
    QTableView* g = f->grid();
    std::vector<double> udeli;
    for (const QSize v : {QSize(1000, 700), QSize(1600, 1000)}) {
        f->resize(v);
        QApplication::processEvents();
        std::vector<int> sirine;
        for (int k = 0; k < g->model()->columnCount(); ++k)
            if (!g->isColumnHidden(k)) sirine.push_back(g->columnWidth(k));
        ASSERT_EQ(sirine.size(), 9u);
        if (udeli.empty()) {
            for (int s : sirine) udeli.push_back(double(s) / sirine[3]);
        } else {
            for (size_t i = 0; i < sirine.size(); ++i)
                EXPECT_NEAR(double(sirine[i]) / sirine[3], udeli[i], 0.03) << i;
        }
        const int polja[] = {6, 7, 11, 13, 14};  // the boxes' columns in the grid's set
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(f->kutija(i)->width(), g->columnWidth(polja[i])) << i;
            EXPECT_EQ(f->kutija(i)->x(), 18 + g->columnViewportPosition(polja[i])) << i;
        }
        EXPECT_EQ(g->width(), v.width() - 13);
    }
}

// Without the add right no receipt, line or box entry; without change no header dialog;
// without delete no deletion. Every entry stays: the keys say why.
TEST_F(KasaBarKodDb, Prava) {
    PravaSesije::Ponisti();
    PodaciProcesa pp;
    pp.naziv = pp.sistemskoIme = tKbk("Kasa");
    pp.metod = tKbk("Show");
    pp.rbrMeni = 1;
    const int proces = clsProcesi().Dodaj(pp);
    clsPravaPristupa k;
    const int ppId = k.Dodaj(proces, 1, 0);
    ASSERT_GT(ppId, 0);
    PravaProcesa p;
    p.lista = p.vidi = true;
    ASSERT_TRUE(k.Izmeni(ppId, p));
    sesija().lngProcId = proces;
    const int zimId = racun();
    stavka(zimId, komad, 4, 3.333, 99.99);
    auto f = otvori();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(f->kutija(i)->isReadOnly()) << i;
    for (const char* ime : {"DodajRacun", "IzmeniRacun", "DodajStavku", "BrisiStavku",
                            "mnuDodajRacun", "mnuBrisiRacun", "mnuBrisiStavku"})
        EXPECT_FALSE(f->findChild<QAction*>(tKbk(ime))->isEnabled()) << ime;
    EXPECT_TRUE(f->findChild<QAction*>(tKbk("FP"))->isEnabled());
    f->Zim_Id = zimId;
    f->NapuniStavke();
    for (const auto taster : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8})
        QTest::keyClick(f->kutija(0), taster);
    ASSERT_EQ(poruke.poruke.size(), 4u);
    for (const auto& m : poruke.poruke) EXPECT_EQ(m.tekst, tKbk("Nemate pravo na ovu opciju!"));
    poruke.poruke.clear();
    EXPECT_EQ(linija(zimId), 1);
    EXPECT_EQ(f->Zim_Id, zimId);
    unesi(*f, 0, "12");
    EXPECT_EQ(linija(zimId), 1);
    PravaSesije::Ponisti();
    sesija().lngProcId = 0;
}

}  // namespace
