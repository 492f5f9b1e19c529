#include "sales/izlazne/F_Nalozi_Po_IR_Izbor.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "sales/izlazne/clsSir.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
#define S QStringLiteral

const QString kNaslovNaloziPoIRIzbor = S(" Izbor neisporucenih radnih naloga");
const QString kBrojNaloziPoIRIzbor = S("##,##0.00");

double iznos(const RecordSet& r, const QString& polje) { return DajBrojPolja(r.value(polje)); }

RecordSet noviSkupNaloziPoIRIzbor() {
    return RecordSet::napravi({{S("Znl_Id"), AdoTip::adInteger, 4},
                               {S("Sirn_Id"), AdoTip::adInteger, 4},
                               {S("Sir_Id"), AdoTip::adInteger, 4},
                               {S("Znl_Red_Br"), AdoTip::adInteger, 4},
                               {S("Znl_Br_Dok"), AdoTip::adVarWChar, 30},
                               {S("Znl_Naslov"), AdoTip::adVarWChar, 1500},
                               {S("Znl_Datum"), AdoTip::adDate, 8},
                               {S("Znl_Kolicina"), AdoTip::adDouble, 8},
                               {S("Isporuceno"), AdoTip::adDouble, 8},
                               {S("Preostalo"), AdoTip::adDouble, 8},
                               {S("Rasporedjeno"), AdoTip::adDouble, 8}});
}

QLabel* natpis(const char* ime) {
    auto* l = new QLabel;
    l->setObjectName(QLatin1String(ime));
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

QLineEdit* polje(const char* ime) {
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(ime));
    return e;
}

}  // namespace

F_Nalozi_Po_IR_Izbor::F_Nalozi_Po_IR_Izbor(QWidget* parent) : QDialog(parent) {
    setObjectName(S("F_Nalozi_Po_IR_Izbor"));
    setWindowTitle(kNaslovNaloziPoIRIzbor);
    resize(820, 440);
    lblBrojRacuna = natpis("lblBrojRacuna");
    lblProdato = natpis("lblProdato");
    lblRasporedjeno = natpis("lblRasporedjeno");
    lblNerasporedjeno = natpis("lblNerasporedjeno");
    txtBrDok = polje("txtBrDok");
    txtNaslov = polje("txtNaslov");
    Z_Grid = new QTableView;
    Z_Grid->setObjectName(S("Z_Grid"));
    Z_Grid->verticalHeader()->hide();
    Z_Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Z_Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Z_Grid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                            QAbstractItemView::SelectedClicked);
    model_ = new RecordSetModel(this);
    model_->setIzmenljivaPolja({S("Rasporedjeno")});
    proxy_ = new ListaProxy(this);
    proxy_->setSourceModel(model_);
    Z_Grid->setModel(proxy_);
    auto* cmdOdaberi = new QPushButton(S("Snimi"));
    cmdOdaberi->setObjectName(S("cmdOdaberi"));
    auto* cmdOdustani = new QPushButton(S("Odustani"));
    cmdOdustani->setObjectName(S("cmdOdustani"));
    for (QPushButton* b : {cmdOdaberi, cmdOdustani}) b->setAutoDefault(false);

    auto* kolicine = new QGridLayout;
    const std::pair<const char*, QLabel*> redovi[] = {{"IR broj:", lblBrojRacuna},
                                                      {"Količina na računu:", lblProdato},
                                                      {"Raspoređeno:", lblRasporedjeno},
                                                      {"Neraspoređeno:", lblNerasporedjeno}};
    int k = 0;
    for (const auto& [tekst, l] : redovi) {
        kolicine->addWidget(new QLabel(QString::fromUtf8(tekst)), 0, k++);
        kolicine->addWidget(l, 0, k++);
    }
    auto* filteri = new QHBoxLayout;
    filteri->addWidget(txtBrDok, 1);
    filteri->addWidget(txtNaslov, 3);
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdOdaberi);
    dugmad->addWidget(cmdOdustani);
    auto* l = new QVBoxLayout(this);
    l->addLayout(kolicine);
    l->addLayout(filteri);
    l->addWidget(Z_Grid, 1);
    l->addLayout(dugmad);

    connect(cmdOdaberi, &QPushButton::clicked, this, &F_Nalozi_Po_IR_Izbor::cmdOdaberi_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &F_Nalozi_Po_IR_Izbor::cmdOdustani_Click);
    connect(Z_Grid, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { Aktiviraj(i.row()); });
    connect(Z_Grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &F_Nalozi_Po_IR_Izbor::sortiraj);
    connect(model_, &RecordSetModel::izmenjeno, this, [this](int red, int) {
        RecordSet r = rsZ;
        r.setBookmark(model_->bookmark(red));
        posleIzmene(r);
    });
    connect(txtBrDok, &QLineEdit::textChanged, this,
            [this] { filtriraj(txtBrDok, S("Znl_Br_Dok")); });
    connect(txtNaslov, &QLineEdit::textChanged, this,
            [this] { filtriraj(txtNaslov, S("Znl_Naslov")); });
    for (QLineEdit* e : {txtBrDok, txtNaslov}) e->installEventFilter(this);
}

void F_Nalozi_Po_IR_Izbor::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Nalozi_Po_IR_Izbor::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    blnBiloIzmena = false;
    clsSir sir;
    sir.PostaviSvojstva(lngSirId);
    if (dblKolicina > 0) {
        prodato_ = dblKolicina;
        rasporedjeno_ = sir.dblRasporedjeno;
        nerasporedjeno_ = dblKolicina - sir.dblRasporedjeno;
    }
    lblBrojRacuna->setText(strBrojRacuna);

    sir.IzlistajNalogeZaIzbor(lngPlId, lngSirId);
    RecordSet rs = noviSkupNaloziPoIRIzbor();
    RecordSet& n = sir.rsNalozi;
    if (n.IsOpen())
        for (n.MoveFirst(); !n.Eof(); n.MoveNext()) {
            const bool ovaStavka = DajBrojPolja(n.value(S("Sir_Id"))) == lngSirId;
            rs.dodajRed(
                {n.value(S("Znl_Id")), n.value(S("Sirn_Id")), n.value(S("Sir_Id")),
                 n.value(S("Znl_Red_Br")), n.value(S("Znl_Br_Dok")), n.value(S("Znl_Naslov")),
                 n.value(S("Znl_Datum")), n.value(S("Znl_Kolicina")), n.value(S("Isporuceno")),
                 iznos(n, S("Znl_Kolicina")) - iznos(n, S("Isporuceno")),
                 ovaStavka && !n.value(S("Sirn_Kolicina")).isNull() ? n.value(S("Sirn_Kolicina"))
                                                                    : QVariant()});
        }
    rs.zavrsiUcitavanje();
    rsZ = rs;
    for (RecordSet r = rsZ.Clone(); !r.Eof(); r.MoveNext())
        zapamceno_[r.bookmark()] = iznos(r, S("Rasporedjeno"));
    model_->postavi(rsZ);
    modRs::PostaviKolone(
        Z_Grid, {{S("Znl_Red_Br"), S("Rbr"), 600},
                 {S("Znl_Br_Dok"), S("Broj oznaka"), 1300},
                 {S("Znl_Datum"), S("Datum"), 1000, true, modRs::Poravnanje::Opste, S("dd.mm.yy")},
                 {S("Znl_Naslov"), S("Naslov"), 3500},
                 {S("Znl_Kolicina"), S("Tira`"), 1100, true, modRs::Poravnanje::Desno,
                  kBrojNaloziPoIRIzbor},
                 {S("Isporuceno"), S("Isporu~eno"), 1100, true, modRs::Poravnanje::Desno,
                  kBrojNaloziPoIRIzbor},
                 {S("Preostalo"), S("Preostalo"), 1100, true, modRs::Poravnanje::Desno,
                  kBrojNaloziPoIRIzbor},
                 {S("Rasporedjeno"), S("Raspore|eno"), 1100, true, modRs::Poravnanje::Desno,
                  kBrojNaloziPoIRIzbor}});
    for (const char* skriveno : {"Znl_Id", "Sirn_Id", "Sir_Id"})
        Z_Grid->setColumnHidden(rsZ.indeksPolja(QLatin1String(skriveno)), true);
    prikaziKolicine();
    if (brojRedova() > 0) lista::PostaviRed(Z_Grid, brojRedova() - 1);
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

int F_Nalozi_Po_IR_Izbor::brojRedova() const { return proxy_->rowCount(); }

RecordSet F_Nalozi_Po_IR_Izbor::redIzvora(int red) {
    RecordSet r = rsZ;
    if (red < 0 || red >= brojRedova()) return RecordSet();
    r.setBookmark(model_->bookmark(proxy_->mapToSource(proxy_->index(red, 0)).row()));
    return r;
}

QVariant F_Nalozi_Po_IR_Izbor::vrednost(int red, const QString& polje) const {
    return const_cast<F_Nalozi_Po_IR_Izbor*>(this)->redIzvora(red).value(polje);
}

void F_Nalozi_Po_IR_Izbor::prikaziKolicine() {
    // With no quantity on the line the three labels stay empty (their values count as 0).
    const bool prikazati = dblKolicina > 0;
    lblProdato->setText(prikazati ? modRs::Formatiraj(prodato_, kBrojNaloziPoIRIzbor) : QString());
    lblRasporedjeno->setText(prikazati ? modRs::Formatiraj(rasporedjeno_, kBrojNaloziPoIRIzbor)
                                       : QString());
    lblNerasporedjeno->setText(prikazati ? modRs::Formatiraj(nerasporedjeno_, kBrojNaloziPoIRIzbor)
                                         : QString());
}

void F_Nalozi_Po_IR_Izbor::Aktiviraj(int red) {
    RecordSet r = redIzvora(red);
    if (!r.IsOpen()) return;
    const double kolicina = iznos(r, S("Znl_Kolicina"));
    double isporuceno = iznos(r, S("Isporuceno"));
    const double bilo = iznos(r, S("Rasporedjeno"));
    double novo = 0;
    if (bilo > 0) {
        isporuceno -= bilo;
        rasporedjeno_ -= bilo;
        nerasporedjeno_ += bilo;
    } else {
        // An over-delivered work order takes nothing rather than a negative delivery.
        novo = std::max(0.0, std::min(nerasporedjeno_, kolicina - isporuceno));
        isporuceno += novo;
        rasporedjeno_ += novo;
        nerasporedjeno_ -= novo;
    }
    r.setValue(S("Rasporedjeno"), novo);
    r.setValue(S("Isporuceno"), isporuceno);
    r.setValue(S("Preostalo"), kolicina - isporuceno);
    r.Update();
    zapamceno_[r.bookmark()] = novo;
    model_->osvezi();
    prikaziKolicine();
    lista::PostaviRed(Z_Grid, red);
}

void F_Nalozi_Po_IR_Izbor::Upisi(int red, double kolicina) {
    RecordSet r = redIzvora(red);
    if (!r.IsOpen()) return;
    r.setValue(S("Rasporedjeno"), kolicina);
    posleIzmene(r);
}

void F_Nalozi_Po_IR_Izbor::posleIzmene(RecordSet& r) {
    const double upisano = iznos(r, S("Rasporedjeno"));
    const double bilo = zapamceno_.value(r.bookmark());
    const double promena = upisano - bilo;
    const double kolicina = iznos(r, S("Znl_Kolicina"));
    double isporuceno = iznos(r, S("Isporuceno"));
    const double kolicinaStavke = dblKolicina > 0 ? prodato_ : 0;
    // Within the work order and the line, and never a negative delivery; else it reverts.
    if (upisano >= 0 && kolicina >= promena + isporuceno &&
        promena + rasporedjeno_ <= kolicinaStavke) {
        isporuceno += promena;
        rasporedjeno_ += promena;
        nerasporedjeno_ = kolicinaStavke - rasporedjeno_;
        zapamceno_[r.bookmark()] = upisano;
    } else {
        r.setValue(S("Rasporedjeno"), bilo);
    }
    r.setValue(S("Isporuceno"), isporuceno);
    r.setValue(S("Preostalo"), kolicina - isporuceno);
    r.Update();
    model_->osvezi();
    prikaziKolicine();
}

void F_Nalozi_Po_IR_Izbor::filtriraj(QLineEdit* e, const QString& imePolja) {
    // Each box's filter replaces the other's; an empty box keeps the rows with a value.
    (e == txtBrDok ? txtNaslov : txtBrDok)->blockSignals(true);
    modRs::Filter f;
    QString tekst = modFont::WinUUnicode(e->text());
    if (tekst.isEmpty())
        f.uslovi = {{.polje = imePolja, .vrsta = modRs::Uslov::Vrsta::Neprazan}};
    else
        f.uslovi = modRs::NapraviUslov(imePolja, tekst, AdoTip::adVarWChar);
    f.vezi(rsZ);
    proxy_->postavi(f);
    (e == txtBrDok ? txtNaslov : txtBrDok)->blockSignals(false);
    if (brojRedova() > 0) lista::PostaviRed(Z_Grid, 0);
}

void F_Nalozi_Po_IR_Izbor::sortiraj(int kolona) {
    const QString polje = model_->imePolja(kolona);
    if (polje.isEmpty()) return;
    rsZ.setSort(rsZ.Sort().endsWith(S("DESC"), Qt::CaseInsensitive) ? polje : polje + S(" DESC"));
    model_->postavi(rsZ);
}

void F_Nalozi_Po_IR_Izbor::keyPressEvent(QKeyEvent* e) {
    // An open cell editor takes Enter itself; what reaches here saves.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return cmdOdaberi_Click();
    QDialog::keyPressEvent(e);
}

// In the filter boxes Up and Down move the current row; Right at the end of the number box
// goes to the title box, Left at the start of the title box back.
bool F_Nalozi_Po_IR_Izbor::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress || (o != txtBrDok && o != txtNaslov))
        return QDialog::eventFilter(o, e);
    const int kljuc = static_cast<QKeyEvent*>(e)->key();
    if (kljuc == Qt::Key_Up || kljuc == Qt::Key_Down) {
        const int red = Z_Grid->currentIndex().row() + (kljuc == Qt::Key_Up ? -1 : 1);
        if (red >= 0 && red < brojRedova()) lista::PostaviRed(Z_Grid, red);
        return true;
    }
    if (kljuc == Qt::Key_Right && o == txtBrDok &&
        txtBrDok->cursorPosition() == txtBrDok->text().size()) {
        txtNaslov->setFocus();
        return true;
    }
    if (kljuc == Qt::Key_Left && o == txtNaslov && txtNaslov->cursorPosition() == 0) {
        txtBrDok->setFocus();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

bool F_Nalozi_Po_IR_Izbor::snimi() {
    strNalozi.clear();
    dblRasporedjeno = 0;
    clsSir sir;
    try {
        Transakcija t;
        for (RecordSet r = rsZ.Clone(); !r.Eof(); r.MoveNext()) {
            if (!(DajBrojPolja(r.value(S("Sir_Id"))) > 0 || iznos(r, S("Isporuceno")) > 0))
                continue;
            const int sirnId = int(DajBrojPolja(r.value(S("Sirn_Id"))));
            const double kolicina = iznos(r, S("Rasporedjeno"));
            bool uspeh = true;
            if (sirnId > 0 && kolicina == 0) {
                uspeh = sir.BrisiNalogPoStavci(sirnId);
            } else if (sirnId > 0) {
                uspeh = sir.IzmeniNalogPoStavci(sirnId, kolicina);
            } else if (kolicina > 0) {
                uspeh = sir.DodajNalogPoStavci(int(DajBrojPolja(r.value(S("Znl_Id")))), lngSirId,
                                               kolicina) > 0;
            } else {
                continue;
            }
            if (!uspeh) {
                t.Odbaci();
                return false;
            }
            if (sirnId > 0 && kolicina == 0) continue;
            strNalozi += DajTekstPolja(r.value(S("Znl_Br_Dok"))) + S(" (") +
                         modRs::Formatiraj(kolicina, S("##,##0")) + S("); ");
            dblRasporedjeno += kolicina;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;  // rolled back; reported by the caller
    }
}

void F_Nalozi_Po_IR_Izbor::cmdOdaberi_Click() {
    blnBiloIzmena = true;
    if (!snimi()) {
        strNalozi.clear();
        dblRasporedjeno = 0;
        modOpsti::PrikaziGresku(kNaslovNaloziPoIRIzbor, S("Greska pri unosu"));
        return;
    }
    accept();
}

void F_Nalozi_Po_IR_Izbor::cmdOdustani_Click() {
    blnBiloIzmena = false;
    reject();
}

}  // namespace zorel

#undef S
