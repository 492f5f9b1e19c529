// F_Ir_Knjiga: the book of outgoing invoices ("Knjiga izlaznih racuna") on the shared register
// frame: the firm's invoices of one series (status panel 2) that pass the selection of
// F_IR_Knjiga_Sel, one row per invoice (knjigaIzlaznih), in four views of the same list
// ("Pregled": standard, settlement in the home or, for the foreign series, the invoice's
// currency, tax). A cancelled first selection closes the screen unseen; a caller may preset the
// contract (lngUgoId, strUgo). Every load shows the standard view. The statutory book and the
// tax-calculation book print from here; the commands on an invoice, its panels and the tools
// that come later answer "Meni nije definisan".
#pragma once
#include "sales/knjiga/KnjigaIzlaznih.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Ir_Knjiga : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngUgoId READ ugoId WRITE postaviUgoId)
    Q_PROPERTY(QString strUgo READ ugo WRITE postaviUgo)
  public:
    enum class Prikaz { Standardni, Likvidatura, Poreski };

    explicit F_Ir_Knjiga(QWidget* parent = nullptr);

    SelekcijaKnjigeIR sel;
    bool blnUcitano = false;  // moves of the view may load the panels
    bool blnOtkazano = false;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void IzvrsiSelekciju();
    // The book of the period listed again and built into the view, the standard view shown.
    void UcitajKnjigu();
    void PrikaziTip(Prikaz p);
    Prikaz prikaz() const { return prikaz_; }
    // The current row rewritten from the stored invoice; a row appended for a new one.
    using Registar::DodajRed;
    using Registar::OsveziRed;
    void OsveziRed(int zirId);
    void DodajRed(int zirId);
    // The totals of the current invoice from its revenue lines, its row refreshed.
    Q_INVOKABLE void SabiranjePrihoda();
    Q_INVOKABLE void StampajKIRProsirenu();
    Q_INVOKABLE void StampajKIRPoreski();

    int ugoId() const { return sel.lngUgoId; }
    void postaviUgoId(int id) { sel.lngUgoId = id; }
    QString ugo() const { return sel.strUgo; }
    void postaviUgo(const QString& t) { sel.strUgo = t; }

    static modRs::KoloneGrida kolone(Prikaz p, bool inostrani);
    static QStringList filteri(Prikaz p);

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void UExcel() override;
    void Stampaj() override;
    void Sume() override;
    void closeEvent(QCloseEvent* e) override;

  private:
    bool selekcija();
    void panelSerije();
    void napraviMenije();
    int tekuciId() const;

    Prikaz prikaz_ = Prikaz::Standardni;
    bool otvoren_ = false;
    RecordSet lista_;  // the book list the view was built from
};

}  // namespace zorel
