/*
 * Turns payment orders held as plain structs into one recordset. Prazan() lays out the columns,
 * Dodaj() appends an order as a row of values by position, and Napravi() runs both over a vector
 * and finishes the load. Only position ties a value to its column, so the two name arrays and the
 * value list in Dodaj() have to change together.
 */
#include "finance/virmani/NalogZaPlacanje.h"

namespace zorel::NaloziZaPlacanje {
namespace {

// The text fields in column order; Iznos (a double) stands between Poverilac_Poziv_Na_Broj
// and Valuta.
constexpr const char* kPrvi[] = {"A",
                                 "B",
                                 "Datum_Valute",
                                 "Hitnost",
                                 "Duznik_Naziv",
                                 "Duznik_Mesto",
                                 "Duznik_Racun",
                                 "Banka_ID",
                                 "Banka_Naziv",
                                 "Duznik_Model",
                                 "Duznik_Poziv_Na_Broj",
                                 "Poverilac_Naziv",
                                 "Poverilac_Mesto",
                                 "Poverilac_Racun",
                                 "Banka_Druga_ID",
                                 "Banka_Druga_Naziv",
                                 "Poverilac_Model",
                                 "Poverilac_Poziv_Na_Broj"};
// Counting from 0, Iznos is column 18, so these three are columns 19, 20 and 21.
constexpr const char* kPoslednji[] = {"Valuta", "Opis", "Sifra_Placanja"};

}  // namespace

RecordSet Prazan() {
    QVector<PoljeDefinicija> p;
    for (const char* ime : kPrvi) p.push_back({QLatin1String(ime), AdoTip::adVarWChar, 200});
    p.push_back({QStringLiteral("Iznos"), AdoTip::adDouble, 8});
    for (const char* ime : kPoslednji) p.push_back({QLatin1String(ime), AdoTip::adVarWChar, 200});
    return RecordSet::napravi(p);
}

// The row is 18 texts, the amount, then 3 texts. Two neighbouring texts swapped here would still
// compile and would put their data under each other's names.
void Dodaj(RecordSet& rs, const NalogZaPlacanje& n) {
    rs.dodajRed({n.A,
                 n.B,
                 n.Datum_Valute,
                 n.Hitnost,
                 n.Duznik_Naziv,
                 n.Duznik_Mesto,
                 n.Duznik_Racun,
                 n.Banka_ID,
                 n.Banka_Naziv,
                 n.Duznik_Model,
                 n.Duznik_Poziv_Na_Broj,
                 n.Poverilac_Naziv,
                 n.Poverilac_Mesto,
                 n.Poverilac_Racun,
                 n.Banka_Druga_ID,
                 n.Banka_Druga_Naziv,
                 n.Poverilac_Model,
                 n.Poverilac_Poziv_Na_Broj,
                 n.Iznos,
                 n.Valuta,
                 n.Opis,
                 n.Sifra_Placanja});
}

// An empty vector gives a recordset with all its columns and no rows. The load is finished once,
// after the last row.
RecordSet Napravi(const std::vector<NalogZaPlacanje>& nalozi) {
    RecordSet rs = Prazan();
    rs.rezervisi(int(nalozi.size()));
    for (const NalogZaPlacanje& n : nalozi) Dodaj(rs, n);
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace zorel::NaloziZaPlacanje
