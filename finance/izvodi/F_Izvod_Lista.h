// The statement registers on the shared register frame: F_Izvod_Lista ("Izvod", domestic) and
// F_Izvod_Devizni_Lista ("Devizni izvodi", foreign currency), one implementation whose twin
// differences are the data of RazlikeIzvoda. The statements of the selection (period, account)
// in Z_Grid, the lines of the current one in S_Grid, typed in place: the partner first (a new
// line), then ordinal, amounts, note and account; the cell buttons of partner, "Zatvoreno"
// (the allocation to open items), account and payment kind. The posting commands, the import
// of e-banking statement files (domestic), prints, exports and the reports of a line.
//
// "JEDNOSMERNO KNJIZENJE" disables unposting and "POTPUNO ZAKLJUCAVANJE" locks a posted
// statement in both registers.
#pragma once
#include "finance/izvodi/clsStavkeIzvoda.h"
#include "finance/izvodi/clsZaglavljeIzvoda.h"
#include "ui/forma/Registar.h"

#include <QDateTime>
#include <QStringList>
#include <functional>

class QAction;
class QPushButton;
class QRadioButton;

namespace zorel {

// What the foreign register does otherwise than the domestic one.
struct RazlikeIzvoda {
    bool devizni;
    const char* ime;
    const char* naslov;
    bool otvaranjeNaIzvodu;           // lngZizId
    bool uvoz;                        // "Halkom", "Pexim"
    bool izvestajiStavke;             // "Uplatio ratu", "Stanje na tekucim racunima"
    bool tipUplate;                   // Tup_Oznaka ("Tip") and its button
    bool filterBrem;                  // lines of other users' partners hidden under "BREM"
    bool povezanaOdbija;              // a linked line refuses cells other than note and account
    bool stavkeProknjizenog;          // adding and deleting lines of a posted statement refused
    bool stampaListe;                 // "Stampa" prints the list
    bool brisanjeProknjizenogGreska;  // deleting a posted statement: an error, else a warning
    const char* porukaBrisanja;
    bool naslovPoBroju;           // "2." print titled by Ziz_Br_Dok (no note), else Ziz_Red_Br
    const char* kartica;          // the partner card
    bool karticaFizickog;         // the card also for a natural person
    QStringList vrsteZatvaranja;  // the closing-text kinds examined
};
const RazlikeIzvoda& razlikeIzvoda(bool devizni);

class IzvodLista : public Registar {
    Q_OBJECT
  public:
    ~IzvodLista() override;

    bool blnDrugaSerija = false;  // blnFakturisti / blnGradjevinski; reset on closing
    // The selection (invalid dates: no bound).
    QDateTime dtOd, dtDo;
    int lngTrId = 0;
    QString strTrNaziv;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void PrikaziStavke();
    // The cell button of the lines grid's column of that field.
    Q_INVOKABLE void S_Grid_ButtonClick(const QString& polje);
    Q_INVOKABLE void Knjizenje();
    Q_INVOKABLE void Rasknjizavanje();
    Q_INVOKABLE void ProknjiziSve();
    Q_INVOKABLE void RasknjiziSve();
    Q_INVOKABLE void KarticaPartnera();
    Q_INVOKABLE void UplatioRatu();
    Q_INVOKABLE void StanjeNaRacunima();
    Q_INVOKABLE void Halkom();
    Q_INVOKABLE void Pexim();
    Q_INVOKABLE void StampajJedan();
    Q_INVOKABLE void IzveziListu();
    Q_INVOKABLE void IzveziJedan();
    // "Unos u devizama" (true) or "Unos u dinarima".
    Q_INVOKABLE void UnosUDevizama(bool da);

    int tekuciId() const;
    int tekucaStavka() const;
    RecordSet& rsStavke();
    // The rate typed and shown amounts are divided by (1 at home).
    double kursUnosa() const;

  protected:
    IzvodLista(bool devizni, QWidget* parent);
    RecordSet Lista() override;
    RecordSet Stavke() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

    int lngZizIdOtvaranja = 0;  // lngZizId of the domestic register

  private:
    void napraviMenije();
    RecordSet procitaj(int zizId);
    void osveziIzvod();
    void ucitajStavke(int sizId = 0);
    void dodajIzvod(int zizId);
    bool proknjizen();
    bool zakljucan();
    int otvoriDetalj(int editMod, int zizId);
    void stavkaIzmenjena(int red, int kolona);
    // The line read for a change, the change applied, written; the rows refreshed.
    void izmeniStavku(const std::function<void(clsStavkeIzvoda&)>& izmena);
    void zatvaranje();
    void proknjizi(int zizId);
    void obidji(bool knjizenje);

    const RazlikeIzvoda& r_;
    clsZaglavljeIzvoda zag_;
    clsStavkeIzvoda stv_;
    QPushButton* cmdDodajStavku;
    QPushButton* cmdBrisiStavku;
    QRadioButton* optDinari = nullptr;
    QRadioButton* optDevize = nullptr;
    QAction* mnuRasknjizavanje = nullptr;
    QAction* mnuRasknjiziSve = nullptr;
};

class F_Izvod_Lista : public IzvodLista {
    Q_OBJECT
    Q_PROPERTY(int lngZizId MEMBER lngZizIdOtvaranja)
    Q_PROPERTY(bool blnFakturisti MEMBER blnDrugaSerija)
  public:
    explicit F_Izvod_Lista(QWidget* parent = nullptr) : IzvodLista(false, parent) {}
    void setLngZizId(int id) { lngZizIdOtvaranja = id; }
};

class F_Izvod_Devizni_Lista : public IzvodLista {
    Q_OBJECT
    Q_PROPERTY(bool blnGradjevinski MEMBER blnDrugaSerija)
  public:
    explicit F_Izvod_Devizni_Lista(QWidget* parent = nullptr) : IzvodLista(true, parent) {}
};

}  // namespace zorel
