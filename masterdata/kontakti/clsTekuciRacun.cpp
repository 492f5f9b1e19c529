/*
 * Runs the stored procedures for accounts and for the payee accounts of scheme lines. Each
 * procedure call is a lambda handed to tiho or prijavi, which decide whether an error is swallowed
 * or reported. Lists land in rsLista and single rows in rsJedan, and both kinds of account share
 * these two sets, so a caller has to use a result before the next such call on the same object. To
 * change an account, read it with Vidi, pass rsJedan through Racun::izReda, alter the fields and
 * call Izmeni.
 */
#include "masterdata/kontakti/clsTekuciRacun.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/kontakti/Clanovi.h"

namespace zorel {
namespace {
using namespace kontakti;
const QString kIzvorTekuciRacun = QStringLiteral("DAL.Tekuci_Racuni");

}  // namespace

clsTekuciRacun::Racun clsTekuciRacun::Racun::izReda(const RecordSet& red) {
    using namespace modStandardneFunkcije;
    // A column the set does not have gives an empty QVariant instead of being read, so sets with
    // fewer columns can be converted too. red must already stand on a row.
    const auto v = [&red](const char* ime) {
        return red.indeksPolja(QLatin1String(ime)) >= 0 ? red.value(QLatin1String(ime))
                                                        : QVariant();
    };
    Racun r;
    r.Tr_Id = int(DajBrojPolja0(v("Tr_Id")));
    r.Bank_Id = int(DajBrojPolja0(v("Bank_Id")));
    r.Tr_Broj = DajTekstPolja(v("Tr_Broj"));
    r.Tr_Knjizica = DajLogickoPolja(v("Tr_Knjizica"));
    r.Rad_Id = int(DajBrojPolja0(v("Rad_Id")));
    r.Tr_Za_Platu = DajLogickoPolja(v("Tr_Za_Platu"));
    r.Tr_PodRacun = DajLogickoPolja(v("Tr_PodRacun"));
    r.Tr_Posebna_Isplata = DajLogickoPolja(v("Tr_Posebna_Isplata"));
    r.Tr_Red_Br = int(DajBrojPolja0(v("Tr_Red_Br")));
    r.Tr_Iban = DajTekstPolja(v("Tr_Iban"));
    r.Tr_Swift = DajTekstPolja(v("Tr_Swift"));
    r.Tr_Za_Stampu = DajLogickoPolja(v("Tr_Za_Stampu"));
    return r;
}

clsTekuciRacun::~clsTekuciRacun() {
    dba_.reset();
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedan);
}

// Creates the DBAccess at the first call and reuses it afterwards. The members call this inside
// their lambdas, so an error here falls under the same rule as one in the procedure call.
DBAccess& clsTekuciRacun::dba() {
    if (!dba_) dba_ = std::make_unique<DBAccess>();
    return *dba_;
}

// An owner is either a partner or a person; the id that does not apply is passed as 0, as in
// Izlistaj(0, Fl_Id).
void clsTekuciRacun::Izlistaj(int plId, int flId) {
    tiho(kIzvorTekuciRacun, "Izlistaj", [&] {
        rsLista = dba().RunSPReturnRS(QStringLiteral("s_Tekuci_Racuni_Lista"),
                                      {ceo("@PlId", plId), ceo("@FlId", flId)});
    });
}

void clsTekuciRacun::Vidi(int trId) {
    tiho(kIzvorTekuciRacun, "Vidi", [&] {
        rsJedan = dba().RunSPReturnRS(QStringLiteral("s_Tekuci_Racuni_Vidi"), {ceo("@TrId", trId)});
    });
}

// Gives the new account's id, or 0 after a reported error. The number is cut to 30 characters
// here, so a 34-character number loses its last four.
int clsTekuciRacun::Dodaj(int bankId, int plId, int flId, const QString& broj, int radId) {
    return prijavi<int>(kIzvorTekuciRacun, "Dodaj", [&] {
        return dba().RunSPReturnInteger(
            QStringLiteral("s_Tekuci_Racuni_Dodaj"),
            {ceo("@BankId", bankId), ceo("@PlId", plId), ceo("@FlId", flId),
             tekst("@Broj", 30, broj.left(30)), ceo("@RadId", radId)});
    });
}

// The number is passed uncut, so the caller has to keep it within 30 characters. There is no owner
// parameter: this call cannot name another partner or person for the account.
bool clsTekuciRacun::Izmeni(int trId, int bankId, const QString& broj, bool knjizica, int radId,
                            bool zaPlatu, bool podracun, bool posebnaIsplata, int redBr,
                            const QString& iban, const QString& swift, bool zaStampu) {
    return prijavi<bool>(kIzvorTekuciRacun, "Izmeni", [&] {
        return dba().RunSP(
            QStringLiteral("s_Tekuci_Racuni_Izmeni"),
            {ceo("@TrId", trId), ceo("@BankId", bankId), tekst("@Broj", 30, broj),
             logicki("@Knjizica", knjizica), ceo("@RadId", radId), logicki("@ZaPlatu", zaPlatu),
             logicki("@Podracun", podracun), logicki("@PosebnaIsplata", posebnaIsplata),
             ceo("@RedBr", redBr), tekst("@Iban", 70, iban), tekst("@Swift", 70, swift),
             logicki("@ZaStampu", zaStampu)});
    });
}

bool clsTekuciRacun::Izmeni(const Racun& r) {
    // The arguments go by position, and neighbouring flags have the same type, so a swapped pair
    // would compile and store the wrong values.
    return Izmeni(r.Tr_Id, r.Bank_Id, r.Tr_Broj, r.Tr_Knjizica, r.Rad_Id, r.Tr_Za_Platu,
                  r.Tr_PodRacun, r.Tr_Posebna_Isplata, r.Tr_Red_Br, r.Tr_Iban, r.Tr_Swift,
                  r.Tr_Za_Stampu);
}

bool clsTekuciRacun::Brisi(int trId) {
    return prijavi<bool>(kIzvorTekuciRacun, "Brisi", [&] {
        return dba().RunSP(QStringLiteral("s_Tekuci_Racuni_Brisi"), {ceo("@TrId", trId)});
    });
}

int clsTekuciRacun::DajId(const QString& element, int vprId, bool osnivac, bool radnik,
                          bool trudnica, bool bolovanje) {
    return prijavi<int>(kIzvorTekuciRacun, "DajId", [&] {
        return dba().RunSPReturnInteger(
            QStringLiteral("s_Uplatni_Tekuci_Racuni_Daj_Id"),
            {tekst("@Element", 100, element), ceo("@VprId", vprId), logicki("@Osnivac", osnivac),
             logicki("@Radnik", radnik), logicki("@Trudnica", trudnica),
             logicki("@Bolovanje", bolovanje)});
    });
}

void clsTekuciRacun::IzlistajPoBroju(const QString& broj) {
    // Unlike the other lists this one reports its error, under the name NadjiPoBroju. The 0 is
    // returned only because prijavi needs a value.
    prijavi<int>(kIzvorTekuciRacun, "NadjiPoBroju", [&] {
        rsLista =
            dba().RunSPReturnRS(QStringLiteral("s_Tekuci_Racuni_Lista_Po_Broju"),
                                {parametri::tekstBezSecenja("@Broj", 50, broj, AdoTip::adVarChar)});
        return 0;
    });
}

void clsTekuciRacun::IzlistajUplatneRacune(int sopId) {
    tiho(kIzvorTekuciRacun, "IzlistajUplatneRacune", [&] {
        rsLista = dba().RunSPReturnRS(QStringLiteral("s_Uplatni_Tekuci_Racuni_Lista"),
                                      {ceo("@SopId", sopId)});
    });
}

void clsTekuciRacun::VidiUplatniRacun(int utrId) {
    tiho(kIzvorTekuciRacun, "VidiUplatniRacun", [&] {
        rsJedan = dba().RunSPReturnRS(QStringLiteral("s_Uplatni_Tekuci_Racuni_Vidi"),
                                      {ceo("@UtrId", utrId)});
    });
}

// The four flags are not passed here; IzmeniUplatniRacun writes them.
int clsTekuciRacun::DodajUplatniRacun(int sopId, int vprId, int trId) {
    return prijavi<int>(kIzvorTekuciRacun, "DodajUplatniRacun", [&] {
        return dba().RunSPReturnInteger(
            QStringLiteral("s_Uplatni_Tekuci_Racuni_Dodaj"),
            {ceo("@SopId", sopId), ceo("@VprId", vprId), ceo("@TrId", trId)});
    });
}

bool clsTekuciRacun::IzmeniUplatniRacun(int utrId, int sopId, int vprId, int trId, bool osnivac,
                                        bool radnik, bool trudnica, bool bolovanje) {
    return prijavi<bool>(kIzvorTekuciRacun, "IzmeniUplatniRacun", [&] {
        return dba().RunSP(
            QStringLiteral("s_Uplatni_Tekuci_Racuni_Izmeni"),
            {ceo("@UtrId", utrId), ceo("@SopId", sopId), ceo("@VprId", vprId), ceo("@TrId", trId),
             logicki("@Osnivac", osnivac), logicki("@Radnik", radnik),
             logicki("@Trudnica", trudnica), logicki("@Bolovanje", bolovanje)});
    });
}

// tiho discards what the lambda gives, so the result leaves through ok, which stays false on an
// error. The error is not reported, unlike in Brisi, so the caller has to look at the return
// value.
bool clsTekuciRacun::BrisiUplatniRacun(int utrId) {
    bool ok = false;
    tiho(kIzvorTekuciRacun, "BrisiUplatniRacun", [&] {
        ok = dba().RunSP(QStringLiteral("s_Uplatni_Tekuci_Racuni_Brisi"), {ceo("@UtrId", utrId)});
    });
    return ok;
}

}  // namespace zorel
