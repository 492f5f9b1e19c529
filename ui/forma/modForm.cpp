/*
 * Classifies forms by object name and contents, then dresses, sizes and lays them out by that.
 * Measures are twips at the surface and pixels in Qt, converted through modRs. Controls are found
 * by fixed object names, and those a form lacks are mostly passed over, so one routine serves many
 * forms. Translation and wheel handling come in through replaceable hooks held here, empty until
 * set. The layout steps read back positions set just before them, so their order matters.
 */
#include "ui/forma/modForm.h"

#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace zorel::modForm {
namespace {

// This and the two holders below keep a hook in a function-local static, made on first use. An
// empty hook is the normal start, so each use tests it before calling.
std::function<void(QWidget*)>& prevodForme() {
    static std::function<void(QWidget*)> f;
    return f;
}
std::function<QString(const QString&, int)>& prevodTeksta() {
    static std::function<QString(const QString&, int)> f;
    return f;
}
std::function<void(QWidget*)>& tocak() {
    static std::function<void(QWidget*)> f;
    return f;
}

// Searches all descendants, not only direct children; nullptr when the name is missing or belongs
// to a widget of another type.
template <class T = QWidget>
T* nadji(const QWidget* forma, const char* ime) {
    return forma->findChild<T*>(QLatin1String(ime));
}

QIcon ikonaStila(QStyle::StandardPixmap p) { return QApplication::style()->standardIcon(p); }

// One letter on a coloured square: the kinds of form told apart at a glance.
QIcon nacrtana(QChar slovo, QColor boja) {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(boja);
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    QFont f = g.font();
    f.setBold(true);
    // Sized in pixels so that the letter fits the 32-pixel square whatever the screen's
    // resolution.
    f.setPixelSize(20);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString(slovo));
    return QIcon(p);
}

bool imaKontrolu(const QWidget* forma, const char* ime) { return nadji(forma, ime) != nullptr; }

QStatusBar* statusBar(const QWidget* forma) { return nadji<QStatusBar>(forma, "StatusBar1"); }
QToolBar* toolbar(const QWidget* forma) { return nadji<QToolBar>(forma, "Toolbar1"); }

// A missing bar takes no room, which lets the layout sums below go without separate cases.
int visinaIli0(const QWidget* w) { return w ? Visina(w) : 0; }

}  // namespace

int Visina(const QWidget* w) { return modRs::uTwipse(w->height()); }
int Sirina(const QWidget* w) { return modRs::uTwipse(w->width()); }
int Vrh(const QWidget* w) { return modRs::uTwipse(w->y()); }
int Levo(const QWidget* w) { return modRs::uTwipse(w->x()); }
// A negative size, as a small form can give in the layout sums, becomes 0; positions below are not
// limited this way.
void PostaviVisinu(QWidget* w, int t) { w->resize(w->width(), std::max(0, modRs::uPiksele(t))); }
void PostaviSirinu(QWidget* w, int t) { w->resize(std::max(0, modRs::uPiksele(t)), w->height()); }
void PostaviVrh(QWidget* w, int t) { w->move(w->x(), modRs::uPiksele(t)); }
void PostaviLevo(QWidget* w, int t) { w->move(modRs::uPiksele(t), w->y()); }

// This setter and the two after it hand back the previous hook, so a caller can put it back later.
std::function<void(QWidget*)> postaviPrevodForme(std::function<void(QWidget*)> f) {
    return std::exchange(prevodForme(), std::move(f));
}
std::function<QString(const QString&, int)> postaviPrevodTeksta(
    std::function<QString(const QString&, int)> f) {
    return std::exchange(prevodTeksta(), std::move(f));
}
std::function<void(QWidget*)> postaviTocak(std::function<void(QWidget*)> f) {
    return std::exchange(tocak(), std::move(f));
}

// The first match wins, so the order of the tests is part of the rule: PRE_X_SEL is a Pregled, not
// a Selekcija. Case does not matter, since the name is upper-cased first. With `primeniIkonu`
// false only Pregled, SaStavkama and Ostalo can come out, because the other tests are skipped.
VrstaForme DajVrstuForme(const QWidget* forma, bool primeniIkonu) {
    const QString ime = forma->objectName().toUpper();
    if (primeniIkonu &&
        (ime.startsWith(QLatin1String("IZB")) || ime.endsWith(QLatin1String("IZBOR"))))
        return VrstaForme::Izbor;
    if (ime.startsWith(QLatin1String("PRE"))) return VrstaForme::Pregled;
    if (primeniIkonu && ime.contains(QLatin1String("_SEL"))) return VrstaForme::Selekcija;
    if (imaKontrolu(forma, "frmStavke") || imaKontrolu(forma, "S_Grid"))
        return VrstaForme::SaStavkama;
    if (primeniIkonu && ime.contains(QLatin1String("_DET"))) return VrstaForme::Detalj;
    return VrstaForme::Ostalo;
}

QIcon StandardnaIkona(VrstaForme vrsta) {
    // Indexed by the enumerator's value, so the order here must follow VrstaForme, and a new kind
    // needs its own entry. The icons are drawn on the first call, which needs the application
    // object to exist already.
    static const QIcon ikone[] = {
        nacrtana(u'I', QColor(0x2e, 0x7d, 0x32)), nacrtana(u'P', QColor(0x6a, 0x1b, 0x9a)),
        nacrtana(u'S', QColor(0x00, 0x83, 0x8f)), nacrtana(u'D', QColor(0x15, 0x65, 0xc0)),
        nacrtana(u'U', QColor(0xef, 0x6c, 0x00)), nacrtana(u'R', QColor(0x45, 0x5a, 0x64)),
    };
    return ikone[int(vrsta)];
}

QIcon StandardnaSlika(Slika slika) {
    switch (slika) {
        case Slika::Odustani:
            return ikonaStila(QStyle::SP_DialogCancelButton);
        case Slika::Odaberi:
            return ikonaStila(QStyle::SP_DialogOkButton);
        case Slika::Izlaz:
            return ikonaStila(QStyle::SP_DialogCloseButton);
        case Slika::Selektuj:
            return ikonaStila(QStyle::SP_DialogApplyButton);
    }
    return {};
}

bool TekstDugmeta(const QString& kljuc, QString* natpis, QString* savet) {
    struct Dugme {
        const char* kljuc;
        const char* natpis;
        const char* savet;
    };
    // Keys are compared with case, which is why Stampa and stampa each have a row. An unknown key
    // leaves both outputs untouched, and either output pointer may be null.
    static const Dugme dugmad[] = {
        {"Dodaj", "Dodaj", "Dodaj <F5>"},
        {"Izmeni", "Izmeni", "Izmeni <F6>"},
        {"Brisi", "Brisi", "Brisi <F7>"},
        {"Vidi", "Vidi", "Vidi <F8>"},
        {"Sort", "Sort", "Sortiranje <F9>"},
        {"Selekcija", "Izbor", "Selekcija <F10>"},
        {"Filter", "Filter", "Filter <F11>"},
        {"Trazi", "Trazi", "Trazi <F12>"},
        {"Stavke", "Stavke", "Stavke"},
        {"Stampa", "Print", "Stampa"},
        {"stampa", "Print", "Stampa"},
        {"Printer2", "Print", "Stampa"},
        {"Sum", "Sume", "Sume"},
        {"Prvi", "Prvi", "Prvi"},
        {"Prethodni", "Preth", "Prethodni"},
        {"Sledeci", "Sled.", "Sled."},
        {"Zadnji", "Zadnji", "Zadnji"},
    };
    for (const Dugme& d : dugmad)
        if (kljuc == QLatin1String(d.kljuc)) {
            if (natpis) *natpis = QString::fromLatin1(d.natpis);
            if (savet) *savet = QString::fromLatin1(d.savet);
            return true;
        }
    return false;
}

void OtvaranjeNaKlik(QToolBar* traka, QAction* a) {
    auto* b = qobject_cast<QToolButton*>(traka->widgetForAction(a));
    if (!b || !a->menu()) return;
    // A menu entry of the toolbar ("mnu...") is only its menu, whatever mode Qt gave it.
    const bool samoMeni = a->objectName().startsWith(QLatin1String("mnu"));
    // Qt's delayed mode opens the menu only when the button is held down; instant mode opens it on
    // a plain click. A split button outside the "mnu" entries keeps its own action beside the
    // arrow.
    if (b->popupMode() == QToolButton::DelayedPopup ||
        (samoMeni && b->popupMode() == QToolButton::MenuButtonPopup))
        b->setPopupMode(QToolButton::InstantPopup);
}

// Two passes are needed: whether buttons get pictures depends on the form having a grid, which is
// known only after every control has been seen. The font increase is added to the current size, so
// a second call on the same form would enlarge its grids again.
void PodesiIzgled(QWidget* forma, bool primeniIkonu) {
    const VrstaForme vrsta = DajVrstuForme(forma, primeniIkonu);
    const QList<QWidget*> kontrole = forma->findChildren<QWidget*>();
    QToolBar* traka = nullptr;
    bool imaGrid = false;
    QTableView* zGrid = nullptr;
    QTableView* grdZ = nullptr;

    // First pass: what the form has, filter-box fonts, grid fonts.
    const QString povecanje = sesija().strPovecanjeFontova;
    int dodatak = 0;
    // Only a value with a leading plus counts: "+2" adds 2 points, while "2" or "0" leaves the
    // fonts alone.
    if (povecanje != QLatin1String("0") && povecanje.startsWith(u'+'))
        dodatak = int(modStandardneFunkcije::Val(povecanje.mid(1)));
    for (QWidget* k : kontrole) {
        if (!traka) traka = qobject_cast<QToolBar*>(k);
        auto* grid = qobject_cast<QTableView*>(k);
        if (grid) {
            imaGrid = true;
            if (k->objectName() == QLatin1String("Z_Grid")) zGrid = grid;
            if (k->objectName() == QLatin1String("grdZ")) grdZ = grid;
        }
        if (forma->objectName() != QLatin1String("F_Kasa_Bar_Kod") &&
            k->objectName().startsWith(QLatin1String("txtFilter"))) {
            QFont f = k->font();
            f.setPointSize(8);
            k->setFont(f);
        }
        if (grid && dodatak != 0) {
            // The header inherits the grid's font, so it is read first and set on its own.
            QFont h = grid->horizontalHeader()->font();
            h.setPointSizeF(h.pointSizeF() + dodatak);
            QFont f = grid->font();
            f.setPointSizeF(f.pointSizeF() + dodatak);
            grid->setFont(f);
            grid->horizontalHeader()->setFont(h);
        }
    }
    if (primeniIkonu) forma->setWindowIcon(StandardnaIkona(vrsta));

    // Second pass: buttons, toolbar, filter frames, boxed labels.
    const bool slike = (imaGrid && vrsta != VrstaForme::Detalj) || vrsta == VrstaForme::Izbor;
    const bool selekcija = vrsta == VrstaForme::Selekcija;
    for (QWidget* k : kontrole) {
        const QString ime = k->objectName();
        if (auto* b = qobject_cast<QAbstractButton*>(k)) {
            if (ime == QLatin1String("cmdDodajStavku")) b->setText(QStringLiteral("Dodaj stavku"));
            if (ime == QLatin1String("cmdBrisiStavku"))
                b->setText(modFont::ZaPrikaz(QStringLiteral("Bri{i stavku")));
            if (ime == QLatin1String("cmdOdustani")) {
                if (slike) b->setIcon(StandardnaSlika(Slika::Odustani));
                // Set after the general picture, so on a Selekcija form that also has a grid this
                // one stays.
                if (selekcija) b->setIcon(StandardnaSlika(Slika::Izlaz));
            }
            if (ime == QLatin1String("cmdOdaberi")) {
                if (slike) b->setIcon(StandardnaSlika(Slika::Odaberi));
                if (selekcija) b->setIcon(StandardnaSlika(Slika::Selektuj));
            }
            if (ime == QLatin1String("cmdIzlaz")) b->setIcon(StandardnaSlika(Slika::Izlaz));
            if (ime == QLatin1String("cmdSelektuj")) b->setIcon(StandardnaSlika(Slika::Selektuj));
        }
        if (auto* t = qobject_cast<QToolBar*>(k)) {
            for (QAction* a : t->actions()) {
                // Runs before the key lookup, so actions that TekstDugmeta does not know still get
                // their menus opened by a click.
                OtvaranjeNaKlik(t, a);
                QString natpis, savet;
                if (!TekstDugmeta(a->objectName(), &natpis, &savet)) continue;
                a->setText(natpis);
                a->setToolTip(prevodTeksta() ? prevodTeksta()(savet, 0) : savet);
            }
        }
        // QLabel derives from QFrame, so labels with Filter in their names have to be ruled out
        // explicitly or they would be moved as well.
        if (traka && ime.contains(QLatin1String("Filter")) && qobject_cast<QFrame*>(k) &&
            !qobject_cast<QLabel*>(k))
            PostaviVrh(k, 870);
        // A box that takes no typing looks like it: the window's colour behind its text.
        if (auto* e = qobject_cast<QLineEdit*>(k); e && e->isReadOnly()) {
            QPalette p = e->palette();
            p.setColor(QPalette::Base, p.color(QPalette::Window));
            e->setPalette(p);
        }
        if (auto* l = qobject_cast<QLabel*>(k)) {
            // All three conditions must hold: a box frame, a filled background and pure white.
            // Labels given another colour keep it.
            if (l->frameShape() == QFrame::Box && l->autoFillBackground() &&
                l->palette().color(l->backgroundRole()) == QColor(Qt::white)) {
                QPalette p = l->palette();
                p.setColor(l->backgroundRole(), QToolTip::palette().color(QPalette::ToolTipBase));
                l->setPalette(p);
            }
        }
    }

    // The main grid under the toolbar.
    QToolBar* t1 = toolbar(forma);
    const int statusVisina = visinaIli0(statusBar(forma));
    // Toolbar1 sets the height when present, otherwise the first toolbar found; both calls below
    // make sure there is one. With a form of 9000 twips, a toolbar of 600 and a status bar of 300,
    // the grid starts at 630 and is 9000 - 600 - 300 - 1330 = 6770 high.
    const auto podGrid = [&](QTableView* g) {
        const int tv = t1 ? Visina(t1) : Visina(traka);
        PostaviVrh(g, tv + 30);
        PostaviVisinu(g, Visina(forma) - tv - statusVisina - 1330);
    };
    if (traka && zGrid) {
        podGrid(zGrid);
        zGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    // Reaches a disabled grid of a chooser without a toolbar, which the branch above passes over.
    if (zGrid && vrsta == VrstaForme::Izbor && !zGrid->isEnabled())
        zGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (traka && grdZ) podGrid(grdZ);
}

// A 1920x1080 screen gives 1536x864, or 1440x864 when forced. On a screen exactly 600 high a
// resizable form takes larger shares, forced or not: 1000x600 gives 950x540.
QSize NovaVelicina(const QSize& ekran, bool promenljiva, bool prisilno) {
    double fv = 0.8, fs = prisilno ? 0.75 : 0.8;
    if (ekran.height() == 600 && promenljiva) {
        fv = 0.9;
        fs = 0.95;
    }
    return QSize(int(ekran.width() * fs), int(ekran.height() * fv));
}

void UnutarEkrana(QWidget* forma, const QRect& ekran) {
    // Dialogs open over their owner; the window manager's own placement of a register may
    // put its foot off the screen.
    if (!forma->isWindow() || forma->isVisible() || qobject_cast<QDialog*>(forma)) return;
    // The size is cut down first because the centring below uses it. The rectangle starts at the
    // origin, so the difference of the two centres is the new top left corner.
    forma->resize(forma->size().boundedTo(ekran.size()));
    const QRect g(QPoint(), forma->size());
    forma->move(ekran.center() - g.center());
}

// The wider of the title and the layout's hint wins, then `najvise` caps it. The title is measured
// in bold with an allowance for the window frame; an empty title asks for nothing, not even the
// allowance.
int SirinaZaNaslovIDugmad(const QWidget* forma, int najvise) {
    int w = 0;
    if (!forma->windowTitle().isEmpty()) {
        QFont f = forma->font();
        f.setBold(true);
        w = QFontMetrics(f).horizontalAdvance(forma->windowTitle()) + kOkvirNaslova;
    }
    if (const QLayout* l = forma->layout()) w = std::max(w, l->sizeHint().width());
    return std::min(w, najvise);
}

void ObuhvatiNaslovIDugmad(QWidget* forma) {
    const QScreen* ekran = forma->screen() ? forma->screen() : QGuiApplication::primaryScreen();
    const int najvise = ekran ? ekran->availableGeometry().width() : 1024;
    const int w = SirinaZaNaslovIDugmad(forma, najvise);
    // Only widens: a form already wide enough keeps its width, and the height is left as it is.
    if (w > forma->width()) forma->resize(w, forma->height());
}

void PodesiFormu(QWidget* forma, bool prisilno) {
    if (prevodForme()) prevodForme()(forma);
    const QScreen* ekran = forma->screen() ? forma->screen() : QGuiApplication::primaryScreen();
    const QSize e = ekran ? ekran->geometry().size() : QSize(800, 600);
    // Equal minimum and maximum sizes mark a form of fixed size, which is resized here only when
    // `prisilno` is set.
    const bool promenljiva = forma->minimumSize() != forma->maximumSize();
    // A form keeps its designed size unless it may be maximised (the designer's choice).
    if (prisilno || (promenljiva && !forma->isMaximized() &&
                     (forma->windowFlags() & Qt::WindowMaximizeButtonHint)))
        forma->resize(NovaVelicina(e, promenljiva, prisilno));
    // The size above is a share of the whole screen, while this uses the area without taskbars, so
    // it has to come after the resize.
    if (ekran) UnutarEkrana(forma, ekran->availableGeometry());

    const QString ime = forma->objectName().toUpper();
    // A form without an EditMod property reads as 0 and so gets the hook; only the value 2 holds
    // it back.
    if (tocak() && !ime.contains(QLatin1String("AKTIVNOSTI")) &&
        ime.endsWith(QLatin1String("DET")) && forma->property("EditMod").toInt() != 2)
        tocak()(forma);
}

// Works from top to bottom, each step reading geometry the earlier ones set: filter frame, main
// grid, lines frame, lines grid. Moving a step up would make it use the previous layout's values.
// A form under 1000 twips high is left entirely alone, status panels included.
void RasporediKontroleListe(QWidget* forma, double udeoZaglavlja) {
    const int h = Visina(forma);
    const int w = Sirina(forma);
    if (h < 1000) return;
    QWidget* frmStavke = nadji(forma, "frmStavke");
    QWidget* sGrid = nadji(forma, "S_Grid");
    QWidget* frmFilter = nadji(forma, "frmFilter");
    QWidget* zGrid = nadji(forma, "Z_Grid");
    QStatusBar* status = statusBar(forma);
    const bool stavke = frmStavke || sGrid;
    const int t = visinaIli0(toolbar(forma));
    const int sb = visinaIli0(status);

    const std::vector<QLineEdit*> filteri = modRs::FilterPolja(forma);
    if (frmFilter && !filteri.empty()) PostaviVisinu(frmFilter, Visina(filteri.front()) + 250);
    if (zGrid) PostaviSirinu(zGrid, w - 230);
    if (frmFilter) {
        PostaviVrh(frmFilter, t);
        PostaviSirinu(frmFilter, w - 230);
    }
    // Asks whether the frame itself was hidden; a parent not yet on screen does not count, so the
    // layout can run before the form is shown.
    const int f = frmFilter && !frmFilter->isHidden() ? Visina(frmFilter) : 0;
    if (zGrid) {
        PostaviVrh(zGrid, t + f + 50);
        if (stavke) {
            const bool stavkeVidljive = frmStavke && !frmStavke->isHidden();
            // The divisor gives the header grid its part of the height. With a form of 10000,
            // divisor 2, toolbar 600, filter 400 and status bar 300, the grid starts at 1050 and
            // is 5000 - 1050 - 300 - 850 = 2800 high; the lines frame then starts at 4000 and is
            // 4820 high. With the lines hidden the divisor is 1 and the grid takes the freed room.
            const double delilac = stavkeVidljive ? udeoZaglavlja : 1.0;
            PostaviVisinu(zGrid, int(std::lround(h / delilac)) - Vrh(zGrid) - sb - 850);
            if (stavkeVidljive) {
                PostaviVrh(frmStavke, Vrh(zGrid) + Visina(zGrid) + 150);
                PostaviSirinu(frmStavke, w - 230);
                PostaviVisinu(frmStavke, h - Vrh(zGrid) - Visina(zGrid) - 1030 - sb);
                if (sGrid) {
                    PostaviVisinu(sGrid, Visina(frmStavke) - Vrh(sGrid) - 100);
                    PostaviSirinu(sGrid, Sirina(frmStavke) - 1000);
                }
            }
        } else {
            PostaviVisinu(zGrid, h - Vrh(zGrid) - sb - 1000);
        }
    }
    // The panels share the form's width in proportion to their widths.
    if (status) {
        const QList<QLabel*> paneli = status->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        // Minimum widths serve as the weights, so they are summed before any is overwritten. In a
        // form 800 pixels wide, panels of 100 and 300 become 200 and 600. The new minimums keep
        // the same ratio, apart from rounding, for the next call. A sum of 0 would divide by zero,
        // hence the test.
        int ukupno = 0;
        for (QLabel* p : paneli) ukupno += p->minimumWidth();
        if (ukupno > 0)
            for (QLabel* p : paneli)
                p->setMinimumWidth(
                    int(std::lround(double(forma->width()) * p->minimumWidth() / ukupno)));
    }
}

// Places each filter box over the column whose field it names, comparing without case. The left
// edge advances by visible columns only: with widths 1000, 500 (hidden) and 2000, the third
// column's box starts 1000 after the first's, and the hidden column's box is hidden with it. Boxes
// that match no column stay where they were.
void PoravnajFiltere(QWidget* forma, const QTableView* grid) {
    if (!grid) return;
    const std::vector<QLineEdit*> filteri = modRs::FilterPolja(forma);
    int levo = Levo(grid) + 270;
    for (const modRs::KolonaGrida& k : modRs::Kolone(grid)) {
        for (QLineEdit* e : filteri)
            if (e->property("DataField").toString().toUpper() == k.polje.toUpper()) {
                PostaviLevo(e, levo);
                PostaviSirinu(e, k.sirina);
                e->setVisible(k.vidljiva);
            }
        if (k.vidljiva) levo += k.sirina;
    }
}

int DajIndeksKolone(const QTableView* grid, const QString& polje) {
    return modRs::DajIndeksKolone(grid, polje);
}

}  // namespace zorel::modForm
