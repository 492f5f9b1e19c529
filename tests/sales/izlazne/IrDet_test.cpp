// The invoice header dialog: the add-mode defaults, the checks in order, the ordinal question,
// days and due date, the cash-discount columns by business kind, a posted invoice under full
// locking, the cash-discount copy after an add and the prefilled opening.
#include "core/prijava/clsKorisnik_BUS.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "sales/izlazne/F_Ir_Det.h"
#include "sales/izlazne/clsZir.h"
#include "tests/sales/izlazne/Dijalozi.h"
#include "tests/support/SrpskiLokal.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace zorel;

namespace {

QString tIrDet(const char* s) { return QString::fromUtf8(s); }

class IrDetDb : public test::DijaloziRacunaDb {
  protected:
    // A new invoice dialog with its defaults and the domestic buyer.
    std::unique_ptr<F_Ir_Det> nov(bool inostrani = false) {
        auto f = std::make_unique<F_Ir_Det>();
        f->EditMod = 2;
        f->blnInostrani = inostrani;
        f->Ucitaj();
        veza(*f, "lblPL", inostrani ? stranac : kupac);
        return f;
    }
    int racuna() { return id("SELECT COUNT(*) FROM Zi_Rac"); }
    int racunUBazi(int redBr, const QDate& d, bool ino) {
        return id(
            tIrDet("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
                   "Zir_Ino) VALUES (1, :l, :p, :r, 'x', :d, :i) RETURNING Zir_Id"),
            {{tIrDet("l"), lager},
             {tIrDet("p"), kupac},
             {tIrDet("r"), redBr},
             {tIrDet("d"), QDateTime(d, QTime(0, 0))},
             {tIrDet("i"), ino ? -1 : 0}});
    }
};

TEST_F(IrDetDb, PodrazumevaneVrednosti) {
    Sql::izvrsi(db(), tIrDet("UPDATE Pravna_Lica SET Pl_PDV = -1 WHERE Pl_Id = 1"));
    for (bool ino : {false, true}) {
        SCOPED_TRACE(ino);
        auto f = nov(ino);
        EXPECT_EQ(f->windowTitle(), tIrDet(" Izlazni racun"));
        EXPECT_EQ(tag(*f, "lblNacinPlacanja"), tIrDet("1"));
        EXPECT_EQ(deo<QLabel>(*f, "lblNacinPlacanja")->text(), tIrDet("Virmanski"));
        EXPECT_EQ(tag(*f, "lblTR"), QString::number(racun));
        EXPECT_EQ(tag(*f, "lblLager"), QString::number(lager));
        EXPECT_EQ(tekst(*f, "txtRbr"), tIrDet("1"));
        EXPECT_EQ(tekst(*f, "txtKurs"), tIrDet("0"));
        EXPECT_EQ(datum(*f, "dtpDatum"), QDate(2026, 6, 20));
        EXPECT_EQ(datum(*f, "dtpValuta"), QDate(2026, 6, 30));
        EXPECT_EQ(tekst(*f, "txtDana"), tIrDet("10"));
        // VAT is charged on a domestic invoice of a VAT payer only.
        EXPECT_EQ(deo<QAbstractButton>(*f, "chkImaPorez")->isChecked(), !ino);
        EXPECT_FALSE(deo<QTabWidget>(*f, "SSTab1")->isTabVisible(3));
        // No payment sums are installed: the label stays hidden.
        EXPECT_TRUE(deo<QLabel>(*f, "lblNepovezanIznos")->isHidden());
    }
}

// The responsible person is the user's natural person when the user's card code is that
// person's JMBG; the card is stored only as its hash.
TEST_F(IrDetDb, OdgovornoLicePoKarticiKorisnika) {
    const int fl =
        id(tIrDet("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Fl_JMBG) VALUES "
                  "('Petrovic', 'Ana', '0101980710001') RETURNING Fl_Id"));
    sesija().strKorisnickoIme = tIrDet("ana");
    struct Slucaj {
        const char* kartica;
        int flKorisnika;
        bool nadjen;
    } slucajevi[] = {
        {"0101980710001", fl, true},   // the card is the person's JMBG
        {"0101980710002", fl, false},  // another code
        {"", fl, false},               // no card
        {"0101980710001", 0, false},   // no natural person of the user
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.kartica);
        SCOPED_TRACE(c.flKorisnika);
        Sql::izvrsi(db(),
                    tIrDet("UPDATE Korisnici SET Kor_Bar_Kod = NULL, Fl_Id = NULLIF(:f, 0) "
                           "WHERE Kor_Id = 1"),
                    {{tIrDet("f"), c.flKorisnika}});
        if (*c.kartica) {
            ASSERT_TRUE(clsKorisnik_BUS().Izmeni(1, tIrDet("1"), tIrDet("Petrovic"), tIrDet("Ana"),
                                                 tIrDet("Admin"), QString(), tIrDet(c.kartica),
                                                 true, c.flKorisnika));
            // The stored value is the hash, never the code.
            EXPECT_NE(
                Sql::skalar(db(), tIrDet("SELECT Kor_Bar_Kod FROM Korisnici WHERE Kor_Id = 1"))
                    .toString(),
                tIrDet(c.kartica));
        }
        auto f = nov();
        EXPECT_EQ(tag(*f, "lblOL"), c.nadjen ? QString::number(fl) : QString());
        if (c.nadjen) {
            EXPECT_EQ(deo<QLabel>(*f, "lblOL")->text(), tIrDet("ana"));
        }
    }
    sesija().strKorisnickoIme.clear();
}

// Each check in its order; the first that fails is the one shown, and nothing is saved.
TEST_F(IrDetDb, ProvereRedom) {
    const int valuta = id("SELECT MAX(Val_Id) FROM Valute");
    struct Slucaj {
        const char* opis;
        bool ino;
        std::function<void(F_Ir_Det&)> pokvari;
        const char* poruka;
    };
    const std::vector<Slucaj> slucajevi = {
        {"no ordinal", false, [](F_Ir_Det& f) { upisi(f, "txtRbr", {}); },
         "Redni broj je obavezan za unos!"},
        {"ordinal not whole, no location", false,
         [](F_Ir_Det& f) {
             upisi(f, "txtRbr", tIrDet("1a"));
             veza(f, "lblLager", 0);
         },
         "Redni broj je neispravno une{en!"},
        {"no location, no buyer", false,
         [](F_Ir_Det& f) {
             veza(f, "lblLager", 0);
             veza(f, "lblPL", 0);
         },
         "Lager niste uneli !"},
        {"no buyer", false, [](F_Ir_Det& f) { veza(f, "lblPL", 0); }, "Kupca niste uneli !"},
        {"no number", false, [](F_Ir_Det& f) { upisi(f, "txtBrDok", {}); },
         "Broj dokumenta niste uneli !"},
        {"no date", false, [](F_Ir_Det& f) { postaviDatum(f, "dtpDatum", QDate(1899, 12, 30)); },
         "Datum niste uneli !"},
        {"warehouse asked for", false,
         [](F_Ir_Det& f) { deo<QWidget>(f, "cmdMagacin")->setVisible(true); },
         "Obavezno je uneti magacin!"},
        {"no account", false, [](F_Ir_Det& f) { veza(f, "lblTR", 0); },
         "Teku}i ra~un niste uneli !"},
        {"no payment method", false, [](F_Ir_Det& f) { veza(f, "lblNacinPlacanja", 0); },
         "Na~in pla}anja niste uneli !"},
        {"foreign buyer, domestic invoice", false,
         [this](F_Ir_Det& f) { veza(f, "lblPL", stranac); },
         "U|ite u (kroz selekciju) u inostrane ra~une!"},
        {"domestic buyer, foreign invoice", true, [this](F_Ir_Det& f) { veza(f, "lblPL", kupac); },
         "U|ite u (kroz selekciju) u doma}e ra~une!"},
        {"foreign, rate 0 with a currency", true,
         [valuta](F_Ir_Det& f) { veza(f, "lblValuta", valuta); }, "Niste uneli kurs ili valutu !"},
        {"foreign, no currency", true, [](F_Ir_Det& f) { upisi(f, "txtKurs", tIrDet("117,5")); },
         "Niste uneli kurs ili valutu !"},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        auto f = nov(s.ino);
        s.pokvari(*f);
        poruke.poruke.clear();
        klik(*f, "cmdSnimi");
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, tIrDet(s.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, tIrDet("Izlazni ra~un"));
        EXPECT_EQ(racuna(), 0);
    }
    // A clean foreign invoice passes every check and is saved in its series.
    const test::SrpskiLokalUTestu lokal;  // the rate typed the Serbian way
    auto f = nov(true);
    veza(*f, "lblValuta", valuta);
    upisi(*f, "txtKurs", tIrDet("117,5"));
    poruke.poruke.clear();
    klik(*f, "cmdSnimi");
    EXPECT_EQ(tekstovi(), std::vector<QString>{});
    ASSERT_GT(f->Zir_Id, 0);
    EXPECT_EQ(
        id(tIrDet("SELECT Zir_Ino FROM Zi_Rac WHERE Zir_Id = :z"), {{tIrDet("z"), f->Zir_Id}}), -1);
}

// A repeated ordinal in the year and series: "Da" proposes the next and stops, "Ne" saves the
// repeat, "Odustajem" stops; another year or the other series pass without a question.
TEST_F(IrDetDb, RedniBrojVecPostoji) {
    struct Slucaj {
        const char* opis;
        QDate datumPostojeceg;
        bool inoPostojeceg;
        int odgovor;
        int racunaPosle;
        const char* rbrPosle;
        bool pitano;
    };
    const Slucaj slucajevi[] = {
        {"Da", QDate(2026, 3, 1), false, 6, 1, "6", true},
        {"Ne", QDate(2026, 3, 1), false, 7, 2, "5", true},
        {"Odustajem", QDate(2026, 3, 1), false, 8, 1, "5", true},
        {"another year", QDate(2025, 3, 1), false, 0, 2, "5", false},
        {"other series", QDate(2026, 3, 1), true, 0, 2, "5", false},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        Sql::izvrsi(db(), tIrDet("DELETE FROM Zi_Rac"));
        racunUBazi(5, s.datumPostojeceg, s.inoPostojeceg);
        auto f = nov();
        upisi(*f, "txtRbr", tIrDet("5"));
        poruke.poruke.clear();
        poruke.odgovori = {1, s.odgovor};
        klik(*f, "cmdSnimi");
        EXPECT_EQ(racuna(), s.racunaPosle);
        if (s.racunaPosle == 1) {
            EXPECT_EQ(tekst(*f, "txtRbr"), tIrDet(s.rbrPosle));
        }
        if (s.pitano) {
            ASSERT_EQ(poruke.poruke.size(), 2u);
            EXPECT_EQ(poruke.poruke[0].tekst, tIrDet("Redni broj ve} postoji !"));
            EXPECT_EQ(poruke.poruke[0].tip, 4);
            EXPECT_EQ(poruke.poruke[1].tekst,
                      tIrDet("Ho}ete li da program izgeneri{e slede}i redni broj?"));
            EXPECT_EQ(poruke.poruke[1].tip, 5);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
        }
    }
}

// The saved invoice's own ordinal is no repeat when it is changed.
TEST_F(IrDetDb, IzmenaNePitaZaSvojBroj) {
    const int zir = racunUBazi(5, QDate(2026, 3, 1), false);
    Sql::izvrsi(db(), tIrDet("UPDATE Zi_Rac SET Npl_Id = 1, Tr_Id = :t, Zir_Br_Dok = '00005/26'"),
                {{tIrDet("t"), racun}});
    F_Ir_Det f;
    f.EditMod = 1;
    f.Zir_Id = zir;
    f.Ucitaj();
    EXPECT_TRUE(deo<QTabWidget>(f, "SSTab1")->isTabVisible(3));
    upisi(f, "txtNacinIsporuke", tIrDet("Kamion"));
    klik(f, "cmdSnimi");
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Sql::skalar(db(), tIrDet("SELECT Zir_Nacin_Isp FROM Zi_Rac")).toString(),
              tIrDet("Kamion"));
}

// The number at save: a proposal another workstation stored while the dialog was open gives way
// to the next free number, said once; a typed number that is taken is refused and the dialog
// stays open.
TEST_F(IrDetDb, BrojPriSnimanju) {
    auto f = nov();
    ASSERT_EQ(tekst(*f, "txtBrDok"), tIrDet("00001/26"));
    const int drugi = racunUBazi(7, QDate(2026, 3, 1), false);
    Sql::izvrsi(db(), tIrDet("UPDATE Zi_Rac SET Zir_Br_Dok = '00001/26' WHERE Zir_Id = :z"),
                {{tIrDet("z"), drugi}});
    poruke.poruke.clear();
    klik(*f, "cmdSnimi");
    EXPECT_EQ(tekstovi(),
              std::vector<QString>{
                  tIrDet("Broj 00001/26 je zauzet; dokument je sa~uvan pod brojem 00002/26.")});
    EXPECT_EQ(poruke.poruke[0].naslov, tIrDet("Izlazni ra~un"));
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(Sql::skalar(db(), tIrDet("SELECT Zir_Br_Dok FROM Zi_Rac WHERE Zir_Id = :z"),
                          {{tIrDet("z"), f->Zir_Id}})
                  .toString(),
              tIrDet("00002/26"));

    auto g = nov();
    upisi(*g, "txtBrDok", tIrDet("00001/26"));
    poruke.poruke.clear();
    klik(*g, "cmdSnimi");
    EXPECT_EQ(tekstovi(), std::vector<QString>{tIrDet("Broj dokumenta ve} postoji !")});
    EXPECT_EQ(racuna(), 2);
    EXPECT_NE(g->result(), QDialog::Accepted);
    EXPECT_EQ(g->Zir_Id, 0);
}

// The buyer's payment term sets the days and the due date; typed days move the due date.
TEST_F(IrDetDb, DaniIValuta) {
    struct Slucaj {
        const char* opis;
        int rok;           // the chosen buyer's payment term; -1: no buyer chosen
        const char* dana;  // typed afterwards; nullptr: nothing typed
        QDate valuta;
        const char* danaPosle;
    };
    const Slucaj slucajevi[] = {
        {"term 0", 0, nullptr, QDate(2026, 6, 11), "10"},
        {"term 15 on the 1st", 15, nullptr, QDate(2026, 6, 16), "15"},
        {"abc", -1, "abc", QDate(2026, 6, 11), "abc"},
        {"blank", -1, "", QDate(2026, 6, 1), ""},
        {"typed 7", -1, "7", QDate(2026, 6, 8), "7"},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        auto f = nov();
        veza(*f, "lblPL", 0);
        postaviDatum(*f, "dtpDatum", QDate(2026, 6, 1));
        postaviDatum(*f, "dtpValuta", QDate(2026, 6, 11));
        EXPECT_EQ(tekst(*f, "txtDana"), tIrDet("10"));
        if (s.rok >= 0) {
            Modalno::postaviRukovaoca([&](QObject* o) {
                auto* izbor = qobject_cast<F_PL_Izbor*>(o);
                EXPECT_NE(izbor, nullptr);
                if (!izbor) return 0;
                EXPECT_EQ(izbor->ulaz.strIno, tIrDet("domaci"));
                izbor->rez.Pl_Id = kupac;
                izbor->rez.Pl_Naziv = tIrDet("Kupac");
                izbor->rez.lngRokPlacanja = s.rok;
                return 1;
            });
            klik(*f, "cmdPL");
            EXPECT_EQ(tag(*f, "lblPL"), QString::number(kupac));
        }
        if (s.dana) upisi(*f, "txtDana", tIrDet(s.dana));
        EXPECT_EQ(datum(*f, "dtpValuta"), s.valuta);
        EXPECT_EQ(tekst(*f, "txtDana"), tIrDet(s.danaPosle));
    }
    // A due date before the invoice date gives negative days.
    auto f = nov();
    postaviDatum(*f, "dtpValuta", QDate(2026, 6, 18));
    EXPECT_EQ(tekst(*f, "txtDana"), tIrDet("-2"));
}

// Typed key by key, the days take digits (and a leading minus) only: "3O" is 3 days, never a
// due date beside a text that says otherwise.
TEST_F(IrDetDb, DaniSamoCifre) {
    const std::pair<const char*, std::pair<const char*, QDate>> slucajevi[] = {
        {"3O", {"3", QDate(2026, 6, 4)}},    {"1O", {"1", QDate(2026, 6, 2)}},
        {"-2", {"-2", QDate(2026, 5, 30)}},  {"15,5", {"155", QDate(2026, 11, 3)}},
        {"abc", {"10", QDate(2026, 6, 11)}},  // letters replace nothing
    };
    for (const auto& [kucano, posle] : slucajevi) {
        SCOPED_TRACE(kucano);
        auto f = nov();
        postaviDatum(*f, "dtpDatum", QDate(2026, 6, 1));
        postaviDatum(*f, "dtpValuta", QDate(2026, 6, 11));
        QLineEdit* dana = deo<QLineEdit>(*f, "txtDana");
        ASSERT_TRUE(dana);
        dana->selectAll();
        QTest::keyClicks(dana, QLatin1String(kucano));
        EXPECT_EQ(dana->text(), QLatin1String(posle.first));
        EXPECT_EQ(datum(*f, "dtpValuta"), posle.second);
    }
}

// "FARM" shows group and article and hides "Za valutu"; every other kind the reverse.
TEST_F(IrDetDb, KoloneKasseSkontaPoDelatnosti) {
    const int zir = racunUBazi(1, QDate(2026, 3, 1), false);
    for (const char* vrsta : {"FARM", "TRGOVINA"}) {
        SCOPED_TRACE(vrsta);
        sesija().strVrstaDelatnosti = tIrDet(vrsta);
        F_Ir_Det f;
        f.EditMod = 0;
        f.Zir_Id = zir;
        f.Ucitaj();
        auto* grid = deo<QTableView>(f, "grdKassasKonto");
        const bool farm = std::string(vrsta) == "FARM";
        const auto skrivena = [&](const char* polje) {
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                if (grid->model()->headerData(c, Qt::Horizontal, RecordSetModel::UlogaPolja) ==
                    tIrDet(polje))
                    return grid->isColumnHidden(c);
            ADD_FAILURE() << polje;
            return false;
        };
        EXPECT_EQ(skrivena("Grp_Naziv"), !farm);
        EXPECT_EQ(skrivena("Rob_Naziv"), !farm);
        EXPECT_EQ(skrivena("Ksk_Za_Valutu"), farm);
        // View mode: the frames are disabled, only "Izlaz" is offered, the schedule stays open.
        EXPECT_FALSE(deo<QWidget>(f, "frmKassasKonto")->isEnabled());
        EXPECT_FALSE(deo<QWidget>(f, "frmDodatniPodaci")->isEnabled());
        EXPECT_TRUE(deo<QWidget>(f, "Frame2")->isEnabled());
        EXPECT_TRUE(deo<QWidget>(f, "cmdSnimi")->isHidden());
    }
}

// A posted invoice under full locking: the four frames disabled, "Snimi" still shown; without
// full locking only the location buttons hide and the tax flag is locked.
TEST_F(IrDetDb, ProknjizenRacunZakljucan) {
    const int zir = racunUBazi(1, QDate(2026, 3, 1), false);
    Sql::izvrsi(db(), tIrDet("UPDATE Zi_Rac SET Zir_Proknjizeno = -1"));
    for (bool potpuno : {true, false}) {
        SCOPED_TRACE(potpuno);
        sesija().blnPotpunoZakljucavanje = potpuno;
        F_Ir_Det f;
        f.EditMod = 1;
        f.Zir_Id = zir;
        f.Ucitaj();
        for (const char* okvir : {"frmOsn", "frmDodatniPodaci", "frmDevizniDeo", "frmKassasKonto"})
            EXPECT_EQ(deo<QWidget>(f, okvir)->isEnabled(), !potpuno) << okvir;
        EXPECT_TRUE(deo<QWidget>(f, "Frame2")->isEnabled());
        EXPECT_FALSE(deo<QWidget>(f, "cmdSnimi")->isHidden());
        EXPECT_EQ(deo<QWidget>(f, "cmdLager")->isHidden(), !potpuno);
        EXPECT_FALSE(deo<QWidget>(f, "chkImaPorez")->isEnabled());
    }
}

// After an add the buyer's rules (else the firm's) are offered; "Da" copies them onto the new
// invoice and the dialog stays open on it, and the caller gets its id even after "Odustani".
TEST_F(IrDetDb, KassaSkontoPosleDodavanja) {
    clsZir z;
    z.DodajKassu(0, 0, 0, 0, true, 0, 10, 2);  // the firm's general rule
    ASSERT_GT(z.DodajKassu(kupac, 0, 0, 0, true, 0, 15, 3), 0);
    auto f = nov();
    poruke.odgovori = {6};
    klik(*f, "cmdSnimi");
    ASSERT_EQ(tekstovi(),
              std::vector<QString>{tIrDet("@elite li definisati Kassas konto za ovaj ra~un?")});
    EXPECT_EQ(poruke.poruke[0].naslov, tIrDet("Kassas konto"));
    ASSERT_GT(f->Zir_Id, 0);
    EXPECT_EQ(f->EditMod, 1);
    EXPECT_EQ(deo<QTabWidget>(*f, "SSTab1")->currentIndex(), 3);
    EXPECT_EQ(id(tIrDet("SELECT COUNT(*) FROM Kassas_Konto WHERE Zir_Id = :z AND Ksk_Rok_Do = 15"),
                 {{tIrDet("z"), f->Zir_Id}}),
              1);
    EXPECT_EQ(deo<QTableView>(*f, "grdKassasKonto")->model()->rowCount(), 1);
    const int novi = f->Zir_Id;
    klik(*f, "cmdOdustani");
    EXPECT_EQ(f->Zir_Id, novi);
}

// A foreign invoice's rate keeps its decimals: shown under the program's locale as it was
// typed, and a save that changes something else stores it unchanged.
TEST_F(IrDetDb, KursSaDecimalama) {
    const test::SrpskiLokalUTestu lokal;
    const int valuta = id("SELECT MAX(Val_Id) FROM Valute");
    const std::pair<double, const char*> slucajevi[] = {{117.1234, "117,1234"}, {0.85, "0,85"}};
    for (const auto& [kurs, prikaz] : slucajevi) {
        SCOPED_TRACE(prikaz);
        const int zir = racunUBazi(1, QDate(2026, 3, 1), true);
        Sql::izvrsi(db(),
                    tIrDet("UPDATE Zi_Rac SET Pl_Id = :p, Npl_Id = 1, Tr_Id = :t, Val_Id = :v, "
                           "Zir_Kurs = :k, Zir_Br_Dok = '00001/26' WHERE Zir_Id = :z"),
                    {{tIrDet("p"), stranac},
                     {tIrDet("t"), racun},
                     {tIrDet("v"), valuta},
                     {tIrDet("k"), kurs},
                     {tIrDet("z"), zir}});
        F_Ir_Det f;
        f.EditMod = 1;
        f.Zir_Id = zir;
        f.blnInostrani = true;
        f.Ucitaj();
        EXPECT_EQ(tekst(f, "txtKurs"), tIrDet(prikaz));
        upisi(f, "txtNacinIsporuke", tIrDet("Kamion"));
        klik(f, "cmdSnimi");
        EXPECT_EQ(tekstovi(), std::vector<QString>{});
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_NEAR(Sql::skalar(db(), tIrDet("SELECT Zir_Kurs FROM Zi_Rac WHERE Zir_Id = :z"),
                                {{tIrDet("z"), zir}})
                        .toDouble(),
                    kurs, 1e-12);
        Sql::izvrsi(db(), tIrDet("DELETE FROM Zi_Rac"));
    }
}

// A caller that fills the invoice beforehand overrides the defaults it names.
TEST_F(IrDetDb, UnapredPopunjen) {
    F_Ir_Det f;
    F_Ir_Det::Unapred u;
    u.lngPlId = kupac;
    u.strPL = tIrDet("Kupac");
    u.datDatum = QDateTime(QDate(2026, 5, 4), QTime(0, 0));
    u.strMestoIsporuke = tIrDet("Novi Sad");
    f.PostaviUnapred(u);
    EXPECT_EQ(f.EditMod, 2);
    EXPECT_EQ(tag(f, "lblPL"), QString::number(kupac));
    EXPECT_EQ(tag(f, "lblNacinPlacanja"), tIrDet("1"));
    EXPECT_EQ(datum(f, "dtpDatum"), QDate(2026, 5, 4));
    EXPECT_TRUE(deo<QWidget>(f, "cmdMagacin")->isHidden());
    EXPECT_EQ(tekst(f, "txtMestoIsporuke"), tIrDet("Novi Sad"));
    klik(f, "cmdSnimi");
    ASSERT_GT(f.Zir_Id, 0);
    EXPECT_EQ(Sql::skalar(db(), tIrDet("SELECT Zir_Mesto_Isp FROM Zi_Rac")).toString(),
              tIrDet("Novi Sad"));
}

// Preset by name (a business class opening the dialog): the same values, and the VAT flag set
// either way or left as the dialog proposes it.
TEST_F(IrDetDb, UnapredPoImenu) {
    for (const int imaPorez : {0, 1, -1}) {
        SCOPED_TRACE(imaPorez);
        F_Ir_Det f;
        QVariantMap m{{tIrDet("lngPlId"), kupac},
                      {tIrDet("strPL"), tIrDet("Kupac")},
                      {tIrDet("datValuta"), QDateTime(QDate(2026, 5, 14), QTime(0, 0))},
                      {tIrDet("strOsnov"), tIrDet("Otpremnica br. 1")}};
        if (imaPorez >= 0) m.insert(tIrDet("imaPorez"), imaPorez);
        QMetaObject::invokeMethod(&f, "PostaviUnapred", Q_ARG(QVariantMap, m));
        EXPECT_EQ(tag(f, "lblPL"), QString::number(kupac));
        EXPECT_EQ(datum(f, "dtpValuta"), QDate(2026, 5, 14));
        EXPECT_TRUE(deo<QWidget>(f, "cmdMagacin")->isHidden());
        F_Ir_Det d;
        d.PostaviUnapred(F_Ir_Det::Unapred{});
        const bool predlog = deo<QAbstractButton>(d, "chkImaPorez")->isChecked();
        EXPECT_EQ(deo<QAbstractButton>(f, "chkImaPorez")->isChecked(),
                  imaPorez < 0 ? predlog : imaPorez == 1);
    }
}

}  // namespace
