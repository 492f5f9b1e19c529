// A firm's larger month on a fresh database (the tests' month generator, `obim` times the
// documents of each day and the opening stock): the documents made and posted through the
// program's classes, timed, then the books reconciled by the tests' own checks (every
// disagreement printed; one fails the run), timed apart.
#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "tests/support/MesecFirme.h"
#include "tests/support/ProveraMeseca.h"

#include <QElapsedTimer>

#include <cstdio>
#include <string>
#include <vector>

namespace zorel::bench {

bool MeriMesec(const Motor& m, int obim, unsigned seme) {
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "mesec");
    // The month's documents are of March 2026: its last day is today.
    Sat::postavi([] { return QDateTime(QDate(2026, 3, 31), QTime(18, 0)); });
    QElapsedTimer tm;
    double pravljenje = 0, provera = 0;
    size_t dokumenata = 0;
    bool napravljen = false;
    QString greska;
    std::vector<std::string> razlike;
    {
        tm.start();
        test::MesecFirme mesec(db, seme, obim);
        napravljen = mesec.napravi();
        pravljenje = sekundi(tm);
        tm.restart();
        if (napravljen) razlike = test::ProveriKnjigeMeseca(db, mesec);
        provera = sekundi(tm);
        dokumenata = mesec.dokumenti().size();
        greska = mesec.greska();
    }
    Sat::postavi({});
    sesija().lngKasId = 0;
    zatvoriGlavnu(db);
    if (!napravljen) {
        std::fprintf(stderr, "%s: mesec (seme %u, obim %d) nije napravljen: %s\n", m.ime, seme,
                     obim, greska.toUtf8().constData());
        return false;
    }
    std::printf("%s: mesec firme, seme %u, obim %d: %zu proknjizenih dokumenata\n", m.ime, seme,
                obim, dokumenata);
    std::printf("  dokumenti kroz klase programa:      %8.3f s  (%.0f dokumenata/s)\n", pravljenje,
                pravljenje > 0 ? double(dokumenata) / pravljenje : 0.0);
    std::printf("  slaganje knjiga:                    %8.3f s\n", provera);
    for (const std::string& r : razlike) std::fprintf(stderr, "%s: %s\n", m.ime, r.c_str());
    if (poruke.broj > 0) std::fprintf(stderr, "%s: %d poruka\n", m.ime, poruke.broj);
    return razlike.empty() && poruke.broj == 0;
}

}  // namespace zorel::bench
