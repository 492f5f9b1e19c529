// DatumPolje: a date box (dd.MM.yyyy, with the calendar) whose lowest date stands for "no
// date" (shown as its special text): the user may also type it empty, which gives that
// lowest date, so an empty box saves an empty date.
#pragma once
#include <QDateEdit>

namespace zorel {

class DatumPolje : public QDateEdit {
    Q_OBJECT
  public:
    explicit DatumPolje(QWidget* parent = nullptr);
    // Named `ime`, with the calendar, `bezDatuma` the lowest date, shown empty.
    DatumPolje(const QString& ime, const QDate& bezDatuma, QWidget* parent = nullptr);

  protected:
    QValidator::State validate(QString& tekst, int& pozicija) const override;
    QDateTime dateTimeFromText(const QString& tekst) const override;
};

}  // namespace zorel
