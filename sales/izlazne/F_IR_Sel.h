// F_IR_Sel: the selection dialog of the outgoing-invoice and pre-invoice registers. The caller
// sets every value, shows it modally and, when blnSelektovati is true, reads them back and
// builds its own list condition; after "Izlaz" the values keep what the caller set. The dialog
// builds no condition and reads no invoices. strZlg, strPL and strNpl are accepted and never
// written back (the dialog reads those names itself).
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>

namespace zorel {

class F_IR_Sel : public OkvirSelekcije {
    Q_OBJECT
    Q_PROPERTY(QDateTime dtOd MEMBER dtOd)
    Q_PROPERTY(QDateTime dtDo MEMBER dtDo)
    Q_PROPERTY(int lngZlgId MEMBER lngZlgId)
    Q_PROPERTY(int lngPlId MEMBER lngPlId)
    Q_PROPERTY(int lngNplId MEMBER lngNplId)
    Q_PROPERTY(int lngFlIdAkv MEMBER lngFlIdAkv)
    Q_PROPERTY(QString strFl MEMBER strFl)
    Q_PROPERTY(int lngUgoId MEMBER lngUgoId)
    Q_PROPERTY(QString strUgo MEMBER strUgo)
    Q_PROPERTY(int lngTirId MEMBER lngTirId)
    Q_PROPERTY(QString strTir MEMBER strTir)
    Q_PROPERTY(int lngPjKomitentaId MEMBER lngPjKomitentaId)
    Q_PROPERTY(QString strPjKomitentaNaziv MEMBER strPjKomitentaNaziv)
    Q_PROPERTY(int bytPorez MEMBER bytPorez)
    Q_PROPERTY(int bytProknjizeno MEMBER bytProknjizeno)
    Q_PROPERTY(int bytKomisionaRoba MEMBER bytKomisionaRoba)
    Q_PROPERTY(int bytPokloni MEMBER bytPokloni)
    Q_PROPERTY(bool blnInostrani MEMBER blnInostrani)
    Q_PROPERTY(bool blnPrikazatiAdrese MEMBER blnPrikazatiAdrese)
    Q_PROPERTY(int lngRbrOd MEMBER lngRbrOd)
    Q_PROPERTY(int lngRbrDo MEMBER lngRbrDo)
    Q_PROPERTY(QString strZlg MEMBER strZlg)
    Q_PROPERTY(QString strPL MEMBER strPL)
    Q_PROPERTY(QString strNpl MEMBER strNpl)

  public:
    explicit F_IR_Sel(QWidget* parent = nullptr);

    QDateTime dtOd, dtDo;  // invalid: no limit
    int lngZlgId = 0, lngPlId = 0, lngNplId = 0, lngFlIdAkv = 0, lngUgoId = 0, lngTirId = 0,
        lngPjKomitentaId = 0;
    QString strFl, strUgo, strTir, strPjKomitentaNaziv;
    int bytPorez = 3;          // 1 with tax, 2 without, 3 all
    int bytProknjizeno = 3;    // 1 posted, 2 not posted, 3 all; 0 selects no option
    int bytKomisionaRoba = 2;  // 1 yes, 0 no, 2 either
    int bytPokloni = 2;
    bool blnInostrani = false;
    bool blnPrikazatiAdrese = false;
    int lngRbrOd = 0, lngRbrDo = 0;  // 0: no limit
    QString strZlg, strPL, strNpl;

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
