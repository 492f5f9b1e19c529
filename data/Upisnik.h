// One registry of names (or other keys) filled at start-up: every folder registers its own
// entries once. A second registration of a key is a programming error and throws; a test that
// needs a stand-in says so with zameni() or a Zamene guard. The key rule (exact, letter case
// ignored, trimmed) is declared per registry.
#pragma once
#include <QString>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <utility>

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

template <class K, class V, class Pravilo = kljuc::Tacan>
class Upisnik {
  public:
    using Unosi = std::map<K, V>;

    explicit Upisnik(QString naziv) : naziv_(std::move(naziv)) {}

    // Adds the entry; a key already there throws DvostrukaRegistracija.
    void registruj(const K& k, V v) {
        const K n = Pravilo::normalizuj(k);
        if (registar_detalj::zamene() == 0 && unosi_.count(n))
            throw DvostrukaRegistracija(naziv_, registar_detalj::opis(k));
        unosi_.insert_or_assign(n, std::move(v));
    }
    // Adds or replaces the entry (tests' stand-ins).
    void zameni(const K& k, V v) { unosi_.insert_or_assign(Pravilo::normalizuj(k), std::move(v)); }
    void odjavi(const K& k) { unosi_.erase(Pravilo::normalizuj(k)); }

    const V* nadji(const K& k) const {
        const auto i = unosi_.find(Pravilo::normalizuj(k));
        return i == unosi_.end() ? nullptr : &i->second;
    }
    V* nadji(const K& k) {
        const auto i = unosi_.find(Pravilo::normalizuj(k));
        return i == unosi_.end() ? nullptr : &i->second;
    }
    bool sadrzi(const K& k) const { return nadji(k) != nullptr; }
    // The entries by their key under the registry's rule, in key order.
    const Unosi& unosi() const { return unosi_; }

  private:
    QString naziv_;
    Unosi unosi_;
};

}  // namespace zorel
