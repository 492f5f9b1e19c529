// F_Poruka: the message dialog of modOpsti::PrikaziPoruku. The caller sets Tip, Ikona, Naslov
// and Tekst (and Detalj), shows it modally and reads the answer from Izlaz. Each message uses a new
// dialog, so every one starts from the design layout.
#pragma once
#include <QDialog>
#include "core/modOpsti.h"

class QLabel;
class QPushButton;

namespace zorel {

class F_Poruka : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int Tip MEMBER Tip)
    Q_PROPERTY(int Ikona MEMBER Ikona)
    Q_PROPERTY(QString Naslov MEMBER Naslov)
    Q_PROPERTY(QString Tekst MEMBER Tekst)
    Q_PROPERTY(QString Detalj MEMBER Detalj)
    Q_PROPERTY(int Izlaz MEMBER Izlaz)

  public:
    explicit F_Poruka(QWidget* parent = nullptr);

    int Tip = 0;
    int Ikona = 0;
    QString Naslov;
    QString Tekst;
    // A technical detail shown after the text as it stands (not converted).
    QString Detalj;
    int Izlaz = 5;

    // Applies Tip, Ikona, Naslov and Tekst; runs once, on the first show at the latest.
    void Ucitaj();

    void setVisible(bool visible) override;

  public Q_SLOTS:
    // Escape and the close box: no answer chosen.
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void odgovori(int izlaz);

    QPushButton* cmdKlikni_;
    QPushButton* cmdDa_;
    QPushButton* cmdNe_;
    QPushButton* cmdOdustajem_;
    QLabel* lblNaslov_;
    QLabel* lblTekst_;
    QLabel* ikone_[5];
    bool ucitan_ = false;
};

}  // namespace zorel
