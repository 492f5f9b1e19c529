// F_Slg_Sel: the selection of the stock positions screen ("Selekcija"): location, type, group,
// category, document type, tax rate and producer in labels with their "..." buttons, the
// period, eight three-way options and four check boxes. The caller copies its selection in
// (sel), shows it modally and takes sel back whole when blnSelektovati is true.
#pragma once
#include "stock/lager/PregledLagera.h"

#include <QDialog>
#include <QVariantMap>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace zorel {

class DatumPolje;

// The chooser of that name (a code list's or the dispatcher's) shown modally with the
// properties given: the chosen id (0 for none) and, in `naziv`, its name property in display
// letters.
int IzaberiSifru(const char* ime, const char* id, const char* svojstvoNaziva, QString& naziv,
                 const QVariantMap& ulaz = {});
// The "..." of an article type: a filled type is cleared with the group; otherwise a chosen
// type other than the current one is taken and clears the group.
void IzaberiTip(QLabel* lblTip, QLabel* lblGrupa);
// The "..." of a group (lngTip 0) or a category (1) of the chosen type: a filled label is
// cleared; nothing while no type is chosen.
void IzaberiGrupu(const QLabel* lblTip, QLabel* lblGrupa, int lngTip);

class F_Slg_Sel : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool blnSelektovati MEMBER blnSelektovati)
  public:
    explicit F_Slg_Sel(QWidget* parent = nullptr);

    PregledLagera::Selekcija sel;
    bool blnSelektovati = false;

    // The set-up (once) from sel: also run when the dialog is shown.
    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;

    Q_INVOKABLE void cmdZlg_Click();
    Q_INVOKABLE void cmdTip_Click();
    Q_INVOKABLE void cmdGrupa_Click();
    Q_INVOKABLE void cmdKategorija_Click();
    Q_INVOKABLE void cmdDok_Click();
    Q_INVOKABLE void cmdPorez_Click();
    Q_INVOKABLE void cmdDob_Click();
    Q_INVOKABLE void cmdSve_Click();
    Q_INVOKABLE void cmdSelektuj_Click();
    Q_INVOKABLE void cmdIzlaz_Click();

    // Three options of a row, by value (0, 1, 2).
    struct Opcije {
        QGroupBox* okvir = nullptr;
        QRadioButton* dugme[3] = {};
        int vrednost() const;
        void postavi(int v);
    };

  private:
    void postaviLager(int id, const QString& naziv, bool prodCen, bool veleprodaja);
    void ocistiLager();
    // Reads the controls into sel.
    void procitaj();

    bool ucitan_ = false;
    QLabel *lblLag, *lblTip, *lblGrupa, *lblKategorija, *lblDok, *lblPorez, *lblDob;
    DatumPolje *dtpOd, *dtpDo;
    Opcije optStanje, optNasaRoba, optNasLager, optKomision, optVlasnik, optEksterni, optLek,
        optLista;
    QCheckBox *chkZbirno, *chkPorudzbe, *chkRacuni, *chkPlanskaCena;
};

}  // namespace zorel
