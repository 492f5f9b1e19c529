// modForm: the standard look, size and layout of every form, found by control names.
//
// The controls a form names this way are set up without code of its own (objectName()):
// `Toolbar1` (QToolBar; its actions are the buttons, keyed by their objectName), `frmFilter`
// (a frame), `txtFilter` (QLineEdits with the properties "Index" and "DataField"), `Z_Grid`,
// `grdZ`, `S_Grid` (QTableViews), `frmStavke` (a frame), `StatusBar1` (QStatusBar whose panels
// are its QLabels), the buttons `cmdDodajStavku`, `cmdBrisiStavku`, `cmdOdaberi`, `cmdOdustani`,
// `cmdIzlaz`, `cmdSelektuj`. Sizes are in twips (modRs::kTwipsUPikselu).
#pragma once
#include <QIcon>
#include <QSize>
#include <QString>
#include <functional>

class QRect;
class QWidget;
class QTableView;
class QToolBar;
class QAction;

namespace zorel::modForm {

// Form kinds, in the order their rules are tried.
enum class VrstaForme { Izbor, Pregled, Selekcija, SaStavkama, Detalj, Ostalo };

// The kind by the form's name (upper case) and controls. Without the icon (primeniIkonu false)
// a form is none of Izbor, Selekcija and Detalj.
VrstaForme DajVrstuForme(const QWidget* forma, bool primeniIkonu = true);
QIcon StandardnaIkona(VrstaForme vrsta);

enum class Slika { Odustani, Odaberi, Izlaz, Selektuj };
QIcon StandardnaSlika(Slika slika);

// The toolbar's caption and tip for a button key; false for keys the set-up leaves alone.
bool TekstDugmeta(const QString& kljuc, QString* natpis, QString* savet);

// A window that is not a dialog and not shown yet, fitted into the screen's free area and
// centred on it.
void UnutarEkrana(QWidget* forma, const QRect& ekran);

// Room beside a window's caption for its frame's icon and buttons (pixels).
inline constexpr int kOkvirNaslova = 150;
// The width a window needs to show its caption whole (a bold caption beside its frame's icon
// and buttons) and its layout's rows (buttons at their texts' width), within `najvise`.
int SirinaZaNaslovIDugmad(const QWidget* forma, int najvise);
// Widens a window not yet shown to that width; never narrows it.
void ObuhvatiNaslovIDugmad(QWidget* forma);

// The standard look: icon, filter-box fonts, grid fonts ("POVECANJE_SMANJENJE_FONTOVA"),
// button captions and pictures, toolbar captions and tips, toolbar menus opening on a click,
// the main grid under the toolbar.
void PodesiIzgled(QWidget* forma, bool primeniIkonu);
// A toolbar button that carries a menu opens it on a click (the default waits for a held
// press); a split button the form chose (MenuButtonPopup) for a command of its own stays.
void OtvaranjeNaKlik(QToolBar* traka, QAction* a);
// The size PodesiFormu gives a form on a screen of that size (pixels).
QSize NovaVelicina(const QSize& ekran, bool promenljiva, bool prisilno);
// Translation, size and the mouse wheel; `prisilno` resizes any form.
void PodesiFormu(QWidget* forma, bool prisilno);
// The register layout; `udeoZaglavlja` divides the height between the main grid and the items.
void RasporediKontroleListe(QWidget* forma, double udeoZaglavlja);
// Places each filter box above the grid column of its field, shown while that column is.
void PoravnajFiltere(QWidget* forma, const QTableView* grid);
// Position of the last column bound to the field (exact), 0 when none.
int DajIndeksKolone(const QTableView* grid, const QString& polje);

// The services of later topics: form and text translation, and the mouse wheel of detail
// dialogs. Until installed, nothing is translated or hooked.
std::function<void(QWidget*)> postaviPrevodForme(std::function<void(QWidget*)> f);
std::function<QString(const QString& tekst, int vrsta)> postaviPrevodTeksta(
    std::function<QString(const QString& tekst, int vrsta)> f);
std::function<void(QWidget*)> postaviTocak(std::function<void(QWidget*)> f);

// The visible columns of a register's grid, kept as the list view of the class named after
// the form ("<form>" for Z_Grid, "<form>_Stavke" for S_Grid): PodesiKoloneGrida shows exactly
// the active ones, reading only (a class without its view leaves the grid as it is);
// PrikaziAktivneKolone lets the user switch them (F_Aktivne_Kolone, modal, registering the
// class and its view when missing); the caller then fills its grid again.
void PodesiKoloneGrida(const QString& imeKlase, QTableView* grid);
void PrikaziAktivneKolone(const QString& imeKlase, QTableView* grid);

// Geometry in twips.
int Visina(const QWidget* w);
int Sirina(const QWidget* w);
int Vrh(const QWidget* w);
int Levo(const QWidget* w);
void PostaviVisinu(QWidget* w, int twipsa);
void PostaviSirinu(QWidget* w, int twipsa);
void PostaviVrh(QWidget* w, int twipsa);
void PostaviLevo(QWidget* w, int twipsa);

}  // namespace zorel::modForm
