// RegistarAvansa: what the books of outgoing and incoming advances share on the register frame:
// the two panels under the list (the payments of the current advance and the invoices that
// closed it) with their commands, their refresh, and the list's rebuild (blnSpremno off) that
// leaves the panels alone. The two books' differences stand in one table; each book gives its
// panels' lists and its class's steps (link, unlink, close).
#pragma once
#include "sales/izlazne/PaneliUplata.h"
#include "ui/forma/Registar.h"
#include "ui/forma/modRs.h"

#include <functional>

class QAction;
class QMenu;

namespace zorel {

class RecordSetModel;
struct OpisAvansa;

class RegistarAvansa : public Registar {
    Q_OBJECT
  public:
    // The two books, each with its own advances, invoices, choosers and captions.
    enum class Knjiga { Izlazna, Ulazna };
    using Redovi = std::function<RecordSet(int id)>;
    // The books' amounts and dates as their grids show them.
    static QString iznos() { return QStringLiteral("##,##0.00"); }
    static QString datum() { return QStringLiteral("dd.mm.yyyy"); }
    // An amount's column of a book's grid: right-aligned, as amounts show.
    static modRs::KolonaGrida kolonaIznosa(const QString& polje, const QString& naslov,
                                           int sirina) {
        return {polje, naslov, sirina, true, modRs::Poravnanje::Desno, iznos()};
    }
    // A book's register: `o` with the book's name and title, its columns followed by the paid,
    // open and closed amounts, then `posle` and the posted flag; and the commands, the lines'
    // frame and its share that both take.
    static Registar::Opis opisKnjige(Knjiga k, Registar::Opis o, modRs::KoloneGrida posle = {});
    // The book's title, and the title of its messages about one advance.
    QString naslovKnjige() const;
    QString naslovAvansa() const;
    // The closing invoices of an advance as a book class lists them.
    template <class K>
    static RecordSet racuniPoAvansu(int id) {
        K k;
        k.NapuniListuPoAvansnomRacunu(id);
        return k.rsLista;
    }

    ~RegistarAvansa() override;

    bool blnSpremno = false;

    void OsveziPanele();
    // The current row rewritten from the database (the whole advance).
    virtual void OsveziTekuciRed() = 0;
    int tekuciId() const;

    Q_INVOKABLE void PrikaziStavke();
    Q_INVOKABLE void UbaciRacun();
    Q_INVOKABLE void IzbaciRacun();
    // The amount typed into the closed amount of the current closing row.
    Q_INVOKABLE void ZatvoriIznos();
    Q_INVOKABLE void NepovezaneUplate();
    Q_INVOKABLE void OtvoriUplatu();

    RecordSet& rsUplate();
    RecordSet& rsRacuni();
    class QTableView* grdUplate;
    class QTableView* grdRacuni;

  protected:
    // `uplate` and `racuni` the panels' rows of an advance.
    RegistarAvansa(Registar::Opis opis, Knjiga k, Redovi uplate, Redovi racuni, QWidget* parent);

    // A user's action, logged under the register's name.
    void radnja(const char* ime, const std::function<void()>& f);
    // The posting menu: "Proknjizi u finansijsko" and "Rasknjizi iz finansijskog" (kept in
    // mnuRasknjiziFin).
    void meniKnjizenja(const char* proknjizi, const std::function<void()>& knjizi,
                       const char* rasknjizi, const std::function<void()>& rasknjizi_);
    // After the frame's Show: the invoice panel read-only without the right to change, and on
    // the first show the last row current and the panels filled.
    void posleShow();
    // The list again, the last row current, the panels filled.
    void ucitajPonovo();
    // The current advance deleted through `brisi` after "Jeste li sigurni?" under `naslov`.
    void brisiTekuci(const QString& naslov, const std::function<bool(int id)>& brisi);
    void UExcel() override;

    // The class's steps on the current advance: link the invoice for the amount, unlink the
    // panel's row (false: left as it was) and close it for its typed amount.
    virtual void povezi(int id, int racunId, double iznos) = 0;
    virtual bool razvezi(const RecordSet& red) = 0;
    virtual void zatvori(const RecordSet& red) = 0;

    int plId() const;
    int flId() const;

    QAction* mnuRasknjiziFin = nullptr;
    bool otvoren_ = false;

  private:
    // The panel's current row positioned in its set; false when none.
    bool redPanela(QTableView* g, RecordSetModel* m, RecordSet& r) const;

    const OpisAvansa& a_;
    Redovi uplate_, racuni_;
    RecordSetModel* modelUplata_;
    RecordSetModel* modelRacuna_;
};

}  // namespace zorel
