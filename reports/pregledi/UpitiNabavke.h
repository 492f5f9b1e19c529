// The statements of the purchases and sales overview: the partner list, the goods list and the
// card of document lines, each from the filters and the current rows of the lists it depends
// on. Every value is bound; the SQL text holds only the view's name and fixed conditions.
#pragma once
#include "data/Sql.h"

#include <QDate>
#include <QString>
#include <optional>

namespace zorel::UpitiNabavke {

struct Filteri {
    int komId = 0;
    QDate od, do_;           // whole days
    bool saPorezom = false;  // Q_Nabavka_Sa_PDV, else Q_Nabavka_Bez_PDV
    int plId = 0;            // a legal person; 0 for none
    int grpId = 0;           // a goods group; 0 for none
    QString dok;             // a document code; empty for none
};

// The current row of the partner list.
struct Partner {
    int plId = 0, flId = 0, pjId = 0;
};

struct Upit {
    QString sql;
    Sql::Vezivanja vezivanja;
};

QString pogled(const Filteri& f);

// Partners lead: every partner (or the units of the chosen one) with the summed values. Goods
// lead: who traded the article `robId` (nullopt: the goods list is empty) with summed
// quantities and values.
Upit partneri(const Filteri& f, bool robaVodi, std::optional<int> robId);
// Partners lead: the articles of `partner` (nullopt: the partner list is empty); goods lead:
// every article traded in the period.
Upit roba(const Filteri& f, bool robaVodi, std::optional<Partner> partner);
// The lines of one partner and one article by date; empty when either is missing.
Upit kartica(const Filteri& f, std::optional<Partner> partner, std::optional<int> robId);

}  // namespace zorel::UpitiNabavke
