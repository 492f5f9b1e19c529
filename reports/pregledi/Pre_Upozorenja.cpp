/*
 * Fills a fixed set of text lines with counts taken from the database, one query per line.
 * PanelPregleda supplies the frame and the counting, and PopuniLinije supplies the wording and the
 * conditions.
 */
#include "reports/pregledi/Pre_Upozorenja.h"

namespace zorel {

Pre_Upozorenja::Pre_Upozorenja(QWidget* parent)
    : PanelPregleda(QStringLiteral("Pre_Upozorenja"), QStringLiteral(" Upozorenja"), parent) {}

void Pre_Upozorenja::PopuniLinije() {
    // A missing tax number: Null, empty or blanks only.
    PostaviLiniju(0, QStringLiteral("* Broj pravnih lica bez PIB-a: ") +
                         Broj(tabela(QStringLiteral("Pravna_Lica")),
                              QStringLiteral("COALESCE(LENGTH(RTRIM(Pl_PIB)), 0) = 0")));
    // Invoices with a stock location that are not posted to stock.
    PostaviLiniju(
        1, QStringLiteral("* Broj neproknji`enih izlaznih ra~una: ") +
               Broj(tabela(QStringLiteral("Zi_Rac")),
                    QStringLiteral(
                        "Kom_Id = :KomId AND COALESCE(Zlg_Id, 0) > 0 AND Zir_Proknjizeno = 0")));
    // The same rule for incoming invoices: COALESCE turns a Null Zlg_Id into 0, so invoices
    // without a location are not counted.
    PostaviLiniju(
        2, QStringLiteral("* Broj neproknji`enih ulaznih ra~una: ") +
               Broj(tabela(QStringLiteral("Zu_Rac")),
                    QStringLiteral(
                        "Kom_Id = :KomId AND COALESCE(Zlg_Id, 0) > 0 AND Zur_Proknjizeno = 0")));
    // Lines without a warning are set to empty text, up to kBrojLinija.
    for (int i = 3; i < kBrojLinija; ++i) PostaviLiniju(i, QString());
}

}  // namespace zorel
