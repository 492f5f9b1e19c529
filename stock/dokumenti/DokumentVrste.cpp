#include "stock/dokumenti/DokumentVrste.h"

#include "core/Parametri.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/modLager.h"

namespace zorel {

DokumentVrste::DokumentVrste(const Opis& opis, const Imena& imena)
    : DokumentLagera(opis), imena_(imena) {}

QString DokumentVrste::procedura(bool stavke, const char* radnja) const {
    return s("s_") + QLatin1String(stavke ? imena_.stavke : imena_.zaglavlje) + QLatin1Char('_') +
           QLatin1String(radnja);
}

modOpsti::Parametar DokumentVrste::kljuc(bool stavke, int id) const {
    return parametri::ceo(s("@") + QLatin1String(stavke ? imena_.s : imena_.z) + s("Id"), id);
}

bool DokumentVrste::jeProknjizen(int zId) const {
    const QString z = QLatin1String(imena_.z);
    return modLager::JeProknjizen(QLatin1String(imena_.naziv), QLatin1String(imena_.zaglavlje),
                                  z + s("_Proknjizeno_Rob"), z + s("_Id"), zId);
}

void DokumentVrste::uskladiSerijskiBroj(int stavkaId, double kolicina, bool ulaz) const {
    if (!sesija().blnSerijskiBrojevi && sesija().strVrstaDelatnosti != s("FARM")) return;
    clsSerijskiBrojevi sb;
    const QString kod = QLatin1String(imena_.kod);
    if (sb.ImaPromena(kod, stavkaId) != 1) return;
    const int dokId = clsDokument().NadjiPoOznaci(kod);
    const int sbpId = sb.DajIdStavke(0, dokId, stavkaId);
    if (sbpId <= 0) return;
    if (!sb.IzmeniStavku(sbpId, dokId, stavkaId, ulaz ? kolicina : 0, ulaz ? 0 : kolicina))
        throw Greska(QLatin1String(imena_.izvor), s("IzmeniStavku"));
}

}  // namespace zorel
