/*
 * Copies one customer order in a single transaction. It reads the date of the order being copied,
 * takes a document number for that date's year, and hands modRs a description of the two tables, a
 * callback for the ordinal and the columns to reset. Numbers follow the copied order's year, not
 * today's: an order dated 2023 and copied in 2024 is numbered within 2023.
 */
#include "sales/porudzbe/KopijaPorudzbe.h"

#include "core/RedniBroj.h"
#include "core/modBaza.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "sales/porudzbe/clsPorudzbaKupca.h"
#include "ui/forma/modRs.h"

namespace zorel::kopijaPorudzbe {

int Kopiraj(int ziporId) {
    Transakcija t;
    // The scope the copy falls in: the copied one's year (a missing order fails in the copy).
    const QDateTime datum =
        Sql::skalar(modBaza::cnBaza(), s("SELECT Zipor_Datum FROM Zi_Por WHERE Zipor_Id = :z"),
                    {{s("z"), ziporId}})
            .toDateTime();
    const auto sledeci = [&] { return clsPorudzbaKupca::SledeciBroj(datum.date().year()); };
    const std::optional<QString> broj =
        RedniBroj::UzmiBroj(clsPorudzbaKupca::OpsegBroja(datum, 0), sledeci(), true, sledeci);
    modRs::KopijaDokumenta k{.kljuc = s("Zipor_Id"),
                             .kljucStavke = s("Sipor_Id"),
                             .zaglavlje = s("Zi_Por"),
                             .stavke = s("Si_Por"),
                             .rbrZaglavlja = s("Zipor_Red_Br"),
                             .rbrStavke = s("Sipor_Red_Br")};
    // Called back from KopirajDokument, so still inside the transaction. The lock comes before the
    // read, or two concurrent copies could get the same ordinal. It captures datum by reference,
    // so k must not outlive this call.
    k.sledeciRbr = [&] {
        const RedniBroj::Opseg o = clsPorudzbaKupca::OpsegRednogBroja(datum, 0);
        RedniBroj::Zakljucaj(o);
        return RedniBroj::Sledeci(o);
    };
    // A repeat the copied one was kept with is not the copy's.
    k.ocisti = {{s("Zipor_Realizovana"), 0},
                {s("Zipor_Odstampano"), 0},
                {s("Zipor_Br_Dok"), broj.value_or(QString())},
                {s("Zipor_Red_Br_Ponovljen"), 0},
                {s("Zipor_Br_Dok_Ponovljen"), 0}};
    const int novi = modRs::KopirajDokument(k, ziporId);
    t.Potvrdi();
    return novi;
}

}  // namespace zorel::kopijaPorudzbe
