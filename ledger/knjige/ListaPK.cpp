/*
 * Copies the rows of a record set into a new one in a single pass, keeping a running sum for each
 * amount column and writing it before and after the row's own amount is added.
 */
#include "ledger/knjige/ListaPK.h"

#include "core/modStandardneFunkcije.h"
#include "ledger/knjige/KolonePK.h"

#include <QVector>

namespace zorel::knjigaPK {

RecordSet NapraviListu(RecordSet rsLista) {
    using namespace AdoTip;
    // The field order must match the order in which values are pushed below: 3 leading fields,
    // three groups of 21 amounts, then PK_ID, 67 in all.
    QVector<PoljeDefinicija> polja{{QStringLiteral("PK_1"), adInteger, 4},
                                   {QStringLiteral("PK_2"), adDate, 8},
                                   {QStringLiteral("PK_3"), adVarWChar, 300}};
    for (const char* vrsta : {"PK_", "PK_DONOS_", "PK_PRENOS_"})
        for (const char* i : kIznosi)
            polja.push_back({QLatin1String(vrsta) + QLatin1String(i), adDouble, 8});
    polja.push_back({QStringLiteral("PK_ID"), adInteger, 4});
    RecordSet rs = RecordSet::napravi(polja);
    // A closed input still yields a set with all its fields, just without rows.
    if (rsLista.IsOpen()) {
        constexpr std::size_t n = kIznosi.size();
        std::array<double, n> sume{};
        int red = 0;
        for (rsLista.MoveFirst(); !rsLista.Eof(); rsLista.MoveNext()) {
            QVector<QVariant> v{++red, rsLista.value(QStringLiteral("Pk_2")),
                                rsLista.value(QStringLiteral("Pk_3"))};
            std::array<double, n> iznosi{};
            for (std::size_t i = 0; i < n; ++i) {
                iznosi[i] = modStandardneFunkcije::DajBrojPolja(
                    rsLista.value(QStringLiteral("Pk_") + QLatin1String(kIznosi[i])));
                // Only the row's own amount turns Null at zero; the sums keep their 0.
                v.push_back(iznosi[i] == 0 ? QVariant() : QVariant(iznosi[i]));
            }
            // Pushed before the addition: with amounts 100 and 50, the second row brings forward
            // 100 and carries forward 150.
            for (std::size_t i = 0; i < n; ++i) v.push_back(sume[i]);
            for (std::size_t i = 0; i < n; ++i) {
                sume[i] += iznosi[i];
                v.push_back(sume[i]);
            }
            v.push_back(rsLista.value(QStringLiteral("PK_Id")));
            rs.dodajRed(v);
        }
    }
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace zorel::knjigaPK
