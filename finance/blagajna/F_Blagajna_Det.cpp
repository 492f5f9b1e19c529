/*
 * Builds the dialog for the header of a cash document, fills it and saves it. The constructor
 * gives the controls the object names that the field table kBlagajna lists, and the forma
 * functions carry values between them and a Blagajna record by that table. Procitaj fills the
 * boxes with defaults for a new document (EditMod 2) and otherwise from the stored row. Snimi
 * checks what was typed and calls Dodaj or Izmeni of cls_; accept is reached only after a
 * successful save, so the dialog otherwise stays open.
 */
#include "finance/blagajna/F_Blagajna_Det.h"

#include "finance/blagajna/Blagajna.h"

#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/osobe/F_FL_Izbor.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "ui/DatumPolje.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslov = QStringLiteral("Blagajna");
// Stands for "no date": Snimi refuses it or anything earlier as the document's date, and the time
// of day is stored on it.
const QDate kBezDatuma(1899, 12, 30);
// The header stores 200 characters of description.
constexpr int kOpis = 200;
// The lines' totals: shown, never read back.
constexpr const char* kUplata = "lblUplata";
constexpr const char* kIsplata = "lblIsplata";

QLabel* iznos(const char* ime) {
    auto* l = new QLabel;
    l->setObjectName(QLatin1String(ime));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

}  // namespace

F_Blagajna_Det::F_Blagajna_Det(QWidget* parent)
    : Detalj(s("F_Blagajna_Det"), s(" Blagajna"), parent) {
    auto* f = new QFormLayout(frmOsn);
    txtRbr = polje("txtRbr", 5);
    txtBrDok = polje("txtBrDok", 5);
    dtpDatum = new DatumPolje(s("dtpDatum"), kBezDatuma);
    dtpVreme = new QTimeEdit;
    dtpVreme->setObjectName(s("dtpVreme"));
    dtpVreme->setDisplayFormat(s("HH:mm:ss"));
    // The label names must be those of the PlId and FlId entries in kBlagajna, by which the ids
    // are shown and read back.
    pl_ = new VezaPolje("lblPL", "cmdPL", {s("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"});
    fl_ = new VezaPolje("lblFL", "cmdFL", {s("F_FL_Izbor"), "Fl_Id", "Fl_Naziv"});
    lblUplata = iznos("lblUplata");
    lblIsplata = iznos("lblIsplata");
    txtNapomena = new QPlainTextEdit;
    txtNapomena->setObjectName(s("txtNapomena"));
    txtNapomena->setTabChangesFocus(true);
    txtNapomena->setMaximumHeight(80);
    // The box takes no more than the header keeps.
    unos::NajviseZnakova(txtNapomena, kOpis);
    const auto uDin = [](QLabel* l) {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(l, 1);
        h->addWidget(new QLabel(s("din")));
        return w;
    };
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Broj oznaka:"), txtBrDok);
    f->addRow(s("Datum:"), dtpDatum);
    f->addRow(s("Vreme:"), dtpVreme);
    f->addRow(s("Pravno lice:"), pl_);
    f->addRow(QStringLiteral("Fizičko lice:"), fl_);
    f->addRow(s("Uplata:"), uDin(lblUplata));
    f->addRow(s("Isplata:"), uDin(lblIsplata));
    f->addRow(s("Opis:"), txtNapomena);
    connect(pl_->dugme(), &QPushButton::clicked, this, &F_Blagajna_Det::cmdPL_Click);
    connect(fl_->dugme(), &QPushButton::clicked, this, &F_Blagajna_Det::cmdFL_Click);
    postaviTelo(frmOsn);
}

// A set partner is cleared; a chosen one replaces the other kind.
void F_Blagajna_Det::cmdPL_Click() {
    if (pl_->id() > 0) return pl_->obrisi();
    const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi();
    // Leaving the chooser without a choice returns here, before either partner is touched.
    if (r.Pl_Id <= 0) return;
    pl_->postavi(r.Pl_Id, pl_->zaPrikaz(r.Pl_Naziv));
    fl_->obrisi();
}

// Mirrors cmdPL_Click for the natural person; the two must stay symmetrical, or a header could end
// up with both partners.
void F_Blagajna_Det::cmdFL_Click() {
    if (fl_->id() > 0) return fl_->obrisi();
    const F_FL_Izbor::Rezultat r = F_FL_Izbor::Izaberi();
    if (r.Fl_Id <= 0) return;
    fl_->postavi(r.Fl_Id, fl_->zaPrikaz(r.Fl_Naziv));
    pl_->obrisi();
}

void F_Blagajna_Det::Procitaj() {
    if (EditMod == 2) {
        Blagajna z;
        // Only a proposal: the add may store another ordinal, which Snimi then shows.
        z.redBr = clsBlagajna::SledeciRedniBroj(blnBlagajnaBonova);
        const QDateTime sada = Sat::sada();
        // Day and time go to separate fields: at 14:30 on 5 March datum gets 5 March 00:00 and
        // vreme gets 30.12.1899 14:30.
        z.datum = QDateTime(sada.date(), QTime(0, 0));
        z.vreme = QDateTime(kBezDatuma, sada.time());
        forma::obrisi(*this, kBlagajna);
        forma::prikazi(*this, kBlagajna, z, true, true, {kUplata, kIsplata});
        return;
    }
    cls_.Vidi(Zblg_Id);
    const RecordSet& r = cls_.rsZJedno;
    if (!r.IsOpen() || r.Eof()) return;
    forma::prikazi(*this, kBlagajna, zapis::izReda(r, kBlagajna), true, true, {}, &r);
}

void F_Blagajna_Det::Snimi() {
    Blagajna z;
    // The ordinal is checked as typed, below.
    forma::procitaj(*this, kBlagajna, z, {kUplata, kIsplata, "txtRbr"});
    if (!z.datum.isValid() || z.datum.date() <= kBezDatuma)
        return modOpsti::PrikaziGresku(kNaslov, s("Obavezan unos datuma"));
    // Taken as text because the record's int cannot tell an empty box from a typed 0.
    const QString rbr = forma::otkucano(*this, kBlagajna, "Zblg_Red_Br");
    if (rbr.isEmpty()) return modOpsti::PrikaziGresku(kNaslov, s("Obavezan redni broj"));
    if (!JeCeoBroj(rbr)) return modOpsti::PrikaziGresku(kNaslov, s("Neispravan redni broj"));
    if (z.plId <= 0 && z.flId <= 0)
        return modOpsti::PrikaziGresku(kNaslov, s("Pravno ili fizi~ko lice je obavezno za unos"));
    const int redBr = rbr.toInt();
    const QString opis = z.opis.left(kOpis);
    if (EditMod == 2) {
        const int id =
            cls_.Dodaj(z.plId, z.flId, redBr, z.brDok, z.datum, z.vreme, opis, blnBlagajnaBonova);
        // The order matters: a refusal brings its own text and must be shown before the general
        // message for -1. Any other id that is not positive ends the save without a message.
        if (!cls_.strOdbijeno.isEmpty()) return modOpsti::PrikaziGresku(kNaslov, cls_.strOdbijeno);
        if (id == -1) return modOpsti::PrikaziGresku(kNaslov, s("Greska pri unosu"));
        if (id <= 0) return;
        // The caller reads the new id from here after the dialog closes; it stays 0 when nothing
        // was added.
        Zblg_Id = id;
        // An ordinal another document of the cash desk holds gave way to the next free one.
        if (cls_.lngRedBr != redBr) {
            forma::prikaziVrednost(*this, kBlagajna, "Zblg_Red_Br", cls_.lngRedBr);
            modOpsti::PrikaziPoruku(
                2, 2, kNaslov,
                RedniBroj::PorukaZamenjenogBroja(rbr, QString::number(cls_.lngRedBr)));
        }
        return accept();
    }
    // A dialog opened only for viewing (EditMod 0) ends here without writing.
    if (EditMod != 1) return;
    if (!cls_.Izmeni(Zblg_Id, z.plId, z.flId, redBr, z.brDok, z.datum, z.vreme, opis))
        return modOpsti::PrikaziGresku(
            kNaslov, cls_.strOdbijeno.isEmpty() ? s("Greska pri unosu") : cls_.strOdbijeno);
    accept();
}

}  // namespace zorel
