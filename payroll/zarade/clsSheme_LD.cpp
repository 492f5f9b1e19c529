#include "payroll/zarade/clsSheme_LD.h"

#include "data/DBAccess.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/Clanovi.h"

namespace zorel {
namespace {
using namespace klasifikacija;
const QString kIzvorShemeLD = QStringLiteral("BUS.Sheme LD");

// Truth values go as -1 / 0.
modOpsti::ListaParametara vrednostiElementa(int rbr, int podRbr, const QString& naziv,
                                            double procenat, bool aktivan, bool unosiSe) {
    return {ceo("@Rbr", rbr),
            ceo("@PodRbr", podRbr),
            tekst("@Naziv", 70, modFont::WinUUnicode(naziv)),
            broj("@Procenat", procenat),
            broj("@Aktivan", aktivan ? -1 : 0),
            broj("@UnosiSe", unosiSe ? -1 : 0)};
}
}  // namespace

clsSheme_LD::clsSheme_LD() : rsLista(RecordSet::napravi({})), rsJedan(RecordSet::napravi({})) {}

clsSheme_LD::~clsSheme_LD() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedan);
}

bool clsSheme_LD::Izlistaj() {
    return tiho(kIzvorShemeLD, "Izlistaj", false, [&] {
        rsLista = DBAccess().RunSPReturnRS(QStringLiteral("s_Sheme_LD_Lista"));
        return rsLista.IsOpen();
    });
}

bool clsSheme_LD::Vidi(int lngSopId) {
    return tiho(kIzvorShemeLD, "Vidi", false, [&] {
        rsJedan =
            DBAccess().RunSPReturnRS(QStringLiteral("s_Sheme_LD_Vidi"), {ceo("@SopId", lngSopId)});
        return rsJedan.IsOpen();
    });
}

int clsSheme_LD::Dodaj(int intRbr, int intPodRbr, const QString& strNaziv, double dblProcenat,
                       bool blnAktivan, bool blnUnosiSe, int lngSopIdRoditelj) {
    return prijavi(kIzvorShemeLD, "Dodaj", 0, [&] {
        modOpsti::ListaParametara l =
            vrednostiElementa(intRbr, intPodRbr, strNaziv, dblProcenat, blnAktivan, blnUnosiSe);
        l.prepend(ceo("@SopIdRoditelj", lngSopIdRoditelj));
        return DBAccess().RunSPReturnInteger(QStringLiteral("s_Sheme_LD_Dodaj"), l);
    });
}

int clsSheme_LD::Izmeni(int lngSopId, int intRbr, int intPodRbr, const QString& strNaziv,
                        double dblProcenat, bool blnAktivan, bool blnUnosiSe) {
    return prijavi(kIzvorShemeLD, "Izmeni", 0, [&] {
        modOpsti::ListaParametara l =
            vrednostiElementa(intRbr, intPodRbr, strNaziv, dblProcenat, blnAktivan, blnUnosiSe);
        l.prepend(ceo("@SopId", lngSopId));
        return DBAccess().RunSP(QStringLiteral("s_Sheme_LD_Izmeni"), l) ? -1 : 0;
    });
}

int clsSheme_LD::Brisi(int lngSopId) {
    return tiho(kIzvorShemeLD, "Brisi", 0, [&] {
        return DBAccess().RunSP(QStringLiteral("s_Sheme_LD_Brisi"), {ceo("@SopId", lngSopId)}) ? -1
                                                                                               : 0;
    });
}

int clsSheme_LD::DajIdPoElementu(const QString& strElement) {
    return prijavi(kIzvorShemeLD, "DajIdPoElementu", 0, [&] {
        return std::max(
            0, DBAccess().RunSPReturnInteger(QStringLiteral("s_Sheme_LD_Daj_Id_Po_Elementu"),
                                             {tekst("@Element", 70, strElement)}));
    });
}

QString clsSheme_LD::TekstCvora(int broj, const QString& naziv) {
    return QString::number(broj).rightJustified(2, QLatin1Char('0')) + QStringLiteral(". ") +
           modFont::UnicodeUWin(naziv);
}

}  // namespace zorel
