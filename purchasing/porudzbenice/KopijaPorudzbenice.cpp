#include "purchasing/porudzbenice/KopijaPorudzbenice.h"

#include "core/PoziviClana.h"
#include "core/modOpsti.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "purchasing/porudzbenice/clsPorudzbenica.h"
#include "ui/forma/modRs.h"

namespace zorel::KopijaPorudzbenice {

int Kopiraj(int zuporId) {
    return modOpsti::Prijavljeno(s("BUS.Porudzbenica"), "Kopiraj", 0, [&] {
        Transakcija t;
        const int novi = modRs::KopirajDokument({.kljuc = s("Zupor_Id"),
                                                 .kljucStavke = s("Supor_Id"),
                                                 .zaglavlje = s("Zu_Por"),
                                                 .stavke = s("Su_Por"),
                                                 .rbrZaglavlja = s("Zupor_Red_Br"),
                                                 .rbrStavke = s("Supor_Red_Br")},
                                                zuporId);
        if (novi <= 0 || !clsPorudzbenica().PonistiPotvrde(novi)) return 0;
        t.Potvrdi();
        return novi;
    });
}

}  // namespace zorel::KopijaPorudzbenice
