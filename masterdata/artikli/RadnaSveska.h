// Reading the first worksheet of a workbook, in place of office automation. A reader behind an
// interface per file kind: .xlsx (a zip of XML parts) and .xls (BIFF8 in a compound file). Both
// bound what they read and allocate by the file's own size and fixed limits, and end in an
// error message for a damaged or crafted file. Tests may register a stand-in.
#pragma once
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace zorel::RadnaSveska {

// The rows of the first worksheet from row 1, each a row of cells from column A; an empty cell
// is a null QVariant, a number a double, a text a QString.
using Tabela = std::vector<std::vector<QVariant>>;

struct Rezultat {
    std::optional<Tabela> tabela;
    QString greska;  // why there is none
};

using Citac = std::function<Rezultat(const QString& putanja)>;

// The reader for an extension ("xlsx", letter case ignored); replaces one registered before.
void registrujCitac(const QString& nastavak, Citac c);
// The first worksheet of the file by its extension's reader.
Rezultat PrviList(const QString& putanja);

// The .xlsx reader.
Rezultat CitajXlsx(const QString& putanja);
// The .xls reader.
Rezultat CitajXls(const QString& putanja);

}  // namespace zorel::RadnaSveska
