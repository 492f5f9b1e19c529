// F_Nivelacije_List: the price-levelling register (" Nivelacija") on the stock-document frame:
// the levellings of the selection (lager, period; or the one lngZnivId names, whatever its date)
// with the items of the current one below. The selection is asked first unless the register is
// opened for one levelling (cancelled: the register closes unshown). Items come from the stock
// chooser at the balance, the selling price as the old price and the average; the new price is
// typed with or without VAT and saved at once, the header's per-rate values follow. The item
// quantity is typed only in service mode or for a financial lager. A levelling made for a
// document (its basis) is posted to stock only with that document, but posts to the ledger here.
#pragma once
#include "stock/dokumenti/RegistarDokumenta.h"
#include "stock/nivelacije/clsNivelacija.h"

namespace zorel {

class F_Nivelacije_List : public RegistarDokumenta {
    Q_OBJECT
    Q_PROPERTY(int lngZnivId READ znivId WRITE postaviZnivId)
    Q_PROPERTY(bool blnSamoStampa MEMBER blnSamoStampa)
  public:
    explicit F_Nivelacije_List(QWidget* parent = nullptr);
    ~F_Nivelacije_List() override;

    bool blnSamoStampa = false;  // a print borrows the grids; nothing is read
    int znivId() const { return lngId; }
    void postaviZnivId(int id) { lngId = id; }

    Q_INVOKABLE void Show();
    // The selection dialog; false when the user gave up.
    Q_INVOKABLE bool Selektuj();
    // The frame's copy, its ordinal and number taken under the numbering lock
    // (clsNivelacija::Kopiraj); the header dialog then opens on it.
    Q_INVOKABLE void Kopiraj();
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    // The tools.
    Q_INVOKABLE void IzracunavanjeCena();
    Q_INVOKABLE void ProcentualnoCene();
    Q_INVOKABLE void PromenaCenaNaStavkama();
    Q_INVOKABLE void Komisionari();
    // The reports on the current item and the levelling's shelf labels.
    Q_INVOKABLE void RobaDetaljno();
    Q_INVOKABLE void Gestra();
    // One levelling's print ("Nivelacija br. "), its stocktaking list, its export.
    Q_INVOKABLE void StampajDokument();
    Q_INVOKABLE void StampajPopis();
    Q_INVOKABLE void IzveziJedno();

    // The current levelling's items as the grid shows them.
    RecordSet& rsStavke();

  protected:
    RecordSet Izlistaj(const Uslovi& sel) override;
    RecordSet NoviSkup() const override;
    void DodajUSkup(const RecordSet& iz, RecordSet& u) const override;
    RecordSet ProcitajJedan(int id) override;
    bool Proknjizi(int id) override;
    bool Rasknjizi(int id) override;
    RecordSet Stavke() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void StavkaIzmenjena(int kolona) override;
    void GreskaStavke() override;
    // The list's print and export carry no selection lines.
    RecordSet LinijeSelekcije() const override;

  private:
    void napraviMenije();
    bool izaberi();
    bool izvedena(int id);
    void jedan(bool popis);
    // The current levelling when it is there and not posted to stock, else 0.
    int otvorena();
    // The current item's cell of that field made current, opened for typing when asked.
    void naKolonu(const QString& polje, bool uredi);

    clsNivelacija cls_;
    bool otvoren_ = false;
};

}  // namespace zorel
