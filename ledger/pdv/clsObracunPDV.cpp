/*
 * Stores, numbers and reads VAT calculations by calling the named procedures through dba_, with
 * parameter lists built by two shared helpers. A new calculation goes from the proposals to Dodaj,
 * which settles both numbers and inserts within one transaction; Izmeni checks only the numbers
 * that changed. Reads leave their rows in the public record sets, replacing them only when the
 * call returned an open set. The return figures are summed from stored lines, so NapraviStavke or
 * hand-entered lines have to come before NapuniPrijavu.
 */
#include "ledger/pdv/clsObracunPDV.h"

#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"

#include <utility>

namespace zorel {
namespace {

const QString kIzvorObracunPDV = QStringLiteral("BUS.ObracunPDV");
const QString kTabelaObracunPDV = QStringLiteral("Zag_Obr_PDV");
// The number's width: four digits, "/" and the year.
constexpr int kDuzinaBrojaObracunPDV = 7;
// The widest number the column holds: a longer one is stored cut, and checked as stored.
constexpr int kSirinaBrojaObracunPDV = 20;

using klasifikacija::broj;
using klasifikacija::ceo;
using parametri::datum;
using parametri::tekst;

// T is deduced from the fallback and is also the result, so members with nothing to return pass 0
// and end their body with return 0.
template <class T, class F>
T tiho(const char* clan, T podrazumevano, F&& f) {
    return klasifikacija::tiho(kIzvorObracunPDV, clan, podrazumevano, std::forward<F>(f));
}
template <class T, class F>
T prijavi(const char* clan, T podrazumevano, F&& f) {
    return klasifikacija::prijavi(kIzvorObracunPDV, clan, podrazumevano, std::forward<F>(f));
}

// The list arrives with its key already in it, the firm for an insert or @ZopId for a change, and
// the shared header fields are appended. The names must match those the procedures read, and the
// widths 20 and 300 equal the cuts made there.
modOpsti::ListaParametara zaglavlje(modOpsti::ListaParametara l, int redBr, const QString& brDok,
                                    const QDateTime& od, const QDateTime& doDatuma,
                                    const QDateTime& obracun, const QString& napomena) {
    l << ceo("@RedBr", redBr) << tekst("@BrDok", 20, brDok, AdoTip::adVarWChar)
      << datum("@DatumOd", od) << datum("@DatumDo", doDatuma) << datum("@DatumObracuna", obracun)
      << tekst("@Napomena", 300, napomena, AdoTip::adVarWChar);
    return l;
}
// The key is @ZopId for a new line and @SopId for a changed one. Rate and kind are not passed, so
// a change leaves the line's Por_Id and Sop_Vrsta as they were.
modOpsti::ListaParametara stavka(modOpsti::ListaParametara l, int redBr, const QString& dokument,
                                 const QString& element, double osnovica, double porez) {
    l << ceo("@RedBr", redBr) << tekst("@Dokument", 10, dokument, AdoTip::adVarChar)
      << tekst("@Element", 100, element, AdoTip::adVarChar) << broj("@Osnovica", osnovica)
      << broj("@Porez", porez);
    return l;
}

}  // namespace

clsObracunPDV::~clsObracunPDV() = default;

// The procedure deletes the lines before the header, and refuses a posted calculation before
// touching either.
bool clsObracunPDV::Brisi(int lngZopId) {
    return tiho("Brisi", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Zag_Obr_PDV_Brisi"), {ceo("@ZopId", lngZopId)});
    });
}

// The lock is taken on OpsegBroja() without an id, so adding and changing use the same lock
// whichever row is being edited.
RedniBroj::Opseg clsObracunPDV::OpsegRednogBroja(int godina, int lngZopId) {
    return {.tabela = kTabelaObracunPDV,
            .kolona = QStringLiteral("Zop_Red_Br"),
            .kolonaDatuma = QStringLiteral("Zop_Datum_Obracuna"),
            .godina = godina,
            .kljuc = QStringLiteral("Zop_Id"),
            .id = lngZopId,
            .zakljucaj = [] { RedniBroj::Zakljucaj(OpsegBroja()); }};
}

// No date column is given, so the year of a calculation does not narrow the search for a taken
// number.
RedniBroj::Opseg clsObracunPDV::OpsegBroja(int lngZopId) {
    return {.tabela = kTabelaObracunPDV,
            .kolona = QStringLiteral("Zop_Br_Dok"),
            .kljuc = QStringLiteral("Zop_Id"),
            .id = lngZopId};
}

// Counts by today's year, while Dodaj counts by the year of the calculation date. A proposal made
// in January 2025 for a calculation dated 31.12.2024 comes from the 2025 sequence and is settled
// in that of 2024 when stored.
int clsObracunPDV::PredlogRednogBroja() {
    return modStandardneFunkcije::DajSledeciBroj(
        kTabelaObracunPDV, QStringLiteral("Zop_Red_Br"),
        {{QStringLiteral("Zop_Datum_Obracuna"), Sat::danas().year(), true}});
}

// Seven characters hold, for example, "0012/25": four digits and a three-character suffix. Dodaj
// passes this function by address to get the next number, so it must stay static and without
// parameters.
QString clsObracunPDV::PredlogBroja() {
    return modStandardneFunkcije::DajSledecuSifru(kTabelaObracunPDV, QStringLiteral("Zop_Br_Dok"),
                                                  {}, kDuzinaBrojaObracunPDV, QString(),
                                                  modStandardneFunkcije::SufiksGodine());
}

int clsObracunPDV::Dodaj(int redBr, const QString& strUnet, const QDateTime& datOd,
                         const QDateTime& datDo, const QDateTime& datObracuna,
                         const QString& strNapomena) {
    const QString brDok = strUnet.left(kSirinaBrojaObracunPDV);
    strOdbijeno.clear();
    return prijavi("Dodaj", 0, [&] {
        try {
            Transakcija t;
            const int rb = RedniBroj::Uzmi(OpsegRednogBroja(datObracuna.date().year()), redBr);
            // The text as typed is compared, not the cut one. With no proposal set, even an empty
            // entry counts as typed.
            const bool predlog = !strPredlozeniBrDok.isEmpty() && strUnet == strPredlozeniBrDok;
            const std::optional<QString> broj =
                RedniBroj::UzmiBroj(OpsegBroja(), brDok, predlog, &PredlogBroja);
            if (!broj) {
                t.Potvrdi();  // nothing written
                strOdbijeno = RedniBroj::PorukaDuplikataBroja();
                return 0;
            }
            const int id = dba_.RunSPReturnInteger(
                QStringLiteral("s_Zag_Obr_PDV_Dodaj"),
                zaglavlje({parametri::firma()}, rb, *broj, datOd, datDo, datObracuna, strNapomena));
            // Leaves before Potvrdi and before the members below are set, so lngRedBr and strBrDok
            // still describe the last calculation really stored.
            if (id <= 0) return id;
            t.Potvrdi();
            lngRedBr = rb;
            strBrDok = *broj;
            // If "0012/25" was taken meanwhile and "0013/25" stored, the proposal becomes
            // "0013/25" too, so a later Dodaj with that text may again move to a free number
            // instead of being refused.
            if (predlog) strPredlozeniBrDok = strBrDok;  // a replaced proposal is still one
            return id;
        } catch (const std::exception& e) {
            // A duplicate raised by the database itself becomes a refusal with a message; any
            // other error goes on to prijavi.
            if (!RedniBroj::JeDuplikat(e)) throw;
            strOdbijeno = RedniBroj::PorukaDuplikata(e);
            return 0;
        }
    });
}

bool clsObracunPDV::Izmeni(int lngZopId, int redBr, const QString& strUnet, const QDateTime& datOd,
                           const QDateTime& datDo, const QDateTime& datObracuna,
                           const QString& strNapomena) {
    using namespace modStandardneFunkcije;
    const QString brDok = strUnet.left(kSirinaBrojaObracunPDV);
    strOdbijeno.clear();
    return prijavi("Izmeni", false, [&] {
        try {
            Transakcija t;
            // The stored values are read inside the transaction to tell which numbers really
            // change.
            const RecordSet bio =
                Sql::upit(modBaza::cnBaza(),
                          QStringLiteral("SELECT Zop_Red_Br, Zop_Br_Dok, Zop_Datum_Obracuna FROM "
                                         "Zag_Obr_PDV WHERE Zop_Id = :Id"),
                          {{QStringLiteral("Id"), lngZopId}});
            bool pomerenRbr = false, pomerenBroj = false;
            // Without such a row the checks are skipped, and the procedure below raises the error
            // that the calculation does not exist.
            if (!bio.Eof()) {
                const QVariant bioDatum = bio.value(QStringLiteral("Zop_Datum_Obracuna"));
                const int godina = datObracuna.date().year();
                // Ordinals are counted per year, so ordinal 5 kept while the date moves from 2024
                // to 2025 counts as moved and is checked among those of 2025. A missing stored
                // date counts as moved too.
                pomerenRbr = bioDatum.isNull() || DajDatumPolja(bioDatum).date().year() != godina ||
                             int(DajBrojPolja(bio.value(QStringLiteral("Zop_Red_Br")))) != redBr;
                // Compares the cut number, as the column holds it; an uncut 25-character entry
                // would look changed at every save.
                pomerenBroj = DajTekstPolja(bio.value(QStringLiteral("Zop_Br_Dok"))) != brDok;
                strOdbijeno =
                    RedniBroj::OdbijenaIzmena(OpsegRednogBroja(godina, lngZopId), pomerenRbr, redBr,
                                              OpsegBroja(lngZopId), pomerenBroj, brDok);
                if (!strOdbijeno.isEmpty()) {
                    t.Potvrdi();  // nothing written
                    return false;
                }
            }
            if (!dba_.RunSP(QStringLiteral("s_Zag_Obr_PDV_Izmeni"),
                            zaglavlje({ceo("@ZopId", lngZopId)}, redBr, brDok, datOd, datDo,
                                      datObracuna, strNapomena)))
                return false;  // reported
            // A repeat an upgrade kept, changed to a free value, is guarded by the index again.
            RedniBroj::OcistiPonovljene(kTabelaObracunPDV, QStringLiteral("Zop_Id"), lngZopId,
                                        {{pomerenRbr, QStringLiteral("Zop_Red_Br_Ponovljen")},
                                         {pomerenBroj, QStringLiteral("Zop_Br_Dok_Ponovljen")}});
            t.Potvrdi();
            return true;
        } catch (const std::exception& e) {
            if (!RedniBroj::JeDuplikat(e)) throw;
            strOdbijeno = RedniBroj::PorukaDuplikata(e);
            return false;
        }
    });
}

void clsObracunPDV::Izlistaj() {
    tiho("Izlistaj", 0, [&] {
        RecordSet rs =
            dba_.RunSPReturnRS(QStringLiteral("s_Zag_Obr_PDV_Lista"), {parametri::firma()});
        // After a failed call the previous list stays in place, so an open rsZlista does not prove
        // that this reading succeeded.
        if (rs.IsOpen()) rsZlista = std::move(rs);
        return 0;
    });
}

void clsObracunPDV::Vidi(int lngZopId) {
    tiho("Vidi", 0, [&] {
        RecordSet rs =
            dba_.RunSPReturnRS(QStringLiteral("s_Zag_Obr_PDV_Vidi"), {ceo("@ZopId", lngZopId)});
        if (rs.IsOpen()) rsZJedno = std::move(rs);
        return 0;
    });
}

bool clsObracunPDV::BrisiStavku(int lngSopId) {
    return tiho("BrisiStavku", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Stv_Obr_PDV_Brisi"), {ceo("@SopId", lngSopId)});
    });
}

// The procedure rounds base and tax to 2 decimals and refuses a posted calculation.
int clsObracunPDV::DodajStavku(int lngZopId, int lngRedBr, const QString& strDokument,
                               const QString& strElement, double dblOsnovica, double dblPorez) {
    return prijavi("Dodaj", 0, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Stv_Obr_PDV_Dodaj"),
                                       stavka({ceo("@ZopId", lngZopId)}, lngRedBr, strDokument,
                                              strElement, dblOsnovica, dblPorez));
    });
}

bool clsObracunPDV::IzmeniStavku(int lngSopId, int lngRedBr, const QString& strDokument,
                                 const QString& strElement, double dblOsnovica, double dblPorez) {
    return prijavi("Izmeni", false, [&] {
        // Loads the line before the change, so rsSJedno holds the old values afterwards; call
        // VidiStavku again to see the new ones.
        VidiStavku(lngSopId);
        return dba_.RunSP(QStringLiteral("s_Stv_Obr_PDV_Izmeni"),
                          stavka({ceo("@SopId", lngSopId)}, lngRedBr, strDokument, strElement,
                                 dblOsnovica, dblPorez));
    });
}

// Lines come by ordinal and then by Sop_Id, so equal ordinals keep a fixed order. Lines with zero
// base and tax are included.
void clsObracunPDV::IzlistajStavke(int lngZopId) {
    tiho("IzlistajStavke", 0, [&] {
        RecordSet rs =
            dba_.RunSPReturnRS(QStringLiteral("s_Stv_Obr_PDV_Lista"), {ceo("@ZopId", lngZopId)});
        if (rs.IsOpen()) rsSlista = std::move(rs);
        return 0;
    });
}

void clsObracunPDV::VidiStavku(int lngSopId) {
    tiho("VidiStavku", 0, [&] {
        RecordSet rs =
            dba_.RunSPReturnRS(QStringLiteral("s_Stv_Obr_PDV_Vidi"), {ceo("@SopId", lngSopId)});
        if (rs.IsOpen()) rsSJedno = std::move(rs);
        return 0;
    });
}

// All existing lines are replaced, those entered or changed by hand as well. If either date of the
// period is missing, the old lines are deleted and none are made. rsSlista is not refreshed here,
// so IzlistajStavke must follow.
bool clsObracunPDV::NapraviStavke(int lngZopId) {
    return tiho("NapraviStavke", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Zag_Obr_PDV_Napravi_Stavke"),
                          {ceo("@ZopId", lngZopId)});
    });
}

bool clsObracunPDV::NapuniPrijavu(int lngZopId) {
    return tiho("NapuniPrijavu", false, [&] {
        RecordSet rs = dba_.RunSPReturnRS(QStringLiteral("s_Zag_Obr_PDV_Napuni_Prijavu"),
                                          {ceo("@ZopId", lngZopId)});
        // On false, rsPrijava may still hold the figures of another calculation, so check the
        // result before using it. A calculation without lines still gives true, with one row of
        // zeros.
        if (!rs.IsOpen()) return false;
        rsPrijava = std::move(rs);
        return true;
    });
}

}  // namespace zorel
