// What the goods-advance register, its dialogs and its prints compute apart from the widgets:
// the selection kept for the run, the list and its buyer texts, the selection lines, the
// checks of the two dialogs, the pair of prices, revenue forming, copying, the payment summary,
// the print dispatch table and the print lines.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <QVector>
#include <optional>
#include <utility>

namespace zorel::robniAvansi {

// The register's selection (the dialog's public variables).
struct Selekcija {
    QDateTime dtOd, dtDo;  // invalid: no bound
    int lngPlId = 0;
    QString strPlNaziv;
    int bytPorez = 0;
    bool blnInostrani = false;
    int lngRobId = 0;
    QString strRobNaziv;
    bool blnPrikazatiAdrese = false;
};
// The values kept from one opening of the register to the next in the same run.
Selekcija& Zapamcena();

// The empty rsZ: Zia_Id, Pl_Id, Fl_Id, Zia_Red_Br, Zia_Br_Dok, Kupac, Zia_Datum, Zia_Vrednost,
// Zia_Ima_Porez, Zia_Proknjizeno_Fin.
RecordSet NoviSkup();
// The firm's advances that pass the selection; the article narrows only when poRobi.
RecordSet Lista(const Selekcija& sel, bool poRobi);
// The buyer text of a row of the class's list (whole, however long).
QString TekstKupca(const RecordSet& izvor, bool adrese);
// The advance as one row of rsZ (the buyer's name alone); an empty set when it is missing.
RecordSet Red(int ziaId);
// The lines of the advance as rsS; the article with its supplier's code unless tipIR is
// "KRESIN".
RecordSet Stavke(int ziaId, const QString& tipIR);
// The most line breaks in any line's description.
int NajviseRedova(const RecordSet& stavke);
// The selection lines of the list's export and print.
RecordSet Labele(const Selekcija& sel);

// Rebuilds the revenue lines of the goods advances among the ids and sets their value and tax
// to the sums of their lines, in one transaction; value advances (no lines) stay as they are.
// A header the class's check refuses keeps its totals. The number of advances rebuilt.
int FormirajPrihode(const QVector<int>& ids);
// A copy of the advance with its lines (the next ordinal of this year, unposted) and with its
// revenue lines and totals rebuilt, whole or nothing; Greska when it fails.
int Kopiraj(int ziaId);

// ---- The dialogs' checks: the message of the first that fails, empty when all pass.
struct UnosZaglavlja {
    QString rbr, brDok;
    bool imaDatum = false;
    QString kupac;      // the buyer's caption
    QString tekuciTag;  // the account's tag
    QString vrednost;   // empty counts as 0
};
QString ProveriZaglavlje(const UnosZaglavlja& u);
struct UnosStavke {
    QString redBr;
    QString robaTag, stopaTag;
    QString kolicina, cena, rabat;  // empty counts as 0
};
QString ProveriStavku(const UnosStavke& u);
// A box's text as a number: empty or not a number reads 0.
double Broj(const QString& tekst);
bool JeBrojIliPrazno(const QString& tekst);

// The price with VAT ("##,##0.00") of a price without it, and back ("##,##0.00000000");
// nothing when the text is not a number (empty counts as 0).
std::optional<QString> CenaSaPDV(const QString& cena, double stopa);
std::optional<QString> CenaBezPDV(const QString& cenaSaPdv, double stopa);
// The tax taken out of a price with VAT at a whole-number rate, to four decimals.
double IzbijPorez(double cena, int stopa);

// ---- Printing
// The payments of an advance: their sum and their statement dates ("dd.mm.yyyy", ", ").
struct Uplate {
    double iznos = 0;
    QString datumi;
};
Uplate UplateAvansa(int ziaId);
// txtUkupno, txtZaUplatu and txtDatumiUplata of value V after the payments; referentna: the
// reference variant's "Upla}eno:" when nothing is paid, else "Za uplatu:".
struct SazetakUplata {
    QString ukupno, zaUplatu, datumiUplata;
};
SazetakUplata Sazetak(double vrednost, const Uplate& u, bool referentna);

// The print variants by the layout value.
enum class Varijanta {
    Tip1,
    Tip1BezZaglavlja,
    Tip2,
    Dorazo,
    DorazoProstorZaglavlja,
    DorazoPravnoLice,
    Tip3,
    Tip4,
    Kolmar,
    KolmarBezJedinica,
    DomaciPDV,
};
// The variant of the layout value (in capitals); nothing for a value no variant prints.
std::optional<Varijanta> VarijantaStampe(const QString& tipIR);
// Every layout value a variant prints, in the dispatch's order.
QStringList VrednostiStampe();
// The routine's and the layout's names.
QString ImeRutine(Varijanta v);
QString ImeIzgleda(Varijanta v);
// The print line list IR_Stampa_PDV of the register's lines, as the variant fills it.
RecordSet LinijeStampe(const RecordSet& stavke, Varijanta v);
// The firm's e-mail split at its first "@": the part before and the part after; an address
// without "@" stands wholly before.
std::pair<QString, QString> PodeliEmail(const QString& email);

}  // namespace zorel::robniAvansi
