// F_Sifarnik_Lista: the register of a declared code list (objectName and caption from the
// declaration's `registar`, e.g. F_Drzave "Drzave"), on the shared register frame: the list
// through the list's class, copied into the register's own set; add / change / view through its
// detail dialog (a change re-reads the row even after "Odustani"), delete after "Jeste li
// sigurni?" ("Neuspe{no brisanje" keeps the row), print and export under the declared title.
// Toolbar: Dodaj Izmeni Brisi Vidi Sort Selekcija Filter Trazi Stampa Prvi Prethodni Sledeci
// Zadnji (and "Stavke" where declared; Sort, Selekcija, Trazi and Stavke do nothing); the menu
// <registar.meni> with mnuDodaj, mnuIzmena, mnuBrisi, mnuVidi, mnuIzvoz (mnuExcel, mnuWord),
// mnuStampa, mnuIzlaz1 (or the frame's short menu where declared), the declared further menus,
// and the top item mnuIzlaz "Izlaz..".
#pragma once
#include "masterdata/sifarnici/clsSifarnik.h"
#include "ui/forma/Registar.h"

class QMenu;

namespace zorel {

class F_Sifarnik_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_Sifarnik_Lista(const sifarnici::Sifarnik& s, QWidget* parent = nullptr);

    // The frame's load sequence; then, where declared, the last row becomes current.
    Q_INVOKABLE void Show();

    const sifarnici::Sifarnik& sifarnik() const { return s_; }

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;

  private:
    void napraviMeni();
    void dodatniMeniji();
    // A copy of the class's set (the register never shares the class's rows); a closed set when
    // the source is closed.
    RecordSet prepisi(const RecordSet& izvor) const;
    // The entry read again through the class; a closed set when it is gone.
    RecordSet procitaj(int id);
    int tekuciId() const;
    // Every row shows (until a filter box changes) and the row with that key is current.
    void staniNaNovi(int id);

    const sifarnici::Sifarnik& s_;
    clsSifarnik cls_;
};

}  // namespace zorel
