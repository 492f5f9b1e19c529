// NalogZaPlacanje: one payment order of a batch that payroll, payments to natural persons and
// the incoming invoice book build, with the fields of the batch recordset by name. The batch
// recordset (NaloziZaPlacanje::Prazan) holds them in the column order of the FX import sheet;
// the e-banking order file reads the same recordset by field name.
#pragma once
#include "data/RecordSet.h"

#include <QString>
#include <vector>

namespace zorel {

struct NalogZaPlacanje {
    QString A;
    QString B;
    QString Datum_Valute;
    QString Hitnost;
    QString Duznik_Naziv;
    QString Duznik_Mesto;
    QString Duznik_Racun;
    QString Banka_ID;
    QString Banka_Naziv;
    QString Duznik_Model;
    QString Duznik_Poziv_Na_Broj;
    QString Poverilac_Naziv;
    QString Poverilac_Mesto;
    QString Poverilac_Racun;
    QString Banka_Druga_ID;
    QString Banka_Druga_Naziv;
    QString Poverilac_Model;
    QString Poverilac_Poziv_Na_Broj;
    double Iznos = 0;
    QString Valuta;
    QString Opis;
    QString Sifra_Placanja;
};

namespace NaloziZaPlacanje {

// A new, empty, open batch recordset: the 22 fields in their order, every one nullable.
RecordSet Prazan();
void Dodaj(RecordSet& rs, const NalogZaPlacanje& n);
RecordSet Napravi(const std::vector<NalogZaPlacanje>& nalozi);

}  // namespace NaloziZaPlacanje

}  // namespace zorel
