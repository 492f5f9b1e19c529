// F_Zak_Lista: the goods receipt register ("Prijemnica") on the stock-document frame: the
// receipts of the selection (at opening the current year, the selection asked at once; its
// cancel closes the register), or the one receipt lngZupId names whatever its period and series,
// with the lines of the current receipt below, typed into only while it is not posted. The
// selling-price line columns are wide only for a location kept at selling prices; with
// blnSakritiCene every value, tax and price column is hidden at every reload. The lines are
// entered and typed in place; the posting commands, storno, the copies into other documents,
// the incoming invoice, the exchange file and the move to a business unit run here with the
// document prints.
#pragma once
#include "sales/prijemnice/SelekcijaPrijemnica.h"
#include "sales/prijemnice/clsZak.h"
#include "stock/dokumenti/RegistarDokumenta.h"

#include <functional>

namespace zorel {

class F_Zak_Lista : public RegistarDokumenta {
    Q_OBJECT
    Q_PROPERTY(int lngZupId READ zupId WRITE postaviZupId)
    Q_PROPERTY(bool blnInostrana READ inostrana WRITE postaviInostrana)
    Q_PROPERTY(bool blnSakritiCene MEMBER blnSakritiCene)
    Q_PROPERTY(QString strTip READ tip WRITE postaviTip)
  public:
    explicit F_Zak_Lista(QWidget* parent = nullptr);
    // The register's columns of the receipts (the receipt's declaration takes them).
    static modRs::KoloneGrida koloneZaglavljaRegistra();
    ~F_Zak_Lista() override;

    // Opened from the menu, or with prices hidden for the warehouse keeper.
    static void Otvori(bool sakritiCene);

    sales::prijemnice::SelekcijaPrijemnica sel;
    bool blnSakritiCene = false;

    int zupId() const { return lngId; }
    void postaviZupId(int id) { lngId = id; }
    bool inostrana() const { return sel.inostrana; }
    void postaviInostrana(bool d) { sel.inostrana = d; }
    QString tip() const { return sel.tip; }
    void postaviTip(const QString& t) { sel.tip = t; }

    Q_INVOKABLE void Show();
    // The selection dialog; false when it was cancelled (the list stays as it was).
    Q_INVOKABLE bool Selekcija();
    // True when the list has a current receipt not posted to stock.
    bool MozeIzmena() const;
    Q_INVOKABLE void StampajPrijemnicu();
    Q_INVOKABLE void StampajSve();
    // The receiving record sheet and the purchase receipt of the current receipt; the lines
    // are reloaded afterwards.
    Q_INVOKABLE void StampajEvidencioniList();
    Q_INVOKABLE void StampajOtkupniList();
    Q_INVOKABLE void KarticaPartnera();
    Q_INVOKABLE void SerijskiBrojevi();

    // The lines: a new one by the business kind's entry, then the quantity typed; each entry
    // returns the new line's id (0: none).
    Q_INVOKABLE void DodajStavkuKomanda();
    Q_INVOKABLE int DodajStavku();
    Q_INVOKABLE int DodajStavkuSaSerijskimBrojem();
    Q_INVOKABLE int DodajStavkuIzStanja();
    Q_INVOKABLE int DodajStavkuKnjige();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void PromenaRabata();
    // The bookshop's selling price: the list price less the discount, with VAT outside
    // wholesale, to the nearest half at a location kept at selling prices.
    static double CenaKnjige(bool prodCen, bool veleprodaja, double robCena, double popust,
                             double stopa);

    // Posting commands.
    Q_INVOKABLE void ProknjiziSveURobno();
    Q_INVOKABLE void RasknjiziIzRobnog();
    Q_INVOKABLE void ProknjiziUFinansijsko(bool blnOtvoriti = true);
    Q_INVOKABLE void Storniraj() override;
    Q_INVOKABLE void Renumeracija();
    Q_INVOKABLE void KopiranjeRabata();
    // Copies into delivery notes.
    Q_INVOKABLE void KopirajUOtpremnicu();
    Q_INVOKABLE void KopirajUKomision();
    Q_INVOKABLE void KopirajUOtpremnicuDrugogKomitenta();
    // The current receipt into the second database, with the result shown.
    Q_INVOKABLE void KopirajUDruguBazu();
    // A copy of the current receipt, then the change dialog on the current one.
    Q_INVOKABLE void Kopiranje();
    // The current receipt's lines into a transfer, internal dispatch or requisition whose
    // header the user enters, or into a new internal receipt; nothing without a line shown.
    Q_INVOKABLE void KopirajUPrenosnicu();
    Q_INVOKABLE void KopirajUInternuOtpremnicu();
    Q_INVOKABLE void KopirajUInternuPrijemnicu();
    Q_INVOKABLE void KopirajUTrebovanje();
    // The incoming invoice of a receipt that has none; the linked one opened.
    Q_INVOKABLE void NapraviUlazniRacun();
    Q_INVOKABLE void OtvoriUlazniRacun();
    // The exchange file of the current receipt, a receipt read from one, and the receipt sent
    // to its business unit's database.
    Q_INVOKABLE void IzvozUAccess();
    Q_INVOKABLE void UvozIzAccessa();
    Q_INVOKABLE void PrenosNaPoslovnuJedinicu();

    // The current receipt's lines as the grid shows them.
    RecordSet& rsStavke();

  protected:
    RecordSet Lista() override;
    RecordSet Izlistaj(const Uslovi& sel) override;
    RecordSet NoviSkup() const override;
    void DodajUSkup(const RecordSet& iz, RecordSet& u) const override;
    RecordSet ProcitajJedan(int id) override;
    bool Proknjizi(int id) override;
    bool Rasknjizi(int id) override;
    RecordSet Stavke() override;
    void StavkePrikazane() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void StavkaIzmenjena(int kolona) override;
    void DugmeStavke(int kolona) override;
    void GreskaStavke() override;
    RecordSet LinijeSelekcije() const override;

  private:
    void napraviMenije();
    // The header dialog by name in add mode (`pripremi` presets it), shown modally: the id it
    // saved under `kljuc`, 0 when cancelled or not built.
    int noviUDijalogu(const char* forma, const char* kljuc,
                      const std::function<void(QObject*)>& pripremi = {});
    bool imaStavki() const;
    void ucitajSve();
    void sakrijCene();
    void jedna(bool pojedinacno);
    bool ucitajZaStampu(clsZak& z);
    bool proknjizenaZak(const char* poruka);
    int dodajOpstuStavku(int robId, int porId, double robCena);
    int dodajSak(clsSak& sak);
    void sacuvajCeliju(int sup, const QString& polje, double v);
    QList<int> prikazaniIds() const;

    clsZak cls_;
    QList<QAction*> servisne_, rasknjizavanja_;
    QAction* kopiranjeRabata_ = nullptr;
    QAction* drugaBaza_ = nullptr;
};

}  // namespace zorel
