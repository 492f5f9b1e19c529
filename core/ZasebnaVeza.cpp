/*
 * Opens a database connection under a given name and keeps only that name, by which the handle is
 * found and the connection closed; a failed open is rethrown with the password masked.
 */
#include "core/ZasebnaVeza.h"

#include "core/KonekcioniString.h"
#include "core/Tajne.h"
#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/TehnickaGreska.h"

namespace zorel {

QSqlDatabase ZasebnaVeza::otvori(const QString& ime, const QString& konString) {
    try {
        return modBaza::otvori(ime, konString, false);
    } catch (const Greska& g) {
        // A driver may quote the string it was given: the password goes in any form.
        QString opis = Tajne::MaskirajLozinku(g.opis());
        const QString lozinka = KonekcioniString::parsiraj(konString).lozinka;
        // An empty password is skipped: replacing an empty string would put the mask between all
        // the characters.
        if (!lozinka.isEmpty()) opis.replace(lozinka, Tajne::kMaska);
        throw TehnickaGreska(g.izvor(), QString(), opis, g.broj());
    }
}

ZasebnaVeza::ZasebnaVeza(const QString& ime, const QString& konString) : ime_(ime) {
    otvori(ime, konString);
}

ZasebnaVeza::~ZasebnaVeza() { modBaza::zatvori(ime_); }

QSqlDatabase ZasebnaVeza::db() const { return QSqlDatabase::database(ime_, false); }

}  // namespace zorel
