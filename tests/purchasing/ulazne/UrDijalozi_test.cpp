// The incoming invoice dialogs: the header's checks in their order and the scopes of its two
// duplicate searches, the quick item entry (code padding, barcode, its checks), the goods
// receipts of an invoice, the register's cell formulas and its rebuild of the cost splits.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "purchasing/ulazne/F_UR_Stavka_Det.h"
#include "purchasing/ulazne/F_Ur_Det.h"
#include "purchasing/ulazne/F_Ur_Lista.h"
#include "purchasing/ulazne/KomandeUR.h"
#include "purchasing/ulazne/clsSur.h"
#include "purchasing/ulazne/clsZur.h"
#include "stock/modLager.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/forma/VezaPolje.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <tuple>

using namespace zorel;

namespace {

QString tUrDijalozi(const char* s) { return QString::fromUtf8(s); }

class UrDijaloziDb : public test::LagerDb {
  public:
    void SetUp() override {
        LagerDb::SetUp();
        const int drz = id("SELECT Drz_Id FROM Drzave WHERE Drz_Maticna = 1");
        const int mesto =
            id(tUrDijalozi(
                   "INSERT INTO Mesta (MES_NAZIV, Drz_Id) VALUES ('Beograd', :d) RETURNING Mes_Id"),
               {{tUrDijalozi("d"), drz}});
        domaci =
            id(tUrDijalozi(
                   "INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Mes_Id) VALUES ('D1', 'Domaci', "
                   ":m) RETURNING Pl_Id"),
               {{tUrDijalozi("m"), mesto}});
        strani =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('S1', 'Strani') "
               "RETURNING Pl_Id");
    }
    int fizicko() {
        return id("INSERT INTO Fizicka_Lica (Fl_Prezime) VALUES ('F') RETURNING Fl_Id");
    }
    int racun(int plId, int redBr, const char* brDok, int komId = 1) {
        return id(
            tUrDijalozi(
                "INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zlg_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
                "Zur_Datum_Knjizenja) VALUES (:k, :p, :l, :r, :b, '2026-03-01', "
                "'2026-03-01') RETURNING Zur_Id"),
            {{tUrDijalozi("k"), komId},
             {tUrDijalozi("p"), plId},
             {tUrDijalozi("l"), lager},
             {tUrDijalozi("r"), redBr},
             {tUrDijalozi("b"), tUrDijalozi(brDok)}});
    }
    int brojRacuna() { return int(broj(tUrDijalozi("SELECT COUNT(*) FROM Zu_Rac"))); }

    int domaci = 0, strani = 0;
};

// The header dialog filled for a new domestic invoice, then changed by `izmena`.
struct Unos {
    const char* opis;
    std::function<void(F_Ur_Det&, UrDijaloziDb&)> izmena;
    const char* poruka;  // the first message; nullptr: saved without one
};

TEST_F(UrDijaloziDb, ProvereZaglavlja) {
    const auto polje = [](F_Ur_Det& d, const char* ime) {
        return d.findChild<QLineEdit*>(QLatin1String(ime));
    };
    const auto lager = [](F_Ur_Det& d) {
        for (VezaPolje* v : d.findChildren<VezaPolje*>())
            if (v->natpis()->objectName() == tUrDijalozi("lblLager")) return v;
        return static_cast<VezaPolje*>(nullptr);
    };
    const auto dobavljac = [](F_Ur_Det& d, const QString& tag) {
        d.findChild<QLabel*>(tUrDijalozi("lblPL"))->setProperty("Tag", tag);
    };
    const std::vector<Unos> slucajevi = {
        {"bez rednog broja", [&](F_Ur_Det& d, UrDijaloziDb&) { polje(d, "txtRbr")->clear(); },
         "Redni broj je obavezan za unos!"},
        {"redni broj nije broj",
         [&](F_Ur_Det& d, UrDijaloziDb&) { polje(d, "txtRbr")->setText(tUrDijalozi("1a")); },
         "Redni broj je neispravno unesen!"},
        {"kalkulacija nije broj",
         [&](F_Ur_Det& d, UrDijaloziDb&) {
             polje(d, "txtRbr")->setText(tUrDijalozi("1a"));
             polje(d, "txtRbrKalk")->setText(tUrDijalozi("x"));
         },
         "Redni broj je neispravno unesen!"},
        {"samo kalkulacija",
         [&](F_Ur_Det& d, UrDijaloziDb&) { polje(d, "txtRbrKalk")->setText(tUrDijalozi("x")); },
         "Redni broj kalkulacije je neispravno unesen!"},
        {"bez broja dokumenta", [&](F_Ur_Det& d, UrDijaloziDb&) { polje(d, "txtBrDok")->clear(); },
         "Broj dokumenta je obavezan za unos!"},
        {"bez lagera i broja dokumenta",
         [&](F_Ur_Det& d, UrDijaloziDb&) {
             lager(d)->obrisi();
             polje(d, "txtBrDok")->clear();
         },
         "Broj dokumenta je obavezan za unos!"},
        {"bez lagera", [&](F_Ur_Det& d, UrDijaloziDb&) { lager(d)->obrisi(); },
         "Lager je obavezan za unos !"},
        {"bez lagera i dobavljaca",
         [&](F_Ur_Det& d, UrDijaloziDb&) {
             lager(d)->obrisi();
             dobavljac(d, QString());
         },
         "Lager je obavezan za unos !"},
        {"bez dobavljaca", [&](F_Ur_Det& d, UrDijaloziDb&) { dobavljac(d, QString()); },
         "Dobavlja~a niste uneli !"},
        {"strani dobavljac na domacem racunu",
         [&](F_Ur_Det& d, UrDijaloziDb& f) {
             dobavljac(d, tUrDijalozi("PL") + QString::number(f.strani));
         },
         "Trebalo bi da odaberete dobavlja~a iz Srbije!"},
        {"fizicko lice prolazi",
         [&](F_Ur_Det& d, UrDijaloziDb& f) {
             dobavljac(d, tUrDijalozi("FL") + QString::number(f.fizicko()));
         },
         nullptr},
        {"ispravno", [](F_Ur_Det&, UrDijaloziDb&) {}, nullptr},
    };
    for (const Unos& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        F_Ur_Det d;
        d.EditMod = 2;
        d.Ucitaj();
        polje(d, "txtBrDok")->setText(tUrDijalozi("F-1"));
        dobavljac(d, tUrDijalozi("PL") + QString::number(domaci));
        // The stock location starts as the firm's default.
        ASSERT_GT(lager(d)->id(), 0);
        c.izmena(d, *this);
        poruke.poruke.clear();
        const int pre = brojRacuna();
        d.Snimi_Click();
        if (c.poruka) {
            ASSERT_FALSE(poruke.poruke.empty());
            EXPECT_EQ(poruke.poruke.front().tekst, tUrDijalozi(c.poruka));
            EXPECT_EQ(poruke.poruke.front().naslov, tUrDijalozi("Ulazni ra~un"));
            EXPECT_EQ(brojRacuna(), pre);
        } else {
            EXPECT_GT(d.Zur_Id, 0);
            EXPECT_EQ(brojRacuna(), pre + 1);
        }
    }
}

// The duplicate ordinal: "Da" proposes the next one and waits, "Ne" saves the duplicate; the
// supplier's document number is looked for over every firm.
TEST_F(UrDijaloziDb, DupliUnosi) {
    const int drugaFirma = id(
        tUrDijalozi("INSERT INTO Komitenti (Pl_Id, Kom_Sifra, Kom_NAZIV) VALUES (:p, '2', 'Druga') "
                    "RETURNING Kom_Id"),
        {{tUrDijalozi("p"), domaci}});
    racun(domaci, 1, "A-1");
    racun(domaci, 2, "B-1", drugaFirma);
    const auto otvori = [&](F_Ur_Det& d, const char* brDok) {
        d.EditMod = 2;
        d.Ucitaj();
        d.findChild<QLineEdit*>(tUrDijalozi("txtRbr"))->setText(tUrDijalozi("1"));
        d.findChild<QLineEdit*>(tUrDijalozi("txtBrDok"))->setText(tUrDijalozi(brDok));
        d.findChild<QLabel*>(tUrDijalozi("lblPL"))
            ->setProperty("Tag", QString(tUrDijalozi("PL") + QString::number(domaci)));
    };
    {
        F_Ur_Det d;
        otvori(d, "C-1");
        poruke.odgovori = {5, 6};  // the error, then "Da"
        d.Snimi_Click();
        EXPECT_EQ(poruke.poruke.front().tekst, tUrDijalozi("Redni broj ve} postoji !"));
        EXPECT_EQ(d.findChild<QLineEdit*>(tUrDijalozi("txtRbr"))->text(), tUrDijalozi("2"));
        EXPECT_EQ(d.Zur_Id, 0);
    }
    {
        F_Ur_Det d;
        otvori(d, "C-1");
        poruke.poruke.clear();
        poruke.odgovori = {5, 8};  // "Odustajem"
        d.Snimi_Click();
        EXPECT_EQ(d.Zur_Id, 0);
        poruke.odgovori = {5, 7};  // "Ne": the duplicate stays
        d.Snimi_Click();
        EXPECT_GT(d.Zur_Id, 0);
    }
    {
        F_Ur_Det d;
        otvori(d, "B-1");
        d.findChild<QLineEdit*>(tUrDijalozi("txtRbr"))->setText(tUrDijalozi("5"));
        poruke.poruke.clear();
        poruke.odgovori = {5, 7};  // the error, then "Ne"
        d.Snimi_Click();
        ASSERT_EQ(poruke.poruke.size(), 2u);
        EXPECT_EQ(poruke.poruke[0].tekst,
                  tUrDijalozi("Ova kombinacija dobavlja~a i broja dokumenta ve} postoji !"));
        EXPECT_EQ(d.Zur_Id, 0);
    }
}

// An invoice opened and saved again keeps every field the dialog binds: the amounts with
// cents, the texts, the dates and the references with their names.
TEST_F(UrDijaloziDb, OtvorenISnimljenOstaje) {
    const int val = id("INSERT INTO Valute (Val_NAZIV) VALUES ('EUR') RETURNING Val_Id");
    const int zurId = racun(domaci, 3, "A-3");
    Sql::izvrsi(db(),
                tUrDijalozi("UPDATE Zu_Rac SET Val_Id = :v, Zur_Kurs = 117.5349, Zur_Rabat = 2.5, "
                            "Zur_Zav_Tr = 12.34, Zur_Napomena = 'Napomena', Zur_Delovodni_Broj = "
                            "'D-1', Zur_Valuta = '2026-03-31', Zur_Datum_PDV = '2026-03-15', "
                            "Zur_Rbr_Kalk = 4, Zur_PDV = -1 WHERE Zur_Id = :i"),
                {{tUrDijalozi("v"), val}, {tUrDijalozi("i"), zurId}});
    clsZur pre;
    ASSERT_TRUE(pre.PostaviSvojstva(zurId));
    F_Ur_Det d;
    d.EditMod = 1;
    d.Zur_Id = zurId;
    d.Ucitaj();
    EXPECT_EQ(d.findChild<QLineEdit*>(tUrDijalozi("txtBrDok"))->text(), tUrDijalozi("A-3"));
    EXPECT_EQ(d.findChild<QLabel*>(tUrDijalozi("lblValuta"))->text(), tUrDijalozi("EUR"));
    d.Snimi_Click();
    ASSERT_EQ(d.Zur_Id, zurId);
    clsZur posle;
    ASSERT_TRUE(posle.PostaviSvojstva(zurId));
    EXPECT_EQ(posle.lngRedBr, 3);
    EXPECT_EQ(posle.lngRbrKalk, 4);
    EXPECT_EQ(posle.lngPlId, domaci);
    EXPECT_EQ(posle.lngZlgId, pre.lngZlgId);
    EXPECT_EQ(posle.lngValId, val);
    EXPECT_EQ(posle.strBrdok, tUrDijalozi("A-3"));
    EXPECT_EQ(posle.strDelovodniBroj, tUrDijalozi("D-1"));
    EXPECT_EQ(posle.strNapomena, tUrDijalozi("Napomena"));
    EXPECT_EQ(posle.datDatum, pre.datDatum);
    EXPECT_EQ(posle.datValuta, pre.datValuta);
    EXPECT_EQ(posle.datDatumPDV, pre.datDatumPDV);
    EXPECT_NEAR(posle.dblKurs, 117.5349, 1e-9);
    EXPECT_NEAR(posle.dblRabat, 2.5, 1e-9);
    EXPECT_NEAR(posle.dblZavTr, 12.34, 1e-9);
    EXPECT_TRUE(posle.blnPDV);
}

// A foreign invoice without a rate is refused; saved, it stays open on its dependent costs.
TEST_F(UrDijaloziDb, InostraniRacun) {
    F_Ur_Det d;
    d.EditMod = 2;
    d.blnInostrani = true;
    d.Ucitaj();
    EXPECT_TRUE(d.stranice()->isTabVisible(1));
    EXPECT_FALSE(d.stranice()->isTabVisible(2));
    d.findChild<QLineEdit*>(tUrDijalozi("txtBrDok"))->setText(tUrDijalozi("I-1"));
    d.findChild<QLabel*>(tUrDijalozi("lblPL"))
        ->setProperty("Tag", QString(tUrDijalozi("PL") + QString::number(strani)));
    d.Snimi_Click();
    EXPECT_EQ(poslednja(), tUrDijalozi("Kurs niste uneli !"));
    const int val = id("INSERT INTO Valute (Val_NAZIV) VALUES ('EUR') RETURNING Val_Id");
    for (VezaPolje* v : d.findChildren<VezaPolje*>())
        if (v->natpis()->objectName() == tUrDijalozi("lblValuta"))
            v->postavi(val, tUrDijalozi("EUR"));
    d.findChild<QLineEdit*>(tUrDijalozi("txtKurs"))->setText(tUrDijalozi("abc"));
    d.Snimi_Click();
    EXPECT_EQ(poslednja(), tUrDijalozi("Kurs niste dobro uneli !"));
    d.findChild<QLineEdit*>(tUrDijalozi("txtKurs"))->setText(tUrDijalozi("117.5"));
    d.Snimi_Click();
    ASSERT_GT(d.Zur_Id, 0);
    EXPECT_EQ(d.EditMod, 1);
    EXPECT_EQ(d.stranice()->currentIndex(), 2);
    EXPECT_DOUBLE_EQ(broj(tUrDijalozi("SELECT Zur_Kurs FROM Zu_Rac WHERE Zur_Id = :i"),
                          {{tUrDijalozi("i"), d.Zur_Id}}),
                     117.5);
}

// "7" finds 00007, a barcode finds its article; the checks in order; a saved item empties the
// fields.
TEST_F(UrDijaloziDb, BrzaStavka) {
    const int a = roba(tUrDijalozi("00007"), 4);
    Sql::izvrsi(db(), tUrDijalozi("UPDATE Roba SET Rob_Bar_Kod = '860001' WHERE Rob_Id = :r"),
                {{tUrDijalozi("r"), a}});
    const int z = racun(domaci, 1, "A-1");
    F_UR_Stavka_Det d;
    d.Zur_Id = z;
    d.Zlg_Id = lager;
    d.Ucitaj();
    const auto e = [&](const char* ime) { return d.findChild<QLineEdit*>(QLatin1String(ime)); };
    e("txtSifra")->setText(tUrDijalozi("7"));
    e("txtProdajnaCena")->setText(tUrDijalozi("5"));
    d.Enter(tUrDijalozi("txtSifra"));
    EXPECT_EQ(d.robId(), a);
    EXPECT_EQ(e("txtSifra")->text(), tUrDijalozi("00007"));
    // A location without the article's price proposes none.
    EXPECT_TRUE(e("txtProdajnaCena")->text().isEmpty());
    e("txtSifra")->setText(tUrDijalozi("99"));
    d.Enter(tUrDijalozi("txtSifra"));
    EXPECT_TRUE(e("txtSifra")->text().isEmpty());
    e("txtBarKod")->setText(tUrDijalozi("860001"));
    d.Enter(tUrDijalozi("txtBarKod"));
    EXPECT_EQ(d.robId(), a);
    struct Slucaj {
        const char* polje;
        const char* poruka;
    };
    for (const Slucaj& c : {Slucaj{"txtNabavnaCena", "Cenu niste dobro uneli !"},
                            Slucaj{"txtRabat", "Rabat niste dobro uneli !"},
                            Slucaj{"txtProdajnaCena", "Prodajnu cenu niste dobro uneli !"}}) {
        for (const char* p : {"txtNabavnaCena", "txtRabat", "txtProdajnaCena"})
            e(p)->setText(tUrDijalozi("1"));
        e("txtKolicina")->setText(tUrDijalozi("2"));
        e(c.polje)->setText(tUrDijalozi("x"));
        d.Enter(tUrDijalozi("txtProdajnaCena"));
        EXPECT_EQ(poslednja(), tUrDijalozi(c.poruka));
    }
    e("txtProdajnaCena")->setText(tUrDijalozi("12"));
    d.Enter(tUrDijalozi("txtProdajnaCena"));
    EXPECT_EQ(
        broj(tUrDijalozi("SELECT COUNT(*) FROM Su_Rac WHERE Zur_Id = :z AND Sur_Kolicina = 2"),
             {{tUrDijalozi("z"), z}}),
        1);
    EXPECT_TRUE(e("txtSifra")->text().isEmpty());
    EXPECT_EQ(d.robId(), 0);
    // No article: the first check.
    e("txtSifra")->setText(tUrDijalozi("123"));
    e("txtKolicina")->setText(tUrDijalozi("1"));
    d.Enter(tUrDijalozi("txtProdajnaCena"));
    EXPECT_EQ(poslednja(), tUrDijalozi("Robu niste uneli !"));
    // A fractional quantity and prices with cents are stored as typed.
    e("txtSifra")->setText(tUrDijalozi("7"));
    d.Enter(tUrDijalozi("txtSifra"));
    e("txtKolicina")->setText(tUrDijalozi("1.5"));
    e("txtNabavnaCena")->setText(tUrDijalozi("12.34"));
    e("txtRabat")->setText(tUrDijalozi("2.5"));
    e("txtProdajnaCena")->setText(tUrDijalozi("15.99"));
    d.Enter(tUrDijalozi("txtProdajnaCena"));
    const Sql::Vezivanja z15{{tUrDijalozi("z"), z}};
    const char* kUslov = " FROM Su_Rac WHERE Zur_Id = :z AND Sur_Kolicina = 1.5";
    EXPECT_NEAR(broj(tUrDijalozi("SELECT Sur_Nab_Cen") + QLatin1String(kUslov), z15), 12.34, 1e-9);
    EXPECT_NEAR(broj(tUrDijalozi("SELECT Sur_Rabat") + QLatin1String(kUslov), z15), 2.5, 1e-9);
    EXPECT_NEAR(broj(tUrDijalozi("SELECT Sur_Prod_Cen") + QLatin1String(kUslov), z15), 15.99, 1e-9);
}

// The receipts an invoice may take: its supplier's free ones of the firm and its own, never one
// into the location "Nas lager"; a toggle links and unlinks.
TEST_F(UrDijaloziDb, PrijemnicePoRacunu) {
    const int z = racun(domaci, 1, "A-1");
    const int nas =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES (1, "
           "2, 'Nas', -1) RETURNING Zlg_Id");
    sesija().lngZlgIdNasLager = nas;
    const auto prijemnica = [&](int pl, int zlg, int kom = 1) {
        return id(
            tUrDijalozi("INSERT INTO Zu_Pri (Kom_Id, Pl_Id, Zlg_Id, Zup_Red_Br, Zup_Br_Dok) VALUES "
                        "(:k, :p, :l, 1, 'P') RETURNING Zup_Id"),
            {{tUrDijalozi("k"), kom}, {tUrDijalozi("p"), pl}, {tUrDijalozi("l"), zlg}});
    };
    const int moja = prijemnica(domaci, lager);
    prijemnica(strani, lager);
    prijemnica(domaci, nas);
    const int druga =
        id(tUrDijalozi("INSERT INTO Komitenti (Pl_Id, Kom_Sifra, Kom_NAZIV) VALUES (:p, '2', "
                       "'Druga') RETURNING Kom_Id"),
           {{tUrDijalozi("p"), domaci}});
    prijemnica(domaci, lager, druga);
    RecordSet rs = KomandeUR::PrijemniceZaRacun(z, domaci, 0);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.value(tUrDijalozi("Zup_Id")).toInt(), moja);
    EXPECT_EQ(rs.value(tUrDijalozi("Pripada")).toInt(), 0);
    ASSERT_TRUE(KomandeUR::PrebaciPrijemnicu(z, moja));
    rs = KomandeUR::PrijemniceZaRacun(z, domaci, 0);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.value(tUrDijalozi("Pripada")).toInt(), 1);
    // Linked, it is listed even for another supplier.
    EXPECT_EQ(KomandeUR::PrijemniceZaRacun(z, strani, 0).RecordCount(), 2);
    ASSERT_TRUE(KomandeUR::PrebaciPrijemnicu(z, moja));
    EXPECT_TRUE(Sql::skalar(db(), tUrDijalozi("SELECT Zur_Id FROM Zu_Pri WHERE Zup_Id = :i"),
                            {{tUrDijalozi("i"), moja}})
                    .isNull());
    sesija().lngZlgIdNasLager = 0;
}

// The cells of the item grid: margin over the net price with VAT in a retail location, a value
// typed for quantity 5 at 20 % rebate, a quantity of 0; bookshop prices to the half.
TEST_F(UrDijaloziDb, FormuleCelija) {
    const int a = roba(tUrDijalozi("A"), 4);
    int z = racun(domaci, 1, "A-1");
    clsSur s;
    ASSERT_TRUE(s.PostaviInicijalneVrednosti(z));
    s.lngZurId = z;
    s.lngRobId = a;
    s.lngPorId = 4;
    s.dblKolicina = 5;
    s.dblNabCen = 80;
    const int sur = s.Dodaj(z, true);
    ASSERT_GT(sur, 0);
    test::ModalniOdgovori modalni;
    struct BrojacCitanja : F_Ur_Lista {
        int citanja = 0;
        RecordSet Lista() override {
            ++citanja;
            return F_Ur_Lista::Lista();
        }
    } f;
    f.lngZurId = z;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.citanja, 1);  // one read per opening
    const auto celija = [&](const char* polje, double v) {
        f.rsStavke().setValue(tUrDijalozi(polje), v);
        f.StavkaIzmenjena(tUrDijalozi(polje));
    };
    const auto kolona = [&](const char* k) {
        return broj(
            tUrDijalozi("SELECT ") + tUrDijalozi(k) + tUrDijalozi(" FROM Su_Rac WHERE Sur_Id = :i"),
            {{tUrDijalozi("i"), sur}});
    };
    celija("Marza", 25);
    EXPECT_NEAR(kolona("Sur_Prod_Cen"), 120, 1e-9);
    celija("Sur_Rabat", 20);
    celija("Sur_Vrednost", 400);
    EXPECT_NEAR(kolona("Sur_Neto_Cen"), 80, 1e-9);
    EXPECT_NEAR(kolona("Sur_Nab_Cen"), 100, 1e-9);
    celija("Sur_Kolicina", 0);
    EXPECT_NEAR(kolona("Sur_Vrednost"), 0, 1e-9);
    f.close();
    for (const auto& [cena, ocekivano] : std::vector<std::pair<double, double>>{
             {12.24, 12}, {12.25, 12.5}, {12.74, 12.5}, {12.75, 13}})
        EXPECT_DOUBLE_EQ(modLager::ZaokruziNaPola(cena), ocekivano) << cena;
}

}  // namespace

namespace {

// No text a user reads keeps a letter of the 7-bit code form.
void bezKodnihSlova(QWidget& forma) {
    static const QString kodna = QStringLiteral("[]{}\\^~`|@");
    QStringList tekstovi{forma.windowTitle()};
    for (auto* b : forma.findChildren<QAbstractButton*>()) tekstovi << b->text();
    for (auto* a : forma.findChildren<QAction*>()) tekstovi << a->text();
    for (auto* l : forma.findChildren<QLabel*>()) tekstovi << l->text();
    for (auto* tw : forma.findChildren<QTabWidget*>())
        for (int i = 0; i < tw->count(); ++i) tekstovi << tw->tabText(i);
    for (auto* g : forma.findChildren<QTableView*>())
        for (int k = 0; g->model() && k < g->model()->columnCount(); ++k)
            tekstovi << g->model()->headerData(k, Qt::Horizontal).toString();
    for (const QString& x : tekstovi)
        for (const QChar z : x) EXPECT_FALSE(kodna.contains(z)) << x.toStdString();
}

// The register's rebuild of the cost splits: the screen takes the maintenance code and asks
// before; a wrong code or "Ne" rebuilds nothing, "Da" each shown invoice's split.
TEST_F(UrDijaloziDb, FormiranjeTroskovaPitaEkran) {
    sesija().strIniFile = folder() + tUrDijalozi("/klijent.ini");
    QFile ini(sesija().strIniFile);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ASSERT_GT(ini.write("[Odrzavanje]\nPristupniKod=4321\n"), 0);
    ini.close();
    int z = racun(domaci, 1, "A-1");
    clsSur s;
    ASSERT_TRUE(s.PostaviInicijalneVrednosti(z));
    s.lngZurId = z;
    s.lngRobId = roba(tUrDijalozi("A"), 4);
    s.lngPorId = 4;
    s.dblKolicina = 3.333;
    s.dblNabCen = 99.99;
    ASSERT_GT(s.Dodaj(z, true), 0);
    const auto troskova = [&] {
        return int(broj(tUrDijalozi("SELECT COUNT(*) FROM UR_Troskovi")));
    };
    F_Ur_Lista lista;
    lista.lngZurId = z;
    {
        test::ModalniOdgovori modalni;
        lista.Show();
    }
    const struct {
        const char* kod;
        int odgovor;
        bool pitano, formirano;
    } slucajevi[] = {
        {"1234", Poruke::IzlazDa, false, false},
        {"4321", Poruke::IzlazNe, true, false},
        {"4321", Poruke::IzlazDa, true, true},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(std::string(c.kod) + (c.odgovor == Poruke::IzlazDa ? " Da" : " Ne"));
        Sql::izvrsi(db(), tUrDijalozi("DELETE FROM UR_Troskovi"));
        test::ModalniOdgovori modalni({[&](QWidget& w) {
            w.setProperty("strKod", tUrDijalozi(c.kod));
            w.setProperty("blnIzbor", true);
            if (auto* d = qobject_cast<QDialog*>(&w)) d->accept();
        }});
        poruke.poruke.clear();
        poruke.odgovori = {c.odgovor};
        lista.FormiranjeTroskova();
        ASSERT_FALSE(modalni.prikazane.empty());
        EXPECT_EQ(modalni.prikazane.front(), tUrDijalozi(modLager::kFormaKoda));
        EXPECT_EQ(!poruke.poruke.empty() &&
                      poruke.poruke.front().tekst == tUrDijalozi("Jeste li sigurni ?"),
                  c.pitano);
        EXPECT_EQ(troskova() > 0, c.formirano);
    }
    lista.close();
}

TEST_F(UrDijaloziDb, NatpisiBezKodnihSlova) {
    const int z = racun(domaci, 1, "A-1");
    roba(tUrDijalozi("A"), 4);
    test::ModalniOdgovori modalni;
    F_Ur_Lista lista;
    lista.lngZurId = z;
    lista.Show();
    bezKodnihSlova(lista);
    lista.close();
    F_Ur_Det d;
    d.EditMod = 1;
    d.Zur_Id = z;
    d.Ucitaj();
    bezKodnihSlova(d);
    F_UR_Stavka_Det s;
    s.Ucitaj();
    bezKodnihSlova(s);
}

}  // namespace

namespace {

// Ticking "PDV" on a header whose items are in, from the register, recomputes at the save what
// follows the flag, in the class: the input VAT to the cent, the split and the value with VAT,
// which the register's row shows; clearing it takes them back. The header's value shows in the
// Serbian form.
TEST_F(UrDijaloziDb, PdvZaglavljaPreracunava) {
    const test::SrpskiLokalUTestu lokal;
    const int a = roba(tUrDijalozi("A"), 4);
    int zurId = racun(domaci, 5, "P-5");
    for (const auto& [kol, cena] : {std::pair{3.333, 99.99}, std::pair{12.0, 1250.5}}) {
        clsSur st;
        ASSERT_TRUE(st.PostaviInicijalneVrednosti(zurId));
        std::tie(st.lngRobId, st.lngPorId, st.dblKolicina, st.dblNabCen) =
            std::tuple(a, 4, kol, cena);
        ASSERT_GT(st.Dodaj(zurId, true), 0);
    }
    clsZur().SabiranjeTroskova(zurId);
    const Sql::Vezivanja v{{tUrDijalozi("i"), zurId}};
    const auto stanje = [&] {
        return std::pair{broj(tUrDijalozi("SELECT Zur_Porez FROM Zu_Rac WHERE Zur_Id = :i"), v),
                         broj(tUrDijalozi("SELECT Zur_Vrednost FROM Zu_Rac WHERE Zur_Id = :i"), v)};
    };
    // 333.26667 + 15006 = 15339.27; 20 % of it 3067.85.
    EXPECT_EQ(stanje(), std::pair(0.0, 15339.27));
    const struct {
        bool pdv;
        double porez, vrednost;
        const char* prikaz;  // the value the dialog shows when opened again
    } koraci[] = {{true, 3067.85, 18407.12, "18.407,12"}, {false, 0, 15339.27, "15.339,27"}};
    // The register's "Izmeni" opens the header; its row shows the stored totals afterwards.
    F_Ur_Lista lista;
    lista.lngZurId = zurId;
    lista.Show();
    ASSERT_EQ(lista.tekuciId(), zurId);
    for (const auto& k : koraci) {
        SCOPED_TRACE(k.pdv);
        int prikazano = 0;
        Modalno::postaviRukovaoca([&](QObject* o) {
            auto* d = qobject_cast<F_Ur_Det*>(o);
            if (!d) return 0;
            ++prikazano;
            d->Ucitaj();  // as shown
            d->findChild<QCheckBox*>(tUrDijalozi("chkPDV"))->setChecked(k.pdv);
            d->Snimi_Click();
            return d->result();
        });
        EXPECT_TRUE(lista.Pokreni(lista.findChild<QAction*>(tUrDijalozi("Izmeni"))));
        Modalno::postaviRukovaoca({});
        EXPECT_EQ(prikazano, 1);
        const auto [porez, vrednost] = stanje();
        EXPECT_DOUBLE_EQ(porez, k.porez);
        EXPECT_DOUBLE_EQ(vrednost, k.vrednost);
        EXPECT_DOUBLE_EQ(
            broj(tUrDijalozi("SELECT SUM(Ut_Iznos) FROM UR_Troskovi WHERE Zur_Id = :i"), v),
            k.vrednost);
        EXPECT_DOUBLE_EQ(lista.vrednost(tUrDijalozi("Zur_Porez")).toDouble(), k.porez);
        EXPECT_DOUBLE_EQ(lista.vrednost(tUrDijalozi("Zur_Vrednost")).toDouble(), k.vrednost);
        F_Ur_Det posle;
        posle.EditMod = 1;
        posle.Zur_Id = zurId;
        posle.Ucitaj();
        EXPECT_EQ(posle.findChild<QLineEdit*>(tUrDijalozi("txtVrednost"))->text(),
                  tUrDijalozi(k.prikaz));
    }
    lista.close();
    // Whole or nothing: a failure anywhere in the change leaves the header and its split as they
    // were; without one the flag's totals follow.
    uSvakojTacki(
        [&] {
            clsZur z;
            if (!z.PostaviSvojstva(zurId)) return false;
            z.blnPDV = true;
            return z.Izmeni(zurId) == zurId;
        },
        {tUrDijalozi("Zu_Rac"), tUrDijalozi("UR_Troskovi")});
    EXPECT_EQ(stanje(), std::pair(3067.85, 18407.12));
    // A new invoice shows its zero value in the same form.
    F_Ur_Det novi;
    novi.EditMod = 2;
    novi.Ucitaj();
    EXPECT_EQ(novi.findChild<QLineEdit*>(tUrDijalozi("txtVrednost"))->text(), tUrDijalozi("0,00"));
}

}  // namespace
