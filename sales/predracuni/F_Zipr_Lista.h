// F_Zipr_Lista: the register of outgoing pre-invoices ("Predracun") on the shared register
// frame, wholesale (blnMlp false: those with a stock location) or retail (blnMlp true: those
// without, each item with its own location). The firm's pre-invoices passing the selection
// with the ordinals of the invoices and retail invoices made from each, the items of the
// current one below, typed in place (number, quantity, price, discount, price with VAT) or
// changed through the goods and rate buttons, each change saved at once with the header's
// total. Add, change, view, delete and copy through the header dialog; an outgoing or a retail
// invoice made from a pre-invoice; the discount shift; the buyer's data and card, the stock
// card; the list printed and exported, one pre-invoice exported.
#pragma once
#include "sales/predracuni/StampaPredracuna.h"
#include "sales/predracuni/clsIzlazniPredracun.h"
#include "sales/predracuni/clsIzlazniPredracunStavke.h"
#include "sales/register/ListaRacuna.h"
#include "ui/forma/Registar.h"

class QAction;

namespace zorel {

class F_Zipr_Lista : public Registar {
    Q_OBJECT
    Q_PROPERTY(bool blnMlp MEMBER blnMlp)
  public:
    explicit F_Zipr_Lista(QWidget* parent = nullptr);
    ~F_Zipr_Lista() override;

    static Opis OpisRegistra();

    bool blnMlp = false;  // set before the window is shown
    SelekcijaRacuna selekcija;

    // The open window of the mode, else a new one; shown without waiting.
    static F_Zipr_Lista* Otvori(bool mlp);

    Q_INVOKABLE virtual void Show();
    Q_INVOKABLE void OsveziListu();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void PrikaziStavke();
    // The current row rewritten from the stored pre-invoice (its invoice ordinals kept); a
    // stored pre-invoice appended and made current, shown even when the filter hid it.
    void OsveziPredracun(int ziprId);
    void DodajPredracunUListu(int ziprId);

    Q_INVOKABLE virtual void DodajStavku();
    Q_INVOKABLE virtual void BrisiStavku();
    // The typed cell of the item grid at `kolona` saved; a cell button.
    Q_INVOKABLE void IzmenaCelije(int kolona);
    Q_INVOKABLE void DugmeCelije(int kolona);

    Q_INVOKABLE void Kopiranje();
    Q_INVOKABLE void NapraviRacun();
    Q_INVOKABLE void NapraviMaloprodajniRacun();
    Q_INVOKABLE void PromenaRabata();
    Q_INVOKABLE void KupacDetaljno();
    Q_INVOKABLE void KarticaPartnera();
    Q_INVOKABLE void KarticaRobe();
    Q_INVOKABLE void ExcelLista();
    Q_INVOKABLE void ExcelJedan();
    Q_INVOKABLE void StampajListu();
    // The current pre-invoice in the layout of the layout value: domestic, foreign.
    Q_INVOKABLE void StampajPredracun();
    Q_INVOKABLE void StampajPredracunIno();
    // The description lines of the selection.
    RecordSet OpisFiltera() const;
    // The current row as one pre-invoice's export takes it: without the ordinal and the tax
    // flag, which stay out of its description lines.
    RecordSet ZaglavljeZaIzvoz() const;

    int tekuciId() const;
    RecordSet& rsStavke();
    // The position of an item field in the item grid's columns.
    int kolonaStavke(const char* polje) const { return pozicijaStavke(QLatin1String(polje)); }

  protected:
    // A second register over these commands: its own declaration, without these menus.
    F_Zipr_Lista(Opis opis, bool meniji, QWidget* parent);
    // The list's row of a loaded pre-invoice.
    virtual RecordSet redPredracuna(const clsIzlazniPredracun& z);
    // The register that opens a made invoice.
    virtual QString registarRacuna() const { return QStringLiteral("F_Ir_Lista"); }
    void radnja(const char* ime, const std::function<void()>& f);
    bool tekucaStavka(int& siprId);
    void naStavku(int siprId);

    RecordSet Lista() override;
    RecordSet Stavke() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override { StampajListu(); }
    void UExcel() override { ExcelLista(); }
    void StavkePrikazane() override;
    void StavkaIzmenjena(int kolona) override { IzmenaCelije(kolona); }
    void DugmeStavke(int kolona) override { DugmeCelije(kolona); }
    void GreskaStavke() override;
    void closeEvent(QCloseEvent* e) override;

  private:
    stampaZipr::Poziv pozivStampe();
    void napraviMenije();
    void osveziStavku(int siprId, bool ucitati);
    void kursorUKolicinu();
    void idiNaPredracun(int ziprId);

  protected:
    clsIzlazniPredracun zipr_;
    clsIzlazniPredracunStavke sipr_;

  private:
    QAction* mnuNapraviRacun_ = nullptr;
    QAction* mnuNapraviMLP_ = nullptr;
};

}  // namespace zorel
