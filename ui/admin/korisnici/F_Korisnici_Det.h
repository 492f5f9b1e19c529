// F_Korisnici_Det: one user, to add (EditMod 2), change (1) or view (0), with his
// organisational units, roles and firms. The caller sets EditMod and Kor_Id, shows it modally
// and reads Kor_Id afterwards.
//
// The first save of a new user keeps the dialog open in change mode, so the membership tabs
// can be used at once; every other save closes it. A click on a membership's "Pripada" cell
// writes the change at once, in view mode as well; "Odustani" does not undo it. The password
// box stays empty: a stored password is never read back, and an empty box on change keeps it.
#pragma once
#include "core/prijava/clsKorisnik_BUS.h"
#include "ui/forma/Detalj.h"

#include <QSet>

class QCheckBox;
class QLabel;
class QModelIndex;
class QTabWidget;
class QTableView;

namespace zorel {

class RecordSetModel;

class F_Korisnici_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Kor_Id MEMBER Kor_Id)

  public:
    explicit F_Korisnici_Det(QWidget* parent = nullptr);

    int Kor_Id = 0;

    // Shows the dialog modally with EditMod and Kor_Id; its Kor_Id afterwards.
    static int Prikazi(int editMod, int korId, QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    enum Vrsta { OJ, Uloge, Komitenti };
    struct Clanstvo {
        QTableView* grid = nullptr;
        RecordSetModel* model = nullptr;
        QVector<PoljeDefinicija> polja;  // id, name, Pripada
    };

    void novi();
    void procitaj();
    void napuniClanstva();
    void postaviClanstvo(Vrsta v, const RecordSet& sve, const QString& polje,
                         const QSet<int>& clan);
    void prebaci(Vrsta v, const QModelIndex& i);
    bool upisi(Vrsta v, int id, bool clan);
    void cmdFL_Click();
    bool proveri();

    clsKorisnik_BUS korisnik_;
    Clanstvo clanstva_[3];

    QTabWidget* SSTab1;
    QLineEdit* txtSifra;
    QLineEdit* txtPrezime;
    QLineEdit* txtIme;
    QLineEdit* txtKorisnickoIme;
    QLineEdit* txtLozinka;
    QLineEdit* txtBarKod;
    QCheckBox* chkAktivan;
    QLabel* lblFL;
    QPushButton* cmdFL;
};

}  // namespace zorel
