/*
 * Connects the Access exports and imports to the sales, purchasing and stock code, which reach
 * them through callbacks installed here. Registruj installs the menu, the receiving screen, the
 * book exchange and one set of callbacks per document kind. An export callback goes through
 * izveziSaPitanjem and gives a file path, an import callback goes through uveziSaIzborom and gives
 * its result. The callbacks keep no state between calls: each works on the clsIzvoz or clsUvoz its
 * helper hands it.
 */
#include "exchange/Registracija.h"

#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "exchange/IzvozSaPitanjem.h"
#include "exchange/UvozSaIzborom.h"
#include "exchange/clsIzvoz.h"
#include "exchange/clsUvoz.h"
#include "exchange/prenos/F_Prenos_Lista.h"
#include "purchasing/RazmenaUR.h"
#include "sales/prijemnice/KopijePrijemnice.h"
#include "sales/register/IzvozUAccess.h"
#include "stock/interne/F_Interna_Prijemnica_Lista.h"
#include "stock/interneotpremnice/F_Interna_Otpremnica_Lista.h"
#include "stock/prenosnice/F_Prenosnica_Lista.h"

namespace zorel::prenos {
void Registruj();
}

namespace zorel::exchange {

namespace {

// The outgoing invoice's import: a question it leaves (the buyer is another firm) is asked
// here, before anything is written, and "Da" runs it again.
int uveziIzlazniRacun(const QString& fajl, int rbr) {
    // Filled inside the callback, the only place where this function sees the clsUvoz object, and
    // read after uvoz returns. An import that throws skips both assignments.
    QString naslov, pitanje;
    const auto uvoz = [&](bool potvrdjeno) {
        return uveziSaIzborom([&](clsUvoz& c) {
            c.blnPotvrdjeno = potvrdjeno;
            const int id = c.Access_UveziIzlazniRacun(fajl, rbr);
            naslov = c.strNaslovPitanja;
            pitanje = c.strPitanje;
            return id;
        });
    };
    // The first run is unconfirmed, so that the import can stop and leave its question.
    const int id = uvoz(false);
    // With no question the first result is final: an id of 57 is returned as 57 and nothing runs
    // again.
    if (pitanje.isEmpty()) return id;
    // Any answer but "Da" gives 0, whatever the first run returned.
    if (modOpsti::PrikaziPoruku(3, 3, naslov, pitanje) != modOpsti::IzlazDa) return 0;
    // A question left by this second run is not shown; its result goes straight to the caller.
    return uvoz(true);
}

}  // namespace

// Defined in Meni.cpp and RazmenaKnjiga.cpp and declared by hand here, so a change of name or
// signature there must be repeated here or the program won't link.
void registrujMeni();
void postaviRazmenuKnjiga();

void Registruj() {
    registrujMeni();
    // The qualifier is needed: a bare Registruj() would call this function itself without end.
    prenos::Registruj();
    // The receiving screen, opened from both receiving entries of the main window.
    modMetod::registruj(QStringLiteral("F_Prenos_Lista"),
                        {[] { return new F_Prenos_Lista; }, {QStringLiteral("Show")}});
    postaviRazmenuKnjiga();
    // The inner lambda may run twice, the second time to replace the file, so it must keep nothing
    // from its first run.
    IzvozUAccess::postaviIzlazniRacun([](int zirId) {
        return izveziSaPitanjem(
            [zirId](clsIzvoz& c) { return c.Access_IzveziIzlazniRacun(zirId); });
    });
    // These two are matched by position and take the same argument, so swapping them would still
    // compile and export the wrong kind of file: the plain one is first, the one for bookshops
    // second.
    F_Prenosnica_Lista::postaviIzvoz(
        {[](int id) {
             return izveziSaPitanjem([id](clsIzvoz& c) { return c.Access_IzveziPrenosnicu(id); });
         },
         [](int id) {
             return izveziSaPitanjem(
                 [id](clsIzvoz& c) { return c.Access_IzveziPrenosnicuZaKnjizare(id); });
         }});
    kopijePrijemnice::postaviRazmenu(
        [](int zupId) {
            return izveziSaPitanjem(
                [zupId](clsIzvoz& c) { return c.Access_IzveziPrijemnicu(zupId); });
        },
        [](const QString& fajl, int rbr) {
            // The lambda borrows fajl and rbr by reference, so it must be used only during this
            // call and never stored.
            return uveziSaIzborom([&](clsUvoz& c) { return c.Access_UveziPrijemnicu(fajl, rbr); });
        });
    // Designated initializers must follow the order in which the members are declared; a new
    // callback goes in at its member's place.
    RazmenaUR::postavi({.izveziUlazniRacun =
                            [](int zurId) {
                                return izveziSaPitanjem([zurId](clsIzvoz& c) {
                                    return c.Access_IzveziUlazniRacun(zurId);
                                });
                            },
                        .uveziUlazniRacun =
                            [](const QString& fajl, int rbr) {
                                return uveziSaIzborom([&](clsUvoz& c) {
                                    return c.Access_UveziUlazniRacun(fajl, rbr);
                                });
                            },
                        .uveziIzlazniRacun = uveziIzlazniRacun,
                        .izveziPovratnicuDobavljacu =
                            [](int zupId) {
                                const QString fajl = izveziSaPitanjem([zupId](clsIzvoz& c) {
                                    return c.Access_IzveziPovratnicuDobavljacu(zupId);
                                });
                                // Declined: no message.
                                if (!fajl.isEmpty())
                                    modOpsti::PrikaziPoruku(1, 1,
                                                            QStringLiteral("Povratnica dobavlja~u"),
                                                            QStringLiteral("Gotovo."));
                                // The path is returned even when empty, so the caller can still
                                // tell a declined export from a finished one.
                                return fajl;
                            },
                        .uveziPovratnicuDobavljacu =
                            [](const QString& fajl) {
                                return uveziSaIzborom([&](clsUvoz& c) {
                                    return c.Access_UveziPovratnicuDobavljacu(fajl);
                                });
                            }});
    // The four imports take only the file's path, with no ordinal, and differ just in the clsUvoz
    // method they call, so each must stay with its own member name.
    F_Interna_Prijemnica_Lista::postaviRazmenu(
        {.izvoz =
             [](int zipId) {
                 return izveziSaPitanjem(
                     [zipId](clsIzvoz& c) { return c.Access_IzveziInternuPrijemnicu(zipId); });
             },
         .prenosnica =
             [](const QString& fajl) {
                 return uveziSaIzborom([&](clsUvoz& c) { return c.Access_UveziPrenosnicu(fajl); });
             },
         .prenosnicaZaKnjizaru =
             [](const QString& fajl) {
                 return uveziSaIzborom(
                     [&](clsUvoz& c) { return c.Access_UveziPrenosnicu_Za_Knjizaru(fajl); });
             },
         .otpremnica =
             [](const QString& fajl) {
                 return uveziSaIzborom(
                     [&](clsUvoz& c) { return c.Access_UveziInternuOtpremnicu(fajl); });
             },
         .prijemnica =
             [](const QString& fajl) {
                 return uveziSaIzborom(
                     [&](clsUvoz& c) { return c.Access_UveziInternuPrijemnicu(fajl); });
             }});
    F_Interna_Otpremnica_Lista::postaviIzvoz([](int zioId) {
        return izveziSaPitanjem(
            [zioId](clsIzvoz& c) { return c.Access_IzveziInternuOtpremnicu(zioId); });
    });
}

}  // namespace zorel::exchange
