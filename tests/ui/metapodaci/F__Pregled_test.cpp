/*
 * Opens the overview form on the fixture's class and checks its rows, period condition, columns,
 * filter boxes, sums, printed page and start through the dispatcher. The form reads both class ids
 * and the stored views during Show, so the views must be written before otvori is called. An
 * active period column makes Show ask for dates in a modal dialog, so its scripted answer must
 * also exist beforehand; answers to later dialogs are appended to koraci just before the key or
 * action that opens them. The rows are compared through brojevi, which sees what the grid shows
 * after period and filter.
 */
#include "ui/metapodaci/F__Pregled.h"

#include "core/modMetod.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "tests/ui/metapodaci/MetaKlasa.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/Pre_Sume.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace zorel;

namespace {

using test::deo;
using test::klikni;
using test::ModalniOdgovori;

// An answer to Izb_Dana: the preset it shows, then the period chosen.
ModalniOdgovori::Korak periodPregled(QDate presetOd, QDate presetDo, QDate od, QDate doDatuma) {
    // Captures by value, because the step runs long after this function has returned.
    return [=](QWidget& f) {
        EXPECT_EQ(f.objectName(), QStringLiteral("Izb_Dana"));
        // The preset has to be read before the new dates overwrite it.
        EXPECT_EQ(deo<QDateEdit>(f, "dtpOd")->date(), presetOd);
        EXPECT_EQ(deo<QDateEdit>(f, "dtpDo")->date(), presetDo);
        deo<QDateEdit>(f, "dtpOd")->setDate(od);
        deo<QDateEdit>(f, "dtpDo")->setDate(doDatuma);
        klikni(f, "cmdOdaberi");
    };
}

class F__PregledDb : public test::MetaKlasa {
  protected:
    // Both ids are set before Show, which builds the list from them. The caller owns the form, so
    // it goes away at the end of the test.
    std::unique_ptr<F__Pregled> otvori() {
        auto f = std::make_unique<F__Pregled>();
        f->lngKlsIdBUS = bus;
        f->lngKlsIdBaza = kls;
        f->Show();
        return f;
    }
    static QStringList brojevi(const F__Pregled& f) {
        QStringList r;
        // Takes the rows the grid shows at the moment, so a typed filter narrows the result.
        RecordSet rs = modRs::PrikazaniRedovi(f.grid());
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            r << rs.value(QStringLiteral("Td_Broj")).toString();
        // Sorted so that the expectations do not depend on the order in which the database returns
        // rows.
        r.sort();
        return r;
    }
    // Looks a column up by field name regardless of case. A missing one is recorded as a failure
    // and an empty column is returned, so the caller goes on to its own checks.
    static modRs::KolonaGrida kolonaGrida(const F__Pregled& f, const char* polje) {
        for (const modRs::KolonaGrida& k : modRs::Kolone(f.grid()))
            if (k.polje.compare(QLatin1String(polje), Qt::CaseInsensitive) == 0) return k;
        ADD_FAILURE() << "no column " << polje;
        return {};
    }
};

TEST_F(F__PregledDb, PeriodJeVezanUslovNadPoljemListe) {
    const int pri = prikaz(4);
    // Not a field of the list, not a plain name: skipped without a dialog.
    kolona(svojstvo("Td_Nema"), 4, pri, 1, "Nema", 10);
    kolona(svojstvo("Td_Datum) OR (1 = 1"), 4, pri, 2, "Los", 10);
    kolona(svojstvo("Td_Datum"), 4, pri, 3, "Datum", 10);
    kolona(svojstvo("Td_Valuta"), 4, pri, 4, "Valuta", 10, false, false);  // inactive

    // The preset runs from the start of the year to the day of the fixture's fixed clock, 17 May
    // 2024. One answer is enough, since only one of the four columns may ask.
    ModalniOdgovori m({periodPregled({2024, 1, 1}, {2024, 5, 17}, {2024, 3, 1}, {2024, 12, 31})});
    auto f = otvori();
    ASSERT_EQ(m.prikazane.size(), 1u);
    // The field name becomes part of the SQL text, while the two dates travel as bound parameters.
    // This is why a column whose name is not a plain field of the list is passed over.
    EXPECT_EQ(f->strWhere(),
              QStringLiteral(" And Td_Datum >= :DatumOd       And Td_Datum <= :DatumDo"));
    ASSERT_EQ(f->parametri().size(), 2);
    EXPECT_EQ(f->parametri()[0].vrednost.toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    // D-2 of 5 March and D-4 of 1 June lie in the period; D-1 of 10 January and D-3 of 31 December
    // 2023 fall before it.
    EXPECT_EQ(brojevi(*f), (QStringList{"D-2", "D-4"}));
    // The class is registered with a trailing space in its name, which the title drops.
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Test dokumenti"));

    RecordSet l = f->PeriodLinija();
    ASSERT_EQ(l.RecordCount(), 1);
    EXPECT_EQ(l.value(QStringLiteral("Rbr")).toInt(), 4);
    EXPECT_EQ(l.value(QStringLiteral("Labela")).toString(), QStringLiteral("Za razdoblje:"));
    EXPECT_EQ(l.value(QStringLiteral("Tekst")).toString(),
              QStringLiteral("Od: 01.03.2024  Do: 31.12.2024"));

    // F10 offers the period in force; a cancelled dialog keeps it.
    m.koraci.push_back([](QWidget& d) {
        EXPECT_EQ(deo<QDateEdit>(d, "dtpOd")->date(), QDate(2024, 3, 1));
        klikni(d, "cmdOdustani");
    });
    // The dialog opens and closes within this call, so its answer had to be queued first.
    QTest::keyClick(f.get(), Qt::Key_F10);
    EXPECT_EQ(m.prikazane.size(), 2u);
    EXPECT_EQ(brojevi(*f), (QStringList{"D-2", "D-4"}));
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(F__PregledDb, DvaAktivnaPeriodaPoslednjiVazi) {
    const int pri = prikaz(4);
    kolona(svojstvo("Td_Datum"), 4, pri, 1, "Datum", 10);
    kolona(svojstvo("Td_Valuta"), 4, pri, 2, "Valuta", 10);
    // The second dialog starts from the period just chosen, ending on 31 January, and not from
    // today's date again.
    ModalniOdgovori m({periodPregled({2024, 1, 1}, {2024, 5, 17}, {2024, 1, 1}, {2024, 1, 31}),
                       periodPregled({2024, 1, 1}, {2024, 1, 31}, {2024, 1, 1}, {2024, 2, 28})});
    auto f = otvori();
    EXPECT_EQ(m.prikazane.size(), 2u);
    EXPECT_TRUE(f->strWhere().contains(QLatin1String("Td_Valuta")));
    EXPECT_FALSE(f->strWhere().contains(QLatin1String("Td_Datum")));
    // D-3 has Td_Valuta on 31 January and D-1 on 10 February. Td_Datum would have kept only D-1,
    // so the result tells the two fields apart.
    EXPECT_EQ(brojevi(*f), (QStringList{"D-1", "D-3"}));  // by Td_Valuta in January and February
}

TEST_F(F__PregledDb, BezPrikazaNistaNeNastajeICelaLista) {
    ModalniOdgovori m;
    // Opened twice, so that anything stored by the first opening would show up in the second.
    for (int i = 0; i < 2; ++i) {
        auto f = otvori();
        EXPECT_TRUE(m.prikazane.empty());
        EXPECT_TRUE(f->strWhere().isEmpty());
        EXPECT_EQ(brojevi(*f), (QStringList{"D-1", "D-2", "D-3", "D-4"}));
        EXPECT_EQ(f->zbirnaPolja(), QString());
        EXPECT_EQ(f->txtFilter(0), nullptr);
        // With no view stored, the columns stay visible under their field names, unlike in the
        // chooser, which then hides them all.
        const modRs::KolonaGrida k = kolonaGrida(*f, "Td_Iznos");
        EXPECT_TRUE(k.vidljiva);
        EXPECT_EQ(k.naslov, QStringLiteral("Td_Iznos"));
    }
    EXPECT_EQ(brojPrikaza(), 0);
    // The columns are the class's: no column choice kept under the form's own name.
    EXPECT_EQ(otvori()->findChild<QAction*>(QStringLiteral("Kolone")), nullptr);
    EXPECT_EQ(
        Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Prikazi p JOIN Klase k ON "
                                         "k.Kls_Id = p.Kls_Id WHERE k.Kls_Ime = 'F__Pregled'"))
            .toInt(),
        0);

    // Without either class there is nothing to show.
    for (auto [b, d] : {std::pair{0, kls}, std::pair{bus, 0}}) {
        // One id at a time is 0. The form still opens, but with no rows and without a message.
        F__Pregled f;
        f.lngKlsIdBUS = b;
        f.lngKlsIdBaza = d;
        f.Show();
        EXPECT_EQ(f.brojRedova(), 0);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(F__PregledDb, KoloneIzPrikazaListeISume) {
    const int pri = prikaz(1);
    kolona(svojstvo("Td_Broj"), 1, pri, 1, QStringLiteral("Broj"), 40);
    kolona(svojstvo("Td_Iznos"), 1, pri, 2, QStringLiteral("Iznos"), 60, true);
    kolona(svojstvo("Td_Kom"), 1, pri, 3, QStringLiteral("Komada"), 20, true);
    kolona(svojstvo("Td_Opis"), 1, pri, 4, QStringLiteral("Opis"), 40, false, false);
    svojstvo("Td_Datum");  // a property outside the view hides its column
    ModalniOdgovori m;
    auto f = otvori();

    // A column of the view takes its heading from there, an inactive one is hidden, and so is one
    // with a property but no place in the view. Td_Id has no property at all and therefore keeps
    // the default look.
    const struct {
        const char* polje;
        const char* naslov;
        bool vidljiva;
        int poravnanje;
        const char* format;
    } slucajevi[] = {
        {"Td_Broj", "Broj", true, modRs::Poravnanje::Opste, ""},
        {"Td_Iznos", "Iznos", true, modRs::Poravnanje::Desno, "##,##0.00"},
        {"Td_Kom", "Komada", true, modRs::Poravnanje::Desno, ""},
        {"Td_Opis", "Td_Opis", false, modRs::Poravnanje::Opste, ""},
        {"Td_Datum", "Td_Datum", false, modRs::Poravnanje::Opste, ""},
        {"Td_Id", "Td_Id", true, modRs::Poravnanje::Opste, ""},  // no property: the default look
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.polje);
        const modRs::KolonaGrida k = kolonaGrida(*f, c.polje);
        // The heading is compared only where the user can see it.
        if (c.vidljiva) {
            EXPECT_EQ(k.naslov, QString::fromLatin1(c.naslov));
        }
        EXPECT_EQ(k.vidljiva, c.vidljiva);
        EXPECT_EQ(k.poravnanje, c.poravnanje);
        EXPECT_EQ(k.format, QString::fromLatin1(c.format));
    }
    // Widths keep the view's proportions when the grid lays them out.
    EXPECT_NEAR(double(kolonaGrida(*f, "Td_Iznos").sirina) / kolonaGrida(*f, "Td_Broj").sirina, 1.5,
                0.1);
    // Each name is followed by a comma, the last one too, so code that splits this text must
    // expect an empty tail.
    EXPECT_EQ(f->zbirnaPolja(), QStringLiteral("Td_Iznos,Td_Kom,"));

    // "Sum" totals the shown rows of the summed columns.
    m.koraci.push_back([](QWidget& w) {
        auto* s = qobject_cast<Pre_Sume*>(&w);
        ASSERT_TRUE(s);
        RecordSet z = s->rsZbir;
        // One row for each summed column, Td_Iznos and Td_Kom.
        ASSERT_EQ(z.RecordCount(), 2);
        // The recordset stands on its first row, Td_Iznos: 10.5 + 20 + 30 + 40 = 100.5.
        EXPECT_DOUBLE_EQ(z.value(QStringLiteral("Vrednost")).toDouble(), 100.5);
    });
    f->findChild<QAction*>(QStringLiteral("Sum"))->trigger();
    // Confirms that the step above really ran, as its checks would otherwise be skipped in
    // silence.
    ASSERT_EQ(m.prikazane.size(), 1u);
    EXPECT_EQ(m.prikazane[0], QStringLiteral("Pre_Sume"));
    EXPECT_EQ(brojPrikaza(), 1);
}

TEST_F(F__PregledDb, FilterIOsvezavanjeIzBaze) {
    const int pri = prikaz(5);
    kolona(svojstvo("Td_Opis"), 5, pri, 1, "Opis", 10);
    kolona(svojstvo("Td_Nema"), 5, pri, 2, "Nema", 10);  // not in the list: no box
    kolona(svojstvo("Td_Broj"), 5, pri, 3, "Broj", 10);
    ModalniOdgovori m;
    auto f = otvori();
    // The boxes are numbered without gaps: Td_Broj is third in the view but gets box 1, because
    // Td_Nema is passed over.
    ASSERT_TRUE(f->txtFilter(0));
    ASSERT_TRUE(f->txtFilter(1));
    EXPECT_EQ(f->txtFilter(2), nullptr);
    EXPECT_EQ(f->txtFilter(0)->property("DataField").toString(), QStringLiteral("Td_Opis"));
    EXPECT_EQ(f->txtFilter(1)->property("DataField").toString(), QStringLiteral("Td_Broj"));

    QTest::keyClick(f.get(), Qt::Key_F11);
    ASSERT_TRUE(f->filterPrikazan());
    // Matches anywhere in the text and regardless of case: only "prvi" contains "rv".
    f->txtFilter(0)->setText(QStringLiteral("RV"));
    EXPECT_EQ(brojevi(*f), (QStringList{"D-1"}));
    f->txtFilter(0)->clear();
    EXPECT_EQ(brojevi(*f), (QStringList{"D-1", "D-2", "D-3", "D-4"}));  // empty boxes: no filter

    // Written straight to the database, so the open form cannot know of the row until it reads its
    // list again.
    dokument("D-5", {2024, 5, 1}, {2024, 5, 1}, 5, 1, "novi");
    QTest::keyClick(f.get(), Qt::Key_Escape);  // hides the filter and reads the list again
    EXPECT_FALSE(f->filterPrikazan());
    EXPECT_EQ(brojevi(*f), (QStringList{"D-1", "D-2", "D-3", "D-4", "D-5"}));
}

TEST_F(F__PregledDb, StampaNosiNaslovIPeriod) {
    const int pri = prikaz(4);
    kolona(svojstvo("Td_Datum"), 4, pri, 1, "Datum", 10);
    // Accepts the preset dates unchanged; the same two dates must then appear on the page.
    ModalniOdgovori m({periodPregled({2024, 1, 1}, {2024, 5, 17}, {2024, 1, 1}, {2024, 5, 17})});
    auto f = otvori();
    QStringList tekstovi;
    // Collects the texts of the first page while the report window is open. They are checked after
    // the action returns.
    m.koraci.push_back([&](QWidget& w) {
        auto* v = qobject_cast<Izv_Opsti*>(&w);
        ASSERT_TRUE(v && v->rptIzvor);
        auto s = v->rptIzvor->stranica(0);
        ASSERT_TRUE(s);
        for (const report::Stavka& st : s->stavke) tekstovi << st.tekst;
    });
    f->findChild<QAction*>(QStringLiteral("Stampa"))->trigger();
    EXPECT_TRUE(tekstovi.contains(QStringLiteral("Test dokumenti")))
        << tekstovi.join(u'|').toStdString();
    // The label and the dates are printed as separate items, the same two texts that PeriodLinija
    // supplies.
    EXPECT_TRUE(tekstovi.contains(QStringLiteral("Za razdoblje:")));
    EXPECT_TRUE(tekstovi.contains(QStringLiteral("Od: 01.01.2024  Do: 17.05.2024")));
}

TEST_F(F__PregledDb, MeniOtvaraKlaseKrozDispecer) {
    // The ids are read from the process row instead of being written into the test, since the
    // database assigns them.
    const RecordSet p = Sql::upit(
        db(),
        QStringLiteral("SELECT Kls_Id_BUS, Kls_Id_Baza FROM Procesi WHERE Proc_Naziv = 'Pregled'"));
    ASSERT_EQ(p.RecordCount(), 1);
    const int idBus = p.value(0).toInt();
    const int idBaza = p.value(1).toInt();
    ASSERT_GT(idBus, 0);
    EXPECT_EQ(idBaza, k.DajId(QStringLiteral("Klase")));

    ModalniOdgovori m;
    modMetod::PokreniMetod(QStringLiteral("F__Pregled"), QStringLiteral("Show"), idBus, idBaza);
    // The dispatcher creates the form, so the test has to find it by name among the open ones.
    auto* f = qobject_cast<F__Pregled*>(modMetod::OtvorenaForma(QStringLiteral("F__Pregled")));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->lngKlsIdBUS, idBus);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Klase"));
    EXPECT_GE(f->brojRedova(), 2);  // the registered classes, this test's own among them
    f->close();
    // A deferred delete waits for the event loop, which does not run here. Delivering the event by
    // hand lets the form disappear before the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(modMetod::OtvorenaForma(QStringLiteral("F__Pregled")), nullptr);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
