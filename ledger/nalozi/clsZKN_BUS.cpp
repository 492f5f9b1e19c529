/*
 * Puts error reporting around the data layer for voucher headers: each call goes to dal_ inside
 * prijavi, which turns a failure into a message and a 0 or false. Reads replace one of the three
 * record sets, and writes leave those sets as they were, so a caller must list or read again to
 * see a change.
 */
#include "ledger/nalozi/clsZKN_BUS.h"

#include "core/modStandardneFunkcije.h"
#include "ledger/nalozi/Clanovi.h"

namespace zorel {
namespace {
using namespace nalozi;
const QString kIzvorZKNBUS = QStringLiteral("BUS.Zag_Kn");
}  // namespace

clsZKN_BUS::clsZKN_BUS()
    : rsLista(RecordSet::napravi({})),
      rsJedan(RecordSet::napravi({})),
      rsKontrola(RecordSet::napravi({})) {}

clsZKN_BUS::~clsZKN_BUS() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedan);
    modStandardneFunkcije::ZatvoriRs(rsKontrola);
}

bool clsZKN_BUS::Izlistaj(int lngZknId, int lngDokId, const QDateTime& dtOd, const QDateTime& dtDo,
                          int lngTknId, const QDateTime& dtOdKnj, const QDateTime& dtDoKnj) {
    return prijavi(kIzvorZKNBUS, "Izlistaj", false, [&] {
        // An id of 42 takes the first branch, while 0 or -1 falls through to the filters, so a
        // caller without a particular voucher can pass 0.
        rsLista = lngZknId >= 1 ? dal_.IzlistajPoIDu(lngZknId)
                                : dal_.Izlistaj(lngDokId, dtOd, dtDo, lngTknId, dtOdKnj, dtDoKnj);
        return rsLista.IsOpen();
    });
}

bool clsZKN_BUS::Vidi(int lngZknId) {
    return prijavi(kIzvorZKNBUS, "Vidi", false, [&] {
        rsJedan = dal_.Vidi(lngZknId);
        return rsJedan.IsOpen();
    });
}

int clsZKN_BUS::Dodaj(int lngDokId, int lngRedBr, const QString& strBrDok, const QDateTime& dtDatum,
                      const QDateTime& dtDatumKnjizenja, const QString& strOpis, int lngIdent,
                      int lngTknId) {
    // The result of dal_ is not interpreted, so -1 passes through as well as 0; test for an id
    // above 0.
    return prijavi(kIzvorZKNBUS, "Dodaj", 0, [&] {
        return dal_.Dodaj(lngDokId, lngRedBr, strBrDok, dtDatum, dtDatumKnjizenja, strOpis,
                          lngIdent, lngTknId);
    });
}

int clsZKN_BUS::DodajSledeci(int lngDokId, const QString& strBrDok, const QDateTime& dtDatum,
                             const QDateTime& dtDatumKnjizenja, const QString& strOpis,
                             int lngIdent, int lngTknId, bool blnZakljucano) {
    // Takes no ordinal from the caller, and reports under "Dodaj", so a message does not show
    // which of the two members failed.
    return prijavi(kIzvorZKNBUS, "Dodaj", 0, [&] {
        return dal_.DodajSledeci(lngDokId, strBrDok, dtDatum, dtDatumKnjizenja, strOpis, lngIdent,
                                 lngTknId, blnZakljucano);
    });
}

bool clsZKN_BUS::Izmeni(int lngZknId, int lngDokId, int lngRedBr, const QString& strBrDok,
                        const QDateTime& dtDatum, const QDateTime& dtDatumKnjizenja,
                        const QString& strOpis, bool blnProknjizeno, int lngTknId) {
    return prijavi(kIzvorZKNBUS, "Izmeni", false, [&] {
        return dal_.Izmeni(lngZknId, lngDokId, lngRedBr, strBrDok, dtDatum, dtDatumKnjizenja,
                           strOpis, blnProknjizeno, lngTknId);
    });
}

bool clsZKN_BUS::Brisi(int lngZknId) {
    return prijavi(kIzvorZKNBUS, "Brisi", false, [&] { return dal_.Brisi(lngZknId); });
}

bool clsZKN_BUS::KontrolaNaloga() {
    return prijavi(kIzvorZKNBUS, "KontrolaNaloga", false, [&] {
        // True means the check ran, not that every voucher is closed: the unclosed ones are the
        // rows of the set.
        rsKontrola = dal_.KontrolaNaloga();
        return rsKontrola.IsOpen();
    });
}

}  // namespace zorel
