// F_Povratnica_Kupcu_Lista: the customer return register (" Povratnica kupca") on the
// stock-document frame. From the menu it asks for the selection first (cancelled, it closes);
// opened on lngZipId (the stock card) it lists that one return whatever its date. Lines are
// picked from the invoice the return names (or the location's stock, or the retail chooser) at
// quantity 0 and typed in the grid while the return is not posted.
#pragma once
#include "sales/povratnice/RegistarPovratnica.h"
#include "sales/povratnice/clsPovratnicaKupca.h"

namespace zorel {

class F_Povratnica_Kupcu_Lista : public RegistarPovratnica {
    Q_OBJECT
    Q_PROPERTY(int lngZipId READ zipId WRITE postaviZipId)
  public:
    // The register's columns of the headers and of the lines (its document's declaration takes
    // them).
    static modRs::KoloneGrida koloneZaglavljaRegistra();
    static modRs::KoloneGrida koloneStavkiRegistra();
    explicit F_Povratnica_Kupcu_Lista(QWidget* parent = nullptr);
    ~F_Povratnica_Kupcu_Lista() override;

    int zipId() const { return lngId; }
    void postaviZipId(int id) { lngId = id; }

    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void SerijskiBrojevi();
    Q_INVOKABLE void NapraviKnjiznoOdobrenje();
    Q_INVOKABLE void StampajJednu();
    Q_INVOKABLE void StampajZvanicno();
    Q_INVOKABLE void IzveziJednu();
    // The copy and the storno of the frame, numbered under the lock (clsPovratnicaKupca::Kopiraj).
    Q_INVOKABLE void Kopiraj();
    Q_INVOKABLE void Storniraj() override;

  protected:
    RecordSet Lista() override;
    RecordSet Izlistaj(const Uslovi& sel) override;
    RecordSet NoviSkup() const override;
    void DodajUSkup(const RecordSet& iz, RecordSet& u) const override;
    RecordSet ProcitajJedan(int id) override;
    bool Proknjizi(int id) override;
    bool Rasknjizi(int id) override;
    RecordSet Stavke() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void StavkaIzmenjena(int kolona) override;
    void DugmeStavke(int kolona) override;
    void GreskaStavke() override;

  private:
    void napraviMenije();
    void stampajJednu(bool zvanicno);
    // The current row read afresh, without the fields a one-return print leaves out.
    RecordSet zaStampu(bool nabavna);
    void serijskiBrojeviStavke();
    // The copy's id; 0 after the reported failure.
    int kopiraj(bool storno);

    clsPovratnicaKupca cls_;
    MestaPolja mestaSelekcije_{{QStringLiteral("Zip_Id"), QStringLiteral("Zlg_Id"),
                                QStringLiteral("Mag_Id"), QStringLiteral("Zip_Datum"),
                                QStringLiteral("Pl_Id")}};
    mutable MestaPolja mesta_{{QStringLiteral("Zip_Id"),
                               QStringLiteral("Zlg_Id"),
                               QStringLiteral("Mag_Id"),
                               QStringLiteral("Zir_Id"),
                               QStringLiteral("Zip_Red_Br"),
                               QStringLiteral("Zip_Br_Dok"),
                               QStringLiteral("Pj_Naziv"),
                               QStringLiteral("Zlg_Naziv"),
                               QStringLiteral("Mag_NAZIV"),
                               QStringLiteral("Zip_Datum"),
                               QStringLiteral("Nabavna_Vrednost"),
                               QStringLiteral("Prodajna_Vrednost"),
                               QStringLiteral("Zip_Proknjizeno_Rob"),
                               QStringLiteral("Zip_Proknjizeno_Fin"),
                               QStringLiteral("Zip_Storno"),
                               QStringLiteral("Zir_Br_Dok"),
                               QStringLiteral("Pl_Id"),
                               QStringLiteral("Fl_Naziv"),
                               QStringLiteral("Pl_Naziv"),
                               QStringLiteral("Pl_Stara_Sifra")}};
};

}  // namespace zorel
