// The search of the stock choosers over a RecordSetModel of a position list: the rows whose
// searched columns hold each given text (letter case ignored, the text taken as it stands, an
// apostrophe too), after a base condition of the chooser's own. The columns are read once per
// binding, so a keystroke filters tens of thousands of rows from memory.
#pragma once
#include <QSortFilterProxyModel>
#include <QStringList>
#include <functional>
#include <vector>

namespace zorel {

class PretragaPozicija : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Reads the text columns `tekstovi` and the number columns `brojevi` of the model's set
    // again (after it was bound or sorted); a field the list lacks reads as empty / 0.
    void osvezi(const QStringList& tekstovi, const QStringList& brojevi = {});

    struct Sadrzi {
        QString polje;
        QString tekst;  // as typed: converted to Unicode letters here
    };
    // The rows that pass `osnova` (none: every row) and hold every non-empty text.
    void postavi(std::function<bool(int red)> osnova, const std::vector<Sadrzi>& uslovi);

    // The read columns by model row, for the base condition.
    double broj(const QString& polje, int red) const;
    const QString& tekst(const QString& polje, int red) const;  // case-folded

  protected:
    bool filterAcceptsRow(int red, const QModelIndex& roditelj) const override;

  private:
    QStringList imenaTekstova_, imenaBrojeva_;
    std::vector<std::vector<QString>> tekstovi_;
    std::vector<std::vector<double>> brojevi_;
    std::function<bool(int)> osnova_;
    std::vector<std::pair<int, QString>> uslovi_;  // text column, case-folded text
};

}  // namespace zorel
