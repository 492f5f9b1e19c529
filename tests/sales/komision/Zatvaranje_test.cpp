// The year-end closing of a consignment location through a stand-in of the returns' services:
// the year asked and confirmed, the location offered by the screen, every return made copied
// into a receipt in the order of ids, whole or nothing, by the class without a window.
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/komision/EkranZatvaranjaKomisiona.h"
#include "sales/komision/PovratniceKomisiona.h"
#include "sales/komision/clsKomision.h"
#include "tests/sales/komision/KomisionTest.h"
#include "tests/support/ZameniKuku.h"

#include <optional>

using namespace zorel;

namespace {

class ZatvaranjeKomisionaDb : public test::KomisionDb {
  protected:
    void SetUp() override {
        test::KomisionDb::SetUp();
        // Windows are told apart by object name. The answers travel through the shared
        // izbori::broj() or the window's properties, so the 0 returned at the end is the same for
        // a confirmed and a cancelled window.
        Modalno::postaviRukovaoca([this](QObject* f) {
            const QString ime = f->objectName();
            if (ime == QLatin1String("Izb_Broj")) {
                izbori::Broj& b = izbori::broj();
                natpis = b.Caption;
                labela = b.strLabela;
                b.Izbor = godina.has_value();
                if (godina) b.dblBroj = *godina;
            } else if (ime == QLatin1String("F_Zlg_Izbor")) {
                // The list read here is the one of locations to leave out, so an id found in
                // ponudjeni is one the user cannot choose.
                ponudjeni = f->property("izuzeti").value<QList<int>>();
                f->setProperty("blnIzbor", lager_ > 0);
                f->setProperty("Zlg_Id", lager_);
            }
            return 0;
        });
        PovratniceKomisiona::postavi(
            {.napravi =
                 [this](int zlg, int g) {
                     pozivi << QStringLiteral("napravi %1 %2").arg(zlg).arg(g);
                     // Returns are made as a stand-in: receipts of the location, ids out of
                     // order.
                     QList<int> l;
                     // Prepending gives the ids in descending order: two returns come as 1001,
                     // 1000. The tests expect the copies as 1000, 1001, so the closing has to sort
                     // them itself. A count of 0 gives an empty list.
                     for (int i = 0; i < brojPovrata; ++i) l.prepend(1000 + i);
                     return l;
                 },
             .uPrijemnicu =
                 [this](int zup) {
                     pozivi << QStringLiteral("prijemnica %1").arg(zup);
                     // A result of 0 stands for a failed copy. The ids start at 1000, so the
                     // default pada of 0 matches none of them. The call is recorded before this
                     // check, so a failed copy still shows in pozivi.
                     if (zup == pada) return 0;
                     // A real write, so that a failure later on is seen rolled back.
                     return prijemnica(komision, false, false, dan(2026, 1, 1));
                 }});
    }
    // The handler holds a pointer to this fixture, so it is removed before the object is
    // destroyed.
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        test::KomisionDb::TearDown();
    }
    QStringList tekstovi() const {
        QStringList t;
        for (const auto& p : poruke.poruke) t << p.naslov + s(": ") + p.tekst;
        return t;
    }

    // No value means that the year window is closed without confirming.
    std::optional<int> godina;
    // lager_ is the location the chooser answers with, 0 for a cancelled choice; it is separate
    // from the inherited lager, an ordinary location.
    int lager_ = 0, brojPovrata = 2, pada = 0;
    QString natpis, labela;
    QList<int> ponudjeni;
    QStringList pozivi;
    // The program's returns are back after the stand-in.
    test::ZameniKuku<PovratniceKomisiona::Usluge> povratnice_{&PovratniceKomisiona::postavi};
};

// The expected messages are written as title, colon and text, the form tekstovi() builds, and are
// compared character for character, unusual marks included.
const char* const kUvodZatvaranja =
    "PS - komision: Sada treba da izaberete godinu koju pravite po~etno stanje - prijemnice!";
const char* const kLagerZatvaranja =
    "PS: Sada treba da izaberete lager za koji ho}ete da napravite po~etno stanje - prijemnice!";
const char* const kDrugaGodina =
    "PS: Odabrana godina nije teku}a! Jeste li sigurni da `elite da nastavite sa pravljenjem "
    "po~etnog stanja?";

// Each case stops the closing one step further on: at the year, at the question about a year other
// than the current one, at the location, with no returns, after two copies, and at a failed second
// copy. The years are reckoned from today's date, because the question depends on it.
TEST_F(ZatvaranjeKomisionaDb, Koraci) {
    const int tekuca = QDate::currentDate().year();
    struct Slucaj {
        const char* naziv;
        std::optional<int> godina;
        std::deque<int> odgovori;  // to the questions
        bool lager;
        int povrata, pada;
        QStringList poruke, pozivi;
        int novihPrijemnica;
    };
    // Returns are made for the year before the one being opened, so the expected calls carry the
    // current year less one.
    const QString g = QString::number(tekuca), g1 = QString::number(tekuca - 1);
    const std::vector<Slucaj> slucajevi = {
        {"the year not confirmed", std::nullopt, {}, true, 2, 0, {s(kUvodZatvaranja)}, {}, 0},
        {"another year, answered no",
         tekuca + 1,
         {modOpsti::IzlazNe},
         true,
         2,
         0,
         {s(kUvodZatvaranja), s(kDrugaGodina)},
         {},
         0},
        {"no location chosen",
         tekuca,
         {},
         false,
         2,
         0,
         {s(kUvodZatvaranja), s(kLagerZatvaranja), s("PS: Gotovo!")},
         {},
         0},
        {"no return made",
         tekuca,
         {},
         true,
         0,
         0,
         {s(kUvodZatvaranja), s(kLagerZatvaranja), s("PS: Gotovo!")},
         {s("napravi %1 ").arg(0) + g1},
         0},
        {"two returns copied in the order of ids",
         tekuca,
         {},
         true,
         2,
         0,
         {s(kUvodZatvaranja), s(kLagerZatvaranja), s("PS: Gotovo!")},
         {s("napravi %1 ").arg(0) + g1, s("prijemnica 1000"), s("prijemnica 1001")},
         2},
        {"the second copy fails: nothing stays",
         tekuca,
         {},
         true,
         2,
         1001,
         {s(kUvodZatvaranja), s(kLagerZatvaranja)},
         {s("napravi %1 ").arg(0) + g1, s("prijemnica 1000"), s("prijemnica 1001")},
         0},
    };
    for (const Slucaj& sl : slucajevi) {
        SCOPED_TRACE(sl.naziv);
        poruke.poruke.clear();
        poruke.odgovori = sl.odgovori;
        pozivi.clear();
        godina = sl.godina;
        lager_ = sl.lager ? komision : 0;
        brojPovrata = sl.povrata;
        pada = sl.pada;
        // The cases share one database and the receipts copied by an earlier case stay in it, so
        // each case measures only its own increase.
        const int pre = id(s("SELECT COUNT(*) FROM Zu_Pri"));
        EkranZatvaranjaKomisiona().ZatvaranjeKomisiona();
        QStringList ocekivani = sl.pozivi;
        // The table writes the location as 0, and the real id is put in here. The calls for single
        // receipts do not contain this text and stay as they are.
        for (QString& p : ocekivani) p.replace(s("napravi 0 "), s("napravi %1 ").arg(komision));
        EXPECT_EQ(pozivi, ocekivani);
        QStringList t = tekstovi();
        if (sl.pada) {
            // The failure is reported under the class's name after the two notices.
            ASSERT_EQ(t.size(), 3);
            EXPECT_TRUE(poruke.poruke.back().tekst.contains(s("ZatvaranjeKomisiona")) ||
                        poruke.poruke.back().prikaz.contains(s("ZatvaranjeKomisiona")))
                << t.back().toStdString();
            // With the error checked and taken off, the rest must be just the two notices: the
            // closing message does not appear after a failure.
            t.removeLast();
        }
        EXPECT_EQ(t, sl.poruke);
        // In the failing case the copy of 1000 really wrote a receipt before 1001 failed, so an
        // increase of 0 shows that it was rolled back.
        EXPECT_EQ(id(s("SELECT COUNT(*) FROM Zu_Pri")) - pre, sl.novihPrijemnica);
        if (sl.godina) {
            EXPECT_EQ(natpis, s("Izbor nove godine"));
            EXPECT_EQ(labela, s("Nova godina:"));
        }
    }
}

// The chooser leaves out every location but the firm's consignment ones without an opening
// stock in the chosen year.
TEST_F(ZatvaranjeKomisionaDb, PonudjeniLageri) {
    const int tekuca = QDate::currentDate().year();
    // A consignment location of the firm like komision, but with an opening stock dated 1 January
    // of the chosen year, which is the one thing that rules it out.
    const int sPs =
        id(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Komision, "
             "Zlg_Nas_Lager, Zlg_Aktivan) VALUES (1, 4, 'Komision PS', -1, -1, -1) "
             "RETURNING Zlg_Id"));
    // Also a consignment location, but with Zlg_Nas_Lager at 0, so it is not held by the firm.
    const int kodKupca =
        id(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Komision, "
             "Zlg_Nas_Lager, Zlg_Aktivan) VALUES (1, 5, 'Kod kupca', -1, 0, -1) "
             "RETURNING Zlg_Id"));
    Sql::izvrsi(db(), s("INSERT INTO Zag_Ps (Kom_Id, Zlg_Id, Zps_Datum) VALUES (1, :z, :d)"),
                {{s("z"), sPs}, {s("d"), QDateTime(QDate(tekuca, 1, 1), QTime(0, 0))}});
    godina = tekuca;
    // The chooser is opened and then cancelled. That is enough to capture its list, and nothing is
    // closed.
    lager_ = 0;
    EkranZatvaranjaKomisiona().ZatvaranjeKomisiona();
    EXPECT_TRUE(ponudjeni.contains(sPs));
    EXPECT_TRUE(ponudjeni.contains(kodKupca));
    EXPECT_TRUE(ponudjeni.contains(lager));
    EXPECT_TRUE(ponudjeni.contains(veleprodaja));
    EXPECT_FALSE(ponudjeni.contains(komision));
}

// The class closes the location it is given, into the year it is given, and asks nothing.
TEST_F(ZatvaranjeKomisionaDb, KlasaBezProzora) {
    // Replaces the handler from SetUp, so that any window opened fails the test by name. TearDown
    // clears this one as well.
    Modalno::postaviRukovaoca([](QObject* f) {
        ADD_FAILURE() << "window " << f->objectName().toStdString();
        return 0;
    });
    const int pre = id(s("SELECT COUNT(*) FROM Zu_Pri"));
    poruke.poruke.clear();
    clsKomision k;
    // The year is a fixed number and need not be the current one: the question about another year
    // belongs to the screen. Opening 2027 asks for the returns of 2026.
    EXPECT_TRUE(k.ZatvoriKomision(komision, 2027));
    EXPECT_EQ(pozivi, (QStringList{s("napravi %1 2026").arg(komision), s("prijemnica 1000"),
                                   s("prijemnica 1001")}));
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Zu_Pri")) - pre, 2);
    EXPECT_TRUE(poruke.poruke.empty());
    const std::optional<QList<int>> van = k.LageriVanZatvaranja(2027);
    // The result is optional, so it is checked with an ASSERT before it is dereferenced below.
    ASSERT_TRUE(van);
    EXPECT_TRUE(van->contains(lager));
    EXPECT_FALSE(van->contains(komision));
}

}  // namespace
