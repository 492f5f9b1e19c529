#include "ui/metapodaci/F__Izbor.h"

#include "ui/forma/ListaProxy.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"
#include "ui/klase/clsKlase.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace zorel {
namespace msf = modStandardneFunkcije;

namespace {

const QString kIzvor = QStringLiteral("F__Izbor");
constexpr int kLista = 1;
constexpr int kFilter = 5;
constexpr int kIzbor = 8;
constexpr int kSelektori = 270;  // twips of the record selectors left of the first column

void prijavi(const std::exception& e, const QString& clan) {
    if (const auto* g = dynamic_cast<const Greska*>(&e))
        modOpsti::PrijaviGresku(*g, kIzvor, clan);
    else
        modOpsti::PrijaviGresku(e, kIzvor, clan);
}

template <class F>
void zaSvaki(RecordSet rs, F f) {
    if (!rs.IsOpen()) return;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) f(rs);
}

QPushButton* dugme(QWidget* roditelj, const char* ime, const QString& tekst) {
    auto* b = new QPushButton(tekst, roditelj);
    b->setObjectName(QLatin1String(ime));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

F__Izbor::F__Izbor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F__Izbor"));
    setWindowTitle(QStringLiteral(" Izbor"));

    frmFilter_ = new QFrame(this);
    frmFilter_->setObjectName(QStringLiteral("frmFilter"));
    frmFilter_->setFixedHeight(modRs::uPiksele(420));
    noviFilter(0);

    model_ = new RecordSetModel(this);
    proxy_ = new ListaProxy(this);
    proxy_->setSourceModel(model_);
    zGrid_ = new QTableView(this);
    zGrid_->setObjectName(QStringLiteral("Z_Grid"));
    zGrid_->setModel(proxy_);
    zGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    zGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    zGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    zGrid_->verticalHeader()->setFixedWidth(modRs::uPiksele(kSelektori));
    zGrid_->horizontalHeader()->setSectionsClickable(true);
    zGrid_->horizontalHeader()->setMinimumSectionSize(0);

    cmdOsvezi_ = dugme(this, "cmdOsvezi", QStringLiteral("Osveži listu za izbor"));
    cmdIzmeni_ = dugme(this, "cmdIzmeni", QStringLiteral("Izmena"));
    cmdDodaj_ = dugme(this, "cmdDodaj", QStringLiteral("Unos"));
    cmdOdaberi_ = dugme(this, "cmdOdaberi", QStringLiteral("Odaberi"));
    cmdOdustani_ = dugme(this, "cmdOdustani", QStringLiteral("Odustani"));

    status_ = new QStatusBar(this);
    status_->setObjectName(QStringLiteral("StatusBar1"));
    status_->setSizeGripEnabled(false);
    panel1_ = new QLabel(status_);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    status_->addWidget(panel1_, 1);

    auto* dugmad = new QHBoxLayout;
    dugmad->addWidget(cmdOsvezi_);
    dugmad->addWidget(cmdIzmeni_);
    dugmad->addWidget(cmdDodaj_);
    dugmad->addStretch();
    dugmad->addWidget(cmdOdaberi_);
    dugmad->addWidget(cmdOdustani_);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(modRs::uPiksele(60));
    l->addWidget(frmFilter_);
    l->addWidget(zGrid_, 1);
    l->addLayout(dugmad);
    l->addWidget(status_);
    resize(modRs::uPiksele(9000), modRs::uPiksele(6000));

    connect(cmdOsvezi_, &QPushButton::clicked, this, &F__Izbor::Osvezi);
    connect(cmdIzmeni_, &QPushButton::clicked, this, &F__Izbor::Izmeni);
    connect(cmdDodaj_, &QPushButton::clicked, this, &F__Izbor::Dodaj);
    connect(cmdOdaberi_, &QPushButton::clicked, this, &F__Izbor::Odaberi);
    connect(cmdOdustani_, &QPushButton::clicked, this, &F__Izbor::reject);
    connect(zGrid_->horizontalHeader(), &QHeaderView::sectionClicked, this, &F__Izbor::sortiraj);
    connect(zGrid_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { modForm::PoravnajFiltere(this, zGrid_); });
    connect(zGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &F__Izbor::osveziStatus);
    connect(proxy_, &QAbstractItemModel::modelReset, this, &F__Izbor::osveziStatus);
    connect(proxy_, &QAbstractItemModel::layoutChanged, this, &F__Izbor::osveziStatus);
}

F__Izbor::~F__Izbor() = default;

QLineEdit* F__Izbor::noviFilter(int i) {
    auto* e = new QLineEdit(frmFilter_);
    e->setObjectName(QStringLiteral("txtFilter"));
    e->setProperty("Index", i);
    e->setProperty("DataField", QString());
    modForm::PostaviVrh(e, 60);
    e->installEventFilter(this);
    connect(e, &QLineEdit::textChanged, this, &F__Izbor::filtriraj);
    filteri_.push_back(e);
    return e;
}

QLineEdit* F__Izbor::txtFilter(int i) const {
    return i >= 0 && i < int(filteri_.size()) ? filteri_[size_t(i)] : nullptr;
}

void F__Izbor::setVisible(bool visible) {
    if (visible && !isVisible()) ucitaj();
    QDialog::setVisible(visible);
    if (visible) rasporedi();
}

void F__Izbor::ucitaj() {
    modForm::PodesiIzgled(this, true);
    layout()->activate();
    lngId = 0;
    blnIzabrano = false;
    model_->postavi(RecordSet());
    filteriNapravljeni_ = false;
    kls_ = std::make_unique<clsKlase>();
    klsId_ = kls_->DajId(strImeKlase);
    ucitajListu();
    primeniPrava();
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

int F__Izbor::prviPrikaz(int vpId) {
    kls_->IzlistajPrikaze(klsId_, vpId);
    if (!kls_->rsPrikazi.IsOpen() || kls_->rsPrikazi.Eof()) return 0;
    return kls_->rsPrikazi.value(QStringLiteral("Pri_Id")).toInt();
}

void F__Izbor::ucitajListu() {
    if (!kls_) return;
    RecordSet rs;
    try {
        kls_->IzlistajObjekteZaIzbor(klsId_, QString());
        rs = kls_->rsObjekti;
    } catch (const std::exception& e) {
        prijavi(e, QStringLiteral("UcitajListu"));
    }
    model_->postavi(rs);
    postaviKolone();
    if (!filteriNapravljeni_) {
        napraviFiltere();
        filteriNapravljeni_ = true;
    }
    filtriraj();
    rasporedi();
    postaviRed(0);
}

// Only the properties of the first chooser view show, each with its share of their widths.
void F__Izbor::postaviKolone() {
    const int n = model_->columnCount();
    for (int k = 0; k < n; ++k) zGrid_->setColumnHidden(k, true);
    udeli_.assign(size_t(n), 0.0);
    const int pri = prviPrikaz(kIzbor);
    if (pri <= 0) return;
    kls_->IzlistajSvojstvaPoVrstiPrikaza(klsId_, kLista, pri);
    const RecordSet svojstva = kls_->rsSvojstva;
    long long ukupno = 0;
    zaSvaki(svojstva, [&](const RecordSet& s) {
        ukupno += std::llround(msf::DajBrojPolja(s.value(QStringLiteral("Psv_Sirina"))));
    });
    const double sirinaGrida = modForm::Sirina(zGrid_) - 600;
    std::vector<double> sirine(size_t(n), 0.0);
    const RecordSet& rs = model_->recordSet();
    zaSvaki(svojstva, [&](const RecordSet& s) {
        const int k = rs.indeksPolja(msf::DajTekstPolja(s.value(QStringLiteral("Svoj_Ime"))));
        if (k < 0) return;
        const double sirina =
            std::llround(msf::DajBrojPolja(s.value(QStringLiteral("Psv_Sirina")))) * sirinaGrida /
            double(ukupno == 0 ? 1 : ukupno);
        sirine[size_t(k)] = sirina;
        zGrid_->setColumnHidden(k, false);
        zGrid_->setColumnWidth(k, std::max(0, modRs::uPiksele(int(std::lround(sirina)))));
        model_->setNaslov(k, msf::DajTekstPolja(s.value(QStringLiteral("Psv_Labela"))));
    });
    double zbir = 0;
    for (int k = 0; k < n; ++k)
        if (!zGrid_->isColumnHidden(k)) zbir += sirine[size_t(k)];
    if (zbir == 0) return;
    for (int k = 0; k < n; ++k)
        if (!zGrid_->isColumnHidden(k)) udeli_[size_t(k)] = sirine[size_t(k)] / zbir;
}

// Box k filters the field of the k-th property of the first filter view (box 0 always exists).
void F__Izbor::napraviFiltere() {
    while (filteri_.size() > 1) {
        delete filteri_.back();
        filteri_.pop_back();
    }
    filteri_.front()->blockSignals(true);
    filteri_.front()->clear();
    filteri_.front()->blockSignals(false);
    filteri_.front()->setProperty("DataField", QString());
    const int pri = prviPrikaz(kFilter);
    if (pri <= 0) return;
    kls_->IzlistajSvojstvaPoVrstiPrikaza(klsId_, kFilter, pri);
    int i = 0;
    zaSvaki(kls_->rsSvojstva, [&](const RecordSet& s) {
        QLineEdit* e = i == 0 ? filteri_.front() : noviFilter(i);
        e->setProperty("DataField", msf::DajTekstPolja(s.value(QStringLiteral("Svoj_Ime"))));
        ++i;
    });
}

// A process of the class among the user's, then his rights on it; no process, no rights.
void F__Izbor::primeniPrava() {
    int procId = 0;
    zaSvaki(PravaSesije::Procesi(), [&](const RecordSet& p) {
        if (procId == 0 && p.indeksPolja(QStringLiteral("Kls_Id")) >= 0 &&
            p.value(QStringLiteral("Kls_Id")).toInt() == klsId_ && klsId_ > 0)
            procId = p.value(QStringLiteral("Proc_Id")).toInt();
    });
    bool dodaj = false;
    bool izmeni = false;
    if (procId > 0) {
        clsPravaPristupa prava;
        prava.DajPravaPristupa(procId);
        if (prava.rsJedno.IsOpen() && !prava.rsJedno.Eof()) {
            dodaj = msf::DajLogickoPolja(prava.rsJedno.value(QStringLiteral("Pp_Dodaj")));
            izmeni = msf::DajLogickoPolja(prava.rsJedno.value(QStringLiteral("Pp_Izmeni")));
        }
    }
    cmdDodaj_->setEnabled(dodaj);
    cmdIzmeni_->setEnabled(izmeni);
}

void F__Izbor::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    rasporedi();
}

// The filter frame as wide as the grid; each column its share of the grid's width; each box
// above the column of its field, shown with it.
void F__Izbor::rasporedi() {
    frmFilter_->setFixedWidth(zGrid_->width());
    const int sirina = modForm::Sirina(zGrid_) - 650;
    {
        const QSignalBlocker b(zGrid_->horizontalHeader());
        for (int k = 0; k < model_->columnCount() && k < int(udeli_.size()); ++k)
            if (!zGrid_->isColumnHidden(k))
                zGrid_->setColumnWidth(
                    k, std::max(0, modRs::uPiksele(int(std::lround(udeli_[size_t(k)] * sirina)))));
    }
    int x = modRs::uTwipse(zGrid_->x() - frmFilter_->x()) + kSelektori;
    const QHeaderView* h = zGrid_->horizontalHeader();
    for (QLineEdit* e : filteri_) e->setVisible(false);
    for (int v = 0; v < h->count(); ++v) {
        const int k = h->logicalIndex(v);
        const bool vidljiva = !zGrid_->isColumnHidden(k);
        const int w = modRs::uTwipse(zGrid_->columnWidth(k));
        for (QLineEdit* e : filteri_)
            if (e->property("DataField")
                    .toString()
                    .compare(model_->imePolja(k), Qt::CaseInsensitive) == 0) {
                modForm::PostaviLevo(e, x);
                modForm::PostaviSirinu(e, w);
                e->setVisible(vidljiva);
            }
        if (vidljiva) x += w;
    }
}

void F__Izbor::filtriraj() {
    std::vector<modRs::FilterPolje> polja;
    std::vector<QLineEdit*> vezani;
    for (QLineEdit* e : filteri_) {
        const QString polje = e->property("DataField").toString();
        if (polje.isEmpty()) continue;
        polja.push_back({polje, e->text()});
        vezani.push_back(e);
    }
    const RecordSet& rs = model_->recordSet();
    modRs::Filter f = modRs::NapraviFilter(polja, rs.IsOpen() ? &rs : nullptr);
    for (size_t i = 0; i < vezani.size(); ++i)
        if (vezani[i]->text() != polja[i].tekst) {
            const QSignalBlocker b(vezani[i]);
            vezani[i]->setText(polja[i].tekst);
        }
    if (rs.IsOpen()) f.vezi(rs);
    proxy_->postavi(std::move(f));
    if (tekuciRed() < 0 && brojRedova() > 0) postaviRed(0);
    osveziStatus();
}

void F__Izbor::sortiraj(int kolona) {
    RecordSet& rs = model_->recordSet();
    const QString polje = model_->imePolja(kolona);
    if (!rs.IsOpen() || polje.isEmpty()) return;
    const bool opadajuce =
        !rs.Sort().trimmed().endsWith(QLatin1String("DESC"), Qt::CaseInsensitive);
    rs.setSort(polje + (opadajuce ? QStringLiteral(" DESC") : QString()));
    model_->osvezi();
    postaviRed(0);
}

int F__Izbor::brojRedova() const { return proxy_->rowCount(); }

int F__Izbor::tekuciRed() const {
    const QModelIndex i = zGrid_->currentIndex();
    return i.isValid() ? i.row() : -1;
}

QString F__Izbor::tekstStatusa() const { return panel1_->text(); }

void F__Izbor::osveziStatus() { panel1_->setText(lista::TekstPozicije(tekuciRed(), brojRedova())); }

void F__Izbor::postaviRed(int red) {
    lista::PostaviRed(zGrid_, red);
    osveziStatus();
}

QVariant F__Izbor::vrednost(const QString& polje) const {
    return lista::Vrednost(zGrid_, tekuciRed(), model_->recordSet().indeksPolja(polje));
}

// The shown row whose key is the id becomes current.
void F__Izbor::nadji(int id) {
    const int k = model_->recordSet().indeksPolja(strPK);
    if (k < 0) return;
    for (int r = 0; r < brojRedova(); ++r)
        if (proxy_->index(r, k).data(Qt::EditRole).toInt() == id) {
            postaviRed(r);
            return;
        }
}

void F__Izbor::Odaberi() {
    if (brojRedova() == 0 || tekuciRed() < 0 || !kls_) return;
    const int kljuc = vrednost(strPK).toInt();
    try {
        kls_->VidiObjekat(klsId_, strPK, kljuc);
    } catch (const std::exception& e) {
        prijavi(e, QStringLiteral("Odaberi"));
        return;
    }
    RecordSet red = kls_->rsObjekat.IsOpen() ? kls_->rsObjekat.Clone() : RecordSet();
    if (!red.IsOpen() || red.Eof()) return;
    blnIzabrano = true;
    rsDet = red;
    lngId = rsDet.value(strPK).toInt();
    accept();
}

void F__Izbor::reject() {
    lngId = 0;
    blnIzabrano = false;
    QDialog::reject();
}

void F__Izbor::done(int r) {
    QDialog::done(r);
    strImeKlase.clear();
    strPK.clear();
    model_->postavi(RecordSet());
    kls_.reset();
}

void F__Izbor::Osvezi() { ucitajListu(); }

void F__Izbor::Dodaj() {
    if (!frmDet) return;
    frmDet->setProperty("EditMod", 2);
    frmDet->setProperty("lngId", 0);
    Modalno::PrikaziModalno(frmDet);
    if (!frmDet) return;
    const int id = frmDet->property("lngId").toInt();
    ucitajListu();
    nadji(id);
}

void F__Izbor::Izmeni() {
    if (!frmDet || brojRedova() == 0 || tekuciRed() < 0) return;
    const int id = vrednost(strPK).toInt();
    frmDet->setProperty("EditMod", 1);
    frmDet->setProperty("lngId", id);
    Modalno::PrikaziModalno(frmDet);
    ucitajListu();
    nadji(id);
}

void F__Izbor::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Odaberi();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);  // Esc: reject()
}

// Keys in a filter box: Down and Up move the list, Left at the start and Right at the end move
// to the neighbouring box.
bool F__Izbor::eventFilter(QObject* o, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(o);
    if (box && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const int i = box->property("Index").toInt();
        switch (k->key()) {
            case Qt::Key_Down:
                if (brojRedova() > 0) postaviRed(tekuciRed() + 1);
                return true;
            case Qt::Key_Up:
                if (brojRedova() > 0) postaviRed(std::max(0, tekuciRed() - 1));
                return true;
            case Qt::Key_Left:
                if (box->cursorPosition() == 0 && txtFilter(i - 1) &&
                    txtFilter(i - 1)->isVisible()) {
                    txtFilter(i - 1)->setFocus();
                    return true;
                }
                break;
            case Qt::Key_Right:
                if (box->cursorPosition() == box->text().size() && txtFilter(i + 1) &&
                    txtFilter(i + 1)->isVisible()) {
                    txtFilter(i + 1)->setFocus();
                    return true;
                }
                break;
            default:
                break;
        }
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace zorel
