// F_Pl_Sel: the selection dialog "Selekcija" of the partner register and the address book: a
// partner kind, subkind, type and place, each 0 for none. The caller sets the four criteria,
// shows it modally and takes them back when blnSelektovati is true.
//
// Each "..." button clears its criterion when one is set, otherwise opens its chooser
// (F_PL_Izbor_Vrste, F_PL_Izbor_PodVrste of the chosen kind, F_PL_Tipovi_Izbor, F_Mesta_Izbor);
// the subkind button does nothing while no kind is chosen. "Poni{ti uslov" clears all four,
// "Selektuj" takes them and closes, "Izlaz" closes without.
#pragma once
#include "data/RecordSet.h"
#include "ui/forma/OkvirSelekcije.h"

class QLabel;

namespace zorel {

class F_Pl_Sel : public OkvirSelekcije {
    Q_OBJECT
    Q_PROPERTY(int lngVplId MEMBER lngVplId)
    Q_PROPERTY(int lngVprId MEMBER lngVprId)
    Q_PROPERTY(int lngTplId MEMBER lngTplId)
    Q_PROPERTY(int lngMesId MEMBER lngMesId)

  public:
    explicit F_Pl_Sel(QWidget* parent = nullptr);

    int lngVplId = 0;  // kind
    int lngVprId = 0;  // subkind
    int lngTplId = 0;  // type
    int lngMesId = 0;  // place

    // The names of the criteria, for the labels and the description lines; empty for 0 or a
    // row that is not there.
    static QString NazivVrste(int lngVplId);
    static QString NazivPodvrste(int lngVplId, int lngVprId);
    static QString NazivTipa(int lngTplId);
    static QString NazivMesta(int lngMesId);
    // The description lines of a selection (Rbr, Labela, Tekst), numbered from 1, one per
    // chosen criterion in the order kind, subkind, type, place. The address book passes 0 for
    // the type.
    static RecordSet OpisSelekcije(int lngVplId, int lngVprId, int lngTplId, int lngMesId);

    Q_INVOKABLE void cmdVpl_Click();
    Q_INVOKABLE void cmdVpr_Click();
    Q_INVOKABLE void cmdTpl_Click();
    Q_INVOKABLE void cmdMesto_Click();

  protected:
    // The load: the labels from the criteria.
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;

  private:
    QLabel* lblVpl;
    QLabel* lblVpr;
    QLabel* lblTpl;
    QLabel* lblMesto;
};

}  // namespace zorel
