// frmGlavni: the main window. The menu tree comes from the processes the signed-in user may
// use; eight module buttons narrow it to one module; the user's shortcuts sit in a frame on
// the right; the toolbar, the status bar and a fixed menu bar of administration and service
// functions complete it. A node or a shortcut starts its process through the dispatcher, or the
// companion program for the processes it serves. Closing the window writes the sign-out time
// and closes every other window.
//
// Controls by objectName: `treeMeni` (node data: Qt::UserRole the key "K" + Proc_Id,
// UserRole + 1 the tag Proc_Metod, UserRole + 2 / + 3 the image and selected image of imlMeni),
// the module buttons `imgCool_1` .. `imgCool_8` and `lblCool_1` .. `lblCool_8` (property
// "Tag": the module's root Proc_Id), `imgCeoMeni`, `lblCeoMeni`, `lblGlavniMeni`, `lblMeni`,
// `Shape2`, `shpGlavniMeni`, `shpCeoMeni`, the frame `frmPomocni` with `imgPrecice_<n>` and
// `lblPrecice_<n>` (n = 0 the hidden template, then one per shortcut; property "Tag": Prc_Id),
// `imgBanner`, `lblBanner`, the action `mnuDodajPrecicu` of the frame's pop-up menu,
// `Toolbar1` (actions keyed by objectName), `StatusBar1` with the labels `Panel1` .. `Panel5`,
// and the menus `mnuAdministracija`, `mnuPodesavanje`, `mnuServis`, `mnuDistribuiranaObrada`,
// `mnuKomitenti`, `mnuUputstva` with their entries (see frmGlavni.cpp), and `mnuIzlaz`.
#pragma once
#include "core/glavni/StabloMenija.h"

#include <QMainWindow>
#include <memory>
#include <vector>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace zorel {

class clsProcesi;

class frmGlavni : public QMainWindow {
    Q_OBJECT
    Q_PROPERTY(int lngCoolIndeks MEMBER lngCoolIndeks)

  public:
    explicit frmGlavni(QWidget* parent = nullptr);
    ~frmGlavni() override;

    // The chosen module button, 1 to 8; 0: the whole menu.
    int lngCoolIndeks = 0;

    // Form_Load: the menu, the standard set-up, 80 % of the screen's height and 70 % of its width.
    void Ucitaj();
    void NapuniMeni();
    void PrikaziModule();
    void NapuniPrecice();
    void PokreniPreglede();

    // The module button i (1 to 8) or, with 0, "Ceo meni".
    void IzaberiModul(int i);
    // Starts the process of the node with that key.
    void PokreniCvor(const QString& kljuc);
    // Starts a shortcut's process; from the label the class ids are not handed on.
    void PokreniPrecicu(int prcId, bool saSlike);
    void UkloniPrecicu(int prcId);
    void DodajPrecicu();

    // The window unloaded and shown again, built and translated anew (language, remote site).
    void Ponovo();

    // The main window of the program: the open one, else a new one, loaded and shown.
    static void Prikazi();
    // Unloads and shows again the open main window (a new one when none is open).
    static void PonovoOtvori();
    static frmGlavni* otvoren();
    // The status panels: user, firm, server.
    void PrikaziStatus();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void napraviKontrole();
    void napraviMeni();
    void napraviToolbar();
    void DodajCvorove(int koren);
    void PrikaziAdministraciju();
    void PrikaziPrenos();
    void Rasporedi();
    void Istovari();

    void promenaJezika();
    void prijemPrenosa(int lngPjId);
    void povezivanjeNaServer();
    void uputstvo();
    void izlaz();

    std::unique_ptr<clsProcesi> procesi_;
    StabloMenija::Izvor izvor_;

    QTreeWidget* treeMeni = nullptr;
    QLabel* imgCool[9] = {};
    QLabel* lblCool[9] = {};
    QLabel* imgCeoMeni = nullptr;
    QLabel* lblCeoMeni = nullptr;
    QLabel* lblGlavniMeni = nullptr;
    QLabel* lblMeni = nullptr;
    QFrame* Shape2 = nullptr;
    QFrame* shpGlavniMeni = nullptr;
    QFrame* shpCeoMeni = nullptr;
    QGroupBox* frmPomocni = nullptr;
    std::vector<QLabel*> imgPrecice;  // [0] the template
    std::vector<QLabel*> lblPrecice;
    QLabel* imgBanner = nullptr;
    QLabel* lblBanner = nullptr;
    QAction* mnuDodajPrecicu = nullptr;
    QMenu* popPrecice = nullptr;
    QLabel* panel_[6] = {};

    QMenu* mnuAdministracija = nullptr;
    QMenu* mnuPodesavanje = nullptr;
    QMenu* mnuDistribuiranaObrada = nullptr;
    QAction* mnuSlanjeUAgenciju = nullptr;
    QAction* mnuPrijemOdKomitenta = nullptr;
    QAction* mnuSlanjeIzPJ = nullptr;
    QAction* mnuPrijemIzPJ = nullptr;
    QAction* mnuSifarnikNaPJ = nullptr;
    QAction* mnuSifarnikUCentralu = nullptr;
    QAction* mnuPovezivanjeNaServer = nullptr;

    bool istovaren_ = false;
};

}  // namespace zorel
