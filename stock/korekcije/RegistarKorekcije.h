// RegistarKorekcije: the one register of shortages, surpluses and write-offs (F_Manjak_Lista,
// F_Visak_Lista, F_Rashod_Lista) on the stock-document frame; what sets them apart (columns,
// filter boxes, menus, the opening period and selection, the stock check, texts) is the data of
// RegistarVrsteKorekcije, and their columns are the kind's declaration.
//
// An opener may set the one-document id (lngZmaId, lngZviId, lngZrhId: the list then holds only
// that document, whatever its date). Shortages open on every date, surpluses and write-offs on
// the current year; the write-off register asks the selection first (a cancel closes it unshown)
// unless it is opened for one document. Items come from the position chooser at the position's
// prices (a write-off from loan from the loan line chooser, from use from the goods in use), are
// typed in the grid (the shortage and the write-off with a lager checked against the balance)
// and saved at once.
#pragma once
#include "core/Dokument.h"
#include "stock/dokumenti/RegistarDokumenta.h"
#include "stock/korekcije/DokumentKorekcije.h"

namespace zorel {

struct RegistarVrsteKorekcije {
    KodKorekcije kod;
    const char* ime;            // "F_Manjak_Lista"
    const char* naslov;         // "Manjak": caption and the title of most messages
    const char* naslovPotvrde;  // "Vi{ak": confirmations and the posting messages
    const char* svojstvo;       // "lngZmaId"
    const char* meni;           // "mnuManjak"
    const char* natpisMenija;   // "Manjak.."
    bool postavka;              // "Postavka": the stored grid columns
    bool celaGodina;            // opens on the current year (else on every date)
    bool selekcijaNaOtvaranju;
    bool proveraStanja;  // an item's quantity checked against the lager's balance
    const char* naslovListe;
    const char* sumeListe;
    const char* naslovExcela;
    const char* jedan;                  // "Manjak br. ": one document's print and export
    const char* dodavanjeProknjizenog;  // "Manjak je proknji`eno!"
    const char* brisanjeProknjizenog;   // "Manjak je proknji`en"
    const char* vecProknjizen;
    const char* nijeProknjizen;
    const char* knjiga;  // the book's txtInostrani ("Manjkovi"); nullptr: no book
};

const RegistarVrsteKorekcije& registarVrsteKorekcije(KodKorekcije k);

// The kind's declaration: header and item fields with the register's columns first, in order.
dokument::Opis deklaracijaKorekcije(KodKorekcije k);

class RegistarKorekcije : public RegistarDokumenta {
    Q_OBJECT
    Q_PROPERTY(int lngZmaId READ jedan WRITE postaviJedan)
    Q_PROPERTY(int lngZviId READ jedan WRITE postaviJedan)
    Q_PROPERTY(int lngZrhId READ jedan WRITE postaviJedan)
  public:
    explicit RegistarKorekcije(KodKorekcije kod, QWidget* parent = nullptr);
    ~RegistarKorekcije() override;

    const RegistarVrsteKorekcije& vrsta() const { return v_; }
    int jedan() const { return lngId; }
    void postaviJedan(int id) { lngId = id; }
    // Unit and person of the selection: the lists carry neither, so they restrict nothing.
    int ojId = 0, flId = 0;

    Q_INVOKABLE void Show();
    // The selection dialog; false when the user gave up.
    Q_INVOKABLE bool Selektuj();
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void StampajJedan();
    Q_INVOKABLE void IzveziJedan();
    Q_INVOKABLE void IzveziListu();
    Q_INVOKABLE void StampajKIR();
    Q_INVOKABLE void KarticaRobe();
    // The stock check of a quantity at the header's lager and warehouse: false (after the
    // message) when the balance does not cover it; kinds without the check and a write-off
    // without a lager pass.
    bool ProveriStanje(int robId, double kolicina, const QString& jm);

    // The current document's items as the grid shows them.
    RecordSet& rsStavke();

  protected:
    RecordSet Izlistaj(const Uslovi& sel) override;
    RecordSet NoviSkup() const override;
    void DodajUSkup(const RecordSet& iz, RecordSet& u) const override;
    RecordSet ProcitajJedan(int id) override;
    bool Proknjizi(int id) override;
    bool Rasknjizi(int id) override;
    int LagerKartice() const override;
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
    int dijalog(int editMod, int id);
    StavkaKorekcije tekucaStavka();
    int dodajStavku(StavkaKorekcije st);
    bool izaberi();
    QString kolona(const char* ostatak) const;
    QString kolonaStavke(const char* ostatak) const;

    const RegistarVrsteKorekcije& v_;
    const VrstaKorekcije& vk_;
    DokumentKorekcije cls_;
    bool otvoren_ = false;
};

}  // namespace zorel
