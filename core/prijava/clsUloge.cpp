/*
 * Runs the role procedures through the object's one DBAccess and keeps their rows in the record
 * sets, or passes their result back. Reads go through modOpsti::CitajTiho, which gets the set to
 * fill, the builder of an empty set for the failure case and the call itself. Adding and changing
 * go through Prijavljeno and deleting through Tiho, each with the value to return after an error.
 * Deleting is the one action here that also drops the rights kept for the session.
 */
#include "core/prijava/clsUloge.h"
#include "core/Parametri.h"

#include "core/PoziviClana.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/clsPravaPristupa.h"

namespace zorel {
namespace {

using parametri::ceo;
using parametri::tekstBezSecenja;

const QString kIzvorUloge = QStringLiteral("BUS.Uloge");

PoljeDefinicija celoUloge(const char* ime) { return {QLatin1String(ime), AdoTip::adInteger, 4}; }

// Stands in for both the full list and the single role, so after an error rsLista and rsJedna
// still offer the same three columns to their readers.
RecordSet praznaLista() {
    return RecordSet::napravi({celoUloge("Ulo_Id"),
                               {QStringLiteral("Ulo_Sifra"), AdoTip::adVarWChar, 2},
                               {QStringLiteral("Ulo_NAZIV"), AdoTip::adVarWChar, 50}});
}
RecordSet praznaPoKorisniku() { return RecordSet::napravi({celoUloge("Ulo_Id")}); }

}  // namespace

clsUloge::~clsUloge() {
    // Pointers are listed so that the members themselves are closed and not copies of them.
    for (RecordSet* rs : {&rsLista, &rsJedna, &rsListaPoKorisniku})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

bool clsUloge::IzlistajPoKorisniku(int korId) {
    modOpsti::CitajTiho(kIzvorUloge, "IzlistajPoKorisniku", rsListaPoKorisniku, praznaPoKorisniku,
                        [&] {
                            return dba_.RunSPReturnRS(QStringLiteral("s_Uloge_Lista_Po_Korisniku"),
                                                      {ceo("@KorId", korId)});
                        });
    return false;
}

bool clsUloge::Izlistaj() {
    modOpsti::CitajTiho(kIzvorUloge, "Izlistaj", rsLista, praznaLista,
                        [&] { return dba_.RunSPReturnRS(QStringLiteral("s_Uloge_Lista")); });
    return false;
}

bool clsUloge::Vidi(int uloId) {
    modOpsti::CitajTiho(kIzvorUloge, "Vidi", rsJedna, praznaLista, [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Uloge_Vidi"), {ceo("@UloId", uloId)});
    });
    return false;
}

int clsUloge::Dodaj(const QString& sifra, const QString& naziv) {
    return modOpsti::Prijavljeno(kIzvorUloge, "Dodaj", 0, [&] {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Uloge_Dodaj"),
            {tekstBezSecenja("@Sifra", 2, sifra), tekstBezSecenja("@Naziv", 50, naziv)});
    });
}

bool clsUloge::Izmeni(int uloId, const QString& sifra, const QString& naziv) {
    return modOpsti::Prijavljeno(kIzvorUloge, "Izmeni", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Uloge_Izmeni"),
                          {ceo("@UloId", uloId), tekstBezSecenja("@Sifra", 2, sifra),
                           tekstBezSecenja("@Naziv", 50, naziv)});
    });
}

bool clsUloge::Brisi(int uloId) {
    // The result is held in a local so that the kept rights are dropped after the procedure has
    // run and before returning, also when it failed.
    const bool uspeh = modOpsti::Tiho(kIzvorUloge, "Brisi", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Uloge_Brisi"), {ceo("@UloId", uloId)});
    });
    // The role's members lose its rights.
    PravaSesije::Ponisti();
    return uspeh;
}

}  // namespace zorel
