/*
 * Matches purchase order items with invoice items in two grids side by side and records how much
 * of one closes the other. The radio option decides which grid is the master; the other lists what
 * belongs to the master's current row, and only there can the linked quantity be typed, each entry
 * being saved at once. Osvezi fills the master, which then fills the dependent grid, while
 * blnSpreman keeps the two fills from running into each other. Tying the dialog to one invoice
 * makes the invoices the master and locks the options until it is released.
 */
#include "purchasing/porudzbenice/F_Porudzbenica_Zatvaranje.h"

#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "purchasing/porudzbenice/ZatvaranjePorudzbi.h"
#include "purchasing/porudzbenice/clsPorudzbenica.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/UdeliKolona.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"
#include "ui/report/modStampa.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;
namespace zp = zatvaranjePorudzbi;

const char* const kKolicinaZatvaranja = "##,##0.###";
// The filter boxes' fields, by index.
const char* const kPoljaFilteraZatvaranja[] = {"Pl_Naziv", "Rob_Sifra", "Rob_Naziv"};

// Both grids share this layout of eight columns and differ in the ordinal, date and quantity
// fields and in the last caption. Supplier, article code and article name have the same field
// names on both sides, which lets one set of filter fields serve both.
modRs::KoloneGrida koloneZatvaranja(const char* redBr, const char* datum, const char* kolicina,
                                    const char* veza) {
    const auto broj = [](const char* polje, const char* naslov) {
        return modRs::KolonaGrida{s(polje), modFont::ZaPrikaz(s(naslov)), 900,
                                  true,     modRs::Poravnanje::Desno,     s(kKolicinaZatvaranja)};
    };
    return {{s(redBr), s("Rbr"), 600},
            {s(datum), s("Datum"), 900, true, modRs::Poravnanje::Opste, s("dd.MM.yy")},
            {s("Pl_Naziv"), modFont::ZaPrikaz(s("Dobavlja~")), 2000},
            {s("Rob_Sifra"), modFont::ZaPrikaz(s("[ifra")), 800},
            {s("Rob_Naziv"), s("Naziv robe"), 2200},
            broj(kolicina, "Kol"),
            broj("Zatvoreno", "Zatv"),
            broj("Pp_Kolicina", veza)};
}

// Builds a view over a filtering proxy over the record set model. Rows seen in the view are
// therefore proxy rows and must be mapped to the model before a record is looked up, as red()
// does. The model and proxy are handed back through the reference parameters and belong to
// vlasnik.
QTableView* gridZatvaranja(const char* ime, RecordSetModel*& model, ListaProxy*& proxy,
                           QObject* vlasnik) {
    auto* g = new QTableView;
    g->setObjectName(QLatin1String(ime));
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                       QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked);
    model = new RecordSetModel(vlasnik);
    proxy = new ListaProxy(vlasnik);
    proxy->setSourceModel(model);
    g->setModel(proxy);
    UrednikCelija::postavi(g);
    return g;
}

// The model column of a field; -1 when the list lacks it.
int kolonaZatvaranja(const RecordSetModel* m, const char* polje) {
    // Case is ignored, so "Rob_NAZIV" would find "Rob_Naziv".
    for (int i = 0; i < m->columnCount(); ++i)
        if (m->imePolja(i).compare(QLatin1String(polje), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QRadioButton* opcijaZatvaranja(const char* ime, const char* tekst, QLayout* l) {
    auto* o = new QRadioButton(modFont::ZaPrikaz(s(tekst)));
    o->setObjectName(QLatin1String(ime));
    l->addWidget(o);
    return o;
}

}  // namespace

// The controls are created and given their starting options before any signal is connected, so
// nothing is loaded during construction; the first load comes from setVisible.
F_Porudzbenica_Zatvaranje::F_Porudzbenica_Zatvaranje(QWidget* parent)
    : QDialog(parent), por_(std::make_unique<clsPorudzbenica>()) {
    setObjectName(s("F_Porudzbenica_Zatvaranje"));
    setWindowTitle(s(" Porudzbenice - zatvaranje"));
    resize(1100, 640);

    auto* izbor = new QFrame;
    izbor->setFrameShape(QFrame::StyledPanel);
    frmIzbor_ = izbor;
    frmIzbor_->setObjectName(s("frmIzbor"));
    auto* li = new QHBoxLayout(izbor);
    optPorudzbe_ = opcijaZatvaranja("optPorudzbe", "Pregled po porud`bama", li);
    optRacuni_ = opcijaZatvaranja("optRacuni", "Pregled po ra~unima", li);
    // A frame of its own, because radio buttons exclude each other among siblings. Under one
    // parent, choosing "Sve" would uncheck the choice of master.
    auto* stanje = new QFrame;
    stanje->setFrameShape(QFrame::StyledPanel);
    frmZatvoreno_ = stanje;
    frmZatvoreno_->setObjectName(s("frmZatvoreno"));
    auto* lz = new QHBoxLayout(stanje);
    optSve_ = opcijaZatvaranja("optSve", "Sve", lz);
    optNezatvoreno_ = opcijaZatvaranja("optNezatvoreno", "Nezatvoreno", lz);
    optZatvoreno_ = opcijaZatvaranja("optZatvoreno", "Zatvoreno", lz);
    optPorudzbe_->setChecked(true);
    optNezatvoreno_->setChecked(true);

    dtpOd_ = new QDateEdit;
    dtpDo_ = new QDateEdit;
    dtpOd_->setObjectName(s("dtpOd"));
    dtpDo_->setObjectName(s("dtpDo"));
    for (QDateEdit* d : {dtpOd_, dtpDo_}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(s("dd.MM.yyyy"));
    }
    auto* cmdOsvezi = new QPushButton(modFont::ZaPrikaz(s("Osve`i")));
    cmdOsvezi->setObjectName(s("cmdOsvezi"));
    lblUR_ = new QLabel;
    lblUR_->setObjectName(s("lblUR"));
    lblUR_->setFrameShape(QFrame::StyledPanel);
    lblUR_->setMinimumWidth(160);
    auto* cmdUR = new QPushButton(s("..."));
    cmdUR->setObjectName(s("cmdUR"));
    auto* cmdIzlaz = new QPushButton(s("Izlaz"));
    cmdIzlaz->setObjectName(s("cmdIzlaz"));
    // Otherwise Enter in a filter box or a date would press one of these buttons, as QDialog does
    // with auto-default buttons.
    for (QPushButton* b : {cmdOsvezi, cmdUR, cmdIzlaz}) b->setAutoDefault(false);

    auto* vrh = new QHBoxLayout;
    vrh->addWidget(new QLabel(s("Od:")));
    vrh->addWidget(dtpOd_);
    vrh->addWidget(new QLabel(s("Do:")));
    vrh->addWidget(dtpDo_);
    vrh->addWidget(cmdOsvezi);
    vrh->addSpacing(20);
    vrh->addWidget(new QLabel(modFont::ZaPrikaz(s("Ulazni ra~un:"))));
    vrh->addWidget(lblUR_);
    vrh->addWidget(cmdUR);
    vrh->addStretch();

    grdPorudzbe_ = gridZatvaranja("grdPorudzbe", modelPorudzbe_, proxyPorudzbe_, this);
    grdRacuni_ = gridZatvaranja("grdRacuni", modelRacuni_, proxyRacuni_, this);
    // The linked quantity is the one editable field on both sides. Which side accepts typing at a
    // given moment is set by setSamoCitanje in the fills.
    modelPorudzbe_->setIzmenljivaPolja({s("Pp_Kolicina")});
    modelRacuni_->setIzmenljivaPolja({s("Pp_Kolicina")});

    // Builds one side: a title frame with three filter boxes and a print button above the grid.
    // The boxes and the button are handed back through the parameters so that both sides can share
    // this code.
    const auto strana = [this](const char* ime, const char* naslov, QTableView* g,
                               QLineEdit** boxes, const char* imeBoxa, QToolButton*& slika,
                               const char* imeSlike) {
        auto* f = new QGroupBox(modFont::ZaPrikaz(s(naslov)));
        f->setObjectName(QLatin1String(ime));
        auto* filteri = new QWidget;
        filteri->setObjectName(QLatin1String(ime) + s("Filteri"));
        // The boxes are placed by rasporedi and not by a layout, so this strip has no height of
        // its own; 24 leaves room for boxes 22 high.
        filteri->setFixedHeight(24);
        for (int i = 0; i < 3; ++i) {
            boxes[i] = new QLineEdit(filteri);
            boxes[i]->setObjectName(QLatin1String(imeBoxa) + QString::number(i));
            boxes[i]->setProperty("Index", i);
            boxes[i]->setProperty("DataField", s(kPoljaFilteraZatvaranja[i]));
            boxes[i]->installEventFilter(this);
        }
        slika = new QToolButton;
        slika->setObjectName(QLatin1String(imeSlike));
        slika->setText(s("[tampa"));
        slika->setToolTip(s("Klikni, klikni"));
        slika->setAutoRaise(true);
        auto* red = new QHBoxLayout;
        red->addWidget(filteri, 1);
        red->addWidget(slika);
        auto* l = new QVBoxLayout(f);
        l->addLayout(red);
        l->addWidget(g, 1);
        return f;
    };
    auto* frmPorudzbe = strana("frmPorudzbe", "Porud`be", grdPorudzbe_, txtPorudzba_, "txtPorudzba",
                               imgPartneri_, "imgPartneri");
    auto* frmRacuni =
        strana("frmRacuni", "Ra~uni", grdRacuni_, txtRacun_, "txtRacun", imgRoba_, "imgRoba");
    imgPartneri_->setText(modFont::ZaPrikaz(s("[tampa")));
    imgRoba_->setText(modFont::ZaPrikaz(s("[tampa")));

    auto* liste = new QHBoxLayout;
    liste->addWidget(frmPorudzbe, 1);
    liste->addWidget(frmRacuni, 1);
    auto* opcije = new QHBoxLayout;
    opcije->addWidget(izbor);
    opcije->addWidget(stanje);
    auto* dno = new QHBoxLayout;
    dno->addStretch();
    dno->addWidget(cmdIzlaz);
    auto* l = new QVBoxLayout(this);
    l->addLayout(opcije);
    l->addLayout(vrh);
    l->addLayout(liste, 1);
    l->addLayout(dno);

    // clicked comes from the user only. postaviVezu can therefore call setChecked without starting
    // a load in the middle of its changes.
    for (QRadioButton* o : {optPorudzbe_, optRacuni_, optSve_, optNezatvoreno_, optZatvoreno_})
        connect(o, &QRadioButton::clicked, this, [this] { Osvezi(); });
    connect(cmdOsvezi, &QPushButton::clicked, this, [this] { Osvezi(); });
    connect(cmdUR, &QPushButton::clicked, this, [this] { IzaberiRacun(); });
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::accept);
    // The button names do not show their side: imgRoba_ stands above the invoices and imgPartneri_
    // above the orders.
    connect(imgRoba_, &QToolButton::clicked, this, [this] { StampajRacune(); });
    connect(imgPartneri_, &QToolButton::clicked, this, [this] { StampajPorudzbe(); });
    for (int i = 0; i < 3; ++i) {
        connect(txtPorudzba_[i], &QLineEdit::textChanged, this, [this] { filtriraj(true); });
        connect(txtRacun_[i], &QLineEdit::textChanged, this, [this] { filtriraj(false); });
    }
    connect(grdPorudzbe_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int k) { sortiraj(grdPorudzbe_, k); });
    connect(grdRacuni_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int k) { sortiraj(grdRacuni_, k); });
    // The model reports its own row, while posleIzmene expects a row of the view. A row hidden by
    // the filter maps to -1, for which red() returns a closed set.
    connect(modelPorudzbe_, &RecordSetModel::izmenjeno, this, [this](int r, int) {
        posleIzmene(true, proxyPorudzbe_->mapFromSource(modelPorudzbe_->index(r, 0)).row());
    });
    connect(modelRacuni_, &RecordSetModel::izmenjeno, this, [this](int r, int) {
        posleIzmene(false, proxyRacuni_->mapFromSource(modelRacuni_->index(r, 0)).row());
    });
    for (QHeaderView* h : {grdPorudzbe_->horizontalHeader(), grdRacuni_->horizontalHeader()})
        connect(h, &QHeaderView::sectionResized, this, [this] { rasporedi(); });
}

// Defined here because deleting por_ needs the complete type clsPorudzbenica, which this file
// includes.
F_Porudzbenica_Zatvaranje::~F_Porudzbenica_Zatvaranje() = default;

// Loading comes before the window is shown, so it appears already filled. Hiding clears the
// invoice members but not the tag on lblUR_, which is what vezan() reads.
void F_Porudzbenica_Zatvaranje::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
    if (!visible) {
        lngZurId = 0;
        strZur.clear();
    }
}

// Runs once per dialog, so a preset lngZurId must be in place before the first showing. The period
// starts as 1 January to today: on 15 May it covers 1 January to 15 May of that year.
void F_Porudzbenica_Zatvaranje::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    const QDate danas = Sat::danas();
    dtpOd_->setDate(QDate(danas.year(), 1, 1));
    dtpDo_->setDate(danas);
    // Tied before Osvezi, so the first load already covers this invoice with the invoices as
    // master.
    if (lngZurId > 0) postaviVezu(lngZurId, strZur);
    Osvezi();
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

bool F_Porudzbenica_Zatvaranje::poPorudzbama() const { return optPorudzbe_->isChecked(); }

// The tag on the label is the test for being tied to an invoice. A missing tag converts to 0 and
// so means not tied.
bool F_Porudzbenica_Zatvaranje::vezan() const { return lblUR_->property("Tag").toInt() > 0; }

// Changes the state without loading anything, so callers follow it with Osvezi. All states are
// chosen and the invoices become the master, and both option frames are disabled to hold that
// choice while the tie lasts.
void F_Porudzbenica_Zatvaranje::postaviVezu(int zurId, const QString& brDok) {
    lblUR_->setProperty("Tag", zurId);
    lblUR_->setText(modFont::ZaPrikaz(brDok));
    lngZurId = zurId;
    strZur = lblUR_->text();
    optSve_->setChecked(true);
    optRacuni_->setChecked(true);
    frmIzbor_->setEnabled(false);
    frmZatvoreno_->setEnabled(false);
}

// Sets the flag first so that the fill is not refused. Only the master is filled here, since its
// fill goes on to the dependent list.
void F_Porudzbenica_Zatvaranje::Osvezi() {
    blnSpreman = true;
    if (poPorudzbama())
        napuniPorudzbe();
    else
        napuniRacune();
}

// Gives the record behind row r of the view. With the first two model rows filtered out, view row
// 0 is model row 2, and its bookmark positions the set. A row out of range, including the -1 of an
// empty selection, or a list not yet opened gives a closed set, so callers test IsOpen.
RecordSet F_Porudzbenica_Zatvaranje::red(QTableView* grid, int r) const {
    auto* proxy = grid == grdPorudzbe_ ? proxyPorudzbe_ : proxyRacuni_;
    auto* model = grid == grdPorudzbe_ ? modelPorudzbe_ : modelRacuni_;
    RecordSet rs = grid == grdPorudzbe_ ? rsPorudzbe_ : rsRacuni_;
    if (r < 0 || r >= proxy->rowCount() || !rs.IsOpen()) return RecordSet();
    rs.setBookmark(model->bookmark(proxy->mapToSource(proxy->index(r, 0)).row()));
    return rs;
}

// Fills the order list, as master from the period and state, or as dependent with the candidates
// for the current invoice item. As master it then fills the invoices; as dependent it stops, which
// ends the chain.
void F_Porudzbenica_Zatvaranje::napuniPorudzbe() {
    if (!blnSpreman) return;
    blnSpreman = false;
    const bool master = poPorudzbama();
    if (master) {
        zp::Stanje st = optZatvoreno_->isChecked() ? zp::Stanje::Zatvoreno
                        : optSve_->isChecked()     ? zp::Stanje::Sve
                                                   : zp::Stanje::Nezatvoreno;
        rsPorudzbe_ = zp::StavkePorudzbi(dtpOd_->date(), dtpDo_->date(), st);
    } else {
        // Without a current invoice row both ids go in as 0.
        const RecordSet r = red(grdRacuni_, grdRacuni_->currentIndex().row());
        rsPorudzbe_ =
            zp::KandidatiStavkeRacuna(r.IsOpen() ? int(DajBrojPolja(r.value(s("Sur_Id")))) : 0,
                                      r.IsOpen() ? int(DajBrojPolja(r.value(s("Rob_Id")))) : 0);
    }
    // The master list is read only; quantities are typed into the dependent one.
    modelPorudzbe_->setSamoCitanje(master);
    modelPorudzbe_->postavi(rsPorudzbe_);
    modRs::PostaviKolone(
        grdPorudzbe_, koloneZatvaranja("Zupor_Red_Br", "Zupor_Datum", "Supor_Kolicina", "Zatv UR"));
    // "Zatv UR" only while the order list is the dependent one.
    if (const int k = kolonaZatvaranja(modelPorudzbe_, "Pp_Kolicina"); k >= 0)
        grdPorudzbe_->setColumnHidden(k, master);
    // The shares are taken once, from the column widths of the first fill. Later fills set the
    // columns anew and rasporedi brings them back to these shares.
    if (udeliPorudzbi_.empty()) udeliPorudzbi_ = modForm::UdeliKolona(grdPorudzbe_);
    // The filter comes before the row is chosen, because row 0 means the first row that passes it.
    // The row must in turn be current before the invoices are filled, since they are read for it.
    filtriraj(true);
    rasporedi();
    if (proxyPorudzbe_->rowCount() > 0) lista::PostaviRed(grdPorudzbe_, 0);
    // Must be true again before the next call, or napuniRacune would return at its first line.
    blnSpreman = true;
    if (master) napuniRacune();
}

// The counterpart of napuniPorudzbe for the invoices. As dependent it lists the links of the
// current order item. With bezPorudzbi a master fill leaves the order list alone, which
// posleIzmene needs while the user is typing there.
void F_Porudzbenica_Zatvaranje::napuniRacune(bool bezPorudzbi) {
    if (!blnSpreman) return;
    blnSpreman = false;
    const bool master = !poPorudzbama();
    if (master) {
        zp::Stanje st = optZatvoreno_->isChecked() ? zp::Stanje::Zatvoreno
                        : optSve_->isChecked()     ? zp::Stanje::Sve
                                                   : zp::Stanje::Nezatvoreno;
        // 0 stands for no particular invoice.
        rsRacuni_ = zp::StavkeRacuna(dtpOd_->date(), dtpDo_->date(), st,
                                     vezan() ? lblUR_->property("Tag").toInt() : 0);
    } else {
        const RecordSet r = red(grdPorudzbe_, grdPorudzbe_->currentIndex().row());
        rsRacuni_ =
            zp::VezeStavkePorudzbe(r.IsOpen() ? int(DajBrojPolja(r.value(s("Supor_Id")))) : 0);
    }
    modelRacuni_->setSamoCitanje(master);
    modelRacuni_->postavi(rsRacuni_);
    modRs::PostaviKolone(grdRacuni_,
                         koloneZatvaranja("Zur_Red_Br", "Zur_Datum", "Sur_Kolicina", "Zatv POR"));
    if (const int k = kolonaZatvaranja(modelRacuni_, "Pp_Kolicina"); k >= 0)
        grdRacuni_->setColumnHidden(k, master);
    if (udeliRacuna_.empty()) udeliRacuna_ = modForm::UdeliKolona(grdRacuni_);
    filtriraj(false);
    rasporedi();
    if (proxyRacuni_->rowCount() > 0) lista::PostaviRed(grdRacuni_, 0);
    blnSpreman = true;
    if (master && !bezPorudzbi) napuniPorudzbe();
}

// Moves the current row and lets the other list follow. The fills call lista::PostaviRed instead,
// which does not go through here, so selecting their first row does not start another fill.
void F_Porudzbenica_Zatvaranje::PostaviRed(QTableView* grid, int r) {
    lista::PostaviRed(grid, r);
    // The dependent list follows the master's current row; moves in it start nothing.
    if (grid == grdPorudzbe_ && poPorudzbama()) napuniRacune();
    if (grid == grdRacuni_ && !poPorudzbama()) napuniPorudzbe();
}

// Enters a quantity from code into row r of the dependent grid. It goes through the proxy as typed
// text does, so the saving tied to the model's change signal applies. A row out of range or a
// missing column gives false, and a null quantity is passed as empty text.
bool F_Porudzbenica_Zatvaranje::Upisi(int r, const QVariant& kolicina) {
    auto* proxy = poPorudzbama() ? proxyRacuni_ : proxyPorudzbe_;
    const QModelIndex i = proxy->index(
        r, kolonaZatvaranja(poPorudzbama() ? modelRacuni_ : modelPorudzbe_, "Pp_Kolicina"));
    if (!i.isValid()) return false;
    // As the cell's editor hands it over: the text typed.
    return proxy->setData(i, kolicina.isNull() ? QString() : unos::ZaUredjivanje(kolicina),
                          Qt::EditRole);
}

// Saves a quantity just typed. Orders are stored against the current invoice item, whereas an
// invoice row is stored by its own record.
void F_Porudzbenica_Zatvaranje::posleIzmene(bool porudzbe, int r) {
    // Only the dependent side is typed into.
    if (porudzbe == poPorudzbama()) return;
    if (porudzbe) {
        const RecordSet racun = red(grdRacuni_, grdRacuni_->currentIndex().row());
        const int surId = racun.IsOpen() ? int(DajBrojPolja(racun.value(s("Sur_Id")))) : 0;
        RecordSet rs = red(grdPorudzbe_, r);
        if (!rs.IsOpen()) return;
        zp::SacuvajKandidata(rs, surId, *por_);
        // Shows the row's values as they stand after saving.
        modelPorudzbe_->osvezi();
        // Bound: the invoice list's totals again, on the same invoice item.
        if (vezan()) {
            // Makes sure the fill below is not refused. Its argument keeps the order list from
            // being reloaded under the user's typing.
            blnSpreman = true;
            napuniRacune(true);
            // The fill has moved to the first row, so the item edited against is looked up again
            // by id: if 812 is now in row 4, row 4 becomes current. lista::PostaviRed is used
            // because the member PostaviRed would refill the orders.
            for (int i = 0; i < proxyRacuni_->rowCount(); ++i)
                if (int(DajBrojPolja(red(grdRacuni_, i).value(s("Sur_Id")))) == surId) {
                    lista::PostaviRed(grdRacuni_, i);
                    break;
                }
        }
    } else {
        RecordSet rs = red(grdRacuni_, r);
        if (rs.IsOpen()) zp::SacuvajVezuRacuna(rs, *por_);
    }
}

// Turns the three boxes of one side into conditions on that side's proxy. The visible row numbers
// change with them, which is why records are reached through red().
void F_Porudzbenica_Zatvaranje::filtriraj(bool porudzbe) {
    QLineEdit** boxes = porudzbe ? txtPorudzba_ : txtRacun_;
    RecordSet& rs = porudzbe ? rsPorudzbe_ : rsRacuni_;
    std::vector<modRs::FilterPolje> polja;
    for (int i = 0; i < 3; ++i)
        polja.push_back({s(kPoljaFilteraZatvaranja[i]), modFont::WinUUnicode(boxes[i]->text())});
    modRs::Filter f = modRs::NapraviFilter(polja, &rs);
    // Every box empty: the rows with a supplier's name.
    if (f.prazan()) f.uslovi = {{.polje = s("Pl_Naziv"), .vrsta = modRs::Uslov::Vrsta::Neprazan}};
    f.vezi(rs);
    (porudzbe ? proxyPorudzbe_ : proxyRacuni_)->postavi(f);
}

void F_Porudzbenica_Zatvaranje::sortiraj(QTableView* grid, int kolona) {
    RecordSetModel* m = grid == grdPorudzbe_ ? modelPorudzbe_ : modelRacuni_;
    RecordSet& rs = grid == grdPorudzbe_ ? rsPorudzbe_ : rsRacuni_;
    const QString polje = m->imePolja(kolona);
    if (polje.isEmpty() || !rs.IsOpen()) return;
    // The direction flips from the last sort, whichever column that was. From an unsorted list, a
    // click on the supplier gives "Pl_Naziv DESC", a second one "Pl_Naziv", and then a click on
    // the article code "Rob_Sifra DESC".
    rs.setSort(rs.Sort().endsWith(s("DESC"), Qt::CaseInsensitive) ? polje : polje + s(" DESC"));
    m->postavi(rs);
}

void F_Porudzbenica_Zatvaranje::IzaberiRacun() {
    // When an invoice is tied, the button releases it instead of opening the chooser. The options
    // become available again but keep the values postaviVezu gave them until the user changes
    // them.
    if (vezan()) {
        lblUR_->setProperty("Tag", QVariant());
        lblUR_->clear();
        lngZurId = 0;
        strZur.clear();
        frmIzbor_->setEnabled(true);
        frmZatvoreno_->setEnabled(true);
        return Osvezi();
    }
    // The chooser is owned here and freed on return, so its values are read before that. No
    // chooser or no invoice chosen leaves the lists as they are.
    const std::unique_ptr<QObject> izbor =
        modMetod::PrikaziIzbor(s("F_UR_Izbor"), {{"lngPlId", 0}});
    if (!izbor) return;
    const int zurId = izbor->property("Zur_Id").toInt();
    if (zurId <= 0) return;
    postaviVezu(zurId, izbor->property("Zur_Br_Dok").toString());
    Osvezi();
}

void F_Porudzbenica_Zatvaranje::StampajRacune() {
    if (proxyRacuni_->rowCount() == 0) return;
    // While this is false both fills return at once, so the lists are not reloaded during
    // printing.
    blnSpreman = false;
    const bool poPor = poPorudzbama();
    // The supplier of the current order goes into the heading data, or empty text when no order is
    // current.
    const RecordSet por = red(grdPorudzbe_, grdPorudzbe_->currentIndex().row());
    modStampa::ParametriListe p;
    p.naslov = modFont::ZaPrikaz(poPor ? s("Roba po ra~unima ") : s("Roba po ra~unima"));
    p.labele = zp::OpisListeRacuna(
        poPor, por.IsOpen() ? DajTekstPolja(por.value(s("Pl_Naziv"))) : QString(), dtpOd_->date(),
        dtpDo_->date());
    p.sume = s("Sur_Kolicina,Zatvoreno");
    p.decimala = 3;  // kilograms and metres
    // The rows are taken from the grid, so the print follows what it shows.
    RecordSet rs = modRs::PrikazaniRedovi(grdRacuni_);
    modStampa::StampajListu(rs, grdRacuni_, p);
    if (proxyRacuni_->rowCount() > 0) lista::PostaviRed(grdRacuni_, 0);
    blnSpreman = true;
}

// The counterpart of StampajRacune for the orders; its heading data carries the ordinal of the
// current invoice in place of a supplier.
void F_Porudzbenica_Zatvaranje::StampajPorudzbe() {
    if (proxyPorudzbe_->rowCount() == 0) return;
    blnSpreman = false;
    const bool poRac = !poPorudzbama();
    const RecordSet rac = red(grdRacuni_, grdRacuni_->currentIndex().row());
    modStampa::ParametriListe p;
    p.naslov = modFont::ZaPrikaz(s("Porud`be po ra~unima"));
    p.labele = zp::OpisListePorudzbi(poRac, rac.IsOpen() ? rac.value(s("Zur_Red_Br")) : QVariant(),
                                     dtpOd_->date(), dtpDo_->date());
    p.sume = s("Supor_Kolicina,Zatvoreno");
    p.decimala = 3;
    RecordSet rs = modRs::PrikazaniRedovi(grdPorudzbe_);
    modStampa::StampajListu(rs, grdPorudzbe_, p);
    if (proxyPorudzbe_->rowCount() > 0) lista::PostaviRed(grdPorudzbe_, 0);
    blnSpreman = true;
}

void F_Porudzbenica_Zatvaranje::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    rasporedi();
}

// The columns at their shares of the grid's width; each filter box over its column.
void F_Porudzbenica_Zatvaranje::rasporedi() {
    const auto jedna = [](QTableView* g, const std::vector<double>& udeli, QLineEdit** boxes) {
        // Both casts rest on gridZatvaranja, which gives each grid a ListaProxy over a
        // RecordSetModel.
        const auto* m =
            static_cast<RecordSetModel*>(static_cast<ListaProxy*>(g->model())->sourceModel());
        // Before the first fill there are no shares, and the widths are left alone.
        if (!udeli.empty()) {
            // Changing widths emits sectionResized, which is connected to this method; without the
            // blocker it would call itself.
            const QSignalBlocker b(g->horizontalHeader());
            modForm::RasporediPoUdelima(g, udeli);
        }
        QHeaderView* h = g->horizontalHeader();
        for (int i = 0; i < 3; ++i) {
            const int k = kolonaZatvaranja(m, kPoljaFilteraZatvaranja[i]);
            // A column that is missing, as before the first fill, or hidden takes its box with it.
            if (k < 0 || g->isColumnHidden(k)) {
                boxes[i]->hide();
                continue;
            }
            boxes[i]->show();
            // The header starts inside the grid's frame, so the frame width is added. With a frame
            // of 1, a column at 150 that is 80 wide puts its box at 151 with width 80.
            boxes[i]->setGeometry(h->sectionViewportPosition(k) + g->frameWidth(), 0,
                                  h->sectionSize(k), 22);
        }
    };
    jedna(grdPorudzbe_, udeliPorudzbi_, txtPorudzba_);
    jedna(grdRacuni_, udeliRacuna_, txtRacun_);
}

// In a filter box Down and Up move its list; Left at the start and Right at the end go to the
// previous and next box of the same side.
bool F_Porudzbenica_Zatvaranje::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    for (const bool porudzbe : {true, false}) {
        QLineEdit** boxes = porudzbe ? txtPorudzba_ : txtRacun_;
        for (int i = 0; i < 3; ++i) {
            if (o != boxes[i]) continue;
            QTableView* g = porudzbe ? grdPorudzbe_ : grdRacuni_;
            const int kljuc = static_cast<QKeyEvent*>(e)->key();
            if (kljuc == Qt::Key_Down || kljuc == Qt::Key_Up) {
                const int n = g->model()->rowCount();
                // With no current row this starts from -1: Down goes to row 0, and Up gives -2,
                // which the range check drops.
                const int r = g->currentIndex().row() + (kljuc == Qt::Key_Up ? -1 : 1);
                if (r >= 0 && r < n) PostaviRed(g, r);
                // The key is consumed even at either end of the list, so it does not go on to the
                // box.
                return true;
            }
            // Only at the very start of the text; elsewhere the key falls through and moves the
            // cursor as usual. The first box has no neighbour on the left, so it keeps the key.
            if (kljuc == Qt::Key_Left && boxes[i]->cursorPosition() == 0 && i > 0) {
                boxes[i - 1]->setFocus();
                return true;
            }
            if (kljuc == Qt::Key_Right && boxes[i]->cursorPosition() == boxes[i]->text().size() &&
                i < 2) {
                boxes[i + 1]->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace zorel
