// The benchmarks' sizes. With ZOREL_BENCH_MALO set (not "0") every part runs at a tiny size, in
// seconds, so that CI sees each path still work; its figures then mean nothing. Sizes are read
// when first asked, also by the constants of namespace scope, so the switch is the environment's.
#pragma once
#include <cstdlib>

namespace zorel::bench {

inline bool malo() {
    static const bool m = [] {
        const char* v = std::getenv("ZOREL_BENCH_MALO");
        return v && *v && !(v[0] == '0' && v[1] == '\0');
    }();
    return m;
}

// `pun` at the full size, `mali` at the tiny one.
inline int velicina(int pun, int mali) { return malo() ? mali : pun; }

}  // namespace zorel::bench
