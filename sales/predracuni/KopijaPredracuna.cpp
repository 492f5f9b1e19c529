/*
 * Copies a pre-invoice with its items inside one transaction, giving the copy its own document
 * number and ordinal. The source's date and lager are read first because they fix the numbering
 * scope; modRs::KopirajDokument then copies the rows.
 */
#include "sales/predracuni/KopijaPredracuna.h"

#include "core/RedniBroj.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "sales/predracuni/clsIzlazniPredracun.h"
#include "ui/forma/modRs.h"

namespace zorel::kopijaPredracuna {

int Kopiraj(int ziprId) {
    // Potvrdi is reached only when every step succeeded; an exception on the way leaves the
    // transaction unconfirmed.
    Transakcija t;
    const RecordSet rs = Sql::upit(modBaza::cnBaza(),
                                   s("SELECT Zipr_Datum, Zlg_Id FROM Zi_Pred WHERE Zipr_Id = :Id"),
                                   {{s("Id"), ziprId}});
    if (rs.Eof()) throw Greska(s("Zi_Pred"), s("Kopiraj"));
    // The scope the copy falls in: the copied one's year and kind.
    clsIzlazniPredracun izvor;
    izvor.datDatum = rs.value(s("Zipr_Datum")).toDateTime();
    izvor.lngZlgId = int(modStandardneFunkcije::DajBrojPolja(rs.value(s("Zlg_Id"))));
    // Passed to UzmiBroj both as a value and as a function, so the next number can be worked out
    // again when needed.
    const auto sledeci = [&] {
        return clsIzlazniPredracun::SledeciBroj(izvor.lngZlgId <= 0, izvor.datDatum.date().year());
    };
    const std::optional<QString> broj =
        RedniBroj::UzmiBroj(izvor.OpsegBroja(0), sledeci(), true, sledeci);
    modRs::KopijaDokumenta k{.kljuc = s("Zipr_Id"),
                             .kljucStavke = s("Sipr_Id"),
                             .zaglavlje = s("Zi_Pred"),
                             .stavke = s("Si_Pred"),
                             .rbrZaglavlja = s("Zipr_Red_Br"),
                             .rbrStavke = s("Sipr_Red_Br")};
    // The scope is locked before the next ordinal is read; in the reverse order two simultaneous
    // copies could get the same one.
    k.sledeciRbr = [&] {
        const RedniBroj::Opseg o = izvor.OpsegRednogBroja(0);
        RedniBroj::Zakljucaj(o);
        return RedniBroj::Sledeci(o);
    };
    // A repeat the copied one was kept with is not the copy's.
    k.ocisti = {{s("Zipr_Br_Dok"), broj.value_or(QString())},
                {s("Zipr_Red_Br_Ponovljen"), 0},
                {s("Zipr_Br_Dok_Ponovljen"), 0}};
    const int novi = modRs::KopirajDokument(k, ziprId);
    t.Potvrdi();
    return novi;
}

}  // namespace zorel::kopijaPredracuna
