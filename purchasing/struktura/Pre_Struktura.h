// The cost and income structure screens of the active firm's period on the list screen frame,
// through clsTroskovi: Pre_Struktura_Rashoda ("Struktura troskova": value, tax and value without
// tax per cost type, goods type and payment type, each name in the column of its kind) and
// Pre_Struktura_Prihoda_I_Rashoda (expense and income per document kind and description). The
// items are the documents behind the current total; "Kartica (finansijska) partnera" opens the
// current item's partner card. A failed read shows the list the class last held.
#pragma once
#include "ui/forma/EkranListe.h"

#include <memory>

namespace zorel {

class clsTroskovi;

class StrukturaEkran : public EkranListe {
    Q_OBJECT
  public:
    ~StrukturaEkran() override;
    clsTroskovi& troskovi();
    // The header list rebuilt from the cost structure as it stands, without moving to the first
    // row or refreshing the items.
    void Osvezi();
    // The partner card of the current item, when it has a partner.
    void KarticaPartnera();

  protected:
    StrukturaEkran(Opis opis, const char* meni, const char* natpisMenija, QWidget* parent);
    // The totals of "Sume", where they differ from the list print's.
    virtual QString ZbirnaPoljaSuma() const = 0;
    void Sume() override;
    QString NaslovJednog() override;
    virtual QString NazivReda() const = 0;
    // The class's list for the period, and the header list copied from it.
    virtual void Procitaj() = 0;
    virtual RecordSet PrepisiListu() = 0;
    RecordSet Lista() override;

  private:
    std::unique_ptr<clsTroskovi> troskovi_;
    bool osvezavanje_ = false;
};

class Pre_Struktura_Rashoda : public StrukturaEkran {
    Q_OBJECT
  public:
    explicit Pre_Struktura_Rashoda(QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
    RecordSet Stavke() override;
    RecordSet PrepisiListu() override;
    QString ZbirnaPoljaSuma() const override;
    QString NazivReda() const override;
};

class Pre_Struktura_Prihoda_I_Rashoda : public StrukturaEkran {
    Q_OBJECT
  public:
    explicit Pre_Struktura_Prihoda_I_Rashoda(QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
    RecordSet Stavke() override;
    RecordSet PrepisiListu() override;
    QString ZbirnaPoljaSuma() const override;
    QString NazivReda() const override;
};

}  // namespace zorel
