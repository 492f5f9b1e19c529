#include "masterdata/partneri/clsPravnaLica_DAL.h"

#include "core/modOpsti.h"
#include "data/Sesija.h"

namespace zorel {
namespace {

using modOpsti::NapraviParametar;
using Lista = DBAccess::Lista;
const QString kIzvor = QStringLiteral("DAL.PravnaLica");

modOpsti::Parametar id(const char* ime, int vrednost) {
    return NapraviParametar(QLatin1String(ime), AdoTip::adInteger, 4, vrednost);
}
modOpsti::Parametar tekst(const char* ime, int velicina, const QString& vrednost) {
    return NapraviParametar(QLatin1String(ime), AdoTip::adVarWChar, velicina, vrednost);
}
modOpsti::Parametar logicki(const char* ime, bool vrednost) {
    return NapraviParametar(QLatin1String(ime), AdoTip::adBoolean, 1, vrednost);
}
modOpsti::Parametar broj(const char* ime, double vrednost) {
    return NapraviParametar(QLatin1String(ime), AdoTip::adDouble, 8, vrednost);
}
modOpsti::Parametar datum(const char* ime, const QDateTime& vrednost) {
    return NapraviParametar(QLatin1String(ime), AdoTip::adDate, 8,
                            vrednost.isValid() ? QVariant(vrednost) : QVariant(QDateTime()));
}

// The 37 values in the order of s_PL_Dodaj; s_PL_Izmeni passes @AdrId before @PovezanoPL.
Lista parametri(const clsPravnaLica_DAL::Zapis& z, const QString& kucniBroj, bool izmena) {
    Lista l = {tekst("@Sifra", 5, z.strSifra),
               tekst("@StaraSifra", 100, z.strStaraSifra),
               tekst("@Naziv", 150, z.strNaziv),
               tekst("@NazivPun", 300, z.strNazivPun),
               tekst("@Adresa", 150, z.strAdresa),
               tekst("@Ulica", 100, z.strUlica),
               tekst("@KucniBroj", 10, kucniBroj),
               tekst("@Sprat", 5, z.strSprat),
               tekst("@BrojStana", 10, z.strBrojStana),
               tekst("@MaticniBroj", 20, z.strMaticniBroj),
               tekst("@RegistarskiBroj", 20, z.strRegistarskiBroj),
               tekst("@SifraDelatnosti", 15, z.strSifraDelatnosti),
               tekst("@PIB", 50, z.strPIB),
               tekst("@PDVBroj", 20, z.strPDV),
               tekst("@Email", 100, z.strEmail),
               tekst("@Web", 255, z.strWeb),
               tekst("@Napomena", 500, z.strNapomena),
               id("@VplId", z.lngVplId),
               id("@VprId", z.lngVprId),
               id("@TplId", z.lngTplId),
               id("@MesId", z.lngMesId),
               id("@OpsId", z.lngOpsId),
               id("@SplId", z.lngSplId),
               logicki("@PDV", z.blnPDV),
               logicki("@PoslovniPartner", z.blnPoslovniPartner),
               tekst("@KontaktOsoba", 100, z.strKontaktOsoba),
               datum("@DatumOsnivanja", z.dtDatumOsnivanja),
               datum("@DatumRegistracije", z.dtDatumRegistracije),
               tekst("@BrojRegistracije", 30, z.strBrojRegistracije),
               broj("@OsnivackiUlog", z.dblOsnivackiUlog),
               id("@KorId", z.lngKorId)};
    if (izmena)
        l << id("@AdrId", z.lngAdrId) << logicki("@PovezanoPL", z.blnPovezanoPL);
    else
        l << logicki("@PovezanoPL", z.blnPovezanoPL) << id("@AdrId", z.lngAdrId);
    l << broj("@Rabat", z.dblRabat) << tekst("@Swift", 70, z.strSwift)
      << id("@RokPlacanja", z.lngRokPlacanja) << tekst("@RegBrZdrOs", 30, z.strRegBrZdrOs);
    return l;
}

// A record-set member: failures are ignored and give an empty record set.
template <class F>
RecordSet skup(const char* clan, F&& f) {
    try {
        return f();
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, QLatin1String(clan));
        return RecordSet();
    }
}

// A scalar member: failures are reported and give 0.
template <class F>
int skalar(const char* clan, F&& f) {
    try {
        return f();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, QLatin1String(clan));
        return 0;
    }
}

}  // namespace

RecordSet clsPravnaLica_DAL::IzlistajVrste() {
    return skup("IzlistajVrste",
                [&] { return dba_.RunSPReturnRS(QStringLiteral("s_PL_Lista_Vrste")); });
}

RecordSet clsPravnaLica_DAL::IzlistajPodvrste(int lngVplId) {
    return skup("IzlistajPodVrste", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_PL_Lista_PodVrste"), {id("@VplId", lngVplId)});
    });
}

RecordSet clsPravnaLica_DAL::Izlistaj_Sa_TR(bool blnBanka) {
    return skup("Izlistaj", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_PL_Lista_Sa_TR"),
                                  {logicki("@Banka", blnBanka)});
    });
}

RecordSet clsPravnaLica_DAL::Izlistaj(bool blnBanka) {
    return skup("Izlistaj", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_PL_Lista"), {logicki("@Banka", blnBanka)});
    });
}

RecordSet clsPravnaLica_DAL::IzlistajDomace() {
    return skup("IzlistajDomace",
                [&] { return dba_.RunSPReturnRS(QStringLiteral("s_PL_Lista_Domacih")); });
}

RecordSet clsPravnaLica_DAL::IzlistajInostrane() {
    return skup("IzlistajInostrane",
                [&] { return dba_.RunSPReturnRS(QStringLiteral("s_PL_Lista_Inostranih")); });
}

RecordSet clsPravnaLica_DAL::IzlistajInostraneBanke() {
    return skup("IzlistajInostraneBanke",
                [&] { return dba_.RunSPReturnRS(QStringLiteral("s_PL_Lista_Inostranih_Banaka")); });
}

RecordSet clsPravnaLica_DAL::IzlistajAdresar() {
    return skup("IzlistajAdresar",
                [&] { return dba_.RunSPReturnRS(QStringLiteral("s_PLFL_Adresar")); });
}

RecordSet clsPravnaLica_DAL::IzlistajZaIOS(const QString& strTip) {
    return skup("IzlistajZaIOS", [&] {
        return dba_.RunSPReturnRS(
            QStringLiteral("s_PL_Lista_Za_IOS"),
            {id("@KomId", sesija().lngKomId),
             NapraviParametar(QStringLiteral("@Tip"), AdoTip::adVarChar, 15, strTip)});
    });
}

RecordSet clsPravnaLica_DAL::Vidi(int lngPlId) {
    return skup("Vidi", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_PL_Vidi"), {id("@PlId", lngPlId)});
    });
}

int clsPravnaLica_DAL::Dodaj(const Zapis& z) {
    return skalar("Dodaj", [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_PL_Dodaj"),
                                       parametri(z, z.strKucniBroj.left(10), false));
    });
}

bool clsPravnaLica_DAL::Izmeni(int lngPlId, const Zapis& z) {
    return skalar("Izmeni", [&] {
               Lista l = parametri(z, z.strKucniBroj, true);
               l.prepend(id("@PlId", lngPlId));
               return dba_.RunSP(QStringLiteral("s_PL_Izmeni"), l) ? 1 : 0;
           }) != 0;
}

bool clsPravnaLica_DAL::Brisi(int lngPlId) {
    try {
        return dba_.RunSP(QStringLiteral("s_PL_Brisi"), {id("@PlId", lngPlId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("Delete"));
        return false;
    }
}

RecordSet clsPravnaLica_DAL::Izlistaj_PLFL_Sa_TR() {
    return skup("Izlistaj_PLFL_Sa_TR",
                [&] { return dba_.RunSPReturnRS(QStringLiteral("s_PLFL_Lista_Sa_TR")); });
}

RecordSet clsPravnaLica_DAL::Izlistaj_PLFL(int bytIno) {
    return skup("Izlistaj_PLFL", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_PLFL_Lista"), {id("@Ino", bytIno)});
    });
}

int clsPravnaLica_DAL::DodajVlasnika(int lngPlId, int lngFlId, int lngRedBr) {
    return skalar("DodajVlasnika", [&] {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Vlasnici_Dodaj"),
            {id("@PlId", lngPlId), id("@FlId", lngFlId), id("@RedBr", lngRedBr)});
    });
}

RecordSet clsPravnaLica_DAL::IzlistajVlasnike(int lngPlId) {
    return skup("IzlistajVlasnike", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Vlasnici_Lista"), {id("@PlId", lngPlId)});
    });
}

bool clsPravnaLica_DAL::BrisiVlasnika(int lngVlId) {
    try {
        return dba_.RunSP(QStringLiteral("s_Vlasnici_Brisi"), {id("@VlId", lngVlId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("BrisiVlasnika"));
        return false;
    }
}

RecordSet clsPravnaLica_DAL::IzlistajTipove() {
    return skup("IzlistajTipove",
                [&] { return dba_.RunSPReturnRS(QStringLiteral("s_Tipovi_Pravnih_Lica_Lista")); });
}

RecordSet clsPravnaLica_DAL::VidiTip(int lngTplId) {
    return skup("VidiTip", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Tipovi_Pravnih_Lica_Vidi"),
                                  {id("@TplId", lngTplId)});
    });
}

int clsPravnaLica_DAL::DodajTip(const QString& strNaziv, const QString& strOznaka) {
    return skalar("DodajTip", [&] {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Tipovi_Pravnih_Lica_Dodaj"),
            {tekst("@Naziv", 150, strNaziv), tekst("@Oznaka", 15, strOznaka)});
    });
}

bool clsPravnaLica_DAL::IzmeniTip(int lngTplId, const QString& strNaziv, const QString& strOznaka) {
    return skalar("IzmeniTip", [&] {
               return dba_.RunSP(QStringLiteral("s_Tipovi_Pravnih_Lica_Izmeni"),
                                 {id("@TplId", lngTplId), tekst("@Naziv", 150, strNaziv),
                                  tekst("@Oznaka", 15, strOznaka)})
                          ? 1
                          : 0;
           }) != 0;
}

bool clsPravnaLica_DAL::BrisiTip(int lngTplId) {
    try {
        return dba_.RunSP(QStringLiteral("s_Tipovi_Pravnih_Lica_Brisi"), {id("@TplId", lngTplId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("BrisiTip"));
        return false;
    }
}

}  // namespace zorel
