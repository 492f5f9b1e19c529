// The last guard of the event loop: an error that escapes an event handler is reported and
// the program goes on.
#include "ui/Aplikacija.h"

#include "data/Greska.h"
#include "tests/support/TestRukovalac.h"

#include <gtest/gtest.h>
#include <QEvent>
#include <QWidget>

namespace zorel {
namespace {

class Pada : public QWidget {
  public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User)
            throw Greska(QStringLiteral("Test"), QStringLiteral("Gre{ka u doga|aju"));
        if (int(e->type()) == int(QEvent::User) + 1) throw 7;
        return QWidget::event(e);
    }
};

TEST(Aplikacija, GreskaIzDogadjajaSePrijavljuje) {
    ASSERT_TRUE(qobject_cast<Aplikacija*>(qApp));
    test::TestRukovalac poruke;
    QWidget prozor;
    prozor.setObjectName(QStringLiteral("F_Proba"));
    auto* pada = new Pada;
    pada->setParent(&prozor);
    for (int tip : {int(QEvent::User), int(QEvent::User) + 1}) {
        QEvent e{QEvent::Type(tip)};
        EXPECT_NO_THROW(QCoreApplication::sendEvent(pada, &e));
    }
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_TRUE(poruke.poruke[0].tekst.contains(QStringLiteral("[F_Proba]")));
    EXPECT_TRUE(poruke.poruke[0].prikaz.contains(QStringLiteral("Greška u događaju")));
    EXPECT_TRUE(poruke.poruke[1].obavestenje);
    // The program goes on: the widget still takes events.
    QEvent obican(QEvent::UpdateRequest);
    EXPECT_NO_THROW(QCoreApplication::sendEvent(pada, &obican));
    EXPECT_EQ(poruke.poruke.size(), 2u);
}

}  // namespace
}  // namespace zorel
