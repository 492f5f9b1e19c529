// F_Dnevnik: the stock posting journal of one year (" Dnevnik knjizenja") on the shared register
// frame. The year is chosen when the screen opens (cancelled: the screen closes) and with
// "Selekcija" / F10; the first unposted row is current after every load. Single documents and
// runs up to the current row are posted and unposted through clsDnevnik, a run stopping at the
// first refusal; unposted rows may be deleted; "Preslagivanje po datumu" renumbers the shown
// rows by date (receipts first within a day) while no row of the year is posted.
#pragma once
#include "stock/dnevnik/clsDnevnik.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Dnevnik : public Registar {
    Q_OBJECT
  public:
    explicit F_Dnevnik(QWidget* parent = nullptr);

    int lngGodina = 0;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void Proknjizi();
    Q_INVOKABLE void Rasknjizi();
    Q_INVOKABLE void ProknjiziSVE();
    Q_INVOKABLE void RasknjiziSVE();
    Q_INVOKABLE void PreslaganjePoDatumu();

  protected:
    RecordSet Lista() override;
    void Brisi() override;
    void Stampaj() override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    // The year chooser; 0 when cancelled.
    static int izaberiGodinu();
    // Reloads the list standing on the first unposted row (the last row when all are posted).
    void ucitaj();
    void naPrviNeproknjizen();
    // A run over the shown rows: `napred` posts from the first unposted row up to the current
    // row's ordinal, otherwise unposts back from the last posted row down to it.
    void niz(bool napred);
    bool proknjizi(QString& dok, int& ident);

    clsDnevnik dnevnik_;
    bool otvoren_ = false;
};

}  // namespace zorel
