// F_Ispravka_Lista: the register of stock value corrections (" Ispravka") on the shared register
// frame: the headers of a period (or the one correction lngZisprId names) with the lines of the
// current one below. Typed line values are saved at once; a posted correction refuses every
// change of its header (under "POTPUNO ZAKLJUCAVANJE"), its lines and its deletion, and its line
// grid takes no typing. The posted state is read afresh before each such command, so one posted
// meanwhile on another workstation is refused too. The forced commands show only in service
// mode; unposting is disabled under "JEDNOSMERNO KNJIZENJE".
#pragma once
#include "stock/ispravke/clsIspravka.h"
#include "ui/forma/Registar.h"

#include <QDate>

class QAction;
class QPushButton;

namespace zorel {

class F_Ispravka_Lista : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngZisprId MEMBER lngZisprId)
  public:
    explicit F_Ispravka_Lista(QWidget* parent = nullptr);
    ~F_Ispravka_Lista() override;

    int lngZisprId = 0;  // above 0: the list holds only this correction
    QDate datOd, datDo;  // the period; invalid: not set

    Q_INVOKABLE void Show();

    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void ZameniRobu();
    Q_INVOKABLE void Kopiraj();
    Q_INVOKABLE void KnjizenjeURobno();
    Q_INVOKABLE void RasknjizavanjeIzRobnog();
    Q_INVOKABLE void NasilnoKnjizenje();
    Q_INVOKABLE void NasilnoRasknjizavanje();
    Q_INVOKABLE void KarticaRobe();
    Q_INVOKABLE void PrikaziStavke();
    Q_INVOKABLE void StampajJednu();
    Q_INVOKABLE void IzveziListu();
    Q_INVOKABLE void IzveziJednu();

    int tekuciId() const;
    // The current correction's lines as the line grid shows them.
    RecordSet& rsStavke();

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;

  private:
    void napraviMenije();
    // The correction read afresh as a list row; a closed set when it is gone.
    RecordSet procitaj(int zisprId);
    // Its stored posted flag (a correction that is gone counts as not posted).
    bool proknjizena(int zisprId);
    void osveziRed();
    void ucitajStavke(int sisprId = 0);
    void dodajNovu(int zisprId);
    void stavkaIzmenjena(int red, int kolona);
    RecordSet periodLinija() const;

    clsIspravka cls_;
    QPushButton* cmdDodajStavku;
    QPushButton* cmdBrisiStavku;
    QAction* mnuRasknjizavanje = nullptr;
    QList<QAction*> nasilne_;
};

}  // namespace zorel
