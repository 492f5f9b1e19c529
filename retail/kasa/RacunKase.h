// A retail receipt as the fiscal devices take it: the header's ordinal and total, the lines
// (each once) and the payment rows in list order. Shared by every device family's receipt.
#pragma once
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace zorel::kasa {

struct StavkaKase {
    int robId = 0;
    QString sifra, naziv, jm, jmOznaka, barKod, oznaka;
    double kolicina = 0, cena = 0, stopa = 0;
};

struct RacunKase {
    int redBr = 0;
    double vrednost = 0;
    std::vector<StavkaKase> stavke;
    std::vector<std::pair<int, double>> placanja;  // Npl_Id and amount, in list order
    double iznos(int npl) const {
        double z = 0;
        for (const auto& [n, i] : placanja)
            if (n == npl) z += i;
        return z;
    }
};

// False when the header, the lines or the payments could not be read.
bool ucitajRacun(int zimId, RacunKase& r);
// Loads the header, sets it printed and saves it; false when that failed.
bool oznaciOdstampan(int zimId);
// Empties the folders a receipt starts with and loads it; "Greska!" under "Kasa" when a folder
// may not be cleared or the receipt not read.
bool pocniRacun(std::initializer_list<QString> folderi, int zimId, RacunKase& r);
// The signed-in user's code; empty when it cannot be read.
QString sifraKorisnika();

}  // namespace zorel::kasa
