/*
 * Turns person records and ids into calls of stored procedures through one DBAccess object.
 * parametriOsobe builds the parameter list shared by add, change and transfer, and the wrappers
 * skup, skalar and tiho decide whether an error is swallowed or reported and what is returned in
 * its place. Callers therefore get a fallback value and not an exception from the procedure call.
 */
#include "masterdata/osobe/clsFizickaLica_DAL.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"

namespace zorel {
namespace {

using parametri::ceo;
using parametri::tekstBezSecenja;

using Lista = DBAccess::Lista;
const QString kIzvorFizickaLicaDAL = QStringLiteral("DAL.FizickaLica");

// The zero date, 30 December 1899, counts as no date, and so does anything before it; 31 December
// 1899 is the first real one. Only the date part is compared, so a time of day on the zero date
// does not make it real.
bool imaDatumFizickaLicaDAL(const QDateTime& d) {
    return d.isValid() && d.date() > QDate(1899, 12, 30);
}

// The values in the order of s_FL_Dodaj. The add passes the zero date for no birth date, the
// change NULL; the transfer database gets no employer.
Lista parametriOsobe(const FizickoLice& z, bool izmena, bool saFirmom) {
    Lista l;
    // The loop variable is a reference, so the birth date can be replaced in place while the order
    // of the column table is kept.
    for (Parametar& p : zapis::parametri(z, kFizickoLice, zapis::Secenje::Ne)) {
        // The parameter is left out, not sent as NULL; the others keep their order.
        if (p.ime == QLatin1String("@PlIdFirma") && !saFirmom) continue;
        // A birth date of 3 May 1985 passes unchanged in both cases. An invalid one becomes the
        // zero date when izmena is false and NULL when it is true.
        if (p.ime == QLatin1String("@DatumRodjenja"))
            p.vrednost = imaDatumFizickaLicaDAL(z.dtDatumRodjenja) ? QVariant(z.dtDatumRodjenja)
                         : izmena                                  ? QVariant()
                                  : QVariant(modStandardneFunkcije::NultiDatum());
        l << p;
    }
    return l;
}

// A record-set member: failures are ignored and give no record set.
template <class F>
RecordSet skup(const char* clan, F&& f) {
    // The caller sees an empty RecordSet after an error, so an open set without rows and a failed
    // call can be told apart by IsOpen.
    return modOpsti::Tiho(kIzvorFizickaLicaDAL, clan, RecordSet(), std::forward<F>(f));
}

// A scalar member: failures are reported and give 0.
template <class F>
int skalar(const char* clan, F&& f, bool* greska = nullptr) {
    // The flag starts as true and is cleared only after f has returned. An exception skips the
    // clearing, so a 0 from an error differs from a 0 the procedure gave.
    if (greska) *greska = true;
    return modOpsti::Prijavljeno(kIzvorFizickaLicaDAL, clan, 0, [&] {
        const int r = f();
        if (greska) *greska = false;
        return r;
    });
}

// A member without result rows: false when the procedure failed; errors swallowed.
template <class F>
bool tiho(const char* clan, F&& f) {
    return modOpsti::Tiho(kIzvorFizickaLicaDAL, clan, false, std::forward<F>(f));
}

}  // namespace

RecordSet clsFizickaLica_DAL::IzlistajAkvizitere() {
    return skup("IzlistajAkvizitere",
                [&] { return dba_.RunSPReturnRS(QStringLiteral("s_FL_Akviziteri_Lista")); });
}

RecordSet clsFizickaLica_DAL::Izlistaj() {
    return skup("Izlistaj", [&] { return dba_.RunSPReturnRS(QStringLiteral("s_FL_Lista")); });
}

RecordSet clsFizickaLica_DAL::Vidi(int lngFlId) {
    return skup("Vidi", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_FL_Vidi"), {ceo("@FlId", lngFlId)});
    });
}

int clsFizickaLica_DAL::Dodaj(const FizickoLice& z) {
    return skalar("Dodaj", [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_FL_Dodaj"),
                                       parametriOsobe(z, false, true));
    });
}

bool clsFizickaLica_DAL::Izmeni(int lngFlId, const FizickoLice& z) {
    // Run through skalar so that an error is reported. The success becomes 1 or 0 and then a bool
    // again, which makes a failed procedure and an exception both give false.
    return skalar("Izmeni", [&] {
               Lista l = parametriOsobe(z, true, true);
               // The record's own list has no person id; it is put in front and the rest stays in
               // the order used for adding.
               l.prepend(ceo("@FlId", lngFlId));
               return dba_.RunSP(QStringLiteral("s_FL_Izmeni"), l) ? 1 : 0;
           }) != 0;
}

int clsFizickaLica_DAL::DodajNaServerZaPrenos(const FizickoLice& z) {
    return skalar("DodajNaServerZaPrenos", [&] {
        // The same procedure as in Dodaj, run on the transfer database. It is an add, so a missing
        // birth date goes as the zero date.
        return dba_.RunSPReturnIntegerZaPrenos(QStringLiteral("s_FL_Dodaj"),
                                               parametriOsobe(z, false, false));
    });
}

bool clsFizickaLica_DAL::Brisi(int lngFlId) {
    return tiho("Brisi",
                [&] { return dba_.RunSP(QStringLiteral("s_FL_Brisi"), {ceo("@FlId", lngFlId)}); });
}

int clsFizickaLica_DAL::DajIDRadnika(int lngFlId) {
    return skalar("DajIDRadnika", [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_FL_Daj_ID_Radnika"),
                                       {ceo("@FlId", lngFlId)});
    });
}

int clsFizickaLica_DAL::DajIDPoJMBGu(const QString& strJMBG, bool blnZaPrenos, bool* greska) {
    return skalar(
        "DajIDPoJMBGu",
        [&] {
            // The length 13 matches the JMBG row of kFizickoLice; keep the two equal, or the
            // search text could differ from the stored one.
            const Lista l = {tekstBezSecenja("@JMBG", 13, strJMBG)};
            const QString ime = QStringLiteral("s_FL_Daj_ID_Po_JMBGu");
            // One name and one parameter list serve both databases, so the look-up is the same on
            // either side.
            return blnZaPrenos ? dba_.RunSPReturnIntegerZaPrenos(ime, l)
                               : dba_.RunSPReturnInteger(ime, l);
        },
        greska);
}

int clsFizickaLica_DAL::DodajDete(int lngFlIdRoditelj, int lngFlIdDete) {
    return skalar("DodajDete", [&] {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_FL_Dodaj_Dete"),
            {ceo("@FlIdRoditelj", lngFlIdRoditelj), ceo("@FlIdDete", lngFlIdDete)});
    });
}

bool clsFizickaLica_DAL::BrisiDete(int lngDecId) {
    return tiho("BrisiDete", [&] {
        return dba_.RunSP(QStringLiteral("s_FL_Brisi_Dete"), {ceo("@DecId", lngDecId)});
    });
}

RecordSet clsFizickaLica_DAL::IzlistajDecu(int lngFlId) {
    // Written out instead of using skup, because skup would swallow the error; this member reports
    // it and still returns an empty set.
    try {
        return dba_.RunSPReturnRS(QStringLiteral("s_FL_Lista_Dece"), {ceo("@FlId", lngFlId)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorFizickaLicaDAL, QStringLiteral("IzlistajDecu"));
        return RecordSet();
    }
}

int clsFizickaLica_DAL::DajNajveciID() {
    return skalar("DajNajveciID",
                  [&] { return dba_.RunSPReturnInteger(QStringLiteral("s_FL_Najveci_ID")); });
}

}  // namespace zorel
