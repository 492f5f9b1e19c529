// The generic dialogs as business code asks them: each kind has one program-wide set of values
// that the dialog reads when it opens and writes when the user chooses, and that outlives the
// window, so a caller that sets nothing sees what the previous use left. The windows belong to
// the widget layer, which installs them; without them a dialog is not shown and its values stay
// as the caller set them (as on a cancel).
#pragma once
#include <QDateTime>
#include <QString>

namespace zorel::izbori {

// Izb_Dana: a period, optionally with times of day.
struct Dana {
    QString strTip;     // "10" / "01" / "11" dates, then "00" / "11" times
    QString strNaslov;  // caption when not empty; cleared when the window closes
    QDateTime dtOd;     // invalid (or day 0): not set
    QDateTime dtDo;
    QDateTime dtVremeOd;  // time of day on day 0
    QDateTime dtVremeDo;
    bool blnNulaUNull = false;  // a defaulted date shows empty, with a check box
    bool blnIzbor = false;
};

// Izb_Godine: one of the seven years up to lngGodina.
struct Godine {
    int lngGodina = 0;
    bool Izbor = false;
};

// Izb_Broj: a number typed by the user.
struct Broj {
    QString Caption;    // window caption for this use; cleared when the window closes
    QString strNaslov;  // text above the input
    // The input's caption ("Broj:" when empty) and the text it opens with; both cleared when
    // the window closes.
    QString strLabela;
    QString strPredlog;
    // The example beside the input ("(npr. 45.023,34)" when empty); cleared when it closes.
    QString strPrimer;
    double dblBroj = 0;
    QString strBroj;
    bool Izbor = false;
};

// Izb_Opcije: one of up to five options.
struct Opcije {
    QString Caption;  // window caption for this use; cleared when the window closes
    int lngBrojOpcija = 0;
    QString strNaziv1, strNaziv2, strNaziv3, strNaziv4, strNaziv5;
    int lngOpcija = 0;  // 1 .. 5, 0 on cancel
    QString strNaziv;   // text of the chosen option

    QString& naziv(int i);  // strNaziv1 .. strNaziv5 for 0 .. 4
};

// Izb_Opcije_Chk: up to five yes/no options.
struct OpcijeChk {
    QString Caption;
    int lngBrojOpcija = 0;
    QString strNaziv1, strNaziv2, strNaziv3, strNaziv4, strNaziv5;
    bool blnOpcija1 = false, blnOpcija2 = false, blnOpcija3 = false, blnOpcija4 = false,
         blnOpcija5 = false;
    bool blnOdustani = false;

    QString& naziv(int i);  // for 0 .. 4
    bool& opcija(int i);
};

// Izb_Fajla: an existing file.
struct Fajla {
    QString IniPath;
    QString strNastavak;  // "*.*", "*.txt", "*.xls", ...
    QString Path;
    bool blnIzbor = false;
};

// Izb_Fajla_Novog: the name of a new file.
struct FajlaNovog {
    QString strIniPath;
    QString strIniIme;
    QString strNastavak;  // without the dot
    QString Path;
};

Dana& dana();
Godine& godine();
Broj& broj();
Opcije& opcije();
OpcijeChk& opcijeChk();
Fajla& fajla();
FajlaNovog& fajlaNovog();

// Shows the dialog of that kind modally on these values.
void Prikazi(Dana& s);
void Prikazi(Godine& s);
void Prikazi(Broj& s);
// The number dialog labelled "Razlika:" from 0: the difference typed, 0 when it was closed.
double Razlika();
void Prikazi(Opcije& s);
void Prikazi(OpcijeChk& s);
void Prikazi(Fajla& s);
void Prikazi(FajlaNovog& s);
// An existing file through Izb_Fajla, opened on `folder` as it is (a null text: where it last
// stood) with the pattern `nastavak`; empty when none was chosen (an earlier choice does not
// count when the window is closed).
QString IzaberiPostojeciFajl(const QString& folder, const QString& nastavak);
// An exchange file through Izb_Fajla, opened on the Access folder with "*.mdb": the path when
// it ends in "MDB" (any case), else empty.
QString IzaberiAccessFajl();

// The windows of the dialogs, one member a kind.
class Prikaz {
  public:
    virtual ~Prikaz() = default;
    virtual void prikazi(Dana& s) = 0;
    virtual void prikazi(Godine& s) = 0;
    virtual void prikazi(Broj& s) = 0;
    virtual void prikazi(Opcije& s) = 0;
    virtual void prikazi(OpcijeChk& s) = 0;
    virtual void prikazi(Fajla& s) = 0;
    virtual void prikazi(FajlaNovog& s) = 0;
};
// Installs the windows (nullptr removes them); the ones installed before, for a stand-in to
// put back. The installed ones (nullptr: none).
Prikaz* postaviPrikaz(Prikaz* p);
Prikaz* trenutniPrikaz();

}  // namespace zorel::izbori
