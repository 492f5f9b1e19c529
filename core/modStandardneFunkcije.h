// modStandardneFunkcije: null-safe field readers, text and number helpers, record-set state,
// sums, numbering of documents and codes, and the amount in words.
#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <vector>

namespace zorel {
class RecordSet;
}

namespace zorel::modStandardneFunkcije {

// The zero date: day 0 of the date scale, 30 December 1899; its day alone.
QDateTime NultiDatum();
inline QDate NultiDan() { return QDate(1899, 12, 30); }

// Field readers; a field is passed as its value (Polje converts to QVariant).
QString DajTekstPolja(const QVariant& polje);
double DajBrojPolja(const QVariant& polje);
double DajBrojPolja0(const QVariant& polje);
double DajBrojPolja2(const QVariant& polje);
double DajBrojPolja3(const QVariant& polje);
double DajBrojPolja4(const QVariant& polje);
double DajBrojPolja5(const QVariant& polje);
double DajBrojPolja6(const QVariant& polje);
bool DajLogickoPolja(const QVariant& polje);
QDateTime DajDatumPolja(const QVariant& polje);
QString DajCeoBrojKaoTekstPolja(const QVariant& polje);
QString DajBrojKaoTekstPolja(const QVariant& polje);

// Text and number helpers. Conversions that cannot be made raise Greska.
int TekstUCeoBroj(const QString& tekst);
double TekstUBroj(const QString& tekst);
bool JeBroj(const QString& tekst);
bool JeCeoBroj(const QString& tekst);
QString DopuniTekst(const QString& tekst, int duzina, const QString& dopuna, bool sDesna);
QString ZnakNaPoziciji(const QVariant& tekst, int pozicija);
QString CifraSDesna(const QVariant& tekst, int n);
QString CifraSDesnaIliNula(const QVariant& tekst, int n);
QString SamoCifre(const QString& tekst);
int BrojDecimala(double broj);
bool PostojiUListi(const QString& lista, const QString& vrednost);
double Veci(double a, double b);
double Manji(double a, double b);
QDateTime DatumBezVremena(const QVariant& vrednost);
// Whether a top-level widget (shown or hidden) has exactly this objectName.
bool FormaOtvorena(const QString& ime);
// The leading number of a text, as the legacy Val reads it: leading blanks skipped, a sign,
// digits, one point as the decimal separator, an exponent after E or D; stops at the first other
// character; 0 for none.
double Val(const QString& tekst);

// Record-set state
void ZatvoriRs(RecordSet& rs);
bool JeRsUIzmeni(const RecordSet& rs);
bool ImaTekuciSlog(const RecordSet& rs);

// Sum of a column over the rows whose key column equals the id (cnBaza). The extra condition
// is a list of comparisons, bound. Table and column names are checked against the schema.
struct Uslov {
    QString kolona;
    QVariant vrednost;
    bool godina = false;     // compare the year of the (date) column with the value
    bool razlicito = false;  // the column differs from the value (a row left out), else equals it
    bool vece = false;       // the column is above the value (a kind that has one: an id above 0)
};
double DajSumu(const QString& tabela, const QString& kolona, const QString& kljuc, int id,
               const std::vector<Uslov>& dodatniUslov = {});

// A new file in the Excel folder, or an empty text.
QString IzaberiNoviExcelFajl(const QString& nastavak);

// Numbering. The condition is structured (bound), in place of a SQL clause.
QString NadjiKolonu(const QString& tabela, const QString& sufiks);
int DajSledeciBroj(const QString& tabela, const QString& kolona,
                   const std::vector<Uslov>& uslov = {}, bool bezGodine = false,
                   bool naPrenosu = false);
// "/" and the last two digits of today's year: the suffix of the numbers of this year.
QString SufiksGodine();
QString DajSledecuSifru(const QString& tabela, const QString& kolona,
                        const std::vector<Uslov>& uslov, int ukupnaDuzina, const QString& prefiks,
                        const QString& sufiks, const QString& dopuna = QStringLiteral("0"),
                        bool bezGodine = false);

// The amount in words, in YUSCII, joined without blanks.
QString IznosSlovima(double iznos, const QString& valuta, const QString& razlomak);

}  // namespace zorel::modStandardneFunkcije
