// The employees' code lists and the workplaces: the proposed codes, the checks of the two
// dialogs in their order, what a workplace stores (references of 0 as Null, the coefficient
// exactly), the in-use refusals, the workplace dialog's reference buttons and the register's
// selection with its print lines.
#include "data/Sql.h"
#include "masterdata/sifarnici/F_Sifarnik_Det.h"
#include "masterdata/sifarnici/clsSifarnik.h"
#include "payroll/zaposleni/F_Radna_Mesta_List.h"
#include "payroll/zaposleni/F_Radna_Mesta_Sel.h"
#include "payroll/zaposleni/Sifarnici.h"
#include "payroll/zaposleni/clsRadnaMesta.h"
#include "payroll/zaposleni/clsSS.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/forma/Registar.h"
#include "ui/forma/VezaPolje.h"

#include <QLabel>
#include <QLineEdit>
#include <map>

using namespace zorel;
using test::deo;
using test::klikni;

namespace {

#define S QStringLiteral

class SifarniciZaposlenihDb : public test::BazaTest {
  protected:
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int profil(const QString& sifra, const QString& naziv = S("Profil")) {
        return id(S("INSERT INTO Skolske_Spreme (Ss_Sifra, Ss_Naziv) VALUES (:s, :n) "
                    "RETURNING Ss_Id"),
                  {{S("s"), sifra}, {S("n"), naziv}});
    }
    // The lowest id in the code list the test database already holds; its name is checked as
    // "Nekvalifikovani radnik" below.
    int stepen() { return id(S("SELECT MIN(Sss_Id) FROM Stepen_Skolske_Spreme")); }
    // The code also serves as the name, and a reference left out is an empty QVariant, stored as
    // Null. It writes past the dialog's checks, so a workplace without a degree is possible here
    // though the dialog refuses one.
    int radnoMesto(const QString& sifra, int komId = 1, const QVariant& ojId = {},
                   const QVariant& sssId = {}, const QVariant& ssId = {}) {
        return id(
            S("INSERT INTO Radna_Mesta (Kom_Id, Rm_Sifra, Rm_Naziv, Oj_Id, Sss_Id, Ss_Id) "
              "VALUES (:k, :s, :s, :o, :d, :p) RETURNING Rm_Id"),
            {{S("k"), komId}, {S("s"), sifra}, {S("o"), ojId}, {S("d"), sssId}, {S("p"), ssId}});
    }
    int jedinica(const QString& naziv) {
        return id(S("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Naziv) VALUES (1, :n) "
                    "RETURNING Oj_Id"),
                  {{S("n"), naziv}});
    }
    int osoba() {
        return id(S("INSERT INTO Fizicka_Lica (FL_PREZIME) VALUES ('Peric') RETURNING Fl_Id"));
    }
    // Puts a label in the state it has after a choice: the id as text in its Tag property, the
    // name as its caption. The dialogs take the id from there when saving.
    static void veza(QWidget& f, const char* labela, int id, const QString& naziv) {
        QLabel* l = deo<QLabel>(f, QLatin1String(labela));
        l->setProperty("Tag", QString::number(id));
        l->setText(naziv);
    }
    static QString oznaka(QWidget& f, const char* labela) {
        return deo<QLabel>(f, QLatin1String(labela))->property("Tag").toString();
    }
    test::TestRukovalac poruke;
};

// The proposal is the number after the highest code (its numeric value), padded; none when it
// no longer fits the three characters of the code, and the box takes no more.
TEST_F(SifarniciZaposlenihDb, PredlogSifre) {
    // Holds the workplace with code 500 added in each case; if it counted, the empty list would
    // propose 501 instead of 001.
    test::dodajFirmu(db(), 2);
    struct Slucaj {
        const sifarnici::Sifarnik* s;
        std::vector<const char*> postojece;
        QString predlog;
    };
    using payroll::kRadnaMesta;
    using payroll::kSkolskeSpreme;
    // The result is padded to two digits for the school profiles and three for the workplaces:
    // after "009" come "10" and "010". For {"100", "99"}, comparing the codes as text would make
    // "99" the highest and propose "100", which is taken; by value it is 101. After "999" comes
    // 1000, four characters, so the box stays empty.
    const std::vector<Slucaj> slucajevi = {
        {&kSkolskeSpreme, {}, S("01")},
        {&kSkolskeSpreme, {"09"}, S("10")},
        {&kSkolskeSpreme, {"009"}, S("10")},
        {&kSkolskeSpreme, {"99"}, S("100")},
        {&kSkolskeSpreme, {"99", "100"}, S("101")},
        {&kSkolskeSpreme, {"999"}, QString()},
        {&kRadnaMesta, {}, S("001")},
        {&kRadnaMesta, {"009"}, S("010")},
        {&kRadnaMesta, {"99"}, S("100")},
        {&kRadnaMesta, {"100", "99"}, S("101")},
        {&kRadnaMesta, {"999"}, QString()},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(QString(c.s->tabela + S(" ") + c.predlog).toStdString());
        // Workplaces go first, as they can refer to the profiles deleted next.
        Sql::izvrsi(db(), S("DELETE FROM Radna_Mesta"));
        Sql::izvrsi(db(), S("DELETE FROM Skolske_Spreme"));
        // Another firm's workplace code counts for none of the active firm's.
        radnoMesto(S("500"), 2);
        for (const char* p : c.postojece)
            c.s == &kRadnaMesta ? radnoMesto(QLatin1String(p)) : profil(QLatin1String(p));
        F_Sifarnik_Det f(*c.s);
        // EditMod 2 opens the dialog for a new entry. It is set before Ucitaj, which fills in the
        // proposed code.
        f.EditMod = 2;
        f.Ucitaj();
        QLineEdit* sifra = deo<QLineEdit>(f, S("txtSifra"));
        EXPECT_EQ(sifra->text(), c.predlog);
        EXPECT_EQ(sifra->maxLength(), 3);
        EXPECT_TRUE(poruke.poruke.empty());
    }
}

// The checks of the two dialogs in their order, under their titles; nothing is saved until
// they pass (a missing degree is named before a coefficient that is no number).
TEST_F(SifarniciZaposlenihDb, ProvereRedom) {
    using payroll::kRadnaMesta;
    using payroll::kSkolskeSpreme;
    // tekstovi maps a control's name to what is typed in it; controls not named keep what the load
    // gave them. saStepenom says whether a degree is chosen.
    struct Slucaj {
        const sifarnici::Sifarnik* s;
        std::map<QString, QString> tekstovi;
        bool saStepenom;
        QString poruka;  // empty: saved
    };
    // Some rows hold several mistakes at once, and the message shows which is checked first: with
    // no code, no name, no degree and "x" as the coefficient, only the code is reported. A name of
    // spaces counts as missing and "1,3x" is no number, but an empty coefficient is accepted.
    const std::vector<Slucaj> slucajevi = {
        {&kSkolskeSpreme,
         {{S("txtSifra"), S("")}, {S("txtNaziv"), S("Tehničar")}},
         false,
         S("[ifru niste uneli !")},
        {&kSkolskeSpreme,
         {{S("txtSifra"), S("07")}, {S("txtNaziv"), S("  ")}},
         false,
         S("Naziv niste uneli !")},
        {&kSkolskeSpreme, {{S("txtSifra"), S("07")}, {S("txtNaziv"), S("Tehničar")}}, false, {}},
        {&kRadnaMesta,
         {{S("txtSifra"), S("")}, {S("txtNaziv"), S("")}, {S("txtKS"), S("x")}},
         false,
         S("[ifru niste uneli !")},
        {&kRadnaMesta,
         {{S("txtSifra"), S("005")}, {S("txtNaziv"), S("")}},
         true,
         S("Naziv niste uneli !")},
        {&kRadnaMesta,
         {{S("txtSifra"), S("005")}, {S("txtNaziv"), S("Vozač")}, {S("txtKS"), S("x")}},
         false,
         S("Stepen {kolske spreme niste uneli !")},
        {&kRadnaMesta,
         {{S("txtSifra"), S("005")}, {S("txtNaziv"), S("Vozač")}, {S("txtKS"), S("1,3x")}},
         true,
         S("Koeficijent niste dobro uneli !")},
        {&kRadnaMesta,
         {{S("txtSifra"), S("005")}, {S("txtNaziv"), S("Vozač")}, {S("txtKS"), S("")}},
         true,
         {}},
    };
    // Picked by a comparison used as the index: false is 0, the profiles, and true is 1, the
    // workplaces.
    const QString naslov[] = {S("[kolska sprema"), S("Radna mesta")};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(QString(c.s->tabela + S(" ") + c.poruka).toStdString());
        poruke.poruke.clear();
        // Counts the whole table, where rows saved by earlier cases remain; hence the comparison
        // with the count before, not with 0 or 1.
        const auto redova = [&] { return id(S("SELECT COUNT(*) FROM ") + c.s->tabela); };
        const int pre = redova();
        F_Sifarnik_Det f(*c.s);
        f.EditMod = 2;
        f.Ucitaj();
        // An empty text wipes out the code proposed by the load; without that the missing code
        // could not be reported.
        for (const auto& [kontrola, tekst] : c.tekstovi)
            deo<QLineEdit>(f, kontrola)->setText(tekst);
        if (c.saStepenom) veza(f, "lblSSS", stepen(), S("IV"));
        klikni(f, "cmdSnimi");
        if (c.poruka.isEmpty()) {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_GT(f.Id(), 0);
            EXPECT_EQ(redova(), pre + 1);
            continue;
        }
        // Exactly one message: the first failed check stops the saving, and the later ones are not
        // reported.
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tip, 4);
        EXPECT_EQ(poruke.poruke[0].ikona, 4);
        EXPECT_EQ(poruke.poruke[0].naslov, naslov[c.s == &kRadnaMesta]);
        EXPECT_EQ(poruke.poruke[0].tekst, c.poruka);
        EXPECT_EQ(redova(), pre);
    }
}

// A workplace as saved and read back: the coefficient exactly, unchosen references as Null,
// the flags as -1 and 0, the firm the active one; a change keeps the firm.
TEST_F(SifarniciZaposlenihDb, RadnoMestoSnimljeno) {
    // Gives the test the Serbian decimal comma, on which the expected "1,375" depends.
    test::SrpskiLokalUTestu lokal;
    const int sss = stepen();
    const int ss = profil(S("03"), S("Mašinski tehničar"));
    const int oj = jedinica(S("Proizvodnja"));
    clsRadnaMesta c;
    // The three zeros are references not chosen, and the row must hold Null for them.
    const int rm = c.Dodaj(0, S("012"), S("Strugar"), 1.375, true, false, 0, sss, 0);
    ASSERT_GT(rm, 0);
    RecordSet r = Sql::upit(db(), S("SELECT * FROM Radna_Mesta WHERE Rm_Id = :r"), {{S("r"), rm}});
    EXPECT_EQ(r.value(S("Kom_Id")).toInt(), 1);
    EXPECT_DOUBLE_EQ(r.value(S("Rm_Koeficijent_Slozenosti")).toDouble(), 1.375);
    for (const char* k : {"Oj_Id", "Ss_Id", "Bs_Id"})
        EXPECT_TRUE(r.value(QLatin1String(k)).isNull()) << k;
    EXPECT_EQ(r.value(S("Rm_Proizvodnja")).toInt(), -1);
    EXPECT_EQ(r.value(S("Rm_Rad_U_Smenama")).toInt(), 0);

    // The dialog shows the coefficient so that saving it again keeps it (a comma typed too).
    {
        F_Sifarnik_Det f(payroll::kRadnaMesta);
        f.EditMod = 1;
        f.postaviId(rm);
        f.Ucitaj();
        EXPECT_EQ(oznaka(f, "lblSSS"), QString::number(sss));
        EXPECT_TRUE(oznaka(f, "lblOJ").isEmpty());
        veza(f, "lblOJ", oj, S("Proizvodnja"));
        veza(f, "lblSS", ss, S("Mašinski tehničar"));
        // All three decimals have to be shown, because the click below saves what the box holds: a
        // text such as "1,38" would turn 1.375 into 1.38.
        EXPECT_EQ(deo<QLineEdit>(f, S("txtKS"))->text(), S("1,375"));
        klikni(f, "cmdSnimi");
        EXPECT_TRUE(poruke.poruke.empty());
    }
    // Vidi also brings the names of the references, so this checks that the ids set in the dialog
    // were stored; the service class was never chosen and has no name.
    c.Vidi(rm);
    ASSERT_FALSE(c.rsJedno.Eof());
    EXPECT_DOUBLE_EQ(c.rsJedno.value(S("Rm_Koeficijent_Slozenosti")).toDouble(), 1.375);
    EXPECT_EQ(c.rsJedno.value(S("Oj_Naziv")).toString(), S("Proizvodnja"));
    EXPECT_EQ(c.rsJedno.value(S("Ss_Naziv")).toString(), S("Mašinski tehničar"));
    EXPECT_FALSE(c.rsJedno.value(S("Sss_Naziv")).toString().isEmpty());
    EXPECT_TRUE(c.rsJedno.value(S("Bs_Naziv")).isNull());
    EXPECT_EQ(id(S("SELECT Kom_Id FROM Radna_Mesta WHERE Rm_Id = :r"), {{S("r"), rm}}), 1);
}

// A profile, degree, status or workplace still named by a workplace, an employment or a run's
// minimum wages is not deleted: the declaration's message, then the register's "Neuspe{no
// brisanje".
TEST_F(SifarniciZaposlenihDb, BrisanjeUUpotrebi) {
    const int sss = stepen();
    const int ss = profil(S("01"));
    const int rm = radnoMesto(S("001"), 1, {}, sss, ss);
    const int sr = id(S("SELECT MIN(Sr_Id) FROM Status_Radnika"));
    // id() is used only to run the insert; its result is not needed. This employment is the one
    // user of both the workplace and the status.
    id(S("INSERT INTO Radi (Kom_Id, Fl_Id, Rm_Id, Sr_Id) VALUES (1, :f, :r, :s) RETURNING Rad_Id"),
       {{S("f"), osoba()}, {S("r"), rm}, {S("s"), sr}});
    // Another degree named only by a payroll run's minimum wages.
    const int sssRun = id(S("SELECT MAX(Sss_Id) FROM Stepen_Skolske_Spreme"));
    const int op = id(S("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Mesec) VALUES (1, 1, :m) "
                        "RETURNING Op_Id"),
                      {{S("m"), QDate(2026, 1, 1).startOfDay()}});
    id(S("INSERT INTO Najmanje_Zarade (Op_Id, Sss_Id, Nz_Iznos) VALUES (:o, :s, 45678.9) "
         "RETURNING Nz_Id"),
       {{S("o"), op}, {S("s"), sssRun}});
    // If both were the same degree, the workplace would already keep it from being deleted and the
    // use by the run would go untested.
    ASSERT_NE(sssRun, sss);
    struct Slucaj {
        const sifarnici::Sifarnik* s;
        int id;
        QString poruka;
    };
    // Each entry has one user here, which the (1) in the messages matches: the workplace names the
    // profile and the first degree, the run's minimum wage the other degree, and the employment
    // the status and the workplace.
    const std::vector<Slucaj> slucajevi = {
        {&payroll::kSkolskeSpreme, ss, S("Obrazovni profil se koristi (1).")},
        {&payroll::kStepeniSkolskihSprema, sss, S("Stepen {kolske spreme se koristi (1).")},
        {&payroll::kStepeniSkolskihSprema, sssRun, S("Stepen {kolske spreme se koristi (1).")},
        {&payroll::kStatusiRadnika, sr, S("Status radnika se koristi (1).")},
        {&payroll::kRadnaMesta, rm, S("Radno mesto se koristi (1).")},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.s->tabela.toStdString());
        poruke.poruke.clear();
        clsSifarnik k(*c.s);
        EXPECT_FALSE(k.Brisi(c.id));
        ASSERT_FALSE(poruke.poruke.empty());
        EXPECT_TRUE(poruke.poruke[0].tekst.contains(c.poruka))
            << poruke.poruke[0].tekst.toStdString();
        EXPECT_EQ(
            id(S("SELECT COUNT(*) FROM ") + c.s->tabela + S(" WHERE ") + c.s->kljuc + S(" = :i"),
               {{S("i"), c.id}}),
            1);
    }
    // Through the register: the refusal, then the failure under the register's title.
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa};
    F_Radna_Mesta_List r;
    r.Show();
    ASSERT_EQ(r.brojRedova(), 1);
    r.Komanda(S("Brisi"));
    // The question, the refusal and the register's own failure message make at least three; the
    // last is the one checked.
    ASSERT_GE(poruke.poruke.size(), 3u);
    EXPECT_EQ(poruke.poruke.back().naslov, S("Radno mesto"));
    EXPECT_EQ(poruke.poruke.back().tekst, S("Neuspe{no brisanje"));
    EXPECT_EQ(r.brojRedova(), 1);
    // Unused, it goes.
    poruke.odgovori = {modOpsti::IzlazDa};
    clsSS p;
    const int slobodan = p.Dodaj(S("02"), S("Slobodan"));
    EXPECT_TRUE(p.Brisi(slobodan));
}

// The workplace dialog's "...": the degree always opens its chooser (a cancel keeps the old
// one, a choice replaces it); the unit, the profile and the beneficial-service class clear a
// set value and choose for an empty one.
TEST_F(SifarniciZaposlenihDb, DugmadVezaRadnogMesta) {
    const int oj = jedinica(S("Uprava"));
    const int prvi = stepen();
    F_Sifarnik_Det f(payroll::kRadnaMesta);
    f.EditMod = 2;
    f.Ucitaj();
    {
        test::ModalniOdgovori m({[](QWidget&) {}});  // closed: a cancel
        // A degree other than the first, so that the later choice of the first one shows as a
        // change. It need not exist, since this dialog is never saved.
        veza(f, "lblSSS", prvi + 3, S("IV"));
        klikni(f, "cmdSSS");
        EXPECT_EQ(m.prikazane, std::vector<QString>{S("F__Izbor")});
        EXPECT_EQ(oznaka(f, "lblSSS"), QString::number(prvi + 3));
    }
    {
        // The chooser opens with its first row highlighted, and cmdOdaberi takes that row, here
        // the lowest degree.
        test::ModalniOdgovori m({[](QWidget& izbor) { klikni(izbor, "cmdOdaberi"); }});
        klikni(f, "cmdSSS");
        EXPECT_EQ(m.prikazane, std::vector<QString>{S("F__Izbor")});
        EXPECT_EQ(oznaka(f, "lblSSS"), QString::number(prvi));
        EXPECT_EQ(deo<QLabel>(f, S("lblSSS"))->text(), S("Nekvalifikovani radnik"));
    }
    for (const char* ime : {"OJ", "SS", "BS"}) {
        SCOPED_TRACE(ime);
        const QByteArray lbl = QByteArray("lbl") + ime, cmd = QByteArray("cmd") + ime;
        // The unit's id is used for all three, as only whether a value is set matters: the first
        // click empties the label without a chooser, the second finds it empty and opens one.
        veza(f, lbl.constData(), oj, S("Uprava"));
        test::ModalniOdgovori m;
        klikni(f, cmd.constData());
        EXPECT_TRUE(m.prikazane.empty());
        EXPECT_TRUE(oznaka(f, lbl.constData()).isEmpty());
        EXPECT_TRUE(deo<QLabel>(f, QLatin1String(lbl))->text().isEmpty());
        klikni(f, cmd.constData());
        EXPECT_EQ(m.prikazane.size(), 1u);
    }
    {
        test::ModalniOdgovori m({[](QWidget& izbor) { klikni(izbor, "cmdOdaberi"); }});
        klikni(f, "cmdOJ");
        EXPECT_EQ(m.prikazane, std::vector<QString>{S("F_OJ_Izbor")});
        EXPECT_EQ(oznaka(f, "lblOJ"), QString::number(oj));
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// The selection keeps the workplaces of the chosen unit and degree; the print carries its
// lines, numbered from 1; clearing both lists every workplace again.
TEST_F(SifarniciZaposlenihDb, SelekcijaIStampa) {
    const int prodaja = jedinica(S("Prodaja"));
    const int sss = stepen();
    // The first workplace has both the unit and the degree, the second only the degree, the third
    // only the unit. So either filter alone leaves two rows and both together leave one.
    radnoMesto(S("001"), 1, prodaja, sss);
    radnoMesto(S("002"), 1, jedinica(S("Nabavka")), sss);
    radnoMesto(S("003"), 1, prodaja);
    std::vector<Registar::IzlazListe> stampe;
    // The hook refers to the local list stampe, so the former one is kept and put back at the end,
    // before that list is gone.
    const Registar::Kuka stara =
        Registar::postaviStampu([&](const Registar::IzlazListe& i) { stampe.push_back(i); });
    F_Radna_Mesta_List r;
    r.Show();
    EXPECT_EQ(r.brojRedova(), 3);
    const auto selektuj = [&](int ojId, const QString& oj, int sssId, const QString& naziv) {
        // Runs while the selection dialog is open. The cast holds only for F_Radna_Mesta_Sel,
        // which is the dialog checked by name after the call.
        test::ModalniOdgovori m({[&](QWidget& w) {
            auto& sel = static_cast<F_Radna_Mesta_Sel&>(w);
            // It opens on the register's selection.
            EXPECT_EQ(sel.veza("lblOJ")->id(), r.selekcija.lngOjId);
            EXPECT_EQ(sel.veza("lblSSS")->id(), r.selekcija.lngSssId);
            sel.postaviVezu("lblOJ", ojId, oj);
            sel.postaviVezu("lblSSS", sssId, naziv);
            klikni(w, "cmdSelektuj");
        }});
        r.Selekcija();
        EXPECT_EQ(m.prikazane, std::vector<QString>{S("F_Radna_Mesta_Sel")});
    };
    struct Slucaj {
        int ojId;
        int sssId;
        int redova;
        std::vector<std::pair<QString, QString>> linije;
    };
    // The cases run in order on one register, so each dialog opens on the choice made by the one
    // before, and the last row undoes them all.
    const std::vector<Slucaj> slucajevi = {
        {prodaja, 0, 2, {{S("Organizaciona jedinica:"), S("Prodaja")}}},
        {0, sss, 2, {{S("Stepen SS:"), S("IV stepen")}}},
        {prodaja,
         sss,
         1,
         {{S("Organizaciona jedinica:"), S("Prodaja")}, {S("Stepen SS:"), S("IV stepen")}}},
        {0, 0, 3, {}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.redova);
        // Names are passed even with an id of 0, so a missing print line shows that the id
        // decides, not the text.
        selektuj(c.ojId, S("Prodaja"), c.sssId, S("IV stepen"));
        EXPECT_EQ(r.selekcija.lngOjId, c.ojId);
        EXPECT_EQ(r.selekcija.lngSssId, c.sssId);
        EXPECT_EQ(r.brojRedova(), c.redova);
        stampe.clear();
        r.Komanda(S("Stampa"));
        ASSERT_EQ(stampe.size(), 1u);
        EXPECT_EQ(stampe[0].naslov, S("Lista radnih mesta"));
        RecordSet l = stampe[0].labele;
        ASSERT_EQ(l.RecordCount(), int(c.linije.size()));
        int rbr = 0;
        // With an empty selection there are no lines and the loop does not run; rbr starts at 0 as
        // the index, while the printed number starts at 1.
        for (l.MoveFirst(); !l.Eof(); l.MoveNext(), ++rbr) {
            EXPECT_EQ(l.value(S("Rbr")).toInt(), rbr + 1);
            EXPECT_EQ(l.value(S("Labela")).toString(), c.linije[size_t(rbr)].first);
            EXPECT_EQ(l.value(S("Tekst")).toString(), c.linije[size_t(rbr)].second);
        }
    }
    Registar::postaviStampu(stara);
    EXPECT_TRUE(poruke.poruke.empty());
}

#undef S

}  // namespace
