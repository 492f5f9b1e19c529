// The active firm's legal person as the ledger reports print it, and the report header that the
// layouts Dnevnik, Glavna_Knjiga and Kartica_Konta share.
#pragma once
#include "ui/report/Izvestaj.h"

#include <QString>

namespace zorel::ledger::izvestaji {

struct PodaciFirme {
    QString naziv, adresa, postanskiBroj, mesto, maticniBroj, sifraDelatnosti, pib;
    QString opstina, kontaktOsoba;  // Ops_NAZIV, Pl_Kontakt_Osoba
    // "Pl_Adresa, Mes_Postanski_Broj MES_NAZIV"
    QString punaAdresa() const;
};

// Empty texts when the firm has no legal person.
PodaciFirme DajPodatkeFirme();

// The shared report header's objects txtNaziv and txtAdresa, placed in `s` at `vrh`.
void DodajZaglavljeFirme(report::Sekcija& s, int vrh);
// Fills them from the active firm.
void PopuniZaglavljeFirme(report::Izvestaj& r, const PodaciFirme& f);

// The page header of the eight-amount layouts (trial balance, general ledger): "Konto",
// "Naziv konta" and, under each of "Po~etno stanje", "Promet", "Ukupno" and "Saldo", the pair
// "Duguje" and "Potra`uje", from x `prviIznos` in columns `sirina` wide; a line under them.
void DodajNasloveIznosa(report::Sekcija& zs, int sirinaKonta, int prviIznos, int sirina,
                        const report::Font& f);

// A database text as the layouts' 7-bit texts hold it (code page, then YUSCII).
QString uYu(const QString& t);

// "dd.mm.yyyy" (empty for no date).
QString datumTekst(const QDate& d);

}  // namespace zorel::ledger::izvestaji
