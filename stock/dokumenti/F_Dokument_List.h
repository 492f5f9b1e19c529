// F_Dokument_List: the document-type register (caption "Dokument") on the shared register
// frame, with the menus "Dokumenti.." and "Izlaz..". The cells "Prenos", "Prenos stavki" and
// "Broj po lageru" toggle the active firm's settings of the type; "Sistemski" cannot be
// toggled. A system type is only changed after a warning and is never deleted.
#pragma once
#include "stock/dokumenti/clsDokument.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Dokument_List : public Registar {
    Q_OBJECT
  public:
    explicit F_Dokument_List(QWidget* parent = nullptr);

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;
    void RedIzmenjen(RecordSet& red, const QString& polje) override;

  private:
    // The type read again, in the register's fields; a closed set when it is gone.
    RecordSet procitaj(int dokId);
    int tekuciId() const;
    bool sistemski() const;

    clsDokument cls_;
};

}  // namespace zorel
