// DatumPolje: a date box (dd.MM.yyyy, with the calendar) whose lowest date stands for "no
// date" (shown as its special text): the user may also type it empty, which gives that
// lowest date, so an empty box saves an empty date. An empty box has no sections to type
// into: a date is typed into it whole ("15.03.2026", "5.3.2026") and taken once complete; an
// unfinished one leaves the box empty.
#pragma once
#include <QDateEdit>

namespace zorel {

class DatumPolje : public QDateEdit {
    Q_OBJECT
  public:
    explicit DatumPolje(QWidget* parent = nullptr);
    // Named `ime`, with the calendar, `bezDatuma` the lowest date, shown empty.
    DatumPolje(const QString& ime, const QDate& bezDatuma, QWidget* parent = nullptr);

    // A date and time as the box holds it: an invalid one, or one not after the lowest date,
    // empties the box; an empty box gives an invalid QDateTime (midnight of the day otherwise).
    void postavi(const QDateTime& d);
    QDateTime vrednost() const;
    bool jePrazan() const { return prazan(); }

  protected:
    QValidator::State validate(QString& tekst, int& pozicija) const override;
    QDateTime dateTimeFromText(const QString& tekst) const override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    // The box shows the empty date.
    bool prazan() const;
    // Ends a date typed whole that is not finished: the box stays empty.
    void zavrsiUnos();

    bool uUnosu_ = false;  // a date is being typed whole into the empty box
    QString unos_;         // what of it is typed so far
};

}  // namespace zorel
