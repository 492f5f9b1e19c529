/*
 * Reverses a consignment note by copying it, header and items, with the quantities negated, and
 * returns the id of the copy. All steps share one transaction, confirmed only at the end.
 */
#include "sales/otpremnice/StornoKomisione.h"

#include "core/modOpsti.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "sales/otpremnice/BrojeviOtpremnice.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "ui/forma/modRs.h"

namespace zorel::sales::otpremnice {

// Returns the new id, -1 when the note already has a reversal, or 0 after a reported error, so
// only a positive result is a document.
int StornirajKomisionu(int zoId) {
    try {
        Transakcija t;
        clsOtpremnica o;
        if (o.ImaStorno(zoId)) return -1;
        modRs::KopijaDokumenta k{.kljuc = s("Zo_Id"),
                                 .kljucStavke = s("So_Id"),
                                 .zaglavlje = s("Zi_Otp"),
                                 .stavke = s("Si_Otp"),
                                 .rbrZaglavlja = s("Zo_Red_Br"),
                                 .rbrStavke = s("So_Red_Br"),
                                 .oznaka = s("Zo_Storno"),
                                 .proknjizeno = s("Zo_Proknjizeno_Rob"),
                                 .negiranaStavka = s("So_Kolicina")};
        // The next ordinal of the note's year under the numbering lock; the number stays the
        // note's, outside its scope as the storno's.
        k.sledeciRbr = [zoId] { return RedniBrojStorna(zoId, QDateTime()); };
        // Ties the copy to the note it reverses.
        k.ocisti = {{s("Zo_Id_Storniran"), zoId},
                    {s("Zo_Red_Br_Ponovljen"), 0},
                    {s("Zo_Br_Dok_Ponovljen"), 0}};
        const int novi = modRs::KopirajDokument(k, zoId);
        // The copy's value is renewed after its items exist and before the confirmation.
        o.ObnoviVrednost(novi);
        t.Potvrdi();
        return novi;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s("BUS.Otpremnica"), s("StornirajKomisionu"));
        return 0;
    }
}

}  // namespace zorel::sales::otpremnice
