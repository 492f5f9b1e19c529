// DetaljZaglavlja: the shared part of the header dialogs of stock documents kept by kind
// (requisitions and loans, shortages, surpluses and write-offs): the kind's id variable, the
// ordinal, number, date and note boxes, the value shown, the lager and warehouse fields, the
// proposal of a new header, the shared fields of a loaded one, the first checks and the save
// tail. The kind lays its form out (its own order, its own fields) and says how its lager is
// chosen.
#pragma once
#include "core/modStandardneFunkcije.h"
#include "ui/forma/Detalj.h"

#include <QDateTime>
#include <QString>
#include <functional>

class QDateEdit;
class QFormLayout;
class QLabel;
class QLineEdit;

namespace zorel {

class VezaPolje;

class DetaljZaglavlja : public Detalj {
    Q_OBJECT
  public:
    int id() const;

    // The lager's "...": the kind's chooser.
    Q_INVOKABLE void cmdZlg_Click() { izaberiLager(); }

  protected:
    DetaljZaglavlja(const char* ime, const char* natpis, const char* idDokumenta, QWidget* parent);

    // The shared fields of a loaded header.
    struct Zaglavlje {
        int zlgId = 0, magId = 0, redBr = 0;
        QString zlgNaziv, magNaziv, brDok, napomena;
        QDateTime datum;
        bool proknjizeno = false;
    };

    virtual void izaberiLager() = 0;
    void postaviId(int id);
    // "Vrednost:" with the value and "din", then "Napomena:".
    void dodajVrednostINapomenu(QFormLayout* f);
    // A new header: lager and warehouse emptied (the warehouse's button shown), value and note
    // cleared, the firm's next ordinal and number of today's year ("001/26" for width 6),
    // today, whatever date is chosen later.
    // `uslov` narrows the firm's headers both proposals count (the number's further by
    // `uslovBroja`).
    void predlozi(const QString& tabela, const QString& kolonaRbr, const QString& kolonaBroja,
                  int sirinaBroja, const std::vector<modStandardneFunkcije::Uslov>& uslov = {},
                  const std::vector<modStandardneFunkcije::Uslov>& uslovBroja = {});
    // A new header of a document kept outside the firm's own location ("Nas lager"): under
    // per-location numbering of the code the location chooser opens at once and a chosen
    // location counts its own numbers, else the default location is proposed; then predlozi
    // (number width 7) over the firm's headers outside its own location. The proposed
    // location's id, 0 when none.
    int predloziPoLageru(const QString& kod, const QString& tabela, const QString& kolonaRbr,
                         const QString& kolonaBroja);
    // The loaded header's shared fields: the warehouse's button only with a warehouse, neither
    // choosing button on a posted document.
    void prikazi(const Zaglavlje& z);
    // The same from a kind's header record with these members.
    template <class Z>
    void prikaziZapis(const Z& z) {
        prikazi({.zlgId = z.zlgId,
                 .magId = z.magId,
                 .redBr = z.redBr,
                 .zlgNaziv = z.zlgNaziv,
                 .magNaziv = z.magNaziv,
                 .brDok = z.brDok,
                 .napomena = z.napomena,
                 .datum = z.datum,
                 .proknjizeno = z.proknjizenoRob});
    }
    // The ordinal's checks, then (when asked) the number's; empty when they pass.
    QString proveriRedniIBroj(bool broj) const;
    // Adds (`dodaj` the new id, 0 after a reported error, -1 when none came) or changes
    // (`izmeni`); -1 is "Greska pri unosu" under `naslov`, 1 or more the id and the dialog
    // closes; a view saves nothing.
    void snimiZaglavlje(const QString& naslov, const std::function<int()>& dodaj,
                        const std::function<bool()>& izmeni);

    const char* idDokumenta_;
    QLineEdit* txtRbr;
    QLineEdit* txtBrDok;
    QDateEdit* dtpDatum;
    QLineEdit* txtNapomena;
    QLabel* lblVrednost;
    VezaPolje *lager_, *magacin_;
};

}  // namespace zorel
