/*
 * Asks whether to renumber an invoice book and writes the new ordinals. Renumerisi works in two
 * passes inside one transaction: the listed invoices first move to negative ordinals, then take 1,
 * 2, 3 and so on in list order. The question is a separate call, so the caller must ask before it
 * renumbers.
 */
#include "sales/knjiga/RenumeracijaKnjige.h"

#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Sql.h"
#include "data/Transakcija.h"

#include <QStringList>
#include <algorithm>

#include "data/Tekst.h"

namespace zorel::sales::knjiga {

bool Renumerisi(KnjigaRenumeracije knjiga, const QList<int>& ids) {
    // The statements are fixed texts; the ordinals and the ids are bound.
    const bool ulazna = knjiga == KnjigaRenumeracije::Ulazna;
    // The book decides only the table and column names; both statements take the same two bound
    // values, so the loop below serves either book.
    const QString upit = ulazna ? s("UPDATE Zu_Rac SET Zur_Red_Br = :Rbr WHERE Zur_Id = :Id")
                                : s("UPDATE Zi_Rac SET Zir_Red_Br = :Rbr WHERE Zir_Id = :Id");
    // First below zero, outside the unique ordinals, so that an invoice may take the ordinal
    // another listed one still holds; a batch of ids at a time.
    const QString ispod =
        ulazna ? s("UPDATE Zu_Rac SET Zur_Red_Br = -1 - ABS(COALESCE(Zur_Red_Br, 0)) "
                   "WHERE Zur_Id IN (")
               : s("UPDATE Zi_Rac SET Zir_Red_Br = -1 - ABS(COALESCE(Zir_Red_Br, 0)) "
                   "WHERE Zir_Id IN (");
    // Bounds the number of bound values in one statement: 1200 ids go out as batches of 500, 500
    // and 200.
    constexpr int kSerijaRenumeracije = 500;
    try {
        // Covers both passes, since a stop between them would leave negative ordinals in the book.
        // An exception skips Potvrdi and goes to the handler below.
        Transakcija t;
        for (qsizetype od = 0; od < ids.size(); od += kSerijaRenumeracije) {
            const qsizetype n = std::min<qsizetype>(kSerijaRenumeracije, ids.size() - od);
            QStringList mesta;
            Sql::Vezivanja v;
            for (qsizetype i = 0; i < n; ++i) {
                mesta << s(":I%1").arg(i);
                v.push_back({s("I%1").arg(i), ids[od + i]});
            }
            // The IN list is built anew for each batch, because the last one may be shorter. The
            // added expression turns ordinal 7 into -8, and an empty ordinal into -1.
            Sql::izvrsi(modBaza::cnBaza(), ispod + mesta.join(QLatin1Char(',')) + s(")"), v);
        }
        // Counts across the whole list, not per batch. With an empty list neither pass runs a
        // statement and the result is still true.
        int n = 0;
        for (int id : ids) Sql::izvrsi(modBaza::cnBaza(), upit, {{s("Rbr"), ++n}, {s("Id"), id}});
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s("Renumeracija"), s("Renumerisi"));
        return false;
    }
}

bool PitajZaRenumeraciju(const QString& naslov, bool samoDa) {
    const int odgovor =
        modOpsti::PrikaziPoruku(3, 3, naslov,
                                s("Program }e sada ra~unima dodeliti nove redne brojeve. ") +
                                    s(" ") + s("Jeste li sigurni ?"));
    // The two forms differ only for an answer that is neither "Da" nor "Ne": it goes on by default
    // and stops with `samoDa`.
    return samoDa ? odgovor == modOpsti::IzlazDa : odgovor != modOpsti::IzlazNe;
}

}  // namespace zorel::sales::knjiga
