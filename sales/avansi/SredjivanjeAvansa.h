// The repair of advance closing rows that carry no tax rate ("Sredjivanje avansa"): the
// outgoing half here, and the routine both halves share.
#pragma once
#include "data/RecordSet.h"

#include <functional>
#include <optional>

namespace zorel::avansi {

// What the repair reads of an invoice or an advance: its value, tax, rate (0 or less: none)
// and its lines summed per rate (Por_Id, Iznos).
struct StranaVeze {
    double vrednost = 0, porez = 0;
    int porId = 0;
    RecordSet grupe;
};

// One kind of closing rows: the table and its columns, and how its two sides are read.
struct VezeAvansa {
    const char *tabela, *kljuc, *racun, *avans, *iznos;
    std::function<StranaVeze(int)> citajRacun, citajAvans;
    // A row closing the whole invoice, which has neither lines nor a rate: the rate it takes.
    std::function<std::optional<int>(const StranaVeze&)> stopaBezGrupa;
    // A row closing the whole advance, which has no lines, takes the advance's rate even when
    // it has none (else only a rate above 0).
    bool stopaAvansaUvek = false;
};

// Every row without a rate gets one, or is split into one row per rate of its invoice or
// advance (whole-number comparisons, halves to even); each row's repair stands or falls whole.
// No message.
void SrediVeze(const VezeAvansa& v);

// Every Zir_Avansi row without a rate (frmGlavni.SrediAvanseIzlaznih).
void SrediAvanseIzlaznih();

}  // namespace zorel::avansi
