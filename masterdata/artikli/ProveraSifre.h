// The checks of the article detail dialogs.
#pragma once
#include <QString>

class QLineEdit;

namespace zorel::ProveraSifre {

// True when no article of the active firm but robId (0: none) has the code of `sifra`
// (trimmed). Otherwise "[ifra ve} postoji !" (title "Roba") and the offer of the next free code
// (title `naslovPitanja`), which "Da" writes into `sifra`.
bool SifraRobeSlobodna(QLineEdit* sifra, int robId, const QString& naslovPitanja);

// The price box on leaving: blank becomes "0"; a text that is no number becomes "0" and the
// box keeps the focus.
void NapustenaCena(QLineEdit* cena);

}  // namespace zorel::ProveraSifre
