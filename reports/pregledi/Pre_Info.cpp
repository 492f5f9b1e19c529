/*
 * Composes the nine lines of the panel from 17 figures. The first three count whole tables, the
 * others are limited to the active firm and come in pairs, in all and for the current year. The
 * base class calls PreLinija() and then PopuniLinije() once, and it runs each figure as a
 * statement of its own. The texts are written in the 7-bit form, where "~" stands in for a letter,
 * and PostaviLiniju() converts them for display.
 */
#include "reports/pregledi/Pre_Info.h"

#include "core/IzgledForme.h"

namespace zorel {

namespace {
// The placeholder has to be spelled ":KomId", because the base class looks for that text to decide
// whether to bind the firm.
const QString kFirma = QStringLiteral("Kom_Id = :KomId");
const QString kOveGodine = QStringLiteral(", a ove godine: ");
}  // namespace

Pre_Info::Pre_Info(QWidget* parent)
    : PanelPregleda(QStringLiteral("Pre_Info"), QStringLiteral(" Info"), parent) {}

void Pre_Info::PreLinija() { IzgledForme::PodesiIzgled(this); }

void Pre_Info::PopuniLinije() {
    PostaviLiniju(
        0, QStringLiteral("* Broj komitenata: ") + Broj(tabela(QStringLiteral("Komitenti"))));
    PostaviLiniju(
        1, QStringLiteral("* Broj pravnih lica: ") + Broj(tabela(QStringLiteral("Pravna_Lica"))));
    PostaviLiniju(
        2, QStringLiteral("* Broj fizi~kih lica: ") + Broj(tabela(QStringLiteral("Fizicka_Lica"))));

    // The date column has no part in the total; passing it as the last argument narrows the second
    // figure to this year's invoices.
    const Izvor zu = tabela(QStringLiteral("Zu_Rac"));
    const QString zuDatum = QStringLiteral("Zur_Datum_Knjizenja");
    const QString zuVrednost = QStringLiteral("Zur_Vrednost");
    PostaviLiniju(3, QStringLiteral("* Broj ulaznih ra~una: ") + Broj(zu, kFirma) + kOveGodine +
                         Broj(zu, kFirma, zuDatum));
    PostaviLiniju(4, QStringLiteral("* Ukupan rashod po ulaznim ra~unima: ") +
                         Suma(zuVrednost, zu, kFirma) + kOveGodine +
                         Suma(zuVrednost, zu, kFirma, zuDatum));

    const Izvor zi = tabela(QStringLiteral("Zi_Rac"));
    const QString ziDatum = QStringLiteral("Zir_Datum");
    const QString ziVrednost = QStringLiteral("Zir_Vrednost");
    PostaviLiniju(5, QStringLiteral("* Broj izlaznih ra~una: ") + Broj(zi, kFirma) + kOveGodine +
                         Broj(zi, kFirma, ziDatum));
    PostaviLiniju(6, QStringLiteral("* Ukupan prihod po izlaznim ra~unima: ") +
                         Suma(ziVrednost, zi, kFirma) + kOveGodine +
                         Suma(ziVrednost, zi, kFirma, ziDatum));

    const Izvor izv = tabela(QStringLiteral("Zag_Izv"));
    PostaviLiniju(7, QStringLiteral("* Broj izvoda: ") + Broj(izv, kFirma) + kOveGodine +
                         Broj(izv, kFirma, QStringLiteral("Ziz_Datum")));

    // Statement lines with their header's firm and date.
    const Izvor stavke{
        QStringLiteral("Stv_Izv INNER JOIN Zag_Izv ON Stv_Izv.Ziz_Id = Zag_Izv.Ziz_Id"),
        {QStringLiteral("Stv_Izv"), QStringLiteral("Zag_Izv")}};
    // The firm and the date belong to the header table. The names carry their table, so they stay
    // unambiguous in the join.
    const QString firma = QStringLiteral("Zag_Izv.Kom_Id = :KomId");
    const QString datum = QStringLiteral("Zag_Izv.Ziz_Datum");
    const QString duguje = QStringLiteral("Stv_Izv.Siz_Duguje");
    const QString potrazuje = QStringLiteral("Stv_Izv.Siz_Potrazuje");
    QString t =
        QStringLiteral("* Ukupan promet preko izvoda, duguje: ") + Suma(duguje, stavke, firma);
    t += QStringLiteral(", potrazuje: ") + Suma(potrazuje, stavke, firma);
    // The last label holds two rows of text: the totals first, then this year's after the line
    // break.
    t += QStringLiteral(", \r\n   a ove godine duguje: ") + Suma(duguje, stavke, firma, datum);
    t += QStringLiteral(", potrazuje: ") + Suma(potrazuje, stavke, firma, datum);
    PostaviLiniju(8, t);
}

}  // namespace zorel
