/*
 * Hooks the retail cash register into the rest of the program: the schema first, then the
 * procedures, the objects that can be created by name, a report, and a callback for the stock
 * module. One entry point makes these registrations. The object entries are factories, so a form
 * or menu object is built when its factory is called and not while registering. The callback
 * likewise reads the registers when it is asked, so no list is held here.
 */
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Tekst.h"
#include "retail/kasa/F_Kasa_Bar_Kod.h"
#include "retail/kasa/F_Kasa_Placanje.h"
#include "retail/kasa/F_Kasa_Stanje.h"
#include "retail/kasa/F_Kase_Izbor.h"
#include "retail/kasa/KasaIzMenija.h"
#include "retail/kasa/clsKasa.h"
#include "retail/kasa/clsKase.h"
#include "retail/kasa/izb_PrijavaKonobara.h"
#include "retail/kasa/rptPorudzbaZaUgostitelje.h"
#include "stock/modLager.h"

namespace zorel::retail::kasa {

void registrujProcedure();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("retail.kasa"), 91, QStringLiteral(":/retail/kasa/schema.sql"), {}});
    registrujProcedure();
    // The name clsKasa creates a KasaIzMenija, not a clsKasa. The method names are plain strings,
    // so the compiler does not notice when one stops matching the method it stands for; a rename
    // has to be made here too.
    modMetod::registruj(QStringLiteral("clsKasa"), {[]() -> QObject* { return new KasaIzMenija; },
                                                    {QStringLiteral("METALINK_Dnevni_Promet"),
                                                     QStringLiteral("METALINK_Zatvaranje_Dana"),
                                                     QStringLiteral("EPSON_Dnevni_Promet"),
                                                     QStringLiteral("EPSON_Zatvaranje_Dana"),
                                                     QStringLiteral("HCP_Dnevni_Izvestaj"),
                                                     QStringLiteral("HCP_Presek_Stanja"),
                                                     QStringLiteral("METALINK_PeriodicniPregled"),
                                                     QStringLiteral("EPSON_PeriodicniPregled"),
                                                     QStringLiteral("HCP_PeriodicniPregled"),
                                                     QStringLiteral("Wings_PresekStanja"),
                                                     QStringLiteral("Wings_ZatvaranjeDana"),
                                                     QStringLiteral("Wings_PeriodicniPregled"),
                                                     QStringLiteral("BMCP32_Dnevni_Izvestaj"),
                                                     QStringLiteral("BMCP32_Presek_Stanja"),
                                                     QStringLiteral("BMCP32_Dnevni_Promet"),
                                                     QStringLiteral("BMCP32_Zatvaranje_Dana"),
                                                     QStringLiteral("BMCP32_PeriodicniPregled"),
                                                     QStringLiteral("BMCP32_Automatsko_Zatvaranje"),
                                                     QStringLiteral("BMCP32_BrisiArtikle"),
                                                     QStringLiteral("SC_Presek_Stanja"),
                                                     QStringLiteral("SC_Zatvaranje_Dana"),
                                                     QStringLiteral("SC_BrisiSvuRobu"),
                                                     QStringLiteral("SC_DnevniPregled"),
                                                     QStringLiteral("SC_PeriodicniPregled"),
                                                     QStringLiteral("Kolibri_Presek_Stanja"),
                                                     QStringLiteral("Kolibri_Dnevni_Izvestaj"),
                                                     QStringLiteral("Kolibri_PeriodicniPregled"),
                                                     QStringLiteral("NapuniKasuEuro")}});
    IzborOkvir::registruj(F_Kase_Izbor);
    // This entry and the next two give a factory and an empty method list.
    modMetod::registruj(s("izb_PrijavaKonobara"),
                        {[]() -> QObject* { return new izb_PrijavaKonobara; }, {}});
    modMetod::registruj(s("F_Kasa_Placanje"),
                        {[]() -> QObject* { return new F_Kasa_Placanje; }, {}});
    modMetod::registruj(s("F_Kasa_Stanje"), {[]() -> QObject* { return new F_Kasa_Stanje; }, {}});
    // Unlike the forms above, this one also lists a method, Show.
    modMetod::registruj(s("F_Kasa_Bar_Kod"),
                        {[]() -> QObject* { return new F_Kasa_Bar_Kod; }, {s("Show")}});
    rptPorudzbaZaUgostitelje::registruj();
    // The registers' ids, for the default register of the stock documents.
    modLager::postaviListuKasa([] {
        // Only the ids are copied out, so the result does not depend on k, which ends with the
        // callback.
        QList<int> kase;
        clsKase k;
        // The list is read anew on each call, so a register added while the program runs is in the
        // next result.
        k.Izlistaj();
        // The reference is to k's own record set, so k must stay alive through the loop. With no
        // rows the loop is skipped and the list is empty.
        for (RecordSet& rs = k.rsLista; !rs.Eof(); rs.MoveNext())
            kase << rs.value(s("Kas_Id")).toInt();
        return kase;
    });
}

}  // namespace zorel::retail::kasa
