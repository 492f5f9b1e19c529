// What the dialogs of a value-only invoice and of a value advance share: the frame of revenue
// lines written at once (each change saves the line, then the header's totals), the totals of
// the lines, the tax proposed from a chosen rate, and the question on a taken ordinal.
#pragma once
#include "data/RecordSet.h"

#include <QGroupBox>
#include <QString>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QTabWidget;

namespace zorel {

class RecordSetModel;

class OkvirPrihoda : public QGroupBox {
    Q_OBJECT
  public:
    // The fields of a line (beside Tr_Id, Por_Id, Tr_Naziv, Por_Stopa) and their captions.
    struct Kolone {
        const char* id;
        const char* iznos;
        const char* porez;
        const char* nabavna = nullptr;  // none
        QString natpisIznosa;
        QString natpisNabavne = {};
    };
    struct Radnje {
        std::function<RecordSet()> izlistaj;  // the lines with Tr_NAZIV and Por_Stopa
        std::function<bool()> dodaj;          // the choosers and the add; true when added
        std::function<void(int id, int trId, int porId, double iznos, double porez, double nabavna)>
            izmeni;
        std::function<void(int id)> brisi;
        std::function<void()> saberi;  // the header's totals, after every change of a line
    };
    OkvirPrihoda(Kolone k, Radnje r, QWidget* parent = nullptr);

    // The grid from the listed lines, the first one current.
    void Napuni();
    RecordSet& rs() { return rs_; }
    // Makes that line current.
    void PostaviPrihod(int red);

    void cmdDodaj_Click();
    void cmdBrisi_Click();
    // The cell buttons of the current line: its goods type, its rate.
    void TipRobe_Click();
    void Stopa_Click();
    // The current line saved as the grid shows it (after a typed amount).
    void PrihodIzmenjen();

    QTableView* grdPrihodi;
    QPushButton *cmdDodaj, *cmdBrisi;

  private:
    int tekuci() const;
    double iznos(const char* polje) const;
    // Saves the current line with these ids, the totals, rebuilds and keeps the line current.
    void sacuvaj(int trId, int porId);

    Kolone k_;
    Radnje r_;
    RecordSet rs_;
    RecordSetModel* model_;
};

namespace unosPoVrednosti {

// The totals of listed lines: each field summed; the rate of every line (0 when they differ);
// the lines' rates as text joined by ",". Nothing (broj 0) without lines.
struct Zbir {
    int broj = 0;
    double vrednost = 0;
    double porez = 0;
    int porId = 0;
    QString stope;
};
Zbir Saberi(const RecordSet& linije, const char* iznos, const char* porez);

// The opening of a value dialog by its mode: tabs 1 and 2 enabled and tab 1 shown; adding sets
// the defaults (`novi`) with tab 2 disabled, so that lines come only after the first save;
// otherwise the entry is shown (`prikazi`).
void Otvori(QTabWidget* tabovi, int editMod, const std::function<void()>& novi,
            const std::function<void()>& prikazi);
// A goods entry keeps its value, tax, tax flag and revenue lines locked and its rate button
// hidden.
void ZakljucajRobni(bool robni, QLineEdit* vrednost, QLineEdit* porez, QCheckBox* imaPorez,
                    QPushButton* cmdPorez, QWidget* frmPrihodi);

// A number as typed into a box: no grouping, as few decimals as it needs.
QString ObicanBroj(double v);
// The box read as a number; 0 when it is none.
double Broj(const QLineEdit* e);
// After a rate was chosen: a tax box that reads 0 (empty included) receives the tax the value
// holds, value × rate / (100 + rate), to cents (halves to even); a typed tax stays.
void PredloziPorez(const QLineEdit* vrednost, QLineEdit* porez, double stopa);

// "Redni broj ve} postoji !" under `naslov`, then "Ho}ete li da program izgeneri{e slede}i
// redni broj?": "Da" puts `sledeci` into the box and stops the save, "Ne" saves the repeated
// ordinal, "Odustajem" stops.
enum class RedniBrojZauzet { Stani, Ponovljen };
RedniBrojZauzet PitajZaRedniBroj(const QString& naslov, QLineEdit* txtRbr,
                                 const std::function<int()>& sledeci);

}  // namespace unosPoVrednosti
}  // namespace zorel
