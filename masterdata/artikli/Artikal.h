// Artikal: the record of one article (the written columns of a Roba row) and its column table,
// in the table's order. clsRoba binds its writes and reads its rows from kArtikal; the card
// binds its controls to the same table.
#pragma once
#include "core/Zapis.h"

#include <span>

namespace zorel {

struct Artikal {
    int lngTrId = 0, lngPorId = 0, lngGrupId = 0, lngGrupIdKategorija = 0, lngJmId = 0,
        lngKonId = 0, lngPlId = 0, lngFlId = 0, lngDrzIdPorekla = 0;
    QString strSifra, strStaraSifra, strSifraDob;
    QString strNaziv;  // as typed (code-page letters); written through modFont::WinUUnicode
    double dblCena = 0, dblPlanskaCena = 0, dblCenaEUR = 0, dblMinimalnaCena = 0;
    bool blnImaPorez = false, blnPorezNaRuc = false, blnFiksan = false;
    QString strBarKod, strJKLOznaka, strHemijskiNaziv;
    double dblSirina = 0, dblDuzina = 0, dblVisina = 0, dblMasa = 0;
    int lngBrojKesaUSetu = 0, lngPeriod = 0;
    QString strSlika;
    bool blnPrikazNaKasi = false, blnAktivna = false, blnEkoTaksa = false;
    double dblRabat = 0, dblCarinskaStopa = 0;
    QString strNapomenaOpo;
    bool blnLek = false, blnPozitivnaLista = false;
};

using KolonaArtikla = zapis::Kolona<Artikal>;
extern const std::span<const KolonaArtikla> kArtikal;

}  // namespace zorel
