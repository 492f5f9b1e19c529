/*
 * Reads and writes instalments through stored procedures, each call wrapped in a modOpsti helper
 * that receives the source name, the method name and a fallback result. The two list methods fill
 * the same rsLista, so each replaces the rows of the other, and with them the set of columns.
 * Adding and changing share one parameter builder, which keeps their amounts, date and note alike.
 */
#include "payroll/clsRata.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kIzvorRata = QStringLiteral("BUS.Rate");

using parametri::broj;
using parametri::ceo;
using parametri::datum;
using parametri::tekst;

// An empty set with the list's columns, so code that reads rsLista by column name finds them
// before the first read too. A column added to the procedure's result belongs here as well.
RecordSet bezRata() {
    return RecordSet::napravi({{s("Rata_Id"), AdoTip::adInteger, 4},
                               {s("Rata_Red_Br"), AdoTip::adInteger, 4},
                               {s("Rata_Datum"), AdoTip::adDate, 8},
                               {s("Rata_Iznos"), AdoTip::adDouble, 8},
                               {s("Rata_Iznos_U_Devizi"), AdoTip::adDouble, 8},
                               {s("Rata_Kamata"), AdoTip::adDouble, 8},
                               {s("Rata_Kamata_U_Devizi"), AdoTip::adDouble, 8},
                               {s("Placeno"), AdoTip::adDouble, 8},
                               {s("Placeno_Dev"), AdoTip::adDouble, 8}});
}

// The unpaid list has its own columns: it lacks Rata_Iznos and Placeno, which the owner's list
// has, and adds the loan, user and creditor.
RecordSet bezNeplacenih() {
    return RecordSet::napravi({{s("Rata_Id"), AdoTip::adInteger, 4},
                               {s("Rata_Red_Br"), AdoTip::adInteger, 4},
                               {s("Rata_Datum"), AdoTip::adDate, 8},
                               {s("Rata_Iznos_U_Devizi"), AdoTip::adDouble, 8},
                               {s("Placeno_Dev"), AdoTip::adDouble, 8},
                               {s("Kre_Red_Br"), AdoTip::adInteger, 4},
                               {s("Kre_Datum"), AdoTip::adDate, 8},
                               {s("Kre_Partija"), AdoTip::adVarChar, 50},
                               {s("Val_Oznaka"), AdoTip::adVarChar, 10},
                               {s("Pl_Id_Korisnik"), AdoTip::adInteger, 4},
                               {s("Fl_Id_Korisnik"), AdoTip::adInteger, 4},
                               {s("Korisnik"), AdoTip::adVarChar, 150},
                               {s("Pl_Naziv"), AdoTip::adVarChar, 150}});
}

// The part common to Dodaj and Izmeni; the callers put their ids in front. The note is declared
// with a length of 150.
ListaParametara iznosi(int redBr, const QDateTime& d, double iznos, double iznosDev, double kamata,
                       double kamataDev, const QString& napomena) {
    return {ceo(s("@RedBr"), redBr),
            datum(s("@Datum"), d),
            broj(s("@Iznos"), iznos),
            broj(s("@IznosUDevizi"), iznosDev),
            broj(s("@Kamata"), kamata),
            broj(s("@KamataUDevizi"), kamataDev),
            tekst(s("@Napomena"), 150, napomena)};
}

}  // namespace

clsRata::clsRata() : rsLista(bezRata()) {}

clsRata::~clsRata() = default;

// bezRata is passed as a function, not called here, so the helper can make the empty set itself.
void clsRata::Izlistaj(int ziporId, int zkljId, int zimId, int kreId) {
    modOpsti::CitajTiho(kIzvorRata, "Izlistaj", rsLista, bezRata, [&] {
        return dba_.RunSPReturnRS(s("s_Rate_Lista"),
                                  {ceo(s("@ZiporId"), ziporId), ceo(s("@ZkljId"), zkljId),
                                   ceo(s("@ZimId"), zimId), ceo(s("@KreId"), kreId)});
    });
}

// Afterwards rsLista has the columns of bezNeplacenih, so a caller must not go on reading it as an
// owner's list.
void clsRata::IzlistajNeplacene(const QDateTime& od, const QDateTime& doDana) {
    modOpsti::CitajTiho(kIzvorRata, "IzlistajNeplacene", rsLista, bezNeplacenih, [&] {
        return dba_.RunSPReturnRS(
            s("s_Rate_Lista_Neplacenih"),
            {parametri::firma(), datum(s("@Od"), od), datum(s("@Do"), doDana)});
    });
}

int clsRata::Dodaj(int ziporId, int zkljId, int zimId, int kreId, int redBr, const QDateTime& d,
                   double iznos, double iznosDev, double kamata, double kamataDev,
                   const QString& napomena) {
    return modOpsti::Prijavljeno(kIzvorRata, "Dodaj", 0, [&] {
        ListaParametara l{ceo(s("@ZiporId"), ziporId), ceo(s("@ZkljId"), zkljId),
                          ceo(s("@ZimId"), zimId), ceo(s("@KreId"), kreId)};
        l += iznosi(redBr, d, iznos, iznosDev, kamata, kamataDev, napomena);
        const int id = dba_.RunSPReturnInteger(s("s_Rate_Dodaj"), l);
        // Keeps 0 free for the fallback given to Prijavljeno: a procedure result of 12 returns 12,
        // while 0 or a negative one returns -1.
        return id > 0 ? id : -1;
    });
}

bool clsRata::Izmeni(int rataId, int redBr, const QDateTime& d, double iznos, double iznosDev,
                     double kamata, double kamataDev, const QString& napomena) {
    return modOpsti::Prijavljeno(kIzvorRata, "Izmeni", false, [&] {
        ListaParametara l{ceo(s("@RataId"), rataId)};
        l += iznosi(redBr, d, iznos, iznosDev, kamata, kamataDev, napomena);
        return dba_.RunSP(s("s_Rate_Izmeni"), l);
    });
}

bool clsRata::Brisi(int rataId) {
    // Tiho, unlike the Prijavljeno used above, gives no message, so the caller has to act on
    // false.
    return modOpsti::Tiho(kIzvorRata, "Brisi", false, [&] {
        return dba_.RunSP(s("s_Rate_Brisi"), {ceo(s("@RataId"), rataId)});
    });
}

}  // namespace zorel
