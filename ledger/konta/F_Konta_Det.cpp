/*
 * Shows one ledger account in three tabs: its own fields, its linked accounts and its AOP numbers.
 * EditMod steers everything: 0 is viewing, 2 is adding, and other values are editing. Procitaj
 * fills the form from Kon_Id, and Snimi checks and writes the fields of the first tab. Links and
 * AOP numbers do not wait for Snimi: each click or cell edit is passed on at once through cls_ or
 * aop_, and closing the dialog does not take it back. After adding, the dialog stays open in edit
 * mode, because the other two tabs need an account id.
 */
#include "ledger/konta/F_Konta_Det.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ledger/konta/F_Konta_Izbor.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
// The first title goes with refused input, the second with a failed write.
const QString kNaslovProvere = QStringLiteral("Konta");
const QString kNaslovKontaDet = QStringLiteral("Konto");
constexpr int kSirinaAOP = 8;  // AOP numbers of four digits and more are in use

// The AOP cell takes as many characters as the column holds.
class AOPDelegat : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* roditelj, const QStyleOptionViewItem& o,
                          const QModelIndex& i) const override {
        QWidget* w = QStyledItemDelegate::createEditor(roditelj, o, i);
        // Only a line edit has a length to limit; any other editor is passed through as the base
        // class made it.
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setMaxLength(kSirinaAOP);
        return w;
    }
};

QTableView* noviGrid(const char* ime, RecordSetModel* model) {
    auto* g = new QTableView;
    g->setObjectName(QLatin1String(ime));
    g->setModel(model);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

QPushButton* dugme(const char* ime, const char* tekst) {
    auto* b = new QPushButton(QString::fromUtf8(tekst));
    b->setObjectName(QLatin1String(ime));
    // Keeps Enter from pressing a focused button as a dialog's auto-default, since Enter means
    // save here.
    b->setAutoDefault(false);
    return b;
}

QWidget* karticaKontaDet(QTableView* grid, QPushButton* dodaj, QPushButton* brisi) {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->addWidget(grid);
    auto* d = new QHBoxLayout;
    d->addWidget(dodaj);
    d->addWidget(brisi);
    d->addStretch();
    l->addLayout(d);
    return w;
}

}  // namespace

// Builds the widgets and connects them but reads no data. The order in which the tabs are added
// matters: omoguciKartice and Snimi address them by index, 1 for linked accounts and 2 for AOP
// numbers.
F_Konta_Det::F_Konta_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Konta_Det"), QStringLiteral(" Konto"), parent) {
    auto* f = new QFormLayout(frmOsn);
    txtKonto = polje("txtKonto", 8);
    txtNaziv = polje("txtNaziv", 150);
    txtOpis = polje("txtOpis", 255);
    chkAktivan = new QCheckBox;
    chkAktivan->setObjectName(QStringLiteral("chkAktivan"));
    chkPasivan = new QCheckBox;
    chkPasivan->setObjectName(QStringLiteral("chkPasivan"));
    chkPLFLAnalitika = new QCheckBox;
    chkPLFLAnalitika->setObjectName(QStringLiteral("chkPLFLAnalitika"));
    f->addRow(QStringLiteral("Konto:"), txtKonto);
    f->addRow(QStringLiteral("Naziv:"), txtNaziv);
    f->addRow(QStringLiteral("Opis:"), txtOpis);
    f->addRow(QStringLiteral("Aktivan:"), chkAktivan);
    f->addRow(QStringLiteral("Pasivan:"), chkPasivan);
    auto* analitika = new QHBoxLayout;
    analitika->addWidget(chkPLFLAnalitika);
    analitika->addWidget(new QLabel(
        QStringLiteral("( pod tim kontom se posebno vodi analitika pravnih i fizičkih lica )")));
    analitika->addStretch();
    f->addRow(QStringLiteral("Analitika (pl/fl):"), analitika);

    modelVezana_ = new RecordSetModel(this);
    modelVezana_->setPrekidaci({QStringLiteral("Vk_Ista_Strana")});
    grdVezana = noviGrid("grdVezana", modelVezana_);
    grdVezana->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid has no editors, so a click on the flag's cell does the toggling; clicks in other
    // columns only select the row.
    connect(grdVezana, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (modelVezana_->imePolja(i.column())
                .compare(QLatin1String("Vk_Ista_Strana"), Qt::CaseInsensitive) == 0)
            IstaStrana_Click(i.row());
    });
    cmdDodajVezani = dugme("cmdDodajVezani", "Dodaj");
    cmdBrisiVezani = dugme("cmdBrisiVezani", "Bri\u0161i");
    connect(cmdDodajVezani, &QPushButton::clicked, this, &F_Konta_Det::cmdDodajVezani_Click);
    connect(cmdBrisiVezani, &QPushButton::clicked, this, &F_Konta_Det::cmdBrisiVezani_Click);

    modelAOP_ = new RecordSetModel(this);
    modelAOP_->setIzmenljivaPolja({QStringLiteral("Aop_Broj")});
    grdAOP = noviGrid("grdAOP", modelAOP_);
    // A view does not take ownership of its delegate, so the grid is given as its parent.
    grdAOP->setItemDelegate(new AOPDelegat(grdAOP));
    // A finished cell edit is saved straight away, with the text read back from the model.
    connect(modelAOP_, &RecordSetModel::izmenjeno, this, [this](int red, int kolona) {
        SnimiAOP(red, modelAOP_->index(red, kolona).data(Qt::EditRole).toString());
    });
    cmdDodajAOP = dugme("cmdDodajAOP", "Dodaj");
    cmdBrisiAOP = dugme("cmdBrisiAOP", "Bri\u0161i");
    connect(cmdDodajAOP, &QPushButton::clicked, this, &F_Konta_Det::cmdDodajAOP_Click);
    connect(cmdBrisiAOP, &QPushButton::clicked, this, &F_Konta_Det::cmdBrisiAOP_Click);

    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(frmOsn, QStringLiteral("Osnovni podaci"));
    SSTab1->addTab(karticaKontaDet(grdVezana, cmdDodajVezani, cmdBrisiVezani),
                   QStringLiteral("Vezana konta"));
    SSTab1->addTab(karticaKontaDet(grdAOP, cmdDodajAOP, cmdBrisiAOP), QStringLiteral("AOP-i"));
    postaviTelo(SSTab1);
}

// Runs the dialog modally and returns the account id it ends with: the new id after an account was
// added, otherwise the konId passed in.
int F_Konta_Det::Prikazi(int editMod, int konId, QWidget* parent) {
    F_Konta_Det f(parent);
    f.EditMod = editMod;
    f.Kon_Id = konId;
    Modalno::PrikaziModalno(&f);
    return f.Kon_Id;
}

// Mode 2 disables both list tabs, as there is no account to attach rows to yet. Mode 0 leaves them
// open for reading but disables their buttons and the AOP cell editing.
void F_Konta_Det::omoguciKartice() {
    const bool dodavanje = EditMod == 2;
    SSTab1->setTabEnabled(1, !dodavanje);
    SSTab1->setTabEnabled(2, !dodavanje);
    const bool izmena = EditMod != 0 && !dodavanje;
    for (QPushButton* b : {cmdDodajVezani, cmdBrisiVezani, cmdDodajAOP, cmdBrisiAOP})
        b->setEnabled(izmena);
    grdAOP->setEditTriggers(izmena ? QAbstractItemView::DoubleClicked |
                                         QAbstractItemView::EditKeyPressed |
                                         QAbstractItemView::AnyKeyPressed
                                   : QAbstractItemView::NoEditTriggers);
}

void F_Konta_Det::Procitaj() {
    // Called on each read, because Snimi changes EditMod while the dialog is open.
    omoguciKartice();
    txtKonto->clear();
    txtNaziv->clear();
    txtOpis->clear();
    for (QCheckBox* c : {chkAktivan, chkPasivan, chkPLFLAnalitika}) c->setChecked(false);
    // A new account has nothing to read, so both grids get an empty set instead of rows left from
    // an earlier account.
    if (EditMod == 2 || Kon_Id == 0) {
        modelVezana_->postavi(RecordSet());
        modelAOP_->postavi(RecordSet());
        return;
    }
    if (cls_.Vidi(Kon_Id) && cls_.rsJedno.RecordCount() > 0) {
        RecordSet& r = cls_.rsJedno;
        r.MoveFirst();
        txtKonto->setText(DajTekstPolja(r.value(QStringLiteral("Kon_Konto"))));
        txtNaziv->setText(
            modFont::UnicodeUWin(DajTekstPolja(r.value(QStringLiteral("Kon_Naziv")))));
        txtOpis->setText(modFont::UnicodeUWin(DajTekstPolja(r.value(QStringLiteral("Kon_Opis")))));
        chkAktivan->setChecked(DajLogickoPolja(r.value(QStringLiteral("Kon_Aktivan"))));
        chkPasivan->setChecked(DajLogickoPolja(r.value(QStringLiteral("Kon_Pasivan"))));
        chkPLFLAnalitika->setChecked(
            DajLogickoPolja(r.value(QStringLiteral("Kon_PLFL_Analitika"))));
    }
    ucitajVezana();
    ucitajAOPe();
}

// Rereads the links from the database after every change and puts the selection on the first row;
// a caller that wants another row selects it afterwards.
void F_Konta_Det::ucitajVezana() {
    cls_.IzlistajVezanaKonta(Kon_Id);
    modelVezana_->postavi(cls_.rsLista);
    modRs::PostaviKolone(grdVezana,
                         {{QStringLiteral("Kon_Konto"), QStringLiteral("Konto"), 1200},
                          {QStringLiteral("Kon_Naziv"), QStringLiteral("Naziv konta"), 3500},
                          {QStringLiteral("Vk_Ista_Strana"), QStringLiteral("Ista strana"), 1000}});
    lista::PostaviRed(grdVezana, 0);
}

void F_Konta_Det::ucitajAOPe() {
    // The dialog's own set: the number column as wide as the table's.
    RecordSet rs =
        RecordSet::napravi({{QStringLiteral("Aop_Id"), AdoTip::adInteger, 4},
                            {QStringLiteral("Aop_Broj"), AdoTip::adVarWChar, kSirinaAOP}});
    // The field count is checked before columns are read by name. When nothing can be read, the
    // grid still gets a set with both columns and no rows.
    if (aop_.Izlistaj(Kon_Id) && aop_.rsLista.FieldCount() > 0)
        for (aop_.rsLista.MoveFirst(); !aop_.rsLista.Eof(); aop_.rsLista.MoveNext())
            rs.dodajRed({aop_.rsLista.value(QStringLiteral("Aop_Id")),
                         aop_.rsLista.value(QStringLiteral("Aop_Broj"))});
    rs.zavrsiUcitavanje();
    modelAOP_->postavi(rs);
    modRs::PostaviKolone(grdAOP, {{QStringLiteral("Aop_Broj"), QStringLiteral("AOP"), 1200}});
    lista::PostaviRed(grdAOP, 0);
}

// Turns a grid row into the id held in the named column. A row out of range or a missing column
// gives 0, which the callers take as nothing to do, so they can pass -1 when no row is current.
int F_Konta_Det::idReda(const RecordSetModel* m, const QTableView* g, int red,
                        const char* polje) const {
    if (red < 0 || red >= m->rowCount()) return 0;
    const int k = m->recordSet().indeksPolja(QLatin1String(polje));
    return k < 0 ? 0 : lista::Vrednost(g, red, k).toInt();
}

namespace {
// Moves only in an open set that has rows, so an empty or closed one comes back as it is.
RecordSet naPrvom(RecordSet rs) {
    if (rs.IsOpen() && rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}
}  // namespace

RecordSet F_Konta_Det::vezana() const { return naPrvom(modelVezana_->recordSet()); }
RecordSet F_Konta_Det::aopi() const { return naPrvom(modelAOP_->recordSet()); }

void F_Konta_Det::cmdDodajVezani_Click() {
    if (Kon_Id <= 0) return;
    IzborOkvir izbor(F_Konta_Izbor(), this);
    Modalno::PrikaziModalno(&izbor);
    // The picker's choice comes back as a property of the frame. If none was set, the value
    // converts to 0 and no link is made.
    const int vezani = izbor.property("Kon_Id").toInt();
    if (vezani <= 0) return;
    // A new link takes the opposite side until its flag is toggled.
    cls_.DodajVezaniKonto(Kon_Id, vezani, false);
    ucitajVezana();
}

void F_Konta_Det::cmdBrisiVezani_Click() {
    const QModelIndex i = grdVezana->currentIndex();
    const int vkId = idReda(modelVezana_, grdVezana, i.isValid() ? i.row() : -1, "Vk_Id");
    if (vkId <= 0) return;
    cls_.BrisiVezanKonto(vkId);
    ucitajVezana();
}

void F_Konta_Det::IstaStrana_Click(int red) {
    // Needed here because a click on the cell arrives in view mode too; disabled buttons and edit
    // triggers do not stop it.
    if (EditMod == 0) return;
    const int vkId = idReda(modelVezana_, grdVezana, red, "Vk_Id");
    if (vkId <= 0) return;
    const int k = modelVezana_->recordSet().indeksPolja(QStringLiteral("Vk_Ista_Strana"));
    // The new value is the opposite of what the grid shows, not of a fresh read.
    cls_.IzmeniVezaniKonto(vkId, !DajLogickoPolja(lista::Vrednost(grdVezana, red, k)));
    ucitajVezana();
    // The reload has moved the selection to the first row; this returns it to the toggled one.
    lista::PostaviRed(grdVezana, red);
}

void F_Konta_Det::cmdDodajAOP_Click() {
    if (Kon_Id <= 0) return;
    // The row is stored at once with a placeholder text, which the user then overwrites in the
    // cell; that edit goes to SnimiAOP.
    aop_.Dodaj(Kon_Id, QStringLiteral("xxx"));
    ucitajAOPe();
    lista::PostaviRed(grdAOP, modelAOP_->rowCount() - 1);
}

void F_Konta_Det::cmdBrisiAOP_Click() {
    const QModelIndex i = grdAOP->currentIndex();
    const int aopId = idReda(modelAOP_, grdAOP, i.isValid() ? i.row() : -1, "Aop_Id");
    if (aopId <= 0) return;
    aop_.Brisi(aopId);
    ucitajAOPe();
}

void F_Konta_Det::SnimiAOP(int red, const QString& broj) {
    const int aopId = idReda(modelAOP_, grdAOP, red, "Aop_Id");
    // The cut to eight characters repeats the editor's limit for text that reaches the model
    // another way.
    if (aopId > 0) aop_.Izmeni(aopId, broj.left(kSirinaAOP));
}

void F_Konta_Det::keyPressEvent(QKeyEvent* e) {
    // Enter saves, except in the description box.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && EditMod != 0) {
        // In the description box Enter does nothing here, yet it is still kept from the base
        // class. In view mode it goes to the base class as usual.
        if (focusWidget() != txtOpis) Snimi();
        return;
    }
    Detalj::keyPressEvent(e);
}

// Checks run before any write, and the first one that fails shows its message and leaves the
// dialog open with the input intact.
void F_Konta_Det::Snimi() {
    // Returns nothing, so a check can report and leave in one return statement.
    const auto greska = [](const QString& naslov, const char* tekst) {
        modOpsti::PrikaziGresku(naslov, QString::fromUtf8(tekst));
    };
    const QString konto = txtKonto->text();
    if (konto.isEmpty()) return greska(kNaslovProvere, "Konto niste uneli !");
    if (txtNaziv->text().isEmpty()) return greska(kNaslovProvere, "Naziv niste uneli !");
    const int postojeci = cls_.DajId(konto);
    // The account may keep its own number: when editing id 12, a lookup that gives 12 passes,
    // while 15 means another account has it.
    if (postojeci >= 1 && postojeci != Kon_Id) return greska(kNaslovProvere, "Konto ve} postoji !");
    const QString naziv = modFont::WinUUnicode(txtNaziv->text());
    const QString opis = modFont::WinUUnicode(txtOpis->text());
    const bool a = chkAktivan->isChecked(), p = chkPasivan->isChecked(),
               plfl = chkPLFLAnalitika->isChecked();
    if (EditMod == 2) {
        const int id = cls_.Dodaj(konto, naziv, opis, a, p, plfl, false);
        if (id == -1) return greska(kNaslovKontaDet, "Greska pri unosu");
        if (id < 1) return;
        // The id and the mode must be set before Procitaj, which in mode 2 would blank the form
        // and keep the list tabs disabled. The dialog then moves on to the linked accounts.
        Kon_Id = id;
        EditMod = 1;
        Procitaj();
        SSTab1->setCurrentIndex(1);
        return;
    }
    if (!cls_.Izmeni(Kon_Id, konto, naziv, opis, a, p, plfl))
        return greska(kNaslovKontaDet, "Greska pri unosu");
    // Only a successful edit closes the dialog.
    accept();
}

}  // namespace zorel
