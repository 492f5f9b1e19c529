// The delivery note screens: the header dialogs (proposals, the checks in order, the duplicate
// number question, the buyer and unit rules, a posted note's buttons, the consignment twin and
// its opener's presets), the register (what it lists, Kupac, Porez, the selection lines, delete)
// and its item entry (the price rules, the next ordinal, a typed line with cents, a posted note).
#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "sales/otpremnice/F_Otpremnica_Det.h"
#include "sales/otpremnice/F_Otpremnica_Lista.h"
#include "sales/otpremnice/StavkeOtpremnice.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "tests/sales/izlazne/Dijalozi.h"
#include "tests/support/OdgovoriIzbora.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QTableView>
#include <functional>

#include "data/Tekst.h"

using namespace zorel;
using namespace zorel::modStandardneFunkcije;

namespace {

class OtpremnicaEkraniDb : public test::DijaloziRacunaDb {
  protected:
    void SetUp() override {
        DijaloziRacunaDb::SetUp();
        porez20 =
            id("INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis) VALUES ('O2', 20, 'P') "
               "RETURNING Por_Id");
        prodavnica =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Aktivan) "
               "VALUES (1, 2, 'Prodavnica', -1, -1) RETURNING Zlg_Id");
        fizicko =
            id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, FL_JMBG) VALUES ('Petrovic', "
               "'Ana', '0101980710001') RETURNING Fl_Id");
    }
    void TearDown() override {
        sesija().blnSerijskiBrojevi = false;
        sesija().strTipIR.clear();
        DijaloziRacunaDb::TearDown();
    }
    int roba(const char* sifra, double cena, const char* dobavljaca = nullptr) {
        return id(s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV, Rob_Cena, "
                    "Rob_Sifra_Dob) VALUES (1, :p, 13, :s, :s, :c, :d) RETURNING Rob_Id"),
                  {{s("p"), porez20},
                   {s("s"), QLatin1String(sifra)},
                   {s("c"), cena},
                   {s("d"), dobavljaca ? QVariant(QLatin1String(dobavljaca)) : QVariant()}});
    }
    int nota(const QDate& d, int redBr, const char* broj, int plId, int flId = 0, int zlgId = 0,
             int ziporId = 0) {
        Otpremnica z;
        z.zlgId = zlgId > 0 ? zlgId : lager;
        z.plId = plId;
        z.flId = flId;
        z.ziporId = ziporId;
        z.redBr = redBr;
        z.brDok = QLatin1String(broj);
        z.datum = QDateTime(d, QTime(0, 0));
        const int zo = clsOtpremnica().Dodaj(z);
        EXPECT_GT(zo, 0);
        return zo;
    }
    int cenovnik(int zlgId, int plId, int robId, double cena, double rabat) {
        const int zc = id(s("INSERT INTO Zag_Cenovnik (Kom_Id, Zlg_Id, Pl_Id, Zc_Datum, "
                            "Zc_Aktivan) VALUES (1, :z, :p, :d, -1) RETURNING Zc_Id"),
                          {{s("z"), zlgId},
                           {s("p"), plId > 0 ? QVariant(plId) : QVariant()},
                           {s("d"), QDateTime(QDate(2026, 1, 1), QTime(0, 0))}});
        return id(s("INSERT INTO Stv_Cenovnik (Zc_Id, Rob_Id, Sc_Cena, Sc_Rabat) VALUES (:z, :r, "
                    ":c, :b) RETURNING Sc_Id"),
                  {{s("z"), zc}, {s("r"), robId}, {s("c"), cena}, {s("b"), rabat}});
    }
    double broj(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toDouble();
    }
    std::unique_ptr<F_Otpremnica_Det> dijalog(bool komisiona, int editMod = 2, int zoId = 0) {
        auto f = std::make_unique<F_Otpremnica_Det>(komisiona);
        f->EditMod = editMod;
        f->Zo_Id = zoId;
        f->Ucitaj();
        return f;
    }
    static void snimi(F_Otpremnica_Det& f) { klik(f, "cmdSnimi"); }
    int brojNota() { return id("SELECT COUNT(*) FROM Zi_Otp"); }

    int porez20 = 0, prodavnica = 0, fizicko = 0;
};

// A new note: the next ordinal and number of the year, the first of a year "0001/26"; the
// consignment twin over every note, without the vehicle and delivery fields.
TEST_F(OtpremnicaEkraniDb, NovaOtpremnicaPredlog) {
    auto f = dijalog(false);
    EXPECT_EQ(f->windowTitle(), s(" Otpremnica"));
    EXPECT_EQ(tekst(*f, "txtRbr"), s("1"));
    EXPECT_EQ(tekst(*f, "txtBrDok"), s("0001/26"));
    EXPECT_EQ(datum(*f, "dtpDatum"), QDate(2026, 6, 20));
    nota(QDate(2026, 3, 1), 4, "0004/26", kupac);
    auto g = dijalog(true);
    EXPECT_EQ(g->windowTitle(), s(" Otpremnica na komisionu prodaju"));
    EXPECT_EQ(tekst(*g, "txtRbr"), s("5"));
    EXPECT_EQ(tekst(*g, "txtBrDok"), s("0005/26"));
    EXPECT_EQ(g->findChild<QWidget*>(s("txtBrojVozila")), nullptr);
}

// Numbered per location: the location chooser first, the number over that location's notes
// (the firm's own location, "Nas lager", left out of the ordinal); a cancelled chooser leaves the
// location empty and the number over every location.
TEST_F(OtpremnicaEkraniDb, BrojPoLageru) {
    Sql::izvrsi(db(), s("INSERT INTO Komitenti_Dokumenti (Kom_Id, Dok_Id, Kd_Br_Dok_Po_Lageru) "
                        "SELECT 1, Dok_Id, -1 FROM Dokument WHERE Dok_Oznaka = 'OTP'"));
    const int nas =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES (1, "
           "3, 'Nas lager', -1) RETURNING Zlg_Id");
    sesija().lngZlgIdNasLager = nas;
    nota(QDate(2026, 2, 1), 1, "0001/26", kupac, 0, lager);
    nota(QDate(2026, 2, 2), 2, "0007/26", kupac, 0, prodavnica);
    nota(QDate(2026, 2, 3), 8, "0008/26", kupac, 0, nas);
    const int lag = prodavnica;
    test::OdgovoriIzbora izbori;
    izbori.izbori[s("F_Zlg_Izbor")] = {[lag](QObject* o) {
                                           o->setProperty("Zlg_Id", lag);
                                           o->setProperty("Zlg_Naziv", s("Prodavnica"));
                                       },
                                       nullptr};
    {
        auto f = dijalog(false);
        EXPECT_EQ(tag(*f, "lblLag"), QString::number(prodavnica));
        EXPECT_EQ(tekst(*f, "txtRbr"), s("3"));
        EXPECT_EQ(tekst(*f, "txtBrDok"), s("0008/26"));
    }
    auto f = dijalog(false);
    EXPECT_EQ(tag(*f, "lblLag"), QString());
    EXPECT_EQ(tekst(*f, "txtBrDok"), s("0008/26"));
    EXPECT_EQ(izbori.prikazane.size(), 2u);
    sesija().lngZlgIdNasLager = 0;
}

// Each dialog's checks in its order; the first failing one is shown, nothing is saved.
TEST_F(OtpremnicaEkraniDb, ProvereRedom) {
    struct Slucaj {
        const char* opis;
        bool komisiona;
        std::function<void(F_Otpremnica_Det&)> pokvari;
        const char* poruka;
    };
    const int kup = kupac, fl = fizicko, lag = lager, kom = prodavnica;
    const auto dobra = [=](F_Otpremnica_Det& f) {
        veza(f, "lblLag", lag);
        veza(f, "lblPL", kup);
        if (!f.komisiona()) return;
        veza(f, "lblKomision", kom);
        deo<QWidget>(f, "cmdMagacin")->setVisible(false);  // as its openers preset it
    };
    const std::vector<Slucaj> slucajevi = {
        {"bez rednog broja", false, [](F_Otpremnica_Det& f) { upisi(f, "txtRbr", {}); },
         "Redni broj je obavezan za unos!"},
        {"redni broj 1a bez lagera", false,
         [](F_Otpremnica_Det& f) {
             upisi(f, "txtRbr", s("1a"));
             veza(f, "lblLag", 0);
         },
         "Redni broj je neispravno une{en!"},
        {"bez broja", false, [](F_Otpremnica_Det& f) { upisi(f, "txtBrDok", {}); },
         "Broj dokumenta je obavezan za unos!"},
        {"bez lagera i kupca", false,
         [](F_Otpremnica_Det& f) {
             veza(f, "lblLag", 0);
             veza(f, "lblPL", 0);
         },
         "Lager je obavezan za unos !"},
        {"magacin trazen", false,
         [](F_Otpremnica_Det& f) { deo<QWidget>(f, "cmdMagacin")->setVisible(true); },
         "Obavezno je uneti magacin!"},
        {"i pravno i fizicko", false, [fl](F_Otpremnica_Det& f) { veza(f, "lblFL", fl); },
         "Obavezno je uneti ili pravno ili fizi~ko lice!"},
        {"ni pravno ni fizicko", false, [](F_Otpremnica_Det& f) { veza(f, "lblPL", 0); },
         "Obavezno je uneti ili pravno ili fizi~ko lice!"},
        {"komisiona bez komisionog lagera i magacina", true,
         [](F_Otpremnica_Det& f) {
             veza(f, "lblKomision", 0);
             deo<QWidget>(f, "cmdMagacin")->setVisible(true);
         },
         "Komisioni lager je obavezan za unos !"},
        {"komisiona bez pravnog lica", true,
         [fl](F_Otpremnica_Det& f) {
             veza(f, "lblPL", 0);
             veza(f, "lblFL", fl);
         },
         "Obavezno je uneti pravno lice!"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        auto f = dijalog(c.komisiona);
        dobra(*f);
        c.pokvari(*f);
        poruke.poruke.clear();
        snimi(*f);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, s(c.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, s("Otpremnica"));
        EXPECT_EQ(brojNota(), 0);
    }
}

// A number used in the year of the date: the message, then the question; "Ne" keeps the dialog
// open, any other answer goes on to the save, which refuses the typed number another note has
// (nothing written). Another year's note does not count.
TEST_F(OtpremnicaEkraniDb, DupliBroj) {
    nota(QDate(2026, 2, 1), 1, "0001/26", kupac);
    nota(QDate(2025, 2, 1), 1, "0002/26", kupac);
    auto f = dijalog(false);
    veza(*f, "lblLag", lager);
    veza(*f, "lblPL", kupac);
    upisi(*f, "txtBrDok", s("0001/26"));
    poruke.odgovori = {1, modOpsti::IzlazNe};
    snimi(*f);
    EXPECT_EQ(tekstovi(), (std::vector<QString>{s("Broj dokumenta ve} postoji !"),
                                                s("Ho}ete li da nastavite?")}));
    EXPECT_EQ(brojNota(), 2);
    EXPECT_EQ(f->Zo_Id, 0);
    poruke.poruke.clear();
    poruke.odgovori = {1, modOpsti::IzlazDa};
    snimi(*f);
    EXPECT_EQ(tekstovi(),
              (std::vector<QString>{s("Broj dokumenta ve} postoji !"), s("Ho}ete li da nastavite?"),
                                    s("Broj dokumenta ve} postoji !")}));
    EXPECT_EQ(brojNota(), 2);
    EXPECT_EQ(f->Zo_Id, 0);
    poruke.poruke.clear();
    auto g = dijalog(false);
    veza(*g, "lblLag", lager);
    veza(*g, "lblPL", kupac);
    upisi(*g, "txtBrDok", s("0002/26"));
    snimi(*g);
    EXPECT_EQ(tekstovi(), std::vector<QString>{});
    EXPECT_EQ(brojNota(), 3);
}

// A legal person clears the natural person and the unit; a natural person clears the legal
// person and, with it, the unit (another partner's); the unit and order buttons wait for a legal
// person.
TEST_F(OtpremnicaEkraniDb, KupacIJedinica) {
    const int pj = id(s("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) VALUES (:p, 1, "
                        "'PJ1') RETURNING Pj_Id"),
                      {{s("p"), kupac}});
    test::OdgovoriIzbora izbori;
    const int kup = kupac, fl = fizicko;
    izbori.izbori[s("F_FL_Izbor")] = {[fl](QObject* o) {
        o->setProperty("Fl_Id", fl);
        o->setProperty("Fl_Naziv", s("Petrovic Ana"));
    }};
    izbori.izbori[s("F_PL_Izbor")] = {[kup](QObject* o) {
        auto* p = qobject_cast<F_PL_Izbor*>(o);
        ASSERT_NE(p, nullptr);
        p->rez.Pl_Id = kup;
        p->rez.Pl_Naziv = s("Kupac");
    }};
    auto f = dijalog(false);
    klik(*f, "cmdPJKupca");
    klik(*f, "cmdPorudzbenica");
    EXPECT_TRUE(izbori.prikazane.empty());
    veza(*f, "lblPL", kupac);
    veza(*f, "lblPjKupca", pj);
    klik(*f, "cmdFL");
    EXPECT_EQ(tag(*f, "lblFL"), QString::number(fizicko));
    EXPECT_EQ(tag(*f, "lblPL"), QString());
    EXPECT_EQ(tag(*f, "lblPjKupca"), QString());
    veza(*f, "lblPjKupca", pj);
    klik(*f, "cmdPL");
    EXPECT_EQ(tag(*f, "lblPL"), QString::number(kupac));
    EXPECT_EQ(tag(*f, "lblFL"), QString());
    EXPECT_EQ(tag(*f, "lblPjKupca"), QString());
    // A set partner's button opens the chooser again: cancelled, it keeps the partner.
    const size_t prikazano = izbori.prikazane.size();
    klik(*f, "cmdPL");
    ASSERT_EQ(izbori.prikazane.size(), prikazano + 1);
    EXPECT_EQ(izbori.prikazane.back(), s("F_PL_Izbor"));
    EXPECT_EQ(tag(*f, "lblPL"), QString::number(kupac));
    // A set natural person is cleared by its button.
    izbori.izbori[s("F_FL_Izbor")].push_back([fl](QObject* o) { o->setProperty("Fl_Id", fl); });
    klik(*f, "cmdFL");
    EXPECT_EQ(tag(*f, "lblPL"), QString());
    klik(*f, "cmdFL");
    EXPECT_EQ(tag(*f, "lblFL"), QString());
    snimi(*f);
    EXPECT_EQ(brojNota(), 0);
}

// A change keeps what was loaded; a posted note shows no location or warehouse button; saving a
// consignment note takes the opener's presets and stores the time of the save, no vehicle.
TEST_F(OtpremnicaEkraniDb, IzmenaProknjizenaIKomisiona) {
    const int zo = nota(QDate(2026, 6, 1), 3, "0003/26", kupac);
    Sql::izvrsi(db(),
                s("UPDATE Zi_Otp SET Zo_Broj_Vozila = 'BG-1', Zlg_Id_Komision = :k WHERE "
                  "Zo_Id = :z"),
                {{s("k"), prodavnica}, {s("z"), zo}});
    auto f = dijalog(false, 1, zo);
    EXPECT_EQ(tekst(*f, "txtBrDok"), s("0003/26"));
    EXPECT_EQ(tekst(*f, "txtBrojVozila"), s("BG-1"));
    EXPECT_EQ(tag(*f, "lblPL"), QString::number(kupac));
    upisi(*f, "txtNapomena", s("izmena"));
    snimi(*f);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(id(s("SELECT Zlg_Id_Komision FROM Zi_Otp WHERE Zo_Id = :z"), {{s("z"), zo}}),
              prodavnica);
    EXPECT_EQ(
        Sql::skalar(db(), s("SELECT Zo_Napomena FROM Zi_Otp WHERE Zo_Id = :z"), {{s("z"), zo}})
            .toString(),
        s("izmena"));
    Sql::izvrsi(db(), s("UPDATE Zi_Otp SET Zo_Proknjizeno_Rob = -1"));
    auto g = dijalog(false, 1, zo);
    EXPECT_TRUE(deo<QWidget>(*g, "cmdZlg")->isHidden());
    EXPECT_TRUE(deo<QWidget>(*g, "cmdMagacin")->isHidden());

    // The consignment note as the invoices open it by name.
    auto k = std::make_unique<F_Otpremnica_Det>(true);
    k->setProperty("EditMod", 2);
    k->setProperty("dtpDatum", QDateTime(QDate(2026, 6, 18), QTime(0, 0)));
    k->setProperty("lblLag.Tag", QString::number(lager));
    k->setProperty("lblLag.Caption", s("Veleprodaja"));
    k->setProperty("lblPL.Tag", QString::number(kupac));
    k->setProperty("lblPL.Caption", s("Kupac"));
    k->setProperty("lblKomision.Tag", QString::number(prodavnica));
    k->setProperty("lblKomision.Caption", s("Prodavnica"));
    k->setProperty("cmdMagacin.Visible", false);
    EXPECT_EQ(tag(*k, "lblKomision"), QString::number(prodavnica));
    EXPECT_EQ(deo<QLabel>(*k, "lblPL")->text(), s("Kupac"));
    snimi(*k);
    const int novi = k->property("Zo_Id").toInt();
    ASSERT_GT(novi, 0);
    RecordSet r = Sql::upit(db(), s("SELECT * FROM Zi_Otp WHERE Zo_Id = :z"), {{s("z"), novi}});
    EXPECT_EQ(r.value(s("Zlg_Id_Komision")).toInt(), prodavnica);
    EXPECT_EQ(DajDatumPolja(r.value(s("Zo_Datum"))).date(), QDate(2026, 6, 18));
    EXPECT_EQ(DajDatumPolja(r.value(s("Zo_Vreme"))).time(), QTime(9, 0));
    EXPECT_TRUE(DajTekstPolja(r.value(s("Zo_Broj_Vozila"))).isEmpty());
}

// The price of a new item: the price list's line for location and buyer, the general list for a
// natural person (buyer 0), else the position's selling price at a location keeping selling
// prices, else the article's price.
TEST_F(OtpremnicaEkraniDb, CenaNoveStavke) {
    const int a = roba("A", 10), b = roba("B", 20), c = roba("C", 30.3);
    cenovnik(lager, kupac, a, 55.55, 5);
    cenovnik(lager, 0, b, 44.44, 2);
    struct Slucaj {
        const char* opis;
        int zlgId, plId, robId;
        bool prodCen;
        double cena, rabat;
    } const slucajevi[] = {
        {"cenovnik kupca", lager, kupac, a, false, 55.55, 5},
        {"fizicko lice: kupac 0", lager, 0, a, false, 10, 0},
        {"opsti cenovnik", lager, 0, b, false, 44.44, 2},
        {"lager po prodajnim cenama", prodavnica, kupac, c, true, 77.77, 0},
        {"ostali lageri", lager, kupac, c, false, 30.3, 0},
    };
    for (const Slucaj& t : slucajevi) {
        SCOPED_TRACE(t.opis);
        const auto r = sales::otpremnice::CenaNoveStavke(
            t.zlgId, t.plId, t.robId, t.prodCen, 77.77,
            DajBrojPolja(Sql::skalar(db(),
                                     s("SELECT Rob_Cena FROM Roba WHERE "
                                       "Rob_Id = :r"),
                                     {{s("r"), t.robId}})));
        EXPECT_DOUBLE_EQ(r.cena, t.cena);
        EXPECT_DOUBLE_EQ(r.rabat, t.rabat);
    }
}

// At opening the current year; one note whatever its date; a customer order's notes; Kupac;
// Porez unrounded; the selection lines.
TEST_F(OtpremnicaEkraniDb, RegistarLista) {
    const int a = roba("A", 10, "D-7");
    const int prva = nota(QDate(2026, 1, 1), 2, "0002/26", kupac);
    const int stara = nota(QDate(2025, 12, 31), 1, "0001/25", kupac);
    const int fl = nota(QDate(2026, 6, 1), 1, "0001/26", 0, fizicko);
    const int por =
        id("INSERT INTO Zi_Por (Kom_Id, Zipor_Red_Br, Zipor_Br_Dok) VALUES (1, 1, "
           "'P1') RETURNING Zipor_Id");
    const int zaPor = nota(QDate(2024, 3, 3), 9, "0009/24", kupac, 0, 0, por);
    ASSERT_GT(clsOtpremnica().DodajStavku(prva, a, 1, QString(), 3.333, 50, 99.99, 0, 0), 0);
    {
        F_Otpremnica_Lista f;
        f.Show();
        ASSERT_EQ(f.brojRedova(), 2);
        // The customer order's column is captioned with a whole word.
        const QAbstractItemModel* z = f.grid()->model();
        QString naslov;
        for (int k = 0; k < z->columnCount(); ++k)
            if (z->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja) == s("Zipor_Red_Br"))
                naslov = z->headerData(k, Qt::Horizontal).toString();
        EXPECT_EQ(naslov, s("Porudžba"));
        // In the order of ordinals.
        EXPECT_EQ(f.tekuciId(), fl);
        EXPECT_EQ(f.vrednost(s("Kupac")).toString(), s("Petrovic Ana"));
        f.Sledeci();
        EXPECT_EQ(f.tekuciId(), prva);
        EXPECT_EQ(f.vrednost(s("Kupac")).toString(), s("Kupac"));
        EXPECT_NEAR(f.vrednost(s("Zo_Vrednost")).toDouble(), 3.333 * 99.99, 1e-9);
        EXPECT_NEAR(f.vrednost(s("Nabavna_Vrednost")).toDouble(), 166.65, 1e-9);
        RecordSet& st = f.rsStavke();
        ASSERT_EQ(st.RecordCount(), 1);
        EXPECT_EQ(st.value(s("Rob_Naziv")).toString(), s("A:D-7"));
        EXPECT_NEAR(st.value(s("Porez")).toDouble(), 3.333 * 99.99 * 0.2, 1e-9);
        EXPECT_TRUE(f.NijeProknjizena());
        RecordSet l = f.LinijeSelekcije();
        ASSERT_EQ(l.RecordCount(), 1);
        EXPECT_EQ(l.value(1).toString(), s("Za razdoblje:"));
        EXPECT_EQ(l.value(2).toString(), s("Od: 01.01.2026  Do: 31.12.2026"));
        f.selekcija.zlgIdIzvor = lager;
        l = f.LinijeSelekcije();
        EXPECT_EQ(l.value(1).toString(), s("Lager:"));
        EXPECT_EQ(l.value(2).toString(), s("Veleprodaja"));
    }
    {
        F_Otpremnica_Lista f;
        f.postaviZoId(stara);
        f.Show();
        ASSERT_EQ(f.brojRedova(), 1);
        EXPECT_EQ(f.tekuciId(), stara);
    }
    sesija().strTipIR = s("kresin");
    {
        F_Otpremnica_Lista f;
        f.postaviZoId(prva);
        f.Show();
        EXPECT_EQ(f.rsStavke().value(s("Rob_Naziv")).toString(), s("A"));
    }
    F_Otpremnica_Lista f;
    f.setProperty("lngZiporId", por);
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.tekuciId(), zaPor);
}

// Under full locking a posted note is not opened for change; the article of an item is replaced
// keeping quantity and discount at the new article's price, never for an item with a serial
// number nor on a posted note.
TEST_F(OtpremnicaEkraniDb, IzmenaIZamenaRobe) {
    const int a = roba("A", 10), b = roba("B", 20);
    cenovnik(lager, kupac, b, 99.99, 0);
    const int zo = nota(QDate(2026, 6, 1), 1, "0001/26", kupac);
    const int so = clsOtpremnica().DodajStavku(zo, a, 1, QString(), 3.333, 1, 10, 7.5, 0);
    ASSERT_GT(so, 0);
    test::OdgovoriIzbora izbori;
    F_Otpremnica_Lista f;
    f.Show();
    Sql::izvrsi(db(), s("UPDATE Zi_Otp SET Zo_Proknjizeno_Rob = -1"));
    sesija().blnPotpunoZakljucavanje = true;
    f.Komanda(s("Izmeni"));
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("Dokument je proknji`en")});
    EXPECT_TRUE(izbori.prikazane.empty());
    sesija().blnPotpunoZakljucavanje = false;
    izbori.izbori[s("F_Otpremnica_Det")] = {nullptr};
    f.Komanda(s("Izmeni"));
    EXPECT_EQ(izbori.prikazane, std::vector<QString>{s("F_Otpremnica_Det")});

    // The article's button on a posted note.
    RecordSetModel* m = modRs::ModelGrida(f.gridStavki());
    ASSERT_EQ(m->rowCount(), 1);
    poruke.poruke.clear();
    Modalno::postaviRukovaoca([&](QObject* x) {
        if (auto* izbor = qobject_cast<F_Slg_Izbor*>(x)) {
            izbor->rez.Rob_Id = b;
            izbor->rez.Pros_cen = 4.44;
            izbor->rez.Rob_Cena = 20;
        }
        return 1;
    });
    const auto dugme = [&] {
        const QModelIndex i = m->index(0, m->recordSet().indeksPolja(s("Rob_Naziv")));
        f.gridStavki()->setCurrentIndex(i);
        Q_EMIT f.gridStavki()->clicked(i);
    };
    dugme();
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("Dokument je proknji`en")});
    Sql::izvrsi(db(), s("UPDATE Zi_Otp SET Zo_Proknjizeno_Rob = 0"));
    dugme();
    RecordSet st = Sql::upit(db(), s("SELECT * FROM Si_Otp WHERE So_Id = :s"), {{s("s"), so}});
    EXPECT_EQ(st.value(s("Rob_Id")).toInt(), b);
    EXPECT_DOUBLE_EQ(st.value(s("So_Kolicina")).toDouble(), 3.333);
    EXPECT_DOUBLE_EQ(st.value(s("So_Rabat")).toDouble(), 7.5);
    EXPECT_DOUBLE_EQ(st.value(s("So_Prod_Cena")).toDouble(), 20);
    EXPECT_DOUBLE_EQ(st.value(s("So_Pros_Cena")).toDouble(), 4.44);
    EXPECT_NEAR(f.vrednost(s("Zo_Vrednost")).toDouble(), 3.333 * 20 * 0.925, 1e-9);
    Modalno::postaviRukovaoca({});
}

// Under serial numbers a new item opens the serial-number chooser at once; the "Ser." button
// opens it even on a posted note; "Serijski brojevi" opens the screen there, else the chooser.
TEST_F(OtpremnicaEkraniDb, SerijskiBrojevi) {
    const int a = roba("A", 10);
    const int zo = nota(QDate(2026, 6, 1), 1, "0001/26", kupac);
    sesija().blnSerijskiBrojevi = true;
    std::vector<std::pair<QString, int>> prikazane;  // the form and its lngIdent
    Modalno::postaviRukovaoca([&](QObject* x) {
        if (auto* izbor = qobject_cast<F_Slg_Izbor*>(x)) {
            izbor->rez.Rob_Id = a;
            return 1;
        }
        prikazane.emplace_back(x->objectName(), x->property("lngIdent").toInt());
        EXPECT_EQ(x->property("strDok").toString(), s("OTP"));
        EXPECT_EQ(x->property("lngRobId").toInt(), a);
        return 0;
    });
    F_Otpremnica_Lista f;
    f.Show();
    f.DodajStavku();
    const int so = id("SELECT MAX(So_Id) FROM Si_Otp");
    ASSERT_GT(so, 0);
    EXPECT_EQ(prikazane,
              (std::vector<std::pair<QString, int>>{{s("F_Serijski_Brojevi_Izbor"), so}}));
    Sql::izvrsi(db(), s("UPDATE Zi_Otp SET Zo_Proknjizeno_Rob = -1 WHERE Zo_Id = :z"),
                {{s("z"), zo}});
    RecordSetModel* m = modRs::ModelGrida(f.gridStavki());
    const QModelIndex i = m->index(0, m->recordSet().indeksPolja(s("Sb_Broj")));
    f.gridStavki()->setCurrentIndex(i);
    Q_EMIT f.gridStavki()->clicked(i);
    f.SerijskiBrojevi();
    sesija().blnSerijskiBrojevi = false;
    f.SerijskiBrojevi();
    EXPECT_EQ(prikazane,
              (std::vector<std::pair<QString, int>>{{s("F_Serijski_Brojevi_Izbor"), so},
                                                    {s("F_Serijski_Brojevi_Izbor"), so},
                                                    {s("F_Serijski_Brojevi"), so},
                                                    {s("F_Serijski_Brojevi_Izbor"), so}}));
    Modalno::postaviRukovaoca({});
}

// Delete: a posted note refused; items under serial numbers refused; otherwise after "Da".
TEST_F(OtpremnicaEkraniDb, BrisanjeNote) {
    const int a = roba("A", 10);
    const int zo = nota(QDate(2026, 6, 1), 1, "0001/26", kupac);
    ASSERT_GT(clsOtpremnica().DodajStavku(zo, a, 1, QString(), 1, 0, 5, 0, 0), 0);
    F_Otpremnica_Lista f;
    f.Show();
    Sql::izvrsi(db(), s("UPDATE Zi_Otp SET Zo_Proknjizeno_Rob = -1"));
    f.Komanda(s("Brisi"));
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("Dokument je proknji`en")});
    Sql::izvrsi(db(), s("UPDATE Zi_Otp SET Zo_Proknjizeno_Rob = 0"));
    sesija().blnSerijskiBrojevi = true;
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa};
    f.Komanda(s("Brisi"));
    EXPECT_EQ(tekstovi(), (std::vector<QString>{s("Jeste li sigurni?"),
                                                s("Dokument ima stavke. Obri{ite prvo stavke.")}));
    EXPECT_EQ(brojNota(), 1);
    sesija().blnSerijskiBrojevi = false;
    poruke.odgovori = {modOpsti::IzlazDa};
    f.Komanda(s("Brisi"));
    EXPECT_EQ(brojNota(), 0);
    EXPECT_EQ(f.brojRedova(), 0);
}

// Adding takes the price list's line and the next ordinal after the highest; the typed quantity
// (3.333 @ 99.99 at 20 %) saves with the line's own description, work order and density, the
// header row follows, the cursor goes to "Rabat"; the ordinal alone leaves the header row; a
// posted note drops the typed value.
TEST_F(OtpremnicaEkraniDb, UnosStavki) {
    const int a = roba("A", 10), b = roba("B", 20);
    cenovnik(lager, kupac, b, 99.99, 0);
    const int zo = nota(QDate(2026, 6, 1), 1, "0001/26", kupac);
    clsOtpremnica o;
    for (int rbr : {1, 2, 5}) ASSERT_GT(o.DodajStavku(zo, a, rbr, QString(), 1, 0, 1, 0, 0), 0);
    const int znl =
        id("INSERT INTO Zag_Nal (Kom_Id, Znl_Br_Dok) VALUES (1, 'RN1') RETURNING "
           "Znl_Id");
    Sql::izvrsi(db(),
                s("UPDATE Si_Otp SET So_Opis = 'opis', Znl_Id = :n, So_Gustina = 1.5 WHERE "
                  "So_Red_Br = 1"),
                {{s("n"), znl}});
    F_Otpremnica_Lista f;
    f.Show();
    Modalno::postaviRukovaoca([&](QObject* x) {
        if (auto* izbor = qobject_cast<F_Slg_Izbor*>(x)) {
            EXPECT_EQ(izbor->ulaz.lngZlgId, lager);
            izbor->rez.Rob_Id = b;
            izbor->rez.Pros_cen = 50.5;
            izbor->rez.Rob_Cena = 20;
        }
        return 1;
    });
    f.DodajStavku();
    RecordSet nova = Sql::upit(db(), s("SELECT * FROM Si_Otp WHERE Rob_Id = :b"), {{s("b"), b}});
    ASSERT_FALSE(nova.Eof());
    EXPECT_EQ(nova.value(s("So_Red_Br")).toInt(), 6);
    EXPECT_DOUBLE_EQ(nova.value(s("So_Prod_Cena")).toDouble(), 99.99);
    EXPECT_DOUBLE_EQ(nova.value(s("So_Kolicina")).toDouble(), 0);
    RecordSetModel* m = modRs::ModelGrida(f.gridStavki());
    ASSERT_EQ(m->rowCount(), 4);
    const int kol = m->recordSet().indeksPolja(s("So_Kolicina"));
    const int red = f.gridStavki()->currentIndex().row();
    EXPECT_EQ(f.gridStavki()->currentIndex().column(), kol);
    ASSERT_TRUE(m->setData(m->index(red, kol), 3.333));
    EXPECT_EQ(f.gridStavki()->currentIndex().column(), m->recordSet().indeksPolja(s("So_Rabat")));
    const double vrednost = 3.333 * 99.99 + 3;
    EXPECT_NEAR(f.vrednost(s("Zo_Vrednost")).toDouble(), vrednost, 1e-9);
    EXPECT_NEAR(broj(s("SELECT Zo_Vrednost FROM Zi_Otp WHERE Zo_Id = :z"), {{s("z"), zo}}),
                ZaokruziNaParno(vrednost, 2), 1e-9);
    EXPECT_NEAR(StavkeRegistra::vrednost(f.gridStavki(), "Porez").toDouble(), 3.333 * 99.99 * 0.2,
                1e-9);

    // The first line keeps its description, work order and density through a typed change.
    int prvi = -1;
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, m->recordSet().indeksPolja(s("So_Red_Br"))).data(Qt::EditRole).toInt() == 1)
            prvi = r;
    ASSERT_GE(prvi, 0);
    ASSERT_TRUE(m->setData(m->index(prvi, m->recordSet().indeksPolja(s("So_Prod_Cena"))), 2.5));
    RecordSet st = Sql::upit(db(), s("SELECT * FROM Si_Otp WHERE So_Red_Br = 1"));
    EXPECT_EQ(DajTekstPolja(st.value(s("So_Opis"))), s("opis"));
    EXPECT_EQ(st.value(s("Znl_Id")).toInt(), znl);
    EXPECT_DOUBLE_EQ(st.value(s("So_Gustina")).toDouble(), 1.5);
    EXPECT_NEAR(f.vrednost(s("Zo_Vrednost")).toDouble(), vrednost + 1.5, 1e-9);

    // The ordinal alone: stored, the header row not reread.
    Sql::izvrsi(db(), s("UPDATE Si_Otp SET So_Prod_Cena = 3 WHERE So_Red_Br = 2"));
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, m->recordSet().indeksPolja(s("So_Red_Br"))).data(Qt::EditRole).toInt() == 5)
            ASSERT_TRUE(m->setData(m->index(r, m->recordSet().indeksPolja(s("So_Red_Br"))), 7));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Si_Otp WHERE So_Red_Br = 7"), 1);
    EXPECT_NEAR(f.vrednost(s("Zo_Vrednost")).toDouble(), vrednost + 1.5, 1e-9);

    // Posted meanwhile: the typed value is dropped.
    Sql::izvrsi(db(), s("UPDATE Zi_Otp SET Zo_Proknjizeno_Rob = -1"));
    poruke.poruke.clear();
    ASSERT_TRUE(m->setData(m->index(0, kol), 9));
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("Otpremnica je proknji`ena")});
    EXPECT_EQ(id("SELECT COUNT(*) FROM Si_Otp WHERE So_Kolicina = 9"), 0);
    EXPECT_NE(m->index(0, kol).data(Qt::EditRole).toDouble(), 9);
    poruke.poruke.clear();
    f.DodajStavku();
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("Otpremnica je proknji`eno!")});
    Modalno::postaviRukovaoca({});
}

}  // namespace
