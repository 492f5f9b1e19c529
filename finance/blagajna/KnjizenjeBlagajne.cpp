// The booking values of a cash-desk document (code "B") for the posting engine.
//
// Rule and signs: every line gives "VREDNOST PROMENE" with its movement kind (Vbp_Id, which a
// scheme line may filter on) and its legal or natural person, valued at its receipt less its
// payout, so a receipt is positive and a payout negative. The cash account's sides come apart:
// "BLAGAJNA - UPLATE" is the sum of the receipts and "BLAGAJNA - ISPLATE" the sum of the payouts,
// both positive, so that a scheme books them as a debit and a credit line of the cash account
// (the turnover of the cash journal). "BLAGAJNA", kept for schemes made with it, gives the
// receipts and the payouts made negative, which one line of a scheme books as the net change.
// Every row is rounded to two decimals and each total is the sum of the rounded rows, so that
// the two sides of a voucher balance.
#include "core/Zaokruzi.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"

namespace zorel::finance::blagajna {
namespace {

KnjizneVrednosti::Vrednosti vrednosti(const QSqlDatabase& db, int zblgId) {
    KnjizneVrednosti::Vrednosti v;
    RecordSet rs = Sql::upit(db,
                             s("SELECT Vbp_Id, Pl_Id, Fl_Id, Sblg_Uplata, Sblg_Isplata FROM "
                               "Stv_Blag WHERE Zblg_Id = :Id ORDER BY Sblg_Red_Br, Sblg_Id"),
                             {{s("Id"), zblgId}});
    double uplate = 0, isplate = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double uplata = ZaokruziNaParno(rs.value(s("Sblg_Uplata")).toDouble(), 2);
        const double isplata = ZaokruziNaParno(rs.value(s("Sblg_Isplata")).toDouble(), 2);
        KnjizneVrednosti::dodaj(v, {.element = s("VREDNOST PROMENE"),
                                    .vrednost = ZaokruziNaParno(uplata - isplata, 2),
                                    .plId = rs.value(s("Pl_Id")).toInt(),
                                    .flId = rs.value(s("Fl_Id")).toInt(),
                                    .vbpId = rs.value(s("Vbp_Id")).toInt()});
        uplate += uplata;
        isplate += isplata;
    }
    uplate = ZaokruziNaParno(uplate, 2);
    isplate = ZaokruziNaParno(isplate, 2);
    KnjizneVrednosti::dodaj(v, {.element = s("BLAGAJNA - UPLATE"), .vrednost = uplate});
    KnjizneVrednosti::dodaj(v, {.element = s("BLAGAJNA - ISPLATE"), .vrednost = isplate});
    KnjizneVrednosti::dodaj(v, {.element = s("BLAGAJNA"), .vrednost = uplate});
    KnjizneVrednosti::dodaj(v, {.element = s("BLAGAJNA"), .vrednost = -isplate});
    return v;
}

}  // namespace

void registrujKnjizenje() { dokumenti::registruj({.kod = s("B"), .knjizneVrednosti = vrednosti}); }

}  // namespace zorel::finance::blagajna
