// F_Sastavnica_Lista: the register " Sastavnica" of the firm's bills of materials (those the
// sign-in may see) on the shared register frame, with the lines of the current bill below.
// Bills are added, changed and viewed through F_Sastavnica_Det, copied with their lines
// (renumbered 1, 2, 3 ...), printed and exported as a list or one by one; "Selekcija" keeps
// the bills of one article type. A line carries a material (chosen first) or an operation;
// its ordinal, quantity and scrap are typed in the grid. "Sastavnice u kojima ucestvuje
// materijal" shows, for the current line's material, how much of it each bill's product
// received in a period needed.
#pragma once
#include "production/sastavnice/clsSastavnica.h"
#include "ui/forma/Registar.h"

#include <QDate>

namespace zorel {

class F_Sastavnica_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_Sastavnica_Lista(QWidget* parent = nullptr);

    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void Kopiraj();
    Q_INVOKABLE void StampajJednu();
    Q_INVOKABLE void UExcelJednu();
    Q_INVOKABLE void GdeUcestvuje();

    // The period of the where-used report.
    QDate dtOd, dtDo;

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;

  private:
    RecordSet procitaj(int zsId);
    // The current bill's header values for a print or export of it alone (its ordinal in the
    // title, not among the lines) and that title.
    RecordSet zaglavljeJedne(QString& naslov);
    int tekuciId() const;
    int tekucaStavka() const;
    bool imaRed() const;
    // The new bill appended and current, every row shown again when the filter hid it.
    void dodajNovu(int zsId);
    // The current bill's row read again.
    void osveziTekucu();
    void prikaziStavke(int ssId = 0);
    void stavkaIzmenjena(int red, int kolona);
    void otvoriStavke();

    clsSastavnica s_;
    int trId_ = 0;
};

}  // namespace zorel
