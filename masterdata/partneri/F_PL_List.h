// F_PL_List: the register "Pravna lica" of every legal person, on the shared register frame.
// Nine filter boxes; "Selekcija" (F10, F_Pl_Sel) narrows the list by kind, subkind, type and
// place, combined with the typed filter (hiding the filter frame lists every partner, the
// selection again from the next change of a box); add, change and view through the partner card
// F_PL_Det (by name), each followed by a reload that finds the card's partner; delete after
// "Jeste li sigurni?", then the first partner with a greater Pl_Id is current (the last one when
// none); print and export with the selection's numbered description lines; the financial card
// F_PL_Kartica (by name) and the registration form "Obrazac ERP"; "Podaci deca"; "Kolone"; and
// "Resifriranje", which gives the listed partners the codes 00001, 00002, ... in the order shown,
// in one transaction. The rights of the menu process enable add, change, delete and view.
#pragma once
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_PL_List : public Registar {
    Q_OBJECT
  public:
    explicit F_PL_List(QWidget* parent = nullptr);

    // The frame's load sequence, then the rights of the menu process.
    Q_INVOKABLE void Show();

    // The selection in force (0: none).
    int lngVplId = 0;
    int lngVprId = 0;
    int lngTplId = 0;
    int lngMesId = 0;
    // Takes a selection and reloads the list (what "Selektuj" in F_Pl_Sel leads to).
    void PostaviSelekciju(int vplId, int vprId, int tplId, int mesId);

    // The commands of the menus (also reached through Komanda by the menu names).
    Q_INVOKABLE void mnuSelekcija_Click();
    Q_INVOKABLE void mnuKartica_Click();
    Q_INVOKABLE void mnuERP_Click();
    Q_INVOKABLE void mnuPodaciDeca_Click();
    Q_INVOKABLE void mnuResifriranje_Click();

    // Reloads the list; then the row whose Pl_Id is `plId` is current when it is shown (0:
    // the first row).
    void UcitajINadji(int plId);
    // The Pl_Id of the current row, 0 when none.
    int tekuciPlId() const;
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
    void FilterSakriven() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void napraviMeni();
    // The card by name, modally; its Pl_Id afterwards (-1 when there is no card).
    int prikaziKarticu(int editMod, int plId);
    // The shown row whose Pl_Id passes `uslov`, searching from the first; -1 when none.
    int nadjiRed(const std::function<bool(int)>& uslov);
    modRs::Filter filterSelekcije() const;

    clsPravnaLica_BUS pl_;
    // The selection is not applied while the filter frame is hidden, nor after that until a
    // filter box changes.
    bool selekcijaVazi_ = true;
};

}  // namespace zorel
