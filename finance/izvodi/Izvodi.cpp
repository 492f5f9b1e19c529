#include "finance/izvodi/Izvodi.h"

#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Sesija.h"
#include "data/Sql.h"

namespace zorel::izvodi {

QString upitZaglavlja() {
    return QStringLiteral(
        "SELECT z.*, (SELECT SUM(s.Siz_Duguje) FROM Stv_Izv s WHERE s.Ziz_Id = z.Ziz_Id) AS "
        "Duguje, (SELECT SUM(s.Siz_Potrazuje) FROM Stv_Izv s WHERE s.Ziz_Id = z.Ziz_Id) AS "
        "Potrazuje, b.Pl_Naziv, t.Tr_Broj, v.Val_Naziv, v.Val_Oznaka FROM Zag_Izv z "
        "INNER JOIN Tekuci_Racuni t ON t.Tr_Id = z.Tr_Id "
        "INNER JOIN Pravna_Lica b ON b.Pl_Id = t.Bank_Id "
        "LEFT JOIN Valute v ON v.Val_Id = z.Val_Id WHERE ");
}

void obrisiStavke(const QSqlDatabase& db, const QString& uslov, int id) {
    const Sql::Vezivanja v{{QStringLiteral("Id"), id}};
    Sql::izvrsi(db,
                QStringLiteral("DELETE FROM Uplate WHERE Siz_Id IN (SELECT si.Siz_Id FROM "
                               "Stv_Izv si WHERE ") +
                    uslov + QStringLiteral(")"),
                v);
    Sql::izvrsi(db,
                QStringLiteral("DELETE FROM Stv_Izv WHERE Siz_Id IN (SELECT si.Siz_Id FROM "
                               "Stv_Izv si WHERE ") +
                    uslov + QStringLiteral(")"),
                v);
}

void aktivnost(const QString& tabela, int vrsta, int id) {
    if (id <= 0) return;
    clsKorisnik_BUS().DodajKorisnickuAktivnost(tabela, vrsta, sesija().lngKorId, id, QString());
}

}  // namespace zorel::izvodi
