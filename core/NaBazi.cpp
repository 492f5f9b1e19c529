/*
 * Redirects cnBaza to a named connection and restores it afterwards. The session string is
 * replaced only after the opening succeeds; the destructor puts it back and ends the redirection
 * before any close.
 */
#include "core/NaBazi.h"

#include "data/Greska.h"
#include "data/Sesija.h"

#include <QSqlDatabase>

namespace zorel {

NaBazi::NaBazi(const QString& ime, const QString& konString, const QString& izvor,
               const QString& greska, bool zatvoriNaKraju)
    : ime_(ime), stara_(sesija().strKonekcija), zatvori_(zatvoriNaKraju) {
    veza_.emplace(otvorena(ime, konString, izvor, greska));
    sesija().strKonekcija = konString;
}

NaBazi::~NaBazi() {
    sesija().strKonekcija = stara_;
    veza_.reset();
    if (zatvori_) modBaza::zatvori(ime_);
}

QString NaBazi::otvorena(const QString& ime, const QString& konString, const QString& izvor,
                         const QString& greska) {
    // The false keeps database() from opening a closed connection itself, so that modBaza::otvori
    // does it.
    if (modBaza::izvorVeze(ime) != konString || !QSqlDatabase::database(ime, false).isOpen()) {
        try {
            modBaza::otvori(ime, konString, false);
        } catch (const std::exception&) {
            throw Greska(izvor, greska);
        }
    }
    return ime;
}

}  // namespace zorel
