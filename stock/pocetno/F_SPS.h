// F_SPS: the line screen of one opening stock ("Stavke pocetnog stanja"), opened by the register
// on its current row (lngZpsId). The quantity, the average, the selling price and the purchase
// value are typed in their cells and saved at once; lines are added from the chooser of the
// business kind, deleted, filled by the tools (the catalogue, the lager's positions, the 8 %
// increase of the selling prices, the zero lines' delete, the lager's positions zeroed in
// service mode) and printed as a list or a stocktaking list. A posted opening stock's cells
// refuse changes and its add, delete and tools are disabled.
#pragma once
#include "stock/pocetno/PocetnoStanje.h"
#include "stock/pocetno/clsZPS.h"
#include "ui/forma/Registar.h"

#include <functional>

class QMenu;

namespace zorel {

class F_SPS : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngZpsId MEMBER lngZpsId)
  public:
    explicit F_SPS(QWidget* parent = nullptr);

    int lngZpsId = 0;
    // The header as loaded at Show: "Po~etno stanje br. 1, datum:01.01.2026".
    QString strZps;
    // The selection: article type and group (0 for none) with their names.
    int lngTrId = 0, lngGrpId = 0;
    QString strTrNaziv, strGrpNaziv;

    Q_INVOKABLE void Show();

    // A typed cell applied to the line: the quantity, the average or the selling price take the
    // value; the purchase value ("Vrednost") sets the average to value / quantity (0 at quantity
    // 0). Another field changes nothing.
    static void SnimiIzmenuCelije(StavkaPocetnogStanja& l, const QString& polje, double vrednost);
    // The selling price raised by 8 % and brought to the half unit: a fraction up to .25 down,
    // up to .75 to .5, above it up.
    static double PovecanaCena(double cena);

    // The type and group asked when the lager holds several types, then the lines loaded.
    void Selekcija();
    // The header block of the prints: number, date, lager, type and group when chosen, the
    // purchase value and the selling value above 0, numbered in that order.
    RecordSet NapuniLabele();

    // ---- Tools (nothing on a posted opening stock).
    // A zero line for every article of the chosen type (all without one) that is not a
    // service and not on the opening stock yet.
    void PrebaciSifarnik();
    // The lines replaced by the lager's positions (services left out): balance, average,
    // selling price.
    void PrebaciLager();
    // The selling prices of the shown rows from the current one down raised by 8 %, stored.
    void PovecajCene();
    // After "Jeste li sigurni?" answered "Da", the lines with quantity 0 deleted.
    void BrisiNule();
    // Service mode, after three questions: every position of the lager to zero.
    void SvediLagerNaNulu();

    // ---- Prints and the export.
    void StampajPocetnoStanje();
    void StampajPopis();
    void IzveziPocetnoStanje();
    void KarticaRobe();
    void SerijskiBrojevi();

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Brisi() override;
    void Stampaj() override { StampajPocetnoStanje(); }
    void UExcel() override { IzveziPocetnoStanje(); }
    void RedIzmenjen(RecordSet& red, const QString& polje) override;

  private:
    bool proknjizeno() const;
    void primeniZakljucavanje();
    void napraviMenije();
    void postaviKoloneSPS();
    void izaberiSerijske(int spsId, int robId, double kolicina, bool izbor);
    void osveziRedSPS(RecordSet& red, int spsId);
    void uJednomKoraku(const std::function<bool()>& f, bool selekcija = false);
    bool dodajLiniju(int robId, int porId, double kolicina, double prosCen, double prodCen);

    clsZPS zps_;
    QMenu* alati_ = nullptr;
    QAction* svodjenje_ = nullptr;
    bool svi_ = false;  // the next load without the selection
};

}  // namespace zorel
