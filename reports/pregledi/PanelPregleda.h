// The frame of the main window's glance panels: nine one-line labels `lbl` (property "Index"
// 0 to 8) filled once at load from counts and sums on cnBaza, one statement per figure.
#pragma once
#include "data/RecordSet.h"

#include <QDialog>
#include <QStringList>
#include <array>

class QLabel;

namespace zorel {

class PanelPregleda : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kBrojLinija = 9;

    // Modal, through Modalno.
    Q_INVOKABLE void Show();
    // The load; runs once, on the first show at the latest.
    void Ucitaj();
    void setVisible(bool visible) override;
    // Unloading releases the record set.
    void done(int r) override;

  protected:
    PanelPregleda(const QString& ime, const QString& naslov, QWidget* parent);

    // What a figure reads: the FROM text and the tables it names.
    struct Izvor {
        QString tekst;
        QStringList tabele;
    };
    static Izvor tabela(const QString& ime) { return {ime, {ime}}; }

    // The window's own look before the lines (standard look or none).
    virtual void PreLinija() {}
    virtual void PopuniLinije() = 0;

    // Shows a line stored in the 7-bit form.
    void PostaviLiniju(int indeks, const QString& tekst);
    // Count(*) of the rows of `izvor` under `uslov` (":KomId" is the active firm), with a date
    // column only those of the current year; as the database returns it, 0 for a missing table.
    QString Broj(const Izvor& izvor, const QString& uslov = {}, const QString& datum = {});
    // Sum of `kolona` the same way, as "##,##0.00"; 0 when there are no rows.
    QString Suma(const QString& kolona, const Izvor& izvor, const QString& uslov = {},
                 const QString& datum = {});

  private:
    // The column Broj of the statement's one row; `bezTabele` when a table it reads is missing.
    QVariant figura(const QString& izraz, const Izvor& izvor, const QString& uslov,
                    const QString& datum, const QVariant& bezTabele);

    std::array<QLabel*, kBrojLinija> lbl_{};
    RecordSet rs_;
    bool ucitan_ = false;
};

}  // namespace zorel
