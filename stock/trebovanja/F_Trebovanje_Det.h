// DetaljTrebovanja: the one header dialog of the five kinds (F_Trebovanje_Det " Trebovanje",
// F_Predajnica_Det, F_Interno_Trebovanje_Det, F_Revers_Det, F_Razduzenje_Det), what sets them
// apart being the data of DijalogTrebovanja. The opener sets EditMod (0 view, 1 change, 2 add)
// and the kind's id variable (Ztr_Id, Zpr_Id, Zit_Id, Zrv_Id, Zrz_Id), shows it modally and
// reads the id back: the saved header, unchanged when the user gave up. In add mode an opener
// may fill fields in before showing, by the names "lblLag.Tag"/".Caption", "lblMagacin.Tag",
// "cmdMagacin.Visible", "lblOJ.Tag"/".Caption", "lblRN.Tag"/".Caption", "dtpDatum" and
// "txtBrDok": the dialog loads first, then takes them.
#pragma once
#include "stock/dokumenti/DetaljZaglavlja.h"
#include "stock/trebovanja/DokumentTrebovanja.h"

class QCheckBox;
class QLabel;

namespace zorel {

class VezaPolje;

struct DijalogTrebovanja {
    KodTrebovanja kod;
    const char* ime;          // "F_Trebovanje_Det"
    const char* natpis;       // " Trebovanje"
    const char* idDokumenta;  // "Ztr_Id"
    const char* naslov;       // the title of its messages
    bool lagerUnapred;        // a new document presets the lager; the chooser is restricted
    const char* radnici;      // the person chooser
    enum class Nalog { Nema, Obavezan, Neobavezan } nalog;
    bool enterSnima;
};

const DijalogTrebovanja& dijalogTrebovanja(KodTrebovanja k);

class DetaljTrebovanja : public DetaljZaglavlja {
    Q_OBJECT
  public:
    explicit DetaljTrebovanja(KodTrebovanja kod, QWidget* parent = nullptr);

    const DijalogTrebovanja& dijalog() const { return d_; }

    // The first failed check's message (empty: the header may be saved), in the fixed order.
    QString ProveriUnos() const;

  protected:
    void Procitaj() override;
    void Snimi() override;
    bool event(QEvent* e) override;
    void izaberiLager() override;

  private:
    void novo();
    void izaberiRadnika();
    void izaberiNalog();
    void unapred(const QByteArray& ime, const QVariant& v);
    // The kind's declared header.
    std::span<const dokument::Polje<Trebovanje>> polja() const;

    const DijalogTrebovanja& d_;
    DokumentTrebovanja cls_;
    QLabel* lblOpisNaloga = nullptr;
    QCheckBox* chkNaUpotrebu = nullptr;
    VezaPolje *oj_, *fl_, *rn_ = nullptr;
};

}  // namespace zorel
