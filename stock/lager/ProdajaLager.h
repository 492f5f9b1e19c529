// s_Prodaja_Lager: sales read against stock for a period, one row per article of the active
// firm's locations, from the stock card's movements.
//
// The grouping: every movement of the card counts once, by the kind its movement source
// declares (IzvoriKartice::Vrsta); each source is read on its own, as the card's views do:
//   Donos        the balance brought forward: the opening stock (the source "PS") of the year
//                of @Od and every other movement of that year dated before @Od
//   Ulaz         received less returned, in the period, of the receipt sources
//   Proizvodnja  produced less consumed, in the period, of the production sources
//   Popis        surplus less shortage, in the period, of the stocktaking and correction sources
//   Prenosi      transferred in less out, in the period, of the transfer sources
//   Izlaz        issued less taken back, in the period, of the issue sources
//   Stanje       Donos + Ulaz + Proizvodnja + Popis + Prenosi - Izlaz
//   Cena         the article's selling price (Rob_Cena)
// The period covers @Od to the end of @Do; an opening stock of a later year inside it is not a
// movement (it restates the balance the movements already carry).
#pragma once
namespace zorel::ProdajaLager {

void registrujProcedure();

}  // namespace zorel::ProdajaLager
