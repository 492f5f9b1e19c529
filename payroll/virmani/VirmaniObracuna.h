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

#include <functional>
#include <vector>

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

    // The toolbar keys of the screens.
    static QStringList DugmadTrake();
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
    // The day the proposed file name ends with: the run's month.
    virtual QDate DatumImena() const { return obracun_.mesec; }
    // The run chooser, preset with the current run; false when it was cancelled. A screen may
    // offer more (a period) when no run is chosen.
    virtual bool IzaberiObracun();

    // The debtor's account: strTrBroj unless one is chosen in the firm's account chooser.
    QString RacunDuznika(const QString& naslov = {});
    // The firm's legal person's name and place, the salary account, replaced by one chosen
    // when the screen offers the firm's account chooser for the FX list.
    NaloziPlata::Platilac PlatilacZaFx();
    virtual bool IzborRacunaZaFx() const { return true; }
    // An order set of rptVirman: the viewer, then this screen again; or the current printer.
    void StampajNaloge(const RecordSet& nalozi, bool pregled);
    // The firm's name (Pl_Naziv of its legal person).
    QString NazivFirme() const;

    // The toolbar of a screen: the standard buttons of `bezKomande` without a command (under
    // their usual rights), "Selekcija" choosing another run (captioned `izbor` when given), and
    // the print button's menu of `stampa` (a click on the button prints the list).
    struct StavkaStampe {
        const char* ime;
        const char* natpis;
        std::function<void()> f;
    };
    void PostaviTraku(const std::vector<const char*>& bezKomande,
                      const std::vector<StavkaStampe>& stampa, const char* izbor = nullptr);
    // The sub-menus "Izvoz podataka" (mnuIzvoz, no right of its own) and "Stampa"
    // (mnuStampaMeni, the print right) of a screen's menu.
    QMenu* PodmeniIzvoza(QMenu* meni);
    QMenu* PodmeniStampe(QMenu* meni);
    // "Izvestaji.." with "Finansijska kartica partnera" (no command) and "Izlaz..".
    void ZavrsiTraku();
    // The firm's header lines: "Firma:", its address, "Mati~ni broj:"; `rbr` counts them.
    static void LinijeFirme(RecordSet& labele, int& rbr);
    // No FX rows: every shown line refused, named by `ime` of it in `bezRacuna`.
    RecordSet OdbijeniNalozi(QStringList& bezRacuna,
                             const std::function<QString(const RecordSet&)>& ime) const;
    // The items grid: the first row current after a fill, the position in it for panel 1.
    void PrviUStavkama();
    QString PozicijaUStavkama() const;

    RecordSet Lista() final;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void UcitajObracun();
    void ProcitajZaglavlje();
    void PrikaziObracun();
    void Poruke(const QStringList& imena, const QString& naslov);

    NaloziPlata::Obracun obracun_;
    bool izabrano_ = false;
};

}  // namespace zorel
