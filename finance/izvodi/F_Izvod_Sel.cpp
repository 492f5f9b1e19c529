/*
 * Describes the selection dialog as data (a period and an account link) and copies values one way
 * at a time: uKontrole puts the public fields into the controls, izKontrola brings the entered
 * ones back.
 */
#include "finance/izvodi/F_Izvod_Sel.h"

#include "finance/izvodi/F_Izvod_Det.h"

#include <QLabel>

namespace zorel {
namespace {

// Works as a toggle: a held account is cleared without asking, and a chooser left without a choice
// changes nothing.
void izaberiRacunIzvodSel(VezaPolje* v) {
    if (v->id() > 0) return v->obrisi();
    QString naziv;
    const int tr = IzaberiRacunFirme(naziv);
    if (tr > 0) v->postavi(tr, v->zaPrikaz(naziv));
}

OpisSelekcije opisIzvodSel() {
    return kratkaSelekcija(
        "F_Izvod_Sel", {periodSelekcije(true),
                        vezaSelekcije("lblTR", "cmdTR", QString::fromUtf8("Tekući račun:"),
                                      {QStringLiteral("F_Tekuci_Racun_Izbor"), "Tr_Id", "Banka"},
                                      izaberiRacunIzvodSel)});
}

}  // namespace

F_Izvod_Sel::F_Izvod_Sel(QWidget* parent) : OkvirSelekcije(opisIzvodSel(), parent) {}

void F_Izvod_Sel::uKontrole() {
    postaviVezu("lblTR", lngTrId, strTrNaziv);
    postaviDatume("dtpOd", dtOd, dtDo);
}

void F_Izvod_Sel::cmdTR_Click() { izaberiRacunIzvodSel(veza("lblTR")); }

void F_Izvod_Sel::izKontrola(const RezultatSelekcije& r) {
    lngTrId = r.id("lblTR");
    strTrNaziv = lngTrId > 0 ? r.naziv("lblTR") : QString();
    dtOd = r.datumi("dtpOd").od;
    dtDo = r.datumi("dtpOd").do_;
}

}  // namespace zorel
