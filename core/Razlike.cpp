/*
 * Decides whether a stored value equals the one about to be bound, then builds and runs the UPDATE
 * of the columns that differ. The template upisi asks isteVrednosti field by field, sets a bit for
 * each field to write and hands the mask with its bindings to izvrsi. The statement texts are kept
 * per mask and shared between threads under mutex_.
 */
#include "core/Razlike.h"

#include <QMutexLocker>
#include <stdexcept>

namespace zorel::dokument {
namespace {

// A bound or stored number as QVariant::toDouble reads it, the usual types without conversion;
// false when it is none.
bool brojRazlike(const QVariant& v, double& x) {
    switch (v.typeId()) {
        case QMetaType::Double:
            x = *static_cast<const double*>(v.constData());
            return true;
        case QMetaType::LongLong:
            x = double(*static_cast<const qlonglong*>(v.constData()));
            return true;
        case QMetaType::Int:
            x = *static_cast<const int*>(v.constData());
            return true;
        default: {
            bool ok = false;
            x = v.toDouble(&ok);
            return ok;
        }
    }
}

// Null as a binding stores it, a null text included.
bool nullRazlike(const QVariant& v) {
    return v.isNull() || (v.typeId() == QMetaType::QString &&
                          static_cast<const QString*>(v.constData())->isNull());
}

}  // namespace

bool isteVrednosti(const QVariant& upis, const QVariant& sacuvano, zapis::Vrsta vrsta) {
    const bool n = nullRazlike(upis);
    // Past this line neither side is Null; a Null against a value counts as a difference.
    if (n || nullRazlike(sacuvano)) return n && nullRazlike(sacuvano);
    switch (vrsta) {
        case zapis::Vrsta::Tekst:
            return upis.toString() == sacuvano.toString();
        case zapis::Vrsta::Datum:
            return false;
        default: {
            double x = 0, y = 0;
            // Numbers compare across types, so an Int 5 equals a stored Double 5.0. A value that
            // does not read as a number counts as different and is written.
            return brojRazlike(upis, x) && brojRazlike(sacuvano, y) && x == y;
        }
    }
}

void Razlike::proveri() const {
    // Each field owns one bit of the quint64 mask; a 65th would need a shift by 64, which C++
    // leaves undefined.
    if (polja_.size() > 64)
        throw std::logic_error(tabela_.toStdString() + ": vise od 64 polja izmene");
}

int Razlike::izvrsi(const QSqlDatabase& db, quint64 izmenjeno, Sql::Vezivanja& v,
                    const QVariant& id) const {
    QString sql;
    {
        const QMutexLocker l(&mutex_);
        // The mask is the key of the kept text: 5 (binary 101) takes fields 0 and 2, giving "SET A
        // = :A, C = :C" for columns A and C.
        auto it = naredbe_.find(izmenjeno);
        if (it == naredbe_.end()) {
            QString dodele;
            for (size_t j = 0; j < polja_.size(); ++j) {
                if (!(izmenjeno >> j & 1)) continue;
                if (!dodele.isEmpty()) dodele += QLatin1String(", ");
                dodele += imena_[j] + QLatin1String(" = :") + imena_[j];
            }
            it = naredbe_.insert(izmenjeno, QLatin1String("UPDATE ") + tabela_ +
                                                QLatin1String(" SET ") + dodele +
                                                QLatin1String(" WHERE ") + kljuc_ +
                                                QLatin1String(" = :") + kljucVez_);
        }
        sql = it.value();
    }
    // The key has a binding name of its own, so it stays apart from a SET binding of the same
    // column.
    v.push_back({kljucVez_, id});
    return Sql::izvrsi(db, sql, v);
}

}  // namespace zorel::dokument
