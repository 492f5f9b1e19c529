// The tax and contribution orders of a batch of payments to natural persons, worked out from the
// payments the MUN-K lists give and the payment type's rates (per cent): the pension
// contribution of employed recipients (the payer's municipality; each product to the cent, the
// sum to whole units), of the other recipients (each product to whole units), the health
// contribution of the other recipients per municipality (each to the cent, each sum to whole
// units; none when the rate rounds to 0) and the tax of both. Halves go to the even neighbour;
// an amount of 0 or less makes no order. The e-banking sets and the printed orders take the
// same orders from here.
#pragma once
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace zorel::NaloziIsplataFL {

struct Stope {
    double doprinos = 0;     // Vifl_Doprinos
    double zdravstvo = 0;    // Vifl_Doprinos_Zdravstvo
    double porez = 0;        // Vifl_Porez
    double normiranje = 0;   // Vifl_Procenat_Normiranja
    double koeficijent = 0;  // Vifl_Bruto_Koeficijent
};

// The taxable amount of a net amount: clsIsplateFizickimLicima::OporeziviIznos.
double Oporezivi(double iznos, const Stope& st);
double PioZaposlenih(const std::vector<double>& iznosi, const Stope& st);
double PioNezaposlenih(const std::vector<double>& iznosi, const Stope& st);
double Zdravstvo(const std::vector<double>& iznosi, const Stope& st);
double Porez(double oporezivo, const Stope& st);

struct NalogPoreza {
    QString sablon;  // the template's kind name
    QString opis;
    double iznos = 0;
    int opsId = 0;       // the municipality of its place and reference
    bool porez = false;  // a tax order (else a contribution)
};

// What the orders are made from: the net amounts of a batch's payments of a municipality (0:
// all) and employment, the batch's taxable amount of an employment, and the municipalities of
// the recipients of an employment, in the list's order.
struct Izvori {
    std::function<std::vector<double>(int opsId, int zaposleni)> iznosi;
    std::function<double(int zaposleni)> oporezivo;
    std::function<std::vector<int>(int zaposleni)> opstine;
};

// Up to five kinds, in their order; `opsIdPlatioca` the municipality of the firm's legal person.
std::vector<NalogPoreza> NaloziPoreza(const Stope& st, int opsIdPlatioca, const Izvori& iz);

// "2011-3-5".
QString DatumValute(const QDate& d);
// The proposed file name: the firm's first five characters, trimmed, without what cannot stand
// in a file name, + `sredina` ("_VOI_Neto_", "_VOI_Doprinosi_") + the batch number + ".txt".
QString PredlozenoIme(const QString& komNaziv, const QString& sredina, int redBr);

}  // namespace zorel::NaloziIsplataFL
