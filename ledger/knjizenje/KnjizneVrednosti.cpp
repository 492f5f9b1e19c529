/*
 * Gives the booking values of documents a thin front over the descriptor registry in dokumenti:
 * registering, listing and removing codes all end there, and no state is kept here. A code counts
 * as registered only when its descriptor carries the knjizneVrednosti function. The amount check
 * reads the values in its own transaction and then judges the rows in memory.
 */
#include "ledger/knjizenje/KnjizneVrednosti.h"

#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "data/Sql.h"
#include "data/Transakcija.h"

#include <algorithm>
#include <cmath>

namespace zorel::KnjizneVrednosti {

QString imeProcedure(const QString& kod) { return dokumenti::imeProcedure(kod); }

void registruj(const QString& kod, Izvor izvor) {
    dokumenti::registruj({.kod = kod, .knjizneVrednosti = [izvor](const QSqlDatabase& db, int id) {
                              return dokumenti::izSkupa(izvor(db, id));
                          }});
}

void odjavi(const QString& kod) {
    // A descriptor without booking values is left in place.
    if (jeRegistrovan(kod)) dokumenti::odjavi(kod);
}

bool jeRegistrovan(const QString& kod) {
    const dokumenti::OpisDokumenta* o = dokumenti::nadji(kod);
    return o && o->knjizneVrednosti;
}

QStringList kodovi() {
    QStringList l;
    for (const QString& kod : dokumenti::kodovi())
        if (jeRegistrovan(kod)) l << kod;
    return l;
}

QStringList kolone(bool saKontima) { return dokumenti::koloneVrednosti(saKontima); }
RecordSet prazanSkup(bool saKontima) { return dokumenti::prazanSkupVrednosti(saKontima); }
void dodaj(RecordSet& rs, const Vrednost& v) { dokumenti::dodajVrednost(rs, v); }
void dodaj(Vrednosti& v, const Vrednost& red) { v.push_back(red); }

bool imaIznos(const QString& kod, int id) {
    if (!jeRegistrovan(kod)) return false;
    // On PostgreSQL the values' reads are announced first, so that BEGIN and all of them go in
    // one exchange; a failed read has made the transaction rollback-only already.
    Transakcija t(Transakcija::SaPrvomNaredbom{});
    Sql::unapred(modBaza::cnBaza(), [&] { dokumenti::citajKnjizneVrednosti(kod, id); });
    const std::optional<Vrednosti> v = dokumenti::citajKnjizneVrednosti(kod, id);
    if (!v) return false;
    t.Potvrdi();
    return imaIznos(*v);
}

bool imaIznos(const Vrednosti& v) {
    // Each row is judged alone, so +10.00 and -10.00 still count as amounts. After rounding, the
    // limit only separates 0.00 from 0.01.
    return std::any_of(v.begin(), v.end(), [](const Vrednost& r) {
        return std::fabs(ZaokruziNaParno(r.vrednost, 2)) >= 0.005;
    });
}

void dodajRazlikuNajvecem(const std::vector<Vrednost*>& redovi, double razlika) {
    if (redovi.empty() || razlika == 0) return;
    // Of equal magnitudes the first row wins: 33.33 three times with a difference of 0.01 becomes
    // 33.34, 33.33, 33.33.
    Vrednost* najveci = *std::max_element(
        redovi.begin(), redovi.end(),
        [](Vrednost* a, Vrednost* b) { return std::fabs(a->vrednost) < std::fabs(b->vrednost); });
    najveci->vrednost = ZaokruziNaParno(najveci->vrednost + razlika, 2);
}

}  // namespace zorel::KnjizneVrednosti
