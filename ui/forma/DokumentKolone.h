// A declared document's fields on its screens: the columns of its register or lines grid (the
// fields with a caption, in their order) and the controls of its dialog (the fields with one).
#pragma once
#include "core/Dokument.h"
#include "ui/forma/PoveziKontrole.h"
#include "ui/forma/modRs.h"

#include <functional>
#include <vector>

namespace zorel::forma {

// `podesi` changes a column made from its field (a format that depends on the firm).
modRs::KoloneGrida koloneDokumenta(
    std::span<const dokument::OpisPolja> polja,
    const std::function<void(const dokument::OpisPolja&, modRs::KolonaGrida&)>& podesi = {});

template <class Z>
std::vector<PoljeForme> poljaForme(std::span<const dokument::Polje<Z>> polja) {
    std::vector<PoljeForme> v;
    for (const dokument::Polje<Z>& p : polja)
        if (p.kontrola)
            v.push_back({p.kontrola, p.kolona,
                         p.prikaz == dokument::Prikaz::Unicode ? Prikaz::Unicode : Prikaz::Kako,
                         p.naziv, nullptr});
    return v;
}

// The message of the first declared rule the record breaks (a required field left empty):
// ids of 0, empty texts, invalid dates; `osim` the columns a dialog checks on its own terms.
template <class Z>
QString prvoPravilo(const Z& z, std::span<const dokument::Polje<Z>> polja,
                    std::initializer_list<const char*> osim = {}) {
    for (const dokument::Polje<Z>& p : polja) {
        if (!p.obavezno) continue;
        bool preskoci = false;
        for (const char* o : osim) preskoci |= qstrcmp(o, p.kolona) == 0;
        if (preskoci) continue;
        const QVariant v = zapis::vrednost(z, p);
        const bool prazno = v.typeId() == QMetaType::QString     ? v.toString().trimmed().isEmpty()
                            : v.typeId() == QMetaType::QDateTime ? !v.toDateTime().isValid()
                                                                 : v.toDouble() == 0;
        if (prazno) return QLatin1String(p.obavezno);
    }
    return {};
}

}  // namespace zorel::forma
