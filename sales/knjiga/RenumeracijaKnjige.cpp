#include "sales/knjiga/RenumeracijaKnjige.h"

#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Sql.h"
#include "data/Transakcija.h"

#include "data/Tekst.h"

namespace zorel::sales::knjiga {

bool Renumerisi(KnjigaRenumeracije knjiga, const QList<int>& ids) {
    // The statement is one of two fixed texts; the ordinal and the id are bound.
    const QString upit = knjiga == KnjigaRenumeracije::Ulazna
                             ? s("UPDATE Zu_Rac SET Zur_Red_Br = :Rbr WHERE Zur_Id = :Id")
                             : s("UPDATE Zi_Rac SET Zir_Red_Br = :Rbr WHERE Zir_Id = :Id");
    try {
        Transakcija t;
        // First below zero, outside the unique ordinals, so that an invoice may take the ordinal
        // another listed one still holds; then the ordinals.
        for (int znak : {-1, 1}) {
            int n = 0;
            for (int id : ids)
                Sql::izvrsi(modBaza::cnBaza(), upit, {{s("Rbr"), znak * ++n}, {s("Id"), id}});
        }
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
    return samoDa ? odgovor == modOpsti::IzlazDa : odgovor != modOpsti::IzlazNe;
}

}  // namespace zorel::sales::knjiga
