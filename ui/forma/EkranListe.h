// EkranListe: the list screen of the overview and transfer screens, a register (Registar) whose
// family points are data: the toolbar of the list screens (Dodaj .. Zadnji, "Sum" only with
// totals), the selection that opens it (the period, the period as two dates, or the screen's
// own dialog; a cancelled opening selection closes it unseen, where the screen wants that), F10
// and "Selekcija", "Stavke" showing and hiding the items frame, and the "Stampa" drop-down with
// its entries (the list, the current row with its items, a group print of the screen's own).
// The rows kept with every box empty and with the frame closed, heading sort, totals, widths
// and the items caption are the register's (Registar::Opis).
#pragma once
#include "ui/forma/Registar.h"

#include <QDateTime>
#include <vector>

namespace zorel {

class EkranListe : public Registar {
    Q_OBJECT
  public:
    struct Porodica {
        enum class Selekcija { Period, PeriodDatumi, Sopstvena };
        Selekcija selekcija = Selekcija::Period;
        // A cancelled selection reloads as a confirmed one does and never closes the screen.
        bool ucitajPosleOdustajanja = false;
        // "Stavke" shows and hides the items frame without filling it again.
        bool stavkeBezOsvezavanja = false;
        enum class Radnja { Lista, Jedan, Grupno };
        struct StavkaStampe {
            const char* kljuc;
            const char* natpis;
            Radnja radnja;
        };
        // The entries of the "Stampa" drop-down; none: a click on "Stampa" prints the list.
        std::vector<StavkaStampe> stampa;
    };
    // The list screens' toolbar keys; `sume` adds "Sum".
    static QStringList dugmad(bool sume);

    EkranListe(Opis opis, Porodica porodica, QWidget* parent = nullptr);

    // The selection's period: 1 January and 31 December of the current year at first.
    QDateTime dtOd, dtDo;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    // The entries of "Stampa" by their radnja.
    void StampajListu();
    void StampajJedan();

  protected:
    // The screen's own selection dialog: true when confirmed.
    virtual bool IzaberiSopstveno() { return false; }
    // After a confirmed selection (and after a cancelled one that reloads), before the reload.
    virtual void PosleSelekcije(bool /*potvrdjeno*/) {}
    // After every load of the list.
    virtual void PosleUcitavanja() {}
    // The screen opens without its opening selection.
    void preskociSelekciju() { izabrano_ = true; }
    virtual QString NaslovJednog() { return opis().naslov; }
    virtual void Grupno() {}
    // Totals only with rows.
    void Sume() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    Porodica porodica_;
    bool izabrano_ = false;
};

}  // namespace zorel
