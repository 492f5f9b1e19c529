/*
 * Works out which stored notes a delivery note's ordinal and number are counted against, then
 * takes, checks or proposes values there through RedniBroj. VrstaNote decides the kind from the
 * locations, the session and the stock settings; OpsegRednogBroja turns kind and note into the
 * ordinal's scope, and OpsegBroja starts from that scope and adjusts it for the number. Adding
 * works on the header in hand, while changing, copying and storno first read the stored row. The
 * scope's id decides whether a note counts against itself: its own id when it is changed, 0 when a
 * copy of it is numbered.
 */
#include "sales/otpremnice/BrojeviOtpremnice.h"

#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "stock/modLager.h"

#include <algorithm>
#include <optional>

namespace zorel::sales::otpremnice {
namespace {

using modStandardneFunkcije::DajDatumPolja;
using modStandardneFunkcije::DajTekstPolja;

// Notes without a valid date share year 0, so two of them compare as the same year in
// ProveriIzmenu.
int godinaNote(const QDateTime& d) { return d.isValid() ? d.date().year() : 0; }

// The stored note's location, consignment location, date, ordinal, number and storno link.
RecordSet procitajNotu(int zoId) {
    return Sql::upit(modBaza::cnBaza(),
                     s("SELECT Zlg_Id, Zlg_Id_Komision, Zo_Datum, Zo_Red_Br, Zo_Br_Dok, "
                       "Zo_Id_Storniran FROM Zi_Otp WHERE Zo_Id = :Id"),
                     {{s("Id"), zoId}});
}

// Fields are read by position, so the order here must follow the SELECT of procitajNotu. A null or
// negative location becomes 0, meaning none.
Otpremnica izReda(const RecordSet& r, int zoId) {
    Otpremnica z;
    z.id = zoId;
    z.zlgId = std::max(0, r.value(0).toInt());
    z.zlgIdKomision = std::max(0, r.value(1).toInt());
    z.datum = DajDatumPolja(r.value(2));
    return z;
}

}  // namespace

PredlogOtpremnice VrstaNote(int zlgId, int zlgIdKomision) {
    PredlogOtpremnice v;
    // The consignment location is tested first, so it decides the kind under SELVAR too.
    if (zlgIdKomision > 0) {
        v.vrsta = VrstaPredloga::Komisiona;
    } else if (sesija().strTipIR.toUpper() == QLatin1String("SELVAR")) {
        v.vrsta = VrstaPredloga::PoLageru;
        v.zlgId = std::max(0, zlgId);
    } else if (modLager::BrDokPoLageru(s("OTP"))) {
        // The kind stays ordinary here; a zlgId above 0 is what tells OpsegBroja to count the
        // number per location.
        v.zlgId = std::max(0, zlgId);
    }
    return v;
}

RedniBroj::Opseg OpsegRednogBroja(const PredlogOtpremnice& vrsta, const Otpremnica& z) {
    RedniBroj::Opseg o{.tabela = s("Zi_Otp"),
                       .kolona = s("Zo_Red_Br"),
                       .kolonaDatuma = s("Zo_Datum"),
                       .godina = godinaNote(z.datum),
                       .kljuc = s("Zo_Id"),
                       .id = z.id};
    if (vrsta.vrsta == VrstaPredloga::PoLageru) o.serija.push_back({s("Zlg_Id"), z.zlgId});
    // An ordinary note's numbers do not count the notes of the firm's own location.
    if (vrsta.vrsta == VrstaPredloga::Obicna && sesija().lngZlgIdNasLager > 0)
        o.uslov = s("COALESCE(Zlg_Id, 0) <> ") + QString::number(sesija().lngZlgIdNasLager);
    return o;
}

RedniBroj::Opseg OpsegBroja(const PredlogOtpremnice& vrsta, const Otpremnica& z) {
    RedniBroj::Opseg o = OpsegRednogBroja(vrsta, z);
    o.kolona = s("Zo_Br_Dok");
    // Only the number narrows to the location, the ordinal still runs over all locations. The
    // PoLageru kind already got Zlg_Id from the ordinal's scope.
    if (vrsta.vrsta == VrstaPredloga::Obicna && vrsta.zlgId > 0)
        o.serija.push_back({s("Zlg_Id"), z.zlgId});
    // With own location 3 an ordinary note ends up with "COALESCE(Zlg_Id, 0) <> 3 AND
    // Zo_Id_Storniran IS NULL".
    o.uslov = o.uslov.isEmpty() ? s("Zo_Id_Storniran IS NULL")
                                : o.uslov + s(" AND Zo_Id_Storniran IS NULL");
    // The lock is described with id 0, so it is the same whichever note is being saved. The lambda
    // holds its own copy of the scope and does not depend on z still existing when it runs.
    Otpremnica bez = z;
    bez.id = 0;
    o.zakljucaj = [r = OpsegRednogBroja(vrsta, bez)] { RedniBroj::Zakljucaj(r); };
    return o;
}

Ishod UzmiBrojeve(Otpremnica& z, const PredlogOtpremnice& p) {
    const int redBr = RedniBroj::Uzmi(OpsegRednogBroja(p, z), z.redBr);
    // Only a number still equal to a non-empty proposal may be replaced; anything else counts as
    // typed.
    const bool predlog = !p.brDok.isEmpty() && z.brDok == p.brDok;
    const std::optional<QString> broj = RedniBroj::UzmiBroj(
        OpsegBroja(p, z), z.brDok, predlog, [&] { return PredloziIsto(p, z.zlgId).brDok; });
    if (!broj) return Ishod::OdbijenBroj;
    // z is written only after both values are settled, so a refusal leaves it as entered.
    z.redBr = redBr;
    z.brDok = *broj;
    return Ishod::Uzet;
}

Ishod ProveriIzmenu(int zoId, const Otpremnica& z) {
    const RecordSet bio = procitajNotu(zoId);
    if (bio.Eof()) return Ishod::Uzet;  // the write finds no row and says so
    const PredlogOtpremnice v = VrstaNote(z.zlgId, z.zlgIdKomision);
    Otpremnica u = z;
    // With its own id in the scope the note does not collide with its own stored row.
    u.id = zoId;
    // A move alone calls for a check: ordinal 7 kept while the date goes from one year to the next
    // must be free in the new year.
    const bool premestena = godinaNote(DajDatumPolja(bio.value(2))) != godinaNote(z.datum) ||
                            std::max(0, bio.value(0).toInt()) != std::max(0, z.zlgId);
    if (z.redBr > 0 && (bio.value(3).toInt() != z.redBr || premestena) &&
        !RedniBroj::UzmiIliOdbij(OpsegRednogBroja(v, u), z.redBr, false))
        return Ishod::OdbijenRedniBroj;
    // A storno copy keeps its note's number.
    if (bio.value(5).isNull() && (DajTekstPolja(bio.value(4)) != z.brDok || premestena) &&
        !RedniBroj::UzmiBroj(OpsegBroja(v, u), z.brDok, false, {}))
        return Ishod::OdbijenBroj;
    return Ishod::Uzet;
}

std::pair<int, QString> BrojeviKopije(int zoId) {
    const RecordSet bio = procitajNotu(zoId);
    // Id 0 keeps the source note in the count, so the copy cannot get the source's own numbers.
    const Otpremnica u = izReda(bio, 0);
    const PredlogOtpremnice v = VrstaNote(u.zlgId, u.zlgIdKomision);
    const RedniBroj::Opseg o = OpsegRednogBroja(v, u);
    RedniBroj::Zakljucaj(o);
    const int redBr = RedniBroj::Sledeci(o);
    const auto sledeci = [&] { return PredloziIsto(v, u.zlgId).brDok; };
    // The number starts as a proposal, so one that is taken gives way to the next; value() would
    // throw if none came back.
    return {redBr, RedniBroj::UzmiBroj(OpsegBroja(v, u), sledeci(), true, sledeci).value()};
}

int RedniBrojStorna(int zoId, const QDateTime& datum) {
    const RecordSet bio = procitajNotu(zoId);
    Otpremnica u = izReda(bio, 0);
    if (datum.isValid()) u.datum = datum;
    // The lock uses the scope of the note's real kind, the count below a wider one: the Komisiona
    // kind adds neither a location nor a condition in OpsegRednogBroja.
    RedniBroj::Zakljucaj(OpsegRednogBroja(VrstaNote(u.zlgId, u.zlgIdKomision), u));
    // Over every note of the firm and year: the next is free in the scope of any kind.
    return RedniBroj::Sledeci(OpsegRednogBroja({.vrsta = VrstaPredloga::Komisiona}, u));
}

// The 0 lets a caller return the refusal directly as "no note id".
int Odbijen(Ishod i) {
    modOpsti::PrikaziGresku(s("Otpremnica"), i == Ishod::OdbijenBroj
                                                 ? RedniBroj::PorukaDuplikataBroja()
                                                 : RedniBroj::PorukaDuplikata());
    return 0;
}

}  // namespace zorel::sales::otpremnice
