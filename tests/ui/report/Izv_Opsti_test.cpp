// The viewer driven offscreen, the list print's two outputs, and one PDF read back as text.
#include "ui/report/Izv_Opsti.h"
#include "core/Modalno.h"
#include "core/modBaza.h"
#include "tests/support/TestRukovalac.h"
#include "ui/report/Crtac.h"
#include "ui/report/modStampa.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>

namespace zorel {
namespace {

modRs::KolonaGrida kolonaIzvOpsti(const QString& polje, const QString& naslov, int sirina) {
    modRs::KolonaGrida k;
    k.polje = polje;
    k.naslov = naslov;
    k.sirina = sirina;
    return k;
}

// Row i gets the amount 10.5 * i, so three rows hold 10.5, 21 and 31.5 and add up to 63, the
// figures the PDF test looks for. With redova 0 the loop never runs and the set has its columns
// but no rows.
RecordSet mesta(int redova) {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Sifra"), AdoTip::adVarWChar, 10},
                                       {QStringLiteral("Naziv"), AdoTip::adVarWChar, 50},
                                       {QStringLiteral("Iznos"), AdoTip::adDouble, 8}});
    for (int i = 1; i <= redova; ++i)
        rs.dodajRed({QString::number(i), QString::fromUtf8("Čačak %1").arg(i), 10.5 * i});
    rs.zavrsiUcitavanje();
    return rs;
}

// The field names must match the columns of mesta(). The heading "[ifra" is 7-bit text for
// "Šifra", which is how the PDF test expects to read it back.
const modRs::KoloneGrida kGrid = {kolonaIzvOpsti("Sifra", "[ifra", 1000),
                                  kolonaIzvOpsti("Naziv", "Naziv", 4000),
                                  kolonaIzvOpsti("Iznos", "Iznos", 2000)};

// The hooks outlive a test, and the lambdas set here hold references to the test's locals.
// Clearing them in a destructor also covers a test that an ASSERT leaves early, so a later test
// can't call into variables that are gone.
struct Kuke {
    ~Kuke() {
        Modalno::postaviRukovaoca({});
        modStampa::postaviStampanje({});
        modBaza::postaviIzborFajla({});
    }
};

TEST(Izv_Opsti, NavigacijaZumIzvoz) {
    Kuke kuke;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
    // Stands in for the file chooser: the export gets its path from here, and the arguments show
    // that it asked for a new file with the extension pdf.
    modBaza::postaviIzborFajla([&](bool novi, const QString&, const QString& nastavak) {
        EXPECT_TRUE(novi);
        EXPECT_EQ(nastavak, QStringLiteral("pdf"));
        return pdf;
    });
    int prikaza = 0;
    int dijaloga = 0;
    // The list print hands its viewer to this handler, so all the clicking happens inside the
    // call, while the window exists. Clicking cmdStampa comes back into the same handler with the
    // printer dialog, which is why the object name is looked at first and why the two counters
    // stay apart.
    Modalno::postaviRukovaoca([&](QObject* f) {
        if (f->objectName() == u"dlgStampa") {
            ++dijaloga;
            return 0;  // the printer dialog cancelled
        }
        ++prikaza;
        auto* prozor = qobject_cast<Izv_Opsti*>(f);
        EXPECT_NE(prozor, nullptr);
        // ASSERT_NE can't be used in a lambda that returns a value, so a failed cast is reported
        // by the EXPECT above and left here by hand.
        if (!prozor) return 0;
        CRViewer* v = prozor->CRViewer1;
        EXPECT_EQ(v->objectName(), QStringLiteral("CRViewer1"));
        EXPECT_EQ(v->ReportSource(), prozor->rptIzvor);
        EXPECT_EQ(v->zoom(), 130);
        auto* strana = v->findChild<QLabel*>(QStringLiteral("lblStrana"));
        auto klik = [&](const char* ime) {
            v->findChild<QToolButton*>(QString::fromLatin1(ime))->click();
        };
        EXPECT_EQ(v->GetCurrentPageNumber(), 1);
        // The plus says that more pages may follow: pages are laid out as they are asked for, and
        // the total is known only once the last one has been reached, when the label reads "n od
        // n".
        EXPECT_EQ(strana->text(), QStringLiteral("1 od 1+"));
        klik("cmdSledeca");
        EXPECT_EQ(v->GetCurrentPageNumber(), 2);
        klik("cmdPoslednja");
        const int n = prozor->rptIzvor->brojStrana();
        // With only two pages, going back from the last would already land on page 1, and the
        // cmdPrva check below would prove nothing.
        EXPECT_GE(n, 3);
        EXPECT_EQ(v->GetCurrentPageNumber(), n);
        EXPECT_EQ(strana->text(), QStringLiteral("%1 od %1").arg(n));
        EXPECT_FALSE(v->findChild<QToolButton*>(QStringLiteral("cmdSledeca"))->isEnabled());
        // Qt ignores click() on a disabled button, so the page has to stay n.
        klik("cmdSledeca");
        EXPECT_EQ(v->GetCurrentPageNumber(), n);
        klik("cmdPrethodna");
        EXPECT_EQ(v->GetCurrentPageNumber(), n - 1);
        klik("cmdPrva");
        EXPECT_EQ(v->GetCurrentPageNumber(), 1);
        // A zoom of 200 % shows the page at twice its size on a 96 dpi screen.
        auto* zum = v->findChild<QComboBox*>(QStringLiteral("cboZoom"));
        zum->setCurrentIndex(zum->findData(200));
        // setCurrentIndex() doesn't emit activated(), which Qt keeps for a choice made by the
        // user, so the test emits it to play that choice.
        Q_EMIT zum->activated(zum->currentIndex());
        EXPECT_EQ(v->zoom(), 200);
        const QLabel* slika = v->findChild<QLabel*>(QStringLiteral("slikaStrane"));
        // A twip is 1/1440 of an inch, so at 96 dpi and double size 1440 twips take 192 pixels.
        EXPECT_EQ(slika->pixmap().width(), qRound(report::kA4Sirina * 2 * 96 / 1440.0));
        klik("cmdStampa");
        klik("cmdIzvoz");
        return 0;
    });
    RecordSet rs = mesta(150);
    // Moving off the first row gives the AbsolutePosition check below its meaning: printing has to
    // bring the set back to row 1, not merely leave it where it was.
    rs.MoveLast();
    modStampa::StampajListu(rs, kGrid, QStringLiteral("Mesta"), modStampa::NoviRsLabele(),
                            QString());
    EXPECT_EQ(prikaza, 1);
    EXPECT_EQ(dijaloga, 1);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(rs.AbsolutePosition(), 1);

    // Straight to the printer: no viewer, no dialog.
    int stampano = 0;
    // Takes the place of the real printing. The last argument false in the calls below picks this
    // path, so stampano goes up while prikaza stays at 1.
    modStampa::postaviStampanje([&](report::StranicaModel& m, const QString& stampac) {
        ++stampano;
        EXPECT_EQ(stampac, modStampa::TrenutniStampac());
        return m.brojStrana() > 0;
    });
    modStampa::StampajListu(rs, kGrid, QStringLiteral("Mesta"), RecordSet(), QString(), false);
    EXPECT_EQ(stampano, 1);
    EXPECT_EQ(prikaza, 1);
    // An empty list prints nothing.
    RecordSet prazna = mesta(0);
    modStampa::StampajListu(prazna, kGrid, QStringLiteral("Mesta"), RecordSet(), QString(), false);
    EXPECT_EQ(stampano, 1);
}

// Page keys move between pages wherever the focus is (the zoom box keeps its zoom; a zoom before
// the first page only sets it); a PDF that cannot be written is reported.
TEST(Izv_Opsti, TasteriStranaIGreskaPdfa) {
    Kuke kuke;
    test::TestRukovalac poruke;
    CRViewer v;
    v.setReportSource(modStampa::NapraviListu(mesta(150), kGrid, modStampa::ParametriListe{}));
    // A zoom set before the first page draws nothing; the page then comes at that zoom.
    v.Zoom(200);
    const QLabel* slika = v.findChild<QLabel*>(QStringLiteral("slikaStrane"));
    EXPECT_TRUE(slika->pixmap().isNull());
    v.ViewReport();
    EXPECT_EQ(slika->pixmap().width(), qRound(report::kA4Sirina * 2 * 96 / 1440.0));
    // Keys are sent to the zoom box because a combo box normally uses them to change its own
    // selection. A key that reached it would show up as a zoom other than 100.
    v.Zoom(100);
    auto* zum = v.findChild<QComboBox*>(QStringLiteral("cboZoom"));
    const auto taster = [&](Qt::Key k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        // sendEvent() delivers at once, so the event can live on the stack and the new page can be
        // checked right after the call.
        QCoreApplication::sendEvent(zum, &e);
    };
    const int n = v.ReportSource()->brojStrana();
    ASSERT_GE(n, 3);
    // The steps depend on their order, each starting from the page the one before left: 1 to 2, to
    // n, to n - 1, and back to 1.
    const std::pair<Qt::Key, int> koraci[] = {
        {Qt::Key_PageDown, 2}, {Qt::Key_End, n}, {Qt::Key_PageUp, n - 1}, {Qt::Key_Home, 1}};
    for (const auto& [k, strana] : koraci) {
        taster(k);
        EXPECT_EQ(v.GetCurrentPageNumber(), strana) << k;
        EXPECT_EQ(v.zoom(), 100) << k;
    }

    modBaza::postaviIzborFajla([](bool, const QString&, const QString&) {
        // The folder doesn't exist, so the file can't be opened for writing and the export has to
        // fail.
        return QStringLiteral("/nema/takvog/foldera/lista.pdf");
    });
    v.ExportReport();
    // The count is asserted, not just expected, because the next lines read element 0.
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tip, 4);
    EXPECT_TRUE(poruke.poruke[0].tekst.contains(QStringLiteral("lista.pdf")));
}

TEST(Izv_Opsti, PdfSeCitaKaoTekst) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
    modStampa::ParametriListe p;
    // "Dru{tvo" and "Ovla{}eno" are 7-bit spellings; the PDF must hold "Društvo" and "Ovlašćeno"
    // as real Unicode text.
    p.naslov = QStringLiteral("Spisak mesta - Dru{tvo");
    p.sume = QStringLiteral("Iznos");
    p.potpisDesno1 = QStringLiteral("Ovla{}eno lice");
    const auto m = modStampa::NapraviListu(mesta(3), kGrid, p);
    ASSERT_TRUE(report::Crtac::izveziPdf(*m, pdf));
    QProcess pdftotext;
    // Needs the pdftotext program on the path. The final "-" sends the text to standard output,
    // and -layout keeps words of one printed line together.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also false when the program couldn't be started, so a machine without it fails here and not
    // at the text comparison.
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString tekst = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // "31,50" is the third row's amount and "63,00" the total of all three.
    for (const char* t : {"Spisak mesta - Društvo", "Šifra", "Čačak 2", "Ukupno:", "63,00", "31,50",
                          "Datum štampe:", "Str.", "Ovlašćeno lice"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(t))) << t << "\n" << tekst.toStdString();
}

}  // namespace
}  // namespace zorel
