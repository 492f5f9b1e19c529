#include "ui/forma/Registar.h"

#include "ui/forma/modRs.h"

#include <gtest/gtest.h>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <algorithm>
#include <cmath>

using namespace zorel;

namespace {

class F_Udeli_Lista : public Registar {
  public:
    explicit F_Udeli_Lista(bool stalne)
        : Registar({.ime = QStringLiteral("F_Udeli_Lista"),
                    .naslov = QStringLiteral("Udeli"),
                    .kolone = {{"Ud_A", "A", 1000}, {"Ud_B", "B", 2000}, {"Ud_C", "C", 3000}},
                    .filteri = {QStringLiteral("Ud_C"), QStringLiteral("ud_a")},
                    .stalneKolone = stalne,
                    .izborKolona = false}) {}

  protected:
    RecordSet Lista() override {
        RecordSet rs = RecordSet::napravi({{QStringLiteral("Ud_A"), AdoTip::adVarWChar, 10},
                                           {QStringLiteral("Ud_B"), AdoTip::adVarWChar, 10},
                                           {QStringLiteral("Ud_C"), AdoTip::adVarWChar, 10}});
        rs.dodajRed({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        rs.zavrsiUcitavanje();
        return rs;
    }
};

// Each visible column keeps its share of the grid's width (less 650 twips) at every size, and
// each filter box stays above the column of its field, as wide as it. Registers whose columns
// keep their widths leave them as declared.
TEST(RegistarUdeli, KoloneZadrzavajuUdeoIFilteriPrate) {
    for (bool stalne : {false, true}) {
        SCOPED_TRACE(stalne ? "stalne" : "udeli");
        F_Udeli_Lista r(stalne);
        r.Show();
        QTableView* g = r.grid();
        for (int sirina : {600, 900, 1400}) {
            r.resize(sirina, 500);
            const int mesta = g->width() * 15 - 650;
            // The shares of the declared widths as the grid first showed them (pixels).
            const int deklarisane[] = {1000, 2000, 3000};
            const int prve[] = {(1000 + 7) / 15, (2000 + 7) / 15, (3000 + 7) / 15};
            const double ukupno = prve[0] + prve[1] + prve[2];
            int levo = g->x() + 18;  // the record selectors: 270 twips
            std::vector<int> pocetak;
            for (int k = 0; k < 3; ++k) {
                const int ocekivana = stalne
                                          ? (deklarisane[k] + 7) / 15
                                          : (int(std::lround(mesta * (prve[k] / ukupno))) + 7) / 15;
                EXPECT_EQ(g->columnWidth(k), ocekivana) << sirina << " " << k;
                pocetak.push_back(levo);
                levo += g->columnWidth(k);
            }
            // txtFilter(0) filters Ud_C, txtFilter(1) Ud_A (field names without letter case).
            EXPECT_EQ(r.txtFilter(0)->x(), pocetak[2]) << sirina;
            EXPECT_EQ(r.txtFilter(0)->width(), g->columnWidth(2)) << sirina;
            EXPECT_EQ(r.txtFilter(1)->x(), pocetak[0]) << sirina;
            EXPECT_EQ(r.txtFilter(1)->width(), g->columnWidth(0)) << sirina;
        }
    }
}

// Another view of the same rows shares the width by its own columns, at once and at every
// later size; a column the view leaves out gets no share.
TEST(RegistarUdeli, DrugiPrikazDeliSirinuPoSvojimKolonama) {
    F_Udeli_Lista r(false);
    r.Show();
    r.resize(900, 500);
    r.prikaziKolone({{"Ud_A", "A", 3000}, {"Ud_C", "C", 1000}});
    QTableView* g = r.grid();
    ASSERT_TRUE(g->isColumnHidden(1));
    for (int sirina : {900, 1300}) {
        r.resize(sirina, 500);
        const int mesta = g->width() * 15 - 650;
        const int prve[] = {(3000 + 7) / 15, (1000 + 7) / 15};
        const double ukupno = prve[0] + prve[1];
        EXPECT_EQ(g->columnWidth(0), (int(std::lround(mesta * (prve[0] / ukupno))) + 7) / 15)
            << sirina;
        EXPECT_EQ(g->columnWidth(2), (int(std::lround(mesta * (prve[1] / ukupno))) + 7) / 15)
            << sirina;
        EXPECT_EQ(r.txtFilter(0)->width(), g->columnWidth(2)) << sirina;
    }
}

// A register whose captions and data outgrow their shares, with its columns declared or as the
// list gives them: at every size each shown column is at least as wide as its caption and
// data need (up to the cap), the shares deciding only above that.
class F_Siroki_Lista : public Registar {
  public:
    explicit F_Siroki_Lista(modRs::KoloneGrida kolone)
        : Registar({.ime = QStringLiteral("F_Siroki_Lista"),
                    .naslov = QStringLiteral("Siroki"),
                    .kolone = std::move(kolone),
                    .izborKolona = false}) {}

  protected:
    RecordSet Lista() override {
        RecordSet rs = RecordSet::napravi(
            {{QStringLiteral("Naziv_Partnera_Iz_Registra"), AdoTip::adVarWChar, 60},
             {QStringLiteral("Iznos"), AdoTip::adDouble, 8}});
        rs.dodajRed({QStringLiteral("Preduzece za promet robe na veliko i malo"), 1234567.89});
        rs.zavrsiUcitavanje();
        return rs;
    }
};

TEST(RegistarUdeli, UdeoNeSeceNaslovNiPodatke) {
    const modRs::KoloneGrida deklarisane = {
        {QStringLiteral("Naziv_Partnera_Iz_Registra"), QStringLiteral("Naziv partnera iz registra"),
         300},
        {QStringLiteral("Iznos"), QStringLiteral("Iznos sa porezom na dodatu vrednost"), 300}};
    for (const bool bezDeklaracije : {false, true}) {
        SCOPED_TRACE(bezDeklaracije ? "kolone iz liste" : "deklarisane");
        F_Siroki_Lista r(bezDeklaracije ? modRs::KoloneGrida{} : deklarisane);
        r.Show();
        QTableView* g = r.grid();
        for (int sirina : {400, 700, 1400}) {
            r.resize(sirina, 500);
            for (int k = 0; k < 2; ++k) {
                const int treba = std::min(
                    std::max(g->horizontalHeader()->sectionSizeHint(k),
                             static_cast<const QAbstractItemView*>(g)->sizeHintForColumn(k)),
                    modRs::uPiksele(modRs::kNajvecaSirinaKolone));
                EXPECT_GE(g->columnWidth(k), treba) << sirina << " " << k;
            }
        }
    }
}

// A filter box shows only while its column does.
TEST(RegistarUdeli, FilterSkrivenihKolonaSeSkriva) {
    F_Udeli_Lista r(false);
    r.Show();
    r.PrikaziFilter(true);
    r.grid()->setColumnHidden(0, true);
    r.resize(900, 500);
    EXPECT_FALSE(r.txtFilter(1)->isVisible());
    EXPECT_TRUE(r.txtFilter(0)->isVisible());
    r.grid()->setColumnHidden(0, false);
    r.resize(1000, 500);
    EXPECT_TRUE(r.txtFilter(1)->isVisible());
}

}  // namespace
