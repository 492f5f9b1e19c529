/*
 * Reads and writes the group loans by calling the s_Grupni_Krediti procedures through one
 * DBAccess. Each call runs inside a modOpsti helper that gets the method's name for the error and
 * the result to fall back on. The list and the add take the firm from the session at the moment of
 * the call, so a list loaded earlier does not follow a change of firm.
 */
#include "payroll/krediti/clsGrupniKrediti.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "data/Sesija.h"
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kIzvorGrupni = QStringLiteral("DAL.Grupni_Krediti");

using parametri::ceo;
using parametri::datum;
using parametri::tekst;

// An empty result that still has its typed columns, so a reader can name them when there are no
// rows. The text widths are those of the parameters below.
RecordSet bezGrupnih() {
    return RecordSet::napravi({{s("Gkr_Id"), AdoTip::adInteger, 4},
                               {s("Pl_Id"), AdoTip::adInteger, 4},
                               {s("Gkr_Red_Br"), AdoTip::adInteger, 4},
                               {s("Gkr_Datum"), AdoTip::adDate, 8},
                               {s("Gkr_Naziv"), AdoTip::adVarWChar, 150},
                               {s("Gkr_Napomena"), AdoTip::adVarWChar, 250},
                               {s("Pl_Naziv"), AdoTip::adVarWChar, 150}});
}

// Shared by the add and the change, which put @KomId or @GkrId in front. The names and the widths
// 150 and 250 must agree with those the procedures read.
ListaParametara vrednostiGrupnog(int plId, int redBr, const QDateTime& d, const QString& naziv,
                                 const QString& napomena) {
    return {ceo(s("@PlId"), plId), ceo(s("@RedBr"), redBr), datum(s("@Datum"), d),
            tekst(s("@Naziv"), 150, naziv), tekst(s("@Napomena"), 250, napomena)};
}

}  // namespace

// Both sets have their columns from the start, so they can be read before the first Izlistaj or
// Vidi.
clsGrupniKrediti::clsGrupniKrediti() : rsLista(bezGrupnih()), rsJedan(bezGrupnih()) {}

clsGrupniKrediti::~clsGrupniKrediti() = default;

void clsGrupniKrediti::Izlistaj(int lngPlId) {
    // bezGrupnih goes in as the maker of the empty result, so a failed read does not leave the
    // previous creditor's rows in rsLista.
    modOpsti::CitajTiho(kIzvorGrupni, "Izlistaj", rsLista, bezGrupnih, [&] {
        return dba_.RunSPReturnRS(s("s_Grupni_Krediti_Lista"),
                                  {ceo(s("@KomId"), sesija().lngKomId), ceo(s("@PlId"), lngPlId)});
    });
}

void clsGrupniKrediti::Vidi(int lngGkrId) {
    modOpsti::CitajTiho(kIzvorGrupni, "Vidi", rsJedan, bezGrupnih, [&] {
        return dba_.RunSPReturnRS(s("s_Grupni_Krediti_Vidi"), {ceo(s("@GkrId"), lngGkrId)});
    });
}

int clsGrupniKrediti::Dodaj(int lngPlId, int lngRedBr, const QDateTime& datDatum,
                            const QString& strNaziv, const QString& strNapomena) {
    return modOpsti::Prijavljeno(kIzvorGrupni, "Dodaj", 0, [&] {
        ListaParametara l{ceo(s("@KomId"), sesija().lngKomId)};
        l += vrednostiGrupnog(lngPlId, lngRedBr, datDatum, strNaziv, strNapomena);
        const int id = dba_.RunSPReturnInteger(s("s_Grupni_Krediti_Dodaj"), l);
        // 0 is already the answer for a reported error, so a procedure that gave no id must answer
        // differently: 12 stays 12, 0 becomes -1. Callers test for an id above 0, not for nonzero.
        return id > 0 ? id : -1;
    });
}

// The loan is found by its key alone and all five values are written, so the caller passes the
// unchanged ones too.
bool clsGrupniKrediti::Izmeni(int lngGkrId, int lngPlId, int lngRedBr, const QDateTime& datDatum,
                              const QString& strNaziv, const QString& strNapomena) {
    return modOpsti::Prijavljeno(kIzvorGrupni, "Izmeni", false, [&] {
        ListaParametara l{ceo(s("@GkrId"), lngGkrId)};
        l += vrednostiGrupnog(lngPlId, lngRedBr, datDatum, strNaziv, strNapomena);
        return dba_.RunSP(s("s_Grupni_Krediti_Izmeni"), l);
    });
}

bool clsGrupniKrediti::Brisi(int lngGkrId) {
    // Runs under Tiho, unlike the add and the change: the procedure's refusal of a group loan in
    // use comes back as false.
    return modOpsti::Tiho(kIzvorGrupni, "Brisi", false, [&] {
        return dba_.RunSP(s("s_Grupni_Krediti_Brisi"), {ceo(s("@GkrId"), lngGkrId)});
    });
}

}  // namespace zorel
