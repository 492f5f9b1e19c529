#include "production/Redovi.h"

namespace zorel::production {
namespace {

void dodajRed(RecordSet& cilj, const QVector<PoljeDefinicija>& polja, const RecordSet& izvor) {
    cilj.AddNew();
    for (const PoljeDefinicija& p : polja)
        if (izvor.indeksPolja(p.ime) >= 0) cilj.setValue(p.ime, izvor.value(p.ime));
    cilj.Update();
}

}  // namespace

RecordSet prepisi(const QVector<PoljeDefinicija>& polja, const RecordSet& izvor,
                  const std::function<bool(const RecordSet&)>& uzmi) {
    RecordSet rs = RecordSet::napravi(polja);
    if (izvor.IsOpen())
        for (RecordSet c = izvor.Clone(); !c.Eof(); c.MoveNext())
            if (!uzmi || uzmi(c)) dodajRed(rs, polja, c);
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

RecordSet prepisiRed(const QVector<PoljeDefinicija>& polja, const RecordSet& izvor) {
    if (!izvor.IsOpen() || izvor.Eof() || izvor.BOF()) return RecordSet();
    RecordSet rs = RecordSet::napravi(polja);
    dodajRed(rs, polja, izvor);
    rs.MoveFirst();
    return rs;
}

}  // namespace zorel::production
