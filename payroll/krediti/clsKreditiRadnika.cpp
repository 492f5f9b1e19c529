/*
 * Loads the employee loans and their two code lists and writes the loans, each through a named
 * procedure on one DBAccess. The results stay in public record sets until the next load or the
 * destructor. Izlistaj and IzlistajNacineIsplata both fill rsLista, so the later call replaces the
 * earlier one's rows; use two objects to hold both.
 */
#include "payroll/krediti/clsKreditiRadnika.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modStandardneFunkcije.h"

namespace zorel {
namespace {

const QString kIzvorKredita = QStringLiteral("DAL.Krediti_Radnika");

// Declares no columns, unlike the empty set of the group loans, so after a failed read check for
// rows before naming a column.
RecordSet bezKredita() { return RecordSet(); }

// The parameters follow the order of kKreditRadnika and cover every field, so a change needs the
// whole record, best read by izReda first, or untouched fields are overwritten with defaults.
ListaParametara parametriKredita(const KreditRadnika& z) {
    return zapis::parametri(z, kKreditRadnika, zapis::Secenje::NaSirinu);
}

}  // namespace

// Closes all four sets, loaded or not; a record set added to the class belongs in this list too.
clsKreditiRadnika::~clsKreditiRadnika() {
    for (RecordSet* rs : {&rsVrste, &rsLista, &rsJedan, &rsRate})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

void clsKreditiRadnika::IzlistajVrste() {
    modOpsti::CitajTiho(kIzvorKredita, "IzlistajVrste", rsVrste, bezKredita, [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Vrste_Kredita_Lista"), {});
    });
}

void clsKreditiRadnika::IzlistajNacineIsplata() {
    modOpsti::CitajTiho(kIzvorKredita, "IzlistajNacineIsplata", rsLista, bezKredita, [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Nacini_Isplata_Kredita"), {});
    });
}

void clsKreditiRadnika::Izlistaj(int lngFlId) {
    modOpsti::CitajTiho(kIzvorKredita, "Izlistaj", rsLista, bezKredita, [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Krediti_Radnika_Lista"),
                                  {parametri::firma(), parametri::ceo("@FlId", lngFlId)});
    });
}

// Fills rsJedan only, so a list already loaded in rsLista stays as it is.
void clsKreditiRadnika::Vidi(int lngKrId) {
    modOpsti::CitajTiho(kIzvorKredita, "Vidi", rsJedan, bezKredita, [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Krediti_Radnika_Vidi"),
                                  {parametri::ceo("@KrId", lngKrId)});
    });
}

int clsKreditiRadnika::Dodaj(const KreditRadnika& z) {
    return modOpsti::Prijavljeno(kIzvorKredita, "Dodaj", 0, [&] {
        ListaParametara l{parametri::firma()};
        l += parametriKredita(z);
        const int id = dba_.RunSPReturnInteger(QStringLiteral("s_Krediti_Radnika_Dodaj"), l);
        // Keeps "no id given" (-1) apart from the 0 that stands for a reported error.
        return id > 0 ? id : -1;
    });
}

// The key goes first and no firm is sent, so the loan is chosen by lngKrId alone.
bool clsKreditiRadnika::Izmeni(int lngKrId, const KreditRadnika& z) {
    return modOpsti::Prijavljeno(kIzvorKredita, "Izmeni", false, [&] {
        ListaParametara l{parametri::ceo("@KrId", lngKrId)};
        l += parametriKredita(z);
        return dba_.RunSP(QStringLiteral("s_Krediti_Radnika_Izmeni"), l);
    });
}

bool clsKreditiRadnika::Brisi(int lngKrId) {
    // A failure gives false under Tiho, so the caller must look at the result to know whether the
    // loan was deleted.
    return modOpsti::Tiho(kIzvorKredita, "Brisi", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Krediti_Radnika_Brisi"),
                          {parametri::ceo("@KrId", lngKrId)});
    });
}

}  // namespace zorel
