#include "payroll/obracuni/clsObracunPlata_DAL.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "data/Sesija.h"

namespace zorel {
namespace {

const QString kIzvorDal = QStringLiteral("DAL.Obracun plata");

RecordSet prazan() { return RecordSet(); }

// The run as the procedures store it: the active firm, the month's first day.
ObracunPlata zaUpis(ObracunPlata o) {
    o.komId = sesija().lngKomId;
    const QDate m = o.mesec.date();
    if (m.isValid()) o.mesec = QDate(m.year(), m.month(), 1).startOfDay();
    return o;
}

}  // namespace

DBAccess& clsObracunPlata_DAL::dba() {
    if (!dba_) dba_.emplace();
    return *dba_;
}

RecordSet clsObracunPlata_DAL::Izlistaj() {
    return modOpsti::Tiho(kIzvorDal, "Izlistaj", prazan(), [&] {
        return dba().RunSPReturnRS(QStringLiteral("s_Obracuni_Plata_Lista"), {parametri::firma()});
    });
}

RecordSet clsObracunPlata_DAL::Vidi(int lngOpId) {
    return modOpsti::Tiho(kIzvorDal, "Vidi", prazan(), [&] {
        return dba().RunSPReturnRS(QStringLiteral("s_Obracuni_Plata_Vidi"),
                                   {parametri::ceo("@OpId", lngOpId)});
    });
}

RecordSet clsObracunPlata_DAL::VidiNajnoviju() {
    return modOpsti::Tiho(kIzvorDal, "VidiNajnoviju", prazan(), [&] {
        return dba().RunSPReturnRS(QStringLiteral("s_Obracuni_Plata_Vidi_Najnoviju"),
                                   {parametri::firma()});
    });
}

int clsObracunPlata_DAL::Dodaj(const ObracunPlata& o) {
    return modOpsti::Prijavljeno(kIzvorDal, "Dodaj", 0, [&] {
        return dba().RunSPReturnInteger(QStringLiteral("s_Obracuni_Plata_Dodaj"),
                                        dokument::parametri(zaUpis(o), kObracunPlata, true));
    });
}

bool clsObracunPlata_DAL::Izmeni(int lngOpId, const ObracunPlata& o) {
    return modOpsti::Prijavljeno(kIzvorDal, "Izmeni", false, [&] {
        return dba().RunSP(
            QStringLiteral("s_Obracuni_Plata_Izmeni"),
            dokument::parametriIzmene(zaUpis(o), kObracunPlata, parametri::ceo("@OpId", lngOpId)));
    });
}

bool clsObracunPlata_DAL::Brisi(int lngOpId) {
    return modOpsti::Tiho(kIzvorDal, "Brisi", false, [&] {
        return dba().RunSP(QStringLiteral("s_Obracuni_Plata_Brisi"),
                           {parametri::ceo("@OpId", lngOpId)});
    });
}

RecordSet clsObracunPlata_DAL::IzlistajTOP() {
    return modOpsti::Tiho(kIzvorDal, "IzlistajTOP", prazan(),
                          [&] { return dba().RunSPReturnRS(QStringLiteral("s_TOP_Lista")); });
}

RecordSet clsObracunPlata_DAL::IzlistajNajmanjeZarade(int lngOpId) {
    return modOpsti::Tiho(kIzvorDal, "IzlistajNajmanjeZarade", prazan(), [&] {
        return dba().RunSPReturnRS(QStringLiteral("s_Najmanje_Zarade_Lista"),
                                   {parametri::ceo("@OpId", lngOpId)});
    });
}

bool clsObracunPlata_DAL::IzmeniNajmanjuZarade(int lngNzId, double dblIznos) {
    return modOpsti::Prijavljeno(kIzvorDal, "IzmeniNajmanjuZarade", false, [&] {
        return dba().RunSP(QStringLiteral("s_Najmanje_Zarade_Izmeni"),
                           {parametri::ceo("@NzId", lngNzId), parametri::broj("@Iznos", dblIznos)});
    });
}

double clsObracunPlata_DAL::DajProsecnuVrednostCasa(int lngOpId, int lngRadId) {
    return modOpsti::Tiho(kIzvorDal, "DajProsecnuVrednostCasa", -1.0, [&] {
        return dba().RunSPReturnDouble(
            QStringLiteral("s_Obracuni_Plata_Prosecna_Vrednost_Casa"),
            {parametri::ceo("@OpId", lngOpId), parametri::ceo("@RadId", lngRadId)});
    });
}

double clsObracunPlata_DAL::DajProsecnuVrednostCasaZaDrzavu(int lngOpId, int lngRadId) {
    return modOpsti::Tiho(kIzvorDal, "DajProsecnuVrednostCasaZaDrzavu", -1.0, [&] {
        return dba().RunSPReturnDouble(
            QStringLiteral("s_Obracuni_Plata_Prosecna_Vrednost_Casa_Za_Drzavu"),
            {parametri::ceo("@OpId", lngOpId), parametri::ceo("@RadId", lngRadId)});
    });
}

}  // namespace zorel
