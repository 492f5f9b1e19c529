// Detalj: the shared frame of the detail dialogs. The caller sets EditMod (0 view,
// 1 change, 2 add) and the record's id and shows the dialog modally. The frame holds the data
// frame `frmOsn` (placed by the dialog), the buttons `cmdSnimi` "Snimi", `cmdOdustani`
// "Odustani" and `cmdIzlaz` "Izlaz", and the load: the standard look, the dialog's own read,
// view mode (frmOsn disabled, only "Izlaz" shown), then the standard set-up unless the user
// gave up (blnOdustao). "Odustani", "Izlaz", Esc and the close box close without saving; when a
// field was changed since the load (or the last save) they first ask "Sa~uvati izmene?": "Da"
// saves (the dialog stays open when the save is refused), "Ne" closes, "Odustajem" stays.
#pragma once
#include <QDialog>
#include <QStringList>

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace zorel {

// The question before a dialog with changed fields closes without saving ("Sa~uvati izmene?",
// titled by the dialog): Snimi for "Da", Zatvori for "Ne", Ostani for anything else.
enum class PosleIzmena { Snimi, Zatvori, Ostani };
PosleIzmena PitajZaIzmene(const QWidget* dijalog);

class Detalj : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int EditMod MEMBER EditMod)

  public:
    int EditMod = 0;

    // The load; runs once, on the first show at the latest.
    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;
    void reject() override;
    // A named date box with its calendar ("dd.MM.yyyy").
    static QDateEdit* poljeDatuma(const char* ime);

  protected:
    Detalj(const QString& ime, const QString& naslov, QWidget* parent);

    virtual void Procitaj() = 0;  // fills the controls by EditMod
    virtual void Snimi() = 0;     // "Snimi": checks, saves, accept() when saved

    // Lays the dialog out: `telo` (holding frmOsn) above the buttons.
    void postaviTelo(QWidget* telo);
    // A named text box of at most `najvise` characters.
    static QLineEdit* polje(const char* ime, int najvise);
    // The fields as they are now count as unchanged (a dialog that saves and stays open).
    void zapamtiPolja();
    // Enter and Return save as "Snimi" does (not in view mode), except while the focus is in
    // `osim` (a box of several lines, where Enter starts a new line).
    void snimiNaEnter(const QWidget* osim = nullptr) {
        enterSnima_ = true;
        enterOsim_ = osim;
    }
    void keyPressEvent(QKeyEvent* e) override;

    QGroupBox* frmOsn;

  private:
    QStringList polja() const;
    void snimi();

    bool ucitan_ = false;
    bool prati_ = false;
    bool enterSnima_ = false;
    const QWidget* enterOsim_ = nullptr;
    QStringList zapamcena_;
    QPushButton* cmdSnimi;
    QPushButton* cmdOdustani;
    QPushButton* cmdIzlaz;
};

}  // namespace zorel
