// DetaljKorekcije: the one header dialog of shortages, surpluses and write-offs (F_Manjak_Det,
// F_Visak_Det, F_Rashod_Det), what sets them apart being the data of DijalogKorekcije. The
// opener sets EditMod (0 view, 1 change, 2 add) and the kind's id variable (Zma_Id, Zvi_Id,
// Zrh_Id), shows it modally and reads the id back: the saved header, unchanged when the user gave
// up. A write-off adds "Sa reversa:" and "Sa upotrebe:", exclusive, either clearing the lager.
#pragma once
#include "stock/dokumenti/DetaljZaglavlja.h"
#include "stock/korekcije/DokumentKorekcije.h"

class QCheckBox;

namespace zorel {

struct DijalogKorekcije {
    KodKorekcije kod;
    const char* ime;          // "F_Manjak_Det"
    const char* natpis;       // " Manjak"
    const char* idDokumenta;  // "Zma_Id"
    const char* naslov;       // the title of its messages
    const char* vrednost;     // the header column of the value shown
};

const DijalogKorekcije& dijalogKorekcije(KodKorekcije k);

class DetaljKorekcije : public DetaljZaglavlja {
    Q_OBJECT
  public:
    explicit DetaljKorekcije(KodKorekcije kod, QWidget* parent = nullptr);

    const DijalogKorekcije& dijalog() const { return d_; }

    // The first failed check's message (empty: the header may be saved), in the fixed order.
    QString ProveriUnos() const;

  protected:
    void Procitaj() override;
    void Snimi() override;
    void izaberiLager() override;

  private:
    void oznaceno(QCheckBox* kliknut, bool Korekcija::*drugi);
    // The kind's declared header.
    std::span<const dokument::Polje<Korekcija>> polja() const;

    const DijalogKorekcije& d_;
    DokumentKorekcije cls_;
    QCheckBox* chkSaReversa = nullptr;
    QCheckBox* chkSaUpotrebe = nullptr;
};

}  // namespace zorel
