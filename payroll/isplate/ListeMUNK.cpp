// The MUN-K lists of clsIsplateFizickimLicima, the batch list of the OPJ forms and the rows of
// a batch's printed payment orders.
#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "payroll/isplate/clsIsplateFizickimLicima.h"

namespace zorel {
namespace {

using modOpsti::Prijavljeno;
using modOpsti::Tiho;
using parametri::ceo;
using parametri::datum;

const QString kIzvorListaMUNK = QStringLiteral("BUS.IsplateFizickimLicima");

// The calls nest in a fixed order: WinUYu works on what UnicodeUWin returns. napuniMUNK passes
// only the name columns through here; the JMBG stays as plain field text.
QString uYu(const QVariant& v) {
    return modFont::WinUYu(modFont::UnicodeUWin(modStandardneFunkcije::DajTekstPolja(v)));
}

// Makes the empty list with its columns. napuniMUNK appends values by position, so the order here
// and in its row must stay the same, and both must be given the same saDatumom or the value count
// no longer fits the columns.
RecordSet listaMUNK(bool saDatumom) {
    QVector<PoljeDefinicija> p{
        {s("Red_Br"), AdoTip::adInteger, 4},  {s("Naziv"), AdoTip::adVarWChar, 500},
        {s("JMBG"), AdoTip::adVarWChar, 15},  {s("Oporezivi_Iznos"), AdoTip::adDouble, 8},
        {s("Doprinos"), AdoTip::adDouble, 8}, {s("Prezime"), AdoTip::adVarWChar, 50},
        {s("Ime"), AdoTip::adVarWChar, 50}};
    if (saDatumom) p.push_back({s("Datum"), AdoTip::adDate, 8});
    return RecordSet::napravi(p);
}

// A column the source does not have gives an invalid value instead of an error. obavezan turns
// that into an exception, and the date column treats it as empty.
QVariant kolona(const RecordSet& rs, const char* ime) {
    const int i = rs.indeksPolja(QLatin1String(ime));
    return i < 0 ? QVariant() : rs.value(i);
}

// A value the amounts cannot do without: an empty one ends the list, naming the person.
double obavezan(const RecordSet& rs, const char* ime) {
    const QVariant v = kolona(rs, ime);
    if (v.isNull() || !v.isValid())
        throw Greska(kIzvorListaMUNK,
                     s("Iznos nije broj (") + QLatin1String(ime) + s(", ") +
                         modStandardneFunkcije::DajTekstPolja(kolona(rs, "Fl_Naziv")) + s(")."));
    return modStandardneFunkcije::DajBrojPolja(v);
}

// For values that may be empty: unlike obavezan it makes no check, so a missing rate does not end
// the list.
double uNulu(const RecordSet& rs, const char* ime) {
    return modStandardneFunkcije::DajBrojPolja(kolona(rs, ime));
}

// The rows of a computed list from the source, the list then read from its first row;
// `iznosi` works out a row's two amounts.
template <class F>
void napuniMUNK(RecordSet& lista, RecordSet izvor, bool saDatumom, F&& iznosi) {
    // The destructor closes the loading on each way out: the normal end, the early return for an
    // empty source and an exception from `iznosi`. After an exception the rows added so far are
    // still in the list.
    struct Zavrsi {
        RecordSet& rs;
        ~Zavrsi() { rs.zavrsiUcitavanje(); }
    } zavrsi{lista};
    int n = 0;
    // A source that was never opened counts as one without rows: the list keeps its columns and
    // stays empty.
    if (!izvor.IsOpen() || izvor.RecordCount() == 0) return;
    for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
        // The amounts come before the row is built, so a payment with a missing required value
        // stops the loop without leaving a half-filled row.
        const auto [oporezivi, doprinos] = iznosi(izvor);
        // The ordinal is counted here from 1 and is not the item's stored ordinal. Braced
        // initialisers are evaluated left to right.
        QVector<QVariant> red{++n,
                              uYu(kolona(izvor, "Fl_Naziv")),
                              modStandardneFunkcije::DajTekstPolja(kolona(izvor, "Fl_JMBG")),
                              oporezivi,
                              doprinos,
                              uYu(kolona(izvor, "FL_PREZIME")),
                              uYu(kolona(izvor, "FL_IME"))};
        if (saDatumom) {
            const QVariant d = kolona(izvor, "Zifl_Datum_Isplate");
            // An empty payout date stays empty and is not passed to DatumBezVremena.
            red << (d.isNull() ? QVariant() : QVariant(modStandardneFunkcije::DatumBezVremena(d)));
        }
        lista.dodajRed(std::move(red));
    }
}

// The parameters shared by the two procedures that read one batch; a name or parameter changed
// here affects both.
modOpsti::ListaParametara poObracunu(int ziflId, int opsId, int zaposleni) {
    return {parametri::firma(), ceo("@ZiflId", ziflId), ceo("@OpsId", opsId),
            ceo("@Zaposleni", zaposleni)};
}

}  // namespace

void clsIsplateFizickimLicima::Izlistaj_MUN_K(const QDateTime& dtOd, const QDateTime& dtDo,
                                              int lngOpsId, int lngZaposleni) {
    // Emptied before the query, so that a failure leaves no rows of an earlier call to be taken
    // for this one's.
    rsLista = RecordSet();
    Tiho(kIzvorListaMUNK, "Izlistaj_MUN_K", 0, [&] {
        rsLista = dba_.RunSPReturnRS(s("s_Isplate_Fizickim_Licima_MUN_K"),
                                     {parametri::firma(), datum("@Od", dtOd), datum("@Do", dtDo),
                                      ceo("@OpsId", lngOpsId), ceo("@Zaposleni", lngZaposleni)});
        return 0;
    });
}

void clsIsplateFizickimLicima::Izlistaj_MUN_K_Po_Obracunu(int lngZiflId, int lngOpsId,
                                                          int lngZaposleni) {
    rsLista = RecordSet();
    Tiho(kIzvorListaMUNK, "Izlistaj_MUN_K_Po_Obracunu", 0, [&] {
        rsLista = dba_.RunSPReturnRS(s("s_Isplate_Fizickim_Licima_MUN_K_Po_Obracunu"),
                                     poObracunu(lngZiflId, lngOpsId, lngZaposleni));
        return 0;
    });
}

// Gives the same result as Izlistaj_MUN_K_Po_Obracunu, to which it passes its arguments unchanged.
void clsIsplateFizickimLicima::Izlistaj_MUN_K_Po_Obracunu_Stari(int lngZiflId, int lngOpsId,
                                                                int lngZaposleni) {
    Izlistaj_MUN_K_Po_Obracunu(lngZiflId, lngOpsId, lngZaposleni);
}

void clsIsplateFizickimLicima::Izlistaj_OPJ(int lngZiflId, int lngOpsId, int lngZaposleni) {
    Tiho(kIzvorListaMUNK, "Izlistaj_OPJ", 0, [&] {
        RecordSet rs = dba_.RunSPReturnRS(s("s_Isplate_Fizickim_Licima_OPJ_Po_Obracunu"),
                                          poObracunu(lngZiflId, lngOpsId, lngZaposleni));
        // Assigned only after the query has returned: if it throws, rsLista keeps what it held
        // before, unlike in the MUN-K queries above, which empty it first.
        rsLista = std::move(rs);
        return 0;
    });
}

bool clsIsplateFizickimLicima::IzlistajMUN_K(const QDateTime& dtOd, const QDateTime& dtDo,
                                             int lngOpsId, int lngZaposleni) {
    // Made outside the guarded part, so the caller finds the columns in place even when the
    // computation fails.
    rsLista = listaMUNK(false);
    return Prijavljeno(kIzvorListaMUNK, "IzlistajMUN_K", false, [&] {
        // A second object runs the query because it fills its own rsLista; run on this one, it
        // would replace the list being built.
        clsIsplateFizickimLicima izvor;
        izvor.Izlistaj_MUN_K(dtOd, dtDo, lngOpsId, lngZaposleni);
        napuniMUNK(rsLista, izvor.rsLista, false, [](const RecordSet& r) {
            // The gross amount is left unrounded here; the taxable amount and the contribution go
            // to whole units. With coefficient 1.5, amount 1001, 20 per cent deducted and a rate
            // of 22, the gross is 1501.5, the taxable amount 1201.2 becomes 1201, and the
            // contribution 264.22 becomes 264.
            const double bruto = obavezan(r, "Vifl_Bruto_Koeficijent") * obavezan(r, "Ifl_Iznos");
            const double oporezivi =
                ZaokruziNaParno((100 - obavezan(r, "Vifl_Procenat_Normiranja")) * bruto / 100, 0);
            return std::pair{oporezivi,
                             ZaokruziNaParno(oporezivi * uNulu(r, "Vifl_Doprinos") / 100, 0)};
        });
        return true;
    });
}

bool clsIsplateFizickimLicima::IzlistajMUN_K_Opsti(int lngZiflId, int /*lngOpsId*/,
                                                   int lngZaposleni) {
    rsLista = listaMUNK(true);
    return Prijavljeno(kIzvorListaMUNK, "IzlistajMUN-K opsti", false, [&] {
        clsIsplateFizickimLicima izvor;
        // The municipality is passed as 0 whatever the caller gave, so only the batch and the
        // employment narrow this list.
        izvor.Izlistaj_OPJ(lngZiflId, 0, lngZaposleni);
        napuniMUNK(rsLista, izvor.rsLista, true, [](const RecordSet& r) {
            // Here each step is rounded to two decimals, the gross included, and only the amount
            // is required; an empty coefficient or rate does not end the list. The same 1001 at
            // 1.5, 20 and 22 gives 1501.50, 1201.20 and 264.26, so the totals of the two lists can
            // differ.
            const double bruto =
                ZaokruziNaParno(uNulu(r, "Vifl_Bruto_Koeficijent") * obavezan(r, "Ifl_Iznos"), 2);
            const double oporezivi =
                ZaokruziNaParno(bruto * (100 - uNulu(r, "Vifl_Procenat_Normiranja")) / 100, 2);
            return std::pair{oporezivi,
                             ZaokruziNaParno(oporezivi * uNulu(r, "Vifl_Doprinos") / 100, 2)};
        });
        return true;
    });
}

// Fills rsVirmani, which the tax and contribution query below also uses: each call replaces the
// other's rows, so read them before asking for the other set. The list in rsLista is not touched.
void clsIsplateFizickimLicima::IzlistajVirmaneZaIsplateFizickimLicima(int lngZiflId) {
    rsVirmani = RecordSet();
    Tiho(kIzvorListaMUNK, "IzlistajVirmaneZaIsplateFizickimLicima", 0, [&] {
        rsVirmani = dba_.RunSPReturnRS(s("s_Isplate_Fizickim_Licima_Virmani_Za_FL"),
                                       {ceo("@ZiflId", lngZiflId)});
        return 0;
    });
}

void clsIsplateFizickimLicima::IzlistajVirmaneZaIsplateDoprinosaIPoreza(int lngZiflId) {
    rsVirmani = RecordSet();
    Tiho(kIzvorListaMUNK, "IzlistajVirmaneZaIsplateDoprinosaIPoreza", 0, [&] {
        // Only the batch id is sent, without the firm that the list queries add.
        rsVirmani = dba_.RunSPReturnRS(s("s_Isplate_Fizickim_Licima_Virmani_Za_Doprinose_I_Porez"),
                                       {ceo("@ZiflId", lngZiflId)});
        return 0;
    });
}

}  // namespace zorel
