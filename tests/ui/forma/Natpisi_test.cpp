// Every register and chooser the dispatcher can open shows Serbian letters: no caption,
// column heading, button, label or menu entry keeps a letter of the 7-bit code form; every
// chooser shows its caption and buttons whole.
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/IzborOkvir.h"
#include "ui/forma/modForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <functional>

namespace zorel {
namespace {

class NatpisiDb : public test::BazaTest {};

// The texts a user reads on the form, each with where it stands.
std::vector<std::pair<QString, QString>> natpisi(QWidget& forma) {
    std::vector<std::pair<QString, QString>> r{{QStringLiteral("naslov"), forma.windowTitle()}};
    for (auto* b : forma.findChildren<QAbstractButton*>())
        r.emplace_back(b->objectName(), b->text());
    for (auto* l : forma.findChildren<QLabel*>())
        if (l->textFormat() != Qt::RichText) r.emplace_back(l->objectName(), l->text());
    for (auto* g : forma.findChildren<QGroupBox*>()) r.emplace_back(g->objectName(), g->title());
    for (auto* a : forma.findChildren<QAction*>()) r.emplace_back(a->objectName(), a->text());
    for (auto* t : forma.findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i) r.emplace_back(t->objectName(), t->tabText(i));
    for (auto* g : forma.findChildren<QTableView*>()) {
        const QAbstractItemModel* m = g->model();
        if (!m) continue;
        for (int k = 0; k < m->columnCount(); ++k)
            if (!g->isColumnHidden(k))
                r.emplace_back(g->objectName() + QStringLiteral(" kolona"),
                               m->headerData(k, Qt::Horizontal).toString());
    }
    return r;
}

bool imaKodnoSlovo(const QString& t) {
    static const QString kodna = QStringLiteral("[]{}\\^~`|@");
    for (const QChar z : t)
        if (kodna.contains(z)) return true;
    return false;
}

// Every register and chooser the dispatcher can open, shown; the count of those shown.
int zaSvakuFormu(const std::function<void(QWidget&)>& proveri) {
    test::TestRukovalac poruke;
    test::ModalniOdgovori modalni;  // every modal form closed at once
    QStringList klase;
    for (const modMetod::Unos& u : modMetod::Registar())
        if (u.nacin != modMetod::Nacin::Nijedna) klase << u.klasa;
    for (const QString& k : modMetod::RegistrovaneKlase())
        if (k.contains(QLatin1String("Izbor"), Qt::CaseInsensitive)) klase << k;
    klase.removeDuplicates();
    int pregledano = 0;
    for (const QString& klasa : klase) {
        SCOPED_TRACE(klasa.toStdString());
        QPointer<QObject> o = modMetod::NapraviFormu(klasa);
        auto* forma = qobject_cast<QWidget*>(o.data());
        if (!forma) {
            delete o.data();
            continue;
        }
        ++pregledano;
        EXPECT_NO_THROW({
            if (forma->metaObject()->indexOfMethod("Show()") >= 0)
                QMetaObject::invokeMethod(forma, "Show");
            else
                forma->show();
        });
        if (o) proveri(*forma);
        if (o) forma->close();
        if (o) delete o.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return pregledano;
}

TEST_F(NatpisiDb, RegistriIIzboriBezKodnihSlova) {
    const int pregledano = zaSvakuFormu([](QWidget& forma) {
        for (const auto& [gde, tekst] : natpisi(forma)) {
            EXPECT_FALSE(imaKodnoSlovo(tekst)) << gde.toStdString() << ": " << tekst.toStdString();
        }
    });
    EXPECT_GT(pregledano, 50);
}

// Every chooser opens wide enough for its caption beside the frame's icon and buttons, and
// shows each of its buttons at its text's width.
TEST_F(NatpisiDb, IzboriObuhvatajuNaslovIDugmad) {
    int izbora = 0;
    zaSvakuFormu([&](QWidget& forma) {
        auto* izbor = qobject_cast<IzborOkvir*>(&forma);
        if (!izbor || !izbor->isVisible()) return;
        ++izbora;
        const QFontMetrics fm(forma.font());
        EXPECT_GE(forma.width(),
                  std::min(fm.horizontalAdvance(forma.windowTitle()) + modForm::kOkvirNaslova,
                           forma.screen()->availableGeometry().width()))
            << forma.windowTitle().toStdString();
        for (auto* b : forma.findChildren<QPushButton*>()) {
            if (!b->isVisible()) continue;
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        }
    });
    EXPECT_GT(izbora, 20);
}

}  // namespace
}  // namespace zorel
