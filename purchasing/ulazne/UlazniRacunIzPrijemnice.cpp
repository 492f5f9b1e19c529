/*
 * Turns a goods receipt into a domestic incoming invoice and ties the two together. Napravi loads
 * the receipt into a clsZak, copies its head fields to a fresh clsZur, adds that, links the
 * receipt and then has clsZur compute VAT and costs. The writes share one Transakcija that only
 * Potvrdi confirms, so leaving earlier keeps none of them. Registruj hands Napravi to the receipt
 * module as a callback.
 */
#include "purchasing/ulazne/UlazniRacunIzPrijemnice.h"

#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "purchasing/ulazne/clsZur.h"
#include "sales/prijemnice/KopijePrijemnice.h"
#include "sales/prijemnice/clsZak.h"

namespace zorel::ulazniRacunIzPrijemnice {

int Napravi(int zupId) {
    clsZak z;
    if (zupId <= 0 || !z.PostaviSvojstva(zupId) || z.lngZurId > 0) return 0;
    try {
        Transakcija t;
        clsZur zur;
        bool inostrani = false;
        if (!zur.PostaviInicijalneVrednosti(inostrani))
            throw Greska(s("Ulazni ra~un"), s("Ra~un nije pripremljen."));
        zur.blnPDV = z.blnPDV;
        zur.datDatum = z.datDatum;
        zur.datDatumKnjizenja = z.datDatumPrijema;
        zur.datDatumPDV = z.datDatumPrijema;
        zur.datValuta = z.datDatum;
        zur.lngPlId = z.lngPlId;
        zur.lngFlId = z.lngFlId;
        zur.lngZlgId = z.lngZlgId;
        zur.strBrdok = z.strBrdok;
        zur.strNapomena = z.strNapomena;
        const int zurId = zur.Dodaj();
        // Refused after its own message: nothing more.
        if (zurId == 0) return 0;
        if (zurId < 0) throw Greska(s("Ulazni ra~un"), s("Ra~un nije dodat."));
        // The link has to be written before the two calculations below, because the VAT and the
        // cost split are taken from the receipt linked to the invoice.
        Sql::izvrsi(modBaza::cnBaza(), s("UPDATE Zu_Pri SET Zur_Id = :Zur WHERE Zup_Id = :Zup"),
                    {{s("Zur"), zurId}, {s("Zup"), zupId}});
        if (!zur.IzracunajPorez(zurId) || !zur.IzracunajTroskove(zurId))
            throw Greska(s("Ulazni ra~un"), s("PDV i tro{kovi ra~una nisu izra~unati."));
        t.Potvrdi();
        return zurId;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s("F_Zak_Lista"), s("NapraviUlazniRacun"));
        return 0;
    }
}

void Registruj() { kopijePrijemnice::postaviUlazniRacun(Napravi); }

}  // namespace zorel::ulazniRacunIzPrijemnice
