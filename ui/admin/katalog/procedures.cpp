// The catalogue procedures: s_sysObjects_*, s_sysColumns_Lista and s_sysforeignkeys_Lista, over
// the engine's own catalogue (Katalog.h), with the stable table ids of Katalog_Tabela.
#include "data/KatalogProcedura.h"
#include "ui/admin/katalog/Katalog.h"

namespace zorel::ui::admin::katalog {
namespace {

using namespace zorel::katalog;

// "@status" 56: the columns a copied row leaves out, those the database numbers itself.
constexpr int kStatusIdentitet = 56;

// One layout for the list and the single object, so both procedures return the same fields in the
// same order.
RecordSet skupObjekata() {
    return RecordSet::napravi({{QStringLiteral("Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Name"), AdoTip::adVarWChar, 128},
                               {QStringLiteral("xType"), AdoTip::adChar, 2}});
}

// "U" user tables, "V" views, empty both; any other kind has no objects here.
bool odgovaraVrsti(const Tabela& t, const QString& xType) {
    // Trimmed because the parameter is a two-character field, where "U" may arrive padded as "U ".
    const QString v = xType.trimmed().toUpper();
    if (v.isEmpty()) return true;
    return v == (t.pogled ? QLatin1String("V") : QLatin1String("U"));
}

QString vrsta(const Tabela& t) { return t.pogled ? QStringLiteral("V") : QStringLiteral("U"); }

// The catalogue's table of an id, when it still exists.
bool tabelaZaId(const QSqlDatabase& db, int id, Tabela* t) {
    // Ids start above 0; zero and negative values are refused before the catalogue is asked. An id
    // can also outlive its table, so the name found for it is looked up again in the current
    // catalogue.
    if (id <= 0) return false;
    const QString ime = ImeTabele(db, id);
    return !ime.isEmpty() && NadjiTabelu(db, ime, t);
}

void objekti(PozivProcedure& p) {
    const int id = p.pInt(QStringLiteral("@Id"));
    const QString xType = p.pText(QStringLiteral("@xType"));
    QVector<Tabela> tabele;
    // An id above 0 selects one table, and an unknown one gives an empty list, not the full one.
    // Zero or less lists everything.
    if (id > 0) {
        Tabela t;
        if (tabelaZaId(p.db(), id, &t)) tabele.push_back(t);
    } else {
        tabele = Tabele(p.db());
    }
    QStringList imena;
    // This filter must stay the same as the one in the loop below, or rows would be listed whose
    // names were never given an id.
    for (const Tabela& t : tabele)
        if (odgovaraVrsti(t, xType)) imena << t.ime;
    // One call numbers all the names together. Its keys are in lower case, hence toLower() in the
    // lookup; a name that is not in the hash would yield 0.
    const QHash<QString, int> idovi = IdoviTabela(p.db(), imena);
    RecordSet rs = skupObjekata();
    for (const Tabela& t : tabele)
        if (odgovaraVrsti(t, xType)) rs.dodajRed({idovi.value(t.ime.toLower()), t.ime, vrsta(t)});
    rs.zavrsiUcitavanje();
    p.vratiSkup(rs);
}

void vidi(PozivProcedure& p) {
    RecordSet rs = skupObjekata();
    Tabela t;
    const int id = p.pInt(QStringLiteral("@Id"));
    // Unlike the list, id 0 finds nothing here and gives a set without rows.
    if (tabelaZaId(p.db(), id, &t)) rs.dodajRed({id, t.ime, vrsta(t)});
    rs.zavrsiUcitavanje();
    p.vratiSkup(rs);
}

// 0 for a name the catalogue does not have (nothing is numbered for it).
void dajId(PozivProcedure& p) {
    Tabela t;
    // The name is looked up first and numbered only when found, in the catalogue's spelling and
    // not the caller's.
    p.postaviIzlaz(NadjiTabelu(p.db(), p.pText(QStringLiteral("@Name")).trimmed(), &t)
                       ? IdTabele(p.db(), t.ime)
                       : 0);
}

// The first column of the primary key; empty when the table has none.
void dajPK(PozivProcedure& p) {
    QString pk;
    // 0 means that no key column has been seen yet; real key positions start at 1.
    int najmanji = 0;
    // Key order can differ from column order, so the lowest position wins. For columns with kljuc
    // 2, 0 and 1, najmanji becomes 2, then 1, and the third column is returned.
    for (const Kolona& k : Kolone(p.db(), p.pText(QStringLiteral("@Name")).trimmed()))
        if (k.kljuc > 0 && (najmanji == 0 || k.kljuc < najmanji)) {
            najmanji = k.kljuc;
            pk = k.ime;
        }
    // A table without a key, or an unknown one, answers with a null value rather than empty text.
    p.postaviIzlaz(pk.isEmpty() ? QVariant() : QVariant(pk));
}

// The "name" field is read by clsSys::DajRed, which takes the first suitable column, so the rows
// must keep the order given by Kolone().
void kolone(PozivProcedure& p) {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("name"), AdoTip::adVarWChar, 128},
                                       {QStringLiteral("colid"), AdoTip::adInteger, 4},
                                       {QStringLiteral("type"), AdoTip::adVarWChar, 128}});
    const int id = p.pInt(QStringLiteral("@Id"));
    // Any status other than 56 returns all columns.
    const bool identitet = p.pInt(QStringLiteral("@status")) == kStatusIdentitet;
    Tabela t;
    // An unknown id gives the fields without rows, so the caller still gets an open set.
    if (tabelaZaId(p.db(), id, &t))
        for (const Kolona& k : Kolone(p.db(), t.ime))
            if (!identitet || k.identitet) rs.dodajRed({id, k.ime, k.rbr, k.tip});
    rs.zavrsiUcitavanje();
    p.vratiSkup(rs);
}

// The references of one table (@fkeyid: its own keys; @rkeyid: the keys that point at it);
// 0 stands for any table.
void reference(PozivProcedure& p) {
    RecordSet rs =
        RecordSet::napravi({{QStringLiteral("fkeyid"), AdoTip::adInteger, 4},
                            {QStringLiteral("rkeyid"), AdoTip::adInteger, 4},
                            {QStringLiteral("Podredjena_Tabela"), AdoTip::adVarWChar, 128},
                            {QStringLiteral("Kolona_Domaca"), AdoTip::adVarWChar, 128},
                            {QStringLiteral("Nadredjena_Tabela"), AdoTip::adVarWChar, 128},
                            {QStringLiteral("Kolona_Nadredjena"), AdoTip::adVarWChar, 128}});
    const int fkeyid = p.pInt(QStringLiteral("@fkeyid"));
    const int rkeyid = p.pInt(QStringLiteral("@rkeyid"));
    Tabela podredjena, nadredjena;
    // An id that was given but has no table is kept apart from 0, which sets no condition. Either
    // flag leads to an empty result without reading the references.
    const bool nemaPodredjene = fkeyid > 0 && !tabelaZaId(p.db(), fkeyid, &podredjena);
    const bool nemaNadredjene = rkeyid > 0 && !tabelaZaId(p.db(), rkeyid, &nadredjena);
    if (!nemaPodredjene && !nemaNadredjene) {
        QVector<Referenca> izabrane;
        QStringList imena;
        for (const Referenca& r : Reference(p.db())) {
            // Both conditions apply when both ids are given. With fkeyid 0 and rkeyid 7, as
            // clsSys::DajDecu would call it for table 7, this test is skipped and the next one
            // keeps only the references to that table.
            if (fkeyid > 0 && r.podredjena.compare(podredjena.ime, Qt::CaseInsensitive) != 0)
                continue;
            if (rkeyid > 0 && r.nadredjena.compare(nadredjena.ime, Qt::CaseInsensitive) != 0)
                continue;
            izabrane.push_back(r);
            // Both ends need an id in the result, so both names are collected. A table that refers
            // to itself is added twice.
            imena << r.podredjena << r.nadredjena;
        }
        // Numbering waits until the choice is made, so only tables that appear in the result are
        // numbered here.
        const QHash<QString, int> idovi = IdoviTabela(p.db(), imena);
        for (const Referenca& r : izabrane)
            rs.dodajRed({idovi.value(r.podredjena.toLower()), idovi.value(r.nadredjena.toLower()),
                         r.podredjena, r.kolona, r.nadredjena, r.kolonaNadredjene});
    }
    rs.zavrsiUcitavanje();
    p.vratiSkup(rs);
}

}  // namespace

// clsSys calls the procedures by exactly these names, so a change here has to be made there too.
// The same holds for the parameter names, such as "@Id", and for the fields it reads, such as
// "Podredjena_Tabela" and "Kolona_Domaca".
void registrujProcedure() {
    KatalogProcedura::registruj(QStringLiteral("s_sysObjects_Lista"), objekti);
    KatalogProcedura::registruj(QStringLiteral("s_sysObjects_Vidi"), vidi);
    KatalogProcedura::registruj(QStringLiteral("s_sysObjects_Daj_Id"), dajId);
    KatalogProcedura::registruj(QStringLiteral("s_sysObjects_Daj_PK"), dajPK);
    KatalogProcedura::registruj(QStringLiteral("s_sysColumns_Lista"), kolone);
    KatalogProcedura::registruj(QStringLiteral("s_sysforeignkeys_Lista"), reference);
}

}  // namespace zorel::ui::admin::katalog
