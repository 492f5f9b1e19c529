/*
 * Runs the modal dialog that creates, changes or shows one work order with its operation and
 * material lines. Prikazi sets the mode (0 view, 1 change, 2 new), the order and its posted state
 * before showing, since the first show triggers Ucitaj and then otvori, which fills the fields,
 * grids and values. Fields pass between widgets and data through the kRadniNalogBraven mapping,
 * while database work on the order and its lines goes through rn_. Lines refer to a stored order,
 * so a new order must be saved before the second tab opens; that save turns the dialog to change
 * mode and reads it again. The enabled state of the third tab doubles as the sign that the shown
 * values are current, and cmdSnimi_Click uses it to choose between closing and rereading.
 */
#include "production/nalozi/F_RN_Kratki_Braven_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "production/nalozi/RadniNalog.h"
#include "production/sifarnici/F_Operacije_Izbor.h"
#include "stock/izbor/F_Slg_Izbor_Za_MLP.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "ui/Aplikacija.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>
#include "data/Tekst.h"
#include "ui/forma/UrednikCelija.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslov = QStringLiteral("Radni nalog");
const QString kVrednost = QStringLiteral("##,##0.0000");

// Returns the widget with its own type, so creation, naming and assignment fit in one expression.
// The grids' names also become part of the action names built in the constructor.
template <class T>
T* imenuj(T* w, const char* ime) {
    w->setObjectName(QLatin1String(ime));
    return w;
}

// Builds the empty record set of one grid, for operations or materials. napuniGridove fills it by
// asking the order's line list for each field by name, so a field added here must be called the
// same there.
RecordSet noviSkup(bool operacije) {
    using namespace AdoTip;
    QVector<PoljeDefinicija> p{{s("Snl_Id"), adInteger, 4},
                               {s("Rob_Id"), adInteger, 4},
                               {s("Op_Id"), adInteger, 4},
                               {s("Snl_Red_Br"), adInteger, 4}};
    // The material row carries its location because stavkaIzmenjena writes it back with a typed
    // quantity or price; an operation is written with location 0.
    if (!operacije) p.push_back({s("Zlg_Id"), adInteger, 4});
    p.push_back({s("Op_Naziv"), adVarWChar, 70});
    p.push_back({s("Rob_Naziv"), adVarWChar, 70});
    if (operacije) {
        p.push_back({s("Op_Jm"), adVarWChar, 5});
        p.push_back({s("Fl_Naziv"), adVarWChar, 70});
    } else {
        p.push_back({s("Zlg_Naziv"), adVarWChar, 70});
        p.push_back({s("Rob_Jm"), adVarWChar, 15});
    }
    for (const char* b : {"Snl_Kolicina", "Snl_Cena", "Snl_Vrednost"})
        p.push_back({s(b), adDouble, 8});
    p.push_back({s("Snl_Datum"), adDate, 8});
    return RecordSet::napravi(p);
}

modRs::KolonaGrida broj(const char* polje, const char* naslov, const char* format) {
    return {s(polje), s(naslov), 1100, true, modRs::Poravnanje::Desno, s(format)};
}

const modRs::KoloneGrida& koloneOp() {
    // Built once and returned by reference. The names differ in letter case from the record set's
    // (OP_NAZIV against Op_Naziv), which is why DugmeCelije compares field names without regard to
    // case.
    static const modRs::KoloneGrida k{
        {s("Snl_Red_Br"), s("Rbr"), 500},
        {s("OP_NAZIV"), s("IZVR[ENE operacije"), 2800},
        broj("Snl_KOLICINA", "Koli~ina", "##,##0.00"),
        {s("Op_Jm"), s("Jm"), 500},
        broj("Snl_CENA", "Cena", "##,###,##0.00"),
        broj("Snl_VREDNOST", "Vrednost", "##,###,##0.00"),
        {s("Fl_Naziv"), s("Radnik"), 2000},
        {s("Snl_Datum"), s("Datum"), 1100, true, modRs::Poravnanje::Opste, s("dd.MM.yyyy")}};
    return k;
}

const modRs::KoloneGrida& koloneMat() {
    static const modRs::KoloneGrida k{{s("Snl_Red_Br"), s("Rbr"), 500},
                                      {s("Rob_NAZIV"), s("Materijal"), 2800},
                                      {s("Zlg_Naziv"), s("Lager"), 1600},
                                      broj("Snl_KOLICINA", "Koli~ina", "##,##0.00"),
                                      {s("Rob_Jm"), s("Jm"), 500},
                                      broj("Snl_CENA", "Cena", "##,###,##0.00"),
                                      broj("Snl_VREDNOST", "Vrednost", "##,###,##0.00")};
    return k;
}

QString vrednost(double v) { return modRs::Formatiraj(v, kVrednost); }

// Values are cut to the four decimals that are shown before they are added or divided, so the
// screen adds up: 10.00004 and 5.00004 show as 10.0000 and 5.0000 with the total 15.0000, where
// the raw sum would show 15.0001.
double cetiri(double v) { return ZaokruziNaParno(v, 4); }

// An empty date box is no date.
QDateTime bezNultogBraven(const QDateTime& d) { return d.date() > NultiDan() ? d : QDateTime(); }

// Whether a declared reference holds a choice; a chosen one cleared.
bool izabranBraven(const QWidget& f, const char* kolona) {
    // An id of 0 or less counts as no choice, matching the 0 that ponistiBraven writes.
    return forma::procitajVrednost(f, kRadniNalogBraven, kolona).toInt() > 0;
}
void ponistiBraven(QWidget& f, const char* kolona) {
    forma::prikaziIzbor(f, kRadniNalogBraven, kolona, 0, QString());
}

// A chooser of another subsystem, by its name; nullptr after "Meni nije definisan".
std::unique_ptr<QObject> izbor(const char* ime) {
    // The caller owns the chooser and must keep it alive after it closes, because the choice is
    // read from its properties.
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(QLatin1String(ime)));
    if (!o) modMetod::MeniNijeDefinisan();
    return o;
}

QTableView* grid(const char* ime) {
    auto* g = imenuj(new QTableView, ime);
    g->setModel(new RecordSetModel(g));
    // Editing may start by double click or by typing, but just in the fields given to
    // setIzmenljivaPolja; a double click on other columns is left to DugmeCelije.
    g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    return g;
}

QLabel* labela(const char* ime) {
    auto* l = imenuj(new QLabel, ime);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(140);
    return l;
}

}  // namespace

F_RN_Kratki_Braven_Det::F_RN_Kratki_Braven_Det(QWidget* parent) : QDialog(parent) {
    setObjectName(s("F_RN_Kratki_Braven_Det"));
    setWindowTitle(s(" Radni nalog"));
    tabs = imenuj(new QTabWidget, "tabNalog");

    frmOsn = imenuj(new QGroupBox, "frmOsn");
    txtRedBr = imenuj(new QLineEdit, "txtRedBr");
    unos::SamoBroj(txtRedBr, true);
    txtBrDok = imenuj(new QLineEdit, "txtBrDok");
    txtBrDok->setMaxLength(15);
    txtKolicina = imenuj(new QLineEdit, "txtKolicina");
    txtNaslov = imenuj(new QLineEdit, "txtNaslov");
    dtpDatum = new DatumPolje(s("dtpDatum"), QDate(1900, 1, 1));
    dtpOd = new DatumPolje(s("dtpOd"), QDate(1900, 1, 1));
    dtpDo = new DatumPolje(s("dtpDo"), QDate(1900, 1, 1));
    lblKupac = PoljaSelekcije::veza("lblKupac", 260);
    lblLag = PoljaSelekcije::veza("lblLag", 260);
    lblProizvod = PoljaSelekcije::veza("lblProizvod", 260);
    lblJm = imenuj(new QLabel, "lblJm");
    QPushButton* cmdKupac = PoljaSelekcije::dugme("cmdKupac", s("..."));
    QPushButton* cmdZlg = PoljaSelekcije::dugme("cmdZlg", s("..."));
    QPushButton* cmdProizvod = PoljaSelekcije::dugme("cmdProizvod", s("..."));
    QWidget* proizvod = PoljaSelekcije::red(lblProizvod, cmdProizvod);
    proizvod->layout()->addWidget(lblJm);
    auto* f = new QFormLayout(frmOsn);
    f->addRow(s("Redni broj:"), txtRedBr);
    f->addRow(s("Broj-oznaka:"), txtBrDok);
    f->addRow(s("Datum:"), dtpDatum);
    f->addRow(s("Kupac:"), PoljaSelekcije::red(lblKupac, cmdKupac));
    f->addRow(s("Lager:"), PoljaSelekcije::red(lblLag, cmdZlg));
    f->addRow(s("Proizvod/usluga:"), proizvod);
    f->addRow(QStringLiteral("Količina:"), txtKolicina);
    f->addRow(QStringLiteral("Početak rada:"), dtpOd);
    f->addRow(QStringLiteral("Završetak rada:"), dtpDo);
    f->addRow(s("Opis posla:"), txtNaslov);
    tabs->addTab(frmOsn, s("Osnovni podaci"));

    frmStavke = imenuj(new QWidget, "frmStavke");
    grdOp = grid("grdOp");
    grdMat = grid("grdMat");
    modelOp_ = modRs::ModelGrida(grdOp);
    modelMat_ = modRs::ModelGrida(grdMat);
    // The value is not editable because napuniGridove computes it from quantity and price.
    // Materials show no date, so theirs is not offered either.
    modelOp_->setIzmenljivaPolja({s("Snl_Kolicina"), s("Snl_Cena"), s("Snl_Datum")});
    modelMat_->setIzmenljivaPolja({s("Snl_Kolicina"), s("Snl_Cena")});
    auto* g = new QGridLayout(frmStavke);
    // Makes a button of the lines tab and connects it to its method. The action name comes from
    // the button's name, so cmdBrisiOperaciju reports as cmdBrisiOperaciju_Click.
    const auto dugme = [this](const char* ime, const char* tekst,
                              void (F_RN_Kratki_Braven_Det::*m)()) {
        QPushButton* b = StavkeRegistra::dugme(this, ime, tekst);
        const QString clan = QLatin1String(ime) + s("_Click");
        // The name and the method pointer are captured by value, since the click comes long after
        // these locals are gone.
        connect(b, &QPushButton::clicked, this, [this, clan, m] {
            RadnjaKorisnika(objectName(), clan, [this, m] { (this->*m)(); });
        });
        return b;
    };
    auto* dugmadOp = new QVBoxLayout;
    dugmadOp->addWidget(
        dugme("cmdDodajOperaciju", "Dodaj", &F_RN_Kratki_Braven_Det::cmdDodajOperaciju_Click));
    dugmadOp->addWidget(
        dugme("cmdBrisiOperaciju", "Bri{i", &F_RN_Kratki_Braven_Det::cmdBrisiOperaciju_Click));
    dugmadOp->addStretch();
    auto* dugmadMat = new QVBoxLayout;
    dugmadMat->addWidget(
        dugme("cmdDodajMaterijal", "Dodaj", &F_RN_Kratki_Braven_Det::cmdDodajMaterijal_Click));
    dugmadMat->addWidget(
        dugme("cmdBrisiMaterijal", "Bri{i", &F_RN_Kratki_Braven_Det::cmdBrisiMaterijal_Click));
    dugmadMat->addWidget(dugme("cmdSerijskiBrojevi", "Serijski brojevi",
                               &F_RN_Kratki_Braven_Det::cmdSerijskiBrojevi_Click));
    dugmadMat->addStretch();
    g->addWidget(new QLabel(s("Operacije")), 0, 0);
    g->addWidget(grdOp, 1, 0);
    g->addLayout(dugmadOp, 1, 1);
    g->addWidget(new QLabel(s("Materijali")), 2, 0);
    g->addWidget(grdMat, 3, 0);
    g->addLayout(dugmadMat, 3, 1);
    tabs->addTab(frmStavke, s("Operacije, materijali"));

    auto* vrednosti = imenuj(new QWidget, "frmVrednosti");
    lblVrednostRada = labela("lblVrednostRada");
    lblVrednostMaterijala = labela("lblVrednostMaterijala");
    lblUkupno = labela("lblUkupno");
    lblCenaPoKomadu = labela("lblCenaPoKomadu");
    auto* v = new QGridLayout(vrednosti);
    int r = 0;
    // The row counter advances in the last cell of each row, so after the four rows it is 4 and
    // the stretch below goes under them.
    for (auto [natpis, l] : {std::pair{"Vrednost rada:", lblVrednostRada},
                             std::pair{"Vrednost materijala:", lblVrednostMaterijala},
                             std::pair{"Ukupna vrednost:", lblUkupno},
                             std::pair{"Cena po komadu:", lblCenaPoKomadu}}) {
        v->addWidget(new QLabel(s(natpis)), r, 0);
        v->addWidget(l, r, 1);
        v->addWidget(new QLabel(s("din")), r++, 2);
    }
    v->setRowStretch(r, 1);
    tabs->addTab(vrednosti, s("Cena, vrednost"));

    cmdSnimi = imenuj(new QPushButton(s("Snimi")), "cmdSnimi");
    cmdOdustani = imenuj(new QPushButton(s("Odustani")), "cmdOdustani");
    cmdIzlaz = imenuj(new QPushButton(s("Izlaz")), "cmdIzlaz");
    auto* d = new QHBoxLayout;
    d->addStretch();
    for (QPushButton* b : {cmdSnimi, cmdOdustani, cmdIzlaz}) {
        // In a dialog an auto-default button answers Enter; without this, Enter in a text field
        // could save or close the order.
        b->setAutoDefault(false);
        d->addWidget(b);
    }
    auto* l = new QVBoxLayout(this);
    l->addWidget(tabs);
    l->addLayout(d);

    // Connects a button that already exists. Just the pointer of the name is captured, so callers
    // must pass a string literal or other text that outlives the dialog.
    const auto radnja = [this](QPushButton* b, const char* clan,
                               void (F_RN_Kratki_Braven_Det::*m)()) {
        connect(b, &QPushButton::clicked, this, [this, clan, m] {
            RadnjaKorisnika(objectName(), QLatin1String(clan), [this, m] { (this->*m)(); });
        });
    };
    radnja(cmdSnimi, "cmdSnimi_Click", &F_RN_Kratki_Braven_Det::cmdSnimi_Click);
    radnja(cmdKupac, "cmdKupac_Click", &F_RN_Kratki_Braven_Det::cmdKupac_Click);
    radnja(cmdZlg, "cmdZlg_Click", &F_RN_Kratki_Braven_Det::cmdZlg_Click);
    radnja(cmdProizvod, "cmdProizvod_Click", &F_RN_Kratki_Braven_Det::cmdProizvod_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::reject);
    // A quantity other than the stored one makes the values stale.
    connect(txtKolicina, &QLineEdit::editingFinished, this, [this] {
        // Text that is not a number changes nothing here and is refused at save. With 10 stored,
        // typing 12 closes the values tab; typing 10 again does not reopen it, as that takes a
        // save and a reread.
        const QString t = forma::otkucano(*this, kRadniNalogBraven, "Znl_Kolicina");
        if (Znl_Id > 0 && JeBroj(t) && std::abs(TekstUBroj(t) - kolicina_) > 1e-9)
            vrednostiZastarele();
    });
    for (auto [grid, model] : {std::pair{grdOp, modelOp_}, std::pair{grdMat, modelMat_}}) {
        // The slots need a plain copy of the grid pointer, because the loop's variables no longer
        // exist when a signal arrives.
        QTableView* g2 = grid;
        connect(model, &RecordSetModel::izmenjeno, this, [this, g2](int red, int) {
            RadnjaKorisnika(objectName(), g2->objectName() + s("_AfterColUpdate"),
                            [&] { stavkaIzmenjena(g2, red); });
        });
        connect(grid, &QTableView::doubleClicked, this, [this, g2](const QModelIndex& i) {
            // The field is taken from the header's own role, not from the caption or position, so
            // captions and column order can change without touching DugmeCelije.
            const QString polje =
                i.model()
                    ->headerData(i.column(), Qt::Horizontal, RecordSetModel::UlogaPolja)
                    .toString();
            RadnjaKorisnika(objectName(), g2->objectName() + s("_ButtonClick"),
                            [&] { DugmeCelije(g2, polje); });
        });
    }
}

int F_RN_Kratki_Braven_Det::Prikazi(int editMod, int znlId, bool proknjizeno, QWidget* parent) {
    F_RN_Kratki_Braven_Det d(parent);
    d.EditMod = editMod;
    d.Znl_Id = znlId;
    d.blnProknjizeno = proknjizeno;
    Modalno::PrikaziModalno(&d);
    // The id is returned whichever button closed the dialog: an order added and then left with
    // Odustani is already stored, and the caller has to learn of it.
    return d.Znl_Id;
}

void F_RN_Kratki_Braven_Det::setVisible(bool visible) {
    // The load runs before the window appears, so the user does not see empty fields, and after
    // Prikazi has set the mode and the order.
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_RN_Kratki_Braven_Det::Ucitaj() {
    // Hiding and showing the dialog again must not overwrite what was typed. The flag is set
    // before the work begins, so a show that happens during the load does not start a second one.
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    otvori();
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

// The opening, also after every save that keeps the dialog open.
void F_RN_Kratki_Braven_Det::otvori() {
    // Both tabs are opened before anything is read, because setTabEnabled also enables the page
    // itself. Done after procitaj, it would undo the lock that procitaj puts on the lines of a
    // posted order.
    tabs->setTabEnabled(1, true);
    tabs->setTabEnabled(2, true);
    if (EditMod == 2) {
        // Without a stored order there is nothing to attach lines to and no values to show.
        ocisti();
        tabs->setTabEnabled(1, false);
        tabs->setTabEnabled(2, false);
    } else {
        procitaj();
    }
    frmOsn->setEnabled(EditMod != 0);
    cmdSnimi->setVisible(EditMod != 0);
    cmdOdustani->setVisible(EditMod != 0);
    cmdIzlaz->setVisible(EditMod == 0);
    if (EditMod == 0 || EditMod == 1) {
        // A posted order keeps its quantity. In view mode the field stays disabled whatever is set
        // here, since its group box is disabled.
        txtKolicina->setEnabled(!blnProknjizeno);
        napuniGridove();
    }
    // The text "broj" as the number is a placeholder and is replaced by a proposed number. In view
    // mode the proposal is just displayed; in change mode it is saved at once.
    if (forma::otkucano(*this, kRadniNalogBraven, "Znl_Br_Dok") == QLatin1String("broj")) {
        forma::prikaziVrednost(
            *this, kRadniNalogBraven, "Znl_Br_Dok",
            DajSledecuSifru(s("Zag_Nal"), s("Znl_Br_Dok"), {Uslov{s("Kom_Id"), sesija().lngKomId}},
                            6, QString(), SufiksGodine(), s("0")));
        // Closing the values tab first makes cmdSnimi_Click end in otvori instead of closing the
        // dialog. That second pass reads the order with its new number, so this branch is not
        // entered again.
        tabs->setTabEnabled(2, false);
        if (EditMod == 1) cmdSnimi_Click();
    }
}

void F_RN_Kratki_Braven_Det::ocisti() {
    const std::vector<Uslov> firma{Uslov{s("Kom_Id"), sesija().lngKomId}};
    // The proposal is remembered as well as shown: at the add, a number still equal to it may give
    // way to the next free one, while a number the user typed is refused when taken.
    rn_.strPredlozeniBrDok =
        DajSledecuSifru(s("Zag_Nal"), s("Znl_Br_Dok"), firma, 6, QString(), SufiksGodine(), s("0"));
    const QDateTime danas(Sat::danas(), QTime(0, 0));
    // Proposals are looked up within the current firm. Buyer, location and product are not set
    // here and keep the defaults of the structure.
    const RadniNalogBraven z{.redBr = DajSledeciBroj(s("Zag_Nal"), s("Znl_Red_Br"), firma),
                             .brDok = rn_.strPredlozeniBrDok,
                             .datum = danas,
                             .datumOd = danas,
                             .datumDo = danas};
    forma::prikazi(*this, kRadniNalogBraven, z);
    // A new order's quantity starts empty.
    forma::prikaziVrednost(*this, kRadniNalogBraven, "Znl_Kolicina", QString());
    lblJm->clear();
    kolicina_ = 0;
    for (QLabel* l : {lblVrednostRada, lblVrednostMaterijala, lblUkupno, lblCenaPoKomadu})
        l->clear();
}

void F_RN_Kratki_Braven_Det::procitaj() {
    if (Znl_Id == 0) return ocisti();
    rn_.Vidi(Znl_Id);
    RecordSet& r = rn_.rsZJedno;
    // An order that can't be found is shown as a blank form, the same as one without an id.
    if (!r.IsOpen() || r.RecordCount() == 0) return ocisti();
    r.MoveFirst();
    const RadniNalogBraven z = zapis::izReda(r, kRadniNalogBraven);
    forma::prikazi(*this, kRadniNalogBraven, z, true, true, {}, &r);
    // Kept as the measure for the quantity field: a different typed quantity makes the values
    // stale.
    kolicina_ = z.kolicina;
    const double rad = cetiri(z.vrednostRada);
    const double mat = cetiri(z.vrednostMaterijala);
    lblVrednostRada->setText(vrednost(rad));
    lblVrednostMaterijala->setText(vrednost(mat));
    // For labour 200 and materials 100 with quantity 3, the total is 300.0000 and the price per
    // piece 100 / 3 = 33.3333.
    lblUkupno->setText(vrednost(rad + mat));
    // The materials alone; nothing for an order without a quantity.
    const double kol = cetiri(kolicina_);
    // The quantity is tested after rounding, so one below half of the fourth decimal, such as
    // 0.00003, also leaves the price empty and avoids the division by zero.
    lblCenaPoKomadu->setText(kol != 0 ? vrednost(ZaokruziNaParno(mat / kol, 4)) : QString());
    // Posted materials lock the whole lines page. The material add and delete methods ask for this
    // same enabled state.
    frmStavke->setEnabled(!z.proknjizenoRob);
}

QString F_RN_Kratki_Braven_Det::cenaPoKomadu() const { return lblCenaPoKomadu->text(); }

// Nothing is recalculated here. The tab stays closed until a save leads back to otvori, which
// reads the values again.
void F_RN_Kratki_Braven_Det::vrednostiZastarele() { tabs->setTabEnabled(2, false); }

// Callers take 0 or less to mean that no line is current.
int F_RN_Kratki_Braven_Det::tekucaStavka(QTableView* grid) const {
    return StavkeRegistra::vrednost(grid, "Snl_Id").toInt();
}

// Reads the order's lines again and splits them over the two grids. The arguments are the lines to
// make current afterwards, 0 for none, so callers pass the changed line for one grid and the
// present line for the other.
void F_RN_Kratki_Braven_Det::napuniGridove(int snlOp, int snlMat) {
    rn_.IzlistajStavke(Znl_Id);
    RecordSet op = noviSkup(true), mat = noviSkup(false);
    if (rn_.rsSlista.IsOpen())
        for (RecordSet l = rn_.rsSlista.Clone(); !l.Eof(); l.MoveNext()) {
            // An operation id decides first; a line with neither an operation nor an article
            // belongs to neither grid and is left out.
            const bool operacija = l.value(s("Op_Id")).toInt() > 0;
            if (!operacija && l.value(s("Rob_Id")).toInt() <= 0) continue;
            RecordSet& u = operacija ? op : mat;
            QVector<QVariant> red;
            for (int i = 0; i < u.FieldCount(); ++i) red.push_back(l.value(u.definicija(i).ime));
            // The value is always worked out from the row itself, so quantity 2.5 at price 40
            // gives 100 whatever the list holds in that field.
            const int v = u.indeksPolja(s("Snl_Vrednost"));
            red[v] =
                DajBrojPolja(l.value(s("Snl_Kolicina"))) * DajBrojPolja(l.value(s("Snl_Cena")));
            if (!operacija) red[u.indeksPolja(s("Snl_Datum"))] = QVariant();
            u.dodajRed(red);
        }
    op.zavrsiUcitavanje();
    mat.zavrsiUcitavanje();
    mat.setSort(s("Snl_Red_Br"));
    StavkeRegistra::prikazi(grdOp, op, koloneOp(), "Snl_Id", snlOp);
    StavkeRegistra::prikazi(grdMat, mat, koloneMat(), "Snl_Id", snlMat);
}

// A typed cell is written with the line's stored worker; the row shows what is stored.
void F_RN_Kratki_Braven_Det::stavkaIzmenjena(QTableView* grid, int red) {
    RecordSetModel* m = modRs::ModelGrida(grid);
    RecordSet l = m->recordSet();
    // The grid's row is turned into a bookmark because the record set may be sorted, so row
    // numbers alone need not match its records.
    l.setBookmark(m->bookmark(red));
    const int snl = l.value(s("Snl_Id")).toInt();
    const bool operacija = grid == grdOp;
    // The grid holds the worker's name but not the id, and the write replaces the whole line, so
    // the id is fetched from the stored line; otherwise a typed quantity would drop the worker.
    rn_.VidiStavku(snl);
    if (!rn_.rsSJedno.IsOpen() || rn_.rsSJedno.RecordCount() != 1) return;
    rn_.rsSJedno.MoveFirst();
    const int fl = rn_.rsSJedno.value(s("Fl_Id")).toInt();
    const QDateTime dan = operacija ? DajDatumPolja(l.value(s("Snl_Datum"))) : QDateTime();
    // The ids of the other kind go as 0, which keeps a line either an operation or a material.
    rn_.IzmeniStavku(snl, operacija ? 0 : l.value(s("Zlg_Id")).toInt(),
                     operacija ? 0 : l.value(s("Rob_Id")).toInt(),
                     operacija ? rn_.rsSJedno.value(s("Op_Id")).toInt() : 0, fl,
                     l.value(s("Snl_Red_Br")).toInt(), DajBrojPolja(l.value(s("Snl_Kolicina"))),
                     DajBrojPolja(l.value(s("Snl_Cena"))),
                     dan.isValid() ? QDateTime(dan.date(), QTime(0, 0)) : QDateTime());
    // The full refill also recomputes the row's value, and both grids keep their current lines.
    operacija ? napuniGridove(snl, tekucaStavka(grdMat)) : napuniGridove(tekucaStavka(grdOp), snl);
    vrednostiZastarele();
}

// Handles a double click on a cell whose content is chosen from a list. The line is written with
// its other data unchanged, apart from the price that comes with a new material.
void F_RN_Kratki_Braven_Det::DugmeCelije(QTableView* grid, const QString& polje) {
    const int snl = tekucaStavka(grid);
    if (snl <= 0) return;
    const auto v = [grid](const char* p) { return StavkeRegistra::vrednost(grid, p); };
    rn_.VidiStavku(snl);
    if (!rn_.rsSJedno.IsOpen() || rn_.rsSJedno.RecordCount() != 1) return;
    rn_.rsSJedno.MoveFirst();
    const int fl = rn_.rsSJedno.value(s("Fl_Id")).toInt();
    const int op = rn_.rsSJedno.value(s("Op_Id")).toInt();
    const int redBr = v("Snl_Red_Br").toInt();
    const double kol = DajBrojPolja(v("Snl_Kolicina")), cena = DajBrojPolja(v("Snl_Cena"));
    const QDateTime dan = DajDatumPolja(v("Snl_Datum"));
    // A double click works as a switch: a line with a worker loses him, as the new id stays 0, and
    // a line without one opens the chooser. Replacing a worker therefore takes two double clicks.
    if (grid == grdOp && polje.compare(s("Fl_Naziv"), Qt::CaseInsensitive) == 0) {
        int novi = 0;
        if (fl <= 0) {
            std::unique_ptr<QObject> o = izbor("F_FL_Izbor");
            if (!o) return;
            Modalno::PrikaziModalno(o.get());
            novi = o->property("Fl_Id").toInt();
            if (novi <= 0) return;
        }
        rn_.IzmeniStavku(snl, 0, 0, op, novi, redBr, kol, cena, dan);
    } else if (grid == grdOp && polje.compare(s("Op_Naziv"), Qt::CaseInsensitive) == 0) {
        IzborOkvir o(F_Operacije_Izbor(), this);
        Modalno::PrikaziModalno(&o);
        const int novi = o.property("Op_Id").toInt();
        if (novi <= 0) return;
        rn_.IzmeniStavku(snl, 0, 0, novi, fl, redBr, kol, cena, dan);
    } else if (grid == grdMat && polje.compare(s("Rob_Naziv"), Qt::CaseInsensitive) == 0) {
        // The new article brings its own location and price, while the quantity stays: 4 pieces at
        // 10 become 4 at 12 if the new price is 12, and the row then shows 48.
        const F_Slg_Izbor_Za_MLP::Rezultat r = F_Slg_Izbor_Za_MLP::Izaberi({});
        if (r.Rob_Id <= 0) return;
        rn_.IzmeniStavku(snl, r.lngZlgId, r.Rob_Id, 0, fl, redBr, kol, r.Pros_cen, QDateTime());
    } else {
        // Quantity, price and date are typed into the cell and reach the database through
        // stavkaIzmenjena.
        return;
    }
    grid == grdOp ? napuniGridove(snl, tekucaStavka(grdMat))
                  : napuniGridove(tekucaStavka(grdOp), snl);
}

void F_RN_Kratki_Braven_Det::cmdKupac_Click() {
    // The same button clears a chosen buyer and, when there is none, opens the chooser. An order
    // may be saved without a buyer.
    if (izabranBraven(*this, "Pl_Id")) return ponistiBraven(*this, "Pl_Id");
    std::unique_ptr<QObject> o = izbor("F_PL_Izbor");
    if (!o) return;
    Modalno::PrikaziModalno(o.get());
    const int pl = o->property("Pl_Id").toInt();
    if (pl > 0)
        forma::prikaziIzbor(*this, kRadniNalogBraven, "Pl_Id", pl,
                            modFont::UnicodeUWin(o->property("Pl_Naziv").toString()));
}

// Only locations kept at purchase prices.
void F_RN_Kratki_Braven_Det::cmdZlg_Click() {
    // There is no clearing here, unlike for buyer and product; cancelling the chooser keeps the
    // location already shown.
    F_Zlg_Izbor z(this);
    z.strWhere = {{UslovZLG::Kolona::ProdCen, UslovZLG::Op::Jednako, false}};
    Modalno::PrikaziModalno(&z);
    if (z.Zlg_Id > 0)
        forma::prikaziIzbor(*this, kRadniNalogBraven, "Zlg_Id", z.Zlg_Id,
                            modFont::UnicodeUWin(z.Zlg_Naziv));
}

void F_RN_Kratki_Braven_Det::cmdProizvod_Click() {
    if (izabranBraven(*this, "Rob_Id")) {
        // The unit label belongs to the product but lies outside the field mapping, so it has to
        // be cleared separately.
        ponistiBraven(*this, "Rob_Id");
        return lblJm->clear();
    }
    const F_Roba_Izbor::Rezultat r = F_Roba_Izbor::Izaberi();
    if (r.Rob_Id <= 0) return;
    forma::prikaziIzbor(*this, kRadniNalogBraven, "Rob_Id", r.Rob_Id,
                        modFont::UnicodeUWin(r.Rob_NAZIV));
    lblJm->setText(r.Jm_Oznaka);
}

void F_RN_Kratki_Braven_Det::cmdSnimi_Click() {
    const auto greska = [](const char* t) { modOpsti::PrikaziGresku(kNaslov, QLatin1String(t)); };
    const auto otkucano = [this](const char* kolona) {
        return forma::otkucano(*this, kRadniNalogBraven, kolona);
    };
    // The checks look at the typed text before procitaj converts it, so an empty field can be told
    // from a zero and from a wrong entry. The first failure ends the save with nothing written.
    const QString rbr = otkucano("Znl_Red_Br"), kol = otkucano("Znl_Kolicina");
    if (rbr.isEmpty()) return greska("Redni broj niste uneli !");
    if (otkucano("Znl_Br_Dok").isEmpty()) return greska("Broj dokumenta niste uneli !");
    if (!izabranBraven(*this, "Zlg_Id")) return greska("Lager niste uneli !");
    if (!izabranBraven(*this, "Rob_Id")) return greska("Proizvod niste uneli !");
    if (kol.isEmpty()) return greska("Kolicinu niste uneli !");
    if (!JeCeoBroj(rbr)) return greska("Redni broj niste dobro uneli !");
    // A quantity of "0" is reported as not entered, while "abc" passes this line and is reported
    // by the next one as badly entered.
    if (JeBroj(kol) && TekstUBroj(kol) == 0) return greska("Koli~inu niste uneli !");
    if (!JeBroj(kol)) return greska("Koli~inu niste dobro uneli !");
    RadniNalogBraven z;
    forma::procitaj(*this, kRadniNalogBraven, z);
    const int redBr = z.redBr;
    if (EditMod == 2) {
        const QString& broj = z.brDok;
        // The result has three meanings: -1 is a failed write, 0 a refusal already explained to
        // the user, and a positive number the id of the new order.
        const int id =
            rn_.Dodaj(z.plId, z.zlgId, z.robId, redBr, broj, bezNultogBraven(z.datum),
                      bezNultogBraven(z.datumOd), bezNultogBraven(z.datumDo), z.kolicina);
        if (id == -1) return greska("Greska pri unosu");
        if (id <= 0) return;  // refused; the class has said why
        // A proposal another workstation took meanwhile was replaced by the next free one.
        if (rn_.strBrDok != broj || rn_.lngRedBr != redBr)
            modOpsti::PrikaziPoruku(
                2, 2, kNaslov,
                rn_.strBrDok != broj ? RedniBroj::PorukaZamenjenogBroja(broj, rn_.strBrDok)
                                     : RedniBroj::PorukaZamenjenogBroja(
                                           QString::number(redBr), QString::number(rn_.lngRedBr)));
        // Mode and id must change before otvori; in mode 2 it would clear the form and propose
        // another number instead of reading the order just stored.
        EditMod = 1;
        Znl_Id = id;
        otvori();
        tabs->setCurrentIndex(1);
        return;
    }
    if (!rn_.Izmeni(Znl_Id, z.plId, z.zlgId, z.robId, redBr, z.brDok, bezNultogBraven(z.datum),
                    bezNultogBraven(z.datumOd), bezNultogBraven(z.datumDo), z.kolicina))
        return;
    // With the values current, the save closes the dialog. If a change made them stale, the save
    // keeps it open and rereads the order, so the user sees the new values and closes with the
    // next save.
    if (tabs->isTabEnabled(2)) return accept();
    otvori();
}

void F_RN_Kratki_Braven_Det::cmdDodajOperaciju_Click() {
    if (Znl_Id <= 0) return;
    IzborOkvir o(F_Operacije_Izbor(), this);
    o.setProperty("Fz_Id", 0);
    Modalno::PrikaziModalno(&o);
    const int op = o.property("Op_Id").toInt();
    if (op <= 0) return;
    // Operations and materials are numbered apart within an order, so an operation 1 and a
    // material 1 can stand side by side.
    const int redBr = DajSledeciBroj(s("Stv_Nal"), s("Snl_Red_Br"),
                                     {Uslov{s("Znl_Id"), Znl_Id}, Uslov{s("Rob_Id"), QVariant()}});
    // The operation starts with quantity 0 and no worker, so it adds nothing to the values yet.
    // The quantity is typed in the grid, and that edit marks the values stale.
    const int snl = rn_.DodajStavku(Znl_Id, 0, 0, op, 0, redBr, 0, o.property("Op_Cena").toDouble(),
                                    QDateTime(Sat::danas(), QTime(0, 0)));
    napuniGridove(snl, tekucaStavka(grdMat));
}

void F_RN_Kratki_Braven_Det::cmdBrisiOperaciju_Click() {
    const int snl = tekucaStavka(grdOp);
    if (snl <= 0) return;
    rn_.BrisiStavku(snl);
    // The deleted line can't be selected again, so its grid gets 0 while the other keeps its
    // place.
    napuniGridove(0, tekucaStavka(grdMat));
    vrednostiZastarele();
}

// The work-order stock chooser is another subsystem's, reached by its name.
void F_RN_Kratki_Braven_Det::cmdDodajMaterijal_Click() {
    // Materials can be added just to a stored order whose lines page is not locked.
    if (Znl_Id <= 0 || !frmStavke->isEnabled()) return;
    std::unique_ptr<QObject> o = izbor("F_Slg_Izbor_Za_RN");
    if (!o) return;
    o->setProperty("blnPorudzba", false);
    Modalno::PrikaziModalno(o.get());
    const int rob = o->property("Rob_Id").toInt();
    if (rob <= 0) return;
    const int redBr =
        DajSledeciBroj(s("Stv_Nal"), s("Snl_Red_Br"),
                       {Uslov{s("Znl_Id"), Znl_Id}, Uslov{s("Op_Id"), QVariant()}}, true);
    // The location and price are those of the chosen stock, and the quantity starts at 0 as for an
    // operation.
    const int snl =
        rn_.DodajStavku(Znl_Id, o->property("lngZlgId").toInt(), rob, 0, 0, redBr, 0,
                        o->property("Pros_cen").toDouble(), QDateTime(Sat::danas(), QTime(0, 0)));
    napuniGridove(tekucaStavka(grdOp), snl);
    grdMat->setFocus();
    // The cursor goes to the new line's quantity, so the user can type it at once. The column is
    // the field's index in the record set, so the model's columns have to follow its fields.
    const QModelIndex i = modelMat_->index(grdMat->currentIndex().row(),
                                           modelMat_->recordSet().indeksPolja(s("Snl_Kolicina")));
    if (i.isValid()) grdMat->setCurrentIndex(i);
}

void F_RN_Kratki_Braven_Det::cmdBrisiMaterijal_Click() {
    const int snl = tekucaStavka(grdMat);
    if (snl <= 0 || !frmStavke->isEnabled()) return;
    // Any answer other than yes leaves the line in place.
    if (modOpsti::PrikaziPoruku(3, 3, kNaslov, s("Jeste li sigurni?")) != modOpsti::IzlazDa) return;
    rn_.BrisiStavku(snl);
    napuniGridove(tekucaStavka(grdOp), 0);
    vrednostiZastarele();
}

void F_RN_Kratki_Braven_Det::cmdSerijskiBrojevi_Click() {
    const int snl = tekucaStavka(grdMat);
    if (snl <= 0) return;
    std::unique_ptr<QObject> o = izbor("F_Serijski_Brojevi_Izbor");
    if (!o) return;
    // The chooser gets the line's id and article before it is shown. Nothing is read back from it,
    // so the grids are not refilled.
    o->setProperty("strDok", s("RN"));
    o->setProperty("lngIdent", snl);
    o->setProperty("lngRobId", StavkeRegistra::vrednost(grdMat, "Rob_Id").toInt());
    o->setProperty("strRoba", StavkeRegistra::vrednost(grdMat, "Rob_Naziv").toString());
    Modalno::PrikaziModalno(o.get());
}

void F_RN_Kratki_Braven_Det::keyPressEvent(QKeyEvent* e) {
    // Escape ends the dialog as Odustani and Izlaz do: typed fields are dropped, but lines already
    // written stay stored.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return reject();
    }
    QDialog::keyPressEvent(e);
}

}  // namespace zorel
