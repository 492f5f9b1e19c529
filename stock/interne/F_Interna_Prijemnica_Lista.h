// F_Interna_Prijemnica_Lista: the internal receipt register (" Interna prijemnica") on the
// stock-document frame: the receipts of the selection (or the one lngZipId names, whatever its
// date) with the lines of the current one below. Lines come from the issuing location's stock,
// the article chooser or, in a bookshop, the book chooser (with serial numbers from the
// receiving location's stock and then the serial-number chooser); a deleted line renumbers the
// rest. Beside the frame's commands: the evidence list, one receipt's print, shelf labels,
// serial numbers, a requisition made of the lines, and the Access exchange through hooks.
#pragma once
#include "stock/interne/F_Interna_Prijemnica_Det.h"
#include "stock/interne/RegistarInterne.h"
#include "stock/interne/clsInternaPrijemnica.h"

namespace zorel {

class F_Interna_Prijemnica_Lista
    : public RegistarInterne<clsInternaPrijemnica, F_Interna_Prijemnica_Det> {
    Q_OBJECT
    Q_PROPERTY(int lngZipId READ zipId WRITE postaviZipId)
  public:
    // The register's columns of the headers and of the lines (its document's declaration takes
    // them).
    static modRs::KoloneGrida koloneZaglavljaRegistra();
    static modRs::KoloneGrida koloneStavkiRegistra();
    explicit F_Interna_Prijemnica_Lista(QWidget* parent = nullptr);
    ~F_Interna_Prijemnica_Lista() override;

    int zipId() const { return lngId; }
    void postaviZipId(int id) { lngId = id; }
    // The selection's unit and person (0: any), beside the frame's.
    int lngOjId = 0, lngFlId = 0;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija() override;
    Q_INVOKABLE void DodajStavku() override;
    Q_INVOKABLE void BrisiStavku() { RegistarInterne::BrisiStavku(); }
    Q_INVOKABLE void StampajJednu() override;
    Q_INVOKABLE void EvidencioniList();
    Q_INVOKABLE void Etikete();
    Q_INVOKABLE void SerijskiBrojevi() { serijskiBrojevi(); }
    Q_INVOKABLE void PravljenjeTrebovanja();
    Q_INVOKABLE void UvozAccess();
    Q_INVOKABLE void IzvozAccess();

    // The calculation prints the register asks the frame's print registry for under "INPRI":
    // the wholesale one (which takes the older form for a receipt dated before 2010) and the
    // retail one.
    Q_INVOKABLE void VeleprodajnaKalkulacija();
    Q_INVOKABLE void MaloprodajnaKalkulacija();

    // The exchange with Access files, installed by the exchange folder. The export writes the
    // receipt (the file's path; "" when the user kept an existing file); the import of a file of
    // a dispatch, a transfer or a receipt note makes a receipt (its id; 0 when none was made).
    using Izvoz = std::function<QString(int zipId)>;
    using Uvoz = std::function<int(const QString& fajl)>;
    struct Razmena {
        Izvoz izvoz;
        Uvoz prenosnica, prenosnicaZaKnjizaru, otpremnica, prijemnica;
    };
    static Razmena postaviRazmenu(Razmena r);

  protected:
    RecordSet NoviSkup() const override;
    void DodajUSkup(const RecordSet& iz, RecordSet& u) const override;
    RecordSet ProcitajJedan(int id) override;
    RecordSet Stavke() override;
    void Izmeni() override { izmeni(true); }
    void StavkaIzmenjena(int kolona) override;
    void zameniRobu(int sipId) override;
    bool stavkaSeBrise(int sipId) override;
    void GreskaStavke() override;
    void StavkePrikazane() override;

  private:
    void napraviMenije();
    // The new line, the grid on its quantity.
    void naKolicinu(int sipId);
};

// The kind of an exchange file, read from its tables: a transfer note (Zag_Pren), an internal
// dispatch (Zint_Otp) or an internal receipt (Zint_Pri); Nepoznata when it holds none of them
// or is not a database at all.
enum class VrstaUvoza { Nepoznata, Prenosnica, Otpremnica, Prijemnica };
VrstaUvoza VrstaFajlaZaUvoz(const QString& fajl);

// The evidence list's lines of a receipt's lines (Sip_Red_Br, Rob_Sifra, Rob_NAZIV, Jm_Oznaka,
// Sip_Kolicina, Sip_Cena, Sip_Vrednost, Por_Stopa, Sip_Prod_Cena, Sip_Prodajna_Vrednost): the tax
// taken out of the selling value, or out of the margin for an article taxed on the margin.
RecordSet LinijeEvidencionogListaInterne(const RecordSet& stavke,
                                         const std::function<bool(int robId)>& porezNaRuc);

}  // namespace zorel
