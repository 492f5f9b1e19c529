// "Stanje zaliha": stock levels grouped by any of location, warehouse, article type, group and
// article, for own goods, others' or both. F_Stavke_Magacina_Sel chooses each level's values;
// F_Stavke_Magacina_Lista lists what clsStavkeMagacina::IzlistajStanje gives for them.
#pragma once
#include "stock/lager/StanjeZaliha.h"
#include "stock/lokacije/clsStavkeMagacina.h"
#include "ui/forma/Registar.h"

#include <QDialog>

class QLabel;
class QRadioButton;

namespace zorel {

class F_Stavke_Magacina_Sel : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool blnSelektovati MEMBER blnSelektovati)
  public:
    explicit F_Stavke_Magacina_Sel(QWidget* parent = nullptr);

    int lngZlgId = 0;
    int lngMagId = 0;
    int lngTrId = 0;
    int lngGrpId = 0;
    int lngRobId = 0;
    int lngCijaRoba = -1;
    bool blnSelektovati = false;

    StanjeZaliha::Selekcija selekcija() const;
    void postaviSelekciju(const StanjeZaliha::Selekcija& s);

    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;
    Q_INVOKABLE void cmdZlg_Click();
    Q_INVOKABLE void cmdMagacin_Click();
    Q_INVOKABLE void cmdTip_Click();
    Q_INVOKABLE void cmdGrupa_Click();
    Q_INVOKABLE void cmdRoba_Click();
    Q_INVOKABLE void cmdOdaberi_Click();
    Q_INVOKABLE void cmdOdustani_Click();

  private:
    // One level: its three options (all, one, none), the chosen item and its chooser.
    struct Okvir {
        QRadioButton* svi = nullptr;
        QRadioButton* jedan = nullptr;
        QRadioButton* bez = nullptr;
        QLabel* lbl = nullptr;
    };
    Okvir okvir(StanjeZaliha::Nivo n) const { return okviri_[int(n)]; }
    void napraviOkvir(class QVBoxLayout* l, StanjeZaliha::Nivo n, const char* naslov,
                      const char* opcije, const char* lbl, const char* imeDugmeta,
                      const char* jedan);
    // The level's chooser; the id chosen (0 for none) and its name in display letters.
    int izaberi(StanjeZaliha::Nivo n, QString& naziv);
    void dugme(StanjeZaliha::Nivo n);
    void opcija(StanjeZaliha::Nivo n, bool jedan);
    void prikazi(StanjeZaliha::Nivo n, int id);
    int vrednost(StanjeZaliha::Nivo n) const;

    Okvir okviri_[5];
    QRadioButton *optNasa_, *optTudja_, *optSva_;
    bool ucitan_ = false;
};

class F_Stavke_Magacina_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_Stavke_Magacina_Lista(QWidget* parent = nullptr);
    ~F_Stavke_Magacina_Lista() override;

    int lngZlgId = 0;
    int lngMagId = 0;
    int lngTrId = 0;
    int lngGrpId = 0;
    int lngRobId = 0;
    int lngCijaRoba = -1;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    void UcitajListu();
    StanjeZaliha::Selekcija selekcija() const;
    QStringList paneli() const { return paneli_; }

    // The description lines of print and export.
    RecordSet Labele() override;

  protected:
    RecordSet Lista() override;
    void Stampaj() override;
    void UExcel() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void napraviMenije();

    clsStavkeMagacina sm_;
    RecordSet lista_;
    QStringList paneli_;
    std::vector<QLabel*> paneliStatusa_;
    bool ucitan_ = false;
};

}  // namespace zorel
