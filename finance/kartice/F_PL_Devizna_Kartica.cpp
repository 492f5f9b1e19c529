/*
 * Shows a partner's foreign currency card: a register of documents, with a second grid of totals
 * under it. The selection (partner, kind of card, year) is a base shared by the dialog and the
 * card; it is copied into the dialog before it opens and back only when the choice is confirmed.
 * The first Show() asks for it, Selekcija() asks again later and reloads. Lista() then turns it
 * into both grids and the status texts, and printing uses the rows in the grid with the totals
 * kept from the last load.
 */
#include "finance/kartice/F_PL_Devizna_Kartica.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "finance/kartice/rptPLStanje.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "ui/IzborOkvir.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include "data/Tekst.h"

namespace zorel {
namespace {

// The format also decides the alignment: one that begins with '#' goes to the right, while dates
// and columns without a format keep the general one. format may be empty but not null, as its
// first character is read.
modRs::KolonaGrida kol(const char* polje, const char* naslov, int sirina, const char* format = "") {
    return {s(polje),
            s(naslov),
            sirina,
            true,
            format[0] == '#' ? modRs::Poravnanje::Desno : modRs::Poravnanje::Opste,
            s(format)};
}

modRs::KoloneGrida kolone() {
    return {kol("Datum", "Datum", 1000, "dd.MM.yyyy"),
            kol("Opis", "Doku  ment", 700),
            kol("Red_Br", "Rbr.  dok", 600),
            kol("Br_Dok", "Broj  dok.", 1100),
            kol("Val_Oznaka", "Valuta", 600),
            kol("Duguje_Dev", "Duguje  (dev)", 1300, "##,##0.00"),
            kol("Potrazuje_Dev", "Potra`uje  (dev)", 1300, "##,##0.00"),
            kol("Kurs", "Kurs", 1000, "##,##0.0000"),
            kol("Kursna_Razlika", "Kursna razlika", 1200, "##,##0.0000"),
            kol("Duguje_Din", "Duguje  (din)", 1300, "##,##0.00"),
            kol("Potrazuje_Din", "Potra`uje  (din)", 1300, "##,##0.00")};
}

QRadioButton* opcijaPLDeviznaKartica(const char* ime, const QString& tekst) {
    auto* o = new QRadioButton(tekst);
    o->setObjectName(QLatin1String(ime));
    return o;
}

}  // namespace

// ---- selection

F_PL_Devizna_Kartica_Sel::F_PL_Devizna_Kartica_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(s("F_PL_Devizna_Kartica_Sel"));
    setWindowTitle(s(" Stanje poslovnih partnera - selekcija"));
    lblPL = new QLabel;
    lblPL->setObjectName(s("lblPL"));
    auto* cmdPL = new QPushButton(s("..."));
    cmdPL->setObjectName(s("cmdPL"));
    optKupci = opcijaPLDeviznaKartica("optKupci", s("Kupac"));
    optDobavljaci = opcijaPLDeviznaKartica("optDobavljaci", QStringLiteral("Dobavljač"));
    optZbirno = opcijaPLDeviznaKartica("optZbirno", QStringLiteral("I kupac i dobavljač"));
    auto* g = new QButtonGroup(this);
    for (QRadioButton* o : {optKupci, optDobavljaci, optZbirno}) g->addButton(o);
    cmbGodina = new QComboBox;
    cmbGodina->setObjectName(s("cmbGodina"));
    cmbGodina->addItem(s("Sve godine"));
    const int godina = Sat::danas().year();
    // Offers the current year and the ten before it, so in 2024 the list runs from 2014 to 2024.
    for (int y = godina - 10; y <= godina; ++y) cmbGodina->addItem(QString::number(y));
    auto* cmdOdaberi = new QPushButton(s("Selektuj"));
    cmdOdaberi->setObjectName(s("cmdOdaberi"));
    auto* cmdOdustani = new QPushButton(s("Odustani"));
    cmdOdustani->setObjectName(s("cmdOdustani"));
    auto* okvir = new QWidget;
    RedoviForme r(okvir);
    auto* partner = new QWidget;
    auto* h = new QHBoxLayout(partner);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(lblPL, 1);
    h->addWidget(cmdPL);
    r.red(s("Poslovni partner:"), partner);
    r.red(QString(), optKupci);
    r.red(QString(), optDobavljaci);
    r.red(QString(), optZbirno);
    r.red(s("Godina:"), cmbGodina);
    r.zavrsi();
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdOdaberi);
    dugmad->addWidget(cmdOdustani);
    auto* l = new QVBoxLayout(this);
    l->addWidget(okvir);
    l->addLayout(dugmad);
    connect(cmdPL, &QPushButton::clicked, this, &F_PL_Devizna_Kartica_Sel::cmdPL_Click);
    connect(cmdOdaberi, &QPushButton::clicked, this, &F_PL_Devizna_Kartica_Sel::cmdOdaberi_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &F_PL_Devizna_Kartica_Sel::cmdOdustani_Click);
    modForm::PodesiIzgled(this, true);
}

// Fills the controls from the selection fields, so the caller must copy the selection in first.
// blnIzbor starts as false, and closing the dialog straight away therefore counts as no choice.
void F_PL_Devizna_Kartica_Sel::Ucitaj() {
    blnIzbor = false;
    // A year of 1949 or less, which includes the 0 used for no year, is shown as all years.
    cmbGodina->setCurrentText(lngGodina > 1949 ? QString::number(lngGodina) : s("Sve godine"));
    optKupci->setChecked(strTip == QLatin1String("kupci"));
    optDobavljaci->setChecked(strTip == QLatin1String("dobavljaci"));
    optZbirno->setChecked(strTip == QLatin1String("zbirno"));
    // tag_ has two forms. A partner that came in with the selection is kept as a bare number, such
    // as "15", while one picked in this dialog gets a prefix, "PL15" or "FL15". cmdOdaberi_Click()
    // uses the prefix to see whether the ids and names have to be replaced. Empty means there is
    // no partner yet.
    tag_.clear();
    if (lngPlId > 0) {
        tag_ = QString::number(lngPlId);
        lblPL->setText(strPlNaziv);
    } else if (lngFlId > 0) {
        tag_ = QString::number(lngFlId);
        lblPL->setText(strFlNaziv);
    }
}

void F_PL_Devizna_Kartica_Sel::cmdPL_Click() {
    UlazIzboraPLFL u;
    u.bytIno = 1;
    const RezultatIzboraPLFL r = F_PLFL_Izbor::Izaberi(u);
    // Pl_Id is tested first and wins if both are set. With neither set nothing was picked, and the
    // previous partner stays.
    if (r.Pl_Id > 0)
        tag_ = s("PL") + QString::number(r.Pl_Id);
    else if (r.Fl_Id > 0)
        tag_ = s("FL") + QString::number(r.Fl_Id);
    else
        return;
    // This text is more than a label: on confirmation it is stored as the partner's name, so the
    // place becomes part of the name shown in the status panel and on the print.
    lblPL->setText(r.Naziv + s(", ") + r.MES_NAZIV);
}

void F_PL_Devizna_Kartica_Sel::cmdOdaberi_Click() {
    blnIzbor = true;
    // Without a partner the dialog simply stays open.
    if (tag_.isEmpty() || tag_ == QLatin1String("0")) return;
    if (optKupci->isChecked()) strTip = s("kupci");
    if (optDobavljaci->isChecked()) strTip = s("dobavljaci");
    if (optZbirno->isChecked()) strTip = s("zbirno");
    bool broj = false;
    // "Sve godine" does not parse as a number, so it becomes 0, the value Lista() shows as all
    // years.
    const int g = cmbGodina->currentText().toInt(&broj);
    lngGodina = broj ? g : 0;
    // "PL15" gives lngPlId 15 and clears the other kind, so after a new pick only one of the two
    // ids is positive. A bare "15" matches neither branch and leaves the ids and names as they
    // came in.
    if (tag_.startsWith(QLatin1String("PL"))) {
        lngPlId = tag_.mid(2).toInt();
        strPlNaziv = lblPL->text();
        lngFlId = 0;
        strFlNaziv.clear();
    } else if (tag_.startsWith(QLatin1String("FL"))) {
        lngFlId = tag_.mid(2).toInt();
        strFlNaziv = lblPL->text();
        lngPlId = 0;
        strPlNaziv.clear();
    }
    accept();
}

// Clears only the dialog's own copy of strTip. The card keeps its value, because it copies the
// selection back only when blnIzbor is true.
void F_PL_Devizna_Kartica_Sel::cmdOdustani_Click() {
    blnIzbor = false;
    strTip.clear();
    reject();
}

// ---- card

F_PL_Devizna_Kartica::F_PL_Devizna_Kartica(QWidget* parent)
    : Registar(
          {.ime = s("F_PL_Devizna_Kartica"),
           .naslov = s("Pravna lica - finansijska kartica"),
           .kolone = kolone(),
           .filteri = {s("Opis"), s("Br_Dok")},
           .bezPraznog = s("opis"),
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Selekcija"), s("Filter"),
                      s("Stampa"), s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")},
           .izborKolona = false},
          parent) {
    // Panel2 and the Selekcija action are looked up by name among what Registar has built, and
    // either may be missing; hence the null checks here and in Lista().
    panel2_ = findChild<QLabel*>(s("Panel2"));
    panel3_ = panelStatusa("Panel3");
    panel4_ = panelStatusa("Panel4");
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, &F_PL_Devizna_Kartica::Selekcija);
    grid()->horizontalHeader()->setSectionsClickable(false);
    modelZbira_ = new RecordSetModel(this);
    grdZbir_ = new QTableView(this);
    grdZbir_->setObjectName(s("grdZbir"));
    grdZbir_->setModel(modelZbira_);
    grdZbir_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QMenu* pl = meniNaTraci("mnuPL", "Pravna lica..");
    QMenu* izvoz = pl->addMenu(s("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    stavkaMenija(izvoz, "mnuWord", "U Word");
    stavkaMenija(
        pl, "mnuStampa", "Stampa", [this] { Stampaj(); }, PravoKomande::Stampa);
    stavkaMenija(
        pl, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKartica", "Finansijska kartica partnera");
    izlazNaTraci();
}

// Only the first call asks for a selection. otvorena_ is set before the dialog opens, so another
// Show() arriving while it is up does not ask a second time.
void F_PL_Devizna_Kartica::Show() {
    if (!otvorena_) {
        otvorena_ = true;
        // Gives the dialog a known kind, so that one of its three options is already checked.
        if (strTip.isEmpty()) strTip = s("zbirno");
        F_PL_Devizna_Kartica_Sel sel(this);
        // The cast limits the assignment to the shared selection part; the widgets of the two
        // windows are not involved. The same is done in the other direction after the choice.
        static_cast<SelekcijaDevizneKartice&>(sel) = *this;
        sel.Ucitaj();
        Modalno::PrikaziModalno(&sel);
        if (!sel.blnIzbor) {
            // Cancelling the first selection ends the card before it is ever shown. It is deleted
            // through the event loop because this method is still running on it, so a caller must
            // not hold on to the pointer.
            close();
            deleteLater();
            return;
        }
        if (sel.lngPlId > 0 || sel.lngFlId > 0) static_cast<SelekcijaDevizneKartice&>(*this) = sel;
    }
    Registar::Show();
}

void F_PL_Devizna_Kartica::Selekcija() {
    F_PL_Devizna_Kartica_Sel sel(this);
    static_cast<SelekcijaDevizneKartice&>(sel) = *this;
    sel.Ucitaj();
    Modalno::PrikaziModalno(&sel);
    // blnIzbor alone does not prove there is a partner, as the dialog sets it before checking for
    // one; the ids are therefore tested too. On cancel the card stays as it was, unlike in Show().
    if (!sel.blnIzbor || (sel.lngPlId <= 0 && sel.lngFlId <= 0)) return;
    static_cast<SelekcijaDevizneKartice&>(*this) = sel;
    Ucitaj();
}

// One call produces the card rows and the totals together, so the two always come from the same
// selection. The rows are returned for the main grid; the totals are kept in zbir_ because
// Stampaj() needs them later.
RecordSet F_PL_Devizna_Kartica::Lista() {
    ListaDevizneKartice::Liste l =
        ListaDevizneKartice::Napravi(cls_, lngPlId, lngFlId, strTip, lngGodina);
    zbir_ = l.zbir;
    modelZbira_->postavi(zbir_);
    const char* naslovi[] = {"Valuta",         "Duguje (dev)", "Potra`uje (dev)", "Saldo (dev)",
                             "Kursna razlika", "Duguje (din)", "Potra`uje (din)", "Saldo (din)"};
    // The headings go by position, so they depend on the order of the eight fields in the totals.
    // They are set after each postavi(), once the model has its new columns.
    for (int i = 0; i < 8; ++i) modelZbira_->setHeaderData(i, Qt::Horizontal, s(naslovi[i]));
    // With no positive lngPlId the card is taken to be a person's, so the name comes from
    // strFlNaziv.
    if (panel2_)
        panel2_->setText(lngPlId < 1 ? s("Osoba: ") + strFlNaziv : s("Firma: ") + strPlNaziv);
    if (panel3_)
        panel3_->setText(strTip == QLatin1String("kupci") ? s("Kartica kupca")
                         : strTip == QLatin1String("dobavljaci")
                             ? QStringLiteral("Kartica dobavljača")
                             : s("Zbirna kartica"));
    if (panel4_)
        panel4_->setText(lngGodina == 0 ? s("Godina: < sve godine > ")
                                        : s("Godina: ") + QString::number(lngGodina));
    return l.kartica;
}

void F_PL_Devizna_Kartica::Vidi() {
    if (brojRedova() == 0) return;
    if (lngPlId > 0)
        IzborOkvir::prikaziKarticu(s("F_PL_Det"), "Pl_Id", 0, lngPlId);
    else if (lngFlId > 0)
        IzborOkvir::prikaziKarticu(s("F_FL_Det"), "Fl_Id", 0, lngFlId);
}

// The rows are taken as the grid shows them, while the totals are those of the last Lista(). A
// filter on the grid therefore narrows the printed rows but not the totals.
void F_PL_Devizna_Kartica::Stampaj() {
    if (brojRedova() == 0) return;
    Izv_Opsti::PrikaziIzvestaj(
        rptDeviznaKartica::Slozi(modRs::PrikazaniRedovi(grid()), zbir_, strTip,
                                 lngPlId > 0 ? strPlNaziv : strFlNaziv),
        modStampa::TrenutniStampac());
    Zadnji();
}

void F_PL_Devizna_Kartica::UExcel() {
    const QString naslov = strTip == QLatin1String("kupci") ? s("Kartica kupca - ") + strPlNaziv
                           : strTip == QLatin1String("dobavljaci")
                               ? QStringLiteral("Kartica dobavljača - ") + strPlNaziv
                               : QString();
    modExcel::IzveziListu(grid(), naslov);
}

// Registar has to lay out its grid first. Each resize then cuts the totals strip off that fresh
// height; without the base call the grid would get shorter every time.
void F_PL_Devizna_Kartica::resizeEvent(QResizeEvent* e) {
    Registar::resizeEvent(e);
    if (!grdZbir_) return;
    QTableView* g = grid();
    const int visina = modRs::uPiksele(1100);
    // The main grid keeps at least 60 pixels. If the strip takes 70, a grid of 400 becomes 330,
    // but one of 100 becomes 60 and not 30.
    g->resize(g->width(), qMax(60, g->height() - visina));
    grdZbir_->setGeometry(g->x(), g->geometry().bottom() + modRs::uPiksele(50), g->width(),
                          visina - modRs::uPiksele(50));
}

}  // namespace zorel
