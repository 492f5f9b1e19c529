// F_Kasa_Bar_Kod (" Kasa"): the cash-register screen. A cashier rings up one retail invoice at a
// time: articles by code or barcode typed into the entry boxes (or read by the serial scanner
// into the grid), or chosen from the stock list; the quantity, price and discount of the current
// line; deleting lines or the invoice; the header dialog; F9 hands the invoice to the payment
// dialog and, when it came back posted or printed, the screen empties itself. Every write goes
// through the retail invoice classes.
#pragma once
#include "core/prava/PrimeniPravaPristupa.h"
#include "data/RecordSet.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QFrame;
class QIODevice;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTableView;
class QToolBar;

namespace zorel {

class RecordSetModel;
class clsKasa;
class clsStavkeMLPracuna;
class clsZaglavljeMLPracuna;

class F_Kasa_Bar_Kod : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Zim_Id MEMBER Zim_Id)
  public:
    explicit F_Kasa_Bar_Kod(QWidget* parent = nullptr);
    ~F_Kasa_Bar_Kod() override;

    // The current retail invoice; 0: none (an empty screen).
    int Zim_Id = 0;
    // The counter of the screen's own command files, 1 when the screen opens.
    int intBrojacKomandi = 1;
    // The grid's rows.
    RecordSet rsStavke;

    // The look, the opening steps and the size, once; then shown.
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Ucitaj();

    Q_INVOKABLE void NoviRacun();
    Q_INVOKABLE void NapuniStavke();
    void DodajRedStavke(int lngSimId);
    Q_INVOKABLE void PrikaziZaglavlje();
    Q_INVOKABLE void ObrisiZaglavlje();
    Q_INVOKABLE void PostaviFokus();
    bool RacunOtvoren();
    void ProveriLager();
    void ProveriLagerPreIzmene(double dblKolicina);
    // The article found by code, old code or barcode (one given); 0 when none.
    int NadjiRobu(const QString& strSifra, const QString& strStaraSifra, const QString& strBarKod,
                  int lngZlgId);
    // True when a line was added or an existing line raised by one.
    bool DodajRobuNaRacun(int lngRobId, int lngZlgId, double dblCena);
    Q_INVOKABLE void DodajStavkuIzListe();
    Q_INVOKABLE void DodajKnjiguIzListe();
    // F7: the bookshop's chooser for "KNJIZARA", else the stock chooser.
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void BrisiRacun();
    Q_INVOKABLE void OtvoriZaglavlje();
    Q_INVOKABLE void Naplati();

    // The screen's own command file CMD_<counter>.csv: nothing for "EURO" and "DORANTEX"; a
    // failure shows "Greska!" and ends that command (false).
    bool NapraviCmdFajl(const QString& strKomanda, const QString& strTekst,
                        bool blnDrugiParametarNijeTekst = false);

    // ---- The fiscal device's menu: the deposit (a negative amount is a withdrawal), the day
    // closing and the reports by device type; the BMCP32 device's opening and closing.
    Q_INVOKABLE void Depozit();
    Q_INVOKABLE void ZatvaranjeDana();
    Q_INVOKABLE void PresekStanja();
    Q_INVOKABLE void DnevniPromet();
    Q_INVOKABLE void PeriodicniPregled();
    // Nothing while the marker file lies in Temp; else 140, the marker and the sign-on 90.
    Q_INVOKABLE void OtvoriKasu();
    // With the marker: it is deleted and 110 sent.
    Q_INVOKABLE void ZatvoriKasu();

    // ---- The invoice's commands, the views and the import.
    Q_INVOKABLE void ProknjiziRacun();
    // The instalments of the posted invoice, from a month after its date.
    void NapraviRate();
    Q_INVOKABLE void RasknjiziRacun();
    bool ImaNula();
    Q_INVOKABLE void IzborAktivnih();
    Q_INVOKABLE void OtvoriStariRacun();
    Q_INVOKABLE void PrebacivanjePredracuna();
    Q_INVOKABLE void AvansniRacuni();
    Q_INVOKABLE void StampajRacunPoIzgledu();
    Q_INVOKABLE void StanjeZaliha();
    Q_INVOKABLE void StanjeKase();
    Q_INVOKABLE void DnevniPrometMaloprodaje();
    Q_INVOKABLE void KarticaRobe();
    Q_INVOKABLE void RobaMaticniPodaci();
    // The sale in the exchange file (a SQLite file in place of the Access one).
    Q_INVOKABLE void UvozIzAccessa();

    // The scanner: a blank row opened for typing, the port read up to the carriage return and
    // only its digits written into the barcode cell.
    void OcitajSkener(QIODevice& port);

    // The entry box of that index (0 code, 1 barcode, 2 quantity, 3 price, 4 discount).
    QLineEdit* kutija(int i) const { return txtFilter[i]; }
    QTableView* grid() const { return S_Grid; }
    int tekuciRed() const;
    void postaviTekuciRed(int red);
    // The Enter of an entry box, as typed.
    void Unos(int kutija);

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void napraviMenije();
    void pozdrav();
    void otvoriPort();
    void rasporedi();
    bool kljuc(int taster, QObject* izvor);
    bool strelica(int kutija, int taster);
    void fokusUKutiju(int kutija);
    void izmenaStavke(int kutija, double broj);
    // A command's errors reported once; the screen goes on.
    void komanda(const char* ime, const std::function<void()>& radnja);
    void prikaziNaDispleju(const QString& naziv);
    // The device menu's entries shown by the device type.
    void prikaziMeniUredjaja();
    // A BMCP32 entry's question ("Kasa"); true on "Da".
    static bool pitajVelmon(const char* pitanje);
    // The posted receipt the device did not print: said, and printed again while the cashier
    // asks; true once printed.
    bool stampajPonovo(QObject& placanje);
    // The invoice made current and shown.
    void postaviRacun(int zimId);
    // The current row's field; the row of the current line updated in place.
    QVariant polje(const char* ime) const;
    void upisiURed(const std::vector<std::pair<const char*, QVariant>>& vrednosti);
    // The parts of the line rules.
    struct NovaStavka;
    bool upisiNovuStavku(NovaStavka& n, bool serijski);
    // A chooser's line written, the header shown and the focus where the unit asks.
    bool upisiIzListe(NovaStavka& n, bool komad);
    bool podigniKolicinu(int robId);
    void serijskiBrojevi(int simId, int robId);
    bool pripremiIzListe();

    std::unique_ptr<clsZaglavljeMLPracuna> z_;
    std::unique_ptr<clsStavkeMLPracuna> st_;
    std::unique_ptr<clsKasa> kasa_;
    modOpsti::PrimenjenaPrava prava_;
    RecordSetModel* model_;
    QMenuBar* menuBar_;
    QToolBar* Toolbar1;
    QTableView* S_Grid;
    QFrame* frmFilter;
    std::array<QLineEdit*, 5> txtFilter;
    QFrame* frmUkupno;
    QLabel* lblUkupno;
    QLabel* lblVrednost;
    QStatusBar* StatusBar1;
    std::array<QLabel*, 3> panel_;
    QMenu* mnuKnjigovodstveniIzvestaji;
    QMenu* mnuFpAlati = nullptr;
    QMenu* mnuFpIzvestaji = nullptr;
    std::vector<QAction*> velmon_;  // the BMCP32 entries
    QIODevice* port_ = nullptr;
    std::vector<double> udeli_;  // each shown column's share of the shown columns' width
    bool ucitan_ = false;
    bool uUnosu_ = false;  // a box's own change of the focus empties no box
};

}  // namespace zorel
