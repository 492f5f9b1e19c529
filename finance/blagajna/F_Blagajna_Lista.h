// F_Blagajna_Lista: the cash-desk register ("Blagajna") on the shared register frame, for the
// ordinary cash desk or the voucher cash desk (blnBlagajnaBonova), each in its own window: the
// documents of the period with the lines of the current one. Lines are added with their
// movement kind, then typed in place (ordinal, receipt, payout, note); the kind, partner and
// "Broj ra~una" cells carry buttons, the last opening the allocation of payment links. A line
// with any payment link keeps its amounts and partner. A posted document (its state read afresh
// before each command) refuses every change; posting and unposting go through the engine under
// "B", copying numbers over both cash desks of the year. Prints, the cash journal and exports
// are in F_Blagajna_Lista_Stampa.cpp.
#pragma once
#include "finance/blagajna/clsBlagajna.h"
#include "ui/forma/Registar.h"

#include <QDateTime>

class QAction;
class QPushButton;

namespace zorel {

class F_Blagajna_Lista : public Registar {
    Q_OBJECT
    Q_PROPERTY(bool blnBlagajnaBonova READ blnBlagajnaBonova WRITE setBlnBlagajnaBonova)
  public:
    explicit F_Blagajna_Lista(QWidget* parent = nullptr);
    ~F_Blagajna_Lista() override;

    // The window of that cash desk, the open one or a new one, shown and brought up.
    static F_Blagajna_Lista* Otvori(bool blnBlagajnaBonova);
    // The object name of that cash desk's window.
    static QString ImeProzora(bool blnBlagajnaBonova);

    bool blnBlagajnaBonova() const { return bonova_; }
    // Another cash desk renames the window and, once shown, reloads its list.
    void setBlnBlagajnaBonova(bool bonova);

    // The period (invalid: open).
    QDateTime dtOd, dtDo;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void PrikaziStavke();
    Q_INVOKABLE void Kopiraj();
    Q_INVOKABLE void Proknjizi();
    Q_INVOKABLE void Rasknjizi();
    Q_INVOKABLE void FinansijskaKartica();
    // The cell buttons of "Vrsta uplate/isplate", "Pravno/fizi~ko lice" and "Broj ra~una".
    Q_INVOKABLE void DugmeVrste();
    Q_INVOKABLE void DugmePartnera();
    Q_INVOKABLE void DugmeRacuna();
    // Prints and exports.
    Q_INVOKABLE void StampajListu();
    Q_INVOKABLE void NalogZaUplatu();
    Q_INVOKABLE void NalogZaIsplatu();
    Q_INVOKABLE void DnevnikBlagajne();
    Q_INVOKABLE void IzveziListu();
    Q_INVOKABLE void IzveziJedan();

    int tekuciId() const;
    int tekucaStavka() const;
    RecordSet& rsStavke();

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    RecordSet Labele() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;

  private:
    void napraviMenije();
    // The document read afresh as a row of the list; a closed set when it is gone.
    RecordSet procitaj(int zblgId);
    // Open for changes: the document exists and is not posted (read afresh).
    bool otvoren(int zblgId);
    void staniNa(int zblgId);
    void dodajNovi(int zblgId);
    void ucitajStavke(int sblgId = 0);
    // The current document's row and its lines, standing on that line.
    void osvezi(int sblgId);
    void stavkaIzmenjena(int red, int kolona);
    // Saves the current line with the given kind and partner and its other values as shown.
    void sacuvajStavku(int vbpId, int plId, int flId);
    void izmeniTekuci();
    // A voucher: the current document with the lines of one side.
    void nalog(bool uplata);

    bool bonova_ = false;
    bool prikazan_ = false;
    clsBlagajna cls_;
    QPushButton* cmdDodajStavku;
    QPushButton* cmdBrisiStavku;
    QAction* mnuRasknjizi = nullptr;
};

}  // namespace zorel
