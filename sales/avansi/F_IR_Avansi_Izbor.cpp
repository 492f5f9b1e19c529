#include "sales/avansi/F_IR_Avansi_Izbor.h"

#include "core/modStandardneFunkcije.h"
#include "sales/avansi/clsZirAvansi.h"

namespace zorel {
namespace {

#define S QStringLiteral

QString kaoTekst(const QVariant& v) {
    return v.isNull() ? S("0") : QString::number(modStandardneFunkcije::DajBrojPolja(v), 'g', 15);
}

}  // namespace

IzborOkvir::Opis F_IR_Avansi_Izbor::opis() {
    using V = IzborOkvir::Vrsta;
    return {.ime = S("F_IR_Avansi_Izbor"),
            .naslov = S(" Izbor izlaznih avansnih racuna"),
            .kolone = {{S("Zia_Red_Br"), S("Rbr"), 600},
                       {S("Zia_Br_Dok"), S("Br.dok."), 1200},
                       {S("Zia_Datum"), S("Datum"), 1100},
                       {S("Zia_Vrednost"), S("Vrednost"), 1400},
                       {S("Zia_Placeno"), S("Pla}eno"), 1400},
                       {S("Zatvoreno"), S("Zatvoreno kona~nim IR"), 1800}},
            .poljePretrage = S("Zia_Br_Dok"),
            .velicina = {640, 400},
            .imePretrage = S("txtbr_dok"),
            .lista =
                [](IzborOkvir& f) {
                    clsZirAvansi a;
                    a.NapuniListuZaIzbor(f.property("lngPlId").toInt(),
                                         f.property("lngFlId").toInt());
                    return a.rsLista;
                },
            .rezultati = {{"Zia_Id", V::Ceo}, {"Zia_Br_Dok"}},
            .ulazi = {{"lngPlId", V::Ceo, nullptr, false}, {"lngFlId", V::Ceo, nullptr, false}}};
}

F_IR_Avansi_Izbor::F_IR_Avansi_Izbor(QWidget* parent) : IzborOkvir(opis(), parent) {}

void F_IR_Avansi_Izbor::Uzmi(RecordSet& red) {
    IzborOkvir::Uzmi(red);
    setProperty("Zia_Vrednost", kaoTekst(red.value(S("Zia_Vrednost"))));
    setProperty("Zatvoreno", kaoTekst(red.value(S("Zatvoreno"))));
}

void F_IR_Avansi_Izbor::Ponisti() {
    IzborOkvir::Ponisti();
    setProperty("Zia_Vrednost", S("0"));
    setProperty("Zatvoreno", S("0"));
}

// An empty list answers as "Odustani" does.
void F_IR_Avansi_Izbor::Pritisnuto() {
    if (brojRedova() == 0) reject();
}

}  // namespace zorel

#undef S
