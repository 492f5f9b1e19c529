// The delivery notes made from a goods receipt: a note of this firm, a consignment note whose
// header the user fills, and a consignment note of another firm. Each note's lines carry the
// receipt line's ordinal, quantity, the supplier's price before rebate as the selling price and
// the rebate; they are written in one transaction, and a failure leaves no note.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsRoba.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "sales/prijemnice/clsZak.h"

#include <functional>
#include <memory>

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

// The consignment note's header form by name, in add mode with the location preset (0: none)
// and the warehouse hidden; the saved note's id, 0 when cancelled, -1 when the form is not
// built.
int zaglavljeKomisione(int zlgId, const QString& lager) {
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Otpremnica_Komision_Det")));
    if (!f) {
        modMetod::MeniNijeDefinisan();
        return -1;
    }
    f->setProperty("EditMod", 2);
    f->setProperty("Zo_Id", 0);
    if (zlgId > 0) {
        f->setProperty("lblLag.Tag", QString::number(zlgId));
        f->setProperty("lblLag.Caption", lager);
    }
    f->setProperty("cmdMagacin.Visible", false);
    Modalno::PrikaziModalno(f.get());
    return f->property("Zo_Id").toInt();
}

// The lines into a note whose header the form saved: a failure removes the note again.
int stavkeUKomisionu(int zupId, int zoId, const RobaUNoti& roba) {
    if (kopirajStavkeUNotu(zupId, {}, roba, zoId)) return uspeh(zoId);
    clsOtpremnica().Brisi(zoId);
    return neuspeh();
}

// The active firm switched for the copy, its shared record loaded; on every path the firm
// comes back, then its record.
struct FirmaKopije {
    struct Vrati {
        ~Vrati() { clsKomitent::deljeni().Vidi(sesija().lngKomId); }
    } vrati;
    ZadrziVrednost<int> firma;
    explicit FirmaKopije(int komId) : firma(sesija().lngKomId, komId) {
        clsKomitent::deljeni().Vidi(komId);
    }
};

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

int clsZak::IskopirajPrijemnicuUKomisionuOtpremnicu(int lngZupId) {
    if (lngZupId == 0) return 0;
    if (!PostaviSvojstva(lngZupId)) return neuspeh();
    const int zoId = zaglavljeKomisione(lngZlgId, strLager);
    if (zoId < 0) return -1;
    if (zoId == 0) return 0;
    return stavkeUKomisionu(lngZupId, zoId, istaRoba);
}

int clsZak::IskopirajPrijemnicuUKomisionuOtpremnicuDrugogKomitenta(int lngZupId) {
    if (lngZupId == 0) return 0;
    // The receipt read in its own firm, before the switch.
    if (!PostaviSvojstva(lngZupId)) return neuspeh();
    int komId = 0;
    if (std::unique_ptr<QObject> f = modMetod::PrikaziIzbor(s("F_Komitenti_Izbor")))
        komId = f->property("Kom_Id").toInt();
    std::unique_ptr<FirmaKopije> firma;
    if (komId > 0) firma = std::make_unique<FirmaKopije>(komId);
    const int zoId = zaglavljeKomisione(0, QString());
    if (zoId <= 0) return zoId;
    // Each article by its code in the active firm; a missing one is named and skipped.
    return stavkeUKomisionu(lngZupId, zoId, [](const RecordSet& st) {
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
