/*
 * Edits one goods line of an advance: Procitaj fills the controls from clsSirAvansni or prepares
 * an empty line, and Snimi checks the typed texts, moves them into the class and stores them. Most
 * fields travel through the kStavkaAvansa table; the unit label and the price with VAT are handled
 * by hand. The two price boxes update each other through cenaPromenjena, and the flag blnUcitano
 * keeps changes made by the code itself from starting that again. Prikazi wraps the whole exchange
 * in one call.
 */
#include "sales/avansi/F_IR_Avans_Stavka_Det.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "sales/avansi/Avans.h"
#include "sales/avansi/Izbor.h"
#include "sales/avansi/RobniAvansi.h"
#include "sales/avansi/clsSirAvansni.h"
#include "stock/lokacije/clsZLG.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
#define S QStringLiteral

const QString kNaslov = S("Stavka racuna");

// An id of 0 or less becomes an empty text, so the check in Snimi sees "nothing chosen" and not a
// "0".
QString tag(const VezaPolje* v) { return v->id() > 0 ? QString::number(v->id()) : QString(); }

// Whether the firm keeps a stock location at selling prices.
bool imaProdajneCene() {
    clsZLG zlg;
    UslovZLG u;
    u.delovi = {{UslovZLG::Kolona::ProdCen, UslovZLG::Op::Jednako, true}};
    // A list that cannot be read or is empty counts as no, and the question about taking the tax
    // out is then not asked.
    return zlg.NapuniListu(u) && zlg.rsLista.IsOpen() && zlg.rsLista.RecordCount() > 0;
}

}  // namespace

F_IR_Avans_Stavka_Det::F_IR_Avans_Stavka_Det(QWidget* parent)
    : Detalj(S("F_IR_Avans_Stavka_Det"), S(" Stavka racuna"), parent) {
    txtRedBr = polje("txtRedBr", 10);
    unos::SamoBroj(txtRedBr, true);
    roba = new VezaPolje("lblRoba", "cmdRoba", {S("F_Roba_Izbor"), "Rob_Id", "Rob_NAZIV"});
    txtOpis = new QPlainTextEdit;
    txtOpis->setObjectName(S("txtOpis"));
    txtKolicina = polje("txtKolicina", 20);
    lblJM = new QLabel(S("jm"));
    lblJM->setObjectName(S("lblJM"));
    txtCena = polje("txtCena", 30);
    txtCenaSaPDV = polje("txtCenaSaPDV", 30);
    txtRabat = polje("txtRabat", 20);
    stopa = new VezaPolje("lblStopa", "cmdStopa", {S("F_Porez_Izbor"), "Por_Id", "Por_Opis"});

    RedoviForme r(frmOsn);
    r.red(S("Redni broj:"), txtRedBr);
    r.red(S("Proizvod/usluga:"), roba);
    r.red(S("Opis:"), txtOpis);
    r.red(S("Količina:"), txtKolicina, lblJM);
    r.red(S("Cena bez poreza:"), txtCena, S("din"));
    r.red(S("Cena sa PDV:"), txtCenaSaPDV, S("din"));
    r.red(S("Rabat:"), txtRabat);
    r.red(S("Stopa poreza:"), stopa);
    r.zavrsi();
    postaviTelo(frmOsn);
    snimiNaEnter();

    connect(roba->dugme(), &QPushButton::clicked, this, &F_IR_Avans_Stavka_Det::cmdRoba_Click);
    connect(stopa->dugme(), &QPushButton::clicked, this, &F_IR_Avans_Stavka_Det::cmdStopa_Click);
    // textChanged also fires when the code sets the text, unlike textEdited, so both handlers
    // depend on blnUcitano. It starts as false, which keeps them idle until Procitaj has finished.
    connect(txtCena, &QLineEdit::textChanged, this, [this] { cenaPromenjena(false); });
    connect(txtCenaSaPDV, &QLineEdit::textChanged, this, [this] { cenaPromenjena(true); });
}

F_IR_Avans_Stavka_Det::~F_IR_Avans_Stavka_Det() = default;

// Mode and keys are set before the dialog is shown, because Procitaj and Snimi decide by them
// between a new and a stored line.
int F_IR_Avans_Stavka_Det::Prikazi(int editMod, int ziaId, int siaId, int plId, QWidget* parent) {
    F_IR_Avans_Stavka_Det d(parent);
    d.EditMod = editMod;
    d.Zia_Id = ziaId;
    d.Sia_Id = siaId;
    d.lngPlId = plId;
    Modalno::PrikaziModalno(&d);
    // After a successful add this is the new line's id; after a cancelled one it is still the
    // siaId passed in.
    return d.Sia_Id;
}

void F_IR_Avans_Stavka_Det::Procitaj() {
    blnUcitano = false;
    // Snimi tests the exact opposite of this condition to recognise a change. The two must be
    // altered together, or a line shown as new would be stored as a change.
    if (EditMod == 2 || Sia_Id == 0) {
        forma::obrisi(*this, kStavkaAvansa);
        lblJM->clear();
        txtCenaSaPDV->clear();
        // Proposes the next ordinal number among the lines of this advance only, by the filter on
        // Zia_Id.
        forma::prikaziVrednost(
            *this, kStavkaAvansa, "Sia_Red_Br",
            DajSledeciBroj(S("Sia_Rac"), S("Sia_Red_Br"), {{S("Zia_Id"), Zia_Id}}, true));
    } else {
        clsSirAvansni sir;
        sir.PostaviSvojstva(Sia_Id);
        forma::prikazi(*this, kStavkaAvansa,
                       StavkaAvansa{.redBr = sir.lngRedBr,
                                    .robId = sir.lngRobId,
                                    .porId = sir.lngPorId,
                                    .opis = sir.strOpis,
                                    .kolicina = sir.dblKolicina,
                                    .cena = sir.dblCena,
                                    .rabat = sir.dblRabat,
                                    .robNaziv = sir.strRoba,
                                    .stopa = modRs::Formatiraj(sir.dblStopa, S("##,##0.00"))});
        lblJM->setText(sir.strJm);
        // The price with VAT is worked out from the stored price and rate: 100 at 18 percent gives
        // 100 * (1 + 18 / 100) = 118.
        txtCenaSaPDV->setText(
            modRs::Formatiraj(sir.dblCena * (1 + sir.dblStopa / 100), S("##,##0.00")));
    }
    blnUcitano = true;
}

void F_IR_Avans_Stavka_Det::cenaPromenjena(bool saPdv) {
    // Without a chosen rate there is nothing to convert by, so each price box keeps what was
    // typed.
    if (!blnUcitano || stopa->id() <= 0) return;
    clsPorez p;
    if (!p.PostaviSvojstva(stopa->id())) return;
    const auto druga = saPdv ? robniAvansi::CenaBezPDV(txtCenaSaPDV->text(), p.dblStopa)
                             : robniAvansi::CenaSaPDV(
                                   forma::otkucano(*this, kStavkaAvansa, "Sia_Cena"), p.dblStopa);
    // When no counterpart can be worked out from the typed text, the other box keeps its former
    // content.
    if (!druga) return;
    // Writing the other box fires its own textChanged. With the flag off that call returns at
    // once; otherwise it would convert back and overwrite the text the user is still typing.
    blnUcitano = false;
    if (saPdv)
        forma::prikaziVrednost(*this, kStavkaAvansa, "Sia_Cena", *druga);
    else
        txtCenaSaPDV->setText(*druga);
    blnUcitano = true;
}

void F_IR_Avans_Stavka_Det::cmdRoba_Click() {
    const auto f = avansi::PrikaziIzbor("F_Roba_Izbor");
    if (!f) return;
    // The chooser's answers are read as properties by name. A missing property reads as 0 here and
    // ends the method like an empty choice, before any control is touched.
    const int robId = f->property("Rob_Id").toInt();
    if (robId <= 0) return;
    const int st = f->property("Por_Stopa").toInt();
    roba->postavi(robId, roba->zaPrikaz(f->property("Rob_NAZIV").toString()));
    forma::prikaziVrednost(*this, kStavkaAvansa, "Sia_Opis", roba->natpis()->text());
    lblJM->setText(f->property("Jm_Oznaka").toString());
    // The rate must be in place before the price is written below: that write starts
    // cenaPromenjena, which takes the rate from this field to fill the price with VAT.
    stopa->postavi(f->property("Por_Id"), QString::number(st));
    const double cena = DajBrojPolja(f->property("Rob_Cena"));
    // The order of the tests matters: the stock locations are read only for an article marked
    // "USL", and the user is asked only when such a location exists. Any answer but yes keeps the
    // article's price as it is.
    const bool izbiti =
        f->property("strTrOznaka").toString() == QLatin1String("USL") && imaProdajneCene() &&
        modOpsti::PrikaziPoruku(3, 3, S("Avansni ra~un"), S("Izbiti porez?")) == modOpsti::IzlazDa;
    forma::prikaziVrednost(*this, kStavkaAvansa, "Sia_Cena",
                           izbiti ? robniAvansi::IzbijPorez(cena, st) : cena);
}

void F_IR_Avans_Stavka_Det::cmdStopa_Click() {
    const auto f = avansi::PrikaziIzbor("F_Porez_Izbor");
    if (!f || f->property("Por_Id").toInt() <= 0) return;
    stopa->postavi(f->property("Por_Id"), f->property("Por_Opis").toString());
}

void F_IR_Avans_Stavka_Det::Snimi() {
    const auto otkucano = [this](const char* kolona) {
        return forma::otkucano(*this, kStavkaAvansa, kolona);
    };
    // The check gets the texts as typed, before forma::procitaj turns them into numbers. Any
    // message it returns is shown and ends the method, so the dialog stays open with the entry
    // intact.
    const QString greska = robniAvansi::ProveriStavku({.redBr = otkucano("Sia_Red_Br"),
                                                       .robaTag = tag(roba),
                                                       .stopaTag = tag(stopa),
                                                       .kolicina = otkucano("Sia_Kolicina"),
                                                       .cena = otkucano("Sia_Cena"),
                                                       .rabat = otkucano("Sia_Rabat")});
    if (!greska.isEmpty()) return modOpsti::PrikaziGresku(kNaslov, greska);
    clsSirAvansni sir;
    const bool izmena = EditMod != 2 && Sia_Id != 0;
    // A stored line is loaded first, so that properties the dialog does not show keep their values
    // when it is written back. The advance it belongs to, lngZiaId, is therefore set for a new
    // line only.
    if (izmena) sir.PostaviSvojstva(Sia_Id);
    StavkaAvansa l;
    forma::procitaj(*this, kStavkaAvansa, l);
    sir.lngRedBr = l.redBr;
    if (!izmena) sir.lngZiaId = Zia_Id;
    sir.lngRobId = l.robId;
    sir.lngPorId = l.porId;
    sir.strOpis = l.opis;
    sir.dblKolicina = l.kolicina;
    sir.dblCena = l.cena;
    sir.dblRabat = l.rabat;
    const int id = izmena ? sir.Izmeni(Sia_Id) : sir.Dodaj(Zia_Id);
    // A new line refused by the class stays open after its message; a change not saved, for
    // whatever reason, says so.
    if (!izmena && id == 0) return;
    if (id < 1) return modOpsti::PrikaziGresku(kNaslov, S("Greska pri unosu"));
    // Set only once the line is stored, as Prikazi returns this field to the caller.
    if (!izmena) Sia_Id = id;
    accept();
}

}  // namespace zorel

#undef S
