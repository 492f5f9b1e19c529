#include "ui/forma/DokumentKolone.h"

namespace zorel::forma {

modRs::KoloneGrida koloneDokumenta(
    std::span<const dokument::OpisPolja> polja,
    const std::function<void(const dokument::OpisPolja&, modRs::KolonaGrida&)>& podesi) {
    modRs::KoloneGrida k;
    for (const dokument::OpisPolja& f : polja) {
        if (f.naslov.isEmpty()) continue;
        modRs::KolonaGrida c{f.kolona, f.naslov, f.sirinaKolone, true, modRs::Poravnanje::Opste,
                             f.format};
        if (podesi) podesi(f, c);
        k << c;
    }
    return k;
}

}  // namespace zorel::forma
