// F_Ir_Lista: the register of outgoing goods invoices on the shared register frame. The headers
// of the selection (or the one invoice lngZirId names, or the invoices of customer order
// lngZiporId) with the lines of the current invoice below; new, change, view and delete through
// the header dialog; posting to stock and to the ledger and back, the forced flags in service
// mode, the revenue lines and their structure, the levelling printout, totals and columns; the
// lines typed in place, added and deleted, copy and storno, the discount tools (IrStavke).
//
// The selection lives outside the window (the dispatcher makes a new one after a close), so it
// survives from one opening to the next; the opening resets the dates and options. While the
// list is rebuilt, a row rewritten or the list walked, blnListaSpremna is off and moves of the
// current row do not reload the lines; the last step reloads them once. The lines take typing
// only while the invoice is posted neither to stock nor to the ledger.
#pragma once
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/register/ListaRacuna.h"
#include "sales/register/PredajnicaRacuna.h"
#include "sales/register/StampaListe.h"
#include "sales/register/StavkeIR.h"
#include "ui/forma/Registar.h"

class QAction;
class QMenu;
class QPushButton;
class QRadioButton;

namespace zorel {

class F_Ir_Lista : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngZirId MEMBER lngZirId)
    Q_PROPERTY(int lngZiporId MEMBER lngZiporId)
    Q_PROPERTY(bool blnInostrani READ inostrani WRITE postaviInostrani)
    Q_PROPERTY(QString strZiporBrDok MEMBER strZiporBrDok)
  public:
    explicit F_Ir_Lista(QWidget* parent = nullptr);
    ~F_Ir_Lista() override;

    // This register's declaration; a second register declares its own over the same commands.
    static Opis OpisRegistra();

    int lngZirId = 0;    // above 0: the register opens on that invoice alone
    int lngZiporId = 0;  // above 0: the invoices of that customer order
    QString strZiporBrDok;
    bool blnListaSpremna = false;

    bool inostrani() const;
    void postaviInostrani(bool da);
    // The remembered selection here; a register with a selection of its own answers with it.
    virtual SelekcijaRacuna& selekcija();

    Q_INVOKABLE void Show();
    // Reloads the lines of the current invoice; nothing while the list is not ready.
    Q_INVOKABLE void JavniPozic();

    Q_INVOKABLE void OsveziListu();
    Q_INVOKABLE void PrikaziStavke();
    Q_INVOKABLE void PrikaziSakrijStavke();
    Q_INVOKABLE void Selektuj();
    Q_INVOKABLE void PrikaziZbirove();
    Q_INVOKABLE void NoviRacun();
    Q_INVOKABLE void IzmeniRacun();
    Q_INVOKABLE void VidiRacun();
    Q_INVOKABLE void BrisiRacun();
    Q_INVOKABLE void ProknjiziRacun();
    Q_INVOKABLE void ProknjiziSve();
    Q_INVOKABLE void RasknjiziRacun();
    Q_INVOKABLE void NasilnoKnjizenje();
    Q_INVOKABLE void NasilnoRasknjizavanje();
    Q_INVOKABLE void KnjizenjeUFinansijsko();
    Q_INVOKABLE void RasknjizavanjeIzFinansijskog();
    Q_INVOKABLE void FormiranjePrihoda();
    Q_INVOKABLE void StrukturaPrihoda();
    Q_INVOKABLE void Nivelacija();
    Q_INVOKABLE void Kalkulacija();
    // Delivery notes, linked documents, cards and reports of the current invoice.
    Q_INVOKABLE void Otpremnice();
    Q_INVOKABLE void FakturisanjePoOtpremnicama();
    // The monthly debtors' invoicing (by contracts; under "BREM" the rents or the contracts of
    // that edition) and the current invoice copied into another firm, then the firm changed on
    // request and the register opened on the copy.
    Q_INVOKABLE void FakturisanjeMesecnimDuznicima();
    Q_INVOKABLE void KopiranjeZaDrugogKomitenta();
    Q_INVOKABLE void SerijskiBrojevi();
    Q_INVOKABLE void AvansniRacuni();
    Q_INVOKABLE void PravljenjeOtpremnice();
    Q_INVOKABLE virtual void Predajnica();
    Q_INVOKABLE void KarticaPartnera();
    Q_INVOKABLE void IOSKupca();
    Q_INVOKABLE void KarticaRobe();
    Q_INVOKABLE void KupacDetaljno();
    // List printouts, exports and the dBASE import.
    Q_INVOKABLE virtual void StampajListuRacuna();
    Q_INVOKABLE void StampajEvidenciju();
    Q_INVOKABLE void StampajNalogMagacinu();
    Q_INVOKABLE void ExcelLista();
    Q_INVOKABLE virtual void ExcelJedan();
    Q_INVOKABLE void IzvozAccess();
    Q_INVOKABLE void UvozDbf();
    // The description lines of the selection appended to `labele`.
    virtual void OpisFiltera(RecordSet& labele);
    // Lines: the add of the business kind, the two ways of adding, the delete.
    Q_INVOKABLE virtual void DodajNovuStavku();
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void DodajStavkuFarm();
    Q_INVOKABLE virtual void BrisiStavku();
    Q_INVOKABLE void Kopiranje();
    Q_INVOKABLE virtual void Storniranje();
    Q_INVOKABLE void PromenaRabata();
    Q_INVOKABLE void PredefinisaniRabati();
    Q_INVOKABLE void PredefinisaniRabatiPoKupcu();
    Q_INVOKABLE void SloziStavkePoAbecedi();
    // The VAT invoice of the current row after its checks (the flag: the viewer; false sends
    // "TIP 1" straight to the printer), the single print, and every invoice from the current
    // row on, each after its question.
    Q_INVOKABLE virtual void StampajRacun(bool blnPregled);
    Q_INVOKABLE void StampajPojedinacno();
    Q_INVOKABLE void StampaSvihRacuna();
    // The current invoice in its currency: the language under "VISEJEZICNOST", the posted
    // check under "JEDNOSMERNO KNJIZENJE", the routine of the layout value.
    Q_INVOKABLE void StampajDevizniRacun();
    // The cell change of the item grid for the column at `kolona`, the current line holding
    // the value.
    Q_INVOKABLE void IzmenaCelije(int kolona);
    Q_INVOKABLE virtual void DugmeCelije(int kolona);

    // The current line rewritten from the database; the header row's amounts; a new line
    // appended and made current.
    void OsveziStavku(int sirId);
    void OsveziVrednostiZaglavlja(int zirId);
    void DodajRedStavke(int sirId);
    // The current header row as the line handling reads it.
    IrStavke::Racun racun() const;

    // Row writes after a command: the invoice appended (ids below 1 ignored) or the current row
    // rewritten from the database. Neither reloads the lines.
    void DodajRed(int zirId);
    void OsveziTekuciRed(int zirId);
    // True without a current row, or when it is posted to stock or to the ledger.
    bool RacunJeProknjizen() const;

    int tekuciId() const;
    RecordSet& rsStavke();
    bool stavkeOtvorene() const;
    bool devize() const;

  protected:
    // A register over these commands: its declaration; `meniji` false leaves the menus to it
    // (filling nasilne_, mnuRasknjizi and mnuRasknjFin).
    F_Ir_Lista(Opis opis, bool meniji, QWidget* parent);
    // The selection's starting values at every opening.
    virtual void pocetnaSelekcija();
    // A menu entry's command: `m` run as the user's action `ime`.
    template <class T>
    std::function<void()> komanda(const char* ime, void (T::*m)()) {
        return [this, ime, m] { radnja(ime, [this, m] { (static_cast<T*>(this)->*m)(); }); };
    }
    RecordSet Lista() override;
    std::shared_ptr<ProzorRedova> Prozor() override;
    RecordSet Stavke() override;
    void Dodaj() override { NoviRacun(); }
    void Izmeni() override { IzmeniRacun(); }
    void Brisi() override { BrisiRacun(); }
    void Vidi() override { VidiRacun(); }
    void Sume() override { PrikaziZbirove(); }
    void StavkaIzmenjena(int kolona) override { IzmenaCelije(kolona); }
    void DugmeStavke(int kolona) override { DugmeCelije(kolona); }
    void GreskaStavke() override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

    void radnja(const char* ime, const std::function<void()>& f);
    void idiNaRacun(int zirId);
    // The postings menu from the ledger entries on: the ledger posting and unposting, the
    // storno and the forced entries under their separator.
    void meniFinansijskog(QMenu* knj);
    // A list print of the header list as shown, then the first row.
    void stampajZaglavlja(StampaListe::Vrsta v);
    // The current invoice with its lines to Excel under `naslov`, the fields `prazna` left out
    // of its header lines; the row is read again afterwards.
    void izveziJedan(const QString& naslov, const QStringList& prazna);
    // The handover's invoice from the current row, and its lines in the grid's order.
    PredajnicaRacuna::Racun racunPredajnice();
    std::vector<int> stavkePredajnice();

    // A current invoice with lines; the unpaid-invoice question under "FAKTURNO OGRANICENJE"
    // for a legal-person buyer (false on "Ne"); the routine run on the current invoice.
    bool imaStavki();
    bool NeplaceniPotvrdjeni();
    void pokreniStampu(const QString& rutina, bool pregled, int jzId = 0);

    clsZir zir_;
    clsSir sir_;
    QPushButton* cmdDodajStavku;
    QPushButton* cmdBrisiStavku;
    QAction* mnuRasknjizi = nullptr;
    QAction* mnuRasknjFin = nullptr;
    QList<QAction*> nasilne_;

  private:
    void napraviMenije();
    bool izaberi();
    void devizePromenjene();
    // What a read of the list shows beside it: the series' caption and the currency choice.
    void prikaziSeriju();
    void postaviUnos(bool otvoreno);
    double kursStavki() const;
    IrStavke::Osvezavanje osvezavanje();
    void kursorUKolicinu();
    void dodajStavku(bool farm);
    using Rabat = std::function<double(const RecordSet&)>;
    void rabati(bool kupac, const std::function<Rabat()>& pripremi);

    bool bezUslova_ = false;
    QRadioButton* optDevize;
    QRadioButton* optDinari;
    class QFrame* frmDevize_;
};

}  // namespace zorel
