/*
 * Runs the stored procedures on the value rows of salaries and hands back their record sets,
 * scalars or success flags. A method names its procedure, builds a list of named parameters, in
 * part through the shared helpers at the top, and passes it to the one DBAccess member. Most calls
 * run as a lambda inside tiho or prijavi, which take the source name, the member name and the
 * value to give back on failure. Two methods stand apart: DajBrojPlataIstogTipa has no wrapper,
 * and IzmeniZajedno does its own catching around a transaction.
 */
#include "payroll/plate/clsStavkePlata_DAL.h"

#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"

#include <exception>

namespace zorel {
namespace {
using namespace klasifikacija;
const QString kIzvorStavkeDal = QStringLiteral("DAL.Stavke plata");

// Maps success to -1 and failure to 0. The 0 equals the fallback the writing methods pass to tiho
// and prijavi, so a caller tests for nonzero and need not know whether RunSP returned false or
// raised.
int ranStavke(bool uspelo) { return uspelo ? -1 : 0; }

// Shared by Izmeni and IzmeniZajedno, so a single save and a joint save send the same five
// parameters. The four doubles stand side by side: a swapped pair still compiles and lands in the
// wrong column, so keep the order procenat, casova, bodova, dinara at both calls.
modOpsti::ListaParametara vrednostiRedaStavke(int spltId, double procenat, double casova,
                                              double bodova, double dinara) {
    return {ceo("@SpltId", spltId), broj("@Procenat", procenat), broj("@Casova", casova),
            broj("@Bodova", bodova), broj("@Dinara", dinara)};
}

// A band of an element's value and the founders' flag.
modOpsti::ListaParametara opsegDal(double donja, double gornja, bool osnivaci) {
    // The bounds go through as given, with no check that donja is at most gornja; how the ends are
    // treated is up to the procedure.
    return {broj("@DonjaGranica", donja), broj("@GornjaGranica", gornja),
            logicki("@Osnivaci", osnivaci)};
}

// The parameters DajVrednostPoStruci and DajOsnovicuPoStruci have in common; the two differ in
// nothing but the procedure they name, so a change here reaches both.
modOpsti::ListaParametara poStruciDal(int opId, const QString& element, int sssId, double donja,
                                      double gornja, bool osnivaci, bool kumulativno) {
    modOpsti::ListaParametara l{ceo("@OpId", opId), tekst("@Element", 70, element),
                                ceo("@SssId", sssId)};
    // opsegDal gives a list of three, which is why the result is built in a local and appended to
    // rather than returned as one braced list.
    l << opsegDal(donja, gornja, osnivaci) << logicki("@Kumulativno", kumulativno);
    return l;
}

// The same set as poStruciDal but without @SssId, for the two contribution sums, with and without
// the current run.
modOpsti::ListaParametara doprinosaDal(int opId, const QString& element, double donja,
                                       double gornja, bool osnivaci, bool kumulativno) {
    modOpsti::ListaParametara l{ceo("@OpId", opId), tekst("@Element", 70, element)};
    l << opsegDal(donja, gornja, osnivaci) << logicki("@Kumulativno", kumulativno);
    return l;
}

// Here the employment comes before the run, while DajBrojPlataIstogTipa takes the run first. Both
// are plain ints and both dates are QDateTime, so the compiler catches no mix-up in either pair.
modOpsti::ListaParametara prethodniDal(const QDateTime& mesec, const QDateTime& datumObracuna,
                                       int radId, int opId) {
    return {datum("@MesecObracuna", mesec), datum("@DatumObracuna", datumObracuna),
            ceo("@RadId", radId), ceo("@OpId", opId)};
}
}  // namespace

RecordSet clsStavkePlata_DAL::Izlistaj(int lngPltId) {
    // The third argument is what the caller receives when the lambda raises, so its type has to
    // match what the lambda returns: a RecordSet for lists, 0 for flags and counts, 0.0 for
    // amounts.
    return tiho(kIzvorStavkeDal, "Izlistaj", RecordSet(), [&] {
        return dba_.RunSPReturnRS(s("s_Stavke_Plata_Lista"), {ceo("@PltId", lngPltId)});
    });
}

RecordSet clsStavkePlata_DAL::IzlistajObracuna(int lngOpId) {
    return tiho(kIzvorStavkeDal, "IzlistajObracuna", RecordSet(), [&] {
        return dba_.RunSPReturnRS(s("s_Stavke_Plata_Lista_Obracuna"), {ceo("@OpId", lngOpId)});
    });
}

RecordSet clsStavkePlata_DAL::Vidi(int lngSpltId) {
    return tiho(kIzvorStavkeDal, "Vidi", RecordSet(), [&] {
        return dba_.RunSPReturnRS(s("s_Stavke_plata_Vidi"), {ceo("@SpltId", lngSpltId)});
    });
}

// Overwrites all four values of the row at once; a caller changing one of them must pass the other
// three as they stand.
int clsStavkePlata_DAL::Izmeni(int lngSpltId, double dblProcenat, double dblCasova,
                               double dblBodova, double dblDinara) {
    return prijavi(kIzvorStavkeDal, "Izmeni", 0, [&] {
        return ranStavke(dba_.RunSP(
            s("s_Stavke_plata_Izmeni"),
            vrednostiRedaStavke(lngSpltId, dblProcenat, dblCasova, dblBodova, dblDinara)));
    });
}

int clsStavkePlata_DAL::Brisi(int lngSpltId) {
    return tiho(kIzvorStavkeDal, "Brisi", 0, [&] {
        return ranStavke(dba_.RunSP(s("s_Stavke_plata_Brisi"), {ceo("@SpltId", lngSpltId)}));
    });
}

int clsStavkePlata_DAL::Formiraj(int lngPltId) {
    return prijavi(kIzvorStavkeDal, "Formiraj", 0, [&] {
        return ranStavke(dba_.RunSP(s("s_Stavke_Plata_Formiraj"), {ceo("@PltId", lngPltId)}));
    });
}

// Three outcomes share one number: the amount, -1 for no value and 0.0 after a reported error.
// Test for -1 before adding up: an amount of 500 plus a missing element would otherwise come to
// 499.
double clsStavkePlata_DAL::DajVrednostPoNazivu(int lngPltId, const QString& strElement) {
    return prijavi(kIzvorStavkeDal, "DajVrednostPoNazivu", 0.0, [&] {
        // The size given for @Element is set per call: 50 here and in UpisiVrednostPoNazivu, 150
        // in DajVrednostElementaPoObracunu, 70 in the counts and the banded sums.
        return dba_.RunSPReturnDouble(s("s_Stavke_Plata_Daj_Vrednost"),
                                      {ceo("@PltId", lngPltId), tekst("@Element", 50, strElement)});
    });
}

// Addresses the row by the same pair as DajVrednostPoNazivu, salary and element code, so no row id
// is needed.
int clsStavkePlata_DAL::UpisiVrednostPoNazivu(int lngPltId, const QString& strElement,
                                              double dblIznos) {
    return prijavi(kIzvorStavkeDal, "UpisiVrednostPoNazivu", 0, [&] {
        return ranStavke(dba_.RunSP(s("s_Stavke_Plata_Upisi_Vrednost"),
                                    {ceo("@PltId", lngPltId), tekst("@Element", 50, strElement),
                                     broj("@Iznos", dblIznos)}));
    });
}

double clsStavkePlata_DAL::DajVrednostElementaPoObracunu(int lngOpId, const QString& strElement) {
    return prijavi(kIzvorStavkeDal, "DajVrednostElementaPoObracunu", 0.0, [&] {
        return dba_.RunSPReturnDouble(s("s_Stavke_Plata_Daj_Vrednost_Po_Obracunu"),
                                      {ceo("@OpId", lngOpId), tekst("@Element", 150, strElement)});
    });
}

int clsStavkePlata_DAL::DajBrojRadnikaPoElementu(int lngOpId, const QString& strElement) {
    return prijavi(kIzvorStavkeDal, "DajBrojRadnikaPoElementu", 0, [&] {
        return dba_.RunSPReturnInt(s("s_Stavke_Plata_Daj_Broj_Radnika_Po_Elementu"),
                                   {ceo("@OpId", lngOpId), tekst("@Element", 70, strElement)});
    });
}

int clsStavkePlata_DAL::DajBrojZaposlenih(int lngOpId, int lngSssId, const QString& strElement,
                                          double dblDonjaGranica, double dblGornjaGranica,
                                          bool blnOsnivaci) {
    return prijavi(kIzvorStavkeDal, "DajBrojZaposlenih", 0, [&] {
        // Built by hand because poStruciDal would add @Kumulativno, which this count does not
        // send.
        modOpsti::ListaParametara l{ceo("@OpId", lngOpId), ceo("@SssId", lngSssId),
                                    tekst("@Element", 70, strElement)};
        l << opsegDal(dblDonjaGranica, dblGornjaGranica, blnOsnivaci);
        return dba_.RunSPReturnInt(s("s_Stavke_Plata_Daj_Broj_Radnika"), l);
    });
}

double clsStavkePlata_DAL::DajVrednostPoStruci(int lngOpId, const QString& strElement, int lngSssId,
                                               double dblDonjaGranica, double dblGornjaGranica,
                                               bool blnOsnivaci, bool blnKumulativno) {
    return prijavi(kIzvorStavkeDal, "DajVrednostPoStruci", 0.0, [&] {
        return dba_.RunSPReturnDouble(s("s_Stavke_Plata_Daj_Vrednost_Po_Struci"),
                                      poStruciDal(lngOpId, strElement, lngSssId, dblDonjaGranica,
                                                  dblGornjaGranica, blnOsnivaci, blnKumulativno));
    });
}

double clsStavkePlata_DAL::DajOsnovicuPoStruci(int lngOpId, const QString& strElement, int lngSssId,
                                               double dblDonjaGranica, double dblGornjaGranica,
                                               bool blnOsnivaci, bool blnKumulativno) {
    return prijavi(kIzvorStavkeDal, "DajOsnovicuPoStruci", 0.0, [&] {
        return dba_.RunSPReturnDouble(s("s_Stavke_Plata_Daj_Osnovicu_Po_Struci"),
                                      poStruciDal(lngOpId, strElement, lngSssId, dblDonjaGranica,
                                                  dblGornjaGranica, blnOsnivaci, blnKumulativno));
    });
}

double clsStavkePlata_DAL::DajVrednostDoprinosa(int lngOpId, const QString& strElement,
                                                double dblDonjaGranica, double dblGornjaGranica,
                                                bool blnOsnivaci, bool blnKumulativno) {
    return prijavi(kIzvorStavkeDal, "DajVrednostDoprinosa", 0.0, [&] {
        return dba_.RunSPReturnDouble(s("s_Stavke_Plata_Daj_Vrednost_Doprinosa"),
                                      doprinosaDal(lngOpId, strElement, dblDonjaGranica,
                                                   dblGornjaGranica, blnOsnivaci, blnKumulativno));
    });
}

double clsStavkePlata_DAL::DajVrednostDoprinosaBezTekuceg(int lngOpId, const QString& strElement,
                                                          double dblDonjaGranica,
                                                          double dblGornjaGranica, bool blnOsnivaci,
                                                          bool blnKumulativno) {
    return prijavi(kIzvorStavkeDal, "DajVrednostDoprinosaBezTekuceg", 0.0, [&] {
        return dba_.RunSPReturnDouble(s("s_Stavke_Plata_Daj_Vrednost_Doprinosa_Bez_Tekuceg"),
                                      doprinosaDal(lngOpId, strElement, dblDonjaGranica,
                                                   dblGornjaGranica, blnOsnivaci, blnKumulativno));
    });
}

RecordSet clsStavkePlata_DAL::IzlistajElementePoPlatama(int lngOpId, bool blnKumulativno,
                                                        bool blnBezTekuceg,
                                                        const QStringList& elementi) {
    return prijavi(kIzvorStavkeDal, "IzlistajElementePoPlatama", RecordSet(), [&] {
        // The codes travel as one text: RADNIK_PIO and OSTATAK become "RADNIK_PIO,OSTATAK". A code
        // must therefore contain no comma itself. An empty list gives an empty text, which stands
        // for every code.
        const QString kodovi = elementi.join(u',');
        // The size of @Elementi follows the text instead of being fixed: the 18 characters of
        // "RADNIK_PIO,OSTATAK" give 19, and an empty text still gives 1, never 0.
        return dba_.RunSPReturnRS(s("s_Stavke_Plata_Elementi_Po_Platama"),
                                  {ceo("@OpId", lngOpId), logicki("@Kumulativno", blnKumulativno),
                                   logicki("@BezTekuceg", blnBezTekuceg),
                                   tekst("@Elementi", int(kodovi.size()) + 1, kodovi)});
    });
}

// Seven bools in a row: a call with two of them exchanged compiles and counts another group, so
// check the order against the parameter names below.
int clsStavkePlata_DAL::DajBrojZaposlenihPoTipu(int lngOpId, bool bln80, bool bln100,
                                                bool blnNepotpuno, bool blnOsnivac,
                                                bool blnPripravniciDo30, bool blnMladjiOd30,
                                                bool blnInvalidi) {
    return prijavi(kIzvorStavkeDal, "DajBrojZaposlenihPoTipu", 0, [&] {
        return dba_.RunSPReturnInt(
            s("s_Stavke_Plata_Daj_Broj_Radnika_Po_Tipu"),
            {ceo("@OpId", lngOpId), logicki("@Doprinosi80", bln80),
             logicki("@Doprinosi100", bln100), logicki("@NepotpunoRadnoVreme", blnNepotpuno),
             logicki("@Osnivac", blnOsnivac), logicki("@PripravniciDo30", blnPripravniciDo30),
             logicki("@MladjiOd30", blnMladjiOd30), logicki("@Invalidi", blnInvalidi)});
    });
}

RecordSet clsStavkePlata_DAL::IzlistajBrojZaposlenihPoTipovima(int lngOpId, bool blnOsnivac) {
    return prijavi(kIzvorStavkeDal, "IzlistajBrojZaposlenihPoTipovima", RecordSet(), [&] {
        return dba_.RunSPReturnRS(s("s_Stavke_Plata_Broj_Radnika_Po_Tipovima"),
                                  {ceo("@OpId", lngOpId), logicki("@Osnivac", blnOsnivac)});
    });
}

// Takes the id of a value row, not of a salary.
double clsStavkePlata_DAL::DajNajmanjuZaradu(int lngSpltId) {
    return tiho(kIzvorStavkeDal, "DajNajmanjuZaradu", 0.0, [&] {
        return dba_.RunSPReturnDouble(s("s_Stavke_Plata_Daj_Najmanju_Zaradu"),
                                      {ceo("@SpltId", lngSpltId)});
    });
}

double clsStavkePlata_DAL::DajPrethodnuOsnovicuZaDoprinose(const QDateTime& datMesec,
                                                           const QDateTime& datDatum, int lngRadId,
                                                           int lngOpId) {
    // Silent, so a failed read gives the same 0.0 as a previous base of zero.
    return tiho(kIzvorStavkeDal, "DajPrethodnuOsnovicuZaDoprinose", 0.0, [&] {
        return dba_.RunSPReturnDouble(s("s_Stavke_Plata_Daj_Prethodnu_Osnovicu_Za_Doprinose"),
                                      prethodniDal(datMesec, datDatum, lngRadId, lngOpId));
    });
}

double clsStavkePlata_DAL::DajPrethodniBruto(const QDateTime& datMesec, const QDateTime& datDatum,
                                             int lngRadId, int lngOpId) {
    return tiho(kIzvorStavkeDal, "DajPrethodniBruto", 0.0, [&] {
        return dba_.RunSPReturnDouble(s("s_Stavke_Plata_Daj_Prethodni_Bruto"),
                                      prethodniDal(datMesec, datDatum, lngRadId, lngOpId));
    });
}

// With no wrapper there is no fallback, so a 0 from here is a real count and not a hidden error.
// Callers must be ready for the exception.
int clsStavkePlata_DAL::DajBrojPlataIstogTipa(int lngOpId, int lngRadId) {
    return dba_.RunSPReturnInt(s("s_Stavke_Plata_Broj_Plata_Istog_Tipa"),
                               {ceo("@OpId", lngOpId), ceo("@RadId", lngRadId)});
}

// The firm is read from the session at the moment of the call, so the result follows whichever
// firm is active then.
RecordSet clsStavkePlata_DAL::IzlistajM4PomocniZbirni(int intGodina, bool blnOsnivaci) {
    return tiho(kIzvorStavkeDal, "IzlistajM4PomocniZbirni", RecordSet(), [&] {
        return dba_.RunSPReturnRS(s("s_M4_Pomocni_Zbirni_Lista"),
                                  {ceo("@KomId", sesija().lngKomId), ceo("@Godina", intGodina),
                                   logicki("@Osnivac", blnOsnivaci)});
    });
}

// All or nothing: if the second of three rows raises, the first is undone, the third is never sent
// and the result is false. An empty vector commits an empty transaction and gives true.
bool clsStavkePlata_DAL::IzmeniZajedno(const std::vector<Vrednosti>& redovi) {
    // Declared outside the try block so that the error outlives both the handler and the guard t.
    std::exception_ptr greska;
    try {
        // Left without Potvrdi, the guard rolls every row back before the report.
        Transakcija t;
        // The call that raises rather than reports, so nothing is shown inside the write.
        for (const Vrednosti& r : redovi)
            dba_.RunSPReturnInt(
                s("s_Stavke_plata_Izmeni"),
                vrednostiRedaStavke(r.spltId, r.procenat, r.casova, r.bodova, r.dinara));
        // Must stay after the loop and inside the try: a commit that raises is then caught and
        // reported like a failed row.
        t.Potvrdi();
    } catch (const std::exception&) {
        // The guard is a local of the try block, so unwinding has already destroyed it here. The
        // error is only kept, and the report waits until the handler is left.
        greska = std::current_exception();
    }
    if (!greska) return true;
    try {
        // Thrown again just to get back a typed std::exception reference, which an exception_ptr
        // cannot give directly.
        std::rethrow_exception(greska);
    } catch (const std::exception& e) {
        // Uses the member name of the single-row save, so a report from either method carries the
        // same name.
        modOpsti::PrijaviGresku(e, kIzvorStavkeDal, s("Izmeni"));
    }
    return false;
}

}  // namespace zorel
