/*
 * Runs the article groups against a test database at three levels: the class clsGrp, the tree
 * register F_Grp_List with its dialog F_Grp_Det, and the chooser F_Grp_Izbor. Groups are written
 * through clsGrp::Dodaj with firm 1 active, and the trees are then compared as text built from
 * node keys. Messages land in poruke, where a test also puts the answer to a question before it
 * gives the command that asks. Procedures replaced in the shared catalog are registered again
 * after the test.
 */
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "masterdata/klasifikacija/F_Grp_Det.h"
#include "masterdata/klasifikacija/F_Grp_Izbor.h"
#include "masterdata/klasifikacija/F_Grp_List.h"
#include "masterdata/klasifikacija/StabloGrupa.h"
#include "masterdata/klasifikacija/clsGrp.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace zorel::masterdata::klasifikacija {
// Declared here by hand so that the tests can register the group procedures again after replacing
// one. A changed name or parameter list has to be followed here, or the link fails.
void registrujProcedure();
}

using namespace zorel;
using test::deo;
using test::klikni;

namespace {

// The tree as text: each node's key, its children in brackets.
QString oblik(const QTreeWidgetItem* c) {
    QString s = klasifikacija::kljucCvora(c);
    if (c->childCount() == 0) return s;
    QStringList deca;
    for (int i = 0; i < c->childCount(); ++i) deca << oblik(c->child(i));
    return s + QLatin1Char('[') + deca.join(QLatin1Char(' ')) + QLatin1Char(']');
}
// Roots are joined by a blank, as children are: G1 with child G2, followed by root G3, gives
// "G1[G2] G3".
QString oblik(const QTreeWidget* t) {
    QStringList r;
    for (int i = 0; i < t->topLevelItemCount(); ++i) r << oblik(t->topLevelItem(i));
    return r.join(QLatin1Char(' '));
}

// The iterator walks the whole tree, so a node is found at any depth. A missing key records a
// failure but does not end the test, and the caller gets null.
QTreeWidgetItem* cvor(QTreeWidget* t, const QString& kljuc) {
    for (QTreeWidgetItemIterator i(t); *i; ++i)
        if (klasifikacija::kljucCvora(*i) == kljuc) return *i;
    ADD_FAILURE() << "no node " << kljuc.toStdString();
    return nullptr;
}

class GrupeDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        test::dodajFirmu(db(), 2);
        // Firm 1 is active for the whole test; firm 2 exists so that a test can add groups the
        // lists of firm 1 must leave out.
        komId_ = std::make_unique<ZadrziVrednost<int>>(sesija().lngKomId, 1);
    }
    void TearDown() override {
        // The hold on the session's firm is released before the base class takes down what it set
        // up.
        komId_.reset();
        {
            // The catalog is shared, so a procedure replaced with zameni would stay for the next
            // test. TearDown also runs after a failed ASSERT, which is why the procedures are put
            // back here.
            Zamene zamene;
            masterdata::klasifikacija::registrujProcedure();
        }
        BazaTest::TearDown();
    }
    // A group of the active firm (kind 0) written as the class writes it.
    int grupa(const QString& naziv, int trId, int roditelj, int rbr = 1, int tip = 0) {
        // 0 as trId means no type and 0 as roditelj means a root. The kind tip is 0 for a group
        // and 1 for a category.
        clsGrp g;
        g.lngTip = tip;
        g.lngTrId = trId;
        g.lngGrpIdRoditelj = roditelj;
        g.lngRbr = rbr;
        g.strNaziv = naziv;
        const int id = g.Dodaj();
        EXPECT_GT(id, 0);
        return id;
    }
    // Node key of a group; type nodes have T before their id instead, as in T13.
    QString g(int id) const { return QStringLiteral("G%1").arg(id); }

    std::unique_ptr<ZadrziVrednost<int>> komId_;
    test::TestRukovalac poruke;
};

TEST_F(GrupeDb, ListeLookupiINulaKaoNull) {
    const int hrana = grupa(QStringLiteral("Hrana"), 13, 0, 1);
    const int mleko = grupa(QStringLiteral("Mleko"), 13, hrana, 2);
    const int bez = grupa(QStringLiteral("O'Neil"), 0, 0, 3);
    {
        // The other firm is active just inside this block, so the group written here belongs to
        // firm 2.
        ZadrziVrednost<int> druga(sesija().lngKomId, 2);
        grupa(QStringLiteral("Tudja"), 13, 0, 1);
    }
    RecordSet rs = Sql::upit(
        db(), QStringLiteral("SELECT Tr_Id, Grp_Id_Roditelj FROM Grupe_Roba WHERE Grp_Id = :id"),
        {{QStringLiteral("id"), bez}});
    // isNull is asked on the raw column because toInt gives 0 for Null too and would not tell the
    // two apart.
    EXPECT_TRUE(rs.Fields(0).isNull());
    EXPECT_TRUE(rs.Fields(1).isNull());

    clsGrp c;
    c.NapuniListu();
    EXPECT_EQ(c.rsLista.RecordCount(), 3);  // the active firm's only
    // The filter leaves one row in view. The refill below must not inherit it, since two rows are
    // expected there.
    c.rsLista.setFilter(QStringLiteral("Grp_Id = %1").arg(bez));
    EXPECT_EQ(c.rsLista.value(QStringLiteral("Roditelj")).toInt(), 0);
    // Leaves only: the group with a subgroup is left out.
    c.NapuniListuZaIzbor();
    QList<int> listovi;
    for (c.rsLista.MoveFirst(); !c.rsLista.Eof(); c.rsLista.MoveNext())
        listovi << c.rsLista.value(QStringLiteral("Grp_Id")).toInt();
    EXPECT_EQ(listovi, (QList<int>{mleko, bez}));
    c.NapuniListu({.redBr = 2});
    EXPECT_EQ(c.rsLista.RecordCount(), 1);

    EXPECT_TRUE(c.ImaPodgrupa(hrana));
    EXPECT_FALSE(c.ImaPodgrupa(mleko));
    EXPECT_EQ(c.NadjiPoNazivu(QStringLiteral("O'Neil")), bez);
    EXPECT_GT(c.NadjiPoNazivu(QStringLiteral("Tudja")), 0);  // any firm's
    // The percent sign is looked up as plain text; taken as a pattern it would match any name.
    EXPECT_EQ(c.NadjiPoNazivu(QStringLiteral("%")), -1);
    EXPECT_EQ(c.NadjiPoNazivuINadgrupi(QStringLiteral("Mleko"), hrana), mleko);
    EXPECT_EQ(c.NadjiPoNazivuINadgrupi(QStringLiteral("Mleko"), 0), -1);
    // Parent 0 has to find a row whose parent is stored as Null, which a plain SQL comparison with
    // 0 would not match.
    EXPECT_EQ(c.NadjiPoNazivuINadgrupi(QStringLiteral("Hrana"), 0), hrana);
    ASSERT_TRUE(c.PostaviInicijalneVrednosti());
    // The ordinals in use are 1, 2 and 3.
    EXPECT_EQ(c.lngRbr, 4);
    c.strNaziv = QStringLiteral("  ");
    EXPECT_EQ(c.Dodaj(), 0);
    EXPECT_EQ(poruke.poruke.back().tekst, QStringLiteral("Naziv grupe je obavezan za unos!"));
    // The blank name is refused before the row is looked for, hence 0. With a valid name the
    // missing row itself is the error, hence -1.
    EXPECT_EQ(c.Izmeni(999999), 0);
    c.strNaziv = QStringLiteral("Nema je");
    EXPECT_EQ(c.Izmeni(999999), -1);
}

// The register: types in their order, under each its groups by creation with their subgroups
// depth first; a root group without a type shows nowhere.
TEST_F(GrupeDb, StabloRegistraIBrisanje) {
    // B has ordinal 5 and A has 1, yet B is expected first: creation decides the order, not the
    // ordinal.
    const int b = grupa(QStringLiteral("B"), 13, 0, 5);
    const int a = grupa(QStringLiteral("A"), 13, 0, 1);
    const int b1 = grupa(QStringLiteral("B1"), 13, b, 2);
    const int b11 = grupa(QStringLiteral("B11"), 13, b1, 3);
    const int u = grupa(QStringLiteral("U"), 1, 0, 4);
    grupa(QStringLiteral("Bez tipa"), 0, 0, 6);
    grupa(QStringLiteral("Kategorija"), 13, 0, 7, 1);
    F_Grp_List l;
    l.Show();
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Grupe roba"));
    // Types without groups stay as bare nodes (T2, T3), and the category of type 13 does not show.
    EXPECT_EQ(
        oblik(l.stablo()),
        QStringLiteral("T1[%1] T2 T3 T13[%2[%3[%4]] %5]").arg(g(u), g(b), g(b1), g(b11), g(a)));

    // A refused delete keeps the node; a delete takes the node with those below it.
    l.stablo()->setCurrentItem(cvor(l.stablo(), g(b1)));
    // The procedure now throws, and the register has to turn that into a message and leave its
    // tree alone.
    KatalogProcedura::zameni(QStringLiteral("s_Grupe_Roba_Brisi"), [](PozivProcedure&) {
        throw Greska(QStringLiteral("test"), QStringLiteral("odbijeno"));
    });
    poruke.odgovori = {modOpsti::IzlazDa};
    l.Komanda(QStringLiteral("Brisi"));
    EXPECT_EQ(poruke.poruke.back().tekst, QStringLiteral("Neuspe{no brisanje"));
    {
        Zamene zamene;
        masterdata::klasifikacija::registrujProcedure();
    }
    poruke.odgovori = {modOpsti::IzlazDa};
    l.Komanda(QStringLiteral("Brisi"));
    // B1 is still the current node after the refusal, so the second command deletes it without a
    // new selection.
    EXPECT_EQ(oblik(l.stablo()), QStringLiteral("T1[%1] T2 T3 T13[%2 %3]").arg(g(u), g(b), g(a)));
    EXPECT_TRUE(clsGrp().PostaviSvojstva(b11));  // only the group itself is deleted
    l.close();
}

// A subgroup added under a group takes its type and the next ordinal of that type.
TEST_F(GrupeDb, PodgrupaNasledjujeTip) {
    const int roditelj = grupa(QStringLiteral("Pica"), 2, 0, 7);
    grupa(QStringLiteral("Kategorija"), 2, 0, 9, 1);  // categories of the type count too
    grupa(QStringLiteral("Drugi tip"), 13, 0, 40);
    F_Grp_List l;
    l.Show();
    l.stablo()->setCurrentItem(cvor(l.stablo(), g(roditelj)));
    int novi = 0;
    // The handler must be in place before the command, because the dialog opens and closes inside
    // Komanda. It keeps the new id in novi for the checks that follow.
    test::ModalniOdgovori m({[&](QWidget& w) {
        auto& f = static_cast<F_Grp_Det&>(w);
        EXPECT_EQ(deo<QLabel>(f, QStringLiteral("lblTipRobe"))->property("Tag").toString(),
                  QStringLiteral("2"));
        EXPECT_EQ(deo<QLabel>(f, QStringLiteral("lblTipRobe"))->text(),
                  QStringLiteral("PROIZVODI"));
        // Type 2 has ordinals 7 and 9, so 10 is next; the 40 belongs to type 13 and does not
        // count.
        EXPECT_EQ(deo<QLineEdit>(f, QStringLiteral("txtRbr"))->text(), QStringLiteral("10"));
        deo<QLineEdit>(f, QStringLiteral("txtNaziv"))->setText(QStringLiteral("Sokovi"));
        klikni(f, "cmdSnimi");
        novi = f.Grp_Id;
    }});
    l.Komanda(QStringLiteral("Dodaj"));
    ASSERT_GT(novi, 0);
    EXPECT_EQ(oblik(cvor(l.stablo(), g(roditelj))),
              QStringLiteral("%1[%2]").arg(g(roditelj), g(novi)));
    clsGrp s;
    ASSERT_TRUE(s.PostaviSvojstva(novi));
    EXPECT_EQ(s.lngTrId, 2);
    EXPECT_EQ(s.lngGrpIdRoditelj, roditelj);
    EXPECT_EQ(s.lngRbr, 10);
    l.close();

    // A group whose type is cleared cannot be saved.
    F_Grp_Det f;
    // The mode and the id are set before Ucitaj, which loads the group by them.
    f.EditMod = 1;
    f.Grp_Id = novi;
    f.Ucitaj();
    klikni(f, "cmdTipRobe");
    klikni(f, "cmdSnimi");
    EXPECT_EQ(poruke.poruke.back().tekst, QStringLiteral("Tip robe niste uneli !"));
    EXPECT_NE(f.result(), QDialog::Accepted);
}

// The chooser: roots and levels by name; a group with subgroups is refused, a leaf at any
// depth is chosen; with a type only that type's groups of the kind show.
TEST_F(GrupeDb, BiracVracaSamoListove) {
    const int z = grupa(QStringLiteral("Zeleno"), 13, 0);
    const int a = grupa(QStringLiteral("Alati"), 2, 0);
    const int z2 = grupa(QStringLiteral("Povrce"), 13, z);
    const int z1 = grupa(QStringLiteral("Lisnato"), 13, z2);
    const int k = grupa(QStringLiteral("Akcija"), 13, 0, 1, 1);
    F_Grp_Izbor f;
    f.Ucitaj();
    auto* t = deo<QTreeWidget>(f, QStringLiteral("treeOj"));
    // By name the roots are Akcija, Alati, Zeleno. Without a type both kinds and all types are
    // listed.
    EXPECT_EQ(oblik(t), QStringLiteral("%1 %2 %3[%4[%5]]").arg(g(k), g(a), g(z), g(z2), g(z1)));
    t->setCurrentItem(cvor(t, g(z2)));
    f.cmdOdaberi_Click();
    EXPECT_EQ(poruke.poruke.back().tekst, QStringLiteral("Ova grupa ima podgrupe!!!"));
    EXPECT_EQ(f.Grp_Id, 0);
    EXPECT_NE(f.result(), QDialog::Accepted);
    t->setCurrentItem(cvor(t, g(z1)));
    f.cmdOdaberi_Click();
    EXPECT_EQ(f.Grp_Id, z1);
    EXPECT_EQ(f.Grp_NAZIV, QStringLiteral("Lisnato"));
    EXPECT_EQ(f.result(), QDialog::Accepted);

    F_Grp_Izbor tip;
    tip.Tr_Id = 13;
    tip.Ucitaj();
    // Alati drops out by its type 2, and Akcija, though of type 13, by its kind 1.
    EXPECT_EQ(oblik(deo<QTreeWidget>(tip, QStringLiteral("treeOj"))),
              QStringLiteral("%1[%2[%3]]").arg(g(z), g(z2), g(z1)));

    // "Unos nove grupe roba" on an empty tree adds a root group at once.
    F_Grp_Izbor prazan;
    prazan.Tr_Id = 9999;
    prazan.Ucitaj();
    ASSERT_EQ(deo<QTreeWidget>(prazan, QStringLiteral("treeOj"))->topLevelItemCount(), 0);
    // The handler does nothing, so no group is saved; the test just needs the name of the window
    // that opened.
    test::ModalniOdgovori m({[](QWidget&) {}});
    klikni(prazan, "cmdGrupe");
    EXPECT_EQ(m.prikazane, std::vector<QString>{QStringLiteral("F_Grp_Det")});
}

}  // namespace
