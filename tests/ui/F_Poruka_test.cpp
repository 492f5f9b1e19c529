/*
 * Shows the message dialog for kinds 0 to 6 and checks its buttons, the answer each way out leaves
 * in `Izlaz`, its size, its texts and its icon. Each check works on a dialog made by prikazi, with
 * the children looked up by object name. A dialog that has been answered is hidden, so every
 * button, key and close gets a new one.
 */
#include "ui/F_Poruka.h"

#include "core/modOpsti.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <memory>

namespace zorel {
namespace {

// The order matches the columns of `izlaz` in the table below: one index picks both the button and
// its expected answer.
const char* const kDugmad[] = {"cmdKlikni", "cmdDa", "cmdNe", "cmdOdustajem"};

// The fields are filled before show(), so the dialog has them when it appears; show() returns at
// once, which lets the test press buttons itself.
std::unique_ptr<F_Poruka> prikazi(int tip, const QString& tekst = QStringLiteral("Tekst"),
                                  int ikona = 1) {
    auto f = std::make_unique<F_Poruka>();
    f->Tip = tip;
    f->Ikona = ikona;
    f->Naslov = QStringLiteral("Naslov");
    f->Tekst = tekst;
    f->show();
    return f;
}

QPushButton* dugme(const F_Poruka& f, const char* ime) {
    return f.findChild<QPushButton*>(QString::fromLatin1(ime));
}

// Sent straight to the dialog, not to whichever child has the focus, so its own key handling is
// what answers.
void pritisni(F_Poruka& f, Qt::Key taster) {
    QKeyEvent e(QEvent::KeyPress, taster, Qt::NoModifier);
    QApplication::sendEvent(&f, &e);
}

// Kind 5, for example, offers 6, 7 and 8; Enter gives 6 and Escape 8. Kind 3 has no third button,
// so its Escape gives 5.
TEST(FPoruka, DugmadIOdgovoriPoVrsti) {
    const int nema = -1;
    const struct {
        int tip;
        int izlaz[4];  // per button of kDugmad; nema when hidden
        int enter;     // nema when Enter answers nothing
        int escape;
    } slucajevi[] = {
        {0, {5, nema, nema, nema}, 5, 5},       {1, {5, nema, nema, nema}, 5, 5},
        {2, {5, nema, nema, nema}, 5, 5},       {3, {nema, 6, 7, nema}, 6, 5},
        {4, {5, nema, nema, nema}, 5, 5},       {5, {nema, 6, 7, 8}, 6, 8},
        {6, {nema, nema, nema, nema}, nema, 5},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(testing::Message() << "Tip " << s.tip);
        for (int i = 0; i < 4; ++i) {
            auto f = prikazi(s.tip);
            QPushButton* b = dugme(*f, kDugmad[i]);
            ASSERT_NE(b, nullptr) << kDugmad[i];
            EXPECT_EQ(b->isVisible(), s.izlaz[i] != nema) << kDugmad[i];
            if (s.izlaz[i] == nema) continue;
            b->click();
            EXPECT_EQ(f->Izlaz, s.izlaz[i]) << kDugmad[i];
            EXPECT_FALSE(f->isVisible());
        }

        // Closing the window answers IzlazKlikni for every kind, also for kind 5, where Escape
        // gives 8.
        auto zatvoren = prikazi(s.tip);
        zatvoren->close();
        EXPECT_EQ(zatvoren->Izlaz, modOpsti::IzlazKlikni);
        EXPECT_FALSE(zatvoren->isVisible());

        auto enter = prikazi(s.tip);
        pritisni(*enter, Qt::Key_Return);
        // Kind 6 has no button for Enter to press: the dialog stays open and `Izlaz` still reads
        // IzlazKlikni, so that value alone does not prove an answer.
        EXPECT_EQ(enter->isVisible(), s.enter == nema);
        EXPECT_EQ(enter->Izlaz, s.enter == nema ? modOpsti::IzlazKlikni : s.enter);

        auto escape = prikazi(s.tip);
        pritisni(*escape, Qt::Key_Escape);
        EXPECT_FALSE(escape->isVisible());
        EXPECT_EQ(escape->Izlaz, s.escape);
    }
}

TEST(FPoruka, VelicinaPoDuziniTekstaIVrsti) {
    // Both sides of the limit: 80 characters keep the basic size, the 81st adds 20 to the height
    // and moves the button down as much.
    const auto osnovni = prikazi(1, QString(80, u'a'));
    const auto dugi = prikazi(1, QString(81, u'a'));
    // The short default text keeps the height basic, so only the width added for three buttons
    // shows.
    const auto tri = prikazi(5);
    const QSize design = osnovni->size();

    EXPECT_EQ(dugi->size(), QSize(design.width(), design.height() + 20));
    EXPECT_EQ(dugme(*dugi, "cmdKlikni")->y(), dugme(*osnovni, "cmdKlikni")->y() + 20);
    EXPECT_EQ(tri->size(), QSize(design.width() + 53, design.height()));

    // The three buttons of kind 5 stand side by side, inside the dialog.
    const QRect da = dugme(*tri, "cmdDa")->geometry();
    const QRect ne = dugme(*tri, "cmdNe")->geometry();
    const QRect odustajem = dugme(*tri, "cmdOdustajem")->geometry();
    EXPECT_LT(da.right(), ne.left());
    EXPECT_LT(ne.right(), odustajem.left());
    EXPECT_LE(odustajem.right(), tri->width());
}

TEST(FPoruka, TekstoviZaPrikazISlika) {
    // The text is given with { and ` standing for š and ž, and the label must show the letters.
    const auto f = prikazi(4, QStringLiteral("Gre{ka pri osve`avanju."), 4);
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblTekst"))->text(),
              QStringLiteral("Greška pri osvežavanju."));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblNaslov"))->text(), QStringLiteral("Naslov"));
    // Exactly one of the five pictures may be visible, the one whose number is `Ikona`.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Ikone_%1").arg(i))->isVisible(), i == 4)
            << i;
}

}  // namespace
}  // namespace zorel
