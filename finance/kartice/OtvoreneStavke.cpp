/*
 * Builds the text of one SELECT listing the items that payments can settle, one UNION ALL branch
 * per kind of document; running it is left to the caller. Other modules first put extra
 * settlements and special item sources into three process-wide maps, and sql() sees only what
 * those maps hold when it is called. For each registered link target it drops the kinds of the
 * other side and those whose key column or table this database lacks. It then joins the kind's own
 * rows with the sums of their links and of the registered settlements.
 */
#include "finance/kartice/OtvoreneStavke.h"

#include "data/Dijalekt.h"
#include "data/Sql.h"
#include "finance/kartice/IzvoriPlKartice.h"
#include "masterdata/placanja/CiljeviUplata.h"

#include <QStringList>
#include <map>
#include "data/Tekst.h"

namespace zorel::OtvoreneStavke {
namespace {

// The order is shared with two places: sql() emits these ids as the last columns of a branch, and
// RaspodelaUplate::Snimi copies them by position into the fields of DokumentUplate. Move or add a
// name only together with that list of pointers and kBrojDokumenata.
const char* const kDokumenti[kBrojDokumenata] = {
    "Zur_Id", "Zir_Id", "Pis_Id",  "Zupr_Id", "Zipr_Id", "Paz_Id",  "Zua_Id",
    "Zia_Id", "Zim_Id", "Rata_Id", "Kre_Id",  "Zok_Id",  "Zatv_Id",
};

// The map is created on the first call, so a module may register from its own static initialiser
// whatever the order in which those run.
std::map<QString, Namirenja>& registarNamirenja() {
    static std::map<QString, Namirenja> r;
    return r;
}
std::map<QString, QString>& opisiKartice() {
    static std::map<QString, QString> r;
    return r;
}
std::map<QString, VanKartice>& registarVanKartice() {
    static std::map<QString, VanKartice> r;
    return r;
}

// sql() splits this text at comma plus space, so the separators have to stay exactly that, also
// where the literal is broken over two lines.
const char* const kKoloneStavkeOtvoreneStavke =
    "Kom_Id, Pl_Id, Fl_Id, Opis, Id, Datum, Datum_Valute, Red_Br, Br_Dok, Napomena, Duguje, "
    "Potrazuje, Duguje_Dev, Potrazuje_Dev, Kurs, Val_Id, Pred";

}  // namespace

void registrujNamirenja(const QString& ime, Namirenja n, const QString& opisKartice) {
    registarNamirenja()[ime] = std::move(n);
    // A second registration under the same name replaces the first; without the erase, its old
    // card description would survive and still be left out of the statement.
    if (opisKartice.isEmpty())
        opisiKartice().erase(ime);
    else
        opisiKartice()[ime] = opisKartice;
}

QStringList opisiNamirenja() {
    QStringList r;
    for (const auto& [ime, opis] : opisiKartice()) r << opis;
    return r;
}

QString namirenja(const QSqlDatabase& db, const QString& kljuc, bool kupac) {
    QStringList d;
    // An unset function is skipped because calling it would throw, and an empty answer is dropped
    // because it would leave a UNION ALL with nothing on one side.
    for (const auto& [ime, n] : registarNamirenja())
        if (n)
            if (const QString x = n(db, kljuc, kupac); !x.isEmpty()) d << x;
    return d.join(s(" UNION ALL "));
}

void registrujVanKartice(VanKartice v) {
    // The key is copied out first, since v, and its oznaka with it, is moved from on the next
    // line.
    const QString o = v.oznaka;
    registarVanKartice()[o] = std::move(v);
}

std::vector<std::pair<VanKartice, QString>> vanKartice(const QSqlDatabase& db) {
    std::vector<std::pair<VanKartice, QString>> r;
    const QStringList uplate = Sql::kolone(db, s("Uplate"));
    for (const auto& [o, v] : registarVanKartice()) {
        const CiljeviUplata::Cilj* c = CiljeviUplata::cilj(o);
        // The link target must be known, have a query, and have its key column in Uplate; a table
        // that reports no columns counts as absent just below.
        if (!c || !v.upit || !uplate.contains(c->kljuc, Qt::CaseInsensitive)) continue;
        if (Sql::kolone(db, c->tabela).isEmpty()) continue;
        r.emplace_back(v, c->kljuc);
    }
    return r;
}

const char* const* dokumenti() { return kDokumenti; }

QString sql(const QSqlDatabase& db, const Upit& u) {
    const Dijalekt::Motor m = Dijalekt::motor(db);
    const QStringList uplate = Sql::kolone(db, s("Uplate"));
    const bool kasse = !Sql::kolone(db, s("Kassas_Konto")).isEmpty();
    const QStringList koloneStavke =
        QString::fromLatin1(kKoloneStavkeOtvoreneStavke).split(s(", "));
    const QString d = u.devizna ? s("Duguje_Dev") : s("Duguje");
    const QString p = u.devizna ? s("Potrazuje_Dev") : s("Potrazuje");
    // The brackets keep an OR in the caller's condition from escaping the currency test: "a OR b"
    // becomes Val_Id IS NOT NULL AND (a OR b). The condition must not be empty, as WHERE () is no
    // valid SQL.
    const QString uslov = (u.devizna ? s("Val_Id IS NOT NULL AND (") : s("(")) + u.uslov + s(")");
    // A kind's items of this list, read from its own table (so each kind reads only its rows).
    const auto izvor = [&](const QString& upit) -> QString {
        // The condition works on the inner query q, so it can use Kom_Id and Pred although the
        // outer column list does not pass them on.
        return s("(SELECT Pl_Id, Fl_Id, Opis, Id, Datum, Datum_Valute, Red_Br, Br_Dok, Napomena, "
                 "COALESCE(Duguje, 0) AS Duguje, COALESCE(Potrazuje, 0) AS Potrazuje, "
                 "COALESCE(Duguje_Dev, 0) AS Duguje_Dev, COALESCE(Potrazuje_Dev, 0) AS "
                 "Potrazuje_Dev, Kurs, Val_Id FROM (") +
               IzvoriPlKartice::tipizovano(m, upit, koloneStavke) + s(") q WHERE ") + uslov +
               s(")");
    };
    // A link's dinars in the item's currency.
    const auto iznos = [&](const char* kolona) {
        // Rows are grouped by item, so MAX(t.Kurs) is just that item's rate. Links of 6000 and
        // 5700 dinars at rate 117 give 11700 / 117 = 100; a rate of 0 gives NULL, which the outer
        // query turns into 0.
        const QString z = s("COALESCE(SUM(COALESCE(x.") + QLatin1String(kolona) + s(", 0)), 0)");
        return u.devizna ? z + s(" / NULLIF(MAX(t.Kurs), 0)") : z;
    };
    QStringList grane;
    for (const QString& o : CiljeviUplata::registrovani()) {
        const CiljeviUplata::Cilj* c = CiljeviUplata::cilj(o);
        if (!c || (!u.kljuc.isEmpty() && c->kljuc.compare(u.kljuc, Qt::CaseInsensitive) != 0))
            continue;
        QString opis = c->kartica.opis, upit;
        // A target without a card description has no card lines of its own, so its rows and its
        // description come from the registered VanKartice query, or the kind is left out.
        if (opis.isEmpty()) {
            const auto v = registarVanKartice().find(o);
            if (v == registarVanKartice().end() || !v->second.upit) continue;
            upit = v->second.upit(db, u.kupac);
            if (upit.isEmpty()) continue;
            opis = v->second.opis;
        } else if (c->kartica.dobavljac == u.kupac) {
            // A supplier kind is of no use to the customer list, nor a customer kind to the
            // supplier list.
            continue;
        }
        if (!uplate.contains(c->kljuc, Qt::CaseInsensitive)) continue;
        if (Sql::kolone(db, c->tabela).isEmpty()) continue;
        // This text is repeated inside the branch, for the items, their links and possibly the
        // discount, so a named placeholder in the condition appears as many times.
        const QString src = izvor(upit.isEmpty() ? IzvoriPlKartice::upitCilja(*c) : upit);
        QString ids;
        for (const char* k : kDokumenti)
            ids += (c->kljuc.compare(QLatin1String(k), Qt::CaseInsensitive) == 0 ? s(", t.Id AS ")
                                                                                 : s(", 0 AS ")) +
                   QLatin1String(k);
        // An outgoing invoice's cash discount (its highest rule until the due date) and its
        // tax in dinars, for a discount on the amount without it; joined, not read per item.
        const bool izlazni = u.popusti && c->kljuc.compare(s("Zir_Id"), Qt::CaseInsensitive) == 0;
        // Without the table the column is still emitted as a constant 0, because branches of a
        // UNION ALL need the same number of columns.
        const QString kassa = izlazni && kasse ? s("COALESCE(kk.K, 0)") : s("0");
        const QString porez = izlazni ? s("COALESCE(zp.Zir_Porez, 0)") : s("0");
        QString spojIzlaznog;
        if (izlazni) {
            spojIzlaznog = s(" LEFT JOIN Zi_Rac zp ON zp.Zir_Id = t.Id");
            if (kasse)
                spojIzlaznog += s(" LEFT JOIN (SELECT k.Zir_Id AS DId, MAX(k.Ksk_Procenat) AS K "
                                  "FROM ") +
                                src +
                                s(" t JOIN Kassas_Konto k ON k.Zir_Id = t.Id WHERE "
                                  "k.Ksk_Za_Valutu <> 0 GROUP BY k.Zir_Id) kk ON kk.DId = t.Id");
        }
        // The links of the kind's items of this list, summed per item in one pass.
        const QString veze =
            s("SELECT t.Id AS DId, ") + iznos("Upl_Duguje") + s(" AS D, ") +
            iznos("Upl_Potrazuje") + s(" AS P") +
            (u.linija ? s(", MAX(CASE WHEN x.Siz_Id = :siz OR x.Sblg_Id = :sblg THEN x.Upl_Id "
                          "END) AS U")
                      : QString()) +
            s(" FROM ") + src + s(" t JOIN Uplate x ON x.") + c->kljuc + s(" = t.Id GROUP BY t.Id");
        // Other settlements of the kind, summed per item.
        const QString n = namirenja(db, c->kljuc, u.kupac);
        const auto dodatak = [&](const char* k) {
            // With no settlements the join named b is not written at all, so the amounts may not
            // refer to it.
            if (n.isEmpty()) return QString();
            const QString z = s(" + COALESCE(b.") + QLatin1String(k) + s(", 0)");
            return u.devizna
                       ? s(" + COALESCE(b.") + QLatin1String(k) + s(" / NULLIF(t.Kurs, 0), 0)")
                       : z;
        };
        // Several settlements can touch one item; summing them to one row per DId first keeps the
        // join from repeating the item.
        const QString spojNamirenja =
            n.isEmpty() ? QString()
                        : s(" LEFT JOIN (SELECT n.DId, SUM(n.D) AS D, SUM(n.P) AS P FROM (") + n +
                              s(") n GROUP BY n.DId) b ON b.DId = t.Id");
        // UNION ALL matches columns by position, so this order must equal that of the empty SELECT
        // below. The LEFT JOIN keeps items without links: debit 1000 with a credit link of 400
        // comes out as Duguje 1000, Potrazuje 400.
        grane << s("SELECT t.Opis AS Dok, t.Red_Br, t.Br_Dok, t.Datum, t.Datum_Valute AS Valuta, "
                   "t.Napomena, t.Pl_Id, t.Fl_Id, t.") +
                     d + s(" + COALESCE(a.D, 0)") + dodatak("D") + s(" AS Duguje, t.") + p +
                     s(" + COALESCE(a.P, 0)") + dodatak("P") +
                     s(" AS Potrazuje, t.Kurs, t.Val_Id, ") +
                     (u.linija ? s("COALESCE(a.U, 0)") : s("0")) +
                     s(" AS Upl_Id, 0 AS Glavnica, 0 AS Kamata, ") + kassa + s(" AS Kassa, ") +
                     porez + s(" AS Porez") + ids + s(" FROM ") + src + s(" t LEFT JOIN (") + veze +
                     s(") a ON a.DId = t.Id") + spojNamirenja + spojIzlaznog;
    }
    if (grane.isEmpty()) {
        QString ids;
        for (const char* k : kDokumenti) ids += s(", 0 AS ") + QLatin1String(k);
        // With no kind left the caller still gets valid SQL with the same column names, which
        // returns no rows.
        grane << s("SELECT '' AS Dok, 0 AS Red_Br, '' AS Br_Dok, NULL AS Datum, NULL AS Valuta, "
                   "'' AS Napomena, 0 AS Pl_Id, 0 AS Fl_Id, 0 AS Duguje, 0 AS Potrazuje, 0 AS "
                   "Kurs, 0 AS Val_Id, 0 AS Upl_Id, 0 AS Glavnica, 0 AS Kamata, 0 AS Kassa, 0 AS "
                   "Porez") +
                     ids + s(" WHERE 1 = 0");
    }
    return grane.join(s(" UNION ALL "));
}

}  // namespace zorel::OtvoreneStavke
