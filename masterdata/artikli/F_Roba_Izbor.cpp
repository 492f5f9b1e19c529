#include "masterdata/artikli/F_Roba_Izbor.h"

#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/artikli/F_Rob_Det.h"
#include "masterdata/artikli/F_Rob_List.h"
#include "masterdata/artikli/F_Roba_Sel.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"
#include "ui/klase/clsKlase.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace zorel {

using modStandardneFunkcije::DajTekstPolja;

// ---- The search

const char* RobaPretraga::imePolja(Polje p) {
    static const char* const imena[] = {"Rob_Sifra", "Rob_Sifra_Dob", "Rob_Stara_Sifra",
                                        "Rob_Bar_Kod", "Rob_NAZIV"};
    return imena[p];
}

void RobaPretraga::osvezi() {
    for (auto& t : tekstovi_) t.clear();
    const auto* m = dynamic_cast<const RecordSetModel*>(sourceModel());
    if (m && m->recordSet().IsOpen()) {
        RecordSet rs = m->recordSet();
        std::array<int, BrojPolja> k{};
        for (int p = 0; p < BrojPolja; ++p) {
            k[size_t(p)] = rs.indeksPolja(QLatin1String(imePolja(Polje(p))));
            tekstovi_[size_t(p)].reserve(size_t(rs.RecordCount()));
        }
        // The set's visible rows in its order are the model's rows.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            for (int p = 0; p < BrojPolja; ++p)
                tekstovi_[size_t(p)].push_back(
                    k[size_t(p)] < 0 ? QString()
                                     : DajTekstPolja(rs.value(k[size_t(p)])).toCaseFolded());
    }
    invalidateFilter();
}

void RobaPretraga::trazi(Polje p, const QString& tekst) {
    tekst_ = modFont::WinUUnicode(tekst).toCaseFolded();
    // An emptied box keeps the rows with a value: the barcode box in the barcode, the name box
    // in the name, the others in the code.
    kolona_ = !tekst_.isEmpty() || p == BarKod || p == Naziv ? p : Sifra;
    invalidateFilter();
}

void RobaPretraga::ponisti() {
    kolona_ = -1;
    tekst_.clear();
    invalidateFilter();
}

bool RobaPretraga::filterAcceptsRow(int red, const QModelIndex&) const {
    if (kolona_ < 0) return true;
    const std::vector<QString>& t = tekstovi_[size_t(kolona_)];
    if (red < 0 || size_t(red) >= t.size()) return false;
    if (tekst_.isEmpty()) return t[size_t(red)] > QStringLiteral("\r");
    return t[size_t(red)].contains(tekst_);
}

// ---- The chooser

namespace {

QPushButton* dugme(QWidget* roditelj, QLayout* l, const char* ime, const QString& tekst) {
    auto* b = new QPushButton(tekst, roditelj);
    b->setObjectName(QLatin1String(ime));
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
}

const char* const kImenaPolja[] = {"txtSifra", "txtSifraDob", "txtStaraSifra", "txtBarKod",
                                   "txtNaziv"};

QVariant vrednost(const RecordSet& rs, const char* ime) {
    const int i = rs.indeksPolja(QLatin1String(ime));
    return i >= 0 ? rs.value(i) : QVariant();
}

}  // namespace

F_Roba_Izbor::F_Roba_Izbor(const Ulaz& u, QWidget* parent) : QDialog(parent), ulaz(u) {
    setObjectName(QStringLiteral("F_Roba_Izbor"));
    setWindowTitle(QStringLiteral(" Izbor robe"));

    auto* pretrage = new QHBoxLayout;
    for (int p = 0; p < RobaPretraga::BrojPolja; ++p) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(kImenaPolja[p]));
        e->setProperty("Index", p);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this,
                [this, p] { promenjeno(RobaPretraga::Polje(p)); });
        pretrage->addWidget(e, p == RobaPretraga::Naziv ? 3 : 1);
        polja_[size_t(p)] = e;
    }

    Z_Grid = new QTableView(this);
    Z_Grid->setObjectName(QStringLiteral("Z_Grid"));
    Z_Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Z_Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Z_Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Z_Grid->verticalHeader()->hide();
    Z_Grid->horizontalHeader()->setStretchLastSection(true);
    model_ = new RecordSetModel(this);
    pretraga_ = new RobaPretraga(this);
    pretraga_->setSourceModel(model_);
    Z_Grid->setModel(pretraga_);

    auto* dugmad = new QHBoxLayout;
    Command1 = dugme(this, dugmad, "Command1", QStringLiteral("Unos nove robe"));
    Command2 = dugme(this, dugmad, "Command2", QStringLiteral("Izmena robe"));
    dugmad->addStretch();
    cmdOdaberi = dugme(this, dugmad, "cmdOdaberi", QStringLiteral("Odaberi"));
    cmdOdustani = dugme(this, dugmad, "cmdOdustani", QStringLiteral("Odustani"));

    auto* l = new QVBoxLayout(this);
    l->addLayout(pretrage);
    l->addWidget(Z_Grid, 1);
    l->addLayout(dugmad);
    resize(760, 460);

    connect(cmdOdaberi, &QPushButton::clicked, this, &F_Roba_Izbor::cmdOdaberi_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &F_Roba_Izbor::cmdOdustani_Click);
    connect(Command1, &QPushButton::clicked, this, &F_Roba_Izbor::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &F_Roba_Izbor::Command2_Click);
    connect(Z_Grid, &QTableView::doubleClicked, this, &F_Roba_Izbor::cmdOdaberi_Click);
    connect(Z_Grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &F_Roba_Izbor::Z_Grid_HeadClick);
}

F_Roba_Izbor::~F_Roba_Izbor() = default;

F_Roba_Izbor::Rezultat F_Roba_Izbor::Izaberi(const Ulaz& ulaz) {
    F_Roba_Izbor f(ulaz);
    Modalno::PrikaziModalno(&f);
    return f.rez;
}

void F_Roba_Izbor::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
    if (visible && prvo_) prvo_->setFocus();
}

void F_Roba_Izbor::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    ponisti();
    procitajListu();
    vezi(0);

    const Sesija& s = sesija();
    prvo_ = polje(s.blnIRBarKod ? RobaPretraga::BarKod : RobaPretraga::Naziv);
    static const std::pair<const char*, RobaPretraga::Polje> kPretrage[] = {
        {"SIFRA", RobaPretraga::Sifra},
        {"STARA SIFRA", RobaPretraga::StaraSifra},
        {"SIFRA DOBAVLJACA", RobaPretraga::SifraDob},
        {"BAR-KOD", RobaPretraga::BarKod},
        {"NAZIV", RobaPretraga::Naziv}};
    const QString pretraga = s.strPretragaRobe.trimmed();
    for (const auto& [ime, p] : kPretrage)
        if (pretraga == QLatin1String(ime)) prvo_ = polje(p);

    primeniPrava();
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

void F_Roba_Izbor::procitajListu() {
    if (ulaz.blnZaPorudzbuZaBrem)
        roba_.NapuniListuZaPorudzbuZaBrem(ulaz.lngZlgId, ulaz.lngGodina);
    else
        roba_.NapuniListu(ulaz.uslov, false);
    lista_ = roba_.rsLista;
}

// Binds the grid to the list as it stands, without a search, on the article when it is shown.
void F_Roba_Izbor::vezi(int robId) {
    model_->postavi(lista_.IsOpen() ? lista_ : RecordSet());
    modRs::PostaviKolone(
        Z_Grid,
        {{QStringLiteral("Rob_Sifra"), modFont::ZaPrikaz(QStringLiteral("[ifra")), 800},
         {QStringLiteral("Rob_Sifra_Dob"), modFont::ZaPrikaz(QStringLiteral("[ifra  dob.")), 1000},
         {QStringLiteral("Rob_Stara_Sifra"), modFont::ZaPrikaz(QStringLiteral("Stara {ifra")),
          1000},
         {QStringLiteral("Rob_Bar_Kod"), QStringLiteral("Bar-kod"), 1400},
         {QStringLiteral("Rob_NAZIV"), QStringLiteral("Naziv robe"), 4000},
         {QStringLiteral("Rob_Broj_Kesa_U_Setu"), QStringLiteral("Pak"), 700, true,
          modRs::Poravnanje::Desno, QStringLiteral("##,##0.00")},
         {QStringLiteral("Tr_Oznaka"), QStringLiteral("Tip"), 600}});
    pretraga_->osvezi();
    pretraga_->ponisti();
    int red = 0;
    if (robId > 0) {
        const int k = lista_.IsOpen() ? lista_.indeksPolja(QStringLiteral("Rob_Id")) : -1;
        for (int r = 0; k >= 0 && r < pretraga_->rowCount(); ++r)
            if (pretraga_->index(r, k).data(Qt::EditRole).toInt() == robId) {
                red = r;
                break;
            }
    }
    lista::PostaviRed(Z_Grid, red);
}

// Adding and changing follow the user's rights on the articles register's menu process: no
// such process disables both, a process without a rights row leaves them as they are.
void F_Roba_Izbor::primeniPrava() {
    try {
        clsKlase klase;
        klase.Izlistaj();
        QVariant klsId;
        RecordSet& k = klase.rsLista;
        if (k.IsOpen())
            for (k.MoveFirst(); !k.Eof(); k.MoveNext())
                if (DajTekstPolja(vrednost(k, "Kls_Ime")) == QLatin1String("F_Rob_List")) {
                    klsId = vrednost(k, "Kls_Id");
                    break;
                }
        int procId = 0;
        RecordSet procesi = PravaSesije::Procesi();
        if (klsId.isValid() && procesi.IsOpen())
            for (procesi.MoveFirst(); !procesi.Eof(); procesi.MoveNext()) {
                const QVariant kls = vrednost(procesi, "Kls_Id");
                if (kls.isValid() && !kls.isNull() && kls.toInt() == klsId.toInt()) {
                    procId = vrednost(procesi, "Proc_Id").toInt();
                    break;
                }
            }
        if (procId <= 0) {
            Command1->setEnabled(false);
            Command2->setEnabled(false);
            return;
        }
        clsPravaPristupa pp;
        pp.DajPravaPristupa(procId);
        RecordSet& p = pp.rsJedno;
        if (!p.IsOpen() || p.RecordCount() == 0) return;
        p.MoveFirst();
        Command1->setEnabled(modStandardneFunkcije::DajLogickoPolja(vrednost(p, "Pp_Dodaj")));
        Command2->setEnabled(modStandardneFunkcije::DajLogickoPolja(vrednost(p, "Pp_Izmeni")));
    } catch (const Greska&) {
        // Rights that cannot be read grant nothing.
        Command1->setEnabled(false);
        Command2->setEnabled(false);
    }
}

void F_Roba_Izbor::promenjeno(RobaPretraga::Polje p) {
    pretraga_->trazi(p, polje(p)->text());
    lista::PostaviRed(Z_Grid, 0);
}

int F_Roba_Izbor::brojRedova() const { return pretraga_->rowCount(); }

int F_Roba_Izbor::tekuciRed() const {
    const QModelIndex i = Z_Grid->currentIndex();
    return i.isValid() ? i.row() : -1;
}

int F_Roba_Izbor::tekuciRobId() const {
    const int red = tekuciRed();
    const int k = lista_.IsOpen() ? lista_.indeksPolja(QStringLiteral("Rob_Id")) : -1;
    if (red < 0 || k < 0) return 0;
    return pretraga_->index(red, k).data(Qt::EditRole).toInt();
}

void F_Roba_Izbor::Z_Grid_HeadClick(int kolona) {
    if (!lista_.IsOpen()) return;
    const QString polje = model_->imePolja(kolona);
    if (polje.isEmpty()) return;
    const int robId = tekuciRobId();
    lista_.setSort(lista_.Sort().endsWith(QLatin1String("DESC"), Qt::CaseInsensitive)
                       ? polje
                       : polje + QStringLiteral(" DESC"));
    // The sorted list keeps the search of the boxes.
    model_->postavi(lista_);
    pretraga_->osvezi();
    int red = 0;
    const int k = lista_.indeksPolja(QStringLiteral("Rob_Id"));
    for (int r = 0; robId > 0 && r < pretraga_->rowCount(); ++r)
        if (pretraga_->index(r, k).data(Qt::EditRole).toInt() == robId) red = r;
    lista::PostaviRed(Z_Grid, red);
}

void F_Roba_Izbor::ponisti() { rez = Rezultat(); }

void F_Roba_Izbor::cmdOdaberi_Click() {
    const int red = tekuciRed();
    if (red < 0 || !model_->recordSet().IsOpen()) return;
    const int izvor = pretraga_->mapToSource(pretraga_->index(red, 0)).row();
    RecordSet c = model_->recordSet();
    c.setBookmark(model_->bookmark(izvor));
    using namespace modStandardneFunkcije;
    ponisti();
    rez.Rob_Id = vrednost(c, "Rob_Id").toInt();
    rez.Rob_NAZIV = DajTekstPolja(vrednost(c, "Rob_NAZIV"));
    rez.Rob_Cena = DajBrojPolja(vrednost(c, "Rob_Cena"));
    rez.Rob_Cena_Eur = DajBrojPolja(vrednost(c, "Rob_Cena_Eur"));
    const QVariant por = vrednost(c, "Por_Id");
    rez.Por_Id = por.isValid() && !por.isNull() ? por.toInt() : -1;
    rez.Jm_Oznaka = DajTekstPolja(vrednost(c, "Jm_Oznaka"));
    rez.Por_Stopa = int(ZaokruziNaParno(DajBrojPolja(vrednost(c, "Por_Stopa")), 0));
    rez.strTrOznaka = DajTekstPolja(vrednost(c, "Tr_Oznaka"));
    accept();
}

void F_Roba_Izbor::cmdOdustani_Click() { reject(); }

void F_Roba_Izbor::reject() {
    ponisti();
    QDialog::reject();
}

void F_Roba_Izbor::Command1_Click() { prikaziDetalj(2, 0); }

void F_Roba_Izbor::Command2_Click() {
    const int robId = tekuciRobId();
    if (robId <= 0) return;
    prikaziDetalj(1, robId);
}

// The article dialog; then the list is read again under the same condition, on its article.
// The boxes are emptied with it, so what they show matches the rows.
void F_Roba_Izbor::prikaziDetalj(int editMod, int robId) {
    F_Rob_Det d(this);
    d.EditMod = editMod;
    d.Rob_Id = robId;
    Modalno::PrikaziModalno(&d);
    for (QLineEdit* e : polja_) {
        const QSignalBlocker b(e);
        e->clear();
    }
    procitajListu();
    vezi(d.Rob_Id > 0 ? d.Rob_Id : robId);
}

// Up and Down move the list from any box; Left and Right move between the boxes in the order
// code, supplier code, old code, barcode, name. In the name box the arrows do nothing while the
// list is empty, and Left leaves it only from the start of the text.
bool F_Roba_Izbor::eventFilter(QObject* o, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(o);
    if (!box || e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k != Qt::Key_Up && k != Qt::Key_Down && k != Qt::Key_Left && k != Qt::Key_Right)
        return QDialog::eventFilter(o, e);
    const int i = box->property("Index").toInt();
    const int n = pretraga_->rowCount();
    if (i == RobaPretraga::Naziv && n == 0) return true;
    if (k == Qt::Key_Up || k == Qt::Key_Down) {
        if (n > 0)
            lista::PostaviRed(Z_Grid,
                              std::clamp(tekuciRed() + (k == Qt::Key_Up ? -1 : 1), 0, n - 1));
        return true;
    }
    if (k == Qt::Key_Left && i > RobaPretraga::Sifra) {
        if (i == RobaPretraga::Naziv && box->cursorPosition() != 0) return false;
        polja_[size_t(i - 1)]->setFocus();
        return true;
    }
    if (k == Qt::Key_Right && i < RobaPretraga::Naziv) {
        polja_[size_t(i + 1)]->setFocus();
        return true;
    }
    return false;
}

void F_Roba_Izbor::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        cmdOdaberi_Click();
        return;
    }
    QDialog::keyPressEvent(e);  // Esc: reject()
}

namespace masterdata::artikli {

void registrujForme() {
    modMetod::registruj(
        QStringLiteral("F_Roba_Izbor"),
        {[] { return static_cast<QObject*>(new F_Roba_Izbor); }, {QStringLiteral("Show")}});
    modMetod::registruj(
        QStringLiteral("F_Rob_Det"),
        {[] { return static_cast<QObject*>(new F_Rob_Det); }, {QStringLiteral("Show")}});
    modMetod::registruj(
        QStringLiteral("F_Roba_Sel"),
        {[] { return static_cast<QObject*>(new F_Roba_Sel); }, {QStringLiteral("Show")}});
    modMetod::registruj(
        QStringLiteral("F_Rob_List"),
        {[] { return static_cast<QObject*>(new F_Rob_List); }, {QStringLiteral("Show")}});
}

}  // namespace masterdata::artikli

}  // namespace zorel
