#include "ui/forma/DokumentKolone.h"

#include "data/modFont.h"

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

std::vector<dokument::OpisPolja> saKolonama(std::vector<dokument::OpisPolja> polja,
                                            const std::vector<KolonaRegistra>& kolone) {
    std::vector<dokument::OpisPolja> r;
    std::vector<bool> uzeto(polja.size(), false);
    for (const KolonaRegistra& k : kolone) {
        dokument::OpisPolja f;
        f.kolona = k.kolona;
        f.mesto = dokument::Mesto::Lista;
        for (size_t i = 0; i < polja.size(); ++i)
            if (!uzeto[i] && polja[i].kolona.compare(k.kolona, Qt::CaseInsensitive) == 0) {
                f = polja[i];
                uzeto[i] = true;
                break;
            }
        f.naslov = k.naslov;
        f.sirinaKolone = k.sirina;
        f.format = k.format;
        r.push_back(f);
    }
    for (size_t i = 0; i < polja.size(); ++i)
        if (!uzeto[i]) {
            polja[i].naslov.clear();
            r.push_back(polja[i]);
        }
    return r;
}

std::vector<dokument::OpisPolja> saKolonama(std::vector<dokument::OpisPolja> polja,
                                            const modRs::KoloneGrida& kolone) {
    std::vector<KolonaRegistra> k;
    k.reserve(size_t(kolone.size()));
    for (const modRs::KolonaGrida& c : kolone) k.push_back({c.polje, c.naslov, c.sirina, c.format});
    return saKolonama(std::move(polja), k);
}

modRs::KoloneGrida izabraneKolone(const modRs::KoloneGrida& sve,
                                  std::initializer_list<IzabranaKolona> kolone) {
    modRs::KoloneGrida k;
    for (const IzabranaKolona& c : kolone) {
        modRs::KolonaGrida g;
        for (const modRs::KolonaGrida& d : sve)
            if (d.polje.compare(QLatin1String(c.polje), Qt::CaseInsensitive) == 0) g = d;
        g.polje = QString::fromLatin1(c.polje);
        g.naslov = modFont::ZaPrikaz(QString::fromLatin1(c.naslov));
        g.vidljiva = true;
        if (c.format) g.format = QString::fromLatin1(c.format);
        k << g;
    }
    return k;
}

}  // namespace zorel::forma
