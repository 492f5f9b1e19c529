// A book letter's printed note on rptPIS_Kassa for the register's print menu: the note with the
// VAT part (the invoices the letter concerns, their totals by rate, the notice and, when asked
// for, the part the partner signs and returns) or the short note without it (the outgoing
// invoices in the description). The letter, its lines, its partner (a legal or a natural
// person) and the active firm are read afresh; the firm block by the layout value ("TIP 1",
// "KLIV", "ORBETA": the tall logo; "TORNAL": neither block, margins 1200 and 1600), its bank
// accounts and legal footer; the pictures from the pictures folder.
#pragma once
#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::stampaKasse {

// The note laid out; nullptr when the letter has no partner or a read failed (the failure
// said). saPDV: the note with the VAT part, which asks whether the partner's part is printed.
std::shared_ptr<report::StranicaModel> Slozi(int pisId, bool saPDV);
// Into the viewer, or one copy straight to the current printer without a dialog. False when
// nothing was printed.
bool Stampaj(int pisId, bool saPDV, bool pregled);

}  // namespace zorel::stampaKasse
