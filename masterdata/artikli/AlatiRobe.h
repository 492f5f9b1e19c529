// The tools of the articles register that work on many articles at once: the article file of
// the fiscal printer, the text import of groups and articles, re-coding, the price raise by a
// percentage and dinar prices from euro prices. Each writing tool runs in one transaction on
// cnBaza: whole or nothing. The articles are given as their ids in the register's order.
#pragma once
#include "data/RecordSet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace zorel::AlatiRobe {

// ---- "#ARTIKLI": one line per article of `lista` from its current row to its end (Rob_Sifra,
// Rob_NAZIV, Jm_Oznaka, Por_Id of the row), the tax rate's fiscal mark read from Porezi; a
// receipt width below 6 gives the header line alone.
QStringList LinijeZaFiskalni(RecordSet& lista, int sirinaIsecka);
// The file's bytes: the lines in code page 1250, each ended by CR LF.
QByteArray FajlZaFiskalni(const QStringList& linije);
// Writes the file anew; false when it cannot be written.
bool IzveziZaFiskalni(RecordSet& lista, int sirinaIsecka, const QString& putanja);

// ---- Text import
struct LinijaUvoza {
    enum class Vrsta { Ostalo, Grupa, Artikal };
    Vrsta vrsta = Vrsta::Ostalo;
    int grupaRbr = 0;
    QString grupaNaziv;
    QString sifra;  // the code number padded to five digits ("00123")
    QString staraSifra;
    QString naziv;
    QString barKod;
    double cena = 0;
    double cenaEur = 0;
    QString greska;  // why a line of a counting kind cannot be read (a price not a number,
                     // negative or past what a price holds)
};
// The quoted fields of a line: each from its opening quote to the next quote followed by a
// comma; quotes inside are dropped.
QStringList PoljaLinije(const QString& linija);
LinijaUvoza ProcitajLiniju(const QString& linija);
// "1.234,50" and "1234.50" are both 1234.50; false when the rest is not a whole number.
bool CenaIzTeksta(const QString& tekst, double& cena);

struct RezultatUvoza {
    bool uspeh = false;
    int linija = 0;  // the failing line (1-based), 0 when none
    QString greska;
    int grupa = 0;       // groups added
    int artikala = 0;    // articles added
    int preskoceno = 0;  // articles skipped, their old code known
};
// Imports the file's groups and articles of the active firm in one transaction; the fixed ids
// of the new articles' unit, tax rate and type as given.
RezultatUvoza UveziIzTeksta(const QByteArray& sadrzaj);
RezultatUvoza UveziIzFajla(const QString& putanja);
// The message that closes the import: "Gotovo" on success, else the line and the counts.
QString PorukaUvoza(const RezultatUvoza& r);

// ---- Writes to the listed articles
// New codes 00001, 00002, ... in the given order (six digits and more past 99999). Refused
// with a message, nothing written, when a new code is the code of an article of the firm that
// is not in the list. False when refused or failed.
bool Resifriraj(const QVector<int>& robIds);
// Rob_Cena + Rob_Cena * p / 100 rounded to 5 decimals by the database; p bound.
bool PovecajCene(const QVector<int>& robIds, double procenat);
// Rob_Cena = Rob_Cena_Eur * kurs (not rounded) where the euro price is above 0.
bool CeneIzEvra(const QVector<int>& robIds, double kurs);

// The ids of `lista`'s rows from row `od` (0-based) to its end, in its order; the id of a row
// is Rob_Id above 0, else the number in Temp_Id.
QVector<int> IdoviListe(RecordSet& lista, int od = 0);
int IdReda(const RecordSet& red);

}  // namespace zorel::AlatiRobe
