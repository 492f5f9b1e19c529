// Razlike: a save of a table's row, by a class that writes its table itself, that writes only the
// columns whose stored value differs from what the save binds.
#pragma once
#include "core/Dokument.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <span>
#include <utility>
#include <vector>

namespace zorel::dokument {

// Whether a column's stored value is the one a save binds (Null as Null, a null text too; ids,
// numbers and truth values by number, texts exactly; a date never).
bool isteVrednosti(const QVariant& upis, const QVariant& sacuvano, zapis::Vrsta vrsta);

// A save of a table's row that writes only the columns whose stored value differs from what it
// binds (vezivanje): the fields the add (dodaj) or the change writes, their places in the field
// table and binding names found once; the UPDATE of each set of changed columns by the key made
// once.
class Razlike {
  public:
    template <class Z>
    Razlike(std::span<const Polje<Z>> polja, bool dodaj, QString tabela, QString kljuc)
        : tabela_(std::move(tabela)),
          kljuc_(std::move(kljuc)),
          kljucVez_(kljuc_ + QLatin1String("_Kljuc")) {
        for (size_t j = 0; j < polja.size(); ++j)
            if (polja[j].parametar && pise(polja[j].mesto, dodaj)) {
                polja_.push_back(j);
                imena_.push_back(QLatin1String(polja[j].kolona));
            }
        proveri();
    }

    // The record z saved over its row `red` (of a read in the running transaction; none: every
    // column is written) by the field table it was made of, texts cut to their width when seci;
    // a column the row lacks is always written. The rows changed; -1 when no column differs and
    // nothing was written.
    template <class Z>
    int upisi(const QSqlDatabase& db, const Z& z, std::span<const Polje<Z>> polja,
              const RecordSet* red, const QVariant& id, bool seci) const {
        const std::vector<int>* mesta = red ? &zapis::mestaKolona(*red, polja) : nullptr;
        Sql::Vezivanja v;
        v.reserve(qsizetype(polja_.size()) + 1);
        quint64 izmenjeno = 0;  // a bit for each field written
        for (size_t j = 0; j < polja_.size(); ++j) {
            const Polje<Z>& p = polja[polja_[j]];
            QVariant x = vezivanje(z, p);
            if (seci && p.vrsta == zapis::Vrsta::Tekst && p.sirina > 0 && !x.isNull())
                x = x.toString().left(p.sirina);
            const int m = mesta ? (*mesta)[polja_[j]] : -1;
            if (m >= 0 && isteVrednosti(x, red->value(m), p.vrsta)) continue;
            izmenjeno |= quint64(1) << j;
            v.push_back({imena_[j], std::move(x)});
        }
        if (v.isEmpty()) return -1;
        return izvrsi(db, izmenjeno, v, id);
    }

  private:
    void proveri() const;
    int izvrsi(const QSqlDatabase& db, quint64 izmenjeno, Sql::Vezivanja& v,
               const QVariant& id) const;
    QString tabela_, kljuc_, kljucVez_;
    std::vector<size_t> polja_;
    std::vector<QString> imena_;
    mutable QMutex mutex_;
    mutable QHash<quint64, QString> naredbe_;
};

}  // namespace zorel::dokument
