// F_Procesi_Det: one process, to add (EditMod 2), change (1) or view (0), with the signed-in
// user's own shortcut to it. The caller sets EditMod, Proc_Id and, for an add,
// Proc_Id_Roditelj, shows it modally and reads Proc_Id afterwards (after an add the new id, 0
// when nothing was added).
#pragma once
#include "core/procesi/clsProcesi.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QLabel;

namespace zorel {

class F_Procesi_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Proc_Id MEMBER Proc_Id)
    Q_PROPERTY(int Proc_Id_Roditelj MEMBER Proc_Id_Roditelj)

  public:
    explicit F_Procesi_Det(QWidget* parent = nullptr);

    int Proc_Id = 0;
    int Proc_Id_Roditelj = 0;

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    // A class field: the label showing the name and the id kept beside it.
    struct Klasa {
        QLabel* naziv = nullptr;
        int id = 0;
        void postavi(int noviId, const QString& ime);
    };

    void novi();
    void procitaj();
    void izaberiKlasu(Klasa& k);
    PodaciProcesa podaci() const;
    void snimiPrecicu(int redBr);

    clsProcesi procesi_;
    Klasa klasa_, klasaBUS_, klasaBaza_;

    QLineEdit* txtNaziv;
    QLineEdit* txtMetod;
    QLineEdit* txtRbrMeni;
    QLineEdit* txtRbrToolbar;
    QLineEdit* txtIkona;
    QLineEdit* txtPrecica;
    QLineEdit* txtSistemskoIme;
    QCheckBox* chkVidljiv;
    QCheckBox* chkCSharp;
};

}  // namespace zorel
