/*
 * Stores and reads price-list headers and lines through stored procedures and settles the ordinals
 * of the headers. Reading methods leave their rows in public record sets, rsZlista and rsSlista
 * for listings, rsZJedno and rsSJedno for a single row, and return 0 even when nothing came back,
 * so callers look at the set. Dodaj, Izmeni and Kopiraj work inside a Transakcija, with RedniBroj
 * deciding on the ordinal, and leave the text of a refusal in strOdbijeno. Line methods are single
 * procedure calls without a transaction of their own. ZaStampu joins a header read and a line
 * listing into one set for the report.
 */
#include "masterdata/cenovnici/clsCenovnik.h"

#include "core/KopijaDokumenta.h"
#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "data/modFont.h"

namespace zorel {
namespace {

const QString kIzvorCenovnik = QStringLiteral("BUS.Cenovnik");
const QString kTabelaCenovnik = QStringLiteral("Zag_Cenovnik");
const QString kRedBrCenovnik = QStringLiteral("Zc_Red_Br");

using parametri::broj;
using parametri::ceo;

// The parameters that adding and changing a header have in common. The caller puts its own first
// parameter in front: the firm when adding, @ZcId when changing. A new header field therefore has
// to be known to both procedures.
DBAccess::Lista zaglavlje(int zlgId, int plId, int redBr, const QDateTime& datum,
                          const QString& naziv, bool aktivan) {
    return {ceo("@ZlgId", zlgId),
            ceo("@PlId", plId),
            ceo("@RedBr", redBr),
            parametri::datum("@Datum", datum, AdoTip::adDBTimeStamp),
            parametri::tekstBezSecenja("@Naziv", 100, modFont::WinUUnicode(naziv)),
            parametri::logicki("@Aktivan", aktivan)};
}

// Shared by adding and changing a line, with @ZcId or @ScId put in front by the caller.
DBAccess::Lista stavka(int robId, int porId, double cena, double rabat, double cenaSaPdv) {
    return {ceo("@RobId", robId), ceo("@PorId", porId), broj("@Cena", cena), broj("@Rabat", rabat),
            broj("@CenaSaPDV", cenaSaPdv)};
}

// A listing: the new set, or an empty one when the procedure failed.
void zameni(RecordSet& cilj, RecordSet rs) {
    // An open set without rows is kept as it is, so IsOpen tells an empty result from a failed
    // one. On failure the old rows are dropped, and a reader cannot mistake them for the new
    // answer.
    if (rs.IsOpen()) {
        if (rs.RecordCount() > 0) rs.MoveFirst();
        cilj = std::move(rs);
    } else {
        cilj = RecordSet();
    }
}

}  // namespace

clsCenovnik::clsCenovnik() = default;

clsCenovnik::~clsCenovnik() {
    for (RecordSet* rs : {&rsZlista, &rsZJedno, &rsSlista, &rsSJedno}) rs->Close();
}

// For a price of 120 and a rate of 20 this is 120 * 120 / 100 = 144. The result is rounded to two
// decimals, so 99.99 gives 119.99 and not 119.988.
double clsCenovnik::CenaSaPdv(double cena, double stopa) {
    return ZaokruziNaParno((100 + stopa) * cena / 100, 2);
}

// Left unrounded so that the typed price survives the way back: 100 at a rate of 20 gives
// 83.333..., and CenaSaPdv of that is 100.00 again. Rounding to 83.33 would return 99.996, which
// reaches 100.00 only through the second rounding.
double clsCenovnik::CenaBezPdv(double cenaSaPdv, double stopa) {
    return 100 * cenaSaPdv / (100 + stopa);
}

bool clsCenovnik::Brisi(int zcId) {
    return dba_.RunSP(QStringLiteral("s_Zag_Cenovnik_Brisi"), {ceo("@ZcId", zcId)});
}

int clsCenovnik::SledeciRedniBroj() {
    return modStandardneFunkcije::DajSledeciBroj(kTabelaCenovnik, kRedBrCenovnik, {}, true);
}

// Describes to RedniBroj where ordinals live and which rows count. Rows with an ordinal of 0 or
// less are outside the range, so several of them do not clash. Izmeni passes the id of the list
// being changed, while Dodaj and Kopiraj have no row yet and use the default.
RedniBroj::Opseg clsCenovnik::OpsegRednogBroja(int zcId) {
    return {.tabela = kTabelaCenovnik,
            .kolona = kRedBrCenovnik,
            .kljuc = QStringLiteral("Zc_Id"),
            .id = zcId,
            .uslov = QStringLiteral("Zc_Red_Br > 0")};
}

// Returns the new id, or 0 when nothing was added. strOdbijeno tells the two kinds of 0 apart: it
// holds a text when the ordinal was refused and is empty after other failures.
int clsCenovnik::Dodaj(int zlgId, int plId, int redBr, const QDateTime& datum, const QString& naziv,
                       bool aktivan) {
    strOdbijeno.clear();
    try {
        Transakcija t;
        // A taken proposal gives way to the firm's next free one (the dialog tells it); a taken
        // typed ordinal is refused, nothing written.
        const std::optional<int> uzet = RedniBroj::UzmiIliOdbij(
            OpsegRednogBroja(), redBr, lngPredlozeniRedBr <= 0 || redBr == lngPredlozeniRedBr);
        if (!uzet) {
            t.Potvrdi();  // nothing written
            strOdbijeno = RedniBroj::PorukaDuplikata();
            return 0;
        }
        // From here on the number actually taken is used, which may differ from redBr.
        const int rb = *uzet;
        DBAccess::Lista l = zaglavlje(zlgId, plId, rb, datum, naziv, aktivan);
        l.prepend(parametri::firma());
        const int id = dba_.RunSPReturnInteger(QStringLiteral("s_Zag_Cenovnik_Dodaj"), l);
        // Leaves without Potvrdi, so the transaction is not confirmed and lngRedBr keeps its old
        // value.
        if (id <= 0) return 0;
        t.Potvrdi();
        // Set after the confirmation, so that the caller reads a number that was really stored.
        lngRedBr = rb;
        return id;
    } catch (const std::exception& e) {
        // A duplicate can also surface as an exception from the database. It is turned into the
        // same refusal as above and not reported as an error.
        if (RedniBroj::JeDuplikat(e)) {
            strOdbijeno = RedniBroj::PorukaDuplikata();
            return 0;
        }
        modOpsti::PrijaviGresku(e, kIzvorCenovnik, QStringLiteral("Dodaj"));
        return 0;
    }
}

// Returns true only when the header was stored. After false, a text in strOdbijeno means a refused
// ordinal; the other failures have been reported already.
bool clsCenovnik::Izmeni(int zcId, int zlgId, int plId, int redBr, const QDateTime& datum,
                         const QString& naziv, bool aktivan) {
    strOdbijeno.clear();
    try {
        Transakcija t;
        // A changed ordinal must be free among the firm's lists; one kept as it stands (a repeat
        // an older database holds among them) stays.
        const QVariant bio =
            Sql::skalar(modBaza::cnBaza(),
                        QStringLiteral("SELECT Zc_Red_Br FROM Zag_Cenovnik WHERE Zc_Id = :Id"),
                        {{QStringLiteral("Id"), zcId}});
        // A list not found, or one without an ordinal, counts as moved, so its number is checked.
        // With 7 stored and 7 passed the check is skipped; with 7 stored and 9 passed, 9 must be
        // free, and false forbids taking another number in its place.
        const bool pomeren = bio.isNull() || bio.toInt() != redBr;
        if (pomeren && !RedniBroj::UzmiIliOdbij(OpsegRednogBroja(zcId), redBr, false)) {
            t.Potvrdi();  // nothing written
            strOdbijeno = RedniBroj::PorukaDuplikata();
            return false;
        }
        DBAccess::Lista l = zaglavlje(zlgId, plId, redBr, datum, naziv, aktivan);
        l.prepend(ceo("@ZcId", zcId));
        // The return skips Potvrdi, so neither the change nor the clearing of the repeat mark
        // below is confirmed.
        if (!dba_.RunSP(QStringLiteral("s_Zag_Cenovnik_Izmeni"), l)) return false;  // reported
        // A kept repeat moved to a free ordinal is one the index guards again.
        RedniBroj::OcistiPonovljene(kTabelaCenovnik, QStringLiteral("Zc_Id"), zcId,
                                    {{pomeren, QStringLiteral("Zc_Red_Br_Ponovljen")}});
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) {
            strOdbijeno = RedniBroj::PorukaDuplikata();
            return false;
        }
        modOpsti::PrijaviGresku(e, kIzvorCenovnik, QStringLiteral("Izmeni"));
        return false;
    }
}

// Returns the id of the copy, or 0 with strOdbijeno set when the ordinal was a duplicate. Other
// exceptions go on to the caller, unlike in Dodaj and Izmeni, so a caller needs its own catch.
int clsCenovnik::Kopiraj(int zcId) {
    strOdbijeno.clear();
    try {
        Transakcija t;
        int rb = 0;
        // Names the tables, keys and ordinal columns for the general document copy, which does the
        // copying of header and lines. A renamed column has to be changed here as well.
        modRs::KopijaDokumenta k{.kljuc = QStringLiteral("Zc_Id"),
                                 .kljucStavke = QStringLiteral("Sc_Id"),
                                 .zaglavlje = kTabelaCenovnik,
                                 .stavke = QStringLiteral("Stv_Cenovnik"),
                                 .rbrZaglavlja = kRedBrCenovnik,
                                 .rbrStavke = QStringLiteral("Sc_Red_Br"),
                                 .proknjizeno = QStringLiteral("Zc_Aktivan")};
        // The next of the current year, under the firm's lock: taken by a list of another year,
        // it gives way to the firm's next free one.
        k.sledeciRbr = [&rb] {
            rb = RedniBroj::Uzmi(OpsegRednogBroja(), modStandardneFunkcije::DajSledeciBroj(
                                                         kTabelaCenovnik, kRedBrCenovnik));
            return rb;
        };
        // The copy is no repeat of the list it was made from.
        k.ocisti = {{QStringLiteral("Zc_Red_Br_Ponovljen"), 0}};
        const int novi = modRs::KopirajDokument(k, zcId);
        t.Potvrdi();
        lngRedBr = rb;
        return novi;
    } catch (const std::exception& e) {
        if (!RedniBroj::JeDuplikat(e)) throw;
        strOdbijeno = RedniBroj::PorukaDuplikata();
        return 0;
    }
}

int clsCenovnik::Izlistaj() {
    zameni(rsZlista,
           dba_.RunSPReturnRS(QStringLiteral("s_Zag_Cenovnik_Lista"), {parametri::firma()}));
    return 0;
}

int clsCenovnik::Vidi(int zcId) {
    zameni(rsZJedno,
           dba_.RunSPReturnRS(QStringLiteral("s_Zag_Cenovnik_Vidi"), {ceo("@ZcId", zcId)}));
    return 0;
}

bool clsCenovnik::BrisiStavku(int scId) {
    return dba_.RunSP(QStringLiteral("s_Stv_Cenovnik_Brisi"), {ceo("@ScId", scId)});
}

// Results of 0 or less all become 0, as does a reported exception, so callers need just one test
// for a positive id.
int clsCenovnik::DodajStavku(int zcId, int robId, int porId, double cena, double rabat,
                             double cenaSaPdv) {
    try {
        DBAccess::Lista l = stavka(robId, porId, cena, rabat, cenaSaPdv);
        l.prepend(ceo("@ZcId", zcId));
        const int id = dba_.RunSPReturnInteger(QStringLiteral("s_Stv_Cenovnik_Dodaj"), l);
        return id > 0 ? id : 0;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorCenovnik, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsCenovnik::IzmeniStavku(int scId, int robId, int porId, double cena, double rabat,
                               double cenaSaPdv) {
    DBAccess::Lista l = stavka(robId, porId, cena, rabat, cenaSaPdv);
    l.prepend(ceo("@ScId", scId));
    return dba_.RunSP(QStringLiteral("s_Stv_Cenovnik_Izmeni"), l);
}

// Fills the same set as DajStavkuCenovnika, so a call of either one replaces the rows the other
// left there.
int clsCenovnik::IzlistajStavke(int zcId) {
    zameni(rsSlista,
           dba_.RunSPReturnRS(QStringLiteral("s_Stv_Cenovnik_Lista"), {ceo("@ZcId", zcId)}));
    return 0;
}

int clsCenovnik::VidiStavku(int scId) {
    zameni(rsSJedno,
           dba_.RunSPReturnRS(QStringLiteral("s_Stv_Cenovnik_Vidi"), {ceo("@ScId", scId)}));
    return 0;
}

bool clsCenovnik::PunjenjeIzSifarnika(int zcId, int trId) {
    // A negative type is passed as 0, the same rule the register applies before calling.
    return dba_.RunSP(QStringLiteral("s_Stv_Cenovnik_Punjenje"),
                      {ceo("@ZcId", zcId), ceo("@TrId", qMax(0, trId))});
}

int clsCenovnik::DajCenu(int zlgId, int plId, int robId) {
    try {
        return dba_.RunSPReturnInt(
            QStringLiteral("s_Stv_Cenovnik_Daj_Cenu"),
            {ceo("@ZlgId", zlgId), ceo("@PlId", plId), ceo("@RobId", robId)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorCenovnik, QStringLiteral("DajCenu"));
        // -1 marks a failed call, which keeps it apart from a price of 0.
        return -1;
    }
}

// Looks for the lines of one article by location and buyer. The answer is in rsSlista and not in
// the return value, which is 0 in all cases.
int clsCenovnik::DajStavkuCenovnika(int zlgId, int plId, int robId) {
    try {
        zameni(rsSlista, dba_.RunSPReturnRS(
                             QStringLiteral("s_Stv_Cenovnik_Po_Robi"),
                             {ceo("@ZlgId", zlgId), ceo("@PlId", plId), ceo("@RobId", robId)}));
    } catch (const std::exception& e) {
        // No stale line of the previous article: the caller takes its fallback.
        rsSlista = RecordSet();
        modOpsti::PrijaviGresku(e, kIzvorCenovnik, QStringLiteral("DajStavkuCenovnika"));
    }
    return 0;
}

// Reads the header as well as the lines: rsZJedno is not used here, but IzlistajZaStampu takes the
// title from it afterwards. The result has the report's field names, so the line fields Sc_Cena
// and Sc_Cena_Sa_Pdv are copied under Cena_Bez_Pdv and Cena_Sa_Pdv.
RecordSet clsCenovnik::ZaStampu(int zcId, int trId, int grpId) {
    Vidi(zcId);
    IzlistajStavke(zcId);
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Rob_Id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Rob_Sifra"), AdoTip::adVarWChar, 20},
                                       {QStringLiteral("Rob_Naziv"), AdoTip::adVarWChar, 250},
                                       {QStringLiteral("Jm_Oznaka"), AdoTip::adVarWChar, 20},
                                       {QStringLiteral("Grp_Red_Br"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Grp_Naziv"), AdoTip::adVarWChar, 100},
                                       {QStringLiteral("Cena_Bez_Pdv"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Por_Stopa"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Cena_Sa_Pdv"), AdoTip::adDouble, 8}});
    using modStandardneFunkcije::DajBrojPolja;
    using modStandardneFunkcije::DajTekstPolja;
    // Printing draws Unicode: the texts stay as stored.
    auto tekst = [](const QVariant& v) { return DajTekstPolja(v); };
    RecordSet& l = rsSlista;
    // After a failed listing the caller still gets a set with all its fields, just without rows.
    if (!l.IsOpen()) return rs;
    for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
        // The two tests are independent and 0 switches either of them off. With trId 3 and grpId
        // 0, lines of type 3 pass whatever their group; with both set, a line has to match both.
        if (trId >= 1 && DajBrojPolja(l.value(QStringLiteral("Tr_Id"))) != trId) continue;
        if (grpId > 0 && DajBrojPolja(l.value(QStringLiteral("Grp_Id"))) != grpId) continue;
        rs.AddNew();
        rs.setValue(QStringLiteral("Rob_Id"), l.value(QStringLiteral("Rob_Id")));
        rs.setValue(QStringLiteral("Rob_Sifra"), l.value(QStringLiteral("Rob_Sifra")));
        rs.setValue(QStringLiteral("Rob_Naziv"), tekst(l.value(QStringLiteral("Rob_NAZIV"))));
        rs.setValue(QStringLiteral("Jm_Oznaka"), tekst(l.value(QStringLiteral("Jm_Oznaka"))));
        rs.setValue(QStringLiteral("Grp_Red_Br"),
                    int(DajBrojPolja(l.value(QStringLiteral("Grp_Red_Br")))));
        rs.setValue(QStringLiteral("Grp_Naziv"), tekst(l.value(QStringLiteral("Grp_NAZIV"))));
        rs.setValue(QStringLiteral("Cena_Bez_Pdv"), l.value(QStringLiteral("Sc_Cena")));
        rs.setValue(QStringLiteral("Por_Stopa"), l.value(QStringLiteral("Por_Stopa")));
        rs.setValue(QStringLiteral("Cena_Sa_Pdv"), l.value(QStringLiteral("Sc_Cena_Sa_Pdv")));
        rs.Update();
    }
    // Adding rows leaves the cursor at the end, so the set is handed over standing on its first
    // line.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

}  // namespace zorel
