// The copy of a document with its items, and the renumbering of its items.
#include "core/KopijaDokumenta.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"

#include <QHash>
#include <QSqlIndex>

#include <utility>
#include <vector>

namespace zorel::modRs {
namespace {

// The column as the schema spells it; empty stays empty.
QString kolona(const QSqlDatabase& db, const QString& tabela, const QString& ime) {
    return ime.isEmpty() ? QString() : Sql::proveriKolonu(db, tabela, ime);
}

// An empty `b` matches nothing, so an optional column the caller left empty claims no field of the
// row.
bool isto(const QString& a, const QString& b) {
    return !b.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// A flag's "set" value: a truth column holds -1.
QVariant ukljuceno(const RecordSet& rs, int i) {
    return rs.definicija(i).tip == AdoTip::adBoolean ? QVariant(-1) : QVariant(1);
}

// An invalid or Null value passes through unchanged. The two integer types keep their type (5
// becomes -5), and everything else goes through double, so 12.50 becomes -12.5.
QVariant negirano(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return v;
    switch (v.typeId()) {
        case QMetaType::Int:
            return -v.toInt();
        case QMetaType::LongLong:
            return -v.toLongLong();
        default:
            return -v.toDouble();
    }
}

// A snapshot of the current row by field index, so its values can still be read once AddNew has
// started a new row.
QVector<QVariant> red(const RecordSet& rs) {
    QVector<QVariant> r(rs.FieldCount());
    for (int i = 0; i < r.size(); ++i) r[i] = rs.value(i);
    return r;
}

// The item table's columns as a copy writes them.
struct StavkeKopije {
    // `veza` is the items' link to the header here, not the link between items that
    // kopirajStavkeRedom takes under the same name. An empty `rbr` means the ordinals are copied
    // unchanged.
    QString tabela, veza, kljuc, rbr;
    QStringList negirane;
};

// Every item of `id` copied under `novi` in one statement, in key order: the ordinals from
// the next of the copy on, the negated columns with their sign changed, the key new.
void kopirajStavkeSkupom(const QSqlDatabase& db, const StavkeKopije& k, int id, int novi) {
    // Asked under the new header's key, before the copy has items. Without an ordinal column
    // nothing is queried and the 0 goes unused.
    const int rbr = k.rbr.isEmpty()
                        ? 0
                        : modStandardneFunkcije::DajSledeciBroj(k.tabela, k.rbr, {{k.veza, novi}});
    const QString kljuc = Dijalekt::navedi(k.kljuc);
    // The lists run in parallel: the n-th expression fills the n-th column. The key is in neither,
    // so the database assigns it.
    QStringList kolone, izrazi;
    for (const QString& ime : Sql::kolone(db, k.tabela)) {
        if (isto(ime, k.kljuc)) continue;
        const QString n = Dijalekt::navedi(ime);
        kolone << n;
        // The first match wins, so the link and the ordinal are not negated even when listed.
        // ROW_NUMBER starts at 1, hence the "- 1": with :Rbr = 1, items keyed 40, 42 and 47 get 1,
        // 2 and 3.
        if (isto(ime, k.veza))
            izrazi << QStringLiteral(":Novi");
        else if (isto(ime, k.rbr))
            izrazi << QStringLiteral(":Rbr + ROW_NUMBER() OVER (ORDER BY ") + kljuc +
                          QStringLiteral(") - 1");
        else if (k.negirane.contains(ime, Qt::CaseInsensitive))
            izrazi << QStringLiteral("-") + n;
        else
            izrazi << n;
    }
    Sql::Vezivanja v{{QStringLiteral(":Novi"), novi}, {QStringLiteral(":Id"), id}};
    // Bound only when the select list contains the :Rbr placeholder.
    if (!k.rbr.isEmpty()) v.push_back({QStringLiteral(":Rbr"), rbr});
    const QString t = Dijalekt::navedi(k.tabela);
    TestKuka::tacka("kopija stavki");
    Sql::izvrsi(db,
                QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (") +
                    kolone.join(QLatin1Char(',')) + QStringLiteral(") SELECT ") +
                    izrazi.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + t +
                    QStringLiteral(" WHERE ") + Dijalekt::navedi(k.veza) +
                    QStringLiteral(" = :Id ORDER BY ") + kljuc,
                v);
}

// The items of the set copied row by row under `novi`, each copy's `veza` pointed at the copy
// of the item it names.
void kopirajStavkeRedom(const QSqlDatabase& db, RecordSet& s, const StavkeKopije& k,
                        const QString& veza, int novi) {
    const QString& ks = k.kljuc;
    const QString& vezaStavke = k.veza;
    const QString& rbrS = k.rbr;
    const QStringList& negirane = k.negirane;
    std::vector<QVector<QVariant>> stavke;
    // All originals are read out first, because the loop below adds the copies to this same set.
    for (s.MoveFirst(); !s.Eof(); s.MoveNext()) stavke.push_back(red(s));
    // Queried once and counted up in the loop; a document without items skips the query.
    int rbr = 0;
    if (!rbrS.isEmpty() && !stavke.empty())
        rbr = modStandardneFunkcije::DajSledeciBroj(k.tabela, rbrS, {{vezaStavke, novi}});
    const int iKljuca = s.indeksPolja(ks);
    const int iVeze = s.indeksPolja(veza);
    QHash<qint64, qint64> kopije;                 // item key: its copy's key
    std::vector<std::pair<qint64, qint64>> veze;  // a copy and the original item it names
    for (const QVector<QVariant>& st : stavke) {
        s.AddNew();
        for (int i = 0; i < s.FieldCount(); ++i) {
            const QString ime = s.definicija(i).ime;
            // The key field is left unset, so the new row gets a key of its own.
            if (isto(ime, ks)) continue;
            if (isto(ime, vezaStavke))
                s.setValue(i, novi);
            else if (isto(ime, rbrS))
                s.setValue(i, rbr++);
            else if (negirane.contains(ime, Qt::CaseInsensitive))
                s.setValue(i, negirano(st[i]));
            else
                s.setValue(i, st[i]);
        }
        s.Update();
        // Read only after Update, when the inserted row has its key.
        const qint64 kopija = s.value(iKljuca).toLongLong();
        kopije.insert(st[iKljuca].toLongLong(), kopija);
        // The link is noted and not resolved yet, because the item it names may come later in key
        // order and have no copy so far.
        if (iVeze >= 0 && !st[iVeze].isNull()) veze.emplace_back(kopija, st[iVeze].toLongLong());
    }
    // If item 10 names item 11 and their copies are 20 and 21, copy 20 was stored with 11 and is
    // now set to 21.
    for (const auto& [kopija, original] : veze)
        if (kopije.contains(original))
            Sql::izvrsi(db,
                        QStringLiteral("UPDATE ") + Dijalekt::navedi(k.tabela) +
                            QStringLiteral(" SET ") + Dijalekt::navedi(veza) +
                            QStringLiteral(" = :Veza WHERE ") + Dijalekt::navedi(ks) +
                            QStringLiteral(" = :Id"),
                        {{QStringLiteral(":Veza"), kopije.value(original)},
                         {QStringLiteral(":Id"), kopija}});
}

}  // namespace

// Names are checked before the transaction opens. The header is copied first because the items
// need its new key; they then follow in one statement or, when they can name each other, row by
// row.
int KopirajDokument(const KopijaDokumenta& d, int id) {
    const QSqlDatabase db = modBaza::cnBaza();
    const QString tz = Sql::proveriTabelu(db, d.zaglavlje);
    const QString ts = Sql::proveriTabelu(db, d.stavke);
    const QString kz = Sql::proveriKolonu(db, tz, d.kljuc);
    const QString vezaStavke = Sql::proveriKolonu(db, ts, d.kljuc);
    const QString ks = Sql::proveriKolonu(db, ts, d.kljucStavke);
    const QString rbrZ = kolona(db, tz, d.rbrZaglavlja);
    const QString rbrS = kolona(db, ts, d.rbrStavke);
    const QString oznaka = kolona(db, tz, d.oznaka);
    const QString proknjizeno = kolona(db, tz, d.proknjizeno);
    QStringList negirane;
    for (const QString& k : QStringList{d.negiranaStavka} + d.negiraneStavke)
        if (!k.isEmpty()) negirane << kolona(db, ts, k);
    const QString veza = kolona(db, ts, d.vezaStavke);
    std::vector<std::pair<QString, QVariant>> ocisti;
    for (const auto& [ime, v] : d.ocisti) ocisti.emplace_back(kolona(db, tz, ime), v);

    // Opened before the source is read and the ordinal taken, so that reading, numbering and
    // writing belong to one unit.
    Transakcija t(db);
    const Sql::Vezivanja vId{{QStringLiteral(":Id"), id}};
    RecordSet z = Sql::otvoriZaIzmenu(db,
                                      QStringLiteral("SELECT * FROM ") + Dijalekt::navedi(tz) +
                                          QStringLiteral(" WHERE ") + Dijalekt::navedi(kz) +
                                          QStringLiteral(" = :Id"),
                                      vId, tz, kz);
    if (z.Eof())
        throw Greska(QStringLiteral("modRs"),
                     QStringLiteral("Dokument ne postoji: ") + QString::number(id));
    const QVector<QVariant> izvor = red(z);
    z.AddNew();
    // A later setValue replaces an earlier one in the same field, so the order of the steps below
    // is their priority: source value or ordinal, then flags, then `ocisti`.
    for (int i = 0; i < z.FieldCount(); ++i) {
        const QString ime = z.definicija(i).ime;
        if (isto(ime, kz)) continue;
        // `sledeciRbr` is called only when a header ordinal column is given.
        if (isto(ime, rbrZ))
            z.setValue(
                i, d.sledeciRbr ? d.sledeciRbr() : modStandardneFunkcije::DajSledeciBroj(tz, rbrZ));
        else
            z.setValue(i, izvor[i]);
        // The set flag is tested first, so a column that matches both conditions ends up set, not
        // cleared.
        if (isto(ime, oznaka))
            z.setValue(i, ukljuceno(z, i));
        else if (isto(ime, proknjizeno) ||
                 ime.contains(QLatin1String("PROKNJIZENO_FIN"), Qt::CaseInsensitive))
            z.setValue(i, 0);
        // If a column is listed twice, the later value stays.
        for (const auto& [ime2, v] : ocisti)
            if (isto(ime, ime2)) z.setValue(i, v);
    }
    z.Update();
    const int novi = z.value(kz).toInt();

    // Without links between items no map from old to new keys is needed, so one INSERT is enough.
    if (veza.isEmpty()) {
        // The fields are filled by position: table, link to the header, key, ordinal, negated
        // columns. The first four are all strings, so a swapped pair would still compile.
        kopirajStavkeSkupom(db, {ts, vezaStavke, ks, rbrS, negirane}, id, novi);
    } else {
        // Ordered by key, so the ordinals follow the same order as in the single statement.
        RecordSet s =
            Sql::otvoriZaIzmenu(db,
                                QStringLiteral("SELECT * FROM ") + Dijalekt::navedi(ts) +
                                    QStringLiteral(" WHERE ") + Dijalekt::navedi(vezaStavke) +
                                    QStringLiteral(" = :Id ORDER BY ") + Dijalekt::navedi(ks),
                                vId, ts, ks);
        kopirajStavkeRedom(db, s, {ts, vezaStavke, ks, rbrS, negirane}, veza, novi);
    }
    t.Potvrdi();
    return novi;
}

// Example: rows keyed 11, 12, 13 and 14 with the values 2, 2, Null and 5 get 1, 2, 4 and 3. The
// CASE puts Null last explicitly, since the engines differ in where they sort it by default.
void PrenumerisiStavke(const QString& tabela, const QString& kolona, const QString& kljuc, int id,
                       const QString& kljucReda) {
    const QSqlDatabase db = modBaza::cnBaza();
    const QString t = Sql::proveriTabelu(db, tabela);
    const QString k = Dijalekt::navedi(Sql::proveriKolonu(db, t, kolona));
    const QString dok = Dijalekt::navedi(Sql::proveriKolonu(db, t, kljuc));
    // The row key's column name; it hides the function `red` above.
    QString red = kljucReda;
    if (red.isEmpty()) {
        // PostgreSQL keeps unquoted names in lower case.
        QSqlIndex pk = db.primaryIndex(t);
        if (pk.isEmpty()) pk = db.primaryIndex(t.toLower());
        if (pk.isEmpty())
            throw Greska(QStringLiteral("modRs"),
                         QStringLiteral("Tabela nema primarni kljuc: ") + t);
        red = pk.fieldName(0);
    }
    // This column breaks ties and also joins the numbers back to the rows. The outer UPDATE is
    // limited to the document only through that match, so the column's values must be unique in
    // the whole table.
    const QString r = Dijalekt::navedi(Sql::proveriKolonu(db, t, red));
    const QString tn = Dijalekt::navedi(t);
    // The numbers come from a derived table, read before any row changes on both engines.
    Sql::izvrsi(db,
                QStringLiteral("UPDATE ") + tn + QStringLiteral(" SET ") + k +
                    QStringLiteral(" = n.rb FROM (SELECT ") + r +
                    QStringLiteral(" AS kr, ROW_NUMBER() OVER (ORDER BY "
                                   "CASE WHEN ") +
                    k + QStringLiteral(" IS NULL THEN 1 ELSE 0 END, ") + k + QStringLiteral(", ") +
                    r + QStringLiteral(") AS rb FROM ") + tn + QStringLiteral(" WHERE ") + dok +
                    QStringLiteral(" = :Id) n WHERE ") + tn + QLatin1Char('.') + r +
                    QStringLiteral(" = n.kr"),
                {{QStringLiteral(":Id"), id}});
}

}  // namespace zorel::modRs
