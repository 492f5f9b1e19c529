/*
 * Turns a due list read from the database into the rows and totals of the due-dates screen.
 * Izlistaj picks the source query from the selection, gathers the customer extras and hands all of
 * it to Napravi, which works on its arguments alone and so can run on another record set with
 * these column names. A source row meets two filters: Prikazati decides whether it counts at all,
 * and the range of days then decides whether a counted row is also shown. Amounts are rounded to
 * two decimals before they are tested, summed or shown.
 */
#include "finance/kartice/ListaDospeca.h"

#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "finance/uplate/clsUplate.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel::ListaDospeca {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

constexpr int kDokument = 500, kNaziv = 350;

RecordSet praznaListaDospeca() {
    using namespace AdoTip;
    const auto t = [](const char* ime, int tip, int velicina) {
        return PoljeDefinicija{QLatin1String(ime), tip, velicina};
    };
    return RecordSet::napravi(
        {t("Datum", adDate, 8), t("Valuta", adDate, 8), t("Dokument", adVarWChar, kDokument),
         t("Br_Dok", adVarWChar, 50), t("Pl_Naziv", adVarWChar, kNaziv),
         t("Prodavac", adVarWChar, 250), t("Duguje", adDouble, 8), t("Potrazuje", adDouble, 8),
         t("Dug_U_Valuti", adDouble, 8), t("Ukupan_Dug", adDouble, 8), t("Rok", adInteger, 4),
         t("Zur_Id", adInteger, 4), t("Pis_Id", adInteger, 4), t("Zir_Id", adInteger, 4),
         t("Pl_Id", adInteger, 4), t("Fl_Id", adInteger, 4)});
}

// The source's columns by name, looked up once; a missing one reads as empty.
struct Kolone {
    // Held by reference, so a stored index reads the row the loop currently stands on.
    const RecordSet& rs;
    int indeks(const char* ime) const { return rs.indeksPolja(QLatin1String(ime)); }
    QVariant operator()(int i) const { return i < 0 ? QVariant() : rs.value(i); }
};

// Dates come as text where the engine keeps no column type; a list repeats few of them.
struct Datumi {
    QHash<QString, QDateTime> procitani;
    QDateTime operator()(const QVariant& v) {
        // Values already typed as dates skip the cache; text that is no date is cached too, as an
        // invalid one.
        if (v.metaType().id() != QMetaType::QString) return v.toDateTime();
        const QString t = v.toString();
        auto it = procitani.constFind(t);
        if (it == procitani.constEnd()) it = procitani.insert(t, v.toDateTime());
        return it.value();
    }
};

// 30 December 1899 is day 0 of VB dates, so a date left at zero sets no bound, and neither does an
// earlier one.
bool postavljenListaDospeca(const QDateTime& d) {
    return d.isValid() && d.date() > QDate(1899, 12, 30);
}

// VB's Str of a whole number: a blank before a number that is not negative.
QString broj(int n) { return n >= 0 ? QLatin1Char(' ') + QString::number(n) : QString::number(n); }

}  // namespace

// A read that fails is not reported: the caller gets what was collected up to then, possibly
// nothing, and the list appears without the other descriptions.
Dodaci ProcitajOpise() {
    Dodaci d;
    try {
        DBAccess dba;
        RecordSet rs = dba.RunSPReturnRS(s("s_Uplate_Dospeca_Opisi"), {parametri::firma()});
        if (rs.IsOpen())
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
                const QString o = DajTekstPolja(rs.value(s("Opis"))).trimmed();
                // A row with both ids goes to the invoice only; one with neither is dropped.
                if (const int zir = rs.value(s("Zir_Id")).toInt(); zir > 0)
                    d.opisiRacuna[zir] << o;
                else if (const int zipr = rs.value(s("Zipr_Id")).toInt(); zipr > 0)
                    d.opisiPredracuna[zipr] << o;
            }
    } catch (const std::exception&) {
    }
    return d;
}

// A row without a date passes the date bounds, and one without a due date passes the lower
// due-date bound. The upper one, dtValutaDo, is not tested here: Napravi uses it to split the open
// amount into due and not yet due.
bool Prikazati(const Selekcija& sel, const QDateTime& datum, const QDateTime& valuta, double dug,
               double pot) {
    const double d = ZaokruziNaParno(dug, 2), p = ZaokruziNaParno(pot, 2);
    if (datum.isValid()) {
        if (postavljenListaDospeca(sel.dtOd) && datum.date() < sel.dtOd.date()) return false;
        if (postavljenListaDospeca(sel.dtDo) && datum.date() > sel.dtDo.date()) return false;
    }
    if (postavljenListaDospeca(sel.dtValutaOd) && valuta.isValid() &&
        valuta.date() < sel.dtValutaOd.date())
        return false;
    // The signs are tested after rounding, so -0.004 counts as 0 and does not drop the row.
    if (!sel.blnPrikazatiMinuse && (d < 0 || p < 0)) return false;
    // Open by at least one unit, within half a cent.
    return std::abs(d - p) >= 1 - 0.005;
}

RecordSet Napravi(RecordSet izvor, const Selekcija& sel, const QDate& danas, const Dodaci& dod,
                  Zbirovi* zbirovi) {
    RecordSet z = praznaListaDospeca();
    Zbirovi zb;
    const bool kupci = sel.kupci();
    // Euro columns are read only when dinars are switched off on a domestic list; a foreign list
    // reads the plain columns whatever blnDinari says.
    const bool evri = sel.blnDinari == false && !sel.blnIno;
    QHash<int, QString> telefoni;
    const Kolone k{izvor};
    const int iDatum = k.indeks("Datum"), iValuta = k.indeks("Valuta"),
              iDug = k.indeks(evri ? "Duguje_EUR" : "Duguje"),
              iPot = k.indeks(evri ? "Potrazuje_EUR" : "Potrazuje"), iDok = k.indeks("Dok"),
              iRedBr = k.indeks("Red_Br"), iNaziv = k.indeks("Pl_Naziv"), iPib = k.indeks("Pl_PIB"),
              iPl = k.indeks("Pl_Id"), iZir = k.indeks("Zir_Id"), iZipr = k.indeks("Zipr_Id"),
              iBrDok = k.indeks("Br_Dok"), iProdavac = k.indeks("Prodavac"),
              iZur = k.indeks("Zur_Id"), iPis = k.indeks("Pis_Id"), iFl = k.indeks("Fl_Id");
    Datumi datumi;
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
            const QDateTime datum = datumi(k(iDatum));
            const QDateTime valuta = datumi(k(iValuta));
            const double dug = ZaokruziNaParno(DajBrojPolja(k(iDug)), 2);
            const double pot = ZaokruziNaParno(DajBrojPolja(k(iPot)), 2);
            if (!Prikazati(sel, datum, valuta, dug, pot)) continue;
            // Money owed is positive for both kinds: a customer owes debit less credit, a supplier
            // is owed credit less debit.
            const double otvoreno = kupci ? dug - pot : pot - dug;
            const bool dospelo = !valuta.isValid() || !postavljenListaDospeca(sel.dtValutaDo) ||
                                 valuta.date() <= sel.dtValutaDo.date();
            // A customer row with debit 1000, credit 400 and a due date after dtValutaDo gives 0
            // here and 600 in otvoreno; on or before that date both are 600.
            const double uValuti = dospelo ? otvoreno : 0.0;
            // Negative once overdue: with danas on 10 March, a due date of 5 March gives -5.
            const QVariant rok =
                valuta.isValid() ? QVariant(int(danas.daysTo(valuta.date()))) : QVariant();
            // Summed before the range test below, so a row without a due date, which that test
            // never lets through, still counts in the totals.
            zb.duguje += dug;
            zb.potrazuje += pot;
            zb.dugUValuti += uValuti;
            zb.ukupanDug += otvoreno;
            // The range of days hides the row, not its share of the totals.
            if (rok.isNull() || rok.toInt() < sel.lngRokOd || rok.toInt() > sel.lngRokDo) continue;

            // broj brings its own blank, so number 15 reads " br.  15" with two blanks after the
            // dot.
            QString dokument =
                DajTekstPolja(k(iDok)) + QStringLiteral(" br. ") + broj(k(iRedBr).toInt());
            QString naziv = DajTekstPolja(k(iNaziv)) + QStringLiteral(" (") +
                            DajTekstPolja(k(iPib)) + QLatin1Char(')');
            const int plId = k(iPl).toInt();
            const int zirId = k(iZir).toInt();
            if (kupci && sel.blnPrikazatiOpise) {
                const auto dodaj = [&](const QHash<int, QStringList>& opisi, int id) {
                    if (const auto it = opisi.constFind(id); it != opisi.constEnd())
                        for (const QString& o : *it) dokument += QStringLiteral("\r\n") + o;
                };
                // ProcitajOpise stores ids above 0 only, so with its maps a missing or zero id
                // adds nothing.
                dodaj(dod.opisiRacuna, zirId);
                dodaj(dod.opisiPredracuna, k(iZipr).toInt());
            }
            if (kupci && plId > 0 && sel.blnPrikazatiTelefone && dod.telefoni) {
                auto it = telefoni.find(plId);
                // A partner's phones are asked for once, however many rows the partner has.
                if (it == telefoni.end()) it = telefoni.insert(plId, dod.telefoni(plId));
                naziv += QStringLiteral("; ") + *it;
            }
            z.dodajRed({datum.isValid() ? QVariant(datum) : QVariant(),
                        valuta.isValid() ? QVariant(valuta) : QVariant(), dokument.left(kDokument),
                        DajTekstPolja(k(iBrDok)), naziv.left(kNaziv),
                        kupci ? DajTekstPolja(k(iProdavac)).trimmed() : QString(), dug, pot,
                        uValuti, otvoreno, rok, k(iZur).toInt(), k(iPis).toInt(), zirId, plId,
                        kupci ? k(iFl).toInt() : 0});
        }
    z.zavrsiUcitavanje();
    if (zbirovi) *zbirovi = zb;
    return z;
}

RecordSet Izlistaj(const Selekcija& sel, const QDate& danas, Zbirovi* zbirovi) {
    clsUplate u;
    if (sel.kupci() && sel.blnIno)
        u.IzlistajDospecaInoKupca(sel.blnUkljucitiPredracune);
    else if (sel.kupci())
        u.IzlistajDospecaKupca(sel.blnUkljucitiPredracune, sel.lngPlIdProdavca, sel.lngSrId,
                               sel.blnStatusIR);
    else if (sel.blnIno)
        u.IzlistajDospecaInoDobavljaca();
    else
        u.IzlistajDospecaDobavljaca(sel.lngKorIdOdgLice);
    // Stays empty for suppliers or when neither option is on; Napravi tests telefoni before
    // calling it, so an unset function is allowed.
    Dodaci d;
    if (sel.kupci() && sel.blnPrikazatiOpise) d = ProcitajOpise();
    if (sel.kupci() && sel.blnPrikazatiTelefone)
        d.telefoni = clsPravnaLica_BUS().DajTelefoneSvihKaoString(0);
    return Napravi(u.rsDospeca, sel, danas, d, zbirovi);
}

}  // namespace zorel::ListaDospeca
