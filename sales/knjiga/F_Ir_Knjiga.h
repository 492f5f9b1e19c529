// F_Ir_Knjiga: the book of outgoing invoices ("Knjiga izlaznih racuna") on the shared register
// frame: the firm's invoices of one series (status panel 2) that pass the selection of
// F_IR_Knjiga_Sel, one row per invoice (knjigaIzlaznih), in four views of the same list
// ("Pregled": standard, settlement in the home or, for the foreign series, the invoice's
// currency, tax). A cancelled first selection closes the screen unseen; a caller may preset the
// contract (lngUgoId, strUgo). Every load shows the standard view. Below the list the invoice
// books' shared panel shows the current invoice's payments, letters and advances (loaded after
// every move while blnUcitano, shown or not). The commands add, view, change and delete an
// entry, post it to the ledger under "IR" and back (one or the rest of the view), open the
// buyer's card and IOS and export the view; the tools check the entered tax amounts and, in
// service mode, renumber the view; the statutory book, the tax-calculation book, the
// receivables list, the reminder and the notice print from here.
#pragma once
#include "sales/knjiga/KnjigaIzlaznih.h"
#include "ui/forma/Registar.h"

#include <functional>
#include <utility>
#include <vector>

namespace zorel {
namespace sales::knjiga {
class PanelKnjige;
}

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
    // The receivables list, the reminder before legal action and the notice of open invoices
    // over the view in its order (rptKIR_Likvi); each comes back on the first row.
    Q_INVOKABLE void StampajKIRLikvidatura();
    Q_INVOKABLE void StampajOpomenu();
    Q_INVOKABLE void StampajObavestenje();

    // The panel for the current row (only while blnUcitano and the view has rows).
    void PrikaziStavke();
    sales::knjiga::PanelKnjige* panel() const { return panel_; }

    // The commands on the current row; the runs from the current row to the last.
    void ProknjiziRed(bool blnPitajZaNalog);
    void RasknjiziRed();
    void ProknjiziSve();
    void RasknjiziSve();
    void KarticaPartnera();
    void IOS();
    void PoslovnaKorespodencija();
    // The tools.
    void ProveraUnosa();
    void Renumeracija();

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
    enum class Likvidatura { Knjiga, Opomena, Obavestenje };
    void stampajLikvidaturu(Likvidatura v);
    bool selekcija();
    void napraviPanel();
    // The invoice is posted to the ledger: the two errors titled "IR" shown (full locking).
    bool proknjizenZaIzmenu(int zirId);
    void odTekuceg(const std::function<void()>& radnja);
    // The row of the invoice read again (from `procitani` when given, read with others); its
    // old row found through `mesta` (the view's rows by id) when given.
    void osveziRedKnjige(int zirId, bool obnoviPogled,
                         const knjigaIzlaznih::RedoviKnjige* procitani = nullptr,
                         const QHash<int, RecordSet::Bookmark>* mesta = nullptr);
    void panelSerije();
    void napraviMenije();
    int tekuciId() const;

    sales::knjiga::PanelKnjige* panel_ = nullptr;
    Prikaz prikaz_ = Prikaz::Standardni;
    bool otvoren_ = false;
    RecordSet lista_;  // the book list the view was built from
    // During a walk down the view: the rows (place, invoice) to rewrite after it.
    std::vector<std::pair<int, int>>* odlozeniRedovi_ = nullptr;
};

}  // namespace zorel
