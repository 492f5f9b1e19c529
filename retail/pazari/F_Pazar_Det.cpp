/*
 * Adds, changes or shows one takings row in a modal dialog. Prikazi sets the mode and the ids,
 * runs the dialog and returns Paz_Id; Procitaj fills the fields from proposals or from the stored
 * row, and Snimi checks them, moves them into paz_ and writes it. Fields are reached by column
 * name through Pazari::kRedPazara, which pairs columns with widgets, so a renamed widget or column
 * has to be changed there as well.
 */
#include "retail/pazari/F_Pazar_Det.h"

#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "retail/pazari/Pazari.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "ui/DatumPolje.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/VezaPolje.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovPazDet = QStringLiteral("Pazar");

// Fifteen significant digits without trailing zeros: 20.0 shows as 20 and 8.5 as 8.5.
QString brojPazDet(double v) { return QString::number(v, 'g', 15); }

// The statuses a regular sale's button offers, as stored (shown converted): ids 2 to 5.
constexpr const char* kStatusiPazDet[] = {"Reprezentacija", "Povra}aj", "Fiskalni ra~un", "Storno"};

}  // namespace

F_Pazar_Det::F_Pazar_Det(QWidget* parent) : Detalj(s("F_Pazar_Det"), s(" Dnevni pazar"), parent) {
    // Starts at the zero day, which Snimi refuses, so a date nobody set cannot be saved.
    dtpDatum = new DatumPolje(s("dtpDatum"), NultiDan());
    txtRbr = polje("txtRbr", 10);
    txtVrednost = polje("txtVrednost", 20);
    txtNabavnaVrednost = polje("txtNabavnaVrednost", 20);
    txtKontrolniBroj = polje("txtKontrolniBroj", 50);
    txtNapomena = polje("txtNapomena", 250);
    // Ties a reference field to its button, to the chooser form with the id and name columns to
    // take from it, and to the method that runs on a click.
    const auto veza = [this](const char* l, const char* b, VezaPolje::Izbor izbor,
                             void (F_Pazar_Det::*f)()) {
        return new VezaPolje(l, b, std::move(izbor), this, f);
    };
    lblLag = veza("lblLag", "cmdZlg", {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"},
                  &F_Pazar_Det::cmdZlg_Click);
    lblPJ = veza("lblPJ", "cmdPJ", {s("F_PL_Izbor_PJ"), "Pj_Id", "Pj_Naziv"},
                 &F_Pazar_Det::cmdPJ_Click);
    lblTipRobe = veza("lblTipRobe", "cmdTipRobe", {s("F_Tip_Robe_Izbor"), "Tr_Id", "Tr_NAZIV"},
                      &F_Pazar_Det::cmdTipRobe_Click);
    lblPorez = veza("lblPorez", "cmdPorez", {s("F_Porez_Izbor"), "Por_Id", "Por_Opis"},
                    &F_Pazar_Det::cmdPorez_Click);
    lblNacinPlacanja = veza("lblNacinPlacanja", "cmdNacinPlacanja",
                            {s("F_Nacin_Placanja_Izbor"), "Npl_Id", "Npl_NAZIV"},
                            &F_Pazar_Det::cmdNacinPlacanja_Click);
    lblVpk = veza("lblVpk", "cmdVpk", {s("F_Vrste_Platnih_Kartica_Izbor"), "Vpk_Id", "Vpk_NAZIV"},
                  &F_Pazar_Det::cmdVpk_Click);
    // Has no chooser form: cmdStatus_Click offers the statuses through the shared options box.
    lblStatus = veza("lblStatus", "cmdStatus", {}, &F_Pazar_Det::cmdStatus_Click);

    auto* f = new QFormLayout(frmOsn);
    f->addRow(s("Datum:"), dtpDatum);
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Lager:"), lblLag);
    f->addRow(s("Poslovna jedinica:"), lblPJ);
    f->addRow(s("Tip robe:"), lblTipRobe);
    f->addRow(s("Porez:"), lblPorez);
    f->addRow(QString::fromUtf8("Način plaćanja:"), lblNacinPlacanja);
    f->addRow(s("Vrsta kartice:"), lblVpk);
    f->addRow(s("Status prodaje:"), lblStatus);
    auto* vr = new QWidget;
    auto* h = new QHBoxLayout(vr);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(txtVrednost);
    h->addWidget(new QLabel(s("din")));
    f->addRow(s("Vrednost:"), vr);
    f->addRow(s("Nab. vrednost:"), txtNabavnaVrednost);
    f->addRow(s("Kontrolni broj:"), txtKontrolniBroj);
    f->addRow(s("Napomena:"), txtNapomena);
    auto* telo = new QWidget;
    auto* v = new QVBoxLayout(telo);
    v->addWidget(frmOsn);
    postaviTelo(telo);
}

F_Pazar_Det::~F_Pazar_Det() = default;

// The register passes 0 to view, 1 to change and 2 to add. Paz_Id changes only on a successful
// save, so a cancelled dialog returns pazId, which is 0 for a new row.
int F_Pazar_Det::Prikazi(int editMod, int pazId, int zlgId, QWidget* parent) {
    F_Pazar_Det d(parent);
    d.EditMod = editMod;
    d.Paz_Id = pazId;
    d.Zlg_Id = zlgId;
    Modalno::PrikaziModalno(&d);
    return d.Paz_Id;
}

void F_Pazar_Det::podrazumevane() {
    clsTipRobe tr;
    tr.Izlistaj();
    // Proposes the goods type marked ROB. If there is none the field stays empty, and Snimi will
    // ask for a type.
    if (tr.rsLista.IsOpen()) {
        RecordSet rob = tr.rsLista;
        rob.setFilter(s("Tr_Oznaka = 'ROB'"));
        if (!rob.Eof())
            forma::prikaziIzbor(*this, Pazari::kRedPazara, "Tr_Id", rob.value(s("Tr_Id")).toInt(),
                                modFont::ZaPrikaz(DajTekstPolja(rob.value(s("Tr_Naziv")))));
    }
    // The proposals depend on the location, so Zlg_Id must be set before the dialog is filled.
    // Only the ordinal and the date are shown from paz_; amounts start at 0 and the texts empty.
    paz_.PostaviInicijalneVrednosti(Zlg_Id);
    for (const char* kolona : {"Paz_Red_Br", "Paz_Datum"})
        forma::prikaziPolje(*this, Pazari::kRedPazara, paz_, kolona);
    for (const char* kolona : {"Paz_Vrednost", "Paz_Nabavna_Vrednost"})
        forma::prikaziVrednost(*this, Pazari::kRedPazara, kolona, 0.0);
    for (const char* kolona : {"Paz_Kontrolni_Broj", "Paz_Napomena"})
        forma::prikaziVrednost(*this, Pazari::kRedPazara, kolona, QString());
    // Status 1, the regular sale, is the resting state that cmdStatus_Click also returns to.
    forma::prikaziIzbor(*this, Pazari::kRedPazara, "Smr_Id", 1,
                        modFont::ZaPrikaz(s("Redovna prodaja")));
}

void F_Pazar_Det::Procitaj() {
    if (EditMod == 2 || Paz_Id == 0) return podrazumevane();
    // If the row cannot be read, the fields stay as the constructor left them.
    if (!paz_.PostaviSvojstva(Paz_Id)) return;
    // The references show their names converted for display; the rate shows its number.
    forma::prikazi(*this, Pazari::kRedPazara, paz_, false, true, {"lblStatus"});
    // Points at members of paz_, which outlives the loop. Por_Id is not in the list because its
    // field shows the rate, for example 20, and not a name.
    const std::pair<const char*, const QString*> nazivi[] = {
        {"Zlg_Id", &paz_.strZlg}, {"Pj_Id", &paz_.strPjNaziv}, {"Tr_Id", &paz_.strTr},
        {"Npl_Id", &paz_.strNpl}, {"Vpk_Id", &paz_.strVpk},    {"Smr_Id", &paz_.strSmrNaziv}};
    for (const auto& [kolona, naziv] : nazivi)
        forma::prikaziIzbor(
            *this, Pazari::kRedPazara, kolona,
            zapis::vrednost(paz_, *zapis::nadji(Pazari::kRedPazara, QLatin1String(kolona))),
            modFont::ZaPrikaz(*naziv));
    forma::prikaziIzbor(*this, Pazari::kRedPazara, "Por_Id", paz_.lngPorId,
                        brojPazDet(paz_.dblStopa));
}

// All checks come before paz_ is touched, and the first failure ends the save with its message and
// the dialog still open.
void F_Pazar_Det::Snimi() {
    const auto greska = [](const char* t) { modOpsti::PrikaziGresku(kNaslovPazDet, s(t)); };
    const auto& k = Pazari::kRedPazara;
    const QDateTime datum = DajDatumPolja(forma::procitajVrednost(*this, k, "Paz_Datum"));
    if (!datum.isValid() || datum.date() <= NultiDan()) return greska("Obavezan unos datuma");
    const QString rbr = forma::otkucano(*this, k, "Paz_Red_Br");
    if (rbr.isEmpty()) return greska("Obavezan redni broj");
    // The whole text must be an integer: 12 passes, while 12a and 12.5 are refused.
    bool ceo = false;
    const int lngRbr = rbr.toInt(&ceo);
    if (!ceo) return greska("Neispravan redni broj");
    if (!Pazari::iznos(forma::otkucano(*this, k, "Paz_Vrednost")) ||
        !Pazari::iznos(forma::otkucano(*this, k, "Paz_Nabavna_Vrednost")))
        return greska("Neispravan iznos");
    if (!forma::izabrano(*this, k, "Por_Id")) return greska("Porez je obavezan za unos");
    if (!forma::izabrano(*this, k, "Tr_Id")) return greska("Tip robe je obavezan za unos");
    if (!forma::izabrano(*this, k, "Npl_Id"))
        return greska("Na~in pla}anja robe je obavezan za unos");

    // For a change the stored row is read again first and the fields are laid over it, so columns
    // without a field here are not taken from an empty object.
    if (EditMod != 2) paz_.PostaviSvojstva(Paz_Id);
    forma::procitaj(*this, k, paz_);
    const QString napomena = paz_.strNapomena;
    const int r = EditMod == 2 ? paz_.Dodaj(napomena) : paz_.Izmeni(Paz_Id, napomena);
    // -1 is reported as an error; any other result below 1 just keeps the dialog open with the
    // input in place.
    if (r == -1) return greska("Greska pri unosu");
    if (r < 1) return;
    // A proposal another workstation took meanwhile was replaced by the next free ordinal.
    if (EditMod == 2 && paz_.lngRbr != lngRbr) {
        // If 15 was typed and the row was stored as 16, the field is corrected and the message
        // names both numbers.
        forma::prikaziPolje(*this, k, paz_, "Paz_Red_Br");
        modOpsti::PrikaziPoruku(2, 2, kNaslovPazDet,
                                RedniBroj::PorukaZamenjenogBroja(QString::number(lngRbr),
                                                                 QString::number(paz_.lngRbr)));
    }
    // Set before accept, as Prikazi returns it to the register once the dialog closes.
    Paz_Id = r;
    accept();
}

// The button alternates: with a location chosen it clears it, with none it opens the chooser.
void F_Pazar_Det::cmdZlg_Click() {
    if (lblLag->id() != 0) return lblLag->obrisi();
    // Adds a condition to the chooser so that it offers retail locations only.
    lblLag->izaberiSa([](QObject* f) {
        if (auto* z = qobject_cast<F_Zlg_Izbor*>(f))
            z->strWhere.push_back(UslovZLG::jeste(UslovZLG::Kolona::Maloprodaja));
    });
}

void F_Pazar_Det::cmdPJ_Click() {
    if (lblPJ->id() != 0) return lblPJ->obrisi();
    QVariant plId;
    PravnoLiceAktivneFirme(&plId);
    // The chooser is limited to units of the active firm. The lambda refers to the local plId, so
    // it has to run before izaberiSa returns.
    lblPJ->izaberiSa([&](QObject* f) { f->setProperty("Pl_Id", plId.toInt()); });
}

// Goods type, tax and payment method go straight to the chooser, with no clearing step, since
// Snimi demands all three. The card kind may stay empty, so its button clears first.
void F_Pazar_Det::cmdTipRobe_Click() { lblTipRobe->izaberi(); }

void F_Pazar_Det::cmdPorez_Click() { lblPorez->izaberi(); }

void F_Pazar_Det::cmdNacinPlacanja_Click() { lblNacinPlacanja->izaberi(); }

void F_Pazar_Det::cmdVpk_Click() {
    if (lblVpk->id() > 0) return lblVpk->obrisi();
    lblVpk->izaberi();
}

// From any other status a click goes back to 1; only from 1 are the other four offered.
void F_Pazar_Det::cmdStatus_Click() {
    if (lblStatus->id() != 1)
        return forma::prikaziIzbor(*this, Pazari::kRedPazara, "Smr_Id", 1,
                                   modFont::ZaPrikaz(s("Redovna prodaja")));
    izbori::Opcije& o = izbori::opcije();
    o.lngBrojOpcija = 4;
    o.strNaziv1 = modFont::ZaPrikaz(s(kStatusiPazDet[0]));
    o.strNaziv2 = modFont::ZaPrikaz(s(kStatusiPazDet[1]));
    o.strNaziv3 = modFont::ZaPrikaz(s(kStatusiPazDet[2]));
    o.strNaziv4 = modFont::ZaPrikaz(s(kStatusiPazDet[3]));
    // Zero means nothing chosen, so closing the box leaves the status as it was.
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    // The options count from 1 and the ids from 2: the third option, the fiscal receipt, is stored
    // as 4. The order of kStatusiPazDet therefore must not change.
    if (o.lngOpcija > 0)
        forma::prikaziIzbor(*this, Pazari::kRedPazara, "Smr_Id", o.lngOpcija + 1, o.strNaziv);
}

}  // namespace zorel
