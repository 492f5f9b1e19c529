// The engine's own procedures: the posted-to-ledger flag of a document's header and the deletion
// of a document's vouchers.
#include "core/Dijalekt.h"
#include "core/Greska.h"
#include "core/KatalogProcedura.h"
#include "core/Sql.h"
#include "ledger/knjizenje/MapaKnjizenja.h"

namespace zorel::ledger::knjizenje {
namespace {
const QString kIzvor = QStringLiteral("Dokument");
}

void registrujProcedure() {
    // "@DokOznaka", "@Id", "@Vrednost": the table and column come from the fixed code map,
    // checked against the schema and quoted; the id and the value are bound. A header row that
    // does not exist is an error.
    KatalogProcedura::registruj(QStringLiteral("s_Dokument_Fin_Zastavica_Postavi"), [](PozivProcedure& p) {
        const QString kod = p.pText(QStringLiteral("@DokOznaka"));
        const auto m = MapaKnjizenja::nadji(kod);
        if (!m) throw Greska(kIzvor, QStringLiteral("Dokument ") + kod.trimmed() + QStringLiteral(" se ne knji`i."));
        const QString t = Sql::proveriTabelu(p.db(), m->tabela);
        const QString k = Sql::proveriKolonu(p.db(), t, m->kljuc);
        const QString f = Sql::proveriKolonu(p.db(), t, m->proknjizeno);
        const int n = p.izvrsi(QStringLiteral("UPDATE ") + Dijalekt::navedi(t) + QStringLiteral(" SET ") +
                                   Dijalekt::navedi(f) + QStringLiteral(" = :v WHERE ") + Dijalekt::navedi(k) +
                                   QStringLiteral(" = :id"),
                               {{QStringLiteral("v"), p.p(QStringLiteral("@Vrednost")).toBool() ? -1 : 0},
                                {QStringLiteral("id"), p.pInt(QStringLiteral("@Id"))}});
        if (n <= 0) throw Greska(kIzvor, QStringLiteral("Dokument nije prona|en."));
    });

    // "@DokId", "@DokIdent", "@KomId": the firm's vouchers that a document made, with their lines
    // and the lines' link records; the number of vouchers deleted.
    KatalogProcedura::registruj(QStringLiteral("s_Zag_Kn_Brisi_Po_Dokumentu"), [](PozivProcedure& p) {
        const Sql::Vezivanja v{{QStringLiteral("DokId"), p.pInt(QStringLiteral("@DokId"))},
                               {QStringLiteral("DokIdent"), p.pInt(QStringLiteral("@DokIdent"))},
                               {QStringLiteral("KomId"), p.pInt(QStringLiteral("@KomId"))}};
        const QString naloga = QStringLiteral(
            "SELECT Zkn_Id FROM Zag_Kn WHERE Dok_Id = :DokId AND Dok_Ident = :DokIdent AND Kom_Id = :KomId");
        p.izvrsi(QStringLiteral("DELETE FROM Povezi WHERE Skn_Id IN (SELECT Skn_Id FROM Stv_Kn WHERE Zkn_Id IN (") +
                     naloga + QStringLiteral("))"),
                 v);
        p.izvrsi(QStringLiteral("DELETE FROM Stv_Kn WHERE Zkn_Id IN (") + naloga + QStringLiteral(")"), v);
        p.postaviIzlaz(p.izvrsi(
            QStringLiteral("DELETE FROM Zag_Kn WHERE Dok_Id = :DokId AND Dok_Ident = :DokIdent AND Kom_Id = :KomId"), v));
    });
}

}  // namespace zorel::ledger::knjizenje
