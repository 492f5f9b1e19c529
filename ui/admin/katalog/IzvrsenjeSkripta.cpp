#include "ui/admin/katalog/IzvrsenjeSkripta.h"

#include "core/Greska.h"
#include "core/Imena.h"
#include "core/Sql.h"
#include "core/Transakcija.h"
#include "core/modBaza.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace zorel::IzvrsenjeSkripta {

RecordSet Izvrsi(const QString& tekst, bool saRezultatom) {
    const QSqlDatabase db = modBaza::cnBaza();
    if (!db.isOpen()) throw Greska(QStringLiteral("Baza"), QStringLiteral("Veza sa bazom nije otvorena."));
    RecordSet rs;
    bool redovi = false;
    {
        Transakcija t(db);
        QSqlQuery q(db);
        Sql::izvrsiUpit(q, tekst, {});
        redovi = q.isSelect();
        if (redovi && saRezultatom) rs = Sql::uSkup(q, tekst);
        t.Potvrdi();
    }
    // DDL changes what the catalogue knows.
    static const QRegularExpression ddl(QStringLiteral("^\\s*(CREATE|ALTER|DROP)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (ddl.match(tekst).hasMatch()) {
        Imena::registrujIzDdl(tekst);
        Sql::zaboraviKatalog();
    }
    if (saRezultatom && !redovi)
        throw Greska(QStringLiteral("F_Skript"), QStringLiteral("Naredba nije vratila redove za prikaz."));
    return rs;
}

}  // namespace zorel::IzvrsenjeSkripta
