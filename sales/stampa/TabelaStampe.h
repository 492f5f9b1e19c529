// TabelaStampe: the one builder of the invoice prints' line table (IR_Stampa_PDV): goods rows,
// the advance rows after them (Kolicina 0, negative amounts), and the VAT slots the layouts'
// per-rate totals show. Every invoice print (wholesale, retail, pre-invoice, service billing,
// advance) fills its rows here.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/StopePdv.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace zorel::stampaIR {

inline const QString kAvansniRacun = QStringLiteral("Avansni ra~un br. ");
inline const QString kAvansnoPlaceno = QStringLiteral("Avansno pla}eno:");

// One printed line. Null values stay Null in the table (advance rows have no ordinal, price
// or discount).
struct Red {
    QVariant redBr;
    QString opis;
    double kolicina = 0;
    QString jm;
    QVariant cena, rabat;
    double osnovica = 0, stopa = 0, porez = 0, vrednost = 0;
    QVariant pak;
    bool bezKolicine = false;  // Kolicina Null (a heading row, BRODAN's advance rows)
    // The batch columns (the pharmacy layout): serial number with its certificate, expiry.
    QString sbBroj;
    QVariant sbRok;
    QString sifra;  // the article's code (PALMET's Sifra column)
};

// The goods row of the layouts' samples: 10 kom at 100 less 10 %, at 20 %.
Red PrimerRobe();
// Their advance row: 120 at 20 %.
Red PrimerAvansa();

// The line's base: (100 − rabat) × (cena × kolicina) / 100.
double Osnovica(double cena, double kolicina, double rabat);

class TabelaStampe {
  public:
    // Red_Br as a 32-bit integer (the layouts that print the stored line number) or a double;
    // serije: Sb_Broj, Sb_Rok_Vazenja and Sb_Broj_Certifikata after Pak; sifra: Sifra last.
    explicit TabelaStampe(bool redBrCeo = false, bool serije = false, bool sifra = false);

    // The table with the rows added so far, its cursor on the first row.
    RecordSet& skup();
    int brojRedova() const { return int(redovi_.size()); }

    // A goods row from a line of the invoice's line list (Sir_*, Rob_NAZIV, Jm_Oznaka,
    // Por_Stopa), amounts as stored (home currency); opis as the print text of the name.
    static Red IzStavke(const RecordSet& stavka);
    // The same in the invoice's currency: the amounts divided by `delilac`, Cena the gross price
    // or (neto) the price less discount, Osnovica the value after discount converted once.
    static Red IzStavkeUValuti(const RecordSet& stavka, double delilac, bool neto);
    void Dodaj(const Red& r);
    // A row with every field Null.
    void DodajPrazan();
    // Appends text to the last row's description (nothing when there is no row).
    void DopuniPoslednji(const QString& tekst);

    // One row per advance of the list (Zia_Br_Dok, Zia_Vrednost the amount closed, Por_Stopa,
    // Zira_Iznos), in list order: Vrednost −amount, Porez from the rate, Osnovica the rest.
    // Returns the sum of the closed amounts (Zira_Iznos, or a retail list's Zima_Iznos). An advance
    // without tax (Zia_Ima_Porez not set, when the list has it) has Porez 0: no tax is taken out of
    // it on any layout. saDatumom: ", Datum: " and Zia_Datum after the number. dorada: a layout's
    // own advance row, given the row as computed and the list on its advance.
    using DoradaAvansa = std::function<void(Red&, const RecordSet&)>;
    double DodajAvanse(RecordSet& avansi, bool saDatumom = false, const DoradaAvansa& dorada = {});

  private:
    RecordSet rs_;
    bool serije_ = false;
    bool sifra_ = false;
    std::vector<QVector<QVariant>> redovi_;
    std::size_t uSkupu_ = 0;  // rows already in rs_
};

}  // namespace zorel::stampaIR
