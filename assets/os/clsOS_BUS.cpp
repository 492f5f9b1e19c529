/*
 * Stands between the screens and the data class for fixed assets: it fills in dates left open,
 * runs one data call and keeps the rows for the caller. The reading methods go through lista(),
 * which stores the result in a public record set and returns whether it succeeded. Several methods
 * share `rsLista` and several share `rsJedno`, so a new reading replaces the rows of the one
 * before. Adding, changing, deleting and searching by number use a data object of their own and
 * leave those sets alone.
 */
#include "assets/os/clsOS_BUS.h"

#include "core/PoziviClana.h"
#include "core/Sat.h"

namespace zorel {

namespace {

#define S QStringLiteral

const QString kIzvorBusOS = S("BUS.Osnovna_Sredstva");

// A date counts as not set when it is invalid or falls on or before 30.12.1899; 31.12.1899 is
// already taken as a real one.
bool nulaOS(const QDateTime& d) { return !d.isValid() || d.date() <= QDate(1899, 12, 30); }

// Works on a copy, so the caller's selection keeps its open dates. With neither date set the range
// becomes 01.01.1900 to 01.01.2900; with only the lower one set, that one stays and the upper is
// filled. `dtDo` is passed on as it came.
IzborOS grupisani(IzborOS i) {
    if (nulaOS(i.dtDatumNabavkeOd)) i.dtDatumNabavkeOd = clsOS_BUS::PrviDatum();
    if (nulaOS(i.dtDatumNabavkeDo)) i.dtDatumNabavkeDo = clsOS_BUS::PoslednjiDatumGrupa();
    return i;
}

// Today is taken at midnight, while a date that is set keeps its time of day.
QDateTime iliDanasOS(const QDateTime& d) {
    return nulaOS(d) ? QDateTime(Sat::danas(), QTime()) : d;
}

}  // namespace

QDateTime clsOS_BUS::PrviDatum() { return QDateTime(QDate(1900, 1, 1), QTime()); }
QDateTime clsOS_BUS::PoslednjiDatumBaze() { return QDateTime(QDate(9999, 12, 31), QTime()); }
QDateTime clsOS_BUS::PoslednjiDatumGrupa() { return QDateTime(QDate(2900, 1, 1), QTime()); }

// The data class lives for the call only; a list that fails keeps the set as it was.
bool clsOS_BUS::lista(const char* clan, RecordSet& rs,
                      const std::function<RecordSet(clsOS_DAL&)>& f) {
    // `clan` names the calling method in the report of an error.
    return modOpsti::Prijavljeno(kIzvorBusOS, clan, false, [&] {
        dal_ = std::make_unique<clsOS_DAL>();
        RecordSet r = f(*dal_);
        dal_.reset();
        // The caller's set is replaced last, once the query has given its rows and the data object
        // is gone.
        rs = std::move(r);
        return true;
    });
}

bool clsOS_BUS::IzlistajTipoveAktivnosti(int lngOsId) {
    return lista("IzlistajTipoveAktivnosti", rsListaTipovaAktivnosti,
                 [&](clsOS_DAL& d) { return d.IzlistajTipoveAktivnosti(lngOsId); });
}

// The card has a record set of its own, so opening it does not disturb a list held in `rsLista`.
bool clsOS_BUS::IzlistajKarticu(int lngOsId, int lngOjId) {
    return lista("IzlistajKarticu", rsKartica,
                 [&](clsOS_DAL& d) { return d.IzlistajKarticu(lngOsId, lngOjId); });
}

bool clsOS_BUS::IzlistajPoKontima(IzborOS i) {
    return lista("IzlistajPoKontima", rsLista,
                 [&](clsOS_DAL& d) { return d.IzlistajPoKontima(grupisani(i)); });
}

bool clsOS_BUS::IzlistajPoKontimaAnaliticki(IzborOS i) {
    return lista("IzlistajPoKontimaAnaliticki", rsLista,
                 [&](clsOS_DAL& d) { return d.IzlistajPoKontimaAnaliticki(grupisani(i)); });
}

bool clsOS_BUS::IzlistajPoKontimaIOJ(IzborOS i) {
    return lista("IzlistajPoKontimaIOJ", rsLista, [&](clsOS_DAL& d) {
        RecordSet r = d.IzlistajPoKontimaIOJ(grupisani(i));
        // Sorted before it is stored, by account and then by unit code, so that the units of one
        // account follow each other.
        r.setSort(S("Kon_Konto, Oj_Sifra"));
        return r;
    });
}

bool clsOS_BUS::IzlistajPoGrupamaIKontimaAnaliticki(IzborOS i) {
    return lista("IzlistajPoGrupamaIKontimaAnaliticki", rsLista,
                 [&](clsOS_DAL& d) { return d.IzlistajPoGrupamaIKontimaAnaliticki(grupisani(i)); });
}

bool clsOS_BUS::IzlistajPoGrupama(IzborOS i) {
    return lista("IzlistajPoGrupama", rsLista,
                 [&](clsOS_DAL& d) { return d.IzlistajPoGrupama(grupisani(i)); });
}

bool clsOS_BUS::IzlistajPoGrupamaAnaliticki(IzborOS i) {
    return lista("IzlistajPoGrupamaAnaliticki", rsLista,
                 [&](clsOS_DAL& d) { return d.IzlistajPoGrupamaAnaliticki(grupisani(i)); });
}

// Unlike the grouped lists, this one takes 31.12.9999 as the open upper purchase date and also
// fills the day of the state: an empty selection reads purchases from 01.01.1900 to 31.12.9999 as
// they stand today. `i` is a copy, so the caller does not see the filled dates.
bool clsOS_BUS::Izlistaj(IzborOS i) {
    if (nulaOS(i.dtDatumNabavkeOd)) i.dtDatumNabavkeOd = PrviDatum();
    if (nulaOS(i.dtDatumNabavkeDo)) i.dtDatumNabavkeDo = PoslednjiDatumBaze();
    i.dtDo = iliDanasOS(i.dtDo);
    return lista("Izlistaj", rsLista, [&](clsOS_DAL& d) { return d.Izlistaj(i); });
}

// Takes no selection and no day, yet fills the same `rsLista` as the lists above.
bool clsOS_BUS::IzlistajZaObracun() {
    return lista("IzlistajZaObracun", rsLista, [](clsOS_DAL& d) { return d.IzlistajZaObracun(); });
}

bool clsOS_BUS::IzlistajZaIzbor() {
    return lista("IzlistajZaIzbor", rsLista, [](clsOS_DAL& d) { return d.IzlistajZaIzbor(); });
}

// An open `dtDo` means today here, in VidiStanje and in VidiPoreski. These and the other single
// readings share `rsJedno`, so values still needed must be taken out before the next one.
bool clsOS_BUS::Vidi(int lngOsId, const QDateTime& dtDo, int lngOjId) {
    return lista("Vidi", rsJedno,
                 [&](clsOS_DAL& d) { return d.Vidi(lngOsId, iliDanasOS(dtDo), lngOjId); });
}

bool clsOS_BUS::VidiStanje(int lngOsId, const QDateTime& dtDo, int lngOjId) {
    return lista("VidiStanje", rsJedno,
                 [&](clsOS_DAL& d) { return d.VidiStanje(lngOsId, iliDanasOS(dtDo), lngOjId); });
}

bool clsOS_BUS::VidiZaObracun(int lngOsId) {
    return lista("VidiZaObracun", rsJedno, [&](clsOS_DAL& d) { return d.VidiZaObracun(lngOsId); });
}

bool clsOS_BUS::VidiElementarno(int lngOsId) {
    return lista("VidiElementarno", rsJedno,
                 [&](clsOS_DAL& d) { return d.VidiElementarno(lngOsId); });
}

// There is no unit to pass: the tax state is asked for the asset as a whole.
bool clsOS_BUS::VidiPoreski(int lngOsId, const QDateTime& dtDo) {
    return lista("VidiPoreski", rsJedno,
                 [&](clsOS_DAL& d) { return d.VidiPoreski(lngOsId, iliDanasOS(dtDo)); });
}

// The temporary data object ends with the call. A list already read does not show the new asset
// until it is read again; the same holds after Izmeni and Brisi.
int clsOS_BUS::Dodaj(const OsnovnoSredstvo& z, bool blnDo5god, bool blnZaPrenos) {
    return modOpsti::Prijavljeno(kIzvorBusOS, "Osnovna sredstva", 0,
                                 [&] { return clsOS_DAL().Dodaj(z, blnDo5god, blnZaPrenos); });
}

bool clsOS_BUS::Izmeni(int lngOsId, const OsnovnoSredstvo& z, bool blnZaPrenos) {
    return modOpsti::Prijavljeno(kIzvorBusOS, "Osnovna sredstva", false,
                                 [&] { return clsOS_DAL().Izmeni(lngOsId, z, blnZaPrenos); });
}

bool clsOS_BUS::Brisi(int lngOsId) {
    return modOpsti::Prijavljeno(kIzvorBusOS, "Brisi", false,
                                 [&] { return clsOS_DAL().Brisi(lngOsId); });
}

// The 0 is the result for a failed search, so a caller must test for it before using the number as
// an asset's id.
int clsOS_BUS::NadjiPoInventarnomBroju(const QString& strInventarniBroj, bool blnPrenos) {
    return modOpsti::Prijavljeno(kIzvorBusOS, "Osnovna sredstva", 0, [&] {
        return clsOS_DAL().NadjiPoInventarnomBroju(strInventarniBroj, blnPrenos);
    });
}

#undef S

}  // namespace zorel
