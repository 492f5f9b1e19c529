/*
 * Builds a list screen: toolbar, filter boxes, a grid, an optional grid with the lines of the
 * current row, and a status bar, all shaped by opis_. Ucitaj() fills model_, proxy_ filters it for
 * zGrid_, and a change of the current row refills the lines. Buttons and keys meet in Komanda(),
 * which checks the right and the button's state before it runs the method. The model may hold a
 * window of rows instead of the whole list; editing, sorting and list output call celaLista()
 * first to replace it. Show() loads once, then applies the rights before the form appears.
 */
#include "ui/forma/Registar.h"

#include "core/modOpsti.h"
#include "data/ProzorRedova.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/UdeliKolona.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/modForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <utility>

namespace zorel {

namespace {

// The hooks live in function-local statics: built at first use, whatever the order in which other
// static objects start, and shared by all registers of the process. An empty hook turns its output
// off, as the callers test it before the call.
Registar::Kuka& stampa() {
    static Registar::Kuka k;
    return k;
}
Registar::Kuka& excel() {
    static Registar::Kuka k;
    return k;
}
Registar::Kuka& sume() {
    static Registar::Kuka k;
    return k;
}
Registar::KukaJednog& stampaJednog() {
    static Registar::KukaJednog k;
    return k;
}
Registar::KukaJednog& excelJednog() {
    static Registar::KukaJednog k;
    return k;
}

// Taken by napravi() when the description lists no buttons. The order is the order on the toolbar,
// and each string serves both as the action's object name and as the key that Komanda() compares.
const QStringList& standardnaDugmad() {
    static const QStringList d{
        QStringLiteral("Dodaj"),     QStringLiteral("Izmeni"),  QStringLiteral("Brisi"),
        QStringLiteral("Vidi"),      QStringLiteral("Filter"),  QStringLiteral("Stampa"),
        QStringLiteral("Excel"),     QStringLiteral("Sum"),     QStringLiteral("Prvi"),
        QStringLiteral("Prethodni"), QStringLiteral("Sledeci"), QStringLiteral("Zadnji")};
    return d;
}

constexpr int kLevo = 60;  // twips from the form's left edge

constexpr const char* kPravo = kSvojstvoPrava;
// Marks a command that is closed for want of a right. zabrani() sets it, primeniPrava() clears it,
// and the handlers that watch for a command being enabled again act only while it is true.
constexpr const char* kZabranjena = "zabranjenaKomanda";
constexpr const char* kZeljeno = "stanjeBezPrava";  // the state the register gave it

// The right of a frame command by its key: the standard four and print have their own, the
// rest (moving, filter, totals, export, columns, sort, search, the items area) read.
PravoKomande pravoKljuca(const QString& kljuc) {
    // The comparison ignores case, and a key outside the table, such as "Sum" or "Prvi", falls
    // through to Slobodno.
    const std::pair<const char*, PravoKomande> prava[] = {{"Dodaj", PravoKomande::Dodaj},
                                                          {"Izmeni", PravoKomande::Izmeni},
                                                          {"Brisi", PravoKomande::Brisi},
                                                          {"Vidi", PravoKomande::Vidi},
                                                          {"Stampa", PravoKomande::Stampa}};
    for (const auto& [k, p] : prava)
        if (kljuc.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) return p;
    return PravoKomande::Slobodno;
}

// Empty means that no right was stored on the object, which is not the same as a stored Slobodno:
// callers go on to their next rule only on empty. A null object gives empty too.
std::optional<PravoKomande> procitanoPravo(const QObject* o) {
    const QVariant v = o ? o->property(kPravo) : QVariant();
    if (!v.isValid()) return std::nullopt;
    return PravoKomande(v.toInt());
}

// The menu items that the rights of a list form enable by name, and the first four buttons of a
// toolbar whose buttons are not named by their commands and carry no right of their own, which
// they enable by place; closing, export and the column choice need none, at any place.
std::optional<PravoKomande> pravoPoImenuIliMestu(const QObject* o, const QToolBar* traka) {
    // This table is asked before the stored property, so an action named "mnuBrisi" needs the
    // delete right even if postaviPravo() gave it another one.
    const std::pair<const char*, PravoKomande> imena[] = {{"mnuDodaj", PravoKomande::Dodaj},
                                                          {"mnuIzmena", PravoKomande::Izmeni},
                                                          {"mnuIzmeni", PravoKomande::Izmeni},
                                                          {"mnuBrisi", PravoKomande::Brisi},
                                                          {"mnuStampa", PravoKomande::Stampa}};
    for (const auto& [ime, p] : imena)
        if (o->objectName() == QLatin1String(ime)) return p;
    // Closing, export and the column choice by their names, wherever else they stand.
    const auto slobodna = [o]() -> std::optional<PravoKomande> {
        // The match is by prefix, so numbered names count as well: "mnuIzlaz1" starts with
        // "mnuIzlaz" and is free.
        for (const char* pocetak : {"mnuIzlaz", "mnuUExcel", "mnuExcel", "mnuWord", "mnuKolone"})
            if (o->objectName().startsWith(QLatin1String(pocetak))) return PravoKomande::Slobodno;
        return std::nullopt;
    };
    // The place rule is for actions that stand directly on the toolbar. A menu entry leaves here
    // with Slobodno or empty, and on empty pravoKomande() goes on to the stored right and the
    // menus. The const_cast serves the pointer comparison in contains(); nothing is changed
    // through it.
    const auto* a = qobject_cast<const QAction*>(o);
    if (!a || !traka->actions().contains(const_cast<QAction*>(a))) return slobodna();
    // A button the frame made from its key (or one the register gave a right) keeps that right;
    // closing and export stay free at any place, so that no user is left without a way out.
    if (auto p = procitanoPravo(a)) return p;
    if (auto p = slobodna()) return p;
    const PravoKomande mesta[] = {PravoKomande::Dodaj, PravoKomande::Izmeni, PravoKomande::Brisi,
                                  PravoKomande::Vidi};
    int n = 0;
    // One action named by a standard key switches the place rule off for the whole bar, since such
    // a bar tells its commands by name.
    for (const QAction* t : traka->actions())
        for (const char* k : {"Dodaj", "Izmeni", "Brisi", "Vidi"})
            if (t->objectName() == QLatin1String(k)) return slobodna();  // named by commands
    // Counts the actions that have neither a right of their own nor an exit name. For a plain
    // action, a separator and another plain action, the first meets n = 0 and gets Dodaj, the
    // separator is passed over, and the last meets n = 1 and gets Izmeni. Once four are counted,
    // the places are used up and the loop ends.
    for (const QAction* t : traka->actions()) {
        if (t->isSeparator() || procitanoPravo(t) ||
            t->objectName().startsWith(QLatin1String("mnuIzlaz")))
            continue;  // left alone by the place rule, as the rights of a list form leave them
        if (n >= 4) break;
        if (t == a) return mesta[n];
        ++n;
    }
    return slobodna();
}

// The right a menu gives its entries: its own, else that of the menus it stands in.
std::optional<PravoKomande> pravoMenija(const QMenu* m, int dubina = 0) {
    // Walks from a menu up to the menus that hold it; the nearest right on a path wins. Toolbars
    // among the associated objects cast to null and give empty. Depths 0 to 8 are looked at, nine
    // menus on one path, and the limit also ends the walk if menus were linked in a ring.
    if (!m || dubina > 8) return std::nullopt;
    if (auto p = procitanoPravo(m)) return p;
    for (QObject* o : m->menuAction()->associatedObjects())
        if (auto p = pravoMenija(qobject_cast<QMenu*>(o), dubina + 1)) return p;
    return std::nullopt;
}

}  // namespace

// Each of these setters returns the hook it replaces, so that a caller can put the former one back
// when it is done.
Registar::Kuka Registar::postaviStampu(Kuka k) { return std::exchange(stampa(), std::move(k)); }
Registar::Kuka Registar::postaviExcel(Kuka k) { return std::exchange(excel(), std::move(k)); }
Registar::Kuka Registar::postaviSume(Kuka k) { return std::exchange(sume(), std::move(k)); }
Registar::KukaJednog Registar::postaviStampuJednog(KukaJednog k) {
    return std::exchange(stampaJednog(), std::move(k));
}
Registar::KukaJednog Registar::postaviExcelJednog(KukaJednog k) {
    return std::exchange(excelJednog(), std::move(k));
}

// The description is moved into the member before napravi() runs, because every widget made there
// depends on it. Nothing is loaded yet; that waits for Show().
Registar::Registar(Opis opis, QWidget* parent) : QWidget(parent), opis_(std::move(opis)) {
    setObjectName(opis_.ime);
    setWindowTitle(QLatin1Char(' ') + modFont::ZaPrikaz(opis_.naslov));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    napravi();
}

Registar::~Registar() = default;

void Registar::napravi() {
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const QString& kljuc : opis_.dugmad.isEmpty() ? standardnaDugmad() : opis_.dugmad) {
        // napraviIzborKolona() adds this button when opis_.izborKolona asks for it. Without the
        // skip, a description that also lists the key would get the button twice.
        if (kljuc == QLatin1String("Kolone")) continue;
        // Only the caption of "Excel" differs. The object name stays the key, because
        // komandaDozvoljena() and postaviSavete() find the action by it.
        QAction* a = toolbar_->addAction(kljuc == QLatin1String("Excel") ? QStringLiteral("U Excel")
                                                                         : kljuc);
        a->setObjectName(kljuc);
        postaviPravo(a, pravoKljuca(kljuc));
        connect(a, &QAction::triggered, this, [this, kljuc] { Komanda(kljuc); });
    }
    if (opis_.izborKolona) napraviIzborKolona();

    frmFilter_ = new QFrame(this);
    frmFilter_->setObjectName(QStringLiteral("frmFilter"));
    frmFilter_->setFrameShape(QFrame::StyledPanel);
    napraviFiltere();

    model_ = new RecordSetModel(this);
    proxy_ = new ListaProxy(this);
    proxy_->setSourceModel(model_);
    zGrid_ = new QTableView(this);
    zGrid_->setObjectName(QStringLiteral("Z_Grid"));
    zGrid_->setModel(proxy_);
    zGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    zGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    zGrid_->setEditTriggers(opis_.izmenljiva.isEmpty() ? QAbstractItemView::NoEditTriggers
                                                       : QAbstractItemView::DoubleClicked |
                                                             QAbstractItemView::EditKeyPressed |
                                                             QAbstractItemView::AnyKeyPressed);
    UrednikCelija::postavi(zGrid_);
    model_->setIzmenljivaPolja(opis_.izmenljiva);
    model_->setPrekidaci(opis_.prekidaci);
    // The view reports a proxy index while the model counts its own rows: with a filter on, row 0
    // on the screen may be row 5 of the model. Without mapToSource() the click would switch a
    // value in another record.
    connect(zGrid_, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& i) { model_->prebaci(proxy_->mapToSource(i)); });
    // The signal carries a row and a column of the model. The cursor goes to that row's bookmark
    // before RedIzmenjen() is called, so the handler finds the edited record as the current one
    // and receives the field's name instead of a column number.
    connect(model_, &RecordSetModel::izmenjeno, this, [this](int red, int kolona) {
        RadnjaKorisnika(opis_.ime, QStringLiteral("RedIzmenjen"), [&] {
            RecordSet rs = model_->recordSet();
            rs.setBookmark(model_->bookmark(red));
            RedIzmenjen(rs, model_->imePolja(kolona));
        });
    });
    zGrid_->verticalHeader()->setFixedWidth(modRs::uPiksele(270));  // the record selectors
    zGrid_->horizontalHeader()->setSectionsClickable(true);
    zGrid_->horizontalHeader()->setSortIndicatorShown(true);
    modForm::PostaviLevo(zGrid_, kLevo);
    modForm::PostaviLevo(frmFilter_, kLevo);
    // The header is asked for the field name through its own role, since Sortiraj() looks up
    // fields and a caption would not be found among them.
    connect(zGrid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int k) {
        if (opis_.sortZaglavlja)
            Sortiraj(proxy_->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString());
    });
    connect(zGrid_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { modForm::PoravnajFiltere(this, zGrid_); });
    // Has to follow setModel(), which gives the view a new selection model. If the grid were given
    // another model later, this connection would stay with the old selection and the lines would
    // stop following the row.
    connect(zGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        osveziStatus();
        osveziStavke();
    });
    // Filtering, sorting and loading can change the number or order of the rows while the current
    // row stays the same, so the position text is also renewed from the proxy's own signals.
    connect(proxy_, &QAbstractItemModel::modelReset, this, &Registar::osveziStatus);
    connect(proxy_, &QAbstractItemModel::layoutChanged, this, &Registar::osveziStatus);
    connect(proxy_, &QAbstractItemModel::rowsRemoved, this, &Registar::osveziStatus);
    connect(proxy_, &QAbstractItemModel::rowsInserted, this, &Registar::osveziStatus);

    if (opis_.stavke) {
        frmStavke_ = new QFrame(this);
        frmStavke_->setObjectName(QStringLiteral("frmStavke"));
        frmStavke_->setFrameShape(QFrame::StyledPanel);
        modForm::PostaviLevo(frmStavke_, kLevo);
        modelStavki_ = new RecordSetModel(this);
        sGrid_ = new QTableView(frmStavke_);
        sGrid_->setObjectName(QStringLiteral("S_Grid"));
        sGrid_->setModel(modelStavki_);
        UrednikCelija::postavi(sGrid_);
        // The lines start closed for typing; unosStavki(true) opens the fields that the
        // description allows.
        sGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        sGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
        if (!opis_.celijeStavki.isEmpty()) poveziCelijeStavki();
        modForm::PostaviLevo(sGrid_, 100);
        modForm::PostaviVrh(sGrid_, 200);
        if (!opis_.natpisStavki.isEmpty()) {
            auto* natpis = new QLabel(modFont::ZaPrikaz(opis_.natpisStavki), frmStavke_);
            natpis->setObjectName(QStringLiteral("lblStavke"));
            natpis->move(modRs::uPiksele(100), 0);
            frmStavke_->setWindowTitle(natpis->text());
        }
        if (opis_.sortStavki) {
            sGrid_->horizontalHeader()->setSectionsClickable(true);
            sGrid_->horizontalHeader()->setSortIndicatorShown(true);
            connect(sGrid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int k) {
                // The record set itself is sorted and the model then shows the new order. The
                // arrow is set last, from the direction that prebaciSort() reports, so that the
                // header's own toggling on a click cannot disagree with the data.
                RecordSet& rs = modelStavki_->recordSet();
                const QString polje = modelStavki_->imePolja(k);
                if (polje.isEmpty() || !rs.IsOpen()) return;
                const bool opadajuce = StavkeRegistra::prebaciSort(rs, polje);
                modelStavki_->osvezi();
                sGrid_->horizontalHeader()->setSortIndicator(
                    k, opadajuce ? Qt::DescendingOrder : Qt::AscendingOrder);
            });
        }
        if (opis_.stavkeSkrivene) frmStavke_->hide();
    }

    status_ = new QStatusBar(this);
    status_->setObjectName(QStringLiteral("StatusBar1"));
    status_->setSizeGripEnabled(false);
    panel1_ = new QLabel(status_);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setMinimumWidth(modRs::uPiksele(2400));
    status_->addWidget(panel1_);
    auto* panel2 = new QLabel(status_);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setMinimumWidth(modRs::uPiksele(6000));
    status_->addWidget(panel2, 1);

    resize(modRs::uPiksele(12000), modRs::uPiksele(8000));
}

// The visible columns: one entry, or with items one per grid.
void Registar::napraviIzborKolona() {
    QAction* kolone = toolbar_->addAction(QStringLiteral("Kolone"));
    kolone->setObjectName(QStringLiteral("Kolone"));
    postaviPravo(kolone, PravoKomande::Slobodno);
    // With a lines grid the button just opens a menu with one entry per grid, so its own click is
    // not connected to a command. Without one the click runs "Kolone", which Komanda() treats like
    // "KoloneZaglavlja".
    if (opis_.stavke) {
        auto* meni = new QMenu(this);
        for (const auto& [kljuc, natpis] : {std::pair{"KoloneZaglavlja", "Kolone zaglavlja"},
                                            std::pair{"KoloneStavki", "Kolone stavki"}}) {
            QAction* a = meni->addAction(QString::fromLatin1(natpis));
            a->setObjectName(QString::fromLatin1(kljuc));
            postaviPravo(a, PravoKomande::Slobodno);
            // The lambda holds its own copy of the name, because the loop variables are gone by
            // the time the entry is clicked.
            connect(a, &QAction::triggered, this, [this, k = a->objectName()] { Komanda(k); });
        }
        kolone->setMenu(meni);
        if (auto* b = qobject_cast<QToolButton*>(toolbar_->widgetForAction(kolone)))
            b->setPopupMode(QToolButton::InstantPopup);
    } else {
        connect(kolone, &QAction::triggered, this, [this] { Komanda(QStringLiteral("Kolone")); });
    }
}

void Registar::napraviFiltere() {
    // Runs again from postaviFiltere(), so the old boxes are removed first. Deleting them also
    // takes them out of the frame, and a search through its children then meets the new boxes
    // alone.
    for (QLineEdit* e : filteri_) delete e;
    filteri_.clear();
    for (int i = 0; i < opis_.filteri.size(); ++i) {
        auto* e = new QLineEdit(frmFilter_);
        e->setObjectName(QStringLiteral("txtFilter"));
        // The position in filteri_; eventFilter() reads it to find the neighbours of a box.
        e->setProperty("Index", i);
        e->setProperty("DataField", opis_.filteri[i]);
        modForm::PostaviVrh(e, 120);
        e->installEventFilter(this);
        // The flag is set before filtering because Filtriraj() reads it: a list screen's rules
        // treat boxes whose text has changed differently from untouched ones.
        connect(e, &QLineEdit::textChanged, this, [this] {
            kucano_ = true;
            Filtriraj();
        });
        // A child made while its parent is already on the screen stays hidden until it is shown,
        // which is the case when the fields change on an open register.
        e->show();
        filteri_.push_back(e);
    }
    if (filteri_.empty()) frmFilter_->hide();
}

void Registar::postaviFiltere(const QStringList& polja) {
    opis_.filteri = polja;
    napraviFiltere();
    // Before the first load neither step is needed: Ucitaj() filters and Show() lays the form out.
    if (ucitan_) {
        rasporedi();
        Filtriraj();
    }
}

// Changes nothing on the screen by itself. The flag makes the next Ucitaj() lay the columns out
// anew and read the user's stored choice again.
void Registar::postaviKolone(const modRs::KoloneGrida& kolone) {
    opis_.kolone = kolone;
    noveKolone_ = true;
}

// Applies the columns at once, while the flag from postaviKolone() stays set, so the next load
// lays them out once more. The shares are taken before rasporediKolone(), which divides the width
// by udeli_; the old shares would belong to the former columns.
void Registar::prikaziKolone(const modRs::KoloneGrida& kolone) {
    postaviKolone(kolone);
    modRs::PostaviKolone(zGrid_, kolone);
    zapamtiUdele();
    if (ucitan_) {
        rasporediKolone();
        modForm::PoravnajFiltere(this, zGrid_);
    }
}

void Registar::postaviZbirnaPolja(const QString& polja) { opis_.sume = polja; }

void Registar::postaviSavete(Saveti saveti) {
    // The tips are kept as well as applied, so that Show() can give them to actions added in the
    // meantime. The search is by object name through all descendants, so several actions with the
    // same name get the same tip.
    saveti_ = std::move(saveti);
    for (const auto& [kljuc, savet] : saveti_)
        for (QAction* a : findChildren<QAction*>(kljuc)) a->setToolTip(savet);
}

Registar::Saveti Registar::sacuvaniSaveti(const QString& dodaj) {
    return {{QStringLiteral("Dodaj"), dodaj + QStringLiteral(" (F1)")},
            {QStringLiteral("Izmeni"), QStringLiteral("Izmeni (F2)")},
            {QStringLiteral("Brisi"), QStringLiteral("Brisi (F3)")},
            {QStringLiteral("Vidi"), QStringLiteral("Vidi (F4)")},
            {QStringLiteral("Sort"), QStringLiteral("Sortiranje (F5)")},
            {QStringLiteral("Selekcija"), QStringLiteral("Selekcija (F6)")},
            {QStringLiteral("Filter"), QStringLiteral("Filter (F7)")},
            {QStringLiteral("Trazi"), QStringLiteral("Trazi (F8)")},
            {QStringLiteral("Stavke"), QStringLiteral("Stavke")}};
}

// The look, the tips and the load belong to the first call; a later one just reapplies the rights,
// shows the form and lays it out. The rights come before show(), so a forbidden command does not
// appear enabled first.
void Registar::Show() {
    if (!ucitan_) {
        modForm::PodesiIzgled(this, true);
        // The parameter takes over the member's content and postaviSavete() moves it back into the
        // member, so the tips survive the call.
        postaviSavete(std::move(saveti_));
        Ucitaj();
        if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
    }
    primeniPrava();
    show();
    rasporedi();
}

int Registar::exec() {
    setWindowModality(Qt::ApplicationModal);
    // Show is found by name through the meta-object, so a slot of that name declared in a derived
    // class is the one that runs. The direct connection makes the call finish before the
    // visibility test.
    QMetaObject::invokeMethod(this, "Show", Qt::DirectConnection);
    // The loop is ended by closeEvent(). A form that Show() left hidden has no window for the user
    // to close, so waiting for it would not end.
    if (!isVisible()) return 0;
    QEventLoop petlja;
    petlja_ = &petlja;
    petlja.exec();
    // petlja is a local object, so the pointer is cleared before it goes out of scope;
    // closeEvent() takes null to mean that nobody is waiting.
    petlja_ = nullptr;
    return 0;
}

void Registar::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    // The base class handles the event first, and the loop ends only if the close was accepted; a
    // refused close keeps exec() waiting.
    if (petlja_ && e->isAccepted()) petlja_->quit();
}

// The rights of the process that opened the register; print follows the print right here, as
// the rights screen sets it, and every other command its own right.
void Registar::primeniPrava() {
    // What an earlier Show closed comes back as the register last wanted it.
    for (QObject* k : komande()) {
        // Earlier closings are undone before the rights are read again, so a right granted since
        // then gives its button back. If "Dodaj" was enabled when it was closed, the stored state
        // is true: it is enabled here and closed again below if the right is still missing.
        if (!k->property(kZabranjena).toBool()) continue;
        // Cleared before setEnabled(): with the mark still true, the handlers from zabrani() would
        // close the command again at once.
        k->setProperty(kZabranjena, false);
        const bool da = k->property(kZeljeno).toBool();
        if (auto* a = qobject_cast<QAction*>(k))
            a->setEnabled(da);
        else if (auto* w = qobject_cast<QWidget*>(k))
            w->setEnabled(da);
    }
    prava_ = modOpsti::PrimeniPravaPristupa(this);
    // Cells are edited in place only with the change right.
    model_->setSamoCitanje(!prava_.izmeni);
    if (modelStavki_) modelStavki_->setSamoCitanje(!prava_.izmeni);
    // Without rights that were read, the commands keep the states they have now; the passes below
    // would otherwise judge them by values nobody loaded.
    if (!prava_.procitana) return;
    // The print entries are set both ways, on as well as off, whereas the loop over komande()
    // below just closes. Entries named "mnuStampa" are sought in the whole form, "Stampa" on the
    // toolbar alone.
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == QLatin1String("mnuStampa")) a->setEnabled(prava_.stampa);
    for (QAction* a : toolbar_->actions())
        if (a->objectName() == QLatin1String("Stampa")) a->setEnabled(prava_.stampa);
    for (QObject* k : komande())
        if (!prava_.dozvoljeno(pravoKomande(k))) zabrani(k);
    // unosStavki() refuses to open lines without the change right, but lines opened under earlier
    // rights have to be closed here.
    if (!prava_.izmeni && unosStavki_) unosStavki(false);
}

// Disabled until the rights are applied again: whatever the register enables meanwhile is
// kept as what it wants once the right is there.
void Registar::zabrani(QObject* komanda) {
    // kZeljeno is written at the first closing and stays on the object, so its absence means that
    // no handler is connected yet. Without this test every Show() would add another connection to
    // the same action.
    const bool prvi = !komanda->property(kZeljeno).isValid();
    komanda->setProperty(kZabranjena, true);
    if (auto* a = qobject_cast<QAction*>(komanda)) {
        // The state is read before the command is disabled, since primeniPrava() later restores
        // exactly this value.
        a->setProperty(kZeljeno, a->isEnabled());
        a->setEnabled(false);
        // If the register enables the action while it is closed, the wish is stored and the action
        // is disabled again. That second change arrives with da false and returns at once, so the
        // handler does not go round in circles.
        if (prvi)
            connect(a, &QAction::enabledChanged, this, [a](bool da) {
                if (!da || !a->property(kZabranjena).toBool()) return;
                a->setProperty(kZeljeno, true);
                a->setEnabled(false);
            });
    } else if (auto* w = qobject_cast<QWidget*>(komanda)) {
        w->setProperty(kZeljeno, w->isEnabled());
        w->setEnabled(false);
        // A QWidget has no signal for this change, so eventFilter() watches its EnabledChange
        // event and does the same work.
        if (prvi) w->installEventFilter(this);
    }
}

void Registar::postaviPravo(QObject* komanda, PravoKomande pravo) {
    if (komanda) komanda->setProperty(kPravo, int(pravo));
}

// The rules go from the most particular to the most general: name or place, the stored right, the
// lines area, the menus that hold the action, and last the change right.
PravoKomande Registar::pravoKomande(const QObject* komanda) const {
    // What the rights of a list form set by name and by place keeps its right here too.
    if (auto p = pravoPoImenuIliMestu(komanda, toolbar_)) return *p;
    if (auto p = procitanoPravo(komanda)) return *p;
    // A button of the lines area adds, changes or deletes lines.
    if (const auto* w = qobject_cast<const QAbstractButton*>(komanda))
        return frmStavke_ && frmStavke_->isAncestorOf(w) ? PravoKomande::Izmeni
                                                         : PravoKomande::Slobodno;
    const auto* a = qobject_cast<const QAction*>(komanda);
    // A button that opens a menu and a separator run nothing themselves, so they are free; the
    // entries inside the menu are judged one by one.
    if (!a || a->menu() || a->isSeparator()) return PravoKomande::Slobodno;
    for (QObject* o : a->associatedObjects()) {
        auto* m = qobject_cast<QMenu*>(o);
        if (!m) continue;
        if (auto p = pravoMenija(m)) return *p;
        // The drop-down of a toolbar button takes the button's right.
        for (const QAction* t : toolbar_->actions())
            if (t->menu() == m)
                if (auto p = procitanoPravo(t)) return *p;
    }
    // A plain action that no rule covers needs the change right. A new menu entry added without
    // postaviPravo() is therefore closed to users who may just read, instead of open to them.
    return PravoKomande::Izmeni;
}

QList<QObject*> Registar::komande() const {
    QList<QObject*> r;
    QSet<const QObject*> vidjene;
    // An action can be a child of the form or merely attached to one of its widgets, so both
    // sources feed the queue, and menus add their entries as they are met. vidjene lists an action
    // once even if it is reached by several ways, and it also ends the walk when menus lead back
    // to each other.
    QList<QAction*> naRedu = findChildren<QAction*>();
    for (QWidget* w : findChildren<QWidget*>()) naRedu += w->actions();
    while (!naRedu.isEmpty()) {
        QAction* a = naRedu.takeFirst();
        if (!a || vidjene.contains(a)) continue;
        vidjene.insert(a);
        if (QMenu* m = a->menu()) {
            naRedu += m->actions();
            // A button that opens a menu is a command only with a right of its own.
            if (procitanoPravo(a)) r.push_back(a);
            continue;
        }
        // Commands are named; unnamed actions are Qt's own (a toolbar's show and hide).
        if (a->isSeparator() || a->objectName().isEmpty()) continue;
        // A menu's own action stands for the menu, not a command.
        if (qobject_cast<QMenu*>(a->parent()) &&
            static_cast<QMenu*>(a->parent())->menuAction() == a)
            continue;
        r.push_back(a);
    }
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (procitanoPravo(b) || (frmStavke_ && frmStavke_->isAncestorOf(b))) r.push_back(b);
    return r;
}

// The right is tested before the enabled state: a command closed for its right is disabled too,
// and the other order would refuse it without a message. True means that the command was started,
// not that its work succeeded.
bool Registar::Pokreni(QObject* komanda) {
    if (!komanda || !modOpsti::ProveriPravo(prava_, pravoKomande(komanda))) return false;
    if (auto* a = qobject_cast<QAction*>(komanda)) {
        if (!a->isEnabled()) return false;
        a->trigger();
        return true;
    }
    auto* b = qobject_cast<QAbstractButton*>(komanda);
    if (!b || !b->isEnabled()) return false;
    b->click();
    return true;
}

// The common way in for actions that have no key in Komanda(). False comes back when the right is
// missing, and otherwise the result is that of RadnjaKorisnika().
bool Registar::izvrsi(PravoKomande pravo, const QString& clan, const std::function<void()>& f) {
    if (!modOpsti::ProveriPravo(prava_, pravo)) return false;
    return RadnjaKorisnika(opis_.ime, clan, f);
}

void Registar::Ucitaj() {
    // The position is remembered by number, not by record: after the load the cursor stands at the
    // same place in the list, which may hold another record.
    const int red = tekuciRed();
    if (std::shared_ptr<ProzorRedova> p = Prozor())
        model_->postaviProzor(std::move(p));
    else
        model_->postavi(Lista());
    const bool prvi = !ucitan_;
    // Columns are laid out at the first load and after postaviKolone(); a plain reload leaves the
    // widths on the screen alone.
    const bool kolone = prvi || noveKolone_;
    if (kolone) {
        // Columns as the list gives them when none are declared: set up as declared ones.
        modRs::PostaviKolone(zGrid_, opis_.kolone.isEmpty() ? modRs::Kolone(zGrid_) : opis_.kolone);
        if (sGrid_ && prvi) modelStavki_->postavi(RecordSet());
    }
    // The hidden columns are noted before the stored choice is applied, so the comparison further
    // down can tell whether the set of shown columns has changed.
    std::vector<bool> skrivene;
    for (int k = 0; k < proxy_->columnCount(); ++k) skrivene.push_back(zGrid_->isColumnHidden(k));
    if (opis_.izborKolona) {
        // The stored choice is read when the columns are laid out and after the user chose
        // anew; a reload keeps what was read.
        if (kolone || !izborProcitan_) {
            modForm::PodesiKoloneGrida(opis_.ime, zGrid_);
            // The choice is remembered by field name, so it still fits if the list returns its
            // columns in another order.
            vidljivostZaglavlja_.clear();
            for (int k = 0; k < model_->columnCount(); ++k)
                vidljivostZaglavlja_.insert(model_->imePolja(k), !zGrid_->isColumnHidden(k));
            izborProcitan_ = true;
        } else {
            for (int k = 0; k < model_->columnCount(); ++k) {
                const auto v = vidljivostZaglavlja_.constFind(model_->imePolja(k));
                // v says visible and the grid says hidden, so equal values mean a mismatch. A
                // column that should be shown, v = true, but is hidden, true, passes the test and
                // gets setColumnHidden(k, false).
                if (v != vidljivostZaglavlja_.constEnd() && zGrid_->isColumnHidden(k) == v.value())
                    zGrid_->setColumnHidden(k, !v.value());
            }
        }
    }
    bool promena = kolone;
    for (int k = 0; k < proxy_->columnCount() && !promena; ++k)
        promena = size_t(k) >= skrivene.size() || zGrid_->isColumnHidden(k) != skrivene[size_t(k)];
    if (promena) {
        // The shown columns share the width again.
        zapamtiUdele();
        // At the first load Show() lays the form out after showing it, so it is left out here.
        if (!prvi) rasporedi();
    }
    ucitan_ = true;
    noveKolone_ = false;
    // A fresh load forgets that the filter frame was closed. This must come before Filtriraj(),
    // which would otherwise apply the rules for a closed frame to the new rows.
    sakriven_ = false;
    Filtriraj();
    // Without a former row the first one is taken. With row 7 remembered and five rows now, min(7,
    // 4) gives 4, the last one.
    PostaviRed(red < 0 ? 0 : std::min(red, brojRedova() - 1));
    osveziStatus();
}

// Callers get the model's own record set, so the whole list is brought in first; in a window this
// call may therefore read the list.
RecordSet& Registar::rsZ() {
    celaLista();
    return model_->recordSet();
}

bool Registar::uProzoru() const { return model_->prozor() != nullptr; }

// Works in a loop with Filtriraj(): a filter over a window comes here, the whole list is put into
// the model, and Filtriraj() is called again. The second pass finds no window and filters, so
// there is one turn; this relies on postavi() leaving the model without a window.
void Registar::celaLista() {
    if (!uProzoru()) return;
    const int red = tekuciRed();
    // The same row stays current: its lines need no new read.
    const bool zadrzane = std::exchange(stavkeZadrzane_, true);
    model_->postavi(Lista());
    Filtriraj();
    // std::clamp needs its lower bound not to exceed the upper one, and an empty list would make
    // the bounds 0 and -1.
    if (brojRedova() > 0) PostaviRed(std::clamp(red, 0, brojRedova() - 1));
    // The former value is put back, not plain false, so an inner call does not release the lines
    // while an outer one still holds them.
    stavkeZadrzane_ = zadrzane;
}

// A row of the view, or -1 without a current one. Code that changes the record set has to take it
// through mapToSource() first, because filtering shifts the numbers.
int Registar::tekuciRed() const {
    const QModelIndex i = zGrid_->currentIndex();
    return i.isValid() ? i.row() : -1;
}

int Registar::brojRedova() const { return proxy_->rowCount(); }

QVariant Registar::vrednost(const QString& polje) const {
    return lista::Vrednost(zGrid_, tekuciRed(), model_->recordSet().indeksPolja(polje));
}

QString Registar::tekstStatusa() const { return panel1_->text(); }

QString Registar::TekstPozicije() const { return lista::TekstPozicije(tekuciRed(), brojRedova()); }

void Registar::osveziStatus() { panel1_->setText(TekstPozicije()); }

void Registar::OsveziStavke() { osveziStavke(); }

// The position among the declared columns of the lines, which need not be the grid's column
// number. -1 means that the field is not declared.
int Registar::pozicijaStavke(const QString& polje) const {
    for (int i = 0; i < opis_.koloneStavki.size(); ++i)
        if (opis_.koloneStavki[i].polje.compare(polje, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void Registar::unosStavki(bool otvoreno) {
    otvoreno = otvoreno && prava_.izmeni;  // lines are typed into only with the change right
    // Stored even without a lines grid, and already reduced by the right; primeniPrava() reads it
    // to know whether typing has to be closed.
    unosStavki_ = otvoreno;
    if (!sGrid_) return;
    QStringList polja;
    if (otvoreno)
        for (const Opis::CelijaStavke& c : opis_.celijeStavki)
            if (c.unos) polja << c.polje;
    // The two settings work together: the triggers say which gestures open an editor, the field
    // list says for which columns. Closing empties the list and removes the triggers.
    modelStavki_->setIzmenljivaPolja(polja);
    sGrid_->setEditTriggers(otvoreno ? QAbstractItemView::DoubleClicked |
                                           QAbstractItemView::EditKeyPressed |
                                           QAbstractItemView::AnyKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
}

void Registar::poveziCelijeStavki() {
    connect(modelStavki_, &RecordSetModel::izmenjeno, this, [this](int red, int k) {
        const int kolona = pozicijaStavke(modelStavki_->imePolja(k));
        // A field that is not among the declared columns has no position to report, so its change
        // is passed over.
        if (kolona < 0) return;
        RadnjaKorisnika(opis_.ime, QStringLiteral("S_Grid_AfterColUpdate"), [&] {
            // The cursor is set on the edited line first, so that StavkaIzmenjena() works with
            // that record and not with the one used last.
            modelStavki_->recordSet().setBookmark(modelStavki_->bookmark(red));
            StavkaIzmenjena(kolona);
        });
    });
    connect(sGrid_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        const QString polje = modelStavki_->imePolja(i.column());
        // A click counts when its column is described as a button; clicks on other cells pass
        // through the loop without effect. The action goes through izvrsi() and so needs the
        // change right.
        for (const Opis::CelijaStavke& c : opis_.celijeStavki) {
            if (!c.dugme || c.polje.compare(polje, Qt::CaseInsensitive) != 0) continue;
            const int kolona = pozicijaStavke(polje);
            izvrsi(PravoKomande::Izmeni, QStringLiteral("S_Grid_ButtonClick"), [&] {
                modelStavki_->recordSet().setBookmark(modelStavki_->bookmark(i.row()));
                DugmeStavke(kolona);
            });
            return;
        }
    });
    if (auto* u = qobject_cast<UrednikCelija*>(sGrid_->itemDelegate()))
        connect(u, &UrednikCelija::odbijeno, this, [this] {
            RadnjaKorisnika(opis_.ime, QStringLiteral("S_Grid_Error"), [this] { GreskaStavke(); });
        });
}

void Registar::osveziStavke() {
    // stavkeZadrzane_ is up while celaLista() swaps the list: the row changes it causes end on the
    // same row, and each would otherwise reload the lines.
    if (!modelStavki_ || stavkeZadrzane_) return;
    if (tekuciRed() < 0 && opis_.stavkeBezRedaOstaju) return;
    // Without a current row an empty set clears the lines of the former one, unless
    // stavkeBezRedaOstaju has kept them above.
    modelStavki_->postavi(tekuciRed() < 0 ? RecordSet() : Stavke());
    // A set without columns leaves nothing to lay out, and StavkePrikazane() is not called for it.
    if (modelStavki_->columnCount() == 0) return;
    if (!opis_.koloneStavki.isEmpty()) modRs::PostaviKolone(sGrid_, opis_.koloneStavki);
    // The stored choice is read once, and again after the user chose anew, not at every fill
    // of the list or move of the row.
    if (!stavkeProcitane_ && opis_.izborKolona) {
        modForm::PodesiKoloneGrida(opis_.ime + QStringLiteral("_Stavke"), sGrid_);
        vidljivostStavki_.clear();
        for (const modRs::KolonaGrida& k : modRs::Kolone(sGrid_))
            vidljivostStavki_.insert(k.polje, k.vidljiva);
        stavkeProcitane_ = true;
    } else {
        for (int k = 0; k < modelStavki_->columnCount(); ++k) {
            // The declared columns are laid out at every fill, so the remembered choice is put on
            // again after them. A field that is not in the map keeps the state it has.
            const auto v = vidljivostStavki_.constFind(modelStavki_->imePolja(k));
            if (v != vidljivostStavki_.constEnd()) sGrid_->setColumnHidden(k, !v.value());
        }
    }
    StavkePrikazane();
}

void Registar::PostaviRed(int red) {
    lista::PostaviRed(zGrid_, red);
    osveziStatus();
}

void Registar::Prvi() { PostaviRed(0); }
void Registar::Zadnji() { PostaviRed(brojRedova() - 1); }
// On the first row it stays there. Without a current row tekuciRed() is -1, and max(0, -2) again
// gives the first row.
void Registar::Prethodni() {
    if (brojRedova() > 0) PostaviRed(std::max(0, tekuciRed() - 1));
}
void Registar::Sledeci() {
    if (brojRedova() > 0) PostaviRed(tekuciRed() + 1);
}

// Asks isHidden() and not isVisible(): before the form itself is shown, a frame that nobody hid is
// not visible yet, but its filter boxes already count.
bool Registar::filterPrikazan() const { return !frmFilter_->isHidden(); }

void Registar::PrikaziFilter(bool prikazi) {
    if (filteri_.empty()) return;
    frmFilter_->setVisible(prikazi);
    frmFilter_->setEnabled(prikazi);
    if (!prikazi) {
        // sakriven_ records that the frame was closed since the last load, and kucano_ makes the
        // boxes count as untouched when it opens again. Both are set before Filtriraj(), which
        // chooses its rules by them.
        sakriven_ = true;
        kucano_ = false;
    }
    rasporedi();
    Filtriraj();
    if (prikazi)
        filteri_.front()->setFocus();
    else
        FilterSakriven();
}

QLabel* Registar::panelStatusa(const char* ime) {
    auto* l = new QLabel(status_);
    l->setObjectName(QLatin1String(ime));
    status_->addWidget(l);
    return l;
}

// Null outside the range, which eventFilter() relies on: left of box 0 it asks for box -1 and
// learns that there is no neighbour.
QLineEdit* Registar::txtFilter(int i) const {
    return i >= 0 && i < int(filteri_.size()) ? filteri_[size_t(i)] : nullptr;
}

void Registar::Filtriraj() {
    // A hidden frame filters nothing; the boxes keep their texts for when it shows again.
    modRs::Filter f;
    if (opis_.sviPrazni || opis_.zatvoren) {
        // A list screen's rules: the boxes once typed into, else the closed frame's rule.
        const auto pravilo = [&f](const std::optional<modRs::Uslov>& u) {
            if (u) f.uslovi.push_back(*u);
        };
        // Boxes that were typed into rule while the frame is open, and sviPrazni applies when they
        // are all empty again. Otherwise the zatvoren rule holds once the frame was closed, and it
        // stays in force after reopening until a text changes. Before the first typing or closing
        // there is no condition at all.
        if (filterPrikazan() && kucano_) {
            f = modRs::NapraviFilter(this, &model_->recordSet());
            if (f.prazan()) pravilo(opis_.sviPrazni);
        } else if (sakriven_) {
            pravilo(opis_.zatvoren);
        }
        // Filtering needs the whole list, not a window of it. celaLista() loads it and calls this
        // method again, so the rest of this pass is skipped.
        if (!f.prazan() && uProzoru()) return celaLista();
        if (model_->recordSet().IsOpen()) f.vezi(model_->recordSet());
        proxy_->postavi(std::move(f));
        // When the filter has removed the current row, the first remaining one takes its place, so
        // that commands on a row still have one.
        if (tekuciRed() < 0 && brojRedova() > 0) PostaviRed(0);
        osveziStatus();
        return;
    }
    const auto bezPraznog = [&] {
        if (opis_.bezPraznog.isEmpty()) return;
        modRs::Uslov u;
        u.polje = opis_.bezPraznog;
        u.vrsta = modRs::Uslov::Vrsta::Neprazan;
        f.uslovi.push_back(u);
    };
    // Without bezPraznogPosleSkrivanja the non-empty condition holds while the frame is open with
    // empty boxes, and closing lifts it. With it the condition starts at the first closing and
    // then holds both with the frame closed and with it open and empty.
    if (filterPrikazan()) {
        f = modRs::NapraviFilter(this, &model_->recordSet());
        if (f.prazan() && (!opis_.bezPraznogPosleSkrivanja || sakriven_)) bezPraznog();
    } else if (opis_.bezPraznogPosleSkrivanja && sakriven_) {
        bezPraznog();
    }
    if (!f.prazan() && uProzoru()) return celaLista();
    if (model_->recordSet().IsOpen()) f.vezi(model_->recordSet());
    proxy_->postavi(std::move(f));
    if (tekuciRed() < 0 && brojRedova() > 0) PostaviRed(0);
    osveziStatus();
}

// Sorting needs the whole list, since a window would put just its own rows in order. The cursor
// goes to the first row afterwards, because the old row number now means another record.
void Registar::Sortiraj(const QString& polje) {
    celaLista();
    RecordSet& rs = model_->recordSet();
    if (polje.isEmpty() || !rs.IsOpen()) return;
    const bool opadajuce = StavkeRegistra::prebaciSort(rs, polje);
    model_->osvezi();
    const int k = rs.indeksPolja(polje);
    zGrid_->horizontalHeader()->setSortIndicator(
        k, opadajuce ? Qt::DescendingOrder : Qt::AscendingOrder);
    PostaviRed(0);
}

void Registar::DodajRed(const RecordSet& red) {
    celaLista();
    RecordSet& rs = model_->recordSet();
    if (!rs.IsOpen() || !red.IsOpen() || red.Eof() || red.BOF()) return;
    rs.AddNew();
    // Fields are matched by name, so the given row may have them in another order. Those the list
    // does not know are skipped.
    for (int i = 0; i < red.FieldCount(); ++i) {
        const int k = rs.indeksPolja(red.definicija(i).ime);
        if (k >= 0) rs.setValue(k, red.value(i));
    }
    rs.Update();
    // The bookmark identifies the new record. Its row is asked for after osvezi(), when the model
    // has taken the record in.
    const RecordSet::Bookmark b = rs.bookmark();
    model_->osvezi();
    const int izvor = model_->red(b);
    const QModelIndex i = proxy_->mapFromSource(model_->index(std::max(izvor, 0), 0));
    // If the filter hides the new record, it has no row in the view and the index is invalid; the
    // cursor then goes to the last row shown.
    PostaviRed(i.isValid() ? i.row() : brojRedova() - 1);
}

void Registar::OsveziRed(const RecordSet& red) { OsveziRed(red, true); }

// Writes the given row into the current record, field by field by name. With obnoviPogled false
// the grid is not refreshed, and ObnoviPogled() has to follow once the changes are done.
void Registar::OsveziRed(const RecordSet& red, bool obnoviPogled) {
    celaLista();
    const int r = tekuciRed();
    if (r < 0 || !red.IsOpen() || red.Eof() || red.BOF()) return;
    RecordSet& rs = model_->recordSet();
    // Three steps lead to the record: the row of the view, the row of the model and its bookmark.
    // Using the view's number directly would overwrite another record under a filter.
    rs.setBookmark(model_->bookmark(proxy_->mapToSource(proxy_->index(r, 0)).row()));
    for (int i = 0; i < red.FieldCount(); ++i) {
        const int k = rs.indeksPolja(red.definicija(i).ime);
        if (k >= 0) rs.setValue(k, red.value(i));
    }
    rs.Update();
    if (obnoviPogled) {
        model_->osvezi();
        PostaviRed(r);
    }
}

void Registar::ObnoviPogled() {
    const int r = tekuciRed();
    model_->osvezi();
    if (brojRedova() > 0) PostaviRed(std::clamp(r, 0, brojRedova() - 1));
}

void Registar::UkloniRed() {
    celaLista();
    const int r = tekuciRed();
    if (r < 0) return;
    RecordSet& rs = model_->recordSet();
    rs.setBookmark(model_->bookmark(proxy_->mapToSource(proxy_->index(r, 0)).row()));
    rs.Delete();
    model_->osvezi();
    // The next record moves into the freed place and becomes current. After deleting the last of
    // five rows, r = 4 and four remain, so min(4, 3) selects row 3.
    PostaviRed(std::min(r, brojRedova() - 1));
}

// An entry in a button's menu is allowed when both it and the button are enabled, so disabling
// "Kolone" also stops "KoloneStavki".
bool Registar::komandaDozvoljena(const QString& kljuc) const {
    for (const QAction* a : toolbar_->actions()) {
        if (a->objectName() == kljuc) return a->isEnabled();
        if (a->menu())
            for (const QAction* m : a->menu()->actions())
                if (m->objectName() == kljuc) return a->isEnabled() && m->isEnabled();
    }
    return true;  // no button of that key: the command is the register's own
}

// Clearing one flag makes the following load read that grid's stored choice anew, while the other
// grid keeps the choice it has in memory.
void Registar::izaberiKolone(bool stavke) {
    if (stavke && !sGrid_) return;
    if (stavke)
        modForm::PrikaziAktivneKolone(opis_.ime + QStringLiteral("_Stavke"), sGrid_);
    else
        modForm::PrikaziAktivneKolone(opis_.ime, zGrid_);
    (stavke ? stavkeProcitane_ : izborProcitan_) = false;
    Ucitaj();
}

void Registar::Komanda(const QString& kljuc) {
    // Keys and menus reach a command only with its right (else the rights message) and while
    // its button is enabled; a failed command is reported and the register stays open.
    if (!modOpsti::ProveriPravo(prava_, pravoKljuca(kljuc)) || !komandaDozvoljena(kljuc)) return;
    RadnjaKorisnika(opis_.ime, kljuc, [&] {
        // Change, delete and view need a current row and do nothing without one; adding does not.
        // A key without a branch here ends quietly, which lets a register connect actions of its
        // own, such as "Stavke", to other code.
        if (kljuc == QLatin1String("Dodaj"))
            Dodaj();
        else if (kljuc == QLatin1String("Izmeni")) {
            if (tekuciRed() >= 0) Izmeni();
        } else if (kljuc == QLatin1String("Brisi")) {
            if (tekuciRed() >= 0) Brisi();
        } else if (kljuc == QLatin1String("Vidi")) {
            if (tekuciRed() >= 0) Vidi();
        } else if (kljuc == QLatin1String("Filter"))
            PrikaziFilter(!filterPrikazan());
        else if (kljuc == QLatin1String("Stampa"))
            Stampaj();
        else if (kljuc == QLatin1String("Excel"))
            UExcel();
        else if (kljuc == QLatin1String("Sum"))
            Sume();
        else if (kljuc == QLatin1String("Prvi"))
            Prvi();
        else if (kljuc == QLatin1String("Prethodni"))
            Prethodni();
        else if (kljuc == QLatin1String("Sledeci"))
            Sledeci();
        else if (kljuc == QLatin1String("Zadnji"))
            Zadnji();
        else if (kljuc == QLatin1String("Kolone") || kljuc == QLatin1String("KoloneZaglavlja"))
            izaberiKolone(false);
        else if (kljuc == QLatin1String("KoloneStavki"))
            izaberiKolone(true);
    });
}

Registar::IzlazListe Registar::zaIzlaz() {
    // The rows are taken from the grid, so the output follows the filter and the order on the
    // screen; the full list has to be there first, or it would be limited to the window.
    celaLista();
    return {modRs::PrikazaniRedovi(zGrid_),
            modRs::Kolone(zGrid_),
            zGrid_,
            opis_.naslov,
            opis_.sume,
            Labele()};
}

void Registar::Stampaj() {
    // Tested before zaIzlaz(), which may have to load the whole list. An empty list is not
    // printed, while UExcel() passes it on to its hook.
    if (!stampa() || brojRedova() == 0) return;
    IzlazListe izlaz = zaIzlaz();
    if (!opis_.naslovStampe.isEmpty()) izlaz.naslov = opis_.naslovStampe;
    stampa()(izlaz);
}
void Registar::UExcel() {
    if (!excel()) return;
    IzlazListe izlaz = zaIzlaz();
    if (!opis_.naslovExcela.isEmpty()) izlaz.naslov = opis_.naslovExcela;
    excel()(izlaz);
}
void Registar::Sume() {
    if (sume()) sume()(zaIzlaz());
}

namespace {
// The row the cursor of `rs` stands on, as a set of its own.
RecordSet jedanRed(const RecordSet& rs) {
    // Copies the definitions and the values into a new set. MoveFirst() comes last so that the
    // receiver finds the cursor on the row and can read it at once.
    RecordSet r = RecordSet::napravi(rs.definicije());
    QVector<QVariant> red(rs.FieldCount());
    for (int i = 0; i < red.size(); ++i) red[i] = rs.value(i);
    r.dodajRed(std::move(red));
    r.zavrsiUcitavanje();
    r.MoveFirst();
    return r;
}
}  // namespace

std::optional<Registar::IzlazJednog> Registar::zaJedan(const QString& naslov) {
    const int r = tekuciRed();
    if (r < 0) return std::nullopt;
    const int izvor = proxy_->mapToSource(proxy_->index(r, 0)).row();
    RecordSet& rs = model_->recordSet();
    // Outside a window the record set's cursor is moved to the row, because jedanRed() reads where
    // it stands. In a window the row comes straight from the window, and the list need not be
    // loaded for one record.
    if (!uProzoru()) rs.setBookmark(model_->bookmark(izvor));
    return IzlazJednog{jedanRed(uProzoru() ? model_->prozor()->red(izvor) : rs),
                       modRs::Kolone(zGrid_),
                       sGrid_ ? modRs::PrikazaniRedovi(sGrid_) : RecordSet(),
                       sGrid_ ? modRs::Kolone(sGrid_) : modRs::KoloneGrida(),
                       naslov,
                       opis_.sumeStavki};
}

void Registar::StampajJedan(const QString& naslov) {
    if (!stampaJednog()) return;
    if (const auto izlaz = zaJedan(naslov)) stampaJednog()(*izlaz);
}

void Registar::UExcelJedan(const QString& naslov) {
    if (!excelJednog()) return;
    if (const auto izlaz = zaJedan(naslov)) excelJednog()(*izlaz);
}

std::pair<QPushButton*, QPushButton*> Registar::napraviDugmadStavki(RadnjeStavki r) {
    QPushButton* dodaj = StavkeRegistra::dugme(frmStavke_, "cmdDodajStavku", "Dodaj");
    QPushButton* brisi = StavkeRegistra::dugme(frmStavke_, "cmdBrisiStavku", "Bri{i");
    brisi->setText(modFont::ZaPrikaz(brisi->text()));
    postaviPravo(dodaj, PravoKomande::Izmeni);
    postaviPravo(brisi, PravoKomande::Izmeni);
    // Keeps the actions for the keys in keyPressEvent() and the buttons for resizeEvent(), which
    // places them again beside the grid.
    postaviKomandeStavki({r.selekcija, r.dodajStavku, {dodaj, brisi}});
    const auto radnja = [this](const char* clan, const std::function<void()>& f,
                               PravoKomande pravo = PravoKomande::Slobodno) {
        // The closure holds copies of the function and the right, since r and the arguments are
        // gone when the button is clicked. clan is kept as a bare pointer, so it has to be a
        // string literal or something that lives as long.
        return [this, clan, f, pravo] { izvrsi(pravo, QLatin1String(clan), f); };
    };
    connect(dodaj, &QPushButton::clicked, this,
            radnja("DodajStavku", r.dodajStavku, PravoKomande::Izmeni));
    connect(brisi, &QPushButton::clicked, this,
            radnja("BrisiStavku", r.brisiStavku, PravoKomande::Izmeni));
    // Looked up once, now, so the toolbar must already have the button; a register without it
    // simply gets no connection. The action also calls Komanda(), which has no branch for this
    // key, so the work is not done twice.
    if (QAction* a = findChild<QAction*>(QStringLiteral("Stavke")))
        connect(a, &QAction::triggered, this, r.prikaziStavke);
    if (QAction* a = findChild<QAction*>(QStringLiteral("Selekcija")))
        connect(a, &QAction::triggered, this, radnja("Selekcija", r.selekcija));
    return {dodaj, brisi};
}

void Registar::keyPressEvent(QKeyEvent* e) {
    // This key and Insert come before the test of tasteriKomandi, so they work even where the
    // command keys are off, provided that the lines area has supplied the actions.
    if (e->key() == Qt::Key_F10 && komandeStavki_.selekcija) {
        RadnjaKorisnika(opis_.ime, QStringLiteral("Selekcija"), komandeStavki_.selekcija);
        return e->accept();
    }
    if (e->key() == Qt::Key_Insert && komandeStavki_.dodajStavku) {
        izvrsi(PravoKomande::Izmeni, QStringLiteral("DodajStavku"), komandeStavki_.dodajStavku);
        return e->accept();
    }
    // Where the command keys are off, F5 to F8 are accepted without effect, which keeps them from
    // travelling on to a parent widget.
    if (!opis_.tasteriKomandi && e->key() >= Qt::Key_F5 && e->key() <= Qt::Key_F8)
        return e->accept();
    switch (e->key()) {
        case Qt::Key_F5:
            Komanda(QStringLiteral("Dodaj"));
            break;
        case Qt::Key_F6:
            Komanda(QStringLiteral("Izmeni"));
            break;
        case Qt::Key_F7:
            Komanda(QStringLiteral("Brisi"));
            break;
        case Qt::Key_F8:
            Komanda(QStringLiteral("Vidi"));
            break;
        case Qt::Key_F11:
            Komanda(QStringLiteral("Filter"));
            break;
        case Qt::Key_Home:
            Komanda(QStringLiteral("Prvi"));
            break;
        case Qt::Key_End:
            Komanda(QStringLiteral("Zadnji"));
            break;
        case Qt::Key_Up:
            Komanda(QStringLiteral("Prethodni"));
            break;
        case Qt::Key_Down:
            Komanda(QStringLiteral("Sledeci"));
            break;
        case Qt::Key_Escape:
            // The first Escape closes the filter and the next one the form, so a user who is
            // filtering does not leave by accident.
            if (filterPrikazan())
                PrikaziFilter(false);
            else
                close();
            break;
        default:
            // Returns before the accept() below: an unknown key belongs to the base class, and
            // accepting it here would stop a parent from seeing it.
            QWidget::keyPressEvent(e);
            return;
    }
    e->accept();
}

bool Registar::eventFilter(QObject* o, QEvent* e) {
    // Serves the widgets closed by zabrani(). The setEnabled(false) inside brings a second
    // EnabledChange, but isEnabled() is false by then, so it stops there.
    if (e->type() == QEvent::EnabledChange && o->property(kZabranjena).toBool()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->isEnabled()) {
            w->setProperty(kZeljeno, true);
            w->setEnabled(false);
        }
    }
    auto* box = qobject_cast<QLineEdit*>(o);
    if (box && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const int i = box->property("Index").toInt();
        // Up and Down move the row in the grid while the typing stays in the box, so the user can
        // filter and browse without changing focus. Returning true keeps the box from handling the
        // key itself.
        switch (k->key()) {
            case Qt::Key_Down:
                Komanda(QStringLiteral("Sledeci"));
                return true;
            case Qt::Key_Up:
                Komanda(QStringLiteral("Prethodni"));
                return true;
            case Qt::Key_Left:
                // The arrow leaves the box only from its edge: Left with the cursor at 0, Right
                // with it after the last character. Inside the text, or without a neighbour, the
                // key moves the cursor as usual.
                if (box->cursorPosition() == 0 && txtFilter(i - 1)) {
                    txtFilter(i - 1)->setFocus();
                    return true;
                }
                break;
            case Qt::Key_Right:
                if (box->cursorPosition() == box->text().size() && txtFilter(i + 1)) {
                    txtFilter(i + 1)->setFocus();
                    return true;
                }
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(o, e);
}

void Registar::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    rasporedi();
    // The buttons are placed by the lines grid, so they wait until rasporedi() has given it its
    // new size.
    if (!komandeStavki_.dugmad.empty()) StavkeRegistra::rasporedi(sGrid_, komandeStavki_.dugmad);
}

// The order goes from the outside in: toolbar and status bar, the grids and frames, the columns
// within the grid's new width, and last the filter boxes, which stand over the finished columns.
void Registar::rasporedi() {
    toolbar_->setGeometry(0, 0, width(), toolbar_->sizeHint().height());
    const int sv = status_->sizeHint().height();
    status_->setGeometry(0, height() - sv, width(), sv);
    modForm::RasporediKontroleListe(this, opis_.stavke ? opis_.udeoZaglavlja : 0);
    rasporediKolone();
    modForm::PoravnajFiltere(this, zGrid_);
}

void Registar::zapamtiUdele() { udeli_ = modForm::UdeliKolona(zGrid_); }

void Registar::rasporediKolone() {
    if (opis_.stalneKolone) return;
    modForm::RasporediPoUdelima(zGrid_, udeli_, opis_.osnovaZaglavlja);
    modRs::PrilagodiKolone(zGrid_);  // a share never cuts a caption or its data
    if (opis_.marginaStavki <= 0 || !sGrid_ || frmStavke_->isHidden()) return;
    // The list screens' items area: the grid as wide as the form less its margin, the frame
    // below the header grid, the columns by their shares.
    modForm::PostaviSirinu(frmStavke_, modForm::Sirina(this) - 230);
    modForm::PostaviSirinu(sGrid_, modForm::Sirina(this) - opis_.marginaStavki);
    // The shares are read when the number of columns has changed, at first from 0, and reused
    // afterwards. Reading them at every layout would make the widths set by the last one the new
    // measure, and rounding would add up.
    if (udeliStavki_.size() != size_t(modelStavki_->columnCount()))
        udeliStavki_ = modForm::UdeliKolona(sGrid_);
    modForm::RasporediPoUdelima(sGrid_, udeliStavki_, opis_.osnovaStavki);
}

void Registar::PrikaziStavke(bool prikazi) {
    if (!frmStavke_) return;
    frmStavke_->setVisible(prikazi);
    rasporedi();
}

bool Registar::stavkePrikazane() const { return frmStavke_ && !frmStavke_->isHidden(); }

QAction* Registar::stavkaMenija(QMenu* m, const char* ime, const char* tekst, const char* komanda) {
    // The explicit empty function selects the other overload, which makes an idle entry; a null
    // pointer must not reach the QString below.
    if (!komanda) return stavkaMenija(m, ime, tekst, std::function<void()>());
    const QString k = QLatin1String(komanda);
    QAction* a = m->addAction(QLatin1String(tekst));
    a->setObjectName(QLatin1String(ime));
    postaviPravo(a, pravoKljuca(k));  // Komanda checks it again
    connect(a, &QAction::triggered, this, [this, k] { Komanda(k); });
    return a;
}

QAction* Registar::stavkaMenija(QMenu* m, const char* ime, const char* tekst,
                                std::function<void()> f, std::optional<PravoKomande> pravo) {
    QAction* a = m->addAction(QLatin1String(tekst));
    a->setObjectName(QLatin1String(ime));
    // An entry without a command does nothing and needs nothing.
    if (!f) pravo = PravoKomande::Slobodno;
    // An entry with a function but no given right is left unmarked, so pravoKomande() finds its
    // right through its name and its menus, or falls back to the change right.
    if (pravo) postaviPravo(a, *pravo);
    if (f)
        connect(a, &QAction::triggered, this, [this, a, f = std::move(f)] {
            // The right is looked up at the click, not when the entry is made, since the menus are
            // built before primeniPrava() has read the rights.
            if (modOpsti::ProveriPravo(prava_, pravoKomande(a))) f();
        });
    return a;
}

QMenu* Registar::meniNaTraci(const char* ime, const char* natpis,
                             std::optional<PravoKomande> pravo) {
    auto* m = new QMenu(this);
    // Stored on the menu, the right passes to the entries that have none of their own, through
    // pravoMenija().
    if (pravo) postaviPravo(m, *pravo);
    QAction* a = findChild<QToolBar*>(QStringLiteral("Toolbar1"))->addAction(QLatin1String(natpis));
    a->setObjectName(QLatin1String(ime));
    a->setMenu(m);
    // The button is only its menu: a click opens it.
    if (auto* b = qobject_cast<QToolButton*>(toolbar_->widgetForAction(a)))
        b->setPopupMode(QToolButton::InstantPopup);
    return m;
}

QAction* Registar::izlazNaTraci() {
    QAction* a =
        findChild<QToolBar*>(QStringLiteral("Toolbar1"))->addAction(QStringLiteral("Izlaz.."));
    // The name matters: pravoPoImenuIliMestu() keeps actions with this beginning free and leaves
    // them out of the count by place, so a user without rights can still leave.
    a->setObjectName(QStringLiteral("mnuIzlaz"));
    postaviPravo(a, PravoKomande::Slobodno);
    connect(a, &QAction::triggered, this, &QWidget::close);
    return a;
}

QMenu* Registar::meniRegistra(const char* ime, const char* natpis, const char* imeIzmene,
                              bool vidi) {
    QMenu* meni = meniNaTraci(ime, natpis);
    stavkaMenija(meni, "mnuDodaj", "Dodaj", "Dodaj");
    // The name differs between registers; "mnuIzmena" and "mnuIzmeni" are both known to the name
    // rule, and another name would go by the right stored from the key, which is the same.
    stavkaMenija(meni, imeIzmene, "Izmeni", "Izmeni");
    stavkaMenija(meni, "mnuBrisi", "Brisi", "Brisi");
    if (vidi) stavkaMenija(meni, "mnuVidi", "Vidi", "Vidi");
    return meni;
}

void Registar::krajMenija(QMenu* meni, bool word, bool pojedinacno) {
    QMenu* izvoz = meni->addMenu(QStringLiteral("Izvoz podataka"));
    izvoz->menuAction()->setObjectName(QStringLiteral("mnuIzvoz"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    if (word) stavkaMenija(izvoz, "mnuWord", "U Word");
    if (pojedinacno) {
        QMenu* st = meni->addMenu(QStringLiteral("Stampa"));
        // The submenu carries the print right for entries without their own. "Lista" gets it from
        // its key "Stampa" and runs through Komanda(), so a disabled print button on the toolbar
        // stops it too.
        postaviPravo(st, PravoKomande::Stampa);
        st->menuAction()->setObjectName(QStringLiteral("mnuStampa"));
        stavkaMenija(st, "mnuLista", "Lista", "Stampa");
        stavkaMenija(st, "mnuPojedinacno", "Pojedinacno");
    } else {
        stavkaMenija(meni, "mnuStampa", "Stampa", "Stampa");
    }
    stavkaMenija(
        meni, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
}

void Registar::krajMenijaDokumenta(QMenu* meni, const KrajMenijaDokumenta& k) {
    QMenu* izvoz = meni->addMenu(QStringLiteral("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(QStringLiteral("mnuIzvoz"));
    QMenu* excel = izvoz->addMenu(QStringLiteral("U Excel"));
    postaviPravo(excel, PravoKomande::Slobodno);
    excel->menuAction()->setObjectName(QStringLiteral("mnuExcel"));
    // The functions come from the caller. An empty one gives an entry that does nothing, while one
    // with a function takes its right from this submenu, here free.
    stavkaMenija(excel, k.excelLista, k.natpisExcelListe, k.izveziListu);
    stavkaMenija(excel, k.excelJedan, k.natpisExcelJednog, k.izveziJedan);
    stavkaMenija(izvoz, "mnuWord", "U Word");
    QMenu* st = meni->addMenu(QStringLiteral("Stampa"));
    // The names of the print entries are the caller's and need not be known to the name rule, so
    // the print right has to stand on the submenu for them to inherit it.
    postaviPravo(st, PravoKomande::Stampa);
    st->menuAction()->setObjectName(QStringLiteral("mnuStampa"));
    stavkaMenija(st, k.stampaLista, "Lista", [this] {
        if (brojRedova() > 0) Stampaj();
    });
    stavkaMenija(st, k.stampaJedan, "Pojedinacno", k.stampajJedan);
    stavkaMenija(meni, "mnuIzlaz1", "Izlaz");
}

QMenu* Registar::meniDokumenta(const MeniDokumenta& d) {
    QMenu* m = meniNaTraci(d.ime, d.natpis);
    stavkaMenija(m, "mnuNova", d.natpisNovog, "Dodaj");
    stavkaMenija(m, "mnuIzmena", "Izmeni", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(m, "mnuVidi", "Vidi", "Vidi");
    // The entries for lines and copying get no right here, and neither does their menu, so with a
    // function behind them they need the change right by the last rule of pravoKomande(). The four
    // above take theirs from their keys.
    stavkaMenija(m, "mnuDodajStavku", "Dodaj stavku", d.dodajStavku);
    stavkaMenija(m, "mnuBrisiStavku", "Brisi stavku", d.brisiStavku);
    stavkaMenija(m, "mnuKopiranje", "Kopiranje", d.kopiraj);
    return m;
}

}  // namespace zorel
