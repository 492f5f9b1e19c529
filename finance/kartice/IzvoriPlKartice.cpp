/*
 * Builds the SQL views behind the partner cards out of many sources that share one column layout.
 * The sources are the link targets, whose SELECT is generated from their description, and queries
 * registered by name in a registry guarded by a mutex. sviIzvori collects both, deloviPogleda cuts
 * them down to the side, pre-invoices and columns of one view, and obnovi creates all the views
 * from one such snapshot. The remaining functions turn a suffix into a view name or return the
 * separate SELECTs, so that a caller can query the sources without the view. A source registered
 * later reaches those SELECTs at once, but the views only at the next obnovi.
 */
#include "finance/kartice/IzvoriPlKartice.h"

#include "data/Dijalekt.h"
#include "data/Imena.h"
#include "data/PoglediVeze.h"
#include "data/Sql.h"
#include "data/UnijaPogleda.h"
#include "data/Upisnik.h"
#include "masterdata/placanja/CiljeviUplata.h"

#include <QMutex>

#include <algorithm>
#include "data/Tekst.h"

namespace zorel::IzvoriPlKartice {
namespace {

// Not recursive, so nothing that already holds it may call sviIzvori, imena, registruj or odjavi.
QMutex& mutex() {
    static QMutex m;
    return m;
}
// Created on first use, so registration works even during static initialisation. The reference may
// be used only while mutex() is held.
Upisnik<QString, Izvor>& izvori() {
    static Upisnik<QString, Izvor> m(s("Izvori kartice partnera"));
    return m;
}

using UnijaPogleda::Kolona;

// The sources' columns, then the side and the pre-invoice mark the union adds, with the types
// of the empty first row, which fixes the union's types.
const Kolona kKoloneIzvoriPlKartice[] = {
    {"Kom_Id", "INTEGER"},
    {"Pl_Id", "INTEGER"},
    {"Fl_Id", "INTEGER"},
    {"Datum", "DATETIME"},
    {"Datum_Knjizenja", "DATETIME"},
    {"Datum_Valute", "DATETIME"},
    {"Opis", "VARCHAR(170)"},
    {"Red_Br", "INTEGER"},
    {"Br_Dok", "VARCHAR(50)"},
    {"Lager", "VARCHAR(170)"},
    {"Duguje", "DOUBLE PRECISION"},
    {"Potrazuje", "DOUBLE PRECISION"},
    {"Id", "INTEGER"},
    {"Napomena", "VARCHAR(550)"},
    {"Val_Id", "INTEGER"},
    {"Kurs", "DOUBLE PRECISION"},
    {"Duguje_Dev", "DOUBLE PRECISION"},
    {"Potrazuje_Dev", "DOUBLE PRECISION"},
    {"Strana", "INTEGER"},
    {"Pred", "INTEGER"},
};
// The first 18 entries above are what a source must supply; Strana and Pred come after them and
// are added by obnovi. A new source column therefore goes before Strana and raises this number.
constexpr int kBrojKolonaIzvora = 18;
const char* const kOsnova = "Q_Kartica_Partnera_Stavke";

// strana 1 is the buyers' side and 2 the suppliers'. pred adds pre-invoices to the ordinary lines
// rather than selecting them alone, and knj puts the posting date in Datum.
struct Vrsta {
    const char* sufiks;
    int strana;  // 0: both sides
    bool pred, knj;
};
// Position matters twice: each family owns the first so many rows, and kVrsteStavki names rows by
// index. With 7 kinds a family ends at _sve_pred, with 4 at _sve. Inserting a row in the middle
// shifts both.
const Vrsta kVrste[] = {
    {"", 0, false, false},
    {"_kup", 1, false, false},
    {"_dob", 2, false, false},
    {"_sve", 0, false, false},
    {"_kup_pred", 1, true, false},
    {"_dob_pred", 2, true, false},
    {"_sve_pred", 0, true, false},
    {"_knj", 0, false, true},
    {"_knj_dob", 2, false, true},
    {"_knj_sve", 0, false, true},
    {"_knj_dob_pred", 2, true, true},
    {"_knj_sve_pred", 0, true, true},
};

struct OpisPorodice {
    const char* ime;
    bool pravno, devizna;
    int vrsta;  // how many of kVrste, or the legal persons' dinar views
};
// The rows are indexed by the numeric value of Porodica, so they must stay in the order of its
// enumerators.
const OpisPorodice& opis(Porodica p) {
    static const OpisPorodice o[] = {
        {"Q_PL_Kartica", true, false, 12},
        {"Q_FL_Kartica", false, false, 10},
        {"Q_PL_Devizna_Kartica", true, true, 7},
        {"Q_FL_Devizna_Kartica", false, true, 4},
    };
    return o[int(p)];
}

// The legal persons' open-item views: the card views of these kinds with only the columns the
// open items read (SQLite reads every column of a view's union for each row).
const int kVrsteStavki[] = {1, 5, 2};  // _kup, _dob_pred, _dob
const char* const kStavkeIzvoriPlKartice = "Q_PL_Stavke_Kartice";

}  // namespace

// Puts the amount on one side and 0 on the other: an amount x with potrazuje set gives "0 AS
// Duguje, x AS Potrazuje". The three texts are substituted in one call, so a percent sign within
// the amount expression is not taken for a placeholder.
QString strane(const QString& iznos, bool potrazuje, const char* duguje,
               const char* kolonaIzvoriPlKartice) {
    const QString d = QLatin1String(duguje), p = QLatin1String(kolonaIzvoriPlKartice);
    return potrazuje ? QStringLiteral("0 AS %1, %2 AS %3").arg(d, iznos, p)
                     : QStringLiteral("%2 AS %1, 0 AS %3").arg(d, iznos, p);
}

namespace {

// A column the target does not have becomes a bare NULL, which keeps the column count the same for
// all sources.
QString ili(const QString& kolonaIzvoriPlKartice, const char* inace = "NULL") {
    return kolonaIzvoriPlKartice.isEmpty() ? s(inace) : s("t.") + kolonaIzvoriPlKartice;
}

// The SELECT of a link target's card lines, from its registered columns: its column list and
// its FROM part apart (the amount or the condition may hold subqueries of their own).
struct DeloviCilja {
    QString kolone, iz;
};
// The table has the alias t, which plain column names get here; a ready-made iznosIzraz or uslov
// is inserted as written. The aliases must be those of kKoloneIzvoriPlKartice, because the outer
// queries read them by name.
DeloviCilja deloviCilja(const CiljeviUplata::Cilj& c) {
    const CiljeviUplata::KarticaCilja& k = c.kartica;
    const QString iznos = k.iznosIzraz.isEmpty()
                              ? QStringLiteral("COALESCE(t.%1, 0)").arg(k.iznos)
                              : QStringLiteral("COALESCE(%1, 0)").arg(k.iznosIzraz);
    // The foreign amount is the dinar amount divided by the rate: 11700 at a rate of 117 gives
    // 100. A rate that is NULL, zero or negative gives 0, so there is no division by zero.
    const QString dev =
        c.kurs.isEmpty()
            ? s("0")
            : QStringLiteral("CASE WHEN t.%1 > 0 THEN %2 / t.%1 ELSE 0 END").arg(c.kurs, iznos);
    const QString datum = ili(c.datum);
    // Without a posting date column, or where its value is NULL, the document date stands in, so
    // selecting by posting date does not lose the line.
    QString u = s("SELECT t.Kom_Id AS Kom_Id, t.Pl_Id AS Pl_Id, ") + ili(k.flId) +
                s(" AS Fl_Id, ") + datum + s(" AS Datum, ") +
                (k.datumKnjizenja.isEmpty()
                     ? datum
                     : QStringLiteral("COALESCE(t.%1, %2)").arg(k.datumKnjizenja, datum)) +
                s(" AS Datum_Knjizenja, ") + ili(k.valuta) + s(" AS Datum_Valute, '") + k.opis +
                s("' AS Opis, ") + ili(c.redniBroj) + s(" AS Red_Br, ") + ili(c.brDok) +
                s(" AS Br_Dok, '' AS Lager, ");
    u += strane(iznos, k.dobavljac, "Duguje", "Potrazuje") + s(", ");
    // The note is cut to 550 characters, the width Napomena is declared with.
    u += s("t.") + c.kljuc + s(" AS Id, ") +
         (k.napomena.isEmpty() ? s("''") : s("SUBSTR(t.") + k.napomena + s(", 1, 550)")) +
         s(" AS Napomena, ") + ili(k.valId) + s(" AS Val_Id, ") + ili(c.kurs) + s(" AS Kurs, ");
    u += strane(dev, k.dobavljac, "Duguje_Dev", "Potrazuje_Dev");
    return {u, s(" FROM ") + c.tabela + s(" t") +
                   (k.uslov.isEmpty() ? QString() : s(" WHERE ") + k.uslov)};
}

Izvor izCilja(const CiljeviUplata::Cilj& c) {
    const DeloviCilja d = deloviCilja(c);
    return {d.kolone + d.iz, c.kartica.dobavljac ? Strana::Dobavljac : Strana::Kupac,
            c.kartica.predracun};
}

// Matches without regard to case and returns a pointer into the static table, or nullptr for an
// unknown name.
const Kolona* kolonaIzvoriPlKartice(const QString& ime) {
    for (const Kolona& k : kKoloneIzvoriPlKartice)
        if (ime.compare(QLatin1String(k.ime), Qt::CaseInsensitive) == 0) return &k;
    return nullptr;
}

// Every source as it stands: the link targets with card lines whose table exists, then the
// registered ones.
std::vector<Izvor> sviIzvori(const QSqlDatabase& db) {
    std::vector<Izvor> r;
    for (const QString& o : CiljeviUplata::registrovani()) {
        const CiljeviUplata::Cilj* c = CiljeviUplata::cilj(o);
        if (!c || c->kartica.opis.isEmpty() || Sql::kolone(db, c->tabela).isEmpty()) continue;
        r.push_back(izCilja(*c));
    }
    // The lock is taken only after the targets are done, so the catalogue lookups above run
    // without it. The sources are copied, and the result stays valid after the lock is released.
    QMutexLocker l(&mutex());
    for (const auto& [ime, i] : izvori().unosi()) r.push_back(i);
    return r;
}

// A family's column: its name and type, and what a source's row (alias i) gives for it.
struct KolonaPorodice {
    Kolona kolona;
    QString izraz;
};

// The order of the entries is the column order of the view. The expressions rely on the alias i
// for the source and, for Val_Oznaka, on the alias v that deloviPogleda joins.
std::vector<KolonaPorodice> kolonePorodice(const OpisPorodice& p, const Vrsta& v,
                                           bool samoStavke = false) {
    const char* partner = p.pravno ? "Pl_Id" : "Fl_Id";
    // The posting views keep the column name Datum and change only its content, so a query can
    // filter on Datum in either kind.
    const QString datum = v.knj ? s("COALESCE(i.Datum_Knjizenja, i.Datum)") : s("i.Datum");
    std::vector<KolonaPorodice> k{{{"Kom_Id", "INTEGER"}, s("i.Kom_Id")},
                                  {{partner, "INTEGER"}, s("i.") + QLatin1String(partner)},
                                  {{"Datum", "DATETIME"}, datum}};
    if (samoStavke) {
        // What the open items read: no posting date, account or note.
        k.push_back({{"Datum_Valute", "DATETIME"}, s("i.Datum_Valute")});
        for (const Kolona& c :
             {Kolona{"Opis", "VARCHAR(170)"}, Kolona{"Red_Br", "INTEGER"},
              Kolona{"Br_Dok", "VARCHAR(50)"}, Kolona{"Duguje", "DOUBLE PRECISION"},
              Kolona{"Potrazuje", "DOUBLE PRECISION"}, Kolona{"Id", "INTEGER"}})
            k.push_back({c, s("i.") + QLatin1String(c.ime)});
        return k;
    }
    // Only legal persons' dinar cards carry the posting and due dates as columns of their own; a
    // natural person's card goes straight from Datum to Opis.
    if (!p.devizna) {
        if (p.pravno) {
            k.push_back({{"Datum_Knjizenja", "DATETIME"}, s("i.Datum_Knjizenja")});
            k.push_back({{"Datum_Valute", "DATETIME"}, s("i.Datum_Valute")});
        }
        for (const Kolona& c :
             {Kolona{"Opis", "VARCHAR(170)"}, Kolona{"Red_Br", "INTEGER"},
              Kolona{"Br_Dok", "VARCHAR(50)"}, Kolona{"Lager", "VARCHAR(170)"},
              Kolona{"Duguje", "DOUBLE PRECISION"}, Kolona{"Potrazuje", "DOUBLE PRECISION"},
              Kolona{"Id", "INTEGER"}, Kolona{"Napomena", "VARCHAR(550)"}})
            k.push_back({c, s("i.") + QLatin1String(c.ime)});
        return k;
    }
    // Here the dinar amounts are renamed to Duguje_Din and Potrazuje_Din beside the foreign ones,
    // and the description Izvod is shortened to IZV.
    const std::pair<Kolona, const char*> devizne[] = {
        {{"Opis", "VARCHAR(170)"}, "CASE WHEN i.Opis = 'Izvod' THEN 'IZV' ELSE i.Opis END"},
        {{"Red_Br", "INTEGER"}, "i.Red_Br"},
        {{"Br_Dok", "VARCHAR(50)"}, "i.Br_Dok"},
        {{"Val_Id", "INTEGER"}, "i.Val_Id"},
        {{"Val_Oznaka", "VARCHAR(10)"}, "v.Val_Oznaka"},
        {{"Duguje_Din", "DOUBLE PRECISION"}, "i.Duguje"},
        {{"Potrazuje_Din", "DOUBLE PRECISION"}, "i.Potrazuje"},
        {{"Kurs", "DOUBLE PRECISION"}, "i.Kurs"},
        {{"Duguje_Dev", "DOUBLE PRECISION"}, "i.Duguje_Dev"},
        {{"Potrazuje_Dev", "DOUBLE PRECISION"}, "i.Potrazuje_Dev"},
        {{"Id", "INTEGER"}, "i.Id"},
        {{"Napomena", "VARCHAR(550)"}, "i.Napomena"},
    };
    for (const auto& [c, izraz] : devizne) k.push_back({c, QLatin1String(izraz)});
    return k;
}

// A family's view straight from the sources of its side: only its columns are read, and the
// sources of the other side or of pre-invoices it leaves out are not read at all. Its parts,
// one a source, and the columns' types.
struct DeloviPogleda {
    std::vector<Kolona> tipovi;
    QStringList delovi;
};
DeloviPogleda deloviPogleda(Dijalekt::Motor m, const std::vector<Izvor>& izvori,
                            const OpisPorodice& p, const Vrsta& v, bool samoStavke = false) {
    const std::vector<KolonaPorodice> kolone = kolonePorodice(p, v, samoStavke);
    std::vector<Kolona> tipovi;
    QStringList spisak;
    // Outside PostgreSQL the expressions carry no alias, so only their position ties them to the
    // types returned with the parts.
    for (const KolonaPorodice& k : kolone) {
        tipovi.push_back(k.kolona);
        // PostgreSQL cannot type a source's bare NULL; SQLite would turn a date text into a
        // number by the DATETIME cast.
        spisak << (m == Dijalekt::Motor::PostgreSQL
                       ? QStringLiteral("CAST(%1 AS %2) AS %3")
                             .arg(k.izraz, Dijalekt::ddl(m, QLatin1String(k.kolona.tip)),
                                  QLatin1String(k.kolona.ime))
                       : k.izraz);
    }
    const QString select = s("SELECT ") + spisak.join(s(", ")) + s(" FROM (");
    const QString partner = p.pravno ? s("Pl_Id") : s("Fl_Id");
    QStringList delovi;
    for (const Izvor& iz : izvori) {
        // Side 0 takes every source. For _dob, which is 2, a buyers' source counts as 1 and is
        // skipped. Pre-invoice sources are left out unless the kind asks for them.
        if (v.strana && (iz.strana == Strana::Kupac ? 1 : 2) != v.strana) continue;
        if (iz.predracun && !v.pred) continue;
        QString u = select + iz.upit + s(") i");
        // This is an inner join, so a line without a currency, or with one not in Valute, does not
        // appear on a foreign card. On PostgreSQL a bare NULL from the subquery is typed as text
        // and would not compare with an integer key without the cast.
        if (p.devizna)
            u +=
                s(" JOIN Valute v ON v.Val_Id = ") +
                (m == Dijalekt::Motor::PostgreSQL ? s("CAST(i.Val_Id AS INTEGER)") : s("i.Val_Id"));
        // One source can hold lines of both legal and natural persons; each family keeps those
        // that carry its own partner key.
        delovi << u + s(" WHERE i.") + partner + s(" IS NOT NULL");
    }
    return {std::move(tipovi), std::move(delovi)};
}

QString telo(Dijalekt::Motor m, const std::vector<Izvor>& izvori, const OpisPorodice& p,
             const Vrsta& v, bool samoStavke = false) {
    const DeloviPogleda d = deloviPogleda(m, izvori, p, v, samoStavke);
    return UnijaPogleda::unija(m, d.tipovi, d.delovi);
}

}  // namespace

// Existing views are not touched; they take in the new source when obnovi runs.
void registruj(const QString& ime, Izvor izvor) {
    QMutexLocker l(&mutex());
    izvori().registruj(ime, std::move(izvor));
}

// Views already created keep the source's query in their text until obnovi builds them again.
void odjavi(const QString& ime) {
    QMutexLocker l(&mutex());
    izvori().odjavi(ime);
}

QStringList imena() {
    QMutexLocker l(&mutex());
    QStringList r;
    for (const auto& [k, i] : izvori().unosi()) r << k;
    return r;
}

// The list a source's query has to provide, without Strana and Pred; it is built once.
const QStringList& kolone() {
    static const QStringList k = [] {
        QStringList r;
        for (int i = 0; i < kBrojKolonaIzvora; ++i)
            r << QLatin1String(kKoloneIzvoriPlKartice[i].ime);
        return r;
    }();
    return k;
}

// Pred is inserted between the column list and FROM, which is why deloviCilja returns them apart:
// a pre-invoice target gets ", 1 AS Pred" there, others ", 0 AS Pred".
QString upitCilja(const CiljeviUplata::Cilj& c) {
    const DeloviCilja d = deloviCilja(c);
    return d.kolone + (c.kartica.predracun ? s(", 1") : s(", 0")) + s(" AS Pred") + d.iz;
}

// The columns come out in the order of imena, and a name not in the table is silently left out, so
// the result can be narrower than the list given.
QString tipizovano(Dijalekt::Motor m, const QString& upit, const QStringList& imena) {
    std::vector<Kolona> k;
    for (const QString& ime : imena)
        if (const Kolona* c = kolonaIzvoriPlKartice(ime)) k.push_back(*c);
    return s("SELECT ") + UnijaPogleda::spisak(m, k) + s(" FROM (") + upit + s(") i");
}

namespace {
// The family's view of the suffix; the plain one for a suffix it has no view for.
int vrsta(const OpisPorodice& o, const QString& sufiks) {
    // Only the family's own rows are searched. _knj_dob_pred is row 10: a legal persons' dinar
    // card with 12 kinds finds it, a natural persons' one with 10 falls back to row 0.
    for (int i = 0; i < o.vrsta; ++i)
        if (sufiks.compare(QLatin1String(kVrste[i].sufiks), Qt::CaseInsensitive) == 0) return i;
    return 0;
}
}  // namespace

// The suffix is taken from the table, not from the argument: _KUP for the legal persons' dinar
// family gives Q_PL_Kartica_kup. An unknown suffix gives the plain view, not an error.
QString pogled(Porodica p, const QString& sufiks) {
    const OpisPorodice& o = opis(p);
    return QLatin1String(o.ime) + QLatin1String(kVrste[vrsta(o, sufiks)].sufiks);
}

// Gives the same SELECTs the view would be made of, one for each source that fits, built from the
// sources as they are now. The view itself need not exist.
QStringList delovi(const QSqlDatabase& db, Porodica p, const QString& sufiks) {
    const OpisPorodice& o = opis(p);
    return deloviPogleda(Dijalekt::motor(db), sviIzvori(db), o, kVrste[vrsta(o, sufiks)]).delovi;
}

// Only the kinds in kVrsteStavki have the narrow column list; any other suffix gets the full card
// columns. The fourth column is Datum_Valute in one and Datum_Knjizenja in the other, so callers
// should read columns by name.
QStringList deloviStavki(const QSqlDatabase& db, const QString& sufiks) {
    const OpisPorodice& o = opis(Porodica::PlDinarska);
    const int v = vrsta(o, sufiks);
    for (const int s : kVrsteStavki)
        if (s == v)
            return deloviPogleda(Dijalekt::motor(db), sviIzvori(db), o, kVrste[v], true).delovi;
    return delovi(db, Porodica::PlDinarska, sufiks);
}

// Follows the same choice as deloviStavki: _dob_pred gives Q_PL_Stavke_Kartice_dob_pred, while
// _sve gives the card view Q_PL_Kartica_sve.
QString pogledStavki(const QString& sufiks) {
    const int v = vrsta(opis(Porodica::PlDinarska), sufiks);
    for (const int s : kVrsteStavki)
        if (s == v) return QLatin1String(kStavkeIzvoriPlKartice) + QLatin1String(kVrste[v].sufiks);
    return pogled(Porodica::PlDinarska, sufiks);
}

// Returns a tail to append to a query over the family's columns, and an empty text on other
// databases. The query must have the same columns as the tail: the legal persons' dinar card has
// 13, so bezPrvih of 2 leaves 11, starting at Datum. A number above the count is cut to it.
QString bezParalelnog(Dijalekt::Motor m, Porodica p, int bezPrvih) {
    if (m != Dijalekt::Motor::PostgreSQL) return {};
    std::vector<Kolona> tipovi;
    for (const KolonaPorodice& k : kolonePorodice(opis(p), kVrste[0])) tipovi.push_back(k.kolona);
    tipovi.erase(tipovi.begin(), tipovi.begin() + std::min(bezPrvih, int(tipovi.size())));
    return s(" UNION ALL ") + UnijaPogleda::praznaOsnova(m, tipovi);
}

// Names the card views only; the common base view and the open-item views are not in this list.
QStringList pogledi(Porodica p) {
    const OpisPorodice& o = opis(p);
    QStringList r;
    for (int i = 0; i < o.vrsta; ++i) r << QLatin1String(o.ime) + QLatin1String(kVrste[i].sufiks);
    return r;
}

const std::vector<VrstaVeze>& vrsteVeza() {
    static const std::vector<VrstaVeze> v = {
        {"Izvod", "Siz_Id", false, true},  {"BLG", "Sblg_Id", true, true},
        {"UR", "Zur_Id", false, false},    {"PIS", "Pis_Id", false, false},
        {"IR", "Zir_Id", false, false},    {"UP", "Zupr_Id", false, false},
        {"IP", "Zipr_Id", false, false},   {"AUR", "Zua_Id", false, false},
        {"AIR", "Zia_Id", false, false},   {"KRE", "Kre_Id", false, false},
        {"RATA", "Rata_Id", false, false}, {"KAM", "Zok_Id", false, false},
    };
    return v;
}

// Compares with regard to case, by prefix or in full depending on the entry, and the first match
// wins. The pointer leads into the static list; an unknown description gives nullptr.
const VrstaVeze* vrstaVeze(const QString& opis) {
    for (const VrstaVeze& v : vrsteVeza())
        if (v.pocetak ? opis.startsWith(QLatin1String(v.opis)) : opis == QLatin1String(v.opis))
            return &v;
    return nullptr;
}

// The SQL counterpart of the prefix rule in vrstaVeze: descriptions that share a registered prefix
// collapse to that prefix, and the rest pass unchanged. The list needs at least one prefix entry,
// since a CASE without a WHEN is not valid SQL.
QString kljucVrste(const QString& o) {
    QString r = s("CASE");
    for (const VrstaVeze& v : vrsteVeza())
        if (v.pocetak)
            r += QStringLiteral(" WHEN SUBSTR(%1, 1, %2) = '%3' THEN '%3'")
                     .arg(o)
                     .arg(qstrlen(v.opis))
                     .arg(QLatin1String(v.opis));
    return r + s(" ELSE ") + o + s(" END");
}

// All views are made from one reading of the sources, so they agree with each other: the base
// view, 12, 10, 7 and 4 card views, and 3 for open items, 37 in all.
void obnovi(const QSqlDatabase& db) {
    const auto m = Dijalekt::motor(db);
    const Porodica porodice[] = {Porodica::PlDinarska, Porodica::FlDinarska, Porodica::PlDevizna,
                                 Porodica::FlDevizna};
    const std::vector<Izvor> izvori = sviIzvori(db);
    QStringList delovi;
    // The size is read before the part is appended, so the subqueries are aliased i1, i2 and so
    // on. The base view keeps every source and marks its side and pre-invoice state, using the
    // same 1 and 2 as kVrste.
    for (const Izvor& iz : izvori)
        delovi << s("SELECT ") +
                      UnijaPogleda::spisak(
                          m, std::span(kKoloneIzvoriPlKartice).first(kBrojKolonaIzvora)) +
                      (iz.strana == Strana::Kupac ? s(", 1 AS Strana") : s(", 2 AS Strana")) +
                      (iz.predracun ? s(", 1 AS Pred") : s(", 0 AS Pred")) + s(" FROM (") +
                      iz.upit + s(") i") + QString::number(delovi.size() + 1);
    PoglediVeze::Pogledi ddl{
        {QLatin1String(kOsnova), UnijaPogleda::unija(m, kKoloneIzvoriPlKartice, delovi)}};
    for (Porodica p : porodice) {
        const OpisPorodice& o = opis(p);
        for (int v = 0; v < o.vrsta; ++v)
            ddl.emplace_back(QLatin1String(o.ime) + QLatin1String(kVrste[v].sufiks),
                             telo(m, izvori, o, kVrste[v]));
    }
    for (const int v : kVrsteStavki)
        ddl.emplace_back(QLatin1String(kStavkeIzvoriPlKartice) + QLatin1String(kVrste[v].sufiks),
                         telo(m, izvori, opis(Porodica::PlDinarska), kVrste[v], true));
    PoglediVeze::napravi(db, s("plkartica"), ddl);
    for (const Kolona& k : kKoloneIzvoriPlKartice) Imena::registruj(QLatin1String(k.ime));
    // These three names occur only in the foreign card views, so the loop over the source columns
    // does not cover them.
    for (const char* k : {"Duguje_Din", "Potrazuje_Din", "Val_Oznaka"})
        Imena::registruj(QLatin1String(k));
    // Comes last, once the views have been made, so that later lookups do not rely on a catalogue
    // read before the change.
    Sql::zaboraviKatalog();
}

}  // namespace zorel::IzvoriPlKartice
