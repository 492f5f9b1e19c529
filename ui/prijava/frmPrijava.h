// frmPrijava: the sign-in. Loading (Ucitaj) opens the user chooser at once; a user without a
// password is signed in there and the form is unloaded before it is ever shown. "Ulaz" checks
// the name and password, chooses the active firm, writes the sign-in log row and sets the
// program-wide sign-in state; "Izlaz" ends the program.
//
// Start-up shows it modelessly after Ucitaj; the remote switch sets blnPrijavaNaUdaljeniServer,
// shows it modally and reads PrijavaUspesna.
#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zorel {

class frmPrijava : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool blnPrijavaNaUdaljeniServer MEMBER blnPrijavaNaUdaljeniServer)
    Q_PROPERTY(bool PrijavaUspesna MEMBER PrijavaUspesna)
    Q_PROPERTY(bool blnKorisnikNemaLozinku MEMBER blnKorisnikNemaLozinku)

  public:
    explicit frmPrijava(QWidget* parent = nullptr);

    bool blnPrijavaNaUdaljeniServer = false;
    bool PrijavaUspesna = false;
    bool blnKorisnikNemaLozinku = false;

    // Form_Load. False when the form was unloaded while loading (it is not to be shown).
    bool Ucitaj();
    bool istovarena() const { return istovarena_; }
    // The form deletes itself once unloaded (a form shown modelessly by start-up).
    void brisiPoIstovaru() { brisiPoIstovaru_ = true; }

  public Q_SLOTS:
    void reject() override;  // Esc and the close box: "Izlaz"

  private:
    void izaberiKorisnika();
    void cmdOK_Click();
    void cmdCancel_Click();
    void Istovari();
    void ponudiPodatkeFirme();

    // Marks a handler running; an unloaded form is deleted only when the outermost one is done,
    // never from under a modal form it opened.
    class Obrada;
    int dubina_ = 0;
    bool istovarena_ = false;
    bool brisiPoIstovaru_ = false;

    QLineEdit* txtKorisnickoIme;
    QPushButton* cmdKorisnickoIme;
    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};

}  // namespace zorel
