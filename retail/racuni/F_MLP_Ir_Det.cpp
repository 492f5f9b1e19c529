/*
 * Edits the header of one retail invoice on the first tab and its instalment plan on the second.
 * Procitaj fills the controls from z_ through the map kZim, and Snimi checks them and reads them
 * back through the same map before writing. Instalments go another way: the commands and cell
 * edits write through RateRacuna at once and then call napuniRate, which rebuilds rsRate_, the set
 * shared by the grid, tekucaRata and the printed plan. Since instalments are stored under Zim_Id,
 * their tab is enabled only for an invoice that already has one.
 */
#include "retail/racuni/F_MLP_Ir_Det.h"

#include "core/Izbori.h"
#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/PrimeniPravaPristupa.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "data/modFont.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "retail/racuni/MaloprodajniRacun.h"
#include "retail/racuni/RateRacuna.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"
#include "ui/report/modStampa.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovMlpIrDet = QStringLiteral("Maloprodajni ra~un");
// Must match the order of the addTab calls in the constructor: "Osnovni podaci" is 0, "Rate" is 1.
constexpr int kTabRate = 1;

VezaPolje* vezaMlpIrDet(const char* natpis, const char* dugme, const char* forma, const char* id,
                        const char* naziv) {
    return new VezaPolje(natpis, dugme, {QLatin1String(forma), id, naziv});
}

// An empty set in memory for the grid. napuniRate fills it by position, so a field added or moved
// here must be added or moved in its dodajRed call too. Neplaceno is not read from the listing but
// worked out there.
RecordSet noveRate() {
    return RecordSet::napravi({{s("Rata_Id"), AdoTip::adInteger, 4},
                               {s("Rata_Red_Br"), AdoTip::adInteger, 4},
                               {s("Rata_Datum"), AdoTip::adDate, 8},
                               {s("Rata_Iznos"), AdoTip::adDouble, 8},
                               {s("Placeno"), AdoTip::adDouble, 8},
                               {s("Neplaceno"), AdoTip::adDouble, 8}});
}

// The closing note of the "BRENVIK" plan; the sales department's phone and e-mail are settings
// of the installation ("Maloprodaja": "TelefonProdaje", "EmailProdaje"), empty by default.
QString napomenaBrenvik(const QString& brDok) {
    const auto podesavanje = [](const char* kljuc) {
        return modOpsti::CitajIni(sesija().strIniFile, s("Maloprodaja"), QLatin1String(kljuc),
                                  QString());
    };
    // The parts are joined with a carriage return, so each empty QString in the list becomes a
    // blank line in the note.
    return QStringList{s("Po{tovani korisni~e,"),
                       QString(),
                       s("Molimo Vas da prilikom uplate rate kredita, pored iznosa rate, u delu "
                         "poziv na broj unesete broj zaklju~nice, "),
                       s("odnosno broj maloprodajnog ra~una ") + brDok +
                           s(" kako bi Va{a uplata bila ispravno proknji`ena. "),
                       s("Za sva pitanja obratite se na{oj slu`bi prodaje na telefon ") +
                           podesavanje("TelefonProdaje") + s(" ili e-mail ") +
                           podesavanje("EmailProdaje") + s("."),
                       QString(),
                       s("Unapred hvala.")}
        .join(QLatin1Char('\r'));
}

// The natural-person buyer as the plan names the borrower: name, surname, address, place and
// phone; empty without one.
QString korisnikKredita(int flId) {
    if (flId <= 0) return {};
    clsFizickaLica_BUS fl;
    // Both tests are needed before a field is read: the lookup may fail, or succeed and leave no
    // current record.
    if (!fl.Vidi(flId) || !ImaTekuciSlog(fl.rsJedno)) return {};
    const auto t = [&](const char* kolona) {
        return DajTekstPolja(fl.rsJedno.value(QLatin1String(kolona)));
    };
    return t("FL_IME") + s(" ") + t("FL_PREZIME") + s(", ") + t("Fl_Adresa") + s(", ") +
           t("MES_NAZIV") + s(", ") + t("Fl_Telefon");
}

}  // namespace

F_MLP_Ir_Det::F_MLP_Ir_Det(QWidget* parent)
    : Detalj(s("F_MLP_Ir_Det"), s(" Maloprodajni racun"), parent),
      z_(std::make_unique<clsZaglavljeMLPracuna>()),
      rsRate_(noveRate()) {
    // z_ gets an object already in the initialiser list and is replaced, never emptied, by novo
    // and ucitaj; the other methods therefore use it without a null test.
    txtRbr = polje("txtRbr", 15);
    txtRbrKIF = polje("txtRbrKIF", 5);
    txtBrDok = polje("txtBrDok", 15);
    txtBrFiskIsecka = polje("txtBrFiskIsecka", 30);
    txtVrednost = polje("txtVrednost", 20);
    txtNapomena = new QPlainTextEdit;
    txtNapomena->setObjectName(s("txtNapomena"));
    // Tab moves on to the next field instead of typing a tab character into the note.
    txtNapomena->setTabChangesFocus(true);
    txtNapomena->setMaximumHeight(60);
    // NultiDan() stands for "no date" in both fields. It is a valid date, so code that reads them
    // must compare with it as well as call isValid, as proveri and cmdAlat_Click do.
    dtpDatum = new DatumPolje(s("dtpDatum"), NultiDan());
    dtpValuta = new DatumPolje(s("dtpValuta"), NultiDan());
    pl_ = vezaMlpIrDet("lblPL", "cmdPL", "F_PL_Izbor", "Pl_Id", "Pl_Naziv");
    // Both unit fields open the same picker; they differ in the Pl_Id passed on click, the buyer's
    // for pjKupca_ and the own firm's for pjKom_.
    pjKupca_ = vezaMlpIrDet("lblPjKupca", "cmdPJKupca", "F_PL_Izbor_PJ", "Pj_Id", "Pj_Naziv");
    pjKom_ = vezaMlpIrDet("lblPjKom", "cmdPjKom", "F_PL_Izbor_PJ", "Pj_Id", "Pj_Naziv");
    fl_ = vezaMlpIrDet("lblFL", "cmdFL", "F_FL_Izbor", "Fl_Id", "Fl_Naziv");
    prodavac_ = vezaMlpIrDet("lblProdavac", "cmdProdavac", "F_FL_Izbor", "Fl_Id", "Fl_Naziv");
    status_ =
        vezaMlpIrDet("lblStatus", "cmdStatus", "F_Status_MLP_Racuna_Izbor", "Smr_Id", "Smr_Naziv");

    // The wrapper puts the field and its currency label side by side in a single row of the form.
    auto* vrednost = new QWidget;
    auto* h = new QHBoxLayout(vrednost);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(txtVrednost, 1);
    h->addWidget(new QLabel(s("din")));

    RedoviForme r(frmOsn);
    r.red(s("Redni broj:"), txtRbr);
    r.red(s("Redni broj u KIF:"), txtRbrKIF);
    r.red(s("Broj dokumenta:"), txtBrDok);
    r.red(s("Datum računa:"), dtpDatum);
    r.red(s("Datum plaćanja:"), dtpValuta);
    r.red(s("Pravno lice:"), pl_);
    r.red(s("PJ kupca:"), pjKupca_);
    r.red(s("PJ izdavanja:"), pjKom_);
    r.red(s("Kupac (fizičko lice):"), fl_);
    r.red(s("Prodavac (fizičko lice):"), prodavac_);
    r.red(s("Broj fiskalnog isečka:"), txtBrFiskIsecka);
    r.red(s("Vrednost:"), vrednost);
    r.red(s("Napomena:"), txtNapomena);
    r.red(s("Status računa:"), status_);
    r.zavrsi();

    // ---- The instalment plan
    Frame2 = new QGroupBox;
    Frame2->setObjectName(s("Frame2"));
    const auto dugme = [](const char* ime, const char* natpis) {
        auto* b = new QPushButton(modFont::ZaPrikaz(QLatin1String(natpis)));
        b->setObjectName(QLatin1String(ime));
        // Buttons in a dialog are auto-default unless told otherwise, and Enter in a field could
        // then set off one of these commands, which write to the plan at once.
        b->setAutoDefault(false);
        return b;
    };
    cmdPlanOtplate = dugme("cmdPlanOtplate", "Plan otplate");
    cmdDodaj = dugme("cmdDodaj", "Dodaj ratu");
    cmdBrisi = dugme("cmdBrisi", "Bri{i ratu");
    cmdAlat = dugme("cmdAlat", "Generi{i rate");
    grdRate = new QTableView;
    grdRate->setObjectName(s("grdRate"));
    grdRate->verticalHeader()->hide();
    grdRate->setSelectionMode(QAbstractItemView::SingleSelection);
    model_ = new RecordSetModel(this);
    grdRate->setModel(model_);
    auto* dugmad = new QHBoxLayout;
    for (QPushButton* b : {cmdPlanOtplate, cmdDodaj, cmdBrisi, cmdAlat}) dugmad->addWidget(b);
    dugmad->addStretch();
    auto* rate = new QVBoxLayout(Frame2);
    rate->addWidget(grdRate, 1);
    rate->addLayout(dugmad);

    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(s("SSTab1"));
    SSTab1->addTab(frmOsn, s("Osnovni podaci"));
    SSTab1->addTab(Frame2, s("Rate"));
    postaviTelo(SSTab1);

    // The legal person and the two units have handlers of their own because their clicks depend
    // on, or clear, another field. The remaining three need nothing beyond the field itself.
    pl_->naKlik(this, [this] { cmdPL_Click(); });
    pjKupca_->naKlik(this, [this] { cmdPJKupca_Click(); });
    pjKom_->naKlik(this, [this] { cmdPjKom_Click(); });
    fl_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    prodavac_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    status_->naKlik(VezaPolje::Radnja::Izaberi);
    connect(cmdPlanOtplate, &QPushButton::clicked, this, &F_MLP_Ir_Det::cmdPlanOtplate_Click);
    connect(cmdDodaj, &QPushButton::clicked, this, &F_MLP_Ir_Det::cmdDodaj_Click);
    connect(cmdBrisi, &QPushButton::clicked, this, &F_MLP_Ir_Det::cmdBrisi_Click);
    connect(cmdAlat, &QPushButton::clicked, this, &F_MLP_Ir_Det::cmdAlat_Click);
    // The column is ignored: rataIzmenjena writes the number, date and amount of the row together,
    // whichever of them was edited.
    connect(model_, &RecordSetModel::izmenjeno, this, [this](int red, int) { rataIzmenjena(red); });
    rsRate_.zavrsiUcitavanje();
    model_->postavi(rsRate_);
}

// Defined here and not in the header, where clsZaglavljeMLPracuna is only declared; unique_ptr
// needs the complete class to delete it.
F_MLP_Ir_Det::~F_MLP_Ir_Det() = default;

// ---- Opening

void F_MLP_Ir_Det::Procitaj() {
    // A zero Zim_Id counts as new in every mode, since there is no stored invoice to load.
    const bool novi = EditMod == 2 || Zim_Id == 0;
    if (novi)
        novo();
    else
        ucitaj();
    // Without a stored invoice an instalment would have no Zim_Id to belong to.
    SSTab1->setTabEnabled(kTabRate, !novi);
    // Viewing leaves the plan to a user who may change the process's documents.
    rateUPregledu_ = EditMod != 0 || modOpsti::PravaProcesa().izmeni;
    // The paid amount, the unpaid rest and the hidden Rata_Id are left out, so they cannot be
    // typed over: the first two follow from payments and the amount, and the last identifies the
    // row to write.
    model_->setIzmenljivaPolja(rateUPregledu_
                                   ? QStringList{s("Rata_Red_Br"), s("Rata_Datum"), s("Rata_Iznos")}
                                   : QStringList{});
    if (!novi) napuniRate();
}

// Starts from a fresh object, so nothing of a previously loaded invoice remains in fields that
// have no control on the form.
void F_MLP_Ir_Det::novo() {
    z_ = std::make_unique<clsZaglavljeMLPracuna>();
    z_->PostaviInicijalneVrednosti();
    z_->strSmrNaziv = s("Redovna prodaja");
    forma::prikazi(*this, kZim, *z_);
    ucitanaVrednost_ = z_->dblVrednost;
}

void F_MLP_Ir_Det::ucitaj() {
    z_ = std::make_unique<clsZaglavljeMLPracuna>();
    if (!z_->PostaviSvojstva(Zim_Id)) return novo();
    forma::prikazi(*this, kZim, *z_);
    // Kept apart from txtVrednost: cmdAlat_Click divides the loaded value, not one that has been
    // typed but not saved.
    ucitanaVrednost_ = z_->dblVrednost;
}

// ---- The choices

void F_MLP_Ir_Det::cmdPL_Click() {
    // The click works as a switch: with a legal person set it clears the field, otherwise it opens
    // the picker. The buyer's unit goes too, because it was chosen from the units of that legal
    // person.
    if (pl_->id() != 0) {
        pl_->obrisi();
        pjKupca_->obrisi();
        return;
    }
    // Leaving the picker without a choice changes nothing, so a natural person already entered
    // stays.
    if (!pl_->izaberi()) return;
    // A legal person replaces the natural person as the buyer.
    fl_->obrisi();
    pjKupca_->obrisi();
}

void F_MLP_Ir_Det::cmdPJKupca_Click() {
    // Units are listed by their legal person, so without one the click does nothing.
    if (pl_->id() <= 0) return;
    if (pjKupca_->id() != 0) return pjKupca_->obrisi();
    pjKupca_->izaberi("Pl_Id", pl_->id());
}

void F_MLP_Ir_Det::cmdPjKom_Click() {
    if (pjKom_->id() != 0) return pjKom_->obrisi();
    // The issuing unit belongs to the own firm, whose id comes from the shared clsKomitent record;
    // with no current record there, 0 is passed to the picker.
    const RecordSet& firma = clsKomitent::deljeni().rsJedno;
    const int plId = ImaTekuciSlog(firma) ? int(DajBrojPolja(firma.value(s("Pl_Id")))) : 0;
    pjKom_->izaberi("Pl_Id", plId);
}

// ---- Saving

QString F_MLP_Ir_Det::proveri() const {
    // Looks at the text as typed, so an empty field is told apart from an entered 0.
    const auto prazno = [this](const char* kolona) {
        return forma::otkucano(*this, kZim, kolona).isEmpty();
    };
    if (prazno("Zim_Red_Br")) return s("Redni broj niste uneli !");
    if (prazno("Zim_Br_Dok")) return s("Broj dokumenta niste uneli !");
    // The controls are read into a scratch header, so a refused save leaves z_ as it was.
    clsZaglavljeMLPracuna z;
    forma::procitaj(*this, kZim, z, {"txtRbr", "txtRbrKIF", "txtVrednost"});
    // The second test catches the empty date field, which holds the valid date NultiDan().
    if (!z.datDatum.isValid() || z.datDatum.date() <= NultiDan()) return s("Datum niste uneli !");
    if (z.lngSmrId <= 0) return s("Status niste uneli !");
    // Checked as text, before Snimi reads the field into a number.
    if (!JeBroj(forma::otkucano(*this, kZim, "Zim_Vrednost")))
        return s("Vrednost nije dobro une{ena !");
    return {};
}

void F_MLP_Ir_Det::Snimi() {
    if (const QString greska = proveri(); !greska.isEmpty())
        return modOpsti::PrikaziGresku(kNaslovMlpIrDet, greska);
    // A new invoice takes the defaults of what the dialog does not show (time, register,
    // operator); a changed one keeps them as loaded.
    if (EditMod == 2) z_->PostaviInicijalneVrednosti();
    clsZaglavljeMLPracuna& z = *z_;
    forma::procitaj(*this, kZim, z);
    // The note is cut without a message: of 620 characters the first 500 are saved.
    z.strNapomena = z.strNapomena.left(500);
    // Both calls answer with the invoice's id, or with a value below 1 when nothing was saved;
    // only -1 is reported here.
    const int id = EditMod == 2 ? z.Dodaj() : z.Izmeni(Zim_Id);
    if (id == -1) return modOpsti::PrikaziGresku(kNaslovMlpIrDet, s("Greska pri unosu"));
    if (id < 1) return;  // refused; the class has said why
    // Set before accept(), so the caller finds the new id once the modal dialog returns.
    Zim_Id = id;
    accept();
}

// ---- The instalment plan

bool F_MLP_Ir_Det::mozeRate() const {
    // The order matters: without a stored invoice the answer is no and the user is not asked about
    // rights, and ProveriPravo, which may show a message, is reached only while viewing. Procitaj
    // uses PravaProcesa instead, as opening the dialog should not raise that message.
    return Zim_Id > 0 && (EditMod != 0 || modOpsti::ProveriPravo(PravoKomande::Izmeni));
}

// Reads the plan again from storage and replaces the whole set. It runs after each change, so the
// grid shows what was really stored and not what was typed.
void F_MLP_Ir_Det::napuniRate() {
    RecordSet rs = noveRate();
    RecordSet rate = RateRacuna::Izlistaj(Zim_Id);
    if (rate.IsOpen())
        for (rate.MoveFirst(); !rate.Eof(); rate.MoveNext()) {
            const QVariant iznos = rate.value(s("Rata_Iznos"));
            const QVariant placeno = rate.value(s("Placeno"));
            // The last value is the unpaid rest: an instalment of 5,000 with 2,000 paid gives
            // 3,000.
            rs.dodajRed({rate.value(s("Rata_Id")), rate.value(s("Rata_Red_Br")),
                         rate.value(s("Rata_Datum")), iznos, placeno,
                         DajBrojPolja(iznos) - DajBrojPolja(placeno)});
        }
    rs.zavrsiUcitavanje();
    // The member and the model must get the same set, because bookmarks taken from model_ are used
    // to find records in rsRate_.
    rsRate_ = rs;
    model_->postavi(rsRate_);
    const QString format = s("##,##0.00");
    // Rata_Id is hidden but has to stay in the set: tekucaRata and rataIzmenjena take from it the
    // instalment to delete or change.
    modRs::PostaviKolone(grdRate, {{s("Rata_Id"), s("Rata_Id"), 0, false},
                                   {s("Rata_Red_Br"), s("Red.br."), 800},
                                   {s("Rata_Datum"), modFont::ZaPrikaz(s("Datum dospe}a")), 1400,
                                    true, modRs::Poravnanje::Opste, s("dd.mm.yyyy")},
                                   {s("Rata_Iznos"), s("Iznos za uplatu"), 1500, true,
                                    modRs::Poravnanje::Desno, format},
                                   {s("Placeno"), modFont::ZaPrikaz(s("Pla}eno")), 1500, true,
                                    modRs::Poravnanje::Desno, format},
                                   {s("Neplaceno"), modFont::ZaPrikaz(s("Nepla}eno")), 1500, true,
                                    modRs::Poravnanje::Desno, format}});
    if (model_->rowCount() > 0) {
        rsRate_.MoveFirst();
        // The column is found by field name, since column 0 is the hidden Rata_Id.
        grdRate->setCurrentIndex(model_->index(0, rsRate_.indeksPolja(s("Rata_Red_Br"))));
    }
}

// The Rata_Id of the grid's current row, or 0 when there is none. The row is matched to its record
// by bookmark, not by its number.
int F_MLP_Ir_Det::tekucaRata() const {
    const QModelIndex i = grdRate->currentIndex();
    if (!i.isValid() || model_->rowCount() == 0) return 0;
    RecordSet r = rsRate_;
    r.setBookmark(model_->bookmark(i.row()));
    return int(DajBrojPolja(r.value(s("Rata_Id"))));
}

// Runs after the model has taken the edit, so the record already holds the new value. All three
// editable fields are written, then the plan is reloaded, which also works out the unpaid rest
// anew: with 400 paid, changing the amount from 1,000 to 1,200 moves Neplaceno from 600 to 800.
// When writing is not allowed, the reload alone puts the stored values back.
void F_MLP_Ir_Det::rataIzmenjena(int red) {
    if (rateUPregledu_ && Zim_Id > 0) {
        RecordSet r = rsRate_;
        r.setBookmark(model_->bookmark(red));
        RateRacuna::Izmeni(
            int(DajBrojPolja(r.value(s("Rata_Id")))), int(DajBrojPolja(r.value(s("Rata_Red_Br")))),
            DajDatumPolja(r.value(s("Rata_Datum"))), DajBrojPolja(r.value(s("Rata_Iznos"))));
    }
    napuniRate();
}

void F_MLP_Ir_Det::cmdDodaj_Click() {
    if (!mozeRate()) return;
    // Adds a blank instalment, number 0, due today, amount 0, which the user then completes in the
    // grid.
    RateRacuna::Dodaj(Zim_Id, 0, QDateTime(Sat::danas(), QTime(0, 0)), 0);
    napuniRate();
}

void F_MLP_Ir_Det::cmdBrisi_Click() {
    // The right is checked first, so a user without it is told so even when the plan is empty.
    if (!mozeRate() || model_->rowCount() == 0) return;
    RateRacuna::Brisi(tekucaRata());
    napuniRate();
}

void F_MLP_Ir_Det::cmdAlat_Click() {
    if (!mozeRate()) return;
    // The object is reached by reference and outlives this call, so the label and the number are
    // set before each use; a number left from an earlier question would otherwise show up as the
    // answer.
    izbori::Broj& b = izbori::broj();
    b.strLabela = s("Broj rata: ");
    b.dblBroj = 0;
    izbori::Prikazi(b);
    // Rounded to whole instalments: 12.3 gives 12, while 0.4 gives 0 and ends the command.
    const int n = int(ZaokruziNaParno(b.dblBroj, 0));
    if (n <= 0) return;
    // The first falls due on the payment date, else a month after the invoice's date.
    const auto dan = [this](const char* kolona) {
        // An empty field gives an invalid QDate. Adding a month to that is invalid too, so the
        // single test below covers the case where both dates are missing.
        const QDate d = DajDatumPolja(forma::procitajVrednost(*this, kZim, kolona)).date();
        return d > NultiDan() ? d : QDate();
    };
    // With a payment date of 15 March the first instalment falls due on that day. Without one, an
    // invoice of 10 February gives 10 March. The dates come from the controls, so an unsaved
    // change to them counts.
    QDate dospece = dan("Zim_Valuta");
    if (!dospece.isValid()) dospece = dan("Zim_Datum").addMonths(1);
    if (!dospece.isValid())
        return modOpsti::PrikaziGresku(kNaslovMlpIrDet, s("Datum niste uneli !"));
    // The value as loaded, in equal parts to the cent; the last takes what the others leave,
    // so the plan adds up to the invoice.
    const double rata = ZaokruziNaParno(ucitanaVrednost_ / n, 2);
    for (int i = 1; i <= n; ++i) {
        // For 1,000 in 3 parts, rata is 333.33 and the last is 1,000 - 666.66 = 333.34. For 100 in
        // 6 parts it is 16.67 five times and then 16.65. With n = 1 the only instalment takes the
        // whole value.
        const double iznos = i < n ? rata : ZaokruziNaParno(ucitanaVrednost_ - rata * (n - 1), 2);
        RateRacuna::Dodaj(Zim_Id, i, QDateTime(dospece, QTime(0, 0)), iznos);
        dospece = dospece.addMonths(1);
    }
    napuniRate();
}

void F_MLP_Ir_Det::cmdPlanOtplate_Click() {
    RecordSet labele = modStampa::NoviRsLabele();
    // The buyer and the document number are taken from z_, not from the controls, so changes not
    // yet saved do not appear in the print.
    labele.dodajRed({1, s("Korisnik kredita:"), korisnikKredita(z_->lngFlId)});
    QString predmet;
    clsStavkeMLPracuna stavke;
    stavke.NapuniListu(Zim_Id);
    // Lists the names of the goods one under another, each closed by a carriage return; if the
    // lines cannot be opened, the label is printed with an empty text.
    if (stavke.rsLista.IsOpen())
        for (RecordSet st = stavke.rsLista.Clone(); !st.Eof(); st.MoveNext())
            predmet += DajTekstPolja(st.value(s("Rob_Naziv"))) + QLatin1Char('\r');
    labele.dodajRed({2, s("Predmet kredita:"), predmet});
    labele.dodajRed({3, s("Broj dokumenta:"), z_->strBrdok});
    labele.zavrsiUcitavanje();
    modStampa::ParametriListe p;
    p.naslov = s("Plan otplate kredita");
    p.labele = labele;
    // The fields totalled under the list; the names must match those in noveRate.
    p.sume = s("Rata_Iznos,Placeno,Neplaceno");
    p.potpisDesno1 = s("Brenvik");
    if (sesija().strTipIR == QLatin1String("BRENVIK")) p.napomena = napomenaBrenvik(z_->strBrdok);
    // The print takes its rows from rsRate_ and its columns from the grid, so it shows the plan as
    // last loaded. Afterwards the first row is made current again.
    modStampa::StampajListu(rsRate_, grdRate, p);
    if (model_->rowCount() > 0)
        grdRate->setCurrentIndex(model_->index(0, rsRate_.indeksPolja(s("Rata_Red_Br"))));
}

}  // namespace zorel
