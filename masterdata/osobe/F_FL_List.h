// F_FL_List: the register "Fizicka lica" of the natural persons, the code-list register with
// its own list: the rows of clsFizickaLica_BUS.Izlistaj that pass the selection (F_Fl_Sel: a
// place and a window of birthdays in the current year) copied into the register's own set; add,
// change and view through the person card F_FL_Det (an added person is appended whether or not
// it passes the selection), delete after "Jeste li sigurni?"; print and export with the place's
// description line; the financial card F_PL_Kartica (by name) and "Prebacivanje u evidenciju
// zaposlenih": the employee card F_Radnici_Det (by name) for a person without employment, else
// the offer to move the employment to the active firm.
#pragma once
#include "masterdata/osobe/F_Fl_Sel.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_FL_List : public Registar {
    Q_OBJECT
  public:
    explicit F_FL_List(QWidget* parent = nullptr);

    // The selection in force; empty at each opening.
    SelekcijaFL selekcija;
    // Takes a selection and loads the list again (what "Selektuj" in F_Fl_Sel leads to).
    void PostaviSelekciju(const SelekcijaFL& s);

    Q_INVOKABLE void mnuSelekcija_Click();
    Q_INVOKABLE void mnuKartica_Click();
    Q_INVOKABLE void mnuPrebacivanjeUZaposlene_Click();

    // The Fl_Id of the current row, 0 when none.
    int tekuciFlId() const;
    // The description lines of print and export.
    RecordSet Labele() override;

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void napraviMeni();
    // The person read again through the class, as a row of the register's set; a closed set
    // when it is gone.
    RecordSet procitaj(int flId);
    // The card by name, modally; its Fl_Id afterwards (-1 when there is no card).
    int prikaziKarticu(int editMod, int flId);

    clsFizickaLica_BUS fl_;
};

}  // namespace zorel
