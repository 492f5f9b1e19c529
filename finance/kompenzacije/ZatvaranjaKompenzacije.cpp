/*
 * Works out what each line of a set-off settles, in SQL (sql) and in memory in cents (podeli), and
 * checks stored set-offs against what is open (Proveri). Both calculations cut the larger side by
 * running totals, so a change of the rule has to be made in both. Proveri wraps the SELECT from
 * sql, sums it per document, locks the documents one by one and throws at the first that would be
 * closed by too much.
 */
#include "finance/kompenzacije/ZatvaranjaKompenzacije.h"

#include "data/Greska.h"
#include "data/Sql.h"
#include "finance/uplate/OtvorenoDokumenta.h"
#include "ui/forma/modRs.h"

#include <algorithm>
#include <map>
#include <tuple>
#include "data/Tekst.h"

namespace zorel::ZatvaranjaKompenzacije {
namespace {

// A line with an outgoing invoice is on the buyer's side; a line with just Zur_Id or Pis_Id falls
// to the supplier's. The text needs Stv_Komp under the alias s.
const char* const kStrana = "CASE WHEN COALESCE(s.Zir_Id, 0) > 0 THEN 1 ELSE 0 END";

// The invoice's ordinal for a message; the id of another document.
QString redniBroj(const QSqlDatabase& db, const QString& kljuc, int id) {
    const QString x = kljuc == QLatin1String("Zir_Id")   ? s("Zir")
                      : kljuc == QLatin1String("Zur_Id") ? s("Zur")
                                                         : QString();
    if (x.isEmpty()) return QString::number(id);
    const QVariant rb = Sql::skalar(db,
                                    s("SELECT %1_Red_Br FROM %2 WHERE %1_Id = :id")
                                        .arg(x, x == s("Zir") ? s("Zi_Rac") : s("Zu_Rac")),
                                    {{s("id"), id}});
    return rb.isNull() ? QString::number(id) : QString::number(rb.toInt());
}

}  // namespace

QString sql(const QString& uslov) {
    const QString strana = QLatin1String(kStrana);
    // Used for the lines (e) and for the totals (t), so uslov lands in the final text twice. A
    // named binding such as Proveri's :z serves both places.
    const QString skup =
        s(" FROM Stv_Komp s WHERE s.Zkp_Id IN (SELECT z.Zkp_Id FROM Zag_Komp z WHERE ") + uslov +
        s(")");
    // Left open at the end of the frame: "CURRENT ROW" completes it to the total including the
    // line (Do), "1 PRECEDING" to the total before it (Pre). Skp_Id sets the line order.
    const QString zbir = s("SUM(COALESCE(s.Skp_Iznos, 0)) OVER (PARTITION BY s.Zkp_Id, ") + strana +
                         s(" ORDER BY s.Skp_Id ROWS BETWEEN UNBOUNDED PRECEDING AND ");
    // L: the smaller side's total; a line of the larger side settles min(Do, L) - min(Pre, L)
    // (Pre: the side's total before it, none for its first line), so its side settles L.
    const QString l = s("(CASE WHEN t.U < t.I THEN t.U ELSE t.I END)");
    // With incoming lines of 60 and 70 against an outgoing total of 100, L is 100: the first
    // settles 60 - 0 = 60, the second 100 - 60 = 40. When the sides are equal neither condition
    // holds and each line settles its own amount.
    return s("SELECT e.Zkp_Id, e.Skp_Id, e.Zur_Id, e.Zir_Id, e.Pis_Id, e.Izlazna, CASE WHEN "
             "(e.Izlazna = 0 AND t.U > t.I) OR (e.Izlazna = 1 AND t.I > t.U) THEN (CASE WHEN "
             "e.Do <= ") +
           l + s(" THEN e.Do ELSE ") + l +
           s(" END) - (CASE WHEN e.Pre IS NULL THEN 0 WHEN e.Pre <= ") + l +
           s(" THEN e.Pre ELSE ") + l +
           s(" END) ELSE e.Skp_Iznos END AS Iznos FROM (SELECT s.Zkp_Id, s.Skp_Id, s.Zur_Id, "
             "s.Zir_Id, s.Pis_Id, ") +
           strana + s(" AS Izlazna, COALESCE(s.Skp_Iznos, 0) AS Skp_Iznos, ") + zbir +
           s("CURRENT ROW) AS Do, ") + zbir + s("1 PRECEDING) AS Pre") + skup +
           s(") e JOIN (SELECT s.Zkp_Id, SUM(CASE WHEN ") + strana +
           s(" = 0 THEN COALESCE(s.Skp_Iznos, 0) ELSE 0 END) AS U, SUM(CASE WHEN ") + strana +
           s(" = 1 THEN COALESCE(s.Skp_Iznos, 0) ELSE 0 END) AS I") + skup +
           s(" GROUP BY s.Zkp_Id) t ON t.Zkp_Id = e.Zkp_Id");
}

// Expects the lines already in order and writes just zatvara. Outgoing lines of 5000, 4000 and
// 2000 cents against 7000 incoming settle 5000, 2000 and 0.
void podeli(std::vector<Stavka>& stavke) {
    qint64 u = 0, i = 0;
    for (const Stavka& st : stavke) (st.izlazna ? i : u) += st.iznos;
    const qint64 l = std::min(u, i);
    const bool seceIzlazne = i > u, seceUlazne = u > i;
    // Index 0 is the incoming side and 1 the outgoing. The running totals are kept apart, so lines
    // of the two sides may be mixed in the vector.
    qint64 pre[2] = {0, 0};
    bool prva[2] = {true, true};
    for (Stavka& st : stavke) {
        const int k = st.izlazna ? 1 : 0;
        if ((st.izlazna && seceIzlazne) || (!st.izlazna && seceUlazne)) {
            // The first line starts from 0 and not from min(0, l), which matters when l is
            // negative. With totals of -50 and 30, the line of 30 settles -50 - 0 = -50, as the
            // other side does; starting from -50 it would settle 0. The NULL test on Pre does the
            // same in sql.
            const qint64 dosad = prva[k] ? 0 : std::min(pre[k], l);
            st.zatvara = std::min(pre[k] + st.iznos, l) - dosad;
        } else {
            st.zatvara = st.iznos;
        }
        pre[k] += st.iznos;
        prva[k] = false;
    }
}

// Reads the stored lines, so amounts not yet written to Stv_Komp are not checked. A set-off
// without lines passes.
void Proveri(const QSqlDatabase& db, int zkpId, const QString& izvor) {
    // What this set-off settles of each document, per document, in the order of the locks.
    const RecordSet rs = Sql::upit(
        db,
        s("SELECT CASE WHEN COALESCE(e.Zir_Id, 0) > 0 THEN 'Zir_Id' WHEN COALESCE(e.Zur_Id, 0) > "
          "0 THEN 'Zur_Id' ELSE 'Pis_Id' END AS Kljuc, CASE WHEN COALESCE(e.Zir_Id, 0) > 0 THEN "
          "e.Zir_Id WHEN COALESCE(e.Zur_Id, 0) > 0 THEN e.Zur_Id ELSE e.Pis_Id END AS Id, "
          "SUM(e.Iznos) AS Iznos, MAX(z.Zkp_Proknjizeno) AS Proknjizeno FROM (") +
            sql(s("z.Zkp_Id = :z")) +
            s(") e JOIN Zag_Komp z ON z.Zkp_Id = e.Zkp_Id WHERE COALESCE(e.Zir_Id, 0) > 0 OR "
              "COALESCE(e.Zur_Id, 0) > 0 OR COALESCE(e.Pis_Id, 0) > 0 GROUP BY 1, 2 ORDER BY 1, "
              "2"),
        {{s("z"), zkpId}});
    // The rows come sorted by key name and id, so two set-offs that share documents lock them in
    // the same order and do not block each other crosswise.
    for (RecordSet r = rs; !r.Eof(); r.MoveNext()) {
        const QString kljuc = r.value(0).toString();
        const int id = r.value(1).toInt();
        const double iznos = r.value(2).toDouble();
        const std::optional<OtvorenoDokumenta::Stanje> st =
            OtvorenoDokumenta::Zakljucaj(db, kljuc, id);
        // A net amount of zero or less closes nothing, so it cannot exceed the open amount.
        if (!st || iznos <= 0) continue;
        // A buyer's document is settled on its credit, the others on their debit; a posted
        // set-off's own lines are already in its open item.
        const bool kupac = kljuc == QLatin1String("Zir_Id");
        const double sopstveno = r.value(3).toInt() != 0 ? iznos : 0;
        // A buyer's invoice with debit 100 and credit 70, of which 30 comes from this posted
        // set-off, has 100 - (70 - 30) = 60 open besides it.
        const double otvoreno = kupac ? st->duguje - (st->potrazuje - sopstveno)
                                      : st->potrazuje - (st->duguje - sopstveno);
        // Half a cent absorbs rounding in the doubles: with 60 open, 60.00 passes and 60.01
        // throws.
        if (iznos < otvoreno + 0.005) continue;
        const auto f = [](double x) { return modRs::Formatiraj(x, s("##,##0.00")); };
        throw Greska(izvor, s("Kompenzacija zatvara ") + f(iznos) + s(" dokumenta ") +
                                (kupac                              ? s("IR")
                                 : kljuc == QLatin1String("Zur_Id") ? s("UR")
                                                                    : s("PIS")) +
                                s(" ") + redniBroj(db, kljuc, id) + s(", a otvoreno je ") +
                                f(std::max(otvoreno, 0.0)) + s("."));
    }
}

}  // namespace zorel::ZatvaranjaKompenzacije
