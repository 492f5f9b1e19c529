// F_Ur_Knjiga: the book of incoming invoices ("Knjiga ulaznih racuna") on the shared register
// frame: the firm's invoices of one series (status panel 2) that pass the selection of
// F_Ur_Knjiga_Sel1, one row per invoice (KnjigaUlaznih), in three views of the same list
// ("Tip": standard, verification in the firm's or, for the foreign series, the invoice's
// currency, tax). Invoices are added and viewed through F_Ur_Knjiga_Det; an added one is
// appended whatever the selection. A cancelled first selection closes the register unseen. The
// selection lives with the form: each opening starts fresh dates, supplier, unit, work order and
// user, and closing drops the contract and the payment method. Every reload shows the standard
// view. Below the list the shared panel of the invoice books shows the current invoice's
// payments, letters and advances; the commands post it to the ledger with its dependent costs
// and back (one or the rest of the list), change and delete it, and the tools renumber the
// book, fill a payment order, check the tax amounts and list the accounts of its cost types.
#pragma once
#include "purchasing/knjiga/KnjigaUlaznih.h"
#include "ui/forma/Registar.h"

#include <functional>

namespace zorel {
namespace sales::knjiga {
class PanelKnjige;
}

class F_Ur_Knjiga : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngUgoId READ ugoId WRITE postaviUgoId)
    Q_PROPERTY(QString strUgo READ ugo WRITE postaviUgo)
  public:
    enum class Prikaz { Standardni, Likvidatura, Poreski };

    explicit F_Ur_Knjiga(QWidget* parent = nullptr);

    SelekcijaKnjigeUR sel;
    bool blnSpreman = false;
    bool blnSelekcijaOtkazana = false;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void PrikaziSelekciju();
    void OsveziListu();
    void PrikaziTip(Prikaz p);
    Prikaz prikaz() const { return prikaz_; }
    // The invoice's row read again into the current row; appended as a new last row.
    void OsveziRacunUListi(int zurId);
    void DodajRacunUListu(int zurId);

    int ugoId() const { return sel.lngUgoId; }
    void postaviUgoId(int id) { sel.lngUgoId = id; }
    QString ugo() const { return sel.strUgo; }
    void postaviUgo(const QString& t) { sel.strUgo = t; }

    static modRs::KoloneGrida kolone(Prikaz p, bool inostrani);
    // A column of the book's grids: amounts ("##,##0.00") to the right.
    static modRs::KolonaGrida kolonaKnjige(const char* polje, const char* naslov, int sirina,
                                           const QString& format = {});

    // The lower panel for the current row (only while blnSpreman).
    void OsveziStavke();
    sales::knjiga::PanelKnjige* panel() const { return panel_; }

    // The commands on the current invoice and on the list from the current row.
    void ProknjiziRacun(bool blnPitajZaNalog);
    void RasknjiziRacun();
    void ProknjiziSve();
    void RasknjiziSve();
    void IzmeniRacun();
    void BrisiRacun();
    // The tools.
    void Renumeracija();
    void Virmanisanje();
    void Kontrola();
    void KontaPoTroskovima();
    void KarticaPartnera();
    void SabiranjeTroskova();

    // The book's three prints (the print button's menu; mnuStampa prints the first): the
    // verification list of the rows as shown; the tax-calculation book of the list reloaded;
    // the statutory book of the list reloaded without its rate and VAT-kind filters. Each
    // comes back on the first row in the list's sort order.
    void StampajListuZaLikvidaturu();
    void StampajKnjiguZaPoreskiObracun();
    void StampajKnjiguPrimljenihRacuna();

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override { IzmeniRacun(); }
    void Brisi() override { BrisiRacun(); }
    void Vidi() override;
    void UExcel() override;
    void Sume() override;
    void closeEvent(QCloseEvent* e) override;
    void Stampaj() override;

  private:
    void panelSerije();
    void meniStampe();
    void stampajKnjigu(const std::function<void()>& stampa);
    void ucitajUPoretku();
    void podesi();
    void napraviPanel();
    int tekuciId() const;
    // From the current row to the last, each asked under "Knji`enje ra~una" with `pitanje`.
    void redomOdTekuceg(const QString& pitanje, const std::function<void()>& radnja);
    void radnja(const char* ime, const std::function<void()>& f);

    sales::knjiga::PanelKnjige* panel_ = nullptr;
    Prikaz prikaz_ = Prikaz::Standardni;
    bool otvaran_ = false;   // the list was loaded at an earlier opening
    bool izKnjige_ = false;  // the next load builds from the whole book
};

}  // namespace zorel
