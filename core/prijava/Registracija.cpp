/*
 * Plugs the sign-in tables, procedures and callbacks into the rest of the program. Registruj hands
 * over the schema together with the function that seeds it, registers both groups of procedures,
 * then sets the hooks for the activity log and for a change of firm. Both hooks reach the shared
 * clsKorisnik_BUS, so activity rows and sign-in rows go through one object.
 */
#include "core/prijava/Registracija.h"

#include "core/PromenaKomitenta.h"
#include "core/UdaljenaBaza.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStart.h"
#include "core/prijava/Lozinka.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"

namespace zorel::core::prijava {

void registrujProcedure();
void registrujProcedureUloga();

namespace {

// The names the writing classes and DBAccess log under; every kind is off until an
// administrator turns it on.
const char* const kTabele[] = {
    "Dnevnik",
    "Excel_Dok",
    "Grupe_Roba",
    "Pazar",
    "Porezi",
    "Roba",
    "Si_Pred",
    "Si_Rac",
    "Sia_Rac",
    "Sim_Rac",
    "Stv_Izv",
    "Stv_Popis",
    "Stv_Popis_OS",
    "Stv_Ps",
    "Su_Pri",
    "Su_Rac",
    "Suk_Odjava",
    "Word_Dok",
    "Word_Tmpl",
    "Zag_Izv",
    "Zag_Lag",
    "Zag_Popis",
    "Zag_Popis_OS",
    "Zag_Ps",
    "Zi_Pred",
    "Zia_Rac",
    "Zim_Rac",
    "Zu_Pred",
    "Zu_Pri",
    "Zu_Rac",
    "Zua_Rac",
    "Zuk_Odjava",
    "Zbirna_Prenosnica",
    "Zi_Rac",
    "Korisnici",
    "Uloge",
    "Korisnicke_Aktivnosti",
    "Prava_Pristupa",
};

void semePrijavaRegistracija(const QSqlDatabase& db, int verzija) {
    if (verzija != 1) return;
    // The salt for card codes is made once, at version 1. Replacing it later would leave the card
    // hashes already stored without a match, since HesKoda depends on it.
    Sql::izvrsi(db, QStringLiteral("INSERT INTO Korisnici_Kljuc (Kk_Id, Kk_Kljuc) VALUES (1, :k)"),
                {{QStringLiteral("k"), zorel::prijava::Lozinka::NoviKljuc()}});
    for (const char* t : kTabele)
        Sql::izvrsi(
            db,
            QStringLiteral(
                "INSERT INTO Tabele (Tab_Naziv, Tab_Dodaj, Tab_Izmeni, Tab_Brisi, Tab_Proknjizi) "
                "VALUES (:n, 0, 0, 0, 0)"),
            {{QStringLiteral("n"), QString::fromLatin1(t)}});
}

// A new sign-in row on a change of firm; a failure is reported and gives no row.
int evidentirajUlazak(int korId) {
    // Caught here because clsKorisnik_BUS::EvidentirajUlazak lets its failure through; -1 is also
    // what that call gives when no row id came back.
    try {
        return clsKorisnik_BUS::deljeni().EvidentirajUlazak(korId);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("BUS.Korisnik"),
                                QStringLiteral("EvidentirajUlazak"));
        return -1;
    }
}

}  // namespace

void Registruj() {
    Shema::registruj({QStringLiteral("core.prijava"), 13,
                      QStringLiteral(":/core/prijava/schema.sql"), semePrijavaRegistracija});
    registrujProcedure();
    registrujProcedureUloga();
    // The lambda drops the returned row id, but an exception raised inside a transaction still
    // passes through it to the code that triggered the log.
    Aktivnosti::postaviKuku(
        [](const QString& tabela, int vrsta, int korId, int zapisId, const QString& napomena) {
            clsKorisnik_BUS::deljeni().DodajKorisnickuAktivnost(tabela, vrsta, korId, zapisId,
                                                                napomena);
        });
    modOpsti::postaviPromenuKomitenta(
        {modStart::IzaberiKomitenta, evidentirajUlazak, modStart::PrikaziGlavni});
}

}  // namespace zorel::core::prijava
