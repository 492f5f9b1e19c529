#include "masterdata/partneri/F_PL_Izbor.h"

#include "core/IzgledForme.h"
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Greska.h"
#include "data/modFont.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

namespace zorel {

using modStandardneFunkcije::DajTekstPolja;

// The search over the model's rows; a field named for "has a value" keeps only the rows whose
// text there sorts after a carriage return (every non-empty code).
class PLIzborProxy : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void postavi(modRs::Filter f, int saVrednoscu) {
        filter_ = std::move(f);
        saVrednoscu_ = saVrednoscu;
        invalidateFilter();
    }

  protected:
    bool filterAcceptsRow(int red, const QModelIndex& roditelj) const override {
        const QAbstractItemModel* m = sourceModel();
        if (saVrednoscu_ >= 0 &&
            !(DajTekstPolja(m->index(red, saVrednoscu_, roditelj).data(Qt::EditRole)) >
              QStringLiteral("\r")))
            return false;
        if (filter_.prazan()) return true;
        return filter_.prolazi(
            [&](int k) { return m->index(red, k, roditelj).data(Qt::EditRole); });
    }

  private:
    modRs::Filter filter_;
    int saVrednoscu_ = -1;
};

namespace {

QPushButton* dugme(QWidget* roditelj, QLayout* l, const char* ime, const QString& tekst) {
    auto* b = new QPushButton(tekst, roditelj);
    b->setObjectName(QLatin1String(ime));
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
}

}  // namespace

// ---- The frame

PLIzborOkvir::PLIzborOkvir(const QString& ime, const std::vector<Kolona>& kolone, QWidget* parent)
    : QDialog(parent), kolone_(kolone) {
    setObjectName(ime);
    setWindowTitle(QStringLiteral(" Izbor pravnog lica"));
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    new QHBoxLayout(Frame2);

    Z_Grid = new QTableView(this);
    Z_Grid->setObjectName(QStringLiteral("Z_Grid"));
    Z_Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Z_Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Z_Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Z_Grid->verticalHeader()->hide();
    Z_Grid->horizontalHeader()->setStretchLastSection(true);
    model_ = new RecordSetModel(this);
    proxy_ = new PLIzborProxy(this);
    proxy_->setSourceModel(model_);
    Z_Grid->setModel(proxy_);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* dugmad = new QHBoxLayout(Frame1);
    cmdOsvezi = dugme(Frame1, dugmad, "cmdOsvezi", QStringLiteral("Osveži listu za izbor"));
    cmdIzmeni = dugme(Frame1, dugmad, "cmdIzmeni", QStringLiteral("Izmena PL-a"));
    cmdDodaj = dugme(Frame1, dugmad, "cmdDodaj", QStringLiteral("Unos novog PL-a"));
    dugmad->addStretch();
    cmdOdaberi = dugme(Frame1, dugmad, "cmdOdaberi", QStringLiteral("Odaberi"));
    cmdOdustani = dugme(Frame1, dugmad, "cmdOdustani", QStringLiteral("Odustani"));

    auto* l = new QVBoxLayout(this);
    l->addWidget(Frame2);
    l->addWidget(Z_Grid);
    l->addWidget(Frame1);
    resize(640, 420);

    connect(cmdOsvezi, &QPushButton::clicked, this, &PLIzborOkvir::cmdOsvezi_Click);
    connect(cmdIzmeni, &QPushButton::clicked, this, &PLIzborOkvir::cmdIzmeni_Click);
    connect(cmdDodaj, &QPushButton::clicked, this, &PLIzborOkvir::cmdDodaj_Click);
    connect(cmdOdaberi, &QPushButton::clicked, this, &PLIzborOkvir::cmdOdaberi_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &PLIzborOkvir::cmdOdustani_Click);
    connect(Z_Grid, &QTableView::doubleClicked, this, &PLIzborOkvir::cmdOdaberi_Click);
    connect(Z_Grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &PLIzborOkvir::Z_Grid_HeadClick);
}

void PLIzborOkvir::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void PLIzborOkvir::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    IzgledForme::PodesiIzgled(this);
    Pripremi();
    Ponisti();
    ucitajListu(false);
    primeniPrava();
    IzgledForme::PodesiFormu(this);
}

void PLIzborOkvir::ucitajListu(bool izBaze, int id, const QString& poljeId) {
    lista_ = &Lista(izBaze);
    vezi();
    nadji(id, poljeId);
}

void PLIzborOkvir::nadji(int id, const QString& polje) {
    if (id > 0 && lista_ && lista_->IsOpen()) {
        const int k = lista_->indeksPolja(polje);
        for (int red = 0; k >= 0 && red < proxy_->rowCount(); ++red)
            if (proxy_->index(red, k).data(Qt::EditRole).toInt() == id) {
                lista::PostaviRed(Z_Grid, red);
                return;
            }
    }
}

// Binds the grid to the shared list as it stands (rows and sort), under the caller's preset.
void PLIzborOkvir::vezi() {
    model_->postavi(lista_ && lista_->IsOpen() ? *lista_ : RecordSet());
    const QString preset = Preset();
    if (!preset.isEmpty() && model_->recordSet().IsOpen()) {
        try {
            model_->recordSet().setFilter(preset);
        } catch (const Greska&) {
            // A preset the list cannot take shows no row rather than every row.
            model_->recordSet().setFilter(QStringLiteral("Pl_Id = -1"));
        }
        model_->osvezi();
    }
    modRs::KoloneGrida kolone;
    for (const Kolona& k : kolone_)
        kolone.push_back({QString::fromLatin1(k.polje),
                          modFont::ZaPrikaz(QString::fromLatin1(k.naslov)), k.sirina});
    modRs::PostaviKolone(Z_Grid, kolone);
    traziPonovo();
}

void PLIzborOkvir::traziPonovo() {
    if (trazi_) return;  // the search may write a box back
    trazi_ = true;
    const RecordSet& rs = model_->recordSet();
    QString saVrednoscu;
    modRs::Filter f = Pretraga(rs, saVrednoscu);
    proxy_->postavi(std::move(f),
                    rs.IsOpen() && !saVrednoscu.isEmpty() ? rs.indeksPolja(saVrednoscu) : -1);
    lista::PostaviRed(Z_Grid, 0);
    trazi_ = false;
}

// The rights of the partner register, whatever form opened the chooser.
void PLIzborOkvir::primeniPrava() {
    bool dodaj = false, izmeni = false;
    try {
        clsPravaPristupa pp;
        dodaj = pp.ImaPravoPristupaDa(QStringLiteral("F_PL_List"), QStringLiteral("Dodaj"));
        izmeni = pp.ImaPravoPristupaDa(QStringLiteral("F_PL_List"), QStringLiteral("Izmeni"));
    } catch (const Greska&) {
        dodaj = izmeni = false;
    }
    cmdDodaj->setEnabled(dodaj);
    cmdIzmeni->setEnabled(izmeni);
}

int PLIzborOkvir::brojRedova() const { return proxy_->rowCount(); }

int PLIzborOkvir::tekuciRed() const {
    const QModelIndex i = Z_Grid->currentIndex();
    return i.isValid() ? i.row() : -1;
}

RecordSet PLIzborOkvir::prikazani() const { return modRs::PrikazaniRedovi(Z_Grid); }

int PLIzborOkvir::tekuciId(const QString& polje) const {
    const int red = tekuciRed();
    const int k = model_->recordSet().IsOpen() ? model_->recordSet().indeksPolja(polje) : -1;
    if (red < 0 || k < 0) return 0;
    return proxy_->index(red, k).data(Qt::EditRole).toInt();
}

void PLIzborOkvir::Z_Grid_HeadClick(int kolona) {
    if (!lista_ || !lista_->IsOpen()) return;
    const QString polje = model_->imePolja(kolona);
    if (polje.isEmpty()) return;
    const int plId = tekuciPlId();
    lista_->setSort(lista_->Sort().endsWith(QLatin1String("DESC"), Qt::CaseInsensitive)
                        ? polje
                        : polje + QStringLiteral(" DESC"));
    vezi();
    nadji(plId);
}

void PLIzborOkvir::cmdOdaberi_Click() {
    const int red = tekuciRed();
    if (red < 0 || !model_->recordSet().IsOpen()) return;
    const int izvor = proxy_->mapToSource(proxy_->index(red, 0)).row();
    RecordSet c = model_->recordSet();
    c.setBookmark(model_->bookmark(izvor));
    Uzmi(c);
    accept();
}

void PLIzborOkvir::cmdOdustani_Click() { reject(); }

void PLIzborOkvir::reject() {
    Ponisti();
    QDialog::reject();
}

void PLIzborOkvir::cmdOsvezi_Click() { ucitajListu(true); }

void PLIzborOkvir::cmdDodaj_Click() {
    const int plId = IzborOkvir::prikaziKarticu(QStringLiteral("F_PL_Det"), "Pl_Id", 2, 0);
    if (plId >= 0) ucitajListu(false, plId);
}

void PLIzborOkvir::cmdIzmeni_Click() {
    const int tekuci = tekuciPlId();
    if (tekuci <= 0) return;
    const int plId = IzborOkvir::prikaziKarticu(QStringLiteral("F_PL_Det"), "Pl_Id", 1, tekuci);
    if (plId >= 0) ucitajListu(false, plId > 0 ? plId : tekuci);
}

bool PLIzborOkvir::pomeri(int kljuc) {
    const int n = proxy_->rowCount();
    if (n > 0)
        lista::PostaviRed(Z_Grid,
                          std::clamp(tekuciRed() + (kljuc == Qt::Key_Up ? -1 : 1), 0, n - 1));
    return true;
}

QVariant PLIzborOkvir::polje(const RecordSet& rs, const char* ime) {
    const int i = rs.indeksPolja(QLatin1String(ime));
    return i >= 0 && !rs.Eof() && !rs.BOF() ? rs.value(i) : QVariant();
}

void PLIzborOkvir::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        cmdOdaberi_Click();
        return;
    }
    QDialog::keyPressEvent(e);  // Esc: reject()
}

// ---- F_PL_Izbor

namespace {

const char* const kPoljaFiltera[] = {"Pl_Sifra", "Pl_Stara_Sifra", "Pl_Naziv", "Mes_Naziv",
                                     "Pl_PIB"};

}  // namespace

F_PL_Izbor::F_PL_Izbor(const Ulaz& u, QWidget* parent)
    : PLIzborOkvir(QStringLiteral("F_PL_Izbor"),
                   {{"Pl_Sifra", "[ifra", 900},
                    {"Pl_Stara_Sifra", "Pomo}na {ifra", 1200},
                    {"PL_NAZIV", "Naziv ", 3600},
                    {"Mes_Naziv", "Mesto", 1800},
                    {"PL_PIB", "PIB", 1400}},
                   parent),
      ulaz(u) {
    auto* red = Frame2->layout();
    for (int i = 0; i < 5; ++i) {
        auto* e = new QLineEdit(Frame2);
        e->setObjectName(QStringLiteral("txtFilter"));
        e->setProperty("Index", i);
        e->setProperty("DataField", QLatin1String(kPoljaFiltera[i]));
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this] {
            pretrazivano_ = true;
            traziPonovo();
        });
        red->addWidget(e);
        filteri_.push_back(e);
    }
}

F_PL_Izbor::Rezultat F_PL_Izbor::Izaberi(const Ulaz& ulaz) {
    F_PL_Izbor f(ulaz);
    Modalno::PrikaziModalno(&f);
    return f.rez;
}

QLineEdit* F_PL_Izbor::txtFilter(int i) const {
    return i >= 0 && i < int(filteri_.size()) ? filteri_[size_t(i)] : nullptr;
}

void F_PL_Izbor::Pripremi() {
    if (!ulaz.naslov.isEmpty()) setWindowTitle(ulaz.naslov);
    cmdDodaj->setVisible(ulaz.dodaj);
    cmdIzmeni->setVisible(ulaz.izmeni);
}

RecordSet& F_PL_Izbor::Lista(bool izBaze) {
    clsPravnaLica_BUS& pl = clsPravnaLica_BUS::deljeni();
    if (ulaz.strIno == QLatin1String("domaci")) {
        pl.IzborDomacih(izBaze);
        return pl.rsIzborDomaci;
    }
    if (ulaz.strIno == QLatin1String("inostrani")) {
        if (ulaz.blnBanka) {
            pl.IzborInostranihBanaka(izBaze);
            return pl.rsIzborInoBanke;
        }
        pl.IzborInostranih(izBaze);
        return pl.rsIzborInostrani;
    }
    if (ulaz.blnBanka) {
        pl.IzborBanaka(izBaze);
        return pl.rsIzborBanaka;
    }
    pl.Izbor(izBaze);
    return pl.rsIzbor;
}

modRs::Filter F_PL_Izbor::Pretraga(const RecordSet& lista, QString& samoSaVrednoscu) {
    modRs::Filter f = modRs::NapraviFilter(this, lista.IsOpen() ? &lista : nullptr);
    bool prazno = true;
    for (QLineEdit* e : filteri_) prazno = prazno && e->text().isEmpty();
    // Once searched, empty boxes keep the partners that have a code; at the opening, all.
    if (prazno && pretrazivano_) samoSaVrednoscu = QStringLiteral("Pl_Sifra");
    return f;
}

void F_PL_Izbor::Uzmi(RecordSet& red) {
    Ponisti();
    rez.Pl_Id = red.value(QStringLiteral("Pl_Id")).toInt();
    clsPravnaLica_BUS pl;
    pl.Vidi(rez.Pl_Id);
    const RecordSet& r = pl.rsJedno;
    rez.Pl_Sifra = DajTekstPolja(polje(r, "Pl_Sifra"));
    rez.Pl_Naziv = DajTekstPolja(polje(r, "Pl_Naziv"));
    rez.Pl_Jana = DajTekstPolja(polje(r, "Pl_Jana_Sifra"));
    rez.Pl_Bar_Kod = DajTekstPolja(polje(r, "Pl_Poc_Bar_Kod"));
    rez.Pl_PIB = DajTekstPolja(polje(r, "Pl_PIB"));
    rez.MES_NAZIV = DajTekstPolja(polje(r, "MES_NAZIV"));
    rez.blnPDV = modStandardneFunkcije::DajLogickoPolja(polje(r, "Pl_PDV"));
    rez.lngRokPlacanja =
        int(std::lround(modStandardneFunkcije::DajBrojPolja(polje(r, "Pl_Rok_Placanja"))));
}

void F_PL_Izbor::Ponisti() { rez = Rezultat(); }

// Up and Down move the list; Left at the start and Right at the end go to the next box.
bool F_PL_Izbor::eventFilter(QObject* o, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(o);
    if (box && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        const int i = box->property("Index").toInt();
        if (k == Qt::Key_Up || k == Qt::Key_Down) return pomeri(k);
        if (k == Qt::Key_Left && box->cursorPosition() == 0 && txtFilter(i - 1)) {
            txtFilter(i - 1)->setFocus();
            return true;
        }
        if (k == Qt::Key_Right && box->cursorPosition() == box->text().size() && txtFilter(i + 1)) {
            txtFilter(i + 1)->setFocus();
            return true;
        }
    }
    return PLIzborOkvir::eventFilter(o, e);
}

// ---- F_PL_Izbor_PJ

IzborOkvir::Opis F_PL_Izbor_PJ() {
    using V = IzborOkvir::Vrsta;
    return {.ime = QStringLiteral("F_PL_Izbor_PJ"),
            .naslov = QStringLiteral(" Izbor poslovne jedinice"),
            .kolone = {{QStringLiteral("Pj_Red_Br"), QStringLiteral("Rbr"), 750},
                       {QStringLiteral("Pj_Naziv"), QStringLiteral("Naziv "), 3750},
                       {QStringLiteral("Mes_Naziv"), QStringLiteral("Mesto"), 2250}},
            .poljePretrage = QStringLiteral("Pj_NAZIV"),
            .velicina = {520, 380},
            .lista =
                [](IzborOkvir& f) {
                    clsPravnaLica_BUS pl;
                    const int plId = f.property("Pl_Id").toInt();
                    if (f.property("blnZaSelekciju").toBool())
                        pl.IzlistajPoslovneJediniceZaIzbor(plId);
                    else
                        pl.IzlistajPoslovneJedinice(plId);
                    if (pl.rsPJLista.IsOpen()) pl.rsPJLista.setSort(QStringLiteral("Pj_Red_Br"));
                    return pl.rsPJLista;
                },
            .rezultati = {{"Pj_Id", V::Ceo}, {"Pj_Naziv"}},
            .ulazi = {{"Pl_Id", V::Ceo, nullptr, false}, {"blnZaSelekciju", V::Logicko}},
            // The card keeps the partner's units; the list is read again to show them as saved.
            .dugmad = {{"cmdIzmeni", QStringLiteral("Izmena PL-a"), [](IzborOkvir& f) {
                            if (f.brojRedova() == 0) return;
                            const int plId = f.property("Pl_Id").toInt();
                            if (IzborOkvir::prikaziKarticu(QStringLiteral("F_PL_Det"), "Pl_Id", 1,
                                                           plId) >= 0)
                                f.Osvezi();
                        }}}};
}

}  // namespace zorel
