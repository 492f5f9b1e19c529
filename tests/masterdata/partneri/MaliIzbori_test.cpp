#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "masterdata/partneri/F_PL_Izbor_PodVrste.h"
#include "masterdata/partneri/F_PL_Izbor_Vrste.h"
#include "masterdata/sifarnici/F_Sifarnik_Izbor.h"
#include "masterdata/sifarnici/Sifarnici.h"
#include "tests/support/BazaTest.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QLineEdit>
#include <QTableView>
#include <functional>
#include <memory>

namespace zorel::masterdata::partneri {
void registrujIzbore();
}

using namespace zorel;
using test::deo;
using test::klikni;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

class MaliIzboriDb : public test::BazaTest {
  protected:
    int dodaj(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), t(sql), v).toInt();
    }
};

QStringList kolona(QWidget& f, int k) {
    QStringList r;
    auto* g = deo<QTableView>(f, t("Z_Grid"));
    for (int i = 0; g && i < g->model()->rowCount(); ++i)
        r << g->model()->index(i, k).data().toString();
    return r;
}

// Kinds, subkinds of one kind, types: the list, the search, the choice and a cancel after it.
TEST_F(MaliIzboriDb, VrstePodvrsteTipovi) {
    Sql::izvrsi(db(), t("DELETE FROM Vrste_Pravnih_Lica"));  // the seeded kinds make way
    const int kupci =
        dodaj("INSERT INTO Vrste_Pravnih_Lica (Vpl_NAZIV) VALUES ('Kupci') RETURNING Vpl_Id");
    dodaj("INSERT INTO Vrste_Pravnih_Lica (Vpl_NAZIV) VALUES ('Banke') RETURNING Vpl_Id");
    const int druga =
        dodaj("INSERT INTO Vrste_Pravnih_Lica (Vpl_NAZIV) VALUES ('Dobavljači') RETURNING Vpl_Id");
    const int dd = dodaj(
        "INSERT INTO Podvrste_Pravnih_Lica (Vpl_Id, Vpr_NAZIV) VALUES (:v, 'D.o.o.') RETURNING "
        "Vpr_Id",
        {{t("v"), kupci}});
    dodaj(
        "INSERT INTO Podvrste_Pravnih_Lica (Vpl_Id, Vpr_NAZIV) VALUES (:v, 'A.D.') RETURNING "
        "Vpr_Id",
        {{t("v"), kupci}});
    dodaj(
        "INSERT INTO Podvrste_Pravnih_Lica (Vpl_Id, Vpr_NAZIV) VALUES (:v, 'Preduzetnik') "
        "RETURNING Vpr_Id",
        {{t("v"), druga}});
    const int jp = dodaj(
        "INSERT INTO Tipovi_Pravnih_Lica (Tpl_NAZIV, Tpl_Oznaka) VALUES ('Javno preduzeće', 'JP') "
        "RETURNING Tpl_Id");
    dodaj(
        "INSERT INTO Tipovi_Pravnih_Lica (Tpl_NAZIV, Tpl_Oznaka) VALUES ('Privatno', 'PR') "
        "RETURNING Tpl_Id");

    struct Slucaj {
        const char* ime;
        std::function<QDialog*()> napravi;
        QStringList sviNazivi;  // the first column, as listed
        const char* trazi;
        QStringList nadjeni;
        const char* id;
        int ocekivaniId;
        QStringList izlazi;  // the text outputs, with their expected values after the choice
        QStringList vrednosti;
    };
    const Slucaj kSlucajevi[] = {
        {"F_PL_Izbor_Vrste",
         [] { return new IzborOkvir(F_PL_Izbor_Vrste()); },
         {t("Banke"), t("Dobavljači"), t("Kupci")},
         "up",
         {t("Kupci")},
         "Vpl_Id",
         kupci,
         {t("Vpl_NAZIV")},
         {t("Kupci")}},
        {"F_PL_Izbor_PodVrste",
         [kupci] {
             auto* f = new IzborOkvir(F_PL_Izbor_PodVrste());
             f->setProperty("Vpl_Id", kupci);
             return f;
         },
         {t("A.D."), t("D.o.o.")},
         "o.o",
         {t("D.o.o.")},
         "Vpr_Id",
         dd,
         {t("Vpr_NAZIV")},
         {t("D.o.o.")}},
        {"F_PL_Tipovi_Izbor",
         [] { return new F_Sifarnik_Izbor(sifarnici::kTipoviPravnihLica); },
         {t("Javno preduzeće"), t("Privatno")},
         "ć",
         {t("Javno preduzeće")},
         "Tpl_Id",
         jp,
         {t("Tpl_NAZIV"), t("Tpl_Oznaka")},
         {t("Javno preduzeće"), t("JP")}},
    };
    for (const Slucaj& s : kSlucajevi) {
        SCOPED_TRACE(s.ime);
        for (const bool odustani : {false, true}) {
            std::unique_ptr<QDialog> f(s.napravi());
            EXPECT_EQ(f->objectName(), t(s.ime));
            test::ModalniOdgovori m({[&](QWidget& w) {
                EXPECT_EQ(kolona(w, 0), s.sviNazivi);
                deo<QLineEdit>(w, t("txtNaziv"))->setText(t(s.trazi));
                EXPECT_EQ(kolona(w, 0), s.nadjeni);
                if (odustani) {
                    klikni(w, "cmdOdustani");
                    return;
                }
                klikni(w, "cmdOdaberi");
            }});
            Modalno::PrikaziModalno(f.get());
            EXPECT_EQ(f->property(s.id).toInt(), odustani ? 0 : s.ocekivaniId);
            for (int i = 0; i < s.izlazi.size(); ++i)
                EXPECT_EQ(f->property(s.izlazi[i].toLatin1().constData()).toString(),
                          odustani ? QString() : s.vrednosti[i]);
        }
    }
    // Registered by name for the card.
    for (const char* ime :
         {"F_PL_Izbor_Vrste", "F_PL_Izbor_PodVrste", "F_PL_Tipovi_Izbor", "F_PL_Izbor_PJ"})
        EXPECT_TRUE(modMetod::jeRegistrovana(t(ime))) << ime;
}

// The business units: none (the buttons do nothing), then in their order with the place, and
// "Izmena PL-a" opening the partner card and showing the units as saved.
TEST_F(MaliIzboriDb, PoslovneJedinice) {
    // A stand-in card: the chooser reaches the card by name.
    modMetod::zameni(t("F_PL_Det"), {[] {
                                         auto* d = new QDialog;
                                         d->setObjectName(t("F_PL_Det"));
                                         return d;
                                     },
                                     {t("Show")}});
    const int bg = dodaj("INSERT INTO Mesta (MES_NAZIV) VALUES ('Beograd') RETURNING Mes_Id");
    const int pl = dodaj("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Alfa') RETURNING Pl_Id");
    for (const bool zaSelekciju : {false, true}) {
        SCOPED_TRACE(zaSelekciju);
        IzborOkvir f(F_PL_Izbor_PJ());
        f.setProperty("Pl_Id", pl);
        f.setProperty("blnZaSelekciju", zaSelekciju);
        test::ModalniOdgovori m({[&](QWidget& w) {
            EXPECT_EQ(f.brojRedova(), 0);
            klikni(w, "cmdOdaberi");
            EXPECT_TRUE(w.isVisible());
            klikni(w, "cmdIzmeni");
            klikni(w, "cmdOdustani");
        }});
        Modalno::PrikaziModalno(&f);
        EXPECT_EQ(m.prikazane, std::vector<QString>{t("F_PL_Izbor_PJ")});
        EXPECT_EQ(f.property("Pj_Id").toInt(), 0);
        EXPECT_FALSE(f.property("blnZaSelekciju").toBool());
    }

    for (const auto& [rbr, naziv] :
         std::vector<std::pair<int, const char*>>{{2, "Druga"}, {1, "Prva"}})
        dodaj(
            "INSERT INTO Poslovne_Jedinice (Pl_Id, Mes_Id, Pj_Red_Br, Pj_Naziv) VALUES (:p, :m, "
            ":r, :n) "
            "RETURNING Pj_Id",
            {{t("p"), pl}, {t("m"), bg}, {t("r"), rbr}, {t("n"), t(naziv)}});
    for (const bool zaSelekciju : {false, true}) {
        SCOPED_TRACE(zaSelekciju);
        IzborOkvir f(F_PL_Izbor_PJ());
        f.setProperty("Pl_Id", pl);
        f.setProperty("blnZaSelekciju", zaSelekciju);
        int kartica = 0;
        test::ModalniOdgovori m(
            {[&](QWidget& w) {
                 EXPECT_EQ(kolona(w, 0), (QStringList{t("1"), t("2")}));
                 EXPECT_EQ(kolona(w, 1), (QStringList{t("Prva"), t("Druga")}));
                 EXPECT_EQ(kolona(w, 2), (QStringList{t("Beograd"), t("Beograd")}));
                 klikni(w, "cmdIzmeni");
                 EXPECT_EQ(f.brojRedova(), 3);
                 auto* g = deo<QTableView>(w, t("Z_Grid"));
                 g->setCurrentIndex(g->model()->index(2, 0));
                 klikni(w, "cmdOdaberi");
             },
             [&](QWidget& card) {
                 EXPECT_EQ(card.property("EditMod").toInt(), 1);
                 kartica = card.property("Pl_Id").toInt();
                 dodaj(
                     "INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) "
                     "VALUES (:p, 3, 'Treca') RETURNING Pj_Id",
                     {{t("p"), pl}});
             }});
        Modalno::PrikaziModalno(&f);
        EXPECT_EQ(kartica, pl);
        EXPECT_EQ(f.property("Pj_Naziv").toString(), t("Treca"));
        Sql::izvrsi(db(), t("DELETE FROM Poslovne_Jedinice WHERE Pj_Red_Br = 3"));
    }
    {
        Zamene zamene;
        masterdata::partneri::registrujIzbore();
    }
}

}  // namespace
