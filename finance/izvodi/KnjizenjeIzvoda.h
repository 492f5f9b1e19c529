// Posting a bank statement to the ledger under document code "I".
//
// The voucher is formed by s_Zag_Izv_Formiraj_KN: refused (0) while a line of the statement has
// no account; otherwise a voucher header of document type "I" whose Dok_Ident is the
// statement (so that the engine's unposting finds it) and one voucher line per statement line
// on the line's own account with its partner or person: money paid out (Siz_Duguje) on the
// debit side, money received (Siz_Potrazuje) on the credit side. The engine then posts the
// bank-account side into that voucher from the booking values of "I": "TEKUCI RACUN - DUGUJE"
// (the money received) and "TEKUCI RACUN - POTRAZUJE" (the money paid out), with Trac_Id the
// statement's account.
//
// Forming and the engine's posting are one transaction: when the engine posts nothing, no
// part of the formed voucher stays.
#pragma once
#include <QString>

namespace zorel::izvodi {

// The procedure and the booking values of "I"; at start-up.
void registrujKnjizenje();

// Posts one statement; the voucher's id, or 0. A posted statement is left alone without a
// message; a voucher that cannot be formed is reported (domestic and foreign texts differ).
int Proknjizi(int zizId, bool devizni);
// Unposts one statement: "Dokument nije proknji`en" for one that is not posted.
bool Rasknjizi(int zizId);

}  // namespace zorel::izvodi
