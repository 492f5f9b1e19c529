// Replaces, for a test's scope, what the program's start-up installed (a hook, a registry entry)
// and puts the replaced value back when the scope ends, also when the test fails:
//
//   test::ZameniKuku broj{&BrojKalkulacije::postavi, [](int, int) { return 7; }};
//   test::ZameniKuku<FinansijskoKnjizenje::Motor> motor{&FinansijskoKnjizenje::postavi};
//   test::ZameniKuku<Procedura> lista{&KatalogProcedura::zameni, s("s_PL_Lista"), standIn};
//
// A setter given as a function installs its argument and returns the value it replaced.
#pragma once
#include "data/Upisnik.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace zorel::test {

template <class T>
class ZameniKuku {
  public:
    using Postavi = std::function<T(T)>;

    ZameniKuku(Postavi postavi, T nova)
        : postavi_(std::move(postavi)), prethodna_(postavi_(std::move(nova))) {}
    // Only keeps what is installed (read through the setter and put straight back): whatever
    // the test installs later gives way to it when the scope ends.
    explicit ZameniKuku(Postavi postavi) : ZameniKuku(std::move(postavi), T{}) {
        postavi_(prethodna_);
    }
    // A registry entry: `zameni(kljuc, nova)` installs the entry under the key and returns the
    // one it replaced (an empty one when there was none, which removes it again).
    template <class K>
    ZameniKuku(T (*zameni)(const K&, T), std::type_identity_t<K> kljuc, T nova)
        : ZameniKuku(unos(zameni, std::move(kljuc)), std::move(nova)) {}
    // Only keeps the entry installed now.
    template <class K>
    ZameniKuku(T (*zameni)(const K&, T), std::type_identity_t<K> kljuc)
        : ZameniKuku(unos(zameni, std::move(kljuc))) {}
    ~ZameniKuku() { postavi_(std::move(prethodna_)); }

    ZameniKuku(const ZameniKuku&) = delete;
    ZameniKuku& operator=(const ZameniKuku&) = delete;

    // What was installed before, and is again after the scope.
    const T& prethodna() const { return prethodna_; }

  private:
    template <class K>
    static Postavi unos(T (*zameni)(const K&, T), K kljuc) {
        return [zameni, kljuc = std::move(kljuc)](T v) { return zameni(kljuc, std::move(v)); };
    }

    Postavi postavi_;
    T prethodna_;
};

// The setter of one entry of a registry that offers nadji, registruj and odjavi by key, for a
// ZameniKuku<std::optional<V>>: installs the entry (none removes it) and gives back the one it
// replaced.
template <class V, class K, class Nadji, class Registruj, class Odjavi>
std::function<std::optional<V>(std::optional<V>)> unosRegistra(K kljuc, Nadji nadji,
                                                               Registruj registruj, Odjavi odjavi) {
    return [=](std::optional<V> novi) {
        const V* v = nadji(kljuc);
        std::optional<V> stari = v ? std::optional<V>(*v) : std::nullopt;
        if (novi) {
            const Zamene zamene;
            registruj(kljuc, std::move(*novi));
        } else {
            odjavi(kljuc);
        }
        return stari;
    };
}

template <class R, class A>
ZameniKuku(R (*)(A), std::type_identity_t<R>) -> ZameniKuku<R>;
template <class R, class A>
ZameniKuku(R (*)(A)) -> ZameniKuku<R>;
template <class R, class K>
ZameniKuku(R (*)(const K&, R), std::type_identity_t<K>, std::type_identity_t<R>) -> ZameniKuku<R>;
template <class R, class K>
ZameniKuku(R (*)(const K&, R), std::type_identity_t<K>) -> ZameniKuku<R>;

}  // namespace zorel::test
