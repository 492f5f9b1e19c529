// An accounting agency's database at full size and its screens on it: the generator
// (Agencija.cpp) writes K firms x Y years raw in bulk, then the screens are measured through
// our layer (Ekrani.cpp). SQLite in a temporary folder; the same on PostgreSQL when
// ZOREL_TEST_PG names a server. Without --firme: 1 firm on SQLite, 200 on PostgreSQL.
//
//   bench_agency [--firme=K] [--godine=Y] [--naloga=N] [--dokumenata=N] [--partnera=N]
//   [--artikala=N] [--racuna=N] [--ulaznih=N] [--motor=SQLite|PostgreSQL] [--baza=IME]
//
// --baza=IME keeps the generated database for later runs (SQLite "IME.db" in the current
// folder, PostgreSQL database IME): a run that finds the same size there measures it as it is.

#include "app/Moduli.h"
#include "bench/agency/Agencija.h"
#include "bench/agency/Ekrani.h"
#include "bench/ledger/Priprema.h"

#include <QApplication>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

using namespace zorel;
using namespace zorel::bench;

namespace {

bool broj(const char* arg, const char* ime, int& u) {
    const size_t n = std::strlen(ime);
    if (std::strncmp(arg, ime, n) != 0) return false;
    u = std::max(1, std::atoi(arg + n));
    return true;
}

bool izmeri(const Motor& m, Velicina v) {
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "agencija");
    QElapsedTimer tm;
    tm.start();
    bool generisana = false;
    const Podaci p = agencija(db, v, generisana);
    const double sek = sekundi(tm);
    std::printf(
        "%s: %d firmi x %d godina: %lld stavki naloga, %lld stavki dokumenata, %lld "
        "stavki racuna ",
        m.ime, v.firme, v.godine, p.stavkiNaloga, p.stavkiDokumenata, p.stavkiRacuna);
    if (generisana)
        std::printf("(generisanje %.1f s, %.0f stavki naloga/s)\n", sek,
                    double(p.stavkiNaloga) / sek);
    else
        std::printf("(iz sacuvane baze)\n");
    const bool ok = izmeriEkrane(db, p, m.ime);
    zatvoriGlavnu(db);
    if (poruke.broj > 0) std::fprintf(stderr, "%s: %d poruka\n", m.ime, poruke.broj);
    return ok && poruke.broj == 0;
}

}  // namespace

int main(int argc, char** argv) {
    Velicina v;
    int firme = 0;
    QString motor, baza;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!(broj(a, "--firme=", firme) || broj(a, "--godine=", v.godine) ||
              broj(a, "--naloga=", v.naloga) || broj(a, "--dokumenata=", v.dokumenata) ||
              broj(a, "--partnera=", v.partnera) || broj(a, "--artikala=", v.artikala) ||
              broj(a, "--racuna=", v.racuna) || broj(a, "--ulaznih=", v.ulaznih))) {
            if (std::strncmp(a, "--motor=", 8) == 0) {
                motor = QString::fromLatin1(a + 8);
            } else if (std::strncmp(a, "--baza=", 7) == 0) {
                baza = QString::fromLatin1(a + 7);
            } else {
                std::fprintf(stderr, "Nepoznat argument: %s\n", a);
                return 2;
            }
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    RegistrujModule();
    return izvrsiNaMotorima(
        motor,
        [&](const Motor& m) {
            Velicina za = v;
            za.firme = firme > 0 ? firme : std::strcmp(m.ime, "SQLite") == 0 ? 1 : 200;
            return izmeri(m, za);
        },
        baza);
}
