/*
 * Runs one stored procedure per method for phones, phone types and e-mail addresses. The
 * parameters are packed by the small helpers of the kontakti namespace, and the call runs inside
 * tiho or prijavi, which settle what becomes of an error. Rows land in the public record sets, so
 * a caller first calls the listing or viewing method and then reads the matching set. One
 * DBAccess, created at the first call, serves the object until it is destroyed.
 */
#include "masterdata/kontakti/clsTelefoni.h"

#include "core/modStandardneFunkcije.h"
#include "masterdata/kontakti/Clanovi.h"

namespace zorel {
namespace {
using namespace kontakti;
const QString kIzvorTelefoni = QStringLiteral("DAL.Telefoni");
}  // namespace

// The access object goes first, then the five record sets are closed. A record set added to the
// class needs its place in this list too.
clsTelefoni::~clsTelefoni() {
    dba_.reset();
    for (RecordSet* rs : {&rsLista, &rsJedan, &rsTipovi, &rsEPoste, &rsEPosta})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

// Creates the access object at first use and returns the same one afterwards. The methods call it
// inside their lambdas, so an exception while creating it is handled like one from the procedure.
DBAccess& clsTelefoni::dba() {
    if (!dba_) dba_ = std::make_unique<DBAccess>();
    return *dba_;
}

void clsTelefoni::IzlistajTipove() {
    tiho(kIzvorTelefoni, "IzlistajTipove",
         [&] { rsTipovi = dba().RunSPReturnRS(QStringLiteral("s_Telefoni_Lista_Tipovi")); });
}

// The assignment is reached only when the call returns; if it throws, rsLista keeps the rows of
// the earlier listing.
void clsTelefoni::Izlistaj(int plId, int flId) {
    tiho(kIzvorTelefoni, "Izlistaj", [&] {
        rsLista = dba().RunSPReturnRS(QStringLiteral("s_Telefoni_Lista"),
                                      {ceo("@PlId", plId), ceo("@FlId", flId)});
    });
}

// Fills the same rsLista as Izlistaj, so each of the two replaces the other's rows.
void clsTelefoni::IzlistajPravnaLica() {
    tiho(kIzvorTelefoni, "IzlistajPravnaLica",
         [&] { rsLista = dba().RunSPReturnRS(QStringLiteral("s_Telefoni_Lista_Pravnih_Lica")); });
}

void clsTelefoni::Vidi(int telId) {
    tiho(kIzvorTelefoni, "Vidi", [&] {
        rsJedan = dba().RunSPReturnRS(QStringLiteral("s_Telefoni_Vidi"), {ceo("@TelId", telId)});
    });
}

int clsTelefoni::Dodaj(int ttId, int plId, int flId, const QString& broj, const QString& napomena,
                       int flIdKontaktOsoba) {
    return prijavi<int>(kIzvorTelefoni, "Dodaj", [&] {
        // The widths 50 and 70 are also those to which s_Telefoni_Dodaj cuts the texts; change
        // them in both places.
        return dba().RunSPReturnInteger(
            QStringLiteral("s_Telefoni_Dodaj"),
            {ceo("@TtId", ttId), ceo("@PlId", plId), ceo("@FlId", flId),
             ceo("@FlIdKontaktOsoba", flIdKontaktOsoba), tekst("@Broj", 50, broj),
             tekst("@Napomena", 70, napomena)});
    });
}

// The owner is not among the arguments: a change leaves the phone with its partner or person. The
// other values are all written, so pass the current ones for whatever should stay.
bool clsTelefoni::Izmeni(int telId, int ttId, const QString& broj, const QString& napomena,
                         bool zaStampu, int flIdKontaktOsoba) {
    return prijavi<bool>(kIzvorTelefoni, "Izmeni", [&] {
        return dba().RunSP(QStringLiteral("s_Telefoni_Izmeni"),
                           {ceo("@TelId", telId), ceo("@TtId", ttId),
                            ceo("@FlIdKontaktOsoba", flIdKontaktOsoba), tekst("@Broj", 50, broj),
                            tekst("@Napomena", 70, napomena), logicki("@ZaStampu", zaStampu)});
    });
}

bool clsTelefoni::Brisi(int telId) {
    // Stays false when the call throws, since the assignment inside the lambda is then skipped.
    bool ok = false;
    tiho(kIzvorTelefoni, "Brisi",
         [&] { ok = dba().RunSP(QStringLiteral("s_Telefoni_Brisi"), {ceo("@TelId", telId)}); });
    return ok;
}

// Addresses have record sets of their own, so listing them leaves the phones in rsLista as they
// are.
void clsTelefoni::IzlistajEPoste(int plId) {
    tiho(kIzvorTelefoni, "IzlistajEPoste", [&] {
        rsEPoste = dba().RunSPReturnRS(QStringLiteral("s_E_Posta_Lista"), {ceo("@PlId", plId)});
    });
}

void clsTelefoni::VidiEPostu(int epId) {
    tiho(kIzvorTelefoni, "VidiEPostu", [&] {
        rsEPosta = dba().RunSPReturnRS(QStringLiteral("s_E_Posta_Vidi"), {ceo("@EpId", epId)});
    });
}

// Unlike a new phone, a new address takes its print flag from the caller.
int clsTelefoni::DodajEPostu(int plId, int ojId, const QString& adresa, const QString& napomena,
                             bool zaStampu) {
    return prijavi<int>(kIzvorTelefoni, "DodajEPostu", [&] {
        return dba().RunSPReturnInteger(
            QStringLiteral("s_E_Posta_Dodaj"),
            {ceo("@PlId", plId), ceo("@OjId", ojId), tekst("@Adresa", 250, adresa),
             tekst("@Napomena", 250, napomena), logicki("@ZaStampu", zaStampu)});
    });
}

bool clsTelefoni::IzmeniEPostu(int epId, int ojId, const QString& adresa, const QString& napomena,
                               bool zaStampu) {
    return prijavi<bool>(kIzvorTelefoni, "IzmeniEPostu", [&] {
        return dba().RunSP(QStringLiteral("s_E_Posta_Izmeni"),
                           {ceo("@EpId", epId), ceo("@OjId", ojId), tekst("@Adresa", 250, adresa),
                            tekst("@Napomena", 250, napomena), logicki("@ZaStampu", zaStampu)});
    });
}

bool clsTelefoni::BrisiEPostu(int epId) {
    bool ok = false;
    tiho(kIzvorTelefoni, "BrisiEPostu",
         [&] { ok = dba().RunSP(QStringLiteral("s_E_Posta_Brisi"), {ceo("@EpId", epId)}); });
    return ok;
}

}  // namespace zorel
