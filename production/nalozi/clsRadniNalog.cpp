/*
 * Keeps classic work orders by calling stored procedures, with the numbering left to
 * BrojeviNaloga. Reads and the delete run under modOpsti::Tiho, where an error turns into an empty
 * set or false; add and change run under Prijavljeno, which reports it. Each read replaces the
 * public record set of its kind. SledeciRedBr and SledeciBrDok only propose values; Dodaj settles
 * the ones that are stored.
 */
#include "production/nalozi/clsRadniNalog.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/RedniBroj.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "production/nalozi/BrojeviNaloga.h"
#include "stock/modLager.h"

namespace zorel {

using namespace parametri;
namespace BrojeviNaloga = production::nalozi::BrojeviNaloga;

namespace {

const QString kIzvorRadniNalog = QStringLiteral("BUS.Radni nalog");
const QString kNaslovRadniNalog = QStringLiteral("Radni nalog");
// Three digits, "/" and the year.
constexpr int kDuzinaBrojaKlasicnog = 6;

}  // namespace

clsRadniNalog::~clsRadniNalog() {
    for (RecordSet* rs : {&rsZlista, &rsZJedno, &rsSlista, &rsSJedno})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

void clsRadniNalog::Izlistaj() {
    // The empty RecordSet is the result after an error, so a failed call also clears the former
    // list instead of leaving old rows in place.
    rsZlista = modOpsti::Tiho(kIzvorRadniNalog, "Izlistaj", RecordSet(), [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Zag_Nal_Lista"),
                                  {parametri::firma(), ceo("@LogId", sesija().lngLogId),
                                   logicki("@Prisutan", sesija().blnPrisutan)});
    });
}

void clsRadniNalog::Vidi(int lngZnlId) {
    rsZJedno = modOpsti::Tiho(kIzvorRadniNalog, "Vidi", RecordSet(), [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Zag_Nal_Vidi"), {ceo("@ZnlId", lngZnlId)});
    });
}

int clsRadniNalog::Dodaj(int redBr, const QString& brDok, const QDateTime& dtDatum,
                         const QString& strNapomena, int lngPlId, int lngZirId) {
    return modOpsti::Prijavljeno(kIzvorRadniNalog, "Dodaj", 0, [&] {
        // The callback must store rb and broj, not redBr and brDok: if ordinal 7 was taken
        // meanwhile, rb may arrive as 8. The year is that of the order's date, so an order dated
        // in December but entered in January is numbered in the old year.
        return BrojeviNaloga::Dodaj(
            *this, kNaslovRadniNalog, dtDatum.date().year(), redBr, brDok, kDuzinaBrojaKlasicnog,
            [&](int rb, const QString& broj) {
                return dba_.RunSPReturnInteger(
                    QStringLiteral("s_Zag_Nal_Dodaj"),
                    {parametri::firma(), ceo("@LogId", sesija().lngLogId), ceo("@RedBr", rb),
                     tekst("@BrDok", 20, broj), datum("@Datum", dtDatum),
                     tekst("@Napomena", 250, strNapomena), ceo("@PlId", lngPlId),
                     ceo("@ZirId", lngZirId)});
            });
    });
}

bool clsRadniNalog::Izmeni(int lngZnlId, int redBr, const QString& brDok, const QDateTime& dtDatum,
                           const QString& strNapomena, int lngPlId) {
    // Cleared first because the posted check below can leave before BrojeviNaloga::Izmeni runs,
    // and a refusal from an earlier call would then still show.
    blnOdbijeno = false;
    return modOpsti::Prijavljeno(kIzvorRadniNalog, "Izmeni", false, [&] {
        // The throw ends in Prijavljeno, which reports the text and gives false. blnOdbijeno stays
        // false, which tells a posted order from a taken number.
        if (modLager::JeProknjizen(QStringLiteral("Radni nalog"), QStringLiteral("Zag_Nal"),
                                   QStringLiteral("Znl_Proknjizeno_Rob"), QStringLiteral("Znl_Id"),
                                   lngZnlId))
            throw Greska(kIzvorRadniNalog, QStringLiteral("Radni nalog je proknji`en u robno!"), 0);
        return BrojeviNaloga::Izmeni(
            *this, kNaslovRadniNalog, lngZnlId, dtDatum.date().year(), redBr, brDok, [&] {
                return dba_.RunSP(
                    QStringLiteral("s_Zag_Nal_Izmeni"),
                    {ceo("@ZnlId", lngZnlId), ceo("@LogId", sesija().lngLogId),
                     ceo("@RedBr", redBr), tekst("@BrDok", 20, brDok), datum("@Datum", dtDatum),
                     tekst("@Napomena", 250, strNapomena), ceo("@PlId", lngPlId)});
            });
    });
}

bool clsRadniNalog::Brisi(int lngZnlId) {
    return modOpsti::Tiho(kIzvorRadniNalog, "Brisi", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Zag_Nal_Brisi"), {ceo("@ZnlId", lngZnlId)});
    });
}

int clsRadniNalog::SledeciRedBr() {
    return modStandardneFunkcije::DajSledeciBroj(QStringLiteral("Zag_Nal"),
                                                 QStringLiteral("Znl_Red_Br"));
}

QString clsRadniNalog::SledeciBrDok() {
    const QString sufiks = modStandardneFunkcije::SufiksGodine();
    // The width is three digits plus the suffix: with "/25" it is 3 + 3 = 6, equal to
    // kDuzinaBrojaKlasicnog, as in "007/25".
    return modStandardneFunkcije::DajSledecuSifru(QStringLiteral("Zag_Nal"),
                                                  QStringLiteral("Znl_Br_Dok"), {},
                                                  3 + int(sufiks.size()), {}, sufiks);
}

}  // namespace zorel
