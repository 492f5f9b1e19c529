// F_ZPopis_OS_List "Popis": the active firm's asset stocktakings by ordinal: add, change, view and
// delete through F_ZPopis_OS_Det (a changed row read again, also after a cancel), the list print
// "Lista popisa", the filter by unit and location name, and "Stavke" opening the lines
// F_SPopis_OS of the current stocktaking modally.
#pragma once
#include "assets/popis/clsZPopisOS.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_ZPopis_OS_List : public Registar {
    Q_OBJECT
  public:
    explicit F_ZPopis_OS_List(QWidget* parent = nullptr);

    Q_INVOKABLE void Show();
    Q_INVOKABLE void OtvoriStavke();

    // The register's row of one header (closed when there is none).
    static RecordSet ProcitajJedan(int id);
    // "Popis br. " + the ordinal (a leading blank when positive) + ", datum:" + dd.mm.yyyy.
    static QString OpisPopisa(int redBr, const QDateTime& datum);

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    int tekuciId() const;
    clsZPopisOS cls_;
};

}  // namespace zorel
