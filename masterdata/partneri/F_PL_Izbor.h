// The partner choosers. F_PL_Izbor picks a legal person from one of the shared pick lists of
// clsPravnaLica_BUS::deljeni(), F_PL_Izbor_TR (its own header) a legal person with one of its
// accounts; both stand on PLIzborOkvir. F_PL_Izbor_PJ picks a business unit of one legal person.
//
// A caller fills the input struct, calls Izaberi() and reads the result struct it returns (also
// kept in `rez` of the dialog). Every call starts from the defaults of its own input, so nothing
// a previous caller set carries over.
#pragma once
#include "data/RecordSet.h"
#include "ui/IzborOkvir.h"
#include "ui/forma/modRs.h"

#include <QDialog>
#include <vector>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace zorel {

class RecordSetModel;
class PLIzborProxy;

// The frame of the partner choosers: the grid `Z_Grid` over a shared pick list, the search
// boxes in `Frame2`, the buttons in `Frame1` ("Osveži listu za izbor", "Izmena PL-a",
// "Unos novog PL-a", "Odaberi", "Odustani"), the rights of the partner register on adding and
// changing, the heading sort (kept on the shared list), Enter and Esc.
//
// The rows shown are the caller's preset (a filter on the list, always in force) AND the search.
class PLIzborOkvir : public QDialog {
    Q_OBJECT
  public:
    // The load: the list (read only when stale), the rights, the standard set-up. Once.
    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;

    Q_INVOKABLE void cmdOdaberi_Click();
    Q_INVOKABLE void cmdOdustani_Click();
    Q_INVOKABLE void cmdOsvezi_Click();
    Q_INVOKABLE void cmdDodaj_Click();
    Q_INVOKABLE void cmdIzmeni_Click();
    // A click on the heading of the grid column (model column of the list's field).
    Q_INVOKABLE void Z_Grid_HeadClick(int kolona);

    // The rows shown, and the current row's position among them (-1: none).
    Q_INVOKABLE int brojRedova() const;
    int tekuciRed() const;
    // The shown rows, in their order (tests and callers that look).
    RecordSet prikazani() const;

  public Q_SLOTS:
    void reject() override;  // "Odustani" and Esc

  protected:
    struct Kolona {
        const char* polje;
        const char* naslov;  // 7-bit code
        int sirina;          // twips
    };
    PLIzborOkvir(const QString& ime, const std::vector<Kolona>& kolone, QWidget* parent);

    // The pick list the presets name, asked from the shared instance (forced or when stale).
    virtual RecordSet& Lista(bool izBaze) = 0;
    // The caller's filter on the list (ADO syntax), empty for none.
    virtual QString Preset() const { return QString(); }
    // The search of the boxes; `samoSaVrednoscu` gets the field whose rows must hold a value
    // (empty: none).
    virtual modRs::Filter Pretraga(const RecordSet& lista, QString& samoSaVrednoscu) = 0;
    // The chosen row: fills the result. The set stands on the row.
    virtual void Uzmi(RecordSet& red) = 0;
    // Nothing chosen: on load and on cancel.
    virtual void Ponisti() = 0;
    // The presets of the buttons and caption, applied on load.
    virtual void Pripremi() {}

    // The field of the current row by name; Null when the list lacks it or has no current row.
    static QVariant polje(const RecordSet& rs, const char* ime);
    // Applies the search of the boxes to the grid.
    void traziPonovo();
    // Up and Down in a search box move the grid's current row.
    bool pomeri(int kljuc);

    void keyPressEvent(QKeyEvent* e) override;

    // Loads the list and binds the grid; then the row whose `poljeId` is `id` becomes current
    // when `id` is above 0.
    void ucitajListu(bool izBaze, int id = 0, const QString& poljeId = QStringLiteral("Pl_Id"));
    // The field of the grid's current row as a whole number (0: no row).
    int tekuciId(const QString& polje) const;

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QPushButton* cmdOsvezi;
    QPushButton* cmdIzmeni;
    QPushButton* cmdDodaj;
    QPushButton* cmdOdaberi;
    QPushButton* cmdOdustani;
    QTableView* Z_Grid;

  private:
    void vezi();
    // The row whose field holds the id becomes current, when it is shown.
    void nadji(int id, const QString& polje = QStringLiteral("Pl_Id"));
    void primeniPrava();
    int tekuciPlId() const { return tekuciId(QStringLiteral("Pl_Id")); }

    std::vector<Kolona> kolone_;
    bool ucitan_ = false;
    bool trazi_ = false;
    RecordSet* lista_ = nullptr;
    RecordSetModel* model_;
    PLIzborProxy* proxy_;
};

// The inputs of F_PL_Izbor, given per call.
struct UlazIzboraPL {
    QString strIno;         // empty: all partners; "domaci", "inostrani"
    bool blnBanka = false;  // banks only
    QString naslov;         // empty: " Izbor pravnog lica"
    bool dodaj = true;      // cmdDodaj shown
    bool izmeni = true;     // cmdIzmeni shown
};
// What F_PL_Izbor gives back; readable after it has closed.
struct RezultatIzboraPL {
    int Pl_Id = 0;  // 0: nothing chosen
    QString Pl_Sifra, Pl_Naziv, Pl_Jana, Pl_Bar_Kod, Pl_PIB, MES_NAZIV;
    bool blnPDV = false;
    int lngRokPlacanja = 0;
};

class F_PL_Izbor : public PLIzborOkvir {
    Q_OBJECT
    Q_PROPERTY(QString strIno READ strIno WRITE setStrIno)
    Q_PROPERTY(bool blnBanka READ blnBanka WRITE setBlnBanka)
    Q_PROPERTY(int Pl_Id READ Pl_Id WRITE setPl_Id)
    Q_PROPERTY(QString Pl_Sifra READ Pl_Sifra WRITE setPl_Sifra)
    Q_PROPERTY(QString Pl_Naziv READ Pl_Naziv WRITE setPl_Naziv)
    Q_PROPERTY(QString Pl_PIB READ Pl_PIB WRITE setPl_PIB)
  public:
    using Ulaz = UlazIzboraPL;
    using Rezultat = RezultatIzboraPL;

    explicit F_PL_Izbor(const Ulaz& ulaz = Ulaz(), QWidget* parent = nullptr);
    // Shows a chooser with these inputs modally; what was chosen.
    static Rezultat Izaberi(const Ulaz& ulaz = Ulaz());

    Ulaz ulaz;
    Rezultat rez;

    // The search boxes txtFilter 0-4 (Pl_Sifra, Pl_Stara_Sifra, Pl_Naziv, Mes_Naziv, Pl_PIB).
    QLineEdit* txtFilter(int i) const;

  protected:
    RecordSet& Lista(bool izBaze) override;
    modRs::Filter Pretraga(const RecordSet& lista, QString& samoSaVrednoscu) override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
    void Pripremi() override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    QString strIno() const { return ulaz.strIno; }
    void setStrIno(const QString& s) { ulaz.strIno = s; }
    bool blnBanka() const { return ulaz.blnBanka; }
    void setBlnBanka(bool b) { ulaz.blnBanka = b; }
    int Pl_Id() const { return rez.Pl_Id; }
    void setPl_Id(int id) { rez.Pl_Id = id; }
    QString Pl_Sifra() const { return rez.Pl_Sifra; }
    void setPl_Sifra(const QString& s) { rez.Pl_Sifra = s; }
    QString Pl_Naziv() const { return rez.Pl_Naziv; }
    void setPl_Naziv(const QString& s) { rez.Pl_Naziv = s; }
    QString Pl_PIB() const { return rez.Pl_PIB; }
    void setPl_PIB(const QString& s) { rez.Pl_PIB = s; }

    std::vector<QLineEdit*> filteri_;
    bool pretrazivano_ = false;  // a box was changed since the opening
};

// The units of the partner in the input Pl_Id, in their order; the input blnZaSelekciju (the
// selection dialogs, reset on closing) reads the selection list. The result: Pj_Id, Pj_Naziv.
// "Izmena PL-a" opens the partner's card and reads the units again.
IzborOkvir::Opis F_PL_Izbor_PJ();

}  // namespace zorel
