/*
 * Keeps work orders that carry material and operation lines, through one family of stored
 * procedures for headers and another for lines. Headers get their numbers from BrojeviNaloga; the
 * line methods and the header's change and delete first ask proknjizen whether the order is posted
 * to stock. Methods that know only a line's id load the line into rsSJedno to find its order, so
 * they overwrite what a caller had read there. Kopiraj has the procedure choose the ordinal, and
 * so takes the numbering lock itself.
 */
#include "production/nalozi/clsRadniNalogBraven.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "production/nalozi/BrojeviNaloga.h"
#include "stock/modLager.h"

namespace zorel {

using namespace parametri;
namespace BrojeviNaloga = production::nalozi::BrojeviNaloga;

namespace {

const QString kIzvorRadniNalogBraven = QStringLiteral("BUS.Radni nalog");
const QString kNaslovBravena = QStringLiteral("Radni nalog");
// Three digits, "/" and the year.
constexpr int kDuzinaBrojaBravena = 6;

// Reports a refusal without throwing, so the caller goes on and must return its own refusal value,
// false or 0, right after it.
void odbij(const QString& tekst, const char* clan) {
    modOpsti::PrijaviGresku(Greska(QString(), tekst), kIzvorRadniNalogBraven, QLatin1String(clan));
}

// A zero date is no date.
QDateTime danRadniNalogBraven(const QDateTime& d) {
    // Both an invalid date and one on or before NultiDan come out as a null QDateTime, so the
    // callers pass on one single form of "no date".
    return d.isValid() && d.date() > modStandardneFunkcije::NultiDan() ? d : QDateTime();
}

// Header parameters shared by add and change, without the key: Dodaj puts the firm in front,
// Izmeni puts @ZnlId. Only the from and to dates pass through danRadniNalogBraven; dtDatum goes as
// given, since its year also decides the numbering scope.
DBAccess::Lista zaglavlje(int plId, int zlgId, int robId, int redBr, const QString& brDok,
                          const QDateTime& dtDatum, const QDateTime& od, const QDateTime& doo,
                          double kolicina) {
    return {ceo("@PlId", plId),
            ceo("@ZlgId", zlgId),
            ceo("@RobId", robId),
            ceo("@RedBr", redBr),
            tekst("@BrDok", 15, brDok),
            datum("@Datum", dtDatum),
            datum("@DatumOd", danRadniNalogBraven(od)),
            datum("@DatumDo", danRadniNalogBraven(doo)),
            broj("@Kolicina", kolicina)};
}

// Line parameters shared by add and change. The caller puts the key in front: @ZnlId of the order
// for a new line, @SnlId of the line itself for a change.
DBAccess::Lista stavka(int zlgId, int robId, int opId, int flId, int redBr, double kolicina,
                       double cena, const QDateTime& d) {
    return {ceo("@ZlgId", zlgId), ceo("@RobId", robId),
            ceo("@OpId", opId),   ceo("@FlId", flId),
            ceo("@RedBr", redBr), broj("@Kolicina", kolicina),
            broj("@Cena", cena),  datum("@Datum", danRadniNalogBraven(d))};
}

}  // namespace

clsRadniNalogBraven::~clsRadniNalogBraven() {
    for (RecordSet* rs : {&rsZlista, &rsZJedno, &rsSlista, &rsSJedno})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

bool clsRadniNalogBraven::proknjizen(int znlId) {
    return modLager::JeProknjizen(s("Radni nalog"), s("Zag_Nal"), s("Znl_Proknjizeno_Rob"),
                                  s("Znl_Id"), znlId);
}

bool clsRadniNalogBraven::Brisi(int lngZnlId) {
    return modOpsti::Tiho(kIzvorRadniNalogBraven, "Brisi", false, [&] {
        // A posted order gives the same silent false as a failed procedure or a swallowed error,
        // so the caller can't tell these apart from the result.
        if (proknjizen(lngZnlId)) return false;
        return dba_.RunSP(s("s_Zag_Nal_Braven_Brisi"), {ceo("@ZnlId", lngZnlId)});
    });
}

int clsRadniNalogBraven::Dodaj(int lngPlId, int lngZlgId, int lngRobId, int redBr,
                               const QString& brDok, const QDateTime& dtDatum,
                               const QDateTime& dtDatumOd, const QDateTime& dtDatumDo,
                               double dblKolicina) {
    return modOpsti::Prijavljeno(kIzvorRadniNalogBraven, "Dodaj", 0, [&] {
        return BrojeviNaloga::Dodaj(
            *this, kNaslovBravena, dtDatum.date().year(), redBr, brDok, kDuzinaBrojaBravena,
            [&](int rb, const QString& broj) {
                // The list is built inside the callback because the final ordinal and number exist
                // only here, once BrojeviNaloga has settled them.
                DBAccess::Lista l = zaglavlje(lngPlId, lngZlgId, lngRobId, rb, broj, dtDatum,
                                              dtDatumOd, dtDatumDo, dblKolicina);
                l.prepend(parametri::firma());
                return dba_.RunSPReturnInteger(s("s_Zag_Nal_Braven_Dodaj"), l);
            });
    });
}

bool clsRadniNalogBraven::Izmeni(int lngZnlId, int lngPlId, int lngZlgId, int lngRobId, int redBr,
                                 const QString& brDok, const QDateTime& dtDatum,
                                 const QDateTime& dtDatumOd, const QDateTime& dtDatumDo,
                                 double dblKolicina) {
    // Reset before the posted check, which returns early; otherwise a taken number from the
    // previous change would seem to be the reason for this refusal.
    blnOdbijeno = false;
    return modOpsti::Prijavljeno(kIzvorRadniNalogBraven, "Izmeni", false, [&] {
        if (proknjizen(lngZnlId)) {
            odbij(QString(), "Izmeni");
            return false;
        }
        DBAccess::Lista l = zaglavlje(lngPlId, lngZlgId, lngRobId, redBr, brDok, dtDatum, dtDatumOd,
                                      dtDatumDo, dblKolicina);
        l.prepend(ceo("@ZnlId", lngZnlId));
        // The list can be built ahead of the call, unlike in Dodaj, because a change stores redBr
        // and brDok just as the caller gave them or is refused. The callback holds l by reference
        // and so must run before this lambda returns.
        return BrojeviNaloga::Izmeni(*this, kNaslovBravena, lngZnlId, dtDatum.date().year(), redBr,
                                     brDok,
                                     [&] { return dba_.RunSP(s("s_Zag_Nal_Braven_Izmeni"), l); });
    });
}

void clsRadniNalogBraven::Izlistaj() {
    rsZlista = modOpsti::Tiho(kIzvorRadniNalogBraven, "Izlistaj", RecordSet(), [&] {
        return dba_.RunSPReturnRS(s("s_Zag_Nal_Braven_Lista"), {parametri::firma()});
    });
}

void clsRadniNalogBraven::Vidi(int lngZnlId) {
    rsZJedno = modOpsti::Tiho(kIzvorRadniNalogBraven, "Vidi", RecordSet(), [&] {
        return dba_.RunSPReturnRS(s("s_Zag_Nal_Braven_Vidi"), {ceo("@ZnlId", lngZnlId)});
    });
}

bool clsRadniNalogBraven::BrisiStavku(int lngSnlId) {
    return modOpsti::Tiho(kIzvorRadniNalogBraven, "BrisiStavku", false, [&] {
        // Only the line's id is known, so its order is looked up through the line. VidiStavku
        // swallows its own error and leaves an empty set; the count test then stops the delete, as
        // it does for a line that no longer exists.
        VidiStavku(lngSnlId);
        if (rsSJedno.RecordCount() != 1) return false;
        rsSJedno.MoveFirst();
        if (proknjizen(rsSJedno.value(s("Znl_Id")).toInt())) return false;
        return dba_.RunSP(s("s_Stv_Nal_Braven_Brisi"), {ceo("@SnlId", lngSnlId)});
    });
}

int clsRadniNalogBraven::DodajStavku(int lngZnlId, int lngZlgId, int lngRobId, int lngOpId,
                                     int lngFlId, int lngRedBr, double dblKolicina, double dblCena,
                                     const QDateTime& dtDatum) {
    return modOpsti::Prijavljeno(kIzvorRadniNalogBraven, "DodajStavku", 0, [&] {
        // The order's id comes from the caller, so the check needs no line lookup. The 0 returned
        // after the box is also the result of a reported error.
        if (proknjizen(lngZnlId)) {
            odbij(QString(), "DodajStavku");
            return 0;
        }
        DBAccess::Lista l =
            stavka(lngZlgId, lngRobId, lngOpId, lngFlId, lngRedBr, dblKolicina, dblCena, dtDatum);
        l.prepend(ceo("@ZnlId", lngZnlId));
        return dba_.RunSPReturnInteger(s("s_Stv_Nal_Braven_Dodaj"), l);
    });
}

bool clsRadniNalogBraven::IzmeniStavku(int lngSnlId, int lngZlgId, int lngRobId, int lngOpId,
                                       int lngFlId, int lngRedBr, double dblKolicina,
                                       double dblCena, const QDateTime& dtDatum) {
    return modOpsti::Prijavljeno(kIzvorRadniNalogBraven, "IzmeniStavku", false, [&] {
        VidiStavku(lngSnlId);
        // A line that can't be read gives false with no box, while a line of a posted order is
        // reported below before the same false.
        if (rsSJedno.RecordCount() != 1) return false;
        rsSJedno.MoveFirst();
        if (proknjizen(rsSJedno.value(s("Znl_Id")).toInt())) {
            odbij(s("Dokument je proknji`en."), "IzmeniStavku");
            return false;
        }
        DBAccess::Lista l =
            stavka(lngZlgId, lngRobId, lngOpId, lngFlId, lngRedBr, dblKolicina, dblCena, dtDatum);
        l.prepend(ceo("@SnlId", lngSnlId));
        return dba_.RunSP(s("s_Stv_Nal_Braven_Izmeni"), l);
    });
}

void clsRadniNalogBraven::IzlistajStavke(int lngZnlId) {
    rsSlista = modOpsti::Tiho(kIzvorRadniNalogBraven, "IzlistajStavke", RecordSet(), [&] {
        return dba_.RunSPReturnRS(s("s_Stv_Nal_Braven_Lista"), {ceo("@ZnlId", lngZnlId)});
    });
}

RecordSet clsRadniNalogBraven::IzlistajStavkeZaStampu(int lngZnlId) {
    return modOpsti::Tiho(kIzvorRadniNalogBraven, "IzlistajStavkeZaStampu", RecordSet(), [&] {
        return dba_.RunSPReturnRS(s("s_Stv_Nal_Braven_Lista_Za_Stampu"), {ceo("@ZnlId", lngZnlId)});
    });
}

void clsRadniNalogBraven::VidiStavku(int lngSnlId) {
    rsSJedno = modOpsti::Tiho(kIzvorRadniNalogBraven, "VidiStavku", RecordSet(), [&] {
        return dba_.RunSPReturnRS(s("s_Stv_Nal_Braven_Vidi"), {ceo("@SnlId", lngSnlId)});
    });
}

int clsRadniNalogBraven::Kopiraj(int lngZnlId) {
    return modOpsti::Prijavljeno(kIzvorRadniNalogBraven, "Kopiraj", 0, [&] {
        // Opened before the lock and the copy so that reading the date, locking and copying belong
        // to one unit of work.
        Transakcija t;
        // The procedure gives the next ordinal of the year of the copy's date: under its lock.
        const QVariant datum =
            Sql::skalar(modBaza::cnBaza(), s("SELECT Znl_Datum FROM Zag_Nal WHERE Znl_Id = :z"),
                        {{s("z"), lngZnlId}});
        // The lock must cover the year in which the procedure will number the copy: a source order
        // dated 5 March 2024 locks 2024, whatever the current year. With no stored date, today's
        // year is used. Taking the lock after the procedure would let two copies get the same
        // ordinal.
        RedniBroj::Zakljucaj(BrojeviNaloga::OpsegRednogBroja(
            datum.isNull() ? Sat::danas().year() : datum.toDateTime().date().year()));
        const int id =
            dba_.RunSPReturnInteger(s("s_Zag_Nal_Braven_Kopiraj"), {ceo("@ZnlId", lngZnlId)});
        // Anything but a positive id leaves before Potvrdi, so the work isn't confirmed. A -1 from
        // the procedure becomes 0 here, whereas Dodaj hands it on.
        if (id <= 0) return 0;
        t.Potvrdi();
        return id;
    });
}

}  // namespace zorel
