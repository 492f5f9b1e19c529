// The delivery notes made from a goods receipt: a note of this firm, a consignment note whose
// header the user filled (the screen asks: sales/prijemnice/KopijaUKomisionu.h), and a
// consignment note of another firm. Each note's lines carry the
// receipt line's ordinal, quantity, the supplier's price before rebate as the selling price and
// the rebate; they are written in one transaction, and a failure leaves no note.
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsRoba.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "sales/prijemnice/clsZak.h"

#include <functional>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovKopijePri = QStringLiteral("Prijemnica");

// The article a receipt line goes to in the note; 0: the line is skipped.
using RobaUNoti = std::function<int(const RecordSet& stavka)>;

int istaRoba(const RecordSet& st) { return st.value(s("Rob_Id")).toInt(); }

// The receipt's lines copied into the note zoId, in one transaction with `pre` (the note's
// header when it is written here): false after an error, nothing written.
bool kopirajStavkeUNotu(int zupId, const std::function<int()>& pre, const RobaUNoti& roba,
                        int& zoId) {
    clsSak sak;
    sak.NapuniListu(zupId);
    if (!sak.rsLista.IsOpen()) return false;
    try {
        Transakcija t;
        if (pre) zoId = pre();
        if (zoId <= 0) throw Greska(kNaslovKopijePri, s("Otpremnica"));
        clsOtpremnica otp;
        for (RecordSet st = sak.rsLista.Clone(); !st.Eof(); st.MoveNext()) {
            const int rob = roba(st);
            if (rob <= 0) continue;
            if (otp.DodajStavku(zoId, rob, st.value(s("Sup_Red_Br")).toInt(), QString(),
                                DajBrojPolja(st.value(s("Sup_Kolicina"))), 0,
                                DajBrojPolja(st.value(s("Sup_Nab_Cen"))),
                                DajBrojPolja(st.value(s("Sup_Rabat"))), 0) <= 0)
                throw Greska(kNaslovKopijePri, s("DodajStavku"));
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int uspeh(int zoId) {
    modOpsti::PrikaziPoruku(2, 2, kNaslovKopijePri, s("Prijemnica je uspe{no iskopirana."));
    return zoId;
}

int neuspeh() {
    modOpsti::PrikaziPoruku(2, 2, kNaslovKopijePri, s("Prijemnica nije uspe{no iskopirana."));
    return -1;
}

// The lines into a note whose header the form saved: a failure removes the note again.
int stavkeUKomisionu(int zupId, int zoId, const RobaUNoti& roba) {
    if (kopirajStavkeUNotu(zupId, {}, roba, zoId)) return uspeh(zoId);
    clsOtpremnica().Brisi(zoId);
    return neuspeh();
}

}  // namespace

int clsZak::IskopirajPrijemnicuUOtpremnicu(int lngZupId) {
    if (lngZupId == 0) return 0;
    if (!PostaviSvojstva(lngZupId)) return neuspeh();
    int zoId = 0;
    const auto zaglavlje = [this] {
        Otpremnica o;
        o.zlgId = lngZlgId;
        o.plId = lngPlId;
        o.redBr = DajSledeciBroj(s("Zi_Otp"), s("Zo_Red_Br"));
        o.brDok = DajSledecuSifru(s("Zi_Otp"), s("Zo_Br_Dok"), {}, 7, QString(),
                                  s("/") + Sat::danas().toString(s("yy")));
        o.datum = QDateTime(Sat::danas(), QTime(0, 0));
        return clsOtpremnica().Dodaj(o);
    };
    if (!kopirajStavkeUNotu(lngZupId, zaglavlje, istaRoba, zoId)) return neuspeh();
    return uspeh(zoId);
}

bool clsZak::ProcitajZaKopiju(int lngZupId) {
    if (PostaviSvojstva(lngZupId)) return true;
    neuspeh();
    return false;
}

int clsZak::IskopirajPrijemnicuUKomisionuOtpremnicu(int lngZupId, int lngZoId) {
    return stavkeUKomisionu(lngZupId, lngZoId, istaRoba);
}

int clsZak::IskopirajPrijemnicuUKomisionuOtpremnicuDrugogKomitenta(int lngZupId, int lngZoId) {
    // Each article by its code in the active firm; a missing one is named and skipped.
    return stavkeUKomisionu(lngZupId, lngZoId, [](const RecordSet& st) {
        const QString sifra = DajTekstPolja(st.value(s("Rob_Sifra")));
        const int rob = clsRoba().DajRobIdPoSifri(sifra, false, 0);
        if (rob <= 0)
            modOpsti::PrikaziPoruku(2, 2, s("Roba"),
                                    s("Roba ") + sifra + s(" : ") +
                                        DajTekstPolja(st.value(s("Rob_Naziv"))) +
                                        s(" ne postoji !"));
        return rob;
    });
}

}  // namespace zorel
