/*
 * Loads, lists and writes the stocktaking header, and keeps its ordinal free of new repeats within
 * the firm's year. Dodaj and Izmeni check the date first, because its year selects the numbering
 * scope, then settle the ordinal and write the header inside one transaction guard. The user
 * activity follows once that guard is confirmed. Their result tells a refusal already shown to the
 * user (0) from a failure the caller still has to report (-1).
 */
#include "stock/popis/clsZPopis.h"

#include "core/Parametri.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dnevnik/DokumentLagera.h"
#include "stock/popis/Popis.h"

namespace zorel {
namespace {
using klasifikacija::ceo;

const QString kNaslovZPopis = QStringLiteral("Popis");

// Called after the write with 1 for add, 2 for change and 3 for delete; an id of 0 or less leaves
// no activity.
void aktivnostZPopis(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS().DodajKorisnickuAktivnost(QStringLiteral("Zag_Popis"), vrsta,
                                                   sesija().lngKorId, id, QString());
}

}  // namespace

// Copies the fields as they are at the call, so lngRbr and datDatum must be final by then. The
// location's and warehouse's names and the selling-price flag are left out, since they come from
// joined tables.
ZaglavljePopisa clsZPopis::zapis() const {
    ZaglavljePopisa z;
    z.id = lngZpopId;
    z.zlgId = lngZlgId;
    z.magId = lngMagId;
    z.redBr = lngRbr;
    z.datum = datDatum;
    return z;
}

bool clsZPopis::PostaviInicSvojstva() {
    try {
        lngZlgId = lngMagId = -1;
        // Just a proposal: no lock is held, and another workstation may store the same ordinal
        // before this header is saved. Dodaj settles it.
        lngRbr = modStandardneFunkcije::DajSledeciBroj(QStringLiteral("Zag_Popis"),
                                                       QStringLiteral("Zpop_Red_Br"));
        // On 14 May 2031 this gives 1 January 2031 at 00:00, in the same year the ordinal was
        // proposed for.
        datDatum = QDateTime(QDate(Sat::danas().year(), 1, 1), QTime(0, 0));
        ZlgNaziv.clear();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZPopis::PostaviSvojstva(int id) {
    try {
        RecordSet rs =
            DokumentLagera::skup(QStringLiteral("s_Zag_Popis_Vidi"), {ceo("@ZpopId", id)});
        if (!klasifikacija::imaRedova(rs)) return false;
        // Converted in full before any field changes, so a failure cannot leave a mix of two
        // headers.
        const ZaglavljePopisa z = zapis::izReda(rs, kZaglavljePopisa);
        lngZpopId = z.id;
        lngZlgId = z.zlgId;
        lngMagId = z.magId;
        lngRbr = z.redBr;
        datDatum = z.datum;
        ZlgNaziv = z.zlgNaziv.trimmed();
        MagNaziv = z.magNaziv.trimmed();
        blnProdCen = z.prodCen;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int clsZPopis::NapuniListu() {
    try {
        rsLista = DokumentLagera::skup(QStringLiteral("s_Zag_Popis_Lista"), {parametri::firma()});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovZPopis, QStringLiteral("Gre{ka pri osve`avanju."));
    }
    return 0;
}

bool clsZPopis::ProveriPodatke() {
    // Both forms of an empty date are refused, the invalid one and the zero day. An invalid date
    // would otherwise give OpsegRednogBroja the year 0.
    if (!datDatum.isValid() || datDatum.date() <= modStandardneFunkcije::NultiDan()) {
        modOpsti::PrikaziGresku(kNaslovZPopis, QStringLiteral("Datum je obavezan za unos!"));
        return false;
    }
    return true;
}

// Reads datDatum at the call, so the new date must be set beforehand. Izmeni passes its own id so
// that the header's stored row does not count as a clash with itself.
RedniBroj::Opseg clsZPopis::OpsegRednogBroja(int id) const {
    return {.tabela = QStringLiteral("Zag_Popis"),
            .kolona = QStringLiteral("Zpop_Red_Br"),
            .kolonaDatuma = QStringLiteral("Zpop_Datum"),
            .godina = datDatum.date().year(),
            .kljuc = QStringLiteral("Zpop_Id"),
            .id = id};
}

// A unique index refused the ordinal: told as the refusal under the lock is, 0.
int clsZPopis::odbijenRedniBroj() {
    modOpsti::PrikaziGresku(kNaslovZPopis, RedniBroj::PorukaDuplikata());
    return 0;
}

int clsZPopis::Dodaj() {
    if (!ProveriPodatke()) return 0;
    // Kept because Uzmi's answer overwrites lngRbr before the insert: if 12 was proposed, 13 was
    // given and the insert then fails, the field goes back to 12.
    const int rbr = lngRbr;
    int id = 0;
    try {
        Transakcija t;
        // Taken under the lock of the firm's year of the date: an ordinal another workstation
        // stored meanwhile gives way to the next free one.
        lngRbr = RedniBroj::Uzmi(OpsegRednogBroja(), lngRbr);
        // zapis has to be called after Uzmi, or the row would carry the proposed ordinal instead
        // of the one given. Both stay in one guard so that the lock covers the insert.
        id = dba_.RunSPReturnInt(QStringLiteral("s_Zag_Popis_Dodaj"),
                                 dokument::parametri(zapis(), kZaglavljePopisa, true)
                                     << parametri::firma());
        t.Potvrdi();
    } catch (const std::exception& e) {
        lngRbr = rbr;  // nothing was written
        return RedniBroj::JeDuplikat(e) ? odbijenRedniBroj() : -1;
    }
    aktivnostZPopis(1, id);
    return id;
}

int clsZPopis::Izmeni(int id) {
    if (!ProveriPodatke()) return 0;
    try {
        ZaglavljePopisa z = zapis();
        z.id = id;
        // Carries the refusal out of the block, so that the message is shown after this guard has
        // ended.
        bool odbijen = false;
        {
            Transakcija t;
            // An ordinal kept as it stands (a repeat an older database holds among them) stays;
            // one changed, or moved into another year, must be free there.
            const RecordSet bio = Sql::upit(
                modBaza::cnBaza(),
                QStringLiteral("SELECT Zpop_Red_Br, Zpop_Datum FROM Zag_Popis WHERE Zpop_Id = :Id"),
                {{QStringLiteral("Id"), id}});
            // With ordinal 5 stored in 2030, saving 5 on another day of 2030 gives false and skips
            // the check; saving 6, or 5 dated 2031, gives true. A header that is not found also
            // gives false.
            const bool premesten =
                !bio.Eof() && (bio.value(0).toInt() != lngRbr ||
                               modStandardneFunkcije::DajDatumPolja(bio.value(1)).date().year() !=
                                   datDatum.date().year());
            // The && keeps an unmoved ordinal from being tested at all, which is what lets an old
            // repeat be saved again.
            odbijen = premesten && !RedniBroj::UzmiIliOdbij(OpsegRednogBroja(id), lngRbr, false);
            if (!odbijen)
                dba_.RunSPReturnInt(
                    QStringLiteral("s_Zag_Popis_Izmeni"),
                    dokument::parametriIzmene(z, kZaglavljePopisa, ceo("@ZpopId", id)));
            // Reached after a refusal as well, when the header has not been updated.
            t.Potvrdi();
        }
        if (odbijen) return odbijenRedniBroj();
        aktivnostZPopis(2, id);
        return id;
    } catch (const std::exception& e) {
        return RedniBroj::JeDuplikat(e) ? odbijenRedniBroj() : -1;
    }
}

bool clsZPopis::Brisi(int id) {
    try {
        Transakcija t;
        // The count is that of the header row, the last of the procedure's three deletes. The
        // guard spans them all, so movements and lines are not removed without their header; below
        // 1 the method leaves without confirming.
        if (dba_.RunSPReturnInt(QStringLiteral("s_Zag_Popis_Brisi"), {ceo("@ZpopId", id)}) < 1)
            return false;
        t.Potvrdi();
    } catch (const std::exception&) {
        return false;
    }
    // Placed outside the try, so it runs only for a confirmed delete.
    aktivnostZPopis(3, id);
    return true;
}

}  // namespace zorel
