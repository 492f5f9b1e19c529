/*
 * Gives access to the daily currency rates and to the headers and lines of exchange-difference
 * calculations, all through stored procedures on one DBAccess. Listing and viewing members fill
 * the public record sets, which keep their rows until the next such call or the destructor; the
 * others return an id, a rate or success. A calculation is built in order: the header is added
 * first, and its id then leads to the lines, which are added singly or made in one call. The
 * fallback passed to Tiho or Prijavljeno is part of each member's contract, since callers tell
 * failure from "none" by it.
 */
#include "masterdata/valute/clsKurs.h"

#include "core/PoziviClana.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "masterdata/valute/Parametri.h"

namespace zorel {
namespace {

using namespace valute;
using modOpsti::Prijavljeno;
using modOpsti::Tiho;

const QString kIzvorKurs = QStringLiteral("BUS.Kursna lista");

// An invalid QDateTime counts as the zero date too, so an unset date and the stored zero day are
// treated alike.
bool nultiDatum(const QDateTime& d) {
    return !d.isValid() || d.date() == modStandardneFunkcije::NultiDan();
}

// Used by both single-day look-ups, so the middle and the upper rate are asked for with the same
// mark type, length and day.
modOpsti::ListaParametara oznakaIDan(const QString& oznaka, const QDateTime& d) {
    return {tekst("@Oznaka", 8, oznaka, AdoTip::adVarChar), datum("@Datum", d)};
}

// Holds the header values common to the add and the change. Each caller puts its own first
// parameter in front: the firm for a new header, @ZokrId for an existing one.
modOpsti::ListaParametara zaglavljeKurs(int valId, int redBr, const QString& brDok,
                                        const QDateTime& d, double kurs, const QString& napomena) {
    return {ceo("@ValId", valId), ceo("@RedBr", redBr), tekst("@BrDok", 8, brDok),
            datum("@Datum", d),   broj("@Kurs", kurs),  tekst("@Napomena", 150, napomena)};
}

// The line values common to the add and the change; the caller prepends @ZokrId when adding and
// @SokrId when changing.
modOpsti::ListaParametara stavkaKurs(int plId, int zurId, int zirId, double duguje,
                                     double potrazuje) {
    return {ceo("@PlId", plId), ceo("@ZurId", zurId), ceo("@ZirId", zirId), broj("@Duguje", duguje),
            broj("@Potrazuje", potrazuje)};
}

}  // namespace

// Closes the record sets listed here by name; a new RecordSet member has to be added to the list
// to be closed with them.
clsKurs::~clsKurs() {
    for (RecordSet* rs :
         {&rsLista, &rsJedno, &rsZokrLista, &rsZokrJedan, &rsSokrLista, &rsSokrJedan})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

// ---- rates

void clsKurs::IzlistajNepopunjeneDane(const QDateTime& dtDatum) {
    Tiho(kIzvorKurs, "IzlistajNepopunjeneDane", 0, [&] {
        // Must run before the listing, because it adds the day's missing rows, and a currency
        // without a row for the day has no Kurs_Id to be edited by.
        dba_.RunSP(QStringLiteral("s_Kurs_Ubaci"), {datum("@Datum", dtDatum)});
        rsLista = dba_.RunSPReturnRS(QStringLiteral("s_Kurs_Lista_Nepopunjenih"),
                                     {datum("@Datum", dtDatum)});
        return 0;
    });
}

void clsKurs::Izlistaj(const QDateTime& dtDatum) {
    // Returns before the insert, so no rate rows are created for the zero date; rsLista keeps what
    // it held from an earlier call.
    if (nultiDatum(dtDatum)) return;
    Tiho(kIzvorKurs, "Izlistaj", 0, [&] {
        dba_.RunSP(QStringLiteral("s_Kurs_Ubaci"), {datum("@Datum", dtDatum)});
        rsLista = dba_.RunSPReturnRS(QStringLiteral("s_Kurs_Lista"), {datum("@Datum", dtDatum)});
        return 0;
    });
}

void clsKurs::Vidi(int lngKursId) {
    Tiho(kIzvorKurs, "Vidi", 0, [&] {
        rsJedno = dba_.RunSPReturnRS(QStringLiteral("s_Kurs_Vidi"), {ceo("@KursId", lngKursId)});
        return 0;
    });
}

bool clsKurs::Izmeni(int lngKursId, double dblDonji, double dblSrednji, double dblGornji) {
    // Changes one existing row by its id; a row for a new day comes from listing that day first.
    return Prijavljeno(kIzvorKurs, "Izmeni", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Kurs_Izmeni"),
                          {ceo("@KursId", lngKursId), broj("@Donji", dblDonji),
                           broj("@Srednji", dblSrednji), broj("@Gornji", dblGornji)});
    });
}

// Callers take a result of 1 or less as "no rate for the day".
double clsKurs::DajKursPoOznaci(const QString& strOznaka, const QDateTime& dtDatum) {
    return Tiho(kIzvorKurs, "DajKursPoOznaci", 0.0, [&] {
        const double k = dba_.RunSPReturnDouble(QStringLiteral("s_Kurs_Daj_Po_Oznaci"),
                                                oznakaIDan(strOznaka, dtDatum));
        // Turns both "no row" and an unfilled rate into 1, so a caller that multiplies by the
        // result leaves the amount as it is: -1 and 0 give 1.0, while 117.2 stays 117.2. The 0 of
        // a failed call comes from the fallback above and doesn't pass through here.
        return k > 0 ? k : 1.0;
    });
}

double clsKurs::DajGornjiKursPoOznaci(const QString& strOznaka, const QDateTime& dtDatum) {
    return Tiho(kIzvorKurs, "DajGornjiKursPoOznaci", 0.0, [&] {
        // Returned without the change to 1 made in DajKursPoOznaci, so callers have to handle 0
        // and -1 themselves.
        return dba_.RunSPReturnDouble(QStringLiteral("s_Kurs_Daj_Gornji_Po_Oznaci"),
                                      oznakaIDan(strOznaka, dtDatum));
    });
}

// Looks up by calendar day, so the time in the argument has no effect. A day outside the range
// that was read also gives 1, the same as a day without a rate.
double clsKurs::KurseviDana::kurs(const QDateTime& dan) const {
    // Tells a failed read (0) from a successful one with no rate for the day (1); the empty hash
    // alone couldn't show the difference.
    if (!procitano_) return 0;
    const double k = kursevi_.value(dan.date(), 0.0);
    return k > 0 ? k : 1.0;
}

// Spares a caller that goes through many days one database call per day. The returned object owns
// its own copy of the rates and doesn't depend on the record set, which is local to the read.
clsKurs::KurseviDana clsKurs::DajKursevePoOznaci(const QString& strOznaka, const QDateTime& od,
                                                 const QDateTime& doDana) {
    KurseviDana r;
    Tiho(kIzvorKurs, "DajKursevePoOznaci", 0, [&] {
        RecordSet rs = dba_.RunSPReturnRS(QStringLiteral("s_Kurs_Lista_Po_Oznaci"),
                                          {tekst("@Oznaka", 8, strOznaka, AdoTip::adVarChar),
                                           datum("@Od", od), datum("@Do", doDana)});
        if (rs.IsOpen()) rs.MoveFirst();
        for (; rs.IsOpen() && !rs.Eof(); rs.MoveNext()) {
            // An unfilled rate converts to 0 and is stored as such; kurs() later turns it into 1.
            const double k = rs.value(QStringLiteral("Kurs_Srednji")).toDouble();
            const QDate d = rs.value(QStringLiteral("Kurs_Datum")).toDateTime().date();
            // The first row of a day wins: with 117.1 and then 117.3 for the same date, 117.1
            // stays. Plain insert would replace it with the later one.
            if (!r.kursevi_.contains(d)) r.kursevi_.insert(d, k);
        }
        // Set last, and from the open state and not the row count, so an open but empty result
        // counts as read and gives 1 for its days. If the read fails before this point, the flag
        // stays false.
        r.procitano_ = rs.IsOpen();
        return 0;
    });
    return r;
}

// ---- exchange-difference calculations

void clsKurs::IzlistajZaglavljaKursnihRazlika() {
    Tiho(kIzvorKurs, "IzlistajZaglavljaKursnihRazlika", 0, [&] {
        // The list is limited by the firm parameter; the viewing, changing and deleting members
        // below go by the id alone.
        rsZokrLista = dba_.RunSPReturnRS(QStringLiteral("s_Zag_Obracuni_Kursnih_Razlika_Lista"),
                                         {parametri::firma()});
        return 0;
    });
}

void clsKurs::VidiZaglavljeKursneRazlike(int lngZokrId) {
    Tiho(kIzvorKurs, "VidiZaglavljeKursneRazlike", 0, [&] {
        rsZokrJedan = dba_.RunSPReturnRS(QStringLiteral("s_Zag_Obracuni_Kursnih_Razlika_Vidi"),
                                         {ceo("@ZokrId", lngZokrId)});
        return 0;
    });
}

int clsKurs::DodajZaglavljeKursneRazlike(int lngValId, int lngRedBr, const QString& strBrDok,
                                         const QDateTime& dtDatum, double dblKurs,
                                         const QString& strNapomena) {
    return Prijavljeno(kIzvorKurs, "DodajZaglavljeKursneRazlike", -1, [&] {
        modOpsti::ListaParametara l =
            zaglavljeKurs(lngValId, lngRedBr, strBrDok, dtDatum, dblKurs, strNapomena);
        // The firm is given only when the header is created; IzmeniZaglavljeKursneRazlike sends no
        // firm.
        l.prepend(parametri::firma());
        const int id =
            dba_.RunSPReturnInteger(QStringLiteral("s_Zag_Obracuni_Kursnih_Razlika_Dodaj"), l);
        // No id and a reported error both end as -1 here, so a caller needs only the test for a
        // positive id.
        return id > 0 ? id : -1;
    });
}

bool clsKurs::IzmeniZaglavljeKursneRazlike(int lngZokrId, int lngValId, int lngRedBr,
                                           const QString& strBrDok, const QDateTime& dtDatum,
                                           double dblKurs, const QString& strNapomena) {
    return Prijavljeno(kIzvorKurs, "IzmeniZaglavljeKursneRazlike", false, [&] {
        modOpsti::ListaParametara l =
            zaglavljeKurs(lngValId, lngRedBr, strBrDok, dtDatum, dblKurs, strNapomena);
        // The key goes in front of the shared values, in the place the firm takes in the add.
        l.prepend(ceo("@ZokrId", lngZokrId));
        return dba_.RunSP(QStringLiteral("s_Zag_Obracuni_Kursnih_Razlika_Izmeni"), l);
    });
}

bool clsKurs::BrisiZaglavljeKursneRazlike(int lngZokrId) {
    return Tiho(kIzvorKurs, "BrisiZaglavljeKursneRazlike", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Zag_Obracuni_Kursnih_Razlika_Brisi"),
                          {ceo("@ZokrId", lngZokrId)});
    });
}

void clsKurs::IzlistajStavkeKursnihRazlika(int lngZokrId) {
    Tiho(kIzvorKurs, "IzlistajStavkeKursnihRazlika", 0, [&] {
        rsSokrLista = dba_.RunSPReturnRS(QStringLiteral("s_Stv_Obracuni_Kursnih_Razlika_Lista"),
                                         {ceo("@ZokrId", lngZokrId)});
        return 0;
    });
}

void clsKurs::VidiStavkuKursneRazlike(int lngSokrId) {
    Tiho(kIzvorKurs, "VidiStavkuKursneRazlike", 0, [&] {
        rsSokrJedan = dba_.RunSPReturnRS(QStringLiteral("s_Stv_Obracuni_Kursnih_Razlika_Vidi"),
                                         {ceo("@SokrId", lngSokrId)});
        return 0;
    });
}

int clsKurs::DodajStavkuKursneRazlike(int lngZokrId, int lngPlId, int lngZurId, int lngZirId,
                                      double dblDuguje, double dblPotrazuje) {
    // Follows the same pattern as the header's add: the parent id goes first, and any result not
    // above 0 becomes -1.
    return Prijavljeno(kIzvorKurs, "DodajStavkuKursneRazlike", -1, [&] {
        modOpsti::ListaParametara l =
            stavkaKurs(lngPlId, lngZurId, lngZirId, dblDuguje, dblPotrazuje);
        l.prepend(ceo("@ZokrId", lngZokrId));
        const int id =
            dba_.RunSPReturnInteger(QStringLiteral("s_Stv_Obracuni_Kursnih_Razlika_Dodaj"), l);
        return id > 0 ? id : -1;
    });
}

bool clsKurs::IzmeniStavkuKursneRazlike(int lngSokrId, int lngPlId, int lngZurId, int lngZirId,
                                        double dblDuguje, double dblPotrazuje) {
    return Prijavljeno(kIzvorKurs, "IzmeniStavkuKursneRazlike", false, [&] {
        modOpsti::ListaParametara l =
            stavkaKurs(lngPlId, lngZurId, lngZirId, dblDuguje, dblPotrazuje);
        // The line is found by its own id; the calculation it belongs to isn't sent, so this call
        // passes no new parent.
        l.prepend(ceo("@SokrId", lngSokrId));
        return dba_.RunSP(QStringLiteral("s_Stv_Obracuni_Kursnih_Razlika_Izmeni"), l);
    });
}

bool clsKurs::BrisiStavkuKursneRazlike(int lngSokrId) {
    return Tiho(kIzvorKurs, "BrisiStavkuKursneRazlike", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Stv_Obracuni_Kursnih_Razlika_Brisi"),
                          {ceo("@SokrId", lngSokrId)});
    });
}

bool clsKurs::NapraviStavkeObracunaKursnihRazlika(int lngZokrId) {
    // The lines are made inside the procedure, which gets only the calculation's id, so the header
    // has to be saved beforehand. rsSokrLista isn't refreshed; call IzlistajStavkeKursnihRazlika
    // to see the new lines.
    return Tiho(kIzvorKurs, "NapraviStavkeObracunaKursnihRazlika", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Stv_Obracuni_Kursnih_Razlika_Napravi"),
                          {ceo("@ZokrId", lngZokrId)});
    });
}

double clsKurs::DajPoslednjiKurs(int lngZizId, int lngZurId, int lngZirId) {
    return Prijavljeno(kIzvorKurs, "DajPoslednjiKurs", -1.0, [&] {
        const double k = dba_.RunSPReturnDouble(
            QStringLiteral("s_Stv_Obracuni_Kursnih_Razlika_Daj_Poslednji_Kurs"),
            {ceo("@ZizId", lngZizId), ceo("@ZurId", lngZurId), ceo("@ZirId", lngZirId)});
        // A rate of 0 also counts as none, so a returned value is either above 0 or exactly -1.
        return k > 0 ? k : -1.0;
    });
}

}  // namespace zorel
