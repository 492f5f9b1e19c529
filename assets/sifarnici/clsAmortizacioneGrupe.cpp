/*
 * Runs two code lists, depreciation groups and asset statuses, through one pattern: cls_, bound to
 * its list's declaration, does the ordinary work, and the record sets it fetched are then copied
 * into the public rsLista and rsJedno. Values to be saved are first gathered in a map keyed by
 * column name. Calls meant for the transfer database go round cls_ and run the stored procedure
 * through dba_, with parameters for an added row still built from the same declaration.
 */
#include "assets/sifarnici/clsAmortizacioneGrupe.h"

#include "assets/sifarnici/Sifarnici.h"
#include "core/Parametri.h"
#include "core/PoziviClana.h"

namespace zorel {

using namespace parametri;

namespace {

const QString kIzvorGrupa = QStringLiteral("Amortizacione_Grupe");
const QString kIzvorStatusa = QStringLiteral("DAL.Status_OS");

// Dodaj and Izmeni both build their values here, so an added and a changed group carry the same
// columns. The keys must match the declaration's column names; the row's own id is left out and
// goes separately.
QVariantMap grupa(int vaId, int konId, int konIdIspravke, const QString& sifra,
                  const QString& naziv, double stopa) {
    return {{QStringLiteral("Va_Id"), vaId},
            {QStringLiteral("Kon_Id"), konId},
            {QStringLiteral("Kon_Id_Ispravke"), konIdIspravke},
            {QStringLiteral("Amgr_Sifra"), sifra},
            {QStringLiteral("Amgr_Naziv"), naziv},
            {QStringLiteral("Amgr_Stopa_Amortizacije"), stopa}};
}

// The four flags are adjacent bools, so two swapped at a call compile without a word and land in
// each other's columns.
QVariantMap status(const QString& sifra, const QString& naziv, bool amortizacija,
                   bool revalorizacija, bool aktivno, bool popis) {
    return {{QStringLiteral("Stos_Sifra"), sifra},
            {QStringLiteral("Stos_Naziv"), naziv},
            {QStringLiteral("Stos_Amortizacija"), amortizacija},
            {QStringLiteral("Stos_Revalorizacija"), revalorizacija},
            {QStringLiteral("Stos_Aktivno"), aktivno},
            {QStringLiteral("Stos_Popis"), popis}};
}

}  // namespace

clsAmortizacioneGrupe::clsAmortizacioneGrupe() : cls_(assets::kAmortizacioneGrupe) {}

void clsAmortizacioneGrupe::Izlistaj() {
    cls_.Izlistaj();
    // Callers read this object's copy, not cls_'s; without the assignment they would still see the
    // list from before the call.
    rsLista = cls_.rsLista;
}

void clsAmortizacioneGrupe::Vidi(int lngAmgrId) {
    cls_.Vidi(lngAmgrId);
    rsJedno = cls_.rsJedno;
}

int clsAmortizacioneGrupe::Dodaj(int lngVaId, int lngKonId, int lngKonIdIspravke,
                                 const QString& strSifra, const QString& strNaziv,
                                 double dblStopaAmortizacije, bool blnPrenos) {
    const QVariantMap v =
        grupa(lngVaId, lngKonId, lngKonIdIspravke, strSifra, strNaziv, dblStopaAmortizacije);
    // Only the ordinary path can use cls_; the transfer path names the procedure itself, but takes
    // its parameters from the declaration, so a column added there reaches both.
    if (!blnPrenos) return cls_.Dodaj(v);
    return modOpsti::Prijavljeno(kIzvorGrupa, "Dodaj", 0, [&] {
        return dba_.RunSPReturnIntegerZaPrenos(
            QStringLiteral("s_Amortizacione_Grupe_Dodaj"),
            sifarnici::parametriSnimanja(assets::kAmortizacioneGrupe, v));
    });
}

bool clsAmortizacioneGrupe::Izmeni(int lngAmgrId, int lngVaId, int lngKonId, int lngKonIdIspravke,
                                   const QString& strSifra, const QString& strNaziv,
                                   double dblStopaAmortizacije) {
    return cls_.Izmeni(lngAmgrId, grupa(lngVaId, lngKonId, lngKonIdIspravke, strSifra, strNaziv,
                                        dblStopaAmortizacije));
}

bool clsAmortizacioneGrupe::Brisi(int lngAmgrId) { return cls_.Brisi(lngAmgrId); }

int clsAmortizacioneGrupe::NadjiPoSifri(const QString& strSifra, bool blnPrenos) {
    const DBAccess::Lista l{tekst(QStringLiteral("@Sifra"), 20, strSifra)};
    const QString ime = QStringLiteral("s_Amortizacione_Grupe_Nadji_Po_Sifri");
    // An error gives 0, which also counts as below 1: the result alone does not tell a failed call
    // from a code that no group has.
    return modOpsti::Prijavljeno(kIzvorGrupa, "NadjiPoSifri", 0, [&] {
        return blnPrenos ? dba_.RunSPReturnIntegerZaPrenos(ime, l)
                         : dba_.RunSPReturnInteger(ime, l);
    });
}

bool clsAmortizacioneGrupe::IzmeniSifru(int lngAmgrId, const QString& strSifra) {
    return modOpsti::Tiho(kIzvorGrupa, "IzmeniSifru", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Amortizacione_Grupe_Izmeni_Sifru"),
                          {ceo(QStringLiteral("@AmgrId"), lngAmgrId),
                           tekst(QStringLiteral("@Sifra"), 20, strSifra)});
    });
}

clsStatus_OS::clsStatus_OS() : cls_(assets::kStatusOS) {}

void clsStatus_OS::Izlistaj() {
    cls_.Izlistaj();
    rsLista = cls_.rsLista;
}

void clsStatus_OS::IzlistajNaUdaljenomServeru() {
    // The present rsLista is passed as the value to fall back on. The ids listed here are the
    // transfer database's, so they do not belong in Vidi, Izmeni or Brisi, which go through cls_.
    rsLista = modOpsti::Tiho(kIzvorStatusa, "IzlistajNaUdaljenomServeru", rsLista, [&] {
        return dba_.RunSPReturnRSZaPrenos(QStringLiteral("s_Status_OS_Lista"));
    });
}

void clsStatus_OS::Vidi(int lngStosId) {
    cls_.Vidi(lngStosId);
    rsJedno = cls_.rsJedno;
}

int clsStatus_OS::Dodaj(const QString& strSifra, const QString& strNaziv, bool blnAmortizacija,
                        bool blnRevalorizacija, bool blnAktivno, bool blnPopis,
                        bool blnNaUdaljenom) {
    const QVariantMap v =
        status(strSifra, strNaziv, blnAmortizacija, blnRevalorizacija, blnAktivno, blnPopis);
    // The flag decides which database the new id belongs to; the values are the same map either
    // way.
    if (!blnNaUdaljenom) return cls_.Dodaj(v);
    return modOpsti::Prijavljeno(kIzvorStatusa, "Dodaj", 0, [&] {
        return dba_.RunSPReturnIntegerZaPrenos(QStringLiteral("s_Status_OS_Dodaj"),
                                               sifarnici::parametriSnimanja(assets::kStatusOS, v));
    });
}

bool clsStatus_OS::Izmeni(int lngStosId, const QString& strSifra, const QString& strNaziv,
                          bool blnAmortizacija, bool blnRevalorizacija, bool blnAktivno,
                          bool blnPopis) {
    return cls_.Izmeni(lngStosId, status(strSifra, strNaziv, blnAmortizacija, blnRevalorizacija,
                                         blnAktivno, blnPopis));
}

bool clsStatus_OS::Brisi(int lngStosId) { return cls_.Brisi(lngStosId); }

}  // namespace zorel
