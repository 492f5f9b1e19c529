// What requisitions need of the bills of materials, which production owns and fills at start-up
// (production/sastavnice): every bill of a product, and the first one the user may see with its
// quantity of product and its material lines. Without production nothing has a bill.
#pragma once
#include <QSqlDatabase>
#include <functional>
#include <optional>
#include <vector>

namespace zorel::SastavniceTrebovanja {

struct Materijal {
    int robId = 0;
    double kolicina = 0;       // net, per the bill's quantity of product
    double skartProcenat = 0;  // scrap, per cent of the net quantity
};

struct Sastavnica {
    int zsId = 0;
    double kolicina = 0;                // the quantity of product the bill makes (Zs_Kolicina)
    std::vector<Materijal> materijali;  // operation lines left out
};

struct Usluge {
    // The ids of the firm's bills whose product is the article.
    std::function<std::vector<int>(const QSqlDatabase& db, int komId, int robId)> sastavnice;
    // The product's first bill (secret ones too with iTajne); none when it has no such bill.
    std::function<std::optional<Sastavnica>(const QSqlDatabase& db, int komId, int robId,
                                            bool iTajne)>
        prva;
};

Usluge postavi(const Usluge& u);
const Usluge& usluge();

}  // namespace zorel::SastavniceTrebovanja
