// A retail receipt as the fiscal devices take it: the header's ordinal and total, the lines
// (each once) and the payment rows in list order. Shared by every device family's receipt.
#pragma once
#include "masterdata/klasifikacija/clsPorez.h"

#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace zorel::kasa {

struct StavkaKase {
    int robId = 0;
    QString sifra, naziv, jm, jmOznaka, barKod, oznaka;
    double kolicina = 0, cena = 0, stopa = 0;
    clsPorez::KlasaStope klasa = clsPorez::KlasaStope::Nulta;  // of the rate, among Porezi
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

// False when the header, the lines, the payments or the rates could not be read.
bool ucitajRacun(int zimId, RacunKase& r);
// The device's group of a rate's class: the zero, the general and the special rate's.
QString grupaKlase(clsPorez::KlasaStope k, const char* nulta, const char* opsta,
                   const char* posebna);
// A fiscal label the family writes: false, after "Poreska stopa 20 % nema fiskalnu oznaku za
// ovaj uređaj" (the rate named), when it is empty or cannot be written in the code page of
// the files.
bool proveriOznaku(const QString& oznaka, double stopa);
// The same for each line of the receipt; false at the first refused.
bool proveriOznake(const RacunKase& r);
// Loads the header, sets it printed and saves it; false when that failed.
bool oznaciOdstampan(int zimId);
// Empties the folders a receipt starts with (each with its [Fiskal] key) and loads it; under
// "Kasa" the folder that is not set or not emptied, or the receipt not read, when one fails.
bool pocniRacun(std::initializer_list<std::pair<QString, const char*>> folderi, int zimId,
                RacunKase& r);
// The signed-in user's code; empty when it cannot be read.
QString sifraKorisnika();

}  // namespace zorel::kasa
