// The payroll run declared once: its header (Obracuni_Plata with what the view and list
// procedures add) and its lines, the run's minimum wages per degree (Najmanje_Zarade), the
// records the class loads and saves and the add and change procedures write.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct ObracunPlata {
    int id = 0, komId = 0, topId = 0, redBr = 0;
    QDateTime mesec, datum, datumIsplate;
    double vrednostBoda = 0, vrednostNetoBoda = 0, vrednostCasa = 0, najmanjaPlata = 0,
           prosecnaPlataUPrivredi = 0, prosecnaPlataUkupna = 0, pfc = 0;
    int radnihDana = 0;
    double regres = 0, topliObrok = 0;
    bool topliObrokUracunat = false;
    double neoporeziviIznos = 0;
    bool bezNeta = false;
    double netoOsnovica = 0;
    bool proknjizenFin = false;
    // What the list and the view give beside the table.
    QString topNaziv, topOznaka;
    QDateTime mesecPrikaz;
    double bruto = 0, neto = 0, izdaciPoslodavca = 0;
};

struct NajmanjaZarada {
    int id = 0, opId = 0, sssId = 0;
    double iznos = 0;
    QString sssNaziv, sssOznaka;
};

extern const std::span<const dokument::Polje<ObracunPlata>> kObracunPlata;
extern const std::span<const dokument::Polje<NajmanjaZarada>> kNajmanjaZarada;
extern const dokument::Tabela kTabelaObracuna, kTabelaNajmanjihZarada;
// "OP": the header with its dialog; the minimum wages are changed in the dialog's grid.
dokument::Opis opisObracunaPlata();

}  // namespace zorel
