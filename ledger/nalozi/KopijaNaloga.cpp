// clsZKN_BUS::Kopiraj: the voucher copy of the register, over the shared document copy.
#include "data/DBAccess.h"
#include "data/Transakcija.h"
#include "ledger/nalozi/Clanovi.h"
#include "ledger/nalozi/Numeracija.h"
#include "ledger/nalozi/clsZKN_BUS.h"
#include "ui/forma/modRs.h"

namespace zorel {

// Returns the new voucher's id, or 0 when the follow-up procedure fails. Both steps share one
// transaction, so no half-prepared copy is kept.
int clsZKN_BUS::Kopiraj(int lngZknId) {
    return nalozi::prijavi(QStringLiteral("BUS.Zag_Kn"), "Kopiraj", 0, [&] {
        Transakcija t;
        const int novi = modRs::KopirajDokument(
            {.kljuc = QStringLiteral("Zkn_Id"),
             .kljucStavke = QStringLiteral("Skn_Id"),
             .zaglavlje = QStringLiteral("Zag_Kn"),
             .stavke = QStringLiteral("Stv_Kn"),
             .rbrZaglavlja = QStringLiteral("Zkn_Red_Br"),
             .rbrStavke = QStringLiteral("Skn_Red_Br"),
             .proknjizeno = QStringLiteral("Dok_Ident"),
             .sledeciRbr =
                 [] {
                     // The transaction t is already open when this runs, so the numbering lock
                     // taken here lasts until t ends.
                     return NumeracijaNaloga::SledeciRedniBroj(NumeracijaNaloga::Opseg::SviNalozi);
                 },
             .vezaStavke = QStringLiteral("Skn_Id_Vezan")},
            lngZknId);
        // Works on the copy, novi, and not on the source lngZknId. It needs the copied rows to
        // exist, so it has to follow KopirajDokument.
        if (!DBAccess().RunSP(QStringLiteral("s_Stv_KN_Odvoji_Od_Dokumenta"),
                              {nalozi::ceo("@ZknId", novi)})) {
            t.Odbaci();
            return 0;
        }
        t.Potvrdi();
        return novi;
    });
}

}  // namespace zorel
