/*
 * Adds, changes and deletes a single row of a table named by the caller, together with the record
 * of the user's activity. The add and the change open the row through otvoriRed, let the callback
 * fill the columns and log before confirming, so row and log entry belong to one transaction. The
 * delete runs plain statements instead and turns exceptions into false, while the other two let
 * them through to the caller.
 */
#include "purchasing/knjiga/UpisReda.h"

#include "core/modBaza.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel::purchasing {
namespace {

// Table and column names cannot be bound as parameters, so they are checked against the database
// before they enter the SQL text; only the id is bound. UpisiNoviRed passes 0 to get a set without
// rows to add to.
RecordSet otvoriRed(const QString& tabela, const QString& kljuc, int id) {
    const QSqlDatabase db = modBaza::cnBaza();
    const QString t = Sql::proveriTabelu(db, tabela), k = Sql::proveriKolonu(db, t, kljuc);
    return Sql::otvoriZaIzmenu(db, s("SELECT * FROM ") + t + s(" WHERE ") + k + s(" = :Id"),
                               {{s("Id"), id}}, t, k);
}

}  // namespace

void AktivnostReda(const QString& tabela, int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS().DodajKorisnickuAktivnost(tabela, vrsta, sesija().lngKorId, id, QString());
}

int UpisiNoviRed(const QString& tabela, const QString& kljuc,
                 const std::function<void(RecordSet&)>& upisi) {
    Transakcija t;
    RecordSet rs = otvoriRed(tabela, kljuc, 0);
    rs.AddNew();
    // Set before the callback runs, so a Kom_Id written by `upisi` would replace it.
    rs.setValue(s("Kom_Id"), sesija().lngKomId);
    upisi(rs);
    rs.Update();
    // The key is read only after Update, once the row has been written.
    const int id = rs.value(kljuc).toInt();
    AktivnostReda(tabela, 1, id);
    t.Potvrdi();
    return id;
}

int UpisiIzmenjenRed(const QString& tabela, const QString& kljuc, int id,
                     const std::function<void(RecordSet&)>& upisi) {
    Transakcija t;
    RecordSet rs = otvoriRed(tabela, kljuc, id);
    // Leaves before the callback and before Potvrdi, so a missing row is neither written nor
    // logged.
    if (rs.Eof()) return -1;
    upisi(rs);
    rs.Update();
    AktivnostReda(tabela, 2, id);
    t.Potvrdi();
    return id;
}

bool BrisiRed(const QString& tabela, const QString& kljuc, int id, const QStringList& odbijaju,
              const QStringList& saRedom) {
    try {
        // The refusals are read in the delete's transaction, so no link comes between.
        Transakcija t;
        const QSqlDatabase db = modBaza::cnBaza();
        // The key column is checked on the main table only, and the same name is then used in the
        // dependent tables, which must therefore call it the same.
        const QString k = Sql::proveriKolonu(db, Sql::proveriTabelu(db, tabela), kljuc);
        const Sql::Vezivanja v{{s("Id"), id}};
        const auto uslov = [&](const QString& ime) -> QString {
            return s(" FROM ") + Sql::proveriTabelu(db, ime) + s(" WHERE ") + k + s(" = :Id");
        };
        for (const QString& ime : odbijaju)
            if (Sql::skalar(db, s("SELECT COUNT(*)") + uslov(ime), v).toInt() > 0) return false;
        // Dependent rows go before the row they name, and only after every table in `odbijaju` has
        // been found without such rows.
        for (const QString& ime : saRedom) Sql::izvrsi(db, s("DELETE") + uslov(ime), v);
        Sql::izvrsi(db, s("DELETE") + uslov(tabela), v);
        AktivnostReda(tabela, 3, id);
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace zorel::purchasing
