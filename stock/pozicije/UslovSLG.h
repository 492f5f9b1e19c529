// The caller's extra condition of a position list, in place of a WHERE or HAVING text: each
// part names a column from a known list, an operator and a value that is always bound.
#pragma once
#include "data/Parametar.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace zorel {

struct UslovSLG {
    enum class Op { Jednako, Razlicito, Vece, VeceIliJednako, Manje, ManjeIliJednako, Slicno };
    struct Deo {
        // A column of the lists' tables as "Tabela.Kolona" (Stv_Lag, Roba, Zag_Lag) or one of
        // the derived amounts (Stanje, NabVred, ProdVred); any other name is refused.
        QString kolona;
        Op op = Op::Jednako;
        QVariant vrednost;  // Null with Jednako / Razlicito tests IS NULL / IS NOT NULL
    };
    QList<Deo> delovi;  // joined by AND

    // Two parts that are not one column (the operator is not read):
    // the location of the value or the one whose discount store it is,
    static inline const QString kLagerIliDiskont = QStringLiteral("LagerIliDiskont");
    // an article whose barcode or one of whose extra barcodes (Bar_Kodovi) equals the text.
    static inline const QString kBarKod = QStringLiteral("BarKod");

    bool prazan() const { return delovi.isEmpty(); }
    UslovSLG& i(const QString& kolona, Op op, const QVariant& vrednost) {
        delovi.push_back({kolona, op, vrednost});
        return *this;
    }
    UslovSLG& i(const QString& kolona, const QVariant& vrednost) {
        return i(kolona, Op::Jednako, vrednost);
    }
    UslovSLG& lagerIliDiskont(int zlgId) { return i(kLagerIliDiskont, Op::Jednako, zlgId); }
    UslovSLG& barKod(const QString& kod) { return i(kBarKod, Op::Jednako, kod); }

    // The condition as typed parameters of a list procedure, appended to `l`: "<oznaka><n>K"
    // column, "...O" operator, "...V" value; "@U" parts on the list's tables, "@H" on the
    // list's own columns.
    ListaParametara uParametre(ListaParametara l, const char* oznaka = "@U") const {
        const QString o = QLatin1String(oznaka);
        for (qsizetype n = 0; n < delovi.size(); ++n) {
            const QString b = o + QString::number(n);
            l << Parametar{b + QLatin1Char('K'), 0, 0, delovi[n].kolona}
              << Parametar{b + QLatin1Char('O'), 0, 0, int(delovi[n].op)}
              << Parametar{b + QLatin1Char('V'), 0, 0, delovi[n].vrednost};
        }
        return l;
    }
};

}  // namespace zorel
