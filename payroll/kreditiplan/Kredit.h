// Kredit: one loan of the firm, its members in the order of the arguments of clsKrediti::Dodaj,
// then what the view gives beside the table; RataKredita one of its instalments (Rate). The
// loan ("KRE") is declared once: its fields on the loan dialog and the loan register, its lines
// the instalments.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct Kredit {
    // Ids of 0 or less are stored as Null.
    int lngVkrId = 0, lngPlIdKreditor = 0, lngPlIdKorisnik = 0, lngFlIdKorisnik = 0, lngValId = 0,
        lngKrprId = 0, lngTrId = 0;
    int lngRedBr = 0;
    QDateTime dtDatum;
    QString strPartija;  // 50 characters
    double dblVrednost = 0, dblKurs = 0, dblVrednostUDevizi = 0, dblGrejsPeriod = 0,
           dblPeriodRate = 0, dblKamatnaStopa = 0, dblInterkalarnaKamatnaStopa = 0;
    // The table's own and the view's.
    int kreId = 0, krprRedBr = 0;
    bool proknjizeno = false;
    QString kreditor, plKorisnik, flKorisnik, vkrNaziv, valNaziv, valOznaka;
    double placeno = 0, placenoDev = 0;
};

struct RataKredita {
    int rataId = 0, kreId = 0, redBr = 0;
    QDateTime datum;
    double iznos = 0, iznosUDevizi = 0, kamata = 0, kamataUDevizi = 0;
    QString napomena;
    double placeno = 0, placenoDev = 0;
};

extern const std::span<const dokument::Polje<Kredit>> kKredit;
extern const std::span<const dokument::Polje<RataKredita>> kRataKredita;
// "KRE": the loan with its dialog F_Krediti_Det and its register F_Krediti_List (the register's
// columns first), its lines the instalments of the dialog's grid.
dokument::Opis opisKredita();

}  // namespace zorel
