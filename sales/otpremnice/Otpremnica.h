// The delivery note declared once: its header (Zi_Otp with what the view adds) and its lines
// (Si_Otp with what the line view adds), the records the class loads and saves.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

// The header; ids of 0 mean none. Its parameters follow the procedures' order.
struct Otpremnica {
    int id = 0, zlgId = 0, magId = 0, zlgIdKomision = 0, plId = 0, pjIdKupca = 0, flId = 0,
        plIdPrimalac = 0, ziporId = 0, totId = 0, redBr = 0;
    QString brDok;
    QDateTime datum;
    QString napomena, robuPrimio, brojLK, brojVozila, imeVozaca, mestoIsporuke;
    int trId = 0;
    QDateTime valuta;
    // Only its time of day is kept; invalid or midnight: the time now.
    QDateTime vreme;
    int zirId = 0;
    bool proknjizenoRob = false, proknjizenoFin = false, storno = false;
    double vrednost = 0;
    QString zlgNaziv, plNaziv;
};

struct StavkaOtpremnice {
    int id = 0, zoId = 0, znlId = 0, redBr = 0, robId = 0, porId = 0;
    QString opis;
    double kolicina = 0, prosCena = 0, prodCena = 0, rabat = 0, gustina = 0;
    QString robNaziv, jmOznaka;
    double porStopa = 0, vrednost = 0;
};

extern const std::span<const dokument::Polje<Otpremnica>> kOtpremnica;
extern const std::span<const dokument::Polje<StavkaOtpremnice>> kStavkaOtpremnice;
extern const dokument::Tabela kTabelaOtpremnice, kTabelaStavkiOtpremnice;

}  // namespace zorel
