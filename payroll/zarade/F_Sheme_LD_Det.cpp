/*
 * Runs the dialog for one payroll scheme element and, on a second tab, the payment accounts tied
 * to it. Prikazi sets the mode and the ids, shows the dialog modally and returns the element's id.
 * Procitaj fills the controls from shema_; Snimi checks them and writes them back. EditMod is 2
 * while adding and 1 while changing, and a successful add turns into a change because accounts
 * need the element's id. Account edits go straight through tekuciRacun_, apart from Snimi, and the
 * grid is then read again.
 */
#include "payroll/zarade/F_Sheme_LD_Det.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/PrimeniPravaPristupa.h"
#include "masterdata/partneri/F_PL_Izbor_PodVrste.h"
#include "masterdata/partneri/F_PL_Izbor_TR.h"
#include "payroll/zarade/ElementSheme.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/GridKolone.h"
#include "ui/forma/PoveziKontrole.h"
#include "ui/forma/RedoviForme.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
using payroll::ElementSheme;
using payroll::kElementSheme;
const QString kNaslovShemaDet = QStringLiteral("Shema");

const forma::PoljeForme kPoljaShemeDet[] = {
    {"txtNaziv", "Sop_Naziv", forma::Prikaz::SamoPrikaz},
    {"txtRedBr", "Broj"},
    {"txtProcenat", "Sop_Procenat"},
    {"chkAktivan", "Sop_Aktivan"},
    {"chkUnosiSe", "Sop_Unosi_Se"},
};

// Utr_Id, Vpr_Id and Tr_Id have no grid column but must stay in the set: the click and delete
// handlers take them from the chosen row.
const forma::PoljeKopije kPoljaUplatnih[] = {
    {"Utr_Id", AdoTip::adInteger, 4},
    {"Sop_Id", AdoTip::adInteger, 4},
    {"Vpr_Id", AdoTip::adInteger, 4},
    {"Tr_Id", AdoTip::adInteger, 4},
    {"Vpr_Naziv", AdoTip::adVarWChar, 100, "Vpr_NAZIV"},
    {"Tr_Broj", AdoTip::adVarWChar, 50},
    {"Utr_Osnivac", AdoTip::adBoolean, 1},
    {"Utr_Radnik", AdoTip::adBoolean, 1},
    {"Utr_Trudnica", AdoTip::adBoolean, 1},
    {"Utr_Bolovanje", AdoTip::adBoolean, 1},
};

using forma::Celija;
// Every column is locked; a click on any of them is the cell's button.
const forma::KolonaGrida kKoloneUplatnih[] = {
    {"Vpr_Naziv", "Vrsta preduze}a", Celija::Dugme},
    {"Tr_Broj", "Broj teku}eg ra~una", Celija::Dugme},
    {"Utr_Osnivac", "Za osniva~e", Celija::Dugme, true},
    {"Utr_Radnik", "Za radnike", Celija::Dugme, true},
    {"Utr_Trudnica", "Za trudnice", Celija::Dugme, true},
    {"Utr_Bolovanje", "Za bolovanje preko 30 dana", Celija::Dugme, true},
};
// sacuvajRacun passes these by index, so their order decides which argument of IzmeniUplatniRacun
// gets which flag. The click handler also uses the list to tell whether a flag column was hit.
const char* const kZastaviceUplatnih[] = {"Utr_Osnivac", "Utr_Radnik", "Utr_Trudnica",
                                          "Utr_Bolovanje"};

// A sub-kind of the legal persons' first kind (the enterprises); 0 or less when none was chosen.
int izaberiPodvrstu() {
    IzborOkvir podvrste(F_PL_Izbor_PodVrste());
    // The chooser is driven through dynamic properties: Vpl_Id goes in before it is shown and
    // Vpr_Id is read afterwards. A Vpr_Id that was not set is an invalid QVariant, which toInt
    // turns into 0.
    podvrste.setProperty("Vpl_Id", 1);
    Modalno::PrikaziModalno(&podvrste);
    return podvrste.property("Vpr_Id").toInt();
}

// Gives the stored flag, negated when its name equals obrnuto. With obrnuto "Utr_Radnik" and a
// stored true, that flag comes back false and the other three as stored; QString() matches none of
// them.
bool zastavica(const RecordSet& red, const char* polje, const QString& obrnuto) {
    const bool v = DajLogickoPolja(red.value(QLatin1String(polje)));
    return obrnuto == QLatin1String(polje) ? !v : v;
}

}  // namespace

F_Sheme_LD_Det::F_Sheme_LD_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Sheme_LD_Det"), QStringLiteral(" Element sheme obracuna plata"),
             parent) {
    txtNaziv = polje("txtNaziv", 70);
    txtRedBr = polje("txtRedBr", 10);
    txtProcenat = polje("txtProcenat", 20);
    chkAktivan = new QCheckBox;
    // Has to equal the name in kPoljaShemeDet, which knows the control by this text alone.
    chkAktivan->setObjectName(QStringLiteral("chkAktivan"));
    chkUnosiSe = new QCheckBox;
    chkUnosiSe->setObjectName(QStringLiteral("chkUnosiSe"));
    RedoviForme f(frmOsn);
    f.red(QStringLiteral("Naziv:"), txtNaziv);
    f.red(QStringLiteral("Redni broj:"), txtRedBr);
    f.red(QStringLiteral("Procenat:"), txtProcenat);
    f.red(QStringLiteral("Aktivan:"), chkAktivan);
    f.red(QStringLiteral("Unosi se:"), chkUnosiSe);
    f.zavrsi();

    racuni_ = new RecordSetModel(this);
    grdRacuni =
        forma::napraviGrid("grdRacuni", racuni_, kKoloneUplatnih, QAbstractItemView::SelectRows);
    // The column index is turned into a field name, so the handler does not depend on the order of
    // the columns.
    connect(grdRacuni, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        grdRacuni_ButtonClick(i.row(), racuni_->imePolja(i.column()));
    });
    cmdDodaj = new QPushButton(QStringLiteral("Dodaj"));
    cmdDodaj->setObjectName(QStringLiteral("cmdDodaj"));
    cmdBrisi = new QPushButton(QStringLiteral("Briši"));
    cmdBrisi->setObjectName(QStringLiteral("cmdBrisi"));
    connect(cmdDodaj, &QPushButton::clicked, this, [this] { cmdDodaj_Click(); });
    connect(cmdBrisi, &QPushButton::clicked, this, [this] { cmdBrisi_Click(); });
    auto* racuni = new QWidget;
    auto* l = new QVBoxLayout(racuni);
    l->addWidget(grdRacuni);
    auto* d = new QHBoxLayout;
    d->addStretch();
    d->addWidget(cmdDodaj);
    d->addWidget(cmdBrisi);
    l->addLayout(d);

    auto* osnovni = new QWidget;
    (new QVBoxLayout(osnovni))->addWidget(frmOsn);
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The order of the tabs matters: Procitaj and Snimi address the accounts tab by index 1.
    SSTab1->addTab(osnovni, QStringLiteral("Osnovni podaci"));
    SSTab1->addTab(racuni, QStringLiteral("Uplatni računi"));
    postaviTelo(SSTab1);
}

// The result is read from the dialog's own field, which Snimi overwrites after an add. Opened with
// 0 and saved as 57, it returns 57, however the dialog is closed later; without a successful add
// the id passed in comes back.
int F_Sheme_LD_Det::Prikazi(int editMod, int sopId, int sopIdRoditelj, QWidget* parent) {
    F_Sheme_LD_Det det(parent);
    det.EditMod = editMod;
    det.Sop_Id = sopId;
    det.Sop_Id_Roditelj = sopIdRoditelj;
    Modalno::PrikaziModalno(&det);
    return det.Sop_Id;
}

// Add: empty texts, both boxes ticked, no accounts until the element is saved.
void F_Sheme_LD_Det::Procitaj() {
    SSTab1->setTabEnabled(1, EditMod != 2);
    if (EditMod == 2) {
        forma::prikazi(*this, kPoljaShemeDet, kElementSheme, ElementSheme{});
        // The default element holds 0 for the number and the percentage, so both boxes are cleared
        // after the fill and the user starts from empty ones.
        txtRedBr->clear();
        txtProcenat->clear();
        racuni_->postavi(RecordSet());
        return;
    }
    shema_.Vidi(Sop_Id);
    const RecordSet& rs = shema_.rsJedan;
    if (!rs.IsOpen() || rs.Eof()) return;
    // The stored parent replaces the one given by the caller, so Snimi chooses between order and
    // sub-order by the element's real place in the scheme.
    Sop_Id_Roditelj = int(DajBrojPolja0(rs.value(QStringLiteral("Sop_Id_Roditelj"))));
    forma::prikazi(*this, kPoljaShemeDet, kElementSheme, zapis::izReda(rs, kElementSheme), &rs);
    napuniRacune();
}

// The checks work on the raw text and stop at the first failure with one message, leaving the
// dialog open. The percentage may stay empty; the name and the number may not.
void F_Sheme_LD_Det::Snimi() {
    if (txtNaziv->text().trimmed().isEmpty())
        return modOpsti::PrikaziGresku(kNaslovShemaDet, QStringLiteral("Naziv niste uneli !"));
    const QString broj = txtRedBr->text().trimmed();
    if (broj.isEmpty())
        return modOpsti::PrikaziGresku(kNaslovShemaDet, QStringLiteral("Redni broj niste uneli !"));
    if (!JeCeoBroj(broj))
        return modOpsti::PrikaziGresku(kNaslovShemaDet,
                                       QStringLiteral("Redni broj niste dobro uneli !"));
    // A typed 0 counts as not entered. The test comes after JeCeoBroj, so the conversion gets text
    // already known to be a whole number.
    if (TekstUCeoBroj(broj) == 0)
        return modOpsti::PrikaziGresku(kNaslovShemaDet, QStringLiteral("Redni broj niste uneli !"));
    const QString procenat = txtProcenat->text().trimmed();
    if (!procenat.isEmpty() && !JeBroj(procenat))
        return modOpsti::PrikaziGresku(kNaslovShemaDet,
                                       QStringLiteral("Procenat nije dobro une{en !"));
    ElementSheme z;
    forma::procitaj(*this, kPoljaShemeDet, kElementSheme, z);
    // The one number: a sub-order below a parent, an order at the top level.
    const bool dete = Sop_Id_Roditelj > 0;
    // The unused one of the pair is sent as 0: the number 3 gives order 0 and sub-order 3 below a
    // parent, order 3 and sub-order 0 at the top level.
    const int rbr = dete ? 0 : z.intBroj, podRbr = dete ? z.intBroj : 0;
    if (EditMod == 2) {
        const int id = shema_.Dodaj(rbr, podRbr, z.strNaziv, z.dblProcenat, z.blnAktivan,
                                    z.blnUnosiSe, Sop_Id_Roditelj);
        if (id == -1)
            return modOpsti::PrikaziGresku(kNaslovShemaDet, QStringLiteral("Greska pri unosu"));
        // Other results below 1 end the save without a message, with the dialog still in add mode.
        if (id < 1) return;
        // Both fields must be set before Procitaj, which reads the element by Sop_Id and enables
        // the accounts tab only when EditMod is not 2. The dialog stays open on that tab so that
        // accounts can follow.
        Sop_Id = id;
        EditMod = 1;
        Procitaj();
        zapamtiPolja();
        SSTab1->setCurrentIndex(1);
    } else if (EditMod == 1) {
        // Here -1 is the result that closes the dialog, while from Dodaj the same value is
        // reported as an error. Any other result leaves the dialog open.
        if (shema_.Izmeni(Sop_Id, rbr, podRbr, z.strNaziv, z.dblProcenat, z.blnAktivan,
                          z.blnUnosiSe) == -1)
            accept();
    }
}

void F_Sheme_LD_Det::napuniRacune() {
    tekuciRacun_.IzlistajUplatneRacune(Sop_Id);
    racuni_->postavi(forma::prepisi(tekuciRacun_.rsLista, kPoljaUplatnih));
}

void F_Sheme_LD_Det::cmdDodaj_Click() {
    // An account can be tied only to a saved element, and doing so counts as changing that
    // element, hence the right to change rather than to add.
    if (Sop_Id <= 0 || !modOpsti::ProveriPravo(PravoKomande::Izmeni)) return;
    // Both choices are made before anything is written, so giving up either one leaves the
    // accounts as they were.
    const int vprId = izaberiPodvrstu();
    if (vprId < 1) return;
    const F_PL_Izbor_TR::Rezultat tr =
        F_PL_Izbor_TR::Izaberi({.strFilter = QStringLiteral(" Tr_Broj Like '840%'")});
    if (tr.Tr_Id < 1) return;
    tekuciRacun_.DodajUplatniRacun(Sop_Id, vprId, tr.Tr_Id);
    napuniRacune();
}

// Without a question.
void F_Sheme_LD_Det::cmdBrisi_Click() {
    const QModelIndex i = grdRacuni->currentIndex();
    if (racuni_->rowCount() == 0 || !modOpsti::ProveriPravo(PravoKomande::Izmeni)) return;
    RecordSet rs = racuni_->recordSet();
    // With no current cell the first row is taken; the row count tested above guarantees that it
    // exists.
    rs.setBookmark(racuni_->bookmark(i.isValid() ? i.row() : 0));
    tekuciRacun_.BrisiUplatniRacun(rs.value(QStringLiteral("Utr_Id")).toInt());
    napuniRacune();
}

// Writes the complete account row, so a caller that changes one value passes the others as they
// stand. The element is the dialog's Sop_Id, not a value from the row.
bool F_Sheme_LD_Det::sacuvajRacun(const RecordSet& red, int vprId, int trId,
                                  const QString& obrnuto) {
    return tekuciRacun_.IzmeniUplatniRacun(red.value(QStringLiteral("Utr_Id")).toInt(), Sop_Id,
                                           vprId, trId,
                                           zastavica(red, kZastaviceUplatnih[0], obrnuto),
                                           zastavica(red, kZastaviceUplatnih[1], obrnuto),
                                           zastavica(red, kZastaviceUplatnih[2], obrnuto),
                                           zastavica(red, kZastaviceUplatnih[3], obrnuto));
}

// The sub-kind and the account through their choosers, a flag inverted; the grid read again.
void F_Sheme_LD_Det::grdRacuni_ButtonClick(int red, const QString& polje) {
    if (red < 0 || red >= racuni_->rowCount() || !modOpsti::ProveriPravo(PravoKomande::Izmeni))
        return;
    RecordSet rs = racuni_->recordSet();
    rs.setBookmark(racuni_->bookmark(red));
    // Both references are read before the branches because each save sends the two together, also
    // when just a flag changes.
    const int vprId = int(DajBrojPolja0(rs.value(QStringLiteral("Vpr_Id"))));
    const int trId = int(DajBrojPolja0(rs.value(QStringLiteral("Tr_Id"))));
    if (polje == QLatin1String("Vpr_Naziv")) {
        const int novi = izaberiPodvrstu();
        if (novi > 0) sacuvajRacun(rs, novi, trId, QString());
    } else if (polje == QLatin1String("Tr_Broj")) {
        const F_PL_Izbor_TR::Rezultat tr = F_PL_Izbor_TR::Izaberi();
        if (tr.Tr_Id > 0) sacuvajRacun(rs, vprId, tr.Tr_Id, QString());
    } else {
        // The names in the list differ, so one click inverts at most one flag; a field outside the
        // list saves nothing.
        for (const char* z : kZastaviceUplatnih)
            if (polje == QLatin1String(z)) sacuvajRacun(rs, vprId, trId, polje);
    }
    // Runs after a cancelled choice too, which merely shows the stored rows again.
    napuniRacune();
}

}  // namespace zorel
