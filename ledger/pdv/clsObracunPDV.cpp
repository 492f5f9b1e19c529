#include "ledger/pdv/clsObracunPDV.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "masterdata/klasifikacija/Clanovi.h"

#include <utility>

namespace zorel {
namespace {

const QString kIzvorObracunPDV = QStringLiteral("BUS.ObracunPDV");

using klasifikacija::broj;
using klasifikacija::ceo;
using parametri::datum;
using parametri::tekst;

template <class T, class F>
T tiho(const char* clan, T podrazumevano, F&& f) {
    return klasifikacija::tiho(kIzvorObracunPDV, clan, podrazumevano, std::forward<F>(f));
}
template <class T, class F>
T prijavi(const char* clan, T podrazumevano, F&& f) {
    return klasifikacija::prijavi(kIzvorObracunPDV, clan, podrazumevano, std::forward<F>(f));
}

modOpsti::ListaParametara zaglavlje(modOpsti::ListaParametara l, int redBr, const QString& brDok,
                                    const QDateTime& od, const QDateTime& doDatuma,
                                    const QDateTime& obracun, const QString& napomena) {
    l << ceo("@RedBr", redBr) << tekst("@BrDok", 20, brDok, AdoTip::adVarWChar)
      << datum("@DatumOd", od) << datum("@DatumDo", doDatuma) << datum("@DatumObracuna", obracun)
      << tekst("@Napomena", 300, napomena, AdoTip::adVarWChar);
    return l;
}
modOpsti::ListaParametara stavka(modOpsti::ListaParametara l, int redBr, const QString& dokument,
                                 const QString& element, double osnovica, double porez) {
    l << ceo("@RedBr", redBr) << tekst("@Dokument", 10, dokument, AdoTip::adVarChar)
      << tekst("@Element", 100, element, AdoTip::adVarChar) << broj("@Osnovica", osnovica)
      << broj("@Porez", porez);
    return l;
}

}  // namespace

clsObracunPDV::~clsObracunPDV() = default;

bool clsObracunPDV::Brisi(int lngZopId) {
    return tiho("Brisi", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Zag_Obr_PDV_Brisi"), {ceo("@ZopId", lngZopId)});
    });
}

int clsObracunPDV::Dodaj(int lngRedBr, const QString& strBrDok, const QDateTime& datOd,
                         const QDateTime& datDo, const QDateTime& datObracuna,
                         const QString& strNapomena) {
    return prijavi("Dodaj", 0, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Zag_Obr_PDV_Dodaj"),
                                       zaglavlje({parametri::firma()}, lngRedBr, strBrDok, datOd,
                                                 datDo, datObracuna, strNapomena));
    });
}

bool clsObracunPDV::Izmeni(int lngZopId, int lngRedBr, const QString& strBrDok,
                           const QDateTime& datOd, const QDateTime& datDo,
                           const QDateTime& datObracuna, const QString& strNapomena) {
    return prijavi("Izmeni", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Zag_Obr_PDV_Izmeni"),
                          zaglavlje({ceo("@ZopId", lngZopId)}, lngRedBr, strBrDok, datOd, datDo,
                                    datObracuna, strNapomena));
    });
}

void clsObracunPDV::Izlistaj() {
    tiho("Izlistaj", 0, [&] {
        RecordSet rs =
            dba_.RunSPReturnRS(QStringLiteral("s_Zag_Obr_PDV_Lista"), {parametri::firma()});
        if (rs.IsOpen()) rsZlista = std::move(rs);
        return 0;
    });
}

void clsObracunPDV::Vidi(int lngZopId) {
    tiho("Vidi", 0, [&] {
        RecordSet rs =
            dba_.RunSPReturnRS(QStringLiteral("s_Zag_Obr_PDV_Vidi"), {ceo("@ZopId", lngZopId)});
        if (rs.IsOpen()) rsZJedno = std::move(rs);
        return 0;
    });
}

bool clsObracunPDV::BrisiStavku(int lngSopId) {
    return tiho("BrisiStavku", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Stv_Obr_PDV_Brisi"), {ceo("@SopId", lngSopId)});
    });
}

int clsObracunPDV::DodajStavku(int lngZopId, int lngRedBr, const QString& strDokument,
                               const QString& strElement, double dblOsnovica, double dblPorez) {
    return prijavi("Dodaj", 0, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Stv_Obr_PDV_Dodaj"),
                                       stavka({ceo("@ZopId", lngZopId)}, lngRedBr, strDokument,
                                              strElement, dblOsnovica, dblPorez));
    });
}

bool clsObracunPDV::IzmeniStavku(int lngSopId, int lngRedBr, const QString& strDokument,
                                 const QString& strElement, double dblOsnovica, double dblPorez) {
    return prijavi("Izmeni", false, [&] {
        VidiStavku(lngSopId);
        return dba_.RunSP(QStringLiteral("s_Stv_Obr_PDV_Izmeni"),
                          stavka({ceo("@SopId", lngSopId)}, lngRedBr, strDokument, strElement,
                                 dblOsnovica, dblPorez));
    });
}

void clsObracunPDV::IzlistajStavke(int lngZopId) {
    tiho("IzlistajStavke", 0, [&] {
        RecordSet rs =
            dba_.RunSPReturnRS(QStringLiteral("s_Stv_Obr_PDV_Lista"), {ceo("@ZopId", lngZopId)});
        if (rs.IsOpen()) rsSlista = std::move(rs);
        return 0;
    });
}

void clsObracunPDV::VidiStavku(int lngSopId) {
    tiho("VidiStavku", 0, [&] {
        RecordSet rs =
            dba_.RunSPReturnRS(QStringLiteral("s_Stv_Obr_PDV_Vidi"), {ceo("@SopId", lngSopId)});
        if (rs.IsOpen()) rsSJedno = std::move(rs);
        return 0;
    });
}

bool clsObracunPDV::NapraviStavke(int lngZopId) {
    return tiho("NapraviStavke", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Zag_Obr_PDV_Napravi_Stavke"),
                          {ceo("@ZopId", lngZopId)});
    });
}

bool clsObracunPDV::NapuniPrijavu(int lngZopId) {
    return tiho("NapuniPrijavu", false, [&] {
        RecordSet rs = dba_.RunSPReturnRS(QStringLiteral("s_Zag_Obr_PDV_Napuni_Prijavu"),
                                          {ceo("@ZopId", lngZopId)});
        if (!rs.IsOpen()) return false;
        rsPrijava = std::move(rs);
        return true;
    });
}

}  // namespace zorel
