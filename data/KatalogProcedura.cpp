#include "data/KatalogProcedura.h"

#include "data/TehnickaGreska.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"

#include "data/Upisnik.h"

namespace zorel {

namespace {
// The first parameter of that name; names of another length are passed over without folding
// letter case.
template <typename Pogled>
QVariant nadjiParametar(const ListaParametara& parametri, Pogled ime) {
    if (ime.startsWith(QLatin1Char('@'))) ime = ime.mid(1);
    for (const auto& par : parametri) {
        QStringView n(par.ime);
        if (n.startsWith(QLatin1Char('@'))) n = n.mid(1);
        if (n.size() == ime.size() && n.compare(ime, Qt::CaseInsensitive) == 0)
            return par.vrednost.isNull() ? QVariant() : par.vrednost;
    }
    return QVariant();
}
}  // namespace

QVariant PozivProcedure::p(QStringView ime) const { return nadjiParametar(parametri_, ime); }
QVariant PozivProcedure::p(QLatin1StringView ime) const { return nadjiParametar(parametri_, ime); }

QVariant PozivProcedure::pNull(const QString& ime) const {
    const QVariant v = p(ime);
    if (!v.isValid()) return v;
    switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
            return v.toLongLong() <= 0 ? QVariant() : v;
        case QMetaType::QString:
            return v.toString().isEmpty() ? QVariant() : v;
        case QMetaType::QDateTime:
        case QMetaType::QDate:
            return v.toDateTime().isValid() && v.toDateTime().date() > QDate(1899, 12, 30)
                       ? v
                       : QVariant();
        default:
            return v;
    }
}

namespace KatalogProcedura {
namespace {
Upisnik<QString, Procedura, kljuc::BezVelicineSlova>& katalog() {
    static Upisnik<QString, Procedura, kljuc::BezVelicineSlova> k(
        QStringLiteral("KatalogProcedura"));
    return k;
}
}  // namespace

void registruj(const QString& ime, Procedura p) { katalog().registruj(ime, std::move(p)); }
void zameni(const QString& ime, Procedura p) { katalog().zameni(ime, std::move(p)); }

bool postoji(const QString& ime) { return katalog().sadrzi(ime); }

Procedura procedura(const QString& ime) {
    const Procedura* p = katalog().nadji(ime);
    return p ? *p : Procedura();
}

void pozovi(const QString& ime, PozivProcedure& poziv) {
    // Inside the guard: a call that fails, however early, fails the caller's transaction too,
    // even when the caller's member passes over its errors.
    Transakcija t(poziv.db());
    TestKuka::tacka("procedura");
    const Procedura* p = katalog().nadji(ime);
    if (!p)
        throw TehnickaGreska(
            QStringLiteral("Baza"), QString(),
            QStringLiteral("Could not find stored procedure '") + ime + QStringLiteral("'."), 2812);
    (*p)(poziv);
    t.Potvrdi();
}

}  // namespace KatalogProcedura
}  // namespace zorel
