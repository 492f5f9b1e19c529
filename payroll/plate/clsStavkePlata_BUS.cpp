#include "payroll/plate/clsStavkePlata_BUS.h"

#include "data/Greska.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "payroll/plate/clsStavkePlata_DAL.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zorel {
namespace {
using namespace klasifikacija;
const QString kIzvorStavkeBus = QStringLiteral("BUS.Plate");

// The value columns by kind, 3 to 6.
constexpr std::array<const char*, 4> kKoloneStavki{"Splt_Procenat", "Splt_Casova", "Splt_Bodova",
                                                   "Splt_Dinara"};

struct PolozajStavke {
    int podRedBr = 0, redBr = 0;
};

// The place of the list's current row: its "Sort" and its sub-order (Null as 0).
PolozajStavke mestoStavke(const RecordSet& lista) {
    return {ceoPolja(lista, "Sop_Pod_Red_Br"), ceoPolja(lista, "Sort")};
}

bool uNizuStavke(const PolozajStavke& m) {
    return m.podRedBr >= 0 && m.podRedBr <= clsStavkePlata_BUS::kNajvisePodRedBr && m.redBr >= 1 &&
           m.redBr <= clsStavkePlata_BUS::kNajviseRedBr;
}
}  // namespace

clsStavkePlata_BUS::clsStavkePlata_BUS()
    : rsLista(RecordSet::napravi({})), rsJedno(RecordSet::napravi({})) {}

clsStavkePlata_BUS::~clsStavkePlata_BUS() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

double& clsStavkePlata_BUS::Niz(int intVrsta, int intPodRedBr, int intRedBr) {
    if (intVrsta < kPrvaVrsta || intVrsta > kPoslednjaVrsta ||
        !uNizuStavke({intPodRedBr, intRedBr}))
        throw Greska(kIzvorStavkeBus, s("Element van matrice obracuna: %1, %2, %3")
                                          .arg(intVrsta)
                                          .arg(intPodRedBr)
                                          .arg(intRedBr));
    return niz_[intVrsta - kPrvaVrsta][intPodRedBr][intRedBr - 1];
}

double clsStavkePlata_BUS::Niz(int intVrsta, int intPodRedBr, int intRedBr) const {
    return const_cast<clsStavkePlata_BUS*>(this)->Niz(intVrsta, intPodRedBr, intRedBr);
}

int clsStavkePlata_BUS::Izlistaj(int lngPltId) {
    return prijavi(kIzvorStavkeBus, "Izlistaj", 0, [&] {
        rsLista = clsStavkePlata_DAL().Izlistaj(lngPltId);
        return -1;
    });
}

int clsStavkePlata_BUS::Vidi(int lngSpltId) {
    return prijavi(kIzvorStavkeBus, "Vidi", 0, [&] {
        rsJedno = clsStavkePlata_DAL().Vidi(lngSpltId);
        return -1;
    });
}

int clsStavkePlata_BUS::Izmeni(int lngSpltId, double dblProcenat, double dblCasova,
                               double dblBodova, double dblDinara) {
    return prijavi(kIzvorStavkeBus, "Plata", 0, [&] {
        return clsStavkePlata_DAL().Izmeni(lngSpltId, dblProcenat, dblCasova, dblBodova, dblDinara);
    });
}

int clsStavkePlata_BUS::Brisi(int lngSpltId) {
    return prijavi(kIzvorStavkeBus, "Brisi", 0,
                   [&] { return clsStavkePlata_DAL().Brisi(lngSpltId); });
}

int clsStavkePlata_BUS::Formiraj(int lngPltId) {
    return prijavi(kIzvorStavkeBus, "Formiraj", 0,
                   [&] { return clsStavkePlata_DAL().Formiraj(lngPltId); });
}

double clsStavkePlata_BUS::DajVrednostPoNazivu(int lngPltId, const QString& strElement) {
    return prijavi(kIzvorStavkeBus, "DajVrednostPoNazivu", 0.0,
                   [&] { return clsStavkePlata_DAL().DajVrednostPoNazivu(lngPltId, strElement); });
}

int clsStavkePlata_BUS::UpisiVrednostPoNazivu(int lngPltId, const QString& strElement,
                                              double dblIznos) {
    return prijavi(kIzvorStavkeBus, "UpisiVrednostPoNazivu", 0, [&] {
        return clsStavkePlata_DAL().UpisiVrednostPoNazivu(lngPltId, strElement, dblIznos);
    });
}

void clsStavkePlata_BUS::NapuniNiz(RecordSet& lista) {
    if (!imaRedova(lista)) return;
    std::fill_n(&niz_[0][0][0], sizeof(niz_) / sizeof(double), 0.0);
    for (lista.MoveFirst(); !lista.Eof(); lista.MoveNext()) {
        const PolozajStavke m = mestoStavke(lista);
        for (int v = kPrvaVrsta; v <= kPoslednjaVrsta; ++v)
            Niz(v, m.podRedBr, m.redBr) =
                ZaokruziNaParno(brojPolja(lista, kKoloneStavki[v - kPrvaVrsta]), 4);
    }
}

bool clsStavkePlata_BUS::IskopirajNizUrs(RecordSet& lista, bool bSnimiOdmah) {
    if (!imaRedova(lista)) return true;
    std::vector<clsStavkePlata_DAL::Vrednosti> redovi;
    for (lista.MoveFirst(); !lista.Eof(); lista.MoveNext()) {
        const PolozajStavke m = mestoStavke(lista);
        if (bSnimiOdmah) {
            redovi.push_back({ceoPolja(lista, "Splt_Id"), Niz(3, m.podRedBr, m.redBr),
                              Niz(4, m.podRedBr, m.redBr), Niz(5, m.podRedBr, m.redBr),
                              Niz(6, m.podRedBr, m.redBr)});
            continue;
        }
        for (int v = kPrvaVrsta; v <= kPoslednjaVrsta; ++v) {
            const double x = Niz(v, m.podRedBr, m.redBr);
            lista.setValue(QLatin1String(kKoloneStavki[v - kPrvaVrsta]), x == 0 ? QVariant() : x);
        }
        lista.Update();
    }
    return !bSnimiOdmah || clsStavkePlata_DAL().IzmeniZajedno(redovi);
}

bool clsStavkePlata_BUS::ObradiIzmenuStavke(RecordSet& lista, int intKolona, bool bSnimiOdmah) {
    return tiho(kIzvorStavkeBus, "ObradiIzmenuStavke", false, [&] {
        if (!imaRedova(lista) || lista.Eof() || lista.BOF()) return false;
        const PolozajStavke m = mestoStavke(lista);
        if (!uNizuStavke(m)) return false;
        NapuniNiz(lista);
        lista.MoveFirst();
        const int spltId = ceoPolja(lista, "Splt_Id");
        const bool jedna = ObradiIzmenuJedneStavke(m.redBr, m.podRedBr, intKolona, spltId);
        const bool sve = jedna && ObradiSveStavkeNakonIzmene(lista);
        const bool vraceno = IskopirajNizUrs(lista, bSnimiOdmah);
        return jedna && sve && vraceno;
    });
}

bool clsStavkePlata_BUS::ObradiIzmenuJedneStavke(int, int, int, int) { return true; }

bool clsStavkePlata_BUS::ObradiSveStavkeNakonIzmene(RecordSet&) { return true; }

bool clsStavkePlata_BUS::PostaviInicijalneVrednosti(RecordSet&, bool) { return true; }

}  // namespace zorel
