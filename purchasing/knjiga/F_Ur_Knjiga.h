// F_Ur_Knjiga: the book of incoming invoices ("Knjiga ulaznih racuna") on the shared register
// frame: the firm's invoices of one series (status panel 2) that pass the selection of
// F_Ur_Knjiga_Sel1, one row per invoice (KnjigaUlaznih), in three views of the same list
// ("Tip": standard, verification in the firm's or, for the foreign series, the invoice's
// currency, tax). Invoices are added and viewed through F_Ur_Knjiga_Det; an added one is
// appended whatever the selection. A cancelled first selection closes the register unseen. The
// selection lives with the form: each opening starts fresh dates, supplier, unit, work order and
// user, and closing drops the contract and the payment method. Every reload shows the standard
// view.
#pragma once
#include "purchasing/knjiga/KnjigaUlaznih.h"
#include "ui/forma/Registar.h"

#include <functional>

namespace zorel {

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
    void Vidi() override;
    void closeEvent(QCloseEvent* e) override;
    void Stampaj() override;

  private:
    void panelSerije();
    void meniStampe();
    void stampajKnjigu(const std::function<void()>& stampa);
    void ucitajUPoretku();
    void podesi();

    Prikaz prikaz_ = Prikaz::Standardni;
    bool otvaran_ = false;   // the list was loaded at an earlier opening
    bool izKnjige_ = false;  // the next load builds from the whole book
};

}  // namespace zorel
