// F__Izbor: the chooser of any class described in the class metadata, the chooser frame with a
// description read from the metadata on every showing. The caller sets strImeKlase (the class's
// Kls_Ime) and strPK (the key column of its rows), shows the chooser modally (Modalno) and reads
// lngId (above 0 after a choice), blnIzabrano and rsDet (the chosen row read through the
// class's one-object SQL) afterwards; reached by name (F__Izbor), the inputs and results are
// its properties.
//
// The rows come from the class's chooser SQL (view kind 8); the columns are every field, the
// properties standing in the first chooser view shown, each with its share of their widths;
// the filter boxes are the properties of the first filter view (kind 5). A kind without a view
// has no properties: the chooser creates no views. "Unos" and "Izmena" open frmDet (its EditMod
// and lngId set by name) and follow the user's rights on the class's process.
#pragma once
#include "ui/IzborOkvir.h"

#include <QPointer>
#include <memory>

namespace zorel {

class clsKlase;

class F__Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(QString strImeKlase MEMBER strImeKlase)
    Q_PROPERTY(QString strPK MEMBER strPK)
    Q_PROPERTY(int lngId MEMBER lngId)
    Q_PROPERTY(bool blnIzabrano MEMBER blnIzabrano)
  public:
    explicit F__Izbor(QWidget* parent = nullptr);
    ~F__Izbor() override;

    QString strImeKlase;  // cleared when the chooser closes
    QString strPK;        // cleared when the chooser closes
    int lngId = 0;        // the chosen row's key; 0 at load and after a cancel
    bool blnIzabrano = false;
    RecordSet rsDet;  // the chosen row; a cancel leaves it as it was
    // A field of the chosen row (rsDet), for callers that reach the chooser by name; Invalid
    // when there is no such field or no row.
    Q_INVOKABLE QVariant PoljeIzabranog(const QString& polje) const;
    QPointer<QWidget> frmDet;  // the detail form of "Unos" and "Izmena"

  protected:
    void Pripremi() override;
    void Ponisti() override;
    void PrimeniPrava() override;
    void done(int r) override;

  private:
    static Opis opis();
    RecordSet lista();
    std::vector<Kolona> kolone(const RecordSet& rs);
    std::vector<Pretraga> filteri();
    RecordSet procitaj(const RecordSet& red);
    void uzmi(const RecordSet& red);
    void otvoriDetalj(int editMod, int id);
    int prviPrikaz(int vpId);

    std::unique_ptr<clsKlase> kls_;
    int klsId_ = 0;
};

}  // namespace zorel
