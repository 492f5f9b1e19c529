// PromenaLokacije: one location change of a fixed asset (Promene_Lokacija_OS), its members in
// the order of the arguments of clsPromeneLokacijaOS::Dodaj, then the table's own and what the
// view gives beside it. The change ("PLOS") is declared once: its fields on the change dialog
// F_Promene_Lokacija_OS_Det and the register F_Promene_Lokacija_OS_Lista.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct PromenaLokacije {
    // Ids of 0 or less are stored as Null.
    int lngOsId = 0, lngOjIdIzvor = 0, lngLosIdIzvor = 0, lngOjIdPonor = 0, lngLosIdPonor = 0;
    int lngRedBr = 0;
    QString strBrDok;  // 30 characters
    QDateTime dtDatum;
    int lngKolicina = 0;
    QString strNapomena;  // 250 characters
    // The table's own and the view's.
    int plosId = 0;
    bool proknjizeno = false;
    double nabavnaVrednost = 0, otpisanaVrednost = 0;
    QString osInventarniBroj, osNaziv, ojIzvor, ojPonor, lokIzvor, lokPonor;
};

extern const std::span<const dokument::Polje<PromenaLokacije>> kPromenaLokacije;
// "PLOS": the change with its dialog and register (the register's columns first).
dokument::Opis opisPromeneLokacije();
extern const dokument::Tabela kTabelaPromenaLokacije;

}  // namespace zorel
