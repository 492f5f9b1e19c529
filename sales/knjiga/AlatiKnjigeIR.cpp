/*
 * Compares the stored tax of the listed invoices with the tax worked out from value and rate, and
 * prepares the rows and the notice text for the receivables prints. The check reads the revenue
 * lines of the whole list once into a hash by invoice id and then walks the list, choosing for
 * each row the invoice-level or the line-level comparison. The print functions are independent of
 * the check. Lists are walked through clones, so the caller's position in the view stays where it
 * was.
 */
#include "sales/knjiga/AlatiKnjigeIR.h"

#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Zaokruzi.h"
#include "data/modFont.h"
#include "sales/knjiga/AlatiKnjiga.h"
#include "sales/knjiga/rptKIR_Likvi.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>
#include "data/Tekst.h"

namespace zorel::alatiKnjigeIR {
namespace {

using namespace modStandardneFunkcije;

// One revenue line: its amount, its tax as read, and its rate in percent. The tax is left
// unrounded here because the check needs it once at 3 and once at 5 decimals.
struct PrihodProvere {
    double iznos, porez, stopa;
};

// The revenue lines of the listed invoices of the active firm by Zir_Id, in one read.
QHash<int, std::vector<PrihodProvere>> prihodiProvere(const RecordSet& lista) {
    QHash<int, std::vector<PrihodProvere>> p;
    const auto [od, doId] = sales::knjiga::OpsegIdova(lista, s("Zir_ID"));
    // No positive id means there is nothing to look up, so the query is skipped and the hash stays
    // empty.
    if (doId <= 0) return p;
    // The range may also bring in invoices of the firm that the list does not show; they stay
    // unused, since the check looks up the ids of its own rows. The left join keeps a revenue line
    // whose rate has no row in Porezi.
    const RecordSet redovi = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT i.Zir_Id, i.Ip_Iznos, i.Ip_Porez, p.Por_Stopa FROM Ir_Prihodi i JOIN Zi_Rac z "
          "ON z.Zir_Id = i.Zir_Id LEFT JOIN Porezi p ON p.Por_Id = i.Por_Id WHERE z.Kom_Id = :Kom "
          "AND i.Zir_Id BETWEEN :Od AND :Do ORDER BY i.Zir_Id, i.Ip_Id"),
        {{s("Kom"), sesija().lngKomId}, {s("Od"), od}, {s("Do"), doId}});
    for (RecordSet l = redovi.Clone(); !l.Eof(); l.MoveNext())
        p[l.value(0).toInt()].push_back(
            {DajBrojPolja(l.value(1)), l.value(2).toDouble(), DajBrojPolja5(l.value(3))});
    return p;
}

// Two amounts rounded to `decimala` differ by half a unit of it or more.
bool razlikujeSeIR(double a, double b, int decimala) {
    // The limit is 0.005 at 2 decimals and 0.0005 at 3. Amounts one unit apart, such as 20.00 and
    // 20.01, count as different, while the tiny noise of binary fractions does not.
    return std::abs(a - b) >= 0.5 * std::pow(10.0, -decimala);
}

}  // namespace

RecordSet ProveraUnosa(const RecordSet& lista) {
    RecordSet rez = sales::knjiga::SkupRazlika();
    if (!lista.IsOpen() || lista.RecordCount() == 0) return rez;
    const QHash<int, std::vector<PrihodProvere>> prihodi = prihodiProvere(lista);
    for (RecordSet r = lista.Clone(); !r.Eof(); r.MoveNext()) {
        const QString rbr = DajTekstPolja(r.value(s("Zir_Red_Br")));
        const QVariant broj = r.value(s("Broj_Prihoda"));
        // A null count is not taken as zero: such a row goes on to the comparison by lines.
        if (!broj.isNull() && DajBrojPolja(broj) == 0) {
            const QString stopa = DajTekstPolja(r.value(s("Por_Stopa"))).trimmed();
            // An empty or non-numeric rate counts as 0, so the expected tax is 0 and a stored tax
            // of 0.01 or more is listed.
            const double st = !stopa.isEmpty() && JeBroj(stopa) ? TekstUBroj(stopa) : 0;
            const double t =
                sales::knjiga::PorezUVrednosti(DajBrojPolja(r.value(s("Zir_Vrednost"))), st, 2);
            // With value 120, rate 20 and stored tax 19.50, the expected tax is 20.00 and the
            // listed difference is -0.50; a positive figure means too much tax is stored.
            const double sp = DajBrojPolja2(r.value(s("Zir_Porez")));
            if (razlikujeSeIR(t, sp, 2))
                sales::knjiga::DodajRazliku(rez, rbr, ZaokruziNaParno(sp - t, 2));
            continue;
        }
        // An id missing from the hash gives an empty vector, so an invoice without lines read adds
        // nothing. One invoice can add several rows with the same ordinal, one for each differing
        // line.
        for (const PrihodProvere& l : prihodi.value(r.value(s("Zir_ID")).toInt())) {
            const double t = l.stopa * l.iznos / (100 + l.stopa);
            if (razlikujeSeIR(ZaokruziNaParno(t, 3), DajBrojPolja3(l.porez), 3))
                sales::knjiga::DodajRazliku(rez, rbr,
                                            DajBrojPolja5(l.porez) - ZaokruziNaParno(t, 5));
        }
    }
    if (rez.RecordCount() > 0) rez.MoveFirst();
    return rez;
}

QString KupacBezPIB(const QString& kupac) {
    // The character before "PIB:" is cut as well: in "Firma,PIB:123" the index is 6 and left(5)
    // gives "Firma". When the text starts with "PIB:", the max keeps the length at 0, because
    // left() with a negative length would return the whole text.
    const int i = kupac.indexOf(s("PIB:"));
    return i < 0 ? kupac : kupac.left(std::max(i - 1, 0));
}

RecordSet PodaciLikvidature(const RecordSet& lista, bool inostrani, bool samoDatum) {
    RecordSet rs = rptKIR_Likvi::NoviSkup();
    if (!lista.IsOpen()) return rs;
    // Picks the domestic or the currency field, so one loop serves both books.
    const auto polje = [&](const char* dom, const char* ino) {
        return QLatin1String(inostrani ? ino : dom);
    };
    for (RecordSet r = lista.Clone(); !r.Eof(); r.MoveNext()) {
        const double vrednost = DajBrojPolja(r.value(polje("Zir_Vrednost", "Zir_Vrednost_Dev")));
        const double odobreno = DajBrojPolja(r.value(polje("Odobreno", "Odobreno_Dev")));
        const double placeno = DajBrojPolja(r.value(polje("Zir_Placeno", "Zir_Placeno_Dev")));
        QVariant datum = r.value(s("Zir_Datum"));
        // The time is set to the start of the day and the value stays a date-time; a null date
        // stays null.
        if (samoDatum && !datum.isNull()) datum = datum.toDateTime().date().startOfDay();
        rs.AddNew();
        rs.setValue(s("Red_Br"), r.value(s("Zir_Red_Br")));
        rs.setValue(s("Br_Dok"), r.value(s("Zir_Br_Dok")));
        rs.setValue(s("Datum"), datum);
        rs.setValue(s("Valuta"), r.value(s("Zir_Valuta")));
        rs.setValue(s("Kupac"), modFont::WinUYu(modFont::UnicodeUWin(
                                    KupacBezPIB(DajTekstPolja(r.value(s("Pl_Naziv")))))));
        rs.setValue(s("Vrednost"), vrednost);
        rs.setValue(s("Odobreno"), odobreno);
        rs.setValue(s("Placeno"), placeno);
        // With value 1200, credit 200 and paid 300 the balance is 700; an overpaid invoice gives a
        // negative one.
        rs.setValue(s("Saldo"), vrednost - odobreno - placeno);
        rs.Update();
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

QString TekstObavestenja(const QStringList& telefoni, const QString& firma,
                         const QString& kontakt) {
    QString t =
        s("Najljubaznije Vas molimo da nas, u slu~aju nekih neslaganja, kontaktirate na "
          "telefon ");
    // Without a phone the sentence simply goes on, and numbers after the second are ignored.
    if (!telefoni.isEmpty()) t += telefoni.at(0);
    if (telefoni.size() > 1) t += s(" ili ") + telefoni.at(1);
    return t + s("  ili izvr{ite uplatu u {to kra}em roku.") + s("\r\n") +
           s("Hvala na razumevanju.") + s("\r\n") + s("Za ") + firma + s(", ") + kontakt;
}

}  // namespace zorel::alatiKnjigeIR
