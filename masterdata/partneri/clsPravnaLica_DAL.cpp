#include "masterdata/partneri/clsPravnaLica_DAL.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"

namespace zorel {
namespace {

using parametri::ceo;
using parametri::logicki;
using parametri::tekstBezSecenja;

using Lista = DBAccess::Lista;
const QString kIzvor = QStringLiteral("DAL.PravnaLica");

// The values as they are, in the order of s_PL_Dodaj; s_PL_Izmeni passes @AdrId before
// @PovezanoPL.
Lista parametriLica(const PravnoLice& z, bool izmena) {
    Lista l = zapis::parametri(z, kPravnoLice, zapis::Secenje::Ne);
    if (izmena) {
        int adr = 0, povezano = 0;
        for (int i = 0; i < l.size(); ++i) {
            if (l[i].ime == QLatin1String("@AdrId")) adr = i;
            if (l[i].ime == QLatin1String("@PovezanoPL")) povezano = i;
        }
        l.swapItemsAt(adr, povezano);
    }
    return l;
}

// A record-set member: failures are ignored and give an empty record set.
template <class F>
RecordSet skup(const char* clan, F&& f) {
    return modOpsti::Tiho(kIzvor, clan, RecordSet(), std::forward<F>(f));
}

// A scalar member: failures are reported and give 0.
template <class F>
int skalar(const char* clan, F&& f) {
    return modOpsti::Prijavljeno(kIzvor, clan, 0, std::forward<F>(f));
}

}  // namespace

RecordSet clsPravnaLica_DAL::IzlistajVrste() {
    return skup("IzlistajVrste",
                [&] { return dba_.RunSPReturnRS(QStringLiteral("s_PL_Lista_Vrste")); });
}

RecordSet clsPravnaLica_DAL::IzlistajPodvrste(int lngVplId) {
    return skup("IzlistajPodVrste", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_PL_Lista_PodVrste"), {ceo("@VplId", lngVplId)});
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
        return dba_.RunSPReturnRS(QStringLiteral("s_PL_Lista_Za_IOS"),
                                  {parametri::firma(), parametri::tekstBezSecenja(
                                                           "@Tip", 15, strTip, AdoTip::adVarChar)});
    });
}

RecordSet clsPravnaLica_DAL::Vidi(int lngPlId) {
    return skup("Vidi", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_PL_Vidi"), {ceo("@PlId", lngPlId)});
    });
}

int clsPravnaLica_DAL::Dodaj(const PravnoLice& z) {
    PravnoLice pl = z;
    pl.strKucniBroj = z.strKucniBroj.left(10);
    return skalar("Dodaj", [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_PL_Dodaj"), parametriLica(pl, false));
    });
}

bool clsPravnaLica_DAL::Izmeni(int lngPlId, const PravnoLice& z) {
    return skalar("Izmeni", [&] {
               Lista l = parametriLica(z, true);
               l.prepend(ceo("@PlId", lngPlId));
               return dba_.RunSP(QStringLiteral("s_PL_Izmeni"), l) ? 1 : 0;
           }) != 0;
}

bool clsPravnaLica_DAL::Brisi(int lngPlId) {
    try {
        return dba_.RunSP(QStringLiteral("s_PL_Brisi"), {ceo("@PlId", lngPlId)});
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
        return dba_.RunSPReturnRS(QStringLiteral("s_PLFL_Lista"), {ceo("@Ino", bytIno)});
    });
}

int clsPravnaLica_DAL::DodajVlasnika(int lngPlId, int lngFlId, int lngRedBr) {
    return skalar("DodajVlasnika", [&] {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Vlasnici_Dodaj"),
            {ceo("@PlId", lngPlId), ceo("@FlId", lngFlId), ceo("@RedBr", lngRedBr)});
    });
}

RecordSet clsPravnaLica_DAL::IzlistajVlasnike(int lngPlId) {
    return skup("IzlistajVlasnike", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Vlasnici_Lista"), {ceo("@PlId", lngPlId)});
    });
}

bool clsPravnaLica_DAL::BrisiVlasnika(int lngVlId) {
    try {
        return dba_.RunSP(QStringLiteral("s_Vlasnici_Brisi"), {ceo("@VlId", lngVlId)});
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
                                  {ceo("@TplId", lngTplId)});
    });
}

int clsPravnaLica_DAL::DodajTip(const QString& strNaziv, const QString& strOznaka) {
    return skalar("DodajTip", [&] {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Tipovi_Pravnih_Lica_Dodaj"),
            {tekstBezSecenja("@Naziv", 150, strNaziv), tekstBezSecenja("@Oznaka", 15, strOznaka)});
    });
}

bool clsPravnaLica_DAL::IzmeniTip(int lngTplId, const QString& strNaziv, const QString& strOznaka) {
    return skalar("IzmeniTip", [&] {
               return dba_.RunSP(QStringLiteral("s_Tipovi_Pravnih_Lica_Izmeni"),
                                 {ceo("@TplId", lngTplId), tekstBezSecenja("@Naziv", 150, strNaziv),
                                  tekstBezSecenja("@Oznaka", 15, strOznaka)})
                          ? 1
                          : 0;
           }) != 0;
}

bool clsPravnaLica_DAL::BrisiTip(int lngTplId) {
    try {
        return dba_.RunSP(QStringLiteral("s_Tipovi_Pravnih_Lica_Brisi"), {ceo("@TplId", lngTplId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("BrisiTip"));
        return false;
    }
}

}  // namespace zorel
