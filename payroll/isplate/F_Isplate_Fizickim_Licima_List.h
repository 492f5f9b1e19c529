// F_Isplate_Fizickim_Licima_List "Isplate fizickim licima": the register of the active firm's
// payment batches that pass the selection (type and period, asked at opening: leaving it closes
// the register), with the items of the current batch typed in place ("Red.br.", "Koli~ina
// (dana)", "Iznos"; the "Zaposlen" cell's button flips the flag). Each finished cell saves its
// item, which is read back; the batch row then follows (unless the ordinal was typed). An item's
// shown ordinal is its position, stored at its next save. Adding, changing and deleting items
// need the change right on the register. Print: the list ("1. Lista "), one batch ("2.
// Pojedinacno"), the MUN-K report of the batch ("3. M-UN") and its payment orders (VirmaniFL.cpp):
// the payouts and the tax and contributions for the FX client, the e-banking file or on paper.
// The OPJ form is not built yet.
#pragma once
#include "payroll/isplate/clsIsplateFizickimLicima.h"
#include "ui/forma/Registar.h"

#include <QDateTime>

class QLabel;

namespace zorel {

class F_Isplate_Fizickim_Licima_List : public Registar {
    Q_OBJECT
  public:
    explicit F_Isplate_Fizickim_Licima_List(QWidget* parent = nullptr);

    // The selection: the type (0 all) and its name, the period (invalid: open).
    int lngViflId = 0;
    QString strVifl;
    QDateTime dtOd, dtDo;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void PrikaziStavke();
    Q_INVOKABLE void StampajJedan();
    Q_INVOKABLE void Kartica();

    // The e-banking order sets of the current batch (the record set closed and made anew): 20
    // fields for the FX client, 17 (no payer's name, place and account) for the e-banking file.
    // Persons without an account and missing templates are told and get no order.
    void FormirajFXVirmaneZaIsplate(RecordSet& rs);
    void FormirajFXVirmaneZaDoprinose(RecordSet& rs);
    void FormirajHalkomVirmaneZaIsplate(RecordSet& rs);
    void FormirajHalkomVirmaneZaDoprinose(RecordSet& rs);
    // The batch's orders on rptVirman in the viewer, after the payer's account and the rounding.
    Q_INVOKABLE void StampajVirmaneZaIsplate();
    Q_INVOKABLE void StampajVirmaneZaDoprinose();
    Q_INVOKABLE void FxVirmaniZaIsplate();
    Q_INVOKABLE void FxVirmaniZaDoprinose();
    Q_INVOKABLE void HalkomVirmaniZaIsplate();
    Q_INVOKABLE void HalkomVirmaniZaDoprinose();
    // The MUN-K report of the current batch, the employment asked when it has both kinds.
    Q_INVOKABLE void StampajMUNK();
    // The OPJ form (1 to 8) the current batch's payment type names; any other prints nothing.
    Q_INVOKABLE void StampajOPJ();

    int tekuciId() const;
    RecordSet& rsStavke();

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    RecordSet Labele() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;
    void Sume() override;
    void StavkaIzmenjena(int kolona) override;
    void DugmeStavke(int kolona) override;
    void GreskaStavke() override;

  private:
    void napraviMenije();
    // The batch read again as a row of the list; no row when it is gone.
    RecordSet red(int ziflId);
    int otvoriDetalj(int editMod, int ziflId);
    // The current batch row from the database, the items as they stand.
    void osveziZaglavlje();
    // Saves the current item with that employment flag and shows it as stored.
    void sacuvajStavku(bool zaposlen, bool osveziZaglavlje);
    // The item's row as read back.
    void prepisiStavku(RecordSet& red, const RecordSet& izvor);

    // The payer of the FX sets: the firm's name and place, its salary account or the one chosen.
    struct PlatilacFL {
        QString naziv, mesto, racun, banka;
    };
    PlatilacFL platilacFx();
    void isplate(RecordSet& rs, bool fx, const PlatilacFL& p);
    void doprinosi(RecordSet& rs, bool fx, const PlatilacFL& p);
    void halkom(bool isplate);
    void stampajVirmane(bool isplate);

    clsIsplateFizickimLicima isplate_;
    bool izabrano_ = false;
    QLabel* panel2_ = nullptr;
};

}  // namespace zorel
