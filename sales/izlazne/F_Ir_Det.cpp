/*
 * Builds the four-tab form of one outgoing invoice and carries it from defaults or a stored record
 * through checking to saving. Procitaj() branches to podrazumevano() for a new invoice or
 * ucitajRacun() for a stored one, and both show zir_ through the column table kZir. Snimi() runs
 * proveri(), copies the controls back with upisi() and adds or changes the record; a new invoice
 * then passes through ponudiKasse(). The invoice date, due date and number of days are kept in
 * step by signals, with uskladjivanje_ blocking them while code writes several of these boxes. The
 * visibility of the warehouse button doubles as state: proveri() demands a warehouse while that
 * button is not hidden.
 */
#include "sales/izlazne/F_Ir_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/kontakti/F_Tekuci_Racun_Izbor.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "masterdata/partneri/KassaSkontoOkvir.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/izlazne/IzlazniRacun.h"
#include "sales/izlazne/RegistracijaUplata.h"
#include "sales/izlazne/UsloviKupca.h"
#include "sales/izlazne/VremenskeOdredniceOkvir.h"
#include "sales/ugovori/clsUgovori.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/modLager.h"
#include "ui/DatumPolje.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
// Takes string literals alone; the helpers below, which receive names as const char*, use
// QLatin1String.
#define S QStringLiteral

const QString kNaslovIrDet = S("Izlazni ra~un");
const QDate kBezDatumaIrDet(1899, 12, 30);
// The position of the payment-terms tab in the order of the addTab() calls, counted from 0. A tab
// inserted before it shifts this number.
constexpr int kTabUslovi = 3;

QCheckBox* kvacica(const char* ime, const QString& savet = {}) {
    auto* c = new QCheckBox;
    c->setObjectName(QLatin1String(ime));
    c->setToolTip(savet);
    return c;
}

QLineEdit* tekstIrDet(const char* ime) {
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(ime));
    return e;
}

QPlainTextEdit* viseRedova(const char* ime) {
    auto* e = new QPlainTextEdit;
    e->setObjectName(QLatin1String(ime));
    // Tab moves to the next control instead of typing a tab character into the text, as it does in
    // the single-line boxes.
    e->setTabChangesFocus(true);
    e->setMaximumHeight(60);
    return e;
}

// Ties the link field to its column of kZir, so that the generic show and read calls can find it.
VezaPolje* vezaIr(const char* kolona, const char* dugme, const char* id) {
    return forma::veza(kZir, kolona, dugme, id);
}

// All the person fields use the same chooser id, Fl_Id, while their columns differ.
VezaPolje* fl(const char* kolona, const char* dugme) { return vezaIr(kolona, dugme, "Fl_Id"); }

QString porukaIr(const char* kolona) { return forma::poruka(kZir, kolona); }

// The rate keeps its own reading: a text that is no number is 0.
constexpr const char* kKursIrDet = "txtKurs";

// A date of the invoice as its box holds it.
QDate datumIr(const QWidget& f, const char* kolona) {
    return forma::procitajVrednost(f, kZir, kolona).toDateTime().date();
}
// The due date `dana` days after the invoice's date.
void valutaIr(QWidget& f, int dana) {
    // Writing the due date sends dateChanged, which would run izracunajDane(); callers therefore
    // set uskladjivanje_ around this call. An invoice of the 10th with 15 days falls due on the
    // 25th.
    forma::prikaziVrednost(f, kZir, "Zir_Valuta",
                           QDateTime(datumIr(f, "Zir_Datum").addDays(dana), QTime(0, 0)));
}

// The firm's own partner id, used to list its accounts and its units; 0 when the firm's record
// cannot be read.
int plIdFirmeIrDet() {
    clsKomitent firma;
    if (!firma.Vidi(sesija().lngKomId) || !ImaTekuciSlog(firma.rsJedno)) return 0;
    return firma.rsJedno.value(S("Pl_Id")).toInt();
}

// True when the firm's record has Pl_PDV set; an unreadable record counts as false, so a new
// invoice then starts without tax.
bool firmaUPDV() {
    clsKomitent firma;
    if (!firma.Vidi(sesija().lngKomId) || !ImaTekuciSlog(firma.rsJedno)) return false;
    return DajLogickoPolja(firma.rsJedno.value(S("Pl_PDV")));
}

// The firm's first account for printing, in the order given, among those the filter keeps.
bool prviRacun(RecordSet rs, const QString& filter, const QString& sort, int& id, QString& broj) {
    // id and broj are written only when the result is true, so a caller's earlier values survive a
    // list that is closed or has no matching row.
    if (!rs.IsOpen()) return false;
    rs.setFilter(filter);
    if (!sort.isEmpty()) rs.setSort(sort);
    if (rs.RecordCount() == 0) return false;
    rs.MoveFirst();
    id = rs.value(S("Tr_Id")).toInt();
    broj = DajTekstPolja(rs.value(S("Tr_Broj")));
    return true;
}

QString strIno(bool inostrani) { return inostrani ? S("inostrani") : S("domaci"); }

}  // namespace

F_Ir_Det::F_Ir_Det(QWidget* parent) : Detalj(S("F_Ir_Det"), S(" Izlazni racun"), parent) {
    // ---- Tab 0
    txtRbr = tekstIrDet("txtRbr");
    // Limits what can be typed; proveri() still checks the text, because the box may be empty.
    unos::SamoBroj(txtRbr, true);
    txtBrDok = tekstIrDet("txtBrDok");
    dtpDatum = new DatumPolje(S("dtpDatum"), kBezDatumaIrDet);
    dtpValuta = new DatumPolje(S("dtpValuta"), kBezDatumaIrDet);
    txtDana = tekstIrDet("txtDana");
    unos::SamoBroj(txtDana, true);
    dtpDPO = new DatumPolje(S("dtpDPO"), kBezDatumaIrDet);
    lager_ = vezaIr("Zlg_Id", "cmdLager", "Zlg_Id");
    magacin_ = vezaIr("Mag_Id", "cmdMagacin", "Mag_Id");
    pl_ = vezaIr("Pl_Id", "cmdPL", "Pl_Id");
    fl_ = fl("Fl_Id", "cmdFL");
    pjKupca_ = vezaIr("Pj_Id_Kupca", "cmdPJKupca", "Pj_Id");
    pjKomitenta_ = vezaIr("Pj_Id_Komitenta", "cmdPJKomitenta", "Pj_Id");
    akviziter_ = fl("Fl_Id_Akviziter", "cmdAkviziter");
    nacinPlacanja_ = vezaIr("Npl_Id", "cmdNacinPlacanja", "Npl_Id");
    predracun_ = vezaIr("Zipr_Id", "cmdPredracun", "Zipr_Id");
    porudzbenica_ = vezaIr("Zipor_Id", "cmdPorudzbenica", "Zipor_Id");
    ugovor_ = vezaIr("Ugo_Id", "cmdUgovor", "Ugo_Id");
    tr_ = vezaIr("Tr_Id", "cmdTR", "Tr_Id");
    oj_ = vezaIr("Oj_Id", "cmdOJ", "Oj_Id");
    ol_ = fl("Fl_Id_Odgovorno_Lice", "cmdOL");
    chkImaPorez = kvacica("chkImaPorez", S("Da li se po ovom računu uopšte obračunava PDV."));
    chkPoklon = kvacica("chkPoklon");
    lblNepovezanIznos = new QLabel;
    lblNepovezanIznos->setObjectName(S("lblNepovezanIznos"));
    // Hidden until prikaziUplate() has an amount to show.
    lblNepovezanIznos->hide();

    auto* osn = new QGridLayout(frmOsn);
    RedoviForme levo(new QGridLayout), desno(new QGridLayout);
    levo.red(S("Redni broj:"), txtRbr);
    levo.red(S("Broj dokumenta:"), txtBrDok);
    levo.red(S("Datum računa:"), dtpDatum);
    levo.red(S("Datum valute:"), dtpValuta);
    levo.red(S("Dana:"), txtDana);
    levo.red(S("Datum prometa:"), dtpDPO);
    levo.red(S("Lager (izlazni):"), lager_);
    levo.red(S("Magacin:"), magacin_);
    levo.red(S("Kupac ( PL ):"), pl_);
    levo.red(S("Kupac ( FL ):"), fl_);
    levo.red(S("PJ kupca:"), pjKupca_);
    levo.red(S("Mesto izdavanja:"), pjKomitenta_);
    desno.red(S("Prodavac:"), akviziter_);
    desno.red(S("Način plaćanja:"), nacinPlacanja_);
    desno.red(S("Predračun:"), predracun_);
    desno.red(S("Porudžbenica:"), porudzbenica_);
    desno.red(S("Ugovor:"), ugovor_);
    desno.red(S("Tekući račun:"), tr_);
    desno.red(S("Org. jedinica:"), oj_);
    desno.red(S("Odgovorno FL:"), ol_);
    desno.red(S("Ima porez ?:"), chkImaPorez)->setToolTip(chkImaPorez->toolTip());
    desno.red(S("Poklon ?:"), chkPoklon);
    levo.zavrsi();
    desno.zavrsi();
    osn->addLayout(levo.grid(), 0, 0);
    osn->addLayout(desno.grid(), 0, 1);
    osn->addWidget(lblNepovezanIznos, 1, 0, 1, 2);

    // ---- Tab 1
    frmDodatniPodaci = new QGroupBox;
    // The names given to the controls and frames are what lookups by object name rely on, so they
    // are not free to change.
    frmDodatniPodaci->setObjectName(S("frmDodatniPodaci"));
    txtNacinIsporuke = tekstIrDet("txtNacinIsporuke");
    txtMestoIsporuke = tekstIrDet("txtMestoIsporuke");
    txtOsnov = viseRedova("txtOsnov");
    txtKontaktOsoba = tekstIrDet("txtKontaktOsoba");
    txtOdgovornoLice = tekstIrDet("txtOdgovornoLice");
    txtNapomena = viseRedova("txtNapomena");
    txtNapomenaOPO = viseRedova("txtNapomenaOPO");
    tir_ = vezaIr("Tir_Id", "cmdTir", "Tir_Id");
    fakturisao_ = fl("Fl_Id_Fakturisao", "cmdFakturisao");
    vozac_ = fl("Fl_Id_Vozac", "cmdVozac");
    magacioner_ = fl("Fl_Id_Magacioner", "cmdMagacioner");
    chkZalog = kvacica("chkZalog");
    RedoviForme dod(frmDodatniPodaci);
    dod.red(S("Način isporuke:"), txtNacinIsporuke);
    dod.red(S("Mesto isporuke:"), txtMestoIsporuke);
    dod.red(S("Osnov:"), txtOsnov);
    dod.red(S("Kontakt osoba:"), txtKontaktOsoba);
    dod.red(S("Odgovorno lice:"), txtOdgovornoLice);
    dod.red(S("Napomena:"), txtNapomena);
    dod.red(S("Napomena o poreskom oslobođenju:"), txtNapomenaOPO);
    dod.red(S("Tip računa:"), tir_);
    dod.red(S("Fakturisao:"), fakturisao_);
    dod.red(S("Vozač:"), vozac_);
    dod.red(S("Magacioner:"), magacioner_);
    dod.red(S("Zalog ?:"), chkZalog);
    dod.zavrsi();

    // ---- Tab 2
    frmDevizniDeo = new QGroupBox;
    frmDevizniDeo->setObjectName(S("frmDevizniDeo"));
    valuta_ = vezaIr("Val_Id", "cmdValuta", "Val_Id");
    txtKurs = tekstIrDet("txtKurs");
    txtBrojKontrolnika = tekstIrDet("txtBrojKontrolnika");
    bankaPosrednik_ = vezaIr("Bank_Id_Posrednik", "cmdBankaPosrednik", "Pl_Id");
    chkReeksport = kvacica("chkReeksport");
    RedoviForme dev(frmDevizniDeo);
    dev.red(S("Valuta:"), valuta_);
    dev.red(S("Kurs:"), txtKurs);
    dev.red(S("Broj kontrolnika:"), txtBrojKontrolnika);
    dev.red(S("Banka posrednik:"), bankaPosrednik_);
    dev.red(S("Reeksport ?:"), chkReeksport);
    dev.zavrsi();

    // ---- Tab 3
    tabUslovi_ = new QWidget;
    frmKassasKonto = new KassaSkontoOkvir;
    Frame2 = new VremenskeOdredniceOkvir;
    auto* uslovi = new QVBoxLayout(tabUslovi_);
    uslovi->addWidget(frmKassasKonto, 1);
    uslovi->addWidget(Frame2, 1);

    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(S("SSTab1"));
    SSTab1->addTab(frmOsn, S("Osnovni podaci"));
    SSTab1->addTab(frmDodatniPodaci, S("Dodatni podaci"));
    SSTab1->addTab(frmDevizniDeo, S("Devizni deo"));
    SSTab1->addTab(tabUslovi_, S("Uslovi placanja"));
    postaviTelo(SSTab1);

    // ---- Buttons: the ones of their own, the ones that always choose, the toggles.
    connect(lager_->dugme(), &QPushButton::clicked, this, &F_Ir_Det::cmdLager_Click);
    connect(pl_->dugme(), &QPushButton::clicked, this, &F_Ir_Det::cmdPL_Click);
    connect(fl_->dugme(), &QPushButton::clicked, this, &F_Ir_Det::cmdFL_Click);
    connect(tr_->dugme(), &QPushButton::clicked, this, &F_Ir_Det::cmdTR_Click);
    connect(bankaPosrednik_->dugme(), &QPushButton::clicked, this,
            &F_Ir_Det::cmdBankaPosrednik_Click);
    // These fields need no input from the rest of the invoice, so the link field handles the click
    // itself: it chooses when empty and clears when filled.
    for (VezaPolje* v : {magacin_, akviziter_, nacinPlacanja_, ugovor_, oj_, ol_, valuta_, tir_,
                         fakturisao_, vozac_, magacioner_})
        connect(v->dugme(), &QPushButton::clicked, v, &VezaPolje::izaberiIliObrisi);
    // A filled unit is cleared; an empty one is chosen among the units of the firm itself, whose
    // id the chooser needs as input.
    connect(pjKomitenta_->dugme(), &QPushButton::clicked, this, [this] {
        if (pjKomitenta_->id() != 0) return pjKomitenta_->obrisi();
        pjKomitenta_->izaberi("Pl_Id", plIdFirmeIrDet());
    });
    // The buyer's unit, pre-invoice and order: nothing while there is no legal-person buyer.
    const auto kupcev = [this](VezaPolje* v, const char* ulaz) {
        // v and ulaz are copied into the slot because it runs long after kupcev has returned;
        // captured by reference they would dangle.
        connect(v->dugme(), &QPushButton::clicked, this, [this, v, ulaz] {
            if (pl_->id() <= 0) return;
            if (v->id() != 0) return v->obrisi();
            v->izaberi(ulaz, pl_->id());
        });
    };
    // The second argument is the name under which the chooser takes the buyer's id, and it differs
    // between the unit chooser and the two document choosers.
    kupcev(pjKupca_, "Pl_Id");
    kupcev(predracun_, "lngPlId");
    kupcev(porudzbenica_, "lngPlId");

    // A changed invoice date or due date recalculates the days, and typed days move the due date.
    // Moving the invoice date therefore leaves the due date alone: with the due date on the 30th,
    // going from the 15th to the 20th turns 15 days into 10.
    connect(dtpDatum, &QDateEdit::dateChanged, this, &F_Ir_Det::izracunajDane);
    connect(dtpValuta, &QDateEdit::dateChanged, this, &F_Ir_Det::izracunajDane);
    connect(txtDana, &QLineEdit::textChanged, this, &F_Ir_Det::daniPromenjeni);
}

// ---- Opening

void F_Ir_Det::Procitaj() {
    zir_.blnGotovinski = false;
    // Procitaj() can run again on the same dialog, as ponudiKasse() does, so whatever an earlier
    // run disabled is enabled before the new state is decided.
    for (QWidget* w : {static_cast<QWidget*>(frmOsn), frmDodatniPodaci, frmDevizniDeo,
                       static_cast<QWidget*>(frmKassasKonto)})
        w->setEnabled(true);
    // A missing invoice id counts as a new invoice, whatever the mode says.
    if (EditMod == 2 || Zir_Id == 0) {
        magacin_->dugme()->setVisible(modLager::ImaMagacine());
        podrazumevano();
    } else {
        ucitajRacun();
    }
    // Mode 0 is for viewing. This has to follow the loading, since the start of the method enables
    // the same frames.
    if (EditMod == 0)
        for (QWidget* w : {frmDodatniPodaci, frmDevizniDeo, static_cast<QWidget*>(frmKassasKonto)})
            w->setEnabled(false);
}

// Empties every link field of the form, so that podrazumevano() sets its defaults on blank ones.
void F_Ir_Det::ocisti() {
    for (VezaPolje* v : {lager_,     magacin_,      pl_,        fl_,
                         pjKupca_,   pjKomitenta_,  akviziter_, nacinPlacanja_,
                         predracun_, porudzbenica_, ugovor_,    tr_,
                         oj_,        ol_,           tir_,       fakturisao_,
                         vozac_,     magacioner_,   valuta_,    bankaPosrednik_})
        v->obrisi();
}

void F_Ir_Det::podrazumevano() {
    // The responsible person: the natural person whose JMBG is the user's card code.
    int olId = 0;
    // An unreadable user or an empty card code leaves olId at 0, and the responsible person is
    // then left blank.
    clsKorisnik_BUS korisnik;
    const bool imaKorisnika = korisnik.Vidi(sesija().lngKorId) && ImaTekuciSlog(korisnik.rsJedan);
    const QString kod = imaKorisnika ? korisnik.JMBGSaKartice(sesija().lngKorId) : QString();
    if (!kod.isEmpty()) olId = clsFizickaLica_BUS().DajIDPoJMBGu(kod, false);

    // Must come before the location is set, because it would erase it.
    ocisti();
    int zlgZaBroj = 0;
    // When documents are numbered by location, the location has to be known before a number can be
    // proposed, so the user is asked for it at once. A cancelled choice passes 0 on to
    // PostaviInicijalneVrednosti(). Otherwise the default location is filled in and the 0 stays,
    // as the numbering does not depend on it.
    if (modLager::BrDokPoLageru(S("IR"))) {
        cmdLager_Click();
        zlgZaBroj = lager_->id();
    } else {
        const QString zlg = modLager::DajPodrazumevaniZlgId();
        lager_->postavi(zlg.toInt(), lager_->zaPrikaz(modLager::DajPodrazumevaniNazivLagera()));
    }
    zir_.PostaviInicijalneVrednosti(blnInostrani, zlgZaBroj);

    // The payment method with id 1 is preset under a fixed caption, without a lookup; the id and
    // the text have to match the stored method.
    nacinPlacanja_->postavi(1, S("Virmanski"));
    if (olId > 0) ol_->postavi(olId, sesija().strKorisnickoIme);
    clsTekuciRacun racuni;
    racuni.Izlistaj(plIdFirmeIrDet(), 0);
    int trId = 0;
    QString trBroj;
    if (prviRacun(racuni.rsLista, S("Tr_Za_Stampu = 1 And Tr_Red_Br > 0"), S("Tr_Red_Br"), trId,
                  trBroj))
        tr_->postavi(trId, trBroj);
    // A new invoice takes the first account for printing in the list's own order, when there is
    // one; a stored invoice keeps its own.
    if (prviRacun(racuni.rsLista, S("Tr_Za_Stampu = 1"), {}, trId, trBroj))
        tr_->postavi(trId, trBroj);
    // The invoicing person is the user's own person record and is set only if it has a name.
    if (imaKorisnika) {
        const QString ime = DajTekstPolja(korisnik.rsJedan.value(S("Fl_Naziv")));
        if (!ime.isEmpty())
            fakturisao_->postavi(korisnik.rsJedan.value(S("Fl_Id")), fakturisao_->zaPrikaz(ime));
    }

    // The new invoice's values, its references as set above; the supply date today, no rate.
    uskladjivanje_ = true;
    // The guard is on while the dates are filled one after another; otherwise the days would be
    // worked out from one new date and one old. The supply date and the rate are excluded here
    // because they are set separately below.
    forma::prikazi(*this, kZir, zir_, false, true, {"dtpDPO", kKursIrDet});
    dtpDPO->postavi(QDateTime(Sat::danas(), QTime(0, 0)));
    uskladjivanje_ = false;
    forma::prikaziVrednost(*this, kZir, "Zir_Kurs", 0);
    // A foreign invoice starts without tax; a domestic one starts with it when the firm is in the
    // VAT system.
    forma::prikaziVrednost(*this, kZir, "Zir_Ima_Porez", !blnInostrani && firmaUPDV());
    // Called after the guard is lifted, as it returns at once while uskladjivanje_ is set.
    izracunajDane();
    // Payment terms are attached to an invoice id, which a new invoice does not have yet;
    // ucitajRacun() shows the tab again.
    SSTab1->setTabVisible(kTabUslovi, false);
    prikaziUplate();
}

void F_Ir_Det::ucitajRacun() {
    zir_.PostaviSvojstva(Zir_Id);
    uskladjivanje_ = true;
    forma::prikazi(*this, kZir, zir_);
    // The button follows the stored invoice, not the general setting: without a warehouse on it
    // the button is hidden, and proveri() does not ask for one.
    magacin_->dugme()->setVisible(zir_.lngMagId > 0);
    // An invoice stored without a date opens with today's, still under the guard, so the days are
    // calculated once below.
    if (dtpDatum->jePrazan()) dtpDatum->postavi(QDateTime(Sat::danas(), QTime(0, 0)));
    uskladjivanje_ = false;
    izracunajDane();
    SSTab1->setTabVisible(kTabUslovi, true);
    // Both frames of the terms tab work on their own records and need the invoice's id to find
    // them.
    frmKassasKonto->postaviZirId(Zir_Id);
    Frame2->postaviZirId(Zir_Id);
    // Locking comes after the fields are shown, because it may hide the warehouse button that was
    // made visible above.
    zakljucaj(zir_.blnKnj);
    prikaziUplate();
}

void F_Ir_Det::zakljucaj(bool proknjizen) {
    // The location button and the tax box go back to their open state first, so a reload does not
    // inherit an earlier lock.
    lager_->dugme()->setVisible(true);
    chkImaPorez->setEnabled(true);
    if (!proknjizen) return;
    // With full locking, the three data frames and the cash-discount frame are disabled. Without
    // it a posted invoice stays editable, apart from its location, its warehouse and the tax flag.
    if (sesija().blnPotpunoZakljucavanje) {
        for (QWidget* w : {static_cast<QWidget*>(frmOsn), frmDodatniPodaci, frmDevizniDeo,
                           static_cast<QWidget*>(frmKassasKonto)})
            w->setEnabled(false);
        return;
    }
    lager_->dugme()->hide();
    // Hiding this button also takes the warehouse out of the checks in proveri().
    magacin_->dugme()->hide();
    chkImaPorez->setEnabled(false);
}

void F_Ir_Det::PostaviUnapred(const Unapred& u) {
    // The mode is set before loading and the given values are written after it, so they land on
    // top of a new invoice's defaults.
    EditMod = 2;
    Ucitaj();
    if (u.lngZlgId > 0) lager_->postavi(u.lngZlgId, u.strLager);
    // Written even when no warehouse is given, unlike the location and the buyer, which keep their
    // defaults for an id of 0. The button follows the text, so an empty strMagacin hides it and
    // lifts the demand for a warehouse.
    magacin_->postavi(u.lngMagId, u.strMagacin);
    magacin_->dugme()->setVisible(!u.strMagacin.isEmpty());
    if (u.lngPlId > 0) pl_->postavi(u.lngPlId, u.strPL);
    if (u.lngPjIdKupca > 0) pjKupca_->postavi(u.lngPjIdKupca, pjKupca_->zaPrikaz(u.strPjKupca));
    // These writes are not guarded, so each changed date recalculates the days. An invalid date
    // keeps the default.
    if (u.datDatum.isValid()) dtpDatum->postavi(u.datDatum);
    if (u.datValuta.isValid()) dtpValuta->postavi(u.datValuta);
    if (u.datDPO.isValid()) dtpDPO->postavi(u.datDPO);
    // The place of delivery and the basis are written even when empty, replacing whatever the
    // defaults put there.
    forma::prikaziVrednost(*this, kZir, "Zir_Mesto_Isp", u.strMestoIsporuke);
    forma::prikaziVrednost(*this, kZir, "Zir_OSNOV", u.strOsnov);
    // A negative value keeps the default tax flag, 0 clears it, and a positive one sets it.
    if (u.imaPorez >= 0) forma::prikaziVrednost(*this, kZir, "Zir_Ima_Porez", u.imaPorez > 0);
}

void F_Ir_Det::PostaviUnapred(const QVariantMap& m) {
    // A key absent from the map reads as 0, an empty text or an invalid date, which the other
    // overload mostly takes as "not given".
    const auto ceo = [&](const char* k) { return m.value(QLatin1String(k)).toInt(); };
    const auto tekst = [&](const char* k) { return m.value(QLatin1String(k)).toString(); };
    const auto dan = [&](const char* k) { return m.value(QLatin1String(k)).toDateTime(); };
    Unapred u;
    u.lngZlgId = ceo("lngZlgId");
    u.strLager = tekst("strLager");
    u.lngMagId = ceo("lngMagId");
    u.strMagacin = tekst("strMagacin");
    u.lngPlId = ceo("lngPlId");
    u.strPL = tekst("strPL");
    u.lngPjIdKupca = ceo("lngPjIdKupca");
    u.strPjKupca = tekst("strPjKupca");
    u.datDatum = dan("datDatum");
    u.datValuta = dan("datValuta");
    u.datDPO = dan("datDPO");
    u.strMestoIsporuke = tekst("strMestoIsporuke");
    u.strOsnov = tekst("strOsnov");
    // Tested by presence, because a missing key would read as 0 and so switch the tax off; -1
    // keeps the default.
    u.imaPorez = m.contains(QLatin1String("imaPorez")) ? ceo("imaPorez") : -1;
    PostaviUnapred(u);
}

// ---- The payment label, days and due date

void F_Ir_Det::prikaziUplate() {
    QString t;
    if (sales::izlazne::ImaUplata()) {
        // With no buyer chosen the unlinked amount is taken as 0 without a query.
        const double nepovezan = pl_->id() > 0 || fl_->id() > 0
                                     ? sales::izlazne::NepovezanIznosKupca(pl_->id(), fl_->id())
                                     : 0;
        const double povezan = sales::izlazne::PovezanIznosPoRacunu(Zir_Id);
        // Amounts are compared after rounding to two decimals, so a remainder such as 0.001 does
        // not bring up a line reading 0.00.
        if (ZaokruziNaParno(nepovezan, 2) != 0)
            t = S("Nepovezan iznos: ") + modRs::Formatiraj(nepovezan, S("##,##0.00"));
        if (ZaokruziNaParno(povezan, 2) != 0)
            t += S("\n") + S("Povezan iznos: ") + modRs::Formatiraj(povezan, S("##,##0.00"));
    }
    // When there is only a linked amount the text starts with a line break; trimming removes it.
    lblNepovezanIznos->setText(t.trimmed());
    lblNepovezanIznos->setVisible(!t.isEmpty());
}

void F_Ir_Det::izracunajDane() {
    // Stops the echo from daniPromenjeni() and from the loading code, which write the dates
    // themselves.
    if (uskladjivanje_) return;
    uskladjivanje_ = true;
    // From the 10th to the 25th of a month gives 15; a due date before the invoice date gives a
    // negative number. An empty due date is shown as 0 days, not as the distance to a placeholder
    // date.
    txtDana->setText(
        dtpValuta->jePrazan()
            ? S("0")
            : QString::number(datumIr(*this, "Zir_Datum").daysTo(datumIr(*this, "Zir_Valuta"))));
    uskladjivanje_ = false;
}

void F_Ir_Det::daniPromenjeni() {
    // Returns when izracunajDane() or another method is the one writing the box.
    if (uskladjivanje_) return;
    const QString t = txtDana->text().trimmed();
    // A text that is no whole number changes nothing; a blank one is 0 days.
    if (!t.isEmpty() && !JeCeoBroj(t)) return;
    // With no invoice date there is nothing to count the days from.
    if (dtpDatum->jePrazan()) return;
    // Without the guard the new due date would write the days back into the box being typed in:
    // clearing it would put a "0" there at once.
    uskladjivanje_ = true;
    valutaIr(*this, t.isEmpty() ? 0 : TekstUCeoBroj(t));
    uskladjivanje_ = false;
}

// ---- Buttons of their own

void F_Ir_Det::cmdLager_Click() {
    F_Zlg_Izbor izbor;
    // Retail locations are left out of the offer.
    izbor.strWhere = {UslovZLG::nije(UslovZLG::Kolona::Maloprodaja)};
    Modalno::PrikaziModalno(&izbor);
    // Cancelling keeps the present location and warehouse.
    if (izbor.Zlg_Id <= 0) return;
    lager_->postavi(izbor.Zlg_Id, lager_->zaPrikaz(izbor.Zlg_Naziv));
    // A location without warehouses cannot keep one chosen earlier. The button is then hidden too,
    // so that proveri() does not demand what cannot be chosen.
    if (!izbor.Zlg_Magacini) magacin_->obrisi();
    magacin_->dugme()->setVisible(izbor.Zlg_Magacini);
}

void F_Ir_Det::cmdPL_Click() {
    // The first click on a filled buyer clears it, and the payment label is refreshed because its
    // unlinked amount belongs to the buyer.
    if (pl_->id() != 0) {
        pl_->obrisi();
        return prikaziUplate();
    }
    F_PL_Izbor::Ulaz u;
    // The chooser is told the invoice's series, domestic or foreign; proveri() checks the buyer
    // against it again before saving.
    u.strIno = strIno(blnInostrani);
    const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi(u);
    if (r.Pl_Id <= 0) return;
    pl_->postavi(r.Pl_Id, pl_->zaPrikaz(r.Pl_Naziv));
    // An invoice has either a legal or a natural person as its buyer, so choosing one clears the
    // other. The unit goes too, since it belonged to the previous buyer.
    fl_->obrisi();
    pjKupca_->obrisi();
    // The buyer's own term moves the due date; without one the date stays as it is.
    const usloviKupca::Uslovi uslovi =
        usloviKupca::Za(r.Pl_Id, 0, datumIr(*this, "Zir_Datum"), {}, r.lngRokPlacanja);
    if (uslovi.odKupca) {
        // The days and the due date are written as a pair. Guarding both keeps either signal
        // handler from running on a half-finished change.
        uskladjivanje_ = true;
        txtDana->setText(QString::number(uslovi.dana));
        valutaIr(*this, uslovi.dana);
        uskladjivanje_ = false;
    }
    // The result is not used here, so the buyer stays chosen whatever the check finds.
    clsUgovori().ProveriKreditniLimit(r.Pl_Id);
    prikaziUplate();
}

void F_Ir_Det::cmdFL_Click() {
    // A cancelled choice returns before anything is cleared, so an existing legal-person buyer is
    // kept.
    if (!fl_->izaberi()) return;
    // The other half of the rule in cmdPL_Click(): a natural person replaces the legal one, and
    // units exist here just for the latter.
    pl_->obrisi();
    pjKupca_->obrisi();
    prikaziUplate();
}

void F_Ir_Det::cmdTR_Click() {
    // The choice is limited to the firm's own accounts. A filled field is not cleared by a click,
    // and an account is required for saving.
    const F_Tekuci_Racun_Izbor::Rezultat r =
        F_Tekuci_Racun_Izbor::Izaberi({.Pl_Id = plIdFirmeIrDet()});
    if (r.Tr_Id <= 0) return;
    tr_->postavi(r.Tr_Id, tr_->zaPrikaz(r.Banka + S(":") + r.Tr_Broj));
}

void F_Ir_Det::cmdBankaPosrednik_Click() {
    if (bankaPosrednik_->id() != 0) return bankaPosrednik_->obrisi();
    F_PL_Izbor::Ulaz u;
    u.strIno = strIno(blnInostrani);
    // Limits the partner chooser to banks.
    u.blnBanka = true;
    const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi(u);
    if (r.Pl_Id > 0) bankaPosrednik_->postavi(r.Pl_Id, bankaPosrednik_->zaPrikaz(r.Pl_Naziv));
}

// ---- Saving

bool F_Ir_Det::proveri() {
    // Shows the reason and returns false, so the first failing check ends the run with a single
    // message.
    const auto odbij = [](const QString& t) {
        modOpsti::PrikaziGresku(kNaslovIrDet, t);
        return false;
    };
    const QString rbr = forma::otkucano(*this, kZir, "Zir_Red_Br");
    if (rbr.isEmpty()) return odbij(porukaIr("Zir_Red_Br"));
    if (!JeCeoBroj(rbr)) return odbij(S("Redni broj je neispravno une{en!"));
    if (lager_->id() <= 0) return odbij(porukaIr("Zlg_Id"));
    // One buyer is enough, legal or natural.
    if (pl_->id() <= 0 && fl_->id() <= 0) return odbij(S("Kupca niste uneli !"));
    if (forma::otkucano(*this, kZir, "Zir_Br_Dok").isEmpty()) return odbij(porukaIr("Zir_Br_Dok"));
    if (dtpDatum->jePrazan()) return odbij(porukaIr("Zir_Datum"));
    // isHidden() reports an explicit hide() or setVisible(false). isVisible() would not do here,
    // because it is also false while another tab is in front, and the check would then be skipped.
    if (magacin_->id() <= 0 && !magacin_->dugme()->isHidden()) return odbij(porukaIr("Mag_Id"));
    if (tr_->id() <= 0) return odbij(porukaIr("Tr_Id"));
    if (nacinPlacanja_->id() <= 0) return odbij(porukaIr("Npl_Id"));
    if (pl_->id() > 0) {
        clsPravnaLica_BUS kupac;
        // Equal flags mean a mismatch: a domestic buyer (true) on a foreign invoice (true), or a
        // foreign buyer on a domestic one. The message sends the user to the other series. A
        // natural person, or a buyer whose record cannot be read, passes this check.
        if (kupac.Vidi(pl_->id()) && ImaTekuciSlog(kupac.rsJedno) &&
            DajLogickoPolja(kupac.rsJedno.value(S("Domaci"))) == blnInostrani)
            return odbij(blnInostrani ? S("U|ite u (kroz selekciju) u doma}e ra~une!")
                                      : S("U|ite u (kroz selekciju) u inostrane ra~une!"));
    }
    if (blnInostrani) {
        const QString kurs = forma::otkucano(*this, kZir, "Zir_Kurs");
        // A text that is no number counts as 0 and is refused like a missing rate. Domestic
        // invoices are not checked for a rate or currency.
        const double k = JeBroj(kurs) ? TekstUBroj(kurs) : 0;
        if (k == 0 || valuta_->id() <= 0) return odbij(S("Niste uneli kurs ili valutu !"));
    }
    // Runs last because it may ask a question, which makes sense once everything else is in order.
    return proveriRedniBroj();
}

bool F_Ir_Det::proveriRedniBroj() {
    const int rbr = TekstUCeoBroj(forma::otkucano(*this, kZir, "Zir_Red_Br"));
    // The invoice's own id is passed along so that a stored invoice does not clash with itself.
    if (!clsZir::RedniBrojPostoji(rbr, dtpDatum->vrednost(), blnInostrani, Zir_Id)) return true;
    modOpsti::PrikaziPoruku(4, 4, kNaslovIrDet, S("Redni broj ve} postoji !"));
    const int odgovor = modOpsti::PrikaziPoruku(
        5, 3, kNaslovIrDet, S("Ho}ete li da program izgeneri{e slede}i redni broj?"));
    // "No" accepts the duplicate ordinal and lets the saving go on.
    if (odgovor == modOpsti::IzlazNe) return true;
    if (odgovor == modOpsti::IzlazDa) {
        // The highest ordinal of this year's invoices of the series, this one left out, plus 1.
        const int sledeci = DajSledeciBroj(
            S("Zi_Rac"), S("Zir_Red_Br"),
            {{S("Zir_Id"), Zir_Id, false, true}, {S("Zir_Ino"), blnInostrani ? -1 : 0}});
        // With 41 as the highest ordinal the box now shows 42. The method still returns false, so
        // nothing is saved until the user has seen the number and confirms again. An answer other
        // than yes or no also stops the saving, with the ordinal left as typed.
        forma::prikaziVrednost(*this, kZir, "Zir_Red_Br", sledeci);
    }
    return false;
}

void F_Ir_Det::upisi() {
    // The rate is left out of the general reading and converted below, where a text that is no
    // number becomes 0.
    forma::procitaj(*this, kZir, zir_, {kKursIrDet});
    const QString kurs = forma::otkucano(*this, kZir, "Zir_Kurs");
    zir_.dblKurs = JeBroj(kurs) ? TekstUBroj(kurs) : 0;
    // The series is set for a new invoice; a stored one keeps the value it was loaded with.
    if (EditMod == 2) zir_.blnIno = blnInostrani;
}

// The buyer's rules, else the firm's, copied onto the new invoice on "Da"; the dialog then stays
// open on the saved invoice, on its payment terms; otherwise it closes on the new invoice.
void F_Ir_Det::ponudiKasse(int noviId) {
    clsZir z;
    // The rules are sought for the buyer first. For a natural-person buyer the id is 0, so this
    // call already asks for the firm's general rules.
    z.IzlistajKasse(sesija().lngKomId, pl_->id(), 0);
    if (!z.rsKasse.IsOpen() || z.rsKasse.RecordCount() == 0)
        z.IzlistajKasse(sesija().lngKomId, 0, 0);
    const bool ima = z.rsKasse.IsOpen() && z.rsKasse.RecordCount() > 0;
    // The question is put only when there is at least one rule to copy.
    if (ima && modOpsti::PrikaziPoruku(3, 3, S("Kassas konto"),
                                       S("@elite li definisati Kassas konto za ovaj ra~un?")) ==
                   modOpsti::IzlazDa) {
        // The loop walks a clone of the list because the same object z is used to add the copies.
        for (RecordSet k = z.rsKasse.Clone(); !k.Eof(); k.MoveNext())
            z.DodajKassu(0, noviId, int(DajBrojPolja(k.value(S("Grp_Id")))),
                         int(DajBrojPolja(k.value(S("Rob_Id")))),
                         DajLogickoPolja(k.value(S("Ksk_Za_Valutu"))),
                         int(DajBrojPolja(k.value(S("Ksk_Rok_Od")))),
                         int(DajBrojPolja(k.value(S("Ksk_Rok_Do")))),
                         DajBrojPolja(k.value(S("Ksk_Procenat"))));
        // The id and the mode must change before Procitaj(): otherwise it would fill in a new
        // invoice's defaults, and the next Snimi() would add a second invoice.
        Zir_Id = noviId;
        EditMod = 1;
        Procitaj();
        // The terms tab was hidden while the invoice was new; it can be selected now because the
        // reload has made it visible.
        SSTab1->setCurrentIndex(kTabUslovi);
        return;
    }
    Zir_Id = noviId;
    accept();
}

void F_Ir_Det::Snimi() {
    if (!proveri()) return;
    upisi();
    // Remembered before saving, since the save may replace the number in zir_.
    const QString broj = zir_.strBrdok;
    // Both calls return the invoice's id on success, and the two kinds of failure are told apart
    // below.
    const int id = EditMod == 2 ? zir_.Dodaj() : zir_.Izmeni(Zir_Id);
    // The dialog stays open after a failure, with the typed values still in the controls.
    if (id == -1) return modOpsti::PrikaziGresku(kNaslovIrDet, S("Greska pri unosu"));
    if (id < 1) return;  // refused; the class has said why
    // The proposal another workstation took meanwhile was replaced by the next free number.
    if (zir_.strBrdok != broj) {
        // The box is updated as well as the message shown, because the dialog may stay open on the
        // saved invoice.
        forma::prikaziVrednost(*this, kZir, "Zir_Br_Dok", zir_.strBrdok);
        modOpsti::PrikaziPoruku(2, 2, kNaslovIrDet,
                                RedniBroj::PorukaZamenjenogBroja(broj, zir_.strBrdok));
    }
    // The discount rules are offered for new invoices; ponudiKasse() then takes over setting
    // Zir_Id and closing.
    if (EditMod == 2) return ponudiKasse(id);
    Zir_Id = id;
    accept();
}

void F_Ir_Det::keyPressEvent(QKeyEvent* e) {
    // In a multi-line box Enter belongs to the text, so it must not save the invoice.
    const bool viseRedova = qobject_cast<QPlainTextEdit*>(focusWidget()) != nullptr;
    // Both Enter keys save from the remaining controls, except in view mode. Other keys go on to
    // the base class.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !viseRedova && EditMod != 0) {
        Snimi();
        return;
    }
    Detalj::keyPressEvent(e);
}

}  // namespace zorel

#undef S
