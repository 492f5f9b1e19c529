/*
 * Runs the stored procedures for warehouse rows and levels, and turns their outcome into booleans,
 * ids and record sets. Most methods pass through pozovi, which yields a finished call whose rows
 * or output value they then read; IzlistajStanje uses DBAccess instead. Lists land in rsLista, a
 * single row in rsJedno and the levels in rsStanje, and each later load replaces the set it fills.
 * The error policy differs by group: the date lists show a message, Izlistaj, Vidi and Brisi hand
 * the error to ZanemariGresku, Dodaj and Izmeni report it, and postings may rethrow it.
 */
#include "stock/lokacije/clsStavkeMagacina.h"

#include "core/Parametri.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"

namespace zorel {
namespace {

using parametri::broj;
using parametri::ceo;
using parametri::datum;
// The source name handed on with each ignored or reported error of this class, next to the
// method's name.
const QString kIzvorStavkeMagacina = QStringLiteral("BUS.Stavke_Magacina");

// A procedure on cnBaza without a report: "@Output" and the rows, or Greska.
PozivProcedure pozovi(const QString& ime, const modOpsti::ListaParametara& l) {
    PozivProcedure p(modBaza::cnBaza(), l);
    // Fills p in place; callers then take the rows from skup() or the output value from izlaz().
    // Nothing is caught here, so each caller applies its own error policy.
    KatalogProcedura::pozovi(ime, p);
    return p;
}
}  // namespace

// rsLista starts as the same column-less set that lista puts in place of a missing result; the
// other two sets stay default-constructed until their first load.
clsStavkeMagacina::clsStavkeMagacina() : rsLista(RecordSet::napravi({})) {}

clsStavkeMagacina::~clsStavkeMagacina() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
    modStandardneFunkcije::ZatvoriRs(rsStanje);
}

// Shared body of the four lists by date. The new set is prepared in a local and moved into rsLista
// last, so a failure on the way leaves the previous rows there, and callers must go by the
// returned value and not by the content of rsLista.
bool clsStavkeMagacina::lista(const QString& procedura, const modOpsti::ListaParametara& l) {
    try {
        PozivProcedure p = pozovi(procedura, l);
        RecordSet rs = std::move(p.skup());
        // A call that brought no open set still counts as success and gives an empty list.
        if (!rs.IsOpen()) rs = RecordSet::napravi({});
        rs.MoveFirst();
        rsLista = std::move(rs);
        return true;
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(QStringLiteral("Stavke magacina"),
                                QStringLiteral("Gre{ka pri osve`avanju."));
        return false;
    }
}

// Of the four date lists only this one sends the active firm; the other three are narrowed by
// warehouse and article. It also has a lower date, where they take just the closing one.
bool clsStavkeMagacina::IzlistajStanjeNaDan(int lngMagId, const QDate& od, const QDate& doDatuma) {
    return lista(
        QStringLiteral("s_Stavke_Magacina_Stanje_Na_Dan"),
        {parametri::firma(), ceo("@MagId", lngMagId), datum("@Od", od), datum("@Do", doDatuma)});
}

bool clsStavkeMagacina::IzlistajKolicineNaDan(int lngMagId, int lngRobId, const QDate& doDatuma) {
    return lista(QStringLiteral("s_Stavke_Magacina_Kolicine_Na_Dan"),
                 {ceo("@MagId", lngMagId), ceo("@RobId", lngRobId), datum("@Do", doDatuma)});
}

bool clsStavkeMagacina::IzlistajDinamiku(int lngMagId, int lngRobId, const QDate& doDatuma) {
    return lista(QStringLiteral("s_Stavke_Magacina_Dinamika"),
                 {ceo("@MagId", lngMagId), ceo("@RobId", lngRobId), datum("@Do", doDatuma)});
}

bool clsStavkeMagacina::IzlistajStanjePoLagerima(int lngMagId, int lngRobId,
                                                 const QDate& doDatuma) {
    return lista(QStringLiteral("s_Stavke_Magacina_Stanje_Po_Lagerima"),
                 {ceo("@MagId", lngMagId), ceo("@RobId", lngRobId), datum("@Do", doDatuma)});
}

// For example, lngZlgId 5, lngMagId -1, zeros for the next three and kind -1 asks for location 5
// split by warehouse, without group or article levels, for all kinds of goods.
bool clsStavkeMagacina::IzlistajStanje(int lngZlgId, int lngMagId, int lngTrId, int lngGrpId,
                                       int lngRobId, int intVrstaRobe) {
    try {
        rsStanje = dba_.RunSPReturnRS(
            QStringLiteral("s_Stavke_Magacina_Stanje"),
            {parametri::firma(), ceo("@ZlgId", lngZlgId), ceo("@MagId", lngMagId),
             ceo("@TrId", lngTrId), ceo("@GrpId", lngGrpId), ceo("@RobId", lngRobId),
             ceo("@VrstaRobe", intVrstaRobe)});
    } catch (const std::exception&) {
        // Drops the earlier levels, unlike lista, so a failed query can't pass for the old result;
        // the IsOpen test below then answers false.
        rsStanje = RecordSet();
    }
    return rsStanje.IsOpen();
}

// True means that the query ran, even with no rows found. When the call itself fails, rsLista
// keeps its earlier content.
bool clsStavkeMagacina::Izlistaj(int lngMagId, int lngSlgId) {
    try {
        PozivProcedure p = pozovi(QStringLiteral("s_Stavke_Magacina_Lista"),
                                  {ceo("@MagId", lngMagId), ceo("@SlgId", lngSlgId)});
        rsLista = std::move(p.skup());
        rsLista.MoveFirst();
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorStavkeMagacina, QStringLiteral("Izlistaj"));
        return false;
    }
}

bool clsStavkeMagacina::Vidi(int lngSmagId) {
    try {
        PozivProcedure p =
            pozovi(QStringLiteral("s_Stavke_Magacina_Vidi"), {ceo("@SmagId", lngSmagId)});
        // Replaced even when the row is missing: rsJedno is then empty and the method answers
        // false. Only a call that raises an error leaves the former row in it.
        rsJedno = std::move(p.skup());
        rsJedno.MoveFirst();
        return rsJedno.RecordCount() > 0;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorStavkeMagacina, QStringLiteral("Vidi"));
        return false;
    }
}

int clsStavkeMagacina::Dodaj(int lngMagId, int lngSlgId, double dblKolUl, double dblKolIzl) {
    try {
        // The output value is the id of the new row. Since an error gives 0, callers can test for
        // a result above 0.
        return pozovi(QStringLiteral("s_Stavke_Magacina_Dodaj"),
                      {ceo("@MagId", lngMagId), ceo("@SlgId", lngSlgId), broj("@KolUl", dblKolUl),
                       broj("@KolIzl", dblKolIzl)})
            .izlaz()
            .toInt();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorStavkeMagacina, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsStavkeMagacina::Izmeni(int lngSmagId, double dblKolUl, double dblKolIzl) {
    try {
        // The procedure's output decides: above 0 means that a row was changed, 0 that none was.
        // Both quantities are sent, so a caller changing one must pass the current value of the
        // other.
        return pozovi(QStringLiteral("s_Stavke_Magacina_Izmeni"),
                      {ceo("@SmagId", lngSmagId), broj("@KolUl", dblKolUl),
                       broj("@KolIzl", dblKolIzl)})
                   .izlaz()
                   .toInt() > 0;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorStavkeMagacina, QStringLiteral("Izmeni"));
        return false;
    }
}

bool clsStavkeMagacina::Brisi(int lngSmagId) {
    try {
        // Deletion of a missing row gives no positive output and so answers false, just as an
        // error does; the caller can't tell the two apart.
        return pozovi(QStringLiteral("s_Stavke_Magacina_Brisi"), {ceo("@SmagId", lngSmagId)})
                   .izlaz()
                   .toInt() > 0;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorStavkeMagacina, QStringLiteral("Brisi"));
        return false;
    }
}

// Common body of the four postings, which differ only in the procedure they name. The bare throw
// in the handler passes on the original exception, so the surrounding posting sees the real error.
bool clsStavkeMagacina::knjizi(const QString& procedura, int lngMagId, int lngSlgId,
                               double dblKolicina) {
    try {
        return pozovi(procedura, {ceo("@MagId", lngMagId), ceo("@SlgId", lngSlgId),
                                  broj("@Kolicina", dblKolicina)})
                   .izlaz()
                   .toInt() > 0;
    } catch (const std::exception&) {
        // Inside a posting the failure goes on to the posting, which then rolls back whole.
        if (Transakcija::uToku(modBaza::cnBaza())) throw;
        // Reached only with no transaction open on cnBaza. Here false may mean a missing row or a
        // database error.
        return false;
    }
}

bool clsStavkeMagacina::ProknjiziUlaz(int lngMagId, int lngSlgId, double dblKolicina) {
    return knjizi(QStringLiteral("s_Stavke_Magacina_Proknjizi_Ulaz"), lngMagId, lngSlgId,
                  dblKolicina);
}

// Takes the same quantity that was posted and doesn't change its sign: the direction lies in the
// choice of procedure. The same holds for RasknjiziIzlaz.
bool clsStavkeMagacina::RasknjiziUlaz(int lngMagId, int lngSlgId, double dblKolicina) {
    return knjizi(QStringLiteral("s_Stavke_Magacina_Rasknjizi_Ulaz"), lngMagId, lngSlgId,
                  dblKolicina);
}

bool clsStavkeMagacina::ProknjiziIzlaz(int lngMagId, int lngSlgId, double dblKolicina) {
    return knjizi(QStringLiteral("s_Stavke_Magacina_Proknjizi_Izlaz"), lngMagId, lngSlgId,
                  dblKolicina);
}

// Like the others, it must run on cnBaza within the caller's transaction if the warehouse row and
// the document are to succeed or fail together.
bool clsStavkeMagacina::RasknjiziIzlaz(int lngMagId, int lngSlgId, double dblKolicina) {
    return knjizi(QStringLiteral("s_Stavke_Magacina_Rasknjizi_Izlaz"), lngMagId, lngSlgId,
                  dblKolicina);
}

}  // namespace zorel
