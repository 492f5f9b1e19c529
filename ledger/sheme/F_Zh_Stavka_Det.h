// F_Zh_Stavka_Det: one line of a posting scheme (" Stavka sheme knjizenja"). The caller sets
// lngDokId (the scheme's document type), EditMod and lngZshId (add) or lngSshId (change, view),
// shows it modally and reads lngSshId back (the new line's id after an add). The document code
// decides which filters are shown; a hidden filter keeps its value and is saved with it.
// "Konto:" and "Element:" always open their chooser; every other "..." empties a filled field
// or, when it is empty, opens its chooser. Enter anywhere saves.
#pragma once
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "ui/forma/Detalj.h"

#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zorel {

class F_Zh_Stavka_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int lngDokId MEMBER lngDokId)
    Q_PROPERTY(int lngZshId MEMBER lngZshId)
    Q_PROPERTY(int lngSshId MEMBER lngSshId)
  public:
    // The fields, in the dialog's order: the two accounts and the element, then the filters.
    enum Polje {
        Konto,
        KontoPovez,
        Element,
        TipTroska,
        Lager,
        TipRobe,
        Porez,
        TekuciRacun,
        Blagajna,
        Roba,
        BrojPolja
    };

    explicit F_Zh_Stavka_Det(QWidget* parent = nullptr);

    int lngDokId = 0;
    int lngZshId = 0;
    int lngSshId = 0;

    // The optional fields shown for a document code, in this order: Tip troška, Lager, Tip
    // robe, Stopa poreza, Tekući račun, Blagajnička promena, Proizvod/usluga, Pl (FL) analitika,
    // Povezano PL.
    static std::array<bool, 9> PrikazanaPolja(const QString& strDokOznaka);

    Q_INVOKABLE void cmdPolje_Click(int polje);
    Q_INVOKABLE void cmdSnimi_Click() { Snimi(); }

    // The field's id (0 when empty) and text; its value and button widgets.
    int id(Polje p) const;
    QString tekst(Polje p) const;
    QLineEdit* vrednost(Polje p) const { return vrednosti_[p]; }
    QPushButton* dugme(Polje p) const { return dugmad_[p]; }
    // The values as they would be saved.
    clsShemeKnjizenja::Stavka Vrednosti() const;

  protected:
    void Procitaj() override;
    void Snimi() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void postavi(Polje p, int id, const QString& tekst);
    void isprazni(Polje p);
    void izaberi(Polje p);

    clsShemeKnjizenja cls_;
    std::array<QLineEdit*, BrojPolja> vrednosti_{};
    std::array<QPushButton*, BrojPolja> dugmad_{};
    QCheckBox* chkDugovna;
    QCheckBox* chkPotrazna;
    QCheckBox* chkPLFL;
    QCheckBox* chkPovezanoPL;
    QComboBox* cmbPredznak;
};

}  // namespace zorel
