#include "masterdata/partneri/clsPravnaLica_BUS.h"

#include "core/modOpsti.h"

namespace zorel {
namespace {

using modOpsti::NapraviParametar;
const QString kIzvor = QStringLiteral("BUS.Pravna_Lica");

modOpsti::Parametar id(const char* ime, int vrednost) {
    return NapraviParametar(QLatin1String(ime), AdoTip::adInteger, 4, vrednost);
}
modOpsti::Parametar tekst(const char* ime, int velicina, const QString& vrednost) {
    return NapraviParametar(QLatin1String(ime), AdoTip::adVarWChar, velicina, vrednost);
}

template <class F>
bool tiho(const char* clan, F&& f) {
    try {
        return f();
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, QLatin1String(clan));
        return false;
    }
}

}  // namespace

bool clsPravnaLica_BUS::Vidi(int plId) {
    return tiho("Vidi", [&] {
        rsJedno = dba_.RunSPReturnRS(QStringLiteral("s_PL_Vidi"), {id("@PlId", plId)});
        return rsJedno.IsOpen();
    });
}

bool clsPravnaLica_BUS::Izlistaj() {
    return tiho("Izlistaj", [&] {
        rsLista = dba_.RunSPReturnRS(QStringLiteral("s_PL_Lista"));
        return rsLista.IsOpen();
    });
}

bool clsPravnaLica_BUS::IzlistajVlasnike(int plId) {
    return tiho("IzlistajVlasnike", [&] {
        rsVlasnici = dba_.RunSPReturnRS(QStringLiteral("s_Vlasnici_Lista"), {id("@PlId", plId)});
        return rsVlasnici.IsOpen();
    });
}

bool clsPravnaLica_BUS::IzlistajPoslovneJedinice(int plId) {
    return tiho("IzlistajPoslovneJedinice", [&] {
        rsPJLista =
            dba_.RunSPReturnRS(QStringLiteral("s_Poslovne_Jedinice_Lista"), {id("@PlId", plId)});
        return rsPJLista.IsOpen();
    });
}

bool clsPravnaLica_BUS::Izmeni(int plId, const PodaciPravnogLica& p) {
    try {
        int mesId = 0;
        if (!p.mesto.trimmed().isEmpty())
            mesId =
                dba_.RunSPReturnInteger(QStringLiteral("s_Mesta_Dodaj"),
                                        {tekst("@Naziv", 50, p.mesto.trimmed()),
                                         tekst("@PostanskiBroj", 15, p.postanskiBroj.trimmed())});
        return dba_.RunSP(
            QStringLiteral("s_PL_Izmeni"),
            {id("@PlId", plId), tekst("@Naziv", 150, p.naziv), tekst("@Adresa", 150, p.adresa),
             tekst("@MaticniBroj", 20, p.maticniBroj),
             tekst("@RegistarskiBroj", 20, p.registarskiBroj), tekst("@PIB", 50, p.pib),
             NapraviParametar(QStringLiteral("@PDV"), AdoTip::adBoolean, 1, p.pdv),
             id("@MesId", mesId), tekst("@KontaktOsoba", 100, p.kontaktOsoba),
             NapraviParametar(
                 QStringLiteral("@DatumRegistracije"), AdoTip::adDate, 8,
                 p.datumRegistracije.isValid() ? QVariant(p.datumRegistracije) : QVariant()),
             tekst("@BrojRegistracije", 30, p.brojRegistracije),
             NapraviParametar(QStringLiteral("@OsnivackiUlog"), AdoTip::adDouble, 8,
                              p.osnivackiUlog),
             tekst("@RegBrZdrOs", 30, p.regBrZdrOs)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, QStringLiteral("Izmeni"));
        return false;
    }
}

}  // namespace zorel
