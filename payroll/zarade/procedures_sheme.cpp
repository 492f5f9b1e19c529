// The procedures of the payroll scheme (s_Sheme_LD_*). The list goes by order, sub-order and
// id, so each level of the tree shows its elements by their numbers. A delete refuses an element
// with elements below it or with salary rows and takes its payee accounts with it.
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"

namespace zorel::payroll {
namespace {

const QString kIzvorSheme = s("s_Sheme_LD");

const char* const kKoloneSheme =
    "SELECT Sop_Id, COALESCE(Sop_Id_Roditelj, 0) AS Sop_Id_Roditelj, Sop_Red_Br, "
    "Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se, "
    "CASE WHEN COALESCE(Sop_Id_Roditelj, 0) > 0 THEN Sop_Pod_Red_Br ELSE Sop_Red_Br END AS Broj "
    "FROM Shema_Obracuna_Plata ";

Sql::Vezivanja vezivanjaElementa(const PozivProcedure& p) {
    return {{s("Rbr"), p.pInt(QLatin1String("Rbr"))},
            {s("PodRbr"), p.pInt(QLatin1String("PodRbr"))},
            {s("Naziv"), p.pNull(s("@Naziv"))},
            {s("Procenat"), p.pDouble(QLatin1String("Procenat"))},
            {s("Aktivan"), p.pDouble(QLatin1String("Aktivan")) != 0 ? -1 : 0},
            {s("UnosiSe"), p.pDouble(QLatin1String("UnosiSe")) != 0 ? -1 : 0}};
}

bool postojiTabela(const QSqlDatabase& db, const QString& tabela) {
    return !Sql::kolone(db, tabela).isEmpty();
}

}  // namespace

void registrujProcedureSheme() {
    KatalogProcedura::registruj(s("s_Sheme_LD_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QLatin1String(kKoloneSheme) + s("ORDER BY Sop_Red_Br, Sop_Pod_Red_Br, Sop_Id")));
    });
    KatalogProcedura::registruj(s("s_Sheme_LD_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kKoloneSheme) + s("WHERE Sop_Id = :SopId"),
                           {{s("SopId"), p.pInt(QLatin1String("SopId"))}}));
    });
    KatalogProcedura::registruj(s("s_Sheme_LD_Dodaj"), [](PozivProcedure& p) {
        Sql::Vezivanja v = vezivanjaElementa(p);
        v.push_back({s("Roditelj"), p.pInt(QLatin1String("SopIdRoditelj"))});
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, "
              "Sop_Naziv, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) VALUES (:Roditelj, :Rbr, "
              ":PodRbr, :Naziv, :Procenat, :Aktivan, :UnosiSe) RETURNING Sop_Id"),
            v));
    });
    KatalogProcedura::registruj(s("s_Sheme_LD_Izmeni"), [](PozivProcedure& p) {
        Sql::Vezivanja v = vezivanjaElementa(p);
        v.push_back({s("SopId"), p.pInt(QLatin1String("SopId"))});
        p.izvrsi(s("UPDATE Shema_Obracuna_Plata SET Sop_Red_Br = :Rbr, Sop_Pod_Red_Br = :PodRbr, "
                   "Sop_Naziv = :Naziv, Sop_Procenat = :Procenat, Sop_Aktivan = :Aktivan, "
                   "Sop_Unosi_Se = :UnosiSe WHERE Sop_Id = :SopId"),
                 v);
    });
    KatalogProcedura::registruj(s("s_Sheme_LD_Brisi"), [](PozivProcedure& p) {
        const Sql::Vezivanja id{{s("SopId"), p.pInt(QLatin1String("SopId"))}};
        if (p.skalar(s("SELECT COUNT(*) FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = "
                       ":SopId"),
                     id)
                .toInt() > 0)
            throw Greska(kIzvorSheme, s("Element sheme ima podelemente, ne mo`e se obrisati."));
        if (postojiTabela(p.db(), s("Stavke_Plata")) &&
            p.skalar(s("SELECT COUNT(*) FROM Stavke_Plata WHERE Sop_Id = :SopId"), id).toInt() > 0)
            throw Greska(kIzvorSheme,
                         s("Element sheme ima obra~unate plate, ne mo`e se obrisati."));
        p.izvrsi(s("DELETE FROM Uplatni_Tekuci_Racuni WHERE Sop_Id = :SopId"), id);
        p.izvrsi(s("DELETE FROM Shema_Obracuna_Plata WHERE Sop_Id = :SopId"), id);
    });
    KatalogProcedura::registruj(s("s_Sheme_LD_Daj_Id_Po_Elementu"), [](PozivProcedure& p) {
        const QVariant id =
            p.skalar(s("SELECT MIN(Sop_Id) FROM Shema_Obracuna_Plata WHERE Sop_Element = :Element"),
                     {{s("Element"), p.pText(QLatin1String("Element"))}});
        p.postaviIzlaz(id.isNull() ? 0 : id.toInt());
    });
}

}  // namespace zorel::payroll
