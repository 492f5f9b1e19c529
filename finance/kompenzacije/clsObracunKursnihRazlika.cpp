/*
 * Saves the header of an exchange-difference calculation so that its ordinal and document number
 * stay unique within the firm and the year of its date. Both saving members open a transaction,
 * settle the ordinal and the number through RedniBroj, then run the stored procedure and confirm.
 * When adding, the ordinal comes first, because a proposed number is built from it. The outcome
 * goes back as the return value and in the public fields, a refusal as text in strOdbijeno. A
 * duplicate that surfaces as an exception ends as such a refusal too, and other exceptions pass on
 * to modOpsti::Prijavljeno.
 */
#include "finance/kompenzacije/clsObracunKursnihRazlika.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sql.h"
#include "data/Transakcija.h"

namespace zorel {
namespace {

const QString kIzvorObracunaKursnihRazlika = QStringLiteral("BUS.Kursna lista");
const QString kTabelaObracunaKursnihRazlika = QStringLiteral("Zag_Obracuni_Kursnih_Razlika");
// The widest number the column holds: a longer one is stored cut, and checked as stored.
constexpr int kSirinaBrojaKursnihRazlika = 8;

// The parameters both procedures share. Each caller prepends the one that differs: the firm when
// adding, @ZokrId when changing.
modOpsti::ListaParametara vrednostiObracunaKursnihRazlika(int valId, int redBr,
                                                          const QString& brDok, const QDateTime& d,
                                                          double kurs, const QString& napomena) {
    using namespace parametri;
    return {ceo("@ValId", valId),
            ceo("@RedBr", redBr),
            tekst("@BrDok", kSirinaBrojaKursnihRazlika, brDok),
            datum("@Datum", d),
            broj("@Kurs", kurs),
            tekst("@Napomena", 150, napomena)};
}

// The year of the scope; 0 for a calculation without a date, which is outside the numbering.
int godinaObracunaKursnihRazlika(const QDateTime& d) { return d.isValid() ? d.date().year() : 0; }
// A null field gives 0, the same as an invalid date above, so a calculation that had no date and
// still has none does not count as moved to another year.
int godinaObracunaKursnihRazlika(const QVariant& d) {
    return d.isNull() ? 0 : modStandardneFunkcije::DajDatumPolja(d).date().year();
}

}  // namespace

RedniBroj::Opseg clsObracunKursnihRazlika::OpsegRednogBroja(int godina, int lngZokrId) {
    return {.tabela = kTabelaObracunaKursnihRazlika,
            .kolona = QStringLiteral("Zokr_Red_Br"),
            .kolonaDatuma = QStringLiteral("Zokr_Datum"),
            .godina = godina,
            .kljuc = QStringLiteral("Zokr_Id"),
            .id = lngZokrId};
}

RedniBroj::Opseg clsObracunKursnihRazlika::OpsegBroja(int godina, int lngZokrId) {
    RedniBroj::Opseg o = OpsegRednogBroja(godina, lngZokrId);
    o.kolona = QStringLiteral("Zokr_Br_Dok");
    // The lambda keeps its own copy of the ordinal's scope, so it stays usable after this function
    // returns. Taking the number thereby locks the same scope as taking the ordinal.
    o.zakljucaj = [r = OpsegRednogBroja(godina)] { RedniBroj::Zakljucaj(r); };
    return o;
}

int clsObracunKursnihRazlika::PredlogRednogBroja() {
    return modStandardneFunkcije::DajSledeciBroj(kTabelaObracunaKursnihRazlika,
                                                 QStringLiteral("Zokr_Red_Br"));
}

// The suffix follows the current year and not the calculation's date: ordinal 12 saved during 2024
// gives "12/24" even when the calculation is dated 2023.
QString clsObracunKursnihRazlika::BrojOd(int redBr) {
    return QString::number(redBr) + modStandardneFunkcije::SufiksGodine();
}

int clsObracunKursnihRazlika::Dodaj(int lngValId, int redBr, const QString& strUnet,
                                    const QDateTime& dtDatum, double dblKurs,
                                    const QString& strNapomena) {
    // Emptied first, so that a refusal left by an earlier call is not taken for one of this call.
    strOdbijeno.clear();
    return modOpsti::Prijavljeno(
        kIzvorObracunaKursnihRazlika, "DodajZaglavljeKursneRazlike", -1, [&] {
            try {
                const int godina = godinaObracunaKursnihRazlika(dtDatum);
                Transakcija t;
                // A taken ordinal gives way to the next free one (the dialog tells it).
                int rb = RedniBroj::Uzmi(OpsegRednogBroja(godina), redBr);
                // A proposal is recognised by its text alone and before the cut to the column's
                // width, so the proposed number typed again by hand still counts as one.
                const bool predlog = !strPredlozeniBrDok.isEmpty() && strUnet == strPredlozeniBrDok;
                // A proposal follows the ordinal it was made of when that was replaced.
                const QString brDok = (predlog && rb != redBr ? BrojOd(rb) : strUnet)
                                          .left(kSirinaBrojaKursnihRazlika);
                const RedniBroj::Opseg opsegBroja = OpsegBroja(godina);
                const std::optional<QString> broj =
                    RedniBroj::UzmiBroj(opsegBroja, brDok, predlog, [&] {
                        // Made again of the first ordinal from rb on that is free with its number,
                        // which the calculation then takes, so that the next proposal is free.
                        int n = rb;
                        // With rb = 7: if "7/24" is taken, n becomes 8; if "8/24" is free but
                        // ordinal 8 is not, n becomes 9; with both free the result is 9 and
                        // "9/24". The ordinal test is skipped for rb itself, which Uzmi has
                        // already given.
                        while (RedniBroj::Zauzet(opsegBroja, BrojOd(n)) ||
                               (n != rb && RedniBroj::Zauzet(OpsegRednogBroja(godina), n)))
                            ++n;
                        // rb is captured by reference, so the insert below stores the ordinal that
                        // matches the new number.
                        rb = n;
                        return BrojOd(n);
                    });
                if (!broj) {
                    t.Potvrdi();  // nothing written
                    strOdbijeno = RedniBroj::PorukaDuplikataBroja();
                    return 0;
                }
                modOpsti::ListaParametara l = vrednostiObracunaKursnihRazlika(
                    lngValId, rb, *broj, dtDatum, dblKurs, strNapomena);
                l.prepend(parametri::firma());
                const int id = dba_.RunSPReturnInteger(
                    QStringLiteral("s_Zag_Obracuni_Kursnih_Razlika_Dodaj"), l);
                // Leaves before Potvrdi and before the fields are set, so lngRedBr and strBrDok
                // still describe the previous successful save.
                if (id <= 0) return -1;
                t.Potvrdi();
                lngRedBr = rb;
                strBrDok = *broj;
                if (predlog) strPredlozeniBrDok = strBrDok;  // a replaced proposal is still one
                return id;
            } catch (const std::exception& e) {
                // A duplicate becomes a refusal with 0; anything else is rethrown and ends in
                // Prijavljeno as -1.
                if (!RedniBroj::JeDuplikat(e)) throw;
                strOdbijeno = RedniBroj::PorukaDuplikata(e);
                return 0;
            }
        });
}

bool clsObracunKursnihRazlika::Izmeni(int lngZokrId, int lngValId, int redBr,
                                      const QString& strUnet, const QDateTime& dtDatum,
                                      double dblKurs, const QString& strNapomena) {
    using namespace modStandardneFunkcije;
    // Cut before the comparison below: a ten-character number is stored as eight, and uncut it
    // would look changed at each save.
    const QString brDok = strUnet.left(kSirinaBrojaKursnihRazlika);
    strOdbijeno.clear();
    return modOpsti::Prijavljeno(
        kIzvorObracunaKursnihRazlika, "IzmeniZaglavljeKursneRazlike", false, [&] {
            try {
                Transakcija t;
                // A changed ordinal or number, or one moved into another year, must be free there.
                const RecordSet bio =
                    Sql::upit(modBaza::cnBaza(),
                              QStringLiteral("SELECT Zokr_Red_Br, Zokr_Br_Dok, Zokr_Datum FROM "
                                             "Zag_Obracuni_Kursnih_Razlika WHERE Zokr_Id = :Id"),
                              {{QStringLiteral("Id"), lngZokrId}});
                // Both stay false when the record is not found; the checks are then skipped and
                // the procedure is still run.
                bool pomerenRbr = false, pomerenBroj = false;
                if (!bio.Eof()) {
                    const int godina = godinaObracunaKursnihRazlika(dtDatum);
                    // A move to another year makes both values count as changed, even when they
                    // read the same: ordinal 5 moved from 2023 to 2024 must be free among those of
                    // 2024.
                    const bool premesten = godinaObracunaKursnihRazlika(
                                               bio.value(QStringLiteral("Zokr_Datum"))) != godina;
                    pomerenRbr =
                        premesten ||
                        int(DajBrojPolja(bio.value(QStringLiteral("Zokr_Red_Br")))) != redBr;
                    pomerenBroj = premesten ||
                                  DajTekstPolja(bio.value(QStringLiteral("Zokr_Br_Dok"))) != brDok;
                    // The scopes carry lngZokrId, so the calculation's own stored values do not
                    // count against it.
                    strOdbijeno = RedniBroj::OdbijenaIzmena(
                        OpsegRednogBroja(godina, lngZokrId), pomerenRbr, redBr,
                        OpsegBroja(godina, lngZokrId), pomerenBroj, brDok);
                    if (!strOdbijeno.isEmpty()) {
                        t.Potvrdi();  // nothing written
                        return false;
                    }
                }
                modOpsti::ListaParametara l = vrednostiObracunaKursnihRazlika(
                    lngValId, redBr, brDok, dtDatum, dblKurs, strNapomena);
                l.prepend(parametri::ceo("@ZokrId", lngZokrId));
                // strOdbijeno is still empty here, which lets the caller tell a failed procedure
                // from a refusal.
                if (!dba_.RunSP(QStringLiteral("s_Zag_Obracuni_Kursnih_Razlika_Izmeni"), l))
                    return false;  // reported
                // A repeat an upgrade kept, changed to a free value, is guarded by the index again.
                RedniBroj::OcistiPonovljene(
                    kTabelaObracunaKursnihRazlika, QStringLiteral("Zokr_Id"), lngZokrId,
                    {{pomerenRbr, QStringLiteral("Zokr_Red_Br_Ponovljen")},
                     {pomerenBroj, QStringLiteral("Zokr_Br_Dok_Ponovljen")}});
                t.Potvrdi();
                return true;
            } catch (const std::exception& e) {
                if (!RedniBroj::JeDuplikat(e)) throw;
                strOdbijeno = RedniBroj::PorukaDuplikata(e);
                return false;
            }
        });
}

}  // namespace zorel
