// F_Kasa_Placanje (" Nacin placanja"): paying a retail invoice at the cash register. The total
// split over the four payment methods, the cash received and its change, the kind of sale, a
// discount on the whole invoice, then fiscalising (payments, status, card kind, posting, the
// fiscal receipt by device type), posting alone or printing alone. The caller sets lngZimId and
// shows it modally; lngZimId is 0 once it closed.
#pragma once
#include <QDialog>
#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zorel {

class clsKasa;
class clsZaglavljeMLPracuna;
class clsZimPlacanja;

class F_Kasa_Placanje : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int lngZimId MEMBER lngZimId)
    Q_PROPERTY(bool blnNijeFiskalizovan MEMBER blnNijeFiskalizovan)
  public:
    explicit F_Kasa_Placanje(QWidget* parent = nullptr);
    ~F_Kasa_Placanje() override;

    int lngZimId = 0;
    bool blnUcitavanje = false;
    // The device reported that the last fiscal receipt failed; kept after closing.
    bool blnNijeFiskalizovan = false;

    // The look, the filling and the size; on the first show at the latest.
    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;

    Q_INVOKABLE void PopuniPlacanja();
    Q_INVOKABLE bool ProveriIznose();
    Q_INVOKABLE void SnimiStatus();
    Q_INVOKABLE void IzaberiKarticu();
    Q_INVOKABLE void Popust();
    Q_INVOKABLE void Fiskalizuj();
    Q_INVOKABLE void ProknjiziIzNaplate();
    Q_INVOKABLE void OdstampajIsecak();
    Q_INVOKABLE void Zatvori();
    // The fiscal receipt of lngZimId once more, as fiscalising prints it: no posting, no
    // payments, no status; true when it was printed.
    Q_INVOKABLE bool StampajPonovo();

  public Q_SLOTS:
    void reject() override;  // Esc and closing: as "Odustani"

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    bool kljuc(int taster, QObject* izvor);
    void ceoIznos(int nacin);  // 0 .. 3: transfer, cheques, card, cash
    void promenaNacina();
    void promenaUplate();
    void oboji();
    int izabrana() const;  // the option's index; -1 when none
    void izaberi(int opcija);
    bool snimiPlacanja();
    // Posting as fiscalising does it; false when the dialog is to close.
    bool proknjiziPriFiskalizaciji();
    // The catering preparation and the posting, in the order of the total, as one unit.
    bool proknjiziUgostiteljski(bool nultiRacun);
    void fiskalniIsecak(bool izFiskalizacije);

    std::unique_ptr<clsZaglavljeMLPracuna> z_;
    std::unique_ptr<clsZimPlacanja> placanja_;
    std::unique_ptr<clsKasa> kasa_;
    QLabel* lblVrednost;
    QLabel* lblPopust;
    QLabel* lblPovracaj;
    QGroupBox* frmPlacanja;
    QGroupBox* frmStatus;
    std::array<QLineEdit*, 4> txtNacini;  // txtVirmanski, txtCekovi, txtKarticom, txtGotovina
    std::array<QPushButton*, 4> cmdNacini;
    QLineEdit* txtUplaceno;
    std::array<QRadioButton*, 5> optStatus;
    QPushButton* cmdPopust;
    QPushButton* cmdSnimi;
    QPushButton* cmdProknjizi;
    QPushButton* cmdOdstampaj;
    QPushButton* cmdIzlaz;
    bool ucitan_ = false;
};

}  // namespace zorel
