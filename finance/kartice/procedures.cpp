// The procedures that read the partner card's sources: the links of a whole card, the open
// items of a customer or a supplier and the partners who have any.
#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "finance/kartice/IzvoriPlKartice.h"
#include "finance/kartice/OtvoreneStavke.h"
#include "finance/kartice/RedSkupa.h"
#include "finance/kartice/VezeKartice.h"
#include "finance/uplate/Zatvaranje.h"
#include "masterdata/placanja/CiljeviUplata.h"

#include <QHash>

#include <algorithm>
#include "data/Tekst.h"

namespace zorel::finance::kartice {
namespace {

void regKarticeProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

using IzvoriPlKartice::VrstaVeze;
using IzvoriPlKartice::vrsteVeza;

// The money lines' tables, by the kind's column in Uplate.
const std::pair<const char*, const char*> kNovac[] = {{"Siz_Id", "Stv_Izv"},
                                                      {"Sblg_Id", "Stv_Blag"}};

// The links of the partner's money lines and of its documents of every kind a link closes
// (binds :p, the partner, in the column `partner`): the links of every line of its card, each
// once. Each branch is found from the partner's lines of one table and leaves out the links an
// earlier branch already gives, so no set of ids is gathered and joined back. `samo`: only the
// links of the lines of the kinds with these columns in Uplate, each read by its own table;
// all when empty or when a kind has no table of its own to be read by.
QString vezePartnera(const QSqlDatabase& db, const QString& partner, const QStringList& samo = {}) {
    const QStringList uplate = Sql::kolone(db, s("Uplate"));
    std::vector<std::pair<QString, QString>> tabele;
    std::vector<QString> kolone;
    for (const auto& [kljuc, tabela] : kNovac) {
        tabele.emplace_back(QLatin1String(tabela), QLatin1String(kljuc));
        kolone.push_back(partner);
    }
    for (const QString& o : CiljeviUplata::registrovani()) {
        const CiljeviUplata::Cilj* c = CiljeviUplata::cilj(o);
        if (!c || c->kartica.opis.isEmpty() || !uplate.contains(c->kljuc, Qt::CaseInsensitive))
            continue;
        const QString kolona = partner == QLatin1String("Pl_Id") ? partner : c->kartica.flId;
        if (kolona.isEmpty() || !Sql::kolone(db, c->tabela).contains(kolona, Qt::CaseInsensitive))
            continue;
        tabele.emplace_back(c->tabela, c->kljuc);
        kolone.push_back(kolona);
    }
    std::vector<bool> grana(tabele.size(), samo.isEmpty());
    for (const QString& k : samo) {
        bool ima = false;
        for (size_t i = 0; i < tabele.size(); ++i)
            if (tabele[i].second.compare(k, Qt::CaseInsensitive) == 0) grana[i] = ima = true;
        if (!ima) grana.assign(tabele.size(), true);
    }
    QStringList grane;
    for (size_t i = 0; i < tabele.size(); ++i) {
        if (!grana[i]) continue;
        QString g =
            QStringLiteral("SELECT x.* FROM Uplate x JOIN %1 a ON a.%2 = x.%2 WHERE a.%3 = :p")
                .arg(tabele[i].first, tabele[i].second, kolone[i]);
        for (size_t j = 0; j < i; ++j)
            if (grana[j])
                g += QStringLiteral(
                         " AND NOT EXISTS (SELECT 1 FROM %1 b WHERE b.%2 = x.%2 AND b.%3 = :p)")
                         .arg(tabele[j].first, tabele[j].second, kolone[j]);
        grane << g;
    }
    return grane.join(s(" UNION ALL "));
}

// A registered link target whose table the database has, by the column naming it.
const CiljeviUplata::Cilj* dostupan(const QSqlDatabase& db, const QString& kljuc) {
    for (const QString& o : CiljeviUplata::registrovani()) {
        const CiljeviUplata::Cilj* c = CiljeviUplata::cilj(o);
        if (c && c->kljuc.compare(kljuc, Qt::CaseInsensitive) == 0)
            return Sql::kolone(db, c->tabela).isEmpty() ? nullptr : c;
    }
    return nullptr;
}

// The link targets of the document kinds this database has, with their columns in Uplate,
// each "COALESCE(u.X, 0) AS X".
struct CiljeviVeza {
    QStringList aliasi;
    QString ids;
};
CiljeviVeza ciljeviVeza(const QSqlDatabase& db) {
    CiljeviVeza r;
    for (const VrstaVeze& v : vrsteVeza()) {
        if (v.novac) continue;
        const CiljeviUplata::Cilj* c = dostupan(db, QLatin1String(v.kolona));
        if (!c) continue;
        r.aliasi << c->oznaka;
        r.ids +=
            s(", COALESCE(u.") + QLatin1String(v.kolona) + s(", 0) AS ") + QLatin1String(v.kolona);
    }
    return r;
}

// The links of `izvor` (a FROM item of Uplate's columns, named u) with the columns the payment
// rows' notes read: the documents they close (as s_Uplate_Lista_Po_Izvodu gives them) and the
// money lines that pay (as s_Uplate_Lista_Po_Racunu). Only the kinds this database has a
// target for are read.
QString vezeSaNapomenama(const QSqlDatabase& db, const QString& izvor) {
    const CiljeviVeza cv = ciljeviVeza(db);
    Zatvaranje::Spojevi z =
        Zatvaranje::spojevi(db, cv.aliasi, Zatvaranje::RedniBroj | Zatvaranje::Datum);
    // Of the documents' numbers only an incoming invoice's supplier number is in a note.
    if (const CiljeviUplata::Cilj* c = dostupan(db, s("Zur_Id"));
        c && cv.aliasi.contains(c->oznaka) && !c->brDok.isEmpty())
        z.kolone += QStringLiteral(", d_%1.%2 AS %1_Br_Dok").arg(c->oznaka, c->brDok);
    return s("SELECT u.Upl_Id, COALESCE(u.Siz_Id, 0) AS Siz_Id, COALESCE(u.Sblg_Id, 0) AS "
             "Sblg_Id, u.Upl_Duguje, u.Upl_Potrazuje") +
           cv.ids + z.kolone +
           s(", zi_.Ziz_Red_Br, zi_.Ziz_Datum, zb_.Zblg_Red_Br, zb_.Zblg_Datum FROM ") + izvor +
           s(" u") + z.spojevi +
           s(" LEFT JOIN Stv_Izv si_ ON si_.Siz_Id = u.Siz_Id LEFT JOIN Zag_Izv zi_ ON "
             "zi_.Ziz_Id = si_.Ziz_Id LEFT JOIN Stv_Blag sb_ ON sb_.Sblg_Id = u.Sblg_Id LEFT JOIN "
             "Zag_Blag zb_ ON zb_.Zblg_Id = sb_.Zblg_Id");
}

// One card's links (s_Uplate_Lista_Po_Kartici), with the columns the payment rows' notes read.
// In no order: the card orders its payment rows itself.
void vezePoKartici(PozivProcedure& p) {
    const bool pravno = p.pInt(s("@PlId")) > 0;
    p.vratiSkup(p.upit(
        vezeSaNapomenama(p.db(),
                         s("(") + vezePartnera(p.db(), pravno ? s("Pl_Id") : s("Fl_Id")) + s(")")),
        {{s("p"), pravno ? p.pInt(s("@PlId")) : p.pInt(s("@FlId"))}}));
}

// What the open-item rows of one side read: the side's lines (Kom_Id, Pl_Id, Opis, Id, Datum,
// Datum_Valute, Red_Br, Br_Dok, Duguje, Potrazuje), the kind and id of the document a link
// closes, and the other settlements of the documents (posted set-offs) by kind.
struct IzvorIos {
    QString izvor;
    QStringList delovi;                                  // the parts izvor joins, each a FROM
    QStringList deloviStrane;                            // the side's view, a FROM a source
    QString vrstaDokumenta;                              // CASE ... END over the link u
    QString dokument;                                    // COALESCE(...) over the link u
    std::vector<std::pair<QString, QString>> namirenja;  // kind, SELECT DId, D, P
    // " AND ..." leaving out the settlements' own card lines, shown as what they settle.
    QString bezNamirenja;
};

IzvorIos izvorIos(const QSqlDatabase& db, bool kupac, bool predracuni) {
    IzvorIos r;
    for (const VrstaVeze& v : vrsteVeza()) {
        if (v.novac) continue;
        const QString n = OtvoreneStavke::namirenja(db, QLatin1String(v.kolona), kupac);
        if (!n.isEmpty()) r.namirenja.emplace_back(QLatin1String(v.opis), n);
    }
    QStringList opisi;
    for (const QString& o : OtvoreneStavke::opisiNamirenja()) opisi << s("'") + o + s("'");
    if (!opisi.isEmpty()) r.bezNamirenja = s(" AND Opis NOT IN (") + opisi.join(s(", ")) + s(")");
    QString dokumenti;
    QStringList kljucevi;
    for (const VrstaVeze& v : vrsteVeza()) {
        if (v.novac) continue;
        dokumenti += QStringLiteral("WHEN u.%1 IS NOT NULL THEN '%2' ")
                         .arg(QLatin1String(v.kolona), QLatin1String(v.opis));
        kljucevi << s("u.") + QLatin1String(v.kolona);
    }
    // Open items that are no card lines join the side's lines, and the links that close them.
    QStringList van;
    for (const auto& [v, kljuc] : OtvoreneStavke::vanKartice(db)) {
        if (v.naKartici) continue;
        const QString upit = v.upit(db, kupac);
        if (upit.isEmpty()) continue;
        van << s("(") + upit + s(") v");
        dokumenti += QStringLiteral("WHEN u.%1 IS NOT NULL THEN '%2' ").arg(kljuc, v.opis);
        kljucevi << s("u.") + kljuc;
    }
    r.vrstaDokumenta = s("CASE ") + dokumenti + s("END");
    r.dokument = s("COALESCE(") + kljucevi.join(s(", ")) + s(")");
    const QString sufiks = kupac ? s("_kup") : predracuni ? s("_dob_pred") : s("_dob");
    const QString pogled = IzvoriPlKartice::pogledStavki(sufiks);
    r.delovi = QStringList{pogled} + van;
    for (const QString& d : IzvoriPlKartice::deloviStavki(db, sufiks))
        r.deloviStrane << s("(") + d + s(") i");
    r.deloviStrane += van;
    QStringList delovi;
    for (const QString& d : r.delovi)
        delovi << s("SELECT Kom_Id, Pl_Id, Opis, Id, Datum, Datum_Valute, Red_Br, Br_Dok, Duguje, "
                    "Potrazuje FROM ") +
                      d;
    r.izvor = van.isEmpty() ? pogled : s("(") + delovi.join(s(" UNION ALL ")) + s(") q");
    return r;
}

// The open-item rows of one side: every card line of the side that `uslov` keeps (the lines
// dated before the day after the statement date), with what the links between two such lines pay
// added to the side opposite the line's own amount: a document's paid sum to the credit of a
// customer's (debit of a supplier's) document, a money line's allocated sum to its other side.
// Settled rows stay in; whoever lists them drops them. The whole side's balance is thus the card's.
//   kupac: the customer card, else the supplier card; uslov: over the view (binds :k...).
QString stavkeIos(const QSqlDatabase& db, bool kupac, bool predracuni, const QString& uslov) {
    const IzvorIos iz = izvorIos(db, kupac, predracuni);
    // Other settlements of the documents (posted set-offs), as rows of their documents.
    QStringList namirenja;
    for (const auto& [opis, n] : iz.namirenja)
        namirenja << QStringLiteral(
                         "SELECT '%1', n.DId, 0, n.D, n.P FROM (%2) n WHERE EXISTS (SELECT 1 "
                         "FROM s d WHERE d.Vrsta = '%1' AND d.Id = n.DId)")
                         .arg(opis, n);
    QStringList poNovcu;
    for (const VrstaVeze& v : vrsteVeza())
        if (v.novac)
            poNovcu << QStringLiteral(
                           "SELECT m.Vrsta AS MVrsta, m.Id AS MId, COALESCE(u.Upl_Duguje, 0) + "
                           "COALESCE(u.Upl_Potrazuje, 0) AS Iznos, %1 AS DVrsta, %2 AS DId FROM s "
                           "m JOIN Uplate u ON u.%3 = m.Id WHERE m.Vrsta = '%4'")
                           .arg(iz.vrstaDokumenta, iz.dokument, QLatin1String(v.kolona),
                                QLatin1String(v.opis));
    // Money lines are the lines of the kinds whose links name them as the payer.
    QStringList vrsteNovca;
    for (const VrstaVeze& v : vrsteVeza())
        if (v.novac) vrsteNovca << s("'") + QLatin1String(v.opis) + s("'");
    const QString jeNovac = s("s.Vrsta IN (") + vrsteNovca.join(s(", ")) + s(")");
    // The paid sum goes to the credit of customer documents and supplier money lines.
    const QString uPotrazuje = kupac ? s("NOT (") + jeNovac + s(")") : jeNovac;
    // s and c are read more than once: each is made once. Each line of s (one row of its
    // kind's table) gets, in one grouping of narrow rows (g), what the links between two lines
    // of s pay, summed by the line at either end, and its other settlements; its own columns are
    // then read from s by the line's key.
    const bool n = !namirenja.isEmpty();
    return s("WITH s AS MATERIALIZED (SELECT Pl_Id, Opis, ") +
           IzvoriPlKartice::kljucVrste(s("Opis")) +
           s(" AS Vrsta, Id, Datum, Datum_Valute, Red_Br, Br_Dok, COALESCE(Duguje, 0) AS Duguje, "
             "COALESCE(Potrazuje, 0) AS Potrazuje FROM ") +
           iz.izvor + s(" WHERE (") + uslov + s(")") + iz.bezNamirenja + s("), n AS (") +
           poNovcu.join(s(" UNION ALL ")) +
           s("), c AS MATERIALIZED (SELECT n.MVrsta, n.MId, n.DVrsta, n.DId, n.Iznos FROM n "
             "WHERE EXISTS (SELECT 1 FROM s d WHERE d.Vrsta = n.DVrsta AND d.Id = n.DId)), g AS "
             "(SELECT x.Vrsta, x.Id, SUM(x.Placeno) AS Placeno") +
           (n ? s(", SUM(x.D) AS D, SUM(x.P) AS P") : QString()) +
           s(" FROM (SELECT Vrsta, Id, 0 AS Placeno") + (n ? s(", 0 AS D, 0 AS P") : QString()) +
           s(" FROM s UNION ALL SELECT MVrsta, MId, Iznos") + (n ? s(", 0, 0") : QString()) +
           s(" FROM c UNION ALL SELECT DVrsta, DId, Iznos") + (n ? s(", 0, 0") : QString()) +
           s(" FROM c") + (n ? s(" UNION ALL ") + namirenja.join(s(" UNION ALL ")) : QString()) +
           s(") x GROUP BY x.Vrsta, x.Id) SELECT s.Pl_Id, s.Datum, s.Datum_Valute AS Valuta, "
             "s.Opis AS Dok, s.Red_Br, s.Br_Dok, s.Duguje") +
           (n ? s(" + g.D") : QString()) + s(" + CASE WHEN ") + uPotrazuje +
           s(" THEN 0 ELSE g.Placeno END AS Duguje, s.Potrazuje") + (n ? s(" + g.P") : QString()) +
           s(" + CASE WHEN ") + uPotrazuje +
           s(" THEN g.Placeno ELSE 0 END AS Potrazuje, CASE WHEN s.Vrsta = 'UR' THEN s.Id END AS "
             "Zur_Id, CASE WHEN SUBSTR(s.Opis, 1, 3) = 'PIS' THEN s.Id END AS Pis_Id, CASE WHEN "
             "s.Vrsta = 'IR' THEN s.Id END AS Zir_Id, s.Id FROM g JOIN s ON s.Vrsta = g.Vrsta AND "
             "s.Id = g.Id");
}

// The day after the statement date, the first moment the statement leaves out.
QDateTime posle(const QDateTime& d) {
    return QDateTime((d.isValid() ? d.date() : QDate(1899, 12, 30)).addDays(1), QTime(0, 0));
}

// The kinds of lines met in one read, each a small number; a list holds few and repeats them.
class Vrste {
  public:
    int broj(const QString& vrsta) {
        if (poslednji_ >= 0 && imena_[poslednji_] == vrsta) return poslednji_;
        poslednji_ = int(imena_.indexOf(vrsta));
        if (poslednji_ < 0) {
            poslednji_ = int(imena_.size());
            imena_ << vrsta;
        }
        return poslednji_;
    }
    // A line's key: its kind and id.
    qint64 kljuc(const QString& vrsta, int id) { return kljuc(broj(vrsta), id); }
    static qint64 kljuc(int broj, int id) { return (qint64(broj) << 32) | quint32(id); }

  private:
    QStringList imena_;
    int poslednji_ = -1;
};

QString vrstaLinije(const QString& opis) {
    for (const VrstaVeze& v : vrsteVeza())
        if (v.pocetak && opis.startsWith(QLatin1String(v.opis))) return QLatin1String(v.opis);
    return opis;
}

// One partner's open-item rows, as stavkeIos gives them: the side's lines read once, the links
// of the partner's money lines and the other settlements of documents in one more read, and
// what they pay summed by line here rather than by the server over the lines read again.
void ios(PozivProcedure& p, bool kupac) {
    const QSqlDatabase db = p.db();
    const Sql::Vezivanja v{{s("k"), p.pInt(s("@KomId"))},
                           {s("p"), p.pInt(s("@PlId"))},
                           {s("do"), posle(p.pDatum(s("@Do")))}};
    const bool pred = !kupac && p.p(s("@Predracuni")).toBool();
    const bool sqlite = Dijalekt::motor(db) == Dijalekt::Motor::SQLite;
    const IzvorIos iz = izvorIos(db, kupac, pred);
    // One partner's lines are found by the partner: SQLite, without statistics, would read the
    // firm's statements by date instead, so the date limit there is no index term. Each part is
    // limited on its own: SQLite would pass the rows of a union in FROM through one more step,
    // the side's view's too, whose sources are read here each on its own.
    QStringList delovLinija;
    for (const QString& d : sqlite ? iz.deloviStrane : iz.delovi)
        delovLinija << s("SELECT Opis, Id, Datum, Datum_Valute, Red_Br, Br_Dok, Duguje, "
                         "Potrazuje FROM ") +
                           d + s(" WHERE Kom_Id = :k AND Pl_Id = :p AND ") +
                           (sqlite ? s("+Datum") : s("Datum")) + s(" < :do") + iz.bezNamirenja;
    RecordSet linije = p.upit(delovLinija.join(s(" UNION ALL ")), v);
    // The links of the partner's money lines (the money line, the amount, the document), then
    // the other settlements (no money line, the document, what they add to its two sides).
    QStringList delovi;
    for (const VrstaVeze& n : vrsteVeza()) {
        if (!n.novac) continue;
        for (const auto& [kljuc, tabela] : kNovac)
            if (qstrcmp(kljuc, n.kolona) == 0)
                delovi << QStringLiteral(
                              "SELECT '%1' AS V1, u.%2 AS I1, COALESCE(u.Upl_Duguje, 0) + "
                              "COALESCE(u.Upl_Potrazuje, 0) AS Iznos, %3 AS V2, %4 AS I2, 0 AS D, "
                              "0 AS P FROM Uplate u JOIN %5 a ON a.%2 = u.%2 WHERE a.Pl_Id = :p")
                              .arg(QLatin1String(n.opis), QLatin1String(kljuc), iz.vrstaDokumenta,
                                   iz.dokument, QLatin1String(tabela));
    }
    for (const auto& [opis, upit] : iz.namirenja)
        delovi << QStringLiteral(
                      "SELECT '' AS V1, 0 AS I1, 0 AS Iznos, '%1' AS V2, n.DId AS I2, "
                      "n.D, n.P FROM (%2) n")
                      .arg(opis, upit);
    RecordSet veze = p.upit(delovi.join(s(" UNION ALL ")), {{s("p"), p.pInt(s("@PlId"))}});

    struct Linija {
        QVariant datum, valuta, redBr, brDok;
        QString opis, vrsta;
        int id;
        double duguje, potrazuje;
        // The order's keys: the date's day and time, the ordinal; a null one by the engine's
        // rule (first on SQLite, last on PostgreSQL).
        std::pair<int, qint64> dan;
        std::pair<int, int> rb;
        bool novac = false;  // a money line
        int zbir = 0;        // the line's sums, shared by the lines of one key
    };
    const int prazno = sqlite ? -1 : 1;
    const auto dan = [&](const QVariant& d) {
        if (d.isNull()) return std::pair<int, qint64>(prazno, 0);
        const QDateTime x = d.toDateTime();
        return std::pair<int, qint64>(
            0, x.date().toJulianDay() * 86400000 + x.time().msecsSinceStartOfDay());
    };
    const auto rb = [&](const QVariant& r) {
        return r.isNull() ? std::pair(prazno, 0) : std::pair(0, r.toInt());
    };
    std::vector<Linija> l;
    l.reserve(size_t(linije.RecordCount()));
    Vrste vrste;
    std::vector<signed char> novac;  // by the kind's number: a money kind; -1 not yet known
    QHash<qint64, int> poKljucu;     // the line's sums
    const auto kol = [](const RecordSet& rs, const char* ime) {
        return rs.indeksPolja(QLatin1String(ime));
    };
    {
        const int kOpis = kol(linije, "Opis"), kId = kol(linije, "Id"),
                  kDatum = kol(linije, "Datum"), kValuta = kol(linije, "Datum_Valute"),
                  kRedBr = kol(linije, "Red_Br"), kBrDok = kol(linije, "Br_Dok"),
                  kDuguje = kol(linije, "Duguje"), kPotrazuje = kol(linije, "Potrazuje");
        // Each row is read once: its values are taken rather than copied.
        QList<QVariant> red;
        for (linije.MoveFirst(); !linije.Eof(); linije.MoveNext()) {
            linije.uzmiRed(red);
            QString opis = red[kOpis].toString();
            QString vrsta = vrstaLinije(opis);
            const int broj = vrste.broj(vrsta);
            if (size_t(broj) >= novac.size()) novac.resize(size_t(broj) + 1, -1);
            if (novac[size_t(broj)] < 0) {
                novac[size_t(broj)] = 0;
                for (const VrstaVeze& n : vrsteVeza())
                    if (n.novac && vrsta == QLatin1String(n.opis)) novac[size_t(broj)] = 1;
            }
            const auto d = dan(red[kDatum]);
            const auto r = rb(red[kRedBr]);
            l.push_back({std::move(red[kDatum]), std::move(red[kValuta]), std::move(red[kRedBr]),
                         std::move(red[kBrDok]), std::move(opis), std::move(vrsta),
                         red[kId].toInt(), red[kDuguje].toDouble(), red[kPotrazuje].toDouble(), d,
                         r, novac[size_t(broj)] == 1});
            const qint64 k = Vrste::kljuc(broj, l.back().id);
            l.back().zbir = int(poKljucu.size());
            if (const auto it = poKljucu.constFind(k); it != poKljucu.constEnd())
                l.back().zbir = *it;
            else
                poKljucu.insert(k, l.back().zbir);
        }
    }
    struct Zbir {
        double placeno = 0, d = 0, p = 0;
    };
    std::vector<Zbir> zbir(size_t(poKljucu.size()));
    {
        const int k1 = kol(veze, "V1"), kI1 = kol(veze, "I1"), kIznos = kol(veze, "Iznos"),
                  k2 = kol(veze, "V2"), kI2 = kol(veze, "I2"), kD = kol(veze, "D"),
                  kP = kol(veze, "P");
        for (veze.MoveFirst(); !veze.Eof(); veze.MoveNext()) {
            const auto dokument =
                poKljucu.constFind(vrste.kljuc(veze.value(k2).toString(), veze.value(kI2).toInt()));
            if (dokument == poKljucu.constEnd()) continue;
            const QString v1 = veze.value(k1).toString();
            if (v1.isEmpty()) {
                zbir[size_t(*dokument)].d += veze.value(kD).toDouble();
                zbir[size_t(*dokument)].p += veze.value(kP).toDouble();
                continue;
            }
            // A link counts when both its lines are the partner's lines on the statement.
            const auto novac = poKljucu.constFind(vrste.kljuc(v1, veze.value(kI1).toInt()));
            if (novac == poKljucu.constEnd()) continue;
            const double iznos = veze.value(kIznos).toDouble();
            zbir[size_t(*novac)].placeno += iznos;
            zbir[size_t(*dokument)].placeno += iznos;
        }
    }
    // Lines of one date, ordinal and kind (one statement's lines) follow their ids.
    std::vector<int> red(l.size());
    for (size_t i = 0; i < l.size(); ++i) red[i] = int(i);
    std::sort(red.begin(), red.end(), [&](int i, int j) {
        const Linija &a = l[size_t(i)], &b = l[size_t(j)];
        if (a.dan != b.dan) return a.dan < b.dan;
        if (a.rb != b.rb) return a.rb < b.rb;
        if (const int c = a.opis.compare(b.opis)) return c < 0;
        return a.id < b.id;
    });

    using namespace AdoTip;
    const auto t = [](const char* ime, int tip, int velicina) {
        return PoljeDefinicija{QLatin1String(ime), tip, velicina};
    };
    RecordSet r = RecordSet::napravi({t("Datum", adDate, 8), t("Valuta", adDate, 8),
                                      t("Dok", adVarWChar, 170), t("Red_Br", adInteger, 4),
                                      t("Br_Dok", adVarWChar, 50), t("Duguje", adDouble, 8),
                                      t("Potrazuje", adDouble, 8), t("Zur_Id", adInteger, 4),
                                      t("Pis_Id", adInteger, 4), t("Zir_Id", adInteger, 4)});
    r.rezervisi(int(l.size()));
    // Each line is written once: its values are moved into the row.
    for (const int i : red) {
        Linija& a = l[size_t(i)];
        const Zbir& z = zbir[size_t(a.zbir)];
        // The paid sum goes to the credit of customer documents and supplier money lines.
        const bool uPotrazuje = kupac != a.novac;
        const auto id = [&](bool je) { return je ? QVariant(a.id) : QVariant(); };
        QVariant ur = id(a.vrsta == QLatin1String("UR")),
                 pis = id(a.opis.startsWith(QLatin1String("PIS"))),
                 ir = id(a.vrsta == QLatin1String("IR"));
        r.dodajRed(redSkupa(std::move(a.datum), std::move(a.valuta), std::move(a.opis),
                            std::move(a.redBr), std::move(a.brDok),
                            a.duguje + z.d + (uPotrazuje ? 0 : z.placeno),
                            a.potrazuje + z.p + (uPotrazuje ? z.placeno : 0), std::move(ur),
                            std::move(pis), std::move(ir)));
    }
    r.zavrsiUcitavanje();
    p.vratiSkup(std::move(r));
}

}  // namespace

void registrujProcedure() {
    regKarticeProcedures("s_Uplate_Lista_Po_Kartici", vezePoKartici);
    regKarticeProcedures("s_Uplate_Ios_Kupca", [](PozivProcedure& p) { ios(p, true); });
    regKarticeProcedures("s_Uplate_Ios_Dobavljaca", [](PozivProcedure& p) { ios(p, false); });
    // The legal persons with an open item on the side ("kupci", else the suppliers) today,
    // under the statement's settling rules.
    regKarticeProcedures("s_PL_Lista_Za_IOS", [](PozivProcedure& p) {
        const bool kupac = p.pText(s("@Tip")).trimmed() == QLatin1String("kupci");
        const auto m = Dijalekt::motor(p.db());
        const auto r = [m](const char* x, int n) {
            return Dijalekt::zaokruzi(m, QLatin1String(x), n);
        };
        const QString otvoren =
            kupac ? QString(r("i.Duguje", 2) + s(" < 0 OR ") +
                            Dijalekt::zaokruzi(m, r("i.Duguje", 2), 1) + s(" <> ") +
                            Dijalekt::zaokruzi(m, r("i.Potrazuje", 2), 1))
                  : QString(r("i.Duguje", 2) + s(" <> ") + r("i.Potrazuje", 2));
        p.vratiSkup(p.upit(
            s("SELECT p.Pl_Id, p.Pl_Naziv FROM Pravna_Lica p WHERE p.Pl_Id IN (SELECT i.Pl_Id "
              "FROM (") +
                stavkeIos(p.db(), kupac, false, s("Kom_Id = :k AND Datum < :do")) +
                s(") i WHERE ") + otvoren + s(") ORDER BY p.Pl_Naziv, p.Pl_Id"),
            {{s("k"), p.pInt(s("@KomId"))},
             {s("do"), posle(QDateTime(Sat::danas(), QTime(0, 0)))}}));
    });
}

}  // namespace zorel::finance::kartice

namespace zorel::VezeKartice {

using finance::kartice::dostupan;
using finance::kartice::vezePartnera;

RecordSet kratke(const QSqlDatabase& db, int plId, int flId, const QStringList& vrste) {
    const bool pravno = plId > 0;
    QString ids;
    for (const IzvoriPlKartice::VrstaVeze& v : IzvoriPlKartice::vrsteVeza())
        if (v.novac || dostupan(db, QLatin1String(v.kolona)))
            ids += s(", u.") + QLatin1String(v.kolona);
    return Sql::upit(db,
                     s("SELECT u.Upl_Id, u.Upl_Duguje, u.Upl_Potrazuje") + ids + s(" FROM (") +
                         vezePartnera(db, pravno ? s("Pl_Id") : s("Fl_Id"), vrste) + s(") u"),
                     {{s("p"), pravno ? plId : flId}});
}

RecordSet cele(const QSqlDatabase& db, const QList<int>& uplIds) {
    const auto m = Dijalekt::motor(db);
    return Sql::upit(
        db,
        finance::kartice::vezeSaNapomenama(db, s("(SELECT * FROM Uplate x WHERE x.Upl_Id") +
                                                   Dijalekt::uListiBrojeva(m, s("ids")) + s(")")),
        {{s("ids"), Dijalekt::listaBrojeva(m, uplIds)}});
}

bool izCilja(const QSqlDatabase& db, const IzvoriPlKartice::VrstaVeze& v) {
    if (v.novac || qstrcmp(v.kolona, "Rata_Id") == 0) return false;
    const CiljeviUplata::Cilj* c = dostupan(db, QLatin1String(v.kolona));
    return c && c->kartica.opis == QLatin1String(v.opis) && c->kljuc == QLatin1String(v.kolona);
}

}  // namespace zorel::VezeKartice
