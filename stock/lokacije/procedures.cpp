#include "stock/lokacije/procedures.h"

#include "core/Dijalekt.h"
#include "core/KatalogProcedura.h"
#include "core/Sql.h"

#include <algorithm>
#include <vector>

namespace zorel::stock::lokacije {
namespace {

// The names a location list carries from the tables it links to. A table or column that is not
// in the database yet gives Null.
struct Naziv {
    QStringList kolone;  // the columns the expression reads
    QString izraz;
    QString ime;
};
struct Veza {
    QString tabela;
    QString kljuc;
    std::vector<Naziv> nazivi;
};

QString izbor(const QSqlDatabase& db, QStringList& spojevi) {
    static const std::vector<Veza> kVeze = {
        {QStringLiteral("Pravna_Lica"),
         QStringLiteral("Pl_Id"),
         {{{QStringLiteral("Pl_Sifra")},
           QStringLiteral("Pravna_Lica.Pl_Sifra"),
           QStringLiteral("Pl_Sifra")},
          {{QStringLiteral("Pl_Stara_Sifra")},
           QStringLiteral("Pravna_Lica.Pl_Stara_Sifra"),
           QStringLiteral("Pl_Stara_Sifra")},
          {{QStringLiteral("Pl_Naziv")},
           QStringLiteral("Pravna_Lica.Pl_Naziv"),
           QStringLiteral("Pl_Naziv")}}},
        {QStringLiteral("Fizicka_Lica"),
         QStringLiteral("Fl_Id"),
         {{{QStringLiteral("Fl_Prezime"), QStringLiteral("Fl_Ime")},
           QStringLiteral("Fizicka_Lica.Fl_Prezime || ' ' || Fizicka_Lica.Fl_Ime"),
           QStringLiteral("Fl_Naziv")}}},
        {QStringLiteral("Organizacione_Jedinice"),
         QStringLiteral("Oj_Id"),
         {{{QStringLiteral("Oj_Naziv")},
           QStringLiteral("Organizacione_Jedinice.Oj_Naziv"),
           QStringLiteral("Oj_Naziv")}}},
        {QStringLiteral("Mesta"),
         QStringLiteral("Mes_Id"),
         {{{QStringLiteral("Mes_Naziv")},
           QStringLiteral("Mesta.Mes_Naziv"),
           QStringLiteral("Mes_Naziv")},
          {{QStringLiteral("Mes_Oznaka")},
           QStringLiteral("Mesta.Mes_Oznaka"),
           QStringLiteral("Mes_Oznaka")}}},
    };
    QStringList izrazi{QStringLiteral("Zag_Lag.*")};
    for (const Veza& v : kVeze) {
        const QStringList postoje = Sql::kolone(db, v.tabela);
        const auto ima = [&](const QString& k) { return postoje.contains(k, Qt::CaseInsensitive); };
        const bool spojena = ima(v.kljuc);
        if (spojena)
            spojevi << QStringLiteral(" LEFT JOIN %1 ON %1.%2 = Zag_Lag.%2").arg(v.tabela, v.kljuc);
        for (const Naziv& n : v.nazivi) {
            const bool cita = spojena && std::all_of(n.kolone.begin(), n.kolone.end(), ima);
            izrazi << (cita ? n.izraz : QStringLiteral("NULL")) + QStringLiteral(" AS ") + n.ime;
        }
    }
    return izrazi.join(QStringLiteral(", "));
}

}  // namespace

void registrujProcedure() {
    // The locations of the firm @KomId, or of every firm with @SveFirme; only those named
    // @Naziv (letter case ignored) when it is given; without @ZlgIdIzuzet when it is above 0.
    KatalogProcedura::registruj(QStringLiteral("s_Zag_Lag_Lista"), [](PozivProcedure& p) {
        QStringList spojevi;
        const QString kolone = izbor(p.db(), spojevi);
        QStringList uslovi;
        Sql::Vezivanja v;
        if (!p.p(QStringLiteral("@SveFirme")).toBool()) {
            uslovi << QStringLiteral("Zag_Lag.Kom_Id = :kom");
            v.push_back({QStringLiteral("kom"), p.pInt(QStringLiteral("@KomId"))});
        }
        const QString naziv = p.pText(QStringLiteral("@Naziv"));
        if (!naziv.isEmpty()) {
            uslovi << QStringLiteral("Zag_Lag.Zlg_Naziv ") +
                          Dijalekt::likeBezVelicine(Dijalekt::motor(p.db())) +
                          QStringLiteral(" :naziv ESCAPE '\\'");
            v.push_back({QStringLiteral("naziv"), Dijalekt::escapeLike(naziv)});
        }
        if (const int izuzet = p.pInt(QStringLiteral("@ZlgIdIzuzet")); izuzet > 0) {
            uslovi << QStringLiteral("Zag_Lag.Zlg_Id <> :izuzet");
            v.push_back({QStringLiteral("izuzet"), izuzet});
        }
        QString sql = QStringLiteral("SELECT ") + kolone + QStringLiteral(" FROM Zag_Lag") +
                      spojevi.join(QString());
        if (!uslovi.isEmpty())
            sql += QStringLiteral(" WHERE ") + uslovi.join(QStringLiteral(" AND "));
        sql += QStringLiteral(" ORDER BY Zag_Lag.Zlg_Red_Br, Zag_Lag.Zlg_Id");
        p.vratiSkup(p.upit(sql, v));
    });
}

}  // namespace zorel::stock::lokacije
