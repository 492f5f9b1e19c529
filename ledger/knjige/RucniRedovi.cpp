/*
 * Builds the SQL for the hand-entered rows of a table from its name and column prefix, and
 * registers four procedures that run it. parametri is the calling side: it packs one row's values
 * under the parameter names that the registered procedures read back. Both sides have to agree on
 * those names, so a new column needs a change in parametri as well as in the lists of
 * registrujProcedure.
 */
#include "ledger/knjige/RucniRedovi.h"

#include "core/Parametri.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"

namespace zorel::rucniRedovi {

modOpsti::ListaParametara parametri(int lngZlgId, int lngRedBr, const QDateTime& dtDatum,
                                    const QString& strOpis, double dblZaduzenje,
                                    double dblRazduzenje, const QDateTime& dtDatumUplate,
                                    double dblIznosUplate) {
    using namespace zorel::parametri;
    return {ceo("@ZlgId", lngZlgId),
            ceo("@RedBR", lngRedBr),
            datum("@Datum", dtDatum),
            tekst("@Opis", 500, strOpis),
            broj("@Zaduzenje", dblZaduzenje),
            broj("@Razduzenje", dblRazduzenje),
            datum("@DatumUplate", dtDatumUplate),
            broj("@IznosUplate", dblIznosUplate)};
}

// With the prefix "Tk" the key column becomes Tk_Id, its parameter TkId and the number column
// Tk_Red_Br. Table and prefix are joined into the SQL as text, not bound, so they have to be plain
// identifiers.
void registrujProcedure(const Tabela& t) {
    const QString tabela = QLatin1String(t.tabela), p = QLatin1String(t.prefiks);
    const QString id = p + QStringLiteral("_Id"), parametarId = p + QStringLiteral("Id");
    // The columns and the parameters of a row, in the procedures' order.
    const QStringList kolone{QStringLiteral("Zlg_Id"),
                             p + QStringLiteral("_Red_Br"),
                             p + QStringLiteral("_Datum"),
                             p + QStringLiteral("_Opis"),
                             p + QStringLiteral("_Zaduzenje"),
                             p + QStringLiteral("_Razduzenje"),
                             p + QStringLiteral("_Datum_Uplate"),
                             p + QStringLiteral("_Iznos_Uplate")};
    // Runs parallel to kolone: entry i names the placeholder for column i. A shorter list would be
    // read past its end in the loop below.
    const QStringList imena{QStringLiteral("ZlgId"),       QStringLiteral("RedBR"),
                            QStringLiteral("Datum"),       QStringLiteral("Opis"),
                            QStringLiteral("Zaduzenje"),   QStringLiteral("Razduzenje"),
                            QStringLiteral("DatumUplate"), QStringLiteral("IznosUplate")};
    // Reads the values from the call under the same names as in imena, so that each placeholder in
    // the INSERT and UPDATE finds its binding.
    const auto red = [](const PozivProcedure& poziv) -> Sql::Vezivanja {
        using namespace ParametriProcedure;
        return {ceo(poziv, "ZlgId"),         ceo(poziv, "RedBR"),       datum(poziv, "Datum"),
                tekst(poziv, "Opis", 500),   broj(poziv, "Zaduzenje"),  broj(poziv, "Razduzenje"),
                datum(poziv, "DatumUplate"), broj(poziv, "IznosUplate")};
    };
    // The key is bound apart from the row, because adding has no id yet while deleting and reading
    // need nothing else.
    const auto kljuc = [parametarId](const PozivProcedure& poziv) {
        return Sql::Vez(parametarId, poziv.pInt(parametarId));
    };
    QStringList vrednosti, postavi;
    // For the second column with prefix "Tk" this yields ":RedBR" for the INSERT and "Tk_Red_Br =
    // :RedBR" for the UPDATE.
    for (qsizetype i = 0; i < kolone.size(); ++i) {
        vrednosti << QLatin1Char(':') + imena[i];
        postavi << kolone[i] + QStringLiteral(" = :") + imena[i];
    }
    const QString uslov = QStringLiteral(" WHERE ") + id + QStringLiteral(" = :") + parametarId;
    // RETURNING hands back the new row's id, which the add procedure reads as a scalar and sets as
    // its output.
    const QString dodaj = QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") +
                          kolone.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                          vrednosti.join(QStringLiteral(", ")) + QStringLiteral(") RETURNING ") +
                          id;
    const QString izmeni = QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") +
                           postavi.join(QStringLiteral(", ")) + uslov;
    const QString brisi = QStringLiteral("DELETE FROM ") + tabela + uslov;
    QStringList citaj{QStringLiteral("t.") + id, QStringLiteral("t.Zlg_Id"),
                      QStringLiteral("z.Zlg_Naziv")};
    // Starts at 1 because Zlg_Id, the first column, is already in the list above.
    for (qsizetype i = 1; i < kolone.size(); ++i) citaj << QStringLiteral("t.") + kolone[i];
    // The LEFT JOIN keeps a row readable when its store is not found in Zag_Lag; Zlg_Naziv is then
    // null.
    const QString vidi = QStringLiteral("SELECT ") + citaj.join(QStringLiteral(", ")) +
                         QStringLiteral(" FROM ") + tabela +
                         QStringLiteral(" t LEFT JOIN Zag_Lag z ON z.Zlg_Id = t.Zlg_Id WHERE t.") +
                         id + QStringLiteral(" = :") + parametarId;
    // The four handlers capture by value, since they run long after this function has returned and
    // its strings are gone.
    KatalogProcedura::registruj(QLatin1String(t.dodaj), [=](PozivProcedure& poziv) {
        poziv.postaviIzlaz(poziv.skalar(dodaj, red(poziv)));
    });
    KatalogProcedura::registruj(QLatin1String(t.izmeni), [=](PozivProcedure& poziv) {
        // The UPDATE needs the row's values and the key together: the values fill SET, the key
        // fills WHERE.
        poziv.postaviIzlaz(poziv.izvrsi(izmeni, red(poziv) + Sql::Vezivanja{kljuc(poziv)}));
    });
    KatalogProcedura::registruj(QLatin1String(t.brisi), [=](PozivProcedure& poziv) {
        poziv.postaviIzlaz(poziv.izvrsi(brisi, {kljuc(poziv)}));
    });
    KatalogProcedura::registruj(QLatin1String(t.vidi), [=](PozivProcedure& poziv) {
        poziv.vratiSkup(poziv.upit(vidi, {kljuc(poziv)}));
    });
}

}  // namespace zorel::rucniRedovi
