// F_Rob_List: the register "Roba" of the active firm's articles, on the shared register frame.
// Eleven filter boxes; "Selekcija" (F10, F_Roba_Sel) reloads the list by type, group, producer
// and cost plan; add, change and view through F_Rob_Det (by name) with the row written in place
// (a new row carries its id in Temp_Id), delete after "Jeste li sigurni?", the price typed in
// the grid (locked without the change right; only the price is stored), print and Excel with
// the "Tip:" and "Grupa:" lines, the shelf labels, "Podaci deca", "Kolone", and the tools: the
// fiscal-printer file and the price raise from the current row, the text and workbook imports,
// re-coding (service mode), dinar prices from euro prices and the copy of another firm's
// catalogue (shown only with several firms).
#pragma once
#include "masterdata/artikli/clsRoba.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Rob_List : public Registar {
    Q_OBJECT
  public:
    explicit F_Rob_List(QWidget* parent = nullptr);

    Q_INVOKABLE void Show();

    // The selection (0: any); bytUgovori 0 "Da", 1 "Ne", 2 "Nebitno".
    int lngTrId = 0;
    int lngGrpId = 0;
    int lngPlId = 0;
    QString strProizvodjac;
    int bytUgovori = 2;

    // The current row's article: Rob_Id above 0, else the number in Temp_Id; 0 when none.
    int tekuciRobId() const;
    RecordSet Labele() override;

    Q_INVOKABLE void mnuSelekcija_Click();
    Q_INVOKABLE void mnuPodaciDeca_Click();
    Q_INVOKABLE void mnuEtikete_Click();
    Q_INVOKABLE void mnuEtiketa_Click();
    Q_INVOKABLE void mnuFiskalni_Click();
    Q_INVOKABLE void mnuUvozTeksta_Click();
    Q_INVOKABLE void mnuUvozExcela_Click();
    Q_INVOKABLE void mnuResifriranje_Click();
    Q_INVOKABLE void mnuPovecanjeCena_Click();
    Q_INVOKABLE void mnuCeneIzEvra_Click();
    Q_INVOKABLE void mnuKopiranje_Click();

    // The fixed file of the text import and the export's file when none is chosen.
    static QString FajlUvoza();
    static QString FajlFiskalnog();

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;
    void RedIzmenjen(RecordSet& red, const QString& polje) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void napraviMeni();
    int prikaziDetalj(int editMod, int robId);
    // The article's row as the register shows it, from the class's last load.
    RecordSet red(bool novi) const;
    // The shown rows' ids, from the shown row `od` on, in the order shown.
    QVector<int> prikazaniIdovi(int od) const;
    bool potvrdi(const QString& naslov, const QString& tekst);

    mutable clsRoba roba_;
};

}  // namespace zorel
