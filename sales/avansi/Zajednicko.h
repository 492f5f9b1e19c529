// What the advance classes share: the NULL rules of a saved header, the buyer's check, the
// user-activity entries and the derived amounts of the lists.
#pragma once
#include "core/modStandardneFunkcije.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "sales/avansi/clsZirAvansi.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include "data/Tekst.h"

namespace zorel::avansi {

inline bool jeNulti(const QDateTime& d) { return !d.isValid() || d.date() <= QDate(1899, 12, 30); }
inline QVariant idIliNull(int id) { return id > 0 ? QVariant(id) : QVariant(); }
inline QVariant datumIliNull(const QDateTime& d) { return jeNulti(d) ? QVariant() : QVariant(d); }
inline QVariant tekstIliNull(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

// The header check of both header classes: the first of buyer, date and number that is
// missing, shown as an error under `naslov`; false then.
bool ProveriZaglavlje(const QString& naslov, int plId, int flId, const QDateTime& datum,
                      const QString& brDok);

// A linked advance is not cut below what its closing rows of both kinds hold: false after the
// warning under `naslov` when `iznos` (the advance's new value or revenue) is below them.
bool ProveriZatvoreno(const QString& naslov, int ziaId, double iznos);

// The criteria as bound conditions on Zia_Rac z.
void DodajUslov(QString& sql, Sql::Vezivanja& v, const UslovZia& u);

// The payment links that name the advance, through the payments' own procedure; a closed set
// when the procedure fails.
RecordSet ListaUplata(int ziaId);
// The same for the document named by one of the procedure's ids ("@ZuaId").
RecordSet ListaUplataPo(const char* parametar, int id);

// Posts the advance to the ledger under "AIR" (or unposts it), after the warning titled
// "Izlazni avansni ra~un" when it already is (is not) posted.
void KnjiziFin(bool proknjiziti, int ziaId, bool proknjizen, const QString& brDok,
               const QDateTime& datum);

// A user-activity entry of the table for a row above 0.
void Aktivnost(const char* tabela, int vrsta, int id);

// The select columns of the derived amounts of an advance aliased z, for lists that join
// Pravna_Lica pl, Mesta me and Drzave d: Zia_Placeno, Zatvoreno (both kinds), Broj_Prihoda,
// Broj_Stavki, Inostrani.
extern const char* const kIzvedeni;
// Zia_Rac z with its buyer, the buyer's place and country.
extern const char* const kSaKupcem;

// The natural-person buyer's name (surname, blank, name) of Fizicka_Lica fl as Fl_Naziv.
extern const char* const kFlNaziv;

// The ordinal and the number (of that width) of a new advance of either kind: one series per
// firm and year.
void PredloziBroj(int& redBr, QString& brDok, int sirina);

// The header's own columns, the buyer's names (PL_NAZIV, Fl_Naziv) and the number of goods
// lines, into a header class of either kind; a Null buyer reads as idZaNull.
template <class Zaglavlje>
void UcitajZaglavlje(Zaglavlje& a, const RecordSet& rs, int idZaNull) {
    using namespace modStandardneFunkcije;
    const auto id = [&](const char* k, int zaNull) {
        const QVariant v = rs.value(QLatin1String(k));
        return v.isNull() ? zaNull : v.toInt();
    };
    a.lngZiaId = id("Zia_Id", 0);
    a.lngPlId = id("Pl_Id", idZaNull);
    a.lngFlId = id("Fl_Id", idZaNull);
    a.lngRedBr = id("Zia_Red_Br", 0);
    a.strBrdok = DajTekstPolja(rs.value(s("Zia_Br_Dok")));
    a.datDatum = DajDatumPolja(rs.value(s("Zia_Datum")));
    a.dblVrednost = DajBrojPolja(rs.value(s("Zia_Vrednost")));
    a.dblPorez = DajBrojPolja(rs.value(s("Zia_Porez")));
    a.strNapomena = DajTekstPolja(rs.value(s("Zia_NAPOMENA")));
    a.blnImaPorez = DajLogickoPolja(rs.value(s("Zia_Ima_Porez")));
    a.blnProknjizenoFin = DajLogickoPolja(rs.value(s("Zia_Proknjizeno_Fin")));
    a.strPL = DajTekstPolja(rs.value(s("PL_NAZIV")));
    a.strFl = DajTekstPolja(rs.value(s("Fl_Naziv")));
    a.lngBrojStavki = id("Broj_Stavki", 0);
}

}  // namespace zorel::avansi
