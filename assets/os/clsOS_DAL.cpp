/*
 * Turns each request for fixed assets into one stored-procedure call: it builds the parameter
 * list, runs it through dba_ and hands back the record set, number or flag. Nothing is kept
 * between calls apart from dba_; the firm comes from the session at the moment of the call. Six
 * grouped lists share one path, grupisana, and the register sends the same selection itself. Each
 * call runs inside a wrapper that takes the member's name and the value to return on an error.
 * Three members also take a transfer flag, which moves the same call to the transfer connection.
 */
#include "assets/os/clsOS_DAL.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/Sat.h"
#include "data/Sesija.h"

namespace zorel {

using namespace parametri;

namespace {

#define S QStringLiteral

const QString kIzvorDalOS = S("DAL.Osnovna_Sredstva");

// The state day: an invalid date, or one up to and including 30 December 1899, becomes today at
// midnight, while 31 December 1899 already passes unchanged. The time of day has no effect on the
// result, as the procedures widen the day to 23:59:59.
QDateTime danOS(const QDateTime& d) {
    return d.isValid() && d.date() > QDate(1899, 12, 30) ? d : QDateTime(Sat::danas(), QTime());
}

modOpsti::Parametar firmaOS() { return ceo(S("@KomId"), sesija().lngKomId); }

// An id of 0 means no filter on that field. The purchase-date bounds go out as they are, without a
// default like the one danOS gives, and the procedures apply both to every asset, so the caller
// must have filled them.
DBAccess::Lista izborOS(const IzborOS& i) {
    return {firmaOS(),
            ceo(S("@AmgrId"), i.lngAmgrId),
            ceo(S("@AmpgrId"), i.lngAmpgrId),
            ceo(S("@KaosId"), i.lngKaosId),
            ceo(S("@StosId"), i.lngStosId),
            ceo(S("@LosId"), i.lngLosId),
            ceo(S("@OjId"), i.lngOjId),
            datum(S("@DatumNabavkeOd"), i.dtDatumNabavkeOd),
            datum(S("@DatumNabavkeDo"), i.dtDatumNabavkeDo)};
}

}  // namespace

RecordSet clsOS_DAL::grupisana(const char* procedura, const char* clan, const IzborOS& i) {
    return modOpsti::Tiho(kIzvorDalOS, clan, RecordSet(), [&] {
        DBAccess::Lista l = izborOS(i);
        // The flag chooses between two kinds and never joins them: true lists only assets with
        // Os_Do_5g set, false only those without it.
        l << logicki(S("@Do5god"), i.blnDo5god) << datum(S("@Do"), danOS(i.dtDo));
        return dba_.RunSPReturnRS(QLatin1String(procedura), l);
    });
}

// With asset 0 the procedure offers every type.
RecordSet clsOS_DAL::IzlistajTipoveAktivnosti(int lngOsId) {
    return modOpsti::Tiho(kIzvorDalOS, "IzlistajTipoveAktivnosti", RecordSet(), [&] {
        return dba_.RunSPReturnRS(S("s_OS_Lista_Tipova_Aktivnosti"), {ceo(S("@OsId"), lngOsId)});
    });
}

// No date is sent, as the card runs up to today. Unit 0 takes the movements of all units but drops
// the location changes, which would cancel out.
RecordSet clsOS_DAL::IzlistajKarticu(int lngOsId, int lngOjId) {
    return modOpsti::Tiho(kIzvorDalOS, "IzlistajKarticu", RecordSet(), [&] {
        return dba_.RunSPReturnRS(S("s_OS_Kartica"),
                                  {ceo(S("@OsId"), lngOsId), ceo(S("@OjId"), lngOjId)});
    });
}

RecordSet clsOS_DAL::IzlistajPoKontima(const IzborOS& i) {
    return grupisana("s_OS_Lista_Po_Kontima", "IzlistajPoKontima", i);
}
// Groups by account and by the unit that holds the asset, so one spread over two units adds its
// share to two rows.
RecordSet clsOS_DAL::IzlistajPoKontimaIOJ(const IzborOS& i) {
    return grupisana("s_OS_Lista_Po_Kontima_I_OJ", "IzlistajPoKontimaIOJ", i);
}
RecordSet clsOS_DAL::IzlistajPoKontimaAnaliticki(const IzborOS& i) {
    return grupisana("s_OS_Lista_Po_Kontima_Analiticki", "IzlistajPoKontimaAnaliticki", i);
}
RecordSet clsOS_DAL::IzlistajPoGrupamaIKontimaAnaliticki(const IzborOS& i) {
    return grupisana("s_OS_Lista_Po_Grupama_I_Kontima_Analiticki",
                     "IzlistajPoGrupamaIKontimaAnaliticki", i);
}
RecordSet clsOS_DAL::IzlistajPoGrupama(const IzborOS& i) {
    return grupisana("s_OS_Lista_Po_Grupama", "IzlistajPoGrupama", i);
}
RecordSet clsOS_DAL::IzlistajPoGrupamaAnaliticki(const IzborOS& i) {
    return grupisana("s_OS_Lista_Po_Grupama_Analiticki", "IzlistajPoGrupamaAnaliticki", i);
}

RecordSet clsOS_DAL::Izlistaj(const IzborOS& i) {
    return modOpsti::Tiho(kIzvorDalOS, "Izlistaj", RecordSet(), [&] {
        DBAccess::Lista l = izborOS(i);
        l << datum(S("@Do"), danOS(i.dtDo)) << logicki(S("@Do5God"), i.blnDo5god);
        return dba_.RunSPReturnRS(S("s_OS_Lista"), l);
    });
}

// Takes neither selection nor date: all the firm's assets come back, of both Os_Do_5g kinds, with
// their state today.
RecordSet clsOS_DAL::IzlistajZaObracun() {
    return modOpsti::Tiho(kIzvorDalOS, "IzlistajZaObracun", RecordSet(), [&] {
        return dba_.RunSPReturnRS(S("s_OS_Lista_Za_Obracun"), {firmaOS()});
    });
}

// Gives a row per asset and unit with a quantity above 0: an asset held in three units appears
// three times, one held nowhere not at all.
RecordSet clsOS_DAL::IzlistajZaIzbor() {
    return modOpsti::Tiho(kIzvorDalOS, "IzlistajZaIzbor", RecordSet(),
                          [&] { return dba_.RunSPReturnRS(S("s_OS_Izbor"), {firmaOS()}); });
}

RecordSet clsOS_DAL::Vidi(int lngOsId, const QDateTime& dtDo, int lngOjId) {
    return modOpsti::Tiho(kIzvorDalOS, "Vidi", RecordSet(), [&] {
        return dba_.RunSPReturnRS(
            S("s_OS_Vidi"),
            {ceo(S("@OsId"), lngOsId), datum(S("@Do"), danOS(dtDo)), ceo(S("@OjId"), lngOjId)});
    });
}

RecordSet clsOS_DAL::VidiStanje(int lngOsId, const QDateTime& dtDo, int lngOjId) {
    return modOpsti::Tiho(kIzvorDalOS, "VidiStanje", RecordSet(), [&] {
        return dba_.RunSPReturnRS(
            S("s_OS_Vidi_Stanje"),
            {ceo(S("@OsId"), lngOsId), datum(S("@Do"), danOS(dtDo)), ceo(S("@OjId"), lngOjId)});
    });
}

RecordSet clsOS_DAL::VidiZaObracun(int lngOsId) {
    return modOpsti::Tiho(kIzvorDalOS, "VidiZaObracun", RecordSet(), [&] {
        return dba_.RunSPReturnRS(S("s_OS_Vidi_Za_Obracun"), {ceo(S("@OsId"), lngOsId)});
    });
}

// The stored row alone, without computed state, hence no day or unit.
RecordSet clsOS_DAL::VidiElementarno(int lngOsId) {
    return modOpsti::Tiho(kIzvorDalOS, "VidiElementarno", RecordSet(), [&] {
        return dba_.RunSPReturnRS(S("s_OS_Vidi_Elementarno"), {ceo(S("@OsId"), lngOsId)});
    });
}

RecordSet clsOS_DAL::VidiPoreski(int lngOsId, const QDateTime& dtDo) {
    return modOpsti::Tiho(kIzvorDalOS, "VidiPoreski", RecordSet(), [&] {
        return dba_.RunSPReturnRS(S("s_OS_Vidi_Poreski"),
                                  {ceo(S("@OsId"), lngOsId), datum(S("@Do"), danOS(dtDo))});
    });
}

int clsOS_DAL::Dodaj(const OsnovnoSredstvo& z, bool blnDo5god, bool blnZaPrenos) {
    return modOpsti::Prijavljeno(kIzvorDalOS, "Dodaj", 0, [&] {
        DBAccess::Lista l{firmaOS()};
        // The procedure builds its INSERT from the same kOsnovnoSredstvo table, so parameters and
        // columns stay in step when a field is added there.
        l << zapis::parametri(z, kOsnovnoSredstvo, zapis::Secenje::NaSirinu)
          << logicki(S("@Do5God"), blnDo5god);
        const QString ime = S("s_OS_Dodaj");
        // With the flag set the row joins the transaction that the move has opened on the transfer
        // connection, still under the session's firm id. Callers test for a result above 0, since
        // both -1 and 0 mean no new asset.
        return blnZaPrenos ? dba_.RunSPReturnIntegerZaPrenos(ime, l)
                           : dba_.RunSPReturnInteger(ime, l);
    });
}

// Overwrites every column in kOsnovnoSredstvo, so z must be a complete record: a field left at its
// default replaces the stored value.
bool clsOS_DAL::Izmeni(int lngOsId, const OsnovnoSredstvo& z, bool blnZaPrenos) {
    return modOpsti::Prijavljeno(kIzvorDalOS, "Izmeni", false, [&] {
        DBAccess::Lista l{ceo(S("@OsId"), lngOsId)};
        l << zapis::parametri(z, kOsnovnoSredstvo, zapis::Secenje::NaSirinu);
        const QString ime = S("s_OS_Izmeni");
        return blnZaPrenos ? dba_.RunSPZaPrenos(ime, l) : dba_.RunSP(ime, l);
    });
}

bool clsOS_DAL::Brisi(int lngOsId) {
    return modOpsti::Tiho(kIzvorDalOS, "Brisi", false,
                          [&] { return dba_.RunSP(S("s_OS_Brisi"), {ceo(S("@OsId"), lngOsId)}); });
}

// Searches within the session's firm only. If several assets share the number the lowest Os_Id
// wins; -1 means none was found and 0 an error.
int clsOS_DAL::NadjiPoInventarnomBroju(const QString& strInventarniBroj, bool blnPrenos) {
    return modOpsti::Prijavljeno(kIzvorDalOS, "NadjiPoInventarnomBroju", 0, [&] {
        const DBAccess::Lista l{firmaOS(), tekst(S("@InventarniBroj"), 20, strInventarniBroj)};
        const QString ime = S("s_OS_Nadji_Po_Inventarnom_Broju");
        return blnPrenos ? dba_.RunSPReturnIntegerZaPrenos(ime, l)
                         : dba_.RunSPReturnInteger(ime, l);
    });
}

#undef S

}  // namespace zorel
