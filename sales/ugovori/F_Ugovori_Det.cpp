/*
 * Drives the contract window: general data on two tabs, annexes and lines on two more. General
 * data go to the database only through Snimi, which checks them and then adds or changes the
 * contract, while annexes and lines are written through cls_ at each edit and so need a contract
 * that already has an Ugo_Id. A new contract therefore starts with those tabs hidden, and its
 * first save turns the window into an editing one. The grids show local record sets refilled from
 * cls_, and the selected annex together with the two radio buttons decides whose lines are listed.
 */
#include "sales/ugovori/F_Ugovori_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/PrimeniPravaPristupa.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "sales/ugovori/Ugovor.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
#define S QStringLiteral

const QString kNaslovUgovoriDet = S("Ugovori");
// Day zero of the OLE date type. The date boxes use it for an empty date, and datumUgovoriDet
// turns it back into a null QDateTime.
const QDate kBezDatumaUgovoriDet(1899, 12, 30);
// Has to match the order of the addTab calls in the constructor; the annexes tab just before it is
// addressed as 2.
constexpr int kTabStavke = 3;

// The stored mode is the position here plus one, so 1 is "Jednokratno" and 0 means none. The order
// must not change, or saved contracts would show another mode. The texts go through
// modFont::ZaPrikaz before they reach the label.
const char* const kFakturisanje[] = {"Jednokratno", "Mese~no - prva tura", "Mese~no - druga tura",
                                     "Godi{nje"};

QLineEdit* tekstUgovoriDet(const char* ime, int najvise = 0) {
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(ime));
    // With 0 the field gets no length limit of its own.
    if (najvise > 0) e->setMaxLength(najvise);
    return e;
}

QPushButton* dugmeUgovoriDet(const char* ime, const QString& natpis) {
    auto* b = new QPushButton(natpis);
    b->setObjectName(QLatin1String(ime));
    // In a dialog an auto-default button can be pressed by Enter typed in a field; with this off,
    // Enter does not set off an add or a delete.
    b->setAutoDefault(false);
    return b;
}

QTableView* gridUgovoriDet(const char* ime) {
    auto* g = new QTableView;
    g->setObjectName(QLatin1String(ime));
    g->verticalHeader()->hide();
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

// A fraction would be cut off by the conversion, which does not matter for the ids and ordinals
// read through it.
int ceoPoljaUgovoriDet(const RecordSet& rs, const char* polje) {
    return int(DajBrojPolja(rs.value(QLatin1String(polje))));
}
// A date box left empty reads as no date.
QDateTime datumUgovoriDet(const QDateTime& d) {
    // Only dates after day zero count, and the time of day is dropped: 5 March 14:30 becomes 5
    // March 00:00, while day zero or an invalid value becomes null.
    return d.isValid() && d.date() > kBezDatumaUgovoriDet ? QDateTime(d.date(), QTime(0, 0))
                                                          : QDateTime();
}

// The field names are those of the class's annex list, so UcitajAnekse can copy the values
// straight across, in this same order.
RecordSet skupAneksa() {
    return RecordSet::napravi({{S("Augo_Id"), AdoTip::adInteger, 4},
                               {S("Augo_Red_Br"), AdoTip::adInteger, 4},
                               {S("Augo_Br_Dok"), AdoTip::adVarWChar, 15},
                               {S("Augo_Datum"), AdoTip::adDate, 8},
                               {S("Augo_Opis"), AdoTip::adVarWChar, 150}});
}

// Wider than what is read from the class: Red_Br, Cena_Sa_PDV and Vrednost are filled in by this
// window and never sent back as they stand.
RecordSet skupStavki() {
    return RecordSet::napravi({{S("Sugo_Id"), AdoTip::adInteger, 4},
                               {S("Rob_Id"), AdoTip::adInteger, 4},
                               {S("Pl_Id_Proizvodjac"), AdoTip::adInteger, 4},
                               {S("Red_Br"), AdoTip::adInteger, 4},
                               {S("Rob_Sifra"), AdoTip::adVarWChar, 20},
                               {S("Rob_Naziv"), AdoTip::adVarWChar, 150},
                               {S("Pl_Naziv"), AdoTip::adVarWChar, 150},
                               {S("Sugo_Naziv"), AdoTip::adVarWChar, 150},
                               {S("Sugo_Kolicina"), AdoTip::adDouble, 8},
                               {S("Rasporedjena_Kolicina"), AdoTip::adDouble, 8},
                               {S("Sugo_Cena"), AdoTip::adDouble, 8},
                               {S("Sugo_Cena_EUR"), AdoTip::adDouble, 8},
                               {S("Por_Stopa"), AdoTip::adDouble, 8},
                               {S("Cena_Sa_PDV"), AdoTip::adDouble, 8},
                               {S("Vrednost"), AdoTip::adDouble, 8}});
}

// The computed fields of a line from its price, rate and quantity.
void izracunajUgovoriDet(RecordSet& r) {
    const double cena = DajBrojPolja(r.value(S("Sugo_Cena")));
    const double stopa = DajBrojPolja(r.value(S("Por_Stopa")));
    // With a price of 200, a rate of 20 and a quantity of 3, this gives 120 * 200 / 100 = 240 with
    // VAT, and the value below is 600, without VAT.
    r.setValue(S("Cena_Sa_PDV"), (100 + stopa) * cena / 100);
    r.setValue(S("Vrednost"), cena * DajBrojPolja(r.value(S("Sugo_Kolicina"))));
}

const QString kFormatUgovoriDet = S("##,##0.00");

}  // namespace

// Fields are created with object names and tied to kUgovor by column, and nothing is loaded here:
// Procitaj fills the window. The signals are connected last, once every widget and both record
// sets exist.
F_Ugovori_Det::F_Ugovori_Det(QWidget* parent) : Detalj(S("F_Ugovori_Det"), S(" Ugovor"), parent) {
    // ---- "Osnovni podaci"
    tugo_ = forma::veza(kUgovor, "Tugo_Id", "cmdTugo");
    txtRedBr = tekstUgovoriDet("txtRedBr");
    unos::SamoBroj(txtRedBr, true);
    txtBrDok = tekstUgovoriDet("txtBrDok", 30);
    dtpDatum = new DatumPolje(S("dtpDatum"), kBezDatumaUgovoriDet);
    txtNaziv = tekstUgovoriDet("txtNaziv", 150);
    txtOpis = tekstUgovoriDet("txtOpis", 500);
    pl_ = forma::veza(kUgovor, "Pl_Id", "cmdPL");
    fl_ = forma::veza(kUgovor, "Fl_Id", "cmdFL");
    oj_ = forma::veza(kUgovor, "Oj_Id", "cmdOj");
    tir_ = forma::veza(kUgovor, "Tir_Id", "cmdTir");
    RedoviForme osn(frmOsn);
    osn.red(S("Tip ugovora:"), tugo_);
    osn.red(S("Redni broj:"), txtRedBr);
    osn.red(S("Broj-oznaka:"), txtBrDok);
    osn.red(S("Datum:"), dtpDatum);
    osn.red(S("Naziv:"), txtNaziv);
    osn.red(S("Opis:"), txtOpis);
    osn.red(S("Pravno lice:"), pl_);
    osn.red(S("Fizičko lice:"), fl_);
    osn.red(S("Org. jed.:"), oj_);
    osn.red(S("Tip fakturisanja:"), tir_);
    osn.zavrsi();

    // ---- "Dodatni podaci"
    auto* uslovi = new QWidget;
    dtpVaziDo = new DatumPolje(S("dtpVaziDo"), kBezDatumaUgovoriDet);
    txtRokPlacanja = tekstUgovoriDet("txtRokPlacanja");
    txtNacinIsporuke = tekstUgovoriDet("txtNacinIsporuke", 250);
    txtRokIsporukeOpis = tekstUgovoriDet("txtRokIsporukeOpis", 250);
    txtRokIsporuke = tekstUgovoriDet("txtRokIsporuke");
    txtMestoIsporuke = tekstUgovoriDet("txtMestoIsporuke", 250);
    txtGarantniRok = tekstUgovoriDet("txtGarantniRok");
    dtpDatumRaskida = new DatumPolje(S("dtpDatumRaskida"), kBezDatumaUgovoriDet);
    txtOtkazniRok = tekstUgovoriDet("txtOtkazniRok");
    txtCena = tekstUgovoriDet("txtCena");
    chkAktivan = new QCheckBox;
    chkAktivan->setObjectName(S("chkAktivan"));
    txtKreditniLimit = tekstUgovoriDet("txtKreditniLimit");
    lblFakturisanje = new QLabel;
    lblFakturisanje->setObjectName(S("lblFakturisanje"));
    lblFakturisanje->setFrameShape(QFrame::StyledPanel);
    auto* cmdFakturisanje = dugmeUgovoriDet("cmdFakturisanje", S("..."));
    RedoviForme dod(uslovi);
    const QString dana = S("( u danima )"), dinara = S("( u dinarima )");
    dod.red(S("Važi do:"), dtpVaziDo);
    dod.red(S("Rok plaćanja:"), txtRokPlacanja, dana);
    dod.red(S("Način isporuke:"), txtNacinIsporuke);
    dod.red(S("Rok isporuke:"), txtRokIsporukeOpis);
    dod.red(S("Rok isporuke:"), txtRokIsporuke, dana);
    dod.red(S("Mesto isporuke:"), txtMestoIsporuke);
    dod.red(S("Garantni rok:"), txtGarantniRok, dana);
    dod.red(S("Datum raskida:"), dtpDatumRaskida);
    dod.red(S("Otkazni rok:"), txtOtkazniRok, dana);
    dod.red(S("Cena:"), txtCena, dinara);
    dod.red(S("Aktivan:"), chkAktivan);
    dod.red(S("Kreditni limit:"), txtKreditniLimit, dinara);
    dod.red(S("Fakturisanje:"), lblFakturisanje, cmdFakturisanje);
    dod.zavrsi();

    // ---- "Aneksi"
    auto* aneksi = new QWidget;
    grdAneksi = gridUgovoriDet("grdAneksi");
    modelAneksa_ = new RecordSetModel(this);
    // Any edit in these columns is written at once through aneksIzmenjen; Augo_Id is left out
    // because it identifies the row.
    modelAneksa_->setIzmenljivaPolja(
        {S("Augo_Red_Br"), S("Augo_Br_Dok"), S("Augo_Datum"), S("Augo_Opis")});
    grdAneksi->setModel(modelAneksa_);
    auto* cmdDodajAneks = dugmeUgovoriDet("cmdDodajAneks", S("Dodaj aneks"));
    auto* cmdBrisiAneks = dugmeUgovoriDet("cmdBrisiAneks", S("Briši aneks"));
    {
        auto* l = new QVBoxLayout(aneksi);
        auto* d = new QHBoxLayout;
        d->addWidget(cmdDodajAneks);
        d->addWidget(cmdBrisiAneks);
        d->addStretch();
        l->addLayout(d);
        l->addWidget(grdAneksi, 1);
    }

    // ---- "Stavke ugovora"
    auto* stavke = new QWidget;
    grdStavke = gridUgovoriDet("grdStavke");
    modelStavki_ = new RecordSetModel(this);
    // The price with VAT is computed yet may be typed, and stavkaIzmenjena turns it back into a
    // net price. The goods name is not typed; a double click on it opens the chooser.
    modelStavki_->setIzmenljivaPolja({S("Sugo_Naziv"), S("Sugo_Kolicina"), S("Sugo_Cena"),
                                      S("Sugo_Cena_EUR"), S("Cena_Sa_PDV")});
    grdStavke->setModel(modelStavki_);
    auto* cmdDodajStavku = dugmeUgovoriDet("cmdDodajStavku", S("Dodaj stavku"));
    auto* cmdBrisiStavku = dugmeUgovoriDet("cmdBrisiStavku", S("Briši stavku"));
    optPoUgovoru = new QRadioButton(S("Po osnovnom ugovoru"));
    optPoUgovoru->setObjectName(S("optPoUgovoru"));
    // Checked before the toggled signal is connected, so building the window does not start
    // loading lines. The two buttons share a parent, which makes them exclude each other.
    optPoUgovoru->setChecked(true);
    optPoAneksu = new QRadioButton(S("Po aneksu"));
    optPoAneksu->setObjectName(S("optPoAneksu"));
    {
        auto* l = new QVBoxLayout(stavke);
        auto* d = new QHBoxLayout;
        for (QWidget* w :
             {static_cast<QWidget*>(cmdDodajStavku), static_cast<QWidget*>(cmdBrisiStavku),
              static_cast<QWidget*>(optPoUgovoru), static_cast<QWidget*>(optPoAneksu)})
            d->addWidget(w);
        d->addStretch();
        l->addLayout(d);
        l->addWidget(grdStavke, 1);
    }

    SSTab = new QTabWidget;
    SSTab->setObjectName(S("SSTab"));
    SSTab->addTab(frmOsn, S("Osnovni podaci"));
    SSTab->addTab(uslovi, S("Dodatni podaci"));
    SSTab->addTab(aneksi, S("Aneksi"));
    SSTab->addTab(stavke, S("Stavke ugovora"));
    auto* telo = new QWidget;
    (new QVBoxLayout(telo))->addWidget(SSTab);
    postaviTelo(telo);
    resize(760, 520);

    // Empty sets with the full list of fields serve until the first load. A new contract loads
    // neither grid before it is saved.
    rsAneksi_ = skupAneksa();
    rsAneksi_.zavrsiUcitavanje();
    rsStavke_ = skupStavki();
    rsStavke_.zavrsiUcitavanje();

    connect(tugo_->dugme(), &QPushButton::clicked, this, [this] { tugo_->izaberi(); });
    // A contract is with a legal or a natural person, not both: a completed choice of one clears
    // the other, and a cancelled choice leaves both as they were.
    connect(pl_->dugme(), &QPushButton::clicked, this, [this] {
        if (pl_->izaberi()) fl_->obrisi();
    });
    connect(fl_->dugme(), &QPushButton::clicked, this, [this] {
        if (fl_->izaberi()) pl_->obrisi();
    });
    connect(oj_->dugme(), &QPushButton::clicked, this, [this] { oj_->izaberiIliObrisi(); });
    connect(tir_->dugme(), &QPushButton::clicked, this, [this] { tir_->izaberiIliObrisi(); });
    connect(cmdFakturisanje, &QPushButton::clicked, this, &F_Ugovori_Det::cmdFakturisanje_Click);
    connect(cmdDodajAneks, &QPushButton::clicked, this, &F_Ugovori_Det::cmdDodajAneks_Click);
    connect(cmdBrisiAneks, &QPushButton::clicked, this, &F_Ugovori_Det::cmdBrisiAneks_Click);
    connect(cmdDodajStavku, &QPushButton::clicked, this, &F_Ugovori_Det::cmdDodajStavku_Click);
    connect(cmdBrisiStavku, &QPushButton::clicked, this, &F_Ugovori_Det::cmdBrisiStavku_Click);
    // A switch makes both buttons emit toggled, one off and one on. Reacting only to the one
    // turned on loads the lines once per switch.
    connect(optPoUgovoru, &QRadioButton::toggled, this, [this](bool on) {
        if (on) UcitajStavke();
    });
    connect(optPoAneksu, &QRadioButton::toggled, this, [this](bool on) {
        if (on) UcitajStavke();
    });
    connect(modelAneksa_, &RecordSetModel::izmenjeno, this,
            [this](int red, int) { aneksIzmenjen(red); });
    connect(modelStavki_, &RecordSetModel::izmenjeno, this, &F_Ugovori_Det::stavkaIzmenjena);
    // A click on an annex also retitles the second option, and reloads the lines if they are
    // listed by annex.
    connect(grdAneksi, &QTableView::clicked, this,
            [this](const QModelIndex& i) { PostaviAneks(i.row()); });
    connect(grdStavke, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.column() == rsStavke_.indeksPolja(S("Rob_Naziv"))) cmdRoba_Click();
    });
}

F_Ugovori_Det::~F_Ugovori_Det() {
    ZatvoriRs(rsAneksi_);
    ZatvoriRs(rsStavke_);
}

// The result is Ugo_Id as the window left it: the id passed in, or the new one if a contract was
// added before closing.
int F_Ugovori_Det::Prikazi(int editMod, int ugoId, QWidget* parent) {
    F_Ugovori_Det det(parent);
    det.EditMod = editMod;
    det.Ugo_Id = ugoId;
    Modalno::PrikaziModalno(&det);
    return det.Ugo_Id;
}

void F_Ugovori_Det::Procitaj() {
    // Mode 2 is a new contract; any other value reads the stored one by Ugo_Id.
    if (EditMod == 2)
        novi();
    else
        procitaj();
}

void F_Ugovori_Det::novi() {
    // Cleared first, because the proposals below are written into the same fields.
    forma::obrisi(*this, kUgovor);
    // Contracts outside public procurement are numbered apart from those of a procurement.
    predlogBrDok_ = clsUgovori::PredlogBroja();
    forma::prikaziVrednost(*this, kUgovor, "Ugo_Red_Br", clsUgovori::PredlogRednogBroja());
    forma::prikaziVrednost(*this, kUgovor, "Ugo_Br_Dok", predlogBrDok_);
    const QDateTime danas(Sat::danas(), QTime(0, 0));
    forma::prikaziVrednost(*this, kUgovor, "Ugo_Datum", danas);
    forma::prikaziVrednost(*this, kUgovor, "Ugo_Vazi_Do", danas);
    forma::prikaziVrednost(*this, kUgovor, "Ugo_Aktivan", true);
    postaviFakturisanje(0);
    // Annexes and lines are stored under the contract's id, which does not exist yet; procitaj
    // brings both tabs back after the first save.
    SSTab->setTabVisible(2, false);
    SSTab->setTabVisible(kTabStavke, false);
    optPoAneksu->setEnabled(false);
}

void F_Ugovori_Det::procitaj() {
    predlogBrDok_.clear();  // a stored number is no proposal
    cls_.Vidi(Ugo_Id);
    RecordSet& rs = cls_.rsJedno;
    // If the contract is not found, the fields and tabs stay as they were.
    if (!ImaTekuciSlog(rs)) return;
    const PodaciUgovora u = zapis::izReda(rs, kUgovor);
    forma::prikazi(*this, kUgovor, u, true, true, {}, &rs);
    postaviFakturisanje(u.bytFakturisanje);
    SSTab->setTabVisible(2, true);
    SSTab->setTabVisible(kTabStavke, true);
    // Annexes come before lines: loading them selects the first one, and UcitajStavke may need
    // that selection to know which lines to list.
    UcitajAnekse();
    UcitajStavke();
}

void F_Ugovori_Det::postaviFakturisanje(int mod) {
    // Anything outside 1 to 4 is kept as 0, which shows an empty label. This also keeps the index
    // below within the array: mode 4 reads element 3.
    fakturisanje_ = mod >= 1 && mod <= 4 ? mod : 0;
    lblFakturisanje->setText(
        fakturisanje_ ? modFont::ZaPrikaz(QLatin1String(kFakturisanje[fakturisanje_ - 1]))
                      : QString());
}

void F_Ugovori_Det::cmdFakturisanje_Click() {
    // The button works in turns: with a mode set, a click only clears it, and the next click opens
    // the choice.
    if (fakturisanje_ > 0) return postaviFakturisanje(0);
    izbori::Opcije& o = izbori::opcije();
    o.lngBrojOpcija = 4;
    for (int i = 0; i < 4; ++i) o.naziv(i) = QLatin1String(kFakturisanje[i]);
    // The options object is shared, so the name after the last one used is emptied and the earlier
    // answer is reset; a choice left unmade then reads as 0.
    o.naziv(4).clear();
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    postaviFakturisanje(o.lngOpcija);
}

// The checks stop at the first one that fails, with its message, and leave the window open with
// all that was typed. Nothing is written until all have passed.
void F_Ugovori_Det::Snimi() {
    const auto greska = [](const QString& poruka) {
        modOpsti::PrikaziPoruku(4, 4, kNaslovUgovoriDet, poruka);
    };
    const auto otkucano = [this](const char* kolona) {
        return forma::otkucano(*this, kUgovor, kolona);
    };
    const auto poruka = [](const char* kolona) { return forma::poruka(kUgovor, kolona); };
    if (otkucano("Ugo_Red_Br").isEmpty()) return greska(poruka("Ugo_Red_Br"));
    bool ceoBroj = false;
    // toInt also fails on a number too large for an int, so both "12a" and "3000000000" are
    // refused by the flag rather than read as 0.
    otkucano("Ugo_Red_Br").toInt(&ceoBroj);
    if (!ceoBroj) return greska(S("Redni broj niste dobro uneli !"));

    PodaciUgovora u;
    forma::procitaj(*this, kUgovor, u);
    if (u.strBrDok.isEmpty()) return greska(poruka("Ugo_Br_Dok"));
    if (u.strNaziv.isEmpty()) return greska(poruka("Ugo_Naziv"));
    if (u.lngTugoId <= 0) return greska(poruka("Tugo_Id"));
    // One of the two is enough; an id of 0 or less means not chosen.
    if (u.lngPlId <= 0 && u.lngFlId <= 0) return greska(S("Pravno ili fizi~ko lice niste uneli !"));
    // Done in place after the fields are read, so that an empty date box is stored as no date and
    // not as day zero.
    for (QDateTime* d : {&u.datDatum, &u.datVaziDo, &u.datDatumRaskida}) *d = datumUgovoriDet(*d);
    // Set after forma::procitaj so that the number checked above is the one saved. The invoicing
    // mode has no input field of its own, only a label, and comes from the member.
    u.lngRedBr = otkucano("Ugo_Red_Br").toInt();
    u.bytFakturisanje = fakturisanje_;

    if (EditMod == 2) {
        u.strPredlozeniBrDok = predlogBrDok_;
        // Copies of what was entered, since Dodaj may replace the numbers in u; the comparison
        // after the call depends on them.
        const int redBr = u.lngRedBr;
        const QString broj = u.strBrDok;
        const int id = cls_.Dodaj(u);
        if (id == -1)
            return modOpsti::PrikaziPoruku(4, 4, S("Ugovor"), S("Greska pri unosu")), void();
        // Only a saved contract goes on: a refusal was reported by the class.
        if (id <= 0) return;
        // A proposal another workstation took meanwhile was replaced by the next free one.
        if (u.strBrDok != broj || u.lngRedBr != redBr)
            modOpsti::PrikaziPoruku(2, 2, kNaslovUgovoriDet,
                                    u.strBrDok != broj
                                        ? RedniBroj::PorukaZamenjenogBroja(broj, u.strBrDok)
                                        : RedniBroj::PorukaZamenjenogBroja(
                                              QString::number(redBr), QString::number(u.lngRedBr)));
        // From here on the window edits the contract just added, so another save changes it
        // instead of adding a second one. The id has to be set before procitaj, which reads by it.
        EditMod = 1;
        Ugo_Id = id;
        procitaj();
        // Comes after procitaj, because the tab is hidden until then. An add keeps the window open
        // for entering lines, while a change closes it.
        SSTab->setCurrentIndex(kTabStavke);
    } else if (EditMod == 1) {
        if (!cls_.Izmeni(Ugo_Id, u)) {
            if (cls_.blnOdbijeno) return;  // the class has said why
            return modOpsti::PrikaziPoruku(4, 4, S("Ugovor"), S("Greska pri unosu")), void();
        }
        // Reached only when the change was stored; after a failure the window stays open with the
        // typed data.
        accept();
    }
}

// ---- Annexes

void F_Ugovori_Det::UcitajAnekse() {
    // Refills the grid from the database and selects the first annex, so a caller that wants
    // another row selected has to do so afterwards. A failed read gives an empty grid.
    RecordSet rs = skupAneksa();
    if (cls_.IzlistajAnekseUgovora(Ugo_Id))
        for (RecordSet a = cls_.rsAneksi.Clone(); !a.Eof(); a.MoveNext())
            rs.dodajRed({a.value(S("Augo_Id")), a.value(S("Augo_Red_Br")),
                         a.value(S("Augo_Br_Dok")), a.value(S("Augo_Datum")),
                         a.value(S("Augo_Opis"))});
    rs.zavrsiUcitavanje();
    rsAneksi_ = rs;
    modelAneksa_->postavi(rsAneksi_);
    modRs::PostaviKolone(grdAneksi, {{S("Augo_Red_Br"), S("Red br"), 800},
                                     {S("Augo_Br_Dok"), S("Broj oznaka"), 1500},
                                     {S("Augo_Datum"), S("Datum"), 1200, true,
                                      modRs::Poravnanje::Opste, S("dd.mm.yyyy")},
                                     {S("Augo_Opis"), S("Opis"), 4000}});
    // Listing by annex is offered only when there is one; -1 tells PostaviAneks that nothing is
    // selected.
    optPoAneksu->setEnabled(rsAneksi_.RecordCount() > 0);
    PostaviAneks(rsAneksi_.RecordCount() > 0 ? 0 : -1);
}

// Makes one annex current. A row outside the grid, such as -1, only resets the option's text.
void F_Ugovori_Det::PostaviAneks(int red) {
    if (red >= 0 && red < modelAneksa_->rowCount()) {
        // The current cell has to be set before the lines are reloaded, because tekuciAneks takes
        // the annex from it.
        grdAneksi->setCurrentIndex(modelAneksa_->index(red, 1));
        RecordSet a = rsAneksi_;
        // Grid rows are tied to records through the model's bookmarks; the handlers here go
        // through them rather than treat a row number as a record position.
        a.setBookmark(modelAneksa_->bookmark(red));
        optPoAneksu->setText(S("Po aneksu br. ") + DajTekstPolja(a.value(S("Augo_Br_Dok"))));
    } else {
        optPoAneksu->setText(S("Po aneksu"));
    }
    if (optPoAneksu->isChecked()) UcitajStavke();
}

int F_Ugovori_Det::tekuciAneks() const {
    const QModelIndex i = grdAneksi->currentIndex();
    // 0 means no annex is selected, and UcitajStavke passes the same 0 to ask for the lines of the
    // base contract.
    if (!i.isValid() || modelAneksa_->rowCount() == 0) return 0;
    RecordSet a = rsAneksi_;
    a.setBookmark(modelAneksa_->bookmark(i.row()));
    return ceoPoljaUgovoriDet(a, "Augo_Id");
}

void F_Ugovori_Det::cmdDodajAneks_Click() {
    // Without a stored contract there is nothing for the annex to belong to.
    if (Ugo_Id <= 0) return;
    // Annexes and lines are written at once, also from a contract opened for viewing.
    if (!modOpsti::ProveriPravo(PravoKomande::Izmeni)) return;
    // The proposals are taken again at the add, under the lock; the grid shows what was stored.
    const int redBr = clsUgovori::PredlogRednogBrojaAneksa(Ugo_Id);
    const QString brDok = clsUgovori::PredlogBrojaAneksa(Ugo_Id);
    // Must be set before the add: it tells the class that the number is a proposal, which may
    // still give way to the next free one.
    cls_.strPredlozeniBrDokAneksa = brDok;
    const int id = cls_.DodajAneksUgovora(Ugo_Id, redBr, brDok,
                                          QDateTime(Sat::danas(), QTime(0, 0)), QString());
    UcitajAnekse();
    // The reload has selected the first row, so the new annex is looked up by its id. If no row
    // has that id, as after a refused add, the first stays selected.
    for (int r = 0; r < modelAneksa_->rowCount(); ++r) {
        RecordSet a = rsAneksi_;
        a.setBookmark(modelAneksa_->bookmark(r));
        if (ceoPoljaUgovoriDet(a, "Augo_Id") == id) PostaviAneks(r);
    }
}

void F_Ugovori_Det::cmdBrisiAneks_Click() {
    if (modelAneksa_->rowCount() == 0) return;
    if (!modOpsti::ProveriPravo(PravoKomande::Izmeni)) return;
    if (modOpsti::PrikaziPoruku(3, 3, S("Aneks"), S("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    // The id is taken before the reload, while the grid still has the row the user confirmed.
    cls_.BrisiAneksUgovora(tekuciAneks());
    UcitajAnekse();
}

// Called for each edited cell, and writes the whole annex, not just the changed field. After
// success the grid already shows what was typed, so it is not reloaded.
void F_Ugovori_Det::aneksIzmenjen(int red) {
    RecordSet a = rsAneksi_;
    a.setBookmark(modelAneksa_->bookmark(red));
    if (cls_.IzmeniAneksUgovora(
            ceoPoljaUgovoriDet(a, "Augo_Id"), ceoPoljaUgovoriDet(a, "Augo_Red_Br"),
            DajTekstPolja(a.value(S("Augo_Br_Dok"))), a.value(S("Augo_Datum")).toDateTime(),
            DajTekstPolja(a.value(S("Augo_Opis")))))
        return;
    // Refused or failed (told): the grid shows the stored annexes again.
    UcitajAnekse();
    // The reload may return fewer rows: for row 2 with two rows left, row 1 is selected, and with
    // none left the result is -1, which PostaviAneks takes as no annex.
    PostaviAneks(std::min(red, modelAneksa_->rowCount() - 1));
}

// ---- Lines

void F_Ugovori_Det::UcitajStavke() {
    // 0 asks for the lines of the base contract, and any other value for those of that annex.
    const int aneks = optPoAneksu->isChecked() ? tekuciAneks() : 0;
    RecordSet rs = skupStavki();
    // For an unsaved contract or a failed read, the grid is still set up, only without rows.
    if (Ugo_Id > 0 && cls_.IzlistajStavkeUgovora(Ugo_Id, aneks)) {
        int red = 0;
        for (RecordSet s = cls_.rsStavke.Clone(); !s.Eof(); s.MoveNext()) {
            rs.AddNew();
            for (const char* p : {"Sugo_Id", "Rob_Id", "Pl_Id_Proizvodjac", "Rob_Sifra", "Pl_Naziv",
                                  "Sugo_Naziv", "Sugo_Kolicina", "Rasporedjena_Kolicina",
                                  "Sugo_Cena", "Sugo_Cena_EUR", "Por_Stopa"})
                rs.setValue(QLatin1String(p), s.value(QLatin1String(p)));
            // The source spells this field Rob_NAZIV, so it is copied apart from the list above,
            // which uses one name for both sides.
            rs.setValue(S("Rob_Naziv"), s.value(S("Rob_NAZIV")));
            // The number shown is the place in the list, counted from 1 at every load; after a
            // delete the lines are numbered without a gap.
            rs.setValue(S("Red_Br"), ++red);
            // Has to follow the copying, since it works from the price, rate and quantity just
            // set, and precede Update, which completes the row.
            izracunajUgovoriDet(rs);
            rs.Update();
        }
    }
    rs.zavrsiUcitavanje();
    // The member is replaced before the model gets it, so that the model's bookmarks and the
    // handlers refer to the same set.
    rsStavke_ = rs;
    modelStavki_->postavi(rsStavke_);
    const int desno = modRs::Poravnanje::Desno;
    modRs::PostaviKolone(
        grdStavke, {{S("Red_Br"), S("Red br"), 600},
                    {S("Rob_Sifra"), S("[ifra"), 900},
                    {S("Rob_Naziv"), S("Roba/usluga"), 2500},
                    {S("Sugo_Naziv"), S("Opis"), 2500},
                    {S("Sugo_Kolicina"), S("Koli~ina"), 1000, true, desno, kFormatUgovoriDet},
                    {S("Sugo_Cena"), S("Cena"), 1100, true, desno, kFormatUgovoriDet},
                    {S("Sugo_Cena_EUR"), S("Cena EUR"), 1100, true, desno, kFormatUgovoriDet},
                    {S("Cena_Sa_PDV"), S("Cena sa PDV"), 1100, true, desno, kFormatUgovoriDet},
                    {S("Vrednost"), S("Vrednost bez PDV"), 1300, true, desno, kFormatUgovoriDet}});
}

int F_Ugovori_Det::tekucaStavka() const {
    const QModelIndex i = grdStavke->currentIndex();
    // 0 stands for no line selected; ids of stored lines are what the delete works with.
    if (!i.isValid() || modelStavki_->rowCount() == 0) return 0;
    RecordSet s = rsStavke_;
    s.setBookmark(modelStavki_->bookmark(i.row()));
    return ceoPoljaUgovoriDet(s, "Sugo_Id");
}

void F_Ugovori_Det::cmdDodajStavku_Click() {
    if (Ugo_Id <= 0) return;
    if (!modOpsti::ProveriPravo(PravoKomande::Izmeni)) return;
    F_Roba_Izbor::Ulaz ulaz;
    // For this line of business the goods chooser is narrowed to the type "USL".
    if (sesija().strVrstaDelatnosti == QLatin1String("BREM")) ulaz.uslov.tipOznaka = S("USL");
    const F_Roba_Izbor::Rezultat r = F_Roba_Izbor::Izaberi(ulaz);
    if (r.Rob_Id <= 0) return;
    int aneks = 0;
    if (optPoAneksu->isChecked()) {
        aneks = tekuciAneks();
        // With lines listed by annex but none selected, the add stops: passing 0 would put the
        // line on the base contract instead.
        if (aneks <= 0) return;
    }
    // The line is stored at once with a placeholder description and with zero quantity and prices,
    // which the user then fills in directly in the grid.
    const int id = cls_.DodajStavkuUgovora(Ugo_Id, aneks, r.Rob_Id, 0, S("<opis>"), 0, 0, 0);
    UcitajStavke();
    for (int red = 0; red < modelStavki_->rowCount(); ++red) {
        RecordSet s = rsStavke_;
        s.setBookmark(modelStavki_->bookmark(red));
        // Found by id, since the new line's place in the reloaded list is not known; the cursor
        // goes to the description, the first thing to be typed over.
        if (ceoPoljaUgovoriDet(s, "Sugo_Id") == id)
            grdStavke->setCurrentIndex(
                modelStavki_->index(red, rsStavke_.indeksPolja(S("Sugo_Naziv"))));
    }
    grdStavke->setFocus();
}

void F_Ugovori_Det::cmdBrisiStavku_Click() {
    if (modelStavki_->rowCount() == 0) return;
    if (!modOpsti::ProveriPravo(PravoKomande::Izmeni)) return;
    if (modOpsti::PrikaziPoruku(3, 3, S("Stavke"), S("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    // Reads the selected line's id before the reload below replaces the rows.
    cls_.BrisiStavkuUgovora(tekucaStavka());
    UcitajStavke();
}

// Writes the edited line, then shows the price and quantities as stored, so a value that was
// refused or altered on saving does not stay in the grid.
void F_Ugovori_Det::stavkaIzmenjena(int red, int kolona) {
    RecordSet s = rsStavke_;
    s.setBookmark(modelStavki_->bookmark(red));
    const double stopa = DajBrojPolja(s.value(S("Por_Stopa")));
    // A price typed with VAT is stored without it.
    const double cena = kolona == rsStavke_.indeksPolja(S("Cena_Sa_PDV"))
                            ? DajBrojPolja(s.value(S("Cena_Sa_PDV"))) * 100 / (100 + stopa)
                            : DajBrojPolja(s.value(S("Sugo_Cena")));
    const int sugoId = ceoPoljaUgovoriDet(s, "Sugo_Id");
    // The whole line is sent for whichever cell was edited, with the net price worked out above.
    cls_.IzmeniStavkuUgovora(
        sugoId, ceoPoljaUgovoriDet(s, "Rob_Id"), ceoPoljaUgovoriDet(s, "Pl_Id_Proizvodjac"),
        DajTekstPolja(s.value(S("Sugo_Naziv"))), DajBrojPolja(s.value(S("Sugo_Kolicina"))), cena,
        DajBrojPolja(s.value(S("Sugo_Cena_EUR"))));
    if (cls_.VidiStavkuUgovora(sugoId) && ImaTekuciSlog(cls_.rsStavka)) {
        // Only these fields are taken back from the stored line; the others stay as they are in
        // the row.
        for (const char* p : {"Sugo_Cena", "Rasporedjena_Kolicina", "Sugo_Kolicina"})
            s.setValue(QLatin1String(p), cls_.rsStavka.value(QLatin1String(p)));
        // Recomputed from the stored values, so the price with VAT and the line value follow an
        // edit of price or quantity.
        izracunajUgovoriDet(s);
        s.Update();
        // Handing the set to the model again refreshes the row but can lose the current cell, so
        // the cell is set once more below.
        modelStavki_->postavi(rsStavke_);
        grdStavke->setCurrentIndex(modelStavki_->index(red, kolona));
    }
}

// Replaces the goods on the current line and keeps its description, quantity and prices. A
// cancelled choice changes nothing.
void F_Ugovori_Det::cmdRoba_Click() {
    const QModelIndex i = grdStavke->currentIndex();
    if (!i.isValid()) return;
    const F_Roba_Izbor::Rezultat r = F_Roba_Izbor::Izaberi();
    if (r.Rob_Id <= 0) return;
    RecordSet s = rsStavke_;
    s.setBookmark(modelStavki_->bookmark(i.row()));
    cls_.IzmeniStavkuUgovora(
        ceoPoljaUgovoriDet(s, "Sugo_Id"), r.Rob_Id, ceoPoljaUgovoriDet(s, "Pl_Id_Proizvodjac"),
        DajTekstPolja(s.value(S("Sugo_Naziv"))), DajBrojPolja(s.value(S("Sugo_Kolicina"))),
        DajBrojPolja(s.value(S("Sugo_Cena"))), DajBrojPolja(s.value(S("Sugo_Cena_EUR"))));
    const int red = i.row();
    // A full reload, because the code, name and VAT rate shown come with the goods, and the price
    // with VAT depends on that rate.
    UcitajStavke();
    // Returns to the same cell if the list still has that row.
    if (red < modelStavki_->rowCount())
        grdStavke->setCurrentIndex(modelStavki_->index(red, i.column()));
}

}  // namespace zorel

#undef S
