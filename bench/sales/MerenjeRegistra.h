// A register benchmark's two measures: the window opened against the raw query of its rows, and
// a keystroke in its buyer filter box against a plain pass over the texts of that column.
#pragma once

#include "bench/ledger/Priprema.h"

#include <QLineEdit>
#include <functional>
#include <vector>

namespace zorel::bench {

struct MerenjeRegistra {
    double otvaranje = 0, sirovo = 0, kucanje = 0, prolaz = 0;  // medians
    int redova = 0, sirovih = 0, prikazanih = 0, nadjenih = 0;
};

// Three rounds; `sirovaLista` times the raw query and gives its row count.
template <class Forma>
MerenjeRegistra meriRegistar(const std::function<double(int&)>& sirovaLista) {
    std::vector<double> otvaranje, sirovo, kucanje, prolaz;
    MerenjeRegistra r;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        Forma f;
        f.Show();
        otvaranje.push_back(sekundi(tm));
        r.redova = f.brojRedova();
        sirovo.push_back(sirovaLista(r.sirovih));

        f.PrikaziFilter(true);
        tm.restart();
        f.txtFilter(2)->setText(QStringLiteral("Kupac 7"));
        kucanje.push_back(sekundi(tm));
        r.prikazanih = f.brojRedova();
        tm.restart();
        r.nadjenih = 0;
        RecordSet& rs = f.rsZ();
        const int kupac = rs.indeksPolja(QStringLiteral("Kupac"));
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            if (rs.value(kupac).toString().contains(QStringLiteral("Kupac 7"), Qt::CaseInsensitive))
                ++r.nadjenih;
        prolaz.push_back(sekundi(tm));
        f.close();
    }
    r.otvaranje = medijana(otvaranje);
    r.sirovo = medijana(sirovo);
    r.kucanje = medijana(kucanje);
    r.prolaz = medijana(prolaz);
    return r;
}

}  // namespace zorel::bench
