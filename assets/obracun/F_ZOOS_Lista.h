// F_ZOOS_Lista "Obracuni amortizacije": the active firm's accounting depreciation calculations
// dated in the period (F10, 1 January ten years back to 31 December this year at opening), the
// last one current, with the current calculation's lines in one of four views (per asset, by
// account, by accounting group, by organisational unit); the per-asset view filtered by the
// option "Ulazi u poresku amortizaciju:". Add is refused while an unposted calculation exists
// (the list narrowed to those), else F_ZOOS_Det adds the header and forms its lines at once;
// posting and unposting mark the header; the lines are never typed into. Prints: the list,
// one calculation (rptOSObracun for the per-asset view, the list print for the others) and
// the period by account and unit (rptObracunAmortizacijePoKontimaIOJ).
//
// The tax register F_ZOOS_Poreski_Lista (F_ZOOS_Poreski_Lista.h) is built on it: all the
// firm's tax headers, their lines typed into.
#pragma once
#include "assets/obracun/rptOSObracun.h"
#include "ui/forma/Registar.h"

#include <QDateTime>
#include <functional>

class QGroupBox;
class QMenu;
class QRadioButton;

namespace zorel {

class F_ZOOS_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_ZOOS_Lista(QWidget* parent = nullptr);

    // The register's own load, then the last calculation current.
    Q_INVOKABLE void Show();

    QDateTime dtOd, dtDo;  // invalid: no bound
    int vrstaStavki() const { return vrsta_; }
    // 0 "Nebitno", 1 "Da", 2 "Ne".
    void PostaviPoresku(int opcija);
    void PrikaziVrstu(int vrsta);
    QGroupBox* frmPoreska() const { return frmPoreska_; }

    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void Proknjizi();
    Q_INVOKABLE void Rasknjizi();
    Q_INVOKABLE void StampajObracun();
    Q_INVOKABLE void StampajPeriodicniPoKontimaIOJ();
    Q_INVOKABLE void KarticaOS();
    Q_INVOKABLE void PrikaziStavke();

    // The texts and firm of rptOSObracun for the current calculation.
    assets::PostavkeObracuna PostavkeObracuna() const;
    // The period's rows and texts of the periodic print (its rows empty: nothing to print).
    RecordSet PeriodicniRedovi(const QDateTime& od, const QDateTime& doD,
                               assets::PostavkeObracuna* p) const;
    // The current view's lines as printed (the per-asset view as the option filters it).
    RecordSet StavkeZaStampu();
    // The current calculation's id; 0 when none.
    int tekuciId() const;

  protected:
    // The tax register's base: its name, caption, columns and typed line cells; no tax option,
    // no menus (the register makes its own).
    F_ZOOS_Lista(QWidget* parent, bool poreski);
    RecordSet Lista() override;
    RecordSet Stavke() override;
    RecordSet Labele() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void UExcel() override;

    // Refused while an unposted calculation is listed (the list narrowed to those): true.
    bool odbijenoDodavanje();
    // After the header dialog's add: the list read again on the new header, the lines shown.
    void posleDodavanja(int zoosId);
    void osveziZaglavlje();
    modRs::KoloneGrida koloneVrste(int vrsta) const;
    // The views' menu (per asset, by account, by accounting group); the menu "Obracuni.." up to
    // unposting (its "Stampa" running the command `stampa`), and its end with the asset card and
    // "Izlaz".
    QMenu* meniVrsta();
    QMenu* meniObracuna(const char* stampa, std::function<void()> pojedinacna);
    void krajMenijaObracuna(QMenu* m);
    bool poreski() const { return poreski_; }

  private:
    void otvori(int editMod);

    bool poreski_ = false;
    int vrsta_ = 0;
    int poreska_ = 0;
    bool samoNeproknjizeni_ = false;
    QGroupBox* frmPoreska_ = nullptr;
    QRadioButton* optNebitno_ = nullptr;
    QRadioButton* optDa_ = nullptr;
    QRadioButton* optNe_ = nullptr;
};

}  // namespace zorel
