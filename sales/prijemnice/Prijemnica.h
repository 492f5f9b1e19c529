// The goods receipt declared once: its header (Zu_Pri with the names and totals its load adds),
// the record clsZak loads and saves, and its lines (Su_Pri with the article, rate and serial
// number), the record clsSak loads and saves. Both classes write their tables themselves.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>
#include <span>

namespace zorel {

struct Prijemnica {
    int lngZupId = 0;
    int lngZlgId = 0, lngMagId = 0, lngPlId = 0, lngFlId = 0, lngFlIdKomercijalista = 0,
        lngPlIdProizvodjac = 0, lngUgoId = 0, lngZurId = 0, lngVnId = 0;
    int lngRedBr = 0;
    QString strBrdok;
    QDateTime datDatum, datDatumPrijema;
    double dblRabat = 0, dblZavTr = 0;
    QString strNapomena;
    int lngKepoRedBr = 0, lngRbrKalk = 0;
    // The lines' value, VAT (with Zup_PDV) and selling value (at a selling-price location).
    double dblVrednost = 0, dblPorez = 0, dblProdajnaVrednost = 0, dblVrednostRab = 0;
    bool blnKnj = false, blnPDV = false, blnStorno = false, blnKnjFin = false, blnInostrana = false;
    bool blnKnjRac = false;  // the linked incoming invoice is posted to the ledger
    bool blnVeleprodaja = false, blnProdajnaCena = false;
    int lngZlgRedBr = 0;
    QString strLager, strMagacin, strPL, strFl, strProizvodjac, strFlKomercijalista;
    QString lngBrRac, strBrRac;  // the linked invoice's ordinal (as text) and number
    QString strBrUgo, strNazivUgo, strVnNaziv, strVnOznaka;
};

struct StavkaPrijemnice {
    int lngSakId = 0, lngZupId = 0, lngRobId = 0, lngPorId = 0, lngRedBr = 0;
    double dblKolicina = 0, dblNabCen = 0, dblRabat = 0, dblZavTr = 0, dblNetoCen = 0,
           dblVrednost = 0, dblProdCen = 0;
    bool blnOdbijaPDV = true;
    double dblStopa = 0;
    QString strRobSifra, strRobStaraSifra, strRoba, strJm, strSerBr;
};

extern const std::span<const dokument::Polje<Prijemnica>> kPrijemnica;
extern const std::span<const dokument::Polje<StavkaPrijemnice>> kStavkaPrijemnice;

}  // namespace zorel
