#include "ui/IzborOkvir.h"

#include "data/RecordSet.h"
#include "ui/forma/modForm.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>

namespace zorel {
namespace {

// Rows as the list procedure gives them; the code column is not shown.
RecordSet lista(const std::vector<std::pair<QString, double>>& redovi) {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Por_Id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Por_Sifra"), AdoTip::adVarWChar, 10},
                                       {QStringLiteral("Por_Stopa"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Por_Opis"), AdoTip::adVarWChar, 50}});
    int id = 0;
    for (const auto& [opis, stopa] : redovi)
        rs.dodajRed(
            {++id, QStringLiteral("S%1").arg(id), stopa, opis.isNull() ? QVariant() : opis});
    rs.zavrsiUcitavanje();
    return rs;
}

// A chooser declared as the simple ones are, over a list the test changes.
struct Proba {
    std::vector<std::pair<QString, double>> redovi{{QStringLiteral("Opsta"), 20},
                                                   {QStringLiteral("O'Neil"), 10},
                                                   {QStringLiteral("Posebna"), 8},
                                                   {QStringLiteral("Nulta"), 0},
                                                   {QString(), 0}};
    int citanja = 0;

    IzborOkvir::Opis opis(QString preset = {}) {
        using V = IzborOkvir::Vrsta;
        return {.ime = QStringLiteral("F_Proba_Izbor"),
                .naslov = QStringLiteral(" Izbor {ifre"),
                .kolone = {{QStringLiteral("Por_Opis"), QStringLiteral("Naziv poreza"), 3900},
                           {QStringLiteral("Nema_Polja"), QStringLiteral("Prazno"), 600},
                           {QStringLiteral("Por_Stopa"), QStringLiteral("Stopa"), 1200}},
                .poljePretrage = QStringLiteral("Por_Opis"),
                .lista =
                    [this](IzborOkvir&) {
                        ++citanja;
                        return lista(redovi);
                    },
                .preset = std::move(preset),
                .rezultati = {{"Por_Id", V::Ceo},
                              {"Naziv", V::Tekst, "Por_Opis"},
                              {"Por_Stopa", V::Broj, nullptr, false}},
                .dugmad = {{"Command1", QStringLiteral("Unos novog"),
                            [this](IzborOkvir& f) {
                                redovi.insert(redovi.begin(), {QStringLiteral("Nova"), 5});
                                f.Osvezi();
                            }}},
                .pritisnuto = "blnIzbor"};
    }
};

QStringList prikazani(const IzborOkvir& f) {
    QStringList r;
    for (int i = 0; i < f.brojRedova(); ++i) r << f.tekst(i, 0);
    return r;
}

void kljuc(QWidget* w, int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// The grid shows the declared columns in their order, captions converted and widths in pixels;
// the structure holds under Qt's model checks, through the search and a re-read.
TEST(IzborOkvir, KoloneIModel) {
    Proba p;
    IzborOkvir f(p.opis());
    QAbstractItemModelTester tester(f.grid()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    f.Ucitaj();
    EXPECT_EQ(f.objectName(), QStringLiteral("F_Proba_Izbor"));
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8(" Izbor šifre"));
    const QAbstractItemModel* m = f.grid()->model();
    ASSERT_EQ(m->columnCount(), 3);
    const QStringList naslovi = {QStringLiteral("Naziv poreza"), QStringLiteral("Prazno"),
                                 QStringLiteral("Stopa")};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(m->headerData(k, Qt::Horizontal).toString(), naslovi[k]);
    EXPECT_EQ(f.grid()->columnWidth(0), 260);
    EXPECT_EQ(f.grid()->columnWidth(1), 40);
    EXPECT_EQ(p.citanja, 1);
    EXPECT_EQ(f.tekst(0, 0), QStringLiteral("Opsta"));
    EXPECT_EQ(f.tekst(0, 1), QString());
    EXPECT_EQ(f.tekst(0, 2), QStringLiteral("20"));
    EXPECT_FALSE(m->index(0, 2).data(Qt::CheckStateRole).isValid());
    f.pretraga()->setText(QStringLiteral("o"));
    f.Osvezi();
    f.pretraga()->clear();
}

// A flag column reads "Da" or "Ne", not the words of the value's type.
TEST(IzborOkvir, ZastavicaKaoDaIliNe) {
    IzborOkvir f({.ime = QStringLiteral("F_Proba_Izbor"),
                  .naslov = QStringLiteral(" Izbor lagera"),
                  .kolone = {{QStringLiteral("Zlg_Naziv"), QStringLiteral("Naziv "), 3600},
                             {QStringLiteral("Zlg_Nas_Lager"), QStringLiteral("Na{ lager"), 1050}},
                  .poljePretrage = QStringLiteral("Zlg_Naziv"),
                  .lista = [](IzborOkvir&) {
                      RecordSet rs = RecordSet::napravi(
                          {{QStringLiteral("Zlg_Naziv"), AdoTip::adVarWChar, 50},
                           {QStringLiteral("Zlg_Nas_Lager"), AdoTip::adBoolean, 2}});
                      rs.dodajRed({QStringLiteral("Magacin"), true});
                      rs.dodajRed({QStringLiteral("Komision"), false});
                      rs.zavrsiUcitavanje();
                      return rs;
                  }});
    f.Ucitaj();
    EXPECT_EQ(f.tekst(0, 1), QStringLiteral("Da"));
    EXPECT_EQ(f.tekst(1, 1), QStringLiteral("Ne"));
}

// The search box: anywhere in the field, letter case ignored, "*" and "%" for any text, an
// apostrophe as it stands; each keystroke is one reset of the grid's model.
TEST(IzborOkvir, Pretraga) {
    struct Slucaj {
        const char* tekst;
        QStringList redovi;
    };
    const Slucaj slucajevi[] = {
        {"OS", {"Posebna"}},
        {"o*a", {"Opsta", "Posebna"}},
        {"p%s%a", {"Opsta", "Posebna"}},
        {"'n", {"O'Neil"}},
        {"x", {}},
        {"", {"Opsta", "O'Neil", "Posebna", "Nulta", ""}},
    };
    Proba p;
    IzborOkvir f(p.opis());
    f.Ucitaj();
    QSignalSpy rasporedi(f.grid()->model(), &QAbstractItemModel::modelReset);
    QSignalSpy uklonjeni(f.grid()->model(), &QAbstractItemModel::rowsRemoved);
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.tekst);
        const qsizetype bilo = rasporedi.count();
        f.pretraga()->setText(QString::fromUtf8(s.tekst));
        EXPECT_EQ(prikazani(f), s.redovi);
        EXPECT_EQ(rasporedi.count(), bilo + 1);
        EXPECT_EQ(f.tekuciRed() >= 0, !s.redovi.isEmpty());
    }
    EXPECT_EQ(uklonjeni.count(), 0);
}

// Letter case is ignored in plain, upper-case and mixed texts, with letters beyond ASCII in the
// field, in the search or in both; leading and trailing spaces of the field do not count.
TEST(IzborOkvir, PretragaBezObziraNaVelicinuSlova) {
    struct Slucaj {
        const char* tekst;
        QStringList redovi;
    };
    const Slucaj slucajevi[] = {
        {"kafa", {"KAFA MLEKO", "kafa", "Kafa Čaj"}},
        {"AFA M", {"KAFA MLEKO"}},
        {"čaj", {"Kafa Čaj", "ČAJ DOMAĆI"}},
        {"AJ", {"Kafa Čaj", "ČAJ DOMAĆI"}},
        {"domaći", {"ČAJ DOMAĆI"}},
        {"ŠKOL", {"škola"}},
        {"a ", {"KAFA MLEKO", "Kafa Čaj"}},
        {"o ", {}},
        {"12", {"  X12  "}},
    };
    Proba p;
    p.redovi.clear();
    for (const char* t : {"KAFA MLEKO", "kafa", "Kafa Čaj", "ČAJ DOMAĆI", "škola", "  X12  "})
        p.redovi.push_back({QString::fromUtf8(t), 0});
    IzborOkvir f(p.opis());
    f.Ucitaj();
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.tekst);
        f.pretraga()->setText(QString::fromUtf8(s.tekst));
        QStringList ocekivano;
        for (const QString& r : s.redovi) ocekivano << r.trimmed();
        EXPECT_EQ(prikazani(f), ocekivano);
    }
}

// Up and Down from the box stop at either end; the current row keeps its place through a
// narrower search when it is still shown; a heading click sorts descending, then ascending.
TEST(IzborOkvir, KretanjeISortiranje) {
    Proba p;
    IzborOkvir f(p.opis());
    f.Ucitaj();
    for (int i = 0; i < 9; ++i) kljuc(f.pretraga(), Qt::Key_Down);
    EXPECT_EQ(f.tekuciRed(), 4);
    kljuc(f.pretraga(), Qt::Key_Up);
    kljuc(f.pretraga(), Qt::Key_Up);
    EXPECT_EQ(f.tekst(f.tekuciRed(), 0), QStringLiteral("Posebna"));
    f.pretraga()->setText(QStringLiteral("s"));
    EXPECT_EQ(f.tekst(f.tekuciRed(), 0), QStringLiteral("Posebna"));
    for (int i = 0; i < 4; ++i) kljuc(f.pretraga(), Qt::Key_Up);
    EXPECT_EQ(f.tekuciRed(), 0);
    f.pretraga()->clear();

    QHeaderView* h = f.grid()->horizontalHeader();
    Q_EMIT h->sectionClicked(0);
    EXPECT_EQ(prikazani(f).first(), QStringLiteral("Posebna"));
    Q_EMIT h->sectionClicked(0);
    EXPECT_EQ(prikazani(f).last(), QStringLiteral("Posebna"));
    Q_EMIT h->sectionClicked(2);
    EXPECT_EQ(prikazani(f).first(), QStringLiteral("Opsta"));
}

// "Odaberi" fills the declared properties from the current row; with no rows the chooser stays
// open; "Odustani" resets all but those kept; the preset always narrows the list.
TEST(IzborOkvir, IzborIOdustajanje) {
    Proba p;
    IzborOkvir f(p.opis());
    EXPECT_EQ(f.property("Por_Id"), QVariant(0));  // readable before the list is read
    EXPECT_EQ(f.property("Naziv"), QVariant(QString()));
    f.show();
    kljuc(f.pretraga(), Qt::Key_Down);
    f.cmdOdaberi_Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.property("Por_Id").toInt(), 2);
    EXPECT_EQ(f.property("Naziv").toString(), QStringLiteral("O'Neil"));
    EXPECT_EQ(f.property("Por_Stopa").toDouble(), 10.0);
    EXPECT_TRUE(f.property("blnIzbor").toBool());

    IzborOkvir o(p.opis());
    o.show();
    o.pretraga()->setText(QStringLiteral("nema"));
    o.findChild<QPushButton*>(QStringLiteral("cmdOdaberi"))->click();
    EXPECT_TRUE(o.isVisible());
    EXPECT_TRUE(o.property("blnIzbor").toBool());
    o.pretraga()->clear();
    Q_EMIT o.grid()->doubleClicked(o.grid()->model()->index(0, 0));
    EXPECT_FALSE(o.isVisible());
    EXPECT_EQ(o.property("Por_Id").toInt(), 1);
    o.show();
    kljuc(&o, Qt::Key_Escape);
    EXPECT_FALSE(o.isVisible());
    EXPECT_EQ(o.property("Por_Id").toInt(), 0);
    EXPECT_EQ(o.property("Naziv").toString(), QString());
    EXPECT_EQ(o.property("Por_Stopa").toDouble(), 20.0);
    EXPECT_FALSE(o.property("blnIzbor").toBool());

    IzborOkvir s(p.opis(QStringLiteral("Por_Stopa > 5")));
    s.Ucitaj();
    EXPECT_EQ(prikazani(s), (QStringList{"Opsta", "O'Neil", "Posebna"}));
}

// A button of the chooser's own runs its hook; the re-read list keeps the preset and the current
// row, in the order it comes.
TEST(IzborOkvir, DugmeIOsvezavanje) {
    Proba p;
    IzborOkvir f(p.opis(QStringLiteral("Por_Stopa > 0")));
    f.Ucitaj();
    kljuc(f.pretraga(), Qt::Key_Down);
    f.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_EQ(p.citanja, 2);
    EXPECT_EQ(prikazani(f), (QStringList{"Nova", "Opsta", "O'Neil", "Posebna"}));
    EXPECT_EQ(f.tekuciRed(), 1);
    f.pretraga()->setText(QStringLiteral("NOV"));  // the search reads the list as read again
    EXPECT_EQ(prikazani(f), QStringList{"Nova"});
}

// Shown, a chooser is at least its declared size, wide enough for its caption beside the
// frame's icon and buttons and for its buttons' texts, within the screen; a short caption and
// few buttons leave the declared size.
TEST(IzborOkvir, VelicinaPoNaslovuIDugmadima) {
    Proba p;
    IzborOkvir kratak(p.opis());
    kratak.show();
    EXPECT_EQ(kratak.size(), QSize(420, 360));

    for (const int dugmadi : {0, 2}) {
        SCOPED_TRACE(dugmadi);
        IzborOkvir::Opis o = p.opis();
        o.naslov = QStringLiteral(
            " Izbor tipa knji`nog naloga za storniranje i prenos po~etnog stanja u novu godinu");
        o.dugmad.clear();
        for (int i = 0; i < dugmadi; ++i)
            o.dugmad.push_back({i ? "cmdB" : "cmdA", QStringLiteral("Unos novog zapisa u listu"),
                                [](IzborOkvir&) {}});
        IzborOkvir dug(std::move(o));
        dug.show();
        const QFontMetrics fm(dug.font());
        const int ekran = dug.screen()->availableGeometry().width();
        EXPECT_GT(dug.width(), 420);
        EXPECT_GE(
            dug.width(),
            std::min(fm.horizontalAdvance(dug.windowTitle()) + modForm::kOkvirNaslova, ekran));
        EXPECT_LE(dug.width(), ekran);
        EXPECT_EQ(dug.height(), 360);
        for (auto* b : dug.findChildren<QPushButton*>())
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
    }
}

// A preset the list cannot take (a field it lacks) shows no row rather than every row.
TEST(IzborOkvir, NeprimenljivPresetBezRedova) {
    Proba p;
    IzborOkvir f(p.opis(QStringLiteral("Nema_Polja = 1")));
    f.Ucitaj();
    EXPECT_EQ(f.brojRedova(), 0);
    f.pretraga()->setText(QStringLiteral("o"));
    EXPECT_EQ(f.brojRedova(), 0);
}

// Left and Right go to the neighbouring box from its start and its end, or from anywhere in a
// box that leaves at once; never past the first or the last box.
TEST(IzborOkvir, StrelicePoljaPretrage) {
    Proba p;
    IzborOkvir::Opis o = p.opis();
    o.pretrage = {{"txtA", QStringLiteral("Por_Sifra")},
                  {"txtB", QStringLiteral("Por_Opis"), false, 0, 1, IzborOkvir::Nacin::Dzoker,
                   QString(), true},
                  {"txtC", QStringLiteral("Por_Opis")}};
    IzborOkvir f(std::move(o));
    f.show();
    struct Slucaj {
        const char* polje;
        int kursor;  // in the text "ab"
        int kljuc;
        const char* fokus;
    };
    const Slucaj slucajevi[] = {
        {"txtA", 2, Qt::Key_Right, "txtB"}, {"txtA", 1, Qt::Key_Right, "txtA"},
        {"txtA", 0, Qt::Key_Left, "txtA"},  {"txtC", 0, Qt::Key_Left, "txtB"},
        {"txtC", 1, Qt::Key_Left, "txtC"},  {"txtC", 2, Qt::Key_Right, "txtC"},
        {"txtB", 1, Qt::Key_Left, "txtA"},  {"txtB", 1, Qt::Key_Right, "txtC"},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(std::string(s.polje) + " " + std::to_string(s.kursor));
        QLineEdit* box = f.polje(QLatin1String(s.polje));
        ASSERT_TRUE(box);
        box->setText(QStringLiteral("ab"));
        box->setCursorPosition(s.kursor);
        box->setFocus();
        kljuc(box, s.kljuc);
        ASSERT_TRUE(f.focusWidget());
        EXPECT_EQ(f.focusWidget()->objectName(), QLatin1String(s.fokus));
    }
}

// Several boxes: the box typed in last searches alone, a code box from the start of its field.
// A re-read standing on an id keeps
// the heading's order (ascending first here) and clears a search that hides that row. Inputs
// start empty and those not kept are reset on closing.
TEST(IzborOkvir, VisePoljaIUlazi) {
    Proba p;
    p.redovi = {
        {QStringLiteral("Prva"), 1}, {QStringLiteral("Druga"), 2}, {QStringLiteral("Treca"), 3}};
    IzborOkvir::Opis o = p.opis();
    o.pretrage = {{"txtSifra", QStringLiteral("Por_Sifra"), true, 4, 1},
                  {"txtNaziv", QStringLiteral("Por_Opis")}};
    o.rastuceNajpre = true;
    o.rezultati = {{"Por_Id", IzborOkvir::Vrsta::Ceo},
                   {"Naziv", IzborOkvir::Vrsta::Tekst, "Por_Opis"}};
    o.ulazi = {{"Ulaz_Id", IzborOkvir::Vrsta::Ceo, nullptr, false},
               {"blnUlaz", IzborOkvir::Vrsta::Logicko}};
    IzborOkvir f(std::move(o));
    EXPECT_EQ(f.property("Ulaz_Id"), QVariant(0));
    EXPECT_EQ(f.property("blnUlaz"), QVariant(false));
    f.setProperty("Ulaz_Id", 7);
    f.setProperty("blnUlaz", true);
    f.show();
    auto* sifra = f.findChild<QLineEdit*>(QStringLiteral("txtSifra"));
    auto* naziv = f.findChild<QLineEdit*>(QStringLiteral("txtNaziv"));
    ASSERT_TRUE(sifra && naziv);
    EXPECT_EQ(sifra->maxLength(), 4);
    struct Slucaj {
        QLineEdit* box;
        const char* tekst;
        QStringList redovi;
    };
    const Slucaj slucajevi[] = {
        {sifra, "2", {}},  // "S2" does not begin with "2"
        {sifra, "s2", {"Druga"}},
        {sifra, "*3", {"Treca"}},
        {naziv, "r", {"Prva", "Druga", "Treca"}},  // the code box no longer counts
        {naziv, "ec", {"Treca"}},
        {sifra, "s", {"Prva", "Druga", "Treca"}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.tekst);
        s.box->setText(QString::fromUtf8(s.tekst));
        EXPECT_EQ(prikazani(f), s.redovi);
    }
    QHeaderView* h = f.grid()->horizontalHeader();
    Q_EMIT h->sectionClicked(0);
    EXPECT_EQ(prikazani(f), (QStringList{"Druga", "Prva", "Treca"}));
    Q_EMIT h->sectionClicked(0);
    EXPECT_EQ(prikazani(f), (QStringList{"Treca", "Prva", "Druga"}));
    naziv->setText(QStringLiteral("Druga"));
    p.redovi.push_back({QStringLiteral("Cetvrta"), 4});
    f.OsveziNa(QStringLiteral("Por_Id"), 4);
    EXPECT_TRUE(naziv->text().isEmpty());
    EXPECT_EQ(prikazani(f), (QStringList{"Treca", "Prva", "Druga", "Cetvrta"}));
    EXPECT_EQ(f.tekuciRed(), 3);
    kljuc(naziv, Qt::Key_Up);
    kljuc(naziv, Qt::Key_Up);
    f.cmdOdaberi_Click();
    EXPECT_EQ(f.property("Por_Id").toInt(), 1);
    EXPECT_EQ(f.property("Naziv").toString(), QStringLiteral("Prva"));
    EXPECT_EQ(f.property("Ulaz_Id").toInt(), 7);
    EXPECT_FALSE(f.property("blnUlaz").toBool());
}

}  // namespace
}  // namespace zorel
