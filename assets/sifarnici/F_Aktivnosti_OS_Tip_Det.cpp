/*
 * Shows and stores one activity type: its name, its flags and the status changes it allows. The
 * constructor builds both tabs, Procitaj fills them according to EditMod, and Snimi writes the
 * name and flags. Status changes take another path: the two buttons write them at once and then
 * reload the grid, independently of Snimi. They need a stored type, so a new one is saved first
 * and the dialog then turns itself into change mode.
 */
#include "assets/sifarnici/F_Aktivnosti_OS_Tip_Det.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovTipa = QStringLiteral("Tip aktivnosti");

// The object name and the caption of one flag's check box.
struct OznakaTipa {
    const char* kontrola;
    const char* natpis;
};
// The position is the link between a caption, its box in chk_, its column in koloneOznaka() and
// its place in Oznake. Reordering one of them alone would store a flag under another's column.
const std::array<OznakaTipa, 7> kOznakeTipa{{
    {"chkSmanjujeKolicinu", "Smanjuje količinu:"},
    {"chkPovecavaKolicinu", "Povećava količinu:"},
    {"chkNabavnaVrednost", "Povećava/smanjuje nabavnu vrednost:"},
    {"chkOtpisanaVrednost", "Povećava/smanjuje otpisanu vrednost:"},
    {"chkTrenutnaVrednost", "Povećava/smanjuje trenutnu vrednost:"},
    {"chkAmortizacija",
     "Pre izvršenja ove aktivnosti treba izvršiti amortizaciju pojedinačnog osnovnog sredstva:"},
    {"chkPoreski", "Utiče na poreski obračun:"},
}};

// The fields of the grid's own record set. Mps_Id has to stay first, because the selection and the
// delete read the id from column 0.
QVector<PoljeDefinicija> poljaPromena() {
    return {{QStringLiteral("Mps_Id"), AdoTip::adInteger, 4},
            {QStringLiteral("Stos_Id_Izvor"), AdoTip::adInteger, 4},
            {QStringLiteral("Stos_Id_Ponor"), AdoTip::adInteger, 4},
            {QStringLiteral("Naziv_Izvora"), AdoTip::adVarWChar, 70},
            {QStringLiteral("Naziv_Ponora"), AdoTip::adVarWChar, 70}};
}

// The chosen status's id through F_Status_OS_Izbor; 0 when none was chosen.
int izaberiStatus() {
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QStringLiteral("F_Status_OS_Izbor"));
    if (!izbor) {
        modMetod::MeniNijeDefinisan();
        return 0;
    }
    Modalno::PrikaziModalno(izbor.get());
    // Read after the dialog has closed, which is why the unique_ptr holds it until here. A dialog
    // closed without a choice, or one lacking the property, gives 0.
    return izbor->property("Stos_Id").toInt();
}

}  // namespace

F_Aktivnosti_OS_Tip_Det::F_Aktivnosti_OS_Tip_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Aktivnosti_OS_Tip_Det"), kNaslovTipa, parent) {
    txtNaziv = polje("txtNaziv", 70);
    RedoviForme r(frmOsn);
    r.red(QStringLiteral("Naziv:"), txtNaziv);
    for (size_t i = 0; i < chk_.size(); ++i) {
        chk_[i] = new QCheckBox;
        chk_[i]->setObjectName(QLatin1String(kOznakeTipa[i].kontrola));
        // The captions hold letters beyond Latin-1 and are read as UTF-8, unlike the plain object
        // names above.
        r.red(QString::fromUtf8(kOznakeTipa[i].natpis), chk_[i]);
    }
    r.zavrsi();

    auto* strana = new QWidget;
    strana->setObjectName(QStringLiteral("frmPromene"));
    grdRacuni = new QTableView;
    grdRacuni->setObjectName(QStringLiteral("grdRacuni"));
    promene_ = new RecordSetModel(this);
    grdRacuni->setModel(promene_);
    grdRacuni->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRacuni->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRacuni->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* cmdDodaj = new QPushButton(QStringLiteral("Dodaj"));
    cmdDodaj->setObjectName(QStringLiteral("cmdDodaj"));
    auto* cmdBrisi = new QPushButton(QStringLiteral("Briši"));
    cmdBrisi->setObjectName(QStringLiteral("cmdBrisi"));
    // Push buttons in a dialog are auto-default in Qt; without this, Enter could press one of them
    // and add or delete a status change.
    for (QPushButton* b : {cmdDodaj, cmdBrisi}) b->setAutoDefault(false);
    connect(cmdDodaj, &QPushButton::clicked, this, &F_Aktivnosti_OS_Tip_Det::cmdDodaj_Click);
    connect(cmdBrisi, &QPushButton::clicked, this, &F_Aktivnosti_OS_Tip_Det::cmdBrisi_Click);
    auto* dugmad = new QVBoxLayout;
    dugmad->addWidget(cmdDodaj);
    dugmad->addWidget(cmdBrisi);
    dugmad->addStretch();
    auto* l = new QHBoxLayout(strana);
    l->addWidget(grdRacuni, 1);
    l->addLayout(dugmad);

    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(frmOsn, QStringLiteral("Tip aktivnosti"));
    // Procitaj hides and Snimi opens this tab by its index 1, so the order of the tabs matters.
    SSTab1->addTab(strana, QStringLiteral("Moguće promene statusa"));
    postaviTelo(SSTab1);
}

// The result tells how the dialog ended: 0 after a saved change, the new id when a new type was
// saved once and the dialog then closed, and the id passed in when nothing was saved.
int F_Aktivnosti_OS_Tip_Det::Prikazi(int editMod, int taosId, QWidget* parent) {
    F_Aktivnosti_OS_Tip_Det det(parent);
    det.EditMod = editMod;
    det.Taos_Id = taosId;
    Modalno::PrikaziModalno(&det);
    return det.Taos_Id;
}

void F_Aktivnosti_OS_Tip_Det::Procitaj() {
    // Shown again first, because Snimi calls this a second time after a new type's first save,
    // when the tab is still hidden.
    SSTab1->setTabVisible(1, true);
    txtNaziv->clear();
    for (QCheckBox* c : chk_) c->setChecked(false);
    if (EditMod == 2) {
        SSTab1->setTabVisible(1, false);
        return;
    }
    // Runs before the check of the id, so the grid has its columns even when there is no type to
    // read.
    NapuniMogucePromene();
    if (Taos_Id <= 0) return;
    cls_.Vidi(Taos_Id);
    const RecordSet& rs = cls_.rsJedno;
    // When the type can't be read, the name and flags stay cleared as set above.
    if (!rs.IsOpen() || rs.Eof()) return;
    // The name is converted for display here and converted back by WinUUnicode in Snimi, so the
    // two calls belong together.
    txtNaziv->setText(modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Taos_Naziv")))));
    for (size_t i = 0; i < chk_.size(); ++i)
        chk_[i]->setChecked(
            DajLogickoPolja(rs.value(QLatin1String(clsTipAktivnostiOS::koloneOznaka()[i]))));
}

// The type's status changes; the change `mpsId` current when listed, else the first row.
void F_Aktivnosti_OS_Tip_Det::NapuniMogucePromene(int mpsId) {
    cls_.IzlistajMogucePromeneStatusa(Taos_Id);
    const QVector<PoljeDefinicija> polja = poljaPromena();
    // The rows are copied into a set with a fixed field order, so the id is in column 0 whatever
    // order the procedure returns. A field missing from its result becomes null, and a list that
    // isn't open leaves the grid empty.
    RecordSet rs = RecordSet::napravi(polja);
    RecordSet izvor = cls_.rsLista;
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
            rs.AddNew();
            for (int i = 0; i < polja.size(); ++i)
                rs.setValue(i, izvor.indeksPolja(polja[i].ime) >= 0 ? izvor.value(polja[i].ime)
                                                                    : QVariant());
            rs.Update();
        }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    promene_->postavi(rs);
    modRs::PostaviKolone(
        grdRacuni, {{"Naziv_Izvora", "Iz statusa", 2500}, {"Naziv_Ponora", "U status", 2500}});
    const int n = promene_->rowCount();
    if (n == 0) return;
    int red = 0;
    // With ids 4, 7 and 9 and mpsId 7 the loop ends with row 1. For mpsId 0 it does not run at
    // all.
    for (int i = 0; mpsId > 0 && i < n; ++i)
        if (promene_->index(i, 0).data(Qt::EditRole).toInt() == mpsId) red = i;
    grdRacuni->selectRow(red);
}

void F_Aktivnosti_OS_Tip_Det::cmdDodaj_Click() {
    // A status change is stored under the type's id, so there is nothing to attach it to before
    // the type is saved.
    if (Taos_Id <= 0) return;
    const int izvor = izaberiStatus();
    // Leaving either choice empty ends the step before anything is written.
    if (izvor < 1) return;
    const int ponor = izaberiStatus();
    if (ponor < 1) return;
    const int mps = cls_.DodajMogucuPromenuStatusa(Taos_Id, izvor, ponor);
    // The grid is reloaded only when a row was added, with that row selected.
    if (mps >= 1) NapuniMogucePromene(mps);
}

void F_Aktivnosti_OS_Tip_Det::cmdBrisi_Click() {
    const QModelIndex i = grdRacuni->currentIndex();
    if (promene_->rowCount() == 0 || !i.isValid()) return;
    // The id is taken from the model before the reload below replaces its rows.
    cls_.BrisiMogucuPromenuStatusa(promene_->index(i.row(), 0).data(Qt::EditRole).toInt());
    NapuniMogucePromene();
}

clsTipAktivnostiOS::Oznake F_Aktivnosti_OS_Tip_Det::oznake() const {
    clsTipAktivnostiOS::Oznake o{};
    for (size_t i = 0; i < chk_.size(); ++i) o[i] = chk_[i]->isChecked();
    return o;
}

void F_Aktivnosti_OS_Tip_Det::Snimi() {
    // A name of spaces alone counts as empty; otherwise the text goes on as typed, outer spaces
    // included.
    if (txtNaziv->text().trimmed().isEmpty())
        return modOpsti::PrikaziGresku(kNaslovTipa, QStringLiteral("Naziv niste uneli !"));
    const QString naziv = modFont::WinUUnicode(txtNaziv->text());
    if (EditMod == 2) {
        const int id = cls_.Dodaj(naziv, oznake());
        // Only -1 gets a message here. Other results below 1 leave the dialog open with the
        // entries as they are.
        if (id == -1)
            return modOpsti::PrikaziGresku(kNaslovTipa, QStringLiteral("Greska pri unosu"));
        if (id < 1) return;
        // The id and the mode have to be set before Procitaj. Still in mode 2 it would clear the
        // form and hide the second tab instead of reading the stored type.
        Taos_Id = id;
        EditMod = 1;
        Procitaj();
        // Possible only now that Procitaj has made the tab visible.
        SSTab1->setCurrentIndex(1);
        zapamtiPolja();
        return;
    }
    // A failed change keeps the dialog open with the user's entries.
    if (!cls_.Izmeni(Taos_Id, naziv, oznake())) return;
    Taos_Id = 0;
    accept();
}

}  // namespace zorel
