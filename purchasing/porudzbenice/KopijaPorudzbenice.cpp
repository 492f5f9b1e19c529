/*
 * Copies one purchase order by handing the table and column names of header and items to
 * modRs::KopirajDokument, inside a single transaction. The source row is read first, because its
 * date decides the year in which the copy gets its ordinal and number. Confirmations are cleared
 * on the new row afterwards, and only then is the transaction confirmed.
 */
#include "purchasing/porudzbenice/KopijaPorudzbenice.h"

#include "core/PoziviClana.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "purchasing/porudzbenice/clsPorudzbenica.h"
#include "ui/forma/modRs.h"

namespace zorel::KopijaPorudzbenice {

int Kopiraj(int zuporId) {
    return modOpsti::Prijavljeno(s("BUS.Porudzbenica"), "Kopiraj", 0, [&] {
        Transakcija t;
        const RecordSet rs =
            Sql::upit(modBaza::cnBaza(), s("SELECT Zupor_Datum FROM Zu_Por WHERE Zupor_Id = :Id"),
                      {{s("Id"), zuporId}});
        // An id with no order ends here, before any numbering lock is taken; the caller gets 0.
        if (rs.Eof()) throw Greska(s("BUS.Porudzbenica"), s("Kopiraj"));
        const QDateTime datum = modStandardneFunkcije::DajDatumPolja(rs.value(0));
        // The copy keeps the date: the next ordinal of its year, under the lock, and the next
        // free number.
        const int godina = datum.isValid() ? datum.date().year() : Sat::danas().year();
        modRs::KopijaDokumenta k{.kljuc = s("Zupor_Id"),
                                 .kljucStavke = s("Supor_Id"),
                                 .zaglavlje = s("Zu_Por"),
                                 .stavke = s("Su_Por"),
                                 .rbrZaglavlja = s("Zupor_Red_Br"),
                                 .rbrStavke = s("Supor_Red_Br")};
        const RedniBroj::Opseg opseg = clsPorudzbenica::OpsegRednogBroja(godina);
        // The lock comes before the ordinal is read, or two copies made at once could read the
        // same one. The lambda holds opseg by reference, which is valid because KopirajDokument
        // runs within this scope.
        k.sledeciRbr = [&opseg] {
            RedniBroj::Zakljucaj(opseg);
            return RedniBroj::Sledeci(opseg);
        };
        const QString sledeci = clsPorudzbenica::SledeciSlobodanBroj();
        const std::optional<QString> broj =
            RedniBroj::UzmiBroj(clsPorudzbenica::OpsegBroja(godina, 0, true), sledeci, true,
                                clsPorudzbenica::SledeciSlobodanBroj);
        k.ocisti = {{s("Zupor_Br_Dok"), broj.value_or(sledeci)},
                    {s("Zupor_Red_Br_Ponovljen"), 0},
                    {s("Zupor_Br_Dok_Ponovljen"), 0}};
        const int novi = modRs::KopirajDokument(k, zuporId);
        // A failed copy or a failed clearing leaves before Potvrdi, so a copy that still carries
        // the source's confirmations is not confirmed.
        if (novi <= 0 || !clsPorudzbenica().PonistiPotvrde(novi)) return 0;
        t.Potvrdi();
        return novi;
    });
}

}  // namespace zorel::KopijaPorudzbenice
