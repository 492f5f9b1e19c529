#include "finance/virmani/F_Virmani_Det.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/partneri/F_PL_Izbor_TR.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {

#define S QStringLiteral

using modStandardneFunkcije::DajTekstPolja;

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
    for (VezaPolje* v : {vrsta_, pl_, tr_, opstina_, grupni_, vifl_}) v->obrisi();
    txtSifraPlacanja->clear();
    txtBrojModela->clear();
    txtPozivNaBroj->clear();
    if (EditMod == 2) {
        chkPoGrupama->setChecked(true);
        return;
    }
    c_.Vidi(V_Id);
    RecordSet& rs = c_.rsJedno;
    if (!rs.IsOpen() || rs.RecordCount() == 0) return;
    const auto postavi = [&rs](VezaPolje* v, const char* id, const char* naziv) {
        v->postavi(rs.value(QLatin1String(id)),
                   v->zaPrikaz(DajTekstPolja(rs.value(QLatin1String(naziv)))));
    };
    postavi(vrsta_, "Vv_Id", "Vv_NAZIV");
    postavi(pl_, "Pl_Id", "Pl_Naziv");
    postavi(tr_, "Tr_Id", "Tr_Broj");
    postavi(opstina_, "Ops_Id", "Ops_NAZIV");
    postavi(grupni_, "Gkr_Id", "Gkr_Naziv");
    postavi(vifl_, "Vifl_Id", "Vifl_NAZIV");
    txtSifraPlacanja->setText(modFont::UnicodeUWin(DajTekstPolja(rs.value(S("V_Sifra_Placanja")))));
    txtBrojModela->setText(rs.value(S("V_Broj_Modela")).toString());
    txtPozivNaBroj->setText(rs.value(S("V_Poziv_Na_Broj")).toString());
    chkPoGrupama->setChecked(modStandardneFunkcije::DajLogickoPolja(rs.value(S("V_Po_Grupama"))));
}

void F_Virmani_Det::Snimi() {
    if (vrsta_->id() <= 0) return modOpsti::PrikaziGresku(S("Virmani"), S("Vrstu niste uneli !"));
    if (vifl_->id() <= 0)
        return modOpsti::PrikaziGresku(S("Virmani"), S("Vrstu isplate niste uneli !"));
    const QString sifra = modFont::WinUUnicode(txtSifraPlacanja->text());
    if (EditMod == 2) {
        const int id = c_.Dodaj(vrsta_->id(), pl_->id(), tr_->id(), opstina_->id(), grupni_->id(),
                                vifl_->id(), sifra, txtBrojModela->text(), txtPozivNaBroj->text(),
                                chkPoGrupama->isChecked());
        if (id == -1) return modOpsti::PrikaziGresku(S("Virman"), S("Greska pri unosu"));
        if (id <= 0) return;
        V_Id = id;
        accept();
    } else if (EditMod == 1) {
        if (c_.Izmeni(V_Id, vrsta_->id(), pl_->id(), tr_->id(), opstina_->id(), grupni_->id(),
                      vifl_->id(), sifra, txtBrojModela->text(), txtPozivNaBroj->text(),
                      chkPoGrupama->isChecked()) != -1)
            return modOpsti::PrikaziGresku(S("Virman"), S("Greska pri unosu"));
        accept();
    }
}

}  // namespace zorel

#undef S
