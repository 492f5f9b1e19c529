/*
 * Splits a script by the rules of the connection's engine and runs the parts in order under one
 * Transakcija. An unopened connection or an empty script is refused before the guard starts.
 */
#include "ui/admin/katalog/IzvrsenjeSkripta.h"

#include "data/TehnickaGreska.h"

#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/SqlNaredbe.h"
#include "data/Transakcija.h"

#include <QSqlQuery>

namespace zorel::IzvrsenjeSkripta {

RecordSet Izvrsi(const QString& tekst, bool saRezultatom) {
    const QSqlDatabase db = modBaza::cnBaza();
    if (!db.isOpen())
        throw Greska(QStringLiteral("Baza"), QStringLiteral("Veza sa bazom nije otvorena."));
    const QStringList naredbe = SqlNaredbe::podeli(tekst, Dijalekt::motor(db));
    if (naredbe.isEmpty())
        throw Greska(QStringLiteral("F_Skript"), QStringLiteral("Skript nema naredbu."));
    RecordSet rs;
    bool redovi = false;
    {
        // Any exception leaves this block before Potvrdi, so the guard ends unconfirmed.
        Transakcija t(db);
        // Errors count from 1: a failure at i = 2 is reported as "Naredba 3".
        for (qsizetype i = 0; i < naredbe.size(); ++i) {
            QSqlQuery q(db);
            try {
                SqlNaredbe::izvrsiJednu(q, naredbe[i]);
            } catch (const Greska& g) {
                // The statement and the engine's message are shown as they stand.
                throw TehnickaGreska(QStringLiteral("F_Skript"),
                                     QStringLiteral("Naredba %1 nije uspela:\n").arg(i + 1),
                                     naredbe[i] + QStringLiteral("\n\n") + g.opis());
            }
            if (q.isSelect()) {
                redovi = true;
                // Later rows replace earlier ones: of SELECT a; UPDATE b; SELECT c the rows of c
                // remain.
                if (saRezultatom) rs = Sql::uSkup(q, naredbe[i]);
            }
        }
        t.Potvrdi();
    }
    // Checked only after the commit, so this error does not undo the script.
    if (saRezultatom && !redovi)
        throw Greska(QStringLiteral("F_Skript"),
                     QStringLiteral("Naredba nije vratila redove za prikaz."));
    return rs;
}

}  // namespace zorel::IzvrsenjeSkripta
