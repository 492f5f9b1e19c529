// The consignment report lists of clsKomision.
#include "core/Parametri.h"
#include "core/firme/clsKomitent.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "sales/komision/clsKomision.h"

namespace zorel {

using parametri::ceo;
using parametri::datum;

namespace {

// Both the failed reads and the exceptions raised in this file carry this name as their source.
const QString kIzvorListaKr1 = QStringLiteral("BUS.Zag_Kr1");

// The column order is a contract with redListeKr1, which writes by index: 0 number, 1 description,
// 2 and 3 payment date and amount, 4 and 5 return date and quantity. A column inserted in between
// would shift the values without a compile error.
RecordSet novaListaKr1() {
    using namespace AdoTip;
    return RecordSet::napravi({{s("Red_Br"), adInteger, 4},
                               {s("Opis"), adVarChar, 70},
                               {s("Datum_Isplate"), adDBTimeStamp, 8},
                               {s("Iznos_Isplate"), adDouble, 8},
                               {s("Datum_Povrata"), adDBTimeStamp, 8},
                               {s("Kolicina_Povrata"), adDouble, 8}});
}

// A read the list needs: Greska when it failed (reported by DBAccess).
RecordSet skupListeKr1(DBAccess& dba, const char* procedura, const ListaParametara& l) {
    RecordSet rs = dba.RunSPReturnRS(QLatin1String(procedura), l);
    // Only a set that did not open counts as failure; an open set without rows goes back to the
    // caller as a valid empty answer.
    if (!rs.IsOpen()) throw Greska(kIzvorListaKr1, QLatin1String(procedura));
    return rs;
}

// One row of the lists; the running number and the description only where given.
void redListeKr1(RecordSet& rs, const QVariant& redBr, const QString& opis, int kolona,
                 const QVariant& dan, const QVariant& vrednost) {
    rs.AddNew();
    if (redBr.isValid()) rs.setValue(0, redBr);
    // The test is for a null string, which is how poDanimaKr1 marks its follow-up rows. The cut to
    // 70 matches the width of Opis in novaListaKr1.
    if (!opis.isNull()) rs.setValue(1, opis.left(70));
    rs.setValue(kolona, dan);
    // The value belongs in the column right after its date, so kolona is 2 for a payment (amount
    // in 3) or 4 for a return (quantity in 5).
    rs.setValue(kolona + 1, vrednost);
    rs.Update();
}

// Sales and returns by day of each position: the article's first row carries the running
// number and the description, each further date a row of its own; an article with neither
// gives no row and uses no number.
void poDanimaKr1(DBAccess& dba, RecordSet& lista, int zlgId, int plId, int flId,
                 const QDateTime& od, const QDateTime& doDana, bool poslovnaJedinica,
                 bool saProizvodjacem) {
    // An id of 0 does not restrict the producer, so with both at 0 the procedure gives all
    // positions of the location.
    RecordSet poz = skupListeKr1(dba, "s_Kr1_Pozicije",
                                 {ceo("@ZlgId", zlgId), ceo("@PlId", plId), ceo("@FlId", flId)});
    int redBr = 1;
    for (; !poz.Eof(); poz.MoveNext()) {
        const int robId = poz.value(s("Rob_Id")).toInt();
        // Both reads take the same list; the sales procedure looks at @Maloprodaja and the returns
        // procedure at @Interne, so one flag switches the two together.
        const ListaParametara l = {ceo("@ZlgId", zlgId),
                                   ceo("@RobId", robId),
                                   datum(s("@Od"), od),
                                   datum(s("@Do"), doDana),
                                   ceo("@Maloprodaja", poslovnaJedinica ? 1 : 0),
                                   ceo("@Interne", poslovnaJedinica ? 1 : 0)};
        RecordSet prodaja = skupListeKr1(dba, "s_Kr1_Prodaja_Po_Danima", l);
        RecordSet povrati = skupListeKr1(dba, "s_Kr1_Povrati_Po_Danima", l);
        if (prodaja.RecordCount() == 0 && povrati.RecordCount() == 0) continue;
        const QString artikal =
            poz.value(s("Rob_Sifra")).toString() + s(":") + poz.value(s("Rob_NAZIV")).toString();
        QString opis = artikal;
        if (saProizvodjacem) {
            const QVariant p = poz.value(s("Proizvodjac"));
            opis = p.isNull() ? QString(s("")) : p.toString() + s(":") + artikal;
        }
        bool prvi = true;
        // prvi is captured by reference and shared by both loops, so the number and description
        // land on the first row whichever loop writes it. Two sale dates and one return date give
        // three rows with only the first numbered; without sales the first return is numbered. A
        // sale and a return of the same day stay separate rows.
        const auto red = [&](int kolona, const QVariant& dan, const QVariant& vrednost) {
            redListeKr1(lista, prvi ? QVariant(redBr) : QVariant(), prvi ? opis : QString(), kolona,
                        dan, vrednost);
            prvi = false;
        };
        for (; !prodaja.Eof(); prodaja.MoveNext())
            red(2, prodaja.value(s("Datum")), prodaja.value(s("Vrednost")));
        for (; !povrati.Eof(); povrati.MoveNext())
            red(4, povrati.value(s("Datum")), povrati.value(s("Kolicina")));
        ++redBr;
    }
}

void zavrsiListuKr1(RecordSet& rs) {
    // Adding rows leaves the cursor away from the start, so a reader would miss rows without this
    // step; an empty list has no first row to go to.
    if (rs.RecordCount() > 0) rs.MoveFirst();
}

}  // namespace

void clsKomision::NapuniListuPoDatumima(int lngZlgId, const QDateTime& dtOd,
                                        const QDateTime& dtDo) {
    rsLista = novaListaKr1();
    poDanimaKr1(dba_, rsLista, lngZlgId, 0, 0, dtOd, dtDo, sesija().blnPoslovnaJedinica, true);
    zavrsiListuKr1(rsLista);
}

void clsKomision::NapuniListuPoDobavljacu(int lngZlgId, int lngPlId, int lngFlId,
                                          const QDateTime& dtOd, const QDateTime& dtDo) {
    rsLista = novaListaKr1();
    // This is the partner record set shared through clsKomitent, so the result depends on what was
    // loaded there before the call, and MoveFirst moves its cursor for other users too. Closed or
    // empty, it leaves pj false, which selects invoices and returns to suppliers.
    RecordSet& k = clsKomitent::deljeni().rsJedno;
    bool pj = false;
    if (k.IsOpen() && k.RecordCount() > 0) {
        k.MoveFirst();
        pj = modStandardneFunkcije::DajBrojPolja(k.value(s("Pj_Id"))) > 0;
    }
    // A natural person takes precedence: with lngFlId above 0 the legal person's id is sent as 0,
    // in line with the filter of s_Kr1_Pozicije.
    poDanimaKr1(dba_, rsLista, lngZlgId, lngFlId > 0 ? 0 : lngPlId, lngFlId, dtOd, dtDo, pj, false);
    zavrsiListuKr1(rsLista);
}

// Each statement date starts again from the first article; the running number goes on across
// dates, a "Preplaceno" row's number used again by the next row.
void clsKomision::NapuniListu_Stara(int lngZlgId, int /*lngZupId*/) {
    rsLista = novaListaKr1();
    RecordSet uplate = skupListeKr1(dba_, "s_Kr1_Uplate_Pazara", {ceo("@ZlgId", lngZlgId)});
    int redBr = 0;
    for (; !uplate.Eof(); uplate.MoveNext()) {
        const QVariant dan = uplate.value(s("Datum"));
        double d = modStandardneFunkcije::DajBrojPolja(uplate.value(s("Iznos")));
        RecordSet roba = skupListeKr1(
            dba_, "s_Kr1_Maloprodaja_Pre",
            {ceo("@ZlgId", lngZlgId), datum(s("@Do"), modStandardneFunkcije::DajDatumPolja(dan))});
        // Spreads the day's takings over the articles until used up. With 100 taken and articles
        // worth 60 and 70, the rows show 60 and 40, and d goes 100, 40, -30, which ends the loop.
        // With 150 taken they show 60 and 70, and the remaining 20 becomes the "Preplaceno" row.
        for (; d > 0 && !roba.Eof(); roba.MoveNext()) {
            const double v = modStandardneFunkcije::DajBrojPolja(roba.value(s("Vrednost")));
            redListeKr1(rsLista, redBr, roba.value(s("Rob_Naziv")).toString(), 2, dan,
                        v <= d ? v : d);
            d -= v;
            ++redBr;
        }
        if (d > 0) redListeKr1(rsLista, redBr, s("Preplaceno"), 2, dan, d);
    }
    zavrsiListuKr1(rsLista);
}

void clsKomision::NaplataPoKomisionima(const QDateTime& dtOd, const QDateTime& dtDo) {
    // The procedure's own set becomes the list, so its columns are not those of novaListaKr1. A
    // failed read throws before the assignment and leaves the former rsLista in place.
    rsLista = skupListeKr1(dba_, "s_Kr1_Naplata",
                           {parametri::firma(), datum(s("@Od"), dtOd), datum(s("@Do"), dtDo)});
}

}  // namespace zorel
