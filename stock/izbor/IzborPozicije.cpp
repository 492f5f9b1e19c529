#include "stock/izbor/IzborPozicije.h"

#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "stock/izbor/PretragaPozicija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace zorel {

IzborPozicije::IzborPozicije(const char* ime, std::vector<Polje> polja, IzabranaRoba& rez,
                             QWidget* parent)
    : QDialog(parent), izabrana_(rez), opisPolja_(std::move(polja)) {
    setObjectName(QLatin1String(ime));
    setWindowTitle(QStringLiteral(" Izbor robe sa lagera"));

    auto* pretrage = new QHBoxLayout;
    for (const Polje& p : opisPolja_) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(p.ime));
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this, e] { Filtriraj(e); });
        pretrage->addWidget(e, p.udeo);
        polja_.push_back(e);
    }
    txtKolicina = new QLineEdit(this);
    txtKolicina->setObjectName(QStringLiteral("txtKolicina"));
    txtKolicina->installEventFilter(this);
    txtKolicina->hide();
    pretrage->addWidget(txtKolicina, 1);

    Z_Grid = new QTableView(this);
    Z_Grid->setObjectName(QStringLiteral("Z_Grid"));
    Z_Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Z_Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Z_Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Z_Grid->verticalHeader()->hide();
    Z_Grid->horizontalHeader()->setStretchLastSection(true);
    model_ = new RecordSetModel(this);
    pretraga_ = new PretragaPozicija(this);
    pretraga_->setSourceModel(model_);
    Z_Grid->setModel(pretraga_);

    dugmad_ = new QHBoxLayout;
    dugmad_->addStretch();
    cmdOdaberi = new QPushButton(QStringLiteral("Odaberi"), this);
    cmdOdaberi->setObjectName(QStringLiteral("cmdOdaberi"));
    cmdOdustani = new QPushButton(QStringLiteral("Odustani"), this);
    cmdOdustani->setObjectName(QStringLiteral("cmdOdustani"));
    for (QPushButton* b : {cmdOdaberi, cmdOdustani}) {
        b->setAutoDefault(false);
        dugmad_->addWidget(b);
    }

    raspored_ = new QVBoxLayout(this);
    raspored_->addLayout(pretrage);
    raspored_->addWidget(Z_Grid, 1);
    raspored_->addLayout(dugmad_);
    resize(900, 480);

    connect(cmdOdaberi, &QPushButton::clicked, this, &IzborPozicije::cmdOdaberi_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &IzborPozicije::reject);
    connect(Z_Grid, &QTableView::doubleClicked, this, [this] {
        if (!visestruki_) cmdOdaberi_Click();
    });
    connect(Z_Grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &IzborPozicije::Z_Grid_HeadClick);
}

void IzabranaRoba::uzmi(const RecordSet& red) {
    using I = IzborPozicije;
    Rob_Id = I::vr(red, "Rob_Id").toInt();
    Rob_NAZIV = modStandardneFunkcije::DajTekstPolja(I::vr(red, "Rob_NAZIV"));
    Por_Id = I::porez(red);
    Rob_Cena = I::broj(red, "Rob_Cena");
    Jm_Oznaka = modStandardneFunkcije::DajTekstPolja(I::vr(red, "Jm_Oznaka"));
    Por_Stopa = I::broj(red, "Por_Stopa");
}

void IzabranaRoba::ponisti() {
    Rob_Id = 0;
    Por_Id = 0;
    Rob_NAZIV.clear();
    Pros_cen = Prod_Cen = Rob_Cena = 0;
}

QVariant IzborPozicije::vr(const RecordSet& red, const char* ime) {
    const int i = red.indeksPolja(QLatin1String(ime));
    return i >= 0 ? red.value(i) : QVariant();
}

double IzborPozicije::broj(const RecordSet& red, const char* ime) {
    return ZaokruziNaParno(modStandardneFunkcije::DajBrojPolja(vr(red, ime)), 11);
}

int IzborPozicije::porez(const RecordSet& red) {
    const QVariant p = vr(red, "Por_Id");
    return p.isValid() && !p.isNull() ? p.toInt() : -1;
}

QLineEdit* IzborPozicije::polje(const char* ime) const {
    for (QLineEdit* e : polja_)
        if (e->objectName() == QLatin1String(ime)) return e;
    return ime == QLatin1String("txtKolicina") ? txtKolicina : nullptr;
}

void IzborPozicije::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
    if (visible && prvo_) prvo_->setFocus();
}

void IzborPozicije::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    izabrana_.Rob_Id = 0;
    Otvori();
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

void IzborPozicije::postaviVisestruki(bool da) {
    visestruki_ = da;
    txtKolicina->setVisible(da);
}

void IzborPozicije::postaviPrvoPolje(
    bool barKod, const std::vector<std::pair<const char*, const char*>>& pretrage) {
    prvo_ = polje(barKod && sesija().blnIRBarKod ? "txtBarKod" : "txtNaziv");
    const QString p = sesija().strPretragaRobe.trimmed();
    for (const auto& [vrednost, ime] : pretrage)
        if (p == QLatin1String(vrednost)) prvo_ = polje(ime);
    if (prvo_) {
        // The first box in the tab order.
        QWidget* prethodni = prvo_;
        for (QLineEdit* e : polja_)
            if (e != prvo_) {
                setTabOrder(prethodni, e);
                prethodni = e;
            }
    }
}

QStringList IzborPozicije::poljaPretrage() const {
    QStringList l{QStringLiteral("Rob_Sifra")};
    for (const Polje& p : opisPolja_) l << QLatin1String(p.kolona);
    return l;
}

void IzborPozicije::vezi(const RecordSet& lista, const QVector<KolonaIzbora>& kolone, int robId) {
    lista_ = lista;
    kolone_ = kolone;
    model_->postavi(lista_.IsOpen() ? lista_ : RecordSet());
    modRs::KoloneGrida k;
    for (const KolonaIzbora& c : kolone_)
        k.push_back({c.polje, modFont::ZaPrikaz(c.naslov), c.sirina, true,
                     c.format.isEmpty() ? modRs::Poravnanje::Opste : modRs::Poravnanje::Desno,
                     c.format});
    modRs::PostaviKolone(Z_Grid, k);
    pretraga_->osvezi(poljaPretrage(), {QStringLiteral("Zlg_Id"), QStringLiteral("Stanje")});
    Filtriraj(nullptr);
    int red = 0;
    const int kol = lista_.IsOpen() ? lista_.indeksPolja(QStringLiteral("Rob_Id")) : -1;
    for (int r = 0; robId > 0 && kol >= 0 && r < pretraga_->rowCount(); ++r)
        if (pretraga_->index(r, kol).data(Qt::EditRole).toInt() == robId) {
            red = r;
            break;
        }
    lista::PostaviRed(Z_Grid, red);
}

std::vector<QRadioButton*> IzborPozicije::dodajOpcije(
    const std::vector<std::pair<const char*, const char*>>& opcije,
    std::function<void(int)> izabrana) {
    auto* okvir = new QFrame(this);
    okvir->setObjectName(QStringLiteral("Frame"));
    auto* l = new QHBoxLayout(okvir);
    std::vector<QRadioButton*> dugmad;
    for (const auto& [ime, natpis] : opcije) {
        auto* o = new QRadioButton(QString::fromUtf8(natpis), okvir);
        o->setObjectName(QLatin1String(ime));
        l->addWidget(o);
        connect(o, &QRadioButton::clicked, this,
                [izabrana, i = int(dugmad.size())] { izabrana(i); });
        dugmad.push_back(o);
    }
    l->addStretch();
    if (!dugmad.empty()) dugmad.front()->setChecked(true);
    raspored_->insertWidget(0, okvir);
    return dugmad;
}

void IzborPozicije::filtrirajJednimPoljem(QLineEdit* promenjen, std::function<bool(int)> osnova,
                                          const QString& poljePraznog) {
    std::vector<PretragaPozicija::Sadrzi> u;
    if (promenjen) {
        QString kolona;
        for (const Polje& p : opisPolja_)
            if (promenjen->objectName() == QLatin1String(p.ime)) kolona = QLatin1String(p.kolona);
        if (!promenjen->text().isEmpty()) {
            u.push_back({kolona, promenjen->text()});
        } else {
            const QString polje = poljePraznog.isEmpty() ? kolona : poljePraznog;
            osnova = [this, osnova = std::move(osnova), polje](int red) {
                return (!osnova || osnova(red)) && !pretraga_->tekst(polje, red).isEmpty();
            };
        }
    }
    pretraga_->postavi(std::move(osnova), u);
    lista::PostaviRed(Z_Grid, 0);
}

int IzborPozicije::brojRedova() const { return pretraga_->rowCount(); }

int IzborPozicije::tekuciRed() const {
    const QModelIndex i = Z_Grid->currentIndex();
    return i.isValid() ? i.row() : -1;
}

QVariant IzborPozicije::vrednost(int red, const QString& polje) const {
    const int k = lista_.IsOpen() ? lista_.indeksPolja(polje) : -1;
    if (k < 0 || red < 0 || red >= pretraga_->rowCount()) return {};
    return pretraga_->index(red, k).data(Qt::EditRole);
}

int IzborPozicije::tekuciRobId() const {
    return vrednost(tekuciRed(), QStringLiteral("Rob_Id")).toInt();
}

void IzborPozicije::Z_Grid_HeadClick(int kolona) {
    if (!lista_.IsOpen()) return;
    const QString polje = model_->imePolja(kolona);
    if (polje.isEmpty()) return;
    const int robId = tekuciRobId();
    lista_.setSort(lista_.Sort().endsWith(QLatin1String("DESC"), Qt::CaseInsensitive)
                       ? polje
                       : polje + QStringLiteral(" DESC"));
    // The sorted list keeps the search of the boxes.
    model_->postavi(lista_);
    pretraga_->osvezi(poljaPretrage(), {QStringLiteral("Zlg_Id"), QStringLiteral("Stanje")});
    int red = 0;
    const int k = lista_.indeksPolja(QStringLiteral("Rob_Id"));
    for (int r = 0; robId > 0 && k >= 0 && r < pretraga_->rowCount(); ++r)
        if (pretraga_->index(r, k).data(Qt::EditRole).toInt() == robId) red = r;
    lista::PostaviRed(Z_Grid, red);
}

void IzborPozicije::cmdOdaberi_Click() {
    const int red = tekuciRed();
    if (red < 0 || !model_->recordSet().IsOpen()) {
        if (!visestruki_ && UzmiPrazno() && PreZatvaranja()) accept();
        return;
    }
    const int izvor = pretraga_->mapToSource(pretraga_->index(red, 0)).row();
    RecordSet c = model_->recordSet();
    c.setBookmark(model_->bookmark(izvor));
    if (visestruki_) {
        // The quantity typed (decimal comma or point); blank or not a number: 0.
        double kolicina = 0;
        try {
            kolicina = modStandardneFunkcije::TekstUBroj(txtKolicina->text());
        } catch (const std::exception&) {
        }
        Dodaj(c, kolicina);
        return;
    }
    Uzmi(c);
    if (PreZatvaranja()) accept();
}

void IzborPozicije::prikaziModalno(QObject* f) { Modalno::PrikaziModalno(f); }

void IzborPozicije::reject() {
    izabrana_.ponisti();
    QDialog::reject();
}

// Enter in txtKolicina: the line is added, the box emptied, the focus back in the last box of
// the return order that holds text.
void IzborPozicije::unetaKolicina() {
    cmdOdaberi_Click();
    QLineEdit* nazad = nullptr;
    for (QLineEdit* e : povratak_.empty() ? polja_ : povratak_)
        if (!e->text().isEmpty()) nazad = e;
    if (nazad) nazad->setFocus();
    txtKolicina->clear();
}

void IzborPozicije::pomeri(int korak) {
    const int n = pretraga_->rowCount();
    if (n > 0) lista::PostaviRed(Z_Grid, std::clamp(tekuciRed() + korak, 0, n - 1));
}

bool IzborPozicije::eventFilter(QObject* o, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(o);
    if (!box || e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (Enter(box)) return true;
        if (!visestruki_)
            cmdOdaberi_Click();
        else if (box == txtKolicina)
            unetaKolicina();
        else
            txtKolicina->setFocus();
        return true;
    }
    if (k != Qt::Key_Up && k != Qt::Key_Down && k != Qt::Key_Left && k != Qt::Key_Right)
        return QDialog::eventFilter(o, e);
    if (k == Qt::Key_Up || k == Qt::Key_Down) {
        pomeri(k == Qt::Key_Up ? -1 : 1);
        return true;
    }
    if (box == txtKolicina) {
        if (k == Qt::Key_Left) polja_.back()->setFocus();
        return k == Qt::Key_Left;
    }
    const auto i = std::find(polja_.begin(), polja_.end(), box) - polja_.begin();
    // In the name box the arrows leave only from either end of the text.
    if (box->objectName() == QLatin1String("txtNaziv") && box->cursorPosition() != 0 &&
        box->cursorPosition() != box->text().size())
        return false;
    if (k == Qt::Key_Left && i > 0) {
        polja_[size_t(i - 1)]->setFocus();
        return true;
    }
    if (k == Qt::Key_Right && size_t(i + 1) < polja_.size()) {
        polja_[size_t(i + 1)]->setFocus();
        return true;
    }
    if (k == Qt::Key_Right && visestruki_) {
        txtKolicina->setFocus();
        return true;
    }
    return true;
}

void IzborPozicije::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (Enter(nullptr)) return;
        if (!visestruki_) cmdOdaberi_Click();
        return;
    }
    QDialog::keyPressEvent(e);  // Esc: reject()
}

}  // namespace zorel
