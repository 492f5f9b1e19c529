#include "sales/otpremnice/clsOtpremnica.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/Sesija.h"

namespace zorel {

using namespace parametri;

namespace {
const QString kIzvorOtpremnica = QStringLiteral("BUS.Otpremnica");
}

bool clsOtpremnica::IzlistajZaFakturisanje(const QDate& od, const QDate& doDana) {
    try {
        rsZlista = dba_.RunSPReturnRS(QStringLiteral("s_Zi_Otp_Lista_Za_Fakturisanje"),
                                      {parametri::firma(), datum("@Od", QDateTime(od, QTime(0, 0))),
                                       datum("@Do", QDateTime(doDana.addDays(1), QTime(0, 0)))});
        return rsZlista.IsOpen();
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorOtpremnica, QStringLiteral("IzlistajZaFakturisanje"));
        return false;
    }
}

bool clsOtpremnica::IzlistajStavke(int lngZoId) {
    try {
        rsSlista = dba_.RunSPReturnRS(QStringLiteral("s_Si_Otp_Lista"), {ceo("@ZoId", lngZoId)});
        return rsSlista.IsOpen();
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorOtpremnica, QStringLiteral("IzlistajStavke"));
        rsSlista = RecordSet();
        return false;
    }
}

bool clsOtpremnica::IzlistajPoRacunu(int lngZirId, int lngPlId) {
    try {
        rsZlista = dba_.RunSPReturnRS(
            QStringLiteral("s_Zi_Otp_Lista_Po_Racunu"),
            {parametri::firma(), ceo("@ZlgIdNasLager", sesija().lngZlgIdNasLager),
             ceo("@PlId", lngPlId), ceo("@ZirId", lngZirId)});
        return rsZlista.IsOpen();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorOtpremnica, QStringLiteral("IzlistajPoRacunu"));
        rsZlista = RecordSet();
        return false;
    }
}

int clsOtpremnica::DodajStavku(int lngZoId, int lngRobId, int lngRedBr, const QString& strOpis,
                               double dblKolicina, double dblProsCen, double dblCena,
                               double dblRabat, int lngZnlId) {
    try {
        const int id = dba_.RunSPReturnInteger(
            QStringLiteral("s_Si_Otp_Dodaj"),
            {ceo("@ZoId", lngZoId), ceo("@RobId", lngRobId), ceo("@RedBr", lngRedBr),
             tekst("@Opis", 500, strOpis), broj("@Kolicina", dblKolicina),
             broj("@ProsCen", dblProsCen), broj("@Cena", dblCena), broj("@Rabat", dblRabat),
             ceo("@ZnlId", lngZnlId)});
        if (id <= 0)
            throw Greska(kIzvorOtpremnica,
                         QStringLiteral("Otpremnica je proknji`ena, stavka nije dodata."));
        return id;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorOtpremnica, QStringLiteral("DodajStavku"));
        return 0;
    }
}

void clsOtpremnica::PoveziSaRacunom(int lngZoId, int lngZirId) {
    if (!dba_.RunSP(QStringLiteral("s_Zi_Otp_Povezi_Sa_Racunom"),
                    {ceo("@ZoId", lngZoId), ceo("@ZirId", lngZirId)}))
        throw Greska(kIzvorOtpremnica, QStringLiteral("PoveziSaRacunom"));
}

}  // namespace zorel
