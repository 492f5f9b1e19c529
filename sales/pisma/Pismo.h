// The book letter declared once: its header (Pisma with what the view and list procedures add)
// and its lines against outgoing (Pisma_Ir) and incoming invoices (Pisma_Ur), the records the
// class loads and saves and the add and change procedures write.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct Pismo {
    int id = 0, komId = 0, plId = 0, flId = 0, zurId = 0, zirId = 0, turId = 0, trId = 0, porId = 0,
        vkpId = 0, flIdOdgovornoLice = 0, redBr = 0;
    QString brDok;
    QDateTime datum, datumKnjizenja, valuta;
    double duguje = 0, potrazuje = 0;
    QString opis, napomena;
    bool potvrdjenPDV = false, obracunatPDV = false;
    double dugujePorez = 0, potrazujePorez = 0;
    bool proknjizenoRob = false, proknjizenoFin = false;
    // What the list and the view give beside the table.
    QString plNaziv, flNaziv, vkpNaziv, vkpOznaka, odgovornoLice, turNaziv, trNaziv, porOpis;
    double porStopa = 0, uplDuguje = 0, uplPotrazuje = 0, vrednostKupljeneRobe = 0;
    int brojUR = 0, brojIR = 0;
    // What the dialog shows of its own: the partner (legal or natural person) in one field, the
    // buyer side's goods type and rate beside the supplier side's, and the rate as its caption.
    int partnerId = 0, trIdKupca = 0, porIdKupca = 0;
    QString partnerNaziv, stopa;
};

// A line against an outgoing invoice; kassa: the last day of the cash-discount period that made
// it (0 for other lines).
struct StavkaPismaIr {
    int id = 0, pisId = 0, zirId = 0, trId = 0, porId = 0, kassa = 0;
    double iznos = 0, porez = 0;
    int zirRedBr = 0;
    QString zirBrDok, trNaziv, trOznaka;
    double porStopa = 0;
};

struct StavkaPismaUr {
    int id = 0, pisId = 0, zurId = 0, turId = 0, trId = 0, porId = 0;
    double iznos = 0, porez = 0;
    int zurRedBr = 0;
    QString zurBrDok, turNaziv, trNaziv;
    bool turOdbijaPDV = false;
    double porStopa = 0;
};

extern const std::span<const dokument::Polje<Pismo>> kPismo;
extern const std::span<const dokument::Polje<StavkaPismaIr>> kStavkaPismaIr;
extern const std::span<const dokument::Polje<StavkaPismaUr>> kStavkaPismaUr;
extern const dokument::Tabela kTabelaPisma, kTabelaPismaIr, kTabelaPismaUr;
// "PIS": the header with its dialog and the register; the lines are entered in the dialog's
// grids.
dokument::Opis opisPisma();

}  // namespace zorel
