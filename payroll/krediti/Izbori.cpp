/*
 * Describes two code-list choosers through one shared shape. Each gives its captions, its id and
 * name columns and a function that loads the list through a clsKreditiRadnika of its own, so no
 * list is kept between loads.
 */
#include "payroll/krediti/Izbori.h"

#include "payroll/krediti/clsKreditiRadnika.h"

namespace zorel {
namespace {

using VrstaIzbora = IzborOkvir::Vrsta;

// The name column is shown, searched and returned after the id. `lista` is a plain function
// pointer, so a loader passed here must be a lambda without captures.
IzborOkvir::Opis izborSifarnikaKredita(const char* ime, const char* naslov, const char* id,
                                       const char* naziv, RecordSet (*lista)()) {
    return {.ime = QLatin1String(ime),
            .naslov = QLatin1String(naslov),
            .kolone = {{QLatin1String(naziv), QStringLiteral("Naziv"), 3500}},
            .poljePretrage = QLatin1String(naziv),
            .lista = [lista](IzborOkvir&) { return lista(); },
            .rezultati = {{id, VrstaIzbora::Ceo}, {naziv}}};
}

}  // namespace

IzborOkvir::Opis F_Krediti_Vrste_Izbor() {
    return izborSifarnikaKredita("F_Krediti_Vrste_Izbor", "  Izbor vrste kredita", "Vkr_Id",
                                 "Vkr_Naziv", [] {
                                     // The list is copied into the return value before the
                                     // destructor of k closes the member.
                                     clsKreditiRadnika k;
                                     k.IzlistajVrste();
                                     return k.rsVrste;
                                 });
}

IzborOkvir::Opis F_Krediti_Vrste_Isplata_Izbor() {
    return izborSifarnikaKredita("F_Krediti_Vrste_Isplata_Izbor",
                                 "  Izbor nacina isplata rata kredita", "Nik_Id", "Nik_Naziv", [] {
                                     // The ways of payment arrive in rsLista, not rsVrste; the
                                     // member returned must be the one the call fills.
                                     clsKreditiRadnika k;
                                     k.IzlistajNacineIsplata();
                                     return k.rsLista;
                                 });
}

}  // namespace zorel
