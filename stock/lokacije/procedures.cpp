#include "stock/lokacije/procedures.h"

#include "core/Dijalekt.h"
#include "core/KatalogProcedura.h"
#include "core/Sql.h"

namespace zorel::stock::lokacije {
namespace {

// The names a location list carries from the tables it links to.
const QString kIzbor = QStringLiteral(
    "SELECT Zag_Lag.*, Pravna_Lica.Pl_Sifra AS Pl_Sifra, Pravna_Lica.Pl_Stara_Sifra AS Pl_Stara_Sifra, "
    "Pravna_Lica.Pl_Naziv AS Pl_Naziv, "
    "Fizicka_Lica.Fl_Prezime || ' ' || Fizicka_Lica.Fl_Ime AS Fl_Naziv, "
    "Organizacione_Jedinice.Oj_Naziv AS Oj_Naziv, Mesta.Mes_Naziv AS Mes_Naziv, "
    "Mesta.Mes_Oznaka AS Mes_Oznaka "
    "FROM Zag_Lag "
    "LEFT JOIN Pravna_Lica ON Pravna_Lica.Pl_Id = Zag_Lag.Pl_Id "
    "LEFT JOIN Fizicka_Lica ON Fizicka_Lica.Fl_Id = Zag_Lag.Fl_Id "
    "LEFT JOIN Organizacione_Jedinice ON Organizacione_Jedinice.Oj_Id = Zag_Lag.Oj_Id "
    "LEFT JOIN Mesta ON Mesta.Mes_Id = Zag_Lag.Mes_Id");

}  // namespace

void registrujProcedure() {
    // The locations of the firm @KomId, or of every firm with @SveFirme; only those named
    // @Naziv (letter case ignored) when it is given; without @ZlgIdIzuzet when it is above 0.
    KatalogProcedura::registruj(QStringLiteral("s_Zag_Lag_Lista"), [](PozivProcedure& p) {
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
        QString sql = kIzbor;
        if (!uslovi.isEmpty())
            sql += QStringLiteral(" WHERE ") + uslovi.join(QStringLiteral(" AND "));
        sql += QStringLiteral(" ORDER BY Zag_Lag.Zlg_Red_Br, Zag_Lag.Zlg_Id");
        p.vratiSkup(p.upit(sql, v));
    });
}

}  // namespace zorel::stock::lokacije
