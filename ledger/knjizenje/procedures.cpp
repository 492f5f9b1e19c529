// The engine's own procedures: the posted-to-ledger flag of a document's header, the deletion
// of a document's vouchers and the narrow reads a posting makes.
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "ledger/knjizenje/FinansijskiMotor.h"
#include "ledger/knjizenje/MapaKnjizenja.h"
#include "ledger/nalozi/Numeracija.h"

#include <algorithm>

namespace zorel::ledger::knjizenje {
namespace {
const QString kIzvorKnjizenjeProcedures = QStringLiteral("Dokument");
}

void registrujProcedure() {
    // The document type of a code as a posting needs it, in one read: the type of that code
    // (codes are unique), its name and header table.
    KatalogProcedura::registruj(
        QStringLiteral("s_Dokument_Tip_Za_Knjizenje"), [](PozivProcedure& p) {
            p.vratiSkup(
                p.upit(QStringLiteral("SELECT Dok_Id, Dok_Naziv, Dok_Tabela FROM Dokument "
                                      "WHERE Dok_Oznaka = :Oznaka"),
                       {{QStringLiteral("Oznaka"), p.pText(QStringLiteral("@Oznaka")).left(5)}}));
        });
    // "@Oznaka", "@KomId": the document type of the code with the firm's scheme of it as a
    // posting walks it, in one read: the type (Dok_Id, Dok_Naziv, Dok_Tabela) and the scheme
    // header's id on every row, then its lines in Sh_Id order with only the columns the walk
    // reads, a line once for each account linked to its account (Kon_Id_Vezan, Vk_Ista_Strana
    // in Vk_Id order, as s_Konta_Vezana_Lista lists them; empty when it has none). No scheme
    // header: one row with an empty Zh_Id; a header without lines: one row with an empty Sh_Id;
    // no type: no row. The code (unique) is read directly; the element's name is joined by its
    // key (a subquery per line runs in twice the time of the join on PostgreSQL's kept plan).
    KatalogProcedura::registruj(QStringLiteral("s_Sema_Za_Knjizenje"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QStringLiteral(
                "SELECT d.Dok_Id, d.Dok_Naziv, d.Dok_Tabela, z.Zh_Id, s.Sh_Id, ke.Ke_Naziv, "
                "s.Kon_Id, s.Sh_Dugovna, s.Sh_Potrazna, s.Sh_Predznak, s.Sh_Pl, s.Sh_Povezano_PL, "
                "s.Tur_Id, s.Tr_Id, s.Por_Id, s.Zlg_Id, s.Trac_Id, s.Vbp_Id, s.Rob_Id, "
                "vk.Kon_Id_Vezan, vk.Vk_Ista_Strana "
                "FROM Dokument d "
                "LEFT JOIN Zag_Sh z ON z.Dok_Id = d.Dok_Id AND z.Kom_Id = :KomId "
                "LEFT JOIN Stv_Sh s ON s.Zh_Id = z.Zh_Id "
                "LEFT JOIN Knjizni_Elementi ke ON ke.Ke_Id = s.Ke_Id "
                "LEFT JOIN Konta_Vezana vk ON vk.Kon_Id = s.Kon_Id "
                "WHERE d.Dok_Oznaka = :Oznaka ORDER BY s.Sh_Id, vk.Vk_Id"),
            {{QStringLiteral("KomId"), p.pInt(QStringLiteral("@KomId"))},
             {QStringLiteral("Oznaka"), p.pText(QStringLiteral("@Oznaka")).left(5)}}));
    });
    // Only the partner's related-party flag, which decides where its lines go.
    KatalogProcedura::registruj(QStringLiteral("s_Pravna_Lica_Povezano_PL"), [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QStringLiteral("SELECT Pl_Povezano_PL FROM Pravna_Lica WHERE Pl_Id = :PlId"),
                   {{QStringLiteral("PlId"), p.pInt(QStringLiteral("@PlId"))}}));
    });
    // "@DokOznaka", "@Id", "@Vrednost": the table and column come from the fixed code map,
    // checked against the schema and quoted; the id and the value are bound. Only a flag that
    // differs is written, under the row's lock: the output is 1 when it was changed, 0 when it
    // already had the value (another workstation came first). A header row that does not exist
    // is an error. "@ZakljucajNumeraciju": a flag that changed also takes the lock of the
    // current year's voucher numbers in the same statement, after the row's (PostgreSQL, in a
    // transaction; as NumeracijaNaloga::Zakljucaj), one round trip less before the voucher.
    KatalogProcedura::registruj(
        QStringLiteral("s_Dokument_Fin_Zastavica_Postavi"), [](PozivProcedure& p) {
            const QString kod = p.pText(QStringLiteral("@DokOznaka"));
            const auto m = MapaKnjizenja::nadji(kod);
            if (!m)
                throw Greska(
                    kIzvorKnjizenjeProcedures,
                    QStringLiteral("Dokument ") + kod.trimmed() + QStringLiteral(" se ne knji`i."));
            const QString t = Sql::proveriTabelu(p.db(), m->tabela);
            const QString k = Sql::proveriKolonu(p.db(), t, m->kljuc);
            const QString f = Sql::proveriKolonu(p.db(), t, m->proknjizeno);
            const bool v = p.p(QStringLiteral("@Vrednost")).toBool();
            const Sql::Vezivanja id{{QStringLiteral("id"), p.pInt(QStringLiteral("@Id"))}};
            Sql::Vezivanja vez = id;
            vez.push_back({QStringLiteral("v"), v ? -1 : 0});
            const QString tabela = Dijalekt::navedi(t), kljuc = Dijalekt::navedi(k),
                          flag = Dijalekt::navedi(f);
            const QString izmena = QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") +
                                   flag + QStringLiteral(" = :v WHERE ") + kljuc +
                                   QStringLiteral(" = :id AND COALESCE(") + flag +
                                   (v ? QStringLiteral(", 0) = 0") : QStringLiteral(", 0) <> 0"));
            const QString zakljucaj = p.p(QStringLiteral("@ZakljucajNumeraciju")).toBool()
                                          ? NumeracijaNaloga::ZakljucajGodinuUIzrazu()
                                          : QString();
            const int n =
                zakljucaj.isEmpty()
                    ? p.izvrsi(izmena, vez)
                    : p.upit(izmena + QStringLiteral(" RETURNING ") + zakljucaj, vez).RecordCount();
            if (n <= 0 && p.skalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabela +
                                       QStringLiteral(" WHERE ") + kljuc + QStringLiteral(" = :id"),
                                   id)
                                  .toLongLong() == 0)
                throw Greska(kIzvorKnjizenjeProcedures, QStringLiteral("Dokument nije prona|en."));
            p.postaviIzlaz(n > 0 ? 1 : 0);
        });

    // "@DokId", "@DokIdent", "@SknIds": marks the lines (ids separated by commas) that the
    // document's posting added to a voucher it did not make.
    KatalogProcedura::registruj(QStringLiteral("s_Stv_Kn_Dokument_Postavi"), [](PozivProcedure& p) {
        const QStringList ids =
            p.pText(QStringLiteral("@SknIds")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        constexpr int kDeo = 200;
        for (int od = 0; od < ids.size(); od += kDeo) {
            Sql::Vezivanja v{{QStringLiteral("DokId"), p.pInt(QStringLiteral("@DokId"))},
                             {QStringLiteral("DokIdent"), p.pInt(QStringLiteral("@DokIdent"))}};
            QStringList imena;
            for (int i = od; i < std::min<int>(od + kDeo, ids.size()); ++i) {
                const QString ime = QStringLiteral("s%1").arg(i - od);
                imena << QLatin1Char(':') + ime;
                v.push_back({ime, ids[i].trimmed().toInt()});
            }
            p.izvrsi(QStringLiteral("UPDATE Stv_Kn SET Skn_Dok_Id = :DokId, Skn_Dok_Ident = "
                                    ":DokIdent WHERE Skn_Id IN (") +
                         imena.join(QStringLiteral(", ")) + QStringLiteral(")"),
                     v);
        }
    });

    // "@DokId", "@DokIdent", "@KomId": the firm's vouchers that a document made, with their lines
    // and the lines' link records, and the lines it added to the firm's other vouchers; the
    // number of vouchers deleted.
    KatalogProcedura::registruj(QStringLiteral("s_Zag_Kn_Brisi_Po_Dokumentu"), [](PozivProcedure&
                                                                                      p) {
        const Sql::Vezivanja v{{QStringLiteral("DokId"), p.pInt(QStringLiteral("@DokId"))},
                               {QStringLiteral("DokIdent"), p.pInt(QStringLiteral("@DokIdent"))},
                               {QStringLiteral("KomId"), p.pInt(QStringLiteral("@KomId"))}};
        const QString naloga = QStringLiteral(
            "SELECT Zkn_Id FROM Zag_Kn WHERE Dok_Id = :DokId AND Dok_Ident = :DokIdent AND Kom_Id "
            "= :KomId");
        const QString dodate = QStringLiteral(
            "SELECT Skn_Id FROM Stv_Kn WHERE Skn_Dok_Id = :DokId AND Skn_Dok_Ident = :DokIdent AND "
            "Zkn_Id IN "
            "(SELECT Zkn_Id FROM Zag_Kn WHERE Kom_Id = :KomId)");
        p.izvrsi(
            QStringLiteral("DELETE FROM Povezi WHERE Skn_Id IN (") + dodate + QStringLiteral(")"),
            v);
        p.izvrsi(
            QStringLiteral("DELETE FROM Stv_Kn WHERE Skn_Id IN (") + dodate + QStringLiteral(")"),
            v);
        p.izvrsi(
            QStringLiteral(
                "DELETE FROM Povezi WHERE Skn_Id IN (SELECT Skn_Id FROM Stv_Kn WHERE Zkn_Id IN (") +
                naloga + QStringLiteral("))"),
            v);
        p.izvrsi(
            QStringLiteral("DELETE FROM Stv_Kn WHERE Zkn_Id IN (") + naloga + QStringLiteral(")"),
            v);
        p.postaviIzlaz(p.izvrsi(QStringLiteral("DELETE FROM Zag_Kn WHERE Dok_Id = :DokId AND "
                                               "Dok_Ident = :DokIdent AND Kom_Id = :KomId"),
                                v));
    });
}

}  // namespace zorel::ledger::knjizenje
