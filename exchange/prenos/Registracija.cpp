// Distributed processing: the transfer tables and procedures, the class for the menu, and what
// the user is asked along the way (the computer and the agency choosers, the question).
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Poruke.h"
#include "data/Shema.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "exchange/prenos/Izb_Za_Prenos.h"
#include "exchange/prenos/clsPrenos.h"

#include <memory>

namespace zorel::prenos {

void registrujProcedure();

// Hands clsPrenos its questions to the user as callbacks, so that the class can ask without naming
// a form. When PrikaziIzbor gives no object, the answer is an empty string, 0, or the pair of
// both, and that is what stands for "nothing chosen".
void postaviRazgovor() {
    clsPrenos::postaviRazgovor(
        {.izborRacunara =
             [] {
                 const auto f = modMetod::PrikaziIzbor(s("F_Racunari_Izbor"), [](QObject* o) {
                     o->setProperty("windowTitle", modFont::ZaPrikaz(s("Ra~unar - sever.")));
                 });
                 return f ? f->property("Rac_ConnectionString").toString() : QString();
             },
         .izborAgencije =
             [] {
                 const auto f = modMetod::PrikaziIzbor(s("F_PL_Izbor"));
                 return f ? f->property("Pl_Id").toInt() : 0;
             },
         .pitanje =
             [](const QString& naslov, const QString& pitanje) {
                 // Any answer other than IzlazDa counts as a no.
                 return Poruke::PrikaziPoruku(3, 3, naslov, pitanje) == Poruke::IzlazDa;
             },
         .izborDana = [](izbori::Dana& d) { izbori::Prikazi(d); },
         .izborZaPrenos =
             [](RecordSet& rsZ, bool blnStavke) {
                 // The form lives on the stack through the whole modal run, so blnUraditi can
                 // still be read after it has closed. The chosen flags need no return value:
                 // postavi keeps the caller's rows shared, and the form writes into them.
                 Izb_Za_Prenos f;
                 f.postavi(rsZ, blnStavke);
                 Modalno::PrikaziModalno(&f);
                 return f.blnUraditi;
             },
         .izborRacunaraSaId =
             [] {
                 // The id and the connection string are read from the same chooser object, so they
                 // belong to the same computer.
                 const auto f = modMetod::PrikaziIzbor(s("F_Racunari_Izbor"));
                 return f ? std::pair{f->property("Rac_Id").toInt(),
                                      f->property("Rac_ConnectionString").toString()}
                          : std::pair{0, QString()};
             }});
}

// Has to run before a document is sent or taken in: until the writers and receivers are
// registered, the look-ups by code find none and the kinds are not offered.
void Registruj() {
    Shema::registruj({s("exchange.prenos"), 110, s(":/exchange/prenos/schema.sql"), {}});
    registrujProcedure();
    // A new object for every call.
    modMetod::registruj(
        s("clsPrenos"),
        {[] { return new clsPrenos; },
         {s("PrenosOdKomitentaNaServer"), s("PrenosOdPoslovneJediniceNaServerZaPrenos"),
          s("PrenosSifarnikaNaPoslovnuJedinicu"), s("PrenosSifarnikaUCentralu"),
          s("SinhronizacijaAkvizitera")}});
    modMetod::registruj(s("Izb_Za_Prenos"), {[] { return new Izb_Za_Prenos; }, {s("Show")}});
    clsPrenos::registrujPisce();
    clsPrenos::registrujPrijemnike();
    clsPrenos::registrujRobnePisce();
    clsPrenos::registrujRobnePrijemnike();
    postaviRazgovor();
}

}  // namespace zorel::prenos
