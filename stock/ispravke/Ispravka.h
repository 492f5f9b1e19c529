// The stock value correction declared once: its header (Zag_Ispravka with what the view and
// list procedures add) and its lines (Stv_Ispravka), the records the class loads and saves.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct Ispravka {
    int id = 0, zlgId = 0, magId = 0, redBr = 0;
    QString brDok;
    QDateTime datum;
    QString napomena;
    bool proknjizeno = false;
    QString zlgNaziv, magNaziv;
    // The sums of the lines.
    double vredUl = 0, vredIzl = 0, prodVredUl = 0, prodVredIzl = 0;
};

// A line carries up to three parts: an issue, a receipt, selling values.
struct StavkaIspravke {
    int id = 0, zisprId = 0, robId = 0, redBr = 0;
    double kolUl = 0, kolIzl = 0, prosCena = 0, vredUl = 0, vredIzl = 0, prodVredUl = 0,
           prodVredIzl = 0;
    QString robSifra, robStaraSifra, robNaziv, jmOznaka;
    bool izlaz() const { return kolIzl != 0 || vredIzl != 0; }
    bool ulaz() const { return kolUl != 0 || vredUl != 0; }
};

extern const std::span<const dokument::Polje<Ispravka>> kIspravka;
extern const std::span<const dokument::Polje<StavkaIspravke>> kStavkaIspravke;
extern const dokument::Tabela kTabelaIspravke, kTabelaStavkiIspravke;

dokument::Opis opisIspravke();

}  // namespace zorel
