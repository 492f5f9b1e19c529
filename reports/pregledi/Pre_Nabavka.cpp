/*
 * Shows partners, goods and a card of movements in three linked grids. The radio buttons decide
 * which list leads: with partners leading a refresh runs partners, goods, card; with goods leading
 * it runs goods, partners, card. Each fill selects the first row of its grid and then starts the
 * next, which filters by that row, and a row change by the user re-runs the lists that depend on
 * it. The shared flag punjenjeDozvoljeno_ holds back the row-change signals raised while a grid is
 * being refilled, sorted or filtered, so the chain runs once.
 */
#include "reports/pregledi/Pre_Nabavka.h"

#include "data/modFont.h"

#include "core/IzgledForme.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/Detalj.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace zorel {

// A quick filter over the loaded rows: the field contains the text, letter case ignored, the
// text taken literally; a blank text keeps the rows with a value.
class FilterNabavke : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    // A column of -1 switches the filter off. kolonaPolja() returns -1 for a field the rows don't
    // have, so filtering by such a field hides nothing.
    void postavi(int kolona, const QString& tekst) {
        kolona_ = kolona;
        tekst_ = tekst.trimmed();
        invalidateFilter();
    }
    void obrisi() { postavi(-1, {}); }

  protected:
    bool filterAcceptsRow(int red, const QModelIndex& roditelj) const override {
        if (kolona_ < 0) return true;
        const QString v =
            sourceModel()->index(red, kolona_, roditelj).data(Qt::EditRole).toString();
        // Text emptied by the user is not the same as obrisi(): the column stays set, and rows
        // with no value in it remain hidden.
        if (tekst_.isEmpty()) return !v.isEmpty();
        return v.contains(tekst_, Qt::CaseInsensitive);
    }

  private:
    int kolona_ = -1;
    QString tekst_;
};

namespace {

using modRs::KolonaGrida;
constexpr int L = modRs::Poravnanje::Levo;
constexpr int D = modRs::Poravnanje::Desno;

// The filter and the record model belong to the passed owner, while the view gets its parent later
// from the layout it is put in.
QTableView* noviGrid(const char* ime, QObject* vlasnik) {
    auto* g = new QTableView;
    g->setObjectName(s(ime));
    auto* proxy = new FilterNabavke(vlasnik);
    proxy->setSourceModel(new RecordSetModel(vlasnik));
    g->setModel(proxy);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}
// The casts hold because the grids get their models in noviGrid(). FilterNabavke has no Q_OBJECT,
// so qobject_cast can't be used for it.
FilterNabavke* proxyGrida(const QTableView* g) { return static_cast<FilterNabavke*>(g->model()); }
RecordSetModel* modelGrida(const QTableView* g) {
    return static_cast<RecordSetModel*>(proxyGrida(g)->sourceModel());
}
// Gives the column of a field by name, letter case ignored, or -1. The number counts in the source
// model; the filter drops rows but no columns, so it fits the view and its header as well.
int kolonaPolja(const QTableView* g, const QString& polje) {
    const RecordSetModel* m = modelGrida(g);
    for (int k = 0; k < m->columnCount(); ++k)
        if (m->imePolja(k).compare(polje, Qt::CaseInsensitive) == 0) return k;
    return -1;
}
QPushButton* dugme(const char* ime, const QString& tekst) {
    auto* b = new QPushButton(tekst);
    b->setObjectName(s(ime));
    return b;
}
QString datum(const QDate& d) { return d.toString(s("dd.MM.yyyy")); }

const modRs::KoloneGrida koloneParnera = {
    {s("Naziv"), s("Naziv"), 2130, true, L, {}},
    {s("Ulaz"), s("Ulaz"), 960, true, D, s("##,##0.00")},
    {s("Izlaz"), s("Izlaz"), 975, true, D, s("##,##0.00")},
};
const modRs::KoloneGrida koloneRobe = {
    {s("Rob_Sifra"), s("[ifra"), 510, true, L, {}},
    {s("Rob_Naziv"), s("Naziv"), 1860, true, L, {}},
    {s("Jm_Oznaka"), s("Jm"), 360, true, L, {}},
    {s("Ulaz"), s("Ulaz (kol)"), 750, true, D, s("##,##0.00")},
    {s("Izlaz"), s("Izlaz  (kol)"), 690, true, D, s("##,##0.00")},
    {s("Vrednost_Ulaza"), s("Ulaz (vred)"), 825, true, D, s("##,##0.00")},
    {s("Vrednost_Izlaza"), s("Izlaz (vred)"), 825, true, D, s("##,##0.00")},
};
const modRs::KoloneGrida koloneKartice = {
    {s("Datum"), s("Datum"), 1020, true, L, s("dd.mm.yy")},
    {s("Dokument"), s("Dokument"), 2565, true, L, {}},
    {s("Ulaz"), s("Ulazna koli~ina"), 1395, true, D, s("##,###,##0.00")},
    {s("Izlaz"), s("Izlazna koli~ina"), 1365, true, D, s("##,###,##0.00")},
    {s("Cena"), s("Cena"), 1350, true, D, s("##,###,##0.00000")},
    {s("Vrednost_Ulaza"), s("Vrednost ulaza"), 1335, true, D, s("##,###,##0.00")},
    {s("Vrednost_Izlaza"), s("Vrednost izlaza"), 1335, true, D, s("##,###,##0.00")},
};

// Binds a statement's rows to the grid, its quick filter cleared.
void vezi(QTableView* g, const UpitiNabavke::Upit& u, const modRs::KoloneGrida& kolone) {
    // The old filter goes before the new rows come, otherwise it would hide some of them. The
    // models themselves stay in place, so the view keeps its selection model and the signal
    // connected to it in the constructor.
    proxyGrida(g)->obrisi();
    modelGrida(g)->postavi(Sql::upit(modBaza::cnBaza(), u.sql, u.vezivanja));
    modRs::PostaviKolone(g, kolone);
}

}  // namespace

Pre_Nabavka::Pre_Nabavka(QWidget* parent) : QDialog(parent) {
    setObjectName(s("Pre_Nabavka"));
    setWindowTitle(s(" Nabavka i prodaja"));
    // The dialog deletes itself on closing, so it has to be created with new and not kept on the
    // stack.
    setAttribute(Qt::WA_DeleteOnClose);
    const QDate danas = Sat::danas();
    dtpOd = Detalj::poljeDatuma("dtpOd");
    // The period proposed is from 1 January of the current year to today.
    dtpOd->setDate(QDate(danas.year(), 1, 1));
    dtpDo = Detalj::poljeDatuma("dtpDo");
    dtpDo->setDate(danas);
    auto* frame1 = new QGroupBox(s("Period"));
    auto* hp = new QHBoxLayout(frame1);
    hp->addWidget(new QLabel(s("Od:")));
    hp->addWidget(dtpOd);
    hp->addWidget(new QLabel(s("Do:")));
    hp->addWidget(dtpDo);

    const auto opcija = [](const char* ime, const char* tekst) {
        auto* o = new QRadioButton(s(tekst));
        o->setObjectName(s(ime));
        return o;
    };
    optPar = opcija("optPar", "Pregled po poslovnim partnerima");
    optRoba = opcija("optRoba", "Pregled po robi");
    optPar->setChecked(true);
    // Radio buttons exclude the others under the same parent. The two pairs therefore need
    // separate group boxes; in a common one, choosing a tax option would clear the choice of the
    // leading list.
    auto* frmIzbor = new QGroupBox;
    frmIzbor->setObjectName(s("frmIzbor"));
    auto* hi = new QHBoxLayout(frmIzbor);
    hi->addWidget(optPar);
    hi->addStretch();
    hi->addWidget(optRoba);
    hi->addStretch();

    optBezPoreza = opcija("optBezPoreza", "Bez poreza");
    optSaPorezom = opcija("optSaPorezom", "Sa porezom");
    optBezPoreza->setChecked(true);
    pl_ = new VezaPolje("lblPL", "cmdPL", {s("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"});
    grp_ = new VezaPolje("lblGrupa", "cmdGrupa", {s("F_Grp_Izbor"), "Grp_Id", "Grp_NAZIV"});
    dok_ = new VezaPolje("lblDok", "cmdDok", {s("F_Dokument_Izbor"), "Dok_Id", "Dok_Naziv"});
    // The three pickers and the dates start no refresh here. filteri() reads them anew at each
    // fill, so a change takes effect with the next one.
    for (VezaPolje* v : {pl_, grp_, dok_}) v->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    auto* frmIzlaz = new QGroupBox;
    frmIzlaz->setObjectName(s("frmIzlaz"));
    auto* hz = new QHBoxLayout(frmIzlaz);
    auto* vp = new QVBoxLayout;
    vp->addWidget(optBezPoreza);
    vp->addWidget(optSaPorezom);
    hz->addLayout(vp);
    hz->addWidget(new QLabel(s("PL:")));
    hz->addWidget(pl_, 1);
    hz->addWidget(new QLabel(s("Grupa robe:")));
    hz->addWidget(grp_, 1);
    hz->addWidget(new QLabel(s("Dokument:")));
    hz->addWidget(dok_, 1);

    auto* cmdOsvezi = dugme("cmdOsvezi", modFont::ZaPrikaz(s("Osve`i")));
    auto* cmdIzlaz = dugme("cmdIzlaz", s("Izlaz"));
    connect(cmdOsvezi, &QPushButton::clicked, this, &Pre_Nabavka::OsveziPregled);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QWidget::close);
    // clicked comes from the user alone, so the setChecked() calls above and elsewhere start no
    // load. toggled would also fire twice per change, once for the button that goes off.
    for (QRadioButton* o : {optPar, optRoba, optBezPoreza, optSaPorezom})
        connect(o, &QRadioButton::clicked, this, &Pre_Nabavka::OsveziPregled);

    grdPar_ = noviGrid("grdPar", this);
    grdRoba_ = noviGrid("grdRoba", this);
    grdStavke_ = noviGrid("grdStavke", this);
    txtParNaziv = new QLineEdit;
    txtParNaziv->setObjectName(s("txtParNaziv"));
    txtRobSifra = new QLineEdit;
    txtRobSifra->setObjectName(s("txtRobSifra"));
    txtRobNaziv = new QLineEdit;
    txtRobNaziv->setObjectName(s("txtRobNaziv"));
    // textEdited is sent for typing and not for setText(), so a text set by the program would not
    // filter.
    connect(txtParNaziv, &QLineEdit::textEdited, this,
            [this](const QString& t) { brzoFiltriraj(grdPar_, s("Naziv"), t); });
    connect(txtRobSifra, &QLineEdit::textEdited, this,
            [this](const QString& t) { brzoFiltriraj(grdRoba_, s("Rob_Sifra"), t); });
    connect(txtRobNaziv, &QLineEdit::textEdited, this,
            [this](const QString& t) { brzoFiltriraj(grdRoba_, s("Rob_Naziv"), t); });

    // Builds one framed grid with its print and export buttons. The buttons capture the grid
    // pointer, and izvezi() and stampaj() tell the grids apart by it. The layout for filter boxes
    // may be null, as it is for the card.
    const auto okvir = [this](const char* ime, const char* naslov, QLayout* filteri, QTableView* g,
                              const char* xls, const char* img) {
        auto* f = new QGroupBox(s(naslov));
        f->setObjectName(s(ime));
        auto* v = new QVBoxLayout(f);
        if (filteri) v->addLayout(filteri);
        auto* h = new QHBoxLayout;
        h->addWidget(g, 1);
        auto* dugmad = new QVBoxLayout;
        auto* x = dugme(xls, s("Excel"));
        auto* st = dugme(img, s("Stampa"));
        connect(x, &QPushButton::clicked, this, [this, g] { izvezi(g); });
        connect(st, &QPushButton::clicked, this, [this, g] { stampaj(g); });
        dugmad->addWidget(st);
        dugmad->addWidget(x);
        dugmad->addStretch();
        h->addLayout(dugmad);
        v->addLayout(h);
        return f;
    };
    auto* fPar = new QHBoxLayout;
    fPar->setSpacing(0);
    fPar->addWidget(txtParNaziv);
    fPar->addStretch();
    auto* fRob = new QHBoxLayout;
    fRob->setSpacing(0);
    fRob->addWidget(txtRobSifra);
    fRob->addWidget(txtRobNaziv);
    fRob->addStretch();
    auto* gore = new QHBoxLayout;
    gore->addWidget(
        okvir("frmPL", "Poslovni partneri", fPar, grdPar_, "xlsPartneri", "imgPartneri"), 1);
    gore->addWidget(okvir("frmRoba", "Roba", fRob, grdRoba_, "xlsRoba", "imgRoba"), 1);

    auto* vrh = new QHBoxLayout;
    vrh->addWidget(frame1);
    vrh->addWidget(frmIzlaz, 1);
    vrh->addWidget(cmdOsvezi);
    vrh->addWidget(cmdIzlaz);
    auto* v = new QVBoxLayout(this);
    v->addLayout(vrh);
    v->addWidget(frmIzbor);
    v->addLayout(gore, 1);
    v->addWidget(okvir("frmStavke", "Kartica", nullptr, grdStavke_, "xlsStavke", "imgStavke"), 1);

    for (QTableView* g : {grdPar_, grdRoba_, grdStavke_}) {
        connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this, g](int k) { sortiraj(g, k); });
        // The card is the end of the chain and no list depends on its row. The selection model
        // exists by now because noviGrid() has already set the model.
        if (g != grdStavke_)
            connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                    [this, g] { naPomeraj(g); });
    }
    resize(900, 640);
    IzgledForme::PodesiIzgled(this);
    // The first load runs after the grids, the boxes and the signals are in place, since the fills
    // use all of them.
    OsveziPregled();
    IzgledForme::PodesiFormu(this);
}

void Pre_Nabavka::Show() { show(); }

void Pre_Nabavka::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    RasporediKoloneGridova();
}

// Each declared column of the partner and the goods grid keeps its share of the design widths;
// the quick filter boxes follow their columns.
void Pre_Nabavka::RasporediKoloneGridova() {
    const auto rasporedi = [](QTableView* g, const modRs::KoloneGrida& kolone) {
        int ukupno = 0;
        for (const KolonaGrida& k : kolone) ukupno += k.sirina;
        // Two pixels are kept back, and a viewport narrower than that counts as 0 instead of a
        // negative width.
        const int sirina = std::max(0, g->viewport()->width() - 2);
        for (const KolonaGrida& k : kolone) {
            const int i = kolonaPolja(g, k.polje);
            // Multiplied before dividing, since the integer division the other way round would
            // give 0. With 813 pixels the partner widths 2130, 960 and 975, together 4065, become
            // 426, 192 and 195.
            if (i >= 0) g->horizontalHeader()->resizeSection(i, sirina * k.sirina / ukupno);
        }
    };
    rasporedi(grdPar_, koloneParnera);
    rasporedi(grdRoba_, koloneRobe);
    const auto sirinaKolone = [](const QTableView* g, const char* polje) {
        const int i = kolonaPolja(g, s(polje));
        return i >= 0 ? g->horizontalHeader()->sectionSize(i) : 0;
    };
    // A width of 0 means the column is missing or has no size yet; the box then keeps the width it
    // has.
    if (const int w = sirinaKolone(grdPar_, "Naziv")) txtParNaziv->setFixedWidth(w);
    if (const int w = sirinaKolone(grdRoba_, "Rob_Sifra")) txtRobSifra->setFixedWidth(w);
    if (const int w = sirinaKolone(grdRoba_, "Rob_Naziv")) txtRobNaziv->setFixedWidth(w);
}

bool Pre_Nabavka::robaVodi() const { return optRoba->isChecked(); }

UpitiNabavke::Filteri Pre_Nabavka::filteri() const {
    UpitiNabavke::Filteri f;
    f.komId = sesija().lngKomId;
    f.od = dtpOd->date();
    f.do_ = dtpDo->date();
    f.saPorezom = optSaPorezom->isChecked();
    f.plId = pl_->id();
    f.grpId = grp_->id();
    // The document filter works with the mark Dok_Oznaka, while the picker holds the id, so the
    // mark is looked up at each call. With no document picked f.dok keeps its default.
    if (dok_->id() > 0)
        f.dok =
            Sql::skalar(modBaza::cnBaza(), s("SELECT Dok_Oznaka FROM Dokument WHERE Dok_Id = :Id"),
                        {{s("Id"), dok_->id()}})
                .toString();
    return f;
}

QVariant Pre_Nabavka::vrednost(const QTableView* g, const char* polje) const {
    const int k = kolonaPolja(g, s(polje));
    const QModelIndex i = g->currentIndex();
    if (k < 0 || !i.isValid()) return {};
    // The view's index belongs to the filtered rows. It has to be mapped to the source first, or
    // with a filter on the value would come from another row.
    return proxyGrida(g)->mapToSource(i).siblingAtColumn(k).data(Qt::EditRole);
}

// No current row gives nullopt, which differs from a partner whose ids are 0. Pl_Id, Fl_Id and
// Pj_Id together identify the partner.
std::optional<UpitiNabavke::Partner> Pre_Nabavka::tekuciPartner() const {
    if (!grdPar_->currentIndex().isValid()) return std::nullopt;
    using modStandardneFunkcije::DajBrojPolja;
    return UpitiNabavke::Partner{int(DajBrojPolja(vrednost(grdPar_, "Pl_Id"))),
                                 int(DajBrojPolja(vrednost(grdPar_, "Fl_Id"))),
                                 int(DajBrojPolja(vrednost(grdPar_, "Pj_Id")))};
}

std::optional<int> Pre_Nabavka::tekucaRoba() const {
    if (!grdRoba_->currentIndex().isValid()) return std::nullopt;
    return int(modStandardneFunkcije::DajBrojPolja(vrednost(grdRoba_, "Rob_Id")));
}

void Pre_Nabavka::prviRed(QTableView* g) {
    // The earlier state is restored and not simply set to true, because the fills call this with
    // the flag already down and need it to stay down until their rows are ready.
    const bool dozvoljeno = punjenjeDozvoljeno_;
    punjenjeDozvoljeno_ = false;
    g->setCurrentIndex(g->model()->rowCount() > 0 ? g->model()->index(0, 0) : QModelIndex());
    punjenjeDozvoljeno_ = dozvoljeno;
}

void Pre_Nabavka::naPrviRed(QTableView* g) {
    // The row is set with the signal held back, then the dependent lists are loaded by a direct
    // call. That gives one load, also when the current row was the first one already and no signal
    // would come.
    prviRed(g);
    naPomeraj(g);
}

void Pre_Nabavka::OsveziPregled() {
    // Raised first, because a fill returns at once while the flag is down.
    punjenjeDozvoljeno_ = true;
    if (robaVodi())
        NapuniRobu();
    else
        NapuniPartnere();
}

void Pre_Nabavka::NapuniPartnere() {
    if (!punjenjeDozvoljeno_) return;
    // New rows and a new current row raise currentRowChanged; without the flag, naPomeraj() would
    // start the dependent fills in the middle of this one.
    punjenjeDozvoljeno_ = false;
    const bool roba = robaVodi();
    vezi(grdPar_, UpitiNabavke::partneri(filteri(), roba, tekucaRoba()), koloneParnera);
    // The figures are quantities when one article leads and values otherwise, so the two headings
    // are changed after vezi() has set up the columns.
    modelGrida(grdPar_)->setNaslov(1, roba ? s("Koli~ina ulaza") : s("Vrednost ulaza"));
    modelGrida(grdPar_)->setNaslov(2, roba ? s("Koli~ina izlaza") : s("Vrednost izlaza"));
    prviRed(grdPar_);
    RasporediKoloneGridova();
    // Raised again before the next fill, which would otherwise do nothing. With goods leading this
    // list is the second step and the card follows; with partners leading the goods come next.
    punjenjeDozvoljeno_ = true;
    if (roba)
        NapuniKarticu();
    else
        NapuniRobu();
}

void Pre_Nabavka::NapuniRobu() {
    if (!punjenjeDozvoljeno_) return;
    punjenjeDozvoljeno_ = false;
    const bool roba = robaVodi();
    // The goods are asked for with the current partner, so with partners leading the partner grid
    // must have its row before this runs.
    vezi(grdRoba_, UpitiNabavke::roba(filteri(), roba, tekuciPartner()), koloneRobe);
    prviRed(grdRoba_);
    RasporediKoloneGridova();
    punjenjeDozvoljeno_ = true;
    // Mirror image of NapuniPartnere(). The two can't call each other endlessly, because the mode
    // that leads from goods to partners leads from partners to the card.
    if (roba)
        NapuniPartnere();
    else
        NapuniKarticu();
}

void Pre_Nabavka::NapuniKarticu() {
    if (!punjenjeDozvoljeno_) return;
    // Needs the rows of both other grids. The flag is tested but not lowered, since no row signal
    // of the card grid is connected.
    vezi(grdStavke_, UpitiNabavke::kartica(filteri(), tekuciPartner(), tekucaRoba()),
         koloneKartice);
}

// Reloads what lies below the grid in the chain. A move in the leading list refills the other list
// and through it the card; a move in the second list refills just the card.
void Pre_Nabavka::naPomeraj(QTableView* g) {
    if (!punjenjeDozvoljeno_ || g == grdStavke_) return;
    const bool roba = robaVodi();
    if (g == grdPar_)
        roba ? NapuniKarticu() : NapuniRobu();
    else
        roba ? NapuniPartnere() : NapuniKarticu();
}

void Pre_Nabavka::sortiraj(QTableView* g, int kolona) {
    RecordSetModel* m = modelGrida(g);
    RecordSet& rs = m->recordSet();
    if (!rs.IsOpen()) return;
    // The direction turns with each click, whatever the column. Unsorted rows first go to "Naziv
    // DESC"; a click on Ulaz then gives "Ulaz ASC", and the next click "Ulaz DESC".
    const bool opadajuce = !rs.Sort().trimmed().endsWith(s("DESC"), Qt::CaseInsensitive);
    rs.setSort(m->imePolja(kolona) + (opadajuce ? s(" DESC") : s(" ASC")));
    // The order is changed in the record set itself, so the model has to be refreshed, and row
    // signals from that are held back until naPrviRed() loads the dependent lists.
    punjenjeDozvoljeno_ = false;
    m->osvezi();
    punjenjeDozvoljeno_ = true;
    naPrviRed(g);
}

void Pre_Nabavka::brzoFiltriraj(QTableView* g, const QString& polje, const QString& tekst) {
    punjenjeDozvoljeno_ = false;
    // The filter may hide the current row or all rows. naPrviRed() then moves to the first one
    // left, or to none, and the lists below follow.
    proxyGrida(g)->postavi(kolonaPolja(g, polje), tekst);
    punjenjeDozvoljeno_ = true;
    naPrviRed(g);
}

// Fills the label rows and the title for a print or an export and returns false when there is
// nothing to describe. The labels name the rows that are current in the grids, so this has to run
// before naPrviRed() moves them.
bool Pre_Nabavka::opis(const QTableView* g, bool stampa, RecordSet& l, QString& naslov) const {
    const bool prazanPar = grdPar_->model()->rowCount() == 0;
    const bool prazanRob = grdRoba_->model()->rowCount() == 0;
    const bool roba = robaVodi();
    const QString period = s("Od: ") + datum(dtpOd->date()) + s(", do: ") + datum(dtpDo->date());
    const QString artikal = vrednost(grdRoba_, "Rob_Naziv").toString() + s(" (") +
                            vrednost(grdRoba_, "Jm_Oznaka").toString() + s(")");
    const QString partner = vrednost(grdPar_, "Naziv").toString();
    l = modStampa::NoviRsLabele();
    int rbr = 0;
    // The rows are numbered from 1, in the order of the calls.
    const auto red = [&](const QString& labela, const QString& tekst) {
        l.AddNew();
        l.setValue(s("Rbr"), ++rbr);
        l.setValue(s("Labela"), labela);
        l.setValue(s("Tekst"), tekst);
        l.Update();
    };
    if (g == grdPar_) {
        // The goods list has to have rows for a print of the partners, but not for an export.
        if (stampa && prazanRob) return false;
        if (roba) red(s("Roba:"), artikal);
        red(s("Razdoblje:"), period);
        naslov = s("Lista poslovnih partnera koji su trgovali");
    } else if (g == grdRoba_) {
        if (prazanPar) return false;
        if (!roba) red(s("Poslovni partner:"), partner);
        red(s("Razdoblje:"), period);
        naslov = roba ? s("Ukupno kupljeno(prodato) robe") : s("Lista kupljene(prodate) robe ");
    } else {
        if (prazanPar || prazanRob) return false;
        red(s("Poslovni partner:"), partner);
        red(s("Roba:"), artikal);
        red(s("Razdoblje:"), period);
        // The totals for this partner and this article stand in the second list of the chain,
        // because that one is already narrowed to the current row of the leading list.
        const QTableView* drugi = roba ? grdPar_ : grdRoba_;
        const auto iznos = [&](const char* polje) {
            // Serbian number form with two decimals: 1234.5 becomes 1.234,50.
            return QLocale(QLocale::Serbian)
                .toString(modStandardneFunkcije::DajBrojPolja(vrednost(drugi, polje)), 'f', 2);
        };
        red(s("Ukupno kupljeno:"), iznos("Ulaz"));
        red(s("Ukupno prodato:"), iznos("Izlaz"));
        red(s("Vrednost nabavke:"), iznos("Vrednost_Ulaza"));
        red(s("Vrednost prodaje:"), iznos("Vrednost_Izlaza"));
        naslov = s("Kupovina(prodaja) robe");
    }
    return true;
}

void Pre_Nabavka::izvezi(QTableView* g) {
    RecordSet l;
    QString naslov;
    if (!opis(g, false, l, naslov)) return;
    // Row changes during the export must not reload the lists that are being written out.
    punjenjeDozvoljeno_ = false;
    modExcel::IzveziListu(g, naslov, l);
    punjenjeDozvoljeno_ = true;
    naPrviRed(g);
}

void Pre_Nabavka::stampaj(QTableView* g) {
    RecordSet l;
    QString naslov;
    if (!opis(g, true, l, naslov)) return;
    modStampa::ParametriListe p;
    p.naslov = naslov;
    p.labele = l;
    // The sum columns are fields of the grid printed: two for partners, four for goods. The card
    // gets no sums here, as its totals are in the labels.
    if (g == grdPar_) p.sume = s("Ulaz,Izlaz");
    if (g == grdRoba_) p.sume = s("Ulaz,Izlaz,Vrednost_Ulaza,Vrednost_Izlaza");
    punjenjeDozvoljeno_ = false;
    RecordSet rs = modRs::PrikazaniRedovi(g);
    modStampa::StampajListu(rs, g, p);
    punjenjeDozvoljeno_ = true;
    // After the card the partner grid goes to its first row, which loads the card again. After the
    // other two the printed grid itself does so.
    naPrviRed(g == grdStavke_ ? grdPar_ : g);
}

}  // namespace zorel
