// The partner register: the selection combined with the typed filter, the selection dialog,
// the current row after a delete, and renumbering in one transaction.
#include "core/modOpsti.h"
#include "core/prava/clsPravaPristupa.h"
#include "core/procesi/clsProcesi.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "masterdata/partneri/F_PL_List.h"
#include "masterdata/partneri/F_Pl_Sel.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace zorel;
using test::klikni;

namespace {

#define S QStringLiteral

class RegistarPLDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Sql::izvrsi(db(), S("DELETE FROM Vrste_Pravnih_Lica"));  // the seeded kinds make way
        kupci_ =
            id(S("INSERT INTO Vrste_Pravnih_Lica (Vpl_NAZIV) VALUES ('Kupci') RETURNING Vpl_Id"));
        banke_ =
            id(S("INSERT INTO Vrste_Pravnih_Lica (Vpl_NAZIV) VALUES ('Banke') RETURNING Vpl_Id"));
        doo_ = id(S("INSERT INTO Podvrste_Pravnih_Lica (Vpl_Id, Vpr_NAZIV) VALUES (:v, 'DOO') "
                    "RETURNING Vpr_Id"),
                  {{S("v"), kupci_}});
        nis_ = id(S("INSERT INTO Mesta (MES_NAZIV) VALUES ('Niš') RETURNING Mes_Id"));
        bor_ = id(S("INSERT INTO Mesta (MES_NAZIV) VALUES ('Bor') RETURNING Mes_Id"));
    }
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    // The partners' codes are x1, x2, ... in the order they are added.
    int partner(const char* naziv, int vpl, int mes, int vpr = 0) {
        return id(S("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Vpl_Id, Vpr_Id, Mes_Id) VALUES "
                    "(:s, :n, :v, :p, :m) "
                    "RETURNING Pl_Id"),
                  {{S("s"), S("x%1").arg(++partnera_)},
                   {S("n"), QString::fromUtf8(naziv)},
                   {S("v"), vpl ? QVariant(vpl) : QVariant()},
                   {S("p"), vpr ? QVariant(vpr) : QVariant()},
                   {S("m"), mes ? QVariant(mes) : QVariant()}});
    }
    // A column of the shown rows, in their order.
    static QStringList prikazano(F_PL_List& f, const char* polje = "Pl_Naziv") {
        const int k = f.rsZ().indeksPolja(QLatin1String(polje));
        QStringList r;
        for (int i = 0; i < f.brojRedova(); ++i)
            r << f.grid()->model()->index(i, k).data(Qt::EditRole).toString();
        return r;
    }
    QStringList sifre() {
        QStringList r;
        RecordSet rs =
            Sql::upit(db(), S("SELECT Pl_Naziv, Pl_Sifra FROM Pravna_Lica ORDER BY Pl_Naziv"));
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            r << rs.value(0).toString() + QLatin1Char('=') + rs.value(1).toString();
        return r;
    }

    int kupci_ = 0, banke_ = 0, doo_ = 0, nis_ = 0, bor_ = 0;
    int partnera_ = 0;
    test::TestRukovalac poruke;
};

// The selection and the typed filter narrow the list together; hiding the frame lists every
// partner, and the selection is back at the next change of a box.
TEST_F(RegistarPLDb, SelekcijaITekstualniFilter) {
    partner("Alfa", kupci_, nis_);
    partner("Beta", kupci_, bor_);
    partner("Gama", banke_, nis_);
    partner("Alfabet", kupci_, nis_, doo_);
    partner("Omega", 0, nis_);
    F_PL_List f;
    f.Show();
    const QStringList sve{S("Alfa"), S("Alfabet"),    S("Beta"),
                          S("Gama"), S("Moja firma"), S("Omega")};
    ASSERT_EQ(prikazano(f), sve);

    struct Slucaj {
        int vpl, vpr, mes;
        QString naziv;
        QStringList vidi;
    };
    const std::vector<Slucaj> slucajevi = {
        {kupci_, 0, nis_, {}, {S("Alfa"), S("Alfabet")}},
        {kupci_, 0, nis_, S("bet"), {S("Alfabet")}},
        {kupci_, doo_, 0, {}, {S("Alfabet")}},
        {0, 0, nis_, S("a"), {S("Alfa"), S("Alfabet"), S("Gama"), S("Omega")}},
        {0, 0, bor_, S("alf"), {}},
        {banke_, 0, 0, S("g"), {S("Gama")}},
        {0, 0, 0, S("ta"), {S("Beta")}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv.toStdString() + " " + std::to_string(s.vpl) + "/" +
                     std::to_string(s.mes));
        f.txtFilter(2)->setText(s.naziv);
        f.PostaviSelekciju(s.vpl, s.vpr, 0, s.mes);
        EXPECT_EQ(prikazano(f), s.vidi);
        f.txtFilter(2)->clear();
        f.txtFilter(2)->setText(s.naziv);
        EXPECT_EQ(prikazano(f), s.vidi);
    }

    f.txtFilter(2)->clear();
    f.PostaviSelekciju(kupci_, 0, 0, nis_);
    QTest::keyClick(&f, Qt::Key_F11);
    EXPECT_EQ(prikazano(f), sve);
    QTest::keyClick(&f, Qt::Key_F11);
    EXPECT_EQ(prikazano(f), sve);
    f.txtFilter(0)->setText(S("x"));
    EXPECT_EQ(prikazano(f), (QStringList{S("Alfa"), S("Alfabet")}));

    // The print's description lines, numbered in the order of the criteria.
    RecordSet l = F_Pl_Sel::OpisSelekcije(kupci_, 0, 0, nis_);
    QStringList linije;
    for (l.MoveFirst(); !l.Eof(); l.MoveNext())
        linije << QStringLiteral("%1 %2 %3")
                      .arg(l.value(S("Rbr")).toInt())
                      .arg(l.value(S("Labela")).toString(), l.value(S("Tekst")).toString());
    EXPECT_EQ(linije,
              (QStringList{S("1 Vrsta pravnog lica: Kupci"), QString::fromUtf8("2 Mesto: Niš")}));
    l = F_Pl_Sel::OpisSelekcije(kupci_, doo_, 0, 0);
    l.MoveLast();
    EXPECT_EQ(l.value(S("Labela")).toString(), QString::fromUtf8("Vrsta Preduzeća:"));
    EXPECT_EQ(l.value(S("Tekst")).toString(), S("DOO"));
    EXPECT_TRUE(poruke.poruke.empty());
}

// F10 opens the selection; the subkind waits for a kind; "Selektuj" takes the criteria,
// "Izlaz" leaves the list as it was.
TEST_F(RegistarPLDb, DijalogSelekcije) {
    partner("Alfa", kupci_, nis_);
    partner("Alfabet", kupci_, nis_, doo_);
    partner("Gama", banke_, nis_);
    F_PL_List f;
    f.Show();
    // A chooser answers by its search box and "Odaberi".
    const auto odaberi = [](const char* tekst) {
        return [tekst](QWidget& w) {
            w.findChild<QLineEdit*>(S("txtNaziv"))->setText(QLatin1String(tekst));
            klikni(w, "cmdOdaberi");
        };
    };
    test::ModalniOdgovori odgovori({[&](QWidget& sel) {
                                        klikni(sel, "cmdVpr");  // no kind yet: nothing opens
                                        klikni(sel, "cmdVpl");
                                        klikni(sel, "cmdVpr");
                                        EXPECT_EQ(sel.findChild<QLabel*>(S("lblVpl"))->text(),
                                                  S("Kupci"));
                                        klikni(sel, "cmdSelektuj");
                                    },
                                    odaberi("Kupci"), odaberi("DOO")});
    QTest::keyClick(&f, Qt::Key_F10);
    EXPECT_EQ(odgovori.prikazane, (std::vector<QString>{S("F_Pl_Sel"), S("F_PL_Izbor_Vrste"),
                                                        S("F_PL_Izbor_PodVrste")}));
    EXPECT_EQ(f.lngVplId, kupci_);
    EXPECT_EQ(f.lngVprId, doo_);
    EXPECT_EQ(prikazano(f), QStringList{S("Alfabet")});

    // Opening again shows the criteria; "Izlaz" changes nothing, "Poni{ti uslov" + "Selektuj"
    // clears.
    odgovori.koraci = {[&](QWidget& sel) {
        EXPECT_EQ(sel.findChild<QLabel*>(S("lblVpr"))->text(), S("DOO"));
        klikni(sel, "cmdSve");
        klikni(sel, "cmdIzlaz");
    }};
    f.mnuSelekcija_Click();
    EXPECT_EQ(prikazano(f), QStringList{S("Alfabet")});
    odgovori.koraci = {[&](QWidget& sel) {
        klikni(sel, "cmdSve");
        klikni(sel, "cmdSelektuj");
    }};
    f.mnuSelekcija_Click();
    EXPECT_EQ(f.brojRedova(), 4);
}

// After a delete the first row with a greater Pl_Id is current, the last row when there is none;
// a failed delete keeps the list and says so.
TEST_F(RegistarPLDb, TekuciRedPosleBrisanja) {
    const int c = partner("C", 0, 0);
    const int a = partner("A", 0, 0);
    partner("D", 0, 0);
    const int b = partner("B", 0, 0);
    F_PL_List f;
    f.Show();
    ASSERT_EQ(prikazano(f), (QStringList{S("A"), S("B"), S("C"), S("D"), S("Moja firma")}));
    struct Slucaj {
        int brisi;
        QString tekuci;
    };
    // In name order: A(a) B(b) C(c) D(d) Moja firma(1); a < d < b.
    const std::vector<Slucaj> slucajevi = {{c, S("A")}, {b, S("Moja firma")}, {a, S("D")}};
    for (const Slucaj& s : slucajevi) {
        const int r = prikazano(f, "Pl_Id").indexOf(QString::number(s.brisi));
        ASSERT_GE(r, 0);
        f.PostaviRed(r);
        poruke.odgovori = {modOpsti::IzlazDa};
        QTest::keyClick(&f, Qt::Key_F7);
        EXPECT_FALSE(prikazano(f, "Pl_Id").contains(QString::number(s.brisi)));
        EXPECT_EQ(f.vrednost(S("Pl_Naziv")).toString(), s.tekuci) << s.brisi;
    }

    // "Ne" deletes nothing; a failing delete says "Neuspe{no brisanje" and keeps the row.
    f.Prvi();
    poruke.odgovori = {7};
    f.Komanda(S("Brisi"));
    EXPECT_EQ(f.brojRedova(), 2);
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa};
    TestKuka::postavi(1);
    f.Komanda(S("Brisi"));
    TestKuka::postavi(0);
    EXPECT_EQ(f.brojRedova(), 2);
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().naslov, S("Pravno lice"));
    EXPECT_EQ(poruke.poruke.back().tekst, S("Neuspe{no brisanje"));
}

// Renumbering gives the listed partners 00001, 00002, ... in the order shown, in one
// transaction: a failure at any step leaves every code as it was and is reported; so does a code
// a partner not listed holds.
TEST_F(RegistarPLDb, ResifriranjeUJednojTransakciji) {
    Sql::izvrsi(db(), S("UPDATE Pravna_Lica SET Pl_Sifra = '00009' WHERE Pl_Id = 1"));
    partner("Beta", 0, 0);
    partner("Alfa", 0, 0);
    partner("Delta", 0, 0);
    partner("Bravo", 0, 0);
    F_PL_List f;
    f.Show();
    f.txtFilter(2)->setText(S("b"));
    ASSERT_EQ(prikazano(f), (QStringList{S("Beta"), S("Bravo")}));

    const QString pre = test::otisakTabela(db(), {S("Pravna_Lica")});
    bool uspeh = false;
    int n = 1;
    for (; n < 30 && !uspeh; ++n) {
        f.Sortiraj(S("Pl_Naziv"));  // the reload forgets the sort; descending again
        ASSERT_EQ(prikazano(f), (QStringList{S("Bravo"), S("Beta")}));
        poruke.poruke.clear();
        poruke.odgovori = {modOpsti::IzlazDa};
        TestKuka::postavi(n);
        f.mnuResifriranje_Click();
        TestKuka::postavi(0);
        uspeh = test::otisakTabela(db(), {S("Pravna_Lica")}) != pre;
        if (!uspeh) {
            EXPECT_GE(poruke.poruke.size(), 2u) << n;  // the question and the error
        }
    }
    ASSERT_TRUE(uspeh);
    EXPECT_GT(n, 6);  // the guard, four statements and the commit could each fail
    EXPECT_EQ(sifre(), (QStringList{S("Alfa=x2"), S("Beta=00002"), S("Bravo=00001"), S("Delta=x3"),
                                    S("Moja firma=00009")}));

    // Read again (the armed hook may have stopped the reload), in name order: the two exchange
    // their codes.
    f.UcitajINadji(0);
    ASSERT_EQ(prikazano(f), (QStringList{S("Beta"), S("Bravo")}));
    poruke.odgovori = {modOpsti::IzlazDa};
    f.mnuResifriranje_Click();
    EXPECT_EQ(sifre(), (QStringList{S("Alfa=x2"), S("Beta=00001"), S("Bravo=00002"), S("Delta=x3"),
                                    S("Moja firma=00009")}));

    // "Ne" changes nothing.
    poruke.odgovori = {7};
    f.txtFilter(2)->clear();
    const QString posle = test::otisakTabela(db(), {S("Pravna_Lica")});
    f.mnuResifriranje_Click();
    EXPECT_EQ(test::otisakTabela(db(), {S("Pravna_Lica")}), posle);

    // Delta alone would take Beta's 00001: refused and told, nothing changes.
    f.txtFilter(2)->setText(S("d"));
    ASSERT_EQ(prikazano(f), QStringList{S("Delta")});
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa};
    f.mnuResifriranje_Click();
    EXPECT_EQ(test::otisakTabela(db(), {S("Pravna_Lica")}), posle);
    EXPECT_GE(poruke.poruke.size(), 2u);  // the question and the error
}

// A code that does not fit the column is refused on both engines alike.
TEST_F(RegistarPLDb, PredugackaSifraSeOdbija) {
    const int a = partner("A", 0, 0);
    const QString pre = test::otisakTabela(db(), {S("Pravna_Lica")});
    EXPECT_FALSE(DBAccess().RunSP(
        S("s_PL_Izmeni_Sifru"),
        {modOpsti::NapraviParametar(S("@PlId"), AdoTip::adInteger, 4, a),
         modOpsti::NapraviParametar(S("@Sifra"), AdoTip::adVarWChar, 6, S("100000"))}));
    EXPECT_EQ(test::otisakTabela(db(), {S("Pravna_Lica")}), pre);
    EXPECT_EQ(poruke.poruke.size(), 1u);
}

// The rights of the menu process: without the add right F5 opens nothing and says why, with the
// change right F6 opens the card.
TEST_F(RegistarPLDb, PravaProcesa) {
    partner("Alfa", 0, 0);
    PravaSesije::Ponisti();
    PodaciProcesa proces;
    proces.naziv = proces.sistemskoIme = S("Pravna lica");
    proces.metod = S("Show");
    proces.rbrMeni = 1;
    const int procId = clsProcesi().Dodaj(proces);
    clsPravaPristupa prava;
    const int ppId = prava.Dodaj(procId, 1, 0);
    PravaProcesa p;
    p.lista = p.izmeni = p.vidi = true;
    ASSERT_TRUE(prava.Izmeni(ppId, p));
    sesija().lngProcId = procId;
    F_PL_List f;
    f.Show();
    test::ModalniOdgovori odgovori;
    QTest::keyClick(&f, Qt::Key_F5);
    f.Komanda(S("Dodaj"));
    QTest::keyClick(&f, Qt::Key_F7);
    EXPECT_TRUE(odgovori.prikazane.empty());
    // Each refused key says so, and nothing else is asked (not even the delete question).
    ASSERT_EQ(poruke.poruke.size(), 3u);
    for (const auto& m : poruke.poruke) EXPECT_EQ(m.tekst, S("Nemate pravo na ovu opciju!"));
    QTest::keyClick(&f, Qt::Key_F6);
    ASSERT_FALSE(odgovori.prikazane.empty());
    EXPECT_EQ(odgovori.prikazane.front(), S("F_PL_Det"));
    PravaSesije::Ponisti();
}

}  // namespace

#undef S
