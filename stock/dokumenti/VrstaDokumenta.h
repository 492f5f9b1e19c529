// A document type (table Dokument) declared once: the fields its dialog shows and reads.
#pragma once
#include "core/Dokument.h"

#include <QString>

namespace zorel {

struct VrstaDokumenta {
    int id = 0;
    QString sifra, naziv, opis, oznaka, isoOznaka;
};

extern const std::span<const dokument::Polje<VrstaDokumenta>> kVrstaDokumenta;

}  // namespace zorel
