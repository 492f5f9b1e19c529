#include "stock/lager/ProdajaLager.h"

#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"

namespace zorel::ProdajaLager {
namespace {

QString s(const char* t) { return QString::fromLatin1(t); }

using Vrsta = IzvoriKartice::Vrsta;

}  // namespace

QStringList Kodovi(Vrsta vrsta) {
    QStringList r;
    for (const QString& k : IzvoriKartice::kodovi())
        if (const IzvoriKartice::Izvor* i = IzvoriKartice::nadji(k); i && i->vrsta == vrsta)
            r << k;
    return r;
}

void registrujProcedure() {
    KatalogProcedura::registruj(s("s_Prodaja_Lager"), [](PozivProcedure& p) {
        const QDate od = p.pDatum(s("@Od")).date();
        const QDate doDana = p.pDatum(s("@Do")).date();
        Sql::Vezivanja v{{s("kom"), sesija().lngKomId},
                         {s("ps"), s("PS")},
                         {s("pocetak"), QDateTime(QDate(od.year(), 1, 1), QTime(0, 0))},
                         {s("sledeca"), QDateTime(QDate(od.year() + 1, 1, 1), QTime(0, 0))},
                         {s("od"), QDateTime(od, QTime(0, 0))},
                         {s("kraj"), QDateTime(doDana.addDays(1), QTime(0, 0))}};
        // The codes of a kind as bound values; a kind without codes matches nothing.
        const auto uVrsti = [&](Vrsta vrsta, const char* prefiks) -> QString {
            QStringList imena;
            int i = 0;
            for (const QString& k : Kodovi(vrsta)) {
                const QString ime = QLatin1String(prefiks) + QString::number(++i);
                imena << QLatin1Char(':') + ime;
                v.push_back({ime, k});
            }
            return imena.isEmpty() ? s("1 = 0")
                                   : s("COALESCE(k.Dnev_Dok, '') IN (") + imena.join(s(", ")) + QLatin1Char(')');
        };
        const QString proizvodnja = uVrsti(Vrsta::Proizvodnja, "pr");
        const QString popis = uVrsti(Vrsta::Popis, "po");
        const QString prenos = uVrsti(Vrsta::Prenos, "pn");
        const QString izdavanje = uVrsti(Vrsta::Izdavanje, "iz");
        const QString neto = s("(COALESCE(k.Kol_Ul, 0) - COALESCE(k.Kol_Izl, 0))");
        const QString donos = s("(COALESCE(k.Dnev_Dok, '') = :ps OR k.Datum < :od)");
        const auto kolona = [&](const QString& uslov, const char* ime, bool izlaz = false) -> QString {
            return s("SUM(CASE WHEN NOT ") + donos + s(" AND ") + uslov + s(" THEN ") +
                   (izlaz ? s("-") : QString()) + neto + s(" ELSE 0 END) AS ") +
                   QLatin1String(ime);
        };
        const QString ulaz = s("NOT (") + proizvodnja + s(") AND NOT (") + popis +
                             s(") AND NOT (") + prenos + s(") AND NOT (") + izdavanje + s(")");
        const QString sql =
            s("SELECT r.Rob_Id, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_Sifra_Dob, r.Rob_Naziv, "
              "g.Grp_Naziv, j.Jm_Oznaka, a.Donos, a.Ulaz, a.Proizvodnja, a.Popis, a.Prenosi, "
              "a.Izlaz, a.Donos + a.Ulaz + a.Proizvodnja + a.Popis + a.Prenosi - a.Izlaz AS "
              "Stanje, r.Rob_Cena AS Cena FROM (SELECT k.Rob_Id, SUM(CASE WHEN ") +
            donos + s(" THEN ") + neto + s(" ELSE 0 END) AS Donos, ") + kolona(ulaz, "Ulaz") +
            s(", ") + kolona(proizvodnja, "Proizvodnja") + s(", ") + kolona(popis, "Popis") +
            s(", ") + kolona(prenos, "Prenosi") + s(", ") + kolona(izdavanje, "Izlaz", true) +
            s(" FROM Q_Kartica k JOIN Zag_Lag z ON z.Zlg_Id = k.Zlg_Id WHERE z.Kom_Id = :kom "
              "AND k.Datum >= :pocetak AND k.Datum < :kraj AND (COALESCE(k.Dnev_Dok, '') <> :ps OR "
              "k.Datum < :sledeca) GROUP BY k.Rob_Id) a JOIN Roba r ON r.Rob_Id = a.Rob_Id LEFT JOIN "
              "Grupe_Roba g ON g.Grp_Id = r.Grp_Id LEFT JOIN Jedinice_Mere j ON j.Jm_Id = "
              "r.Jm_Id ORDER BY r.Rob_Sifra, r.Rob_Id");
        p.vratiSkup(p.upit(sql, v));
    });
}

}  // namespace zorel::ProdajaLager
