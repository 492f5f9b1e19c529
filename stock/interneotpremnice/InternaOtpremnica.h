// The internal dispatch note declared once: its header (Zint_Otp) and lines (Sint_Otp) as the
// class loads, adds and changes them.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct InternaOtpremnica {
    int id = 0, zlgId = 0, magId = 0, zlgIdUlaz = 0, flIdAkviziter = 0, zipId = 0, redBr = 0;
    QString brDok;
    QDateTime datum, datumKnjizenja;
    QString napomena;
    bool proknjizenoRob = false, proknjizenoFin = false, storno = false;
};

struct StavkaInterneOtpremnice {
    int id = 0, zioId = 0, robId = 0, porId = 0, redBr = 0;
    double kolicina = 0, cena = 0, rabat = 0, prodCena = 0;
    // The selling prices the posting issued and received the goods at.
    double prodCenaIzlaza = 0, prodCenaUlaza = 0;
};

extern const std::span<const dokument::Polje<InternaOtpremnica>> kInternaOtpremnica;
extern const std::span<const dokument::Polje<StavkaInterneOtpremnice>> kStavkaInterneOtpremnice;
extern const dokument::Tabela kTabelaInterneOtpremnice, kTabelaStavkiInterneOtpremnice;

}  // namespace zorel
