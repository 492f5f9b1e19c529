// A stock benchmark on two fresh databases of one engine: the program's connection on `ime`
// and the raw side's ("bench_sirovo") on `ime`_sirovo, firm and user 1. A failure is reported
// with the engine's name; both connections are closed after. Whether `meri` succeeded.
#pragma once
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Tekst.h"

#include <QSqlDatabase>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>

namespace zorel::bench {

inline bool naDveBaze(const char* motor, const std::function<QString(const char*)>& novaBaza,
                      const std::string& ime,
                      const std::function<bool(const QSqlDatabase& sirova)>& meri) {
    bool ok = false;
    try {
        modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), novaBaza(ime.c_str()));
        const QSqlDatabase sirova =
            modBaza::otvori(s("bench_sirovo"), novaBaza((ime + "_sirovo").c_str()));
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        ok = meri(sirova);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", motor, e.what());
    }
    modBaza::zatvori(s("bench_sirovo"));
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    return ok;
}

}  // namespace zorel::bench
