// The procedures of the partner register.
#include "data/Greska.h"
#include "data/KatalogProcedura.h"

namespace zorel::masterdata::partneri {

void registrujProcedureRegistra() {
    // One partner's code, an empty one as Null; a code longer than the column is refused on both
    // engines alike.
    KatalogProcedura::registruj(QStringLiteral("s_PL_Izmeni_Sifru"), [](PozivProcedure& p) {
        const QString sifra = p.pText(QStringLiteral("@Sifra"));
        if (sifra.size() > 5)
            throw Greska(QStringLiteral("s_PL_Izmeni_Sifru"),
                         QStringLiteral("Sifra ima vise od 5 znakova: ") + sifra);
        p.izvrsi(QStringLiteral("UPDATE Pravna_Lica SET Pl_Sifra = :Sifra WHERE Pl_Id = :PlId"),
                 {{QStringLiteral("Sifra"), sifra.isEmpty() ? QVariant() : QVariant(sifra)},
                  {QStringLiteral("PlId"), p.pInt(QStringLiteral("@PlId"))}});
    });
}

}  // namespace zorel::masterdata::partneri
