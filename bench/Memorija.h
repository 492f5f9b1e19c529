// The process's memory as /proc/self/status gives it, for the benchmarks' peak figures.
#pragma once
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace zorel::bench {

// kB of a line of /proc/self/status ("VmHWM:", "VmRSS:"); 0 where there is none.
inline double statusKb(const char* kljuc) {
    std::ifstream f("/proc/self/status");
    std::string linija;
    const std::size_t n = std::strlen(kljuc);
    while (std::getline(f, linija))
        if (linija.compare(0, n, kljuc) == 0) return std::atof(linija.c_str() + n);
    return 0;
}

// Sets the high-water mark back to the present resident size.
inline void resetujVrh() {
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
}

}  // namespace zorel::bench
