/*
 * Writes bulk changes to vouchers so that each operation stands or falls as a whole. The writing
 * functions hand their work as a lambda to uJednojTransakciji, which commits a result of 0 or more
 * and turns a negative result or an exception into -1. Procitaj supplies the document type and
 * date on which the opening-balance logic rests. StavkeKonta collects a voucher's lines in memory,
 * and UKnjigu or UIzvod then passes them one at a time to a callback. Such callbacks are kept by
 * name in the two registries at the top.
 */
#include "ledger/nalozi/AlatiNaloga.h"

#include "core/Zaokruzi.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/nalozi/Clanovi.h"
#include "ledger/nalozi/clsSKN.h"
#include "ledger/nalozi/clsZKN_BUS.h"

#include <algorithm>
#include <cmath>

namespace zorel {

namespace PrenosPocetnogStanja {
// A function-local static is built on the first call, so code that runs while another file's
// statics are being initialised can already use the registry.
Upisnik<QString, UnosKnjige>& knjige() {
    static Upisnik<QString, UnosKnjige> u(QStringLiteral("PrenosPocetnogStanja.knjige"));
    return u;
}
Upisnik<QString, Izvod>& izvodi() {
    static Upisnik<QString, Izvod> u(QStringLiteral("PrenosPocetnogStanja.izvodi"));
    return u;
}
}  // namespace PrenosPocetnogStanja

namespace AlatiNaloga {
namespace {
using klasifikacija::ceoPolja;
using nalozi::brojPolja;
using PrenosPocetnogStanja::Stavka;

// A unit of work of a tool: `f` gives what the tool returns, negative when it failed; a
// failure, or an error raised inside, keeps nothing.
template <class F>
int uJednojTransakciji(F&& f) {
    try {
        // Declared inside the try block, so an exception destroys the transaction object before
        // the handler below reports the error.
        Transakcija t;
        const int n = f();
        // Zero counts as success: a tool that found nothing to write still commits.
        if (n < 0) {
            t.Odbaci();
            return -1;
        }
        t.Potvrdi();
        return n;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("AlatiNaloga"), QStringLiteral("Transakcija"));
        return -1;
    }
}
}  // namespace

bool Procitaj(int zknId, Nalog& n) {
    clsZKN_BUS zkn;
    // The tests run left to right, so an id of 0 or less never reaches the database. On false, n
    // keeps what it held before.
    if (zknId <= 0 || !zkn.Vidi(zknId) || zkn.rsJedan.Eof()) return false;
    n.dokId = ceoPolja(zkn.rsJedan, "Dok_Id");
    n.datum = zkn.rsJedan.value(QStringLiteral("Zkn_Dat_Dok")).toDateTime().date();
    return true;
}

bool JePocetnoStanje(int zknId) {
    Nalog n;
    return Procitaj(zknId, n) && n.dokId == 1;
}

// Only the year of the document date matters: 1 January 2024 and 15 June 2024 both give 31
// December 2023.
QDate KrajPrethodneGodine(const Nalog& n) { return QDate(n.datum.year() - 1, 12, 31); }

int StavkePocetnogStanja(int zknId) {
    Nalog n;
    if (!Procitaj(zknId, n)) return -1;
    const int godina = n.datum.year() - 1;
    return uJednojTransakciji([&] {
        clsKonta konta;
        if (!konta.Izlistaj()) return -1;
        // The ids are copied out first, so the walk over the accounts does not depend on what
        // later calls on the same konta object do to its record sets.
        std::vector<int> idovi;
        for (RecordSet& k = konta.rsLista; !k.Eof(); k.MoveNext())
            idovi.push_back(ceoPolja(k, "Kon_Id"));
        clsSKN skn;
        int dodato = 0;
        for (const int konId : idovi) {
            if (!konta.DajVrednostiZaPS(konId, godina)) return -1;
            for (RecordSet& v = konta.rsPS; !v.Eof(); v.MoveNext()) {
                const double d = ZaokruziNaParno(brojPolja(v, "Duguje"), 2);
                const double p = ZaokruziNaParno(brojPolja(v, "Potrazuje"), 2);
                // Debit 1500.00 against credit 1200.50 gives 299.50, written as a debit with
                // credit 0; with the sides swapped the difference is -299.50 and goes to the
                // credit.
                const double razlika = ZaokruziNaParno(d - p, 2);
                // After rounding to 2 decimals the smallest real difference is 0.01, so anything
                // under 0.005 is zero.
                if (std::fabs(razlika) < 0.005) continue;
                const int id = skn.Dodaj(zknId, konId, ceoPolja(v, "Pl_Id"), ceoPolja(v, "Fl_Id"),
                                         ceoPolja(v, "Oj_Id"), std::max(razlika, 0.0),
                                         std::max(-razlika, 0.0), QString(), QString(), 0, 0);
                if (id == 0) return -1;  // a database failure; a refusal (-1) is skipped
                if (id > 0) ++dodato;
            }
        }
        return dodato;
    });
}

bool SlaganjePoDatumu(std::vector<std::pair<int, QDateTime>> nalozi) {
    // The stable sort is what keeps equal dates in list order. Ids 7 (5 March), 3 (1 February) and
    // 9 (5 March) become the text "3,7,9".
    std::stable_sort(nalozi.begin(), nalozi.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    QStringList redosled;
    redosled.reserve(int(nalozi.size()));
    for (const auto& n : nalozi) redosled << QString::number(n.first);
    // The procedure reports only success or failure, mapped to 0 or -1 so that the helper knows
    // whether to commit.
    return uJednojTransakciji([&] {
               DBAccess dba;
               return dba.RunSP(
                          QStringLiteral("s_ZKN_Redni_Brojevi"),
                          {parametri::firma(), parametri::tekstBezSecenja(
                                                   "@Nalozi", 0, redosled.join(QLatin1Char(',')))})
                          ? 0
                          : -1;
           }) == 0;
}

// An empty result stands both for a voucher without matching lines and for one whose lines could
// not be listed.
std::vector<Stavka> StavkeKonta(int zknId, int konId) {
    clsSKN skn;
    std::vector<Stavka> s;
    if (!skn.Izlistaj(zknId)) return s;
    for (RecordSet& r = skn.rsLista; !r.Eof(); r.MoveNext()) {
        const Stavka st{ceoPolja(r, "Pl_Id"), ceoPolja(r, "Fl_Id"), ceoPolja(r, "Kon_Id"),
                        brojPolja(r, "Skn_Duguje"), brojPolja(r, "Skn_Potrazuje")};
        if (st.konId == konId && (st.plId > 0 || st.flId > 0)) s.push_back(st);
    }
    return s;
}

int UKnjigu(const std::vector<Stavka>& stavke, const QDate& dan, bool izlazne,
            const PrenosPocetnogStanja::UnosKnjige& unos) {
    // An entry for which `unos` gives 0 or less is left out of the count and the loop goes on;
    // only an exception discards the entries already made.
    return uJednojTransakciji([&] {
        int n = 0;
        for (const Stavka& s : stavke)
            if (unos(s, dan, izlazne ? s.duguje : s.potrazuje) > 0) ++n;
        return n;
    });
}

int UIzvod(const std::vector<Stavka>& stavke, int zizId, bool dugovna,
           const PrenosPocetnogStanja::Izvod& izvod) {
    return uJednojTransakciji([&] {
        int n = 0;
        // The line number is n + 1, and n grows only on success, so a refused line leaves no gap:
        // if the second of three is refused, the third gets number 2.
        for (const Stavka& s : stavke)
            if (izvod.stavka(zizId, n + 1, s, dugovna ? s.duguje : 0.0,
                             dugovna ? 0.0 : s.potrazuje) > 0)
                ++n;
        return n;
    });
}

}  // namespace AlatiNaloga
}  // namespace zorel
