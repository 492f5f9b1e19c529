// The employee card: the proposed values, the checks of "Snimi" in their order, numbers typed
// with the program's decimal comma, the current seniority, the person and the employment
// written whole or not at all (every data call failing in turn), the persons register's path,
// and the children, accounts and phones written row by row with the change right only.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/prava/clsPravaPristupa.h"
#include "core/procesi/clsProcesi.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/TestKuka.h"
#include "masterdata/kontakti/KontaktiOsobe.h"
#include "payroll/zaposleni/F_Radnici_Det.h"
#include "payroll/zaposleni/clsRadi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/KucanjeUCeliju.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/VezaPolje.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <functional>
#include <iterator>
#include <map>
#include <memory>

using namespace zorel;

namespace {

QDateTime danKartice(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

class KarticaRadnikaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Sat::postavi([] { return danKartice(2027, 1, 15); });
        mesto = id(s("INSERT INTO Mesta (MES_NAZIV) VALUES ('Čačak') RETURNING Mes_Id"));
        opstina = id(s("INSERT INTO Opstine (Ops_NAZIV) VALUES ('Centar') RETURNING Ops_Id"));
        vozac =
            id(s("INSERT INTO Radna_Mesta (Kom_Id, Rm_Sifra, Rm_Naziv) VALUES (1, '001', 'Vozač') "
                 "RETURNING Rm_Id"));
        magacioner =
            id(s("INSERT INTO Radna_Mesta (Kom_Id, Rm_Sifra, Rm_Naziv) VALUES (1, '002', "
                 "'Magacioner') RETURNING Rm_Id"));
        sss = id(s("SELECT MIN(Sss_Id) FROM Stepen_Skolske_Spreme"));
        banka = id(s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka') RETURNING Pl_Id"));
        Sql::izvrsi(db(), s("UPDATE Komitenti SET Kom_Datum_Pocetka = :d WHERE Kom_Id = 1"),
                    {{s("d"), danKartice(2020, 1, 1)}});
        // The choosers answer by name with what the test set; the others cancel.
        Modalno::postaviRukovaoca([this](QObject* f) {
            prikazani.push_back(f->objectName());
            const auto it = odgovori.find(f->objectName());
            if (it != odgovori.end())
                for (const auto& [ime, v] : it->second) f->setProperty(ime, v);
            return 1;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        Sat::postavi({});
        PravaSesije::Ponisti();
        sesija().lngProcId = 0;
        BazaTest::TearDown();
    }

    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    QString tekst(const QString& sql) { return Sql::skalar(db(), sql).toString(); }
    int osoba(const char* prezime) {
        return id(s("INSERT INTO Fizicka_Lica (FL_Sifra, FL_PREZIME, FL_IME, Mes_Id, Ops_Id, "
                    "Fl_JMBG, Fl_LBO) VALUES (:c, :p, 'Ana', :m, :o, '0101990710001', "
                    "'12345678901') RETURNING Fl_Id"),
                  {{s("c"), QString::number(++sifra).rightJustified(5, u'0')},
                   {s("p"), s(prezime)},
                   {s("m"), mesto},
                   {s("o"), opstina}});
    }
    // An employee of the firm: the person and the employment.
    int radnik(int flId) {
        Radi z;
        z.lngFlId = flId;
        z.lngRmId = vozac;
        z.lngSssId = sss;
        z.lngRedBr = 41;
        z.dtOd = danKartice(2024, 3, 10);
        return clsRadi().Dodaj(z);
    }

    static std::unique_ptr<F_Radnici_Det> otvori(int editMod, int flId = 0, int radId = 0) {
        auto f = std::make_unique<F_Radnici_Det>();
        f->EditMod = editMod;
        f->Fl_Id = flId;
        f->Rad_Id = radId;
        f->Ucitaj();
        return f;
    }
    template <class T = QLineEdit>
    static T* u(const F_Radnici_Det& f, const char* ime) {
        T* t = f.findChild<T*>(QLatin1String(ime));
        if (!t) ADD_FAILURE() << ime;
        return t;
    }
    static void upisi(const F_Radnici_Det& f, const char* ime, const QString& t) {
        u(f, ime)->setText(t);
    }
    static void klik(const F_Radnici_Det& f, const char* ime) { u<QPushButton>(f, ime)->click(); }
    static VezaPolje* veza(const F_Radnici_Det& f, const char* natpis) {
        return qobject_cast<VezaPolje*>(u<QLabel>(f, natpis)->parentWidget());
    }
    // What a new employee needs to be saved.
    void popuni(const F_Radnici_Det& f) {
        upisi(f, "txtPrezime", s("Perić"));
        upisi(f, "txtIme", s("Pera"));
        upisi(f, "txtMaticniBroj", s("0101990710001"));
        veza(f, "lblMesto")->postavi(mesto, s("Čačak"));
        veza(f, "lblOpstina")->postavi(opstina, s("Centar"));
        veza(f, "lblRadnoMesto")->postavi(vozac, s("Vozač"));
        veza(f, "lblSSS")->postavi(sss, s("I"));
    }
    // Types into a grid's cell through its editor, as the user does; the field by name.
    static bool uCeliju(F_Radnici_Det& f, const char* grid, int red, const char* polje,
                        const QString& v) {
        // A hidden grid opens no editor: the card shown on the grid's tab.
        f.show();
        QTableView* g = u<QTableView>(f, grid);
        u<QTabWidget>(f, "SSTab1")->setCurrentWidget(g->parentWidget());
        const auto* m = qobject_cast<const RecordSetModel*>(g->model());
        for (int k = 0; m && k < m->columnCount(); ++k)
            if (m->imePolja(k).compare(QLatin1String(polje), Qt::CaseInsensitive) == 0)
                return test::KucajUCeliju(g, m->index(red, k), v);
        return false;
    }
    static int redova(const F_Radnici_Det& f, const char* grid) {
        return u<QTableView>(f, grid)->model()->rowCount();
    }
    QString otisak() { return test::otisakTabela(db(), {s("Fizicka_Lica"), s("Radi")}); }

    // The signed-in user's role with or without the change right on a process of the menu.
    void pravoIzmene(bool izmeni) {
        PodaciProcesa p;
        p.naziv = p.sistemskoIme = s("Radnici");
        p.metod = s("Show");
        p.rbrMeni = 1;
        const int proces = clsProcesi().Dodaj(p);
        clsPravaPristupa k;
        const int pp = k.Dodaj(proces, 1, 0);
        PravaProcesa prava;
        prava.lista = prava.dodaj = prava.vidi = prava.brisi = prava.stampa = true;
        prava.izmeni = izmeni;
        ASSERT_TRUE(k.Izmeni(pp, prava));
        PravaSesije::Ponisti();
        sesija().lngProcId = proces;
    }

    int sifra = 6;
    int mesto = 0, opstina = 0, vozac = 0, magacioner = 0, sss = 0, banka = 0;
    std::map<QString, std::vector<std::pair<const char*, QVariant>>> odgovori;
    std::vector<QString> prikazani;
    test::TestRukovalac poruke;
};

// A new employee: the next five-digit code, the firm's next ordinal over all years, today, 100 %,
// 8 hours and 0 predefined hours; children, accounts and phones wait for the first save.
TEST_F(KarticaRadnikaDb, Predlozi) {
    radnik(osoba("Antić"));
    auto f = otvori(2);
    EXPECT_EQ(f->windowTitle(), s(" Fizicko lice - radnik"));
    EXPECT_EQ(u(*f, "txtSifra")->text(), s("00008"));
    EXPECT_EQ(u(*f, "txtRedBr")->text(), s("42"));
    EXPECT_EQ(u<DatumPolje>(*f, "dtZaposlenja")->vrednost(), danKartice(2027, 1, 15));
    EXPECT_TRUE(u<DatumPolje>(*f, "dtpDo")->jePrazan());
    EXPECT_EQ(u(*f, "txtRadniStazProcenat")->text(), s("100"));
    EXPECT_EQ(u(*f, "txtPrijavljenoSati")->text(), s("8"));
    EXPECT_EQ(u(*f, "txtPredefinisaniBrojSati")->text(), s("0"));
    EXPECT_TRUE(u(*f, "txtRadniStazG")->text().isEmpty());
    QTabWidget* tabovi = u<QTabWidget>(*f, "SSTab1");
    ASSERT_EQ(tabovi->count(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(tabovi->isTabVisible(i), i < 3) << i;
}

// The checks run in their order; the first that fails is the only message and nothing is
// written. Each case breaks one more field of a card that would otherwise save.
TEST_F(KarticaRadnikaDb, ProvereRedom) {
    struct Slucaj {
        const char* poruka;  // nullptr: saved
        std::function<void(F_Radnici_Det&)> pokvari;
    };
    const auto polje = [](const char* ime, const char* t) {
        return [=](F_Radnici_Det& f) { upisi(f, ime, s(t)); };
    };
    const auto prazna = [](const char* natpis) {
        return [=](F_Radnici_Det& f) { veza(f, natpis)->obrisi(); };
    };
    const Slucaj slucajevi[] = {
        {"[ifru niste uneli !", polje("txtSifra", " ")},
        {"Prezime niste uneli !", polje("txtPrezime", "")},
        {"Ime niste uneli !", polje("txtIme", "")},
        // "..." beside a chosen workplace clears it.
        {"Radno mesto niste uneli !", [](F_Radnici_Det& f) { klik(f, "cmdRadnoMesto"); }},
        {"Stepen {kolske spreme niste uneli !", prazna("lblSSS")},
        {"Mesto niste uneli !", prazna("lblMesto")},
        {"Op{tinu niste uneli !", prazna("lblOpstina")},
        {"Mati~ni broj niste uneli !", polje("txtMaticniBroj", "")},
        {"Godine radnog sta`a niste dobro uneli !", polje("txtRadniStazG", "2,5")},
        {"Mesece radnog sta`a niste dobro uneli !", polje("txtRadniStazM", "x")},
        {"Godine radnog sta`a niste dobro uneli !", polje("txtRadniStazG", "61")},
        {"Mesece radnog sta`a niste dobro uneli !", polje("txtRadniStazM", "12")},
        {"Startni osnov niste dobro uneli !", polje("txtStartniOsnov", "12,5")},
        {"Dodatak na zvanje niste dobro uneli !", polje("txtDodatakNaZvanje", "1,5")},
        {"Dodatak na uslove niste dobro uneli !", polje("txtDodatakZaUslove", "a")},
        {"Prijavljeno sati niste dobro uneli !", polje("txtPrijavljenoSati", "0")},
        {"Prijavljeno sati niste dobro uneli !", polje("txtPrijavljenoSati", "9")},
        {"Iznos alimentacije niste dobro uneli !", polje("txtAlimentacijaIznos", "12a")},
        {"Procenat alimentacije niste dobro uneli !", polje("txtAlimentacijaProcenat", "b")},
        {"Sindikalnu ~lanarinu niste dobro uneli !", polje("txtSindikalnaClanarina", "c")},
        {"@ivotno osiguranje niste dobro uneli !", polje("txtZivotnoOsiguranje", "d")},
        {"Procenat invalidnosti niste dobro uneli !", polje("txtProcenatInvalidnosti", "e")},
        {"Ulog u KUP niste dobro uneli !", polje("txtKUPMesecniUlog", "f")},
        {"Stanje KUP niste dobro uneli !", polje("txtKUPStanje", "g")},
        {"Datum zaposlenja niste dobro uneli !",
         [](F_Radnici_Det& f) { u<DatumPolje>(f, "dtZaposlenja")->postavi(QDateTime()); }},
        {"Dane radnog sta`a niste dobro uneli !", polje("txtRadniStazD", "-1")},
        {"Procenat priznavanja radnog sta`a niste dobro uneli !",
         polje("txtRadniStazProcenat", "100,5")},
        {"Godi{nji odmor niste dobro uneli !", polje("txtGodisnjiOdmor", "20,5")},
        {"Evidencioni redni broj niste dobro uneli !", polje("txtRedBr", "a1")},
        {"Predefinisani broj sati niste dobro uneli !", polje("txtPredefinisaniBrojSati", "745")},
        {"Neto osnovicu niste dobro uneli !", polje("txtNetoOsnovica", "h")},
        {"Bruto osnovicu niste dobro uneli !", polje("txtBrutoOsnovica", "i")},
    };
    test::SrpskiLokalUTestu lokal;
    const QString pre = otisak();
    for (size_t n = 0; n <= std::size(slucajevi); ++n) {
        SCOPED_TRACE(n);
        auto f = otvori(2);
        popuni(*f);
        // The cases from n on stay broken, case n's applied last, so that its message is the
        // first.
        for (size_t i = std::size(slucajevi); i-- > n;) slucajevi[i].pokvari(*f);
        poruke.poruke.clear();
        klik(*f, "cmdSnimi");
        if (n == std::size(slucajevi)) {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_GT(f->Rad_Id, 0);
            break;
        }
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, QLatin1String(slucajevi[n].poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, s("Radnik"));
        EXPECT_EQ(poruke.poruke[0].tip, 4);
        EXPECT_EQ(f->EditMod, 2);
        EXPECT_EQ(otisak(), pre);
    }
}

// Numbers typed with the decimal comma and grouping points; the initial seniority as years and
// months, counted at the recognised percent in the current seniority; after the first save the
// card is a change of the saved employee on the children's tab.
TEST_F(KarticaRadnikaDb, BrojeviIStaz) {
    test::SrpskiLokalUTestu lokal;
    auto f = otvori(2);
    popuni(*f);
    upisi(*f, "txtRadniStazG", s("3"));
    upisi(*f, "txtRadniStazM", s("7"));
    upisi(*f, "txtRadniStazProcenat", s("62,5"));
    upisi(*f, "txtAlimentacijaIznos", s("1.234,56"));
    upisi(*f, "txtNetoOsnovica", s("45.678,9"));
    upisi(*f, "txtKUPStanje", s("3,333"));
    klik(*f, "cmdSnimi");
    ASSERT_TRUE(poruke.poruke.empty()) << poruke.poruke[0].tekst.toStdString();
    ASSERT_GT(f->Rad_Id, 0);
    ASSERT_GT(f->Fl_Id, 0);
    EXPECT_EQ(f->EditMod, 1);
    EXPECT_NE(f->result(), QDialog::Accepted);
    const RecordSet r = Sql::upit(
        db(),
        s("SELECT Rad_Radni_Staz, Rad_Procenat_Staza, Rad_Alimentacija_Iznos, Rad_Neto_Osnovica, "
          "Rad_KUP_Stanje, Rad_Prijavljeno_Sati, Fl_Id, Rad_Od FROM Radi WHERE Rad_Id = :r"),
        {{s("r"), f->Rad_Id}});
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.value(0).toInt(), 43);
    EXPECT_DOUBLE_EQ(r.value(1).toDouble(), 62.5);
    EXPECT_DOUBLE_EQ(r.value(2).toDouble(), 1234.56);
    EXPECT_DOUBLE_EQ(r.value(3).toDouble(), 45678.9);
    EXPECT_DOUBLE_EQ(r.value(4).toDouble(), 3.333);
    EXPECT_EQ(r.value(5).toInt(), 8);
    EXPECT_EQ(r.value(6).toInt(), f->Fl_Id);
    EXPECT_EQ(modStandardneFunkcije::DajDatumPolja(r.value(7)).date(), QDate(2027, 1, 15));
    EXPECT_EQ(tekst(s("SELECT FL_PREZIME || '/' || FL_Zaposlen FROM Fizicka_Lica")), s("Perić/-1"));

    // Reloaded: 43 months at 62.5 % are 26, started today.
    QTabWidget* tabovi = u<QTabWidget>(*f, "SSTab1");
    EXPECT_EQ(tabovi->currentIndex(), 3);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(tabovi->isTabVisible(i)) << i;
    EXPECT_EQ(u<QLabel>(*f, "lblTrenutniStaz")->text(), s(" Trenutno:  2 god. i  2 mes."));
    EXPECT_EQ(u<QLabel>(*f, "lblRadniStaz")->text(), s("Radni staž - početni:01.01.20.g."));
    EXPECT_EQ(u(*f, "txtRadniStazG")->text(), s("3"));
    EXPECT_EQ(u(*f, "txtRadniStazM")->text(), s("7"));
    EXPECT_EQ(u(*f, "txtRadniStazProcenat")->text(), s("62,5"));
    EXPECT_EQ(u(*f, "txtAlimentacijaIznos")->text(), s("1234,56"));

    // A change of the loaded card writes both records and closes it.
    upisi(*f, "txtPrezime", s("Jović"));
    veza(*f, "lblRadnoMesto")->postavi(magacioner, s("Magacioner"));
    klik(*f, "cmdSnimi");
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(tekst(s("SELECT f.FL_PREZIME || '/' || r.Rm_Id || '/' || r.Rad_Radni_Staz FROM "
                      "Radi r JOIN Fizicka_Lica f ON f.Fl_Id = r.Fl_Id")),
              s("Jović/%1/43").arg(magacioner));
}

// Person and employment are written together or not at all, whichever data call fails: an add
// keeps the card in add mode with what was typed and says "Greska pri unosu"; a change keeps the
// card open.
TEST_F(KarticaRadnikaDb, CeloIliNista) {
    struct Slucaj {
        const char* opis;
        int editMod;
    };
    const int postojeca = osoba("Antić");
    const int postojeci = radnik(postojeca);
    for (const Slucaj& c : {Slucaj{"dodavanje", 2}, Slucaj{"izmena", 1}}) {
        SCOPED_TRACE(c.opis);
        const QString pre = otisak();
        bool upisano = false;
        for (int n = 1; n < 100 && !upisano; ++n) {
            auto f = c.editMod == 2 ? otvori(2) : otvori(1, postojeca, postojeci);
            popuni(*f);
            upisi(*f, "txtPrezime", s("Novak"));
            veza(*f, "lblRadnoMesto")->postavi(magacioner, s("Magacioner"));
            poruke.poruke.clear();
            TestKuka::resetuj();
            TestKuka::postavi(n);
            klik(*f, "cmdSnimi");
            const bool palo = TestKuka::brojTacaka() >= n;
            TestKuka::resetuj();
            upisano = otisak() != pre;
            if (!upisano) {
                EXPECT_TRUE(palo) << n;
                EXPECT_NE(f->result(), QDialog::Accepted) << n;
                EXPECT_EQ(u(*f, "txtPrezime")->text(), s("Novak"));
                if (c.editMod == 2) {
                    EXPECT_EQ(f->EditMod, 2);
                    EXPECT_EQ(f->Fl_Id, 0);
                    ASSERT_FALSE(poruke.poruke.empty()) << n;
                    EXPECT_EQ(poruke.poruke.back().tekst, s("Greska pri unosu"));
                    EXPECT_EQ(poruke.poruke.back().naslov, s("Fizicko lice"));
                }
                continue;
            }
            // Written: both records, whole.
            ASSERT_GT(f->Rad_Id, 0);
            EXPECT_EQ(tekst(s("SELECT f.FL_PREZIME || '/' || r.Rm_Id FROM Radi r JOIN "
                              "Fizicka_Lica f ON f.Fl_Id = r.Fl_Id WHERE r.Rad_Id = %1")
                                .arg(f->Rad_Id)),
                      s("Novak/%1").arg(magacioner))
                << n;
        }
        EXPECT_TRUE(upisano);
    }
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Radi")), 2);
}

// A person of the persons register without an employment: shown with the proposed ordinal and
// today; saving adds the employment and closes the card.
TEST_F(KarticaRadnikaDb, IzRegistraOsoba) {
    radnik(osoba("Antić"));
    const int fl = osoba("Babić");
    auto f = otvori(1, fl, -1);
    EXPECT_EQ(u(*f, "txtPrezime")->text(), s("Babić"));
    EXPECT_EQ(veza(*f, "lblMesto")->id(), mesto);
    EXPECT_EQ(u(*f, "txtRedBr")->text(), s("42"));
    EXPECT_EQ(u<DatumPolje>(*f, "dtZaposlenja")->vrednost(), danKartice(2027, 1, 15));
    EXPECT_EQ(u(*f, "txtRadniStazProcenat")->text(), s("100"));
    veza(*f, "lblRadnoMesto")->postavi(vozac, s("Vozač"));
    veza(*f, "lblSSS")->postavi(sss, s("I"));
    klik(*f, "cmdSnimi");
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    ASSERT_GT(f->Rad_Id, 0);
    EXPECT_EQ(id(s("SELECT Fl_Id FROM Radi WHERE Rad_Id = :r"), {{s("r"), f->Rad_Id}}), fl);
    EXPECT_EQ(id(s("SELECT Rad_Red_Br FROM Radi WHERE Rad_Id = :r"), {{s("r"), f->Rad_Id}}), 42);
    // What the card does not show stays as stored.
    EXPECT_EQ(tekst(s("SELECT Fl_LBO FROM Fizicka_Lica WHERE Fl_Id = %1").arg(fl)),
              s("12345678901"));
}

// An account the person card stored with its IBAN, ordinal and print flag keeps them when its
// number is typed here (cut to 30); the salary flag's button flips it and ties the account to
// this employment.
TEST_F(KarticaRadnikaDb, RacunCuvaSacuvano) {
    const int fl = osoba("Antić");
    const int rad = radnik(fl);
    Sql::izvrsi(db(),
                s("INSERT INTO Tekuci_Racuni (Bank_Id, Fl_Id, Tr_Broj, Tr_Knjizica, Tr_Za_Platu, "
                  "Tr_PodRacun, Tr_Posebna_Isplata, Tr_Red_Br, Tr_Iban, Tr_Swift, Tr_Za_Stampu) "
                  "VALUES (:b, :f, '111', 0, 0, 0, 0, 3, 'RS35', 'SWX', -1)"),
                {{s("b"), banka}, {s("f"), fl}});
    const QString stanje =
        s("SELECT COALESCE(Rad_Id, 0) || '/' || Tr_Broj || '/' || Tr_Za_Platu || '/' || "
          "Tr_Red_Br || '/' || Tr_Iban || '/' || Tr_Swift || '/' || Tr_Za_Stampu FROM "
          "Tekuci_Racuni");
    auto f = otvori(1, fl, rad);
    ASSERT_EQ(redova(*f, "grdRacuni"), 1);
    EXPECT_TRUE(uCeliju(*f, "grdRacuni", 0, "Tr_Broj", s("160-0000000012345-67 ").repeated(2)));
    EXPECT_EQ(tekst(stanje), s("0/160-0000000012345-67 160-00000/0/3/RS35/SWX/-1"));
    f->findChild<KontaktiOsobe*>()->grdRacuni_ButtonClick(0, s("Za_Platu"));
    EXPECT_EQ(tekst(stanje), s("%1/160-0000000012345-67 160-00000/-1/3/RS35/SWX/-1").arg(rad));
    EXPECT_EQ(redova(*f, "grdRacuni"), 1);

    // A new account: the chosen bank, no number, this employment; a delete asks first.
    odgovori[s("F_PL_Izbor")] = {{"Pl_Id", banka}};
    klik(*f, "cmdDodaj");
    ASSERT_EQ(redova(*f, "grdRacuni"), 2);
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Tekuci_Racuni WHERE Rad_Id = :r"), {{s("r"), rad}}), 2);
    poruke.odgovori = {modOpsti::IzlazNe};
    klik(*f, "cmdBrisi");
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Tekuci_Racuni")), 2);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Jeste li sigurni?"));
    EXPECT_EQ(poruke.poruke[0].naslov, s("Teku}i ra~un"));
}

// Children: a chosen person linked to the card's, then removed after "Da"; an empty list asks
// nothing.
TEST_F(KarticaRadnikaDb, Deca) {
    const int fl = osoba("Antić");
    const int rad = radnik(fl);
    const int dete = osoba("Antić Mali");
    auto f = otvori(1, fl, rad);
    klik(*f, "cmdBrisiDete");
    EXPECT_TRUE(poruke.poruke.empty());
    odgovori[s("F_FL_Izbor")] = {{"Fl_Id", dete}};
    klik(*f, "cmdDodajDete");
    ASSERT_EQ(redova(*f, "grdDeca"), 1);
    EXPECT_EQ(id(s("SELECT Fl_Id_Dete FROM Deca WHERE Fl_Id_Roditelj = :f"), {{s("f"), fl}}), dete);
    poruke.odgovori = {modOpsti::IzlazDa};
    klik(*f, "cmdBrisiDete");
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Dete"));
    EXPECT_EQ(redova(*f, "grdDeca"), 0);
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Deca")), 0);
}

// In view mode the person cannot be edited and there is no "Snimi"; the lists still write, but
// only with the change right on the process.
TEST_F(KarticaRadnikaDb, PregledIPravo) {
    const int fl = osoba("Antić");
    const int rad = radnik(fl);
    odgovori[s("F_Telefoni_Izbor_Tipa")] = {{"Tt_Id", 2}};
    for (const bool pravo : {true, false}) {
        SCOPED_TRACE(pravo);
        pravoIzmene(pravo);
        Sql::izvrsi(db(), s("DELETE FROM Telefoni"));
        poruke.poruke.clear();
        auto f = otvori(0, fl, rad);
        EXPECT_FALSE(u<QGroupBox>(*f, "frmOsn")->isEnabled());
        EXPECT_TRUE(u<QPushButton>(*f, "cmdSnimi")->isHidden());
        EXPECT_FALSE(u<QPushButton>(*f, "cmdIzlaz")->isHidden());
        EXPECT_TRUE(u<QGroupBox>(*f, "Frame2")->isEnabled());
        klik(*f, "cmdDodajTelefon");
        EXPECT_EQ(id(s("SELECT COUNT(*) FROM Telefoni WHERE Fl_Id = :f"), {{s("f"), fl}}),
                  pravo ? 1 : 0);
        if (pravo) {
            EXPECT_TRUE(poruke.poruke.empty());
            ASSERT_EQ(redova(*f, "grdTelefoni"), 1);
            EXPECT_TRUE(uCeliju(*f, "grdTelefoni", 0, "Tel_Broj", s("064 111")));
            EXPECT_EQ(tekst(s("SELECT Tel_Broj FROM Telefoni")), s("064 111"));
        } else {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, s("Nemate pravo na ovu opciju!"));
        }
    }
}

}  // namespace
