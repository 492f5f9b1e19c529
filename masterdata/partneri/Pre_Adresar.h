// Pre_Adresar: the address book "Adresar", one list of every legal and natural person (name,
// place, address, phone) on the shared register frame. A row is a legal person's (Pl_Id) or a
// natural person's (Fl_Id); change, view and delete go to the partner card F_PL_Det or the
// person card F_FL_Det by the row's kind, both by name. "Dodaj" is a drop-down of the two adds
// (the button itself and F5 do nothing). "Selekcija" (F10, F_Pl_Sel) narrows by kind, subkind
// and place: a kind or subkind keeps only legal persons. No rights and no column choice.
#pragma once
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "ui/forma/Registar.h"

#include <functional>

namespace zorel {

class Pre_Adresar : public Registar {
    Q_OBJECT
  public:
    explicit Pre_Adresar(QWidget* parent = nullptr);

    // The selection in force (0: none).
    int lngVplId = 0;
    int lngVprId = 0;
    int lngMesId = 0;
    void PostaviSelekciju(int vplId, int vprId, int mesId);

    Q_INVOKABLE void mnuDodajPL_Click();
    Q_INVOKABLE void mnuDodajFL_Click();
    Q_INVOKABLE void mnuSelekcija_Click();
    Q_INVOKABLE void mnuKartica_Click();

    // Reloads the list; then the first row whose field equals `id` is current (0: the first row).
    void UcitajINadji(const QString& polje, int id);
    // The current row's Pl_Id / Fl_Id, 0 when empty or no row is current.
    int tekuciPlId() const;
    int tekuciFlId() const;

  protected:
    RecordSet Lista() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    RecordSet Labele() override;
    void Stampaj() override;
    void UExcel() override;
    void FilterSakriven() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void napraviMeni();
    modRs::Filter filterSelekcije() const;

    clsPravnaLica_BUS pl_;
    clsFizickaLica_BUS fl_;
    // Not applied while the filter frame is hidden, nor after that until a filter box changes.
    bool selekcijaVazi_ = true;
};

}  // namespace zorel
