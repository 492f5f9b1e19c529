// rptKartica_Konta: the account card, also the legal person's partner card. The caller fills
// txtNaslov, txtKonto, txtOd, txtDo and txtOJ; the detail prints every card field but Pl_Sifra
// and Pl_Naziv (fields a card does not supply print empty); "Ukupno:" sums debit and credit.
#pragma once
#include "ledger/izvestaji/Firma.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptKartica_Konta {

struct Postavke {
    QString txtNaslov, txtKonto, txtOd, txtDo, txtOJ;  // 7-bit texts, as the layout holds them
    ledger::izvestaji::PodaciFirme firma;
};

report::Izvestaj napravi(const Postavke& p);
// In Izv_Opsti (modal), or straight to the current printer, one copy, without a dialog.
void Prikazi(const Postavke& p, const RecordSet& redovi);
bool Stampaj(const Postavke& p, const RecordSet& redovi);

}  // namespace zorel::rptKartica_Konta
