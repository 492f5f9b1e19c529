// The return to a supplier declared once: its header (Zu_Pov with the names and the three
// totals its reads add) and its items (Su_Pov with the article, its rate and the item's values),
// the records the class loads and the add and change procedures write.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>
#include <span>

namespace zorel {

struct PovratnicaDobavljacu {
    int lngZupId = 0, lngKomId = 0, lngLogId = 0;
    int lngPlId = 0, lngFlId = 0, lngZlgId = 0, lngMagId = 0, lngZurId = 0;
    int lngRedBr = 0;
    QString strBrdok;
    QDateTime dtDatum;
    QString strNapomena;
    bool blnPotvrdjeno = false, blnProknjizeno = false, blnProknjizenoFin = false,
         blnStorno = false;
    QString strPL, strPIB, strFL, strLager, strMagacin, strUR;
    double dblNabavnaVrednost = 0, dblPorez = 0, dblProdajnaVrednost = 0;
};

struct StavkaPovratniceDobavljacu {
    int lngSupId = 0, lngZupId = 0, lngRobId = 0, lngSupIdPri = 0, lngRedBr = 0;
    double dblKolicina = 0, dblCena = 0, dblProdCena = 0;
    QString strRobSifra, strRobNaziv, strJm, strSbBroj;
    int lngPorId = 0;
    double dblStopa = 0, dblPorez = 0, dblNabavnaVrednost = 0, dblProdajnaVrednost = 0;
};

extern const std::span<const dokument::Polje<PovratnicaDobavljacu>> kPovratnicaDobavljacu;
extern const std::span<const dokument::Polje<StavkaPovratniceDobavljacu>>
    kStavkaPovratniceDobavljacu;
extern const dokument::Tabela kTabelaPovratnice, kTabelaStavkiPovratnice;

dokument::Opis opisPovratniceDobavljacu();

}  // namespace zorel
