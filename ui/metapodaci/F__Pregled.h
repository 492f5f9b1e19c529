// F__Pregled: the overview list of any database class described in the class metadata. The
// caller (the dispatcher) sets lngKlsIdBUS, the business class that produces the rows (found in
// the dispatcher's registry by its Kls_Ime; it must be a clsKlase), and lngKlsIdBaza, the
// database class whose metadata gives the SQL text, the columns (view kind 1), the date columns
// that get a period (kind 4), the filter boxes (kind 5) and the summed columns.
//
// A kind without a view has no properties there: the form creates no views. The period is a
// condition on a date field of the list with bound dates; a period property whose name is not a
// plain identifier or not a field of the list is skipped. With either id 0 the form stays empty.
#pragma once
#include "data/Sql.h"
#include "ui/forma/Registar.h"
#include "ui/klase/clsKlase.h"

#include <QDate>
#include <QPointer>

namespace zorel {

class F__Pregled : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngKlsIdBUS MEMBER lngKlsIdBUS)
    Q_PROPERTY(int lngKlsIdBaza MEMBER lngKlsIdBaza)
  public:
    explicit F__Pregled(QWidget* parent = nullptr);
    ~F__Pregled() override;

    int lngKlsIdBUS = 0;
    int lngKlsIdBaza = 0;

    // The load on the first call (the ids are read then), then shows the window.
    Q_INVOKABLE void Show();
    // The period dialogs of the active period properties, then the list reloaded.
    void Selekcija();

    // The list's condition and its bound values (empty, or the period).
    const QString& strWhere() const { return strWhere_; }
    const Sql::Vezivanja& parametri() const { return parametri_; }
    QDate datumOd() const { return od_; }
    QDate datumDo() const { return do_; }
    const QString& naslov() const { return naslov_; }
    // The summed fields, each followed by ",".
    const QString& zbirnaPolja() const { return zbir_; }
    // The period as a description line (Rbr 4, "Za razdoblje:"), for print and export.
    RecordSet PeriodLinija() const;

  protected:
    RecordSet Lista() override;
    RecordSet Labele() override { return PeriodLinija(); }
    void Stampaj() override;
    void UExcel() override;
    void Sume() override;
    void FilterSakriven() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void napraviMeni();
    bool otvori();
    bool nadjiPoslovniObjekat();
    int prviPrikaz(int vpId);
    QStringList poljaListe();
    modRs::KoloneGrida kolone(const RecordSet& rs);
    void napraviFiltere();
    void napraviZbir();
    void osvezi();
    void rasporedi();

    bool otvoren_ = false;
    QDate od_;
    QDate do_;
    QString strWhere_;
    Sql::Vezivanja parametri_;
    QString naslov_;
    QString zbir_;
    clsKlase meta_;           // the metadata of the database class
    QPointer<clsKlase> bus_;  // the business object that lists the rows
    bool busNas_ = false;     // made for this form, released with it
};

}  // namespace zorel
