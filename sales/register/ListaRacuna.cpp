/*
 * Turns query rows and loaded business objects into the in-memory record sets of an invoice
 * register: the list, the lines of an invoice, a price-change document and the text lines that
 * describe a selection. List rows come from a walked query, filtered in memory by the selection,
 * or from one loaded invoice, and line rows have the same two kinds of source. Rows are appended
 * by position, so a value list must keep the order of its field definitions. Sets filled with
 * dodajRed get zavrsiUcitavanje before they are returned. Amounts are divided by an exchange rate,
 * with a rate of 0 counting as 1.
 */
#include "sales/register/ListaRacuna.h"

#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/modFont.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "masterdata/placanja/clsNacinPlacanja.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/nivelacije/clsNivelacija.h"

#include <algorithm>
#include <functional>
#include "data/Tekst.h"

namespace zorel::IrLista {
namespace {

using namespace modStandardneFunkcije;

// A field the set does not have reads as empty.
QVariant v(const RecordSet& rs, const char* polje) {
    const int i = rs.indeksPolja(QLatin1String(polje));
    return i < 0 ? QVariant() : rs.value(i);
}
// The cast drops a fraction, so 12.9 reads as 12.
int ceo(const RecordSet& rs, const char* polje) { return int(DajBrojPolja(v(rs, polje))); }
// True is written as -1, the Visual Basic and Access convention, so readers should test for
// non-zero and not compare with 1.
QVariant istina(bool b) { return b ? -1 : 0; }
// A value that is 0 or empty shows as empty.
QVariant bezNule(const QVariant& x) {
    return x.isNull() || DajBrojPolja(x) == 0 ? QVariant() : QVariant(int(DajBrojPolja(x)));
}
// Unlike bezNule this empties negatives too: -1 comes out empty here and as -1 there.
QVariant iznad0(int x) { return x > 0 ? QVariant(x) : QVariant(); }
QVariant datumListaRacuna(const QDateTime& d) {
    // The comparison is by day, so a time on the zero day itself still counts as no date.
    return !d.isValid() || d.date() <= NultiDan() ? QVariant() : QVariant(d);
}

// A flag option: 1 keeps the set rows, 2 (or `ne`) the clear ones; an empty value never fires.
bool odbija(const QVariant& polje, int opcija, int da, int ne) {
    if (polje.isNull()) return false;
    const bool b = DajLogickoPolja(polje);
    // True means the row is to be dropped. With da = 1 and ne = 2, option 1 drops a clear flag,
    // option 2 drops a set one, and 3 matches neither test, so both kinds stay.
    return (opcija == da && !b) || (opcija == ne && b);
}

}  // namespace

// One selection lives for the whole run and is handed out by reference, so a change made through
// it is seen by later callers. It starts with the struct's own initial values;
// PostaviPodrazumevanuSelekciju is not run for it.
SelekcijaRacuna& zapamcena() {
    static SelekcijaRacuna s;
    return s;
}

// Sets the fields named below and leaves the id and ordinal filters as they were, so a selection
// that was already used keeps those.
void PostaviPodrazumevanuSelekciju(SelekcijaRacuna& sel) {
    // The period starts on 1 January of the current year as Sat gives it.
    sel.dtOd = QDateTime(QDate(Sat::danas().year(), 1, 1), QTime(0, 0));
    // An invalid date means an open end; the filter, the revenue query and the description lines
    // all test isValid before using it.
    sel.dtDo = QDateTime();
    // For the tax and posting options 3 is the neutral value, since the filter reacts to 1 and 2.
    sel.bytPorez = 3;
    sel.bytProknjizeno = 3;
    // These two options react to 1 and 0, so their neutral value is 2 and not 3.
    sel.bytKomisionaRoba = 2;
    sel.bytPokloni = 2;
    // For this line of business the list opens with the unposted invoices, as 2 keeps the rows
    // whose flag is clear.
    if (sesija().strVrstaDelatnosti == QLatin1String("FARM")) sel.bytProknjizeno = 2;
    sel.blnPrikazatiAdrese = false;
}

double Kurs(const QVariant& kurs) {
    const double k = DajBrojPolja(kurs);
    // A rate of 0 would make the divisions fail, so it becomes 1 and the amount stays as it is:
    // 11700 at a rate of 117 gives 100, at 0 it gives 11700.
    return k == 0 ? 1 : k;
}

// NapuniListu appends its rows to this set by position. A field added or moved here needs the same
// change in its value list, or the later columns shift. RedIzRacuna keeps its own, slightly
// shorter list of the fields.
RecordSet NovaLista() {
    const auto ceoBroj = [](const char* i) { return PoljeDefinicija{s(i), AdoTip::adInteger, 4}; };
    const auto tekst = [](const char* i, int n) {
        return PoljeDefinicija{s(i), AdoTip::adVarWChar, n};
    };
    const auto broj = [](const char* i) { return PoljeDefinicija{s(i), AdoTip::adDouble, 8}; };
    const auto zastava = [](const char* i) { return PoljeDefinicija{s(i), AdoTip::adBoolean, 1}; };
    return RecordSet::napravi({ceoBroj("Zir_ID"),
                               ceoBroj("Zlg_ID"),
                               ceoBroj("Mag_ID"),
                               ceoBroj("Pl_ID"),
                               ceoBroj("Fl_ID"),
                               ceoBroj("Zir_Red_Br"),
                               ceoBroj("Pj_Komitenta_Red_Br"),
                               tekst("Zlg_Naziv", 100),
                               tekst("Mag_Naziv", 100),
                               tekst("Zir_Br_Dok", 15),
                               tekst("Kupac", 150),
                               {s("Zir_Datum"), AdoTip::adDate, 8},
                               {s("Zir_Valuta"), AdoTip::adDate, 8},
                               broj("Nabavna_Vrednost"),
                               broj("Vrednost_Bez_Poreza"),
                               broj("Zir_Vrednost"),
                               broj("Zir_Porez"),
                               broj("RuC"),
                               zastava("Zir_Ima_Porez"),
                               zastava("Zir_Proknjizeno"),
                               zastava("Zir_Proknjizeno_Fin"),
                               zastava("Zir_Storno"),
                               tekst("Zuo_Br_Dok", 15),
                               ceoBroj("Otp"),
                               ceoBroj("Zipr_Red_Br"),
                               ceoBroj("Zipor_Red_Br"),
                               zastava("Zlg_Prod_Cen"),
                               zastava("Zlg_Finansijski"),
                               broj("Zir_Kurs"),
                               ceoBroj("Pj_Kupca_Red_Br"),
                               tekst("Pj_Kupca", 150),
                               tekst("Val_Oznaka", 10)});
}

bool RacunUSelekciji(const RecordSet& r, const SelekcijaRacuna& sel, int lngZirId, int lngZiporId) {
    // An id above 0 decides alone: the dates, flags and other filters are skipped, so an invoice
    // asked for by id is found whatever the selection says. The invoice id is tested before the
    // Zipor_Id.
    if (lngZirId > 0) return ceo(r, "Zir_Id") == lngZirId;
    if (lngZiporId > 0) return ceo(r, "Zipor_Id") == lngZiporId;
    // A filter of 0 or below counts as not set. That also lets the special value -1 of
    // lngPjKomitentaId through to its own test further down.
    const auto razlicit = [&](int trazeni, const char* polje) {
        return trazeni > 0 && ceo(r, polje) != trazeni;
    };
    if (razlicit(sel.lngPlId, "Pl_Id") || razlicit(sel.lngFlIdAkv, "Fl_Id_Akviziter") ||
        razlicit(sel.lngZlgId, "Zlg_Id") || razlicit(sel.lngNplId, "Npl_Id") ||
        razlicit(sel.lngUgoId, "Ugo_Id") || razlicit(sel.lngPjKomitentaId, "Pj_Id_Komitenta"))
        return false;
    // The value -1 asks for invoices without a unit, so a row with a non-zero Pj_Id_Komitenta is
    // dropped.
    if (sel.lngPjKomitentaId == -1 && ceo(r, "Pj_Id_Komitenta") != 0) return false;
    const QVariant d = v(r, "Zir_Datum");
    // A row without a date passes whatever the period is.
    if (!d.isNull()) {
        const QDate dan = DajDatumPolja(d).date();
        // Both ends are compared by day and belong to the period: with dtDo on 31 March an invoice
        // of 31 March at 18:30 is kept.
        if (sel.dtOd.isValid() && dan < sel.dtOd.date()) return false;
        if (sel.dtDo.isValid() && dan > sel.dtDo.date()) return false;
    }
    if (odbija(v(r, "Zir_Ima_Porez"), sel.bytPorez, 1, 2)) return false;
    if (odbija(v(r, "Zir_Proknjizeno"), sel.bytProknjizeno, 1, 2)) return false;
    // Komision is a number, not a flag: 1 keeps the rows where it is 0, 0 keeps those where it is
    // not, and 2 keeps both. An empty value passes.
    const QVariant komision = v(r, "Komision");
    if (!komision.isNull()) {
        const bool ima = DajBrojPolja(komision) != 0;
        if ((sel.bytKomisionaRoba == 1 && ima) || (sel.bytKomisionaRoba == 0 && !ima)) return false;
    }
    // Clear rows are asked for with 0 here and not with 2, which is why odbija takes both codes as
    // arguments.
    if (odbija(v(r, "Zir_Poklon"), sel.bytPokloni, 1, 0)) return false;
    // This option has no neutral value, so a list filtered by selection holds either foreign or
    // domestic invoices, not a mix.
    if (DajLogickoPolja(v(r, "Inostrani")) != sel.blnInostrani) return false;
    // The ordinal bounds are inclusive and each works alone; 0 leaves that side open. A row
    // without an ordinal passes.
    const QVariant rb = v(r, "Zir_Red_Br");
    if (!rb.isNull()) {
        const int redBr = int(DajBrojPolja(rb));
        if (sel.lngRbrOd > 0 && redBr < sel.lngRbrOd) return false;
        if (sel.lngRbrDo > 0 && redBr > sel.lngRbrDo) return false;
    }
    return true;
}

namespace {

QString kupacIzUpita(const RecordSet& r, bool adrese) {
    const QString pl = DajTekstPolja(v(r, "Pl_Naziv"));
    // A name in Pl_Naziv decides the buyer and the Fl_ fields are then not read. Without
    // addresses, the name Alfa with PIB 123 becomes "Alfa,PIB:123".
    if (!pl.isEmpty())
        return adrese ? pl + s("\r\n") + DajTekstPolja(v(r, "Pl_Adresa"))
                      : pl + s(",PIB:") + DajTekstPolja(v(r, "Pl_PIB"));
    const QString fl = DajTekstPolja(v(r, "Fl_Naziv"));
    if (!adrese) return fl;
    // Three lines are built: the name, the address closed by a semicolon, then both phone numbers.
    QString t = fl + s("\r\n") + DajTekstPolja(v(r, "Fl_Adresa")) + s("; ") + s("\r\n") +
                DajTekstPolja(v(r, "Fl_Telefon")) + s(" ") + DajTekstPolja(v(r, "Fl_Mobilni"));
    // Only line feeds are left as line breaks in this text, while the Pl_ text above keeps
    // carriage return and line feed.
    return t.remove(QLatin1Char('\r'));
}

}  // namespace

// Reading starts at the query's current row and ends past its last one, so the caller passes a set
// that stands at its start and rewinds it before using it again. A closed query gives an empty
// list that still has all its fields.
RecordSet NapuniListu(RecordSet& upit, const SelekcijaRacuna& sel, int lngZirId, int lngZiporId,
                      bool devize) {
    RecordSet lista = NovaLista();
    for (; upit.IsOpen() && !upit.Eof(); upit.MoveNext()) {
        if (!RacunUSelekciji(upit, sel, lngZirId, lngZiporId)) continue;
        // The rate is taken anew for each row, since each invoice carries its own; without devize
        // the divisor is 1 and the amounts stay as stored.
        const double kurs = devize ? Kurs(v(upit, "Zir_Kurs")) : 1;
        // An empty amount stays empty and does not turn into 0.
        const auto podeljen = [&](const char* polje) {
            const QVariant x = v(upit, polje);
            return x.isNull() ? QVariant() : QVariant(DajBrojPolja(x) / kurs);
        };
        // Zir_Vrednost includes the tax, so the net column is the difference of the two divided
        // amounts: 12000 with 2000 of tax at a rate of 100 gives 120 - 20 = 100.
        const QVariant vrednost = podeljen("Zir_Vrednost"), porez = podeljen("Zir_Porez");
        // The values follow the field order of NovaLista. The empty one after the four invoice
        // flags holds the place of Zuo_Br_Dok.
        lista.dodajRed({v(upit, "Zir_Id"),
                        v(upit, "Zlg_Id"),
                        v(upit, "Mag_Id"),
                        v(upit, "Pl_Id"),
                        v(upit, "Fl_Id"),
                        v(upit, "Zir_Red_Br"),
                        v(upit, "Pj_Komitenta_Red_Br"),
                        DajTekstPolja(v(upit, "Zlg_Naziv")),
                        DajTekstPolja(v(upit, "Mag_NAZIV")),
                        DajTekstPolja(v(upit, "Zir_Br_Dok")),
                        kupacIzUpita(upit, sel.blnPrikazatiAdrese),
                        v(upit, "Zir_Datum"),
                        v(upit, "Zir_Valuta"),
                        podeljen("Nabavna_Vrednost"),
                        DajBrojPolja(vrednost) - DajBrojPolja(porez),
                        vrednost,
                        porez,
                        v(upit, "RuC"),
                        istina(DajLogickoPolja(v(upit, "Zir_Ima_Porez"))),
                        istina(DajLogickoPolja(v(upit, "Zir_Proknjizeno"))),
                        istina(DajLogickoPolja(v(upit, "Zir_Proknjizeno_Fin"))),
                        istina(DajLogickoPolja(v(upit, "Zir_Storno"))),
                        QVariant(),
                        bezNule(v(upit, "Otp")),
                        bezNule(v(upit, "Zipr_Red_Br")),
                        bezNule(v(upit, "Zipor_Red_Br")),
                        istina(DajLogickoPolja(v(upit, "Zlg_Prod_Cen"))),
                        istina(DajLogickoPolja(v(upit, "Zlg_Finansijski"))),
                        v(upit, "Zir_Kurs"),
                        v(upit, "Pj_Kupca_Red_Br"),
                        DajTekstPolja(v(upit, "Pj_Kupca")),
                        DajTekstPolja(v(upit, "Val_Oznaka"))});
    }
    lista.zavrsiUcitavanje();
    // The list is left on its last row; the count is tested first because an empty set has no row
    // to move to.
    if (lista.RecordCount() > 0) lista.MoveLast();
    return lista;
}

// Gives a one-row set for a loaded invoice, without walking the query. It has the fields of
// NovaLista except RuC and Zuo_Br_Dok, so positions differ after Zir_Porez and a row should be
// carried over to the list by field name.
RecordSet RedIzRacuna(const clsZir& z, bool devize, bool dodavanje) {
    RecordSet red = RecordSet::napravi({{s("Zir_ID"), AdoTip::adInteger, 4},
                                        {s("Zlg_ID"), AdoTip::adInteger, 4},
                                        {s("Mag_ID"), AdoTip::adInteger, 4},
                                        {s("Pl_ID"), AdoTip::adInteger, 4},
                                        {s("Fl_ID"), AdoTip::adInteger, 4},
                                        {s("Zir_Red_Br"), AdoTip::adInteger, 4},
                                        {s("Pj_Komitenta_Red_Br"), AdoTip::adInteger, 4},
                                        {s("Zlg_Naziv"), AdoTip::adVarWChar, 100},
                                        {s("Mag_Naziv"), AdoTip::adVarWChar, 100},
                                        {s("Zir_Br_Dok"), AdoTip::adVarWChar, 15},
                                        {s("Kupac"), AdoTip::adVarWChar, 150},
                                        {s("Zir_Datum"), AdoTip::adDate, 8},
                                        {s("Zir_Valuta"), AdoTip::adDate, 8},
                                        {s("Nabavna_Vrednost"), AdoTip::adDouble, 8},
                                        {s("Vrednost_Bez_Poreza"), AdoTip::adDouble, 8},
                                        {s("Zir_Vrednost"), AdoTip::adDouble, 8},
                                        {s("Zir_Porez"), AdoTip::adDouble, 8},
                                        {s("Zir_Ima_Porez"), AdoTip::adBoolean, 1},
                                        {s("Zir_Proknjizeno"), AdoTip::adBoolean, 1},
                                        {s("Zir_Proknjizeno_Fin"), AdoTip::adBoolean, 1},
                                        {s("Zir_Storno"), AdoTip::adBoolean, 1},
                                        {s("Otp"), AdoTip::adInteger, 4},
                                        {s("Zipr_Red_Br"), AdoTip::adInteger, 4},
                                        {s("Zipor_Red_Br"), AdoTip::adInteger, 4},
                                        {s("Zlg_Prod_Cen"), AdoTip::adBoolean, 1},
                                        {s("Zlg_Finansijski"), AdoTip::adBoolean, 1},
                                        {s("Zir_Kurs"), AdoTip::adDouble, 8},
                                        {s("Pj_Kupca_Red_Br"), AdoTip::adInteger, 4},
                                        {s("Pj_Kupca"), AdoTip::adVarWChar, 150},
                                        {s("Val_Oznaka"), AdoTip::adVarWChar, 10}});
    // Uses the same rule as NapuniListu, so an invoice shows equal amounts whether its row came
    // from the query or from the object.
    const double kurs = devize ? Kurs(z.dblKurs) : 1;
    // When adding, the four ids are written as they are, a 0 included; otherwise 0 or a negative
    // becomes empty.
    const auto id = [&](int x) { return dodavanje ? QVariant(x) : iznad0(x); };
    const double vrednost = z.dblVrednost / kurs, porez = z.dblPorez / kurs;
    // The buyer text has the PIB form in both cases of the address option, which this method does
    // not receive. A strPL of blanks counts as missing and strFl is used.
    const QString kupac =
        z.strPL.trimmed().isEmpty() ? z.strFl : z.strPL + s(",PIB:") + z.strPiBKupca;
    // The order is that of the definitions above. Zir_Kurs gets the invoice's own rate, not the
    // divisor, so a stored 0 remains 0 there.
    red.dodajRed({z.lngZirId,
                  id(z.lngZlgId),
                  id(z.lngMagId),
                  id(z.lngPlId),
                  id(z.lngFlId),
                  z.lngRedBr,
                  iznad0(z.lngPjKomitentaRedBr),
                  z.strLager,
                  z.strMagacin,
                  z.strBrdok,
                  kupac,
                  datumListaRacuna(z.datDatum),
                  datumListaRacuna(z.datValuta),
                  z.dblNabavnaVrednost / kurs,
                  vrednost - porez,
                  vrednost,
                  porez,
                  istina(z.blnImaPorez),
                  istina(z.blnKnj),
                  istina(z.blnKnjFin),
                  istina(z.blnStorno),
                  iznad0(z.lngOtp),
                  iznad0(z.lngZiprRedBr),
                  iznad0(z.lngZiporRedBr),
                  istina(z.blnZlgProdCen),
                  istina(z.blnZlgFinansijski),
                  z.dblKurs,
                  iznad0(z.lngPjKupcaRedBr),
                  z.strPjKupca,
                  z.strValutaOznaka});
    red.zavrsiUcitavanje();
    return red;
}

// NapuniStavke and VrednostiStavke both fill these fields by position. A new field needs its value
// at the same place in both, or the columns after it shift.
RecordSet NoveStavke() {
    // The same fields for every set (the line tools make one for each row they rewrite).
    static const QVector<PoljeDefinicija> polja{{s("Sir_Red_Br"), AdoTip::adInteger, 4},
                                                {s("Rob_Sifra"), AdoTip::adVarWChar, 10},
                                                {s("Rob_Stara_Sifra"), AdoTip::adVarWChar, 30},
                                                {s("Rob_Naziv"), AdoTip::adVarWChar, 350},
                                                {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                                                {s("Sir_Kolicina"), AdoTip::adDouble, 8},
                                                {s("Sir_Cena"), AdoTip::adDouble, 8},
                                                {s("Sir_Rabat"), AdoTip::adDouble, 8},
                                                {s("Por_Stopa"), AdoTip::adInteger, 4},
                                                {s("Sir_Porez"), AdoTip::adDouble, 8},
                                                {s("Sir_Vrednost"), AdoTip::adDouble, 8},
                                                {s("Sir_Cena_PDV"), AdoTip::adDouble, 8},
                                                {s("Rob_Ima_Porez"), AdoTip::adBoolean, 1},
                                                {s("Sir_ID"), AdoTip::adInteger, 4},
                                                {s("Rob_ID"), AdoTip::adInteger, 4},
                                                {s("Por_ID"), AdoTip::adInteger, 4},
                                                {s("Tr_Oznaka"), AdoTip::adVarWChar, 15},
                                                {s("Rob_Bar_Kod"), AdoTip::adVarWChar, 30},
                                                {s("Knj_ISBN"), AdoTip::adVarWChar, 30},
                                                {s("Sir_Poklon"), AdoTip::adBoolean, 1},
                                                {s("Sb_Broj"), AdoTip::adVarWChar, 100},
                                                {s("Sir_Opis"), AdoTip::adVarWChar, 500},
                                                {s("Rasporedjeno"), AdoTip::adDouble, 8}};
    // The definitions are shared by all calls, but napravi makes a new empty set for each.
    return RecordSet::napravi(polja);
}

QString OpisStavke(const QString& naziv, const QString& sifraDob, const QString& staraSifra) {
    // The type is compared without regard to case; for this one neither code is added to the name.
    const bool kresin = sesija().strTipIR.toUpper() == QLatin1String("KRESIN");
    QString opis = naziv;
    if (sesija().blnIRSifraDob) opis = NazivSaSifromDobavljaca(naziv, sifraDob);
    // This starts again from the plain name, so with both options on the old code wins over the
    // supplier's: "Sveska" with supplier code D7 and old code 55 becomes "Sveska (55)". With an
    // empty old code the plain name is left.
    if (sesija().blnIRStaraSifra && !kresin)
        opis = staraSifra.trimmed().isEmpty() ? naziv
                                              : naziv + s(" (") + staraSifra.trimmed() + s(")");
    return opis;
}

QString NazivSaSifromDobavljaca(const QString& naziv, const QString& sifraDob) {
    if (sesija().strTipIR.toUpper() == QLatin1String("KRESIN") || sifraDob.trimmed().isEmpty())
        return naziv;
    // The supplier code is trimmed before joining: "Sveska" with " D7 " gives "Sveska:D7".
    return naziv + s(":") + sifraDob.trimmed();
}

double CenaSaPDV(double cena, double rabat, double stopa, double kurs) {
    // The discount comes off first, then tax is added, then the rate divides: 1000 with 10 percent
    // off is 900, with 20 percent tax 1080, at a rate of 100 it is 10.8. The result is not
    // rounded. The leading double keeps the whole chain in floating point.
    return cena * (100 - rabat) / 100 * (100 + stopa) / 100 / (kurs == 0 ? 1 : kurs);
}

// One rate serves all the lines, as they belong to one invoice. The set is read from its current
// row and left at its end.
RecordSet NapuniStavke(RecordSet& l, double kurs) {
    RecordSet rs = NoveStavke();
    // Has to precede the divisions below, which use the rate directly.
    if (kurs == 0) kurs = 1;
    // The line set's fields, found once for all its rows.
    const auto m = [&](const char* ime) {
        // A closed set gives -1 for each field and the loop below then does not run, so the result
        // is an empty set with all fields.
        return l.IsOpen() ? l.indeksPolja(QLatin1String(ime)) : -1;
    };
    const int kRbr = m("Sir_Red_Br"), kSifra = m("Rob_Sifra"), kStara = m("Rob_Stara_Sifra"),
              kNaziv = m("Rob_NAZIV"), kSifraDob = m("Rob_Sifra_Dob"), kJm = m("Jm_Oznaka"),
              kKol = m("Sir_Kolicina"), kCena = m("Sir_Cena"), kRabat = m("Sir_Rabat"),
              kStopa = m("Por_Stopa"), kPorez = m("Sir_Porez"), kVred = m("Sir_Vrednost"),
              kImaPorez = m("Rob_Ima_Porez"), kSir = m("Sir_Id"), kRob = m("Rob_Id"),
              kPor = m("Por_Id"), kTr = m("Tr_Oznaka"), kBarKod = m("Rob_Bar_Kod"),
              kIsbn = m("Knj_ISBN"), kPoklon = m("Sir_Poklon"), kSb = m("Sb_Broj"),
              kOpis = m("Sir_Opis"), kRasp = m("Rasporedjeno");
    // Hides the v of the file for the rest of this method: it takes a found index instead of a
    // name, and a negative index reads as empty.
    const auto v = [&](int i) { return i < 0 ? QVariant() : l.value(i); };
    for (; l.IsOpen() && !l.Eof(); l.MoveNext()) {
        // The price is kept undivided because CenaSaPDV divides by the rate itself. Passing it
        // cena / kurs would divide twice: 1000 at a rate of 100 would count as 0.1 instead of 10.
        const double cena = DajBrojPolja(v(kCena));
        // A tax id of 0 or below is emptied, which matches the iznad0 used for the same field in
        // VrednostiStavke.
        const QVariant por = v(kPor);
        rs.dodajRed({v(kRbr),
                     v(kSifra),
                     v(kStara),
                     OpisStavke(DajTekstPolja(v(kNaziv)), DajTekstPolja(v(kSifraDob)),
                                DajTekstPolja(v(kStara))),
                     v(kJm),
                     v(kKol),
                     cena / kurs,
                     v(kRabat),
                     v(kStopa),
                     DajBrojPolja(v(kPorez)) / kurs,
                     DajBrojPolja(v(kVred)) / kurs,
                     CenaSaPDV(cena, DajBrojPolja(v(kRabat)), DajBrojPolja(v(kStopa)), kurs),
                     istina(DajLogickoPolja(v(kImaPorez))),
                     v(kSir),
                     v(kRob),
                     por.isNull() || por.toInt() <= 0 ? QVariant() : por,
                     v(kTr),
                     v(kBarKod),
                     v(kIsbn),
                     istina(DajLogickoPolja(v(kPoklon))),
                     v(kSb),
                     DajTekstPolja(v(kOpis)),
                     DajBrojPolja(v(kRasp))});
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// The counterpart of NapuniStavke for one line object: same order, same divisions and same
// description, so a line rewritten from its object reads like one loaded from the query. A change
// to one of the two belongs in the other as well.
QVector<QVariant> VrednostiStavke(const clsSir& st, double kurs) {
    if (kurs == 0) kurs = 1;
    return {st.lngRedBr,
            st.strSifra,
            st.strStaraSifra,
            OpisStavke(st.strRoba, st.strSifraDob, st.strStaraSifra),
            st.strJm,
            st.dblKolicina,
            st.dblCena / kurs,
            st.dblRabat,
            st.dblStopa,
            st.dblPorez / kurs,
            st.dblVrednost / kurs,
            CenaSaPDV(st.dblCena, st.dblRabat, st.dblStopa, kurs),
            istina(st.blnImaPorez),
            st.lngSirId,
            st.lngRobId,
            iznad0(st.lngPorId),
            st.strTr,
            st.strBarKod,
            st.strISBN,
            istina(st.blnPoklon),
            st.strSerBr,
            st.strOpis,
            st.dblRasporedjeno};
}

// Wraps the values of one line in a set of its own, with the same fields as a full set of lines.
RecordSet RedStavke(const clsSir& st, double kurs) {
    RecordSet rs = NoveStavke();
    rs.dodajRed(VrednostiStavke(st, kurs));
    rs.zavrsiUcitavanje();
    return rs;
}

RecordSet StrukturaPrihoda(const QDateTime& od, const QDateTime& doDatuma, int bytProknjizeno) {
    // An open end becomes a far date, so the query can keep both bounds and needs no second form.
    const QDate pocetak = od.isValid() ? od.date() : QDate(1950, 1, 1);
    const QDate kraj = doDatuma.isValid() ? doDatuma.date() : QDate(2950, 1, 1);
    // Sums line values after discount by type of goods: 3 pieces at 100 with 10 percent off add
    // 270. No tax is added. The inner joins leave out types without sales, and types with the same
    // name fall into one row.
    QString sql =
        s("SELECT t.Tr_Naziv AS Naziv, "
          "SUM(s.Sir_Kolicina * s.Sir_Cena * (100 - s.Sir_Rabat) / 100) AS Vrednost "
          "FROM Si_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id JOIN Tipovi_Roba t ON t.Tr_Id = "
          "r.Tr_Id JOIN Zi_Rac z ON z.Zir_Id = s.Zir_Id WHERE z.Zir_Datum >= :Od AND "
          "z.Zir_Datum < :Posle AND z.Kom_Id = :KomId");
    // Values other than 1 and 2 add no condition, so posted and unposted invoices are both summed.
    if (bytProknjizeno == 1) sql += s(" AND z.Zir_Proknjizeno <> 0");
    if (bytProknjizeno == 2) sql += s(" AND z.Zir_Proknjizeno = 0");
    sql += s(" GROUP BY t.Tr_Naziv ORDER BY t.Tr_Naziv");
    // The upper bound is the start of the day after the end and is compared with "less than", so
    // invoices with a time on the last day still count: an end of 31 March becomes before 1 April
    // at 0:00.
    return Sql::upit(modBaza::cnBaza(), sql,
                     {{s("Od"), pocetak.startOfDay()},
                      {s("Posle"), kraj.addDays(1).startOfDay()},
                      {s("KomId"), sesija().lngKomId}});
}

namespace {

// Both branches of NivelacijaRacuna append one header row to this set by position. The _18 and _8
// amounts are left empty by both.
RecordSet zaglavljeNivelacije() {
    return RecordSet::napravi({{s("Zniv_ID"), AdoTip::adInteger, 4},
                               {s("Zlg_ID"), AdoTip::adInteger, 4},
                               {s("Zniv_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zniv_Br_Dok"), AdoTip::adVarWChar, 15},
                               {s("Zlg_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Zniv_Datum"), AdoTip::adDate, 8},
                               {s("Zniv_Datum_Knjizenja"), AdoTip::adDate, 8},
                               {s("Zniv_Vrednost"), AdoTip::adDouble, 8},
                               {s("Porez"), AdoTip::adDouble, 8},
                               {s("Zniv_Vrednost_18"), AdoTip::adDouble, 8},
                               {s("Porez_18"), AdoTip::adDouble, 8},
                               {s("Zniv_Vrednost_8"), AdoTip::adDouble, 8},
                               {s("Porez_8"), AdoTip::adDouble, 8},
                               {s("Zniv_Proknjizeno_Rob"), AdoTip::adBoolean, 1},
                               {s("Zniv_Proknjizeno_Fin"), AdoTip::adBoolean, 1},
                               {s("Zniv_Dok_Osnov"), AdoTip::adVarWChar, 10},
                               {s("Zniv_Ident"), AdoTip::adInteger, 4},
                               {s("Osnov"), AdoTip::adVarWChar, 70}});
}

// Lines are also filled by position in two places. The srp column takes Sniv_Nova_Cena_Bez_PDV
// from a stored document and 0 for one worked out from the invoice.
RecordSet stavkeNivelacije() {
    const auto broj = [](const char* i) { return PoljeDefinicija{s(i), AdoTip::adDouble, 8}; };
    return RecordSet::napravi({{s("Sniv_ID"), AdoTip::adInteger, 4},
                               {s("Rob_ID"), AdoTip::adInteger, 4},
                               {s("Sniv_Red_Br"), AdoTip::adInteger, 4},
                               {s("Rob_Sifra"), AdoTip::adVarWChar, 5},
                               {s("Rob_Naziv"), AdoTip::adVarWChar, 100},
                               {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                               broj("Sniv_Kolicina"),
                               broj("Sniv_Stara_Cena"),
                               broj("srp"),
                               broj("Sniv_Nova_Cena"),
                               broj("Sniv_Nab_Cena"),
                               broj("Vrednost"),
                               broj("Por_Stopa"),
                               broj("Porez")});
}

// The printed header leaves out the ordinal, the number and the two flags.
void isprazni(RecordSet& z, std::initializer_list<const char*> polja) {
    // Works on the first row, so it is called after the header row has been added and the loading
    // finished.
    z.MoveFirst();
    for (const char* p : polja) z.setValue(QLatin1String(p), QVariant());
    z.Update();
}

}  // namespace

// Gives the price-change document of an invoice in one of two ways: for a location with blnProdCen
// it reads the stored document, otherwise it works one out from the invoice lines and stores
// nothing. The flag stampati is set at the very end, so a return before that hands back empty sets
// and leaves the flag at its initial value.
Nivelacija NivelacijaRacuna(const RacunNivelacije& r) {
    Nivelacija n;
    n.zaglavlje = zaglavljeNivelacije();
    n.stavke = stavkeNivelacije();
    const int zirId = r.zirId;
    clsZLG zlg;
    zlg.PostaviSvojstva(r.zlgId);
    QString broj;
    if (zlg.blnProdCen) {
        clsNivelacija niv;
        // The stored document is found by its basis, the code IR together with the invoice id.
        niv.IzlistajPoOsnovu(s("IR"), zirId);
        // Without a stored document there is nothing to print, so the result goes back with its
        // empty sets.
        if (!niv.rsZlista.IsOpen() || niv.rsZlista.RecordCount() == 0) return n;
        niv.rsZlista.MoveFirst();
        // If several documents share the basis, the first one listed is used. Its id then loads
        // the header and the lines separately.
        const int znivId = ceo(niv.rsZlista, "Zniv_Id");
        niv.Vidi(znivId);
        niv.IzlistajStavke(znivId);
        // A reference into niv, so it must not be used after niv goes out of scope at the end of
        // this branch.
        RecordSet& z = niv.rsZJedno;
        if (!z.IsOpen() || z.Eof()) return n;
        // The basis code also starts the readable text in the last column: IR with Red_Br_Osnov 12
        // gives "IR rbr. 12", and an empty code gives an empty text.
        const QString osnov = DajTekstPolja(v(z, "Zniv_Dok_Osnov"));
        n.zaglavlje.dodajRed(
            {v(z, "Zniv_Id"), v(z, "Zlg_Id"), v(z, "Zniv_Red_Br"), v(z, "Zniv_Br_Dok"),
             v(z, "Zlg_Naziv"), v(z, "Zniv_Datum"), v(z, "Zniv_Datum_Knjizenja"), v(z, "Vrednost"),
             v(z, "Porez"), QVariant(), QVariant(), QVariant(), QVariant(),
             istina(DajLogickoPolja(v(z, "Zniv_Proknjizeno_Rob"))),
             istina(DajLogickoPolja(v(z, "Zniv_Proknjizeno_Fin"))), osnov, v(z, "Zniv_Ident"),
             osnov.isEmpty() ? QString()
                             : osnov + s(" rbr. ") + DajTekstPolja(v(z, "Red_Br_Osnov"))});
        if (niv.rsSlista.IsOpen()) niv.rsSlista.MoveFirst();
        for (RecordSet& l = niv.rsSlista; l.IsOpen() && !l.Eof(); l.MoveNext())
            n.stavke.dodajRed(
                {v(l, "Sniv_Id"), v(l, "Rob_Id"), v(l, "Sniv_Red_Br"), v(l, "Rob_Sifra"),
                 v(l, "Rob_NAZIV"), v(l, "Jm_Oznaka"), v(l, "Sniv_Kolicina"),
                 v(l, "Sniv_Stara_Cena"), v(l, "Sniv_Nova_Cena_Bez_PDV"), v(l, "Sniv_Nova_Cena"),
                 v(l, "Sniv_Nab_Cena"), v(l, "Vrednost"), v(l, "Por_Stopa"), v(l, "Porez")});
        // The number is taken from the source set, because the copy in the printed header is
        // blanked just below; it reaches the print through the title.
        broj = DajTekstPolja(v(z, "Zniv_Br_Dok"));
        n.zaglavlje.zavrsiUcitavanje();
        isprazni(n.zaglavlje,
                 {"Zniv_Red_Br", "Zniv_Br_Dok", "Zniv_Proknjizeno_Rob", "Zniv_Proknjizeno_Fin"});
        n.izostavi = s("srp");
    } else {
        // The year of the invoice date limits the numbering; an invoice without a valid date uses
        // the current year.
        const QDate d = DajDatumPolja(r.datum).date();
        const int godina = d.isValid() ? d.year() : Sat::danas().year();
        // The ordinal is the count of posted invoices of this location and year whose number is
        // not above this one's. With posted numbers 1, 2 and 5, invoice 5 gets 3. It is counted
        // again at each call and not stored.
        const int redni =
            Sql::skalar(modBaza::cnBaza(),
                        s("SELECT COUNT(*) FROM Zi_Rac WHERE Kom_Id = :KomId AND Zlg_Id = :ZlgId "
                          "AND Zir_Datum >= :Od AND Zir_Datum < :Posle AND Zir_Red_Br <= :RedBr "
                          "AND Zir_Proknjizeno <> 0"),
                        {{s("KomId"), sesija().lngKomId},
                         {s("ZlgId"), r.zlgId},
                         {s("Od"), QDate(godina, 1, 1).startOfDay()},
                         {s("Posle"), QDate(godina + 1, 1, 1).startOfDay()},
                         {s("RedBr"), r.redBr}})
                .toInt();
        // The year is cut to two digits and padded with a zero: ordinal 3 in 2024 gives "3/24", in
        // 2005 "3/05".
        broj = QString::number(redni) + s("/") +
               QString::number(godina % 100).rightJustified(2, QLatin1Char('0'));
        clsSir sir;
        sir.NapuniListu(zirId);
        RecordSet linije = sir.rsLista;
        double ukupno = 0;
        if (linije.IsOpen()) {
            // Sorting comes before MoveFirst so that the walk starts at the lowest line number.
            // The printed lines are then numbered 1, 2, 3 by rb, without the gaps the invoice may
            // have.
            linije.setSort(s("Sir_Red_Br"));
            int rb = 0;
            for (linije.MoveFirst(); !linije.Eof(); linije.MoveNext()) {
                const double kolicina = DajBrojPolja(v(linije, "Sir_Kolicina"));
                const double cena = DajBrojPolja(v(linije, "Sir_Cena"));
                const double stara = DajBrojPolja(v(linije, "Rob_Cena"));
                // The change is the invoice price less Rob_Cena, times the quantity: 120 against
                // 100 for 5 pieces gives 100, while 90 against 100 gives -50. The sum goes into
                // the header.
                const double vrednost = (cena - stara) * kolicina;
                ukupno += vrednost;
                n.stavke.dodajRed({0, v(linije, "Rob_Id"), ++rb, v(linije, "Rob_Sifra"),
                                   v(linije, "Rob_NAZIV"), v(linije, "Jm_Oznaka"), kolicina, stara,
                                   0.0, cena, v(linije, "Sir_Pros_Cen"), vrednost,
                                   v(linije, "Por_Stopa"), 0.0});
            }
        }
        // The header is added after the lines because it needs their total. Its id is 0, as there
        // is no stored document behind it, and the invoice id goes into Zniv_Ident.
        n.zaglavlje.dodajRed({0, r.zlgId, redni, broj, r.zlgNaziv, r.datum, r.datum, ukupno, 0.0,
                              QVariant(), QVariant(), QVariant(), QVariant(), r.proknjizeno,
                              r.proknjizenoFin, s("IR"), zirId,
                              QString(s("IR rbr. ") + QString::number(r.redBr))});
        n.zaglavlje.zavrsiUcitavanje();
        // Porez is blanked as well in this branch, since the 0 written above is not a computed
        // tax.
        isprazni(n.zaglavlje, {"Zniv_Red_Br", "Zniv_Br_Dok", "Zniv_Proknjizeno_Rob",
                               "Zniv_Proknjizeno_Fin", "Porez"});
        // The columns to leave out are named in one text separated by commas. In these lines srp
        // and Porez hold just the 0 written above.
        n.izostavi = s("srp,Por_Stopa,Porez");
    }
    // Finishes the lines for both branches; each branch has already finished its header, which
    // isprazni needed.
    n.stavke.zavrsiUcitavanje();
    n.naslov = s("Nivelacija br. ") + broj;
    n.stampati = true;
    return n;
}

}  // namespace zorel::IrLista

namespace zorel::IrLista {

namespace {

// A description line numbered `rbr`.
void dodajLabelu(RecordSet& labele, int rbr, const QString& labela, const QString& tekst) {
    // The row is opened, filled and then committed by Update, so a caller sees a complete line.
    labele.AddNew();
    labele.setValue(s("Rbr"), rbr);
    labele.setValue(s("Labela"), labela);
    labele.setValue(s("Tekst"), tekst);
    labele.Update();
}

// The selection's lines in their order, `broj` numbering each from its fixed number: the
// location (1), the buyer (3), the salesperson (-1; left out when numbered 0 or below), the
// payment method (4), the period (5), the tax (6).
void opisSelekcije(const SelekcijaRacuna& sel, RecordSet& labele, const QString& labelaKupca,
                   const std::function<int(int)>& broj) {
    // Each filter that is set adds one line, and a filter left at its neutral value adds none. The
    // selection holds ids, so the names are looked up anew.
    if (sel.lngZlgId >= 1) {
        clsZLG zlg;
        zlg.PostaviSvojstva(sel.lngZlgId);
        dodajLabelu(labele, broj(1), s("Lager:"), zlg.strNaziv);
    }
    if (sel.lngPlId > 0) {
        clsPravnaLica_BUS pl;
        pl.Vidi(sel.lngPlId);
        // A buyer that cannot be found still gets its line, with an empty name.
        const QString naziv = pl.rsJedno.IsOpen() && !pl.rsJedno.Eof()
                                  ? DajTekstPolja(pl.rsJedno.value(s("Pl_Naziv")))
                                  : QString();
        dodajLabelu(labele, broj(3), labelaKupca, modFont::WinUYu(modFont::UnicodeUWin(naziv)));
    }
    // The number is asked for once and kept, because a counting broj moves on at each call and a
    // second call would skip a number. With fixed numbers the result is -1 and the line is
    // dropped. The name comes from the selection without a lookup.
    if (sel.lngFlIdAkv > 0)
        if (const int n = broj(-1); n > 0) dodajLabelu(labele, n, s("Prodavac:"), sel.strFl);
    if (sel.lngNplId > 0) {
        clsNacinPlacanja npl;
        npl.Vidi(sel.lngNplId);
        const QString naziv = npl.rsJedno.IsOpen() && !npl.rsJedno.Eof()
                                  ? DajTekstPolja(npl.rsJedno.value(s("Npl_NAZIV")))
                                  : QString();
        dodajLabelu(labele, broj(4), modFont::WinUUnicode(modFont::YuUWin(s("Na~in pla}anja:"))),
                    naziv);
    }
    if (sel.dtOd.isValid() || sel.dtDo.isValid()) {
        QString t;
        // Each part brings its own leading blanks, and the trim below removes those at the start,
        // so a period with just an end reads "Do: 31.03.2024".
        if (sel.dtOd.isValid()) t += s(" Od: ") + sel.dtOd.date().toString(s("dd.MM.yyyy"));
        if (sel.dtDo.isValid()) t += s("  Do: ") + sel.dtDo.date().toString(s("dd.MM.yyyy"));
        dodajLabelu(labele, broj(5), s("Za razdoblje:"), t.trimmed());
    }
    // The neutral value 3 adds no line.
    if (sel.bytPorez == 1 || sel.bytPorez == 2)
        dodajLabelu(labele, broj(6), QString(),
                    sel.bytPorez == 1 ? s("Sa porezom") : s("Bez poreza"));
}

// The literals write some letters with signs such as ~ and }, which these two steps convert for
// display.
QString zaPrikazOpisa(const char* t) { return modFont::WinUUnicode(modFont::YuUWin(s(t))); }

}  // namespace

void OpisFiltera(const SelekcijaRacuna& sel, RecordSet& labele, const QString& labelaKupca) {
    int rbr = 0;
    // The highest number is looked for and not the number of the last row, so the order of the
    // rows does not matter: after 1, 7 and 2 the next line gets 8.
    for (labele.MoveFirst(); !labele.Eof(); labele.MoveNext())
        rbr = std::max(rbr, int(DajBrojPolja(labele.value(s("Rbr")))));
    // Numbered on from the last line, the salesperson included.
    opisSelekcije(sel, labele, labelaKupca, [&rbr](int) { return ++rbr; });
    if (sel.bytProknjizeno == 1 || sel.bytProknjizeno == 2)
        dodajLabelu(labele, ++rbr, s("Proknji`eno:"), sel.bytProknjizeno == 1 ? s("Da") : s("Ne"));
    // The walk and the added rows have moved the current row, so the set is put back at its start
    // for the reader.
    labele.MoveFirst();
}

void OpisFilteraUsluga(const SelekcijaRacuna& sel, RecordSet& labele) {
    // The numbers are passed on unchanged, so a kind of line keeps its number even when others are
    // missing: a location and a period alone give 1 and 5. The salesperson's -1 drops that line.
    opisSelekcije(sel, labele, s("Pravno lice:"), [](int rbr) { return rbr; });
    if (sel.bytProknjizeno == 1 || sel.bytProknjizeno == 2)
        dodajLabelu(labele, 7, QString(),
                    zaPrikazOpisa(sel.bytProknjizeno == 1 ? "Proknji`eno" : "Neproknji`eno"));
    // This line is added in both cases, since the choice between foreign and domestic has no
    // neutral value.
    dodajLabelu(labele, 8, QString(),
                zaPrikazOpisa(sel.blnInostrani ? "Inostrani ra~uni" : "Doma}i ra~uni"));
    labele.MoveFirst();
}

}  // namespace zorel::IrLista
