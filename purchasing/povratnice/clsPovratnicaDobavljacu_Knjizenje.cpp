// Posting a return to stock and unposting it, in the common stock frame: the journal row first,
// the levelling of a return against an invoice at a selling-price location (under the journal
// number below the return's), each item as a negative receipt at the position's average, the
// receipt line of a consignment return and the prices its goods left at written back into the
// items, and the posted flag stand or fall together; so do the reversals with the removal of
// the levellings.
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "purchasing/povratnice/PovratnicaDobavljacu.h"
#include "purchasing/povratnice/PovratnicaInterno.h"
#include "purchasing/povratnice/clsPovratnicaDobavljacu.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "stock/nivelacije/PromeneZaDokument.h"
#include "stock/nivelacije/clsNivelacija.h"
#include "stock/pozicije/PozicijeZaKnjizenje.h"
#include "stock/pozicije/clsSLG.h"

#include <QHash>

#include <optional>
#include <vector>

namespace zorel {
namespace {

using povratnice::kKod;

std::optional<PovratnicaDobavljacu> ucitajPov(clsPovratnicaDobavljacu& p, int id) {
    p.Vidi(id);
    if (!klasifikacija::imaRedova(p.rsZJedno)) return std::nullopt;
    return p.Zaglavlje();
}

// The items in their order; a failed read raises, so that nothing posts on a partial list.
std::vector<StavkaPovratniceDobavljacu> ucitajStavkePov(clsPovratnicaDobavljacu& p, int id) {
    p.IzlistajStavke(id);
    if (!p.rsSlista.IsOpen()) throw Greska(s("BUS.PovratnicaDobavljacu"), s("IzlistajStavke"));
    std::vector<StavkaPovratniceDobavljacu> v;
    for (RecordSet rs = p.rsSlista; !rs.Eof(); rs.MoveNext())
        v.push_back(zapis::izReda(rs, kStavkaPovratniceDobavljacu));
    return v;
}

Knjizenje::Dokument dokumentPov(const PovratnicaDobavljacu& z) {
    return {kKod, z.lngZupId, z.lngRedBr, z.dtDatum, z.blnProknjizeno};
}

// The levelling of the returned quantity to the item's price, for a return against an invoice
// at a selling-price location outside catering; positions without a selling price are left.
bool nivelisiPov(const PovratnicaDobavljacu& z, const clsZLG& zlg,
                 const std::vector<StavkaPovratniceDobavljacu>& stavke) {
    if (z.lngZurId <= 0 || !zlg.blnProdCen || sesija().blnUgostitelj) return true;
    std::vector<PromeneZaDokument::Linija> linije;
    for (const StavkaPovratniceDobavljacu& st : stavke) {
        clsSLG slg;
        const int slgId = slg.PostaviSvojstvaPozicije(z.lngZlgId, st.lngRobId);
        if (slgId < 0) return false;
        if (slgId == 0 || slg.dblProdCen == 0) continue;
        linije.push_back(
            {.robId = st.lngRobId, .kolicina = st.dblKolicina, .prodCena = st.dblProdCena});
    }
    return PromeneZaDokument::nivelisi({kKod, z.lngZupId, z.lngRedBr, z.lngZlgId, z.dtDatum},
                                       linije, PromeneZaDokument::Obuhvat::Izdavanje);
}

// The oldest goods-receipt line with goods left in the location of each article on the
// return's items, in one read; an article without one (or a failed read) is missing.
QHash<int, int> najstarijePrijemnice(int zlgId, int zupId) {
    clsSLG slg;
    slg.NapuniListuOtvorenihStavkiPrijemniceDokumenta(zlgId, s("Su_Pov"), s("Zup_Id"), zupId);
    QHash<int, int> prve;
    RecordSet& rs = slg.rsLista;
    if (rs.IsOpen())
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            if (const int rob = rs.value(s("Rob_Id")).toInt(); !prve.contains(rob))
                prve.insert(rob, rs.value(s("Sup_Id")).toInt());
    return prve;
}

bool knjiziStavkePov(clsPovratnicaDobavljacu& p, const PovratnicaDobavljacu& z) {
    const std::vector<StavkaPovratniceDobavljacu> stavke = ucitajStavkePov(p, z.lngZupId);
    clsZLG zlg;
    if (!zlg.PostaviSvojstva(z.lngZlgId)) return false;
    const PozicijeZaKnjizenje pozicije(z.lngZlgId, s("Su_Pov"), s("Zup_Id"), z.lngZupId);
    if (!nivelisiPov(z, zlg, stavke)) return false;
    const QHash<int, int> prijemnice = z.lngZurId <= 0 && zlg.blnKomision
                                           ? najstarijePrijemnice(z.lngZlgId, z.lngZupId)
                                           : QHash<int, int>();
    DBAccess dba;
    for (const StavkaPovratniceDobavljacu& st : stavke) {
        clsSLG slg;
        if (slg.PostaviSvojstvaPozicije(z.lngZlgId, st.lngRobId) < 0) return false;
        const double prodCena = z.lngZurId > 0 ? st.dblProdCena : slg.dblProdCen;
        if (slg.ProknjiziUlaz(z.lngZlgId, z.lngMagId, st.lngRobId, -st.dblKolicina, slg.dblProsCen,
                              prodCena, 0, true, true, 0) == -1)
            return false;
        if (z.lngZurId > 0) continue;
        const int supIdPri = prijemnice.value(st.lngRobId, 0);
        // The properties hold the position as the posting left it.
        povratnice::upisiKnjizenuStavku(dba, st, supIdPri, slg.dblProsCen, slg.dblProdCen);
    }
    return true;
}

bool rasknjiziStavkePov(clsPovratnicaDobavljacu& p, const PovratnicaDobavljacu& z) {
    const std::vector<StavkaPovratniceDobavljacu> stavke = ucitajStavkePov(p, z.lngZupId);
    const PozicijeZaKnjizenje pozicije(z.lngZlgId, s("Su_Pov"), s("Zup_Id"), z.lngZupId);
    for (const StavkaPovratniceDobavljacu& st : stavke) {
        clsSLG slg;
        if (slg.RasknjiziUlaz(z.lngZlgId, z.lngMagId, st.lngRobId, -st.dblKolicina, st.dblCena,
                              st.dblProdCena, kKod, st.lngSupId, 0, 0) == -1)
            return false;
    }
    // The levellings made for the return go with its unposting, in the same transaction.
    return clsNivelacija().RasknjiziVezanuNivelaciju(kKod, z.lngZupId);
}

}  // namespace

bool clsPovratnicaDobavljacu::Proknjizi(int& lngZupId) {
    const int id = lngZupId;
    const std::optional<PovratnicaDobavljacu> z = ucitajPov(*this, id);
    if (!z) return false;
    return Knjizenje::ProknjiziUOkviru(
        dokumentPov(*z), [&] { return knjiziStavkePov(*this, *z); },
        Knjizenje::RedDnevnika::PreStavki,
        [id] {
            if (!modLager::ProveriLagerIKarticu(s("ZUP"), id))
                modOpsti::PrikaziPoruku(4, 4, s("ZUP"), s("Lager i kartica se ne sla~u!!!"));
        });
}

bool clsPovratnicaDobavljacu::Rasknjizi(int& lngZupId) {
    const int id = lngZupId;
    const std::optional<PovratnicaDobavljacu> z = ucitajPov(*this, id);
    if (!z) return false;
    if (!z->blnProknjizeno) {
        // Not posted: the check still speaks for itself, then false without a word of ours.
        if (!clsDnevnik().ProveraZaRasknjizavanje(kKod, id, QDateTime()))
            modOpsti::PrikaziGresku(s("Dnevnik knji`enja"),
                                    s("Rasknji`avanje nije dozvoljeno. Otvorite dnevnik."));
        return false;
    }
    return Knjizenje::RasknjiziUOkviru(dokumentPov(*z),
                                       [&] { return rasknjiziStavkePov(*this, *z); });
}

}  // namespace zorel
