#include "finance/virmani/F_Virmani_Det.h"

#include "finance/virmani/Virman.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/partneri/F_PL_Izbor_TR.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {

#define S QStringLiteral

}  // namespace

F_Virmani_Det::F_Virmani_Det(QWidget* parent) : Detalj(S("F_Virmani_Det"), S(" Virman"), parent) {
    vrsta_ =
        new VezaPolje("lblVrsta", "cmdVrsta", {S("F_Virmani_Vrste_Izbor"), "Vv_Id", "Vv_NAZIV"});
    pl_ = new VezaPolje("lblPL", "cmdPL", {S("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"});
    tr_ = new VezaPolje("lblTr", "cmdTr", {S("F_PL_Izbor_TR"), "Tr_Id", "Tr_Broj"});
    opstina_ =
        new VezaPolje("lblOpstina", "cmdOpstina", {S("F_Opstine_Izbor"), "Ops_Id", "Ops_NAZIV"});
    grupni_ = new VezaPolje("lblGrupni", "cmdGrupni",
                            {S("F_Krediti_Grupni_Izbor"), "Gkr_Id", "Gkr_Naziv"});
    vifl_ =
        new VezaPolje("lblVifl", "cmdVifl", {S("F_Vrste_Isplata_Izbor"), "Vifl_Id", "Vifl_NAZIV"});
    txtSifraPlacanja = polje("txtSifraPlacanja", 5);
    txtBrojModela = polje("txtBrojModela", 5);
    txtPozivNaBroj = polje("txtPozivNaBroj", 50);
    chkPoGrupama = new QCheckBox;
    chkPoGrupama->setObjectName(S("chkPoGrupama"));

    RedoviForme r(frmOsn);
    r.red(S("Vrsta virmana:"), vrsta_);
    r.red(S("Pravno lice:"), pl_);
    r.red(QString::fromUtf8("Tekući račun:"), tr_);
    r.red(QString::fromUtf8("Opština:"), opstina_);
    r.red(S("Grupni kredit:"), grupni_);
    r.red(S("Vrsta isplate FL:"), vifl_);
    r.red(QString::fromUtf8("Šifra plaćanja:"), txtSifraPlacanja);
    r.red(S("Broj modela:"), txtBrojModela);
    r.red(S("Poziv na broj:"), txtPozivNaBroj);
    r.red(S("Po grupama:"), chkPoGrupama,
          QString::fromUtf8("(štampa virmana za kredite po grupama)"));
    r.zavrsi();
    postaviTelo(frmOsn);

    // The kind is always chosen again; the other fields clear when set, else choose.
    connect(vrsta_->dugme(), &QPushButton::clicked, this, [this] { vrsta_->izaberi(); });
    for (VezaPolje* v : {pl_, opstina_, vifl_})
        connect(v->dugme(), &QPushButton::clicked, this, [v] { v->izaberiIliObrisi(); });
    connect(tr_->dugme(), &QPushButton::clicked, this, &F_Virmani_Det::cmdTr_Click);
    connect(grupni_->dugme(), &QPushButton::clicked, this, [this] {
        if (grupni_->id() != 0) return grupni_->obrisi();
        grupni_->izaberi("Pl_Id", pl_->id());
    });
}

int F_Virmani_Det::Prikazi(int editMod, int vId, bool sistemski, QWidget* parent) {
    F_Virmani_Det d(parent);
    d.EditMod = editMod;
    d.V_Id = vId;
    d.opstina_->dugme()->setVisible(!sistemski);
    Modalno::PrikaziModalno(&d);
    return d.V_Id;
}

// A chosen account brings its legal person with it.
void F_Virmani_Det::cmdTr_Click() {
    if (tr_->id() != 0) return tr_->obrisi();
    const F_PL_Izbor_TR::Rezultat r = F_PL_Izbor_TR::Izaberi({.Pl_Id_Za_Virmane = pl_->id()});
    if (r.Tr_Id <= 0) return;
    tr_->postavi(r.Tr_Id, modFont::UnicodeUWin(r.Tr_Broj));
    pl_->postavi(r.Pl_Id, modFont::UnicodeUWin(r.Pl_Naziv));
}

void F_Virmani_Det::Procitaj() {
    Virman z;
    if (EditMod == 2) {
        z.poGrupama = true;
        return forma::prikazi(*this, kVirman, z);
    }
    forma::prikazi(*this, kVirman, z);
    c_.Vidi(V_Id);
    RecordSet& rs = c_.rsJedno;
    if (!rs.IsOpen() || rs.RecordCount() == 0) return;
    forma::prikazi(*this, kVirman, zapis::izReda(rs, kVirman), true, true, {}, &rs);
}

void F_Virmani_Det::Snimi() {
    if (vrsta_->id() <= 0) return modOpsti::PrikaziGresku(S("Virmani"), S("Vrstu niste uneli !"));
    if (vifl_->id() <= 0)
        return modOpsti::PrikaziGresku(S("Virmani"), S("Vrstu isplate niste uneli !"));
    Virman z;
    forma::procitaj(*this, kVirman, z);
    if (EditMod == 2) {
        const int id = c_.Dodaj(z.vvId, z.plId, z.trId, z.opsId, z.gkrId, z.viflId, z.sifraPlacanja,
                                z.brojModela, z.pozivNaBroj, z.poGrupama);
        if (id == -1) return modOpsti::PrikaziGresku(S("Virman"), S("Greska pri unosu"));
        if (id <= 0) return;
        V_Id = id;
        accept();
    } else if (EditMod == 1) {
        if (c_.Izmeni(V_Id, z.vvId, z.plId, z.trId, z.opsId, z.gkrId, z.viflId, z.sifraPlacanja,
                      z.brojModela, z.pozivNaBroj, z.poGrupama) != -1)
            return modOpsti::PrikaziGresku(S("Virman"), S("Greska pri unosu"));
        accept();
    }
}

}  // namespace zorel

#undef S
