// Pre_Korisnicke_Aktivnosti: the logged actions of the active firm in a period (the shared
// clsKorisnik_BUS's rsKe), and below the current action the row it touched as it is now: the
// table named in `name`, read only when the catalogue has it, by its first column ending in
// "_ID" equal to Ka_Ident; secret columns masked. An unknown table, no such column or no row
// leaves the lower grid empty.
//
// The period (the whole current year at first) is asked at once and with "Selekcija" / F10;
// the first status panel then reads "Od: dd.mm.yyyy, do: dd.mm.yyyy" until the first move.
// The headings do not sort.
#pragma once
#include "ui/forma/Registar.h"

#include <QDate>

namespace zorel {

class Pre_Korisnicke_Aktivnosti : public Registar {
    Q_OBJECT
  public:
    explicit Pre_Korisnicke_Aktivnosti(QWidget* parent = nullptr);
    ~Pre_Korisnicke_Aktivnosti() override;

    // The load on the first call (with the period dialog), then shows the window.
    Q_INVOKABLE void Show();
    // The period dialog, then the list read again.
    void Selekcija();

    QDate datumOd() const { return od_; }
    QDate datumDo() const { return do_; }
    // The print's description line (Rbr 4, "Za razdoblje:"); no line when both dates are empty.
    RecordSet PeriodLinija() const;

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    void Stampaj() override;
    void UExcel() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void napraviMeni();
    void pitajPeriod();
    void prikaziPeriod();

    bool otvoren_ = false;
    QDate od_;
    QDate do_;
};

}  // namespace zorel
