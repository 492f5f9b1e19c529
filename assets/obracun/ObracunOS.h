// The accounting depreciation calculation ("ZOOS") declared once: its header on the dialog
// F_ZOOS_Det and the register F_ZOOS_Lista, its lines (read only) in the register's per-asset
// view.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct ObracunOS {
    int zoosId = 0, vroId = 0, rbr = 0;
    QString brDok, napomena, vroNaziv;
    QDateTime mesec, datum;
    double prosecnaPlata = 0;
    bool knjigovodstveni = false, poreski = false, proknjizeno = false;
    int brojStavki = 0;
    double nabavna = 0, otpisana = 0, amortizacija = 0, sadasnja = 0;
};

// A line as the register shows it: its values and its asset's names.
struct PrikazStavkeOS {
    int soosId = 0, zoosId = 0, osId = 0, ojId = 0, ampgrId = 0, rbr = 0, brojMeseci = 0;
    QDateTime od, doD;
    double nabavna = 0, otpisana = 0, amortizacija = 0;
    int kolicina = 0;
    double stopa = 0, koef = 0, revNabavne = 0, revOtpisane = 0, efekat = 0, sadasnja = 0,
           pocetniSaldo = 0, pribavljena = 0, otudjena = 0;
    QString inventarniBroj, naziv, konto, ojSifra;
};

extern const std::span<const dokument::Polje<ObracunOS>> kObracunOS;
extern const std::span<const dokument::Polje<PrikazStavkeOS>> kStavkaObracunaOS;
dokument::Opis opisObracunaOS();
// The tax calculation ("ZOOS_POR") over the same tables: F_ZOOS_Poreski_Det and
// F_ZOOS_Poreski_Lista, its lines typed into.
extern const std::span<const dokument::Polje<ObracunOS>> kPoreskiObracunOS;
extern const std::span<const dokument::Polje<PrikazStavkeOS>> kPoreskaStavkaOS;
dokument::Opis opisPoreskogObracunaOS();

}  // namespace zorel
