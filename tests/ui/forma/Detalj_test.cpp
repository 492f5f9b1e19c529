// The shared frame of the detail dialogs: leaving with changed fields asks whether to save.
#include "ui/forma/Detalj.h"
#include "tests/support/TestRukovalac.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace zorel {
namespace {

// A dialog of one text and one check box; "Snimi" saves unless the text is "los".
class ProbniDetalj : public Detalj {
  public:
    ProbniDetalj() : Detalj(QStringLiteral("F_Probni_Det"), QStringLiteral(" Probni"), nullptr) {
        txtNaziv = polje("txtNaziv", 50);
        chkAktivan = new QCheckBox;
        chkAktivan->setObjectName(QStringLiteral("chkAktivan"));
        auto* l = new QVBoxLayout(frmOsn);
        l->addWidget(txtNaziv);
        l->addWidget(chkAktivan);
        postaviTelo(frmOsn);
    }
    void Procitaj() override { txtNaziv->setText(QStringLiteral("Beograd")); }
    void Snimi() override {
        if (txtNaziv->text() == QLatin1String("los")) return;
        ++snimljeno;
        if (EditMod == 2) {
            EditMod = 1;  // an add stays open as a change
            return;
        }
        accept();
    }
    QLineEdit* txtNaziv;
    QCheckBox* chkAktivan;
    int snimljeno = 0;
};

enum class Izlaz { Odustani, Esc, Zatvori };

void izadji(ProbniDetalj& d, Izlaz i) {
    switch (i) {
        case Izlaz::Odustani:
            d.findChild<QPushButton*>(QStringLiteral("cmdOdustani"))->click();
            break;
        case Izlaz::Esc:
            QTest::keyClick(&d, Qt::Key_Escape);
            break;
        case Izlaz::Zatvori:
            d.close();
            break;
    }
}

// Each way out, with and without a change, for each answer.
TEST(Detalj, IzmeneSePitajuPrePonistavanja) {
    const struct {
        const char* opis;
        bool izmena;
        int odgovor;  // 0: no question expected
        bool otvoren;
        int snimljeno;
    } slucajevi[] = {
        {"bez izmene", false, 0, false, 0},
        {"Da", true, Poruke::IzlazDa, false, 1},
        {"Ne", true, Poruke::IzlazNe, false, 0},
        {"Odustajem", true, Poruke::IzlazOdustajem, true, 0},
        {"zatvoreno pitanje", true, Poruke::IzlazKlikni, true, 0},
    };
    for (const Izlaz izlaz : {Izlaz::Odustani, Izlaz::Esc, Izlaz::Zatvori})
        for (const auto& c : slucajevi) {
            SCOPED_TRACE(testing::Message() << c.opis << " / " << int(izlaz));
            test::TestRukovalac poruke;
            if (c.odgovor) poruke.odgovori = {c.odgovor};
            ProbniDetalj d;
            d.EditMod = 1;
            d.show();
            if (c.izmena) d.chkAktivan->setChecked(true);
            izadji(d, izlaz);
            ASSERT_EQ(poruke.poruke.size(), c.odgovor ? 1u : 0u);
            if (c.odgovor) {
                EXPECT_EQ(poruke.poruke[0].tip, 5);
                EXPECT_EQ(poruke.poruke[0].ikona, 3);
                EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Sa~uvati izmene?"));
            }
            EXPECT_EQ(d.isVisible(), c.otvoren);
            EXPECT_EQ(d.snimljeno, c.snimljeno);
        }
}

// A refused save keeps the dialog open; an add that saved and stays open asks only about what
// changed after; view mode never asks; a field changed back is no change.
TEST(Detalj, SnimanjeIPregled) {
    test::TestRukovalac poruke;
    {
        ProbniDetalj d;
        d.EditMod = 1;
        d.show();
        d.txtNaziv->setText(QStringLiteral("los"));
        poruke.odgovori = {Poruke::IzlazDa};
        d.reject();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.snimljeno, 0);
        d.txtNaziv->setText(QStringLiteral("Beograd"));
        poruke.poruke.clear();
        d.reject();
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_FALSE(d.isVisible());
    }
    {
        ProbniDetalj d;
        d.EditMod = 2;
        d.show();
        d.txtNaziv->setText(QStringLiteral("Novi Sad"));
        d.findChild<QPushButton*>(QStringLiteral("cmdSnimi"))->click();
        EXPECT_EQ(d.snimljeno, 1);
        ASSERT_TRUE(d.isVisible());
        poruke.poruke.clear();
        d.reject();
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_FALSE(d.isVisible());
    }
    {
        ProbniDetalj d;
        d.EditMod = 0;
        d.show();
        d.txtNaziv->setText(QStringLiteral("Kraljevo"));
        poruke.poruke.clear();
        d.reject();
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_FALSE(d.isVisible());
    }
}

}  // namespace
}  // namespace zorel
