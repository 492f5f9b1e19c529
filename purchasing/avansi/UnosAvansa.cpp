/*
 * Carries the totals of an advance's cost rows from the database into its header and answers
 * questions about its ordinal number. The dialog's sums are read first and then stored through the
 * advance's own change, so the checks made there apply here too.
 */
#include "purchasing/avansi/UnosAvansa.h"

#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "purchasing/avansi/clsAvansniTroskovi.h"
#include "purchasing/avansi/clsZurAvansi.h"

#include "data/Tekst.h"

namespace zorel::purchasing::avansi {

unosKnjige::ZbirTroskova SaberiTroskoveAvansa(int zuaId) {
    clsAvansniTroskovi t;
    t.Izlistaj(zuaId);
    // A failed read and an advance without rows end alike, in the default result.
    if (!t.rsLista.IsOpen() || t.rsLista.RecordCount() == 0) return {};
    t.IzlistajGrupnoPoTipovima(zuaId);
    return unosKnjige::SaberiRedove(t.rsLista, t.rsListaPoTipovima, "Uat_Iznos", "Uat_Porez");
}

int SnimiZbirTroskovaAvansa(int zuaId, const unosKnjige::ZbirTroskova& z) {
    clsZurAvansi a;
    if (!a.PostaviSvojstva(zuaId)) return -1;
    a.blnPDV = z.imaStopu;
    a.lngPorId = z.porId();
    // Otherwise the cost type already on the advance stays as loaded.
    if (z.bezTipa()) a.lngTurId = 0;
    a.dblVrednost = z.vrednost;
    a.dblPorez = z.porez;
    return a.Izmeni(zuaId);
}

bool RedniBrojAvansaZauzet(int zuaId, int redBr, int godina) {
    return Sql::skalar(modBaza::cnBaza(),
                       s("SELECT COUNT(*) FROM Zua_Rac WHERE Kom_Id = :Kom AND Zua_Id <> :Id AND "
                         "Zua_Red_Br = :Rbr AND Zua_Datum >= :Od AND Zua_Datum < :Do"),
                       {{s("Kom"), sesija().lngKomId},
                        {s("Id"), zuaId},
                        {s("Rbr"), redBr},
                        {s("Od"), QDate(godina, 1, 1).startOfDay()},
                        {s("Do"), QDate(godina + 1, 1, 1).startOfDay()}})
               .toInt() > 0;
}

int SledeciRedniBrojAvansa(int zuaId) {
    std::vector<modStandardneFunkcije::Uslov> u;
    // A new advance has no id yet, so there is nothing to leave out.
    if (zuaId > 0) u.push_back({s("Zua_Id"), zuaId, false, true});
    return modStandardneFunkcije::DajSledeciBroj(s("Zua_Rac"), s("Zua_Red_Br"), u);
}

}  // namespace zorel::purchasing::avansi
