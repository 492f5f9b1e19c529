/*
 * Turns a declaration into the SQL of its list, view, add, change and delete, into the procedures
 * that run it, and into the CREATE TABLE text of its table. registrujProcedure composes the SQL
 * once; its lambdas keep that text and read the parameters at each call. Text and bindings meet
 * only through placeholder names: p0, p1, ... follow parametri() and o0, o1, ... follow `okviri`,
 * so both sides must number them alike. Adds and changes first pass the uniqueness check and
 * deletes the in-use check, which refuse by throwing Greska before the row is touched. Registered
 * declarations are also kept in one shared list.
 */
#include "masterdata/sifarnici/Sifarnik.h"

#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "ui/admin/katalog/Katalog.h"

#include <QDateTime>
#include <algorithm>

namespace zorel::sifarnici {
namespace {

using Dijalekt::navedi;

QString kljucVeze(const Polje& p) { return p.veza.kljuc.isEmpty() ? p.kolona : p.veza.kljuc; }

// "SELECT t.key, t.fields..., r0.name ... FROM table t LEFT JOIN ... " of the list and the view.
QString izborSifarniciSifarnik(const Sifarnik& s) {
    // The key comes first, then the fields, each reference followed at once by its name. A text
    // field A and a reference B give t.key, t.A, t.B, r0.name.
    QStringList kolone{QStringLiteral("t.") + navedi(s.kljuc)};
    QString spojevi;
    int r = 0;
    for (const Polje& p : s.polja) {
        kolone << QStringLiteral("t.") + navedi(p.kolona);
        if (p.vrsta != Vrsta::Veza) continue;
        // The alias counts references, not fields, so two references to the same table are joined
        // separately as r0 and r1.
        const QString a = QStringLiteral("r%1").arg(r++);
        kolone << a + QLatin1Char('.') + navedi(p.veza.kolonaNaziva);
        // A LEFT JOIN keeps entries whose reference is Null; their name column comes back Null.
        spojevi += QStringLiteral(" LEFT JOIN %1 %2 ON %2.%3 = t.%4")
                       .arg(navedi(p.veza.tabela), a, navedi(kljucVeze(p)), navedi(p.kolona));
    }
    for (const Okvir& o : s.okviri) kolone << QStringLiteral("t.") + navedi(o.kolona);
    for (const QString& k : s.ostaleKolone) kolone << QStringLiteral("t.") + navedi(k);
    return QStringLiteral("SELECT %1 FROM %2 t%3")
        .arg(kolone.join(QStringLiteral(", ")), navedi(s.tabela), spojevi);
}

Tip tipSifarniciSifarnik(const Polje& p) {
    // A type given in the declaration wins over the one that follows from the field's kind.
    if (p.tip != Tip::Izvedeni) return p.tip;
    switch (p.vrsta) {
        case Vrsta::Broj:
            return Tip::Realan;
        case Vrsta::Veza:
            return Tip::Ceo;
        case Vrsta::Potvrda:
            return Tip::Logicki;
        default:
            return Tip::Tekst;
    }
}

// The value of a field's parameter (see Polje::tip); otherwise numbers as given, and empty
// texts and ids of 0 become Null.
QVariant vrednostSifarniciSifarnik(const Polje& f, const PozivProcedure& p) {
    // References and truth values are settled by kind before `tip` is looked at. A reference of 0
    // has to become Null, since a stored 0 would point to a row that does not exist.
    if (f.vrsta == Vrsta::Veza) return p.pNull(f.parametar);
    if (f.vrsta == Vrsta::Potvrda) return p.p(f.parametar).toBool();
    switch (f.tip) {
        case Tip::Datum: {
            // Drops the time of day: 5 March 14:30 is bound as 5 March 00:00. An invalid date is
            // bound as Null.
            const QDate d = p.pDatum(f.parametar).date();
            return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
        }
        case Tip::Ceo:
            return p.pInt(f.parametar);
        case Tip::Realan:
            return p.pDouble(f.parametar);
        case Tip::Logicki:
            return p.p(f.parametar).toBool();
        default:
            if (f.vrsta == Vrsta::Broj) return p.p(f.parametar);
            return f.prazanJeNull ? p.pNull(f.parametar) : QVariant(p.pText(f.parametar));
    }
}

// The bound values of the add and change, the scope columns' after the fields' (a change
// binds none of the kept ones).
Sql::Vezivanja vrednostiSifarniciSifarnik(const Sifarnik& s, const PozivProcedure& p, bool izmena) {
    Sql::Vezivanja v;
    int i = 0;
    for (const Polje* f : s.parametri())
        v.push_back({QStringLiteral("p%1").arg(i++), vrednostSifarniciSifarnik(*f, p)});
    i = 0;
    for (const Okvir& o : s.okviri) {
        const QString ime = QStringLiteral("o%1").arg(i++);
        // The counter has already moved on when a kept column is skipped, so the names still match
        // the UPDATE text. With a kept first column and an ordinary second one, a change binds
        // only o1.
        if (!(izmena && o.stalan)) v.push_back({ime, p.pInt(o.parametar)});
    }
    return v;
}

// Refuses an add or a change (id given) that would repeat the values of a unique rule; a kept
// scope column compares the changed row's own value.
void proveriJedinstvenost(const Sifarnik& s, PozivProcedure& p, const QVariant* id) {
    for (const Jedinstvenost& j : s.jedinstveni) {
        QStringList uslovi;
        Sql::Vezivanja v;
        for (const QString& k : j.kolone) {
            // Numbered by the values bound so far, which keeps the names distinct within one
            // query.
            const QString m = QStringLiteral("u%1").arg(v.size());
            const QString kolona = QStringLiteral("x.") + navedi(k);
            if (const Polje* f = s.polje(k)) {
                uslovi << kolona + QStringLiteral(" = :") + m;
                // Bound through the same conversion as the save, so the comparison sees the value
                // that would be stored. An empty text that becomes Null equals nothing in SQL and
                // never counts as a duplicate.
                v.push_back({m, vrednostSifarniciSifarnik(*f, p)});
                continue;
            }
            for (const Okvir& o : s.okviri) {
                if (o.kolona.compare(k, Qt::CaseInsensitive) != 0) continue;
                // A change leaves a kept scope column alone, so the scope is looked up from the
                // stored row by its id and the parameter is not consulted.
                if (id && o.stalan) {
                    uslovi << kolona + QStringLiteral(" = (SELECT y.%1 FROM %2 y WHERE y.%3 = :%4)")
                                           .arg(navedi(k), navedi(s.tabela), navedi(s.kljuc), m);
                    v.push_back({m, *id});
                } else {
                    uslovi << kolona + QStringLiteral(" = :") + m;
                    v.push_back({m, p.pInt(o.parametar)});
                }
            }
        }
        // Leaves the changed row out of the count. Without this, saving entry 7 with its code
        // unchanged would find entry 7 itself and be refused.
        if (id) {
            uslovi << QStringLiteral("x.") + navedi(s.kljuc) + QStringLiteral(" <> :id");
            v.push_back({QStringLiteral("id"), *id});
        }
        const QString upit = QStringLiteral("SELECT COUNT(*) FROM %1 x WHERE %2")
                                 .arg(navedi(s.tabela), uslovi.join(QStringLiteral(" AND ")));
        if (p.skalar(upit, v).toLongLong() > 0)
            throw Greska(s.procedura(id ? "Izmeni" : "Dodaj"), j.poruka);
    }
}

// "t.A, t.B DESC" of "A, B DESC".
QString redosled(const Sifarnik& s) {
    if (s.redosled.isEmpty()) return QStringLiteral("t.") + navedi(s.kljuc);
    QStringList r;
    // The prefix keeps a column apart from one of the same name in a joined table. The text is
    // split at every comma and is not quoted, so the declaration may hold plain column names with
    // an optional direction, but no expression containing a comma.
    for (const QString& d : s.redosled.split(QLatin1Char(',')))
        r << QStringLiteral("t.") + d.trimmed();
    return r.join(QStringLiteral(", "));
}

// Refuses the delete of an entry that rows of the declared tables still refer to.
void proveriUpotrebu(const Sifarnik& s, PozivProcedure& p, const QVariant& id) {
    for (const Upotreba& u : s.uUpotrebi) {
        // A table without columns is one the database does not have; counting in it would fail the
        // whole delete.
        if (Sql::kolone(p.db(), u.tabela).isEmpty()) continue;
        const int n = p.skalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :id")
                                   .arg(navedi(u.tabela), navedi(u.kolona)),
                               {{QStringLiteral("id"), id}})
                          .toInt();
        // The first table with references decides the message, so the order of `uUpotrebi` matters
        // when several refer to the entry.
        if (n == 0) continue;
        QString poruka = s.porukaUUpotrebi;
        // The count is filled in only where the message has a place for it: "%1" with three
        // referring rows becomes 3.
        if (poruka.contains(QLatin1String("%1"))) poruka = poruka.arg(n);
        throw Greska(s.procedura("Brisi"), poruka);
    }
    if (s.porukaReference.isEmpty()) return;
    // Runs after the declared tables, so their message takes precedence. Here the referring tables
    // come from the database's own references, and the message names the table instead of the
    // count.
    for (const katalog::Referenca& r : katalog::Reference(p.db())) {
        if (r.nadredjena.compare(s.tabela, Qt::CaseInsensitive) != 0) continue;
        const QVariant n = p.skalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :id")
                                        .arg(navedi(r.podredjena), navedi(r.kolona)),
                                    {{QStringLiteral("id"), id}});
        if (n.toLongLong() > 0)
            throw Greska(s.procedura("Brisi"), s.porukaReference.arg(r.podredjena));
    }
}

}  // namespace

// The pointer leads into `polja` and is valid only while the declaration lives and that vector is
// unchanged. An unknown column gives nullptr, which callers have to test.
const Polje* Sifarnik::polje(const QString& kolona) const {
    for (const Polje& p : polja)
        if (p.kolona.compare(kolona, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

// A given `redParametara` both orders and selects: a field it leaves out is neither inserted nor
// updated, and a name that matches no field is passed over silently. The SQL text and the bindings
// both take their numbering from this result.
std::vector<const Polje*> Sifarnik::parametri() const {
    std::vector<const Polje*> r;
    if (redParametara.isEmpty())
        for (const Polje& p : polja) r.push_back(&p);
    else
        for (const QString& k : redParametara)
            if (const Polje* p = polje(k)) r.push_back(p);
    return r;
}

// `tipUSemi` is used word for word. Otherwise a text of `duzina` 70 gives VARCHAR(70), and a
// reference gives INTEGER.
QString Sifarnik::tipKolone(const Polje& p) {
    if (!p.tipUSemi.isEmpty()) return p.tipUSemi;
    switch (tipSifarniciSifarnik(p)) {
        case Tip::Ceo:
            return QStringLiteral("INTEGER");
        case Tip::Realan:
            return QStringLiteral("DOUBLE PRECISION");
        case Tip::Logicki:
            return QStringLiteral("LOGICKI");
        case Tip::Datum:
            return QStringLiteral("DATETIME");
        default:
            return QStringLiteral("VARCHAR(%1)").arg(p.duzina);
    }
}

QString Sifarnik::shema() const {
    // Builds what follows a column's type. A required column with default 1, referring to Drzave
    // by Drz_Id with Kaskadno, gives " NOT NULL DEFAULT 1 REFERENCES Drzave (Drz_Id) ON DELETE
    // CASCADE".
    const auto dodaci = [](bool obavezno, const QString& podrazumevano, const QString& tabela,
                           const QString& kljuc, PriBrisanju pb) {
        QString r;
        if (obavezno) r += QStringLiteral(" NOT NULL");
        if (!podrazumevano.isEmpty()) r += QStringLiteral(" DEFAULT ") + podrazumevano;
        if (tabela.isEmpty()) return r;
        r += QStringLiteral(" REFERENCES ") + tabela;
        // Without a key column SQL takes the primary key of the referenced table. Zabrani adds no
        // clause below, which leaves the database to refuse the delete.
        if (!kljuc.isEmpty()) r += QStringLiteral(" (") + kljuc + QLatin1Char(')');
        if (pb == PriBrisanju::Kaskadno) r += QStringLiteral(" ON DELETE CASCADE");
        if (pb == PriBrisanju::Praznina) r += QStringLiteral(" ON DELETE SET NULL");
        return r;
    };
    QStringList kolone{kljuc + QStringLiteral(" @ID@")};
    for (const Okvir& o : okviri)
        kolone << o.kolona + QStringLiteral(" INTEGER") +
                      dodaci(o.obavezno, o.podrazumevano, o.tabela, {}, PriBrisanju::Zabrani);
    // This local list hides the member of the same name, hence `this->polja` below. A field that a
    // given `sema.red` does not mention gets no column.
    std::vector<const Polje*> polja;
    if (sema.red.isEmpty())
        for (const Polje& p : this->polja) polja.push_back(&p);
    else
        for (const QString& k : sema.red)
            if (const Polje* p = polje(k)) polja.push_back(p);
    for (const Polje* p : polja) {
        const bool veza = p->vrsta == Vrsta::Veza;
        // The reference's table and key are passed on only for Vrsta::Veza; an empty table name
        // makes `dodaci` stop before REFERENCES.
        kolone << (p->kolonaUSemi.isEmpty() ? p->kolona : p->kolonaUSemi) + QLatin1Char(' ') +
                      tipKolone(*p) +
                      dodaci(p->obavezno, p->podrazumevano, veza ? p->veza.tabela : QString(),
                             veza ? p->veza.kljuc : QString(), p->veza.priBrisanju);
    }
    for (const KolonaSeme& k : sema.kolone) kolone << k.ime + QLatin1Char(' ') + k.tip;
    QString r = QStringLiteral("CREATE TABLE %1 (\n    %2\n);")
                    .arg(tabela, kolone.join(QStringLiteral(",\n    ")));
    for (const Indeks& i : sema.indeksi)
        r += QStringLiteral("\nCREATE %1INDEX %2 ON %3 (%4);")
                 .arg(i.jedinstven ? QStringLiteral("UNIQUE ") : QString(), i.ime, tabela,
                      i.kolone.join(QStringLiteral(", ")));
    return r;
}

namespace {
std::vector<const Sifarnik*>& sifarnici() {
    // Created on first use, so it exists whichever declaration is registered first.
    static std::vector<const Sifarnik*> v;
    return v;
}

}  // namespace

const std::vector<const Sifarnik*>& registrovani() { return sifarnici(); }

void registrujProcedure(const Sifarnik& s) {
    // Compared by address, so registering the same declaration again does not list it twice.
    if (std::find(sifarnici().begin(), sifarnici().end(), &s) == sifarnici().end())
        sifarnici().push_back(&s);
    const QString kljuc = navedi(s.kljuc);
    const QString tabela = navedi(s.tabela);
    QString okvir;
    // Two scope columns A and B give " WHERE t.A = :o0 AND t.B = :o1"; with none the list reads
    // the whole table.
    for (int i = 0; i < int(s.okviri.size()); ++i)
        okvir += QStringLiteral(" %1 t.%2 = :o%3")
                     .arg(i == 0 ? QStringLiteral("WHERE") : QStringLiteral("AND"),
                          navedi(s.okviri[size_t(i)].kolona))
                     .arg(i);
    const QString lista =
        izborSifarniciSifarnik(s) + okvir + QStringLiteral(" ORDER BY ") + redosled(s);
    // Looks up by key alone: the scope columns are returned where declared but do not restrict the
    // row.
    const QString vidi =
        izborSifarniciSifarnik(s) + QStringLiteral(" WHERE t.") + kljuc + QStringLiteral(" = :id");
    QStringList kolone, mesta, izmene;
    int i = 0;
    // One pass fills the three lists, so a column and its placeholder stand at the same position
    // in the INSERT and share a name with the UPDATE.
    for (const Polje* f : s.parametri()) {
        const QString m = QStringLiteral(":p%1").arg(i++);
        kolone << navedi(f->kolona);
        mesta << m;
        izmene << navedi(f->kolona) + QStringLiteral(" = ") + m;
    }
    i = 0;
    for (const Okvir& o : s.okviri) {
        const QString m = QStringLiteral(":o%1").arg(i++);
        kolone << navedi(o.kolona);
        mesta << m;
        // A kept scope column is written by the INSERT only, so a change cannot move the entry to
        // another scope.
        if (!o.stalan) izmene << navedi(o.kolona) + QStringLiteral(" = ") + m;
    }
    // RETURNING hands back the key the database assigned, which the add passes on as its output
    // value.
    const QString dodaj = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                              .arg(tabela, kolone.join(QStringLiteral(", ")),
                                   mesta.join(QStringLiteral(", ")), kljuc);
    const QString izmeni = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :id")
                               .arg(tabela, izmene.join(QStringLiteral(", ")), kljuc);
    const QString brisi = QStringLiteral("DELETE FROM %1 WHERE %2 = :id").arg(tabela, kljuc);
    const QString pk = s.parametarKljuca;

    // Only the five standard names respect `svoje`; the names in `imenaListe` and `procedure` are
    // registered regardless.
    const auto registruj = [&s](const QString& ime, Procedura p) {
        if (!s.svoje.contains(ime)) KatalogProcedura::registruj(ime, std::move(p));
    };
    // The SQL text is copied into the lambda because the local strings end with this function,
    // while the declaration is held by reference and must outlive the catalogue.
    const auto izlistaj = [lista, &s](PozivProcedure& p) {
        Sql::Vezivanja v;
        int i = 0;
        for (const Okvir& o : s.okviri)
            v.push_back({QStringLiteral("o%1").arg(i++), p.pInt(o.parametar)});
        p.vratiSkup(p.upit(lista, v));
    };
    registruj(s.procedura("Lista"), izlistaj);
    for (const QString& ime : s.imenaListe) KatalogProcedura::registruj(ime, izlistaj);
    registruj(s.procedura("Vidi"), [vidi, pk](PozivProcedure& p) {
        p.vratiSkup(p.upit(vidi, {{QStringLiteral("id"), p.p(pk)}}));
    });
    registruj(s.procedura("Dodaj"), [dodaj, &s](PozivProcedure& p) {
        // No id is passed, so the check compares against every row and takes scope values from the
        // parameters.
        proveriJedinstvenost(s, p, nullptr);
        p.postaviIzlaz(p.skalar(dodaj, vrednostiSifarniciSifarnik(s, p, false)));
    });
    registruj(s.procedura("Izmeni"), [izmeni, pk, &s](PozivProcedure& p) {
        const QVariant id = p.p(pk);
        proveriJedinstvenost(s, p, &id);
        Sql::Vezivanja v = vrednostiSifarniciSifarnik(s, p, true);
        v.push_back({QStringLiteral("id"), id});
        // A change that meets no row is an error only where the declaration has a message for it;
        // otherwise it ends quietly, as if saved.
        if (p.izvrsi(izmeni, v) == 0 && !s.izmenaBezReda.isEmpty())
            throw Greska(s.procedura("Izmeni"), s.izmenaBezReda);
    });
    registruj(s.procedura("Brisi"), [brisi, pk, &s](PozivProcedure& p) {
        // Has to come before the DELETE: cascading references would otherwise remove the referring
        // rows instead of leading to a refusal.
        proveriUpotrebu(s, p, p.p(pk));
        p.izvrsi(brisi, {{QStringLiteral("id"), p.p(pk)}});
    });
    for (const DodatnaProcedura& d : s.procedure) KatalogProcedura::registruj(d.ime, d.telo);
}

}  // namespace zorel::sifarnici
