/*
 * Drives the two partner choosers, with and without bank accounts, through their boxes and buttons
 * and compares the rows shown and the choice returned. The fixture enters the partners in the
 * database and puts matching lists into the shared clsPravnaLica_BUS instance, from which the
 * choosers take their rows. Where a dialog is opened modally, a handler loads it, acts as the user
 * and returns. The shared lists, the session's rights and the modal handler outlive a single test,
 * so the fixture resets them on both sides or at the end.
 */
#include "core/Modalno.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "masterdata/partneri/F_PL_Izbor_TR.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

using namespace zorel;

namespace {

QString tBiraci(const char* s) { return QString::fromUtf8(s); }

// The id must be the one the database assigns, since the lists and the table have to agree. A
// nullptr code becomes NULL, while "" remains an empty text.
struct Partner {
    int id;
    const char* sifra;  // nullptr: none
    const char* naziv;
    const char* mesto;
    const char* pib;
};

// Partners 2-6 after the seeded firm (1); the pick lists are built here with the same ids, so
// the shared instance finds them current and never reads them itself.
const Partner kPartneri[] = {
    {1, "00001", "Moja firma", "", ""},
    {2, "00002", "Alfa Beta", "Beograd", "100"},
    {3, "00003", "O'Hara doo", "Novi Sad", "200"},
    {4, nullptr, "Beta Gama", "Beograd", "300"},
    {5, "00005", "Gama Alfa", "Nis", "101"},
    {6, "00006", "Delta", "Beograd", "102"},
};

// Keeps "no code" apart from an empty one: nullptr gives an invalid QVariant, which is stored as
// NULL. Partner 4 is the case that needs it, as the search with empty boxes must drop it.
QVariant ili(const char* s) { return s ? QVariant(tBiraci(s)) : QVariant(); }

// Sets up partners whose ids, names and tax numbers overlap on purpose, so that a filter which
// ignores one box returns a visibly different set of ids.
class BiraciDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // Rights held from an earlier test would otherwise decide which buttons are enabled here.
        PravaSesije::Ponisti();
        const int mesto =
            Sql::skalar(
                db(), tBiraci("INSERT INTO Mesta (MES_NAZIV) VALUES ('Beograd') RETURNING Mes_Id"))
                .toInt();
        for (const Partner& p : kPartneri) {
            // The firm is already in the new database; only its row in the lists is built from the
            // table above.
            if (p.id == 1) continue;
            // Only partner 2 gets Pl_PDV set (-1 is true). The pick list has no such column, so a
            // chosen partner's blnPDV can be true only if it was read from the database.
            const int id =
                Sql::skalar(
                    db(),
                    tBiraci("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB, Pl_PDV, Mes_Id) "
                            "VALUES (:s, :n, :p, :d, :m) RETURNING Pl_Id"),
                    {{tBiraci("s"), ili(p.sifra)},
                     {tBiraci("n"), tBiraci(p.naziv)},
                     {tBiraci("p"), tBiraci(p.pib)},
                     {tBiraci("d"), p.id == 2 ? -1 : 0},
                     {tBiraci("m"), mesto}})
                    .toInt();
            // A different id would make the lists describe other partners than the table does. The
            // assertion leaves SetUp at once, before any list is built.
            ASSERT_EQ(id, p.id);
        }
        clsPravnaLica_BUS& pl = clsPravnaLica_BUS::deljeni();
        // Lists left by another test belong to another database, so they are replaced with closed
        // ones before the two needed here are filled.
        for (RecordSet* rs : {&pl.rsIzbor, &pl.rsIzborBanaka, &pl.rsIzborDomaci,
                              &pl.rsIzborInostrani, &pl.rsIzborInoBanke, &pl.rsIzborBanakaSaTR})
            *rs = RecordSet();
        pl.rsIzbor = lista(false);
        pl.rsIzborSaTR = lista(true);
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        clsPravnaLica_BUS& pl = clsPravnaLica_BUS::deljeni();
        // The shared instance outlives the test's database, so the lists built here must not
        // remain in it.
        pl.rsIzbor = RecordSet();
        pl.rsIzborSaTR = RecordSet();
        PravaSesije::Ponisti();
        BazaTest::TearDown();
    }

    // The partners' pick list; with accounts, partner n has accounts 10n ("840-n") and 10n+1.
    static RecordSet lista(bool saTR, int doId = 6) {
        QVector<PoljeDefinicija> polja = {{tBiraci("Pl_Id"), AdoTip::adInteger, 4},
                                          {tBiraci("Pl_Sifra"), AdoTip::adVarWChar, 5},
                                          {tBiraci("Pl_Stara_Sifra"), AdoTip::adVarWChar, 20},
                                          {tBiraci("Pl_Naziv"), AdoTip::adVarWChar, 150},
                                          {tBiraci("Mes_Naziv"), AdoTip::adVarWChar, 70},
                                          {tBiraci("Pl_PIB"), AdoTip::adVarWChar, 50}};
        // The account columns go at the end, so that the first six values of a row are the same in
        // both lists.
        if (saTR)
            polja += QVector<PoljeDefinicija>{{tBiraci("Tr_Id"), AdoTip::adInteger, 4},
                                              {tBiraci("Tr_Broj"), AdoTip::adVarWChar, 30}};
        RecordSet rs = RecordSet::napravi(polja);
        for (const Partner& p : kPartneri) {
            // Partners with an id above doId are left out; the default 6 keeps the whole table.
            if (p.id > doId) continue;
            QVector<QVariant> red = {p.id,
                                     ili(p.sifra),
                                     QString(tBiraci("S") + QString::number(p.id)),
                                     tBiraci(p.naziv),
                                     tBiraci(p.mesto),
                                     tBiraci(p.pib)};
            if (!saTR) {
                rs.dodajRed(red);
                continue;
            }
            // One row for each account, so a partner appears twice: partner 2 gives Tr_Id 20 with
            // "840-2" and Tr_Id 21 with "160-2".
            for (int i = 0; i < 2; ++i)
                rs.dodajRed(red +
                            QVector<QVariant>{p.id * 10 + i,
                                              QString((i == 0 ? tBiraci("840-") : tBiraci("160-")) +
                                                      QString::number(p.id))});
        }
        rs.zavrsiUcitavanje();
        return rs;
    }

    // A column of the rows a chooser shows.
    static std::vector<int> kolona(const IzborOkvir& f, const char* polje) {
        // The values come in the order shown, which the sorting test relies on when it looks at
        // the first one. MoveFirst makes the result independent of where the record set stood.
        RecordSet rs = f.prikazani();
        std::vector<int> r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            r.push_back(rs.value(tBiraci(polje)).toInt());
        return r;
    }

    test::TestRukovalac poruke;
};

// The boxes combine (AND), the texts between "*" must each occur, in any order, an apostrophe is a
// letter; once searched, empty boxes keep only the partners with a code.
TEST_F(BiraciDb, PretragaPetPolja) {
    // A case may name fewer than five boxes; those it leaves out are empty. The expected ids are
    // in the order of the list.
    struct Slucaj {
        const char* opis;
        std::vector<const char*> polja;  // boxes 0-4
        std::vector<int> ocekivano;
        const char* nazivPosle = nullptr;  // the name box as rewritten
    };
    // For "beta*alfa" only "Alfa Beta" holds both parts, while "Beta Gama" and "Gama Alfa" hold
    // one each. For "beograd" with "10", the tax numbers 100, 101 and 102 match, but partner 5 is
    // in Nis, which leaves 2 and 6.
    const std::vector<Slucaj> slucajevi = {
        {"naziv", {"", "", "alfa"}, {2, 5}},
        {"dva dela bilo kojim redom", {"", "", "beta*alfa"}, {2}},
        {"zvezdice na krajevima i dvostruka", {"", "", "**gama*"}, {4, 5}, "*gama*"},
        {"apostrof", {"", "", "o'h"}, {3}},
        {"mesto i PIB zajedno", {"", "", "", "beograd", "10"}, {2, 6}},
        {"sifra i pomocna", {"0000", "S6"}, {6}},
        {"prazno posle pretrage: samo sa sifrom", {"", "", "", "", ""}, {1, 2, 3, 5, 6}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // A new chooser for each case, so the boxes start empty and no earlier search has taken
        // place.
        F_PL_Izbor f;
        f.Ucitaj();
        EXPECT_EQ(kolona(f, "Pl_Id"), (std::vector<int>{1, 2, 3, 4, 5, 6}));  // opening: all
        // QLineEdit reports a change only if the text differs, so writing "" into an empty box
        // would start no search. The "x" makes sure that one has run, also in the case where all
        // boxes end up empty.
        f.txtFilter(2)->setText(tBiraci("x"));
        for (size_t i = 0; i < s.polja.size(); ++i)
            f.txtFilter(int(i))->setText(tBiraci(s.polja[i]));
        // The loop doesn't reach box 2 in the case with two texts, and the "x" would then still be
        // filtering by name.
        if (s.polja.size() < 3) f.txtFilter(2)->clear();
        EXPECT_EQ(kolona(f, "Pl_Id"), s.ocekivano);
        if (s.nazivPosle) {
            EXPECT_EQ(f.txtFilter(2)->text(), tBiraci(s.nazivPosle));
        }
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// The payee and the caller's condition hold while the user searches.
TEST_F(BiraciDb, PresetTRSaPretragom) {
    // A plId of 0 and an empty uslov mean that the caller sets no such limit. The expected values
    // are account ids, ten times the partner's id plus 0 or 1.
    struct Slucaj {
        const char* opis;
        int plId;
        const char* uslov;
        const char* polje;
        const char* tekst;
        std::vector<int> ocekivano;  // Tr_Id
    };
    // With "-2" in the account box both "840-2" and "160-2" match, and the caller's condition on
    // "840" leaves only account 20. For payee 5 the text "beta" finds nothing, since other
    // partners named so must not come in.
    const std::vector<Slucaj> slucajevi = {
        {"bez preseta", 0, "", "txtNaziv", "alfa", {20, 21, 50, 51}},
        {"jedan primalac i tudji naziv", 5, "", "txtNaziv", "beta", {}},
        {"jedan primalac", 5, "", "txtNaziv", "alfa", {50, 51}},
        {"uslov i racun", 0, " Tr_Broj Like '840*'", "txtTR", "-2", {20}},
        {"oba preseta, prazno polje", 2, "Tr_Broj Like '840*'", "txtSifra", "", {20}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // The presets are given at construction, so they already hold when Ucitaj fills the list.
        F_PL_Izbor_TR f({.strFilter = tBiraci(s.uslov), .Pl_Id_Za_Virmane = s.plId});
        f.Ucitaj();
        auto* box = f.findChild<QLineEdit*>(tBiraci(s.polje));
        ASSERT_TRUE(box);
        // The same detour through "x" as in the previous test: the last case ends with an empty
        // box and still needs a search.
        box->setText(tBiraci("x"));
        box->setText(tBiraci(s.tekst));
        EXPECT_EQ(kolona(f, "Tr_Id"), s.ocekivano);
    }
}

// Adding and changing follow the user's rights on the partner register.
TEST_F(BiraciDb, PravaRegistraPartnera) {
    struct Slucaj {
        const char* opis;
        const char* izmena;  // SQL run first (empty: none)
        int korId;
        bool dodaj, izmeni;
    };
    // The cases build on each other, because an UPDATE stays in the database for those that
    // follow. That is why the third one sets Pp_Dodaj back to -1 before it takes away the right to
    // change.
    const std::vector<Slucaj> slucajevi = {
        {"sva prava", "", 1, true, true},
        {"bez dodavanja", "UPDATE Prava_Pristupa SET Pp_Dodaj = 0", 1, false, true},
        {"bez izmene", "UPDATE Prava_Pristupa SET Pp_Dodaj = -1, Pp_Izmeni = 0", 1, true, false},
        {"korisnik bez procesa registra", "", 999, false, false},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        if (*s.izmena) Sql::izvrsi(db(), tBiraci(s.izmena));
        // The order matters: the table is changed first, then the held rights are dropped and the
        // user is set, and only then are the choosers created, so that they see the new state.
        PravaSesije::Ponisti();
        sesija().lngKorId = s.korId;
        F_PL_Izbor f;
        F_PL_Izbor_TR tr;
        for (IzborOkvir* o : std::initializer_list<IzborOkvir*>{&f, &tr}) {
            o->Ucitaj();
            EXPECT_EQ(o->findChild<QPushButton*>(tBiraci("cmdDodaj"))->isEnabled(), s.dodaj);
            EXPECT_EQ(o->findChild<QPushButton*>(tBiraci("cmdIzmeni"))->isEnabled(), s.izmeni);
        }
    }
}

// The result outlives the dialog; a cancel after a choice clears it; inputs never carry over
// from the previous call.
TEST_F(BiraciDb, RezultatPosleZatvaranjaIOdustajanje) {
    // The handler holds this by reference, so each call below can get its own user action by
    // assigning a new one before the dialog opens.
    std::function<void(IzborOkvir*)> radnja;
    std::vector<QString> ulazi;
    Modalno::postaviRukovaoca([&](QObject* o) {
        auto* f = qobject_cast<IzborOkvir*>(o);
        if (!f) return 0;
        // The inputs are noted before the dialog loads or the user acts. A property the form does
        // not have prints as nothing, which is why the plain chooser gives "|false|" and the one
        // with accounts "|false|3".
        ulazi.push_back(o->property("strIno").toString() + tBiraci("|") +
                        o->property("blnBanka").toString() + tBiraci("|") +
                        o->property("Pl_Id_Za_Virmane").toString());
        f->Ucitaj();
        radnja(f);
        return 1;
    });
    // Types into box 2, the name, and confirms. "alfa b" leaves only "Alfa Beta", since nothing
    // follows "Alfa" in "Gama Alfa", so there is no doubt which row is chosen.
    const auto izaberiNaziv = [](const char* naziv) {
        return [naziv](IzborOkvir* f) {
            modRs::FilterPolja(f).at(2)->setText(tBiraci(naziv));
            f->cmdOdaberi_Click();
        };
    };

    radnja = izaberiNaziv("alfa b");
    const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi({.strIno = QString(), .blnBanka = false});
    EXPECT_EQ(r.Pl_Id, 2);
    EXPECT_EQ(r.Pl_Sifra, tBiraci("00002"));
    EXPECT_EQ(r.Pl_Naziv, tBiraci("Alfa Beta"));
    EXPECT_EQ(r.Pl_PIB, tBiraci("100"));
    EXPECT_EQ(r.MES_NAZIV, tBiraci("Beograd"));
    EXPECT_TRUE(r.blnPDV);
    EXPECT_EQ(r.lngRokPlacanja, 0);

    radnja = [](IzborOkvir* f) { QMetaObject::invokeMethod(f, "cmdOdustani_Click"); };
    // Called right after a successful choice, so any field that still held partner 2 would show
    // here.
    const F_PL_Izbor::Rezultat p = F_PL_Izbor::Izaberi();
    EXPECT_EQ(p.Pl_Id, 0);
    EXPECT_TRUE(p.Pl_Sifra.isEmpty() && p.Pl_Naziv.isEmpty() && p.Pl_PIB.isEmpty() && !p.blnPDV);

    radnja = [](IzborOkvir* f) {
        // Account "160-3" is the second one of partner 3, hence Tr_Id 3 * 10 + 1 = 31.
        f->findChild<QLineEdit*>(tBiraci("txtTR"))->setText(tBiraci("160-3"));
        f->cmdOdaberi_Click();
    };
    const F_PL_Izbor_TR::Rezultat tr = F_PL_Izbor_TR::Izaberi({.Pl_Id_Za_Virmane = 3});
    EXPECT_EQ(tr.Pl_Id, 3);
    EXPECT_EQ(tr.Tr_Id, 31);
    EXPECT_EQ(tr.Tr_Broj, tBiraci("160-3"));
    EXPECT_EQ(tr.Pl_Naziv, tBiraci("O'Hara doo"));
    radnja = [](IzborOkvir* f) { QMetaObject::invokeMethod(f, "cmdOdustani_Click"); };
    const F_PL_Izbor_TR::Rezultat tr2 = F_PL_Izbor_TR::Izaberi();  // the payee is not kept
    EXPECT_EQ(tr2.Pl_Id, 0);
    EXPECT_EQ(tr2.Tr_Id, 0);
    EXPECT_TRUE(tr2.Tr_Broj.isEmpty() && tr2.Pl_Naziv.isEmpty());
    // The four openings in order. The last one shows 0 although the call before it passed payee 3.
    EXPECT_EQ(ulazi, (std::vector<QString>{tBiraci("|false|"), tBiraci("|false|"),
                                           tBiraci("|false|3"), tBiraci("|false|0")}));
    EXPECT_TRUE(poruke.poruke.empty());
}

// A heading sorts the shared list descending, then ascending; a partner added through the card
// is current when the card closes.
TEST_F(BiraciDb, SortINoviPartner) {
    F_PL_Izbor f;
    f.Ucitaj();
    // This is the number of the grid's column; in the list itself Pl_Naziv is field 3, after the
    // id and the two codes.
    const int naziv = 2;  // the name's column
    f.Z_Grid_HeadClick(naziv);
    EXPECT_EQ(clsPravnaLica_BUS::deljeni().rsIzbor.Sort(), tBiraci("Pl_Naziv DESC"));
    // By name, "O'Hara doo" is the last of the six and so first in descending order; ascending
    // order starts with "Alfa Beta", partner 2.
    EXPECT_EQ(kolona(f, "Pl_Id").front(), 3);
    f.Z_Grid_HeadClick(naziv);
    EXPECT_EQ(clsPravnaLica_BUS::deljeni().rsIzbor.Sort(), tBiraci("Pl_Naziv"));
    EXPECT_EQ(kolona(f, "Pl_Id").front(), 2);

    std::vector<QString> kartice;
    // Acts as the partner's card with a saved new partner: the row goes into the database and the
    // shared list, and its id onto the card.
    Modalno::postaviRukovaoca([&](QObject* o) {
        kartice.push_back(o->objectName() + tBiraci(" ") + o->property("EditMod").toString() +
                          tBiraci(" ") + o->property("Pl_Id").toString());
        const int id =
            Sql::skalar(
                db(),
                tBiraci("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('00007', 'Novi') "
                        "RETURNING Pl_Id"))
                .toInt();
        // The list is built anew and extended by the inserted row, so that the chooser finds the
        // new id in it after the card closes.
        RecordSet nova = lista(false);
        nova.AddNew();
        nova.setValue(tBiraci("Pl_Id"), id);
        nova.setValue(tBiraci("Pl_Sifra"), tBiraci("00007"));
        nova.setValue(tBiraci("Pl_Naziv"), tBiraci("Novi"));
        nova.Update();
        clsPravnaLica_BUS::deljeni().rsIzbor = nova;
        o->setProperty("Pl_Id", id);
        return 1;
    });
    f.dugme(tBiraci("cmdDodaj"))->click();
    // The card was opened once, in mode 2 for adding and with Pl_Id 0, as the partner does not
    // exist yet.
    EXPECT_EQ(kartice, (std::vector<QString>{tBiraci("F_PL_Det 2 0")}));
    RecordSet prikazani = f.prikazani();
    // Without a current row there is no position to move to, so the test stops here in that case.
    ASSERT_GE(f.tekuciRed(), 0);
    prikazani.Move(f.tekuciRed());
    EXPECT_EQ(prikazani.value(tBiraci("Pl_Naziv")).toString(), tBiraci("Novi"));
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace

// The reference fields of other folders open both choosers by name and read the choice back.
TEST_F(BiraciDb, IzborPoImenu) {
    // Both choosers come through this one handler and are told apart by object name; for each, one
    // box is filled so that a single row remains to be chosen.
    Modalno::postaviRukovaoca([&](QObject* o) {
        auto* f = qobject_cast<IzborOkvir*>(o);
        if (!f) return 0;
        f->Ucitaj();
        if (o->objectName() == tBiraci("F_PL_Izbor_TR"))
            f->findChild<QLineEdit*>(tBiraci("txtTR"))->setText(tBiraci("840-2"));
        else
            modRs::FilterPolja(f).at(2)->setText(tBiraci("alfa b"));
        f->cmdOdaberi_Click();
        return 1;
    });
    // The three texts are the form to open and the names of its properties that give the id and
    // the text to show, so these names are part of what the choosers promise to other forms.
    VezaPolje pl("lblPL", "cmdPL", {tBiraci("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"});
    EXPECT_TRUE(pl.izaberi());
    EXPECT_EQ(pl.id(), 2);
    EXPECT_EQ(pl.natpis()->text(), tBiraci("Alfa Beta"));
    VezaPolje tr("lblTr", "cmdTr", {tBiraci("F_PL_Izbor_TR"), "Tr_Id", "Tr_Broj"});
    EXPECT_TRUE(tr.izaberi());
    EXPECT_EQ(tr.id(), 20);
    EXPECT_EQ(tr.natpis()->text(), tBiraci("840-2"));
    EXPECT_TRUE(poruke.poruke.empty());
}
