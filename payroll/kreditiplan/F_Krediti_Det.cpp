/*
 * Shows one loan on two tabs, lets the user change it and keeps its instalment grid in step with
 * the stored rows. Procitaj fills the boxes and then calls napuniRate, which works out principal
 * and totals from the value in the currency box, so that order matters. Each instalment action
 * first asks smeRate, writes through rateCls_ or krediti_ and then rebuilds the whole grid instead
 * of patching it. Snimi checks the typed texts, builds a Kredit and adds or changes it according
 * to EditMod. After an add it reloads the dialog in change mode, since instalments need the loan's
 * id.
 */
#include "payroll/kreditiplan/F_Krediti_Det.h"

#include "core/Izbori.h"
#include "core/Sat.h"
#include "core/Unos.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/PrimeniPravaPristupa.h"
#include "data/Formatiranje.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "masterdata/osobe/F_FL_Izbor.h"
#include "payroll/kreditiplan/Kredit.h"
#include "payroll/kreditiplan/ProveraKredita.h"
#include "ui/Aplikacija.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// The title for input that fails the check; kNaslovKreditDet is the one for a save that fails.
const QString kNaslovKreditiProvera = s("Krediti");
const QString kNaslovKreditDet = s("Kredit");
// Day zero of OLE Automation dates, which the date field is given as its empty date.
const QDate kBezDatumaKredita(1899, 12, 30);
// The values are tab indexes and must follow the order of the addTab calls in the constructor.
enum TabKredita { Osnovni = 0, Rate = 1 };

// For the remaining debt and the two totals; the grid and the paid amount use two decimals.
const QString kCetiriDecimale = s("##,##0.0000");

QString iznosKredita(double v) { return formatiranje::Formatiraj(v, kCetiriDecimale); }

// Finds the box through the column's entry in kKredit. Gives nullptr for an unknown column, for
// one without a control, or when the form has no line edit of that name, so callers test the
// result.
QLineEdit* tekstKredita(QWidget& f, const char* kolona) {
    const auto* p = zapis::nadji(kKredit, QLatin1String(kolona));
    return p && p->kontrola ? f.findChild<QLineEdit*>(QLatin1String(p->kontrola)) : nullptr;
}

// The box's text, blank as 0.
double brojKredita(const QWidget& f, const char* kolona) {
    // Text that cannot be read as a number also comes out as 0, so this is no check of the input;
    // ProveriUnos does that in Snimi.
    return unos::Broj(forma::otkucano(f, kKredit, kolona)).value_or(0);
}

// The dinar columns show only for a loan in dinars. Rata_Id and Rata_Kamata are hidden but must
// stay in the list's data: deleting reads the first, and writing a row back needs both.
modRs::KoloneGrida koloneRata(bool dinarski) {
    const QString iznos = s("##,##0.00");
    const auto k = [](const char* polje, const char* naslov, int sirina, bool vidljiva,
                      const QString& f = {}) {
        return modRs::KolonaGrida{s(polje), s(naslov), sirina, vidljiva, modRs::Poravnanje::Opste,
                                  f};
    };
    return {k("Rata_Id", "Rata_Id", 0, false),
            k("Rata_Red_Br", "Red br", 600, true),
            k("Rata_Datum", "Datum", 1100, true),
            k("Glavnica", "Glavnica (dev)", 1300, true, iznos),
            k("Iznos_Rate_U_Devizi", "Rata (dev)", 1300, true, iznos),
            k("Rata_Kamata_U_Devizi", "Kamata (dev)", 1300, true, iznos),
            k("Rata_Iznos_U_Devizi", "Ukupan iznos (dev)", 1400, true, iznos),
            k("Rata_Iznos", "Iznos (din)", 1300, dinarski, iznos),
            k("Placeno_Dev", "Pla}eno (dev)", 1300, true, iznos),
            k("Placeno", "Pla}eno (din)", 1300, dinarski, iznos),
            k("Rata_Kamata", "Rata_Kamata", 0, false)};
}

}  // namespace

// Builds both tabs. The object names matter, because the form helpers find the boxes by the names
// listed in kKredit.
F_Krediti_Det::F_Krediti_Det(QWidget* parent) : Detalj(s("F_Krediti_Det"), s(" Kredit"), parent) {
    auto* f = new QFormLayout(frmOsn);
    dtDatum_ = new DatumPolje(s("dtDatum"), kBezDatumaKredita);
    kreditor_ = forma::veza(kKredit, "Pl_Id_Kreditor", "cmdKreditor", "Pl_Id");
    kreditor_->naKlik(VezaPolje::Radnja::Izaberi);
    plKorisnik_ = forma::veza(kKredit, "Pl_Id_Korisnik", "cmdPLKorisnik", "Pl_Id");
    plKorisnik_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    // The person is picked in F_FL_Izbor, so this field has its own click handler in place of a
    // ready-made action.
    flKorisnik_ = new VezaPolje("lblFlKorisnik", "cmdFlKorisnik", {}, this,
                                &F_Krediti_Det::cmdFlKorisnik_Click);
    vrsta_ = forma::veza(kKredit, "Vkr_Id", "cmdVrsta");
    vrsta_->naKlik(VezaPolje::Radnja::Izaberi);
    // The credit application is shown and kept; its button does nothing.
    prijava_ = new VezaPolje("lblKreditnaPrijava", "cmdKreditnaPrijava", {});
    prijava_->naKlik(this, [] {});
    valuta_ = forma::veza(kKredit, "Val_Id", "cmdValuta");
    valuta_->naKlik(VezaPolje::Radnja::Izaberi);
    lblPlaceno_ = new QLabel;
    lblPlaceno_->setObjectName(s("lblPlaceno"));
    lblRazlika_ = new QLabel;
    lblRazlika_->setObjectName(s("lblRazlika"));
    f->addRow(s("Datum:"), dtDatum_);
    f->addRow(s("Redni broj:"), polje("txtRedBr", 9));
    f->addRow(s("Kreditor:"), kreditor_);
    f->addRow(s("Korisnik - pravno lice:"), plKorisnik_);
    f->addRow(QString::fromUtf8("Korisnik - fizičko lice:"), flKorisnik_);
    f->addRow(s("Vrsta kredita:"), vrsta_);
    f->addRow(s("Kreditna prijava:"), prijava_);
    f->addRow(s("Partija:"), polje("txtPartija", 50));
    f->addRow(s("Valuta:"), valuta_);
    f->addRow(s("Kurs:"), polje("txtKurs", 30));
    f->addRow(s("Ukupan dug u dinarima:"), polje("txtVrednost", 30));
    f->addRow(s("Ukupan dug u devizama:"), polje("txtVrednostUDevizi", 30));
    f->addRow(QString::fromUtf8("Plaćeno:"), lblPlaceno_);
    f->addRow(s("Preostali dug:"), lblRazlika_);
    f->addRow(s("Grejs period:"), polje("txtGrejsPeriod", 30));
    f->addRow(s("Period rate:"), polje("txtPeriodRate", 30));
    f->addRow(s("Kamatna stopa:"), polje("txtKamatnaStopa", 30));
    f->addRow(s("Interkalarna kamatna stopa:"), polje("txtInterkalarnaKamatnaStopa", 30));

    Frame2 = new QWidget;
    Frame2->setObjectName(s("Frame2"));
    grdRate_ = new QTableView;
    grdRate_->setObjectName(s("grdRate"));
    grdRate_->verticalHeader()->hide();
    grdRate_->setSelectionMode(QAbstractItemView::SingleSelection);
    model_ = new RecordSetModel(grdRate_);
    // Only stored values can be edited. The principal and the instalment without interest are
    // worked out in napuniRate, and the paid amounts are just shown.
    model_->setIzmenljivaPolja({s("Rata_Red_Br"), s("Rata_Datum"), s("Rata_Kamata_U_Devizi"),
                                s("Rata_Iznos_U_Devizi"), s("Rata_Iznos")});
    grdRate_->setModel(model_);
    UrednikCelija::postavi(grdRate_);
    // The column is ignored because celijaIzmenjena writes the whole row, whichever cell was
    // changed.
    connect(model_, &RecordSetModel::izmenjeno, this, [this](int red, int) {
        RadnjaKorisnika(objectName(), s("grdRate_AfterColUpdate"),
                        [this, red] { celijaIzmenjena(red); });
    });
    lblKamata_ = new QLabel;
    lblKamata_->setObjectName(s("lblKamata"));
    lblUkupno_ = new QLabel;
    lblUkupno_->setObjectName(s("lblUkupno"));
    // Makes a button that runs a member through RadnjaKorisnika under the name "<button>_Click".
    // The lambda keeps only the pointer `ime`, so pass string literals, which outlive the button.
    const auto dugme = [this](const char* ime, const QString& natpis, void (F_Krediti_Det::*k)()) {
        auto* b = new QPushButton(natpis);
        b->setObjectName(QLatin1String(ime));
        // In a dialog, Enter can press an auto-default button; without this, Enter in a box could
        // generate, add or delete instalments.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, ime, k] {
            RadnjaKorisnika(objectName(), QLatin1String(ime) + s("_Click"),
                            [this, k] { (this->*k)(); });
        });
        return b;
    };
    auto* dugmad = new QHBoxLayout;
    dugmad->addWidget(
        dugme("cmdAlat", QString::fromUtf8("Generiši rate"), &F_Krediti_Det::cmdAlat_Click));
    dugmad->addWidget(dugme("cmdDodaj", s("Dodaj ratu"), &F_Krediti_Det::cmdDodaj_Click));
    dugmad->addWidget(
        dugme("cmdBrisi", QString::fromUtf8("Briši ratu"), &F_Krediti_Det::cmdBrisi_Click));
    dugmad->addStretch();
    auto* zbir = new QFormLayout;
    zbir->addRow(s("Iznos kamate:"), lblKamata_);
    zbir->addRow(s("Ukupan iznos:"), lblUkupno_);
    auto* l = new QVBoxLayout(Frame2);
    l->addLayout(dugmad);
    l->addWidget(grdRate_, 1);
    l->addLayout(zbir);

    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(s("SSTab1"));
    // The tab widget takes over both pages. Keep this order: Osnovni and Rate are used as the
    // indexes.
    SSTab1->addTab(frmOsn, s("Osnovni podaci"));
    SSTab1->addTab(Frame2, s("Rate"));
    postaviTelo(SSTab1);
}

F_Krediti_Det::~F_Krediti_Det() = default;

QString F_Krediti_Det::kamata() const { return lblKamata_->text(); }
QString F_Krediti_Det::ukupno() const { return lblUkupno_->text(); }

// Goes by the currency shown on the form, so a newly picked currency counts before the loan is
// saved. The field must be filled before this is asked.
bool F_Krediti_Det::dinarski() const { return kreditiplan::JeDinar(valuta_->natpis()->text()); }

// A loan that is not saved yet has no id to hang instalments on, so it is refused first. Modes 1
// and 2 pass without a further question; mode 0 asks for the change right.
bool F_Krediti_Det::smeRate() const {
    return Kre_Id > 0 && (EditMod != 0 || modOpsti::ProveriPravo(PravoKomande::Izmeni));
}

void F_Krediti_Det::Procitaj() {
    const bool dodavanje = EditMod == 2;
    SSTab1->setTabVisible(Rate, !dodavanje);
    Kredit k;
    RecordSet r;
    if (!dodavanje && Kre_Id > 0) {
        // Emptied first, so that a failed read cannot show the loan of an earlier call.
        krediti_.rsJedan = RecordSet();
        krediti_.Vidi(Kre_Id);
        r = krediti_.rsJedan;
    }
    // The other branch serves a new loan, and also an existing one whose row could not be read.
    if (r.IsOpen() && !r.Eof()) {
        k = zapis::izReda(r, kKredit);
        forma::prikazi(*this, kKredit, k, true, true, {}, &r);
        prijava_->postavi(k.lngKrprId, QString::number(k.krprRedBr));
        lblPlaceno_->setText(formatiranje::Formatiraj(k.placeno, s("##,##0.00")));
        // The paid amount is taken from the dinar value: 120000 less 45000 leaves 75000.
        lblRazlika_->setText(iznosKredita(k.dblVrednost - k.placeno));
    } else {
        // The next number is only a proposal. A failure to get it is reported, and the form still
        // opens.
        try {
            k.lngRedBr = DajSledeciBroj(s("Krediti"), s("Kre_Red_Br"), {}, true);
        } catch (const std::exception& e) {
            modOpsti::PrijaviGresku(e, objectName(), s("Form_Load"));
        }
        k.dtDatum = QDateTime(Sat::danas(), QTime(0, 0));
        forma::obrisi(*this, kKredit);
        forma::prikazi(*this, kKredit, k, false, true);
        // Leaves these boxes blank for a new loan instead of showing the values of an empty
        // Kredit. On saving, brojKredita reads the blank numbers as 0.
        for (const char* kolona : {"Kre_Vrednost", "Kre_Vrednost_U_Devizi", "Kre_Kurs",
                                   "Kre_Grejs_Period", "Kre_Period_Rate", "Kre_Kamatna_Stopa",
                                   "Kre_Interkalarna_Kamatna_Stopa", "Kre_Partija"})
            if (QLineEdit* t = tekstKredita(*this, kolona)) t->clear();
        prijava_->obrisi();
        lblPlaceno_->clear();
        lblRazlika_->clear();
    }
    // Has to follow the filling of the boxes, because napuniRate reads the value and the currency
    // from them.
    if (!dodavanje) napuniRate();
}

// Each instalment with the principal still owed before it (from the value in currency as the
// box shows it) and its principal part; the totals of interest and of value plus interest.
void F_Krediti_Det::napuniRate() {
    // dodajRed below passes its values by position, so a column added or moved here must be moved
    // there as well.
    RecordSet n = RecordSet::napravi({{s("Rata_Id"), AdoTip::adInteger, 4},
                                      {s("Rata_Red_Br"), AdoTip::adInteger, 4},
                                      {s("Rata_Datum"), AdoTip::adDate, 8},
                                      {s("Glavnica"), AdoTip::adDouble, 8},
                                      {s("Iznos_Rate_U_Devizi"), AdoTip::adDouble, 8},
                                      {s("Rata_Kamata_U_Devizi"), AdoTip::adDouble, 8},
                                      {s("Rata_Iznos_U_Devizi"), AdoTip::adDouble, 8},
                                      {s("Rata_Iznos"), AdoTip::adDouble, 8},
                                      {s("Placeno_Dev"), AdoTip::adDouble, 8},
                                      {s("Placeno"), AdoTip::adDouble, 8},
                                      {s("Rata_Kamata"), AdoTip::adDouble, 8}});
    const double uDevizi = brojKredita(*this, "Kre_Vrednost_U_Devizi");
    // For a value of 1000 and two instalments of 210 and 206 with interest of 10 and 6, the rows
    // show principal 1000 and then 800, with a part of 200 each. Interest comes to 16 and the
    // total to 1016.
    double glavnica = uDevizi, kamata = 0;
    // Cleared so that a new loan, or a failed read, gives an empty grid and not the earlier rows.
    rateCls_.rsLista = RecordSet();
    if (Kre_Id > 0) rateCls_.Izlistaj(0, 0, 0, Kre_Id);
    if (rateCls_.rsLista.IsOpen())
        for (RecordSet r = rateCls_.rsLista.Clone(); !r.Eof(); r.MoveNext()) {
            const auto b = [&](const char* k) { return DajBrojPolja(r.value(QLatin1String(k))); };
            const double deo = b("Rata_Iznos_U_Devizi") - b("Rata_Kamata_U_Devizi");
            // The principal goes in before this row's part is taken off, so the first row shows
            // the full value.
            n.dodajRed({r.value(s("Rata_Id")), r.value(s("Rata_Red_Br")), r.value(s("Rata_Datum")),
                        glavnica, deo, b("Rata_Kamata_U_Devizi"), b("Rata_Iznos_U_Devizi"),
                        b("Rata_Iznos"), b("Placeno_Dev"), b("Placeno"), b("Rata_Kamata")});
            glavnica -= deo;
            kamata += b("Rata_Kamata_U_Devizi");
        }
    n.zavrsiUcitavanje();
    rsRate_ = n;
    model_->postavi(rsRate_);
    // Set again on each rebuild, since the visible dinar columns depend on the currency shown at
    // that moment.
    modRs::PostaviKolone(grdRate_, koloneRata(dinarski()));
    lblKamata_->setText(iznosKredita(kamata));
    // The loan's value plus interest, not the sum of the instalments: 1000 with 16 of interest
    // gives 1016 even when the plan covers only part of the loan.
    lblUkupno_->setText(iznosKredita(uDevizi + kamata));
    // Each rebuild moves the current cell back to the first row, so the next delete acts on that
    // row unless the user picks another. Rata_Red_Br is used because Rata_Id is hidden.
    if (model_->rowCount() > 0)
        grdRate_->setCurrentIndex(model_->index(0, rsRate_.indeksPolja(s("Rata_Red_Br"))));
}

void F_Krediti_Det::celijaIzmenjena(int red) {
    // The edit is already in the grid, so without the right a rebuild from the stored rows takes
    // it back.
    if (!smeRate()) return napuniRate();
    RecordSet r = rsRate_;
    // The row is found by its bookmark in the model, not by using the grid's row number as a
    // position in the record set.
    r.setBookmark(model_->bookmark(red));
    const auto b = [&](const char* k) { return DajBrojPolja(r.value(QLatin1String(k))); };
    // The edited cell is sent with the row's other stored values, including the hidden
    // Rata_Kamata. The result is not tested; the rebuild that follows shows what was really
    // stored.
    rateCls_.Izmeni(r.value(s("Rata_Id")).toInt(), int(b("Rata_Red_Br")),
                    DajDatumPolja(r.value(s("Rata_Datum"))), b("Rata_Iznos"),
                    b("Rata_Iznos_U_Devizi"), b("Rata_Kamata"), b("Rata_Kamata_U_Devizi"),
                    QString());
    napuniRate();
}

void F_Krediti_Det::cmdAlat_Click() {
    if (!smeRate()) return;
    izbori::Broj& b = izbori::broj();
    b.strLabela = s("Broj rata: ");
    // The number request is held by reference, so an earlier confirmation has to be cleared or a
    // cancelled dialog would count as accepted.
    b.Izbor = false;
    izbori::Prikazi(b);
    // A cancelled request gives 0. A typed 2.6 becomes 3, while 0.4 becomes 0 and ends the action
    // like a cancel.
    const int n = b.Izbor ? int(ZaokruziNaParno(b.dblBroj, 0)) : 0;
    if (n <= 0) return;
    // Date, grace period and instalment period are taken as they stand on the form, saved or not.
    krediti_.GenerisiRate(Kre_Id, n, dtDatum_->vrednost(),
                          forma::otkucano(*this, kKredit, "Kre_Grejs_Period"),
                          forma::otkucano(*this, kKredit, "Kre_Period_Rate"), dinarski());
    napuniRate();
}

void F_Krediti_Det::cmdDodaj_Click() {
    if (!smeRate()) return;
    // Zero amounts and today's date; the user then fills the row in the grid.
    rateCls_.Dodaj(0, 0, 0, Kre_Id, 0, QDateTime(Sat::danas(), QTime(0, 0)), 0, 0, 0, 0, QString());
    napuniRate();
}

void F_Krediti_Det::cmdBrisi_Click() {
    if (!smeRate() || model_->rowCount() == 0) return;
    const QModelIndex i = grdRate_->currentIndex();
    // Without a current cell the first row is meant. The id is read from the hidden column through
    // the model, in the edit role, to get the value and not its display text.
    const int rata = model_->index(i.isValid() ? i.row() : 0, rsRate_.indeksPolja(s("Rata_Id")))
                         .data(Qt::EditRole)
                         .toInt();
    rateCls_.Brisi(rata);
    napuniRate();
}

void F_Krediti_Det::cmdFlKorisnik_Click() {
    // The button works as a switch: with a person set, a click only clears the field, and the next
    // click opens the choice.
    if (flKorisnik_->id() > 0) return flKorisnik_->obrisi();
    const F_FL_Izbor::Rezultat r = F_FL_Izbor::Izaberi();
    // Nothing was chosen, so the field stays as it is.
    if (r.Fl_Id <= 0) return;
    flKorisnik_->postavi(r.Fl_Id,
                         flKorisnik_->zaPrikaz(r.FL_PREZIME + QLatin1Char(' ') + r.FL_IME));
}

void F_Krediti_Det::Snimi() {
    const auto otkucano = [this](const char* kolona) {
        return forma::otkucano(*this, kKredit, kolona);
    };
    // The check gets the texts as typed, so it can tell a blank or unreadable number from a 0,
    // which brojKredita cannot.
    kreditiplan::UnosKredita u{.redBr = otkucano("Kre_Red_Br"),
                               .vrednost = otkucano("Kre_Vrednost"),
                               .vrednostUDevizi = otkucano("Kre_Vrednost_U_Devizi"),
                               .kurs = otkucano("Kre_Kurs"),
                               .vkrId = vrsta_->id(),
                               .kreditorId = kreditor_->id(),
                               .plKorisnikId = plKorisnik_->id(),
                               .flKorisnikId = flKorisnik_->id(),
                               .valId = valuta_->id()};
    const QString greska = kreditiplan::ProveriUnos(u);
    if (!greska.isEmpty()) return modOpsti::PrikaziGresku(kNaslovKreditiProvera, greska);
    Kredit k;
    // The general reading comes first; the assignments below then set the fields that need their
    // own handling.
    forma::procitaj(*this, kKredit, k);
    k.lngRedBr = u.redBr.toInt();
    k.lngKrprId = prijava_->id();
    k.lngTrId = 0;
    k.dtDatum = dtDatum_->vrednost();
    // Pairs each number with its column and reads it through brojKredita, so a blank box is saved
    // as 0.
    for (auto [clan, kolona] :
         {std::pair{&Kredit::dblVrednost, "Kre_Vrednost"},
          {&Kredit::dblKurs, "Kre_Kurs"},
          {&Kredit::dblVrednostUDevizi, "Kre_Vrednost_U_Devizi"},
          {&Kredit::dblGrejsPeriod, "Kre_Grejs_Period"},
          {&Kredit::dblPeriodRate, "Kre_Period_Rate"},
          {&Kredit::dblKamatnaStopa, "Kre_Kamatna_Stopa"},
          {&Kredit::dblInterkalarnaKamatnaStopa, "Kre_Interkalarna_Kamatna_Stopa"}})
        k.*clan = brojKredita(*this, kolona);
    // Runs after all the typed numbers are in place, because it works on the values in `k`.
    kreditiplan::IzvediVrednosti(k, dinarski());
    if (EditMod == 2) {
        const int id = krediti_.Dodaj(k);
        if (id <= 0) return modOpsti::PrikaziGresku(kNaslovKreditDet, s("Greska pri unosu"));
        Kre_Id = id;
        // Must be set before Procitaj, which in mode 2 would hide the instalment tab and blank the
        // form again instead of reading the saved loan.
        EditMod = 1;
        Procitaj();
        // Follows the reload, so it works on the fields as they were read back.
        zapamtiPolja();
        // Possible only now: Procitaj has just made this tab visible.
        SSTab1->setCurrentIndex(Rate);
        return;
    }
    // In view mode nothing is saved and the dialog stays open.
    if (EditMod != 1) return;
    // On failure the dialog stays open with the input, so the user can try again; only a
    // successful change closes it.
    if (!krediti_.Izmeni(Kre_Id, k))
        return modOpsti::PrikaziGresku(kNaslovKreditDet, s("Greska pri unosu"));
    accept();
}

}  // namespace zorel
