// F_Povratnica_Dobavljacu_Lista: the register of returns to suppliers ("Povratnica dobavljacu")
// on the stock-document frame. From the menu it asks for the selection first (the customer
// returns' dialog recaptioned "Dobavljac:"; cancelled, it closes); opened on lngZupId (the stock
// card) it lists that one return whatever its date. The period goes into the class's query; the
// supplier, location and warehouse are tested per row. Items are entered through
// UnosStavkiPovratnice while the return is not posted.
#pragma once
#include "purchasing/povratnice/clsPovratnicaDobavljacu.h"
#include "sales/povratnice/RegistarPovratnica.h"

namespace zorel {

class F_Povratnica_Dobavljacu_Lista : public RegistarPovratnica {
    Q_OBJECT
    Q_PROPERTY(int lngZupId READ zupId WRITE postaviZupId)
  public:
    explicit F_Povratnica_Dobavljacu_Lista(QWidget* parent = nullptr);
    ~F_Povratnica_Dobavljacu_Lista() override;

    int zupId() const { return lngId; }
    void postaviZupId(int id) { lngId = id; }

    // Whether a class row passes the selection: lngZupId, the legal person, location and
    // warehouse (a row without one fails a set one), the period (each end when set).
    struct UslovPovratnice {
        int zupId = 0, plId = 0, zlgId = 0, magId = 0;
        QDate od, doDana;
    };
    static bool ProlaziSelekciju(const UslovPovratnice& u, int zupId, int plId, int zlgId,
                                 int magId, const QDate& datum);

    // The register's columns, which the return's declaration takes as its captions.
    static modRs::KoloneGrida KoloneZaglavlja();
    static modRs::KoloneGrida KoloneStavki();

    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void SerijskiBrojevi();
    Q_INVOKABLE void PrebacivanjeLagera();
    Q_INVOKABLE void PravljenjePrijemnice();
    Q_INVOKABLE void SveKomisionePrijemnice();
    Q_INVOKABLE void SvePovratnice();
    Q_INVOKABLE void NapraviKnjiznoOdobrenje();
    Q_INVOKABLE void IzvozAccess();
    Q_INVOKABLE void UvozAccess();
    Q_INVOKABLE void IzveziJednu();
    Q_INVOKABLE void StampajJednu();
    Q_INVOKABLE void StampajFormalno();
    Q_INVOKABLE void StampajPoStopama();
    // The frame's copy and storno with the copy's numbers taken under the numbering lock
    // (clsPovratnicaDobavljacu::Kopiraj); this copy stands in for the frame's.
    Q_INVOKABLE void Kopiraj();
    void Storniraj() override;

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
    int prikaziDetalj(int editMod, int id);
    // The current row read afresh without the ordinal, the flags and the storno mark.
    RecordSet zaStampu();
    void kopirajUPrijemnicu(int id);

    clsPovratnicaDobavljacu cls_;
    MestaPolja mestaSelekcije_{{QStringLiteral("Zup_Id"), QStringLiteral("Pl_Id"),
                                QStringLiteral("Zlg_Id"), QStringLiteral("Mag_Id"),
                                QStringLiteral("Zup_Datum")}};
    mutable MestaPolja mesta_{
        {QStringLiteral("Zup_Id"), QStringLiteral("Zlg_Id"), QStringLiteral("Mag_Id"),
         QStringLiteral("Zur_Id"), QStringLiteral("Zup_Red_Br"), QStringLiteral("Zup_Br_Dok"),
         QStringLiteral("Fl_Naziv"), QStringLiteral("Pl_Naziv"), QStringLiteral("Zlg_Naziv"),
         QStringLiteral("Mag_NAZIV"), QStringLiteral("Zup_Datum"), QStringLiteral("Porez"),
         QStringLiteral("Nabavna_Vrednost"), QStringLiteral("Prodajna_Vrednost"),
         QStringLiteral("Zup_Proknjizeno_Rob"), QStringLiteral("Zup_Proknjizeno_Fin"),
         QStringLiteral("Zup_Storno"), QStringLiteral("Zup_Potvrdjeno"), QStringLiteral("Pl_Id")}};
};

}  // namespace zorel
