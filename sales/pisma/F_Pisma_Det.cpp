/*
 * Edits one letter: its header with the amount on the supplier's or the buyer's side, and the
 * incoming or outgoing invoice lines tied to it. EditMod (0 view, 1 edit, 2 add), Pis_Id and the
 * partner's kind and id steer the dialog, and cls_ does the reading and storing. otvori fills the
 * boxes and grids, and Snimi checks and stores the header. A new letter has to be stored before it
 * can take lines, because they are kept under its Pis_Id. The line actions save the header first,
 * then change the line through cls_, then read lines and header again.
 */
#include "sales/pisma/F_Pisma_Det.h"

#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "sales/avansi/Izbor.h"
#include "sales/knjiga/clsPrihodi.h"
#include "sales/pisma/Pismo.h"
#include "sales/pisma/UlazniRacunPisma.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// Day zero of OLE Automation dates, handed to the three date fields of the dialog.
const QDate kBezDatumaPisma(1899, 12, 30);
// Position of "Dodatni podaci" in SSTab1, so it depends on the order of the addTab calls in the
// constructor.
constexpr int kTabDodatni = 1;
// Kinds of partner kept in partnerVrsta_. They start at 1 because 0 there means that no partner is
// chosen.
enum { kPravno = 1, kFizicko = 2 };

QTableView* gridPisma(const char* ime) {
    auto* g = new QTableView;
    g->setObjectName(QLatin1String(ime));
    g->verticalHeader()->hide();
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

// A number typed in a box (a comma as the decimal point; empty counts as 0); nullopt when it
// is none.
std::optional<double> brojPisma(QString t) {
    t = t.trimmed();
    if (t.isEmpty()) return 0.0;
    t.remove(QLatin1Char(' '));
    if (t.contains(QLatin1Char(',')) && t.contains(QLatin1Char('.'))) t.remove(QLatin1Char(','));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}
// For calculating with a box that has not been checked yet: text that is no number gives 0.
// proveri uses brojPisma directly, because it has to tell a wrong entry from a zero.
double iznosPisma(const QString& t) { return brojPisma(t).value_or(0); }

// The conversion to int drops a fraction, which is fine for the ids it reads; amounts go through
// dvostrukiPisma.
int ceoPisma(const RecordSet& rs, const char* polje) {
    return int(DajBrojPolja(rs.value(QLatin1String(polje))));
}
double dvostrukiPisma(const RecordSet& rs, const char* polje) {
    return DajBrojPolja(rs.value(QLatin1String(polje)));
}

// A tax rate as the dialog shows it: " 20%:" and its description; empty for none.
QString stopaPisma(double stopa, const QString& opis) {
    return stopa > 0 ? s(" ") + QString::number(stopa) + s("%:") + opis : QString();
}

// The letter as the dialog shows it: the partner, legal or natural person, in one field; the
// classification on the side with the amount, the other side empty (both when neither has one).
Pismo zaDijalogPisma(Pismo p) {
    // A legal person wins when both ids are set; with plId 0 the natural person's id and name are
    // taken.
    const bool pravno = p.plId > 0;
    p.partnerId = pravno ? p.plId : p.flId;
    p.partnerNaziv = pravno ? p.plNaziv : p.flNaziv;
    p.stopa = stopaPisma(p.porStopa, p.porOpis);
    // The letter has one stored classification, and here it belongs to the buyer. It has to be
    // copied before the supplier's fields are cleared: with duguje 120, trId 3 and porId 2, the
    // buyer's fields get 3 and 2 and trId and porId end as 0. naStrani turns this round before
    // saving.
    if (p.duguje != 0) {
        p.trIdKupca = p.trId;
        p.porIdKupca = p.porId;
        p.potrazuje = p.potrazujePorez = 0;
        p.turId = p.trId = p.porId = 0;
    } else if (p.potrazuje != 0) {
        p.dugujePorez = 0;
    } else {
        p.dugujePorez = p.potrazujePorez = 0;
        p.turId = p.trId = p.porId = 0;
    }
    return p;
}

// Returns nothing; proveri joins it to its result with the comma operator, as in "return
// greskaPisma(...), false".
void greskaPisma(const char* poruka) { modOpsti::PrikaziGresku(s("Pisma"), QLatin1String(poruka)); }

// Opens a chooser by name. The pripremi callback receives the chooser object so that its filter
// properties can be set; the returned object is kept while the caller reads the chosen values from
// its properties, and may be null.
std::unique_ptr<QObject> izborPisma(const char* ime,
                                    const std::function<void(QObject*)>& pripremi = {}) {
    return avansi::PrikaziIzbor(ime, pripremi);
}

// A null chooser and a property that is absent or not numeric all give 0, so callers need one
// test, id > 0, to know that something was chosen.
int izabraniId(const std::unique_ptr<QObject>& f, const char* id) {
    return f ? f->property(id).toInt() : 0;
}

// Working set behind grdUr. UcitajUr fills it by position, so a column added or moved here has to
// be added or moved in its dodajRed call too.
RecordSet skupUr() {
    return RecordSet::napravi({{s("Pur_Id"), AdoTip::adInteger, 4},
                               {s("Zur_Id"), AdoTip::adInteger, 4},
                               {s("Pis_Id"), AdoTip::adInteger, 4},
                               {s("Tur_Id"), AdoTip::adInteger, 4},
                               {s("Tr_Id"), AdoTip::adInteger, 4},
                               {s("Por_Id"), AdoTip::adInteger, 4},
                               {s("Zur_Id_Ino"), AdoTip::adInteger, 4},
                               {s("Tur_Naziv"), AdoTip::adVarWChar, 100},
                               {s("Tr_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Por_Stopa"), AdoTip::adDouble, 8},
                               {s("Tur_Odbija_PDV"), AdoTip::adBoolean, 2},
                               {s("Pur_Iznos"), AdoTip::adDouble, 8},
                               {s("Pur_Porez"), AdoTip::adDouble, 8},
                               {s("Zur_Red_Br"), AdoTip::adInteger, 4}});
}

// Working set behind grdIr, filled by position in UcitajIr; the column order here and the value
// order there have to agree. Pir_Kassa has no counterpart among the incoming lines.
RecordSet skupIr() {
    return RecordSet::napravi({{s("Pir_Id"), AdoTip::adInteger, 4},
                               {s("Zir_Id"), AdoTip::adInteger, 4},
                               {s("Pis_Id"), AdoTip::adInteger, 4},
                               {s("Tr_Id"), AdoTip::adInteger, 4},
                               {s("Por_Id"), AdoTip::adInteger, 4},
                               {s("Tr_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Tr_Oznaka"), AdoTip::adVarWChar, 15},
                               {s("Por_Stopa"), AdoTip::adDouble, 8},
                               {s("Pir_Iznos"), AdoTip::adDouble, 8},
                               {s("Pir_Porez"), AdoTip::adDouble, 8},
                               {s("Pir_Kassa"), AdoTip::adInteger, 4},
                               {s("Zir_Br_Dok"), AdoTip::adVarWChar, 30}});
}

const QString kFormatPisma = s("##,##0.00");

// Filling the boxes here and reading them in izDijaloga both go through the field declarations in
// kPismo, so the two directions share one list of fields.
void prikaziPismo(QWidget& forma, const Pismo& p) { forma::prikazi(forma, kPismo, p); }

// What is typed into the box of a declared field, trimmed.
QString otkucanoPisma(const QWidget& forma, const char* kolona) {
    return forma::otkucano(forma, kPismo, kolona);
}

}  // namespace

// Builds the four tabs, gives both line sets an empty start and connects the actions. No letter is
// loaded here: EditMod and Pis_Id are set after construction, in Prikazi, and otvori acts on them.
F_Pisma_Det::F_Pisma_Det(QWidget* parent) : Detalj(s("F_Pisma_Det"), s(" Knjizno pismo"), parent) {
    // ---- "Osnovni podaci"
    txtRbr = polje("txtRbr", 20);
    txtBrDok = polje("txtBrDok", 15);
    pl_ = new VezaPolje("lblPL", "cmdPL", {s("F_PLFL_Izbor"), "Pl_Id", "Naziv"});
    vrsta_ = new VezaPolje("lblVrsta", "cmdVrsta", {s("F__Izbor"), "lngId", "Vkp_Naziv"});
    dtpDatum = new DatumPolje(s("dtpDatum"), kBezDatumaPisma);
    dtpDatumKnjizenja = new DatumPolje(s("dtpDatumKnjizenja"), kBezDatumaPisma);
    dtpValuta = new DatumPolje(s("dtpValuta"), kBezDatumaPisma);
    txtOpis = polje("txtOpis", 1000);
    chkPotvrdjenPDV = new QCheckBox;
    chkPotvrdjenPDV->setObjectName(s("chkPotvrdjenPDV"));
    chkObracunatPDV = new QCheckBox;
    chkObracunatPDV->setObjectName(s("chkObracunatPDV"));

    frmDobavljac = new QGroupBox(s("Dobavlja~"));
    frmDobavljac->setObjectName(s("frmDobavljac"));
    txtPotrazuje = polje("txtPotrazuje", 20);
    tur_ = new VezaPolje("lblTur", "cmdTur", {s("F_Ur_Tip_Izbor"), "Tur_Id", "Tur_NAZIV"});
    tipRobe_ =
        new VezaPolje("lblTipRobe", "cmdTipRobe", {s("F_Tip_Robe_Izbor"), "Tr_Id", "Tr_NAZIV"});
    porez_ = new VezaPolje("lblPorez", "cmdPorez", {s("F_Porez_Izbor"), "Por_Id", "Por_Opis"});
    txtPotrazujePorez = polje("txtPotrazujePorez", 20);
    {
        RedoviForme d(frmDobavljac);
        d.red(QString::fromUtf8("Potražuje:"), txtPotrazuje);
        d.red(QString::fromUtf8("Tip troška:"), tur_);
        d.red(s("Tip robe:"), tipRobe_);
        d.red(s("Poreska stopa:"), porez_);
        d.red(s("Ulazni porez:"), txtPotrazujePorez);
        d.zavrsi();
    }
    frmKupac = new QGroupBox(s("Kupac"));
    frmKupac->setObjectName(s("frmKupac"));
    txtDuguje = polje("txtDuguje", 20);
    tipRobeIr_ =
        new VezaPolje("lblTipRobeIr", "cmdTipRobeIr", {s("F_Tip_Robe_Izbor"), "Tr_Id", "Tr_NAZIV"});
    porezIr_ =
        new VezaPolje("lblPorezIr", "cmdPorezIr", {s("F_Porez_Izbor"), "Por_Id", "Por_Opis"});
    txtDugujePorez = polje("txtDugujePorez", 20);
    {
        RedoviForme k(frmKupac);
        k.red(s("Duguje:"), txtDuguje);
        k.red(s("Tip robe:"), tipRobeIr_);
        k.red(s("Poreska stopa:"), porezIr_);
        k.red(s("Izlazni porez:"), txtDugujePorez);
        k.zavrsi();
    }
    RedoviForme osn(frmOsn);
    osn.red(s("Redni broj:"), txtRbr);
    osn.red(s("Broj-oznaka:"), txtBrDok);
    osn.red(s("Poslovni partner:"), pl_);
    osn.red(s("Vrsta:"), vrsta_);
    osn.red(s("Datum:"), dtpDatum);
    osn.red(QString::fromUtf8("Datum knjiženja:"), dtpDatumKnjizenja);
    osn.red(s("Valuta:"), dtpValuta);
    osn.red(s("Opis:"), txtOpis);
    osn.red(QString::fromUtf8("Potvrđeno za PDV:"), chkPotvrdjenPDV);
    osn.red(QString::fromUtf8("Obračunat PDV:"), chkObracunatPDV);
    osn.red(QString(), frmDobavljac);
    osn.red(QString(), frmKupac);
    osn.zavrsi();

    // ---- "Dodatni podaci"
    auto* frame2 = new QGroupBox;
    frame2->setObjectName(s("Frame2"));
    fl_ = new VezaPolje("lblFL", "cmdFL", {s("F_FL_Izbor"), "Fl_Id", "Fl_Naziv"});
    txtNapomena = new QPlainTextEdit;
    txtNapomena->setObjectName(s("txtNapomena"));
    {
        RedoviForme d(frame2);
        d.red(s("Odgovorno lice:"), fl_);
        d.red(s("Napomena:"), txtNapomena);
        d.zavrsi();
    }

    // ---- the invoice lines
    const auto okvirLinija = [this](QGroupBox*& okvir, const char* ime, QTableView*& grid,
                                    const char* imeGrida, RecordSetModel*& model,
                                    std::initializer_list<QPushButton*> dugmad) {
        // The frame, grid and model are reference parameters, so these assignments set the members
        // named in the call, such as frmUR, grdUr and modelUr_.
        okvir = new QGroupBox;
        okvir->setObjectName(QLatin1String(ime));
        grid = gridPisma(imeGrida);
        model = new RecordSetModel(this);
        grid->setModel(model);
        auto* l = new QVBoxLayout(okvir);
        auto* d = new QHBoxLayout;
        for (QPushButton* b : dugmad) d->addWidget(b);
        d->addStretch();
        l->addLayout(d);
        l->addWidget(grid, 1);
    };
    // The buttons are locals, not members. omoguciOkvire finds cmdDodajUr and cmdFormirajKassu
    // again by object name, so renaming either here without changing it there would leave it out
    // of the enabling.
    auto* cmdDodajUr = PoljaSelekcije::dugme("cmdDodajUr", QString::fromUtf8("Dodaj račun"));
    auto* cmdBrisiUr = PoljaSelekcije::dugme("cmdBrisiUr", QString::fromUtf8("Briši račun"));
    auto* cmdDodajIr = PoljaSelekcije::dugme("cmdDodajIr", QString::fromUtf8("Dodaj račun"));
    auto* cmdBrisiIr = PoljaSelekcije::dugme("cmdBrisiIr", QString::fromUtf8("Briši račun"));
    auto* cmdFormirajKassu = PoljaSelekcije::dugme("cmdFormirajKassu", s("Formiraj kassu"));
    okvirLinija(frmUR, "frmUR", grdUr, "grdUr", modelUr_, {cmdDodajUr, cmdBrisiUr});
    okvirLinija(frmIR, "frmIR", grdIr, "grdIr", modelIr_,
                {cmdDodajIr, cmdBrisiIr, cmdFormirajKassu});
    // Amount and tax are typed straight into the cells. The other values of a line are changed by
    // double-click through grdUr_Dugme and grdIr_Dugme, because they are ids picked in choosers.
    modelUr_->setIzmenljivaPolja({s("Pur_Iznos"), s("Pur_Porez")});
    modelIr_->setIzmenljivaPolja({s("Pir_Iznos"), s("Pir_Porez")});

    // The order of the tabs matters: otvori hides the line tabs by the indexes 2 and 3, and
    // kTabDodatni is index 1.
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(s("SSTab1"));
    SSTab1->addTab(frmOsn, s("Osnovni podaci"));
    SSTab1->addTab(frame2, s("Dodatni podaci"));
    SSTab1->addTab(frmUR, QString::fromUtf8("Ulazni računi"));
    SSTab1->addTab(frmIR, QString::fromUtf8("Izlazni računi"));
    auto* telo = new QWidget;
    (new QVBoxLayout(telo))->addWidget(SSTab1);
    postaviTelo(telo);
    resize(720, 560);
    snimiNaEnter(txtNapomena);

    // Both sets have to be usable before any letter is read, since cmdPL_Click counts their rows
    // even while a new letter is being entered.
    rsUr_ = skupUr();
    rsUr_.zavrsiUcitavanje();
    rsIr_ = skupIr();
    rsIr_.zavrsiUcitavanje();

    // These four need handlers of their own: the partner can be of two kinds and is locked by
    // lines, the kind of letter needs its name looked up, and a chosen tax rate also calculates
    // the tax. The four fields in the loop below make do with the standard choose-or-clear.
    pl_->naKlik(this, [this] { cmdPL_Click(); });
    vrsta_->naKlik(this, [this] { cmdVrsta_Click(); });
    porez_->naKlik(this, [this] { cmdPorez_Click(); });
    porezIr_->naKlik(this, [this] { cmdPorezIr_Click(); });
    for (VezaPolje* v : {fl_, tur_, tipRobe_, tipRobeIr_})
        v->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    connect(cmdDodajUr, &QPushButton::clicked, this, &F_Pisma_Det::cmdDodajUr_Click);
    connect(cmdBrisiUr, &QPushButton::clicked, this, &F_Pisma_Det::cmdBrisiUr_Click);
    connect(cmdDodajIr, &QPushButton::clicked, this, &F_Pisma_Det::cmdDodajIr_Click);
    connect(cmdBrisiIr, &QPushButton::clicked, this, &F_Pisma_Det::cmdBrisiIr_Click);
    connect(cmdFormirajKassu, &QPushButton::clicked, this, &F_Pisma_Det::cmdFormirajKassu_Click);
    // A finished cell edit is stored at once through these signals and does not wait for Snimi.
    connect(modelIr_, &RecordSetModel::izmenjeno, this, [this](int red, int) { irIzmenjen(red); });
    connect(modelUr_, &RecordSetModel::izmenjeno, this, [this](int red, int) { urIzmenjen(red); });
    // The clicked column number is used as the field number in the record set, and the field's
    // name decides which chooser opens. This relies on the model keeping its columns in the order
    // of the set's fields.
    connect(grdIr, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { grdIr_Dugme(rsIr_.Fields(i.column()).Name()); });
    connect(grdUr, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { grdUr_Dugme(rsUr_.Fields(i.column()).Name()); });
}

F_Pisma_Det::~F_Pisma_Det() = default;

// Returns the id held when the dialog closes. Snimi replaces Pis_Id as soon as a new letter is
// stored, so the caller gets the new id even if the dialog is then left without another save; when
// nothing was stored, the id passed in comes back.
int F_Pisma_Det::Prikazi(int editMod, int pisId, QWidget* parent) {
    F_Pisma_Det det(parent);
    det.EditMod = editMod;
    det.Pis_Id = pisId;
    Modalno::PrikaziModalno(&det);
    return det.Pis_Id;
}

void F_Pisma_Det::Procitaj() { otvori(); }

// Brings the dialog in line with EditMod. It runs when the letter is read, and again from Snimi
// once a new letter has been stored and the mode has become 1.
void F_Pisma_Det::otvori() {
    const bool dodaje = EditMod == 2;
    // A new letter has no id yet to tie lines to, so its two line tabs stay hidden until the first
    // save.
    SSTab1->setTabVisible(2, !dodaje);
    SSTab1->setTabVisible(3, !dodaje);
    // Tells proveri whether an empty line set means "no lines" or merely "not read yet".
    ucitaneStavke_ = !dodaje;
    if (dodaje) {
        novo();
        return;
    }
    // The header goes first: it sets partnerVrsta_, which omoguciOkvire, called at the end of both
    // line reads, needs to enable the buttons for legal persons.
    prikazi();
    UcitajUr();
    UcitajIr();
    if (EditMod == 0) {
        frmUR->setEnabled(false);
        frmIR->setEnabled(false);
    }
}

// Fills the boxes for a letter to be added: the proposed ordinal, the responsible person and
// today's date in all three date fields. Nothing is stored yet.
void F_Pisma_Det::novo() {
    // The next ordinal is looked for within the current firm, so firms count their letters
    // separately.
    const std::vector<Uslov> firma{{.kolona = s("Kom_Id"), .vrednost = sesija().lngKomId}};
    Pismo p;
    // A proposal: taken again at save.
    p.redBr = DajSledeciBroj(s("Pisma"), s("Pis_Red_Br"), firma);
    // The person tied to the signed-in user is proposed as the responsible one. If the user's
    // record is not found, the field is left as a blank letter has it.
    clsKorisnik_BUS korisnik;
    if (korisnik.Vidi(sesija().lngKorId) && ImaTekuciSlog(korisnik.rsJedan)) {
        p.flIdOdgovornoLice = int(DajBrojPolja(korisnik.rsJedan.value(s("Fl_Id"))));
        p.odgovornoLice = DajTekstPolja(korisnik.rsJedan.value(s("Fl_Naziv")));
    }
    p.datum = p.datumKnjizenja = p.valuta = QDateTime(Sat::danas(), QTime(0, 0));
    prikaziPismo(*this, p);
    // The boxes know nothing of these two members, so they are reset by hand; with partnerId_ at
    // 0, proveri refuses the letter until a partner is picked.
    partnerVrsta_ = partnerId_ = 0;
}

// Kind and id have to change together, because izDijaloga uses the kind to decide which of the
// letter's two partner ids gets the value. An id of 0 or less resets both, whatever kind was
// passed.
void F_Pisma_Det::postaviPartnera(int vrsta, int id, const QString& naziv) {
    partnerVrsta_ = id > 0 ? vrsta : 0;
    partnerId_ = id > 0 ? id : 0;
    pl_->postavi(partnerId_, naziv);
}

// Reads the header again by Pis_Id and overwrites the boxes, so typed text that was not saved is
// lost; this is why the line actions call snimiZaglavlje first. If the letter is not found, the
// boxes and the partner stay as they were.
void F_Pisma_Det::prikazi() {
    cls_.Vidi(Pis_Id);
    if (!ImaTekuciSlog(cls_.rsJedno)) return;
    const Pismo p = zaDijalogPisma(cls_.Zaglavlje());
    prikaziPismo(*this, p);
    // The shown partner id does not tell its kind, so that is derived from plId, by the same rule
    // zaDijalogPisma used to pick the id.
    partnerVrsta_ = p.partnerId > 0 ? (p.plId > 0 ? kPravno : kFizicko) : 0;
    partnerId_ = p.partnerId > 0 ? p.partnerId : 0;
}

// ---- choosers

void F_Pisma_Det::cmdPL_Click() {
    // The invoices offered for the lines are filtered by partner, so the partner is fixed as long
    // as either grid holds a line.
    if (rsUr_.RecordCount() > 0 || rsIr_.RecordCount() > 0) {
        modOpsti::PrikaziPoruku(2, 2, s("Pisma"), s("Postoje vezani ra~uni!"));
        return;
    }
    const auto f = izborPisma("F_PLFL_Izbor", [](QObject* o) { o->setProperty("bytIno", 2); });
    if (!f) return;
    const int pl = f->property("Pl_Id").toInt();
    const int fl = f->property("Fl_Id").toInt();
    // One chooser offers both kinds of partner and answers in two id properties; the positive one
    // tells the kind, the legal person being tested first. If neither is positive, the former
    // partner stays.
    if (pl > 0)
        postaviPartnera(kPravno, pl, f->property("Naziv").toString());
    else if (fl > 0)
        postaviPartnera(kFizicko, fl, f->property("Naziv").toString());
}

void F_Pisma_Det::cmdVrsta_Click() {
    // A click on a filled field clears it; the chooser opens with the next click.
    if (vrsta_->id() > 0) return vrsta_->obrisi();
    // F__Izbor is a general chooser: the two properties tell it which class to list and which
    // column is the key.
    const auto f = izborPisma("F__Izbor", [](QObject* o) {
        o->setProperty("strImeKlase", s("clsVrsteKnjiznihPisama"));
        o->setProperty("strPK", s("Vkp_Id"));
    });
    const int id = izabraniId(f, "lngId");
    if (id <= 0) return;
    cls_.VidiVrstu(id);
    // The name comes from the record just read through cls_. If there is none, the id is still
    // set, with an empty caption.
    vrsta_->postavi(id, ImaTekuciSlog(cls_.rsVrsta)
                            ? DajTekstPolja(cls_.rsVrsta.value(s("Vkp_Naziv")))
                            : QString());
}

// Serves both sides; dobavljac selects the tax and amount columns. A filled field is cleared
// together with its tax. Otherwise a rate is chosen, and a tax box that stands at 0 is filled from
// the amount on the same side.
void F_Pisma_Det::izaberiPorez(VezaPolje* v, bool dobavljac) {
    // The side's tax alone is shown again; the amounts are read as typed (not yet checked: what
    // is no number counts as 0).
    Pismo p;
    double& porez = dobavljac ? p.potrazujePorez : p.dugujePorez;
    const char* kolonaPoreza = dobavljac ? "Pis_Potrazuje_Porez" : "Pis_Duguje_Porez";
    if (v->id() > 0) {
        // The local letter was not filled, so showing its tax puts the box back to what a blank
        // letter has.
        v->obrisi();
        return forma::prikaziPolje(*this, kPismo, p, kolonaPoreza);
    }
    const auto f = izborPisma("F_Porez_Izbor");
    const int id = izabraniId(f, "Por_Id");
    if (id <= 0) return;
    const double stopa = DajBrojPolja(f->property("Por_Stopa"));
    v->postavi(id, QString());
    // Builds the same form as stopaPisma, for example " 20%:" and the description, but shows a
    // rate of 0 as well, since here it was chosen on purpose.
    v->natpis()->setText(s(" ") + QString::number(stopa) + s("%:") +
                         f->property("Por_Opis").toString());
    // A tax already entered is kept. The rate -100 is left out because the divisor below, 100 +
    // stopa, would be 0.
    if (iznosPisma(otkucanoPisma(*this, kolonaPoreza)) != 0 || stopa == -100) return;
    const char* kolonaIznosa = dobavljac ? "Pis_Potrazuje" : "Pis_Duguje";
    // The amount includes the tax, so the tax is taken out of it and not added on top: 120 at 20 %
    // gives 120 * 20 / 120 = 20, and 100 at 20 % gives 16.67.
    porez =
        ZaokruziNaParno(iznosPisma(otkucanoPisma(*this, kolonaIznosa)) * stopa / (100 + stopa), 2);
    forma::prikaziPolje(*this, kPismo, p, kolonaPoreza);
}

void F_Pisma_Det::cmdPorez_Click() { izaberiPorez(porez_, true); }
void F_Pisma_Det::cmdPorezIr_Click() { izaberiPorez(porezIr_, false); }

// ---- saving

bool F_Pisma_Det::proveri(bool zaStavke) {
    // The checks stop at the first failure, so one message is shown per attempt. With zaStavke
    // set, the caller is about to work on lines and the letter may still be without an amount.
    const QString rbr = otkucanoPisma(*this, "Pis_Red_Br");
    if (rbr.isEmpty()) return greskaPisma("Redni broj niste uneli !"), false;
    if (!JeCeoBroj(rbr)) return greskaPisma("Redni broj niste ispravno uneli !"), false;
    if (otkucanoPisma(*this, "Pis_Br_Dok").isEmpty())
        return greskaPisma("Broj niste uneli !"), false;
    if (partnerId_ <= 0) return greskaPisma("Poslovnog partnera niste uneli !"), false;
    // An empty box passes as 0; text that is no number gives nullopt and is refused here, before
    // izDijaloga reads the boxes.
    const auto duguje = brojPisma(otkucanoPisma(*this, "Pis_Duguje"));
    if (!duguje) return greskaPisma("Iznos duguje niste dobro uneli !"), false;
    const auto potrazuje = brojPisma(otkucanoPisma(*this, "Pis_Potrazuje"));
    if (!potrazuje) return greskaPisma("Iznos potra`uje niste dobro uneli !"), false;
    // An existing letter needs an amount or a line. A new one may be stored with both amounts at
    // 0, since its lines can be added only afterwards, and zaStavke lifts the rule because
    // otherwise the first line could not be added to such a letter.
    if (!zaStavke && ucitaneStavke_ && *duguje == 0 && *potrazuje == 0 &&
        rsUr_.RecordCount() == 0 && rsIr_.RecordCount() == 0 && EditMod != 2)
        return greskaPisma("Duguje ili potra`uje !"), false;
    // A letter stands on one side: 100 and 0 pass, 100 and 50 are refused. The single stored
    // classification depends on this.
    if (*duguje != 0 && *potrazuje != 0) return greskaPisma("Ili duguje ili potra`uje !"), false;
    return true;
}

// Collects the letter for saving. The id, the firm and the partner are set after the boxes are
// read, because they come from the dialog's state and the session.
Pismo F_Pisma_Det::izDijaloga() const {
    Pismo p;
    forma::procitaj(*this, kPismo, p);
    p.id = Pis_Id;
    p.komId = sesija().lngKomId;
    // The one partner shown goes back into its own field by kind and the other id becomes 0, the
    // reverse of what zaDijalogPisma did.
    p.plId = partnerVrsta_ == kPravno ? partnerId_ : 0;
    p.flId = partnerVrsta_ == kFizicko ? partnerId_ : 0;
    return p;
}

// Puts the classification of the side to be saved into the fields that are stored. For the buyer,
// trIdKupca 3 and porIdKupca 2 become trId 3 and porId 2, and the cost type is dropped because
// only the supplier's side has one; the supplier's values are already in place.
Pismo F_Pisma_Det::naStrani(Pismo p, bool dobavljac) {
    if (!dobavljac) {
        p.turId = 0;
        p.trId = p.trIdKupca;
        p.porId = p.porIdKupca;
    }
    return p;
}

// Adding stores the letter and keeps the dialog open for its lines; editing stores it and closes.
// Mode 0 stores nothing.
void F_Pisma_Det::Snimi() {
    if (!proveri()) return;
    if (EditMod == 2) {
        const Pismo procitano = izDijaloga();
        Pismo p = naStrani(procitano, procitano.potrazuje != 0);
        // Without an amount there is nothing to classify or tax, so values left in the boxes are
        // cleared before storing.
        if (p.duguje == 0 && p.potrazuje == 0) {
            p.turId = p.trId = p.porId = 0;
            p.dugujePorez = p.potrazujePorez = 0;
        }
        // An id of 0 or less means the letter was not stored; the dialog then stays in adding mode
        // with everything typed.
        const int id = cls_.Dodaj(p);
        if (id <= 0) {
            // A taken number was said by the class.
            if (!cls_.blnOdbijenBroj)
                modOpsti::PrikaziPoruku(4, 4, s("Pismo"), s("Greska pri unosu"));
            return;
        }
        // An ordinal another workstation took meanwhile was replaced by the next free one (and
        // a number made of it with it): said once, the number's when it moved; the letter is
        // shown again below as stored.
        if (cls_.strBrDok != p.brDok)
            modOpsti::PrikaziPoruku(2, 2, s("Pisma"),
                                    RedniBroj::PorukaZamenjenogBroja(p.brDok, cls_.strBrDok));
        else if (cls_.lngRedBr != p.redBr)
            modOpsti::PrikaziPoruku(2, 2, s("Pisma"),
                                    RedniBroj::PorukaZamenjenogBroja(
                                        QString::number(p.redBr), QString::number(cls_.lngRedBr)));
        // The id and the mode have to be set before otvori, which reads the letter by Pis_Id and
        // shows the line tabs for a mode other than 2. The fields are remembered after that, so
        // they count as saved in the form in which they were read back.
        Pis_Id = id;
        EditMod = 1;
        otvori();
        zapamtiPolja();
        SSTab1->setCurrentIndex(kTabDodatni);
        return;
    }
    if (EditMod != 1) return;
    if (!snimiIzmene()) {
        if (!cls_.blnOdbijenBroj) modOpsti::PrikaziPoruku(4, 4, s("Pismo"), s("Greska pri unosu"));
        return;
    }
    accept();
}

// Stores the header once for each side that has an amount or lines, each time with that side's
// classification put in place by naStrani. With potrazuje 500 and no outgoing lines, a single save
// runs, for the supplier.
bool F_Pisma_Det::snimiIzmene() {
    const Pismo p = izDijaloga();
    bool snimljeno = false, pokusano = false;
    if (p.potrazuje != 0 || rsUr_.RecordCount() > 0) {
        snimljeno = cls_.Izmeni(naStrani(p, true));
        pokusano = true;
        // A taken number refuses the other side's save as well: said once.
        if (cls_.blnOdbijenBroj) return false;
    }
    // The same for the buyer's side: lines count as well as the amount, so a letter with outgoing
    // lines and duguje 0 is still saved with the buyer's classification.
    if (p.duguje != 0 || rsIr_.RecordCount() > 0) {
        snimljeno = cls_.Izmeni(naStrani(p, false));
        pokusano = true;
    }
    // Neither side applies (a letter without amounts or lines): the header as it is.
    if (!pokusano) snimljeno = cls_.Izmeni(naStrani(p, false));
    return snimljeno;
}

// Gate in front of the line actions: they go on only if it returns true. It needs a stored letter
// outside view mode, and keeps what was typed in the boxes, which prikazi would overwrite at the
// end of the action.
bool F_Pisma_Det::snimiZaglavlje() {
    if (EditMod == 0 || Pis_Id <= 0) return false;
    if (!proveri(true)) return false;
    if (!snimiIzmene()) {
        // A refused number has already been reported by the class, so the general message is left
        // for the other failures.
        if (!cls_.blnOdbijenBroj) modOpsti::PrikaziPoruku(4, 4, s("Pismo"), s("Greska pri unosu"));
        return false;
    }
    zapamtiPolja();
    return true;
}

// ---- the lines

void F_Pisma_Det::omoguciOkvire() {
    const bool pregled = EditMod == 0;
    // Lines on either side close both amount frames, and lines on one side close the other side's
    // grid. With two incoming lines and no outgoing ones, frmUR stays open while frmIR,
    // frmDobavljac and frmKupac are closed; with no lines all four are open, except that view mode
    // closes the grids.
    const bool ur = rsUr_.RecordCount() > 0, ir = rsIr_.RecordCount() > 0;
    frmDobavljac->setEnabled(!ur && !ir);
    frmKupac->setEnabled(!ur && !ir);
    frmIR->setEnabled(!ur && !pregled);
    frmUR->setEnabled(!ir && !pregled);
    // The choosers and the pharmacy calculation know legal persons only.
    const bool pravno = partnerVrsta_ != kFizicko;
    for (const char* ime : {"cmdDodajUr", "cmdFormirajKassu"})
        if (auto* b = findChild<QPushButton*>(QLatin1String(ime))) b->setEnabled(pravno);
}

// Builds a new set from what cls_ lists and swaps it in whole. If the list did not open, the grid
// is left empty.
void F_Pisma_Det::UcitajUr() {
    RecordSet rs = skupUr();
    cls_.IzlistajUr(Pis_Id);
    if (cls_.rsUrLista.IsOpen())
        for (RecordSet u = cls_.rsUrLista.Clone(); !u.Eof(); u.MoveNext()) {
            const QString trNaziv = DajTekstPolja(u.value(s("Tr_NAZIV")));
            // The values follow the column order of skupUr; Pis_Id and Zur_Id_Ino stay null.
            // Tur_Odbija_PDV is true for a line that has a goods type, whatever the flag of its
            // cost type says; without a goods type that flag decides.
            rs.dodajRed({u.value(s("Pur_Id")), u.value(s("Zur_Id")), QVariant(),
                         u.value(s("Tur_Id")), u.value(s("Tr_Id")), u.value(s("Por_Id")),
                         QVariant(), modFont::UnicodeUWin(DajTekstPolja(u.value(s("Tur_NAZIV")))),
                         modFont::UnicodeUWin(trNaziv), u.value(s("Por_Stopa")),
                         !trNaziv.isEmpty() || DajLogickoPolja(u.value(s("Tur_Odbija_PDV"))),
                         u.value(s("Pur_Iznos")), u.value(s("Pur_Porez")),
                         u.value(s("Zur_Red_Br"))});
        }
    rs.zavrsiUcitavanje();
    // rsUr_ and the model have to hold the same set, because edits arrive as a model row and are
    // looked up in rsUr_ by the model's bookmark.
    rsUr_ = rs;
    modelUr_->postavi(rsUr_);
    const int desno = modRs::Poravnanje::Desno;
    modRs::PostaviKolone(grdUr,
                         {{s("Zur_Red_Br"), s("Ul. ra~."), 900},
                          {s("Tur_Naziv"), s("Tip tro{ka"), 2200},
                          {s("Tr_Naziv"), s("Tip robe"), 1800},
                          {s("Por_Stopa"), s("Stopa"), 700, true, desno},
                          {s("Tur_Odbija_PDV"), s("Odbija PDV"), 900},
                          {s("Pur_Iznos"), s("Iznos sa PDV"), 1400, true, desno, kFormatPisma},
                          {s("Pur_Porez"), s("PDV"), 1200, true, desno, kFormatPisma}});
    // The number of rows decides which frames are open, so this follows each read.
    omoguciOkvire();
}

// Counterpart of UcitajUr for the outgoing lines: the values go in the order of skupIr with Pis_Id
// left null, and the set replaces rsIr_ and the model's set together.
void F_Pisma_Det::UcitajIr() {
    RecordSet rs = skupIr();
    cls_.IzlistajIr(Pis_Id);
    if (cls_.rsIrLista.IsOpen())
        for (RecordSet i = cls_.rsIrLista.Clone(); !i.Eof(); i.MoveNext())
            rs.dodajRed(
                {i.value(s("Pir_Id")), i.value(s("Zir_Id")), QVariant(), i.value(s("Tr_Id")),
                 i.value(s("Por_Id")), modFont::UnicodeUWin(DajTekstPolja(i.value(s("Tr_NAZIV")))),
                 i.value(s("Tr_Oznaka")), i.value(s("Por_Stopa")), i.value(s("Pir_Iznos")),
                 i.value(s("Pir_Porez")), i.value(s("Pir_Kassa")), i.value(s("Zir_Br_Dok"))});
    rs.zavrsiUcitavanje();
    rsIr_ = rs;
    modelIr_->postavi(rsIr_);
    const int desno = modRs::Poravnanje::Desno;
    modRs::PostaviKolone(
        grdIr, {{s("Zir_Br_Dok"), s("Izl. ra~."), 1400},
                {s("Tr_Oznaka"), s("Tip robe"), 1200},
                {s("Por_Stopa"), s("Stopa"), 700, true, desno},
                {s("Pir_Iznos"), s("Prodajna vrednost sa PDV"), 2000, true, desno, kFormatPisma},
                {s("Pir_Porez"), s("PDV"), 1200, true, desno, kFormatPisma},
                {s("Pir_Kassa"), s("Kassa"), 900, true, desno}});
    omoguciOkvire();
}

// Returns -1 for an empty grid. When there are rows but no current cell it returns 0, so an action
// then works on the first line; the delete actions ask before they do.
int F_Pisma_Det::tekuciRed(const QTableView* g) const {
    const QModelIndex i = g->currentIndex();
    const int n = g->model()->rowCount();
    if (n == 0) return -1;
    return i.isValid() ? i.row() : 0;
}

void F_Pisma_Det::cmdDodajIr_Click() {
    if (!snimiZaglavlje()) return;
    const auto f = izborPisma("F_IR_Izbor", [this](QObject* o) {
        // The property that filters the invoices depends on the partner's kind, since legal and
        // natural persons have separate ids.
        o->setProperty(partnerVrsta_ == kFizicko ? "lngFlId" : "lngPlId", partnerId_);
    });
    const int zirId = izabraniId(f, "Zir_Id");
    if (zirId > 0) {
        clsPrihodi prihodi;
        // The lines are made from the income entries recorded for the invoice. If there are none,
        // no type or rate can be taken over, so the user is told and nothing is added.
        prihodi.Izlistaj(zirId);
        if (!prihodi.rsLista.IsOpen() || prihodi.rsLista.RecordCount() == 0) {
            modOpsti::PrikaziPoruku(2, 2, s("Pismo"),
                                    s("Ovaj ra~un ili nije proknji`en ili nije dobro une{en!"));
            return;
        }
        RecordSet p = prihodi.rsLista.Clone();
        // One line is added per income entry, the largest amount first. Only the type and the rate
        // are taken over from the entry, not its amount.
        p.setSort(s(" Ip_Iznos Desc "));
        for (p.MoveFirst(); !p.Eof(); p.MoveNext())
            cls_.DodajIr(Pis_Id, zirId, ceoPisma(p, "Tr_Id"), ceoPisma(p, "Por_Id"), 0, 0, 0);
    } else {
        // Without a chosen invoice a free line is added, with invoice id 0. Both the goods type
        // and the rate have to be picked here; leaving either chooser empty ends the action.
        const auto tip = izborPisma("F_Tip_Robe_Izbor");
        const int trId = izabraniId(tip, "Tr_Id");
        if (trId <= 0) return;
        const int porId = izabraniId(izborPisma("F_Porez_Izbor"), "Por_Id");
        if (porId <= 0) return;
        cls_.DodajIr(Pis_Id, 0, trId, porId, 0, 0, 0);
    }
    // The lines are read before the second header save, so that snimiIzmene counts the new one and
    // saves the buyer's side even when duguje is 0. prikazi then shows the header as stored.
    UcitajIr();
    snimiZaglavlje();
    prikazi();
}

// The chooser is filtered by lngPlId alone, which fits legal persons; omoguciOkvire disables the
// button for a natural person.
void F_Pisma_Det::cmdDodajUr_Click() {
    if (!snimiZaglavlje()) return;
    const auto f =
        izborPisma("F_UR_Izbor", [this](QObject* o) { o->setProperty("lngPlId", partnerId_); });
    const int zurId = izabraniId(f, "Zur_Id");
    if (zurId > 0) {
        // An invoice can carry several costs, and each gets a line with its own cost type, goods
        // type and rate. An empty list adds nothing.
        for (const sales::pisma::TrosakUlaznog& t :
             sales::pisma::linijeUlaznog(sales::pisma::ulazniRacunPisma(zurId)))
            cls_.DodajUr(Pis_Id, zurId, t.turId, t.trId, t.porId, 0, 0);
    } else {
        // A free line carries either a cost type or a goods type: the second chooser opens only if
        // the first gave nothing, and with neither the action ends. Unlike on the outgoing side,
        // the rate may stay 0.
        const int turId = izabraniId(izborPisma("F_Ur_Tip_Izbor"), "Tur_Id");
        const int trId = turId > 0 ? 0 : izabraniId(izborPisma("F_Tip_Robe_Izbor"), "Tr_Id");
        if (turId <= 0 && trId <= 0) return;
        const int porId = izabraniId(izborPisma("F_Porez_Izbor"), "Por_Id");
        cls_.DodajUr(Pis_Id, 0, turId, trId, porId, 0, 0);
    }
    UcitajUr();
    prikazi();
    grdUr->setFocus();
}

// Deletes the current outgoing line. The question comes before the header is saved, so answering
// no stores nothing.
void F_Pisma_Det::cmdBrisiIr_Click() {
    const int red = tekuciRed(grdIr);
    if (red < 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, s("Knji`no pismo"), s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!snimiZaglavlje()) return;
    RecordSet r = rsIr_;
    // red counts rows in the model, and its bookmark leads to the matching record. It is still
    // valid at this point because snimiZaglavlje does not reload the lines.
    r.setBookmark(modelIr_->bookmark(red));
    cls_.BrisiIr(ceoPisma(r, "Pir_Id"));
    UcitajIr();
    prikazi();
}

// Same order as for the outgoing lines: ask, save the header, delete by Pur_Id, read again. If the
// header cannot be saved, the line stays.
void F_Pisma_Det::cmdBrisiUr_Click() {
    const int red = tekuciRed(grdUr);
    if (red < 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, s("Knji`no pismo"), s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!snimiZaglavlje()) return;
    RecordSet r = rsUr_;
    r.setBookmark(modelUr_->bookmark(red));
    cls_.BrisiUr(ceoPisma(r, "Pur_Id"));
    UcitajUr();
    prikazi();
}

void F_Pisma_Det::cmdFormirajKassu_Click() {
    // The calculation works by legal person, so a natural person is turned away here too, besides
    // the disabled button.
    if (partnerVrsta_ == kFizicko || !snimiZaglavlje()) return;
    izbori::Dana& d = izbori::dana();
    d.strTip = s("1100");
    d.strNaslov = s("Datum ra~una");
    // The choice object is obtained by reference and may still hold an earlier answer, so the flag
    // is cleared first; otherwise leaving the date dialog could look like a confirmed choice.
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (!d.blnIzbor) return;
    // cls_ does the calculation for the partner, the letter and the chosen dates; the dialog then
    // shows the result by reading the lines and the header again.
    cls_.ObracunajPojedinacnuKassu_FARM(partnerId_, Pis_Id, d.dtOd.date(), d.dtDo.date());
    UcitajIr();
    prikazi();
}

void F_Pisma_Det::snimiIr(RecordSet& r) {
    // The id is taken now because UcitajIr replaces the set; nadjiIr needs it afterwards to look
    // for the line.
    const int pirId = ceoPisma(r, "Pir_Id");
    // If the header is refused, the line is not stored, and reading again replaces the changed
    // cell with the stored value.
    if (!snimiZaglavlje()) return UcitajIr(), prikazi();
    cls_.IzmeniIr(pirId, ceoPisma(r, "Zir_Id"), ceoPisma(r, "Tr_Id"), ceoPisma(r, "Por_Id"),
                  dvostrukiPisma(r, "Pir_Iznos"), dvostrukiPisma(r, "Pir_Porez"),
                  dvostrukiPisma(r, "Pir_Kassa"));
    UcitajIr();
    nadjiIr(pirId);
    prikazi();
}

// Stores one changed incoming line, with the same steps as snimiIr. Cost type and goods type are
// both passed on, so changing one leaves the other as it was.
void F_Pisma_Det::snimiUr(RecordSet& r) {
    const int purId = ceoPisma(r, "Pur_Id");
    if (!snimiZaglavlje()) return UcitajUr(), prikazi();
    cls_.IzmeniUr(purId, ceoPisma(r, "Zur_Id"), ceoPisma(r, "Tur_Id"), ceoPisma(r, "Tr_Id"),
                  ceoPisma(r, "Por_Id"), dvostrukiPisma(r, "Pur_Iznos"),
                  dvostrukiPisma(r, "Pur_Porez"));
    UcitajUr();
    nadjiUr(purId);
    prikazi();
}

// Searches by id and not by the former row number, which the new read may have changed. An id that
// is no longer listed leaves the current cell alone.
void F_Pisma_Det::nadjiIr(int pirId) {
    for (int red = 0; red < modelIr_->rowCount(); ++red) {
        RecordSet r = rsIr_;
        r.setBookmark(modelIr_->bookmark(red));
        if (ceoPisma(r, "Pir_Id") == pirId)
            grdIr->setCurrentIndex(modelIr_->index(red, grdIr->currentIndex().column()));
    }
}

void F_Pisma_Det::nadjiUr(int purId) {
    for (int red = 0; red < modelUr_->rowCount(); ++red) {
        RecordSet r = rsUr_;
        r.setBookmark(modelUr_->bookmark(red));
        if (ceoPisma(r, "Pur_Id") == purId)
            grdUr->setCurrentIndex(modelUr_->index(red, grdUr->currentIndex().column()));
    }
}

// Reached after a typed change in the grid; the row is turned into its record and stored whole,
// not just the changed cell.
void F_Pisma_Det::irIzmenjen(int red) {
    RecordSet r = rsIr_;
    r.setBookmark(modelIr_->bookmark(red));
    snimiIr(r);
}

void F_Pisma_Det::urIzmenjen(int red) {
    RecordSet r = rsUr_;
    r.setBookmark(modelUr_->bookmark(red));
    snimiUr(r);
}

// Double-click on an outgoing line: the column decides which chooser opens, and the choice is
// saved with the whole line. Leaving a chooser without a choice returns before snimiIr, so nothing
// is stored; the same goes for columns without a chooser, such as the typed amounts.
void F_Pisma_Det::grdIr_Dugme(const QString& polje) {
    const int red = tekuciRed(grdIr);
    if (red < 0 || EditMod == 0) return;
    RecordSet r = rsIr_;
    r.setBookmark(modelIr_->bookmark(red));
    if (polje == QLatin1String("Tr_Oznaka")) {
        const int id = izabraniId(izborPisma("F_Tip_Robe_Izbor"), "Tr_Id");
        if (id <= 0) return;
        // Only the id is set; the label in the cell follows when snimiIr reads the lines again.
        r.setValue(s("Tr_Id"), id);
    } else if (polje == QLatin1String("Por_Stopa")) {
        const int id = izabraniId(izborPisma("F_Porez_Izbor"), "Por_Id");
        if (id <= 0) return;
        r.setValue(s("Por_Id"), id);
    } else if (polje == QLatin1String("Zir_Br_Dok")) {
        const int id = izabraniId(
            izborPisma("F_IR_Izbor",
                       [this](QObject* o) {
                           o->setProperty(partnerVrsta_ == kFizicko ? "lngFlId" : "lngPlId",
                                          partnerId_);
                       }),
            "Zir_Id");
        if (id <= 0) return;
        r.setValue(s("Zir_Id"), id);
    } else if (polje == QLatin1String("Pir_Kassa")) {
        // The discount chooser needs the line's invoice and tax rate to make its offer, and
        // "Izbor" tells whether one was confirmed.
        const auto f = izborPisma("Izb_Kasse", [&](QObject* o) {
            o->setProperty("lngZirId", ceoPisma(r, "Zir_Id"));
            o->setProperty("lngPorId", ceoPisma(r, "Por_Id"));
        });
        if (!f || !f->property("Izbor").toBool()) return;
        const double kassa = f->property("dblKassa").toDouble();
        const double stopa = dvostrukiPisma(r, "Por_Stopa");
        // The discount is entered as a negative amount with tax included, and the tax is taken out
        // of it: 120 at 20 % gives Pir_Iznos -120 and Pir_Porez -20.
        r.setValue(s("Pir_Iznos"), -kassa);
        r.setValue(s("Pir_Porez"), -kassa * stopa / (100 + stopa));
        r.setValue(s("Pir_Kassa"), f->property("lngDo").toInt());
    } else {
        return;
    }
    snimiIr(r);
}

// Double-click on an incoming line. The two type columns open a chooser and keep the old value if
// nothing is chosen; the rate and invoice columns work as a switch between set and empty.
void F_Pisma_Det::grdUr_Dugme(const QString& polje) {
    const int red = tekuciRed(grdUr);
    if (red < 0 || EditMod == 0) return;
    RecordSet r = rsUr_;
    r.setBookmark(modelUr_->bookmark(red));
    if (polje == QLatin1String("Tur_Naziv")) {
        const int id = izabraniId(izborPisma("F_Ur_Tip_Izbor"), "Tur_Id");
        if (id <= 0) return;
        r.setValue(s("Tur_Id"), id);
    } else if (polje == QLatin1String("Tr_Naziv")) {
        const int id = izabraniId(izborPisma("F_Tip_Robe_Izbor"), "Tr_Id");
        if (id <= 0) return;
        r.setValue(s("Tr_Id"), id);
    } else if (polje == QLatin1String("Por_Stopa")) {
        // A line with a rate loses it without a question, and one without gets the chooser: Por_Id
        // 3 becomes 0, and the next double-click offers the rates. Leaving that chooser gives 0,
        // so the line is saved again without a rate.
        r.setValue(s("Por_Id"), ceoPisma(r, "Por_Id") > 0
                                    ? 0
                                    : izabraniId(izborPisma("F_Porez_Izbor"), "Por_Id"));
    } else if (polje == QLatin1String("Zur_Red_Br")) {
        // The same switch for the invoice: a linked line is detached by setting 0, an unlinked one
        // is offered the partner's invoices.
        r.setValue(s("Zur_Id"), ceoPisma(r, "Zur_Id") > 0
                                    ? 0
                                    : izabraniId(izborPisma("F_UR_Izbor",
                                                            [this](QObject* o) {
                                                                o->setProperty("lngPlId",
                                                                               partnerId_);
                                                            }),
                                                 "Zur_Id"));
    } else {
        return;
    }
    snimiUr(r);
}

}  // namespace zorel
