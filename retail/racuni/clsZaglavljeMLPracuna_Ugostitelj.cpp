// The catering preparation of a receipt before its posting: a short work order per product
// line, the supplying location of goods lines, representation for the firm itself at cost; one
// unit of work, and a stop anywhere leaves nothing of it.
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "production/nalozi/clsRadniNalogKratki.h"
#include "production/sastavnice/clsSastavnica.h"
#include "retail/racuni/StavkeKnjizenja.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "retail/racuni/clsZimPlacanja.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/pozicije/clsSLG.h"

#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kIzvorUgostitelj = QStringLiteral("BUS.Zim_Rac");

// A stop of the preparation: its message is shown once the unit is rolled back.
struct Zastoj {
    QString naslov, tekst;
};

bool reprezentacijaFirme(const clsZaglavljeMLPracuna& z) {
    if (z.lngSmrId != 2) return false;
    const int plId =
        Sql::skalar(modBaza::cnBaza(), s("SELECT Pl_Id FROM Komitenti WHERE Kom_Id = :K"),
                    {{s("K"), sesija().lngKomId}})
            .toInt();
    return plId > 0 && z.lngPlId == plId;
}

double cenaReprezentacije(double stopa, double cena) {
    return ZaokruziNaParno((100 + stopa) * cena / 100, 2);
}

// The line saved with the changes `promena` makes to its bare load.
bool izmeniStavku(int simId, const std::function<void(clsStavkeMLPracuna&)>& promena) {
    clsStavkeMLPracuna st;
    if (!st.PostaviElementarnaSvojstva(simId)) return false;
    promena(st);
    return st.Izmeni(simId) == simId;
}

// The work order of a product line (`sast`: the product's bills as listed for the check), linked
// to the receipt; posted when the receipt's value is 0 or more.
bool napraviNalog(const clsZaglavljeMLPracuna& z, const StavkaKnjizenjaMLP& st, clsSastavnica& sast,
                  int redBr, bool reprezentacija, std::optional<Zastoj>& zastoj) {
    bool imaKomponente = false;
    if (sast.rsZlista.IsOpen() && !sast.rsZlista.Eof()) {
        sast.IzlistajStavke(sast.rsZlista.value(s("Zs_Id")).toInt());
        for (RecordSet r = sast.rsSlista; r.IsOpen() && !r.Eof(); r.MoveNext())
            if (modStandardneFunkcije::DajBrojPolja(r.value(s("Ss_Kolicina"))) > 0)
                imaKomponente = true;
    }
    const QString brDok =
        QString::number(redBr).rightJustified(4, QLatin1Char('0')) + QLatin1Char('/') +
        QString::number(z.datDatum.date().year() % 100).rightJustified(2, QLatin1Char('0'));
    clsRadniNalogKratki rn;
    // The number follows the receipt's line: a proposal, taken under the lock.
    rn.strPredlozeniBrDok = brDok;
    const int znlId = rn.Dodaj(st.zlgId, st.robId, redBr, brDok, z.datDatum, st.kolicina, 0, 0);
    if (znlId <= 0) return false;
    rn.NapraviStavkeNalogaZaKafic(znlId, st.robId, st.kolicina);
    if (!rn.PoveziSaRacunom(znlId, z.lngZimId)) return false;
    rn.VidiElementarno(znlId);
    if (!rn.rsZJedno.IsOpen() || rn.rsZJedno.Eof()) return false;
    const double cena = modStandardneFunkcije::DajBrojPolja(rn.rsZJedno.value(s("Znl_Cena")));
    if (cena == 0 && imaKomponente) {
        zastoj = Zastoj{s("Ra~un"),
                        s("Radni nalog za ") + st.naziv + s(" nije dobar. Proizvodna cena je 0!")};
        return false;
    }
    if (reprezentacija && !z.blnProknjizeno && !izmeniStavku(st.simId, [&](clsStavkeMLPracuna& l) {
            l.dblProdCen = cenaReprezentacije(st.porStopa, cena);
        }))
        return false;
    if (z.dblVrednost >= 0) {
        int i = znlId;
        if (!rn.Proknjizi(i)) {
            zastoj = Zastoj{s("Ra~un"), s("Radni nalog nije uspe{no proknji`en.")};
            return false;
        }
    }
    return true;
}

// A goods line: drawn from the supplying location (its balance must hold the quantity), a
// service written in small letters moves no stock.
bool pripremiRobu(const clsZaglavljeMLPracuna& z, const StavkaKnjizenjaMLP& st, int izvor,
                  bool reprezentacija) {
    if (z.blnProknjizeno) return true;
    if (st.trOznaka.toUpper() == QLatin1String("USL"))
        return izmeniStavku(st.simId,
                            [](clsStavkeMLPracuna& l) { l.lngZlgIdVele = l.lngZlgId = 0; });
    clsSLG slg;
    const int slgId = slg.DajSlgID(izvor, st.robId);
    if (slgId <= 0 || !slg.PostaviSvojstva(slgId)) return false;
    if (st.kolicina > slg.dblKolUl - slg.dblKolIzl) return false;
    return izmeniStavku(st.simId, [&](clsStavkeMLPracuna& l) {
        l.lngZlgIdVele = izvor;
        if (reprezentacija) l.dblProdCen = cenaReprezentacije(st.porStopa, slg.dblProsCen);
    });
}

// The whole value of a representation receipt on payment method 1, 0 on every other.
bool platiReprezentaciju(int zimId) {
    clsZaglavljeMLPracuna z;
    if (!z.PostaviElementarnaSvojstva(zimId)) return false;
    clsZimPlacanja pl;
    pl.Izlistaj(zimId);
    for (RecordSet r = pl.rsLista; !r.Eof(); r.MoveNext()) {
        const bool virman = r.value(s("Npl_Id")).toInt() == 1;
        if (!clsZimPlacanja().Izmeni(r.value(s("Zrp_Id")).toInt(), virman ? z.dblVrednost : 0))
            return false;
    }
    return true;
}

}  // namespace

bool clsZaglavljeMLPracuna::ProknjiziUgostiteljskiRacun(int zimId) {
    if (zimId <= 0) return false;
    clsZaglavljeMLPracuna z;
    if (!z.PostaviSvojstvaZaProveruKnjizenja(zimId) || !z.PostaviElementarnaSvojstva(zimId))
        return false;
    if (!clsDnevnik().ProveraZaKnjizenje(s("MPR"), zimId, z.datDatum)) {
        modOpsti::PrikaziGresku(s("Dnevnik knji`enja"),
                                s("Knji`enje nije dozvoljeno. Otvorite dnevnik."));
        return false;
    }
    std::optional<Zastoj> zastoj;
    const bool ok = jedinicaRada("ProknjiziUgostiteljskiRacun", [&] {
        const bool reprezentacija = reprezentacijaFirme(z);
        int redBr = 0;
        for (const StavkaKnjizenjaMLP& st : stavkeZaKnjizenje(zimId)) {
            if (st.trOznaka == QLatin1String("USL")) continue;
            const int izvor = clsZLG().NadjiZlgIdIzvorZaDiskontPoRobi(st.zlgId, st.robId);
            if (izvor <= 0) {
                zastoj = Zastoj{s("Ra~un."),
                                s("Nema zaliha ili lageri nisu dobro pode{eni. Roba: ") + st.naziv};
                return false;
            }
            clsSastavnica sast;
            sast.IzlistajZaProveru(st.robId);
            const bool proizvod = (sast.rsZlista.IsOpen() && !sast.rsZlista.Eof()) ||
                                  st.trOznaka == QLatin1String("PRO");
            if (proizvod) {
                redBr = redBr == 0
                            ? modStandardneFunkcije::DajSledeciBroj(
                                  s("Zag_Nal"), s("Znl_Red_Br"), {{s("Kom_Id"), sesija().lngKomId}})
                            : redBr + 1;
                if (!napraviNalog(z, st, sast, redBr, reprezentacija, zastoj)) return false;
            } else if (!pripremiRobu(z, st, izvor, reprezentacija)) {
                return false;
            }
        }
        return !reprezentacija || z.blnProknjizeno || platiReprezentaciju(zimId);
    });
    if (zastoj) modOpsti::PrikaziPoruku(4, 4, zastoj->naslov, zastoj->tekst);
    // Orders an earlier call committed go too, each deleted only once it is unposted.
    if (!ok) jedinicaRada("ProknjiziUgostiteljskiRacun", [&] { return ukloniNalogeRacuna(zimId); });
    return ok;
}

}  // namespace zorel
