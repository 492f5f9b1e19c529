/*
 * Takes one invoice, held as lngZimId, from its stored payment rows to the amount boxes and back,
 * then through posting and the fiscal printer. PopuniPlacanja fills the boxes, the textChanged
 * handlers keep cash and change in step while blnUcitavanje is off, and snimiPlacanja writes the
 * boxes back. Buttons and keys lead to Fiskalizuj, ProknjiziIzNaplate and OdstampajIsecak, which
 * share z_ as the last loaded header and reload it before reading its posted or printed flag.
 * Header edits go through short-lived copies, so z_ shows them after a reload. Closing sets
 * lngZimId to 0, so an action calls Zatvori as its last step.
 */
#include "retail/kasa/F_Kasa_Placanje.h"

#include "core/Izbori.h"
#include "core/IzgledForme.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Formatiranje.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "retail/kasa/clsKasa.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "retail/racuni/clsZimPlacanja.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::JeBroj;
using modStandardneFunkcije::TekstUBroj;

const QString kFormatKasePlacanja = QStringLiteral("##,##0.00");

// The boxes and lblVrednost hold amounts as this text and are parsed back later, so anything
// beyond two decimals is gone once an amount is shown.
QString iznosKasePlacanja(double v) { return formatiranje::Formatiraj(v, kFormatKasePlacanja); }

// A box's number; blank (or no number) is 0.
double brojKasePlacanja(const QString& t) { return JeBroj(t) ? TekstUBroj(t) : 0.0; }

bool jednakoKasePlacanja(double a, double b) {
    return std::fabs(ZaokruziNaParno(a, 2) - ZaokruziNaParno(b, 2)) < 0.005;
}

bool ugostiteljKasePlacanja() { return sesija().strVrstaDelatnosti == u"UGOSTITELJ"; }

// The invoice's bare row, changed and written; false when it did not load or write.
bool izmeniRacunKasePlacanja(int zimId, const std::function<void(clsZaglavljeMLPracuna&)>& izmena) {
    clsZaglavljeMLPracuna z;
    // The row is loaded before izmena runs, so the change lands on the stored values and not on an
    // empty object.
    if (!z.PostaviElementarnaSvojstva(zimId)) return false;
    izmena(z);
    // Izmeni answers with the id it wrote; any other value counts as a failed write.
    return z.Izmeni(zimId) == zimId;
}

// Posted to stock, today's date kept, a transaction of its own (or the caller's).
bool proknjiziKasePlacanja(clsZaglavljeMLPracuna& z, int zimId) {
    bool zapocni = true, datum = false;
    return z.Proknjizi(zimId, zapocni, datum);
}

// False when the cashier declines to print an already printed invoice again.
bool stampatiPonovoKasePlacanja(const clsZaglavljeMLPracuna& z) {
    // The question comes up only for a printed invoice, and any answer other than No lets the
    // printing go on.
    return !z.blnOdstampan ||
           modOpsti::PrikaziPoruku(3, 3, s("Ra~un"),
                                   s("Ra~un je ve} od{tampan. Jeste li sigurni da ho}ete da ga "
                                     "od{tampate jo{ jednom?")) != modOpsti::IzlazNe;
}

struct NacinKasePlacanja {
    const char* kutija;
    const char* dugme;
    const char* natpis;
};
// The position is the method's identity: index i goes with the payment row whose Npl_Id is i + 1,
// and with the message at i below. Index 2 is read as the card amount and index 3 receives the
// remainder, so a new order here needs changes in all those places.
constexpr NacinKasePlacanja kNaciniKasePlacanja[] = {{"txtVirmanski", "cmdVirmanski", "Virmanski"},
                                                     {"txtCekovi", "cmdCekovi", "Čekovima"},
                                                     {"txtKarticom", "cmdKarticom", "Karticom"},
                                                     {"txtGotovina", "cmdGotovina", "Gotovina"}};
constexpr const char* kPorukeIznosaKasePlacanja[] = {
    "Iznos virmanske uplate nije dobro unet!", "Iznos uplate ~ekovima nije dobro unet!",
    "Iznos uplate karticom nije dobro unet!", "Iznos gotovinske uplate nije dobro unet!"};
// The position matters here too: index + 1 is stored as the invoice's lngSmrId, and the key is F4
// + index, so "Povrat robe" at 2 is F6 and is stored as 3.
constexpr const char* kOpcijeKasePlacanja[] = {"Redovna prodaja (F4)", "Reprezentacija (F5)",
                                               "Povrat robe (F6)", "Fiskalni blok (F7)",
                                               "Storno (F8)"};

QLineEdit* kutijaKasePlacanja(QWidget* roditelj, const char* ime) {
    auto* t = new QLineEdit(roditelj);
    t->setObjectName(QLatin1String(ime));
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f(QStringLiteral("Arial"), 18);
    f.setBold(true);
    t->setFont(f);
    return t;
}

QPushButton* dugmeKasePlacanja(QWidget* roditelj, const char* ime, const QString& natpis) {
    auto* b = new QPushButton(natpis, roditelj);
    b->setObjectName(QLatin1String(ime));
    // Push buttons in a QDialog are auto-default otherwise, and Enter in an amount box could then
    // click one of them.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Builds and wires the controls but reads no data, because the caller sets lngZimId only after
// construction; the filling waits for Ucitaj.
F_Kasa_Placanje::F_Kasa_Placanje(QWidget* parent)
    : QDialog(parent),
      z_(std::make_unique<clsZaglavljeMLPracuna>()),
      placanja_(std::make_unique<clsZimPlacanja>()),
      kasa_(std::make_unique<clsKasa>()) {
    setObjectName(s("F_Kasa_Placanje"));
    setWindowTitle(s(" Nacin placanja"));

    lblVrednost = new QLabel(this);
    lblVrednost->setObjectName(s("lblVrednost"));
    lblPopust = new QLabel(this);
    lblPopust->setObjectName(s("lblPopust"));
    lblPovracaj = new QLabel(this);
    lblPovracaj->setObjectName(s("lblPovracaj"));

    frmPlacanja = new QGroupBox(this);
    frmPlacanja->setObjectName(s("frmPlacanja"));
    auto* mreza = new QGridLayout(frmPlacanja);
    for (int i = 0; i < 4; ++i) {
        const NacinKasePlacanja& n = kNaciniKasePlacanja[i];
        txtNacini[i] = kutijaKasePlacanja(frmPlacanja, n.kutija);
        txtNacini[i]->setStyleSheet(s("background-color: #ffffe1"));
        cmdNacini[i] = dugmeKasePlacanja(frmPlacanja, n.dugme, QString::fromUtf8(n.natpis));
        mreza->addWidget(cmdNacini[i], i, 0);
        mreza->addWidget(txtNacini[i], i, 1);
        connect(cmdNacini[i], &QPushButton::clicked, this, [this, i] { ceoIznos(i); });
        // A change in one of the first three boxes recomputes cash. The cash box itself (index 3)
        // is the target of that sum, so typing in it leaves the others alone.
        connect(txtNacini[i], &QLineEdit::textChanged, this, [this, i] {
            if (i < 3) promenaNacina();
        });
    }
    txtUplaceno = kutijaKasePlacanja(this, "txtUplaceno");
    connect(txtUplaceno, &QLineEdit::textChanged, this, &F_Kasa_Placanje::promenaUplate);

    frmStatus = new QGroupBox(s("Status"), this);
    frmStatus->setObjectName(s("frmStatus"));
    auto* opcije = new QVBoxLayout(frmStatus);
    for (int i = 0; i < 5; ++i) {
        optStatus[i] = new QRadioButton(s(kOpcijeKasePlacanja[i]), frmStatus);
        optStatus[i]->setObjectName(QStringLiteral("optStatus(%1)").arg(i));
        opcije->addWidget(optStatus[i]);
        connect(optStatus[i], &QRadioButton::toggled, this, &F_Kasa_Placanje::oboji);
    }
    // Checked after the loop, since this fires toggled and oboji walks all five pointers, which
    // must be set by then.
    optStatus[0]->setChecked(true);

    cmdPopust = dugmeKasePlacanja(this, "cmdPopust", s("<..F3..>"));
    cmdSnimi = dugmeKasePlacanja(this, "cmdSnimi", s("       Fiskalizacija       (F9 ili PGDW)"));
    cmdProknjizi = dugmeKasePlacanja(this, "cmdProknjizi", modFont::ZaPrikaz(s("Proknji`i (F10)")));
    cmdOdstampaj = dugmeKasePlacanja(this, "cmdOdstampaj",
                                     modFont::ZaPrikaz(s("Od{tampaj fiskalni ise~ak (F11)")));
    cmdIzlaz = dugmeKasePlacanja(this, "cmdIzlaz", s("Odustani (F12 ili ESC)"));
    connect(cmdPopust, &QPushButton::clicked, this, &F_Kasa_Placanje::Popust);
    connect(cmdSnimi, &QPushButton::clicked, this, &F_Kasa_Placanje::Fiskalizuj);
    // Posting by button: the amounts must add up, an invoice already posted is left without a
    // message, and the card kind is asked for before the posting starts.
    connect(cmdProknjizi, &QPushButton::clicked, this, [this] {
        if (!ProveriIznose()) return;
        z_->PostaviSvojstvaZaProveruKnjizenja(lngZimId);
        if (z_->blnProknjizeno) return;
        IzaberiKarticu();
        ProknjiziIzNaplate();
    });
    // Printing by button goes on for a regular sale (option 0); with another kind chosen, the
    // amounts are checked and the card kind may be asked for, but no receipt follows.
    connect(cmdOdstampaj, &QPushButton::clicked, this, [this] {
        if (!ProveriIznose()) return;
        IzaberiKarticu();
        if (izabrana() == 0) OdstampajIsecak();
    });
    connect(cmdIzlaz, &QPushButton::clicked, this, &F_Kasa_Placanje::Zatvori);

    auto* iznosi = new QGridLayout;
    iznosi->addWidget(new QLabel(modFont::ZaPrikaz(s("Iznos sa ra~una:")), this), 0, 0);
    iznosi->addWidget(lblVrednost, 0, 1);
    iznosi->addWidget(new QLabel(s("Popust (%):"), this), 1, 0);
    iznosi->addWidget(lblPopust, 1, 1);
    iznosi->addWidget(cmdPopust, 1, 2);
    iznosi->addWidget(new QLabel(modFont::ZaPrikaz(s("Upla}eno gotovine:")), this), 2, 0);
    iznosi->addWidget(txtUplaceno, 2, 1);
    iznosi->addWidget(new QLabel(modFont::ZaPrikaz(s("Povra}aj gotovine:")), this), 3, 0);
    iznosi->addWidget(lblPovracaj, 3, 1);
    auto* sredina = new QHBoxLayout;
    sredina->addWidget(frmPlacanja);
    sredina->addWidget(frmStatus);
    auto* dugmad = new QHBoxLayout;
    for (QPushButton* b : {cmdSnimi, cmdProknjizi, cmdOdstampaj, cmdIzlaz}) dugmad->addWidget(b);
    auto* sve = new QVBoxLayout(this);
    sve->addLayout(iznosi);
    sve->addLayout(sredina);
    sve->addLayout(dugmad);

    QWidget* prethodni = txtNacini[0];
    for (QWidget* w : {static_cast<QWidget*>(txtNacini[1]), static_cast<QWidget*>(txtNacini[2]),
                       static_cast<QWidget*>(txtNacini[3]), static_cast<QWidget*>(txtUplaceno)}) {
        setTabOrder(prethodni, w);
        prethodni = w;
    }
    // Has to come after all the widgets exist, because findChildren sees just those already
    // created. The filter gets the keys before the focused child does, so a line edit or radio
    // button cannot use up the arrows or function keys first.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// Defined here, where the three classes held by unique_ptr are complete; the header only
// forward-declares them, and deleting them needs the full types.
F_Kasa_Placanje::~F_Kasa_Placanje() = default;

// Both show() and exec() pass through here, so the dialog is filled before it becomes visible,
// whichever way the caller opens it.
void F_Kasa_Placanje::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Kasa_Placanje::Ucitaj() {
    if (ucitan_) return;
    // Set before the work, so a setVisible reached from inside cannot start it again. Later shows
    // of the same object do not refill it.
    ucitan_ = true;
    IzgledForme::PodesiIzgled(this);
    PopuniPlacanja();
    IzgledForme::PodesiFormu(this);
}

// Reloads the header and payment rows and rebuilds the boxes from them, dropping anything typed
// but not saved. Popust also calls it, so the kind of sale goes back to its default there as well.
void F_Kasa_Placanje::PopuniPlacanja() {
    if (lngZimId == 0) return;
    // While this is on, the textChanged handlers return at once; otherwise each box filled below
    // would recompute cash from a half-filled set.
    blnUcitavanje = true;
    z_->PostaviSvojstvaZaProveruKnjizenja(lngZimId);
    placanja_->Izlistaj(lngZimId);
    const double ukupno = z_->dblVrednost;
    lblVrednost->setText(iznosKasePlacanja(ukupno));
    // The sign of the total decides which kinds can be chosen: 500 allows options 0, 1 and 3 and
    // selects 0, while -500 or 0 allows 2 and 4 and selects 2.
    const bool pozitivan = ukupno > 0;
    for (int i : {2, 4}) optStatus[i]->setEnabled(!pozitivan);
    for (int i : {0, 1, 3}) optStatus[i]->setEnabled(pozitivan);
    izaberi(pozitivan ? 0 : 2);
    bool sveNula = true;
    for (int i = 0; i < 4; ++i) {
        // Stays 0 when the method has no row; if there were several rows, the last one read would
        // win.
        double iznos = 0;
        for (RecordSet rs = placanja_->rsLista; rs.IsOpen() && !rs.Eof(); rs.MoveNext())
            if (int(DajBrojPolja(rs.value(s("Npl_Id")))) == i + 1)
                iznos = DajBrojPolja(rs.value(s("Zrp_Iznos")));
        const bool nula = ZaokruziNaParno(iznos, 2) == 0;
        sveNula = sveNula && nula;
        txtNacini[i]->setText(nula ? QString() : iznosKasePlacanja(iznos));
    }
    // With no split stored yet, the whole total is proposed as cash: for 1250, the first three
    // boxes stay blank and cash shows the full amount.
    if (sveNula) txtNacini[3]->setText(iznosKasePlacanja(ukupno));
    txtUplaceno->clear();
    lblPovracaj->clear();
    // Once an invoice is posted, its split can be looked at but not edited.
    frmPlacanja->setEnabled(!z_->blnProknjizeno);
    blnUcitavanje = false;
    const bool striktna = sesija().blnStriktnaFiskalizacija;
    cmdProknjizi->setVisible(!striktna);
    cmdOdstampaj->setVisible(!striktna);
}

// Gives cash what the other three methods leave over. With a total of 1000, cheques 200 and card
// 300, cash becomes 500. If the three exceed the total, cash is 0 and ProveriIznose later rejects
// the sum. A box that does not hold a number leaves cash as it was.
void F_Kasa_Placanje::promenaNacina() {
    if (blnUcitavanje) return;
    double ostatak = TekstUBroj(lblVrednost->text());
    for (int i = 0; i < 3; ++i) {
        if (!JeBroj(txtNacini[i]->text())) return;
        ostatak -= TekstUBroj(txtNacini[i]->text());
    }
    blnUcitavanje = true;
    txtNacini[3]->setText(iznosKasePlacanja(ostatak < 0 ? 0.0 : ostatak));
    blnUcitavanje = false;
    // Called after the flag is cleared, as promenaUplate does nothing while it is on; the change
    // depends on the cash amount just written.
    promenaUplate();
}

// The change is for display and is not stored. With 1000 received and 850 due in cash it shows
// 150; with 800 received the difference is negative and the label is emptied.
void F_Kasa_Placanje::promenaUplate() {
    if (blnUcitavanje || !JeBroj(txtUplaceno->text())) return;
    const double povracaj = ZaokruziNaParno(
        brojKasePlacanja(txtUplaceno->text()) - brojKasePlacanja(txtNacini[3]->text()), 2);
    lblPovracaj->setText(povracaj < 0 ? QString() : iznosKasePlacanja(povracaj));
}

// Puts the invoice's whole amount on one method and blanks the other three, whatever they held.
// The flag keeps promenaNacina from working on boxes that are partly old and partly new.
void F_Kasa_Placanje::ceoIznos(int nacin) {
    blnUcitavanje = true;
    for (int i = 0; i < 4; ++i) txtNacini[i]->setText(i == nacin ? lblVrednost->text() : QString());
    blnUcitavanje = false;
    promenaUplate();
}

int F_Kasa_Placanje::izabrana() const {
    for (int i = 0; i < 5; ++i)
        if (optStatus[i]->isChecked()) return i;
    return -1;
}

// setChecked emits nothing when the option is already checked, so the colours are refreshed
// explicitly.
void F_Kasa_Placanje::izaberi(int opcija) {
    optStatus[opcija]->setChecked(true);
    oboji();
}

void F_Kasa_Placanje::oboji() {
    for (QRadioButton* o : optStatus) {
        // A copy of the palette, so the colours take effect only when it is set back below.
        QPalette p = o->palette();
        const QColor boja = o->isChecked() ? QColor(Qt::blue) : QColor(Qt::black);
        p.setColor(QPalette::WindowText, boja);
        p.setColor(QPalette::ButtonText, boja);
        o->setPalette(p);
    }
}

// Gate before saving: each box must parse, and their sum must match the total shown in lblVrednost
// to two decimals. For 1000, a split of 300 and 700 passes, and 300 and 699.99 is refused.
bool F_Kasa_Placanje::ProveriIznose() {
    double zbir = 0;
    for (int i = 0; i < 4; ++i) {
        if (!JeBroj(txtNacini[i]->text())) {
            modOpsti::PrikaziPoruku(4, 4, s("Kasa"), s(kPorukeIznosaKasePlacanja[i]));
            return false;
        }
        zbir += brojKasePlacanja(txtNacini[i]->text());
    }
    if (!jednakoKasePlacanja(zbir, TekstUBroj(lblVrednost->text()))) {
        modOpsti::PrikaziPoruku(4, 4, s("Kasa"), s("Iznosi Vam se ne sla`u!"));
        return false;
    }
    return true;
}

// Updates the payment rows the invoice already has and adds none. The list is read anew first for
// current row ids, and again at the end so that rsLista carries the new amounts.
bool F_Kasa_Placanje::snimiPlacanja() {
    placanja_->Izlistaj(lngZimId);
    for (int i = 0; i < 4; ++i)
        for (RecordSet rs = placanja_->rsLista; rs.IsOpen() && !rs.Eof(); rs.MoveNext()) {
            // Box i belongs to the row with Npl_Id i + 1, so the card box at index 2 is written to
            // the row with 3.
            if (int(DajBrojPolja(rs.value(s("Npl_Id")))) != i + 1) continue;
            // The data layer has reported a failed write: nothing more is done.
            if (!placanja_->Izmeni(int(DajBrojPolja(rs.value(s("Zrp_Id")))),
                                   brojKasePlacanja(txtNacini[i]->text())))
                return false;
        }
    placanja_->Izlistaj(lngZimId);
    return true;
}

// Stores the chosen kind of sale. Kind 2 also needs a recipient, a Pl_Id or an Fl_Id; if none is
// chosen, the invoice is turned back into a regular sale. Callers that read izabrana() afterwards
// see that fallback.
void F_Kasa_Placanje::SnimiStatus() {
    const int smr = izabrana() + 1;
    izmeniRacunKasePlacanja(lngZimId, [smr](clsZaglavljeMLPracuna& z) { z.lngSmrId = smr; });
    if (smr != 2) return;
    clsZaglavljeMLPracuna z;
    // A recipient already stored is kept, so repeating the action does not ask again.
    if (!z.PostaviElementarnaSvojstva(lngZimId) || z.lngPlId > 0 || z.lngFlId > 0) return;
    int plId = 0, flId = 0;
    // May run twice. A dialog that returns nothing leaves both ids as they are, so they stay 0
    // after a cancel.
    auto izbor = [&] {
        if (std::unique_ptr<QObject> f = modMetod::PrikaziIzbor(s("F_PLFL_Izbor"))) {
            plId = f->property("Pl_Id").toInt();
            flId = f->property("Fl_Id").toInt();
        }
        return plId > 0 || flId > 0;
    };
    // The second attempt's result is not needed here, since the ids themselves are tested next.
    if (!izbor() &&
        modOpsti::PrikaziPoruku(3, 3, s("Kasa"),
                                s("Trebalo bi da odaberete na koga ide reprezentacija?")) ==
            modOpsti::IzlazDa)
        izbor();
    if (plId > 0 || flId > 0) {
        izmeniRacunKasePlacanja(lngZimId, [plId, flId](clsZaglavljeMLPracuna& r) {
            r.lngPlId = plId > 0 ? plId : 0;
            r.lngFlId = flId > 0 ? flId : 0;
        });
        return;
    }
    modOpsti::PrikaziPoruku(1, 1, s("Kasa"), s("Ra~un }e biti fiskalizovan kao redovna prodaja!"));
    // The option and the stored kind change together; Fiskalizuj branches on the option later and
    // would otherwise still treat the invoice as kind 2.
    izaberi(0);
    izmeniRacunKasePlacanja(lngZimId, [](clsZaglavljeMLPracuna& r) { r.lngSmrId = 1; });
}

// Asks for the card kind when the card box holds a positive amount and the invoice has none stored
// yet. Cancelling is allowed: a message is shown and the caller carries on without a card kind.
void F_Kasa_Placanje::IzaberiKarticu() {
    clsZaglavljeMLPracuna z;
    if (!z.PostaviElementarnaSvojstva(lngZimId)) return;
    if (z.lngVpkId >= 1 || brojKasePlacanja(txtNacini[2]->text()) <= 0) return;
    int vpk = 0;
    if (std::unique_ptr<QObject> f = modMetod::PrikaziIzbor(s("F_Vrste_Platnih_Kartica_Izbor")))
        vpk = f->property("Vpk_Id").toInt();
    if (vpk <= 0) {
        modOpsti::PrikaziPoruku(2, 2, s("Platna kartica"),
                                s("Platnu karticu mo`ete odabrati i kasnije..."));
        return;
    }
    z.lngVpkId = vpk;
    z.Izmeni(lngZimId);
}

// Sets the same percentage on each invoice line, replacing the line's earlier discount, then
// scales the stored payments to the new total. Lines and payments share one transaction, so a
// failed write rolls both back.
void F_Kasa_Placanje::Popust() {
    clsZaglavljeMLPracuna z;
    if (!z.PostaviElementarnaSvojstva(lngZimId)) return;
    // The total before the discount, kept as the divisor for scaling the payments.
    const double t0 = z.dblVrednost;
    // A reference to an object shared with other users of the number dialog, so the old number and
    // the old confirmation are cleared before it is shown.
    izbori::Broj& b = izbori::broj();
    b.Caption = s("Popust");
    b.strLabela = s("Procenat popusta:");
    b.dblBroj = 0;
    b.Izbor = false;
    izbori::Prikazi(b);
    // A cancelled dialog changes nothing; a typed 0 removes the discounts.
    if (!b.Izbor) return;
    const double p = b.dblBroj;
    lblPopust->setText(formatiranje::Formatiraj(p, s("###,##0.00")));
    try {
        Transakcija t;
        bool uspeh = true;
        clsStavkeMLPracuna stavke;
        stavke.NapuniListu(lngZimId);
        QSet<int> vidjene;  // the list gives a line once per serial number
        for (RecordSet rs = stavke.rsLista; uspeh && rs.IsOpen() && !rs.Eof(); rs.MoveNext()) {
            const int simId = int(DajBrojPolja(rs.value(s("Sim_Id"))));
            if (vidjene.contains(simId)) continue;
            vidjene.insert(simId);
            clsStavkeMLPracuna st;
            uspeh = st.PostaviElementarnaSvojstva(simId);
            st.dblPopust = p;
            uspeh = uspeh && st.Izmeni(simId) == simId;
        }
        // The header is read again for the total after the line changes. If it went from 1000 to
        // 900, payments of 600 and 400 become 540 and 360. A former total of 0 has no ratio to
        // scale by, so the payments are left alone.
        if (uspeh && z.PostaviElementarnaSvojstva(lngZimId) && t0 != 0 &&
            !jednakoKasePlacanja(z.dblVrednost, t0)) {
            placanja_->Izlistaj(lngZimId);
            for (RecordSet rs = placanja_->rsLista; uspeh && rs.IsOpen() && !rs.Eof();
                 rs.MoveNext())
                uspeh = placanja_->Izmeni(
                    int(DajBrojPolja(rs.value(s("Zrp_Id")))),
                    ZaokruziNaParno(DajBrojPolja(rs.value(s("Zrp_Iznos"))) * z.dblVrednost / t0,
                                    2));
        }
        if (uspeh)
            t.Potvrdi();
        else
            t.Odbaci();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s("F_Kasa_Placanje"), s("Popust"));
    }
    // Runs after success and failure alike, so the boxes show what is stored and not what was
    // attempted.
    PopuniPlacanja();
    txtUplaceno->setFocus();
}

// Runs two dependent steps in one transaction; the second is tried only if the first succeeded,
// and both are kept or neither. A zero invoice is posted first and prepared after; any other is
// prepared first. Failures are reported here, so callers need no message of their own.
bool F_Kasa_Placanje::proknjiziUgostiteljski(bool nultiRacun) {
    bool knjizenje = false, priprema = false;
    try {
        Transakcija t;
        if (nultiRacun) {
            knjizenje = proknjiziKasePlacanja(*z_, lngZimId);
            priprema = knjizenje && z_->ProknjiziUgostiteljskiRacun(lngZimId);
        } else {
            priprema = z_->ProknjiziUgostiteljskiRacun(lngZimId);
            knjizenje = priprema && proknjiziKasePlacanja(*z_, lngZimId);
        }
        if (knjizenje && priprema)
            t.Potvrdi();
        else
            t.Odbaci();
    } catch (const std::exception&) {
        // One step may have succeeded before the exception, so both results are cleared and the
        // whole is reported as failed.
        knjizenje = priprema = false;
    }
    if (nultiRacun && !knjizenje)
        modOpsti::PrikaziGresku(s("Ra~un."), s("Ra~un nije uspe{no proknji`en!"));
    else if (!knjizenje || !priprema)
        modOpsti::PrikaziGresku(s("Ra~un."), s("Gre{ka pri knji`enju!"));
    return knjizenje && priprema;
}

bool F_Kasa_Placanje::proknjiziPriFiskalizaciji() {
    if (ugostiteljKasePlacanja()) {
        // The result is not used: a failure has already been shown, and Fiskalizuj reads the
        // posted flag again afterwards. The total is rounded first, so 0.004 counts as a zero
        // invoice.
        proknjiziUgostiteljski(ZaokruziNaParno(z_->dblVrednost, 2) == 0);
        return true;
    }
    if (proknjiziKasePlacanja(*z_, lngZimId)) return true;
    // The cashier learns that the receipt stays unposted, with the parameter off too.
    modOpsti::PrikaziGresku(s("Ra~un."), s("Gre{ka pri knji`enju!"));
    // With the parameter off, fiscalising continues after a failed posting; with it on, only an
    // explicit Yes continues.
    if (!sesija().blnPrikazatiKolicineNaKasi) return true;
    return modOpsti::PrikaziPoruku(
               3, 3, s("Kasa"),
               s("@elite li izdati fiskalni ise~ak bez obzira {to ra~un nije proknji`en ?")) ==
           modOpsti::IzlazDa;
}

// The full path: check, save, post, print. An invoice already posted skips the middle block and
// goes straight to printing, so its payments and kind of sale are not written again.
void F_Kasa_Placanje::Fiskalizuj() {
    if (!ProveriIznose()) return;
    if (!z_->ProveriStavkePreKnjizenja(lngZimId)) {
        modOpsti::PrikaziPoruku(
            4, 4, s("Ra~un"),
            s("Postoji ista roba sa dve cene ili roba sa cenom nula. To nije ispravno!!!"));
        return;
    }
    z_->PostaviSvojstvaZaProveruKnjizenja(lngZimId);
    if (!z_->blnProknjizeno) {
        if (!z_->ProveriStavkePreKnjizenja(lngZimId)) {
            modOpsti::PrikaziPoruku(4, 4, s("Ra~un"), s("Ra~un nije ispravan!!!"));
            return;
        }
        // Status, card kind and payments are stored before the posting. SnimiStatus may also
        // switch the option back to 0, which the switch below must already see.
        SnimiStatus();
        IzaberiKarticu();
        if (!snimiPlacanja()) return;
        if (!proknjiziPriFiskalizaciji()) return Zatvori();
        switch (izabrana()) {
            case 1:
                if (modOpsti::PrikaziPoruku(
                        3, 3, s("Fiskalizacija"),
                        s("Ovo je ra~un za reprezentaciju. @elite li da ga fiskalizujete?")) ==
                    modOpsti::IzlazNe)
                    return Zatvori();
                break;
            // Options 2, 3 and 4 end here: they are posted, but no fiscal receipt is printed from
            // this path.
            case 2:
            case 3:
            case 4:
                return Zatvori();
            default:
                break;
        }
    }
    // Read again because the posting above may have changed the posted flag, and because the
    // printed flag is needed next.
    z_->PostaviSvojstvaZaProveruKnjizenja(lngZimId);
    if (!z_->blnProknjizeno && sesija().blnPrikazatiKolicineNaKasi) {
        if (modOpsti::PrikaziPoruku(3, 3, s("[tampa"),
                                    s("Ho}ete li IPAK da fiskalizujete ra~un ???")) ==
            modOpsti::IzlazNe)
            return Zatvori();
    } else if (!stampatiPonovoKasePlacanja(*z_)) {
        // Declining a second print leaves the dialog open, unlike the refusals above, which close
        // it.
        return;
    }
    // The dialog closes whether or not the device succeeded; the caller learns the outcome from
    // blnNijeFiskalizovan.
    fiskalniIsecak(true);
    Zatvori();
}

// Posting without a receipt. Payments are saved before the posting, the kind of sale after it and
// whatever its outcome, and the dialog stays open.
void F_Kasa_Placanje::ProknjiziIzNaplate() {
    if (!z_->ProveriStavkePreKnjizenja(lngZimId)) {
        modOpsti::PrikaziPoruku(4, 4, s("Ra~un"),
                                s("Postoji ista roba sa dve cene. To nije ispravno!!!"));
        return;
    }
    if (!snimiPlacanja()) return;
    z_->PostaviSvojstva(lngZimId);
    if (z_->blnProknjizeno) {
        modOpsti::PrikaziPoruku(1, 2, s("Ra~un"), s("Ra~un je ve} proknji`en."));
        return;
    }
    bool uspeh = false;
    if (ugostiteljKasePlacanja()) {
        // Here the preparation comes first even for a zero total, unlike in fiscalising.
        uspeh = proknjiziUgostiteljski(false);
    } else {
        uspeh = proknjiziKasePlacanja(*z_, lngZimId);
    }
    if (uspeh) modOpsti::PrikaziPoruku(1, 1, s("Ra~un"), s("Ra~un je uspe{no proknji`en."));
    SnimiStatus();
}

// Printing without posting. The kind of sale is stored after the receipt has gone to the device,
// and then the dialog closes.
void F_Kasa_Placanje::OdstampajIsecak() {
    if (!z_->ProveriStavkePreKnjizenja(lngZimId)) {
        modOpsti::PrikaziPoruku(4, 4, s("Ra~un"), s("Ra~un nije ispravan!"));
        return;
    }
    z_->PostaviSvojstvaZaProveruKnjizenja(lngZimId);
    if (!stampatiPonovoKasePlacanja(*z_)) return;
    // Payments of a posted invoice are not rewritten; for an unposted one, a failed save stops the
    // printing.
    if (!z_->blnProknjizeno && !snimiPlacanja()) return;
    fiskalniIsecak(false);
    SnimiStatus();
    Zatvori();
}

// Sends the receipt to the driver named by the register type and, on success, marks the invoice as
// printed. The argument says which command asked, as that affects name matching, the MIKSO case
// and the final message.
void F_Kasa_Placanje::fiskalniIsecak(bool izFiskalizacije) {
    const QString tip = sesija().strTipKase;
    const QString veliko = tip.toUpper();
    // A device type compared as stored or upper-cased, by the command.
    auto je = [&](const char* ime, bool velikaF9, bool velikaF11) {
        // For example, a stored "wings" matches WINGS when fiscalising, where it is upper-cased,
        // but not from the print command, which compares it as stored. EURO matches in any case
        // from both.
        return ((izFiskalizacije ? velikaF9 : velikaF11) ? veliko : tip) == QLatin1String(ime);
    };
    // A copy, so the marking below still reaches the right invoice if the dialog is closed and
    // lngZimId becomes 0 during printing.
    const int id = lngZimId;
    bool wings = false;
    // Has three states: printed, failed, or empty when no driver matches the type.
    std::optional<bool> rez;
    if (je("WINGS", true, false)) {
        wings = true;
        rez = kasa_->Wings_Fiskalni_Isecak(id);
    } else if (je("GALEB", false, false)) {
        rez = kasa_->METALINK_Odstampaj_Racun(id);
    } else if (je("BMCP32", false, false)) {
        rez = kasa_->BMCP32_Odstampaj_Racun(id);
    } else if (je("EURO", true, true)) {
        rez = kasa_->Handy_PrebaciUFiskalniStampac(id);
    } else if (je("HCP", false, false)) {
        rez = kasa_->HCP_Odstampaj_Racun(id);
    } else if (je("MIKSO", false, false)) {
        try {
            rez = z_->OdstampajRacunZaMiksa(id);
        } catch (const std::exception& e) {
            modOpsti::PrijaviGresku(e, s("F_Kasa_Placanje"), s("OdstampajIsecak"));
            // An exception from this printer is treated as a failed print and goes through the
            // common error path below.
            rez = false;
        }
        if (*rez && !izFiskalizacije) return;  // printed, not marked printed
    } else if (je("Kolibri", false, false)) {
        rez = kasa_->Kolibri_Odstampaj_Racun(id);
    } else if (je("EPSON", false, false)) {
        rez = kasa_->EPSON_Odstampaj_Racun(id);
    } else if (je("SC", false, false)) {
        rez = kasa_->SC_Odstampaj_Racun(id);
    }
    // No matching device: nothing is marked or reported, and blnNijeFiskalizovan keeps its earlier
    // value.
    if (!rez) return;
    blnNijeFiskalizovan = !*rez;
    if (!*rez) {
        modOpsti::PrikaziGresku(s("Ra~un"), s("Gre{ka prilikom {tampe"));
        return;
    }
    izmeniRacunKasePlacanja(id, [](clsZaglavljeMLPracuna& z) { z.blnOdstampan = true; });
    // The mark was written through a separate object, so z_ is reloaded to show it; StampajPonovo
    // depends on that flag.
    z_->PostaviSvojstvaZaProveruKnjizenja(id);
    // The confirmation is left out for one combination: fiscalising on WINGS in a catering
    // business.
    if (!(izFiskalizacije && wings && ugostiteljKasePlacanja()))
        modOpsti::PrikaziPoruku(1, 1, s("Ra~un"), s("Ra~un je od{tampan."));
}

bool F_Kasa_Placanje::StampajPonovo() {
    if (lngZimId < 1 || !z_->PostaviSvojstvaZaProveruKnjizenja(lngZimId)) return false;
    // Cleared first, because fiskalniIsecak does not touch the flag on every path and an old
    // failure would otherwise be taken for this one.
    blnNijeFiskalizovan = false;
    fiskalniIsecak(true);
    return !blnNijeFiskalizovan && z_->PostaviSvojstvaZaProveruKnjizenja(lngZimId) &&
           z_->blnOdstampan;
}

void F_Kasa_Placanje::Zatvori() { reject(); }

void F_Kasa_Placanje::reject() {
    // Reset before the base call, so whoever waits for the dialog already finds 0. Anything that
    // needs the invoice must run before closing.
    lngZimId = 0;
    QDialog::reject();
}

// Shared by the event filter and keyPressEvent; true means the key is used up and goes no further.
// izvor matters only for the arrows and Enter, which depend on the box that has the focus.
bool F_Kasa_Placanje::kljuc(int taster, QObject* izvor) {
    switch (taster) {
        case Qt::Key_Escape:
        case Qt::Key_F12:
            Zatvori();
            return true;
        case Qt::Key_F9:
        case Qt::Key_PageDown:
            Fiskalizuj();
            return true;
        case Qt::Key_F3:
            Popust();
            return true;
        case Qt::Key_F4:
        case Qt::Key_F5:
        case Qt::Key_F6:
        case Qt::Key_F7:
        case Qt::Key_F8: {
            // The key codes are consecutive, so F6 gives 2. The key is consumed even when the
            // total's sign has disabled that option.
            const int i = taster - Qt::Key_F4;
            if (optStatus[i]->isEnabled()) izaberi(i);
            return true;
        }
        case Qt::Key_F10:
            ProknjiziIzNaplate();
            return true;
        case Qt::Key_F11:
            OdstampajIsecak();
            return true;
        default:
            break;
    }
    // The arrows through the amount boxes to "Fiskalizacija", Enter in a method's box.
    QList<QWidget*> put{txtNacini[0], txtNacini[1], txtNacini[2],
                        txtNacini[3], txtUplaceno,  cmdSnimi};
    const qsizetype i = put.indexOf(qobject_cast<QWidget*>(izvor));
    // cmdSnimi, at index 5, is a target but not a source, which also keeps put[i + 1] in range;
    // the dialog itself is not in the list and gives -1.
    if (i < 0 || i > 4) return false;
    if (taster == Qt::Key_Down) {
        put[i + 1]->setFocus();
        return true;
    }
    if (taster == Qt::Key_Up) {
        // Up in the first box is consumed without moving the focus.
        if (i > 0) put[i - 1]->setFocus();
        return true;
    }
    // Enter in the cheques box (index 1) puts the whole total on cheques. In txtUplaceno, index 4,
    // Enter is left to Qt.
    if ((taster == Qt::Key_Return || taster == Qt::Key_Enter) && i < 4) {
        ceoIznos(int(i));
        return true;
    }
    return false;
}

bool F_Kasa_Placanje::eventFilter(QObject* o, QEvent* e) {
    // The type is tested before the cast, since the filter receives events of many kinds and only
    // a key press is a QKeyEvent here.
    if (e->type() == QEvent::KeyPress && kljuc(static_cast<QKeyEvent*>(e)->key(), o)) return true;
    return QDialog::eventFilter(o, e);
}

void F_Kasa_Placanje::keyPressEvent(QKeyEvent* e) {
    // Reached when the dialog itself has the focus or a child passed the key on; what kljuc does
    // not use gets the usual QDialog handling.
    if (!kljuc(e->key(), this)) QDialog::keyPressEvent(e);
}

}  // namespace zorel
