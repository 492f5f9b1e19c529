// clsAktivnosti_OS: the activities of the active firm's fixed assets (Aktivnosti_OS). Errors are
// reported under "Aktivnosti_OS" and the member's name: the lists and the view drop theirs
// silently, Brisi too (false); the writers, posting, unposting and the two checks show theirs.
//
// Posting is one transaction: the one-asset depreciation calculation (its header, line and
// posting, its link to the activity), the activity's two values and its mark are written whole
// or not at all; unposting clears the mark, the link and the calculation in one transaction.
// Neither shows anything while its transaction is open.
#pragma once
#include "assets/aktivnosti/AktivnostOS.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>

namespace zorel {

class clsAktivnosti_OS {
  public:
    // Aos_Id, Os_Id, Oj_Id, Taos_Naziv, Os_Naziv, Aos_Red_Br, Aos_Datum, Aos_Kolicina,
    // Aos_Vrednost, Aos_Inventarni_Broj(_Do), Oj_Sifra, Aos_Proknjizeno, Aos_Nabavna_Vrednost,
    // Aos_Otpisana_Vrednost, Trenutna_Vrednost, Taos_Poreski, Taos_Smanjuje_Kolicinu.
    RecordSet rsLista;
    // The activity's columns with the names of its type, asset, unit and invoices.
    RecordSet rsJedno;

    // The firm's activities of the days dtOd to dtDo (a zero date: 1 January 1900 / 31 December
    // 2900), of the type, unit and asset account (0: any), by ordinal. Inventory numbers of the
    // asset: the first alone is that asset's, both a range; empty: no bound.
    void Izlistaj(const QDateTime& dtOd, const QDateTime& dtDo, int lngTaosId, int lngOjId,
                  int lngKonId, const QString& strInvBrojOd, const QString& strInvBrojDo);
    // The asset's activities (the callers count them); an error leaves an empty list.
    void IzlistajZaProveru(int lngOsId);
    // The asset's activities (posted or not) in date order, each with the status before and after
    // it (Stos_Id_Izvor, Stos_Id_Ponor and their Izvor_ / Ponor_Amortizacija) and its type's flags
    // (asset 0: those of every asset of the active firm, by asset); an error leaves an empty list,
    // silently.
    void IzlistajZaObracun(int lngOsId);
    // One activity with its type's, asset's and unit's names; an error leaves rsJedno empty.
    void Vidi(int lngAosId);
    // The new Aos_Id, unposted; -1 when the procedure gave none; 0 after a reported error.
    int Dodaj(const AktivnostOS& z);
    // The data-access result: false after a reported failure.
    bool Izmeni(int lngAosId, const AktivnostOS& z);
    // An unposted activity only; false after an error.
    bool Brisi(int lngAosId);
    // Posts the activity (a posted one is taken back first and posted again): for a type with
    // Taos_Amortizacija on an asset in value today, the one-asset calculation up to its date,
    // numbered for this year, posted and linked; then its values (Proknjizi1). True when posted;
    // false after the report, nothing written.
    bool Proknjizi(int lngAosId);
    // Fixes the activity's values and marks it posted: its linked calculation's line (purchase;
    // written-off plus depreciation), else the share Aos_Kolicina (signed) of the asset's
    // quantity on its day in its unit, to the cent; an asset without quantity then is refused.
    bool Proknjizi1(int lngAosId);
    // Clears the mark and the values, and deletes the linked calculation with its link.
    bool Rasknjizi(int lngAosId);
    // True when the asset has no later activity (by date, then ordinal) and the activity is not
    // dated before the asset's last calculation; rsJedno then holds the activity.
    bool MozeIzmena(int lngAosId, int lngOsId);
    // True while the firm has no unposted activity; always under the business kind "BREM".
    bool MozeDodavanje();
    // The firm's activities of the period summed by type (Taos_Naziv, Broj, Aos_Vrednost,
    // Aos_Nabavna_Vrednost, Aos_Otpisana_Vrednost).
    void RekapitulacijaPoPeriodu(const QDateTime& dtOd, const QDateTime& dtDo);

    // The dialog's proposal: the highest ordinal of the firm's activities of all years plus 1.
    static int SledeciRedniBroj();

  private:
    DBAccess dba_;
};

namespace assets {
void registrujProcedureAktivnosti();
}

}  // namespace zorel
