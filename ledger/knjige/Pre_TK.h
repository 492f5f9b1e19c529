// Pre_TK ("Trgovacka knjiga - (KEPU od 2010.g.)"): the trade book of one retail store for a
// period on the shared register frame. The selection proposes the only retail store that is not
// a consignment store (or asks for one), asks for the period and, under "USLOVNA NIVELACIJA",
// whether levellings are shown; every selection, add, change and delete builds the book again.
// Rows built from documents and the carry-over row (Tk_Id 0) cannot be changed, viewed or
// deleted. A click on a heading sorts nothing.
#pragma once
#include "ledger/knjige/clsTK.h"
#include "ui/forma/Registar.h"

#include <QDate>

namespace zorel {

class Pre_TK : public Registar {
    Q_OBJECT
  public:
    explicit Pre_TK(QWidget* parent = nullptr);

    int lngZlgId = 0;
    QString strZlg;
    QDate dtOd, dtDo;
    bool blnNivelacije = true;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // The book's current manual row, 0 for none or a row built from a document.
    int tekuciTkId() const;
    // The row dialog for the book's own rows; the TK_Id it ends with.
    int dijalog(int editMod, int tkId);

    clsTK cls_;
    bool izabrano_ = false;
};

}  // namespace zorel
