// The consignment delivery note an invoice register makes from an invoice through the note's
// header dialog.
#include "sales/izlazne/KomisionaIzRacuna.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "stock/lokacije/clsZLG.h"

#include <memory>

namespace zorel::komisionaIzRacuna {

using namespace modStandardneFunkcije;
#define S QStringLiteral

namespace {
int ceoKomisione(const RecordSet& rs, const char* polje) {
    return int(DajBrojPolja(rs.value(QLatin1String(polje))));
}
}  // namespace

// Works in two stages: the dialog saves the note's header, then the invoice's lines are added
// under the id the dialog leaves in Zo_Id. Each early return comes before the first line is added.
std::optional<int> NapraviKomisionuOtpremnicu(int lngZirId) {
    if (lngZirId <= 0) return std::nullopt;
    clsZir z;
    if (!z.PostaviSvojstva(lngZirId)) return std::nullopt;
    clsZLG lageri;
    using K = UslovZLG::Kolona;
    // Consignment locations are kept out of the candidates, since the note's goods leave from the
    // firm's own stock and the consignee is set separately below.
    lageri.NapuniListu({.delovi = {{K::NasLager, UslovZLG::Op::Jednako, true},
                                   {K::Veleprodaja, UslovZLG::Op::Jednako, true},
                                   {K::Komision, UslovZLG::Op::Jednako, false}}});
    // The form is made by its name and owned here, so it is destroyed on every way out, yet still
    // exists when Zo_Id is read after it closes.
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(S("F_Otpremnica_Komision_Det")));
    if (!f) {
        modMetod::MeniNijeDefinisan();
        return std::nullopt;
    }
    f->setProperty("EditMod", 2);
    f->setProperty("dtpDatum", QDateTime(Sat::danas(), QTime(0, 0)));
    // When no location qualifies, the source is not set and the dialog opens with whatever it
    // holds by itself.
    if (lageri.rsLista.IsOpen() && lageri.rsLista.RecordCount() > 0) {
        const RecordSet prvi = lageri.rsLista.Clone();
        f->setProperty("lblLag.Tag", QString::number(ceoKomisione(prvi, "Zlg_Id")));
        f->setProperty("lblLag.Caption", DajTekstPolja(prvi.value(S("Zlg_Naziv"))));
    }
    // Each choice travels as a pair: the id as text in Tag and the name to show in Caption. Both
    // must come from the same record, or the user would see one partner or location while another
    // is saved.
    f->setProperty("lblPL.Tag", QString::number(z.lngPlId));
    f->setProperty("lblPL.Caption", z.strPL);
    f->setProperty("lblKomision.Tag", QString::number(z.lngZlgId));
    f->setProperty("lblKomision.Caption", z.strLager);
    f->setProperty("cmdMagacin.Visible", false);
    Modalno::PrikaziModalno(f.get());
    // A property that was never set reads as 0, so a cancelled dialog ends here and no line is
    // written.
    const int zoId = f->property("Zo_Id").toInt();
    if (zoId <= 0) return std::nullopt;
    clsSir sir;
    sir.NapuniListu(lngZirId);
    clsOtpremnica otp;
    // Lines keep the invoice's ordinal, quantity, price and discount. An invoice without lines
    // skips the loop, so the note stays a bare header and its id is still returned.
    for (RecordSet s = sir.rsLista.Clone(); !s.Eof(); s.MoveNext())
        otp.DodajStavku(zoId, ceoKomisione(s, "Rob_Id"), ceoKomisione(s, "Sir_Red_Br"), QString(),
                        DajBrojPolja(s.value(S("Sir_Kolicina"))), 0,
                        DajBrojPolja(s.value(S("Sir_Cena"))), DajBrojPolja(s.value(S("Sir_Rabat"))),
                        0);
    modOpsti::PrikaziPoruku(2, 2, S("IR"), S("Ra~un je uspe{no iskopiran."));
    return zoId;
}

}  // namespace zorel::komisionaIzRacuna

#undef S
