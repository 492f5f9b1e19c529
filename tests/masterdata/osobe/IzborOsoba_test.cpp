/*
 * Drives the choosers of persons, of firms and persons together, and of their accounts against a
 * test database, checking lists, filters, results and buttons. The fixture adds two places in
 * different countries, three persons and a firm, and keeps their ids for the expectations. A test
 * either builds a chooser and calls Ucitaj on it, or installs a modal handler that plays the user
 * while Izaberi runs. The shared partner lists, the session's rights and the modal handler outlive
 * a test, so the fixture resets them around each one.
 */
#include "core/Modalno.h"
#include "core/firme/UslugeFirme.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/osobe/F_FL_Izbor.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "masterdata/osobe/F_PLFL_Izbor_TR.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/forma/modRs.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>

using namespace zorel;

namespace {

// Literals hold letters such as ć, which take two bytes in UTF-8; reading them as Latin-1 would
// give two wrong characters and no comparison would match.
QString tIzborOsoba(const char* s) { return QString::fromUtf8(s); }

// These lists belong to one object shared by the whole process. Putting an empty RecordSet in each
// keeps rows loaded by one test from showing up in the next.
void isprazniDeljene() {
    clsPravnaLica_BUS& pl = clsPravnaLica_BUS::deljeni();
    for (RecordSet* rs :
         {&pl.rsIzborDomacihPLFL, &pl.rsIzborInostranihPLFL, &pl.rsIzborPLFL, &pl.rsIzborPLFLSaTR})
        *rs = RecordSet();
}

class IzborOsobaDb : public test::BazaTest {
  protected:
    // The base class goes first, because the inserts below need its db().
    void SetUp() override {
        BazaTest::SetUp();
        PravaSesije::Ponisti();
        isprazniDeljene();
        // The home country is looked up, not inserted: the row must already be there, or toInt
        // gives 0. Beograd hangs on it and Bec on a country with Drz_Maticna 0, which is what puts
        // people in the domestic or the foreign list.
        const int srb =
            Sql::skalar(db(), tIzborOsoba("SELECT MIN(Drz_Id) FROM Drzave WHERE Drz_Maticna = 1"))
                .toInt();
        const int aut = umetni(
            "INSERT INTO Drzave (Drz_NAZIV, Drz_Maticna) VALUES ('Austrija', 0) RETURNING Drz_Id");
        bg = umetni("INSERT INTO Mesta (MES_NAZIV, Drz_Id) VALUES ('Beograd', :d) RETURNING Mes_Id",
                    {{tIzborOsoba("d"), srb}});
        bec = umetni("INSERT INTO Mesta (MES_NAZIV, Drz_Id) VALUES ('Bec', :d) RETURNING Mes_Id",
                     {{tIzborOsoba("d"), aut}});
        // The spaces after "Petar" and "LK 1" matter: the choice test expects both values back
        // without them. He is also the one person stored as employed.
        petar = osoba("00001", "Petrović", "Petar ", bg, true, "LK 1 ");
        // Ana lives in Bec, so she belongs to the foreign list; her identity card number stays
        // null.
        ana = osoba("00002", "Anić", "Ana", bec, false, nullptr);
        jovan = osoba("00003", "O'Neil", "Jovan", bg, false, nullptr);
        firma = umetni(
            "INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PDV, Mes_Id, Pl_Maticni_Broj) "
            "VALUES ('00010', 'Beta doo', -1, :m, '123') RETURNING Pl_Id",
            {{tIzborOsoba("m"), bg}});
    }
    // The handler is dropped first, since the lambdas installed by the tests capture locals that
    // are gone by now.
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        isprazniDeljene();
        PravaSesije::Ponisti();
        BazaTest::TearDown();
    }

    // Gives the first value of the statement, for an INSERT the id from RETURNING. A plain SELECT
    // works too, as the account test does; a null reads as 0.
    int umetni(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), tIzborOsoba(sql), v).toInt();
    }
    // The code is bound once and used twice, as FL_Sifra and as Fl_JMBG, so a filter on either
    // column matches the same digits. Flags are stored as -1 and 0.
    int osoba(const char* sifra, const char* prezime, const char* ime, int mesto, bool zaposlen,
              const char* lk) {
        return umetni(
            "INSERT INTO Fizicka_Lica (FL_Sifra, FL_PREZIME, FL_IME, Mes_Id, FL_Zaposlen, "
            "Fl_Broj_LK, "
            "Fl_JMBG) VALUES (:s, :p, :i, :m, :z, :lk, :s) RETURNING Fl_Id",
            {{tIzborOsoba("s"), tIzborOsoba(sifra)},
             {tIzborOsoba("p"), tIzborOsoba(prezime)},
             {tIzborOsoba("i"), tIzborOsoba(ime)},
             {tIzborOsoba("m"), mesto},
             {tIzborOsoba("z"), zaposlen ? -1 : 0},
             {tIzborOsoba("lk"), lk ? QVariant(tIzborOsoba(lk)) : QVariant()}});
    }

    // A column of the rows a chooser shows, in their order.
    static std::vector<int> kolona(const IzborOkvir& f, const char* polje) {
        // Reads the rows left after filtering and sorting, so an expected vector checks both
        // content and order.
        RecordSet rs = modRs::PrikazaniRedovi(f.grid());
        std::vector<int> r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            r.push_back(rs.value(tIzborOsoba(polje)).toInt());
        return r;
    }
    // 0 means either no current row or an empty column, so a check for 0 says something only
    // beside another that proves a row is current.
    static int tekuci(const IzborOkvir& f, const char* polje) {
        const RecordSet c = f.tekuci();
        return c.IsOpen() ? c.value(tIzborOsoba(polje)).toInt() : 0;
    }
    // The name must be that of a button under the form. click() on a disabled button does nothing,
    // so rights can also stop it.
    static void klikni(IzborOkvir& f, const char* dugme) {
        f.findChild<QPushButton*>(tIzborOsoba(dugme))->click();
    }
    // Answers the person card: the person it saves is added here.
    void karticaDodaje(std::vector<QString>& kartice, const char* prezime) {
        // The list is captured by reference and must live as long as the handler is in use. Each
        // entry holds form name, mode and person id as they were when the card opened, before the
        // handler changes the id.
        Modalno::postaviRukovaoca([this, &kartice, prezime](QObject* o) {
            kartice.push_back(o->objectName() + tIzborOsoba(" ") +
                              o->property("EditMod").toString() + tIzborOsoba(" ") +
                              o->property("Fl_Id").toString());
            // Mode 2 is a new person: the handler inserts one and hands the id back through Fl_Id,
            // as a saved card would. In other modes the data stay as they were and the card is
            // merely accepted.
            if (o->property("EditMod").toInt() == 2) {
                // Counting from 90 keeps clear of the fixture's codes: three added persons get 90,
                // 91 and 92.
                const QByteArray sifra = QByteArray::number(90 + novih++);  // codes are unique
                o->setProperty("Fl_Id",
                               osoba(sifra.constData(), prezime, "Novi", bg, false, nullptr));
            }
            return 1;
        });
    }

    int bg = 0, bec = 0, petar = 0, ana = 0, jovan = 0, firma = 0;
    int novih = 0;
    test::TestRukovalac poruke;
};

// The box typed in last filters its column alone; an apostrophe is a letter; an emptied box
// filters nothing.
TEST_F(IzborOsobaDb, PretragaFizickihLica) {
    struct Slucaj {
        const char* opis;
        std::vector<std::pair<const char*, const char*>> unos;  // box, text, in order
        std::vector<int> ocekivano;
    };
    // In the third case "ić" would keep Ana and Petar, yet Jovan O'Neil is expected: typing "jov"
    // in txtIme replaces the surname filter instead of narrowing it. "02" finds 00002, so a match
    // may lie anywhere in the text.
    const std::vector<Slucaj> slucajevi = {
        {"otvaranje: svi po prezimenu", {}, {ana, jovan, petar}},
        {"prezime", {{"txtNaziv", "ić"}}, {ana, petar}},
        {"pa ime: samo ime", {{"txtNaziv", "ić"}, {"txtIme", "jov"}}, {jovan}},
        {"apostrof", {{"txtNaziv", "o'n"}}, {jovan}},
        {"sifra", {{"txtSifra", "02"}}, {ana}},
        {"ispraznjeno polje", {{"txtNaziv", "ić"}, {"txtNaziv", ""}}, {ana, jovan, petar}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        IzborOkvir f(F_FL_Izbor::opis());
        f.Ucitaj();
        for (const auto& [box, tekst] : s.unos)
            f.findChild<QLineEdit*>(tIzborOsoba(box))->setText(tIzborOsoba(tekst));
        EXPECT_EQ(kolona(f, "Fl_Id"), s.ocekivano);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// The result outlives the dialog; a cancel clears it; the agents-only input is per call.
TEST_F(IzborOsobaDb, IzborOdustajanjeIAkviziteri) {
    // One handler serves all three calls below; swapping this function changes what the user does
    // in the next dialog.
    std::function<void(IzborOkvir*)> radnja;
    std::vector<std::vector<int>> liste;
    Modalno::postaviRukovaoca([&](QObject* o) {
        // The name check is what makes the static_cast below valid; any other dialog gets 0, the
        // value of QDialog::Rejected.
        if (o->objectName() != tIzborOsoba("F_FL_Izbor")) return 0;
        auto* f = static_cast<IzborOkvir*>(o);
        f->Ucitaj();
        // Taken before radnja types anything, so it shows what the call's inputs alone let
        // through.
        liste.push_back(kolona(*f, "Fl_Id"));
        radnja(f);
        return 1;
    });
    radnja = [](IzborOkvir* f) {
        f->findChild<QLineEdit*>(tIzborOsoba("txtIme"))->setText(tIzborOsoba("petar"));
        f->cmdOdaberi_Click();
    };
    // With the agents-only input the list holds just Petar, the first entry of liste.
    const F_FL_Izbor::Rezultat r = F_FL_Izbor::Izaberi({.blnAkviziteri = true});
    EXPECT_EQ(r.Fl_Id, petar);
    EXPECT_EQ(r.FL_Sifra, tIzborOsoba("00001"));
    EXPECT_EQ(r.FL_IME, tIzborOsoba("Petar"));
    EXPECT_EQ(r.Fl_Naziv, tIzborOsoba("Petrović Petar"));
    EXPECT_EQ(r.Fl_Broj_LK, tIzborOsoba("LK 1"));
    EXPECT_TRUE(r.FL_Zaposlen);

    radnja = [](IzborOkvir* f) { klikni(*f, "cmdOdustani"); };
    // Called without inputs right after a call that had one: the full list shows that the flag did
    // not stay, and the empty result that Petar did not either.
    const F_FL_Izbor::Rezultat p = F_FL_Izbor::Izaberi();
    EXPECT_EQ(p.Fl_Id, 0);
    EXPECT_TRUE(p.Fl_Naziv.isEmpty() && p.FL_Sifra.isEmpty() && !p.FL_Zaposlen);
    // The firm's services reach the same chooser.
    radnja = [](IzborOkvir* f) { f->cmdOdaberi_Click(); };
    // Nothing is typed or selected here, so the current row is the first by surname, Anić.
    EXPECT_EQ(UslugeFirme::IzaberiFizickoLice().id, ana);
    EXPECT_EQ(liste,
              (std::vector<std::vector<int>>{{petar}, {ana, jovan, petar}, {ana, jovan, petar}}));
}

// A person entered or changed through a chooser's card is listed at once and current.
TEST_F(IzborOsobaDb, NovoLiceOdmahUListi) {
    std::vector<QString> kartice;
    karticaDodaje(kartice, "Zec");
    {
        IzborOkvir f(F_FL_Izbor::opis());
        f.Ucitaj();
        klikni(f, "Command1");
        const int novi = tekuci(f, "Fl_Id");
        // Ids grow with each insert, so a higher one than Jovan's, the last person of the fixture,
        // must be the person just added.
        EXPECT_GT(novi, jovan);
        EXPECT_EQ(kolona(f, "Fl_Id").size(), 4u);
        klikni(f, "Command3");
        EXPECT_EQ(tekuci(f, "Fl_Id"), novi);
    }
    // The added person lives in Beograd and so shows in the domestic list (0) as well as in the
    // full one (2).
    for (int bytIno : {0, 2}) {
        SCOPED_TRACE(bytIno);
        F_PLFL_Izbor f({.bytIno = bytIno});
        f.Ucitaj();
        // Earlier cards have already added people, so the growth is measured from the current
        // size, not from a fixed number.
        const size_t pre = kolona(f, "Naziv").size();
        klikni(f, "Command4");
        EXPECT_EQ(kolona(f, "Naziv").size(), pre + 1);
        EXPECT_GT(tekuci(f, "Fl_Id"), 0);
        EXPECT_EQ(tekuci(f, "Pl_Id"), 0);
    }
    // Two cards from the person chooser, one new and one change, and one new from each pass of the
    // loop.
    EXPECT_EQ(kartice.size(), 4u);
    EXPECT_EQ(kartice[0], tIzborOsoba("F_FL_Det 2 0"));
    EXPECT_TRUE(kartice[1].startsWith(tIzborOsoba("F_FL_Det 1 ")));
    EXPECT_TRUE(poruke.poruke.empty());
}

// bytIno chooses the list; it is an input of each call, so a caller that sets none gets the
// domestic list; the boxes combine and, all empty, filter nothing.
TEST_F(IzborOsobaDb, KombinovaniPoVrstiIPretrazi) {
    struct Slucaj {
        int bytIno;
        std::vector<const char*> polja;  // txtFilter 0-4
        std::vector<QString> nazivi;     // sorted
    };
    // 0 lists domestic rows, 1 foreign, 2 both and 3 none. "Moja firma" is not inserted by the
    // fixture but comes with the test database. In the fifth case "0000" fits 00001, 00002 and
    // 00003 but not the firm's 00010, and "0001" then leaves Petar.
    const std::vector<Slucaj> slucajevi = {
        {0,
         {},
         {tIzborOsoba("Beta doo"), tIzborOsoba("O'Neil Jovan"), tIzborOsoba("Petrović Petar")}},
        {1, {}, {tIzborOsoba("Anić Ana"), tIzborOsoba("Moja firma")}},
        {2,
         {"", "", "", "beograd"},
         {tIzborOsoba("Beta doo"), tIzborOsoba("O'Neil Jovan"), tIzborOsoba("Petrović Petar")}},
        {2, {"", "", "o'n"}, {tIzborOsoba("O'Neil Jovan")}},
        {2, {"0000", "", "", "", "0001"}, {tIzborOsoba("Petrović Petar")}},
        {2,
         {"", "", "", "", ""},
         {tIzborOsoba("Anić Ana"), tIzborOsoba("Beta doo"), tIzborOsoba("Moja firma"),
          tIzborOsoba("O'Neil Jovan"), tIzborOsoba("Petrović Petar")}},
        {3, {}, {}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.bytIno);
        F_PLFL_Izbor f({.bytIno = s.bytIno});
        f.Ucitaj();
        // Typing and clearing first means that even a case with no boxes runs with a filter that
        // was set and then emptied.
        f.txtFilter(0)->setText(tIzborOsoba("x"));
        f.txtFilter(0)->clear();
        for (size_t i = 0; i < s.polja.size(); ++i)
            f.txtFilter(int(i))->setText(tIzborOsoba(s.polja[i]));
        RecordSet rs = f.prikazani();
        std::vector<QString> n;
        // A kind without a list may leave the record set closed; n then stays empty, as the last
        // case expects.
        if (rs.IsOpen())
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
                n.push_back(rs.value(tIzborOsoba("Naziv")).toString());
        std::sort(n.begin(), n.end());
        EXPECT_EQ(n, s.nazivi);
    }

    Modalno::postaviRukovaoca([&](QObject* o) {
        auto* f = qobject_cast<F_PLFL_Izbor*>(o);
        if (!f) return 0;
        f->Ucitaj();
        f->txtFilter(2)->setText(tIzborOsoba("beta"));
        f->cmdOdaberi_Click();
        return 1;
    });
    const F_PLFL_Izbor::Rezultat r = F_PLFL_Izbor::Izaberi();  // domestic: the firm is there
    EXPECT_EQ(r.Pl_Id, firma);
    EXPECT_EQ(r.Fl_Id, 0);
    EXPECT_EQ(r.Sifra, tIzborOsoba("00010"));
    EXPECT_EQ(r.Naziv, tIzborOsoba("Beta doo"));
    EXPECT_EQ(r.MES_NAZIV, tIzborOsoba("Beograd"));
    EXPECT_TRUE(r.blnPDV);
}

// One row per account; the chosen row gives its account. The buttons of natural persons are
// always enabled, those of legal persons by the rights on the partner register.
TEST_F(IzborOsobaDb, SaRacunimaIPrava) {
    for (const char* broj : {"160-1", "160-2", "160-3"})
        Sql::izvrsi(db(), tIzborOsoba("INSERT INTO Tekuci_Racuni (Fl_Id, Tr_Broj) VALUES (:f, :b)"),
                    {{tIzborOsoba("f"), ana}, {tIzborOsoba("b"), tIzborOsoba(broj)}});
    // The middle account is the target, so neither the first nor the last row can pass by chance.
    const int drugi = umetni("SELECT Tr_Id FROM Tekuci_Racuni WHERE Tr_Broj = '160-2'");
    Modalno::postaviRukovaoca([&](QObject* o) {
        auto* f = qobject_cast<F_PLFL_Izbor_TR*>(o);
        if (!f) return 0;
        f->Ucitaj();
        f->txtFilter(2)->setText(tIzborOsoba("anić"));
        // One person with three accounts makes three rows with the same Fl_Id; "-2" in the last
        // box then leaves 160-2, and Tr_Id tells which account was taken.
        EXPECT_EQ(kolona(*f, "Fl_Id"), (std::vector<int>{ana, ana, ana}));
        f->txtFilter(4)->setText(tIzborOsoba("-2"));
        f->cmdOdaberi_Click();
        return 1;
    });
    const F_PLFL_Izbor_TR::Rezultat r = F_PLFL_Izbor_TR::Izaberi();
    EXPECT_EQ(r.Fl_Id, ana);
    EXPECT_EQ(r.Pl_Id, 0);
    EXPECT_EQ(r.Tr_Id, drugi);
    EXPECT_EQ(r.Naziv, tIzborOsoba("Anić Ana"));

    // The fixture does not restore the session's user, so the test puts it back at the end for
    // those that follow.
    const int korisnik = sesija().lngKorId;
    for (int korId : {1, 999}) {
        SCOPED_TRACE(korId);
        // Rights are dropped before the user changes, so those read for user 1 cannot answer for
        // user 999.
        PravaSesije::Ponisti();
        sesija().lngKorId = korId;
        F_PLFL_Izbor f({.bytIno = 2});
        f.Ucitaj();
        EXPECT_EQ(f.findChild<QPushButton*>(tIzborOsoba("cmdDodaj"))->isEnabled(), korId == 1);
        EXPECT_EQ(f.findChild<QPushButton*>(tIzborOsoba("cmdIzmeni"))->isEnabled(), korId == 1);
        EXPECT_TRUE(f.findChild<QPushButton*>(tIzborOsoba("Command4"))->isEnabled());
        EXPECT_TRUE(f.findChild<QPushButton*>(tIzborOsoba("Command3"))->isEnabled());
    }
    sesija().lngKorId = korisnik;
}

}  // namespace
