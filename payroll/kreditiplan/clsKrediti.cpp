/*
 * Carries loans between the program and the s_Krediti procedures, and writes a loan's instalments
 * from a calculated plan. Reads land in the public record sets rsLista and rsJedan, which the next
 * read of the same kind replaces. GenerisiRate reads the loan through Vidi, has NapraviPlan
 * calculate in memory and saves the result row by row through clsRata. It works from the stored
 * loan, so changes on the screen must be saved before it runs.
 */
#include "payroll/kreditiplan/clsKrediti.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "payroll/clsRata.h"
#include "payroll/kreditiplan/PlanRata.h"

namespace zorel {
namespace {

const QString kIzvorKreditaPlana = QStringLiteral("DAL.Krediti");

using parametri::broj;
using parametri::ceo;
using parametri::datum;
using parametri::tekst;

RecordSet bezListe() { return RecordSet(); }

// The values Dodaj and Izmeni have in common. Each name, without its @, is one that podaciKredita
// reads in the procedures, so a new field has to be added in both places.
ListaParametara podaci(const Kredit& k) {
    return {ceo(s("@VkrId"), k.lngVkrId),
            ceo(s("@PlIdKreditor"), k.lngPlIdKreditor),
            ceo(s("@PlIdKorisnik"), k.lngPlIdKorisnik),
            ceo(s("@FlIdKorisnik"), k.lngFlIdKorisnik),
            ceo(s("@ValId"), k.lngValId),
            ceo(s("@KrprId"), k.lngKrprId),
            ceo(s("@TrId"), k.lngTrId),
            ceo(s("@RedBr"), k.lngRedBr),
            datum(s("@Datum"), k.dtDatum),
            tekst(s("@Partija"), 50, k.strPartija),
            broj(s("@Vrednost"), k.dblVrednost),
            broj(s("@Kurs"), k.dblKurs),
            broj(s("@VrednostUDevizi"), k.dblVrednostUDevizi),
            broj(s("@GrejsPeriod"), k.dblGrejsPeriod),
            broj(s("@PeriodRate"), k.dblPeriodRate),
            broj(s("@KamatnaStopa"), k.dblKamatnaStopa),
            broj(s("@InterkalarnaKamatnaStopa"), k.dblInterkalarnaKamatnaStopa)};
}

}  // namespace

clsKrediti::clsKrediti() = default;

clsKrediti::~clsKrediti() = default;

void clsKrediti::Izlistaj() {
    modOpsti::CitajTiho(kIzvorKreditaPlana, "Izlistaj", rsLista, bezListe, [&] {
        return dba_.RunSPReturnRS(s("s_Krediti_Lista"), {parametri::firma()});
    });
}

void clsKrediti::Vidi(int kreId) {
    modOpsti::CitajTiho(kIzvorKreditaPlana, "Vidi", rsJedan, bezListe, [&] {
        return dba_.RunSPReturnRS(s("s_Krediti_Vidi"), {ceo(s("@KreId"), kreId)});
    });
}

int clsKrediti::Dodaj(const Kredit& k) {
    return modOpsti::Prijavljeno(kIzvorKreditaPlana, "Dodaj", 0, [&] {
        ListaParametara l{parametri::firma()};
        l += podaci(k);
        const int id = dba_.RunSPReturnInteger(s("s_Krediti_Dodaj"), l);
        // 0 is what Prijavljeno gives back after an error, so a missing id becomes -1 to keep the
        // two apart.
        return id > 0 ? id : -1;
    });
}

bool clsKrediti::Izmeni(int kreId, const Kredit& k) {
    return modOpsti::Prijavljeno(kIzvorKreditaPlana, "Izmeni", false, [&] {
        // The firm is not sent: an edit leaves the loan with the firm it was added to.
        ListaParametara l{ceo(s("@KreId"), kreId)};
        l += podaci(k);
        return dba_.RunSP(s("s_Krediti_Izmeni"), l);
    });
}

bool clsKrediti::Brisi(int kreId) {
    return modOpsti::Tiho(kIzvorKreditaPlana, "Brisi", false, [&] {
        return dba_.RunSP(s("s_Krediti_Brisi"), {ceo(s("@KreId"), kreId)});
    });
}

int clsKrediti::GenerisiRate(int kreId, int n, const QDateTime& pocetak, const QString& grejs,
                             const QString& period, bool dinarski) {
    if (n <= 0) return 0;
    // Replaces whatever loan rsJedan held before the call.
    Vidi(kreId);
    // A failed read or an unknown id writes no instalments.
    if (!rsJedan.IsOpen() || rsJedan.Eof()) return 0;
    const auto polje = [this](const char* ime) {
        return modStandardneFunkcije::DajBrojPolja(rsJedan.value(QLatin1String(ime)));
    };
    const std::vector<kreditiplan::RataPlana> plan = kreditiplan::NapraviPlan(
        {.vrednost = polje(dinarski ? "Kre_Vrednost" : "Kre_Vrednost_U_Devizi"),
         .brojRata = n,
         .pocetak = pocetak.date(),
         .grejs = kreditiplan::CeoBrojSaPocetka(grejs),
         .period = kreditiplan::CeoBrojSaPocetka(period),
         .stopa = polje("Kre_Kamatna_Stopa"),
         .interkalarnaStopa = polje("Kre_Interkalarna_Kamatna_Stopa")});
    clsRata rate;
    int upisano = 0;
    for (const kreditiplan::RataPlana& r : plan) {
        const QDateTime rok = r.datum.startOfDay();
        // The total already contains the interest; the interest column only shows its share. The
        // unused currency's columns must stay 0, because the card query adds Rata_Iznos to
        // Rata_Iznos_U_Devizi times the rate and would count an amount given in both twice.
        const int id = dinarski
                           ? rate.Dodaj(0, 0, 0, kreId, r.redBr, rok, r.ukupno, 0, r.kamata, 0, {})
                           : rate.Dodaj(0, 0, 0, kreId, r.redBr, rok, 0, r.ukupno, 0, r.kamata, {});
        // A result below n tells the caller that some instalments were not written.
        if (id > 0) ++upisano;
    }
    return upisano;
}

}  // namespace zorel
