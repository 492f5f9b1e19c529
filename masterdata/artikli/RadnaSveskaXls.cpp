// The .xls (BIFF) reader over libfreexl, which decodes the compound file and the code page.
#include <freexl.h>
#include <QFile>
#include "masterdata/artikli/RadnaSveska.h"

namespace zorel::RadnaSveska {

Rezultat CitajXls(const QString& putanja) {
    if (!QFile::exists(putanja))
        return {std::nullopt, QStringLiteral("Fajl se ne mo`e otvoriti: ") + putanja};
    const void* h = nullptr;
    if (freexl_open(QFile::encodeName(putanja).constData(), &h) != FREEXL_OK) {
        if (h) freexl_close(h);
        return {std::nullopt, QStringLiteral("Fajl nije Excel radna sveska")};
    }
    struct Zatvori {
        const void* h;
        ~Zatvori() { freexl_close(h); }
    } zatvori{h};
    unsigned int redova = 0;
    unsigned short kolona = 0;
    if (freexl_select_active_worksheet(h, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(h, &redova, &kolona) != FREEXL_OK)
        return {std::nullopt, QStringLiteral("Radna sveska nema radni list")};
    Tabela t(redova);
    for (unsigned int r = 0; r < redova; ++r) {
        std::vector<QVariant>& red = t[r];
        for (unsigned short k = 0; k < kolona; ++k) {
            FreeXL_CellValue c;
            if (freexl_get_cell_value(h, r, k, &c) != FREEXL_OK)
                return {std::nullopt, QStringLiteral("Radni list se ne mo`e pro~itati: red ") +
                                          QString::number(r + 1)};
            QVariant v;
            switch (c.type) {
                case FREEXL_CELL_INT:
                    v = double(c.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    v = c.value.double_value;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    v = QString::fromUtf8(c.value.text_value);
                    break;
                default:
                    continue;
            }
            if (red.size() <= k) red.resize(size_t(k) + 1);
            red[k] = std::move(v);
        }
    }
    return {std::move(t), {}};
}

}  // namespace zorel::RadnaSveska
