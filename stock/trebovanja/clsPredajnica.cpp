/*
 * Turns a handover of products into the requisition of the materials they used up, and prices each
 * product item at that material cost. In the KRESIN layout posting drives this: preStavki makes or
 * finds the requisition before the lines move, and posleKnjizenja posts it afterwards.
 * NapraviTrebovanjeULageru does the same work on request, for a location the caller names and in
 * its own transaction. Both ways share the recordsets that Vidi and IzlistajStavke fill, so these
 * must run before the header or the items are read.
 */
#include "stock/trebovanja/clsPredajnica.h"

#include "core/Parametri.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/trebovanja/SastavniceTrebovanja.h"
#include "stock/trebovanja/clsTrebovanje.h"

namespace zorel {

// The bill's id comes before the article's here, but after it in IzmeniStavku; both are plain
// ints, so swapped arguments still compile. Scrap and ordered quantity start at 0.
int clsPredajnica::DodajStavku(int zprId, int zsId, int robId, int redBr, double kolicina,
                               double cena) {
    return DodajStavku(StavkaTrebovanja{.zId = zprId,
                                        .redBr = redBr,
                                        .robId = robId,
                                        .kolicina = kolicina,
                                        .cena = cena,
                                        .zsId = zsId});
}

bool clsPredajnica::IzmeniStavku(int sprId, int robId, int zsId, int redBr, double kolicina,
                                 double cena, double skart, double poruceno) {
    return IzmeniStavku(StavkaTrebovanja{.id = sprId,
                                         .redBr = redBr,
                                         .robId = robId,
                                         .kolicina = kolicina,
                                         .cena = cena,
                                         .skart = skart,
                                         .zsId = zsId,
                                         .kolicinaPoruceno = poruceno});
}

namespace {
bool jeKresin() { return sesija().strTipIR == s("KRESIN"); }
}  // namespace

// The rows come ordered by id, so the first one is the oldest requisition of the handover; 0 means
// that there is none yet.
int clsPredajnica::trebovanjePredajnice(int zprId) {
    const RecordSet rs = skup(s("s_Zag_Treb_Po_Predajnici"), {parametri::ceo(s("@ZprId"), zprId)});
    return rs.Eof() ? 0 : int(modStandardneFunkcije::DajBrojPolja(rs.value(s("Ztr_Id"))));
}

// Every product of the handover has a bill of materials (exactly one with `jedna`); one
// message per product that has not.
bool clsPredajnica::proveriSastavnice(const std::vector<StavkaTrebovanja>& stavke, bool jedna) {
    // The lookup of bills is a service that may not be set; every product then counts as having no
    // bill.
    const SastavniceTrebovanja::Usluge& u = SastavniceTrebovanja::usluge();
    bool ispravno = true;
    for (const StavkaTrebovanja& st : stavke) {
        const size_t n =
            u.sastavnice ? u.sastavnice(modBaza::cnBaza(), sesija().lngKomId, st.robId).size() : 0;
        // With two bills a product passes when jedna is false and is reported when it is true. The
        // loop goes on after a failure so that one run names every faulty product.
        if (n == 1 || (n > 1 && !jedna)) continue;
        modOpsti::PrikaziPoruku(
            4, 4, s("Predajnica"),
            s("Proizvod: ") + st.robNaziv +
                (n == 0 ? s(" nema sastavnicu!!!") : s(" ima vi{e sastavnica!!!")));
        ispravno = false;
    }
    return ispravno;
}

// The requisition header, then the materials of every product, each product item priced at
// its material cost.
int clsPredajnica::trebovanjeSastavnica(const Trebovanje& t, std::vector<StavkaTrebovanja> stavke) {
    // A separate object, so that loading or adding the requisition leaves this handover's own
    // recordsets alone. The steps below write one after another and a 0 may come after some of
    // them, so the caller has to hold the transaction around them.
    clsTrebovanje treb;
    const int ztrId = treb.Dodaj(t);
    if (ztrId <= 0) return 0;
    for (StavkaTrebovanja& st : stavke) {
        // The call writes the material lines and returns their cost per unit of product, which
        // replaces the item's price.
        st.cena = treb.NapraviStavkeTrebovanja(ztrId, st.robId, st.kolicina);
        st.zsId = 0;
        st.kolicinaPoruceno = 0;
        if (!IzmeniStavku(st)) return 0;
    }
    return ztrId;
}

int clsPredajnica::NapraviTrebovanje(int zprId) {
    Vidi(zprId);
    if (!klasifikacija::imaRedova(rsZJedno)) return 0;
    rsZJedno.MoveFirst();
    const Trebovanje z = Zaglavlje();
    IzlistajStavke(zprId);
    const std::vector<StavkaTrebovanja> stavke = Stavke();
    // The bills are checked before an earlier requisition is looked for, so a product that has
    // lost its single bill stops the posting even when a requisition exists.
    if (!proveriSastavnice(stavke, true) || z.zlgId <= 0) return 0;
    // Posted before (and unposted since): its requisition and the products' prices stand.
    if (const int postojece = trebovanjePredajnice(zprId); postojece > 0) return postojece;
    // Ordinal, number and date are the handover's own. The zprId is the link by which
    // trebovanjePredajnice finds this requisition at the next posting.
    return trebovanjeSastavnica({.zlgId = z.zlgId,
                                 .ojId = z.ojId,
                                 .flId = z.flId,
                                 .znlId = z.znlId,
                                 .redBr = z.redBr,
                                 .brDok = z.brDok.trimmed(),
                                 .datum = z.datum,
                                 .napomena = QString(),
                                 .zprId = zprId},
                                stavke);
}

// Items that could not be read give false; a list read but empty gives true, as no product fails.
bool clsPredajnica::ProizvodiImajuSastavnice(int zprId) {
    IzlistajStavke(zprId);
    return rsSlista.IsOpen() && proveriSastavnice(Stavke(), false);
}

// Leaves zprId at 0, so the lookup by handover does not find this requisition and each successful
// call makes another one.
int clsPredajnica::NapraviTrebovanjeULageru(int zprId, int zlgId) {
    using modStandardneFunkcije::DajSledeciBroj;
    using modStandardneFunkcije::DajSledecuSifru;
    using modStandardneFunkcije::Uslov;
    Vidi(zprId);
    if (!klasifikacija::imaRedova(rsZJedno) || zlgId <= 0) return 0;
    rsZJedno.MoveFirst();
    const Trebovanje z = Zaglavlje();
    IzlistajStavke(zprId);
    if (!rsSlista.IsOpen()) return 0;  // the items not read (reported): no empty requisition
    const std::vector<StavkaTrebovanja> stavke = Stavke();
    try {
        // The next ordinal and number are taken inside the transaction, together with the header
        // that uses them. A result of 0 or an exception leaves before Potvrdi.
        Transakcija tr;
        const int ztrId = trebovanjeSastavnica(
            {.zlgId = zlgId,
             .ojId = z.ojId,
             .flId = z.flId,
             .znlId = z.znlId,
             .redBr = DajSledeciBroj(s("Zag_Treb"), s("Ztr_Red_Br"),
                                     {Uslov{s("Kom_Id"), sesija().lngKomId}}),
             .brDok = DajSledecuSifru(s("Zag_Treb"), s("Ztr_Br_Dok"), {}, 6, QString(),
                                      modStandardneFunkcije::SufiksGodine(), s("0")),
             .datum = z.datum,
             .napomena = QString()},
            stavke);
        if (ztrId <= 0) return 0;
        tr.Potvrdi();
        return ztrId;
    } catch (const std::exception& e) {
        prijavi(e, "NapraviTrebovanjeULageru");
        return 0;
    }
}

// Other layouts pass at once; in KRESIN a handover whose requisition cannot be made is refused
// here.
bool clsPredajnica::preStavki(int id) { return !jeKresin() || NapraviTrebovanje(id) > 0; }

// The requisition at the journal ordinal after the handover's; a requisition that does not post
// is reported, the handover stays posted.
void clsPredajnica::posleKnjizenja(int id) {
    if (!jeKresin()) return;
    int ztrId = trebovanjePredajnice(id);
    if (ztrId <= 0) return;
    clsTrebovanje treb;
    treb.Vidi(ztrId);
    if (!klasifikacija::imaRedova(treb.rsZJedno)) return;
    treb.rsZJedno.MoveFirst();
    const Trebovanje t = treb.Zaglavlje();
    // A requisition kept from an earlier posting may still be posted itself and must not move the
    // stock twice.
    if (t.proknjizenoRob) return;
    // A handover at journal ordinal 41 puts its requisition at 42. The value needs a named
    // variable because Proknjizi takes a non-const reference.
    int dnevRedBr = clsDnevnik().DajRedniBrojKnjizenja(s("PRED"), id) + 1;
    if (!treb.Proknjizi(ztrId, dnevRedBr))
        modOpsti::PrikaziPoruku(
            4, 4, s("Predajnica"),
            s("Trebovanje br. ") + QString::number(t.redBr) + s(" nije proknji`eno u robno."));
}

}  // namespace zorel
