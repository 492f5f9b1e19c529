/*
 * Turns each operation on calculation lines into one stored procedure call with named parameters.
 * The methods fall into three groups by how they fail: writes of whole lines go through
 * Prijavljeno with a default result, single reads and short commands go through Tiho with an empty
 * or zero default, and the methods used in forming a calculation call dba_ directly. Adding and
 * changing share vrednostiStavkeSoos(), so a new value has to be added there once and to both
 * procedures.
 */
#include "assets/obracun/clsSOOS_DAL.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"

namespace zorel {

using namespace parametri;

namespace {

// Shorthand for this file alone; it is undefined again at the end.
#define S QStringLiteral

const QString kIzvorSoosDal = S("DAL.Stavke_Obracuna_OS");

// The values after the ordinal, in the writers' order (the months where `meseci`).
ListaParametara vrednostiStavkeSoos(const StavkaObracunaOS& s, bool meseci) {
    ListaParametara l{datum("@Od", s.dtOd), datum("@Do", s.dtDo)};
    // Only s_SOOS_Dodaj takes the month count; Izmeni() leaves it out, so a change does not send
    // it.
    if (meseci) l << ceo("@BrojMeseci", s.lngBrojMeseci);
    l << broj("@NabavnaVrednost", s.dblNabavnaVrednost)
      << broj("@OtpisanaVrednost", s.dblOtpisanaVrednost)
      << broj("@Amortizacija", s.dblAmortizacija) << broj("@Kolicina", s.lngKolicina)
      << broj("@Stopa", s.dblStopa) << broj("@Koef", s.dblKoef)
      << broj("@RevNabavneVrednosti", s.dblRevNabavneVrednosti)
      << broj("@RevOtpisaneVrednosti", s.dblRevOtpisaneVrednosti)
      << broj("@EfekatRevalorizacije", s.dblEfekatRevalorizacije)
      << broj("@SadasnjaVrednost", s.dblSadasnjaVrednost)
      << broj("@PocetniSaldo", s.dblPocetniSaldo)
      << broj("@PribavljenaSredstva", s.dblPribavljenaSredstva)
      << broj("@OtudjenaSredstva", s.dblOtudjenaSredstva);
    return l;
}

// An invalid date and any day up to 30 December 1899 both mean that there is no date.
bool nulaDatumSoos(const QDateTime& d) { return !d.isValid() || d.date() <= QDate(1899, 12, 30); }

}  // namespace

// Shared by the four listings, which differ only in procedure; its name also serves as the call's
// name for Tiho. A failed read gives a default RecordSet.
RecordSet clsSOOS_DAL::lista(const char* procedura, int lngZoosId) {
    return modOpsti::Tiho(QString(), procedura, RecordSet(), [&] {
        return dba_.RunSPReturnRS(QLatin1String(procedura), {ceo("@ZOOSId", lngZoosId)});
    });
}

RecordSet clsSOOS_DAL::Izlistaj(int lngZoosId) { return lista("s_SOOS_Lista", lngZoosId); }
RecordSet clsSOOS_DAL::IzlistajPoKontima(int lngZoosId) {
    return lista("s_SOOS_Lista_Po_Kontima", lngZoosId);
}
RecordSet clsSOOS_DAL::IzlistajPoGrupama(int lngZoosId) {
    return lista("s_SOOS_Lista_Po_Grupama", lngZoosId);
}
RecordSet clsSOOS_DAL::IzlistajPoOJ(int lngZoosId) {
    return lista("s_SOOS_Lista_Po_OJ", lngZoosId);
}

RecordSet clsSOOS_DAL::IzlistajPoKontimaIOJ_Periodicni(const QDateTime& dtOd,
                                                       const QDateTime& dtDo) {
    // Works over a period and the firm rather than one calculation, so it cannot use lista().
    return modOpsti::Tiho(QString(), "IzlistajPoKontimaIOJ_Periodicni", RecordSet(), [&] {
        return dba_.RunSPReturnRS(S("s_SOOS_Lista_Po_Kontima_I_OJ_Periodicno"),
                                  {datum("@Od", dtOd), datum("@Do", dtDo), firma()});
    });
}

RecordSet clsSOOS_DAL::Vidi(int lngSoosId) {
    return modOpsti::Tiho(QString(), "Vidi", RecordSet(), [&] {
        return dba_.RunSPReturnRS(S("s_SOOS_Vidi"), {ceo("@SOOSId", lngSoosId)});
    });
}

// Gives the new line's id, or 0 when the call fails; DodajStavku() in the tax register takes
// anything not above 0 as failure.
int clsSOOS_DAL::Dodaj(int lngZoosId, const StavkaObracunaOS& s) {
    return modOpsti::Prijavljeno(kIzvorSoosDal, "Dodaj", 0, [&] {
        ListaParametara l{ceo("@ZoosId", lngZoosId), ceo("@OsId", s.lngOsId),
                          ceo("@OjId", s.lngOjId), ceo("@AmpgrId", s.lngAmpgrId),
                          ceo("@Rbr", s.lngRbr)};
        l << vrednostiStavkeSoos(s, true);
        return dba_.RunSPReturnInteger(S("s_SOOS_Dodaj"), l);
    });
}

// Sends neither the tax group nor the months, so a line's group is fixed when it is added. Every
// other value is sent, which means the caller must fill in the whole structure and not just the
// changed field.
bool clsSOOS_DAL::Izmeni(int lngSoosId, const StavkaObracunaOS& s) {
    return modOpsti::Prijavljeno(kIzvorSoosDal, "Izmeni", false, [&] {
        ListaParametara l{ceo("@SoosId", lngSoosId), ceo("@OsId", s.lngOsId),
                          ceo("@OjId", s.lngOjId), ceo("@Rbr", s.lngRbr)};
        l << vrednostiStavkeSoos(s, false);
        return dba_.RunSP(S("s_SOOS_Izmeni"), l);
    });
}

// Common path of the commands that need nothing but the line's id; failure comes back as false.
bool clsSOOS_DAL::tiho(const char* procedura, int lngSoosId) {
    return modOpsti::Tiho(QString(), procedura, false, [&] {
        return dba_.RunSP(QLatin1String(procedura), {ceo("@SOOSId", lngSoosId)});
    });
}

bool clsSOOS_DAL::Brisi(int lngSoosId) { return tiho("s_SOOS_Brisi", lngSoosId); }
// Takes the calculation's id, not a line's. Without Tiho around it, an exception goes on to the
// caller, so forming lines again does not carry on over old ones unnoticed.
bool clsSOOS_DAL::BrisiStavkeObracuna(int lngZoosId) {
    return dba_.RunSP(S("s_SOOS_Brisi_Stavke_Obracuna"), {ceo("@ZoosId", lngZoosId)});
}
bool clsSOOS_DAL::Proknjizi(int lngSoosId) { return tiho("s_SOOS_Proknjizi", lngSoosId); }
bool clsSOOS_DAL::Rasknjizi(int lngSoosId) { return tiho("s_SOOS_Rasknjizi", lngSoosId); }

QDateTime clsSOOS_DAL::DajDatumZadnjegObracuna(int lngOsId) {
    const QDateTime d = modOpsti::Tiho(QString(), "DajDatumZadnjegObracuna", QDateTime(), [&] {
        return dba_.RunSPReturnDate(S("s_SOOS_Datum_Zadnjeg_Obracuna"), {ceo("@OsId", lngOsId)});
    });
    // Callers can rely on isValid() alone: a date such as 30 December 1899 from the database
    // becomes an invalid one, just as a failed call does.
    return nulaDatumSoos(d) ? QDateTime() : d;
}

// The default is 0, so a failed call and a stored value of 0 look alike to the caller.
double clsSOOS_DAL::DajVrednostZadnjegPoreskogObracuna(int lngAmpgrId) {
    return modOpsti::Tiho(QString(), "DajVrednostZadnjegPoreskogObracuna", 0.0, [&] {
        return dba_.RunSPReturnDouble(S("s_SOOS_Vrednost_Zadnjeg_Poreskog_Obracuna"),
                                      {ceo("@AmpgrId", lngAmpgrId), firma()});
    });
}

// Takes both ids, since a tax line belongs to an asset or to a group; DodajStavku() leaves the
// other one at 0.
int clsSOOS_DAL::DajIdZadnjegPoreskogObracuna(int lngOsId, int lngAmpgrId) {
    return modOpsti::Tiho(QString(), "DajIdZadnjegPoreskogObracuna", 0, [&] {
        return dba_.RunSPReturnInt(S("s_SOOS_Id_Zadnjeg_Poreskog_Obracuna"),
                                   {ceo("@OsId", lngOsId), ceo("@AmpgrId", lngAmpgrId), firma()});
    });
}

QDateTime clsSOOS_DAL::DajDatumZadnjegPoreskogObracuna(int lngOsId, int lngAmpgrId) {
    const QDateTime d =
        modOpsti::Tiho(QString(), "DajDatumZadnjegPoreskogObracuna", QDateTime(), [&] {
            return dba_.RunSPReturnDate(
                S("s_SOOS_Datum_Zadnjeg_Poreskog_Obracuna"),
                {ceo("@OsId", lngOsId), ceo("@AmpgrId", lngAmpgrId), firma()});
        });
    return nulaDatumSoos(d) ? QDateTime() : d;
}

// Finds the line of one asset within one calculation; 0 is the result on failure.
int clsSOOS_DAL::DajId(int lngZoosId, int lngOsId) {
    return modOpsti::Tiho(QString(), "DajId", 0, [&] {
        return dba_.RunSPReturnInt(S("s_SOOS_Daj_Id"),
                                   {ceo("@ZoosId", lngZoosId), ceo("@OsId", lngOsId)});
    });
}

// From here on the reads return whole sets for forming a calculation and are not wrapped in Tiho.
// An exception thereby reaches the caller instead of turning into an empty set, which would pass
// for a firm with nothing to depreciate.
RecordSet clsSOOS_DAL::IzlistajDatumeZadnjegObracuna() {
    return dba_.RunSPReturnRS(S("s_SOOS_Datumi_Zadnjeg_Obracuna"), {firma()});
}

RecordSet clsSOOS_DAL::IzlistajStanjeZaObracun(const QDateTime& dtDo) {
    return dba_.RunSPReturnRS(S("s_OS_Stanje_Za_Obracun"), {firma(), datum("@Do", dtDo)});
}

// Bounded by the two dates alone; unlike the reads around it, it sends no firm.
RecordSet clsSOOS_DAL::IzlistajPromeneZaObracun(const QDateTime& dtPosle, const QDateTime& dtDo) {
    return dba_.RunSPReturnRS(S("s_OS_Promene_Za_Obracun"),
                              {datum("@Posle", dtPosle), datum("@Do", dtDo)});
}

RecordSet clsSOOS_DAL::IzlistajSredstvaPoreskihGrupa() {
    return dba_.RunSPReturnRS(S("s_OS_Sredstva_Poreskih_Grupa"), {firma()});
}

// The caller chooses through grupe what kind of state the same procedure returns, always for the
// firm and up to dtDo.
RecordSet clsSOOS_DAL::IzlistajPoreskoStanje(const QDateTime& dtDo, int grupe) {
    return dba_.RunSPReturnRS(S("s_OS_Poreski_Za_Obracun"),
                              {firma(), datum("@Do", dtDo), ceo("@Grupe", grupe)});
}

RecordSet clsSOOS_DAL::IzlistajPoreskeStavkeSredstava() {
    return dba_.RunSPReturnRS(S("s_SOOS_Poreski_Po_Sredstvima"), {firma()});
}

#undef S

}  // namespace zorel
