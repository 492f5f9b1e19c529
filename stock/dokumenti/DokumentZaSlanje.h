// A document whose owner sits on the sender's floor (daily takings, bank statements, retail
// invoices), as the sender reads it and as the receiver hands it over: the owner registers by
// code at start-up a reader, which reads the document through the owner's classes, and a
// writer, which adds a received one through them.
#pragma once
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace zorel::dokumenti {

// One line: a statement line (partner, amounts) or an invoice's goods line (article code,
// quantity, prices, the ordinal of its stock location).
struct RedZaSlanje {
    int plId = 0, flId = 0;
    QString plNaziv, flNaziv;
    double duguje = 0, potrazuje = 0;
    QString sifra;
    double kolicina = 0, prosCena = 0, prodCena = 0;
    int lager = 0;
    // Received: the local article, stock location and tax rate of a goods line.
    int robId = 0, zlgId = 0, porId = 0;
};

struct PlacanjeZaSlanje {
    int nplId = 0;
    double iznos = 0;
};

struct DokumentZaSlanje {
    int plId = 0, zlgId = 0, trId = 0, porId = 0, nplId = 0, vpkId = 0, smrId = 0, redBr = 0;
    int pjId = 0;  // received: the local sending business unit
    QString brDok, napomena, kontrolniBroj, brojRacuna;
    QDateTime datum, valuta;
    double vrednost = 0;
    std::vector<RedZaSlanje> redovi;  // in their order
    std::vector<PlacanjeZaSlanje> placanja;
};

// None when the document or one of its lists cannot be read.
using CitacZaSlanje = std::function<std::optional<DokumentZaSlanje>(int id)>;
// Gives back the one it replaces; an empty one removes it.
CitacZaSlanje postaviCitacaZaSlanje(const QString& kod, CitacZaSlanje c);
// nullptr when the code has none.
const CitacZaSlanje* citacZaSlanje(const QString& kod);

// Adds a received document, every id in it local, inside the caller's transaction: the new id;
// raises Greska when it cannot be written whole.
using PisacPrijema = std::function<int(const DokumentZaSlanje& d)>;
PisacPrijema postaviPisacaPrijema(const QString& kod, PisacPrijema p);
const PisacPrijema* pisacPrijema(const QString& kod);

}  // namespace zorel::dokumenti
