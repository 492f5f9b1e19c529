// What a payroll run owes besides the net salaries, as payments: the contribution and tax lines
// of a run or a period with the run's totals, the local self-contributions, and the loan
// instalments by creditor, group loan and employee. Each list is built from its procedure's
// rows; the orders are print rows of rptVirman, the file and FX rows NaloziZaPlacanje rows.
#pragma once
#include "payroll/virmani/NaloziPlata.h"

#include <functional>

namespace zorel::NaloziObaveza {

// The boxes of the payment-order dialog as it was left.
struct Dijalog {
    QString duznik, svrha, primalac, mesto, sifra, valuta, iznos, racunDuznika, modelDuznika,
        pozivDuznika, racunPrimaoca, modelPrimaoca, pozivPrimaoca, datumValute;
    bool hitno = false;
};
// Fills F_Virman's boxes from `d` (the dialog keeps every box not named in `polja`), shows it
// modally and gives whether "Odaberi" closed it; `d` then holds the boxes. Unshown (`prikazi`
// false) the boxes are filled and read, and the answer is yes.
bool PrikaziDijalog(Dijalog& d, const QStringList& polja, bool prikazi = true);
// F_Virman's boxes as they stand.
Dijalog ProcitajDijalog();
inline const QString kAutomatski = QStringLiteral("<automatski>");
// Every box of the dialog that the orders fill.
const QStringList& SvaPolja();
// The dialog of orders the firm pays from its account: payer, currency "rsd" and the firm's
// account set, the payee's boxes (and the purpose when `svrha` is empty) "<automatski>".
Dijalog DijalogFirme(const QString& firma, const QString& racun, const QString& svrha = {});

// ---- Contributions and taxes

// The lines whose amount, to the cent, is above 0, numbered from 1 (RedBr, Doprinos, Procenat,
// Racun, Iznos, V_Sifra_Placanja, V_Broj_Modela, V_Poziv_Na_Broj).
RecordSet ListaDoprinosa(const RecordSet& izvor);

// The totals frame of a run or a period.
struct Ukupni {
    double ukupno = 0, komore = 0, poslodavac = 0, bruto = 0, radnik = 0, porez = 0, gotovina = 0,
           racun = 0;
};
// "Ukupno" is the net to accounts and in cash, the tax, both contributions and the chambers
// (the chamber rate on the gross).
Ukupni UkupniObracuna(int opId, double procenatKomora);
// Every figure added over the firm's runs whose month lies in the period, "Ukupno" the gross
// and the employer's costs of each run.
Ukupni UkupniPerioda(const QDate& od, const QDate& doDana, double procenatKomora);

// One order per line of the list: the firm as debtor, the line's name as recipient and purpose,
// the dialog's debtor account, model, reference, place, currency, value date and urgency.
int NaloziDoprinosa(RecordSet& virmani, const RecordSet& lista, const QString& firma,
                    const Dijalog& d, bool celiDinari);
// The e-banking and FX rows: one per line, the tax office as the other bank, `mesto` (the
// firm's municipality) as the payee's place.
void DodajNalogeDoprinosa(RecordSet& nalozi, const RecordSet& lista,
                          const NaloziPlata::Platilac& platilac, const QString& mesto,
                          const QDate& danas);

// ---- Local self-contributions

// The firm's side of the reference built with a suffix.
struct Firma {
    int plId = 0;
    QString pib;
};
// The rows whose amount is above 0, numbered (RedBr, Opstina, Mesna_Zajednica, Procenat, Racun,
// Iznos, V_Sifra_Placanja, V_Broj_Modela, V_Poziv_Na_Broj); a row with a suffix gets the model-97
// reference of the firm, the municipality code and the suffix, else the procedure's.
RecordSet ListaSamodoprinosa(const RecordSet& izvor, const Firma& firma);
// The local community of the list's row, else its municipality.
QString PrimalacSamodoprinosa(const RecordSet& lista);
int NaloziSamodoprinosa(RecordSet& virmani, const RecordSet& lista, const Dijalog& d);
// "97" and "253" whatever the line says.
void DodajNalogeSamodoprinosa(RecordSet& nalozi, const RecordSet& lista,
                              const NaloziPlata::Platilac& platilac, const QDate& danas);

// ---- Loan instalments

// The instalments above 0, numbered (RedBr, Radnik, JMBG, Kreditor, Racun, Partija,
// Neizmiren_Dug, Uplata to the cent, Tr_Id, Gkr_Id, Racun_Radnika).
RecordSet ListaRata(const RecordSet& izvor);
// "Uplata rate kredita za " + month + "  " + year.
QString OpisRate(const QDate& mesec);
// A group loan's code, model and reference: its own when it has one, else the creditor's; the
// code "241" and the reference `partija` when neither has one.
struct Kodovi {
    QString sifra, model, poziv;
};
Kodovi KodoviGrupe(const RecordSet& kreditor, const RecordSet& grupa, const QString& partija);
// The creditor's one order, its total as the amount and `racunDuznika` as the debtor account.
void NalogKreditora(RecordSet& virmani, const RecordSet& kreditor, const QString& firma,
                    const QString& racunDuznika, const Dijalog& d);
// One order per group loan of `grupe` from its current row whose `rate` (by Gkr_Id) are not
// empty; returns the orders made.
int NaloziGrupa(RecordSet& virmani, const RecordSet& kreditor, const RecordSet& grupe,
                const std::function<RecordSet(int gkrId)>& rate, const QDate& mesec,
                const Dijalog& d);
// One order per instalment, its Partija as the reference.
int NaloziRata(RecordSet& virmani, const RecordSet& kreditor, const RecordSet& rate,
               const QDate& mesec, const Dijalog& d);
// The e-banking and FX rows of a creditor's instalments.
void DodajNalogeRata(RecordSet& nalozi, const RecordSet& kreditor, const RecordSet& rate,
                     const NaloziPlata::Platilac& platilac, const QDate& mesec, const QDate& danas);

}  // namespace zorel::NaloziObaveza
