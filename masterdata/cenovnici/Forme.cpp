// The price-list forms, and the article class's price-list print, by name for the dispatcher.
#include "masterdata/cenovnici/Forme.h"
#include "core/modMetod.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/cenovnici/F_Cenovnik_Det.h"
#include "masterdata/cenovnici/F_Cenovnik_Lista.h"

namespace zorel {

void KlasaRobe::OdstampajCenovnik() { clsRoba().OdstampajCenovnik(0); }

}  // namespace zorel

namespace zorel::masterdata::cenovnici {

void registrujForme() {
    modMetod::registruj(
        QStringLiteral("F_Cenovnik_Lista"),
        {[]() -> QObject* { return new F_Cenovnik_Lista; }, {QStringLiteral("Show")}});
    modMetod::registruj(
        QStringLiteral("F_Cenovnik_Det"),
        {[]() -> QObject* { return new F_Cenovnik_Det; }, {QStringLiteral("Show")}});
    // The menu names the article class with its member.
    modMetod::registruj(QStringLiteral("clsRoba"), {[]() -> QObject* { return new KlasaRobe; },
                                                    {QStringLiteral("OdstampajCenovnik")}});
}

}  // namespace zorel::masterdata::cenovnici
