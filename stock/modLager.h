// modLager: the small stock rules that the document subsystems share: the availability check of
// an issue, the default stock location, numbering per location, the forced posting commands and
// the posted test, the stock and card check after a posting, the zero-line warning, the
// maintenance access code and rounding to half a unit. Module-level, no state.
#pragma once
#include "data/RecordSet.h"
#include "stock/lokacije/clsZLG.h"

#include <QList>
#include <QString>
#include <functional>

namespace zorel::modLager {

// The availability check of an issue before its line is saved: the header (Otp, Zlg_Id,
// Mag_Id), the article (Rob_Id, Tr_Oznaka, Jm_Oznaka) and the line's quantity. Warns about
// reserved goods or a short balance (an article without a position has 0); always true.
bool ProveriRaspolozivost(const RecordSet& rsZaglavlje, const RecordSet& rsRoba,
                          double dblKolicina);

// The default location among the active firm's locations that match the condition: the first
// one's Zlg_Id as text when there is exactly one, or when blnPrvi is set, or for the layouts
// "KOLMAR" and "SEVRA"; else empty.
QString DajPodrazumevaniZlgId(const QVector<UslovZLG::Deo>& uslov = {}, bool blnPrvi = false);
// The same list and rule without the flag: the first one's name for display, or empty.
QString DajPodrazumevaniNazivLagera(const QVector<UslovZLG::Deo>& uslov = {});
// The locations of the transfer database: the first one's Zlg_Id when there is exactly one,
// or at least one with blnPrvi; else empty.
QString DajPodrazumevaniZlgIdNaServeruZaPrenos(bool blnPrvi = false);
// The location's name (empty when it cannot be loaded).
QString DajNazivLagera(int lngZlgId);
// The only cash register's id, else 0. The point-of-sale folder supplies the list.
int DajPodrazumevaniKasId();
using ListaKasa = std::function<QList<int>()>;
ListaKasa postaviListuKasa(ListaKasa lista);
// With exactly one location in the firm its Zlg_Magacini; otherwise false.
bool ImaMagacine();
// Whether documents of the code are numbered per stock location in the active firm; false
// when the type is unknown or on any error.
bool BrDokPoLageru(const QString& strDok);

// Sets or clears a document's posted flag alone (no stock, journal or ledger). The table, flag
// column and key column must be those of a document header registered for stock posting (or a
// "...Proknjizeno..." column of that header); anything else raises Greska. The document's name
// is accepted and not used.
void NasilnoProknjizi(const QString& strDokument, const QString& strTabela,
                      const QString& strKolona, const QString& strKljuc, int lngId);
void NasilnoRasknjizi(const QString& strDokument, const QString& strTabela,
                      const QString& strKolona, const QString& strKljuc, int lngId);
// True when exactly one header row has the id and its flag is set (Null: false).
bool JeProknjizen(const QString& strDokument, const QString& strTabela, const QString& strKolona,
                  const QString& strKljuc, int lngId);

// With "PROVERAVATI LAGER" on: true when no stock position of the active firm disagrees with
// its stock card (the view Q_Testiranje_Kartica); true at once when it is off. The arguments
// are accepted and not used.
bool ProveriLagerIKarticu(const QString& strDok, int lngId);
// Warns about lines with quantity, purchase price or selling price 0; true when there are none.
bool ProveraStavki(const QString& strDok, int lngId);

// Asks for the maintenance access code ("Lozinka:", masked) and answers whether it equals the
// installation's setting ([Odrzavanje] PristupniKod, 8361 unless set). A wrong or cancelled
// entry: false, without a message. The typed text is never shown or logged.
bool ProveriPristupniKod();
// The form that asks for the code (objectName and dispatcher name); its property "strKod" holds
// the typed text and "blnIzbor" whether the user confirmed.
inline constexpr const char* kFormaKoda = "F_Lozinka_Odrzavanja";

// Whole part n (the greatest integer not above the number) and rest f: f < 0.25 gives n,
// f < 0.75 gives n + 0.5, otherwise n + 1.
double ZaokruziNaPola(double dblBroj);

// The procedures of this module.
void registrujProcedure();

}  // namespace zorel::modLager
