// The choosers of a legal person (F_PL_Izbor) and of one of its business units (F_PL_Izbor_PJ).
// Shown modally; afterwards the caller reads Pl_Id / Pl_Naziv, or Pj_Id / Pj_Naziv (0 and empty
// when cancelled). F_PL_Izbor_PJ lists the units of the Pl_Id the caller sets before showing it.
#pragma once
#include "core/IzborOkvir.h"

namespace zorel {

class F_PL_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Pl_Id MEMBER Pl_Id)
    Q_PROPERTY(QString Pl_Naziv MEMBER Pl_Naziv)
    Q_PROPERTY(QString strIno MEMBER strIno)
    Q_PROPERTY(bool blnBanka MEMBER blnBanka)
public:
    explicit F_PL_Izbor(QWidget* parent = nullptr);
    int Pl_Id = 0;
    QString Pl_Naziv;
    QString strIno;
    bool blnBanka = false;

protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
};

class F_PL_Izbor_PJ : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Pl_Id MEMBER Pl_Id)
    Q_PROPERTY(int Pj_Id MEMBER Pj_Id)
    Q_PROPERTY(QString Pj_Naziv MEMBER Pj_Naziv)
public:
    explicit F_PL_Izbor_PJ(QWidget* parent = nullptr);
    int Pl_Id = 0;
    int Pj_Id = 0;
    QString Pj_Naziv;

protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
};

}  // namespace zorel
