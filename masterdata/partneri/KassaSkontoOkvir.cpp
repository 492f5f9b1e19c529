/*
 * Shows the cash-discount rules of one owner (a partner, an invoice or the firm itself) in an
 * editable grid and adds, changes and deletes them through UslugeKasse. The owner is chosen by one
 * of the three setters, which end in Napuni; it copies the service's rows into rs_, and vezi binds
 * that copy to the model and the grid. An edit travels back through the model's izmenjeno signal
 * to sacuvaj, and after every write the list is read again, so rs_ and its row numbers last only
 * until the next Napuni. farm_ decides which columns show and whether a new rule asks for a group
 * or an article.
 */
#include "masterdata/partneri/KassaSkontoOkvir.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "masterdata/klasifikacija/clsGrp.h"
#include "masterdata/partneri/UslugeKasse.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/GridKolone.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovPoruke = QStringLiteral("Kassas konto");
const QString kNaslovListeKassaSkontoOkvir = QStringLiteral("Uslovi pla}anja - kassas konto");
// The goods type whose groups the rules are given for.
constexpr int kTipRobe = 13;

const QString kKskId = QStringLiteral("Ksk_Id");
const QString kGrupa = QStringLiteral("Grp_Naziv");
const QString kRoba = QStringLiteral("Rob_Naziv");
const QString kZaValutu = QStringLiteral("Ksk_Za_Valutu");
const QString kOd = QStringLiteral("Ksk_Rok_Od");
const QString kDo = QStringLiteral("Ksk_Rok_Do");
const QString kProcenat = QStringLiteral("Ksk_Procenat");

// Napuni appends its rows as plain value lists in exactly this field order, so a field added or
// moved here must be added or moved there too.
RecordSet noviSkupKassaSkontoOkvir() {
    return RecordSet::napravi({{kKskId, AdoTip::adInteger, 4},
                               {kGrupa, AdoTip::adVarWChar, 100},
                               {kRoba, AdoTip::adVarWChar, 200},
                               {kZaValutu, AdoTip::adBoolean, 1},
                               {kOd, AdoTip::adInteger, 4},
                               {kDo, AdoTip::adInteger, 4},
                               {kProcenat, AdoTip::adDouble, 8}});
}

QPushButton* dugmeKassaSkontoOkvir(QWidget* roditelj, const char* ime, const QString& tekst) {
    auto* b = new QPushButton(tekst, roditelj);
    b->setObjectName(QLatin1String(ime));
    return b;
}

// The number dialog with this caption and line above the input; 0 when left or not a number.
double brojKassaSkontoOkvir(const QString& naslov, const QString& tekst) {
    // The dialog object is reached by reference rather than created here, so both texts are set on
    // each call. A dialog that was left and a typed 0 give the same result, which the caller takes
    // as a reason to stop.
    izbori::Broj& b = izbori::broj();
    b.Caption = naslov;
    b.strNaslov = tekst;
    izbori::Prikazi(b);
    return b.Izbor ? b.dblBroj : 0;
}

}  // namespace

KassaSkontoOkvir::KassaSkontoOkvir(QWidget* parent)
    : QGroupBox(QStringLiteral("Kassa skonto"), parent) {
    setObjectName(QStringLiteral("frmKassasKonto"));
    // Read before the buttons are set up and before the first vezi, since both depend on it.
    farm_ = sesija().strVrstaDelatnosti == QLatin1String("FARM");

    cmdStampa = dugmeKassaSkontoOkvir(this, "cmdStampa", QStringLiteral("Štampa"));
    cmdExcel = dugmeKassaSkontoOkvir(this, "cmdExcel", QStringLiteral("Excel"));
    cmdFormirajKassu = dugmeKassaSkontoOkvir(this, "cmdFormirajKassu", QStringLiteral("Formiraj"));
    cmdDodajKassu = dugmeKassaSkontoOkvir(this, "cmdDodajKassu", QStringLiteral("Dodaj"));
    cmdBrisiKassu = dugmeKassaSkontoOkvir(this, "cmdBrisiKassu", QStringLiteral("Briši"));
    cmdFormirajKassu->setVisible(farm_);

    model_ = new RecordSetModel(this);
    // Only the two day limits and the percentage can be typed; the flag is switched as a toggle,
    // and group and article are fixed once the rule exists.
    model_->setIzmenljivaPolja({kOd, kDo, kProcenat});
    model_->setPrekidaci({kZaValutu});
    grdKassasKonto = forma::gridListe("grdKassasKonto", model_, false);

    auto* dugmad = new QHBoxLayout;
    for (QPushButton* b : {cmdStampa, cmdExcel, cmdFormirajKassu, cmdDodajKassu, cmdBrisiKassu})
        dugmad->addWidget(b);
    dugmad->addStretch();
    auto* l = new QVBoxLayout(this);
    l->addLayout(dugmad);
    l->addWidget(grdKassasKonto, 1);

    connect(cmdStampa, &QPushButton::clicked, this, [this] { cmdStampa_Click(); });
    connect(cmdExcel, &QPushButton::clicked, this, [this] { cmdExcel_Click(); });
    connect(cmdFormirajKassu, &QPushButton::clicked, this, [this] { cmdFormirajKassu_Click(); });
    connect(cmdDodajKassu, &QPushButton::clicked, this, [this] { cmdDodajKassu_Click(); });
    connect(cmdBrisiKassu, &QPushButton::clicked, this, [this] { cmdBrisiKassu_Click(); });
    // A click on the "Za valutu" cell is its cell button.
    connect(grdKassasKonto, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        // The column is recognised by its field name, so the check does not depend on the position
        // of the column.
        if (model_->imePolja(i.column()).compare(kZaValutu, Qt::CaseInsensitive) != 0) return;
        // The button handler works on the current cell, so the clicked one has to become current
        // first.
        grdKassasKonto->setCurrentIndex(i);
        grdKassasKonto_ButtonClick();
    });
    connect(model_, &RecordSetModel::izmenjeno, this, [this](int red, int kolona) {
        grdKassasKonto->setCurrentIndex(model_->index(red, kolona));
        RecordSet tekuci = rs_;
        tekuci.setBookmark(model_->bookmark(red));
        // The id is taken before Napuni, which replaces rs_ and may put the rule on another row;
        // afterwards only the id can find it again.
        const int kskId = tekuci.value(kKskId).toInt();
        sacuvaj(tekuci);
        Napuni();
        // A changed flag leaves the list on its first row, an edited cell on the same rule.
        if (model_->imePolja(kolona).compare(kZaValutu, Qt::CaseInsensitive) != 0)
            postaviTekuci(kskId);
    });

    // No owner is set yet. An empty set is bound all the same, so that the columns are laid out
    // and field lookups on rs_ work before the first Napuni.
    setEnabled(false);
    rs_ = noviSkupKassaSkontoOkvir();
    vezi();
}

void KassaSkontoOkvir::postaviPlId(int plId) {
    plId_ = plId > 0 ? plId : 0;
    setEnabled(plId_ > 0);
    Napuni();
}

// The partner id is cleared because both ids go to the service together when rules are read or
// added. An id of 0 or less is stored as 0 and leaves the frame disabled and empty.
void KassaSkontoOkvir::postaviZirId(int zirId) {
    plId_ = 0;
    zirId_ = zirId > 0 ? zirId : 0;
    for (QPushButton* b : {cmdStampa, cmdExcel, cmdFormirajKassu}) b->hide();
    setEnabled(zirId_ > 0);
    Napuni();
}

// Both ids become 0 and firma_ alone marks the owner as present. farm_ has to change before
// Napuni, because vezi picks the columns by it.
void KassaSkontoOkvir::postaviFirmu() {
    plId_ = zirId_ = 0;
    firma_ = true;
    // No group or article: the firm's rules are columns and adds of the other kinds.
    farm_ = false;
    for (QPushButton* b : {cmdStampa, cmdExcel, cmdFormirajKassu}) b->hide();
    setEnabled(true);
    Napuni();
}

void KassaSkontoOkvir::Napuni() {
    RecordSet rs = noviSkupKassaSkontoOkvir();
    // With both ids 0 the service call is the one used for the firm's own rules, so it must not be
    // made while no owner is set; the list then stays empty.
    if (vlasnik()) {
        RecordSet izvor = UslugeKasse::IzlistajKasse(sesija().lngKomId, plId_, zirId_);
        if (izvor.IsOpen())
            for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext())
                rs.dodajRed({izvor.value(kKskId),
                             DajTekstPolja(izvor.value(QStringLiteral("Grp_NAZIV"))),
                             DajTekstPolja(izvor.value(QStringLiteral("Rob_NAZIV"))),
                             DajLogickoPolja(izvor.value(kZaValutu)), izvor.value(kOd),
                             izvor.value(kDo), izvor.value(kProcenat)});
    }
    rs.zavrsiUcitavanje();
    rs.setSort(kGrupa);
    if (rs.RecordCount() > 0) rs.MoveFirst();
    // The set is replaced only after it is filled and sorted, and the grid must be bound again at
    // once, as the model still holds the previous one.
    rs_ = rs;
    vezi();
}

// Has to run after each replacement of rs_. The columns for group and article and the one for the
// flag exclude each other through farm_.
void KassaSkontoOkvir::vezi() {
    model_->postavi(rs_);
    modRs::PostaviKolone(grdKassasKonto, {{kGrupa, QStringLiteral("Grupa"), 2400, farm_},
                                          {kRoba, QStringLiteral("Roba"), 2400, farm_},
                                          {kZaValutu, QStringLiteral("Za valutu"), 1000, !farm_},
                                          {kOd, QStringLiteral("Od (dana)"), 1000},
                                          {kDo, QStringLiteral("Do (dana)"), 1000},
                                          {kProcenat, QStringLiteral("Procenat"), 1100, true,
                                           modRs::Poravnanje::Desno, QStringLiteral("##,##0.00")}});
    if (model_->rowCount() > 0)
        grdKassasKonto->setCurrentIndex(model_->index(0, rs_.indeksPolja(kOd)));
}

int KassaSkontoOkvir::tekuciKskId() const {
    const QModelIndex i = grdKassasKonto->currentIndex();
    // Callers treat 0 as no rule, so an empty list must not reach the lookup below.
    if (!i.isValid() || model_->rowCount() == 0) return 0;
    return model_->index(i.row(), rs_.indeksPolja(kKskId)).data(Qt::EditRole).toInt();
}

// When no row has this id, for example after the rule was deleted, the current cell stays where
// vezi put it.
void KassaSkontoOkvir::postaviTekuci(int kskId) {
    const int k = rs_.indeksPolja(kKskId);
    for (int r = 0; r < model_->rowCount(); ++r)
        if (model_->index(r, k).data(Qt::EditRole).toInt() == kskId)
            return grdKassasKonto->setCurrentIndex(model_->index(r, rs_.indeksPolja(kOd)));
}

// Sends all four editable values even if one cell changed, so the record must stand on the edited
// row. The rule's group and article are not part of the call.
void KassaSkontoOkvir::sacuvaj(RecordSet& red) {
    UslugeKasse::IzmeniKassu(red.value(kKskId).toInt(), DajLogickoPolja(red.value(kZaValutu)),
                             int(DajBrojPolja(red.value(kOd))), int(DajBrojPolja(red.value(kDo))),
                             DajBrojPolja(red.value(kProcenat)));
}

// Periodi(3, 10) gives 0..10, 11..20 and 21..30: the first range starts at day 0 and is one day
// longer, and each later one starts the day after the previous end. The length is not checked
// here; the caller passes only values above 0.
std::vector<std::pair<int, int>> KassaSkontoOkvir::Periodi(int n, int l) {
    std::vector<std::pair<int, int>> p{{0, l}};
    for (int i = 2; i <= n; ++i) p.emplace_back((i - 1) * l + 1, i * l);
    return p;
}

void KassaSkontoOkvir::cmdDodajKassu_Click() {
    if (!vlasnik()) return;
    int grpId = 0;
    int robId = 0;
    if (farm_) {
        // The group chooser comes first, and the article chooser opens only if no group was
        // picked, so a rule gets one or the other. The pointer keeps the chooser alive after it
        // closes, while its Grp_Id is read.
        if (std::unique_ptr<QObject> izbor =
                sifarnici::napraviIzbor(QStringLiteral("F_Grp_Izbor"))) {
            izbor->setProperty("Tr_Id", kTipRobe);
            Modalno::PrikaziModalno(izbor.get());
            grpId = izbor->property("Grp_Id").toInt();
        } else {
            modMetod::MeniNijeDefinisan();
        }
        if (grpId <= 0) {
            grpId = 0;
            robId = qMax(0, F_Roba_Izbor::Izaberi().Rob_Id);
        }
        // In "FARM" a rule needs a group or an article; leaving both choosers adds nothing.
        if (grpId == 0 && robId == 0) return;
    }
    // The flag starts as true for an invoice or the firm outside "FARM" and as false for a
    // partner. Days and percentage start at 0 and are then typed into the grid.
    UslugeKasse::DodajKassu(plId_, zirId_, grpId, robId, (zirId_ > 0 || firma_) && !farm_, 0, 0, 0);
    Napuni();
}

void KassaSkontoOkvir::cmdBrisiKassu_Click() {
    if (!vlasnik() || model_->rowCount() == 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovPoruke, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!UslugeKasse::BrisiKassu(tekuciKskId()))
        modOpsti::PrikaziGresku(kNaslovPoruke, QStringLiteral("Neuspe{no brisanje"));
    // Runs after a failed delete as well, so the list shows what is really stored.
    Napuni();
}

void KassaSkontoOkvir::cmdFormirajKassu_Click() {
    // Repeats the conditions for the button, as the method is public and can be called without it.
    if (plId_ <= 0 || !farm_) return;
    // Rounded to the nearest whole number, with halves going to the even one by default: 2.5
    // becomes 2 and 3.5 becomes 4. A negative count passes the check below and gives a single
    // period.
    const int n = int(std::nearbyint(
        brojKassaSkontoOkvir(QStringLiteral("Broj perioda"), QStringLiteral("Broj perioda"))));
    if (n == 0) return;
    // The fraction is cut off, not rounded: 30.9 gives 30, and 0.9 gives 0, which ends the action.
    const int l = int(std::trunc(
        brojKassaSkontoOkvir(QStringLiteral("Duzina perioda"), QStringLiteral("Du`ina perioda"))));
    // A negative length would give ranges running backwards.
    if (l <= 0) return;

    // The groups that already have a rule of this firm for this partner are skipped.
    QSet<int> saPravilima;
    // One existing rule is enough to skip the whole group, whatever its days. A second run
    // therefore adds periods only to groups still without rules and leaves the others unchanged,
    // even with another period length.
    RecordSet pravila = UslugeKasse::IzlistajKasse(sesija().lngKomId, plId_, 0);
    if (pravila.IsOpen())
        for (pravila.MoveFirst(); !pravila.Eof(); pravila.MoveNext())
            if (const int g = int(DajBrojPolja(pravila.value(QStringLiteral("Grp_Id")))); g > 0)
                saPravilima.insert(g);

    clsGrp grupe;
    grupe.NapuniListu({.trId = kTipRobe});
    if (grupe.rsLista.IsOpen()) {
        // Each remaining group gets the same periods with percentage 0: 4 groups and 3 periods
        // make 12 rules.
        const auto periodi = Periodi(n, l);
        for (grupe.rsLista.MoveFirst(); !grupe.rsLista.Eof(); grupe.rsLista.MoveNext()) {
            const int grpId = grupe.rsLista.value(QStringLiteral("Grp_Id")).toInt();
            if (grpId <= 0 || saPravilima.contains(grpId)) continue;
            for (const auto& [od, do_] : periodi)
                UslugeKasse::DodajKassu(plId_, 0, grpId, 0, false, od, do_, 0);
        }
    }
    Napuni();
}

// The name is asked for at the moment of printing or exporting, so it follows the card's present
// content; without a provider it stays empty.
RecordSet KassaSkontoOkvir::labele() const {
    RecordSet l = modStampa::NoviRsLabele();
    l.dodajRed({1, QStringLiteral("Pravno lice:"), naziv_ ? naziv_() : QString()});
    l.zavrsiUcitavanje();
    return l;
}

void KassaSkontoOkvir::cmdStampa_Click() {
    if (rs_.RecordCount() == 0) return;
    bool imaRobu = false;
    // The search for an article runs on a clone, so the position of rs_ is not moved by it.
    RecordSet r = rs_.Clone();
    for (r.MoveFirst(); !r.Eof(); r.MoveNext())
        if (!DajTekstPolja(r.value(kRoba)).trimmed().isEmpty()) imaRobu = true;
    const QString izostavi = imaRobu ? kOd : kOd + QLatin1Char(',') + kRoba;
    RecordSet lab = labele();
    modStampa::ParametriListe p;
    p.naslov = kNaslovListeKassaSkontoOkvir;
    p.labele = lab;
    p.izostavi = izostavi;
    modStampa::StampajListu(rs_, grdKassasKonto, p);
    // The list itself was handed to the print, not a clone, so it is put back on its first row and
    // bound to the grid again. The check at the top ensures that there is a first row.
    rs_.MoveFirst();
    vezi();
}

void KassaSkontoOkvir::cmdExcel_Click() {
    if (rs_.RecordCount() == 0) return;
    // A failed export is reported here and goes no further, so the steps after the block still
    // restore the list and the grid.
    try {
        modExcel::IzveziListu(rs_, modRs::Kolone(grdKassasKonto),
                              modFont::WinUUnicode(modFont::YuUWin(kNaslovListeKassaSkontoOkvir)),
                              labele());
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("F_PL_Det"), QStringLiteral("cmdExcel_Click"));
    }
    rs_.MoveFirst();
    vezi();
}

// Follows the same path as the izmenjeno handler, but for the current cell: id first, then save,
// read again and find the rule by its id.
void KassaSkontoOkvir::grdKassasKonto_AfterEdit() {
    const QModelIndex i = grdKassasKonto->currentIndex();
    if (!i.isValid() || model_->rowCount() == 0) return;
    const int kskId = tekuciKskId();
    RecordSet tekuci = rs_;
    tekuci.setBookmark(model_->bookmark(i.row()));
    sacuvaj(tekuci);
    Napuni();
    postaviTekuci(kskId);
}

// The izmenjeno handler reads the list again during the switch, so the index taken here must not
// be used afterwards.
void KassaSkontoOkvir::grdKassasKonto_ButtonClick() {
    const QModelIndex i = grdKassasKonto->currentIndex();
    if (!i.isValid() || model_->rowCount() == 0) return;
    // The model flips the flag (Null counts as false) and announces it; the row is saved there.
    model_->prebaci(model_->index(i.row(), rs_.indeksPolja(kZaValutu)));
}

}  // namespace zorel
