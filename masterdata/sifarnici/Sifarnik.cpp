#include "masterdata/sifarnici/Sifarnik.h"

#include "data/Dijalekt.h"
#include "data/KatalogProcedura.h"

namespace zorel::sifarnici {
namespace {

using Dijalekt::navedi;

QString kljucVeze(const Polje& p) { return p.veza.kljuc.isEmpty() ? p.kolona : p.veza.kljuc; }

// "SELECT t.key, t.fields..., r0.name ... FROM table t LEFT JOIN ... " of the list and the view.
QString izbor(const Sifarnik& s) {
    QStringList kolone{QStringLiteral("t.") + navedi(s.kljuc)};
    QString spojevi;
    int r = 0;
    for (const Polje& p : s.polja) {
        kolone << QStringLiteral("t.") + navedi(p.kolona);
        if (p.vrsta != Vrsta::Veza) continue;
        const QString a = QStringLiteral("r%1").arg(r++);
        kolone << a + QLatin1Char('.') + navedi(p.veza.kolonaNaziva);
        spojevi += QStringLiteral(" LEFT JOIN %1 %2 ON %2.%3 = t.%4")
                       .arg(navedi(p.veza.tabela), a, navedi(kljucVeze(p)), navedi(p.kolona));
    }
    for (const QString& k : s.ostaleKolone) kolone << QStringLiteral("t.") + navedi(k);
    return QStringLiteral("SELECT %1 FROM %2 t%3")
        .arg(kolone.join(QStringLiteral(", ")), navedi(s.tabela), spojevi);
}

// The bound values of the add and change: empty texts and ids of 0 become Null.
Sql::Vezivanja vrednosti(const Sifarnik& s, const PozivProcedure& p) {
    Sql::Vezivanja v;
    int i = 0;
    for (const Polje* f : s.parametri())
        v.push_back({QStringLiteral("p%1").arg(i++),
                     f->vrsta == Vrsta::Broj ? p.p(f->parametar) : p.pNull(f->parametar)});
    return v;
}

}  // namespace

const Polje* Sifarnik::polje(const QString& kolona) const {
    for (const Polje& p : polja)
        if (p.kolona.compare(kolona, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

std::vector<const Polje*> Sifarnik::parametri() const {
    std::vector<const Polje*> r;
    if (redParametara.isEmpty())
        for (const Polje& p : polja) r.push_back(&p);
    else
        for (const QString& k : redParametara)
            if (const Polje* p = polje(k)) r.push_back(p);
    return r;
}

void registrujProcedure(const Sifarnik& s) {
    const QString kljuc = navedi(s.kljuc);
    const QString tabela = navedi(s.tabela);
    const QString lista = izbor(s) + QStringLiteral(" ORDER BY t.") + kljuc;
    const QString vidi = izbor(s) + QStringLiteral(" WHERE t.") + kljuc + QStringLiteral(" = :id");
    QStringList kolone, mesta, izmene;
    int i = 0;
    for (const Polje* f : s.parametri()) {
        const QString m = QStringLiteral(":p%1").arg(i++);
        kolone << navedi(f->kolona);
        mesta << m;
        izmene << navedi(f->kolona) + QStringLiteral(" = ") + m;
    }
    const QString dodaj = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                              .arg(tabela, kolone.join(QStringLiteral(", ")),
                                   mesta.join(QStringLiteral(", ")), kljuc);
    const QString izmeni = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :id")
                               .arg(tabela, izmene.join(QStringLiteral(", ")), kljuc);
    const QString brisi = QStringLiteral("DELETE FROM %1 WHERE %2 = :id").arg(tabela, kljuc);
    const QString pk = s.parametarKljuca;

    const auto registruj = [&s](const QString& ime, Procedura p) {
        if (!s.svoje.contains(ime)) KatalogProcedura::registruj(ime, std::move(p));
    };
    registruj(s.procedura("Lista"), [lista](PozivProcedure& p) { p.vratiSkup(p.upit(lista)); });
    registruj(s.procedura("Vidi"), [vidi, pk](PozivProcedure& p) {
        p.vratiSkup(p.upit(vidi, {{QStringLiteral("id"), p.p(pk)}}));
    });
    registruj(s.procedura("Dodaj"),
              [dodaj, &s](PozivProcedure& p) { p.postaviIzlaz(p.skalar(dodaj, vrednosti(s, p))); });
    registruj(s.procedura("Izmeni"), [izmeni, pk, &s](PozivProcedure& p) {
        Sql::Vezivanja v = vrednosti(s, p);
        v.push_back({QStringLiteral("id"), p.p(pk)});
        p.izvrsi(izmeni, v);
    });
    registruj(s.procedura("Brisi"), [brisi, pk](PozivProcedure& p) {
        p.izvrsi(brisi, {{QStringLiteral("id"), p.p(pk)}});
    });
}

}  // namespace zorel::sifarnici
