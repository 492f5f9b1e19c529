// F_Ponuda_Lista: the register of offers ("Ponuda") on the shared register frame: the firm's
// offers passing the selection (this year at opening; buyer, period, the two flags, and an
// article through the class), with the lines of the current one below, entered through the
// line dialog. A copy keeps every flag and is opened in the change dialog.
#pragma once
#include "sales/ponude/clsPonuda.h"
#include "ui/forma/Registar.h"

#include <QDate>

class QPushButton;

namespace zorel {

class F_Ponuda_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_Ponuda_Lista(QWidget* parent = nullptr);
    ~F_Ponuda_Lista() override;

    QDate datOd, datDo;  // the period; invalid: not set
    int lngPlId = 0;     // the buyer; 0: all
    QString strPL;
    int lngRobId = 0;  // the article; 0: any
    QString strRoba;
    bool blnOdobrena = false, blnOdbijena = false;

    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void IzmeniStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void Kopiraj();
    Q_INVOKABLE void Realizacija();
    Q_INVOKABLE void KarticaRobe();
    Q_INVOKABLE void PrikaziStavke();
    Q_INVOKABLE void StampajJednu();
    Q_INVOKABLE void IzveziListu();
    Q_INVOKABLE void IzveziJednu();

    int tekuciId() const;
    RecordSet& rsStavke();
    // The offer read afresh as a header row; a closed set when it is gone.
    RecordSet procitaj(int zipnId);
    // The current row rewritten from the stored offer, its lines again.
    void osveziRed();
    // The article's name with "(old code)" and "[supplier's code]" when it has them; the name
    // alone under "KRESIN".
    static QString NazivRobe(const QString& naziv, const QString& staraSifra,
                             const QString& sifraDob);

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
    void ucitajStavke(int sipnId = 0);
    void dodajNovu(int zipnId);
    RecordSet linijeFiltera() const;

    clsPonuda cls_;
    QPushButton* cmdDodajStavku;
    QPushButton* cmdIzmeniStavku;
    QPushButton* cmdBrisiStavku;
};

}  // namespace zorel
