// One registry of names (or other keys) filled at start-up: every folder registers its own
// entries once. A second registration of a key is a programming error and throws; a test that
// needs a stand-in says so with zameni() or a Zamene guard. The key rule (exact, letter case
// ignored, trimmed) and the registry's way (keys unique in key order, unique in the order of
// registration, or repeats allowed) are declared per registry.
#pragma once
#include <QString>
#include <algorithm>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace zorel {

namespace kljuc {
// The key as it stands.
struct Tacan {
    template <class K>
    static const K& normalizuj(const K& k) {
        return k;
    }
};
// Letter case ignored ("s_PL_Lista" and "S_pl_lista" are one name).
struct BezVelicineSlova {
    static QString normalizuj(const QString& k) { return k.toLower(); }
};
// Spaces around the key ignored ("IR " is "IR").
struct Obrezan {
    static QString normalizuj(const QString& k) { return k.trimmed(); }
};
}  // namespace kljuc

namespace nacin {
// A second registration of a key throws; the entries in key order.
struct Jedinstven {
    static constexpr bool ponavljanje = false;
    static constexpr bool poUpisu = false;
};
// The same, the entries in the order they were registered (where the order means something:
// the order of applying, of a query's parts).
struct PoUpisu {
    static constexpr bool ponavljanje = false;
    static constexpr bool poUpisu = true;
};
// A key registered again is normal (one name met in many places): the later entry replaces.
struct Ponovljiv {
    static constexpr bool ponavljanje = true;
    static constexpr bool poUpisu = false;
};
}  // namespace nacin

class DvostrukaRegistracija : public std::logic_error {
  public:
    DvostrukaRegistracija(const QString& registar, const QString& kljuc)
        : std::logic_error(QString(registar + QStringLiteral(": '") + kljuc +
                                   QStringLiteral("' is registered twice"))
                               .toStdString()) {}
};

namespace registar_detalj {
// The open Zamene guards: one count for the whole program, so it lives in the data library.
int& zamene();
inline QString opis(const QString& k) { return k; }
template <class K>
QString opis(const K& k) {
    static_assert(std::is_integral_v<K> || std::is_enum_v<K>);
    return QString::number(qint64(k));
}
template <class A, class B>
QString opis(const std::pair<A, B>& k) {
    return opis(k.first) + QLatin1Char('/') + opis(k.second);
}
}  // namespace registar_detalj

// While a Zamene lives, a registration replaces the entry it finds (tests that register a
// folder's entries again over their stand-ins).
class Zamene {
  public:
    Zamene() { ++registar_detalj::zamene(); }
    ~Zamene() { --registar_detalj::zamene(); }
    Zamene(const Zamene&) = delete;
    Zamene& operator=(const Zamene&) = delete;
};

template <class K, class V, class Pravilo = kljuc::Tacan, class Nacin = nacin::Jedinstven>
class Upisnik {
  public:
    using Unosi = std::conditional_t<Nacin::poUpisu, std::vector<std::pair<K, V>>, std::map<K, V>>;

    explicit Upisnik(QString naziv) : naziv_(std::move(naziv)) {}

    // Adds the entry; a key already there throws DvostrukaRegistracija (where the registry
    // allows repeats, replaces it).
    void registruj(const K& k, V v) {
        const K n = Pravilo::normalizuj(k);
        if (!Nacin::ponavljanje && registar_detalj::zamene() == 0 &&
            trazi(unosi_, n) != unosi_.end())
            throw DvostrukaRegistracija(naziv_, registar_detalj::opis(k));
        upisi(n, std::move(v));
    }
    // Adds or replaces the entry (tests' stand-ins).
    void zameni(const K& k, V v) { upisi(Pravilo::normalizuj(k), std::move(v)); }
    void odjavi(const K& k) {
        const auto i = trazi(unosi_, Pravilo::normalizuj(k));
        if (i != unosi_.end()) unosi_.erase(i);
    }

    const V* nadji(const K& k) const {
        const auto i = trazi(unosi_, Pravilo::normalizuj(k));
        return i == unosi_.end() ? nullptr : &i->second;
    }
    V* nadji(const K& k) {
        const auto i = trazi(unosi_, Pravilo::normalizuj(k));
        return i == unosi_.end() ? nullptr : &i->second;
    }
    bool sadrzi(const K& k) const { return nadji(k) != nullptr; }
    // The entries by their key under the registry's rule, in key order (or registration order).
    const Unosi& unosi() const { return unosi_; }

  private:
    template <class U>
    static auto trazi(U& unosi, const K& n) {
        if constexpr (Nacin::poUpisu)
            return std::find_if(unosi.begin(), unosi.end(),
                                [&](const std::pair<K, V>& u) { return u.first == n; });
        else
            return unosi.find(n);
    }
    void upisi(const K& n, V v) {
        if constexpr (Nacin::poUpisu) {
            const auto i = trazi(unosi_, n);
            if (i != unosi_.end())
                i->second = std::move(v);
            else
                unosi_.emplace_back(n, std::move(v));
        } else {
            unosi_.insert_or_assign(n, std::move(v));
        }
    }

    QString naziv_;
    Unosi unosi_;
};

}  // namespace zorel
