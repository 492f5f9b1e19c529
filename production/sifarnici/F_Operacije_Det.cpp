/*
 * Builds the two-tab dialog for one operation and moves its data between the controls and the
 * database through op_. Procitaj fills the controls from op_.rsJedno, or from predlozi when there
 * is nothing to read; Snimi checks and converts the texts, then writes them with Dodaj or Izmeni
 * depending on EditMod. A successful add sets Op_Id and EditMod and calls Procitaj again, so the
 * same dialog carries on as a change dialog. The phase grid does not wait for Snimi: its buttons
 * write straight away under the current Op_Id, and napuniFaze then reads the links again.
 */
#include "production/sifarnici/F_Operacije_Det.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "production/Redovi.h"
#include "production/sifarnici/Sifarnici.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovOperacijeDet = QStringLiteral("Operacija");
// The proposed norm in predlozi and the stored one in Procitaj share this pattern, so both appear
// in the same form.
const QString kNorma = QStringLiteral("##,##0.00");

// Returns the widget with its own type, so creating, naming and assigning fit in one expression.
template <class W>
W* imenujOperacijeDet(W* w, const char* ime) {
    w->setObjectName(QLatin1String(ime));
    return w;
}

// Of_Id identifies the link between operation and phase, not the phase itself. The grid has no
// column for it, but napuniFaze and cmdBrisiFazu_Click look it up by name, so it must stay in this
// list.
QVector<PoljeDefinicija> poljaFaza() {
    return {{QStringLiteral("Of_Id"), AdoTip::adInteger, 4},
            {QStringLiteral("Fz_Red_Br"), AdoTip::adInteger, 4},
            {QStringLiteral("Fz_Naziv"), AdoTip::adVarWChar, 50}};
}

}  // namespace

F_Operacije_Det::F_Operacije_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Operacije_Det"), QStringLiteral(" Operacija"), parent) {
    // The numbers 3, 50 and 255 match the widths podaci in clsOperacije.cpp gives @Sifra, @Naziv
    // and @Opis; change them together.
    txtSifra = polje("txtSifra", 3);
    txtNaziv = polje("txtNaziv", 50);
    txtCena = polje("txtCena", 20);
    txtNorma = polje("txtNorma", 20);
    txtOpis = polje("txtOpis", 255);
    lblJm = new VezaPolje("lblJm", "cmdJm", {QStringLiteral("F_JM_Izbor"), "Jm_Id", "Jm_NAZIV"});
    connect(lblJm->dugme(), &QPushButton::clicked, this, &F_Operacije_Det::cmdJm_Click);
    chkFiksan = imenujOperacijeDet(new QCheckBox, "chkFiksan");
    RedoviForme r(frmOsn);
    r.red(QStringLiteral("Šifra:"), txtSifra);
    r.red(QStringLiteral("Naziv:"), txtNaziv);
    r.red(QStringLiteral("Jm:"), lblJm);
    r.red(QStringLiteral("Cena:"), txtCena);
    r.red(QStringLiteral("Fiksan trošak:"), chkFiksan);
    r.red(QStringLiteral("Norma:"), txtNorma, QStringLiteral("(na sat)"));
    r.red(QStringLiteral("Opis:"), txtOpis);
    r.zavrsi();

    auto* fazeStrana = imenujOperacijeDet(new QWidget, "frmFaze");
    grdFaze = imenujOperacijeDet(new QTableView, "grdFaze");
    // A view does not own its model, so the dialog is made its parent and frees it.
    faze_ = new RecordSetModel(this);
    grdFaze->setModel(faze_);
    grdFaze->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdFaze->setSelectionMode(QAbstractItemView::SingleSelection);
    grdFaze->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* cmdDodaj = imenujOperacijeDet(new QPushButton(QStringLiteral("Dodaj")), "cmdDodajFazu");
    auto* cmdBrisi = imenujOperacijeDet(new QPushButton(QStringLiteral("Briši")), "cmdBrisiFazu");
    // Push buttons in a dialog are auto-default in Qt, so without this Enter could press one of
    // these two, and both write at once.
    for (QPushButton* b : {cmdDodaj, cmdBrisi}) b->setAutoDefault(false);
    connect(cmdDodaj, &QPushButton::clicked, this, &F_Operacije_Det::cmdDodajFazu_Click);
    connect(cmdBrisi, &QPushButton::clicked, this, &F_Operacije_Det::cmdBrisiFazu_Click);
    auto* dugmad = new QVBoxLayout;
    dugmad->addWidget(cmdDodaj);
    dugmad->addWidget(cmdBrisi);
    dugmad->addStretch();
    auto* fl = new QHBoxLayout(fazeStrana);
    fl->addWidget(grdFaze, 1);
    fl->addLayout(dugmad);

    tabOperacija = imenujOperacijeDet(new QTabWidget, "tabOperacija");
    // The order of the tabs matters: Procitaj hides index 1 and Snimi switches to index 1, and
    // both mean the phases.
    tabOperacija->addTab(frmOsn, QStringLiteral("Osnovni podaci"));
    tabOperacija->addTab(fazeStrana, QStringLiteral("&Faze kojima pripada"));
    postaviTelo(tabOperacija);
}

// EditMod and Op_Id have to be set before the dialog is shown. Prikazi(2, 0) gives 0 when the user
// cancels; if the first save yields id 57 it gives 57, even when the dialog is closed afterwards
// without a second save.
int F_Operacije_Det::Prikazi(int editMod, int opId, QWidget* parent) {
    F_Operacije_Det det(parent);
    det.EditMod = editMod;
    det.Op_Id = opId;
    Modalno::PrikaziModalno(&det);
    return det.Op_Id;
}

// Serves an add and also a record that could not be read. The proposed code may be empty when no
// free one of three digits is left; Snimi then refuses to save until one is typed.
void F_Operacije_Det::predlozi() {
    txtSifra->setText(production::sifarnici::sledecaSifra(
        QStringLiteral("Operacije"), QStringLiteral("Op_Sifra"), 3, kNaslovOperacijeDet));
    lblJm->obrisi();
    txtNaziv->clear();
    txtOpis->clear();
    txtCena->setText(QStringLiteral("0"));
    chkFiksan->setChecked(false);
    txtNorma->setText(modRs::Formatiraj(0.0, kNorma));
}

void F_Operacije_Det::Procitaj() {
    // Evaluated afresh on each call: after an add Snimi comes back here with EditMod 1, and that
    // is what makes the phases tab appear.
    const bool dodavanje = EditMod == 2;
    tabOperacija->setTabVisible(1, !dodavanje);
    if (dodavanje) return predlozi();
    napuniFaze();
    op_.Vidi(Op_Id);
    const RecordSet& rs = op_.rsJedno;
    // A zero id, a recordset that did not open and one without rows are handled alike, so no field
    // is read from a missing record.
    if (Op_Id == 0 || !rs.IsOpen() || rs.Eof()) return predlozi();
    lblJm->postavi(rs.value(QStringLiteral("Jm_Id")),
                   DajTekstPolja(rs.value(QStringLiteral("Jm_Oznaka"))));
    txtSifra->setText(DajTekstPolja(rs.value(QStringLiteral("Op_Sifra"))));
    // Name and description pass through UnicodeUWin here and through WinUUnicode in Snimi; the two
    // conversions belong together. The code and the unit's label are used unconverted in both
    // directions.
    txtNaziv->setText(modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Op_NAZIV")))));
    txtCena->setText(DajBrojKaoTekstPolja(rs.value(QStringLiteral("Op_Cena"))));
    txtOpis->setText(modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Op_Opis")))));
    chkFiksan->setChecked(DajLogickoPolja(rs.value(QStringLiteral("Op_Fiksan"))));
    txtNorma->setText(
        modRs::Formatiraj(DajBrojPolja(rs.value(QStringLiteral("Op_Norma"))), kNorma));
}

// The operation's phases; the link `ofId` current when it is listed, else the last row.
void F_Operacije_Det::napuniFaze(int ofId) {
    op_.IzlistajFaze(Op_Id);
    faze_->postavi(production::prepisi(poljaFaza(), op_.rsFAZE));
    modRs::PostaviKolone(grdFaze, {{"Fz_Naziv", "Faza", 3500}});
    const int n = faze_->rowCount();
    if (n == 0) return;
    // With links 4, 9 and 12 in the grid, red starts at 2; ofId 9 moves it to 1, while ofId 0
    // skips the loop and leaves the last row selected.
    int red = n - 1;
    const int k = faze_->recordSet().indeksPolja(QStringLiteral("Of_Id"));
    for (int i = 0; ofId > 0 && i < n; ++i)
        if (faze_->index(i, k).data(Qt::EditRole).toInt() == ofId) red = i;
    grdFaze->selectRow(red);
}

void F_Operacije_Det::cmdJm_Click() { lblJm->izaberi(); }

void F_Operacije_Det::cmdDodajFazu_Click() {
    // The chooser is found by the name declared in Faze(), and its result is read as the property
    // Fz_Id, so both strings must match that declaration. A property that is missing or still 0
    // ends the action without a write.
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QStringLiteral("F_Faze_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    const int fzId = izbor->property("Fz_Id").toInt();
    if (fzId <= 0) return;
    // DodajFazu gives the id of the new link, which selects its row; a result of 0 falls back to
    // the last row.
    napuniFaze(op_.DodajFazu(Op_Id, fzId));
}

void F_Operacije_Det::cmdBrisiFazu_Click() {
    const QModelIndex i = grdFaze->currentIndex();
    // Covers an empty grid as well as one without a current row, so the index used below exists.
    if (faze_->rowCount() == 0 || !i.isValid()) return;
    const int k = faze_->recordSet().indeksPolja(QStringLiteral("Of_Id"));
    op_.BrisiFazu(faze_->index(i.row(), k).data(Qt::EditRole).toInt());
    // The links are read again rather than the row being taken out of the model, so the grid
    // follows the database whatever the delete returned.
    napuniFaze();
}

void F_Operacije_Det::Snimi() {
    const auto greska = [](const char* t) {
        modOpsti::PrikaziGresku(kNaslovOperacijeDet, QLatin1String(t));
    };
    // The checks run from here downwards; the first that fails shows its message and returns with
    // the dialog open and nothing written.
    const int jmId = lblJm->id();
    if (jmId <= 0) return greska("Jedinicu mere niste uneli !");
    if (txtSifra->text().trimmed().isEmpty()) return greska("[ifru niste uneli !");
    if (txtNaziv->text().trimmed().isEmpty()) return greska("Naziv niste uneli !");
    const QString cena = txtCena->text().trimmed(), norma = txtNorma->text().trimmed();
    // An empty price counts as 0 and passes, as does an empty norm below. Text that unos::Broj
    // cannot read gives an empty optional and stops the save, so *c and *n are dereferenced only
    // when they hold a value.
    const std::optional<double> c = cena.isEmpty() ? 0.0 : unos::Broj(cena);
    if (!c) return greska("Cena nije dobro une{ena !");
    const std::optional<double> n = norma.isEmpty() ? 0.0 : unos::Broj(norma);
    if (!n) return greska("Norma nije dobro une{ena !");
    const QString naziv = modFont::WinUUnicode(txtNaziv->text());
    const QString opis = modFont::WinUUnicode(txtOpis->text());
    if (EditMod == 2) {
        const int id = op_.Dodaj(jmId, txtSifra->text().trimmed(), naziv, *c, opis,
                                 chkFiksan->isChecked(), *n);
        // Only -1 gets a message here. Other results below 1, such as the 0 that Dodaj gives after
        // an error it has already reported, end quietly so the user is not told twice.
        if (id == -1) return greska("Greska pri unosu");
        if (id < 1) return;
        // Op_Id and EditMod come before Procitaj because it reads both; the switch to tab 1 comes
        // after it because Procitaj makes that tab visible.
        Op_Id = id;
        EditMod = 1;
        Procitaj();
        tabOperacija->setCurrentIndex(1);
        return;
    }
    if (!op_.Izmeni(Op_Id, jmId, txtSifra->text().trimmed(), naziv, *c, opis,
                    chkFiksan->isChecked(), *n))
        return greska("Greska pri unosu");
    accept();
}

}  // namespace zorel
