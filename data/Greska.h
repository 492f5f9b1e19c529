// The run-time error that business code raises and reports: the counterpart of the
// error object (source and description) that the reports and handlers read.
#pragma once
#include <QString>
#include <stdexcept>

namespace zorel {

class Greska : public std::runtime_error {
  public:
    Greska(QString izvor, QString opis, int broj = 0)
        : std::runtime_error(opis.toStdString()),
          izvor_(std::move(izvor)),
          opis_(std::move(opis)),
          broj_(broj) {}

    const QString& izvor() const { return izvor_; }  // Err.Source
    const QString& opis() const { return opis_; }    // Err.Description
    int broj() const { return broj_; }               // Err.Number

  private:
    QString izvor_;
    QString opis_;
    int broj_;
};

}  // namespace zorel
