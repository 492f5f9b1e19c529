// The serial-number screens of one article or one document line. F_Serijski_Brojevi
// (" Serijski brojevi / opisi elemenata") lists the serial numbers with their totals and, below,
// the movements of the current one; on a document line it adds serial numbers or movements in
// the line's direction. F_Serijski_Brojevi_Izbor (" Izbor serijskih brojeva") assigns serial
// numbers to an outgoing line up to its quantity, or in plain-choice mode (blnCistIzbor) only
// hands the chosen Sb_Id back in lngSbId without writing a movement.
#pragma once
#include "data/RecordSet.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace zorel {

class RecordSetModel;

namespace SerijskiBrojevi {
// The document type of a code (s_Dokument_Nadji); 0 for an empty code or none found.
int DokId(const QString& strDok);
// The codes whose lines take serial numbers in.
bool Ulazni(const QString& strDok);
}  // namespace SerijskiBrojevi

class F_Serijski_Brojevi : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString strDok MEMBER strDok)
    Q_PROPERTY(int lngIdent MEMBER lngIdent)
    Q_PROPERTY(int lngRobId MEMBER lngRobId)
    Q_PROPERTY(QString strRoba MEMBER strRoba)
    Q_PROPERTY(int lngDokId MEMBER lngDokId)
  public:
    explicit F_Serijski_Brojevi(QWidget* parent = nullptr);
    ~F_Serijski_Brojevi() override;

    QString strDok;
    int lngIdent = 0;
    int lngRobId = 0;
    QString strRoba;
    int lngDokId = 0;

    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;
    // The upper list built again, then the lower grid refreshed once.
    void NapraviListu();
    Q_INVOKABLE void cmdDodaj_Click();
    Q_INVOKABLE void cmdBrisi_Click();
    Q_INVOKABLE void cmdRoba_Click();
    Q_INVOKABLE void Command1_Click();
    Q_INVOKABLE void cmdIzlaz_Click();

    QTableView* zGrid() const { return zGrid_; }
    QTableView* sGrid() const { return sGrid_; }
    // The shown rows of the upper list; its current row, -1 when none.
    int brojRedova() const;
    int tekuciRed() const;
    void PostaviRed(int red);
    QVariant vrednost(const QString& polje) const;

  public Q_SLOTS:
    void done(int r) override;

  private:
    void osveziStavke();
    void filtriraj(std::function<bool(const RecordSet&)> f);
    void izmenjenZaglavlje(int red);
    void izmenjenaStavka(int red);
    // The current row's expiry date and totals again from the class, in place.
    void osveziRed();

    clsSerijskiBrojevi sb_;
    RecordSetModel* model_ = nullptr;
    RecordSetModel* modelStavki_ = nullptr;
    class SbProxy* proxy_ = nullptr;
    QTableView* zGrid_ = nullptr;
    QTableView* sGrid_ = nullptr;
    QLabel* lblRoba_ = nullptr;
    QLineEdit *txtRoba_ = nullptr, *txtBroj_ = nullptr;
    QPushButton *cmdDodaj_ = nullptr, *cmdBrisi_ = nullptr, *cmdRoba_ = nullptr;
    bool gradi_ = false;  // the list is being built or printed: moves do not refresh the lines
    bool ucitan_ = false;
};

class F_Serijski_Brojevi_Izbor : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString strDok MEMBER strDok)
    Q_PROPERTY(int lngIdent MEMBER lngIdent)
    Q_PROPERTY(int lngRobId MEMBER lngRobId)
    Q_PROPERTY(QString strRoba MEMBER strRoba)
    Q_PROPERTY(double dblKolicina MEMBER dblKolicina)
    Q_PROPERTY(bool blnVidiNule MEMBER blnVidiNule)
    Q_PROPERTY(bool blnCistIzbor MEMBER blnCistIzbor)
    Q_PROPERTY(int lngSbId MEMBER lngSbId)
  public:
    explicit F_Serijski_Brojevi_Izbor(QWidget* parent = nullptr);
    ~F_Serijski_Brojevi_Izbor() override;

    QString strDok;
    int lngIdent = 0;
    int lngRobId = 0;
    QString strRoba;
    double dblKolicina = 0;
    bool blnVidiNule = false;
    bool blnCistIzbor = false;
    int lngSbId = 0;

    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;
    // The button of a row's cell: assigns the serial number to the line or takes it off; in
    // plain-choice mode chooses it and closes.
    Q_INVOKABLE void Izaberi(int red);
    Q_INVOKABLE void cmdOdustani_Click();

    QTableView* zGrid() const { return zGrid_; }
    int brojRedova() const;
    QVariant vrednost(int red, const QString& polje) const;
    double ostatak() const { return ostatak_; }
    bool samoCitanje() const { return samoCitanje_; }

  public Q_SLOTS:
    void done(int r) override;

  private:
    clsSerijskiBrojevi sb_;
    RecordSetModel* model_ = nullptr;
    QTableView* zGrid_ = nullptr;
    QLabel* lblRoba_ = nullptr;
    int lngDokId_ = 0;
    double ostatak_ = 0;
    bool samoCitanje_ = false;
    bool ucitan_ = false;
};

}  // namespace zorel
