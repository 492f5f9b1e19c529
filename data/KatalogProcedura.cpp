#include "data/KatalogProcedura.h"

#include "data/TehnickaGreska.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"

#include "data/Upisnik.h"

#include <QHash>
#include <QSet>
#include <atomic>
#include <optional>

namespace zorel {

namespace {
// ASCII letters folded; any other character as it is.
inline char16_t maloSlovo(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

// The first parameter of that name. Names of another length, or whose first ASCII letters
// differ, are passed over without folding letter case; the name spelled as the call spells it
// is taken without folding.
template <typename Pogled>
QVariant nadjiParametar(const ListaParametara& parametri, Pogled ime) {
    if (ime.startsWith(QLatin1Char('@'))) ime = ime.mid(1);
    const char16_t prvo = ime.isEmpty() ? u'\0' : QChar(ime.front()).unicode();
    for (const auto& par : parametri) {
        QStringView n(par.ime);
        if (n.startsWith(QLatin1Char('@'))) n = n.mid(1);
        if (n.size() != ime.size()) continue;
        const char16_t c = n.isEmpty() ? u'\0' : n.front().unicode();
        if (c < 0x80 && prvo < 0x80 && maloSlovo(c) != maloSlovo(prvo)) continue;
        if (n == ime || n.compare(ime, Qt::CaseInsensitive) == 0)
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

// The names registered as one read, letter case folded.
QSet<QString>& citanja() {
    static QSet<QString> c;
    return c;
}

// Counts the registrations: the names found before one are looked up again after it.
std::atomic<quint64> gRegistracija{0};

// The entry of a name as the caller spells it: a posting calls the same few procedures line
// after line, and each spelling is folded and looked up in the catalogue once (per thread).
const Procedura* nadjiProceduru(const QString& ime) {
    thread_local QHash<QString, const Procedura*> nadjene;
    thread_local quint64 registracija = 0;
    const quint64 sada = gRegistracija.load(std::memory_order_acquire);
    if (registracija != sada) {
        nadjene.clear();
        registracija = sada;
    }
    if (const auto it = nadjene.constFind(ime); it != nadjene.constEnd()) return it.value();
    const Procedura* p = katalog().nadji(ime);
    if (p) {
        if (nadjene.size() >= 4096) nadjene.clear();
        nadjene.insert(ime, p);
    }
    return p;
}
}  // namespace

void registruj(const QString& ime, Procedura p) {
    katalog().registruj(ime, std::move(p));
    gRegistracija.fetch_add(1, std::memory_order_release);
}
void registrujCitanje(const QString& ime, Procedura p) {
    registruj(ime, std::move(p));
    citanja().insert(ime.toLower());
}
Procedura zameni(const QString& ime, Procedura p) {
    citanja().remove(ime.toLower());
    Procedura prethodna = procedura(ime);
    if (p)
        katalog().zameni(ime, std::move(p));
    else
        katalog().odjavi(ime);
    gRegistracija.fetch_add(1, std::memory_order_release);
    return prethodna;
}

bool postoji(const QString& ime) { return katalog().sadrzi(ime); }

QStringList imena() {
    QStringList l;
    for (const auto& [ime, p] : katalog().unosi()) l << ime;
    return l;
}

Procedura procedura(const QString& ime) {
    const Procedura* p = katalog().nadji(ime);
    return p ? *p : Procedura();
}

void pozovi(const QString& ime, PozivProcedure& poziv) {
    // Inside the guard: a call that fails, however early, fails the caller's transaction too,
    // even when the caller's member passes over its errors.
    std::optional<Transakcija> t;
    if (Transakcija::uToku(poziv.db()) || !citanja().contains(ime.toLower())) t.emplace(poziv.db());
    TestKuka::tacka("procedura");
    const Procedura* p = nadjiProceduru(ime);
    if (!p)
        throw TehnickaGreska(
            QStringLiteral("Baza"), QString(),
            QStringLiteral("Could not find stored procedure '") + ime + QStringLiteral("'."), 2812);
    (*p)(poziv);
    if (t) t->Potvrdi();
}

}  // namespace KatalogProcedura
}  // namespace zorel
