// Every register and chooser the dispatcher can open shows Serbian letters: no caption,
// column heading, button, label or menu entry keeps a letter of the 7-bit code form.
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>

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

TEST_F(NatpisiDb, RegistriIIzboriBezKodnihSlova) {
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
        if (o) {
            for (const auto& [gde, tekst] : natpisi(*forma)) {
                EXPECT_FALSE(imaKodnoSlovo(tekst))
                    << gde.toStdString() << ": " << tekst.toStdString();
            }
        }
        if (o) forma->close();
        if (o) delete o.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GT(pregledano, 50);
}

}  // namespace
}  // namespace zorel
