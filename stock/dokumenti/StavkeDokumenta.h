// The registry of document lines by exact document code: each document declares in its
// descriptor (stock/dokumenti/OpisDokumenta.h, slot stavke) how its lines are read, so the
// type-level lists (s_Dok_Stavke_Lista, s_Proveri_Stavke_Dokumenta, s_Dokument_Lista_Po_Stopama)
// reach documents of later folders without naming their tables.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

namespace zorel::StavkeDokumenta {

struct Izvor {
    // The document's lines: Sifra (article code), Kol_Ul, Kol_Izl, Pros_Cena, Prod_Cena.
    std::function<RecordSet(const QSqlDatabase& db, int komId, int id)> stavke;
    // Optional: the firm's documents of the code in a stock location and period, one row per
    // document and tax rate (Datum, Osnov, Nabavna_Vrednost, RuC, Prodajna_Vrednost_Bez_PDV,
    // Poreska_Stopa, Iznos_Poreza, Prodajna_Vrednost).
    std::function<RecordSet(const QSqlDatabase& db, int komId, int zlgId, const QDateTime& od,
                            const QDateTime& doDatuma)>
        poStopama;
};

void registruj(const QString& kod, Izvor izvor);
void odjavi(const QString& kod);
// Compared exactly; nullptr when none.
const Izvor* nadji(const QString& kod);
QStringList kodovi();

}  // namespace zorel::StavkeDokumenta
