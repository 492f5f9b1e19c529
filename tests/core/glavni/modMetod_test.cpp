#include "core/modMetod.h"
#include "core/Modalno.h"
#include "core/Promasaji.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QEvent>
#include <QMap>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <stdexcept>

using namespace zorel;

namespace {

class FormaProba : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int lngKlsIdBUS MEMBER lngKlsIdBUS)
    Q_PROPERTY(int lngKlsIdBaza MEMBER lngKlsIdBaza)
  public:
    int lngKlsIdBUS = 7;
    int lngKlsIdBaza = 8;
    int pozvano = 0;
    Q_INVOKABLE void Osvezi() { ++pozvano; }
    // Can be invoked through Qt, but no supplier here lists it, so the dispatcher must refuse it.
    Q_INVOKABLE void Skriveno() { ++pozvano; }
};

// Form without the two id properties, for the case where there is nowhere to write the ids.
class BezSvojstava : public QWidget {
    Q_OBJECT
};

class KlasaProba : public QObject {
    Q_OBJECT
    Q_PROPERTY(int lngKlsIdBUS MEMBER lngKlsIdBUS)
  public:
    KlasaProba() { ++zivih; }
    ~KlasaProba() override { --zivih; }
    int lngKlsIdBUS = 0;
    Q_INVOKABLE void Prenesi() { videoBUS = lngKlsIdBUS; }
    Q_INVOKABLE void Pukni() { throw std::runtime_error("greska"); }
    static inline int zivih = 0;
    // Static, because the object is deleted once the call is done and the value must be read after
    // that.
    static inline int videoBUS = -1;
};

// Object names by which TearDown finds forms still open. A form given a supplier under a new name
// has to be added here to be cleaned up.
const QStringList kKlase = {"F_Mesta",  "F_ZLG_List", "F_Drzave",
                            "F_Valute", "F_Sss_List", "clsPrenos"};

class ModMetod : public ::testing::Test {
  protected:
    void SetUp() override {
        forma<FormaProba>("F_Mesta", {"Show", "Osvezi"});
        forma<FormaProba>("F_ZLG_List", {"Show"});
        forma<FormaProba>("F_Drzave", {"Show"});
        forma<BezSvojstava>("F_Valute", {"Show"});
        forma<FormaProba>("F_Sss_List", {"Show"});
        // A supplier pairs a function that makes the object with the list of methods the
        // dispatcher may call on it.
        tvorci_.emplace_back(&modMetod::zameni, "clsPrenos",
                             modMetod::Tvorac{[this] {
                                                  ++napravljeno["clsPrenos"];
                                                  return new KlasaProba;
                                              },
                                              {"Prenesi", "Pukni"}});
        // The static keeps its value between tests, so it goes back to a number that no test
        // passes as an id.
        KlasaProba::videoBUS = -1;
    }
    void TearDown() override {
        // Deleting one widget may destroy another in the list. A QPointer then turns null, and
        // deleting null does nothing, whereas a raw pointer would dangle.
        QList<QPointer<QWidget>> ostali;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (kKlase.contains(w->objectName())) ostali << w;
        for (const auto& w : ostali) delete w.data();
        // Handlers set by the tests capture local variables by reference, so none may stay
        // installed after the test body ends.
        Modalno::postaviRukovaoca({});
    }

    template <class T>
    void forma(const QString& klasa, QStringList ulazi) {
        // The object name must equal the class name, since TearDown and the check for leftover
        // forms search by it. The count goes up inside the supplier, so it counts objects made and
        // not requests.
        tvorci_.emplace_back(&modMetod::zameni, klasa,
                             modMetod::Tvorac{[this, klasa] {
                                                  ++napravljeno[klasa];
                                                  auto* f = new T;
                                                  f->setObjectName(klasa);
                                                  return f;
                                              },
                                              std::move(ulazi)});
    }

    // Gives null both when the dispatcher yields nothing and when the object is of another class,
    // so callers check the result before using it.
    static FormaProba* dajFormu(const char* ime) {
        return qobject_cast<FormaProba*>(modMetod::DajObjekat(QString::fromLatin1(ime)));
    }
    static void obrisiZatvorene() {
        // A closed form is deleted through a deferred event. No event loop runs in these tests, so
        // the event has to be delivered by hand before a form counts as gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    test::TestRukovalac poruke;
    QMap<QString, int> napravljeno;
    // The program's classes of these names are back after the stand-ins, the last replaced
    // first.
    std::deque<test::ZameniKuku<modMetod::Tvorac>> tvorci_;
    ~ModMetod() override {
        while (!tvorci_.empty()) tvorci_.pop_back();
    }
};

TEST_F(ModMetod, RegistarImeNacinKlasa) {
    const auto& sve = modMetod::Registar();
    ASSERT_EQ(sve.size(), 184);
    // The eco-tax report added after the dispatcher's 183 names, a new object on every call.
    EXPECT_EQ(sve.back().ime, "Pre_Eko");
    EXPECT_EQ(sve.back().nacin, modMetod::Nacin::Nova);
    const QList<modMetod::Unos> r = sve.mid(0, 183);
    QMap<modMetod::Nacin, int> poNacinu;
    QMap<QString, int> puta;
    // The two names whose class is spelled differently. Every other entry must have a class equal
    // to its name, or an empty one when its kind is Nijedna.
    const QMap<QString, QString> svojaKlasa = {{"F_Zlg_List", "F_ZLG_List"}, {"F_Slg", "F_SLG"}};
    for (const auto& u : r) {
        ++poNacinu[u.nacin];
        ++puta[u.ime];
        const QString klasa =
            u.nacin == modMetod::Nacin::Nijedna ? QString() : svojaKlasa.value(u.ime, u.ime);
        EXPECT_EQ(u.klasa, klasa) << u.ime.toStdString();
        // The fiscal device class is shared, so its command counter runs on between commands.
        EXPECT_TRUE(!u.ime.startsWith(u"cls") ||
                    u.nacin ==
                        (u.ime == u"clsKasa" ? modMetod::Nacin::Deljena : modMetod::Nacin::Nova))
            << u.ime.toStdString();
    }
    // The three kinds add up to the 183 entries: 43 + 137 + 3. Two names occur twice, which leaves
    // 181 different ones.
    EXPECT_EQ(poNacinu[modMetod::Nacin::Deljena], 43);
    EXPECT_EQ(poNacinu[modMetod::Nacin::Nova], 137);
    EXPECT_EQ(poNacinu[modMetod::Nacin::Nijedna], 3);
    EXPECT_EQ(puta.size(), 181);
    EXPECT_EQ(puta["F_Zipr_Lista"], 2);
    EXPECT_EQ(puta["clsPrenos"], 2);
    EXPECT_EQ(puta["F_Zlg_List"] + puta["F_Slg"], 2);
    EXPECT_EQ(r.front().ime, "F_Mesta");
    EXPECT_EQ(r.back().ime, "Pre_IOS");
    // The duplicated class answers with a new object of its class.
    QObject* o = modMetod::DajObjekat("clsPrenos");
    EXPECT_NE(qobject_cast<KlasaProba*>(o), nullptr);
    // An object of a new-instance class belongs to the caller, who has to delete it.
    delete o;
    EXPECT_TRUE(modMetod::jeRegistrovana("clsPrenos"));
    EXPECT_FALSE(modMetod::jeRegistrovana("Nepostojeca"));
}

TEST_F(ModMetod, DeljenaFormaIstiObjekatDokNijeZatvorena) {
    FormaProba* prva = dajFormu("F_Mesta");
    ASSERT_NE(prva, nullptr);
    EXPECT_EQ(dajFormu("F_Mesta"), prva);
    // Hiding a form must not end its life as the shared instance; closing it, further down, does.
    prva->show();
    prva->hide();
    EXPECT_EQ(dajFormu("F_Mesta"), prva);
    // A name with its own class: the shared instance of F_ZLG_List.
    FormaProba* zlg = dajFormu("F_Zlg_List");
    ASSERT_NE(zlg, nullptr);
    EXPECT_EQ(zlg->objectName(), "F_ZLG_List");
    EXPECT_EQ(dajFormu("F_Zlg_List"), zlg);

    QPointer<FormaProba> zatvorena = prva;
    prva->show();
    prva->close();
    obrisiZatvorene();
    EXPECT_TRUE(zatvorena.isNull());
    FormaProba* nova = dajFormu("F_Mesta");
    ASSERT_NE(nova, nullptr);
    // One form made before the close and one after it; the repeated requests in between made none.
    EXPECT_EQ(napravljeno["F_Mesta"], 2);
}

TEST_F(ModMetod, OtvorenaFormaSeVracaZatvorenaSePraviPonovo) {
    for (const char* ime : {"F_Mesta", "F_Drzave"}) {
        SCOPED_TRACE(ime);
        EXPECT_EQ(modMetod::PokreniMetod(ime, "Show", 0, 0), 0);
        FormaProba* f = dajFormu(ime);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(modMetod::PokreniMetod(ime, "Show", 0, 0), 0);
        EXPECT_EQ(dajFormu(ime), f);
        // Two "Show" calls and two requests have used a single object so far.
        EXPECT_EQ(napravljeno[ime], 1);
        f->close();
        obrisiZatvorene();
        EXPECT_EQ(modMetod::PokreniMetod(ime, "Show", 0, 0), 0);
        EXPECT_EQ(napravljeno[ime], 2);
        EXPECT_TRUE(dajFormu(ime)->isVisible());
    }
    // A new-instance class: a new object on every call.
    QObject* a = modMetod::DajObjekat("clsPrenos");
    QObject* b = modMetod::DajObjekat("clsPrenos");
    EXPECT_NE(a, b);
    EXPECT_EQ(KlasaProba::zivih, 2);
    delete a;
    delete b;
}

TEST_F(ModMetod, NepoznatoImeMeniNijeDefinisan) {
    // An empty supplier takes the real one away, so F_Komore becomes a name with nothing behind
    // it.
    const test::ZameniKuku bezKomora{&modMetod::zameni, "F_Komore", {}};
    // Opens a form first, so that the last check can show that the ids 5 and 6 of the failed calls
    // did not reach it.
    modMetod::PokreniMetod("F_Mesta", "Show", 0, 0);
    // Four ways to yield nothing: a name whose supplier is not used, one with an empty supplier,
    // one in the wrong letter case and one that is unknown.
    for (const char* ime : {"F_Sss_List", "F_Komore", "f_mesta", "Nepostojeci"}) {
        SCOPED_TRACE(ime);
        poruke.poruke.clear();
        EXPECT_EQ(modMetod::DajObjekat(ime), nullptr);
        EXPECT_EQ(modMetod::PokreniMetod(ime, "Show", 5, 6), 0);
        // Two calls but one message: DajObjekat just returns null, while PokreniMetod tells the
        // user.
        ASSERT_EQ(poruke.poruke.size(), 1u);
        const auto& p = poruke.poruke.front();
        EXPECT_EQ(p.tip, 4);
        EXPECT_EQ(p.ikona, 4);
        EXPECT_EQ(p.naslov, "Meni");
        EXPECT_EQ(p.tekst, "Meni nije definisan");
    }
    EXPECT_EQ(napravljeno["F_Sss_List"], 0);
    EXPECT_EQ(dajFormu("F_Mesta")->lngKlsIdBUS, 7);
}

TEST_F(ModMetod, PrazanNazivVracaMinusJedan) {
    // An empty name is told apart from an unknown one: it returns -1 without a message, where an
    // unknown name returns 0 with one.
    EXPECT_EQ(modMetod::PokreniMetod(QString(), "Show", 1, 1), -1);
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(ModMetod, IdoviSamoIznadNule) {
    struct Slucaj {
        int bus, baza, ocekivanBus, ocekivanaBaza;
    };
    FormaProba* f = dajFormu("F_Mesta");
    ASSERT_NE(f, nullptr);
    // An id is written only when it is above zero, and each on its own: 5 and 0 give 5 and 8,
    // while -1 and -2 leave 7 and 8.
    for (const Slucaj& s : {Slucaj{0, 0, 7, 8}, Slucaj{5, 0, 5, 8}, Slucaj{0, 6, 7, 6},
                            Slucaj{5, 6, 5, 6}, Slucaj{-1, -2, 7, 8}}) {
        // The form is shared between the rounds, so ids written in one round would otherwise still
        // be there in the next.
        f->lngKlsIdBUS = 7;
        f->lngKlsIdBaza = 8;
        modMetod::PokreniMetod("F_Mesta", "Osvezi", s.bus, s.baza);
        EXPECT_EQ(f->lngKlsIdBUS, s.ocekivanBus) << s.bus;
        EXPECT_EQ(f->lngKlsIdBaza, s.ocekivanaBaza) << s.baza;
    }
    EXPECT_TRUE(promasaji::svi().empty());
    // A form without the members is left as it is; the names it lacks are recorded.
    modMetod::PokreniMetod("F_Valute", "Show", 5, 6);
    QObject* bez = modMetod::DajObjekat("F_Valute");
    ASSERT_NE(qobject_cast<BezSvojstava*>(bez), nullptr);
    // Qt's setProperty adds a dynamic property when the name is not declared, so an empty list
    // proves that nothing was written.
    EXPECT_TRUE(bez->dynamicPropertyNames().isEmpty());
    EXPECT_FALSE(bez->property("lngKlsIdBUS").isValid());
    EXPECT_EQ(promasaji::opis(), "F_Valute: svojstvo lngKlsIdBUS\nF_Valute: svojstvo lngKlsIdBaza");
    promasaji::ocisti();
}

TEST_F(ModMetod, PozivaSeSamoNavedeniMetod) {
    FormaProba* f = dajFormu("F_Mesta");
    ASSERT_NE(f, nullptr);
    // A method the supplier does not declare, or declares but the form cannot take, answers
    // like a name that yields nothing.
    forma<FormaProba>("F_Mesta", {"Show", "Osvezi", "Nema"});
    // "Skriveno" exists but is not declared, "Nema" is declared but does not exist, and "osvezi"
    // differs from "Osvezi" in letter case.
    for (const char* metod : {"Skriveno", "Nema", "", "osvezi"}) {
        SCOPED_TRACE(metod);
        poruke.poruke.clear();
        modMetod::PokreniMetod("F_Mesta", metod, 0, 0);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, "Meni nije definisan");
    }
    poruke.poruke.clear();
    EXPECT_EQ(f->pozvano, 0);
    EXPECT_FALSE(f->isVisible());
    // Only the declared method that the form lacks is a missing name; the others the
    // dispatcher was never told of.
    EXPECT_EQ(promasaji::opis(), "F_Mesta: metod Nema");
    promasaji::ocisti();
    modMetod::PokreniMetod("F_Mesta", "Osvezi", 0, 0);
    // The count rises on the form made before its supplier was replaced, so a new supplier does
    // not displace a living shared instance.
    EXPECT_EQ(f->pozvano, 1);
    EXPECT_FALSE(f->isVisible());

    // "Show" not declared: a new form made for the call is not kept.
    modMetod::zameni("F_Drzave", {[this] {
                                      ++napravljeno["F_Drzave"];
                                      auto* d = new FormaProba;
                                      d->setObjectName("F_Drzave");
                                      return d;
                                  },
                                  {"Osvezi"}});
    modMetod::PokreniMetod("F_Drzave", "Show", 0, 0);
    // The supplier did run, so the form existed for a moment; the loop below shows that it was
    // destroyed again.
    EXPECT_EQ(napravljeno["F_Drzave"], 1);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "F_Drzave");
}

TEST_F(ModMetod, KlasaSeBriseNakonPoziva) {
    EXPECT_EQ(modMetod::PokreniMetod("clsPrenos", "Prenesi", 3, 9), 0);
    // The id must be set before the method runs, since Prenesi copies it at that moment.
    EXPECT_EQ(KlasaProba::videoBUS, 3);
    EXPECT_EQ(promasaji::opis(), "clsPrenos: svojstvo lngKlsIdBaza");
    promasaji::ocisti();
    EXPECT_EQ(KlasaProba::zivih, 0);
    EXPECT_TRUE(poruke.poruke.empty());
    // A failing method is reported once and the object still released.
    EXPECT_EQ(modMetod::PokreniMetod("clsPrenos", "Pukni", 0, 0), 0);
    EXPECT_EQ(KlasaProba::zivih, 0);
    // One object for each of the two calls. With no instance alive, this shows that the first was
    // not reused.
    EXPECT_EQ(napravljeno["clsPrenos"], 2);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(poruke.poruke[0].tekst.contains(QStringLiteral("greska")))
        << poruke.poruke[0].tekst.toStdString();
}

TEST_F(ModMetod, OtvoriFormuModalnoIliNe) {
    QPointer<QObject> modalna;
    // The handler takes the place of the modal loop. It returns at once, so the test never waits
    // for a user.
    Modalno::postaviRukovaoca([&](QObject* f) {
        modalna = f;
        return 1;
    });
    // A modal form is gone when the call returns, so there is no pointer to hand back.
    EXPECT_EQ(modMetod::OtvoriFormu("F_Drzave", true), nullptr);
    EXPECT_EQ(napravljeno["F_Drzave"], 1);
    EXPECT_TRUE(modalna.isNull());  // deleted after it was shown

    QObject* f = modMetod::OtvoriFormu("F_Drzave", false);
    ASSERT_NE(qobject_cast<QWidget*>(f), nullptr);
    EXPECT_TRUE(static_cast<QWidget*>(f)->isVisible());
    // Without the modal flag the form stays open as the shared instance, and opening or making it
    // again gives the same object.
    EXPECT_EQ(modMetod::OtvoriFormu("F_Drzave", false), f);
    EXPECT_EQ(modMetod::NapraviFormu("F_Drzave"), f);
    EXPECT_TRUE(poruke.poruke.empty());

    const test::ZameniKuku bezPrevoda{&modMetod::zameni, "F_Prevodi_Lista", {}};
    EXPECT_EQ(modMetod::NapraviFormu("F_Prevodi_Lista"), nullptr);
    EXPECT_EQ(modMetod::OtvoriFormu("F_Prevodi_Lista", false), nullptr);
    // NapraviFormu fails silently and OtvoriFormu reports, so two failed calls leave one message.
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke.front().tekst, "Meni nije definisan");
}

// A chooser made afresh with its inputs, shown modally and handed over; none for a missing one
// or while a form of that name is open.
TEST_F(ModMetod, PrikaziIzborSaUlazima) {
    QVariant ulaz;
    Modalno::postaviRukovaoca([&](QObject* f) {
        ulaz = f->property("lngPlId");
        f->setProperty("Izabrano", 7);
        return 1;
    });
    // The caller owns the chooser and can read the choice from it after the modal run has ended.
    std::unique_ptr<QObject> f = modMetod::PrikaziIzbor("F_Drzave", {{"lngPlId", 3}});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ulaz.toInt(), 3);
    EXPECT_EQ(f->property("Izabrano").toInt(), 7);
    // Releases the chooser first, so that the form opened next is the one that makes PrikaziIzbor
    // refuse.
    f.reset();
    QObject* otvorena = modMetod::OtvoriFormu("F_Drzave", false);
    ASSERT_NE(otvorena, nullptr);
    EXPECT_EQ(modMetod::PrikaziIzbor("F_Drzave"), nullptr);
    const test::ZameniKuku bezPrevoda{&modMetod::zameni, "F_Prevodi_Lista", {}};
    EXPECT_EQ(modMetod::PrikaziIzbor("F_Prevodi_Lista"), nullptr);
    // Both refusals, the open form and the missing class, have left a message.
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke.back().tekst, "Meni nije definisan");
    delete otvorena;
}

}  // namespace

#include "modMetod_test.moc"
