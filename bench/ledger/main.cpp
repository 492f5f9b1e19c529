// The ledger road on generated data: 10,000 documents posted to the ledger through the posting
// engine against the same voucher rows inserted raw (bench_Knjizenje.cpp), then the trial
// balance of a year of 1,000,000 voucher lines through the data layer against one raw
// aggregate query (bench_BrutoBilans.cpp), then the ledger reports and the year-end closing on
// such a year (bench_Izvestaji.cpp), then the lines of a year's VAT calculation from 100,000
// document lines of four sources against one raw aggregate (bench_PDV.cpp), then the trade
// book of one store for a year against its raw union query (bench_TK.cpp), then the general
// ledger overview of such a year over 3,000 accounts against its raw aggregate and the ordinals
// by date of 5,000 vouchers against one raw bulk update (bench_GlavnaKnjiga.cpp), then a firm's
// month of every document at 20 times the tests' size made and its books reconciled
// (bench_Mesec.cpp). SQLite in a temporary folder; the same on PostgreSQL when ZOREL_TEST_PG
// names a server.
//
//   bench_ledger [--dokumenata=N] [--stavki=N] [--stavki-pdv=N] [--obim=N] [--seme=N]
//   [--samo=knjizenje|bilans|izvestaji|pdv|tk|glavna|slaganje|mesec]
//   [--motor=SQLite|PostgreSQL]

#include "app/Moduli.h"
#include "bench/ledger/Priprema.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

using namespace zorel;
using namespace zorel::bench;

namespace {

bool izmeri(const Motor& m, int dokumenata, int stavki, int stavkiPDV, int obim, unsigned seme,
            const char* samo) {
    bool ok = true;
    if (!samo || std::strcmp(samo, "knjizenje") == 0) ok = MeriKnjizenje(m, dokumenata) && ok;
    if (!samo || std::strcmp(samo, "bilans") == 0) ok = MeriBrutoBilans(m, stavki) && ok;
    if (!samo || std::strcmp(samo, "izvestaji") == 0) ok = MeriIzvestaje(m, stavki) && ok;
    if (!samo || std::strcmp(samo, "pdv") == 0) ok = MeriPDV(m, stavkiPDV) && ok;
    if (!samo || std::strcmp(samo, "tk") == 0) ok = MeriTK(m) && ok;
    if (!samo || std::strcmp(samo, "glavna") == 0) ok = MeriGlavnuKnjigu(m, stavki) && ok;
    if (!samo || std::strcmp(samo, "slaganje") == 0) ok = MeriSlaganje(m, velicina(5000, 20)) && ok;
    if (!samo || std::strcmp(samo, "mesec") == 0) ok = MeriMesec(m, obim, seme) && ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    int dokumenata = velicina(10000, 20);
    int stavki = velicina(1000000, 1000);
    int stavkiPDV = velicina(100000, 200);
    int obim = velicina(20, 1);
    unsigned seme = 1;
    const char* samo = nullptr;
    QString motor;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--dokumenata=", 13) == 0)
            dokumenata = std::max(10, std::atoi(argv[i] + 13));
        else if (std::strncmp(argv[i], "--stavki=", 9) == 0)
            stavki = std::max(100, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--stavki-pdv=", 13) == 0)
            stavkiPDV = std::max(100, std::atoi(argv[i] + 13));
        else if (std::strncmp(argv[i], "--obim=", 7) == 0)
            obim = std::max(1, std::atoi(argv[i] + 7));
        else if (std::strncmp(argv[i], "--seme=", 7) == 0)
            seme = unsigned(std::max(1, std::atoi(argv[i] + 7)));
        else if (std::strncmp(argv[i], "--samo=", 7) == 0)
            samo = argv[i] + 7;
        else if (std::strncmp(argv[i], "--motor=", 8) == 0)
            motor = QString::fromLatin1(argv[i] + 8);
    }
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    RegistrujModule();
    return izvrsiNaMotorima(motor, [&](const Motor& m) {
        return izmeri(m, dokumenata, stavki, stavkiPDV, obim, seme, samo);
    });
}
