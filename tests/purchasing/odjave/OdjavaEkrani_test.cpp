// The sign-off screens: the register's rows (the consignor as "PL:"/"FL:", the selection as a
// predicate), the three delete questions, an item from the chooser with the header's sums, the
// grid's typed cells (a rebate of 100 refused), and the header dialog's checks in their order
// with the value read in the Serbian form.
#include "core/modOpsti.h"
#include "purchasing/odjave/F_Zuk_Odjava_Det.h"
#include "purchasing/odjave/F_Zuk_Odjava_Lista.h"
#include "purchasing/odjave/F_Zuk_Odjava_Sel.h"
#include "stock/izbor/F_Slg_Izbor_Za_Odjavu.h"
#include "tests/purchasing/odjave/OdjaveDb.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace zorel;

namespace {

// These tests run the sign-off register and its header dialog against a real test database,
// without a user. Sign-offs and items are made through the base fixture's helpers, modal dialogs
// are answered by callbacks queued in ModalniOdgovori, and message boxes take their answers from
// `poruke.odgovori` and leave their texts in `poruke.poruke`. Answers must therefore be queued
// before the command that asks. Results are read from the form's current row and, for deletes and
// sums, from the tables too.
class OdjavaEkraniDb : public test::OdjaveDb {
  protected:
    // Reads the current row, so the caller must have a row to stand on; an empty field comes back
    // as 0.
    static double broj(const RecordSet& rs, const char* polje) {
        return rs.value(QLatin1String(polje)).toDouble();
    }
    test::SrpskiLokalUTestu lokal;
    test::TestRukovalac poruke;
};

TEST_F(OdjavaEkraniDb, ListaISelekcija) {
    // The two sign-offs differ in date, consignor and posted flag, so that each of these can be
    // told apart by a selection below.
    const int z1 = odjava(1, s("0001/26K"), test::danOdjave(2026, 3, 1));
    odjava(2, s("0002/26K"), test::danOdjave(2026, 5, 1), true);
    // The flag is written straight to the table, so it must be set before the register loads.
    Sql::izvrsi(db(), s("UPDATE Zuk_Odjava SET Zuo_Proknjizeno = -1 WHERE Zuo_Id = :z"),
                {{s("z"), z1}});
    F_Zuk_Odjava_Lista f;
    f.Ucitaj();
    ASSERT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.vrednost(s("Dobavljac")).toString(), s("PL:Komitent d.o.o."));
    f.Zadnji();
    EXPECT_EQ(f.vrednost(s("Dobavljac")).toString(), s("FL:Petrovi} Marko"));
    EXPECT_EQ(f.tekstStatusa(), s("2-i od 2"));

    // Fields a row doesn't name keep their defaults and set no bound. With sign-offs of 1 March
    // and 1 May, a start of 1 April leaves one; 1 March as both start and end still finds the
    // first, so both bounds are inclusive.
    struct Slucaj {
        SelekcijaOdjava sel;
        int redova;
    } const slucajevi[] = {
        {{}, 2},
        {{.od = test::danOdjave(2026, 4, 1)}, 1},
        {{.od = test::danOdjave(2026, 3, 1), .doDana = test::danOdjave(2026, 3, 1)}, 1},
        {{.proknjizeno = SelekcijaOdjava::Neproknjizene}, 1},
        {{.proknjizeno = SelekcijaOdjava::Proknjizene}, 1},
        {{.zlgId = lager + 100}, 0},
        {{.zlgId = lager}, 2},
    };
    for (const Slucaj& c : slucajevi) {
        f.selekcija = c.sel;
        // A new selection shows only after a reload. The last case leaves both rows listed, which
        // the check after the loop relies on.
        f.Ucitaj();
        EXPECT_EQ(f.brojRedova(), c.redova);
    }
    // "Izlaz" changes nothing.
    test::ModalniOdgovori modalni(
        {[](QWidget& w) { dynamic_cast<F_Zuk_Odjava_Sel&>(w).cmdIzlaz_Click(); }});
    // The callback must be queued before this call, which opens the dialog; its reference cast
    // throws if another dialog appears.
    f.Selekcija();
    EXPECT_EQ(f.brojRedova(), 2);
}

// Three "Da" delete the sign-off with its items; any "Ne" stops with nothing deleted.
TEST_F(OdjavaEkraniDb, BrisanjeTriPitanja) {
    const int zuo = odjava(1, s("1"));
    ASSERT_GT(stavka(zuo, a, 1, 2), 0);
    F_Zuk_Odjava_Lista f;
    f.Ucitaj();
    // `ne` is the number of "Da" given before the "Ne": for 2 the answers are Da, Da, Ne and three
    // questions are counted. The last round's messages are kept for the text checks below.
    for (int ne = 0; ne < 3; ++ne) {
        poruke.poruke.clear();
        poruke.odgovori.clear();
        for (int i = 0; i < ne; ++i) poruke.odgovori.push_back(modOpsti::IzlazDa);
        poruke.odgovori.push_back(modOpsti::IzlazNe);
        f.Komanda(s("Brisi"));
        EXPECT_EQ(poruke.poruke.size(), std::size_t(ne + 1));
        EXPECT_EQ(f.brojRedova(), 1);
    }
    EXPECT_EQ(poruke.poruke[1].tekst,
              s("CELA odjava }e biti obrisana!!! Jeste li STVARNO sigurni!!?"));
    EXPECT_EQ(poruke.poruke[2].tekst, s("Jeste li U@ASNO STVARNO sigurni?"));
    EXPECT_EQ(poruke.poruke[2].naslov, s("Odjava komitentu"));
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa, modOpsti::IzlazDa};
    f.Komanda(s("Brisi"));
    EXPECT_EQ(f.brojRedova(), 0);
    // The items are counted in their table, since the register's row count proves only that the
    // header is gone.
    EXPECT_EQ(Sql::skalar(db(), s("SELECT COUNT(*) FROM Suk_Odjava")).toInt(), 0);
}

// One article from the chooser becomes an item at the chooser's quantity and prices; typed
// cells change the item and the header's sums; a rebate of 100 is refused.
TEST_F(OdjavaEkraniDb, StavkeIzIzboraIIzGrida) {
    odjava(1, s("1"));
    F_Zuk_Odjava_Lista f;
    f.Ucitaj();
    {
        // The chooser asks for the day first, while it opens.
        test::ModalniOdgovori modalni({[](QWidget&) {},
                                       [&](QWidget& w) {
                                           auto& izbor = dynamic_cast<F_Slg_Izbor_Za_Odjavu&>(w);
                                           izbor.rez.Rob_Id = a;
                                           // 3.333 x 99.99 = 333.26667, stored as 333.27. The
                                           // selling sum is expected unrounded, 3.333 x 120.01 =
                                           // 399.99333, and the tolerance is tight enough to tell
                                           // the two apart.
                                           izbor.rez.Kolicina = 3.333;
                                           izbor.rez.Neto_cen = 99.99;
                                           izbor.rez.Rob_Cena = 120.01;
                                           izbor.rez.Rabat = 10;
                                           izbor.accept();
                                       }});
        f.DodajStavku();
    }
    RecordSet& st = f.rsStavke();
    ASSERT_EQ(st.RecordCount(), 1);
    EXPECT_NEAR(broj(st, "Suo_Vrednost"), 333.27, 1e-9);
    EXPECT_NEAR(f.vrednost(s("Zuo_Nabavna_Vrednost")).toDouble(), 333.27, 1e-9);
    EXPECT_NEAR(f.vrednost(s("Zuo_Prodajna_Vrednost")).toDouble(), 3.333 * 120.01, 1e-9);

    // The cases build on one another, so their order matters: 2.5 x 99.99 = 249.975 gives 249.98,
    // the refused rebate leaves that sum, and an emptied price brings it to 0.
    struct Slucaj {
        const char* polje;
        QVariant vrednost;
        double nabavna;
        const char* poruka;  // nullptr: saved
    } const slucajevi[] = {
        {"Suo_Kolicina", 2.5, 249.98, nullptr},
        {"Suo_Rabat", 100.0, 249.98, "Rabat mora biti manji od 100!"},
        {"Suo_Pros_Cen", QVariant(), 0, nullptr},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.polje);
        poruke.poruke.clear();
        RecordSet& rs = f.rsStavke();
        rs.MoveFirst();
        rs.setValue(QLatin1String(c.polje), c.vrednost);
        rs.Update();
        // Writing to the record set stands in for typing; this call then runs the register's own
        // handling of the changed cell.
        f.IzmenaCelije(f.kolonaStavke(c.polje));
        EXPECT_NEAR(f.vrednost(s("Zuo_Nabavna_Vrednost")).toDouble(), c.nabavna, 1e-9);
        EXPECT_NEAR(Sql::skalar(db(), s("SELECT Zuo_Vrednost FROM Zuk_Odjava")).toDouble(),
                    c.nabavna, 1e-9);
        if (c.poruka) {
            ASSERT_FALSE(poruke.poruke.empty());
            EXPECT_EQ(poruke.poruke.back().tekst, QLatin1String(c.poruka));
            // The refused 100 must not stay in the grid: the chooser's rebate of 10 is back.
            EXPECT_NEAR(broj(f.rsStavke(), "Suo_Rabat"), 10, 1e-9);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
        }
    }
}

// The checks in their order, a value that is no number refused, a typed 1.234,56 stored, the
// note's 7-bit letters saved as Unicode.
TEST_F(OdjavaEkraniDb, DijalogProvere) {
    F_Zuk_Odjava_Det f;
    // Mode 2 is a new sign-off and must be set before loading, which then proposes the ordinal and
    // number; with no sign-offs yet these are the first ones.
    f.EditMod = 2;
    f.Ucitaj();
    auto* rbr = f.findChild<QLineEdit*>(s("txtRbr"));
    auto* brDok = f.findChild<QLineEdit*>(s("txtBrDok"));
    auto* vrednost = f.findChild<QLineEdit*>(s("txtVrednost"));
    EXPECT_EQ(rbr->text(), s("1"));
    EXPECT_EQ(brDok->text(), s("0001/26K"));
    // Returns the last message of this save alone, or an empty text if nothing was said. Each step
    // below mends only the field just refused, so the next check in the order is reached.
    const auto snimi = [&] {
        poruke.poruke.clear();
        f.findChild<QPushButton*>(s("cmdSnimi"))->click();
        return poruke.poruke.empty() ? QString() : poruke.poruke.back().tekst;
    };
    rbr->clear();
    EXPECT_EQ(snimi(), s("Redni broj niste uneli !"));
    rbr->setText(s("5"));
    brDok->clear();
    EXPECT_EQ(snimi(), s("Broj dokumenta niste uneli !"));
    brDok->setText(s("0005/26K"));
    EXPECT_EQ(snimi(), s("Lager niste uneli !"));
    {
        test::ModalniOdgovori modalni({[&](QWidget& w) {
            // The choice is handed over as dynamic properties, so the callback needs no knowledge
            // of the chooser's class.
            w.setProperty("Zlg_Id", lager);
            w.setProperty("Zlg_Naziv", s("Prodavnica"));
            if (auto* d = qobject_cast<QDialog*>(&w)) d->accept();
        }});
        f.findChild<QPushButton*>(s("cmdZlg"))->click();
    }
    EXPECT_EQ(snimi(), s("Dobavlja~a niste uneli !"));
    // The tag holds the consignor's kind and id in one text, such as "FL7" for id 7. Setting it
    // skips the chooser; the prefix decides which of the two ids is saved, and the other stays 0.
    f.findChild<QLabel*>(s("lblPL"))->setProperty("Tag", QString(s("FL") + QString::number(fl)));
    vrednost->setText(s("12x"));
    EXPECT_EQ(snimi(), s("Neispravna vrednost !"));
    vrednost->setText(s("1.234,56"));
    f.findChild<QPlainTextEdit*>(s("txtNapomena"))->setPlainText(s("Ka{ika i ~a{a"));
    EXPECT_EQ(snimi(), QString());
    ASSERT_GT(f.Zuo_Id, 0);
    clsZukOdjava z;
    // A fresh object loads the row, so the checks see what was stored and not what the dialog
    // still holds.
    ASSERT_TRUE(z.PostaviSvojstva(f.Zuo_Id));
    EXPECT_EQ(z.lngFlId, fl);
    EXPECT_EQ(z.lngPlId, 0);
    EXPECT_EQ(z.strBrdok, s("0005/26K"));
    EXPECT_EQ(z.strNapomena, QString::fromUtf8("Kašika i čaša"));
    // The typed value stands because the sign-off has no items from which a sum would replace it.
    EXPECT_NEAR(Sql::skalar(db(), s("SELECT Zuo_Vrednost FROM Zuk_Odjava")).toDouble(), 1234.56,
                1e-9);
}

}  // namespace
