/*
 * Builds small forms from plain widgets, runs the layout, appearance and sizing functions on them,
 * and compares the resulting geometry, fonts, texts and icons with worked numbers. The functions
 * get just the form and find its parts by object name and dynamic properties, so the names given
 * here are part of each test. Expected positions are in pixels while many distances are thought of
 * in twips, at 15 to the pixel. Where a function calls out through a replaceable hook, for
 * translation or the mouse wheel, the test puts its own function there first and then checks what
 * it received or changed.
 */
#include "ui/forma/modForm.h"

#include "data/Sesija.h"
#include "tests/support/ZameniKuku.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <array>

#include <gtest/gtest.h>
#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>

using namespace zorel;
using namespace zorel::modForm;

namespace {

// Creates a child and gives it the object name by which the tested functions look it up. The
// parent owns the widget, so the returned pointer must not be deleted and is valid as long as the
// parent is.
template <class T>
T* dodaj(QWidget* roditelj, const char* ime) {
    auto* w = new T(roditelj);
    w->setObjectName(QLatin1String(ime));
    return w;
}

// A register laid out in twips: 12000 x 9000, toolbar 600, status bar 300, filter box 300.
struct Forma {
    // The form must stay the first member and the filter frame must come before its text box:
    // members are initialized in the order of declaration, and the later ones use the earlier as
    // parents.
    QWidget w;
    QToolBar* traka = dodaj<QToolBar>(&w, "Toolbar1");
    QFrame* filter = dodaj<QFrame>(&w, "frmFilter");
    QLineEdit* txt = dodaj<QLineEdit>(filter, "txtFilter");
    QTableView* zGrid = dodaj<QTableView>(&w, "Z_Grid");
    QStatusBar* status = dodaj<QStatusBar>(&w, "StatusBar1");
    QFrame* stavke = nullptr;
    QTableView* sGrid = nullptr;

    explicit Forma(bool saStavkama) {
        w.setObjectName(QStringLiteral("F_Test_Lista"));
        w.resize(800, 600);
        // Fixed heights keep the numbers stable: 600 twips are 40 pixels and 300 are 20, whatever
        // height the platform's style would choose.
        traka->setFixedHeight(40);
        status->setFixedHeight(20);
        txt->setFixedHeight(20);
        txt->setProperty("Index", 0);
        if (saStavkama) {
            stavke = dodaj<QFrame>(&w, "frmStavke");
            sGrid = dodaj<QTableView>(stavke, "S_Grid");
            PostaviVrh(sGrid, 200);
        }
    }
    // Gives top, height and width in that order, unlike the usual order of a rectangle; the
    // expected lists below follow it. The top is relative to the widget's parent.
    std::vector<int> mere(QWidget* k) const { return {k->y(), k->height(), k->width()}; }
};

TEST(modForm, RasporedListe) {
    {
        SCOPED_TRACE("bez stavki");
        Forma f(false);
        RasporediKontroleListe(&f.w, 0);
        EXPECT_EQ(f.mere(f.filter), (std::vector<int>{40, 37, 785}));  // 550 twips high
        EXPECT_EQ(f.mere(f.zGrid), (std::vector<int>{80, 433, 785}));
        // Without the filter the grid takes over its 37 pixels: the top moves from 80 to 43 and
        // the height grows from 433 to 470, so the bottom stays at 513.
        f.filter->hide();
        RasporediKontroleListe(&f.w, 0);
        EXPECT_EQ(f.mere(f.zGrid), (std::vector<int>{43, 470, 785}));
    }
    {
        SCOPED_TRACE("sa stavkama");
        Forma f(true);
        // With the items frame visible the grid ends at 80 + 143 = 223 and the items begin at 233,
        // which leaves a gap of 10 pixels.
        RasporediKontroleListe(&f.w, 2);
        EXPECT_EQ(f.mere(f.zGrid), (std::vector<int>{80, 143, 785}));
        EXPECT_EQ(f.mere(f.stavke), (std::vector<int>{233, 288, 785}));
        EXPECT_EQ(f.sGrid->height(), 268);
        EXPECT_EQ(f.sGrid->width(), 718);
        f.stavke->hide();  // the grid fills the form: the share is not applied
        RasporediKontroleListe(&f.w, 2);
        EXPECT_EQ(f.mere(f.zGrid), (std::vector<int>{80, 443, 785}));
    }
    {
        SCOPED_TRACE("niska forma");
        Forma f(false);
        f.w.resize(800, 66);  // 990 twips
        // The bars alone take 60 of the 66 pixels. On a form this low the grid is expected to keep
        // its old geometry, so it is measured before the call and not given as fixed numbers.
        const auto pre = f.mere(f.zGrid);
        RasporediKontroleListe(&f.w, 0);
        EXPECT_EQ(f.mere(f.zGrid), pre);
    }
}

TEST(modForm, PaneliDeleSirinuForme) {
    Forma f(false);
    auto* p1 = new QLabel;
    auto* p2 = new QLabel;
    p1->setMinimumWidth(160);
    p2->setMinimumWidth(400);
    f.status->addWidget(p1);
    f.status->addWidget(p2);
    // The panels share the 800 pixels in proportion to their widths: 160 of 560 gives 228.6, so
    // 229, and 400 of 560 gives 571.4, so 571. These add up to 800 again, which is why further
    // runs change nothing.
    for (int i = 0; i < 3; ++i) RasporediKontroleListe(&f.w, 0);  // stable over resizes
    EXPECT_EQ(p1->minimumWidth(), 229);
    EXPECT_EQ(p2->minimumWidth(), 571);
}

TEST(modForm, VrstaForme) {
    struct Slucaj {
        const char* ime;
        bool stavke;
        bool ikona;
        VrstaForme vrsta;
    };
    // The cases fix which rule wins. Izbor at the end beats Det inside the name, and the Pre_ and
    // Sel names beat the presence of an items frame. Without the icon flag the Izb_ and Det forms
    // fall to Ostalo, while the Pre_ form keeps its kind.
    const Slucaj slucajevi[] = {
        {"Izb_Dana", false, true, VrstaForme::Izbor},
        {"F_PL_Det_Izbor", false, true, VrstaForme::Izbor},
        {"Pre_Sume", true, true, VrstaForme::Pregled},
        {"F_Zir_Sel", true, true, VrstaForme::Selekcija},
        {"F_Zir_Lista", true, true, VrstaForme::SaStavkama},
        {"F_PL_Det", false, true, VrstaForme::Detalj},
        {"F_PL_List", false, true, VrstaForme::Ostalo},
        {"F_PL_Det", false, false, VrstaForme::Ostalo},
        {"Izb_Dana", false, false, VrstaForme::Ostalo},
        {"Pre_Sume", false, false, VrstaForme::Pregled},
    };
    for (const Slucaj& s : slucajevi) {
        QWidget w;
        w.setObjectName(QLatin1String(s.ime));
        if (s.stavke) dodaj<QFrame>(&w, "frmStavke");
        EXPECT_EQ(DajVrstuForme(&w, s.ikona), s.vrsta) << s.ime;
        PodesiIzgled(&w, s.ikona);
        if (s.ikona) {
            // Icons have no equality operator, so their cache keys are compared. They match only
            // if both icons share the same data, so StandardnaIkona has to return the same icon on
            // repeated calls for a kind.
            EXPECT_EQ(w.windowIcon().cacheKey(), StandardnaIkona(s.vrsta).cacheKey()) << s.ime;
        }
    }
}

TEST(modForm, IzgledTrakeDugmadIFontova) {
    struct Slucaj {
        const char* povecanje;
        const char* forma;
        double grid, filter;  // point sizes after the set-up, relative to before
    };
    // An enlargement of "+2" adds two points to the grid and its header, while "-2" changes
    // nothing. The filter figure is a full point size, and 0 there means that the font is left as
    // it was, as on the F_Kasa_Bar_Kod form.
    const Slucaj slucajevi[] = {
        {"+2", "F_Test_Lista", 2, 8},
        {"-2", "F_Test_Lista", 0, 8},
        {"0", "F_Test_Lista", 0, 8},
        {"0", "F_Kasa_Bar_Kod", 0, 0},
    };
    for (const Slucaj& s : slucajevi) {
        ZadrziVrednost<QString> p(sesija().strPovecanjeFontova, QString::fromLatin1(s.povecanje));
        Forma f(false);
        f.w.setObjectName(QLatin1String(s.forma));
        // The starting sizes depend on the platform's default font, so they are read before the
        // set-up and the grid is judged by the difference.
        const double grid = f.zGrid->font().pointSizeF();
        const double zaglavlje = f.zGrid->horizontalHeader()->font().pointSizeF();
        const double filter = f.txt->font().pointSizeF();
        PodesiIzgled(&f.w, true);
        EXPECT_EQ(f.zGrid->font().pointSizeF(), grid + s.grid) << s.povecanje;
        EXPECT_EQ(f.zGrid->horizontalHeader()->font().pointSizeF(), zaglavlje + s.grid);
        EXPECT_EQ(f.txt->font().pointSizeF(), s.filter ? s.filter : filter) << s.forma;
    }

    Forma f(false);
    auto* izlaz = dodaj<QPushButton>(&f.w, "cmdIzlaz");
    auto* brisi = dodaj<QPushButton>(&f.w, "cmdBrisiStavku");
    auto* samoCitanje = dodaj<QLineEdit>(&f.w, "txtVrednost");
    samoCitanje->setReadOnly(true);
    const QColor podloga = f.txt->palette().color(QPalette::Base);
    // Each entry is the action's object name, then the expected text and the expected tooltip.
    // "Svoje" is a name without a standard look, so it must keep the text and tooltip that every
    // action is given below.
    const std::vector<std::array<const char*, 3>> dugmad = {
        {"Dodaj", "Dodaj", "[Dodaj <F5>]"}, {"Selekcija", "Izbor", "[Selekcija <F10>]"},
        {"Printer2", "Print", "[Stampa]"},  {"Prethodni", "Preth", "[Prethodni]"},
        {"Svoje", "moje", "moj savet"},
    };
    for (const auto& d : dugmad) {
        QAction* a = f.traka->addAction(QStringLiteral("moje"));
        a->setObjectName(QLatin1String(d[0]));
        a->setToolTip(QStringLiteral("moj savet"));
    }
    {
        const test::ZameniKuku prevod{
            &postaviPrevodTeksta, [](const QString& t, int) -> QString { return u'[' + t + u']'; }};
        PodesiIzgled(&f.w, true);
    }
    for (size_t i = 0; i < dugmad.size(); ++i) {
        EXPECT_EQ(f.traka->actions()[int(i)]->text(), QLatin1String(dugmad[i][1]));
        EXPECT_EQ(f.traka->actions()[int(i)]->toolTip(), QLatin1String(dugmad[i][2]));
    }
    EXPECT_FALSE(izlaz->icon().isNull());
    EXPECT_EQ(brisi->text(), QStringLiteral("Briši stavku"));
    // A read-only box shows it; a box that takes typing keeps its background.
    EXPECT_EQ(samoCitanje->palette().color(QPalette::Base),
              samoCitanje->palette().color(QPalette::Window));
    EXPECT_EQ(f.txt->palette().color(QPalette::Base), podloga);
    EXPECT_NE(podloga, samoCitanje->palette().color(QPalette::Base));
    EXPECT_EQ(f.filter->y(), 58);  // 870 twips under the toolbar
    EXPECT_EQ(f.zGrid->y(), 42);   // toolbar + 30 twips
    EXPECT_EQ(f.zGrid->height(), 600 - 40 - 20 - 89);
}

// A register opens inside the free area of its screen, centred; one larger than the area is cut
// to it; a dialog and a window already shown stay where they are.
TEST(modForm, ProzorUnutarEkrana) {
    const QRect ekran(0, 40, 1280, 960);  // a panel above
    const struct {
        QSize velicina;
        // The first window is centred in the area: (1280 - 1024) / 2 = 128 across, and 40 + (960 -
        // 800) / 2 = 120 down. The 40 must be added because the area doesn't start at the top of
        // the screen.
        QRect ocekivano;
    } slucajevi[] = {
        {{1024, 800}, {128, 120, 1024, 800}},
        {{1600, 1200}, {0, 40, 1280, 960}},
    };
    for (const auto& c : slucajevi) {
        QWidget w;
        w.resize(c.velicina);
        w.move(0, 215);
        UnutarEkrana(&w, ekran);
        EXPECT_EQ(w.geometry(), c.ocekivano) << c.velicina.width();
    }
    QDialog d;
    d.resize(1600, 1200);
    UnutarEkrana(&d, ekran);
    EXPECT_EQ(d.size(), QSize(1600, 1200));
}

TEST(modForm, VelicinaITocak) {
    struct Velicina {
        QSize ekran;
        bool promenljiva, prisilno;
        QSize nova;
    };
    // On the small screen a resizable form gets 95% of the width and 90% of the height, forced or
    // not; a fixed one that is forced gets 75% and 80%. On the large screen the share is 80% of
    // both, and forcing lowers the width to 75%: 1440 of 1920.
    const Velicina velicine[] = {
        {{800, 600}, true, false, {760, 540}},   {{800, 600}, true, true, {760, 540}},
        {{800, 600}, false, true, {600, 480}},   {{1920, 1080}, true, false, {1536, 864}},
        {{1920, 1080}, true, true, {1440, 864}},
    };
    for (const Velicina& v : velicine)
        EXPECT_EQ(NovaVelicina(v.ekran, v.promenljiva, v.prisilno), v.nova) << v.ekran.height();

    // PodesiFormu is given no screen size, so the expected large size is worked out from the real
    // primary screen and holds on any machine.
    const QSize ekran = QGuiApplication::primaryScreen()->geometry().size();
    const QSize velika = NovaVelicina(ekran, true, false);
    std::vector<QString> zakaceni;
    const test::ZameniKuku tocak{&postaviTocak,
                                 [&](QWidget* w) { zakaceni.push_back(w->objectName()); }};
    struct Slucaj {
        const char* ime;
        int editMod;
        bool maks, fiksna, prisilno;
        QSize velicina;
        bool tocak;
    };
    // The wheel is expected on the F_PL_Det form in modes 0 and 1 but not in 2, and neither on
    // F_Aktivnosti_Det nor on the list. Size and wheel are independent: mode 2 is still enlarged,
    // and the form without a maximize button still gets the wheel.
    const Slucaj slucajevi[] = {
        {"F_PL_Det", 1, true, false, false, velika, true},
        {"F_PL_Det", 2, true, false, false, velika, false},
        {"F_PL_Det", 0, false, false, false, QSize(300, 200), true},  // keeps its designed size
        {"F_Aktivnosti_Det", 0, true, false, false, velika, false},
        {"F_PL_Lista", 0, false, true, true, QSize(300, 200), false},  // fixed size stays fixed
    };
    for (const Slucaj& s : slucajevi) {
        QWidget w;
        w.setObjectName(QLatin1String(s.ime));
        w.setProperty("EditMod", s.editMod);
        w.setWindowFlag(Qt::WindowMaximizeButtonHint, s.maks);
        if (s.fiksna)
            w.setFixedSize(300, 200);
        else
            w.resize(300, 200);
        // The list is shared by all passes, so it is emptied just before the call to make the
        // count belong to this form alone.
        zakaceni.clear();
        PodesiFormu(&w, s.prisilno);
        EXPECT_EQ(w.size(), s.velicina) << s.ime << " " << s.editMod;
        EXPECT_EQ(zakaceni.size(), s.tocak ? 1u : 0u) << s.ime << " " << s.editMod;
    }
}

TEST(modForm, FilteriNadKolonama) {
    Forma f(false);
    PostaviLevo(f.zGrid, 60);
    // Both boxes carry the same object name, so they are told apart by Index and tied to a column
    // by DataField. "NAZIV" here against "Naziv" in the set checks that the case of the letters
    // doesn't matter.
    auto* drugi = dodaj<QLineEdit>(f.filter, "txtFilter");
    drugi->setProperty("Index", 1);
    drugi->setProperty("DataField", QStringLiteral("NAZIV"));
    f.txt->setProperty("DataField", QStringLiteral("Sifra"));
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Sifra"), AdoTip::adVarWChar, 10},
                                       {QStringLiteral("Opis"), AdoTip::adVarWChar, 10},
                                       {QStringLiteral("Naziv"), AdoTip::adVarWChar, 10}});
    rs.zavrsiUcitavanje();
    RecordSetModel m(rs);
    f.zGrid->setModel(&m);
    // Column widths are given in twips: 900, 1500 and 3000 become 60, 100 and 200 pixels. The
    // columns must be in place before the filters are aligned, since the boxes take their
    // positions and widths from them.
    modRs::PostaviKolone(
        f.zGrid, {{"Sifra", "[ifra", 900}, {"Opis", "Opis", 1500}, {"Naziv", "Naziv", 3000}});
    PoravnajFiltere(&f.w, f.zGrid);
    EXPECT_EQ(f.txt->x(), 4 + 18);  // grid left + 270 twips
    EXPECT_EQ(f.txt->width(), 60);
    // The middle column has no filter box, yet its 100 pixels still count, so the second box
    // starts at 182, above its own column and not right after the first box.
    EXPECT_EQ(drugi->x(), 4 + 18 + 60 + 100);
    EXPECT_EQ(drugi->width(), 200);
    EXPECT_EQ(DajIndeksKolone(f.zGrid, QStringLiteral("Naziv")), 2);
}

}  // namespace
