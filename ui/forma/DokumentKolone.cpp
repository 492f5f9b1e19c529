#include "ui/forma/DokumentKolone.h"

namespace zorel::forma {
namespace {

int poravnanjeKolone(dokument::Poravnanje p) {
    switch (p) {
        case dokument::Poravnanje::Levo:
            return modRs::Poravnanje::Levo;
        case dokument::Poravnanje::Desno:
            return modRs::Poravnanje::Desno;
        case dokument::Poravnanje::Centar:
            return modRs::Poravnanje::Centar;
        case dokument::Poravnanje::Opste:
            break;
    }
    return modRs::Poravnanje::Opste;
}

}  // namespace

modRs::KoloneGrida koloneDokumenta(
    std::span<const dokument::OpisPolja> polja,
    const std::function<void(const dokument::OpisPolja&, modRs::KolonaGrida&)>& podesi) {
    modRs::KoloneGrida k;
    for (const dokument::OpisPolja& f : polja) {
        if (f.naslov.isEmpty()) continue;
        modRs::KolonaGrida c{
            f.kolona, f.naslov, f.sirinaKolone, true, poravnanjeKolone(f.poravnanje), f.format};
        if (podesi) podesi(f, c);
        k << c;
    }
    return k;
}

}  // namespace zorel::forma
