/*
 * Runs the handover command from start to end: it obtains a work order, fills the handover dialog,
 * shows it and adds the invoice's lines to the handover that the dialog saved. Work on work
 * orders, bills of materials and handover lines goes through one shared set of callbacks, filled
 * by postaviUsluge and read by Napravi. That set must be filled before the command is used, else
 * Napravi stops with the undefined-menu message. Forms are reached by name and exchange values
 * through properties.
 */
#include "sales/register/PredajnicaRacuna.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/organizacija/clsOJ.h"
#include "sales/izlazne/clsSir.h"

#include <memory>
#include "data/Tekst.h"

namespace zorel::PredajnicaRacuna {
namespace {

using namespace modStandardneFunkcije;

// Made at the first call and shared by the setter and the reader, so it exists whichever folder
// registers first.
Usluge& stanje() {
    static Usluge u;
    return u;
}

// Copies only a callable function, so a folder that fills one member does not clear those of the
// others.
template <class F>
void uzmi(F& cilj, const F& izvor) {
    if (izvor) cilj = izvor;
}

}  // namespace

void postaviUsluge(const Usluge& u) {
    uzmi(stanje().dodajRadniNalog, u.dodajRadniNalog);
    uzmi(stanje().brojRadnogNaloga, u.brojRadnogNaloga);
    uzmi(stanje().sastavnica, u.sastavnica);
    uzmi(stanje().dodajStavku, u.dodajStavku);
}

const Usluge& usluge() { return stanje(); }

QString SledeciBrojNaloga() {
    const QString sufiks = SufiksGodine();
    // The length covers the digits and the suffix together: a suffix of three characters gives 9,
    // as in 000012/25.
    return DajSledecuSifru(s("Zag_Nal"), s("Znl_Br_Dok"), {}, 6 + int(sufiks.size()), {}, sufiks);
}

void Napravi(const Racun& r, const std::vector<int>& stavke, const Opcije& o) {
    const Usluge& u = usluge();
    // Nothing is written while the handover dialog or its lines are not there: the dialog is
    // made before the work order.
    if (!modMetod::jeRegistrovana(s("F_Predajnica_Det")) || !u.dodajStavku)
        return modMetod::MeniNijeDefinisan();
    std::unique_ptr<QObject> det(modMetod::NapraviFormu(s("F_Predajnica_Det")));
    if (!det) return modMetod::MeniNijeDefinisan();
    int znlId = 0;
    if (modOpsti::PrikaziPoruku(3, 3, s("Radni nalog"),
                                s("@elite li napraviti novi radni nalog ?")) == modOpsti::IzlazDa) {
        if (!u.dodajRadniNalog) return modMetod::MeniNijeDefinisan();
        znlId = u.dodajRadniNalog(DajSledeciBroj(s("Zag_Nal"), s("Znl_Red_Br")),
                                  o.nalogPoBrojuRacuna ? r.brDok : SledeciBrojNaloga(), r.datum,
                                  QString(), r.plId, r.zirId);
    } else if (!o.bezIzboraNaloga) {
        // The chooser hands its result back in Znl_Id, read after the modal call; below 1 nothing
        // was chosen and the command ends.
        std::unique_ptr<QObject> izbor(modMetod::NapraviFormu(s("F_Radni_Nalog_Izbor")));
        if (!izbor) return modMetod::MeniNijeDefinisan();
        izbor->setProperty("Pl_Id", r.plId);
        Modalno::PrikaziModalno(izbor.get());
        znlId = izbor->property("Znl_Id").toInt();
        if (znlId < 1)
            return void(modOpsti::PrikaziPoruku(4, 4, s("Pravljenje predajnice na osnovu ra~una"),
                                                s("Niste izabrali radni nalog!")));
    }
    // Without a work order only bezIzboraNaloga may go on; the dialog then gets id 0 and an empty
    // number.
    if (znlId < 1 && !o.bezIzboraNaloga) return;
    const QString brNaloga =
        u.brojRadnogNaloga && znlId > 0 ? u.brojRadnogNaloga(znlId) : QString();

    // A handover cancelled here leaves the work order made above.
    det->setProperty("EditMod", 2);
    det->setProperty("lblLag.Tag", r.zlgId);
    det->setProperty("lblLag.Caption", r.zlgNaziv);
    det->setProperty("lblRN.Tag", znlId);
    det->setProperty("lblRN.Caption", brNaloga);
    det->setProperty("dtpDatum", r.datum);
    if (o.nalogPoBrojuRacuna) det->setProperty("txtBrDok", r.brDok);
    clsOJ oj;
    if (o.ojId > 0) {
        det->setProperty("lblOJ.Tag", o.ojId);
        det->setProperty("lblOJ.Caption", s("Proizvodnja"));
    } else {
        oj.Izlistaj();
    }
    RecordSet jedinice = oj.rsLista;
    // The unit is looked up by name only when the caller gave none; if no unit has that name, the
    // dialog opens without one.
    if (o.ojId < 1 && jedinice.IsOpen()) {
        jedinice.setFilter(s("Oj_Naziv = 'Proizvodnja'"));
        if (!jedinice.Eof()) {
            det->setProperty("lblOJ.Tag", jedinice.value(s("Oj_Id")));
            det->setProperty("lblOJ.Caption", s("Proizvodnja"));
        }
    }
    if (r.magNaziv.isEmpty()) {
        det->setProperty("lblMagacin.Tag", QString());
        det->setProperty("cmdMagacin.Visible", false);
    }
    Modalno::PrikaziModalno(det.get());
    // The dialog leaves the saved handover's id here; below 1 there is no handover to take lines.
    const int zprId = det->property("Zpr_Id").toInt();
    if (zprId < 1) return;

    clsSir sir;
    for (int sirId : stavke) {
        // The stored price, whatever the grid shows under "Devize".
        if (!sir.PostaviSvojstva(sirId)) continue;
        // A product with a bill of materials goes in at price 0. A line priced 120 keeps 120 only
        // when there is no bill and cenaNula is off.
        const int zsId = u.sastavnica ? u.sastavnica(sir.lngRobId) : 0;
        u.dodajStavku(zprId, zsId, sir.lngRobId, sir.lngRedBr, sir.dblKolicina,
                      zsId > 0 || o.cenaNula ? 0 : sir.dblCena);
    }
    modMetod::OtvoriFormu(s("F_Predajnica_Lista"), false);
}

}  // namespace zorel::PredajnicaRacuna
