// DatumPolje: a date box (dd.MM.yyyy, with the calendar) whose lowest date stands for "no
// date" (shown as its special text): the user may also type it empty, which gives that
// lowest date, so an empty box saves an empty date.
//
// A date is typed whole, empty box or filled alike: unless the user has selected one section
// (the day, the month or the year), digits and points start a new date in the forms of
// core/Unos.h ("15.03.1990", "15.3.90", "15031990", "150390"). It is taken once it cannot go on
// (a four-digit year after points, eight digits) or when the typing ends (Enter, Tab, the focus
// leaving, another key); what is then no date, or a date outside 1900 to 2100, is refused with a
// message and the box keeps what it had. A selected section takes digits as Qt's date box does,
// within the same range. Tab leaves the box rather than moving to its next section.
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
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool focusNextPrevChild(bool sledece) override;

  private:
    // The box shows the empty date.
    bool prazan() const;
    // One section, not the whole text, is selected: digits go into it.
    bool izabranDeo() const;
    // Ends a date typed whole: takes it, or refuses it with a message and shows what was.
    void zavrsiUnos();
    void prikaziTekuci();

    bool uUnosu_ = false;  // a date is being typed whole
    QString unos_;         // what of it is typed so far
    QDate datumPre_;       // the box's date when the typing began
    bool uDelu_ = false;   // digits go into the section the user selected
};

}  // namespace zorel
