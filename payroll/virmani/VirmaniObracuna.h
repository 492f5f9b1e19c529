// VirmaniObracuna: the shared frame of the payment-order screens of a payroll run. The caller
// sets lngOpId and strOpNaziv (0: the screen asks for a run) and shows it; the first Show reads
// the firm's salary account (the first of its accounts marked Tr_Za_Platu), loads the run or
// opens the run chooser (cancelled: the screen closes unseen). F10 and "Selekcija" choose
// another run (cancelled: nothing changes). The second status panel reads "Obra~un:" and the
// run's name in double quotes. Home, Up, Down, End and the toolbar move in the main list.
//
// Each screen supplies its list (ListaObracuna), and the rows of its e-banking file and of its
// FX list; the frame prints an order set through rptVirman (the viewer, then the screen shown
// again, or straight to the current printer), proposes the e-banking file's name in the orders
// folder and hands the FX list to Pre_Fx_Virmani. Nothing is written to the database.
#pragma once
#include "payroll/virmani/NaloziPlata.h"
#include "ui/forma/Registar.h"

namespace zorel {

class VirmaniObracuna : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngOpId MEMBER lngOpId)
    Q_PROPERTY(QString strOpNaziv MEMBER strOpNaziv)
    Q_PROPERTY(QString strTrBroj MEMBER strTrBroj)

  public:
    int lngOpId = 0;
    QString strOpNaziv;
    QString strTrBroj;   // the firm's salary account, empty when it has none
    QString strTrBanka;  // that account's bank

    Q_INVOKABLE void Show();
    // Another run through the run chooser; a cancelled chooser leaves the screen as it was.
    void Selekcija();
    // The e-banking file and the FX hand-over, as the menus run them.
    void IzvozUHalkom();
    void FxVirmani();

    // The run's month and type name, read again by every load and export.
    const NaloziPlata::Obracun& obracun() const { return obracun_; }

  protected:
    explicit VirmaniObracuna(Opis opis, QWidget* parent = nullptr);

    // The caption once open.
    virtual QString Naslov() const = 0;
    // The run's list; the frame has read the run header first.
    virtual RecordSet ListaObracuna() = 0;
    // The e-banking rows (NaloziZaPlacanje, the debtor's columns empty) and the FX rows (with
    // the payer); the names of the payees without an account go into `bezRacuna`.
    virtual RecordSet NaloziZaHalkom(QStringList& bezRacuna) = 0;
    virtual RecordSet NaloziZaFx(const NaloziPlata::Platilac& platilac, QStringList& bezRacuna) = 0;
    // The part of the proposed file name after the firm's characters ("_Plata_Neto_").
    virtual QString SredinaImena() const = 0;

    // The debtor's account: strTrBroj unless one is chosen in the firm's account chooser.
    QString RacunDuznika(const QString& naslov = {});
    // The firm's legal person's name and place, the salary account, replaced by one chosen.
    NaloziPlata::Platilac PlatilacZaFx();
    // An order set of rptVirman: the viewer, then this screen again; or the current printer.
    void StampajNaloge(const RecordSet& nalozi, bool pregled);
    // The firm's name (Pl_Naziv of its legal person).
    QString NazivFirme() const;

    RecordSet Lista() final;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    bool IzaberiObracun();
    void UcitajObracun();
    void ProcitajZaglavlje();
    void PrikaziObracun();
    void Poruke(const QStringList& imena, const QString& naslov);

    NaloziPlata::Obracun obracun_;
    bool izabrano_ = false;
};

}  // namespace zorel
